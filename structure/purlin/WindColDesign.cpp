// The gable wind column: its combinations, the unbraced length under
// suction, its rows and its book.
#include "WindColDesign.h"

#include "Code.h"
#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "PurlinHelpers.h"
#include "QuarvOutput.h"
#include "SecBase.h"
#include "StoredMembers.h"

namespace {

using WC = CWindColDesign;

// The stored members in record order, the section where it is walked.
template <class V>
void VisitWindColHead(V& v)
{
    v.Real(&WC::m_Spacing);
    v.Real(&WC::m_Height);
    v.AreaLoad(&WC::m_Wk);
    v.AreaLoad(&WC::m_WallLoad);
    for (CReal WC::*r : {&WC::m_SelfWeight, &WC::m_L0x, &WC::m_L0y, &WC::m_DeflLimit})
        v.Real(r);
    v.Int(&WC::m_bWindStrongAxis);
    v.Int(&WC::m_nSupportNum);
}

template <class V>
void VisitWindColTail(V& v)
{
    v.Real(&WC::m_NetFactor);
    v.Flag(&WC::m_bAutoSelfWeight);
    for (CReal WC::*r : {&WC::m_TopDead, &WC::m_TopLive, &WC::m_BetaZ, &WC::m_MuZ, &WC::m_MuS, &WC::m_WindAdjust})
        v.Real(r);
    v.AreaLoad(&WC::m_W0);
}

// Nothing is written of a column without a section.
struct WindColWritable : stored::PartDefaults {
    void Save(CWindColDesign& d, CStream&) const
    {
        if (!d.m_pSec)
            CStream::ThrowWriteError();
    }
};

} // namespace

CWindColDesign::CWindColDesign() : m_pCode(new CCode)
{
    m_pCode->SetCodeType(QD_CODE_GB50017);
}

CWindColDesign::CWindColDesign(const CWindColDesign& other) : TStoredDesign(), m_pCode(new CCode)
{
    m_pCode->SetCodeType(QD_CODE_GB50017);
    *this = other;
}

template <class V>
void CWindColDesign::StoredMembers(V& v)
{
    v.Part(WindColWritable());
    VisitWindColHead(v);
    v.Part(OwnedSection<CWindColDesign>{{}, &CWindColDesign::m_pSec});
    VisitWindColTail(v);
}

template class TStoredDesign<CWindColDesign, CMemDesign>;

CWindColDesign::~CWindColDesign()
{
    delete m_pSec;
    delete m_pCode;
}

CReal CWindColDesign::SelfWeightInUse() const
{
    return m_bAutoSelfWeight && m_pSec ? m_pSec->GetLinearWeight() : m_SelfWeight;
}

void CWindColDesign::SetCode()
{
    // A design run outside its page (loaded, or from code) takes the
    // section's weight too, not the value last stored.
    m_SelfWeight = SelfWeightInUse();
    CCode& c = *m_pCode;
    c.SetCodeType(QD_CODE_GB50017);
    c.SetSec(m_pSec, m_L0x, m_L0y);
    c.SetSupportNum(m_nSupportNum);
    c.SetLoadType(0);
    c.SetNetFactor(m_NetFactor);
    c.SetOutput(m_pOutput);
}

std::vector<WINDCOL_COMB> CWindColDesign::Combinations(const CReal& qd, const CReal& Mw) const
{
    struct Def {
        const char* name;
        double gD, gL, gW;
    };
    const std::vector<Def> defs =
        IsZero(m_TopLive) ? std::vector<Def>{{"1.2D+1.4W", 1.2, 0.0, 1.4}}
                          : std::vector<Def>{{"1.2D+1.4L+0.84W", 1.2, 1.4, 0.84}, {"1.2D+0.98L+1.4W", 1.2, 0.98, 1.4}};
    auto make = [&](const Def& d) {
        WINDCOL_COMB c;
        c.m_Name = d.name;
        c.m_gD = d.gD;
        c.m_gL = d.gL;
        c.m_gW = d.gW;
        // At mid-height: half the column's line loads and the top loads.
        c.m_M = CReal(d.gW) * Mw;
        c.m_N = CReal(d.gD) * qd * m_Height / CReal(2.0) + CReal(d.gD) * m_TopDead + CReal(d.gL) * m_TopLive;
        return c;
    };
    std::vector<WINDCOL_COMB> combs;
    for (const Def& d : defs)
        combs.push_back(make(d));
    // GB 50009-2001 3.2.3-2, led by the permanent load: 1.35D with the live
    // load at 0.98 and the wind at 0.84. It is checked beside the first
    // form unless one of the two carries no more axial force and no more
    // moment than the other.
    const bool noWind = IsZero(Mw * CReal(1e-6)), noLive = IsZero(m_TopLive);
    const char* permName = noLive ? (noWind ? "1.35D" : "1.35D+0.84W") : (noWind ? "1.35D+0.98L" : "1.35D+0.98L+0.84W");
    const WINDCOL_COMB perm = make(Def{permName, 1.35, noLive ? 0.0 : 0.98, 0.84});
    const WINDCOL_COMB& lead = combs.front();
    const bool permSmaller = !(perm.m_N > lead.m_N) && !(AbsReal(perm.m_M) > AbsReal(lead.m_M));
    const bool leadSmaller = !(lead.m_N > perm.m_N) && !(AbsReal(lead.m_M) > AbsReal(perm.m_M));
    if (leadSmaller && !permSmaller)
        combs.front() = perm;
    else if (!permSmaller)
        combs.insert(combs.begin() + 1, perm);
    return combs;
}

