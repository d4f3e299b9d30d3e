// The base of the hybrid joints: an I beam whose flanges are butt-welded to
// the supporting member and whose web is bolted to a connecting plate that
// is fillet-welded to it. It owns the web plate (drawn outline and its
// rectangle model), the web bolt group, the plate's fillet welds and the two
// flange butt welds, and carries what the concrete types share: the force
// distribution by design method, the checks, the automatic design, the
// general checks, the basic-data chapter, the bolt centring and the plate
// and beam-end drawing. The concrete types add the supporting member, the
// weld-end detail and the geometry.
#pragma once

#include <memory>

#include "BoltGroupRect.h"
#include "LinkBan.h"
#include "LinkBeamSecI.h"
#include "LinkPlateSection.h"
#include "WeldButt.h"
#include "WeldEnd.h"
#include "WeldFillet.h"

// What the force distribution works from: the areas of the top and bottom
// flange welds (or flanges) and of the web connection, the moments of
// inertia of the flange and web connections.
struct SCompositShareIn {
    CReal A11, A12, A2, I1, I2;
};

// The shares: axial force, moment and shear of the flange connection (1)
// and of the web connection (2).
struct SCompositShare {
    CReal N1 = 0.0, M1 = 0.0, V1 = 0.0;
    CReal N2 = 0.0, M2 = 0.0, V2 = 0.0;
};

class CLinkBeamSecIComposit : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecIComposit)

