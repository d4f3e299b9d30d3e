// A part a joint's drawing names must be one its check names: a bolt group,
// anchor rod, anchor bar, angle, ring, plate or weld drawn with no row that
// checks it would go to the shop unchecked. Each label the drawing writes is
// read back with ezdxf and sorted by what it names (a plate by its kind's
// own entries, for its label gives only its size); a label the table does
// not know fails, so a new part gets its row (or its reason) here.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <regex>
#include <string>
#include <vector>

#include "JointDrawingFiles.h"
#include "LinkBanEP.h"
#include "LinkBeamSecI.h"
#include "LinkBeamSecIBolt.h"
#include "Link_Base_H_JN.h"
#include "Link_Base_H_RN.h"
#include "LinkBanRib.h"
#include "LinkTestSupport.h"
#include "Link_BB_HH_CJ_P.h"
#include "Link_BB_HH_CJ_R.h"
#include "Link_BB_HH_CJ_W.h"
#include "Link_BB_HH_CR.h"
#include "Link_BB_HH_CR_P.h"
#include "Link_BC_HH_SJ_P.h"

namespace {

struct SDrawnPart {
    const char* kinds;   // the kinds' keys the entry serves
    const char* pattern; // the label, as the drawing writes it
    const char* part;
    // A word some row of the check holds; null where no clause asks for a
    // strength or detailing row of the part itself, with the reason below.
    std::vector<const char*> rowWords;
    const char* whyNoRow;
    // Where one label names a part of each kind the words name (the same
    // note on each), every word some row holds.
    bool everyWord = false;
};

// The end-plate kinds, whose plates carry ribs across them.
const char* const EndPlateKinds =
    R"(Link\.(BB\.HH\.SR\.V|BC\.HH\.(SR\.(V|DV|DH|SH|SS|SV)|SJ\.(V|DH)|WJ\.DH)|BC\.HX\.R\.V))";

const std::vector<SDrawnPart>& DrawnParts()
{
    static const std::vector<SDrawnPart> parts = {
        {".*", R"(\d+M\d+孔Φ\d+)", "bolt group", {"螺栓", "锚栓"}, nullptr},
        {R"(Link\.Base\.[HXC]\.R[EP])",
         R"(Φ\d+锚栓)",
         "erection rods",
         {},
         "the rods of an embedded or encased foot hold the column while it is set; the concrete and its bars carry "
         "the forces"},
        {".*", R"(Φ\d+锚栓)", "anchor rods", {"锚栓"}, nullptr},
        {".*", R"(\d+Φ\d+锚筋)", "anchor bars", {"锚筋"}, nullptr},
        {".*", R"(L-\d+\*\d+)", "angle cleat", {"角钢"}, nullptr},
        {".*", R"(加劲环-\d+X\d+)", "stiffening ring", {"加劲环", "加劲板"}, nullptr},
        {R"(Link\.Base\.H\.(RN|JN))",
         R"(抗剪键\d+X\d+X\d+X\d+)",
         "shear key under the base plate",
         {"抗剪承载力(N/mm2)", "抗弯承载力(N/mm2)"},
         nullptr,
         true},
        {".*", R"(\d+孔Φ\d+)", "holes for the anchor rods", {}, "a hole is checked with the rod it takes"},
        {".*", R"(\d+垫\d+×\d+孔Φ\d+)", "washer plates", {}, "a washer plate's size is detailing under its nut"},
        {".*", R"(\d+Ф\d+@\d+)", "hoops round the column's foot", {}, "detailing hoops of the concrete encasing"},
        {".*", R"(PIPE-\d+\*\d+)", "the pipe column", {}, "the member is checked by its own design"},
        // A plate's label gives its size only, so each kind names its own
        // plates. The end plate's ribs across it bound the fields of the bolt
        // rows beside them and carry those rows' pull into the beam's web.
        // A rib's label gives its height first, which the design raises
        // until the rib and its welds carry their pull.
        {R"(Link\.BC\.HH\.(S[RJ]|WJ)\.DH)",
         R"(-\d+X8X96)",
         "rib across the column's cap plate, on the column's web",
         {"加劲板根部截面"},
         nullptr},
        {EndPlateKinds, R"(-\d+X8X9[56])", "end-plate rib", {"加劲板根部截面"}, nullptr},
        // An extension's rib (the end plate's or the mating plate's) is the
        // second supported edge of the outer bolt row's field, as thick as
        // the web it continues at least.
        {EndPlateKinds,
         R"(-(85X[68]X(85|86|88|93)|8[59]X6X101|90X[68]X(90|102)|67X[68]X150))",
         "rib of the end plate's extension",
         {"端板加劲肋厚度"},
         nullptr},
        {R"(Link\.BC\.HH\.SR\.(SV|DV))",
         R"(-198X\d+X4\d\d hf=\d+)",
         "cap plate in line with the rafters' top flanges, and its welds' leg",
         {"柱加劲肋验算"},
         nullptr},
        // The knee's diagonal stiffener takes the panel's shear its web
        // leaves; the vertical stiffener continues a column flange into the
        // beam, its mark with its welds' leg (on the sloped plate's knee
        // the column stiffener's mark has the same form).
        {R"(Link\.BC\.HH\.SR\.(SV|SH))",
         R"(-96X\d+X\d{3})",
         "diagonal stiffener of the knee's panel",
         {"斜加劲肋稳定应力比", "斜加劲肋外伸宽厚比"},
         nullptr,
         true},
        {"Link.BC.HH.SR.SH",
         R"(-198X\d+X\d{3} hf=\d+)",
         "vertical stiffener over the column's far flange and its welds",
         {"竖向加劲肋应力比", "竖向加劲肋与梁翼缘角焊缝验算", "竖向加劲肋与梁腹板角焊缝验算"},
         nullptr,
         true},
        {"Link.BC.HH.SR.SS",
         R"(-96X\d+X4\d\d hf=\d+)",
         "column-top stiffener or vertical stiffener, and its welds",
         {"柱加劲肋应力比", CLinkBase::kStiffenerFlangeWeld, CLinkBase::kStiffenerWebWeld, "竖向加劲肋应力比",
          "竖向加劲肋与梁翼缘角焊缝验算", "竖向加劲肋与梁腹板角焊缝验算"},
         nullptr,
         true},
        {R"(Link\.BC\.HH\.S[RJ]\.DH)",
         R"(-247X6X4[78]\d)",
         "web plate under the end plate",
         {"节点域验算", "梁腹板与端板角焊缝验算"},
         nullptr},
        {"Link.BC.HH.SR.SH", R"(-481X6X491)", "panel web plate", {"节点域"}, nullptr},
        {"Link.BC.HH.SR.DH", R"(-85X6X86)", "column rib under the plate's projection", {"端板加劲肋厚度"}, nullptr},
        {"Link.BC.HH.WJ.DH",
         R"(-21[59]X6X381)",
         "beam's web plate standing on the plate stack",
         {"梁腹板与端板角焊缝验算"},
         nullptr},
        // The rigid lap by stiffening plate: the stiffening plate runs out
        // as a tongue onto the secondary web and is its connecting plate.
        {"Link.BB.HH.CR.R",
         R"(-(2\d\dX\d+X374|320X\d+X368))",
         "stiffening plate running out onto the secondary web",
         {"搭接加劲板根部截面", "搭接加劲板与被搭接梁腹板角焊缝", "腹板连接板"},
         nullptr,
         true},
        {R"(Link\.B[BC]\.(HH|HP|HX)\.(SR|WR|R|CJ|CR|SJ|WJ|J)\.[A-Z0-9]+)",
         R"(-(145X(6|12)X160|160X(6|12)X185|198X12X325|70X8X325|155X12X230|175X12X230|160X6X325|165X12X230|80X10X300|165X10X300|246X1[02]X374|266X10X374|251X8X374|271X8X374))",
         "splice or connecting plate",
         {"连接板"},
         nullptr},
        {R"(Link\.BC\.(HH|HX|HP)\.(SR|WR|R)\.(X|XC1|XC2|C))",
         R"(-(19[8]X8X300|200X8X300|300X6X374|374X6X(375|395|396|466|486|500)|374X8X(391|396)))",
         "flange or web of the stub",
         {"悬伸段"},
         nullptr},
        {"Link.BB.HH.CR.P",
         R"(-(185|197)X8X240)",
         "connecting plate bolted to the near stiffener and to the secondary web",
         {"腹板连接板"},
         nullptr},
        // The pinned laps' stiffeners: the near one that the bolts load
        // (the lapped web's or the connecting plate's), checked at its
        // weld on the main web and through its holes; the far one is drawn
        // with the same label.
        {R"(Link\.BB\.HH\.CJ\.[PW])",
         R"(-86X\d+X374)",
         "main beam stiffeners, the near one the connecting plate or the beam's web is bolted to",
         {"加劲肋焊缝处截面", "加劲肋螺栓处净截面"},
         nullptr,
         true},
        {"Link.BB.HH.CJ.R",
         R"(-86X\d+X374)",
         "back stiffener across the main web from the stiffening plate",
         {},
         "the main beam's transverse stiffener across its web from the lap: no bolt bears on it and no weld of the "
         "lap loads it"},
        // The rigid laps' stiffeners in the secondary web's plane: the near
        // one (by plate and by web) carries the web's shear and its moment
        // about the main web into that web through its welds; the far one,
        // across the main web, is drawn with the same label. By stiffening
        // plate the stiffening plate itself does so, and only the far one
        // is a stiffener's mark.
        {R"(Link\.BB\.HH\.CR\.[PW])",
         R"(-(86X\d+X374|135X\d+X368))",
         "main beam stiffeners the web's shear reaches the main web through",
         {"搭接加劲板根部截面", "搭接加劲板与被搭接梁腹板角焊缝"},
         nullptr,
         true},
        {"Link.BB.HH.CR.R",
         R"(-(86X\d+X374|135X\d+X368))",
         "far stiffener across the main web from the stiffening plate",
         {},
         "the main beam's transverse stiffener across its web from the lap: no bolt bears on it and no weld of the "
         "lap loads it"},
        // Under a deeper main beam (H600×300×10×14 on the default's
        // H390×198×6×8): the horizontal plate at the secondary bottom
        // flange and the stiffeners below it.
        {R"(Link\.BB\.HH\.CR\.[PRW])",
         R"(-145X\d+X198)",
         "horizontal plate carrying the bottom flange's force across the main beam",
         {"水平加劲板截面"},
         nullptr},
        {R"(Link\.BB\.HH\.CR\.[PRW])",
         R"(-135X\d+X196)",
         "main beam stiffeners below the horizontal plate",
         {},
         "the main beam's transverse stiffeners below the horizontal plate: the secondary beam has no part on them, "
         "no bolt bears on them and no weld of the lap loads them"},
        // Drawn with the column only: the stiffeners that continue the beam
        // flanges through an H column, a box column's diaphragms.
        // An H column's stiffeners with the leg of their welds to the
        // column's flange and web; the bracket's continue its flanges, and
        // its own ribs under the load carry the leg of their welds on its
        // web by the same rule: one label may name either.
        {"Link.CC.H.Niutui",
         R"(-86X\d+X374 hf=\d+)",
         "column stiffener or bracket rib, and its welds",
         {"柱加劲肋应力比", CLinkBase::kStiffenerFlangeWeld, CLinkBase::kStiffenerWebWeld, "牛腿加劲肋稳定应力比",
          "牛腿加劲肋与腹板角焊缝", "牛腿加劲肋端部与上翼缘角焊缝"},
         nullptr,
         true},
        {R"(Link\.(BC\.H[HX]\.(SR|R)\.[A-Z0-9]+|CC\.H\.Niutui))",
         R"(-86X8X374 hf=\d+)",
         "column stiffener and its welds",
         {"柱加劲肋应力比", CLinkBase::kStiffenerFlangeWeld, CLinkBase::kStiffenerWebWeld},
         nullptr,
         true},
        {R"(Link\.BC\.HH\.SR\.(SV|DV))",
         R"(-96X\d+X4\d\d hf=\d+)",
         "column-top stiffener and its welds",
         {"柱加劲肋应力比", CLinkBase::kStiffenerFlangeWeld, CLinkBase::kStiffenerWebWeld},
         nullptr,
         true},
        {R"(Link\.BC\.HX\.R\.[A-Z0-9]+)", R"(-186X8X374)", "box column diaphragm", {"柱隔板"}, nullptr},
        {"Link.CC.H.Niutui", R"(-198X8X(250|300))", "bracket flange", {"牛腿翼缘板"}, nullptr},
        {"Link.CC.H.Niutui", R"(-300X6X374)", "bracket web", {"牛腿腹板"}, nullptr},
        // The bracket's own ribs across its web under the load (the column
        // stiffeners' marks carry their welds' leg).
        {"Link.CC.H.Niutui",
         R"(-86X\d+X374)",
         "bracket rib",
         {"牛腿加劲肋稳定应力比", "牛腿加劲肋与腹板角焊缝", "牛腿加劲肋端部与上翼缘角焊缝"},
         nullptr,
         true},
        {"Link.WB.H.MJ", R"(-80X12X230)", "connecting plate", {"连接板"}, nullptr},
        // Numbers: a weld-end tag's detail in its small circle, a detail
        // view's index in its larger one, and a fillet weld's size beside
        // its symbol.
        {".*", R"(\(4[345]\))", "groove weld detail", {"对接焊缝"}, nullptr},
        // Every detail of an exposed base is a rib's: its index names the
        // rib drawn there.
        {R"(Link\.Base\.H\.(RN|JN))", R"(\[\d+\])", "index of a rib's detail", {"加劲肋根部截面"}, nullptr},
        {".*", R"(\[\d+\])", "index of a detail view", {}, "a view's index names no part"},
        {R"(Link\.B[BC]\.H[HX]\.(SR\.[BX]|R\.X))",
         R"(35)",
         "flange bolt edge distance",
         {},
         "a figure set clear of its tight dimension, not a part"},
        // Each rib's detail notes the welds of its root on the column (on
        // the flange rib, "加劲肋与翼缘处加劲肋角焊缝", where the flange ribs
        // stand, and the flange rib's own on the flange tips) and those of
        // its foot on the base plate alike.
        {R"(Link\.Base\.H\.(RN|JN))",
         R"(双面角焊缝hf=\d+)",
         "fillet welds of a rib's root on the column and of its foot on the base plate",
         {"加劲肋与柱角焊缝", "加劲肋与底板角焊缝"},
         nullptr,
         true},
        {".*", R"(\d+)", "fillet weld size", {"角焊缝"}, nullptr},
    };
    return parts;
}

// The entries' kinds and labels compiled once: the sweep matches every
// label of every kind's drawing against them.
struct SCompiledPart {
    std::regex kinds, pattern;
};

const std::vector<SCompiledPart>& CompiledParts()
{
    static const std::vector<SCompiledPart> compiled = [] {
        std::vector<SCompiledPart> c;
        for (const SDrawnPart& p : DrawnParts())
            c.push_back({std::regex(p.kinds), std::regex(p.pattern)});
        return c;
    }();
    return compiled;
}

bool SomeRowHolds(const CLinkBase& j, const std::vector<const char*>& words)
{
    for (const CResultInfo& r : j.Results())
        for (const char* w : words)
            if (r.m_strItem.str().find(w) != std::string::npos)
                return true;
    return false;
}

// A number inside a circle is a mark, not a size: "(n)" in a weld-end
// tag's circle (its radius about the text's height), "[n]" in a detail
// view's larger index circle; any other text as it stands.
std::string Marked(const structtest::SDxfText& t, const std::vector<structtest::SDxfTexts::SCircle>& circles)
{
    static const std::regex number(R"(\d+)");
    if (!std::regex_match(t.text, number))
        return t.text;
    for (const auto& c : circles)
        if (std::hypot(c.x - t.x, c.y - t.y) < c.r)
            return c.r < 1.25 * t.height ? "(" + t.text + ")" : "[" + t.text + "]";
    return t.text;
}

// Every label of the joint's drawing (its kind's key) names a part the
// table knows, and a row of the joint's check holds the table's words.
void ExpectEveryLabelChecked(const char* key, CLinkBase& j, const structtest::SDxfTexts& read)
{
    j.Check();
    for (const structtest::SDxfText& t : read.texts) {
        if (t.layer == "Dim")
            continue;
        const std::string label = Marked(t, read.circles);
        const SDrawnPart* found = nullptr;
        const std::vector<SDrawnPart>& parts = DrawnParts();
        for (size_t i = 0; i < parts.size(); ++i)
            if (std::regex_match(key, CompiledParts()[i].kinds) &&
                std::regex_match(label, CompiledParts()[i].pattern)) {
                found = &parts[i];
                break;
            }
        if (!found) {
            ADD_FAILURE() << "the drawing labels \"" << t.text << "\" on layer " << t.layer
                          << ", a part the table does not know";
            continue;
        }
        if (found->everyWord) {
            for (const char* word : found->rowWords)
                EXPECT_TRUE(SomeRowHolds(j, {word}))
                    << "\"" << t.text << "\" (" << found->part << ") is drawn, and no row " << word << " checks it";
        } else if (!found->rowWords.empty()) {
            EXPECT_TRUE(SomeRowHolds(j, found->rowWords))
                << "\"" << t.text << "\" (" << found->part << ") is drawn, and no row checks it";
        }
    }
}

// The drawing of a joint, as ezdxf reads it.
structtest::SDxfTexts ReadDrawing(CLinkBase& j)
{
    qdtest::CTempFolder dir;
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    const std::string path = dir.File("drawing.dxf");
    EXPECT_EQ(structtest::WriteDxf(g, path), "");
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf({path}, true);
    EXPECT_EQ(read.size(), 1u);
    return read.empty() ? structtest::SDxfTexts{} : read[0];
}

// The keys of the parts a joint has: each existing element of its list and
// the parts such an element holds and numbers after itself (an end plate's
// ribs; a bracket's weld, flanges and web, ids 1 to 4 after its own).
std::set<int> PartKeys(const CLinkBase& j)
{
    std::set<int> keys;
    const CLEles& eles = j.Eles();
    for (int i = 0; i < eles.GetSize(); ++i) {
        const CLEle& e = *eles[i];
        if (!e.IsExist())
            continue;
        keys.insert(e.GetRowKey());
        if (const auto* plate = dynamic_cast<const CLinkBanEP*>(&e))
            for (int r = 0; r < plate->GetRibNum(); ++r)
                keys.insert(plate->Rib(r).GetRowKey());
        if (e.GetType().Find("LEle.Bracket") == 0)
            for (int part = 1; part <= 4; ++part)
                keys.insert(e.GetRowKey() + part);
    }
    return keys;
}

// Where a row's key names a part the list holds only as the model of a
// drawn part that is no element of the list, the kind and that reason.
const std::map<std::string, const char*>& ModelledParts()
{
    static const std::map<std::string, const char*> parts = {
        {"Link.BB.HH.CR.R",
         "the stiffening plate is drawn from its outline with its tongue, no element of the list; the rectangle that "
         "holds its thickness and steel names it"},
    };
    return parts;
}

// Every row that names a part (a key other than 0, the joint's own) names
// one the joint has.
void ExpectRowsNamePartsTheJointHas(const char* key, CLinkBase& j)
{
    j.Check();
    const std::set<int> keys = PartKeys(j);
    const bool modelled = ModelledParts().count(key) != 0;
    const CLEles& eles = j.Eles();
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey1 == 0 || keys.count(r.m_nKey1))
            continue;
        bool listed = false;
        for (int i = 0; i < eles.GetSize(); ++i)
            listed = listed || eles[i]->GetRowKey() == r.m_nKey1;
        EXPECT_TRUE(modelled && listed) << "\"" << r.m_strItem.str() << "\" names part " << r.m_nKey1
                                        << ", which the joint does not have";
    }
}

