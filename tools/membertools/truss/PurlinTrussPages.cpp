// The purlin truss's geometry, load and result pages: the panel layout and
// each kind's section, the wind worked out, and the loads taken into the
// model at once.
#include "PurlinTrussPages.h"

#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

#include "ChordSecDlgs.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "SecBase.h"
#include "SectionPane.h"
#include "ToolRegister.h"
#include "WndData.h"

namespace {

enum : int32_t {
    // geometry
    IDC_PTRUSS_HEIGHT = 24051,
    IDC_SLOPE = 24052,
    IDC_PTRUSS_SPAN = 24053,
    IDC_PANELS = 24054,
    IDC_NOVERT = 24058,
    IDC_ENDVERT = 24020,
    IDC_ALLVERT = 24021,
    IDC_TOPBRACE = 24063,
    IDC_BOTTOMBRACE = 24064,
    IDC_FIXED = 23187,
    IDC_REGENERATE = 24073,
    // loads
    IDC_BEARING = 24057,
    IDC_DEAD = 24053,
    IDC_LIVE = 24054,
    IDC_HANG = 24055,
    IDC_WIND = 24060,
    IDC_PTRUSS_SELFWEIGHT = 23170,
    IDC_KIND_DEAD = 24061,
    IDC_KIND_LIVE = 24062,
    IDC_PTRUSS_KIND_HANG = 24067,
    IDC_KIND_WIND = 24065,
    IDC_KIND_CONS = 24064,
    IDC_KIND_POINT = 24066,
    IDC_WINDBUTTON = 21036,
    // values without a control of their own, and the geometry's derived values
    KEY_BETAZ = -1,
    KEY_MUS = -2,
    KEY_ADJUST = -3,
    KEY_W0 = -4,
    KEY_SPAN_OVER_H = -10,
    KEY_TOP_OVER_SPAN = -11,
    KEY_BOTTOM_OVER_SPAN = -12,
};

constexpr uint32_t kModel = MARK_CHANGED | MARK_REGENERATE;
constexpr double kMm = 0.001;

// The member grid's rows 1 to 6: text and member kind.
struct SKindRow {
    const char* text;
    int32_t kind;
};
const SKindRow kKindRows[] = {
    {"上弦杆", TRUSS_BAR_TOP},      {"下弦杆", TRUSS_BAR_BOTTOM}, {"斜腹杆中区", TRUSS_BAR_MIDDIAG},
    {"斜腹杆端区", TRUSS_BAR_DIAG}, {"端腹杆", TRUSS_BAR_ENDWEB}, {"直腹杆", TRUSS_BAR_VERT},
};

CPtr<CSecBase>& KindSection(CPTrussDesign& d, int32_t kind)
{
    switch (kind) {
    case TRUSS_BAR_BOTTOM: return d.m_pBottomSec;
    case TRUSS_BAR_TOP: return d.m_pTopSec;
    case TRUSS_BAR_VERT: return d.m_pVertSec;
    case TRUSS_BAR_DIAG: return d.m_pEndDiagSec;
    case TRUSS_BAR_ENDWEB: return d.m_pEndWebSec;
    default: return d.m_pMidDiagSec;
    }
}

std::vector<SInputRule> GeometryRules()
{
    using D = CPTrussDesign;
    return D::Rules().ForFields({{D::IN_HEIGHT, IDC_PTRUSS_HEIGHT},
                                 {D::IN_SLOPE, IDC_SLOPE},
                                 {D::IN_SPAN, IDC_PTRUSS_SPAN},
                                 {D::IN_SPAN_OVER_H, KEY_SPAN_OVER_H, 1.0, IDC_PTRUSS_SPAN},
                                 {D::IN_TOP_OVER_SPAN, KEY_TOP_OVER_SPAN, 1.0, IDC_TOPBRACE},
                                 {D::IN_BOTTOM_OVER_SPAN, KEY_BOTTOM_OVER_SPAN, 1.0, IDC_BOTTOMBRACE},
                                 {D::IN_PANELS, IDC_PANELS}});
}

const CInputRules& GeometryTable()
{
    static const CInputRules rules(GeometryRules());
    return rules;
}

} // namespace

