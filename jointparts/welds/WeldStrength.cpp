// Weld strengths by steel and plate thickness (GB 50017-2003 table 3.4.1-3).
#include "WeldStrength.h"

#include "Real.h"

namespace {

// One steel's thickness groups: the upper bounds of the first three groups
// (the fourth is open) and the strengths per group. Rolled sections and
// plates share the groups.
struct ButtRow {
    int code;
    double bounds[3];
    double f[3][4]; // by WELD_BUTT_STRENGTH, then group
};

const ButtRow kButt[] = {
    {14, {16, 40, 60}, {{215, 205, 200, 190}, {185, 175, 170, 160}, {125, 120, 115, 110}}},
    {15, {16, 35, 50}, {{310, 295, 265, 250}, {265, 250, 225, 210}, {180, 170, 155, 145}}},
    {16, {16, 35, 50}, {{350, 335, 315, 295}, {300, 285, 270, 250}, {205, 190, 180, 170}}},
    {17, {16, 35, 50}, {{380, 360, 340, 325}, {320, 305, 290, 275}, {220, 210, 195, 185}}},
};

struct FilletRow {
    int code;
    double f;
};

const FilletRow kFillet[] = {{14, 160}, {15, 200}, {16, 220}, {17, 220}};

// Codes above Q420 count as Q420; 0 for codes below Q235.
int TableCode(int code)
{
    return code > 17 ? 17 : code < 14 ? 0 : code;
}

} // namespace

double WeldButtStrength(int steelCode, double t, WELD_BUTT_STRENGTH kind)
{
    const int code = TableCode(steelCode);
    for (const ButtRow& r : kButt) {
        if (r.code != code)
            continue;
        int group = 0;
        while (group < 3 && !(CReal(t) <= CReal(r.bounds[group])))
            ++group;
        return r.f[kind][group];
    }
    return 0.0;
}

double WeldFilletStrength(int steelCode)
{
    const int code = TableCode(steelCode);
    for (const FilletRow& r : kFillet)
        if (r.code == code)
            return r.f;
    return 0.0;
}
