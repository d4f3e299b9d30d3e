// The embedded rigid base of an H column ("Link.Base.H.RE"): the embedded
// base around an I column end, with a stiffening plate on each side of the
// web at the beam's top and two rods on the web's line.
#pragma once

#include "LinkBaseRE.h"

class CLink_Base_H_RE : public CLinkBaseRE {
    QD_DECLARE_LINK(CLink_Base_H_RE)

public:
    CLink_Base_H_RE();
    CLink_Base_H_RE(const CLink_Base_H_RE&) = delete;
    CLink_Base_H_RE& operator=(const CLink_Base_H_RE& other)
    {
        CLinkBaseRE::operator=(other);
        return *this;
    }
    ~CLink_Base_H_RE() override;
    bool operator==(const CLink_Base_H_RE& other) const { return CLinkBaseRE::operator==(other); }

    // The bearing pressure and the panel between flanges and web: a = H −
    // 2 Tf1, halved less the stiffener with the panel split; b = (B1 −
    // Tw) / 2.
    CReal CheckMinPlateThickness(CReal& a, CReal& b) override;

    CLinkSecI& ColumnEnd() { return m_Shape.ColumnEnd(); }
    CLinkBanRect& Stiffener() { return m_Stiffener; }

protected:
    // Two plates between the flanges, one each side of the web.
    void PlaceStiffener(double z) override;
    // Along x both plates behind the pressed flange, Ly wide each; along y
    // the plate on the pressed side of the web, Lx long; fillet-welded on
    // both sides.
    SStiffenerAcross StiffenerAcross(int dir) const override
    {
        if (dir == 0)
            return {2.0 * m_Stiffener.GetLy().toD(), 2, true};
        return {m_Stiffener.GetLx().toD(), 1, true};
    }
    // The flange's thickness.
    CReal StiffenerLaidThickness() const override;

private:
    CBaseColumnH m_Shape;
    CLinkBanRect m_Stiffener;
};
