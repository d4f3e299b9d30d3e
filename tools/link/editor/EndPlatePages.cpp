// The end-plate page: the bolt, plate, extensions and the part grid with
// add, remove and mirror, the library design and the preview.
#include "EndPlatePages.h"

#include "DBolts.h"
#include "DlgEP.h"
#include "ElementFields.h"
#include "EndPlateParts.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSheet.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "SBan.h"
#include "SectionPick.h"
#include "WndData.h"

namespace {

// A row over a size of the page's end plate (0 and nothing written before
// there is one), shown and tested in single precision as the joint tests it.
SField PlateField(CPgEndPlate* page, std::function<double(const CLinkBanEP&)> get,
                  std::function<void(CLinkBanEP&, double)> set, SCtrlDef ctrl)
{
    return StoredLengthField(
        [page, get] { return page->EndPlate() ? static_cast<float>(get(*page->EndPlate())) : 0.0; },
        [page, set](double v) {
            if (CLinkBanEP* plate = page->EndPlate())
                set(*plate, v);
        },
        std::move(ctrl));
}

std::vector<SField> EndPlateFields(CPgEndPlate* page)
{
    using P = CPgEndPlate;
    // The lateral extension is half the plate's extra width.
    return {PlateField(
                page, [](const CLinkBanEP& p) { return p.GetL1().toD(); }, [](CLinkBanEP& p, double v) { p.SetL1(v); },
                CtrlAt(P::IDC_L1, ECtrl::Edit, "纵向外伸1(mm)", 6, 0)),
            PlateField(
                page, [](const CLinkBanEP& p) { return p.GetL2().toD(); }, [](CLinkBanEP& p, double v) { p.SetL2(v); },
                CtrlAt(P::IDC_L2, ECtrl::Edit, "外伸2", 7, 0)),
            PlateField(
                page, [](const CLinkBanEP& p) { return p.GetExtraWidth().toD() / 2.0; },
                [](CLinkBanEP& p, double v) { p.SetExtraWidth(2.0 * v); },
                CtrlAt(P::IDC_LATERAL, ECtrl::Edit, "横向外伸(mm)", 8, 0))};
}

std::vector<SCtrlDef> EndPlateControls(bool rib)
{
    using P = CPgEndPlate;
    std::vector<SCtrlDef> c = {
        CtrlAt(29001, ECtrl::Group, "螺栓群", 0, 0, 4),         CtrlAt(0, ECtrl::Label, "螺栓库选用", 1, 0),
        CtrlAt(P::IDC_BOLTLIB_TEXT, ECtrl::Label, "", 1, 1, 2), CtrlAt(0, ECtrl::Label, "螺栓选用", 2, 0),
        CtrlAt(P::IDC_BOLT_TEXT, ECtrl::Label, "", 2, 1, 2),    CtrlAt(P::IDC_BOLT_PICK, ECtrl::Button, "...", 2, 3),
        CtrlAt(29002, ECtrl::Group, "端板参数", 3, 0, 4),       CtrlAt(0, ECtrl::Label, "端板选用", 4, 0),
        CtrlAt(P::IDC_PLATE_TEXT, ECtrl::Label, "", 4, 1, 2),   CtrlAt(P::IDC_PLATE_PICK, ECtrl::Button, "...", 4, 3)};
    if (rib) {
        c.push_back(CtrlAt(0, ECtrl::Label, "翼缘加劲肋选用", 5, 0));
        c.push_back(CtrlAt(P::IDC_RIB_TEXT, ECtrl::Label, "", 5, 1, 2));
        c.push_back(CtrlAt(P::IDC_RIB_PICK, ECtrl::Button, "...", 5, 3));
    }
    c.push_back(CtrlAt(P::IDC_PARTS, ECtrl::Grid, "", 9, 0, 4));
    c.push_back(CtrlAt(P::IDC_ADD, ECtrl::Button, "添加", 10, 0));
    c.push_back(CtrlAt(P::IDC_REMOVE, ECtrl::Button, "删除", 10, 1));
    c.push_back(CtrlAt(P::IDC_MIRROR, ECtrl::Button, "对称布置", 10, 2));
    c.push_back(CtrlAt(0, ECtrl::Label, rib ? "螺栓群验算结果输出" : "端板验算结果输出", 11, 0, 4));
    return c;
}

const char* PartTypeText(int type)
{
    switch (type) {
    case CLinkBanEP::PART_FLANGE: return "翼缘";
    case CLinkBanEP::PART_BOLT: return "螺栓";
    default: return "加劲板";
    }
}

} // namespace

