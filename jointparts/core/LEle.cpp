// What every connection element shares: insertion points, the check rows and
// book writer it keeps, the common part of its stored form.
#include "LEle.h"

#include <cmath>

#include "Line.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "SecTaper.h"
#include "Stream.h"

bool LEleRatioPasses(double ratio)
{
    // NaN > 1 is false: a ratio must be a number before it can pass.
    return std::isfinite(ratio) && !(CReal(ratio) > 1.0);
}

bool LEleBelowMin(double value, double limit)
{
    return CReal(value) < CReal(limit);
}

bool LEleAboveMax(double value, double limit)
{
    return CReal(value) > CReal(limit);
}

double LEleGuardRatio(double ratio)
{
    return std::isfinite(ratio) ? ratio : kLEleNoRatio;
}

double LEleRatio(double demand, double capacity)
{
    if (!std::isfinite(demand) || !std::isfinite(capacity) || !(CReal(capacity) > 0.0))
        return kLEleNoRatio;
    return LEleGuardRatio(demand / capacity);
}

void LoadHeldCount(CStream& ar, int32_t& count, int32_t least, int32_t most)
{
    int32_t n = count;
    ar >> n;
    if (!ar.IsAttached())
        return;
    if (n < least || n > most)
        CStream::ThrowReadError();
    count = n;
}

const char* LEleVerdictText(bool passed)
{
    return passed ? "满足" : "不满足";
}

void LEleWriteVerdict(COutput* out, bool passed)
{
    if (!out)
        return;
    if (passed)
        *out << fontcolor(kLEleBlue) << "，满足！" << fontcolor(0);
    else
        *out << fontcolor(kLEleRed) << "，不满足！" << fontcolor(0);
}

CPt2D LEleProject(const CPt3D& p, int view)
{
    switch (view) {
    case 0: return CPt2D(p.x, p.y);
    case 1: return CPt2D(p.x, p.z);
    case 2: return CPt2D(p.y, p.z);
    default: return CPt2D();
    }
}

// ---------------------------------------------------------------- CLEle

CLEle::CLEle() : m_InsPts(1) {}

bool CLEle::InputValue(int32_t /*field*/, double& /*value*/) const
{
    return false;
}

CString CLEle::InputRefusal() const
{
    const CRuleTable rules = InputRules();
    const SInputRule* broken =
        rules.FirstBroken([this](int32_t field, double& value) { return InputValue(field, value); });
    return broken ? CString(broken->message) : CString();
}

void LEleListSecLaid(const CPtr<CSecBase>& sec, CLaidValues& out)
{
    if (!sec)
        return;
    if (const CSecTaper* taper = dynamic_cast<const CSecTaper*>(sec.get())) {
        LEleListSecLaid(taper->GetSec1(), out);
        LEleListSecLaid(taper->GetSec2(), out);
        return;
    }
    // As held: asking draws no outline, so a load stays cheap and leaves the
    // section as read.
    for (int32_t id = SEC_H; id <= SEC_DYO; ++id)
        if (double v = 0.0; sec->HeldProperty(id, v))
            out.push_back({"截面尺寸", v});
}

void LEleListLineLaid(const char* what, const CLine& line, CLaidValues& out)
{
    for (const CPt2D* p : {&line.GetStPt(), &line.GetEdPt()}) {
        out.push_back({what, p->x.toD()});
        out.push_back({what, p->y.toD()});
    }
}

void CLEle::ListLaid(CLaidValues& out) const
{
    for (const CPt3D& p : m_InsPts)
        for (const CReal* c : {&p.x, &p.y, &p.z})
            out.push_back({"插入点坐标", c->toD()});
}

CString CLEle::LaidOutRefusal() const
{
    // Asked of every element of every joint a project opens: the list keeps
    // its room from one element to the next.
    thread_local CLaidValues laid;
    laid.clear();
    ListLaid(laid);
    for (const SLaidValue& v : laid)
        if (!(std::fabs(v.value) <= kLEleLaidReach))
            return CString::Formatted("%s的%s值=%g超出任何节点所及的范围(±%g mm)", GetDesc().c_str(), v.what, v.value,
                                      kLEleLaidReach);
    return CString();
}

