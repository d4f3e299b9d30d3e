// The closed rectangular hollow section: two webs and two flanges around
// one cell; in the detailed form flanges of their own thickness, flange
// overhangs beyond the webs and rounded corners.
#pragma once

#include "SecBase.h"

class CSecBox : public CSecBase {
    QD_DECLARE_SEC(CSecBox)
    QD_SEC_OUTLINE

public:
    // The default: a welded 400 × 200 box of 10 mm plates, user-defined.
    CSecBox();

    CReal GetMaxT() const override;
    CReal GetHo() const override;
    CString GetDefaultDesc() const override { return CString("箱形"); }

protected:
    void GenBasicData() override;
    void SetAdvanceDataFromBasicData(int id) override;
    CReal GetSpecial(int id) const override;
};
