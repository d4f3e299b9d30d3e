#include "LinkSec.h"

#include "LEleSec.h"
#include "Mats.h"
#include "SecData.h"
#include "SecRect.h"
#include "SecTaper.h"

// ---------------------------------------------------------------- CLinkSec

namespace {

// A line as start x, start y, end x, end y.
void SaveLine(CStream& ar, const CLine& l)
{
    ar << l.GetStPt().x << l.GetStPt().y << l.GetEdPt().x << l.GetEdPt().y;
}

void LoadLine(CStream& ar, CLine& l)
{
    CReal x1, y1, x2, y2;
    ar >> x1 >> y1 >> x2 >> y2;
    if (ar.IsAttached())
        l.Set(x1, y1, x2, y2);
}

} // namespace

CLinkSec::CLinkSec(const CLinkSec& other) : CLEle(other) { *this = other; }

CLinkSec& CLinkSec::operator=(const CLinkSec& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_Sec = LEleCopySec(other.m_Sec);
    m_Line = other.m_Line;
    m_bAxial = other.m_bAxial;
    return *this;
}

CLinkSec::~CLinkSec() = default;

bool CLinkSec::operator==(const CLinkSec& other) const
{
    return CLEle::operator==(other) && LEleSameSec(m_Sec, other.m_Sec) && m_bAxial == other.m_bAxial;
}

CReal CLinkSec::Get(int id) const
{
    if (!m_Sec)
        return 0.0;
    if (const CSecTaper* taper = dynamic_cast<const CSecTaper*>(m_Sec.get()))
        return taper->GetSec1() ? taper->GetSec1()->Get(id) : CReal(0.0);
    return m_Sec->Get(id);
}

void CLinkSec::SaveCommon(CStream& ar)
{
    if (!m_Sec)
        CStream::ThrowWriteError();
    CLEle::SaveCommon(ar);
    LEleSaveSec(ar, m_Sec);
    SaveLine(ar, m_Line);
    const uint8_t flag[4] = {static_cast<uint8_t>(m_bAxial ? 1 : 0), 0, 0, 0};
    ar.Write(flag, sizeof flag);
}

void CLinkSec::LoadCommon(CStream& ar)
{
    CLEle::LoadCommon(ar);
    if (!ar.IsAttached())
        return;
    m_Sec = LEleLoadSec(ar);
    LoadLine(ar, m_Line);
    uint8_t flag[4] = {0, 0, 0, 0};
    ar.Read(flag, sizeof flag);
    m_bAxial = flag[0] != 0;
}

// ---------------------------------------------------------------- CLinkSecWall

CLinkSecWall::CLinkSecWall()
{
    CSecRect* rect = new CSecRect;
    rect->Set(SEC_H, 1000.0);
    rect->Set(SEC_B, 300.0);
    m_Sec = CPtr<CSecBase>(rect);
}

CLinkSecWall::CLinkSecWall(const CLinkSecWall& other) : CLinkSec(other) { *this = other; }

CLinkSecWall& CLinkSecWall::operator=(const CLinkSecWall& other)
{
    if (this == &other)
        return *this;
    CLinkSec::operator=(other);
    m_Line1 = other.m_Line1;
    m_Line2 = other.m_Line2;
    m_MatCon = other.GetMatCon();
    return *this;
}

CLinkSecWall::~CLinkSecWall() = default;

CString CLinkSecWall::GetDesc() const { return GetType(); }

void CLinkSecWall::Save(CStream& ar)
{
    SaveCommon(ar);
    SaveLine(ar, m_Line1);
    SaveLine(ar, m_Line2);
    const CPtr<CMatConcrete>& con = GetMatCon();
    ar << static_cast<int64_t>(con ? con->GetID() : 0);
}

void CLinkSecWall::Load(CStream& ar)
{
    LoadCommon(ar);
    LoadLine(ar, m_Line1);
    LoadLine(ar, m_Line2);
    int64_t id = 0;
    ar >> id;
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    CPtr<CMatConcrete> con = mats ? CPtr<CMatConcrete>(mats->GetMat(id)) : CPtr<CMatConcrete>();
    if (ar.IsAttached() && con)
        SetMatCon(con);
}

bool CLinkSecWall::operator==(const CLinkSecWall& other) const
{
    return CLinkSec::operator==(other) && m_Line1 == other.m_Line1 && m_Line2 == other.m_Line2 &&
           GetMatCon().get() == other.GetMatCon().get();
}

const CPtr<CMatConcrete>& CLinkSecWall::GetMatCon() const
{
    if (!m_MatCon) {
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
            m_MatCon = mats->GetDefaultConcrete();
    }
    return m_MatCon;
}

CPtr<CMatConcrete>& CLinkSecWall::GetMatCon()
{
    static_cast<const CLinkSecWall*>(this)->GetMatCon();
    return m_MatCon;
}

void CLinkSecWall::SetMatCon(const CPtr<CMatConcrete>& con)
{
    if (con.get() != m_MatCon.get())
        m_MatCon = con;
}

QD_IMPLEMENT_LELE(CLinkSecWall, "LEle.LinkSec.Wall")