public:
    // Elements after the beam: web bolts, web weld, top and bottom flange
    // butt welds, the plate's rectangle model (not drawn).
    CLinkBeamSecIComposit();
    CLinkBeamSecIComposit(const CLinkBeamSecIComposit&) = delete;
    CLinkBeamSecIComposit& operator=(const CLinkBeamSecIComposit& other);
    ~CLinkBeamSecIComposit() override;
    bool operator==(const CLinkBeamSecIComposit& other) const { return CLinkBeamSecI::operator==(other); }

    int RunCheck() override;
    bool SizeElements() override;
    // The web bolts the design may take from their library where the
    // engineer's fails.
    std::vector<CBolt*> DesignBolts() override { return {&m_WebBolts.Bolt()}; }
    void OutputBasic() override;
    void CheckGeneral() override;
    void InitEles() override;
    // The type's default forces from its row of the hybrid table (N = 0,
    // V = 140219 N, M = 1e8 N·mm for the bases); a type whose row says so
    // only while the user gives the forces.
    void SetDefaultForce() override;
    void SetOutput(COutput* out) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void CenterBolts() override;
    void PrepareWeldMarks(const CPtr<CGraph>& graph, CWeldEndMem& drawn) const override;
    // The stored detail's copy the drawing draws: the drawn lengths set.
    std::unique_ptr<CWeldEndMem> DrawnWeldEnd(const CPtr<CGraph>& graph) const;

    // The web plate thickness (share·(H − Tf1 − Tf2)·Tw/h + 2)/plates
    // rounded with the minimum; false (nothing computed) for a plate height
    // h ≤ 0, which only a failed bolt design leaves.
    bool WebPlateThickness(const CReal& h, double minimum, CReal& tp, double share = 1.0, double plates = 1.0) const;

    // Both flange welds as one weld group, filed under the top weld, at the
    // thinner flange's size so that neither flange's weld is overstated.
    CWeldButt CombinedFlangeWeld() const;
    // The force distribution of the design method; writes the chapter's
    // lines while a writer is attached. The shares go by the welds (flange
    // butt welds and web fillet welds) or, at a splice away from the
    // support, by the beam section's flanges and web (A11 the flanges, A12
    // 0, the book lines with the section's own formulas). The moment is the
    // joint's moment unless another section's moment is given.
    SCompositShare ShareForces(const SCompositShareIn& in, bool bySection = false, const CReal* moment = nullptr);
    // The distribution's inputs from the welds: flange weld areas, web weld
    // area, the combined flange weld's and the web weld's Ix.
    SCompositShareIn WeldShareIn(const CWeldButt& flange);
    // The lever of the shear about each web bolt group for the plate width
    // Lx: 0 where the group sits at the section whose forces it takes.
    virtual CReal WebBoltLever(const CReal& /*Lx*/) const { return 0.0; }
    // How the book derives that lever: from the plate and the gap where the
    // group sits in the middle of a plate starting a/2 from the line.
    virtual SLinkWebLever WebBoltLeverBook(const CReal& /*Lx*/) const { return SLinkWebLever(); }

    CLinkBan& WebPlate() { return m_WebPlate; }
    CBoltGroupRect& WebBolts() { return m_WebBolts; }
    const CBoltGroupRect& WebBolts() const { return m_WebBolts; }
    CWeldFillet& WebWeld() { return m_WebWeld; }
    CWeldButt& FlangeButtTop() { return m_FlangeButtTop; }
    CWeldButt& FlangeButtBottom() { return m_FlangeButtBottom; }
    const CWeldButt& FlangeButtTop() const { return m_FlangeButtTop; }
    const CWeldButt& FlangeButtBottom() const { return m_FlangeButtBottom; }
    CLinkBanRect& WebPlateRect() { return m_WebPlateRect; }
    const CLinkBanRect& WebPlateRect() const { return m_WebPlateRect; }
    CWeldEndMem* WeldEnd() const { return m_pWeldEnd; }

    // The weld-end detail's end gap (the web's set-back from the face, the
    // gap to the stub or to the other beam): no page sets it, and the web
    // bolts' lever and the plate's place take it, so one at or within the
    // tolerance of zero would shorten the lever of a joint the detail never
    // makes. After the beam's rules.
    enum ECompositInput : int32_t { IN_END_GAP = 101 };
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

    // The web bolt group's note "%dM%d孔Φ%g" (the bolts of all its
    // patterns, bolt and hole diameters) at its lower-left bolt in the view,
    // half a hole to the left; raised, it stands at the middle bolt row. A
    // leader drawn before it that runs through the note leads it further.
    void AddBoltNote(CGMani& mani, int view, int patterns, bool raised, double length) const;
    // The same note led from its bolt down to a shelf clear of the beam,
    // as AddMarkBelow leads a mark; with clear, clear of what is drawn.
    void AddBoltNoteBelow(CGMani& mani, const CPtr<CGraph>& graph, int patterns, const CReal& bottom,
                          bool clear = false) const;
    // A part's mark led at 60° (to the right, or above to the left) from a
    // point on it to a shelf clear of the beam: four text units above the
    // level top, or seventeen under the level bottom, past the dimension
    // chain along the beam's underside, its texts moved out and a plate's
    // mark led down past it. The leader counts in the drawing's text unit.
    // With clear, as ChainedMark leads a mark clear of what is drawn.
    static void AddMarkAbove(CGMani& mani, const CPtr<CGraph>& graph, const CString& text, const CPt2D& at,
                             const CReal& top, bool left = false, bool clear = false);
    static void AddMarkBelow(CGMani& mani, const CPtr<CGraph>& graph, const CString& text, const CPt2D& at,
                             const CReal& bottom, bool clear = false);
    // The steel of a member's section; none without a section.
    static CPtr<CMatSteel> MemberSteel(const CLinkSec& m);

    static const char* const kBoltFailure;
    static const char* const kWeldFailure;

    // The column's transverse stiffeners at the beam flanges: outline
    // between the column flanges, extent HStiffenerExtent beside the web,
    // one pair both sides of the web per flange. The plate keeps its own
    // thickness (KeepColumnStiffenerThickness): the extent is their width.
    void StiffenH(CLinkBan& stiffeners, CLinkSecI& column);
    // (Bc − twc)/2 − 10: a stiffener's extent beside the H column's web.
    static CReal HStiffenerExtent(const CLinkSecI& column);
    // A box column's diaphragms at the beam flanges: outline inside the box,
    // the given extent their width, one on the axis per flange.
    void StiffenBox(CLinkBan& diaphragms, CLinkSecI& box, const CReal& extent);
    // The column's stiffeners of the width given under the beam's flange
    // force, the flanges welded straight to the column; on a box column its
    // diaphragms (the thickness rule alone). The check's rows; the design
    // of their thickness.
    bool CheckStiffenersOf(const CLinkBanBase& stiffeners, const CReal& width);
    bool DesignStiffenersOf(CLinkBanBase& stiffeners, const CReal& width);
    // Their mark and weld leg on the drawing.
    CString StiffenersLabelOf(const CLinkBanBase& stiffeners, const CReal& width) const;
    // What loads them, for their check, design and label alike.
    SColumnStiffeners StiffenersLoadOf(const CReal& width) const;
    // Stiffeners drawn as their outline face-on and, edge-on, as bands of
    // the extent across the column (a library plate's own thickness is not
    // that extent); nothing when they are switched off.
    static void DrawStiffeners(const CPtr<CGraph>& graph, const CLinkBan& stiffeners, int view, const CReal& extent,
                               bool dashed = false);