// ---------------------------------------------------------------- geometry

CPgPurlinTrussFigure::CPgPurlinTrussFigure(CSH_PurlinTruss& sheet)
    : CPgTrussFigure(
          sheet,
          {
              RealField(EditCtrl(IDC_PTRUSS_HEIGHT, "高度H(mm)", 0),
                        Member(&CTrussDesign::m_Height, unit::Same, kModel)),
              RealField(&m_fSpan, EditCtrl(IDC_PTRUSS_SPAN, "跨度(mm)", 1)),
              IntField(&m_nPanels, EditCtrl(IDC_PANELS, "分段(段)", 2)),
              RealField(EditCtrl(IDC_SLOPE, "坡度(f/L)", 3), Member(&CPTrussDesign::m_Slope)),
              RealField(EditCtrl(IDC_TOPBRACE, "上弦平面外支撑长度(mm)", 4), Member(&CTrussDesign::m_TopBraceLen)),
              RealField(EditCtrl(IDC_BOTTOMBRACE, "下弦平面外支撑长度(mm)", 5),
                        Member(&CTrussDesign::m_BottomBraceLen)),
              CheckField(CtrlAt(IDC_FIXED, ECtrl::Check, "平面外全约束", 6, 0), Member(&CTrussDesign::m_OutPlaneFixed)),
              ChoiceField(CtrlAt(IDC_NOVERT, ECtrl::Radio, "无直腹杆", 7, 0, 1, true),
                          Member(&CTrussDesign::m_VertWebType, kModel)),
              Ctrl(CtrlAt(IDC_ENDVERT, ECtrl::Radio, "端部上弦直腹杆", 7, 1)),
              Ctrl(CtrlAt(IDC_ALLVERT, ECtrl::Radio, "全部上弦直腹杆", 7, 2)),
              Ctrl(CtrlAt(IDC_REGENERATE, ECtrl::Button, "重新生产模型", 8, 0, 1, true)),
          },
          6),
      m_Sheet(sheet)
{
}

bool CPgPurlinTrussFigure::OnInitDialog()
{
    CPgTrussFigure::OnInitDialog();
    if (QLineEdit* panels = CWndData(this).GetEdit(IDC_PANELS))
        panels->installEventFilter(this);
    for (int32_t id : {IDC_NOVERT, IDC_ENDVERT, IDC_ALLVERT})
        OnControl(id, [this] { Regenerate(); });
    OnControl(IDC_FIXED, [this] {
        if (CheckInput())
            CWndData(this).SetEnable(IDC_TOPBRACE, m_Sheet.GetDesign().m_OutPlaneFixed ? 0 : 1);
    });
    CWndData(this).SetEnable(IDC_TOPBRACE, m_Sheet.GetDesign().m_OutPlaneFixed ? 0 : 1);
    return true;
}

bool CPgPurlinTrussFigure::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == CWndData(this).GetEdit(IDC_PANELS))
        SuggestPanels();
    return CPgTrussFigure::eventFilter(watched, event);
}

void CPgPurlinTrussFigure::OnCommand(int32_t id)
{
    if (id == IDC_REGENERATE)
        Regenerate();
}

bool CPgPurlinTrussFigure::CheckInput()
{
    if (!GetDlgItem(IDC_PTRUSS_HEIGHT))
        return true;
    const CPTrussDesign& d = m_Sheet.GetDesign();
    return TakeGeometry(GeometryTable(), [this, &d](int32_t id, double& v) {
        switch (id) {
        case KEY_SPAN_OVER_H: v = double(m_fSpan) - d.m_Height.toD(); return true;
        case KEY_TOP_OVER_SPAN: v = d.m_TopBraceLen.toD() - m_fSpan; return true;
        case KEY_BOTTOM_OVER_SPAN: v = d.m_BottomBraceLen.toD() - m_fSpan; return true;
        default: return false;
        }
    });
}

