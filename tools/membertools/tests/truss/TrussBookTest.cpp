// The truss tools' books: written after the result page without another
// analysis, into a Word document that python-docx reads with the view's
// lines; and a truss saved with the project reopens with its panels,
// sections, node loads and designation.
#include "FloorTrussPages.h"
#include "MemberToolsTestSupport.h"
#include "Output.h"
#include "PurlinTrussPages.h"
#include "Graph.h"
#include "ReportView.h"
#include "ViewPreview.h"
#include "SecBase.h"
#include "SecData.h"
#include "StructTestUtil.h"

using namespace mttest;

namespace {

class TrussBooks : public ProjectTest {};

} // namespace

TEST_F(TrussBooks, BooksThroughWord)
{
    ExpectBooksThroughWord({239, 240});
}

TEST_F(TrussBooks, SavedWithTheProjectAndReopened)
{
    const std::string file = m_Dir + "/truss.qvt";
    CString name;
    {
        CTool tool;
        ASSERT_TRUE(tool.Create(239));
        m_Tools.AddTool(tool);
        CHostView view;
        tool.SetParam(0, &view, nullptr);
        tool.ShowTool(&view);
        auto* d = static_cast<CPTrussDesign*>(tool.GetData());
        ASSERT_NE(d, nullptr);
        name = tool.GetDesc();
        EXPECT_EQ(name.Left(8), CString("TEGMORA:"));
        m_Tools.SetFileName(file.c_str());
        ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
        tool.Release();
        m_Tools.UnInitial();
    }
    ASSERT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
    CTool tool;
    for (int i = 0; i < m_Tools.GetToolNum(); ++i)
        if (m_Tools.Get(i).GetType() == 239)
            tool = m_Tools.Get(i);
    ASSERT_TRUE(tool.IsValid());
    EXPECT_EQ(tool.GetDesc(), name);
    const auto* d = static_cast<CPTrussDesign*>(tool.GetData());
    EXPECT_EQ(d->GetNum(), 17);
    EXPECT_DOUBLE_EQ(d->m_pEndDiagSec->Get(SEC_D).toD(), 26.8);
    bool construction = false;
    for (const CTrussPoint& p : d->m_Points)
        construction = construction || p.m_ConsLive == CReal(1000.0);
    EXPECT_TRUE(construction);
    for (const CTrussLine& l : d->m_Lines)
        EXPECT_NE(l.m_pSec, nullptr);
    tool.Release();
}

// The drawings tab shows each of the four drawings the design makes.
TEST_F(TrussBooks, DrawingsOfBothTrusses)
{
    for (int32_t type : {239, 240}) {
        SCOPED_TRACE(type);
        auto item = NewItem(type);
        CHostView view;
        CDesignSheet* sheet = Open(*item, view);
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(ShowTab(sheet, 2), 2);
        ASSERT_EQ(ShowTab(sheet, 4), 4);
        auto& draw =
            type == 239 ? static_cast<CSH_PurlinTruss*>(sheet)->m_Draw : static_cast<CSH_FloorTruss*>(sheet)->m_Draw;
        for (int32_t drawing = 1; drawing <= 4; ++drawing) {
            draw.ShowDrawing(drawing);
            const CPtr<CGraph> graph = draw.GetPreview()->GetGraph();
            ASSERT_TRUE(graph) << drawing;
            EXPECT_GT(graph->GetCount(), 0) << drawing;
        }
    }
}
