// The crane beam's drawing set, its detailing values, the load arrangement
// diagrams and the brake structure drawing, checked against worked values
// and written to DXF for ezdxf's audit.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "CraneDrawSupport.h"
#include "CraneTestSupport.h"
#include "DrawingTexts.h"
#include "MarkClearance.h"
#include "GEnv.h"
#include "Output.h"
#include "SecBase.h"
#include "StructTestUtil.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::LinesOf;
using cranetest::Seg;
using cranetest::SetWeldedI;

namespace {

// The x of the vertical lines of a layer that run from y0 down to y1.
std::set<long> VerticalsFromTo(const std::vector<Seg>& lines, double y0, double y1)
{
    std::set<long> xs;
    for (const Seg& s : lines)
        if (std::fabs(s.x1 - s.x2) < 1e-6 && std::fabs(s.y1 - y0) < 1e-6 && std::fabs(s.y2 - y1) < 1e-6)
            xs.insert(std::lround(s.x1));
    return xs;
}

void ExpectClean(const structtest::SDxf& r, const std::vector<std::string>& layers, const std::string& what)
{
    EXPECT_EQ(r.errors, 0) << what;
    EXPECT_EQ(r.fixes, 0) << what;
    for (const std::string& l : layers)
        EXPECT_TRUE(r.layers.count(l)) << what << " lacks layer " << l;
}

} // namespace

TEST_F(CraneBeamTest, DrawingSetLayersBlocksAndScale)
{
    CraneProbe d;
    d.m_Input.m_Span = 12000;
    struct Layer {
        const char* name;
        uint32_t dark;
        int type;
    } const layers[] = {{"Beam", 0xFFFF00, 0}, {"BeamDot", 0xFFFF00, 1}, {"Dim", 0x00FF00, 0},
                        {"Weld", 0x00FF00, 0}, {"Brace", 0xFFFF00, 0},   {"Support", 0x00FFFF, 0},
                        {"Text", 0x00FF00, 0}, {"Section", 0xFFFFFF, 0}, {"Axis", 0x0000FF, 2}};
    for (bool white : {false, true}) {
        d.m_Drawing.InitGraph(true, white);
        const CGraph& g = *d.m_Drawing.GetCurGraph();
        EXPECT_EQ(CGEnv::Inst().GetBkColor(), white ? 0xFFFFFFu : 0u);
        const CLayers& list = g.GetLayers();
        ASSERT_EQ(list.GetCount(), 10) << "the default layer and nine more";
        for (int i = 0; i < 9; ++i) {
            const CLayer* l = list.GetAt(i + 1);
            EXPECT_EQ(l->GetName(), CString(layers[i].name));
            const bool keep = std::string(layers[i].name) == "BeamDot";
            EXPECT_EQ(l->GetColor(), white && !keep ? 0u : layers[i].dark) << layers[i].name;
            EXPECT_EQ(l->GetLineType(), layers[i].type);
            EXPECT_DOUBLE_EQ(l->GetLineWidth().toD(), 0.15);
        }
        EXPECT_NEAR(g.GetDrawProp().toD(), white ? 12000.0 / 180 : 48.0, 1e-9);
        std::vector<std::string> blocks;
        for (const CGEle* e : g.GetChildren())
            if (const CGBlock* b = dynamic_cast<const CGBlock*>(e))
                blocks.push_back(b->GetName().str());
        EXPECT_EQ(blocks, (std::vector<std::string>{"Left", "Up", "Front", "Below", "Section1", "Section2", "Section3",
                                                    "Section4"}));
        for (const char* style : {"MapName", "MapName1", "MapName2"})
            EXPECT_TRUE(g.GetTextStyleByName(style)) << style;
    }
    EXPECT_NEAR(12000.0 / 180, 66.67, 0.005);
    d.m_Drawing.m_nScaleS = 15;
    d.m_Drawing.InitGraph(false, false);
    EXPECT_EQ(d.m_Drawing.GetCurGraph()->GetDrawProp().toD(), 15.0);
}

