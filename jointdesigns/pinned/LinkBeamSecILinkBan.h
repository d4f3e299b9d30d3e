// The base of the pinned joints whose beam web is bolted to one connecting
// plate (a shear plate) fitted to the support: it owns the plate as drawn,
// the web bolt group, the plate's fillet weld (a type may switch it off)
// and the plate's rectangle model on which the bolt checks run, with the
// gap between beam end and support. It distributes the forces with the bolt
// eccentricity, checks, designs bolts, plate and weld, writes the basic
// data, and draws the plate, the beam end, the notes and the bolt chains.
// The types differ only where their row of PinnedTypes says so.
#pragma once

#include <vector>

#include "BoltGroupRect.h"
#include "LinkBan.h"
#include "LinkBeamSecI.h"
#include "LinkPlateSection.h"
#include "WeldFillet.h"

class CLinkBeamSecILinkBan : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecILinkBan)

public:
    // The beam's angle and the gap to the column.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::ANGLE | SBeamInputs::GAP}; }
    bool InputValue(int32_t field, double& value) const override;
    // The pinned plate passes shear and axial force: an entered moment is
    // not taken.
    bool TakesMoment() const override { return false; }

    // Elements after the beam: plate, web bolts, weld, plate rectangle (not
    // existing).
    CLinkBeamSecILinkBan();
    CLinkBeamSecILinkBan(const CLinkBeamSecILinkBan& other);
    // The beam-joint part, the extra eccentricity and the gap.
    CLinkBeamSecILinkBan& operator=(const CLinkBeamSecILinkBan& other);
    ~CLinkBeamSecILinkBan() override;
    bool operator==(const CLinkBeamSecILinkBan& other) const;
    bool operator!=(const CLinkBeamSecILinkBan& other) const { return !(*this == other); }

    // The beam-joint record, then the extra eccentricity and the gap.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
    bool SizeElements() override;
    // The web bolts the design may take from their library where the
    // engineer's fails.
    std::vector<CBolt*> DesignBolts() override { return {&m_WebBolts.Bolt()}; }
    void OutputBasic() override;
    void CheckGeneral() override;
    void InitEles() override;
    void SetOutput(COutput* out) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The bolt rows centred in the beam's depth.
    void CenterBolts() override;

    // A preset plate width for the automatic design; 0: the width follows
    // from the bolt hole.
    virtual CReal GetPlateOffset() const { return 0.0; }

    // The bolt design for the library bolt giving the greatest r·H (r the
    // bolt group's stress ratio, H the plate height); ties go to the lower
    // library index, and index 0 is taken when no bolt passes. A fixed bolt
    // is only designed. H, W and M are read and written as in
    // DesignWebBolts; 1 on success. The group given is the joint's own web
    // bolt group linked to its plates (another only for a test's fake).
    int DesignWebBoltsBest(CReal& H, CReal& W, CReal& M) { return DesignWebBoltsBest(m_WebBolts, H, W, M); }
    int DesignWebBoltsBest(CBoltGroupRect& bolts, CReal& H, CReal& W, CReal& M);
    // The bolt design for the group's current bolt: the plate width from the
    // hole unless W is given (≠ 0), the plate height that fits the web, the
    // layout for the shear and the eccentric moment; 1 on success.
    int DesignWebBolts(CReal& H, CReal& W, CReal& M) { return DesignWebBolts(m_WebBolts, H, W, M); }
    int DesignWebBolts(CBoltGroupRect& bolts, CReal& H, CReal& W, CReal& M);

    // The bolt group's eccentricity for the plate rectangle as it stands.
    CReal BoltEccentricity() const { return BoltLever(m_PlateRect.GetLx()); }
    // The bolt group's eccentricity for a bolted width Lx: from the
    // support's face, Gap + Lx/2 + extra.
    virtual CReal BoltLever(const CReal& Lx) const;
    // The plate thickness for the plate height H: the beam web's area over H
    // plus 2 mm, rounded, at least 8 mm.
    CReal PlateThickness(const CReal& H) const;

    CLinkBan& Plate() { return m_Plate; }
    const CLinkBan& Plate() const { return m_Plate; }
    CBoltGroupRect& WebBolts() { return m_WebBolts; }
    const CBoltGroupRect& WebBolts() const { return m_WebBolts; }
    CWeldFillet& WebWeld() { return m_WebWeld; }
    const CWeldFillet& WebWeld() const { return m_WebWeld; }
    CLinkBanRect& PlateRect() { return m_PlateRect; }
    const CLinkBanRect& PlateRect() const { return m_PlateRect; }
    const CReal& GetGap() const { return m_Gap; }
    void SetGap(const CReal& a) { m_Gap = a; }
    const CReal& GetExtraEccentricity() const { return m_ExtraEccentricity; }
    void SetExtraEccentricity(const CReal& e) { m_ExtraEccentricity = e; }

    static const char* const kBoltFailure;
    static const char* const kWeldFailure;

