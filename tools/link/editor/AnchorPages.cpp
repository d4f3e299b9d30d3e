// The exposed bases' anchor-rod pages: the rod layouts, the rib list and
// dialogs, the uplift dialog, the library design and the preview.
#include "AnchorPages.h"

#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>

#include "AnchorRodGroup.h"
#include "BaseRules.h"
#include "CountSpacingRule.h"
#include "ElementFields.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkSheet.h"
#include "Link_Base_H_JN.h"
#include "Link_Base_H_RN.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "RibDialogs.h"
#include "WndData.h"

namespace {

// The rod's rows: library, rod, its "...", the uplift and its dialog.
std::vector<SCtrlDef> RodAndUplift(int32_t row, int32_t upliftRow)
{
    return {CtrlAt(0, ECtrl::Label, "锚栓设置", row, 0, 4),
            CtrlAt(0, ECtrl::Label, "锚栓库选用", row + 1, 0),
            CtrlAt(CPgAnchorBase::IDC_LIBRARY, ECtrl::Label, "", row + 1, 1, 2),
            CtrlAt(0, ECtrl::Label, "锚栓选用", row + 2, 0),
            CtrlAt(CPgAnchorBase::IDC_ROD, ECtrl::Label, "", row + 2, 1, 2),
            CtrlAt(CPgAnchorBase::IDC_ROD_PICK, ECtrl::Button, "...", row + 2, 3),
            CtrlAt(CPgAnchorBase::IDC_UPLIFT, ECtrl::Edit, "锚栓上拔力设计值(kN)", upliftRow, 0),
            CtrlAt(CPgAnchorBase::IDC_UPLIFT_DIALOG, ECtrl::Button, "锚栓上拔力计算...", upliftRow, 3)};
}

std::vector<SCtrlDef> Joined(std::vector<SCtrlDef> a, const std::vector<SCtrlDef>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

CString Desc(const CLinkBanRib1& rib)
{
    return rib.GetDesc();
}

} // namespace

double SingleColumnAnchorDistance(int32_t d)
{
    return std::max(5.0 * d, 200.0) * 0.5;
}

// ---------------------------------------------------------------------------

CDlgAnchorForce::CDlgAnchorForce()
    : CFieldDialog("锚栓上拔力编辑",
                   {FloatField([this]() -> float& { return m_fBrace; },
                               CtrlAt(IDC_BRACE, ECtrl::Edit, "柱间支撑最不利设计内力的垂直分量(kN)", 0, 0)),
                    FloatField([this]() -> float& { return m_fWind; },
                               CtrlAt(IDC_WIND, ECtrl::Edit, "风荷载作用下锚栓的上拔力设计值(kN)", 1, 0)),
                    FloatField([this]() -> float& { return m_fDead; },
                               CtrlAt(IDC_DEAD, ECtrl::Edit, "柱底恒载作用下锚栓上拔力设计值(kN)", 2, 0))},
                   {CtrlAt(0, ECtrl::Label, "*1.4＋", 0, 2), CtrlAt(0, ECtrl::Label, "*1.4－", 1, 2),
                    CtrlAt(0, ECtrl::Label, "*1.0＝", 2, 2), CtrlAt(0, ECtrl::Label, "────────────", 3, 1),
                    CtrlAt(IDC_TOTAL, ECtrl::Edit, "各荷载作用下锚栓的总设计上拔力(kN)", 4, 0),
                    CtrlAt(IDOK, ECtrl::Button, "确  定", 5, 0), CtrlAt(IDCANCEL, ECtrl::Button, "取  消", 5, 1)},
                   nullptr)
{
}

bool CDlgAnchorForce::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    if (auto* total = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_TOTAL)))
        total->setReadOnly(true);
    SetText(IDC_TOTAL, CString::Formatted("%g", static_cast<double>(m_fTotal)));
    return true;
}