protected:
    void SetWeldEnd(CWeldEndMem* end) { m_pWeldEnd = end; }
    // The bolt group's bolt is kept while its fix flag is set; the first
    // design's retry lets it choose another.
    void ReleaseFixed() override { m_WebBolts.SetFix(false); }
    void RestoreFixed() override { m_WebBolts.SetFix(true); }
    // The flange butt welds across the beam's start face, the top one the
    // top flange's thickness, the bottom one the bottom flange's.
    void LayFlangeButts();
    // The beam-end detail's distances from the beam's faces to the web
    // plate (E1, E2), as the plate is laid.
    void SettleWeldEnd();
    // The height of the web bolt group's centre: the top bolt row the bolt
    // distance below the beam's top face.
    CReal BoltCentreZ() const;
    // The web plate's outline from its rectangle between the weld-end
    // detail's clearances, and the bolt rows centred on it.
    void CentreBoltsOnPlate();
    // The heading row of the general checks.
    void AddGeneralHead();
    // The distance between the mid-planes of the beam's flanges.
    CReal FlangeMidDistance() const;
    // The web plate from its rectangle (steel, outline), the bolt group and
    // the rectangle placed, the fillet weld along the supported edge.
    void LayWebPlate();
    // The note "%dM%d孔Φ%g" of the web bolt group's bolts in all its
    // patterns.
    CString BoltNoteText(int patterns) const;
    // The web bolt group's moment: the web's share M2 and, with a lever,
    // the shear's moment about the group, with its book lines.
    CReal WebBoltMoment(const CReal& M2, const CReal& V2);
    // The web bolt group under the web's shares, then the web plates' net
    // section at the bolt column nearest the line the shear crosses, under
    // the web's moment share and the shear's moment about that column
    // (GB 50017-2003 4.1.1, 4.1.2, 4.1.4).
    void CheckWebBoltsAndPlates(const CReal& M2, const CReal& V2, const CReal& N2);
    // The web plate's height against the web's room between the access
    // holes, row and book line.
    void AddPlateHeightRow();
    SLinkPlateSection WebPlateFirstLine() const;
    // The plates on both faces of the web, or the one plate of a lap.
    CReal WebPlatesThickness() const;
    // The web bolt group's layout for the web's moment share, the shear and
    // the axial share, the shear's lever following the width chosen (or
    // taken on leverWidth where that is given).
    bool DesignWebBoltsWithLever(const CReal& Mw, const CReal& V, const CReal& Nw, CReal& h, CReal& w, bool widthGiven,
                                 const CReal& leverWidth = 0.0);

private:
    CLinkBan m_WebPlate;
    CBoltGroupRect m_WebBolts;
    CWeldFillet m_WebWeld;
    CWeldButt m_FlangeButtTop;
    CWeldButt m_FlangeButtBottom;
    CWeldEndMem* m_pWeldEnd = nullptr;
    CLinkBanRect m_WebPlateRect;
};
