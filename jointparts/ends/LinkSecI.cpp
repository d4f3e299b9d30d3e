// The I member end: outline from section and axis, cutting, weld layout,
// capacities, width-thickness and seismic checks, drawing.
#include "LinkSecI.h"

#include <cstring>

#include "Output.h"
#include "SecI.h"
#include "SecTaper.h"
#include "WeldButt.h"
#include "WeldFillet.h"

namespace {

bool SameSecValues(const CSecData& a, const CSecData& b)
{
    if (a.Size() != b.Size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || std::memcmp(&i->second.m_dValue, &j->second.m_dValue, sizeof(double)) != 0)
            return false;
    return true;
}

// The default I section measured once: every joint and every copy of one
// starts its I members from it, and most replace it at once. A new default
// section's record, library values and the tolerance are compared with the
// ones measured; on any difference it is measured again.
struct SMeasuredDefaultI {
    CSecData data;
    CSecData libValues;
    CSecLibRecord lib;
    int64_t id = 0;
    int machineType = 0;
    double precision = -1.0;
    // A copy read through Get, holding no material: its record and library
    // values are the ones measuring leaves.
    CPtr<CSecBase> measured;
    CReal tf1, tw, tf2, cy, h, b1;

    bool Fits(const CSecBase& fresh) const
    {
        const CSecLibRecord* rec = fresh.GetLibRecord();
        return measured && rec && precision == CReal::GetPrecision() && id == fresh.GetID() &&
               machineType == fresh.GetMachineType() && *rec == lib && SameSecValues(rec->m_Values, libValues) &&
               SameSecValues(fresh.GetData(), data);
    }

    void Measure(const CSecBase& fresh)
    {
        data = fresh.GetData();
        const CSecLibRecord* rec = fresh.GetLibRecord();
        lib = rec ? *rec : CSecLibRecord();
        libValues = rec ? rec->m_Values : CSecData();
        id = fresh.GetID();
        machineType = fresh.GetMachineType();
        precision = CReal::GetPrecision();
        measured = fresh.CloneShared();
        // In the order the member reads them.
        tf1 = measured->Get(SEC_TF1);
        tw = measured->Get(SEC_TW);
        tf2 = measured->Get(SEC_TF2);
        cy = measured->Get(SEC_CY);
        h = measured->Get(SEC_H);
        b1 = measured->Get(SEC_B1);
        measured->SetMat(CPtr<CMat>());
    }
};

} // namespace

CLinkSecI::CLinkSecI()
{
    // As SetSec with a new default section and no axis, without measuring
    // that section's outline for each member: it takes a copy of the one
    // measured, whose next read measures the same outline again.
    static SMeasuredDefaultI measured;
    const CSecI fresh;
    if (!measured.Fits(fresh))
        measured.Measure(fresh);
    CPtr<CSecBase> sec = measured.measured->CloneShared();
    // A new section takes the project's default steel when first asked.
    measured.measured->SetMat(CPtr<CMat>());
    sec->SetMat(CPtr<CMat>());
    TakeSec(sec);
    const CPtr<CMatSteel> steel = GetSteel();
    m_LinkBan1.SetSBan(measured.tf1, steel);
    m_LinkBan2.SetSBan(measured.tw, steel);
    m_LinkBan3.SetSBan(measured.tf2, steel);
    SetOutline(LaidUniform(Line(), measured.cy, measured.tf1, measured.tw, measured.tf2, measured.h, measured.b1));
}

CLinkSecI::~CLinkSecI() = default;

bool CLinkSecI::operator==(const CLinkSecI& other) const
{
    return CLinkSec::operator==(other) && m_Line1 == other.m_Line1 && m_Line2 == other.m_Line2 &&
           m_Line3 == other.m_Line3 && m_Line4 == other.m_Line4 && m_LinkBan1 == other.m_LinkBan1 &&
           m_LinkBan2 == other.m_LinkBan2 && m_LinkBan3 == other.m_LinkBan3 && m_nTaperType == other.m_nTaperType;
}

void CLinkSecI::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_Line1 << m_Line2 << m_Line3 << m_Line4 << m_nTaperType;
    m_LinkBan1.Save(ar);
    m_LinkBan2.Save(ar);
    m_LinkBan3.Save(ar);
}

void CLinkSecI::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_Line1 >> m_Line2 >> m_Line3 >> m_Line4 >> m_nTaperType;
    m_LinkBan1.Load(ar);
    m_LinkBan2.Load(ar);
    m_LinkBan3.Load(ar);
}