void CPgPurlinTrussFigure::SuggestPanels()
{
    // From what the page shows, taking nothing: a height not yet checked
    // stays out of the design.
    double height = 0.0;
    double span = 0.0;
    for (auto [id, v] : {std::pair<int32_t, double*>{IDC_PTRUSS_HEIGHT, &height}, {IDC_PTRUSS_SPAN, &span}})
        if (!Table().ReadValue(this, id, *v)) {
            ShowField(id);
            CInputRules::FocusControl(this, id);
            QdMessageBox(Table().UnreadableText(id), MB_OK);
            return;
        }
    if (std::fabs(height) < kMm || height < 0) {
        QdMessageBox("桁架高度必须大于0！", MB_OK);
        CInputRules::FocusControl(this, IDC_PTRUSS_HEIGHT);
        return;
    }
    if (std::fabs(span) < kMm || span < 0) {
        QdMessageBox("桁架跨度必须大于0！", MB_OK);
        CInputRules::FocusControl(this, IDC_PTRUSS_SPAN);
        return;
    }
    m_nPanels = SuggestPanelCount(span, height);
    ShowField(IDC_PANELS);
}

void CPgPurlinTrussFigure::Regenerate()
{
    if (!CheckInput())
        return;
    m_Sheet.PanelsToDesign(PurlinTrussPanels(m_fSpan, m_nPanels));
    m_Sheet.Regenerate();
    Redraw();
    m_Sheet.MarkChanged();
    m_fSpan = m_Sheet.GetDesign().GetSpan().toD();
    ShowField(IDC_PTRUSS_SPAN);
    FillGrid();
}

void CPgPurlinTrussFigure::FillGrid()
{
    CPTrussDesign& d = m_Sheet.GetDesign();
    std::vector<SKindSection> rows;
    for (const SKindRow& k : kKindRows)
        if (k.kind != TRUSS_BAR_VERT || d.m_VertWebType != 0)
            rows.push_back({k.text, KindSection(d, k.kind).Get()});
    FillMemberGrid(m_pGrid, rows);
}

int32_t CPgPurlinTrussFigure::LayoutSketch() const
{
    // No verticals, end verticals, all verticals.
    static const int32_t sketches[] = {173, 24013, 24014};
    constexpr int32_t n = static_cast<int32_t>(sizeof sketches / sizeof sketches[0]);
    const int32_t layout = m_Sheet.GetDesign().m_VertWebType;
    return sketches[layout >= 0 && layout < n ? layout : 0];
}

void CPgPurlinTrussFigure::Highlight(int32_t row)
{
    if (row < 1 || row > 6)
        return;
    for (CTrussLine& l : m_Sheet.GetDesign().m_Lines)
        l.m_Select = l.m_Type == kKindRows[row - 1].kind;
}

void CPgPurlinTrussFigure::EditSection(int32_t row)
{
    if (row < 1 || row > 6)
        return;
    CPTrussDesign& d = m_Sheet.GetDesign();
    CPtr<CSecBase>& slot = KindSection(d, kKindRows[row - 1].kind);
    if (!slot)
        return;
    CPtr<CSecBase> copy = slot->CloneShared();
    bool taken = false;
    switch (CToolRegister::Inst().GetType(copy->GetType())) {
    case 3:
    case 8: {
        CDlgEndSecType dlg(this);
        dlg.m_pSec = copy;
        taken = dlg.DoModal() == IDOK && dlg.m_pSec;
        copy = dlg.m_pSec;
        break;
    }
    case 11: {
        CDlgTegmoraSec dlg(this);
        dlg.m_pSec = copy.Get();
        dlg.m_nRow = row - 1;
        taken = dlg.DoModal() == IDOK;
        break;
    }
    default: taken = EditSectionInTool(this, *copy);
    }
    if (!taken)
        return;
    slot = copy;
    m_Sheet.MarkChanged();
    m_Sheet.AssignSections();
    FillGrid();
}

// ---------------------------------------------------------------- loads