void CDlgAnchorForce::OnTextEdited(int32_t id)
{
    if (id != IDC_DEAD && id != IDC_WIND && id != IDC_BRACE)
        return;
    double read[3] = {};
    const int32_t order[3] = {IDC_DEAD, IDC_WIND, IDC_BRACE};
    for (int i = 0; i < 3; ++i) {
        if (!ReadField(order[i], read[i])) {
            FocusField(order[i]);
            return;
        }
    }
    // The joint's own combination, here on the typed kN.
    m_fTotal = static_cast<float>(baserules::Uplift(read[0], read[1], read[2]).toD());
    SetText(IDC_TOTAL, CString::Formatted("%g", static_cast<double>(m_fTotal)));
}

// ---------------------------------------------------------------------------

CPgAnchorBase::CPgAnchorBase(std::vector<SField> fields, std::vector<SCtrlDef> other, int32_t gridTop)
    : CPgElement("锚栓群参数", std::move(fields), std::move(other), true)
{
    SetGridTop(gridTop);
}

void CPgAnchorBase::Bind(CLinkBase& joint)
{
    m_pColumn = dynamic_cast<CLinkColumn*>(&joint);
    if (m_pColumn)
        m_In = AnchorInputsOf(*m_pColumn);
}

CAnchorRodGroup* CPgAnchorBase::Group() const
{
    return m_pColumn ? &m_pColumn->AnchorGroup() : nullptr;
}

bool CPgAnchorBase::OnInitDialog()
{
    CPgElement::OnInitDialog();
    if (auto* uplift = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_UPLIFT)))
        uplift->setReadOnly(true);
    return true;
}

void CPgAnchorBase::OnCommand(int32_t id)
{
    if (id == IDC_ROD_PICK)
        OnPickRod();
    else if (id == IDC_UPLIFT_DIALOG)
        OnUpliftDialog();
    else
        CPgElement::OnCommand(id);
}

void CPgAnchorBase::ShowRod()
{
    if (!Group())
        return;
    const CAnchorRod& rod = Group()->AnchorRod();
    const CPtr<CAnchorRods> lib = rod.GetAnRods();
    const CPtr<CDBolt> bolt = rod.GetDBolt();
    CWndData data(this);
    data.SetString(IDC_LIBRARY, lib ? lib->GetLibName() : CString());
    data.SetString(IDC_ROD, bolt ? bolt->GetDefaultDesc(false) : CString());
}

void CPgAnchorBase::ShowUplift()
{
    if (m_In.upliftTotal)
        CWndData(this).SetString(IDC_UPLIFT,
                                 CString::Formatted("%g", static_cast<double>(static_cast<float>(m_In.upliftTotal()))));
}

bool CPgAnchorBase::Refuse(const std::vector<SInputRule>& rules, const std::vector<std::pair<int32_t, double>>& values,
                           CString& message, int32_t& id)
{
    return PassesRules(
        rules,
        [&values](int32_t field, double& v) {
            for (const auto& [f, value] : values)
                if (f == field) {
                    v = value;
                    return true;
                }
            return false;
        },
        message, id);
}

void CPgAnchorBase::OnPickRod()
{
    CAnchorRodLibs* libs = GetLibData<CAnchorRodLibs>(kToolAnchors);
    if (!Group() || !libs)
        return;
    CAnchorRod& rod = Group()->AnchorRod();
    const auto refresh = [this] {
        ShowRod();
        OnEditChange();
    };
    // Some pages refresh after either button, the others only on OK.
    RunLibPick(this,
               RefreshAfterCancelledPick() ? AnchorRodLibPick(&rod, refresh) : AnchorRodLibPick(&rod, {}, refresh));
}

