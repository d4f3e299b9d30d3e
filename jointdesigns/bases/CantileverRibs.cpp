// The ribs of an exposed base that stand out from the column as
// cantilevers: their loads, the checks of their root section and of their
// welds to the column and to the plate, the design that thickens them and
// the drawing's notes of their welds.
#include "LinkColumn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBanRib.h"
#include "LinkPlateSection.h"
#include "Output.h"

const char* const CLinkColumn::kRibWeldFailure = "无法满足受力条件,自动设计失败!";

namespace {

using SRib = CLinkColumn::SRib;
using SRibLoad = CLinkColumn::SRibLoad;
using SRibLoads = CLinkColumn::SRibLoads;
using SWeldLoad = CLinkColumn::SWeldLoad;
using EWeld = CLinkColumn::EWeld;

// The rib's length as a cantilever from its root: the outstand of a plate
// longer than that, else the rib's own.
double Length(const SRib& r)
{
    return r.outstand > 0.0 ? r.outstand : r.rib->GetLx().toD();
}

// A rib's twin as a rib of its own, the pair's roles swapped.
SRib TwinOf(const SRib& r)
{
    SRib twin = r;
    twin.rib = r.twin;
    twin.twin = r.rib;
    return twin;
}

// Whether the twin stands and differs from its rib in steel or size: the
// design gives both the same plate, the engineer may edit one alone.
bool UnlikeTwin(const SRib& r)
{
    const CLinkBanRib1* a = r.rib;
    const CLinkBanRib1* b = r.twin;
    if (!b || b == a || !b->IsExist())
        return false;
    const auto same = [](const CReal& x, const CReal& y) { return x.toD() == y.toD(); };
    return !(same(a->GetT(), b->GetT()) && same(a->GetF(), b->GetF()) && same(a->GetFv(), b->GetFv()) &&
             same(a->GetLx(), b->GetLx()) && same(a->GetLy(), b->GetLy()) && same(a->GetCutX(), b->GetCutX()) &&
             same(a->GetCutY(), b->GetCutY()) && same(a->GetCutX1(), b->GetCutX1()) &&
             same(a->GetCutY1(), b->GetCutY1()) && a->GetCutType() == b->GetCutType());
}

// The ribs each checked under its own rows: every rib, and after it its
// twin where that differs from it (an alike twin, of the same size under
// the same loads, is what its rib's rows check).
std::vector<SRib> RibsToCheck(const std::vector<SRib>& ribs)
{
    std::vector<SRib> each;
    for (const SRib& r : ribs) {
        each.push_back(r);
        if (UnlikeTwin(r))
            each.push_back(TwinOf(r));
    }
    return each;
}

} // namespace

CLinkColumn::SRibLoads CLinkColumn::RibLoads(const SRib& r, const CReal& q, const CReal& Nt)
{
    const double L = Length(r), bed = std::fmax(q.toD(), 0.0), pull = std::fmax(Nt.toD(), 0.0);
    const CLinkColumn::SCarried& c = r.carried;
    const double cBed = c.share * bed * c.w * c.L, cPull = c.share * pull;
    return {{bed * r.w * L, L / 2.0, cBed, cBed * (c.L / 2.0 + c.d)},
            {r.pulls * pull, std::fmax(r.e, 0.0), cPull, cPull * (std::fmax(c.e, 0.0) + c.d)}};
}

