// Drawings: defaults, current layer and styles, copies, and round trips of
// every drawing class through a compound file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "Donut.h"
#include "DrawTestSupport.h"
#include "GArc.h"
#include "GCircle.h"
#include "GLine.h"
#include "GSeqCircle.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Region.h"
#include "Vex.h"

namespace {

CPolyLine GraphSquare(double x0, double y0, double s)
{
    CPolyLine p;
    p.AddFirstLine(CPt2D(x0, y0), CPt2D(x0 + s, y0));
    p.AddNextLine(CPt2D(x0 + s, y0 + s));
    p.AddNextLine(CPt2D(x0, y0 + s));
    p.AddCloseLine();
    return p;
}

// Gives an element attributes that differ from every default.
void Dress(CGEle* e, uint32_t color)
{
    e->SetColor(2, color);
    e->SetLineType(2, 2);
    e->SetLineWidth(1, 0.35);
}

// A drawing holding one element of every class, with attributes and
// settings away from their defaults.
void BuildAll(CGraph& g)
{
    CLayer beam("钢梁", 0x0000FF, 1, 0.5);
    beam.SetComment("主梁");
    beam.SetIsFrozon(1);
    beam.SetIsLock(1);
    g.AddLayer(beam);
    g.SetIsFit(true);
    g.SetIsMinText(true);
    g.SetMinTextUnit(1);
    g.SetMinTextH(7.0);
    g.SetMinTextProp(1.25);
    CGMani* m = g.GetMani();
    m->SetCurLayer(CString("钢梁"));

    Dress(m->AddLine(CPt2D(1, 2), CPt2D(3, 4)), 0x112233);
    CGEllipse ell(CPt2D(5, 6), 7.0, 3.0);
    ell.SetBkMode(1);
    ell.SetFillMode(1);
    ell.SetTransPercent(0.25);
    Dress(m->Add(ell), 0x223344);
    CGEnv::Inst().SetFillMode(1);
    CGEnv::Inst().SetBkMode(1);
    Dress(m->Add(CGCircle(CPt2D(8, 9), 2.5)), 0x334455);
    CGArc arc;
    arc.Set(CPt2D(0, 0), CPt2D(10, 0), 7.0, 1, 0);
    Dress(m->Add(arc), 0x445566);
    CPolyLine poly;
    poly.AddFirstLine(CPt2D(0, 0), CPt2D(4, 0));
    poly.AddNextArc(CPt2D(4, 4), 2.0, 1, 1);
    poly.AddCloseLine();
    Dress(m->Add(poly), 0x556677);
    CRegion reg(GraphSquare(0, 0, 10));
    reg.AddPolygonInner(GraphSquare(2, 2, 3));
    Dress(m->Add(reg), 0x667788);
    Dress(m->Add(CDonut(CPt2D(1, 1), 3.0, 1.5)), 0x778899);
    CGEnv::Inst().SetFillMode(0);
    CGEnv::Inst().SetBkMode(0);
    Dress(m->Add(CVex(CPt2D(-3, 7))), 0x8899AA);
    Dress(m->Add(CGSeqCircle(CPt2D(20, 20), 5.0, 5)), 0x99AABB);
    m->Add(CGSeqArc(CPt2D(20, 20), 5.0, 0.0, 2.0, 3));
    CGBlock blk(CString("块"), 10.0, 20.0, 0.5, 2.0, 2.0);
    blk.SetDrawProp(50.0);
    blk.SetIsFixedScale(false);
    CGBlock* b = static_cast<CGBlock*>(m->Add(blk));
    m->SetCurBlock(b);
    m->AddLine(CPt2D(0, 0), CPt2D(1, 1));
    m->ResetCurBlock();
    m->Add(CGEditableBlock());
    m->ResetCurLayer();
}

// Blocks compare their parents as well, which differ between two drawings,
// so the trees are compared below them.
bool SameTree(const CGEle* a, const CGEle* b)
{
    auto* ab = dynamic_cast<const CGBlock*>(a);
    auto* bb = dynamic_cast<const CGBlock*>(b);
    if (ab == nullptr || bb == nullptr)
        return a->Comp(*b);
    if (a->GetType() != b->GetType() || ab->GetCount() != bb->GetCount() || ab->GetPlacement() != bb->GetPlacement() ||
        ab->GetName() != bb->GetName())
        return false;
    for (int k = 0; k < ab->GetCount(); ++k)
        if (!SameTree(ab->GetAt(k), bb->GetAt(k)))
            return false;
    return true;
}

} // namespace

