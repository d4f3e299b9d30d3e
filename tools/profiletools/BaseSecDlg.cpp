// The single-section dialog run from a definition row: its dimension
// controls, the rolled-section library records, the visibility of each set
// and the section built from what the engineer typed or picked.
#include "BaseSecDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

#include "GridCtrl.h"
#include "ReportView.h"
#include "SecData.h"
#include "SecHelpers.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

// π as the stored lip angles were always converted with.
constexpr double kPi = 3.1415926535897;

const char* const kNoControl = "控件不存在！";

constexpr int kEditWidth = 90;

double Shown(double stored, EDimShow show)
{
    switch (show) {
    case EDimShow::Angle: return stored / kPi * 180.0;
    case EDimShow::AngleZ: return stored * 180.0 / kPi;
    case EDimShow::Plain: break;
    }
    return stored;
}

double Stored(double shown, EDimShow show)
{
    return show == EDimShow::Plain ? shown : shown / 180.0 * kPi;
}

CString Unbracketed(const CString& name)
{
    const int n = name.GetLength();
    if (n >= 2 && name[0] == '[' && name[n - 1] == ']')
        return name.Mid(1, n - 2);
    return name;
}

} // namespace

CBaseSecDlg::CBaseSecDlg(const SSingleSecDef& def)
    : CSecDlg(Controls(def), def.tool, CSecBase::CreateSec(def.tool)), m_Def(def)
{
}

std::vector<SCtrlDef> CBaseSecDlg::Controls(const SSingleSecDef& def)
{
    std::vector<SCtrlDef> c;
    // The top row: source; machine type and library in one place; table;
    // material.
    c.push_back({IDC_SOURCE, ECtrl::DropList, "", "", {}, {}, SPlace(0, 0)});
    c.push_back({IDC_MACHINE, ECtrl::DropList, "", "", {}, {}, SPlace(0, 1), "焊接;轧制;冷弯;其它"});
    c.push_back({IDC_LIBRARY, ECtrl::DropList, "", "", {}, {}, SPlace(0, 1)});
    c.push_back({IDC_TABLE, ECtrl::DropList, "", "", {}, {}, SPlace(0, 2)});
    c.push_back({IDC_MATERIAL, ECtrl::DropList, "", "", {}, {}, SPlace(0, 3)});
    c.push_back({IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(1, 0, 1, 4)});
    int32_t rows = 0;
    for (const SDimCtl& d : def.ctls) {
        c.push_back({d.label, ECtrl::Label, d.text, "", {}, {}, SPlace(2 + d.row, 2 * d.side)});
        c.push_back({d.edit, ECtrl::Edit, "", "", {}, {}, SPlace(2 + d.row, 2 * d.side + 1)});
        rows = std::max(rows, d.row + 1);
    }
    int32_t row = 2 + rows;
    if (def.slope) {
        c.push_back({IDC_NOSLOPE, ECtrl::Radio, "截面翼缘无坡度", "", {}, {}, SPlace(row++, 0, 1, 4), "", true});
        c.push_back({IDC_HASSLOPE, ECtrl::Radio, "截面翼缘有坡度，为1：", "", {}, {}, SPlace(row, 0, 1, 3)});
        // Starts a group of its own, so that the radio group ends here.
        c.push_back({IDC_SLOPE, ECtrl::Edit, "", "", {}, {}, SPlace(row++, 3), "", true});
    }
    if (def.HasDetail()) {
        c.push_back({IDC_SEPARATOR, ECtrl::Label, "", "", {}, {}, SPlace(row++, 0, 1, 4), "", true});
        c.push_back({IDC_SWITCH, ECtrl::Button, "切换至详细数据>>", "", {}, {}, SPlace(row++, 2, 1, 2)});
    }
    return c;
}

// ------------------------------------------------------------- creation