namespace {

// The rib's depth at its root: its height less the cut at the column's
// foot; an outstand's whole height.
double RootDepth(const SRib& r)
{
    return (r.outstand > 0.0 ? r.rib->GetLy() : r.rib->GetLy() - r.rib->GetCutY1()).toD();
}

// The rib's bottom edge on the plate: from the cut at the column's foot
// to its free end; an outstand's length.
double FootLength(const SRib& r)
{
    return r.outstand > 0.0 ? r.outstand : (r.rib->GetLx() - r.rib->GetCutX1()).toD();
}

// The rib's depth x from its root: its height, less the chamfer at its
// free end (CutY over the last CutX).
double DepthAt(const SRib& r, double x)
{
    const CLinkBanRib1& rib = *r.rib;
    const double L = Length(r), cx = rib.GetCutX().toD();
    const double into = std::fmin(x, L) - (L - cx);
    return rib.GetLy().toD() - (into > 0.0 && cx > 0.0 ? rib.GetCutY().toD() * into / cx : 0.0);
}

// The least depth of the rib between its root and a load e from it: its
// root, or the chamfer where the load stands on it.
double FlowDepth(const SRib& r, double e)
{
    return std::fmin(RootDepth(r), DepthAt(r, e));
}

// A rib's load on one of its weld groups.
// - Its root's welds, along its height: V along them, V·e in the rib's
//   plane.
// - Its foot's welds on the plate, along its bottom edge: the whole V
//   crosses them (the bed presses the plate up on the rib, a rod's nut
//   pulls it off); and as the rib cantilevers from the column with the
//   plate welded under it, the plate draws on them a longitudinal shear
//   flow no larger than the rib's own greatest, 1.5V/h at its least depth
//   h up to the load (the bound of a rectangle with a flange at its edge
//   however wide), taken over the whole effective length lw (GB
//   50017-2003 7.1.3).
SWeldLoad WeldLoadOf(const CWeldFillet& weld, const SRib& r, const SRibLoad& l, EWeld which)
{
    if (which == EWeld::Root)
        return {0.0, l.V + l.carriedV, l.M() + l.carriedM};
    const double h = FlowDepth(r, l.e);
    return {l.V, h > 0.0 ? 1.5 * l.V * weld.GetELenX(0).toD() / h : 0.0, 0.0};
}

// The weld's stress ratio under the load, silently (GB 50017-2003 7.1.3).
double RibWeldRatio(CWeldFillet& weld, const SWeldLoad& l)
{
    CWeldQuiet quiet(weld);
    weld.Cal(l.N, l.V, 0.0, 0.0, l.M);
    for (const CResultInfo& r : weld.GetResults())
        if (r.m_strItem == CString("应力比"))
            return r.m_dValue;
    return kLEleNoRatio;
}

// The worse of the weld's ratios under the rib's two loads.
double RibWeldRatio(CWeldFillet& weld, const SRib& r, const SRibLoads& loads, EWeld which)
{
    return std::fmax(RibWeldRatio(weld, WeldLoadOf(weld, r, loads.bed, which)),
                     RibWeldRatio(weld, WeldLoadOf(weld, r, loads.rod, which)));
}

// How far the leg stands outside GB 50017-2003 8.2.7's bounds, as a ratio
// (1 at a bound).
double RibWeldLegRatio(CWeldFillet& weld)
{
    CWeldQuiet quiet(weld);
    const double h = weld.GetH().toD(), hmin = weld.GetMinH().toD(), hmax = weld.GetMaxH().toD();
    if (!(h > 0.0) || !(hmax > 0.0))
        return kLEleNoRatio;
    return std::fmax(h / hmax, hmin / h);
}

// Two fillet lines, one each face of the rib, along its depth at the root
// or along its bottom edge on the plate; the leg the least 8.2.7 allows
// stepped up by 1 mm until both loads pass, the largest it allows when
// none does.
void LayRibWeld(CWeldFillet& weld, const SRib& r, ILinkBan& other, EWeld which, const SRibLoads& loads)
{
    weld.SetLinkBan1(r.rib);
    weld.SetLinkBan2(&other);
    weld.SetEffectiveFibre(true);
    const CLine line(CPt2D(0.0, 0.0), CPt2D(which == EWeld::Root ? RootDepth(r) : FootLength(r), 0.0));
    weld.AddLine(line);
    weld.AddLine(line);
    weld.LeastLegThat([&] { return LEleRatioPasses(RibWeldRatio(weld, r, loads, which)); });
}

// The plate a rib's weld joins it to.
ILinkBan& WeldedTo(const SRib& r, EWeld which, ILinkBan& basePlate)
{
    return which == EWeld::Root ? *r.root : basePlate;
}

} // namespace

