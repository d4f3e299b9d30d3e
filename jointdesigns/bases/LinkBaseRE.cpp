// The embedded base: its inputs, storage, automatic design (embedment depth),
// checks of studs, main bars and the foundation beam, its book and drawing.
#include "LinkBaseRE.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "BaseRules.h"
#include "ConcreteBaseParts.h"
#include "InputDifference.h"
#include "LinkFilletRows.h"
#include "WeldFillet.h"
#include "BreakLine.h"
#include "Dim.h"
#include "DimStyle.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LibData.h"
#include "LinkBeamSecI.h"
#include "Mats.h"
#include "Output.h"
#include "PinNail.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SecData.h"
#include "Stream.h"
#include "TextStyle.h"

QD_IMPLEMENT_LINK(CLinkBaseRE)

const char* const CLinkBaseRE::kDepthFailure = "柱脚埋深无法满足受力条件,自动设计失败!";
const char* const CLinkBaseRE::kStudXFailure = "X向栓钉无法满足受力条件,自动设计失败!";
const char* const CLinkBaseRE::kStudYFailure = "Y向栓钉无法满足受力条件,自动设计失败!";
const char* const CLinkBaseRE::kBarFailure = "钢筋无法满足受力条件,自动设计失败!";
const char* const CLinkBaseRE::kStiffenerFailure = "柱脚上部加劲肋无法满足受力条件,自动设计失败!";

namespace {

// Generate hands this height to the layout twice, as the plate's underside and as the bars' level.
// The drawing code repeats it as a plain 50 (the bed's slopes in DrawMain, t + 50 in
// DrawLeftText), so a change here has to be carried there as well.
constexpr double kBed = 50.0;
// Goes into the second key of a heading row; the rows that hold a ratio carry 0 there.
constexpr int kRowHeading = 2;
// The lowest library grade the depth search falls back on: C25.
constexpr int kLeastFallbackGrade = 2;

using concretebase::StudShear;

} // namespace

CLinkBaseRE::CLinkBaseRE() : CLinkConcreteColumn(CBarGroup::INPUT_ROW_DISTANCE)
{
    // DrawPlanText reads the count of these points as a sign: only with more than two does it
    // dimension the studs of the second direction.
    m_Studs.ResizeInsPt(2);
    m_Stirrups.SetSBHor(15);
    SetDefaultForce();
}

// One table serves all objects of the class. It is built on the first call and not changed
// afterwards, so nothing that belongs to a single joint may enter it.
const CRuleTable& CLinkBaseRE::EmbeddedRules()
{
    static const CRuleTable rules = [] {
        // The page compares exactly (tolerance 0).
        std::vector<SInputRule> r = {
            {IN_SHEAR_X, ERefuse::Below, 0.01, "基础梁X向抗剪面积不得小于或等于零！", 0.0},
            {IN_SHEAR_X, ERefuse::Above, 100000000.0, "基础梁X向抗剪面积不得超过100000000 mm2！", 0.0},
            {IN_SHEAR_Y, ERefuse::Below, 0.01, "基础梁Y向抗剪面积不得小于或等于零！", 0.0},
            {IN_SHEAR_Y, ERefuse::Above, 100000000.0, "基础梁Y向抗剪面积不得超过100000000 mm2！", 0.0},
            {IN_STIFFENER_DEPTH, ERefuse::Below, 0.01, "加劲板距离基础梁顶面不得小于或者等于零！", 0.0},
            {IN_STIFFENER_OVER_EMBED, ERefuse::Above, 0.0, "加劲板距离基础梁顶面不得大于柱脚埋深长度！", 0.0}};
        // The depth's own limits come from the shared helper and stand after the six rules above,
        // in the same table.
        const std::vector<SInputRule> embed = concretebase::EmbedDepthRules(IN_EMBED);
        r.insert(r.end(), embed.begin(), embed.end());
        return CRuleTable(std::move(r));
    }();
    return rules;
}

CRuleTable CLinkBaseRE::InputRules() const
{
    return ConcreteRules(EmbeddedRules());
}

// Gives the rule table the number behind each field. IN_STIFFENER_OVER_EMBED is stored nowhere: it
// is derived from the stiffener's depth and the embedment, so its rule "above 0" compares two
// inputs with each other. A field unknown here goes on to the base class.
bool CLinkBaseRE::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_SHEAR_X: value = m_ShearAreaX.toD(); return true;
    case IN_SHEAR_Y: value = m_ShearAreaY.toD(); return true;
    case IN_STIFFENER_DEPTH: value = m_StiffenerDepth.toD(); return true;
    case IN_STIFFENER_OVER_EMBED: return InputDifference(m_StiffenerDepth.toD(), m_EmbedDepth.toD(), value);
    case IN_EMBED: value = m_EmbedDepth.toD(); return true;
    default: return CLinkConcreteColumn::InputValue(field, value);
    }
}

// Copies the shared concrete part through CopyConcrete, then the six members listed here. A new
// member of this class has to be added here, in operator==, and in Save and Load, or copies,
// comparisons and stored joints will disagree.
CLinkBaseRE& CLinkBaseRE::operator=(const CLinkBaseRE& other)
{
    if (this == &other)
        return *this;
    CopyConcrete(other);
    m_nSpareInt = other.m_nSpareInt;
    m_nSplitPanel = other.m_nSplitPanel;
    m_StiffenerDepth = other.m_StiffenerDepth;
    m_ShearAreaX = other.m_ShearAreaX;
    m_ShearAreaY = other.m_ShearAreaY;
    m_SpareLength = other.m_SpareLength;
    return *this;
}

CLinkBaseRE::~CLinkBaseRE() = default;

// Compares the same six members that operator= copies, after the shared part.
bool CLinkBaseRE::operator==(const CLinkBaseRE& other) const
{
    return SameConcrete(other) && m_nSplitPanel == other.m_nSplitPanel && m_nSpareInt == other.m_nSpareInt &&
           m_StiffenerDepth == other.m_StiffenerDepth && m_SpareLength == other.m_SpareLength &&
           m_ShearAreaY == other.m_ShearAreaY && m_ShearAreaX == other.m_ShearAreaX;
}

// The beam's concrete is written as its identifier only, not as a material. The sequence of the
// values is the storage format and must stay the one Load reads.
void CLinkBaseRE::Save(CStream& ar)
{
    CLinkColumn::Save(ar);
    ar << m_nSpareInt << ConcreteId();
    ar << m_EmbedDepth.toD() << m_StiffenerDepth.toD() << m_ShearAreaX.toD() << m_ShearAreaY.toD()
       << m_SpareLength.toD() << m_nSplitPanel;
}

