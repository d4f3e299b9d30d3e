// The I member end (beam or column), base of the box and steel-concrete
// ends: four outline lines (the faces and edges of the member as drawn in
// the joint's plane, from the joint outwards) and its two flanges and web as
// plates. It derives the outline from section and axis, cuts itself and
// other members, lays out welds and the plates next to it, gives its
// capacities and width-thickness checks, the ultimate capacities of seismic
// connections, and draws itself.
//
// Outline lines: with the web in the drawing plane (axial) Line1 and Line2
// are the outer and inner faces of flange 2 (on the negative side), Line3
// and Line4 the inner and outer faces of flange 1; with the flanges in the
// plane Line1 and Line4 are the flange edges, Line2 and Line3 the web faces.
#pragma once

#include <array>

#include "LinkBan.h"
#include "LinkSec.h"

class CBoltGroupRect;
class CLinkBanRect;
class COutput;

class CLinkSecI : public CLinkSec {
    QD_DECLARE_LELE(CLinkSecI)

public:
    // A default I section on a zero axis.
    CLinkSecI();
    CLinkSecI(const CLinkSecI& other) = default;
    // The member end (its section cloned) and the members.
    CLinkSecI& operator=(const CLinkSecI& other) = default;
    ~CLinkSecI() override;

    // The member end's record, the four lines, TaperType and the three
    // plates.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkSecI& other) const;
    bool operator!=(const CLinkSecI& other) const { return !(*this == other); }

    // Shares the section, gives the plates its flange and web thicknesses
    // and steel (of the head section of a tapered member) and derives the
    // outline.
    void SetSec(const CPtr<CSecBase>& sec, const CLine* axis) override;
    // A uniform member's lines are the axis moved sideways; a tapered
    // member's join its head section at the start to its tail section at the
    // end, the shallower end centred and the deeper placed by TaperType (0
    // keeps Line1 parallel to the axis, 1 Line4, any other centres it too).
    void SetLine(const CLine* axis) override;
    std::vector<const CLine*> OutlineLines() const override { return {&m_Line1, &m_Line2, &m_Line3, &m_Line4}; }
    std::vector<CLine> LaidOutlineLines() const override;
    // With the plates of its flanges and web.
    void ListLaid(CLaidValues& out) const override;
    // Moves the far ends of the four lines onto the cut.
    void Cross(const CReal& x) override;
    // The plates' default points after the cutting.
    void SetDefaultPts();
    // tab, the title, the description and the material, end of line.
    void OutputBasicInfo(const CString& title, COutput* out) const override;

    CLine& Line1() { return m_Line1; }
    const CLine& Line1() const { return m_Line1; }
    CLine& Line2() { return m_Line2; }
    const CLine& Line2() const { return m_Line2; }
    CLine& Line3() { return m_Line3; }
    const CLine& Line3() const { return m_Line3; }
    CLine& Line4() { return m_Line4; }
    const CLine& Line4() const { return m_Line4; }
    CLinkBanSec& LinkBan1() { return m_LinkBan1; }
    const CLinkBanSec& LinkBan1() const { return m_LinkBan1; }
    CLinkBanSec& LinkBan2() { return m_LinkBan2; }
    const CLinkBanSec& LinkBan2() const { return m_LinkBan2; }
    CLinkBanSec& LinkBan3() { return m_LinkBan3; }
    const CLinkBanSec& LinkBan3() const { return m_LinkBan3; }
    int GetTaperType() const { return m_nTaperType; }
    void SetTaperType(int type) { m_nTaperType = type; }

    // ---- cutting and welds
    // This member's face is met by the other, framing into its side: the
    // other starts on the face turned towards it, this member stops at the
    // other's far flange face.
    void InterSec(CLinkSecI& other);
    // Two members meeting end to end on a mitre.
    void InterSecS(CLinkSecI& other);
    // The butt welds of the two flanges across the start face: the first
    // at flange 2 with thickness Tf1, the second at flange 1 with Tf2; the
    // third and fourth walls' welds serve a box only.
    void InterSecButt(CWeldButt& first, CWeldButt& second, CWeldButt* third, CWeldButt* fourth) override;
    // The fillet weld around the end's plan (twelve lines), or only its two
    // web lines.
    void InterSecFillet(CWeldFillet& weld, int webOnly) override;

    // ---- capacities; each writes its formula into the open book line
    // while a writer is lent
    CReal GetA_Flange() const;
    CReal GetA_Web() const;
    CReal GetI_Flange() const;
    CReal GetI_Web() const;
    // Shear capacity of the web, net of one hole per bolt row.
    virtual CReal GetV_Web(const CBoltGroupRect* webBolts) const;
    // Moment capacity of the section net of the flange and web holes.
    virtual CReal GetM_Flg(const CBoltGroupRect* flangeBolts, const CBoltGroupRect* webBolts) const;
    // Plastic moment (strong or weak axis) reduced for an axial force above
    // half the web's squash load.
    virtual CReal GetM_Plastic(const CReal& N, int strongAxis) const;
    // The plastic shear demand: the larger of 2.6·Mp/L and 0.58·hw·tw·fy.
    CReal GetV_Plastic(const CReal& Mp, const CReal& L) const;
    // Width-thickness ratios of the flange's outstanding part and the web,
    // as two rows; a ratio fails only above its upper limit.
    void CheckBeamWTratio() override;
    void CheckColWTratio() override;

