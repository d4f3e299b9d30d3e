// The stiffener ribs: outline with cut corners, placement and drawing of each
// rib kind.
#include "LinkBanRib.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "Graph.h"
#include "LEleDraw.h"

namespace {

// The same literal as the default of m_RibAngle, so an untouched angle differs from it by exactly
// zero and the near edge comes out upright.
constexpr double kRightAngle = 1.57079632679485;

// The centre of a rib: half its length to the side it extends to.
CPt2D RibCenter(const CPt2D& corner, const CReal& lx, const CReal& ly, int dir)
{
    // Direction -1 extends the rib to positive u, any other value to negative u. A corner at (0,
    // 0) with lx = 100 and ly = 200 gives (50, 100) for -1 and (-50, 100) otherwise.
    const double k = dir == -1 ? 1.0 : -1.0;
    return CPt2D(corner.x + k * lx / 2.0, corner.y + ly / 2.0);
}

// The library plate's default name ("SB10_Q235") and the sizes.
CString PlateName(const CLinkBanBase& plate)
{
    CPtr<CSBan> p = plate.GetSBan();
    // Without a plate the name is empty and the descriptions built on it begin with the
    // underscore.
    return p ? p->GetDefaultName() : CString();
}

int Trunc(const CReal& v)
{
    // Cuts toward zero and does not round, so 99.9 reads 99. The int is also what the %d formats
    // of the descriptions need.
    return static_cast<int>(v.toD());
}

} // namespace

// ---------------------------------------------------------------- CLinkBanRib

CLinkBanRib::CLinkBanRib(const CLinkBanRib& other) : CLinkBanRect(other)
{
    *this = other;
}

CLinkBanRib& CLinkBanRib::operator=(const CLinkBanRib& other)
{
    if (this == &other)
        return *this;
    CLinkBanRect::operator=(other);
    m_Cut = other.m_Cut;
    m_Lx1 = other.m_Lx1;
    m_Ly1 = other.m_Ly1;
    m_RibAngle = other.m_RibAngle;
    m_nDir = other.m_nDir;
    return *this;
}

CLinkBanRib::~CLinkBanRib() = default;

CString CLinkBanRib::GetDesc() const
{
    return PlateName(*this) + CString::Formatted("_%d*%d(%d*%d)", Trunc(m_Ly), Trunc(m_Lx), Trunc(m_Ly1), Trunc(m_Lx1));
}

void CLinkBanRib::Save(CStream& ar)
{
    CLinkBanRect::Save(ar);
    // The values carry no names in the stream, so Load must read them in this very order; a new
    // field has to go into both, and into the assignment and the comparison.
    ar << m_Cut << m_Lx1 << m_Ly1 << m_RibAngle << m_nDir;
}

void CLinkBanRib::Load(CStream& ar)
{
    CLinkBanRect::Load(ar);
    ar >> m_Cut >> m_Lx1 >> m_Ly1 >> m_RibAngle >> m_nDir;
}

bool CLinkBanRib::operator==(const CLinkBanRib& other) const
{
    return CLinkBanRect::operator==(other) && m_Cut == other.m_Cut && m_Lx1 == other.m_Lx1 && m_Ly1 == other.m_Ly1 &&
           m_RibAngle == other.m_RibAngle && m_nDir == other.m_nDir;
}

void CLinkBanRib::SetData(const CReal& ly, const CReal& lx, const CReal& ly1, const CReal& lx1)
{
    m_Ly = ly;
    m_Lx = lx;
    m_Ly1 = ly1;
    m_Lx1 = lx1;
}

std::vector<CPt2D> CLinkBanRib::GetOutline() const
{
    // How far the top of the near edge is shifted along u by its lean. For Ly = 200 and an angle
    // of 80 degrees the tangent of -10 degrees is -0.176, so s is about 35 and the top moves
    // toward positive u; at a right angle s is zero.
    const CReal s = -m_Ly.toD() * std::tan(m_RibAngle.toD() - kRightAngle);
    // Lx1 and Ly1 are the lengths left on the top and on the outer edge, not the legs of the cut.
    // With Lx = 100, Ly = 200 and both at 20, the chamfer runs from (20, 200) to (100, 20).
    if (m_nDir == -1)
        return {CPt2D(0.0, 0.0), CPt2D(s, m_Ly), CPt2D(m_Lx1, m_Ly), CPt2D(m_Lx, m_Ly1), CPt2D(m_Lx, 0.0)};
    // The base, outer edge and chamfer are mirrored to negative u. The vertices start along the
    // base here and up the near edge above, so an index does not mean the same corner in both
    // lists.
    return {CPt2D(0.0, 0.0), CPt2D(-m_Lx, 0.0), CPt2D(-m_Lx, m_Ly1), CPt2D(-m_Lx1, m_Ly), CPt2D(s, m_Ly)};
}