// The kinds whose every plate has a row keyed to it; the others, where
// some plate's rows are keyed to another part or to none, each with why
// (none now: a new kind goes to one list or the other).
const std::set<std::string>& KindsWithPlateRows()
{
    static const std::set<std::string> kinds = {
        "Link.BC.HH.SR.V",  "Link.CC.H.Niutui",  "Link.BC.HH.SJ.V",   "Link.BB.HH.SR.B",  "Link.BC.HH.SR.X",
        "Link.BC.HP.R.X",   "Link.BC.HX.R.X",    "Link.BB.HH.SR.W",   "Link.BC.HH.SR.W",  "Link.BC.HX.R.W",
        "Link.Base.H.JN",   "Link.Base.H.RP",    "Link.Base.X.RP",    "Link.Base.C.RP",   "Link.BC.HH.SR.C",
        "Link.BC.HX.R.C",   "Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2", "Link.BB.HH.SR.C",  "Link.BC.HH.SJ.J",
        "Link.BC.HX.J.J",   "Link.BC.HH.SJ.P",   "Link.BC.HP.J.P",    "Link.BC.HX.J.P",   "Link.BC.HX.R.XC1",
        "Link.BC.HP.R.C",   "Link.BC.HX.R.XC2",  "Link.BC.HP.R.XC1",  "Link.BC.HP.R.XC2", "Link.BC.HX.R.V",
        "Link.BB.HH.SR.V",  "Link.BC.HH.SR.DH",  "Link.BC.HH.SJ.DH",  "Link.BC.HH.WJ.DH", "Link.BB.HH.CR.P",
        "Link.BB.HH.CR.R",  "Link.BB.HH.CR.W",   "Link.BB.HH.CJ.R",   "Link.BB.HH.CJ.P",  "Link.BB.HH.CJ.W",
        "Link.BC.HH.WJ.P",  "Link.WB.H.MJ",      "Link.BC.HH.WR.X",   "Link.BC.HH.WR.C",  "Link.BC.HP.R.W",
        "Link.Base.H.RN",   "Link.Base.H.RE",    "Link.Base.X.RE",    "Link.Base.C.RE",   "Link.BC.HH.SR.SV",
        "Link.BC.HH.SR.SH", "Link.BC.HH.SR.DV",  "Link.BC.HH.SR.SS",
    };
    return kinds;
}

