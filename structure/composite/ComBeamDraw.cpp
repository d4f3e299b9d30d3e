// The cross-section drawing of the composite beam: the steel section, the
// slab over its effective width with haunch or deck, the slab bars and the
// studs, dimensioned for the effective widths or for the stud layout. The
// origin is the steel centroid, x across the beam, y up; millimetres.
#include <cmath>
#include <vector>

#include "ComBeamDesign.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLine.h"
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

void CComBeamDesign::GenGraph(bool unused, bool preview, int kind) const
{
    InitGraph(unused, preview);
    CGraph& g = *Graph;
    CGMani& mani = *g.GetMani();

    const double H = Section->Get(SEC_H).toD(), Cy = Section->Get(SEC_CY).toD(), Cx = Section->Get(SEC_CX).toD();
    const double B1 = Section->Get(SEC_B1).toD(), v19 = Section->Get(SEC_b1).toD(), v20 = Section->Get(SEC_b2).toD();
    const double xa = v20 - Cx, xL = xa - v19, xR = xL + B1;
    const double ys = H - Cy;
    const bool deck = SlabType == 1;
    const bool haunch = SlabType == 0 && HasHaunch;
    const CPtr<CSPlate> plate = deck ? GetSPlate() : CPtr<CSPlate>();
    const double hp = deck && plate ? plate->GetH().toD() : 0.0;
    const double tc = SlabThick.toD(), hc2 = HaunchHeight.toD();
    const double D = H + tc + (deck ? hp : (haunch ? hc2 : 0.0));
    const double yt = D - Cy;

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

    g.SetCurLayer(CString("Dim"));
    CReal b1r, b2r;
    GetBe(b1r, b2r, nullptr, false);
    const double b1 = b1r.toD(), b2 = b2r.toD();
    const double wh = haunch ? 0.5 * HaunchWidth.toD() : v19;
    const bool eL = IsMidBeam ? b1r != CReal(0.5 * S1.toD() - wh) : b1r != CReal(S1.toD() - wh);
    const bool eR = b2r != CReal(0.5 * S0.toD() - wh);

    // The slab outline, which fixes its ends xS and xE.
    std::vector<CPt2D> outline, leftProfile;
    bool closed = true;
    double xS = 0.0, xE = 0.0;
    if (deck && DeckDir != 1 && plate) {
        const double bu = plate->Getb1().toD(), bd = plate->Getb2().toD(), pitch = plate->GetS().toD();
        const double r = 0.5 * (pitch - bu - bd);
        auto extend = [&](double X) {
            if (pitch <= 0.0)
                return X;
            const double k = std::trunc(X / pitch);
            const double c = k * pitch + r + 0.5 * bu;
            if (CReal(X) > c + 0.5 * pitch)
                return c + pitch;
            if (CReal(X) > c)
                return c + 0.5 * pitch;
            return c;
        };
        double XR = b2 + (B1 - v19) - 0.5 * bd;
        double XL = b1 + v19 - 0.5 * bd;
        if (eR)
            XR = extend(XR);
        if (eL)
            XL = extend(XL);
        xE = xa + 0.5 * bd + XR;
        xS = xa - XL - 0.5 * bd;
        outline = DeckProfile(xa, ys, 1, XR, bd, bu, r, hp);
        outline.emplace_back(xE, yt);
        outline.emplace_back(xS, yt);
        leftProfile = DeckProfile(xa, ys, -1, XL, bd, bu, r, hp);
        closed = false;
    } else if (deck) {
        xS = xL - b1 - (eL ? tc : 0.0);
        xE = xR + b2 + (eR ? tc : 0.0);
        outline = {CPt2D(xS, ys), CPt2D(xE, ys), CPt2D(xE, ys + tc + hp), CPt2D(xS, ys + tc + hp)};
    } else if (haunch) {
        const double o = 0.5 * (HaunchWidth.toD() - B1);
        xE = xR + o + b2 + (eR ? tc : 0.0);
        xS = xL - o - b1 - (eL ? tc : 0.0);
        outline = {CPt2D(xa, ys),
                   CPt2D(xR, ys),
                   CPt2D(xR + o, ys + hc2),
                   CPt2D(xE, ys + hc2),
                   CPt2D(xE, ys + hc2 + tc),
                   CPt2D(xS, ys + hc2 + tc),
                   CPt2D(xS, ys + hc2),
                   CPt2D(xL - o, ys + hc2),
                   CPt2D(xL, ys)};
    } else {
        xE = xR + b2 + (eR ? tc : 0.0);
        xS = xL - b1 - (eL ? tc : 0.0);
        outline = {CPt2D(xa, ys), CPt2D(xE, ys), CPt2D(xE, ys + tc), CPt2D(xS, ys + tc), CPt2D(xS, ys)};
    }

    // Dimensions.
    const double V = CReal(D) > 0.4 * (xE - xS) ? D : 0.4 * (xE - xS);
    const double y1 = ys - 0.2 * V;
    // A dimension between two points at height y, its line drawn at yLine.
    auto dim = [&](double x1, double x2, double y, double yLine, const CString& text) {
        CDim* d = mani.Add(CDim(CPt2D(x1, y), CPt2D(x2, y), CPt2D(0.5 * (x1 + x2), yLine), text));
        // An empty text shows the measured length.
        if (d && !text.IsEmpty())
            d->SetText(text);
        return d;
    };
    const double yd1 = y1 + 0.07 * V;
    dim(xa, xE, y1, yd1, CString::Formatted("S0/2=%g/2", S0.toD()));
    mani.AddLine(CPt2D(xE, y1 - 0.1 * V), CPt2D(xE, yt + 0.12 * V));
    if (IsMidBeam)
        mani.AddLine(CPt2D(xS, y1 - 0.1 * V), CPt2D(xS, yt + 0.12 * V));
    dim(xa, xS, y1, yd1, IsMidBeam ? CString::Formatted("S1/2=%g/2", S1.toD()) : CString::Formatted("S1=%g", S1.toD()));
    const double y2 = yt + 0.15 * V, yd2 = y2 - 0.07 * V;
    if (kind == 2) {
        const int n = PinGroup.GetColNum(0);
        const double s = PinGroup.GetColDist(0).toD();
        const double x1 = xa - 0.5 * (n - 1) * s, xn = xa + 0.5 * (n - 1) * s;
        CDim* last = dim(xL, x1, y2, yd2, CString());
        if (last)
            last->SetTextAdjustPos(8);
        last = dim(xn, xR, y2, yd2, CString());
        if (last)
            last->SetTextAdjustPos(10);
        if (n > 2)
            last = dim(x1, xn, y2, yd2, CString::Formatted("%d×%.0f", n - 1, s));
        else if (n == 2)
            last = dim(x1, xn, y2, yd2, CString());
        if (last)
            last->SetTextAdjustPos(14);
    } else {
        double x0 = xL, b0 = B1;
        if (haunch) {
            CReal e1, e2;
            b0 = (GetBe(e1, e2, nullptr, false) - b1r - b2r).toD();
            x0 = xa - 0.5 * b0;
        }
        dim(x0, x0 + b0, y2, yd2, CString());
        const double xr = haunch ? xa + 0.5 * HaunchWidth.toD() : xR;
        dim(xr, xr + b2, y2, yd2, CString::Formatted("b2=%.0f", b2));
        if (b1r > 0.0) {
            CDim* d1 = dim(2 * xa - xr, 2 * xa - xr - b1, y2, yd2, CString::Formatted("b1=%.0f", b1));
            if (d1 && !IsMidBeam && b1 < 300.0)
                d1->SetTextAdjustPos(8);
        }
    }

    // Slab, haunch and deck lines.
    g.SetCurLayer(CString("Ban"));
    if (!leftProfile.empty() && !IsMidBeam && CReal(leftProfile.back().y) != CReal(ys))
        mani.AddLine(leftProfile.back(), CPt2D(xS, yt));
    AddPath(mani, outline, closed);
    if (deck && DeckDir == 1 && plate) {
        const double td = plate->GetT().toD();
        if (CGLine* l = mani.AddLine(CPt2D(xS, ys + 10.0 * td), CPt2D(xE, ys + 10.0 * td)))
            l->SetLineType(2, 1);
        mani.AddLine(CPt2D(xS, ys + hp), CPt2D(xE, ys + hp));
        mani.AddLine(CPt2D(xS, ys + hp - 10.0 * td), CPt2D(xE, ys + hp - 10.0 * td));
    } else if (!leftProfile.empty()) {
        AddPath(mani, leftProfile, false);
    }

    // Studs across the beam.
    g.SetCurLayer(CString("Pin"));
    if (CPtr<CPinNail> stud = PinGroup.GetPinNail(0)) {
        const int n = PinGroup.GetColNum(0);
        const double s = PinGroup.GetColDist(0).toD();
        const double d = stud->GetD(), h = stud->GetH().toD(), k = stud->GetK().toD(), dk = stud->GetDk().toD();
        for (int i = 0; i < n; ++i) {
            const double xi = xa - 0.5 * (n - 1) * s + i * s;
            AddPath(mani,
                    {CPt2D(xi - 0.5 * d, ys), CPt2D(xi + 0.5 * d, ys), CPt2D(xi + 0.5 * d, ys + h - k),
                     CPt2D(xi + 0.5 * dk, ys + h - k), CPt2D(xi + 0.5 * dk, ys + h), CPt2D(xi - 0.5 * dk, ys + h),
                     CPt2D(xi - 0.5 * dk, ys + h - k), CPt2D(xi - 0.5 * d, ys + h - k)},
                    true);
        }
    }

    // The slab bars as filled strips.
    g.SetCurLayer(CString("Bar"));
    CGEnv::Inst().SetFillMode(1);
    CPtr<CSBBan> top = TopBar.GetSBBan(0), bottom = BottomBar.GetSBBan(0);
    const double dt = top ? top->GetDiameter1().toD() : 0.0, db = bottom ? bottom->GetDiameter1().toD() : 0.0;
    mani.AddRt2D(CRt2D(xS, yt - 18.0 - dt, xE, yt - 18.0));
    mani.AddRt2D(CRt2D(xS, yt - tc + 18.0, xE, yt - tc + 18.0 + db));
    CGEnv::Inst().SetFillMode(0);
}
