// The roof purlin and wall girt input pages: the geometry with its section
// and code, the two load pages and the wind suction page, with their rules
// and enabled states.
#include "PurlinPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "DesignSheet.h"
#include "MessageSink.h"
#include "RPurlineDesign.h"
#include "SecBox.h"
#include "SecC.h"
#include "SecComBoxC.h"
#include "SecI.h"
#include "SecZ.h"
#include "WPurlineDesign.h"
#include "WindDialogs.h"
#include "Sketch.h"
#include "WndData.h"

namespace {

enum : int32_t {
    // geometry
    IDC_SECDESC = 21067,
    IDC_SECTYPE = 21074,
    IDC_SECBUTTON = 21069,
    IDC_CODE = 21076,
    IDC_CECS = 21077,
    IDC_PURLIN_SPACING = 21075,
    IDC_SLOPE = 21083,
    IDC_PURLIN_SPAN = 21037,
    IDC_SAGRODS = 21080,
    IDC_NETFACTOR = 23151,
    IDC_RESTRAINT = 21002,
    // loads
    IDC_PANEL = 21038,
    IDC_PURLIN_SELFWEIGHT = 21039,
    IDC_AUTOWEIGHT = 23119,
    IDC_OTHERDEAD = 21040,
    IDC_EXCLUDEOTHER = 23118,
    IDC_LIVE = 21041,
    IDC_SNOW = 21086,
    IDC_ASH = 21082,
    IDC_CONSTRUCTION = 21084,
    IDC_LONGWIND = 21085,
    IDC_BETAZ = 21042,
    IDC_MUZ = 21043,
    IDC_MUS = 21044,
    IDC_ADJUST = 21045,
    IDC_W0 = 21046,
    IDC_WK = 29113,
    IDC_MUZ_BUTTON = 21071,
    IDC_MUS_BUTTON = 21072,
    IDC_CALC = 21047,
    // wall loads
    IDC_WALLWEIGHT = 21076,
    IDC_WALLECC = 21079,
    IDC_OPENUP = 21021,
    IDC_OPENDOWN = 21022,
    IDC_BOTHSIDES = 21018,
    IDC_ONESIDE = 21019,
    IDC_NOSHEETING = 21020,
    IDC_SHEETTEXT = 21023,
    IDC_PURLIN_SKETCH = 21060,
    IDC_WALLCALC = 21070,
    IDC_WALLWK = 21048,
    // wind suction
    IDC_BOLTHALF = 21003,
    IDC_ECC = 21008,
    IDC_EVERYRIB = 21006,
    IDC_OTHERRIB = 21007,
    IDC_FASTENERS = 21011,
    IDC_SINGLESPAN = 21004,
    IDC_MULTISPAN = 21005,
    IDC_SHEETIEFF = 21013,
};

// A number entry is taken when it is finished (Tab, Enter, the focus
// leaving it), as on the other tools' pages: a refused one ("7..5", "6x", a
// value a rule refuses) is said at once and its edit shows the value kept.
// No focus moves, so no other entry is finished by the box.
void TakeEntriesWhenFinished(CPgDesign* page)
{
    for (const SField& f : page->Table().Fields()) {
        if (!f.IsShownValue() || (f.kind != EFieldKind::Real && f.kind != EFieldKind::Int))
            continue;
        auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(page, f.ctrl.id));
        if (!edit)
            continue;
        QObject::connect(edit, &QLineEdit::editingFinished, page, [page] {
            CString message;
            CFieldTable::STake how;
            how.mode = CInputRules::MODE_SILENT;
            how.message = &message;
            if (!page->Table().TakeInput(page, how).empty() && !message.IsEmpty())
                QdMessageBox(message, MB_OK);
        });
    }
}

const char* const kSheetingText[] = {
    "双侧挂压型钢板，且可靠连接，不必验算整体稳定！",
    "单侧挂压型钢板，按CECS102：2002中6.3.7第3条验算整体稳定！",
    "没有挂压型钢板，按CECS102：2002中6.3.7第2条验算整体稳定！",
};

