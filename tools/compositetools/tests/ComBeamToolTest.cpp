// The composite beam tool: its entry, the stud capacity kept after the
// design's record, and the parameter page's checks guarding every run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <sstream>

#include "AppPath.h"
#include "ComBeamSheet.h"
#include "ComBeamTestSupport.h"
#include "GridCtrl.h"
#include "Mat.h"
#include "QtColour.h"
#include "ReportView.h"
#include "SecBase.h"
#include "MessageSink.h"
#include "Stream.h"
#include "TestFiles.h"
#include "ToolTestHost.h"
#include "Tools.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
int32_t AddLibRef();
int32_t ReleaseLib();
}

namespace {

using Pg = CPgComBeamParam;

using tooltest::CHostView;

class ComBeamTool : public tooltest::ToolsFixture {
protected:
    void SetUp() override
    {
        ToolsFixture::SetUp();
        m_pItem.reset(new CComBeamTool);
    }
    // The beam goes before the libraries whose entries it holds.
    void ReleaseTools() override
    {
        m_pItem.reset();
        ToolsFixture::ReleaseTools();
    }
    CComBeamDesign& Design() { return *static_cast<CComBeamDesign*>(m_pItem->GetData()); }
    CSH_ComBeam* Open()
    {
        m_View.Open(*m_pItem);
        return static_cast<CSH_ComBeam*>(m_pItem->GetSheet());
    }
    static void Type(QWidget* page, int32_t id, const char* text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(QString::fromUtf8(text));
    }

    CMessageCollector m_Said;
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

// The engineer's stud capacity is kept with the project.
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
        {Pg::IDC_NETFACTOR, "1.00011", "梁截面净截面系数必须介于0~1之间！"},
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

// A refused value leaves the page and never reaches the next run.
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

// Typed key by key, 720000 passes through 72000, which the rules take: a
// value is the engineer's entry only once the entry is finished, and a refused
// one goes back to the last accepted in the page, its edit and the design,
// said where the engineer is.
TEST_F(ComBeamTool, ARefusedSpanGoesBackToTheLastAccepted)
{
    CSH_ComBeam* sheet = Open();
    auto& page = sheet->Param();
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(&page, Pg::IDC_SPAN));
    ASSERT_NE(edit, nullptr);
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"720000", "梁的计算跨度太大了！"},
        {"0", "梁的计算跨度必须大于零！"},
        {"-1", "梁的计算跨度必须大于零！"},
        {"abc", "组合梁计算跨度：输入数据不合法，请检查数据！"},
        {"", "组合梁计算跨度：输入数据不合法，请检查数据！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->clear();
        for (qsizetype n = 1; n <= QString::fromUtf8(c.typed).size(); ++n) {
            edit->setText(QString::fromUtf8(c.typed).left(n));
            emit edit->textEdited(edit->text());
        }
        CMessageCollector box;
        emit edit->editingFinished();
        EXPECT_EQ(page.Message(), CString(c.said));
        // Said in a box: a tab click or a save may follow at once.
        EXPECT_EQ(box.Joined(), CString(c.said));
        EXPECT_DOUBLE_EQ(sheet->GetDesign().Span.toD(), 6000.0);
        EXPECT_EQ(edit->text(), QString("6000"));
    }
    // Left unfinished, the entry is refused by name on leaving the page.
    edit->setText("abc");
    CMessageCollector said;
    sheet->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(said.Joined(), CString("组合梁计算跨度：输入数据不合法，请检查数据！"));
    EXPECT_EQ(edit->text(), QString("6000"));
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_DOUBLE_EQ(Design().Span.toD(), 6000.0);
}

// A new sheet keeps the older sheet's unsaved edits.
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
    const qdtest::CTempFolder scratch("qd-combeam-");
    const std::string dir = scratch.Path();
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
}

namespace {

CString Text(QWidget* page, int32_t id)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, id));
    return edit ? CString(edit->text().toUtf8().constData()) : CString("?");
}

