#include "SecRCBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "SecBox.h"
#include "SecI.h"
#include "SecPipe.h"
#include "SecRCBox.h"
#include "SecRCEncased.h"
#include "SecRCPipe.h"
#include "SecRCPipes.h"
#include "SecComAngleC.h"
#include "SecComAngles.h"
#include "SecComBoxC.h"
#include "SecComCross.h"
#include "SecComDouble.h"
#include "SecComIT.h"
#include "SecOutline.h"
#include "SecRect.h"
#include "SecTestSupport.h"
#include "Stream.h"

namespace {

const double kPi = 3.1415926535897;

CMats& Mats()
{
    return *GetLibData<CMats>(QD_TOOL_MATS);
}

CPtr<CMat> SteelOfGrade(int code)
{
    for (auto it = Mats().GetBeginMatSteel(); it != Mats().GetEndMatSteel(); ++it)
        if ((*it)->GetTypeDetail() == code)
            return CPtr<CMat>(*it);
    return CPtr<CMat>();
}

CPtr<CMat> ConcreteOfGrade(int code)
{
    for (auto it = Mats().GetBeginMatConcrete(); it != Mats().GetEndMatConcrete(); ++it)
        if ((*it)->GetTypeDetail() == code)
            return CPtr<CMat>(*it);
    return CPtr<CMat>();
}

// The protected computations of the filled tube, for the tests.
struct SHPProbe : CSecSHP {
    using CSecSHP::Get_Esc;
    using CSecSHP::GetMechanic;
    using CSecSHP::GetSteelRatio;
    using CSecSHP::InitEscTable;
    using CSecSHP::m_Esc;
};

struct SHXProbe : CSecSHX {
    using CSecSHX::GetMechanic;
};

struct RCProbe : CSecRCBase {
    static CReal Mech(const CSecRCBase& s, int id) { return (s.*(&RCProbe::GetMechanic))(id); }
};

CSecPipe Pipe(double D, double T)
{
    CSecPipe p;
    p.SetDefine();
    CSecData d = p.GetData();
    d[SEC_D] = D;
    d[SEC_T] = T;
    p.SetBasicData(d);
    return p;
}

void SetTube(CSecSHP& s, const CSecPipe& p)
{
    s.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(p.Clone())));
}

} // namespace

TEST(SecRC, DefaultBaseWithoutSteelIsRefusedCleanly)
{
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString("Sec.RC.OtherRC")));
    CSecRCBase* rc = dynamic_cast<CSecRCBase*>(obj.get());
    ASSERT_TRUE(rc);
    EXPECT_FALSE(rc->GetSec());
    CString msg;
    EXPECT_FALSE(rc->CheckData(msg));
    EXPECT_EQ(msg, CString("钢砼截面没有型钢截面"));
    EXPECT_DOUBLE_EQ(rc->Get(SEC_A).toD(), 0.0);
    EXPECT_DOUBLE_EQ(rc->Get(SEC_EIX).toD(), 0.0);
    EXPECT_DOUBLE_EQ(rc->GetLinearWeight().toD(), 0.0);
    EXPECT_FALSE(rc->GetGraph(true, true));
    rc->ReplaceSec(CPtr<CSecBase>(new CSecI));
    EXPECT_FALSE(rc->GetSec());
    std::unique_ptr<CObj> copy(rc->Clone());
    EXPECT_TRUE(copy->Comp(*rc));
    CStream out = CStream::CreateMemory();
    try {
        rc->Save(out);
        ADD_FAILURE() << "saved a steel-concrete section without steel";
    } catch (const char* e) {
        EXPECT_STREQ(e, CStream::WriteErrorText);
    }
    // A stored encased section read into the bare base is refused too.
    CSecSFI sfi;
    CStream rec = CStream::CreateMemory();
    sfi.Save(rec);
    CStream in = CStream::FromBytes(rec.GetBytes());
    EXPECT_THROW(rc->Load(in), const char*);
    EXPECT_EQ(rc->GetMatDesc(), Mats().GetDefaultConcrete()->GetName());
}

