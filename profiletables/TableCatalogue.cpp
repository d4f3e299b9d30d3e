// The catalogue of section tables, written once as data: each table's name,
// columns and feeds.
#include "TableCatalogue.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace proftables {

namespace {

// Entry ids of the section data (the numbering of SecData.h, kept here as
// plain numbers so that the generator needs no section library).
enum : int32_t {
    H = 0,
    B = 1,
    TW = 2,
    D = 3,
    T = 4,
    TF = 5,
    RW = 6,
    B0 = 8,
    B1 = 9,
    B2 = 10,
    TF1 = 11,
    TF2 = 12,
    RF = 13,
    SLOPE = 14,
    C = 15,
    ALPHA = 16,
    RWI = 17,
    RWO = 18,
    b1 = 19,
    b2 = 20,
    CX = 26,
    CY = 27,
    A = 28,
    IX = 31,
    IY = 32,
    IT = 33,
    WX = 42,
    WXMAX = 43,
    WY = 44,
    WYMAX = 45,
    IXR = 46,
    IYR = 47,
    IU = 48,
    IV = 49,
    WU = 50,
    WUMAX = 51,
    WU1 = 52,
    WU2 = 53,
    WV = 54,
    WV1 = 56,
    WV2 = 57,
    IUR = 58,
    IVR = 59,
    IX1 = 60,
    IY1 = 61,
    SX = 66,
    SA = 68,
    TAN = 69,
    E0 = 70,
    IW = 71,
    WW1 = 72,
    WW2 = 73,
    K = 74,
};

enum Lib : int32_t { CN = 0, US = 1, UK = 2, JP = 3 };
enum Machine : int32_t { WELD = 0, ROLL = 1, COLD = 2 };

// A feed before its column name is resolved to an index.
struct Feed {
    FeedOp op;
    int32_t id;
    const char* col;
    double factor;
    int32_t src;
};

Feed Dim(int32_t id, const char* col)
{
    return {FeedOp::Dim, id, col, 1.0, -1};
}
Feed Cut(int32_t id, const char* col, double factor = 1.0)
{
    return {FeedOp::Cut, id, col, factor, -1};
}
Feed Const(int32_t id, double value)
{
    return {FeedOp::Const, id, nullptr, value, -1};
}
Feed Copy(int32_t id, int32_t from)
{
    return {FeedOp::Copy, id, nullptr, 1.0, from};
}
Feed Prop(int32_t id, const char* col)
{
    return {FeedOp::Prop, id, col, 1.0, -1};
}
Feed Scale(int32_t id, const char* col, double factor)
{
    return {FeedOp::Scale, id, col, factor, -1};
}
Feed Half(int32_t id, const char* col)
{
    return {FeedOp::Half, id, col, 0.5, -1};
}
Feed TeeCy(const char* col)
{
    return {FeedOp::TeeCy, CY, col, 1.0, -1};
}

using Feeds = std::vector<Feed>;

Feeds operator+(Feeds a, const Feeds& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Columns written "H B T:d SS:t": a name with ":l" is a long, ":d" a double,
// ":t" a text, anything else a single. [ID] and the designation come first.
std::vector<SColumn> Cols(const char* designation, const std::string& list)
{
    std::vector<SColumn> cols{{"ID", ColKind::Long}, {designation, ColKind::Text}};
    size_t i = 0;
    while (i < list.size()) {
        size_t end = list.find(' ', i);
        if (end == std::string::npos)
            end = list.size();
        std::string word = list.substr(i, end - i);
        i = end + 1;
        if (word.empty())
            continue;
        ColKind kind = ColKind::Single;
        const size_t colon = word.rfind(':');
        if (colon != std::string::npos && colon + 2 == word.size()) {
            const char k = word[colon + 1];
            kind = k == 'l' ? ColKind::Long : k == 'd' ? ColKind::Double : k == 't' ? ColKind::Text : ColKind::Single;
            word.resize(colon);
        }
        cols.push_back({word, kind});
    }
    return cols;
}

const char* const kDim = "Dimension";
const char* const kModel = "型号";

struct Def {
    Lib lib;
    const char* name;
    const char* cls;
    Machine machine;
    std::vector<SColumn> cols;
    std::vector<std::string> headings; // after "型号"
    std::vector<const char*> grid;     // a null name: the designation's web thickness
    Feeds advance;
    Feeds lib2;
    Special special = Special::None;
};

std::vector<SFeed> Resolve(const STable& t, const Feeds& feeds)
{
    std::vector<SFeed> out;
    for (const Feed& f : feeds) {
        // An unknown column name leaves -1, which the catalogue test reports.
        const int32_t src = f.col ? t.Column(f.col) : f.src;
        out.push_back({f.op, f.id, src, f.factor});
    }
    return out;
}

STable Make(const Def& d)
{
    STable t;
    t.library = d.lib;
    t.name = std::string("[") + d.name + "]";
    t.className = d.cls;
    t.machineType = d.machine;
    t.columns = d.cols;
    t.headings.push_back("型号");
    for (const std::string& h : d.headings)
        t.headings.push_back(h);
    for (const char* g : d.grid)
        t.grid.push_back({g ? t.Column(g) : -1});
    t.advance = Resolve(t, d.advance);
    t.lib = Resolve(t, d.lib2);
    t.special = d.special;
    return t;
}

// Headings with a unit: {"H", "B"} and "mm" -> "H(mm)", "B(mm)".
std::vector<std::string> Heads(std::initializer_list<const char*> names, const char* unit)
{
    std::vector<std::string> out;
    for (const char* n : names)
        out.push_back(std::string(n) + "(" + unit + ")");
    return out;
}

const double kThird = 1.0 / 3.0;
const double kOneSixth = 1.0 / 6.0;
const double kInclinedLip = 0.785398163397425; // 45 degrees, to fifteen digits

// tan 5° cut to four decimals.
double FiveDegreeSlope()
{
    return std::trunc(std::tan(0.08726646259971389) * 10000.0) / 10000.0;
}

// ---- feeds shared by several tables -------------------------------------

// Properties of both axes from the usual columns, cm-based or inch-based.
Feeds XYProps(const char* area = "A")
{
    return {Prop(A, area),  Prop(IX, "Ix"), Prop(WX, "Wx"), Prop(IXR, "rx"),
            Prop(IY, "Iy"), Prop(WY, "Wy"), Prop(IYR, "ry")};
}

// Properties of a shape alike about both axes: the y entries copy x.
Feeds SymProps(const char* area)
{
    return {Prop(A, area), Prop(IX, "Ix"), Copy(IY, IX), Prop(WX, "Wx"), Copy(WY, WX), Prop(IXR, "rx"), Copy(IYR, IXR)};
}

Feeds ConstsZero(std::initializer_list<int32_t> ids)
{
    Feeds out;
    for (int32_t id : ids)
        out.push_back(Const(id, 0.0));
    return out;
}

// Rolled I or H section, millimetre dimensions copied as they are.
Feeds IAdvance()
{
    return {Dim(H, "H"),  Dim(B1, "B"), Dim(B2, "B"),   Cut(b1, "B", 0.5),
            Copy(b2, b1), Dim(TW, "T"), Dim(TF1, "Tf"), Dim(TF2, "Tf")};
}

Feeds CentresHB()
{
    return {Half(CY, "H"), Half(CX, "B")};
}

// Channel with parallel flanges, root and toe radii (British and Japanese).
Feeds ParallelChannelAdvance()
{
    return {Dim(H, "H"),  Dim(B1, "B"),  Dim(B2, "B"),      Dim(TW, "T"),  Dim(TF1, "Tf"),   Dim(TF2, "Tf"),
            Dim(RW, "R"), Dim(RF, "R1"), Const(SLOPE, 0.0), Const(C, 0.0), Const(ALPHA, 0.0)};
}

Feeds ChannelLib(const char* area)
{
    return Feeds{Half(CY, "H")} + XYProps(area) + Feeds{Prop(CX, "Cx")};
}

// ---- the tables of each library ----------------------------------------

void China(std::vector<Def>& defs)
{
    const auto mm4 = Heads({"H", "B", "Tw", "Tf"}, "mm");
    const std::vector<const char*> gHBTTf{"H", "B", "T", "Tf"};

    // Channels.
    const Feeds channelAdv{Dim(H, "H"), Dim(B1, "B"), Dim(B2, "B"), Dim(TW, "T"), Dim(TF1, "Tf"), Dim(TF2, "Tf")};
    defs.push_back(
        {CN,
         "冷弯卷边C型钢",
         "CChsC_B_RS",
         COLD,
         Cols(kDim, "H B C T A Ix Wx rx Iy Wy ry Wymin Cx Eo It Iw K Ww1 Ww2"),
         Heads({"H", "B", "C", "T"}, "mm"),
         {"H", "B", "C", "T"},
         Feeds{Dim(H, "H"), Dim(B1, "B"), Dim(B2, "B"), Dim(C, "C"), Dim(TW, "T"), Dim(TF1, "T"), Dim(TF2, "T")} +
             ConstsZero({RW, RF, SLOPE, ALPHA}),
         {Half(CY, "H"), Prop(A, "A"), Prop(IX, "Ix"), Prop(WX, "Wx"), Prop(IXR, "rx"), Prop(IY, "Iy"),
          Prop(WYMAX, "Wy"), Prop(IYR, "ry"), Prop(WY, "Wymin"), Prop(CX, "Cx"), Prop(E0, "Eo"), Prop(IT, "It"),
          Prop(IW, "Iw"), Prop(K, "K"), Prop(WW1, "Ww1"), Prop(WW2, "Ww2")}});
    // The two hot-rolled channel tables read by position: the columns at
    // positions 6, 12 and 18 carry other names in the light table.
    const Feeds rolledChannelConsts{Const(SLOPE, 0.1), Const(C, 0.0), Const(ALPHA, 0.0)};
    auto rolledChannelLib = [](const char* wy44, const char* wy45) {
        return Feeds{Half(CY, "H"),           Prop(A, "A"),      Prop(IX, "Ix"),  Prop(WX, "Wx"), Prop(IXR, "rx"),
                     Prop(IY, "Iy"),          Prop(WY, wy44),    Prop(IYR, "ry"), Prop(CX, "Cx"), Prop(SX, "Sx"),
                     Scale(SA, "Sa", 1000.0), Prop(WYMAX, wy45), Prop(IY1, "Iy1")};
    };
    defs.push_back({CN, "热轧普通槽钢", "CChsC_R_RS", ROLL,
                    Cols(kModel, "H B T Tf R Rf A Ix Wx rx Iy Wy ry Cx Sx G Sa Wymin Iy1 z0"), mm4, gHBTTf,
                    channelAdv + Feeds{Dim(RW, "R"), Dim(RF, "Rf")} + rolledChannelConsts,
                    rolledChannelLib("Wy", "Wymin")});
    defs.push_back({CN, "热轧轻型槽钢", "CChsC_RLg_RS", ROLL,
                    Cols(kDim, "H B T Tf R R1 A Ix Wx rx Iy Wymin ry Cx Sx G Sa Wy Iy1 z0"), mm4, gHBTTf,
                    channelAdv + Feeds{Dim(RW, "R"), Dim(RF, "R1")} + rolledChannelConsts,
                    rolledChannelLib("Wymin", "Wy")});
    defs.push_back({CN,
                    "焊接槽形钢",
                    "CChsC_W_RS",
                    WELD,
                    Cols(kDim, "H B T Tf A Ix Wx rx Iy Wymin ry Cx Ho Wy B1 G Cy"),
                    mm4,
                    gHBTTf,
                    channelAdv + ConstsZero({RF, SLOPE, C, ALPHA}),
                    {Half(CY, "H"), Prop(A, "A"), Prop(IX, "Ix"), Prop(WX, "Wx"), Prop(IXR, "rx"), Prop(IY, "Iy"),
                     Prop(WY, "Wymin"), Prop(IYR, "ry"), Prop(CX, "Cx"), Prop(WYMAX, "Wy")},
                    Special::WeldedRw});

    // Equal angles, square bars, square tubes.
    defs.push_back({CN,
                    "热轧等边角钢",
                    "CChsEL_R_RS",
                    ROLL,
                    Cols(kDim, "B T R A Ix Wx rx Cx G S Wxmin Iv Wv rv Ix1 Iu Wu Wumin ru z0"),
                    Heads({"B", "T"}, "mm"),
                    {"B", "T"},
                    {Dim(H, "B"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "T"), Cut(RF, "T", kThird), Dim(RW, "R"),
                     Const(C, 0.0), Const(ALPHA, 0.0)},
                    {Prop(A, "A"),           Prop(IX, "Ix"),    Prop(WXMAX, "Wx"), Prop(IXR, "rx"),    Prop(CX, "Cx"),
                     Scale(SA, "S", 1000.0), Prop(WX, "Wxmin"), Prop(IV, "Iv"),    Prop(WV, "Wv"),     Prop(IVR, "rv"),
                     Prop(IX1, "Ix1"),       Prop(IU, "Iu"),    Prop(WUMAX, "Wu"), Prop(WU, "Wumin"),  Prop(IUR, "ru"),
                     Copy(CY, CX),           Copy(IY, IX),      Copy(WY, WX),      Copy(WYMAX, WXMAX), Copy(IYR, IXR),
                     Const(TAN, 1.0)}});
    defs.push_back({CN,
                    "热轧方钢",
                    "CChsER_RS",
                    ROLL,
                    Cols(kDim, "B A Ix Wx rx G"),
                    Heads({"B"}, "mm"),
                    {"B"},
                    {Dim(H, "B"), Dim(B, "B")},
                    Feeds{Half(CX, "B"), Half(CY, "B")} + SymProps("A")});
    defs.push_back(
        {CN,
         "冷弯方钢管",
         "CChsEX_B_RS",
         COLD,
         Cols(kDim, "B T A Ix Wx rx G"),
         {"B", "T"},
         {"B", "T"},
         Feeds{Dim(H, "B"), Dim(B0, "B"), Dim(TW, "T"), Dim(TF1, "T"), Dim(TF2, "T")} + ConstsZero({RWI, RWO, b1, b2}),
         Feeds{Half(CX, "B"), Half(CY, "B")} + SymProps("A")});

    // H sections.
    const char* const rolledH = "H B T Tf R A Ix Wx rx Iy Wy ry G";
    const Feeds rolledHAdv = IAdvance() + Feeds{Dim(RW, "R"), Const(RF, 0.0), Const(SLOPE, 0.0)};
    const Feeds hLib = CentresHB() + XYProps();
    defs.push_back({CN, "热轧宽翼缘H型钢", "CChsH_LR_RS", ROLL, Cols(kDim, rolledH), mm4, gHBTTf, rolledHAdv, hLib});
    defs.push_back({CN, "热轧中翼缘H型钢", "CChsH_MR_RS", ROLL, Cols(kDim, rolledH), mm4, gHBTTf, rolledHAdv, hLib});
    defs.push_back({CN, "热轧H型钢桩", "CChsH_R_RS", ROLL, Cols(kDim, rolledH), mm4, gHBTTf, rolledHAdv, hLib});
    defs.push_back(
        {CN,
         "热轧轻型H型钢",
         "CChsH_RLg_RS",
         ROLL,
         Cols(kModel, "h(mm) b(mm) t(mm) tf(mm):d r(mm) A(cm2) Ix(cm4) Wx(cm3) ix(cm) Iy(cm4) Wy(cm3) "
                      "iy(cm) 每米重量(kg/m)"),
         mm4,
         {"h(mm)", "b(mm)", "t(mm)", "tf(mm)"},
         {Dim(H, "h(mm)"), Dim(B1, "b(mm)"), Dim(B2, "b(mm)"), Cut(b1, "b(mm)", 0.5), Copy(b2, b1), Dim(TW, "t(mm)"),
          Dim(TF1, "tf(mm)"), Dim(TF2, "tf(mm)"), Dim(RW, "r(mm)"), Const(RF, 0.0), Const(SLOPE, 0.0)},
         {Half(CY, "h(mm)"), Half(CX, "b(mm)"), Prop(A, "A(cm2)"), Prop(IX, "Ix(cm4)"), Prop(WX, "Wx(cm3)"),
          Prop(IXR, "ix(cm)"), Prop(IY, "Iy(cm4)"), Prop(WY, "Wy(cm3)"), Prop(IYR, "iy(cm)")}});
    defs.push_back({CN, "热轧窄翼缘H型钢", "CChsH_SR_RS", ROLL, Cols(kDim, rolledH), mm4, gHBTTf, rolledHAdv, hLib});
    defs.push_back({CN, "热轧薄壁H型钢", "CChsH_TR_RS", ROLL, Cols(kDim, rolledH), mm4, gHBTTf, rolledHAdv, hLib});
    const char* const weldedH = "H B T Tf A Ix Wx rx Iy Wy ry Ho Sx Hf G";
    const Feeds weldedHAdv = IAdvance() + Feeds{Const(RF, 0.0), Const(SLOPE, 0.0)};
    defs.push_back({CN, "大通高频焊接H型钢", "CChsH_TDGP_RS", WELD, Cols(kDim, weldedH), mm4, gHBTTf,
                    weldedHAdv + Feeds{Const(RW, 0.0)}, hLib});
    defs.push_back({CN, "普通焊接H型钢", "CChsH_W_RS", WELD, Cols(kDim, weldedH), mm4, gHBTTf, weldedHAdv,
                    hLib + Feeds{Prop(SX, "Sx")}, Special::WeldedRw});

    // I-beams.
    const char* const rolledI = "H B T Tf R R1 A Ix Wx rx Iy Wy ry Sx G Sa";
    const Feeds rolledIAdv = IAdvance() + Feeds{Dim(RW, "R"), Dim(RF, "R1")};
    const Feeds rolledILib = hLib + Feeds{Prop(SX, "Sx"), Scale(SA, "Sa", 1000.0)};
    defs.push_back({CN, "热轧普通工字钢", "CChsI_R_RS", ROLL, Cols(kDim, rolledI), mm4, gHBTTf,
                    rolledIAdv + Feeds{Const(SLOPE, kOneSixth)}, rolledILib});
    defs.push_back({CN, "热轧轻型工字钢", "CChsI_RLg_RS", ROLL, Cols(kDim, rolledI), mm4, gHBTTf,
                    rolledIAdv + Feeds{Const(SLOPE, 0.12)}, rolledILib});
    defs.push_back({CN,
                    "焊接工字钢",
                    "CChsI_W_RS",
                    WELD,
                    Cols(kDim, "H B T A Ix Wx rx Iy Wy ry Ho Sx G"),
                    mm4,
                    {"H", "B", nullptr, "T"},
                    {Dim(H, "H"), Dim(B1, "B"), Dim(B2, "B"), Cut(b1, "B", 0.5), Copy(b2, b1), Dim(TF1, "T"),
                     Dim(TF2, "T"), Const(RW, 0.0), Const(RF, 0.0), Const(SLOPE, 0.0)},
                    hLib + Feeds{Prop(SX, "Sx")},
                    Special::WeldedITw});

    // Unequal angles, round bars, round tubes.
    defs.push_back(
        {CN,
         "热轧不等边角钢",
         "CChsL_R_RS",
         ROLL,
         Cols(kDim, "H B T R A Ix Wx rx Iy Wy ry Cx Cy G Sa Wxmin Ix1 y0 Wymin Iy1 x0 Iu Wu ru Tan"),
         Heads({"H", "B", "T"}, "mm"),
         {"H", "B", "T"},
         {Dim(H, "H"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "T"), Cut(RF, "T", kThird), Dim(RW, "R"), Const(C, 0.0),
          Const(ALPHA, 0.0)},
         {Prop(A, "A"), Prop(IX, "Ix"), Prop(WXMAX, "Wx"), Prop(IXR, "rx"), Prop(IY, "Iy"), Prop(WY, "Wy"),
          Prop(IYR, "ry"), Prop(CX, "Cx"), Prop(CY, "Cy"), Scale(SA, "Sa", 1000.0), Prop(WX, "Wxmin"), Prop(IX1, "Ix1"),
          Prop(WYMAX, "Wymin"), Prop(IY1, "Iy1"), Prop(IU, "Iu"), Prop(WU, "Wu"), Prop(IUR, "ru"), Prop(TAN, "Tan")}});
    defs.push_back({CN,
                    "热轧圆钢",
                    "CChsO_RS",
                    ROLL,
                    Cols(kDim, "D A Ix Wx rx G"),
                    Heads({"D"}, "mm"),
                    {"D"},
                    {Dim(D, "D")},
                    Feeds{Half(CX, "D"), Half(CY, "D")} + SymProps("A")});
    const Feeds tubeLib = Feeds{Half(CX, "D"), Half(CY, "D")} + SymProps("A") + Feeds{Scale(SA, "Sa", 1000.0)};
    for (auto [name, cls, machine] :
         {std::tuple{"冷弯圆钢管", "CChsP_B_RS", COLD}, std::tuple{"热轧无缝圆钢管", "CChsP_R_RS", ROLL},
          std::tuple{"焊接圆钢管", "CChsP_W_RS", WELD}})
        defs.push_back({CN,
                        name,
                        cls,
                        machine,
                        Cols(kDim, "D T A Ix Wx rx G Sa"),
                        Heads({"D", "T"}, "mm"),
                        {"D", "T"},
                        {Dim(D, "D"), Dim(T, "T")},
                        tubeLib});

    // Z sections: the table's own axes are the section's principal axes.
    const char* const zCols = "H B C T A Ix Wx1 rx Iy Wy1 ry Wx2 Wy2 Sita It Iw Ix1 Iy1 Ww1 Ww2 K";
    const Feeds zAdv{Dim(H, "H"), Dim(B1, "B"), Dim(B2, "B"),  Dim(C, "C"),
                     Dim(T, "T"), Dim(TW, "T"), Dim(TF1, "T"), Dim(TF2, "T")};
    const Feeds zLib{Half(CY, "H"),    Prop(A, "A"),     Prop(IV, "Ix"),  Prop(WV1, "Wx1"), Prop(IVR, "rx"),
                     Prop(IU, "Iy"),   Prop(WU1, "Wy1"), Prop(IUR, "ry"), Prop(WV2, "Wx2"), Prop(WU2, "Wy2"),
                     Prop(IT, "It"),   Prop(IW, "Iw"),   Prop(IX, "Ix1"), Prop(IY, "Iy1"),  Prop(WW1, "Ww1"),
                     Prop(WW2, "Ww2"), Prop(K, "K")};
    const auto zHeads = Heads({"H", "B", "C", "T"}, "mm");
    defs.push_back({CN,
                    "冷弯斜卷边Z形",
                    "CChsS_RS",
                    COLD,
                    Cols(kDim, zCols),
                    zHeads,
                    {"H", "B", "C", "T"},
                    zAdv + Feeds{Const(ALPHA, kInclinedLip)},
                    zLib,
                    Special::ZInclined});
    defs.push_back(
        {CN,
         "冷弯矩钢管",
         "CChsX_B_RS",
         COLD,
         Cols(kDim, "H B T A Ix Wx rx Iy Wy ry G"),
         Heads({"H", "B", "T"}, "mm"),
         {"H", "B", "T"},
         Feeds{Dim(H, "H"), Dim(B0, "B"), Dim(TW, "T"), Dim(TF1, "T"), Dim(TF2, "T")} + ConstsZero({RWI, RWO, b1, b2}),
         CentresHB() + XYProps()});
    defs.push_back({CN,
                    "冷弯卷边Z形",
                    "CChsZ_RS",
                    COLD,
                    Cols(kDim, zCols),
                    zHeads,
                    {"H", "B", "C", "T"},
                    zAdv + Feeds{Const(ALPHA, 0.0)},
                    zLib,
                    Special::ZLipped});

    // Tees cut from H sections: the dimensions are cut to 0.1 mm.
    const Feeds teeAdv{Cut(H, "H"),   Cut(B, "B"),  Cut(b1, "B", 0.5), Cut(TW, "T"),
                       Cut(TF, "Tf"), Dim(RW, "R"), Const(RF, 0.0),    Const(SLOPE, 0.0)};
    const Feeds teeLib = Feeds{Half(CX, "B")} + XYProps() + Feeds{TeeCy("Cy")};
    for (auto [name, cls] : {std::pair{"热轧宽翼缘T型钢", "CChsT_WH_RS"}, std::pair{"热轧中翼缘T型钢", "CChsT_MH_RS"},
                             std::pair{"热轧窄翼缘T型钢", "CChsT_NH_RS"}})
        defs.push_back(
            {CN, name, cls, ROLL, Cols(kDim, "H B T Tf R A Ix Wx rx Iy Wy ry Cy G"), mm4, gHBTTf, teeAdv, teeLib});
}

void America(std::vector<Def>& defs)
{
    const auto in4 = Heads({"H", "B", "Tw", "Tf"}, "in.");
    const std::vector<const char*> gHBTTf{"H", "B", "T", "Tf"};
    const char* const props = "A:d Ix:d Wx:d rx:d Iy:d Wy:d ry:d";

    const Feeds channelAdv =
        Feeds{Cut(H, "H"), Cut(B1, "B"), Cut(B2, "B"), Cut(TW, "T"), Cut(TF1, "Tf"), Cut(TF2, "Tf")} +
        ConstsZero({RW, RF, SLOPE, C, ALPHA});
    const Feeds channelLib = ChannelLib("A");
    const std::string channelCols = std::string("H B T Tf ") + props + " Cx G:d";
    defs.push_back(
        {US, "其它槽钢U", "CAmeC_ELSE_RS", ROLL, Cols(kDim, channelCols), in4, gHBTTf, channelAdv, channelLib});
    defs.push_back({US, "标准槽钢U", "CAmeC_RS", ROLL, Cols(kDim, channelCols), in4, gHBTTf, channelAdv, channelLib});

    const Feeds boxConsts = ConstsZero({RWO, RWI, b1, b2});
    defs.push_back({US,
                    "正方形钢管U",
                    "CAmeEX_RS",
                    ROLL,
                    Cols(kDim, "B T A:d Ix:d Wx:d rx:d G:d"),
                    Heads({"B", "T"}, "in."),
                    {"B", "T"},
                    Feeds{Cut(H, "B"), Cut(B0, "B"), Cut(TW, "T"), Cut(TF1, "T"), Cut(TF2, "T")} + boxConsts,
                    Feeds{Half(CX, "B"), Half(CY, "B")} + SymProps("A")});

    const Feeds iAdv = Feeds{Cut(H, "H"),  Cut(B1, "B"), Copy(B2, B1),   Cut(b1, "B", 0.5),
                             Copy(b2, b1), Cut(TW, "T"), Cut(TF1, "Tf"), Copy(TF2, TF1)} +
                       ConstsZero({RW, RF, SLOPE});
    const std::string iCols = std::string("H B T Tf ") + props + " G:d";
    for (auto [name, cls] : {std::pair{"HP型工字钢U", "CAmeI_HP_RS"}, std::pair{"M型工字钢U", "CAmeI_M_RS"},
                             std::pair{"S型工字钢U", "CAmeI_S_RS"}, std::pair{"W型工字钢U", "CAmeI_W_RS"}})
        defs.push_back({US, name, cls, ROLL, Cols(kDim, iCols), in4, gHBTTf, iAdv, CentresHB() + XYProps()});

    defs.push_back({US,
                    "角钢U",
                    "CAmeL_RS",
                    ROLL,
                    Cols(kDim, std::string("H B T ") + props + " Cx:d Cy:d G:d ru:d tan:d"),
                    Heads({"H", "B", "T"}, "in."),
                    {"H", "B", "T"},
                    Feeds{Cut(H, "H"), Cut(B, "B"), Cut(TW, "T"), Cut(TF, "T")} + ConstsZero({RW, RF, C, ALPHA}),
                    XYProps() + Feeds{Prop(CX, "Cx"), Prop(CY, "Cy"), Prop(IUR, "ru"), Prop(TAN, "tan")}});
    defs.push_back({US,
                    "圆钢管U",
                    "CAmeP_RS",
                    ROLL,
                    Cols(kDim, "D T A:d Ix:d Wx:d rx:d G:d"),
                    Heads({"D", "T"}, "in."),
                    {"D", "T"},
                    {Cut(D, "D"), Cut(T, "T")},
                    Feeds{Half(CX, "D"), Half(CY, "D")} + SymProps("A")});

    const Feeds teeAdv =
        Feeds{Cut(H, "H"), Cut(B, "B"), Cut(b1, "B", 0.5), Cut(TW, "T"), Cut(TF, "Tf")} + ConstsZero({RW, RF, SLOPE});
    const std::string teeCols = std::string("H B T Tf ") + props + " Cy:d G:d";
    const Feeds teeLib = Feeds{Half(CX, "B")} + XYProps();
    defs.push_back(
        {US, "MT型钢U", "CAmeT_M_RS", ROLL, Cols(kDim, teeCols), in4, gHBTTf, teeAdv, teeLib + Feeds{TeeCy("Cy")}});
    defs.push_back(
        {US, "ST型钢U", "CAmeT_S_RS", ROLL, Cols(kDim, teeCols), in4, gHBTTf, teeAdv, teeLib + Feeds{Prop(CY, "Cy")}});
    defs.push_back(
        {US, "WT型钢U", "CAmeT_W_RS", ROLL, Cols(kDim, teeCols), in4, gHBTTf, teeAdv, teeLib + Feeds{Prop(CY, "Cy")}});

    defs.push_back({US,
                    "矩形钢管U",
                    "CAmeX_RS",
                    ROLL,
                    Cols(kDim, std::string("H B T ") + props + " G:d"),
                    Heads({"H", "B", "T"}, "in."),
                    {"H", "B", "T"},
                    Feeds{Cut(H, "H"), Cut(B0, "B"), Cut(TW, "T"), Cut(TF1, "T"), Cut(TF2, "T")} + boxConsts,
                    CentresHB() + XYProps()});
}

void Britain(std::vector<Def>& defs)
{
    const auto mm4 = Heads({"H", "B", "Tw", "Tf"}, "mm");
    const std::vector<const char*> gHBTTf{"H", "B", "T", "Tf"};
    const char* const props = "A:d Ix:d Wx:d rx:d Iy:d Wy:d ry:d";

    defs.push_back({UK, "槽钢E", "CEngC_RS", ROLL, Cols(kDim, std::string("H B T Tf R R1 ") + props + " Cx G:d"), mm4,
                    gHBTTf, ParallelChannelAdvance(), ChannelLib("A")});
    defs.push_back({UK,
                    "等边角钢E",
                    "CEngEL_RS",
                    ROLL,
                    Cols(kDim, "B T R Rh A:d Ix:d Wx:d rx:d Cx G:d Iv:d rv:d Iu:d ru:d"),
                    Heads({"B", "T"}, "mm"),
                    {"B", "T"},
                    {Dim(H, "B"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "T"), Dim(RW, "R"), Dim(RF, "Rh"), Const(C, 0.0),
                     Const(ALPHA, 0.0)},
                    {Prop(A, "A"), Prop(IX, "Ix"), Prop(WX, "Wx"), Prop(IXR, "rx"), Prop(CX, "Cx"), Copy(CY, CX),
                     Prop(IV, "Iv"), Prop(IVR, "rv"), Prop(IU, "Iu"), Prop(IUR, "ru"), Const(TAN, 1.0)}});
    const Feeds hAdv = IAdvance() + Feeds{Dim(RW, "R")};
    const Feeds hLib = CentresHB() + XYProps();
    const std::string hCols = std::string("H B T Tf R ") + props + " G:d";
    defs.push_back(
        {UK, "桩用H型钢E", "CEngH_Co_RS", ROLL, Cols(kDim, hCols), mm4, gHBTTf, hAdv + ConstsZero({RF, SLOPE}), hLib});
    defs.push_back(
        {UK, "普通H型钢E", "CEngH_RS", ROLL, Cols(kDim, hCols), mm4, gHBTTf, hAdv + ConstsZero({RF, SLOPE}), hLib});
    defs.push_back({UK, "翼缘内表面倾斜5度工字钢E", "CEngI_5_RS", ROLL,
                    Cols(kDim, std::string("H B T Tf R R1 ") + props + " G:d"), mm4, gHBTTf,
                    hAdv + Feeds{Dim(RF, "R1"), Const(SLOPE, FiveDegreeSlope())}, hLib});
    // The unequal angle's [Cx] is the section's Cy and its [Cy] the section's Cx.
    defs.push_back({UK,
                    "不等边角钢E",
                    "CEngL_RS",
                    ROLL,
                    Cols(kDim, std::string("H B T R R1 ") + props + " Cx Cy G:d Iv rv Iu ru tan"),
                    Heads({"H", "B", "T"}, "mm"),
                    {"H", "B", "T"},
                    {Dim(H, "H"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "T"), Dim(RW, "R"), Dim(RF, "R1"), Const(C, 0.0),
                     Const(ALPHA, 0.0)},
                    XYProps() + Feeds{Prop(CY, "Cx"), Prop(CX, "Cy"), Prop(IV, "Iv"), Prop(IVR, "rv"), Prop(IU, "Iu"),
                                      Prop(IUR, "ru"), Prop(TAN, "tan")}});
    const std::string teeCols = "H B T Tf R A:d Ix:d Wxmin:d rx:d Iy:d Wy:d ry:d Cy G:d Wx:d";
    const Feeds teeAdv{Cut(H, "H"),   Cut(B, "B"),  Cut(b1, "B", 0.5), Cut(TW, "T"),
                       Cut(TF, "Tf"), Dim(RW, "R"), Const(RF, 0.0),    Const(SLOPE, 0.0)};
    const Feeds teeLib{Half(CX, "B"),  Prop(A, "A"),   Prop(IX, "Ix"),  Prop(WX, "Wxmin"), Prop(IXR, "rx"),
                       Prop(IY, "Iy"), Prop(WY, "Wy"), Prop(IYR, "ry"), Prop(WXMAX, "Wx")};
    defs.push_back({UK, "H型切成T型钢E", "CEngT_H_RS", ROLL, Cols(kDim, teeCols), mm4, gHBTTf, teeAdv,
                    teeLib + Feeds{TeeCy("Cy")}});
    defs.push_back({UK, "工字型切成T型钢E", "CEngT_I_RS", ROLL, Cols(kDim, teeCols), mm4, gHBTTf, teeAdv,
                    teeLib + Feeds{Prop(CY, "Cy")}});
}

void Japan(std::vector<Def>& defs)
{
    const auto mm4 = Heads({"H", "B", "Tw", "Tf"}, "mm");
    const auto mmBT = Heads({"B", "T"}, "mm");
    const auto mmHBT = Heads({"H", "B", "T"}, "mm");
    const std::vector<const char*> gHBTTf{"H", "B", "T", "Tf"};
    const char* const props = "S:d Ix:d Wx:d rx:d Iy:d Wy:d ry:d";

    defs.push_back({JP, "槽钢J", "CJpnC_RS", ROLL, Cols(kDim, std::string("H B T Tf R R1 ") + props + " Cx:d G:d"), mm4,
                    gHBTTf, ParallelChannelAdvance(), ChannelLib("S")});
    // The equal angle binds its y columns but writes copies of the x ones.
    defs.push_back({JP,
                    "等边角钢J",
                    "CJpnEL_RS",
                    ROLL,
                    Cols(kDim, std::string("B T R R1 ") + props + " Cx Cy Iv:d rv:d Iu:d ru:d G:d"),
                    mmBT,
                    {"B", "T"},
                    {Dim(H, "B"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "T"), Dim(RW, "R"), Dim(RF, "R1"), Const(C, 0.0),
                     Const(ALPHA, 0.0)},
                    SymProps("S") + Feeds{Prop(CX, "Cx"), Copy(CY, CX), Prop(IV, "Iv"), Prop(IVR, "rv"), Prop(IU, "Iu"),
                                          Prop(IUR, "ru"), Const(TAN, 1.0)}});
    const Feeds squareAdv =
        Feeds{Dim(H, "B"), Dim(B0, "B"), Dim(TW, "T"), Dim(TF1, "T"), Dim(TF2, "T")} + ConstsZero({RWI, RWO, b1, b2});
    const Feeds squareLib = Feeds{Half(CX, "B"), Half(CY, "B")} + SymProps("S");
    defs.push_back({JP,
                    "正方形钢管柱J",
                    "CJpnEX_Co_RS",
                    ROLL,
                    Cols(kDim, "B T R:l S:d Ix:d Wx:d rx:d Wpx:d G:d"),
                    mmBT,
                    {"B", "T"},
                    squareAdv,
                    squareLib});
    const Feeds pipeLib = Feeds{Half(CX, "D"), Half(CY, "D")} + SymProps("S");
    defs.push_back({JP,
                    "大型钢管柱J",
                    "CJpnEX_L_RS",
                    ROLL,
                    Cols(kDim, "D:l T S Ix Wx rx G Wpx SS:t SM:t"),
                    Heads({"D", "T"}, "mm"),
                    {"D", "T"},
                    {Dim(D, "D"), Dim(T, "T")},
                    pipeLib});
    defs.push_back({JP,
                    "正方形钢管J",
                    "CJpnEX_RS",
                    ROLL,
                    Cols(kDim, "B T S:d Ix:d Wx:d rx:d Wpx:d G:d"),
                    mmBT,
                    {"B", "T"},
                    squareAdv,
                    squareLib});
    const Feeds hAdv = IAdvance() + Feeds{Dim(RW, "R")};
    const Feeds hLib = CentresHB() + XYProps("S");
    defs.push_back({JP, "H型钢J", "CJpnH_RS", ROLL, Cols(kDim, std::string("H B T Tf R ") + props + " G:d"), mm4,
                    gHBTTf, hAdv + ConstsZero({RF, SLOPE}), hLib});
    defs.push_back({JP, "工字钢J", "CJpnI_RS", ROLL, Cols(kDim, std::string("H B T Tf R R1 ") + props + " G:d"), mm4,
                    gHBTTf, hAdv + Feeds{Dim(RF, "R1"), Const(SLOPE, 0.0)}, hLib});
    // Unequal angles: [Cx] is the section's Cy and [Cy] its Cx.
    const Feeds lLib = XYProps("S") + Feeds{Prop(CY, "Cx"), Prop(CX, "Cy"),  Prop(IV, "Iv"),  Prop(IVR, "rv"),
                                            Prop(IU, "Iu"), Prop(IUR, "ru"), Prop(TAN, "tan")};
    defs.push_back({JP,
                    "不等边角钢J",
                    "CJpnL_RS",
                    ROLL,
                    Cols(kDim, std::string("H B T R R1 ") + props + " Cx:d Cy:d Iv:d rv Iu:d ru:d G:d tan:d"),
                    mmHBT,
                    {"H", "B", "T"},
                    {Dim(H, "H"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "T"), Dim(RW, "R"), Dim(RF, "R1"), Const(C, 0.0),
                     Const(ALPHA, 0.0)},
                    lLib});
    defs.push_back({JP,
                    "不等边不等厚角钢J",
                    "CJpnNL_RS",
                    ROLL,
                    Cols(kDim, std::string("H B T Tf:l R R1 ") + props + " Cx:d Cy:d Iv:d rv:d Iu:d ru:d G:d tan:d"),
                    mm4,
                    gHBTTf,
                    {Dim(H, "H"), Dim(B, "B"), Dim(TW, "T"), Dim(TF, "Tf"), Dim(RW, "R"), Dim(RF, "R1"), Const(C, 0.0),
                     Const(ALPHA, 0.0)},
                    lLib});
    defs.push_back({JP,
                    "碳素钢管J",
                    "CJpnP_C_RS",
                    ROLL,
                    Cols(kDim, "D T S:d Ix:d Wx:d rx:d G:d"),
                    Heads({"D", "T"}, "mm"),
                    {"D", "T"},
                    {Dim(D, "D"), Dim(T, "T")},
                    pipeLib});
    defs.push_back({JP,
                    "厚钢管J",
                    "CJpnP_T_RS",
                    ROLL,
                    Cols(kDim, "H T S:d Ix:d Wx:d rx:d Wpx:d G:d SS:t SM:t"),
                    Heads({"H", "T"}, "mm"),
                    {"H", "T"},
                    {Dim(D, "H"), Dim(T, "T")},
                    Feeds{Half(CX, "H"), Half(CY, "H")} + SymProps("S")});
    defs.push_back({JP,
                    "T型钢J",
                    "CJpnT_RS",
                    ROLL,
                    Cols(kDim, std::string("H B T Tf R R1 ") + props + " Cx:d Cy:d G:d"),
                    mm4,
                    gHBTTf,
                    {Dim(H, "H"), Dim(B, "B"), Cut(b1, "B", 0.5), Dim(TW, "T"), Dim(TF, "Tf"), Dim(RW, "R"),
                     Dim(RF, "R1"), Const(SLOPE, 0.0)},
                    Feeds{Half(CX, "B")} + XYProps("S") + Feeds{TeeCy("Cx")}});
    const std::string rectCols = std::string(props) + " Wpx:d Wpy:d G:d";
    const Feeds rectAdv{Dim(H, "H"), Dim(B0, "B"), Dim(TW, "T"), Dim(TF1, "T"), Dim(TF2, "T")};
    defs.push_back({JP,
                    "矩形钢管柱J",
                    "CJpnX_Co_RS",
                    WELD,
                    Cols(kModel, "H B T R:l " + rectCols),
                    mmHBT,
                    {"H", "B", "T"},
                    rectAdv + Feeds{Dim(RWI, "R")} + ConstsZero({RWO, b1, b2}),
                    CentresHB() + XYProps("S")});
    defs.push_back({JP,
                    "矩形钢管J",
                    "CJpnX_RS",
                    ROLL,
                    Cols(kDim, "H B T " + rectCols),
                    mmHBT,
                    {"H", "B", "T"},
                    rectAdv + ConstsZero({RWO, b1, b2, RWI}),
                    CentresHB() + XYProps("S")});
}

std::vector<STable> Build()
{
    std::vector<Def> defs;
    China(defs);
    America(defs);
    Britain(defs);
    Japan(defs);
    std::vector<STable> tables;
    for (const Def& d : defs)
        tables.push_back(Make(d));
    return tables;
}

} // namespace

int32_t STable::Column(const char* colName) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == colName)
            return static_cast<int32_t>(i);
    return -1;
}

std::string STable::BareName() const
{
    return name.substr(1, name.size() - 2);
}

const std::vector<STable>& TableCatalogue()
{
    static const std::vector<STable> tables = Build();
    return tables;
}

const char* LibraryFolder(int32_t library)
{
    static const char* const names[kLibraryCount] = {"china", "america", "britain", "japan"};
    return library >= 0 && library < kLibraryCount ? names[library] : "";
}

const char* LibraryDbName(int32_t library)
{
    static const char* const names[kLibraryCount] = {"China.db", "Ame.db", "Eng.db", "Jap.db"};
    return library >= 0 && library < kLibraryCount ? names[library] : "";
}

double LibraryLengthFactor(int32_t library)
{
    return library == US ? 25.4 : 1.0;
}

} // namespace proftables
