// The field rows and the one rule that reads, tests and takes them, shared by
// the field dialog and every page built on a field table, and the modal field
// dialog itself.
#include "FieldDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "MessageSink.h"
#include "WndData.h"

SCtrlDef EditCtrl(int32_t id, const char* caption, int32_t row, int32_t col, const char* unit)
{
    return SCtrlDef(id, ECtrl::Edit, caption, unit, {}, {}, SPlace(row, col));
}

SCtrlDef ListCtrl(int32_t id, const char* caption, const char* items, int32_t row, int32_t col)
{
    return SCtrlDef(id, ECtrl::DropList, caption, "", {}, {}, SPlace(row, col), items);
}

SCtrlDef CtrlAt(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t colSpan, bool group)
{
    return CtrlAt(id, kind, caption, row, col, colSpan, "", group);
}

SCtrlDef CtrlAt(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t colSpan,
                const char* items, bool group)
{
    return SCtrlDef(id, kind, caption, "", {}, {}, SPlace(row, col, 1, colSpan), items, group);
}

SCtrlDef GroupTitle(int32_t id, const char* title, int32_t row, int32_t col, int32_t colSpan)
{
    return CtrlAt(id, ECtrl::Group, title, row, col, colSpan);
}

namespace {

// The row of the layout with the titles of a row of the layout without them.
int32_t RowWithTitles(int32_t row, const std::vector<SCtrlDef>& titles, bool title)
{
    int32_t above = 0;
    for (const SCtrlDef& t : titles)
        if (t.place.row < row || (!title && t.place.row == row))
            ++above;
    return row + above;
}

} // namespace

std::vector<SCtrlDef> WithGroupTitles(std::vector<SCtrlDef> controls, const std::vector<SCtrlDef>& titles)
{
    for (SCtrlDef& c : controls)
        c.place.row = RowWithTitles(c.place.row, titles, false);
    for (SCtrlDef t : titles) {
        t.place.row = RowWithTitles(t.place.row, titles, true);
        controls.push_back(t);
    }
    return controls;
}

std::vector<SField> WithGroupTitles(std::vector<SField> fields, const std::vector<SCtrlDef>& titles)
{
    for (SField& f : fields)
        f.ctrl.place.row = RowWithTitles(f.ctrl.place.row, titles, false);
    return fields;
}

std::vector<SField> WithGroupTitleRows(std::vector<SField> fields, const std::vector<SCtrlDef>& titles)
{
    fields = WithGroupTitles(std::move(fields), titles);
    for (const SCtrlDef& t : WithGroupTitles(std::vector<SCtrlDef>{}, titles)) {
        SField row;
        row.ctrl = t;
        fields.push_back(row);
    }
    return fields;
}

SField RealField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl, double scale,
                 const char* unreadable)
{
    SField f;
    f.ctrl = ctrl;
    f.kind = EFieldKind::Real;
    f.get = std::move(get);
    f.set = std::move(set);
    f.scale = scale;
    f.unreadable = unreadable;
    return f;
}

SField RealField(double* value, SCtrlDef ctrl)
{
    return RealField([value] { return *value; }, [value](double v) { *value = v; }, ctrl);
}

namespace {

// A field of kind over an int of its owner.
SField IntValueField(EFieldKind kind, int32_t* value, SCtrlDef ctrl)
{
    SField f = RealField([value] { return static_cast<double>(*value); },
                         [value](double v) { *value = static_cast<int32_t>(v); }, ctrl);
    f.kind = kind;
    return f;
}

} // namespace

SField IntField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl, const char* unreadable)
{
    SField f = RealField(std::move(get), std::move(set), ctrl, 1.0, unreadable);
    f.kind = EFieldKind::Int;
    return f;
}

SField IntField(int32_t* value, SCtrlDef ctrl)
{
    return IntValueField(EFieldKind::Int, value, ctrl);
}

SField TextField(std::function<CString()> get, std::function<void(const CString&)> set, SCtrlDef ctrl)
{
    SField f;
    f.ctrl = ctrl;
    f.kind = EFieldKind::Text;
    f.getText = std::move(get);
    f.setText = std::move(set);
    return f;
}

SField ChoiceField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl)
{
    SField f = RealField(std::move(get), std::move(set), ctrl);
    f.kind = EFieldKind::Choice;
    return f;
}

