// Drawing frames: the sheets A4 to A0, their client rectangles, and the
// scale and placement that fit a drawing onto a sheet with its texts no
// smaller than the minimum.
#include "GFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "GMani.h"
#include "Layer.h"
#include "Mx3.h"
#include "Stream.h"
#include "Geometry.h"

namespace {

bool Small(double v) {
    return std::fabs(v) < CReal::GetPrecision();
}

// Lower and upper value of the largest gap between sorted values (the first
// of equal gaps).
void LargestGap(std::vector<double> v, double& lo, double& hi) {
    std::sort(v.begin(), v.end());
    double best = -1.0;
    for (size_t i = 1; i < v.size(); ++i) {
        double gap = v[i] - v[i - 1];
        if (gap > best + CReal::GetPrecision() || best < 0) {
            best = gap;
            lo = v[i - 1];
            hi = v[i];
        }
    }
}

} // namespace

QD_IMPLEMENT_OBJ(CGFrame)

// ---------------------------------------------------------------- CGFrame

CGFrame::CGFrame() {
    CLayer frame;
    frame.SetInfo("Frame", 0xFFFFFF, 0, CReal(0.15));
    CLayer* layer = m_Graph.AddLayer(frame);
    m_Graph.SetCurLayer(layer);
}

CGFrame::CGFrame(const CGFrame& other) : CObj(other), m_Graph(other.m_Graph) {}

CGFrame& CGFrame::operator=(const CGFrame& other) {
    if (this == &other) return *this;
    SetID(other.GetID());
    m_Graph = other.m_Graph;
    return *this;
}

CGFrame::~CGFrame() = default;

CObj* CGFrame::Clone() const {
    return new CGFrame(*this);
}

void CGFrame::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CGFrame&>(other);
}

CString CGFrame::GetType() const {
    return CString("GFrame");
}

CString CGFrame::GetDesc() const {
    return CString();
}

bool CGFrame::CompSameType(const CObj& other) const {
    return GetID() == other.GetID();
}

void CGFrame::Save(CStream& ar) {
    SaveID(ar);
    m_Graph.Save(ar);
}

void CGFrame::Load(CStream& ar) {
    LoadID(ar);
    m_Graph.Load(ar);
}

void CGFrame::Out(CGOut& out, const CMx3& m) const {
    static_cast<const CGEle&>(m_Graph).OutIt(out, m);
}

void CGFrame::DXF(CDXFOut& out, const CMx3& m) const {
    static_cast<const CGEle&>(m_Graph).DXF(out, m);
}

CRt2D CGFrame::GetRt2D() const {
    return m_Graph.GetRt2D();
}

CRt2D CGFrame::GetClientRect() const {
    return ClientRect(true);
}

CRt2D CGFrame::GetClientRectUnplaced() const {
    return ClientRect(false);
}

CRt2D CGFrame::ClientRect(bool placed) const {
    // Without the placement the extent and the points are those of the frame
    // drawing's own coordinates.
    CMx3 undo;
    if (!placed) undo = m_Graph.GetMxL().Anti();
    CRt2D r = m_Graph.GetRt2D();
    if (!placed) r = r * undo;
    auto ends = [&](const CGEle* e, CPt2D& a, CPt2D& b) {
        CMx3 mx = e->GetMx();
        if (!placed) mx = mx * undo;
        a = e->GetStPt() * mx;
        b = e->GetEdPt() * mx;
    };
    std::vector<double> xs;
    for (auto it = m_Graph.begin(); it != m_Graph.end(); ++it) {
        const CGEle* e = *it;
        if (e->GetType() != "GEle.GLine") continue;
        CPt2D a, b;
        ends(e, a, b);
        if (a.x == b.x) xs.push_back(a.x.toD());
    }
    if (xs.size() < 2) return r;
    double x0 = 0, x1 = 0;
    LargestGap(xs, x0, x1);
    const CReal lo(x0), hi(x1);
    std::vector<double> ys;
    for (auto it = m_Graph.begin(); it != m_Graph.end(); ++it) {
        const CGEle* e = *it;
        if (e->GetType() != "GEle.GLine") continue;
        CPt2D a, b;
        ends(e, a, b);
        if (!(a.y == b.y)) continue;
        CReal minX(std::min(a.x.toD(), b.x.toD())), maxX(std::max(a.x.toD(), b.x.toD()));
        if (minX < lo || maxX > hi) continue;
        ys.push_back(a.y.toD());
    }
    if (ys.size() < 2) return CRt2D(x0, r.bottom.toD(), x1, r.top.toD());
    double y0 = 0, y1 = 0;
    LargestGap(ys, y0, y1);
    return CRt2D(x0, y0, x1, y1);
}

void CGFrame::ResetPlacement() {
    m_Graph.SetInfo(CReal(0.0), CReal(0.0), CReal(0.0), CReal(1.0), CReal(1.0));
}

