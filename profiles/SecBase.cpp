// The shared section body: its stored data and library link, material and
// strengths, the outline and mechanics, the report and the size checks.
#include "SecBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "LibData.h"
#include "Layer.h"
#include "Line.h"
#include "Mx3.h"
#include "Mat.h"
#include "Mats.h"
#include "Output.h"
#include "PolyLine.h"
#include "Region.h"
#include "SecCom.h"
#include "SecTaper.h"
#include "StoredReal.h"
#include "Stream.h"

namespace {
const int kToolMats = 45; // the project's material library tool
const char* const kSecLayer = "Sec";
const char* const kDimLayer = "Dim";

// Distances of the farthest fibres from the axes through the origin.
double FarthestX(const CRt2D& r)
{
    return std::max(std::fabs(r.left.toD()), std::fabs(r.right.toD()));
}
double FarthestY(const CRt2D& r)
{
    return std::max(std::fabs(r.top.toD()), std::fabs(r.bottom.toD()));
}

// A section modulus (or a ratio like it) of a section without extent is 0,
// as its other empty properties are, never 0 / 0.
double Ratio(double num, double den)
{
    return den > 0.0 ? num / den : 0.0;
}

CMats* ProjectMats()
{
    return GetLibData<CMats>(kToolMats);
}
} // namespace

CString SecCountryName(int library)
{
    switch (library) {
    case SECLIB_CHINA: return CString("中国");
    case SECLIB_AMERICA: return CString("美国");
    case SECLIB_BRITAIN: return CString("英国");
    case SECLIB_JAPAN: return CString("日本");
    default: return CString();
    }
}

CSecBase::CSecBase() = default;

CSecBase::CSecBase(const CSecBase& other) : CObj()
{
    *this = other;
}

CSecBase& CSecBase::operator=(const CSecBase& other)
{
    if (this == &other)
        return *this;
    CObj::operator=(other);
    m_nMachineType = other.m_nMachineType;
    m_Data = other.m_Data;
    // A record this section holds takes the other's in place.
    if (other.m_pLib && m_pLib)
        *m_pLib = *other.m_pLib;
    else
        m_pLib.reset(other.m_pLib ? new CSecLibRecord(*other.m_pLib) : nullptr);
    m_pMat = other.GetMat();
    // The copy reads as a section whose data changed, as ever; only its
    // first measure takes the outline its source measured (see Measure).
    m_bGraphChg = true;
    m_bDimsOwed = false;
    m_bReadFresh = false;
    m_pGraph = CPtr<CGraph>();
    m_pMeasured = other.MeasuredForCopy();
    return *this;
}

// What a measure leaves, with what it was drawn from. The outline is the
// one the read measured: nothing draws on it after GenMechanic, and
// GetGraph draws a new one before it hands a drawing out, so the source
// and its copies can share it.
struct CSecBase::SMeasured {
    CPtr<CGraph> graph;
    CSecData data;
    int32_t machine = SEC_MACHINE_WELD;
    std::unique_ptr<CSecLibRecord> lib;
};

namespace {
bool SameBits(const CSecData& a, const CSecData& b)
{
    if (a.Size() != b.Size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        const double x = i->second.toD(), y = j->second.toD();
        if (i->first != j->first || std::memcmp(&x, &y, sizeof x) != 0)
            return false;
    }
    return true;
}

bool SameLib(const CSecLibRecord* a, const CSecLibRecord* b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b && SameBits(a->m_Values, b->m_Values);
}
} // namespace

std::shared_ptr<const CSecBase::SMeasured> CSecBase::MeasuredForCopy() const
{
    // Still unread: what it holds passes on (TakeMeasured checks it).
    if (m_bGraphChg)
        return m_pMeasured;
    // Drawn or changed since the read measured it: the copy measures anew.
    if (!m_bReadFresh || !m_pGraph)
        return nullptr;
    if (!m_pMeasured || m_pMeasured->graph.get() != m_pGraph.get())
        HoldMeasured();
    return m_pMeasured;
}

void CSecBase::HoldMeasured() const
{
    auto m = std::make_shared<SMeasured>();
    m->graph = m_pGraph;
    m->data = m_Data;
    m->machine = m_nMachineType;
    if (m_pLib)
        m->lib.reset(new CSecLibRecord(*m_pLib));
    m_pMeasured = m;
}

bool CSecBase::TakeMeasured() const
{
    if (!m_pMeasured)
        return false;
    const SMeasured& m = *m_pMeasured;
    // Measuring these same data again would give the same outline and
    // properties; other data (set since the copy) are measured.
    if (m.machine != m_nMachineType || !SameBits(m.data, m_Data) || !SameLib(m.lib.get(), m_pLib.get()))
        return false;
    m_pGraph = m.graph;
    m_bGraphChg = false;
    return true;
}

CSecBase::~CSecBase() = default;

// ---------------------------------------------------------------- material

CPtr<CMat> CSecBase::GetMat() const
{
    if (!m_pMat) {
        if (CMats* mats = ProjectMats())
            m_pMat = mats->GetDefaultSteel();
    }
    return m_pMat;
}

CString CSecBase::GetMatDesc() const
{
    CPtr<CMat> mat = GetMat();
    return mat ? mat->GetName() : CString();
}

CReal CSecBase::GetLinearWeight()
{
    CPtr<CMat> mat = GetMat();
    if (!mat)
        return 0.0;
    return mat->GetDensity() * Get(SEC_A);
}

CPtr<CSecBase> CSecBase::CloneShared() const
{
    return CPtr<CSecBase>(static_cast<CSecBase*>(Clone()));
}

CString CSecBase::GetDescWithMat()
{
    return GetDesc() + CString("-") + GetMatDesc();
}

