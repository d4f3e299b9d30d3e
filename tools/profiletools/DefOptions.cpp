// The member-edit dialog of the user-defined combination: the member's
// offsets and placement, and its drawing with the axes and offsets
// dimensioned.
#include "DefOptions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "Dialog.h"
#include "Dim.h"
#include "GBlock.h"
#include "GEnv.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "Layer.h"
#include "MessageSink.h"
#include "SecCom.h"
#include "SecData.h"
#include "SecDlg.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

struct SMenuItem {
    int32_t command;
    const char* text;
    int32_t type; // single-section tool id; -1: the current member
};

const SMenuItem kMenu[] = {
    {ID_OPT_EDITSEC, "编辑截面...", -1},
    {32788, "工字型截面...", 0},
    {32787, "L型截面...", 1},
    {32785, "C型截面...", 2},
    {32778, "T型截面...", 3},
    {32779, "圆管截面...", 4},
    {32780, "箱形截面...", 5},
    {32781, "Z型截面...", 6},
    {32782, "圆截面...", 7},
    {32783, "矩形截面...", 8},
    {32784, "正多边截面...", 9},
    {32790, "U型截面...", 11},
};

const char* const kPlacements[] = {" 默认位置",         " 根据X轴对称",      " 根据Y轴对称",       " 根据Y=X对称",
                                   " 根据Y=X和X轴对称", " 根据Y=X和Y轴对称", " 根据Y=X和原点对称", " 根据原点对称"};

// Beyond the tolerance on the positive (or negative) side.
bool Above(double v)
{
    return v > CReal::GetPrecision();
}
bool Below(double v)
{
    return v < -CReal::GetPrecision();
}

} // namespace

void PlaceMember(CGBlock& block, int32_t code)
{
    if (code >= 3 && code <= 6)
        block.Mirror(CReal(0.0), CReal(0.0), CReal(100.0), CReal(100.0));
    switch (code) {
    case 1:
    case 4: block.Mirror(CReal(0.0), CReal(0.0), CReal(100.0), CReal(0.0)); break;
    case 2:
    case 5: block.Mirror(CReal(0.0), CReal(0.0), CReal(0.0), CReal(100.0)); break;
    case 6:
    case 7: block.Mirror(CReal(0.0), CReal(0.0)); break;
    default: break;
    }
}

CDefOptions::CDefOptions(bool add, QWidget* parent) : CWndBase<QDialog>(parent), m_bAdd(add), m_pGraph(new CGraph)
{
    setWindowTitle(ToQString(CString("组合截面单肢编辑对话框")));
    resize(640, 330);
    if (m_bAdd) {
        m_pSec = CPtr<CSecBase>(CSecBase::CreateSec(1));
        m_X = m_pSec->Get(SEC_CX);
        m_Y = m_pSec->Get(SEC_CY);
    }
}

void CDefOptions::showEvent(QShowEvent* event)
{
    CSecDlg::Guarded([&] { OnInitDialog(); });
    CWndBase<QDialog>::showEvent(event);
}

