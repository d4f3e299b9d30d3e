// The crane beam's drawing information page: the grid of every row, its
// edits taken by the rules, and the sketch and help of the row selected.
#include "CranePlotPage.h"

#include <QLabel>
#include <QTableWidgetItem>

#include <cmath>
#include <utility>

#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "CraneText.h"
#include "Dialog.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Output.h"
#include "PlatePick.h"
#include "QtColour.h"
#include "ReportView.h"
#include "SBan.h"
#include "Sketch.h"
#include "ViewPreview.h"
#include "WndBase.h"

namespace {

const uint32_t kGrey = RGB(195, 195, 195), kBasic = RGB(220, 220, 250), kGeneral = RGB(220, 250, 220);

// The values a group's defaults set, as the design sets them.
const std::vector<EPlotValue>& GroupValues(int32_t group)
{
    static const std::vector<EPlotValue> groups[] = {
        {},
        {PV_FSHOLEEND, PV_FSWIDTH, PV_FSLENGTH, PV_FSWELD},
        {PV_COLCOUNT, PV_COLD1, PV_COLD2, PV_COLD3, PV_BRAKED4, PV_BRAKED5},
        {PV_SUPD1, PV_SUPD2, PV_SUPD3},
        {PV_LINKD1, PV_LINKD2, PV_LINKD3, PV_FILLW, PV_FILLH},
        {PV_VBRIBW, PV_VBD1, PV_VBD2, PV_VBD3, PV_VBD4},
        {PV_HTD4, PV_HTD5},
    };
    return groups[group >= 1 && group <= 6 ? group : 0];
}

} // namespace

CPgCraneBeamPlot::CPgCraneBeamPlot() : CPgCraneBase("绘图参数", PlotFields(m_Data), {}, {}, {}) {}

bool CPgCraneBeamPlot::OnInitDialog()
{
    CPgCraneBase::OnInitDialog();
    if (CViewPreview* unused = m_Pane.Preview())
        unused->hide();
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), this, IDC_GRID);
    SetUpCraneGrid(*m_pGrid, true);
    m_pGrid->SetListMode(false);
    m_pPicture = CreateSketch(this, IDC_PICTURE, QRect(0, 0, 460, 195));
    m_pGrid->SetEditHandler([this](int32_t row, int32_t col, const CString& text, int32_t index) {
        return col == 2 && EndEdit(row, text, index);
    });
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == 2)
            DoubleClick(row);
    });
    QObject::connect(m_pGrid, &QTableWidget::itemSelectionChanged, this, [this] {
        if (SelectedRow() > 0)
            ShowRow();
    });
    return true;
}

void CPgCraneBeamPlot::resizeEvent(QResizeEvent* event)
{
    CPgCraneBase::resizeEvent(event);
    const int cx = width(), cy = height();
    if (!m_pGrid || !m_pPicture || !m_Pane.Report())
        return;
    m_pPicture->setGeometry(cx - 470, 10, 460, 195);
    m_Pane.Report()->setGeometry(cx - 470, 215, 460, std::max(cy - 225, 50));
    m_pGrid->setGeometry(11, 10, std::max(cx - 490, 200), std::max(cy - 20, 100));
    m_pGrid->ExpandColumnsToFit();
}

int32_t CPgCraneBeamPlot::RowOf(const CString& caption) const
{
    for (size_t i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i].caption == caption)
            return static_cast<int32_t>(i) + 1;
    return 0;
}

int32_t CPgCraneBeamPlot::ShownPicture() const
{
    return ShownSketch(this, IDC_PICTURE);
}

int32_t CPgCraneBeamPlot::SelectedRow() const
{
    if (!m_pGrid)
        return 0;
    std::vector<int32_t> rows;
    m_pGrid->GetSel(rows);
    for (int32_t r : rows)
        if (r >= 1)
            return r;
    return 0;
}

void CPgCraneBeamPlot::UpdatePage()
{
    CCraneBeamDesign* d = Design();
    if (!d)
        return;
    m_Data = PlotFromDesign(*d);
    BuildGrid();
}

void CPgCraneBeamPlot::UpdateDesign()
{
    if (CCraneBeamDesign* d = Design())
        PlotToDesign(m_Data, *d);
}

void CPgCraneBeamPlot::CollectForSave()
{
    if (IsCreated() && m_pGrid)
        UpdateDesign();
}

bool CPgCraneBeamPlot::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    UpdatePage();
    ShowRow();
    return true;
}

bool CPgCraneBeamPlot::OnKillActive()
{
    if (!IsCreated() || !m_pGrid)
        return true;
    // An edit still open is ended first, so what it holds is checked.
    m_pGrid->setCurrentItem(nullptr);
    UpdateDesign();
    return true;
}

void CPgCraneBeamPlot::BuildGrid()
{
    m_Rows = PlotRows(m_Data);
    if (!m_pGrid)
        return;
    const QSignalBlocker block(m_pGrid);
    const auto n = static_cast<int32_t>(m_Rows.size());
    FillPlotListHead(*m_pGrid, n);
    for (int32_t r = 1; r <= n; ++r)
        FillRow(r);
    m_pGrid->ExpandColumnsToFit();
}

