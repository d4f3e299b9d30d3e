// The tool items: their records in the project file as olefile reads them,
// the stored versions, edits kept through saving, reopening and a closed tool
// view, copies, and the items whose designs this build keeps unread.
#include <QStackedWidget>
#include <QTabBar>

#include "CraneBeamDesign.h"
#include "FTrussDesign.h"
#include "KneeBraceDesign.h"
#include "MemberToolRows.h"
#include "PTrussDesign.h"
#include "PageCheck.h"
#include "MemberToolsTestSupport.h"
#include "PurlinSheets.h"
#include "RPurlineDesign.h"
#include "Stream.h"
#include "TrussLayout.h"
#include "purlin/PurlinTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t {
    SPACING = 21075,
    SPAN = 21037,
    SLOPE = 21083,
    NETFACTOR = 23151,
    ANGLE = 23050,
    EFFLENGTH = 29040,
    FORM = 23045
};

// The key and version the tool list writes before an item's record, in hex.
std::string KeyAndVersion(const char* key)
{
    CStream s = CStream::CreateMemory();
    s << CString(key) << CVersion(0, 8, 0, 0);
    return purlintest::Hex(s.GetBytes());
}

std::string IdHex(int64_t id)
{
    std::vector<uint8_t> b(8);
    for (int i = 0; i < 8; ++i)
        b[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint64_t>(id) >> (8 * i));
    return purlintest::Hex(b);
}

// The sheet a host view shows (the tool was made by the loaded plug-in, so
// only its windows are reached).
QWidget* ShownSheet(QWidget* view)
{
    auto* tabs = view->findChild<QTabBar*>();
    return tabs ? tabs->parentWidget() : nullptr;
}

// The page of a shown sheet (found by its place: the plug-in's own classes
// are not this test's).
QWidget* ShownPage(QWidget* view, int index)
{
    QWidget* sheet = ShownSheet(view);
    auto* stack = sheet ? sheet->findChild<QStackedWidget*>() : nullptr;
    return stack ? stack->widget(index) : nullptr;
}

class ToolItems : public ProjectTest {
protected:
    // Saves the project with the tool into file; the stream of the tool.
    std::string SaveWith(CTool& tool, const std::string& file)
    {
        m_Tools.SetFileName(file.c_str());
        EXPECT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
        return OleStreamHex(file, "Tools/Tools.Full/" + tool.GetUniqueString().str());
    }
};

} // namespace

TEST_F(ToolItems, RecordsInTheProjectFileAsOlefileReadsThem)
{
    CTool roof, knee;
    ASSERT_TRUE(roof.Create(206));
    ASSERT_TRUE(knee.Create(213));
    m_Tools.AddTool(roof);
    m_Tools.AddTool(knee);
    const std::string file = m_Dir + "/project.qvt";
    const std::string roofHex = SaveWith(roof, file);
    const std::string kneeHex = OleStreamHex(file, "Tools/Tools.Full/" + knee.GetUniqueString().str());

    // After key and version: the description "简支屋檩设计" in GB18030 (its
    // length, the bytes, a zero), the identifier, then the design's record.
    const auto* roofDesign = static_cast<CRPurlineDesign*>(roof.GetData());
    EXPECT_EQ(roofHex, KeyAndVersion("Steel.Purlin") +
                           "0c000000"
                           "bcf2d6a7cedde9ddc9e8bcc6"
                           "00" +
                           IdHex(roof.GetID()) +
                           purlintest::Hex(qdtest::SaveToBytes(*const_cast<CRPurlineDesign*>(roofDesign))));
    // "隅撑设计": 21 bytes, then the knee brace's own block.
    auto* kneeDesign = static_cast<CKneeBraceDesign*>(knee.GetData());
    const std::string kneeBase = "08000000"
                                 "d3e7b3c5c9e8bcc6"
                                 "00" +
                                 IdHex(knee.GetID());
    EXPECT_EQ(kneeBase.size(), 2u * 21);
    EXPECT_EQ(kneeHex, KeyAndVersion("Steel.KneeBrace") + kneeBase + purlintest::Hex(qdtest::SaveToBytes(*kneeDesign)));
}