SCtrlDef Label(const char* text, int32_t row, int32_t id = -1)
{
    return CtrlAt(id, ECtrl::Label, text, row, 0, 4);
}

SCtrlDef Check(int32_t id, const char* caption, int32_t row, int32_t col = 0, int32_t span = 3)
{
    return CtrlAt(id, ECtrl::Check, caption, row, col, span);
}

using D = CPurlineDesign;

// The rules of the roof purlin's or the wall girt's fields on a page.
std::vector<SInputRule> DesignRules(bool roof, std::initializer_list<SRuleField> fields)
{
    return (roof ? CRPurlineDesign::Rules() : CWPurlineDesign::Rules()).ForFields(fields);
}

// The section types of the type list, by type key.
const char* const kSecTypes[] = {"Sec.Base.C", "Sec.Base.Z", "Sec.Base.I", "Sec.Base.Box"};

int32_t SecTypeIndex(const CSecBase* sec)
{
    if (!sec)
        return 0;
    const CString key = sec->GetType();
    for (int32_t i = 0; i < 4; ++i)
        if (key == kSecTypes[i])
            return i;
    return 4;
}

std::vector<SField> FigureFields(bool roof)
{
    std::vector<SField> f{
        Ctrl(EditCtrl(IDC_SECDESC, roof ? "截面" : "截面:", 0)),
        Ctrl(CtrlAt(IDC_SECBUTTON, ECtrl::Button, "...", 0, 3)),
        Ctrl(SCtrlDef(IDC_SECTYPE, ECtrl::DropList, "", "", {}, {}, SPlace(1, 1), "C形钢;Z形钢;H形钢;箱形;双槽箱形")),
        ChoiceField(
            ListCtrl(IDC_CODE, "采用规范", "冷弯薄壁型钢结构技术规范 GB50018-2002;钢结构设计规范 GB50017-2003", 2),
            Member(&CPurlineDesign::m_nCode)),
        Ctrl(CtrlAt(IDC_CECS, ECtrl::Label, "门式刚架轻型房屋钢结构技术规程 CECS 102:2002", 3, 1, 3)),
        RealField(EditCtrl(IDC_PURLIN_SPACING, "檩条间距(m)", 4), Member(&CPurlineDesign::m_Spacing, unit::Metre)),
    };
    if (roof)
        f.push_back(
            RealField(EditCtrl(IDC_SLOPE, "屋面倾角(°)", 5), Member(&CRPurlineDesign::m_RoofSlope, unit::Degree)));
    f.push_back(RealField(EditCtrl(IDC_PURLIN_SPAN, "檩条跨度(m)", 6), Member(&CPurlineDesign::m_Span, unit::Metre)));
    f.push_back(IntField(EditCtrl(IDC_SAGRODS, "拉条根数", 7), Member(&CPurlineDesign::m_nSagRods)));
    f.push_back(RealField(EditCtrl(IDC_NETFACTOR, "净截面折减系数", 8), Member(&CPurlineDesign::m_NetFactor)));
    if (roof)
        f.push_back(
            CheckField(Check(IDC_RESTRAINT, "屋面板能阻止侧向失稳", 9), Member(&CRPurlineDesign::m_bPanelRestraint)));
    return f;
}

std::vector<SInputRule> FigureRules(bool roof)
{
    std::vector<SInputRule> r = DesignRules(roof, {{D::IN_SPACING, IDC_PURLIN_SPACING},
                                                   {D::IN_SPAN, IDC_PURLIN_SPAN},
                                                   {D::IN_SAGRODS, IDC_SAGRODS},
                                                   {D::IN_SLOPE, IDC_SLOPE}});
    // The design takes a flat roof; the page asks for a slope.
    if (roof)
        r.push_back({IDC_SLOPE, ERefuse::AtMost, 0.0, "屋面倾角不合理！", 0.001});
    const std::vector<SInputRule> net = DesignRules(roof, {{D::IN_NETFACTOR, IDC_NETFACTOR}});
    r.insert(r.end(), net.begin(), net.end());
    return r;
}

} // namespace

