// The angle-cleat joint base: elements, record, force distribution, checks,
// automatic design, general checks and basic data. The drawings are in
// LinkBeamSecILDraw.cpp.
#include "LinkBeamSecIL.h"

#include "LEleSec.h"
#include "LinkShared.h"
#include "Output.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLinkBeamSecIL)

const char* const CLinkBeamSecIL::kBoltFailure = "螺栓群无法满足受力条件,自动设计失败!";

CLinkBeamSecIL::CLinkBeamSecIL()
{
    m_WebCutOutline.SetExist(0);
    m_SpareOutline.SetExist(0);
    m_WebLegRect.SetExist(0);
    m_FlangeLegRect.SetExist(0);
    m_FlangeBolts.ResizeInsPt(2);
    m_Angle.SetAxial(true);
    Eles().AddEle(&m_Angle);
    Eles().AddEle(&m_Angle2);
    Eles().AddEle(&m_WebCutOutline);
    Eles().AddEle(&m_WebBolts);
    Eles().AddEle(&m_WebLegRect);
    Eles().AddEle(&m_SpareOutline);
    Eles().AddEle(&m_FlangeBolts);
    Eles().AddEle(&m_FlangeLegRect);
}

CLinkBeamSecIL& CLinkBeamSecIL::operator=(const CLinkBeamSecIL& other)
{
    if (this == &other)
        return *this;
    CLinkBeamSecI::operator=(other);
    m_nAngleForm = other.m_nAngleForm;
    m_Gap = other.m_Gap;
    m_BoltTop = other.m_BoltTop;
    return *this;
}

CLinkBeamSecIL::~CLinkBeamSecIL() = default;

bool CLinkBeamSecIL::operator==(const CLinkBeamSecIL& other) const
{
    return CLinkBeamSecI::operator==(other) && m_nAngleForm == other.m_nAngleForm && m_Gap == other.m_Gap &&
           m_BoltTop == other.m_BoltTop;
}

void CLinkBeamSecIL::Save(CStream& ar)
{
    CLinkBeamSecI::Save(ar);
    ar << m_Gap.toD() << m_nAngleForm << m_BoltTop.toD();
}

void CLinkBeamSecIL::Load(CStream& ar)
{
    CLinkBeamSecI::Load(ar);
    double gap = 0.0, top = 0.0;
    ar >> gap >> m_nAngleForm >> top;
    m_Gap = gap;
    m_BoltTop = top;
}

const CLine& CLinkBeamSecIL::BeamTop() const
{
    const CLinkSecI& b = Beam();
    return b.Line4().GetStPt().y >= b.Line1().GetStPt().y ? b.Line4() : b.Line1();
}

const CLine& CLinkBeamSecIL::BeamBottom() const
{
    const CLinkSecI& b = Beam();
    return b.Line4().GetStPt().y >= b.Line1().GetStPt().y ? b.Line1() : b.Line4();
}

namespace {

// Leg H is the longer one, or the legs are equal.
bool LongLegIsH(const CLinkSecL& angle)
{
    return !(angle.Get(SEC_B) > angle.Get(SEC_H));
}

} // namespace

bool CLinkBeamSecIL::LongLegAlongWeb(const CLinkSecL& angle)
{
    return angle.IsAxial() == LongLegIsH(angle);
}

void CLinkBeamSecIL::SetLongLegAlongWeb(CLinkSecL& angle, bool along)
{
    angle.SetAxial(along == LongLegIsH(angle));
}

void CLinkBeamSecIL::ReleaseFixed()
{
    m_WebBolts.SetFix(false);
    m_FlangeBolts.SetFix(false);
}

void CLinkBeamSecIL::RestoreFixed()
{
    m_WebBolts.SetFix(true);
    m_FlangeBolts.SetFix(true);
}

