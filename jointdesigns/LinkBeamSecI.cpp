// The I-beam joint base: beam member, further members, section copy, the
// column drawing and the dimension helpers.
#include "LinkBeamSecI.h"

#include "GLLStr.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BoltGroupRect.h"
#include "Dim.h"
#include "DimStyle.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Geometry.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBan.h"
#include "LinkBanRing.h"
#include "LinkPlateSection.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "Stream.h"
#include "TextStyle.h"
#include "WeldButt.h"

// Gives I-beam joints their common ground: rules for entered values, links to the member they
// stand on, shared web, weld and panel zone checks, and helpers that draw columns and dimension
// chains. Rules and values meet by field number: BeamRules and InputRules say what is refused,
// InputValue supplies the number tested. Column flag 0 makes InitEles copy the beam's sizes onto
// the columns, so it must run before geometry or drawing reads them. Checks append rows to the
// result list and write to the book when a writer is attached; the drawing helpers share text and
// dimension settings held by CGEnv.
QD_IMPLEMENT_LINK(CLinkBeamSecI)

CReal LinkCos(const CReal& a)
{
    return std::cos(a.toD());
}
CReal LinkSin(const CReal& a)
{
    return std::sin(a.toD());
}
CReal LinkSqrt(const CReal& a)
{
    return std::sqrt(a.toD());
}
CReal LinkFabs(const CReal& a)
{
    return std::fabs(a.toD());
}

// The single-precision factor for 1/180 is slightly large, so 60 becomes radians worth about
// 60.0000015 degrees. BeamAngleFromRadians rounds to float and gets 60 back, which matters because
// the angle rules compare with their bounds exactly.
double BeamAngleToRadians(float degrees)
{
    return static_cast<double>(degrees) * static_cast<double>(0.0055555557f) * 3.1415926535897;
}

float BeamAngleFromRadians(double radians)
{
    return static_cast<float>(radians * 57.29577951308402);
}

namespace {

// The gap's messages are made from the page's prefix; each text lives as
// long as the program, as a rule's message must.
const char* BeamGapText(const char* prefix, const char* tail)
{
    // A std::set keeps its nodes in place as it grows, so a pointer handed out earlier stays valid
    // after later inserts. Asking again for the same prefix and tail finds the stored text and
    // returns the same pointer.
    static std::set<std::string> texts;
    return texts.insert(std::string(prefix) + tail).first->c_str();
}

// The pages compare the single-precision value they hold exactly with the
// bound.
constexpr double kBeamExact = 0.0;

} // namespace

// The order of the rules is part of the result, since the first broken one is what a refusal
// reports. The row bits choose which pairs are added; the beam's own length is tested in any case.
// AtMost and AtLeast refuse the bound itself, Above and Below let it pass: a length of 1000 is
// refused, 1000.5 and 100000 are accepted.
CRuleTable CLinkBeamSecI::BeamRules(const SBeamInputs& inputs)
{
    using R = ERefuse;
    const uint32_t rows = inputs.rows;
    const bool right = (rows & SBeamInputs::RIGHT) != 0;
    std::vector<SInputRule> r = {
        {IN_LENGTH, R::AtMost, 1000.0, right ? "右梁构件长度太小了" : "梁构件长度太小了", kBeamExact},
        {IN_LENGTH, R::Above, 100000.0, right ? "右梁构件长度太大了" : "梁构件长度太大了", kBeamExact}};
    const auto add = [&r](std::initializer_list<SInputRule> more) { r.insert(r.end(), more); };
    if (rows & SBeamInputs::ANGLE) {
        const char* m = right ? "右梁构件倾角必须在(-60,60)的范围内" : "梁构件倾角必须在(-60,60)的范围内";
        add({{IN_ANGLE, R::AtMost, -60.0, m, kBeamExact}, {IN_ANGLE, R::AtLeast, 60.0, m, kBeamExact}});
    }
    if (rows & SBeamInputs::LEFT_LENGTH)
        add({{IN_LEFT_LENGTH, R::AtMost, 1000.0, "左梁构件长度太小了", kBeamExact},
             {IN_LEFT_LENGTH, R::Above, 100000.0, "左梁构件长度太大了", kBeamExact}});
    if (rows & SBeamInputs::LEFT_ANGLE) {
        const char* m = "左梁构件倾角必须在(120,240)的范围内";
        add({{IN_LEFT_ANGLE, R::AtMost, 120.0, m, kBeamExact}, {IN_LEFT_ANGLE, R::AtLeast, 240.0, m, kBeamExact}});
    }
    const auto gap = [&] {
        if (rows & SBeamInputs::GAP)
            add({{IN_GAP, R::AtMost, 0.0, BeamGapText(inputs.gapPrefix, "的间距不能小于等于零"), kBeamExact},
                 {IN_GAP, R::Above, 100.0, BeamGapText(inputs.gapPrefix, "的间距太大了"), kBeamExact}});
    };
    const auto cantilever = [&] {
        if (rows & SBeamInputs::CANTILEVER)
            add({{IN_CANTILEVER, R::AtMost, 0.0, "悬伸臂长度不能小于等于零", kBeamExact},
                 {IN_CANTILEVER, R::Above, 10000.0, "悬伸臂长度太大了", kBeamExact}});
    };
    // The bit changes order alone: with both values broken, it decides whether the cantilever's
    // message or the gap's comes first. Each lambda still tests its own row bit, so neither rule
    // appears unless it was asked for.
    if (rows & SBeamInputs::CANTILEVER_FIRST) {
        cantilever();
        gap();
    } else {
        gap();
        cantilever();
    }
    if (rows & SBeamInputs::COLUMN_LENGTH)
        add({{IN_COLUMN_LENGTH, R::AtMost, 500.0, "柱构件长度太小了", kBeamExact},
             {IN_COLUMN_LENGTH, R::Above, 30000.0, "柱构件长度太大了", kBeamExact}});
    // The upper limit of an inset depends on the section, so it cannot be a constant bound here.
    // The two OVER fields carry the inset less its limit, which InputValue works out, and anything
    // above 0 is refused.
    if (rows & SBeamInputs::INSETS)
        add({{IN_INSET_LEFT, R::Below, 0.0, "加劲肋缩进主梁左侧翼缘值不能小于零", kBeamExact},
             {IN_INSET_LEFT_OVER, R::Above, 0.0, "加劲肋缩进主梁左侧翼缘值太大了", kBeamExact},
             {IN_INSET_RIGHT, R::Below, 0.0, "加劲肋缩进主梁右侧翼缘值不能小于零", kBeamExact},
             {IN_INSET_RIGHT_OVER, R::Above, 0.0, "加劲肋缩进主梁右侧翼缘值太大了", kBeamExact}});
    return CRuleTable(std::move(r));
}