float PurlinEccentricity(CSecBase& sec)
{
    if (sec.GetType() == "Sec.Base.C")
        return static_cast<float>((sec.Get(SEC_E0) - sec.Get(SEC_CX) + sec.Get(SEC_B1) / CReal(2.0)).toD());
    return static_cast<float>(sec.Get(SEC_B).toD() / 2.0);
}

CSecBase* SheetSection(const QWidget* page)
{
    CDesignSheet* sheet = SheetOf(page);
    auto* first = sheet && sheet->GetPageCount() > 0 ? dynamic_cast<CPgWithSection*>(sheet->GetPage(0)) : nullptr;
    return first ? first->GetSection() : nullptr;
}

// ---------------------------------------------------------------- geometry

CPgPurlinFigure::CPgPurlinFigure(bool roof)
    : CPgWithSection("几何参数", FigureFields(roof), FigureRules(roof), 22061, 22062), m_bRoof(roof)
{
    m_Prototypes[0] = CPtr<CSecBase>(new CSecC);
    m_Prototypes[1] = CPtr<CSecBase>(new CSecZ);
    auto* i = new CSecI;
    CSecData d = i->GetData();
    d[SEC_H] = 200.0;
    d[SEC_B] = 100.0;
    d[SEC_TW] = 2.0;
    d[SEC_TF] = 2.0;
    i->SetDefine();
    i->SetBasicData(d);
    m_Prototypes[2] = CPtr<CSecBase>(i);
    auto* box = new CSecBox;
    d = box->GetData();
    d[SEC_H] = 200.0;
    d[SEC_B] = 150.0;
    d[SEC_TW] = 3.0;
    d[SEC_TF] = 3.0;
    box->SetBasicData(d);
    m_Prototypes[3] = CPtr<CSecBase>(box);
    auto* cc = new CSecCC;
    CSecData com = cc->GetComData();
    com[3] = 0.0;
    cc->SetComData(com);
    m_Prototypes[4] = CPtr<CSecBase>(cc);
    m_pSec = m_Prototypes[0];
    SetRegenerateOnResize(true);
}

bool CPgPurlinFigure::OnInitDialog()
{
    CPgWithSection::OnInitDialog();
    CWndData data(this);
    if (QLineEdit* edit = data.GetEdit(IDC_SECDESC))
        edit->setReadOnly(true);
    OnControl(IDC_SECTYPE, [this] { OnTypeChosen(); });
    TakeEntriesWhenFinished(this);
    return true;
}

void CPgPurlinFigure::ShowSectionText()
{
    if (m_pSec)
        CWndData(this).SetString(IDC_SECDESC, m_pSec->GetDescWithMat());
}

void CPgPurlinFigure::EnableCode(bool selectFirst)
{
    const int32_t type = SecTypeIndex(m_pSec.get());
    const bool free = type >= 2;
    CWndData(this).SetEnable(IDC_CODE, free ? 1 : 0);
    if (!free || selectFirst) {
        SetValue(IDC_CODE, 0);
        ShowField(IDC_CODE);
    }
}

void CPgPurlinFigure::UpdateSiblings()
{
    CDesignSheet* sheet = Sheet();
    if (!sheet || !m_pSec)
        return;
    for (int32_t i = 0; i < sheet->GetPageCount(); ++i) {
        CPropertyPage* page = sheet->GetPage(i);
        if (auto* wind = dynamic_cast<CPgPurlinWind*>(page))
            wind->RefreshEccentricity(m_pSec.get());
        else if (auto* withSec = dynamic_cast<CPgWithSection*>(page); withSec && withSec != this)
            withSec->UpdateSelfWeight(m_pSec.get());
    }
}

