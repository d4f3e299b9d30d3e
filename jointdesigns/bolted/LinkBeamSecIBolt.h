// The base of the bolted beam joints: an I-beam spliced with two web plates
// and, on each flange, an outer plate and (where they exist) two inner
// plates, held by a web bolt group and a flange bolt group. The beam meets a
// second beam or a short stub welded to a column. It owns the splice, the
// check run with its force distribution, the automatic design, the general
// and plate size checks and the common drawing steps; a concrete type adds
// its members, builds the geometry and sets its sample forces.
#pragma once

#include <initializer_list>
#include <vector>

#include "BoltGroupRect.h"
#include "LinkBan.h"
#include "LinkBanRing.h"
#include "LinkBeamSecI.h"
#include "LinkPlateSection.h"

// The members' outlines laid again along their axes, as a drawing that cut
// them to its length or an earlier cut against another member left them:
// a generation that starts from here gives the same joint however often it
// runs and whatever was drawn.
inline void LinkRelayOutlines(std::initializer_list<CLinkSec*> members)
{
    for (CLinkSec* m : members) {
        const CLine axis = m->Line();
        m->SetLine(&axis);
    }
}

class CLinkBeamSecIBolt : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecIBolt)

public:
    // The gap to the column flange and the outstand.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::GAP | SBeamInputs::CANTILEVER}; }
    bool InputValue(int32_t field, double& value) const override;

    // Elements after the beam: web plate, upper flange plate, lower flange
    // plates, web bolts, flange bolts, web layout plate, flange layout
    // plate, first and second section plates, rib plate. The layout plates
    // do not exist: they carry the designed sizes only.
    CLinkBeamSecIBolt();
    CLinkBeamSecIBolt(const CLinkBeamSecIBolt& other);
    CLinkBeamSecIBolt& operator=(const CLinkBeamSecIBolt& other);
    ~CLinkBeamSecIBolt() override;

    bool operator==(const CLinkBeamSecIBolt& other) const;
    bool operator!=(const CLinkBeamSecIBolt& other) const { return !(*this == other); }

    // The beam joint's record, then L and a.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
    bool SizeElements() override;
    // The web and flange bolts the design may take from their library
    // where the engineer's fails.
    std::vector<CBolt*> DesignBolts() override { return {&m_WebBolts.Bolt(), &m_FlangeBolts.Bolt()}; }
    void OutputBasic() override;
    void CheckGeneral() override;
    void InitEles() override;
    void SetOutput(COutput* out) override;
    void CenterBolts() override;
    // The elevation, the section and the plan.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    // The plates against the beam they join: flange and web net areas, net
    // section moduli; the chapter "拼接连接板尺寸验算" and four rows.
    void CheckSplicePlates();
    // The dimension chains of the flange splice seen from below.
    void DrawFlangeSpliceDims(const CPtr<CGraph>& graph, const CReal& stub) const;

    // The forces of the two bolt groups for one design method.
    struct SShares {
        CReal Nf, Nw; // axial force of the flanges and of the web
        CReal Ml;     // moment at the centre of the flange plates
        CReal Mf, Mw; // moment of the flanges and of the web
        CReal Vf;     // force on the flange bolt group of one flange
        CReal Vw;     // shear of the web bolt group
    };
    // How the check and the design differ: the check takes the moment at
    // the splice for the type (M alone for the beam splice), the design
    // M + V·(L + a/2) for all; the equal-strength method scales the
    // capacities by `factor` and, with `grossFirst`, takes them from the
    // unweakened section (the design's first pass).
    struct SShareRule {
        bool moveMomentForAll = false;
        double factor = 1.0;
        bool grossFirst = false;
        bool atFace = false; // the moment where the forces act, at the column face
        // With atFace: how far behind the face the stub's welds stand; the
        // shear's moment about them is added.
        CReal behindFace = 0.0;
    };
    // The distribution; its lines go to the writer when one is attached.
    SShares Distribute(int method, const SShareRule& rule);
    // The web bolt group's moment: the web's share and the shear's moment
    // about the group, V·e, e the group centre's distance from the splice
    // line for a layout plate Lw long; with its book lines.
    CReal WebBoltLever(const CReal& Lw) const;
    CReal WebBoltMoment(const CReal& Mw, const CReal& Vw);
    // The web group's layout for those forces, the lever following the
    // plate length the layout chooses.
    bool DesignWebBolts(const CReal& Mw, const CReal& Vw, const CReal& Nw, CReal& hw, CReal& Lw, bool lapLimited);
    // The two web plates' net section through the bolt line nearest the
    // splice: their depth, holes and the shear's lever from the splice
    // line; with the web's moment share beside V·e there.
    SLinkPlateSection WebPlateFirstLine() const;
    double WebPlateSectionRatio(const SShares& s) const;
    void CheckWebPlateSection(const SShares& s);
    // The force the flange plates' net section carries in the check.
    CReal FlangePlateForce(const SShares& s) const;
    // One drawn flange splice plate (the outer plate, or the two inner
    // plates together) at the first bolt line: its share of the whole
    // flange force by its gross area, its net section and its stresses.
    struct SSplicePlateNet {
        const CLinkBanRect* plate = nullptr;
        int count = 0, holes = 0; // plates and holes across them all
        CReal b, t, d0, A, An, N, f;
        bool friction = false;
        double sigma = 0.0, sigmaGross = 0.0, ratio = 0.0;
    };
    std::vector<SSplicePlateNet> FlangeSplicePlates(const SShares& s);
    // Their rows, each keyed to its plate.
    void CheckFlangeSplicePlates(const SShares& s);
    // The distribution of the forces at the column face, without the book;
    // the ring's force T = |Mf|/(h - tf) + |Nf|/2 from it. Welds standing
    // behindFace behind the face (StubWeldSetBack()) take the shear's
    // moment about them too.
    SShares FaceShares(int method, const CReal& behindFace = 0.0);
    // How far behind the column face the stub's welds stand; none here.
    virtual CReal StubWeldSetBack() const { return 0.0; }
    CReal RingTension(const SShares& face) const;
    // The stub web's butt weld to the pipe at the column face: its rows.
    void CheckStubWebWeld(const SShares& face);
    // The stub's flange plates' butt welds to the column there: their rows.
    void CheckStubFlangeWelds(const SShares& face);
    // The beam's flange at the first bolt line, beside the flange plates'
    // net section: its net ratio row, and with friction-type bolts its gross
    // ratio row, each with its own figure.
    void CheckBeamFlangeNet(const SShares& s, const CLinkSecI& beam, const char* name);
    // The beam across the splice from the joint's beam, when it is of
    // another section; null when there is none or it is the same.
    virtual const CLinkSecI* OtherSplicedBeam() const { return nullptr; }
    // The figures of that row.
    struct SFlangeNet {
        int nf = 0, nc = 0;        // the group's rows across and columns along
        CReal d0, B, tf, An, N, f; // hole, governing flange, its net area, force, strength
        bool friction = false;
        // ratio: the larger of the net and gross ratios, the one a design
        // has to meet.
        double sigma = 0.0, sigmaGross = 0.0, ratio = 0.0, netRatio = 0.0, grossRatio = 0.0;
    };
    SFlangeNet BeamFlangeNet(const SShares& s, const CLinkSecI& beam);

    CBoltGroupRect& WebBolts() { return m_WebBolts; }
    CBoltGroupRect& FlangeBolts() { return m_FlangeBolts; }
    CLinkBanRect& WebPlate() { return m_WebPlate; }
    CLinkBanRect& UpperPlate() { return m_UpperPlate; }
    CLinkBanRect& LowerPlate() { return m_LowerPlate; }
    CLinkBanRect& WebLayout() { return m_WebLayout; }
    CLinkBanRect& FlangeLayout() { return m_FlangeLayout; }
    CLinkBanSec& SecPlate1() { return m_SecPlate1; }
    CLinkBanSec& SecPlate2() { return m_SecPlate2; }
    CLinkBan& RibPlate() { return m_Rib; }
    const CLinkBan& RibPlate() const { return m_Rib; }
    // The column ribs' mark: the plate's own unless a kind knows their width.
    virtual CString RibMark() const { return m_Rib.GetNo(); }
    const CReal& GetL() const { return m_L; }
    void SetL(const CReal& L) { m_L = L; }
    const CReal& GetGap() const { return m_a; }
    void SetGap(const CReal& a) { m_a = a; }
    CLinkBanRing* GetExtra() const { return m_pExtra; }
    const CLinkBanRing* PipeRing() const override { return m_pExtra; }

    static const char* const kDesignFailure;

