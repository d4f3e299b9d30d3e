// The base every member end shares: the end of one member (beam, column,
// brace, wall) as it meets a joint, with the member's cross section, its
// axis in the joint's drawing plane (from the joint outwards) and the plane
// it is seen in. The kinds (I, box, steel-concrete, built-up cross, pipe,
// angle, wall) derive from it; its operations do nothing here.
#pragma once

#include <vector>

#include "LEle.h"
#include "Line.h"
#include "Mat.h"
#include "SecBase.h"
#include "SecData.h"

class CGBlock;
class COutput;
class CGMani;
class CGraph;
class CLinkSecI;
class CSecBase;
class CWeldButt;
class CWeldFillet;

class CLinkSec : public CLEle {
public:
    CLinkSec() = default;
    CLinkSec(const CLinkSec& other);
    // The element part, a copy of the other's section, the axis and the
    // axial flag.
    CLinkSec& operator=(const CLinkSec& other);
    ~CLinkSec() override;

    // The element parts, equal sections and the axial flag; the axis is not
    // compared.
    bool operator==(const CLinkSec& other) const;
    bool operator!=(const CLinkSec& other) const { return !(*this == other); }

    // Takes (shares) the section and, when given, the axis, and derives the
    // outline from them.
    virtual void SetSec(const CPtr<CSecBase>& /*sec*/, const CLine* /*axis*/) {}
    // Takes the axis when given and derives the outline again.
    virtual void SetLine(const CLine* /*axis*/) {}
    // Cuts the member at the distance from the joint: the outline's far ends
    // move onto the cut.
    virtual void Cross(const CReal& /*x*/) {}
    // The width-thickness checks of a beam and of a column, as rows.
    virtual void CheckBeamWTratio() {}
    virtual void CheckColWTratio() {}
    // Lays out the lines of a fillet weld around the member's end (only the
    // web's lines when webOnly), and the butt welds across its plates.
    virtual void InterSecFillet(CWeldFillet& /*weld*/, int /*webOnly*/) {}
    virtual void InterSecButt(CWeldButt& /*first*/, CWeldButt& /*second*/, CWeldButt* /*third*/, CWeldButt* /*fourth*/)
    {
    }
    // The I-section sizes seen in the plane the member is drawn in (mode 0)
    // or across it (mode 1): depth, width, flange and web thickness, root
    // radius; the last value is the kinds' own.
    virtual void GetSecParam(int mode, CReal& h, CReal& b, CReal& tf, CReal& tw, CReal& r, CReal& extra) const;
    // The member in front view against another member, and the break line at
    // its far end.
    virtual void OutputGraphFront(const CPtr<CGraph>& /*graph*/, const CLinkSecI& /*other*/, bool /*flag*/) const {}
    virtual void GenBreakLine(const CPtr<CGraph>& /*graph*/, int /*n*/, int /*view*/) const {}

    // The section's description.
    CString GetDesc() const override;

    // The outline lines the member holds, in one order; none for a kind
    // that checks none.
    virtual std::vector<const CLine*> OutlineLines() const { return {}; }
    // The same lines as SetSec would lay them now from the axis and the
    // section, without laying them.
    virtual std::vector<CLine> LaidOutlineLines() const { return {}; }
    // Each outline line on the line its axis and section lay (a cut moves
    // its ends only along it): else the line's end stored.
    CString LaidOutRefusal() const override;
    // The axis, the outline lines and the section's dimensions.
    void ListLaid(CLaidValues& out) const override;

    const CPtr<CSecBase>& GetSec() const { return m_Sec; }
    // The section itself, or the head section of a tapered member.
    const CPtr<CSecBase>& GetFirstSec() const;
    CLine& Line() { return m_Line; }
    const CLine& Line() const { return m_Line; }
    CReal GetLength() const { return m_Line.GetLength(); }
    bool IsAxial() const { return m_bAxial; }
    void SetAxial(bool axial) { m_bAxial = axial; }
    // A section value by its id; of the head section of a tapered member.
    CReal Get(int id) const;
    // The axis runs towards +x: its start x is smaller than its end x
    // beyond the tolerance.
    bool RunsTowardsPlusX() const;

    // The element's common record, the section with its key, the axis and
    // the axial flag (4 bytes, the first holding it).
    void SaveCommon(CStream& ar);
    void LoadCommon(CStream& ar);

protected:
    // Shares the section unless it is the one already held.
    void TakeSec(const CPtr<CSecBase>& sec);
    // The cut at distance x from the joint, as a long line: horizontal (Y =
    // ±x) when the axis counts as vertical, else vertical (X = ±x); the sign
    // is that of the axis's direction. The axis is vertical when its x
    // values differ by less than the CReal precision, or, given a width,
    // by less than that width beyond the precision.
    CLine CutLine(const CReal& x, double verticalWidth = 0.0) const;
    // Moves the far end of the line onto the cut.
    static void CutEnd(CLine& l, const CLine& cut);
    // The section's material as steel; empty for another material.
    CPtr<CMatSteel> GetSteel() const;
    // The type code of the section's material; 0 without one.
    int GetSteelCode() const;
    // The one-line report of a member end: tab, the title, the description,
    // "， 材料：" and the material's description, end of line.
    void WriteDescription(const CString& title, COutput* out) const;
    // The end of a width-thickness line: "，限值为：" lo "～" hi "，" and the
    // verdict, end of line. Nothing without a writer.
    void WriteWTTail(double lo, double hi, bool passed) const;

    CPtr<CSecBase> m_Sec;

private:
    CLine m_Line;
    bool m_bAxial = true;
};

// Where two lines meet, taken as infinite lines.
CPt2D LinkSecCross(const CLine& a, const CLine& b);
// The line moved to start at the point at distance d along it from its
// start (a negative d lies before the start).
void LinkSecMoveStart(CLine& l, const CReal& d);
// The butt welds across the end of a member of two walls (or flanges) of
// width b and thickness t, at the mid-lines m1 and m2 of the walls where
// they meet the end line e, and (when given) the two of length `across` and
// thickness tAcross at ±d (the mid-thickness of the other two walls). The
// group is laid about the end's centre (midway between m1 and m2) at level
// 0, whatever level the end stands at.
void LinkSecButtAcross(CWeldButt& w1, CWeldButt& w2, CWeldButt* w3, CWeldButt* w4, const CLine& e, const CLine& m1,
                       const CLine& m2, const CReal& b, const CReal& t, const CReal& across, const CReal& tAcross,
                       const CReal& d);
// The mid-line of the plate between two outline lines.
CLine LinkSecMidLine(const CLine& a, const CLine& b);
// The section's own outline drawing added as one block (an empty drawing
// when it has none); centred moves a block standing at the origin by
// (-Cx, -Cy) of the section, so that its centroid lies there.
CGBlock* LinkSecAddSection(CGMani& mani, const CPtr<CSecBase>& sec, bool centred);
// The quarter turn of a section seen end-on from the other side.
constexpr double kLinkSecQuarterTurn = 1.57079632679485;