TEST(SecRC, TransformedSectionWithEqualModuliIsThePlainRectangle)
{
    CSecSFI s;
    CPtr<CMat> concrete = s.GetMat();
    CMatSteel same;
    same.SetE(concrete->GetE());
    same.SetPoisson(concrete->GetPoisson());
    same.SetTypeDetail(14);
    CPtr<CMatSteel> steel = Mats().AddMatSteel(same);
    CSecI i;
    i.SetMat(CPtr<CMat>(steel));
    s.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(i.Clone())));
    // Offsets change nothing when the steel is the concrete.
    CSecData d = s.GetData();
    d[SEC_DXO] = 30.0;
    d[SEC_DYO] = -40.0;
    s.SetBasicData(d);
    CSecRect plain;
    CSecData r;
    r[SEC_H] = 500.0;
    r[SEC_B] = 300.0;
    plain.SetBasicData(r);
    const double Ec = concrete->GetE().toD(), Gc = concrete->GetG().toD();
    EXPECT_NEAR(RCProbe::Mech(s, SEC_A).toD(), plain.Get(SEC_A).toD(), 1e-6);
    EXPECT_NEAR(RCProbe::Mech(s, SEC_IX).toD(), plain.Get(SEC_IX).toD(), 1e-6 * plain.Get(SEC_IX).toD());
    EXPECT_NEAR(RCProbe::Mech(s, SEC_IY).toD(), plain.Get(SEC_IY).toD(), 1e-6 * plain.Get(SEC_IY).toD());
    EXPECT_NEAR(RCProbe::Mech(s, SEC_IT).toD(), GetRectIt(500.0, 300.0).toD(), 1e-6);
    EXPECT_NEAR(s.Get(SEC_EIX).toD() / Ec, plain.Get(SEC_IX).toD(), 1e-6 * plain.Get(SEC_IX).toD());
    EXPECT_NEAR(s.Get(SEC_GIZ).toD() / Gc, GetRectIt(500.0, 300.0).toD(), 1e-3);
    EXPECT_NEAR(s.Get(SEC_EA).toD() / Ec, 150000.0, 1e-6);
    EXPECT_NEAR(RCProbe::Mech(s, SEC_CX).toD(), 150.0, 1e-9);
    Mats().RemoveMatSteel(steel->GetID());
}

TEST(SecRC, EncasedSteelOffsetByTheTwoBodyForm)
{
    CSecSFI s;
    CSecData d = s.GetData();
    d[SEC_DYO] = 50.0;
    s.SetBasicData(d);
    const CSecI& steel = dynamic_cast<const CSecI&>(*s.GetSec());
    const double Es = steel.GetMat()->GetE().toD(), Ec = s.GetMat()->GetE().toD();
    const double n = Es / Ec - 1.0, As = steel.Get(SEC_A).toD(), HB = 500.0 * 300.0;
    // The gross rectangle and the steel's excess n·As, 50 apart.
    const double Ix =
        300.0 * std::pow(500.0, 3) / 12 + n * steel.Get(SEC_IX).toD() + HB * n * As / (HB + n * As) * 2500.0;
    EXPECT_NEAR(RCProbe::Mech(s, SEC_IX).toD(), Ix, 1e-9 * Ix);
    EXPECT_NEAR(s.Get(SEC_EIX).toD(), Ec * Ix, 1e-9 * Ec * Ix);
    EXPECT_NEAR(RCProbe::Mech(s, SEC_CY).toD(), 250.0 + n * As * 50.0 / (HB + n * As), 1e-9);
    EXPECT_NEAR(s.Get(SEC_STEELRATIO).toD(), As / HB * 100.0, 1e-9);
    const double rho = (HB - As) * s.GetMat()->GetDensity().toD() + As * steel.GetMat()->GetDensity().toD();
    EXPECT_NEAR(s.GetLinearWeight().toD(), rho, 1e-12);
}

namespace {
// A rectangle of a transformed section: corner, size and the ratio of its
// material's modulus to the concrete's (1 for concrete, the steel's excess
// n = Es/Ec − 1 for steel, which also stands in the concrete's rectangle).
struct Plate {
    double x, y, w, h, k;
};

struct Transformed {
    double A, Cx, Cy, Ix, Iy;
};

Transformed Sum(std::initializer_list<Plate> plates)
{
    Transformed t{};
    double sx = 0.0, sy = 0.0;
    for (const Plate& p : plates) {
        t.A += p.k * p.w * p.h;
        sx += p.k * p.w * p.h * (p.x + p.w / 2);
        sy += p.k * p.w * p.h * (p.y + p.h / 2);
    }
    t.Cx = sx / t.A;
    t.Cy = sy / t.A;
    for (const Plate& p : plates) {
        const double a = p.k * p.w * p.h, dx = p.x + p.w / 2 - t.Cx, dy = p.y + p.h / 2 - t.Cy;
        t.Ix += p.k * p.w * p.h * p.h * p.h / 12 + a * dy * dy;
        t.Iy += p.k * p.h * p.w * p.w * p.w / 12 + a * dx * dx;
    }
    return t;
}
} // namespace

