// The tee section, rolled or welded: one flange on top and a stem hanging
// from it, with optional flange slope, root fillets and toe roundings.
#pragma once

#include "SecBase.h"

class CSecT : public CSecBase {
    QD_DECLARE_SEC(CSecT)
    QD_SEC_OUTLINE

public:
    // The default: record 3 of "[热轧窄翼缘T型钢]", T-75*75*5*7, rolled.
    CSecT();

    CReal GetMaxT() const override { return ThickerOfTwTf(); }
    CString GetDefaultDesc() const override { return CString("T形"); }

protected:
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int id) override;
    // The flange as the top flange of an I: B for id 9, Tf for id 11.
    CReal GetSpecial(int id) const override;
};
