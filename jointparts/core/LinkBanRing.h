// The stiffening ring of a beam-to-column joint on a pipe (or solid round)
// column: an annular plate of width C around the column, with outstanding
// plates reaching out to the beam flanges along the beam direction (u) and
// across it (v). The ring keeps its own copy of the column section (its
// dimension 3 is the outer diameter D, 4 the wall thickness). Its checks:
// tension in an outstanding plate and the least ring width; it can size an
// outstanding plate's width.
#pragma once

#include <functional>
#include <vector>

#include "LinkBanBase.h"

class CSecBase;

// One outstanding plate: the side of the column (1 or -1), its length from
// the column's outer surface and its width.
struct RINGXUANBAN {
    int32_t Side = 1;
    CReal L = 500.0;
    CReal B = 380.0;

    bool operator==(const RINGXUANBAN& o) const { return Side == o.Side && L == o.L && B == o.B; }
    bool operator!=(const RINGXUANBAN& o) const { return !(*this == o); }
};

class CLinkBanRing : public CLinkBanBase {
    QD_DECLARE_LELE(CLinkBanRing)

public:
    // C 150; one beam-direction plate on the positive side, plates across on
    // both sides, each 500 × 200; outline type 3; no section.
    CLinkBanRing();
    // A copy holds a copy of the other's section.
    CLinkBanRing(const CLinkBanRing& other);
    // The plate base and every stored member (VisitStored), the section as
    // a copy of its own.
    CLinkBanRing& operator=(const CLinkBanRing& other);
    ~CLinkBanRing() override;

    // "C*B*L" of the first beam-direction plate.
    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    // The plate record, C, both plate lists, the three types and the section
    // with its key. A ring without its section cannot be stored.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkBanRing& other) const;
    bool operator!=(const CLinkBanRing& other) const { return !(*this == other); }

    CReal GetC() const { return m_C; }
    void SetC(const CReal& c) { m_C = c; }
    // Column radius D/2 and outer radius D/2 + C.
    CReal GetR1() const;
    CReal GetR2() const;
    CPtr<CSecBase> GetSec() const { return m_Sec; }
    // The ring takes a copy of the section.
    void SetSec(const CPtr<CSecBase>& sec);
    CString GetMatDesc() const;

    int GetRingType() const { return m_nRingType; }
    void SetRingType(int t) { m_nRingType = t; }
    int GetRingBanType() const { return m_nRingBanType; }
    // The sides of the beam-direction plates (0 none, 1 positive, -1
    // negative, 2 both); the list is rebuilt with plates 500 × 380.
    void SetType(int type);
    int GetPerType() const { return m_nPerType; }
    void SetPerType(int type);

    int GetXBanNum() const { return static_cast<int>(m_XBan.size()); }
    int GetPerXBanNum() const { return static_cast<int>(m_PerXBan.size()); }
    RINGXUANBAN& GetXBan(int i) { return m_XBan[static_cast<size_t>(i)]; }
    RINGXUANBAN& GetPerXBan(int i) { return m_PerXBan[static_cast<size_t>(i)]; }
    void AddXBan(const RINGXUANBAN& x) { m_XBan.push_back(x); }
    void AddPerXBan(const RINGXUANBAN& x) { m_PerXBan.push_back(x); }
    void ClearXBan() { m_XBan.clear(); }
    void ClearPerXBan() { m_PerXBan.clear(); }
    CReal GetL(int i) const { return m_XBan[static_cast<size_t>(i)].L; }
    CReal GetB(int i) const { return m_XBan[static_cast<size_t>(i)].B; }
    CReal GetPerL(int i) const { return m_PerXBan[static_cast<size_t>(i)].L; }
    CReal GetPerB(int i) const { return m_PerXBan[static_cast<size_t>(i)].B; }
    void SetL(const CReal& v, int i) { m_XBan[static_cast<size_t>(i)].L = v; }
    void SetB(const CReal& v, int i) { m_XBan[static_cast<size_t>(i)].B = v; }
    void SetPerL(const CReal& v, int i) { m_PerXBan[static_cast<size_t>(i)].L = v; }
    void SetPerB(const CReal& v, int i) { m_PerXBan[static_cast<size_t>(i)].B = v; }
    // End corners of plate i on its long edge s (1 or -1).
    CPt2D GetXuanPt(int i, int s) const;
    CPt2D GetPerXuanPt(int i, int s) const;