CReal CSecBase::GetF()
{
    CPtr<CMatSteel> steel(GetMat());
    return steel ? steel->GetF(GetMaxT(), IsColdFormed() ? 5 : 4) : CReal(0.0);
}

CReal CSecBase::GetFv()
{
    CPtr<CMatSteel> steel(GetMat());
    return steel ? steel->GetFv(GetMaxT(), IsColdFormed() ? 5 : 4) : CReal(0.0);
}

CReal CSecBase::GetFu()
{
    CPtr<CMatSteel> steel(GetMat());
    return steel ? steel->GetFu(GetMaxT(), IsColdFormed() ? 5 : 4) : CReal(0.0);
}

// ---------------------------------------------------------------- data

bool CSecBase::IsDataInvalid() const
{
    if (!m_bGraphChg)
        return false;
    CString msg;
    return !CheckData(msg);
}

CReal CSecBase::Get(int id) const
{
    if (m_bGraphChg) {
        // The properties come from the outline alone (as Measure gives
        // them); the dimensions that a read has always left on the drawing
        // are drawn when the drawing is asked for (GetGraph).
        Measure();
        m_bDimsOwed = !m_bGraphChg;
        m_bReadFresh = m_bDimsOwed;
    }
    if (id >= 25 && IsDataInvalid())
        return 0.0;
    if (m_Data.Has(id))
        return m_Data.Value(id);
    if (id < 25)
        return GetSpecial(id);
    if (m_pLib && m_pLib->m_Values.Has(id))
        return m_pLib->m_Values.Value(id);
    return GetMechanic(id);
}

CReal CSecBase::Dimension(int id) const
{
    // As Get answers an id below 25 once it has measured: measuring writes
    // properties only.
    if (m_Data.Has(id))
        return m_Data.Value(id);
    return id < 25 ? GetSpecial(id) : CReal(0.0);
}

void CSecBase::Measure() const
{
    // As Get regenerates, the dimensions aside: they lie on a layer of
    // their own that no property is measured on.
    if (!m_bGraphChg || TakeMeasured())
        return;
    // A design measures sections of equal data many times over, each in a
    // section of its own: what the first measure left is taken again.
    const bool remember = MeasuredFromDataAlone();
    const std::string key = remember ? MeasureKey() : std::string();
    if (remember && TakeRemembered(key))
        return;
    GenGraph(false, true);
    // Data that fail the check keep no outline of their own: the old
    // outline must not be measured as if it were theirs.
    if (!IsDataInvalid()) {
        GenMechanic();
        if (remember && !m_bGraphChg && m_pGraph)
            Remember(key);
    }
}

namespace {
void AppendBytes(std::string& key, const void* p, size_t n)
{
    key.append(static_cast<const char*>(p), n);
}

void AppendData(std::string& key, const CSecData& data)
{
    const uint64_t n = data.Size();
    AppendBytes(key, &n, sizeof n);
    for (const auto& e : data) {
        const double v = e.second.toD();
        AppendBytes(key, &e.first, sizeof e.first);
        AppendBytes(key, &v, sizeof v);
    }
}

// What measures left, by the key of what they read. It exists because a
// design measures the same few sizes over and over, each in a section of its
// own (a check trying heights, the copies a page and a run make), and
// drawing an outline is the dearest step of a read. Bounded: past kMost
// sizes it starts over, so that a session editing sections for hours holds
// at most that many outlines. Never destroyed, so that no outline outlives
// the libraries its elements come from at exit.
struct SMeasuredMemo {
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<const void>> entries;
    static constexpr size_t kMost = 4096;
};

SMeasuredMemo& Memo()
{
    static SMeasuredMemo* memo = new SMeasuredMemo;
    return *memo;
}
} // namespace

std::string CSecBase::MeasureKey() const
{
    const char* const type = typeid(*this).name();
    // Room for the whole key at once: a load asks it of every section.
    const auto dataBytes = [](const CSecData& data) { return sizeof(uint64_t) + data.Size() * (4 + sizeof(double)); };
    std::string key;
    key.reserve(std::strlen(type) + 2 + sizeof(double) + sizeof m_nMachineType + dataBytes(m_Data) +
                (m_pLib ? 8 + sizeof(uint64_t) + m_pLib->m_strTable.str().size() + dataBytes(m_pLib->m_Values) : 0));
    key = type;
    key.push_back('\0');
    const double precision = CReal::GetPrecision();
    AppendBytes(key, &precision, sizeof precision);
    AppendBytes(key, &m_nMachineType, sizeof m_nMachineType);
    AppendData(key, m_Data);
    if (m_pLib) {
        key.push_back('\1');
        AppendBytes(key, &m_pLib->m_nLib, sizeof m_pLib->m_nLib);
        AppendBytes(key, &m_pLib->m_nRecord, sizeof m_pLib->m_nRecord);
        const std::string table = m_pLib->m_strTable.str();
        const uint64_t n = table.size();
        AppendBytes(key, &n, sizeof n);
        key += table;
        AppendData(key, m_pLib->m_Values);
    } else {
        key.push_back('\0');
    }
    return key;
}

bool CSecBase::TakeRemembered(const std::string& key) const
{
    std::shared_ptr<const SMeasured> m;
    {
        SMeasuredMemo& memo = Memo();
        const std::lock_guard<std::mutex> hold(memo.lock);
        const auto at = memo.entries.find(key);
        if (at == memo.entries.end())
            return false;
        m = std::static_pointer_cast<const SMeasured>(at->second);
    }
    // As the measure left this section: the drawing settings its outline
    // set, the outline (GetGraph draws one of its own before handing it
    // out), the properties and the record's values.
    InitGraphSettings(true);
    m_pGraph = m->graph;
    m_bGraphChg = false;
    m_bDimsOwed = false;
    m_bReadFresh = false;
    m_Data = m->data;
    if (m_pLib)
        m_pLib->m_Values = m->lib->m_Values;
    m_pMeasured = m;
    return true;
}

