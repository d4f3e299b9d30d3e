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