// Reads back in exactly the order Save writes: the integer, the concrete's identifier, five
// lengths and areas, then the panel flag. The numbers pass through plain doubles and are assigned
// to the members afterwards.
void CLinkBaseRE::Load(CStream& ar)
{
    CLinkColumn::Load(ar);
    int64_t id = 0;
    double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    ar >> m_nSpareInt >> id >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> m_nSplitPanel;
    // Turns the stored identifier back into the beam's concrete.
    LoadConcrete(id);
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

// The stiffener is optional until BuildShaped has set one, hence the test. The base class goes
// first, and the plane and beam numbers are then laid over whatever it set.
void CLinkBaseRE::InitEles()
{
    CLinkConcreteColumn::InitEles();
    if (m_pStiffener) {
        m_pStiffener->SetPlane(0);
        m_pStiffener->SetBeamId(0);
    }
}

// Common construction of the shaped bases. The elements are listed in a fixed order: the column's
// ends, the stiffener, then the welds. FirstDesign has to come last, because the depth search it
// may lead to reads the shape, the stiffener, the shear areas and the forces set before it.
void CLinkBaseRE::BuildShaped(CBaseColumnShape& shape, CLinkBanRect& stiffener, int stiffenerPoints)
{
    shape.Construct();
    shape.AppendEnd(Eles());
    Eles().AddEle(&stiffener);
    shape.AppendWelds(Eles());
    Eles().Reset();
    SetShape(&shape);
    SetStiffenerPlate(&stiffener);
    stiffener.ResizeInsPt(stiffenerPoints);
    SetShearAreasFromSection();
    SetDefaultForce();
    FirstDesign();
}

// The axial force spread evenly over the whole plate, without sign: 1592320 N on 500 × 500 mm
// gives 6.37 N/mm². A plate without area gives 0 instead of a division by zero. The call also
// writes its heading, so it belongs at the point of the book where that heading is due.
CReal CLinkBaseRE::MeanPlatePressure()
{
    Heading(4, "最小底板厚度验算");
    const double area = BasePlate().GetLx().toD() * BasePlate().GetLy().toD();
    return area > 0.0 ? std::fabs(Force(LB_N).toD() / area) : 0.0;
}

// Starting values for the two shear areas, taken from the section's outline. Without a column or
// section the areas keep what they had.
void CLinkBaseRE::SetShearAreasFromSection()
{
    CLinkSec* column = GetColumn();
    if (!column || !column->GetSec())
        return;
    const CRt2D rect = column->GetSec()->GetRt2D();
    const double H = rect.Height().toD(), B = rect.Width().toD();
    // A rectangle 360 wider than the column and reaching 250 beyond its face, less the half of the
    // column that lies inside. For H = 400 and B = 300: X is 660 × 450 − 60000 = 237000 mm², Y is
    // 760 × 400 − 60000 = 244000 mm².
    m_ShearAreaX = (B + 360.0) * (250.0 + H / 2.0) - B * H / 2.0;
    m_ShearAreaY = (H + 360.0) * (250.0 + B / 2.0) - B * H / 2.0;
}

void CLinkBaseRE::Generate()
{
    // The plate lies on its bed, the column's parts stand on it.
    const double t = BasePlate().GetT().toD();
    SLevels levels;
    levels.turnUpLimit = TurnUpLimit();
    levels.plateBottom = kBed;
    levels.partsOnPlate = true;
    // The first stud row starts 100 above the plate's thickness. SizeElements takes the same t +
    // 100 off the embedment to get the studs' height, and DrawLeftText starts the stud chain
    // there, so the three must change together.
    levels.studLevel = t + 100.0;
    levels.rodLength = baserules::EmbeddedRodLength(t, AnchorGroup().Getd().toD());
    levels.barAnchorShort = t;
    levels.barLevel = kBed;
    GenerateConcrete(levels);
}

void CLinkBaseRE::PlaceColumnParts()
{
    // The input measures the stiffener downwards from the beam's top face, the layout upwards from
    // the foot. An embedment of 1200 and a stiffener depth of 100 place it at 1100.
    PlaceStiffener((m_EmbedDepth - m_StiffenerDepth).toD());
}

// Writes to the book only; without one there is nothing to do.
void CLinkBaseRE::OutputBasic()
{
    if (!m_pOutput)
        return;
    OutputConcreteBasic();
    COutput& o = *m_pOutput;
    m_MainBars.OutputBasicInfo("实配钢筋：", m_pOutput);
    o << tab << "近似取X向钢筋保护层厚度：C" << sub("x") << "=" << m_MainBars.GetCx().toD() << " mm" << endl;
    o << tab << "近似取Y向钢筋保护层厚度：C" << sub("y") << "=" << m_MainBars.GetCy().toD() << " mm" << endl;
}

// Runs the checks in the order of the book's chapters. The verdicts travel through the result
// rows, not through the return values, which are dropped here: a check that adds no failing row
// cannot fail the joint.
int CLinkBaseRE::RunCheck()
{
    // Rows of an earlier run would otherwise count in IsAllPassed at the end.
    ClearResults();
    const bool twoDirections = BothStudDirections();
    CheckWelds({"cm", false, "柱脚埋入部分"});

    Heading(3, "底板下混凝土受压验算");
    AddHeadingRow("底板下混凝土验算", 0);
    CheckBed();
    CheckBasePlate();

    Heading(3, "基础梁混凝土验算");
    CheckFoundationBeam();
    CheckTopStiffener();
    CheckStuds(twoDirections);
    CheckBars();
    // Every failing row fails the check.
    return IsAllPassed() ? 1 : 0;
}

// Prepares the shear and widths per direction and leaves the check itself to the base class, with
// a callback that writes this base's own line on where the shear comes from.
void CLinkBaseRE::CheckStuds(bool twoDirections)
{
    CLinkSec* column = GetColumn();
    SStudRun runs[2];
    double widths[2] = {0.0, 0.0};
    // Index 0 is the X direction and takes the moment about y, index 1 takes the moment about x.
    // SizeElements and BearingOf pair them the same way.
    const double M[2] = {Force(LB_MY).toD(), Force(LB_MX).toD()};
    for (int dir = 0; dir < (twoDirections ? 2 : 1); ++dir) {
        CReal h, b, t, tw, r, extra;
        if (column)
            column->GetSecParam(dir, h, b, t, tw, r, extra);
        runs[dir] = {h.toD(), t.toD(), StudShear(M[dir], h.toD(), t.toD())};
        widths[dir] = b.toD();
    }
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    // The product Ec·fc is what the stud check and the stud design both take. Without a concrete
    // it is 0.
    const CReal ecfc = con ? con->GetE() * con->GetFc() : CReal(0.0);
    // Without y studs the detailing's second width is the depth.
    CLinkConcreteColumn::CheckStuds(
        runs, ecfc, widths[0], twoDirections ? widths[1] : runs[0].h, [&](COutput& o, int dir, const SStudRun& run) {
            const char *m = dir == 0 ? "y" : "x", *v = dir == 0 ? "x" : "y";
            // The book shows the moment as a couple between the flanges' centres. With 189.178
            // kN·m, h = 400 and t = 16 the lever is 384 mm and the force 492.7 kN.
            o << tab << (dir == 0 ? "X" : "Y") << "向栓钉承受剪力：V=M" << sub(m) << "/(h" << sub(v) << "-t" << sub(v)
              << ")=" << std::fabs(M[dir]) * 1e-6 << "/(" << run.h << "-" << run.t << ")" << (dir == 0 ? "×10" : " ×10")
              << super("^3") << "=" << run.V.toD() * 0.001 << "kN" << endl;
        });
}

// The design moments of the main bars, used by both the check and the design so that they agree.
// With the default forces and an embedment of 1200 the arm is 1100 mm, and Mx = 13.946 + 189.409 ×
// 1.1 = 222.3 kN·m.
void CLinkBaseRE::MainBarMoments(CReal& mx, CReal& my) const
{
    const double a = m_EmbedDepth.toD() - 100.0;
    // Which way the shear turns against the moment the engineer's signs do
    // not tell: the shear's moment over the depth adds to the moment's size.
    mx = std::fabs(Force(LB_MX).toD()) + std::fabs(Force(LB_VY).toD()) * a;
    my = std::fabs(Force(LB_MY).toD()) + std::fabs(Force(LB_VX).toD()) * a;
}

void CLinkBaseRE::CheckBars()
{
    CReal mx, my;
    MainBarMoments(mx, my);
    if (COutput* out = m_pOutput) {
        COutput& o = *out;
        // The same arm as in MainBarMoments, worked out again for the printed line. If one
        // changes, the other has to follow or the book shows a sum that does not add up.
        const double a = m_EmbedDepth.toD() - 100.0;
        Heading(3, "钢筋验算");
        // The bars take the moments' size, as the lines print it.
        o << tab << "X向弯矩：Mx=|M" << sub("x") << "|+|V" << sub("y") << "|×a=" << std::fabs(Force(LB_MX).toD()) * 1e-6
          << "+" << std::fabs(Force(LB_VY).toD()) * 0.001 << "×" << a << "×10" << super("^-3") << "=" << mx.toD() / 1e6
          << "kN·m" << endl;
        o << tab << "Y向弯矩：My=|M" << sub("y") << "|+|V" << sub("x") << "|×a=" << std::fabs(Force(LB_MY).toD()) * 1e-6
          << "+" << std::fabs(Force(LB_VX).toD()) * 0.001 << "×" << a << "×10" << super("^-3") << "=" << my.toD() / 1e6
          << "kN·m" << endl;
    }
    CheckMainBars(mx, my);
}

// Looks for the smallest embedment at which the foundation beam passes, first with the present
// concrete, then with another from the library. The result is left in the members m_EmbedDepth and
// m_BeamConcrete; a column without a section fails at once and changes nothing.
bool CLinkBaseRE::DesignEmbedDepth()
{
    CLinkSec* column = GetColumn();
    if (!column || !column->GetSec())
        return false;
    const double h = column->Get(SEC_H).toD();
    // Three times the section height, raised to a full 100 mm: h = 400 gives trunc(12.98) = 12, so
    // 1200; h = 410 gives trunc(13.28) = 13, so 1300. The search for h = 400 then runs from 1200
    // to 2000.
    const double d0 = 100.0 * std::trunc(0.03 * h + 0.98);
    const CReal deepest = 5.0 * h;
    // From d0 down in steps of 100 to 5h; a failed search keeps the last
    // depth tried.
    auto search = [&]() {
        // The member itself is the loop variable, since the beam check reads the depth from there.
        // The check answers 1 or 0, hence the comparison with 0.5.
        for (m_EmbedDepth = d0; m_EmbedDepth <= deepest; m_EmbedDepth = m_EmbedDepth + 100.0)
            if (CheckFoundationBeam() > 0.5)
                return true;
        // The loop leaves the depth one step past the limit. For h = 400 it stands at 2100 and
        // returns to 2000, the depth at which the concretes below are tried.
        m_EmbedDepth = m_EmbedDepth - 100.0;
        return false;
    };
    if (search())
        return true;
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    if (!mats)
        return false;
    // A stronger concrete at the last depth tried: the passing one of the
    // smallest identifier.
    const CPtr<CMatConcrete> before = m_BeamConcrete;
    std::map<int64_t, double> values;
    for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it) {
        const CPtr<CMatConcrete>& con = *it;
        // Empty entries and grades below the least one are passed over.
        if (!con || con->GetTypeDetail() < kLeastFallbackGrade)
            continue;
        // Each candidate is tried by putting it in the member, so the one held before must be put
        // back when none passes.
        m_BeamConcrete = con;
        values[con->GetID()] = CheckFoundationBeam().toD();
    }
    int64_t chosen = 0;
    double best = 0.0;
    bool found = false;
    // The check yields only 1 or 0, so all passing concretes tie. The map runs by rising
    // identifier and the strict comparison keeps the first of them, which is how the smallest
    // identifier wins.
    for (const auto& [id, v] : values)
        if (v > 0.0 && v <= 1.0 && v > best) {
            best = v;
            chosen = id;
            found = true;
        }
    if (!found) {
        // Nothing passes: the beam keeps the concrete it had.
        m_BeamConcrete = before;
        return false;
    }
    m_BeamConcrete = mats->GetMatConcrete(chosen);
    // Searches again from the shallowest depth, because the new concrete may pass well before the
    // last one tried. It passed there already, so at the latest that depth ends the search.
    return search();
}