void CSecBase::Remember(const std::string& key) const
{
    // The outline is now shared: this section's GetGraph draws its own.
    HoldMeasured();
    SMeasuredMemo& memo = Memo();
    const std::lock_guard<std::mutex> hold(memo.lock);
    if (memo.entries.size() >= SMeasuredMemo::kMost)
        memo.entries.clear();
    memo.entries.emplace(key, m_pMeasured);
}

bool CSecBase::HoldsAsRead(std::initializer_list<std::pair<int, double>> dims) const
{
    if (!m_bReadFresh || m_bGraphChg || m_pLib)
        return false;
    for (const auto& d : dims) {
        if (d.first >= 25 || !m_Data.Has(d.first))
            return false;
        const double held = m_Data.Value(d.first).toD();
        if (std::memcmp(&held, &d.second, sizeof held) != 0)
            return false;
    }
    return true;
}

void CSecBase::Set(int id, const CReal& value)
{
    m_bReadFresh = false;
    if (id >= 25) {
        m_Data[id] = value;
    } else {
        if (!m_Data.Has(id))
            return;
        m_Data[id] = value;
        SetAdvanceDataFromBasicData(id);
        m_bGraphChg = true;
    }
    m_pLib.reset();
}

void CSecBase::SetBasicData(const CSecData& data)
{
    m_bReadFresh = false;
    m_Data = data;
    GenAdvanceData();
    m_bGraphChg = true;
}

void CSecBase::SetAdvanceData(const CSecData& data)
{
    m_bReadFresh = false;
    m_Data = data;
    GenBasicData();
    m_bGraphChg = true;
}

void CSecBase::SetLibData(const CSecData& values)
{
    m_bReadFresh = false;
    if (m_pLib)
        m_pLib->m_Values = values;
}

void CSecBase::SetLibParam(int library, const CString& table, long record)
{
    m_bReadFresh = false;
    m_pLib.reset(new CSecLibRecord);
    m_pLib->m_nLib = library;
    m_pLib->m_strTable = table;
    m_pLib->m_nRecord = static_cast<int32_t>(record);
}

void CSecBase::GetLibParam(int& library, CString& table, long& record) const
{
    if (!m_pLib)
        return;
    library = m_pLib->m_nLib;
    table = m_pLib->m_strTable;
    record = m_pLib->m_nRecord;
}

bool CSecBase::operator==(const CSecBase& other) const
{
    if (this == &other)
        return true;
    if ((m_pLib == nullptr) != (other.m_pLib == nullptr))
        return false;
    if (m_pLib && *m_pLib != *other.m_pLib)
        return false;
    if (m_nMachineType != other.m_nMachineType)
        return false;
    if (!m_Data.IsEqual(other.m_Data))
        return false;
    // The material this section holds now, before the other takes its default.
    const CMat* mine = m_pMat.get();
    return mine == other.GetMat().get();
}

// ---------------------------------------------------------------- stream

void CSecBase::SaveCommon(CStream& ar)
{
    ar << static_cast<int64_t>(GetID()) << static_cast<int32_t>(m_nMachineType);
    m_Data.Save(ar);
    if (m_pLib) {
        ar << static_cast<int32_t>(1) << m_pLib->m_nLib << m_pLib->m_strTable << m_pLib->m_nRecord;
        m_pLib->m_Values.Save(ar);
    } else {
        ar << static_cast<int32_t>(0);
    }
    CPtr<CMat> mat = GetMat();
    ar << static_cast<int64_t>(mat ? mat->GetID() : 0);
}

void CSecBase::LoadCommon(CStream& ar)
{
    m_bReadFresh = false;
    int64_t id = 0;
    ar >> id;
    SetID(id);
    int32_t machine = 0;
    ar >> machine;
    m_nMachineType = machine;
    m_Data.Load(ar);
    int32_t flag = 0;
    ar >> flag;
    if (flag == 1) {
        // The record a new section is made with is read over, not made anew:
        // a project's load reads thousands of sections.
        if (m_pLib)
            m_pLib->m_Values.Clear();
        else
            m_pLib.reset(new CSecLibRecord);
        ar >> m_pLib->m_nLib >> m_pLib->m_strTable >> m_pLib->m_nRecord;
        m_pLib->m_Values.Load(ar);
    } else {
        m_pLib.reset();
    }
    int64_t matId = 0;
    ar >> matId;
    CMats* mats = ProjectMats();
    m_pMat = mats ? mats->GetMat(matId) : CPtr<CMat>();
}

