// The cross-section drawing of the composite beam: the steel section, the
// slab over its effective width with haunch or deck, the slab bars and the
// studs, dimensioned for the effective widths or for the stud layout. The
// origin is the steel centroid, x across the beam, y up; millimetres.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ClearTexts.h"
#include "ComBeamDesign.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLine.h"
#include "GText.h"
#include "GMani.h"
#include "Graph.h"
#include "Layer.h"
#include "PinNail.h"
#include "PolyLine.h"
#include "Rt2D.h"
#include "SBBan.h"
#include "SPlate.h"
#include "SecBase.h"
#include "SecData.h"

namespace {

struct SLayerRow {
    const char* name;
    uint32_t colour; // 0x00BBGGRR
};

const SLayerRow kLayers[] = {
    {"Sec", 0x00FFFF}, // 255, 255, 0
    {"Dim", 0x00FF00}, // 0, 255, 0
    {"Ban", 0xFFFF00}, // 0, 255, 255
    {"Bar", 0xFF00FF}, // 255, 0, 255
    {"Pin", 0x0000FF}, // 255, 0, 0
};

// A polyline through the points in order; closed when asked.
void AddPath(CGMani& mani, const std::vector<CPt2D>& pts, bool closed)
{
    if (pts.size() < 2)
        return;
    CPolyLine line;
    line.AddFirstLine(pts[0], pts[1]);
    for (size_t i = 2; i < pts.size(); ++i)
        line.AddNextLine(pts[i]);
    if (closed)
        line.AddCloseLine();
    mani.Add(line);
}

// The underside of a slab on a deck whose ribs run along the beam, from
// (x0, y0) in the direction dir (+1 right, −1 left): half a lower flat, then
// rising side, upper flat, falling side, lower flat, until the horizontal
// length X after the half flat is used up; a cut slope keeps its gradient.
std::vector<CPt2D> DeckProfile(double x0, double y0, int dir, double X, double bd, double bu, double r, double hp)
{
    std::vector<CPt2D> pts{CPt2D(x0, y0)};
    double x = x0 + dir * 0.5 * bd, y = y0;
    pts.emplace_back(x, y);
    struct Piece {
        double run, rise;
    };
    const Piece cycle[4] = {{r, hp}, {bu, 0.0}, {r, -hp}, {bd, 0.0}};
    double left = X;
    for (int i = 0; left > 1e-9 && i < 4000; ++i) {
        const Piece& pc = cycle[i % 4];
        if (pc.run <= 1e-9)
            continue;
        const double t = left < pc.run ? left / pc.run : 1.0;
        x += dir * pc.run * t;
        y += pc.rise * t;
        left -= pc.run * t;
        pts.emplace_back(x, y);
    }
    return pts;
}

// The draw proportion per millimetre of the drawing's size.
constexpr double kTextPerMM = 0.005;

} // namespace

bool CComBeamDesign::InitGraph(bool, bool preview) const
{
    CGEnv::Inst().SetIsAutoSelFrame(false);
    Graph = CPtr<CGraph>(new CGraph);
    if (preview) {
        CGEnv::Inst().SetFillMode(0);
        Graph->SetPreviewGraph();
        double L = (Section->Get(SEC_H) + SlabThick).toD();
        if (SlabType == 1)
            L += DeckHeight().toD();
        else if (HasHaunch)
            L += HaunchHeight.toD();
        if ((S1 + S0).toD() > L)
            L = (S1 + S0).toD();
        // Texts in proportion to the drawing, as the other designs size
        // them: a power of ten of the size made texts of 296 on a slab of
        // 3000, and every label overlapped.
        Graph->SetDrawProp(kTextPerMM * std::fabs(L));
        Graph->SetMinTextH(28.0);
    }
    for (const SLayerRow& row : kLayers)
        Graph->AddLayer(CLayer(CString(row.name), row.colour, 0, 0.15));
    return true;
}

