#include "LinkBaseRE.h"

#include <cmath>

#include "BaseRules.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "SBCol.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLinkBaseRE, "Link.Base.RE")

namespace {

constexpr double kBed = 50.0;
constexpr int kRowHeading = 2;

} // namespace

CLinkBaseRE::CLinkBaseRE()
{
    m_Studs.ResizeInsPt(2);
    m_Stirrups.SetSBHor(15);
    Eles().AddEle(&m_Studs);
    Eles().AddEle(&m_MainBars);
    Eles().AddEle(&m_Stirrups);
    Eles().Reset();
    SetIsRigid(true);
    // The rods of an embedded base are detailing rods.
    CAnchorRod& rod = AnchorGroup().AnchorRod();
    const CAnchorRod before = rod;
    rod.SetAnRods(3);
    rod.SetDBolt(1);
    if (!rod.GetDBolt())
        rod = before;
    rod.SetConstruct(true);
    SetDefaultForce();
}

CLinkBaseRE& CLinkBaseRE::operator=(const CLinkBaseRE& other)
{
    if (this == &other)
        return *this;
    CLinkColumn::operator=(other);
    m_nSpareInt = other.m_nSpareInt;
    m_nSplitPanel = other.m_nSplitPanel;
    m_BeamConcrete = other.m_BeamConcrete;
    m_EmbedDepth = other.m_EmbedDepth;
    m_StiffenerDepth = other.m_StiffenerDepth;
    m_ShearAreaX = other.m_ShearAreaX;
    m_ShearAreaY = other.m_ShearAreaY;
    m_SpareLength = other.m_SpareLength;
    return *this;
}

CLinkBaseRE::~CLinkBaseRE() = default;

bool CLinkBaseRE::operator==(const CLinkBaseRE& other) const
{
    return CLinkColumn::operator==(other) && GetBeamConcrete().get() == other.GetBeamConcrete().get() &&
           m_nSplitPanel == other.m_nSplitPanel && m_nSpareInt == other.m_nSpareInt &&
           m_EmbedDepth == other.m_EmbedDepth && m_StiffenerDepth == other.m_StiffenerDepth &&
           m_SpareLength == other.m_SpareLength && m_ShearAreaY == other.m_ShearAreaY &&
           m_ShearAreaX == other.m_ShearAreaX;
}

CPtr<CMatConcrete> CLinkBaseRE::GetBeamConcrete() const
{
    if (!m_BeamConcrete)
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
            m_BeamConcrete = mats->GetDefaultConcrete();
    return m_BeamConcrete;
}

void CLinkBaseRE::SetBeamConcrete(const CPtr<CMatConcrete>& con)
{
    if (con.get() != m_BeamConcrete.get())
        m_BeamConcrete = con;
}

void CLinkBaseRE::Save(CStream& ar)
{
    CLinkColumn::Save(ar);
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    ar << m_nSpareInt << static_cast<int64_t>(con ? con->GetID() : 0);
    ar << m_EmbedDepth.toD() << m_StiffenerDepth.toD() << m_ShearAreaX.toD() << m_ShearAreaY.toD()
       << m_SpareLength.toD() << m_nSplitPanel;
}

void CLinkBaseRE::Load(CStream& ar)
{
    CLinkColumn::Load(ar);
    int64_t id = 0;
    double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    ar >> m_nSpareInt >> id >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> m_nSplitPanel;
    // A missing identifier, or one of another material, keeps the concrete.
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        if (CPtr<CMatConcrete> con = mats->GetMatConcrete(id))
            m_BeamConcrete = con;
    m_EmbedDepth = v[0];
    m_StiffenerDepth = v[1];
    m_ShearAreaX = v[2];
    m_ShearAreaY = v[3];
    m_SpareLength = v[4];
}

void CLinkBaseRE::SetDefaultForce()
{
    Force(LB_N) = 1592320.0;
    Force(LB_VX) = -211984.0;
    Force(LB_VY) = 189409.0;
    Force(LB_MX) = 1.3946e7;
    Force(LB_MY) = -1.89178e8;
}

void CLinkBaseRE::SetOutput(COutput* out)
{
    CLinkColumn::SetOutput(out);
    m_Studs.SetOutput(out);
    m_MainBars.SetOutput(out);
    m_Stirrups.SetOutput(out);
}

void CLinkBaseRE::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = below = true;
    front = extra = false;
}

CReal CLinkBaseRE::GetColumnDrawLength() const
{
    return CReal(1.3) * m_EmbedDepth;
}