CLinkColumn::SRibRatios CLinkColumn::RibRatios(const SRib& r, const SRibLoads& loads)
{
    CLinkBanRib1& rib = *r.rib;
    const double h = RootDepth(r), t = rib.GetT().toD(), f = rib.GetF().toD(), fv = rib.GetFv().toD();
    const auto weldRatio = [&](EWeld which) {
        CWeldFillet w;
        LayRibWeld(w, r, WeldedTo(r, which, BasePlate()), which, loads);
        const double stress = RibWeldRatio(w, r, loads, which), leg = RibWeldLegRatio(w);
        SWeldRatio ratio{std::fmax(stress, leg), false};
        if (!LEleRatioPasses(ratio.ratio)) {
            // A rib too thin for the least leg the plate asks for helps by
            // thickening, as it does while a larger leg lowers the stress.
            w.SetH(w.GetH() + 1.0);
            ratio.largerHelps = !LEleRatioPasses(leg) || RibWeldRatio(w, r, loads, which) < stress;
        }
        return ratio;
    };
    return {std::fmax(SPlateStress(h, t, loads.bed.e, 0.0, loads.bed.V, f, fv).Worst(),
                      SPlateStress(h, t, loads.rod.e, 0.0, loads.rod.V, f, fv).Worst()),
            weldRatio(EWeld::Root), weldRatio(EWeld::Plate)};
}

double CLinkColumn::CheckRibs(const CReal& q, const CReal& Nt, bool rows)
{
    double worst = 0.0;
    for (const SRib& r : RibsToCheck(CantileverRibs())) {
        CLinkBanRib1& rib = *r.rib;
        const SRibLoads loads = RibLoads(r, q, Nt);
        const SRibRatios ratios = RibRatios(r, loads);
        worst = std::fmax(worst, std::fmax(ratios.section, std::fmax(ratios.root.ratio, ratios.plate.ratio)));
        if (!rows)
            continue;
        const double L = Length(r), h = RootDepth(r), t = rib.GetT().toD();
        const double f = rib.GetF().toD(), fv = rib.GetFv().toD();
        const SPlateStress bearing(h, t, loads.bed.e, 0.0, loads.bed.V, f, fv);
        const SPlateStress rod(h, t, loads.rod.e, 0.0, loads.rod.V, f, fv);
        const bool byRod = rod.Worst() > bearing.Worst();
        Heading(4, CString(r.name) + "验算");
        if (COutput* o = m_pOutput) {
            *o << tab << r.name << "按悬臂计算：L=" << CReal(L) << " mm，承受底板反力的宽度w=" << CReal(r.w) << " mm"
               << endl;
            *o << tab << "底板反力：V=q·w·L=" << q << "×" << CReal(r.w) << "×" << CReal(L) << "×10" << super("^-3")
               << "=" << CReal(loads.bed.V * 0.001) << " kN，e=L/2=" << CReal(loads.bed.e) << " mm" << endl;
            *o << tab << "锚栓拉力：V=";
            // Where not one whole rod's pull reaches the rib, the share of
            // each rod beside it, summed.
            if (r.pulls != 1.0)
                *o << "k·N" << sub("t") << "=" << CReal(r.pulls) << "×" << CReal(std::fmax(Nt.toD(), 0.0) * 0.001)
                   << "=";
            else
                *o << "N" << sub("t") << "=";
            *o << CReal(loads.rod.V * 0.001) << " kN，e=" << CReal(loads.rod.e) << " mm" << endl;
            if (r.pulls != 1.0)
                *o << tab
                   << "（k为立于肋上或肋两侧区格内各锚栓的拉力传至肋的份额之和，区格内的锚栓按杠杆原理分配于肋与翼缘）"
                   << endl;
            *o << tab << "取" << (byRod ? "锚栓拉力" : "底板反力") << "：" << endl;
        }
        const SRibLoad& load = byRod ? loads.rod : loads.bed;
        const std::string name = std::string(r.name) + "根部截面";
        const SLinkPlateSection section{CReal(h), CReal(load.e), name.c_str()};
        CheckPlateSection(section, t, f, fv, 0.0, load.V, rib.GetRowKey());

        // Its welds, each under the load that is worse for them.
        RibWeldRows(r, EWeld::Root, loads);
        RibWeldRows(r, EWeld::Plate, loads);
    }
    return worst;
}

