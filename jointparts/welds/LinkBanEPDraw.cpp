// The end plate's drawing: seen edge-on the plate with its bolt-row axes and
// stiffeners, seen face-on the plate with the member's flanges and web, the
// stiffeners, the bolt holes, the dimension chains and the bolt label.
#include <cmath>

#include "Dim.h"
#include "TextStyle.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBanEP.h"

namespace {

constexpr uint32_t kHighlight = 0x00FF00;

// The four sides of a band between two parallels: the two long sides, then
// the sides joining their first and their second points.
std::vector<CGLine*> AddBand(CGMani& mani, const CLine& a, const CLine& b)
{
    return {mani.AddLine(a.GetStPt(), a.GetEdPt()), mani.AddLine(b.GetStPt(), b.GetEdPt()),
            mani.AddLine(a.GetStPt(), b.GetStPt()), mani.AddLine(a.GetEdPt(), b.GetEdPt())};
}

// The closed rectangle between x1..x2 and y1..y2.
std::vector<CGLine*> AddBox(CGMani& mani, const CReal& x1, const CReal& x2, const CReal& y1, const CReal& y2)
{
    const CPt2D m(x1, y1), n(x2, y1), o(x2, y2), p(x1, y2);
    return {mani.AddLine(m, n), mani.AddLine(n, o), mani.AddLine(o, p), mani.AddLine(p, m)};
}

void Highlight(const std::vector<CGLine*>& lines, bool on)
{
    if (!on)
        return;
    for (CGLine* l : lines)
        if (l) {
            l->SetColor(2, kHighlight);
            l->SetLineWidth(2, 0.5);
        }
}

// A dimension of the plate as the shop sets it out: each end stands at its
// offsets from the plate's corner in shop lengths (CLinkBanEP::ShopLength),
// and the text is the distance between them, so that a chain adds up to
// the overall size the part list gives and a sloped plate's positions read
// in the whole millimetres of the book (a whole half, B1/4 = 49.5 of a 198
// flange, stays). A length the drawing measures as it stands reads as the
// style writes it.
void Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& pos, const CPt2D& corner)
{
    CDim* dim = mani.Add(CDim(a, b, pos, CString()));
    const auto shop = [&corner](const CPt2D& p, bool across) {
        return CLinkBanEP::ShopLength(across ? (p.x - corner.x).toD() : (corner.y - p.y).toD());
    };
    const double len = std::hypot(shop(a, true) - shop(b, true), shop(a, false) - shop(b, false));
    // Set once added: adding takes the text mode of the drawing environment.
    if (dim && (std::fabs(len - a.GetDist(b).toD()) > 1e-6 || std::fabs(len - std::round(len)) > 1e-6))
        dim->SetText(CString::Formatted(std::fabs(len - std::round(len)) > 1e-6 ? "%.1f" : "%.0f", len));
}

void AdjustText(int pos)
{
    CGEnv::Inst().SetTextAdjustPos(pos);
}

} // namespace

void CLinkBanEP::OutputGraphRect(const CPtr<CGraph>& graph, int, int view, bool) const
{
    if (!graph || !IsExist())
        return;
    CLEleLayer layer(*graph, "Pannel");
    if (GetProjectType(view) == 0)
        return;
    const CLine seg(m_Line.GetPtwithLen1(-m_L1), m_Line.GetPtwithLen1(m_Line.GetLength() + m_L2));
    AddBand(*graph->GetMani(), seg.Parallel(GetT() / 2.0), seg.Parallel(-GetT() / 2.0));
}

// The face-on view's sizes: the plate's width W and its top and bottom,
// the tension flange B1 and the web tw, the bolts' distance c in from the
// flange's edges, the plate's corners M, N, O, P (from the bottom left,
// anticlockwise) and the two side chains run so far.
struct CLinkBanEP::SFaceOn {
    // Two short pieces side by side would run their texts together ("45"
    // over "44" reads "4445"): the second of them stands one tier out.
    struct SChain {
        CPt2D last;
        bool lastShort = false, lastOut = false;
    };

    CGraph& g;
    CGMani& mani;
    CReal e, len, W, B1, tw, top, bottom, c;
    CPt2D M, N, O, P;
    double h; // the chains' text height
    SChain left, right;

