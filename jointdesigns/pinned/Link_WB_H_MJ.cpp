// The pinned joint on a concrete wall: the anchor plate's moment, the wall's
// inputs, the design, the check, the book and the drawing.
#include "Link_WB_H_MJ.h"

#include <cmath>

#include "GCircle.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "Output.h"
#include "PinnedTypes.h"
#include "SecData.h"
#include "Stream.h"
#include "WeldEndTag.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_WB_H_MJ)

const char* const CLink_WB_H_MJ::kAnchorFailure = "\n锚板太小无法排布足够的锚筋,自动设计失败!";

namespace {

// The wall's thickness: its section's value 1.
CReal WallThickness(const CLinkSecWall& w)
{
    return w.Get(SEC_B);
}

// The angle of the axis to the XOY plane, in degrees.
double WallBeamDegrees(const CLine& axis)
{
    return axis.GetAngle().toD() * 57.29577951308402;
}

} // namespace

template <class V>
void CLink_WB_H_MJ::VisitOwn(V& v)
{
    v(&CLink_WB_H_MJ::m_dBeamLength);
    v(&CLink_WB_H_MJ::m_dBeamAngle);
}

CLink_WB_H_MJ::CLink_WB_H_MJ()
{
    const CLine up(0.0, 0.0, 0.0, 6000.0), down(0.0, 0.0, 0.0, -6000.0);
    m_UpperWall.SetLine(&up);
    m_LowerWall.SetLine(&down);
    SetColumn(&m_UpperWall);
    SetSecond(&m_LowerWall);
    SetColumnName("墙");
    Eles().AddEle(&m_UpperWall);
    Eles().AddEle(&m_LowerWall);
    Eles().AddEle(&m_AnchorBars);
    Eles().AddEle(&m_AnchorPlate);
    Eles().Reset();
    m_AnchorBars.SetMJType(2);
    TakeBeamAxis();
    SetDefaultForce();
    FirstDesign();
}

CLink_WB_H_MJ& CLink_WB_H_MJ::operator=(const CLink_WB_H_MJ& other)
{
    CLinkBeamSecILinkBan::operator=(other);
    auto copy = [this, &other](auto member) { this->*member = other.*member; };
    VisitOwn(copy);
    return *this;
}

bool CLink_WB_H_MJ::operator==(const CLink_WB_H_MJ& other) const
{
    bool same = CLinkBeamSecILinkBan::operator==(other);
    auto compare = [this, &other, &same](auto member) { same = same && this->*member == other.*member; };
    VisitOwn(compare);
    return same;
}

void CLink_WB_H_MJ::Load(CStream& ar)
{
    CLinkBeamSecILinkBan::Load(ar);
    TakeBeamAxis();
}

void CLink_WB_H_MJ::TakeBeamAxis()
{
    const CLine& axis = Beam().Line();
    m_dBeamLength = axis.GetLength().toD();
    m_dBeamAngle = WallBeamDegrees(axis);
}

bool CLink_WB_H_MJ::BeamAxisToLay(CLine& axis) const
{
    const CLine& own = Beam().Line();
    if (m_dBeamLength == own.GetLength().toD() && m_dBeamAngle == WallBeamDegrees(own))
        return false;
    const double a = m_dBeamAngle * 0.01745329251994278;
    axis = CLine(0.0, 0.0, m_dBeamLength * std::cos(a), m_dBeamLength * std::sin(a));
    return true;
}

CLink_WB_H_MJ::~CLink_WB_H_MJ() = default;

void CLink_WB_H_MJ::SetDefaultForce()
{
    PinnedDefaultForce(*this);
}

void CLink_WB_H_MJ::SetOutput(COutput* out)
{
    CLinkBeamSecILinkBan::SetOutput(out);
    m_AnchorBars.SetOutput(out);
    m_AnchorPlate.SetOutput(out);
}

