// The bolted joint base: members and record, the check run with its force
// distribution, the automatic design, the general and plate size checks.
#include "LinkBeamSecIBolt.h"

#include <algorithm>
#include <cmath>

#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "LEleDraw.h"
#include "Graph.h"
#include "HybridRing.h"
#include "LinkShared.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "Stream.h"
#include "WeldButt.h"

QD_IMPLEMENT_LINK(CLinkBeamSecIBolt)

const char* const CLinkBeamSecIBolt::kDesignFailure = "螺栓群无法满足受力条件或者连接板尺寸条件,自动设计失败!";

namespace {

constexpr COLORREF kBlue = 16711680;
constexpr COLORREF kRed = 255;

// The beam section's steel as a plate steel.
CPtr<CMatSteel> BeamSteel(const CLinkSecI& beam)
{
    return beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>();
}

// The larger of t and the least thickness.
CReal AtLeast(const CReal& t, double least)
{
    return t > least ? t : CReal(least);
}

} // namespace

CLinkBeamSecIBolt::CLinkBeamSecIBolt()
{
    for (CLEle* e :
         std::initializer_list<CLEle*>{&m_WebPlate, &m_UpperPlate, &m_LowerPlate, &m_WebBolts, &m_FlangeBolts,
                                       &m_WebLayout, &m_FlangeLayout, &m_SecPlate1, &m_SecPlate2, &m_Rib})
        Eles().AddEle(e);
    m_WebPlate.ResizeInsPt(2);
    m_UpperPlate.ResizeInsPt(2);
    m_LowerPlate.ResizeInsPt(4);
    m_WebBolts.ResizeInsPt(2);
    m_FlangeBolts.ResizeInsPt(8);
    m_Rib.ResizeInsPt(4);
    m_SecPlate1.ResizeInsPt(2);
    m_WebLayout.ResizeInsPt(2);
    m_WebLayout.SetExist(0);
    m_FlangeLayout.SetExist(0);
}

CLinkBeamSecIBolt::CLinkBeamSecIBolt(const CLinkBeamSecIBolt& other) : CLinkBeamSecIBolt()
{
    *this = other;
}

CLinkBeamSecIBolt& CLinkBeamSecIBolt::operator=(const CLinkBeamSecIBolt& other)
{
    if (this == &other)
        return *this;
    CLinkBeamSecI::operator=(other);
    m_L = other.m_L;
    m_a = other.m_a;
    return *this;
}

CLinkBeamSecIBolt::~CLinkBeamSecIBolt() = default;

bool CLinkBeamSecIBolt::operator==(const CLinkBeamSecIBolt& other) const
{
    return CLinkBeamSecI::operator==(other) && m_L == other.m_L && m_a == other.m_a;
}

void CLinkBeamSecIBolt::Save(CStream& ar)
{
    CLinkBeamSecI::Save(ar);
    ar << m_L.toD() << m_a.toD();
}

void CLinkBeamSecIBolt::Load(CStream& ar)
{
    CLinkBeamSecI::Load(ar);
    double L = 0.0, a = 0.0;
    ar >> L >> a;
    m_L = L;
    m_a = a;
}

void CLinkBeamSecIBolt::InitEles()
{
    CLinkBeamSecI::InitEles();
    struct SPlace {
        CLEle* e;
        int plane, beam;
    } places[] = {{&m_WebPlate, 1, 0},   {&m_WebBolts, 1, 0},   {&m_FlangeBolts, 0, 0},  {&m_UpperPlate, 0, 0},
                  {&m_LowerPlate, 0, 0}, {&m_WebLayout, 1, -1}, {&m_FlangeLayout, 0, -1}};
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.beam);
    }
    if (m_pExtra) {
        m_pExtra->SetPlane(0);
        m_pExtra->SetBeamId(1);
    }
    // The web bolts shear through two equal plates and the web.
    m_WebBolts.ClearLinkBan();
    m_WebBolts.AddLinkBan(&m_WebLayout);
    m_WebBolts.AddLinkBan(&Beam().LinkBan2());
    m_WebBolts.AddLinkBan(&m_WebLayout);
    // With inner plates the flange bolts shear in two planes.
    m_FlangeBolts.ClearLinkBan();
    m_FlangeBolts.AddLinkBan(&m_FlangeLayout);
    m_FlangeBolts.AddLinkBan(&Beam().LinkBan1());
    if (m_LowerPlate.IsExist())
        m_FlangeBolts.AddLinkBan(&m_UpperPlate);
}

void CLinkBeamSecIBolt::SetOutput(COutput* out)
{
    m_pOutput = out;
    Beam().SetOutput(out);
    m_WebBolts.SetOutput(out);
    m_FlangeBolts.SetOutput(out);
    if (m_pExtra)
        m_pExtra->SetOutput(out);
}

void CLinkBeamSecIBolt::CenterBolts()
{
    const CReal yt = Beam().Line4().GetStPt().y, yb = Beam().Line1().GetStPt().y;
    SetBoltDist((yt - yb - CReal(m_WebBolts.GetRowNum() - 1) * m_WebBolts.GetRowDist()) / 2.0);
}

void CLinkBeamSecIBolt::AttachColumns(CLinkSec& lower, CLinkSec& upper, int flag)
{
    StandOnColumns(lower, upper);
    SetColumnFlag(flag);
    Eles().AddEle(&upper);
    Eles().AddEle(&lower);
}

void CLinkBeamSecIBolt::ReleaseFixed()
{
    m_bSavedWebFix = m_WebBolts.GetFix();
    m_bSavedFlangeFix = m_FlangeBolts.GetFix();
    m_WebBolts.SetFix(false);
    m_FlangeBolts.SetFix(false);
}

void CLinkBeamSecIBolt::RestoreFixed()
{
    m_WebBolts.SetFix(m_bSavedWebFix);
    m_FlangeBolts.SetFix(m_bSavedFlangeFix);
}

void CLinkBeamSecIBolt::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    COutput& o = *m_pOutput;
    LinkWriteMemberSections(*this, o);
    m_WebBolts.OutputBasicInfo("腹板螺栓群：", &o);
    m_FlangeBolts.OutputBasicInfo("翼缘螺栓群：", &o);
    m_WebPlate.OutputBasicInfo("腹板连接板：", &o);
    m_UpperPlate.OutputBasicInfo("翼缘上部连接板：", &o);
    m_LowerPlate.OutputBasicInfo("翼缘下部连接板：", &o);
    if (m_L != 0.0)
        o << tab << "外伸长度为：L=" << m_L << "mm" << endl;
    o << tab << "间距为：a=" << m_a << "mm" << endl;
}