    SFaceOn(const CLinkBanEP& ep, CGraph& graph)
        : g(graph), mani(*graph.GetMani()), e(LEleTextHeight(graph)), len(ep.m_Line.GetLength()), W(ep.m_Lx),
          B1(ep.m_SecBan1.GetLx()), tw(ep.GetWebT()), top(len / 2.0 + ep.m_L1), bottom(-(len / 2.0 + ep.m_L2)),
          // The bolts stand where the checks put them: B1/4 either side of
          // the web (the bolt group's gauge of B1/2, e_w = B1/4 - tw/2).
          c(B1 / 4.0), M(-W / 2.0, bottom), N(W / 2.0, bottom), O(W / 2.0, top), P(-W / 2.0, top)
    {
        const CTextStyle* style = mani.GetCurTextStyle();
        h = (e * (style ? style->GetTextH() : CReal(1.0))).toD();
        left.last = P;
        right.last = CPt2D(W / 2.0, top);
    }
    void TierDim(const CPt2D& a, const CPt2D& b, double dx, SChain& chain)
    {
        const bool isShort = std::fabs((b.y - a.y).toD()) < 2.0 * h;
        const bool out = isShort && chain.lastShort && !chain.lastOut;
        chain.lastShort = isShort;
        chain.lastOut = out;
        const double x = dx + (out ? (dx < 0.0 ? -1.5 : 1.5) * h : 0.0);
        Dim(mani, a, b, CPt2D(a.x + x, (a.y + b.y) / 2.0), P);
    }
    // The chain's next piece, on the dimension layer.
    void ChainTo(const CPt2D& next, double dx, SChain& chain)
    {
        CLEleLayer dim(g, "Dim");
        TierDim(chain.last, next, dx, chain);
        chain.last = next;
    }
};

void CLinkBanEP::OutputGraph(const CPtr<CGraph>& graph, int mode, int view, bool, bool singlePlate) const
{
    if (!graph || !IsExist())
        return;
    const CGEnvKeep keep;
    if (GetProjectType(view) != 0) {
        DrawEdgeOn(*graph, mode, mode == 4 || singlePlate);
        return;
    }
    SFaceOn f(*this, *graph);
    DrawFaceParts(f, mode);
    CloseSideChains(f, mode);
    AddBox(f.mani, -f.tw / 2.0, f.tw / 2.0, -f.len / 2.0 + GetFlange3T(), f.len / 2.0 - GetFlange1T());
    if (m_bHasL2Ban)
        AddBox(f.mani, -m_L2T / 2.0, m_L2T / 2.0, -f.len / 2.0 - m_L2, -f.len / 2.0);
    if (m_bHasL1Ban)
        AddBox(f.mani, -m_L1T / 2.0, m_L1T / 2.0, f.len / 2.0, f.len / 2.0 + m_L1);
    DimAcross(f);
    LabelBolts(f);
}

void CLinkBanEP::DrawEdgeOn(CGraph& g, int mode, bool single) const
{
    CGMani& mani = *g.GetMani();
    const CReal e = LEleTextHeight(g);
    const CReal T = GetT();
    const double side = m_nSide;
    const CLine seg(m_Line.GetPtwithLen1(-m_L1), m_Line.GetPtwithLen1(m_Line.GetLength() + m_L2));
    AddBand(mani, seg.Parallel(T / 2.0), seg.Parallel(-T / 2.0));
    CReal u = -m_L1;
    size_t rib = 0;
    int level = 0;
    for (int i = 0; i < GetPartNum(); ++i) {
        u += Dist(i);
        const int kind = GetType(i);
        if (kind != PART_BOLT && kind != PART_RIB)
            continue;
        const CPt2D p = m_Line.GetPtwithLen1(u);
        const auto off = [&](double d) { return m_Line.GetOutPerPt(p, d); };
        const double t2 = T.toD() / 2.0;
        if (kind == PART_BOLT) {
            CLEleLayer axis(g, "Axis");
            const double far = single ? t2 + e.toD() : 3.0 * t2 + e.toD();
            mani.AddLine(off(side * (t2 + e.toD())), off(-side * far));
            continue;
        }
        const double h = GetEleH(i).toD(), t = GetEleT(i).toD();
        const CLine stiff(off(side * t2), off(side * (t2 + h)));
        const CLine s1 = stiff.Parallel(t / 2.0), s2 = stiff.Parallel(-t / 2.0);
        AddBand(mani, s1, s2);
        if (mode != 0 && rib < m_Ribs.size())
            MarkRib(g, m_Ribs[rib].GetNo(), stiff, CLine(s1.GetMidPt(), s2.GetMidPt()).GetMidPt(), h, u, level);
        ++rib;
        if (!single) {
            const CLine back(off(-side * 3.0 * t2), off(-side * (3.0 * t2 + h)));
            AddBand(mani, back.Parallel(t / 2.0), back.Parallel(-t / 2.0));
        }
    }
}

