// The column bracing's crane, wind and seismic dialogs with their closed
// forms, and the panel form table with the choice and check of a form.
#include "ColBraceDlgs.h"

#include <QLineEdit>

#include <cmath>
#include <utility>
#include <vector>

#include "CBraceElement.h"
#include "MessageSink.h"
#include "WindDialogs.h"
#include "WindHeight.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_CRANES = 24046,
    IDC_WHEELS = 21043,
    IDC_WHEELLOAD = 24047,
    IDC_BETAZ = 21042,
    IDC_MUZ = 21057,
    IDC_MUS = 21058,
    IDC_ADJUST = 21045,
    IDC_W0 = 21059,
    IDC_WHEIGHT = 24048,
    IDC_WWIDTH = 24008,
    IDC_MUZ_BUTTON = 21071,
    IDC_MUS_BUTTON = 21072,
    IDC_TERRAIN = 24060,
    IDC_INTENSITY = 23189,
    IDC_SITE = 23190,
    IDC_GROUP = 23191,
    IDC_DAMP = 23192,
    IDC_PERIOD = 23193,
    IDC_ACCEL1 = 24058,
    IDC_ACCEL2 = 24020,
    IDC_ACCEL1TEXT = 23194,
    IDC_ACCEL2TEXT = 23195,
};

constexpr double kExact = 0.0;

// What the wind dialog says of the terrain μz stands on.
CString TerrainShown(int32_t terrain)
{
    return "地面粗糙度：" + ColBraceTerrainText(terrain);
}

} // namespace

// ---------------------------------------------------------------- crane

CDlgColBraceCrane::CDlgColBraceCrane(CWnd* parent)
    : CModalDialog(
          "计算纵向吊车荷载标准值",
          CFieldTable(WithGroupTitleRows({IntField(&m_nCranes, EditCtrl(IDC_CRANES, "同时工作的吊车台数", 0)),
                                          IntField(&m_nWheels, EditCtrl(IDC_WHEELS, "单边轮数(个)", 1)),
                                          RealField(&m_fWheelLoad, EditCtrl(IDC_WHEELLOAD, "最大轮压标准值(吨)", 2))},
                                         {GroupTitle(0, "吊车计算", 0)}),
                      {
                          {IDC_WHEELLOAD, ERefuse::Below, 0.001, "最大轮压标准值不得小于等于0", kExact},
                          {IDC_CRANES, ERefuse::AtMost, 0.0, "吊车台数不得小于等于0", kExact},
                          {IDC_WHEELS, ERefuse::AtMost, 0.0, "吊车轮数不得小于等于0", kExact},
                      }),
          OkCancelButtons(4), parent)
{
}

void CDlgColBraceCrane::OnOK()
{
    if (!TakeInput())
        return;
    // 9.8 kN per tonne, of which a tenth brakes along the crane beam.
    m_fResult = static_cast<float>(m_nWheels * m_nCranes * static_cast<double>(m_fWheelLoad) * (9.8 * 0.1));
    EndDialog(IDOK);
}

// ---------------------------------------------------------------- wind

float ColBraceHeightCoef(float top, int32_t roughness)
{
    float muZ = 1.0f;
    HeightCoef(0.0f, top, roughness, muZ);
    return muZ;
}

int32_t ColBraceTerrainOf(double muZ, float top)
{
    for (int32_t k : {1, 0, 2, 3}) {
        float c = 0.0f;
        // The wind load keeps single precision.
        if (HeightCoef(0.0f, top, k, c) && std::fabs(c - muZ) <= 1e-5 * std::fabs(muZ))
            return k;
    }
    return -1;
}

CString ColBraceTerrainText(int32_t terrain)
{
    static const char* const kNames[] = {"A类", "B类", "C类", "D类"};
    return terrain >= 0 && terrain < 4 ? CString(kNames[terrain]) : CString("自定");
}

double ColBraceWindPerMuZ(const SColBraceWind& wind, double tribHeight)
{
    return wind.width * tribHeight * wind.w0 * wind.adjust * wind.muS * wind.betaZ;
}

