// Part plates and their libraries: stored forms, the design strengths of a
// plate's steel at its thickness, book text and the default libraries.
#include "SBan.h"

#include "Output.h"

#include "Mats.h"

#include <algorithm>
#include <vector>

namespace {

CMats* ProjectMats()
{
    return GetLibData<CMats>(QD_TOOL_MATS);
}

// A pick's score is the plate's excess thickness plus this much for each
// grade above the one asked: more than any plate is thick, so that the
// lowest adequate grade wins first and the thinnest plate of it second.
constexpr double kGradeStep = 9999.0;
// The best score before any candidate: above every score of the few steel
// grades, so that it stays only when no plate is a candidate.
constexpr double kNoScore = 999999.0;

} // namespace

// ---------------------------------------------------------------- CSBan

CSBan::CSBan() : m_t(8.0) {}

CSBan::CSBan(const CSBan& other) : CObj()
{
    *this = other;
}

CSBan& CSBan::operator=(const CSBan& other)
{
    SetID(other.GetID());
    m_t = other.m_t;
    m_mat = other.GetMat();
    return *this;
}

CSBan::~CSBan() = default;

CObj* CSBan::Clone() const
{
    return new CSBan(*this);
}

void CSBan::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBan&>(other);
}

CString CSBan::GetType() const
{
    return "SBan";
}

CString CSBan::GetDesc() const
{
    return "";
}

void CSBan::Save(CStream& s)
{
    SaveID(s);
    const CPtr<CMat> mat = GetMat();
    const int64_t matId = mat.get() ? mat->GetID() : 0;
    s << matId << m_t;
}

void CSBan::Load(CStream& s)
{
    LoadID(s);
    int64_t matId = 0;
    s >> matId >> m_t;
    Range().Check();
    CMats* mats = ProjectMats();
    m_mat = mats ? mats->GetMat(matId) : CPtr<CMat>();
}

// Every plate check divides by the thickness.
CValueRange CSBan::Range() const
{
    CValueRange r(CString::Formatted("零件钢板（厚%gmm）", m_t.toD()));
    r.Above("厚度t", m_t, 0.0);
    return r;
}

CPtr<CMat> CSBan::GetMat() const
{
    if (!m_mat.get()) {
        if (CMats* mats = ProjectMats())
            m_mat = CPtr<CMat>(mats->GetDefaultSteel());
    }
    return m_mat;
}

CString CSBan::GetMatDesc() const
{
    return m_mat.get() ? m_mat->GetName() : CString();
}

bool CSBan::operator==(const CSBan& other) const
{
    return m_mat == other.GetMat() && m_t == other.m_t;
}

bool CSBan::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBan&>(other);
}

CString CSBan::GetDefaultName() const
{
    CString name;
    name.Format("SB%g_", m_t.toD());
    const CPtr<CMat> mat = GetMat();
    if (mat.get())
        name += mat->GetName();
    return name;
}

CPtr<CMatSteel> CSBan::Steel() const
{
    const CPtr<CMat> mat = GetMat();
    if (!mat.get() || mat->GetType() != "Mat.Steel")
        return CPtr<CMatSteel>();
    return CPtr<CMatSteel>(mat);
}

CReal CSBan::GetF() const
{
    const CPtr<CMatSteel> s = Steel();
    return s.get() ? s->GetF(m_t, QD_CODE_GB50017) : CReal(0.0);
}

CReal CSBan::GetFv() const
{
    const CPtr<CMatSteel> s = Steel();
    return s.get() ? s->GetFv(m_t, QD_CODE_GB50017) : CReal(0.0);
}

CReal CSBan::GetFu() const
{
    const CPtr<CMatSteel> s = Steel();
    return s.get() ? s->GetFu(m_t, QD_CODE_GB50017) : CReal(0.0);
}

CReal CSBan::GetFce() const
{
    const CPtr<CMatSteel> s = Steel();
    return s.get() ? s->GetFce(QD_CODE_GB50017) : CReal(0.0);
}

bool CSBan::CheckData(CString& /*message*/) const
{
    return true;
}

void CSBan::Output(COutput& out)
{
    const CPtr<CMat> mat = GetMat();
    out << tab << "钢板描述" << strwidth(4) << " " << strwidth(0) << GetDefaultName() << endl;
    out << tab << "钢板材料" << strwidth(4) << " " << strwidth(0) << (mat.get() ? mat->GetName() : CString()) << endl;
    out << tab << "零件钢板厚" << strwidth(3) << "T" << strwidth(0) << "=" << m_t.toD() << "mm" << endl;
    const CPtr<CMatSteel> s = Steel();
    if (!s.get())
        return;
    const char* const heads[2] = {"根据《钢结构设计规范》得到", "根据《冷弯薄壁型钢结构技术规范》得到"};
    const int codes[2] = {QD_CODE_GB50017, QD_CODE_GB50018};
    for (int i = 0; i < 2; ++i) {
        out << tab << heads[i] << endl;
        out << tab << "抗拉、抗压和抗弯强度：f=" << s->GetF(m_t, codes[i]).toD() << "N/mm" << super("^2") << endl;
        out << tab << "抗剪强度：f" << sub("v") << "=" << s->GetFv(m_t, codes[i]).toD() << "N/mm" << super("^2")
            << endl;
        out << tab << "顶端承压强度：f" << sub("ce") << "=" << s->GetFce(codes[i]).toD() << "N/mm" << super("^2")
            << endl;
    }
}