void CLink_WB_H_MJ::InitEles()
{
    SetColumn(&m_UpperWall);
    SetSecond(&m_LowerWall);
    CLinkBeamSecILinkBan::InitEles();
    // The lower half carries the wall's thickness for both.
    if (m_UpperWall.GetSec() && m_LowerWall.GetSec())
        m_UpperWall.GetSec()->Set(SEC_B, WallThickness(m_LowerWall));
    for (CLEle* e : std::initializer_list<CLEle*>{&m_UpperWall, &m_LowerWall, &Beam(), &Plate(), &WebBolts(),
                                                  &WebWeld(), &PlateRect()})
        e->SetPlane(1);
    m_AnchorBars.SetPlane(2);
    m_AnchorPlate.SetPlane(2);
    for (CLEle* e : std::initializer_list<CLEle*>{&Beam(), &Plate(), &WebWeld(), &m_AnchorPlate})
        e->SetBeamId(1);
    PlateRect().SetBeamId(-1);
    m_AnchorBars.SetMaoBan(&m_AnchorPlate);
    m_AnchorBars.SetWallSec(&m_LowerWall);
    WebWeld().SetLinkBan1(&Plate());
    WebWeld().SetLinkBan2(&m_AnchorPlate);
}

void CLink_WB_H_MJ::Generate()
{
    InitEles();
    m_UpperWall.SetLines(1);
    m_LowerWall.SetLines(-1);
    CLinkSecI& beam = Beam();
    CLine* lines[4] = {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()};
    for (CLine* l : lines) {
        const auto y = l->GetY(0.0);
        if (y.second)
            l->SetStPt(CPt2D(0.0, y.first));
    }
    m_LowerWall.InterSec(beam);
    const CReal a = beam.Line().GetAngle();
    // The beam end stands the gap clear of the wall face, measured across.
    for (CLine* l : lines)
        l->SetStPt(l->GetPtwithLen1(GetGap() / LinkCos(a)));

    CLinkBan& plate = Plate();
    const CLinkBanRect& rect = PlateRect();
    plate.SetSBan(rect.GetSBan());
    const CReal r = beam.Get(SEC_RW);
    PlaceOnWeb(beam.InterSecWebBan(plate, rect.GetLy(), rect.GetLx(), r, r, 0.0));
    // The plate reaches the wall face, welded there on both faces.
    PlateToSupport();
    const CReal tw = WallThickness(m_UpperWall);
    CPt3D& ap = m_AnchorPlate.GetInsPt(0);
    ap.x = tw / 2.0 - m_AnchorPlate.GetT() / 2.0;
    ap.y = 0.0;
    ap.z = 0.5 * WallThickness(m_LowerWall) * LinkSin(a) / LinkCos(a);
    if (m_AnchorBars.GetInsPtNum() < 1)
        m_AnchorBars.ResizeInsPt(1);
    m_AnchorBars.GetInsPt(0).z = ap.z;
}

CReal CLink_WB_H_MJ::AnchorMoment() const
{
    return Force(LF_V) * (PlateRect().GetLx() / 2.0 + GetGap());
}

bool CLink_WB_H_MJ::SizeElements()
{
    InitEles();
    bool ok = CLinkBeamSecILinkBan::SizeElements();
    if (!m_AnchorBars.AutoDesign(Force(LF_N), Force(LF_V), AnchorMoment(), false, 0.0, PlateRect().GetLy() + 100.0)) {
        SetMessage(CString(kAnchorFailure));
        ok = false;
    }
    // Whatever the outcome, never an anchor plate thinner than 6 mm.
    if (m_AnchorPlate.GetT() < 6.0) {
        const CLinkSecI& beam = Beam();
        m_AnchorPlate.SetSBan(6.0, beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>());
    }
    return ok;
}

int CLink_WB_H_MJ::RunCheck()
{
    ClearResults();
    CLinkBeamSecILinkBan::RunCheck();
    CResultInfo head;
    head.m_strItem = CString("锚筋群验算");
    head.m_nKey1 = static_cast<int>(m_AnchorBars.GetID());
    head.m_nKey2 = 2;
    AddResult(head);
    Heading(3, CString("锚筋验算"));
    Heading(4, CString("锚筋的斜拉承载力验算"));
    const CReal N = Force(LF_N), V = Force(LF_V);
    m_AnchorBars.CalMJPu(N, V, AnchorMoment());
    TakeRows(m_AnchorBars);
    Heading(4, CString("锚筋构造验算"));
    // The bars carry the beam's shear: the shear bars' spacings.
    m_AnchorBars.CheckMJConstruct(V * 0.001 != 0.0);
    // The anchor plate's least thickness (GB 50010-2002 10.9.6) is the
    // plate's own row, though the bars' diameter and spacing set it.
    CResultInfos rows;
    m_AnchorBars.ExportResult(rows);
    for (CResultInfo& r : rows) {
        if (r.m_strItem == CString("锚板厚度(mm)"))
            r.m_nKey1 = m_AnchorPlate.GetRowKey();
        AddResult(r);
    }
    return 1;
}