// Get serves the centroid, moduli and radii of gyration of the transformed
// section, the values the report prints, not those of the steel's drawing.
TEST(SecRC, GetGivesTheTransformedSectionItsReportPrints)
{
    // Welded I 400×200×8×12 in 600×400 C20, moved 20 right and 30 down.
    CSecSFI s;
    s.SetMat(ConcreteOfGrade(1));
    CSecI i;
    i.SetDefine();
    i.SetMachineType(SEC_MACHINE_WELD);
    CSecData id;
    id[SEC_H] = 400.0;
    id[SEC_B] = 200.0;
    id[SEC_TW] = 8.0;
    id[SEC_TF] = 12.0;
    id[SEC_RW] = 0.0;
    i.SetBasicData(id);
    s.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(i.Clone())));
    CSecData d = s.GetData();
    d[SEC_H] = 600.0;
    d[SEC_B] = 400.0;
    d[SEC_DXO] = 20.0;
    d[SEC_DYO] = -30.0;
    s.SetBasicData(d);
    const double Ec = s.GetMat()->GetE().toD(), n = s.GetSec()->GetMat()->GetE().toD() / Ec - 1.0;
    ASSERT_DOUBLE_EQ(Ec, 25500.0);
    const Transformed t =
        Sum({{0, 0, 400, 600, 1.0}, {120, 70, 200, 12, n}, {216, 82, 8, 376, n}, {120, 458, 200, 12, n}});
    EXPECT_NEAR(s.Get(SEC_CX).toD(), t.Cx, 1e-6);
    EXPECT_NEAR(s.Get(SEC_CY).toD(), t.Cy, 1e-6);
    EXPECT_NEAR(t.Cx, 203.74, 0.005);
    EXPECT_NEAR(t.Cy, 294.38, 0.005);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_A).toD(), t.A), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_IX).toD(), t.Ix), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_IY).toD(), t.Iy), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_WX).toD(), t.Ix / (600 - t.Cy)), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_WXMAX).toD(), t.Ix / t.Cy), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_WY).toD(), t.Iy / t.Cx), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_WYMAX).toD(), t.Iy / (400 - t.Cx)), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_IXR).toD(), std::sqrt(t.Ix / t.A)), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_IYR).toD(), std::sqrt(t.Iy / t.A)), 1e-12);
    EXPECT_LT(sectest::RelErr(s.Get(SEC_WX).toD(), 2.870e7), 1e-3);

    // Filled tube 102×4.5 in C20: √(EI/EA) of steel and core, not the bare
    // tube's 34.51.
    CSecSHP tube;
    tube.SetMat(ConcreteOfGrade(1));
    const CSecBase& pipe = *tube.GetSec();
    const double Es = pipe.GetMat()->GetE().toD(), r = 46.5;
    const double EA = Es * pipe.Get(SEC_A).toD() + Ec * kPi * r * r;
    const double EI = Es * pipe.Get(SEC_IX).toD() + Ec * kPi * std::pow(r, 4) / 4;
    EXPECT_NEAR(tube.Get(SEC_IXR).toD(), std::sqrt(EI / EA), 1e-9);
    EXPECT_NEAR(tube.Get(SEC_IXR).toD(), 30.73, 0.005);
    EXPECT_NEAR(tube.Get(SEC_WY).toD(), EI / Ec / 51.0, 1e-6);

    // Every shape: what Get serves is what the report prints; the filled
    // box keeps its own radius formula.
    CSecSHX box;
    CSecSFX sfx;
    for (const CSecRCBase* rc : std::initializer_list<const CSecRCBase*>{&s, &tube, &box, &sfx})
        for (int id : {SEC_CX, SEC_CY, SEC_A, SEC_IX, SEC_IY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR, SEC_EA, SEC_EIX})
            EXPECT_DOUBLE_EQ(rc->Get(id).toD(), RCProbe::Mech(*rc, id).toD()) << rc->GetType() << " " << id;
    EXPECT_GT(std::fabs(box.Get(SEC_IXR).toD() - box.GetSec()->Get(SEC_IXR).toD()), 1.0);
    // The drawing keeps the transformed centroid at the origin.
    const CRt2D drawn = s.GetGraph(true, true)->GetRt2D(CString("Sec"));
    EXPECT_NEAR(drawn.left.toD(), -t.Cx, 1e-6);
    EXPECT_NEAR(drawn.bottom.toD(), -t.Cy, 1e-6);
}