const std::map<std::string, const char*>& KindsWithoutPlateRows()
{
    static const std::map<std::string, const char*> kinds = {};
    return kinds;
}

// A plate of a kind's list that carries no force by the clause, so no row
// is keyed to it: the kinds' keys, the plate, and why.
struct SPlateWithoutRow {
    const char* kinds;
    std::function<const CLEle*(CLinkBase&)> plate;
    const char* why;
    // Where the plate is a rib's mirror twin across the column, under the
    // same loads: the rib. The twin goes without a row only while it is of
    // the rib's size and steel and the rib has its rows (a twin that differs
    // has rows of its own, RibTwinRowsTest).
    std::function<const CLEle*(CLinkBase&)> twinOf = nullptr;
};

// The plate at a place of the joint's list.
std::function<const CLEle*(CLinkBase&)> AtPlace(int place)
{
    return [place](CLinkBase& j) -> const CLEle* {
        const CLEles& eles = j.Eles();
        return place < eles.GetSize() ? eles[place] : nullptr;
    };
}

template <class J>
std::function<const CLEle*(CLinkBase&)> PlateOf(const CLEle& (*get)(J&))
{
    return [get](CLinkBase& j) -> const CLEle* {
        J* joint = dynamic_cast<J*>(&j);
        return joint ? &get(*joint) : nullptr;
    };
}

