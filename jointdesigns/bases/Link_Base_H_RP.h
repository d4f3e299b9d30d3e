// The encased base of an H (I) column ("Link.Base.H.RP"): the column's
// member end; the encased base does the rest.
#pragma once

#include "LinkBaseRP.h"

class CLink_Base_H_RP : public CLinkBaseRP {
    QD_DECLARE_LINK(CLink_Base_H_RP)

public:
    // The encased base's elements, then the column's; the sample forces;
    // the first design.
    CLink_Base_H_RP();
    CLink_Base_H_RP(const CLink_Base_H_RP&) = delete;
    CLink_Base_H_RP& operator=(const CLink_Base_H_RP& other)
    {
        CLinkBaseRP::operator=(other);
        return *this;
    }
    ~CLink_Base_H_RP() override;
    bool operator==(const CLink_Base_H_RP& other) const { return CLinkBaseRP::operator==(other); }

    CLinkSecI& ColumnEnd() { return m_Shape.ColumnEnd(); }

private:
    CBaseColumnH m_Shape;
};
