// Element base attributes, blocks and editable blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Dim.h"
#include "DrawTestSupport.h"
#include "GOut.h"
#include "GArc.h"
#include "GBlock.h"
#include "GCircle.h"
#include "GLine.h"
#include "GText.h"
#include "Graph.h"
#include "PolyLine.h"

namespace {

// Restores the process-wide background colour after a test changed it.
struct SBkColor {
    uint32_t old = CGEnv::Inst().GetBkColor();
    ~SBkColor() { CGEnv::Inst().SetBkColor(old); }
};

// An editable block that generates one line per unit of its count.
class CLadder : public CGEditableBlock {
public:
    int count = 3;
    int generated = 0;
    void GenBlock() override
    {
        if (!GetIsChg())
            return;
        SetIsChg(false);
        ++generated;
        PrepareChildren(std::vector<const char*>(static_cast<size_t>(count), "GEle.GLine"));
        for (int i = 0; i < count; ++i)
            static_cast<CGLine*>(GetAt(i))->Set(CPt2D(0, i), CPt2D(10, i));
    }
    CRt2D Extent() const { return GetRt2DMx(CMx3()); }
};

} // namespace

TEST(GEle, AttributesResolveThroughLayersAndBlocks)
{
    SBkColor keep;
    CGraph g;
    CGLine* l = g.GetMani()->AddLine(CPt2D(0, 0), CPt2D(1, 0));
    EXPECT_EQ(l->GetOwnColor(), 0xFFFFFFu);
    EXPECT_EQ(l->GetColorMode(), 0);
    EXPECT_EQ(l->GetLineWidth().toD(), 0.15);
    CGEnv::Inst().SetBkColor(0xFFFFFF);
    EXPECT_EQ(l->GetColor(), 0x000000u);
    CGEnv::Inst().SetBkColor(0);

    l->SetColor(0, 0x0000FF);
    EXPECT_EQ(l->GetOwnColor(), 0xFFFFFFu);
    l->SetColor(2, 0x0000FF);
    EXPECT_EQ(l->GetColor(), 0x0000FFu);
    l->SetSelect(true);
    EXPECT_EQ(l->GetColor(), 0x808080u);
    CGEnv::Inst().SetBkColor(0x808080);
    EXPECT_EQ(l->GetColor(), 0x7F7F7Fu);
    CGEnv::Inst().SetBkColor(0);

    CGLine free;
    free.SetColor(1, 0);
    free.SetLineType(1, 2);
    free.SetLineWidth(1, 0.7);
    EXPECT_EQ(free.GetColor(), 0xFFFFFFu);
    EXPECT_EQ(free.GetLineType(), 0);
    EXPECT_EQ(free.GetLineWidth().toD(), 0.15);

    // By block, through two nested blocks.
    CGBlock* outer = static_cast<CGBlock*>(g.GetMani()->Add(CGBlock()));
    outer->SetColor(2, 0x00FF00);
    outer->SetLineWidth(2, 0.5);
    g.GetMani()->SetCurBlock(outer);
    CGBlock* inner = static_cast<CGBlock*>(g.GetMani()->Add(CGBlock()));
    inner->SetColor(1, 0);
    inner->SetLineWidth(1, 0);
    g.GetMani()->SetCurBlock(inner);
    CGLine* deep = g.GetMani()->AddLine(CPt2D(0, 0), CPt2D(1, 1));
    deep->SetColor(1, 0);
    deep->SetLineWidth(1, 0);
    EXPECT_EQ(deep->GetColor(), 0x00FF00u);
    EXPECT_EQ(deep->GetLineWidth().toD(), 0.5);
}

TEST(GEle, CommonRecordAndCopies)
{
    CGraph g;
    CGLine line(CPt2D(1, 2), CPt2D(3, 4));
    line.SetParent(&g);
    const std::vector<uint8_t> b = qdtest::SaveToBytes(line);
    ASSERT_EQ(b.size(), 76u);
    // The layer identifier of an element without a layer of its own is the default layer's identifier.
    int64_t layerId = 0;
    std::memcpy(&layerId, b.data() + 36, 8);
    EXPECT_EQ(layerId, 1);

    CGLine back;
    back.SetParent(&g);
    CStream s = CStream::FromBytes(b);
    back.Load(s);
    EXPECT_EQ(back.GetLayer(), g.GetDefaultLayer());
    const auto& listed = g.GetDefaultLayer()->GetGEles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), &back), 1);
    EXPECT_EQ(back.GetID(), line.GetID());
    EXPECT_TRUE(back == line);

    CGLine copy;
    copy = back;
    EXPECT_EQ(copy.GetID(), back.GetID());
    EXPECT_EQ(copy.GetParent(), nullptr);
    EXPECT_EQ(copy.GetLayer(), nullptr);
    // Stack elements leave the drawing before it goes.
    back.SetLayer(nullptr);
    back.SetParent(nullptr);
    line.SetParent(nullptr);
}