SField ChoiceField(int32_t* value, SCtrlDef ctrl)
{
    return IntValueField(EFieldKind::Choice, value, ctrl);
}

SField CheckField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl)
{
    SField f = RealField(std::move(get), std::move(set), ctrl);
    f.kind = EFieldKind::Check;
    return f;
}

SField CheckField(int32_t* value, SCtrlDef ctrl)
{
    return IntValueField(EFieldKind::Check, value, ctrl);
}

SField FloatField(std::function<float&()> value, SCtrlDef ctrl, double scale, const char* unreadable)
{
    SField f = RealField([value] { return static_cast<double>(value()); },
                         [value](double v) { value() = static_cast<float>(v); }, ctrl, scale, unreadable);
    f.single = true;
    return f;
}

SField FloatField(float* value, SCtrlDef ctrl, double scale, const char* unreadable)
{
    return FloatField([value]() -> float& { return *value; }, ctrl, scale, unreadable);
}

bool ReadsBackAs(double read, double value, bool single)
{
    const auto inFloat = [](double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
    const bool asFloat = single || (inFloat(value) && static_cast<double>(static_cast<float>(value)) == value);
    const auto same = [asFloat, &inFloat](double a, double b) {
        return a == b || (asFloat && inFloat(a) && inFloat(b) && static_cast<float>(a) == static_cast<float>(b));
    };
    // The edit shows "%g": its text, untouched, reads as the shown rounding,
    // and the value keeps its own digits.
    double shown = value;
    return same(read, value) || (ScanReal(CString::Formatted("%g", value), shown, true) && same(read, shown));
}

CString RealText(double value)
{
    return CString::Formatted("%g", value);
}

namespace {

// The shown value of a number field. A scale below 1 divides by its
// inverse, which is then whole (1000 for 0.001): the quotient is the
// nearest double to the number its text reads as, so 31185 N is 31.185 kN,
// not 31.185000000000002.
double ShownValue(const SField& f)
{
    const double v = f.get();
    return f.scale < 1.0 && f.scale > 0.0 ? v / (1.0 / f.scale) : v * f.scale;
}

// A control the window has hidden on purpose (a row that does not apply).
bool HiddenOnPurpose(const QWidget* w)
{
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

std::vector<SCtrlDef> ControlsOf(const std::vector<SField>& fields, std::vector<SCtrlDef> other)
{
    std::vector<SCtrlDef> all;
    for (const SField& f : fields)
        if (f.shown)
            all.push_back(f.ctrl);
    all.insert(all.end(), other.begin(), other.end());
    return all;
}

} // namespace

class CFieldDialog::CFrame : public CWndBase<QDialog> {
public:
    explicit CFrame(QWidget* parent) : CWndBase<QDialog>(parent) {}
    // Escape and the close box are the dialog's cancel.
    void reject() override { m_pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0); }
    // Enter is the dialog's OK, never a close that skips the fields.
    void accept() override { m_pDlg->SendMessage(WM_COMMAND, IDOK, 0); }
    CFieldDialog* m_pDlg = nullptr;
};

CFieldDialog::CFieldDialog(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other,
                           CWnd* parent, int32_t okId, int32_t cancelId)
    : CDialog(ControlsOf(fields, std::move(other))), m_strCaption(caption), m_Fields(std::move(fields)),
      m_pParent(parent), m_nOkId(okId), m_nCancelId(cancelId)
{
}

CFieldDialog::~CFieldDialog() = default;

int32_t CFieldDialog::DoModal()
{
    CFrame frame(ToWidget(m_pParent));
    frame.m_pDlg = this;
    frame.setWindowTitle(ToQString(m_strCaption));
    auto* layout = new QVBoxLayout(&frame);
    setParent(&frame);
    layout->addWidget(this);
    m_pFrame = &frame;
    if (IsCreated())
        OnInitDialog();
    else
        Create(&frame);
    const int result = frame.exec();
    m_pFrame = nullptr;
    layout->removeWidget(this);
    setParent(nullptr);
    return result == IDOK ? IDOK : IDCANCEL;
}

void CFieldDialog::EndDialog(int32_t result)
{
    if (m_pFrame)
        m_pFrame->done(result);
}

bool CFieldDialog::OnInitDialog()
{
    Connect();
    ShowFields();
    return true;
}

void CFieldDialog::Connect()
{
    for (const SCtrlDef& c : Controls()) {
        const int32_t id = c.id;
        QWidget* w = GetDlgItem(id);
        if (auto* combo = dynamic_cast<QComboBox*>(w)) {
            QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                             [this, id](int) { OnChoiceChanged(id); });
        } else if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
            QObject::connect(edit, &QLineEdit::textChanged, this, [this, id](const QString&) {
                if (!m_bShowing)
                    OnTextEdited(id);
            });
        }
    }
}