CLinkBeamSecIBolt::SShares CLinkBeamSecIBolt::Distribute(int method, const SShareRule& rule)
{
    SShares s;
    CLinkSecI& beam = Beam();
    const CReal N = Force(LF_N), V = Force(LF_V), M = Force(LF_M);
    const CReal H = beam.Get(SEC_H), tf = beam.Get(SEC_TF1);
    COutput* o = m_pOutput;

    if ((method == 0 || method == 1) && N * 0.001 != 0.0) {
        // A silent share (the forces at the face) must not leave the
        // beam's area terms in the open book line.
        COutput* const beamOut = beam.GetOutput();
        if (!o)
            beam.SetOutput(nullptr);
        const CReal Af = LinkBookValue(
            m_pOutput, "截面翼缘面积：A", "f", [&] { return beam.GetA_Flange(); }, 0.01, "cm", "^2");
        const CReal Aw = LinkBookValue(
            m_pOutput, "截面腹板面积：A", "w", [&] { return beam.GetA_Web(); }, 0.01, "cm", "^2");
        beam.SetOutput(beamOut);
        s.Nf = Af / (Af + Aw) * N;
        s.Nw = Aw / (Af + Aw) * N;
        if (o) {
            *o << tab << "翼缘螺栓群承受轴力：N" << sub("f") << "=A" << sub("f") << "/(A" << sub("f") << "+A"
               << sub("w") << ")*N=" << Af / 100.0 << "/(" << Af / 100.0 << "+" << Aw / 100.0 << ")×" << N / 1000.0
               << "=" << s.Nf / 1000.0 << "kN" << endl;
            *o << tab << "腹板螺栓群承受轴力：N" << sub("w") << "=A" << sub("w") << "/(A" << sub("f") << "+A"
               << sub("w") << ")*N=" << Aw / 100.0 << "/(" << Af / 100.0 << "+" << Aw / 100.0 << ")×" << N / 1000.0
               << "=" << s.Nw / 1000.0 << "kN" << endl;
        }
    }

    // The forces act at the column face; the splice centre lies L + a/2
    // from it. The beam splice has its forces at the splice itself.
    const bool atSplice = rule.atFace || (!rule.moveMomentForAll && GetType() == CString("Link.BB.HH.SR.B"));
    // Welds behind the face take the shear's moment about them beside M.
    s.Ml = MomentBeyondFace(M, V, rule.atFace ? rule.behindFace : atSplice ? CReal(0.0) : m_L + 0.5 * m_a);
    auto momentLine = [&] {
        if (atSplice && o)
            *o << tab << "翼缘连接板中心处梁截面弯矩：M" << sub("l") << "=M=" << s.Ml / 1.0e6 << "kN·m" << endl;
        else if (!atSplice)
            SpliceMomentLine(o ? "翼缘连接板中心处梁截面弯矩" : nullptr, m_L, m_a);
    };
    // The force of one flange's bolt group on one side of the web: the
    // more loaded flange carries the couple of the flange moment and its
    // flange's share Nf/2 of the axial force, whatever their signs (a
    // compression adds to the compression flange), half on each side.
    auto flangeForce = [&] { return (LinkFabs(s.Mf) / (H - tf) + LinkFabs(s.Nf) / 2.0) / 2.0; };
    auto flangeLine = [&] {
        if (o)
            *o << tab << "V" << sub("f") << "=(|M" << sub("f") << "|/(h-t" << sub("f") << ")+|N" << sub("f") << "|/2)/2"
               << "=(" << LinkFabs(s.Mf) / 1.0e6 << "/(" << H << "-" << tf << ")×10" << super("^3") << "+"
               << LinkFabs(s.Nf) / 1000.0 << "/2)/2"
               << "=" << s.Vf / 1000.0 << "kN" << endl;
    };

    if (method == 0) {
        s.Mf = s.Ml;
        s.Vf = flangeForce();
        s.Vw = V;
        momentLine();
        if (o) {
            *o << tab << "弯矩全部由翼缘承担：M" << sub("f") << "=M" << sub("l") << "=" << s.Mf / 1.0e6 << "kN·m"
               << endl;
            *o << tab << "翼缘螺栓群承担的剪力为：" << endl;
        }
        flangeLine();
        if (o)
            *o << tab << "腹板螺栓群承担的剪力为：V" << sub("w") << "=" << s.Vw / 1000.0 << "kN" << endl;
    } else if (method == 1) {
        const CReal If = LinkBookValue(
            m_pOutput, "截面翼缘惯性矩：I", "f", [&] { return beam.GetI_Flange(); }, 0.0001, "cm", "^4");
        const CReal Iw = LinkBookValue(
            m_pOutput, "截面腹板惯性矩：I", "w", [&] { return beam.GetI_Web(); }, 0.0001, "cm", "^4");
        s.Mf = If / (If + Iw) * s.Ml;
        s.Mw = Iw / (If + Iw) * s.Ml;
        s.Vf = flangeForce();
        s.Vw = V;
        momentLine();
        if (o) {
            *o << tab << "截面翼缘分担的弯矩为：" << endl;
            *o << tab << "M" << sub("f") << "=I" << sub("f") << "/(I" << sub("f") << "+I" << sub("w") << ")*M"
               << sub("l") << "=" << If * 0.0001 << "/(" << If * 0.0001 << "+" << Iw * 0.0001 << ")×" << s.Ml / 1.0e6
               << "=" << s.Mf / 1.0e6 << "kN·m" << endl;
            *o << tab << "翼缘螺栓群承担的剪力为：" << endl;
        }
        flangeLine();
        if (o) {
            *o << tab << "腹板螺栓群承担的弯矩为：" << endl;
            *o << tab << "M" << sub("w") << "=I" << sub("w") << "/(I" << sub("f") << "+I" << sub("w") << ")*M"
               << sub("l") << "=" << Iw * 0.0001 << "/(" << If * 0.0001 << "+" << Iw * 0.0001 << ")×" << s.Ml / 1.0e6
               << "=" << s.Mw / 1.0e6 << "kN·m" << endl;
            *o << tab << "腹板螺栓群承担的剪力为：V" << sub("w") << "=" << s.Vw / 1000.0 << "kN" << endl;
        }
    } else if (method == 2) {
        // Equal strength: the groups carry what the weakened beam can.
        CReal Vu, Mu;
        if (rule.grossFirst) {
            const CReal f = beam.GetSec() ? beam.GetSec()->GetF() : CReal(0.0);
            const CReal B1 = beam.Get(SEC_B1);
            Vu = beam.GetV_Web(nullptr);
            Mu = f * B1 * tf * (H - tf);
        } else {
            Vu = LinkBookValue(
                m_pOutput, "梁腹板抗剪承载力：V", nullptr, [&] { return beam.GetV_Web(&m_WebBolts); }, 0.001, "kN",
                nullptr);
            Mu = LinkBookValue(
                m_pOutput, "翼缘螺栓群抗弯承载力：M", nullptr,
                [&] { return beam.GetM_Flg(&m_FlangeBolts, &m_WebBolts); }, 1.0e-6, "kN·m", nullptr);
        }
        s.Vw = Vu * rule.factor;
        s.Mf = Mu * rule.factor;
        s.Vf = s.Mf / (H - tf) / 2.0;
        s.Ml = s.Mf;
        if (o) {
            *o << tab << "腹板螺栓群承担全部的剪力：V" << sub("w") << "=" << s.Vw / 1000.0 << "kN" << endl;
            *o << tab << "弯矩全部由翼缘承担，翼缘螺栓群承受的剪力：" << endl;
            *o << tab << "V" << sub("f") << "=M/(h-t" << sub("f") << ")/2=" << s.Mf / 1.0e6 << "/(" << H << "-" << tf
               << ")/2×10" << super("^3") << "=" << s.Vf / 1000.0 << "kN" << endl;
        }
    } else {
        s.Ml = 0.0;
    }
    return s;
}

CLinkBeamSecIBolt::SShares CLinkBeamSecIBolt::FaceShares(int method, const CReal& behindFace)
{
    // The shares of the joint's forces where they act, at the column face:
    // what the ring and the stub's weld there carry, whatever the moment
    // at the splice.
    COutput* const saved = m_pOutput;
    m_pOutput = nullptr;
    SShareRule rule;
    rule.atFace = true;
    rule.behindFace = behindFace;
    const SShares s = Distribute(method, rule);
    m_pOutput = saved;
    return s;
}

CReal CLinkBeamSecIBolt::RingTension(const SShares& face) const
{
    return LinkRingTension(Beam(), face.Mf, face.Nf, nullptr);
}

void CLinkBeamSecIBolt::CheckStubWebWeld(const SShares& face)
{
    // Between the rings the stub's web plate is butt welded to the column
    // over its thickness: at the column face it carries the web's share of
    // the forces there, the shear and, with the precise method, its part
    // of the moment (the rings carry the flanges' part).
    CLinkBanSec& web = SecPlate2();
    const CReal hw = Beam().Get(SEC_H) - 2.0 * (m_pExtra ? m_pExtra->GetT() : Beam().Get(SEC_TF1));
    CheckStubWebButt(web, hw, web.GetT(), face.Nw, face.Vw, face.Mw);
}

CReal CLinkBeamSecIBolt::WebBoltLever(const CReal& Lw) const
{
    // Each web group sits in the middle of its layout plate, which starts
    // a/2 from the splice line.
    return (Lw + m_a) / 2.0;
}

CReal CLinkBeamSecIBolt::WebBoltMoment(const CReal& Mw, const CReal& Vw)
{
    // The shear crosses the splice line, e from the centre of the group on
    // either side.
    const CReal Lw = m_WebLayout.GetLx();
    return EccentricWebMoment(Mw, Vw, WebBoltLever(Lw), {"w", Lw, m_a});
}

SLinkPlateSection CLinkBeamSecIBolt::WebPlateFirstLine() const
{
    return BoltColumnSection(m_WebBolts, m_WebLayout.GetLy(), WebBoltLever(m_WebLayout.GetLx()));
}

double CLinkBeamSecIBolt::WebPlateSectionRatio(const SShares& s) const
{
    const SLinkPlateSection sec = WebPlateFirstLine();
    const double t = 2.0 * m_WebLayout.GetT().toD();
    return SPlateStress(sec.h.toD(), t, sec.lever.toD(), s.Nw.toD(), s.Vw.toD(), m_WebLayout.GetF().toD(),
                        m_WebLayout.GetFv().toD(), sec.d0.toD(), sec.holes, s.Mw.toD())
        .Worst();
}

void CLinkBeamSecIBolt::CheckWebPlateSection(const SShares& s)
{
    // The plates on both faces of the web take the web's share of the
    // moment, the shear's moment about the line and the axial force on
    // their net section there (GB 50017-2003 4.1.1, 4.1.2, 4.1.4).
    Heading(3, "腹板连接板截面验算");
    const double t = 2.0 * m_WebLayout.GetT().toD();
    CheckPlateSection(WebPlateFirstLine(), t, m_WebLayout.GetF().toD(), m_WebLayout.GetFv().toD(), s.Nw, s.Vw,
                      m_WebPlate.GetRowKey(), s.Mw);
}

bool CLinkBeamSecIBolt::DesignWebBolts(const CReal& Mw, const CReal& Vw, const CReal& Nw, CReal& hw, CReal& Lw,
                                       bool lapLimited)
{
    // The plate length the layout chooses sets the lever: a layout laid
    // out for the lever of a plate at least as long as its own is kept;
    // else again with its length, and at last with that length as the
    // bound. A group that fails under the smaller lever fails under any.
    const CReal h0 = hw, L0 = Lw;
    CReal guess = 0.0;
    for (int pass = 0; pass < 4; ++pass) {
        const bool last = pass == 3;
        CReal h = h0, L = last ? guess : L0;
        const CReal M = MomentBeyondFace(LinkFabs(Mw), Vw, WebBoltLever(guess));
        if (!m_WebBolts.AutoDesignShear(M, Vw, Nw, h, L, true, lapLimited || last, false, false))
            return false;
        if (last || !(L > guess)) {
            hw = h;
            Lw = L;
            return true;
        }
        guess = L;
    }
    return false;
}

void CLinkBeamSecIBolt::CheckStubFlangeWelds(const SShares& face)
{
    // The stub's flange plates are butt welded to the column with full
    // penetration: the flanges' share of the moment and of the axial force
    // at the column face.
    CLinkBanSec& flange = SecPlate1();
    CheckStubFlangeButts(flange, Beam().Get(SEC_B1), flange.GetT(), face.Nf, face.Mf);
}

CReal CLinkBeamSecIBolt::FlangePlateForce(const SShares& s) const
{
    // With inner plates the plate check counts every plate of the flange,
    // on both sides of the web: they carry the whole flange force. The
    // outer plate alone is counted on one side, with that side's force.
    return m_LowerPlate.IsExist() ? CReal(2.0) * s.Vf : s.Vf;
}

