// The angle cleat: one leg's outline lines, its two legs as plates, drawing.
#include "LinkSecL.h"

#include <algorithm>
#include <iterator>

#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "Output.h"
#include "SecL.h"

CLinkSecL::CLinkSecL()
{
    SetSec(CPtr<CSecBase>(new CSecL));
}

CLinkSecL::~CLinkSecL() = default;

bool CLinkSecL::operator==(const CLinkSecL& other) const
{
    return CLinkSec::operator==(other) && std::equal(std::begin(m_Lines), std::end(m_Lines), other.m_Lines) &&
           m_LinkBan1 == other.m_LinkBan1 && m_LinkBan2 == other.m_LinkBan2 && m_Len == other.m_Len &&
           m_nLType == other.m_nLType;
}

void CLinkSecL::Save(CStream& ar)
{
    SaveCommon(ar);
    for (const CLine& l : m_Lines)
        ar << l;
    m_LinkBan1.Save(ar);
    m_LinkBan2.Save(ar);
    ar << m_Len << m_nLType;
    const uint8_t flag[4] = {static_cast<uint8_t>(m_bLeftA ? 1 : 0), 0, 0, 0};
    ar.Write(flag, sizeof flag);
}

void CLinkSecL::Load(CStream& ar)
{
    LoadCommon(ar);
    for (CLine& l : m_Lines)
        ar >> l;
    m_LinkBan1.Load(ar);
    m_LinkBan2.Load(ar);
    ar >> m_Len >> m_nLType;
    uint8_t flag[4] = {static_cast<uint8_t>(m_bLeftA ? 1 : 0), 0, 0, 0};
    ar.Read(flag, sizeof flag);
    m_bLeftA = flag[0] != 0;
}

void CLinkSecL::SetSec(const CPtr<CSecBase>& sec)
{
    TakeSec(sec);
    const CPtr<CMatSteel> steel = GetSteel();
    m_LinkBan1.SetSBan(Get(SEC_TW), steel);
    m_LinkBan2.SetSBan(Get(SEC_TF), steel);
}

void CLinkSecL::SetLine(const CLine* /*axis*/)
{
    const bool axial = IsAxial();
    const CReal c = axial ? Get(SEC_CY) : Get(SEC_CX);
    const CReal offsets[3] = {-c, (axial ? Get(SEC_TW) : Get(SEC_TF)) - c, (axial ? Get(SEC_H) : Get(SEC_B)) - c};
    for (int i = 0; i < 3; ++i)
        m_Lines[i] = Line().Parallel(offsets[i]);
}

void CLinkSecL::OutputBasicInfo(const CString& title, COutput* out) const
{
    WriteDescription(title, out);
}

void CLinkSecL::OutputGraph(const CPtr<CGraph>& graph, int /*n*/, int view, bool /*dashed*/) const
{
    if (!graph)
        return;
    const int type = GetProjectType(view);
    if (type != 0 && type != 2)
        return;
    CLEleLayer layer(*graph, "Beam");
    CGMani& mani = *graph->GetMani();
    CLine lines[3];
    if (type == 0) {
        for (int i = 0; i < 3; ++i)
            lines[i] = m_Lines[i];
    } else {
        // Seen along the other leg: the leg's outer face, its inner face and
        // the heel, mirrored when the angle stands below the plane.
        const bool axial = IsAxial();
        const double L = (axial ? Get(SEC_H) : Get(SEC_B)).toD(), t = (axial ? Get(SEC_TW) : Get(SEC_TF)).toD(),
                     c = (axial ? Get(SEC_CY) : Get(SEC_CX)).toD();
        const double x0 = GetInsPt(0).x.toD(), s = GetInsPt(0).z > 0.0 ? -1.0 : 1.0;
        const CReal y1 = Line().GetStPt().y, y2 = Line().GetEdPt().y;
        const double xs[3] = {x0 - s * (L - c), x0 + s * (c - t), x0 + s * c};
        for (int i = 0; i < 3; ++i)
            lines[i] = CLine(xs[i], y1, xs[i], y2);
    }
    for (const CLine& l : lines)
        mani.AddLine(l);
    mani.AddLine(lines[0].GetStPt(), lines[2].GetStPt());
    mani.AddLine(lines[0].GetEdPt(), lines[2].GetEdPt());
}

QD_IMPLEMENT_LELE(CLinkSecL, "LEle.LinkSec.L")
