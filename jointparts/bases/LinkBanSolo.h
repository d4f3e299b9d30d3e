// The base plate of a column base: a rectangular plate on the foundation
// concrete under the column section, held down by the joint's anchor rod
// group. It computes the largest bearing stress under the plate and the
// tensions of the rods, the panel moments and the least thickness, checks
// bearing, thickness and the shear taken by friction, and sizes itself.
// x runs along Lx, y along Ly. Forces N (positive compression, negative
// uplift), moments N·mm, lengths mm, stresses N/mm².
#pragma once

#include <vector>

#include "LinkBan.h"
#include "Mat.h"
#include "RuleTable.h"

class CAnchorRodGroup;
class CSecBase;

// The first root above x0 of a·x³ + b·x² + c·x + d: a scan in steps of h up
// to xmax, then bisection to the tolerance t; -999 when the sign does not
// change up to xmax.
double FindCubicRoot(double a, double b, double c, double d, double x0, double xmax, double h, double t);

class CLinkBanSolo : public CLinkBanRect {
    QD_DECLARE_LELE(CLinkBanSolo)

public:
    // Support kinds of a plate panel.
    enum { PANEL_CANTILEVER = 0, PANEL_THREE_EDGE = 1, PANEL_FOUR_EDGE = 2 };
    // The page that edits the plate's size, whose words its rules keep:
    // the exposed bases' shear key page, or the plate's own page.
    enum EInputPage : int32_t { INPUT_ON_KEY_PAGE = 0, INPUT_ON_PLATE_PAGE = 1 };
    // Apart from the plate classes' own fields.
    enum EInput : int32_t {
        IN_LX = 101,
        IN_LY,
        IN_RODS_X_OVER_LX, // the rods' column spacing beyond Lx (plate page)
        IN_RODS_Y_OVER_LY, // the rods' row spacing beyond Ly (plate page)
    };

    CLinkBanSolo() = default;
    // The anchor rod group is not copied: the joint gives its own.
    CLinkBanSolo(const CLinkBanSolo& other);
    // The rectangular plate, the shared concrete and section.
    CLinkBanSolo& operator=(const CLinkBanSolo& other);
    ~CLinkBanSolo() override;

    CString GetDesc() const override;
    // The rectangular plate's record, then the concrete's identifier.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The rectangular plates equal and the very same concrete.
    bool operator==(const CLinkBanSolo& other) const;
    bool operator!=(const CLinkBanSolo& other) const { return !(*this == other); }

    void SetMat(const CPtr<CMatConcrete>& con) { m_Concrete = con; }
    void SetSec(const CPtr<CSecBase>& sec) { m_Sec = sec; }
    const CPtr<CSecBase>& GetSec() const { return m_Sec; }
    void SetAnchorRodGroup(CAnchorRodGroup* group) { m_pGroup = group; }
    CAnchorRodGroup* GetAnchorRodGroup() const { return m_pGroup; }
    // Set by the joint type; neither stored nor copied.
    void SetInputPage(EInputPage page) { m_nInputPage = page; }

    // The size, then (on the plate page) the rods' spacings within it;
    // then the plate classes' own rules.
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;
    // The concrete; the project's C15, else its default concrete, on first
    // use.
    CPtr<CMatConcrete> GetMatCon() const;

    // The largest bearing stress sigma, the group's tension Ta and the
    // largest rod tension Nta for N with the moment M about one axis:
    // direction 0 bends along x (length Lx), 1 along y (length Ly). The
    // closed forms (whole plate bearing, the triangular block short of the
    // rods, the far row alone pulling, every rod pulling with the plate
    // off the bed) stand where they are the rigid plate's balance; any
    // other case is solved as SolveBiaxial solves it.
    void GetSigmacAndTa(CReal& sigma, CReal& Ta, CReal& Nta, const CReal& N, const CReal& M, int dir,
                        bool labelled) const;
    // The same for moments about both axes: My's eccentricity lies along
    // x, Mx's along y. While the whole plate bears, the straight profile;
    // once it lifts, the rigid plate's own balance (SolveBiaxial).
    void GetSigmaAndTa(CReal& sigma, CReal& Ta, CReal& Nta, const CReal& N, const CReal& Mx, const CReal& My) const;
    // Whether N with both moments leaves the whole plate pressed on the
    // concrete (the straight profile nowhere below zero).
    bool WholePlateBears(const CReal& N, const CReal& Mx, const CReal& My) const;
    // The rigid plate on a bed that takes no tension, held by rods that
    // only pull, under N and both moments: the strains lie on one plane
    // eps0 + kx·x + ky·y (compression positive, x and y from the plate's
    // centre, the moments' compressed corner at +x, +y), found from the
    // three equations of balance. sigma is the bed's largest stress, Ta the
    // rods' sum and Nta the largest rod.
    struct SBiaxial {
        double sigma = 0.0, Ta = 0.0, Nta = 0.0;
        double eps0 = 0.0, kx = 0.0, ky = 0.0;
        double Ec = 0.0, Es = 0.0, Ae = 0.0;
        double C = 0.0; // the bed's resultant, N
        struct SRod {
            double x, y, T;
        };
        std::vector<SRod> rods; // the rods that pull
    };
    // False (and every result infinite) when no balance is found: no rods
    // with area, no moduli, or an uplift the rods cannot hold.
    bool SolveBiaxial(const CReal& N, const CReal& Mx, const CReal& My, SBiaxial& r) const;
    // The bearing stress ux in from the edge that My presses and uy in from
    // the edge that Mx presses: the largest stress over a plate panel whose
    // nearest points lie there. Writes nothing.
    CReal GetSigmaAt(const CReal& N, const CReal& Mx, const CReal& My, const CReal& ux, const CReal& uy);
    // Layout distances of the group's rod size: c1 from the column face to
    // the rods, c2 from the rods to the plate edge, c3.
    void GetSizeParam(CReal& c1, CReal& c2, CReal& c3) const;