// Half of section value 9, less half of value 2, less 30 mm: with 200 and 8 the limit is 100 - 4 -
// 30 = 66. Without a section the limit is 0, so any positive inset then counts as too large.
double CLinkBeamSecI::LapInsetLimit(const CSecBase* main)
{
    if (!main)
        return 0.0;
    return 0.5 * main->Get(9).toD() - 0.5 * main->Get(2).toD() - 30.0;
}

// An existing pipe ring adds its stub width rules behind the beam's, so a broken beam rule is
// reported first. Their field numbers are raised by kRingField to keep them apart from the beam's
// own; InputValue takes the same offset off again, and the two must stay in step.
CRuleTable CLinkBeamSecI::InputRules() const
{
    const CRuleTable beam = BeamRules(BeamInputs());
    const CLinkBanRing* ring = PipeRing();
    if (!ring || !ring->IsExist())
        return beam;
    // The stub widths' bound follows the beam's flange and the column's
    // diameter, which the ring does not know.
    const auto sectionValue = [](const CLinkSec* member, int id) {
        // A missing member or section gives 0 instead of being dereferenced, so the rules can be
        // built before the joint has its column.
        return member && member->GetSec() ? member->Get(id).toD() : 0.0;
    };
    std::vector<SInputRule> rules = beam.Rules();
    using R = CLinkBanRing;
    const std::vector<SInputRule> stubs =
        ring->StubWidthRules(sectionValue(m_pColumn, SEC_D), sectionValue(&m_Beam, SEC_B1))
            .ForFields({{R::IN_B, kRingField + R::IN_B},
                        {R::IN_UPPER_B, kRingField + R::IN_UPPER_B},
                        {R::IN_LOWER_B, kRingField + R::IN_LOWER_B}});
    rules.insert(rules.end(), stubs.begin(), stubs.end());
    return CRuleTable(std::move(rules));
}

bool CLinkBeamSecI::InputValue(int32_t field, double& value) const
{
    // Numbers above kRingField belong to the ring and go to it with the offset removed. Without a
    // ring the answer is false, meaning there is no value to test.
    if (field > kRingField) {
        const CLinkBanRing* ring = PipeRing();
        return ring && ring->InputValue(field - kRingField, value);
    }
    // As the page holds it.
    const auto shown = [&value](const CReal& v) {
        // Rounding to single precision first keeps the exact comparison in line with what the page
        // shows: a stored 1000.00001 becomes 1000 and is refused as too short.
        value = static_cast<float>(v.toD());
        return true;
    };
    const CLinkSec* left = LeftBeamMember();
    switch (field) {
    case IN_LENGTH: return shown(m_Beam.Line().GetLength());
    case IN_ANGLE: value = BeamAngleFromRadians(m_Beam.Line().GetAngle().toD()); return true;
    case IN_LEFT_LENGTH: return left && shown(left->GetLength());
    case IN_LEFT_ANGLE: {
        if (!left)
            return false;
        // The left beam's range is (120, 240), so a negative angle is turned by a full circle
        // before the test: -150 becomes 210 and passes.
        float a = BeamAngleFromRadians(left->Line().GetAngle().toD());
        if (a < 0)
            a += 360.0f;
        value = a;
        return true;
    }
    case IN_COLUMN_LENGTH: return m_pColumn && shown(m_pColumn->GetLength());
    case IN_INSET_LEFT_OVER:
    case IN_INSET_RIGHT_OVER: {
        double inset = 0.0;
        // The inset is read through the virtual call, so an override in a derived class can supply
        // it; when that gives no value, this field has none either. With an inset of 70 and a
        // limit of 66 the result is 4, which the rule refuses.
        if (!InputValue(field == IN_INSET_LEFT_OVER ? IN_INSET_LEFT : IN_INSET_RIGHT, inset))
            return false;
        value = inset - LapInsetLimit(m_pColumn ? m_pColumn->GetSec().get() : nullptr);
        return true;
    }
    default: return CLinkBase::InputValue(field, value);
    }
}

// The element list receives the address of this object's own beam. A constructor that skipped this
// step would leave the beam out of whatever the base does through the list, copying and storing
// included.
CLinkBeamSecI::CLinkBeamSecI()
{
    m_Beam.SetTaperType(1);
    const CLine axis(0.0, 0.0, 6000.0, 0.0);
    m_Beam.SetLine(&axis);
    Eles().AddEle(&m_Beam);
}

// Delegating to the default constructor first puts the copy's own beam in its list; the assignment
// then has an element to copy the other beam into.
CLinkBeamSecI::CLinkBeamSecI(const CLinkBeamSecI& other) : CLinkBeamSecI()
{
    *this = other;
}

// The beam travels with the base's element list. The pointers to the column and the second member
// are left as they are, because they refer to this joint's members and copying them would tie it
// to the other's. A new stored field belongs here and in operator==, Save and Load.
CLinkBeamSecI& CLinkBeamSecI::operator=(const CLinkBeamSecI& other)
{
    if (this == &other)
        return *this;
    CLinkBase::operator=(other);
    m_strColumnName = other.m_strColumnName;
    m_nColumnFlag = other.m_nColumnFlag;
    m_BoltDist = other.m_BoltDist;
    return *this;
}

