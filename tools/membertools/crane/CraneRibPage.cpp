// The crane beam's stiffener page: the stiffener and support grids and their
// plates, the automatic design and check, and the web panel stability
// report.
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
    // The support list shows the design's support type by the span
    // position: a row over that pair, not over one member.
    auto support = [p] {
        const D* d = p->Design();
        return d ? RibPg::SupportIndex(d->m_Detail.m_nSupport, d->m_Detail.m_nBayType) : 0;
    };
    auto setSupport = [p](double index) {
        if (D* d = p->Design())
            d->m_Detail.m_nSupport = RibPg::SupportType(static_cast<int32_t>(index), d->m_Detail.m_nBayType);
    };
    return {
        Ctrl(GroupTitle(23139, "腹板加劲肋", 0, 0, 3)),
        CheckField(CtrlAt(RibPg::IDC_LONG, ECtrl::Check, "吊车梁加设纵向加劲肋", 1, 0, 2),
                   Member(&D::m_Detail, &D::Detailing::m_bVRib)),
        CheckField(CtrlAt(RibPg::IDC_SHORT, ECtrl::Check, "吊车梁加设横向短加劲肋", 1, 2, 2),
                   Member(&D::m_Detail, &D::Detailing::m_bSRib)),
        Ctrl(SCtrlDef(RibPg::IDC_RIBGRID, ECtrl::Grid, "", "", {}, {}, SPlace(2, 0, 1, 4))),
        ChoiceField(ListCtrl(RibPg::IDC_LAYOUT, "横向加劲肋布置", "单侧设置;双侧错开;双侧成对", 3),
                    Member(&D::m_Detail, &D::Detailing::m_nHRibLayout)),
        Ctrl(CtrlAt(23132, ECtrl::Label, "肋端施焊方法", 4, 0)),
        ChoiceField(CtrlAt(RibPg::IDC_ENDWELD0, ECtrl::Radio, "肋端不断弧", 4, 1, 1, true),
                    Member(&D::m_Detail, &D::Detailing::m_nHRibEndWeld)),
        Ctrl(CtrlAt(RibPg::IDC_ENDWELD1, ECtrl::Radio, "肋端断弧", 4, 2)),
        RealField(EditCtrl(RibPg::IDC_GAP, "肋端距下翼(mm)", 5), Member(&D::m_Detail, &D::Detailing::m_HRibGap)),
        Ctrl(GroupTitle(23143, "支座加劲肋", 6, 0, 3)),
        ChoiceField(ListCtrl(RibPg::IDC_BAY, "吊车梁所在位置", "中间跨;端跨;伸缩缝跨", 7),
                    Member(&D::m_Detail, &D::Detailing::m_nBayType)),
        ChoiceField(support, setSupport, ListCtrl(RibPg::IDC_SUPPORT, "支座采用类型", "双边平板式;突缘+平板", 8)),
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
        const int32_t layout = CWndData(this).GetCurSel(IDC_LAYOUT);
        Rerun([this, layout] { SetValue(IDC_LAYOUT, layout); }, [this] { Design()->DesignRib(); });
    });
    for (int32_t id : {IDC_ENDWELD0, IDC_ENDWELD1}) {
        OnControl(id, [this, id] {
            Rerun([this, id] { SetValue(IDC_ENDWELD0, id == IDC_ENDWELD0 ? 0 : 1); },
                  [this] { Design()->DesignRibGap(); });
        });
    }
    for (int32_t id : {IDC_BAY, IDC_SUPPORT}) {
        OnControl(id, [this, id] {
            const int32_t chosen = CWndData(this).GetCurSel(id);
            Rerun(
                [this, id, chosen] {
                    // A new span position keeps the support list's entry:
                    // its type follows the position.
                    const int32_t support = id == IDC_SUPPORT ? chosen : IntValue(IDC_SUPPORT);
                    if (id == IDC_BAY)
                        SetValue(IDC_BAY, chosen);
                    SetValue(IDC_SUPPORT, support);
                },
                [this] {
                    Design()->DesignSupport();
                    Design()->CheckRib();
                    Design()->m_Detail.GetRibPos();
                });
        });
    }
    OnControl(IDC_LONG, [this] {
        const bool on = CWndData(this).GetSelected(IDC_LONG) == 1;
        Rerun(
            [this, on] {
                SetValue(IDC_LONG, on ? 1 : 0);
                if (!on)
                    return;
                // Its plate and width are the transverse ones; the design
                // gives where it sits.
                D::Detailing& d = Design()->m_Detail;
                const double tf1 = d.m_Sec->Get(SEC_TF1).toD();
                const double h0 = d.m_Sec->Get(SEC_H).toD() - d.m_Sec->Get(SEC_CY).toD() - tf1;
                d.SetVRib(d.GetHRib());
                d.m_VRibB = d.m_HRibB;
                d.m_VRibH1 = D::Detailing::LongRibDefaultH1(h0, tf1);
            },
            [this] { Design()->m_Detail.GetRibPos(); });
    });
    OnControl(IDC_SHORT, [this] {
        const bool on = CWndData(this).GetSelected(IDC_SHORT) == 1;
        Rerun(
            [this, on] {
                SetValue(IDC_SHORT, on ? 1 : 0);
                D::Detailing& d = Design()->m_Detail;
                if (!on || !(d.m_VRibH1.toD() > 0))
                    return;
                d.SetSRib(d.GetHRib());
                d.m_SRibB = d.m_VRibB;
                // Counted as a real: a spacing typed far above the distance
                // gives more short ribs than an int holds.
                const double n = std::max(2.0, std::trunc(d.m_HRibA.toD() / d.m_VRibH1.toD()));
                d.m_SRibA = d.m_HRibA.toD() / n;
            },
            [this] { Design()->m_Detail.GetRibPos(); });
    });
    return true;
}