bool CPgPurlinFigure::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    ShowSectionText();
    CWndData(this).SetCurSel(IDC_SECTYPE, SecTypeIndex(m_pSec.get()));
    ShowValues();
    UpdateSiblings();
    EnableCode(false);
    return true;
}

void CPgPurlinFigure::OnTypeChosen()
{
    const int32_t index = CWndData(this).GetCurSel(IDC_SECTYPE);
    if (index < 0 || index > 4)
        return;
    m_pSec = m_Prototypes[index];
    ShowSectionText();
    ShowSection(true);
    EnableCode(true);
}

void CPgPurlinFigure::EditSection()
{
    if (!m_pSec || !EditSectionInTool(this, *m_pSec))
        return;
    ShowSectionText();
    ShowSection(true);
    UpdateSiblings();
}

void CPgPurlinFigure::OnCommand(int32_t id)
{
    if (id == IDC_SECBUTTON)
        EditSection();
}

// ---------------------------------------------------------------- loads

CPgPurlinLoadBase::CPgPurlinLoadBase(std::vector<SField> own, std::vector<SInputRule> rules, int32_t windRow,
                                     int32_t calcId, int32_t wkId, const char* muSCaption, int32_t shapeMode)
    : CPgWithSection("荷载参数", WithWind(std::move(own), windRow, calcId, wkId, muSCaption), std::move(rules), 22063,
                     22064),
      m_nCalcId(calcId), m_nWkId(wkId), m_nShapeMode(shapeMode)
{
    SetAutoWeight(IDC_AUTOWEIGHT, IDC_PURLIN_SELFWEIGHT);
}

std::vector<SField> CPgPurlinLoadBase::WithWind(std::vector<SField> f, int32_t row, int32_t calcId, int32_t wkId,
                                                const char* muSCaption)
{
    const SField wind[] = {
        Ctrl(GroupTitle(-1, "风荷载(标准值)", row, 0, 4)),
        RealField(EditCtrl(IDC_BETAZ, "风振系数", row + 1), Member(&CPurlineDesign::m_BetaZ)),
        RealField(EditCtrl(IDC_MUZ, "高度变化系数", row + 2), Member(&CPurlineDesign::m_MuZ)),
        Ctrl(CtrlAt(IDC_MUZ_BUTTON, ECtrl::Button, "...", row + 2, 3)),
        RealField(EditCtrl(IDC_MUS, muSCaption, row + 3), Member(&CPurlineDesign::m_MuS)),
        Ctrl(CtrlAt(IDC_MUS_BUTTON, ECtrl::Button, "...", row + 3, 3)),
        RealField(EditCtrl(IDC_ADJUST, "风压综合调整系数", row + 4), Member(&CPurlineDesign::m_WindAdjust)),
        RealField(EditCtrl(IDC_W0, "基本风压 (kN/m2)", row + 5), Member(&CPurlineDesign::m_W0, unit::AreaLoad)),
        Ctrl(CtrlAt(calcId, ECtrl::Button, "计算", row + 6, 3)),
        RealField(EditCtrl(wkId, "风荷载 (kN/m2)", row + 6), Member(&CPurlineDesign::m_Wk, unit::AreaLoad)),
    };
    f.insert(f.end(), std::begin(wind), std::end(wind));
    return f;
}

bool CPgPurlinLoadBase::OnInitDialog()
{
    CPgWithSection::OnInitDialog();
    TakeEntriesWhenFinished(this);
    return true;
}

bool CPgPurlinLoadBase::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    TakeSectionClone(SheetSection(this));
    ShowSection(true);
    UpdateSelfWeight();
    ShowValues();
    return true;
}