CPtr<CGraph> CComBeamDesign::GetGraph(bool unused, bool preview, int kind) const
{
    GenGraph(unused, preview, kind);
    return Graph;
}

// The sizes the steps of GenGraph share: the steel section's (its
// centroid at the origin, xa its axis, xL and xR its top flange's edges, ys
// its top face), the slab's kind and depths (D the composite depth, yt the
// slab's top face), the effective widths (eL, eR: a side narrower than
// its half spacing), the slab's outline with its ends xS and xE.
struct CComBeamDesign::SComDrawing {
    double H = 0.0, Cy = 0.0, Cx = 0.0, B1 = 0.0, v19 = 0.0, v20 = 0.0;
    double xa = 0.0, xL = 0.0, xR = 0.0, ys = 0.0;
    bool deck = false, haunch = false;
    CPtr<CSPlate> plate;
    double hp = 0.0, tc = 0.0, hc2 = 0.0, D = 0.0, yt = 0.0;
    CReal b1r, b2r;
    double b1 = 0.0, b2 = 0.0, wh = 0.0;
    bool eL = false, eR = false;
    std::vector<CPt2D> outline, leftProfile;
    bool closed = true;
    double xS = 0.0, xE = 0.0;
};

void CComBeamDesign::GenGraph(bool unused, bool preview, int kind) const
{
    InitGraph(unused, preview);
    SComDrawing c;
    c.H = Section->Get(SEC_H).toD();
    c.Cy = Section->Get(SEC_CY).toD();
    c.Cx = Section->Get(SEC_CX).toD();
    c.B1 = Section->Get(SEC_B1).toD();
    c.v19 = Section->Get(SEC_b1).toD();
    c.v20 = Section->Get(SEC_b2).toD();
    c.xa = c.v20 - c.Cx;
    c.xL = c.xa - c.v19;
    c.xR = c.xL + c.B1;
    c.ys = c.H - c.Cy;
    c.deck = SlabType == 1;
    c.haunch = SlabType == 0 && HasHaunch;
    c.plate = c.deck ? GetSPlate() : CPtr<CSPlate>();
    c.hp = c.deck && c.plate ? c.plate->GetH().toD() : 0.0;
    c.tc = SlabThick.toD();
    c.hc2 = HaunchHeight.toD();
    c.D = c.H + c.tc + (c.deck ? c.hp : (c.haunch ? c.hc2 : 0.0));
    c.yt = c.D - c.Cy;
    DrawSteelBlock(preview);
    GetBe(c.b1r, c.b2r, nullptr, false);
    c.b1 = c.b1r.toD();
    c.b2 = c.b2r.toD();
    c.wh = c.haunch ? 0.5 * HaunchWidth.toD() : c.v19;
    c.eL = IsMidBeam ? c.b1r != CReal(0.5 * S1.toD() - c.wh) : c.b1r != CReal(S1.toD() - c.wh);
    c.eR = c.b2r != CReal(0.5 * S0.toD() - c.wh);
    LaySlabOutline(c);
    DrawSlab(c);
    DrawStuds(c);
    DrawSlabBars(c);
    Graph->SetCurLayer(CString("Dim"));
    DrawDimensions(c, kind);
}

void CComBeamDesign::DrawSteelBlock(bool preview) const
{
    CGraph& g = *Graph;
    CGMani& mani = *g.GetMani();
    // The steel section as one block with its centroid at the origin.
    g.SetCurLayer(CString("Sec"));
    // The outline without the section's own dimensions: the section's
    // cached drawing may hold them (drawn for its page), and their texts
    // fell on each other at the composite drawing's text size. A copy is
    // drawn, so that the section keeps its own drawing.
    CPtr<CSecBase> bare(static_cast<CSecBase*>(Section->Clone()));
    bare->GenGraph(false, preview);
    if (CPtr<CGraph> sg = bare->GetGraph(false, preview)) {
        if (CGBlock* blk = mani.Add(*sg))
            blk->MoveXY(-blk->GetCx(), -blk->GetCy());
    }
}

