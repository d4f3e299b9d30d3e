// The longitudinal bars of the concrete block around the foot of a steel
// column in an embedded or encased base: four corner bars and middle bars
// on the faces normal to x and to y, after a column scheme of the project's
// reinforcement library (tool 49). Block Lx × Ly, covers Cx, Cy; anchorage
// as a vertical and a turned length. Areas mm², moments N·mm.
#pragma once

#include <utility>
#include <vector>

#include "LEle.h"
#include "LibRef.h"
#include "LinkSecSFI.h"
#include "RuleTable.h"
#include "SBLibs.h"

class CGraph;

struct SBColRefTraits {
    using Set = CSBLibs;
    using Lib = CSBCols;
    using Entry = CSBCol;
    static constexpr int toolType = QD_TOOL_SBLIBS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.colsLib.GetDefaultSBCols(); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.colsLib.GetSBCols(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetDefaultSBCol(); }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetSBCol(id); }
};

class CBarGroup : public CLEle {
    QD_DECLARE_LELE(CBarGroup)

public:
    // What the bars' page edits beside the counts: the covers (encased
    // bases), or the centre distance of the outer bar rows with the cover
    // held at kEmbeddedCover (embedded bases).
    enum EInputKind : int32_t { INPUT_COVER = 0, INPUT_ROW_DISTANCE = 1 };
    // More middle bars than any face holds do not fit: no design lays out
    // more, and a stored count above it is refused when read.
    static constexpr int32_t kMostBars = 10000;
    enum EInput : int32_t { IN_X_COUNT = 1, IN_X_VALUE, IN_Y_COUNT, IN_Y_VALUE, IN_X_ROWS, IN_Y_ROWS };
    static constexpr double kEmbeddedCover = 30.0;

    CBarGroup() = default;
    CBarGroup(const CBarGroup& other);
    // The element part, the counts, the eight lengths and the shared scheme
    // and library; this group keeps its own fixed flag.
    CBarGroup& operator=(const CBarGroup& other);
    ~CBarGroup() override;

    CString GetDesc() const override;
    // The element record, nx, ny (int32), Lx, Ly, Cx, Cy, the vertical and
    // turned lengths in x and y, the library's and the scheme's identifiers.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CBarGroup& other) const;
    bool operator!=(const CBarGroup& other) const { return !(*this == other); }

    int GetXNum() const { return m_nX; }
    int GetYNum() const { return m_nY; }
    void SetXNum(int n) { m_nX = n; }
    void SetYNum(int n) { m_nY = n; }
    // The counts as the record holds them, named, for a reader that finds
    // where a stream stores each.
    std::vector<std::pair<const char*, int32_t*>> StoredCounts() { return {{"X bars", &m_nX}, {"Y bars", &m_nY}}; }
    CReal GetLx() const { return m_Lx; }
    CReal GetLy() const { return m_Ly; }
    CReal GetCx() const { return m_Cx; }
    CReal GetCy() const { return m_Cy; }
    void SetLx(const CReal& v) { m_Lx = v; }
    void SetLy(const CReal& v) { m_Ly = v; }
    void SetCx(const CReal& v) { m_Cx = v; }
    void SetCy(const CReal& v) { m_Cy = v; }
    CReal GetVertLenX() const { return m_VertX; }
    CReal GetVertLenY() const { return m_VertY; }
    CReal GetTurnLenX() const { return m_TurnX; }
    CReal GetTurnLenY() const { return m_TurnY; }
    void SetVertLenX(const CReal& v) { m_VertX = v; }
    void SetVertLenY(const CReal& v) { m_VertY = v; }
    void SetTurnLenX(const CReal& v) { m_TurnX = v; }
    void SetTurnLenY(const CReal& v) { m_TurnY = v; }
    CReal GetFixLenX() const { return m_VertX + m_TurnX; }
    CReal GetFixLenY() const { return m_VertY + m_TurnY; }
    bool GetFix() const { return m_bFix; }
    void SetFix(bool fix) { m_bFix = fix; }
    // Set by the joint type; neither stored nor copied.
    void SetInputKind(EInputKind kind) { m_nInputKind = kind; }
    EInputKind GetInputKind() const { return m_nInputKind; }

