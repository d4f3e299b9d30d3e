// The plug-in's entry: the nine tools it serves, its use count, the sheets it
// makes, and the module as the tool loader loads and unloads it.
#include <dlfcn.h>

#include <QStackedWidget>
#include <QTabBar>

#include "DesignSheet.h"
#include "MemberToolsTestSupport.h"
#include "Tool.h"
#include "ToolTable.h"

using namespace mttest;

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
int32_t AddLibRef();
int32_t ReleaseLib();
}

namespace {

bool IsModuleLoaded(const std::string& path)
{
    void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

} // namespace

TEST(PluginEntry, ServesItsNineToolsAndNoOther)
{
    struct SCase {
        int32_t id;
        const char* desc;
    } served[] = {{206, "简支屋檩设计"},
                  {208, "简支墙架设计"},
                  {210, "吊车梁设计"},
                  {211, "抗风柱设计"},
                  {213, "隅撑设计"},
                  {221, "屋面支撑设计"},
                  {222, "柱间支撑设计"},
                  {239, ""},
                  {240, ""}};
    for (int32_t id = 200; id <= 245; ++id) {
        SCOPED_TRACE(id);
        std::unique_ptr<IToolItem> item(CreateToolItemInModule(id));
        const SCase* c = nullptr;
        for (const SCase& s : served)
            if (s.id == id)
                c = &s;
        if (!c) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetType(), id);
        EXPECT_EQ(item->GetDesc(), CString(c->desc));
        EXPECT_EQ(item->GetDefaultDesc(), CString(c->desc));
        EXPECT_TRUE(item->GetVersion() == CVersion(0, 8, 0, 0));
        EXPECT_NE(item->GetData(), nullptr);
        EXPECT_EQ(item->SendMessageA(WM_USER + 1, 1, 1), 0);
    }
}

TEST(PluginEntry, UseCountRisesAndFallsWithTheLoadersCalls)
{
    EXPECT_EQ(AddLibRef(), 1);
    EXPECT_EQ(AddLibRef(), 2);
    EXPECT_EQ(AddLibRef(), 3);
    EXPECT_EQ(ReleaseLib(), 2);
    EXPECT_EQ(ReleaseLib(), 1);
    EXPECT_EQ(ReleaseLib(), 0);
}

TEST(PluginEntry, SheetsOfTheToolsWithPages)
{
    EXPECT_EQ(CreateToolSheet(nullptr, 212), nullptr);
    struct SCase {
        int32_t id;
        const char* title;
        std::vector<const char*> tabs;
    } cases[] = {
        {206, "檩条", {"几何参数", "荷载参数", "风吸稳定参数", "验算结果", "计算书"}},
        {208, "墙架", {"几何参数", "荷载参数", "风吸稳定参数", "验算结果", "计算书"}},
        {211, "抗风柱", {"模型参数", "验算结果", "计算书"}},
        {213, "厂房隅撑", {"设计", "计算书", "出图"}},
        {210,
         "吊车梁",
         {"荷载参数", "截面参数", "梁端与焊缝参数", "加劲肋参数", "验算结果", "计算书", "绘图参数", "出图"}},
        {221, "屋面支撑", {"模型参数", "截面参数", "验算结果", "计算书"}},
        {222, "柱间支撑", {"模型参数", "截面参数", "验算结果", "计算书"}},
        {239, "桁架檩条", {"几何参数", "荷载参数", "验算结果", "计算书", "出图"}},
        {240, "桁架次梁", {"几何参数", "荷载参数", "验算结果", "计算书", "出图"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CDesignSheet> sheet(CreateToolSheet(nullptr, c.id));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetToolId(), c.id);
        EXPECT_EQ(sheet->GetTitle(), CString(c.title));
        auto* tabs = sheet->findChild<QTabBar*>();
        ASSERT_EQ(tabs->count(), static_cast<int>(c.tabs.size()));
        for (size_t i = 0; i < c.tabs.size(); ++i)
            EXPECT_EQ(tabs->tabText(static_cast<int>(i)).toStdString(), c.tabs[i]);
    }
}

class LoaderTest : public ProjectTest {};

TEST_F(LoaderTest, TheModuleMakesItemsAndGoesWithTheLastOne)
{
    const std::string module = QD_BIN_DIR "/membertoolstests/Tool/MemberTools.so";
    ASSERT_FALSE(IsModuleLoaded(module));
    {
        CHostView view;
        CTool roof, column;
        ASSERT_TRUE(roof.Create(206));
        ASSERT_TRUE(column.Create(211));
        EXPECT_TRUE(IsModuleLoaded(module));
        EXPECT_EQ(roof.GetType(), 206);
        EXPECT_EQ(column.GetDesc(), CString("抗风柱设计"));
        // The item builds its sheet in the host's view.
        roof.SetParam(0, &view, nullptr);
        roof.ShowTool(&view);
        QWidget* sheet = view.findChild<QTabBar*>() ? view.findChild<QTabBar*>()->parentWidget() : nullptr;
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->geometry(), view.rect());
        // The libraries' own casts hold for the plug-in's windows: each page
        // is a window and a property page to Widgets' code.
        auto* stack = sheet->findChild<QStackedWidget*>();
        ASSERT_EQ(stack->count(), 5);
        for (int i = 0; i < stack->count(); ++i) {
            EXPECT_NE(ToWnd(stack->widget(i)), nullptr) << i;
            EXPECT_NE(dynamic_cast<CPropertyPage*>(stack->widget(i)), nullptr) << i;
        }
        view.resize(900, 600);
        roof.ResizeUI(&view);
        EXPECT_EQ(sheet->geometry(), QRect(0, 0, 900, 600));
        roof.Release();
        EXPECT_TRUE(IsModuleLoaded(module)) << "the wind column still holds it";
    }
    EXPECT_FALSE(IsModuleLoaded(module));
}

namespace {

// Records the caption of every message.
class CCaptionSink : public IMessageSink {
public:
    CCaptionSink() : m_pPrevious(SetMessageSink(this)) {}
    ~CCaptionSink() override { SetMessageSink(m_pPrevious); }
    int Show(const CString&, const CString& caption, uint32_t type) override
    {
        captions.push_back(caption);
        return QdSafeAnswer(type);
    }
    std::vector<CString> captions;

private:
    IMessageSink* m_pPrevious;
};

} // namespace

TEST_F(LoaderTest, MessagesOfThePagesCarryTheProgramsCaption)
{
    auto item = NewItem(206);
    CHostView view;
    CDesignSheet* sheet = Open(*item, view);
    ASSERT_NE(sheet, nullptr);
    CCaptionSink sink;
    // The refusal is said as the entry is finished.
    Type(sheet->GetPage(0), 21075, "0");
    EXPECT_EQ(sink.captions, std::vector<CString>{CString("QUARV")});
}