// The automatic design of the whole joint. The order matters: depth, stiffener, plate, weld,
// studs, bars, then the plate again, since the later steps read sizes settled by the earlier ones.
// A failing step does not stop the rest, so the joint still ends with a complete set of sizes.
bool CLinkBaseRE::SizeElements()
{
    InitEles();
    CLinkSec* column = GetColumn();
    if (!column || !column->GetSec()) {
        // The only early way out: without a section none of the sizes below can be derived.
        SetMessage(kNoSection);
        return false;
    }
    if (m_pShape)
        m_pShape->LayOutRodsBefore(AnchorGroup());
    // The stiffener starts again from the thickness its layout lays (its
    // layout keeps a thicker one a design gave it), before the depth
    // search reads it.
    const CReal laid = StiffenerLaidThickness();
    // Without this a thick stiffener from an earlier design would carry over, and repeated designs
    // of the same input could differ.
    if (m_pStiffener && laid > 0.0)
        m_pStiffener->PickSBan(laid, m_pStiffener->GetMat());
    // Every step runs; any that fails fails the design and leaves its
    // message (the last failure's stands).
    bool ok = true;
    auto fail = [&](const char* msg) {
        SetMessage(msg);
        ok = false;
    };
    if (!DesignEmbedDepth())
        fail(kDepthFailure);
    // The stiffener after the depth, which sets the bearing it gathers.
    if (!DesignTopStiffener())
        fail(kStiffenerFailure);

    const double absN = std::fabs(Force(LB_N).toD());
    CLinkBanSolo& plate = BasePlate();
    const bool plateOk = plate.AutoDesign(absN);
    // The plate goes on with 20 mm in the column's steel, whatever thickness the step before ended
    // with. The weld and the studs below are sized on this value; the success of that step is kept
    // in plateOk.
    plate.SetSBan(20.0, ColumnSteel());
    if (!plateOk)
        fail(kPlateFailure);

    // The weld after the plate: its least size follows the plate it stands
    // on.
    const bool weldOk = DesignColumnFillet();
    if (!weldOk)
        fail(kWeldFailure);

    CReal hxR, bxR, txR, twR, rR, extra, hyR, byR, tyR;
    // One call per direction. The web, radius and spare values are shared by both calls and not
    // used afterwards; only the depth, width and flange thickness of each direction are kept
    // apart.
    column->GetSecParam(0, hxR, bxR, txR, twR, rR, extra);
    column->GetSecParam(1, hyR, byR, tyR, twR, rR, extra);
    const double hx = hxR.toD(), bx = bxR.toD(), tx = txR.toD();
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    const CReal ecfc = con ? con->GetE() * con->GetFc() : CReal(0.0);
    // The height left for studs above the plate and the 100 mm to the first row: an embedment of
    // 1200 with a 20 mm plate leaves 1080.
    const CReal Hs = m_EmbedDepth - plate.GetT() - 100.0;
    const bool twoDirections = BothStudDirections();
    // Each direction's studs carry the force from its moment plus the uplift share, and are spread
    // over that direction's flange width.
    if (!m_Studs.AutoDesign(ecfc, Hs, bx, StudShear(Force(LB_MY).toD(), hx, tx) + StudUplift().toD(), 0.0, 0))
        fail(kStudXFailure);
    if (twoDirections &&
        !m_Studs.AutoDesign(ecfc, Hs, byR, StudShear(Force(LB_MX).toD(), hyR.toD(), tyR.toD()) + StudUplift().toD(),
                            0.0, 1))
        fail(kStudYFailure);
    // Comes after both directions are designed, as it works with the studs and both widths.
    FitStuds(bx, byR.toD());

    CReal mx, my;
    MainBarMoments(mx, my);
    const double Lxp = plate.GetLx().toD(), Lyp = plate.GetLy().toD();
    const CPtr<CPinNail> stud0 = m_Studs.GetPinNail(0);
    const double L0 = stud0 ? stud0->GetH().toD() : 0.0;
    // The cage has to clear the studs on both faces: the column's depth, two stud heights and 30
    // mm on each side. For 400 with 80 mm studs this is 620.
    double Sx = std::trunc(hx + 2.0 * L0 + 60.0);
    // The cage also stands 125 mm clear of the plate on each side. With a 500 mm plate that asks
    // for 750, which overrules the 620 of the line above.
    if (Sx < Lxp + 250.0)
        Sx = std::trunc(Lxp + 250.0);
    double Sy = std::trunc(Lyp + 250.0);
    if (twoDirections) {
        const CPtr<CPinNail> stud1 = m_Studs.GetPinNail(1);
        const double L1 = stud1 ? stud1->GetH().toD() : 0.0;
        // Along y the column measures bx, the flange width of the first direction, so the studs of
        // the second direction stand on that measure.
        if (Sy < bx + 2.0 * L1 + 60.0)
            Sy = std::trunc(bx + 2.0 * L1 + 60.0);
    }
    // The bars' rows Sx and Sy apart under a 30 mm cover: each scheme is
    // designed on the cage its own bars make, as the check reads it.
    m_MainBars.SetRowDists(Sx, Sy);
    // The pull on the bars is designed only after a scheme has been found for the moments. A
    // failure there marks the design as failed without setting a message at this point.
    if (!m_MainBars.AutoDesign(0.0, mx, my))
        fail(kBarFailure);
    else if (!DesignBarsForPull(mx, my))
        ok = false;
    // The plate's final design waits until the bars are settled, and the rods are laid out after
    // it so that they follow the final plate.
    if (!DesignBasePlate())
        fail(kPlateFailure);
    if (m_pShape)
        m_pShape->LayOutRodsAfter(AnchorGroup(), plate);
    // The depth search's trial rows say nothing of the joint designed; the
    // plate that does not bear is named by a failing row.
    if (plateOk)
        ok = SettleDesign(ok);
    else
        RefuseNamingRow(GetMessage());
    // Clears the rows only after the design has been settled, and the plate's failing row is added
    // after that. Added earlier, it would be lost with the trial rows.
    ClearResults();
    if (!plateOk)
        AddPlateFailureRow();
    return ok;
}

