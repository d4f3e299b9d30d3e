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

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    // The lateral supports count only with the wind along the weak axis.
    bool FieldApplies(int32_t id) const override;

private:
    void ShowSectionText();
    void EnableSupports();
};
