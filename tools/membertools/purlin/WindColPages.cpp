// The wind column's input page: its fields and rules, the supports it
// enables, the wind worked out and the section edited.
#include "WindColPages.h"

#include <QLineEdit>

#include "SecI.h"
#include "WindColDesign.h"
#include "WindDialogs.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_SECDESC = 21024,
    IDC_SECBUTTON = 21033,
    IDC_NETFACTOR = 23151,
    IDC_WINDCOL_SPACING = 21029,
    IDC_WINDCOL_HEIGHT = 21030,
    IDC_L0X = 21031,
    IDC_L0Y = 21073,
    IDC_WALLLOAD = 21032,
    IDC_WINDCOL_SELFWEIGHT = 21078,
    IDC_WINDCOL_AUTOWEIGHT = 23119,
    IDC_TOPDEAD = 21039,
    IDC_TOPLIVE = 21040,
    IDC_WK = 21081,
    IDC_WINDBUTTON = 21036,
    IDC_WEAKAXIS = 21037,
    IDC_STRONGAXIS = 21038,
    IDC_SUPPORTS = 21074,
    IDC_DEFLLIMIT = 21077,
    // values without a control of their own
    KEY_BETAZ = -1,
    KEY_MUZ = -2,
    KEY_MUS = -3,
    KEY_ADJUST = -4,
    KEY_W0 = -5,
};

std::vector<SInputRule> WindColRules()
{
    using D = CWindColDesign;
    return D::Rules().ForFields({{D::IN_SPACING, IDC_WINDCOL_SPACING},
                                 {D::IN_HEIGHT, IDC_WINDCOL_HEIGHT},
                                 {D::IN_L0X, IDC_L0X},
                                 {D::IN_L0Y, IDC_L0Y},
                                 {D::IN_WALLLOAD, IDC_WALLLOAD},
                                 {D::IN_SELFWEIGHT, IDC_WINDCOL_SELFWEIGHT},
                                 {D::IN_DEFLLIMIT, IDC_DEFLLIMIT},
                                 {D::IN_SUPPORTS, IDC_SUPPORTS},
                                 {D::IN_NETFACTOR, IDC_NETFACTOR},
                                 {D::IN_TOPDEAD, IDC_TOPDEAD},
                                 {D::IN_TOPLIVE, IDC_TOPLIVE},
                                 {D::IN_WK, IDC_WK}});
}

} // namespace

CPgWindColParam::CPgWindColParam()
    : CPgWithSection(
          "模型参数",
          {
              Ctrl(EditCtrl(IDC_SECDESC, "截面:", 0)),
              Ctrl(CtrlAt(IDC_SECBUTTON, ECtrl::Button, "...", 0, 3)),
              RealField(EditCtrl(IDC_NETFACTOR, "净截面折减系数", 1), Member(&CWindColDesign::m_NetFactor)),
              RealField(EditCtrl(IDC_WINDCOL_SPACING, "抗风柱间距(m)", 2),
                        Member(&CWindColDesign::m_Spacing, unit::Metre)),
              RealField(EditCtrl(IDC_WINDCOL_HEIGHT, "抗风柱高度(m)", 3),
                        Member(&CWindColDesign::m_Height, unit::Metre)),
              RealField(EditCtrl(IDC_L0X, "绕强轴方向计算长度(m)", 4), Member(&CWindColDesign::m_L0x, unit::Metre)),
              RealField(EditCtrl(IDC_L0Y, "绕弱轴方向计算长度(m)", 5), Member(&CWindColDesign::m_L0y, unit::Metre)),
              RealField(EditCtrl(IDC_WALLLOAD, "墙载标准值(kN/m2)", 6),
                        Member(&CWindColDesign::m_WallLoad, unit::AreaLoad)),
              RealField(EditCtrl(IDC_WINDCOL_SELFWEIGHT, "自重标准值(kN/m)", 7), Member(&CWindColDesign::m_SelfWeight)),
              CheckField(CtrlAt(IDC_WINDCOL_AUTOWEIGHT, ECtrl::Check, "自动计算", 7, 3),
                         Member(&CWindColDesign::m_bAutoSelfWeight)),
              RealField(EditCtrl(IDC_TOPDEAD, "柱顶恒载标准值(kN)", 8),
                        Member(&CWindColDesign::m_TopDead, unit::Force)),
              RealField(EditCtrl(IDC_TOPLIVE, "柱顶活载标准值(kN)", 9),
                        Member(&CWindColDesign::m_TopLive, unit::Force)),
              RealField(EditCtrl(IDC_WK, "风载标准值(kN/m2)", 10), Member(&CWindColDesign::m_Wk, unit::AreaLoad)),
              Ctrl(CtrlAt(IDC_WINDBUTTON, ECtrl::Button, "...", 10, 3)),
              ChoiceField(CtrlAt(IDC_WEAKAXIS, ECtrl::Radio, "风载沿弱轴方向", 11, 0, 2, true),
                          Member(&CWindColDesign::m_bWindStrongAxis)),
              Ctrl(CtrlAt(IDC_STRONGAXIS, ECtrl::Radio, "风载沿强轴方向", 11, 2, 2)),
              IntField(CtrlAt(IDC_SUPPORTS, ECtrl::Edit, "平面外侧向支承个数", 12, 0, 1, true),
                       Member(&CWindColDesign::m_nSupportNum)),
              RealField(EditCtrl(IDC_DEFLLIMIT, "抗风柱挠度限值 L/", 13), Member(&CWindColDesign::m_DeflLimit)),
              HiddenField(KEY_BETAZ, Member(&CWindColDesign::m_BetaZ)),
              HiddenField(KEY_MUZ, Member(&CWindColDesign::m_MuZ)),
              HiddenField(KEY_MUS, Member(&CWindColDesign::m_MuS)),
              HiddenField(KEY_ADJUST, Member(&CWindColDesign::m_WindAdjust)),
              HiddenField(KEY_W0, Member(&CWindColDesign::m_W0, unit::AreaLoad)),
          },
          WindColRules(), 22061, 22062)
{
    m_pSec = CPtr<CSecBase>(new CSecI);
    SetAutoWeight(IDC_WINDCOL_AUTOWEIGHT, IDC_WINDCOL_SELFWEIGHT);
    SetRegenerateOnResize(true);
}

