// The truss section dialogs: the floor truss's top chord in its four
// thicknesses, the purlin truss's channel chord and its end web member, each
// with the section's report beside it.
#include "ChordSecDlgs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

#include "LibData.h"
#include "Mats.h"
#include "ReportView.h"
#include "SecBase.h"
#include "SectionPane.h"
#include "ToolRegister.h"
#include "Sketch.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_STEEL = 21015,
    IDC_CHORD_SKETCH = 23152,
    IDC_REPORT = 24037,
    IDC_PLANKORA_THICK = 24076,
    IDC_TEGMORA_THICK = 24075,
    IDC_TYPE = 23159,
    IDC_CHORD_PREVIEW = 21060,
    IDC_EDIT = 3,
};
enum : int { PROP_T = 2, PROP_H = 0 };
enum : int32_t { TYPE_T = 3, TYPE_RECT = 8 };

// The floor truss chord keeps its shape as it thickens, so its radii of
// gyration stay those of the 2.3 mm profile about y, and about x each row
// has its own √(Ix/A); Iy follows as A·iy². (The printed tables give radii
// that do not belong to their own A and I, which understates slenderness.)
constexpr double kIy23 = 77800.0, kA23 = 361.3;

SPlankoraRow Row(double t, double A, double Ix)
{
    const double iy2 = kIy23 / kA23;
    return {t, A, Ix, Ix / 56.0, A * iy2, std::sqrt(Ix / A), std::sqrt(iy2)};
}

const SPlankoraRow kPlankoraRows[] = {
    Row(2.3, 361.3, 275000.0),
    Row(3.0, 483.9, 366000.0),
    Row(3.5, 564.6, 427000.0),
    Row(4.0, 643.5, 487000.0),
};

// Q235B to Q420B are the library's steels 1 to 4, of detailed types 14 to 17.
constexpr int32_t kFirstSteelType = 14;

const double kTegmoraThickness[] = {1.8, 2.0, 2.3, 2.5, 2.75, 3.0, 3.25, 3.5, 3.75, 4.0, 4.25, 4.5, 4.75, 5.0};
constexpr int32_t kTegmoraDefault = 3; // 2.5

CMats* Library()
{
    return GetLibData<CMats>(QD_TOOL_MATS);
}

// The report beside the choices, as the section pages place theirs.
CReportView* AddReport(CDialog* dlg)
{
    CReportView* report = CreateReportView(dlg, IDC_REPORT);
    report->setMinimumSize(370, 300);
    if (auto* grid = dynamic_cast<QGridLayout*>(dlg->layout()))
        grid->addWidget(report, 0, 4, 4, 1);
    return report;
}

std::vector<SCtrlDef> OkCancel(int32_t row, const char* ok)
{
    return {SCtrlDef(IDOK, ECtrl::Button, ok, "", {}, {}, SPlace(row, 1)),
            SCtrlDef(IDCANCEL, ECtrl::Button, "取消", "", {}, {}, SPlace(row, 2))};
}