TEST(SecRC, EncasedDataChecks)
{
    struct Case {
        std::function<CSecRCBase*()> make;
        double H, B, dx, dy;
        const char* message;
    } cases[] = {
        {[] { return new CSecSFI; }, 500, 300, 0, 0, nullptr},
        {[] { return new CSecSFI; }, 390, 300, 0, 0, nullptr},
        {[] { return new CSecSFI; }, 390, 300, 0, 10, "混凝土外包高度太小"},
        {[] { return new CSecSFI; }, 389, 300, 0, 0, "混凝土外包高度太小"},
        {[] { return new CSecSFI; }, 500, 197, 0, 0, "混凝土外包宽度太小"},
        {[] { return new CSecSFI; }, 500, 208, -20, 0, nullptr},
        {[] { return new CSecSFI; }, 10001, 300, 0, 0, "混凝土外包高度太大了"},
        {[] { return new CSecSFI; }, 500, 10000.0005, 0, 0, nullptr},
        {[] { return new CSecSFI; }, 500, 10001, 0, 0, "混凝土外包宽度太大了"},
        {[] { return new CSecSFIT; }, 500, 10001, 0, 0, "混凝土外包宽度太大了"},
        {[] { return new CSecSFTTI; }, 600, 10001, 0, 0, "混凝土外包宽度太大了"},
        {[] { return new CSecSFX; }, 500, 10001, 0, 0, "混凝土外包宽度太大了"},
        {[] { return new CSecSFX; }, 399, 300, 0, 0, "混凝土外包高度太小"},
        {[] { return new CSecSFIT; }, 500, 600, 0, 0, nullptr},
        {[] { return new CSecSFTTI; }, 600, 600, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSecRCBase> s(c.make());
        CSecData d = s->GetData();
        d[SEC_H] = c.H;
        d[SEC_B] = c.B;
        d[SEC_DXO] = c.dx;
        d[SEC_DYO] = c.dy;
        s->SetBasicData(d);
        CString msg("untouched");
        EXPECT_EQ(s->CheckData(msg), c.message == nullptr) << s->GetType() << " " << c.H << " " << c.B;
        EXPECT_EQ(msg, CString(c.message ? c.message : "untouched")) << s->GetType();
    }
    CSecSFX x;
    EXPECT_EQ(x.GetDesc(), CString("钢骨砼") + CSecBox().GetDesc());
}

TEST(SecRC, FilledRoundTubeByItsFormulas)
{
    SHPProbe s;
    SetTube(s, Pipe(219.0, 8.0));
    const CSecBase& t = *s.GetSec();
    const double Es = t.GetMat()->GetE().toD(), Gs = t.GetMat()->GetG().toD();
    const double Ec = s.GetMat()->GetE().toD(), Gc = s.GetMat()->GetG().toD();
    const double r = 101.5, Ac = kPi * r * r, As = t.Get(SEC_A).toD();
    // The annulus: the tube's own outline agrees with its closed form.
    EXPECT_NEAR(As, 3.141592653589793 * (109.5 * 109.5 - r * r), 1e-3 * As);
    const double EA = Ec * (Ac + Es / Ec * As);
    const double EI = Ec * (kPi * std::pow(r, 4) / 4 + t.Get(SEC_IX).toD() * Es / Ec);
    EXPECT_NEAR(s.GetMechanic(SEC_EA).toD(), EA, 1e-9 * EA);
    EXPECT_NEAR(s.GetMechanic(SEC_GAX).toD(), Gc * (0.9 * Ac + Gs / Gc * t.Get(SEC_AX).toD()), 1e-3);
    EXPECT_NEAR(s.GetMechanic(SEC_EIX).toD(), EI, 1e-9 * EI);
    EXPECT_NEAR(s.GetMechanic(SEC_GIZ).toD(), Gc * (kPi * std::pow(r, 4) / 2 + Gs / Gc * t.Get(SEC_IT).toD()),
                1e-9 * EI);
    EXPECT_NEAR(s.GetMechanic(SEC_STEELRATIO).toD(), As / Ac * 100.0, 1e-9);
    EXPECT_NEAR(s.GetMechanic(SEC_WX).toD(), EI / 109.5 / Ec, 1e-9 * EI / Ec);
    EXPECT_NEAR(s.GetMechanic(SEC_IXR).toD(), std::sqrt(EI / EA), 1e-9);
    EXPECT_DOUBLE_EQ(s.GetMechanic(SEC_GAY).toD(), s.GetMechanic(SEC_GAX).toD());
    EXPECT_DOUBLE_EQ(s.GetMechanic(SEC_EIY).toD(), s.GetMechanic(SEC_EIX).toD());
    EXPECT_DOUBLE_EQ(s.GetMechanic(SEC_WY).toD(), s.GetMechanic(SEC_WX).toD());
    EXPECT_DOUBLE_EQ(s.GetMechanic(SEC_IYR).toD(), s.GetMechanic(SEC_IXR).toD());
    EXPECT_NEAR(s.GetMechanic(SEC_CX).toD(), 109.5, 1e-12);
    EXPECT_NEAR(s.GetSteelRatio().toD(), As / (As + Ac), 1e-12);
    EXPECT_EQ(s.GetDesc(), CString("钢管砼") + t.GetDesc());
    // Drawn as the tube alone, centred in its own square.
    EXPECT_NEAR(s.Get(SEC_CX).toD(), 109.5, 1e-3);
    EXPECT_TRUE(s.GetData().Has(SEC_DXO));
    EXPECT_FALSE(s.GetData().Has(SEC_H));
    std::unique_ptr<CObj> back = qdtest::ReadBackByKey(s);
    EXPECT_TRUE(back->Comp(s));
}

namespace {
// A filled tube of the steel and concrete grades whose steel ratio is q:
// the wall thickness is found by bisection on the tube's own area.
SHPProbe TubeAtRatio(int steelCode, int concreteCode, double q)
{
    SHPProbe s;
    s.SetMat(ConcreteOfGrade(concreteCode));
    double lo = 0.1, hi = 100.0;
    for (int it = 0; it < 60; ++it) {
        const double T = (lo + hi) / 2;
        CSecPipe p = Pipe(400.0, T);
        p.SetMat(SteelOfGrade(steelCode));
        SetTube(s, p);
        (s.GetSteelRatio().toD() < q ? lo : hi) = T;
    }
    return s;
}
} // namespace

TEST(SecRC, CompositeModulusLookUp)
{
    struct Case {
        int steel, concrete;
        double ratio, expected;
    } cases[] = {
        {15, 5, 0.04, 33426},
        {15, 5, 0.045, 34736},
        {15, 4, 0.04, 30624},
        {14, 3, 0.03, 30896},
        {16, 9, 0.03, 30896},
        {14, 3, 0.25, 75147},
        {15, 7, 0.25, 75147},
        {16, 9, 0.20, 75147},
        {14, 3, 0.20, 62485},
        {15, 8, 0.20, 0.5 * (71147 + 75638)},
        {14, 5, 0.125, 0.5 * (54892 + 56800)},
    };
    for (const Case& c : cases) {
        SHPProbe s = TubeAtRatio(c.steel, c.concrete, c.ratio);
        EXPECT_NEAR(s.Get_Esc().toD(), c.expected, 0.01) << c.steel << ":" << c.concrete << " " << c.ratio;
    }
    // A steel grade without a table: the concrete's modulus, table untouched.
    SHPProbe s = TubeAtRatio(15, 5, 0.1);
    s.Get_Esc();
    const double before = SHPProbe::m_Esc[10].value.toD();
    SHPProbe q420 = TubeAtRatio(17, 5, 0.1);
    EXPECT_DOUBLE_EQ(q420.Get_Esc().toD(), ConcreteOfGrade(5)->GetE().toD());
    EXPECT_DOUBLE_EQ(SHPProbe::m_Esc[10].value.toD(), before);
}

TEST(SecRC, CompositeModulusTableColumnsGrow)
{
    // Every column grows with the steel ratio; the one cell that breaks it
    // (Q235, C30, ratio 0.19: 70780 between 59038 and 62485) is known.
    for (int steel : {14, 15, 16}) {
        ASSERT_TRUE(SHPProbe::InitEscTable(steel));
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k + 1 < 17; ++k) {
                const CSecSHP::SEsc &a = SHPProbe::m_Esc[4 * k + c], &b = SHPProbe::m_Esc[4 * k + 4 + c];
                EXPECT_EQ(a.grade, 3 + 2 * c);
                EXPECT_NEAR(b.ratio.toD() - a.ratio.toD(), 0.01, 1e-12);
                const bool known = steel == 14 && c == 0 && k == 15;
                EXPECT_EQ(b.value > a.value, !known) << steel << " column " << c << " row " << k;
            }
    }
    ASSERT_TRUE(SHPProbe::InitEscTable(14));
    EXPECT_DOUBLE_EQ(SHPProbe::m_Esc[4 * 15].value.toD(), 70780.0);
    EXPECT_FALSE(SHPProbe::InitEscTable(17));
}