std::vector<CLinkBeamSecIBolt::SSplicePlateNet> CLinkBeamSecIBolt::FlangeSplicePlates(const SShares& s)
{
    // The outer plate spans the flange with the group's holes on both sides
    // of the web; the two inner plates take one side's holes each. In
    // double shear the plates share the whole flange force by their gross
    // areas, so a plate more weakened by its holes than the other is more
    // stressed on its net section than the plates together
    // (GB 50017-2003 5.1.1): each plate is checked on its own. Without
    // inner plates the outer plate takes it all.
    const int nf = m_FlangeBolts.GetRowNum(), nc = m_FlangeBolts.GetColNum();
    const CReal d0 = m_FlangeBolts.Bolt().Getdo();
    const bool friction = m_FlangeBolts.Bolt().GetBoltType() == CDBolts::BOLT_FRICTION && nf > 0 && nc > 0;
    std::vector<SSplicePlateNet> plates;
    auto add = [&](const CLinkBanRect& plate, int count) {
        SSplicePlateNet p;
        p.plate = &plate;
        p.count = count;
        p.holes = 2 * nf;
        p.b = plate.GetLy();
        p.t = plate.GetT();
        p.d0 = d0;
        p.A = CReal(count) * p.b * p.t;
        p.An = (CReal(count) * p.b - CReal(p.holes) * d0) * p.t;
        p.f = plate.GetF();
        p.friction = friction;
        plates.push_back(p);
    };
    add(m_UpperPlate, 1);
    if (m_LowerPlate.IsExist())
        add(m_LowerPlate, 2);
    CReal Atotal = 0.0;
    for (const SSplicePlateNet& p : plates)
        Atotal = Atotal + p.A;
    // Friction-type bolts pass half of the first line's share ahead of it
    // (5.1.1-3): n1/n = 2nf/(2nf·nc) on one side of the splice.
    const double relief = friction ? 1.0 - 0.5 / nc : 1.0;
    const CReal N = LinkFabs(2.0 * s.Vf);
    for (SSplicePlateNet& p : plates) {
        p.N = Atotal > 0.0 ? N * p.A / Atotal : CReal(0.0);
        const bool hasNet = p.An > 0.0;
        p.sigma = hasNet ? relief * p.N.toD() / p.An.toD() : 0.0;
        p.sigmaGross = friction && p.A > 0.0 ? p.N.toD() / p.A.toD() : 0.0;
        p.ratio = hasNet ? LEleGuardRatio(LEleRatio(std::fmax(p.sigma, p.sigmaGross), p.f.toD())) : kLEleNoRatio;
    }
    return plates;
}

void CLinkBeamSecIBolt::CheckFlangeSplicePlates(const SShares& s)
{
    const std::vector<SSplicePlateNet> plates = FlangeSplicePlates(s);
    CReal Atotal = 0.0;
    for (const SSplicePlateNet& p : plates)
        Atotal = Atotal + p.A;
    const int nc = m_FlangeBolts.GetColNum();
    for (const SSplicePlateNet& p : plates) {
        const bool outer = p.plate == &m_UpperPlate;
        const CString name(outer ? "翼缘外侧连接板" : "翼缘内侧连接板");
        const bool passed = LEleRatioPasses(p.ratio);
        if (COutput* o = m_pOutput) {
            *o << tab << name << "在第一排螺栓处的净截面验算：" << endl;
            *o << tab << "按面积分担的轴力：N=" << p.A << "/" << Atotal << "×" << LinkFabs(2.0 * s.Vf) * 0.001 << "="
               << p.N * 0.001 << " kN" << endl;
            *o << tab << "净面积：A" << sub("n") << "=(" << p.count << "×" << p.b << "-" << p.holes << "×" << p.d0
               << ")×" << p.t << "=" << p.An << " mm" << super("^2") << endl;
            if (!(p.An > 0.0)) {
                *o << tab << "净截面面积不大于零，承载力不满足要求";
            } else if (p.friction) {
                *o << tab << "毛截面正应力：σ=N/A=" << p.N * 0.001 << "×10" << super("^3") << "/" << p.A << "="
                   << CReal(p.sigmaGross) << " N/mm" << super("^2") << endl;
                *o << tab << "净截面正应力(摩擦型高强螺栓)：σ=(1-0.5/" << nc << ")N/A" << sub("n") << "="
                   << CReal(p.sigma) << " N/mm" << super("^2");
            } else {
                *o << tab << "净截面正应力：σ=N/A" << sub("n") << "=" << p.N * 0.001 << "×10" << super("^3") << "/"
                   << p.An << "=" << CReal(p.sigma) << " N/mm" << super("^2");
            }
            if (p.An > 0.0)
                *o << (passed ? " <= " : " > ") << p.f;
            Verdict(passed);
            *o << endl;
        }
        CResultInfo row;
        row.m_strItem = name + "正应力比";
        row.m_strValue = CString::Formatted("%.3lf", p.ratio);
        row.m_dValue = p.ratio;
        row.m_dLimit = 1.0;
        row.m_nKey1 = p.plate->GetRowKey();
        row.m_nKey2 = LROW_RATIO;
        row.m_bPassed = passed;
        row.m_strResult = LEleVerdictText(passed);
        AddResult(row);
    }
}

CLinkBeamSecIBolt::SFlangeNet CLinkBeamSecIBolt::BeamFlangeNet(const SShares& s, const CLinkSecI& beam)
{
    // The beam's flange carries the whole flange force to its first bolt
    // line, where its holes weaken it (GB 50017-2003 5.1.1): N/An, and with
    // friction-type bolts (1 - 0.5·n1/n)·N/An, the first line passing half
    // of its bolts' share ahead of it, beside N/A on the gross flange. The
    // first line holds nf bolts on each side of the web of the n = 2·nf·nc
    // on one side of the splice. The flange with the smaller net area
    // governs.
    SFlangeNet r;
    r.nf = m_FlangeBolts.GetRowNum();
    r.nc = m_FlangeBolts.GetColNum();
    r.d0 = m_FlangeBolts.Bolt().Getdo();
    const CReal B1 = beam.Get(SEC_B1), tf1 = beam.Get(SEC_TF1);
    const CReal B2 = beam.Get(SEC_B2) > 0.0 ? beam.Get(SEC_B2) : B1;
    const CReal tf2 = beam.Get(SEC_TF2) > 0.0 ? beam.Get(SEC_TF2) : tf1;
    const CReal An1 = (B1 - 2.0 * r.nf * r.d0) * tf1, An2 = (B2 - 2.0 * r.nf * r.d0) * tf2;
    const bool top = !(An2 < An1);
    r.B = top ? B1 : B2;
    r.tf = top ? tf1 : tf2;
    r.An = top ? An1 : An2;
    // The flanges' couple over this beam's own lever arm; on the joint's
    // beam it is the flange groups' force 2·Vf.
    const CReal lever = beam.Get(SEC_H) - tf1;
    r.N = &beam == &Beam() || !(lever > 0.0) ? LinkFabs(2.0 * s.Vf) : LinkFabs(s.Mf) / lever + LinkFabs(s.Nf) / 2.0;
    const CPtr<CMatSteel> steel = BeamSteel(beam);
    r.f = steel ? steel->GetF(r.tf, 4) : CReal(0.0);
    r.friction = m_FlangeBolts.Bolt().GetBoltType() == CDBolts::BOLT_FRICTION && r.nf > 0 && r.nc > 0;
    const double relief = r.friction ? 1.0 - 0.5 / r.nc : 1.0;
    const CReal A = r.B * r.tf;
    const bool hasNet = r.An > 0.0;
    r.sigma = hasNet ? relief * r.N.toD() / r.An.toD() : 0.0;
    r.sigmaGross = r.friction && A > 0.0 ? r.N.toD() / A.toD() : 0.0;
    r.netRatio = hasNet ? LEleGuardRatio(LEleRatio(r.sigma, r.f.toD())) : kLEleNoRatio;
    r.grossRatio = hasNet ? LEleGuardRatio(LEleRatio(r.sigmaGross, r.f.toD())) : kLEleNoRatio;
    r.ratio = hasNet ? LEleGuardRatio(LEleRatio(std::fmax(r.sigma, r.sigmaGross), r.f.toD())) : kLEleNoRatio;
    return r;
}

void CLinkBeamSecIBolt::CheckBeamFlangeNet(const SShares& s, const CLinkSecI& beam, const char* name)
{
    const SFlangeNet r = BeamFlangeNet(s, beam);
    const bool passed = LEleRatioPasses(r.netRatio);
    const bool grossPassed = LEleRatioPasses(r.grossRatio);
    const int n1 = 2 * r.nf, n = 2 * r.nf * r.nc;
    if (COutput* o = m_pOutput) {
        *o << tab << name << "翼缘在第一排螺栓处的净截面验算：" << endl;
        *o << tab << "梁翼缘承受的轴力：N=" << r.N * 0.001 << " kN" << endl;
        *o << tab << "梁翼缘净面积：A" << sub("n") << "=(" << r.B << "-2×" << r.nf << "×" << r.d0 << ")×" << r.tf << "="
           << r.An << " mm" << super("^2") << endl;
        if (!(r.An > 0.0)) {
            *o << tab << "梁翼缘净截面面积不大于零，承载力不满足要求";
        } else if (r.friction) {
            // Each stress against f with its own verdict (GB 50017-2003
            // 5.1.1-2 and -3).
            *o << tab << "梁翼缘毛截面正应力：σ=N/A=" << r.N * 0.001 << "×10" << super("^3") << "/(" << r.B << "×"
               << r.tf << ")=" << CReal(r.sigmaGross) << " N/mm" << super("^2") << (grossPassed ? " <= " : " > ")
               << r.f;
            Verdict(grossPassed);
            *o << endl;
            *o << tab << "梁翼缘净截面正应力(摩擦型高强螺栓，n" << sub("1") << "=" << n1 << "，n=" << n << ")："
               << endl;
            *o << tab << tab << "σ=(1-0.5n" << sub("1") << "/n)N/A" << sub("n") << "=(1-0.5×" << n1 << "/" << n << ")×"
               << r.N * 0.001 << "×10" << super("^3") << "/" << r.An << "=" << CReal(r.sigma) << " N/mm" << super("^2");
        } else {
            *o << tab << "梁翼缘净截面正应力：σ=N/A" << sub("n") << "=" << r.N * 0.001 << "×10" << super("^3") << "/"
               << r.An << "=" << CReal(r.sigma) << " N/mm" << super("^2");
        }
        if (r.An > 0.0)
            *o << (passed ? " <= " : " > ") << r.f;
        Verdict(passed);
        *o << endl;
    }
    const auto ratioRow = [this](const CString& item, double ratio, bool ok) {
        CResultInfo row;
        row.m_strItem = item;
        row.m_strValue = CString::Formatted("%.3lf", ratio);
        row.m_dValue = ratio;
        row.m_dLimit = 1.0;
        row.m_nKey2 = LROW_RATIO;
        row.m_bPassed = ok;
        row.m_strResult = LEleVerdictText(ok);
        AddResult(row);
    };
    if (r.friction && r.An > 0.0)
        ratioRow(CString(name) + "翼缘毛截面正应力比", r.grossRatio, grossPassed);
    ratioRow(CString(name) + "翼缘净截面正应力比", r.netRatio, passed);
}

