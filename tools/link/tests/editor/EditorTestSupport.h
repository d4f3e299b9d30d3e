// Helpers of the joint editor tests: the fixture (the joint types known to
// the object factory, a view for the sheets, a scripted message sink), the
// tool item with its editor open, and the pages by kind.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LinkPages.h"
#include "LinkSheet.h"
#include "LinkTestSupport.h"
#include "LinkTool.h"
#include "LinkTypes.h"
#include "MessageSink.h"
#include "Stream.h"
#include "ToolRegister.h"
#include "WidgetsTestSupport.h"
#include "WndData.h"

// The first page of the sheet of class P; null when none.
template <class P>
P* PageOf(CShBase& sheet)
{
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* p = dynamic_cast<P*>(sheet.GetPage(i)))
            return p;
    return nullptr;
}

template <class P>
int32_t IndexOf(CShBase& sheet)
{
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i)
        if (dynamic_cast<P*>(sheet.GetPage(i)))
            return i;
    return -1;
}

class EditorTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        RegisterLinkTypes();
        m_View = std::make_unique<CQdWnd>();
        m_View->resize(1000, 640);
        m_View->show();
    }
    void TearDown() override
    {
        m_Item.reset();
        m_View.reset();
        LinkTest::TearDown();
    }

    // A tool item of the id with its editor open in the view.
    std::unique_ptr<CLinkTool> Open(int32_t toolId)
    {
        std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(toolId)));
        if (item)
            item->CreateUI(View());
        return item;
    }
    CWnd* View() const { return m_View.get(); }

    // m_Item's editor opened in the view (m_Sheet) and its first page of
    // class P (at m_Index), shown when show; null, with a failure, when
    // there is no such page or it would not show.
    template <class P>
    P* OpenEditor(bool show = true)
    {
        if (!m_Item) {
            ADD_FAILURE() << "no tool item";
            return nullptr;
        }
        m_Item->CreateUI(View());
        m_Sheet = m_Item->GetSheet();
        P* page = m_Sheet ? PageOf<P>(*m_Sheet) : nullptr;
        m_Index = m_Sheet ? IndexOf<P>(*m_Sheet) : -1;
        if (!page) {
            ADD_FAILURE() << "no page of the kind";
            return nullptr;
        }
        if (show && !m_Sheet->SetActivePage(m_Index)) {
            ADD_FAILURE() << "the page did not show";
            return nullptr;
        }
        return page;
    }
    // The tool item of the id made (m_Item), its editor opened as
    // OpenEditor opens it.
    template <class P>
    P* OpenPage(int32_t toolId, bool show = true)
    {
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(toolId)));
        return OpenEditor<P>(show);
    }

    std::unique_ptr<CQdWnd> m_View;
    std::unique_ptr<CLinkTool> m_Item;
    CShBase* m_Sheet = nullptr;
    int32_t m_Index = -1;
};

// Types the text into the page's edit.
inline void TypeIn(QWidget* page, int32_t id, const char* text)
{
    CWndData(page).GetEdit(id)->setText(QString::fromUtf8(text));
}

// With the texts typed into the first tab, leaving it is refused with the
// message (null: it is left, silently).
inline void ExpectLeave(CShBase& sheet, QWidget* page, std::vector<std::pair<int32_t, const char*>> typed,
                        const char* message)
{
    ASSERT_TRUE(sheet.SetActivePage(0));
    for (const auto& [id, text] : typed)
        TypeIn(page, id, text);
    CMessageCollector sink;
    EXPECT_EQ(sheet.SetActivePage(1), message == nullptr);
    EXPECT_EQ(sink.Joined(), CString(message ? message : ""));
}

// The tool item into a project file as the document stores it: one stream
// holding the tool's key, its version and its data. False when the file or
// the stream cannot be made.
inline bool SaveToolProject(CLinkTool& item, const std::string& path, const char* stream)
{
    CStorage file;
    if (!file.CreateFile(CString(path.c_str())))
        return false;
    CStream ar;
    if (!ar.Create(stream, file))
        return false;
    ar << CToolRegister::Inst().GetStr(item.GetType());
    ar << item.GetVersion();
    item.Save(ar);
    ar.Release();
    return file.Commit();
}

// The stream of such a file into the tool item.
inline bool LoadToolProject(CLinkTool& item, const std::string& path, const char* stream)
{
    CStorage file;
    if (!file.OpenFile(CString(path.c_str())))
        return false;
    CStream ar;
    if (!ar.Open(stream, file))
        return false;
    CString key;
    CVersion version;
    ar >> key >> version;
    item.Load(ar, version);
    return true;
}
