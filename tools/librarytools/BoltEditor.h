// The bolt library editor (tool 48): the bolt libraries above, the bolts of
// the current library below; the bolt dialog (shared with the anchor rods),
// the library dialog and the faying-surface dialog.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "DBolts.h"
#include "EntryDialog.h"
#include "LibEditor.h"
#include "MessageSink.h"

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
    enum : int32_t {
        IDC_GRADE = 14008,
        IDC_D = 19034,
        IDC_DO = 14039,
        IDC_DE = 14018,
        IDC_OK = 14054,
        IDC_CANCEL = 14053
    };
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

// What the bolt and the anchor rod editors share, over a set of libraries
// (CDBoltLibs, CAnchorRodLibs) of bolts (Lib: CDBolts, CAnchorRods): the
// library list, the bolts of the current library with their report, the
// edit of a bolt in the bolt dialog, the delete of a library past the basic
// ones (identifiers 1 to 5), the pick, and the records the bolt dialog
// sends. The words and the few differences come from SKind.
template <class Set, class Lib>
class CBoltFamilyDlg : public CLibEditor {
public:
    // The frame both editors share: the library grid, the bolt grid and the
    // information pane.
    enum : int32_t { IDC_LIBS = 19029, IDC_ENTRIES = 19030, IDC_PANE = 19031 };

protected:
    struct SKind {
        bool bolts;               // lists bolts, else anchor rods
        int64_t fallbackDefault;  // the default library once the default one goes
        EAfterDelete afterDelete; // where the library selection goes after a delete
        int64_t noCurrentRow;     // row data chosen in a library without a current bolt
        const char* deleteNone;   // nothing selected to delete
        const char* deleteBasic;  // a basic library selected
        const char* deleteQuestion;
        const char* pickNone;
    };
    // cur: the set's current library; setCur and remove act on the set.
    CBoltFamilyDlg(Set* set, const SKind& kind, std::function<CPtr<Lib>(Set&)> cur,
                   std::function<void(Set&, int64_t)> setCur, std::function<void(Set&, int64_t)> remove)
        : m_pLib(set), m_Kind(kind), m_Cur(std::move(cur)), m_SetCur(std::move(setCur)), m_Remove(std::move(remove))
    {
    }

    Lib* CurLib() const { return m_Cur(*m_pLib).get(); }

    // The library grid's lists, its choice and its default command.
    void ListLibraries(SLibGrid& libs)
    {
        libs.entries = [this] { return EntriesOf(m_pLib->GetLibList()); };
        libs.defaultId = [this] { return m_pLib->GetDefaultId(); };
        libs.currentId = [this] { return CurLib() ? CurLib()->GetID() : int64_t(0); };
        libs.onSelect = [this](int64_t id) {
            m_SetCur(*m_pLib, id);
            Rebuild(1);
            Lib* cur = CurLib();
            SelectRowByData(1, cur && cur->GetCurDBolt() ? cur->GetCurDBolt()->GetID() : m_Kind.noCurrentRow);
            ShowInfo(1);
        };
    }
    void SetDefaultLibrary()
    {
        MakeDefaultLibrary(CurLib(), [this](int64_t id) { m_pLib->SetDefaultId(id); });
    }

    // The bolt grid's lists and report.
    void ListBolts(SLibGrid& bolts, int32_t paneId)
    {
        bolts.entries = [this] {
            std::vector<CObj*> v;
            if (Lib* cur = CurLib())
                for (auto it = cur->GetBeginDBolt(); it != cur->GetEndDBolt(); ++it)
                    v.push_back(it->get());
            return v;
        };
        bolts.defaultId = [this] { return CurLib() ? CurLib()->GetDefaultId() : int64_t(0); };
        bolts.currentId = [this] {
            Lib* cur = CurLib();
            return cur && cur->GetCurDBolt() ? cur->GetCurDBolt()->GetID() : int64_t(1);
        };
        bolts.paneId = paneId;
        bolts.report = [this](CObj& e, COutput& out) {
            if (Lib* cur = CurLib())
                cur->Output(out);
            static_cast<CDBolt&>(e).Output(out, m_Kind.bolts);
        };
        bolts.multiSelect = true;
        bolts.onDoubleClick = [this] { EditBolt(); };
    }

