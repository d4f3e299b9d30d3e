// The embedded rigid base of a box column ("Link.Base.X.RE"): the embedded
// base around a box column end, its four walls butt welded with the weld
// type, studs on all four faces and one diaphragm filling the box at the
// beam's top.
#pragma once

#include "LinkBaseRE.h"

class CLink_Base_X_RE : public CLinkBaseRE {
    QD_DECLARE_LINK(CLink_Base_X_RE)

public:
    CLink_Base_X_RE();
    CLink_Base_X_RE(const CLink_Base_X_RE&) = delete;
    CLink_Base_X_RE& operator=(const CLink_Base_X_RE& other)
    {
        CLinkBaseRE::operator=(other);
        return *this;
    }
    ~CLink_Base_X_RE() override;
    bool operator==(const CLink_Base_X_RE& other) const { return CLinkBaseRE::operator==(other); }

    // The bearing pressure and the panel inside the box: a = B1 − 2 Tw,
    // b = H − 2 Tf1.
    CReal CheckMinPlateThickness(CReal& a, CReal& b) override;

    CLinkSecBox& ColumnEnd() { return m_Shape.ColumnEnd(); }
    CWeldButt& ButtWeld3() { return *m_Shape.Weld3(); }
    CWeldButt& ButtWeld4() { return *m_Shape.Weld4(); }
    CLinkBanRect& Stiffener() { return m_Stiffener; }

protected:
    void PlaceStiffener(double z) override;
    // The diaphragm across the box: Ly wide behind a wall pressed along x,
    // Lx behind one pressed along y. Closed in the box, it is welded to
    // the walls by penetration welds as strong as itself, which its own
    // row covers: no fillets.
    SStiffenerAcross StiffenerAcross(int dir) const override
    {
        return {(dir == 0 ? m_Stiffener.GetLy() : m_Stiffener.GetLx()).toD(), 1, false};
    }

private:
    CBaseColumnBox m_Shape;
    CLinkBanRect m_Stiffener;
};