TEST_F(ToolItems, StoredVersionDecidesWhetherTheDesignIsRead)
{
    CRPurlineDesign edited;
    edited.m_pSec = purlintest::TableC("C200x70x20x3");
    edited.m_Span = 7500.0;
    CStream record = CStream::CreateMemory();
    record << CString("屋檩A") << int64_t(77);
    edited.Save(record);
    const std::vector<uint8_t> bytes = record.GetBytes();
    struct SCase {
        CVersion version;
        double span;
    } cases[] = {{CVersion(1, 0, 0, 0), 6000.0}, {CVersion(0, 8, 0, 0), 7500.0}, {CVersion(1, 0, 0, 1), 7500.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.version.GetVersion().str());
        auto item = NewItem(206);
        CStream in = CStream::FromBytes(bytes);
        item->Load(in, c.version);
        EXPECT_EQ(item->GetDesc(), CString("屋檩A"));
        EXPECT_EQ(item->GetID(), 77);
        EXPECT_DOUBLE_EQ(static_cast<CRPurlineDesign*>(item->GetData())->m_Span.toD(), c.span);
    }
}

TEST_F(ToolItems, EditsSurviveSavingAndReopeningAndSaveAgainUnchanged)
{
    const std::string first = m_Dir + "/first.qvt", second = m_Dir + "/second.qvt";
    std::string firstRoof, firstKnee;
    {
        CHostView view;
        CTool roof, knee;
        ASSERT_TRUE(roof.Create(206));
        ASSERT_TRUE(knee.Create(213));
        m_Tools.AddTool(roof);
        m_Tools.AddTool(knee);
        roof.SetParam(0, &view, nullptr);
        roof.ShowTool(&view);
        Type(ShownPage(&view, 0), SPACING, "2.5");
        Type(ShownPage(&view, 0), SLOPE, "3");
        CHostView kneeView;
        knee.SetParam(0, &kneeView, nullptr);
        knee.ShowTool(&kneeView);
        Type(ShownPage(&kneeView, 0), ANGLE, "30");
        Type(ShownPage(&kneeView, 0), EFFLENGTH, "1500");
        Choose(ShownPage(&kneeView, 0), FORM, 1);
        // Shown but not confirmed by a calculation: the save takes them.
        firstRoof = SaveWith(roof, first);
        firstKnee = OleStreamHex(first, "Tools/Tools.Full/" + knee.GetUniqueString().str());
        EXPECT_NEAR(static_cast<CRPurlineDesign*>(roof.GetData())->m_Spacing.toD(), 2500.0, 1e-3);
        EXPECT_NEAR(static_cast<CKneeBraceDesign*>(knee.GetData())->m_Angle.toD(), 30.0, 1e-6);
        roof.Release();
        knee.Release();
        m_Tools.UnInitial();
    }
    ASSERT_TRUE(m_Tools.Initial(first.c_str())) << m_Tools.GetErrorText();
    CTool roof, knee;
    for (int i = 0; i < m_Tools.GetToolNum(); ++i) {
        if (m_Tools.Get(i).GetType() == 206)
            roof = m_Tools.Get(i);
        else if (m_Tools.Get(i).GetType() == 213)
            knee = m_Tools.Get(i);
    }
    ASSERT_TRUE(roof.IsValid() && knee.IsValid());
    CHostView view, kneeView;
    roof.SetParam(0, &view, nullptr);
    roof.ShowTool(&view);
    EXPECT_EQ(Text(ShownPage(&view, 0), SPACING), "2.5");
    EXPECT_EQ(Text(ShownPage(&view, 0), SLOPE), "3");
    EXPECT_EQ(Text(ShownPage(&view, 0), SPAN), "6");
    knee.SetParam(0, &kneeView, nullptr);
    knee.ShowTool(&kneeView);
    EXPECT_EQ(Text(ShownPage(&kneeView, 0), ANGLE), "30");
    EXPECT_EQ(Text(ShownPage(&kneeView, 0), EFFLENGTH), "1500");
    EXPECT_EQ(Chosen(ShownPage(&kneeView, 0), FORM), 1);
    // Saved again through the pages, the records are the same bytes.
    m_Tools.SetFileName(second.c_str());
    ASSERT_TRUE(m_Tools.Save());
    EXPECT_EQ(OleStreamHex(second, "Tools/Tools.Full/" + roof.GetUniqueString().str()), firstRoof);
    EXPECT_EQ(OleStreamHex(second, "Tools/Tools.Full/" + knee.GetUniqueString().str()), firstKnee);
    EXPECT_FALSE(firstRoof.empty());
    roof.Release();
    knee.Release();
}

