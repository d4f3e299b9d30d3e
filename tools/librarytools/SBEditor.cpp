// The reinforcement scheme editor: the table of the five scheme kinds, the
// library and scheme grids of the kind shown, and the library and scheme
// dialogs.
#include "SBEditor.h"

#include <QComboBox>

#include "EntryDialog.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Output.h"
#include "SBBanDialog.h"
#include "SBBeamDialog.h"
#include "SBColDialogs.h"
#include "SBHorDialog.h"
#include "WndData.h"

namespace {

// A kind's set over its library and scheme classes, through the set's and
// the libraries' element lists.
template <class Set, class Lib, class Scheme>
class TSBKind : public ISBKind {
public:
    using FDialog = std::function<int32_t(const CPtr<Lib>&, bool add, CWnd* parent)>;
    TSBKind(Set& set, const char* kindText, int64_t limit, std::vector<SLibColumn> columns, FDialog dialog)
        : m_Set(set), m_Columns(std::move(columns)), m_Dialog(std::move(dialog))
    {
        text = kindText;
        builtInLimit = limit;
    }

    std::vector<CObj*> Libraries() const override { return EntriesOf(m_Set.GetLibList()); }
    std::vector<CObj*> Schemes() const override
    {
        CPtr<Lib> lib = Cur();
        return lib ? EntriesOf(lib->GetSchemeList()) : std::vector<CObj*>();
    }
    CObj* CurLib() const override { return Cur().get(); }
    void SetCurLib(int64_t id) override { m_Set.GetLibList().SetCur(id); }
    int64_t DefaultLibId() const override { return m_Set.GetDefaultId(); }
    void SetDefaultLibId(int64_t id) override { m_Set.SetDefaultId(id); }
    void RemoveLib(int64_t id) override { m_Set.GetLibList().Remove(id); }
    int64_t CurSchemeId() const override
    {
        CPtr<Lib> lib = Cur();
        CPtr<Scheme> s = lib ? lib->GetSchemeList().GetCur() : CPtr<Scheme>();
        return s ? s->GetID() : 0;
    }
    void SetCurScheme(int64_t id) override
    {
        if (CPtr<Lib> lib = Cur())
            lib->GetSchemeList().SetCur(id);
    }
    int64_t DefaultSchemeId() const override { return Cur() ? Cur()->GetDefaultId() : 0; }
    void SetDefaultSchemeId(int64_t id) override
    {
        if (CPtr<Lib> lib = Cur())
            lib->SetDefaultId(id);
    }
    void RemoveScheme(int64_t id) override
    {
        if (CPtr<Lib> lib = Cur())
            lib->GetSchemeList().Remove(id);
    }
    void OutputLib(COutput& out) const override
    {
        if (CPtr<Lib> lib = Cur())
            lib->Output(out);
    }
    void OutputScheme(int64_t id, COutput& out) const override
    {
        CPtr<Lib> lib = Cur();
        if (CPtr<Scheme> s = lib ? lib->GetSchemeList().Get(id) : CPtr<Scheme>())
            s->Output(out);
    }
    void ResetAll() override { m_Set.GenDefaultLib(); }
    void ResetOne(int64_t id) override { m_Set.GenDefaultOne(static_cast<int>(id)); }
    bool NameTaken(const CString& name, int64_t skipId) const override
    {
        for (CObj* o : Libraries())
            if (o->GetID() != skipId && static_cast<Lib*>(o)->GetName() == name)
                return true;
        return false;
    }
    void AddCopy(int64_t templateId, const CString& name) override
    {
        CPtr<Lib> from = m_Set.GetLibList().Get(templateId);
        Lib copy = from ? *from : Lib();
        copy.SetName(name);
        copy.SetID(0);
        m_Set.GetLibList().Add(copy);
    }
    void Rename(const CString& name) override
    {
        if (CPtr<Lib> lib = Cur())
            lib->SetName(name);
    }
    int32_t RunSchemeDialog(bool add, CWnd* parent) override
    {
        return m_Dialog ? m_Dialog(Cur(), add, parent) : IDCANCEL;
    }
    std::vector<SLibColumn> SchemeColumns() const override { return m_Columns; }

private:
    CPtr<Lib> Cur() const { return m_Set.GetLibList().GetCur(); }

    Set& m_Set;
    std::vector<SLibColumn> m_Columns;
    FDialog m_Dialog;
};

std::vector<SLibColumn> DescColumns()
{
    return {RowNoColumn("序号", 50), {"配筋方案描述", 350, [](const CObj& e, int32_t) { return e.GetDesc(); }}};
}

template <class Dlg, class Lib>
int32_t RunDialog(const CPtr<Lib>& lib, bool add, CWnd* parent)
{
    Dlg dlg(lib, add, parent);
    return dlg.DoModal();
}

} // namespace