CLinkBeamSecI::~CLinkBeamSecI() = default;

// Both axes start at the joint's origin and run 6000 mm away from it, the lower one down and the
// upper one up. Flag 0 lets InitEles size both columns from the beam.
void CLinkBeamSecI::StandOnColumns(CLinkSec& lower, CLinkSec& upper)
{
    const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
    lower.SetLine(&down);
    upper.SetLine(&up);
    SetColumn(&lower);
    SetSecond(&upper);
    SetColumnName("柱");
    SetColumnFlag(0);
}

// Flag 1 keeps InitEles from overwriting the main beam's section with the sizes of the beam that
// laps onto it.
void CLinkBeamSecI::LapOnMainBeam(CLinkSecI& main, const CLine& axis)
{
    SetColumnFlag(1);
    main.SetAxial(false);
    main.SetLine(&axis);
    SetColumn(&main);
    SetColumnName("被搭接梁");
}

// Keeps the length the main beam has and resets its axis to start at the origin and run straight
// up; the length is read before the line is replaced.
void CLinkBeamSecI::LayMainBeamAxis(CLinkSecI& main)
{
    const CLine axis(0.0, 0.0, 0.0, main.GetLength());
    main.SetLine(&axis);
}

// The flange's outstand on one side of the web, less the inset c: a 200 mm flange with an 8 mm web
// and an inset of 10 leaves (200 - 8)/2 - 10 = 86 mm.
CReal CLinkBeamSecI::LapStiffenerWidth(const CLinkSecI& main, const CReal& c)
{
    return (main.Get(SEC_B1) - main.Get(SEC_TW)) / 2.0 - c;
}

// Nothing is returned: a failure shows in the rows taken after each step. The argument order
// differs between the calls (M, V, N for shear, V, N, 0, M for the layout, N, V for the plate), so
// a swapped pair would compile and give wrong figures.
void CLinkBeamSecI::CheckWebBolts(CBoltGroupRect& bolts, const CReal& M, const CReal& V, const CReal& N)
{
    Heading(3, CString("腹板螺栓群验算"));
    CReal ratio = 0.0;
    bolts.CalShear(M, V, N, ratio, CString("腹板"));
    TakeRows(bolts);
    bolts.CheckConstruct(V, N, 0.0, M);
    TakeRows(bolts);

    Heading(3, CString("腹板连接板验算"));
    bolts.CheckLinkBan(N, V, CString("腹板"));
    TakeRows(bolts);
}

// The shear's share is added by magnitude so that it cannot relieve the moment, and M's sign is
// put back at the end. M = -100 kN·m with V = 50 kN at 200 mm gives -(100 + 10) = -110 kN·m; a
// zero M gives a positive result.
CReal CLinkBeamSecI::MomentBeyondFace(const CReal& M, const CReal& V, const CReal& x)
{
    const CReal m = LinkFabs(M) + LinkFabs(V) * LinkFabs(x);
    return M < 0.0 ? CReal(0.0) - m : m;
}

// The welds lie at mid-thickness of the flanges, at ±(H - t)/2: for H = 400 and t = 13 that is
// ±193.5 mm. No shear is passed, as CheckStubWebButt takes V on the web weld. The heading goes in
// first so that the rows and book lines follow it, and the rows are keyed to the flange plate.
void CLinkBeamSecI::CheckStubFlangeButts(ILinkBan& flange, const CReal& B, const CReal& t, const CReal& N,
                                         const CReal& M)
{
    // Full penetration over the plates' thickness and width: the two welds
    // carry the flanges' share as one section.
    const CReal y = (Beam().Get(SEC_H) - t) / 2.0;
    CWeldButt weld;
    weld.AddLine(CLine((CReal(0.0) - B / 2.0).toD(), y.toD(), (B / 2.0).toD(), y.toD()));
    weld.AddLine(CLine((CReal(0.0) - B / 2.0).toD(), (CReal(0.0) - y).toD(), (B / 2.0).toD(), (CReal(0.0) - y).toD()));
    weld.SetLinkBan1(&flange);
    weld.SetH(t);
    HeadingRow("悬伸段翼缘与柱连接焊缝验算", flange.GetRowKey());
    weld.SetOutput(m_pOutput);
    weld.Cal(N, 0.0, 0.0, M, 0.0);
    weld.SetOutput(nullptr);
    TakeRowsFor(weld, flange);
}

// A single vertical weld of length hw centred on the beam's axis, so N acts without eccentricity
// and M and V are the web's share as the caller split them.
void CLinkBeamSecI::CheckStubWebButt(ILinkBan& web, const CReal& hw, const CReal& t, const CReal& N, const CReal& V,
                                     const CReal& M)
{
    CWeldButt weld;
    weld.AddLine(CLine(0.0, (CReal(0.0) - hw / 2.0).toD(), 0.0, (hw / 2.0).toD()));
    weld.SetLinkBan1(&web);
    weld.SetH(t);
    HeadingRow("悬伸段腹板与柱连接焊缝验算", web.GetRowKey());
    weld.SetOutput(m_pOutput);
    weld.Cal(N, 0.0, V, M, 0.0);
    weld.SetOutput(nullptr);
    TakeRowsFor(weld, web);
}

// Explains in the book a moment the caller has already worked out; it does not alter it. The
// factor 10^-3 turns kN times mm into kN·m: 50 kN × 200 mm gives 10. With no set-back there is
// nothing to explain and no line appears.
void CLinkBeamSecI::StubSetBackLine(const CReal& back, const CReal& Ml)
{
    COutput* o = m_pOutput;
    if (!o || !(back > 0.0))
        return;
    const CReal M = Force(LF_M), V = Force(LF_V);
    *o << tab << "悬伸段与柱腹板连接焊缝处弯矩：M=|M|+|V|×e=" << LinkFabs(M) / 1.0e6 << "+" << LinkFabs(V) / 1000.0
       << "×" << back << "×10" << super("^-3") << "=" << LinkFabs(Ml) / 1.0e6 << "kN·m" << endl;
}