void CGFrame::TurnIfNeeded(CRt2D& c, const CRt2D& d) {
    const double cw = c.Width().toD(), ch = c.Height().toD(), dw = d.Width().toD(), dh = d.Height().toD();
    const double p = CReal::GetPrecision();
    bool turn = (ch - cw > p && dw - dh > p) || (cw - ch > p && dh - dw > p);
    if (!turn) return;
    m_Graph.SetAngle(CReal(HALF_PI));
    CMx3 rot;
    rot.SetRotate(CReal(HALF_PI));
    c = c * rot;
}

void CGFrame::MoveAround(const CRt2D& c, const CRt2D& d) {
    // Centres the client area on the drawing. (Measuring the client area from
    // the frame's corner instead holds only while that corner is the origin,
    // which a turned frame's is not.)
    CPt2D m = d.CenterPoint();
    double dx = m.x.toD() - c.Width().toD() / 2 - c.left.toD();
    double dy = m.y.toD() - c.Height().toD() / 2 - c.bottom.toD();
    m_Graph.MoveXY(CReal(dx), CReal(dy));
}

void CGFrame::PositionIt(const CReal& s, const CRt2D& rtD) {
    // Positioning starts from the frame's own size each time, so that a
    // drawing shown, printed and exported repeatedly keeps one frame size.
    ResetPlacement();
    m_Graph.SetAngle(CReal(0.0));
    m_Graph.SetScale(s);
    CRt2D c = GetClientRect();
    TurnIfNeeded(c, rtD);
    MoveAround(c, rtD);
}

void CGFrame::AutoPositionIt(const CRt2D& rtD) {
    ResetPlacement();
    CRt2D c = GetClientRect();
    TurnIfNeeded(c, rtD);
    double ratio = (c / rtD).toD();
    // A frame without a client area, or a drawing without extent, keeps its size.
    double s = (std::isfinite(ratio) && !Small(ratio)) ? 1.0 / ratio : 1.0;
    m_Graph.SetScale(CReal(s));
    CMx3 sc;
    sc.SetScale(CReal(s), CReal(s));
    c = c * sc;
    MoveAround(c, rtD);
}

void CGFrame::AdjustRtDWhenFitAndMinText(CRt2D& rtD, CRt2D& rtS) {
    AutoPositionIt(rtD);
    m_Graph.SetMinTextProp(CReal(0.0));
    CRt2D f = GetRt2D();
    double k = (rtS / f).toD();
    double minStyle = m_Graph.GetMinTextHInTextStyle().toD();
    double prop = m_Graph.GetDrawProp().toD();
    if (Small(k) || Small(minStyle) || Small(prop) || !std::isfinite(k)) {
        m_Graph.SetMinTextProp(CReal(1.0));
        return;
    }
    m_Graph.SetMinTextProp(CReal((m_Graph.GetMinTextH().toD() * 100.0 / minStyle / k) / prop));
    CRt2D c = GetClientRect();
    rtS.left = CReal(rtS.left.toD() + (c.left.toD() - f.left.toD()) * k);
    rtS.right = CReal(rtS.right.toD() - (c.right.toD() - f.right.toD()) * k);
    rtS.bottom = CReal(rtS.bottom.toD() + (c.bottom.toD() - f.bottom.toD()) * k);
    rtS.top = CReal(rtS.top.toD() - (c.top.toD() - f.top.toD()) * k);
}

void CGFrame::GetRtDAndRtS(CGraph& g, CRt2D& rtD, CRt2D& rtS, bool ignoreMinText) {
    CGFrame* frame = g.GetFrame();
    if (g.GetIsFit()) {
        if (!g.GetIsMinText() || ignoreMinText) {
            rtD = g.GetRt2D();
        } else {
            if (frame) {
                CRt2D zero;
                GetFitAndMinTextRtDAndRtS(g, zero, rtS);
                rtD = g.GetRt2D();
                frame->AdjustRtDWhenFitAndMinText(rtD, rtS);
            }
            GetFitAndMinTextRtDAndRtS(g, rtD, rtS);
        }
        if (frame) frame->AutoPositionIt(rtD);
        return;
    }
    double prop = 1.0;
    if (g.GetIsMinText()) {
        double minStyle = g.GetMinTextHInTextStyle().toD();
        // No usable style height: texts keep their own size.
        if (!Small(minStyle)) prop = g.GetMinTextH().toD() / minStyle;
    }
    g.SetMinTextProp(CReal(prop));
    rtD = g.GetRt2D();
    if (frame) frame->PositionIt(g.GetDrawProp(), rtD);
}