CSBDlg::CSBDlg(CSBLibs* libs) : m_pLibs(libs)
{
    m_Kinds.emplace_back(new TSBKind<CSBBansLib, CSBBans, CSBBan>(
        libs->bansLib, "板纵筋", 3,
        {RowNoColumn("序号", 100),
         {"配筋方案描述", 250, [](const CObj& e, int32_t) { return e.GetDesc(); }},
         NumColumn<CSBBan>("配筋面积(mm2)", 200, [](const CSBBan& b) { return b.GetArea().toD(); })},
        &RunDialog<CDlgSBBan, CSBBans>));
    // The beam kind numbers its schemes by identifier.
    m_Kinds.emplace_back(new TSBKind<CSBBeamsLib, CSBBeams, CSBBeam>(
        libs->beamsLib, "梁纵筋", 1,
        {{"序号", 50, [](const CObj& e, int32_t) { return CString::Formatted("%d", static_cast<int32_t>(e.GetID())); }},
         {"配筋方案描述", 350, [](const CObj& e, int32_t) { return e.GetDesc(); }}},
        &RunDialog<CDlgSBBeam, CSBBeams>));
    m_Kinds.emplace_back(new TSBKind<CSBColsLib, CSBCols, CSBCol>(libs->colsLib, "柱纵筋", 1, DescColumns(),
                                                                  &RunDialog<CDlgSBCol, CSBCols>));
    m_Kinds.emplace_back(new TSBKind<CSBHorsLib, CSBHors, CSBHor>(libs->horsLib, "箍筋", 6, DescColumns(),
                                                                  &RunDialog<CDlgSBHor, CSBHors>));
    m_Kinds.emplace_back(new TSBKind<CSBRoundColsLib, CSBRoundCols, CSBRoundCol>(
        libs->roundColsLib, "圆柱纵筋", 1, DescColumns(), &RunDialog<CDlgSBRoundCol, CSBRoundCols>));

    SLibFilter kinds;
    kinds.id = IDC_KIND;
    kinds.caption = "钢筋库类型:";
    kinds.width = 100;
    kinds.all = "板纵筋";
    kinds.fixed = true;
    kinds.values = [] { return std::vector<CString>{"梁纵筋", "柱纵筋", "箍筋", "圆柱纵筋"}; };
    // The kind decides which set is listed, not which of its libraries.
    kinds.match = [](const CObj&, int32_t, const CString&) { return true; };

    SLibGrid libs0;
    libs0.id = IDC_LIBS;
    libs0.hiddenInModes = {5};
    libs0.columns = {RowNoColumn("序号", 80), {"钢筋库名称", 200, [](const CObj& e, int32_t) { return e.GetDesc(); }}};
    libs0.entries = [this] { return Kind().Libraries(); };
    libs0.defaultId = [this] { return Kind().DefaultLibId(); };
    libs0.currentId = [this] { return Kind().CurLib() ? Kind().CurLib()->GetID() : int64_t(0); };
    libs0.filters = {kinds};
    libs0.onSelect = [this](int64_t id) {
        Kind().SetCurLib(id);
        Rebuild(1);
        SelectRow(1, 1);
        ShowInfo(1);
    };
    libs0.onDoubleClick = [this] { EditLib(); };
    libs0.menuId = IDC_LIB_MENU;
    libs0.menuCaption = "钢筋方案库操作";
    libs0.cancelId = 32992;
    libs0.menu = {
        {ID_ADD_LIB, "添加新钢筋库...", [this] { AddLib(); }},
        {ID_EDIT_LIB, "编辑当前钢筋库...", [this] { EditLib(); }},
        {ID_DELETE_LIB, "删除所选钢筋库...",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的钢筋库！";
             spec.question = "确定要删除选择的钢筋库吗？";
             spec.refuse = [this](int64_t id) {
                 if (id != Kind().DefaultLibId())
                     return false;
                 QdMessageBox("不能删除默认钢筋库！", MB_OK);
                 return true;
             };
             spec.remove = [this](int64_t id) { Kind().RemoveLib(id); };
             spec.keep = [](int64_t) { return false; };
             spec.after = EAfterDelete::LastRow;
             RunDelete(0, spec);
         }},
        {ID_DEFAULT_LIB, "设置为默认钢筋库",
         [this] {
             RunSetDefault(0, "请选择要设置的默认钢筋库！", [this](int64_t id) { Kind().SetDefaultLibId(id); });
         }},
        {ID_RESET_LIBS, "重置缺省钢筋库...",
         [this] { RunReset(0, "本操作将重置所有的默认钢筋库，您确定吗？", [this] { Kind().ResetAll(); }); }},
    };

    SLibGrid schemes;
    schemes.id = IDC_SCHEMES;
    schemes.makeColumns = [this] { return Kind().SchemeColumns(); };
    schemes.entries = [this] { return Kind().Schemes(); };
    schemes.defaultId = [this] { return Kind().DefaultSchemeId(); };
    schemes.currentId = [this] { return Kind().CurSchemeId(); };
    schemes.paneId = IDC_PANE;
    schemes.report = [this](CObj& e, COutput& out) {
        if (GetMode() != 5) {
            Kind().OutputLib(out);
            out << "\n" << CString(std::string(52, '-').c_str()) << "\n";
        }
        Kind().OutputScheme(e.GetID(), out);
    };
    schemes.multiSelect = true;
    schemes.onDoubleClick = [this] { EditScheme(); };
    schemes.menuId = IDC_SCHEME_MENU;
    schemes.menuCaption = "钢筋方案操作";
    schemes.cancelId = 32993;
    schemes.menu = {
        {ID_ADD, "添加新配筋方案...", [this] { AddSchemes(); }},
        {ID_EDIT, "编辑当前配筋方案...", [this] { EditScheme(); }},
        {ID_DELETE, "删除所选配筋方案...",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的配筋方案！";
             spec.question = "本操作将删除所选配筋方案，您确定吗？";
             spec.remove = [this](int64_t id) { Kind().RemoveScheme(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(1, spec);
         }},
        {ID_DEFAULT, "设置为默认配筋方案",
         [this] {
             RunSetDefault(1, "请选择要设置的默认配筋方案！", [this](int64_t id) { Kind().SetDefaultSchemeId(id); });
         }},
        {ID_RESET, "重置当前方案库...", [this] { ResetScheme(); }},
    };
    Define({libs0, schemes}, UseCancelButtons(this, [this] {
               if (FirstSelectedRow(1) < 1) {
                   QdMessageBox("请在表格中选择配筋方案！", MB_OK);
                   return;
               }
               Kind().SetCurScheme(FirstSelectedId(1));
               EndPick(IDOK);
           }));
}

