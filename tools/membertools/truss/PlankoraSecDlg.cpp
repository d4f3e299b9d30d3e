#include "PlankoraSecDlg.h"

#include <QComboBox>
#include <QGridLayout>

#include <cmath>

#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "ReportView.h"
#include "SecBase.h"
#include "SectionPane.h"
#include "WndData.h"

namespace {

enum : int32_t { IDC_THICK = 24076, IDC_STEEL = 21015, IDC_REPORT = 24037 };

// The profile keeps its shape as it thickens, so its radii of gyration stay
// those of the 2.3 mm profile about y; about x each row's own √(Ix/A).
// Iy follows as A·iy²: the profile tables print radii that do not belong to
// their own A and I, which would understate the slenderness.
constexpr double kIy23 = 77800.0, kA23 = 361.3;

SPlankoraRow Row(double t, double A, double Ix)
{
    const double iy2 = kIy23 / kA23;
    return {t, A, Ix, Ix / 56.0, A * iy2, std::sqrt(Ix / A), std::sqrt(iy2)};
}

const SPlankoraRow kRows[] = {
    Row(2.3, 361.3, 275000.0),
    Row(3.0, 483.9, 366000.0),
    Row(3.5, 564.6, 427000.0),
    Row(4.0, 643.5, 487000.0),
};

// The steels of the list: identifiers 1 to 4 in the material library,
// detailed types 14 to 17.
constexpr int32_t kFirstSteelType = 14;

std::vector<SCtrlDef> OtherControls()
{
    return {SCtrlDef(IDOK, ECtrl::Button, "确定", "", {}, {}, SPlace(2, 0)),
            SCtrlDef(IDCANCEL, ECtrl::Button, "取消", "", {}, {}, SPlace(2, 1))};
}

} // namespace

const SPlankoraRow& PlankoraRow(int32_t index)
{
    return kRows[index >= 0 && index < 4 ? index : 0];
}

CDlgPlankoraSec::CDlgPlankoraSec(CWnd* parent)
    : CModalDialog("桁架次梁上弦截面定义",
                   CFieldTable({ChoiceField(&m_nThick, ListCtrl(IDC_THICK, "截面厚度t(mm)", "2.3;3.0;3.5;4.0", 0)),
                                ChoiceField(&m_nSteel, ListCtrl(IDC_STEEL, "截面材料", "Q235B;Q345B;Q390B;Q420B", 1))},
                               {}),
                   OtherControls(), parent)
{
}

bool CDlgPlankoraSec::OnInitDialog()
{
    if (!m_pReport) {
        m_pReport = CreateReportView(this, IDC_REPORT);
        m_pReport->setMinimumSize(360, 300);
        if (auto* grid = dynamic_cast<QGridLayout*>(layout()))
            grid->addWidget(m_pReport, 0, 3, 3, 1);
        CWndData data(this);
        for (int32_t id : {IDC_THICK, IDC_STEEL})
            if (QComboBox* list = data.GetComboBox(id))
                QObject::connect(list, &QComboBox::activated, this, [this] {
                    if (Table().ReadControls(this))
                        Apply();
                });
    }
    if (m_pSec) {
        m_nThick = 0;
        const CReal t = m_pSec->Get(2);
        for (int32_t i = 0; i < 4; ++i)
            if (t == CReal(kRows[i].t)) {
                m_nThick = i;
                break;
            }
        const CPtr<CMat> mat = m_pSec->GetMat();
        const int32_t type = mat ? mat->GetTypeDetail() : 0;
        m_nSteel = type >= kFirstSteelType && type < kFirstSteelType + 4 ? type - kFirstSteelType : 0;
    }
    CModalDialog::OnInitDialog();
    if (m_pSec)
        WriteReport();
    return true;
}

void CDlgPlankoraSec::OnOK()
{
    if (!Table().ReadControls(this))
        return;
    Apply();
    EndDialog(IDOK);
}

void CDlgPlankoraSec::Apply()
{
    if (!m_pSec)
        return;
    const SPlankoraRow& r = PlankoraRow(m_nThick);
    const std::pair<int, double> props[] = {{2, r.t},   {28, r.A},  {29, r.A},  {30, r.A}, {31, r.Ix},
                                            {42, r.Wx}, {32, r.Iy}, {46, r.ix}, {47, r.iy}};
    for (const auto& [id, value] : props)
        m_pSec->Set(id, value);
    // A library without the steel leaves the section's own.
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        if (CPtr<CMatSteel> steel = mats->GetMatSteel(m_nSteel + 1))
            m_pSec->SetMat(CPtr<CMat>(steel));
    m_pSec->GenGraph(true, true);
    WriteReport();
}

void CDlgPlankoraSec::WriteReport()
{
    if (!m_pReport || !m_pSec)
        return;
    m_pReport->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, m_pReport);
    out.SetTitle(0);
    out.SetTabString(CString());
    CString msg;
    if (m_pSec->CheckData(msg)) {
        m_pSec->Output(out, false);
    } else {
        out << "\t" << msg << endl;
    }
    out.Close();
}
