// The I (H) section, welded or rolled: a web between a top flange (1) and a
// bottom flange (2) of their own widths, thicknesses and edge distances,
// with optional flange slope, root fillets and toe roundings.
#pragma once

#include "SecBase.h"

class CSecI : public CSecBase {
    QD_DECLARE_SEC(CSecI)
    QD_SEC_OUTLINE

public:
    // The default: record 27 of "[热轧薄壁H型钢]", H-390*198*6*8, rolled.
    CSecI();

    CReal GetMaxT() const override;
    CReal GetHo() const override;
    CString GetDefaultDesc() const override { return CString("H形"); }

    // Sets H to 500.
    void Change_data();

protected:
    void GenBasicData() override;
    void SetAdvanceDataFromBasicData(int id) override;
};
