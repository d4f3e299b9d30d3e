// The tree model of a task pane: groups and tools, each with its label,
// the tool type id it opens (kGroupType for a group) and its image.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "String.h"

// The type id of a group node: it opens nothing.
constexpr int32_t kGroupType = 999;

class CTreeItem {
public:
    CTreeItem(const CString& text, int32_t type, int32_t image) : m_strText(text), m_nType(type), m_nImage(image) {}
    virtual ~CTreeItem() = default;
    CTreeItem(const CTreeItem&) = delete;
    CTreeItem& operator=(const CTreeItem&) = delete;

    // This node when its text is the text, else null.
    virtual CTreeItem* Find(const CString& text);
    virtual CTreeItem* GetFirstChild() { return nullptr; }
    // The child after the given one; null after the last or for a stranger.
    virtual CTreeItem* GetNextChild(CTreeItem* /*child*/) { return nullptr; }

    const CString& GetText() const { return m_strText; }
    int32_t GetType() const { return m_nType; }
    int32_t GetImage() const { return m_nImage; }

private:
    CString m_strText;
    int32_t m_nType;
    int32_t m_nImage;
};

// A group (and the root): an ordered list of owned children.
class CTreeItems : public CTreeItem {
public:
    explicit CTreeItems(const CString& text = CString(), int32_t image = 0) : CTreeItem(text, kGroupType, image) {}

    // This node, else the first match depth first through the children.
    CTreeItem* Find(const CString& text) override;
    CTreeItem* GetFirstChild() override;
    CTreeItem* GetNextChild(CTreeItem* child) override;

    CTreeItems* AddGroup(const CString& text, int32_t image);
    CTreeItem* AddItem(const CString& text, int32_t type, int32_t image);
    void Clear() { m_Children.clear(); }

private:
    std::vector<std::unique_ptr<CTreeItem>> m_Children;
};