// Checks shear and bearing of the concrete in both directions, adding a heading row and two rows
// for each direction. It returns 1 when all of them pass and 0 otherwise. The depth search calls
// it many times, so trial rows pile up until the caller clears them.
CReal CLinkBaseRE::CheckFoundationBeam()
{
    CResultInfo head;
    head.m_strItem = "基础梁验算";
    head.m_nKey1 = 0;
    head.m_nKey2 = kRowHeading;
    AddResult(head);
    const CReal ts = m_pStiffener ? m_pStiffener->GetT() : CReal(0.0);
    // The concrete takes each direction's moment and shear whatever the
    // studs: those of an H column stand on its flanges alone.
    bool ok = CheckBeamDirection(0, "X向", true, ts);
    // The call stands before the && so that the second direction is worked out and listed even
    // when the first has failed.
    ok = CheckBeamDirection(1, "Y向", false, ts) && ok;
    return ok ? 1.0 : 0.0;
}

// Collects the section's sizes and the forces of one direction and derives the bearing widths and
// stress from them. The beam check and the stiffener check both start here, so they cannot
// disagree about the stress.
CLinkBaseRE::SBearing CLinkBaseRE::BearingOf(int dir, const CReal& ts) const
{
    SBearing b;
    const CLinkSec* column = GetColumn();
    CReal hcR, bfR, tfR, twR, rR, spare;
    if (column)
        column->GetSecParam(dir, hcR, bfR, tfR, twR, rR, spare);
    b.hc = hcR.toD();
    b.bf = bfR.toD();
    b.tf = tfR.toD();
    b.tw = twR.toD();
    b.r = rR.toD();
    // A box has two webs in this direction, so their thickness counts twice, and its corner radius
    // is taken as 0.
    if (dir == 0 && column && column->GetSec() && column->GetSec()->GetType() == CString("Sec.Base.Box")) {
        b.tw *= 2.0;
        b.r = 0.0;
    }
    b.d = m_EmbedDepth.toD();
    b.ds = m_StiffenerDepth.toD();
    b.ts = ts.toD();
    b.V = std::fabs((dir == 0 ? Force(LB_VX) : Force(LB_VY)).toD());
    b.M = std::fabs((dir == 0 ? Force(LB_MY) : Force(LB_MX)).toD());
    // A moment without shear is the limit of a shear far above: h0 V
    // stays M, so the forms are written with M and V, not with h0.
    b.noV = CReal(b.V) == CReal(0.0);
    b.h0 = b.noV ? 0.0 : std::fabs(b.M / b.V);
    // The strips that press on the concrete, at the stiffener and along the web. With tf = 16, ts
    // = 12, r = 13 and tw = 10: b_e,s = 2 × 28 = 56 and b_e,w = 2 × 29 + 10 = 68.
    b.bes = 2.0 * (b.tf + b.ts);
    b.bew = 2.0 * (b.tf + b.r) + b.tw;
    // This is (2·h0/d + 1)·V multiplied out, so that V = 0 needs no h0. With M = 200 kN·m, V = 200
    // kN and d = 1000 it is 400 + 200 = 600 kN.
    const double alphaV = 2.0 * b.M / b.d + b.V;
    // Guards the case without any force, where both are 0 and the stress comes out as 0.
    const double invAlpha = alphaV > 0.0 ? b.V / alphaV : 0.0;
    // Continuing the numbers, V over alphaV is 1/3, the root 1.054, and with bf = 250 the stress
    // is 600000 × 2.054 / 250 / 1000 = 4.93 N/mm². Without shear the form shrinks to 4M/(bf·d²),
    // as the book prints it.
    b.sigma = alphaV * (1.0 + std::sqrt(1.0 + invAlpha * invAlpha)) / b.bf / b.d;
    return b;
}