void CLinkBaseRE::InitEles()
{
    CLinkBanSolo& plate = BasePlate();
    CLinkSec* column = GetColumn();
    plate.SetAnchorRodGroup(&AnchorGroup());
    plate.SetSec(column ? column->GetSec() : CPtr<CSecBase>());
    plate.SetMat(GetConcrete());
    if (column) {
        column->SetPlane(1);
        column->SetBeamId(1);
    }
    FilletWeld().SetPlane(0);
    FilletWeld().SetBeamId(1);
    for (CWeldButt* w : {&FlangeWeld1(), &FlangeWeld2()}) {
        w->SetPlane(1);
        w->SetBeamId(1);
    }
    if (m_pStiffener) {
        m_pStiffener->SetPlane(0);
        m_pStiffener->SetBeamId(0);
    }
    plate.SetPlane(0);
    plate.SetBeamId(0);
    m_Studs.SetPlane(2);
    m_Studs.SetBeamId(1);
    m_MainBars.SetPlane(1);
    m_Stirrups.SetPlane(1);
    FilletWeld().SetLinkBan2(&plate);
    if (GetWeldType() != 0) {
        FlangeWeld1().SetLinkBan2(&plate);
        FlangeWeld2().SetLinkBan2(&plate);
    }
}

void CLinkBaseRE::Generate()
{
    CLinkSec* column = GetColumn();
    if (column) {
        column->InterSecFillet(FilletWeld(), GetWeldType());
        if (GetWeldType() == 1)
            column->InterSecButt(FlangeWeld1(), FlangeWeld2(), m_pFlangeWeld3, m_pFlangeWeld4);
    }
    const double H = column ? column->Get(SEC_H).toD() : 0.0, B1 = column ? column->Get(SEC_B1).toD() : 0.0;
    CLinkBanSolo& plate = BasePlate();
    const double t = plate.GetT().toD();
    plate.ResizeInsPt(1);
    plate.GetInsPt(0) = CPt3D(0.0, 0.0, kBed + t / 2.0);

    const bool both = m_Studs.GetBoth() != 0;
    m_Studs.ResizeInsPt(both ? 4 : 2);
    m_Studs.GetInsPt(0) = CPt3D(H / 2.0, 0.0, t + 100.0);
    m_Studs.GetInsPt(1) = CPt3D(-H / 2.0, 0.0, t + 100.0);
    if (both) {
        m_Studs.GetInsPt(2) = CPt3D(0.0, B1 / 2.0, t + 100.0);
        m_Studs.GetInsPt(3) = CPt3D(0.0, -B1 / 2.0, t + 100.0);
    }

    CAnchorRodGroup& group = AnchorGroup();
    if (group.GetInsPtNum() < 1)
        group.ResizeInsPt(1);
    group.GetInsPt(0).z = kBed + t;
    group.AnchorRod().SetLength(baserules::EmbeddedRodLength(t, group.Getd().toD()));

    const double m = std::trunc(group.AnchorRod().GetLength(-1).toD() + 30.0 - t);
    double DX = 0.0, DY = 0.0;
    if (CPtr<CSBCol> scheme = m_MainBars.GetSBCol()) {
        DX = scheme->GetDiameter1() > scheme->GetDiameter3() ? scheme->GetDiameter1().toD()
                                                             : scheme->GetDiameter3().toD();
        DY = scheme->GetDiameter2().toD();
    }
    double vert = 0.0, turn = 0.0;
    baserules::BarAnchorage(m, DX, vert, turn);
    m_MainBars.SetVertLenX(vert);
    m_MainBars.SetTurnLenX(turn);
    baserules::BarAnchorage(m, DY, vert, turn);
    m_MainBars.SetVertLenY(vert);
    m_MainBars.SetTurnLenY(turn);

    m_Stirrups.ResizeInsPt(1);
    m_Stirrups.GetInsPt(0) = CPt3D(0.0, 0.0, m_EmbedDepth - 100.0);
    m_MainBars.ResizeInsPt(1);
    m_MainBars.GetInsPt(0) = CPt3D(0.0, 0.0, kBed);
}

void CLinkBaseRE::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkColumn::OutputBasic();
    COutput& o = *m_pOutput;
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    o << tab << "基础梁混凝土采用" << (con ? con->GetName() : CString()) << endl;
    o << tab << "基础埋深：" << m_EmbedDepth.toD() / 1000.0 << "m" << endl;
    m_Studs.OutputBasicInfo(CString(), m_pOutput);
    m_MainBars.OutputBasicInfo("实配钢筋：", m_pOutput);
    o << tab << "近似取X向钢筋保护层厚度：C" << sub("x") << "=" << m_MainBars.GetCx().toD() << " mm" << endl;
    o << tab << "近似取Y向钢筋保护层厚度：C" << sub("y") << "=" << m_MainBars.GetCy().toD() << " mm" << endl;
}

