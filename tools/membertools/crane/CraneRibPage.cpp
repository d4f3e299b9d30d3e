#include "CraneRibPage.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QSignalBlocker>

#include <cmath>
#include <cstdlib>

#include "ResultGrid.h"
#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "CraneReportDialog.h"
#include "DlgForTool.h"
#include "Tools.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "PlatePick.h"
#include "SBan.h"
#include "SecBase.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using D = CCraneBeamDesign;
using RibPg = CPgCraneBeamRib;

std::vector<SField> RibFields(RibPg* p)
{
    return {
        Ctrl(CtrlAt(23139, ECtrl::Label, "腹板加劲肋", 0, 0, 3)),
        CheckField(&p->m_bLong, CtrlAt(RibPg::IDC_LONG, ECtrl::Check, "吊车梁加设纵向加劲肋", 1, 0, 2)),
        CheckField(&p->m_bShort, CtrlAt(RibPg::IDC_SHORT, ECtrl::Check, "吊车梁加设横向短加劲肋", 1, 2, 2)),
        Ctrl(SCtrlDef(RibPg::IDC_RIBGRID, ECtrl::Grid, "", "", {}, {}, SPlace(2, 0, 1, 4))),
        ChoiceField(&p->m_nLayout, ListCtrl(RibPg::IDC_LAYOUT, "横向加劲肋布置", "单侧设置;双侧错开;双侧成对", 3)),
        Ctrl(CtrlAt(23132, ECtrl::Label, "肋端施焊方法", 4, 0)),
        ChoiceField(&p->m_nEndWeld, CtrlAt(RibPg::IDC_ENDWELD0, ECtrl::Radio, "肋端不断弧", 4, 1, 1, true)),
        Ctrl(CtrlAt(RibPg::IDC_ENDWELD1, ECtrl::Radio, "肋端断弧", 4, 2)),
        RealField(&p->m_fGap, EditCtrl(RibPg::IDC_GAP, "肋端距下翼(mm)", 5)),
        Ctrl(CtrlAt(23143, ECtrl::Label, "支座加劲肋", 6, 0, 3)),
        ChoiceField(&p->m_nBay, ListCtrl(RibPg::IDC_BAY, "吊车梁所在位置", "中间跨;端跨;伸缩缝跨", 7)),
        ChoiceField(&p->m_nSupport, ListCtrl(RibPg::IDC_SUPPORT, "支座采用类型", "双边平板式;突缘+平板", 8)),
        Ctrl(SCtrlDef(RibPg::IDC_SUPPORTGRID, ECtrl::Grid, "", "", {}, {}, SPlace(9, 0, 1, 4))),
        Ctrl(CtrlAt(23138, ECtrl::Label, "验算结果列表", 10, 0, 3)),
        Ctrl(SCtrlDef(RibPg::IDC_GRID, ECtrl::Grid, "", "", {}, {}, SPlace(11, 0, 1, 4))),
    };
}

const std::vector<SCraneCheck> kRibChecks = {{RibPg::IDC_GAP, "肋端到吊车梁下翼缘距离输入不对！"}};
const std::vector<SInputRule> kRibRules = D::Rules().ForFields({{D::IN_GAP, RibPg::IDC_GAP}});

// The plate's name, "" without one.
CString PlateName(const CPtr<CSBan>& plate)
{
    return plate ? plate->GetDefaultName() : CString();
}

} // namespace

CPgCraneBeamRib::CPgCraneBeamRib() : CPgCraneBase("加劲肋参数", RibFields(this), {}, kRibChecks, kRibRules) {}

int32_t CPgCraneBeamRib::SupportIndex(int32_t designType, int32_t bay)
{
    return designType == 2 && bay != 0 ? 1 : designType;
}

int32_t CPgCraneBeamRib::SupportType(int32_t index, int32_t bay)
{
    return index == 1 && bay != 0 ? 2 : index;
}