void CFieldDialog::OnCommand(int32_t id)
{
    if (id == m_nOkId)
        OnOK();
    else if (id == m_nCancelId)
        OnCancel();
}

const SField* CFieldDialog::Find(int32_t id) const
{
    for (const SField& f : m_Fields)
        if (f.ctrl.id == id)
            return &f;
    return nullptr;
}

void CFieldDialog::ShowFields()
{
    for (const SField& f : m_Fields)
        ShowField(f.ctrl.id);
}

void CFieldDialog::ShowField(int32_t id)
{
    const SField* f = Find(id);
    if (!f)
        return;
    m_bShowing = true;
    ShowFieldIn(this, *f);
    m_bShowing = false;
}

const char* const kWholeNumberProperty = "qdWholeNumber";

void ShowFieldIn(QWidget* wnd, const SField& f)
{
    QWidget* w = f.shown ? GetDlgItem(wnd, f.ctrl.id) : nullptr;
    if (!w)
        return;
    switch (f.kind) {
    case EFieldKind::Real:
        if (f.get) {
            const double v = ShownValue(f);
            double shown = 0.0;
            if (!ScanReal(GetControlText(w), shown, true) || !ReadsBackAs(shown, v, f.single))
                SetControlText(w, RealText(v));
        }
        break;
    case EFieldKind::Int:
        w->setProperty(kWholeNumberProperty, true);
        if (f.get)
            SetControlText(w, CString::Formatted("%.0f", f.get()));
        break;
    case EFieldKind::Text:
        if (f.getText)
            SetControlText(w, f.getText());
        break;
    case EFieldKind::Choice:
        if (f.get)
            CWndData(wnd).SetCurSel(f.ctrl.id, static_cast<int32_t>(f.get()));
        break;
    case EFieldKind::Check:
        if (f.get)
            CWndData(wnd).SetSelect(f.ctrl.id, f.get() != 0 ? 1 : 0);
        break;
    }
}

namespace {

// The number a number field's text holds: the whole text must be the
// number ("6m" is none), a whole number for Int (or its whole part; of any
// size: whether an int holds it is asked apart), finite and kept as its
// field keeps it.
bool NumberOfText(const SField& f, const CString& text, double& value)
{
    double v = 0.0;
    if (!ScanReal(text, v, true))
        return false;
    if (f.kind == EFieldKind::Int) {
        value = f.wholePart ? std::trunc(v) : v;
        return value == std::trunc(value);
    }
    // A float would keep a figure below its range as 0 (or a few bits).
    if (f.single && !FloatHolds(f.scale != 0.0 ? v / f.scale : v))
        return false;
    value = f.single ? static_cast<double>(static_cast<float>(v)) : v;
    return std::isfinite(value);
}

bool FitsInt(double v)
{
    return std::fabs(v) <= 2.0e9;
}

// Whether the value a real field read (shown) can be stored as the field
// keeps it; whole numbers and choices are never the project's reals. A
// value left as shown is the field's own (the largest double a result keeps
// where it has no finite figure), not a figure typed.
bool StorableAsRead(const SField& f, double shown)
{
    if (f.kind != EFieldKind::Real || StorableTyped(f.scale != 0.0 ? shown / f.scale : shown, f.single))
        return true;
    return f.get && ReadsBackAs(shown, ShownValue(f), f.single);
}

CString UnstorableTextOf(const SField& f, double shown)
{
    return UnstorableTypedText(f.ctrl.caption, shown, f.scale, f.single);
}

} // namespace

bool ReadFieldIn(QWidget* wnd, const SField& f, double& value)
{
    QWidget* w = GetDlgItem(wnd, f.ctrl.id);
    if (!w)
        return false;
    switch (f.kind) {
    case EFieldKind::Real: return NumberOfText(f, GetControlText(w), value);
    case EFieldKind::Int: return NumberOfText(f, GetControlText(w), value) && FitsInt(value);
    case EFieldKind::Choice: value = CWndData(wnd).GetCurSel(f.ctrl.id); return true;
    case EFieldKind::Check: value = CWndData(wnd).GetSelected(f.ctrl.id) == 1 ? 1 : 0; return true;
    case EFieldKind::Text: break;
    }
    return false;
}