// The lever runs to the middle of the gap: L = 190 and a = 20 give 200 mm. The moment is returned
// in any case; a null where, or no writer, just leaves out the book line.
CReal CLinkBeamSecI::SpliceMomentLine(const char* where, const CReal& L, const CReal& a)
{
    const CReal M = Force(LF_M), V = Force(LF_V);
    const CReal Ml = MomentBeyondFace(M, V, L + 0.5 * a);
    if (COutput* o = where ? m_pOutput : nullptr) {
        // A hogging or sagging M keeps its sign: the line shows it outside
        // the sum of the magnitudes, so that its operands give its result.
        const bool neg = M < 0.0;
        *o << tab << where << "：M" << sub("l") << "=" << (neg ? "-(" : "") << "|M|+|V|*(L+0.5*a)" << (neg ? ")" : "")
           << "=" << (neg ? "-(" : "") << LinkFabs(M).toD() * 1e-6 << "+" << LinkFabs(V).toD() * 0.001 << "×("
           << L.toD() << "+0.5×" << a.toD() << ")×10" << super("^-3") << (neg ? ")" : "") << "=" << Ml.toD() * 1e-6
           << "kN·m" << endl;
    }
    return Ml;
}

// Takes e to the centre of the bolt group and steps back half its width to the first column: e =
// 150 with three columns at 75 gives 75 mm. Hole heights are centred on the plate's middle, so
// four rows at 70 lie at -105, -35, 35 and 105. With one column e is used unchanged.
SLinkPlateSection CLinkBeamSecI::BoltColumnSection(const CBoltGroupRect& g, const CReal& h, const CReal& e)
{
    const int nr = g.GetRowNum(), nc = g.GetColNum();
    SLinkPlateSection sec{h, e - CReal(nc > 1 ? nc - 1 : 0) * g.GetColDist() / 2.0, "腹板连接板第一列螺栓处净截面"};
    sec.d0 = g.Bolt().Getdo();
    const CReal p = g.GetRowDist();
    for (int i = 0; i < nr; ++i)
        sec.holes.push_back((CReal(i) * p - CReal(nr - 1) * p / 2.0).toD());
    return sec;
}

// The result is a magnitude, whatever the signs of Mw, Vw and e. The working (L + a)/2 is printed
// only when the lever names its plate; e itself comes from the caller and is not derived from
// those lengths here.
CReal CLinkBeamSecI::EccentricWebMoment(const CReal& Mw, const CReal& Vw, const CReal& e, const SLinkWebLever& lever)
{
    const CReal M = LinkFabs(Mw) + LinkFabs(Vw) * LinkFabs(e);
    if (COutput* o = m_pOutput) {
        *o << tab << "腹板螺栓群中心至剪力作用线的距离：e=";
        if (lever.plate)
            *o << "(L" << sub(lever.plate) << "+a)/2=(" << lever.Lx.toD() << "+" << lever.a.toD() << ")/2=";
        *o << LinkFabs(e).toD() << "mm" << endl;
        *o << tab << "腹板螺栓群承担的弯矩：M=|M" << sub("w") << "|+|V" << sub("w")
           << "|×e=" << LinkFabs(Mw).toD() * 1e-6 << "+" << LinkFabs(Vw).toD() * 0.001 << "×" << LinkFabs(e).toD()
           << "×10" << super("^-3") << "=" << M.toD() * 1e-6 << "kN·m" << endl;
    }
    return M;
}

// Puts the two walls that face the beam at their own mid-thickness, mirrored about the axis.
// Turned one way these are the flange plates, the other way the webs: an axial box with H = 400
// and 16 mm flanges gets ±192. BoxWallAcrossBeam must choose by the same test, or place and
// thickness would belong to different plates.
void CLinkBeamSecI::BoxWallsAcrossBeam(CLinkSecI& box)
{
    const CReal x0 =
        box.IsAxial() ? (box.Get(SEC_H) - box.Get(SEC_TF1)) / 2.0 : (box.Get(SEC_B1) - box.Get(SEC_TW)) / 2.0;
    CLinkBanSec& walls = box.LinkBan2();
    // The points are indexed just below, so the list must hold two before they are written.
    walls.ResizeInsPt(2);
    walls.GetInsPt(0).x = x0;
    walls.GetInsPt(1).x = CReal(0.0) - x0;
}

CReal CLinkBeamSecI::BoxWallAcrossBeam(const CLinkSecI& box)
{
    return box.IsAxial() ? box.Get(SEC_TF1) : box.Get(SEC_TW);
}

// Returns the joint's one wall plate, so the next call changes what an earlier pointer shows;
// finish with one wall before asking for another. Without a steel the plate keeps the material it
// was created with.
ILinkBan* CLinkBeamSecI::ColumnWall(const CReal& t, const CPtr<CMatSteel>& steel)
{
    // The wall as it is, not the next stock plate: the thinner plate sets
    // the largest leg.
    CPtr<CSBan> wall(new CSBan);
    wall->SetT(t);
    if (steel)
        wall->SetMat(CPtr<CMat>(steel));
    m_ColumnWall.SetSBan(wall);
    return &m_ColumnWall;
}

// Passed is the caller's verdict and is not recomputed from v and l, so the three must agree. The
// row carries key 0, not an element's row key, and row kind 1, which a caller may replace
// afterwards.
CResultInfo CLinkBeamSecI::GeneralCheckRow(const char* item, const CString& value, const CString& limit, bool passed,
                                           double v, double l)
{
    CResultInfo r;
    r.m_strItem = CString(item);
    r.m_strValue = value;
    r.m_strLimit = limit;
    r.m_bPassed = passed;
    r.m_strResult = CString(passed ? "满足" : "不满足");
    r.m_nKey1 = 0;
    r.m_nKey2 = 1;
    r.m_dValue = v;
    r.m_dLimit = l;
    return r;
}

