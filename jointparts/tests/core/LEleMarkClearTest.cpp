// A mark led clear of what its view already holds: as asked where nothing
// is in the way, past a line that would cross its text, and as asked again
// when no placement is clear.
#include <algorithm>
#include <cmath>

#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "GText.h"
#include "JointTestSupport.h"
#include "LEleDraw.h"

namespace {

// The box of the mark's text.
CRt2D MarkTextBox(const CGLLStr& mark)
{
    for (const CGEle* c : mark.GetChildren())
        if (const auto* t = dynamic_cast<const CText*>(c))
            return t->GetRt2D();
    return CRt2D();
}

bool Straddles(const CRt2D& r, double x)
{
    const double l = std::min(r.left.toD(), r.right.toD()), h = std::max(r.left.toD(), r.right.toD());
    return l < x && x < h;
}

const double kSixty = 1.0471975511965665;

} // namespace

TEST(LEleMarkClearTest, StandsAsAskedWhereNothingIsInTheWay)
{
    CPtr<CGraph> g = JointGraph();
    g->SetCurLayer(CString("Text"));
    CGLLStr* mark = LEleAddMarkClear(*g, CString("-198X8X300"), CPt2D(0.0, 0.0), kSixty, 6.0);
    ASSERT_NE(mark, nullptr);
    const double u = LEleTextHeight(*g).toD();
    EXPECT_NEAR(mark->GetKnee().x.toD(), 6.0 * u * 0.5, 1e-6);
    EXPECT_NEAR(mark->GetKnee().y.toD(), 6.0 * u * std::sqrt(0.75), 1e-6);
    EXPECT_GT(MarkTextBox(*mark).left.toD(), mark->GetKnee().x.toD() - 1e-6) << "shelf to the right, as asked";
}

TEST(LEleMarkClearTest, LeadsItsTextPastALineDrawnBeforeIt)
{
    // Where the asked mark's text stands, drawn alone.
    CPtr<CGraph> alone = JointGraph();
    alone->SetCurLayer(CString("Text"));
    const CGLLStr* asked = LEleAddMarkClear(*alone, CString("-198X8X300"), CPt2D(0.0, 0.0), kSixty, 6.0);
    ASSERT_NE(asked, nullptr);
    const CRt2D box = MarkTextBox(*asked);
    const double x = 0.5 * (box.left.toD() + box.right.toD());

    // A member line through the middle of that text, drawn first.
    CPtr<CGraph> g = JointGraph();
    g->SetCurLayer(CString("Pannel"));
    g->GetMani()->AddLine(CPt2D(x, -1000.0), CPt2D(x, 1000.0));
    g->SetCurLayer(CString("Text"));
    const CGLLStr* mark = LEleAddMarkClear(*g, CString("-198X8X300"), CPt2D(0.0, 0.0), kSixty, 6.0);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(Straddles(MarkTextBox(*mark), x));
    EXPECT_EQ(mark->GetText(), CString("-198X8X300"));
}

TEST(LEleMarkClearTest, StandsAsAskedWhenNoPlacementIsClear)
{
    // A dense grid of lines: every placement's text meets one.
    CPtr<CGraph> g = JointGraph();
    g->SetCurLayer(CString("Pannel"));
    const double u = LEleTextHeight(*g).toD();
    for (int i = -400; i <= 400; ++i)
        g->GetMani()->AddLine(CPt2D(i * 0.5 * u, -1000.0 * u), CPt2D(i * 0.5 * u, 1000.0 * u));
    g->SetCurLayer(CString("Text"));
    const CGLLStr* mark = LEleAddMarkClear(*g, CString("M"), CPt2D(0.0, 0.0), kSixty, 6.0);
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->GetKnee().x.toD(), 6.0 * u * 0.5, 1e-6);
    EXPECT_NEAR(mark->GetKnee().y.toD(), 6.0 * u * std::sqrt(0.75), 1e-6);
}