void CBaseSecDlg::OnCreate()
{
    CWndData data(this);
    m_pGrid = new CGridCtrl(this);
    m_pGrid->Create(QRect(0, 0, 100, 100), this, IDC_RECORDS);
    m_pPreview = MakePreview(IDC_PREVIEW);
    m_pReport = MakeReport(IDC_REPORT);

    MakeSketch();
    if (QLabel* line = data.GetStatic(IDC_SEPARATOR)) {
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setFixedHeight(2);
    }

    m_pGrid->SetListStyle();
    m_pGrid->SetRowCol(1, 0, 1, 1);
    m_pGrid->SetSingleRowSelection(true);
    QObject::connect(m_pGrid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row > 0)
            Guarded([&] { OnDataChanged(); });
    });
    // Moving through the records with the arrow keys chooses the record, as a
    // click does (the click itself is handled above).
    QObject::connect(m_pGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row > 0 && row != previous && m_pGrid->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
            Guarded([&] {
                m_pGrid->SetSel({row});
                OnDataChanged();
            });
    });

    QComboBox* source = data.GetComboBox(IDC_SOURCE);
    source->addItem(ToQString(CString("自定义")));
    const CString key = m_pSec->GetType();
    if (key != CString("Sec.Base.NPoly") && key != CString("Sec.Base.U"))
        source->addItem(ToQString(CString("资料库")));
    data.SetCurSel(IDC_MACHINE, 0);

    OnActivated(IDC_SOURCE, [this] { OnSourceChange(); });
    OnActivated(IDC_LIBRARY, [this] { OnLibraryChange(); });
    OnActivated(IDC_TABLE, [this] { OnTableChange(); });
    OnActivated(IDC_MACHINE, [this] { OnDataChanged(); });
    OnActivated(IDC_MATERIAL, [this] {
        ChooseMat(CWndData(this).GetComboBox(IDC_MATERIAL), m_nMode == 4   ? EMats::Steels
                                                            : m_nMode == 5 ? EMats::Concretes
                                                                           : EMats::Both);
        ShowReport();
    });

    std::vector<int32_t> edits;
    for (const SDimCtl& d : m_Def.ctls)
        edits.push_back(d.edit);
    if (m_Def.slope)
        edits.push_back(IDC_SLOPE);
    for (int32_t id : edits)
        if (QLineEdit* edit = data.GetEdit(id)) {
            edit->setFixedWidth(kEditWidth);
            // A keystroke only fills the boxes that follow from this one; the
            // section, its drawing and report take the entry once it is
            // finished (Tab, Enter, the focus leaving, a save).
            QObject::connect(edit, &QLineEdit::textChanged, this, [this, id] { Guarded([&] { OnEditChanged(id); }); });
            TakeWhenFinished(
                edit, [this] { return ReadData(); },
                [this] {
                    ShowGraph();
                    ShowReport();
                },
                [this] { m_bDetail ? FillAdvanceData() : FillBasicData(); });
        }
    if (m_Def.slope)
        for (int32_t index : {0, 1})
            if (QAbstractButton* radio = data.GetButton(index == 0 ? IDC_NOSLOPE : IDC_HASSLOPE))
                QObject::connect(radio, &QAbstractButton::clicked, this, [this, index] {
                    Guarded([&] {
                        // A click on the chosen radio keeps it chosen.
                        CWndData(this).SetCurSel(IDC_NOSLOPE, index, kNoControl);
                        OnSlopeChoice();
                    });
                });
}

void CBaseSecDlg::Layout(int W, int H)
{
    CWndData data(this);
    QComboBox* source = data.GetComboBox(IDC_SOURCE);
    if (!m_pGrid || !source)
        return;
    KeepTableLeft(W, 360);
    const int top = source->height() + 20;
    PlaceButtons(W, H - 32);
    m_pGrid->setGeometry(10, top, 350, std::max(0, H - top - 10));
    m_pPreview->setGeometry(370, 10, std::max(0, W - 380), 250);
    m_pReport->setGeometry(370, 270, std::max(0, W - 380), std::max(0, H - 280 - (m_nMode != 0 ? 32 : 0)));
    if (IsLibrarySource() && m_Cursor.GetRS()) {
        std::vector<int32_t> rows;
        m_pGrid->GetSel(rows);
        LoadTable(false);
        m_pGrid->SetSel(rows);
    }
    QComboBox* mats = data.GetComboBox(IDC_MATERIAL);
    FillMatCombo(mats, m_nMode == 4 ? EMats::Steels : m_nMode == 5 ? EMats::Concretes : EMats::Both);
    SelectSecMat(mats);
}

