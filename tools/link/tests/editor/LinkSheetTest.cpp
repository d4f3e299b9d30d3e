// The joint editor's sheet through the tool item: every tool opens its
// sheet, every tab shows, the item saves what the pages hold and reloads it.
#include "EditorTestSupport.h"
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
