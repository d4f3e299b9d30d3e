#pragma once
// Tool records and the plug-in loader.
//
// A CTool is the value through which the host, the task panes, the project
// file and the design code hold a tool item. All copies of a record share one
// item through a counted holder (CPPtr). Creating a tool loads the plug-in
// that makes it from the tool folder beside the program; releasing the last
// record of an item lets the plug-in go when nothing of it is in use.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Obj.h"
#include "String.h"
#include "ToolItem.h"

class CStream;
class CWnd;

// A counted holder whose share record knows every holder of the item.
template <class T>
class CPPtr {
public:
    CPPtr() = default;
    CPPtr(const CPPtr& other) { Share(other); }
    CPPtr& operator=(const CPPtr& other)
    {
        if (m_pRec != other.m_pRec || m_pItem != other.m_pItem) {
            Release();
            Share(other);
        }
        return *this;
    }
    ~CPPtr() { Release(); }

    // Releases what is held and takes sole charge of the item (null leaves
    // the holder empty).
    void Attach(T* pItem)
    {
        Release();
        if (!pItem)
            return;
        m_pItem = pItem;
        m_pRec = new Record;
        m_pRec->count = 1;
        m_pRec->holders.push_back(this);
    }

    // Joins the holders of the other's item.
    void Share(const CPPtr& other)
    {
        if (&other == this || (m_pRec == other.m_pRec && m_pItem == other.m_pItem))
            return;
        Release();
        if (!other.m_pItem)
            return;
        m_pItem = other.m_pItem;
        m_pRec = other.m_pRec;
        ++m_pRec->count;
        m_pRec->holders.push_back(this);
    }

    // Leaves the item; the last holder destroys it.
    void Release()
    {
        if (m_pRec) {
            if (--m_pRec->count != 0) {
                auto& h = m_pRec->holders;
                auto it = std::find(h.begin(), h.end(), this);
                if (it != h.end())
                    h.erase(it);
            } else {
                delete m_pRec;
                delete m_pItem;
            }
        }
        m_pRec = nullptr;
        m_pItem = nullptr;
    }

    T* Get() const { return m_pItem; }
    // Number of holders of the item; 0 when nothing is held.
    int32_t GetCount() const { return m_pRec ? m_pRec->count : 0; }

    bool operator==(const CPPtr& o) const { return m_pItem == o.m_pItem && m_pRec == o.m_pRec; }
    bool operator!=(const CPPtr& o) const { return !(*this == o); }

private:
    struct Record {
        int32_t count = 0;
        std::vector<CPPtr*> holders; // in joining order
    };

    T* m_pItem = nullptr;
    Record* m_pRec = nullptr;
};

class CTool {
public:
    CTool() = default;
    CTool(const CPPtr<IToolItem>& ptr);
    CTool(const CTool& other);
    // Assignment never unloads a plug-in: the item held before is left with
    // the holder's plain release.
    CTool& operator=(const CTool& other);
    ~CTool();

    bool operator==(const CTool& o) const { return m_Ptr == o.m_Ptr; }
    bool operator!=(const CTool& o) const { return !(*this == o); }

    // Creates the item of the type through its plug-in when none is held.
    // True when an item is held afterwards.
    bool Create(int32_t type);
    // Leaves the item; the last record of an item lets the plug-in lower its
    // count, and a plug-in no longer in use frees its data and is unloaded,
    // never while a call into it (making or deleting an item) is running.
    void Release();

    bool IsValid() const { return m_Ptr.Get() != nullptr; }
    IToolItem* GetToolItem() const { return m_Ptr.Get(); }

    // Type and identifier read from a project file for a record whose item
    // could not be made; consulted only for records without an item.
    int32_t& TempType() { return m_TempType; }
    int32_t TempType() const { return m_TempType; }
    int64_t& TempID() { return m_TempID; }
    int64_t TempID() const { return m_TempID; }

    // True while Load makes the item that a stored tool's data is read
    // into: a design may then leave out the first design a new tool shows,
    // since the stored data replaces it.
    static bool MakingStoredTool();

    // Library tools (ids 43 to 61) exist once per project.
    static bool IsDefaultTool(int32_t type) { return type >= 43 && type <= 61; }
    // File name of the plug-in that makes tools of the type ("X.so"); empty
    // for ids no plug-in serves.
    static CString GetDllName(int32_t type);

    // Need an item (callers test IsValid first); without one they return
    // the neutral value.
    int32_t GetType() const;
    CString GetDesc() const;
    void SetDesc(const CString& desc);
    CString GetDefaultDesc() const;
    void CopyFrom(IToolItem* pOther);
    void PreSave();
    int64_t GetID() const;

    // Do nothing without an item.
    void CreateUI(CWnd* pParent);
    void ResizeUI(CWnd* pParent);
    void ShowUI();
    void SetParam(int32_t mode, CWnd* pWnd, void* pData);
    void* GetData();
    intptr_t SendMessageA(uint32_t message, uintptr_t wParam, intptr_t lParam) const;
    void SetID(int64_t id);
    // The default version 1.0.0.0 without an item.
    CVersion GetVersion() const;

    // Lets the item build, size and show its window in the view, then tells
    // the view which tool it shows (CWnd::OnShowTool).
    void ShowTool(CWnd* pView);

    // "<low 32 bits of the id as signed decimal>.<type key>", the name of the
    // tool's stream in a project file. For a record without an item: the
    // name the project file listed it under, else from TempID and TempType.
    CString GetUniqueString() const;
    // Writes the type key, the version and the item's data.
    void Save(CStream& stream);
    // Reads the type key and the version, makes the item of the key's type
    // when none is held, and loads the item's data. The key must be that of
    // the held item's type, or of the type the project file listed for the
    // record. False when no item took the data (a key unknown here or of
    // another tool, a missing plug-in); the record is then unchanged and its
    // stream is carried over by the next save. A failure inside the item's
    // data throws the read error, which the tool list catches.
    bool Load(CStream& stream);

private:
    friend class CTools;
    // The loader: finds and loads the plug-in of the type and asks it for an
    // item; null when the plug-in is missing or makes no item of that type.
    static IToolItem* GreateToolItem(int32_t type);

    CPPtr<IToolItem> m_Ptr;
    int32_t m_TempType = -1;
    int64_t m_TempID = 0;
    // The stream name a project file listed for a record without an item,
    // kept so that a tool of a type this program does not know keeps its
    // stream under the same name.
    CString m_TempName;
};

// Searches the folder and then its sub-folders, depth first and by sorted
// name, for a file of the given name; the full path, or empty when absent.
CString FindFileInTree(const CString& folder, const CString& fileName);
