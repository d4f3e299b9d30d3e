// The purlin and girt base: shared input rules, the design code choice, the
// load at the shear centre and the book's shared sections.
#include "PurlineDesign.h"

#include "Code.h"
#include "Mat.h"
#include "Output.h"
#include "PurlinHelpers.h"
#include "SecBase.h"
#include "StoredMembers.h"
#include "StreamFlag.h"

namespace {

using PD = CPurlineDesign;

// The members of every purlin in stream order, before and after its section:
// the record, the assignment and the comparison walk these lists.
template <class V>
void VisitPurlinHead(V& v)
{
    v.Real(&PD::m_Spacing);
    v.Flag(&PD::m_bSimple);
    v.Real(&PD::m_Span);
    v.Int(&PD::m_nSpans);
    v.Int(&PD::m_nSagRods);
    v.Real(&PD::m_ReservedReal);
}

template <class V>
void VisitPurlinTail(V& v)
{
    v.Real(&PD::m_SelfWeight);
    v.AreaLoad(&PD::m_OtherDead);
    v.AreaLoad(&PD::m_Wk);
    v.AreaLoad(&PD::m_W0);
    v.Real(&PD::m_MuS);
    v.Real(&PD::m_MuZ);
    v.Real(&PD::m_BetaZ);
    v.Real(&PD::m_WindAdjust);
    v.Int(&PD::m_nReserved);
    v.Real(&PD::m_SheetIeff);
    v.Int(&PD::m_bBoltAtHalfFlange);
    v.Real(&PD::m_LoadEcc);
    v.Int(&PD::m_nSheetSpans);
    v.Int(&PD::m_nRibFixing);
    v.Int(&PD::m_nFastenersPerM);
    v.Real(&PD::m_DeflLimit);
    v.Flag(&PD::m_bConsiderB);
    v.Int(&PD::m_nCode);
    v.Flag(&PD::m_bExcludeOtherDead);
    v.Real(&PD::m_LongWindForce);
    v.Real(&PD::m_NetFactor);
    v.Flag(&PD::m_bAutoSelfWeight);
}

} // namespace

CPurlineDesign::CPurlineDesign() : m_pCode(new CCode) {}

CPurlineDesign::CPurlineDesign(const CPurlineDesign& other) : TStoredDesign(), m_pCode(new CCode)
{
    *this = other;
}

CPurlineDesign::~CPurlineDesign()
{
    delete m_pSec;
    delete m_pCode;
}

namespace {

// The counts a run multiplies (spans × (sag rods + 1)) are held to their
// rules when stored and when read: no file makes that product overflow.
bool PurlinCountsBreakTheirRules(const CPurlineDesign& d)
{
    const FRuleValue counts = [&d](int32_t field, double& v) {
        return (field == CPurlineDesign::IN_SPANS || field == CPurlineDesign::IN_SAGRODS) && d.InputValue(field, v);
    };
    return d.InputRules().FirstBroken(counts) != nullptr;
}

// Nothing is written of a purlin without a section or with counts that
// break their rules; a read refuses such counts before it reads the section.
struct PurlinWritable : stored::PartDefaults {
    void Save(CPurlineDesign& d, CStream&) const
    {
        if (!d.m_pSec || PurlinCountsBreakTheirRules(d))
            CStream::ThrowWriteError();
    }
};
struct PurlinCountsRead : stored::PartDefaults {
    void Load(CPurlineDesign& d, CStream&) const
    {
        if (PurlinCountsBreakTheirRules(d))
            CStream::ThrowReadError();
    }
};

} // namespace

template <class V>
void CPurlineDesign::StoredMembers(V& v)
{
    v.Part(PurlinWritable());
    VisitPurlinHead(v);
    v.Part(PurlinCountsRead());
    v.Part(OwnedSection<CPurlineDesign>{{}, &CPurlineDesign::m_pSec});
    VisitPurlinTail(v);
}

template class TStoredDesign<CPurlineDesign, CMemDesign>;

bool CPurlineDesign::IsUsingGB50018() const
{
    if (m_pSec) {
        const CString key = m_pSec->GetType();
        if (key == "Sec.Base.C" || key == "Sec.Base.Z")
            return true;
    }
    return m_nCode == 0;
}

