// Every member design keeps every stored field: each field its pages edit
// (and the stored members no page shows) set to a value unlike its default,
// then the tool copied as the task pane copies it and the project saved and
// reopened. Each field must come back bit for bit, the check rows must be
// the source's rows, and comparison must see each single field changed.
#include <string>
#include <vector>

#include "BraceMembers.h"
#include "CBraceDesign.h"
#include "CraneBeamDesign.h"
#include "EveryFieldRoundTrip.h"
#include "FTrussDesign.h"
#include "KneeBraceDesign.h"
#include "MemberToolsTestSupport.h"
#include "PTrussDesign.h"
#include "RBraceDesign.h"
#include "RPurlineDesign.h"
#include "TrussLayout.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"

using namespace mttest;
using roundtrip::SStoredField;

namespace {

using roundtrip::SKind;

class EveryField : public ProjectTest {
protected:
    template <class D>
    void RoundTrip(int32_t type, SKind<D> kind = {})
    {
        roundtrip::SContext ctx;
        ctx.newItem = [this, type] { return NewItem(type); };
        ctx.tools = &m_Tools;
        ctx.file = m_Dir + "/every-field.qvt";
        ctx.said = [this] { return m_Said.Joined().str(); };
        roundtrip::RoundTrip<D>(type, kind, ctx);
    }
};

} // namespace

namespace {

using roundtrip::FlagOf;
using roundtrip::FloatOf;
using roundtrip::IntOf;
using roundtrip::RealOf;

// The stored members of every purlin that no page links.
template <class D>
std::vector<SStoredField> PurlinExtras()
{
    return {FlagOf<D>("simple span", [](D& d) -> bool& { return d.m_bSimple; }),
            IntOf<D>("spans", [](D& d) -> int32_t& { return d.m_nSpans; }),
            RealOf<D>("reserved real", [](D& d) -> CReal& { return d.m_ReservedReal; }),
            IntOf<D>("reserved", [](D& d) -> int32_t& { return d.m_nReserved; }),
            FlagOf<D>("consider B", [](D& d) -> bool& { return d.m_bConsiderB; })};
}

template <class D>
std::vector<SStoredField> BraceExtras()
{
    return {RealOf<D>("height", [](D& d) -> CReal& { return d.m_Height; }),
            RealOf<D>("w0", [](D& d) -> CReal& { return d.m_W0; }),
            RealOf<D>("mus", [](D& d) -> CReal& { return d.m_MuS; }),
            RealOf<D>("adjust", [](D& d) -> CReal& { return d.m_Adjust; }),
            RealOf<D>("betaz", [](D& d) -> CReal& { return d.m_BetaZ; }),
            IntOf<D>("intensity", [](D& d) -> int32_t& { return d.m_nIntensity; }),
            IntOf<D>("site class", [](D& d) -> int32_t& { return d.m_nSiteClass; }),
            IntOf<D>("group", [](D& d) -> int32_t& { return d.m_nGroup; }),
            IntOf<D>("accel", [](D& d) -> int32_t& { return d.m_nAccel; }),
            FloatOf<D>("damping", [](D& d) -> float& { return d.m_fDamp; }),
            FloatOf<D>("period factor", [](D& d) -> float& { return d.m_fPeriodFactor; }),
            FloatOf<D>("bracings in the line", [](D& d) -> float& { return d.m_fBraceNum; }),
            FlagOf<D>("rigid", [](D& d) -> bool& { return d.m_bRigid; }),
            RealOf<D>("bay", [](D& d) -> CReal& { return d.m_Bay; }),
            RealOf<D>("first node load", [](D& d) -> CReal& { return d.m_Loads.at(0); })};
}

// The bracing's rows: each checked member's forces, stresses and
// slenderness with their limits and verdicts.
std::vector<std::string> BraceRows(CBraceDesign& d)
{
    std::vector<std::string> out;
    for (const SBraceCheckRow& r : BraceCheckRows(d, true, d.m_bSeism != 0)) {
        const CBraceLine& l = d.m_Lines.at(r.member);
        std::string s = std::to_string(r.member);
        for (double v :
             {l.m_Force.toD(), l.m_Stress.toD(), l.m_SeismForce.toD(), l.m_SeismStress.toD(), l.m_Lambda.toD(),
              static_cast<double>(r.limit), static_cast<double>(r.seismLimit), r.lambdaLimit})
            s += "|" + std::to_string(roundtrip::Bits(v));
        s += r.Passed() ? "|pass" : "|fail";
        out.push_back(s);
    }
    return out;
}

template <class D>
std::vector<SStoredField> TrussExtras()
{
    return {RealOf<D>("diagonal weld", [](D& d) -> CReal& { return d.m_DiagWeld; }),
            RealOf<D>("vertical weld", [](D& d) -> CReal& { return d.m_VertWeld; }),
            RealOf<D>("deflection limit", [](D& d) -> CReal& { return d.m_DefLimit; }),
            RealOf<D>("live deflection limit", [](D& d) -> CReal& { return d.m_LiveDefLimit; }),
            RealOf<D>("construction deflection limit", [](D& d) -> CReal& { return d.m_ConsDefLimit; }),
            RealOf<D>("weight factor", [](D& d) -> CReal& { return d.m_WeightFactor; }),
            RealOf<D>("reserved 1", [](D& d) -> CReal& { return d.m_Reserved1; }),
            RealOf<D>("reserved 2", [](D& d) -> CReal& { return d.m_Reserved2; })};
}

} // namespace