// Works out one direction completely before writing anything, so the result rows are the same with
// and without a book.
bool CLinkBaseRE::CheckBeamDirection(int dir, const CString& label, bool first, const CReal& ts)
{
    const SBearing b = BearingOf(dir, ts);
    const double hc = b.hc, bf = b.bf, tf = b.tf, tw = b.tw, r = b.r;
    const double d = b.d, ds = b.ds, t_s = b.ts, V = b.V, M = b.M;
    const double Acs = (dir == 0 ? m_ShearAreaX : m_ShearAreaY).toD();
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    const double Ec = con ? con->GetE().toD() : 0.0, fc = con ? con->GetFc().toD() : 0.0,
                 ft = con ? con->GetFt().toD() : 0.0;

    const bool noV = b.noV;
    const double h0 = b.h0, bes = b.bes, bew = b.bew, sigma = b.sigma;
    // The area pressed in the upper half: the stiffener strip bf × b_e,s plus the web strip b_e,w
    // over d/2, less the patch where they overlap, which would otherwise count twice.
    const double dcDen = bf * bes + d * bew / 2.0 - bes * bew;
    // The centroid of that area below the top face: the stiffener strip and the overlap act at ds,
    // the web strip at d/4, which gives the d²/8. With bf = 250, b_e,s = 56, b_e,w = 68, d = 1000
    // and ds = 100: 9519200 / 44192 = 215 mm.
    const double dc = (bf * bes * ds + d * d * bew / 8.0 - bes * bew * ds) / dcDen;
    // The couple's lever 3d/4 − dc must be positive: a resultant at or
    // below it, or no shear area, leaves no capacity to compare with.
    const double lever = 0.75 * d - dc;
    // The lower resultant, acting at 3d/4, from the moments about the upper one. For M = 200 kN·m,
    // V = 200 kN and dc = 215.4 the lever is 534.6 mm and the force 243.1 / 0.5346 = 454.7 kN.
    const double Vfb = lever > 0.0 ? (M + dc * V) / lever : 0.0;
    const double Vcap = Acs * ft;
    // A zero denominator makes dc infinite or not a number. A dc of minus infinity would still
    // give a positive lever, so the lever's sign alone is not enough of a test.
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
        o << tab << "柱子腹板弯角半径： r"
          << "=" << r << "mm" << endl;
        // The concrete, the depth and the stiffener are the same for both directions and are
        // printed once.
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
        o << tab << "b" << sub("e,s") << "=2*t" << sub("f") << "+2*t" << sub("s") << "=2×" << tf << "+2×" << t_s << "="
          << bes << "mm" << endl;
        o << tab << "柱腹板的有效承压宽度b" << sub("e,w") << "计算：" << endl;
        o << tab << "b" << sub("e,w") << "=2*t" << sub("f") << "+2*r+t" << sub("w") << "=2×" << tf << "+2×" << r << "+"
          << tw << "=" << bew << "mm" << endl;
        o << tab << "钢柱承压区的承压力合力到混凝土顶面的距离d" << sub("c") << "计算：" << endl;
        o << tab << "d" << sub("c") << "=("
          << "b" << sub("f") << "*b" << sub("e,s") << "*d" << sub("s") << "+d*d*b" << sub("e,w") << "/8-b" << sub("e,s")
          << "*b" << sub("e,w") << "*d" << sub("s") << ")/(b" << sub("f") << "*b" << sub("e,s") << "+d*b" << sub("e,w")
          << "/2-b" << sub("e,s") << "*b" << sub("e,w") << ")" << endl;
        o << tab << tab << "=(" << bf << "×" << bes << "×" << ds << "+" << d << "×" << d << "×" << bew << "/8-" << bes
          << "×" << bew << "×" << ds << ")/(" << bf << "×" << bes << "+" << d << "×" << bew << "/2-" << bes << "×"
          << bew << ")" << endl;
        o << tab << tab << "=" << dc << "mm" << endl;
        o << tab << "柱子反弯点距离混凝土顶面高度h" << sub("0") << "计算：" << endl;
        if (noV) {
            o << tab << "V" << sub(v) << "=0，反弯点在无穷远处，h" << sub("0") << "*V" << sub(v) << "=M" << sub(m)
              << endl;
            o << tab << "承受剪力：V=M" << sub(m) << "/(3*d/4-d" << sub("c") << ")=" << M * 1e-6 << "×1000/(3×" << d
              << "/4-" << dc << ")=" << Vfb / 1000.0 << "kN" << endl;
        } else {
            o << tab << "h" << sub("0") << "=M" << sub(m) << "/V" << sub(v) << "=" << M * 1e-6 << "/" << V / 1000.0
              << "×1000=" << h0 << "mm" << endl;
            o << tab << "承受剪力：V=(h" << sub("0") << "+d" << sub("c") << ")*V" << sub(v) << "/(3*d/4-d" << sub("c")
              << ")=(" << h0 << "+" << dc << ")×" << V * 0.001 << "/(3×" << d << "/4-" << dc << ")=" << Vfb / 1000.0
              << "kN" << endl;
        }
        // The area is shown in cm², which explains the /10: 2370 cm² × 1.43 N/mm² / 10 = 338.9 kN.
        o << tab << "最大抵抗剪力：V" << sub("cap") << "=A" << sub("cs") << "*f" << sub("t") << "=" << Acs / 100.0
          << "×" << ft << "/10=" << Vcap / 1000.0 << "kN" << endl;
        const bool sp = LEleRatioPasses(shearRatio);
        o << tab << Vfb / 1000.0 << (sp ? " <= " : " > ") << Vcap / 1000.0;
        Verdict(sp);
        o << endl;
    }
    // Adds one ratio row under the heading of CheckFoundationBeam, which has the same first key,
    // and hands back its verdict. It uses the same pass test as the book's text, so row and text
    // agree.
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
        if (noV) {
            o << tab << "σ=4*M/b" << sub("f") << "/d" << super("^2") << endl;
            o << tab << tab << "=4×" << M * 1e-6 << "/" << bf << "/" << d << "/" << d << "×10" << super("^6") << endl;
        } else {
            o << tab << "σ=(2*h" << sub("0") << "/d+1)*[1+(1+1/(2*h" << sub("0") << "/d+1)" << super("^2") << ")"
              << super("^0.5") << "]*V/b" << sub("f") << "/d" << endl;
            o << tab << tab << "="
              << "(2×" << h0 << "/" << d << "+1)×[1+(1+1/(2×" << h0 << "/" << d << "+1)" << super("^2") << ")"
              << super("^0.5") << "]×" << V * 0.001 << "/" << bf << "/" << d << "×10" << super("^3") << endl;
        }
        o << tab << tab << "=" << sigma << "N/mm" << super("^2") << endl;
        const bool bp = LEleRatioPasses(bearRatio);
        o << tab << sigma << (bp ? " <= " : " > ") << fc;
        Verdict(bp);
        o << endl;
    }
    const bool bearOk = row("承压应力比", bearRatio);
    // Both rows are already in the results here, so a failure in shear does not hide the bearing.
    return shearOk && bearOk;
}

// Checks the stiffener for the part of the bearing it has to carry, and its fillets where the
// shape has them. A joint without a stiffener passes and adds no row.
bool CLinkBaseRE::CheckTopStiffener()
{
    if (!m_pStiffener || !m_pStiffener->IsExist())
        return true;
    CLinkBanRect& plate = *m_pStiffener;
    const int key = plate.GetRowKey();
    HeadingRow("柱脚上部加劲肋验算", key);
    const CReal ts = plate.GetT();
    const double f = plate.GetF().toD();
    bool ok = true;
    for (int dir = 0; dir < 2; ++dir) {
        const SStiffenerAcross shape = StiffenerAcross(dir);
        const double across = shape.width;
        // Written as a negation so that a width that is not a number is skipped too. A direction
        // skipped here adds no row and does not count against the result.
        if (!(across > 0.0))
            continue;
        // The concrete bears on the pressed face over the stiffener's
        // strip b_e,s; what the web strip b_e,w does not take straight
        // the stiffener carries across its section in its own plane (GB
        // 50017-2003 5.1.1).
        const SBearing b = BearingOf(dir, ts);
        // A web strip as wide as the flange leaves the stiffener nothing, so the difference is
        // held at 0. With 4.93 N/mm², b_e,s = 56, bf = 250 and b_e,w = 68: 4.93 × 56 × 182 = 50.2
        // kN.
        const double P = b.sigma * b.bes * std::fmax(b.bf - b.bew, 0.0);
        const double A = across * b.ts;
        // A missing area or strength is turned into "not a number" rather than 0, because 0 would
        // read as an unloaded stiffener.
        const double stress = A > 0.0 ? P / A : std::nan("");
        const double ratio = LEleGuardRatio(f > 0.0 ? stress / f : std::nan(""));
        const bool passes = LEleRatioPasses(ratio);
        const char* const label = dir == 0 ? "X向" : "Y向";
        if (COutput* out = m_pOutput) {
            COutput& o = *out;
            Heading(4, CString(label) + "承压力");
            o << tab << "混凝土承压应力：σ=" << b.sigma << "N/mm" << super("^2") << "，b" << sub("e,s") << "=" << b.bes
              << "mm，b" << sub("f") << "=" << b.bf << "mm，b" << sub("e,w") << "=" << b.bew << "mm" << endl;
            o << tab << "加劲肋承担：P=σ·b" << sub("e,s") << "·(b" << sub("f") << "-b" << sub("e,w") << ")=" << b.sigma
              << "×" << b.bes << "×(" << b.bf << "-" << b.bew << ")×10" << super("^-3") << "=" << P * 0.001 << "kN"
              << endl;
            o << tab << "加劲肋截面：A=b" << sub("s") << "·t" << sub("s") << "=" << across << "×" << b.ts << "=" << A
              << "mm" << super("^2") << endl;
            o << tab << "σ" << sub("s") << "=P/A=" << P * 0.001 << "×10" << super("^3") << "/" << A << "=" << stress
              << (passes ? " <= " : " > ") << "f=" << f << "N/mm" << super("^2");
            Verdict(passes);
            o << endl;
        }
        CResultInfo row;
        row.m_strItem = CString(label) + "加劲肋应力比";
        row.m_dValue = ratio;
        row.m_strValue.Format("%.3f", ratio);
        row.m_dLimit = 1.0;
        row.m_bPassed = passes;
        row.m_strResult = LEleVerdictText(passes);
        row.m_nKey1 = key;
        row.m_nKey2 = 0;
        AddResult(row);
        ok = ok && passes;
        // The weld check stands before the && so that its rows appear even after the plate itself
        // has failed.
        if (shape.fillets)
            ok = CheckTopStiffenerWelds(plate, shape, b.tf, P, label) && ok;
    }
    return ok;
}