CReal CWindColDesign::SuctionUnbracedLength() const
{
    // The gable sees the entered wind and its reverse: any wind brings
    // suction.
    const bool suction = !IsZero(m_Wk * CReal(1000.0));
    return suction && !m_bWindStrongAxis && m_Height > m_L0y ? m_Height : m_L0y;
}

void CWindColDesign::OutputHead()
{
    if (!m_pOutput || !m_pSec)
        return;
    COutput& o = *m_pOutput;
    CSecBase& s = *m_pSec;
    o << title(1) << title << "抗风柱计算书" << endl << endl << title(0);
    CQuarvOutput::OutputHead(o);
    o << title(2) << title << " 设计资料" << endl << title(0);
    CPtr<CMat> mat = s.GetMat();
    o << tab << "抗风柱采用" << s.GetDesc() << "截面，材料为" << (mat ? mat->GetDesc() : CString()) << endl;
    o << tab << "抗风柱高度为" << m_Height / CReal(1000.0) << "m，抗风柱间距为" << m_Spacing / CReal(1000.0) << "m；"
      << endl;
    o << tab << "绕强轴计算长度为" << m_L0x / CReal(1000.0) << "m；" << endl;
    o << tab << "绕弱轴计算长度为" << m_L0y / CReal(1000.0) << "m；" << endl;
    if (m_bWindStrongAxis)
        o << tab << "风载沿强轴方向。" << endl;
    else
        o << tab << "风载沿弱轴方向，平面外侧向支承个数" << m_nSupportNum << "个。" << endl;
    o << endl << title(2) << title << " 截面参数" << endl << title(0) << tab;
    o << "A(cm" << super("^2") << ")=" << s.Get(SEC_A) / CReal(100.0) << endl << tab;
    o << "I" << sub("x") << "(cm" << super("^4") << ")=" << s.Get(SEC_IX) / CReal(10000.0) << tab << tab;
    o << "i" << sub("x") << "(cm"
      << ")=" << s.Get(SEC_IXR) / CReal(10.0) << endl
      << tab;
    o << "W" << sub("x") << "(cm" << super("^3") << ")=" << s.Get(SEC_WX) / CReal(1000.0) << endl << tab;
    o << "I" << sub("y") << "(cm" << super("^4") << ")=" << s.Get(SEC_IY) / CReal(10000.0) << tab << tab;
    o << "i" << sub("y") << "(cm"
      << ")=" << s.Get(SEC_IYR) / CReal(10.0) << endl
      << tab;
    o << "W" << sub("y") << "(cm" << super("^3") << ")=" << s.Get(SEC_WY) / CReal(1000.0) << endl << tab;
    o << endl << title(2) << title << " 荷载标准值" << endl << title(0) << tab;
    const CReal wall = m_WallLoad * CReal(1000.0);
    if (!IsZero(m_SelfWeight) || !IsZero(wall) || !IsZero(m_TopDead)) {
        o << "恒载：";
        if (!IsZero(wall))
            o << tab << "墙面均布荷载标准值: " << wall << "kN/m" << super("^2") << endl << tab;
        if (!IsZero(m_SelfWeight))
            o << tab << tab << "抗风柱自重: " << m_SelfWeight << "kN/m" << endl << tab;
        if (!IsZero(m_TopDead))
            o << tab << tab << "柱顶恒载标准值: " << m_TopDead / CReal(1000.0) << "kN" << endl << tab;
    }
    if (!IsZero(m_TopLive))
        o << "活载：" << tab << tab << "柱顶活载标准值: " << m_TopLive / CReal(1000.0) << "kN" << endl << tab;
    WriteWindLines(o, m_W0, m_MuS, m_MuZ, m_BetaZ, m_WindAdjust, m_Wk);
}