    // ---- ultimate capacities of seismic connections (one row each)
    void CheckMu_Bolt(const CBoltGroupRect& flangeBolts, const CLinkBanRect& upperPlate,
                      const CLinkBanRect& lowerPlates, const CReal& Mbp);
    void CheckVu_Bolt(const CBoltGroupRect& webBolts, const CReal& Vbp);
    void CheckMu_Weld(const CWeldFillet& webWeld, const CReal& Mbp, const CReal& r);
    void CheckVu_Weld(const CWeldFillet& webWeld, const CReal& Vbp);
    void CheckMu_Composite(const CBoltGroupRect& webBolts, const CReal& Mbp);
    void CheckVu_Composite(const CLinkBanRect& webPlate, const CBoltGroupRect& webBolts, const CReal& Vbp,
                           const CReal& r);

    // ---- drawing
    // In its own plane the outline and a break line; end-on the section;
    // seen across its flanges the flange edges and dashed web faces.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;
    void GenBreakLine(const CPtr<CGraph>& graph, int n, int view) const override;
    void OutputGraphFront(const CPtr<CGraph>& graph, const CLinkSecI& other, bool flag) const override;

    // ---- plates at the joint (each clears the plate's points first)
    CPt2D InterSecWebBan(CLinkBan& plate, const CReal& h, const CReal& b, const CReal& ct, const CReal& cb,
                         const CReal& e);
    CPt2D InterSecWebBanF(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b, const CReal& c1,
                          const CReal& c2);
    CPt2D InterSecWebBan_Xuan(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b, const CReal& c1,
                              const CReal& c2, const CReal& ct, const CReal& cb);
    CPt2D InterSecWebBanLL(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b, const CReal& c,
                           bool flushBottom);
    CPt2D InterSecWebBanLL(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b, const CReal& c1,
                           const CReal& c2);
    void InterSecCorverBan(CLinkBan& plate, const CLinkSecI& other, int mode);
    void InterSecCorverBanF(CLinkBan& plate, CLinkSecI& other, const CReal& g);
    void InterSecCorverBan_Xuan(CLinkBan& plate, CLinkSecI& other, const CReal& g);
    void InterSecRibBan(CLinkBan& plate, const CLinkSecI& other) const;
    void InterSecRibBan(CLinkBan& plate, const CReal& a, const CReal& spare, const CReal& c, const CReal& d) const;
    void InterSecRibBanF(CLinkBan& plate, const CLinkSecI& other) const;
    void InterSecRibBan1F(CLinkBan& plate, CLinkSecI& other, const CReal& g, int mode) const;
    void InterSecRibBan1_Xuan(CLinkBan& plate, CLinkSecI& other, const CReal& g, int mode) const;
    // The web's clear height at the distance b from the start face, inset
    // by a from both flanges (a difference in y).
    CReal GetMaxH(const CReal& a, const CReal& b) const;
    // The height left for a plate b long on the web from the start face;
    // 0 when the band closes.
    CReal GetLinkBanMaxH(const CReal& a, const CReal& b) const;
    // Distances of the plate's top and bottom edges from the outer faces of
    // flange 1 and flange 2.
    CReal Getdu(const CLinkBanRect& plate) const;
    CReal Getdd(const CLinkBanRect& plate) const;

protected:
    // The verdict that ends the ultimate-capacity checks: demand against
    // capacity, one row (first key 0, or the identifier's low half when
    // keyed), the verdict line. A moment check writes its factor eta.
    void UltimateVerdict(const CReal& demand, const CReal& capacity, bool momentKind, double eta, bool keyed);

private:
    void CheckWT(bool beam);
    // The end-on section block, or the side view across the flanges.
    void DrawAcross(CGraph& graph, int view) const;
    // The lengthening of the web lines at the break symbol.
    CReal BreakAllowance(const CGraph& graph) const;
    // Clear width between the flange tips and between the web faces as
    // drawn (a box uses its outer width and its clear width between webs).
    void DrawnWidths(CReal& b1, CReal& tw) const;
    // The four outline lines the axis and the section lay, in SetLine's
    // order; of a uniform member on axis a.
    std::array<CLine, 4> LaidLines() const;
    std::array<CLine, 4> LaidUniform(const CLine& a, const CReal& cy, const CReal& tf1, const CReal& tw,
                                     const CReal& tf2, const CReal& h, const CReal& b1) const;
    void SetOutline(const std::array<CLine, 4>& lines);

    CLine m_Line1;
    CLine m_Line2;
    CLine m_Line3;
    CLine m_Line4;
    CLinkBanSec m_LinkBan1;
    CLinkBanSec m_LinkBan2;
    CLinkBanSec m_LinkBan3;
    int32_t m_nTaperType = 0;
};
