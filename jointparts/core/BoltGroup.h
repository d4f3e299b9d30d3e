// A grid of bolts of one size laid out in row and column segments of equal
// spacing, joining a stack of connected plates: its geometry, the check of
// its most loaded bolt under axial force, shear and moment, and the tension
// of each bolt row. Forces N, moments N·mm, lengths mm.
#pragma once

#include <initializer_list>
#include <vector>

#include "Bolt.h"
#include "LEle.h"

class ILinkBan;

class CBoltGroup : public CLEle {
    QD_DECLARE_LELE(CBoltGroup)

public:
    // The most rows or columns a layout (a segment of one, or the whole
    // rectangular group) holds: no design lays out more.
    static constexpr int32_t kMostLines = 200;

    CBoltGroup() = default;
    // The element part, the bolt and the layout; a copy has no plates.
    CBoltGroup(const CBoltGroup& other);
    CBoltGroup& operator=(const CBoltGroup& other);
    ~CBoltGroup() override;

    CString GetDesc() const override;
    // The element record, the four layout lists (each a count and its
    // entries) and the bolt's record.
    void Save(CStream& ar) override;
    // Appends what it reads to the layout lists; a segment count outside 0
    // to kMostLines is refused (the stream's read error).
    void Load(CStream& ar) override;

    // The element parts, the bolts, the counts, and spacings that differ by
    // no more than 0.1 mm; the plates are not compared.
    bool operator==(const CBoltGroup& other) const;
    bool operator!=(const CBoltGroup& other) const { return !(*this == other); }

    // Tells the tension/shear designs of the derived groups; none here.
    virtual bool AutoDesignTension(const CReal&, const CReal&, const CReal&, const CReal&, CReal&, CReal&, bool, bool,
                                   bool, bool)
    {
        return false;
    }
    virtual bool AutoDesignShear(const CReal&, const CReal&, const CReal&, CReal&, CReal&, bool, bool, bool, bool)
    {
        return false;
    }
    // The most loaded bolt under the moment M (tensioning the rows farthest
    // from the first), the shear V and the axial tension N: 0 when it
    // passes, 11 when it fails or the group has fewer than two rows or no
    // column; ratio gets the governing value (99 when none can be found).
    virtual int CalTension(const CReal& M, const CReal& V, const CReal& N, CReal& ratio);
    virtual int CalShear(const CReal&, const CReal&, const CReal&) { return 0; }

    void AddRow(int count) { m_RowNum.push_back(count); }
    void AddRowDist(const CReal& s) { m_RowDist.push_back(s); }
    void AddCol(int count) { m_ColNum.push_back(count); }
    void AddColDist(const CReal& s) { m_ColDist.push_back(s); }
    void ClearRow();
    void ClearCol();
    void ResetFigure();
    // Segments, not rows or columns.
    int GetRowNum() const { return static_cast<int>(m_RowNum.size()); }
    int GetColNum() const { return static_cast<int>(m_ColNum.size()); }
    // The rows (columns) of each segment, as stored.
    const std::vector<int32_t>& RowCounts() const { return m_RowNum; }
    const std::vector<int32_t>& ColCounts() const { return m_ColNum; }

    CBolt& Bolt() { return m_Bolt; }
    const CBolt& Bolt() const { return m_Bolt; }
    void SetBolt(int i) { m_Bolt.SetDBoltByIndex(i); }
    int GetBoltNum() const;

    void AddLinkBan(ILinkBan* plate) { m_LinkBans.push_back(plate); }
    void ClearLinkBan() { m_LinkBans.clear(); }
    ILinkBan* GetLinkBan(int i) const { return m_LinkBans[static_cast<size_t>(i)]; }
    int GetLinkBanNum() const { return static_cast<int>(m_LinkBans.size()); }
    // Shear planes: the plates less one, at least 1.
    int GetSurfaceNum() const;
    // Steel type code and name of the first plate (14 and "Q235" without
    // plates; 0 and empty when its plate is not steel).
    int GetBanMatType() const;
    CString GetBanMatName() const;
    // The thickness that bears in one direction: one plate's own; for more,
    // the smaller of the two alternating sums in stacking order (the middle
    // plate against the two cover plates).
    CReal GetBearingT() const;

    // Row positions y from the first row and column positions x from the
    // first column, in layout order.
    std::vector<double> GetRowPos() const;
    std::vector<double> GetColPos() const;
    CPt2D GetCenPt() const;
    CReal GetCigmaY_Sq() const;
    CReal GetCigmaX_Sq() const;

    // The tension of one bolt of every row, the row farthest from the first
    // row first (negative for a row pressed): about the centre N/n +
    // M·d/Σd² while the moment outweighs N/n at the farthest row, else
    // about the first row (M + N·yc)·y/Σy².
    void GetNt(const CReal& M, const CReal& V, const CReal& N, std::vector<CReal>& rowForces) const;
    // The pull of the most loaded bolt (the farthest row's), which
    // CalTension checks; 0 or less when no bolt is pulled.
    CReal GetNtMax(const CReal& M, const CReal& N) const;

    // Precision 3; tab, caption, the bolt's description.
    void OutputBasicInfo(const CString& caption, COutput* out) const override;

protected:
    // One load of a check's head in the book: label, value in N or N·mm, the
    // factor to kN or kN·m and the unit; a nil load is not written.
    struct SBookLoad {
        const char* label;
        CReal value;
        double scale;
        const char* unit;
    };
    // The loads, the bolt, the shear planes and the plates' steel.
    void WriteCheckHead(std::initializer_list<SBookLoad> loads, int nv) const;
    // The interaction of the shear V shared by nr × nc bolts with the tension
    // Nd of the most loaded bolt: friction-type bolts add the two ratios,
    // the others take the root of their squares and then the bearing ratio
    // (1.2·Vd for bearing-type bolts) when larger; 99 when a capacity is
    // missing. With a writer, the capacities and the verdict texts.
    double TensionShearRatio(const CReal& V, int nr, int nc, double Nd, int nv, int steel, const CReal& sumT);

    std::vector<int32_t> m_RowNum;
    std::vector<CReal> m_RowDist;
    std::vector<int32_t> m_ColNum;
    std::vector<CReal> m_ColDist;
    CBolt m_Bolt;
    std::vector<ILinkBan*> m_LinkBans;
};

// "<=1.0，满足" or ">1.0，不满足" of a ratio in a book line.
const char* BoltRatioVerdictText(double ratio);
