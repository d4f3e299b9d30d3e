// The benchmark's design cases: each design class with the realistic
// sections and sizes it is run with.
#include "BenchDesigns.h"

#include "LibData.h"
#include "SBLibs.h"

#include "SecC.h"
#include "SecComDouble.h"
#include "SecI.h"
#include "SecL.h"

namespace bench {

namespace {

template <class D>
SDesignCase Case(const char* name, bool engine)
{
    return {name,
            [] {
                auto d = std::make_unique<D>();
                Realistic(*d);
                return std::unique_ptr<CMemDesign>(std::move(d));
            },
            engine};
}

// Each bar takes a copy of the section of its kind, as the truss tools do.
template <class Design>
void KindSections(Design& d, const std::function<const CSecBase*(int kind)>& sectionOf)
{
    for (CTrussLine& l : d.m_Lines)
        l.SetSec(sectionOf(l.m_Type));
}

} // namespace

namespace {

// The height, the equal flanges and the plates of an I or a channel.
CSecData PlateDims(double H, double B, double tw, double tf)
{
    CSecData d;
    d[SEC_H] = H;
    d[SEC_B1] = B;
    d[SEC_B2] = B;
    d[SEC_TW] = tw;
    d[SEC_TF1] = tf;
    d[SEC_TF2] = tf;
    return d;
}

CSecBase* FromDims(CSecBase* s, const CSecData& d, int machine)
{
    s->SetDefine();
    s->SetAdvanceData(d);
    s->SetMachineType(machine);
    return s;
}

} // namespace

CSecBase* NewWeldedI(double H, double B, double tw, double tf)
{
    CSecData d = PlateDims(H, B, tw, tf);
    d[SEC_b1] = B / 2;
    d[SEC_b2] = B / 2;
    return FromDims(new CSecI, d, SEC_MACHINE_WELD);
}

CSecBase* NewLippedC(double H, double B, double C, double t)
{
    CSecData d = PlateDims(H, B, t, t);
    d[SEC_C] = C;
    return FromDims(new CSecC, d, SEC_MACHINE_COLD);
}

CSecBase* NewDoubleAngle(double leg, double t, double gap)
{
    CSecL* angle = new CSecL;
    angle->SetDefine();
    CSecData a = angle->GetData();
    a[SEC_H] = leg;
    a[SEC_B] = leg;
    a[SEC_TW] = t;
    a[SEC_TF] = t;
    angle->SetAdvanceData(a);
    CSecJLl* s = new CSecJLl;
    s->ReplaceSec(CPtr<CSecBase>(angle));
    CSecData d = s->GetComData();
    d[SEC_D] = gap;
    s->SetComData(d);
    return s;
}

// The purlins and girts: C200x70x20x2.5, the common cold-formed purlin.
void Realistic(CRPurlineDesign& d)
{
    delete d.m_pSec;
    d.m_pSec = NewLippedC(200, 70, 20, 2.5);
}

void Realistic(CWPurlineDesign& d)
{
    delete d.m_pSec;
    d.m_pSec = NewLippedC(200, 70, 20, 2.5);
}

// The wind column: the rolled H the section tool offers first.
void Realistic(CWindColDesign& d)
{
    delete d.m_pSec;
    d.m_pSec = new CSecI;
}

// The bracings come with their sections.
void Realistic(CRBraceDesign&) {}
void Realistic(CCBraceDesign&) {}

void Realistic(CPTrussDesign& d)
{
    const CSecBase* kinds[] = {d.m_pBottomSec.get(),  d.m_pTopSec.get(),    d.m_pVertSec.get(),
                               d.m_pEndDiagSec.get(), d.m_pEndWebSec.get(), d.m_pMidDiagSec.get()};
    KindSections(d, [&](int kind) { return kinds[kind]; });
}

void Realistic(CFTrussDesign& d)
{
    KindSections(d, [&](int kind) {
        return kind == TRUSS_BAR_BOTTOM ? d.m_pBottomSec.get()
               : kind == TRUSS_BAR_TOP  ? d.m_pTopSec.get()
                                        : d.m_pWebSec.get();
    });
}

// The composite beam of a floor: a welded H 400×200×8×12 under a 150 mm
// slab, as the tool's first page sets it up.
void Realistic(CComBeamDesign& d)
{
    d.Section = CPtr<CSecBase>(NewWeldedI(400, 200, 8, 12));
}

namespace {

// The composite beam takes its slab bars from the reinforcement library,
// which the benchmark keeps in process like the other libraries.
SDesignCase CompositeCase()
{
    SDesignCase c = Case<CComBeamDesign>("CompositeBeam", false);
    auto make = c.make;
    c.make = [make] {
        if (!GetLibData<CSBLibs>(QD_TOOL_SBLIBS))
            CLibDataRegistry::Register<CSBLibs>(QD_TOOL_SBLIBS);
        return make();
    };
    return c;
}

} // namespace

const std::vector<SDesignCase>& DesignCases()
{
    // A design that lands joins here with its realistic form above.
    static const std::vector<SDesignCase> cases = {
        Case<CRPurlineDesign>("RoofPurlin", false), Case<CWPurlineDesign>("WallGirt", false),
        Case<CWindColDesign>("WindColumn", false),  Case<CRBraceDesign>("RoofBracing", true),
        Case<CCBraceDesign>("ColumnBracing", true), Case<CPTrussDesign>("PurlinTruss", true),
        Case<CFTrussDesign>("FloorTruss", true),    CompositeCase(),
    };
    return cases;
}

} // namespace bench
