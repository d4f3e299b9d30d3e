// The stud page: the stud rows across the beam, the engineer's own stud
// capacity, the stud design at full or partial shear connection and the
// rows of the stud checks; and the shear connection dialog.
#include <QAbstractButton>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <type_traits>

#include "ResultGrid.h"
#include "TextFit.h"
#include "DlgForTool.h"
#include "LibData.h"
#include "Mat.h"
#include "Tools.h"
#include "ComBeamSheet.h"
#include "FieldDialog.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "ResultGroups.h"
#include "Output.h"
#include "PinNail.h"
#include "ReportView.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using StudPg = CPgComBeamPegDesign;

// The studs' layout across the beam: direction X of the design's group.
template <class T>
SDesignLink StudLayout(T PINGROUP_PARA::*m)
{
    SDesignLink l;
    auto member = [m](CMemDesign& d) -> T& { return static_cast<CComBeamDesign&>(d).PinGroup.Layout(0).*m; };
    if constexpr (std::is_same_v<T, CReal>)
        l.real = member;
    else
        l.integer = member;
    return l;
}

std::vector<SField> StudFields()
{
    return {
        Ctrl(GroupTitle(0, "栓钉参数", 0, 0, 3)),
        Ctrl(EditCtrl(StudPg::IDC_LIBNAME, "栓钉库选用", 1)),
        Ctrl(CtrlAt(StudPg::IDC_PICK, ECtrl::Button, "...", 1, 2)),
        Ctrl(EditCtrl(StudPg::IDC_STUDNAME, "栓钉选用", 2)),
        IntField(EditCtrl(StudPg::IDC_ROWS, "梁宽方向栓钉排数", 3), StudLayout(&PINGROUP_PARA::Cols)),
        RealField(EditCtrl(StudPg::IDC_SPACING, "栓钉排的间距(mm)", 4), StudLayout(&PINGROUP_PARA::ColDist)),
        RealField(EditCtrl(StudPg::IDC_NV, "栓钉抗剪承载力(kN)", 5), Member(&CComBeamDesign::Nv, unit::Force)),
        CheckField(CtrlAt(StudPg::IDC_USERNV, ECtrl::Check, "栓钉抗剪承载力由用户指定", 6, 0, 2, true),
                   Member(&CComBeamDesign::UserNv)),
        // Placed over the check grid by resizeEvent.
        Ctrl(CtrlAt(StudPg::IDC_GRIDCAPTION, ECtrl::Label, "验算结果输出", 8, 0, 3)),
    };
}

// The rows of the stud checks on this page; the others on the result page.
const std::vector<int32_t> kStudGroups = {0, 1};

} // namespace

CPgComBeamPegDesign::CPgComBeamPegDesign()
    : CPgComBeam("栓钉选择", StudFields(),
                 {CtrlAt(IDC_DESIGN, ECtrl::Button, "设计", 7, 0), CtrlAt(IDC_CHECK, ECtrl::Button, "验算", 7, 1)})
{
    KeepFieldsLeftOf(415);
}

std::vector<SInputRule> CPgComBeamPegDesign::Rules() const
{
    CComBeamDesign::SRuleBasis basis;
    basis.rows = IntValue(IDC_ROWS);
    basis.userNv = IntValue(IDC_USERNV) != 0;
    using D = CComBeamDesign;
    return D::Rules(basis).ForFields({{D::IN_ROWS, IDC_ROWS}, {D::IN_NV, IDC_NV}, {D::IN_SPACING, IDC_SPACING}});
}

void CPgComBeamPegDesign::UseComputedNv()
{
    CComBeamDesign* d = WorkDesign();
    if (!d)
        return;
    const CPtr<CMatConcrete>& mat = d->GetMat();
    d->Nv = d->PinGroup.GetNv(mat ? (mat->GetE() * mat->GetFc()).toD() : 0.0, 0);
    ShowField(IDC_NV);
}

bool CPgComBeamPegDesign::OnInitDialog()
{
    CPgComBeam::OnInitDialog();
    for (int32_t id : {IDC_LIBNAME, IDC_STUDNAME})
        if (QLineEdit* e = CWndData(this).GetEdit(id))
            e->setReadOnly(true);
    m_pPreview = MakePreview(IDC_PREVIEW);
    m_pText = MakeTextWindow(IDC_TEXT);
    m_pGrid = MakeCheckGrid(IDC_GRID, {{"验算项", 200}, {"数值", 85}, {"验算限值", 150}, {"结果", 85}});
    // The design and check buttons stand below the grid, where resizeEvent
    // puts them, not in the row after the fields (under the grid's top).
    for (int32_t id : {IDC_DESIGN, IDC_CHECK})
        if (QWidget* b = GetDlgItem(id); b && layout())
            layout()->removeWidget(b);
    TakeOutOfFields(IDC_GRIDCAPTION);
    if (!IntValue(IDC_USERNV) || Value(IDC_NV) < 0.001)
        UseComputedNv();
    EnableCapacity();
    for (int32_t id : {IDC_ROWS, IDC_SPACING, IDC_NV})
        OnControl(id, [this] {
            if (EntryPasses())
                Rechecked();
        });
    OnControl(IDC_USERNV, [this] { OnUserNv(); });
    FillResultGrid();
    return true;
}

