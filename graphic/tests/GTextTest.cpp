#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GEnv.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "Stream.h"
#include "TextMetrics.h"
#include "TextStyle.h"
#include "Geometry.h"

namespace {

TEST(GTextTest, AnglesAreNormalisedSoTextReadsLeftToRight) {
    struct Case {
        double in, out;
    } cases[] = {{PI, 0.0},        {-PI / 2, PI / 2}, {3 * PI / 4, -PI / 4},
                 {PI / 2, PI / 2}, {5 * PI, 0.0},     {-7 * PI / 4, PI / 4},
                 {0.3, 0.3}};
    for (const Case& c : cases) {
        CText t;
        t.SetAngle(CReal(c.in));
        EXPECT_NEAR(t.GetAngle().toD(), c.out, 1e-9) << c.in;
    }
    CReal inf(INFINITY);
    CText::NormalizeAngle(inf);
    EXPECT_EQ(inf.toD(), 0.0);
}

TEST(GTextTest, ReflectedAndTurnedTextsStayReadable) {
    // A left-bottom text mirrored about the y axis becomes right-bottom.
    CText t(CPt2D(5.0, 2.0), "A", CReal(0.0));
    t.SetTextAlign(8);
    t.Mirror(CReal(0.0), CReal(0.0), CReal(0.0), CReal(1.0));
    EXPECT_EQ(t.GetTextAlign(), 10);
    EXPECT_NEAR(t.GetAngle().toD(), 0.0, 1e-9);
    EXPECT_NEAR(t.GetPt().x.toD(), -5.0, 1e-9);
    EXPECT_NEAR(t.GetPt().y.toD(), 2.0, 1e-9);

    // A centred top text turned by pi keeps angle 0 and becomes centred bottom.
    CText c(CPt2D(1.0, 1.0), "B", CReal(0.0));
    c.SetTextAlign(6);
    c.Rotate(CReal(0.0), CReal(0.0), CReal(PI));
    EXPECT_EQ(c.GetTextAlign(), 14);
    EXPECT_NEAR(c.GetAngle().toD(), 0.0, 1e-9);
    EXPECT_NEAR(c.GetPt().x.toD(), -1.0, 1e-6);

    // Moving changes only the point; resizing neither angle nor alignment.
    c.MoveXY(CReal(2.0), CReal(3.0));
    EXPECT_NEAR(c.GetPt().x.toD(), 1.0, 1e-6);
    c.ReSize(CReal(2.0), CPt2D(0.0, 0.0));
    EXPECT_EQ(c.GetTextAlign(), 14);
}

TEST(GTextTest, OrderIgnoresStringAndStyle) {
    CText a(CPt2D(0.0, 0.0), "zzz", CReal(0.0)), b(CPt2D(0.0, 0.0), "aaa", CReal(0.0));
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    b.SetTextAlign(10);
    EXPECT_TRUE(a < b);
    CText c(CPt2D(-1.0, 5.0), "q", CReal(0.0));
    EXPECT_TRUE(c < a);
}

TEST(TextStyleTest, ListIdentifiersNamesAndMinimum) {
    CTextStyles list;
    EXPECT_EQ(list.GetMinTextHInTextStyle().toD(), 9999.0);
    CTextStyle* first = list.AddTextStyle(CTextStyle());
    EXPECT_EQ(first->GetID(), 1);
    EXPECT_EQ(first->GetName(), CString("文字样式1"));

    CTextStyles def;
    def.GenDefaultTextStyle();
    EXPECT_EQ(def.GetDefaultTextStyle()->GetName(), CString("Standard"));
    EXPECT_EQ(def.GetDefaultTextStyle()->GetID(), 1);
    EXPECT_DOUBLE_EQ(def.GetMinTextHInTextStyle().toD(), 3.5);
    EXPECT_EQ(def.RemoveTextStyle(1), nullptr);
    EXPECT_EQ(def.GetCount(), 1);

    CTextStyle small;
    small.SetTextH(CReal(2.0));
    small.SetName("S");
    CTextStyle* s = def.AddTextStyle(small);
    EXPECT_EQ(s->GetID(), 2);
    EXPECT_DOUBLE_EQ(def.GetMinTextHInTextStyle().toD(), 2.0);
    EXPECT_EQ(def.GetTextStyleByName("S"), s);
    EXPECT_EQ(def.GetTextStyleByName("s"), nullptr);

    def.Clear();
    EXPECT_EQ(def.GetCount(), 1);
    CTextStyle* later = def.AddTextStyle(CTextStyle());
    EXPECT_NE(later->GetID(), def.GetDefaultTextStyle()->GetID());
}

TEST(TextStyleTest, WidthAndPixelHeights) {
    CTextStyle st;
    // Four digits at 3.5 mm: Arial digits are 1139/2048 em, one em 2048/2288 of the cell.
    EXPECT_NEAR(st.GetTextB("3000").toD(), 4 * 1139.0 / 2288.0 * 3.5, 0.02);
    EXPECT_EQ(st.GetTextB("").toD(), 0.0);
    st.SetDeviceH(14);
    EXPECT_NEAR(st.GetTextH().toD(), 3.70, 1e-9);
    EXPECT_EQ(st.GetDeviceH(), 14);
    CLogFont lf;
    st.GetLogFont(lf);
    EXPECT_EQ(lf.lfHeight, 370);
    EXPECT_EQ(lf.lfWeight, 300);
    EXPECT_EQ(lf.lfFaceName, CString("Arial"));

    CTextStyles list;
    list.SetPreviewGraph();
    ASSERT_EQ(list.GetCount(), 8);
    EXPECT_EQ(list.GetAt(0)->GetName(), CString("14"));
    EXPECT_EQ(list.GetAt(7)->GetName(), CString("28"));
}

TEST(TextStyleTest, StreamRecordLayout) {
    CTextStyle st;
    st.SetID(7);
    st.SetName("AB");
    st.SetIsItalic(true);
    CStream ar = CStream::CreateMemory();
    st.Save(ar);
    // id 8, name 4+2+1, flag 4, height 8, face 4+5+1, display type 4.
    EXPECT_EQ(ar.Get()->GetSize(), 8u + 7u + 4u + 8u + 10u + 4u);
    ar.Get()->Seek(0, IStream::SeekSet, nullptr);
    CTextStyle back;
    back.Load(ar);
    EXPECT_EQ(back.GetID(), 7);
    EXPECT_TRUE(back == st);
}

class GTextDrawingTest : public ::testing::Test {
protected:
    CGraph g;
};

TEST_F(GTextDrawingTest, BuilderGivesCurrentStyleAndDefaultAlignment) {
    CGEnv& env = CGEnv::Inst();
    int old = env.SetTextAlign(6);
    CText templ(CPt2D(1.0, 2.0), "标高", CReal(0.0));
    templ.SetTextAlign(0);
    CText* t = g.GetMani()->Add(templ);
    env.SetTextAlign(old);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetTextAlign(), 6);
    EXPECT_EQ(t->GetTextStyle(), g.GetCurTextStyle());
    const auto& texts = g.GetCurTextStyle()->GetTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end());
    EXPECT_EQ(t->GetText(), CString("标高"));
}