void Click(QWidget* page, int32_t id)
{
    auto* b = dynamic_cast<QAbstractButton*>(GetDlgItem(page, id));
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

// Types like the engineer: the change handler runs.
void TypeEdited(QWidget* page, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
    emit edit->textEdited(edit->text());
    emit edit->editingFinished();
}

void ShowTab(CDesignSheet* sheet, int32_t index)
{
    sheet->findChild<QTabBar*>()->setCurrentIndex(index);
}

std::string Row(CGridCtrl* grid, int32_t row)
{
    std::string s;
    for (int32_t c = 0; c < grid->GetColumnCount(); ++c)
        s += (c ? "|" : "") + grid->GetItemText(row, c).str();
    return s;
}

std::string Row(const CResultInfo& r)
{
    if (r.m_nKey2 == 2)
        return r.m_strItem.str() + "|||";
    return r.m_strItem.str() + "|" + r.m_strValue.str() + "|" +
           (r.m_strLimit.IsEmpty() ? std::string("最大限值1.0") : r.m_strLimit.str()) + "|" + r.m_strResult.str();
}

} // namespace

// The worked example beam handed to the item (welded I 400×200×8×12, studs
// d 19 h 100 in two rows): the pages show the design's own values.
class ComBeamOracle : public ComBeamTool {
protected:
    CSH_ComBeam* OpenExample()
    {
        CComBeamDesign example;
        combeamtest::SetExample(example);
        example.Design();
        m_pItem->SetParam(0, &m_View, &example);
        return Open();
    }
};

// N_v = 0.43·A_s·√(E_c·f_c) = 0.43·283.53·√(28000·11.9) N, shown in kN; the
// effective width 200 + 2·900 mm; the grids hold the design's rows.
TEST_F(ComBeamOracle, StudCapacityWidthAndRowsAreTheDesigns)
{
    CSH_ComBeam* sheet = OpenExample();
    ASSERT_NE(sheet, nullptr);
    ShowTab(sheet, 1);
    auto& studs = sheet->Studs();
    EXPECT_EQ(Text(&studs, CPgComBeamPegDesign::IDC_NV), CString("70.3749"));
    const double nv = 0.43 * 0.25 * 3.14159265358979 * 19 * 19 * std::sqrt(28000.0 * 11.9);
    EXPECT_NEAR(studs.Value(CPgComBeamPegDesign::IDC_NV), nv * 0.001, 1e-4);

    CComBeamDesign& d = sheet->GetDesign();
    CResultInfos rows;
    d.ExportResult(rows);
    ASSERT_FALSE(rows.empty());
    // The stud page lists groups 0 and 1 only, in order.
    std::vector<std::string> stud, all;
    for (const CResultInfo& r : rows) {
        all.push_back(Row(r));
        if (r.m_nKey1 == 0 || r.m_nKey1 == 1)
            stud.push_back(Row(r));
    }
    ASSERT_LT(stud.size(), all.size());
    CGridCtrl* sg = studs.Grid();
    ASSERT_EQ(sg->GetRowCount(), static_cast<int32_t>(stud.size()) + 1);
    for (size_t i = 0; i < stud.size(); ++i)
        EXPECT_EQ(Row(sg, static_cast<int32_t>(i) + 1), stud[i]) << i;

    ShowTab(sheet, 2);
    CGridCtrl* rg = sheet->Result().Grid();
    ASSERT_EQ(rg->GetRowCount(), static_cast<int32_t>(all.size()) + 1);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(Row(rg, static_cast<int32_t>(i) + 1), all[i]) << i;
        const CResultInfo& r = rows[i];
        const uint32_t colour = r.m_nKey2 == 2 ? RGB(0, 0, 255) : RGB(0, 0, 0);
        if (r.m_bPassed) {
            const QColor c = rg->item(static_cast<int32_t>(i) + 1, 0)->foreground().color();
            EXPECT_EQ(RGB(c.red(), c.green(), c.blue()), colour) << i;
        }
    }

    ShowTab(sheet, 0);
    auto* text = sheet->Param().findChild<CReportView*>();
    ASSERT_NE(text, nullptr);
    const std::string shown = text->toPlainText().toStdString();
    EXPECT_NE(shown.find("2000"), std::string::npos) << shown;
}