CSBDlg::~CSBDlg() = default;

int32_t CSBDlg::ShownKind() const
{
    const QComboBox* kinds = Filter(0);
    if (!kinds)
        return std::clamp<int32_t>(m_pLibs->kind, 0, 4);
    return std::clamp(kinds->currentIndex(), 0, 4);
}

ISBKind& CSBDlg::Kind() const
{
    return *m_Kinds[static_cast<size_t>(ShownKind())];
}

void CSBDlg::OnCreated()
{
    ShowKind(m_pLibs->kind);
}

void CSBDlg::Layout()
{
    if (GetMode() != 0 && ShownKind() != std::clamp<int32_t>(m_pLibs->kind, 0, 4))
        ShowKind(m_pLibs->kind);
    if (QComboBox* kinds = Filter(0))
        kinds->setVisible(GetMode() == 0);
    CLibEditor::Layout();
}

void CSBDlg::ShowKind(int32_t kind)
{
    // The picker's kind; a pick shows only that kind.
    if (QComboBox* kinds = Filter(0)) {
        kinds->setCurrentIndex(std::clamp<int32_t>(kind, 0, 4));
        kinds->setVisible(GetMode() == 0);
    }
    Rebuild(0);
    CObj* lib = Kind().CurLib();
    SelectRowByData(0, lib ? lib->GetID() : 0);
    Kind().SetCurLib(lib ? lib->GetID() : 0);
    Rebuild(1);
    const int64_t scheme = Kind().CurSchemeId();
    SelectRowByData(1, scheme ? scheme : 1);
    ShowInfo(1);
}

void CSBDlg::AddLib()
{
    CDlgSBLib dlg(Kind(), true, this);
    if (dlg.DoModal() != IDOK)
        return;
    const std::vector<CObj*> libs = Kind().Libraries();
    if (!libs.empty())
        Kind().SetCurLib(libs.back()->GetID());
    ShowAddedLibrary();
}

void CSBDlg::EditLib()
{
    const int64_t id = FirstSelectedId(0);
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要编辑的钢筋库！", MB_OK);
        return;
    }
    Kind().SetCurLib(id);
    CDlgSBLib dlg(Kind(), false, this);
    if (dlg.DoModal() != IDOK)
        return;
    Rebuild(0);
    SelectRowByData(0, id);
    Rebuild(1);
    SelectRow(1, 1);
    ShowInfo(1);
}

void CSBDlg::AddSchemes()
{
    const unsigned before = static_cast<unsigned>(Kind().Schemes().size());
    if (Kind().RunSchemeDialog(true, this) != IDOK)
        return;
    Rebuild(1);
    const unsigned after = static_cast<unsigned>(Kind().Schemes().size());
    // The first scheme added is shown; none added keeps the selection.
    if (after > before) {
        SelectRow(1, static_cast<int32_t>(before) + 1);
    }
    ShowInfo(1);
}