namespace {

// The properties a library record holds that its dimensions' outline gives
// on the same axes. The centroid's coordinates are among them: every fibre's
// distance, and so each stress, is taken from it. The torsion constant is
// the one each shape works from its plates (Σ b·t³/3 with its fillets), which
// the tables' own stand within the same factor of.
const int32_t kOutlineProperties[] = {SEC_CX,  SEC_CY,    SEC_A,   SEC_IX,  SEC_IY,  SEC_WX, SEC_WXMAX,
                                      SEC_WY,  SEC_WYMAX, SEC_IXR, SEC_IYR, SEC_IU,  SEC_IV, SEC_IUR,
                                      SEC_IVR, SEC_WU1,   SEC_WU2, SEC_WV1, SEC_WV2, SEC_IT};

// The first of the properties `held` stores that stands further than
// kLibraryAgreement from what `drawn` measures, in words; empty when none
// does. A stored property is read as it stands, so a damaged one would
// carry each check that divides by it.
CString DrawnDisagreement(const CSecData& held, const CSecBase& drawn)
{
    for (const int32_t id : kOutlineProperties) {
        if (!held.Has(id))
            continue;
        const double stored = held.Value(id).toD(), measured = drawn.Get(id).toD();
        // Dimensions that draw no finite section (a radius of the largest
        // double) hold up no stored property.
        if (!std::isfinite(measured))
            return held.PropertyText(id) + "，其尺寸画不出有限的截面";
        if (!(measured > 0.0))
            continue;
        const double ratio = stored / measured;
        if (ratio <= CSecBase::kLibraryAgreement && ratio * CSecBase::kLibraryAgreement >= 1.0)
            continue;
        // The drawn value in the stored one's words and unit.
        CSecData drawnData;
        drawnData[id] = measured;
        const CString text = drawnData.PropertyText(id);
        const int at = text.Find("=");
        return held.PropertyText(id) + "，其尺寸所得为" + (at < 0 ? text : text.Mid(at + 1));
    }
    return CString();
}

// A radius of gyration is √(I/A) of the same section: a stored one that
// stands further than kLibraryAgreement from what the stored I and A give
// means one of the three is damaged, and all three are named. A section
// that stores its properties without any outline (a general section) is
// held by this alone.
CString GyrationDisagreement(const CSecData& held)
{
    const std::pair<int32_t, int32_t> pairs[] = {{SEC_IX, SEC_IXR}, {SEC_IY, SEC_IYR}};
    for (const auto& [inertia, radius] : pairs) {
        if (!held.Has(SEC_A) || !held.Has(inertia) || !held.Has(radius))
            continue;
        const double a = held.Value(SEC_A).toD(), i = held.Value(inertia).toD(), r = held.Value(radius).toD();
        if (!(a > 0.0 && i > 0.0 && r > 0.0))
            continue;
        const double ratio = r / std::sqrt(i / a);
        if (ratio <= CSecBase::kLibraryAgreement && ratio * CSecBase::kLibraryAgreement >= 1.0)
            continue;
        return held.PropertyText(radius) + "，与" + held.PropertyText(inertia) + "和" + held.PropertyText(SEC_A) +
               "不符";
    }
    return CString();
}

// A library section's record held to the same section drawn as the
// engineer's own: measures of equal data are remembered, so a library size
// is drawn once however many hold it.
CString LibraryDisagreement(const CSecBase& sec)
{
    const CSecLibRecord* lib = sec.GetLibRecord();
    if (!lib)
        return CString();
    std::unique_ptr<CSecBase> own(static_cast<CSecBase*>(sec.Clone()));
    own->SetDefine();
    return DrawnDisagreement(lib->m_Values, *own);
}

// A fixed combination places its members from its combination dimensions
// and its members alone, and its properties follow from that drawing: the
// first stored placement or property that stands elsewhere, in words; empty
// when none does. The user's own combination places its members freely.
CString CombinationDisagreement(const CSecCom& com)
{
    if (com.GetType() == CString("Sec.Com.OtherCom"))
        return CString();
    std::unique_ptr<CSecCom> own(static_cast<CSecCom*>(com.Clone()));
    own->GenSecPosList();
    const std::vector<SEC_POS>&stored = com.GetPosList(), &placed = own->GetPosList();
    if (stored.size() != placed.size())
        return CString("单肢位置数量不对");
    for (size_t i = 0; i < stored.size(); ++i) {
        const SEC_POS &s = stored[i], &p = placed[i];
        const double sx = s.x.toD(), sy = s.y.toD(), px = p.x.toD(), py = p.y.toD();
        // Worked by the same steps from the same data: a thousandth of a
        // millimetre covers the rounding of any platform.
        const bool same = s.type == p.type && std::fabs(sx - px) <= 0.001 && std::fabs(sy - py) <= 0.001;
        if (same)
            continue;
        return CString::Formatted("单肢%d的位置为（%d，x=%gmm，y=%gmm），其组合尺寸所得为（%d，x=%gmm，y=%gmm）",
                                  static_cast<int>(i + 1), s.type, sx, sy, p.type, px, py);
    }
    return DrawnDisagreement(com.GetData(), *own);
}

} // namespace

CString CSecBase::StoredRefusal(std::initializer_list<int32_t> alsoPositive) const
{
    // Named only when refused: a project's every section is asked at its load.
    const auto name = [this] { return "截面" + GetDesc(); };
    const auto dimensionsRefused = [this, &name](const CString& msg) {
        const CString dims = m_Data.DimensionsText();
        return name() + "的尺寸不合理：" + msg + (dims.IsEmpty() ? CString() : "（其尺寸为" + dims + "）") + "！";
    };
    CString msg;
    if (!CheckData(msg))
        return dimensionsRefused(msg);
    // A library section takes the properties its record holds.
    CString property = m_Data.ImpossibleProperty();
    if (property.IsEmpty() && m_pLib)
        property = m_pLib->m_Values.ImpossibleProperty();
    for (const int32_t id : alsoPositive) {
        if (!property.IsEmpty())
            break;
        property = m_Data.Has(id) ? m_Data.NotPositive(id) : m_pLib ? m_pLib->m_Values.NotPositive(id) : CString();
    }
    if (property.IsEmpty())
        property = LibraryDisagreement(*this);
    if (!property.IsEmpty())
        return name() + "的截面特性不合理：" + property + "！";
    // A combined section is drawn from its members: each is held to its own.
    if (const auto* combined = dynamic_cast<const CSecCom*>(this)) {
        // Each where it is: a load asks this of thousands of sections, and
        // a copy of each member cost more than its rules.
        for (int i = 0; i < static_cast<int>(combined->GetSecNum()); ++i) {
            const CSecBase* member = combined->MemberAt(i);
            if (!member)
                continue;
            if (CString why = member->StoredRefusal(); !why.IsEmpty())
                return why;
        }
        if (CString why = CombinationDisagreement(*combined); !why.IsEmpty())
            return name() + "的组合数据不合理：" + why + "！";
    }
    // A tapered section's checks read both end sections as they stand.
    if (const auto* taper = dynamic_cast<const CSecTaper*>(this))
        for (const CPtr<CSecBase>& end : {taper->GetSec1(), taper->GetSec2()})
            if (CString why = end ? end->StoredRefusal() : CString(); !why.IsEmpty())
                return why;
    // Last, as the comparisons with a drawing above name the value more
    // closely: what holds a section that stores its properties alone.
    property = GyrationDisagreement(m_Data);
    if (property.IsEmpty() && m_pLib)
        property = GyrationDisagreement(m_pLib->m_Values);
    if (!property.IsEmpty())
        return name() + "的截面特性不合理：" + property + "！";
    // The largest double a project stores stands for a result with no
    // finite figure, never a size the section page takes, every figure of
    // which a project stores (StoredReal.h); a check above that names the
    // value more closely goes first.
    for (const auto& e : m_Data)
        if (e.first >= SEC_H && e.first <= SEC_DYO && !(std::fabs(e.second.toD()) <= kStoredRealMax))
            return dimensionsRefused(CString::Formatted("尺寸的绝对值应不大于%g", kStoredRealMax));
    return CString();
}