CObj* CSBan::CSBanCreate()
{
    return new CSBan;
}

// ---------------------------------------------------------------- CSBans

CSBans::CSBans() : m_name("缺省零件钢板库"), m_plates(QD_TOOL_SBANS) {}

CSBans::CSBans(const CSBans& other) : CObj(), m_plates(QD_TOOL_SBANS)
{
    *this = other;
}

CSBans& CSBans::operator=(const CSBans& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_plates = other.m_plates;
    m_name = other.m_name;
    m_pickState.clear();
    m_picks.clear();
    return *this;
}

CSBans::~CSBans() = default;

CObj* CSBans::Clone() const
{
    return new CSBans(*this);
}

void CSBans::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBans&>(other);
}

CString CSBans::GetType() const
{
    return "SBans";
}

CString CSBans::GetDesc() const
{
    return "";
}

void CSBans::Save(CStream& s)
{
    SaveID(s);
    s << static_cast<int32_t>(m_plates.size()) << m_name;
    for (const CPtr<CSBan>& p : m_plates)
        p->SaveContent(s);
    s << m_plates.GetCounter() << m_plates.GetDefaultId() << m_plates.GetCurPos();
}

void CSBans::Load(CStream& s)
{
    LoadID(s);
    // The name sits between the count and the plates.
    m_plates.Destroy();
    int32_t n = 0;
    s >> n >> m_name;
    m_plates.LoadEntriesCounted(s, n, true);
    int64_t counter = 0, defaultId = 0;
    int32_t pos = 0;
    s >> counter >> defaultId >> pos;
    // A reset gives every steel of the project its plates under 1 to the
    // count of them all, whatever counter the library kept.
    CSBans standard;
    standard.GenDefaultSBans(false, 0);
    m_plates.CheckLoadedIds(counter, standard.m_plates.MaxId(), "零件钢板库“" + m_name + "”的零件钢板");
    m_plates.SetCounter(counter);
    m_plates.SetDefaultId(defaultId);
    m_plates.SetCurPos(pos);
    m_plates.CheckDefault();
}

bool CSBans::operator==(const CSBans& other) const
{
    return m_plates.SameEntries(other.m_plates) && m_name.Compare(other.m_name) == 0;
}

bool CSBans::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBans&>(other);
}

void CSBans::GenDefaultSBans(bool setCounter, int gradeCode)
{
    static const double kThickness[19] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40};
    CMats* mats = ProjectMats();
    int64_t id = 1;
    if (mats) {
        for (auto it = mats->GetBeginMatSteel(); it != mats->GetEndMatSteel(); ++it) {
            const CPtr<CMatSteel>& steel = *it;
            const int grade = steel->GetTypeDetail();
            if (!((gradeCode == 0 && grade >= QD_STEEL_Q235) || grade == gradeCode))
                continue;
            for (double t : kThickness) {
                CSBan plate;
                plate.SetID(id++);
                plate.SetT(t);
                plate.SetMat(CPtr<CMat>(steel));
                m_plates.Add(plate);
            }
        }
    }
    m_plates.SetDefaultId(2);
    m_plates.SetCur(2);
    if (setCounter)
        m_plates.SetCounter(m_plates.size());
}

bool CSBans::SPickKey::operator<(const SPickKey& o) const
{
    if (t != o.t)
        return t < o.t;
    if (grade != o.grade)
        return grade < o.grade;
    return lastOfGradeIfNone < o.lastOfGradeIfNone;
}

void CSBans::RefreshPickState() const
{
    bool changed = m_pickPrecision != CReal::GetPrecision();
    m_pickPrecision = CReal::GetPrecision();
    size_t i = 0;
    for (const CPtr<CSBan>& plate : m_plates) {
        // A plate without a material takes the default steel at a pick, as
        // it does wherever it is asked for its material.
        const CMat* mat = plate->m_mat.get();
        if (!mat)
            mat = plate->GetMat().get();
        const SPickPlate now{plate->GetID(), plate->m_t.toD(), mat ? mat->GetTypeDetail() : kNoMat};
        if (i == m_pickState.size()) {
            m_pickState.push_back(now);
            changed = true;
        } else if (!(m_pickState[i] == now)) {
            m_pickState[i] = now;
            changed = true;
        }
        ++i;
    }
    if (i != m_pickState.size()) {
        m_pickState.resize(i);
        changed = true;
    }
    if (changed || m_picks.size() > 1024)
        m_picks.clear();
}