TEST(GBlock, PlacementsComposeInOrder)
{
    CGBlock b;
    EXPECT_EQ(b.GetName(), "");
    EXPECT_TRUE(b.GetIsFixedScale());
    EXPECT_EQ(b.GetDrawProp().toD(), 100.0);
    EXPECT_TRUE(b.GetRt2D().IsRectNull());
    EXPECT_EQ(b.GetArea().toD(), 0.0);

    b.MoveXY(10, 0);
    b.Rotate(0, 0, PI / 2);
    EXPECT_EQ(b.GetPosition(), CPt2D(0, 10));
    CGBlock m;
    m.Mirror(5.0, 5.0);
    EXPECT_EQ(m.GetPosition(), CPt2D(10, 10));
    CGBlock p;
    p.SetPosition(3, 4);
    p.SetPosition(CPt2D(3, 4));
    EXPECT_EQ(p.GetPosition(), CPt2D(6, 8));

    CGraph g;
    CGBlock scaled;
    scaled.SetIsFixedScale(false);
    scaled.SetDrawProp(50.0);
    EXPECT_EQ(scaled.GetMxL()(0, 0).toD(), 1.0);
    CGBlock* in = static_cast<CGBlock*>(g.GetMani()->Add(scaled));
    EXPECT_EQ(in->GetMxL()(0, 0).toD(), 2.0);
    EXPECT_EQ(in->GetMxL()(1, 1).toD(), 2.0);
}

TEST(GBlock, AreasTreeWalkAndLookup)
{
    CGraph g;
    CGMani* m = g.GetMani();
    CGBlock* b = static_cast<CGBlock*>(m->Add(CGBlock()));
    m->SetCurBlock(b);
    CGLine* A = m->AddLine(CPt2D(0, 0), CPt2D(1, 0));
    m->Add(CGCircle(CPt2D(0, 0), 1.0));
    CGBlock* B = static_cast<CGBlock*>(m->Add(CGBlock()));
    m->SetCurBlock(B);
    CGEle* B1 = m->Add(CGCircle(CPt2D(5, 5), 2.0));
    CGEle* B2 = m->AddLine(CPt2D(0, 0), CPt2D(0, 1));
    m->SetCurBlock(b);
    CPolyLine* poly = m->Add(CPolyLine());
    m->Add(CGEditableBlock());
    EXPECT_NEAR(b->GetArea().toD(), PI + 4 * PI, 1e-9);

    std::vector<CGEle*> seen;
    for (CGEle* e : *b)
        seen.push_back(e);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0], A);
    EXPECT_EQ(seen[2], B);
    EXPECT_EQ(seen[3], B1);
    EXPECT_EQ(seen[4], B2);
    EXPECT_EQ(seen[5], poly);
    CGBlock empty;
    EXPECT_TRUE(empty.begin() == empty.end());

    B2->SetID(999);
    EXPECT_EQ(b->GetFromBlock(999), B2);
    poly->AddFirstLine(CPt2D(0, 0), CPt2D(5, 0));
    poly->GetAt(0)->SetID(777);
    EXPECT_EQ(b->GetFromBlock(777), nullptr);

    // A block record with two children reads back exactly two.
    CGraph h;
    CGBlock* pair = static_cast<CGBlock*>(h.GetMani()->Add(CGBlock()));
    h.GetMani()->SetCurBlock(pair);
    h.GetMani()->AddLine(CPt2D(0, 0), CPt2D(1, 0));
    h.GetMani()->Add(CGCircle(CPt2D(0, 0), 3.0));
    CStream s = CStream::CreateMemory();
    pair->Save(s);
    s.SeekToBegin();
    CGBlock* back = static_cast<CGBlock*>(h.GetMani()->Add(CGBlock()));
    back->Load(s);
    EXPECT_EQ(back->GetCount(), 2);
    EXPECT_EQ(s.GetRemaining(), 0u);
    EXPECT_EQ(back->GetAt(1)->GetType(), "GEle.GCircle");

    // Assignment replaces the children: three over five leaves three.
    CGBlock three, five;
    for (int i = 0; i < 3; ++i)
        (new CGCircle(CPt2D(i, 0), 1.0 + i))->SetParent(&three);
    for (int i = 0; i < 5; ++i)
        (new CGLine(CPt2D(0, 0), CPt2D(1, i)))->SetParent(&five);
    five = three;
    ASSERT_EQ(five.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(five.GetAt(i)->Comp(*three.GetAt(i)));
}