void CPgCraneBeamRib::Rerun(const std::function<void()>& write, const std::function<void()>& step)
{
    if (!Validate(CInputRules::MODE_SILENT)) {
        UpdatePage();
        return;
    }
    if (write)
        write();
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

void CPgCraneBeamRib::DesignFromPage()
{
    D::Detailing& d = Design()->m_Detail;
    if (!d.m_bVRib)
        d.m_bSRib = 0;
    SetValue(IDC_SUPPORT, IntValue(IDC_SUPPORT));
}

void CPgCraneBeamRib::UpdatePage()
{
    CPgCraneBase::UpdatePage();
    D* d = Design();
    if (!IsCreated() || !d)
        return;
    CWndData data(this);
    data.SetEnable(IDC_SHORT, d->m_Detail.m_bVRib ? 1 : 0);
    if (auto* support = dynamic_cast<QComboBox*>(GetDlgItem(IDC_SUPPORT))) {
        const QSignalBlocker block(support);
        support->clear();
        support->addItem(QString::fromUtf8("双边平板式"));
        support->addItem(QString::fromUtf8(d->m_Detail.m_nBayType == 0 ? "双边突缘式" : "突缘+平板"));
        support->setCurrentIndex(IntValue(IDC_SUPPORT));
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
    const D::Detailing& dt = d.m_Detail;
    const int32_t rows = 2 + (dt.m_bVRib ? 1 : 0) + (dt.m_bVRib && dt.m_bSRib ? 1 : 0);
    grid->DeleteNonFixedRows();
    grid->SetRowCount(rows);
    struct SRow {
        const char* kind;
        CPtr<CSBan> plate;
        double width, distance;
    } all[] = {{"横向加劲肋", dt.GetHRib(), dt.m_HRibB.toD(), dt.m_HRibA.toD()},
               {"纵向加劲肋", dt.GetVRib(), dt.m_VRibB.toD(), dt.m_VRibH1.toD()},
               {"短加劲肋", dt.GetSRib(), dt.m_SRibB.toD(), dt.m_SRibA.toD()}};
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
        grid->SetItemText(r, 2,
                          CString::Formatted("%.0f", (projecting ? d.m_Detail.m_PRibB : d.m_Detail.m_FRibB).toD()));
        grid->SetItemText(r, 3,
                          CString::Formatted("%.0f", (projecting ? d.m_Detail.m_PRibHfw : d.m_Detail.m_FRibHf).toD()));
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
    static CReal D::Detailing::*const values[3][2] = {{&D::Detailing::m_HRibB, &D::Detailing::m_HRibA},
                                                      {&D::Detailing::m_VRibB, &D::Detailing::m_VRibH1},
                                                      {&D::Detailing::m_SRibB, &D::Detailing::m_SRibA}};
    const CString why = CellRefusal(fields[row - 1][col - 2], v);
    if (!why.IsEmpty()) {
        QdMessageBox(why, MB_OK);
        return false;
    }
    CReal D::Detailing::*const member = values[row - 1][col - 2];
    // The list is refilled from the design: the typed text is not kept.
    Rerun([this, member, v] { Design()->m_Detail.*member = v; }, [this] { Design()->m_Detail.GetRibPos(); });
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
    static CReal D::Detailing::*const values[2][2] = {{&D::Detailing::m_FRibB, &D::Detailing::m_FRibHf},
                                                      {&D::Detailing::m_PRibB, &D::Detailing::m_PRibHfw}};
    CReal D::Detailing::*const member = values[projecting ? 1 : 0][col - 2];
    Rerun([this, member, v] { Design()->m_Detail.*member = v; }, [this] { Design()->m_Detail.GetRibPos(); });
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
    Rerun(nullptr, [this] { Design()->m_Detail.GetRibPos(); });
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
