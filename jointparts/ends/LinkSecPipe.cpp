// The pipe column end: wall faces, the beam and upper column meeting it, the
// diameter-thickness check and the drawing.
#include "LinkSecPipe.h"

#include <algorithm>
#include <iterator>

#include <cmath>

#include "BreakLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkSecI.h"
#include "Output.h"
#include "SecPipe.h"

CLinkSecPipe::CLinkSecPipe()
{
    m_Sec = CPtr<CSecBase>(new CSecPipe);
}

CLinkSecPipe::~CLinkSecPipe() = default;

bool CLinkSecPipe::operator==(const CLinkSecPipe& other) const
{
    return CLinkSec::operator==(other) && std::equal(std::begin(m_Lines), std::end(m_Lines), other.m_Lines);
}

void CLinkSecPipe::Save(CStream& ar)
{
    SaveCommon(ar);
    for (const CLine& l : m_Lines)
        ar << l;
}

void CLinkSecPipe::Load(CStream& ar)
{
    LoadCommon(ar);
    for (CLine& l : m_Lines)
        ar >> l;
}

void CLinkSecPipe::SetSec(const CPtr<CSecBase>& sec, const CLine* axis)
{
    TakeSec(sec);
    SetLine(axis);
}

void CLinkSecPipe::SetLine(const CLine* axis)
{
    if (axis)
        Line() = *axis;
    const CReal r = Get(SEC_D) / 2.0, t = Get(SEC_T);
    const CReal offsets[4] = {-r, -(r - t), r - t, r};
    for (int i = 0; i < 4; ++i)
        m_Lines[i] = Line().Parallel(offsets[i]);
}

void CLinkSecPipe::Cross(const CReal& x)
{
    const CLine cut = CutLine(x);
    for (CLine& l : m_Lines)
        CutEnd(l, cut);
}

void CLinkSecPipe::MoveStarts(const CReal& d)
{
    for (CLine& l : m_Lines)
        LinkSecMoveStart(l, d);
}

void CLinkSecPipe::InterSec(CLinkSecI& beam)
{
    MoveStarts(-beam.Get(SEC_H) / 2.0);
    const CReal r = Get(SEC_D) / 2.0;
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        LinkSecMoveStart(*l, r);
}

void CLinkSecPipe::InterSecUpColumn(const CLinkSecI& beam)
{
    MoveStarts(beam.Get(SEC_H) / 2.0);
}

void CLinkSecPipe::CheckColWTratio()
{
    const bool q235 = GetSteelCode() == 14;
    const double lo = q235 ? 50 : 36, hi = q235 ? 70 : 50;
    const CReal d = Get(SEC_D), t = Get(SEC_T);
    const double r = ((d - 2.0 * t) / t).toD();
    ClearResult();
    if (COutput* out = GetOutput())
        *out << tab << "柱宽厚比为：(" << d << "-"
             << "2×" << t << ")/" << t << "=" << r;
    // A stockier wall is never worse; the upper limit holds to 0.0001.
    const bool passed = std::isfinite(r) && r - hi < 0.0001;
    WriteWTTail(lo, hi, passed);
    CResultInfo& row = AddCheckRow(LROW_DETAIL, CString::Formatted("柱宽厚比为%.1f，限值为%.0f~%g", r, lo, hi),
                                   CString(), CString(), 0.0, 0.0, passed);
    row.m_nKey1 = 0;
}

void CLinkSecPipe::OutputGraph(const CPtr<CGraph>& graph, int /*n*/, int view, bool /*dashed*/) const
{
    if (!graph)
        return;
    // The pipe is a joint's column: it draws on the layer its joint made
    // current.
    CGMani& mani = *graph->GetMani();
    if (GetProjectType(view) != 0 && GetPt(Line().GetStPt(), view, 0) == GetPt(Line().GetEdPt(), view, 0)) {
        LinkSecAddSection(mani, m_Sec, false);
        return;
    }
    for (int i = 0; i < 4; ++i)
        LEleAddLine(mani, m_Lines[i].GetStPt(), m_Lines[i].GetEdPt(), i == 1 || i == 2);
    mani.AddT(CArcBreakLine(m_Lines[0].GetEdPt(), m_Lines[3].GetEdPt(), 1));
}

QD_IMPLEMENT_LELE(CLinkSecPipe, "LEle.LinkSec.Pipe")