void CWindColDesign::Design()
{
    m_results.RemoveAll();
    if (RefuseInput() || !m_pSec) {
        m_pOutput = nullptr;
        m_pCode->SetOutput(nullptr);
        return;
    }
    SetCode();
    OutputHead();
    if (m_pOutput)
        m_pOutput->SetPrecision(3);
    WriteSection(m_pOutput, " 强度校核");
    const CReal qd = m_WallLoad * m_Spacing + m_SelfWeight;
    WriteAxialLoads(qd);
    CReal qw, Mw;
    WindMoment(qw, Mw);
    m_results.RemoveAll();
    const std::vector<SSignedComb> combs = SignedCombinations(qd, Mw);
    WriteCombinations(combs, qd);
    CheckCombinations(combs, false, "强度");
    WriteSection(m_pOutput, " 整稳验算");
    // Both axes' stresses are written; each gets its verdict. The girts
    // hold the outer flange; suction bends the column the other way, and the
    // inner flange, with no fly braces the design knows of, is compressed.
    m_pCode->SetAxisVerdicts(true);
    CheckCombinations(combs, true, "整稳");
    m_pCode->SetAxisVerdicts(false);
    m_pCode->SetSec(m_pSec, m_L0x, m_L0y);
    m_pCode->SetEa(0.0);
    CheckDeflection(qw);
    // A wind column is a column in compression.
    CheckSlenderness(m_pSec, m_L0x, SuctionUnbracedLength(), 150.0, "GB 50017-2003 表5.3.8，柱");
    m_pOutput = nullptr;
    m_pCode->SetOutput(nullptr);
}

// The dead line load q_d on the column and the loads at its top, as the
// book shows them.
void CWindColDesign::WriteAxialLoads(const CReal& qd)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << "恒载：" << tab << "q" << sub("z") << "=" << m_WallLoad * CReal(1000.0) << "×" << m_Spacing / CReal(1000.0)
      << "+" << m_SelfWeight << "=" << qd << "kN/m" << endl
      << tab;
    if (!IsZero(m_TopDead))
        o << "恒载：" << tab << "N" << sub("d") << "=" << m_TopDead / CReal(1000.0) << "kN" << endl << tab;
    if (!IsZero(m_TopLive))
        o << "活载：" << tab << "N" << sub("l") << "=" << m_TopLive / CReal(1000.0) << "kN" << endl << tab;
}

// The wind line load q_w and its moment at mid-height of the simply
// supported column, q_w·H²/8; both zero without wind.
void CWindColDesign::WindMoment(CReal& qw, CReal& Mw)
{
    if (IsZero(m_Wk * CReal(1000.0)))
        return;
    const CReal s = m_Spacing, H = m_Height, Hm = m_Height / CReal(1000.0);
    qw = m_Wk * s;
    Mw = CReal(0.125) * qw * H * H;
    if (COutput* out = m_pOutput) {
        COutput& o = *out;
        o << "风载：" << tab << "q" << sub("w") << "=" << m_Wk * CReal(1000.0) << "×" << s / CReal(1000.0) << "=" << qw
          << "kN/m" << endl
          << tab;
        o << tab << "M" << sub("w") << "=" << 0.125 << "×" << qw << "×" << Hm << "×" << Hm << "="
          << Mw * CReal(0.000001) << "kN·m" << endl
          << tab;
    }
}

// A gable column takes pressure and suction alike: the entered wind and its
// reverse, each row naming its sign (the entered one first).
std::vector<CWindColDesign::SSignedComb> CWindColDesign::SignedCombinations(const CReal& qd, const CReal& Mw) const
{
    std::vector<SSignedComb> combs;
    const bool wind = !IsZero(m_Wk * CReal(1000.0));
    const bool enteredSuction = m_Wk.toD() < 0.0;
    for (int pass = 0; pass < (wind ? 2 : 1); ++pass) {
        const bool suction = wind && (pass == 0 ? enteredSuction : !enteredSuction);
        const CReal mw = pass == 0 ? Mw : -Mw;
        for (WINDCOL_COMB c : Combinations(qd, mw)) {
            if (wind)
                c.m_Name += suction ? "(风吸)" : "(风压)";
            combs.push_back({c, suction, mw});
        }
    }
    return combs;
}

