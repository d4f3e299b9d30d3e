// The member end base: section access, axis direction, cutting lines and the
// stored form every member end shares.
#include "LinkSec.h"

#include <cmath>

#include "GBlock.h"
#include "GMani.h"
#include "Graph.h"
#include "Intersect.h"
#include "LEleSec.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "SecTaper.h"
#include "Stream.h"
#include "WeldButt.h"

CPt2D LinkSecCross(const CLine& a, const CLine& b)
{
    return EITST::Intersect(a, b).pt;
}

void LinkSecMoveStart(CLine& l, const CReal& d)
{
    l.SetStPt(l.GetPtwithLen1(d));
}

CLine LinkSecMidLine(const CLine& a, const CLine& b)
{
    return CLine(CPt2D((a.GetStPt().x + b.GetStPt().x) / 2.0, (a.GetStPt().y + b.GetStPt().y) / 2.0),
                 CPt2D((a.GetEdPt().x + b.GetEdPt().x) / 2.0, (a.GetEdPt().y + b.GetEdPt().y) / 2.0));
}

void LinkSecButtAcross(CWeldButt& w1, CWeldButt& w2, CWeldButt* w3, CWeldButt* w4, const CLine& e, const CLine& m1,
                       const CLine& m2, const CReal& b, const CReal& t, const CReal& across, const CReal& tAcross,
                       const CReal& d)
{
    // The group stands on the end's own axes: x from the middle between the
    // first two welds, no level, so that the welds' section does not move
    // with the plate the member stands on.
    const CPt2D x1 = LinkSecCross(e, m1), x2 = LinkSecCross(e, m2);
    const CReal xc = (x1.x + x2.x) / 2.0;
    const std::pair<CWeldButt*, CReal> along[2] = {{&w1, x1.x - xc}, {&w2, x2.x - xc}};
    for (const auto& [w, x] : along) {
        w->ClearLine();
        w->AddLine(CLine(0.0, -b / 2.0, 0.0, b / 2.0));
        w->GetInsPt(0) = CPt3D(x, 0.0, 0.0);
        w->SetH(t);
    }
    const std::pair<CWeldButt*, CReal> sides[2] = {{w3, CReal(0.0) - d}, {w4, d}};
    for (const auto& [w, z] : sides) {
        if (!w)
            continue;
        w->ClearLine();
        w->AddLine(CLine(-across / 2.0, 0.0, across / 2.0, 0.0));
        // Across the first two in the merged group's plane.
        w->GetInsPt(0) = CPt3D(0.0, z, z);
        w->SetH(tAcross);
    }
}

CLinkSec::CLinkSec(const CLinkSec& other) : CLEle(other)
{
    *this = other;
}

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

CString CLinkSec::GetDesc() const
{
    return m_Sec ? m_Sec->GetDesc() : CString();
}

void CLinkSec::GetSecParam(int mode, CReal& h, CReal& b, CReal& tf, CReal& tw, CReal& r, CReal& /*extra*/) const
{
    if ((mode == 0 && m_bAxial) || (mode == 1 && !m_bAxial)) {
        h = Get(SEC_H);
        b = Get(SEC_B1);
        tf = Get(SEC_TF1);
        tw = Get(SEC_TW);
    } else {
        h = Get(SEC_B1);
        b = Get(SEC_H);
        tf = Get(SEC_TW);
        tw = Get(SEC_TF1) + Get(SEC_TF2);
    }
    r = Get(SEC_RW);
}

const CPtr<CSecBase>& CLinkSec::GetFirstSec() const
{
    if (const CSecTaper* taper = dynamic_cast<const CSecTaper*>(m_Sec.get()))
        return taper->GetSec1();
    return m_Sec;
}

CReal CLinkSec::Get(int id) const
{
    const CPtr<CSecBase>& sec = GetFirstSec();
    return sec ? sec->Get(id) : CReal(0.0);
}

bool CLinkSec::RunsTowardsPlusX() const
{
    return m_Line.GetStPt().x < m_Line.GetEdPt().x;
}

void CLinkSec::TakeSec(const CPtr<CSecBase>& sec)
{
    if (sec.get() != m_Sec.get())
        m_Sec = sec;
}

