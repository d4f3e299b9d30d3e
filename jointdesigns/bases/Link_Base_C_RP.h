// The encased base of a cross-shaped column, an I part and two T parts
// ("Link.Base.C.RP"): the column's member end and the butt welds of the T
// parts' flanges, studs on all four faces; the encased base does the rest.
#pragma once

#include "LinkBaseRP.h"

class CLink_Base_C_RP : public CLinkBaseRP {
    QD_DECLARE_LINK(CLink_Base_C_RP)

public:
    // The encased base's elements, then the column's; the sample forces;
    // the first design.
    CLink_Base_C_RP();
    CLink_Base_C_RP(const CLink_Base_C_RP&) = delete;
    CLink_Base_C_RP& operator=(const CLink_Base_C_RP& other)
    {
        CLinkBaseRP::operator=(other);
        return *this;
    }
    ~CLink_Base_C_RP() override;
    bool operator==(const CLink_Base_C_RP& other) const { return CLinkBaseRP::operator==(other); }

    CLinkSecC& ColumnEnd() { return m_Shape.ColumnEnd(); }
    CWeldButt& ButtWeld3() { return *m_Shape.Weld3(); }
    CWeldButt& ButtWeld4() { return *m_Shape.Weld4(); }

private:
    CBaseColumnCross m_Shape;
};