    // The rules of the counts and of the covers or row distances, in the
    // bars' page's order and words.
    static CRuleTable InputRulesOf(EInputKind kind);
    CRuleTable InputRules() const override { return InputRulesOf(m_nInputKind); }
    bool InputValue(int32_t field, double& value) const override;

    // The centre distance of the outer bar rows of a direction: the outline
    // less both covers and the larger of the face and the corner bar.
    double GetRowDistX() const { return m_Lx.toD() - 2.0 * m_Cx.toD() - DiaX(); }
    double GetRowDistY() const { return m_Ly.toD() - 2.0 * m_Cy.toD() - DiaY(); }
    // The cage at the embedded cover whose outer rows stand x and y apart.
    void SetRowDists(double x, double y);

    CPtr<CSBCols> GetSBCols() const { return m_Ref.GetLib(); }
    void SetSBCols(const CPtr<CSBCols>& lib) { m_Ref.SetLib(lib); }
    void SetSBCols(int64_t id) { m_Ref.SetLib(id); }
    CPtr<CSBCol> GetSBCol() const { return m_Ref.GetEntry(); }
    void SetSBCol(const CPtr<CSBCol>& s) { m_Ref.SetEntry(s); }
    void SetSBCol(int64_t id) { m_Ref.SetEntry(id); }

    // Middle bars of one face; one face with its corner bars; all bars.
    CReal GetAcx() const;
    CReal GetAcy() const;
    CReal GetAx() const;
    CReal GetAy() const;
    CReal GetA() const;
    CReal GetMaxD() const;
    // 4HRB335_25+2HRB335_20+4HRB335_20: corner, x and y bars.
    CString GetTextDesc() const;
    // Anchorage where only L is available for the straight length: shorter
    // than 35 d, the bar runs L and turns 12 d.
    void SetFixLen(int L);

    // Bending of the block: My against the x faces, Mx against the y faces;
    // the larger ratio, 99 without a scheme.
    CReal CalM(const CReal& Mx, const CReal& My);
    // The encasement's shear is checked by the stirrups: nothing here.
    CReal CalShear(const CReal&, const CReal&, const CReal&, const CReal&, const CReal&, const CReal&,
                   CSPtr<CLinkSecSFI> sec);
    // Counts of middle bars for the current scheme; the mean utilisation of
    // the two directions, 99 when the bars do not fit.
    CReal AutoDesignM(const CReal& Mx, const CReal& My);
    // The scheme (corner bars of 22 and more) and the counts; false with the
    // default scheme when none carries the moments. A group given by its
    // row distances keeps them, its cage following each scheme's bars.
    bool AutoDesign(const CReal& N, const CReal& Mx, const CReal& My);
    void CheckConstruct() override;

    void OutputBasicInfo(const CString& label, COutput* out) const override;
    // In section (a view across the bars) the bar circles, in elevation the
    // two outer bars from the reference level down to their anchorage.
    virtual void OutputGraphBarGroup(int level, bool turnOut, const CPtr<CGraph>& graph, int n, int view,
                                     bool dashed) const;

private:
    // The working diameters: the larger of d1 and d3, of d2 and d3.
    double DiaX() const;
    double DiaY() const;

    int32_t m_nX = 0;
    int32_t m_nY = 0;
    CReal m_Lx = 400.0;
    CReal m_Ly = 400.0;
    CReal m_Cx = 30.0;
    CReal m_Cy = 30.0;
    CReal m_VertX = 300.0;
    CReal m_VertY = 300.0;
    CReal m_TurnX = 240.0;
    CReal m_TurnY = 240.0;
    bool m_bFix = false;
    TLibRef<SBColRefTraits> m_Ref;
    EInputKind m_nInputKind = INPUT_COVER;
};

extern template class TLibRef<SBColRefTraits>;