bool CSecBase::HeldProperty(int id, double& value) const
{
    if (id < 25) {
        value = Dimension(id).toD();
        return true;
    }
    if (m_bGraphChg) {
        CString msg;
        if (!CheckData(msg)) {
            value = 0.0;
            return true;
        }
    }
    if (m_Data.Has(id)) {
        value = m_Data.Value(id).toD();
        return true;
    }
    if (m_pLib && m_pLib->m_Values.Has(id)) {
        value = m_pLib->m_Values.Value(id).toD();
        return true;
    }
    if (m_bGraphChg)
        return false;
    value = Get(id).toD();
    return true;
}

bool CSecBase::Refuse(CString& msg, const char* text)
{
    msg = CString(text);
    return false;
}

bool CSecBase::CheckWebAndFlangeSizes(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), B = d.Value(SEC_B), Tw = d.Value(SEC_TW), Tf = d.Value(SEC_TF);
    if (!(H > 0.0))
        return Refuse(msg, "截面高度必须大于零");
    if (H > 10000.0)
        return Refuse(msg, "截面高度太大了");
    if (Tw <= 0.0)
        return Refuse(msg, "截面腹板厚度必须大于零");
    if (B <= 0.0)
        return Refuse(msg, "截面翼缘宽度必须大于零");
    if (B > 10000.0)
        return Refuse(msg, "截面翼缘宽度太大了");
    if (Tf <= 0.0)
        return Refuse(msg, "截面翼缘厚度必须大于零");
    if (d.Value(SEC_RF) < 0.0)
        return Refuse(msg, "截面翼缘收边圆弧半径不能小于零");
    if (d.Value(SEC_RW) < 0.0)
        return Refuse(msg, "截面翼缘与腹板交接圆弧半径不能小于零");
    return true;
}

CReal CSecBase::ThickerOfTwTf() const
{
    const CReal tw = m_Data.Value(SEC_TW), tf = m_Data.Value(SEC_TF);
    return tf > tw ? tf : tw;
}

// ---------------------------------------------------------------- drawing

void CSecBase::InitGraphSettings(bool preview)
{
    CGEnv::Inst().SetIsAutoSelFrame(false);
    if (preview)
        CGEnv::Inst().SetFillMode(0);
}

bool CSecBase::InitGraph(bool /*withDims*/, bool preview) const
{
    CString msg;
    if (!CheckData(msg))
        return false;
    InitGraphSettings(preview);
    m_pGraph = new CGraph();
    m_bDimsOwed = false;
    m_bReadFresh = false;
    if (preview) {
        m_pGraph->SetPreviewGraph();
        const CRt2D rt = GetRt2D();
        const double w = rt.Width().toD(), h = rt.Height().toD();
        const double s = w > h ? w : h;
        int n = 0;
        for (long v = static_cast<long>(s); v > 0; v /= 10)
            ++n;
        const double prop = std::pow(10.0, n - 2);
        m_pGraph->SetDrawProp(prop);
        // Texts in proportion to the section, as the screen shows them: a
        // drawing written out before any screen has sized its texts (DXF)
        // takes them one hundredth of the section's larger side high in
        // their cell. The draw proportion alone steps by tens, which made
        // them 3 to 30 % of the section and ran them over its dimensions.
        if (s > 0.0)
            m_pGraph->SetMinTextProp(s / 100.0 / prop);
    }
    CLayer layer;
    layer.SetInfo(kSecLayer, 0x00FFFF, 0, 0.15);
    m_pGraph->AddLayer(layer);
    layer.SetInfo(kDimLayer, 0x00FF00, 0, 0.15);
    m_pGraph->AddLayer(layer);
    return true;
}

bool CSecBase::BeginOutline(bool withDims, bool preview) const
{
    if (!InitGraph(withDims, preview))
        return false;
    m_bGraphChg = false;
    m_pGraph->SetCurLayer(CString(kSecLayer));
    return true;
}

