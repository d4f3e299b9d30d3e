// The section tool items: one per tool the engineer opens, each owning one
// section and the dialog that edits it.
//
// An item keeps two copies of its section: its own, which other tools read
// through GetData, and its dialog's working copy. The working copy is copied
// back only when it passes the section's check, so a caller always receives
// the last valid section. The item's project record holds its tool id (for
// the kinds that serve several ids), its description and its identifier; the
// section itself reaches the project through the project's section library
// (tool 53), to which PreSave adds it, unless it is still the section the
// item was loaded with (the library then stays as the file held it).
#pragma once

#include <cstdint>
#include <memory>

#include "Ptr.h"
#include "SecBase.h"
#include "ToolItemBase.h"

class CSecDlg;

// The tool id of the project's section library.
constexpr int32_t kToolSecs = 53;

class CSecTool : public CToolItemWithDlg {
public:
    CSecTool(int32_t type, uint32_t dialog, bool storesType);
    ~CSecTool() override;

    int32_t GetType() const override { return m_nType; }
    void CreateUI(CWnd* parent) override;
    CString GetDefaultDesc() const override;
    // Takes the other item's section, into the dialog too.
    void CopyFrom(IToolItem* other) override;
    void PreSave() override;
    void Save(CStream& stream) override;
    void Load(CStream& stream, const CVersion& version) override;
    void SetParam(int32_t mode, CWnd* wnd, void* data) override;
    // The item's CSecBase.
    void* GetData() override;
    CVersion GetVersion() const override { return CVersion(0, 8, 0, 0); }

    CSecDlg* GetSecDlg() const { return m_pDlg.get(); }

protected:
    virtual CSecDlg* MakeDlg() const = 0;
    // The dialog resource of a tool id this kind of item serves; 0 for an
    // id it does not serve.
    virtual uint32_t DialogOf(int32_t type) const = 0;
    // Whether Load makes the dialog before reading the record.
    virtual bool DialogOnLoad() const { return true; }

    uint32_t m_nDialog;

private:
    void EnsureDlg();
    // The item's section, made when it has none yet.
    CSecBase& Sec() const;
    // The working section becomes the item's section when it is valid.
    void TakeWorkingSection();

    int32_t m_nType;
    bool m_bStoresType;
    std::unique_ptr<CSecDlg> m_pDlg;
    mutable CPtr<CSecBase> m_pSec;
    // A copy of the section the item had once loaded from the project (its
    // record holds none, so its type's default); empty for a new item.
    mutable CPtr<CSecBase> m_pLoaded;
    // Loaded before its section was made: the first one made is the loaded.
    mutable bool m_bLoadedBare = false;
};

// Single sections, tool ids 0 to 9 and 11.
class CBaseSecTool : public CSecTool {
public:
    explicit CBaseSecTool(int32_t type) : CSecTool(type, Dialog(type), true) {}
    static uint32_t Dialog(int32_t type);

protected:
    CSecDlg* MakeDlg() const override;
    uint32_t DialogOf(int32_t type) const override { return Dialog(type); }
    bool DialogOnLoad() const override { return false; }
};

// The tapered section, tool id 10.
class CSecTaperTool : public CSecTool {
public:
    CSecTaperTool() : CSecTool(10, 14062, false) {}

protected:
    CSecDlg* MakeDlg() const override;
    uint32_t DialogOf(int32_t type) const override { return type == 10 ? 14062 : 0; }
};

// The fixed combinations, tool ids 14 to 33.
class CComSecTool : public CSecTool {
public:
    explicit CComSecTool(int32_t type) : CSecTool(type, 14011, true) {}

protected:
    CSecDlg* MakeDlg() const override;
    uint32_t DialogOf(int32_t type) const override { return type >= 14 && type <= 33 ? 14011 : 0; }
};

// The user-defined combination, tool id 34.
class CDefComTool : public CSecTool {
public:
    CDefComTool() : CSecTool(34, 14016, false) {}

protected:
    CSecDlg* MakeDlg() const override;
    uint32_t DialogOf(int32_t type) const override { return type == 34 ? 14016 : 0; }
};

// The steel-concrete sections, tool ids 36 to 41.
class CRCSecTool : public CSecTool {
public:
    explicit CRCSecTool(int32_t type) : CSecTool(type, Dialog(type), true) {}
    // 14014 for the filled tubes (36, 37), 14013 for the encased sections.
    static uint32_t Dialog(int32_t type)
    {
        return type == 36 || type == 37 ? 14014 : type >= 38 && type <= 41 ? 14013 : 0;
    }

protected:
    CSecDlg* MakeDlg() const override;
    uint32_t DialogOf(int32_t type) const override { return Dialog(type); }
};

// A new item of a section tool id; null for the ids without a section type
// (12, 13, 35 and those outside 0 to 41).
IToolItem* CreateSecTool(int32_t type);
