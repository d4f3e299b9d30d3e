// What the bases set in concrete share: the concrete and its inputs, the
// checks of bed, welds (GB 50017-2003 7.1.2), studs, main bars and tension.
#include "LinkConcreteColumn.h"

#include <cmath>

#include "BaseRules.h"
#include "ConcreteBaseParts.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "PinNail.h"
#include "SecData.h"

const char* const CLinkConcreteColumn::kTensionHeading = "柱脚抗拉验算";

CLinkConcreteColumn::CLinkConcreteColumn(CBarGroup::EInputKind barInput)
{
    EditPlateOnItsOwnPage();
    m_MainBars.SetInputKind(barInput);
    Eles().AddEle(&m_Studs);
    Eles().AddEle(&m_MainBars);
    Eles().AddEle(&m_Stirrups);
    Eles().Reset();
    SetIsRigid(true);
    concretebase::UseDetailingRod(AnchorGroup().AnchorRod());
}

CLinkConcreteColumn::~CLinkConcreteColumn() = default;

void CLinkConcreteColumn::CopyConcrete(const CLinkConcreteColumn& other)
{
    CLinkColumn::operator=(other);
    m_BeamConcrete = other.m_BeamConcrete;
    m_EmbedDepth = other.m_EmbedDepth;
}

bool CLinkConcreteColumn::SameConcrete(const CLinkConcreteColumn& other) const
{
    return CLinkColumn::operator==(other) && GetBeamConcrete().get() == other.GetBeamConcrete().get() &&
           m_EmbedDepth == other.m_EmbedDepth;
}

CPtr<CMatConcrete> CLinkConcreteColumn::GetBeamConcrete() const
{
    if (!m_BeamConcrete)
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
            m_BeamConcrete = mats->GetDefaultConcrete();
    return m_BeamConcrete;
}

void CLinkConcreteColumn::SetBeamConcrete(const CPtr<CMatConcrete>& con)
{
    if (con.get() != m_BeamConcrete.get())
        m_BeamConcrete = con;
}

void CLinkConcreteColumn::SetOutput(COutput* out)
{
    CLinkColumn::SetOutput(out);
    m_Studs.SetOutput(out);
    m_MainBars.SetOutput(out);
    m_Stirrups.SetOutput(out);
}

void CLinkConcreteColumn::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = below = true;
    front = extra = false;
}

CReal CLinkConcreteColumn::GetColumnDrawLength() const
{
    return CReal(1.3) * m_EmbedDepth;
}

CRuleTable CLinkConcreteColumn::ConcreteRules(const CRuleTable& own) const
{
    return WithColumnRules(concretebase::WithStudRules(own, FourFaceStuds()));
}

bool CLinkConcreteColumn::InputValue(int32_t field, double& value) const
{
    if (field == IN_WELDS_OFF_PLATE && CLinkColumn::InputValue(field, value)) {
        // The four-flange columns' two more flange welds too.
        const double more = WeldsOffPlate({m_pFlangeWeld3, m_pFlangeWeld4});
        if (std::isfinite(value) && !(more <= value))
            value = more;
        return true;
    }
    return concretebase::StudValue(m_Studs, FourFaceStuds(), field, value) || CLinkColumn::InputValue(field, value);
}

void CLinkConcreteColumn::InitEles()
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
    if (m_pShape) {
        m_pShape->LinkWelds(FilletWeld(), FlangeWeld1(), FlangeWeld2(), &plate, GetWeldType());
        m_pShape->BoundFilletByWeb(FilletWeld());
    }
}

void CLinkConcreteColumn::SetShape(CBaseColumnShape* shape)
{
    m_pShape = shape;
    SetColumn(shape ? &shape->End() : nullptr);
    m_pFlangeWeld3 = shape ? shape->Weld3() : nullptr;
    m_pFlangeWeld4 = shape ? shape->Weld4() : nullptr;
    if (shape && shape->StudsOnFourFaces())
        m_Studs.SetBoth(1);
}

void CLinkConcreteColumn::OutputConcreteBasic()
{
    CLinkColumn::OutputBasic();
    COutput& o = *m_pOutput;
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    o << tab << "基础梁混凝土采用" << (con ? con->GetName() : CString()) << endl;
    o << tab << "基础埋深：" << m_EmbedDepth.toD() / 1000.0 << "m" << endl;
    m_Studs.OutputBasicInfo(CString(), m_pOutput);
}