CPgPurlinTrussLoad::CPgPurlinTrussLoad(CSH_PurlinTruss& sheet)
    : CPgTrussLoad(sheet,
                   {
                       RealField(EditCtrl(IDC_BEARING, "承载宽度(mm)", 0),
                                 Member(&CPTrussDesign::m_Spacing, unit::Same, MARK_CHANGED)),
                       RealField(EditCtrl(IDC_DEAD, "恒载(kN/m2)", 1),
                                 Member(&CPTrussDesign::m_Dead, unit::AreaLoad, MARK_CHANGED)),
                       RealField(EditCtrl(IDC_LIVE, "活载(kN/m2)", 2),
                                 Member(&CPTrussDesign::m_Live, unit::AreaLoad, MARK_CHANGED)),
                       RealField(EditCtrl(IDC_HANG, "吊挂荷载(kN/m2)", 3),
                                 Member(&CPTrussDesign::m_Hang, unit::AreaLoad, MARK_CHANGED)),
                       RealField(EditCtrl(IDC_WIND, "风载(kN/m2)", 4),
                                 Member(&CPTrussDesign::m_Wind, unit::AreaLoad, MARK_CHANGED)),
                       Ctrl(CtrlAt(IDC_WINDBUTTON, ECtrl::Button, "...", 4, 3)),
                       CheckField(CtrlAt(IDC_PTRUSS_SELFWEIGHT, ECtrl::Check, "考虑构件自重", 5, 0),
                                  Member(&CTrussDesign::m_SelfWeight, kModel)),
                       ChoiceField(&m_nLoadKind, CtrlAt(IDC_KIND_DEAD, ECtrl::Radio, "恒载", 6, 0, 1, true)),
                       Ctrl(CtrlAt(IDC_KIND_LIVE, ECtrl::Radio, "活载", 6, 1)),
                       Ctrl(CtrlAt(IDC_PTRUSS_KIND_HANG, ECtrl::Radio, "吊挂荷载", 6, 2)),
                       Ctrl(CtrlAt(IDC_KIND_WIND, ECtrl::Radio, "风载", 7, 0)),
                       Ctrl(CtrlAt(IDC_KIND_CONS, ECtrl::Radio, "施工", 7, 1)),
                       Ctrl(CtrlAt(IDC_KIND_POINT, ECtrl::Radio, "集中荷载", 7, 2)),
                       HiddenField(KEY_BETAZ, Member(&CPTrussDesign::m_BetaZ, unit::Same, MARK_CHANGED)),
                       HiddenField(KEY_MUS, Member(&CPTrussDesign::m_Mus, unit::Same, MARK_CHANGED)),
                       HiddenField(KEY_ADJUST, Member(&CPTrussDesign::m_WindAdjust, unit::Same, MARK_CHANGED)),
                       HiddenField(KEY_W0, Member(&CPTrussDesign::m_W0, unit::AreaLoad, MARK_CHANGED)),
                   }),
      m_Sheet(sheet)
{
}

bool CPgPurlinTrussLoad::OnInitDialog()
{
    CPgTrussLoad::OnInitDialog();
    for (int32_t id : {IDC_BEARING, IDC_DEAD, IDC_LIVE, IDC_HANG, IDC_WIND})
        OnControl(id, [this] { ApplyLoads(); });
    for (int32_t id :
         {IDC_KIND_DEAD, IDC_KIND_LIVE, IDC_PTRUSS_KIND_HANG, IDC_KIND_WIND, IDC_KIND_CONS, IDC_KIND_POINT})
        OnControl(id, [this] {
            if (ReadControls())
                Redraw();
        });
    return true;
}

void CPgPurlinTrussLoad::OnCommand(int32_t id)
{
    if (id == IDC_WINDBUTTON)
        CalculateWind();
}

std::vector<uint64_t> CPgPurlinTrussLoad::Loads()
{
    CPTrussDesign& d = m_Sheet.GetDesign();
    return BitsOf(
        {&d.m_Spacing, &d.m_Dead, &d.m_Live, &d.m_Hang, &d.m_Wind, &d.m_BetaZ, &d.m_Mus, &d.m_WindAdjust, &d.m_W0});
}

void CPgPurlinTrussLoad::ApplyLoads()
{
    const std::vector<uint64_t> before = Loads();
    // The rows write their members as they read: what was read before a
    // field that is no number has reached the design too.
    ReadControls();
    LoadsTaken(before);
}