const std::vector<SPlateWithoutRow>& PlatesWithoutRows()
{
    static const char* const farStiffener =
        "the main beam's transverse stiffener across its web from the lap: no bolt bears on it and no weld of the "
        "lap loads it; the near plate's sections and welds carry the shear into the main web, and their rows check "
        "them";
    static const char* const twin = "the rib's mirror twin across the column";
    static const char* const lowerStiffener =
        "the main beam's transverse stiffener below the horizontal plate under a deeper main beam: the secondary "
        "beam has no part on it, no bolt bears on it and no weld of the lap loads it; the horizontal plate takes "
        "the bottom flange's force across the main web in its own plane";
    static const std::vector<SPlateWithoutRow> plates = {
        {"Link.BC.HP.R.W", AtPlace(8),
         "a rectangular plate the joint lists and copies but never shapes, places nor draws: it carries nothing"},
        {"Link.Base.H.RN", AtPlace(9), twin, AtPlace(8)},
        {"Link.Base.H.RN", AtPlace(11), twin, AtPlace(10)},
        {"Link.Base.H.RN", AtPlace(13), twin, AtPlace(12)},
        {"Link.BB.HH.CJ.P",
         PlateOf<CLink_BB_HH_CJ_P>([](CLink_BB_HH_CJ_P& j) -> const CLEle& { return j.FarStiffener(); }), farStiffener},
        {"Link.BB.HH.CJ.W",
         PlateOf<CLink_BB_HH_CJ_W>([](CLink_BB_HH_CJ_W& j) -> const CLEle& { return j.FarStiffener(); }), farStiffener},
        {"Link.BB.HH.CJ.R",
         PlateOf<CLink_BB_HH_CJ_R>([](CLink_BB_HH_CJ_R& j) -> const CLEle& { return j.BackStiffener(); }),
         farStiffener},
        {R"(Link\.BB\.HH\.CR\.[PRW])",
         PlateOf<CLinkBeamSecILap>([](CLinkBeamSecILap& j) -> const CLEle& { return j.FarUpper(); }), farStiffener},
        // Under a deeper main beam: the horizontal plate carries the bottom
        // flange's force across the main web in its own plane, and its row
        // checks it; the stiffeners below it are the main beam's.
        {R"(Link\.BB\.HH\.CR\.[PRW])",
         PlateOf<CLinkBeamSecILap>([](CLinkBeamSecILap& j) -> const CLEle& { return j.FarLower(); }), lowerStiffener},
        {R"(Link\.BB\.HH\.CR\.[PRW])",
         PlateOf<CLinkBeamSecILap>([](CLinkBeamSecILap& j) -> const CLEle& { return j.NearLower(); }), lowerStiffener},
        {"Link.BC.HH.WJ.P",
         PlateOf<CLink_BC_HH_WJ_P>([](CLink_BC_HH_WJ_P& j) -> const CLEle& { return j.Stiffeners(); }),
         "the column's stiffeners level with the pinned beam's flanges, which are joined to nothing and pass them no "
         "force; the plate's weld puts the beam's shear and axial force into the column web"},
    };
    return plates;
}

