// The cold-formed trough (U) section: two top flanges standing out left and
// right, two webs sloping down toward the middle and a bottom plate, all of
// one thickness, with optional bend radii.
#pragma once

#include "SecBase.h"

class CSecU : public CSecBase {
    QD_DECLARE_SEC(CSecU)
    QD_SEC_OUTLINE

public:
    // The default: U 59.50*150(30-9)*2.50 with bends of 8 and 15, cold-formed.
    CSecU();

    CString GetDefaultDesc() const override { return CString("U形"); }

protected:
    void GenBasicData() override;
    void SetAdvanceDataFromBasicData(int) override {}
    // The web inclination (id 16).
    CReal GetSpecial(int id) const override;
};