// Each combination's moment about the bending axis and axial force at
// mid-height, worked out in the book.
void CWindColDesign::WriteCombinations(const std::vector<SSignedComb>& combs, const CReal& qd)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    const bool several = combs.size() > 1;
    const char* axis = m_bWindStrongAxis != 0 ? "y" : "x";
    const CReal Hm = m_Height / CReal(1000.0);
    if (several)
        o << "确定需要的进行验算的荷载工况：" << endl << tab;
    int k = 0;
    for (const SSignedComb& sc : combs) {
        const WINDCOL_COMB& c = sc.c;
        ++k;
        o << "工况";
        if (several)
            o << k;
        o << "：" << c.m_Name << endl << tab;
        o << tab << "M" << sub(axis) << "=" << c.m_gW << "×";
        if (sc.Mw < 0.0)
            o << "(" << sc.Mw * CReal(0.000001) << ")";
        else
            o << sc.Mw * CReal(0.000001);
        o << "=" << c.m_M * CReal(0.000001) << "kN·m" << endl << tab << tab;
        o << "N"
          << "=" << c.m_gD << "×" << qd << "×" << Hm << "/2+" << c.m_gD << "×" << m_TopDead / CReal(1000.0);
        if (c.m_gL != 0.0)
            o << "+" << c.m_gL << "×" << m_TopLive / CReal(1000.0);
        o << "=" << c.m_N / CReal(1000.0) << "kN" << endl << tab;
    }
}

// Each combination's strength (GB 50017-2003 5.2.1) or overall stability
// (5.2.2) row with the moment about the bending axis. Under suction the
// girts hold the compressed flange no longer: the inner flange is free over
// the column's height.
void CWindColDesign::CheckCombinations(const std::vector<SSignedComb>& combs, bool stability, const char* item)
{
    COutput* out = m_pOutput;
    const CReal f = m_pSec->GetF();
    const bool aboutY = m_bWindStrongAxis != 0, several = combs.size() > 1;
    const CReal l0ySuction = SuctionUnbracedLength();
    const bool innerFlange = l0ySuction != m_L0y;
    int k = 0;
    bool noted = false;
    for (const SSignedComb& sc : combs) {
        const WINDCOL_COMB& c = sc.c;
        ++k;
        if (out && several)
            *out << endl << tab << "工况" << k << "：" << c.m_Name << endl << tab;
        const bool innerFree = stability && innerFlange && sc.suction;
        if (stability) {
            m_pCode->SetSec(m_pSec, m_L0x, innerFree ? l0ySuction : m_L0y);
            // The wind reaches the column through the girts on its outer
            // flange, h/2 from the shear centre: pressure points at it and
            // lowers φb, suction pulls away from it.
            const CReal halfH = m_pSec->Get(SEC_H) / CReal(2.0);
            m_pCode->SetEa(sc.suction ? halfH : -halfH);
        }
        if (innerFree && out && !noted) {
            *out << "风吸力作用下内翼缘受压，墙梁连于外翼缘，内翼缘在柱两端之间无侧向支承，" << endl
                 << tab << "平面外计算长度及受压翼缘无支撑长度取柱高：l" << sub("0y") << "=l" << sub("1")
                 << "=H=" << m_Height / CReal(1000.0) << "m" << endl
                 << tab;
            noted = true;
        }
        const CReal Mx = aboutY ? CReal(0.0) : c.m_M, My = aboutY ? c.m_M : CReal(0.0);
        // GB 50017 always carries the strength check out.
        const bool done =
            stability ? m_pCode->CheckStability(c.m_N, Mx, My, 0.0) : m_pCode->CheckStrength(c.m_N, Mx, My, 0.0);
        if (done) {
            // A stability check that closed each axis with its verdict has
            // said what the row says.
            AddCheckRow(*this, item, c.m_Name, AbsReal(m_pCode->GetMaxStress()), f,
                        !(stability && m_pCode->WroteAxisVerdicts()));
            if (out)
                *out << tab;
        } else {
            AddUncheckedRow(*this, *m_pCode, m_pSec, item, c.m_Name, f);
        }
    }
}

// The deflection at mid-height under the unfactored wind, against the
// column's limit H/[v].
void CWindColDesign::CheckDeflection(const CReal& qw)
{
    COutput* out = m_pOutput;
    const CReal H = m_Height;
    const CReal I = m_pSec->Get(m_bWindStrongAxis != 0 ? SEC_IY : SEC_IX);
    WriteSection(out, " 挠度");
    CPtr<CMat> mat = m_pSec->GetMat();
    const CReal E = mat ? mat->GetE() : CReal(0.0);
    CDeflCoef coef;
    ContBeamDeflCoef(1, coef);
    const CReal v = CReal(coef.Value()) * qw * H * H * H * H / E / I;
    if (out)
        *out << "v=(" << coef.num << "/" << coef.den << ")×" << qw << "×" << H << super("^4") << "/" << E << "/" << I
             << "=" << v << "mm" << endl
             << tab;
    AddCheckRow(*this, "挠度", "D+W", AbsReal(v), H / m_DeflLimit);
    if (out)
        *out << tab;
}

