// The input page of the gable wind column sheet: section, geometry, loads,
// wind and deflection limit in one page.
#pragma once

#include <cstdint>

#include "SectionPage.h"

class CPgWindColParam : public CPgWithSection {
public:
    CPgWindColParam();

    // The section tool edits the page's section; on OK the page follows.
    void EditSection();
    // The wind dialog, preset with the column height; on OK wk and the
    // factors are taken.
    void CalculateWind();

    bool OnSetActive() override;

    double m_fNetFactor = 0.98;
    double m_fSpacing = 8.0;
    double m_fHeight = 8.0;
    double m_fL0x = 8.0;
    double m_fL0y = 5.0;
    double m_fWallLoad = 0.3;
    double m_fSelfWeight = 0.0;
    int32_t m_bAutoWeight = 1;
    double m_fTopDead = 0.0;
    double m_fTopLive = 0.0;
    double m_fWk = 0.5775;
    int32_t m_nWindAxis = 0; // 0 along the weak axis, 1 along the strong axis
    int32_t m_nSupports = 1;
    double m_fDeflLimit = 250.0;
    double m_fBetaZ = 1.0;
    double m_fMuZ = 1.0;
    double m_fMuS = 1.0;
    double m_fAdjust = 1.05;
    double m_fW0 = 0.55;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    // The lateral supports count only with the wind along the weak axis.
    bool FieldApplies(int32_t id) const override;

private:
    void ShowSectionText();
    void EnableSupports();
};
