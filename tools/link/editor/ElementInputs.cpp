// The section sizes and load values the element pages read of the joint,
// for anchor rods and rings.
#include "ElementInputs.h"

#include "LinkBeamSecI.h"
#include "LinkColumn.h"
#include "SecBase.h"

namespace {

double SectionValue(const CLinkSec* member, int id)
{
    return member && member->GetSec() ? member->Get(id).toD() : 0.0;
}

} // namespace

SAnchorInputs AnchorInputsOf(CLinkColumn& joint)
{
    CLinkColumn* j = &joint;
    SAnchorInputs in;
    in.flangeWidth = [j] { return SectionValue(j->GetColumn(), 1); };
    in.clearWebDepth = [j] {
        return SectionValue(j->GetColumn(), 0) - SectionValue(j->GetColumn(), 12) - SectionValue(j->GetColumn(), 11);
    };
    in.webThickness = [j] { return SectionValue(j->GetColumn(), 2); };
    in.upliftTotal = [j] { return j->GetUplift().toD() * 0.001; };
    in.dead = {[j] { return j->UpliftDead().toD(); },
               [j](double v) { j->SetUplift(v, j->UpliftWind(), j->UpliftBrace()); }};
    in.wind = {[j] { return j->UpliftWind().toD(); },
               [j](double v) { j->SetUplift(j->UpliftDead(), v, j->UpliftBrace()); }};
    in.brace = {[j] { return j->UpliftBrace().toD(); },
                [j](double v) { j->SetUplift(j->UpliftDead(), j->UpliftWind(), v); }};
    return in;
}

SRingInputs RingInputsOf(CLinkBeamSecI& joint)
{
    CLinkBeamSecI* j = &joint;
    return {[j] { return SectionValue(&j->Beam(), 9); }, [j] { return SectionValue(j->GetColumn(), 3); }};
}
