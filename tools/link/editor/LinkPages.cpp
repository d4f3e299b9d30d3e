// The joint editor's page frame and its result, book and drawing pages: the
// fields, the grid, the preview, input checks and activation.
#include "LinkPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <QHeaderView>

#include "TextFit.h"
#include "ResultGrid.h"
#include "GMani.h"
#include "Graph.h"
#include "GText.h"
#include <QResizeEvent>

#include "FieldScroll.h"
#include "GridCtrl.h"
#include "LinkSheet.h"
#include "MessageSink.h"
#include "Output.h"
#include "QtColour.h"
#include "ResultGroups.h"
#include "TextStyle.h"
#include "ViewPreview.h"
#include "WndData.h"

QPushButton* MakeCommandButton(QWidget* page, const char* caption, int32_t id)
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    CreateChildWindow(button, QRect(), ToWnd(page), id);
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, id] { SendWndMessage(page, WM_COMMAND, static_cast<uintptr_t>(id), 0); });
    return button;
}

SInputRule PageRule(int32_t field, ERefuse refuse, double bound, const char* message)
{
    SInputRule r;
    r.field = field;
    r.refuse = refuse;
    r.bound = bound;
    r.message = message;
    r.tolerance = 0.0;
    return r;
}

void InitResultGrid(CGridCtrl& grid)
{
    grid.DeleteAllItems();
    grid.SetRowCol(1, 0, 1, 4);
    const std::pair<const char*, int32_t> heads[] = {{"比较内容", 85}, {"数值", 40}, {"限值", 50}, {"结果", 25}};
    for (int32_t c = 0; c < 4; ++c) {
        grid.SetItemText(0, c, heads[c].first);
        grid.SetColumnWidth(c, heads[c].second);
    }
    grid.ExpandColumnsToFit();
}

CPgLink::CPgLink(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other, bool buttons)
    : CPropertyPage(caption,
                    [&] {
                        std::vector<SCtrlDef> all;
                        for (const SField& f : fields)
                            all.push_back(f.ctrl);
                        all.insert(all.end(), other.begin(), other.end());
                        return all;
                    }()),
      m_Fields(std::move(fields)), m_bButtons(buttons)
{
    // A number that does not read is refused with the pages' own words,
    // never taken as 0.
    for (SField& f : m_Fields)
        if ((f.kind == EFieldKind::Real || f.kind == EFieldKind::Int) && !f.unreadable)
            f.unreadable = kNotANumber;
}

CShBase* CPgLink::Sheet() const
{
    return LinkSheetOf(this);
}

CLinkBase* CPgLink::Joint() const
{
    CShBase* sheet = Sheet();
    return sheet ? sheet->Joint() : nullptr;
}

bool CPgLink::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setColumnStretch(grid->columnCount(), 1);
    }
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), ToWnd(this), IDC_PREVIEW);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(0, 0, 100, 100), ToWnd(this), IDC_GRID);
    m_pGrid->SetFixedRowSelection(false);
    m_pGrid->SetFixedColumnSelection(false);
    m_pGrid->SetTrackFocusCell(false);
    m_pGrid->SetFrameFocusCell(false);
    m_pGrid->SetListMode(true);
    m_pGrid->SetEditable(false);
    m_pGrid->SetSingleRowSelection(true);
    m_pGrid->SetFixedBkColor(RGB(236, 233, 216));
    if (m_bButtons) {
        MakeCommandButton(this, "自动设计", IDC_DESIGN)->setDefault(true);
        MakeCommandButton(this, "验算", IDC_CHECK);
    }
    // Every change of a control is a change of the page; an edit becomes one
    // only once its entry is finished (Enter, or the focus leaves it): each
    // keystroke's prefix ("6" of "65") would be a value of its own.
    for (const SCtrlDef& c : Controls()) {
        const int32_t id = c.id;
        QWidget* w = GetDlgItem(id);
        if (auto* edit = dynamic_cast<QLineEdit*>(w))
            QObject::connect(edit, &QLineEdit::editingFinished, this, [this, id] { OnEntryFinished(id); });
        else if (auto* combo = dynamic_cast<QComboBox*>(w))
            QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                             [this, id] { OnControlChanged(id); });
        else if (auto* box = dynamic_cast<QAbstractButton*>(w); box && box->isCheckable())
            QObject::connect(box, &QAbstractButton::clicked, this, [this, id] { OnControlChanged(id); });
    }
    return true;
}

void CPgLink::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    PlaceChildren();
}

