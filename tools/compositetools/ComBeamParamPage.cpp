// The parameter page: the section, span and net factor, the beam's position,
// the slab, the haunch and the load grid; every accepted change runs the
// design again.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "TextFit.h"
#include "ComBeamSheet.h"
#include "ConcretePick.h"
#include "Dialog.h"
#include "DlgForTool.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "Mats.h"
#include "SBLibs.h"
#include "SPlate.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "Output.h"
#include "ReportView.h"
#include "SecBase.h"
#include "SecData.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using CD = CComBeamDesign;
using ParamPg = CPgComBeamParam;

// The load grid's cells: the design's values, row by row, fields without a
// control from kLoadKey on.
constexpr int32_t kLoadKey = 27000;
CReal CD::*const kLoadMembers[12] = {
    &CD::DeadLoad,     &CD::DeadFactor,     &CD::DeadQuasiFactor,
    &CD::LiveLoad,     &CD::LiveFactor,     &CD::LiveQuasiFactor,
    &CD::ConsDeadLoad, &CD::ConsDeadFactor, &CD::ConsDeadQuasiFactor,
    &CD::ConsLiveLoad, &CD::ConsLiveFactor, &CD::ConsLiveQuasiFactor,
};
const char* const kLoadRows[4] = {"使用恒载：", "使用活载：", "施工恒载：", "施工活载："};
const char* const kLoadCols[3] = {"线载值(kN/m)", "分项系数", "准永久系数"};
const char* const kNoValue = "——";
// The dead loads' quasi-permanent factors are carried, never shown.
bool LoadCellShown(int32_t row, int32_t col)
{
    return !(col == 2 && (row == 0 || row == 2));
}

// x rounded up to a multiple of 10 mm unless it lies less than 0.1 mm above one.
double R10(double x)
{
    return 10.0 * std::trunc(0.1 * x + 0.99);
}

// A field whose caption stands in a label of its own (its words follow the
// beam's position), named in its refusal by the symbol both captions share.
SField NamedBy(SField f, const char* unreadable)
{
    f.unreadable = unreadable;
    return f;
}