CLEle::CLEle(const CLEle& other) : CObj()
{
    *this = other;
}

CLEle& CLEle::operator=(const CLEle& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_nPlane = other.m_nPlane;
    m_nBeamId = other.m_nBeamId;
    m_nExist = other.m_nExist;
    m_InsPts = other.m_InsPts;
    m_Angle = other.m_Angle;
    return *this;
}

CLEle::~CLEle() = default;

bool CLEle::operator==(const CLEle& other) const
{
    return m_nPlane == other.m_nPlane && m_nBeamId == other.m_nBeamId && m_nExist == other.m_nExist &&
           m_Angle == other.m_Angle && m_InsPts == other.m_InsPts;
}

void CLEle::ExportResult(CResultInfos& list) const
{
    for (const CResultInfo& r : m_Results)
        list.push_back(r);
}

void CLEle::SaveCommon(CStream& ar)
{
    SaveID(ar);
    ar << static_cast<int32_t>(m_InsPts.size());
    for (const CPt3D& p : m_InsPts)
        ar << p.x << p.y << p.z;
    ar << m_nPlane << m_nBeamId << m_nExist << m_Angle;
}

void CLEle::LoadCommon(CStream& ar)
{
    LoadID(ar);
    int32_t n = 0;
    ar >> n;
    // Each point takes 24 bytes: a count the record cannot hold is damage.
    if (n < 0 || (ar.IsAttached() && static_cast<uint64_t>(n) * 24 > ar.GetRemaining()))
        CStream::ThrowReadError();
    std::vector<CPt3D> pts(static_cast<size_t>(n));
    for (CPt3D& p : pts)
        ar >> p.x >> p.y >> p.z;
    if (ar.IsAttached())
        m_InsPts.swap(pts);
    ar >> m_nPlane >> m_nBeamId >> m_nExist >> m_Angle;
}

CPt2D CLEle::GetPt(const CPt2D& p, int view, int i) const
{
    const CPt3D& o = GetInsPt(i);
    CPt3D s;
    switch (m_nPlane) {
    case 0: s = CPt3D(o.x + p.x, o.y + p.y, o.z); break;
    case 1: s = CPt3D(o.x + p.x, o.y, o.z + p.y); break;
    case 2: s = CPt3D(o.x, o.y + p.x, o.z + p.y); break;
    default: break;
    }
    return LEleProject(s, view);
}

CPt2D CLEle::GetPt2D(int i, int view) const
{
    return LEleProject(GetInsPt(i), view);
}

CPt2D CLEle::GetRelativePt(const CLEle& other, int i, int view) const
{
    return LEleProject(GetInsPt(i) - other.GetInsPt(0), view);
}

int CLEle::GetProjectType(int view) const
{
    // Rows: plane; columns: view.
    static const int kTypes[3][3] = {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}};
    if (view < 0 || view > 2 || m_nPlane < 0 || m_nPlane > 2)
        return -1;
    return kTypes[m_nPlane][view];
}

bool CLEle::IsLinkBan() const
{
    static const char* const kPlateKeys[] = {"LEle.LinkBan",     "LEle.LinkBan.EP",   "LEle.LinkBan.Rect",
                                             "LEle.LinkBan.Rib", "LEle.LinkBan.Rib1", "LEle.LinkBan.Ring",
                                             "LEle.LinkBan.Sec", "LEle.LinkBan.Solo"};
    const CString key = GetType();
    for (const char* k : kPlateKeys)
        if (key == k)
            return true;
    return false;
}

int32_t CLEle::GetRowKey() const
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(GetID()) & 0xFFFFFFFFu));
}

CResultInfo& CLEle::AddCheckRow(int kind, const CString& item, const CString& valueText, const CString& limitText,
                                double value, double limit, bool passed)
{
    CResultInfo r;
    r.m_strItem = item;
    r.m_strValue = valueText;
    r.m_strLimit = limitText;
    r.m_dValue = value;
    r.m_dLimit = limit;
    r.m_nKey1 = GetRowKey();
    r.m_nKey2 = kind;
    r.m_bPassed = passed;
    if (kind != LROW_HEAD)
        r.m_strResult = LEleVerdictText(passed);
    m_Results.push_back(r);
    return m_Results.back();
}