int CLinkBeamSecIBolt::RunCheck()
{
    CLinkBeamSecI::RunCheck();
    Heading(3, "内力分配");
    const SShares s = Distribute(GetDesignMethod(), SShareRule{});
    CReal T = 0.0;
    if (m_pExtra) {
        const SShares face = FaceShares(GetDesignMethod());
        if (COutput* o = m_pOutput)
            *o << tab << "加劲环位于柱面，翼缘承担柱面处的弯矩：M" << sub("f") << "=" << face.Mf / 1.0e6 << "kN·m"
               << endl;
        T = LinkRingTension(Beam(), face.Mf, face.Nf, m_pOutput);
    }

    CReal ratio = 0.0;
    Heading(3, "翼缘螺栓群验算");
    m_FlangeBolts.CalShear(0.0, 0.0, s.Vf, ratio, "翼缘");
    TakeRows(m_FlangeBolts);
    m_FlangeBolts.CheckConstruct(0.0, s.Vf, 0.0, 0.0);
    TakeRows(m_FlangeBolts);
    Heading(3, "翼缘连接板验算");
    m_FlangeBolts.CheckLinkBan(FlangePlateForce(s), 0.0, "翼缘");
    TakeRows(m_FlangeBolts);
    CheckFlangeSplicePlates(s);
    // The equal-strength forces are the weakened beam's own capacity,
    // taken from this net section: the beam needs no check against them.
    if (GetDesignMethod() != 2)
        CheckBeamFlangeNet(s, Beam(), "梁");
    // A second beam of another section across the splice has its own
    // flange to check; the equal-strength forces are not its capacity.
    if (const CLinkSecI* other = OtherSplicedBeam())
        CheckBeamFlangeNet(s, *other, "左边梁");

    Heading(3, "腹板螺栓群验算");
    const CReal Mwb = WebBoltMoment(s.Mw, s.Vw);
    m_WebBolts.CalShear(Mwb, s.Vw, s.Nw, ratio, "腹板");
    TakeRows(m_WebBolts);
    m_WebBolts.CheckConstruct(s.Vw, s.Nw, 0.0, Mwb);
    TakeRows(m_WebBolts);
    Heading(3, "腹板连接板验算");
    m_WebBolts.CheckLinkBan(s.Nw, s.Vw, "腹板");
    TakeRows(m_WebBolts);
    CheckWebPlateSection(s);

    if (m_pExtra) {
        Heading(3, "加劲环验算");
        for (const CResultInfo& r : LinkRingRows(*m_pExtra, T))
            AddResult(r);
        CheckStubWebWeld(FaceShares(GetDesignMethod()));
    } else if (m_SecPlate1.IsExist() && m_SecPlate2.IsExist() && m_L != 0.0) {
        // A stub of flange and web plates welded to the column carries the
        // forces at the column face through those welds; welds behind the
        // face (on a column web) take the shear's moment about them too.
        const CReal back = StubWeldSetBack();
        const SShares face = FaceShares(GetDesignMethod(), back);
        StubSetBackLine(back, face.Ml);
        CheckStubFlangeWelds(face);
        CheckStubWebWeld(face);
    }
    CheckSplicePlates();
    CheckPanelZone();
    if (IsSeismic() && IsUserForce()) {
        CResultInfo head;
        head.m_strItem = "节点抗震验算";
        head.m_nKey2 = LROW_HEAD;
        AddResult(head);
    }
    CheckSeismicBolt(m_WebBolts, m_FlangeBolts, m_UpperPlate, m_LowerPlate);
    return 1;
}

void CLinkBeamSecIBolt::CheckGeneral()
{
    const CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), B = beam.Get(SEC_B), tw = beam.Get(SEC_TW), tf1 = beam.Get(SEC_TF1);
    CReal r = beam.Get(SEC_RW);
    if (r < 0.001)
        r = 0.0;
    CResultInfo head;
    head.m_strItem = "一般验算项";
    head.m_nKey2 = LROW_HEAD;
    AddResult(head);
    // Each size must not exceed its room (equality fits); the ring must be
    // at least as wide as the flange.
    auto row = [&](const char* item, const CReal& value, const CReal& limit, const char* limitFormat,
                   const char* relation, const CString& rule) {
        CResultInfo ri;
        ri.m_strItem = item;
        ri.m_bPassed = CResultInfo::Holds(value.toD(), limit.toD(), relation);
        ri.m_strResult = ri.m_bPassed ? "满足" : "不满足";
        ri.m_strLimit = CString::Formatted(limitFormat, limit.toD());
        ri.m_strValue = CString::Formatted("%g", value.toD());
        ri.m_nKey2 = LROW_DETAIL;
        ri.m_dValue = value.toD();
        ri.m_dLimit = limit.toD();
        AddSizeRow(ri, relation, rule);
    };
    auto g = [](const CReal& x) { return x.toD(); };
    if (m_L != 0.0) {
        row("翼缘连接板搭接长度(mm)", m_FlangeLayout.GetLx(), m_L, "悬伸长度%.0f", "≤", "悬伸长度L");
        row("腹板连接板搭接长度(mm)", m_WebLayout.GetLx(), m_L, "悬伸长度%.0f", "≤", "悬伸长度L");
    }
    row("翼缘连接板宽度(mm)", m_UpperPlate.GetLy(), B, "梁上翼缘宽%.0f", "≤", "梁上翼缘宽B");
    row("翼缘连接板宽度(mm)", m_LowerPlate.GetLy(), B / 2.0 - tw / 2.0 - r, "允许宽度%.0f", "≤",
        CString::Formatted("内侧板允许宽度(B-tw)/2-r=(%g-%g)/2-%g", g(B), g(tw), g(r)));
    row("连接板高度(mm)", m_WebLayout.GetLy(), H - 2.0 * tf1 - 2.0 * r, "允许高度%.0f", "≤",
        CString::Formatted("允许高度H-2tf-2r=%g-2×%g-2×%g", g(H), g(tf1), g(r)));
    if (m_pExtra)
        row("加劲环宽度(mm)", m_pExtra->GetB(0), B, "梁上翼缘宽%.0f", "≥", "梁上翼缘宽B");
}

namespace {

CReal SpliceSq(const CReal& x)
{
    return x * x;
}

CReal SpliceCube(const CReal& x)
{
    return x * x * x;
}

// One gross or hole inertia line of the splice: label, then I_sub = the
// pieces' working = v in cm⁴.
template <class Pieces>
void SpliceInertiaLine(COutput* o, const char* label, const char* subscript, const CReal& v, Pieces pieces)
{
    if (!o)
        return;
    *o << tab << label << endl;
    *o << tab << "I" << sub(subscript) << "=";
    pieces(*o);
    *o << "=" << v * 0.0001 << "cm" << super("^4") << endl;
}

} // namespace

CLinkBeamSecIBolt::SSpliceDims CLinkBeamSecIBolt::SpliceDims() const
{
    const CLinkSecI& beam = Beam();
    SSpliceDims d;
    d.H = beam.Get(SEC_H), d.B = beam.Get(SEC_B), d.tw = beam.Get(SEC_TW), d.tf = beam.Get(SEC_TF1);
    d.Ix = beam.Get(SEC_IX);
    d.nf = m_FlangeBolts.GetRowNum(), d.nw = m_WebBolts.GetRowNum();
    d.d0f = m_FlangeBolts.Bolt().Getdo(), d.d0w = m_WebBolts.Bolt().Getdo(), d.pw = m_WebBolts.GetRowDist();
    d.bu = m_UpperPlate.GetLy(), d.tu = m_UpperPlate.GetT();
    d.hp = m_WebPlate.GetLy(), d.tp = m_WebPlate.GetT();
    // Plates that are not there carry nothing.
    d.lower = m_LowerPlate.IsExist() != 0;
    d.bl = d.lower ? m_LowerPlate.GetLy() : CReal(0.0), d.tl = d.lower ? m_LowerPlate.GetT() : CReal(0.0);
    return d;
}

void CLinkBeamSecIBolt::CheckSplicePlates()
{
    const SSpliceDims d = SpliceDims();
    Heading(3, "拼接连接板尺寸验算");
    CResultInfo head;
    head.m_strItem = "连接板尺寸验算";
    head.m_nKey2 = LROW_HEAD;
    AddResult(head);
    CheckSpliceNetAreas(d);
    const CReal Wp = SplicePlatesNetModulus(d);
    const CReal Wb = SpliceBeamNetModulus(d);
    JudgeSpliceSize("连接板净抵抗矩(cm^3)", "梁净抵抗矩%.1f", Wp, Wb, 0.001);
}

// The plates pass only when they exceed the beam: equality fails.
void CLinkBeamSecIBolt::JudgeSpliceSize(const char* item, const char* limitFormat, const CReal& value,
                                        const CReal& limit, double k)
{
    CResultInfo ri;
    ri.m_strItem = item;
    ri.m_dValue = value.toD();
    ri.m_dLimit = limit.toD();
    ri.m_bPassed = CResultInfo::Holds(value.toD(), limit.toD(), ">");
    ri.m_strResult = ri.m_bPassed ? "满足" : "不满足";
    ri.m_strValue = CString::Formatted("%.1f", value.toD() * k);
    ri.m_strLimit = CString::Formatted(limitFormat, limit.toD() * k);
    ri.m_nKey2 = LROW_DETAIL;
    if (COutput* o = m_pOutput) {
        *o << tab << value * k << (ri.m_bPassed ? " > " : " < ") << limit * k << fontcolor(ri.m_bPassed ? kBlue : kRed)
           << (ri.m_bPassed ? "，满足！" : "，不满足！") << fontcolor(0) << endl;
    }
    AddResult(ri);
}

