// What the bases set in concrete share: the concrete and its inputs, the
// checks of bed, welds (GB 50017-2003 7.1.2), studs and main bars (in
// bending, or in eccentric tension under a pull), and the bars' design for
// the pull.
#include "LinkConcreteColumn.h"

#include <cmath>
#include <vector>

#include "BaseRules.h"
#include "ConcreteBaseParts.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "PinNail.h"
#include "SBCol.h"
#include "SecData.h"

const char* const CLinkConcreteColumn::kTensionFailure = "钢筋偏心受拉承载力不足,自动设计失败!承载力比";

namespace {

// The bars of one direction under the column's pull T with the moment M:
// the two faces across the moment z = h0 − a′s apart, each yielding at F.
// Bars equal on both faces leave x = −T/(α1·fc·b) < 2a′s wherever the pull
// stands, so beyond the faces (7.4.3) too they take N·e′ ≤ fy·As·(h0 − a′s)
// (GB 50010-2002 7.4.2-2), e′ = e0 + (h0 − a′s)/2; at T = 0 it is the
// bending of 7.2.5.
struct SFacesUnderPull {
    double T = 0.0, M = 0.0, z = 0.0, F = 0.0;
    // e0 = M/T within (h0 − a′s)/2: the pull between the faces.
    bool Small() const { return !(M > T * z / 2.0); }
    // N·e′, written so that it holds as T goes to 0.
    double Demand() const { return M + T * z / 2.0; }
    double Capacity() const { return F * z; }
    double Ratio() const { return LEleRatio(Demand(), Capacity()); }
};

// The faces normal to x (dir 0, under My) or to y (dir 1, under Mx).
SFacesUnderPull FacesUnderPull(const CBarGroup& bars, int dir, double T, double M)
{
    SFacesUnderPull f;
    f.T = T;
    f.M = M;
    const CPtr<CSBCol> s = bars.GetSBCol();
    if (!s)
        return f;
    f.z = dir == 0 ? bars.GetRowDistX() : bars.GetRowDistY();
    f.F = 2.0 * s->GetFy3().toD() * s->GetAc().toD() +
          (dir == 0 ? s->GetFy1().toD() * bars.GetAcx().toD() : s->GetFy2().toD() * bars.GetAcy().toD());
    return f;
}

// The larger ratio of the two directions.
double PullRatioOfBars(const CBarGroup& bars, double T, double mx, double my)
{
    return std::fmax(FacesUnderPull(bars, 0, T, my).Ratio(), FacesUnderPull(bars, 1, T, mx).Ratio());
}

} // namespace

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
    const CReal N = Force(LB_N);
    if (N < CReal(0.0)) {
        CheckBarsUnderPull(std::fabs(N.toD()), mx.toD(), my.toD());
    } else {
        // A column that presses bears on its plate (the bed's row): the
        // concrete round it takes the moments alone, in bending (GB
        // 50010-2002 7.2.5), where a share of N could only relieve the bars.
        m_MainBars.CalM(mx, my);
        TakeBookRows(m_MainBars);
    }
    m_MainBars.CheckConstruct();
    TakeBookRows(m_MainBars);
}

void CLinkConcreteColumn::CheckBarsUnderPull(double T, double mx, double my)
{
    // The rows those of the bending check, so that a pull growing from 0
    // moves them on from where bending leaves them.
    AddHeadingRow("钢筋群验算", m_MainBars.GetRowKey());
    const CPtr<CSBCol> s = m_MainBars.GetSBCol();
    COutput* out = m_pOutput;
    if (out) {
        *out << tab << "柱脚受拉，N=" << T * 0.001 << "kN，钢筋按偏心受拉验算(GB 50010-2002 7.4.2、7.4.3)：" << endl;
        m_MainBars.OutputBasicInfo("实配钢筋：", out);
    }
    for (int dir : {0, 1}) {
        const SFacesUnderPull f = FacesUnderPull(m_MainBars, dir, T, dir == 0 ? my : mx);
        const char* const axis = dir == 0 ? "X" : "Y";
        const double ratio = f.Ratio();
        const bool passed = LEleRatioPasses(ratio);
        CResultInfo r;
        r.m_strItem = CString(axis) + "向承载力比值";
        r.m_strValue.Format("%.2f", ratio);
        r.m_strLimit = "最大限值1.0";
        r.m_dValue = ratio;
        r.m_dLimit = 1.0;
        r.m_bPassed = passed;
        r.m_strResult = LEleVerdictText(passed);
        r.m_nKey1 = m_MainBars.GetRowKey();
        r.m_nKey2 = LROW_RATIO;
        AddResult(r);
        if (!out)
            continue;
        COutput& o = *out;
        const char* const m = dir == 0 ? "y" : "x";
        const double half = f.z / 2.0, e0 = f.M / f.T;
        o << tab << axis << "向：e" << sub("0") << "=|M" << sub(m) << "|/N=" << f.M * 1e-6 << "/" << T * 0.001 << "×10"
          << super("^3") << "=" << e0 << "mm" << (f.Small() ? " ≤ " : " > ") << "(h" << sub("0") << "-a'" << sub("s")
          << ")/2=" << f.z << "/2=" << half << "mm，";
        if (f.Small())
            o << "小偏心受拉(7.4.2)" << endl;
        else
            o << "大偏心受拉(7.4.3)，两侧钢筋相同，x<2a'" << sub("s") << "，按式(7.4.2-2)" << endl;
        o << tab << "e'=e" << sub("0") << "+(h" << sub("0") << "-a'" << sub("s") << ")/2=" << e0 << "+" << half << "="
          << e0 + half << "mm" << endl;
        const double Am = dir == 0 ? m_MainBars.GetAcx().toD() : m_MainBars.GetAcy().toD();
        const double fm = dir == 0 ? s->GetFy1().toD() : s->GetFy2().toD();
        o << tab << "单侧钢筋：f" << sub("y") << "A" << sub("s") << "=(" << s->GetFy3().toD() << "×"
          << 2.0 * s->GetAc().toD() << "+" << fm << "×" << Am << ")×10" << super("^-3") << "=" << f.F * 0.001 << "kN"
          << endl;
        o << tab << "N·e'=" << T * 0.001 << "×" << e0 + half << "×10" << super("^-3") << "=" << f.Demand() * 1e-6
          << "kN·m，f" << sub("y") << "A" << sub("s") << "(h" << sub("0") << "-a'" << sub("s") << ")=" << f.F * 0.001
          << "×" << f.z << "×10" << super("^-3") << "=" << f.Capacity() * 1e-6 << "kN·m" << endl;
        o << tab << r.m_strItem << "：" << r.m_strValue << "，" << r.m_strLimit;
        Verdict(passed);
        o << endl;
    }
}