TEST_F(ToolItems, AToolStoredWithARefusedValueIsNotLoadedButNamedAndKept)
{
    const std::string file = m_Dir + "/damaged.qvt", again = m_Dir + "/again.qvt";
    std::string stream, damaged;
    {
        CTool roof;
        ASSERT_TRUE(roof.Create(206));
        m_Tools.AddTool(roof);
        stream = "Tools/Tools.Full/" + roof.GetUniqueString().str();
        const std::string good = SaveWith(roof, file);
        // The file is damaged where the design's record holds its net
        // factor: 0, a value its page never lets through.
        auto& design = *static_cast<CRPurlineDesign*>(roof.GetData());
        const std::string record = purlintest::Hex(qdtest::SaveToBytes(design));
        design.m_NetFactor = 0.0;
        const std::string spoilt = purlintest::Hex(qdtest::SaveToBytes(design));
        const size_t at = good.rfind(record);
        ASSERT_NE(at, std::string::npos);
        damaged = good.substr(0, at) + spoilt + good.substr(at + record.size());
        structtest::PythonOutput("import olefile,sys; o=olefile.OleFileIO(sys.argv[1], write_mode=True); "
                                 "o.write_stream('" +
                                     stream + "', bytes.fromhex('" + damaged + "')); o.close()",
                                 file);
        ASSERT_EQ(OleStreamHex(file, stream), damaged);
        roof.Release();
        m_Tools.UnInitial();
    }
    // Read back, the tool is not loaded: the engineer is told which and why,
    // and a save keeps its record as the file holds it.
    m_Said.Clear();
    ASSERT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
    for (int i = 0; i < m_Tools.GetToolNum(); ++i)
        EXPECT_FALSE(m_Tools.Get(i).IsValid() && m_Tools.Get(i).GetType() == 206) << "loaded with the value";
    EXPECT_TRUE(m_Said.Said("\n原因：项目文件中读出的输入数据不合其输入规则：净截面折减系数必须在0和1之间！"))
        << m_Said.Joined().str();
    m_Tools.SetFileName(again.c_str());
    ASSERT_TRUE(m_Tools.Save());
    EXPECT_EQ(OleStreamHex(again, stream), damaged);
    m_Tools.UnInitial();
}

TEST_F(ToolItems, ReopenedToolViewKeepsTheEditsSinceTheLastSave)
{
    auto item = NewItem(206);
    {
        CHostView first;
        CDesignSheet* sheet = Open(*item, first);
        ASSERT_NE(sheet, nullptr);
        Type(&static_cast<CSH_Purlin*>(sheet)->m_Figure, SPACING, "2.5");
    }
    // The host's view went with the sheet still in the item; a new view
    // makes a new sheet, which shows the edit.
    CHostView second;
    auto* sheet = dynamic_cast<CSH_Purlin*>(Open(*item, second));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Text(&sheet->m_Figure, SPACING), "2.5");
    EXPECT_NEAR(static_cast<CRPurlineDesign*>(item->GetData())->m_Spacing.toD(), 2500.0, 1e-3);
    EXPECT_EQ(sheet->parentWidget(), &second);
}

TEST_F(ToolItems, CopiesTakeTheDesignOnly)
{
    auto source = NewItem(206), copy = NewItem(206), other = NewItem(208);
    static_cast<CRPurlineDesign*>(source->GetData())->m_Span = 9000.0;
    source->SetDesc("甲");
    source->SetID(5);
    copy->SetID(6);
    copy->CopyFrom(source.get());
    EXPECT_DOUBLE_EQ(static_cast<CRPurlineDesign*>(copy->GetData())->m_Span.toD(), 9000.0);
    EXPECT_EQ(copy->GetDesc(), CString("简支屋檩设计"));
    EXPECT_EQ(copy->GetID(), 6);
    // An item of another tool has another design: nothing is taken.
    other->CopyFrom(source.get());
    EXPECT_DOUBLE_EQ(static_cast<CWPurlineDesign*>(other->GetData())->m_Span.toD(), 6000.0);
    // SetParam with a design assigns it.
    CRPurlineDesign given;
    given.m_Spacing = 1200.0;
    copy->SetParam(0, nullptr, &given);
    EXPECT_DOUBLE_EQ(static_cast<CRPurlineDesign*>(copy->GetData())->m_Spacing.toD(), 1200.0);
}

