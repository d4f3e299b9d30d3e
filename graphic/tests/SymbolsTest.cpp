#include <gtest/gtest.h>

#include <cmath>

#include "BreakLine.h"
#include "CrossSectionLine.h"
#include "ElevationTag.h"
#include "GArc.h"
#include "GCircle.h"
#include "GLLStr.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Stream.h"
#include "TextStyle.h"
#include "WeldEndTag.h"

namespace {

void ExpectSymbolLine(const CGEle* e, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->GetStPt().x.toD(), x1, tol);
    EXPECT_NEAR(e->GetStPt().y.toD(), y1, tol);
    EXPECT_NEAR(e->GetEdPt().x.toD(), x2, tol);
    EXPECT_NEAR(e->GetEdPt().y.toD(), y2, tol);
}

void ExpectSymbolPt(const CPt2D& p, double x, double y, double tol = 1e-6) {
    EXPECT_NEAR(p.x.toD(), x, tol);
    EXPECT_NEAR(p.y.toD(), y, tol);
}

const CText* TextAt(const CGBlock* b, int i) {
    return dynamic_cast<const CText*>(b->GetAt(i));
}

// A drawing whose size unit is 1 (drawing proportion 1, text scale 1).
class SymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { g.SetDrawProp(CReal(1.0)); }
    template <class T> T* Add(const T& templ) {
        T* s = static_cast<T*>(g.GetMani()->AddT(templ));
        s->GenBlock();
        return s;
    }
    CGraph g;
};

TEST_F(SymbolsTest, ElevationTag) {
    auto* t = Add(CElevationTag(CPt2D(0.0, 0.0), CReal(0.0), CReal(3.5)));
    ASSERT_EQ(t->GetCount(), 6);
    ExpectSymbolLine(t->GetAt(0), 0, 0, -3, 3);
    ExpectSymbolLine(t->GetAt(1), 0, 0, 3, 3);
    ExpectSymbolLine(t->GetAt(2), -3, 3, 3, 3);
    ExpectSymbolLine(t->GetAt(4), 0, 3, 13, 3);
    const CText* text = TextAt(t, 5);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), CString("3.500"));
    EXPECT_EQ(text->GetTextAlign(), 8);
    ExpectSymbolPt(text->GetPt(), 3.5, 3.125);

    auto* r = Add(CElevationTag(CPt2D(0.0, 0.0), CReal(2.0), CReal(0.0)));
    ExpectSymbolLine(r->GetAt(3), 0, 0, 0, 5);
    ExpectSymbolLine(r->GetAt(4), 0, 5, 10, 5);
    EXPECT_EQ(TextAt(r, 5)->GetText(), CString("±0.000"));
    ExpectSymbolPt(TextAt(r, 5)->GetPt(), 0.5, 5.125);

    auto* v =
        Add(CElevationTag(CPt2D(0.0, 0.0), CReal(0.0), std::vector<CReal>{CReal(3.0), CReal(-1.2)}, false, false));
    ASSERT_EQ(v->GetCount(), 7);
    EXPECT_EQ(TextAt(v, 6)->GetText(), CString("(-1.200)"));
    EXPECT_EQ(TextAt(v, 5)->GetTextAlign(), 2);
    ExpectSymbolLine(v->GetAt(0), 0, 0, -3, -3);
    ExpectSymbolLine(v->GetAt(4), 0, -3, -13, -3);
}

TEST_F(SymbolsTest, ElevationTagRegeneratesWhenItsTextsChange) {
    auto* t = Add(CElevationTag(CPt2D(0.0, 0.0), CReal(0.0), std::vector<CString>{"1", "2", "3"}));
    ASSERT_EQ(t->GetCount(), 8);
    t->Set(CPt2D(0.0, 0.0), CReal(0.0), std::vector<CString>{"9"}, true, true);
    t->GenBlock();
    ASSERT_EQ(t->GetCount(), 6);
    EXPECT_EQ(TextAt(t, 5)->GetText(), CString("9"));
    t->Set(CPt2D(0.0, 0.0), CReal(0.0), std::vector<CString>{"7", "8"}, true, true);
    t->GenBlock();
    ASSERT_EQ(t->GetCount(), 7);
    EXPECT_EQ(TextAt(t, 6)->GetText(), CString("8"));
}