bool CLinkConcreteColumn::DesignBarsForPull(const CReal& mx, const CReal& my)
{
    const CReal N = Force(LB_N);
    const double T = std::fabs(N.toD()), Mx = mx.toD(), My = my.toD();
    auto ratio = [&] { return PullRatioOfBars(m_MainBars, T, Mx, My); };
    if (!(N < CReal(0.0)) || (m_MainBars.GetSBCol() && LEleRatioPasses(ratio())))
        return true;
    auto detailed = [this] {
        m_MainBars.CheckConstruct();
        for (const CResultInfo& r : m_MainBars.GetResults())
            if (!r.m_bPassed)
                return false;
        return true;
    };
    const CPtr<CSBCol> kept = m_MainBars.GetSBCol();
    const int keptX = m_MainBars.GetXNum(), keptY = m_MainBars.GetYNum();
    // A cage given by its row distances keeps them whatever its bars.
    const bool byRows = m_MainBars.GetInputKind() == CBarGroup::INPUT_ROW_DISTANCE;
    const double rowX = m_MainBars.GetRowDistX(), rowY = m_MainBars.GetRowDistY();
    std::vector<CPtr<CSBCol>> schemes;
    if (m_MainBars.GetFix()) {
        if (kept)
            schemes.push_back(kept);
    } else if (const CPtr<CSBCols> lib = m_MainBars.GetSBCols()) {
        for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it)
            if (!((*it)->GetDiameter3() < CReal(22.0)))
                schemes.push_back(*it);
    }
    CPtr<CSBCol> best;
    int bestX = 0, bestY = 0;
    double bestA = 0.0, least = kLEleNoRatio;
    // Each scheme's bars anchored as they will be laid out: the anchorage
    // is detailing its diameter sets.
    auto lay = [&](const CPtr<CSBCol>& scheme) {
        m_MainBars.SetSBCol(scheme);
        if (byRows)
            m_MainBars.SetRowDists(rowX, rowY);
        Generate();
    };
    for (const CPtr<CSBCol>& scheme : schemes) {
        lay(scheme);
        // The counts for the moments that give each face the pull's N·e′.
        const double zx = m_MainBars.GetRowDistX(), zy = m_MainBars.GetRowDistY();
        if (!LEleRatioPasses(m_MainBars.AutoDesignM(Mx + T * zy / 2.0, My + T * zx / 2.0).toD()) || !detailed())
            continue;
        // The counts round to whole bars: a face still short takes one
        // more while the detailing holds.
        for (int dir : {0, 1})
            while (!LEleRatioPasses(FacesUnderPull(m_MainBars, dir, T, dir == 0 ? My : Mx).Ratio())) {
                const int n = dir == 0 ? m_MainBars.GetXNum() : m_MainBars.GetYNum();
                dir == 0 ? m_MainBars.SetXNum(n + 1) : m_MainBars.SetYNum(n + 1);
                if (!detailed()) {
                    dir == 0 ? m_MainBars.SetXNum(n) : m_MainBars.SetYNum(n);
                    break;
                }
            }
        least = std::fmin(least, ratio());
        const double A = m_MainBars.GetA().toD();
        if (LEleRatioPasses(ratio()) && (!best || A < bestA)) {
            best = scheme;
            bestX = m_MainBars.GetXNum();
            bestY = m_MainBars.GetYNum();
            bestA = A;
        }
    }
    lay(best ? best : kept);
    m_MainBars.SetXNum(best ? bestX : keptX);
    m_MainBars.SetYNum(best ? bestY : keptY);
    m_MainBars.ClearResult();
    if (best)
        return true;
    if (kept)
        least = std::fmin(least, ratio());
    SetMessage(CString(kTensionFailure) + CString::Formatted("%.3f", least));
    return false;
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
