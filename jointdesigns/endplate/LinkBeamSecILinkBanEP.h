// The base of the joints whose beam is bolted through an end plate: the end
// plate (listed, stored and designed), the mating plate that each type
// rebuilds from it (the column-side plate, or the other beam's plate), the
// basic-data chapter with the end-plate sketch, the beam and column in the
// elevation, and what every end-plate type shares: the thickness loop of the
// automatic design and the outline of a rib on a plate extension.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "LinkBanEP.h"
#include "Mat.h"
#include "LinkBeamSecI.h"

class CGBlock;
class CLinkBan;
class CWeldFillet;

class CLinkBeamSecILinkBanEP : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecILinkBanEP)

public:
    SBeamInputs BeamInputs() const override { return {SBeamInputs::ANGLE}; }
    // The end plates' extensions, as the end-plate pages hold them: the
    // tension and compression ends, half the extra width; the second
    // plate's of the double-sided types after the first's.
    enum EPlateInput : int32_t {
        IN_PLATE_L1 = 201,
        IN_PLATE_L2,
        IN_PLATE_LATERAL,
        IN_SECOND_L1,
        IN_SECOND_L2,
        IN_SECOND_LATERAL,
        // The thicknesses the plate's checks divide by: the end plate's
        // (and the second plate's) and the beam web's.
        IN_PLATE_T,
        IN_SECOND_T,
        IN_WEB_T,
        // The smallest and largest row (column) count of a segment of the
        // end plate's bolt group, then of the second plate's.
        IN_BOLT_ROWS_MIN,
        IN_BOLT_ROWS_MAX,
        IN_BOLT_COLS_MIN,
        IN_BOLT_COLS_MAX,
        IN_SECOND_BOLT_ROWS_MIN,
        IN_SECOND_BOLT_ROWS_MAX,
        IN_SECOND_BOLT_COLS_MIN,
        IN_SECOND_BOLT_COLS_MAX,
        // The part sequence of the end plate, then of the second plate:
        // the smallest distance between neighbouring parts (and of the
        // first from the tension edge), the smallest clear distance of a
        // bolt row from the face of a flange or stiffener next to it, and
        // the room the last part leaves to the compression edge.
        IN_PLATE_PART_DIST,
        IN_PLATE_BOLT_CLEAR,
        IN_PLATE_PARTS_ROOM,
        IN_SECOND_PART_DIST,
        IN_SECOND_BOLT_CLEAR,
        IN_SECOND_PARTS_ROOM,
    };
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;
    const CLinkSec* LeftBeamMember() const override { return m_pSecondBeam ? m_pSecondBeam : GetColumn(); }

    CLinkBeamSecILinkBanEP();
    CLinkBeamSecILinkBanEP(const CLinkBeamSecILinkBanEP& other);
    CLinkBeamSecILinkBanEP& operator=(const CLinkBeamSecILinkBanEP& other);
    ~CLinkBeamSecILinkBanEP() override;
    bool operator==(const CLinkBeamSecILinkBanEP& other) const { return CLinkBeamSecI::operator==(other); }

    // The family's chapter: beam (and column) section, the end-plate sketch,
    // the end plate.
    void OutputBasic() override;
    // The writer to the joint, the beam, the end plate and extra element 1.
    void SetOutput(COutput* out) override;
    // The elevation and the end-plate face.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    // The beam in the elevation, cut 1.2 column depths beyond the joint.
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    // The beams given in the elevation, each cut 1.2 column depths beyond
    // the joint.
    void DrawBeams(const CPtr<CGraph>& graph, int mode, int view, std::initializer_list<CLinkSecI*> beams);
    // The further members in the elevation only.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;

    // The end plate's bolts, the mating and second plates' with them.
    std::vector<CBolt*> DesignBolts() override;
    CLinkBanEP& EndPlate() { return m_EndPlate; }
    const CLinkBanEP& EndPlate() const { return m_EndPlate; }
    CLinkBanEP& MatePlate() { return m_MatePlate; }
    const CLinkBanEP& MatePlate() const { return m_MatePlate; }
    CLinkSecI* GetSecondBeam() const { return m_pSecondBeam; }
    // The second side of the double-sided types (their left end plate,
    // force sets and forces); null for the others.
    CLinkBanEP* GetSecondPlate() const { return m_pSecondPlate; }
    CLinkForceSets* GetSecondForceSets() const { return m_pSecondForceSets; }
    CLinkForces* GetSecondForces() const { return m_pSecondForces; }

    // A rib on a plate extension of leg length L, against the flange face c
    // (from the beam's end outwards) and the end line b (towards this
    // corner): the triangle of the corner where they meet, the point L
    // beyond b's end and the point L along c, or, when c and b meet at more
    // than a right angle, the parallelogram on those three points.
    static void RibOutline(CLinkBan& rib, const CLine& c, const CLine& b, const CReal& L);

    // The outline lines of a beam by where they lie (flange 1 is to the left
    // of the axis), for the beam's direction s (+1 towards +x).
    struct SBeamFaces {
        CLine& topOuter;
        CLine& topInner;
        CLine& botOuter;
        CLine& botInner;
    };
    static SBeamFaces BeamFaces(CLinkSecI& beam, int s);
    // The flange faces of a vertical column, near (towards the beam of
    // direction s) and far; a column running down has flange 1 on +x, one
    // running up on -x.
    struct SColumnFaces {
        CLine& nearIn;
        CLine& nearOut;
        CLine& farIn;
        CLine& farOut;
    };
    static SColumnFaces ColumnFaces(CLinkSecI& column, int s);
    // The beam's unit normal pointing up.
    static CPt2D BeamUp(const CLinkSecI& beam);
    // The line moved by d along x, and by d along the unit normal n.
    static CLine ShiftX(const CLine& l, const CReal& d);
    static CLine Offset(const CLine& l, const CPt2D& n, const CReal& d);
    // The column face F0 against a beam of direction s: from the beam's top
    // flange face down to the level L2 below its bottom flange face, on the
    // column face line; the beam's four lines then start on F0 moved by gap
    // towards the beam. Returns F0.
    static CLine FaceAndBeamStart(CLinkSecI& beam, int s, const CLine& columnFace, const CReal& L2, const CReal& gap);

    // The far flanges of the columns are drawn from the beam's axis level.
    static void FarFlangesFromAxis(std::initializer_list<CLinkSecI*> columns, int s);

    // The end plate's checks under "端板验算" for the forces given, its rows
    // taken, then the ribs across it (CheckPlateRibs); 1 when they pass.
    int CheckEndPlate(const CReal& M, const CReal& V, const CReal& N, bool ribs);
    // The ribs across an end plate, each at its root on the member's web
    // under the pull of the tension bolts beside it (GB 50017-2003 4.1.1,
    // 4.1.2, 4.1.4), then its fillet welds to that web and to the plate,
    // which carry the pull (7.1.3); true when each passes. The side names
    // the plate where a joint has two.
    bool CheckPlateRibs(CLinkBanEP& plate, const CReal& M, const CReal& V, const CReal& N, const char* side = "");
    // A rib on an end plate's (or mating plate's) extension, the web of
    // the member it continues, and the text of its book line.
    struct SExtensionRib {
        CLinkBan* rib;
        CReal tw;
        const char* text;
    };
    // Each of those ribs that exists at least as thick as the web it
    // continues: the rib is the second supported edge of the outer bolt
    // row's field (CECS 102:2002 7.2.9), which holds only while it is as
    // stiff as the web it stands in line with. A row each keyed to the rib,
    // with its book line; true when all pass.
    bool CheckExtensionRibs(std::initializer_list<SExtensionRib> ribs);
    // A rib thinner than the web of the member it continues made as thick,
    // in the member's steel; a thicker one keeps its own.
    static void RibAsThickAsWeb(CLinkBan& rib, const CLinkSecI& member);
    // Whether a rib of the plate under its load passes those checks, its
    // root and both welds (no rows, no book).
    static bool RibHolds(CLinkBanEP& plate, const CLinkBanEP::SRibLoad& l);
    // Each rib across the plate made taller, in 5 mm steps up to 300 mm,
    // until it holds under the forces of the plate's last automatic design;
    // one no height mends is made thicker in 2 mm steps up to the plate's
    // thickness and raised again; one nothing mends keeps its own size.
    static void SizePlateRibs(CLinkBanEP& plate);
    // The beam's welds on its end plate, the rows taken; 1 when they pass:
    // the web's fillet welds under the shear V and the web's share of N (by
    // area), with their leg, under "梁腹板与端板角焊缝验算"; then each
    // flange's (both faces across its width, the inner one either side of
    // the web) under the flange force |M|/h + |N|/2, h between the flanges'
    // centres, which pulls or presses the flange whatever the signs, under
    // "梁上翼缘与端板角焊缝验算" and "梁下翼缘与端板角焊缝验算" (GB
    // 50017-2003 7.1.3). `side` heads the headings of a double-sided joint.
    int CheckBeamWelds(CLinkSecI& beam, CLinkBanEP& plate, const CReal& M, const CReal& V, const CReal& N,
                       const char* side = "");
    int CheckBeamWelds(const CReal& M, const CReal& V, const CReal& N)
    {
        return CheckBeamWelds(Beam(), m_EndPlate, M, V, N);
    }
    // The flanges' part of those welds alone, for a plate that meets the
    // beam's axis at the angle whose sine is `across`: the flange force
    // pulls across the welds by F·sinα and shears them along the plate by
    // F·cosα.
    int CheckFlangeWelds(CLinkSecI& beam, CLinkBanEP& plate, const CReal& M, const CReal& N, const CString& prefix,
                         double across);
    // The fillet welds of each beam's panel web standing on the mating
    // plate, both faces along its foot (its first two points), under the
    // force Vp normal to the plate and Np along it (the beam's end forces,
    // the joint's, each beam's alike), with their leg at the web's own
    // thickness, under "梁腹板与端板角焊缝验算" after the web's side, the
    // rows keyed to the web; 1 when all pass.
    struct SFoot {
        CLinkBan* web;
        const char* side;
    };
    int CheckEachFoot(std::initializer_list<SFoot> feet, const CReal& Vp, const CReal& Np);
    // The check of the joints on a column flange: the end plate's checks
    // under "端板验算", then the column's panel zone under "节点域验算"
    // (GB 50017-2003 7.4.2 with its web thickness and steel), then the beam
    // web's welds on the end plate, the rows taken after each; 1 when all
    // pass.
    int CheckPlateAndPanel(bool ribs, CLinkSecI& column);
    // The knee of a portal frame: the end plate's checks under "端板验算",
    // then the panel under "节点域验算" as CECS 102:2002 7.2.10 has it,
    // τ = M/(db·dc·tp) ≤ fv with db and dc the beam's and the column's
    // depths less a flange (the end plate's CheckDomain; no check needed
    // with a diagonal stiffener), then the panel's least thickness; the rows
    // taken after each; 1 when all pass. The welds are the kind's own.
    // Where the panel is a plate of its own, the panel's rows are keyed to
    // it.
    int CheckKnee(bool ribs, CLinkSecI& column, const CReal& tp, const CReal& fv, bool diagonal,
                  const CLEle* panelPlate = nullptr);
    // The knee's diagonal stiffener, a pair across the panel's web from its
    // inner corner to its outer one. The panel's shear |M|/db along its
    // edges dc long (CECS 102:2002 7.2.10) is carried by the web up to
    // fv·dc·tp and by the pair for the rest, along its length: N = (|M|/db
    // − fv·dc·tp)/cosθ, cosθ = dc/(db² + dc²)^0.5. The pair, `outstand`
    // each side of the web, is an axial member out of the web's plane (GB
    // 50017-2003 5.1.2: N/(φA) ≤ f, φ of curve b over the diagonal's
    // length, the web's area and stiffness left out since its shear
    // strength is spent), whichever sense M turns the panel; its outstand
    // keeps b/t ≤ (10 + 0.1λ)(235/fy)^0.5, λ taken from 30 to 100 (5.4.1).
    // Its thickness and steel are its library part plate's. Each end of the
    // pair is welded to the plate it stands on, both faces of both plates
    // across the outstand: N splits into the part normal to that plate and
    // the part along it across the welds (GB 50017-2003 7.1.3, the latter
    // taken as shear), at the least leg that carries them within 8.2.7.
    // Rows under "斜加劲肋验算" and its ends' weld headings keyed to it;
    // whether they pass.
    struct SKneeDiagonalSeat {
        // The plate's thickness and steel.
        CReal t;
        CPtr<CMatSteel> steel;
        // Level (normal to it: N·sinθ) or upright (N·cosθ) in the panel.
        bool level = true;
        const char* name = "";
    };
    using KneeDiagonalSeats = std::vector<SKneeDiagonalSeat>;
    bool CheckKneeDiagonal(const CLinkBanSec& diagonal, const CLinkSecI& column, const CReal& outstand, const CReal& tp,
                           const CReal& fv, const KneeDiagonalSeats& seats);
    // The diagonal from the thinnest library plate up, the least whose
    // rows and end welds pass; false, with the message, where none does.
    bool DesignKneeDiagonal(CLinkBanSec& diagonal, const CLinkSecI& column, const CReal& outstand, const CReal& tp,
                            const CReal& fv, const KneeDiagonalSeats& seats);
    // The plate stack on a column top with the beams standing on it through
    // their panel webs, on "Pannel": in the elevation the ribs under the
    // projections, the webs, the end plate and the mating plate edge-on;
    // in the front view the end plate's face.
    void DrawLevelStack(const CPtr<CGraph>& graph, int mode, int view, CLinkBan& rightRib, CLinkBan& leftRib,
                        CLinkBan& rightWeb, CLinkBan& leftWeb);
    // Their numbers in the elevation on "Text": the webs' at their outer
    // edges (points 1–2 of the right web, 0–3 of the left), the ribs' while
    // they exist.
    static void LabelLevelStack(const CPtr<CGraph>& graph, int mode, int view, const CLinkBan& rightRib,
                                const CLinkBan& leftRib, const CLinkBan& rightWeb, const CLinkBan& leftWeb);
    // The end plate's face in the front view: a block "EndPlate" level with
    // the elevation. The second form draws the plate given into a block of
    // the name given and returns the block.
    void DrawEndPlateFace(const CPtr<CGraph>& graph, int mode);
    CGBlock* DrawPlateFace(const CPtr<CGraph>& graph, int mode, const CLinkBanEP& plate, const CString& name);

    // Two lines that do not meet in one point (parallel, apart or on one
    // line, or one of no length).
    static bool RunParallel(const CLine& a, const CLine& b);
    // A rafter on a column top: one tapered section, 500 deep at the joint,
    // for the column running down and the beam rising 1 in 10 (taper type
    // 1); the column is the column member, named "柱".
    void KneeOnColumn(CLinkSecI& column);
    // Two rafters meeting on a column top (taper type 2): the knee's
    // section and right rafter, and the left rafter rising 1 in 10 the
    // other way, the second beam.
    void RaftersOnColumn(CLinkSecI& column, CLinkSecI& left);
    // Leader texts with the plates' numbers at their centres in the
    // elevation, on "Text": each plate always, or only while it exists.
    struct SLabel {
        const CLinkBan* plate;
        bool always;
        double angle;
        bool flip;
        // The mark, when not the plate's own (GetNo).
        CString text = CString();
    };
    static void Labels(const CPtr<CGraph>& graph, std::initializer_list<SLabel> labels);
    // The end plate learns the column flange its bolts pass into: width
    // and the thinner flange's thickness of the column given.
    static void OnColumnFlange(CLinkBanEP& plate, const CLinkSecI& column);
    // The joint's shear and axial force resolved across and along the end
    // plate's line: Vp normal to the plate, Np along it. The axial force
    // pulls along the beam's direction, the shear acts across it.
    void PlateForces(CReal& Vp, CReal& Np) const;
    // What the bolts through plates on which beams stand read of those
    // forces: the force normal to the plates pulls them (of either sign,
    // since the joint's shear fixes no side the reaction lifts to), the
    // one along them shears them.
    static CReal BoltTension(const CReal& Vp) { return LinkFabs(Vp); }
    // What the end plate's bolts, its thickness and the automatic design
    // read of the joint's forces: the shear along the plate (V) and the
    // tension normal to it (N). A plate across the beam's end reads the
    // joint's V and N as they stand; a plate on which the beam stands
    // (level or sloped) reads them resolved onto its own axes.
    virtual void PlateReading(CReal& V, CReal& N) const;
    // The reading of a plate on which the beam stands.
    void StandingPlateReading(CReal& V, CReal& N) const;
    // The steel of a member's section; none without a section.
    static CPtr<CMatSteel> MemberSteel(const CLinkSec& member);
    // A tapered section with its deeper (500 mm) end at the start.
    static CPtr<CSecBase> SwappedTaper();
    // The drawing plane and member number of each element.
    struct SPlace {
        CLEle* e;
        int plane;
        int member;
    };
    static void Place(std::initializer_list<SPlace> places);
    // Each member's outline drawn again from its axis and section: a layout
    // trims the outline it is given, so it starts from the members as they
    // are, not as the last layout cut them.
    static void UncutMembers(std::initializer_list<CLinkSecI*> members)
    {
        for (CLinkSecI* m : members)
            m->SetLine(nullptr);
    }
    // The lower rib takes the upper rib's plate; the end plate learns which
    // ribs back its extensions and how thick they are.
    static void TellRibs(CLinkBanEP& plate, CLinkBan& upper, CLinkBan& lower);

    // How many passes the thickness loop of the automatic design makes at
    // most before it gives up.
    static constexpr int kMaxThicknessPasses = 20;