bool ReadFieldById(QWidget* wnd, const std::vector<SField>& fields, int32_t id, double& value)
{
    for (const SField& f : fields)
        if (f.ctrl.id == id && f.IsShownValue())
            return ReadFieldIn(wnd, f, value);
    return false;
}

bool ReadEditAs(QWidget* wnd, int32_t id, EFieldKind kind, double& value)
{
    SField f;
    f.ctrl.id = id;
    f.kind = kind;
    return ReadFieldIn(wnd, f, value);
}

CString UnreadableTextOf(const SField& f)
{
    return f.unreadable ? CString(f.unreadable) : InvalidInputText(f.ctrl.caption);
}

namespace {

// A shown value read from the field's control into its owner. A real that
// reads back as the shown value keeps the owner's bits: the trip through
// the scale each way would change them.
void TakeRead(const SField& f, double v)
{
    if (!f.set)
        return;
    if (f.kind != EFieldKind::Real)
        f.set(v);
    else if (!f.get || !ReadsBackAs(v, ShownValue(f), f.single))
        f.set(v / f.scale);
}

// Whether the field takes part in a reading: it is shown and its control
// exists and is not hidden on purpose.
bool ReadHere(QWidget* wnd, const SField& f)
{
    const QWidget* w = f.shown ? GetDlgItem(wnd, f.ctrl.id) : nullptr;
    return w && !HiddenOnPurpose(w);
}

// What a finished entry read before the rules: the fields refused (so far
// those that did not read, and the first of them), and the whole numbers no
// int holds and the reals the project could not store, each held to the
// rules as read and refused after them.
struct SEntryRead {
    std::set<int32_t> refused;
    std::map<int32_t, double> unheld;
    std::map<int32_t, double> unstorable;
    int32_t firstUnreadable = 0;
};

// The text of a field's entry: the entry given, else its control's (a
// choice or a check is read from its control later); false where the field
// is not read now.
bool EntryTextOf(QWidget* wnd, const SField& f, const SFieldTake& how, CString& text)
{
    if (how.entry)
        return how.entry(f, text);
    if (!ReadHere(wnd, f))
        return false;
    if (f.kind != EFieldKind::Choice && f.kind != EFieldKind::Check)
        text = GetControlText(GetDlgItem(wnd, f.ctrl.id));
    return true;
}

// The number an entry holds as its field reads it; false where it is none.
// A whole part no int holds reads for a field that takes the whole part.
bool ReadEntryNumber(QWidget* wnd, const SField& f, const SFieldTake& how, const CString& text, double& v)
{
    if (f.kind == EFieldKind::Real)
        return NumberOfText(f, text, v);
    if (f.kind == EFieldKind::Int)
        return NumberOfText(f, text, v) && (f.wholePart || FitsInt(v));
    if (how.entry)
        return ScanReal(text, v, true) && FitsInt(v);
    return ReadFieldIn(wnd, f, v);
}

// Reads every entry and takes each value that reads and can be kept; a
// value that does not read keeps its own. A whole part no int holds is
// never put into its field, nor a real the project could not store (1e60
// mm): the rules see them as read, so a field's own bound says why first.
void ReadEntries(QWidget* wnd, const std::vector<SField>& fields, const SFieldTake& how, SEntryRead& r)
{
    for (const SField& f : fields) {
        CString text;
        if (!EntryTextOf(wnd, f, how, text))
            continue;
        if (f.kind == EFieldKind::Text) {
            // A text is taken as typed: no rule tests it.
            if (f.setText)
                f.setText(text);
            continue;
        }
        if (!f.IsValue())
            continue;
        double v = 0.0;
        if (!ReadEntryNumber(wnd, f, how, text, v)) {
            r.refused.insert(f.ctrl.id);
            if (!r.firstUnreadable)
                r.firstUnreadable = f.ctrl.id;
        } else if (f.kind == EFieldKind::Int && !FitsInt(v)) {
            r.unheld[f.ctrl.id] = v;
        } else if (!StorableAsRead(f, v)) {
            r.unstorable[f.ctrl.id] = v;
        } else {
            TakeRead(f, v);
        }
    }
}

// The value a rule tests: a value held back as read, else what its field
// shows, else one the window derives; false where the rule takes no part.
FRuleValue EntryRuleValue(const std::vector<SField>& fields, const SFieldTake& how, const SEntryRead& r)
{
    return [&fields, &how, &r](int32_t id, double& v) {
        if (how.applies && !how.applies(id))
            return false;
        if (auto it = r.unheld.find(id); it != r.unheld.end()) {
            v = it->second;
            return true;
        }
        if (auto it = r.unstorable.find(id); it != r.unstorable.end()) {
            v = it->second;
            return true;
        }
        for (const SField& f : fields)
            if (f.ctrl.id == id && f.IsValue()) {
                v = ShownValue(f);
                return true;
            }
        return how.derived && how.derived(id, v);
    };
}

// The first failure of an entry, in the order the reader reports them.
struct SEntryFailure {
    CString message;
    int32_t focus = 0;
};

// Refuses what the rules refuse, a rule over a value the window derives
// refusing the field it names, then the values held back; the first failure
// is the first unreadable field, else the first broken rule, else the first
// whole number no int holds, else the first real that cannot be stored.
SEntryFailure RefuseByRules(const std::vector<SField>& fields, const CInputRules& rules, const FRuleValue& value,
                            SEntryRead& r)
{
    const SInputRule* first = rules.FirstBroken(value);
    r.refused.merge(rules.Refused(value));
    for (const SInputRule& rule : rules.Rules())
        if (rule.FocusId() != rule.field && CRuleTable({rule}).FirstBroken(value))
            r.refused.insert(rule.FocusId());
    int32_t firstUnheld = 0;
    for (const auto& [id, v] : r.unheld)
        if (r.refused.insert(id).second && !firstUnheld)
            firstUnheld = id;
    int32_t firstUnstorable = 0;
    for (const auto& [id, v] : r.unstorable)
        if (r.refused.insert(id).second && !firstUnstorable)
            firstUnstorable = id;
    const auto unreadableText = [&fields](int32_t id) {
        for (const SField& f : fields)
            if (f.ctrl.id == id)
                return UnreadableTextOf(f);
        return CString();
    };
    SEntryFailure failure;
    if (r.firstUnreadable) {
        failure = {unreadableText(r.firstUnreadable), r.firstUnreadable};
    } else if (first) {
        failure = {first->message, first->FocusId()};
    } else if (firstUnheld) {
        failure = {unreadableText(firstUnheld), firstUnheld};
    } else if (firstUnstorable) {
        for (const SField& f : fields)
            if (f.ctrl.id == firstUnstorable)
                failure.message = UnstorableTextOf(f, r.unstorable[firstUnstorable]);
        failure.focus = firstUnstorable;
    }
    return failure;
}

// Puts each refused field back to what it held before the entry, in its
// control too.
void PutBackRefused(QWidget* wnd, const std::vector<SField>& fields, const std::vector<double>& previous,
                    const std::set<int32_t>& refused)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const SField& f = fields[i];
        if (refused.count(f.ctrl.id) && f.set) {
            f.set(previous[i]);
            ShowFieldIn(wnd, f);
        }
    }
}