bool CPgWindColParam::OnInitDialog()
{
    CPgWithSection::OnInitDialog();
    ShowNamesWhole({IDC_SECDESC});
    for (int32_t id : {IDC_WEAKAXIS, IDC_STRONGAXIS})
        OnControl(id, [this] {
            SetValue(IDC_WEAKAXIS, CWndData(this).GetCurSel(IDC_WEAKAXIS));
            EnableSupports();
        });
    EnableSupports();
    return true;
}

bool CPgWindColParam::FieldApplies(int32_t id) const
{
    return id != IDC_SUPPORTS || IntValue(IDC_WEAKAXIS) == 0;
}

void CPgWindColParam::EnableSupports()
{
    CWndData(this).SetEnable(IDC_SUPPORTS, IntValue(IDC_WEAKAXIS) == 0 ? 1 : 0);
}

void CPgWindColParam::ShowSectionText()
{
    if (m_pSec)
        CWndData(this).SetString(IDC_SECDESC, m_pSec->GetDescWithMat());
}

bool CPgWindColParam::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    ShowSectionText();
    UpdateSelfWeight();
    EnableSupports();
    EnableWeightEdit();
    return true;
}

void CPgWindColParam::EditSection()
{
    if (!m_pSec || !EditSectionInTool(this, *m_pSec))
        return;
    ShowSectionText();
    UpdateSelfWeight();
    ShowSection(true);
}

void CPgWindColParam::CalculateWind()
{
    CDlgCalWind dlg(1, this);
    CReal height;
    if (CWndData(this).GetReal(IDC_WINDCOL_HEIGHT, height))
        dlg.m_fHeight = height.toD();
    if (dlg.DoModal() != IDOK)
        return;
    SetValue(IDC_WK, dlg.m_fWk);
    CWndData(this).SetReal(IDC_WK, CReal(dlg.m_fWk), -1);
    SetValue(KEY_BETAZ, dlg.m_fBetZ);
    SetValue(KEY_MUZ, dlg.m_fNiuZ);
    SetValue(KEY_MUS, dlg.m_fNiuS);
    SetValue(KEY_ADJUST, dlg.m_fAdjust);
    SetValue(KEY_W0, dlg.m_fW0);
}

void CPgWindColParam::OnCommand(int32_t id)
{
    if (id == IDC_SECBUTTON)
        EditSection();
    else if (id == IDC_WINDBUTTON)
        CalculateWind();
}