// The entry of the value among the listed ones (CReal equality); -1 when
// none.
template <size_t N>
int32_t EntryOf(const CReal& value, const double (&list)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (value == CReal(list[i]))
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

const SPlankoraRow& PlankoraRow(int32_t index)
{
    return kPlankoraRows[index >= 0 && index < 4 ? index : 0];
}

CDlgChordSec::CDlgChordSec(const char* caption, int32_t thickId, const char* thicknesses, const char* steels,
                           CWnd* parent)
    : CModalDialog(caption,
                   CFieldTable({ChoiceField(&m_nThick, ListCtrl(thickId, "截面厚度t(mm)", thicknesses, 0)),
                                ChoiceField(&m_nSteel, ListCtrl(IDC_STEEL, "截面材料", steels, 1))},
                               {}),
                   OkCancel(2, "确定"), parent),
      m_nThickId(thickId)
{
}

bool CDlgChordSec::OnInitDialog()
{
    if (!m_pReport) {
        if (const int32_t sketch = Sketch()) {
            QLabel* picture = CreateSketch(this, IDC_CHORD_SKETCH, QRect());
            picture->setMinimumSize(350, 260);
            if (auto* grid = dynamic_cast<QGridLayout*>(layout()))
                grid->addWidget(picture, 0, 3, 4, 1);
            ShowSketch(picture, sketch);
        }
        m_pReport = AddReport(this);
        CWndData data(this);
        for (int32_t id : {m_nThickId, int32_t(IDC_STEEL)})
            if (QComboBox* list = data.GetComboBox(id))
                QObject::connect(list, &QComboBox::activated, this, [this] {
                    if (Table().ReadControls(this))
                        Apply();
                });
    }
    if (m_pSec)
        SelectFromSection();
    CModalDialog::OnInitDialog();
    if (m_pSec)
        WriteSectionReport(m_pReport, *m_pSec);
    return true;
}

void CDlgChordSec::OnOK()
{
    if (!Table().ReadControls(this))
        return;
    Apply();
    EndDialog(IDOK);
}

void CDlgChordSec::Apply()
{
    if (!m_pSec)
        return;
    WriteThickness();
    // A library without the steel leaves the section's own.
    if (CMats* mats = Library())
        if (CPtr<CMat> steel = mats->GetMat(m_nSteel + 1))
            m_pSec->SetMat(steel);
    m_pSec->GenGraph(true, true);
    WriteSectionReport(m_pReport, *m_pSec);
}

CDlgPlankoraSec::CDlgPlankoraSec(CWnd* parent)
    : CDlgChordSec("桁架次梁上弦截面定义", IDC_PLANKORA_THICK, "2.3;3.0;3.5;4.0", "Q235B;Q345B;Q390B;Q420B", parent)
{
}

void CDlgPlankoraSec::SelectFromSection()
{
    const double thicknesses[] = {2.3, 3.0, 3.5, 4.0};
    m_nThick = std::max(EntryOf(m_pSec->Get(PROP_T), thicknesses), 0);
    const CPtr<CMat> mat = m_pSec->GetMat();
    const int32_t type = mat ? mat->GetTypeDetail() : 0;
    m_nSteel = type >= kFirstSteelType && type < kFirstSteelType + 4 ? type - kFirstSteelType : 0;
}

void CDlgPlankoraSec::WriteThickness()
{
    const SPlankoraRow& r = PlankoraRow(m_nThick);
    const std::pair<int, double> props[] = {{2, r.t},   {28, r.A},  {29, r.A},  {30, r.A}, {31, r.Ix},
                                            {42, r.Wx}, {32, r.Iy}, {46, r.ix}, {47, r.iy}};
    for (const auto& [id, value] : props)
        m_pSec->Set(id, value);
}

CDlgTegmoraSec::CDlgTegmoraSec(CWnd* parent)
    : CDlgChordSec("桁架檩条上下弦截面定义", IDC_TEGMORA_THICK,
                   "1.8;2.0;2.3;2.5;2.75;3.0;3.25;3.5;3.75;4.0;4.25;4.5;4.75;5", "Q235B;Q345B", parent)
{
}

double CDlgTegmoraSec::Thickness(int32_t entry)
{
    constexpr int32_t n = std::size(kTegmoraThickness);
    return kTegmoraThickness[entry >= 0 && entry < n ? entry : n - 1];
}

void CDlgTegmoraSec::SelectFromSection()
{
    const int32_t entry = EntryOf(m_pSec->Get(PROP_T), kTegmoraThickness);
    m_nThick = entry >= 0 ? entry : kTegmoraDefault;
    CMats* mats = Library();
    const CPtr<CMat> q235 = mats ? mats->GetMat(1) : CPtr<CMat>();
    m_nSteel = q235 && m_pSec->GetMat().Get() == q235.Get() ? 0 : 1;
}

void CDlgTegmoraSec::WriteThickness()
{
    const double t = Thickness(m_nThick);
    m_pSec->Set(PROP_T, t);
    m_pSec->Set(PROP_H, 57.0 + t);
}

CDlgEndSecType::CDlgEndSecType(CWnd* parent)
    : CModalDialog(
          "端弦杆截面选择", CFieldTable({ChoiceField(&m_nEntry, ListCtrl(IDC_TYPE, "截面类型", "矩形;T形", 0))}, {}),
          [] {
              std::vector<SCtrlDef> other = OkCancel(2, "选定");
              other.push_back(SCtrlDef(IDC_EDIT, ECtrl::Button, "编辑...", "", {}, {}, SPlace(1, 1)));
              return other;
          }(),
          parent)
{
}

bool CDlgEndSecType::OnInitDialog()
{
    if (!m_pReport) {
        m_pPreview = new CViewPreview;
        m_pPreview->Create(QRect(), this, IDC_CHORD_PREVIEW);
        m_pPreview->setMinimumSize(350, 300);
        if (auto* grid = dynamic_cast<QGridLayout*>(layout()))
            grid->addWidget(m_pPreview, 0, 3, 4, 1);
        m_pReport = AddReport(this);
        CWndData data(this);
        if (QComboBox* list = data.GetComboBox(IDC_TYPE))
            QObject::connect(list, &QComboBox::activated, this, [this] {
                if (Table().ReadControls(this))
                    ChangeType();
            });
    }
    m_nCurType = m_pSec ? CToolRegister::Inst().GetType(m_pSec->GetType()) : TYPE_RECT;
    m_nEntry = m_nCurType == TYPE_T ? 1 : 0;
    CModalDialog::OnInitDialog();
    Show();
    return true;
}

void CDlgEndSecType::OnOK()
{
    EndDialog(IDOK);
}

void CDlgEndSecType::OnCommand(int32_t id)
{
    if (id == IDC_EDIT)
        Edit();
}

void CDlgEndSecType::ChangeType()
{
    const int32_t chosen = m_nEntry == 0 ? TYPE_RECT : TYPE_T;
    if (chosen != m_nCurType)
        if (CSecBase* fresh = CSecBase::CreateSec(chosen))
            m_pSec = CPtr<CSecBase>(fresh);
    m_nCurType = chosen;
    Show();
}

void CDlgEndSecType::Edit()
{
    // The tool edits a copy: its Cancel leaves the section as it was.
    if (!m_pSec)
        return;
    CPtr<CSecBase> copy = m_pSec->CloneShared();
    if (EditSectionInTool(this, *copy))
        m_pSec = copy;
    Show();
}

void CDlgEndSecType::Show()
{
    if (!m_pSec)
        return;
    WriteSectionReport(m_pReport, *m_pSec);
    CPtr<CGraph> graph = m_pSec->GetGraph(true, true);
    if (graph && m_pPreview)
        m_pPreview->SetGraph(graph);
}