// The section's flange bounds S1 by the beam's position.
TEST_F(ComBeamOracle, SideWidthsFollowTheSectionAndThePosition)
{
    CSH_ComBeam* sheet = OpenExample();
    auto& page = sheet->Param();
    CSecBase& sec = *sheet->GetDesign().Section;
    // Interior beam: S1 equal to the flange width fails.
    Type(&page, Pg::IDC_S1, "200");
    {
        CMessageCollector said;
        EXPECT_FALSE(sheet->CheckPages());
        EXPECT_EQ(said.Joined(), CString("梁左侧翼板中心距必须大于梁的上翼缘宽度！"));
    }
    Type(&page, Pg::IDC_S1, "900");
    // An edge beam on b1 95 takes S1 = R10(95) + 50.
    sec.Set(SEC_B1, 190.0);
    sec.Set(SEC_b1, 95.0);
    {
        CMessageCollector said;
        Click(&page, Pg::IDC_EDGE);
        EXPECT_EQ(Text(&page, Pg::IDC_S1), CString("150"));
        EXPECT_EQ(said.Joined(), CString(""));
        EXPECT_DOUBLE_EQ(sheet->GetDesign().S1.toD(), 150.0);
        EXPECT_EQ(sheet->GetDesign().IsMidBeam, 0);
    }
    // b1 110: S1 150 leaves 40 mm beyond the flange.
    sec.Set(SEC_B1, 220.0);
    sec.Set(SEC_b1, 110.0);
    {
        CMessageCollector said;
        EXPECT_FALSE(sheet->CheckPages());
        EXPECT_EQ(said.Joined(), CString("梁外侧翼板伸出梁翼缘宽度不能小于50mm！"));
        Type(&page, Pg::IDC_S1, "149.9");
        said.Clear();
        EXPECT_FALSE(sheet->CheckPages());
        EXPECT_EQ(said.Joined(), CString("梁外侧翼板伸出梁中心宽度不能小于150mm！"));
    }
    // A haunch 150 wide on a flange of 200, 60 high, widens to 320.
    sec.Set(SEC_B1, 200.0);
    sec.Set(SEC_b1, 100.0);
    Type(&page, Pg::IDC_S1, "900");
    Type(&page, Pg::IDC_HAUNCHB0, "150");
    Type(&page, Pg::IDC_HAUNCHHC2, "60");
    Click(&page, Pg::IDC_HAUNCH);
    EXPECT_EQ(Text(&page, Pg::IDC_HAUNCHB0), CString("320"));
    EXPECT_DOUBLE_EQ(sheet->GetDesign().HaunchWidth.toD(), 320.0);
    EXPECT_EQ(sheet->GetDesign().HasHaunch, 1);
    // Interior again: S1 becomes S0.
    Type(&page, Pg::IDC_S0, "1200");
    Click(&page, Pg::IDC_MIDDLE);
    EXPECT_EQ(Text(&page, Pg::IDC_S1), CString("1200"));
}