protected:
    void SetExtra(CLinkBanRing* ring) { m_pExtra = ring; }
    // The column below (from the origin down 6000) and above the joint as
    // the column and second members, named "柱", with the column flag
    // given; the upper, then the lower one appended to the elements.
    void AttachColumns(CLinkSec& lower, CLinkSec& upper, int flag);
    // The bolt groups' fixed bolts are freed for the first design's retry.
    void ReleaseFixed() override;
    void RestoreFixed() override;
    // The stub welded to the column and the splice beyond it: the stub
    // flange plates reach L from the column face, the beam starts a beyond
    // them, the splice plates and bolt groups are centred on that gap. On
    // the weak axis the stub is welded to the column web between the
    // flanges.
    void PlaceStubSplice(CLinkSecI& column, bool weakAxis = false);
    // The splice beyond a stub that ends at x = X1 (the beam's lines start
    // there): the beam moved a further on, the plates and bolt groups
    // centred on the gap. zs and ts are the bottom stub flange's mid-plane
    // and thickness, tws the stub web's thickness.
    void PlaceSplice(const CReal& X1, const CReal& zs, const CReal& ts, const CReal& tws);
    // The beam's end in the elevation, moved back along the beam: its part
    // above and below the web splice plates solid, the part behind them
    // hidden.
    void DrawBeamEnd(const CPtr<CGraph>& graph, const CReal& back) const;
    // The drawing scale of the current block.
    static CReal DrawScale(const CPtr<CGraph>& graph);
    // The flange bolt note of the plan, and the flange bolt spacing across
    // the top flange in the front view.
    void FlangeBoltNote(const CPtr<CGraph>& graph);
    void FlangeBoltPitchDims(const CPtr<CGraph>& graph, const CReal& H, const CReal& B1);

