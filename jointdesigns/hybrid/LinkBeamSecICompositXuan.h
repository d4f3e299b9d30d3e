// The base of the hybrid joints whose beam is spliced at a distance from the
// supporting member (cantilever arm, ring arm, beam splice, rigid lap): the
// flanges butt-welded, the web bolted between two connecting plates (double
// shear), no web fillet weld. It adds the arm length, shares the forces by
// the beam section's flanges and web, and sizes both plates.
#pragma once

#include "LinkBanRing.h"
#include "LinkBeamSecIComposit.h"
#include "LinkSecPipe.h"

class CLinkBeamSecICompositXuan : public CLinkBeamSecIComposit {
    QD_DECLARE_LINK(CLinkBeamSecICompositXuan)

public:
    // The outstand.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::CANTILEVER}; }
    bool InputValue(int32_t field, double& value) const override;

    CLinkBeamSecICompositXuan();
    CLinkBeamSecICompositXuan(const CLinkBeamSecICompositXuan&) = delete;
    // The base part and the arm length.
    CLinkBeamSecICompositXuan& operator=(const CLinkBeamSecICompositXuan& other);
    ~CLinkBeamSecICompositXuan() override;
    bool operator==(const CLinkBeamSecICompositXuan& other) const;

    // The base record, then the arm length.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
    bool SizeElements() override;
    void OutputBasic() override;
    void CheckGeneral() override;
    void InitEles() override;
    void SetOutput(COutput* out) override;
    // The left view; the below view for a member that is not axial, and for
    // an axial one where the type's row says so.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    // The weld-end detail with the drawing flags of the type's row; in the
    // other views a copy of the beam cut to its drawn length.
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    // The supporting members as CLinkBeamSecI draws them, cut to their drawn
    // length for the drawing only: the joint keeps them whole.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;

    // The given width of the web plates for the bolt design; 0 for none.
    virtual CReal GetPlateOffset() const { return 0.0; }

    // The shares' inputs from the beam section: flange area and web area,
    // flange and web moments of inertia.
    SCompositShareIn SectionShareIn() const;

    // The taper-slope row: 0.5·(clear width between the column flanges −
    // beam flange width)/arm length against 0.25; an arm of no length fails
    // the row instead of dividing by it.
    CResultInfo TaperSlopeRow() const;

    // The largest force in one stiffening ring: |M_f|/(H − Tf1) + |N_f|/2.
    CReal RingTension(const SCompositShare& s) const;
    // Whether the joint's forces act at the supporting member's face with
    // the splice at the arm's end beyond it (the beam-to-column arms).
    bool SpliceBeyondFace() const;
    // The moment at the splice, |M| + |V|·(L + a/2) in the sense of M for
    // an arm from the face, else the joint's M; with its book line when the
    // book is asked for and the splice lies beyond the face.
    CReal SpliceMoment(bool book);
    // Each web bolt group sits in the middle of its plate, which starts
    // a/2 from the splice line the shear crosses.
    CReal WebBoltLever(const CReal& Lx) const override;
    SLinkWebLever WebBoltLeverBook(const CReal& Lx) const override;
    // A stub welded to the column, whose welds carry the forces at the
    // column face: its flange plates (none where rings take the flanges)
    // and their thickness, its web plate with the weld's length and the
    // plate's thickness, and how far behind the face the welds stand.
    struct SStubAtFace {
        ILinkBan* flanges = nullptr;
        CReal tf;
        ILinkBan* web = nullptr;
        CReal hw, tw;
        CReal back = 0.0;
    };
    // False where the beam is not carried by such a stub.
    virtual bool StubAtFace(SStubAtFace& /*stub*/) { return false; }
    // Its welds' rows under the shares at the welds.
    void CheckStubAtFace(const SCompositShareIn& in, const SCompositShare& face);
    // The rows of plates a type adds that carry the flanges' share s where
    // the flange welds stand; none here.
    virtual void CheckFlangePlates(const SCompositShare& /*s*/) {}
    // The stiffening ring of a pipe column; none in the other types.
    CLinkBanRing* Ring() const { return m_pRing; }
    const CLinkBanRing* PipeRing() const override { return m_pRing; }

    const CReal& GetArmLength() const { return m_ArmLength; }
    void SetArmLength(const CReal& l) { m_ArmLength = l; }

protected:
    // The type's own ring, which the checks, the design and the general
    // checks then take in; never copied.
    void SetRing(CLinkBanRing* ring) { m_pRing = ring; }
    // The ring's plate from the beam's top flange, its first outstanding
    // plate widened from the flange width until it carries the flange
    // share's tension, the plates across as wide as the flange, the least
    // ring width; false (with the message) when it had to be widened.
    bool DesignRing(const SCompositShare& share);
    // The stub of a pipe column from the pipe and the ring: the rings at the
    // beam flanges, the stub as long as the ring's first outstanding plate
    // (the arm length follows it), the stub web (where the type has one)
    // between the rings, the beam the weld gap beyond the stub, the flange
    // butt welds. The web splice: with a plate pair, a plate each side
    // spanning the gap and a bolt group each side of it; else the stub web's
    // tongue across the gap onto the beam web under one bolt group.
    void LayPipeStub(CLinkSecPipe& below, CLinkSecPipe& above, CLinkBanRing& ring, CLinkBanRect* stubWeb,
                     CWeldEndMem& end, bool platePair);
    // The main drawing of a pipe stub: in the side view the web splice and
    // the rings' outstanding plates, in plan the ring, the web plate and the
    // stub web.
    void DrawPipeStub(const CPtr<CGraph>& graph, int mode, int view, const CLinkSecPipe& pipe, const CLinkBanRing& ring,
                      const CLinkBanRect* stubWeb, const CWeldEndMem& end);
    // The rings' outstanding plates at both flanges in the side view.
    void DrawRingArms(CGMani& mani, const CLinkSecPipe& pipe, const CLinkBanRing& ring, const CWeldEndMem& end);
    // The ring's dimensions and the pipe's section in the plan view.
    void DrawPipeNotes(const CPtr<CGraph>& graph, int mode, int view, const CLinkSecPipe& pipe,
                       const CLinkBanRing& ring);

private:
    CReal m_ArmLength = 300.0;
    CLinkBanRing* m_pRing = nullptr;
};