void CPgPurlinLoadBase::OnCommand(int32_t id)
{
    if (id != IDC_MUZ_BUTTON && id != IDC_MUS_BUTTON && id != m_nCalcId)
        return;
    if (!ReadControls())
        return;
    if (id == IDC_MUZ_BUTTON) {
        CDlgWindHeightCoef dlg(this);
        if (dlg.DoModal() != IDOK)
            return;
        SetValue(IDC_MUZ, dlg.m_fNiuZ);
    } else if (id == IDC_MUS_BUTTON) {
        CDlgPurlineWindCoef dlg(this);
        dlg.m_nMode = m_nShapeMode;
        if (dlg.DoModal() != IDOK)
            return;
        SetValue(IDC_MUS, dlg.m_fNiuS);
    } else {
        SetValue(m_nWkId, CalcWk(Value(IDC_W0), Value(IDC_ADJUST), Value(IDC_MUS), Value(IDC_MUZ), Value(IDC_BETAZ)));
    }
    ShowValues();
}

CPgPurlinLoad::CPgPurlinLoad()
    : CPgPurlinLoadBase(
          {
              Ctrl(GroupTitle(-1, "恒荷载(标准值)", 0, 0, 4)),
              RealField(EditCtrl(IDC_PANEL, "面板自重 (kN/m2)", 1),
                        Member(&CRPurlineDesign::m_PanelWeight, unit::AreaLoad)),
              RealField(EditCtrl(IDC_PURLIN_SELFWEIGHT, "檩条自重 (kN/m)", 2), Member(&CPurlineDesign::m_SelfWeight)),
              CheckField(Check(IDC_AUTOWEIGHT, "自动计算", 2, 3, 1), Member(&CPurlineDesign::m_bAutoSelfWeight)),
              RealField(EditCtrl(IDC_OTHERDEAD, "其它自重 (kN/m2)", 3),
                        Member(&CPurlineDesign::m_OtherDead, unit::AreaLoad)),
              CheckField(Check(IDC_EXCLUDEOTHER, "其他自重不参与风吸力验算", 4, 1),
                         Member(&CPurlineDesign::m_bExcludeOtherDead)),
              Ctrl(GroupTitle(-1, "活荷载(标准值)", 5, 0, 4)),
              RealField(EditCtrl(IDC_LIVE, "面板活载 (kN/m2)", 6),
                        Member(&CRPurlineDesign::m_RoofLive, unit::AreaLoad)),
              RealField(EditCtrl(IDC_SNOW, "雪荷载 (kN/m2)", 7), Member(&CRPurlineDesign::m_SnowLoad, unit::AreaLoad)),
              RealField(EditCtrl(IDC_ASH, "积灰荷载 (kN/m2)", 8), Member(&CRPurlineDesign::m_AshLoad, unit::AreaLoad)),
              RealField(EditCtrl(IDC_CONSTRUCTION, "施工荷载(作用于跨中点)(kN)", 9),
                        Member(&CRPurlineDesign::m_ConstructionLoad, unit::Force)),
              Ctrl(GroupTitle(-1, "檩条兼做屋面支撑系杆时承受的纵向风荷载(标准值)", 10, 0, 4)),
              RealField(EditCtrl(IDC_LONGWIND, "纵向风荷载(受压为正)(kN)", 11),
                        Member(&CPurlineDesign::m_LongWindForce, unit::Force)),
          },
          DesignRules(true, {{D::IN_PANEL, IDC_PANEL},
                             {D::IN_SELFWEIGHT, IDC_PURLIN_SELFWEIGHT},
                             {D::IN_OTHERDEAD, IDC_OTHERDEAD},
                             {D::IN_LIVE, IDC_LIVE},
                             {D::IN_SNOW, IDC_SNOW},
                             {D::IN_ASH, IDC_ASH},
                             {D::IN_CONSTRUCTION, IDC_CONSTRUCTION},
                             {D::IN_LONGWIND, IDC_LONGWIND},
                             {D::IN_BETAZ, IDC_BETAZ},
                             {D::IN_MUZ, IDC_MUZ},
                             {D::IN_MUS, IDC_MUS},
                             {D::IN_ADJUST, IDC_ADJUST},
                             {D::IN_W0, IDC_W0},
                             {D::IN_WK, IDC_WK}}),
          12, IDC_CALC, IDC_WK, "风载体型系数", 0)
{
}