TEST(SecRC, FilledRectangularTube)
{
    CSecSHX s;
    const CSecBase& t = *s.GetSec();
    const double Ac = 380.0 * 180.0, As = t.Get(SEC_A).toD();
    EXPECT_NEAR(As, 11600.0, 1e-6);
    const double fc = CPtr<CMatConcrete>(s.GetMat())->GetFc().toD();
    const double fy = CPtr<CMatSteel>(t.GetMat())->GetFy().toD();
    EXPECT_NEAR(s.Get(SEC_STEELRATIO).toD(), 100.0 * Ac * fc / (As * fy + Ac * fc), 1e-9);
    const double Es = t.GetMat()->GetE().toD(), Ec = s.GetMat()->GetE().toD(), ns = Es / Ec;
    const double Icx = 180.0 * std::pow(380.0, 3) / 12;
    EXPECT_NEAR(s.Get(SEC_EIX).toD(), Ec * (0.8 * Icx + ns * t.Get(SEC_IX).toD()), 1.0);
    EXPECT_NEAR(s.Get(SEC_EA).toD(), Ec * (Ac + ns * As), 1e-3);
    EXPECT_NEAR(s.GetLinearWeight().toD(), As * 7.85e-5 + Ac * 2.5e-5, 1e-12);
    EXPECT_NEAR(s.GetRt2D().Width().toD(), 200.0, 1e-12);
    EXPECT_NEAR(s.Get(SEC_CY).toD(), 200.0, 1e-6);
    std::unique_ptr<CObj> back = qdtest::ReadBackByKey(s);
    EXPECT_TRUE(back->Comp(s));
}