// The truss items own their designs, whose bars have sections from the
// start (a record needs them): a record is the base record and the design's
// own, read back into a design of the same class through the
// project file, and a copy takes the design.
TEST_F(ToolItems, TrussItemsOwnTheirDesigns)
{
    const std::string file = m_Dir + "/truss.qvt";
    CTool purlin, floor;
    ASSERT_TRUE(purlin.Create(239));
    ASSERT_TRUE(floor.Create(240));
    m_Tools.AddTool(purlin);
    m_Tools.AddTool(floor);
    auto* p = static_cast<CPTrussDesign*>(purlin.GetData());
    auto* f = static_cast<CFTrussDesign*>(floor.GetData());
    EXPECT_EQ(p->GetNum(), 17);
    EXPECT_DOUBLE_EQ(f->GetSpan().toD(), 7500.0);
    p->m_Spacing = 1800.0;
    p->m_Height = 650.0;
    p->m_PanelNum = {1, 19};
    p->m_TopLen = {600.0, 600.0};
    p->m_BottomLen = {300.0, 600.0};
    p->Generate();
    AssignSections(*p);
    f->m_Height = 400.0;
    const size_t bars = p->m_Lines.size();
    const std::string purlinHex = SaveWith(purlin, file);
    const std::string floorHex = OleStreamHex(file, "Tools/Tools.Full/" + floor.GetUniqueString().str());
    // After key and version, the empty description (length 0, a zero) and
    // the identifier, the design's own record.
    EXPECT_EQ(purlinHex, KeyAndVersion("Steel.TegmoraTruss") +
                             "00000000"
                             "00" +
                             IdHex(purlin.GetID()) + purlintest::Hex(qdtest::SaveToBytes(*p)));
    EXPECT_EQ(floorHex, KeyAndVersion("Steel.PlankoraTruss") +
                            "00000000"
                            "00" +
                            IdHex(floor.GetID()) + purlintest::Hex(qdtest::SaveToBytes(*f)));
    purlin.Release();
    floor.Release();
    m_Tools.UnInitial();

    ASSERT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
    int found = 0;
    for (int i = 0; i < m_Tools.GetToolNum(); ++i) {
        CTool tool = m_Tools.Get(i);
        if (tool.GetType() == 239) {
            ++found;
            const auto* d = static_cast<CPTrussDesign*>(tool.GetData());
            EXPECT_DOUBLE_EQ(d->m_Spacing.toD(), 1800.0);
            EXPECT_DOUBLE_EQ(d->m_Height.toD(), 650.0);
            EXPECT_EQ(d->GetNum(), 20);
            EXPECT_EQ(d->m_Lines.size(), bars);
            auto copy = NewItem(239);
            copy->CopyFrom(tool.GetToolItem());
            EXPECT_EQ(static_cast<CPTrussDesign*>(copy->GetData())->GetNum(), 20);
        } else if (tool.GetType() == 240) {
            ++found;
            EXPECT_DOUBLE_EQ(static_cast<CFTrussDesign*>(tool.GetData())->m_Height.toD(), 400.0);
        }
    }
    EXPECT_EQ(found, 2);
}

// A new crane beam shows its first design at once; a stored one is read
// over a design that skipped it (the stored data replaces it all), and its
// check then gives the rows of the beam that was saved, row by row.
TEST_F(ToolItems, AStoredCraneBeamIsReadWithoutAFirstDesign)
{
    const std::string file = m_Dir + "/crane.qvt";
    CTool crane;
    ASSERT_TRUE(crane.Create(210));
    m_Tools.AddTool(crane);
    auto* saved = static_cast<CCraneBeamDesign*>(crane.GetData());
    EXPECT_FALSE(saved->m_results.empty());
    saved->m_Input.m_Span = 9000.0;
    saved->m_Input.m_OutLen = 9000.0;
    saved->DesignBeam();
    saved->DesignOther();
    saved->Check();
    const CResultInfos rows = saved->m_results;
    SaveWith(crane, file);
    crane.Release();
    m_Tools.UnInitial();

    ASSERT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
    CCraneBeamDesign* read = nullptr;
    for (int i = 0; i < m_Tools.GetToolNum(); ++i) {
        CTool tool = m_Tools.Get(i);
        if (tool.IsValid() && tool.GetType() == 210)
            read = static_cast<CCraneBeamDesign*>(tool.GetData());
    }
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->m_results.empty());
    EXPECT_DOUBLE_EQ(read->m_Input.m_Span.toD(), 9000.0);
    read->Check();
    ASSERT_EQ(read->m_results.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].m_strItem.str());
        EXPECT_EQ(read->m_results[i].m_strItem, rows[i].m_strItem);
        EXPECT_EQ(read->m_results[i].m_strValue, rows[i].m_strValue);
        EXPECT_EQ(read->m_results[i].m_strLimit, rows[i].m_strLimit);
        EXPECT_EQ(read->m_results[i].m_bPassed, rows[i].m_bPassed);
    }
}