TEST_F(ComBeamOracle, StudChecksAndTheirBounds)
{
    CSH_ComBeam* sheet = OpenExample();
    ShowTab(sheet, 1);
    auto& studs = sheet->Studs();
    using St = CPgComBeamPegDesign;
    const struct {
        const char* rows;
        const char* spacing;
        const char* said;
    } cases[] = {
        {"10", "100", ""},
        {"11", "100", "垂直梁轴线方向栓钉行数太大了！"},
        {"0", "100", "垂直梁轴线方向栓钉行数必须大于零！"},
        {"1", "0", ""},
        {"1", "0.5", "垂直梁轴线方向栓钉仅有一行时，其间距必须为零！"},
        {"2", "0", "垂直梁轴线方向栓钉间距必须大于零！"},
        {"2", "500", ""},
        {"2", "500.5", "垂直梁轴线方向栓钉间距太大了！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " " + c.spacing);
        Type(&studs, St::IDC_ROWS, c.rows);
        Type(&studs, St::IDC_SPACING, c.spacing);
        CMessageCollector said;
        EXPECT_EQ(sheet->CheckPages(), *c.said == '\0');
        EXPECT_EQ(said.Joined(), CString(c.said));
    }
    // A refused row count runs nothing and never reaches the design.
    Type(&studs, St::IDC_ROWS, "2");
    Type(&studs, St::IDC_SPACING, "130");
    ASSERT_TRUE(sheet->Check());
    Type(&studs, St::IDC_ROWS, "11");
    CMessageCollector said;
    EXPECT_FALSE(sheet->Check());
    EXPECT_EQ(said.Joined(), CString("垂直梁轴线方向栓钉行数太大了！"));
    CStream s = CStream::CreateMemory();
    m_pItem->Save(s);
    EXPECT_EQ(Design().PinGroup.GetColNum(0), 2);

    // The engineer's capacity: 1000 kN passes, 1000.5 does not; it reaches
    // the design in N.
    Type(&studs, St::IDC_ROWS, "2");
    Click(&studs, St::IDC_USERNV);
    Type(&studs, St::IDC_NV, "1000.5");
    said.Clear();
    EXPECT_FALSE(sheet->CheckPages());
    EXPECT_EQ(said.Joined(), CString("用户自定义栓钉抗剪承载力设计值太大了！"));
    TypeEdited(&studs, St::IDC_NV, "65");
    EXPECT_DOUBLE_EQ(sheet->GetDesign().Nv.toD(), 65000.0);
    EXPECT_EQ(sheet->GetDesign().UserNv, 1);
    // Saved with the sheet open, the item keeps the engineer's capacity.
    CStream saved = CStream::CreateMemory();
    m_pItem->Save(saved);
    CComBeamTool back;
    CStream in = CStream::FromBytes(saved.GetBytes());
    back.Load(in, CVersion(0, 8, 0, 0));
    auto& d = *static_cast<CComBeamDesign*>(back.GetData());
    EXPECT_EQ(d.UserNv, 1);
    EXPECT_DOUBLE_EQ(d.Nv.toD(), 65000.0);
}

// Rows, spacing and the engineer's capacity reach the design together: a
// refused spacing leaves the capacity typed with it out. The capacity keeps
// the bits of what was typed (73.51 kN is 73.51 × 1000 N) through a save,
// a reopening of the stud page and a second save.
TEST_F(ComBeamOracle, StudEntriesReachTheDesignTogetherAndKeepTheirBits)
{
    CSH_ComBeam* sheet = OpenExample();
    ShowTab(sheet, 1);
    auto& studs = sheet->Studs();
    using St = CPgComBeamPegDesign;
    CComBeamDesign& d = sheet->GetDesign();
    Click(&studs, St::IDC_USERNV);
    ASSERT_EQ(d.UserNv, 1);
    const double nv = d.Nv.toD(), spacing = d.PinGroup.GetColDist(0).toD();
    Type(&studs, St::IDC_NV, "73.51");
    Type(&studs, St::IDC_SPACING, "500.5");
    sheet->UpdateDesign();
    EXPECT_EQ(d.Nv.toD(), nv);
    EXPECT_EQ(d.PinGroup.GetColDist(0).toD(), spacing);
    EXPECT_EQ(d.UserNv, 1);

    Type(&studs, St::IDC_SPACING, "130");
    sheet->UpdateDesign();
    EXPECT_EQ(d.PinGroup.GetColDist(0).toD(), 130.0);
    EXPECT_EQ(d.Nv.toD(), 73.51 * 1000.0);
    CStream saved = CStream::CreateMemory();
    m_pItem->Save(saved);

    CHostView view;
    CComBeamTool back;
    CStream in = CStream::FromBytes(saved.GetBytes());
    back.Load(in, back.GetVersion());
    view.Open(back);
    auto* again = static_cast<CSH_ComBeam*>(back.GetSheet());
    ASSERT_NE(again, nullptr);
    ShowTab(again, 1);
    EXPECT_EQ(Text(&again->Studs(), St::IDC_NV), CString("73.51"));
    CStream twice = CStream::CreateMemory();
    back.Save(twice);
    EXPECT_EQ(static_cast<CComBeamDesign*>(back.GetData())->Nv.toD(), 73.51 * 1000.0);
    EXPECT_EQ(twice.GetBytes(), saved.GetBytes());
}

// The model page's fields stand under "梁参数" and "组合梁翼板参数", the
// stud page's under "栓钉参数", the shear connection dialog's choices under
// "栓钉设计控制".
TEST_F(ComBeamOracle, FieldsAndConnectionChoicesUnderTheirGroups)
{
    CSH_ComBeam* sheet = OpenExample();
    ShowTab(sheet, 1);
    using P = CPgComBeamPegDesign;
    for (int32_t id : {int32_t(P::IDC_LIBNAME), int32_t(P::IDC_ROWS), int32_t(P::IDC_NV), int32_t(P::IDC_USERNV)})
        EXPECT_EQ(wt::GroupOf(&sheet->Studs(), id), "栓钉参数") << id;
    // The steel beam and its place, then its concrete flange.
    using M = CPgComBeamParam;
    for (int32_t id : {int32_t(M::IDC_SECDESC), int32_t(M::IDC_SPAN), int32_t(M::IDC_EDGE), int32_t(M::IDC_S0)})
        EXPECT_EQ(wt::GroupOf(&sheet->Param(), id), "梁参数") << id;
    for (int32_t id : {int32_t(M::IDC_HC1), int32_t(M::IDC_PERP), int32_t(M::IDC_CONCRETE)})
        EXPECT_EQ(wt::GroupOf(&sheet->Param(), id), "组合梁翼板参数") << id;
    CDlgPinDesign dlg(&sheet->Studs());
    QTimer::singleShot(0, [&dlg] {
        for (int32_t id :
             {int32_t(CDlgPinDesign::IDC_FULL), int32_t(CDlgPinDesign::IDC_PARTIAL), int32_t(CDlgPinDesign::IDC_COEF)})
            EXPECT_EQ(wt::GroupOf(&dlg, id), "栓钉设计控制") << id;
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dlg.DoModal();
}

// Every radio group and grid says what it holds, and the limits stand under
// their group: the deck's direction only while the slab is on a deck.
TEST_F(ComBeamOracle, ChoicesGridsAndLimitsUnderTheirCaptions)
{
    CSH_ComBeam* sheet = OpenExample();
    const auto shows = [](QWidget* page, const char* text) {
        const QString want = QString::fromUtf8(text);
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == want && l->isVisibleTo(page) && !l->geometry().isEmpty())
                return true;
        for (QGroupBox* g : page->findChildren<QGroupBox*>())
            if (g->title() == want && g->isVisibleTo(page))
                return true;
        return false;
    };
    using M = CPgComBeamParam;
    ShowTab(sheet, 0);
    QApplication::processEvents();
    for (const char* text : {"组合梁位置类型：", "组合梁翼板类型：", "荷载参数(提示：双击可以编辑各参数)"})
        EXPECT_TRUE(shows(&sheet->Param(), text)) << text;
    EXPECT_FALSE(shows(&sheet->Param(), "压型钢板布置方向"));
    Click(&sheet->Param(), M::IDC_DECK);
    EXPECT_TRUE(shows(&sheet->Param(), "压型钢板布置方向"));
    Click(&sheet->Param(), M::IDC_CAST);
    EXPECT_FALSE(shows(&sheet->Param(), "压型钢板布置方向"));
    // The grid's caption stands above it.
    QWidget* caption = GetDlgItem(&sheet->Param(), M::IDC_LOADCAPTION);
    ASSERT_NE(caption, nullptr);
    EXPECT_LE(caption->geometry().bottom(), sheet->Param().LoadGrid()->geometry().top());
    ShowTab(sheet, 1);
    QApplication::processEvents();
    EXPECT_TRUE(shows(&sheet->Studs(), "验算结果输出"));
    ShowTab(sheet, 2);
    QApplication::processEvents();
    using R = CPgComBeamResult;
    for (int32_t id : {int32_t(R::IDC_CONS), int32_t(R::IDC_USE), int32_t(R::IDC_TOTAL), int32_t(R::IDC_KIND)})
        EXPECT_EQ(wt::GroupOf(&sheet->Result(), id), "变形限值") << id;
    EXPECT_EQ(wt::GroupOf(&sheet->Result(), R::IDC_TEMPSUPPORT), "验算控制");
}

TEST_F(ComBeamOracle, ShearConnectionCoefficientBounds)
{
    CSH_ComBeam* sheet = OpenExample();
    ShowTab(sheet, 1);
    for (const char* coef : {"0.49", "1.001"}) {
        SCOPED_TRACE(coef);
        CDlgPinDesign dlg(&sheet->Studs());
        CMessageCollector said;
        QTimer::singleShot(0, [&dlg, coef] {
            Click(&dlg, CDlgPinDesign::IDC_PARTIAL);
            EXPECT_EQ(Text(&dlg, CDlgPinDesign::IDC_COEF), CString("0.7"));
            Type(&dlg, CDlgPinDesign::IDC_COEF, coef);
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(dlg.IsRunning());
            Type(&dlg, CDlgPinDesign::IDC_COEF, "0.5");
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(said.Joined(), CString("组合梁采用部分抗剪连接设计时，部分抗剪连接系数应介于0.5~1.0之间！"));
        EXPECT_FLOAT_EQ(dlg.m_Coef, 0.5f);
    }
}

TEST_F(ComBeamOracle, LimitKindsAndTheirChecks)
{
    CSH_ComBeam* sheet = OpenExample();
    ShowTab(sheet, 2);
    auto& page = sheet->Result();
    using R = CPgComBeamResult;
    Type(&page, R::IDC_USE, "300");
    auto* kind = dynamic_cast<QComboBox*>(GetDlgItem(&page, R::IDC_KIND));
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->count(), 3);
    EXPECT_EQ(kind->itemText(1).toStdString(), " 主梁");
    const auto choose = [kind](int i) {
        kind->setCurrentIndex(i);
        emit kind->activated(i);
    };
    const auto limits = [&] {
        return Text(&page, R::IDC_USE).str() + "/" + Text(&page, R::IDC_CONS).str() + "/" +
               Text(&page, R::IDC_TOTAL).str();
    };
    choose(1);
    EXPECT_EQ(limits(), "400/250/250");
    EXPECT_EQ(sheet->GetDesign().UseDefLimit, 400);
    EXPECT_FALSE(GetDlgItem(&page, R::IDC_USE)->isEnabled());
    choose(2);
    EXPECT_EQ(limits(), "250/250/250");
    choose(0);
    EXPECT_EQ(limits(), "300/250/250");
    EXPECT_TRUE(GetDlgItem(&page, R::IDC_USE)->isEnabled());

    // A total limit of 0 blocks the shoring switch with its message.
    Type(&page, R::IDC_TOTAL, "0");
    CMessageCollector said;
    Click(&page, R::IDC_TEMPSUPPORT);
    EXPECT_EQ(said.Joined(), CString("总变形限值参数必须大于零！"));
    EXPECT_EQ(sheet->GetDesign().TempSupport, 0);
}

// The book through the sheet as Word, read by python-docx; the page's
// buttons at the composite beam's places.
TEST_F(ComBeamOracle, BookAsWordAndTheBookPage)
{
    CSH_ComBeam* sheet = OpenExample();
    const qdtest::CTempFolder scratch("qd-combeam-book-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/book.docx";
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE));
        ASSERT_TRUE(sheet->Output(&out));
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    const std::string text = structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", path);
    EXPECT_NE(text.find("简支组合梁验算计算书"), std::string::npos);
    EXPECT_NE(text.find("GB 50017-2003"), std::string::npos);

    // The stud drawing as DXF passes ezdxf's audit.
    const structtest::SDxf dxf = structtest::ExportDxf(sheet->GetDesign().GetGraph(true, true, 2));
    EXPECT_EQ(dxf.errors, 0);

    auto& book = sheet->Book();
    ShowTab(sheet, 3);
    book.resize(800, 500);
    EXPECT_EQ(GetDlgItem(&book, 23007)->geometry(), QRect(600, 467, 90, 23));
    EXPECT_EQ(GetDlgItem(&book, 23008)->geometry(), QRect(700, 467, 90, 23));
    const std::string shown = book.GetView()->toPlainText().toStdString();
    EXPECT_NE(shown.find("简支组合梁验算计算书"), std::string::npos);
    ShowTab(sheet, 0);
    ShowTab(sheet, 3);
    const std::string again = book.GetView()->toPlainText().toStdString();
    EXPECT_EQ(combeamtest::Count(again, "简支组合梁验算计算书"), 1);
    EXPECT_EQ(again.size(), shown.size());

    // A text file that cannot be written says so with its name.
    wt::CScriptedFileChooser chooser({CString((dir + "/no/such/book.txt").c_str())});
    CMessageCollector said;
    book.SaveTxt();
    EXPECT_TRUE(said.Said("no/such/book.txt")) << said.Joined().str();
    EXPECT_FALSE(said.Said("计算书输出完毕！"));
}

TEST_F(ComBeamOracle, LoadGridAndConcreteList)
{
    CSH_ComBeam* sheet = OpenExample();
    auto& page = sheet->Param();
    CGridCtrl* grid = page.LoadGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->GetItemText(1, 0), CString("使用恒载："));
    EXPECT_EQ(grid->GetItemText(1, 1), CString("5"));
    EXPECT_EQ(grid->GetItemText(1, 3), CString("——"));
    EXPECT_EQ(grid->GetItemText(2, 3), CString("0.5"));
    CMessageCollector said;
    // A load of none is refused in words naming the cell, and keeps the
    // load: the cell showing its old value again says nothing by itself.
    const CString construction = grid->GetItemText(4, 1);
    for (const char* none : {"0", "-5"}) {
        SCOPED_TRACE(none);
        said.Clear();
        EXPECT_FALSE(grid->CommitEdit(4, 1, none));
        EXPECT_EQ(said.Joined(), CString("施工活载 线载值：必须大于0，修改无效！"));
        EXPECT_EQ(grid->GetItemText(4, 1), construction);
    }
    // Text that is not wholly a number is said naming the cell and keeps
    // the load.
    for (const char* typo : {"abc", "5O", "12abc", "7..5", "inf", "nan", "1e999", "1e-400", ""}) {
        SCOPED_TRACE(typo);
        said.Clear();
        EXPECT_FALSE(grid->CommitEdit(1, 1, typo));
        EXPECT_EQ(said.Joined(), CString("使用恒载 线载值：输入数据不合法，请检查数据！"));
        EXPECT_EQ(grid->GetItemText(1, 1), CString("5"));
        EXPECT_DOUBLE_EQ(sheet->GetDesign().DeadLoad.toD(), 5.0);
    }
    said.Clear();
    EXPECT_FALSE(grid->CommitEdit(2, 2, "1000000"));
    EXPECT_EQ(said.Joined(), CString("使用活载 分项系数：您输入的数据太大了，修改无效！"));
    // S1 stands beside a label of its own and is named by its symbol.
    said.Clear();
    TypeEdited(&page, Pg::IDC_S1, "15O");
    EXPECT_TRUE(said.Said("S1：输入数据不合法，请检查数据！")) << said.Joined();
    EXPECT_FALSE(grid->CommitEdit(1, 3, "2"));
    EXPECT_TRUE(grid->CommitEdit(2, 1, "3.5"));
    EXPECT_DOUBLE_EQ(sheet->GetDesign().LiveLoad.toD(), 3.5);

    // A refused span keeps a load edit from running with it.
    Type(&page, Pg::IDC_SPAN, "100000.5");
    said.Clear();
    EXPECT_FALSE(grid->CommitEdit(2, 1, "4"));
    EXPECT_DOUBLE_EQ(sheet->GetDesign().LiveLoad.toD(), 3.5);
    EXPECT_DOUBLE_EQ(sheet->GetDesign().Span.toD(), 6000.0);
    Type(&page, Pg::IDC_SPAN, "6000");

    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(&page, Pg::IDC_CONCRETE));
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->count(), 2);
    EXPECT_EQ(combo->itemText(combo->count() - 1).toStdString(), "其它...");
    EXPECT_EQ(combo->currentText().toStdString(), sheet->GetDesign().GetMat()->GetName().str());
    // Another concrete becomes the design's concrete at once.
    const int other = combo->currentIndex() == 0 ? 1 : 0;
    const std::string name = combo->itemText(other).toStdString();
    combo->setCurrentIndex(other);
    emit combo->activated(other);
    EXPECT_EQ(sheet->GetDesign().GetMat()->GetName().str(), name);
    EXPECT_EQ(combo->currentText().toStdString(), name);
}