void CLinkConcreteColumn::WriteWeldTakesNAlone(COutput& out, const SWeldBook& book) const
{
    // The weld's own lines below say the moments and shears are zero: they
    // are its share, not the column's.
    out << tab << "柱底弯矩和剪力由" << book.carrier
        << "承担，柱与底板的焊缝只承受轴力|N|=" << std::fabs(Force(LB_N).toD()) * 0.001
        << "kN，焊缝验算中弯矩和剪力取为零" << endl;
}

CReal CLinkConcreteColumn::FilletShareOfN()
{
    const double absN = std::fabs(Force(LB_N).toD());
    // Only flange butt welds beside it share |N|, as the check has it.
    if (GetWeldType() != 1)
        return absN;
    CReal nb, nf;
    concretebase::ButtShareOf(*this, m_pFlangeWeld3, m_pFlangeWeld4).Share(absN, nb, nf);
    return nf;
}

bool CLinkConcreteColumn::DesignColumnFillet()
{
    CWeldFillet& fillet = FilletWeld();
    if (GetWeldType() != 0 && !fillet.IsExist())
        return true;
    // The share follows the leg (its area), so it is taken afresh on each
    // leg's lines.
    return DesignFilletOnItsLines([&] { LayColumnWelds(); },
                                  [&](bool check) {
                                      const CReal nf = FilletShareOfN();
                                      return check ? fillet.Cal(nf, 0.0, 0.0, 0.0, 0.0) != 0
                                                   : fillet.AutoDesign(nf, 0.0, 0.0, 0.0, 0.0);
                                  });
}

void CLinkConcreteColumn::CheckWelds(const SWeldBook& book)
{
    COutput* out = m_pOutput;
    const double absN = std::fabs(Force(LB_N).toD());
    CWeldFillet& fillet = FilletWeld();
    if (GetWeldType() == 1) {
        // The flange butt welds checked as one weld, whose rows belong to
        // the first.
        CWeldButt both;
        concretebase::CombineFlangeButts(*this, m_pFlangeWeld3, m_pFlangeWeld4, both);
        both.SetOutput(out);
        if (!fillet.IsExist()) {
            // The butt welds alone join column and plate: they take every
            // force (GB 50017-2003 7.1.2). The weld lies in the column's
            // axes (the depth along x), so each force keeps its axis.
            Heading(3, "对接焊缝验算");
            both.Cal(baserules::ButtWeldAxial(Force(LB_N)), Force(LB_VX), Force(LB_VY), Force(LB_MX), Force(LB_MY));
            TakeRows(both);
        } else {
            // Beside a fillet weld the welds take |N| alone: the column's
            // moments and shears reach the foundation through the concrete
            // around it, checked on the main bars (|Mx|, |My|) and the studs.
            const concretebase::SButtShare share = concretebase::ButtShareOf(*this, m_pFlangeWeld3, m_pFlangeWeld4);
            CReal nb, nf;
            share.Share(absN, nb, nf);
            if (out) {
                Heading(3, "内力分配");
                WriteWeldTakesNAlone(*out, book);
                concretebase::WriteButtShare(*out, share, book.areaUnit, book.tabbedSum, absN, nb.toD(), nf.toD());
            }
            Heading(3, "翼缘对接焊缝验算");
            both.Cal(nb, 0.0, 0.0, 0.0, 0.0);
            TakeRows(both);
            Heading(3, "腹板角焊缝验算");
            fillet.Cal(nf, 0.0, 0.0, 0.0, 0.0);
        }
        both.SetOutput(nullptr);
    } else {
        // So does a fillet weld alone.
        Heading(3, "角焊缝验算");
        if (out)
            WriteWeldTakesNAlone(*out, book);
        fillet.Cal(FilletShareOfN(), 0.0, 0.0, 0.0, 0.0);
    }
    // A fillet weld out of use is neither checked nor booked.
    if (fillet.IsExist()) {
        TakeRows(fillet);
        fillet.CheckConstruct();
        TakeRows(fillet);
    }
}

int64_t CLinkConcreteColumn::ConcreteId() const
{
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    return con ? con->GetID() : 0;
}

void CLinkConcreteColumn::LoadConcrete(int64_t id)
{
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        if (CPtr<CMatConcrete> con = mats->GetMatConcrete(id))
            m_BeamConcrete = con;
}