void CDefOptions::OnInitDialog()
{
    if (m_bInitDone)
        return;
    m_bInitDone = true;
    // The page's OK and Cancel reach this dialog as WM_COMMAND.
    m_pPage = new CDialog(
        {
            {0, ECtrl::Label, "单肢型号", "", {}, {}, SPlace(1, 0)},
            {IDC_OPT_MEMBER, ECtrl::Label, "", "", {}, {}, SPlace(1, 1, 1, 2)},
            {IDC_OPT_CENTROID, ECtrl::Label, "", "", {}, {}, SPlace(2, 1, 1, 2)},
            {0, ECtrl::Label, "摆放方式", "", {}, {}, SPlace(3, 0)},
            {IDC_OPT_PLACEMENT, ECtrl::DropList, "", "", {}, {}, SPlace(3, 1, 1, 2)},
            {0, ECtrl::Label, "横向距离(mm)：", "", {}, {}, SPlace(4, 0)},
            {IDC_OPT_X, ECtrl::Edit, "", "", {}, {}, SPlace(4, 1, 1, 2)},
            {0, ECtrl::Label, "纵向距离(mm)：", "", {}, {}, SPlace(5, 0)},
            {IDC_OPT_Y, ECtrl::Edit, "", "", {}, {}, SPlace(5, 1, 1, 2)},
            {IDOK, ECtrl::Button, m_bAdd ? "添加" : "确定", "", {}, {}, SPlace(6, 1)},
            {IDCANCEL, ECtrl::Button, m_bAdd ? "退出" : "取消", "", {}, {}, SPlace(6, 2)},
        },
        this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_pPage);
    m_pPage->Create(this);

    // The menu button and the preview.
    m_pMenu = new QPushButton(m_pPage);
    SetDlgCtrlID(m_pMenu, IDC_OPT_MENU);
    m_pMenu->setFixedSize(26, 22);
    auto* menu = new QMenu(m_pMenu);
    for (const SMenuItem& item : kMenu) {
        QAction* action = menu->addAction(ToQString(CString(item.text)));
        action->setData(item.command);
        const int32_t command = item.command;
        QObject::connect(action, &QAction::triggered, this,
                         [this, command] { CSecDlg::Guarded([&] { OnMenuCommand(command); }); });
    }
    m_pMenu->setMenu(menu);
    m_pPreview = new CViewPreview(m_pPage);
    SetDlgCtrlID(m_pPreview, IDC_OPT_PREVIEW);
    m_pPreview->setFixedSize(262, 207);
    if (auto* grid = dynamic_cast<QGridLayout*>(m_pPage->layout())) {
        grid->addWidget(m_pPreview, 0, 0, 1, 3);
        grid->addWidget(m_pMenu, 0, 3, Qt::AlignTop);
        grid->setColumnStretch(4, 1);
        grid->setRowStretch(7, 1);
    }

    CWndData data(m_pPage);
    QComboBox* placement = data.GetComboBox(IDC_OPT_PLACEMENT);
    for (const char* text : kPlacements)
        placement->addItem(ToQString(CString(text)));
    ShowMember();
    data.SetReal(IDC_OPT_X, m_X, -1);
    data.SetReal(IDC_OPT_Y, m_Y, -1);
    placement->setCurrentIndex(m_nPos);
    QObject::connect(placement, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        CSecDlg::Guarded([&] {
            m_nPos = index;
            DrawMember();
        });
    });
    // An offset is taken when its entry is finished, not keystroke by
    // keystroke.
    for (int32_t id : {IDC_OPT_X, IDC_OPT_Y})
        QObject::connect(data.GetEdit(id), &QLineEdit::editingFinished, this,
                         [this, id] { CSecDlg::Guarded([&] { OnOffsetChanged(id); }); });

    // The preview drawing: no automatic frame, no fill, three layers.
    CGEnv::Inst().SetIsAutoSelFrame(false);
    CGEnv::Inst().SetFillMode(0);
    m_pGraph->SetPreviewGraph();
    m_pGraph->AddLayer(CLayer("Sec", 65535, 0, CReal(0.15)));
    m_pGraph->AddLayer(CLayer("Ord", 255, 0, CReal(0.15)));
    m_pGraph->AddLayer(CLayer("Dim", 65280, 0, CReal(0.15)));
    DrawMember();
}

void CDefOptions::ShowMember()
{
    if (!m_pPage || !m_pSec)
        return;
    CWndData data(m_pPage);
    data.SetString(IDC_OPT_MEMBER, CString(" ") + m_pSec->GetDescWithMat());
    data.SetString(IDC_OPT_CENTROID,
                   CString::Formatted("(单肢:Cx=%g, Cy=%g)", m_pSec->Get(SEC_CX).toD(), m_pSec->Get(SEC_CY).toD()));
}

void CDefOptions::OnOffsetChanged(int32_t id)
{
    // The box below takes the focus, which finishes the entry again.
    if (m_bFinishing)
        return;
    CWndData data(m_pPage);
    CReal& offset = id == IDC_OPT_X ? m_X : m_Y;
    CReal v;
    if (data.GetReal(id, v, CString())) {
        offset = v;
        DrawMember();
        return;
    }
    // A box that holds no number is said and goes back.
    m_bFinishing = true;
    QdMessageBox("请输入数值！", MB_OK);
    data.SetReal(id, offset, -1);
    m_bFinishing = false;
}