    // The selected library goes, unless it is a basic one; the default
    // passes to the fallback library.
    void DeleteLib()
    {
        SDeleteSpec spec;
        spec.none = m_Kind.deleteNone;
        spec.question = m_Kind.deleteQuestion;
        spec.refuse = [this](int64_t id) {
            if (id >= 6)
                return false;
            QdMessageBox(m_Kind.deleteBasic, MB_OK);
            return true;
        };
        spec.remove = [this](int64_t id) {
            if (m_pLib->GetDefaultId() == id)
                m_pLib->SetDefaultId(m_Kind.fallbackDefault);
            m_Remove(*m_pLib, id);
        };
        spec.keep = [](int64_t) { return false; };
        spec.after = m_Kind.afterDelete;
        RunDelete(0, spec);
    }

    // The selected bolt in the bolt dialog of the library's bolt type.
    void EditBolt()
    {
        Lib* cur = CurLib();
        if (FirstSelectedRow(1) < 1 || !cur) {
            QdMessageBox("请选择要编辑的螺栓！", MB_OK);
            return;
        }
        auto bolt = cur->GetDBolt(FirstSelectedId(1));
        if (!bolt)
            return;
        CDlgBolt dlg(m_Kind.bolts ? cur->GetBoltType() : 0, CEntryDialog::MODE_EDIT, this);
        dlg.Bolt() = *bolt;
        dlg.Bolt().SetID(bolt->GetID());
        dlg.DoModal();
    }

    // The pick's use button: in mode 3 the selected bolt becomes current.
    std::vector<SPickButton> PickButtons()
    {
        return UseCancelButtons(this, [this] {
            if (GetMode() == 3) {
                if (FirstSelectedRow(1) < 1 || !CurLib()) {
                    QdMessageBox(m_Kind.pickNone, MB_OK);
                    return;
                }
                CurLib()->SetCurDBolt(FirstSelectedId(1));
            }
            EndPick(IDOK);
        });
    }

    intptr_t OnAddToLib(void* record) override
    {
        return AddBoltToLib(*this, CurLib(), *static_cast<CDBolt*>(record), m_Kind.bolts);
    }
    intptr_t OnModifyInLib(void* record) override
    {
        return ModifyBoltInLib(*this, CurLib(), *static_cast<CDBolt*>(record), m_Kind.bolts);
    }

    Set* m_pLib;

private:
    SKind m_Kind;
    std::function<CPtr<Lib>(Set&)> m_Cur;
    std::function<void(Set&, int64_t)> m_SetCur;
    std::function<void(Set&, int64_t)> m_Remove;
};

class CBoltDlg : public CBoltFamilyDlg<CDBoltLibs, CDBolts> {
public:
    QD_TWO_LEVEL_IDS(19027, 32989, 32988, 32924, 33021, 32928, 32929, 32930, 33058, 33022);
    enum : int32_t { IDC_BOLTS = IDC_ENTRIES, IDC_BOLT_MENU = 19028 };
    explicit CBoltDlg(CDBoltLibs* lib);

private:
    void AddLib();
    void EditLib();
};

class CDlgBoltLib : public CEntryDialog {
public:
    enum : int32_t {
        IDC_NAME = 19035,
        IDC_TYPE = 14005,
        IDC_TEMPLATE = 14006,
        IDC_SURFACE = 19039,
        IDC_SURFACE_BUTTON = 19040,
        IDC_OK = 14054
    };
    CDlgBoltLib(CDBoltLibs* set, int32_t mode);
    CDBolts& Lib() { return m_Lib; }

    QD_ENTRY_DIALOG_STEPS_AND_COMMANDS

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
