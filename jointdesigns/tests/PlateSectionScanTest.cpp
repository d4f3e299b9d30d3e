// A plate section's scans are kept by their inputs: a section that differs
// from a kept one in any input is scanned afresh, and a kept scan gives the
// results of a fresh one bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "LinkPlateSection.h"

namespace {

struct SInput {
    double h, t, lever, N, V, d0;
    std::vector<double> holes;
    double M0;
};

SPlateStress Stress(const SInput& in)
{
    return SPlateStress(in.h, in.t, in.lever, in.N, in.V, 215.0, 125.0, in.d0, in.holes, in.M0);
}

// What the depth's scan gives, as bits.
std::vector<unsigned char> ScanBits(const SPlateStress& p)
{
    const double d[] = {p.tau, p.S, p.IS, p.reduced, p.y, p.sigmaY, p.tauY};
    std::vector<unsigned char> out(sizeof d + 1);
    std::memcpy(out.data(), d, sizeof d);
    out.back() = p.tauNet ? 1 : 0;
    return out;
}

TEST(PlateSectionScan, ASectionDifferingInAnyInputIsScannedAfresh)
{
    // No lever, so that V moves the shear alone and not the moment; holes
    // off the middle, so that one moved to its mirror keeps A and I.
    const SInput base{300.0, 10.0, 0.0, 80e3, 150e3, 22.0, {-100.0, 20.0, 90.0}, 30e6};
    auto with = [&](void (*change)(SInput&)) {
        SInput in = base;
        change(in);
        return in;
    };
    const struct {
        const char* datum;
        SInput in;
    } cases[] = {
        {"h", with([](SInput& i) { i.h = 320.0; })},
        {"t", with([](SInput& i) { i.t = 12.0; })},
        {"lever", with([](SInput& i) { i.lever = 60.0; })},
        {"N", with([](SInput& i) { i.N = 120e3; })},
        {"V", with([](SInput& i) { i.V = 180e3; })},
        {"d0", with([](SInput& i) { i.d0 = 24.0; })},
        {"hole centres", with([](SInput& i) {
             i.holes = {-100.0, -20.0, 90.0};
         })},
        {"hole count", with([](SInput& i) {
             i.holes = {-100.0, 90.0};
         })},
        {"M0", with([](SInput& i) { i.M0 = 45e6; })},
    };
    for (const auto& c : cases) {
        SPlateStress::ForgetScans();
        const std::vector<unsigned char> fresh = ScanBits(Stress(c.in));
        SPlateStress::ForgetScans();
        const std::vector<unsigned char> kept = ScanBits(Stress(base));
        ASSERT_NE(fresh, kept) << c.datum << " does not move the scan";
        EXPECT_EQ(ScanBits(Stress(c.in)), fresh) << c.datum;
        EXPECT_EQ(ScanBits(Stress(base)), kept) << c.datum;
    }
}

} // namespace

// Holes set unevenly move the net section's centroid: a plate 374×6 with
// three 22 mm holes at +35, +105 and −35 from its middle. A = (374 − 66)·6
// = 1848; about the middle I0 = 6·374³/12 − 6·22·(3·22²/12 + 35² + 105² +
// 35²) = 24,362,140; the holes' first moment 6·22·105 = 13,860 puts the
// centroid at yc = −7.5, so I = I0 − 1848·7.5² = 24,258,190 and the farther
// edge, 187 + 7.5 from it, gives W = 124,720.8 mm³. Under M = 100 kN ×
// 50 mm, σ = 5e6/W = 40.090 (taken about the middle, 5e6·187/I0 = 38.379).
// Holes set evenly keep the middle.
TEST(PlateSectionScan, UnevenHolesBendTheNetSectionAboutItsOwnCentroid)
{
    const SPlateStress uneven(374.0, 6.0, 50.0, 0.0, 100000.0, 215.0, 125.0, 22.0, {35.0, 105.0, -35.0});
    EXPECT_DOUBLE_EQ(uneven.A, 1848.0);
    EXPECT_NEAR(uneven.I0, 24362140.0, 1e-6);
    EXPECT_NEAR(uneven.yc, -7.5, 1e-12);
    EXPECT_NEAR(uneven.I, 24258190.0, 1e-6);
    EXPECT_NEAR(uneven.W, 124720.7712, 1e-3);
    EXPECT_NEAR(uneven.sigma, 40.08955, 1e-4);
    // The reduced stress takes σ at the farther edge, 194.5 from the centroid.
    EXPECT_GE(uneven.reduced, 5e6 * 194.5 / 24258190.0 - 1e-9);

    const SPlateStress even(374.0, 6.0, 50.0, 0.0, 100000.0, 215.0, 125.0, 22.0, {70.0, 0.0, -70.0});
    EXPECT_EQ(even.yc, 0.0);
    EXPECT_EQ(even.I, even.I0);
    EXPECT_DOUBLE_EQ(even.W, even.I / 187.0);
}
