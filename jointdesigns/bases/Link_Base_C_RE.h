// The embedded rigid base of a cross-shaped column ("Link.Base.C.RE"): the
// embedded base around a cross of an I part and two T parts, all four
// flanges butt welded with the weld type, studs on all four faces, a rib in
// each quadrant at the beam's top and four rods.
#pragma once

#include "LinkBanRib.h"
#include "LinkBaseRE.h"

class CLink_Base_C_RE : public CLinkBaseRE {
    QD_DECLARE_LINK(CLink_Base_C_RE)

public:
    CLink_Base_C_RE();
    CLink_Base_C_RE(const CLink_Base_C_RE&) = delete;
    CLink_Base_C_RE& operator=(const CLink_Base_C_RE& other)
    {
        CLinkBaseRE::operator=(other);
        return *this;
    }
    ~CLink_Base_C_RE() override;
    bool operator==(const CLink_Base_C_RE& other) const { return CLinkBaseRE::operator==(other); }

    void SetDefaultForce() override;

    CLinkSecC& ColumnEnd() { return m_Shape.ColumnEnd(); }
    CWeldButt& ButtWeld3() { return *m_Shape.Weld3(); }
    CWeldButt& ButtWeld4() { return *m_Shape.Weld4(); }
    CLinkBanRib& Stiffener() { return m_Stiffener; }

protected:
    // A rib in each quadrant between the I part's web and the T parts'.
    void PlaceStiffener(double z) override;
    // The two ribs on the pressed side: Ly wide each along x, Lx along y;
    // fillet-welded on both sides in their open quadrants.
    SStiffenerAcross StiffenerAcross(int dir) const override
    {
        return {2.0 * (dir == 0 ? m_Stiffener.GetLy() : m_Stiffener.GetLx()).toD(), 2, true};
    }
    // An axis ending at up to 0.001 still turns up.
    double TurnUpLimit() const override { return 0.001; }

private:
    CBaseColumnCross m_Shape;
    CLinkBanRib m_Stiffener;
};
