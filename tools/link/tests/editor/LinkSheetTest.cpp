// The joint editor's sheet through the tool item: every tool opens its
// sheet, every tab shows, the item saves what the pages hold and reloads it.
#include <dlfcn.h>

#include "EditorTestSupport.h"
#include "LinkEntry.h"
#include "GridCtrl.h"
#include "SheetRows.h"
#include "Stream.h"

TEST_F(EditorTest, EveryToolOpensVisitsSavesAndReloads)
{
    CMessageCollector sink;
    for (const SSheetRow& row : SheetRows()) {
        SCOPED_TRACE(row.toolId);
        std::unique_ptr<CLinkTool> item = Open(row.toolId);
        ASSERT_TRUE(item);
        CShBase* sheet = item->GetSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetCaption(), CString("节点"));
        EXPECT_TRUE(sheet->IsReady());
        EXPECT_EQ(sheet->geometry(), m_View->rect());
        // A new joint breaks none of its pages' rules.
        EXPECT_EQ(sheet->Joint()->InputRefusal(), CString());
        for (int32_t i = 0; i < sheet->GetPageCount(); ++i)
            EXPECT_TRUE(sheet->SetActivePage(i));
        EXPECT_TRUE(sheet->SetActivePage(0));
        CStream out = CStream::CreateMemory();
        item->Save(out);
        CStream in = CStream::FromBytes(out.GetBytes());
        std::unique_ptr<CLinkTool> again(static_cast<CLinkTool*>(CreateLinkTool(row.toolId)));
        again->Load(in, item->GetVersion());
        EXPECT_EQ(in.GetRemaining(), 0u);
        EXPECT_TRUE(again->GetJoint()->Comp(*item->GetJoint()));
    }
    EXPECT_EQ(sink.Joined(), CString());
}

TEST_F(EditorTest, TheLoadedModuleOpensItsEditorAndUnloads)
{
    const std::string path = QD_BIN_DIR "/Tool/Link.so";
    // The module registers its own types; the test program's go first.
    UnregisterLinkTypes();
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto create = reinterpret_cast<PFN_CreateToolItemInModule>(dlsym(h, "CreateToolItemInModule"));
    ASSERT_NE(create, nullptr);
    {
        CMessageCollector sink;
        std::unique_ptr<IToolItem> item(create(67));
        ASSERT_TRUE(item);
        item->CreateUI(View());
        auto* sheet = m_View->findChild<CPropertySheet*>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->geometry(), m_View->rect());
        EXPECT_EQ(sheet->GetPageCount(), 5);
        for (int32_t i = 0; i < sheet->GetPageCount(); ++i)
            EXPECT_TRUE(sheet->SetActivePage(i));
        m_View->resize(800, 500);
        item->ResizeUI(View());
        EXPECT_EQ(sheet->geometry(), m_View->rect());
        CStream out = CStream::CreateMemory();
        item->Save(out);
        EXPECT_GT(out.GetBytes().size(), 100u);
        EXPECT_EQ(sink.Joined(), CString());
    }
    EXPECT_EQ(m_View->findChild<CPropertySheet*>(), nullptr);
    dlclose(h);
    void* still = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(still, nullptr);
    if (still)
        dlclose(still);
    RegisterLinkTypes();
}

TEST_F(EditorTest, RowsAgreeWithTheRegistryAndTheirTabs)
{
    // Every joint tool of the registry has its editor row under its own key.
    size_t n = 0;
    const SLinkType* types = LinkTypeTable(n);
    std::string missing;
    for (size_t i = 0; i < n; ++i) {
        if (types[i].toolId == 0)
            continue;
        const SSheetRow* row = FindSheetRow(types[i].toolId);
        if (!row) {
            missing += std::to_string(types[i].toolId) + " ";
            continue;
        }
        EXPECT_EQ(CString(row->key), CString(types[i].key)) << types[i].toolId;
    }
    EXPECT_EQ(missing, "") << "tool ids without an editor row";
    // The tabs of some rows, as the joints' tables give them.
    using P = EPage;
    const struct {
        int32_t id;
        std::vector<EPage> tabs;
    } cases[] = {{67, {P::BC_HH_TEJ_EP, P::EP}},
                 {71, {P::BC_HH_TTT, P::EP, P::EP}},
                 {74, {P::BC_HH_TTT, P::EP1}},
                 {102, {P::BC_HH_EEP, P::RibRing, P::Bolt, P::BoltFlg}},
                 {115, {P::BB_HH_E_A, P::WeldButt, P::Bolt}},
                 {118, {P::BB_HH_EE, P::WeldButt, P::Bolt}},
                 {122, {P::Base_RN, P::AnchorRN, P::ShearResistor}},
                 {78, {P::BC_HH_TEJ_L, P::BoltL, P::BoltL}},
                 {87, {P::BC_HH_EEJ, P::Bolt}},
                 {101, {P::BC_HH_EEP, P::RibRing, P::WeldButt, P::Bolt}},
                 {116, {P::BB_HH_EE, P::WeldButt, P::Bolt}},
                 {121, {P::BB_HH_EEJ, P::Bolt}},
                 {123, {P::Base_RP, P::Plate, P::Pinnail, P::SBar}},
                 {126, {P::Base_RE, P::Plate, P::PinnailBoth, P::SBar}},
                 {152, {P::WallBeam, P::AnchorWall, P::Bolt, P::WeldFillet}},
                 {147, {P::Niutui, P::WeldFillet}}};
    for (const auto& c : cases) {
        const SSheetRow* row = FindSheetRow(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        std::vector<EPage> tabs;
        for (const STab& t : row->tabs)
            tabs.push_back(t.page);
        EXPECT_EQ(tabs, c.tabs) << c.id;
    }
    // Ids without a joint type get no sheet.
    for (int32_t id : {136, 137, 138, 0, 999})
        EXPECT_EQ(CreateToolSheet(nullptr, id), nullptr) << id;
}