TEST(GEditableBlock, RegeneratesWhenChangedAndWhenItsLayoutChanged)
{
    CGraph g;
    auto* ladder = new CLadder();
    CGEle* asEle = ladder;
    asEle->SetParent(&g);
    EXPECT_TRUE(ladder->GetIsChg());
    ladder->Extent();
    EXPECT_EQ(ladder->GetCount(), 3);
    EXPECT_TRUE(ladder->GetIsChg()); // measuring marks it changed again
    CRecordingDevice dev;
    CGOut out(&dev, &g);
    out.SetOutStyle(1);
    out.Out(&dev);
    EXPECT_FALSE(ladder->GetIsChg());
    ladder->MoveXY(1, 0);
    EXPECT_TRUE(ladder->GetIsChg());

    // Fewer children than before: regenerated, not reused by position.
    ladder->count = 2;
    ladder->SetIsChg();
    out.Out(&dev);
    ASSERT_EQ(ladder->GetCount(), 2);
    EXPECT_EQ(static_cast<CGLine*>(ladder->GetAt(1))->p1, CPt2D(0, 1));
    ladder->count = 4;
    ladder->SetIsChg();
    out.Out(&dev);
    ASSERT_EQ(ladder->GetCount(), 4);
    EXPECT_EQ(static_cast<CGLine*>(ladder->GetAt(3))->p2, CPt2D(10, 3));
    // The same layout keeps its children (and their identifiers).
    const int64_t id = ladder->GetAt(0)->GetID();
    ladder->SetIsChg();
    out.Out(&dev);
    EXPECT_EQ(ladder->GetAt(0)->GetID(), id);
    EXPECT_EQ(ladder->generated, 5);
    EXPECT_FALSE(ladder->IsClosed());
}

// Blocks inside blocks read back as deep as real drawings go; a record nested
// past the load bound (a damaged or hostile file) is refused before the
// stack runs out.
TEST(GBlock, NestedBlocksAreBoundedOnLoad)
{
    auto nested = [](int depth) {
        auto* outer = new CGBlock;
        CGBlock* inner = outer;
        for (int i = 1; i < depth; ++i) {
            auto* b = new CGBlock;
            b->SetParent(inner);
            inner = b;
        }
        CStream s = CStream::CreateMemory();
        outer->SaveContent(s);
        delete outer;
        return s.GetBytes();
    };
    {
        CStream in = CStream::FromBytes(nested(30));
        std::unique_ptr<CObj> back(CObj::LoadContent(in));
        EXPECT_NE(dynamic_cast<CGBlock*>(back.get()), nullptr);
    }
    CStream in = CStream::FromBytes(nested(CObj::kMaxLoadDepth + 10));
    const char* error = nullptr;
    try {
        std::unique_ptr<CObj> back(CObj::LoadContent(in));
    } catch (const char* e) {
        error = e;
    }
    EXPECT_STREQ(error, CStream::ReadErrorText);
}