// --------------------------------------------------------- showing the section

void CBaseSecDlg::ShowSection()
{
    CWndData data(this);
    m_Cursor.SelectType(m_nSecType);
    QComboBox* source = data.GetComboBox(IDC_SOURCE);
    source->setCurrentIndex(m_pSec->GetIsDefine() || source->count() < 2 ? 0 : 1);
    data.SetCurSel(IDC_MACHINE, m_pSec->GetMachineType());
    m_bDetail = !m_pSec->IsBasicData();
    if (m_bDetail)
        FillAdvanceData();
    else
        FillBasicData();
    ShowBySource();

    if (!IsLibrarySource()) {
        SwitchDetail();
    } else {
        int library = -1;
        CString table;
        long record = 0;
        m_pSec->GetLibParam(library, table, record);
        QComboBox* libraries = data.GetComboBox(IDC_LIBRARY);
        QComboBox* tables = data.GetComboBox(IDC_TABLE);
        FillLibraries();
        libraries->setCurrentIndex(libraries->findData(library));
        tables->clear();
        m_pGrid->DeleteAllItems();
        m_RowIds.clear();
        if (libraries->currentIndex() >= 0) {
            m_Cursor.SelectLibrary(library);
            FillTables();
            tables->setCurrentIndex(tables->findText(ToQString(Unbracketed(table))));
            if (tables->currentIndex() >= 0) {
                LoadTable(true);
                for (size_t r = 1; r < m_RowIds.size(); ++r)
                    if (m_RowIds[r] == record) {
                        m_pGrid->SelectRow(static_cast<int32_t>(r));
                        m_pGrid->SetSel({static_cast<int32_t>(r)});
                        break;
                    }
            }
        }
    }
    QComboBox* mats = data.GetComboBox(IDC_MATERIAL);
    FillMatCombo(mats, m_nMode == 4 ? EMats::Steels : m_nMode == 5 ? EMats::Concretes : EMats::Both);
    SelectSecMat(mats);
    ShowGraph();
    ShowReport();
}

bool CBaseSecDlg::IsLibrarySource() const
{
    const auto* source = dynamic_cast<QComboBox*>(GetDlgItem(IDC_SOURCE));
    return source && source->currentIndex() == 1;
}

void CBaseSecDlg::ShowBySource()
{
    const bool library = IsLibrarySource();
    CWndData data(this);
    m_pGrid->setVisible(library);
    data.SetVisible(IDC_LIBRARY, library);
    data.SetVisible(IDC_TABLE, library);
    data.SetVisible(IDC_MACHINE, !library);
    data.SetVisible(IDC_SKETCH, !library);
    ShowBasicData(!library);
}

void CBaseSecDlg::ApplyVisibility(bool show)
{
    CWndData data(this);
    auto inSet = [this](EDimSet set) { return set == EDimSet::Both || (set == EDimSet::Detailed) == m_bDetail; };
    for (const SDimCtl& d : m_Def.ctls) {
        const bool visible = show && inSet(d.set);
        data.SetVisible(d.label, visible);
        data.SetVisible(d.edit, visible);
    }
    if (m_Def.slope)
        for (int32_t id : {IDC_NOSLOPE, IDC_HASSLOPE, IDC_SLOPE})
            data.SetVisible(id, show && m_bDetail);
    if (m_Def.HasDetail()) {
        data.SetVisible(IDC_SEPARATOR, show);
        data.SetVisible(IDC_SWITCH, show);
    }
}

void CBaseSecDlg::ShowBasicData(bool show)
{
    ApplyVisibility(show);
    if (!m_Def.HasDetail()) {
        SetSketch(m_Def.sketchSimple, m_nSecType);
        return;
    }
    if (!show)
        return;
    // The set shown may have changed with a library record.
    CWndData(this).SetString(IDC_SWITCH, m_bDetail ? "切换至简单数据>>" : "切换至详细数据>>");
    if (m_Def.relabel)
        CWndData(this).SetString(m_Def.relabel, m_bDetail ? m_Def.relabelDetailed : m_Def.relabelSimple);
    SetSketch(m_bDetail ? m_Def.sketchDetailed : m_Def.sketchSimple, m_nSecType);
    FocusFirstEdit();
}

