// The encased base of a box column ("Link.Base.X.RP"): the column's member
// end and the butt welds of its third and fourth walls, studs on all four
// faces; the encased base does the rest.
#pragma once

#include "LinkBaseRP.h"

class CLink_Base_X_RP : public CLinkBaseRP {
    QD_DECLARE_LINK(CLink_Base_X_RP)

public:
    // The encased base's elements, then the column's; the sample forces;
    // the first design.
    CLink_Base_X_RP();
    CLink_Base_X_RP(const CLink_Base_X_RP&) = delete;
    CLink_Base_X_RP& operator=(const CLink_Base_X_RP& other)
    {
        CLinkBaseRP::operator=(other);
        return *this;
    }
    ~CLink_Base_X_RP() override;
    bool operator==(const CLink_Base_X_RP& other) const { return CLinkBaseRP::operator==(other); }

    CLinkSecBox& ColumnEnd() { return m_Shape.ColumnEnd(); }
    CWeldButt& ButtWeld3() { return *m_Shape.Weld3(); }
    CWeldButt& ButtWeld4() { return *m_Shape.Weld4(); }

private:
    CBaseColumnBox m_Shape;
};
