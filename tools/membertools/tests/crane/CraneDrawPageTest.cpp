// The crane beam's drawing page and the project file: the whole drawing
// asked anew on each visit and exported as a DXF that ezdxf audits clean,
// and the tool's record in a saved project as olefile reads it.
#include "CraneSheet.h"
#include "MemberToolsTestSupport.h"
#include "StructTestUtil.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"

using namespace mttest;

namespace {

class CraneDraw : public SheetTest<CSH_CraneBeam> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        for (int32_t i = 0; i < m_Sheet->GetPageCount(); ++i)
            if (m_Sheet->GetPage(i) == &m_Sheet->m_Draw)
                kTab = i;
        ASSERT_EQ(kTab, m_Sheet->GetPageCount() - 1) << "the last tab";
    }
    int32_t kTab = -1;
};

} // namespace

TEST_F(CraneDraw, EachVisitAsksForTheWholeDrawingAndItsDxfAuditsClean)
{
    ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    EXPECT_EQ(m_Sheet->m_Draw.DrawingsAsked(), 1);
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    EXPECT_EQ(m_Sheet->m_Draw.DrawingsAsked(), 2);
    EXPECT_EQ(Text(&m_Sheet->m_Draw, CViewPreview::ID_DXFOUT), "DXF导出");

    const std::string dxf = m_Dir + "/beam.dxf";
    wt::CScriptedFileChooser chooser({CString(dxf.c_str())});
    m_Sheet->m_Draw.GetPreview()->OnDXFOut();
    const structtest::SDxf read = structtest::ReadDxf(dxf);
    EXPECT_EQ(read.errors, 0) << m_Said.Joined();
    EXPECT_TRUE(read.layers.count("Beam")) << dxf;
    EXPECT_TRUE(read.layers.count("Dim"));
    EXPECT_FALSE(read.counts.empty());
}

TEST_F(CraneDraw, ProjectRecordStartsWithTheItemsBaseAndReadsBackEqual)
{
    CTool tool;
    ASSERT_TRUE(tool.Create(210));
    m_Tools.AddTool(tool);
    const std::string file = m_Dir + "/project.qvt";
    m_Tools.SetFileName(file.c_str());
    ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
    const std::string hex = OleStreamHex(file, "Tools/Tools.Full/" + tool.GetUniqueString().str());
    // After the key and version: "吊车梁设计" (length 10, the GB18030
    // bytes, a zero) and the 64-bit identifier: 23 bytes.
    const std::string base = "0a000000"
                             "b5f5b3b5c1bac9e8bcc6"
                             "00";
    const size_t at = hex.find(base);
    ASSERT_NE(at, std::string::npos) << hex.substr(0, 120);
    EXPECT_EQ(base.size() / 2 + 8, 23u);
    const auto* saved = static_cast<CCraneBeamDesign*>(tool.GetData());
    ASSERT_NE(saved, nullptr);
    CStream record = CStream::CreateMemory();
    const_cast<CCraneBeamDesign*>(saved)->Save(record);
    std::string designHex;
    for (uint8_t b : record.GetBytes()) {
        static const char* digits = "0123456789abcdef";
        designHex += digits[b >> 4];
        designHex += digits[b & 15];
    }
    EXPECT_EQ(hex.substr(at + 2 * 23), designHex);
}
