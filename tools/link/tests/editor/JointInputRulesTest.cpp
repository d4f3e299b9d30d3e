// A joint whose inputs break the rules of its pages: the pages and the
// elements refuse the same values in the same words; such a joint runs no
// check or design on any path the editor takes and gives one failing row
// with the reason; a project file holding such a value opens saying why and
// keeps the value.
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

#include "BoltPageOracle.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "Link_BB_HH_CJ_R.h"
#include "Output.h"
#include "TestFiles.h"
#include "pinned/PinnedTestSupport.h"

namespace {

using BoltPage = CPgBoltBase;

// The stream's bytes in hex as olefile reads them.
std::string JointRulesOleStream(const std::string& path, const char* stream)
{
    std::string out = qdtest::RunTestScript("../../../jointdesigns/tests/readers.py", "stream " + path + " " + stream);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string JointRulesRecordHex(CLinkBase& joint)
{
    CStream s = CStream::CreateMemory();
    joint.Save(s);
    std::string hex;
    for (uint8_t b : s.GetBytes()) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

class JointRulesTest : public BoltPageOracleEditor {};

// The only row of a joint that refused its inputs.
void ExpectJointRefusalRow(const CLinkBase& joint, const char* why)
{
    ASSERT_EQ(joint.Results().size(), 1u);
    const CResultInfo& r = joint.Results().front();
    EXPECT_EQ(r.m_strItem, CString("输入数据"));
    EXPECT_EQ(r.m_strValue, CString(why));
    EXPECT_EQ(r.m_strResult, CString("不满足"));
    EXPECT_FALSE(r.m_bPassed);
}

} // namespace

TEST_F(JointRulesTest, BoltPageAndBoltGroupRefuseTheSameValuesInTheSameWords)
{
    using J = CLink_BB_HH_CJ_R;
    const struct {
        int32_t id;
        const char* typed;
        std::function<void(J&)> spoil; // the same value in the joint
        const char* why;
    } cases[] = {
        {BoltPage::IDC_ROWS, "0", [](J& j) { j.WebBolts().SetRowNum(0); }, "螺栓行数不得小于或者等于零！"},
        {BoltPage::IDC_ROWS, "11", [](J& j) { j.WebBolts().SetRowNum(11); }, "螺栓行数太大了！"},
        {BoltPage::IDC_ROW_PITCH, "-1", [](J& j) { j.WebBolts().SetRowDist(-1.0); }, "螺栓行间距不得小于零！"},
        {BoltPage::IDC_ROW_PITCH, "172.1", [](J& j) { j.WebBolts().SetRowDist(172.1); },
         "螺栓行间距不得大于8倍的螺栓孔径！"},
        {BoltPage::IDC_COL_PITCH, "172.1", [](J& j) { j.WebBolts().SetColDist(172.1); },
         "螺栓列间距不得大于8倍的螺栓孔径！"},
        {BoltPage::IDC_ROW_EDGE, "0", [](J& j) { j.PlateRect().SetLy(140.0); }, "螺栓群行边距不得小于或者等于零！"},
        {BoltPage::IDC_ROW_EDGE, "86.5", [](J& j) { j.PlateRect().SetLy(313.0); },
         "螺栓群行边距不得大于4倍的螺栓孔径！"},
        {BoltPage::IDC_COL_EDGE, "-2", [](J& j) { j.PlateRect().SetLx(-4.0); }, "螺栓群列边距不得小于或者等于零！"},
        {BoltPage::IDC_COL_EDGE, "86", [](J& j) { j.PlateRect().SetLx(172.0); }, ""},
    };
    ASSERT_EQ(Joint().InputRefusal(), CString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        TypeIn(m_Page, c.id, c.typed);
        {
            CMessageCollector sink;
            EXPECT_EQ(m_Sheet->SetActivePage(0), *c.why == '\0');
            EXPECT_EQ(sink.Joined(), CString(c.why));
        }
        std::unique_ptr<CObj> copy(Joint().Clone());
        auto& joint = static_cast<J&>(*copy);
        joint.WebBolts().SetRuleForm(Joint().WebBolts().GetRuleForm());
        c.spoil(joint);
        EXPECT_EQ(joint.InputRefusal(), CString(c.why));
        // Back to the sound layout for the next case.
        m_Sheet->SetActivePage(m_Index);
        TypeIn(m_Page, c.id,
               c.id == BoltPage::IDC_ROWS                                         ? "3"
               : c.id == BoltPage::IDC_ROW_EDGE || c.id == BoltPage::IDC_COL_EDGE ? "40"
                                                                                  : "70");
        ASSERT_TRUE(m_Sheet->SetActivePage(0));
    }
}

TEST_F(JointRulesTest, ARefusedJointRunsNothingOnAnyEditorPathAndGivesOneRow)
{
    const char* const why = "螺栓行数不得小于或者等于零！";
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    Joint().WebBolts().SetRowNum(0);
    {
        // Shown again, the page lists the reason; nothing is said.
        CMessageCollector sink;
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        EXPECT_EQ(sink.Joined(), CString());
        ExpectJointRefusalRow(Joint(), why);
        EXPECT_EQ(m_Page->Grid()->GetRowCount(), 2);
        EXPECT_EQ(m_Page->Grid()->GetItemText(1, 0), CString("输入数据"));
    }
    {
        // The automatic design designs nothing and gives the reason as its
        // message.
        CMessageCollector sink;
        EXPECT_FALSE(m_Sheet->AutoDesign());
        EXPECT_EQ(Joint().GetMessage(), CString(why));
        EXPECT_EQ(Joint().WebBolts().GetRowNum(), 0);
        ExpectJointRefusalRow(Joint(), why);
        EXPECT_EQ(sink.Joined(), CString());
    }
    {
        // The book: the reason after the heading, no chapter.
        const std::string book = Book([&](COutput& out) { m_Sheet->WriteCalcBook(out); });
        EXPECT_NE(book.find(why), std::string::npos) << book;
        EXPECT_EQ(book.find("节点基本资料"), std::string::npos) << book;
        EXPECT_EQ(book.find("螺栓群"), std::string::npos) << book;
        ExpectJointRefusalRow(Joint(), why);
    }
    {
        // A re-check asked for says it.
        CMessageCollector sink;
        m_Sheet->Recheck(true);
        EXPECT_EQ(sink.Joined(), CString(why));
        ExpectJointRefusalRow(Joint(), why);
    }
    // Put right, the joint is checked again.
    Joint().WebBolts().SetRowNum(3);
    m_Sheet->Recheck();
    EXPECT_GT(Joint().Results().size(), 1u);
    EXPECT_NE(Joint().Results().front().m_strItem, CString("输入数据"));
}

TEST_F(JointRulesTest, AToolStoredWithARefusedValueOpensSayingWhyAndKeepsIt)
{
    const qdtest::CTempFolder scratch("qd-joint-rules-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/damaged.qd", again = dir + "/again.qd";
    const char* const stream = "0.Link.BB.HH.CJ.R";
    // The project as saved, then damaged where the joint's record holds the
    // bolt rows: 0, a count the bolt page never lets through.
    ASSERT_TRUE(SaveToolProject(*m_Item, path, stream));
    auto& stored = static_cast<CLink_BB_HH_CJ_R&>(*m_Item->GetJoint());
    const std::string good = JointRulesOleStream(path, stream);
    const std::string record = JointRulesRecordHex(stored);
    CLink_BB_HH_CJ_R spoiled;
    spoiled.CopyFrom(stored);
    spoiled.WebBolts().SetRowNum(0);
    const size_t at = good.rfind(record);
    ASSERT_NE(at, std::string::npos) << good.substr(0, 120);
    const std::string damaged = good.substr(0, at) + JointRulesRecordHex(spoiled) + good.substr(at + record.size());
    ASSERT_NE(damaged, good);
    qdtest::RunTestScript("../../../jointdesigns/tests/readers.py", "write " + path + " " + stream + " " + damaged);
    ASSERT_EQ(JointRulesOleStream(path, stream), damaged);
    m_Item.reset();

    std::unique_ptr<CLinkTool> back(static_cast<CLinkTool*>(CreateLinkTool(120)));
    ASSERT_TRUE(LoadToolProject(*back, path, stream));
    {
        CMessageCollector sink;
        back->CreateUI(View());
        EXPECT_EQ(sink.Joined(), CString("螺栓行数不得小于或者等于零！"));
    }
    CShBase& sheet = *back->GetSheet();
    auto* page = PageOf<CPgBolt>(sheet);
    ASSERT_NE(page, nullptr);
    {
        CMessageCollector sink;
        ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgBolt>(sheet)));
        EXPECT_EQ(GetControlText(page->GetDlgItem(BoltPage::IDC_ROWS)), CString("0"));
        EXPECT_EQ(page->Grid()->GetItemText(1, 0), CString("输入数据"));
        EXPECT_EQ(sink.Joined(), CString());
    }
    ExpectJointRefusalRow(*sheet.Joint(), "螺栓行数不得小于或者等于零！");
    // Saved again through the open page, the record is the one opened.
    ASSERT_TRUE(SaveToolProject(*back, again, stream));
    EXPECT_EQ(JointRulesOleStream(again, stream), damaged);
    back.reset();
    // That save opened once more, every page but the one holding the
    // refused count shown (the basic page, the results, the book and the
    // drawing) and saved: the same record again.
    std::unique_ptr<CLinkTool> twice(static_cast<CLinkTool*>(CreateLinkTool(120)));
    ASSERT_TRUE(LoadToolProject(*twice, again, stream));
    {
        CMessageCollector sink;
        twice->CreateUI(View());
        CShBase& shown = *twice->GetSheet();
        for (int i = 0; i < shown.GetPageCount(); ++i)
            if (i != IndexOf<CPgBolt>(shown)) {
                EXPECT_TRUE(shown.SetActivePage(i)) << i;
            }
        ASSERT_TRUE(shown.SetActivePage(0));
    }
    ASSERT_TRUE(SaveToolProject(*twice, again, stream));
    EXPECT_EQ(JointRulesOleStream(again, stream), damaged);
    twice.reset();
}