CPgEndPlate::CPgEndPlate(bool rib)
    : CPgElement(PageCaption(rib ? EPage::EP : EPage::EP1), EndPlateFields(this), EndPlateControls(rib), true),
      m_bRib(rib)
{
}

void CPgEndPlate::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLinkBeamSecILinkBanEP*>(&joint))
        m_pEndPlate = &j->EndPlate();
}

void CPgEndPlate::InitResultKeys()
{
    if (m_pEndPlate)
        SetResultKeys({static_cast<int32_t>(m_pEndPlate->GetID())});
    else
        SetResultKeys({});
}

void CPgEndPlate::FillResults()
{
    InitResultKeys();
    CPgElement::FillResults();
}

int32_t CPgEndPlate::PreviewView(int32_t view) const
{
    return m_pEndPlate ? m_pEndPlate->GetPlane() : view;
}

bool CPgEndPlate::OnInitDialog()
{
    SetGridTop(m_bRib ? 365 : 348);
    CPgElement::OnInitDialog();
    MakeCommandButton(this, "按选定螺栓库设计", IDC_LIBDESIGN);
    SetButtonRow({IDC_DESIGN, IDC_LIBDESIGN, IDC_CHECK});
    CWndData data(this);
    data.SetString(IDC_DESIGN, "按选定螺栓设计");
    data.SetEnable(IDC_L2, m_bSecondExt ? 1 : 0);
    if (CGridCtrl* parts = data.GetGridCtrl(IDC_PARTS))
        QObject::connect(parts, &QTableWidget::itemSelectionChanged, this, [this] {
            if (!m_bFilling)
                OnPartSelected();
        });
    return true;
}

void CPgEndPlate::FillParts()
{
    CGridCtrl* g = CWndData(this).GetGridCtrl(IDC_PARTS);
    if (!g || !m_pEndPlate)
        return;
    m_bFilling = true;
    g->SetEditable(false);
    g->SetListMode(true);
    g->SetSingleRowSelection(true);
    g->SetFixedRowSelection(false);
    g->SetFixedColumnSelection(false);
    g->SetTrackFocusCell(false);
    g->SetFrameFocusCell(false);
    g->SetFixedBkColor(RGB(236, 233, 216));
    g->DeleteAllItems();
    const int n = m_pEndPlate->GetPartNum();
    g->SetRowCol(1, 0, n + 1, 4);
    const std::pair<const char*, int32_t> heads[] = {
        {"类型", 60}, {"编号", 40}, {"直径(厚度×高度)[mm]", 120}, {"距离(mm)", 60}};
    for (int32_t c = 0; c < 4; ++c) {
        g->SetItemText(0, c, heads[c].first);
        g->SetColumnWidth(c, heads[c].second);
    }
    for (int i = 0; i < n; ++i) {
        const int type = m_pEndPlate->GetType(i);
        CString size;
        if (type == CLinkBanEP::PART_BOLT)
            size.Format("%d", m_pEndPlate->BoltGroup().Bolt().Getd());
        else if (type == CLinkBanEP::PART_RIB)
            size.Format("%.0f×%.0f", m_pEndPlate->GetEleT(i).toD(), m_pEndPlate->GetEleH(i).toD());
        else
            size.Format("%.0f", m_pEndPlate->GetEleT(i).toD());
        g->SetItemText(i + 1, 0, PartTypeText(type));
        g->SetItemText(i + 1, 1, CString::Formatted("%d", i + 1));
        g->SetItemText(i + 1, 2, size);
        g->SetItemText(i + 1, 3, CString::Formatted("%.0f", m_pEndPlate->Dist(i).toD()));
    }
    g->SetFixedColumnCount(1);
    g->ExpandColumnsToFit();
    m_bFilling = false;
}

void CPgEndPlate::ShowBolt()
{
    if (!m_pEndPlate)
        return;
    const CBolt& bolt = m_pEndPlate->BoltGroup().Bolt();
    CWndData data(this);
    const CPtr<CDBolts> lib = bolt.GetDBolts();
    data.SetString(IDC_BOLTLIB_TEXT, lib ? lib->GetBoltsName() : CString());
    data.SetString(IDC_BOLT_TEXT, bolt.GetDesc());
}