double ColBraceLoadMuZ(double load, const SColBraceWind& wind, double tribHeight, float top, int32_t& terrain)
{
    const double base = ColBraceWindPerMuZ(wind, tribHeight);
    if (!std::isfinite(base) || !(std::fabs(base) > 1e-12)) {
        terrain = 1;
        return ColBraceHeightCoef(top, terrain);
    }
    const double muZ = load / base;
    terrain = ColBraceTerrainOf(muZ, top);
    return muZ;
}

namespace {

// A panel top's tributary height (m): half its own panel and half the one
// above.
double StackTribHeight(const std::vector<CCBraceElement>& panels, size_t i)
{
    const double above = i + 1 < panels.size() ? panels[i + 1].m_SegHeight.toD() : 0.0;
    return (panels[i].m_SegHeight.toD() + above) / 2.0 / 1000.0;
}

} // namespace

int32_t ColBraceStackTerrain(const std::vector<CCBraceElement>& panels, const SColBraceWind& wind)
{
    for (size_t i = panels.size(); i-- > 0;) {
        int32_t terrain = -1;
        ColBraceLoadMuZ(panels[i].m_WindLoad.toD() * 0.001, wind, StackTribHeight(panels, i),
                        static_cast<float>(panels[i].GetZ().toD() / 1000.0), terrain);
        if (terrain >= 0)
            return terrain;
    }
    return 1;
}

void ShareColBraceWind(std::vector<CCBraceElement>& panels, const std::vector<CCBraceElement>& was,
                       const std::vector<int32_t>& from, const SColBraceWind& wasWind, const SColBraceWind& wind,
                       int32_t site)
{
    for (size_t i = 0; i < panels.size() && i < from.size(); ++i) {
        if (from[i] < 0 || static_cast<size_t>(from[i]) >= was.size())
            continue;
        const auto j = static_cast<size_t>(from[i]);
        int32_t terrain = 1;
        const double muZ = ColBraceLoadMuZ(was[j].m_WindLoad.toD() * 0.001, wasWind, StackTribHeight(was, j),
                                           static_cast<float>(was[j].GetZ().toD() / 1000.0), terrain);
        const auto top = static_cast<float>(panels[i].GetZ().toD() / 1000.0);
        const double now = terrain >= 0 ? ColBraceHeightCoef(top, site >= 0 ? site : terrain) : muZ;
        // The wind load keeps single precision, as the dialog works it.
        panels[i].m_WindLoad =
            static_cast<double>(static_cast<float>(ColBraceWindPerMuZ(wind, StackTribHeight(panels, i)) * now)) *
            1000.0;
    }
}

CDlgColBraceWind::CDlgColBraceWind(CWnd* parent)
    : CModalDialog(
          "计算风荷载标准值",
          CFieldTable(
              WithGroupTitles(
                  std::vector<SField>{RealField(&m_fBetZ, EditCtrl(IDC_BETAZ, "风振系数", 0)),
                                      RealField(&m_fNiuZ, EditCtrl(IDC_MUZ, "高度变化系数", 1)),
                                      TextField([this] { return TerrainShown(m_nRoughness); }, [](const CString&) {},
                                                CtrlAt(IDC_TERRAIN, ECtrl::Label, "", 1, 4)),
                                      RealField(&m_fNiuS, EditCtrl(IDC_MUS, "风载体型系数", 2)),
                                      RealField(&m_fAdjust, EditCtrl(IDC_ADJUST, "风压综合调整系数", 3)),
                                      RealField(&m_fW0, EditCtrl(IDC_W0, "基本风压 (kN/m2)", 4)),
                                      RealField(&m_fHeight, EditCtrl(IDC_WHEIGHT, "承担风载高度(m)", 5)),
                                      RealField(&m_fWidth, EditCtrl(IDC_WWIDTH, "承担风载宽度(m)", 6))},
                  {GroupTitle(0, "风荷载标准值计算", 0, 0, 4)}),
              {}),
          [] {
              std::vector<SCtrlDef> other{CtrlAt(IDC_MUZ_BUTTON, ECtrl::Button, "...", 1, 3),
                                          CtrlAt(IDC_MUS_BUTTON, ECtrl::Button, "...", 2, 3)};
              for (const SCtrlDef& d : OkCancelButtons(7))
                  other.push_back(d);
              return WithGroupTitles(other, {GroupTitle(0, "风荷载标准值计算", 0, 0, 4)});
          }(),
          parent)
{
}