void CLinkBeamSecIL::InitEles()
{
    m_FlangeBolts.SetPlane(2);
    m_FlangeLegRect.SetPlane(2);
    m_FlangeLegRect.SetBeamId(-1);
    for (CLinkSecL* a : {&m_Angle, &m_Angle2}) {
        a->SetPlane(1);
        a->SetBeamId(1);
    }
    m_WebCutOutline.SetPlane(1);
    m_SpareOutline.SetPlane(1);
    m_WebBolts.SetPlane(1);
    m_WebLegRect.SetPlane(1);
    m_WebLegRect.SetBeamId(-1);
    // A pair of angles is two of the same angle, each holding its own copy
    // of the section: one the editor gave it lasts.
    if (m_Angle.GetSec() && !LEleSameSec(m_Angle2.GetSec(), m_Angle.GetSec()))
        m_Angle2.SetSec(CPtr<CSecBase>(static_cast<CSecBase*>(m_Angle.GetSec()->Clone())));

    // The plies each bolt passes through, which the bearing takes its least
    // thickness from: the web bolts the web leg(s) and the beam web (a pair
    // of angles holds the web between two alike legs, whose net sections
    // both take the shear; a single angle and the web are single shear),
    // the support bolts the support leg and the column's wall facing the
    // beam.
    m_WebBolts.ClearLinkBan();
    m_WebBolts.AddLinkBan(&m_WebLegRect);
    m_WebBolts.AddLinkBan(&Beam().LinkBan2());
    if (m_nAngleForm == 1)
        m_WebBolts.AddLinkBan(&m_WebLegRect);
    m_FlangeBolts.ClearLinkBan();
    m_FlangeBolts.AddLinkBan(&m_FlangeLegRect);
    const CLinkSecI* column = dynamic_cast<const CLinkSecI*>(GetColumn());
    if (column && column->GetSec())
        m_FlangeBolts.AddLinkBan(ColumnWall(BoxWallAcrossBeam(*column), CPtr<CMatSteel>(column->GetSec()->GetMat())));
}

void CLinkBeamSecIL::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_WebBolts.SetOutput(out);
    m_FlangeBolts.SetOutput(out);
}

void CLinkBeamSecIL::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = true;
    front = true;
    below = false;
    extra = false;
}

int CLinkBeamSecIL::RunCheck()
{
    if (!CLinkBeamSecI::RunCheck())
        return 0;
    const CReal N = Force(LF_N), V = Force(LF_V);
    const bool hasN = N * 0.001 != 0.0, hasV = V * 0.001 != 0.0;
    const CReal Lx = m_WebLegRect.GetLx();
    const CReal e = hasV ? m_Gap + Lx / 2.0 : CReal(0.0);
    const CReal M = hasV ? V * e : CReal(0.0);
    COutput* o = m_pOutput;
    Heading(3, CString("内力分配"));
    if (o) {
        if (hasN) {
            *o << tab << "腹板螺栓群承受水平剪力：H=" << N.toD() * 0.001 << "kN" << endl;
            *o << tab << "柱翼缘螺栓群承受的拉力：N=" << N.toD() * 0.001 << "kN" << endl;
        }
        if (hasV) {
            *o << tab << "腹板螺栓群承受竖向剪力：V=" << V.toD() * 0.001 << "kN" << endl;
            *o << tab << "腹板螺栓群偏心：e=" << m_Gap.toD() << "+" << Lx.toD() << "/2=" << e.toD() << "mm" << endl;
            *o << tab << "腹板螺栓群承受附加弯矩：M=" << V.toD() * 0.001 << "×" << e.toD() << "/1000=" << M.toD() * 1e-6
               << "kN·m" << endl;
            *o << tab << "柱翼缘螺栓群承受的竖向剪力：V=" << V.toD() * 0.001 << "kN" << endl;
        }
    }

    CheckWebBolts(m_WebBolts, M, V, N);

    Heading(3, CString("柱翼缘螺栓群验算"));
    if (o)
        *o << tab << (m_nAngleForm == 0 ? "单角钢连接；" : "双角钢连接；") << endl;
    // A pair of angles shares the support's forces equally.
    const double share = m_nAngleForm == 1 ? 0.5 : 1.0;
    CReal ratio = 0.0;
    m_FlangeBolts.CalTension(0.0, V * share, N * share, ratio, CString("柱翼缘"));
    TakeRows(m_FlangeBolts);
    // N pulls these bolts out of the flange's plane: only V runs along an
    // edge.
    m_FlangeBolts.CheckConstruct(V * share, 0.0, 0.0, 0.0);
    TakeRows(m_FlangeBolts);
    return 1;
}