CPgWallPurlinLoad::CPgWallPurlinLoad()
    : CPgPurlinLoadBase(
          {
              Ctrl(GroupTitle(-1, "恒荷载(标准值)", 0, 0, 4)),
              RealField(EditCtrl(IDC_PURLIN_SELFWEIGHT, "墙架自重P(kN/m)", 1), Member(&CPurlineDesign::m_SelfWeight)),
              CheckField(Check(IDC_AUTOWEIGHT, "自动计算", 1, 3, 1), Member(&CPurlineDesign::m_bAutoSelfWeight)),
              // A copy: without cladding the sheet clears the design's wall
              // weight, and the page keeps the engineer's for when it returns.
              RealField(&m_fWallWeight, EditCtrl(IDC_WALLWEIGHT, "墙自重P1(kN/m2)", 2),
                        Member(&CWPurlineDesign::m_WallWeight, unit::AreaLoad)),
              RealField(EditCtrl(IDC_WALLECC, "P1距墙架外边缘e(mm)", 3), Member(&CWPurlineDesign::m_WallLoadEcc)),
              RealField(EditCtrl(IDC_OTHERDEAD, "其它自重(kN/m2)", 4),
                        Member(&CPurlineDesign::m_OtherDead, unit::AreaLoad)),
              ChoiceField(CtrlAt(IDC_OPENUP, ECtrl::Radio, "开口向上", 5, 1, 1, true),
                          Member(&CWPurlineDesign::m_bOpenDown)),
              Ctrl(CtrlAt(IDC_OPENDOWN, ECtrl::Radio, "开口向下", 5, 2)),
              ChoiceField(CtrlAt(IDC_BOTHSIDES, ECtrl::Radio, "双侧挂压型钢板", 6, 1, 1, true),
                          Member(&CWPurlineDesign::m_nCladding)),
              Ctrl(CtrlAt(IDC_ONESIDE, ECtrl::Radio, "单侧挂压型钢板", 6, 2)),
              Ctrl(CtrlAt(IDC_NOSHEETING, ECtrl::Radio, "无压型钢板", 6, 3)),
              Ctrl(CtrlAt(IDC_SHEETTEXT, ECtrl::Label, kSheetingText[0], 7, 0, 4, true)),
          },
          DesignRules(false, {{D::IN_OTHERDEAD, IDC_OTHERDEAD},
                              {D::IN_WALLWEIGHT, IDC_WALLWEIGHT},
                              {D::IN_SELFWEIGHT, IDC_PURLIN_SELFWEIGHT},
                              {D::IN_WALLECC, IDC_WALLECC},
                              {D::IN_BETAZ, IDC_BETAZ},
                              {D::IN_MUZ, IDC_MUZ},
                              {D::IN_MUS, IDC_MUS},
                              {D::IN_ADJUST, IDC_ADJUST},
                              {D::IN_W0, IDC_W0},
                              {D::IN_WK, IDC_WALLWK}}),
          8, IDC_WALLCALC, IDC_WALLWK, "风载体形系数", 1)
{
}

int32_t CPgWallPurlinLoad::SketchId() const
{
    if (IntValue(IDC_BOTHSIDES) == 1)
        return IntValue(IDC_OPENUP) == 0 ? 21009 : 21017;
    return IntValue(IDC_OPENUP) == 0 ? 21012 : 21015;
}

bool CPgWallPurlinLoad::OnInitDialog()
{
    CPgPurlinLoadBase::OnInitDialog();
    CreateSketch(this, IDC_PURLIN_SKETCH, QRect(450 - 10 - 187, 10, 187, 110));
    for (int32_t id : {IDC_BOTHSIDES, IDC_ONESIDE, IDC_NOSHEETING, IDC_OPENUP, IDC_OPENDOWN})
        OnControl(id, [this] {
            ReadControls();
            ShowSheeting();
        });
    ShowSheeting();
    return true;
}