// Elements are found by identifier as the tree walk finds them: the first
// it reaches, only through plain blocks. Removing elements in any order
// leaves the others in their order in the block, on the layer and in the text
// and dimension styles; a removed element outlives its drawing.
TEST(GBlock, ElementsAreFoundAndRemovedByIdentifierKeepingTheOrderOfTheRest)
{
    auto g = std::make_unique<CGraph>();
    CGMani* m = g->GetMani();
    std::vector<CGEle*> own; // the drawing's own children, in order
    for (int i = 0; i < 12; ++i) {
        const double x = i;
        if (i % 4 == 1)
            own.push_back(m->Add(CText(CPt2D(x, 0), "t", 0.0)));
        else if (i % 4 == 2)
            own.push_back(m->Add(CDim(CPt2D(x, 0), CPt2D(x + 1, 0), CPt2D(x, -1), "")));
        else
            own.push_back(m->AddLine(CPt2D(x, 0), CPt2D(x, 1)));
    }
    auto* block = static_cast<CGBlock*>(m->Add(CGBlock("B")));
    own.push_back(block);
    m->SetCurBlock(block);
    CGEle* inner = m->AddLine(CPt2D(0, 0), CPt2D(2, 2));
    CGEle* innerText = m->Add(CText(CPt2D(0, 0), "u", 0.0));
    m->ResetCurBlock();
    auto* ladder = new CLadder();
    static_cast<CGEle*>(ladder)->SetParent(g.get());
    own.push_back(ladder);
    ladder->Extent();
    ASSERT_GT(ladder->GetCount(), 0);

    // The walk is the oracle, with identifiers shared or not.
    auto expectLookups = [&] {
        std::vector<const CGEle*> walked;
        for (const CGEle* e : *g)
            walked.push_back(e);
        for (const CGEle* e : walked) {
            const auto first =
                std::find_if(walked.begin(), walked.end(), [&](const CGEle* w) { return w->GetID() == e->GetID(); });
            EXPECT_EQ(g->GetFromBlock(e->GetID()), *first) << e->GetID();
        }
        EXPECT_EQ(block->GetFromBlock(inner->GetID()), inner);
    };
    expectLookups();
    int64_t next = 1000;
    for (CGEle* e : *g)
        e->SetID(++next);
    expectLookups();
    // A generated child of an editable block is not entered; nor is a block
    // asked for what lies outside it.
    ladder->GetAt(0)->SetID(++next);
    EXPECT_EQ(g->GetFromBlock(next), nullptr);
    EXPECT_EQ(block->GetFromBlock(own[0]->GetID()), nullptr);

    // Removed from the middle, the front and the back in turn.
    CLayer* layer = own[0]->GetLayer();
    auto texts = [&] { return g->GetDefaultTextStyle()->GetTexts(); };
    auto dims = [&] { return g->GetDefaultDimStyle()->GetDims(); };
    auto without = [](auto list, const CGEle* gone) {
        list.erase(std::remove(list.begin(), list.end(), gone), list.end());
        return list;
    };
    std::unique_ptr<CGEle> kept;
    for (const size_t at : {size_t(5), size_t(0), size_t(11), size_t(3), size_t(0), size_t(1), size_t(6)}) {
        const size_t pick = std::min(at, own.size() - 1);
        CGEle* gone = own[pick];
        const auto onLayer = without(layer->GetGEles(), gone);
        const auto textsAfter = without(texts(), gone);
        const auto dimsAfter = without(dims(), gone);
        std::unique_ptr<CGEle> removed = m->RemoveGEle(gone->GetID());
        ASSERT_EQ(removed.get(), gone);
        own.erase(own.begin() + static_cast<std::ptrdiff_t>(pick));
        EXPECT_EQ(g->GetChildren(), own);
        EXPECT_EQ(layer->GetGEles(), onLayer);
        EXPECT_EQ(texts(), textsAfter);
        EXPECT_EQ(dims(), dimsAfter);
        EXPECT_EQ(g->GetFromBlock(gone->GetID()), nullptr);
        kept = std::move(removed);
    }
    // An element of a block leaves its own block.
    ASSERT_EQ(m->RemoveGEle(innerText->GetID()).get(), innerText);
    EXPECT_EQ(block->GetChildren(), std::vector<CGEle*>{inner});
    EXPECT_EQ(g->GetFromBlock(inner->GetID()), inner);
    g.reset();
    kept.reset();
}

