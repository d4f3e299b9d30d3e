// The column bracing's load dialogs (crane braking, gable wind, seismic
// input) and its panel forms: the table of the fourteen forms with the
// values a chosen form sets, and the check of a panel by its design's rules
// with the parameters a refusal puts back.
#pragma once

#include <cstdint>
#include <vector>

#include "ModalDialog.h"
#include "Real.h"

class CCBraceElement;

// "计算纵向吊车荷载标准值": wheels × cranes × wheel load (t) × 0.98 kN.
class CDlgColBraceCrane : public CModalDialog {
public:
    explicit CDlgColBraceCrane(CWnd* parent);

    int32_t m_nCranes = 1;
    int32_t m_nWheels = 2;
    double m_fWheelLoad = 29.6; // t
    double m_fResult = 0.0;     // kN

protected:
    void OnOK() override;
};

// μz of a terrain category (0 to 3 for A to D; B by default) at the top
// elevation (m), by HeightCoef.
float ColBraceHeightCoef(float topElevation, int32_t roughness = 1);
// The terrain category whose μz at the top elevation is muZ (B first), −1
// when none is: a μz the engineer gave of his own.
int32_t ColBraceTerrainOf(double muZ, float topElevation);

// The terrain's name for the engineer ("B类"), "自定" for a μz of his own.
CString ColBraceTerrainText(int32_t terrain);

// The one wind of the bracing: w0 (kN/m²), μs, βz, the adjustment and the
// tributary width (m); each panel top adds its own μz and tributary height.
struct SColBraceWind {
    double w0 = 0.55, muS = 1.0, betaZ = 1.0, adjust = 1.05, width = 12.0;
};
// The gable wind (kN) at a panel top per unit μz: width × tributary height
// (m) × w0 × adjustment × μs × βz.
double ColBraceWindPerMuZ(const SColBraceWind& wind, double tribHeight);
// The μz a panel top's wind load (kN) stands on under the wind, and the
// terrain whose μz that is at the top (m), −1 for a μz of the engineer's
// own; terrain B's μz when the wind gives no load.
double ColBraceLoadMuZ(double load, const SColBraceWind& wind, double tribHeight, float top, int32_t& terrain);
// Every panel's wind load (N) on the bracing's one wind now, each at its
// place in the stack as it now stands (the top takes half of its own panel
// and half of the one above): the μz its load stood on before (the panels
// as they were, wasWind), its terrain's at its new top (site, when given
// (≥ 0), replaces it) or the engineer's own. from[i] is the index before of
// panel i, −1 for a panel whose load is already on the new wind.
// The terrain the stack's wind stands on: that of the highest panel whose
// load stands on one; B when none does.
int32_t ColBraceStackTerrain(const std::vector<CCBraceElement>& panels, const SColBraceWind& wind);
void ShareColBraceWind(std::vector<CCBraceElement>& panels, const std::vector<CCBraceElement>& was,
                       const std::vector<int32_t>& from, const SColBraceWind& wasWind, const SColBraceWind& wind,
                       int32_t site);

// "计算风荷载标准值": the wind load a panel top takes from the gable.
class CDlgColBraceWind : public CModalDialog {
public:
    explicit CDlgColBraceWind(CWnd* parent);

    // width × height × w0 × adjustment × μs × μz × βz (kN).
    float CalcWindLoad() const;

    double m_fBetZ = 1.0;
    double m_fNiuZ = 1.0;
    double m_fNiuS = 1.0;
    double m_fAdjust = 1.05;
    double m_fW0 = 0.55;    // kN/m²
    double m_fHeight = 4.5; // m: the tributary height
    double m_fWidth = 12.0; // m: the tributary width
    double m_fTop = 9.0;    // m: the loaded point's elevation
    double m_fResult = 0.0; // kN
    // The terrain μz is taken for on opening and offered by the height
    // dialog; −1 keeps the μz given. Shown beside μz, and a μz typed in
    // names its terrain or none.
    int32_t m_nRoughness = 1;

protected:
    // μz from the top elevation and the terrain.
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void OnOK() override;
};

// "地震荷载定义": intensity 6 to 9 (7 and 8 with their two accelerations),
// site class, group, damping ratio and period reduction factor.
class CDlgLoadSeism : public CModalDialog {
public:
    explicit CDlgLoadSeism(CWnd* parent);

    // A typed intensity: 7 or 8 choose the first acceleration, 6 or 9 none;
    // others are refused and the previous one comes back.
    void IntensityTyped();

    int32_t m_nIntensity = 7;
    int32_t m_nSiteClass = 1;
    int32_t m_nGroup = 1;
    int32_t m_nAccel = 0; // −1 none
    // The design keeps them in floats: read rounded to them and tested
    // against the double bounds, so that 0.01 and 0.1 themselves are refused.
    double m_fDamp = 0.02;
    double m_fPeriodFactor = 1.0;

protected:
    bool OnInitDialog() override;

private:
    // Buttons and acceleration texts after the intensity.
    void ShowAccel();
};

// One panel form: its name, the parameters it uses (bit 0 D1, 1 D2, 2 D3),
// the brace it sets (−1 unchanged, 0 flexible, 1 rigid), whether the
// brace buttons stay enabled, and its sketch.
struct SPanelForm {
    const char* name;
    uint32_t params;
    int32_t brace;
    bool braceEnabled;
    int32_t sketch;
};
const SPanelForm& PanelForm(int32_t form);
constexpr int32_t kPanelForms = 14;

// The values choosing the form sets in the panel (D1 to D3 and the brace);
// form 0 and 1 keep the values.
void ChoosePanelForm(CCBraceElement& panel, int32_t form);

// The first rule of the panel (its height, then its form's checks) that
// its values break: the message, the parameter (1 to 3; 0 the height) that
// takes the focus and the parameters that get their previous values back
// (bit 0 D1, 1 D2, 2 D3); false when all pass.
bool CheckPanelForm(const CCBraceElement& panel, const char*& message, int32_t& focus, uint32_t& restore);