bool CPgLink::event(QEvent* event)
{
    const bool done = CPropertyPage::event(event);
    // Through resizeEvent, so the buttons a page places itself (the
    // library designs) keep their places when the fields are laid out anew.
    if (event->type() == QEvent::LayoutRequest) {
        QResizeEvent same(size(), size());
        resizeEvent(&same);
    }
    return done;
}

void CPgLink::PlaceChildren()
{
    if (!m_pPreview)
        return;
    const int cx = width(), cy = height();
    // The buttons below the grid, each as wide and the row as high as their
    // captions need at the page's font.
    std::vector<QWidget*> buttons;
    for (auto id = m_ButtonRow.rbegin(); id != m_ButtonRow.rend(); ++id)
        if (QWidget* b = GetDlgItem(*id); b && !b->isHidden())
            buttons.push_back(b);
    const SButtonRow row;
    const int32_t below = buttons.empty() ? 10 : ButtonRowHeight(buttons, row) + 2 * 10;
    // The fields keep to the left of the preview and above the grid. Where
    // their captions need more room than that they take it: the preview
    // gives up width (up to half the page), and the grid starts lower where
    // captions still wrap. The grid keeps room for its heading and a few
    // rows: where the fields would leave less, they shrink towards what they
    // need at least (their lists scroll).
    int32_t right = 425;
    int32_t top = m_nGridTop;
    if (QLayout* fields = layout()) {
        const auto rowsHigh = [this](int32_t rows) {
            return (1 + rows) * m_pGrid->verticalHeader()->defaultSectionSize() + 2 * m_pGrid->frameWidth();
        };
        const int32_t grid = rowsHigh(m_nGridRows);
        // The fields move into their scrolling area once, shown, they need
        // more than the room above the grid's heading and first rows.
        if (isVisible() && FieldGrid(this) == fields) {
            const QMargins now = fields->contentsMargins();
            const int least =
                fields->hasHeightForWidth() ? fields->minimumHeightForWidth(cx) : fields->minimumSize().height();
            if (least - now.bottom() > cy - below - rowsHigh(m_nScrollRows)) {
                ScrollFields(this);
                fields = layout();
            }
        }
        const bool scrolls = FieldGrid(this) != fields;
        const QMargins now = fields->contentsMargins();
        // Scrolling, the fields keep their captions on one line beside a
        // vertical scroll bar.
        right = std::max(right,
                         std::min(scrolls ? FieldsLeastRight(this) : fields->sizeHint().width() - now.right(), cx / 2));
        const int32_t wide = std::max(0, cx - right);
        if (wide != now.right())
            fields->setContentsMargins(10, 10, wide, now.bottom());
        const int need = fields->hasHeightForWidth() ? fields->heightForWidth(cx) : fields->minimumSize().height();
        const int least =
            fields->hasHeightForWidth() ? fields->minimumHeightForWidth(cx) : fields->minimumSize().height();
        top = std::max(top, need - now.bottom());
        if (scrolls)
            top = std::max(std::min(top, cy - below - grid), 10 + 2 * fontMetrics().height());
        else
            top = std::max(std::min(top, cy - below - grid), least - now.bottom());
        fields->setContentsMargins(10, 10, wide, std::max(0, cy - top));
        // The scrolling area ends above the grid however high its fields
        // would be laid out.
        if (scrolls)
            if (auto* area = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
                area && area->maximumHeight() != std::max(0, top - 10))
                area->setMaximumHeight(std::max(0, top - 10));
    }
    m_pPreview->setGeometry(right + 10, 10, std::max(0, cx - right - 19), std::max(0, cy - 19));
    m_pGrid->setGeometry(10, top, right - 10, std::max(0, cy - top - below));
    m_pGrid->ExpandColumnsToFit();
    PlaceButtonsLeftward(buttons, right, cy - 10, row);
}

void CPgLink::OnCommand(int32_t id)
{
    if (id == IDC_DESIGN)
        OnAutoDesign();
    else if (id == IDC_CHECK)
        OnRecheck();
}

bool CPgLink::BeginActivation()
{
    const CShBase* sheet = Sheet();
    if (!IsCreated() || !sheet || !sheet->IsReady())
        return false;
    m_bVisited = true;
    return true;
}

void CPgLink::ShowFields()
{
    for (const SField& f : m_Fields)
        ShowFieldIn(this, f);
}