TEST(SecRC, GroupsOfFilledTubes)
{
    CSecSHP tube;
    SetTube(tube, Pipe(219.0, 8.0));
    const double m35 = tube.Get(SEC_EA).toD(), m38 = tube.Get(SEC_EIX).toD(), m39 = tube.Get(SEC_EIY).toD();
    const double Ec = tube.GetMat()->GetE().toD();
    CPtr<CSecBase> filled(static_cast<CSecBase*>(tube.Clone()));

    CSecSHPPP ppp;
    ppp.ReplaceSec(filled);
    EXPECT_NEAR(ppp.GetPosList()[2].x.toD(), 409.5, 1e-9);
    EXPECT_NEAR(ppp.GetPosList()[2].y.toD(), 609.5, 1e-9);
    EXPECT_NEAR(ppp.GetRt2D().Width().toD(), 819.0, 1e-9);
    EXPECT_NEAR(ppp.Get(SEC_CX).toD(), 409.5, 1e-9);
    EXPECT_NEAR(ppp.Get(SEC_CY).toD(), 109.5 + 500.0 / 3, 1e-9);
    const double eix = 3 * m38 + 2.0 / 3 * m35 * 250000.0;
    EXPECT_NEAR(ppp.Get(SEC_EIX).toD(), eix, 1e-9 * eix);
    EXPECT_NEAR(ppp.Get(SEC_WX).toD(), eix / (1000.0 / 3 + 109.5) / Ec, 1e-6);
    EXPECT_NEAR(ppp.Get(SEC_EA).toD(), 3 * m35, 1e-6);

    CSecSHPP pp;
    pp.ReplaceSec(filled);
    EXPECT_NEAR(pp.Get(SEC_CX).toD(), 409.5, 1e-9);
    EXPECT_NEAR(pp.Get(SEC_EIY).toD(), 2 * m39 + 180000.0 * m35, 1e-9 * m35 * 180000.0);
    // The pair's Wx is the transformed one: twice the tube's EI over the
    // tube's radius, in concrete units, so twice the filled tube's own.
    EXPECT_NEAR(pp.Get(SEC_WX).toD(), 2 * m38 / 109.5 / Ec, 1e-6);
    EXPECT_NEAR(pp.Get(SEC_WX).toD(), 2 * tube.Get(SEC_WX).toD(), 1e-6);

    CSecSHPPPP pppp;
    pppp.ReplaceSec(filled);
    EXPECT_NEAR(pppp.Get(SEC_EIX).toD(), pppp.Get(SEC_EIY).toD(), 1e-9 * pppp.Get(SEC_EIX).toD());
    EXPECT_NEAR(pppp.Get(SEC_WY).toD(), (4 * m39 + m35 * 360000.0) / 819.0 * 2 / Ec, 1e-6);

    // The triangle's checks by the tube's outer diameter.
    CSecData d;
    d[SEC_D1] = 120.0;
    d[SEC_D2] = 70.0;
    CSecSHPPP small;
    SetTube(tube, Pipe(100.0, 5.0));
    small.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(tube.Clone())));
    small.SetComData(d);
    CString msg;
    EXPECT_FALSE(small.CheckData(msg));
    EXPECT_EQ(msg, CString("圆钢管砼截面中心竖向间距太小"));
    d[SEC_D2] = 80.0;
    small.SetComData(d);
    EXPECT_TRUE(small.CheckData(msg));

    for (CSecCom* g : std::initializer_list<CSecCom*>{&pp, &ppp, &pppp}) {
        std::unique_ptr<CObj> back = qdtest::ReadBackByKey(*g);
        EXPECT_TRUE(back->Comp(*g)) << g->GetType();
    }
    EXPECT_EQ(ppp.GetDesc(), CString("三角组合三") + filled->GetDesc());
}