// The net areas of one flange's plates against the flange, and of the web
// plates against the web, the bolt holes taken out.
void CLinkBeamSecIBolt::CheckSpliceNetAreas(const SSpliceDims& d)
{
    COutput* o = m_pOutput;
    const CReal Apf = (d.bu - 2.0 * d.nf * d.d0f) * d.tu + (d.bl - d.nf * d.d0f) * d.tl * 2.0;
    const CReal Afn = d.B * d.tf - 2.0 * d.nf * d.d0f * d.tf;
    if (o) {
        *o << tab << "单侧翼缘拼接连接板的净面积为：" << endl;
        *o << tab << "(" << d.bu << "-2×" << d.nf << "×" << d.d0f << ")×" << d.tu << "/100";
        if (d.lower)
            *o << "+(" << d.bl << "-" << d.nf << "×" << d.d0f << ")×" << d.tl << "×2/100";
        *o << "=" << Apf / 100.0 << "cm" << super("^2") << endl;
        *o << tab << "单侧翼缘的净面积为：" << endl;
        *o << tab << d.B << "×" << d.tf << "/100-2×" << d.nf << "×" << d.d0f << "×" << d.tf << "/100=" << Afn / 100.0
           << "cm" << super("^2") << endl;
    }
    JudgeSpliceSize("翼缘连接板净面积(cm^2)", "翼缘净面积%.1f", Apf, Afn, 0.01);

    const CReal Apw = (d.hp - d.nw * d.d0w) * d.tp * 2.0;
    const CReal Awn = d.tw * (d.H - 2.0 * d.tf) - d.nw * d.tw * d.d0w;
    if (o) {
        *o << tab << "腹板连接板的净面积为：" << endl;
        *o << tab << "(" << d.hp << "-" << d.nw << "×" << d.d0w << ")×" << d.tp << "×2/100=" << Apw / 100.0 << "cm"
           << super("^2") << endl;
        *o << tab << "腹板的净面积为：" << endl;
        *o << tab << d.tw << "×(" << d.H << "-2×" << d.tf << ")/100-" << d.nw << "×" << d.tw << "×" << d.d0w
           << "/100=" << Awn / 100.0 << "cm" << super("^2") << endl;
    }
    JudgeSpliceSize("腹板连接板净面积(cm^2)", "腹板净面积%.1f", Apw, Awn, 0.01);
}

// The web bolt rows, symmetric about the beam's axis: Σ yi², written
// without the middle row when write is set.
CReal CLinkBeamSecIBolt::SpliceRowSquares(const SSpliceDims& d, bool write) const
{
    COutput* o = m_pOutput;
    CReal S = 0.0;
    bool first = true;
    for (int i = 0; i < d.nw; ++i) {
        const CReal y = LinkFabs(CReal(i) * d.pw - CReal(d.nw - 1) * d.pw / 2.0);
        S = S + y * y;
        if (write && o && y != 0.0) {
            if (!first)
                *o << "+";
            *o << y << super("^2");
            first = false;
        }
    }
    return S;
}

// The flange plates' gross inertia and their holes', the upper plates
// outside the flange, the lower ones inside it.
void CLinkBeamSecIBolt::SpliceFlangeInertia(const SSpliceDims& d, SSpliceInertia& I)
{
    COutput* o = m_pOutput;
    const CReal H = d.H, tf = d.tf, bu = d.bu, tu = d.tu, bl = d.bl, tl = d.tl, d0f = d.d0f;
    const int nf = d.nf;
    const CReal zu = H / 2.0 + tu / 2.0, zl = H / 2.0 - tl / 2.0 - tf;
    I.Ipf1 = 2.0 * (bu * SpliceCube(tu) / 12.0 + bu * tu * SpliceSq(zu));
    SpliceInertiaLine(o, "翼缘上部连接板的毛惯性矩：", "pf1", I.Ipf1, [&](COutput& w) {
        w << "2×[" << bu << "×" << tu << super("^3") << "/12+" << bu << "×" << tu << "×(" << H << "/2+" << tu << "/2)"
          << super("^2") << "]×10" << super("^-4");
    });
    I.Ipfb1 = 4.0 * nf * (d0f * SpliceCube(tu) / 12.0 + d0f * tu * SpliceSq(zu));
    SpliceInertiaLine(o, "翼缘上部连接板上的螺栓孔的惯性矩：", "pfb1", I.Ipfb1, [&](COutput& w) {
        w << "2×2×" << nf << "×[" << d0f << "×" << tu << super("^3") << "/12+" << d0f << "×" << tu << "×(" << H << "/2+"
          << tu << "/2)" << super("^2") << "]×10" << super("^-4");
    });
    I.Ipf2 = d.lower ? 4.0 * (bl * SpliceCube(tl) / 12.0 + bl * tl * SpliceSq(zl)) : CReal(0.0);
    I.Ipfb2 = d.lower ? 4.0 * nf * (d0f * SpliceCube(tl) / 12.0 + d0f * tl * SpliceSq(zl)) : CReal(0.0);
    if (!d.lower)
        return;
    SpliceInertiaLine(o, "翼缘下部连接板的毛惯性矩：", "pf2", I.Ipf2, [&](COutput& w) {
        w << "2×2×[" << bl << "×" << tl << super("^3") << "/12+" << bl << "×" << tl << "×(" << H << "/2-" << tl << "/2-"
          << tf << ")" << super("^2") << "]×10" << super("^-4");
    });
    SpliceInertiaLine(o, "翼缘下部连接板上的螺栓孔的惯性矩：", "pfb2", I.Ipfb2, [&](COutput& w) {
        w << "2×2×" << nf << "×[" << d0f << "×" << tl << super("^3") << "/12+" << d0f << "×" << tl << "×(" << H << "/2-"
          << tl << "/2-" << tf << ")" << super("^2") << "]×10" << super("^-4");
    });
}

// The two web plates' gross inertia and their holes'.
void CLinkBeamSecIBolt::SpliceWebInertia(const SSpliceDims& d, SSpliceInertia& I)
{
    COutput* o = m_pOutput;
    const CReal hp = d.hp, tp = d.tp, d0w = d.d0w;
    const int nw = d.nw;
    I.Ipw = 2.0 * tp * SpliceCube(hp) / 12.0;
    SpliceInertiaLine(o, "腹板连接板的毛惯性矩：", "pw", I.Ipw,
                      [&](COutput& w) { w << "2×" << tp << "×" << hp << super("^3") << "/12×10" << super("^-4"); });
    const CReal S = SpliceRowSquares(d, false);
    I.Ipbw = 2.0 * nw * tp * SpliceCube(d0w) / 12.0 + 2.0 * tp * d0w * S;
    SpliceInertiaLine(o, "腹板连接板上的螺栓孔的惯性矩：", "pbw", I.Ipbw, [&](COutput& w) {
        w << "2×" << nw << "×" << tp << "×" << d0w << super("^3") << "/12×10" << super("^-4") << "+2×" << tp << "×"
          << d0w << "×(";
        SpliceRowSquares(d, true);
        w << ")×10" << super("^-4");
    });
}

// The splice plates' net section modulus, at the outer face of the upper
// plates.
CReal CLinkBeamSecIBolt::SplicePlatesNetModulus(const SSpliceDims& d)
{
    SSpliceInertia I;
    SpliceFlangeInertia(d, I);
    SpliceWebInertia(d, I);
    const CReal Ip = I.Ipf1 + I.Ipf2 + I.Ipw - I.Ipfb1 - I.Ipfb2 - I.Ipbw;
    const CReal Wp = Ip / (d.H / 2.0 + d.tu);
    if (COutput* o = m_pOutput) {
        *o << tab << "连接板的净惯性矩：" << endl;
        *o << tab << "I" << sub("p") << "=" << I.Ipf1 * 0.0001 << "+" << I.Ipf2 * 0.0001 << "+" << I.Ipw * 0.0001 << "-"
           << I.Ipfb1 * 0.0001 << endl;
        *o << tab << tab << "-" << I.Ipfb2 * 0.0001 << "-" << I.Ipbw * 0.0001 << "=" << Ip * 0.0001 << "cm"
           << super("^4") << endl;
        *o << tab << "连接板的净截面抵抗矩：W" << sub("p") << "=" << Ip * 0.0001 << "/(" << d.H << "/2+" << d.tu
           << ")×10=" << Wp * 0.001 << "cm" << super("^3") << endl;
    }
    return Wp;
}

// The beam's net section modulus, its gross inertia less the flange and
// web holes', at the outer face of the flange.
CReal CLinkBeamSecIBolt::SpliceBeamNetModulus(const SSpliceDims& d)
{
    COutput* o = m_pOutput;
    const CReal H = d.H, tf = d.tf, tw = d.tw, d0f = d.d0f, d0w = d.d0w, Ix = d.Ix;
    const int nf = d.nf, nw = d.nw;
    if (o)
        *o << tab << "梁的毛截面惯性矩：I" << sub("b0") << "=" << Ix * 0.0001 << "cm" << super("^4") << endl;
    const CReal Ibbf = 4.0 * nf * (d0f * SpliceCube(tf) / 12.0 + d0f * tf * SpliceSq(H / 2.0 - tf / 2.0));
    SpliceInertiaLine(o, "翼缘上的螺栓孔的惯性矩：", "bbf", Ibbf, [&](COutput& w) {
        w << "2×2×" << nf << "×[" << d0f << "×" << tf << super("^3") << "/12+" << d0f << "×" << tf << "×(" << H << "/2-"
          << tf << "/2)" << super("^2") << "]×10" << super("^-4");
    });
    const CReal S = SpliceRowSquares(d, false);
    const CReal Ibbw = nw * tw * SpliceCube(d0w) / 12.0 + tw * d0w * S;
    SpliceInertiaLine(o, "腹板上的螺栓孔的惯性矩：", "bbw", Ibbw, [&](COutput& w) {
        w << nw << "×" << tw << "×" << d0w << super("^3") << "/12×10" << super("^-4") << "+" << tw << "×" << d0w
          << "×(";
        SpliceRowSquares(d, true);
        w << ")×10" << super("^-4");
    });
    const CReal Ib = Ix - Ibbf - Ibbw;
    const CReal Wb = Ib / H * 2.0;
    if (o) {
        *o << tab << "梁的净惯性矩：" << endl;
        *o << tab << "I" << sub("b") << "=" << Ix * 0.0001 << "-" << Ibbf * 0.0001 << "-" << Ibbw * 0.0001 << "="
           << Ib * 0.0001 << "cm" << super("^4") << endl;
        *o << tab << "梁的净截面抵抗矩：W" << sub("b") << "=" << Ib * 0.0001 << "/" << H << "×2×10=" << Wb * 0.001
           << "cm" << super("^3") << endl;
    }
    return Wb;
}