void CLinkSecI::SetSec(const CPtr<CSecBase>& sec, const CLine* axis)
{
    TakeSec(sec);
    // Flange and web thicknesses of the head section of a tapered member,
    // the steel of the member itself.
    const CPtr<CMatSteel> steel = GetSteel();
    m_LinkBan1.SetSBan(Get(SEC_TF1), steel);
    m_LinkBan2.SetSBan(Get(SEC_TW), steel);
    m_LinkBan3.SetSBan(Get(SEC_TF2), steel);
    SetLine(axis);
}

void CLinkSecI::SetLine(const CLine* axis)
{
    if (axis)
        Line() = *axis;
    SetOutline(LaidLines());
}

std::vector<CLine> CLinkSecI::LaidOutlineLines() const
{
    const std::array<CLine, 4> lines = LaidLines();
    return std::vector<CLine>(lines.begin(), lines.end());
}

void CLinkSecI::SetOutline(const std::array<CLine, 4>& lines)
{
    m_Line1 = lines[0];
    m_Line2 = lines[1];
    m_Line3 = lines[2];
    m_Line4 = lines[3];
}

std::array<CLine, 4> CLinkSecI::LaidLines() const
{
    const CLine& a = Line();
    const CSecTaper* taper = dynamic_cast<const CSecTaper*>(m_Sec.get());
    if (!taper || !taper->GetSec1() || !taper->GetSec2()) {
        const CReal cy = Get(SEC_CY), tf1 = Get(SEC_TF1), tw = Get(SEC_TW), tf2 = Get(SEC_TF2), h = Get(SEC_H),
                    b1 = Get(SEC_B1);
        return LaidUniform(a, cy, tf1, tw, tf2, h, b1);
    }
    // Head values at the start, tail values at the end.
    struct End {
        CReal h, cy, tf1, tf2, tw, b1;
    };
    auto read = [](const CSecBase& s) {
        return End{s.Get(SEC_H), s.Get(SEC_CY), s.Get(SEC_TF1), s.Get(SEC_TF2), s.Get(SEC_TW), s.Get(SEC_B1)};
    };
    const End e1 = read(*taper->GetSec1()), e2 = read(*taper->GetSec2());
    auto join = [&](const CReal& atStart, const CReal& atEnd) {
        return CLine(a.GetOutPerPt(a.GetStPt(), atStart), a.GetOutPerPt(a.GetEdPt(), atEnd));
    };
    if (!IsAxial())
        return {join(-0.5 * e1.b1, -0.5 * e2.b1), join(-0.5 * e1.tw, -0.5 * e2.tw), join(0.5 * e1.tw, 0.5 * e2.tw),
                join(0.5 * e1.b1, 0.5 * e2.b1)};
    // The shallower end is centred on the axis; TaperType places the deeper
    // one (the outer face of flange 2 straight, of flange 1 straight, or
    // centred too).
    if (e1.h >= e2.h) {
        const CReal b2 = -e2.cy;
        const CReal b1 = m_nTaperType == 0 ? -e2.cy : m_nTaperType == 1 ? e2.h - e1.h - e2.cy : -e1.cy;
        return {join(b1, b2), join(b1 + e1.tf2, b2 + e2.tf2), join(b1 + e1.h - e1.tf1, e2.h - e2.cy - e2.tf1),
                join(b1 + e1.h, e2.h - e2.cy)};
    }
    const CReal b1 = -e1.cy;
    const CReal b2 = m_nTaperType == 0 ? -e1.cy : m_nTaperType == 1 ? e1.h - e2.h - e1.cy : -e2.cy;
    return {join(b1, b2), join(b1 + e1.tf2, b2 + e2.tf2), join(e1.h - e1.cy - e1.tf1, b2 + e2.h - e2.tf1),
            join(e1.h - e1.cy, b2 + e2.h)};
}

std::array<CLine, 4> CLinkSecI::LaidUniform(const CLine& a, const CReal& cy, const CReal& tf1, const CReal& tw,
                                            const CReal& tf2, const CReal& h, const CReal& b1) const
{
    if (IsAxial())
        return {a.Parallel(-cy), a.Parallel(tf2 - cy), a.Parallel(h - cy - tf1), a.Parallel(h - cy)};
    return {a.Parallel(-0.5 * b1), a.Parallel(-0.5 * tw), a.Parallel(0.5 * tw), a.Parallel(0.5 * b1)};
}

void CLinkSecI::Cross(const CReal& x)
{
    const CLine cut = CutLine(x);
    for (CLine* l : {&m_Line1, &m_Line2, &m_Line3, &m_Line4})
        CutEnd(*l, cut);
}