CPtr<CGraph> CSecBase::GetGraph(bool withDims, bool preview)
{
    // GenGraph clears the flag only when the data pass the check, so data
    // that fail it are never taken for drawn.
    if (m_bGraphChg) {
        GenGraph(withDims, preview);
    } else if (m_bDimsOwed) {
        // Read through Get and not drawn since: the drawing Get used to
        // leave, dimensioned and moved onto its centroid.
        GenGraph(true, true);
        if (!IsDataInvalid())
            GenMechanic();
    } else if (m_pMeasured && m_pMeasured->graph.get() == m_pGraph.get()) {
        // Measured once for this section and its copies (Measure alone,
        // which leaves no dimensions owed): this one's own, measured as
        // that one was, is handed out, for its holder may draw on it.
        GenGraph(false, true);
        if (!IsDataInvalid())
            GenMechanic();
    }
    return m_pGraph;
}

// ---------------------------------------------------------------- properties

void CSecBase::GenMechanic() const
{
    if (m_pLib) {
        m_Data.Erase(SEC_CX);
        m_Data.Erase(SEC_CY);
        // Tables that give no shear areas, torsion constant or larger
        // moduli (foreign channel and tee tables give no Wy,max or Wx,max)
        // take them from the outline, so no check divides by an absent 0.
        for (int id : {SEC_AX, SEC_AY, SEC_IT, SEC_WXMAX, SEC_WYMAX})
            if (!m_pLib->m_Values.Has(id))
                m_pLib->m_Values[id] = GetMechanic(id);
        return;
    }
    if (!m_pGraph || IsDataInvalid())
        return;
    CGraph& g = *m_pGraph;
    const CReal cx = g.GetCx(kSecLayer), cy = g.GetCy(kSecLayer);
    g.MoveXY(-cx, -cy);
    const CRt2D r = g.GetRt2D(kSecLayer);
    m_Data[SEC_CX] = -r.left;
    m_Data[SEC_CY] = -r.bottom;
    for (int id : {SEC_A, SEC_AX, SEC_AY, SEC_IT, SEC_IX, SEC_IY})
        m_Data[id] = std::fabs(GetMechanic(id).toD());
    // The product of inertia keeps its sign, which says how the principal
    // axes turn; only the outline's drawing direction is taken out of it.
    m_Data[SEC_IXY] = g.GetArea(kSecLayer) < 0.0 ? -GetMechanic(SEC_IXY) : GetMechanic(SEC_IXY);
    const double ix = m_Data[SEC_IX].toD(), iy = m_Data[SEC_IY].toD(), a = m_Data[SEC_A].toD();
    const double ymax = FarthestY(r), xmax = FarthestX(r);
    const double h = r.Height().toD(), w = r.Width().toD();
    m_Data[SEC_WX] = Ratio(ix, ymax);
    m_Data[SEC_WXMAX] = Ratio(ix, h - ymax);
    m_Data[SEC_WY] = Ratio(iy, xmax);
    m_Data[SEC_WYMAX] = Ratio(iy, w - xmax);
    m_Data[SEC_IXR] = std::sqrt(Ratio(ix, a));
    m_Data[SEC_IYR] = std::sqrt(Ratio(iy, a));
}

namespace {

// Second moment about the outline's own centroidal axis: a library
// section's outline is not moved onto its centroid, and the drawing's are
// about the origin.
double CentroidalI(const CGraph& g, bool aboutX)
{
    const double a = g.GetArea(kSecLayer).toD();
    const double c = (aboutX ? g.GetCy(kSecLayer) : g.GetCx(kSecLayer)).toD();
    return (aboutX ? g.GetIx(kSecLayer) : g.GetIy(kSecLayer)).toD() - a * c * c;
}

// As a section of the engineer's own: I over the distance from the centroid
// to the nearer edge of the outline. A record's own I and centroid are taken
// where it gives them: a rolled channel's outline carries the mean flange
// thickness, and its centroid lies up to an eighth further from the web's
// back than the table's.
double NearerEdgeModulus(const CGraph& g, const CSecLibRecord* lib, bool aboutX)
{
    const CRt2D r = g.GetRt2D(kSecLayer);
    const int iid = aboutX ? SEC_IX : SEC_IY, cid = aboutX ? SEC_CY : SEC_CX;
    const double i = lib && lib->m_Values.Has(iid) ? lib->m_Values.Value(iid).toD() : CentroidalI(g, aboutX);
    const double lo = (aboutX ? r.bottom : r.left).toD(), hi = (aboutX ? r.top : r.right).toD();
    const double c = lib && lib->m_Values.Has(cid) ? lib->m_Values.Value(cid).toD()
                     : aboutX                      ? g.GetCy(kSecLayer).toD() - lo
                                                   : g.GetCx(kSecLayer).toD() - lo;
    return Ratio(std::fabs(i), std::min(c, hi - lo - c));
}

// A property a library record lacks, about the outline's own centroid: the
// outline of a library section stays where it was drawn, and moments about
// the drawing's origin would overstate an angle's I by A·c².
CReal LibraryCentroidal(const CGraph& g, int id)
{
    const double a = g.GetArea(kSecLayer).toD();
    const double cx = g.GetCx(kSecLayer).toD(), cy = g.GetCy(kSecLayer).toD();
    const CRt2D r = g.GetRt2D(kSecLayer);
    switch (id) {
    case SEC_IX: return CentroidalI(g, true);
    case SEC_IY: return CentroidalI(g, false);
    // The drawing's product of inertia is -∫xy dA: its centroidal value
    // takes A·cx·cy back in with the opposite sign to ∫xy dA's.
    case SEC_IXY: return (g.GetIxy(kSecLayer).toD() + a * cx * cy) * (a < 0.0 ? -1.0 : 1.0);
    case SEC_WX: return Ratio(CentroidalI(g, true), std::max(r.top.toD() - cy, cy - r.bottom.toD()));
    case SEC_WY: return Ratio(CentroidalI(g, false), std::max(r.right.toD() - cx, cx - r.left.toD()));
    case SEC_IXR: return std::sqrt(Ratio(std::fabs(CentroidalI(g, true)), a));
    default: return std::sqrt(Ratio(std::fabs(CentroidalI(g, false)), a));
    }
}

} // namespace

