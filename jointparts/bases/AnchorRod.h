// One anchor rod of a column base: an entry of the project's anchor-rod
// libraries (library tool 51) with what the base checks, reports and
// drawings need of it: sizes and grade, end detail and nuts, tensile
// capacity, anchorage length and the projection above the plate. Lengths
// mm, areas mm², forces N.
#pragma once

#include "AnchorRods.h"
#include "LEle.h"
#include "LibRef.h"

class CGraph;
class CLinkBanSolo;

struct AnchorRodRefTraits {
    using Set = CAnchorRodLibs;
    using Lib = CAnchorRods;
    using Entry = CDBolt;
    static constexpr int toolType = QD_TOOL_ANCHORRODS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.GetCurAnchorRods(); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.GetAnchorRods(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetDefaultDBolt(); }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetDBolt(id); }
};

class CAnchorRod : public CLEle {
    QD_DECLARE_LELE(CAnchorRod)

public:
    CAnchorRod() = default;
    CAnchorRod(const CAnchorRod& other);
    // The element part, the shared library and rod, the stored length and
    // the constructional flag.
    CAnchorRod& operator=(const CAnchorRod& other);
    ~CAnchorRod() override;

    CString GetDesc() const override;
    // The element record, the library's and the rod's identifiers, the
    // stored length and the constructional flag (int32).
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CAnchorRod& other) const;
    bool operator!=(const CAnchorRod& other) const { return !(*this == other); }

    // The library (the set's current one until set) and the rod (the
    // library's default until set).
    CPtr<CAnchorRods> GetAnRods() const { return m_Ref.GetLib(); }
    void SetAnRods(int64_t id) { m_Ref.SetLib(id); }
    void SetAnRods(const CPtr<CAnchorRods>& lib) { m_Ref.SetLib(lib); }
    CPtr<CDBolt> GetDBolt() const { return m_Ref.GetEntry(); }
    void SetDBolt(int64_t id) { m_Ref.SetEntry(id); }
    void SetDBolt(const CPtr<CDBolt>& rod) { m_Ref.SetEntry(rod); }
    // The n-th rod of the library in its order; nothing outside it.
    void SetDBoltByIndex(int n);

    int Getd() const;
    int GetMatGrade() const;
    int GetEndType() const;
    int GetBoltType() const;
    CReal Getde() const;
    CReal Getdo() const;
    CReal GetA() const;
    CReal GetAe() const;
    // "Q235" or "Q345" (the anchor form of the grade).
    CString GetMatStrGrade() const;
    CString GetEndStrType() const;
    // M20（Q235）弯钩锚栓 双螺母
    CString GetName() const;
    // Tensile capacity ft·Ae of the rod (ft 140 Q235, 180 Q345).
    CReal GetNt() const;

    // Anchorage length for the concrete grade index c (0 C15 ... 13 C80);
    // -1 gives the stored length.
    CReal GetLength(int c) const;
    CReal GetStoredLength() const { return m_Length; }
    void SetLength(const CReal& l) { m_Length = l; }
    // Projections above the plate by diameter and nuts (0, 0 outside the
    // table); the drawing stands the rod p1 above the plate.
    void GetHeaderPara(CReal& p1, CReal& p2) const;
    // Size and thickness of the end detail; left as passed where the table
    // has none.
    void GetEndPara(CReal& size, CReal& thick) const;

    bool IsConstruct() const { return m_bConstruct; }
    void SetConstruct(bool c) { m_bConstruct = c; }

    // The closed rectangle w wide and h high centred on c: bottom, right,
    // top, left.
    static void GenPanel(const CPtr<CGraph>& graph, const CPt2D& c, const CReal& h, const CReal& w);
    // The rod at pt (y 0 on the plate's top face): in plan (view < 1) its
    // symbol, in elevation (view 1 left, 2 middle, 3 right of the group's
    // centre) the washer, nuts, projection and the rod down to its end, or
    // cut at depth (with a break mark when brk) when it is deeper than that.
    void OutputGraphAnchorRod(const CPt2D& pt, const CPtr<CGraph>& graph, const CLinkBanSolo& plate, int n, int view,
                              bool dashed, const CReal& depth, bool brk) const;

private:
    TLibRef<AnchorRodRefTraits> m_Ref;
    CReal m_Length = 720.0;
    bool m_bConstruct = false;
};

extern template class TLibRef<AnchorRodRefTraits>;
