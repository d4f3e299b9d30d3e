// The bolt library editor (tool 48): the bolt libraries above, the bolts of
// the current library below; the bolt dialog (shared with the anchor rods),
// the library dialog and the faying-surface dialog.
#pragma once

#include "DBolts.h"
#include "EntryDialog.h"
#include "LibEditor.h"

class CBoltDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_LIBS = 19029, IDC_BOLTS = 19030, IDC_PANE = 19031, IDC_LIB_MENU = 19027, IDC_BOLT_MENU = 19028,
        ID_ADD_LIB = 32989, ID_EDIT_LIB = 32988, ID_DELETE_LIB = 32924, ID_DEFAULT_LIB = 33021,
        ID_ADD = 32928, ID_EDIT = 32929, ID_DELETE = 32930, ID_DEFAULT = 33058, ID_RESET = 33022,
    };
    explicit CBoltDlg(CDBoltLibs* lib);

protected:
    intptr_t OnAddToLib(void* record) override;
    intptr_t OnModifyInLib(void* record) override;

private:
    CDBolts* CurLib() const { return m_pLib->GetCurDBolts().get(); }
    void AddLib();
    void EditLib();
    void DeleteLib();
    void EditBolt();

    CDBoltLibs* m_pLib;
};

// Whether another entry of the library (another identifier) is listed
// under the name the record would take (bolts: the bolt's description,
// anchor rods: the rod's).
template <class Lib>
bool BoltNameTaken(Lib& cur, const CDBolt& rec, bool bolt)
{
    const CString name = rec.GetDefaultDesc(bolt);
    for (auto it = cur.GetBeginDBolt(); it != cur.GetEndDBolt(); ++it)
        if ((*it)->GetID() != rec.GetID() && (*it)->GetDefaultDesc(bolt) == name)
            return true;
    return false;
}

// A bolt (or anchor rod) from the bolt dialog into the current library of a
// bolt or anchor rod editor: -1 when the library already holds an equal one
// (another identifier, for a rewrite), -2 when another entry has its name;
// otherwise added or rewritten, its row shown. Lib is CDBolts or
// CAnchorRods; bolt: the library lists bolts (else anchor rods).
template <class Lib>
intptr_t AddBoltToLib(CLibEditor& page, Lib* cur, const CDBolt& rec, bool bolt)
{
    if (!cur)
        return -1;
    CPtr<CDBolt> clone(new CDBolt(rec));
    clone->SetID(0);
    if (cur->IsAlreadyExist(clone))
        return -1;
    if (BoltNameTaken(*cur, *clone, bolt))
        return -2;
    const int64_t id = cur->AddDBolt(*clone)->GetID();
    page.Rebuild(1);
    page.SelectRowByData(1, id);
    page.ShowInfo(1);
    return 0;
}
template <class Lib>
intptr_t ModifyBoltInLib(CLibEditor& page, Lib* cur, const CDBolt& rec, bool bolt)
{
    auto own = cur ? cur->GetDBolt(rec.GetID()) : CPtr<CDBolt>();
    CPtr<CDBolt> clone(new CDBolt(rec));
    clone->SetID(rec.GetID());
    if (!own || cur->IsAlreadyExist(clone))
        return -1;
    if (BoltNameTaken(*cur, *clone, bolt))
        return -2;
    *own = rec;
    own->SetID(rec.GetID());
    page.Rebuild(1);
    page.ShowInfo(1);
    return 0;
}

// One bolt (or anchor rod, bolt type 0): it reaches its library only through
// WM_ADDTOLIB and WM_MODIFYINLIB to its parent page.
class CDlgBolt : public CEntryDialog {
public:
    // The diameter is a whole number of millimetres: up to an int.
    static constexpr double kMostD = 2147483647.0;
    enum : int32_t { IDC_GRADE = 14008, IDC_D = 19034, IDC_DO = 14039, IDC_DE = 14018, IDC_OK = 14054, IDC_CANCEL = 14053 };
    CDlgBolt(int32_t type, int32_t mode, CWnd* parent);
    CDBolt& Bolt() { return m_Bolt; }

protected:
    bool OnInitDialog() override;
    void OnTextEdited(int32_t id) override;
    // The hole above the diameter, the effective diameter below it.
    bool Validate(const SFieldValues& values) override;
    void Apply() override;

private:
    int32_t m_nType;
    CDBolt m_Bolt;
    double m_dD = 0, m_dDo = 0, m_dDe = 0;
};

class CDlgBoltLib : public CEntryDialog {
public:
    enum : int32_t { IDC_NAME = 19035, IDC_TYPE = 14005, IDC_TEMPLATE = 14006, IDC_SURFACE = 19039,
                     IDC_SURFACE_BUTTON = 19040, IDC_OK = 14054 };
    CDlgBoltLib(CDBoltLibs* set, int32_t mode);
    CDBolts& Lib() { return m_Lib; }

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void OnCommand(int32_t id) override;
    void Apply() override;

private:
    CString ProposedName() const;
    void ShowSurface();

    CDBoltLibs* m_pSet;
    CDBolts m_Lib;
    CString m_strName;
};

// The faying surface of a library and its own friction coefficients, edited
// on a copy that the library takes only on OK.
class CDlgSurface : public CEntryDialog {
public:
    enum : int32_t { IDC_GRID = 19015, IDC_HINT = 19142, IDC_OK = 14054 };
    explicit CDlgSurface(CDBolts* lib);

protected:
    bool OnInitDialog() override;
    void Apply() override;

private:
    void Fill();
    bool OnEdit(int32_t row, int32_t col, const CString& text);

    CDBolts* m_pLib;
    CReal m_Own[6];
};