protected:
    // The bolt group's bolt is kept while its fix flag is set; the first
    // design's retry lets it choose another.
    void ReleaseFixed() override { m_WebBolts.SetFix(false); }
    void RestoreFixed() override { m_WebBolts.SetFix(true); }
    // The geometry steps the plate types share.
    // The beam runs toward +x (its axis's start x below its end x).
    bool BeamRunsPlusX() const;
    // The beam's four lines start on the support's face line (Line4 toward
    // +x, Line1 toward -x) moved the gap toward the beam.
    void EndBeamAtGap(const CLinkSecI& support);
    // The bolt group's centre level: the first row the first-row offset
    // below the beam's top face.
    CReal BoltCentreZ() const;
    // The plate, its bolts and its rectangle placed on the beam web, the
    // plate's centre c (in the elevation) lifted to the bolt group's centre.
    void PlaceOnWeb(const CPt2D& c);
    // The plate's column-side corners (0 and 3) moved across the gap to the
    // support's face, and the weld on both faces along that edge.
    void PlateToSupport();
    // The plate's weld on both faces along its edge on the support.
    void WeldEdgeToSupport(const CLine& edge);
    // The plate is fillet-welded to a support's wall t thick, whatever an
    // older record says: the weld is present and its leg limits take the
    // plate and that wall (the steel of the member's section; none without
    // a section).
    void WeldToWall(ILinkBan& plate, const CLinkSec& member, const CReal& t);
    // The distance from the plate's weld to the bolts' centre, the shear's
    // lever on the weld: the bolts' eccentricity from the support's face.
    virtual CReal WeldLever() const { return BoltEccentricity(); }
    // The lever of a plate welded to a member's web between its flanges:
    // the bolts' eccentricity from the flange tips and the flange's
    // outstand from the web.
    CReal LeverFromWebOf(const CLinkSec& member) const
    {
        return BoltEccentricity() + (member.Get(SEC_B1) - member.Get(SEC_TW)) / 2.0;
    }
    // A section across the plate (LinkPlateSection.h).
    using SPlateSection = SLinkPlateSection;
    // The section through one bolt column of the group, as deep as the
    // plate rectangle and centred on the group.
    SPlateSection BoltLineSection(const CReal& lever, const char* name) const;
    // The sections whose bending the shear's lever governs: the plate's
    // welded edge at the support (none without the weld).
    virtual std::vector<SPlateSection> PlateSections() const;
    // Each section under N, V and V times its lever (GB 50017-2003 4.1,
    // on the net section where holes cross it): σ = N/A + M/W against f,
    // τ = VS/(It) at its greatest (1.5V/(ht) for a solid section) against
    // fv and the reduced stress (σ² + 3τ²)^0.5 at the worst point of the
    // depth against 1.1f.
    void CheckPlateSections(const CReal& N, const CReal& V);
    // The key of the part those sections cut: the connecting plate; a kind
    // without one names the part that takes its place.
    virtual int32_t PlateSectionKey() const { return m_Plate.GetRowKey(); }
    // The greatest of those ratios over the sections; 0 for none.
    double PlateSectionRatio(const CReal& N, const CReal& V) const;
    // A section of a stiffener the bolts' shear passes through on its way
    // to the support (a lap's stiffener the plate is bolted to): the part
    // gives its thickness, steel and rows' key. Checked after the plate's,
    // under a heading of their own.
    struct SPartSection {
        SPlateSection section;
        const CLinkBanBase* part = nullptr;
    };
    virtual std::vector<SPartSection> PartSections() const { return {}; }
    // The greatest ratio over those sections; 0 for none.
    double PartSectionRatio(const CReal& N, const CReal& V) const;
    // The mark of the plate's weld to the support face at x, in the
    // elevation: its leader rises at 120° by the share of the beam depth.
    void DrawSupportWeldTag(const CPtr<CGraph>& graph, const CReal& x, double depthShare = 0.25);
    // A column member's lines start at the beam axis's level.
    static void StartAtBeamAxis(CLinkSecI& column);
    // The book's expression of the eccentricity e for the bolted width Lx
    // ("10+80/2+0=50").
    virtual CString BoltLeverText(const CReal& Lx, const CReal& e) const;
    // The plate number and the bolt note (every bolt pattern of the group)
    // in the elevation.
    void DrawPlateNotes(const CPtr<CGraph>& graph, const CReal& du, const CReal& dd);
    // A bolt note of the elevation: from the right-bottom bolt's hole edge
    // down past the chain along the bottom (dd under the plate), so that
    // its text stands below the members and clear of their lines.
    void DrawBoltNoteBelow(const CPtr<CGraph>& graph, const CString& note, const CReal& dd);

private:
    CLinkBan m_Plate;
    CBoltGroupRect m_WebBolts;
    CWeldFillet m_WebWeld;
    CLinkBanRect m_PlateRect;
    CReal m_Gap = 10.0;
    CReal m_ExtraEccentricity = 0.0;
};
