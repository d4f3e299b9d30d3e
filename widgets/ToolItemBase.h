// The two bases of every tool item: CToolItemWithData for the design tools
// (description, identifier, the window and mode of the last SetParam, and
// the record that opens every tool's stream) and CToolItemWithDlg for the
// library and section tools, which show a dialog inside a container window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "String.h"
#include "ToolItem.h"

class CDialog;
class CViewInherited;

// A tool open in a window of the host that the project does not hold yet
// (new, never saved), with the name its window shows.
struct SUnsavedTool {
    IToolItem* item;
    CString name;
};
// The host tells where its unsaved tools are; what asks which tools use a
// library entry sees them beside the project's tools. Empty without a
// source.
void SetUnsavedToolsSource(std::function<std::vector<SUnsavedTool>()> source);
std::vector<SUnsavedTool> UnsavedTools();

class CToolItemWithData : public IToolItem {
public:
    CToolItemWithData() = default;
    CToolItemWithData(const CToolItemWithData&) = default;
    CToolItemWithData& operator=(const CToolItemWithData&) = default;
    ~CToolItemWithData() override = default;

    int32_t GetType() const override { return 43; }
    void CreateUI(CWnd* /*parent*/) override {}
    void ResizeUI(CWnd* /*parent*/) override {}
    void ShowUI() override {}
    CString GetDesc() const override { return m_strDesc; }
    void SetDesc(const CString& desc) override { m_strDesc = desc; }
    CString GetDefaultDesc() const override { return "Default"; }
    void CopyFrom(IToolItem* /*other*/) override {}
    void PreSave() override {}
    // The description (a stream string) and the identifier's 8 bytes; with
    // no stream behind it nothing is written.
    void Save(CStream& stream) override;
    // Reads what Save wrote; the stored version is not looked at.
    void Load(CStream& stream, const CVersion& version) override;
    void SetParam(int32_t mode, CWnd* wnd, void* data) override;
    void* GetData() override { return nullptr; }
    intptr_t SendMessageA(uint32_t /*msg*/, uintptr_t /*wParam*/, intptr_t /*lParam*/) const override { return 0; }
    int64_t GetID() const override { return m_nID; }
    void SetID(int64_t id) override { m_nID = id; }
    CVersion GetVersion() const override { return CVersion(0, 0, 0, 0); }

    CWnd* GetWnd() const { return m_pWnd; }
    int32_t GetMode() const { return m_nMode; }

private:
    CString m_strDesc;
    CWnd* m_pWnd = nullptr; // not owned
    int32_t m_nMode = 0;
    int64_t m_nID = 0;
};

class CToolItemWithDlg : public CToolItemWithData {
public:
    // Control id of the container window.
    static constexpr int32_t kContainerId = 10001;

    CToolItemWithDlg();
    // Destroys the container; the derived item owns the dialog and deletes
    // it first.
    ~CToolItemWithDlg() override;
    CToolItemWithDlg(const CToolItemWithDlg&) = delete;
    CToolItemWithDlg& operator=(const CToolItemWithDlg&) = delete;

    int32_t GetType() const override { return -1; }
    // The parent becomes the interface's window, then ShowUI (a derived
    // ShowUI included).
    void ResizeUI(CWnd* parent) override;
    // Builds the windows when they do not exist, moves them into the parent
    // when they live elsewhere, fits both to the parent's client area and
    // shows them. Nothing without a parent.
    void ShowUI() override;
    // Delivered to the dialog; 0 without a dialog window.
    intptr_t SendMessageA(uint32_t msg, uintptr_t wParam, intptr_t lParam) const override;

    CViewInherited* GetContainer() const { return m_pContainer.get(); }
    CDialog* GetDlg() const { return m_pDlg; }
    CWnd* GetParent() const { return m_pParent; }

protected:
    // Derived CreateUI: make sure the dialog exists, SetDlg, then this.
    // Makes the container when there is none, moves it into the parent and
    // builds the dialog inside it when it has no controls yet.
    void CreateUIImp(CWnd* parent, uint32_t templateId);
    void SetDlg(CDialog* dlg) { m_pDlg = dlg; }

private:
    std::unique_ptr<CViewInherited> m_pContainer; // made on first use
    CDialog* m_pDlg = nullptr;                    // the derived item's
    CWnd* m_pParent = nullptr;
    uint32_t m_nTemplateId = 0;
};
