// Every all-welded kind under a sagging moment with gravity shear and axial
// tension at once, worked by hand from GB 50017-2003: M −100 kN·m, V
// +140.219 kN, N +60 kN on the beam H-390×198×6×8 of Q235.
// - Flange butt welds (7.1.2, lw = b = 198): |M|/Ww at the welds' outer
//   faces, Ix = 2·(198·8³/12 + 198·8·191²) = 115 588 704 mm⁴, σM =
//   100e6·(191 + 4)/Ix = 168.70 whichever flange it pulls; N spreads over
//   the whole weld group, the flanges' 3 168 mm² and the web fillets'
//   throats 2·0.7·hf·lw with lw = 374 − 35 − 50 − 2·hf (7.1.3), so the
//   tension flange (the bottom one under sagging) takes 168.70 + σN against
//   f_t^w = 215 and the compression flange 168.70 − σN against f_c^w = 215.
//   hf 5: throats 1 953, σN = 60e3/5 121 = 11.716: 180.42, 0.83915 and
//   156.99, 0.73016. hf 4: throats 1 573.6, σN = 12.654: 0.84351, 0.72580.
// - Web fillet welds: √((σN/1.22)² + (V/throats)²) against 160: hf 5,
//   τ = 71.797, 72.436, 0.45273; hf 4, τ = 89.107, 89.709, 0.56068.
// - Panel zone (7.4.2-1): |M|/(hb·hc·tw) = 100e6/(374·374·6) = 119.15 on the
//   H column, /1.8 on the box 66.20, both ≤ (4/3)·125.
#include "MixedSignSupport.h"

namespace {

std::vector<SMixedRow> WeldedMixedRows(double hf)
{
    const double sigmaM = 100e6 * 195.0 / (2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0));
    const double throats = 2.0 * 0.7 * hf * (374.0 - 35.0 - 50.0 - 2.0 * hf);
    const double sigmaN = 60e3 / (2.0 * 198.0 * 8.0 + throats);
    return {{"对接焊缝验算", "抗拉应力比", (sigmaM + sigmaN) / 215.0, 1e-3},
            {"对接焊缝验算", "抗压应力比", (sigmaM - sigmaN) / 215.0, 1e-3},
            {"角焊缝验算", "应力比", std::hypot(sigmaN / 1.22, 140.219e3 / throats) / 160.0, 1e-3}};
}

std::vector<SMixedRow> WithPanel(std::vector<SMixedRow> rows, double factor)
{
    rows.push_back({"节点域验算", "节点域抗剪强度", 100e6 / (factor * 374.0 * 374.0 * 6.0), 1e-2});
    return rows;
}

} // namespace

TEST_F(LinkTest, WeldedKindsUnderMixedSignForcesAgreeWithHandWorkedFigures)
{
    const std::vector<SMixedCase> cases = {
        {"Link.BC.HH.SR.W", BeamLoad(-100e6, 140.219e3, 60e3), WithPanel(WeldedMixedRows(5.0), 1.0)},
        {"Link.BC.HX.R.W", BeamLoad(-100e6, 140.219e3, 60e3), WithPanel(WeldedMixedRows(5.0), 1.8)},
        {"Link.BB.HH.SR.W", BeamLoad(-100e6, 140.219e3, 60e3), WeldedMixedRows(4.0)},
        {"Link.BC.HP.R.W", BeamLoad(-100e6, 140.219e3, 60e3), WeldedMixedRows(4.0)},
    };
    QD_CHECK_MIXED_CASES(cases);
}
