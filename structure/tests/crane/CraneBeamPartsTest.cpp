// The crane beam's parts against one another: the book's web-panel force
// picture against the panel's own diagram, and the stored record of a fixed
// design against its bytes as they were written once.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CraneDrawSupport.h"
#include "CraneTestSupport.h"
#include "Graph.h"
#include "LibData.h"
#include "Output.h"
#include "SecBase.h"
#include "Stream.h"
#include "StructTestUtil.h"
#include "codes/CodeTestSupport.h"

using codetest::TextBook;
using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using D = CCraneBeamDesign;

namespace {

// The dimensions of a drawing as (x1, x2, text), rounded to 0.1 mm.
std::set<std::pair<std::pair<long, long>, std::string>> PanelDims(const CGraph& g)
{
    std::set<std::pair<std::pair<long, long>, std::string>> out;
    for (const cranetest::DimRec& r : cranetest::DimsOf(&g))
        out.insert({{std::lround(r.x1 * 10), std::lround(r.x2 * 10)}, r.text});
    return out;
}

// The stored members of a design by kind, in stream order; the auxiliary
// truss's last, which comparisons leave out.
struct StoredValues {
    std::vector<CReal*> reals, tailReals;
    std::vector<int32_t*> ints, tailInts;
    std::vector<CRANE_POS*> positions;
};

StoredValues Stored(D& d)
{
    StoredValues s;
    s.reals = {
        &d.m_Input.m_Mu[0],       &d.m_Input.m_Alpha[0],       &d.m_Input.m_Beta[0],     &d.m_Input.m_Mu[1],
        &d.m_Input.m_Alpha[1],    &d.m_Input.m_Beta[1],        &d.m_Input.m_Span,        &d.m_Input.m_OutLen,
        &d.m_Input.m_AddVLoad,    &d.m_Input.m_AddHLoad,       &d.m_Input.m_Eta,         &d.m_Input.m_Gamma,
        &d.m_Input.m_VDefLimit,   &d.m_Input.m_HDefLimit,      &d.m_Input.m_UserMv,      &d.m_Input.m_UserVm,
        &d.m_Input.m_UserVd,      &d.m_Input.m_UserMh,         &d.m_Input.m_UserMvk,     &d.m_Input.m_UserMhk,
        &d.m_Input.m_UserMvp,     &d.m_Input.m_UserMhp,        &d.m_Input.m_UserVp,      &d.m_Detail.m_EndH,
        &d.m_Detail.m_EndL1,      &d.m_Detail.m_EndL2,         &d.m_Detail.m_Hfu,        &d.m_Detail.m_Hfd,
        &d.m_Detail.m_AddHoleD,   &d.m_Detail.m_AddHoleE,      &d.m_Detail.m_RailHoleD,  &d.m_Detail.m_RailHoleS,
        &d.m_Detail.m_RailHoleE,  &d.m_Detail.m_RailHolePitch, &d.m_Detail.m_HRibHf,     &d.m_Detail.m_HRibA,
        &d.m_Detail.m_HRibB,      &d.m_Detail.m_HRibGap,       &d.m_Detail.m_HRibCutH,   &d.m_Detail.m_HRibCutV,
        &d.m_Detail.m_VRibHf,     &d.m_Detail.m_VRibH1,        &d.m_Detail.m_VRibB,      &d.m_Detail.m_VRibCutH,
        &d.m_Detail.m_VRibCutV,   &d.m_Detail.m_SRibHf,        &d.m_Detail.m_SRibA,      &d.m_Detail.m_SRibB,
        &d.m_Detail.m_FRibHf,     &d.m_Detail.m_FRibB,         &d.m_Detail.m_FSBanD0,    &d.m_Detail.m_FSBanS,
        &d.m_Detail.m_FSBanHf,    &d.m_Detail.m_FSBanB,        &d.m_Detail.m_FSBanH,     &d.m_Detail.m_PRibHfw,
        &d.m_Detail.m_PRibHfu,    &d.m_Detail.m_PRibHfd,       &d.m_Detail.m_PRibB,      &d.m_Detail.m_PRibExt,
        &d.m_Detail.m_CtrlB,      &d.m_Detail.m_CtrlT,         &d.m_Detail.m_CtrlLap,    &d.m_Detail.m_CtrlEdLap,
        &d.m_Detail.m_EndOff,     &d.m_Detail.m_ColOff,        &d.m_Detail.m_EndOffA,    &d.m_Detail.m_EndRibD,
        &d.m_Detail.m_BCHoleD0,   &d.m_Detail.m_BCHoleD2,      &d.m_Detail.m_BCHoleD1,   &d.m_Detail.m_BCHoleD3,
        &d.m_Detail.m_CtrlHoleD4, &d.m_Detail.m_CtrlHoleD5,    &d.m_Detail.m_SupHoleD0,  &d.m_Detail.m_SupHoleD1,
        &d.m_Detail.m_SupHoleD3,  &d.m_Detail.m_SupHoleD2,     &d.m_Detail.m_FillH,      &d.m_Detail.m_FillB,
        &d.m_Detail.m_LinkHoleD0, &d.m_Detail.m_LinkHoleD1,    &d.m_Detail.m_LinkHoleD3, &d.m_Detail.m_LinkHoleD2,
        &d.m_Detail.m_VBraceRibB, &d.m_Detail.m_VBraceHoleD0,  &d.m_Detail.m_VBraceD1,   &d.m_Detail.m_VBraceD3,
        &d.m_Detail.m_VBraceD2,   &d.m_Detail.m_VBraceD4,      &d.m_Result.m_Mv,         &d.m_Result.m_VAtMv,
        &d.m_Result.m_Mh,         &d.m_Result.m_Mvk,           &d.m_Result.m_Mvp,        &d.m_Result.m_Vd,
        &d.m_Result.m_Vp,         &d.m_Result.m_Rmax,          &d.m_Result.m_Rmin,       &d.m_Result.m_Rh};
    s.tailReals = {&d.m_Detail.m_TrussHoleD0, &d.m_Detail.m_TrussS, &d.m_Detail.m_TrussD4, &d.m_Detail.m_TrussD5,
                   &d.m_Detail.m_TrussEdge};
    s.ints = {
        &d.m_Input.m_nCraneMode,     &d.m_Input.m_bFatigue,    &d.m_Input.m_bTorque,      &d.m_Input.m_bUserForce,
        &d.m_Detail.m_bVarEnd,       &d.m_Detail.m_nEndType,   &d.m_Detail.m_nUpWeld,     &d.m_Detail.m_nDnWeld,
        &d.m_Detail.m_nWeldProc,     &d.m_Detail.m_nRailFix,   &d.m_Detail.m_nHRibLayout, &d.m_Detail.m_nHRibEndWeld,
        &d.m_Detail.m_bVRib,         &d.m_Detail.m_bSRib,      &d.m_Detail.m_nSupport,    &d.m_Detail.m_bCtrl,
        &d.m_Detail.m_nCtrlType,     &d.m_Detail.m_nColumnRow, &d.m_Detail.m_bAuxTruss,   &d.m_Detail.m_nReserved,
        &d.m_Drawing.m_nScaleL,      &d.m_Drawing.m_nScaleH,   &d.m_Drawing.m_nScaleS,    &d.m_Detail.m_nBayType,
        &d.m_Detail.m_nReserved2,    &d.m_Detail.m_nBCBoltNum, &d.m_Detail.m_nCtrlLink,   &d.m_Detail.m_bTrussVert,
        &d.m_Detail.m_bTrussEndDiag, &d.m_Detail.m_nLinkRows,  &d.m_Detail.m_nVBraceEnd,  &d.m_Detail.m_nVBracePos,
        &d.m_Result.m_nMhType,       &d.m_Result.m_nRhType};
    s.tailInts = {&d.m_Detail.m_nTrussFlag1, &d.m_Detail.m_nTrussFlag2};
    s.positions = {&d.m_Result.m_PosMv,   &d.m_Result.m_PosMh,   &d.m_Result.m_PosMvk,
                   &d.m_Result.m_PosMvp,  &d.m_Result.m_PosVd,   &d.m_Result.m_PosVp,
                   &d.m_Result.m_PosRmax, &d.m_Result.m_PosRmin, &d.m_Result.m_PosRh};
    return s;
}

// A design whose every stored value differs from every other: reals
// 1000.25, 1001.5, ..., integers 3, 4, ..., crane positions of their own.
void SetEveryStoredValue(D& d)
{
    d.m_Input.SetCrane(GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(21), 1);
    d.m_Detail.SetSBans(3);
    for (CPtr<CSBan>* slot : {&d.m_Detail.m_HRib, &d.m_Detail.m_VRib, &d.m_Detail.m_SRib, &d.m_Detail.m_FRib,
                              &d.m_Detail.m_FSBan, &d.m_Detail.m_PRib, &d.m_Detail.m_VBraceRib})
        *slot = CPtr<CSBan>();
    d.m_Detail.SetHRib(d.m_Detail.GetSBans()->GetSBan(5));
    d.m_Detail.SetFRib(d.m_Detail.GetSBans()->GetSBan(6));
    d.m_Detail.m_Sec->Set(SEC_H, 1234.0);
    d.m_Detail.m_EdSec->Set(SEC_H, 250.0);
    d.m_Drawing.m_PlotName = "GDL-Q7";
    StoredValues s = Stored(d);
    int k = 0;
    for (std::vector<CReal*>* list : {&s.reals, &s.tailReals})
        for (CReal* r : *list)
            *r = 1000.0 + 1.25 * ++k;
    k = 2;
    for (std::vector<int32_t*>* list : {&s.ints, &s.tailInts})
        for (int32_t* i : *list)
            *i = ++k;
    k = 0;
    for (CRANE_POS* p : s.positions) {
        p->m_Pos = 500.0 + 10.0 * ++k;
        p->m_nFirst = k;
        p->m_nLast = k + 20;
        p->m_nKey = k + 40;
        p->m_nLead = k + 60;
    }
}

uint64_t Fnv1a(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

} // namespace

// The book draws each panel's forces on the calculation span between the
// support centres, with the crane where the panel's check found it: its
// chain and right support are the panel diagram's own, and the design keeps
// its span and its stored crane position.
TEST_F(CraneBeamTest, BookPanelPictureStandsOnTheCalculationSpan)
{
    for (int bay : {0, 1}) {
        CraneProbe d;
        d.m_Detail.m_nSupport = 2;
        d.m_Detail.m_nBayType = bay;
        d.m_Detail.GetRibPos();
        const CRANE_POS stored = d.m_Result.m_PosVd;
        const CReal span = d.m_Input.m_Span;
        std::vector<CRANE_POS> positions;
        std::vector<D::PartStableInfo> panels;
        d.m_Checks.CheckPS(positions, panels);
        ASSERT_GE(panels.size(), 2u);
        TextBook([&](COutput& o) { d.OutputPS(&o); });
        ASSERT_TRUE(d.m_Drawing.GetCurGraph());
        const auto book = PanelDims(*d.m_Drawing.GetCurGraph());
        EXPECT_EQ(d.m_Input.m_Span.toD(), span.toD());
        EXPECT_TRUE(d.m_Result.m_PosVd == stored);

        // The last panel's own diagram with the crane where its check put it.
        const int last = static_cast<int>(panels.size()) - 1;
        d.m_Result.m_PosVd = positions[last];
        const CPtr<CGraph> own = d.m_Drawing.GetGraph(CString(), true, D::CAL_VD, last);
        ASSERT_TRUE(own);
        EXPECT_EQ(book, PanelDims(*own)) << "bay " << bay;
        // Its chain ends at the right support centre, the calculation span
        // from the left one.
        CReal x0;
        const long L = std::lround(d.m_Detail.CalPSLen(x0).toD() * 10);
        bool atSupport = false;
        for (const auto& dim : book)
            atSupport = atSupport || dim.first.second == L;
        EXPECT_TRUE(atSupport) << "bay " << bay;
    }
}

// The record of a design whose stored values all differ keeps the bytes it
// was first written with (length and FNV-1a digest); read back, copied or
// assigned it writes them again; and every stored value takes part in the
// comparison but the auxiliary truss's values.
TEST_F(CraneBeamTest, StoredRecordKeepsItsBytesAndEveryValueTakesPart)
{
    CraneProbe d;
    SetEveryStoredValue(d);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    EXPECT_EQ(bytes.size(), 2121u);
    EXPECT_EQ(Fnv1a(bytes), 0x2dd2a2b928dbf4e1ull) << std::hex << Fnv1a(bytes);

    CStream ar = CStream::FromBytes(bytes);
    CraneProbe back;
    back.Load(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_TRUE(back == d);
    EXPECT_EQ(qdtest::SaveToBytes(back), bytes);
    CraneProbe copy(d);
    EXPECT_EQ(qdtest::SaveToBytes(copy), bytes);
    CraneProbe assigned;
    assigned = d;
    EXPECT_EQ(qdtest::SaveToBytes(assigned), bytes);

    const StoredValues own = Stored(d);
    auto differs = [&](auto member, bool compared, size_t i) {
        CraneProbe e(d);
        StoredValues s = Stored(e);
        member(s);
        EXPECT_EQ(e == d, !compared) << i;
        EXPECT_NE(qdtest::SaveToBytes(e), bytes) << i;
    };
    for (size_t i = 0; i < own.reals.size(); ++i)
        differs([i](StoredValues& s) { *s.reals[i] = *s.reals[i] + 0.5; }, true, i);
    for (size_t i = 0; i < own.tailReals.size(); ++i)
        differs([i](StoredValues& s) { *s.tailReals[i] = *s.tailReals[i] + 0.5; }, false, 100 + i);
    for (size_t i = 0; i < own.ints.size(); ++i)
        differs([i](StoredValues& s) { *s.ints[i] += 100; }, true, 200 + i);
    for (size_t i = 0; i < own.tailInts.size(); ++i)
        differs([i](StoredValues& s) { *s.tailInts[i] += 100; }, false, 300 + i);
    for (size_t i = 0; i < own.positions.size(); ++i)
        differs([i](StoredValues& s) { s.positions[i]->m_nKey += 1; }, true, 400 + i);
}
