// The column of a column base set in concrete (embedded or encased), by its
// shape: an H column, a box column and a cross-shaped column of an I part
// and two T parts. Each shape owns the column's member end and, with four
// flanges, the butt welds of the third and fourth; it gives what depends on
// the shape alone: the order of its elements in the record, the links of
// the welds to the plates they join, the column turned to rise from the
// plate, which welds are in use for a weld type, and the anchor rod layout
// around the column. The joint types hold one shape each and leave the rest
// to their family base.
#pragma once

#include <initializer_list>

#include "AnchorRodGroup.h"
#include "LinkBanSolo.h"
#include "LinkSecBox.h"
#include "LinkSecC.h"
#include "LinkSecI.h"
#include "WeldButt.h"
#include "WeldFillet.h"

class CLEles;

class CBaseColumnShape {
public:
    virtual ~CBaseColumnShape() = default;

    virtual CLinkSec& End() = 0;
    virtual const CLinkSec& End() const = 0;
    // The third and fourth flange butt welds; null for an H column.
    virtual CWeldButt* Weld3() { return nullptr; }
    virtual CWeldButt* Weld4() { return nullptr; }
    // Whether studs stand on all four faces of the column.
    virtual bool StudsOnFourFaces() const { return false; }
    // The thinnest web plate of the column end; null for a shape without
    // one.
    virtual ILinkBan* Web() { return nullptr; }
    // The fillet to the base plate runs along the web(s) too: a web thinner
    // than the plate the fillet is linked to becomes its first plate, so
    // that the leg's upper bound takes the thinner plate joined.
    void BoundFilletByWeb(CWeldFillet& fillet);

    // The member end on its axis from (0, 0) to (0, 6000), the extra welds
    // out of use.
    void Construct();
    // The member end, the first of the shape's elements in the record.
    void AppendEnd(CLEles& eles);
    // The extra welds, fourth then third, the last elements in the record.
    void AppendWelds(CLEles& eles);

    // The welds' links to the column's plates and the base plate: the
    // fillet weld on the column's web, with a weld type other than 0 the
    // flange butt welds on the flanges; the extra welds' plane and member.
    virtual void LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* plate, int weldType) = 0;
    // The column turned to rise from the plate: an axis ending below the
    // limit is mirrored with the member end's part lines.
    virtual void TurnUp(double limit) = 0;
    // The part lines start at y (on top of the plate and its bed).
    virtual void SetPartStarts(double y) = 0;
    // Which welds are in use for the weld type.
    virtual void SwitchWelds(int weldType, CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2) = 0;
    // The butt welds of every flange across the column's foot.
    virtual void InterSecButt(CWeldButt& w1, CWeldButt& w2);
    // The member end's plates at their default points (H and box).
    virtual void SetDefaultPts() {}

    // The rod layout set before the family's design (box: the counts), and
    // after it (H and cross: counts and spacings; a spacing at or below 0
    // becomes the least spacing of the rod).
    virtual void LayOutRodsBefore(CAnchorRodGroup& /*group*/) {}
    virtual void LayOutRodsAfter(CAnchorRodGroup& /*group*/, const CLinkBanSolo& /*plate*/) {}

    // The section's reading 0 (depth, flange width, flange thickness, web
    // thickness) and, for the cross, reading 1 (its width and the I part's).
    struct SParams {
        double h = 0.0, b = 0.0, tf = 0.0, tw = 0.0;
    };
    SParams Params(int reading) const;

protected:
    // The fillet weld on the plate f3, and with a weld type other than 0
    // the first two flange butt welds on the flanges f1 and f3.
    static void LinkMainWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* f1, ILinkBan* f3,
                              int weldType);
    // The ends of the lines mirrored to the other side of y = 0.
    static void MirrorEnds(std::initializer_list<CLine*> lines);
    static void SetStarts(std::initializer_list<CLine*> lines, double y);
};