int CLinkBaseRE::Check()
{
    const int columnOk = CLinkColumn::Check();
    Heading(3, "基础梁混凝土验算");
    const bool beamOk = CheckFoundationBeam(m_Studs.GetInsPtNum() > 2) > 0.5;
    return columnOk && beamOk ? 1 : 0;
}

CReal CLinkBaseRE::CheckFoundationBeam(bool twoDirections)
{
    CResultInfo head;
    head.m_strItem = "基础梁验算";
    head.m_nKey1 = 0;
    head.m_nKey2 = kRowHeading;
    AddResult(head);
    const CReal ts = m_pStiffener ? m_pStiffener->GetT() : CReal(0.0);
    bool ok = CheckBeamDirection(0, twoDirections ? "X向" : "", true, twoDirections, ts);
    if (twoDirections)
        ok = CheckBeamDirection(1, "Y向", false, true, ts) && ok;
    return ok ? 1.0 : 0.0;
}

bool CLinkBaseRE::CheckBeamDirection(int dir, const CString& label, bool first, bool twoDirections, const CReal& ts)
{
    CLinkSec* column = GetColumn();
    CReal hcR, bfR, tfR, twR, rR, spare;
    if (column)
        column->GetSecParam(dir, hcR, bfR, tfR, twR, rR, spare);
    double hc = hcR.toD(), bf = bfR.toD(), tf = tfR.toD(), tw = twR.toD(), r = rR.toD();
    if (twoDirections && dir == 0 && column && column->GetSec() &&
        column->GetSec()->GetType() == CString("Sec.Base.Box")) {
        tw *= 2.0;
        r = 0.0;
    }
    const double d = m_EmbedDepth.toD(), ds = m_StiffenerDepth.toD(), t_s = ts.toD();
    const double V = std::fabs((dir == 0 ? Force(LB_VX) : Force(LB_VY)).toD());
    const double M = std::fabs((dir == 0 ? Force(LB_MY) : Force(LB_MX)).toD());
    const double Acs = (dir == 0 ? m_ShearAreaX : m_ShearAreaY).toD();
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    const double Ec = con ? con->GetE().toD() : 0.0, fc = con ? con->GetFc().toD() : 0.0,
                 ft = con ? con->GetFt().toD() : 0.0;

    const double h0 = CReal(V) == CReal(0.0) ? 0.0 : std::fabs(M / V);
    const double bes = 2.0 * (tf + t_s);
    const double bew = 2.0 * (tf + r) + tw;
    const double alpha = 2.0 * h0 / d + 1.0;
    const double sigma = alpha * (1.0 + std::sqrt(1.0 + 1.0 / (alpha * alpha))) * V / bf / d;
    const double dcDen = bf * bes + d * bew / 2.0 - bes * bew;
    const double dc = (bf * bes * ds + d * d * bew / 8.0 - bes * bew * ds) / dcDen;
    // The couple's lever 3d/4 − dc must be positive: a resultant at or
    // below it, or no shear area, leaves no capacity to compare with.
    const double lever = 0.75 * d - dc;
    const double Vfb = lever > 0.0 ? (h0 + dc) * V / lever : 0.0;
    const double Vcap = Acs * ft;
    const double shearRatio = lever > 0.0 && std::isfinite(dc) ? LEleRatio(Vfb, Vcap) : kLEleNoRatio;
    const double bearRatio = LEleRatio(sigma, fc);

    COutput* out = m_pOutput;
    if (out) {
        COutput& o = *out;
        Heading(4, label + "基本参数");
        o << tab << "柱子截面高度： h" << sub("c") << "=" << hc << "mm" << endl;
        o << tab << "柱子受压翼缘宽度： b" << sub("f") << "=" << bf << "mm" << endl;
        o << tab << "柱子翼缘厚度： t" << sub("f") << "=" << tf << "mm" << endl;
        o << tab << "柱子腹板厚度： t" << sub("w") << "=" << tw << "mm" << endl;
        o << tab << "柱子腹板弯角半径： r" << "=" << r << "mm" << endl;
        if (first) {
            o << tab << "基础梁混凝土标号：" << (con ? con->GetName() : CString()) << endl;
            o << tab << "弹性模量：E" << sub("c") << "=" << Ec << "N/mm" << super("^2") << endl;
            o << tab << "抗压强度：f" << sub("c") << "=" << fc << "N/mm" << super("^2") << endl;
            o << tab << "抗拉强度：f" << sub("t") << "=" << ft << "N/mm" << super("^2") << endl;
            o << tab << "基础埋置深度： d=" << d / 1000.0 << "m" << endl;
            o << tab << "加劲肋厚度： t" << sub("s") << "=" << t_s << "mm" << endl;
            o << tab << "加劲肋中心到混凝土顶面距离：d" << sub("s") << "=" << ds << "mm" << endl;
        }
        Heading(4, label + "抗剪验算");
        const char* m = dir == 0 ? "y" : "x";
        const char* v = dir == 0 ? "x" : "y";
        o << tab << "基础梁抗剪面积:A" << sub("cs") << "=" << Acs / 100.0 << "cm" << super("^2") << endl;
        o << tab << "柱脚上部加劲肋有效承压宽度b" << sub("e,s") << "计算：" << endl;
        o << tab << "b" << sub("e,s") << "=2*t" << sub("f") << "+2*t" << sub("s") << "=2×" << tf << "+2×" << t_s
          << "=" << bes << "mm" << endl;
        o << tab << "柱腹板的有效承压宽度b" << sub("e,w") << "计算：" << endl;
        o << tab << "b" << sub("e,w") << "=2*t" << sub("f") << "+2*r+t" << sub("w") << "=2×" << tf << "+2×" << r
          << "+" << tw << "=" << bew << "mm" << endl;
        o << tab << "钢柱承压区的承压力合力到混凝土顶面的距离d" << sub("c") << "计算：" << endl;
        o << tab << "d" << sub("c") << "=(" << "b" << sub("f") << "*b" << sub("e,s") << "*d" << sub("s")
          << "+d*d*b" << sub("e,w") << "/8-b" << sub("e,s") << "*b" << sub("e,w") << "*d" << sub("s") << ")/(b"
          << sub("f") << "*b" << sub("e,s") << "+d*b" << sub("e,w") << "/2-b" << sub("e,s") << "*b" << sub("e,w")
          << ")" << endl;
        o << tab << tab << "=(" << bf << "×" << bes << "×" << ds << "+" << d << "×" << d << "×" << bew << "/8-" << bes
          << "×" << bew << "×" << ds << ")/(" << bf << "×" << bes << "+" << d << "×" << bew << "/2-" << bes << "×"
          << bew << ")" << endl;
        o << tab << tab << "=" << dc << "mm" << endl;
        o << tab << "柱子反弯点距离混凝土顶面高度h" << sub("0") << "计算：" << endl;
        o << tab << "h" << sub("0") << "=M" << sub(m) << "/V" << sub(v) << "=" << M * 1e-6 << "/" << V / 1000.0
          << "×1000=" << h0 << "mm" << endl;
        o << tab << "承受剪力：V=(h" << sub("0") << "+d" << sub("c") << ")*V" << sub(v) << "/(3*d/4-d" << sub("c")
          << ")=(" << h0 << "+" << dc << ")×" << V * 0.001 << "/(3×" << d << "/4-" << dc << ")=" << Vfb / 1000.0
          << "kN" << endl;
        o << tab << "最大抵抗剪力：V" << sub("cap") << "=A" << sub("cs") << "*f" << sub("t") << "=" << Acs / 100.0
          << "×" << ft << "/10=" << Vcap / 1000.0 << "kN" << endl;
        const bool sp = LEleRatioPasses(shearRatio);
        o << tab << Vfb / 1000.0 << (sp ? " <= " : " > ") << Vcap / 1000.0;
        Verdict(sp);
    }
    auto row = [&](const char* what, double ratio) {
        CResultInfo r0;
        r0.m_strItem = label + what;
        r0.m_dValue = ratio;
        r0.m_strValue.Format("%.2f", ratio);
        r0.m_dLimit = 1.0;
        r0.m_bPassed = LEleRatioPasses(ratio);
        r0.m_strResult = LEleVerdictText(r0.m_bPassed);
        r0.m_nKey1 = 0;
        r0.m_nKey2 = 0;
        AddResult(r0);
        return r0.m_bPassed;
    };
    const bool shearOk = row("抗剪应力比", shearRatio);
    if (out) {
        COutput& o = *out;
        Heading(4, label + "承压验算");
        o << tab << "混凝土承压力：" << endl;
        o << tab << "σ=(2*h" << sub("0") << "/d+1)*[1+(1+1/(2*h" << sub("0") << "/d+1)" << super("^2") << ")"
          << super("^0.5") << "]*V/b" << sub("f") << "/d" << endl;
        o << tab << tab << "=" << "(2×" << h0 << "/" << d << "+1)×[1+(1+1/(2×" << h0 << "/" << d << "+1)"
          << super("^2") << ")" << super("^0.5") << "]×" << V * 0.001 << "/" << bf << "/" << d << "×10"
          << super("^3") << endl;
        o << tab << tab << "=" << sigma << "N/mm" << super("^2") << endl;
        const bool bp = LEleRatioPasses(bearRatio);
        o << tab << sigma << (bp ? " <= " : " > ") << fc;
        Verdict(bp);
    }
    const bool bearOk = row("承压应力比", bearRatio);
    return shearOk && bearOk;
}