TEST(Graph, NewDrawingDefaults)
{
    CGraph g;
    EXPECT_EQ(g.GetLayers().GetCount(), 1);
    EXPECT_EQ(g.GetDefaultLayer()->GetName(), "0");
    EXPECT_EQ(g.GetTextStyles().GetCount(), 1);
    EXPECT_EQ(g.GetDefaultTextStyle()->GetName(), "Standard");
    EXPECT_EQ(g.GetDimStyles().GetCount(), 1);
    EXPECT_EQ(g.GetDefaultDimStyle()->GetName(), "Default");
    EXPECT_EQ(g.GetCurLayer(), g.GetDefaultLayer());
    EXPECT_EQ(g.GetDrawProp().toD(), 100.0);
    EXPECT_EQ(g.GetType(), "Graph");

    CLayer* dim = g.AddLayer(CLayer("Dim", 0xFF, 0, 0.15));
    g.SetCurLayer(dim);
    EXPECT_EQ(g.SetCurLayer(CString("missing")), dim);
    EXPECT_EQ(g.GetCurLayer(), g.GetDefaultLayer());
    EXPECT_EQ(g.SetCurTextStyle(CString("missing")), g.GetDefaultTextStyle());
}

TEST(Graph, PreviewSettings)
{
    CGraph g;
    g.SetPreviewGraph();
    EXPECT_TRUE(g.GetIsFit());
    EXPECT_TRUE(g.GetIsMinText());
    EXPECT_EQ(g.GetMinTextUnit(), 1);
    EXPECT_EQ(g.GetProp().GetMinTextH().toD(), 16.0);
    ASSERT_NE(g.GetCurTextStyle(), nullptr);
    EXPECT_EQ(g.GetCurTextStyle()->GetName(), "14");
}

TEST(Graph, IdentifiersComeFromTheDrawing)
{
    CGraph g;
    CGraph other;
    CGLine* a = g.GetMani()->AddLine(CPt2D(0, 0), CPt2D(1, 0));
    CGLine line(CPt2D(0, 0), CPt2D(2, 0));
    line.SetParent(&g);
    const int64_t id = line.GetID();
    EXPECT_GT(id, 0);
    line.SetParent(&g);
    EXPECT_EQ(line.GetID(), id);
    EXPECT_EQ(std::count(g.GetChildren().begin(), g.GetChildren().end(), &line), 1);
    CGBlock* blk = static_cast<CGBlock*>(g.GetMani()->Add(CGBlock()));
    line.SetParent(blk);
    EXPECT_NE(line.GetID(), id);
    line.SetParent(nullptr);
    EXPECT_EQ(std::count(blk->GetChildren().begin(), blk->GetChildren().end(), &line), 0);
    (void)a;
    (void)other;
}

