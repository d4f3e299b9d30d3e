// The fixed-combination dialog: its kind from the tool id, the member
// sections edited in their tools, the spacings, and the previews and report.
#include "SecComDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ReportView.h"
#include "SecCom.h"
#include "SecData.h"
#include "ToolRegister.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

// Kinds: 0 I, 1 angle, 2 channel, 3 tee, 4 pipe, 36 concrete-filled tube.
const SComType kComTypes[] = {
    {14, 1, -1, 2, 14036}, {15, 1, -1, 1, 14031},  {16, 1, -1, 1, 14032},  {17, 1, -1, 2, 14041},
    {18, 2, -1, 1, 14024}, {19, 2, -1, 1, 14030},  {20, 0, -1, 1, 14028},  {21, 2, 0, 1, 14025},
    {22, 1, 2, 1, 14037},  {23, 1, 2, 1, 14038},   {24, 1, 0, 1, 14039},   {25, 1, 0, 1, 14040},
    {26, 3, 0, 0, 14022},  {27, 0, 3, 0, 14029},   {28, 4, -1, 1, 14043},  {29, 4, -1, 2, 14044},
    {30, 4, -1, 2, 14045}, {31, 36, -1, 1, 14052}, {32, 36, -1, 2, 14053}, {33, 36, -1, 2, 14054},
};

std::vector<SCtrlDef> ComControls()
{
    return {
        {IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(0, 0, 1, 4)},
        {IDC_COM_D1LABEL, ECtrl::Label, "D1 (mm):", "", {}, {}, SPlace(1, 0)},
        {IDC_COM_D1, ECtrl::Edit, "", "", {}, {}, SPlace(1, 1)},
        {IDC_COM_D2LABEL, ECtrl::Label, "D2 (mm):", "", {}, {}, SPlace(1, 2)},
        {IDC_COM_D2, ECtrl::Edit, "", "", {}, {}, SPlace(1, 3)},
        {IDC_COM_EDIT1, ECtrl::Button, "单肢1编辑...", "", {}, {}, SPlace(4, 0, 1, 2)},
        {IDC_COM_EDIT2, ECtrl::Button, "单肢2编辑...", "", {}, {}, SPlace(4, 2, 1, 2)},
    };
}

CString KindKey(int32_t kind)
{
    return CToolRegister::Inst().GetStr(kind);
}

} // namespace