TEST_F(SymbolsTest, BreakLines) {
    auto* b = Add(CBreakLine(CPt2D(0.0, 0.0), CPt2D(100.0, 0.0)));
    ASSERT_EQ(b->GetCount(), 5);
    const double s = 50.0 - std::tan(1.0471975511965665) / std::tan(1.472621556370172) - 1.0;
    ExpectSymbolLine(b->GetAt(0), -1, 0, s, 0);
    ExpectSymbolPt(b->GetAt(2)->GetStPt(), s + 1.0, std::sqrt(3.0));
    // A larger text scale enlarges the zig-zag but not the arc break.
    auto* a = Add(CArcBreakLine(CPt2D(0.0, 0.0), CPt2D(100.0, 0.0), 0));
    ASSERT_EQ(a->GetCount(), 3);
    auto* arc0 = static_cast<CGArc*>(a->GetAt(2));
    ExpectSymbolPt(arc0->Center(), 25.0, -25.0);
    g.SetMinTextProp(CReal(2.0));
    b->SetIsChg();
    b->GenBlock();
    const double b1 = std::tan(1.0471975511965665) / std::tan(1.472621556370172);
    ExpectSymbolLine(b->GetAt(0), -2, 0, 50.0 - 2 * b1 - 2.0, 0);
    a->Set(CPt2D(0.0, 0.0), CPt2D(100.0, 0.0), 1);
    a->GenBlock();
    ExpectSymbolPt(static_cast<CGArc*>(a->GetAt(2))->Center(), 75.0, 25.0);
}

TEST_F(SymbolsTest, SectionSymmetryAndNameLines) {
    auto* c = Add(CCrossSectionLine(CPt2D(0.0, 0.0), CReal(0.0), 1, "1"));
    ExpectSymbolLine(c->GetAt(0), 0, 0, 6, 0);
    ExpectSymbolLine(c->GetAt(1), 0, 0, 0, 4.02);
    ExpectSymbolPt(TextAt(c, 2)->GetPt(), 0, 5.226);
    EXPECT_EQ(TextAt(c, 2)->GetTextAlign(), 14);
    EXPECT_NEAR(c->GetAt(0)->GetLineWidth().toD(), 0.3, 1e-12);
    c->Set(CPt2D(0.0, 0.0), CReal(0.0), -1, "1");
    c->GenBlock();
    ExpectSymbolLine(c->GetAt(1), 0, 0, 0, -4.02);

    auto* s = Add(CSymmetryLine(CPt2D(0.0, 0.0), CPt2D(100.0, 0.0)));
    ExpectSymbolLine(s->GetAt(4), -4, 0, 104, 0);
    const double xs[4] = {0, -2, 100, 102};
    for (int i = 0; i < 4; ++i) ExpectSymbolLine(s->GetAt(i), xs[i], 3, xs[i], -3);

    auto* n = Add(CMapNameLine(CPt2D(0.0, 0.0), "立面图", 0, 0));
    EXPECT_EQ(TextAt(n, 3)->GetText(), CString(""));
    const double e = g.GetDefaultTextStyle()->GetTextB("立面图").toD() * 0.5 + 3.0;
    ExpectSymbolLine(n->GetAt(0), -e, 0, e, 0);
    ExpectSymbolLine(n->GetAt(1), -e, -1, e, -1);
    n->Set(CPt2D(0.0, 0.0), "立面图", 0, 50);
    n->GenBlock();
    EXPECT_EQ(TextAt(n, 3)->GetText(), CString("1:50"));
    const double w2 = g.GetDefaultTextStyle()->GetTextB("1:50").toD();
    ExpectSymbolPt(TextAt(n, 3)->GetPt(), e + w2 * 0.5 + 2.0, -1.0);
}