void CLinkBanEP::MarkRib(CGraph& g, const CString& no, const CLine& stiff, const CPt2D& centre, double h,
                         const CReal& u, int& level) const
{
    CLEleLayer text(g, "Text");
    CGMani& mani = *g.GetMani();
    const CReal e = LEleTextHeight(g);
    const CReal len = m_Line.GetLength();
    const double side = m_nSide;
    const CPt2D a = stiff.GetStPt(), b = stiff.GetEdPt();
    double dir = side > 0 ? 0.0 : M_PI;
    double length = h / 2.0 / e.toD() + 1.0;
    if (CReal(a.x) == CReal(b.x)) {
        // Stiffeners standing on a level plate between the member's faces:
        // each mark leans a little towards the plate's middle, its shelf
        // turned inwards between the stiffeners, and each stands a step
        // further out than the one before, so that the texts stand one over
        // the other, clear of the faces outside.
        const CPt2D mid = m_Line.GetPtwithLen1((len + m_L2 - m_L1) / 2.0);
        const double inward = mid.x > centre.x ? 1.0 : -1.0, lean = M_PI / 12.0;
        dir = side > 0 ? M_PI / 2.0 - inward * lean : -M_PI / 2.0 + inward * lean;
        length = h / 2.0 / e.toD() + 3.0 + 5.0 * static_cast<double>(level++);
        LEleAddMarkClear(g, no, centre, dir, length);
        return;
    }
    if (CReal(a.y) != CReal(b.y)) {
        // A sloped plate lies across the member's corner, its stiffener
        // among the member's web plates: the mark leaves by the plate's
        // nearer end and stands three text heights past it, clear of the
        // member's faces, which meet the plate's ends.
        const CTextStyle* style = mani.GetCurTextStyle();
        const CReal past = CReal(3.0) * e * (style ? style->GetTextH() : CReal(1.0));
        const bool nearTop = u < len / 2.0;
        const CPt2D end = m_Line.GetPtwithLen1(nearTop ? -m_L1 - past : len + m_L2 + past);
        const double dx = (end.x - centre.x).toD(), dy = (end.y - centre.y).toD();
        dir = std::atan2(dy, dx);
        length = std::hypot(dx, dy) / e.toD();
    }
    mani.Add(CGLLStr(no, centre, dir, length));
}

void CLinkBanEP::DrawFaceParts(SFaceOn& f, int mode) const
{
    CGMani& mani = f.mani;
    mani.AddLine(f.M, f.N);
    mani.AddLine(f.N, f.O);
    mani.AddLine(f.O, f.P);
    mani.AddLine(f.P, f.M);
    {
        CLEleLayer dim(f.g, "Dim");
        Dim(mani, f.N, f.O, CPt2D(f.W / 2.0 + 12.0 * f.e, (f.top + f.bottom) / 2.0), f.P);
    }
    const CReal B1 = f.B1, tw = f.tw;
    CReal y = f.top;
    int flanges = 0;
    for (int i = 0; i < GetPartNum(); ++i) {
        y -= Dist(i);
        const int kind = GetType(i);
        const CReal t = GetEleT(i);
        const bool current = i == m_nCurEle;
        AdjustText(i == 0 ? 10 : 14);
        // Bolt rows (and every part, with no marks) on the left chain, the
        // flanges' outer faces and the stiffeners on the right.
        if (mode == 0 || kind == PART_BOLT) {
            f.ChainTo(CPt2D(f.left.last.x, y), -6.0 * f.e.toD(), f.left);
        } else {
            const CReal yy = kind == PART_FLANGE ? (flanges == 0 ? y + t / 2.0 : y - t / 2.0) : y;
            f.ChainTo(CPt2D(f.W / 2.0, yy), 6.0 * f.e.toD(), f.right);
        }
        if (kind == PART_BOLT) {
            CLEleLayer axis(f.g, "Axis");
            const CReal r = m_BoltGroup.Bolt().Getdo() / 2.0;
            for (double s : {-1.0, 1.0}) {
                const CReal x = s * (B1 / 2.0 - f.c).toD();
                Highlight(
                    {mani.AddLine(CPt2D(x - r, y), CPt2D(x + r, y)), mani.AddLine(CPt2D(x, y - r), CPt2D(x, y + r))},
                    current);
            }
        } else if (kind == PART_RIB) {
            Highlight(AddBox(mani, -B1 / 2.0, -tw / 2.0, y - t / 2.0, y + t / 2.0), current);
            Highlight(AddBox(mani, tw / 2.0, B1 / 2.0, y - t / 2.0, y + t / 2.0), current);
        } else if (kind == PART_FLANGE) {
            const CLinkBanRect& fl = flanges == 0 ? m_SecBan1 : m_SecBan3;
            const CReal lx = fl.GetLx(), tf = flanges == 0 ? GetFlange1T() : GetFlange3T();
            Highlight(AddBox(mani, -lx / 2.0, lx / 2.0, y - tf / 2.0, y + tf / 2.0), current);
        }
        if (kind == PART_FLANGE)
            ++flanges;
    }
}

