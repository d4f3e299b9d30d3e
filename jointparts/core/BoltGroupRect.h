// The regular bolt grid that the joints use: rowNum rows rowDist apart
// (along the local y axis) and colNum columns colDist apart (along x),
// centred on the group's origin, framed by the first connected plate (a
// rectangular plate: Ly across the rows, Lx across the columns). Its layout
// mirrors one row segment and one column segment of the bolt group base.
// Strength checks in shear and tension, detailing, the net section of the
// connected plates, seismic capacities and the automatic design.
#pragma once

#include <utility>

#include "BoltGroup.h"
#include "SeismicRule.h"

class CLinkBanRect;

class CBoltGroupRect : public CBoltGroup {
    QD_DECLARE_LELE(CBoltGroupRect)

public:
    // 1 row, 1 column, 45 mm apart, the bolt fixed.
    CBoltGroupRect();
    // A copy keeps the source's bolt-fixed flag.
    CBoltGroupRect(const CBoltGroupRect& other);
    // The layout; this group's bolt-fixed flag stays.
    CBoltGroupRect& operator=(const CBoltGroupRect& other);
    ~CBoltGroupRect() override;

    // "<n>M<d>孔Φ<d0>".
    CString GetDesc() const override;
    // The bolt group record, rowNum, colNum, rowDist, colDist.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The bolt group and the four layout values; the bolt-fixed flag is not
    // compared.
    bool operator==(const CBoltGroupRect& other) const;
    bool operator!=(const CBoltGroupRect& other) const { return !(*this == other); }

    int GetRowNum() const { return m_nRowNum; }
    int GetColNum() const { return m_nColNum; }
    CReal GetRowDist() const { return m_RowDist1; }
    CReal GetColDist() const { return m_ColDist1; }
    void SetRowNum(int n);
    void SetColNum(int n);
    void SetRowDist(const CReal& d);
    void SetColDist(const CReal& d);
    void Set(int rows, int cols, const CReal& rowDist, const CReal& colDist);
    // The counts as the record holds them, named, for a reader that finds
    // where a stream stores each (no setter's side effects).
    std::vector<std::pair<const char*, int32_t*>> StoredCounts()
    {
        return {{"rows", &m_nRowNum}, {"columns", &m_nColNum}};
    }
    bool GetFix() const { return m_bFixed; }
    void SetFix(bool fixed) { m_bFixed = fixed; }

    // The block of the editor the group's rules are those of: a plate's
    // grid, a bolted flange splice's (its own words for the row pitch) or
    // an angle leg's, whose column edge follows the angle and so is no
    // rule. Not stored: the joint or page that places the group sets it; a
    // copy made from a group takes its form, an assignment keeps its own.
    enum class ERules : int32_t { Plate, FlangeSplice, Leg };
    enum EInput : int32_t { IN_ROWS = 1, IN_ROW_PITCH, IN_COLS, IN_COL_PITCH, IN_ROW_EDGE, IN_COL_EDGE };
    ERules GetRuleForm() const { return m_RuleForm; }
    void SetRuleForm(ERules form) { m_RuleForm = form; }
    // The rules of a group of bolts with holes d0: 1 to 10 rows and
    // columns, pitches not below 0 and at most 8·d0, edges above 0 and at
    // most 4·d0 (equality passes; the zero bounds tolerate a hundredth of a
    // millimetre).
    static CRuleTable Rules(double d0, ERules form);
    CRuleTable InputRules() const override { return Rules(m_Bolt.Getdo().toD(), m_RuleForm); }
    // The counts, the pitches and, with a rectangular first plate, the
    // edges (mm).
    bool InputValue(int32_t field, double& value) const override;

    // Centres of the corner bolts.
    CPt2D GetLBPt() const;
    CPt2D GetRBPt() const;
    CPt2D GetLTPt() const;
    CPt2D GetRTPt() const;
    // Bolt (i, j) in the group's frame.
    CPt2D GetBoltPt(int i, int j) const;
    // Edge distances of the outer rows and columns in the first plate; 0
    // without a rectangular first plate.
    CReal GetRowEdge() const;
    CReal GetColEdge() const;
    // "<dist>X<n>" for more than two lines, else "<dist>".
    CString GetRowDesc() const;
    CString GetColDesc() const;
    CString GetTextDesc() const { return CString(); }

    void OutputBasicInfo(const CString& prefix, COutput* out) const override;
    // Bolt centre crosses face-on, axis lines across the plate package
    // edge-on.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