CReal CPurlineDesign::SelfWeightInUse() const
{
    return m_bAutoSelfWeight && m_pSec ? m_pSec->GetLinearWeight() : m_SelfWeight;
}

void CPurlineDesign::SetCode()
{
    // A design run outside its page (loaded, or from code) takes the
    // section's weight too, not the value last stored.
    m_SelfWeight = SelfWeightInUse();
    CCode& c = *m_pCode;
    c.SetCodeType(IsUsingGB50018() ? QD_CODE_GB50018 : QD_CODE_GB50017);
    c.SetSec(m_pSec, m_Span, m_Span / CReal(m_nSagRods + 1.0));
    c.SetSupportNum(m_nSagRods);
    c.SetLoadType(0);
    c.SetEa(LoadToShearCentre(!(m_Wk * CReal(1000.0) < 0.0)));
    c.SetConsiderB(m_bConsiderB);
    c.SetOutput(m_pOutput);
    c.SetNetFactor(m_NetFactor);
}

CReal CPurlineDesign::LoadToShearCentre(bool towards) const
{
    // The load acts on the flange face, half the depth from the shear
    // centre of a channel, and of a Z or an I of equal flanges, whose shear
    // centre is their centroid, along the load: negative while it points at
    // the shear centre (gravity), positive while it pulls away (suction).
    if (!m_pSec)
        return 0.0;
    const CString key = m_pSec->GetType();
    const bool evenI = key == "Sec.Base.I" && m_pSec->Get(SEC_B1) == m_pSec->Get(SEC_B2) &&
                       m_pSec->Get(SEC_TF1) == m_pSec->Get(SEC_TF2);
    if (key != "Sec.Base.C" && key != "Sec.Base.Z" && !evenI)
        return 0.0;
    const CReal half = m_pSec->Get(SEC_H) / 2.0;
    return towards ? -half : half;
}

bool CPurlineDesign::BeginRun()
{
    m_results.RemoveAll();
    if (RefuseInput() || !m_pSec) {
        EndRun();
        return false;
    }
    SetCode();
    OutputHead();
    return true;
}

void CPurlineDesign::EndRun()
{
    m_pOutput = nullptr;
    m_pCode->SetOutput(nullptr);
}

namespace {

// One property of the section report: "sym_index(cm^power)=value", then
// tabs, or [end][tab] for tabs < 0.
struct SecProp {
    const char* sym;
    const char* index;
    const char* power;
    int id;
    double scale; // mm powers to cm powers
    int tabs;
};

const int kEnd = -1;

// x and y of a Z section are its principal axes v and u.
const SecProp kChannelProps[] = {
    {"A", nullptr, "^2", SEC_A, 100, 3},    {"e", "0", nullptr, SEC_E0, 10, kEnd},   {"I", "x", "^4", SEC_IX, 1e4, 3},
    {"i", "x", nullptr, SEC_IXR, 10, kEnd}, {"W", "x", "^3", SEC_WX, 1e3, kEnd},     {"I", "y", "^4", SEC_IY, 1e4, 3},
    {"i", "y", nullptr, SEC_IYR, 10, kEnd}, {"W", "y1", "^3", SEC_WYMAX, 1e3, kEnd}, {"W", "y2", "^3", SEC_WY, 1e3, 3},
    {"I", "t", "^4", SEC_IT, 1e4, 3},       {"I", "w", "^6", SEC_IW, 1e6, 2},
};
const SecProp kZProps[] = {
    {"A", nullptr, "^2", SEC_A, 100, kEnd}, {"I", "x", "^4", SEC_IV, 1e4, 3},
    {"i", "x", nullptr, SEC_IVR, 10, kEnd}, {"W", "x1", "^3", SEC_WV1, 1e3, 2},
    {"W", "x2", "^3", SEC_WV2, 1e3, kEnd},  {"I", "y", "^4", SEC_IU, 1e4, 3},
    {"i", "y", nullptr, SEC_IUR, 10, kEnd}, {"W", "y1", "^3", SEC_WU1, 1e3, 2},
    {"W", "y2", "^3", SEC_WU2, 1e3, kEnd},  {"I", "t", "^4", SEC_IT, 1e4, 3},
    {"I", "w", "^6", SEC_IW, 1e6, 2},
};
const SecProp kOtherProps[] = {
    {"A", nullptr, "2", SEC_A, 100, kEnd}, {"I", "x", "^4", SEC_IX, 1e4, 3}, {"i", "x", nullptr, SEC_IXR, 10, kEnd},
    {"W", "x", "^3", SEC_WX, 1e3, kEnd},   {"I", "y", "^4", SEC_IY, 1e4, 3}, {"i", "y", nullptr, SEC_IYR, 10, kEnd},
    {"W", "y", "^3", SEC_WY, 1e3, kEnd},
};

template <size_t N>
void WriteProps(COutput& o, const CSecBase& s, const SecProp (&props)[N])
{
    for (const SecProp& p : props) {
        o << p.sym;
        if (p.index)
            o << sub(p.index);
        o << "(cm";
        if (p.power)
            o << super(p.power);
        o << ")=" << s.Get(p.id) / CReal(p.scale);
        if (p.tabs == kEnd)
            o << endl << tab;
        for (int i = 0; i < p.tabs; ++i)
            o << tab;
    }
}

} // namespace

