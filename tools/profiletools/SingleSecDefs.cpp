// The definition rows of the eleven single-section dialogs.
#include "SingleSecDefs.h"

#include "SecData.h"

namespace {

constexpr EDimSet B = EDimSet::Both;
constexpr EDimSet S = EDimSet::Simple;
constexpr EDimSet D = EDimSet::Detailed;
constexpr EDimShow kAngle = EDimShow::Angle;

template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The I-section's rows; the channel replaces the last row.
std::vector<SDimCtl> FlangedRows(bool channel)
{
    std::vector<SDimCtl> rows = {
        {14010, "H (mm):", 14003, B, 0, 0},   {14014, "B (mm):", 14004, S, 0, 1},  {14040, "Tw (mm):", 14039, S, 1, 0},
        {14034, "B1 (mm):", 14038, D, 1, 0},  {14041, "Tf (mm):", 14035, S, 1, 1}, {14033, "B2 (mm):", 14032, D, 1, 1},
        {14019, "Rw (mm):", 14018, S, 2, 0},  {14013, "Tw (mm):", 14011, D, 2, 0}, {14036, "Tf1 (mm):", 14037, D, 3, 0},
        {14027, "Tf2 (mm):", 14026, D, 3, 1}, {14015, "Rw (mm):", 14012, D, 4, 0}, {14030, "Rf (mm):", 14028, D, 4, 1},
    };
    if (channel) {
        rows.push_back({14047, "C(mm):", 14048, D, 5, 0});
        rows.push_back({14049, "Cα ( °):", 14050, D, 5, 1});
    } else {
        rows.push_back({14024, "b1 (mm):", 14021, D, 5, 0});
        rows.push_back({14031, "b2 (mm):", 14029, D, 5, 1});
    }
    return rows;
}

// The rows the tee and the angle share: H, B, Tw, Tf, Rw and Rf.
std::vector<SDimCtl> OutstandRows()
{
    return {{14010, "H (mm):", 14003, B, 0, 0},  {14014, "B (mm):", 14004, B, 0, 1},
            {14013, "Tw (mm):", 14011, B, 1, 0}, {14019, "Tf (mm):", 14018, B, 1, 1},
            {14015, "Rw (mm):", 14012, B, 2, 0}, {14030, "Rf (mm):", 14028, D, 2, 1}};
}

// The detailed set the I-section and the channel share: H, the two
// flanges, the web and the radii.
const std::vector<SDimRead> kFlangedDetailed = {{14003, SEC_H},   {14038, SEC_B1}, {14032, SEC_B2}, {14037, SEC_TF1},
                                                {14026, SEC_TF2}, {14011, SEC_TW}, {14012, SEC_RW}, {14028, SEC_RF}};

const std::vector<SDimRead> kFlangedSimple = {
    {14003, SEC_H}, {14004, SEC_B}, {14035, SEC_TF}, {14039, SEC_TW}, {14018, SEC_RW}};

// H, B, Tf, Tw and Rw of the tee and the angle.
const std::vector<SDimRead> kOutstandSimple = {
    {14003, SEC_H}, {14004, SEC_B}, {14018, SEC_TF}, {14011, SEC_TW}, {14012, SEC_RW}};

std::vector<SSingleSecDef> MakeDefs()
{
    std::vector<SSingleSecDef> defs;

    // 0 I-section
    defs.push_back({0,
                    14002,
                    FlangedRows(false),
                    kFlangedSimple,
                    Join(kFlangedDetailed, {{14021, SEC_b1}, {14029, SEC_b2}}),
                    true,
                    {{14038, 14032, EPrefill::Copy},
                     {14038, 14021, EPrefill::Half},
                     {14038, 14029, EPrefill::Half},
                     {14032, 14029, EPrefill::Half},
                     {14037, 14026, EPrefill::Copy}},
                    14027,
                    14026,
                    14003,
                    0,
                    nullptr,
                    nullptr});

    // 1 angle
    defs.push_back({1,
                    14063,
                    Join(OutstandRows(), {{14047, "C (mm):", 14048, D, 3, 0}, {14049, "Cα ( °):", 14050, D, 3, 1}}),
                    kOutstandSimple,
                    Join(kOutstandSimple, {{14028, SEC_RF}, {14048, SEC_C}, {14050, SEC_ALPHA, kAngle}}),
                    false,
                    {{14003, 14004, EPrefill::Copy}, {14011, 14018, EPrefill::Copy}},
                    14033,
                    14034,
                    14003,
                    0,
                    nullptr,
                    nullptr});

    // 2 channel
    defs.push_back({2,
                    14008,
                    FlangedRows(true),
                    kFlangedSimple,
                    Join(kFlangedDetailed, {{14048, SEC_C}, {14050, SEC_ALPHA, kAngle}}),
                    true,
                    {{14038, 14032, EPrefill::Copy}, {14037, 14026, EPrefill::Copy}},
                    14023,
                    14058,
                    14003,
                    0,
                    nullptr,
                    nullptr});

    // 3 tee
    defs.push_back({3,
                    14007,
                    Join(OutstandRows(), {{14024, "b (mm):", 14021, D, 3, 0}}),
                    kOutstandSimple,
                    Join(kOutstandSimple, {{14028, SEC_RF}, {14021, SEC_b1}}),
                    true,
                    {{14004, 14021, EPrefill::HalfWhole}},
                    14057,
                    14056,
                    14003,
                    0,
                    nullptr,
                    nullptr});

    // 4 pipe
    defs.push_back({4,
                    14004,
                    {{14043, "D (mm):", 14044, B, 0, 0}, {14035, "T (mm):", 14045, B, 0, 1}},
                    {{14044, SEC_D}, {14045, SEC_T}},
                    {},
                    false,
                    {},
                    14042,
                    0,
                    14044,
                    0,
                    nullptr,
                    nullptr});

    // 5 box
    defs.push_back({5,
                    14001,
                    {{14010, "H (mm):", 14003, B, 0, 0},
                     {14014, "B (mm):", 14004, B, 0, 1},
                     {14013, "Tw (mm):", 14011, B, 1, 0},
                     {14019, "Tf (mm):", 14018, S, 1, 1},
                     {14036, "Tf1(mm):", 14037, D, 2, 0},
                     {14032, "Tf2 (mm):", 14030, D, 2, 1},
                     {14027, "Rwi (mm):", 14064, D, 3, 0},
                     {14063, "Rwo (mm):", 14015, D, 3, 1},
                     {14024, "b1(mm):", 14021, D, 4, 0},
                     {14031, "b2 (mm):", 14029, D, 4, 1}},
                    {{14003, SEC_H}, {14004, SEC_B}, {14018, SEC_TF}, {14011, SEC_TW}},
                    {{14003, SEC_H},
                     {14004, SEC_B0},
                     {14037, SEC_TF1},
                     {14030, SEC_TF2},
                     {14011, SEC_TW},
                     {14015, SEC_RWO},
                     {14064, SEC_RWI},
                     {14021, SEC_b1},
                     {14029, SEC_b2}},
                    false,
                    {{14011, 14018, EPrefill::Copy},
                     {14011, 14037, EPrefill::Copy},
                     {14011, 14030, EPrefill::Copy},
                     {14037, 14030, EPrefill::Copy},
                     {14021, 14029, EPrefill::Copy}},
                    14003,
                    14004,
                    14003,
                    14014,
                    "B(mm)",
                    "Bo(mm)"});

    // 6 Z-section
    defs.push_back({6,
                    14010,
                    {{14010, "H (mm):", 14003, B, 0, 0},
                     {14014, "B (mm):", 14004, S, 0, 1},
                     {14052, "T (mm):", 14051, S, 1, 0},
                     {14034, "B1 (mm):", 14038, D, 1, 0},
                     {14033, "B2 (mm):", 14032, D, 1, 1},
                     {14054, "C (mm):", 14053, S, 2, 0},
                     {14035, "T (mm):", 14045, D, 2, 0},
                     {14056, "Cα ( °):", 14055, S, 2, 1},
                     {14047, "C (mm):", 14048, D, 3, 0},
                     {14049, "Cα ( °):", 14050, D, 3, 1},
                     {14019, "Rw (mm):", 14018, S, 1, 1},
                     {14015, "Rw (mm):", 14012, D, 2, 1}},
                    {{14003, SEC_H},
                     {14004, SEC_B},
                     {14051, SEC_T},
                     {14053, SEC_C},
                     {14055, SEC_ALPHA, EDimShow::AngleZ},
                     {14018, SEC_RW}},
                    {{14003, SEC_H},
                     {14038, SEC_B1},
                     {14032, SEC_B2},
                     {14045, SEC_T},
                     {14048, SEC_C},
                     {14050, SEC_ALPHA, kAngle},
                     {14012, SEC_RW}},
                    false,
                    {{14038, 14032, EPrefill::Copy}},
                    14021,
                    14020,
                    14003,
                    0,
                    nullptr,
                    nullptr});

    // 7 solid circle
    defs.push_back({7,
                    14005,
                    {{14043, "D (mm):", 14044, B, 0, 0}},
                    {{14044, SEC_D}},
                    {},
                    false,
                    {},
                    14047,
                    0,
                    14044,
                    0,
                    nullptr,
                    nullptr});

    // 8 rectangle
    defs.push_back({8,
                    14003,
                    {{14010, "H (mm):", 14003, B, 0, 0}, {14014, "B (mm):", 14004, B, 0, 1}},
                    {{14003, SEC_H}, {14004, SEC_B}},
                    {},
                    false,
                    {},
                    14046,
                    0,
                    14003,
                    0,
                    nullptr,
                    nullptr});

    // 9 regular polygon
    defs.push_back(
        {9,
         14006,
         {{14043, "D (mm):", 14044, B, 0, 0}, {14024, "N (边):", 14046, B, 0, 1}, {14035, "T (mm):", 14045, D, 1, 0}},
         {{14044, SEC_D}, {14046, SEC_N}},
         {{14044, SEC_D}, {14045, SEC_T}, {14046, SEC_N}},
         false,
         {},
         14060,
         14061,
         14044,
         0,
         nullptr,
         nullptr});

    // 11 U-section
    const std::vector<SDimRead> uSimple = {
        {14003, SEC_H}, {14004, SEC_B}, {14038, SEC_B1}, {14032, SEC_B2}, {14011, SEC_TW}};
    defs.push_back({11,
                    14009,
                    {{14010, "H (mm):", 14003, B, 0, 0},
                     {14014, "B (mm):", 14004, B, 0, 1},
                     {14024, "B1 (mm):", 14038, B, 1, 0},
                     {14033, "B2 (mm):", 14032, B, 1, 1},
                     {14013, "T  (mm):", 14011, B, 2, 0},
                     {14015, "Rw (mm):", 14012, D, 3, 0},
                     {14030, "Rf (mm):", 14028, D, 3, 1}},
                    uSimple,
                    Join(uSimple, {{14012, SEC_RW}, {14028, SEC_RF}}),
                    false,
                    {},
                    14063,
                    14064,
                    14003,
                    0,
                    nullptr,
                    nullptr});
    return defs;
}

} // namespace

const SSingleSecDef* FindSingleSecDef(int32_t tool)
{
    static const std::vector<SSingleSecDef> defs = MakeDefs();
    for (const SSingleSecDef& d : defs)
        if (d.tool == tool)
            return &d;
    return nullptr;
}