void CPgPurlinTrussLoad::LoadsTaken(const std::vector<uint64_t>& before)
{
    if (Loads() == before)
        return;
    m_Sheet.MarkChanged();
    m_Sheet.GetDesign().GuideForce();
    Redraw();
}

void CPgPurlinTrussLoad::CalculateWind()
{
    CPTrussDesign& d = m_Sheet.GetDesign();
    CDlgCalWind dlg(0, this);
    dlg.m_fW0 = d.m_W0.toD() * 1000.0;
    dlg.m_fNiuS = d.m_Mus.toD();
    dlg.m_fAdjust = d.m_WindAdjust.toD();
    dlg.m_fBetZ = d.m_BetaZ.toD();
    dlg.m_fNiuZ = m_fWindMuZ;
    dlg.m_fHeight = m_fWindHeight;
    dlg.m_nShapeMode = 0;
    if (dlg.DoModal() != IDOK)
        return;
    const std::vector<uint64_t> before = Loads();
    m_fWindMuZ = dlg.m_fNiuZ;
    m_fWindHeight = dlg.m_fHeight;
    SetValue(IDC_WIND, dlg.m_fWk);
    SetValue(KEY_BETAZ, dlg.m_fBetZ);
    SetValue(KEY_MUS, dlg.m_fNiuS);
    SetValue(KEY_ADJUST, dlg.m_fAdjust);
    SetValue(KEY_W0, dlg.m_fW0);
    ShowValues();
    ReadControls();
    LoadsTaken(before);
}

bool CPgPurlinTrussLoad::EditNodeLoad(int32_t row, int32_t col, const CString& text)
{
    CPTrussDesign& d = m_Sheet.GetDesign();
    double kN = 0.0;
    if (row < 1 || row > static_cast<int32_t>(d.m_Points.size()) || (col != 1 && col != 2) ||
        !ParseNodeLoad(text, kN, col == 1 ? "集中荷载" : "施工荷载"))
        return false;
    CTrussPoint& p = d.m_Points[static_cast<size_t>(row - 1)];
    (col == 1 ? p.m_Point : p.m_ConsLive) = kN * 1000.0;
    m_Sheet.MarkChanged();
    m_nLoadKind = col == 1 ? 5 : 4;
    ShowValues();
    Redraw();
    // A load of 0 shows as an empty cell once the grid has taken the text.
    QTimer::singleShot(0, this, [this] { FillNodes(); });
    return true;
}

void CPgPurlinTrussLoad::FillNodes()
{
    FillNodeGrid(m_pNodes, m_Sheet.GetDesign(), 80,
                 {{"集中荷载", 120, &CTrussPoint::m_Point}, {"施工荷载", 120, &CTrussPoint::m_ConsLive}});
}

// ---------------------------------------------------------------- sheet

CSH_PurlinTruss::CSH_PurlinTruss(const CString& title, QWidget* parent)
    : CTrussSheetT(title, 239, parent), m_Figure(*this), m_Load(*this),
      m_Result(*this, CPTrussDesign::Rules(), Member(&CPTrussDesign::m_VertWeld), Member(&CPTrussDesign::m_DiagWeld))
{
    AddInputPage(&m_Figure);
    AddInputPage(&m_Load);
    AddInputPage(&m_Result);
    AddOtherPage(&m_Output);
    AddOtherPage(&m_Draw);
    m_Output.SetKind(3);
    m_Draw.SetDrawKind(3);
    ::AssignSections(m_Design);
}

void CSH_PurlinTruss::PagesFromDesign()
{
    // The layout regenerates what the design holds, not a count of its own.
    m_Figure.m_nPanels = m_Design.GetNum();
    m_Figure.m_fSpan = m_Design.GetSpan().toD();
    m_Load.m_fWindMuZ = m_Design.HeightFactor().toD();
    m_Figure.KeepGeometry();
}

CString CSH_PurlinTruss::GetDesignation() const
{
    return PurlinTrussDesignation(m_Design.m_Height.toD(), m_Design);
}