// A twin matches its rib: same size and steel, and the rib has its rows.
bool TwinMatchesItsRib(const CLEle* twin, const CLEle* rib, const std::set<int>& rowKeys)
{
    const auto* plate = dynamic_cast<const CLinkBanRib1*>(twin);
    const auto* r = dynamic_cast<const CLinkBanRib1*>(rib);
    return plate && r && r->IsExist() && rowKeys.count(r->GetRowKey()) && plate->GetT().toD() == r->GetT().toD() &&
           plate->GetF().toD() == r->GetF().toD() && plate->GetLx().toD() == r->GetLx().toD() &&
           plate->GetLy().toD() == r->GetLy().toD();
}

// Every existing plate of the joint's list (members and bolt groups are not
// plates; layout plates that carry sizes only are switched off) named by
// some row's key, but for the kind's plates that carry no force.
void ExpectEveryPlateHasItsRow(const char* key, CLinkBase& j)
{
    j.Check();
    std::set<int> rowKeys;
    for (const CResultInfo& r : j.Results())
        rowKeys.insert(r.m_nKey1);
    std::set<const CLEle*> forceFree;
    for (const SPlateWithoutRow& p : PlatesWithoutRows())
        if (std::regex_match(key, std::regex(p.kinds)) &&
            (!p.twinOf || TwinMatchesItsRib(p.plate(j), p.twinOf(j), rowKeys)))
            forceFree.insert(p.plate(j));
    const CLEles& eles = j.Eles();
    for (int i = 0; i < eles.GetSize(); ++i) {
        const CLEle& e = *eles[i];
        if (!e.IsExist() || e.GetType().Find("LEle.LinkBan") != 0 || forceFree.count(&e))
            continue;
        EXPECT_TRUE(rowKeys.count(e.GetRowKey()))
            << "plate " << i << " of the list (" << e.GetType().str() << ") has no row keyed to it";
    }
}

} // namespace