void CGFrame::GetFitAndMinTextRtDAndRtS(CGraph& g, CRt2D& rtD, CRt2D& rtS) {
    if (rtS == CRt2D()) return;
    CRt2D d0 = rtD, s0 = rtS;
    const double minStyle = g.GetMinTextHInTextStyle().toD();
    const double prop = g.GetDrawProp().toD();
    // The rounds stop when the extent stops changing, and after a bounded
    // number of rounds whatever happens (texts that grow with the scale
    // could otherwise keep the extent moving for ever).
    for (int round = 0; round < kMaxFitRounds; ++round) {
        g.SetMinTextProp(CReal(0.0));
        CRt2D d = g.GetRt2D();
        double k = (rtS / d).toD();
        if (Small(k) || Small(minStyle) || Small(prop) || !std::isfinite(k)) {
            // Nothing to scale against: texts keep their own size.
            g.SetMinTextProp(CReal(1.0));
            rtD = g.GetRt2D();
            return;
        }
        g.SetMinTextProp(CReal((g.GetMinTextH().toD() * 100.0 / minStyle / k / prop) * 0.6));
        CRt2D b = g.GetRt2D();
        rtS.left = CReal(rtS.left.toD() + (b.left.toD() - d.left.toD()) * k);
        rtS.top = CReal(rtS.top.toD() - (b.top.toD() - d.top.toD()) * k);
        rtS.right = CReal(rtS.right.toD() - (b.right.toD() - d.right.toD()) * k);
        rtS.bottom = CReal(rtS.bottom.toD() + (b.bottom.toD() - d.bottom.toD()) * k);
        rtD = b;
        if (rtD == d0) return;
        d0 = rtD;
        rtS = s0;
    }
}

// ---------------------------------------------------------------- CGFrames

CGFrames::CGFrames() {
    GenDefaultFrames();
}

CGFrames::CGFrames(const CGFrames& other) {
    *this = other;
}

CGFrames& CGFrames::operator=(const CGFrames& other) {
    if (this == &other) return *this;
    EmptyData();
    m_bOwner = true;
    for (CGFrame* f : other.m_Frames) m_Frames.push_back(new CGFrame(*f));
    m_LastID = other.m_LastID;
    return *this;
}

CGFrames::~CGFrames() {
    EmptyData();
}

void CGFrames::EmptyData() {
    if (m_bOwner)
        for (CGFrame* f : m_Frames) delete f;
    m_Frames.clear();
    m_bOwner = true;
}

void CGFrames::GenDefaultFrames() {
    EmptyData();
    struct Sheet {
        double w, h, l, b, r, t;
    };
    static const Sheet sheets[] = {
        {297, 210, 15, 5, 292, 205},  {420, 297, 15, 5, 415, 292},    {594, 420, 25, 10, 584, 410},
        {841, 594, 25, 10, 831, 584}, {1189, 841, 25, 10, 1179, 831},
    };
    for (const Sheet& s : sheets) {
        auto* f = new CGFrame;
        f->SetID(++m_LastID);
        CGMani* mani = f->GetGraph().GetMani();
        mani->AddRt2D(CRt2D(0.0, 0.0, s.w, s.h));
        mani->AddRt2D(CRt2D(s.l, s.b, s.r, s.t));
        m_Frames.push_back(f);
    }
}

CGFrame* CGFrames::GetGFrame(int64_t id) const {
    for (CGFrame* f : m_Frames)
        if (f->GetID() == id) return f;
    return nullptr;
}

CGFrame* CGFrames::AutoSelect(const CGraph& graph) const {
    CRt2D ext = graph.GetRt2D();
    const double prop = graph.GetDrawProp().toD(), p = CReal::GetPrecision();
    for (CGFrame* f : m_Frames) {
        CRt2D c = f->GetClientRectUnplaced();
        if (ext.Width().toD() - c.Width().toD() * prop > p) continue;
        if (ext.Height().toD() - c.Height().toD() * prop > p) continue;
        return f;
    }
    return nullptr;
}

void CGFrames::Save(CStream& ar) const {
    int32_t n = int32_t(m_Frames.size());
    ar << n;
    for (CGFrame* f : m_Frames) f->SaveContent(ar);
    ar << m_LastID;
}

void CGFrames::Load(CStream& ar) {
    int32_t n = 0;
    ar >> n;
    if (n < 0) throw "文件读取有误，无法完成操作！";
    EmptyData();
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<CObj> obj(CObj::LoadContent(ar));
        auto* f = dynamic_cast<CGFrame*>(obj.get());
        if (!f) throw "文件读取有误，无法完成操作！";
        obj.release();
        m_Frames.push_back(f);
    }
    ar >> m_LastID;
}

void CGFrames::SaveIndex(CStream& ar) const {
    int32_t n = int32_t(m_Frames.size());
    ar << n;
    for (CGFrame* f : m_Frames) f->SaveIndex(ar);
}

void CGFrames::LoadIndex(CStream& ar, const CGFrames& source) {
    int32_t n = 0;
    ar >> n;
    if (n < 0) throw "文件读取有误，无法完成操作！";
    EmptyData();
    m_bOwner = false;
    for (int32_t i = 0; i < n; ++i) {
        int64_t id = CObj::LoadIndex(ar);
        if (CGFrame* f = source.GetGFrame(id)) m_Frames.push_back(f);
    }
}