void CPgAnchorBase::OnUpliftDialog()
{
    if (!m_pColumn)
        return;
    CDlgAnchorForce dlg;
    dlg.m_fBrace = static_cast<float>(m_In.brace.get() * 0.001);
    dlg.m_fWind = static_cast<float>(m_In.wind.get() * 0.001);
    dlg.m_fDead = static_cast<float>(m_In.dead.get() * 0.001);
    dlg.m_fTotal = static_cast<float>(m_In.upliftTotal());
    if (dlg.DoModal() == IDOK) {
        m_In.dead.set(dlg.m_fDead * 1000.0);
        m_In.brace.set(dlg.m_fBrace * 1000.0);
        m_In.wind.set(dlg.m_fWind * 1000.0);
    }
    // The shown total is the joint's own, from what it now holds.
    ShowUplift();
    ApplyToEles();
    if (CShBase* sheet = Sheet())
        sheet->Recheck();
    FillResults();
}

// ---------------------------------------------------------------------------

// The radios stay neighbours in the table: one group for the choice.
CPgAnchorJN::CPgAnchorJN()
    : CPgAnchorBase(
          {CheckField([this] { return Ribs() ? 1.0 : 0.0; }, [this](double v) { SetRibs(v != 0.0); },
                      CtrlAt(IDC_RIBS, ECtrl::Check, "布置加劲肋", 8, 0)),
           StoredLengthField([this] { return HalfSpacing(true); }, [this](double v) { SetHalfSpacing(true, v); },
                             EditCtrl(IDC_VERTICAL, "竖向距板中心(mm)", 6, 0)),
           StoredLengthField([this] { return HalfSpacing(false); }, [this](double v) { SetHalfSpacing(false, v); },
                             EditCtrl(IDC_HORIZONTAL, "横向距板中心(mm)", 7, 0)),
           ChoiceField([this] { return static_cast<double>(Arrangement()); },
                       [this](double v) { SetArrangement(static_cast<int32_t>(v)); },
                       CtrlAt(IDC_ONE_COLUMN, ECtrl::Radio, "单列排布", 5, 1, 1, "", true))},
          Joined({CtrlAt(IDC_TWO_COLUMNS, ECtrl::Radio, "双列排布", 5, 2),
                  CtrlAt(0, ECtrl::Label, "底板锚栓布置", 4, 0, 4, "", true),
                  CtrlAt(0, ECtrl::Label, "底板锚栓排布方式", 5, 0), CtrlAt(IDC_RIB_TEXT, ECtrl::Label, "", 8, 1, 2),
                  CtrlAt(IDC_RIB_EDIT, ECtrl::Button, "...", 8, 3),
                  CtrlAt(0, ECtrl::Label, "锚栓群验算结果输出", 9, 0, 4)},
                 RodAndUplift(0, 3)),
          278)
{
}

void CPgAnchorJN::Bind(CLinkBase& joint)
{
    CPgAnchorBase::Bind(joint);
    m_pJoint = dynamic_cast<CLink_Base_H_JN*>(&joint);
}

void CPgAnchorJN::InitResultKeys()
{
    if (m_pJoint)
        SetResultKeys({m_pJoint->AnchorGroup().GetRowKey(), m_pJoint->WebRib1().GetRowKey()});
}

int32_t CPgAnchorJN::PreviewView(int32_t view) const
{
    return Group() ? Group()->GetPlane() : view;
}

int32_t CPgAnchorJN::Arrangement() const
{
    return m_pJoint ? m_pJoint->GetAnchorLayout() : CLink_Base_H_JN::LAYOUT_ONE_COLUMN;
}

void CPgAnchorJN::SetArrangement(int32_t arrangement)
{
    if (!m_pJoint)
        return;
    m_pJoint->SetAnchorLayout(arrangement);
    Lay(Group()->GetRowDist().toD(), Group()->GetColDist().toD());
}

void CPgAnchorJN::Lay(double rowSpacing, double colSpacing)
{
    // The group stands symmetric about the plate centre in two rows; it
    // holds a column spacing only with its second column.
    const int32_t cols = Arrangement() == CLink_Base_H_JN::LAYOUT_TWO_COLUMNS ? 2 : 1;
    Group()->Set(2, rowSpacing, cols, SpacingOfCount(cols, colSpacing));
}

bool CPgAnchorJN::Ribs() const
{
    return m_pJoint && m_pJoint->WebRib1().IsExist();
}