// Gives the first failure back and says it as the mode asks.
void ReportEntryFailure(QWidget* wnd, const SFieldTake& how, const SEntryFailure& failure)
{
    if (how.message)
        *how.message = failure.message;
    if (how.focus)
        *how.focus = failure.focus;
    if (how.mode == CInputRules::MODE_TEXT) {
        // Said beside the page: the focus stays where the engineer put it
        // (moving it would finish the entry of another edit).
        if (how.showText)
            how.showText(failure.message);
    } else if (how.mode == CInputRules::MODE_MESSAGEBOX) {
        CInputRules::FocusControl(wnd, failure.focus);
        QdMessageBox(failure.message, MB_OK);
    }
}

} // namespace

std::set<int32_t> TakeFieldsIn(QWidget* wnd, const std::vector<SField>& fields, const CInputRules& own,
                               const SFieldTake& how)
{
    // What each field held before any is taken: a value that goes back is
    // its own, even where taking another field changed it (a count of 1
    // clears its spacing).
    std::vector<double> previous;
    for (const SField& f : fields)
        previous.push_back(f.get ? f.get() : 0.0);
    SEntryRead read;
    ReadEntries(wnd, fields, how, read);
    const CInputRules rules = how.rules ? CInputRules(how.rules()) : own;
    SEntryFailure failure = RefuseByRules(fields, rules, EntryRuleValue(fields, how, read), read);
    std::set<int32_t>& refused = read.refused;
    // The refused values are put back before anything is reported, so the
    // focused control shows the value that stays, selected, and the
    // window's own check sees what the fields keep.
    PutBackRefused(wnd, fields, previous, refused);
    CString why;
    int32_t at = 0;
    if (how.more && !how.more(why, at)) {
        // The window's own check refuses the values together: all go back.
        if (refused.empty())
            failure = {why, at};
        refused.insert(at);
        for (const SField& f : fields)
            refused.insert(f.ctrl.id);
        PutBackRefused(wnd, fields, previous, refused);
    }
    if (!refused.empty())
        ReportEntryFailure(wnd, how, failure);
    return refused;
}