std::vector<SField> ParamFields()
{
    // Each radio group under its caption, one choice a row.
    std::vector<SField> f = {
        Ctrl(EditCtrl(ParamPg::IDC_SECDESC, "钢梁截面", 0)),
        Ctrl(CtrlAt(ParamPg::IDC_PICK_SEC, ECtrl::Button, "...", 0, 2)),
        RealField(EditCtrl(ParamPg::IDC_SPAN, "组合梁计算跨度(mm)", 1), Member(&CD::Span)),
        RealField(EditCtrl(ParamPg::IDC_NETFACTOR, "钢梁净截面折减系数", 2), Member(&CD::NetFactor)),
        Ctrl(CtrlAt(0, ECtrl::Label, "组合梁位置类型：", 3, 0)),
        ChoiceField(CtrlAt(ParamPg::IDC_EDGE, ECtrl::Radio, "边缘组合梁", 3, 1, 1, true), Member(&CD::IsMidBeam)),
        Ctrl(CtrlAt(ParamPg::IDC_MIDDLE, ECtrl::Radio, "中间组合梁", 4, 1)),
        Ctrl(CtrlAt(ParamPg::IDC_S1LABEL, ECtrl::Label, "左侧梁中心距S1(mm)", 5, 0, 1, true)),
        NamedBy(RealField(EditCtrl(ParamPg::IDC_S1, "", 5, 1), Member(&CD::S1)), "S1：输入数据不合法，请检查数据！"),
        Ctrl(CtrlAt(ParamPg::IDC_S0LABEL, ECtrl::Label, "右侧梁中心距S0(mm)", 6, 0)),
        NamedBy(RealField(EditCtrl(ParamPg::IDC_S0, "", 6, 1), Member(&CD::S0)), "S0：输入数据不合法，请检查数据！"),
        Ctrl(CtrlAt(0, ECtrl::Label, "组合梁翼板类型：", 7, 0)),
        ChoiceField(CtrlAt(ParamPg::IDC_CAST, ECtrl::Radio, "混凝土板", 7, 1, 1, true), Member(&CD::SlabType)),
        Ctrl(CtrlAt(ParamPg::IDC_DECK, ECtrl::Radio, "压型钢混凝土组合板", 8, 1)),
        RealField(EditCtrl(ParamPg::IDC_HC1, "混凝土层厚度(mm)", 9), Member(&CD::SlabThick)),
        Ctrl(ListCtrl(ParamPg::IDC_CONCRETE, "混凝土材料", "", 15)),
        Ctrl(EditCtrl(ParamPg::IDC_TOPBARS, "翼板顶部钢筋", 16)),
        Ctrl(CtrlAt(ParamPg::IDC_PICK_TOP, ECtrl::Button, "...", 16, 2)),
        Ctrl(EditCtrl(ParamPg::IDC_BOTTOMBARS, "翼板底部钢筋", 17)),
        Ctrl(CtrlAt(ParamPg::IDC_PICK_BOTTOM, ECtrl::Button, "...", 17, 2)),
        Ctrl(EditCtrl(ParamPg::IDC_DECKDESC, "压型钢板选用", 18)),
        Ctrl(CtrlAt(ParamPg::IDC_PICK_DECK, ECtrl::Button, "...", 18, 2)),
        CheckField(CtrlAt(ParamPg::IDC_HAUNCH, ECtrl::Check, "钢梁上设有板托", 10, 0, 2, true), Member(&CD::HasHaunch)),
        RealField(EditCtrl(ParamPg::IDC_HAUNCHB0, "板托顶部宽度(mm)", 11), Member(&CD::HaunchWidth)),
        RealField(EditCtrl(ParamPg::IDC_HAUNCHHC2, "板托高度(mm)", 12), Member(&CD::HaunchHeight)),
        Ctrl(CtrlAt(ParamPg::IDC_DECKDIRLABEL, ECtrl::Label, "压型钢板布置方向", 13, 0)),
        ChoiceField(CtrlAt(ParamPg::IDC_PARALLEL, ECtrl::Radio, "平行于梁", 13, 1, 1, true), Member(&CD::DeckDir)),
        Ctrl(CtrlAt(ParamPg::IDC_PERP, ECtrl::Radio, "垂直于梁", 14, 1)),
        // Placed over the load grid by resizeEvent.
        Ctrl(CtrlAt(ParamPg::IDC_LOADCAPTION, ECtrl::Label, "荷载参数(提示：双击可以编辑各参数)", 19, 0, 3)),
    };
    // The loads are shown by the grid.
    for (int32_t i = 0; i < 12; ++i)
        f.push_back(HiddenField(kLoadKey + i, Member(kLoadMembers[i])));
    // The steel beam and its place, then its concrete flange.
    return WithGroupTitleRows(std::move(f), {GroupTitle(0, "梁参数", 0), GroupTitle(0, "组合梁翼板参数", 7)});
}

} // namespace

CPgComBeamParam::CPgComBeamParam() : CPgComBeam("模型参数", ParamFields())
{
    KeepFieldsLeftOf(415);
}

void CPgComBeamParam::Flange(double& bf, double& b1) const
{
    bf = b1 = 0.0;
    if (CComBeamDesign* d = WorkDesign())
        if (d->Section) {
            bf = d->Section->Get(SEC_B1).toD();
            b1 = d->Section->Get(SEC_b1).toD();
        }
}

std::vector<SInputRule> CPgComBeamParam::Rules() const
{
    CD::SRuleBasis basis;
    Flange(basis.bf, basis.b1);
    basis.edge = IntValue(IDC_EDGE) == 0;
    basis.haunch = IntValue(IDC_HAUNCH) && IntValue(IDC_CAST) == 0;
    basis.b0 = Value(IDC_HAUNCHB0);
    basis.hc2 = Value(IDC_HAUNCHHC2);
    return CD::Rules(basis).ForFields({{CD::IN_NETFACTOR, IDC_NETFACTOR},
                                       {CD::IN_SPAN, IDC_SPAN},
                                       {CD::IN_HC1, IDC_HC1},
                                       {CD::IN_S1, IDC_S1},
                                       {CD::IN_S0, IDC_S0},
                                       {CD::IN_HAUNCHHC2, IDC_HAUNCHHC2},
                                       {CD::IN_HAUNCHB0, IDC_HAUNCHB0}});
}