// Identifiers shared by many elements (every element made from a template
// takes the template's) and changed after the elements are placed: after
// each change below a drawing, look-up by identifier, from the drawing and
// from a block inside it, answers what the walk answers, and removal by
// identifier takes exactly the element the look-up gives, from whichever
// block holds it, leaving the walk otherwise as it was.
TEST(GBlock, LookupAndRemovalByIdentifierFollowTheWalkThroughEveryChange)
{
    auto g = std::make_unique<CGraph>();
    CGMani* m = g->GetMani();
    // The oracle: the first element the walk reaches with the identifier.
    auto firstWalked = [](const CGBlock& b, int64_t id) -> const CGEle* {
        for (const CGEle* e : b)
            if (e->GetID() == id)
                return e;
        return nullptr;
    };
    auto walk = [&] {
        std::vector<const CGEle*> w;
        for (const CGEle* e : *g)
            w.push_back(e);
        return w;
    };
    auto* outer = static_cast<CGBlock*>(m->Add(CGBlock("outer")));
    auto* inner = static_cast<CGBlock*>(m->Add(CGBlock("inner")));
    static_cast<CGEle*>(inner)->SetParent(outer);
    auto expectLookups = [&](const char* step) {
        for (int64_t id = -1; id <= 12; ++id) {
            EXPECT_EQ(g->GetFromBlock(id), firstWalked(*g, id)) << step << " id " << id;
            EXPECT_EQ(outer->GetFromBlock(id), firstWalked(*outer, id)) << step << " id " << id;
        }
    };
    // Elements made from templates, in the drawing and in both blocks; the
    // template's identifier is 0 or 5.
    CGLine five(CPt2D(0, 0), CPt2D(1, 1));
    five.SetID(5);
    auto fill = [&](CGBlock* into, int n) {
        m->SetCurBlock(into);
        for (int i = 0; i < n; ++i)
            i % 2 ? m->Add(five) : m->AddLine(CPt2D(i, 0), CPt2D(i, 1));
        m->ResetCurBlock();
    };
    fill(g.get(), 4);
    fill(inner, 3);
    fill(outer, 3);
    fill(g.get(), 3);
    auto* ladder = new CLadder();
    static_cast<CGEle*>(ladder)->SetParent(g.get());
    ladder->Extent();
    expectLookups("made");

    CGBlock* back = nullptr;
    using Step = std::pair<const char*, std::function<void()>>;
    const std::vector<Step> steps = {
        {"identifiers set in place",
         [&] {
             int64_t id = 0;
             for (CGEle* e : *g)
                 e->SetID(++id % 4 + 4);
         }},
        {"a generated child renamed", [&] { ladder->GetAt(0)->SetID(7); }},
        {"added to a block not last", [&] { fill(inner, 2); }},
        {"added to the drawing", [&] { fill(g.get(), 2); }},
        {"a block with children moved", [&] { static_cast<CGEle*>(inner)->SetParent(g.get()); }},
        {"moved back", [&] { static_cast<CGEle*>(inner)->SetParent(outer); }},
        {"an element moved up", [&] { outer->GetAt(1)->SetParent(g.get()); }},
        {"a block read back",
         [&] {
             CStream s = CStream::CreateMemory();
             outer->Save(s);
             s.SeekToBegin();
             back = static_cast<CGBlock*>(m->Add(CGBlock()));
             back->Load(s);
         }},
        {"a block emptied", [&] { inner->ClearData(); }},
        {"a block assigned", [&] { *inner = *back; }},
    };
    for (const Step& step : steps) {
        step.second();
        expectLookups(step.first);
    }

    // Removed by identifier until none is left: each time the element the
    // look-up gave, and only it (with what it holds).
    std::vector<std::unique_ptr<CGEle>> removed;
    for (int64_t id : {5, 4, 6, 7, 0}) {
        while (const CGEle* expected = g->GetFromBlock(id)) {
            std::vector<const CGEle*> rest = walk();
            const auto at = std::find(rest.begin(), rest.end(), expected);
            size_t span = 1;
            if (auto* b = dynamic_cast<const CGBlock*>(expected); b && b->GetType() == "GEle.GBlock")
                for (auto it = b->begin(); it != b->end(); ++it)
                    ++span;
            rest.erase(at, at + static_cast<std::ptrdiff_t>(span));
            removed.push_back(m->RemoveGEle(id));
            ASSERT_EQ(removed.back().get(), expected) << "id " << id;
            EXPECT_EQ(removed.back()->GetParent(), nullptr);
            EXPECT_EQ(walk(), rest) << "id " << id;
            expectLookups("removed");
        }
    }
    g.reset();
}
