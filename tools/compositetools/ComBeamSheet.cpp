// The composite beam's item and sheet: the stud capacity kept after the
// design's record, the silent checks of every page before a design run, and
// the check grid, preview and text pane the pages share.
#include "ComBeamSheet.h"

#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QLineEdit>

#include <algorithm>

#include "GridCtrl.h"
#include "Mat.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"
#include "Stream.h"
#include "ViewPreview.h"
#include "WndData.h"

// ------------------------------------------------------------ page base

std::set<int32_t> CPgComBeam::CheckInput(int32_t mode, bool whole)
{
    if (!IsCreated())
        return {};
    // A value that is no number or that a rule refuses keeps the value
    // before it, in the page and in its control.
    CFieldTable::STake how;
    how.mode = mode;
    how.applies = [this](int32_t id) { return FieldApplies(id); };
    how.rules = [this] { return Rules(); };
    how.message = &m_Msg;
    how.showText = [this](const CString&) { ShowText(true); };
    return whole ? Table().TakeAllOrNone(this, how) : Table().TakeInput(this, how);
}

bool CPgComBeam::EntryPasses()
{
    if (CheckInput(CInputRules::MODE_SILENT).empty())
        return true;
    ShowText(true);
    QdMessageBox(m_Msg, MB_OK);
    return false;
}

bool CPgComBeam::OnKillActive()
{
    return CheckInput(CInputRules::MODE_MESSAGEBOX).empty();
}

CSH_ComBeam* CPgComBeam::ComSheet() const
{
    return dynamic_cast<CSH_ComBeam*>(Sheet());
}

CComBeamDesign* CPgComBeam::WorkDesign() const
{
    CSH_ComBeam* sheet = ComSheet();
    return sheet ? &sheet->GetDesign() : nullptr;
}

CReportView* CPgComBeam::MakeTextWindow(int32_t id)
{
    auto* view = new CReportView;
    CreateChildWindow(view, QRect(), ToWnd(this), id);
    return view;
}

void CPgComBeam::WriteText(CReportView* view, bool message, void (CComBeamDesign::*text)(COutput*))
{
    if (!view)
        return;
    view->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, view);
    if (message)
        out << m_Msg;
    else if (CComBeamDesign* d = WorkDesign())
        (d->*text)(&out);
    out.Close();
}

CViewPreview* CPgComBeam::MakePreview(int32_t id)
{
    auto* preview = new CViewPreview;
    preview->Create(QRect(), ToWnd(this), id);
    return preview;
}

int32_t CPgComBeam::FieldsBottom() const
{
    int32_t bottom = 0;
    if (QLayout* fields = layout())
        for (int32_t i = 0; i < fields->count(); ++i)
            if (QWidget* w = fields->itemAt(i)->widget(); w && !w->isHidden())
                bottom = std::max(bottom, w->geometry().bottom() + 1);
    return bottom;
}

void CPgComBeam::TakeOutOfFields(int32_t captionId)
{
    if (QWidget* caption = GetDlgItem(captionId); caption && layout())
        layout()->removeWidget(caption);
}

int32_t CPgComBeam::CaptionHeight(int32_t captionId) const
{
    const QWidget* caption = GetDlgItem(captionId);
    return caption ? caption->sizeHint().height() + 2 : 0;
}

void CPgComBeam::PlaceUnderCaption(int32_t captionId, QWidget* control, const QRect& rect)
{
    const int32_t high = CaptionHeight(captionId);
    if (QWidget* caption = GetDlgItem(captionId))
        caption->setGeometry(rect.left(), rect.top(), rect.width(), high - 2);
    if (control)
        control->setGeometry(rect.left(), rect.top() + high, rect.width(), std::max(0, rect.height() - high));
}

bool CPgComBeam::event(QEvent* event)
{
    const bool done = CPgDesign::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        QResizeEvent same(size(), size());
        resizeEvent(&same);
    }
    return done;
}

