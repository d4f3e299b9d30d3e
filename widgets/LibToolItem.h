// The item of a library tool: one template over CToolItemWithDlg for every
// library tool of every plug-in. An item owns its library (made on first use
// by the library's default constructor) and the editor page that edits it;
// its project record is the base record followed by the library's own. The
// editor is made over the library (Editor(Lib*)) and told the item's mode
// (SetMode).
#pragma once

#include <cstdint>
#include <memory>

#include "Stream.h"
#include "ToolItemBase.h"

// What differs between the library tools.
struct SLibToolRow {
    int32_t type;
    const char* desc;
    uint32_t templateId;
};

template <class Lib, class Editor>
class TLibTool : public CToolItemWithDlg {
public:
    explicit TLibTool(const SLibToolRow& row) : m_Row(row) { SetDesc(row.desc); }
    // The library goes first: the editor never reads it while it goes.
    ~TLibTool() override
    {
        m_pLib.reset();
        m_pEditor.reset();
    }

    int32_t GetType() const override { return m_Row.type; }
    void CreateUI(CWnd* parent) override
    {
        EnsureDlg();
        CreateUIImp(parent, m_Row.templateId);
    }
    void ResizeUI(CWnd* parent) override
    {
        if (m_pEditor)
            m_pEditor->SetMode(GetMode());
        CToolItemWithDlg::ResizeUI(parent);
    }
    CString GetDefaultDesc() const override { return m_Row.desc; }
    void CopyFrom(IToolItem* other) override
    {
        if (other && other != this && other->GetType() == m_Row.type)
            if (auto* lib = static_cast<Lib*>(other->GetData()))
                GetLib() = *lib;
    }
    void Save(CStream& stream) override
    {
        CToolItemWithData::Save(stream);
        GetLib().Save(stream);
    }
    void Load(CStream& stream, const CVersion& version) override
    {
        CToolItemWithData::Load(stream, version);
        GetLib().Load(stream);
        // The library fills its record: bytes left over mean a count that
        // disagrees with the entries written, and the library is damaged.
        if (stream.IsAttached() && stream.GetRemaining() != 0)
            CStream::ThrowReadError();
    }
    void SetParam(int32_t mode, CWnd* wnd, void* data) override
    {
        CToolItemWithData::SetParam(mode, wnd, data);
        EnsureDlg();
        if (data)
            GetLib() = *static_cast<Lib*>(data);
        m_pEditor->SetMode(mode);
    }
    void* GetData() override { return &GetLib(); }
    CVersion GetVersion() const override { return CVersion(0, 8, 0, 0); }

    Lib& GetLib()
    {
        if (!m_pLib)
            m_pLib = std::make_unique<Lib>();
        return *m_pLib;
    }
    Editor* GetEditor() const { return m_pEditor.get(); }

private:
    void EnsureDlg()
    {
        if (m_pEditor)
            return;
        m_pEditor = std::make_unique<Editor>(&GetLib());
        SetDlg(m_pEditor.get());
    }

    SLibToolRow m_Row;
    std::unique_ptr<Lib> m_pLib;
    std::unique_ptr<Editor> m_pEditor;
};