TEST_F(CraneBeamTest, DetailingValuesOfTheDrawingPage)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 400, 300, 12, 20, 20);
    d.m_Detail.SetHRib(d.m_Detail.GetSBans()->SelSBan(10.0, CPtr<CMatSteel>(), false));
    ASSERT_EQ(d.m_Detail.GetHRib()->GetT().toD(), 10.0);
    d.m_Detail.m_bVRib = 0;
    d.m_Detail.m_bSRib = 0;
    d.m_Detail.m_nSupport = 2;
    d.m_Input.m_nCraneMode = 2;
    d.m_Input.SetCrane(GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(37), 0);
    d.m_Detail.m_FSBanD0 = 40;
    struct Case {
        double bs, across, along;
    } const cuts[] = {{150, 40, 60}, {100, 35, 50}, {60, 20, 30}};
    for (const Case& c : cuts) {
        d.m_Detail.m_HRibB = c.bs;
        d.m_Detail.SetPlotInfo(0);
        EXPECT_EQ(d.m_Detail.m_HRibCutH.toD(), c.across) << c.bs;
        EXPECT_EQ(d.m_Detail.m_HRibCutV.toD(), c.along) << c.bs;
    }
    // Web 12 and plate 10: the least leg of 12 is 6, not above 6.
    EXPECT_EQ(d.m_Detail.m_HRibHf.toD(), 6.0);
    d.m_Detail.m_Sec->Set(SEC_TW, 20.0);
    d.m_Detail.SetPlotInfo(0);
    EXPECT_EQ(d.m_Detail.m_HRibHf.toD(), 7.0);
    // Flat support: hole 40 gives end distance 50, width 90, length B2 + 220.
    EXPECT_EQ(d.m_Detail.m_FSBanS.toD(), 50.0);
    EXPECT_EQ(d.m_Detail.m_FSBanB.toD(), 90.0);
    EXPECT_EQ(d.m_Detail.m_FSBanH.toD(), 300.0 + 220.0);
    // Group 1 alone recomputes the plate sizes from an edited hole.
    d.m_Detail.m_FSBanD0 = 30;
    d.m_Detail.SetPlotInfo(1);
    EXPECT_EQ(d.m_Detail.m_FSBanB.toD(), 70.0);
    // Two different cranes of 10 t and 25 t: the plate for 24.9.
    CPtr<CCrane> small(new CCrane(*d.m_Input.GetCrane(0)));
    CPtr<CCrane> large(new CCrane(*d.m_Input.GetCrane(0)));
    small->SetHoistLoad(10.0);
    large->SetHoistLoad(25.0);
    d.m_Input.SetCrane(small, 0);
    d.m_Input.SetCrane(large, 1);
    d.m_Detail.SetPlotInfo(0);
    const CPtr<CSBan> want =
        d.m_Detail.GetSBans()->SelSBan(24.9, CPtr<CMatSteel>(d.m_Detail.GetFRib()->GetMat()), false);
    ASSERT_TRUE(want);
    EXPECT_EQ(d.m_Detail.GetFSBan()->GetT().toD(), want->GetT().toD());
    EXPECT_NE(want->GetT().toD(), d.m_Detail.GetSBans()->SelSBan(19.9, CPtr<CMatSteel>(), false)->GetT().toD());
    // Protruding plate 14 thick at both ends: it extends 25 below the flange;
    // with a flat plate at the other end, by that plate's thickness.
    d.m_Detail.SetPRib(d.m_Detail.GetSBans()->SelSBan(14.0, CPtr<CMatSteel>(), false));
    ASSERT_EQ(d.m_Detail.GetPRib()->GetT().toD(), 14.0);
    d.m_Detail.m_nSupport = 1;
    d.m_Detail.SetPlotInfo(0);
    EXPECT_EQ(d.m_Detail.m_PRibExt.toD(), 25.0);
    d.m_Detail.m_nSupport = 2;
    d.m_Detail.SetPlotInfo(0);
    EXPECT_EQ(d.m_Detail.m_PRibExt.toD(), d.m_Detail.GetFSBan()->GetT().toD());
    // The stiffener list follows the new support sizes.
    EXPECT_EQ(d.m_Detail.m_Panels.back().m_F.toD(),
              (d.m_Input.m_Span - d.m_Detail.m_EndOffA - d.m_Detail.m_FSBanB / 2.0).toD() *
                      (d.m_Detail.m_nBayType == 0) +
                  (d.m_Input.m_Span - d.m_Detail.m_EndRibD).toD() * (d.m_Detail.m_nBayType != 0));
}