bool ReadFieldsIn(QWidget* wnd, const std::vector<SField>& fields, const CInputRules& rules, int32_t mode,
                  SFieldValues& values, CString* message, int32_t* focus)
{
    const auto fail = [&](const CString& text, int32_t id) {
        if (message)
            *message = text;
        if (focus)
            *focus = id;
        if (mode == CInputRules::MODE_MESSAGEBOX) {
            CInputRules::FocusControl(wnd, id);
            QdMessageBox(text, MB_OK);
        }
        return false;
    };
    for (const SField& f : fields) {
        if (!ReadHere(wnd, f))
            continue;
        if (f.kind == EFieldKind::Text) {
            values.texts[f.ctrl.id] = GetControlText(GetDlgItem(wnd, f.ctrl.id));
            continue;
        }
        double v = 0.0;
        if (!ReadFieldIn(wnd, f, v))
            return fail(UnreadableTextOf(f), f.ctrl.id);
        values.numbers[f.ctrl.id] = v;
    }
    const auto value = [&values](int32_t field, double& v) {
        auto it = values.numbers.find(field);
        if (it == values.numbers.end())
            return false;
        v = it->second;
        return true;
    };
    if (const SInputRule* broken = rules.FirstBroken(value))
        return fail(CString(broken->message), broken->FocusId());
    for (const SField& f : fields) {
        const auto it = values.numbers.find(f.ctrl.id);
        if (it != values.numbers.end() && !StorableAsRead(f, it->second))
            return fail(UnstorableTextOf(f, it->second), f.ctrl.id);
    }
    return true;
}

void WriteFields(const std::vector<SField>& fields, const SFieldValues& values)
{
    for (const SField& f : fields) {
        if (f.kind == EFieldKind::Text) {
            auto it = values.texts.find(f.ctrl.id);
            if (it != values.texts.end() && f.setText)
                f.setText(it->second);
            continue;
        }
        auto it = values.numbers.find(f.ctrl.id);
        if (it == values.numbers.end() || !f.set)
            continue;
        if (f.kind != EFieldKind::Real) {
            f.set(it->second);
            continue;
        }
        // A value read as it was shown keeps its own bits: the trip through
        // the scale each way would change them.
        const bool unedited = f.get && ReadsBackAs(it->second, ShownValue(f), f.single);
        f.set(unedited ? f.get() : it->second / f.scale);
    }
}

bool CFieldDialog::ReadFields(SFieldValues& values)
{
    if (!ReadFieldsIn(this, m_Fields, m_Rules, CInputRules::MODE_MESSAGEBOX, values))
        return false;
    return Validate(values);
}

bool CFieldDialog::TakeFields()
{
    SFieldValues values;
    if (!ReadFields(values))
        return false;
    WriteFields(m_Fields, values);
    return true;
}

void CFieldDialog::OnOK()
{
    if (TakeFields())
        Apply();
}

void CFieldDialog::FocusField(int32_t id)
{
    CInputRules::FocusControl(this, id);
}

CString CFieldDialog::GetText(int32_t id) const
{
    QWidget* w = GetDlgItem(id);
    return w ? GetControlText(w) : CString();
}

void CFieldDialog::SetText(int32_t id, const CString& text)
{
    if (QWidget* w = GetDlgItem(id)) {
        m_bShowing = true;
        SetControlText(w, text);
        m_bShowing = false;
    }
}

void CFieldDialog::SetCaption(int32_t id, const CString& text)
{
    if (QWidget* w = GetDlgItem(id))
        SetControlText(w, text);
}