void CPgAnchorJN::SetRibs(bool on)
{
    if (!m_pJoint)
        return;
    m_pJoint->WebRib1().SetExist(on ? 1 : 0);
    m_pJoint->WebRib2().SetExist(on ? 1 : 0);
}

double CPgAnchorJN::HalfSpacing(bool rows) const
{
    if (!Group())
        return 0.0;
    // Shown as the single-precision value the page has always shown.
    const CReal spacing = rows ? Group()->GetRowDist() : Group()->GetColDist();
    return static_cast<float>(spacing.toD() * 0.5);
}

void CPgAnchorJN::SetHalfSpacing(bool rows, double half)
{
    if (!m_pJoint)
        return;
    const CAnchorRodGroup& group = *Group();
    Lay(rows ? 2.0 * half : group.GetRowDist().toD(), rows ? group.GetColDist().toD() : 2.0 * half);
}

bool CPgAnchorJN::CheckMore(CString& message, int32_t& id)
{
    if (!Group())
        return true;
    using G = CAnchorRodGroup;
    // The second column's distance counts only with two columns.
    std::vector<std::pair<int32_t, double>> values = {{IDC_VERTICAL, HalfSpacing(true)}};
    if (Arrangement() == CLink_Base_H_JN::LAYOUT_TWO_COLUMNS)
        values.emplace_back(IDC_HORIZONTAL, HalfSpacing(false));
    return Refuse(Group()->InputRules().ForFields({{G::IN_CENTRE_Y, IDC_VERTICAL}, {G::IN_CENTRE_X, IDC_HORIZONTAL}}),
                  values, message, id);
}

void CPgAnchorJN::Refresh()
{
    if (!m_pJoint)
        return;
    ShowFields();
    CWndData data(this);
    const bool two = Arrangement() == CLink_Base_H_JN::LAYOUT_TWO_COLUMNS;
    data.SetEnable(IDC_RIBS, two);
    data.SetEnable(IDC_HORIZONTAL, two);
    OnRibsSwitch();
    ShowRod();
    ShowUplift();
}

void CPgAnchorJN::ApplyToEles()
{
    if (!m_pJoint)
        return;
    TakeControls();
    // The ribs, the layout and the spacings are the joint's own: their rows
    // wrote them and laid the group out.
    Lay(m_pJoint->AnchorGroup().GetRowDist().toD(), m_pJoint->AnchorGroup().GetColDist().toD());
}

void CPgAnchorJN::OnControlChanged(int32_t id)
{
    if (id == IDC_ONE_COLUMN)
        OnArrangement(CLink_Base_H_JN::LAYOUT_ONE_COLUMN);
    else if (id == IDC_TWO_COLUMNS)
        OnArrangement(CLink_Base_H_JN::LAYOUT_TWO_COLUMNS);
    else if (id == IDC_RIBS)
        OnRibsSwitch();
    else
        CPgAnchorBase::OnControlChanged(id);
}

void CPgAnchorJN::OnCommand(int32_t id)
{
    if (id == IDC_RIB_EDIT)
        OnRibEdit();
    else
        CPgAnchorBase::OnCommand(id);
}

void CPgAnchorJN::OnArrangement(int32_t arrangement)
{
    if (!Group())
        return;
    TakeControls();
    const float a = static_cast<float>(SingleColumnAnchorDistance(Group()->AnchorRod().Getd()));
    const bool two = arrangement == CLink_Base_H_JN::LAYOUT_TWO_COLUMNS;
    SetArrangement(arrangement);
    SetRibs(two);
    SetHalfSpacing(true, a);
    SetHalfSpacing(false, two ? a : 0.0f);
    ShowFields();
    CWndData data(this);
    data.SetEnable(IDC_HORIZONTAL, two);
    data.SetEnable(IDC_RIBS, two);
    OnRibsSwitch();
}