// The row is added with or without a writer; only the book line depends on one.
void CLinkBeamSecI::AddSizeRow(const CResultInfo& row, const char* relation, const CString& rule)
{
    if (COutput* o = m_pOutput) {
        // The book writes the unit after the limit, so a bracketed unit is cut from the item's
        // name here: "x(mm)" prints as "x". The result row keeps the full name.
        CString item = row.m_strItem;
        const int unit = item.Find("(");
        if (unit > 0)
            item = item.Left(unit);
        // A failed row states the opposite relation.
        const CString rel(relation);
        const char* shown = row.m_bPassed ? relation : rel == CString("≤") ? ">" : rel == CString("≥") ? "<" : "≠";
        *o << tab << item << "：" << row.m_strValue << " " << shown << " " << rule << "="
           << CString::Formatted("%g", row.m_dLimit) << "mm";
        Verdict(row.m_bPassed);
        *o << endl;
    }
    AddResult(row);
}

bool CLinkBeamSecI::operator==(const CLinkBeamSecI& other) const
{
    return CLinkBase::operator==(other) && m_strColumnName == other.m_strColumnName &&
           m_nColumnFlag == other.m_nColumnFlag && m_BoltDist == other.m_BoltDist;
}

// Load reads in exactly this order, with the bolt distance as a plain double. A field added to one
// must go to the same place in the other, or whatever follows in the record is misread.
void CLinkBeamSecI::Save(CStream& ar)
{
    SaveBase(ar);
    ar << m_strColumnName << m_nColumnFlag << m_BoltDist.toD();
}

void CLinkBeamSecI::Load(CStream& ar)
{
    LoadBase(ar);
    double d = 0.0;
    ar >> m_strColumnName >> m_nColumnFlag >> d;
    m_BoltDist = d;
}

// Old rows are cleared first, or a second check would add to them. The 1 means just that this
// level raises no failure of its own: the base's Check still fails the joint on any failing row.
int CLinkBeamSecI::RunCheck()
{
    ClearResults();
    CheckGeneral();
    return 1;
}

// Works while the column flag is 0 and a column is set. Both column members take the beam's sizes,
// each section kind through its own fields, and both flanges take the beam's first flange
// thickness. A member without a section, or of a kind other than I, box or pipe, is skipped.
void CLinkBeamSecI::InitEles()
{
    if (m_nColumnFlag == 0 && m_pColumn) {
        const CReal B1 = m_Beam.Get(SEC_B1), B2 = m_Beam.Get(SEC_B2), H = m_Beam.Get(SEC_H);
        const CReal Cy = m_Beam.Get(SEC_CY), Cx = m_Beam.Get(SEC_CX), Tf1 = m_Beam.Get(SEC_TF1);
        const CReal Tw = m_Beam.Get(SEC_TW), b1 = m_Beam.Get(SEC_b1), b2 = m_Beam.Get(SEC_b2);
        for (CLinkSec* m : {m_pColumn, m_pSecond}) {
            if (!m || !m->GetSec())
                continue;
            CSecBase& s = *m->GetSec();
            const CString key = s.GetType();
            // A column that already holds the beam's sizes, as its last read
            // measured them, keeps its outline: setting them again would
            // only measure it again (the properties set below are measured
            // over).
            if (key == CString("Sec.Base.I")) {
                if (!s.HoldsAsRead({{SEC_B1, B1.toD()},
                                    {SEC_B2, B2.toD()},
                                    {SEC_b1, b1.toD()},
                                    {SEC_b2, b2.toD()},
                                    {SEC_H, H.toD()},
                                    {SEC_TF1, Tf1.toD()},
                                    {SEC_TF2, Tf1.toD()},
                                    {SEC_TW, Tw.toD()}})) {
                    s.Set(SEC_B1, B1);
                    s.Set(SEC_B2, B2);
                    // The web's place on the flanges goes with the widths, or a
                    // narrower column's web would end up off-centre.
                    s.Set(SEC_b1, b1);
                    s.Set(SEC_b2, b2);
                    s.Set(SEC_H, H);
                    s.Set(SEC_TF1, Tf1);
                    s.Set(SEC_TF2, Tf1);
                    s.Set(SEC_TW, Tw);
                    s.Set(SEC_CY, Cy);
                    s.Set(SEC_CX, Cx);
                }
            } else if (key == CString("Sec.Base.Box")) {
                if (!s.HoldsAsRead({{SEC_B0, B1.toD()},
                                    {SEC_H, H.toD()},
                                    {SEC_TF1, Tf1.toD()},
                                    {SEC_TF2, Tf1.toD()},
                                    {SEC_TW, Tw.toD()}})) {
                    // The width as the section gives it and as its outline
                    // and the joint's drawings read it.
                    s.Set(SEC_B0, B1);
                    s.Set(SEC_B, B1);
                    s.Set(SEC_H, H);
                    s.Set(SEC_CY, Cy);
                    s.Set(SEC_CX, Cx);
                    s.Set(SEC_TF1, Tf1);
                    s.Set(SEC_TF2, Tf1);
                    s.Set(SEC_TW, Tw);
                }
            } else if (key == CString("Sec.Base.Pipe")) {
                // A pipe has no separate flanges, so the beam's height becomes the diameter and
                // its web thickness the wall: a 400 × 8 beam gives a 400 mm pipe with an 8 mm wall
                // and its centre at 200.
                if (!s.HoldsAsRead({{SEC_D, H.toD()}, {SEC_T, Tw.toD()}})) {
                    s.Set(SEC_D, H);
                    s.Set(SEC_CY, H / 2.0);
                    s.Set(SEC_CX, H / 2.0);
                    s.Set(SEC_T, Tw);
                }
            } else {
                continue;
            }
            // The outline and the wall plates follow the new section: the
            // welds on the column take their thickness from its plates.
            const CLine axis = m->Line();
            // Runs even when the sizes were already held, so the member's outline and plates are
            // laid from the section in either case. The axis is copied beforehand and handed back,
            // which keeps the member where it stood.
            m->SetSec(m->GetSec(), &axis);
        }
    }
    m_Beam.SetPlane(1);
}

