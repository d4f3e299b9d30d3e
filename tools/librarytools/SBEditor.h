// The reinforcement scheme editor (tool 49): the libraries of the kind shown
// beside the schemes of the current library. The five kinds are one table
// (ISBKind, one row per kind): its set, the limit of its built-in
// libraries, its scheme columns and its scheme dialog. CDlgSBLib names a new
// library (a copy of a template library) or renames the current one.
#pragma once

#include <memory>
#include <vector>

#include "FieldDialog.h"
#include "LibEditor.h"
#include "SBLibs.h"

// What the editor does with a kind's set, whatever its classes.
class ISBKind {
public:
    virtual ~ISBKind() = default;
    const char* text = "";
    int64_t builtInLimit = 0; // libraries with identifiers up to this (or negative) are built in

    virtual std::vector<CObj*> Libraries() const = 0;
    virtual std::vector<CObj*> Schemes() const = 0; // of the current library
    virtual CObj* CurLib() const = 0;
    virtual void SetCurLib(int64_t id) = 0;
    virtual int64_t DefaultLibId() const = 0;
    virtual void SetDefaultLibId(int64_t id) = 0;
    virtual void RemoveLib(int64_t id) = 0;
    virtual int64_t CurSchemeId() const = 0;
    virtual void SetCurScheme(int64_t id) = 0;
    virtual int64_t DefaultSchemeId() const = 0;
    virtual void SetDefaultSchemeId(int64_t id) = 0;
    virtual void RemoveScheme(int64_t id) = 0;
    virtual void OutputLib(COutput& out) const = 0;
    virtual void OutputScheme(int64_t id, COutput& out) const = 0;
    // The built-in libraries regenerated from the default file; one of them.
    virtual void ResetAll() = 0;
    virtual void ResetOne(int64_t id) = 0;
    // Library names: whether another library (not skipId) has it; a copy of
    // the template library (none: empty) under the name, appended.
    virtual bool NameTaken(const CString& name, int64_t skipId) const = 0;
    virtual void AddCopy(int64_t templateId, const CString& name) = 0;
    virtual void Rename(const CString& name) = 0;
    // The scheme dialog on the current library (add or edit); IDOK when the
    // library changed.
    virtual int32_t RunSchemeDialog(bool add, CWnd* parent) = 0;
    virtual std::vector<SLibColumn> SchemeColumns() const = 0;
};

class CSBDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_KIND = 19029,
        IDC_PANE = 19036,
        IDC_LIBS = 19033,
        IDC_SCHEMES = 19034,
        IDC_LIB_MENU = 19037,
        IDC_SCHEME_MENU = 19038,
        ID_ADD_LIB = 32981,
        ID_EDIT_LIB = 32977,
        ID_DELETE_LIB = 32978,
        ID_DEFAULT_LIB = 33054,
        ID_RESET_LIBS = 32982,
        ID_ADD = 32973,
        ID_EDIT = 32974,
        ID_DELETE = 32975,
        ID_DEFAULT = 33052,
        ID_RESET = 32976,
    };
    explicit CSBDlg(CSBLibs* lib);
    ~CSBDlg() override;

    // The kind shown (the kind list's entry).
    int32_t ShownKind() const;
    ISBKind& Kind() const;

protected:
    void OnCreated() override;
    // A pick shows the picker's kind, also in a window made earlier.
    void Layout() override;

private:
    void AddLib();
    void EditLib();
    void AddSchemes();
    void EditScheme();
    void ResetScheme();
    // The kind list on the kind, the current library and scheme selected.
    void ShowKind(int32_t kind);

    CSBLibs* m_pLibs;
    std::vector<std::unique_ptr<ISBKind>> m_Kinds;
};

class CDlgSBLib : public CFieldDialog {
public:
    enum : int32_t { IDC_NAME = 19035, IDC_TEMPLATE = 19111, IDC_OK = 14054 };
    CDlgSBLib(ISBKind& kind, bool add, CWnd* parent);

    QD_ENTRY_DIALOG_STEPS

    void Propose();

    ISBKind& m_Kind;
    bool m_bAdd;
};