TEST_F(SymbolsTest, LeaderLines) {
    auto* l = Add(CGLLStr());
    ExpectSymbolLine(l->GetAt(0), 0, 0, 2, std::sqrt(12.0));
    const double w = 2.0; // empty text: the shelf is 2 units long
    ExpectSymbolLine(l->GetAt(1), 2, std::sqrt(12.0), 2 + w, std::sqrt(12.0));
    CGLLStr flipped("A", CPt2D(0.0, 0.0), CReal(1.0471975511965665), CReal(4.0), true);
    auto* f = Add(flipped);
    EXPECT_LT(f->GetAt(1)->GetEdPt().x.toD(), 2.0);
    CGLLStr up("A", CPt2D(0.0, 0.0), CReal(1.57079632679485), CReal(4.0), false);
    auto* u = Add(up);
    EXPECT_LT(u->GetAt(1)->GetEdPt().x.toD(), 0.0);

    auto* c = Add(CGLC());
    ExpectSymbolLine(c->GetAt(0), 0, 0, 2, std::sqrt(12.0));
    auto* circle = static_cast<CGCircle*>(c->GetAt(1));
    ExpectSymbolPt(circle->Center(), 4.5, 4.5 * std::sqrt(3.0));
    EXPECT_NEAR(circle->GetRadius().toD(), 5.0, 1e-9);

    // Extra leaders: regenerated when their number changes.
    auto* x = Add(CGLLStr("B", CPt2D(0.0, 0.0), CReal(0.5), CReal(4.0), std::vector<CPt2D>{CPt2D(1.0, 0.0)}));
    EXPECT_EQ(x->GetCount(), 4);
    x->Set("B", CPt2D(0.0, 0.0), CReal(0.5), CReal(4.0), std::vector<CPt2D>{CPt2D(1.0, 0.0), CPt2D(2.0, 0.0)});
    x->GenBlock();
    ASSERT_EQ(x->GetCount(), 5);
    EXPECT_NE(TextAt(x, 4), nullptr);
}

TEST_F(SymbolsTest, WeldEndTag) {
    auto* w = Add(CWeldEndTag(CPt2D(-10.0, -10.0), CPt2D(0.0, 0.0), 45));
    ASSERT_EQ(w->GetCount(), 11);
    ExpectSymbolLine(w->GetAt(2), 0, 0, 10, 0);
    ExpectSymbolLine(w->GetAt(3), 6.5, 0, 3.5, 3);
    ExpectSymbolLine(w->GetAt(4), 6.5, 0, 9.5, 3);
    auto* c = static_cast<CGCircle*>(w->GetAt(7));
    ExpectSymbolPt(c->Center(), 16, 0);
    EXPECT_NEAR(c->GetRadius().toD(), 3.0, 1e-9);
    EXPECT_EQ(TextAt(w, 8)->GetText(), CString("45"));
    auto* box = static_cast<CPolyLine*>(w->GetAt(10));
    ExpectSymbolPt(box->GetStPt(), 4, 0);
    EXPECT_TRUE(box->IsClosed());
    auto* flag = static_cast<CPolyLine*>(w->GetAt(9));
    ExpectSymbolPt(flag->GetStPt(), 0, 5);

    // The detail given to Set is stored.
    w->Set(CPt2D(10.0, -10.0), CPt2D(0.0, 0.0), 44);
    EXPECT_EQ(w->GetDetail(), 44);
    w->GenBlock();
    ExpectSymbolLine(w->GetAt(2), 0, 0, -10, 0);
    ExpectSymbolPt(static_cast<CGCircle*>(w->GetAt(7))->Center(), -16, 0);
    EXPECT_EQ(TextAt(w, 8)->GetText(), CString("44"));
}