void CBaseSecDlg::SwitchDetail()
{
    if (!m_Def.HasDetail())
        return;
    ApplyVisibility(true);
    CWndData data(this);
    data.SetString(IDC_SWITCH, m_bDetail ? "切换至简单数据>>" : "切换至详细数据>>");
    if (m_Def.relabel)
        data.SetString(m_Def.relabel, m_bDetail ? m_Def.relabelDetailed : m_Def.relabelSimple);
    SetSketch(m_bDetail ? m_Def.sketchDetailed : m_Def.sketchSimple, m_nSecType);
    FocusFirstEdit();
}

void CBaseSecDlg::FocusFirstEdit()
{
    if (QLineEdit* edit = CWndData(this).GetEdit(m_Def.firstEdit)) {
        edit->setFocus();
        edit->selectAll();
    }
}

// ----------------------------------------------------- the two sets of data

void CBaseSecDlg::Fill(const std::vector<SDimRead>& set, bool detailed)
{
    m_bFilling = true;
    CWndData data(this);
    for (const SDimRead& e : set)
        data.SetReal(e.edit, Shown(m_pSec->Get(e.id).toD(), e.show), -1);
    if (detailed && m_Def.slope)
        FillSlope();
    m_bFilling = false;
}

bool CBaseSecDlg::Read(const std::vector<SDimRead>& set, bool detailed)
{
    if (set.empty())
        return true;
    CWndData data(this);
    CSecData d;
    for (const SDimRead& e : set) {
        CReal v;
        if (!data.GetReal(e.edit, v, CString()))
            return false;
        d[e.id] = Stored(v.toD(), e.show);
    }
    if (detailed && m_Def.slope) {
        CReal slope;
        if (!ReadSlope(slope))
            return false;
        d[SEC_S] = slope;
    }
    // A radius the tables' rule gave, still shown as it gave it, is none
    // typed: it follows the thickness.
    bool ruled = false;
    for (int32_t id : {SEC_RW, SEC_RWO, SEC_RWI})
        if (d.Has(id) && m_TableBends.Has(id) && d.Value(id) == m_TableBends.Value(id)) {
            d[id] = 0.0;
            ruled = true;
        }
    if (detailed)
        m_pSec->SetAdvanceData(d);
    else
        m_pSec->SetBasicData(d);
    // A cold-formed section typed without bends takes those of its table;
    // its radius edits show what it takes.
    m_TableBends = CSecData();
    const bool took = TakeTableBends(*m_pSec);
    if (took || ruled) {
        const CSecData& taken = m_pSec->GetData();
        m_bFilling = true;
        CWndData shown(this);
        for (int32_t id : {SEC_RW, SEC_RWO, SEC_RWI}) {
            if (!taken.Has(id))
                continue;
            if (took)
                m_TableBends[id] = taken.Value(id);
            for (const SDimRead& e : set)
                if (e.id == id)
                    shown.SetReal(e.edit, taken.Value(id).toD(), -1);
        }
        m_bFilling = false;
    }
    return true;
}

void CBaseSecDlg::FillSlope()
{
    CWndData data(this);
    const double slope = m_pSec->Get(SEC_S).toD();
    const bool sloped = std::fabs(slope) >= CReal::GetPrecision();
    if (sloped)
        data.SetReal(IDC_SLOPE, 1.0 / slope, -1);
    else
        data.SetString(IDC_SLOPE, "0");
    data.SetCurSel(IDC_NOSLOPE, sloped ? 1 : 0, kNoControl);
    data.SetEnable(IDC_SLOPE, sloped);
}