bool CPgComBeamParam::OnInitDialog()
{
    CPgComBeam::OnInitDialog();
    // A picked name shows whole: the fields widen for it (resizeEvent).
    for (int32_t id : {IDC_SECDESC, IDC_TOPBARS, IDC_BOTTOMBARS, IDC_DECKDESC})
        KeepTextWhole(dynamic_cast<QLineEdit*>(GetDlgItem(id)), [this] {
            if (layout())
                layout()->invalidate();
            QResizeEvent same(size(), size());
            resizeEvent(&same);
        });
    OnControl(IDC_PICK_SEC, [this] { PickSection(); });
    OnControl(IDC_PICK_TOP, [this] { PickBars(true); });
    OnControl(IDC_PICK_BOTTOM, [this] { PickBars(false); });
    OnControl(IDC_PICK_DECK, [this] { PickDeck(); });
    m_pPreview = MakePreview(IDC_PREVIEW);
    m_pText = MakeTextWindow(IDC_TEXT);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), ToWnd(this), IDC_LOADGRID);
    TakeOutOfFields(IDC_LOADCAPTION);
    m_pGrid->SetEditHandler(
        [this](int32_t row, int32_t col, const CString& text, int32_t) { return OnLoadEdited(row, col, text); });
    FillLoadGrid();
    ShowPosition();
    ShowSlabControls();

    for (int32_t id : {IDC_SPAN, IDC_HC1, IDC_S1, IDC_S0, IDC_HAUNCHB0, IDC_HAUNCHHC2})
        OnControl(id, [this] {
            if (EntryPasses())
                RunByRule();
        });
    OnControl(IDC_NETFACTOR, [this] {
        if (!EntryPasses())
            return;
        // The net factor never chooses the studs anew.
        if (ComSheet() && ComSheet()->Check()) {
            ShowText(false);
            ShowDrawing();
        }
    });
    OnControl(IDC_EDGE, [this] { OnPosition(); });
    OnControl(IDC_MIDDLE, [this] { OnPosition(); });
    OnControl(IDC_HAUNCH, [this] { OnHaunch(); });
    OnControl(IDC_CAST, [this] { OnSlabType(); });
    OnControl(IDC_DECK, [this] { OnSlabType(); });
    OnControl(IDC_CONCRETE, [this] { OnConcrete(); });
    OnControl(IDC_PARALLEL, [this] { OnDeckDir(); });
    OnControl(IDC_PERP, [this] { OnDeckDir(); });
    return true;
}

bool CPgComBeamParam::OnSetActive()
{
    ShowPicked();
    FillLoadGrid();
    FillConcreteList();
    ShowText(false);
    ShowDrawing();
    return true;
}

void CPgComBeamParam::resizeEvent(QResizeEvent* event)
{
    CPgComBeam::resizeEvent(event);
    if (!m_pPreview || !m_pGrid)
        return;
    const int cx = width(), cy = height();
    // The fields keep left of the preview, but take the width a picked
    // name needs (up to half the page).
    int right = 415;
    if (QLayout* fields = layout()) {
        const QMargins now = fields->contentsMargins();
        right = std::max(right, std::min(fields->minimumSize().width() - now.right(), cx / 2));
        if (cx - right != now.right()) {
            fields->setContentsMargins(now.left(), now.top(), std::max(0, cx - right), now.bottom());
            fields->activate();
        }
    }
    // The load grid below the last row of fields however the captions
    // wrap, where its rows have room there; else (a large font) between
    // the preview and the text on the right.
    const int top = std::max(395, FieldsBottom() + 8);
    int high = 2 * m_pGrid->frameWidth() + CaptionHeight(IDC_LOADCAPTION);
    for (int32_t r = 0; r < m_pGrid->rowCount(); ++r)
        high += m_pGrid->rowHeight(r);
    m_pPreview->setGeometry(right + 10, 10, cx - right - 20, 180);
    if (cy - top - 10 >= high) {
        PlaceUnderCaption(IDC_LOADCAPTION, m_pGrid, QRect(10, top, right - 10, std::max(0, cy - top - 10)));
        m_pText->setGeometry(right + 10, 200, cx - right - 20, cy - 210);
    } else {
        PlaceUnderCaption(IDC_LOADCAPTION, m_pGrid, QRect(right + 10, 200, cx - right - 20, high));
        m_pText->setGeometry(right + 10, 210 + high, cx - right - 20, std::max(0, cy - 220 - high));
    }
}

