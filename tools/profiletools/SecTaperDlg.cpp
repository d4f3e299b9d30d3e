// The tapered section dialog: its two ends edited in the I-section tool, the
// turn end for end, and both ends drawn with the report.
#include "SecTaperDlg.h"

#include <QComboBox>

#include "ReportView.h"
#include "SecTaper.h"
#include "ViewPreview.h"
#include "WndData.h"

CSecTaperDlg::CSecTaperDlg()
    : CSecDlg(
          {
              {0, ECtrl::Label, "截面钢材料类型", "", {}, {}, SPlace(0, 0, 1, 2)},
              {IDC_TAPER_MATERIAL, ECtrl::DropList, "", "", {}, {}, SPlace(0, 2, 1, 2)},
              {IDC_TAPER_PICTURE, ECtrl::Label, "", "", {}, {}, SPlace(1, 0, 1, 4)},
              {IDC_TAPER_EDIT1, ECtrl::Button, "首端编辑...", "", {}, {}, SPlace(4, 0)},
              {IDC_TAPER_EDIT2, ECtrl::Button, "尾端编辑...", "", {}, {}, SPlace(4, 1, 1, 2)},
              {IDC_TAPER_SWAP, ECtrl::Button, "调头", "", {}, {}, SPlace(4, 3)},
          },
          10, CSecBase::CreateSec(10))
{
}

CSecTaper& CSecTaperDlg::Taper() const
{
    return static_cast<CSecTaper&>(*m_pSec);
}

void CSecTaperDlg::OnCreate()
{
    m_pStart = MakePreview(IDC_TAPER_START);
    m_pEnd = MakePreview(IDC_TAPER_END);
    m_pReport = MakeReport(IDC_TAPER_REPORT);
    AddToTable({m_pStart, m_pEnd}, 2);
    MakeSketch(IDC_TAPER_PICTURE);
    SetSketch(IDC_TAPER_PICTURE, m_nSecType);
    OnActivated(IDC_TAPER_MATERIAL, [this] {
        ChooseMat(CWndData(this).GetComboBox(IDC_TAPER_MATERIAL), EMats::Steels);
        WriteReport(m_pReport, false);
    });
}

void CSecTaperDlg::ShowSection()
{
    QComboBox* mats = CWndData(this).GetComboBox(IDC_TAPER_MATERIAL);
    FillMatCombo(mats, EMats::Steels);
    SelectSecMat(mats);
    ShowEnds();
}

void CSecTaperDlg::Layout(int W, int H)
{
    if (!m_pReport)
        return;
    KeepTableLeft(W, 360);
    PlaceButtons(W, H - 31);
    m_pReport->setGeometry(365, 10, std::max(0, W - 375), std::max(0, H - 19 - (m_nMode != 0 ? 29 : 0)));
    const QWidget* button = GetDlgItem(IDC_TAPER_EDIT1);
    const int h = button ? button->sizeHint().height() : 22;
    const int c = std::max(60, (H - h - 254) / 2);
    m_pStart->setFixedHeight(c);
    m_pEnd->setFixedHeight(c);
}

void CSecTaperDlg::OnControl(int32_t id)
{
    if (id == IDC_TAPER_EDIT1 || id == IDC_TAPER_EDIT2) {
        EditEnd(id == IDC_TAPER_EDIT1);
    } else if (id == IDC_TAPER_SWAP) {
        Taper().Swap();
        ShowEnds();
        QdMessageBox("首端截面与尾端截面已交换!", MB_OK);
    }
}

void CSecTaperDlg::EditEnd(bool start)
{
    CPtr<CSecBase>& end = start ? Taper().GetSec1() : Taper().GetSec2();
    if (end)
        if (CPtr<CSecBase> picked = EditInTool(*end, PartMode()))
            end = picked;
    ShowEnds();
}

void CSecTaperDlg::ShowEnds()
{
    ShowPart(m_pStart, Taper().GetSec1());
    ShowPart(m_pEnd, Taper().GetSec2());
    WriteReport(m_pReport, false);
}