bool CLinkBeamSecIBolt::SizeElements()
{
    // The design writes nothing into a book.
    COutput* const saved = m_pOutput;
    SetOutput(nullptr);
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), B1 = beam.Get(SEC_B1), tw = beam.Get(SEC_TW);
    const CReal tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2), r = beam.Get(SEC_RW);
    const CPtr<CMatSteel> steel = BeamSteel(beam);
    CReal Lw = m_L, Lf = m_L;
    CReal hw = H - tf1 - tf2 - 2.0 * r;
    CReal bf = std::trunc((B1 / 2.0 - tw - r).toD());
    const bool lapLimited = m_L != 0.0;
    bool ok = true;
    auto fail = [&](const CString& why) {
        SetMessage(why);
        ok = false;
    };

    const int method = GetDesignMethod();
    SShares s;
    if (method == 0 || method == 1) {
        s = Distribute(method, SShareRule{true, 1.0, false});
        if (!DesignWebBolts(s.Mw, s.Vw, s.Nw, hw, Lw, lapLimited))
            fail(kDesignFailure);
        if (!m_FlangeBolts.AutoDesignShear(0.0, 0.0, s.Vf, bf, Lf, true, lapLimited, false, false))
            fail(kDesignFailure);
    } else if (method == 2) {
        // A first layout on the gross section at 85 %, whose limits are not
        // kept, then the capacities of the section it weakens.
        CReal hw1 = hw, Lw1 = Lw, bf1 = bf, Lf1 = Lf;
        s = Distribute(2, SShareRule{true, 0.85, true});
        bool first = DesignWebBolts(0.0, s.Vw, 0.0, hw1, Lw1, lapLimited);
        first = m_FlangeBolts.AutoDesignShear(0.0, 0.0, s.Vf, bf1, Lf1, true, lapLimited, true, false) && first;
        if (!first) {
            fail(kDesignFailure);
        } else {
            // The capacities follow the holes of the layout they size:
            // again until the layout laid out carries its own.
            const CReal hw0 = hw, Lw0 = Lw, bf0 = bf, Lf0 = Lf;
            for (int pass = 0; ok && pass < 4; ++pass) {
                s = Distribute(2, SShareRule{true, 1.0, false});
                hw = hw0;
                Lw = Lw0;
                bf = bf0;
                Lf = Lf0;
                if (!DesignWebBolts(0.0, s.Vw, 0.0, hw, Lw, lapLimited))
                    fail(kDesignFailure);
                if (!m_FlangeBolts.AutoDesignShear(0.0, 0.0, s.Vf, bf, Lf, true, lapLimited, true, false))
                    fail(kDesignFailure);
                const SShares after = Distribute(2, SShareRule{true, 1.0, false});
                if (!(LinkFabs(after.Vw) > LinkFabs(s.Vw)) && !(LinkFabs(after.Vf) > LinkFabs(s.Vf)))
                    break;
            }
        }
    }

    // A plate thicker than the library stocks is refused and said: the
    // plate kept would be a thinner one than the design asked for.
    auto pick = [&](CLinkBanRect& plate, const CReal& t) {
        if (!plate.PickSBan(t, steel))
            fail(CString(kDesignFailure) + StockShortText(t));
    };
    if (ok) {
        m_WebLayout.Set(Lw, hw);
        const int n = m_WebBolts.GetRowNum();
        const int k = static_cast<int>(m_WebBolts.GetLinkBanNum()) - 1;
        const CReal d0 = m_WebBolts.Bolt().Getdo();
        const CReal Awn = tw * (H - tf1 - tf2) - n * d0 * tw;
        const CReal t = Awn / (hw - n * d0) / CReal(k > 0 ? k : 1) + 2.0;
        pick(m_WebLayout, AtLeast(t, 6.0));

        m_FlangeLayout.Set(Lf, bf);
        const int nf = m_FlangeBolts.GetRowNum();
        const CReal d0f = m_FlangeBolts.Bolt().Getdo();
        if (m_LowerPlate.IsExist()) {
            pick(m_FlangeLayout, AtLeast(tf1 / 2.0 + 2.0, 8.0));
            pick(m_UpperPlate, AtLeast(B1 * tf1 / (2.0 * bf - 2.0 * nf * d0f) / 2.0 + 2.0, 10.0));
        } else {
            pick(m_FlangeLayout, AtLeast(tf1 + 2.0, 10.0));
        }
        // The plates then carry the forces the check gives them over their
        // net section (GB 50017-2003 7.1.1): each is thickened to the next
        // stock plate until its row passes. With inner plates the outer
        // plate is thickened; an outer plate alone is the flange layout.
        Generate();
        const SShares c = Distribute(method, SShareRule{});
        // Thickening the outer plate shifts the flange force onto it, so an
        // inner plate too weak on its own is relieved as well.
        auto flangePlatesPass = [&] {
            // An outer plate alone is the flange layout's thickness.
            if (!m_LowerPlate.IsExist())
                m_UpperPlate.SetSBan(m_FlangeLayout.GetT(), m_FlangeLayout.GetMat());
            for (const SSplicePlateNet& p : FlangeSplicePlates(c))
                if (!LEleRatioPasses(p.ratio))
                    return false;
            return true;
        };
        auto thicken = [&](CBoltGroupRect& bolts, CLinkBanRect& plate, const CReal& N, const CReal& V) {
            const bool web = &bolts == &m_WebBolts;
            for (int i = 0; ok && i < 40; ++i) {
                if (LEleRatioPasses(bolts.CheckLinkBan(N, V, CString()).toD()) &&
                    (!web || LEleRatioPasses(WebPlateSectionRatio(c))) && (web || flangePlatesPass()))
                    return;
                pick(plate, plate.GetT() + 1.0);
            }
        };
        const bool inner = m_LowerPlate.IsExist() != 0;
        thicken(m_FlangeBolts, inner ? m_UpperPlate : m_FlangeLayout, FlangePlateForce(c), 0.0);
        if (!inner)
            m_UpperPlate.SetSBan(m_FlangeLayout.GetT(), m_FlangeLayout.GetMat());
        thicken(m_WebBolts, m_WebLayout, c.Nw, c.Vw);
    }

    if (m_pExtra) {
        const CReal T = RingTension(FaceShares(method));
        if (!LinkDesignRing(*m_pExtra, beam, T))
            fail(LinkRingRefusal(*m_pExtra, beam, T));
    }

    // The web plates' top edge a whole multiple of 5 mm below the beam's
    // top face.
    const CReal r0 = H / 2.0 - m_WebLayout.GetLy() / 2.0;
    const CReal e = 5.0 * std::trunc((0.2 * r0 + 0.499).toD());
    const CReal yt = beam.Line4().GetStPt().y;
    SetBoltDist(yt - (r0 - e) - 0.5 * CReal(m_WebBolts.GetRowNum() - 1) * m_WebBolts.GetRowDist());
    SetOutput(saved);
    return ok;
}

void CLinkBeamSecIBolt::PlaceStubSplice(CLinkSecI& column, bool weakAxis)
{
    CLinkSecI& beam = Beam();
    const CReal s = beam.Line().GetStPt().x < beam.Line().GetEdPt().x ? 1.0 : -1.0;
    const CReal L = GetL();
    CLinkBanSec& stubFlange = SecPlate1();
    for (int mode : {0, 1}) {
        if (weakAxis)
            column.InterSecRibBan1F(stubFlange, beam, L, mode);
        else
            column.InterSecRibBan1_Xuan(stubFlange, beam, L, mode);
    }
    const CReal H = beam.Get(SEC_H), tw = beam.Get(SEC_TW), tf1 = beam.Get(SEC_TF1);
    const CPtr<CMatSteel> steel = beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>();
    stubFlange.SetSBan(tf1, steel);
    const CReal ts = stubFlange.GetT();
    stubFlange.GetInsPt(0).z = CReal(0.0) - H / 2.0 + ts / 2.0;
    stubFlange.GetInsPt(1) = stubFlange.GetInsPt(0);
    stubFlange.GetInsPt(1).z = stubFlange.GetInsPt(0).z + (H - tf1) / std::cos(beam.GetAngle().toD());

    CLinkBanSec& stubWeb = SecPlate2();
    // On a column web the stub reaches from the web face.
    const CReal Ls = weakAxis ? L + column.Get(SEC_B1) / 2.0 - column.Get(SEC_TW) / 2.0 : L;
    stubWeb.SetXY(Ls, H - 2.0 * tf1);
    stubWeb.SetSBan(tw, steel);
    const CReal X1 = beam.Line1().GetStPt().x;
    stubWeb.GetInsPt(0).x = X1 - s * Ls / 2.0;

    PlaceSplice(X1, CReal(0.0) - H / 2.0 + ts / 2.0, ts, stubWeb.GetT());
}