// Lays out the fillets along the pressed face and adds their rows under the stiffener's key. The
// pressed part is described by a local section with the flange's thickness and the column's steel.
bool CLinkBaseRE::CheckTopStiffenerWelds(CLinkBanRect& plate, const SStiffenerAcross& shape, double tPressed, double P,
                                         const char* label)
{
    // The force comes from the pressed face into the plates' edges on it,
    // normal to their fillets on both sides (GB 50017-2003 7.1.3; the legs
    // 8.2.7 by the stiffener and the pressed face).
    CLinkBanSec pressed;
    pressed.SetSBan(tPressed, ColumnSteel());
    std::vector<CLine> lines;
    // The width is shared equally among the plates and each plate is welded on both faces: 200 mm
    // on two plates gives four lines of 100 mm.
    for (int i = 0; i < shape.plates; ++i)
        for (const CLine& l : LinkBothFaces(shape.width / shape.plates))
            lines.push_back(l);
    CWeldFillet weld;
    LinkLayFillet(weld, plate, pressed, lines, P, 0.0, 0.0, 0.0);
    const CString heading = CString(label) + "加劲肋与柱角焊缝验算";
    if (COutput* out = m_pOutput) {
        Heading(4, heading);
        *out << tab << "加劲肋承担：P=" << P * 0.001 << "kN，" << shape.plates
             << "块加劲肋，每块沿受压板件双面角焊缝，长" << shape.width / shape.plates << "mm，垂直于焊缝" << endl;
    }
    CResultInfos rows;
    const bool ok = LinkFilletRows(weld, P, 0.0, 0.0, 0.0, m_pOutput, rows);
    for (CResultInfo& r : rows) {
        // The heading row gets this direction's title, otherwise the X and Y weld blocks would
        // carry the same one.
        if (r.m_nKey2 == LROW_HEAD)
            r.m_strItem = heading;
        r.m_nKey1 = plate.GetRowKey();
        AddResult(r);
    }
    return ok;
}

// Thickens the stiffener in steps of 1 mm up to 100 until its check passes, and leaves the last
// thickness picked in place either way. Thickening helps although the load grows with it: with tf
// = 16, going from 12 to 24 mm widens b_e,s from 56 to 80 while the section doubles.
bool CLinkBaseRE::DesignTopStiffener()
{
    if (!m_pStiffener || !m_pStiffener->IsExist())
        return true;
    CLinkBanRect& plate = *m_pStiffener;
    COutput* const book = m_pOutput;
    // The trials must not write to the book. The pointer is put back at the end, so the loop may
    // be left by break but not by a return.
    m_pOutput = nullptr;
    // CheckTopStiffener adds rows and each trial clears them, so the rows present on entry are set
    // aside and added again afterwards.
    const CResultInfos kept = Results();
    // The steel is taken once, before the loop, so that each trial picks its plate in the same
    // one.
    const CPtr<CMatSteel> steel = plate.GetMat();
    bool passed = false;
    for (CReal t = plate.GetT(); t <= 100.0; t += 1.0) {
        if (!plate.PickSBan(t, steel))
            break;
        ClearResults();
        if ((passed = CheckTopStiffener()))
            break;
    }
    ClearResults();
    for (const CResultInfo& r : kept)
        AddResult(r);
    m_pOutput = book;
    return passed;
}

// ---- drawing

namespace {

// A short slanted stroke from a to b, its line heavier: the mark of a bar end or a stirrup.
void Stroke(CGMani& mani, const CPt2D& a, const CPt2D& b)
{
    if (CGLine* l = mani.AddLine(a, b))
        l->SetLineWidth(2, 0.5);
}

// An empty text keeps the measured figure and an adjustment of 0 keeps the drawing's own. The
// result can be null, which the callers that go on to use it have to test.
CDim* AddDim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& at, const CString& text = CString(),
             int adjust = 0)
{
    // The drawing's current settings, the automatic text among them, are
    // taken on adding; this one's own text and adjustment after.
    CDim* added = mani.Add(CDim(a, b, at, CString()));
    if (added && !text.IsEmpty())
        added->SetText(text);
    if (added && adjust != 0)
        added->SetTextAdjustPos(adjust);
    return added;
}

} // namespace