// Crane 37 alone on the 12 m span: the wheel lines of the maximum moment
// stand where the load guidance put them, the support shear has its first
// wheel over the support.
TEST_F(CraneBeamTest, LoadDiagramsShowTheGoverningPositions)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.m_Input.m_Span = 12000;
    d.GuideLoad();
    // The wheel radius: a twentieth of the span, at most 0.8 of the buffer
    // distance.
    std::vector<CReal> dist;
    d.m_Input.GetCrane(0)->GetLoad(dist);
    ASSERT_FALSE(dist.empty());
    const double J = std::min(0.05 * 12000, 0.8 * dist.front().toD());
    CPtr<CGraph> g = d.m_Drawing.GetGraph(CString(), true, CCraneBeamDesign::CAL_MV, -1);
    ASSERT_TRUE(g);
    const std::set<long> wheels = VerticalsFromTo(LinesOf(*g, "Dim"), 2 * J, -J);
    EXPECT_EQ(wheels, (std::set<long>{4900, 9300}));
    const std::vector<std::string> texts = cranetest::TextsOf(*g);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "P1"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "F"), 1);

    g = d.m_Drawing.GetGraph(CString("title"), false, CCraneBeamDesign::CAL_VD, -1);
    std::set<long> xs;
    for (const Seg& s : LinesOf(*g, "Dim"))
        if (std::fabs(s.x1 - s.x2) < 1e-6 && s.y1 > 0 && s.y2 < 0)
            xs.insert(std::lround(s.x1));
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(*xs.begin(), 0);
    EXPECT_EQ(g->GetLayerByName("Crane")->GetColor(), 0x00FFFFu);
    EXPECT_EQ(g->GetLayerByName("GForce")->GetColor(), 0xFFFFFFu);

    // Reaction diagrams span two bays.
    g = d.m_Drawing.GetGraph(CString(), true, CCraneBeamDesign::CAL_RMAX, -1);
    EXPECT_EQ(g->GetDrawProp().toD(), 12000 * 0.03);
    EXPECT_EQ(g->GetLayerByName("Crane")->GetColor(), 0u);
}

TEST_F(CraneBeamTest, LoadDiagramsOfEveryKindPassTheAudit)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 2;
    d.m_Input.SetCrane(GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(48), 1);
    d.GuideLoad();
    d.m_Detail.GetRibPos();
    structtest::CDxfExports drawings;
    for (int kind = 0; kind <= 16; ++kind)
        drawings.Add(d.m_Drawing.GetGraph(CString("图"), true, static_cast<CCraneBeamDesign::CAL_TYPE>(kind), -1));
    for (int panel : {0, 2})
        drawings.Add(d.m_Drawing.GetGraph(CString(), true, CCraneBeamDesign::CAL_VD, panel));
    const std::vector<structtest::SDxf> read = drawings.Read();
    for (int kind = 0; kind <= 16; ++kind) {
        const structtest::SDxf& r = read[kind];
        ExpectClean(r, {"Crane", "Dim", "GForce"}, "kind " + std::to_string(kind));
        EXPECT_GT(r.counts.count("LINE@Crane") ? r.counts.at("LINE@Crane") : 0, 0) << kind;
    }
    for (int panel : {0, 2}) {
        const structtest::SDxf& r = read[17 + panel / 2];
        ExpectClean(r, {"Crane", "Dim"}, "panel " + std::to_string(panel));
        EXPECT_TRUE(structtest::HasText(r, "Ⅰ")) << panel;
    }
    // Without any stiffener record the panel diagram is the beam alone.
    d.m_Detail.m_Panels.clear();
    EXPECT_TRUE(d.m_Drawing.GetGraph(CString(), true, CCraneBeamDesign::CAL_VD, 2));
}

