// The owning, ordered list under a drawing's text and dimension styles:
// the styles themselves, the counter their identifiers come from, look-up,
// removal, and the relations every style keeps with what uses it. How a list
// copies, names, clears and stores its styles is its own (CTextStyles,
// CDimStyles).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Stream.h"
#include "String.h"

class CGraph;

template <class T>
class TStyleList {
public:
    TStyleList(const TStyleList&) = delete;
    TStyleList& operator=(const TStyleList&) = delete;

    int GetCount() const { return int(m_Styles.size()); }
    T* GetAt(int i) const { return m_Styles[size_t(i)]; }
    int64_t GetLastID() const { return m_LastID; }

    void SaveRelation(CStream& ar) const
    {
        for (T* s : m_Styles)
            s->SaveRelation(ar);
    }
    void LoadRelation(CStream& ar)
    {
        for (T* s : m_Styles)
            s->LoadRelation(ar);
    }
    void UnBuildRelation()
    {
        for (T* s : m_Styles)
            s->UnBuildRelation();
    }

protected:
    TStyleList() = default;
    // The styles let go of what uses them before they are deleted.
    ~TStyleList()
    {
        UnBuildRelation();
        DeleteAll();
    }

    void DeleteAll()
    {
        for (T* s : m_Styles)
            delete s;
        m_Styles.clear();
    }

    // The first style is the default.
    T* FirstStyle() const { return m_Styles.empty() ? nullptr : m_Styles.front(); }
    T* FindByID(int64_t id) const
    {
        for (T* s : m_Styles)
            if (s->GetID() == id)
                return s;
        return nullptr;
    }
    T* FindByName(const CString& name) const
    {
        for (T* s : m_Styles)
            if (s->GetName() == name)
                return s;
        return nullptr;
    }

    // Appends a style; one without an identifier takes the next one.
    T* Append(std::unique_ptr<T> style)
    {
        if (style->GetID() == 0) {
            ++m_LastID;
            style->SetID(m_LastID);
        }
        m_Styles.push_back(style.get());
        return style.release();
    }

    // Takes the style out of the list, its relations undone; the default
    // style (identifier 1) never leaves.
    std::unique_ptr<T> TakeOut(int id)
    {
        if (id == 1)
            return nullptr;
        for (auto it = m_Styles.begin(); it != m_Styles.end(); ++it) {
            if ((*it)->GetID() == int64_t(id)) {
                std::unique_ptr<T> out(*it);
                out->UnBuildRelation();
                m_Styles.erase(it);
                return out;
            }
        }
        return nullptr;
    }

    // Reads the style count of a record and empties the list for the styles
    // to come; a negative count is a damaged record.
    int32_t ReadCountAndClear(CStream& ar)
    {
        int32_t n = 0;
        ar >> n;
        if (n < 0)
            throw "文件读取有误，无法完成操作！";
        UnBuildRelation();
        DeleteAll();
        return n;
    }

    std::vector<T*> m_Styles;
    int64_t m_LastID = 0;
};