void CPgLink::OnEntryFinished(int32_t id)
{
    CString message;
    int32_t at = 0;
    if (ReadAndCheck(message, at)) {
        OnControlChanged(id);
        return;
    }
    // Refused: every field shows the value the page holds (a refused one
    // the value last taken), the joint is drawn as it holds them, and the
    // engineer is told where he is.
    ShowFields();
    ShowPreview(1, CString());
    QdMessageBox(message, MB_OK);
}

bool CPgLink::ValidateInput(bool show)
{
    CString message;
    int32_t id = 0;
    if (ReadAndCheck(message, id))
        return true;
    if (show) {
        QdMessageBox(message, MB_OK);
        CInputRules::FocusControl(this, id);
    } else {
        ShowPreview(0, message);
    }
    return false;
}

bool CPgLink::ReadAndCheck(CString& message, int32_t& id)
{
    // A list or box is taken as it is used: a switch that asks for another
    // value (two rows ask for their spacing) stays while that value is
    // entered. The entries go by the fields' rule.
    std::vector<SField> switches, entries;
    for (const SField& f : m_Fields)
        (f.kind == EFieldKind::Choice || f.kind == EFieldKind::Check ? switches : entries).push_back(f);
    TakeFieldsIn(this, switches, CInputRules(), SFieldTake());
    SFieldTake how;
    how.mode = CInputRules::MODE_SILENT;
    how.message = &message;
    how.focus = &id;
    how.derived = [&switches](int32_t key, double& value) {
        for (const SField& f : switches)
            if (f.ctrl.id == key && f.IsValue()) {
                value = f.get();
                return true;
            }
        return false;
    };
    how.more = [this](CString& why, int32_t& at) { return CheckMore(why, at); };
    return TakeFieldsIn(this, entries, m_Rules, how).empty();
}

bool CPgLink::TakeControls()
{
    SFieldTake how;
    how.mode = CInputRules::MODE_SILENT;
    return TakeFieldsIn(this, m_Fields, CInputRules(), how).empty();
}

void CPgLink::ShowPreview(int32_t view, const CString& message)
{
    CLinkBase* joint = Joint();
    if (!m_pPreview || !joint)
        return;
    CPtr<CGraph> graph(new CGraph);
    CLinkBase::BuildLayerTable(graph, 0, false);
    // A joint whose inputs are refused is not drawn (drawing cuts its
    // members' lines, and a refused count could draw without end): the
    // preview gives the reason.
    const CString text = message.IsEmpty() ? joint->InputRefusal() : message;
    if (text.IsEmpty()) {
        joint->GenGraph(graph, 0, PreviewView(view));
    } else {
        CGMani* mani = graph->GetMani();
        const CTextStyle* style = mani->GetCurTextStyle();
        const double s = graph->GetDrawProp().toD() * graph->GetMinTextProp().toD();
        const double t = s * (style ? style->GetTextH().toD() : 3.5);
        const double w = s * (style ? style->GetTextB(text).toD() : 3.5 * text.GetLength());
        mani->AddLine(CPt2D(0.0, 1.2 * t), CPt2D(1.2 * w, 1.2 * t));
        mani->Add(CText(CPt2D(0.0, 0.0), "提示：", CReal(0.0)));
        mani->Add(CText(CPt2D(0.0, -1.2 * t), text, CReal(0.0)));
        mani->AddLine(CPt2D(0.0, -1.5 * t), CPt2D(1.2 * w, -1.5 * t));
    }
    m_pPreview->SetGraph(graph);
}

bool CPgBase::OnInitDialog()
{
    CPgLink::OnInitDialog();
    InitResultGrid(*Grid());
    return true;
}

void CPgBase::FillResults()
{
    CLinkBase* joint = Joint();
    if (!Grid() || !joint)
        return;
    std::vector<CResultInfo> rows = ResultsOfGroups(joint->Results(), m_Keys);
    // A joint that refused its inputs has one row, of no element: every
    // page shows it.
    if (rows.empty() && joint->Results().size() == 1 && !joint->Results().front().m_bPassed &&
        joint->Results().front().m_strItem == CString("输入数据"))
        rows = joint->Results();
    ShowCheckList(*Grid(), rows);
}

bool CPgBase::OnSetActive()
{
    if (!BeginActivation())
        return true;
    Refresh();
    Sheet()->Generate();
    Sheet()->Recheck();
    FillResults();
    ShowPreview(1, CString());
    return true;
}

bool CPgBase::OnKillActive()
{
    if (!IsVisited())
        return true;
    if (!ValidateInput(true))
        return false;
    ApplyToEles();
    return true;
}