CSBans::SPicked CSBans::PickFromState(const CReal& t, int g, bool lastOfGradeIfNone) const
{
    // A plate of a lower grade never stands in: with nothing thick enough,
    // the fallback is the thickest plate of the lowest grade at or above
    // the one asked.
    // The candidates' scores by identifier, the last plate of an identifier
    // counting.
    std::vector<std::pair<int64_t, double>> scores;
    scores.reserve(m_pickState.size());
    int64_t fallback = -1;
    int fallbackGrade = 0;
    CReal fallbackT = 0.0;
    for (const SPickPlate& plate : m_pickState) {
        if (plate.grade == kNoMat)
            continue;
        const CReal p = plate.t;
        const int c = plate.grade;
        if (p >= t && c >= g)
            scores.emplace_back(plate.id, (p - t).toD() + kGradeStep * (c - g));
        if (p > 0.0 && c >= g && (fallback == -1 || c < fallbackGrade || (c == fallbackGrade && !(p < fallbackT)))) {
            fallback = plate.id;
            fallbackGrade = c;
            fallbackT = p;
        }
    }
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CReal best = kNoScore;
    int64_t bestId = 0;
    for (size_t i = 0; i < scores.size(); ++i) {
        const auto& [id, score] = scores[i];
        if (i + 1 < scores.size() && scores[i + 1].first == id)
            continue;
        if (CReal(score) < best) {
            best = score;
            bestId = id;
        }
    }
    if (best == kNoScore) {
        if (lastOfGradeIfNone && fallback != -1)
            return {true, fallback};
        return {false, 0};
    }
    return {true, bestId};
}

CPtr<CSBan> CSBans::SelSBan(const CReal& t, const CPtr<CMatSteel>& steel, bool lastOfGradeIfNone) const
{
    const CMatSteel* wanted = steel.get();
    CPtr<CMatSteel> byDefault;
    if (!wanted) {
        if (CMats* mats = ProjectMats())
            byDefault = mats->GetDefaultSteel();
        wanted = byDefault.get();
    }
    int g = wanted ? wanted->GetTypeDetail() : QD_STEEL_Q235;
    if (g < QD_STEEL_Q235)
        g = QD_STEEL_Q235;
    if (g > QD_STEEL_Q390)
        g = QD_STEEL_Q390;

    RefreshPickState();
    if (t.toD() != t.toD()) {
        // Not a number keys nothing.
        const SPicked picked = PickFromState(t, g, lastOfGradeIfNone);
        return picked.found ? GetSBan(picked.id) : CPtr<CSBan>();
    }
    const SPickKey key{t.toD(), g, lastOfGradeIfNone};
    auto it = m_picks.find(key);
    if (it == m_picks.end())
        it = m_picks.emplace(key, PickFromState(t, g, lastOfGradeIfNone)).first;
    return it->second.found ? GetSBan(it->second.id) : CPtr<CSBan>();
}

void CSBans::Output(COutput& out)
{
    out << tab << "零件钢板库名称:" << m_name << endl;
    if (m_plates.empty())
        out << tab << "零件钢板库现在没有任何零件钢板" << endl;
    else
        out << tab << "零件钢板库现有" << static_cast<int>(m_plates.size()) << "个零件钢板" << endl;
}

CObj* CSBans::CSBansCreate()
{
    return new CSBans;
}

// ---------------------------------------------------------------- CSBansLib

CSBansLib::CSBansLib()
{
    GenDefaultSBansLib();
    m_libs.SetCurPos(0);
}

CSBansLib::~CSBansLib() = default;

void CSBansLib::GenDefaultSBansLib()
{
    struct Row {
        int64_t id;
        int grade;
        const char* name;
    };
    static const Row rows[3] = {
        {1, 0, "缺省零件钢板库"}, {2, QD_STEEL_Q235, "Q235钢板库"}, {3, QD_STEEL_Q345, "Q345钢板库"}};
    for (const Row& r : rows) {
        CSBans lib;
        lib.SetID(r.id);
        CPtr<CSBans> stored = m_libs.Add(lib);
        stored->GenDefaultSBans(true, r.grade);
        stored->SetName(r.name);
    }
    m_libs.SetCounter(3);
    m_libs.SetDefaultId(1);
    m_libs.SetCur(1);
}

QD_ELEMENT_LIST_TEMPLATES(, CSBan, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(, CSBans, EElementCopy::CopyCtor);
