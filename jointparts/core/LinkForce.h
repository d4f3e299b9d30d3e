// A set of internal forces acting at a joint: shear, moment and axial force
// with an angle, a length and a draw flag. Plain data: no checks, no bill of
// materials, no book text, no drawing.
#pragma once

#include "LEle.h"

class CLinkForce : public CLEle {
    QD_DECLARE_LELE(CLinkForce)

public:
    // Two insertion points at the origin, all values 0.
    CLinkForce();
    CLinkForce(const CLinkForce& other);
    CLinkForce& operator=(const CLinkForce& other);
    ~CLinkForce() override;

    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkForce& other) const;
    bool operator!=(const CLinkForce& other) const { return !(*this == other); }

    CReal GetVMag() const { return m_V; }
    void SetVMag(const CReal& v) { m_V = v; }
    CReal GetMMag() const { return m_M; }
    void SetMMag(const CReal& m) { m_M = m; }
    CReal GetNMag() const { return m_N; }
    void SetNMag(const CReal& n) { m_N = n; }
    // The force's own angle, not the element's.
    CReal GetAngle() const { return m_ForceAngle; }
    void SetAngle(const CReal& a) { m_ForceAngle = a; }
    CReal GetLen() const { return m_Len; }
    void SetLen(const CReal& l) { m_Len = l; }
    int IsDraw() const { return m_nDraw; }
    void SetDraw(int draw) { m_nDraw = draw; }

    void SetLinkForce(const CReal& M, const CReal& N, const CReal& V);

private:
    CReal m_V, m_M, m_N, m_ForceAngle, m_Len;
    int32_t m_nDraw = 0;
};