void CPgEndPlate::TakeJointRules()
{
    auto* joint = dynamic_cast<CLinkBeamSecILinkBanEP*>(Joint());
    if (!joint || !m_pEndPlate)
        return;
    // The joint holds the rules of its plates' extensions.
    using J = CLinkBeamSecILinkBanEP;
    const bool second = m_pEndPlate == joint->GetSecondPlate();
    SetRules(joint->InputRules().ForFields({{second ? J::IN_SECOND_L1 : J::IN_PLATE_L1, IDC_L1},
                                            {second ? J::IN_SECOND_L2 : J::IN_PLATE_L2, IDC_L2},
                                            {second ? J::IN_SECOND_LATERAL : J::IN_PLATE_LATERAL, IDC_LATERAL}}));
}

void CPgEndPlate::Refresh()
{
    CPgElement::Refresh();
    if (!m_pEndPlate)
        return;
    TakeJointRules();
    ShowFields();
    FillParts();
    CWndData data(this);
    if (QWidget* library = GetDlgItem(IDC_LIBDESIGN); library && Grid())
        library->setFont(Grid()->font());
    const auto plateName = [](const CLinkBanBase* plate) {
        return plate && plate->GetSBan() ? plate->GetSBan()->GetDefaultName() : CString();
    };
    if (m_bRib) {
        data.SetString(IDC_RIB_TEXT, plateName(m_pStiffener));
        const int n = m_pEndPlate->GetPartNum();
        const bool boltAtAnEnd = n > 0 && (m_pEndPlate->GetType(0) == CLinkBanEP::PART_BOLT ||
                                           m_pEndPlate->GetType(n - 1) == CLinkBanEP::PART_BOLT);
        data.SetEnable(IDC_RIB_PICK, m_pStiffener && boltAtAnEnd ? 1 : 0);
    }
    data.SetString(IDC_PLATE_TEXT, plateName(m_pEndPlate));
    ShowBolt();
}

void CPgEndPlate::ApplyToEles()
{
    if (!m_pEndPlate)
        return;
    // The extensions are the plate's own: their rows write them.
    TakeControls();
}

bool CPgEndPlate::OnSetActive()
{
    if (m_pEndPlate)
        m_pEndPlate->SetFocus(true);
    return CPgElement::OnSetActive();
}

bool CPgEndPlate::OnKillActive()
{
    const bool left = CPgElement::OnKillActive();
    if (m_pEndPlate) {
        m_pEndPlate->SetFocus(false);
        m_pEndPlate->SetCurEle(-1);
    }
    return left;
}

void CPgEndPlate::OnControlChanged(int32_t id)
{
    if (id == IDC_L1)
        OnL1Typed();
    else if (id == IDC_L2)
        OnL2Typed();
    else
        CPgElement::OnControlChanged(id);
}

bool CPgEndPlate::TypedExtension(int32_t id, double& value)
{
    // Only a text that is wholly a number; any other does nothing here (the
    // field's own rule has said so).
    if (!m_pEndPlate || !ReadFieldById(this, Fields(), id, value))
        return false;
    if (value < 0.0) {
        ShowPreview(0, kNegative);
        return false;
    }
    return true;
}

void CPgEndPlate::OnL1Typed()
{
    double v = 0.0;
    if (!TypedExtension(IDC_L1, v))
        return;
    // The model takes L1 before the check: a value over the limit stays
    // there while the hint shows, and the page is not left until mended.
    m_pEndPlate->SetL1(v);
    // L2 follows what is typed into L1, as if typed into its own edit.
    CWndData data(this);
    CString text;
    data.GetString(IDC_L1, text);
    data.SetString(IDC_L2, text);
    m_pEndPlate->SetL2(v);
    if (m_pEndPlate->GetPartNum() > 0) {
        m_pEndPlate->Dist(0) = FirstPartDistanceForL1(*m_pEndPlate, v);
        if (CGridCtrl* g = data.GetGridCtrl(IDC_PARTS); g && g->GetRowCount() > 1)
            g->SetItemText(1, 3, CString::Formatted("%.1f", m_pEndPlate->Dist(0).toD()));
    }
    OnEditChange();
}

