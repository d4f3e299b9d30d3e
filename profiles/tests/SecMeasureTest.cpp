// A section measured without its drawing's dimensions gives every property
// Get gives after drawing them, bit for bit: the checks that measure copies
// of a section at many heights rely on it.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GEle.h"
#include "Graph.h"
#include "Layer.h"
#include "SecBase.h"
#include "SecBox.h"
#include "SecCom.h"
#include "SecI.h"
#include "SecNPoly.h"
#include "SecRect.h"
#include "SecTaper.h"
#include "SecTestSupport.h"
#include "Stream.h"

namespace {

// Every property id Get answers (dimensions below 25 are stored, not drawn).
void ExpectSameProperties(const CSecBase& drawn, const CSecBase& measured)
{
    for (int id = 25; id <= SEC_K; ++id) {
        const double a = drawn.Get(id).toD(), b = measured.Get(id).toD();
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "id " << id << ": " << a << " against " << b;
    }
}

} // namespace

TEST(SecMeasure, EveryShapeGivesTheValuesOfItsDrawing)
{
    std::setlocale(LC_ALL, "C");
    int shapes = 0;
    for (int tool = 0; tool < 64; ++tool) {
        std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(tool));
        if (!sec)
            continue;
        ++shapes;
        // As created (a library record where the shape has one) and as
        // user-defined, whose values come from the outline.
        for (bool define : {false, true}) {
            SCOPED_TRACE(::testing::Message() << sec->GetType().str() << (define ? " defined" : " as created"));
            if (define)
                sec->SetDefine();
            std::unique_ptr<CSecBase> drawn(static_cast<CSecBase*>(sec->Clone()));
            std::unique_ptr<CSecBase> measured(static_cast<CSecBase*>(sec->Clone()));
            measured->Measure();
            ExpectSameProperties(*drawn, *measured);
        }
    }
    EXPECT_GT(shapes, 10);
}

// The crane's copies: a welded I of unequal flanges at several heights, a
// rolled one with sloped flanges, fillets and toe roundings, and data that
// fail the check (every property 0 both ways). A copy measured, then
// changed, is drawn afresh by Get.
TEST(SecMeasure, ChangedCopiesOfAnI)
{
    std::setlocale(LC_ALL, "C");
    const sectest::IDims cases[] = {
        {1400, 600, 450, 10, 28, 22, 0, 0, 0, 300, 225},  {1150, 600, 450, 10, 28, 22, 0, 0, 0, 300, 225},
        {687.5, 600, 450, 10, 28, 22, 0, 0, 0, 300, 225}, {390, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90},
        {900, 320, 320, 8, 16, 16, 0, 0, 0, 100, 160},    {1000, 400, 400, 0, 20, 20, 0, 0, 0, 200, 200}};
    for (const sectest::IDims& d : cases) {
        SCOPED_TRACE(d.H);
        CSecI base;
        base.SetDefine();
        base.SetAdvanceData(sectest::IData(d));
        CSecI drawn, measured;
        drawn.CopyFrom(base);
        measured.CopyFrom(base);
        measured.Measure();
        // Data that fail the check are never taken for drawn.
        CString msg;
        EXPECT_EQ(measured.IsGraphChanged(), !base.CheckData(msg));
        ExpectSameProperties(drawn, measured);

        drawn.Set(SEC_H, d.H * 0.8);
        measured.Set(SEC_H, d.H * 0.8);
        EXPECT_TRUE(measured.IsGraphChanged());
        ExpectSameProperties(drawn, measured);
    }

    // A welded I of rectangles by hand: 1400 × 600/450 × 10 × 28/22.
    // A = 16800 + 9900 + 13500 = 40200; the centroid from the bottom
    // yc = (16800·1386 + 9900·11 + 13500·697)/40200 = 816;
    // Ix = Σ b·t³/12 + A·d² = 14 116 750 400 mm⁴.
    CSecI i;
    i.SetDefine();
    CSecData s;
    s[SEC_H] = 1400.0;
    s[SEC_B1] = 600.0;
    s[SEC_B2] = 450.0;
    s[SEC_TW] = 10.0;
    s[SEC_TF1] = 28.0;
    s[SEC_TF2] = 22.0;
    s[SEC_RW] = 0.0;
    s[SEC_RF] = 0.0;
    s[SEC_S] = 0.0;
    s[SEC_b1] = 300.0;
    s[SEC_b2] = 225.0;
    i.SetAdvanceData(s);
    i.Measure();
    const double yc = (16800.0 * 1386.0 + 9900.0 * 11.0 + 13500.0 * 697.0) / 40200.0;
    const double ix = 600.0 * 28.0 * 28.0 * 28.0 / 12.0 + 16800.0 * (1386.0 - yc) * (1386.0 - yc) +
                      450.0 * 22.0 * 22.0 * 22.0 / 12.0 + 9900.0 * (11.0 - yc) * (11.0 - yc) +
                      10.0 * 1350.0 * 1350.0 * 1350.0 / 12.0 + 13500.0 * (697.0 - yc) * (697.0 - yc);
    EXPECT_NEAR(i.Get(SEC_A).toD(), 40200.0, 1e-6);
    EXPECT_NEAR(yc, 816.0, 1e-9);
    EXPECT_NEAR(ix, 14116750400.0, 1e-3);
    EXPECT_NEAR(i.Get(SEC_CY).toD(), yc, 1e-6);
    EXPECT_NEAR(i.Get(SEC_IX).toD() / ix, 1.0, 1e-12);
}

