// The composite beam tool: its entry, the stud capacity kept after the
// design's record, and the parameter page's checks guarding every run.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <filesystem>
#include <memory>
#include <sstream>

#include "AppPath.h"
#include "ComBeamSheet.h"
#include "MessageSink.h"
#include "Stream.h"
#include "TestFiles.h"
#include "Tools.h"

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
int32_t AddLibRef();
int32_t ReleaseLib();
}

namespace {

using Pg = CPgComBeamParam;

class CHostView : public CQdWnd {
public:
    CHostView()
    {
        resize(1000, 700);
        show();
    }
};

class ComBeamTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExeDir(QD_BIN_DIR);
        CTools::SetTools(&m_Tools);
        m_pItem.reset(new CComBeamTool);
    }
    // The beam goes before the libraries whose entries it holds.
    void TearDown() override
    {
        m_pItem.reset();
        m_Tools.UnInitial();
        CTools::SetTools(nullptr);
        SetExeDir("");
    }
    CComBeamDesign& Design() { return *static_cast<CComBeamDesign*>(m_pItem->GetData()); }
    CSH_ComBeam* Open()
    {
        m_pItem->SetParam(0, &m_View, nullptr);
        m_pItem->CreateUI(&m_View);
        m_pItem->ResizeUI(&m_View);
        m_pItem->ShowUI();
        return static_cast<CSH_ComBeam*>(m_pItem->GetSheet());
    }
    static void Type(QWidget* page, int32_t id, const char* text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(QString::fromUtf8(text));
    }

    CMessageCollector m_Said;
    CTools m_Tools;
    CHostView m_View;
    std::unique_ptr<CComBeamTool> m_pItem;
};

} // namespace

TEST(ComBeamEntry, ServesOnlyTheCompositeBeam)
{
    EXPECT_EQ(std::unique_ptr<IToolItem>(CreateToolItemInModule(256)), nullptr);
    EXPECT_EQ(std::unique_ptr<IToolItem>(CreateToolItemInModule(258)), nullptr);
    EXPECT_EQ(AddLibRef(), 1);
    EXPECT_EQ(AddLibRef(), 2);
    EXPECT_EQ(ReleaseLib(), 1);
    EXPECT_EQ(ReleaseLib(), 0);
}

TEST_F(ComBeamTool, ItemNamesAndVersion)
{
    EXPECT_EQ(m_pItem->GetType(), 257);
    EXPECT_EQ(m_pItem->GetDesc(), CString("组合梁设计"));
    EXPECT_EQ(m_pItem->GetDefaultDesc(), CString("组合梁设计"));
    EXPECT_TRUE(m_pItem->GetVersion() == CVersion(0, 8, 0, 0));
}

// The engineer's stud capacity used to be lost with the project.
TEST_F(ComBeamTool, StudCapacityIsKeptAfterTheDesignsRecord)
{
    Design().UserNv = 1;
    Design().Nv = 65000.0;
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    CStream designOnly = CStream::CreateMemory();
    Design().Save(designOnly);
    const std::vector<uint8_t> bytes = s.GetBytes();
    CStream tail = CStream::FromBytes(bytes.data() + bytes.size() - sizeof(double), sizeof(double));
    CReal nv;
    tail >> nv;
    EXPECT_DOUBLE_EQ(nv.toD(), 65000.0);

    CComBeamTool back;
    CStream r = CStream::FromBytes(bytes);
    back.Load(r, CVersion(0, 8, 0, 0));
    auto& d = *static_cast<CComBeamDesign*>(back.GetData());
    EXPECT_EQ(d.UserNv, 1);
    EXPECT_DOUBLE_EQ(d.Nv.toD(), 65000.0);

    // A record without it: the computed capacity, the flag cleared.
    CComBeamTool old;
    CStream w = CStream::FromBytes(bytes.data(), bytes.size() - sizeof(double));
    old.Load(w, CVersion(0, 8, 0, 0));
    auto& o = *static_cast<CComBeamDesign*>(old.GetData());
    EXPECT_EQ(o.UserNv, 0);
    CComBeamDesign computed(o);
    computed.Nv = 0.0;
    computed.Check();
    EXPECT_DOUBLE_EQ(o.Nv.toD(), computed.Nv.toD());
    EXPECT_GT(o.Nv.toD(), 0.0);
}