void CComBeamDesign::LaySlabOutline(SComDrawing& c) const
{
    if (c.deck && DeckDir != 1 && c.plate) {
        const double bu = c.plate->Getb1().toD(), bd = c.plate->Getb2().toD(), pitch = c.plate->GetS().toD();
        const double r = 0.5 * (pitch - bu - bd);
        auto extend = [&](double X) {
            if (pitch <= 0.0)
                return X;
            const double k = std::trunc(X / pitch);
            const double rib = k * pitch + r + 0.5 * bu;
            if (CReal(X) > rib + 0.5 * pitch)
                return rib + pitch;
            if (CReal(X) > rib)
                return rib + 0.5 * pitch;
            return rib;
        };
        double XR = c.b2 + (c.B1 - c.v19) - 0.5 * bd;
        double XL = c.b1 + c.v19 - 0.5 * bd;
        if (c.eR)
            XR = extend(XR);
        if (c.eL)
            XL = extend(XL);
        c.xE = c.xa + 0.5 * bd + XR;
        c.xS = c.xa - XL - 0.5 * bd;
        c.outline = DeckProfile(c.xa, c.ys, 1, XR, bd, bu, r, c.hp);
        c.outline.emplace_back(c.xE, c.yt);
        c.outline.emplace_back(c.xS, c.yt);
        c.leftProfile = DeckProfile(c.xa, c.ys, -1, XL, bd, bu, r, c.hp);
        c.closed = false;
    } else if (c.deck) {
        c.xS = c.xL - c.b1 - (c.eL ? c.tc : 0.0);
        c.xE = c.xR + c.b2 + (c.eR ? c.tc : 0.0);
        c.outline = {CPt2D(c.xS, c.ys), CPt2D(c.xE, c.ys), CPt2D(c.xE, c.ys + c.tc + c.hp),
                     CPt2D(c.xS, c.ys + c.tc + c.hp)};
    } else if (c.haunch) {
        const double o = 0.5 * (HaunchWidth.toD() - c.B1);
        c.xE = c.xR + o + c.b2 + (c.eR ? c.tc : 0.0);
        c.xS = c.xL - o - c.b1 - (c.eL ? c.tc : 0.0);
        c.outline = {CPt2D(c.xa, c.ys),
                     CPt2D(c.xR, c.ys),
                     CPt2D(c.xR + o, c.ys + c.hc2),
                     CPt2D(c.xE, c.ys + c.hc2),
                     CPt2D(c.xE, c.ys + c.hc2 + c.tc),
                     CPt2D(c.xS, c.ys + c.hc2 + c.tc),
                     CPt2D(c.xS, c.ys + c.hc2),
                     CPt2D(c.xL - o, c.ys + c.hc2),
                     CPt2D(c.xL, c.ys)};
    } else {
        c.xE = c.xR + c.b2 + (c.eR ? c.tc : 0.0);
        c.xS = c.xL - c.b1 - (c.eL ? c.tc : 0.0);
        c.outline = {CPt2D(c.xa, c.ys), CPt2D(c.xE, c.ys), CPt2D(c.xE, c.ys + c.tc), CPt2D(c.xS, c.ys + c.tc),
                     CPt2D(c.xS, c.ys)};
    }
}