void CLink_WB_H_MJ::CheckGeneral()
{
    CResultInfo head;
    head.m_strItem = CString("一般构造验算");
    head.m_nKey1 = 0;
    head.m_nKey2 = 2;
    AddResult(head);
    auto row = [&](const CLEle& owner, const char* item, const CReal& value, const char* limitFormat,
                   const CReal& limit, const CString* rule = nullptr) {
        CString v, l;
        v.Format("%.0f", value.toD());
        l.Format(limitFormat, limit.toD());
        CResultInfo r = GeneralCheckRow(item, v, l, value <= limit, value.toD(), limit.toD());
        r.m_nKey1 = static_cast<int>(owner.GetID());
        if (rule)
            AddSizeRow(r, "≤", *rule);
        else
            AddResult(r);
    };
    CReal length = m_AnchorPlate.GetT() + m_AnchorBars.GetLength();
    const bool endPlate = m_AnchorBars.GetMJType() > 0;
    if (endPlate)
        length = length + m_AnchorBars.GetSBar().GetDiameter();
    if (m_pOutput) {
        // What the length adds up, before the row that holds it to the wall.
        *m_pOutput << tab << "锚筋群总长度=锚板厚度t+锚筋长度l" << (endPlate ? "+锚筋直径d" : "") << "="
                   << m_AnchorPlate.GetT().toD() << "+" << m_AnchorBars.GetLength().toD();
        if (endPlate)
            *m_pOutput << "+" << m_AnchorBars.GetSBar().GetDiameter().toD();
        *m_pOutput << "=" << length.toD() << "mm" << endl;
    }
    const CString wallRule("墙体厚度");
    row(m_AnchorBars, "锚筋群总长度(mm)", length, "墙体厚度%.0f", WallThickness(m_LowerWall), &wallRule);
    const CLinkSecI& beam = Beam();
    const CReal h0 = beam.GetSec() ? beam.GetSec()->GetHo() : CReal(0.0);
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2), r = beam.Get(SEC_RW);
    CString rule("梁腹板净高h0");
    if (std::fabs((H - tf1 - tf2 - 2.0 * r - h0).toD()) < 0.01)
        rule += CString::Formatted("=H-tf1-tf2-2r=%g-%g-%g-2×%g", H.toD(), tf1.toD(), tf2.toD(), r.toD());
    // The rectangle only models the drawn plate: the row is the plate's.
    row(Plate(), "连接板高度(mm)", PlateRect().GetLy(), "最大限值%.0f", h0, &rule);
}

void CLink_WB_H_MJ::OutputBasic()
{
    CLinkBeamSecILinkBan::OutputBasic();
    m_AnchorBars.OutputBasicInfo(CString("锚筋群信息："), m_pOutput);
    if (m_pOutput)
        *m_pOutput << tab << "墙体厚度：" << WallThickness(m_UpperWall).toD() << "mm；";
}

void CLink_WB_H_MJ::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = true;
    front = true;
    below = false;
    extra = false;
}

CReal CLink_WB_H_MJ::GetColumnDrawLength(int side) const
{
    const CLinkSecI& beam = Beam();
    CReal L = beam.Get(SEC_H);
    const double a = beam.Line().GetAngle().toD();
    const bool upper = side == 0;
    if ((upper && a < 0.0) || (!upper && a >= 0.0))
        L = L + 0.5 * m_UpperWall.Get(SEC_H).toD() * std::fabs(std::sin(a) / std::cos(a));
    return L < 0.0 ? CReal(0.0) : L;
}

void CLink_WB_H_MJ::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1)
        CLinkBeamSecI::DrawColumn(graph, mode, view);
}

