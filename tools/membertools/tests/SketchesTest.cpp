// The sketches of the pages and dialogs: every one they name is in the
// plug-in's resources, and each follows the choice it shows (the span
// groups, the column bracing building, the truss web layouts with the
// truss drawn above the fields, the chord sections, the crane beam's end
// shapes and top flange holes, the drawing information rows and the truss
// sketches of their help).
#include <QPixmap>

#include <set>

#include "ChordSecDlgs.h"
#include "ColBraceDlgs.h"
#include "ColBracePages.h"
#include "CranePlot.h"
#include "CraneSheet.h"
#include "FloorTrussPages.h"
#include "Graph.h"
#include "MemberToolsTestSupport.h"
#include "PurlinTrussPages.h"
#include "RoofBracePages.h"
#include "Sketch.h"
#include "ViewPreview.h"

using namespace mttest;

namespace {

enum : int32_t { NOVERT = 24058, ENDVERT = 24020, ALLVERT = 24021, VERT60 = 24022, TRUSS_SKETCH = 21060 };

class Sketches : public ProjectTest {};

} // namespace

TEST_F(Sketches, EveryNamedSketchIsAResource)
{
    std::vector<int32_t> ids = {24000, 24001, 173,   24013, 24014, 24002, 24011, 24012, 24007,
                                24010, 21034, 21035, 21036, 21019, 21009, 21012, 21015, 21017};
    for (int32_t f = 0; f < kPanelForms; ++f)
        ids.push_back(PanelForm(f).sketch);
    // Every picture a drawing information row can carry, over all the
    // switches that choose one, and the truss sketches of its help.
    std::set<int32_t> rows;
    const EPlotSwitch chooser[] = {PS_VRIB,       PS_BRAKETYPE, PS_RAILBOLTED, PS_VERTBRACE, PS_BRAKE,
                                   PS_BRAKEJOINT, PS_BTVERT,    PS_BTDIAG,     PS_VBEND};
    const int32_t n = static_cast<int32_t>(std::size(chooser));
    for (int32_t bits = 0; bits < 1 << n; ++bits)
        for (int32_t span : {0, 1, 2})
            for (int32_t support : {0, 1, 2}) {
                SPlotData p;
                for (int32_t k = 0; k < n; ++k)
                    p.sw[chooser[k]] = (bits >> k) & 1;
                p.sw[PS_SPAN] = span;
                p.sw[PS_SUPPORT] = support;
                for (const SPlotRow& row : PlotRows(p))
                    if (row.picture)
                        rows.insert(row.picture);
            }
    EXPECT_EQ(rows.size(), 23u) << "the page's pictures";
    ids.insert(ids.end(), rows.begin(), rows.end());
    for (int32_t id : {22034, 22035, 22036, 22037})
        ids.push_back(id);
    for (int32_t id : ids)
        EXPECT_FALSE(QPixmap(QString(":/membertools/%1.png").arg(id)).isNull()) << id;
}

TEST_F(Sketches, BracingDialogsAndPage)
{
    CDlgRoofBraceFigure spans(1, nullptr);
    int32_t shown = 0;
    WhenShown([&](QWidget* w) {
        shown = ShownSketch(w, 23152);
        Click(w, IDCANCEL);
    });
    spans.DoModal();
    EXPECT_EQ(shown, 24000);

    auto item = NewItem(222);
    CHostView view;
    auto* sheet = dynamic_cast<CSH_ColBrace*>(Open(*item, view));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ShownSketch(&sheet->m_Figure, TRUSS_SKETCH), 24001);
}

TEST_F(Sketches, TrussWebLayoutsAndTheTrussAboveTheFields)
{
    struct SCase {
        int32_t type;
        std::vector<std::pair<int32_t, int32_t>> clicks; // radio, sketch
    } cases[] = {
        {239, {{NOVERT, 173}, {ENDVERT, 24013}, {ALLVERT, 24014}}},
        {240, {{ENDVERT, 24011}, {VERT60, 24012}, {NOVERT, 24002}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        auto item = NewItem(c.type);
        CHostView view;
        CDesignSheet* sheet = Open(*item, view);
        ASSERT_NE(sheet, nullptr);
        auto* figure = dynamic_cast<CPgTrussFigure*>(sheet->GetPage(0));
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->GetPreview(), nullptr);
        for (const auto& [radio, sketch] : c.clicks) {
            const CPtr<CGraph> before = figure->GetPreview()->GetGraph();
            Click(figure, radio);
            EXPECT_EQ(ShownSketch(figure, TRUSS_SKETCH), sketch) << radio;
            ASSERT_TRUE(figure->GetPreview()->GetGraph());
            EXPECT_NE(figure->GetPreview()->GetGraph().get(), before.get()) << "drawn anew";
        }
        // The drawing stands above the fields.
        EXPECT_GE(GetDlgItem(figure, 24051)->y(), 210);
    }
}

TEST_F(Sketches, ChordSectionsShowTheirChord)
{
    for (int32_t row : {0, 1}) {
        CDlgTegmoraSec dlg;
        dlg.m_nRow = row;
        int32_t shown = 0;
        WhenShown([&](QWidget* w) {
            shown = ShownSketch(w, 23152);
            Click(w, IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_EQ(shown, row == 0 ? 24007 : 24010);
    }
}

TEST_F(Sketches, CraneBeamEndShapesAndTopFlange)
{
    auto item = NewItem(210);
    CHostView view;
    auto* sheet = dynamic_cast<CSH_CraneBeam*>(Open(*item, view));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(ShowTab(sheet, 1), 1);
    EXPECT_EQ(ShownSketch(&sheet->m_Sec, CPgCraneBeamSec::IDC_SKETCH), 21019);
    ASSERT_EQ(ShowTab(sheet, 2), 2);
    CPgCraneBeamFillet& fillet = sheet->m_Fillet;
    if (!Checked(&fillet, CPgCraneBeamFillet::IDC_VAREND))
        Click(&fillet, CPgCraneBeamFillet::IDC_VAREND);
    for (int32_t shape : {1, 2, 0}) {
        Choose(&fillet, CPgCraneBeamFillet::IDC_SHAPE, shape);
        EXPECT_EQ(ShownSketch(&fillet, CPgCraneBeamFillet::IDC_SKETCH), 21034 + shape) << shape;
    }
}
