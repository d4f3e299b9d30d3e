// The support library tool (type 61): the project's one support library and
// the list dialog that edits it. Its project record is the base record
// followed by the library's own record.
#pragma once

#include <cstdint>
#include <memory>

#include "Support.h"
#include "ToolItemBase.h"

class CSupportDlg;

class CSupportTool : public CToolItemWithDlg {
public:
    static constexpr int32_t kType = 61;
    static constexpr uint32_t kListTemplate = 27000;

    CSupportTool();
    ~CSupportTool() override;

    int32_t GetType() const override { return kType; }
    void CreateUI(CWnd* parent) override;
    CString GetDefaultDesc() const override;
    // The library becomes a copy of the other support tool's.
    void CopyFrom(IToolItem* other) override;
    void Save(CStream& stream) override;
    void Load(CStream& stream, const CVersion& version) override;
    // Keeps mode and window; a library given replaces the item's by a copy,
    // so the editor never touches the caller's object.
    void SetParam(int32_t mode, CWnd* wnd, void* data) override;
    void* GetData() override { return &GetLib(); }
    CVersion GetVersion() const override { return CVersion(0, 8, 0, 0); }

    CSupports& GetLib();
    CSupportDlg* GetListDlg() const { return m_pDlg.get(); }

private:
    void EnsureDlg();

    std::unique_ptr<CSupports> m_pLib;
    std::unique_ptr<CSupportDlg> m_pDlg;
};