CLine CLinkSec::CutLine(const CReal& x, double verticalWidth) const
{
    const CPt2D& s = m_Line.GetStPt();
    const CPt2D& e = m_Line.GetEdPt();
    constexpr double kReach = 1e99;
    const double dx = std::fabs((e.x - s.x).toD());
    const bool vertical = verticalWidth > 0.0 ? CReal(dx) < CReal(verticalWidth) : dx < CReal::GetPrecision();
    if (vertical) {
        const CReal y = s.y > e.y ? -x : x;
        return CLine(-kReach, y, kReach, y);
    }
    const CReal cx = s.x > e.x ? -x : x;
    return CLine(cx, -kReach, cx, kReach);
}

void CLinkSec::CutEnd(CLine& l, const CLine& cut)
{
    l.SetEdPt(LinkSecCross(l, cut));
}

CPtr<CMatSteel> CLinkSec::GetSteel() const
{
    return m_Sec ? CPtr<CMatSteel>(m_Sec->GetMat()) : CPtr<CMatSteel>();
}

int CLinkSec::GetSteelCode() const
{
    CPtr<CMat> mat = m_Sec ? m_Sec->GetMat() : CPtr<CMat>();
    return mat ? mat->GetTypeDetail() : 0;
}

void CLinkSec::WriteDescription(const CString& title, COutput* out) const
{
    if (!out)
        return;
    CPtr<CMat> mat = m_Sec ? m_Sec->GetMat() : CPtr<CMat>();
    *out << tab << title << GetDesc() << "， 材料：" << (mat ? mat->GetDesc() : CString()) << endl;
}

void CLinkSec::WriteWTTail(double lo, double hi, bool passed) const
{
    COutput* out = GetOutput();
    if (!out)
        return;
    *out << "，限值为：" << lo << "～" << hi << "，" << (passed ? fontcolor(kLEleBlue) : fontcolor(kLEleRed))
         << (passed ? "满足！" : "不满足！") << fontcolor(0) << endl;
}

void CLinkSec::ListLaid(CLaidValues& out) const
{
    CLEle::ListLaid(out);
    LEleListLineLaid("轴线端点坐标", m_Line, out);
    for (const CLine* l : OutlineLines())
        LEleListLineLaid("轮廓线端点坐标", *l, out);
    LEleListSecLaid(m_Sec, out);
}

CString CLinkSec::LaidOutRefusal() const
{
    if (CString far = CLEle::LaidOutRefusal(); !far.IsEmpty())
        return far;
    const std::vector<const CLine*> stored = OutlineLines();
    if (!m_Sec || stored.empty())
        return CString();
    // Laid afresh from the member's own axis and section.
    const std::vector<CLine> lines = LaidOutlineLines();
    const double tol = CReal::GetPrecision();
    for (size_t k = 0; k < stored.size() && k < lines.size(); ++k) {
        if (lines[k].GetLength().toD() < tol)
            continue;
        for (const CPt2D* p : {&stored[k]->GetStPt(), &stored[k]->GetEdPt()})
            if (!(lines[k].GetDist(*p, false).toD() <= tol))
                return CString::Formatted("构件%s第%d条轮廓线所存端点坐标(%g, %g)不在其轴线与截面所定的线上",
                                          GetDesc().c_str(), static_cast<int>(k + 1), p->x.toD(), p->y.toD());
    }
    return CString();
}

void CLinkSec::SaveCommon(CStream& ar)
{
    if (!m_Sec)
        CStream::ThrowWriteError();
    CLEle::SaveCommon(ar);
    LEleSaveSec(ar, m_Sec);
    ar << m_Line;
    const uint8_t flag[4] = {static_cast<uint8_t>(m_bAxial ? 1 : 0), 0, 0, 0};
    ar.Write(flag, sizeof flag);
}

void CLinkSec::LoadCommon(CStream& ar)
{
    CLEle::LoadCommon(ar);
    if (!ar.IsAttached())
        return;
    m_Sec = LEleLoadSec(ar);
    ar >> m_Line;
    uint8_t flag[4] = {0, 0, 0, 0};
    ar.Read(flag, sizeof flag);
    m_bAxial = flag[0] != 0;
}

CGBlock* LinkSecAddSection(CGMani& mani, const CPtr<CSecBase>& sec, bool centred)
{
    CPtr<CGraph> picture;
    if (sec) {
        sec->GenGraph(false, false);
        picture = sec->GetGraph(false, false);
    }
    CGBlock* block = mani.Add(picture ? *picture : CGraph());
    if (block && centred && sec && block->GetPosition() == CPt2D(0, 0))
        block->MoveXY(-sec->Get(SEC_CX), -sec->Get(SEC_CY));
    return block;
}
