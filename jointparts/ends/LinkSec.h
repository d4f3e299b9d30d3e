// The member ends that meet at a joint: the base every member end shares
// (its cross section, its axis in the joint's drawing plane and the plane
// it is seen in), and the concrete wall that carries an embedded plate with
// anchor bars.
#pragma once

#include "LEle.h"
#include "Line.h"
#include "Mat.h"

class CSecBase;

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

    const CPtr<CSecBase>& GetSec() const { return m_Sec; }
    CLine& Line() { return m_Line; }
    const CLine& Line() const { return m_Line; }
    bool IsAxial() const { return m_bAxial; }
    void SetAxial(bool axial) { m_bAxial = axial; }
    // A section value by its id; of the head section of a tapered member.
    CReal Get(int id) const;

    // The element's common record, the section with its key, the axis and
    // the axial flag (4 bytes, the first holding it).
    void SaveCommon(CStream& ar);
    void LoadCommon(CStream& ar);

protected:
    CPtr<CSecBase> m_Sec;

private:
    CLine m_Line;
    bool m_bAxial = true;
};

class CLinkSecWall : public CLinkSec {
    QD_DECLARE_LELE(CLinkSecWall)

public:
    // A rectangle section 1000 high and 300 thick (section value 1); the
    // concrete is taken on first use.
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

private:
    CLine m_Line1;
    CLine m_Line2;
    mutable CPtr<CMatConcrete> m_MatCon;
};
