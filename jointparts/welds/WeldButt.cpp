// The butt weld: effective lengths with and without run-off tabs and the
// strengths by grade (GB 50017-2003 table 3.4.1-3, 7.1.2).
#include "WeldButt.h"

#include <cmath>

#include "Intersect.h"
#include "LinkBanBase.h"
#include "Output.h"
#include "Stream.h"
#include "WeldStrength.h"

CWeldButt::CWeldButt()
{
    // The size of a new butt weld has always been the single-precision 0.8.
    CWeld::SetH(static_cast<double>(0.8f));
}

CWeldButt::CWeldButt(const CWeldButt& other) : CWeld()
{
    *this = other;
}

CWeldButt& CWeldButt::operator=(const CWeldButt& other)
{
    if (this == &other)
        return *this;
    CWeld::operator=(other);
    m_nGrade = other.m_nGrade;
    m_nEPlate = other.m_nEPlate;
    return *this;
}

CWeldButt::~CWeldButt() = default;

bool CWeldButt::operator==(const CWeldButt& other) const
{
    return CWeld::operator==(other) && m_nGrade == other.m_nGrade && m_nEPlate == other.m_nEPlate;
}

void CWeldButt::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_nGrade << m_nEPlate;
}

void CWeldButt::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_nGrade >> m_nEPlate;
}

void CWeldButt::SetH(const CReal& h)
{
    CWeld::SetH(h);
    SetHe(h);
}

CReal CWeldButt::ELen(int i, bool alongX) const
{
    const CLine& l = GetLine(i);
    double len = std::fabs((alongX ? l.GetEdPt().x - l.GetStPt().x : l.GetEdPt().y - l.GetStPt().y).toD());
    if (m_nEPlate != 0)
        return len;
    // Without tabs the crater at each end is not counted; where another weld
    // line runs on from an end, that end has no crater.
    const CReal t = GetLinkBan1() ? GetLinkBan1()->GetT() : GetH();
    len -= 2.0 * t.toD();
    for (int j = 0; j < GetLineNum(); ++j) {
        if (j == i)
            continue;
        const EITST::L2L r = EITST::Intersect(l, GetLine(j));
        if (!r.parallel && r.pos2 >= 1 && r.pos2 <= 3 && r.pos1 != 2)
            len += t.toD();
    }
    return CReal(len) < 0.0 ? 0.0 : len;
}

CReal CWeldButt::GetELenX(int i) const
{
    return ELen(i, true);
}

CReal CWeldButt::GetELenY(int i) const
{
    return ELen(i, false);
}

CReal CWeldButt::Strength(int kind) const
{
    int code = 0;
    CReal t;
    if (!FirstPlateSteel(code, t))
        return 0.0;
    return WeldButtStrength(code, t.toD(), static_cast<WELD_BUTT_STRENGTH>(kind));
}

CReal CWeldButt::Getft() const
{
    if (m_nGrade == 0)
        return Strength(WELD_BUTT_FC);
    if (m_nGrade == 1)
        return Strength(WELD_BUTT_FT3);
    return 0.0;
}

CReal CWeldButt::Getfc() const
{
    return Strength(WELD_BUTT_FC);
}

CReal CWeldButt::Getfv() const
{
    return Strength(WELD_BUTT_FV);
}

void CWeldButt::OutputBasicInfo(const CString& title, COutput* out) const
{
    if (!out)
        return;
    *out << precision(3);
    // Two equal lines are the two flanges of one member: each one's length.
    CReal len = GetLength();
    if (GetLineNum() == 2 && Len(1) == Len(2))
        len = Len(1);
    *out << tab << title << "焊缝长度为" << len << "mm；焊脚高度为" << GetH() << "mm；" << endl;
    *out << tab << tab << (m_nGrade == 0 ? "焊缝等级为：一、二级；" : "焊缝等级为：三级；") << endl;
    *out << tab << tab << (m_nEPlate != 0 ? "采用引弧板；" : "不采用引弧板；") << endl;
}

void CWeldButt::CombineButt(const CWeldButt& a, const CWeldButt& b)
{
    const int view = a.GetPlane();
    std::vector<CLine> lines;
    for (const CWeldButt* w : {&a, &b})
        for (int i = 0; i < w->GetLineNum(); ++i)
            lines.emplace_back(w->GetPt(w->GetLine(i).GetStPt(), view, 0), w->GetPt(w->GetLine(i).GetEdPt(), view, 0));
    *this = a;
    // The lines already stand where both welds do: the group's origin is
    // the plane's origin, so that a group merged again keeps them there.
    ResizeInsPt(1);
    GetInsPt(0) = CPt3D();
    ClearLine();
    ClearValid();
    for (const CLine& l : lines) {
        AddLine(l);
        AddValid(1);
    }
}

CReal CWeldButt::Get_SeismNu(const CReal& f) const
{
    const CReal ay = GetAy();
    const CReal ax = GetAx();
    return (ax + ay) * f;
}

CReal CWeldButt::Get_SeismVu(const CReal& f) const
{
    return Get_SeismNu(f) / std::sqrt(3.0);
}

QD_IMPLEMENT_LELE(CWeldButt, "LEle.WeldButt")
