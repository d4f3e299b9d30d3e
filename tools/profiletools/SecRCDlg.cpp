// The steel-concrete section dialog: the concrete and outline fields, the
// steel part edited in its tool, and the drawings and report.
#include "SecRCDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ReportView.h"
#include "SecData.h"
#include "SecRCBase.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

// The encasement's edits and their section data ids.
const std::pair<int32_t, int32_t> kEncased[] = {
    {IDC_RC_H, SEC_H}, {IDC_RC_B, SEC_B}, {IDC_RC_DX, SEC_DXO}, {IDC_RC_DY, SEC_DYO}};

int32_t SketchOf(int32_t type)
{
    switch (type) {
    case 36: return 14051;
    case 37: return 14055;
    case 38: return 14048;
    case 39: return 14050;
    case 40: return 14049;
    default: return 14059;
    }
}

std::vector<SCtrlDef> RCControls(bool encased)
{
    std::vector<SCtrlDef> c = {
        {14054, ECtrl::Label, "混凝土标号:", "", {}, {}, SPlace(0, 0)},
        {IDC_RC_CONCRETE, ECtrl::DropList, "", "", {}, {}, SPlace(0, 1)},
        {IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(1, 0, 1, 4)},
    };
    if (encased) {
        c.push_back({14010, ECtrl::Label, "H (mm):", "", {}, {}, SPlace(2, 0)});
        c.push_back({IDC_RC_H, ECtrl::Edit, "", "", {}, {}, SPlace(2, 1)});
        c.push_back({14014, ECtrl::Label, "B (mm):", "", {}, {}, SPlace(2, 2)});
        c.push_back({IDC_RC_B, ECtrl::Edit, "", "", {}, {}, SPlace(2, 3)});
        c.push_back({14058, ECtrl::Label, "Dx (mm):", "", {}, {}, SPlace(3, 0)});
        c.push_back({IDC_RC_DX, ECtrl::Edit, "", "", {}, {}, SPlace(3, 1)});
        c.push_back({14059, ECtrl::Label, "Dy (mm):", "", {}, {}, SPlace(3, 2)});
        c.push_back({IDC_RC_DY, ECtrl::Edit, "", "", {}, {}, SPlace(3, 3)});
    }
    return c;
}

} // namespace

CSecRCDlg::CSecRCDlg(std::vector<SCtrlDef> controls, int32_t type)
    : CSecDlg(std::move(controls), type, CSecBase::CreateSec(type))
{
}

CSecRCBase& CSecRCDlg::RC() const
{
    return static_cast<CSecRCBase&>(*m_pSec);
}

void CSecRCDlg::OnCreate()
{
    m_pSteel = MakePreview(IDC_RC_STEEL);
    m_pWhole = MakePreview(IDC_RC_WHOLE);
    m_pReport = MakeReport(IDC_RC_REPORT);
    auto* edit = new QPushButton(ToQString(CString("编辑...")), this);
    SetDlgCtrlID(edit, IDC_RC_EDITSTEEL);
    QObject::connect(edit, &QPushButton::clicked, this, [this] { Guarded([&] { OnCommand(IDC_RC_EDITSTEEL); }); });
    // The steel part's preview and its button close the left column.
    if (QGridLayout* grid = TableLayout()) {
        const int row = grid->rowCount();
        m_pSteel->setFixedSize(345, 180);
        AddToTable({m_pSteel}, row);
        edit->setFixedSize(120, 22);
        grid->addWidget(edit, row + 1, 2, 1, 2, Qt::AlignRight);
    }
    MakeSketch();
    SetSketch(SketchOf(m_nSecType), m_nSecType);
    OnActivated(IDC_RC_CONCRETE, [this] {
        ChooseMat(CWndData(this).GetComboBox(IDC_RC_CONCRETE), EMats::Concretes);
        WriteReport(m_pReport, false);
    });
}

void CSecRCDlg::FillRCData()
{
    QComboBox* concrete = CWndData(this).GetComboBox(IDC_RC_CONCRETE);
    FillMatCombo(concrete, EMats::Concretes);
    SelectSecMat(concrete);
    ShowDrawings();
    WriteReport(m_pReport, false);
}

bool CSecRCDlg::IsValid(CString& msg) const
{
    if (!CSecDlg::IsValid(msg))
        return false;
    CPtr<CSecBase> steel = RC().GetSec();
    return !steel || steel->CheckData(msg);
}

void CSecRCDlg::TakeOutlineEntry(QLineEdit* edit)
{
    TakeWhenFinished(
        edit, [this] { return ReadRCData(); },
        [this] {
            ShowDrawings();
            WriteReport(m_pReport, false);
        },
        [this] { FillRCData(); });
}

void CSecRCDlg::ShowDrawings()
{
    ShowPart(m_pSteel, RC().GetSec());
    ShowDrawing(m_pWhole, m_pSec->GetGraph(true, true));
}

void CSecRCDlg::OnControl(int32_t id)
{
    if (id == IDC_RC_EDITSTEEL)
        EditSteel();
}

void CSecRCDlg::EditSteel()
{
    // The steel part is edited with steels only.
    if (CPtr<CSecBase> steel = RC().GetSec())
        if (CPtr<CSecBase> picked = EditInTool(*steel, 4))
            RC().ReplaceSec(picked);
    ShowDrawings();
    WriteReport(m_pReport, false);
}

void CSecRCDlg::Layout(int W, int H)
{
    if (!m_pReport)
        return;
    KeepTableLeft(W, 360);
    PlaceButtons(W, H - 32);
    m_pReport->setGeometry(365, 270, std::max(0, W - 375), std::max(0, H - 280 - (m_nMode != 0 ? 30 : 0)));
    m_pWhole->setGeometry(365, 10, std::max(0, W - 375), 250);
}

CSecSHDlg::CSecSHDlg(int32_t type) : CSecRCDlg(RCControls(false), type) {}

CSecSFDlg::CSecSFDlg(int32_t type) : CSecRCDlg(RCControls(true), type) {}

void CSecSFDlg::OnCreate()
{
    CSecRCDlg::OnCreate();
    CWndData data(this);
    for (const auto& [id, secId] : kEncased)
        if (QLineEdit* edit = data.GetEdit(id)) {
            edit->setFixedWidth(90);
            TakeOutlineEntry(edit);
        }
}

void CSecSFDlg::FillRCData()
{
    CSecRCDlg::FillRCData();
    CWndData data(this);
    for (const auto& [id, secId] : kEncased)
        data.SetReal(id, m_pSec->Get(secId), -1);
}

bool CSecSFDlg::ReadRCData()
{
    CWndData data(this);
    CSecData d;
    for (const auto& [id, secId] : kEncased) {
        CReal v;
        if (!data.GetReal(id, v, CString()))
            return false;
        d[secId] = v;
    }
    m_pSec->SetBasicData(d);
    return true;
}
