#include <gtest/gtest.h>

#include <memory>

#include "GArc.h"
#include "GCircle.h"
#include "GEnv.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "Layer.h"
#include "Rt2D.h"

namespace {

TEST(GManiTest, LinesShorterThanThePrecisionAreNotAdded) {
    CGraph g;
    CGMani* m = g.GetMani();
    EXPECT_EQ(m->AddLine(CPt2D(0.0, 0.0), CPt2D(0.0005, 0.0)), nullptr);
    EXPECT_EQ(g.GetCount(), 0);
    CGLine* l = m->AddLine(CPt2D(0.0, 0.0), CPt2D(1.0, 0.0));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(g.GetCount(), 1);
    EXPECT_EQ(l->GetParent(), &g);
}

TEST(GManiTest, RectangleEdgesRunCounterClockwiseFromTheBottom) {
    CGraph g;
    g.GetMani()->AddRt2D(CRt2D(0.0, 0.0, 10.0, 5.0));
    ASSERT_EQ(g.GetCount(), 4);
    const double expect[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g.GetAt(i)->GetStPt().x.toD(), expect[i][0], 1e-12);
        EXPECT_NEAR(g.GetAt(i)->GetStPt().y.toD(), expect[i][1], 1e-12);
        EXPECT_NEAR(g.GetAt(i)->GetEdPt().x.toD(), expect[i][2], 1e-12);
        EXPECT_NEAR(g.GetAt(i)->GetEdPt().y.toD(), expect[i][3], 1e-12);
    }
}

TEST(GManiTest, ElementsLandOnTheCurrentLayer) {
    CGraph g;
    CLayer dim;
    dim.SetInfo("Dim", 0x0000FF, 0, CReal(0.15));
    g.AddLayer(dim);
    CGMani* m = g.GetMani();
    m->SetCurLayer(CString("Dim"));
    CGLine* a = m->AddLine(CPt2D(0.0, 0.0), CPt2D(1.0, 0.0));
    EXPECT_EQ(a->GetLayer()->GetName(), CString("Dim"));
    m->ResetCurLayer();
    CGLine* b = m->AddLine(CPt2D(0.0, 0.0), CPt2D(1.0, 0.0));
    EXPECT_EQ(b->GetLayer()->GetName(), CString("0"));
}

TEST(GManiTest, FilledElementsTakeTheDrawingDefaults) {
    CGraph g;
    CGEnv& env = CGEnv::Inst();
    int old = env.SetFillMode(0);
    CGCircle templ;
    templ.Set(CPt2D(0.0, 0.0), CReal(5.0));
    templ.SetFillMode(1);
    CGCircle* c = g.GetMani()->Add(templ);
    env.SetFillMode(old);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetFillProp().GetFillMode(), 0);
}

TEST(GManiTest, WholeDrawingIsCopiedIntoABlockOnTheCurrentLayer) {
    CGraph src;
    src.GetMani()->AddRt2D(CRt2D(0.0, 0.0, 2.0, 1.0));
    CGraph g;
    CLayer cut;
    cut.SetInfo("Cut", 0x00FF00, 0, CReal(0.3));
    g.SetCurLayer(g.AddLayer(cut));
    CGBlock* b = g.GetMani()->Add(src);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetCount(), 4);
    for (const CGEle* e : b->GetChildren()) EXPECT_EQ(e->GetLayer()->GetName(), CString("Cut"));
    // The copy does not refer to the source drawing.
    EXPECT_EQ(b->GetAt(0)->GetGraph(), &g);
}

TEST(GManiTest, CurrentBlockReceivesElements) {
    CGraph g;
    CGMani* m = g.GetMani();
    CGBlock* b = static_cast<CGBlock*>(m->AddT(CGBlock("B")));
    EXPECT_EQ(m->SetCurBlock(CString("B")), &g);
    m->AddLine(CPt2D(0.0, 0.0), CPt2D(1.0, 1.0));
    EXPECT_EQ(b->GetCount(), 1);
    // A name no block has: elements fall back to the drawing itself.
    m->SetCurBlock(CString("none"));
    m->AddLine(CPt2D(0.0, 0.0), CPt2D(1.0, 1.0));
    EXPECT_EQ(g.GetCount(), 2);
    m->ResetCurBlock();
    EXPECT_EQ(m->GetCurBlock(), &g);
    auto removed = m->RemoveGEle(b->GetID());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(g.GetCount(), 1);
}

// The current block taken out of the drawing, by itself or with the block
// around it: the builder adds to the drawing again, not to a block that is
// no longer in it.
TEST(GManiTest, CurrentBlockRemovedLeavesTheBuilderOnTheDrawing) {
    for (const bool outerRemoved : {false, true}) {
        CGraph g;
        CGMani* m = g.GetMani();
        auto* outer = static_cast<CGBlock*>(m->AddT(CGBlock("outer")));
        m->SetCurBlock(outer);
        auto* inner = static_cast<CGBlock*>(m->AddT(CGBlock("inner")));
        m->SetCurBlock(inner);
        CGEle* gone = outerRemoved ? static_cast<CGEle*>(outer) : inner;
        g.SetGEleID(gone);
        std::unique_ptr<CGEle> removed = m->RemoveGEle(gone->GetID());
        ASSERT_EQ(removed.get(), gone) << outerRemoved;
        EXPECT_EQ(m->GetCurBlock(), &g) << outerRemoved;
        CGLine* line = m->AddLine(CPt2D(0.0, 0.0), CPt2D(1.0, 1.0));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetGraph(), &g) << outerRemoved;
        EXPECT_EQ(g.GetAt(g.GetCount() - 1), line) << outerRemoved;
    }
}

} // namespace