CGridCtrl* CPgComBeam::MakeCheckGrid(int32_t id, const std::vector<std::pair<const char*, int32_t>>& heads)
{
    auto* grid = new CGridCtrl;
    grid->Create(QRect(), ToWnd(this), id);
    grid->SetListStyle();
    grid->SetRowCol(1, 0, 4, static_cast<int32_t>(heads.size()));
    grid->SetDefCellHeight(22);
    for (int32_t c = 0; c < static_cast<int32_t>(heads.size()); ++c) {
        grid->SetItemText(0, c, heads[c].first);
        grid->SetColumnWidth(c, heads[c].second);
    }
    grid->ExpandColumnsToFit();
    return grid;
}

// ------------------------------------------------------------ sheet

CSH_ComBeam::CSH_ComBeam(const CString& title, QWidget* parent)
    : CDesignSheetT(title, CComBeamTool::kType, parent), m_Book("计算书", {23010, 23007, 23008, 90, 100})
{
    AddInputPage(&m_Param, true);
    AddInputPage(&m_Studs, true);
    AddInputPage(&m_Result, true);
    AddOtherPage(&m_Book);
    m_Book.SetWriter([this](COutput* out) { Output(out); });
    m_Design.Design();
}

bool CSH_ComBeam::CheckPages()
{
    for (CPgComBeam* page : {static_cast<CPgComBeam*>(&m_Param), static_cast<CPgComBeam*>(&m_Studs),
                             static_cast<CPgComBeam*>(&m_Result)}) {
        if (!page->CheckInput(CInputRules::MODE_SILENT).empty()) {
            QdMessageBox(page->Message(), MB_OK);
            return false;
        }
    }
    return true;
}

void CSH_ComBeam::UpdateDesign()
{
    uint32_t marks = 0;
    // The transfer takes every value that passes; the refused keep theirs.
    m_Param.Table().CopyToDesign(m_Design, m_Param.CheckInput(CInputRules::MODE_SILENT, false), marks);
    const std::set<int32_t> studRefused = m_Studs.CheckInput(CInputRules::MODE_SILENT, false);
    if (!studRefused.empty()) {
        // Rows, spacing and capacity reach the design together or not at
        // all; the switch of the engineer's capacity is taken on its own.
        const int32_t own = m_Studs.IntValue(CPgComBeamPegDesign::IDC_USERNV);
        m_Studs.Table().RestoreTransferred();
        m_Studs.SetValue(CPgComBeamPegDesign::IDC_USERNV, own);
    }
    m_Studs.Table().CopyToDesign(m_Design, studRefused, marks);
    m_Result.Table().CopyToDesign(m_Design, m_Result.CheckInput(CInputRules::MODE_SILENT, false), marks);
    m_bChanged = true;
}

void CSH_ComBeam::PagesFromDesign()
{
    // The item's design came without its results and computed capacity: the
    // window opens on a check of its own design, not on the rows of the one
    // the sheet was built with.
    if (!IsWndCreated())
        m_Design.Check();
}

bool CSH_ComBeam::PinDesign(double coefficient)
{
    if (!CheckPages())
        return false;
    UpdateDesign();
    m_Design.PinDesign(coefficient);
    m_Design.Check();
    UpdatePages();
    m_bChanged = false;
    return true;
}

bool CSH_ComBeam::Check()
{
    if (!CheckPages())
        return false;
    UpdateDesign();
    m_Design.Check();
    UpdatePages();
    m_bChanged = false;
    return true;
}

bool CSH_ComBeam::Output(COutput* out)
{
    if (!CheckPages())
        return false;
    UpdateDesign();
    m_Design.Output(out);
    UpdatePages();
    m_bChanged = false;
    return true;
}

// ------------------------------------------------------------ item

CComBeamTool::CComBeamTool() : CDesignToolItem(kType, "组合梁设计", SItemFlags{}, &CreateComBeamSheet) {}

CDesignSheet* CreateComBeamSheet(CWnd* parent, int32_t type)
{
    return type == CComBeamTool::kType ? new CSH_ComBeam("简支组合梁", ToWidget(parent)) : nullptr;
}