TEST_F(ComBeamTool, ParameterChecksAtTheirBounds)
{
    CSH_ComBeam* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    auto& page = sheet->Param();
    const struct {
        int32_t id;
        const char* text;
        const char* said; // empty: passes
    } cases[] = {
        {Pg::IDC_SPAN, "100000", ""},
        {Pg::IDC_SPAN, "100000.5", "梁的计算跨度太大了！"},
        {Pg::IDC_SPAN, "0.0005", "梁的计算跨度必须大于零！"},
        {Pg::IDC_HC1, "60.0005", "楼板现浇混凝土厚度必须大于60mm！"},
        {Pg::IDC_HC1, "60.002", ""},
        {Pg::IDC_NETFACTOR, "1.00009", ""},
        {Pg::IDC_NETFACTOR, "1.0001", "梁截面净截面系数必须介于0~1之间！"},
        {Pg::IDC_NETFACTOR, "0.0005", "梁截面净截面系数必须介于0~1之间！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sheet->UpdatePages();
        Type(&page, c.id, c.text);
        CMessageCollector said;
        EXPECT_EQ(sheet->CheckPages(), *c.said == '\0');
        EXPECT_EQ(said.Joined(), CString(c.said));
    }
}

// A refused value used to stay in the page and reach the next run.
TEST_F(ComBeamTool, RefusedValueNeitherRunsNorReachesTheDesign)
{
    CSH_ComBeam* sheet = Open();
    Type(&sheet->Param(), Pg::IDC_SPAN, "100000.5");
    Type(&sheet->Param(), Pg::IDC_HC1, "120");
    sheet->GetDesign().Results.clear();
    CMessageCollector said;
    sheet->Calculate();
    EXPECT_EQ(said.Joined(), CString("梁的计算跨度太大了！"));
    EXPECT_TRUE(sheet->GetDesign().Results.empty());
    EXPECT_DOUBLE_EQ(sheet->GetDesign().Span.toD(), 6000.0);

    // Saving takes only the values that passed.
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_DOUBLE_EQ(Design().Span.toD(), 6000.0);
    EXPECT_DOUBLE_EQ(Design().SlabThick.toD(), 120.0);
}

// A new sheet used to drop the older sheet's unsaved edits.
TEST_F(ComBeamTool, ANewSheetStartsFromTheOlderSheetsEdits)
{
    CSH_ComBeam* sheet = Open();
    Type(&sheet->Param(), Pg::IDC_SPAN, "7500");
    sheet = Open();
    EXPECT_DOUBLE_EQ(Design().Span.toD(), 7500.0);
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(&sheet->Param(), Pg::IDC_SPAN));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString("7500"));
}

// In the project file the beam's stream ends with its base record, the
// design's record and the stud capacity, as olefile reads it.
TEST_F(ComBeamTool, ProjectStreamHoldsTheCapacityAfterTheDesign)
{
    const std::string dir = qdtest::MakeTempDir("qd-combeam-");
    const std::string file = dir + "/p.qdp";
    m_Tools.SetFileName(file.c_str());
    CTool tool;
    ASSERT_TRUE(tool.Create(CComBeamTool::kType));
    m_Tools.AddTool(tool);
    IToolItem* item = tool.GetToolItem();
    auto& d = *static_cast<CComBeamDesign*>(item->GetData());
    d.UserNv = 1;
    d.Nv = 70374.9;
    CStream record = CStream::CreateMemory();
    item->Save(record);
    ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText().str();
    std::string hex;
    for (uint8_t b : record.GetBytes()) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    std::istringstream in(qdtest::RunTestScript("../../../common/tests/ole_dump.py", file));
    std::string stream;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("S ", 0) == 0 && line.find("SH.ComBeam ") != std::string::npos)
            stream = line.substr(line.rfind(' ') + 1);
    ASSERT_GE(stream.size(), hex.size());
    EXPECT_EQ(stream.substr(stream.size() - hex.size()), hex);
    // The beam goes before the libraries whose entries it holds.
    m_Tools.RemoveTool(item->GetID());
    tool.Release();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