namespace {

// "layer" -> number of top-level elements drawn on it.
std::map<std::string, int> ElementsByLayer(const CGraph& g)
{
    std::map<std::string, int> n;
    for (const CGEle* e : g.GetChildren())
        ++n[e->GetLayer() ? e->GetLayer()->GetName().str() : std::string("-")];
    return n;
}

} // namespace

// Get measures without drawing the dimensions; the drawing handed out after
// it is still the one a read has always left: dimensioned, as a preview
// (whatever GetGraph is asked). Measure's drawing stays without them.
TEST(SecMeasure, ADrawingAfterAReadCarriesItsDimensions)
{
    std::setlocale(LC_ALL, "C");
    for (int tool = 0; tool < 64; ++tool) {
        std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(tool));
        if (!sec)
            continue;
        sec->SetDefine();
        SCOPED_TRACE(sec->GetType().str());
        std::unique_ptr<CSecBase> read(static_cast<CSecBase*>(sec->Clone()));
        std::unique_ptr<CSecBase> drawn(static_cast<CSecBase*>(sec->Clone()));
        std::unique_ptr<CSecBase> measured(static_cast<CSecBase*>(sec->Clone()));
        read->Get(SEC_A);
        const CPtr<CGraph> afterRead = read->GetGraph(false, false);
        const CPtr<CGraph> withDims = drawn->GetGraph(true, true);
        measured->Measure();
        const CPtr<CGraph> afterMeasure = measured->GetGraph(true, true);
        ASSERT_EQ(!afterRead, !withDims);
        if (!afterRead)
            continue;
        EXPECT_EQ(ElementsByLayer(*afterRead), ElementsByLayer(*withDims));
        std::map<std::string, int> outline = ElementsByLayer(*withDims);
        outline.erase("Dim");
        std::map<std::string, int> measuredOutline = ElementsByLayer(*afterMeasure);
        measuredOutline.erase("Dim");
        EXPECT_EQ(measuredOutline, outline);
        // The same outline, wherever the measuring moved it.
        const CString layer("Sec");
        const CRt2D a = afterRead->GetRt2D(layer), b = withDims->GetRt2D(layer);
        EXPECT_NEAR(a.Width().toD(), b.Width().toD(), 1e-9 * (1.0 + std::fabs(b.Width().toD())));
        EXPECT_NEAR(a.Height().toD(), b.Height().toD(), 1e-9 * (1.0 + std::fabs(b.Height().toD())));
        EXPECT_EQ(read->Get(SEC_IX).toD(), measured->Get(SEC_IX).toD());
    }
}

