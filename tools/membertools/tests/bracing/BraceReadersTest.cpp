// The bracing tools through readers of their own: the book written after
// the result page into a Word document that python-docx reads with the
// view's lines, every page's drawing exported as a DXF that ezdxf audits
// clean, and a bracing saved with the project that olefile reads and that
// reopens with its supports, node loads, sections and panels.
#include "CBraceDesign.h"
#include "ColBraceDlgs.h"
#include "ColBracePages.h"
#include "DrawingTexts.h"
#include "MemberToolsTestSupport.h"
#include "RoofBracePages.h"
#include "SecData.h"
#include "SecPipe.h"
#include "StructTestUtil.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"
#include "purlin/PurlinTestSupport.h"

using namespace mttest;

namespace {

class BraceReaders : public ProjectTest {
protected:
    // The tool's design after a save of the project and a reopening; the
    // stream olefile reads must end with the record of what was saved.
    template <class D>
    void SaveAndReopen(int32_t type, const std::function<void(D&)>& edit, const std::function<void(D&)>& check)
    {
        const std::string file = m_Dir + "/bracing.qvt";
        std::unique_ptr<D> saved;
        {
            CTool tool;
            ASSERT_TRUE(tool.Create(type));
            m_Tools.AddTool(tool);
            auto* d = static_cast<D*>(tool.GetData());
            ASSERT_NE(d, nullptr);
            edit(*d);
            saved = std::make_unique<D>(*d);
            m_Tools.SetFileName(file.c_str());
            ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
            const std::string hex = OleStreamHex(file, "Tools/Tools.Full/" + tool.GetUniqueString().str());
            const std::string record = purlintest::Hex(qdtest::SaveToBytes(*saved));
            ASSERT_GT(hex.size(), record.size());
            EXPECT_EQ(hex.substr(hex.size() - record.size()), record);
            tool.Release();
            m_Tools.UnInitial();
        }
        ASSERT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
        CTool tool;
        for (int i = 0; i < m_Tools.GetToolNum(); ++i)
            if (m_Tools.Get(i).GetType() == type)
                tool = m_Tools.Get(i);
        ASSERT_TRUE(tool.IsValid());
        auto* reopened = static_cast<D*>(tool.GetData());
        ASSERT_NE(reopened, nullptr);
        // Read back, it writes the same record (the groups of the last
        // check are no part of it).
        EXPECT_EQ(purlintest::Hex(qdtest::SaveToBytes(*reopened)), purlintest::Hex(qdtest::SaveToBytes(*saved)));
        check(*reopened);
        tool.Release();
    }
};

} // namespace

TEST_F(BraceReaders, BooksThroughWord)
{
    ExpectBooksThroughWord({221, 222});
}

TEST_F(BraceReaders, EveryPagesDrawingAuditsClean)
{
    for (int32_t type : {221, 222}) {
        auto item = NewItem(type);
        CHostView view;
        CDesignSheet* sheet = Open(*item, view);
        ASSERT_NE(sheet, nullptr);
        // Model, sections (bar numbers) and results (forces).
        for (int32_t tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(std::to_string(type) + " tab " + std::to_string(tab));
            ASSERT_EQ(ShowTab(sheet, tab), tab);
            auto* preview = dynamic_cast<CViewPreview*>(GetDlgItem(sheet->GetPage(tab), 29145));
            ASSERT_NE(preview, nullptr);
            ASSERT_TRUE(preview->GetGraph());
            const std::string dxf = m_Dir + "/page" + std::to_string(tab) + ".dxf";
            wt::CScriptedFileChooser chooser({CString(dxf.c_str())});
            preview->OnDXFOut();
            const structtest::SDxf read = structtest::ReadDxf(dxf);
            EXPECT_EQ(read.errors, 0) << m_Said.Joined().str();
            EXPECT_FALSE(read.counts.empty());
            EXPECT_FALSE(read.texts.empty());
            // No text entity without text (a bar that carries no label).
            for (const structtest::SDxfText& t : structtest::ReadDxfTexts(dxf).texts)
                EXPECT_FALSE(t.text.empty()) << "empty text at " << t.x << ", " << t.y;
        }
    }
}

TEST_F(BraceReaders, RoofBracingKeepsSupportsLoadsAndSections)
{
    SaveAndReopen<CRBraceDesign>(
        221,
        [](CRBraceDesign& d) {
            d.GetDownNode(3)->m_bSupport = true;
            d.m_Loads[1] = 25000.0;
            for (CBraceLine& l : d.m_Lines)
                if (l.m_nType == 2) {
                    auto* pipe = new CSecPipe;
                    pipe->Set(SEC_D, 114.0);
                    l.SetSec(pipe);
                }
            d.SetRigidBrace();
            d.Design();
            ASSERT_TRUE(d.IsAnalysed());
        },
        [](CRBraceDesign& d) {
            EXPECT_EQ(d.GetSupportNum(), 3);
            EXPECT_TRUE(d.GetDownNode(3)->m_bSupport);
            EXPECT_DOUBLE_EQ(d.m_Loads[1].toD(), 25000.0);
            for (const CBraceLine& l : d.m_Lines)
                if (l.m_nType == 2) {
                    ASSERT_NE(l.GetSec(), nullptr);
                    EXPECT_DOUBLE_EQ(l.GetSec()->Get(SEC_D).toD(), 114.0);
                }
        });
}

TEST_F(BraceReaders, ColumnBracingKeepsItsPanels)
{
    SaveAndReopen<CCBraceDesign>(
        222,
        [](CCBraceDesign& d) {
            CCBraceElement top = d.m_Segments[0];
            top.m_SegBottom = d.m_Segments[0].GetZ();
            top.m_SegHeight = 6000.0;
            ChoosePanelForm(top, 12);
            d.m_Segments.push_back(top);
            d.Generate();
            d.Design();
            ASSERT_TRUE(d.IsAnalysed());
        },
        [](CCBraceDesign& d) {
            ASSERT_EQ(d.m_Segments.size(), 2u);
            EXPECT_EQ(d.m_Segments[1].m_nSegType, 12);
            EXPECT_DOUBLE_EQ(d.m_Segments[1].m_SegBottom.toD(), 9000.0);
            EXPECT_DOUBLE_EQ(d.m_Segments[1].m_D3.toD(), 2400.0);
            EXPECT_TRUE(d.m_Segments[1].m_bSegRigid);
        });
}