void CPgAnchorJN::ShowRibText()
{
    if (m_pJoint)
        CWndData(this).SetString(IDC_RIB_TEXT, Ribs() ? Desc(m_pJoint->WebRib1()) : CString("没有选择加劲肋!"));
}

void CPgAnchorJN::OnRibsSwitch()
{
    TakeControls();
    CWndData(this).SetEnable(IDC_RIB_EDIT, Ribs());
    ShowRibText();
    OnEditChange();
    ShowFields();
}

void CPgAnchorJN::OnRibEdit()
{
    if (!m_pJoint || !Ribs())
        return;
    CLinkBanRib1& rib1 = m_pJoint->WebRib1();
    CDlgRib1 dlg;
    dlg.Take(rib1, std::max(m_In.webThickness(), 12.0));
    if (dlg.DoModal() == IDOK) {
        rib1 = dlg.m_Rib;
        // The rib on the web's other face is the same plate.
        TakeRibShape(m_pJoint->WebRib2(), rib1);
    }
    ShowRibText();
    OnEditChange();
}

// ---------------------------------------------------------------------------

CPgAnchorRN::CPgAnchorRN()
    : CPgAnchorBase(
          {CountListField(this, true,
                          CtrlAt(IDC_X_COUNT, ECtrl::DropList, "X向锚栓个数", 3, 0, 1, " 2个; 3个; 4个; 5个")),
           CountListField(this, false, CtrlAt(IDC_Y_COUNT, ECtrl::DropList, "Y向锚栓个数", 3, 2, 1, " 2个; 3个; 4个")),
           StoredLengthField([this] { return m_pJoint ? m_pJoint->AnchorGroup().GetColDist().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pJoint)
                                     m_pJoint->AnchorGroup().SetColDist(CReal(v));
                             },
                             EditCtrl(IDC_X_SPACING, "X向锚栓间距(mm)", 4, 0)),
           StoredLengthField([this] { return m_pJoint ? m_pJoint->AnchorGroup().GetRowDist().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pJoint)
                                     m_pJoint->AnchorGroup().SetRowDist(CReal(v));
                             },
                             EditCtrl(IDC_Y_SPACING, "Y向锚栓间距(mm)", 4, 2)),
           StoredLengthField([this] { return m_pJoint ? m_pJoint->GetEdgeRibOffset().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pJoint)
                                     m_pJoint->SetEdgeRibOffset(CReal(v));
                             },
                             EditCtrl(IDC_EDGE_RIB, "X向边肋离开柱边(mm)", 8, 0)),
           ChoiceField([this] { return m_pJoint ? static_cast<double>(m_pJoint->GetNoFlangeRibs()) : 0.0; },
                       [this](double v) {
                           if (m_pJoint)
                               m_pJoint->SetNoFlangeRibs(static_cast<int>(v));
                       },
                       CtrlAt(IDC_RIB_TYPE, ECtrl::DropList, "加劲肋类型", 7, 0, 1, "带支承加劲肋;全一般加劲肋")),
           CheckField([this] { return m_pJoint && !m_pJoint->YRib1().IsExist() ? 1.0 : 0.0; },
                      [this](double v) {
                          if (!m_pJoint)
                              return;
                          m_pJoint->YRib1().SetExist(v != 0.0 ? 0 : 1);
                          m_pJoint->YRib2().SetExist(v != 0.0 ? 0 : 1);
                      },
                      CtrlAt(IDC_NO_Y_RIBS, ECtrl::Check, "取消Y向加劲肋(翼缘处)", 7, 2, 2))},
          Joined({CtrlAt(0, ECtrl::Label, "加劲肋设置", 6, 0, 4),
                  CtrlAt(0, ECtrl::Label, "提示：双击可选择加劲肋板件", 9, 0, 4),
                  CtrlAt(IDC_RIB_LIST, ECtrl::Grid, "", 10, 0, 4),
                  CtrlAt(0, ECtrl::Label, "锚栓群验算结果输出", 11, 0, 4)},
                 RodAndUplift(0, 5)),
          365)
{
}

