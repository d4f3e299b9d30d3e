// The book page: the roof purlin's book in the view, in a Word document
// that python-docx reads, as a text file and as an RTF file that unrtf
// reads; saves that fail say why and never report completion.
#include <QScrollBar>

#include <algorithm>

#include "MemberToolsTestSupport.h"
#include "Output.h"
#include "PurlinSheets.h"
#include "ReportView.h"
#include "StructTestUtil.h"
#include "TestFiles.h"
#include "WidgetsTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t { REPORT_SPACING = 21075 };

class ReportPages : public SheetTest<CSH_Purlin> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(206);
    }
    CPgMemberOutput& Book() { return m_Sheet->m_Output; }
    std::string ViewText() { return Book().GetView()->GetDocument().PlainText(); }
};

} // namespace

TEST_F(ReportPages, ShownTwiceTheBookIsWrittenAnewFromItsFirstLine)
{
    ASSERT_EQ(ShowTab(m_Sheet, 4), 4);
    const std::string first = ViewText();
    EXPECT_NE(first.find("屋檩计算书"), std::string::npos);
    EXPECT_NE(first.find("合格"), std::string::npos);
    EXPECT_EQ(m_Sheet->GetDesign().m_pOutput, nullptr) << "the writer is taken back";
    Book().GetView()->verticalScrollBar()->setValue(Book().GetView()->verticalScrollBar()->maximum());
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    ASSERT_EQ(ShowTab(m_Sheet, 4), 4);
    EXPECT_EQ(BookLines(ViewText()), BookLines(first));
    EXPECT_EQ(Book().GetView()->verticalScrollBar()->value(), 0);
}

TEST_F(ReportPages, WordBookTextFileAndRtfFileHoldTheViewsLines)
{
    ASSERT_EQ(ShowTab(m_Sheet, 4), 4);
    const std::vector<std::string> view = BookLines(ViewText());
    ASSERT_GT(view.size(), 10u);

    const std::string docx = m_Dir + "/book.docx";
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(docx.c_str()), COutput::MODE_CREATE));
        Book().WriteReport(&out);
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    const std::string word = structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", docx);
    EXPECT_EQ(BookLines(word), view);

    const std::string txt = m_Dir + "/book.txt", rtf = m_Dir + "/book.rtf";
    wt::CScriptedFileChooser chooser({CString(txt.c_str()), CString(rtf.c_str())});
    Book().SaveTxt();
    Book().SaveRtf();
    EXPECT_EQ(m_Said.Texts(), (std::vector<CString>{"计算书输出完毕！", "计算书输出完毕！"}));
    // The text file marks a raised number with "^" (mm^2).
    std::string plain = qdtest::ReadAll(txt);
    plain.erase(std::remove(plain.begin(), plain.end(), '^'), plain.end());
    EXPECT_EQ(BookLines(plain), view);
    EXPECT_EQ(chooser.filters[0], CString("TXT Files (*.txt)|*.txt|All Files (*.*)|*.*||"));
    EXPECT_EQ(chooser.filters[1], CString("RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*||"));
    // unrtf reads the view's text from the RTF file.
    const std::string read = structtest::PythonOutput(
        "import json,subprocess,sys; print(json.loads(subprocess.run(['/usr/bin/python3', '" QD_TEST_SOURCE_DIR
        "/../../../common/tests/rtf_text.py', sys.argv[1]], capture_output=True).stdout)['text'])",
        rtf);
    EXPECT_EQ(BookLines(read), view);
}

TEST_F(ReportPages, TextSaveWritesTheBookAnew)
{
    ASSERT_EQ(ShowTab(m_Sheet, 4), 4);
    Type(&m_Sheet->m_Figure, REPORT_SPACING, "1.37");
    const std::string txt = m_Dir + "/book.txt";
    wt::CScriptedFileChooser chooser({CString(txt.c_str())});
    Book().SaveTxt();
    EXPECT_NE(qdtest::ReadAll(txt).find("檩条间距为1.37m"), std::string::npos);
    EXPECT_EQ(ViewText().find("檩条间距为1.37m"), std::string::npos);
}

TEST_F(ReportPages, FailedSavesSayWhyAndNeverReportCompletion)
{
    ASSERT_EQ(ShowTab(m_Sheet, 4), 4);
    const std::string missing = m_Dir + "/no-such-folder/book";
    wt::CScriptedFileChooser chooser({CString((missing + ".txt").c_str()), CString((missing + ".rtf").c_str())});
    Book().SaveTxt();
    ASSERT_EQ(m_Said.Texts().size(), 1u);
    EXPECT_FALSE(m_Said.Texts()[0].IsEmpty());
    EXPECT_FALSE(m_Said.Said("计算书输出完毕！")) << m_Said.Joined();
    m_Said.Clear();
    Book().SaveRtf();
    EXPECT_TRUE(m_Said.Said("文件写入有误，无法完成操作！")) << m_Said.Joined();
    EXPECT_FALSE(m_Said.Said("计算书输出完毕！"));
    // Cancelled, nothing is written or said.
    m_Said.Clear();
    wt::CScriptedFileChooser cancel({});
    Book().SaveTxt();
    Book().SaveRtf();
    EXPECT_TRUE(m_Said.Texts().empty());
}