// The same on a column drawn with the joint: the parts drawn only with it
// (the column's stiffeners, their welds) have their rows too.
TEST_F(LinkTest, EveryPartTheDrawingLabelsWithItsColumnHasARowThatChecksIt)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        ASSERT_NE(j, nullptr);
        auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
        if (!beam)
            continue;
        beam->SetColumnFlag(1);
        ExpectEveryLabelChecked(key, *j, ReadDrawing(*j));
    }
}

TEST_F(LinkTest, EveryPartTheDrawingLabelsHasARowThatChecksIt)
{
    const std::vector<const char*>& keys = EveryDrawnJoint().keys;
    ASSERT_EQ(EveryDrawnJoint().paths.size(), keys.size());
    const std::vector<structtest::SDxfTexts>& read = EveryDrawnJointTexts();
    ASSERT_EQ(read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        std::unique_ptr<CLinkBase> j = NewJointOf(keys[i]);
        ASSERT_NE(j, nullptr);
        ExpectEveryLabelChecked(keys[i], *j, read[i]);
    }
}

// The exposed rigid base with its flange ribs on: the ribs across the
// flange tips, the y ribs standing on them, and their welds.
TEST_F(LinkTest, EveryPartOfTheRigidBaseWithFlangeRibsHasARowThatChecksIt)
{
    const char* const key = "Link.Base.H.RN";
    std::unique_ptr<CLinkBase> j = NewJointOf(key);
    auto* base = dynamic_cast<CLink_Base_H_RN*>(j.get());
    ASSERT_NE(base, nullptr);
    base->SetNoFlangeRibs(0);
    base->DesignRibs();
    ASSERT_TRUE(base->FlangeRibs().IsExist());
    ExpectEveryLabelChecked(key, *j, ReadDrawing(*j));
    ExpectEveryPlateHasItsRow(key, *j);
}