void CPgBase::OnAutoDesign()
{
    if (!ValidateInput(true) || QdMessageBox(kAskDesign, MB_YESNO) != IDYES)
        return;
    ApplyToEles();
    if (Sheet()->AutoDesign()) {
        ShowPreview(1, CString());
        Refresh();
        FillResults();
    } else {
        QdMessageBox(Joint()->GetMessage(), MB_OK);
    }
}

void CPgBase::OnRecheck()
{
    ApplyToEles();
    if (!ValidateInput(true) || QdMessageBox(kAskCheck, MB_YESNO) != IDYES)
        return;
    Sheet()->Recheck(true);
    FillResults();
}

void CPgBase::OnEditChange()
{
    if (!ValidateInput(false))
        return;
    ApplyToEles();
    Sheet()->Generate();
    ShowPreview(1, CString());
}

CPgResult::CPgResult() : CPgBase("验算结果", {}, {}, false)
{
    SetResultKeys({-1});
}

CPgOutput::CPgOutput() : CBookPage("计算书", {29016, 29013, 29014, 90, 100}) {}

bool CPgOutput::CanWrite() const
{
    const CShBase* sheet = LinkSheetOf(this);
    return sheet && sheet->IsReady();
}

bool CPgOutput::OnSetActive()
{
    if (CShBase* sheet = LinkSheetOf(this); sheet && sheet->IsReady())
        sheet->Generate();
    return CBookPage::OnSetActive();
}

void CPgOutput::WriteBook(COutput& out)
{
    out.SetTitle(0);
    if (CShBase* sheet = LinkSheetOf(this))
        sheet->WriteCalcBook(out);
}

CPgDraw::CPgDraw() : CDrawingPage("出图") {}

bool CPgDraw::OnSetActive()
{
    CShBase* sheet = LinkSheetOf(this);
    if (!sheet || !sheet->IsReady())
        return true;
    sheet->Generate();
    CPtr<CGraph> graph(new CGraph);
    CLinkBase::BuildLayerTable(graph, 0, false);
    // A joint whose inputs are refused is not drawn, as on the pages.
    if (sheet->Joint()->InputRefusal().IsEmpty())
        sheet->Joint()->GenGraph(graph, 3, 3);
    SetGraph(graph);
    return true;
}

namespace {

// Whether the axis is the member's own as a page reads it back (its
// length alone when the page reads no more of it).
bool AxisAsRead(const CLine& own, const CLine& typed, bool lengthOnly)
{
    const auto single = [](const CReal& v) { return static_cast<float>(v.toD()); };
    if (single(own.GetLength()) != single(typed.GetLength()))
        return false;
    return lengthOnly ||
           (single(own.GetStPt().x) == single(typed.GetStPt().x) &&
            single(own.GetStPt().y) == single(typed.GetStPt().y) && single(own.GetAngle()) == single(typed.GetAngle()));
}

} // namespace

bool CPgLink::JointRefused() const
{
    const CLinkBase* joint = Joint();
    return joint && !joint->InputRefusal().IsEmpty();
}

void CPgLink::LayMember(CLinkSec& member, const CPtr<CSecBase>& sec, const CLine* axis, bool changed,
                        bool lengthOnly) const
{
    const CPtr<CSecBase>& own = member.GetSec();
    const bool sameSection = own.get() == sec.get() || (own && sec && own->Comp(*sec));
    if (!changed && sameSection && (!axis || AxisAsRead(member.Line(), *axis, lengthOnly)) && JointRefused())
        return;
    member.SetSec(sec, axis);
}

void CPgLink::LayMemberCopy(CLinkSec& member, const CPtr<CSecBase>& sec, const CLine* axis, bool lengthOnly) const
{
    if (member.GetSec() && member.GetSec()->Comp(*sec) && JointRefused())
        LayMember(member, member.GetSec(), axis, false, lengthOnly);
    else
        member.SetSec(CPtr<CSecBase>(static_cast<CSecBase*>(sec->Clone())), axis);
}

void CPgLink::LayAxis(CLinkSec& member, const CLine& axis, bool changed) const
{
    if (!changed && AxisAsRead(member.Line(), axis, false) && JointRefused())
        return;
    member.SetLine(&axis);
}

bool PassesRules(const std::vector<SInputRule>& rules, const std::function<bool(int32_t, double&)>& value,
                 CString& message, int32_t& id)
{
    const CInputRules table(rules); // the refusal points into it
    const SInputRule* broken = table.FirstBroken(value);
    if (!broken)
        return true;
    message = broken->message;
    id = broken->FocusId();
    return false;
}