TEST_F(CraneBeamTest, BrakeStructureDrawing)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 500, 400, 10, 20, 20);
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_CtrlB = 1000;
    d.m_Detail.m_CtrlLap = 50;
    d.m_Detail.m_CtrlEdLap = 50;
    d.m_Detail.m_nColumnRow = 0;
    d.m_Detail.m_nCtrlType = 0;
    CPtr<CGraph> g = d.m_Drawing.GetCtrlGraph();
    ASSERT_TRUE(g);
    // The plate spans from B1/2 − 50 to bc − B1/2 + 50.
    std::vector<Seg> ctrl = LinesOf(*g, "Ctrl");
    ASSERT_FALSE(ctrl.empty());
    double lo = 1e9, hi = -1e9;
    for (const Seg& s : ctrl) {
        lo = std::min({lo, s.x1, s.x2});
        hi = std::max({hi, s.x1, s.x2});
    }
    EXPECT_NEAR(lo, 200, 1e-9);
    EXPECT_NEAR(hi, 800, 1e-9);

    // A bar of eleven parts drawn as four dashes.
    d.m_Drawing.InitGraph(true, false);
    d.m_Drawing.GetCurGraph()->AddLayer(CLayer("Ctrl", 0, 0, 0.15));
    d.m_Drawing.GetCurGraph()->AddLayer(CLayer("Sec", 0, 0, 0.15));
    d.m_Drawing.GenCtrlTrussGraph(200, 800, 0, 0);
    d.m_Drawing.GenCtrlTrussGraph(200, 800, 0, 1);
    ctrl = LinesOf(*d.m_Drawing.GetCurGraph(), "Ctrl");
    ASSERT_EQ(ctrl.size(), 8u);
    const double want[4][2] = {{200, 309.09}, {363.64, 472.73}, {527.27, 636.36}, {690.91, 800}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(ctrl[k].x1, want[k][0], 0.005);
        EXPECT_NEAR(ctrl[k].x2, want[k][1], 0.005);
        EXPECT_EQ(ctrl[k].width, 1.0);
        EXPECT_NEAR(ctrl[k + 4].y2, want[k][1], 0.005);
        EXPECT_EQ(ctrl[k + 4].width, 0.8);
    }

    for (int kind : {0, 1, 2}) {
        for (int row : {0, 1}) {
            d.m_Detail.m_nCtrlType = kind;
            d.m_Detail.m_nColumnRow = row;
            const structtest::SDxf r = structtest::ExportDxf(d.m_Drawing.GetCtrlGraph());
            ExpectClean(r, {"Sec", "BlackDim", "Ctrl", "Dim"},
                        "kind " + std::to_string(kind) + " row " + std::to_string(row));
            EXPECT_GT(r.counts.count("LINE@Ctrl") ? r.counts.at("LINE@Ctrl") : 0, 0);
        }
    }
    // Without a brake structure the section's drawing is shown and the
    // design's own drawing stays.
    d.m_Drawing.InitGraph(true, false);
    const CGraph* own = d.m_Drawing.GetCurGraph().get();
    d.m_Detail.m_bCtrl = 0;
    EXPECT_TRUE(d.m_Drawing.GetCtrlGraph());
    EXPECT_EQ(d.m_Drawing.GetCurGraph().get(), own);
}

