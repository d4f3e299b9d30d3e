// The concrete wall end: its concrete, outline lines and drawing.
#include "LinkSecWall.h"

#include <cmath>

#include "BreakLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LinkSecI.h"
#include "Mats.h"
#include "SecData.h"
#include "SecRect.h"

CLinkSecWall::CLinkSecWall()
{
    CSecRect* rect = new CSecRect;
    rect->Set(SEC_H, 1000.0);
    rect->Set(SEC_B, 300.0);
    m_Sec = CPtr<CSecBase>(rect);
}

CLinkSecWall::CLinkSecWall(const CLinkSecWall& other) : CLinkSec(other)
{
    *this = other;
}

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

CString CLinkSecWall::GetDesc() const
{
    return GetType();
}

void CLinkSecWall::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_Line1 << m_Line2;
    const CPtr<CMatConcrete>& con = GetMatCon();
    ar << static_cast<int64_t>(con ? con->GetID() : 0);
}

void CLinkSecWall::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_Line1 >> m_Line2;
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

void CLinkSecWall::SetLines(int k)
{
    Line() = CLine(0.0, 0.0, 0.0, 1000.0 * k);
    const CReal half = Get(SEC_B) / 2.0;
    m_Line1 = Line().Parallel(-half);
    m_Line2 = Line().Parallel(half);
}

void CLinkSecWall::InterSec(CLinkSecI& beam)
{
    const CReal hb = beam.Get(SEC_H);
    LinkSecMoveStart(m_Line1, -hb / 2.0);
    LinkSecMoveStart(m_Line2, -hb / 2.0);
    // The face lies half the wall's thickness from the axis across it; along
    // an inclined beam that is longer by 1/|cos θ|, whichever side of the
    // wall the beam comes from. A beam along the wall never reaches a face.
    const double c = std::fabs(std::cos(beam.Line().GetAngle().toD()));
    if (!(CReal(c) > 0.0))
        return;
    const CReal a = Get(SEC_B).toD() / 2.0 / c;
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        LinkSecMoveStart(*l, a);
}

void CLinkSecWall::Cross(const CReal& x)
{
    // The wall always stands upright, whatever its axis.
    const CReal y = Line().GetStPt().y > Line().GetEdPt().y ? -x : x;
    const CLine cut(-1e99, y, 1e99, y);
    CutEnd(m_Line1, cut);
    CutEnd(m_Line2, cut);
}

void CLinkSecWall::OutputGraph(const CPtr<CGraph>& graph, int /*n*/, int view, bool /*dashed*/) const
{
    if (!graph || GetProjectType(view) != 0)
        return;
    // The wall is its joint's support: it draws on the layer the joint made
    // current.
    CGMani& mani = *graph->GetMani();
    mani.AddLine(m_Line1);
    mani.AddLine(m_Line2);
    mani.AddT(CBreakLine(m_Line1.GetEdPt(), m_Line2.GetEdPt()));
}

QD_IMPLEMENT_LELE(CLinkSecWall, "LEle.LinkSec.Wall")