private:
    // The splice plate check's steps: the beam's and plates' dimensions it
    // reads, one row judged, the net areas, the net section moduli.
    struct SSpliceDims {
        CReal H, B, tw, tf, Ix;
        int nf = 0, nw = 0;
        CReal d0f, d0w, pw, bu, tu, hp, tp;
        bool lower = false; // the inner flange plates exist
        CReal bl, tl;
    };
    struct SSpliceInertia {
        CReal Ipf1, Ipfb1, Ipf2, Ipfb2, Ipw, Ipbw;
    };
    SSpliceDims SpliceDims() const;
    void JudgeSpliceSize(const char* item, const char* limitFormat, const CReal& value, const CReal& limit, double k);
    void CheckSpliceNetAreas(const SSpliceDims& d);
    CReal SpliceRowSquares(const SSpliceDims& d, bool write) const;
    void SpliceFlangeInertia(const SSpliceDims& d, SSpliceInertia& I);
    void SpliceWebInertia(const SSpliceDims& d, SSpliceInertia& I);
    CReal SplicePlatesNetModulus(const SSpliceDims& d);
    CReal SpliceBeamNetModulus(const SSpliceDims& d);

    CBoltGroupRect m_WebBolts;
    CBoltGroupRect m_FlangeBolts;
    CLinkBanRect m_WebPlate;
    CLinkBanRect m_UpperPlate;
    CLinkBanRect m_LowerPlate;
    CLinkBanRect m_WebLayout;
    CLinkBanRect m_FlangeLayout;
    CLinkBanSec m_SecPlate1;
    CLinkBanSec m_SecPlate2;
    CLinkBan m_Rib;
    CReal m_L = 300.0;
    CReal m_a = 5.0;
    CLinkBanRing* m_pExtra = nullptr;
    bool m_bSavedWebFix = true;
    bool m_bSavedFlangeFix = true;
};
