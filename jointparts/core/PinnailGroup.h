// A group of headed shear studs in one or two directions, X (0) and Y (1),
// each with its own layout (rows at the stud's spacing S, columns at the
// column distance) and its own stud, both from one stud library of the
// project (library tool 52). Its checks: the shear of one direction and
// the detailing of the used directions; it can choose a direction's stud and
// layout. Forces N, lengths mm.
#pragma once

#include "LEle.h"
#include "PNailRow.h"

// The layout of one direction.
struct PINGROUP_PARA {
    // What a layout holds: no design lays out more, and a stored count
    // outside 0 to these is refused when read.
    static constexpr int32_t kMostRows = 1000000;
    static constexpr int32_t kMostCols = 100;

    int32_t Rows = 2;
    int32_t Cols = 7;
    CReal ColDist = 100.0;

    bool operator==(const PINGROUP_PARA& o) const { return Rows == o.Rows && Cols == o.Cols && ColDist == o.ColDist; }
    bool operator!=(const PINGROUP_PARA& o) const { return !(*this == o); }
    // Rows, columns (int32 each) and the distance.
    void Save(CStream& ar) const;
    void Load(CStream& ar);
};

// The studs' link: library 2 of the set and its default stud until others
// are set; slot 0 is the X stud, slot 1 the Y stud.
struct PinnailRefTraits : PNailRowRefTraits {
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetDefaultPinNail(); }
};

class CPinnailGroup : public CLEle {
    QD_DECLARE_LELE(CPinnailGroup)

public:
    // X: 200 rows, 2 columns 70 apart; Y: 2 rows, 7 columns 100 apart; only
    // X used.
    CPinnailGroup();
    CPinnailGroup(const CPinnailGroup& other);
    // The element part, the flag, both layouts; the studs and the library
    // are shared.
    CPinnailGroup& operator=(const CPinnailGroup& other);
    ~CPinnailGroup() override;

    CString GetDesc() const override;
    // The element record, the library's identifier, the flag, the X layout
    // and stud, the Y layout and stud.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The X layouts, the flags, the X studs, the libraries, the element
    // parts and, when both directions are used, the Y studs.
    bool operator==(const CPinnailGroup& other) const;
    bool operator!=(const CPinnailGroup& other) const { return !(*this == other); }

    int GetRowNum(int dir) const { return Para(dir).Rows; }
    int GetColNum(int dir) const { return Para(dir).Cols; }
    CReal GetColDist(int dir) const { return Para(dir).ColDist; }
    void SetRowNum(int n, int dir) { Para(dir).Rows = n; }
    void SetColNum(int n, int dir) { Para(dir).Cols = n; }
    void SetColDist(const CReal& d, int dir) { Para(dir).ColDist = d; }
    void Set(int rows, int cols, const CReal& dist, int dir);
    // The direction's layout itself, for a page that edits it in place.
    PINGROUP_PARA& Layout(int dir) { return Para(dir); }
    int GetBoth() const { return m_nBoth; }
    void SetBoth(int both) { m_nBoth = both; }

    CPtr<CPinNails> GetPinNails() const { return m_Ref.GetLib(); }
    void SetPinNails(int64_t id) { m_Ref.SetLib(id); }
    void SetPinNails(const CPtr<CPinNails>& lib) { m_Ref.SetLib(lib); }
    CPtr<CPinNail> GetPinNail(int dir) const { return m_Ref.GetEntry(Slot(dir)); }
    void SetPinNail(const CPtr<CPinNail>& stud, int dir) { m_Ref.SetEntry(stud, Slot(dir)); }
    void SetPinNail(int64_t id, int dir) { m_Ref.SetEntry(id, Slot(dir)); }
    // "<cols>×<rows>" and the stud's name.
    CString GetTextDesc(int dir) const;

    void OutputBasicInfo(const CString& title, COutput* out) const override;
    // The composite beam's block: direction X.
    void OutputForCB(COutput& out) const;
    // Each stud as a filled profile on "Pin".
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

    // Shear capacity of one stud of the direction for Ec·fc, N.
    CReal GetNv(const CReal& ecfc, int dir) const;
    // The shear V of a direction on its studs; the ratio.
    CReal CalShear(const CReal& ecfc, const CReal& V, int dir);
    using CLEle::CheckConstruct;
    // Diameter, spacings and edge distance of the used directions; Bx and By
    // are the widths across the columns.
    void CheckConstruct(const CReal& Bx, const CReal& By);
    // Rows from the length L, columns and their distance from the width W,
    // for the direction's stud under the shear V and the added force F; the
    // ratio of the layout found (99 when none fits).
    CReal DetailDesign(const CReal& ecfc, const CReal& L, const CReal& W, const CReal& V, const CReal& F, int dir);
    // Chooses the direction's stud (the least shank area that passes) and
    // its layout; false, with the default stud laid out, when none passes.
    virtual bool AutoDesign(const CReal& ecfc, const CReal& L, const CReal& W, const CReal& V, const CReal& F, int dir);

private:
    static size_t Slot(int dir) { return dir == 1 ? 1 : 0; }
    PINGROUP_PARA& Para(int dir) { return dir == 1 ? m_Y : m_X; }
    const PINGROUP_PARA& Para(int dir) const { return dir == 1 ? m_Y : m_X; }
    static const char* DirText(int dir) { return dir == 1 ? "Y向" : "X向"; }

    PINGROUP_PARA m_X;
    PINGROUP_PARA m_Y;
    int32_t m_nBoth = 0;
    TLibRef<PinnailRefTraits, 2> m_Ref;
};

extern template class TLibRef<PinnailRefTraits, 2>;
