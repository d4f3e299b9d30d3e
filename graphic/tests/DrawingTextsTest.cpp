// Texts, dimensions and symbols inside whole drawings: the stream record with
// its style relations, copies of drawings, and drawing on a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Dim.h"
#include "DimStyle.h"
#include "DrawTestSupport.h"
#include "ElevationTag.h"
#include "GLLStr.h"
#include "GMani.h"
#include "GOut.h"
#include "GText.h"
#include "Graph.h"
#include "Mx3.h"
#include "TextStyle.h"
#include "WeldEndTag.h"

namespace {

bool Lists(const std::vector<CText*>& v, const CText* t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// A drawing with its own text and dimension styles in use.
void Fill(CGraph& g) {
    g.SetDrawProp(CReal(20.0));
    CTextStyle big;
    big.SetName("Big");
    big.SetTextH(CReal(5.0));
    CTextStyle* bigStyle = g.AddTextStyle(big);
    CDimStyle fine;
    fine.SetName("Fine");
    fine.SetPrecision(1);
    CDimStyle* fineStyle = g.AddDimStyle(fine);
    fineStyle->SetTextStyle(bigStyle);
    CGMani* m = g.GetMani();
    m->SetCurTextStyle(bigStyle);
    m->SetCurDimStyle(fineStyle);
    m->Add(CText(CPt2D(1.0, 2.0), "标题 Title", CReal(0.25)));
    m->Add(CDim(CPt2D(0.0, 0.0), CPt2D(1234.5, 0.0), CPt2D(0.0, -500.0), ""));
    m->AddT(CElevationTag(CPt2D(0.0, 0.0), CReal(1.0), std::vector<CReal>{CReal(3.0), CReal(6.0)}));
    m->AddT(CGLLStr("钢板", CPt2D(5.0, 5.0), CReal(0.8), CReal(4.0)));
    m->AddT(CWeldFilletEndTag(CPt2D(-10.0, -10.0), CPt2D(0.0, 0.0), CReal(6.0)));
    // Generated once, as showing the drawing does.
    g.GetRt2D();
}

TEST(DrawingTextsTest, RecordKeepsStylesAndRelations) {
    CGraph g;
    Fill(g);
    qdtest::CTempFolder dir;
    CGraph back;
    qdtest::ReadBack(g, back, qdtest::ThroughFile(dir.File("texts.qvt"), "Graph"));
    ASSERT_EQ(back.GetCount(), g.GetCount());

    CTextStyle* big = back.GetTextStyleByName("Big");
    CDimStyle* fine = back.GetDimStyleByName("Fine");
    ASSERT_NE(big, nullptr);
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(back.GetCurTextStyle(), big);
    EXPECT_EQ(back.GetCurDimStyle(), fine);
    EXPECT_EQ(fine->GetTextStyle(), big);

    auto* t = dynamic_cast<CText*>(back.GetAt(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetText(), CString("标题 Title"));
    EXPECT_EQ(t->GetTextStyle(), big);
    EXPECT_TRUE(Lists(big->GetTexts(), t));

    auto* d = dynamic_cast<CDim*>(back.GetAt(1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetDimStyle(), fine);
    const auto& dims = fine->GetDims();
    EXPECT_NE(std::find(dims.begin(), dims.end(), d), dims.end());
    d->SetIsChg();
    d->GenBlock();
    EXPECT_EQ(static_cast<CText*>(d->GetAt(5))->GetText(), CString("1234.5"));

    // Every symbol comes back with the same children in the same places.
    for (int i = 2; i < g.GetCount(); ++i) {
        auto* a = dynamic_cast<CGBlock*>(g.GetAt(i));
        auto* b = dynamic_cast<CGBlock*>(back.GetAt(i));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetType(), b->GetType());
        ASSERT_EQ(a->GetCount(), b->GetCount()) << i;
        for (int j = 0; j < a->GetCount(); ++j) {
            EXPECT_EQ(a->GetAt(j)->GetType(), b->GetAt(j)->GetType());
            EXPECT_TRUE(a->GetAt(j)->GetStPt() == b->GetAt(j)->GetStPt()) << i << "/" << j;
            EXPECT_TRUE(a->GetAt(j)->GetEdPt() == b->GetAt(j)->GetEdPt()) << i << "/" << j;
            if (auto* ta = dynamic_cast<CText*>(a->GetAt(j))) {
                EXPECT_EQ(ta->GetText(), static_cast<CText*>(b->GetAt(j))->GetText());
            }
        }
    }
}

// Every list a style or layer keeps names each user once.
template <class V> void ExpectEachOnce(const V& v) {
    for (auto* p : v) EXPECT_EQ(std::count(v.begin(), v.end(), p), 1);
}

void ExpectRelationsOnce(const CGraph& g) {
    for (int i = 0; i < g.GetTextStyles().GetCount(); ++i) {
        ExpectEachOnce(g.GetTextStyles().GetAt(i)->GetTexts());
        ExpectEachOnce(g.GetTextStyles().GetAt(i)->GetDimStyles());
    }
    for (int i = 0; i < g.GetDimStyles().GetCount(); ++i) ExpectEachOnce(g.GetDimStyles().GetAt(i)->GetDims());
    for (int i = 0; i < g.GetLayers().GetCount(); ++i) ExpectEachOnce(g.GetLayers().GetAt(i)->GetGEles());
}

// A stored drawing read back and stored again gives the same bytes, however
// often: the relation lists of styles and layers do not grow on each round.
TEST(DrawingTextsTest, SaveLoadSaveGivesTheSameBytes) {
    CGraph g;
    Fill(g);
    // A text in the default style, a text set to a style after it was
    // added, and one whose style is not the current one.
    CGMani* m = g.GetMani();
    m->SetCurTextStyle(g.GetDefaultTextStyle());
    m->Add(CText(CPt2D(3.0, 4.0), "默认", CReal(0.0)));
    CText* later = m->Add(CText(CPt2D(5.0, 6.0), "later", CReal(0.0)));
    later->SetTextStyle(g.GetTextStyleByName("Big"));
    // A text and a dimension attached without a style take the defaults
    // when first asked for them.
    for (CGEle* raw :
         std::initializer_list<CGEle*>{new CText(CPt2D(7.0, 8.0), "raw", CReal(0.0)),
                                       new CDim(CPt2D(0.0, 0.0), CPt2D(100.0, 0.0), CPt2D(0.0, -50.0), "")}) {
        raw->SetParent(&g);
        raw->SetLayer(g.GetDefaultLayer());
    }
    g.GetRt2D();
    ExpectRelationsOnce(g);

    const std::vector<uint8_t> first = qdtest::SaveToBytes(g);
    std::vector<uint8_t> bytes = first;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        CGraph back;
        CStream in = CStream::FromBytes(bytes);
        back.Load(in);
        EXPECT_EQ(in.GetRemaining(), 0u);
        ExpectRelationsOnce(back);
        bytes = qdtest::SaveToBytes(back);
        EXPECT_EQ(bytes.size(), first.size());
        EXPECT_TRUE(bytes == first);
    }
}

TEST(DrawingTextsTest, CopiedDrawingOwnsItsStyles) {
    auto g = std::make_unique<CGraph>();
    Fill(*g);
    CGraph copy(*g);
    g.reset();
    auto* d = dynamic_cast<CDim*>(copy.GetAt(1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetDimStyle()->GetGraph(), &copy);
    d->SetIsChg();
    EXPECT_FALSE(copy.GetRt2D().IsRectNull());
    // Styles of the copy can be removed while its elements still use them.
    CTextStyle* big = copy.GetTextStyleByName("Big");
    ASSERT_NE(big, nullptr);
    auto gone = copy.RemoveTextStyle(int(big->GetID()));
    gone.reset();
    auto* t = dynamic_cast<CText*>(copy.GetAt(0));
    EXPECT_EQ(t->GetTextStyle(), copy.GetDefaultTextStyle());
    copy.ClearAllData();
    EXPECT_EQ(copy.GetCount(), 0);
}

TEST(DrawingTextsTest, TextIsDrawnWithItsSheetHeightAndDirection) {
    CGraph g;
    g.SetDrawProp(CReal(1.0));
    CText* t = g.GetMani()->Add(CText(CPt2D(10.0, 20.0), "A-A", CReal(0.0)));
    t->SetAngle(CReal(0.5235987755982988));
    t->SetTextAlign(14);
    CRecordingDevice dev;
    CGOut out(&dev, &g);
    CMx3 view;
    view.SetScale(CReal(100.0), CReal(100.0));
    out.SetMx(view);
    out.SetOutStyle(1);
    out.Out(&dev);
    auto texts = dev.Named("text");
    ASSERT_EQ(texts.size(), 1u);
    // 0.01 mm units: 3.5 mm high, base line turned counter-clockwise by 30 degrees.
    EXPECT_EQ(texts[0], "text 1000 2000 A-A 350 300 14");
}

} // namespace