void CPgAnchorRN::Bind(CLinkBase& joint)
{
    CPgAnchorBase::Bind(joint);
    m_pJoint = dynamic_cast<CLink_Base_H_RN*>(&joint);
}

void CPgAnchorRN::InitResultKeys()
{
    if (m_pJoint)
        SetResultKeys(
            {m_pJoint->AnchorGroup().GetRowKey(), m_pJoint->XRib1().GetRowKey(), m_pJoint->YRib1().GetRowKey()});
}

bool CPgAnchorRN::OnInitDialog()
{
    CPgAnchorBase::OnInitDialog();
    if (CGridCtrl* list = CWndData(this).GetGridCtrl(IDC_RIB_LIST)) {
        list->setMinimumHeight(68);
        list->SetDefCellHeight(22);
        list->SetFixedBkColor(RGB(236, 233, 216));
        list->SetListMode(true);
        list->SetSingleRowSelection(true);
        list->SetEditable(false);
        list->SetFixedRowSelection(false);
        list->SetFixedColumnSelection(false);
        list->SetTrackFocusCell(false);
        list->SetFrameFocusCell(false);
        list->SetRowResize(false);
        list->SetColumnResize(true);
        list->SetRowCol(1, 0, 2, 2);
        list->SetItemText(0, 0, "加劲肋类别");
        list->SetItemText(0, 1, "板件描述");
        list->SetColumnWidth(0, 35);
        list->SetColumnWidth(1, 80);
        list->ExpandColumnsToFit();
        list->SelectRow(1);
        QObject::connect(list, &QTableWidget::cellDoubleClicked, this,
                         [this](int row, int col) { OnRibListDoubleClick(row, col); });
    }
    if (QWidget* design = GetDlgItem(IDC_DESIGN))
        SetControlText(design, "按选定锚栓设计");
    MakeCommandButton(this, "按选定锚栓库设计", IDC_DESIGN_LIBRARY);
    SetButtonRow({IDC_DESIGN, IDC_DESIGN_LIBRARY, IDC_CHECK});
    return true;
}

void CPgAnchorRN::resizeEvent(QResizeEvent* event)
{
    CPgAnchorBase::resizeEvent(event);
    if (CGridCtrl* list = CWndData(this).GetGridCtrl(IDC_RIB_LIST))
        list->ExpandColumnsToFit();
}

std::vector<CPgAnchorRN::SRibRow> CPgAnchorRN::RibRows() const
{
    std::vector<SRibRow> rows;
    if (!m_pJoint)
        return rows;
    CLink_Base_H_RN& j = *m_pJoint;
    const SRibRow all[] = {{"加劲靴板", &j.FlangeRibs(), &j.FlangeRibs(), nullptr},
                           {"X向加劲肋", &j.XRib1(), &j.XRib2(), &j.XRib1()},
                           {"Y向加劲肋", &j.YRib1(), &j.YRib1(), &j.YRib2()},
                           {"Y向腹板加劲肋", &j.WebRib1(), &j.WebRib1(), &j.WebRib2()}};
    for (const SRibRow& r : all)
        if (r.shown->IsExist())
            rows.push_back(r);
    return rows;
}

void CPgAnchorRN::FillRibList()
{
    CGridCtrl* list = CWndData(this).GetGridCtrl(IDC_RIB_LIST);
    if (!list)
        return;
    list->DeleteNonFixedRows();
    const std::vector<SRibRow> rows = RibRows();
    list->SetRowCount(1 + static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t r = static_cast<int32_t>(i) + 1;
        list->SetItemText(r, 0, rows[i].label);
        list->SetItemText(r, 1, Desc(*rows[i].shown));
    }
    list->ExpandColumnsToFit();
}

void CPgAnchorRN::Refresh()
{
    if (!m_pJoint)
        return;
    ShowFields();
    ShowRod();
    ShowUplift();
    FillRibList();
    CWndData data(this);
    const bool ordinary = m_pJoint->GetNoFlangeRibs() == 1;
    data.SetEnable(IDC_EDGE_RIB, ordinary);
    data.SetEnable(IDC_NO_Y_RIBS, ordinary);
}