bool CBaseSecDlg::ReadSlope(CReal& slope)
{
    CWndData data(this);
    const int32_t choice = data.GetCurSel(IDC_NOSLOPE, kNoControl);
    if (choice == 0) {
        slope = 0.0;
        return true;
    }
    if (choice != 1)
        return false;
    CReal n;
    if (!data.GetReal(IDC_SLOPE, n, CString()))
        return false;
    slope = n.toD() > 0 && n.toD() > CReal::GetPrecision() ? 1.0 / n.toD() : 0.0;
    return true;
}

void CBaseSecDlg::OnSlopeChoice()
{
    CWndData data(this);
    const int32_t choice = data.GetCurSel(IDC_NOSLOPE, kNoControl);
    if (choice == 1) {
        data.SetEnable(IDC_SLOPE, true);
        if (QLineEdit* edit = data.GetEdit(IDC_SLOPE)) {
            edit->setFocus();
            edit->selectAll();
        }
    } else if (choice == 0) {
        data.SetEnable(IDC_SLOPE, false);
        data.SetString(IDC_SLOPE, "0");
    }
    OnDataChanged();
}

// ------------------------------------------------------------- change handling

void CBaseSecDlg::OnEditChanged(int32_t edit)
{
    if (m_bFilling)
        return;
    CWndData data(this);
    for (const SPrefill& rule : m_Def.prefill) {
        if (rule.from != edit)
            continue;
        CString text;
        if (rule.how == EPrefill::Copy) {
            data.GetString(rule.from, text);
        } else {
            CReal v;
            const double half = data.GetReal(rule.from, v, CString()) ? v.toD() / 2.0 : 0.0;
            text = CString::Formatted(rule.how == EPrefill::Half ? "%g" : "%.0f", half);
        }
        QLineEdit* target = data.GetEdit(rule.to);
        if (!target)
            continue;
        // Writing a target is a change of the target, whose own rules run:
        // also when it held that text already.
        if (ToCString(target->text()) == text)
            OnEditChanged(rule.to);
        else
            target->setText(ToQString(text));
    }
}

void CBaseSecDlg::OnDataChanged()
{
    if (m_bFilling)
        return;
    if (!ReadData())
        return;
    CString msg;
    if (m_pSec->CheckData(msg))
        ShowGraph();
    ShowReport();
}

bool CBaseSecDlg::ReadData()
{
    const int32_t machine = CWndData(this).GetCurSel(IDC_MACHINE);
    if (machine >= 0)
        m_pSec->SetMachineType(machine);
    if (IsLibrarySource()) {
        ApplyLibraryRecord();
        return true;
    }
    m_pSec->SetDefine();
    return m_bDetail ? ReadAdvanceData() : ReadBasicData();
}

void CBaseSecDlg::ShowGraph()
{
    ShowDrawing(m_pPreview, m_pSec->GetGraph(true, true));
}

void CBaseSecDlg::ShowReport()
{
    // A section holding more than the simple set shows (a tube given its
    // table's corners) reports it all.
    WriteReport(m_pReport, m_bDetail || !m_pSec->IsBasicData());
}

void CBaseSecDlg::OnControl(int32_t id)
{
    if (id == IDC_SWITCH)
        OnDetailSwitch();
}

void CBaseSecDlg::OnDetailSwitch()
{
    if (m_bDetail)
        ReadAdvanceData();
    else
        ReadBasicData();
    m_bDetail = !m_bDetail;
    if (m_bDetail)
        FillAdvanceData();
    else
        FillBasicData();
    SwitchDetail();
    OnDataChanged();
}

// ------------------------------------------------------------------ library

void CBaseSecDlg::OnSourceChange()
{
    QComboBox* libraries = CWndData(this).GetComboBox(IDC_LIBRARY);
    if (IsLibrarySource() && libraries->currentIndex() < 0) {
        if (FillLibraries()) {
            libraries->setCurrentIndex(0);
            OnLibraryChange();
        } else {
            OnDataChanged();
        }
    } else {
        OnDataChanged();
    }
    ShowBySource();
}

bool CBaseSecDlg::FillLibraries()
{
    QComboBox* libraries = CWndData(this).GetComboBox(IDC_LIBRARY);
    libraries->clear();
    for (int32_t id : m_Cursor.GetLibraries())
        libraries->addItem(ToQString(SecCountryName(id)), id);
    return libraries->count() > 0;
}