// The pictures of the book as the rasteriser gets them: no two texts'
// boxes (measured by the text metrics service) overlap, none leaves the
// picture, and no line runs through a caption ("图…"; the lowest chain's
// dimension line crossed the captions of the load diagrams), for one
// crane, identical cranes and different cranes.
TEST_F(CraneBeamTest, BookPicturesKeepTheirTextsApart)
{
    struct Case {
        const char* name;
        int mode;
        int64_t crane2;
        int support;
        double span;
    } cases[] = {{"one crane", 0, 37, 0, 12000},
                 {"identical cranes", 1, 37, 1, 12000},
                 {"different cranes", 2, 48, 2, 12000},
                 {"heavy crane 2", 2, 53, 0, 12000},
                 {"short span", 1, 37, 0, 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraneProbe d;
        d.m_Input.m_nCraneMode = c.mode;
        d.m_Detail.m_nSupport = c.support;
        d.m_Input.m_Span = c.span;
        d.m_Input.m_OutLen = c.span;
        CPtr<CCrane> crane2 = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(c.crane2);
        d.m_Input.SetCrane(crane2, 1);
        d.m_Input.m_Mu[1] = crane2->GetDynFactor();
        d.m_Input.m_Alpha[1] = crane2->GetSwayFactor();
        d.m_Input.m_Beta[1] = crane2->GetHFactor();
        d.Design();
        cranetest::TextRecorder recorder;
        qdtest::CTempFolder folder;
        {
            COutput out;
            ASSERT_TRUE(
                out.InitDevice(COutput::DEVICE_RTF, CString(folder.File("book.rtf").c_str()), COutput::MODE_CREATE));
            d.Output(&out);
            ASSERT_TRUE(out.Close());
        }
        ASSERT_GE(recorder.pictures.size(), 4u);
        bool captions = false;
        for (size_t i = 0; i < recorder.pictures.size(); ++i) {
            const cranetest::Picture& p = *recorder.pictures[i];
            EXPECT_FALSE(p.texts.empty()) << i;
            for (const std::string& fault : cranetest::TextFaults(p))
                ADD_FAILURE() << "picture " << i << " (" << p.width << "×" << p.height << "): " << fault;
            const double px = 2540.0 / 96.0;
            for (const cranetest::TextBox& t : p.texts) {
                if (t.text.rfind("图", 0) != 0)
                    continue;
                captions = true;
                EXPECT_FALSE(p.lines.empty()) << i;
                for (const cranetest::LineRec& l : p.lines)
                    if (cranetest::LineCrossesBox(l, t, px))
                        ADD_FAILURE() << "picture " << i << ": the line " << l.x1 << "," << l.y1 << " – " << l.x2 << ","
                                      << l.y2 << " crosses \"" << t.text << "\" (" << t.x0 << "," << t.y0 << " – "
                                      << t.x1 << "," << t.y1 << ")";
            }
        }
        EXPECT_TRUE(captions);
    }
}

// A narrow bottom flange (1500 × 520/300 × 6 × 18/12, the least section the
// optimiser finds for the default beam) gets a narrow flat support plate:
// its bolt rows' half pitches from the axis are shorter than their texts,
// which met on the axis ("210" over "210"); the chain then gives the whole
// pitch, and the flange's width is given whole where its halves are too
// short for their texts.
TEST_F(CraneBeamTest, NarrowSupportPlateChainKeepsItsTextsApart)
{
    CraneProbe d;
    d.m_Detail.m_nSupport = 0;
    d.Design();
    SetWeldedI(d, 1500, 520, 300, 6, 18, 12);
    d.DesignBeam();
    d.DesignOther();
    d.m_Detail.SetPlotInfo(0);
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(7, 0, false, CString());
    const CGBlock* block = g->GetBlockByName("Below");
    ASSERT_TRUE(block);
    std::vector<cranetest::TextBox> boxes;
    cranetest::CollectTextBoxes(*block, boxes);
    ASSERT_FALSE(boxes.empty());
    for (const std::string& fault : cranetest::OverlappingTexts(boxes))
        ADD_FAILURE() << fault;
    // As CAD reads the DXF: the half width "150", put beyond the flange's
    // edge, stood on the hole note leaning out past the beam's end.
    qdtest::CTempFolder dir;
    const std::string path = dir.File("drawing.dxf");
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const structtest::SDxfTexts r = structtest::ReadDxfTexts(path, true);
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
}

// A beam on protruding plates with tapered ends, 950 × 580/400 × 12 × 20/16
// (a light section the optimiser finds): its stiffener chain has a part of
// 662.286, shorter than its text, which dropped under the line onto the
// rail bolt row's "70"; it stands a step out with its text beside it.
TEST_F(CraneBeamTest, StiffenerChainPartShorterThanItsTextStepsOut)
{
    CraneProbe d;
    d.m_Detail.m_nSupport = 1;
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_nEndType = 0;
    d.Design();
    SetWeldedI(d, 950, 580, 400, 12, 20, 16);
    d.DesignBeam();
    d.DesignOther();
    d.m_Detail.SetPlotInfo(0);
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(7, 0, false, CString());
    const CGBlock* block = g->GetBlockByName("Up");
    ASSERT_TRUE(block);
    std::vector<cranetest::TextBox> boxes;
    cranetest::CollectTextBoxes(*block, boxes);
    ASSERT_TRUE(
        std::any_of(boxes.begin(), boxes.end(), [](const cranetest::TextBox& b) { return b.text == "662.286"; }));
    for (const std::string& fault : cranetest::OverlappingTexts(boxes))
        ADD_FAILURE() << fault;
}

// Section 1-1 as CAD reads it, on a flat support and on protruding
// plates: no text is crossed by a line not its own, and none overlaps
// another. The flat support's flange width "500" stood on the axis's end;
// the link bolts' pitch "80*2", longer than its part of the chain, ran
// across the rows' extension lines.
TEST_F(CraneBeamTest, SectionOneTextsClearTheLines)
{
    for (int support : {0, 1}) {
        SCOPED_TRACE(support);
        CraneProbe d;
        d.m_Detail.m_nSupport = support;
        d.Design();
        if (support == 1) {
            ASSERT_EQ(d.m_Detail.m_nLinkRows, 3);
            ASSERT_EQ(d.m_Detail.m_LinkHoleD2.toD(), 80.0);
        }
        qdtest::CTempFolder dir;
        const std::string path = dir.File("section.dxf");
        ASSERT_EQ(structtest::WriteDxf(d.m_Drawing.OutputGraph(3, 0, false, CString()), path), "");
        const std::vector<structtest::SDxfClearance> read = structtest::ReadDxfClearanceOf({path});
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].errors, 0);
        auto any = [](const structtest::SDxfText&) { return true; };
        EXPECT_EQ(structtest::TextsCrossed(read[0], any, 0.05, true), "");
        EXPECT_EQ(structtest::TextOverlaps(read[0].texts, 0.05), "");
    }
}