SField CPgAnchorRN::CountListField(CPgAnchorRN* page, bool x, SCtrlDef ctrl)
{
    // The list's entries are the counts from 2 on (5 along X, 4 along Y).
    const int32_t most = x ? 5 : 4;
    return ChoiceField(
        [page, x, most] {
            if (!page->m_pJoint)
                return -1.0;
            const CAnchorRodGroup& group = page->m_pJoint->AnchorGroup();
            const int32_t count = x ? group.GetColNum() : group.GetRowNum();
            return count >= 2 && count <= most ? count - 2.0 : -1.0;
        },
        [page, x](double index) {
            // No entry chosen: the count stays as it is.
            if (!page->m_pJoint || index < 0.0)
                return;
            CAnchorRodGroup& group = page->m_pJoint->AnchorGroup();
            const int32_t count = static_cast<int32_t>(index) + 2;
            if (x)
                group.SetColNum(count);
            else
                group.SetRowNum(count);
        },
        ctrl);
}

void CPgAnchorRN::ApplyToEles()
{
    if (!m_pJoint)
        return;
    // Rows run along Y, columns along X. The counts, the spacings, the edge
    // ribs' offset and the rib type are the joint's own: their rows write
    // them.
    TakeControls();
}

bool CPgAnchorRN::CheckMore(CString& message, int32_t& id)
{
    if (!m_pJoint)
        return true;
    using G = CAnchorRodGroup;
    using J = CLink_Base_H_RN;
    std::vector<SInputRule> rules = m_pJoint->AnchorGroup().InputRules().ForFields(
        {{G::IN_COL_SPACING, IDC_X_SPACING}, {G::IN_ROW_SPACING, IDC_Y_SPACING}});
    const std::vector<SInputRule> edge = m_pJoint->InputRules().ForFields(
        {{J::IN_EDGE_RIB_OVER_RODS, kEdgeRibOverRods, 1.0, IDC_EDGE_RIB}, {J::IN_EDGE_RIB, IDC_EDGE_RIB}});
    rules.insert(rules.end(), edge.begin(), edge.end());
    const double xSpacing = m_pJoint->AnchorGroup().GetColDist().toD();
    const double ySpacing = m_pJoint->AnchorGroup().GetRowDist().toD();
    const double edgeRib = m_pJoint->GetEdgeRibOffset().toD();
    // The rods' half extent along Y as typed.
    const double halfY = (m_pJoint->AnchorGroup().GetRowNum() - 1) / 2.0 * ySpacing;
    return Refuse(rules,
                  {{IDC_X_SPACING, xSpacing},
                   {IDC_Y_SPACING, ySpacing},
                   {kEdgeRibOverRods, edgeRib - halfY},
                   {IDC_EDGE_RIB, edgeRib}},
                  message, id);
}

void CPgAnchorRN::OnControlChanged(int32_t id)
{
    if (id == IDC_X_COUNT || id == IDC_Y_COUNT) {
        OnCountChange(id);
    } else if (id == IDC_RIB_TYPE) {
        // The step takes the choice with the entries, or none of them.
        RibChangeStep();
        Refresh();
    } else if (id == IDC_NO_Y_RIBS) {
        // The box's row takes the switch into both Y ribs; only the box is
        // taken, not an edit typed in and not yet finished.
        SField* f = FieldOf(IDC_NO_Y_RIBS);
        if (!m_pJoint || !f)
            return;
        f->set(CWndData(this).GetSelected(IDC_NO_Y_RIBS) == 1 ? 1.0 : 0.0);
        OnEditChange();
        FillRibList();
    } else {
        CPgAnchorBase::OnControlChanged(id);
    }
}