// The length drawn is 1.3 beam heights, changed by the rise of the sloping beam over its farther
// end offset: longer on the side it slopes towards, shorter on the other. With H = 400, an offset
// of 200 and 30 degrees, side 1 gets 520 + 115.5 = 635.5 and side 0 gets 404.5. A negative length
// is cut to 0.
CReal CLinkBeamSecI::GetColumnDrawLength(int side) const
{
    const CReal H = m_Beam.Get(SEC_H);
    if (!m_pColumn)
        return CReal(1.3) * H;
    const CReal x0 = m_Beam.Line().GetStPt().x;
    const CReal e1 = m_Beam.Line1().GetStPt().x - x0, e4 = m_Beam.Line4().GetStPt().x - x0;
    const CReal l = e1 > e4 ? e1 : e4;
    const double a = m_Beam.Line().GetAngle().toD();
    const double s = ((side == 1 && a >= 0.0) || (side != 1 && a < 0.0)) ? 1.0 : -1.0;
    const double len = 1.3 * H.toD() + s * l.toD() * std::fabs(std::sin(a) / std::cos(a));
    return len < 0.0 ? 0.0 : len;
}

// Side 0 is the column and side 1 the second member, the numbering GetColumnDrawLength expects.
// Projection 2 is drawn against the beam, the others by the member itself, and projection 1 gets
// no break line.
void CLinkBeamSecI::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Column"));
    CLinkSec* members[2] = {m_pColumn, m_pSecond};
    for (int side = 0; side < 2; ++side) {
        CLinkSec* m = members[side];
        if (!m)
            continue;
        m->Cross(GetColumnDrawLength(side));
        const int proj = m->GetProjectType(view);
        if (proj == 2) {
            m->OutputGraphFront(graph, m_Beam, false);
            m->GenBreakLine(graph, mode, view);
        } else {
            m->OutputGraph(graph, mode, view, false);
            if (proj != 1)
                m->GenBreakLine(graph, mode, view);
        }
    }
}

void ChainDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& off, int adjust, const CString& text)
{
    ChainDimAt(graph, a, b, off, adjust, text);
}

// The dimension line passes through the midpoint of a and b moved by off, so off sets its distance
// from the part. The text position is written to the shared environment and stays there for later
// dimensions until changed. An empty text leaves the measured length showing.
CDim* ChainDimAt(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& off, int adjust, const CString& text)
{
    CGEnv::Inst().SetTextAdjustPos(adjust);
    const CPt2D mid((a.x + b.x) / 2.0 + off.x, (a.y + b.y) / 2.0 + off.y);
    CDim* d = graph.GetMani()->Add(CDim(a, b, mid, text));
    if (d && !text.IsEmpty())
        d->SetText(text);
    return d;
}

// Measures the straight distance between the points, so a sloping dimension is judged by its true
// length: (0,0) to (30,40) counts as 50.
void ChainDimFitted(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& off, int adjust, const CString& text)
{
    MoveTightDimText(graph, ChainDimAt(graph, a, b, off, adjust, text),
                     CReal(std::hypot((b.x - a.x).toD(), (b.y - a.y).toD())), adjust);
}

namespace {

// The signs pick the corner: 1, 1 is the upper right in the plate's own axes. The last insertion
// point places it in the drawing; a plate without one gives the local coordinates.
CPt2D PlateCorner(const CLinkBanRect& plate, double sx, double sy)
{
    const CPt2D local(plate.GetLx() / 2.0 * sx, plate.GetLy() / 2.0 * sy);
    const int n = plate.GetInsPtNum();
    return n > 0 ? plate.GetPt(local, plate.GetPlane(), n - 1) : local;
}

} // namespace

CReal ChainTop(const CLinkBanRect& plate, const CReal& du)
{
    return PlateCorner(plate, 1.0, 1.0).y + du;
}

CReal ChainBottom(const CLinkBanRect& plate, const CReal& dd)
{
    return PlateCorner(plate, -1.0, -1.0).y - dd;
}

void ChainedMark(CGraph& graph, const CString& text, const CPt2D& from, const CReal& face, bool below, bool flip,
                 bool clear)
{
    // The leader's length is counted in the text unit the leader draws
    // with; the chain along the bottom lies a chain step past the lower
    // face, so a mark below goes one step further.
    const CReal u = graph.GetDrawProp() * graph.GetMinTextProp();
    // The leader's length is divided by this unit below, so a drawing without a text scale gets no
    // mark.
    if (u <= 0.0)
        return;
    const double s = below ? -1.0 : 1.0;
    const CReal past = CReal(below ? 12.0 : 6.0) * u;
    // The height to climb is the distance to the face plus the clearance, never less than the
    // clearance, even when the point already lies beyond the face. At 60 degrees the leader is
    // that height over sin 60: from y = 50 to a face at 200 with a unit of 2, 150 + 12 = 162 mm,
    // or about 93.5 units.
    CReal rise = (face - from.y) * s + past;
    if (rise < past)
        rise = past;
    if (clear)
        LEleAddMarkClear(graph, text, from, s * PI / 3.0, rise / std::sin(PI / 3.0) / u, flip);
    else
        graph.GetMani()->Add(CGLLStr(text, from, s * PI / 3.0, rise / std::sin(PI / 3.0) / u, flip));
}

// The text is moved when its width plus half its height, brought to drawing scale, exceeds the
// length measured. A 9 mm wide, 3 mm high text at proportion 10 needs 105: it moves on an 80 mm
// dimension and stays on a 120 mm one. Without a style there is no size to judge by.
void MoveTightDimText(CGraph& graph, CDim* dim, const CReal& len, int adjust)
{
    if (!dim)
        return;
    const CDimStyle* style = dim->GetDimStyle();
    const CTextStyle* ts = style ? style->GetTextStyle() : nullptr;
    const CString shown = dim->GetIsAutoText() ? CString::Formatted("%g", LinkFabs(len).toD()) : dim->GetText();
    // The style's sizes are the plotted millimetres.
    if (ts && (ts->GetTextB(shown) + ts->GetTextH() / 2.0) * graph.GetDrawProp() > LinkFabs(len))
        dim->SetTextPos(adjust);
}