void CPgEndPlate::OnL2Typed()
{
    double v = 0.0;
    if (!TypedExtension(IDC_L2, v))
        return;
    m_pEndPlate->SetL2(v);
    OnEditChange();
}

void CPgEndPlate::OnCommand(int32_t id)
{
    switch (id) {
    case IDC_BOLT_PICK: OnPickBolt(); break;
    case IDC_PLATE_PICK:
        // The plate takes effect at the next change or activation.
        OnPickPlate(m_pEndPlate, IDC_PLATE_TEXT, false);
        break;
    case IDC_RIB_PICK:
        if (m_bRib)
            OnPickPlate(m_pStiffener, IDC_RIB_TEXT, true);
        break;
    case IDC_LIBDESIGN: OnDesignWithLibrary(); break;
    case IDC_ADD: OnAddPart(); break;
    case IDC_REMOVE: OnRemovePart(); break;
    case IDC_MIRROR: OnMirror(); break;
    default: CPgElement::OnCommand(id); break;
    }
}

void CPgEndPlate::OnPickBolt()
{
    auto* libs = GetLibData<CDBoltLibs>(kToolBolts);
    if (!m_pEndPlate || !libs)
        return;
    RunLibPick(this, BoltLibPick(
                         &m_pEndPlate->BoltGroup().Bolt(), "端板螺栓选择", [this] { OnEditChange(); },
                         [this] { ShowBolt(); }));
}

void CPgEndPlate::OnPickPlate(CLinkBanBase* plate, int32_t textId, bool change)
{
    if (!plate)
        return;
    if (const CPtr<CSBan> chosen =
            ChooseElementPlate(this, *plate, "节点端部所用板件选择", 5, EPlatePreset::Element, EPlateTakes::Plate))
        CWndData(this).SetString(textId, chosen->GetDefaultName());
    if (change)
        OnEditChange();
}

void CPgEndPlate::OnDesignWithLibrary()
{
    if (!m_pEndPlate || QdMessageBox(kAskLibDesign, MB_YESNO) != IDYES || !ValidateInput(true))
        return;
    ApplyToEles();
    // The design may choose the bolt among the library's bolts instead of
    // keeping the chosen one; the plate keeps its bolt again after.
    CLinkBanEP* plate = m_pEndPlate;
    DesignHoldingFixFlag([plate](bool on) { plate->SetFix(on); }, false, true);
}

void CPgEndPlate::OnAddPart()
{
    if (!m_pEndPlate)
        return;
    CDlgEP dlg;
    dlg.SetEndPlate(m_pEndPlate);
    if (dlg.DoModal() != IDOK)
        return;
    const int32_t k = dlg.Index();
    InsertEndPlatePart(*m_pEndPlate, k, dlg.Kind() + 1, dlg.Distance(), dlg.Thickness(), dlg.Height());
    FillParts();
    SelectPartRow(k + 1);
    OnEditChange();
}

void CPgEndPlate::OnRemovePart()
{
    if (!m_pEndPlate)
        return;
    const int32_t i = SelectedPart();
    if (const char* refused = RemoveEndPlatePart(*m_pEndPlate, i)) {
        QdMessageBox(refused, MB_OK);
        return;
    }
    FillParts();
    // The row above the removed one.
    if (i > 0)
        SelectPartRow(i);
    OnEditChange();
}

void CPgEndPlate::OnMirror()
{
    if (!m_pEndPlate || QdMessageBox(kAskMirror, MB_YESNO) != IDYES)
        return;
    m_pEndPlate->Mirror();
    Refresh();
    OnEditChange();
    ShowFields();
}

int32_t CPgEndPlate::SelectedPart()
{
    std::vector<int32_t> rows;
    if (CGridCtrl* g = CWndData(this).GetGridCtrl(IDC_PARTS))
        g->GetSel(rows);
    return rows.empty() ? -1 : rows.front() - 1;
}

void CPgEndPlate::SelectPartRow(int32_t row)
{
    if (CGridCtrl* g = CWndData(this).GetGridCtrl(IDC_PARTS)) {
        m_bFilling = true;
        g->SelectRow(row);
        m_bFilling = false;
    }
}

void CPgEndPlate::OnPartSelected()
{
    const int32_t i = SelectedPart();
    if (!m_pEndPlate || i < 0)
        return;
    m_pEndPlate->SetCurEle(i);
    ShowPreview(1, CString());
}