CReal CSecBase::GetMechanic(int id) const
{
    if (!m_pGraph && m_bGraphChg)
        GenGraph(true, true);
    if (!m_pGraph || IsDataInvalid())
        return 0.0;
    const CGraph& g = *m_pGraph;
    if (m_pLib) {
        switch (id) {
        case SEC_IX:
        case SEC_IY:
        case SEC_IXY:
        case SEC_WX:
        case SEC_WY:
        case SEC_IXR:
        case SEC_IYR: return LibraryCentroidal(g, id);
        default: break;
        }
    }
    switch (id) {
    case SEC_CX: return m_Data.Has(SEC_CX) ? m_Data.Value(SEC_CX) : g.GetCx(kSecLayer);
    case SEC_CY: return m_Data.Has(SEC_CY) ? m_Data.Value(SEC_CY) : g.GetCy(kSecLayer);
    case SEC_A: return g.GetArea(kSecLayer);
    case SEC_IX: return g.GetIx(kSecLayer);
    case SEC_IY: return g.GetIy(kSecLayer);
    case SEC_IXY: return g.GetIxy(kSecLayer);
    case SEC_WX: return Ratio(g.GetIx(kSecLayer).toD(), FarthestY(g.GetRt2D(kSecLayer)));
    case SEC_WY: return Ratio(g.GetIy(kSecLayer).toD(), FarthestX(g.GetRt2D(kSecLayer)));
    case SEC_WXMAX:
    case SEC_WYMAX: return NearerEdgeModulus(g, m_pLib.get(), id == SEC_WXMAX);
    case SEC_IXR: return g.Getix(kSecLayer);
    case SEC_IYR: return g.Getiy(kSecLayer);
    case SEC_SX: return g.GetSx(kSecLayer);
    case SEC_SY: return g.GetSy(kSecLayer);
    default: return 0.0;
    }
}

void CSecBase::StoreS(int id, const CReal& value) const
{
    if (m_pLib) {
        if (!m_pLib->m_Values.Has(id))
            m_pLib->m_Values[id] = value;
    } else {
        m_Data[id] = value;
    }
}

namespace {

// First moments about the centroidal axes of the parts of an outline above
// the horizontal and right of the vertical centroidal axis. The centroid is
// taken from the outline itself, so an outline whose extent does not start
// at the origin (an I with offset flanges) is cut where its axes really are.
template <class Outline, class Cut>
bool HalfMoments(const Outline& src, int spread, Cut cut, CReal& sx, CReal& sy)
{
    Outline outline(src);
    const double a = outline.GetArea().toD();
    if (std::fabs(a) <= 0.0)
        return false;
    const double cx = outline.GetSy().toD() / a;
    const double cy = outline.GetSx().toD() / a;
    const CRt2D r = outline.GetRt2D();
    const double w = r.Width().toD(), h = r.Height().toD();
    const CLine hcut(r.left.toD() - spread * w, cy, r.right.toD() + spread * w + 1.0, cy);
    const CLine vcut(cx, r.bottom.toD() - spread * h, cx, r.top.toD() + spread * h + 1.0);
    Outline part;
    cut(outline, part, hcut);
    sx = part.GetSx().toD() - cy * part.GetArea().toD();
    cut(outline, part, vcut);
    sy = part.GetSy().toD() - cx * part.GetArea().toD();
    return true;
}

} // namespace

void CSecBase::GenS(const CPolyLine& outline) const
{
    CReal sx, sy;
    if (HalfMoments(
            outline, 1, [](const CPolyLine& o, CPolyLine& p, const CLine& l) { o.GetPartPoly(p, l); }, sx, sy)) {
        StoreS(SEC_SX, sx);
        StoreS(SEC_SY, sy);
    }
}

void CSecBase::GenRegionS(const CRegion& outline) const
{
    CReal sx, sy;
    if (HalfMoments(
            outline, 2, [](const CRegion& o, CRegion& p, const CLine& l) { o.GetPartRegion(p, l); }, sx, sy)) {
        StoreS(SEC_SX, sx);
        StoreS(SEC_SY, sy);
    }
}

CRt2D CSecBase::TurnedExtent(double angle) const
{
    if (!m_pGraph || IsDataInvalid())
        return CRt2D();
    const CLayer* layer = m_pGraph->GetLayerByName(CString(kSecLayer));
    if (!layer)
        return CRt2D();
    CMx3 move, turn;
    move.SetMove(-m_pGraph->GetCx(kSecLayer), -m_pGraph->GetCy(kSecLayer));
    turn.SetRotate(-angle);
    const CMx3 m = move * turn;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool first = true;
    for (const CGEle* e : layer->GetGEles()) {
        std::unique_ptr<CGEle> copy(static_cast<CGEle*>(e->Clone()));
        // The element's own coordinates, carried by the drawing's transform
        // (a move of the drawing moves its frame, not its elements).
        copy->Transfer(e->GetMx() * m);
        const CRt2D one = copy->GetRt2D();
        const double l = std::min(one.left.toD(), one.right.toD()), r = std::max(one.left.toD(), one.right.toD());
        const double b = std::min(one.bottom.toD(), one.top.toD()), t = std::max(one.bottom.toD(), one.top.toD());
        x1 = first ? l : std::min(x1, l);
        x2 = first ? r : std::max(x2, r);
        y1 = first ? b : std::min(y1, b);
        y2 = first ? t : std::max(y2, t);
        first = false;
    }
    return first ? CRt2D() : CRt2D(x1, y1, x2, y2);
}