// Four lines at 70 read "3×70". With fewer than three lines there is at most one pitch, and the
// empty text lets the dimension show its measured length.
CString PitchText(int lines, const CReal& pitch)
{
    if (lines < 3)
        return CString();
    return CString::Formatted("%d×%g", lines - 1, pitch.toD());
}

// Draws two chains beside the plate and one below it. du and dd are the distances from the plate's
// upper and lower edges to the beam's faces, a is the gap at the plate's left, and L the beam
// end's offset.
void CLinkBeamSecI::DrawBoltGroupDims(const CPtr<CGraph>& graph, const CBoltGroupRect& bolts, const CLinkBanRect& plate,
                                      const CReal& du, const CReal& dd, const CReal& a, const CReal& L, int flag) const
{
    CGraph& g0 = *graph;
    const CReal u = TextUnit(g0), g = CReal(6.0) * u;
    const int nr = bolts.GetRowNum(), nc = bolts.GetColNum();
    const CReal pr = bolts.GetRowDist(), pc = bolts.GetColDist();
    const CReal er = bolts.GetRowEdge(), ec = bolts.GetColEdge();
    const CReal Lx = plate.GetLx(), Ly = plate.GetLy();
    const int ins = plate.GetInsPtNum() > 0 ? plate.GetInsPtNum() - 1 : 0;
    const int view = plate.GetPlane();
    auto corner = [&](const CReal& x, const CReal& y) {
        return plate.GetInsPtNum() > 0 ? plate.GetPt(CPt2D(x, y), view, ins) : CPt2D(x, y);
    };
    g0.GetMani()->SetCurLayer(CString("Dim"));

    // Chain A down the plate's side.
    const CPt2D p3 = corner(Lx / 2.0, Ly / 2.0);
    const CReal x3 = p3.x, y3 = p3.y;
    CPt2D at(x3, y3);
    // Each call starts where the last one ended, so the three pieces must be drawn from the top
    // down. Four rows at 70 with edges of 40 give 40, 3×70 and 40.
    auto downA = [&](const CReal& len, int adjust, const CString& text, const CReal& x, const CReal& tx) {
        const CPt2D next(x, at.y - len);
        ChainDim(g0, CPt2D(x, at.y), next, CPt2D(tx - x, 0.0), adjust, text);
        at = next;
    };
    downA(er, 10, CString(), x3, x3 + g);
    if (nr > 1)
        downA(CReal(nr - 1) * pr, 14, PitchText(nr, pr), x3, x3 + g);
    downA(er, 8, CString(), x3, x3 + g);

    // Chain B beside it, from the beam's face above to the one below.
    const CReal xb = x3 + g;
    ChainDim(g0, CPt2D(xb, y3 + du), CPt2D(xb, y3 - er), CPt2D(g, 0.0), 10);
    const CReal yb = y3 - er - CReal(nr - 1) * pr;
    ChainDim(g0, CPt2D(xb, yb), CPt2D(xb, yb - er - dd), CPt2D(g, 0.0), 8);

    // Chain C along the bottom.
    CGEnv::Inst().SetDimType(1);
    const CPt2D p0 = corner(CReal(0.0) - Lx / 2.0, CReal(0.0) - Ly / 2.0);
    const CReal yc = p0.y - dd;
    CReal xc = p0.x - a;
    auto alongC = [&](const CReal& len, int adjust, const CString& text) {
        const CReal next = xc + len;
        ChainDimFitted(g0, CPt2D(xc, yc), CPt2D(next, yc), CPt2D(0.0, CReal(0.0) - g), adjust, text);
        xc = next;
    };
    if (a > 0.0)
        alongC(a, 0, CString());
    // Puts the chain back at the plate's left edge, where the gap's dimension ends if one was
    // drawn.
    xc = p0.x;
    // The first edge is what remains of the plate's width, so the chain closes on Lx even when the
    // two edges differ: 190 wide with two columns at 70 and an edge of 45 starts with 75.
    alongC(Lx - CReal(nc - 1) * pc - ec, 6, CString());
    if (nc > 1)
        alongC(CReal(nc - 1) * pc, 14, PitchText(nc, pc));
    alongC(ec, 10, CString());
    // The dimension type is shared by later drawing, so it returns to 0 once the bottom chain is
    // done.
    CGEnv::Inst().SetDimType(0);

    // The gap from the beam's end.
    if (L != 0.0) {
        const CPt2D p1 = m_Beam.Line1().GetStPt();
        const CReal xe = flag ? p1.x - a : p1.x;
        const CReal len = LinkFabs(L);
        // The length drawn is the magnitude of L; its sign only chooses the side the text goes to.
        ChainDim(g0, CPt2D(xe - len, p1.y), CPt2D(xe, p1.y), CPt2D(0.0, CReal(0.0) - g), L > 0.0 ? 10 : 8);
    }
    CGEnv::Inst().SetTextAdjustPos(14);
}