void CPgAnchorRN::OnCountChange(int32_t id)
{
    if (!m_pJoint)
        return;
    const bool x = id == IDC_X_COUNT;
    const CAnchorRodGroup& group = m_pJoint->AnchorGroup();
    const int32_t chosen = CWndData(this).GetCurSel(id);
    // The outer rods keep their distance. The new spacing (whole mm) is
    // entered as if typed: it reaches the joint with the count when both
    // pass, and a refused one stays shown, with the count chosen, while the
    // joint keeps its own.
    const double spacing = SpacingAfterCountChange(x ? group.GetColNum() : group.GetRowNum(),
                                                   (x ? group.GetColDist() : group.GetRowDist()).toD(), chosen + 2);
    const CString text = RealText(static_cast<double>(static_cast<float>(spacing)));
    const int32_t spacingId = x ? IDC_X_SPACING : IDC_Y_SPACING;
    CWndData data(this);
    data.SetString(spacingId, text);
    RibChangeStep();
    ShowFields();
    data.SetCurSel(id, chosen);
    data.SetString(spacingId, text);
}

void CPgAnchorRN::RibChangeStep()
{
    if (!m_pJoint)
        return;
    // The lists reach the joint with the entries or not at all: a refused
    // page puts back the counts and the rib type they wrote.
    CAnchorRodGroup& group = m_pJoint->AnchorGroup();
    const int32_t rows = group.GetRowNum(), cols = group.GetColNum(), ribType = m_pJoint->GetNoFlangeRibs();
    if (!ValidateInput(false)) {
        group.SetRowNum(rows);
        group.SetColNum(cols);
        m_pJoint->SetNoFlangeRibs(ribType);
        return;
    }
    ApplyToEles();
    m_pJoint->DesignRibs();
    Sheet()->Recheck();
    ShowPreview(0, CString());
    Refresh();
    FillResults();
}

void CPgAnchorRN::OnCommand(int32_t id)
{
    if (id == IDC_DESIGN_LIBRARY)
        OnDesignWithLibrary();
    else
        CPgAnchorBase::OnCommand(id);
}

void CPgAnchorRN::OnDesignWithLibrary()
{
    if (!m_pJoint || QdMessageBox(kAskLibraryDesign, MB_YESNO) != IDYES)
        return;
    if (!ValidateInput(true))
        return;
    ApplyToEles();
    CAnchorRodGroup& group = m_pJoint->AnchorGroup();
    // While the flag is clear the design may take another rod of the rod's
    // library; it is set again on every way out.
    CFixFlagScope fix([&group](bool on) { group.SetFix(on); }, false, true);
    if (Sheet()->AutoDesign()) {
        ShowPreview(0, CString());
        Refresh();
        FillResults();
    } else {
        QdMessageBox(m_pJoint->GetMessage(), MB_OK);
    }
}

void CPgAnchorRN::OnRibListDoubleClick(int32_t row, int32_t col)
{
    const std::vector<SRibRow> rows = RibRows();
    // Only the description column of a plate's row edits it; the heading
    // and rows beyond the plates name none.
    if (col != 1 || row < 1 || row > static_cast<int32_t>(rows.size()))
        return;
    const SRibRow& r = rows[static_cast<size_t>(row - 1)];
    const double tw = m_In.webThickness ? m_In.webThickness() : 0.0;
    if (!r.mirror) {
        CDlgRib2 dlg;
        dlg.Take(*r.edited, std::max(tw, 16.0));
        if (dlg.DoModal() == IDOK)
            *r.edited = dlg.m_Rib;
    } else {
        CDlgRib1 dlg;
        dlg.Take(*r.edited, std::max(tw, 12.0));
        if (dlg.DoModal() == IDOK) {
            *r.edited = dlg.m_Rib;
            // The mirror takes the plate and keeps its own key and side.
            TakeRibShape(*r.mirror, *r.edited);
        }
    }
    OnEditChange();
    if (CGridCtrl* list = CWndData(this).GetGridCtrl(IDC_RIB_LIST)) {
        list->SetItemText(row, 1, Desc(*r.edited));
        list->viewport()->update();
    }
}
