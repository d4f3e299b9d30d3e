// What the pinned laps share: the main beam, the cut secondary beam, the
// near stiffener's size and weld, inputs, storage and the check.
#include "LinkPinnedLap.h"

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "PinnedTypes.h"
#include "SecData.h"
#include "Stream.h"

const char* const CLinkPinnedLap::kStiffenerFailure = "\n加劲肋截面无法满足受力条件,自动设计失败!";

CLinkPinnedLap::CLinkPinnedLap()
{
    LapOnMainBeam(m_MainBeam, CLine(0.0, 0.0, 0.0, 6000.0));
    Eles().AddEle(&m_MainBeam);
    SetExtraEccentricity(0.0);
    WebWeld().SetExist(0);
}

CLinkPinnedLap::~CLinkPinnedLap() = default;

CLinkPinnedLap& CLinkPinnedLap::operator=(const CLinkPinnedLap& other)
{
    if (this == &other)
        return *this;
    CLinkBeamSecILinkBan::operator=(other);
    m_C1 = other.m_C1;
    m_C2 = other.m_C2;
    return *this;
}

bool CLinkPinnedLap::operator==(const CLinkPinnedLap& other) const
{
    return CLinkBeamSecILinkBan::operator==(other) && m_C1 == other.m_C1 && m_C2 == other.m_C2;
}

void CLinkPinnedLap::Save(CStream& ar)
{
    CLinkBeamSecILinkBan::Save(ar);
    ar << m_C1.toD() << m_C2.toD();
}

void CLinkPinnedLap::Load(CStream& ar)
{
    CLinkBeamSecILinkBan::Load(ar);
    double c1 = 0.0, c2 = 0.0;
    ar >> c1 >> c2;
    m_C1 = c1;
    m_C2 = c2;
}

void CLinkPinnedLap::InitEles()
{
    CLinkBeamSecILinkBan::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(2);
    m_MainBeam.SetPlane(0);
    m_MainBeam.SetBeamId(1);
}

void CLinkPinnedLap::SetDefaultForce()
{
    PinnedDefaultForce(*this);
}

CReal CLinkPinnedLap::StiffenerWidth(const CReal& c) const
{
    return LapStiffenerWidth(m_MainBeam, c);
}

CReal CLinkPinnedLap::StiffenerHeight() const
{
    return m_MainBeam.Get(SEC_H) - m_MainBeam.Get(SEC_TF1) - m_MainBeam.Get(SEC_TF2);
}

void CLinkPinnedLap::LayMainBeam()
{
    LayMainBeamAxis(m_MainBeam);
}

void CLinkPinnedLap::CutSecondary(const CReal& endX)
{
    CLinkSecI& beam = Beam();
    const CReal s = Side();
    const CReal HS = beam.Get(SEC_H);
    const CReal xc = s * (m_MainBeam.Get(SEC_B1) / 2.0 + GetGap());
    const CLine cut(xc, HS, xc, CReal(0.0) - HS);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()}) {
        l->SetEdPt(CPt2D(s * endX, l->GetEdPt().y));
        l->SetStPt(LinkSecCross(*l, cut));
    }
}

void CLinkPinnedLap::SizeStiffener(CLinkBanRect& plate, const CReal& width, const CReal& height)
{
    const bool fits = width > 0.0;
    plate.Set(fits ? width : CReal(0.0), height);
    plate.SetExist(fits ? 1 : 0);
}

void CLinkPinnedLap::CheckGeneral()
{
    CLinkBeamSecILinkBan::CheckGeneral();
    // One failing row with the least width when a stiffener has none.
    std::vector<std::pair<const CLinkBanRect*, CReal>> plates;
    LapStiffeners(plates);
    bool first = true;
    CReal least = 0.0;
    for (const auto& entry : plates) {
        if (first || entry.second < least)
            least = entry.second;
        first = false;
    }
    if (first || least > 0.0)
        return;
    CString value;
    value.Format("%g", least.toD());
    AddResult(GeneralCheckRow("加劲肋宽度(mm)", value, CString("最小限值0"), false, least.toD(), 0.0));
}

void CLinkPinnedLap::WeldNearStiffener(CLinkBanRect& near)
{
    WeldToWall(near, m_MainBeam, m_MainBeam.Get(SEC_TW));
}

void CLinkPinnedLap::LayNearStiffenerWeld(const CLinkBanRect& near)
{
    if (StiffenerWidth(m_C2) <= 0.0) {
        WebWeld().ClearLine();
        return;
    }
    const CReal h = near.GetLy() / 2.0;
    WeldEdgeToSupport(CLine(CPt2D(0.0, CReal(0.0) - h), CPt2D(0.0, h)));
}

CReal CLinkPinnedLap::WeldLever() const
{
    return BoltEccentricity() + StiffenerWidth(m_C2) - PlateRect().GetLx() / 2.0;
}

std::vector<CLinkBeamSecILinkBan::SPartSection> CLinkPinnedLap::NearStiffenerSections(const CLinkBanRect& near) const
{
    if (!near.IsExist() || near.GetInsPtNum() < 1)
        return {};
    const CReal h = near.GetLy();
    SPlateSection holes{h, BoltEccentricity(), "加劲肋螺栓处净截面"};
    const CBoltGroupRect& bolts = WebBolts();
    holes.d0 = bolts.Bolt().Getdo();
    // The holes from the stiffener's middle: the pattern's centre stands
    // at the bolts' level, the stiffener's at its insertion point's.
    const CReal dz = BoltCentreZ() - near.GetInsPt(0).z;
    for (int i = 0; i < bolts.GetRowNum(); ++i)
        holes.holes.push_back((bolts.GetBoltPt(i, 0).y + dz).toD());
    return {{{h, WeldLever(), "加劲肋焊缝处截面"}, &near}, {holes, &near}};
}

CReal CLinkPinnedLap::NearStiffenerThickness(const CLinkBanRect& near) const
{
    const CReal tw = Beam().Get(SEC_TW);
    return near.GetT() > tw ? near.GetT() : tw;
}

bool CLinkPinnedLap::DesignNearStiffener(CLinkBanRect& near)
{
    const CReal N = Force(LF_N), V = Force(LF_V);
    const CReal t0 = near.GetT();
    const CPtr<CMatSteel> steel = near.GetMat();
    for (int more = 0; more < 40 && !LEleRatioPasses(PartSectionRatio(N, V)); ++more)
        if (!near.PickSBan(near.GetT() + 1.0, steel))
            break;
    bool ok = true;
    if (!LEleRatioPasses(PartSectionRatio(N, V))) {
        SetMessage(GetMessage() + kStiffenerFailure);
        ok = false;
    }
    if (near.GetT() != t0 && !WebWeld().AutoDesign(N, 0.0, V, V * WeldLever(), 0.0)) {
        SetMessage(GetMessage() + kWeldFailure);
        ok = false;
    }
    return ok;
}

void CLinkPinnedLap::DrawBoltNote(const CPtr<CGraph>& graph, const CReal& dd)
{
    // The note counts one pattern: columns × rows.
    DrawBoltNoteBelow(graph, WebBolts().GetDesc(), dd);
}

bool CLinkPinnedLap::InputValue(int32_t field, double& value) const
{
    // As the basic page holds it.
    switch (field) {
    case IN_INSET_LEFT: value = static_cast<float>(m_C1.toD()); return true;
    case IN_INSET_RIGHT: value = static_cast<float>(m_C2.toD()); return true;
    default: return CLinkBeamSecILinkBan::InputValue(field, value);
    }
}