void CDefOptions::DrawMember()
{
    m_pGraph->ClearData();
    if (!m_pSec)
        return;
    const CRt2D rt = m_pSec->GetRt2D();
    const double Wm = rt.Width().toD(), Hm = rt.Height().toD();
    const double Cx = m_pSec->Get(SEC_CX).toD(), Cy = m_pSec->Get(SEC_CY).toD();
    const double x = m_X.toD(), y = m_Y.toD();

    m_pSec->GenGraph(false, false);
    CGMani* mani = m_pGraph->GetMani();
    if (CPtr<CGraph> drawing = m_pSec->GetGraph(true, true)) {
        if (CGBlock* block = mani->Add(*drawing)) {
            const CReal cx = block->GetCx(), cy = block->GetCy();
            block->MoveXY(CReal(0.0) - cx, CReal(0.0) - cy);
            PlaceMember(*block, m_nPos);
            block->MoveXY(CReal(x), CReal(y));
        }
    }

    // The placed member's extents, widened to take in the origin.
    double L, R, B, T;
    switch (m_nPos) {
    case 1: L = x - Cx, R = x + Wm - Cx, B = y - Hm + Cy, T = y + Cy; break;
    case 2: L = x - Wm + Cx, R = x + Cx, B = y - Cy, T = y + Hm - Cy; break;
    case 3: L = x - Cy, R = x + Hm - Cy, B = y - Cx, T = y + Wm - Cx; break;
    case 4: L = x - Cy, R = x + Hm - Cy, B = y - Wm + Cx, T = y + Cx; break;
    case 5: L = x - Hm + Cy, R = x + Cy, B = y - Cx, T = y + Wm - Cx; break;
    case 6: L = x - Hm + Cy, R = x + Cy, B = y - Wm + Cx, T = y + Cx; break;
    case 7: L = x - Wm + Cx, R = x + Cx, B = y - Hm + Cy, T = y + Cy; break;
    default: L = x - Cx, R = x + Wm - Cx, B = y - Cy, T = y + Hm - Cy; break;
    }
    const double t = Above(T) ? T : 0.0, b = Below(B) ? B : 0.0, r = Above(R) ? R : 0.0, l = Below(L) ? L : 0.0;
    const double s = Above((t - b) - (r - l)) ? t - b : r - l;

    m_pGraph->SetCurLayer(CString("Ord"));
    mani->AddLine(CPt2D(0.0, 0.0), CPt2D(r + 0.1 * (r - l), 0.0));
    mani->AddLine(CPt2D(0.0, 0.0), CPt2D(0.0, t + 0.1 * (t - b)));
    mani->Add(CText(CPt2D(0.01 * s, 0.01 * s), CString("o"), CReal(0.0)));
    m_pGraph->SetCurLayer(CString("Dim"));
    if (Above(std::fabs(x)))
        mani->Add(CDim(CPt2D(0.0, b), CPt2D(x, b), CPt2D(0.5 * x, b - 0.12 * s), CString()));
    if (Above(std::fabs(y)))
        mani->Add(CDim(CPt2D(l, 0.0), CPt2D(l, y), CPt2D(l - 0.07 * s, 0.5 * y), CString()));
    if (m_pPreview)
        m_pPreview->SetGraph(m_pGraph);
}

void CDefOptions::OnMenuCommand(int32_t command)
{
    const SMenuItem* item = nullptr;
    for (const SMenuItem& i : kMenu)
        if (i.command == command)
            item = &i;
    if (!item)
        return;
    CPtr<CSecBase> sec;
    if (item->type < 0) {
        if (!m_pSec)
            return;
        sec = CPtr<CSecBase>(static_cast<CSecBase*>(m_pSec->Clone()));
    } else {
        sec = CPtr<CSecBase>(CSecBase::CreateSec(item->type));
    }
    if (!sec)
        return;
    if (CPtr<CSecBase> picked = EditSecInTool(*sec, 3, this)) {
        m_pSec = picked;
        ShowMember();
        DrawMember();
    }
}

intptr_t CDefOptions::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t /*lParam*/)
{
    if (msg == WM_COMMAND && wParam == IDOK) {
        // OK finishes the entries still being typed.
        for (int32_t id : {IDC_OPT_X, IDC_OPT_Y})
            OnOffsetChanged(id);
        done(IDOK);
        return 1;
    }
    if (msg == WM_COMMAND && wParam == IDCANCEL) {
        done(IDCANCEL);
        return 1;
    }
    return 0;
}