namespace {

constexpr double kZero = 0.001; // what counts as zero on the page

// "必须大于0" and "太大了" of one value.
void Positive(std::vector<SInputRule>& r, int32_t field, double max, const char* low, const char* high)
{
    r.push_back({field, ERefuse::AtMost, 0.0, low, kZero});
    r.push_back({field, ERefuse::Above, max, high});
}

void NotNegative(std::vector<SInputRule>& r, int32_t field, double max, const char* low, const char* high)
{
    r.push_back({field, ERefuse::Below, 0.0, low});
    r.push_back({field, ERefuse::Above, max, high});
}

std::vector<SInputRule> WindColRows()
{
    using D = CWindColDesign;
    std::vector<SInputRule> r;
    Positive(r, D::IN_SPACING, 100, "抗风柱的间距必须大于0！", "抗风柱的间距太大了！");
    Positive(r, D::IN_HEIGHT, 100, "抗风柱的高度必须大于0！", "抗风柱的高度太大了！");
    Positive(r, D::IN_L0X, 100, "抗风柱的平面内的计算长度必须大于0！", "抗风柱的平面内的计算长度太大了！");
    Positive(r, D::IN_L0Y, 200, "抗风柱的平面外的计算长度必须大于0！", "抗风柱的平面外的计算长度太大了！");
    NotNegative(r, D::IN_WALLLOAD, 1000, "墙载标准值必须大于或等于0！", "墙载标准值太大了！");
    NotNegative(r, D::IN_SELFWEIGHT, 1000, "自重标准值必须大于或等于0！", "自重标准值太大了！");
    Positive(r, D::IN_DEFLLIMIT, 10000, "抗风柱的挠度限值必须大于0！", "抗风柱的挠度限值太大了！");
    NotNegative(r, D::IN_SUPPORTS, 100, "弱轴侧向支承个数不得小于0！", "弱轴侧向支承个数太大了！");
    NotNegative(r, D::IN_NETFACTOR, 1, "净截面折减系数必须在0和1之间！", "净截面折减系数必须在0和1之间！");
    NotNegative(r, D::IN_TOPDEAD, 1000, "柱顶恒载不能小于0！", "柱顶恒载过大了！");
    NotNegative(r, D::IN_TOPLIVE, 1000, "柱顶活载不能小于0！", "柱顶活载过大了！");
    r.push_back({D::IN_NETFACTOR, ERefuse::Equal, 0.0, "净截面折减系数必须在0和1之间！"});
    r.push_back({D::IN_WK, ERefuse::Below, -1000.0, "风载标准值太大了！"});
    r.push_back({D::IN_WK, ERefuse::Above, 1000.0, "风载标准值太大了！"});
    return r;
}

} // namespace

const CRuleTable& CWindColDesign::Rules()
{
    static const CRuleTable table(WindColRows());
    return table;
}

CString CWindColDesign::SectionRefusal() const
{
    return m_pSec ? m_pSec->StoredRefusal() : CString();
}

bool CWindColDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_SPACING: value = m_Spacing.toD() / 1000.0; return true;
    case IN_HEIGHT: value = m_Height.toD() / 1000.0; return true;
    case IN_L0X: value = m_L0x.toD() / 1000.0; return true;
    case IN_L0Y: value = m_L0y.toD() / 1000.0; return true;
    case IN_WALLLOAD: value = m_WallLoad.toD() * 1000.0; return true;
    case IN_SELFWEIGHT: value = SelfWeightInUse().toD(); return true;
    case IN_DEFLLIMIT: value = m_DeflLimit.toD(); return true;
    // The lateral supports count only with the wind along the weak axis.
    case IN_SUPPORTS: value = m_nSupportNum; return m_bWindStrongAxis == 0;
    case IN_NETFACTOR: value = m_NetFactor.toD(); return true;
    case IN_TOPDEAD: value = m_TopDead.toD() / 1000.0; return true;
    case IN_TOPLIVE: value = m_TopLive.toD() / 1000.0; return true;
    case IN_WK: value = m_Wk.toD() * 1000.0; return true;
    }
    return false;
}
