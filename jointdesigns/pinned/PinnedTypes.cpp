// The pinned joint types' rows and the defaults they share: the default
// forces and the pipe column's views.
#include "PinnedTypes.h"

#include "Link.h"

namespace {

const SPinnedType kPlain = {"", 0.0, true, false};

// key, default shear, dashed beam end, pipe support
const SPinnedType kPinnedTypes[] = {
    {"Link.BeamSecILinkBan", 0.0, true, false},  {"Link.BeamSecIL", 0.0, true, false},
    {"Link.BC.HH.SJ.P", 140219.0, true, false},  {"Link.BC.HH.WJ.P", 140219.0, true, false},
    {"Link.BC.HP.J.P", 140219.0, true, true},    {"Link.BC.HX.J.P", 140219.0, true, false},
    {"Link.BC.HH.SJ.J", 140219.0, true, false},  {"Link.BC.HX.J.J", 140219.0, true, false},
    {"Link.BB.HH.CJ.P", 100219.0, true, false},  {"Link.BB.HH.CJ.R", 100219.0, true, false},
    {"Link.BB.HH.CJ.W", 100000.0, false, false}, {"Link.WB.H.MJ", 123000.0, true, false},
};

} // namespace

const SPinnedType& PinnedTypeOf(const CString& key)
{
    for (const SPinnedType& t : kPinnedTypes)
        if (key == CString(t.key))
            return t;
    return kPlain;
}

void PinnedDefaultForce(CLinkBase& joint)
{
    const SPinnedType& t = PinnedTypeOf(joint.GetType());
    if (t.defaultShear <= 0.0)
        return;
    joint.Force(LF_N) = 0.0;
    joint.Force(LF_V) = t.defaultShear;
}

void PinnedPipeColumnViews(bool& left, bool& front, bool& below, bool& /*extra*/)
{
    left = true;
    front = false;
    below = true;
}