void CPurlineDesign::OutputSec()
{
    if (!m_pOutput || !m_pSec)
        return;
    COutput& o = *m_pOutput;
    WriteSection(m_pOutput, "截面参数");
    const CString key = m_pSec->GetType();
    // The C and Z blocks end with tabs: the next heading starts a new line.
    if (key == "Sec.Base.C")
        WriteProps(o, *m_pSec, kChannelProps);
    else if (key == "Sec.Base.Z")
        WriteProps(o, *m_pSec, kZProps);
    else
        WriteProps(o, *m_pSec, kOtherProps);
}

void CPurlineDesign::OutputWind()
{
    if (m_pOutput)
        WriteWindLines(*m_pOutput, m_W0, m_MuS, m_MuZ, m_BetaZ, m_WindAdjust, m_Wk);
}

void CPurlineDesign::OutputCodeAndGeometry(const char* noun)
{
    COutput& o = *m_pOutput;
    o << tab << "采用规范：" << endl;
    o << tab << tab << "《门式刚架轻型房屋钢结构技术规程 CECS 102:2002》" << endl;
    // The line follows m_nCode alone, whatever the section.
    o << tab << tab
      << (m_nCode != 0 ? "《钢结构设计规范 GB 50017-2003》" : "《冷弯薄壁型钢结构技术规范 GB 50018-2002》") << endl;
    CPtr<CMat> mat = m_pSec->GetMat();
    o << tab << noun << "采用" << m_pSec->GetDesc() << "截面，材料为" << (mat ? mat->GetDesc() : CString()) << "；"
      << endl;
    o << tab << noun << "跨度为" << m_Span / 1000.0 << "m，" << noun << "间距为" << m_Spacing / 1000.0 << "m；" << endl;
    if (m_nSagRods == 0)
        o << tab << "没有布置拉条；" << endl;
    else if (m_nSagRods == 1)
        o << tab << "跨度中央布置一道拉条；" << endl;
    else if (m_nSagRods > 1)
        o << tab << "跨度中等间距的布置" << m_nSagRods << "道拉条；" << endl;
}

void CPurlineDesign::OutputModel(const char* noun)
{
    COutput& o = *m_pOutput;
    if (m_bSimple)
        o << tab << noun << "按简支构件模型计算；" << endl;
    else
        o << tab << noun << "按" << m_nSpans << "跨连续构件模型计算；" << endl;
    o << tab << "净截面折减系数为" << m_NetFactor << "；" << endl;
}