void CLinkColumn::RibWeldRows(const SRib& r, EWeld which, const SRibLoads& loads)
{
    CLinkBanRib1& rib = *r.rib;
    CWeldFillet weld;
    LayRibWeld(weld, r, WeldedTo(r, which, BasePlate()), which, loads);
    const SWeldLoad bed = WeldLoadOf(weld, r, loads.bed, which), rod = WeldLoadOf(weld, r, loads.rod, which);
    const bool byRod = RibWeldRatio(weld, rod) > RibWeldRatio(weld, bed);
    const SRibLoad& load = byRod ? loads.rod : loads.bed;
    const SWeldLoad& forces = byRod ? rod : bed;
    const CString name = RibWeldName(r, which);
    Heading(4, name + "验算");
    if (COutput* o = m_pOutput) {
        const char* const by = byRod ? "锚栓拉力" : "底板反力";
        if (which == EWeld::Root) {
            *o << tab << "肋两侧角焊缝沿肋根部高度h=" << CReal(RootDepth(r)) << " mm，l" << sub("w") << "=h-2h"
               << sub("f") << "；剪力沿焊缝，弯矩在肋平面内" << endl;
            *o << tab << "取" << by << "：V=" << CReal(load.V * 0.001) << " kN，M=V·e=" << CReal(load.V * 0.001) << "×"
               << CReal(load.e) << "×10" << super("^-3") << "=" << CReal(load.M() * 1e-6) << " kN·m" << endl;
            if (load.carriedV > 0.0)
                *o << tab << "加上立于其上的Y向加劲肋传来：V=" << CReal(load.carriedV * 0.001)
                   << " kN，M=" << CReal(load.carriedM * 1e-6)
                   << " kN·m（两弯矩平面互相垂直，偏安全地相加）：V=" << CReal(forces.V * 0.001)
                   << " kN，M=" << CReal(forces.M * 1e-6) << " kN·m" << endl;
        } else {
            const double h = FlowDepth(r, load.e);
            *o << tab << "肋两侧角焊缝沿肋底边长l=";
            if (r.outstand > 0.0)
                *o << "L";
            else
                *o << "L-c=" << rib.GetLx() << "-" << rib.GetCutX1();
            *o << "=" << CReal(FootLength(r)) << " mm，l" << sub("w") << "=l-2h" << sub("f")
               << "；肋承受之力V全部垂直于焊缝传入底板：N=V" << endl;
            *o << tab << "肋悬臂受弯时底板与肋之间的纵向剪力流不大于肋截面的最大剪力流1.5V/h（h取肋根部与荷载作用处"
               << "高度的较小者），按焊缝全长计：V" << sub("x") << "=1.5V·l" << sub("w") << "/h" << endl;
            *o << tab << "取" << by << "：N=V=" << CReal(load.V * 0.001) << " kN，h=" << CReal(h) << " mm，V"
               << sub("x") << "=1.5×" << CReal(load.V * 0.001) << "×" << weld.GetELenX(0) << "/" << CReal(h) << "="
               << CReal(forces.V * 0.001) << " kN" << endl;
        }
        *o << tab << "焊脚高度取构造允许的最小值起逐毫米增大至满足强度：h" << sub("f") << "=" << weld.GetH() << " mm"
           << endl;
    }
    weld.SetOutput(m_pOutput);
    weld.Cal(forces.N, forces.V, 0.0, 0.0, forces.M);
    CResultInfos weldRows;
    weld.ExportResult(weldRows);
    weld.CheckConstruct();
    weld.ExportResult(weldRows);
    weld.SetOutput(nullptr);
    for (CResultInfo& row : weldRows) {
        if (row.m_nKey2 == LROW_HEAD)
            row.m_strItem = name + "验算";
        row.m_nKey1 = rib.GetRowKey();
        AddResult(row);
    }
}

void CLinkColumn::RibWeld(const SRib& r, EWeld which, CWeldFillet& weld)
{
    CReal q, Nt;
    RibForces(q, Nt);
    LayRibWeld(weld, r, WeldedTo(r, which, BasePlate()), which, RibLoads(r, q, Nt));
}