TEST(Graph, EveryClassSurvivesACompoundFile)
{
    CGraph g;
    BuildAll(g);
    qdtest::CTempFolder dir;
    const std::string path = dir.File("drawing.qd");
    CGraph back;
    qdtest::ReadBack(g, back, qdtest::ThroughFile(path, "Graph"));

    // Settings, lists and the identifier counter.
    EXPECT_EQ(back.GetLastGEleID(), g.GetLastGEleID());
    EXPECT_TRUE(back.GetProp() == g.GetProp());
    EXPECT_EQ(back.GetMinTextProp().toD(), 1.25);
    ASSERT_EQ(back.GetLayers().GetCount(), 2);
    const CLayer* beam = back.GetLayerByName("钢梁");
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(*beam == *g.GetLayerByName("钢梁"));
    EXPECT_EQ(beam->GetID(), 2);
    EXPECT_EQ(back.GetLayers().GetLastID(), g.GetLayers().GetLastID());

    // The element tree, element by element, with its attributes and layers.
    ASSERT_EQ(back.GetCount(), g.GetCount());
    for (int i = 0; i < g.GetCount(); ++i) {
        const CGEle* a = g.GetAt(i);
        const CGEle* b = back.GetAt(i);
        SCOPED_TRACE(a->GetType().str());
        EXPECT_EQ(a->GetType(), b->GetType());
        EXPECT_TRUE(SameTree(a, b));
        EXPECT_EQ(a->GetID(), b->GetID());
        EXPECT_EQ(a->GetOwnColor(), b->GetOwnColor());
        EXPECT_EQ(a->GetColorMode(), b->GetColorMode());
        EXPECT_EQ(a->GetOwnLineType(), b->GetOwnLineType());
        EXPECT_EQ(a->GetLineTypeMode(), b->GetLineTypeMode());
        EXPECT_EQ(a->GetOwnLineWidth().toD(), b->GetOwnLineWidth().toD());
        EXPECT_EQ(a->GetLineWidthMode(), b->GetLineWidthMode());
        EXPECT_EQ(a->GetLayer()->GetName(), b->GetLayer()->GetName());
        EXPECT_EQ(a->GetLayer()->GetID(), b->GetLayer()->GetID());
    }
    // Fields that the comparisons leave out.
    auto* ell = dynamic_cast<CGEllipse*>(back.GetAt(1));
    ASSERT_NE(ell, nullptr);
    EXPECT_EQ(ell->GetFillProp().GetFillMode(), 1);
    EXPECT_EQ(ell->GetFillProp().GetTransPercent().toD(), 0.25);
    auto* circle = dynamic_cast<CGCircle*>(back.GetAt(2));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetFillProp().GetFillMode(), 1);
    auto* arc = dynamic_cast<CGArc*>(back.GetAt(3));
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->GetRD(), 1);
    auto* reg = dynamic_cast<CRegion*>(back.GetAt(5));
    ASSERT_NE(reg, nullptr);
    std::vector<CPolyLine*> holes;
    reg->GetInner(holes);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_TRUE(holes[0]->GetIsInner());
    EXPECT_TRUE(reg->GetOut()->GetIsInner());
    EXPECT_EQ(reg->GetFillProp().GetBkMode(), 1);
    auto* blk = dynamic_cast<CGBlock*>(back.GetAt(10));
    ASSERT_NE(blk, nullptr);
    EXPECT_EQ(blk->GetName(), "块");
    EXPECT_FALSE(blk->GetIsFixedScale());
    EXPECT_EQ(blk->GetDrawProp().toD(), 50.0);
    EXPECT_EQ(blk->GetCount(), 1);
    auto* seqArc = dynamic_cast<CGSeqArc*>(back.GetAt(9));
    ASSERT_NE(seqArc, nullptr);
    EXPECT_EQ(seqArc->GetDividNum(), 3);

    // An independent reader finds the stream with the bytes the drawing writes.
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(g);
    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import olefile, sys\n"
                             "f = olefile.OleFileIO(sys.argv[1])\n"
                             "print(len(f.openstream('Graph').read()))\n";
    const std::string read = qdtest::RunCommand("/usr/bin/python3 '" + script + "' '" + path + "'");
    EXPECT_EQ(read, std::to_string(bytes.size()) + "\n");
}