void CPgComBeamPegDesign::OnCommand(int32_t id)
{
    if (id == IDC_DESIGN)
        OnDesignButton();
    else if (id == IDC_CHECK)
        OnCheckButton();
    else if (id == IDC_PICK)
        OnPick();
}

bool CPgComBeamPegDesign::OnSetActive()
{
    // The page was made before the sheet gave it the design's values: the
    // capacity and the design button follow the switch as it now stands.
    EnableCapacity();
    ShowNames();
    ShowText(false);
    if (CComBeamDesign* d = WorkDesign())
        if (m_pPreview)
            if (CPtr<CGraph> g = d->GetGraph(true, true, 2))
                m_pPreview->SetGraph(g);
    return true;
}

void CPgComBeamPegDesign::resizeEvent(QResizeEvent* event)
{
    CPgComBeam::resizeEvent(event);
    if (!m_pPreview || !m_pGrid)
        return;
    const int cx = width(), cy = height();
    const int top = std::max(190, FieldsBottom() + 8);
    // 设计 and 验算 at the grid's right end, as wide and high as their
    // captions need; the grid ends above them.
    const std::vector<QWidget*> buttons{GetDlgItem(IDC_CHECK), GetDlgItem(IDC_DESIGN)};
    const SButtonRow row{80, 22, 10};
    PlaceUnderCaption(IDC_GRIDCAPTION, m_pGrid,
                      QRect(10, top, 405, std::max(0, cy - top - 20 - ButtonRowHeight(buttons, row))));
    m_pPreview->setGeometry(425, 10, cx - 435, 180);
    m_pText->setGeometry(425, 200, cx - 435, cy - 210);
    PlaceButtonsLeftward(buttons, 415, cy - 10, row);
    FillResultGrid();
}

void CPgComBeamPegDesign::ShowNames()
{
    CComBeamDesign* d = WorkDesign();
    if (!d || !IsCreated())
        return;
    CWndData data(this);
    const CPtr<CPinNails> lib = d->PinGroup.GetPinNails();
    const CPtr<CPinNail> stud = d->PinGroup.GetPinNail(0);
    data.SetString(IDC_LIBNAME, lib ? lib->GetName() : CString());
    data.SetString(IDC_STUDNAME, stud ? stud->GetName() : CString());
}

void CPgComBeamPegDesign::EnableCapacity()
{
    CWndData data(this);
    data.SetEnable(IDC_NV, IntValue(IDC_USERNV) != 0);
    data.SetEnable(IDC_DESIGN, IntValue(IDC_USERNV) == 0);
}

void CPgComBeamPegDesign::ShowText(bool message)
{
    WriteText(m_pText, message, &CComBeamDesign::OutputSecond);
}

void CPgComBeamPegDesign::FillResultGrid()
{
    if (CComBeamDesign* d = WorkDesign(); d && m_pGrid)
        ShowCheckList(*m_pGrid, ResultsOfGroups(d->Results, kStudGroups, true));
}

void CPgComBeamPegDesign::Rechecked()
{
    CSH_ComBeam* sheet = ComSheet();
    if (!sheet || !sheet->Check())
        return;
    ShowText(false);
    OnSetActive();
    FillResultGrid();
}

void CPgComBeamPegDesign::DesignPins(double coefficient)
{
    CSH_ComBeam* sheet = ComSheet();
    if (!sheet || !sheet->PinDesign(coefficient))
        return;
    ShowValues();
    OnSetActive();
    FillResultGrid();
    // A design the engineer asked for that leaves a row failing says which.
    if (CComBeamDesign* d = WorkDesign())
        if (!d->PinMessage.IsEmpty())
            QdMessageBox(d->PinMessage, MB_OK | MB_ICONWARNING);
}

void CPgComBeamPegDesign::OnUserNv()
{
    // What was typed before stays shown.
    TakeInput(CInputRules::MODE_SILENT);
    SetValue(IDC_USERNV, CWndData(this).GetSelected(IDC_USERNV) == 1 ? 1 : 0);
    if (!IntValue(IDC_USERNV))
        UseComputedNv();
    EnableCapacity();
    ShowValues();
    if (IntValue(IDC_USERNV))
        CInputRules::FocusControl(this, IDC_NV);
    if (!CheckInput(CInputRules::MODE_MESSAGEBOX).empty())
        return;
    if (IntValue(IDC_USERNV))
        Rechecked();
    else
        DesignPins(1.0);
}