void CPgComBeamParam::ShowText(bool message)
{
    WriteText(m_pText, message, &CComBeamDesign::OutputFirst);
}

void CPgComBeamParam::ShowDrawing()
{
    CComBeamDesign* d = WorkDesign();
    if (!m_pPreview || !d)
        return;
    if (CPtr<CGraph> g = d->GetGraph(true, true, 1))
        m_pPreview->SetGraph(g);
}

void CPgComBeamParam::RunByRule()
{
    CSH_ComBeam* sheet = ComSheet();
    if (!sheet)
        return;
    // The engineer's own stud capacity keeps the studs as they are.
    const bool ran = sheet->Studs().IntValue(CPgComBeamPegDesign::IDC_USERNV) ? sheet->Check() : sheet->PinDesign(1.0);
    if (!ran)
        return;
    ShowText(false);
    ShowDrawing();
}

void CPgComBeamParam::ShowPosition()
{
    const bool edge = IntValue(IDC_EDGE) == 0;
    CWndData data(this);
    data.SetString(IDC_S1LABEL, edge ? "实际外伸宽度S1(mm)" : "左侧梁中心距S1(mm)");
    data.SetString(IDC_S0LABEL, edge ? "相邻梁中心距S0(mm)" : "右侧梁中心距S0(mm)");
}

void CPgComBeamParam::ShowSlabControls()
{
    const bool cast = IntValue(IDC_CAST) == 0;
    CWndData data(this);
    for (int32_t id : {IDC_HAUNCH, IDC_HAUNCHB0, IDC_HAUNCHHC2})
        data.SetVisible(id, cast);
    for (int32_t id : {IDC_DECKDIRLABEL, IDC_PARALLEL, IDC_PERP, IDC_DECKDESC, IDC_PICK_DECK})
        data.SetVisible(id, !cast);
    data.SetEnable(IDC_HAUNCHB0, IntValue(IDC_HAUNCH) && cast);
    data.SetEnable(IDC_HAUNCHHC2, IntValue(IDC_HAUNCH) && cast);
}

void CPgComBeamParam::OnPosition()
{
    TakeInput(CInputRules::MODE_SILENT);
    SetValue(IDC_EDGE, CWndData(this).GetSelected(IDC_MIDDLE) == 1 ? 1 : 0);
    double bf = 0, b1 = 0;
    Flange(bf, b1);
    if (IntValue(IDC_EDGE) == 0)
        SetValue(IDC_S1, IntValue(IDC_HAUNCH) ? std::max(R10(b1 + Value(IDC_HAUNCHHC2)), R10(Value(IDC_HAUNCHB0) / 2.0))
                                              : R10(b1) + 50.0);
    else
        SetValue(IDC_S1, Value(IDC_S0));
    ShowPosition();
    ShowValues();
    if (CheckInput(CInputRules::MODE_TEXT).empty())
        RunByRule();
}

void CPgComBeamParam::OnHaunch()
{
    TakeInput(CInputRules::MODE_SILENT);
    SetValue(IDC_HAUNCH, CWndData(this).GetSelected(IDC_HAUNCH) == 1 ? 1 : 0);
    if (IntValue(IDC_HAUNCH)) {
        double bf = 0, b1 = 0;
        Flange(bf, b1);
        if (!(Value(IDC_HAUNCHB0) > bf + CReal::GetPrecision()))
            SetValue(IDC_HAUNCHB0, bf + 2.0 * Value(IDC_HAUNCHHC2));
        if (IntValue(IDC_EDGE) == 0 && Value(IDC_S1) < b1 + Value(IDC_HAUNCHHC2))
            SetValue(IDC_S1, std::max(R10(b1 + Value(IDC_HAUNCHHC2)), std::trunc(Value(IDC_HAUNCHB0) / 2.0 + 0.99)));
    }
    ShowSlabControls();
    ShowValues();
    if (CheckInput(CInputRules::MODE_TEXT).empty())
        RunByRule();
}

void CPgComBeamParam::OnSlabType()
{
    TakeInput(CInputRules::MODE_SILENT);
    SetValue(IDC_CAST, CWndData(this).GetSelected(IDC_DECK) == 1 ? 1 : 0);
    ShowSlabControls();
    ShowValues();
    if (CheckInput(CInputRules::MODE_TEXT).empty())
        RunByRule();
}