void CLEle::AddHeadRow(const CString& item)
{
    AddCheckRow(LROW_HEAD, item, CString(), CString(), 0.0, 0.0, true);
}

bool CLEle::AddRatioRow(const CString& item, double ratio, const char* valueFormat)
{
    ratio = LEleGuardRatio(ratio);
    const bool passed = LEleRatioPasses(ratio);
    AddCheckRow(LROW_RATIO, item, CString::Formatted(valueFormat, ratio), CString(), ratio, 1.0, passed);
    return passed;
}

bool CLEle::AddMinRow(const CString& item, double value, const CString& valueText, double limit,
                      const CString& limitText)
{
    // A value or limit that is no finite number fails.
    const bool passed = CResultInfo::Holds(value, limit, "≥");
    AddCheckRow(LROW_DETAIL, item, valueText, limitText, value, limit, passed);
    return passed;
}

bool CLEle::AddMaxRow(const CString& item, double value, const CString& valueText, double limit,
                      const CString& limitText)
{
    const bool passed = CResultInfo::Holds(value, limit, "≤");
    AddCheckRow(LROW_DETAIL, item, valueText, limitText, value, limit, passed);
    return passed;
}

bool CLEle::AddSizeMaxRow(const CString& item, double value, const CString& valueText, double limit,
                          const CString& limitText)
{
    const bool passed = CReal(value) > 0.0 && CResultInfo::Holds(value, limit, "≤");
    AddCheckRow(LROW_DETAIL, item, valueText, limitText, value, limit, passed);
    return passed;
}

// ---------------------------------------------------------------- CLEles

void CLEles::Reset()
{
    for (size_t i = 0; i < m_Eles.size(); ++i)
        m_Eles[i]->SetID(static_cast<int64_t>(i) + 1);
}

bool CLEles::IsAlreadyExist(const CLEle* e) const
{
    if (!e)
        return false;
    for (const CLEle* p : m_Eles)
        if (p->Comp(*e))
            return true;
    return false;
}

namespace {
bool IsBracketHandle(const CLEle& e)
{
    return e.GetType() == "LEle.BracketHandle";
}
bool IsRingOrSec(const CLEle& e)
{
    const CString key = e.GetType();
    return key == "LEle.LinkBan.Ring" || key == "LEle.LinkBan.Sec";
}
} // namespace

void CLEles::Filter(int kind)
{
    if (kind == 0)
        return;
    for (size_t i = 0; i < m_Eles.size();) {
        const CLEle& e = *m_Eles[i];
        bool keep = IsBracketHandle(e);
        if (!keep)
            keep = e.IsExist() != 0 && !IsRingOrSec(e) && ((kind != 1 && kind != 2) || e.IsLinkBan());
        if (keep)
            ++i;
        else
            m_Eles.erase(m_Eles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CLEles::AddtoTable(CLEle* e)
{
    if (!e || e->IsExist() == 0 || e->GetType() == "LEle.LinkBan.Ring" || !e->IsLinkBan())
        return;
    for (CLEle* p : m_Eles) {
        if (p == e || IsBracketHandle(*p) || !p->Comp(*e))
            continue;
        for (int i = 0; i < e->GetInsPtNum(); ++i)
            p->AddInsPt(e->GetInsPt(i));
        return;
    }
}

void CLEles::Save(CStream& ar)
{
    for (CLEle* e : m_Eles)
        e->Save(ar);
}

void CLEles::Load(CStream& ar)
{
    for (CLEle* e : m_Eles)
        e->Load(ar);
}

CLEles& CLEles::operator=(const CLEles& other)
{
    if (this == &other)
        return *this;
    for (size_t i = 0; i < m_Eles.size() && i < other.m_Eles.size(); ++i)
        m_Eles[i]->CopyFrom(*other.m_Eles[i]);
    return *this;
}

bool CLEles::operator==(const CLEles& other) const
{
    if (m_Eles.size() != other.m_Eles.size())
        return false;
    for (size_t i = 0; i < m_Eles.size(); ++i)
        if (!m_Eles[i]->Comp(*other.m_Eles[i]))
            return false;
    return true;
}