// A section holds its sizes "as read" only while the properties and the
// drawing are those its last read measured from its present data: any
// setting, any other drawing, a library record or a size one bit away
// says no, and then the values are set and measured again.
TEST(SecMeasure, HoldsAsReadOnlyWhatItsLastReadMeasured)
{
    std::setlocale(LC_ALL, "C");
    const sectest::IDims d = {390, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90};
    CSecI base;
    base.SetDefine();
    base.SetAdvanceData(sectest::IData(d));
    auto holds = [&d](const CSecI& s, double h) { return s.HoldsAsRead({{SEC_H, h}, {SEC_B1, d.B1}, {SEC_TW, d.Tw}}); };
    struct Case {
        const char* what;
        std::function<void(CSecI&)> after;
        double h;
        bool holds;
    };
    const Case cases[] = {
        {"read", [](CSecI& s) { s.Get(SEC_A); }, d.H, true},
        {"read, another height asked", [](CSecI& s) { s.Get(SEC_A); }, std::nextafter(d.H, 1e9), false},
        {"not read", [](CSecI&) {}, d.H, false},
        {"measured, not read", [](CSecI& s) { s.Measure(); }, d.H, false},
        {"read, then a property set",
         [](CSecI& s) {
             s.Get(SEC_A);
             s.Set(SEC_IX, 1.0);
         },
         d.H, false},
        {"read, then a size set to itself",
         [&d](CSecI& s) {
             s.Get(SEC_A);
             s.Set(SEC_H, d.H);
         },
         d.H, false},
        {"read, then drawn",
         [](CSecI& s) {
             s.Get(SEC_A);
             s.GenGraph(false, false);
         },
         d.H, false},
        {"read, then its drawing handed out",
         [](CSecI& s) {
             s.Get(SEC_A);
             s.GetGraph(false, false);
         },
         d.H, false},
        {"read, then declared drawn",
         [](CSecI& s) {
             s.Get(SEC_A);
             s.SetGraphChgFit();
         },
         d.H, false},
        {"read with a library record",
         [](CSecI& s) {
             s.SetLibParam(SECLIB_CHINA, CString("HN"), 1);
             s.Get(SEC_A);
         },
         d.H, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSecI s;
        s.CopyFrom(base);
        c.after(s);
        EXPECT_EQ(holds(s, c.h), c.holds);
        if (!c.holds)
            continue;
        // What a fresh copy measures from the same data.
        CSecI fresh;
        fresh.CopyFrom(base);
        ExpectSameProperties(fresh, s);
    }
}

namespace {

std::unique_ptr<CSecBase> CloneOf(const CSecBase& s)
{
    return std::unique_ptr<CSecBase>(static_cast<CSecBase*>(s.Clone()));
}

std::vector<uint8_t> BytesOf(CSecBase& s)
{
    CStream out = CStream::CreateMemory();
    s.SaveContent(out);
    return out.GetBytes();
}

// The section read from its stored record, as yet unmeasured: its first
// read measures the stored data afresh.
std::unique_ptr<CSecBase> ReadBack(CSecBase& s)
{
    CStream in = CStream::FromBytes(BytesOf(s));
    return std::unique_ptr<CSecBase>(static_cast<CSecBase*>(CObj::LoadContent(in)));
}

void ExpectSameDrawing(CSecBase& a, CSecBase& b, bool withDims, bool preview)
{
    const CPtr<CGraph> ga = a.GetGraph(withDims, preview), gb = b.GetGraph(withDims, preview);
    ASSERT_EQ(!ga, !gb);
    if (!ga)
        return; // a shape without a drawing
    EXPECT_EQ(ElementsByLayer(*ga), ElementsByLayer(*gb));
    const double x = ga->GetArea(CString("Sec")).toD(), y = gb->GetArea(CString("Sec")).toD();
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << x << " against " << y;
}

} // namespace

// A copy of a read section takes the outline the read measured: it reads,
// stores and draws bit for bit what measuring the same data again gives,
// copies of copies too, and each hands out a drawing of its own.
TEST(SecMeasure, ACopyOfAReadSectionGivesWhatMeasuringAgainGives)
{
    std::setlocale(LC_ALL, "C");
    for (int tool = 0; tool < 64; ++tool) {
        std::unique_ptr<CSecBase> src(CSecBase::CreateSec(tool));
        if (!src)
            continue;
        for (bool define : {false, true}) {
            SCOPED_TRACE(::testing::Message() << src->GetType().str() << (define ? " defined" : " as created"));
            if (define)
                src->SetDefine();
            src->Get(SEC_A);
            std::unique_ptr<CSecBase> copy = CloneOf(*src), again = ReadBack(*src);
            // Unread, the copy is a section whose data changed, as ever.
            EXPECT_TRUE(copy->IsGraphChanged());
            std::unique_ptr<CSecBase> copyOfCopy = CloneOf(*copy);
            ExpectSameProperties(*again, *copy);
            ExpectSameProperties(*again, *copyOfCopy);
            EXPECT_EQ(BytesOf(*copy), BytesOf(*again));
            ExpectSameDrawing(*again, *copy, false, false);

            // Measured alone, two copies hand out drawings of their own.
            std::unique_ptr<CSecBase> m1 = CloneOf(*src), m2 = CloneOf(*src), fresh = ReadBack(*src);
            for (CSecBase* s : {m1.get(), m2.get(), fresh.get()})
                s->Measure();
            ExpectSameDrawing(*fresh, *m1, true, true);
            if (m1->GetGraph(true, true)) {
                EXPECT_NE(m1->GetGraph(true, true).get(), m2->GetGraph(true, true).get());
            }
            ExpectSameProperties(*fresh, *m2);
        }
    }
}

// A copy measures its own outline when its data are not those its source
// read: changed after the copy, changed in the source before it, or never
// read. Rectangle h × b: A = h·b, Ix = b·h³/12, Iy = h·b³/12.
TEST(SecMeasure, ACopyOfOtherDataMeasuresItsOwnOutline)
{
    std::setlocale(LC_ALL, "C");
    auto expectRect = [](const CSecBase& s, double h, double b) {
        EXPECT_NEAR(s.Get(SEC_A).toD(), h * b, 1e-9 * h * b);
        EXPECT_NEAR(s.Get(SEC_IX).toD(), b * h * h * h / 12.0, 1e-9 * b * h * h * h);
        EXPECT_NEAR(s.Get(SEC_IY).toD(), h * b * b * b / 12.0, 1e-9 * h * b * b * b);
    };
    CSecRect src = sectest::RectOf(200.0, 100.0);
    {
        SCOPED_TRACE("never read");
        CSecRect owed(src);
        expectRect(owed, 200.0, 100.0);
    }
    src.Get(SEC_A);
    {
        SCOPED_TRACE("changed after the copy");
        CSecRect copy(src);
        copy.Set(SEC_H, 300.0);
        expectRect(copy, 300.0, 100.0);
        expectRect(src, 200.0, 100.0);
        // Set back: the source's values again.
        copy.Set(SEC_H, 200.0);
        expectRect(copy, 200.0, 100.0);
    }
    {
        SCOPED_TRACE("read, then the source changed");
        CSecRect before(src);
        src.Set(SEC_B, 150.0);
        CSecRect after(src);
        expectRect(after, 200.0, 150.0);
        expectRect(before, 200.0, 100.0);
        CSecRect assigned;
        assigned = src;
        expectRect(assigned, 200.0, 150.0);
    }
}

// A check, the refusal built on it and the description read a section as
// stored and leave it so: members and ends of combined sections are not
// measured by them (a project read, checked and saved keeps its bytes).
// Each member holds an area its outline does not give, which any measure
// would write over.
TEST(SecMeasure, ACheckLeavesTheStoredSectionAsItWas)
{
    std::setlocale(LC_ALL, "C");
    for (int tool = 0; tool < 64; ++tool) {
        std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(tool));
        if (!sec)
            continue;
        SCOPED_TRACE(sec->GetType().str());
        if (CSecCom* com = dynamic_cast<CSecCom*>(sec.get())) {
            for (int i = 0; i < static_cast<int>(com->GetSecNum()); ++i) {
                int type = 0;
                CReal x, y;
                const CString key = com->GetSec(i, type, x, y)->GetType();
                com->GetSec(key)->Set(SEC_A, 1.0);
            }
        } else if (CSecTaper* taper = dynamic_cast<CSecTaper*>(sec.get())) {
            taper->GetSec1()->Set(SEC_A, 1.0);
            taper->GetSec2()->Set(SEC_A, 1.0);
        } else {
            sec->Set(SEC_A, 1.0);
        }
        const std::vector<uint8_t> stored = BytesOf(*sec);
        std::unique_ptr<CSecBase> back = ReadBack(*sec);
        CString msg;
        back->CheckData(msg);
        back->StoredRefusal();
        back->GetDesc();
        EXPECT_EQ(BytesOf(*back), stored);
    }
}