    // The inputs of the ring's page: the ring width, the first stub towards
    // the beam, and the stubs of the upper and lower beams where the side
    // type has them (mm). The stub widths' upper bound follows the beam's
    // flange width, which the ring does not know: the page keeps it.
    enum EInput : int32_t { IN_C = 1, IN_L, IN_B, IN_UPPER_L, IN_UPPER_B, IN_LOWER_L, IN_LOWER_B };
    static const CRuleTable& Rules();
    CRuleTable InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;

    // The widest stub the ring allows: the larger of 1.4·C + 0.7·D and
    // B1 + 100 (mm) for the ring width C, the column diameter D and the
    // beam's flange width B1, worked in double precision and kept in
    // single precision as the ring's page keeps its values.
    static float StubWidthLimit(double C, double D, double B1);
    // The rows that hold each stub's width (IN_B, IN_UPPER_B, IN_LOWER_B)
    // to the widest a stored ring may have for the column diameter D and
    // the beam's flange width B1, which the joint knows: the page's limit,
    // or the ring's outer diameter 2·R2, up to which a failed design once
    // widened a stub and kept it in the records it left. Compared with
    // CReal's tolerance, as the design's steps are.
    CRuleTable StubWidthRules(double D, double B1) const;

    // Whether a plate stands on the side for the type.
    static bool BeamExist(int side, int type);

    // The ring in its plane around the column axis at the origin: the column
    // circle, the plate ends, the outline by quadrants and the diagonal
    // ticks.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;
    // The ring width and the plate widths (those along the beam unless
    // acrossOnly).
    virtual void GenDim(const CPtr<CGraph>& graph, int n1, int n2, bool acrossOnly) const;

    // Tension in the cross-section of beam-direction plate i under the
    // flange force N (newtons).
    bool CheckB(const CReal& N, int i);
    // A ring that the beam flange meets with no outstanding plate: the
    // flange force N (newtons) crosses the ring's two sides beside the
    // column, each C wide and t thick, σ = |N|/(2·C·t) against f.
    bool CheckSides(const CReal& N);
    bool SidesCarry(const CReal& N) const;
    // The ring width against GetCMin.
    bool CheckC();
    CReal GetCMin() const;
    // The angle that selects the width coefficient of GetCMin.
    CReal GetAngle() const;
    // The width of plate i in [Bmin, Bmax] in steps of 5; on success C
    // becomes GetCMin.
    bool AutoDesign(const CReal& N, const CReal& Bmin, const CReal& Bmax, int i);
    // Widens plate i from B0, the beam's flange width, in steps of 5 until
    // the tension check passes; true when B0 itself passes. At most to the
    // ring's outer diameter and to the widest the ring's page takes for
    // that flange with C at GetCMin for the width (StubWidthLimit), as the
    // joint then sets it: the caller sizes the stubs across first, which
    // GetCMin counts.
    bool AutoDesignB(const CReal& N, const CReal& B0, int i);

protected:
    bool CheckB_NoExport(const CReal& N, int i) const;

private:
    // The stored members after the plate record, in stream order: the
    // assignment, the comparison and the stream walk this one list.
    template <class V>
    static void VisitStored(V& v);

    // What a ring section's strength row says in the book besides the
    // figures: what carries N (or null), the words before N and σ, and the
    // lines that give the area A.
    struct SStressLines {
        const char* carrier;
        const char* force;
        const char* stress;
        std::function<void(COutput&, double)> section;
    };
    // The row σ = |N|/A against f, with its book lines.
    bool StressRow(const CReal& N, double A, const SStressLines& lines);

    static void SetSides(std::vector<RINGXUANBAN>& list, int type);
    // The record of the plate on side s for the type, or null.
    static const RINGXUANBAN* SideRecord(const std::vector<RINGXUANBAN>& list, int side, int type);
    // The column's outer diameter and design strength f (0 without a section).
    CReal GetD() const;
    CReal GetSecF() const;
    void DrawQuadrant(CGraph& graph, int su, int sv) const;

    CReal m_C = 150.0;
    std::vector<RINGXUANBAN> m_XBan;
    std::vector<RINGXUANBAN> m_PerXBan;
    int32_t m_nRingBanType = 1;
    int32_t m_nPerType = 2;
    int32_t m_nRingType = 3;
    CPtr<CSecBase> m_Sec;
};