    // Chooses bolt (unless fixed), rows, columns, spacings and plate extents
    // for an in-plane load (shear) or an out-of-plane load (tension).
    bool AutoDesignTension(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly, CReal& Lx,
                           bool fixLy, bool fixLx, bool spreadRows, bool spreadCols) override;
    bool AutoDesignShear(const CReal& M, const CReal& V, const CReal& H, CReal& Ly, CReal& Lx, bool fixLy, bool fixLx,
                         bool spreadRows, bool spreadCols) override;

    using CBoltGroup::CalShear;
    using CBoltGroup::CalTension;
    // The corner bolt under the in-plane moment M and the shears V (along y)
    // and H (along x).
    virtual int CalShear(const CReal& M, const CReal& V, const CReal& H, CReal& ratio, const CString& title);
    // The most loaded bolt under the moment M, the shear V and the axial
    // tension N.
    virtual int CalTension(const CReal& M, const CReal& V, const CReal& N, CReal& ratio, const CString& title);

    // Seismic capacities: n·Ae·fu; n times one bolt's ultimate shear (the
    // lesser of 0.58·nv·Ae·fu and its bearing on the weaker ply of the
    // group's plates, GB 50011-2001 8.2.8); the moment capacity of that
    // shear, colNum·Σ(y > 0) y times it; the axial capacity under the shear
    // angle θ and the eccentricity e.
    CReal Get_SeismNu() const;
    CReal Get_SeismVu() const;
    CReal Get_SeismMx_Vu() const;
    CReal Get_SeismNu_Vu(const CReal& theta, const CReal& e) const;
    // One bolt's ultimate shear against the weaker ply of the plates, which
    // it returns in ply.
    seismic::SBoltUltimate SeismBolt(seismic::SBearingPly& ply) const;
    // One bolt of the group in nf shear planes bearing on the given ply.
    seismic::SBoltUltimate SeismBolt(int nf, const seismic::SBearingPly& ply) const;

    using CLEle::CheckConstruct;
    // Spacings and edge distances against GB 50017-2003 table 8.3.4, the
    // maxima with the thinner outer ply; Fy and Fx are the force components
    // along y and x, Nc the axial force (compression positive), M the
    // in-plane moment on the group (as CalShear takes it).
    void CheckConstruct(const CReal& Fy, const CReal& Fx, const CReal& Nc, const CReal& M);
    // Net section of the connected plates under N (along the columns) and
    // V; with friction-type bolts the net and gross sections of 5.1.1-3.
    // The larger ratio.
    CReal CheckLinkBan(const CReal& N, const CReal& V, const CString& title);

private:
    // Keeps the first entries of the base's layout lists equal to the four
    // values.
    void Mirror();
    const CLinkBanRect* FramePlate() const;
    CReal SumPlateT() const;
    // One detailing row of GB 50017-2003 table 8.3.4: the value against a
    // minimum (isMin) or a maximum.
    struct SDetailRow {
        bool isMin;
        const char* item;
        double value, limit;
        const char* limitFormat;
        const char* label;
    };
    // The table's rows for this layout on a plate Ly by Lx: the check writes
    // them, the automatic design keeps only layouts that pass them all.
    std::vector<SDetailRow> DetailRows(const CReal& Fy, const CReal& Fx, const CReal& Nc, const CReal& M, double Ly,
                                       double Lx) const;
    // Whether a bolt at the row edges (first) and at the column edges
    // (second) carries its force along the edge's normal: its shares of Fy,
    // Fx and the moment M together.
    std::pair<bool, bool> EdgesAlongForce(const CReal& M, const CReal& Fy, const CReal& Fx) const;
    // The automatic design's layout search, in named steps.
    struct SLayoutSearch;
    double AutoDesign_Base(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly, CReal& Lx,
                           bool fixLy, bool fixLx, bool spreadRows, bool spreadCols, int mode);
    bool Design(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly, CReal& Lx, bool fixLy,
                bool fixLx, bool spreadRows, bool spreadCols, int mode);
    // A check that cannot be made: the heading, a failing ratio row of 99.
    int NoLayout(const CString& title, CReal& ratio);

    int32_t m_nRowNum = 1;
    int32_t m_nColNum = 1;
    CReal m_RowDist1 = 45.0;
    CReal m_ColDist1 = 45.0;
    bool m_bFixed = true;
    ERules m_RuleForm = ERules::Plate;
};