// The bottom bars from the reinforcement tool (mode 5, slab kind): the
// highlighted scheme becomes the design's scheme; a cancelled pick changes
// nothing.
TEST_F(ComBeamOracle, BottomBarsFromTheReinforcementTool)
{
    CSH_ComBeam* sheet = OpenExample();
    auto& page = sheet->Param();
    CComBeamDesign& d = sheet->GetDesign();
    const CPtr<CSBBan> before = d.BottomBar.GetSBBan(0);
    ASSERT_TRUE(before);
    QTimer::singleShot(0, [] { Click(QApplication::activeModalWidget(), 19103); });
    Click(&page, Pg::IDC_PICK_BOTTOM);
    EXPECT_TRUE(d.BottomBar.GetSBBan(0) == before);

    CPtr<CSBBan> chosen;
    QTimer::singleShot(0, [&chosen] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        auto* grid = dlg->findChild<CGridCtrl*>(QString(), Qt::FindChildrenRecursively);
        CGridCtrl* schemes = nullptr;
        for (CGridCtrl* g : dlg->findChildren<CGridCtrl*>())
            if (g->isVisible())
                schemes = g;
        ASSERT_NE(schemes ? schemes : grid, nullptr);
        schemes = schemes ? schemes : grid;
        ASSERT_GE(schemes->GetRowCount(), 3);
        schemes->SelectRow(2);
        Click(dlg, 19102);
    });
    Click(&page, Pg::IDC_PICK_BOTTOM);
    ASSERT_TRUE(d.BottomBar.GetSBBan(0));
    EXPECT_FALSE(d.BottomBar.GetSBBan(0) == before);
    EXPECT_NE(Text(&page, Pg::IDC_BOTTOMBARS).str().find(d.BottomBar.GetSBBan(0)->GetDesc().str()), std::string::npos);
}