TEST_F(SymbolsTest, WeldFilletEndTag) {
    CWeldFilletEndTag templ(CPt2D(-10.0, -10.0), CPt2D(0.0, 0.0), CReal(5.0));
    auto* w = Add(templ);
    // leader, reference line, three texts, pole, flag, weld symbol
    ASSERT_EQ(w->GetCount(), 8);
    ExpectSymbolLine(w->GetAt(1), 0, 0, 9.5, 0);
    ExpectSymbolLine(w->GetAt(5), 0, 0, 0, 2);
    ExpectSymbolPt(static_cast<CPolyLine*>(w->GetAt(6))->GetStPt(), 0, 2);
    ExpectSymbolPt(static_cast<CPolyLine*>(w->GetAt(7))->GetStPt(), 6, 0);
    EXPECT_EQ(TextAt(w, 2)->GetText(), CString("5"));
    EXPECT_EQ(TextAt(w, 2)->GetTextAlign(), 10);
    ExpectSymbolPt(TextAt(w, 2)->GetPt(), 5.5, 0.125);

    // A non-zero angle turns it into the groove form at the next regeneration.
    w->SetAngle(CReal(45.0));
    w->GenBlock();
    EXPECT_EQ(w->GetKind(), 3);
    EXPECT_EQ(TextAt(w, 3)->GetText(), CString("45°"));

    // The groove form of Set stores angle and second size.
    w->Set(std::vector<CPt2D>{CPt2D(-10.0, -10.0)}, CPt2D(0.0, 0.0), CReal(6.0), CReal(30.0), CReal(8.0), false, 3,
           true, 1);
    EXPECT_DOUBLE_EQ(w->GetAngle().toD(), 30.0);
    EXPECT_DOUBLE_EQ(w->GetSecondSize().toD(), 8.0);
    w->GenBlock();
    // Options changed: leader, reference line, all-round circle, texts, bracket, weld symbol.
    ASSERT_EQ(w->GetCount(), 8);
    EXPECT_EQ(w->GetAt(2)->GetType(), CString("GEle.GArc"));
    EXPECT_EQ(TextAt(w, 4)->GetText(), CString("30°"));
    EXPECT_EQ(TextAt(w, 5)->GetText(), CString("8"));
    EXPECT_EQ(w->GetAt(6)->GetType(), CString("GEle.PolyLine"));
}

TEST_F(SymbolsTest, SymbolsKeepTheirSizeOnTheSheet) {
    // In a 1:100 drawing a tag is 100 times larger in drawing units, so that
    // it prints the same; the text scale of the fitting enlarges it further.
    CGraph big;
    big.SetDrawProp(CReal(100.0));
    auto* t = static_cast<CElevationTag*>(big.GetMani()->AddT(CElevationTag(CPt2D(0.0, 0.0), CReal(0.0), CReal(1.0))));
    t->GenBlock();
    ExpectSymbolLine(t->GetAt(1), 0, 0, 300, 300);
    big.SetMinTextProp(CReal(0.5));
    t->SetIsChg();
    t->GenBlock();
    ExpectSymbolLine(t->GetAt(1), 0, 0, 150, 150);
}

TEST_F(SymbolsTest, RecordsRoundTrip) {
    CStream ar = CStream::CreateMemory();
    CWeldFilletEndTag w(CPt2D(-10.0, -10.0), CPt2D(0.0, 0.0), CReal(6.0), CReal(30.0), CReal(8.0), true, 1, true, 2);
    CGLLC l(7, CPt2D(1.0, 2.0), CReal(0.3), CReal(5.0), true, CReal(4.0), CReal(6.0));
    CElevationTag e(CPt2D(1.0, 1.0), CReal(1.0), std::vector<CString>{"A", "B"});
    w.Save(ar);
    l.Save(ar);
    e.Save(ar);
    ar.Get()->Seek(0, IStream::SeekSet, nullptr);
    CWeldFilletEndTag w2;
    CGLLC l2;
    CElevationTag e2;
    w2.Load(ar);
    l2.Load(ar);
    e2.Load(ar);
    EXPECT_TRUE(w2 == w);
    EXPECT_TRUE(l2 == l);
    EXPECT_TRUE(e2 == e);
}

} // namespace