const SComType* FindComType(int32_t type)
{
    for (const SComType& t : kComTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

CSecComDlg::CSecComDlg(int32_t type)
    : CSecDlg(ComControls(), type, CSecBase::CreateSec(type)), m_pType(FindComType(type))
{
}

CSecCom& CSecComDlg::Com() const
{
    return static_cast<CSecCom&>(*m_pSec);
}

void CSecComDlg::OnCreate()
{
    CWndData data(this);
    m_pMember1 = MakePreview(IDC_COM_MEMBER1);
    m_pMember2 = MakePreview(IDC_COM_MEMBER2);
    m_pWhole = MakePreview(IDC_COM_WHOLE);
    m_pReport = MakeReport(IDC_COM_REPORT);
    // The member previews stand between the spacings and the member
    // buttons.
    AddToTable({m_pMember1, m_pMember2}, 2);
    MakeSketch();
    if (m_pType)
        SetSketch(m_pType->sketch, m_nSecType);

    const int32_t spacings = m_pType ? m_pType->spacings : 0;
    if (spacings == 1)
        data.SetString(IDC_COM_D1LABEL, "D (mm):");
    data.SetVisible(IDC_COM_D1LABEL, spacings >= 1);
    data.SetVisible(IDC_COM_D1, spacings >= 1);
    data.SetVisible(IDC_COM_D2LABEL, spacings == 2);
    data.SetVisible(IDC_COM_D2, spacings == 2);
    if (!m_pType || m_pType->kind2 < 0) {
        m_pMember2->hide();
        data.SetVisible(IDC_COM_EDIT2, false);
        data.SetString(IDC_COM_EDIT1, "编辑...");
    }
    for (int32_t id : {IDC_COM_D1, IDC_COM_D2})
        if (QLineEdit* edit = data.GetEdit(id))
            TakeWhenFinished(
                edit, [this] { return ReadSpacings(); },
                [this] {
                    RefreshPreviews();
                    WriteReport(m_pReport, false);
                },
                [this] { ShowSpacings(); });
}

void CSecComDlg::ShowSection()
{
    ShowSpacings();
}

void CSecComDlg::ShowSpacings()
{
    CWndData data(this);
    if (m_pType && m_pType->spacings == 1) {
        data.SetReal(IDC_COM_D1, Com().GetCom(SEC_D), -1);
    } else if (m_pType && m_pType->spacings == 2) {
        data.SetReal(IDC_COM_D1, Com().GetCom(SEC_D1), -1);
        data.SetReal(IDC_COM_D2, Com().GetCom(SEC_D2), -1);
    }
    RefreshPreviews();
    WriteReport(m_pReport, false);
}

bool CSecComDlg::ReadSpacings()
{
    if (!m_pType)
        return true;
    CWndData data(this);
    CSecData d;
    CReal d1, d2;
    if (m_pType->spacings == 1) {
        if (!data.GetReal(IDC_COM_D1, d1, CString()))
            return false;
        d[SEC_D] = d1;
    } else if (m_pType->spacings == 2) {
        if (!data.GetReal(IDC_COM_D1, d1, CString()) || !data.GetReal(IDC_COM_D2, d2, CString()))
            return false;
        d[SEC_D1] = d1;
        d[SEC_D2] = d2;
    } else {
        return true;
    }
    Com().SetComData(d);
    return true;
}

void CSecComDlg::OnControl(int32_t id)
{
    if (!m_pType)
        return;
    if (id == IDC_COM_EDIT1)
        EditKind(m_pType->kind1);
    else if (id == IDC_COM_EDIT2 && m_pType->kind2 >= 0)
        EditKind(m_pType->kind2);
}

void CSecComDlg::EditKind(int32_t kind)
{
    const CPtr<CSecBase>& member = Com().GetSec(KindKey(kind));
    if (member) {
        // Every member of the kind becomes a copy of what was confirmed.
        if (CPtr<CSecBase> picked = EditInTool(*member, PartMode()))
            Com().ReplaceSec(picked);
    }
    RefreshPreviews();
    WriteReport(m_pReport, false);
}

void CSecComDlg::RefreshPreviews()
{
    if (!m_pType)
        return;
    const std::pair<CViewPreview*, int32_t> members[] = {{m_pMember1, m_pType->kind1}, {m_pMember2, m_pType->kind2}};
    for (const auto& [preview, kind] : members) {
        if (kind < 0)
            continue;
        ShowPart(preview, Com().GetSec(KindKey(kind)));
    }
    ShowDrawing(m_pWhole, m_pSec->GetGraph(true, true));
}

void CSecComDlg::Layout(int W, int H)
{
    if (!m_pReport)
        return;
    KeepTableLeft(W, 360);
    PlaceButtons(W, H - 32);
    const int lower = m_nMode != 0 ? 30 : 0;
    m_pReport->setGeometry(365, 270, std::max(0, W - 375), std::max(0, H - 280 - lower));
    m_pWhole->setGeometry(365, 10, std::max(0, W - 375), 250);
    // One kind: one preview of 175 pixels; two kinds share what is left.
    const QWidget* button = GetDlgItem(IDC_COM_EDIT1);
    const int h = button ? button->sizeHint().height() : 22;
    const bool twoKinds = m_pType && m_pType->kind2 >= 0;
    const int c = twoKinds ? std::max(60, (H - 228) / 2 - h) : 175;
    m_pMember1->setFixedHeight(c);
    m_pMember2->setFixedHeight(c);
}