void CBaseSecDlg::FillTables()
{
    QComboBox* tables = CWndData(this).GetComboBox(IDC_TABLE);
    tables->clear();
    for (const CString& name : m_Cursor.GetTableNames())
        tables->addItem(ToQString(Unbracketed(name)));
}

void CBaseSecDlg::OnLibraryChange()
{
    CWndData data(this);
    QComboBox* libraries = data.GetComboBox(IDC_LIBRARY);
    if (libraries->currentIndex() < 0)
        return;
    m_Cursor.SelectLibrary(libraries->currentData().toInt());
    FillTables();
    QComboBox* tables = data.GetComboBox(IDC_TABLE);
    if (tables->count() == 0)
        return;
    tables->setCurrentIndex(0);
    OnTableChange();
}

void CBaseSecDlg::OnTableChange()
{
    LoadTable(true);
    if (m_RowIds.size() > 1) {
        m_pGrid->SelectRow(1);
        OnDataChanged();
    }
}

void CBaseSecDlg::LoadTable(bool select)
{
    QComboBox* tables = CWndData(this).GetComboBox(IDC_TABLE);
    if (select && tables->currentIndex() >= 0)
        m_Cursor.SelectTable(CString("[") + ToCString(tables->currentText()) + "]");
    m_pGrid->DeleteAllItems();
    m_RowIds.assign(1, 0);
    IProfileTables* rs = m_Cursor.GetRS();
    if (!rs || !rs->IsOpen()) {
        m_pGrid->SetRowCol(1, 0, 1, 1);
        return;
    }
    std::vector<CString> titles;
    rs->GetColTitles(titles);
    const int32_t n = m_Cursor.GetRecordCount();
    m_pGrid->SetRowCol(1, 0, n + 1, static_cast<int32_t>(titles.size()));
    for (size_t c = 0; c < titles.size(); ++c) {
        m_pGrid->SetItemText(0, static_cast<int32_t>(c), titles[c]);
        m_pGrid->SetColumnWidth(static_cast<int32_t>(c), c == 0 ? 100 : 50);
    }
    if (n > 0) {
        int32_t row = 1;
        std::vector<CString> texts;
        for (rs->MoveFirst(); !rs->IsEOF() && row <= n; rs->MoveNext(), ++row) {
            texts.clear();
            rs->GetRowTexts(texts);
            for (size_t c = 0; c < texts.size(); ++c)
                m_pGrid->SetItemText(row, static_cast<int32_t>(c), texts[c]);
            m_RowIds.push_back(m_Cursor.GetCurrentId());
        }
        m_pGrid->ExpandColumnsToFit();
    }
}

void CBaseSecDlg::ApplyLibraryRecord()
{
    std::vector<int32_t> rows;
    m_pGrid->GetSel(rows);
    IProfileTables* rs = m_Cursor.GetRS();
    if (rows.empty() || !rs || rows.front() >= static_cast<int32_t>(m_RowIds.size()))
        return;
    const int32_t row = rows.front();
    if (!rs->SetAbsolutePosition(row))
        return;
    CWndData data(this);
    const int32_t library = data.GetComboBox(IDC_LIBRARY)->currentData().toInt();
    const CString table = CString("[") + ToCString(data.GetComboBox(IDC_TABLE)->currentText()) + "]";
    m_pSec->SetLibParam(library, table, m_RowIds[static_cast<size_t>(row)]);
    CSecData d;
    rs->GetAdvanceData(d);
    m_pSec->SetAdvanceData(d);
    rs->GetLibData(d);
    m_pSec->SetLibData(d);
    m_pSec->SetMachineType(rs->GetMachineType());
    // The hidden edits take the record's dimensions, so that "自定义" starts
    // from the rolled section.
    m_bDetail = !m_pSec->IsBasicData();
    if (m_bDetail)
        FillAdvanceData();
    else
        FillBasicData();
    m_bFilling = true;
    CWndData(this).SetCurSel(IDC_MACHINE, m_pSec->GetMachineType());
    m_bFilling = false;
}