void CComBeamDesign::DrawDimensions(const SComDrawing& c, int kind) const
{
    CGMani& mani = *Graph->GetMani();
    const double V = CReal(c.D) > 0.4 * (c.xE - c.xS) ? c.D : 0.4 * (c.xE - c.xS);
    const double y1 = c.ys - 0.2 * V;
    std::vector<CDim*> dims;
    // A dimension between two points at height y, its line drawn at yLine.
    auto dim = [&](double x1, double x2, double y, double yLine, const CString& text) {
        CDim* d = mani.Add(CDim(CPt2D(x1, y), CPt2D(x2, y), CPt2D(0.5 * (x1 + x2), yLine), text));
        // An empty text shows the measured length.
        if (d && !text.IsEmpty())
            d->SetText(text);
        if (d)
            dims.push_back(d);
        return d;
    };
    const double yd1 = y1 + 0.07 * V;
    dim(c.xa, c.xE, y1, yd1, CString::Formatted("S0/2=%g/2", S0.toD()));
    mani.AddLine(CPt2D(c.xE, y1 - 0.1 * V), CPt2D(c.xE, c.yt + 0.12 * V));
    if (IsMidBeam)
        mani.AddLine(CPt2D(c.xS, y1 - 0.1 * V), CPt2D(c.xS, c.yt + 0.12 * V));
    dim(c.xa, c.xS, y1, yd1,
        IsMidBeam ? CString::Formatted("S1/2=%g/2", S1.toD()) : CString::Formatted("S1=%g", S1.toD()));
    const double y2 = c.yt + 0.15 * V, yd2 = y2 - 0.07 * V;
    CDim* spacing = nullptr;
    if (kind == 2) {
        const int n = PinGroup.GetColNum(0);
        const double s = PinGroup.GetColDist(0).toD();
        const double x1 = c.xa - 0.5 * (n - 1) * s, xn = c.xa + 0.5 * (n - 1) * s;
        CDim* last = dim(c.xL, x1, y2, yd2, CString());
        if (last)
            last->SetTextAdjustPos(8);
        last = dim(xn, c.xR, y2, yd2, CString());
        if (last)
            last->SetTextAdjustPos(10);
        if (n > 2)
            spacing = dim(x1, xn, y2, yd2, CString::Formatted("%d×%.0f", n - 1, s));
        else if (n == 2)
            spacing = dim(x1, xn, y2, yd2, CString());
        if (spacing)
            spacing->SetTextAdjustPos(14);
    } else {
        double x0 = c.xL, b0 = c.B1;
        if (c.haunch) {
            CReal e1, e2;
            b0 = (GetBe(e1, e2, nullptr, false) - c.b1r - c.b2r).toD();
            x0 = c.xa - 0.5 * b0;
        }
        dim(x0, x0 + b0, y2, yd2, CString());
        const double xr = c.haunch ? c.xa + 0.5 * HaunchWidth.toD() : c.xR;
        dim(xr, xr + c.b2, y2, yd2, CString::Formatted("b2=%.0f", c.b2));
        if (c.b1r > 0.0) {
            CDim* d1 = dim(2 * c.xa - xr, 2 * c.xa - xr - c.b1, y2, yd2, CString::Formatted("b1=%.0f", c.b1));
            if (d1 && !IsMidBeam && c.b1 < 300.0)
                d1->SetTextAdjustPos(8);
        }
    }
    // Each text where no line or other text crosses it. While one is left
    // without a clear place in the row above the slab (studs close to each
    // other and to the flange's edges, a flange narrower than its text
    // between widths as short, a width beside the slab's end), one of that
    // row, the stud spacing first, takes a row of its own above the others,
    // its extension lines rising from where the row's start, two of its
    // text's heights higher; then every text is placed again.
    auto placeAll = [&] {
        std::vector<CDim*> crowded;
        CClearTexts clear(*Graph);
        for (CDim* d : dims)
            if (!clear.PlaceDimText(*d) && CReal(d->GetFirstPt().y) == CReal(y2) &&
                CReal(d->GetPosPt().y) == CReal(yd2))
                crowded.push_back(d);
        return crowded;
    };
    double rise = 0.0;
    for (std::vector<CDim*> crowded = placeAll(); !crowded.empty() && rise < 3.0; crowded = placeAll()) {
        CDim* d = std::find(crowded.begin(), crowded.end(), spacing) != crowded.end() ? spacing : crowded.front();
        const auto* text = d->GetChildren().size() > 5 ? dynamic_cast<const CText*>(d->GetAt(5)) : nullptr;
        const double cell = text ? CClearTexts::Cell(*text) : 0.07 * V;
        rise += 1.0;
        const CPt2D a = d->GetFirstPt(), b = d->GetSecondPt();
        d->Set(a, b, CPt2D(0.5 * (a.x + b.x), yd2 + 2.2 * rise * cell), d->GetText());
    }
}