CPt2D CLinkBanRib::GetCenter() const
{
    // The centre of the full Lx by Ly rectangle; the chamfer and the lean do not move it.
    return RibCenter(m_Corner, m_Lx, m_Ly, m_nDir);
}

void CLinkBanRib::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool dashed) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Pannel");
    LEleDrawOutline(*this, *graph, GetOutline(), view, GetT(), dashed);
}

// ---------------------------------------------------------------- CLinkBanRib1

CLinkBanRib1::CLinkBanRib1(const CLinkBanRib1& other) : CLinkBanRect(other)
{
    *this = other;
}

CLinkBanRib1& CLinkBanRib1::operator=(const CLinkBanRib1& other)
{
    if (this == &other)
        return *this;
    CLinkBanRect::operator=(other);
    m_CutX = other.m_CutX;
    m_CutY = other.m_CutY;
    m_CutX1 = other.m_CutX1;
    m_CutY1 = other.m_CutY1;
    m_nDir = other.m_nDir;
    m_nCutType = other.m_nCutType;
    return *this;
}

CLinkBanRib1::~CLinkBanRib1() = default;

CString CLinkBanRib1::GetDesc() const
{
    // The short form needs both top cuts alike. With cut type 0 the two cuts sit at different
    // corners, so even equal sizes are written out in full.
    if (m_nCutType != 0 && m_CutY == m_CutY1 && m_CutX == m_CutX1)
        return PlateName(*this) +
               CString::Formatted("_%d*%d(%d*%d)", Trunc(m_Ly), Trunc(m_Lx), Trunc(m_CutY), Trunc(m_CutX));
    return PlateName(*this) + CString::Formatted("_%d*%d/%d*%d/%d*%d", Trunc(m_Ly), Trunc(m_Lx), Trunc(m_CutY),
                                                 Trunc(m_CutX), Trunc(m_CutY1), Trunc(m_CutX1));
}

void CLinkBanRib1::Save(CStream& ar)
{
    CLinkBanRect::Save(ar);
    // The second cut is stored before the first, unlike the order of the members. Load follows the
    // same order, and changing only one of them would swap the cuts of stored ribs.
    ar << m_CutX1 << m_CutY1 << m_CutX << m_CutY << m_nDir << m_nCutType;
}

void CLinkBanRib1::Load(CStream& ar)
{
    CLinkBanRect::Load(ar);
    ar >> m_CutX1 >> m_CutY1 >> m_CutX >> m_CutY >> m_nDir >> m_nCutType;
}

bool CLinkBanRib1::operator==(const CLinkBanRib1& other) const
{
    return CLinkBanRect::operator==(other) && m_CutX == other.m_CutX && m_CutY == other.m_CutY &&
           m_CutX1 == other.m_CutX1 && m_CutY1 == other.m_CutY1 && m_nDir == other.m_nDir &&
           m_nCutType == other.m_nCutType;
}

// Each pair comes height first, then width. All six are CReal, so swapped arguments still compile.
// The direction and the cut type stay as they were.
void CLinkBanRib1::SetData(const CReal& ly, const CReal& lx, const CReal& cutY, const CReal& cutX, const CReal& cutY1,
                           const CReal& cutX1)
{
    m_Ly = ly;
    m_Lx = lx;
    m_CutY = cutY;
    m_CutX = cutX;
    m_CutY1 = cutY1;
    m_CutX1 = cutX1;
}

