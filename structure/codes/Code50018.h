// GB 50018-2002 clauses for cold-formed thin-walled members: strength and
// stability on effective sections (with the bimoment of channels and Zs),
// local width-thickness limits, the axial stability factor φ (tables
// A.1.1-1/-2) and the beam stability factor φb (appendix A.2).
#pragma once

#include "Code.h"
#include "Mat.h"
#include "Table.h"

#include <vector>

class CSecCom;
struct CEffShape;

// The torsional-flexural slenderness λω of a singly symmetric open section
// (GB 50018-2002 5.2.3), x its axis of symmetry: s² and i0² of the clause
// and λω, the slenderness whose Euler force is the smaller root of
// (N_Ex − N)(N_ω − N)·i0² − α·N²·e0² = 0.
struct STorsionalFlexural {
    CReal s2, i02, lambda;
};

// λω from λx = l0x/ix and the section's A, ix, iy, e0 (shear centre to
// centroid along x), It and Iω, the twisting length lω = β·l and α (1 for
// ends free to warp); any one unit of length throughout.
STorsionalFlexural TorsionalFlexuralLambda(const CReal& lambdaX, const CReal& A, const CReal& ix, const CReal& iy,
                                           const CReal& e0, const CReal& It, const CReal& Iw, const CReal& lw,
                                           const CReal& alpha = 1.0);

// The slenderness GB 50018-2002 5.2.2 and 5.2.3 read φ at for sec with the
// effective lengths l0x and l0y, when sec is a cold-formed singly symmetric
// open section: max(λω, λ about its other axis), its working written to o
// when o is given, as the designs that write their own stability lines
// show it. 0 for any other section, with nothing written.
CReal SymmetricOpenSlenderness(COutput* o, CSecBase* sec, const CReal& l0x, const CReal& l0y);

// The slenderness the Euler force N'E about x (aboutX) or y takes in the
// beam-column check of sec with the effective lengths l0x and l0y: λω where
// buckling about that axis twists a cold-formed singly symmetric open
// section (its axis of symmetry: a channel's x, a trough's y), the
// slenderness its φ is read at (GB 50018-2002 5.5.5: φ and N'E of the plane
// in which the member twists as it buckles); l0/i about any other axis and
// for any other section.
CReal EulerSlenderness(CSecBase* sec, const CReal& l0x, const CReal& l0y, bool aboutX);
struct CStressLoad;
struct CStressRow;

class CCode50018 : public CCodeType {
public:
    CCode50018();
    ~CCode50018() override = default;

    bool CheckStrength(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q) override;
    bool CheckStability(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q) override;
    void CheckLocalStab(CResultInfos& results) override;
    CReal GetB(const CReal& q) override;
    bool GetEffSec(const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x, CReal& W1y,
                   CReal& W2y) override;
    std::pair<CReal, bool> GetPhiB(CSecBase* sec) override;

    // Effective sections by shape; the section is passed explicitly.
    bool GetEffSecC(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                    CReal& W1y, CReal& W2y);
    bool GetEffSecZ(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                    CReal& W1y, CReal& W2y);
    bool GetEffSecI(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                    CReal& W1y, CReal& W2y);
    bool GetEffSecBox(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                      CReal& W1y, CReal& W2y);
    bool GetEffSecCC(CSecCom* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                     CReal& W1y, CReal& W2y);
    bool GetEffSecU(CSecBase* sec, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                    CReal& W1y, CReal& W2y);

    // The bimoment coefficient δ (cases 1 to 3 against k·l) and the φ tables.
    const CTable& DeltaTable() const { return m_tabDelta; }
    const CTable& PhiTable(bool q345) const { return q345 ? m_tabPhiQ345 : m_tabPhiQ235; }
    int CodeId() const override { return QD_CODE_GB50018; }
    // SymmetricOpenSlenderness with this object's section lengths and book.
    CReal SymmetricOpenSlenderness(CSecBase* sec);
    // EulerSlenderness of this object's section and lengths.
    CReal EulerSlenderness(bool aboutX);

protected:
    CReal OwnPhi(CSecBase* sec, int axis) override;

private:
    // A cold-formed singly symmetric open section (a channel of equal
    // flanges, an equal angle, a trough) on its axes of symmetry and
    // non-symmetry, with the lengths of this object taken about them.
    struct SSymmetricAxes {
        const char* sym = "x";
        const char* non = "y";
        CReal iSym, iNon, lSym, lNon, lw;
    };
    // False for any other section, and for one that holds no area or no
    // torsion properties (λω cannot be worked out).
    bool SymmetricOpen(CSecBase* sec, SSymmetricAxes& axes) const;
    // λω of sec about its axis of symmetry, with its book lines.
    CReal TorsionalLambda(CSecBase* sec, const SSymmetricAxes& axes);
    void InitTables();
    // φ of tables A.1.1 for flexural buckling about x (true) or y alone,
    // with its book lines; lambda receives the slenderness. A section that
    // is not cold-formed takes GetPhi's factor about that axis.
    CReal AxisPhi(bool aboutX, CReal& lambda);
    // The in-plane stability of a compressed member bent about x, on the
    // rows of the out-of-plane check; its governing stress.
    CReal InPlaneStability(const CStressLoad& outOfPlane, const std::vector<CStressRow>& rows);
    // The common effective-section procedure on one shape's description.
    bool RunEffSec(CEffShape& shape, const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                   CReal& W1y, CReal& W2y);

    CTable m_tabDelta;
    CTable m_tabPhiQ235;
    CTable m_tabPhiQ345;
};