TEST_F(GTextDrawingTest, RectangleFollowsTheDrawingsTextUnit) {
    g.SetDrawProp(CReal(1.0));
    CText* t = g.GetMani()->Add(CText(CPt2D(0.0, 0.0), "3000", CReal(0.0)));
    t->SetTextAlign(14);
    CRt2D r = t->GetRt2D();
    double w = g.GetDefaultTextStyle()->GetTextB("3000").toD();
    EXPECT_NEAR(r.Width().toD(), w, 1e-6);
    EXPECT_NEAR(r.Height().toD(), 3.5, 1e-6);
    EXPECT_NEAR(r.left.toD(), -w / 2, 1e-6);
    EXPECT_NEAR(r.bottom.toD(), 0.0, 1e-6);
    // The text scale factor of the fitting scales the text on the sheet.
    g.SetMinTextProp(CReal(2.0));
    EXPECT_NEAR(t->GetRt2D().Height().toD(), 7.0, 1e-6);
}

TEST_F(GTextDrawingTest, RemovedStyleLeavesNoDanglingPointer) {
    CTextStyle s;
    s.SetName("T");
    CTextStyle* st = g.AddTextStyle(s);
    CText* t = g.GetMani()->Add(CText(CPt2D(0.0, 0.0), "x", CReal(0.0)));
    t->SetTextStyle(st);
    std::unique_ptr<CTextStyle> gone = g.RemoveTextStyle(int(st->GetID()));
    ASSERT_NE(gone, nullptr);
    gone.reset();
    // The text falls back to the default style.
    EXPECT_EQ(t->GetTextStyle(), g.GetDefaultTextStyle());
}

} // namespace
