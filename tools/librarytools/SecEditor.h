// The section library editor (tool 53): the project's sections under kind,
// source and material filters. Sections are added and edited by the section
// tools, run in a pick dialog; a new one arrives as WM_ADDTOLIB.
#pragma once

#include "LibEditor.h"
#include "Secs.h"

class CSecBase;

class CSecLibDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_GRID = 19010,
        IDC_KIND = 14005,
        IDC_SOURCE = 14006,
        IDC_MAT = 14008,
        IDC_PANE = 19009,
        IDC_MENU = 19013,
        ID_EDIT = 33023,
        ID_DELETE = 32871,
        ID_ADD_FIRST = 40001,
        ID_ADD_LAST = 40042,
    };
    explicit CSecLibDlg(CSecs* lib);

    // The kind, source and make names the filters and columns show.
    static CString KindName(const CSecBase& sec);
    static CString SourceName(const CSecBase& sec);
    static CString MakeName(const CSecBase& sec);

protected:
    intptr_t OnAddToLib(void* record) override;

private:
    void Use();
    void Add(int32_t type);
    void Edit();
    void Delete();

    CSecs* m_pLib;
};