// The construction drawing's views and sections: no two texts overlap (the
// section titles over the flange widths, the plate under the end height),
// for flat, protruding and both supports, with and without reduced ends.
TEST_F(CraneBeamTest, DrawingSetKeepsItsTextsApart)
{
    struct Case {
        const char* name;
        int support, varEnd, endType;
    } cases[] = {{"flat", 0, 0, 0},
                 {"protruding", 1, 0, 0},
                 {"both", 2, 0, 0},
                 {"protruding, reduced", 1, 1, 0},
                 {"both, reduced", 2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraneProbe d;
        d.m_Detail.m_nSupport = c.support;
        d.m_Detail.m_bVarEnd = c.varEnd;
        d.m_Detail.m_nEndType = c.endType;
        if (c.endType == 1) {
            // A square step's end plate runs on past the step into the full
            // web: the page refuses Sd ≥ Su, and a refused run designs nothing.
            d.m_Detail.m_EndL1 = 800.0;
            d.m_Detail.m_EndL2 = 500.0;
        }
        ASSERT_EQ(d.InputRefusal(), CString());
        d.Design();
        CPtr<CGraph> g = d.m_Drawing.OutputGraph(7, 0, false, CString());
        for (const char* view : {"Up", "Front", "Below", "Section1", "Section2", "Section4"}) {
            const CGBlock* block = g->GetBlockByName(view);
            if (!block)
                continue;
            std::vector<cranetest::TextBox> boxes;
            cranetest::CollectTextBoxes(*block, boxes);
            for (const std::string& fault : cranetest::OverlappingTexts(boxes))
                ADD_FAILURE() << view << ": " << fault;
        }
    }
}

// The wheels' load diagrams of designed beams as CAD reads them: no load
// arrow runs through a wheel's label ("P1" stood from 50 mm left of its
// arrow, wider than that; two cranes' wheels 1200 apart in the reaction
// diagram are closer than a label is wide), and no two texts overlap.
TEST_F(CraneBeamTest, LoadArrowsClearTheWheelLabels)
{
    struct Case {
        const char* name;
        int mode;
        int64_t crane2;
    } cases[] = {{"one crane", 0, 37}, {"different cranes", 2, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraneProbe d;
        d.m_Input.m_nCraneMode = c.mode;
        cranetest::PutCrane(d, GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(c.crane2), 1);
        d.Design();
        qdtest::CTempFolder dir;
        std::vector<std::string> paths;
        for (int kind = 0; kind <= 16; ++kind) {
            paths.push_back(dir.File("load" + std::to_string(kind) + ".dxf"));
            ASSERT_EQ(structtest::WriteDxf(
                          d.m_Drawing.GetGraph(CString(), true, static_cast<CCraneBeamDesign::CAL_TYPE>(kind), -1),
                          paths.back()),
                      "");
        }
        const std::vector<structtest::SDxfClearance> read = structtest::ReadDxfClearanceOf(paths);
        ASSERT_EQ(read.size(), paths.size());
        int labels = 0;
        for (size_t kind = 0; kind < read.size(); ++kind) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(read[kind].errors, 0);
            auto wheel = [&](const structtest::SDxfText& t) {
                const bool is = t.text == "P1" || t.text == "P2";
                labels += is ? 1 : 0;
                return is;
            };
            EXPECT_EQ(structtest::TextsCrossed(read[kind], wheel), "");
            EXPECT_EQ(structtest::TextOverlaps(read[kind].texts, 0.05), "");
        }
        EXPECT_GT(labels, 0);
    }
}
