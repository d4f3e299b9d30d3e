// Stiffener ribs: rectangular plates welded at right angles between two
// other plates, with corners cut away. The rib's origin (placed by each
// insertion point) is the corner where it meets the two plates; Lx runs
// along its base edge (u), Ly is its height (v). The cuts do not reduce the
// size text, length or volume of the rib.
#pragma once

#include "LinkBan.h"

// A rib with one chamfered outer corner and a near edge that may lean.
class CLinkBanRib : public CLinkBanRect {
    QD_DECLARE_LELE(CLinkBanRib)

public:
    CLinkBanRib() = default;
    CLinkBanRib(const CLinkBanRib& other);
    CLinkBanRib& operator=(const CLinkBanRib& other);
    ~CLinkBanRib() override;

    // The library plate's name and "_Ly*Lx(Ly1*Lx1)".
    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    // The rectangle's record, Cut, Lx1, Ly1, Angle, Dir.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkBanRib& other) const;
    bool operator!=(const CLinkBanRib& other) const { return !(*this == other); }

    void SetData(const CReal& ly, const CReal& lx, const CReal& ly1, const CReal& lx1);
    CReal GetCut() const { return m_Cut; }
    void SetCut(const CReal& v) { m_Cut = v; }
    CReal GetLx1() const { return m_Lx1; }
    void SetLx1(const CReal& v) { m_Lx1 = v; }
    CReal GetLy1() const { return m_Ly1; }
    void SetLy1(const CReal& v) { m_Ly1 = v; }
    // The angle between the base edge and the near edge (not the element's).
    CReal GetAngle() const { return m_RibAngle; }
    void SetAngle(const CReal& v) { m_RibAngle = v; }
    int GetDir() const { return m_nDir; }
    void SetDir(int d) { m_nDir = d; }

    // The outline from the rib's origin, in drawing order.
    std::vector<CPt2D> GetOutline() const;
    CPt2D GetCenter() const override;
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    CReal m_Cut = 20.0;
    CReal m_Lx1 = 20.0;
    CReal m_Ly1 = 20.0;
    CReal m_RibAngle = 1.57079632679485;
    int32_t m_nDir = -1;
};

// A rib with two right-triangular cuts: the outer corner and the corner at
// the origin (cut type 0), or both top corners (any other cut type).
class CLinkBanRib1 : public CLinkBanRect {
    QD_DECLARE_LELE(CLinkBanRib1)

public:
    CLinkBanRib1() = default;
    CLinkBanRib1(const CLinkBanRib1& other);
    CLinkBanRib1& operator=(const CLinkBanRib1& other);
    ~CLinkBanRib1() override;

    // The library plate's name and "_Ly*Lx(CutY*CutX)" for two equal top
    // cuts, else "_Ly*Lx/CutY*CutX/CutY1*CutX1".
    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    // The rectangle's record, CutX1, CutY1, CutX, CutY, Dir, CutType.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkBanRib1& other) const;
    bool operator!=(const CLinkBanRib1& other) const { return !(*this == other); }

    void SetData(const CReal& ly, const CReal& lx, const CReal& cutY, const CReal& cutX, const CReal& cutY1,
                 const CReal& cutX1);
    CReal GetCutX() const { return m_CutX; }
    void SetCutX(const CReal& v) { m_CutX = v; }
    CReal GetCutY() const { return m_CutY; }
    void SetCutY(const CReal& v) { m_CutY = v; }
    CReal GetCutX1() const { return m_CutX1; }
    void SetCutX1(const CReal& v) { m_CutX1 = v; }
    CReal GetCutY1() const { return m_CutY1; }
    void SetCutY1(const CReal& v) { m_CutY1 = v; }
    int GetCutType() const { return m_nCutType; }
    void SetCutType(int t) { m_nCutType = t; }
    int GetDir() const { return m_nDir; }
    void SetDir(int d) { m_nDir = d; }

    // The inputs of the rib's dialog (mm): its height Ly and width Lx, above
    // 0 and no more than the dialog's whole-millimetre edit holds, and the
    // cuts. Cut type 0 cuts its two corners apart (each cut above 0 and
    // less than the width or height it cuts into); any other cuts both top
    // corners alike (CutX, CutY), which together must leave some width.
    enum EInput : int32_t { IN_HEIGHT = 1, IN_WIDTH, IN_CUT_X, IN_CUT_Y, IN_CUT_X1, IN_CUT_Y1 };
    static CRuleTable SizeRules(bool apart, double width, double height);
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // The outline from the rib's origin, in drawing order; with cut type 0
    // its last two vertices (the cut at the origin) are seen face-on only.
    std::vector<CPt2D> GetOutline() const;
    CPt2D GetCenter() const override;
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;
    // The detail dimensions around the first insertion point and the part
    // number label n, which then counts on.
    void OutputDim(const CPtr<CGraph>& graph, int& n, int view) const;

private:
    CReal m_CutX = 20.0;
    CReal m_CutY = 20.0;
    CReal m_CutX1 = 40.0;
    CReal m_CutY1 = 30.0;
    int32_t m_nDir = -1;
    int32_t m_nCutType = 0;
};