void CLinkBeamSecIBolt::PlaceSplice(const CReal& X1, const CReal& zs, const CReal& ts, const CReal& tws)
{
    CLinkSecI& beam = Beam();
    const CReal s = beam.Line().GetStPt().x < beam.Line().GetEdPt().x ? 1.0 : -1.0;
    const CReal a = GetGap(), B1 = beam.Get(SEC_B1);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(l->GetPtwithLen1(a));
    const CReal X2 = beam.Line1().GetStPt().x, ztop = beam.Line4().GetStPt().y;

    CLinkBanRect& wl = WebLayout();
    CLinkBanRect& wp = WebPlate();
    const CReal Lw = wl.GetLx(), Hw = wl.GetLy();
    wp.SetSBan(wl.GetT(), wl.GetMat());
    wp.Set(2.0 * Lw + a, Hw);
    const CReal yw = CReal(0.0) - (wl.GetT() / 2.0 + tws / 2.0);
    const CReal xw0 = X1 - s * Lw / 2.0;
    const int n = WebBolts().GetRowNum();
    const CReal zw = ztop - GetBoltDist() - 0.5 * WebBolts().GetRowDist() * CReal(n - 1);
    wl.GetInsPt(0) = CPt3D(xw0, yw, zw);
    wl.GetInsPt(1) = CPt3D(xw0 + s * (Lw + a), CReal(0.0) - yw, zw);
    const CReal xg = X2 - s * a / 2.0;
    wp.GetInsPt(0) = CPt3D(xg, yw, zw);
    wp.GetInsPt(1) = CPt3D(xg, CReal(0.0) - yw, zw);

    CLinkBanRect& fl = FlangeLayout();
    const CReal LF = fl.GetLx(), BF = fl.GetLy();
    const CReal yF = CReal(0.0) - (B1 / 2.0 - BF / 2.0);
    const CReal xf0 = X1 - s * LF / 2.0;
    fl.GetInsPt(0) = CPt3D(xf0, yF, zs - ts / 2.0 - fl.GetT() / 2.0);
    CLinkBanRect& up = UpperPlate();
    const CReal tu = up.GetT();
    up.Set(2.0 * LF + a, B1);
    up.GetInsPt(0).x = xg;
    up.GetInsPt(0).z = zs - ts / 2.0 - tu / 2.0;
    up.GetInsPt(1).x = xg;
    up.GetInsPt(1).z = CReal(0.0) - up.GetInsPt(0).z;
    CLinkBanRect& lo = LowerPlate();
    lo.SetSBan(fl.GetT(), fl.GetMat());
    lo.Set(2.0 * LF + a, BF);
    const CReal tl = lo.GetT();
    const CReal zi = zs + ts / 2.0 + tl / 2.0;
    lo.GetInsPt(0) = CPt3D(xg, yF, zi);
    lo.GetInsPt(1) = CPt3D(xg, CReal(0.0) - yF, zi);
    lo.GetInsPt(2) = CPt3D(xg, yF, CReal(0.0) - zi);
    lo.GetInsPt(3) = CPt3D(xg, CReal(0.0) - yF, CReal(0.0) - zi);

    WebBolts().GetInsPt(0).x = xw0;
    WebBolts().GetInsPt(1).x = xw0 + s * (Lw + a);
    for (int i = 0; i < 2; ++i)
        WebBolts().GetInsPt(i).z = zw;
    // Each flange group sits in the middle of its bolted stack.
    const CReal zb = lo.IsExist() ? zs - (tu - tl) / 2.0 : zs - tu / 2.0;
    const CReal xs[2] = {xf0, xf0 + s * (LF + a)}, ys[2] = {yF, CReal(0.0) - yF};
    const CReal zz[2] = {zb, CReal(0.0) - zb};
    for (int i = 0; i < 8; ++i)
        FlangeBolts().GetInsPt(i) = CPt3D(xs[(i / 2) % 2], ys[i % 2], zz[i / 4]);
}

void CLinkBeamSecIBolt::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = front = below = true;
    extra = false;
}

CReal CLinkBeamSecIBolt::DrawScale(const CPtr<CGraph>& graph)
{
    return TextUnit(*graph);
}

namespace {

// A hidden line: dotted, when it was added at all.
void HiddenLine(CGMani& mani, const CPt2D& a, const CPt2D& b)
{
    if (CGLine* l = mani.AddLine(a, b))
        l->SetLineType(2, 1);
}

// One dimension from a to b with its line through at.
CDim* Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& at, int adjust)
{
    if (adjust)
        CGEnv::Inst().SetTextAdjustPos(adjust);
    return mani.Add(CDim(a, b, at, CString()));
}

} // namespace

// The column's extent along the beam.
namespace {

CReal ColumnExtent(const CLinkSec* column, bool forText)
{
    if (!column)
        return 0.0;
    if (forText && column->GetType() == CString("LEle.LinkSec.Pipe"))
        return column->Get(SEC_D);
    return column->IsAxial() ? column->Get(SEC_H) : column->Get(SEC_B1);
}

} // namespace

void CLinkBeamSecIBolt::DrawBeamEnd(const CPtr<CGraph>& graph, const CReal& back) const
{
    CGMani& mani = *graph->GetMani();
    const CLinkSecI& beam = Beam();
    const CReal du = beam.Getdu(m_WebLayout), dd = beam.Getdd(m_WebLayout);
    const CPt2D t = beam.Line4().GetStPt(), b = beam.Line1().GetStPt();
    const CPt2D tu(t.x - back, t.y - du), bd(b.x - back, b.y + dd);
    mani.AddLine(CPt2D(t.x - back, t.y), tu);
    mani.AddLine(CPt2D(b.x - back, b.y), bd);
    HiddenLine(mani, tu, bd);
}

void CLinkBeamSecIBolt::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    const CReal p = DrawScale(graph), m = ColumnExtent(GetColumn(), false);
    CLinkSecI& beam = Beam();
    if (view == 1) {
        beam.Cross(m / 2.0 + m_L + m_a + m_WebLayout.GetLx() + 25.0 * p);
        beam.OutputGraph(graph, mode, 1, false);
        DrawBeamEnd(graph, 0.0);
    } else if (view == 0) {
        beam.Cross(m / 2.0 + m_L + m_a + m_FlangeLayout.GetLx() + 25.0 * p);
        beam.OutputGraph(graph, mode, 0, false);
    } else if (view == 2) {
        beam.OutputGraph(graph, mode, 2, false);
    }
}

void CLinkBeamSecIBolt::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    m_UpperPlate.OutputGraphRect(graph, mode, view, false);
    m_LowerPlate.OutputGraphRect(graph, mode, view, view != 1);
    m_FlangeBolts.OutputGraph(graph, mode, view, false);
    const CLinkSec* column = GetColumn();
    const CReal m = ColumnExtent(column, false), B1 = Beam().Get(SEC_B1);
    if (view == 1) {
        m_WebPlate.OutputGraphRect(graph, mode, 1, false);
        m_SecPlate1.OutputGraph(graph, mode, 1, false);
        m_WebBolts.OutputGraph(graph, mode, 1, false);
        m_WebLayout.OutputGraph(graph, mode, 1, false);
        m_FlangeLayout.OutputGraph(graph, mode, 1, false);
        m_Rib.OutputGraph(graph, mode, 1, column && column->GetType() != CString("LEle.LinkSec.I"));
        // The stub's end, a before the beam's.
        DrawBeamEnd(graph, m_a);
    } else if (view == 0) {
        m_FlangeLayout.OutputGraph(graph, mode, 0, false);
        const CReal x0 = m / 2.0, x1 = m / 2.0 + m_L, h = B1 / 2.0;
        const bool axial = !column || column->IsAxial();
        if (axial) {
            mani.AddLine(CPt2D(x0, h), CPt2D(x1, h));
            mani.AddLine(CPt2D(x0, CReal(0.0) - h), CPt2D(x1, CReal(0.0) - h));
            mani.AddLine(CPt2D(x0, h), CPt2D(x0, CReal(0.0) - h));
        } else {
            const CReal Bc1 = column->Get(SEC_B1), Hc = column->Get(SEC_H);
            const CReal tc1 = column->Get(SEC_TF1), tc2 = column->Get(SEC_TF2);
            mani.AddLine(CPt2D(Bc1 / 2.0 - 10.0, Hc / 2.0 - tc1), CPt2D(x1, h));
            mani.AddLine(CPt2D(Bc1 / 2.0 - 10.0, tc2 - Hc / 2.0), CPt2D(x1, CReal(0.0) - h));
        }
        HiddenLine(mani, CPt2D(x1, h), CPt2D(x1, CReal(0.0) - h));
        HiddenLine(mani, CPt2D(x1 + m_a, h), CPt2D(x1 + m_a, CReal(0.0) - h));
        const CReal ts = m_SecPlate2.GetT() / 2.0;
        const CReal xs = axial ? x0 : (column ? column->Get(SEC_TW) / 2.0 : CReal(0.0));
        if (m_L != 0.0) {
            HiddenLine(mani, CPt2D(xs, ts), CPt2D(x1, ts));
            HiddenLine(mani, CPt2D(xs, CReal(0.0) - ts), CPt2D(x1, CReal(0.0) - ts));
        }
        if (column && m_Rib.IsExist()) {
            if (axial) {
                const CReal tc1 = column->Get(SEC_TF1), tc2 = column->Get(SEC_TF2), Bc = column->Get(SEC_B);
                const CReal y = Bc / 2.0 - 10.0;
                mani.AddLine(CPt2D(tc1 - m / 2.0, y), CPt2D(m / 2.0 - tc2, y));
                mani.AddLine(CPt2D(tc1 - m / 2.0, CReal(0.0) - y), CPt2D(m / 2.0 - tc2, CReal(0.0) - y));
            } else {
                const CReal Bc1 = column->Get(SEC_B1), Hc = column->Get(SEC_H);
                mani.AddLine(CPt2D(10.0 - Bc1 / 2.0, Hc / 2.0 - column->Get(SEC_TF1)),
                             CPt2D(10.0 - Bc1 / 2.0, column->Get(SEC_TF2) - Hc / 2.0));
            }
        }
        // The web plates in plan, beside the web.
        const CReal xc = m / 2.0 + m_L + m_a / 2.0, Lp = m_WebPlate.GetLx(), tp = m_WebPlate.GetT();
        const CReal tw = Beam().Get(SEC_TW) / 2.0;
        for (double side : {1.0, -1.0}) {
            const CReal y0 = side * tw, y1 = side * (tw + tp);
            HiddenLine(mani, CPt2D(xc - Lp / 2.0, y1), CPt2D(xc + Lp / 2.0, y1));
            HiddenLine(mani, CPt2D(xc - Lp / 2.0, y0), CPt2D(xc - Lp / 2.0, y1));
            HiddenLine(mani, CPt2D(xc + Lp / 2.0, y0), CPt2D(xc + Lp / 2.0, y1));
        }
    } else if (view == 2) {
        m_FlangeBolts.OutputGraph(graph, mode, 2, false);
        m_LowerPlate.OutputGraphRect(graph, mode, 2, false);
        m_WebBolts.OutputGraph(graph, mode, 2, false);
        m_WebPlate.OutputGraphRect(graph, mode, 2, false);
    }
}

