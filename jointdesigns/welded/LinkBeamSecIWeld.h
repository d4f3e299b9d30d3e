// The base of the all-welded beam joints: the flanges butt welded with full
// penetration, the web fillet welded on both faces between the weld access
// holes of the beam end. It owns the four weld elements, distributes the
// forces between the flange butt welds and the web fillet welds, designs the
// web weld's leg and the flange welds' grade and run-off tabs, writes the
// check and basic-data chapters and draws the beam end; a concrete type adds
// its members and places the welds.
#pragma once

#include "LinkBeamSecI.h"
#include "WeldButt.h"
#include "WeldEnd.h"
#include "WeldFillet.h"

class CGMani;

class CLinkBeamSecIWeld : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecIWeld)

public:
    // Elements after the beam: web fillet weld, top flange butt weld,
    // bottom flange butt weld, weld end detail.
    CLinkBeamSecIWeld();
    CLinkBeamSecIWeld(const CLinkBeamSecIWeld& other);
    CLinkBeamSecIWeld& operator=(const CLinkBeamSecIWeld& other);
    ~CLinkBeamSecIWeld() override;
    bool operator==(const CLinkBeamSecIWeld& other) const { return CLinkBeamSecI::operator==(other); }

    int RunCheck() override;
    // The welds for the shares the design method gives them. A web weld no
    // leg carries fails with its message; flange welds that fail at their
    // best fail the design, the message naming the first failing row of the
    // joint's check.
    bool SizeElements() override;
    void OutputBasic() override;
    void CheckGeneral() override;
    void InitEles() override;
    void SetOutput(COutput* out) override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void PrepareWeldMarks(const CPtr<CGraph>& graph, CWeldEndMem& drawn) const override;

    // The forces of the flange butt welds (1) and the web fillet weld (2).
    struct SShares {
        CReal N1, N2, M1, M2, V2;
    };
    // The distribution of the design method over the welds as they stand:
    // the flanges as one combined butt weld. Shares with no weld section to
    // divide by stay 0, so the weld checks then fail. Writes its lines while
    // a writer is attached.
    SShares Distribute(int method, CWeldButt& combined);

    CWeldFillet& WebWeld() { return m_WebWeld; }
    CWeldButt& TopButt() { return m_TopButt; }
    CWeldButt& BottomButt() { return m_BottomButt; }
    CWeldEnd43& WeldEnd() { return m_WeldEnd; }

protected:
    // The web fillet weld on both faces of the web between the access holes:
    // on the clear web from the start of `from` to the start of `to`, from Rc
    // to (its length - Hc).
    void PlaceWebWeld(const CLine& from, const CLine& to);
    // The weld end detail takes the beam's flanges, depth and angle.
    void FitWeldEnd();
    void FitWeldEnd(CWeldEnd43& end) const;
    // Where the beam end meets the column: its face, the pipe's outer face
    // or half the depth of an H or box.
    virtual CReal ColumnFace() const;
    // The sizes the check takes, in the elevation beside the beam's drawn
    // end: the beam's depth and the web weld's length between the access
    // holes.
    void DrawWeldDims(const CPtr<CGraph>& graph, int view) const;
    // The web weld's mark with its leg at the column face.
    void AddWebWeldTag(CGMani& mani) const;
    // The web weld's length as placed: the clear web less both access holes.
    CReal WebWeldLength() const;

private:
    // The flange butt welds and the web weld that carry the shares they
    // leave one another; on failure the message says which.
    bool DesignWelds();
    // The least web weld leg between its limits that carries the shares it
    // draws itself; false when none does.
    bool DesignWebWeld();
    // The seismic rows of the web weld as it stands (true without seismic
    // design); the joint's rows stay as they were.
    bool SeismicWebWeldPasses();

    CWeldFillet m_WebWeld;
    CWeldButt m_TopButt;
    CWeldButt m_BottomButt;
    CWeldEnd43 m_WeldEnd;
};
