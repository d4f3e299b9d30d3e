// The crane beam's drawings: the construction drawing with its views, the
// load diagrams and the brake structure drawing, drawn from the input, the
// detailing, the results and the wheel rows of the design they belong to,
// with the drawing's name and scales (stored) and the drawing being built
// (not stored, not copied).
#pragma once

#include <cstdint>

#include "CraneBeamTypes.h"
#include "Ptr.h"
#include "Real.h"
#include "String.h"

class CCraneBeamDetailing;
class CCraneBeamInput;
class CCraneBeamLoads;
struct CCraneBeamResults;
class CGBlock;
class CGraph;
class CSecBase;
class CCraneBeamDrawings : public CraneBeamKinds {
public:
    // The parts a drawing reads: what the engineer gives, what the design
    // lays out, what it finds and the wheel rows of the load search, with
    // the drawings themselves (their scales).
    struct Parts {
        const CCraneBeamInput& m_Input;
        const CCraneBeamDetailing& m_Detail;
        const CCraneBeamResults& m_Result;
        const CCraneBeamLoads& m_Loads;
        const CCraneBeamDrawings& m_Drawing;
    };
    CCraneBeamDrawings(const CCraneBeamInput& input, const CCraneBeamDetailing& detail, const CCraneBeamResults& result,
                       const CCraneBeamLoads& loads)
        : d{input, detail, result, loads, *this}
    {
    }
    // A design's drawings stay with that design; its copy and
    // assignment carry the stored values over.
    CCraneBeamDrawings(const CCraneBeamDrawings&) = delete;
    CCraneBeamDrawings& operator=(const CCraneBeamDrawings&) = delete;

    // A fresh construction drawing with its layers, text styles and the
    // eight view blocks; the draw proportion of a whole beam (L/250,
    // L/180 on white) or of a section view (the section scale).
    void InitGraph(bool wholeBeam, bool whiteBackground) const;
    // The cross section of a brake-structure member as a block of the
    // current block, its centroid at the origin; null without an
    // outline.
    CGBlock* GetCtrlBlockGraph(const CPtr<CSecBase>& sec) const;
    // The load arrangement diagram of a kind; a panel number (0 or
    // more) draws the stiffeners and the numbered web panels. A view
    // draws the wheels where it stands them, at the draw proportion of
    // its span.
    CPtr<CGraph> GetGraph(const CString& name, bool white, CAL_TYPE kind, int panel,
                          const PanelView* view = nullptr) const;
    // The brake structure drawing, or the beam section's own drawing
    // without a brake structure.
    CPtr<CGraph> GetCtrlGraph() const;
    // One bar of a brake truss or bracing as four dashes on "Ctrl":
    // along y = c from x = a to b, or (vertical) along x = c from y = a
    // to b.
    void GenCtrlTrussGraph(const CReal& a, const CReal& b, const CReal& c, int vertical) const;
    // The construction drawing with one view (0 top, 1 front, 2 bottom,
    // 3 section 1-1, 4 section 2-2, 6 section 4-4) or all of them laid
    // out (7); frontMode is the elevation's view type. Shares the
    // drawing.
    CPtr<CGraph> OutputGraph(int view, int frontMode, bool bookColours, const CString& caption) const;

    // Views of the construction drawing, in model mm scaled by the
    // drawing scales; each draws into its block of the drawing that
    // InitGraph made.
    void GenUpGraph() const;
    // One bolt hole symbol at the model point (x, y), radius r unscaled.
    void GenHoleGraph(const CReal& x, const CReal& y, const CReal& r) const;
    void GenUpVRibGraph(const CReal& x1, const CReal& x2) const;
    // The first rail hole group's centre: the span's remainder over the
    // group spacing shared by both ends; 0 without a spacing.
    CReal RailGroupStart() const;
    void GenDimUpGraph() const;
    // type 0 construction drawing, 2 the tool's single elevation, 3 the
    // stiffener layout; labels numbers the web panels (the book's
    // picture).
    void GenFrontGraph(int type, bool labels) const;
    void GenFrontVRibGraph(int first, int last, int type) const;
    // The short stiffeners of the panel xa … xb, with their chain unless
    // chain is false; the number of equal parts.
    int GenSRibGraph(const CReal& xa, const CReal& xb, int type, bool chain = true) const;
    // The short stiffeners' chain over xa … xb divided in m equal parts.
    void SRibChain(const CReal& xa, const CReal& xb, int m, int type) const;
    void GenDimFrontGraph(int type) const;
    void GenBelowGraph() const;
    void GenSec1Graph() const;
    void GenSec2Graph() const;
    void GenSec4Graph() const;
    void GenFSecGraph() const;
    void GenPSecGraph() const;

    // The current drawing (empty before the first drawing).
    CPtr<CGraph> GetCurGraph() const { return m_Graph; }

    // The drawing's name and scales: lengths along the beam, heights,
    // section views (1:n each).
    CString m_PlotName = "GDL-B";
    int32_t m_nScaleL = 30;
    int32_t m_nScaleH = 20;
    int32_t m_nScaleS = 20;

private:
    // The crane position that the load diagram of a kind shows and the
    // kind whose wheel row it draws: those of the force the figure
    // stands for.
    CRANE_POS DiagramPos(CAL_TYPE kind, CAL_TYPE& rowKind) const;
    void GenGraph(const CString& name, CAL_TYPE kind, int panel, const PanelView* view) const;
    void GenCtrlGraph() const;

    const Parts d;
    // The construction drawing or diagram being built.
    mutable CPtr<CGraph> m_Graph;
};