void CPgWallPurlinLoad::ShowSheeting()
{
    const int32_t sheeting = IntValue(IDC_BOTHSIDES);
    const int32_t s = sheeting >= 0 && sheeting <= 2 ? sheeting : 0;
    CWndData data(this);
    data.SetString(IDC_SHEETTEXT, kSheetingText[s]);
    ShowSketch(data.GetStatic(IDC_PURLIN_SKETCH), SketchId());
}

bool CPgWallPurlinLoad::OnSetActive()
{
    CPgPurlinLoadBase::OnSetActive();
    ShowSheeting();
    return true;
}

// ---------------------------------------------------------------- wind suction

CPgPurlinWind::CPgPurlinWind()
    : CPgWithSection("风吸稳定参数",
                     {
                         Ctrl(GroupTitle(-1, "荷载偏心距", 0, 0, 4)),
                         CheckField(Check(IDC_BOLTHALF, "螺栓位于上翼缘宽度的一半", 1),
                                    Member(&CPurlineDesign::m_bBoltAtHalfFlange)),
                         RealField(EditCtrl(IDC_ECC, "荷载偏心距(mm)", 2), Member(&CPurlineDesign::m_LoadEcc)),
                         Ctrl(Label("说明: 对Z型檩条为上翼缘螺栓中心至腹板中心的距离", 3)),
                         Ctrl(Label("对槽形檩条为上翼缘至截面弯心的距离", 4)),
                         Ctrl(GroupTitle(-1, "抗扭刚度参数", 5, 0, 4)),
                         ChoiceField(CtrlAt(IDC_EVERYRIB, ECtrl::Radio, "面板与檩条每个波均有连接", 6, 0, 3, true),
                                     Member(&CPurlineDesign::m_nRibFixing)),
                         Ctrl(CtrlAt(IDC_OTHERRIB, ECtrl::Radio, "面板与檩条隔一个波有连接", 7, 0, 3)),
                         IntField(EditCtrl(IDC_FASTENERS, "每米长度上檩条与面板连接的紧固件数目", 8),
                                  Member(&CPurlineDesign::m_nFastenersPerM)),
                         ChoiceField(CtrlAt(IDC_SINGLESPAN, ECtrl::Radio, "采用单跨面板", 9, 0, 3, true),
                                     Member(&CPurlineDesign::m_nSheetSpans)),
                         Ctrl(CtrlAt(IDC_MULTISPAN, ECtrl::Radio, "采用双跨以上面板", 10, 0, 3)),
                         RealField(EditCtrl(IDC_SHEETIEFF, "每米宽度面板的有效面惯性矩(mm4/m)", 11, 0),
                                   Member(&CPurlineDesign::m_SheetIeff, unit::PerMetreWidth)),
                     },
                     D::SharedRules().ForFields(
                         {{D::IN_ECC, IDC_ECC}, {D::IN_FASTENERS, IDC_FASTENERS}, {D::IN_SHEETIEFF, IDC_SHEETIEFF}}),
                     22066, 22065)
{
}

bool CPgPurlinWind::OnInitDialog()
{
    CPgWithSection::OnInitDialog();
    OnControl(IDC_BOLTHALF, [this] {
        ReadControls();
        RefreshEccentricity(m_pSec.get());
    });
    EnableEcc();
    TakeEntriesWhenFinished(this);
    return true;
}

void CPgPurlinWind::EnableEcc()
{
    CWndData(this).SetEnable(IDC_ECC, IntValue(IDC_BOLTHALF) ? 0 : 1);
}

void CPgPurlinWind::RefreshEccentricity(CSecBase* sec)
{
    EnableEcc();
    if (!IntValue(IDC_BOLTHALF) || !sec)
        return;
    SetValue(IDC_ECC, PurlinEccentricity(*sec));
    ShowField(IDC_ECC);
}

bool CPgPurlinWind::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    if (m_nKind == 1 || m_nKind == 2)
        TakeSectionClone(SheetSection(this));
    ShowSection();
    ShowValues();
    RefreshEccentricity(m_pSec.get());
    return true;
}