bool CPgCraneBeamRib::OnInitDialog()
{
    CPgCraneBase::OnInitDialog();
    CGridCtrl* ribs = RibGrid();
    CGridCtrl* supports = SupportGrid();
    SetUpCraneGrid(*ribs, true);
    SetUpCraneGrid(*supports, true);
    SetUpCraneGrid(*Grid(), false);
    ribs->setMinimumHeight(68);
    supports->setMinimumHeight(68);
    Grid()->setMinimumHeight(150);
    FillGridHead(*ribs, {{"加劲肋类别", 69}, {"板件描述", 80}, {"宽度(mm)", 56}, {"间距/距上翼(mm)", 105}}, 2);
    FillGridHead(*supports, {{"支座类别", 60}, {"板件描述", 100}, {"宽度(mm)", 50}, {"与腹板焊脚(mm)", 100}});
    FillGridHead(*Grid(), {{"验算内容", 125}, {"数值", 55}, {"限值", 70}, {"结果", 35}});
    ribs->SelectRow(1);
    ribs->SetEditHandler([this](int32_t r, int32_t c, const CString& t, int32_t) { return OnRibEdit(r, c, t); });
    supports->SetEditHandler(
        [this](int32_t r, int32_t c, const CString& t, int32_t) { return OnSupportEdit(r, c, t); });
    QObject::connect(ribs, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == 1 && row >= 1)
            OnPlatePick(false, row);
    });
    QObject::connect(supports, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == 1 && row >= 1)
            OnPlatePick(true, row);
    });
    m_pMenu = new CMenuButton;
    m_pMenu->Create("操作选择", QRect(), this, IDC_MENU);
    m_pMenu->SetMenu({{ID_RIB_DESIGN, "自动设计", {}},
                      {ID_RIB_CHECK, "验算", {}},
                      SMenuEntry::Separator(),
                      {ID_RIB_REPORT, "局稳验算输出", {}},
                      SMenuEntry::Separator(),
                      {ID_RIB_CANCEL, "取消操作", {}}});

    // The event table.
    OnEdit(IDC_GAP, [this] {
        Design()->m_Detail.GetRibPos();
        Design()->CheckRib();
    });
    OnControl(IDC_LAYOUT, [this] {
        m_nLayout = CWndData(this).GetCurSel(IDC_LAYOUT);
        Rerun([this] { Design()->DesignRib(); });
    });
    for (int32_t id : {IDC_ENDWELD0, IDC_ENDWELD1}) {
        OnControl(id, [this, id] {
            m_nEndWeld = id == IDC_ENDWELD0 ? 0 : 1;
            Rerun([this] { Design()->DesignRibGap(); });
        });
    }
    for (int32_t id : {IDC_BAY, IDC_SUPPORT}) {
        OnControl(id, [this, id] {
            if (id == IDC_BAY)
                m_nBay = CWndData(this).GetCurSel(IDC_BAY);
            else
                m_nSupport = CWndData(this).GetCurSel(IDC_SUPPORT);
            Rerun([this] {
                Design()->DesignSupport();
                Design()->CheckRib();
                Design()->m_Detail.GetRibPos();
            });
        });
    }
    OnControl(IDC_LONG, [this] {
        m_bLong = CWndData(this).GetSelected(IDC_LONG) == 1 ? 1 : 0;
        if (m_bLong) {
            // Its plate and width are the transverse ones; the design gives
            // where it sits.
            const D& d = *Design();
            const double tf1 = d.m_Detail.m_Sec->Get(SEC_TF1).toD();
            const double h0 = d.m_Detail.m_Sec->Get(SEC_H).toD() - d.m_Detail.m_Sec->Get(SEC_CY).toD() - tf1;
            Design()->m_Detail.SetVRib(Design()->m_Detail.GetHRib());
            m_fVRibB = m_fHRibB;
            m_fVRibH1 = D::Detailing::LongRibDefaultH1(h0, tf1);
        }
        Rerun([this] { Design()->m_Detail.GetRibPos(); });
    });
    OnControl(IDC_SHORT, [this] {
        m_bShort = CWndData(this).GetSelected(IDC_SHORT) == 1 ? 1 : 0;
        if (m_bShort && m_fVRibH1 > 0) {
            Design()->m_Detail.SetSRib(Design()->m_Detail.GetHRib());
            m_fSRibB = m_fVRibB;
            // Counted as a real: a spacing typed far above the distance
            // gives more short ribs than an int holds.
            const double n = std::max(2.0, std::trunc(m_fHRibA / m_fVRibH1));
            m_fSRibA = m_fHRibA / n;
        }
        Rerun([this] { Design()->m_Detail.GetRibPos(); });
    });
    return true;
}