// The limits are fixed from the width and height given at the call, so a table built before a size
// change still judges by the old size.
CRuleTable CLinkBanRib1::SizeRules(bool apart, double width, double height)
{
    const double B = width, H = height;
    // The dialog edits whole millimetres in an int: no larger size is one
    // it holds. A size above zero by less than CReal's tolerance is zero
    // to every check, and the dialog shows it as 0.
    constexpr double kMost = 2147483647.0;
    constexpr double kReal = SInputRule::kRealTolerance;
    std::vector<SInputRule> rules = {{IN_HEIGHT, ERefuse::AtMost, 0.0, "高度H必须大于零！", kReal},
                                     {IN_HEIGHT, ERefuse::Above, kMost, "高度H不得大于2147483647mm！", 0.0},
                                     {IN_WIDTH, ERefuse::AtMost, 0.0, "宽度B必须大于零！", kReal},
                                     {IN_WIDTH, ERefuse::Above, kMost, "宽度B不得大于2147483647mm！", 0.0}};
    // The two cuts lie on different horizontal edges here, so each may take nearly the whole
    // width: at B = 100 a cut of 99 passes and 100 is refused. In the other case both share the
    // top edge and each must stay under 50. That case has no rule for CutX1 and CutY1, because
    // CutX and CutY stand for both corners.
    if (apart)
        rules.insert(rules.end(), {{IN_CUT_Y, ERefuse::AtMost, 0.0, "上竖向切角必须大于零！", kReal},
                                   {IN_CUT_X, ERefuse::AtMost, 0.0, "上水平切角必须大于零！", kReal},
                                   {IN_CUT_X, ERefuse::AtLeast, B, "上水平切角必须小于宽度B！", 0.0},
                                   {IN_CUT_Y, ERefuse::AtLeast, H, "上竖向切角必须小于高度H！", 0.0},
                                   {IN_CUT_Y1, ERefuse::AtMost, 0.0, "下竖向切角必须大于零！", kReal},
                                   {IN_CUT_X1, ERefuse::AtMost, 0.0, "下水平切角必须大于零！", kReal},
                                   {IN_CUT_X1, ERefuse::AtLeast, B, "下水平切角必须小于宽度B！", 0.0},
                                   {IN_CUT_Y1, ERefuse::AtLeast, H, "下竖向切角必须小于高度H！", 0.0}});
    else
        // Both cuts together must leave some of the width.
        rules.insert(rules.end(), {{IN_CUT_Y, ERefuse::AtMost, 0.0, "下竖向切角必须大于零！", kReal},
                                   {IN_CUT_X, ERefuse::AtMost, 0.0, "下水平切角必须大于零！", kReal},
                                   {IN_CUT_X, ERefuse::AtLeast, B / 2.0, "水平切角必须小于整体宽度的一半！", 0.0},
                                   {IN_CUT_Y, ERefuse::AtLeast, H, "竖向切角必须小于整体高度！", 0.0}});
    return CRuleTable(std::move(rules));
}

CRuleTable CLinkBanRib1::InputRules() const
{
    return SizeRules(m_nCutType == 0, GetLx().toD(), GetLy().toD());
}

bool CLinkBanRib1::InputValue(int32_t field, double& value) const
{
    // The second pair is answered for either cut type; which fields are judged depends on the
    // rules alone. An unknown field returns false and leaves value untouched.
    switch (field) {
    case IN_HEIGHT: value = GetLy().toD(); return true;
    case IN_WIDTH: value = GetLx().toD(); return true;
    case IN_CUT_X: value = m_CutX.toD(); return true;
    case IN_CUT_Y: value = m_CutY.toD(); return true;
    case IN_CUT_X1: value = m_CutX1.toD(); return true;
    case IN_CUT_Y1: value = m_CutY1.toD(); return true;
    default: return false;
    }
}

std::vector<CPt2D> CLinkBanRib1::GetOutline() const
{
    const CReal lx = m_Lx, ly = m_Ly;
    // With Lx = 100, Ly = 200, CutX = CutY = 20, CutX1 = 40 and CutY1 = 30 the vertices are (0,
    // 200), (80, 200), (100, 180), (100, 0), (40, 0), (0, 30). The cut at the origin must stay
    // last, because OutputGraph drops the final two vertices when the rib is seen edge-on.
    if (m_nCutType == 0 && m_nDir == -1)
        return {CPt2D(0.0, ly), CPt2D(lx - m_CutX, ly), CPt2D(lx, ly - m_CutY),
                CPt2D(lx, 0.0), CPt2D(m_CutX1, 0.0),    CPt2D(0.0, m_CutY1)};
    // The mirrored list starts at the outer base corner, which again leaves the origin's cut in
    // the last two places.
    if (m_nCutType == 0)
        return {CPt2D(-lx, 0.0), CPt2D(-lx, ly - m_CutY), CPt2D(-lx + m_CutX, ly),
                CPt2D(0.0, ly),  CPt2D(0.0, m_CutY1),     CPt2D(-m_CutX1, 0.0)};
    // Both cuts are at the top: CutX and CutY at the origin's side, CutX1 and CutY1 at the far
    // side. There is no cut at the origin, so OutputGraph counts all six vertices.
    return {CPt2D(0.0, 0.0),         CPt2D(0.0, ly - m_CutY), CPt2D(m_CutX, ly),
            CPt2D(lx - m_CutX1, ly), CPt2D(lx, ly - m_CutY1), CPt2D(lx, 0.0)};
}

CPt2D CLinkBanRib1::GetCenter() const
{
    return RibCenter(m_Corner, m_Lx, m_Ly, m_nDir);
}

void CLinkBanRib1::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool dashed) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Pannel");
    const std::vector<CPt2D> outline = GetOutline();
    // Seen edge-on, the cut at the origin corner is hidden behind the plates.
    const size_t edgeOn = m_nCutType == 0 ? outline.size() - 2 : outline.size();
    LEleDrawOutline(*this, *graph, outline, view, GetT(), dashed, edgeOn);
}