void CLinkBanEP::CloseSideChains(SFaceOn& f, int mode) const
{
    CLEleLayer dim(f.g, "Dim");
    AdjustText(8);
    f.TierDim(f.left.last, CPt2D(f.left.last.x, f.bottom), -6.0 * f.e.toD(), f.left);
    AdjustText(14);
    if (mode != 0) {
        AdjustText(8);
        f.TierDim(f.right.last, f.N, 6.0 * f.e.toD(), f.right);
        AdjustText(14);
        return;
    }
    // With no marks the right side gives the member's depth and the
    // plate's two extensions.
    const CReal xr = f.W / 2.0 + 6.0 * f.e, len = f.len;
    AdjustText(10);
    Dim(f.mani, f.N, CPt2D(f.W / 2.0, -len / 2.0), CPt2D(xr, (f.bottom - len / 2.0) / 2.0), f.P);
    AdjustText(14);
    Dim(f.mani, CPt2D(f.W / 2.0, -len / 2.0), CPt2D(f.W / 2.0, len / 2.0), CPt2D(xr, 0.0), f.P);
    AdjustText(8);
    Dim(f.mani, CPt2D(f.W / 2.0, len / 2.0), f.O, CPt2D(xr, (f.top + len / 2.0) / 2.0), f.P);
}

void CLinkBanEP::DimAcross(SFaceOn& f) const
{
    CLEleLayer dim(f.g, "Dim");
    const CReal B1 = f.B1, c = f.c, bottom = f.bottom;
    const double xs[] = {-f.W.toD() / 2.0,     -B1.toD() / 2.0, (-B1 / 2.0 + c).toD(), 0.0,
                         (B1 / 2.0 - c).toD(), B1.toD() / 2.0,  f.W.toD() / 2.0};
    const CReal yp = bottom - 6.0 * f.e;
    const auto across = [&](int k) {
        Dim(f.mani, CPt2D(xs[k], bottom), CPt2D(xs[k + 1], bottom), CPt2D((xs[k] + xs[k + 1]) / 2.0, yp), f.P);
    };
    // A plate wider than the flange puts its overhangs' texts outside;
    // the bolts' edge distances, when their texts do not fit between
    // their feet, put theirs past their outer feet and under the
    // dimension line, below the side chains' lowest texts, which may
    // hang past the plate's edge.
    if (!(CReal(xs[1] - xs[0]) == 0.0)) {
        AdjustText(8);
        across(0);
    }
    AdjustText(0);
    across(1);
    AdjustText(14);
    // The gauge between the bolt lines in one: its halves either side
    // of the web are too short for their texts to stand apart.
    Dim(f.mani, CPt2D(xs[2], bottom), CPt2D(xs[4], bottom), CPt2D(0.0, yp), f.P);
    AdjustText(2);
    across(4);
    AdjustText(14);
    if (!(CReal(xs[6] - xs[5]) == 0.0)) {
        AdjustText(10);
        across(5);
        AdjustText(14);
    }
    if (B1 == f.W)
        AdjustText(10);
    Dim(f.mani, f.M, f.N, CPt2D(0.0, bottom - 12.0 * f.e), f.P);
}

void CLinkBanEP::LabelBolts(SFaceOn& f) const
{
    CLEleLayer text(f.g, "Text");
    int rows = 0;
    CReal first = f.len / 2.0 + m_L1;
    bool found = false;
    for (int i = 0; i < GetPartNum(); ++i)
        if (GetType(i) == PART_BOLT) {
            ++rows;
            if (!found)
                first = GetPartPos(i);
            found = true;
        }
    const double a = std::fabs(first.toD() / f.e.toD() + 6.0), b = std::fabs(f.B1.toD() / 4.0 / f.e.toD());
    const CBolt& bolt = m_BoltGroup.Bolt();
    const CString label = CString::Formatted("%dM%d孔Φ%g", 2 * rows, bolt.Getd(), bolt.Getdo().toD());
    f.mani.Add(CGLLStr(label, CPt2D(-f.B1 / 4.0, f.top - first), std::atan2(a, b), std::sqrt(a * a + b * b), false));
}