// Draws the base class's part first, then the concrete, then studs, bars and stirrups. View 0 is
// the plan and view 1 the elevation, in which height 0 is the foundation's top and D the beam's
// top face. Other views get only the parts that draw themselves.
void CLinkBaseRE::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkColumn::DrawMain(graph, mode, view);
    CLEleLayer layer(*graph, "Pannel");
    CGMani& mani = *graph->GetMani();
    const double Lx = m_MainBars.GetLx().toD(), Ly = m_MainBars.GetLy().toD(), D = m_EmbedDepth.toD();
    if (view == 0) {
        // The concrete around the cage.
        const double x = Lx / 2.0 + 100.0, y = Ly / 2.0 + 100.0;
        LEleAddLine(mani, CPt2D(-x, -y), CPt2D(x, -y), true);
        LEleAddLine(mani, CPt2D(x, -y), CPt2D(x, y), true);
        LEleAddLine(mani, CPt2D(x, y), CPt2D(-x, y), true);
        LEleAddLine(mani, CPt2D(-x, y), CPt2D(-x, -y), true);
    } else if (view == 1) {
        const double t = BasePlate().GetT().toD(), L = AnchorGroup().AnchorRod().GetLength(-1).toD();
        // The deepened foundation reaches 100 below the rods' lower ends.
        const double U = L - t + 50.0;
        const double x1 = -Lx / 2.0 - 100.0, x2 = Lx / 2.0 + 100.0;
        // The pit's side runs out 100 + U/2 while it drops by U: 365 across for a depth of 530.
        const double xa = x1 - 100.0 - U / 2.0, xb = x2 + 100.0 + U / 2.0;
        auto line = [&](double ax, double ay, double bx, double by, bool dashed = false) {
            LEleAddLine(mani, CPt2D(ax, ay), CPt2D(bx, by), dashed);
        };
        // The outline of beam and foundation, drawn 150 past the pit on each side and closed by
        // the break lines below. The second contour lies 100 under the first.
        line(xa - 150.0, D, xb + 150.0, D);
        line(xa - 150.0, 0.0, xa, 0.0);
        line(xb, 0.0, xb + 150.0, 0.0);
        line(xa - 150.0, -100.0, xa - 100.0, -100.0);
        line(xb + 100.0, -100.0, xb + 150.0, -100.0);
        line(xa, 0.0, xb, 0.0, true);
        line(xa, 0.0, x1, -U);
        line(x1, -U, x2, -U);
        line(x2, -U, xb, 0.0);
        line(xa - 100.0, -100.0, x1 - 100.0, -U - 100.0);
        line(x1 - 100.0, -U - 100.0, x2 + 100.0, -U - 100.0);
        line(x2 + 100.0, -U - 100.0, xb + 100.0, -100.0);
        mani.Add(CBreakLine(CPt2D(xa - 150.0, D), CPt2D(xa - 150.0, -100.0)));
        mani.Add(CBreakLine(CPt2D(xb + 150.0, D), CPt2D(xb + 150.0, -100.0)));
        const double a = BasePlate().GetLx().toD() / 2.0;
        // The bed spreads at 45 degrees, 50 out over its height of 50 below the plate.
        line(-a - 50.0, 0.0, -a, 50.0);
        line(a, 50.0, a + 50.0, 0.0);
        if (m_pStiffener) {
            const CLinkSec* column = GetColumn();
            const bool box = column && column->GetSec() && column->GetSec()->GetType() == CString("Sec.Base.Box");
            m_pStiffener->OutputGraphRect(graph, mode, 1, box);
        }
    }
    m_Studs.OutputGraph(graph, mode, view, false);
    // The bars are drawn over the embedment less 100, the same measure MainBarMoments uses as its
    // arm, cut down to whole millimetres for the integer parameter.
    m_MainBars.OutputGraphBarGroup(static_cast<int>(std::floor(D - 100.0)), true, graph, mode, view, false);
    m_Stirrups.OutputGraphHoop(m_MainBars, false, graph, mode, view, false);
}

void CLinkBaseRE::DrawText(const CPtr<CGraph>& graph, int /*mode*/, int view)
{
    if (view != 0 && view != 1)
        return;
    CLEleLayer layer(*graph, "Dim");
    const double h = TextUnit(*graph).toD() * 0.55;
    if (view == 1) {
        DrawLeftText(*graph, layer, h);
        return;
    }
    DrawPlanText(*graph, layer, h);
}

// Texts and dimensions of the elevation: two chains of levels on the right, the stirrup notes
// around the cage, and the bars' anchorage on its left.
void CLinkBaseRE::DrawLeftText(CGraph& graph, CLEleLayer& layer, double h)
{
    CGMani& mani = *graph.GetMani();
    const double unit = TextUnit(graph).toD();
    const double Lx = m_MainBars.GetLx().toD(), Cx = m_MainBars.GetCx().toD(), D = m_EmbedDepth.toD();
    const double t = BasePlate().GetT().toD(), L = AnchorGroup().AnchorRod().GetLength(-1).toD();
    // A setting of the shared drawing environment, not of one dimension. It must be made before
    // the dimensions, which pick it up when they are added.
    CGEnv::Inst().SetTextAdjustPos(10);
    // The levels on the right, off the concrete around the cage.
    const concretebase::SChainSide right(graph, unit, h, Lx / 2.0 + 100.0, 1.0, false);
    const double x0 = right.From(0);
    auto vdim = [&](double z1, double z2, const CString& text = CString()) {
        AddDim(mani, CPt2D(x0, z1), CPt2D(x0, z2), CPt2D(right.Line(0), z1), text);
    };
    // The short first step's text goes below the foundation top, clear of
    // the next step's.
    AddDim(mani, CPt2D(x0, 0.0), CPt2D(x0, t + 50.0), CPt2D(right.Line(0), 0.0), CString(), 8);
    // From the plate's upper face to the first stud row. With a 20 mm plate the chain runs 0, 70,
    // 120 and goes on with the studs.
    vdim(t + 50.0, t + 100.0);
    const int n = m_Studs.GetRowNum(0);
    const CPtr<CPinNail> stud = m_Studs.GetPinNail(0);
    // A single row has no spacing to show. Six rows at 150 are written as 150×5 and reach 750 up
    // from the first.
    if (stud && n > 1) {
        const double S = stud->GetS().toD();
        CString text;
        text.Format("%.0f×%d", S, n - 1);
        vdim(t + 100.0, t + 100.0 + S * (n - 1), text);
    }
    vdim(D - 50.0, D);
    AddDim(mani, CPt2D(right.From(1), 0.0), CPt2D(right.From(1), D), CPt2D(right.Line(1), 0.0));

    layer.Switch("Text");
    CString text;
    concretebase::RodLabel(mani, AnchorGroup(), 0, -0.4 * L, h / 2.0);

    // The stirrups doubled at the top of the beam.
    auto strokes = [&](double x, double z0, double step, int count) {
        for (int i = 0; i < count; ++i) {
            const double z = z0 + i * step;
            Stroke(mani, CPt2D(x - 2.0 * h, z + 2.0 * h), CPt2D(x + 2.0 * h, z - 2.0 * h));
        }
    };
    // The strokes lie at 200, 150 and 100 below the beam's top.
    strokes(0.0, D - 200.0, 50.0, 3);
    concretebase::TopStirrupsLabel(mani, CPt2D(0.0, D - 200.0), D, -Lx / 2.0 - 100.0, h, unit);
    // Stirrups without a scheme get no note: an empty label names nothing.
    const double xBars = m_MainBars.GetInsPtNum() > 0 ? m_MainBars.GetInsPt(0).x.toD() : 0.0;
    if (const CPtr<CSBHor> hoop = m_Stirrups.GetSBHor()) {
        const double g = hoop->GetGap().toD();
        const CPt2D P(xBars - Lx / 2.0 + Cx + 25.0 + 4.0 * h, D - 200.0 - 6.0 * g);
        // Four strokes at the stirrups' own spacing, starting six spacings below the top group.
        // For 100 mm they stand 800 to 500 below the beam's top, clear of the doubled ones.
        strokes(P.x.toD(), P.y.toD(), g, 4);
        // The note's shelf stands above the beam's top face, over the
        // top stirrups' label: a note as long as a scheme's name laid
        // across the cage would be crossed by its bars and the beam's
        // outline.
        concretebase::LeaderLabel(mani, hoop->GetDesc(), P, CPt2D(P.x.toD(), D + 8.0 * unit + h), unit);
    }

    // The main bars' anchorage left of the cage; bars not placed have none
    // (their check fails on its own row).
    if (!m_MainBars.GetSBCol())
        return;
    const double Dm = m_MainBars.GetMaxD().toD(), xp = xBars - Lx / 2.0 - 100.0;
    const double vert = m_MainBars.GetVertLenX().toD(), turn = m_MainBars.GetTurnLenX().toD();
    LEleAddLine(mani, CPt2D(xp - 2.0 * h, 50.0), CPt2D(xp + 4.0 * h, 50.0), false);
    Stroke(mani, CPt2D(xp - 2.0 * h, 50.0 + 2.0 * h), CPt2D(xp + 2.0 * h, 50.0 - 2.0 * h));
    // With a turned end the mark follows the bend and then runs horizontally to the bar's end;
    // otherwise it is a straight line with a stroke at each end.
    if (turn > 0.0) {
        // The arc is 50 wider than five bar diameters. For a 20 mm bar and a vertical length of
        // 400: r = 150, centre at −250, so the horizontal stretch lies at −400.
        const double r = 5.0 * Dm + 50.0, zc = 50.0 - vert + 5.0 * Dm;
        LEleAddLine(mani, CPt2D(xp, 50.0), CPt2D(xp, zc), false);
        mani.AddArc(CPt2D(xp + r, zc), r, M_PI, 1.5 * M_PI);
        const double z = zc - r, xe = -Lx / 2.0 + Cx + Dm / 2.0 + turn;
        LEleAddLine(mani, CPt2D(xp + r, z), CPt2D(xe, z), false);
        LEleAddLine(mani, CPt2D(xe, z + 4.0 * h), CPt2D(xe, z - 2.0 * h), false);
        Stroke(mani, CPt2D(xe + 2.0 * h, z + 2.0 * h), CPt2D(xe - 2.0 * h, z - 2.0 * h));
    } else {
        const double z = 50.0 - vert;
        LEleAddLine(mani, CPt2D(xp, 50.0), CPt2D(xp, z), false);
        LEleAddLine(mani, CPt2D(xp + 4.0 * h, z), CPt2D(xp - 2.0 * h, z), false);
        Stroke(mani, CPt2D(xp + 2.0 * h, z - 2.0 * h), CPt2D(xp - 2.0 * h, z + 2.0 * h));
    }
    // The figure is the whole anchorage length, written upright beside the middle of the vertical
    // part.
    text.Format("锚长%.0f", m_MainBars.GetFixLenX().toD());
    mani.Add(CText(CPt2D(xp - 6.0 * h, 50.0 - vert / 2.0), text, M_PI / 2.0));
}