// The exposed pinned base with the web ribs the engineer may put in use:
// their detail, their welds to the web and to the plate.
TEST_F(LinkTest, EveryPartOfThePinnedBaseWithWebRibsHasARowThatChecksIt)
{
    const char* const key = "Link.Base.H.JN";
    std::unique_ptr<CLinkBase> j = NewJointOf(key);
    auto* base = dynamic_cast<CLink_Base_H_JN*>(j.get());
    ASSERT_NE(base, nullptr);
    base->WebRib1().SetExist(1);
    base->WebRib2().SetExist(1);
    j->Generate();
    ExpectEveryLabelChecked(key, *j, ReadDrawing(*j));
}

// Before a design the end plate's extension rib of the rigid end-plate joint
// keeps its 6 mm while the beam's web is 8 mm: the drawing labels it
// "-85X6X85", and its row says it is thinner than the web it continues.
TEST_F(LinkTest, EndPlateExtensionRibThinnerThanTheWebHasItsRow)
{
    for (const char* key : {"Link.BC.HH.SR.V", "Link.BC.HX.R.V"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
        ASSERT_NE(beam, nullptr);
        beam->Beam().SetSec(ISection(390, 198, 8, 8, 8), nullptr);
        j->Generate();
        const structtest::SDxfTexts read = ReadDrawing(*j);
        bool drawn = false;
        for (const structtest::SDxfText& t : read.texts)
            drawn = drawn || t.text == "-85X6X85";
        EXPECT_TRUE(drawn);
        ExpectEveryLabelChecked(key, *j, read);
        const CResultInfo* rib = nullptr;
        for (const CResultInfo& r : j->Results())
            if (r.m_strItem == CString("端板加劲肋厚度(mm)"))
                rib = &r;
        ASSERT_NE(rib, nullptr);
        EXPECT_EQ(rib->m_dValue, 6.0);
        EXPECT_EQ(rib->m_dLimit, 8.0);
        EXPECT_FALSE(rib->m_bPassed);
    }
}

// A shear the plate's friction does not carry puts a shear key under the
// exposed rigid base: the drawing names it by its size, and its rows check
// its shear and bending.
TEST_F(LinkTest, ShearKeyOfTheRigidBaseIsLabelledAndChecked)
{
    const char* const key = "Link.Base.H.RN";
    std::unique_ptr<CLinkBase> j = NewJointOf(key);
    auto* base = dynamic_cast<CLink_Base_H_RN*>(j.get());
    ASSERT_NE(base, nullptr);
    j->Force(LB_N) = 100e3;
    j->Force(LB_VX) = 200e3;
    j->AutoDesign();
    j->Generate();
    ASSERT_TRUE(base->ShearKey().IsExist());
    const structtest::SDxfTexts read = ReadDrawing(*j);
    const SHEARRESISTOR_PARA_CORSS& k = base->ShearKey().GetParam();
    const std::string label =
        CString::Formatted("抗剪键%gX%gX%gX%g", k.H.toD(), k.B.toD(), k.T1.toD(), k.T2.toD()).str();
    bool drawn = false;
    for (const structtest::SDxfText& t : read.texts)
        drawn = drawn || t.text == label;
    EXPECT_TRUE(drawn) << label;
    ExpectEveryLabelChecked(key, *j, read);
}

// Each row that names a part names one the joint has, with its column and
// without: a row keyed to a part that is switched off checks nothing drawn.
TEST_F(LinkTest, EveryRowNamesAPartTheJointHas)
{
    for (const bool withColumn : {false, true})
        for (const char* key : JointKindKeys()) {
            SCOPED_TRACE(std::string(key) + (withColumn ? " with its column" : ""));
            std::unique_ptr<CLinkBase> j = NewJointOf(key);
            ASSERT_NE(j, nullptr);
            auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
            if (withColumn) {
                if (!beam)
                    continue;
                beam->SetColumnFlag(1);
            }
            ExpectRowsNamePartsTheJointHas(key, *j);
        }
}

// Both ways for the kinds whose plates have rows of their own: each row
// names a part the joint has (above), and each plate the joint has a row
// keyed to it; a bolted splice with its inner flange plates and without,
// a beam joint with its column drawn and without. Every other kind is
// named with its reason.
TEST_F(LinkTest, EveryPlateOfTheKindsWithPlateRowsHasARowKeyedToIt)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        if (!KindsWithPlateRows().count(key)) {
            EXPECT_TRUE(KindsWithoutPlateRows().count(key)) << "a kind in neither list";
            continue;
        }
        EXPECT_FALSE(KindsWithoutPlateRows().count(key)) << "a kind in both lists";
        for (const bool inner : {true, false})
            for (const bool withColumn : {false, true}) {
                SCOPED_TRACE(std::string(inner ? "with inner plates" : "without inner plates") +
                             (withColumn ? ", with its column" : ""));
                std::unique_ptr<CLinkBase> j = NewJointOf(key);
                ASSERT_NE(j, nullptr);
                auto* bolted = dynamic_cast<CLinkBeamSecIBolt*>(j.get());
                if (bolted)
                    bolted->LowerPlate().SetExist(inner ? 1 : 0);
                else if (!inner)
                    continue;
                auto* beam = dynamic_cast<CLinkBeamSecI*>(j.get());
                if (beam)
                    beam->SetColumnFlag(withColumn ? 1 : 0);
                else if (withColumn)
                    continue;
                j->InitEles();
                j->Generate();
                ExpectEveryPlateHasItsRow(key, *j);
                ExpectRowsNamePartsTheJointHas(key, *j);
            }
    }
}