void CLinkSecI::SetDefaultPts()
{
    m_LinkBan1.ClearPt();
    m_LinkBan1.AddPt(m_Line2.GetStPt());
    m_LinkBan2.ClearPt();
    m_LinkBan2.AddPt(m_Line2.GetStPt());
    m_LinkBan2.AddPt(CPt2D(0, 0));
    m_LinkBan2.AddPt(m_Line3.GetStPt());
    m_LinkBan3.ClearPt();
    m_LinkBan3.AddPt(m_Line3.GetStPt());
}

void CLinkSecI::OutputBasicInfo(const CString& title, COutput* out) const
{
    WriteDescription(title, out);
}

// ---------------------------------------------------------------- cutting

void CLinkSecI::InterSec(CLinkSecI& other)
{
    CLine* mine[4] = {&m_Line1, &m_Line2, &m_Line3, &m_Line4};
    CLine* theirs[4] = {&other.m_Line1, &other.m_Line2, &other.m_Line3, &other.m_Line4};
    if (other.RunsTowardsPlusX()) {
        for (CLine* l : theirs)
            l->SetStPt(LinkSecCross(m_Line4, *l));
        for (int k = 3; k >= 0; --k)
            mine[k]->SetStPt(LinkSecCross(*mine[k], other.m_Line4));
    } else {
        for (int k = 3; k >= 0; --k)
            theirs[k]->SetStPt(LinkSecCross(m_Line1, *theirs[k]));
        for (CLine* l : mine)
            l->SetStPt(LinkSecCross(*l, other.m_Line1));
    }
}

void CLinkSecI::InterSecS(CLinkSecI& other)
{
    const std::pair<CLine*, CLine*> pairs[4] = {
        {&m_Line4, &other.m_Line1}, {&m_Line3, &other.m_Line2}, {&m_Line2, &other.m_Line3}, {&m_Line1, &other.m_Line4}};
    for (const auto& [a, b] : pairs) {
        const CPt2D p = LinkSecCross(*a, *b);
        a->SetStPt(p);
        b->SetStPt(p);
    }
}

void CLinkSecI::InterSecButt(CWeldButt& first, CWeldButt& second, CWeldButt* /*third*/, CWeldButt* /*fourth*/)
{
    const CReal b1 = Get(SEC_B1), tf1 = Get(SEC_TF1), tf2 = Get(SEC_TF2);
    const CLine face(m_Line1.GetStPt(), m_Line4.GetStPt());
    // The weld runs across the flange's width in the weld's own plane.
    CLine across;
    if (first.GetPlane() == 2)
        across = CLine(-0.5 * b1, 0.0, 0.5 * b1, 0.0);
    else if (first.GetPlane() == 1)
        across = CLine(0.0, -0.5 * b1, 0.0, 0.5 * b1);
    const std::pair<CWeldButt*, CLine> welds[2] = {{&first, LinkSecMidLine(m_Line1, m_Line2)},
                                                   {&second, LinkSecMidLine(m_Line3, m_Line4)}};
    for (const auto& [w, mid] : welds) {
        w->ClearLine();
        w->AddLine(across);
        const CPt2D p = LinkSecCross(face, mid);
        w->GetInsPt(0) = CPt3D(p.x, 0.0, p.y);
    }
    // The joints rely on this pairing: the first weld (top) Tf1, the second
    // (bottom) Tf2.
    first.SetH(tf1);
    second.SetH(tf2);
    first.SetExist(1);
    second.SetExist(1);
}

void CLinkSecI::InterSecFillet(CWeldFillet& weld, int webOnly)
{
    const CReal x1 = m_Line1.GetStPt().x, x2 = m_Line2.GetStPt().x, x3 = m_Line3.GetStPt().x, x4 = m_Line4.GetStPt().x;
    const CReal b = Get(SEC_B1) / 2.0, t = Get(SEC_TW) / 2.0;
    weld.ClearLine();
    if (webOnly != 0) {
        weld.AddLine(CLine(x2, -t, x3, -t));
        weld.AddLine(CLine(x3, t, x2, t));
        return;
    }
    // Around the end's plan: flange 2's inside and outside, the web's one
    // face, flange 1, the web's other face.
    const CPt2D pts[13] = {{x2, t},  {x2, b},  {x1, b}, {x1, -b}, {x2, -b}, {x2, -t}, {x3, -t},
                           {x3, -b}, {x4, -b}, {x4, b}, {x3, b},  {x3, t},  {x2, t}};
    for (int i = 0; i < 12; ++i)
        weld.AddLine(CLine(pts[i], pts[i + 1]));
}

QD_IMPLEMENT_LELE(CLinkSecI, "LEle.LinkSec.I")

void CLinkSecI::ListLaid(CLaidValues& out) const
{
    CLinkSec::ListLaid(out);
    for (const CLinkBanSec* plate : {&m_LinkBan1, &m_LinkBan2, &m_LinkBan3})
        plate->ListLaid(out);
}
