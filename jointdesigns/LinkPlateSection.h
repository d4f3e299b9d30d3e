// A section across a connecting plate under N, V and a moment: its
// stresses on the net section where bolt holes cross it, the book lines
// and the rows. The pinned plate joints check their plate's sections with
// it, the bolted joints their web splice plates at the first bolt line.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "LEle.h"
#include "Real.h"

// A section across the plate: its depth, the lever of the shear about it
// and its name in the book and the rows; a section through a bolt line
// also has its holes' diameter and their centres measured from the
// section's middle, and the holes are taken off its area and its modulus.
struct SLinkPlateSection {
    CReal h;
    CReal lever;
    const char* name;
    CReal d0 = 0.0;
    std::vector<double> holes = {};
};

// The stresses of a plate section h deep and t thick, less its holes,
// under N, V and a moment |M0| + |V| times the lever, and their ratios to f, fv and 1.1f
// (GB 50017-2003 4.1.1, 4.1.2, 4.1.4). The shear follows VS/(It) over the
// depth, 1.5 V/(ht) at the middle of a solid section: the gross
// section's as the clause has it, or, beside the holes crossing it, the
// net section's where that is the greater. The reduced stress is the
// greatest over the depth of (σ(y)² + 3τ(y)²)^0.5 with σ(y) = N/A +
// M·|y|/I on the net section, for the edge's σ and the middle's τ need
// not meet.
struct SPlateStress {
    double A = 0.0, I = 0.0, W = 0.0, M = 0.0, sigma = 0.0, tau = 0.0, reduced = 0.0;
    // Holes set unevenly move the net section's centroid off the middle by
    // yc; I0 is the net second moment about the middle, I about the
    // centroid, and the farther edge stands h/2 + |yc| from it.
    double I0 = 0.0, yc = 0.0;
    // The first moment and the second moment that give the greatest τ, and
    // the point (from the middle) with its stresses where the reduced
    // stress is greatest.
    double S = 0.0, IS = 0.0, y = 0.0, sigmaY = 0.0, tauY = 0.0;
    bool tauNet = false;
    double rSigma = 0.0, rTau = 0.0, rReduced = 0.0;

    SPlateStress(double h, double t, double lever, double N, double V, double f, double fv, double d0 = 0.0,
                 const std::vector<double>& holes = {}, double M0 = 0.0)
    {
        const double n = std::fabs(N), v = std::fabs(V);
        A = (h - d0 * static_cast<double>(holes.size())) * t;
        // Each hole takes its own second moment and its area's at its
        // offset from the middle.
        const double Ig = t * h * h * h / 12.0;
        I = Ig;
        double firstMoment = 0.0;
        for (double c : holes) {
            I -= t * d0 * (d0 * d0 / 12.0 + c * c);
            firstMoment -= t * d0 * c;
        }
        I0 = I;
        yc = A > 0.0 ? firstMoment / A : 0.0;
        if (yc != 0.0)
            I -= A * yc * yc;
        W = h > 0.0 ? I / (h / 2.0 + std::fabs(yc)) : 0.0;
        M = std::fabs(M0) + v * std::fabs(lever);
        // A section without area carries nothing.
        if (!(A > 0.0 && I > 0.0 && t > 0.0)) {
            sigma = tau = reduced = HUGE_VAL;
        } else {
            sigma = n / A + M / W;
            Scan(h, t, n, v, Ig, d0, holes);
        }
        rSigma = LEleGuardRatio(LEleRatio(sigma, f));
        rTau = LEleGuardRatio(LEleRatio(tau, fv));
        rReduced = LEleGuardRatio(LEleRatio(reduced, 1.1 * f));
    }
    double Worst() const { return std::fmax(rSigma, std::fmax(rTau, rReduced)); }
    // Drops the kept scans (see Scan).
    static void ForgetScans();

private:
    // The depth's scan, kept by its every input: the same section under
    // the same forces gives the kept results, bit for bit.
    void Scan(double h, double t, double n, double v, double Ig, double d0, const std::vector<double>& holes);
    // The depth walked in fine steps, with the middle, the edges and the
    // holes' edges among the points; inside a hole only the gross
    // section's shear counts.
    void WalkDepth(double h, double t, double n, double v, double Ig, double d0, const std::vector<double>& holes);
};

// The section's book lines and its heading and three ratio rows (keyed to
// the plate's rows by key) for a plate t thick of strengths f and fv under
// N, V and |M0| + |V| times the section's lever:
// CLinkBase::CheckPlateSection.