void CPgComBeamParam::OnDeckDir()
{
    SetValue(IDC_PARALLEL, CWndData(this).GetSelected(IDC_PERP) == 1 ? 1 : 0);
    if (CheckInput(CInputRules::MODE_TEXT).empty())
        RunByRule();
}

void CPgComBeamParam::FillLoadGrid()
{
    if (!m_pGrid)
        return;
    m_pGrid->DeleteAllItems();
    m_pGrid->SetRowCol(1, 1, 5, 4);
    m_pGrid->SetFixedBkColor(RGB(236, 233, 216));
    m_pGrid->SetDefCellHeight(22);
    for (int32_t c = 0; c < 4; ++c)
        m_pGrid->SetColumnWidth(c, 150);
    for (int32_t c = 0; c < 3; ++c)
        m_pGrid->SetItemText(0, c + 1, kLoadCols[c]);
    for (int32_t r = 0; r < 4; ++r) {
        m_pGrid->SetItemText(r + 1, 0, kLoadRows[r]);
        for (int32_t c = 0; c < 3; ++c) {
            if (LoadCellShown(r, c)) {
                m_pGrid->SetItemText(r + 1, c + 1, CString::Formatted("%g", Value(kLoadKey + r * 3 + c)));
            } else {
                m_pGrid->SetItemText(r + 1, c + 1, kNoValue);
                m_pGrid->SetItemState(r + 1, c + 1, GVIS_READONLY);
            }
        }
    }
    m_pGrid->ExpandColumnsToFit();
}

bool CPgComBeamParam::OnLoadEdited(int32_t row, int32_t col, const CString& text)
{
    const int32_t r = row - 1, c = col - 1;
    if (r < 0 || r > 3 || c < 0 || c > 2 || !LoadCellShown(r, c))
        return false;
    // Every refusal is said, naming the cell: text that is not wholly a
    // number, a load or factor of none (the cell would otherwise just show
    // its old value again) and one too large.
    double v = 0.0;
    if (!ReadCellNumber(*m_pGrid, row, col, text, v))
        return false;
    if (v < 0.000001) {
        QdMessageBox(CellRefusalText(*m_pGrid, row, col, "必须大于0，修改无效！"), MB_OK);
        return false;
    }
    if (v > 999999.0) {
        QdMessageBox(CellRefusalText(*m_pGrid, row, col, "您输入的数据太大了，修改无效！"), MB_OK);
        return false;
    }
    const double before = Value(kLoadKey + r * 3 + c);
    SetValue(kLoadKey + r * 3 + c, v);
    // A value another page refuses keeps this one from the design too.
    if (!CheckInput(CInputRules::MODE_TEXT).empty()) {
        SetValue(kLoadKey + r * 3 + c, before);
        return false;
    }
    RunByRule();
    FillLoadGrid();
    return true;
}

void CPgComBeamParam::FillConcreteList()
{
    auto* combo = CWndData(this).GetComboBox(IDC_CONCRETE);
    CComBeamDesign* d = WorkDesign();
    if (!combo || !d)
        return;
    combo->clear();
    const CPtr<CMatConcrete>& current = d->GetMat();
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it) {
            // The whole identifier rides with the entry.
            combo->addItem(ToQString((*it)->GetName()), QVariant::fromValue<qlonglong>((*it)->GetID()));
            if (current && (*it)->GetID() == current->GetID())
                combo->setCurrentIndex(combo->count() - 1);
        }
    combo->addItem(QString::fromUtf8("其它..."), QVariant::fromValue<qlonglong>(kOtherConcrete));
    if (!current || combo->currentIndex() == combo->count() - 1)
        combo->setCurrentIndex(-1);
}

