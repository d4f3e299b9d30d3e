// What the bar checks of a bracing truss take from a bar: its section values,
// the stresses of a tie bar under its self weight, and the verdicts of the
// check rules, which the member design tool's result pages read as well.
#pragma once

#include <vector>

#include "Real.h"

class CBraceLine;
class CCode;

// The section values of the checks: A (the stress area of a threaded round
// rod), the radius of gyration i, the length L and the design strength f.
struct SBraceSecValues {
    CReal A = 0.0;
    CReal i = 0.0;
    CReal L = 0.0;
    CReal f = 0.0;
};
SBraceSecValues BraceSecValues(const CBraceLine& bar);

// The strength factor of a single angle connected by one leg (GB 50017-2003
// 3.4.2): 0.85 in tension; in compression (stability) 0.6 + 0.0015λ for
// equal legs, 0.5 + 0.0025λ for unequal legs connected by the short leg,
// 0.7 by the long leg, each at most 1 and with λ below 20 taken as 20.
// Either: the leg is not known, the smaller factor of the two.
enum class AngleLeg { Short, Long, Either };
double SingleAngleFactor(bool compressed, bool equalLegs, AngleLeg leg, double lambda);

// The slenderness of a bar in tension (GB 50017-2003 5.3.2, table 5.3.9
// note 2): a bar crossed by another, joined where they cross, takes in the
// bracing's plane the longer part between its ends and the crossing over
// its least radius, and out of the plane its full length over, for a single
// angle, the radius about a leg-parallel axis (the lesser of the two); any
// other bar takes its length over the least radius in both.
struct SBraceLambda {
    bool crossed = false;
    CReal lIn = 0.0, iIn = 0.0, lambdaIn = 0.0;
    CReal lOut = 0.0, iOut = 0.0, lambdaOut = 0.0;
    CReal outFactor = 1.0; // lOut over the bar's length
    CReal Governing() const { return lambdaIn > lambdaOut ? lambdaIn : lambdaOut; }
};
// crossedLength: the in-plane length of a crossed bar, 0 for none.
SBraceLambda BraceTensionLambda(const CBraceLine& bar, const CReal& crossedLength);

// The slenderness of a bar in compression (GB 50017-2003 5.3.2): a bar
// crossed by another, joined where they cross, takes in the bracing's plane
// (a single angle in the oblique plane of its least radius) the longer part
// between its ends and the crossing over its least radius, and out of the
// plane outFactor times its length over, for a single angle, the radius
// about a leg-parallel axis (the lesser of the two); any other bar takes
// its length over the least radius.
SBraceLambda BraceCompressionLambda(const CBraceLine& bar, const CReal& crossedLength, const CReal& outFactor);

// The out-of-plane length over the bar's length of a compressed bar crossed
// at its middle by one bar of equal length and like section, both running
// on through the crossing and joined there (GB 50017-2003 5.3.2, 1 1) and
// 3)): with the other compressed √(½(1 + N0/N)), N0 taken as at most N;
// with the other in tension or without force √(½(1 − ¾·N0/N)), at least ½.
// N and N0 are magnitudes.
double CrossedCompressionOutFactor(double N, double N0, bool otherCompressed);

// The stress area of a threaded rod of nominal diameter d (mm²).
CReal BraceEffectA(const CReal& d);

// The bending of a tie bar's own weight, simply supported over its length:
// M = 1.2·q·L²/8 (N·mm; 0 without a section).
CReal TieBarSelfWeightMoment(const CBraceLine& bar);

// Compression N (> 0) with the bending of the bar's own weight (1.2·q·L²/8)
// in and out of the plane, with βmx = βtx = η = 1.0.
struct STieBarStress {
    CReal phiX = 0.0, phiY = 0.0, phiB = 1.0;
    CReal M = 0.0, E = 0.0, lambdaX = 0.0, NEx = 0.0, Wx = 0.0, amp = 0.0;
    bool pastBuckling = false;
    CReal sigma1 = 0.0, sigma2 = 0.0;
};
STieBarStress TieBarStress(CCode& code, const CBraceLine& bar, const CReal& N);
CReal TieBarGoverning(const STieBarStress& t);

// A stress that stands for a failed check (past buckling, no stability
// factor): above every limit, and finite so that stored designs compare.
bool BraceStressFailed(const CReal& stress);

enum class BraceQty { Stress, Lambda, Sigma1, Sigma2 };
struct SBraceVerdict {
    BraceQty qty = BraceQty::Stress;
    CReal value = 0.0;
    CReal limit = 0.0;
    bool pass = false;
};
// The verdicts of the static or the seismic combination for a bar whose
// check values are set (CBraceDesign::Check); none for a zero force. May
// raise a compressed single angle's slenderness to 20, as the factor does.
// A bar in tension is held to tensionLambdaLimit (the design's
// TensionLambdaLimit), a tensioned round rod to none.
std::vector<SBraceVerdict> JudgeBraceBar(CBraceLine& bar, bool seismic, bool selfWeight, CCode& code,
                                         const CReal& tensionLambdaLimit);