void CLink_WB_H_MJ::DrawBeam(const CPtr<CGraph>& graph, int /*mode*/, int view)
{
    if (view != 1)
        return;
    CLEleLayer layer(*graph, "Beam");
    CGMani& mani = *graph->GetMani();
    CLinkSecI& beam = Beam();
    const CReal X = TextUnit(*graph);
    beam.Cross(WallThickness(m_UpperWall) / 2.0 + GetExtraEccentricity() + GetGap() + PlateRect().GetLx() + 25.0 * X);
    beam.OutputGraph(graph, 0, 1, false);
    const CReal du = beam.Getdu(PlateRect()), dd = beam.Getdd(PlateRect());
    const CPt2D top = beam.Line4().GetStPt(), bottom = beam.Line1().GetStPt();
    const CPt2D topIn(top.x, top.y - du), bottomIn(bottom.x, bottom.y + dd);
    mani.AddLine(top, topIn);
    mani.AddLine(bottom, bottomIn);
    if (CGLine* l = mani.AddLine(topIn, bottomIn))
        l->SetLineType(2, 1);
}

void CLink_WB_H_MJ::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Pannel");
    if (view == 1)
        CLinkBeamSecILinkBan::DrawMain(graph, mode, view);
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    m_AnchorPlate.OutputGraphRect(graph, mode, view, false);
    m_AnchorBars.OutputGraph(graph, mode, view, false);
}

void CLink_WB_H_MJ::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Text");
    if (view == 1)
        DrawLeftText(graph, mode);
    else if (view == 2)
        DrawFrontText(graph, mode);
}

void CLink_WB_H_MJ::DrawLeftText(const CPtr<CGraph>& graph, int mode)
{
    CGMani& mani = *graph->GetMani();
    CLinkSecI& beam = Beam();
    const CLinkBanRect& rect = PlateRect();
    const CBoltGroupRect& bolts = WebBolts();
    const CReal X = TextUnit(*graph);
    const CReal du = beam.Getdu(rect), dd = beam.Getdd(rect);
    DrawBoltGroupDims(graph, bolts, rect, du, dd, GetGap(), GetExtraEccentricity(), 0);
    const double sin60 = std::sin(PI / 3.0);
    mani.SetCurLayer(CString("Text"));
    if (mode != 0) {
        const CPt2D corner = rect.GetPt(CPt2D(rect.GetLx() / 2.0, rect.GetLy() / 2.0), 1, 0);
        ChainedMark(*graph, Plate().GetNo(), CPt2D(corner.x - X, corner.y - X), ChainTop(rect, du));
        const CPt2D face(WallThickness(m_UpperWall) / 2.0, 0.0);
        const CPt2D knee = face.GetPt(120.0 * PI / 180.0, WeldTagRise(graph) / sin60);
        mani.Add(CWeldFilletEndTag(face, knee, WebWeld().GetH(), false, 1, 0, false, 0));
        DrawBoltNoteBelow(graph, bolts.GetDesc(), dd);
    }
    // The anchorage from the anchor plate's inner face to the bar ends.
    mani.SetCurLayer(CString("Dim"));
    const CReal x0 = WallThickness(m_LowerWall) / 2.0 - m_AnchorPlate.GetT();
    const CReal y = beam.Line4().GetStPt().y;
    ChainDim(*graph, CPt2D(x0, y), CPt2D(x0 - m_AnchorBars.GetLength(), y), CPt2D(0.0, 6.0 * X), 14);
}

CReal CLink_WB_H_MJ::WeldTagRise(const CPtr<CGraph>& graph) const
{
    // The tag stands over the wall, across the anchor bars' lines: its knee
    // goes between the two rows whose gap lies nearest a quarter of the beam
    // depth up, the flag (two text units under the shelf) and the size
    // (a text height over it) centred in that gap.
    const CReal quarter = Beam().Get(SEC_H) / 4.0;
    const int rows = m_AnchorBars.GetRowNum();
    if (rows < 2 || m_AnchorBars.GetInsPtNum() < 1)
        return quarter;
    const CReal pitch = m_AnchorBars.GetRowDist();
    const CReal top = m_AnchorBars.GetInsPt(0).z + CReal(rows - 1) * pitch / 2.0;
    CReal best = quarter;
    bool found = false;
    for (int k = 0; k + 1 < rows; ++k) {
        const CReal mid = top - (CReal(k) + 0.5) * pitch;
        if (mid > 0.0 && (!found || LinkFabs(mid - quarter) < LinkFabs(best - quarter))) {
            best = mid;
            found = true;
        }
    }
    if (!found)
        return quarter;
    const CReal rise = best - CReal(0.8) * TextUnit(*graph);
    return rise > 0.0 ? rise : quarter;
}