float CDlgColBraceWind::CalcWindLoad() const
{
    return m_fWidth * m_fHeight * m_fW0 * m_fAdjust * m_fNiuS * m_fNiuZ * m_fBetZ;
}

bool CDlgColBraceWind::OnInitDialog()
{
    if (m_nRoughness >= 0)
        m_fNiuZ = ColBraceHeightCoef(m_fTop, m_nRoughness);
    const bool shown = CModalDialog::OnInitDialog();
    // A μz typed in stands on the terrain whose μz it is at the top, or on
    // none.
    if (QLineEdit* edit = CWndData(this).GetEdit(IDC_MUZ))
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            bool read = false;
            const double muZ = text.trimmed().toDouble(&read);
            m_nRoughness = read ? ColBraceTerrainOf(muZ, static_cast<float>(m_fTop)) : -1;
            CWndData(this).SetString(IDC_TERRAIN, TerrainShown(m_nRoughness));
        });
    return shown;
}

void CDlgColBraceWind::OnCommand(int32_t id)
{
    if (id == IDC_MUZ_BUTTON) {
        CDlgWindHeightCoef dlg(this);
        dlg.m_fEndHeight = m_fTop;
        if (m_nRoughness >= 0)
            dlg.m_nRoughness = m_nRoughness;
        if (dlg.DoModal() == IDOK) {
            m_fNiuZ = dlg.m_fNiuZ;
            m_nRoughness = dlg.m_nRoughness;
            CWndData(this).SetString(IDC_MUZ, CString::Formatted("%g", m_fNiuZ));
            CWndData(this).SetString(IDC_TERRAIN, TerrainShown(m_nRoughness));
        }
    } else if (id == IDC_MUS_BUTTON) {
        CDlgPurlineWindCoef dlg(this);
        dlg.m_nMode = 2;
        if (dlg.DoModal() == IDOK) {
            m_fNiuS = dlg.m_fNiuS;
            CWndData(this).SetString(IDC_MUS, CString::Formatted("%g", m_fNiuS));
        }
    }
}

void CDlgColBraceWind::OnOK()
{
    if (!Table().ReadControls(this))
        return;
    m_fResult = CalcWindLoad();
    EndDialog(IDOK);
}

// ---------------------------------------------------------------- seismic

CDlgLoadSeism::CDlgLoadSeism(CWnd* parent)
    : CModalDialog(
          "地震荷载定义",
          CFieldTable(WithGroupTitleRows({IntField(&m_nIntensity, EditCtrl(IDC_INTENSITY, "地震烈度", 0)),
                                          IntField(&m_nSiteClass, EditCtrl(IDC_SITE, "场地类别", 1)),
                                          IntField(&m_nGroup, EditCtrl(IDC_GROUP, "地震分组", 2)),
                                          ChoiceField(&m_nAccel, CtrlAt(IDC_ACCEL1, ECtrl::Radio, "", 3, 0, 1, true)),
                                          Ctrl(CtrlAt(IDC_ACCEL2, ECtrl::Radio, "", 4, 0)),
                                          Ctrl(CtrlAt(IDC_ACCEL1TEXT, ECtrl::Edit, "", 3, 1)),
                                          Ctrl(CtrlAt(IDC_ACCEL2TEXT, ECtrl::Edit, "", 4, 1)),
                                          SingleField(&m_fDamp, EditCtrl(IDC_DAMP, "阻尼比", 5)),
                                          SingleField(&m_fPeriodFactor, EditCtrl(IDC_PERIOD, "周期折减系数", 6))},
                                         {GroupTitle(0, "地震荷载信息", 0)}),
                      CBraceDesign::SeismRules().ForFields({{CBraceDesign::IN_INTENSITY, IDC_INTENSITY},
                                                            {CBraceDesign::IN_SITE, IDC_SITE},
                                                            {CBraceDesign::IN_GROUP, IDC_GROUP},
                                                            {CBraceDesign::IN_DAMP, IDC_DAMP},
                                                            {CBraceDesign::IN_PERIOD, IDC_PERIOD}})),
          OkCancelButtons(8), parent)
{
}