protected:
    // The end plate's fixed bolt is freed for the first design's retry, and
    // the mating plate's with it where the type asks for that.
    void ReleaseFixed() override;
    void RestoreFixed() override;
    void FreeMateOnRetry() { m_bFreeMate = true; }
    // A web's fillet welds on a plate, both faces along the line, under
    // the force N normal to the plate, the shears along x and y and the
    // moment My that bends the line in the web's plane.
    int CheckWebWelds(ILinkBan& plate, ILinkBan& web, const CLine& line, const CReal& N, const CReal& Vx,
                      const CReal& Vy, const CReal& My = 0.0);
    // A fillet weld group of the lines given between a plate and a part,
    // its leg the least that carries the forces (the largest when none
    // does), checked under the book heading given (none: the caller wrote
    // it); a row head `rowHead`, where given, goes before its rows; 1 when
    // it passes.
    int CheckWeldGroup(ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N,
                       const CReal& Vx, const CReal& Vy, const CReal& My, const CString& heading,
                       const CString& rowHead);
    // The weld group of those lines between the plate and the part, with
    // the leg the forces ask for; and whether it carries them and keeps its
    // leg rules.
    static void LayWeld(CWeldFillet& weld, ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines,
                        const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& My);
    static bool WeldHolds(ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N,
                          const CReal& Vx, const CReal& Vy, const CReal& My);
    // A laid weld's rows, its stress check then its leg rules, appended to
    // rows (the book to out, none without); true when it carries the
    // forces and keeps the rules.
    static bool WeldRows(CWeldFillet& weld, const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& My,
                         COutput* out, CResultInfos& rows);
    // A weld line as long as the stretch from a to b, laid along x: the
    // force normal to the plate is N, the one along the stretch Vx.
    static CLine FootLine(const CPt2D& a, const CPt2D& b);

    // The basic chapter: each beam's section under its title, the column's
    // where it is reported, the end-plate sketch, then each plate under its
    // title.
    struct STitled {
        const CLEle* e;
        const char* title;
    };
    void OutputBasicOf(std::initializer_list<STitled> beams, std::initializer_list<STitled> plates);
    // The design of the end plate for the force normal to it (bolt tension)
    // and along it (bolt shear) without moment, in the thickness loop.
    bool DesignWithoutMoment(bool ribs);

    // The thickness loop of the automatic design: runs the pass (always at
    // least once) and Generate until a pass leaves the thickness of every
    // plate unchanged. A failed pass, or no steady thickness within
    // kMaxThicknessPasses passes, stores the message and gives false.
    // A pass that stores its own message on failure gives passSaysWhy.
    // After each pass the ribs across every plate are sized
    // (SizePlateRibs), so the layout Generate keeps is one whose ribs hold.
    bool ThicknessLoop(std::initializer_list<CLinkBanEP*> plates, const std::function<bool()>& pass,
                       const CString& failure, bool passSaysWhy = false);

    void SetSecondBeam(CLinkSecI* beam) { m_pSecondBeam = beam; }
    // A column running on below and above the joint: the axes, the column
    // and second members, the name "柱", the beam's section copied in.
    void StandOnColumn(CLinkSecI& lower, CLinkSecI& upper);
    void SetSecondSide(CLinkBanEP* plate, CLinkForceSets* sets, CLinkForces* forces)
    {
        m_pSecondPlate = plate;
        m_pSecondForceSets = sets;
        m_pSecondForces = forces;
    }
    void SetExtraEle(CLEle* e) { m_pExtra1 = e; }

private:
    CLinkSecI* m_pSecondBeam = nullptr;
    CLinkBanEP* m_pSecondPlate = nullptr;
    CLinkForceSets* m_pSecondForceSets = nullptr;
    CLinkForces* m_pSecondForces = nullptr;
    CLinkBanEP m_EndPlate;
    CLinkBanEP m_MatePlate;
    CLEle* m_pExtra1 = nullptr;
    bool m_bSavedFix = true;
    bool m_bFreeMate = false;
    bool m_bSavedMateFix = true;
};