void CLink_WB_H_MJ::DrawFrontText(const CPtr<CGraph>& graph, int mode)
{
    CGraph& g = *graph;
    CGMani& mani = *g.GetMani();
    const CReal X = TextUnit(*graph), t = 6.0 * X;
    const CLinkBanRect& ap = m_AnchorPlate;
    const CReal Lx = ap.GetLx(), Ly = ap.GetLy();
    const int rows = m_AnchorBars.GetRowNum(), cols = m_AnchorBars.GetColNum();
    const CReal sx = CReal(cols - 1) * m_AnchorBars.GetColDist(), sy = CReal(rows - 1) * m_AnchorBars.GetRowDist();
    const CReal ex = (Lx - sx) / 2.0, ey = (Ly - sy) / 2.0;
    auto at = [&](const CReal& x, const CReal& y) { return ap.GetPt(CPt2D(x, y), 2, 0); };
    const CReal hx = Lx / 2.0, hy = Ly / 2.0, zero = 0.0;
    mani.SetCurLayer(CString("Dim"));

    // Across the plate below it: edge, column spread, edge; the width.
    const CPt2D ll = at(zero - hx, zero - hy);
    const CPt2D down(0.0, zero - t);
    CReal x = ll.x;
    // A step its text only just fits moves its text out: the ticks at its
    // feet would reach into it.
    auto across = [&](const CReal& len, int adjust) {
        ChainDimFitted(g, CPt2D(x, ll.y - t), CPt2D(x + len, ll.y - t), down, adjust);
        x = x + len;
    };
    across(ex, 8);
    if (cols > 1)
        across(sx, 14);
    across(ex, 10);
    ChainDim(g, CPt2D(ll.x, ll.y - 2.0 * t), CPt2D(ll.x + Lx, ll.y - 2.0 * t), down, 14);

    // Up the plate on its right: edge, row spread, edge; the height.
    const CPt2D lr = at(hx, zero - hy);
    const CPt2D right(t, 0.0);
    CReal y = lr.y;
    auto up = [&](const CReal& len, int adjust) {
        ChainDimFitted(g, CPt2D(lr.x + t, y), CPt2D(lr.x + t, y + len), right, adjust);
        y = y + len;
    };
    up(ey, 8);
    if (rows > 1)
        up(sy, 14);
    up(ey, 10);
    ChainDim(g, CPt2D(lr.x + 2.0 * t, lr.y), CPt2D(lr.x + 2.0 * t, lr.y + Ly), right, 14);
    CGEnv::Inst().SetTextAdjustPos(14);

    // The bar note from the upper-left bar to above the plate's middle.
    mani.SetCurLayer(CString("Text"));
    const CPt2D bar = at(zero - sx / 2.0, sy / 2.0);
    const CReal dx = sx / 2.0 / X, dy = ey / X + 6.0;
    mani.Add(CGLLStr(m_AnchorBars.GetDesc(), bar, std::atan2(dy.toD(), dx.toD()),
                     std::sqrt(dx.toD() * dx.toD() + dy.toD() * dy.toD())));
    if (mode == 3) {
        // The section mark under the plate, below the width's line (each
        // chain stands a step further out than its points).
        const CPt2D mid = at(zero, zero - hy);
        const CPt2D c(mid.x, mid.y - 3.0 * t - 6.0 * X);
        // A ring just round its number, the size of the other marks' rings,
        // so that it stays clear of the dimensions' texts above it.
        mani.AddCircle(c, 4.0 * X);
        mani.Add(CText(c, CString("1"), 0.0));
    }
}