// A section measured after another of other data gives the figures of its
// own data, whichever datum differs and however it came to differ (a
// dimension set, data set, a copy, a stored record read, the machine type,
// the library record's values, the type, the precision of comparisons).
// Each case measures a section of the other datum first.
//   Welded I, H 400, B 200, Tf 12: A = 2·B·Tf + (H − 2Tf)·Tw and
//   Ix = (B·H³ − (B − Tw)·(H − 2Tf)³)/12, so Tw 8: A = 7808,
//   Ix = (12.8e9 − 192·376³)/12 = 216148650.67; Tw 10: A = 8560,
//   Ix = (12.8e9 − 190·376³)/12 = 225008213.33. Cold-formed (GB 50018-2002
//   thin-walled open section): It = ((H − Tf)·Tw³ + 2·B·Tf³)/3 = 296618.67
//   for Tw 8. Rectangle h × b: A = h·b, Ix = b·h³/12. Regular hexagon in a
//   circle of radius R: A = 3√3/2·R²; a tube of wall T takes away the one in
//   radius R − T/cos 30°.
TEST(SecMeasure, AMeasureAfterOtherDataGivesItsOwnFigures)
{
    std::setlocale(LC_ALL, "C");
    auto weldedI = [](double tw) {
        auto s = std::make_unique<CSecI>();
        s->SetDefine();
        s->SetAdvanceData(sectest::IData({400, 200, 200, tw, 12, 12, 0, 0, 0, 100, 100}));
        return s;
    };
    const double ix8 = (12.8e9 - 192.0 * 376.0 * 376.0 * 376.0) / 12.0;
    const double ix10 = (12.8e9 - 190.0 * 376.0 * 376.0 * 376.0) / 12.0;
    auto libI = [&](double ix) {
        std::unique_ptr<CSecI> s = weldedI(8);
        s->SetLibParam(SECLIB_CHINA, CString("[热轧H型钢]"), 7);
        CSecData values;
        values[SEC_IX] = ix;
        s->SetLibData(values);
        return s;
    };
    auto hexagon = [](double t) {
        auto s = std::make_unique<CSecNPoly>();
        CSecData d = s->GetData();
        d[SEC_D] = 400.0;
        d[SEC_N] = 6.0;
        d[SEC_T] = t;
        s->SetAdvanceData(d);
        return s;
    };
    const double r = 200.0, ri = r - 0.01 / std::cos(std::acos(-1.0) / 6.0), k = 1.5 * std::sqrt(3.0);
    const struct {
        const char* what;
        std::function<std::unique_ptr<CSecBase>()> make;
        std::map<int, double> figures;
    } cases[] = {
        {"a dimension set after a read",
         [&] {
             std::unique_ptr<CSecBase> s = weldedI(8);
             s->Get(SEC_A);
             s->Set(SEC_TW, 10.0);
             return s;
         },
         {{SEC_A, 8560.0}, {SEC_IX, ix10}}},
        {"data set in a section of its own",
         [&] {
             weldedI(10)->Measure();
             std::unique_ptr<CSecBase> s = weldedI(8);
             return s;
         },
         {{SEC_A, 7808.0}, {SEC_IX, ix8}}},
        {"a copy over a read section",
         [&] {
             std::unique_ptr<CSecBase> from = weldedI(8), s = weldedI(10);
             from->Get(SEC_A);
             s->Get(SEC_A);
             s->CopyFrom(*from);
             return s;
         },
         {{SEC_A, 7808.0}, {SEC_IX, ix8}}},
        {"a stored record read",
         [&] {
             weldedI(8)->Measure();
             std::unique_ptr<CSecBase> stored = weldedI(10);
             return ReadBack(*stored);
         },
         {{SEC_A, 8560.0}, {SEC_IX, ix10}}},
        {"the machine type",
         [&] {
             weldedI(8)->Measure();
             std::unique_ptr<CSecBase> s = weldedI(8);
             s->SetMachineType(SEC_MACHINE_COLD);
             return s;
         },
         {{SEC_IT, (388.0 * 512.0 + 400.0 * 1728.0) / 3.0}}},
        {"the library record's values",
         [&] {
             libI(1.0e8)->Measure();
             std::unique_ptr<CSecBase> s = libI(2.0e8);
             return s;
         },
         {{SEC_IX, 2.0e8}}},
        {"the type",
         [&] {
             // A box of the rectangle's machine type and data.
             CSecBox box;
             box.SetMachineType(SEC_MACHINE_OTHER);
             const CSecData d = box.GetData();
             box.Measure();
             auto s = std::make_unique<CSecRect>();
             s->SetAdvanceData(d);
             EXPECT_TRUE(s->GetData().IsEqual(d));
             EXPECT_EQ(s->GetMachineType(), box.GetMachineType());
             return s;
         },
         {}},
        {"the precision of comparisons",
         [&] {
             // T 0.01 is no wall at a precision of 0.1: a solid hexagon.
             const double was = CReal::SetPrecision(0.1);
             hexagon(0.01)->Measure();
             CReal::SetPrecision(was);
             return hexagon(0.01);
         },
         {{SEC_A, k * (r * r - ri * ri)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CSecBase> s = c.make();
        std::map<int, double> figures = c.figures;
        if (figures.empty()) {
            // The rectangle of the box's height and width.
            const double h = s->GetData().Value(SEC_H).toD(), b = s->GetData().Value(SEC_B).toD();
            figures = {{SEC_A, h * b}, {SEC_IX, b * h * h * h / 12.0}};
        }
        for (const auto& f : figures)
            EXPECT_NEAR(s->Get(f.first).toD(), f.second, 1e-9 * std::fabs(f.second)) << "id " << f.first;
    }
}