void CLinkBanRib1::OutputDim(const CPtr<CGraph>& graph, int& n, int view) const
{
    // Leaving here keeps n as it is, so a rib that is not drawn uses up no part number.
    if (!graph || !IsExist() || GetInsPtNum() == 0)
        return;
    const CReal h = LEleTextHeight(*graph);
    const double d = 6.0 * h.toD();
    CLEleLayer layer(*graph, "Dim");
    CGMani& mani = *graph->GetMani();
    // The rib's origin at its first insertion point. The dimensions below add Lx and Ly to it
    // along the drawing axes.
    const CPt2D o = GetPt(CPt2D(0.0, 0.0), view, 0);
    const double x0 = o.x.toD(), y0 = o.y.toD();
    const double lx = m_Lx.toD(), ly = m_Ly.toD();
    const CGEnvKeep keep;
    // The first two points are the ones measured and the third places the dimension line. The text
    // position is a setting of the shared environment, so it has to be set before each dimension
    // is built.
    auto dim = [&](double xa, double ya, double xb, double yb, double xp, double yp, int adjust) {
        CGEnv::Inst().SetTextAdjustPos(adjust);
        mani.Add(CDim(CPt2D(xa, ya), CPt2D(xb, yb), CPt2D(xp, yp), CString()));
    };
    auto midX = [](double a, double b) { return (a + b) / 2.0; };
    if (m_nCutType != 0) {
        const double cx = m_CutX.toD(), cx1 = m_CutX1.toD();
        dim(x0, y0, x0 + lx, y0, x0 + lx / 2.0, y0 - d, 14);
        dim(x0, y0 + ly, x0 + cx, y0 + ly, midX(x0, x0 + cx), y0 + ly + d, 8);
        // The three dimensions along the top form a chain that adds up to Lx: with Lx = 200 and
        // cuts of 20 and 40 they read 20, 140 and 40.
        dim(x0 + cx, y0 + ly, x0 + lx - cx1, y0 + ly, midX(x0 + cx, x0 + lx - cx1), y0 + ly + d, 14);
        dim(x0 + lx - cx1, y0 + ly, x0 + lx, y0 + ly, midX(x0 + lx - cx1, x0 + lx), y0 + ly + d, 10);
        dim(x0, y0, x0, y0 + ly, x0 - d, y0 + ly / 2.0, 14);
        dim(x0 + lx, y0, x0 + lx, y0 + ly - m_CutY1.toD(), x0 + lx + d, y0 + (ly - m_CutY1.toD()) / 2.0, 14);
    } else {
        // Here the top and the outer side are measured only up to the outer cut: Lx = 100 with
        // CutX = 20 reads 80 on top.
        const double cx = m_CutX.toD();
        dim(x0, y0, x0 + lx, y0, x0 + lx / 2.0, y0 - d, 14);
        dim(x0, y0 + ly, x0 + lx - cx, y0 + ly, midX(x0, x0 + lx - cx), y0 + ly + d, 14);
        dim(x0, y0, x0, y0 + ly, x0 - d, y0 + ly / 2.0, 14);
        dim(x0 + lx, y0, x0 + lx, y0 + ly - m_CutY.toD(), x0 + lx + d, y0 + (ly - m_CutY.toD()) / 2.0, 14);
    }
    layer.Switch("Text");
    // Twice the offset puts the label below the width dimension, which lies at one offset under
    // the base.
    CGEle* label = mani.Add(CGLC(n, CPt2D(x0 + lx / 2.0, y0 - 2.0 * d), 0.0, 0.0, 4.0));
    ++n;
    // Centred on its point.
    if (label) {
        // The height of the box serves for both axes, which centres a label that is as wide as it
        // is high.
        const CReal H = label->GetRt2D().Height();
        label->MoveXY(-H / 2.0, -H / 2.0);
    }
}

QD_IMPLEMENT_LELE(CLinkBanRib, "LEle.LinkBan.Rib")
QD_IMPLEMENT_LELE(CLinkBanRib1, "LEle.LinkBan.Rib1")

void CLinkBanRib::ListLaid(CLaidValues& out) const
{
    CLinkBanRect::ListLaid(out);
    for (const CReal* v : {&m_Cut, &m_Lx1, &m_Ly1})
        out.push_back({"切角尺寸", v->toD()});
}

void CLinkBanRib1::ListLaid(CLaidValues& out) const
{
    CLinkBanRect::ListLaid(out);
    // All four sizes are listed whatever the cut type, under one caption.
    for (const CReal* v : {&m_CutX, &m_CutY, &m_CutX1, &m_CutY1})
        out.push_back({"切角尺寸", v->toD()});
}