// The steel section through the section tool of its class (pick mode 3):
// the tool edits a copy of its own, so a height typed and cancelled leaves
// the beam as it was; OK hands the copy back into the beam's section.
TEST_F(ComBeamOracle, SectionPickTakesTheToolsCopyOnlyOnOK)
{
    CSH_ComBeam* sheet = OpenExample();
    auto& page = sheet->Param();
    CComBeamDesign& d = sheet->GetDesign();
    const CPtr<CSecBase> sec = d.Section;
    ASSERT_TRUE(sec);
    ASSERT_EQ(sec->GetType(), CString("Sec.Base.I"));
    ASSERT_DOUBLE_EQ(sec->Get(SEC_H).toD(), 400.0);
    // The section dialog's height edit, its OK and its Cancel.
    constexpr int32_t kHeight = 14003, kOk = 14117, kCancel = 14118;
    const struct {
        int32_t button;
        double height;
    } answers[] = {{kCancel, 400.0}, {kOk, 450.0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.button);
        QTimer::singleShot(0, [&a] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            TypeEdited(dlg, kHeight, "450");
            Click(dlg, a.button);
        });
        Click(&page, Pg::IDC_PICK_SEC);
        EXPECT_TRUE(d.Section == sec);
        EXPECT_DOUBLE_EQ(sec->Get(SEC_H).toD(), a.height);
        EXPECT_EQ(Text(&page, Pg::IDC_SECDESC), sec->GetDescWithMat());
    }
}

// The stud design the engineer asks for says which row its studs leave
// failing: at 15 m the bare beam's overall stability while cast fails
// whatever the studs; a design that passes says nothing.
TEST_F(ComBeamOracle, StudDesignSaysTheRowItCannotMend)
{
    CSH_ComBeam* sheet = OpenExample();
    ShowTab(sheet, 1);
    auto& studs = sheet->Studs();
    {
        CMessageCollector said;
        studs.DesignPins(1.0);
        EXPECT_EQ(said.Joined(), CString());
    }
    ShowTab(sheet, 0);
    Type(&sheet->Param(), Pg::IDC_SPAN, "15000");
    ShowTab(sheet, 1);
    CMessageCollector said;
    studs.DesignPins(1.0);
    const CComBeamDesign& d = sheet->GetDesign();
    const CResultInfo* failing = nullptr;
    for (const CResultInfo& r : d.Results)
        if (!r.m_bPassed) {
            failing = &r;
            break;
        }
    ASSERT_NE(failing, nullptr);
    EXPECT_EQ(said.Joined(), CString(CComBeamDesign::kStudDesignFailure) + failing->m_strItem);
}