// A stored design is made without the first design a new tool shows (its
// bars, nodes and loads are read over it at once). Read so, every kind must
// be what the same record read over a tool made whole is: the same record
// written again, and the same rows from its check as its result page runs
// it, which also reads what the record does not hold (groups, forces and
// results worked from the layout).
TEST_F(ToolItems, EveryKindReadFromItsRecordIsWhatItIsReadOverANewTool)
{
#define QD_MEMBER_ID(id, ...) id,
    const int32_t kinds[] = {QD_MEMBER_TOOLS(QD_MEMBER_ID)};
#undef QD_MEMBER_ID
    auto written = [](CTool& tool) {
        CStream s = CStream::CreateMemory();
        tool.Save(s);
        return s.GetBytes();
    };
    auto read = [](CTool& tool, const std::vector<uint8_t>& bytes) {
        CStream s = CStream::FromBytes(bytes);
        return tool.Load(s);
    };
    for (const int32_t type : kinds) {
        SCOPED_TRACE(type);
        CTool made;
        ASSERT_TRUE(made.Create(type));
        const std::vector<uint8_t> record = written(made);
        // As the project's list holds a tool before its stream is read.
        CTool stored;
        stored.TempType() = type;
        ASSERT_TRUE(read(stored, record));
        CTool over;
        ASSERT_TRUE(over.Create(type));
        ASSERT_TRUE(read(over, record));
        EXPECT_EQ(written(stored), written(over));
        const CResultInfos a = RunPageCheck(*static_cast<CMemDesign*>(stored.GetData()));
        const CResultInfos b = RunPageCheck(*static_cast<CMemDesign*>(over.GetData()));
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(a[i].m_strItem.str());
            EXPECT_EQ(a[i].m_strItem, b[i].m_strItem);
            EXPECT_EQ(a[i].m_strValue, b[i].m_strValue);
            EXPECT_EQ(a[i].m_strLimit, b[i].m_strLimit);
            EXPECT_EQ(a[i].m_bPassed, b[i].m_bPassed);
        }
        // Checked, each is written as the other again: a bracing's page
        // lists its bars, whose forces its record holds.
        EXPECT_EQ(written(stored), written(over));
        made.Release();
        stored.Release();
        over.Release();
    }
}

TEST_F(ToolItems, RefreshDesignationRetitlesTheHostsTab)
{
    auto truss = NewItem(239);
    CHostView view;
    truss->SetParam(0, &view, nullptr);
    truss->SetDesc("自定义");
    CSH_Purlin sheet("檩条", nullptr);
    sheet.SetToolItem(truss.get());
    sheet.RefreshDesignation();
    // Without its own sheet a truss has no designation yet.
    EXPECT_EQ(truss->GetDesc(), CString());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].msg, WM_REFRESHDESC);
    EXPECT_EQ(view.messages[0].msg, 1035u);
    EXPECT_EQ(view.messages[0].text, CString());
}

TEST_F(ToolItems, SheetDeletedWithAForeignHostLeavesTheItemWhole)
{
    auto item = NewItem(211);
    {
        CHostView view;
        ASSERT_NE(Open(*item, view), nullptr);
        // A host that deletes its children, kept ones too.
        delete item->GetSheet();
    }
    EXPECT_EQ(item->GetSheet(), nullptr);
    CStream out = CStream::CreateMemory();
    item->Save(out);
    EXPECT_GT(out.GetBytes().size(), 21u);
}