const CRuleTable& CLink_WB_H_MJ::WallRules()
{
    using R = ERefuse;
    // The pages compare the single-precision values they hold exactly.
    constexpr double x = 0.0;
    const char* angle = "梁构件与XOY平面夹角超过了允许范围！";
    static const CRuleTable rules({
        {IN_ANGLE, R::Above, 59.999, angle, x},
        {IN_ANGLE, R::Below, -59.999, angle, x},
        {IN_LENGTH, R::Above, 100000.0, "梁构件太长了！", x},
        {IN_LENGTH, R::Below, 300.0, "梁构件太短了！", x},
        {IN_WALL_THICKNESS, R::Below, 0.001, "墙体厚度不能小于等于零！", x},
        {IN_WALL_THICKNESS, R::Above, 3000.0, "墙体厚度太大了！", x},
        {IN_GAP, R::Below, 0.001, "梁与墙间距不能小于等于零！", x},
        {IN_GAP, R::Above, 100.0, "梁与墙间距太大了！", x},
        {IN_BAR_DIAMETER, R::Below, 0.01, "锚筋直径不得小于零！", x},
        {IN_BAR_DIAMETER, R::Above, 100.0, "锚筋直径不得大于100 mm！", x},
        {IN_BAR_LENGTH, R::Below, 0.01, "锚筋长度不得小于零！", x},
        {IN_BAR_LENGTH, R::Above, 100002.0, "锚筋长度太长了！", x},
        {IN_PLATE_WIDTH, R::Below, 0.01, "锚板宽度不得小于零！", x},
        {IN_PLATE_WIDTH, R::Above, 3000.0, "锚板宽度太大了！", x},
        {IN_PLATE_HEIGHT, R::Below, 0.01, "锚板高度不得小于零！", x},
        {IN_PLATE_HEIGHT, R::Above, 10000.0, "锚板高度太大了！", x},
        {IN_COLS, R::AtMost, 0.0, "锚筋群列数不得小于或者等于零！", x},
        {IN_COLS, R::Above, 30.0, "锚筋群列数太大了！", x},
        {IN_COL_DIST, R::Below, 0.01, "锚筋群列间距不得小于或等于零！", x},
        {IN_COL_DIST, R::Above, 1000.0, "锚筋群列间距太大了！", x},
        {IN_LONE_COL_DIST, R::Above, 0.01, "锚筋群仅布置一列时，列间距必须为0！", x},
        {IN_ROWS, R::AtMost, 0.0, "锚筋群行数不得小于或者等于零！", x},
        {IN_ROWS, R::Above, 30.0, "锚筋群行数太大了！", x},
        {IN_ROW_DIST, R::Below, 0.01, "锚筋群行间距不得小于或等于零！", x},
        {IN_ROW_DIST, R::Above, 1000.0, "锚筋群行间距太大了！", x},
        {IN_LONE_ROW_DIST, R::Above, 0.01, "锚筋群仅布置一行时，行间距必须为0！", x},
    });
    return rules;
}

bool CLink_WB_H_MJ::InputValue(int32_t field, double& value) const
{
    // As the pages hold them: lengths in single precision, counts whole.
    const auto shown = [&value](const CReal& v) {
        value = static_cast<float>(v.toD());
        return true;
    };
    const CMJGroup& bars = m_AnchorBars;
    switch (field) {
    case IN_WALL_THICKNESS: return shown(WallThickness(m_LowerWall));
    case IN_BAR_DIAMETER: return shown(bars.GetSBar().GetDiameter());
    case IN_BAR_LENGTH: return shown(bars.GetLength());
    case IN_PLATE_WIDTH: return shown(m_AnchorPlate.GetLx());
    case IN_PLATE_HEIGHT: return shown(m_AnchorPlate.GetLy());
    case IN_COLS: value = bars.GetColNum(); return true;
    case IN_ROWS: value = bars.GetRowNum(); return true;
    case IN_COL_DIST: return bars.GetColNum() > 1 && shown(bars.GetColDist());
    case IN_ROW_DIST: return bars.GetRowNum() > 1 && shown(bars.GetRowDist());
    case IN_LONE_COL_DIST:
        return bars.GetColNum() == 1 && shown(std::fabs(static_cast<float>(bars.GetColDist().toD())));
    case IN_LONE_ROW_DIST:
        return bars.GetRowNum() == 1 && shown(std::fabs(static_cast<float>(bars.GetRowDist().toD())));
    default: return CLinkBeamSecILinkBan::InputValue(field, value);
    }
}