void CLinkBeamSecIBolt::DrawFlangeSpliceDims(const CPtr<CGraph>& graph, const CReal& stub) const
{
    CGMani& mani = *graph->GetMani();
    CLayer* const before = mani.GetCurLayer();
    mani.SetCurLayer(CString("Dim"));
    const CReal p = TextUnit(*graph), k = 6.0 * p;
    const CReal Y0 = stub == 0.0 ? CReal(0.0) : ColumnExtent(GetColumn(), true);
    const CReal X0 = Y0 / 2.0 + stub + m_a / 2.0, Lo = m_UpperPlate.GetLx(), B1 = Beam().Get(SEC_B1);
    const int n = m_FlangeBolts.GetRowNum(), c = m_FlangeBolts.GetColNum();
    const CReal pr = m_FlangeBolts.GetRowDist(), pc = m_FlangeBolts.GetColDist();
    const CReal er = m_FlangeBolts.GetRowEdge(), ec = m_FlangeBolts.GetColEdge();

    // Across the flange past the plate's right end, and past the beam the
    // plan has drawn by now (it runs on past the plate to its break line),
    // so that the texts stand clear of the beam's lines.
    CReal x = X0 + Lo / 2.0;
    if (const CGBlock* plan = mani.GetCurBlock(); plan && plan->GetCount() > 0 && plan->GetRt2D().right > x)
        x = plan->GetRt2D().right;
    CReal y = B1 / 2.0;
    auto down = [&](const CReal& len, int adjust) {
        const CReal y1 = y - len;
        CDim* d = Dim(mani, CPt2D(x, y), CPt2D(x, y1), CPt2D(x + k, (y + y1) / 2.0), adjust);
        // The edge distances at the flange's edges.
        if (adjust == 8 || adjust == 10)
            MoveTightDimText(*graph, d, len, adjust);
        y = y1;
    };
    down(er, 10);
    if (n > 1)
        down(pr * CReal(n - 1), 14);
    down(B1 - 2.0 * (er + pr * CReal(n - 1)), 0);
    if (n > 1)
        down(pr * CReal(n - 1), 14);
    down(er, 8);
    Dim(mani, CPt2D(x, B1 / 2.0), CPt2D(x, CReal(0.0) - B1 / 2.0), CPt2D(x + 2.0 * k, 0.0), 14);

    // Along the flange edge, a step below the lowest line the plan has
    // drawn over the chain's run: a stub's flange widening to the column
    // runs its sloped edges down past the flange's there.
    const CReal ye = CReal(0.0) - B1 / 2.0;
    CReal xa = X0 - Lo / 2.0;
    const double xl = xa.toD(), xr = (xa + 2.0 * ec + pc * CReal(c - 1) + m_a).toD();
    double low = ye.toD();
    for (const SLEleDrawn::SPiece& q : LEleDrawnSoFar(*graph).pieces) {
        const double a = std::max(xl, std::min(q.x0, q.x1)), b = std::min(xr, std::max(q.x0, q.x1));
        if (a > b)
            continue;
        const auto yAt = [&q](double xx) {
            return q.x1 == q.x0 ? std::min(q.y0, q.y1) : q.y0 + (q.y1 - q.y0) * (xx - q.x0) / (q.x1 - q.x0);
        };
        low = std::min(low, std::min(yAt(a), yAt(b)));
    }
    const CReal yd = CReal(low) - k;
    auto along = [&](const CReal& len, int adjust) {
        const CReal x1 = xa + len;
        CDim* d = nullptr;
        if (adjust)
            CGEnv::Inst().SetTextAdjustPos(adjust);
        d = mani.Add(CDim(CPt2D(xa, ye), CPt2D(x1, ye), CPt2D((xa + x1) / 2.0, yd), CString()));
        xa = x1;
        return d;
    };
    along(ec, 8);
    if (c > 1)
        along(pc * CReal(c - 1), 14);
    along(ec, 0);
    if (CDim* d = along(m_a, 0))
        d->SetTextAdjustPos(10);
    mani.Add(CDim(CPt2D(X0 - Lo / 2.0, ye), CPt2D(X0 + Lo / 2.0, ye), CPt2D(X0, yd - k), CString()));
    mani.SetCurLayer(before);
}

void CLinkBeamSecIBolt::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    const CReal p = DrawScale(graph);
    const CLinkSec* column = GetColumn();
    const CReal Y = ColumnExtent(column, true);
    CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), B1 = beam.Get(SEC_B1);
    const CReal Lo = m_UpperPlate.GetLx();
    const double a60 = 1.0471975511965665, a120 = 2.094395102393133, a180 = 3.1415926535897;
    if (view == 1) {
        const CReal du = beam.Getdu(m_WebLayout), dd = beam.Getdd(m_WebLayout);
        if (GetColumnFlag() && m_Rib.IsExist() && column && column->GetPlane() == 1)
            mani.Add(CGLLStr(RibMark(), m_Rib.GetCenter(), -1.9198621771937054, 15.0, true));
        // The marks stand clear of the column, the plates and the marks
        // before them.
        if (mode != 0) {
            const int last = m_WebLayout.GetInsPtNum() - 1;
            const CPt2D q =
                m_WebLayout.GetPt(CPt2D(m_WebLayout.GetLx() / 2.0, m_WebLayout.GetLy() / 2.0), 1, last > 0 ? last : 0);
            LEleAddMarkClear(*graph, m_WebPlate.GetNo(), CPt2D(q.x - p, q.y - p), a60,
                             (du + 6.0 * p) / std::sin(a60) / p, false);
            if (m_SecPlate2.IsExist() && m_L != 0.0)
                LEleAddMarkClear(*graph, m_SecPlate2.GetNo(), CPt2D(Y / 2.0 + m_L / 6.0, CReal(0.0) - H / 3.0), -a180,
                                 m_L / 6.0 / p + 2.0, false);
            const CReal xs = Y / 2.0 + m_L + m_a / 2.0 - Lo / 4.0;
            LEleAddMarkClear(*graph, m_UpperPlate.GetNo(), CPt2D(xs, H / 2.0 + m_UpperPlate.GetT() / 2.0), a120, 10.0);
            if (m_LowerPlate.IsExist())
                LEleAddMarkClear(*graph, m_LowerPlate.GetNo(), CPt2D(xs, H / 2.0 - m_LowerPlate.GetT() / 2.0 - tf1),
                                 -a120, 8.0);
            if (m_SecPlate1.IsExist())
                LEleAddMarkClear(*graph, m_SecPlate1.GetNo(), CPt2D(Y / 2.0 + 2.0 * p, H / 2.0 - tf1 / 2.0), -a120,
                                 8.0);
            const int n = m_WebBolts.GetRowNum(), c = m_WebBolts.GetColNum();
            const CReal d0 = m_WebBolts.Bolt().Getdo();
            const CPt2D lb = m_WebBolts.GetPt(m_WebBolts.GetLBPt(), 1, 0);
            const int k = static_cast<int>(n * 0.5 - 0.5);
            LEleAddMarkClear(*graph, CString::Formatted("%dM%d孔Φ%g", 2 * n * c, m_WebBolts.Bolt().Getd(), d0.toD()),
                             CPt2D(lb.x - d0 / 2.0, lb.y + CReal(k) * m_WebBolts.GetRowDist()), a180, 3.0);
        }
        DrawBoltGroupDims(graph, m_WebBolts, m_WebLayout, du, dd, m_a, m_L, 1);
    } else if (view == 0) {
        DrawFlangeSpliceDims(graph, m_L);
        mani.SetCurLayer(CString("Text"));
        if (mode != 0)
            FlangeBoltNote(graph);
    } else if (view == 2) {
        FlangeBoltPitchDims(graph, H, B1);
    }
}

void CLinkBeamSecIBolt::FlangeBoltNote(const CPtr<CGraph>& graph)
{
    const int n = m_FlangeBolts.GetRowNum(), c = m_FlangeBolts.GetColNum();
    const CReal d0 = m_FlangeBolts.Bolt().Getdo();
    const CPt2D lb = m_FlangeBolts.GetPt(m_FlangeBolts.GetLBPt(), 0, 0);
    graph->GetMani()->Add(CGLLStr(CString::Formatted("%dM%d孔Φ%g", 4 * n * c, m_FlangeBolts.Bolt().Getd(), d0.toD()),
                                  CPt2D(lb.x, CReal(0.0) - lb.y + d0 / 2.0), 1.0471975511965665, 8.0));
}

void CLinkBeamSecIBolt::FlangeBoltPitchDims(const CPtr<CGraph>& graph, const CReal& H, const CReal& B1)
{
    CGMani& mani = *graph->GetMani();
    const CReal p = DrawScale(graph), z = H / 2.0 - p, zt = z - 6.0 * p;
    const int n = m_FlangeBolts.GetRowNum();
    const CReal pr = m_FlangeBolts.GetRowDist(), er = m_FlangeBolts.GetRowEdge();
    for (double s : {1.0, -1.0}) {
        CReal x = s * B1 / 2.0;
        auto step = [&](const CReal& len, int adjust) {
            const CReal x1 = x - s * len;
            CDim* d = Dim(mani, CPt2D(x, z), CPt2D(x1, z), CPt2D((x + x1) / 2.0, zt), adjust);
            // An edge distance's text that fills its step has the ticks in
            // its corners: at the flange's edge it stands past the edge (the
            // adjust positions name the drawing's sides, so the left half
            // turns them round), at the web it hangs under the line, below
            // the ticks' ends.
            if (adjust == 10)
                MoveTightDimText(*graph, d, len, s > 0.0 ? 10 : 8);
            else if (adjust == 8)
                MoveTightDimText(*graph, d, len, 6);
            x = x1;
        };
        step(er, 10);
        if (n > 1)
            step(pr * CReal(n - 1), 14);
        step(er, 8);
    }
}

bool CLinkBeamSecIBolt::InputValue(int32_t field, double& value) const
{
    // As the basic page holds it.
    switch (field) {
    case IN_GAP: value = static_cast<float>(m_a.toD()); return true;
    case IN_CANTILEVER: value = static_cast<float>(m_L.toD()); return true;
    default: return CLinkBeamSecI::InputValue(field, value);
    }
}
