// The built-up cross end: its outline lines and plates, its welds and its
// drawing.
#include "LinkSecC.h"

#include <algorithm>
#include <iterator>

#include "BreakLine.h"
#include "GBlock.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkSecSFTTI.h"
#include "SecComCross.h"
#include "WeldButt.h"
#include "WeldFillet.h"

CLinkSecC::CLinkSecC()
{
    CLinkSecC::SetSec(CPtr<CSecBase>(new CSecTTI), nullptr);
}

CLinkSecC::~CLinkSecC() = default;

bool CLinkSecC::operator==(const CLinkSecC& other) const
{
    return CLinkSec::operator==(other) && std::equal(std::begin(m_Lines), std::end(m_Lines), other.m_Lines) &&
           std::equal(std::begin(m_Bans), std::end(m_Bans), other.m_Bans);
}

void CLinkSecC::Save(CStream& ar)
{
    SaveCommon(ar);
    for (const CLine& l : m_Lines)
        ar << l;
    for (CLinkBanSec& b : m_Bans)
        b.Save(ar);
}

void CLinkSecC::Load(CStream& ar)
{
    LoadCommon(ar);
    for (CLine& l : m_Lines)
        ar >> l;
    for (CLinkBanSec& b : m_Bans)
        b.Load(ar);
}

bool CLinkSecC::Parts(CPtr<CSecBase>& iPart, CPtr<CSecBase>& tPart) const
{
    return LinkSecCrossParts(m_Sec, iPart, tPart);
}

void CLinkSecC::SetSec(const CPtr<CSecBase>& sec, const CLine* axis)
{
    TakeSec(sec);
    CPtr<CSecBase> iPart, tPart;
    if (!Parts(iPart, tPart))
        return;
    const CPtr<CMatSteel> iSteel(iPart->GetMat()), tSteel(tPart->GetMat());
    m_Bans[0].SetSBan(iPart->Get(SEC_TF1), iSteel);
    m_Bans[1].SetSBan(iPart->Get(SEC_TW), iSteel);
    m_Bans[2].SetSBan(iPart->Get(SEC_TF2), iSteel);
    m_Bans[3].SetSBan(tPart->Get(SEC_TF1), tSteel);
    m_Bans[4].SetSBan(tPart->Get(SEC_TW), tSteel);
    m_Bans[6].SetSBan(tPart->Get(SEC_TF1), tSteel);
    m_Bans[5].SetSBan(tPart->Get(SEC_TW), tSteel);
    SetLine(axis);
}

void CLinkSecC::SetLine(const CLine* axis)
{
    if (axis)
        Line() = *axis;
    CPtr<CSecBase> iPart, tPart;
    if (!Parts(iPart, tPart))
        return;
    const double hi = iPart->Get(SEC_H).toD(), bi = iPart->Get(SEC_B1).toD(), twi = iPart->Get(SEC_TW).toD(),
                 tfi1 = iPart->Get(SEC_TF1).toD(), tfi2 = iPart->Get(SEC_TF2).toD(), cyi = iPart->Get(SEC_CY).toD();
    const double ht = tPart->Get(SEC_H).toD(), bt = tPart->Get(SEC_B1).toD(), twt = tPart->Get(SEC_TW).toD(),
                 tft = tPart->Get(SEC_TF1).toD();
    // Offsets from the axis: the I part's depth in the plane when not
    // axial, the T parts' depth when axial.
    const double offsets[2][8] = {
        {-cyi, -cyi + tfi2, -bt / 2, -twt / 2, twt / 2, bt / 2, hi - cyi - tfi1, hi - cyi},
        {-ht - twi / 2, -ht - twi / 2 + tft, -bi / 2, -twi / 2, twi / 2, bi / 2, ht + twi / 2 - tft, ht + twi / 2},
    };
    for (int i = 0; i < 8; ++i)
        m_Lines[i] = Line().Parallel(offsets[IsAxial() ? 1 : 0][i]);
}

void CLinkSecC::GetSecParam(int mode, CReal& h, CReal& b, CReal& tf, CReal& tw, CReal& r, CReal& extra) const
{
    CPtr<CSecBase> iPart, tPart;
    if (!Parts(iPart, tPart))
        return;
    if ((mode == 0 && IsAxial()) || (mode == 1 && !IsAxial())) {
        h = Get(SEC_H);
        b = tPart->Get(SEC_B1);
        tf = tPart->Get(SEC_TF1);
        tw = tPart->Get(SEC_TW);
        r = tPart->Get(SEC_RW);
    } else {
        h = Get(SEC_B);
        b = iPart->Get(SEC_B1);
        tf = iPart->Get(SEC_TF1);
        tw = iPart->Get(SEC_TW);
        r = iPart->Get(SEC_RW);
        extra = iPart->Get(SEC_TF2);
    }
}

void CLinkSecC::Cross(const CReal& x)
{
    const CLine cut = CutLine(x);
    for (CLine& l : m_Lines)
        CutEnd(l, cut);
}