void CLinkConcreteColumn::AddUnplacedRow(const CLEle& e, const char* item)
{
    CResultInfo r;
    r.m_strItem = item;
    r.m_strValue = "未布置";
    r.m_strResult = LEleVerdictText(false);
    r.m_bPassed = false;
    r.m_nKey1 = e.GetRowKey();
    r.m_nKey2 = LROW_DETAIL;
    AddResult(r);
    if (m_pOutput) {
        *m_pOutput << tab << item << "：" << r.m_strValue;
        Verdict(false);
        *m_pOutput << endl;
    }
}

void CLinkConcreteColumn::CheckMainBars(const CReal& mx, const CReal& my)
{
    if (!m_MainBars.GetSBCol()) {
        AddUnplacedRow(m_MainBars, "纵向钢筋");
        return;
    }
    m_MainBars.CalM(mx, my);
    TakeBookRows(m_MainBars);
    m_MainBars.CheckConstruct();
    TakeBookRows(m_MainBars);
}

void CLinkConcreteColumn::CheckBed()
{
    const CReal N = Force(LB_N);
    if (N < CReal(0.0)) {
        AddBedUnloadedRow();
        return;
    }
    BasePlate().CheckN(std::fabs(N.toD()));
    TakeRows(BasePlate());
}

bool CLinkConcreteColumn::CheckTension()
{
    const CReal N = Force(LB_N);
    if (!(N < CReal(0.0)))
        return true;
    const double T = std::fabs(N.toD());
    CPtr<CSBCol> s = m_MainBars.GetSBCol();
    // Corner bars, then the middle bars of the faces normal to x and to y.
    const double Ac = s ? 4.0 * s->GetAc().toD() : 0.0, Ax = 2.0 * m_MainBars.GetAcx().toD(),
                 Ay = 2.0 * m_MainBars.GetAcy().toD();
    const double fyc = s ? s->GetFy3().toD() : 0.0, fx = s ? s->GetFy1().toD() : 0.0, fy = s ? s->GetFy2().toD() : 0.0;
    const CAnchorRodGroup& rods = AnchorGroup();
    const int n = rods.IsExist() ? rods.GetCount() : 0;
    const double Nt = n > 0 ? rods.AnchorRod().GetNt().toD() : 0.0;
    double Ns = 0.0, Na = 0.0;
    TensionCapacity(Ns, Na);
    const double ratio = LEleRatio(T, Ns + Na);
    const bool passed = LEleRatioPasses(ratio);
    AddHeadingRow(kTensionHeading, 0);
    CResultInfo r;
    r.m_strItem = "抗拉承载力比";
    r.m_strValue.Format("%.3f", ratio);
    r.m_nKey1 = 0;
    r.m_nKey2 = LROW_RATIO;
    r.m_dValue = ratio;
    r.m_dLimit = 1.0;
    r.m_bPassed = passed;
    r.m_strResult = LEleVerdictText(passed);
    AddResult(r);
    if (COutput* out = m_pOutput) {
        Heading(3, kTensionHeading);
        *out << tab << "柱轴向拉力：N=" << T * 0.001 << "kN，由纵向钢筋和锚栓受拉承担" << endl;
        *out << tab << "纵向钢筋：N" << sub("s") << "=f" << sub("y") << "A" << sub("s") << "=(" << fyc << "×" << Ac
             << "+" << fx << "×" << Ax << "+" << fy << "×" << Ay << ")×10" << super("^-3") << "=" << Ns * 0.001 << "kN"
             << endl;
        *out << tab << "锚栓：N" << sub("a") << "=n×N" << sub("t") << "=" << n << "×" << Nt * 0.001 << "=" << Na * 0.001
             << "kN" << endl;
        *out << tab << "N" << sub("s") << "+N" << sub("a") << "=" << Ns * 0.001 << "+" << Na * 0.001 << "="
             << (Ns + Na) * 0.001 << "kN" << (passed ? " >= " : " < ") << T * 0.001;
        Verdict(passed);
        *out << endl;
    }
    return passed;
}

void CLinkConcreteColumn::TensionCapacity(double& Ns, double& Na) const
{
    CPtr<CSBCol> s = m_MainBars.GetSBCol();
    const double Ac = s ? 4.0 * s->GetAc().toD() : 0.0, Ax = 2.0 * m_MainBars.GetAcx().toD(),
                 Ay = 2.0 * m_MainBars.GetAcy().toD();
    const double fyc = s ? s->GetFy3().toD() : 0.0, fx = s ? s->GetFy1().toD() : 0.0, fy = s ? s->GetFy2().toD() : 0.0;
    Ns = fyc * Ac + fx * Ax + fy * Ay;
    const CAnchorRodGroup& rods = AnchorGroup();
    const int n = rods.IsExist() ? rods.GetCount() : 0;
    Na = n > 0 ? n * rods.AnchorRod().GetNt().toD() : 0.0;
}

