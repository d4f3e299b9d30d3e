// Tool item bases: the record that opens every tool's stream (read back
// with olefile), the defaults, and the life of a library item's windows
// across pick dialogs and views that come and go.
#include "WidgetsTestSupport.h"

#include <QDir>
#include <QPointer>

#include "../../common/tests/TestFiles.h"
#include "DlgForTool.h"
#include "Stream.h"
#include "TestLibItem.h"
#include "ViewInherited.h"

using namespace wt;

namespace {

// The stream "1.Tool" of a compound file holding the tool's key, version
// and the item's record, as olefile reads it (hex).
std::string RecordThroughOle(CToolItemWithData& item)
{
    const qdtest::CTempFolder scratch("qd-item-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/p.qd";
    {
        CStorage stg;
        EXPECT_TRUE(stg.CreateFile(CString(path)));
        CStream s;
        EXPECT_TRUE(s.Create("1.Tool", stg));
        s << CString("Test.Key");
        CVersion v = item.GetVersion();
        s << v;
        item.Save(s);
        s.Release();
        EXPECT_TRUE(stg.Commit());
    }
    const std::string dump = qdtest::RunTestScript("../../common/tests/ole_dump.py", path);
    QDir(QString::fromStdString(dir)).removeRecursively();
    const std::string tag = "S 1.Tool ";
    const size_t at = dump.find(tag);
    if (at == std::string::npos)
        return dump;
    return dump.substr(at + tag.size(), dump.find('\n', at) - at - tag.size());
}

// Key "Test.Key" (4 + 8 + 1 bytes) and version (16 bytes) precede the record.
constexpr size_t kRecordStart = 2 * (13 + 16);

} // namespace

TEST(ToolItem, FreshItemsReportTheirDefaults)
{
    CToolItemWithData d;
    EXPECT_EQ(d.GetDesc(), CString());
    EXPECT_EQ(d.GetDefaultDesc(), CString("Default"));
    EXPECT_EQ(d.GetID(), 0);
    EXPECT_EQ(d.GetVersion().GetVersion(), CString("0.0.0.0"));
    EXPECT_EQ(d.GetData(), nullptr);
    EXPECT_EQ(d.SendMessageA(WM_TOOLOK, 0, 0), 0);
    EXPECT_EQ(d.GetType(), 43);
    EXPECT_EQ(d.GetWnd(), nullptr);
    EXPECT_EQ(CToolItemWithDlg().GetType(), -1);

    CQdWnd w;
    int data = 0;
    d.SetParam(4, &w, &data);
    EXPECT_EQ(d.GetMode(), 4);
    EXPECT_EQ(d.GetWnd(), &w);
    CToolItemWithData copy(d);
    EXPECT_EQ(copy.GetWnd(), &w);
}

TEST(ToolItem, RecordIsTheDescriptionAndTheEightByteIdentifier)
{
    struct SCase {
        const char* desc;
        int64_t id;
        const char* hex; // the record after the key and version
    } cases[] = {
        {"", 0,
         "00000000"
         "00"
         "0000000000000000"},
        {"钢梁", 7,
         "04000000"
         "b8d6c1ba00"
         "0700000000000000"},
        {"", (int64_t(1) << 32) + 5,
         "00000000"
         "00"
         "0500000001000000"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.desc);
        CToolItemWithData item;
        item.SetDesc(c.desc);
        item.SetID(c.id);
        EXPECT_EQ(item.GetID(), c.id);
        const std::string hex = RecordThroughOle(item);
        ASSERT_GE(hex.size(), kRecordStart) << hex;
        EXPECT_EQ(hex.substr(kRecordStart), c.hex);

        CStream s = CStream::CreateMemory();
        item.Save(s);
        s.SeekToBegin();
        CToolItemWithData back;
        back.Load(s, CVersion());
        EXPECT_EQ(back.GetDesc(), CString(c.desc));
        EXPECT_EQ(back.GetID(), c.id);
    }
}

TEST(ToolItem, NoStreamWritesNothingAndAShortRecordFailsToRead)
{
    CToolItemWithData item;
    item.SetID(9);
    CStream none;
    EXPECT_NO_THROW(item.Save(none));

    CStream s = CStream::CreateMemory();
    item.Save(s);
    std::vector<uint8_t> bytes = s.GetBytes();
    bytes.resize(bytes.size() - 3);
    CStream shortened = CStream::FromBytes(bytes);
    CToolItemWithData back;
    try {
        back.Load(shortened, CVersion());
        FAIL() << "a short identifier was read";
    } catch (const char* e) {
        EXPECT_STREQ(e, "文件读取有误，无法完成操作！");
    }
}

TEST(ToolItem, ContainerPassesOkAndCancelToItsParent)
{
    struct CHost : CQdWnd {
        std::vector<std::pair<uintptr_t, intptr_t>> got;
        intptr_t SendMessage(uint32_t msg, uintptr_t w, intptr_t l) override
        {
            if (msg == WM_COMMAND)
                got.push_back({w, l});
            return 0;
        }
    } host;
    CViewInherited view(&host);
    EXPECT_EQ(view.SendMessage(WM_COMMAND, IDOK, 77), 1);
    EXPECT_EQ(view.SendMessage(WM_COMMAND, IDCANCEL, 5), 1);
    EXPECT_EQ(view.SendMessage(WM_COMMAND, 1000, 0), 0);
    ASSERT_EQ(host.got.size(), 2u);
    EXPECT_EQ(host.got[0], (std::pair<uintptr_t, intptr_t>(IDOK, 0)));
    EXPECT_EQ(host.got[1], (std::pair<uintptr_t, intptr_t>(IDCANCEL, 0)));
}

TEST(ToolItem, LibraryItemWindowsOutliveThePickDialogAndTheView)
{
    auto item = std::make_unique<CTestLibItem>();
    item->ShowUI(); // no parent yet: nothing
    EXPECT_EQ(item->GetContainer(), nullptr);

    CQdWnd owner;
    QPointer<QWidget> dlgWindow;
    {
        item->SetParam(5, &owner, nullptr);
        CDlgForTool pick(item.get(), 5, "材料表", &owner, 0);
        pick.show();
        ASSERT_TRUE(item->Dlg());
        EXPECT_EQ(item->GetContainer()->parentWidget(), &pick);
        EXPECT_EQ(item->Dlg()->parentWidget(), item->GetContainer());
        EXPECT_EQ(item->GetContainer()->geometry(), pick.rect());
        EXPECT_EQ(GetDlgCtrlID(item->GetContainer()), CToolItemWithDlg::kContainerId);
        dlgWindow = item->Dlg();
        pick.OnOK();
        EXPECT_EQ(pick.result(), IDOK);
    }
    // The dialog went; the item's windows stayed, hidden and on their own.
    ASSERT_TRUE(dlgWindow);
    EXPECT_EQ(item->GetContainer()->parentWidget(), nullptr);
    EXPECT_FALSE(item->GetContainer()->isVisible());

    {
        CQdWnd view;
        view.resize(300, 200);
        view.show();
        item->SetParam(0, &view, nullptr);
        item->CreateUI(&view);
        item->ResizeUI(&view);
        item->ShowUI();
        item->ShowUI();
        EXPECT_EQ(item->Dlg()->inits, 1); // built once
        EXPECT_EQ(item->GetContainer()->parentWidget(), &view);
        EXPECT_TRUE(item->Dlg()->isVisible());
        EXPECT_EQ(item->Dlg()->geometry(), QRect(0, 0, 300, 200));
    }
    // Another window shows it again after the view went.
    auto next = std::make_unique<CQdWnd>();
    next->resize(120, 90);
    item->ResizeUI(next.get());
    EXPECT_EQ(item->GetContainer()->parentWidget(), next.get());
    EXPECT_EQ(item->Dlg()->geometry(), QRect(0, 0, 120, 90));
    EXPECT_EQ(item->SendMessageA(WM_USER + 20, 1, 2), 0);
    EXPECT_TRUE(item->Dlg()->Got(WM_USER + 20));

    // Deleting the item while its windows live in a window removes them.
    item.reset();
    EXPECT_FALSE(dlgWindow);
    EXPECT_TRUE(next->findChildren<QWidget*>().isEmpty());
}