void CPgComBeamPegDesign::OnDesignButton()
{
    if (!CheckInput(CInputRules::MODE_TEXT).empty())
        return;
    CDlgPinDesign dlg(this);
    if (dlg.DoModal() == IDOK)
        DesignPins(dlg.m_Coef);
}

void CPgComBeamPegDesign::OnCheckButton()
{
    if (!CheckInput(CInputRules::MODE_TEXT).empty())
        return;
    if (QdMessageBox("简支组合梁重新验算，您确定吗？", MB_YESNO) == IDNO)
        return;
    CSH_ComBeam* sheet = ComSheet();
    if (sheet && sheet->Check())
        FillResultGrid();
}

void CPgComBeamPegDesign::OnPick()
{
    CComBeamDesign* d = WorkDesign();
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_PINNAILS) : CTool();
    IToolItem* item = tool.GetToolItem();
    CPinNailLib* lib = GetLibData<CPinNailLib>(QD_TOOL_PINNAILS);
    if (!d || !item || !lib)
        return;
    TakeInput(CInputRules::MODE_SILENT);
    CPinnailGroup& g = d->PinGroup;
    if (CPtr<CPinNails> studs = g.GetPinNails()) {
        lib->SetCurPinNails(studs->GetID());
        if (CPtr<CPinNail> stud = g.GetPinNail(0))
            studs->SetCurPinNail(stud->GetID());
    }
    item->SetParam(3, this, nullptr);
    CDlgForTool dlg(item, 3, "栓钉", this, 0);
    if (dlg.exec() == IDOK) {
        CPtr<CPinNails> studs = lib->GetCurPinNails();
        if (studs && studs->GetCurPinNail()) {
            g.SetPinNails(studs);
            g.SetPinNail(studs->GetCurPinNail(), 0);
            // A picked stud brings its own capacity.
            SetValue(IDC_USERNV, 0);
            EnableCapacity();
        }
    }
    if (!IntValue(IDC_USERNV))
        UseComputedNv();
    ShowValues();
    ShowNames();
    Rechecked();
}

// ------------------------------------------------------------ shear connection dialog

CDlgPinDesign::CDlgPinDesign(QWidget* parent)
    : CFieldDialog("组合梁栓钉设计",
                   {::FloatField([this]() -> float& { return m_Coef; }, EditCtrl(IDC_COEF, "部分抗剪连接系数", 3))},
                   {GroupTitle(0, "栓钉设计控制", 0, 0, 2),
                    CtrlAt(IDC_FULL, ECtrl::Radio, "按完全抗剪连接设计组合梁栓钉", 1, 0, 2, true),
                    CtrlAt(IDC_PARTIAL, ECtrl::Radio, "按部分抗剪连接设计组合梁栓钉", 2, 0, 2),
                    CtrlAt(IDOK, ECtrl::Button, "确定", 4, 0, 1, true), CtrlAt(IDCANCEL, ECtrl::Button, "取消", 4, 1)},
                   ToWnd(parent))
{
}

bool CDlgPinDesign::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    CWndData data(this);
    data.SetSelect(IDC_FULL, 1);
    data.SetEnable(IDC_COEF, 0);
    for (int32_t id : {IDC_FULL, IDC_PARTIAL})
        if (auto* b = dynamic_cast<QAbstractButton*>(GetDlgItem(id)))
            QObject::connect(b, &QAbstractButton::clicked, this, [this, id] { OnChoice(id == IDC_PARTIAL); });
    return true;
}

void CDlgPinDesign::OnChoice(bool partial)
{
    m_Partial = partial ? 1 : 0;
    m_Coef = partial ? 0.7f : 1.0f;
    CWndData(this).SetEnable(IDC_COEF, partial);
    ShowFields();
}

bool CDlgPinDesign::Validate(const SFieldValues& values)
{
    if (!m_Partial)
        return true;
    const auto it = values.numbers.find(IDC_COEF);
    // The coefficient is kept in single precision: a typed 1.001 lies just
    // above the bound.
    const float c = it == values.numbers.end() ? m_Coef : static_cast<float>(it->second);
    if (c < 0.5f || static_cast<double>(c) > 1.001) {
        QdMessageBox("组合梁采用部分抗剪连接设计时，部分抗剪连接系数应介于0.5~1.0之间！", MB_OK);
        FocusField(IDC_COEF);
        return false;
    }
    return true;
}