namespace {

constexpr double kZero = 0.001; // what counts as zero on the pages
constexpr double kDegree = 57.29577951308402;

std::vector<SInputRule> SharedRows()
{
    return {
        {CPurlineDesign::IN_ECC, ERefuse::Below, 0.0, "荷载偏心距必须大于等于0！", kZero},
        {CPurlineDesign::IN_ECC, ERefuse::Above, 1000.0, "荷载偏心距太大了！"},
        {CPurlineDesign::IN_FASTENERS, ERefuse::Below, 0.0, "每米长度上檩条与面板连接的紧固件数目必须大于等于0！"},
        {CPurlineDesign::IN_FASTENERS, ERefuse::Above, 200.0, "每米长度上檩条与面板连接的紧固件数目太大了！"},
        {CPurlineDesign::IN_SHEETIEFF, ERefuse::AtMost, 0.0, "每米宽度面板的有效面惯性矩必须大于0！"},
        {CPurlineDesign::IN_SHEETIEFF, ERefuse::Above, 1e8, "每米宽度面板的有效面惯性矩太大了！"},
        {CPurlineDesign::IN_DEFLLIMIT, ERefuse::AtMost, 0.0, "挠度限值不得小于或者等于0！"},
        {CPurlineDesign::IN_SPANS, ERefuse::Below, 2.0, "连续檩条的跨数必须不小于2！"},
        {CPurlineDesign::IN_SPANS, ERefuse::Above, CPurlineDesign::kSpansMost, "连续檩条的跨数太大了！"},
    };
}

} // namespace

const CRuleTable& CPurlineDesign::SharedRules()
{
    static const CRuleTable table(SharedRows());
    return table;
}

std::vector<SInputRule> CPurlineDesign::MakeRules(bool roof, std::initializer_list<int32_t> loads)
{
    std::vector<SInputRule> r{
        {IN_SPACING, ERefuse::AtMost, 0.0, "檩条间距必须大于0！", kZero},
        {IN_SPACING, ERefuse::Above, 10000.0, "檩条间距太大了！"},
        {IN_SPAN, ERefuse::AtMost, 0.0, "檩条跨度必须大于0！", kZero},
        {IN_SPAN, ERefuse::Above, 10000.0, "檩条跨度太大了！"},
        {IN_SAGRODS, ERefuse::Below, 0.0, "拉条根数必须大于0！"},
        {IN_SAGRODS, ERefuse::Above, 10.0, "拉条根数太大了！"},
    };
    // A flat roof is a purlin of its own (its page asks for a slope).
    if (roof) {
        r.push_back({IN_SLOPE, ERefuse::AtLeast, 90.0, "屋面倾角不合理！"});
        r.push_back({IN_SLOPE, ERefuse::Below, 0.0, "屋面倾角不合理！", kZero});
    }
    r.push_back({IN_NETFACTOR, ERefuse::AtMost, 0.0, "净截面折减系数必须在0和1之间！", kZero});
    r.push_back({IN_NETFACTOR, ERefuse::Above, 1.0, "净截面折减系数必须在0和1之间！"});
    // Every load "not below 0", then every load "not above 1000".
    for (int32_t field : loads)
        r.push_back({field, ERefuse::Below, 0.0, "荷载必须不小于0！"});
    for (int32_t field : loads)
        r.push_back({field, ERefuse::Above, 1000.0, "荷载值太大了！"});
    if (!roof) {
        r.push_back({IN_WALLECC, ERefuse::Below, -1000.0, "P1距墙架外边缘距离不合理！"});
        r.push_back({IN_WALLECC, ERefuse::Above, 1000.0, "P1距墙架外边缘距离不合理！"});
    }
    const SInputRule wind[] = {
        {IN_BETAZ, ERefuse::AtMost, 0.0, "风振系数必须大于0！"},
        {IN_BETAZ, ERefuse::Above, 100.0, "风振系数太大了！"},
        {IN_MUZ, ERefuse::AtMost, 0.0, "风压高度变化系数必须大于0！"},
        {IN_MUZ, ERefuse::Above, 100.0, "风压高度变化系数太大了！"},
        {IN_MUS, ERefuse::Below, -100.0, "风载体型系数不合理！"},
        {IN_MUS, ERefuse::Above, 100.0, "风载体型系数不合理！"},
        {IN_ADJUST, ERefuse::AtMost, 0.0, "风压综合调整系数必须大于0！"},
        {IN_ADJUST, ERefuse::Above, 100.0, "风压综合调整系数太大了！"},
        {IN_W0, ERefuse::Below, 0.0, "基本风压必须不小于0！"},
        {IN_W0, ERefuse::Above, 1000.0, "基本风压太大了！"},
        {IN_WK, ERefuse::Below, -1000.0, "风荷载太大了！"},
        {IN_WK, ERefuse::Above, 1000.0, "风荷载太大了！"},
    };
    r.insert(r.end(), std::begin(wind), std::end(wind));
    const std::vector<SInputRule> shared = SharedRows();
    r.insert(r.end(), shared.begin(), shared.end());
    return r;
}