TEST(SecRC, EveryKeyByToolIdRoundTrips)
{
    for (int id : {18, 19, 20, 21, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41}) {
        std::unique_ptr<CSecBase> s(CSecBase::CreateSec(id));
        ASSERT_TRUE(s) << id;
        CString msg;
        EXPECT_TRUE(s->CheckData(msg)) << id << " " << msg.str();
        if (id != 34) {
            EXPECT_GT(s->Get(SEC_A).toD(), 0.0) << id;
        }
        EXPECT_TRUE(s->GetGraph(true, true) || id == 34) << id;
        std::unique_ptr<CObj> back = qdtest::ReadBackByKey(*s);
        EXPECT_TRUE(back->Comp(*s)) << id;
    }
}

using sectest::Has;

TEST(SecRCReport, TubesEncasedAndBare)
{
    CSecSHP tube;
    const std::string t = sectest::Book([&](COutput& o) { tube.Output(o, false); });
    EXPECT_TRUE(Has(t, "\t钢管钢骨砼截面\r\n")) << t;
    EXPECT_TRUE(Has(t, "截面含钢率:α")) << t;
    EXPECT_TRUE(Has(t, "截面抗压刚度")) << t;
    EXPECT_TRUE(Has(t, "圆钢管砼截面钢管具体信息:\r\n")) << t;

    CSecSFI sfi;
    const std::string e = sectest::Book([&](COutput& o) { sfi.Output(o, false); });
    EXPECT_TRUE(Has(e, "\t混凝土外包高度")) << e;
    EXPECT_TRUE(Has(e, "=500mm")) << e;
    EXPECT_TRUE(Has(e, "钢骨砼截面型钢具体信息:\r\n")) << e;

    CSecRCBase bare;
    const std::string b = sectest::Book([&](COutput& o) { bare.Output(o, false); });
    EXPECT_TRUE(Has(b, "钢砼截面没有型钢截面")) << b;
}