void CPgCraneBeamRib::Rerun(const std::function<void()>& step)
{
    if (!Validate(CInputRules::MODE_SILENT)) {
        UpdatePage();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Apply([this, step] {
        step();
        Design()->CheckRib();
    });
    QApplication::restoreOverrideCursor();
}

bool CPgCraneBeamRib::OnSetActive()
{
    if (IsSheetReady() && Design()) {
        Design()->CheckRib();
        UpdatePage();
        ShowPicture();
    }
    return true;
}

void CPgCraneBeamRib::PageFromDesign()
{
    const D& d = *Design();
    m_nLayout = d.m_Detail.m_nHRibLayout;
    m_nEndWeld = d.m_Detail.m_nHRibEndWeld;
    m_fHRibA = d.m_Detail.m_HRibA.toD();
    m_fHRibB = d.m_Detail.m_HRibB.toD();
    m_fGap = d.m_Detail.m_HRibGap.toD();
    m_bLong = d.m_Detail.m_bVRib;
    m_fVRibH1 = d.m_Detail.m_VRibH1.toD();
    m_fVRibB = d.m_Detail.m_VRibB.toD();
    m_bShort = d.m_Detail.m_bSRib;
    m_fSRibA = d.m_Detail.m_SRibA.toD();
    m_fSRibB = d.m_Detail.m_SRibB.toD();
    m_nBay = d.m_Detail.m_nBayType;
    m_nSupport = SupportIndex(d.m_Detail.m_nSupport, d.m_Detail.m_nBayType);
    m_fFlatHf = d.m_Detail.m_FRibHf.toD();
    m_fFlatB = d.m_Detail.m_FRibB.toD();
    m_fProjHf = d.m_Detail.m_PRibHfw.toD();
    m_fProjB = d.m_Detail.m_PRibB.toD();
}

void CPgCraneBeamRib::DesignFromPage()
{
    D& d = *Design();
    d.m_Detail.m_nHRibLayout = m_nLayout;
    d.m_Detail.m_nHRibEndWeld = m_nEndWeld;
    d.m_Detail.m_HRibA = m_fHRibA;
    d.m_Detail.m_HRibB = m_fHRibB;
    d.m_Detail.m_HRibGap = m_fGap;
    d.m_Detail.m_bVRib = m_bLong;
    d.m_Detail.m_VRibH1 = m_fVRibH1;
    d.m_Detail.m_VRibB = m_fVRibB;
    d.m_Detail.m_bSRib = m_bLong ? m_bShort : 0;
    d.m_Detail.m_SRibA = m_fSRibA;
    d.m_Detail.m_SRibB = m_fSRibB;
    d.m_Detail.m_nBayType = m_nBay;
    d.m_Detail.m_nSupport = SupportType(m_nSupport, m_nBay);
    d.m_Detail.m_FRibHf = m_fFlatHf;
    d.m_Detail.m_FRibB = m_fFlatB;
    d.m_Detail.m_PRibHfw = m_fProjHf;
    d.m_Detail.m_PRibB = m_fProjB;
}

void CPgCraneBeamRib::UpdatePage()
{
    CPgCraneBase::UpdatePage();
    D* d = Design();
    if (!IsCreated() || !d)
        return;
    CWndData data(this);
    data.SetEnable(IDC_SHORT, m_bLong ? 1 : 0);
    if (auto* support = dynamic_cast<QComboBox*>(GetDlgItem(IDC_SUPPORT))) {
        const QSignalBlocker block(support);
        support->clear();
        support->addItem(QString::fromUtf8("双边平板式"));
        support->addItem(QString::fromUtf8(m_nBay == 0 ? "双边突缘式" : "突缘+平板"));
        support->setCurrentIndex(m_nSupport);
    }
    FillRibGrid();
    FillSupportGrid();
    CResultInfos rows;
    d->ExportResult(rows, 3);
    ShowCheckList(*Grid(), rows);
}

void CPgCraneBeamRib::FillRibGrid()
{
    CGridCtrl* grid = RibGrid();
    const D& d = *Design();
    const QSignalBlocker block(grid);
    std::vector<int32_t> selected;
    grid->GetSel(selected);
    const int32_t rows = 2 + (m_bLong ? 1 : 0) + (m_bLong && m_bShort ? 1 : 0);
    grid->DeleteNonFixedRows();
    grid->SetRowCount(rows);
    struct SRow {
        const char* kind;
        CPtr<CSBan> plate;
        double width, distance;
    } all[] = {{"横向加劲肋", d.m_Detail.GetHRib(), m_fHRibB, m_fHRibA},
               {"纵向加劲肋", d.m_Detail.GetVRib(), m_fVRibB, m_fVRibH1},
               {"短加劲肋", d.m_Detail.GetSRib(), m_fSRibB, m_fSRibA}};
    for (int32_t r = 1; r < rows; ++r) {
        const SRow& row = all[r - 1];
        grid->SetItemText(r, 0, row.kind);
        grid->SetItemText(r, 1, PlateName(row.plate));
        grid->SetItemText(r, 2, CString::Formatted("%.0f", row.width));
        grid->SetItemText(r, 3, CString::Formatted("%.0f", row.distance));
        SetRowReadOnly(*grid, r, 0, true);
        SetRowReadOnly(*grid, r, 2, false);
    }
    grid->ExpandColumnsToFit();
    grid->SetSel(selected);
}

bool CPgCraneBeamRib::IsProjectingRow(int32_t row) const
{
    return row != 1 || Design()->m_Detail.m_nSupport == 1;
}

void CPgCraneBeamRib::FillSupportGrid()
{
    CGridCtrl* grid = SupportGrid();
    const D& d = *Design();
    const QSignalBlocker block(grid);
    std::vector<int32_t> selected;
    grid->GetSel(selected);
    const int32_t rows = d.m_Detail.m_nSupport == 2 ? 3 : 2;
    grid->DeleteNonFixedRows();
    grid->SetRowCount(rows);
    for (int32_t r = 1; r < rows; ++r) {
        const bool projecting = IsProjectingRow(r);
        grid->SetItemText(r, 0, projecting ? "突缘式" : "平板式");
        grid->SetItemText(r, 1, PlateName(projecting ? d.m_Detail.GetPRib() : d.m_Detail.GetFRib()));
        grid->SetItemText(r, 2, CString::Formatted("%.0f", projecting ? m_fProjB : m_fFlatB));
        grid->SetItemText(r, 3, CString::Formatted("%.0f", projecting ? m_fProjHf : m_fFlatHf));
        SetRowReadOnly(*grid, r, 0, true);
        SetRowReadOnly(*grid, r, 2, false);
    }
    grid->ExpandColumnsToFit();
    grid->SetSel(selected);
}

bool CPgCraneBeamRib::OnRibEdit(int32_t row, int32_t col, const CString& text)
{
    if (row < 1 || row > 3 || col < 2 || col > 3)
        return false;
    double v = 0;
    if (!CellEntry(*RibGrid(), row, col, text, v, 0))
        return false;
    // The design's own rules, as for the support grid.
    static const int32_t fields[3][2] = {
        {D::IN_HRIB_B, D::IN_HRIB_A}, {D::IN_VRIB_B, D::IN_VRIB_H1}, {D::IN_SRIB_B, D::IN_SRIB_A}};
    double* values[3][2] = {{&m_fHRibB, &m_fHRibA}, {&m_fVRibB, &m_fVRibH1}, {&m_fSRibB, &m_fSRibA}};
    const CString why = CellRefusal(fields[row - 1][col - 2], v);
    if (!why.IsEmpty()) {
        QdMessageBox(why, MB_OK);
        return false;
    }
    *values[row - 1][col - 2] = v;
    // The list is refilled from the design: the typed text is not kept.
    Rerun([this] { Design()->m_Detail.GetRibPos(); });
    return false;
}

bool CPgCraneBeamRib::OnSupportEdit(int32_t row, int32_t col, const CString& text)
{
    if (row < 1 || row > 2 || col < 2 || col > 3)
        return false;
    double v = 0;
    if (!CellEntry(*SupportGrid(), row, col, text, v, 0))
        return false;
    const bool projecting = IsProjectingRow(row);
    // The design's own rules, so that a value refused here is refused from
    // a file or from code too, in the same words.
    static const int32_t fields[2][2] = {{D::IN_FRIB_B, D::IN_FRIB_HF}, {D::IN_PRIB_B, D::IN_PRIB_HF}};
    const CString why = CellRefusal(fields[projecting ? 1 : 0][col - 2], v);
    if (!why.IsEmpty()) {
        QdMessageBox(why, MB_OK);
        return false;
    }
    double* values[2][2] = {{&m_fFlatB, &m_fFlatHf}, {&m_fProjB, &m_fProjHf}};
    *values[projecting ? 1 : 0][col - 2] = v;
    Rerun([this] { Design()->m_Detail.GetRibPos(); });
    return false;
}

void CPgCraneBeamRib::OnPlatePick(bool support, int32_t row)
{
    D& d = *Design();
    // The row's plate: its getter, setter and the dialog's title.
    struct SPlate {
        CPtr<CSBan> (D::Detailing::*get)() const;
        void (D::Detailing::*set)(const CPtr<CSBan>&);
        const char* title;
    };
    static const SPlate ribs[] = {{&D::Detailing::GetHRib, &D::Detailing::SetHRib, "横向加劲肋板件选择"},
                                  {&D::Detailing::GetVRib, &D::Detailing::SetVRib, "纵向加劲肋板件选择"},
                                  {&D::Detailing::GetSRib, &D::Detailing::SetSRib, "横向短加劲肋板件选择"}};
    static const SPlate projecting{&D::Detailing::GetPRib, &D::Detailing::SetPRib, "突缘支座加劲肋板件选择"};
    static const SPlate flat{&D::Detailing::GetFRib, &D::Detailing::SetFRib, "平板支座加劲肋板件选择"};
    const SPlate& plate = support ? (IsProjectingRow(row) ? projecting : flat) : ribs[std::min(row, 3) - 1];

    CPtr<CSBan> chosen = (d.m_Detail.*plate.get)();
    if (!PickPlate(this, d.m_Detail.GetSBans(), chosen, plate.title))
        return;
    (d.m_Detail.*plate.set)(chosen);
    Rerun([this] { Design()->m_Detail.GetRibPos(); });
}

void CPgCraneBeamRib::OnCommand(int32_t id)
{
    if (id != IDC_MENU || !m_pMenu) {
        CPgCraneBase::OnCommand(id);
        return;
    }
    if (m_pMenu->GetResult() == ID_RIB_CHECK)
        OnCheck();
    else if (m_pMenu->GetResult() == ID_RIB_DESIGN)
        OnAutoDesign();
    else if (m_pMenu->GetResult() == ID_RIB_REPORT)
        OnStabilityReport();
}

void CPgCraneBeamRib::OnStabilityReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CDlgOutput dlg(this);
    dlg.m_Design = *Design();
    QApplication::restoreOverrideCursor();
    dlg.DoModal();
}

void CPgCraneBeamRib::OnCheck()
{
    if (!ValidateForButton())
        return;
    Apply([this] { Design()->CheckRib(); });
}

void CPgCraneBeamRib::OnAutoDesign()
{
    if (!ConfirmAndWrite("根据新参数设计腹板和支座加劲肋，你确认吗？"))
        return;
    Design()->DesignOther();
    const bool held = Design()->CheckRib();
    QApplication::restoreOverrideCursor();
    if (!held)
        QdMessageBox("腹板和支座加劲肋自动设计失败", MB_OK);
    UpdatePage();
}

void CPgCraneBeamRib::ShowPicture()
{
    if (Design())
        ShowGraph(Design()->m_Drawing.OutputGraph(1, 3, false, CString()));
}