void CLinkSecC::InterSecFillet(CWeldFillet& weld, int webOnly)
{
    CReal H0, B0, tf0, tw0, H1, B1, tf1, tw1, r, extra;
    GetSecParam(0, H0, B0, tf0, tw0, r, extra);
    GetSecParam(1, H1, B1, tf1, tw1, r, extra);
    const double h0 = H0.toD() / 2, b0 = B0.toD() / 2, f0 = tf0.toD(), w0 = tw0.toD() / 2;
    const double h1 = H1.toD() / 2, b1 = B1.toD() / 2, f1 = tf1.toD(), w1 = tw1.toD() / 2;
    weld.ClearLine();
    auto add = [&](double x1, double y1, double x2, double y2) { weld.AddLine(CLine(x1, y1, x2, y2)); };
    // The webs' eight lines between the flanges and the other web.
    add(h0 - f0, w0, w1, w0);
    add(-w1, w0, -h0 + f0, w0);
    add(-h0 + f0, -w0, -w1, -w0);
    add(w1, -w0, h0 - f0, -w0);
    add(w1, w0, w1, h1 - f1);
    add(w1, -h1 + f1, w1, -w0);
    add(-w1, -w0, -w1, -h1 + f1);
    add(-w1, h1 - f1, -w1, w0);
    if (webOnly == 0) {
        // The flanges' outer faces, inner faces and tips.
        add(h0, -b0, h0, b0);
        add(-h0, b0, -h0, -b0);
        add(-h0 + f0, w0, -h0 + f0, b0);
        add(h0 - f0, b0, h0 - f0, w0);
        add(h0 - f0, -w0, h0 - f0, -b0);
        add(-h0 + f0, -b0, -h0 + f0, -w0);
        add(b1, h1, -b1, h1);
        add(-b1, -h1, b1, -h1);
        add(-w1, -h1 + f1, -b1, -h1 + f1);
        add(-b1, h1 - f1, -w1, h1 - f1);
        add(w1, h1 - f1, b1, h1 - f1);
        add(b1, -h1 + f1, w1, -h1 + f1);
        add(-b1, h1, -b1, h1 - f1);
        add(b1, h1 - f1, b1, h1);
        add(b1, -h1, b1, -h1 + f1);
        add(-b1, -h1 + f1, -b1, -h1);
        add(-h0 + f0, b0, -h0, b0);
        add(h0, b0, h0 - f0, b0);
        add(h0 - f0, -b0, h0, -b0);
        add(-h0, -b0, -h0 + f0, -b0);
    }
    weld.SetExist(1);
}

void CLinkSecC::InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt& w3, CWeldButt& w4)
{
    CPtr<CSecBase> iPart, tPart;
    if (!Parts(iPart, tPart))
        return;
    // The flanges in the drawing's plane (the T parts' along the axis, else
    // the I part's) take the first two welds, the other two the last two:
    // the I's at half its depth, a T's its height beyond the I's web face,
    // each at its flange's mid-thickness.
    const CReal iH = iPart->Get(SEC_H), iB = iPart->Get(SEC_B1), iTf = iPart->Get(SEC_TF1), iTw = iPart->Get(SEC_TW);
    const CReal tH = tPart->Get(SEC_H), tB = tPart->Get(SEC_B1), tTf = tPart->Get(SEC_TF1);
    const CReal iMid = (iH - iTf) / 2.0, tMid = tH + iTw / 2.0 - tTf / 2.0;
    const bool tAlong = IsAxial();
    LinkSecButtAcross(w1, w2, &w3, &w4, CLine(m_Lines[0].GetStPt(), m_Lines[3].GetStPt()),
                      LinkSecMidLine(m_Lines[0], m_Lines[1]), LinkSecMidLine(m_Lines[6], m_Lines[7]), tAlong ? tB : iB,
                      tAlong ? tTf : iTf, tAlong ? iB : tB, tAlong ? iTf : tTf, tAlong ? iMid : tMid);
}

void CLinkSecC::OutputGraph(const CPtr<CGraph>& graph, int /*n*/, int view, bool /*dashed*/) const
{
    if (!graph)
        return;
    CLEleLayer layer(*graph, "Beam");
    CGMani& mani = *graph->GetMani();
    if (GetProjectType(view) == 0) {
        for (int i = 0; i < 8; ++i)
            LEleAddLine(mani, m_Lines[i].GetStPt(), m_Lines[i].GetEdPt(), i == 3 || i == 4);
        mani.AddT(CBreakLine(m_Lines[0].GetEdPt(), m_Lines[7].GetEdPt()));
        return;
    }
    if (!(GetPt(Line().GetStPt(), view, 0) == GetPt(Line().GetEdPt(), view, 0)))
        return;
    CGBlock* block = LinkSecAddSection(mani, m_Sec, true);
    if (block && IsAxial())
        block->Rotate(0.0, 0.0, kLinkSecQuarterTurn);
}

QD_IMPLEMENT_LELE(CLinkSecC, "LEle.LinkSec.C")
