// The concrete wall at a joint: the support of a steel beam fixed to it
// through an embedded plate with anchor bars. Its section is a rectangle
// whose width (section value 1) is the wall's thickness; the anchor bars
// read its concrete.
#pragma once

#include "LinkSec.h"

class CLinkSecWall : public CLinkSec {
    QD_DECLARE_LELE(CLinkSecWall)

public:
    // A rectangle section 1000 high and 300 thick; the concrete is taken on
    // first use.
    CLinkSecWall();
    CLinkSecWall(const CLinkSecWall& other);
    CLinkSecWall& operator=(const CLinkSecWall& other);
    ~CLinkSecWall() override;

    CString GetDesc() const override;
    // The member end's record, the two face lines and the concrete's
    // identifier.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The member ends, the face lines and the very same concrete.
    bool operator==(const CLinkSecWall& other) const;
    bool operator!=(const CLinkSecWall& other) const { return !(*this == other); }

    // The wall's concrete: the material library's default concrete until
    // one is set.
    CPtr<CMatConcrete>& GetMatCon();
    const CPtr<CMatConcrete>& GetMatCon() const;
    void SetMatCon(const CPtr<CMatConcrete>& con);

    // The faces on the negative and the positive side of the axis.
    CLine& Line1() { return m_Line1; }
    const CLine& Line1() const { return m_Line1; }
    CLine& Line2() { return m_Line2; }
    const CLine& Line2() const { return m_Line2; }

    // Lays the wall out along the vertical axis from the joint over 1000 mm,
    // upwards for k = 1, downwards for k = -1.
    void SetLines(int k);
    // The beam meets the wall: the wall runs on half the beam's depth past
    // the joint, the beam stops at the wall's face (measured along the beam,
    // on either side of the wall).
    void InterSec(CLinkSecI& beam);
    // Cuts the (vertical) wall at the distance from the joint.
    void Cross(const CReal& x) override;
    // Both faces and a break line in the wall's own plane.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;

private:
    CLine m_Line1;
    CLine m_Line2;
    mutable CPtr<CMatConcrete> m_MatCon;
};