// What the H and box shapes share: an I-like member end of four part lines
// with its flanges in LinkBan1 and LinkBan3.
template <class TEnd>
class TBaseColumnI : public CBaseColumnShape {
public:
    CLinkSec& End() override { return m_End; }
    const CLinkSec& End() const override { return m_End; }
    TEnd& ColumnEnd() { return m_End; }
    const TEnd& ColumnEnd() const { return m_End; }

    void TurnUp(double limit) override
    {
        if (m_End.Line().GetEdPt().y.toD() < limit)
            MirrorEnds({&m_End.Line(), &m_End.Line1(), &m_End.Line2(), &m_End.Line3(), &m_End.Line4()});
    }
    void SetPartStarts(double y) override
    {
        SetStarts({&m_End.Line1(), &m_End.Line2(), &m_End.Line3(), &m_End.Line4()}, y);
    }
    void SetDefaultPts() override { m_End.SetDefaultPts(); }
    ILinkBan* Web() override { return &m_End.LinkBan2(); }

protected:
    void LinkIWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, int weldType)
    {
        LinkMainWelds(fillet, w1, w2, &m_End.LinkBan1(), &m_End.LinkBan3(), weldType);
    }

    TEnd m_End;
};

class CBaseColumnH : public TBaseColumnI<CLinkSecI> {
public:
    void LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* plate, int weldType) override;
    void SwitchWelds(int weldType, CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2) override;
    // Two rows on one column line: Ly − max(10 trunc(0.3 d + 0.99),
    // 10 trunc(0.05 Ly + 0.99)) apart.
    void LayOutRodsAfter(CAnchorRodGroup& group, const CLinkBanSolo& plate) override;
};

class CBaseColumnBox : public TBaseColumnI<CLinkSecBox> {
public:
    CWeldButt* Weld3() override { return &m_ButtWeld3; }
    CWeldButt* Weld4() override { return &m_ButtWeld4; }
    bool StudsOnFourFaces() const override { return true; }

    void LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* plate, int weldType) override;
    void SwitchWelds(int weldType, CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2) override;
    // Two rows; one column when H > 1.5 B1, else two.
    void LayOutRodsBefore(CAnchorRodGroup& group) override;

private:
    CWeldButt m_ButtWeld3;
    CWeldButt m_ButtWeld4;
};

class CBaseColumnCross : public CBaseColumnShape {
public:
    CLinkSec& End() override { return m_End; }
    const CLinkSec& End() const override { return m_End; }
    CLinkSecC& ColumnEnd() { return m_End; }
    const CLinkSecC& ColumnEnd() const { return m_End; }
    CWeldButt* Weld3() override { return &m_ButtWeld3; }
    CWeldButt* Weld4() override { return &m_ButtWeld4; }
    bool StudsOnFourFaces() const override { return true; }

    // The T parts of 200 × 140 × 10 × 14 (H, B, Tw, Tf) and the plates of
    // the T parts 14, 10, 10 and 14 thick.
    void SetDefaultTParts();

    // ButtWeld3 joins the first T flange, ButtWeld4 the second, each to the
    // base plate.
    void LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* plate, int weldType) override;
    void TurnUp(double limit) override;
    void SetPartStarts(double y) override;
    void SwitchWelds(int weldType, CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2) override;
    void InterSecButt(CWeldButt& w1, CWeldButt& w2) override;
    // The thinnest of the I part's web and the two T parts' webs.
    ILinkBan* Web() override;
    // Two rows and two columns, 10 trunc(0.1 B − 0.2 Tf_I − 0.3 d0 − 4.998)
    // and 10 trunc(0.1 H − 0.2 Tf_T − 0.3 d0 − 4.998) apart.
    void LayOutRodsAfter(CAnchorRodGroup& group, const CLinkBanSolo& plate) override;

private:
    CLinkSecC m_End;
    CWeldButt m_ButtWeld3;
    CWeldButt m_ButtWeld4;
};