bool CDlgLoadSeism::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    CWndData data(this);
    for (int32_t id : {IDC_ACCEL1TEXT, IDC_ACCEL2TEXT})
        if (QLineEdit* edit = data.GetEdit(id))
            edit->setReadOnly(true);
    data.SetString(IDC_ACCEL1TEXT, "0.1g");
    data.SetString(IDC_ACCEL2TEXT, "0.15g");
    if (m_nIntensity == 7 || m_nIntensity == 8) {
        if (m_nAccel < 0)
            m_nAccel = 0;
    } else if (m_nIntensity == 6 || m_nIntensity == 9) {
        m_nAccel = -1;
    }
    ShowAccel();
    Table().ShowValues(this);
    if (QLineEdit* edit = data.GetEdit(IDC_INTENSITY))
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] { IntensityTyped(); });
    return true;
}

void CDlgLoadSeism::ShowAccel()
{
    CWndData data(this);
    const bool on = m_nIntensity == 7 || m_nIntensity == 8;
    if (on || m_nIntensity == 6 || m_nIntensity == 9) {
        data.SetString(IDC_ACCEL1TEXT, on ? (m_nIntensity == 7 ? "0.1g" : "0.2g") : "");
        data.SetString(IDC_ACCEL2TEXT, on ? (m_nIntensity == 7 ? "0.15g" : "0.3g") : "");
        data.SetEnable(IDC_ACCEL1, on ? 1 : 0);
        data.SetEnable(IDC_ACCEL2, on ? 1 : 0);
    }
}

void CDlgLoadSeism::IntensityTyped()
{
    const int32_t before = m_nIntensity;
    if (!Table().ReadControls(this))
        return;
    if (m_nIntensity == 7 || m_nIntensity == 8) {
        m_nAccel = 0;
    } else if (m_nIntensity == 6 || m_nIntensity == 9) {
        m_nAccel = -1;
    } else {
        m_nIntensity = before;
        QdMessageBox("地震烈度必须在6到9之间！", MB_OK);
        CInputRules::FocusControl(this, IDC_INTENSITY);
    }
    ShowAccel();
    Table().ShowValues(this);
}

// ---------------------------------------------------------------- panel forms

