#pragma once
// Equivalent end forces of the loads on a line element (CEGuide).
//
// Before a member's frame analysis each load on a line element is turned into
// the two force vectors it causes at the element's ends, in the element's
// local axes, and added into the member's finite-element data under each
// end's identifier and the load's basic load case. A load is split into its
// parts along the local axes; each transverse part is guided under the end
// condition of its plane of bending (R rigid, J hinged, end 1 then end 2), and
// each piece of it (concentrated force, concentrated moment, uniform piece,
// rising piece) goes through the fixed-end formulas of a prismatic element or,
// on request, of an element whose bending stiffness grows along it as
// EI0 (1 + k x / L)^2.2 (taper kind 0) or EI0 (1 + k (L - x) / L)^2.2 (kind 1).

class CCoord;
class CD6;
class CELine;
class CEndRls;
class CFEData;
class CLoad;

class CEGuide {
public:
    // Adds the equivalent end forces of the whole load. A null system (all
    // axes zero) stands for the element's own local system. A load without a
    // basic load case has no case to file its forces under and adds nothing.
    static void Guide(CFEData& data, const CELine& line, const CLoad& load, const CEndRls& rls1, const CEndRls& rls2,
                      const CCoord& coord);

    // One load part whose direction is local, under one end condition.
    static void GuideRR(CFEData& data, const CELine& line, const CLoad& load);
    static void GuideRJ(CFEData& data, const CELine& line, const CLoad& load);
    static void GuideJR(CFEData& data, const CELine& line, const CLoad& load);
    static void GuideJJ(CFEData& data, const CELine& line, const CLoad& load);

    CEGuide& operator=(const CEGuide&) { return *this; }

    // The taper kind of a prismatic element.
    enum { TAPER_NONE = -1 };

private:
    friend struct CEGuideFormulas; // the formula tests

    enum Cond { RR, RJ, JR, JJ };
    static void GuideCond(Cond cond, CFEData& data, const CELine& line, const CLoad& load);

    // L element length; axis 1 x, 2 y, 3 z (any other adds nothing); a the
    // position from end 1; w, s the length and start of a distributed piece;
    // a rising piece grows from 0 at s to q at s + w. Each adds into e1, e2.
    static void CMGuideRR(double L, int axis, double a, double M, CD6& e1, CD6& e2, int taper, double k);
    static void CMGuideRJ(double L, int axis, double a, double M, CD6& e1, CD6& e2, int taper, double k);
    static void CMGuideJR(double L, int axis, double a, double M, CD6& e1, CD6& e2, int taper, double k);
    static void CMGuideJJ(double L, int axis, double a, double M, CD6& e1, CD6& e2);
    static void CFGuideRR(double L, int axis, double a, double P, CD6& e1, CD6& e2, int taper, double k);
    static void CFGuideRJ(double L, int axis, double a, double P, CD6& e1, CD6& e2, int taper, double k);
    static void CFGuideJR(double L, int axis, double a, double P, CD6& e1, CD6& e2, int taper, double k);
    static void CFGuideJJ(double L, int axis, double a, double P, CD6& e1, CD6& e2);
    static void UFGuideRR(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k);
    static void UFGuideRJ(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k);
    static void UFGuideJR(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k);
    static void UFGuideJJ(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2);
    static void TFGuideRR(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k);
    static void TFGuideRJ(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k);
    static void TFGuideJR(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k);
    static void TFGuideJJ(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2);
};