void CSBDlg::EditScheme()
{
    if (FirstSelectedRow(1) < 1) {
        QdMessageBox("请选择一个要编辑的配筋方案！", MB_OK);
        return;
    }
    const int32_t row = FirstSelectedRow(1);
    Kind().SetCurScheme(FirstSelectedId(1));
    if (Kind().RunSchemeDialog(false, this) != IDOK)
        return;
    Rebuild(1);
    SelectRow(1, row);
    ShowInfo(1);
}

void CSBDlg::ResetScheme()
{
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要重置的配筋方案库！", MB_OK);
        return;
    }
    // The slab kind resets the selected library, the others the current one.
    const int64_t id =
        ShownKind() == CSBLibs::KIND_SLAB || !Kind().CurLib() ? FirstSelectedId(0) : Kind().CurLib()->GetID();
    if (!(id < 0 || id <= Kind().builtInLimit)) {
        QdMessageBox(" 非缺省钢筋库，不能重置！", MB_OK);
        return;
    }
    const int32_t kind = ShownKind();
    const bool ask = kind == CSBLibs::KIND_SLAB || kind == CSBLibs::KIND_BEAM || kind == CSBLibs::KIND_STIRRUP;
    if (ask && QdMessageBox("本操作将重置当前的钢筋库，您确定吗？", MB_YESNO) == IDNO)
        return;
    Kind().ResetOne(id);
    Rebuild(0);
    SelectRowByData(0, id);
    Rebuild(1);
    SelectRow(1, 1);
    ShowInfo(1);
}

// ------------------------------------------------------------ library name dialog

CDlgSBLib::CDlgSBLib(ISBKind& kind, bool add, CWnd* parent)
    : CFieldDialog("钢筋方案库", {},
                   {EditAt(IDC_NAME, "库名称:", 0, 0), ListAt(IDC_TEMPLATE, "库模板:", "", 1, 0),
                    ButtonAt(IDC_OK, "确定", 2, 0), ButtonAt(IDCANCEL, "取消", 2, 1)},
                   parent, IDC_OK, IDCANCEL),
      m_Kind(kind), m_bAdd(add)
{
}

bool CDlgSBLib::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    CWndData data(this);
    CObj* cur = m_Kind.CurLib();
    if (m_bAdd) {
        QComboBox* list = data.GetComboBox(IDC_TEMPLATE);
        for (CObj* lib : m_Kind.Libraries()) {
            list->addItem(ToQString(lib->GetDesc()), QVariant::fromValue<qlonglong>(lib->GetID()));
            if (cur && list->currentIndex() < 0 && lib->GetDesc().CompareNoCase(cur->GetDesc()) == 0)
                list->setCurrentIndex(list->count() - 1);
        }
        if (cur)
            list->setCurrentIndex(list->findText(ToQString(cur->GetDesc()), Qt::MatchFixedString));
        SetCaption(IDC_OK, "添加");
        Propose();
    } else {
        SetText(IDC_NAME, cur ? cur->GetDesc() : CString());
        data.SetVisible(IDC_TEMPLATE, 0);
    }
    FocusField(IDC_NAME);
    return true;
}

void CDlgSBLib::Propose()
{
    QComboBox* list = CWndData(this).GetComboBox(IDC_TEMPLATE);
    CString text = list && list->currentIndex() >= 0 ? CString(list->currentText().toUtf8().constData()) : CString();
    const int cut = text.Find("_");
    if (cut > 0)
        text = text.Left(cut);
    SetText(IDC_NAME, CString::Formatted("%s_%d", text.c_str(), list ? list->count() : 0));
    FocusField(IDC_NAME);
}

void CDlgSBLib::OnChoiceChanged(int32_t id)
{
    if (id == IDC_TEMPLATE)
        Propose();
}

void CDlgSBLib::Apply()
{
    const CString name = GetText(IDC_NAME);
    CObj* cur = m_Kind.CurLib();
    const int64_t skip = m_bAdd || !cur ? INT64_MIN : cur->GetID();
    if (m_Kind.NameTaken(name, skip)) {
        QdMessageBox("库名与其他钢筋库相同，请用新库名！", MB_OK);
        FocusField(IDC_NAME);
        return;
    }
    if (m_bAdd) {
        QComboBox* list = CWndData(this).GetComboBox(IDC_TEMPLATE);
        const int64_t from = list && list->currentIndex() >= 0 ? list->currentData().toLongLong() : 0;
        m_Kind.AddCopy(from, name);
    } else {
        m_Kind.Rename(name);
    }
    EndDialog(IDOK);
}