    // Panel moments per unit width, N·mm/mm.
    CReal GetCantileverM(const CReal& q, const CReal& a) const;
    CReal GetTwoOrThreeEdgeM(const CReal& q, const CReal& a1, const CReal& b1) const;
    CReal GetFourEdgeM(const CReal& q, const CReal& a, const CReal& b) const;
    // The least plate thickness for the panel kind, the bearing stress q,
    // the panel's sides and the largest rod tension Nta.
    CReal GetTmin(int type, const CReal& q, const CReal& a, const CReal& b, const CReal& Nta);

    // The checks clear the rows, add one and return 1 on a pass, else 0.
    int CheckTmin(int type, const CReal& q, const CReal& a, const CReal& b, const CReal& Nta);
    int CheckN(const CReal& N);
    int CheckN(const CReal& N, const CReal& Mx, const CReal& My);
    // Shear against the friction under the plate; Vs the shear left over.
    int CheckV(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My, CReal& Vs);
    // The shear left for a shear key, V - Vfb.
    CReal GetShearResistorV(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My);

    // Plate size for an axial force; the rods then stand c2 from the edges.
    bool AutoDesign(const CReal& N);
    // Grows the plate by 10 mm until the bearing ratio is at most 1; the last
    // ratio (99 when even a 5 m plate does not bear it).
    CReal AutoDesignSize(const CReal& N, const CReal& Mx, const CReal& My);
    // Plate size and, when the group's rod is not fixed, the rod; Tu the
    // uplift of the whole group.
    bool AutoDesign(const CReal& N, const CReal& Mx, const CReal& My, const CReal& Tu);

    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    // The steps of GetSigmacAndTa, in the order it takes them: the
    // eccentricity, a uniform bearing, the plate's lengths and the rods'
    // places along the bending, every rod pulling an uplift, the bearing
    // block short of the rods (e up to e1, then up to e2), and the cracked
    // section (the far row's cubic, else the rigid plate).
    struct SOneWay;
    void WriteEccentricity(const SOneWay& w) const;
    void WriteRodTensions(const SOneWay& w) const;
    void UniformBearing(SOneWay& w) const;
    void LayOutAlong(SOneWay& w) const;
    bool RodsHoldTheUplift(SOneWay& w) const;
    bool BlockShortOfTheRods(SOneWay& w) const;
    void CrackedSection(SOneWay& w) const;
    void WriteCrackedCubic(const SOneWay& w) const;
    void FarRowBalance(SOneWay& w) const;
    // The book lines of a lifted plate under both moments.
    void WriteBiaxial(const CReal& N, const CReal& Mx, const CReal& My, const SBiaxial& r, bool solved) const;
    // The friction resistance 0.4·(N + Ta), never below 0, with the book's
    // tension line; Ta is computed without writing.
    CReal FrictionV(const CReal& N, const CReal& Mx, const CReal& My, CReal& Ta);
    // The rods stand c2 from the plate edges.
    void SpreadRods();
    // The size of the plate set by the designs.
    void SetSize(double lx, double ly);
    // The section's depth and first flange width.
    double SecH() const;
    double SecB1() const;

    mutable CPtr<CMatConcrete> m_Concrete;
    CPtr<CSecBase> m_Sec;
    CAnchorRodGroup* m_pGroup = nullptr;
    EInputPage m_nInputPage = INPUT_ON_KEY_PAGE;
};
