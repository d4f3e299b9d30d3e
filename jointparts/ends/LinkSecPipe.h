// The member end of a circular hollow column: the outer and inner faces of
// the tube wall on both sides of the axis, the beam meeting it and the
// column above starting on the beam, the wall's diameter-thickness check,
// and its drawing. No plates and no welds of its own.
#pragma once

#include "LinkSec.h"

class CLinkSecPipe : public CLinkSec {
    QD_DECLARE_LELE(CLinkSecPipe)

public:
    // A default pipe section; the lines stay zero until SetSec or SetLine.
    CLinkSecPipe();
    CLinkSecPipe(const CLinkSecPipe& other) = default;
    // The member end (its section cloned) and the members.
    CLinkSecPipe& operator=(const CLinkSecPipe& other) = default;
    ~CLinkSecPipe() override;

    // The member end's record and the four lines.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkSecPipe& other) const;
    bool operator!=(const CLinkSecPipe& other) const { return !(*this == other); }

    CLine& Line1() { return m_Lines[0]; }
    const CLine& Line1() const { return m_Lines[0]; }
    CLine& Line2() { return m_Lines[1]; }
    const CLine& Line2() const { return m_Lines[1]; }
    CLine& Line3() { return m_Lines[2]; }
    const CLine& Line3() const { return m_Lines[2]; }
    CLine& Line4() { return m_Lines[3]; }
    const CLine& Line4() const { return m_Lines[3]; }

    void SetSec(const CPtr<CSecBase>& sec, const CLine* axis) override;
    // The wall's faces at ±D/2 and ±(D/2 - t).
    void SetLine(const CLine* axis) override;
    void Cross(const CReal& x) override;
    // A pipe has no plates.
    void SetDefaultPts() {}
    // The beam meets the pipe: the column runs on half the beam's depth past
    // the joint, the beam stops at the pipe's outer face.
    void InterSec(CLinkSecI& beam);
    // The column above starts on top of the beam.
    void InterSecUpColumn(const CLinkSecI& beam);
    void CheckBeamWTratio() override {}
    // The wall's (D - 2t)/t as a detailing row; it fails only above the
    // upper limit.
    void CheckColWTratio() override;
    // End-on the section; otherwise the outer faces, the dashed inner faces
    // and an arc break line.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    void MoveStarts(const CReal& d);

    CLine m_Lines[4];
};