// Splits the main beam's flange into left inset, middle and right inset: a 200 mm flange with
// insets of 10 reads 10, 180, 10. An inset of 0 or less gets no dimension of its own.
void CLinkBeamSecI::DrawLapDims(const CPtr<CGraph>& graph, const CReal& c1, const CReal& c2, bool below) const
{
    if (!m_pColumn)
        return;
    const CReal s = below ? -1.0 : 1.0;
    const CReal Hc = m_pColumn->Get(SEC_H), Bc = m_pColumn->Get(SEC_B1);
    const CReal g = CReal(6.0) * TextUnit(*graph);
    graph->GetMani()->SetCurLayer(CString("Dim"));
    const CReal y = s * Hc / 2.0;
    // Below, the bolt group's chain runs one step under the beams' lower
    // faces with texts on both sides of its line: this chain keeps two
    // steps clear of it, so that the two never share a line, a short step's
    // text moved out beside the one chain never lands on the other's tick
    // and the two rows of texts stay apart.
    const CPt2D off(0.0, s * g * (below ? 3.0 : 1.0));
    CReal x = CReal(0.0) - Bc / 2.0;
    auto along = [&](const CReal& len, int adjust) {
        ChainDim(*graph, CPt2D(x, y), CPt2D(x + len, y), off, adjust);
        x = x + len;
    };
    if (c1 > 0.0)
        along(c1, 8);
    along(Bc - c1 - c2, 14);
    if (c2 > 0.0)
        along(c2, 8);
}

bool CLinkBeamSecI::CheckPanelZone()
{
    const CLinkSec* column = m_pColumn;
    if (!HasPanelZone() || !column || !column->IsExist())
        return true;
    const CString type = column->GetType();
    if (type != CString("LEle.LinkSec.I") && type != CString("LEle.LinkSec.Box"))
        return true;
    const CPtr<CMatSteel> steel = column->GetSec() ? CPtr<CMatSteel>(column->GetSec()->GetMat()) : CPtr<CMatSteel>();
    return CheckPanelZone(Force(LF_M), column->Get(SEC_TW), steel);
}

bool CLinkBeamSecI::CheckPanelZone(const CReal& Mj, const CReal& tw, const CPtr<CMatSteel>& steel, const CString& how)
{
    if (!m_pColumn)
        return true;
    const bool strong = CheckPanelShear(Mj, tw, steel, how);
    // The thickness check is called before the shear verdict is looked at, so its row and book
    // line appear even when the shear has failed.
    return CheckPanelThickness(tw, *m_pColumn) && strong;
}

bool CLinkBeamSecI::CheckPanelShear(const CReal& Mj, const CReal& tw, const CPtr<CMatSteel>& steel, const CString& how)
{
    const CLinkSec* column = m_pColumn;
    if (!column)
        return true;
    COutput* o = m_pOutput;
    const bool box = column->GetType() == CString("LEle.LinkSec.Box");
    const CReal M = LinkFabs(Mj);
    const CReal hb = m_Beam.Get(SEC_H) - m_Beam.Get(SEC_TF1) - m_Beam.Get(SEC_TF2);
    const CReal hc = column->Get(SEC_H) - column->Get(SEC_TF1) - column->Get(SEC_TF2);
    const CReal fv = steel ? steel->GetFv(tw, 4) : CReal(0.0);
    const CReal Vp = hb * hc * tw * (box ? 1.8 : 1.0), limit = fv * 4.0 / 3.0;
    // A panel without volume carries nothing: its stress is no number and
    // the row fails.
    const double tau = Vp > 0.0 ? (M / Vp).toD() : std::nan("");
    HeadingRow("节点域验算");
    if (o) {
        *o << tab << "节点承受的弯矩：M=" << how << M * 1e-6 << "kN·m" << endl;
        *o << tab << "节点域高度：h" << sub("b") << "=" << hb << " mm" << endl;
        *o << tab << "节点域宽度：h" << sub("c") << "=" << hc << " mm" << endl;
        *o << tab << "节点域厚度：t" << sub("w") << "=" << tw << " mm" << endl;
        *o << tab << "节点域体积：V" << sub("p") << (box ? "=1.8*h" : "=h") << sub("b") << "*h" << sub("c") << "*t"
           << sub("w") << "=" << (box ? "1.8×" : "") << hb << "×" << hc << "×" << tw << "=" << Vp << " mm"
           << super("^3") << endl;
        *o << tab << "剪应力：τ=M/V" << sub("p") << "=" << M * 1e-6 << "/" << Vp << "×10" << super("^6") << "="
           << CReal(tau) << "N/mm" << super("^2") << endl;
        *o << tab << "节点域钢材抗剪强度设计值：f" << sub("v") << "=" << fv << "N/mm" << super("^2") << endl;
    }
    const bool strong = CResultInfo::Holds(tau, limit.toD(), "≤");
    CResultInfo r = GeneralCheckRow("节点域抗剪强度", CString::Formatted("%.2f", tau),
                                    CString::Formatted("最大限值%.2f", limit.toD()), strong, tau, limit.toD());
    r.m_nKey2 = LROW_RATIO;
    AddResult(r);
    if (o) {
        *o << tab << CReal(tau) << (strong ? " <= " : " > ") << "4/3f" << sub("v") << "=" << limit;
        Verdict(strong);
        *o << endl;
    }
    return strong;
}

// The web must be at least (hb + hc)/90 thick: with both at 374 the limit is 8.31, so 8 mm fails
// and 9 mm passes. It writes no heading, so its row falls under the one CheckPanelShear has just
// set.
bool CLinkBeamSecI::CheckPanelThickness(const CReal& tw, const CLinkSec& column)
{
    const CReal hb = m_Beam.Get(SEC_H) - m_Beam.Get(SEC_TF1) - m_Beam.Get(SEC_TF2);
    const CReal hc = column.Get(SEC_H) - column.Get(SEC_TF1) - column.Get(SEC_TF2);
    const CReal twMin = (hb + hc) / 90.0;
    const bool thick = CResultInfo::Holds(tw.toD(), twMin.toD(), "≥");
    AddResult(GeneralCheckRow("节点域腹板厚度(mm)", CString::Formatted("%g", tw.toD()),
                              CString::Formatted("最小限值%.2f", twMin.toD()), thick, tw.toD(), twMin.toD()));
    if (COutput* o = m_pOutput) {
        *o << tab << "t" << sub("w") << "=" << tw << (thick ? " >= " : " < ") << "(h" << sub("b") << "+h" << sub("c")
           << ")/90=(" << hb << "+" << hc << ")/90=" << twMin;
        Verdict(thick);
        *o << endl;
    }
    return thick;
}