bool CLinkBeamSecIL::SizeElements()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal N = Force(LF_N), V = Force(LF_V);
    const CReal Rw = beam.Get(SEC_RW);
    CReal H = beam.GetLinkBanMaxH(Rw, m_Gap);
    // Which section leg lies on the web follows the angle's axial flag.
    const bool axial = m_Angle.IsAxial();
    CReal l = (axial ? m_Angle.Get(SEC_H) : m_Angle.Get(SEC_B)) - m_Gap;
    CReal m = axial ? m_Angle.Get(SEC_B) : m_Angle.Get(SEC_H);
    const CReal e = m_Gap + l / 2.0;
    const CReal M = V * e;
    bool ok = true;
    if (!m_WebBolts.AutoDesignShear(M, V, N, H, l, true, true, false, true)) {
        SetMessage(CString(kBoltFailure));
        ok = false;
    }
    const double n = AngleCount();
    // The support bolts carry V in their plane and no share of the web
    // group's moment, as their check takes them: that moment would turn
    // their force toward the leg's edge and ask an edge the check does not.
    if (!m_FlangeBolts.AutoDesignShear(0.0, V / n, N / n, H, m, true, true, true, true)) {
        SetMessage(CString(kBoltFailure));
        ok = false;
    }
    m_WebLegRect.Set(l, H);
    m_FlangeLegRect.Set(m, H);
    // The rectangles stand for the legs in the plate checks: the legs'
    // thickness and steel, not a library default.
    m_WebLegRect.SetSBan(m_Angle.LinkBan1().GetT(), m_Angle.LinkBan1().GetMat());
    m_FlangeLegRect.SetSBan(m_Angle.LinkBan2().GetT(), m_Angle.LinkBan2().GetMat());
    m_Angle.SetLen(H);
    m_Angle2.SetLen(H);
    const CPt2D p = beam.InterSecWebBan(m_WebCutOutline, m_WebLegRect.GetLy(), m_WebLegRect.GetLx(), Rw, Rw, 0.0);
    m_BoltTop = BeamTop().GetStPt().y - p.y - 0.5 * m_WebLegRect.GetLy() + m_WebBolts.GetRowEdge();
    return ok;
}

void CLinkBeamSecIL::CheckGeneral()
{
    // Every row is an upper limit, and the book gives each with its verdict.
    COutput* o = m_pOutput;
    Heading(3, CString("构造验算"));
    auto row = [&](const char* item, const CReal& value, const CReal& limit) {
        CString v, l;
        v.Format("%.0f", value.toD());
        l.Format("最大限值%.0f", limit.toD());
        const bool passed = value <= limit;
        AddResult(GeneralCheckRow(item, v, l, passed, value.toD(), limit.toD()));
        if (o) {
            *o << tab << item << "：" << v << (passed ? " ≤ " : " > ") << l;
            Verdict(passed);
            *o << endl;
        }
    };
    const CLinkSecI& beam = Beam();
    if (const CLinkSec* column = GetColumn()) {
        row("梁翼缘的宽度(mm)", beam.Get(SEC_B1), column->Get(SEC_B1));
        // The leg that lies on the column face, as the automatic design
        // takes it (an angle section has no flange width B1). Each leg
        // stands beside the beam web on its half of the column face.
        const CReal leg = m_Angle.IsAxial() ? m_Angle.Get(SEC_B) : m_Angle.Get(SEC_H);
        row("柱翼缘方向角钢宽度(mm)", leg, (column->Get(SEC_B1) - beam.Get(SEC_TW)) / 2.0);
    }
    const CReal Ho = beam.GetSec() ? beam.GetSec()->GetHo() : CReal(0.0);
    row("角钢长度(mm)", m_Angle.GetLen(), Ho);
}

void CLinkBeamSecIL::OutputBasic()
{
    CLinkBase::OutputBasic();
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    LinkWriteMemberSections(*this, o);
    m_Angle.OutputBasicInfo(CString("角钢截面："), &o);
    m_WebBolts.OutputBasicInfo(CString("腹板螺栓群："), &o);
    o << tab << "角钢连接形式：" << (m_nAngleForm != 0 ? "双角钢连接" : "单角钢连接") << endl;
    o << tab << "间距为：a=" << m_Gap.toD() << "mm" << endl;
}

bool CLinkBeamSecIL::InputValue(int32_t field, double& value) const
{
    // As the basic page holds it.
    switch (field) {
    case IN_GAP: value = static_cast<float>(m_Gap.toD()); return true;
    default: return CLinkBeamSecI::InputValue(field, value);
    }
}