void CPgComBeamParam::OnConcrete()
{
    auto* combo = CWndData(this).GetComboBox(IDC_CONCRETE);
    CComBeamDesign* d = WorkDesign();
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    if (!combo || !d || !mats)
        return;
    const qlonglong id = combo->currentData().toLongLong();
    if (id != kOtherConcrete) {
        CPtr<CMatConcrete> mat = mats->GetMatConcrete(id);
        if (mat && mat != d->GetMat() && CheckInput(CInputRules::MODE_TEXT).empty()) {
            d->SetMat(mat);
            RunByRule();
        }
        FillConcreteList();
        return;
    }
    if (const CPtr<CMatConcrete> picked = PickOtherConcrete(this, d->GetMat()))
        if (CheckInput(CInputRules::MODE_TEXT).empty()) {
            d->SetMat(picked);
            RunByRule();
        }
    // Whatever the dialog's answer, the design's concrete is shown again.
    FillConcreteList();
}

void CPgComBeamParam::ShowPicked()
{
    CComBeamDesign* d = WorkDesign();
    if (!d || !IsCreated())
        return;
    CWndData data(this);
    if (d->Section)
        data.SetString(IDC_SECDESC, d->Section->GetDescWithMat());
    // The library's name, then the scheme's description.
    const auto bars = [](const CBanBar& b) {
        const CPtr<CSBBans> lib = b.GetSBBans();
        const CPtr<CSBBan> scheme = b.GetSBBan(0);
        return (lib ? lib->GetName() : CString()) + (scheme ? scheme->GetDesc() : CString());
    };
    data.SetString(IDC_TOPBARS, bars(d->TopBar));
    data.SetString(IDC_BOTTOMBARS, bars(d->BottomBar));
    const CPtr<CSPlate>& deck = d->GetSPlate();
    data.SetString(IDC_DECKDESC, deck ? deck->GetSPlateDesc() : CString());
}

void CPgComBeamParam::RunAfterPick()
{
    ShowPicked();
    if (CheckInput(CInputRules::MODE_TEXT).empty())
        RunByRule();
}

void CPgComBeamParam::PickSection()
{
    CComBeamDesign* d = WorkDesign();
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(CToolRegister::Inst().GetType("Sec.Base.I")) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (d && d->Section && item) {
        item->SetParam(3, this, d->Section.get());
        CDlgForTool dlg(item, 3, d->Section->GetDefaultDesc(), this, 0);
        if (dlg.exec() == IDOK && item->GetData())
            d->Section->CopyFrom(*static_cast<CObj*>(item->GetData()));
    }
    RunAfterPick();
}

void CPgComBeamParam::PickBars(bool top)
{
    CComBeamDesign* d = WorkDesign();
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_SBLIBS) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (d && item && item->GetData()) {
        CBanBar& bar = top ? d->TopBar : d->BottomBar;
        auto& libs = *static_cast<CSBLibs*>(item->GetData());
        libs.kind = CSBLibs::KIND_SLAB;
        if (CPtr<CSBBans> lib = bar.GetSBBans()) {
            libs.bansLib.SetCurSBBans(lib->GetID());
            if (CPtr<CSBBan> scheme = bar.GetSBBan(0))
                lib->SetCurSBBan(scheme->GetID());
        }
        const int32_t mode = top ? 3 : 5;
        const CPtr<CSBBan> was = bar.GetSBBan(0);
        item->SetParam(mode, this, nullptr);
        CDlgForTool dlg(item, mode, top ? (was ? was->GetDesc() : CString()) : CString("楼板底部配筋方案选择"), this,
                        top ? 0 : 1);
        if (dlg.exec() == IDOK)
            if (CPtr<CSBBans> lib = libs.bansLib.GetCurSBBans(); lib && lib->GetCurSBBan()) {
                bar.SetSBBans(lib);
                bar.SetSBBan(lib->GetCurSBBan(), 0);
            }
    }
    RunAfterPick();
}

void CPgComBeamParam::PickDeck()
{
    CComBeamDesign* d = WorkDesign();
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_SPLATES) : CTool();
    IToolItem* item = tool.GetToolItem();
    CSPlates* plates = GetLibData<CSPlates>(QD_TOOL_SPLATES);
    if (d && item && plates) {
        if (const CPtr<CSPlate>& deck = d->GetSPlate())
            plates->SetCurSPlate(deck->GetID());
        item->SetParam(3, this, nullptr);
        CDlgForTool dlg(item, 3, d->GetSPlate() ? d->GetSPlate()->GetSPlateDesc() : CString(), this, 0);
        if (dlg.exec() == IDOK && plates->GetCurSPlate())
            d->SetSPlate(plates->GetCurSPlate());
    }
    RunAfterPick();
}