void CLinkColumn::ThickenRibs(const CReal& q, const CReal& Nt)
{
    // A rib thicker than the plate it is welded to lets its welds no
    // larger leg (GB 50017-2003 8.2.7), so for them it thickens only up to
    // it, and only while a larger leg would help them.
    const CPtr<CMatSteel> steel = ColumnSteel();
    const auto thinner = [&] {
        for (const SRib& r : RibsToCheck(CantileverRibs())) {
            const SRibRatios ratios = RibRatios(r, RibLoads(r, q, Nt));
            const auto thickenFor = [&](const SWeldRatio& weld, EWeld which) {
                return !LEleRatioPasses(weld.ratio) && weld.largerHelps &&
                       r.rib->GetT() < WeldedTo(r, which, BasePlate()).GetT();
            };
            if (!LEleRatioPasses(ratios.section) || thickenFor(ratios.root, EWeld::Root) ||
                thickenFor(ratios.plate, EWeld::Plate))
                return true;
        }
        return false;
    };
    for (int step = 0; step < 20 && thinner(); ++step) {
        for (const SRib& r : CantileverRibs()) {
            const CReal t = r.rib->GetT() + 2.0;
            r.rib->SetSBan(t, steel);
            r.twin->SetSBan(r.rib->GetSBan());
        }
        RibsThickened();
    }
}

bool CLinkColumn::RibWeldsCarry(const CReal& q, const CReal& Nt)
{
    for (const SRib& r : RibsToCheck(CantileverRibs())) {
        const SRibRatios ratios = RibRatios(r, RibLoads(r, q, Nt));
        const EWeld which = !LEleRatioPasses(ratios.root.ratio) ? EWeld::Root : EWeld::Plate;
        if (!LEleRatioPasses(which == EWeld::Root ? ratios.root.ratio : ratios.plate.ratio)) {
            SetMessage(RibWeldName(r, which) + kRibWeldFailure);
            return false;
        }
    }
    return true;
}

CLinkColumn::SRowOfPart CLinkColumn::RowsOfRefusal(const CString& words)
{
    for (const SRib& r : CantileverRibs())
        for (EWeld which : {EWeld::Root, EWeld::Plate})
            if (words == RibWeldName(r, which) + kRibWeldFailure) {
                const CString head = RibWeldName(r, which) + "验算";
                return [head](const CResultInfo&, const CString& under) { return under == head; };
            }
    return {};
}

void CLinkColumn::DrawRibWeldNotes(const CPtr<CGraph>& graph, CLinkBanRib1& rib, int view,
                                   const std::vector<SRib>& ribs)
{
    // The leg of the welds at the rib's root (its edge at the origin,
    // above the cut there), one on each face: a note led off to the left
    // high on the root, clear of the height's dimension there; and that of
    // the welds of its foot on the plate: a note led off down to the right
    // from the outer part of the bottom edge, beyond the length's
    // dimension below it.
    CGMani& mani = *graph->GetMani();
    // An unlike twin's welds are its own.
    const std::vector<SRib> each = RibsToCheck(ribs);
    const auto own = std::find_if(each.begin(), each.end(), [&](const SRib& r) { return r.rib == &rib; });
    for (const SRib& r : each)
        if (own != each.end() ? &r == &*own : r.twin == &rib) {
            CLEleLayer text(*graph, "Text");
            const double away = rib.GetDir() == -1 ? 1.0 : -1.0;
            // An outstand's root is at the flange tip, its free end at the
            // origin.
            const double root = r.outstand;
            const CReal foot = root > 0.0 ? 0.25 * FootLength(r) : (rib.GetLx() - 0.25 * FootLength(r)).toD();
            const struct {
                EWeld which;
                CPt2D at;
                double angle;
            } notes[] = {{EWeld::Root, CPt2D(root * away, rib.GetLy() * 0.8), M_PI},
                         {EWeld::Plate, CPt2D(foot * away, 0.0), away > 0.0 ? -M_PI / 4.0 : -3.0 * M_PI / 4.0}};
            for (const auto& note : notes) {
                CWeldFillet weld;
                RibWeld(r, note.which, weld);
                mani.Add(CGLLStr(RibWeldLabel(weld.GetH()), rib.GetPt(note.at, view, 0), note.angle, 8.0));
            }
            break;
        }
}