void CPgCraneBeamPlot::FillRow(int32_t r)
{
    const SPlotRow& row = m_Rows[static_cast<size_t>(r - 1)];
    const bool header = row.kind == EPlotRow::Header || row.kind == EPlotRow::Defaults;
    m_pGrid->SetItemText(r, 0, CString());
    m_pGrid->SetItemBkColour(r, 0, kGrey);
    m_pGrid->SetItemState(r, 0, GVIS_READONLY);
    m_pGrid->SetItemText(r, 1, row.caption);
    m_pGrid->SetItemBkColour(r, 1, header ? kGrey : row.general ? kGeneral : kBasic);
    m_pGrid->SetItemState(r, 1, GVIS_READONLY);
    if (row.kind == EPlotRow::Combo) {
        int32_t index = 0;
        for (size_t k = 0; k < row.optionValues.size(); ++k)
            if (row.optionValues[k] == m_Data.sw[row.index])
                index = static_cast<int32_t>(k);
        m_pGrid->SetComboCell(r, 2, row.options, index, !row.readOnly);
        return;
    }
    m_pGrid->SetItemText(r, 2, PlotCellText(m_Data, row));
    m_pGrid->SetItemState(r, 2, row.readOnly ? static_cast<uint32_t>(GVIS_READONLY) : 0u);
    if (header)
        m_pGrid->SetItemBkColour(r, 2, row.kind == EPlotRow::Defaults ? kGeneral : kGrey);
    if (row.kind == EPlotRow::Defaults)
        m_pGrid->SetItemFormat(r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

bool CPgCraneBeamPlot::EndEdit(int32_t r, const CString& text, int32_t index)
{
    if (r < 1 || r > static_cast<int32_t>(m_Rows.size()))
        return false;
    const SPlotRow row = m_Rows[static_cast<size_t>(r - 1)];
    const CCraneBeamDesign* d = Design();
    const int32_t key = PlotFieldKey(row);
    if (row.readOnly || !d || !key)
        return false;
    // The cell's entry as its field reads it. A number the grid does not
    // take (none, like an empty cell, or a clearly negative one) is no
    // number: refused, never read as 0. A list gives its entry's switch
    // value.
    CString entry = text;
    double x = 0.0;
    bool said = false; // the entry's refusal was said already
    if (row.kind == EPlotRow::Combo) {
        if (index < 0 || static_cast<size_t>(index) >= row.optionValues.size())
            return false;
        entry = CString::Formatted("%d", row.optionValues[static_cast<size_t>(index)]);
    } else if (row.kind != EPlotRow::Name && (!m_pGrid || !CellEntry(*m_pGrid, r, 2, text, x, 1))) {
        entry = CString();
        said = true;
    }
    CString message;
    SFieldTake how;
    how.mode = CInputRules::MODE_SILENT;
    how.message = &message;
    how.entry = [key, &entry](const SField& f, CString& typed) {
        typed = entry;
        return f.ctrl.id == key;
    };
    how.applies = [key](int32_t id) { return id == key; };
    // A length is taken only while the whole copy keeps the drawing rules.
    if (row.kind == EPlotRow::Value)
        how.more = [this, d](CString& why, int32_t&) {
            why = PlotRefusal(*d, m_Data);
            return why.IsEmpty();
        };
    if (!TakeFieldsIn(this, Table().Fields(), CInputRules(PlotInputRules()), how).empty()) {
        if (!message.IsEmpty())
            QdMessageBox(message + "，修改无效!", MB_OK);
        else if (!said && m_pGrid)
            // A scale or count no int holds has no rule's words.
            QdMessageBox(InvalidInputText(m_pGrid->CellName(r, 2, 1).c_str()), MB_OK);
        return false;
    }
    switch (row.kind) {
    case EPlotRow::Combo:
        // The joint and the truss's members change which rows take values
        // and the sketch.
        BuildGrid();
        if (m_pGrid)
            m_pGrid->SelectRow(r);
        ShowRow();
        return true;
    case EPlotRow::Scale:
    case EPlotRow::Rows: FillRow(r); return false; // the cell shows the whole number, not what was typed
    default: return true;
    }
}

void CPgCraneBeamPlot::DoubleClick(int32_t r)
{
    if (r < 1 || r > static_cast<int32_t>(m_Rows.size()))
        return;
    const SPlotRow& row = m_Rows[static_cast<size_t>(r - 1)];
    CCraneBeamDesign* d = Design();
    if (!d)
        return;
    if (row.kind == EPlotRow::Defaults) {
        // The design sets the group's general values from the page's basic
        // ones; the defaults are not checked against the rules.
        UpdateDesign();
        d->m_Detail.SetPlotInfo(row.index);
        const SPlotData fresh = PlotFromDesign(*d);
        for (EPlotValue v : GroupValues(row.index))
            m_Data.v[v] = fresh.v[v];
        if (row.index == 5)
            m_Data.vbrib = fresh.vbrib;
        if (row.index == 1)
            m_Data.fsban = fresh.fsban;
        BuildGrid();
        m_pGrid->SelectRow(r);
        return;
    }
    if (row.kind != EPlotRow::Plate)
        return;
    CPtr<CSBan>& plate = row.index == 0 ? m_Data.fsban : m_Data.vbrib;
    if (PickPlate(this, m_Data.lib, plate, row.index == 0 ? "平板支座底板板件选择" : "垂直支撑加劲肋板件选择"))
        FillRow(r);
}

void CPgCraneBeamPlot::ShowRow()
{
    const int32_t r = SelectedRow();
    if (r >= 1 && r <= static_cast<int32_t>(m_Rows.size())) {
        // A row without a sketch leaves the last one.
        const int32_t picture = m_Rows[static_cast<size_t>(r - 1)].picture;
        if (picture > 0)
            ShowSketch(m_pPicture, picture);
    }
    WriteHelp();
}

void CPgCraneBeamPlot::WriteHelp()
{
    const int32_t r = SelectedRow();
    const CCraneBeamDesign* d = Design();
    WriteIntoView(m_Pane.Report(), [&](COutput& out) {
        out.SetFontSize(12);
        if (d && r >= 1 && r <= static_cast<int32_t>(m_Rows.size()))
            WritePlotHelp(m_Rows[static_cast<size_t>(r - 1)].help, *d, out);
    });
}