TEST_F(EveryField, RoofPurlin)
{
    SKind<CRPurlineDesign> kind;
    kind.extra = PurlinExtras<CRPurlineDesign>();
    RoundTrip<CRPurlineDesign>(206, kind);
}
TEST_F(EveryField, WallGirt)
{
    using D = CWPurlineDesign;
    SKind<D> kind;
    kind.extra = PurlinExtras<D>();
    kind.extra.push_back(IntOf<D>("cladding", [](D& d) -> int32_t& { return d.m_nCladding; }));
    RoundTrip<D>(208, kind);
}
TEST_F(EveryField, CraneBeam)
{
    RoundTrip<CCraneBeamDesign>(210);
}
TEST_F(EveryField, WindColumn)
{
    RoundTrip<CWindColDesign>(211);
}
TEST_F(EveryField, KneeBrace)
{
    using D = CKneeBraceDesign;
    SKind<D> kind;
    kind.rows = false;
    kind.extra = {RealOf<D>("bolt spacing", [](D& d) -> CReal& { return d.m_BoltSpacing; }),
                  IntOf<D>("two bolts", [](D& d) -> int32_t& { return d.m_bTwoBolts; }),
                  RealOf<D>("plate width", [](D& d) -> CReal& { return d.m_PlateWidth; }),
                  RealOf<D>("plate height", [](D& d) -> CReal& { return d.m_PlateHeight; }),
                  RealOf<D>("weld size", [](D& d) -> CReal& { return d.m_WeldSize; }),
                  IntOf<D>("drawing scale", [](D& d) -> int32_t& { return d.m_nDrawScale; })};
    RoundTrip<D>(213, kind);
}
TEST_F(EveryField, RoofBracing)
{
    using D = CRBraceDesign;
    SKind<D> kind;
    kind.extra = BraceExtras<D>();
    kind.extra.push_back(RealOf<D>("muz", [](D& d) -> CReal& { return d.m_MuZ; }));
    kind.extra.push_back(RealOf<D>("first span", [](D& d) -> CReal& { return d.m_SpanLen.at(0); }));
    kind.extra.push_back(IntOf<D>("first span's panels", [](D& d) -> int32_t& { return d.m_SpanNum.at(0); }));
    kind.afterSet = [](D& d) {
        d.Generate();
        for (CBraceLine& l : d.m_Lines)
            l.SetSec(static_cast<CSecBase*>(NewColdPipe(102.0, 4.5, 0)));
    };
    kind.rowsOf = [](D& d) { return BraceRows(d); };
    RoundTrip<D>(221, kind);
}
TEST_F(EveryField, ColumnBracing)
{
    using D = CCBraceDesign;
    SKind<D> kind;
    kind.extra = BraceExtras<D>();
    kind.extra.push_back(RealOf<D>("panel wind", [](D& d) -> CReal& { return d.m_Segments.at(0).m_WindLoad; }));
    kind.extra.push_back(RealOf<D>("panel crane", [](D& d) -> CReal& { return d.m_Segments.at(0).m_CraneLoad; }));
    kind.extra.push_back(RealOf<D>("panel mass", [](D& d) -> CReal& { return d.m_Segments.at(0).m_SegMass; }));
    kind.extra.push_back(RealOf<D>("panel height", [](D& d) -> CReal& { return d.m_Segments.at(0).m_SegHeight; }));
    kind.extra.push_back(RealOf<D>("panel width", [](D& d) -> CReal& { return d.m_Segments.at(0).m_SegWidth; }));
    kind.extra.push_back(IntOf<D>("panel form", [](D& d) -> int32_t& { return d.m_Segments.at(0).m_nSegType; }));
    kind.extra.push_back(FlagOf<D>("panel rigid", [](D& d) -> bool& { return d.m_Segments.at(0).m_bSegRigid; }));
    // The panels stand on the base elevation, one on another, as the model
    // page keeps them.
    kind.afterSet = [](D& d) {
        for (size_t i = 0; i < d.m_Segments.size(); ++i)
            d.m_Segments[i].m_SegBottom = i == 0 ? d.m_Height : d.m_Segments[i - 1].GetZ();
        d.Generate();
    };
    kind.rowsOf = [](D& d) { return BraceRows(d); };
    RoundTrip<D>(222, kind);
}
TEST_F(EveryField, PurlinTruss)
{
    using D = CPTrussDesign;
    SKind<D> kind;
    kind.extra = TrussExtras<D>();
    kind.afterSet = [](D& d) {
        d.Generate();
        AssignSections(d);
    };
    RoundTrip<D>(239, kind);
}
TEST_F(EveryField, FloorTruss)
{
    using D = CFTrussDesign;
    SKind<D> kind;
    kind.extra = TrussExtras<D>();
    kind.keep = {24058}; // a floor truss without verticals is not checked
    kind.afterSet = [](D& d) {
        d.Generate();
        AssignSections(d);
    };
    RoundTrip<D>(240, kind);
}