TEST(Graph, RecordSizesOfTheElementClasses)
{
    struct {
        std::unique_ptr<CGEle> e;
        size_t size;
    } rows[] = {
        {std::make_unique<CGLine>(), 44u + 32},
        {std::make_unique<CGEllipse>(), 44u + 32 + 16},
        {std::make_unique<CGCircle>(), 44u + 24 + 16},
        {std::make_unique<CGArc>(), 44u + 84 + 20},
        {std::make_unique<CDonut>(), 44u + 32 + 16},
        {std::make_unique<CVex>(), 60u},
        {std::make_unique<CGBlock>(), 44u + 5 + 72 + 4 + 8 + 4},
        {std::make_unique<CGEditableBlock>(), 44u + 5 + 72 + 4 + 8 + 4 + 4},
        {std::make_unique<CPolyLine>(), 44u + 5 + 72 + 4 + 8 + 4 + 16},
        {std::make_unique<CRegion>(), 44u + 5 + 72 + 4 + 8 + 4 + 16},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.e->GetType().str());
        EXPECT_EQ(qdtest::SaveToBytes(*r.e).size(), r.size);
    }
    // The donut writes its radii before its centre.
    CDonut d(CPt2D(1, 2), 3.0, 4.0);
    const std::vector<uint8_t> b = qdtest::SaveToBytes(d);
    double v[4];
    std::memcpy(v, b.data() + 44, sizeof v);
    EXPECT_EQ(v[0], 3.0);
    EXPECT_EQ(v[1], 4.0);
    EXPECT_EQ(v[2], 1.0);
    EXPECT_EQ(v[3], 2.0);
}

TEST(Graph, CopiesAreIndependent)
{
    auto g = std::make_unique<CGraph>();
    BuildAll(*g);
    CGraph copy(*g);
    const double area = copy.GetArea(CString("钢梁")).toD();
    EXPECT_NEAR(area, g->GetArea(CString("钢梁")).toD(), 1e-9);
    EXPECT_EQ(copy.GetLayerByName("钢梁")->GetGEles().size(), g->GetLayerByName("钢梁")->GetGEles().size());
    for (CGEle* e : copy.GetLayerByName("钢梁")->GetGEles())
        EXPECT_EQ(e->GetGraph(), &copy);
    g.reset();
    EXPECT_NEAR(copy.GetArea(CString("钢梁")).toD(), area, 1e-9);
    CGraph assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetCount(), copy.GetCount());
}

TEST(Graph, SettingsRecords)
{
    CGEnv& env = CGEnv::Inst();
    EXPECT_EQ(&env, &CGEnv::Inst());
    EXPECT_EQ(env.GetTextAlign(), 8);
    EXPECT_EQ(env.GetTextPos(), 14);
    EXPECT_EQ(env.GetTextAdjustPos(), 6);
    EXPECT_EQ(env.GetTransPercent().toD(), 0.5);
    const int old = env.SetFillMode(1);
    EXPECT_EQ(env.SetFillMode(old), 1);

    CGProp a, b;
    b.SetMinTextUnit(1);
    b.SetMinTextH(9.0);
    EXPECT_TRUE(a == b);
    b.SetIsMinText(true);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.SetMinTextHwithMM().toD(), 2.5);
    // Screen pixels at 96 per inch: 16 pixels are 4.23 mm.
    CGProp px;
    px.SetMinTextUnit(1);
    px.SetMinTextH(16.7);
    EXPECT_NEAR(px.SetMinTextHwithMM().toD(), 4.23, 1e-9);
    b.SetIsFit(true);
    b.SetMinTextProp(0.75);
    CStream s = CStream::CreateMemory();
    b.Save(s);
    EXPECT_EQ(s.GetBytes().size(), 28u);
    EXPECT_EQ(s.GetBytes()[0], 1);
    EXPECT_EQ(s.GetBytes()[1], 1);
    s.SeekToBegin();
    CGProp c;
    c.Load(s);
    EXPECT_TRUE(c == b);
    EXPECT_EQ(c.GetMinTextProp().toD(), 0.75);
    EXPECT_EQ(c.GetMinTextH().toD(), 9.0);
    EXPECT_EQ(c.GetMinTextUnit(), 1);

    CGFillProp f1, f2;
    f2.SetFillMode(1);
    EXPECT_TRUE(f1 == f2);
    EXPECT_TRUE(f1 < f2);
    CStream fs = CStream::CreateMemory();
    f2.SetBkMode(3);
    f2.Save(fs);
    const std::vector<uint8_t> fb = fs.GetBytes();
    ASSERT_EQ(fb.size(), 16u);
    EXPECT_EQ(fb[0], 3);
    EXPECT_EQ(fb[4], 1);
}
