// The tree model of a task pane: its groups and tools.
#include "TreeItems.h"

CTreeItem* CTreeItem::Find(const CString& text)
{
    return text == m_strText ? this : nullptr;
}

CTreeItem* CTreeItems::Find(const CString& text)
{
    if (CTreeItem* self = CTreeItem::Find(text))
        return self;
    for (auto& child : m_Children)
        if (CTreeItem* found = child->Find(text))
            return found;
    return nullptr;
}

CTreeItem* CTreeItems::GetFirstChild()
{
    return m_Children.empty() ? nullptr : m_Children.front().get();
}

CTreeItem* CTreeItems::GetNextChild(CTreeItem* child)
{
    for (size_t i = 0; i + 1 < m_Children.size(); ++i)
        if (m_Children[i].get() == child)
            return m_Children[i + 1].get();
    return nullptr;
}

CTreeItems* CTreeItems::AddGroup(const CString& text, int32_t image)
{
    auto* group = new CTreeItems(text, image);
    m_Children.emplace_back(group);
    return group;
}

CTreeItem* CTreeItems::AddItem(const CString& text, int32_t type, int32_t image)
{
    auto* item = new CTreeItem(text, type, image);
    m_Children.emplace_back(item);
    return item;
}