int CLinkConcreteColumn::StudRowsThatFit(int dir) const
{
    const CPtr<CPinNail> stud = m_Studs.GetPinNail(dir);
    const double S = stud ? stud->GetS().toD() : 0.0;
    if (!(S > 0.0))
        return -1;
    // The height the plate and the clear top leave, rows at the stud's
    // spacing from 100 above its foot: the layout the design gives.
    const double height = m_EmbedDepth.toD() - BasePlate().GetT().toD() - 100.0;
    const double rows = std::trunc((height - 100.0) / S + 1.0);
    return rows < 0.0 ? 0 : static_cast<int>(rows);
}

int CLinkConcreteColumn::StudColsThatFit(int dir, double B) const
{
    const CPtr<CPinNail> stud = m_Studs.GetPinNail(dir);
    if (!stud)
        return -1;
    // The detailing's least edge distance at both sides of the face.
    const double span = B - 2.0 * (stud->GetD() / 2.0 + 20.0);
    if (CReal(span) < 0.0)
        return 0;
    const double dist = m_Studs.GetColDist(dir).toD();
    // Columns at no distance stand on one another: one line of studs.
    if (!(CReal(dist) > 0.0))
        return 1;
    const double cols = std::trunc(span / dist + 1.0 + 1e-9);
    return cols > PINGROUP_PARA::kMostCols ? PINGROUP_PARA::kMostCols : static_cast<int>(cols);
}

CReal CLinkConcreteColumn::StudUplift() const
{
    const double N = Force(LB_N).toD();
    if (!(CReal(N) < CReal(0.0)))
        return 0.0;
    return std::fabs(N) / (BothStudDirections() ? 4.0 : 2.0);
}

void CLinkConcreteColumn::FitStuds(double bx, double by)
{
    for (int dir : {0, 1}) {
        if (dir == 1 && !BothStudDirections())
            continue;
        const int rows = StudRowsThatFit(dir);
        if (rows >= 1 && m_Studs.GetRowNum(dir) > rows)
            m_Studs.SetRowNum(rows, dir);
        const CPtr<CPinNail> stud = m_Studs.GetPinNail(dir);
        if (!stud)
            continue;
        const double least = 4.0 * stud->GetD();
        if (m_Studs.GetColNum(dir) > 1 && m_Studs.GetColDist(dir) < CReal(least))
            m_Studs.SetColDist(least, dir);
        const int cols = StudColsThatFit(dir, dir == 0 ? bx : by);
        if (cols >= 1 && m_Studs.GetColNum(dir) > cols)
            m_Studs.SetColNum(cols, dir);
    }
}