// Texts of the plan: the anchor rods' distances on the left and below, the studs' on the right and
// at the top. Keeping each subject on its own sides stops the chains from mixing.
void CLinkBaseRE::DrawPlanText(CGraph& graph, CLEleLayer& layer, double h)
{
    CGMani& mani = *graph.GetMani();
    const double unit = TextUnit(graph).toD();
    const double Lx = m_MainBars.GetLx().toD(), Ly = m_MainBars.GetLy().toD();
    const CLinkBanSolo& plate = BasePlate();
    const double Lxp = plate.GetLx().toD(), Lyp = plate.GetLy().toD();
    const double xc = plate.GetInsPtNum() > 0 ? plate.GetInsPt(0).x.toD() : 0.0;
    const double yc = plate.GetInsPtNum() > 0 ? plate.GetInsPt(0).y.toD() : 0.0;
    // The concrete around the cage; each side's chains stand off it.
    const double xL = -Lx / 2.0 - 100.0, xR = Lx / 2.0 + 100.0;
    const double yT = Ly / 2.0 + 100.0, yB = -Ly / 2.0 - 100.0;
    const concretebase::SChainSide left(graph, unit, h, xL, -1.0, true);
    const concretebase::SChainSide below(graph, unit, h, yB, -1.0, false);
    const concretebase::SChainSide right(graph, unit, h, xR, 1.0, false);
    const concretebase::SChainSide top(graph, unit, h, yT, 1.0, true);
    const CAnchorRodGroup& group = AnchorGroup();
    // An edge distance whose figure does not fit between its feet has it
    // past its own outer end (adjust), so that the two never meet.
    auto edge = [&](const CPt2D& a, const CPt2D& b, const CPt2D& at, int adjust) {
        MoveTightDimText(graph, AddDim(mani, a, b, at, CString(), adjust), a.GetDist(b), adjust);
    };

    // Anchor rows along y, then columns along x: the edge distances, then
    // the plate's whole side.
    const double rowEdge = (Lyp - group.GetRowDist().toD()) / 2.0;
    const double xr = left.From(0);
    // The edge distances are drawn from opposite ends, with adjustments 10 and 8, so that tight
    // figures move away from each other.
    edge(CPt2D(xr, yc + Lyp / 2.0), CPt2D(xr, yc + Lyp / 2.0 - rowEdge), CPt2D(left.Line(0), 0.0), 10);
    edge(CPt2D(xr, yc - Lyp / 2.0 + rowEdge), CPt2D(xr, yc - Lyp / 2.0), CPt2D(left.Line(0), 0.0), 8);
    AddDim(mani, CPt2D(left.From(1), yc + Lyp / 2.0), CPt2D(left.From(1), yc - Lyp / 2.0), CPt2D(left.Line(1), 0.0));
    // What is left of the plate beside the rods, halved: a 500 mm side with columns 300 apart
    // leaves 100 at each edge.
    const double colEdge = (Lxp - group.GetColDist().toD()) / 2.0;
    edge(CPt2D(xc - Lxp / 2.0, yB), CPt2D(xc - Lxp / 2.0 + colEdge, yB), CPt2D(0.0, below.Line(0)), 8);
    edge(CPt2D(xc + Lxp / 2.0 - colEdge, yB), CPt2D(xc + Lxp / 2.0, yB), CPt2D(0.0, below.Line(0)), 10);
    AddDim(mani, CPt2D(xc - Lxp / 2.0, below.From(1)), CPt2D(xc + Lxp / 2.0, below.From(1)), CPt2D(0.0, below.Line(1)));

    // The studs across each face: the two edge distances and, with more
    // than two columns, the span between them.
    auto studs = [&](int dir) {
        CReal hR, wR, tf, tw, r, extra;
        if (const CLinkSec* column = GetColumn())
            column->GetSecParam(dir, hR, wR, tf, tw, r, extra);
        const double W = wR.toD(), c = m_Studs.GetColDist(dir).toD();
        const int n = m_Studs.GetColNum(dir);
        // The distance from the flange's edge to the outer stud column: 200 wide with two columns
        // 100 apart gives 50, a single column gives half the width.
        const double e = (W - c * (n - 1)) / 2.0;
        // Maps a position along the face to the drawing. The first direction's studs are
        // dimensioned along y at the right side, the second's along x at the top.
        auto at = [&](double u) { return dir == 0 ? CPt2D(xR, u) : CPt2D(u, yT); };
        auto line = [&](double u) { return dir == 0 ? CPt2D(right.Line(0), u) : CPt2D(u, top.Line(0)); };
        // One or two columns of studs, no spacing dimensioned between the
        // edge distances: their texts would stand side by side and read as
        // one number; each stands past its own face instead.
        const bool meet = n < 3;
        CDim* upper = AddDim(mani, at(W / 2.0), at(W / 2.0 - e), line(W / 2.0), CString(), 10);
        CDim* lower = AddDim(mani, at(-W / 2.0), at(-W / 2.0 + e), line(-W / 2.0), CString(), 8);
        if (meet && upper && lower) {
            upper->SetTextPos(10);
            lower->SetTextPos(8);
        } else {
            // The size is taken without sign, as columns spread wider than the flange make the
            // edge distance negative.
            MoveTightDimText(graph, upper, CReal(std::fabs(e)), 10);
            MoveTightDimText(graph, lower, CReal(std::fabs(e)), 8);
        }
        if (n - 1 > 1)
            concretebase::StudSpanDim(graph, at(W / 2.0 - e), at(-W / 2.0 + e), line(W / 2.0 - e), c, n - 1, W);
    };
    studs(0);
    if (m_Studs.GetInsPtNum() > 2)
        studs(1);

    layer.Switch("Text");
    concretebase::DrawBarLabels(mani, m_MainBars, m_Stirrups, h);
}