// The rigid laps under a main beam deeper than the secondary beam: the
// horizontal plate and the stiffeners below it, switched off on the
// default's equal depths, are reached here, both ways and by their labels.
// A lap's main beam keeps its own section only with its column flag set (as
// a lap is made); cleared, the main beam takes the secondary beam's sizes,
// and no lower plate exists.
TEST_F(LinkTest, EveryPlateOfTheRigidLapsUnderADeeperMainBeamHasItsRowOrItsReason)
{
    for (const char* key : {"Link.BB.HH.CR.P", "Link.BB.HH.CR.R", "Link.BB.HH.CR.W"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        auto* lap = dynamic_cast<CLinkBeamSecILap*>(j.get());
        ASSERT_NE(lap, nullptr);
        ASSERT_EQ(lap->GetColumnFlag(), 1);
        lap->MainBeam().SetSec(ISection(600, 300, 14, 14, 10), nullptr);
        j->Generate();
        ASSERT_TRUE(lap->Horizontal().IsExist());
        ASSERT_TRUE(lap->FarLower().IsExist());
        ASSERT_TRUE(lap->NearLower().IsExist());
        ExpectEveryPlateHasItsRow(key, *j);
        ExpectRowsNamePartsTheJointHas(key, *j);
        ExpectEveryLabelChecked(key, *j, ReadDrawing(*j));
    }
}
