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