TEST(SecComDrawing, DimensionsOfEachShape)
{
    struct Case {
        std::function<CSecBase*()> make;
        int dims;
    } cases[] = {
        {[] { return new CSecCC; }, 3},
        {[] {
             CSecCC* c = new CSecCC;
             CSecData d;
             d[SEC_D] = 0.0;
             c->SetComData(d);
             return c;
         },
         2},
        {[] {
             CSecJLl* c = new CSecJLl;
             CSecData d;
             d[SEC_D] = 0.0;
             c->SetComData(d);
             return c;
         },
         3},
        {[] { return new CSecCI; }, 3},
        {[] { return new CSecII; }, 3},
        {[] { return new CSecLLLL; }, 4},
        {[] { return new CSecLLCl; }, 4},
        {[] { return new CSecLLIl; }, 3},
        {[] { return new CSecPP; }, 3},
        {[] { return new CSecPPP; }, 4},
        {[] { return new CSecSHPPPP; }, 4},
        {[] { return new CSecTTI; }, 2},
        {[] { return new CSecIT; }, 2},
        {[] { return new CSecSHP; }, 2},
        {[] { return new CSecSFI; }, 2},
        {[] {
             CSecSFX* s = new CSecSFX;
             CSecData d = s->GetData();
             d[SEC_DXO] = 10.0;
             s->SetBasicData(d);
             return s;
         },
         3},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSecBase> s(c.make());
        EXPECT_EQ(sectest::CountOn(*s, "Dim", "GEle.Dim", true), c.dims) << s->GetType();
    }
    // A user-defined combination is dimensioned by its outline's extent.
    CSecCom c;
    c.AddSec(CPtr<CSecBase>(new CSecPipe), 0, 0.0, 0.0);
    EXPECT_EQ(sectest::CountOn(c, "Dim", "GEle.Dim", true), 2);
    // The encased section's concrete outline: four lines on the outline layer.
    CSecSFI e;
    EXPECT_EQ(sectest::CountOn(e, "Sec", "GEle.GLine", true), 4);
}

TEST(SecRC, ReplaceSteelOfTheSameKindOnly)
{
    CSecSFI s;
    s.Get(SEC_A);
    ASSERT_FALSE(s.IsGraphChanged());
    CSecI high;
    high.Set(SEC_H, 450.0);
    s.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(high.Clone())));
    EXPECT_TRUE(s.IsGraphChanged());
    EXPECT_DOUBLE_EQ(s.GetSec()->Get(SEC_H).toD(), 450.0);
    s.Get(SEC_A);
    s.ReplaceSec(CPtr<CSecBase>(new CSecBox));
    EXPECT_TRUE(s.IsGraphChanged());
    EXPECT_EQ(s.GetSec()->GetType(), CString("Sec.Base.I"));
    EXPECT_DOUBLE_EQ(s.GetSec()->Get(SEC_H).toD(), 450.0);
    // The copy owns a steel section of its own.
    CSecSFI copy(s);
    copy.GetSec()->Set(SEC_H, 400.0);
    EXPECT_DOUBLE_EQ(s.GetSec()->Get(SEC_H).toD(), 450.0);
    EXPECT_FALSE(copy.Comp(s));
}

TEST(SecRC, FilledTubesByHandWithC30AndQ235)
{
    // Hand calculations of the filled tubes' formulas with the code
    // constants of C30 (Ec = 30000, fc = 14.3 N/mm²) and Q235
    // (Es = 206000, fy = 235 N/mm²).
    ASSERT_DOUBLE_EQ(ConcreteOfGrade(3)->GetE().toD(), 30000.0);
    ASSERT_DOUBLE_EQ(CPtr<CMatConcrete>(ConcreteOfGrade(3))->GetFc().toD(), 14.3);
    ASSERT_DOUBLE_EQ(SteelOfGrade(14)->GetE().toD(), 206000.0);
    ASSERT_DOUBLE_EQ(CPtr<CMatSteel>(SteelOfGrade(14))->GetFy().toD(), 235.0);

    SHPProbe round;
    round.SetMat(ConcreteOfGrade(3));
    CSecPipe p = Pipe(219.0, 8.0);
    p.SetMat(SteelOfGrade(14));
    SetTube(round, p);
    struct Value {
        int id;
        double expected;
    };
    for (const Value& v : {Value{SEC_EA, 2.063384e9}, Value{SEC_EIX, 8.588971e12}, Value{SEC_STEELRATIO, 16.384770},
                           Value{SEC_WX, 2614602.94}, Value{SEC_IXR, 64.517947}})
        EXPECT_LT(sectest::RelErr(round.GetMechanic(v.id).toD(), v.expected), 2e-6) << v.id;

    SHXProbe box;
    box.SetMat(ConcreteOfGrade(3));
    CSecBox steel;
    steel.SetMat(SteelOfGrade(14));
    box.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(steel.Clone())));
    for (const Value& v : {Value{SEC_EIX, 6.993277e13}, Value{SEC_EIY, 2.132157e13}, Value{SEC_EA, 4.441600e9},
                           Value{SEC_STEELRATIO, 26.406272}, Value{SEC_WX, 11655462.22}, Value{SEC_IXR, 151.850193}})
        EXPECT_LT(sectest::RelErr(box.GetMechanic(v.id).toD(), v.expected), 2e-6) << v.id;
}