void CComBeamDesign::DrawSlab(const SComDrawing& c) const
{
    CGraph& g = *Graph;
    CGMani& mani = *g.GetMani();
    g.SetCurLayer(CString("Ban"));
    if (!c.leftProfile.empty() && !IsMidBeam && CReal(c.leftProfile.back().y) != CReal(c.ys))
        mani.AddLine(c.leftProfile.back(), CPt2D(c.xS, c.yt));
    AddPath(mani, c.outline, c.closed);
    if (c.deck && DeckDir == 1 && c.plate) {
        const double td = c.plate->GetT().toD();
        if (CGLine* l = mani.AddLine(CPt2D(c.xS, c.ys + 10.0 * td), CPt2D(c.xE, c.ys + 10.0 * td)))
            l->SetLineType(2, 1);
        mani.AddLine(CPt2D(c.xS, c.ys + c.hp), CPt2D(c.xE, c.ys + c.hp));
        mani.AddLine(CPt2D(c.xS, c.ys + c.hp - 10.0 * td), CPt2D(c.xE, c.ys + c.hp - 10.0 * td));
    } else if (!c.leftProfile.empty()) {
        AddPath(mani, c.leftProfile, false);
    }
}

void CComBeamDesign::DrawStuds(const SComDrawing& c) const
{
    CGraph& g = *Graph;
    CGMani& mani = *g.GetMani();
    g.SetCurLayer(CString("Pin"));
    if (CPtr<CPinNail> stud = PinGroup.GetPinNail(0)) {
        const int n = PinGroup.GetColNum(0);
        const double s = PinGroup.GetColDist(0).toD();
        const double d = stud->GetD(), h = stud->GetH().toD(), k = stud->GetK().toD(), dk = stud->GetDk().toD();
        for (int i = 0; i < n; ++i) {
            const double xi = c.xa - 0.5 * (n - 1) * s + i * s;
            AddPath(mani,
                    {CPt2D(xi - 0.5 * d, c.ys), CPt2D(xi + 0.5 * d, c.ys), CPt2D(xi + 0.5 * d, c.ys + h - k),
                     CPt2D(xi + 0.5 * dk, c.ys + h - k), CPt2D(xi + 0.5 * dk, c.ys + h), CPt2D(xi - 0.5 * dk, c.ys + h),
                     CPt2D(xi - 0.5 * dk, c.ys + h - k), CPt2D(xi - 0.5 * d, c.ys + h - k)},
                    true);
        }
    }
}

void CComBeamDesign::DrawSlabBars(const SComDrawing& c) const
{
    CGraph& g = *Graph;
    CGMani& mani = *g.GetMani();
    g.SetCurLayer(CString("Bar"));
    CGEnv::Inst().SetFillMode(1);
    CPtr<CSBBan> top = TopBar.GetSBBan(0), bottom = BottomBar.GetSBBan(0);
    const double dt = top ? top->GetDiameter1().toD() : 0.0, db = bottom ? bottom->GetDiameter1().toD() : 0.0;
    mani.AddRt2D(CRt2D(c.xS, c.yt - 18.0 - dt, c.xE, c.yt - 18.0));
    mani.AddRt2D(CRt2D(c.xS, c.yt - c.tc + 18.0, c.xE, c.yt - c.tc + 18.0 + db));
    CGEnv::Inst().SetFillMode(0);
}
