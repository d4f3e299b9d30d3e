// The straight anchor bars ("锚筋") welded to the anchor plate ("锚板") of
// an embedded plate in a concrete wall (GB 50010-2002 10.9): the layout of
// the bars, the bar, and links to the anchor plate and the wall (neither
// owned, copied nor stored). Checked for an axial force N, a shear V and the
// moment M of the shear's eccentricity; detailing; automatic design. Forces
// N, moments N·mm, lengths mm.
#pragma once

#include "LEle.h"
#include "LEleGrid.h"
#include "SB.h"

class CLinkBanRect;
class CLinkSecWall;

class CMJGroup : public CLEle, public CLEleGrid {
    QD_DECLARE_LELE(CMJGroup)

public:
    // 3 rows, 2 columns, bars with end plates; distances and length 0.
    CMJGroup();
    // The element part, the bar and the layout; a copy has no links.
    CMJGroup(const CMJGroup& other);
    CMJGroup& operator=(const CMJGroup& other);
    ~CMJGroup() override;

    // "<n>Φ<d>锚筋".
    CString GetDesc() const override;
    // The element record, the bar, rows, columns, both distances, the
    // anchorage length and the end type. A count outside 1 to kMaxCount is
    // neither written nor read: the stream's failure message is thrown.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The element parts, bars, counts, distances and end type; not the
    // anchorage length.
    bool operator==(const CMJGroup& other) const;
    bool operator!=(const CMJGroup& other) const { return !(*this == other); }

    CReal GetLength() const { return m_Length; }
    void SetLength(const CReal& l) { m_Length = l; }
    // 2: bars with end plates; any other: without.
    int GetMJType() const { return m_nType; }
    void SetMJType(int t) { m_nType = t; }
    const CSB& GetSBar() const { return m_Bar; }
    CSB& GetSBar() { return m_Bar; }
    void SetSBar(const CSB& bar) { m_Bar = bar; }
    CLinkBanRect* GetMaoBan() const { return m_pPlate; }
    void SetMaoBan(CLinkBanRect* plate) { m_pPlate = plate; }
    CLinkSecWall* GetWallSec() const { return m_pWall; }
    void SetWallSec(CLinkSecWall* wall) { m_pWall = wall; }

    // The most rows or columns a group holds: the automatic design lays
    // out up to 100 bars, at most 100 in one row or column.
    static constexpr int32_t kMaxCount = 100;
    // Rows times columns; 0 while either count lies outside 0 to
    // kMaxCount (set from code: no overflow, no bars that are not there).
    int GetBarNum() const;
    // Area of all bars, mm².
    CReal GetAs() const;

    // Detailing limits, mm.
    // The least spacing of the rows: 3d and 45 mm; with shear, whose
    // direction the rows follow, 6d and 70 mm (GB 50010-2002 10.9.6).
    CReal GetRowDistMin(bool shear = false) const;
    CReal GetColDistMin() const { return GetRowDistMin(); }
    // The largest spacing of shear bars.
    static constexpr double kShearDistMax = 300.0;
    CReal GetEageDistMin() const;
    CReal GetEageDistMax() const;
    CReal GetColDistMax() const;
    CReal GetMaoBanMinT() const;
    CReal GetMaoBanMinB() const;
    CReal GetMaoBanMinH() const;
    CReal GetMinAnchorLength() const;

    // The strength check (GB 50010-2002 10.9.1): the bars' area the pull
    // (N > 0) or pressure, the shear and its moment ask for, over the area
    // there is (the shear over its capacity with neither N nor M); V and M
    // by their sizes.
    CReal CalMJPu(const CReal& N, const CReal& V, const CReal& M);
    // The six detailing rows, and with shear the spacings' upper limit;
    // true when they all pass.
    bool CheckMJConstruct(bool shear = false);
    // Anchorage length, spacings, layout and plate size for the load; false
    // when the first layout does not fit under the maximum height, or no
    // layout of up to 100 bars carries the load.
    bool AutoDesign(const CReal& N, const CReal& V, const CReal& M, bool limit, const CReal& maxHeight, CReal height);

    void OutputBasicInfo(const CString& title, COutput* out) const override;
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    // What GB 50010-2002 10.9.1 takes of the bars as laid out: fy (no more
    // than 300), k1, αr by the rows, the bar's d, the wall's fc, αv
    // (10.9.1-5, no more than 0.7), the area, the shear capacity Vu0 =
    // k1·αr·αv·fy·As, the plate's t, αb (10.9.1-6, no more than 1) and the
    // lever z between the outer rows.
    struct SClauseFactors {
        double fy = 0.0, k1 = 1.0, ar = 0.0, d = 0.0, fc = 0.0, av = 0.0, As = 0.0, Vu0 = 0.0, t = 0.0, ab = 0.0,
               z = 0.0;
    };
    SClauseFactors ClauseFactors() const;
    // The bars' area asked for (mm²): the shear's, the pull's and the
    // moment's terms, As1 = AsV + AsN + AsM/1.3 and As2 = AsN + AsM/0.4
    // (10.9.1-1, -2; with the pressure's shear and moment and no pull,
    // -3, -4), and the larger.
    struct SBarArea {
        double AsV = 0.0, AsN = 0.0, AsM = 0.0, As1 = 0.0, As2 = 0.0, need = 0.0;
    };
    // Under the pull Nt (none for 0), the shear V and the moment M.
    static SBarArea AreaAskedFor(const SClauseFactors& f, double Nt, double V, double M);
    // The row and lines of the shear with no pull or a pressure n < 0
    // (10.9.1-3, -4), and of the shear with a pull n > 0 (10.9.1-1, -2),
    // v and m the sizes of the shear and its moment.
    CReal CheckShearWithPressure(const SClauseFactors& f, double n, double v, double m);
    CReal CheckShearWithPull(const SClauseFactors& f, double n, double v, double m);
    // Book lines: the shear, its eccentricity (mm the unit's text) and
    // moment; the bars and their shear capacity; αb and z; the larger area
    // against the area there is, with the verdict.
    void WriteShearAndMoment(double v, double m, const char* mm) const;
    void WriteBarsAndShearCapacity(const SClauseFactors& f, const char* title) const;
    void WritePlateAndLever(const SClauseFactors& f) const;
    void WriteAreaVerdict(const SBarArea& a, double As, bool passed) const;
    CReal PlateT() const;
    CReal Fc() const;
    // Fits the rows into the height; false when, with the limit flag, they
    // need more than the maximum height.
    bool FitRows(bool limit, const CReal& maxHeight, CReal height, double s1, double e, bool shear);

    CReal m_Length;
    int32_t m_nType = 2;
    CSB m_Bar;
    CLinkBanRect* m_pPlate = nullptr;
    CLinkSecWall* m_pWall = nullptr;
};