namespace {

// a1·D1 + a2·D2 + a3·D3 + ah·h + ab·B
struct SLin {
    double d1, d2, d3, h, b;
    CReal Of(const CCBraceElement& p) const
    {
        return CReal(d1) * p.m_D1 + CReal(d2) * p.m_D2 + CReal(d3) * p.m_D3 + CReal(h) * p.m_SegHeight +
               CReal(b) * p.m_SegWidth;
    }
};
constexpr SLin H{0, 0, 0, 1, 0}, Zero{0, 0, 0, 0, 0};

struct SFormRow {
    SPanelForm form;
    bool keep;        // choosing it keeps D1 to D3
    SLin defaults[3]; // D1 to D3 when chosen
    // The parameters a refused rule of the form puts back besides the one
    // it sends the engineer to (bit 0 D1, 1 D2, 2 D3), by the rule's field.
    std::vector<std::pair<int32_t, uint32_t>> alsoRestored;
};

// The forms' checks are the panel design's rules (CCBraceElement::FormRules).
const std::vector<SFormRow>& Forms()
{
    static const std::vector<SFormRow> forms{
        {{"无支撑", 0, -1, true, 24016}, true, {Zero, Zero, Zero}, {}},
        {{"十字一层", 1, 0, true, 24017}, true, {Zero, Zero, Zero}, {}},
        {{"十字二层", 1, 0, true, 24018}, false, {{0, 0, 0, 0.5, 0}, Zero, Zero}, {}},
        {{"十字三层", 3, 0, true, 24019},
         false,
         {{0, 0, 0, 1.0 / 3, 0}, {0, 0, 0, 1.0 / 3, 0}, Zero},
         {{CBraceDesign::IN_D1D2_OVER_H, 2}}},
        {{"八字正放", 3, 1, true, 24022}, false, {{0, 0, 0, 0, 1.0 / 3}, Zero, Zero}, {}},
        {{"八字反放", 1, 1, true, 24023}, false, {{0, 0, 0, 0, 1.0 / 3}, Zero, Zero}, {}},
        {{"八字二层", 3, 1, true, 24024}, false, {{0, 0, 0, 2.0 / 3, 0}, {0, 0, 0, 0, 1.0 / 3}, Zero}, {}},
        {{"人字正放", 3, 1, true, 24020}, false, {{0, 0, 0, 0, 0.5}, Zero, Zero}, {}},
        {{"人字反放", 1, 1, true, 24021}, false, {{0, 0, 0, 0, 0.5}, Zero, Zero}, {}},
        {{"X字一层", 3, 0, true, 24025}, false, {Zero, H, Zero}, {}},
        {{"X字二层", 7, 0, true, 24026},
         false,
         {Zero, {0, 0, 0, 0.5, 0}, Zero},
         {{CBraceDesign::IN_D1_2D2_D3_OVER_H, 7}}},
        {{"X字三层", 7, 0, true, 24027},
         false,
         {Zero, {0, 0, 0, 1.0 / 3, 0}, Zero},
         {{CBraceDesign::IN_D1_3D2_2D3_OVER_H, 7}}},
        {{"门式桁架", 7, 1, false, 24028}, false, {{0, 0, 0, 0.8, 0}, {0, 0, 0, 0, 1.0 / 3}, {0, 0, 0, 0.4, 0}}, {}},
        {{"八字桁架", 3, 1, false, 24029}, false, {{0, 0, 0, 2.0 / 3, 0}, {0, 0, 0, 0, 0.25}, Zero}, {}},
    };
    return forms;
}

const SFormRow& FormRow(int32_t form)
{
    const std::vector<SFormRow>& forms = Forms();
    return forms[form >= 0 && form < kPanelForms ? static_cast<size_t>(form) : 0];
}

} // namespace

const SPanelForm& PanelForm(int32_t form)
{
    return FormRow(form).form;
}

void ChoosePanelForm(CCBraceElement& panel, int32_t form)
{
    const SFormRow& row = FormRow(form);
    panel.m_nSegType = form;
    if (!row.keep) {
        const CCBraceElement before = panel;
        panel.m_D1 = row.defaults[0].Of(before);
        panel.m_D2 = row.defaults[1].Of(before);
        panel.m_D3 = row.defaults[2].Of(before);
    }
    if (row.form.brace >= 0)
        panel.m_bSegRigid = row.form.brace == 1;
}

bool CheckPanelForm(const CCBraceElement& panel, const char*& message, int32_t& focus, uint32_t& restore)
{
    const SInputRule* broken = panel.InputRules().FirstBroken(
        [&panel](int32_t field, double& value) { return panel.InputValue(field, value); });
    if (!broken)
        return false;
    message = broken->message;
    const int32_t to = broken->FocusId();
    focus = to == CBraceDesign::IN_D1 ? 1 : to == CBraceDesign::IN_D2 ? 2 : to == CBraceDesign::IN_D3 ? 3 : 0;
    restore = focus ? 1u << (focus - 1) : 0u;
    if (focus)
        for (const auto& [field, also] : FormRow(panel.m_nSegType).alsoRestored)
            if (field == broken->field)
                restore |= also;
    return true;
}