// ---------------------------------------------------------------- report

namespace {
CReal WeightPerMetre(CSecBase& sec)
{
    return RoundForOutput(SEC_B, sec.GetLinearWeight() * CReal(100.0), 2, 1.0);
}
} // namespace

void CSecBase::OutputHead(COutput& out)
{
    out << tab << CString("截面型号:") << GetDesc() << endl;
    if (m_pLib)
        out << tab << CString("截面选自") << SecCountryName(m_pLib->m_nLib) << CString("型钢库，") << m_pLib->m_strTable
            << endl;
    else
        out << tab << CString("用户自定义截面") << endl;
    out << tab << CString("截面材料类型:") << GetMatDesc() << endl;
    out << tab << CString("截面每米质量:") << WeightPerMetre(*this).toD() << CString(" kg/m") << endl;
}

void CSecBase::Output(COutput& out, bool detailed)
{
    out << tab << CString("截面型号:") << GetDesc() << endl;
    if (m_pLib)
        out << tab << CString("截面选自") << SecCountryName(m_pLib->m_nLib) << CString("型钢库，") << m_pLib->m_strTable
            << endl;
    else
        out << tab << CString("用户自定义截面") << endl;
    out << tab << CString("截面材料类型:") << GetMatDesc() << endl;
    out << tab << CString("截面每米质量:") << WeightPerMetre(*this).toD() << CString("kg/m") << endl;

    out << endl << tab << CString("截面几何参数如下:") << endl;
    if (m_pLib) {
        if (IsBasicData())
            OutputBasic(out);
        else
            OutputAdvance(out);
    } else if (detailed) {
        OutputAdvance(out);
    } else {
        OutputBasic(out);
    }
    out << endl << tab << CString("截面力学参数如下:") << endl;
    if (m_pLib)
        m_pLib->m_Values.Output(out);
    else
        m_Data.Output(out);
}

// ---------------------------------------------------------------- torsion

CReal GetRectIt(const CReal& a, const CReal& b)
{
    double p, q;
    if (a == b) {
        p = q = b.toD();
    } else {
        p = std::max(a.toD(), b.toD());
        q = std::min(a.toD(), b.toD());
    }
    return p * q * q * q * (1.0 / 3.0 - 0.21 * (q / p) * (1.0 - std::pow(q, 4) / (12.0 * std::pow(p, 4))));
}

CReal GetBoxIt(const CReal& H, const CReal& B, const CReal& Tw, const CReal& Tf1, const CReal& Tf2)
{
    const double h = H.toD() - Tf1.toD() / 2.0 - Tf2.toD() / 2.0;
    const double w = B.toD() - Tw.toD();
    return 2.0 * h * h * w * w / (h / Tw.toD() + w / (2.0 * Tf1.toD()) + w / (2.0 * Tf2.toD()));
}

void OutputSecDimLine(COutput& out, const char* label, int width, const char* symbol, const char* subscript,
                      const CReal& value, int symWidth)
{
    out << tab << CString(label) << strwidth(width) << CString(symbol) << strwidth(symWidth) << sub(CString(subscript))
        << CString("=") << value.toD() << CString("mm") << endl;
}

void OutputSecSlopeLine(COutput& out, const char* label, int width, const char* symbol, const char* subscript,
                        const CReal& slope)
{
    out << tab << CString(label) << strwidth(width) << CString(symbol) << strwidth(1) << sub(CString(subscript))
        << CString("=1:") << 1.0 / slope.toD() << endl;
}

void OutputSecSizeLines(COutput& out, const CSecData& d)
{
    OutputSecDimLine(out, "截面高度", 7, "H", "  ", d.Value(SEC_H));
    OutputSecDimLine(out, "截面宽度", 7, "B", "  ", d.Value(SEC_B));
    OutputSecDimLine(out, "腹板厚度", 7, "T", "w ", d.Value(SEC_TW));
    OutputSecDimLine(out, "翼缘厚度", 7, "T", "f ", d.Value(SEC_TF));
}

void OutputSecFlangedBasic(COutput& out, const CSecData& d)
{
    OutputSecSizeLines(out, d);
    if (d.Value(SEC_RW) > 0.0)
        OutputSecDimLine(out, "交接圆弧半径", 3, "R", "w ", d.Value(SEC_RW));
}

void OutputSecTwoFlanges(COutput& out, const CSecData& d)
{
    OutputSecDimLine(out, "截面高度", 7, "H", "  ", d.Value(SEC_H));
    OutputSecDimLine(out, "上翼缘宽度", 5, "B", "1 ", d.Value(SEC_B1));
    OutputSecDimLine(out, "下翼缘宽度", 5, "B", "2 ", d.Value(SEC_B2));
    OutputSecDimLine(out, "腹板厚度", 7, "T", "w ", d.Value(SEC_TW));
    OutputSecDimLine(out, "上翼缘厚度", 5, "T", "f1", d.Value(SEC_TF1));
    OutputSecDimLine(out, "下翼缘厚度", 5, "T", "f2", d.Value(SEC_TF2));
}

void OutputSecFlangeArcs(COutput& out, const CSecData& d, const char* slopeLabel)
{
    if (d.Value(SEC_RW) > 0.0)
        OutputSecDimLine(out, "交接圆弧半径", 3, "R", "w ", d.Value(SEC_RW));
    if (d.Value(SEC_RF) > 0.0)
        OutputSecDimLine(out, "收边圆弧半径", 3, "R", "f ", d.Value(SEC_RF));
    if (d.Value(SEC_S) > 0.0)
        OutputSecSlopeLine(out, slopeLabel, 3, "T", "i ", d.Value(SEC_S));
}