CString CPurlineDesign::SectionRefusal() const
{
    if (!m_pSec)
        return CString();
    const CSecBase& sec = *m_pSec;
    const CString key = sec.GetType();
    const bool isC = key == "Sec.Base.C", isZ = key == "Sec.Base.Z";
    // The suction check divides by a channel's Wy,max and a Z's Wu1 and Wu2
    // and takes the smaller as the weak-axis modulus: where the section
    // holds them they must be above 0.
    CString why = isC   ? sec.StoredRefusal({SEC_WYMAX})
                  : isZ ? sec.StoredRefusal({SEC_WU1, SEC_WU2})
                        : sec.StoredRefusal();
    if (!why.IsEmpty())
        return why;
    // A channel's x0 is Iy/Wy,max: a table without Wy,max takes it from the
    // outline, so only an outline that gives none comes here.
    if (isC && !(sec.Get(SEC_WYMAX).toD() > 0.0))
        return "截面" + sec.GetDesc() +
               CString::Formatted("的截面特性不合理：y轴最大截面抵抗矩Wymax=%gmm³，应大于0！",
                                  sec.Get(SEC_WYMAX).toD());
    // The free flange keeps what the web's third leaves of the weak-axis
    // moment: a Wy,max so small that x0 runs away, or an Iu below the web's
    // share, leaves it none, and every figure of the check after it is no
    // number.
    const SFreeFlange f = FreeFlangeOf(sec);
    if (f.Ifly > 0.0)
        return CString();
    CString from;
    if (isC)
        from = CString::Formatted("y轴截面惯性矩Iy=%gmm⁴和y轴最大截面抵抗矩Wymax=%gmm³", sec.Get(SEC_IY).toD(),
                                  sec.Get(SEC_WYMAX).toD());
    else if (isZ)
        from = CString::Formatted("u轴截面惯性矩Iu=%gmm⁴和u轴与y轴夹角正切值tan=%g", sec.Get(SEC_IU).toD(),
                                  sec.Get(SEC_TAN).toD());
    else
        from = CString::Formatted("y轴截面惯性矩Iy=%gmm⁴", sec.Get(SEC_IY).toD());
    return "截面" + sec.GetDesc() + "的截面特性不合理：由" + from +
           CString::Formatted("得自由翼缘惯性矩Ifly=(%s-Ia)/2=%gmm⁴，应大于0！", isZ ? "Iu" : "Iy", f.Ifly);
}

bool CPurlineDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_SPACING: value = m_Spacing.toD() / 1000.0; return true;
    case IN_SPAN: value = m_Span.toD() / 1000.0; return true;
    case IN_SAGRODS: value = m_nSagRods; return true;
    case IN_NETFACTOR: value = m_NetFactor.toD(); return true;
    case IN_SELFWEIGHT: value = SelfWeightInUse().toD(); return true;
    case IN_OTHERDEAD: value = m_OtherDead.toD() * 1000.0; return true;
    case IN_LONGWIND: value = m_LongWindForce.toD() / 1000.0; return true;
    case IN_BETAZ: value = m_BetaZ.toD(); return true;
    case IN_MUZ: value = m_MuZ.toD(); return true;
    case IN_MUS: value = m_MuS.toD(); return true;
    case IN_ADJUST: value = m_WindAdjust.toD(); return true;
    case IN_W0: value = m_W0.toD() * 1000.0; return true;
    case IN_WK: value = m_Wk.toD() * 1000.0; return true;
    case IN_ECC: value = m_LoadEcc.toD(); return true;
    case IN_FASTENERS: value = m_nFastenersPerM; return true;
    case IN_SHEETIEFF: value = m_SheetIeff.toD() * 1000.0; return true;
    case IN_DEFLLIMIT: value = m_DeflLimit.toD(); return true;
    // The number of spans counts only for a continuous purlin.
    case IN_SPANS: value = m_nSpans; return !m_bSimple;
    }
    return false;
}
