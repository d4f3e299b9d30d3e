#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Dim.h"
#include "DimStyle.h"
#include "GMani.h"
#include "GText.h"
#include "Layer.h"
#include "Graph.h"
#include "Stream.h"
#include "TextStyle.h"

namespace {

void ExpectLine(const CGEle* e, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    EXPECT_NEAR(e->GetStPt().x.toD(), x1, tol);
    EXPECT_NEAR(e->GetStPt().y.toD(), y1, tol);
    EXPECT_NEAR(e->GetEdPt().x.toD(), x2, tol);
    EXPECT_NEAR(e->GetEdPt().y.toD(), y2, tol);
}

class DimTest : public ::testing::Test {
protected:
    void SetUp() override { g.SetDrawProp(CReal(1.0)); }
    // A dimension added to the drawing the way designs add them.
    CDim* AddDim(const CPt2D& a, const CPt2D& b, const CPt2D& pos, int type) {
        CDim* d = static_cast<CDim*>(g.GetMani()->AddT(CDim(a, b, pos, "")));
        d->SetDimStyle(g.GetDefaultDimStyle());
        d->SetDimType(type);
        d->GenBlock();
        return d;
    }
    CText* TextOf(CDim* d) { return static_cast<CText*>(d->GetAt(5)); }
    CGraph g;
};

TEST_F(DimTest, HorizontalDimensionGeneratesItsSixParts) {
    CDim* d = AddDim(CPt2D(0.0, 0.0), CPt2D(3000.0, 500.0), CPt2D(0.0, -1000.0), 1);
    ASSERT_EQ(d->GetCount(), 6);
    ExpectLine(d->GetAt(0), 0, -1000, 3000, -1000);
    ExpectLine(d->GetAt(1), 0, -2, 0, -1002);
    ExpectLine(d->GetAt(2), 3000, 498, 3000, -1002);
    // Ticks of length 1.5 at 45 degrees through each foot, 0.5 wide.
    for (int i : {3, 4}) {
        const CGEle* t = d->GetAt(i);
        CPt2D a = t->GetStPt(), b = t->GetEdPt();
        EXPECT_NEAR(a.GetDist(b).toD(), 1.5, 1e-9);
        EXPECT_NEAR(std::fabs(b.x.toD() - a.x.toD()), std::fabs(b.y.toD() - a.y.toD()), 1e-9);
        EXPECT_NEAR(t->GetLineWidth().toD(), 0.5, 1e-12);
    }
    EXPECT_NEAR(d->GetAt(3)->GetStPt().GetDist(CPt2D(0.0, -1000.0)).toD(), 0.75, 1e-9);
    CText* t = TextOf(d);
    EXPECT_EQ(t->GetText(), CString("3000"));
    EXPECT_EQ(t->GetTextAlign(), 14);
    EXPECT_NEAR(t->GetPt().x.toD(), 1500, 1e-6);
    EXPECT_NEAR(t->GetPt().y.toD(), -1000, 1e-6);
}

TEST_F(DimTest, NumberFormatFollowsTheStyle) {
    CDim* d = AddDim(CPt2D(0.0, 0.0), CPt2D(3000.0, 500.0), CPt2D(0.0, -1000.0), 1);
    CDimStyle* st = g.GetDefaultDimStyle();
    struct Case {
        int precision;
        double propA;
        const char* text;
    } cases[] = {{2, 1.0, "3000.00"}, {-1, 1.0, "3000"}, {3, 0.001, "3.000"}, {0, 1.0, "3000"}};
    for (const Case& c : cases) {
        st->SetPrecision(c.precision);
        st->SetPropA(CReal(c.propA));
        // A change of the style marks its dimensions changed.
        EXPECT_TRUE(d->GetIsChg());
        d->GenBlock();
        EXPECT_EQ(TextOf(d)->GetText(), CString(c.text));
    }
}

TEST_F(DimTest, KindsMeasureTheirOwnDistances) {
    CDim* v = AddDim(CPt2D(0.0, 0.0), CPt2D(300.0, 400.0), CPt2D(-100.0, 0.0), 2);
    EXPECT_EQ(TextOf(v)->GetText(), CString("400"));
    CDim* a = AddDim(CPt2D(0.0, 0.0), CPt2D(300.0, 400.0), CPt2D(0.0, 0.0), 0);
    EXPECT_EQ(TextOf(a)->GetText(), CString("500"));
    // The aligned dimension line is parallel to the measured points.
    CPt2D s = a->GetAt(0)->GetStPt(), e = a->GetAt(0)->GetEdPt();
    EXPECT_NEAR(std::atan2(e.y.toD() - s.y.toD(), e.x.toD() - s.x.toD()), std::atan2(400.0, 300.0), 1e-9);
    // Both measured points lie on that line: zero-length extension lines.
    ExpectLine(a->GetAt(1), 0, 0, 0, 0);
}

TEST_F(DimTest, NarrowDimensionMovesItsText) {
    CGEle* made = g.GetMani()->AddT(CDim(CPt2D(0.0, 0.0), CPt2D(1.0, 0.0), CPt2D(0.0, -5.0), ""));
    auto* fromPoints = static_cast<CDim*>(made);
    // Builder defaults replace the template's; restore the constructor's choice.
    fromPoints->SetTextAdjustPos(6);
    fromPoints->SetDimType(1);
    fromPoints->GenBlock();
    EXPECT_EQ(TextOf(fromPoints)->GetTextAlign(), 6);

    CDim plain;
    CDim* def = static_cast<CDim*>(g.GetMani()->AddT(plain));
    def->Set(CPt2D(0.0, 0.0), CPt2D(1.0, 0.0), CPt2D(0.0, -5.0), "");
    def->SetDimType(1);
    def->SetTextAdjustPos(10);
    def->GenBlock();
    CText* t = TextOf(def);
    EXPECT_EQ(t->GetTextAlign(), 8);
    EXPECT_NEAR(t->GetPt().x.toD(), 2.0, 1e-9); // a gap of 1 past the second foot
}

// A text longer than the distance it gives moves past the second foot, in
// whichever direction the dimension runs: "1000" at 3.5 high is some 8 long,
// more than the 5 between the feet, though a turned text is only 3.5 wide.
TEST_F(DimTest, TextLongerThanItsDimensionMovesWhateverTheDirection) {
    const double c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
    for (const auto& dir : {std::array<double, 2>{1.0, 0.0}, {0.0, 1.0}, {c, s}}) {
        SCOPED_TRACE(dir[0]);
        CDim* d = AddDim(CPt2D(0.0, 0.0), CPt2D(5.0 * dir[0], 5.0 * dir[1]), CPt2D(-5.0 * dir[1], 5.0 * dir[0]), 0);
        d->SetText("1000");
        d->SetTextAdjustPos(10);
        d->GenBlock();
        CText* t = TextOf(d);
        EXPECT_EQ(t->GetTextAlign(), 8);
        // A gap of 1 past the second foot, on the dimension line 5 off.
        EXPECT_NEAR(t->GetPt().x.toD(), 6.0 * dir[0] - 5.0 * dir[1], 1e-6);
        EXPECT_NEAR(t->GetPt().y.toD(), 6.0 * dir[1] + 5.0 * dir[0], 1e-6);
    }
}

// A text too long for its feet hangs below its line; when the measured
// points stand there too, it must end where the extension lines begin (2 off
// the points), or it runs into what it measures: it stands above the line.
// A vertical dimension reads upward, so it hangs right of its line and
// stands left of it; the ticks reach 0.75 x sin 45 = 0.53033 off the line
// and the text keeps clear of them. "1000" stands 3.5 high and some 7 long,
// longer than the 3 between the feet.
TEST_F(DimTest, HangingTextStandsAboveWhenWhatItMeasuresLeavesNoRoom) {
    const double reach = 0.75 * std::sqrt(0.5);
    struct SCase {
        const char* what;
        double line; // measured from (0, 0) to (0, 3), the line at x = line
        int align;
        double x;
    };
    const SCase cases[] = {
        {"points right, room 8 of 4.03: hangs right", -10.0, 6, -10.0 + reach},
        {"points right, room 2 of 4.03: stands left", -4.0, 14, -4.0 - reach},
        {"points left: hangs right however near", 1.0, 6, 1.0 + reach},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDim* d = AddDim(CPt2D(0.0, 0.0), CPt2D(0.0, 3.0), CPt2D(c.line, 1.5), 0);
        d->SetText("1000");
        d->SetTextAdjustPos(6);
        d->GenBlock();
        CText* t = TextOf(d);
        EXPECT_EQ(t->GetTextAlign(), c.align);
        EXPECT_NEAR(t->GetPt().x.toD(), c.x, 1e-6);
        EXPECT_NEAR(t->GetPt().y.toD(), 1.5, 1e-6);
    }
}

TEST_F(DimTest, StylesListIdentifiersAndNames) {
    CDimStyle* def = g.GetDefaultDimStyle();
    EXPECT_EQ(def->GetName(), CString("Default"));
    EXPECT_EQ(def->GetID(), 1);
    CDimStyle* added = g.AddDimStyle(CDimStyle());
    EXPECT_EQ(added->GetID(), 2);
    EXPECT_EQ(added->GetName(), CString("标注样式2"));
    EXPECT_EQ(g.RemoveDimStyle(1), nullptr);
    CDimStyles& list = const_cast<CDimStyles&>(g.GetDimStyles());
    list.Clear();
    EXPECT_EQ(list.GetCount(), 1);
    CDimStyle* later = g.AddDimStyle(CDimStyle());
    EXPECT_NE(later->GetID(), g.GetDefaultDimStyle()->GetID());
}

TEST_F(DimTest, RemovedStyleDetachesItsDimensions) {
    CDimStyle s;
    s.SetName("Big");
    s.SetObliqueLen(CReal(3.0));
    CDimStyle* big = g.AddDimStyle(s);
    CDim* d = AddDim(CPt2D(0.0, 0.0), CPt2D(100.0, 0.0), CPt2D(0.0, -10.0), 1);
    d->SetDimStyle(big);
    d->GenBlock();
    EXPECT_NEAR(d->GetAt(3)->GetStPt().GetDist(d->GetAt(3)->GetEdPt()).toD(), 3.0, 1e-9);
    std::unique_ptr<CDimStyle> gone = g.RemoveDimStyle(int(big->GetID()));
    ASSERT_NE(gone, nullptr);
    gone.reset();
    EXPECT_TRUE(d->GetIsChg());
    EXPECT_EQ(d->GetDimStyle(), g.GetDefaultDimStyle());
    d->GenBlock();
    EXPECT_NEAR(d->GetAt(3)->GetStPt().GetDist(d->GetAt(3)->GetEdPt()).toD(), 1.5, 1e-9);
}

TEST_F(DimTest, SizesFollowTheDrawingsTextUnit) {
    g.SetDrawProp(CReal(50.0));
    CDim* d = AddDim(CPt2D(0.0, 0.0), CPt2D(3000.0, 0.0), CPt2D(0.0, -1000.0), 1);
    // Gap 2 mm on the sheet is 100 mm in a 1:50 drawing.
    ExpectLine(d->GetAt(1), 0, -100, 0, -1100);
    g.SetMinTextProp(CReal(2.0));
    d->SetIsChg();
    d->GenBlock();
    ExpectLine(d->GetAt(1), 0, -200, 0, -1200);
}

} // namespace

// Measuring a layer regenerates the dimensions on it, which files new
// children in the same layer while the layer is being walked.
TEST_F(DimTest, LayerExtentOfFreshDimensionsIsSafe) {
    CLayer dims;
    dims.SetName("Dim");
    g.AddLayer(dims);
    g.SetCurLayer(CString("Dim"));
    for (int i = 0; i < 8; ++i) {
        CDim* d = static_cast<CDim*>(
            g.GetMani()->AddT(CDim(CPt2D(0.0, 0.0), CPt2D(1000.0 * (i + 1), 0.0), CPt2D(0.0, -500.0 * (i + 1)), "")));
        d->SetDimStyle(g.GetDefaultDimStyle());
        d->SetDimType(1);
    }
    CRt2D r = g.GetRt2D(CString("Dim"));
    EXPECT_NEAR(r.right.toD(), 8000.0, 10.0);
    EXPECT_LT(r.bottom.toD(), -3900.0);
    CRt2D again = g.GetRt2D(CString("Dim"));
    EXPECT_NEAR(again.left.toD(), r.left.toD(), 1e-9);
    EXPECT_NEAR(again.bottom.toD(), r.bottom.toD(), 1e-9);
}