void CLinkConcreteColumn::CheckStuds(const SStudRun (&runs)[2], const CReal& ecfc, double bx, double second,
                                     const StudShearLine& line)
{
    AddHeadingRow("栓钉群验算", m_Studs.GetRowKey());
    COutput* out = m_pOutput;
    if (out) {
        Heading(3, "栓钉验算");
        m_Studs.OutputBasicInfo(CString(), out);
    }
    for (int dir : {0, 1}) {
        const char* const axis = dir == 0 ? "X" : "Y";
        if (dir == 1 && !BothStudDirections()) {
            if (out) {
                Heading(4, "Y向栓钉验算");
                *out << tab << "Y向未布置栓钉，满足要求！" << endl;
            }
            continue;
        }
        SStudRun run = runs[dir];
        if (out) {
            const char* const v = dir == 0 ? "x" : "y";
            Heading(4, CString(axis) + "向栓钉验算");
            *out << tab << axis << "向截面高度：h" << sub(v) << "=" << run.h << "mm" << endl;
            *out << tab << axis << "向翼缘厚度：t" << sub(v) << "=" << run.t << "mm" << endl;
            line(*out, dir, run);
        }
        const CReal uplift = StudUplift();
        if (uplift > CReal(0.0)) {
            const CReal total = run.V + uplift;
            if (out)
                *out << tab << "柱脚受拉，每侧栓钉另承受上拔力：N" << sub("u") << "=|N|/"
                     << (BothStudDirections() ? 4 : 2) << "=" << std::fabs(Force(LB_N).toD()) * 0.001 << "/"
                     << (BothStudDirections() ? 4 : 2) << "=" << uplift.toD() * 0.001 << "kN，V=" << run.V.toD() * 0.001
                     << "+" << uplift.toD() * 0.001 << "=" << total.toD() * 0.001 << "kN" << endl;
            run.V = total;
        }
        // Only the rows that fit the embedment carry: a layout of more is
        // refused by its own row and checked on the rows that fit.
        // Only the rows that fit the embedment and the columns that fit the
        // face carry: a layout of more is refused by its own row and
        // checked on what fits.
        const int rows = m_Studs.GetRowNum(dir), fit = StudRowsThatFit(dir);
        const int cols = m_Studs.GetColNum(dir), fitCols = StudColsThatFit(dir, dir == 0 ? bx : second);
        auto refuse = [&](const char* what, int count, int most, const char* where) {
            CResultInfo r;
            r.m_strItem = CString(axis) + "向栓钉" + what + "数";
            r.m_strValue.Format("%d", count);
            r.m_strLimit = CString::Formatted("%s最多%d", where, most) + what;
            r.m_bPassed = false;
            r.m_strResult = "不满足";
            r.m_dValue = count;
            r.m_dLimit = most;
            r.m_nKey1 = m_Studs.GetRowKey();
            r.m_nKey2 = LROW_DETAIL;
            AddResult(r);
            if (out)
                *out << tab << axis << "向栓钉" << what << "数：" << count << "，" << where << "最多布置" << most
                     << what << "，按" << most << what << "计算，不满足！" << endl;
        };
        if (fit >= 0 && rows > fit) {
            refuse("行", rows, fit, "埋入高度内");
            m_Studs.SetRowNum(fit, dir);
        }
        if (fitCols >= 0 && cols > fitCols) {
            refuse("列", cols, fitCols, "截面宽度内");
            m_Studs.SetColNum(fitCols, dir);
        }
        m_Studs.CalShear(ecfc, run.V, dir);
        m_Studs.SetRowNum(rows, dir);
        m_Studs.SetColNum(cols, dir);
        TakeBookRows(m_Studs);
    }
    m_Studs.CheckConstruct(bx, second);
    TakeBookRows(m_Studs);
}

void CLinkConcreteColumn::LayColumnWelds()
{
    concretebase::IntersectColumnWelds(*this, m_pShape, m_pFlangeWeld3, m_pFlangeWeld4);
}

void CLinkConcreteColumn::GenerateConcrete(const SLevels& levels)
{
    CLinkBanSolo& plate = BasePlate();
    if (m_pShape) {
        InitEles();
        m_pShape->TurnUp(levels.turnUpLimit);
        if (levels.partsOnPlate)
            m_pShape->SetPartStarts(plate.GetT().toD() + levels.plateBottom);
        m_pShape->SwitchWelds(GetWeldType(), FilletWeld(), FlangeWeld1(), FlangeWeld2());
        PlaceColumnParts();
        m_pShape->SetDefaultPts();
        concretebase::AlignRodsWithPlate(*this);
    }
    LayColumnWelds();
    CLinkSec* column = GetColumn();
    const double H = column ? column->Get(SEC_H).toD() : 0.0, B1 = column ? column->Get(SEC_B1).toD() : 0.0;
    const double t = plate.GetT().toD();
    plate.ResizeInsPt(1);
    plate.GetInsPt(0) = CPt3D(0.0, 0.0, levels.plateBottom + t / 2.0);

    CAnchorRodGroup& group = AnchorGroup();
    if (group.GetInsPtNum() < 1)
        group.ResizeInsPt(1);
    group.GetInsPt(0).z = levels.plateBottom + t;
    group.AnchorRod().SetLength(levels.rodLength);

    concretebase::PlaceStuds(m_Studs, H, B1, levels.studLevel);
    concretebase::AnchorMainBars(m_MainBars,
                                 std::trunc(group.AnchorRod().GetLength(-1).toD() + 30.0 - levels.barAnchorShort));
    m_MainBars.ResizeInsPt(1);
    m_MainBars.GetInsPt(0) = CPt3D(0.0, 0.0, levels.barLevel);

    m_Stirrups.ResizeInsPt(1);
    m_Stirrups.GetInsPt(0) = CPt3D(0.0, 0.0, m_EmbedDepth - 100.0);
}
