// The area-loaded truss: a parallel-chord Warren truss on the truss design
// base, borne at the ends of its top chord, whose chords carry five area
// loads spread over a tributary width (the gap). It keeps a concrete
// material and a thickness beside them and runs the frame analysis; it makes
// no member checks and writes no book, so the section table of the book
// (OutputSec) is left to a derived class.
//
// Load case c (0 to 4) is the area load m_Load<c>: cases 0, 1, 3 and 4 on
// the top chord, case 2 on the bottom chord. Its node loads and line loads
// are slot c of the nodes and bars (m_Dead, m_Live, m_Hang, m_ConsLive,
// m_ConsDead and m_QDead ... m_QConsDead), and the analysis leaves its
// results in m_Disp[c] and m_N[c]. Case 0 also carries the nodes' point
// loads (m_Point) and the self-weight when m_SelfWeight is set.
#pragma once

#include "TrussDesign.h"

class CMatConcrete;

class CBTrussDesign : public TStoredDesign<CBTrussDesign, CTrussDesign> {
public:
    // The default truss: 9000 mm long in groups (600, 300, 1) and
    // (600, 600, 14), 500 mm deep, verticals in the end panels, generated.
    CBTrussDesign();
    ~CBTrussDesign() override;

    // The gaps, loads and thickness, the material (shared, compared by
    // identity, stored by its identifier), then the base record. A bar
    // without a section is refused before anything is written.
    template <class V>
    static void StoredMembers(V& v);

    // Refuses a bar without a section (or a truss without the verticals its
    // web type asks for) and analyses while m_NeedCompute is set. A refusal
    // is written into the book and told through the message sink; after a
    // failed analysis no bar or node keeps a result.
    void Design() override;
    // Writes nothing.
    void OutputHead() override {}
    // New bars, nodes, supports, loads and default sections.
    void Generate() override;
    void GuideForce() override;
    // A new drawing. label: 0 the model (bar lengths in a picture, with
    // dimensions), 1 bar numbers, 2 design axial forces (m_NMax), 3 none.
    // loadCase: 0 to 4 the line loads of that case, 5 the point loads, a
    // negative one none.
    CPtr<CGraph> GetGraph(bool print, int label, int loadCase) override;

    // The tributary width: the mean of the two distances (mm).
    float GetGap() const;
    // The concrete: when none is held, "C30" of the project's material
    // table, else the table's default concrete (none without a table).
    const CPtr<CMatConcrete>& GetMat() const;
    void SetMat(const CPtr<CMatConcrete>& mat) { m_Mat = mat; }

    CReal m_Gap1 = 1500.0;
    CReal m_Gap2 = 1500.0;
    CReal m_Load0 = 0.003;
    CReal m_Load1 = 0.0025;
    CReal m_Load3 = 0.0015;
    CReal m_Load4 = 0.003;
    CReal m_Load2 = 0.0;
    // Kept with the concrete: stored, copied and compared only.
    CReal m_ConcThick = 100.0;

protected:
    // The nodes from the bar ends, each new with no load; the outermost
    // top-chord nodes are the supports.
    void PrePare() override;
    // 450 × 200.
    CRect GetBitmapRect() const override;

    int GetCaseCount(int) const override { return 5; }
    int GetCaseSlot(int, int c) const override { return c; }
    CReal GetNodeLoad(const CTrussPoint& p, const CReal& self, int stage, int c) const override;

private:
    mutable CPtr<CMatConcrete> m_Mat;
};

extern template class TStoredDesign<CBTrussDesign, CTrussDesign>;
