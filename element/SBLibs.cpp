// The reinforcement library tool's stored form: the five scheme library sets
// in a fixed order.
#include "SBLibs.h"

#include "Stream.h"

void CSBLibs::Save(CStream& s)
{
    bansLib.Save(s);
    beamsLib.Save(s);
    colsLib.Save(s);
    horsLib.Save(s);
    roundColsLib.Save(s);
    s << kind;
}

void CSBLibs::Load(CStream& s)
{
    bansLib.Load(s);
    beamsLib.Load(s);
    colsLib.Load(s);
    horsLib.Load(s);
    roundColsLib.Load(s);
    s >> kind;
}
