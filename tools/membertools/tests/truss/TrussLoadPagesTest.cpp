// The load pages of the purlin and floor truss tools: the chosen kind of
// guided load is the one the drawing shows, with the node clicked in the
// table circled.
#include "Graph.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "TrussDesign.h"
#include "TrussSheet.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"

using namespace mttest;

namespace {

class TrussLoadPages : public ProjectTest {};

// The number of elements a drawing holds.
int64_t Elements(const CPtr<CGraph>& graph)
{
    return graph ? graph->GetLastGEleID() : -1;
}

} // namespace

TEST_F(TrussLoadPages, TheChosenKindOfGuidedLoadIsDrawn)
{
    // Radio and kind, in an order that changes the kind at every click.
    const std::pair<int32_t, int32_t> radios[] = {{24062, 1}, {24067, 2}, {24065, 3},
                                                  {24064, 4}, {24066, 5}, {24061, 0}};
    for (int32_t type : {239, 240}) {
        SCOPED_TRACE(type);
        auto item = NewItem(type);
        CHostView view;
        auto* sheet = dynamic_cast<CTrussSheet*>(Open(*item, view));
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(ShowTab(sheet, 1), 1);
        auto* load = dynamic_cast<CPgTrussLoad*>(sheet->GetPage(1));
        ASSERT_NE(load, nullptr);
        ASSERT_NE(load->GetPreview(), nullptr);
        // Shown, the page draws the dead loads with the node numbers.
        EXPECT_EQ(Elements(load->GetPreview()->GetGraph()), Elements(sheet->Truss().GetGraph(false, 3, 0)));
        for (const auto& [radio, kind] : radios) {
            Click(load, radio);
            EXPECT_EQ(Elements(load->GetPreview()->GetGraph()), Elements(sheet->Truss().GetGraph(false, 3, kind)))
                << radio;
        }
        // The node table in its frame, below the drawing and beside the
        // load fields, with room for its heading and a few nodes.
        CGridCtrl* nodes = load->GetNodeGrid();
        EXPECT_EQ(wt::GroupOf(load, 24041), "结点荷载作用表(单位kN)");
        const QRect table(nodes->mapTo(load, QPoint(0, 0)), nodes->size());
        EXPECT_GT(table.top(), load->GetPreview()->geometry().bottom());
        EXPECT_LE(table.right(), load->width());
        EXPECT_LE(table.bottom(), load->height());
        EXPECT_GE(nodes->viewport()->height(), 4 * nodes->rowHeight(1));
        const QRect dead(GetDlgItem(load, 24053)->mapTo(load, QPoint(0, 0)), GetDlgItem(load, 24053)->size());
        EXPECT_LT(dead.right(), table.left());
        // A node clicked in the table is circled.
        const int64_t before = Elements(load->GetPreview()->GetGraph());
        emit load->GetNodeGrid()->cellClicked(2, 0);
        EXPECT_TRUE(sheet->Truss().m_Points.at(1).m_Select);
        EXPECT_GT(Elements(load->GetPreview()->GetGraph()), before);
        // No hanging load and no point loads in a new design: those drawings
        // are the truss alone, the dead loads' one is not.
        EXPECT_NE(Elements(sheet->Truss().GetGraph(false, 3, 0)), Elements(sheet->Truss().GetGraph(false, 3, 5)));
    }
}
