// The base of the rigid laps of a secondary I beam on a main I beam that
// runs square to it, tops level: the secondary flanges butt-welded at the
// main beam's flange tips; stiffeners in the secondary web's plane on the
// far side of the main beam's web (and on the near side where the type has
// one), c1 and c2 short of the flange tips; under a deeper main beam a
// horizontal plate at the secondary bottom flange and lower stiffeners. The
// web bolt group has one plate ply (single shear). The types add how the
// web is joined.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecI.h"

class CLinkBeamSecILap : public CLinkBeamSecICompositXuan {
public:
    // Both beams' lengths and the stiffener set-backs C1, C2.
    SBeamInputs BeamInputs() const override
    {
        return {SBeamInputs::RIGHT | SBeamInputs::LEFT_LENGTH | SBeamInputs::INSETS};
    }
    bool InputValue(int32_t field, double& value) const override;
    // The laps set their own levers from the stiffener and the end gap: the
    // book gives e as it stands.
    SLinkWebLever WebBoltLeverBook(const CReal& /*Lx*/) const override { return SLinkWebLever(); }

    CLinkBeamSecILap(const CLinkBeamSecILap&) = delete;
    // The base part and both clearances.
    CLinkBeamSecILap& operator=(const CLinkBeamSecILap& other);
    ~CLinkBeamSecILap() override;
    bool operator==(const CLinkBeamSecILap& other) const;

    // The base record, then c1 and c2.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void InitEles() override;
    // The near stiffener's width, (B_M − Tw_M)/2 − c2.
    CReal GetPlateOffset() const override;
    // The horizontal plate under a deeper main beam carries the bottom
    // flange's force across it, |Mf|/(h − tf) + |Nf|/2 on its width times
    // its thickness (GB 50017-2003 5.1.1).
    void CheckFlangePlates(const SCompositShare& s) override;
    // The base's checks, then the plate that takes the web's share into
    // the main beam's web (CheckLapStiffener).
    int RunCheck() override;
    // The base's design, then that plate's thickness (DesignLapStiffener).
    bool SizeElements() override;

    // The plate the secondary web's share reaches the main beam's web
    // through, welded to it over the upper stiffeners' height: the part
    // welded (whose section and welds are checked) and the plate whose
    // thickness the layout keeps, which the design steps. The near upper
    // stiffener where the type has one.
    struct SLapStiffener {
        CLinkBanBase* welded = nullptr;
        CLinkBanRect* sized = nullptr;
    };
    virtual SLapStiffener LapStiffener() { return {&m_NearUpper, &m_NearUpper}; }
    // The web's share (N, V, M at the main beam's flange tips, where the
    // joint's forces stand) carried to the main web's face by that plate:
    // its root section, the upper stiffeners' height deep, under N, V and
    // |M| + |V|·(B − tw)/2 (GB 50017-2003 4.1.1, 4.1.2, 4.1.4), and its
    // fillet welds on both faces along the main web, sheared by V along
    // them, pulled across by |N| and bent in the plate's plane by that
    // moment (7.1.3). The rows appended; whether all pass.
    bool CheckLapStiffener(const SCompositShare& s);
    // Whether the plate as it now stands carries that share.
    bool LapStiffenerHolds(const SCompositShare& s);
    // The plate from its layout's thickness up in whole millimetres, the
    // least library plate whose rows pass; false, with the message, where
    // none does (a main web too thin for the welds' legs), the plate left
    // as it was.
    bool DesignLapStiffener();

    CLinkSecI& MainBeam() { return m_MainBeam; }
    CLinkBanRect& FarUpper() { return m_FarUpper; }
    CLinkBanRect& NearUpper() { return m_NearUpper; }
    CLinkBanRect& FarLower() { return m_FarLower; }
    CLinkBanRect& NearLower() { return m_NearLower; }
    CLinkBanRect& Horizontal() { return m_Horizontal; }
    CWeldEnd43& WeldEnd43() { return m_WeldEnd; }
    CReal GetC1() const { return m_C1; }
    CReal GetC2() const { return m_C2; }
    void SetC1(const CReal& c) { m_C1 = c; }
    void SetC2(const CReal& c) { m_C2 = c; }

protected:
    // The main beam (axis along y, not axial, the "被搭接梁" member of its
    // own section) and the weld-end detail; appended after the base's
    // elements: the weld-end detail, the main beam, the far upper, (with
    // nearUpper) the near upper, the far lower and the near lower
    // stiffeners, the horizontal plate (two placements); no arm.
    explicit CLinkBeamSecILap(bool nearUpper);
    // The plates and the beam end from the sections and clearances: the
    // main beam's axis, the weld-end detail, the secondary beam's top level
    // with the main beam's, its end cut at the flange tips, the upper
    // stiffeners, and, under a main beam deeper by more than 0.1 mm, the
    // lower stiffeners and the horizontal plate of the given width. True
    // when the main beam is deeper.
    bool LayLap(const CReal& horizontalWidth);
    // Each flange weld at the thinner of its flange and the plate it meets:
    // the main beam's top flange; the horizontal plate under a deeper main
    // beam, else the main beam's bottom flange.
    void LayLapFlangeButts(bool deeper);
    // The stiffeners' free edges (the near upper one's solid above and below
    // the lapped web, dashed behind it, with nearUpper) and the horizontal
    // plate.
    void DrawLapEdges(CGMani& mani, const CPtr<CGraph>& graph, int mode, int view, bool nearUpper);
    // The lapped secondary web's outline inside the main beam, from the
    // flange tips past the weld gap to Lx inside the near clearance.
    void DrawLappedWeb(CGMani& mani);
    // The plate marks of the far upper stiffener, and of the lower plates
    // where present.
    void LabelFarUpper(CGMani& mani, const CReal& u);
    void LabelLowerPlates(CGMani& mani, const CReal& u);
    // The secondary web's end gap beyond the main beam's flange tips.
    CReal WebEndGap() const { return m_WeldEnd.m_E0; }
    // The upper stiffeners' height: from the main beam's top flange down
    // to the secondary beam's bottom flange.
    CReal UpperHeight() const;
    // The web's share of the joint's forces, as the checks take it, with
    // no book.
    SCompositShare QuietShare();

private:
    CLinkSecI m_MainBeam;
    CLinkBanRect m_FarUpper;
    CLinkBanRect m_NearUpper;
    CLinkBanRect m_FarLower;
    CLinkBanRect m_NearLower;
    CLinkBanRect m_Horizontal;
    CWeldEnd43 m_WeldEnd;
    CReal m_C1 = 10.0;
    CReal m_C2 = 10.0;
};
