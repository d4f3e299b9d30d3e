// The longitudinal bars of a base's concrete block: layout, areas per face,
// the block section's moment and shear (GB 50010-2002), detailing, the bars'
// design, and their stored form.
#include "BarGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDesign.h"
#include "LEleDraw.h"
#include "Output.h"
#include "PolyLine.h"

QD_IMPLEMENT_LELE(CBarGroup, "LEle.BarGroup")

namespace {

// The larger of a and b; a tie goes to b.
double Larger(double a, double b)
{
    return CReal(a) > CReal(b) ? a : b;
}

// The least clear distance rule of bars: max(25, d) between them.
double MinBarPitch(double d)
{
    return std::max(25.0, d) + d;
}

// The largest centre distance of the bars on a face.
constexpr double kMaxBarPitch = 200.0;

// 10·trunc(k·d + 0.98): k·10·d rounded up to whole 10 mm.
double RoundedLen(double k, double d)
{
    return 10.0 * std::trunc(k * d + 0.98);
}

} // namespace

CBarGroup::CBarGroup(const CBarGroup& other) : CLEle(other)
{
    *this = other;
}

CBarGroup& CBarGroup::operator=(const CBarGroup& other)
{
    if (this != &other) {
        CLEle::operator=(other);
        m_nX = other.m_nX;
        m_nY = other.m_nY;
        m_Lx = other.m_Lx;
        m_Ly = other.m_Ly;
        m_Cx = other.m_Cx;
        m_Cy = other.m_Cy;
        m_VertX = other.m_VertX;
        m_VertY = other.m_VertY;
        m_TurnX = other.m_TurnX;
        m_TurnY = other.m_TurnY;
        m_Ref = other.m_Ref;
    }
    return *this;
}

CBarGroup::~CBarGroup() = default;

CString CBarGroup::GetDesc() const
{
    return CString("LEle.BarGroup");
}

CRuleTable CBarGroup::InputRulesOf(EInputKind kind)
{
    const bool cover = kind == INPUT_COVER;
    const double most = cover ? 100.0 : 3000.0;
    // The page compares exactly (tolerance 0).
    return CRuleTable(
        {{IN_X_COUNT, ERefuse::Below, 0.0, "X向中部钢筋数量不得小于零！", 0.0},
         {IN_X_COUNT, ERefuse::Above, 30.0, "X向中部钢筋数量太大了！", 0.0},
         {IN_X_VALUE, ERefuse::Below, 0.01,
          cover ? "X向钢筋包护层厚度不得小于或等于零！" : "X向钢筋中心间距不得小于零！", 0.0},
         {IN_X_VALUE, ERefuse::Above, most, cover ? "X向钢筋包护层厚度太大了！" : "X向钢筋中心间距太大了！", 0.0},
         {IN_Y_COUNT, ERefuse::Below, 0.0, "Y向中部钢筋数量不得小于零！", 0.0},
         {IN_Y_COUNT, ERefuse::Above, 30.0, "Y向中部钢筋数量太大了！", 0.0},
         {IN_Y_VALUE, ERefuse::Below, -0.01, cover ? "Y向钢筋包护层厚度不得小于零！" : "Y向钢筋中心间距不得小于零！",
          0.0},
         {IN_Y_VALUE, ERefuse::Above, most, cover ? "Y向钢筋包护层厚度太大了！" : "Y向钢筋中心间距太大了！", 0.0},
         // The outer rows, whatever the form: a cage wider than its section
         // (a stored width damaged) has no room for its bars.
         {IN_X_ROWS, ERefuse::Below, 0.0, "X向外侧两排钢筋的中心间距不得小于零！", 0.0},
         {IN_Y_ROWS, ERefuse::Below, 0.0, "Y向外侧两排钢筋的中心间距不得小于零！", 0.0}});
}

bool CBarGroup::InputValue(int32_t field, double& value) const
{
    const bool cover = m_nInputKind == INPUT_COVER;
    switch (field) {
    case IN_X_COUNT: value = m_nX; return true;
    case IN_Y_COUNT: value = m_nY; return true;
    case IN_X_VALUE: value = cover ? m_Cx.toD() : GetRowDistX(); return true;
    case IN_Y_VALUE: value = cover ? m_Cy.toD() : GetRowDistY(); return true;
    case IN_X_ROWS: value = GetRowDistX(); return true;
    case IN_Y_ROWS: value = GetRowDistY(); return true;
    default: return CLEle::InputValue(field, value);
    }
}

void CBarGroup::SetRowDists(double x, double y)
{
    m_Cx = kEmbeddedCover;
    m_Cy = kEmbeddedCover;
    m_Lx = x + 2.0 * kEmbeddedCover + DiaX();
    m_Ly = y + 2.0 * kEmbeddedCover + DiaY();
}

void CBarGroup::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_nX << m_nY << m_Lx << m_Ly << m_Cx << m_Cy << m_VertX << m_VertY << m_TurnX << m_TurnY;
    m_Ref.Save(ar);
}

void CBarGroup::Load(CStream& ar)
{
    LoadCommon(ar);
    LoadHeldCount(ar, m_nX, 0, kMostBars);
    LoadHeldCount(ar, m_nY, 0, kMostBars);
    ar >> m_Lx >> m_Ly >> m_Cx >> m_Cy >> m_VertX >> m_VertY >> m_TurnX >> m_TurnY;
    m_Ref.Load(ar);
}

bool CBarGroup::operator==(const CBarGroup& other) const
{
    return CLEle::operator==(other) && m_Ref == other.m_Ref && m_nX == other.m_nX && m_nY == other.m_nY &&
           m_Lx == other.m_Lx && m_Ly == other.m_Ly && m_Cx == other.m_Cx && m_Cy == other.m_Cy &&
           m_VertX == other.m_VertX && m_VertY == other.m_VertY && m_TurnX == other.m_TurnX && m_TurnY == other.m_TurnY;
}

CReal CBarGroup::GetAcx() const
{
    CPtr<CSBCol> s = GetSBCol();
    return s ? CReal(m_nX * s->GetAx().toD()) : CReal(0.0);
}
CReal CBarGroup::GetAcy() const
{
    CPtr<CSBCol> s = GetSBCol();
    return s ? CReal(m_nY * s->GetAy().toD()) : CReal(0.0);
}
CReal CBarGroup::GetAx() const
{
    CPtr<CSBCol> s = GetSBCol();
    return GetAcx() + (s ? 2.0 * s->GetAc().toD() : 0.0);
}
CReal CBarGroup::GetAy() const
{
    CPtr<CSBCol> s = GetSBCol();
    return GetAcy() + (s ? 2.0 * s->GetAc().toD() : 0.0);
}
CReal CBarGroup::GetA() const
{
    CPtr<CSBCol> s = GetSBCol();
    return (s ? 4.0 * s->GetAc().toD() : 0.0) + 2.0 * GetAcx().toD() + 2.0 * GetAcy().toD();
}

CReal CBarGroup::GetMaxD() const
{
    CPtr<CSBCol> s = GetSBCol();
    if (!s)
        return 0.0;
    return Larger(Larger(s->GetDiameter1().toD(), s->GetDiameter2().toD()), s->GetDiameter3().toD());
}

double CBarGroup::DiaX() const
{
    CPtr<CSBCol> s = GetSBCol();
    return s ? Larger(s->GetDiameter1().toD(), s->GetDiameter3().toD()) : 0.0;
}

double CBarGroup::DiaY() const
{
    CPtr<CSBCol> s = GetSBCol();
    return s ? Larger(s->GetDiameter2().toD(), s->GetDiameter3().toD()) : 0.0;
}

CString CBarGroup::GetTextDesc() const
{
    CPtr<CSBCol> s = GetSBCol();
    if (!s)
        return CString();
    return CString::Formatted("4%s_%g", s->GetGradeName3().c_str(), s->GetDiameter3().toD()) +
           CString::Formatted("+%d%s_%g", 2 * m_nX, s->GetGradeName1().c_str(), s->GetDiameter1().toD()) +
           CString::Formatted("+%d%s_%g", 2 * m_nY, s->GetGradeName2().c_str(), s->GetDiameter2().toD());
}

void CBarGroup::SetFixLen(int L)
{
    CPtr<CSBCol> s = GetSBCol();
    if (!s)
        return;
    const CReal d1 = s->GetDiameter1(), d2 = s->GetDiameter2(), d3 = s->GetDiameter3();
    const double dx = d3 > d1 && d3 > d2 ? d3.toD() : d1.toD();
    const double dy = d2.toD();
    if (CReal(L) < CReal(RoundedLen(3.5, dx))) {
        m_VertX = L;
        m_TurnX = RoundedLen(1.2, dx);
    }
    if (CReal(L) < CReal(RoundedLen(3.5, dy))) {
        m_VertY = L;
        m_TurnY = RoundedLen(1.2, dy);
    }
}

CReal CBarGroup::CalM(const CReal& Mx, const CReal& My)
{
    ClearResult();
    CPtr<CSBCol> s = GetSBCol();
    if (!s)
        return kLEleNoRatio;
    const double Ac2 = 2.0 * s->GetAc().toD();
    const double dX = DiaX(), dY = DiaY();
    const double ax = m_Cx.toD() + 0.5 * dX, ay = m_Cy.toD() + 0.5 * dY;
    const double X0 = m_Lx.toD() - ax, Y0 = m_Ly.toD() - ay;
    // The bars of one face against those of the other: the lever is
    // h0 − a' (GB 50010-2002 7.2.5), not the effective depth.
    const double X00 = X0 - ax, Y00 = Y0 - ay;
    const double fy1 = s->GetFy1().toD(), fy3 = s->GetFy3().toD();
    const double Acx = GetAcx().toD(), Acy = GetAcy().toD();
    const double Mcx = fy3 * Ac2 * X00, Mmx = fy1 * Acx * X00;
    const double Mcy = fy3 * Ac2 * Y00, Mmy = fy1 * Acy * Y00;
    const double Asx = Acx + Ac2, Asy = Acy + Ac2;
    const double Axmin = 0.002 * X0 * m_Ly.toD(), Aymin = 0.002 * Y0 * m_Lx.toD();
    // My bends the block against its faces normal to x, Mx against those
    // normal to y.
    const double mx = std::fabs(Mx.toD()), my = std::fabs(My.toD());
    const double rx = LEleRatio(my, Mcx + Mmx), ry = LEleRatio(mx, Mcy + Mmy);

    if (COutput* out = GetOutput()) {
        *out << tab << "外包混凝土X向长度：X=" << m_Lx.toD() << " mm" << endl;
        *out << tab << "外包混凝土Y向长度：Y=" << m_Ly.toD() << " mm" << endl;
        OutputBasicInfo("实配钢筋：", out);
        *out << tab << "单侧角筋面积：A" << sub("c") << "=" << Ac2 << " mm" << super("^2") << endl;
        struct Dir {
            const char *mid, *len, *lenSub, *min, *as, *asSub, *minSub, *other;
            double Am, L, C, d, L0, Amin, As;
        } dirs[] = {{"X向中部筋面积：A", "外包混凝土X向计算长度：X", "mx", "构造要求X向配筋量：A", "X向单侧实配面积：A",
                     "sx", "xmin", "×Y=", Acx, m_Lx.toD(), m_Cx.toD(), dX, X0, Axmin, Asx},
                    {"Y向中部筋面积：A", "外包混凝土Y向计算长度：Y", "my", "构造要求Y向配筋量：A", "Y向单侧实配面积：A",
                     "sy", "ymin", "×X=", Acy, m_Ly.toD(), m_Cy.toD(), dY, Y0, Aymin, Asy}};
        for (const Dir& d : dirs) {
            const char* axis = d.minSub[0] == 'x' ? "X" : "Y";
            *out << tab << d.mid << sub(d.lenSub) << "=" << d.Am << " mm" << super("^2") << endl;
            *out << tab << d.len << sub("0") << "=" << d.L << "-" << d.C << "-" << d.d << "×0.5"
                 << "=" << d.L0 << " mm" << endl;
            *out << tab << d.min << sub(d.minSub) << "=0.002×" << axis << sub("0") << d.other << d.Amin << " mm"
                 << super("^2") << endl;
            *out << tab << d.as << sub(d.asSub) << "=A" << sub("c") << "+A" << sub(d.lenSub) << "=" << d.As << " mm"
                 << super("^2");
            const bool enough = !LEleBelowMin(d.As, d.Amin);
            *out << (enough ? "≥A" : "<A") << sub(d.minSub) << "=" << d.Amin << (enough ? "，满足要求" : "，不满足要求")
                 << endl;
        }
        struct Cap {
            const char *axis, *c, *m, *s, *v;
            double L00, Mc, Mm, Am, M, r;
        } caps[] = {{"X", "cx", "mx", "sx", "x", X00, Mcx, Mmx, Acx, my, rx},
                    {"Y", "cy", "my", "sy", "y", Y00, Mcy, Mmy, Acy, mx, ry}};
        for (const Cap& c : caps) {
            *out << tab << c.axis << "向钢筋中心间距：" << c.axis << sub("00") << "=" << c.L00 << " mm" << endl;
            *out << tab << "角筋" << c.axis << "向承载力：M" << sub(c.c) << "=A" << sub("c") << "*F" << sub("yc") << "*"
                 << c.axis << sub("00") << "=" << Ac2 << "×" << fy3 << "×" << c.L00 << " ×10" << super("^-6") << "="
                 << c.Mc * 1e-6 << " kN·m" << endl;
            *out << tab << "中部筋" << c.axis << "向承载力：M" << sub(c.m) << "=A" << sub(c.m) << "*F" << sub("ym")
                 << "*" << c.axis << sub("00") << "=" << c.Am << "×" << fy1 << "×" << c.L00 << " ×10" << super("^-6")
                 << "=" << c.Mm * 1e-6 << " kN·m" << endl;
            *out << tab << "实配钢筋" << c.axis << "向承载力：M" << sub(c.s) << "=M" << sub(c.c) << "+M" << sub(c.m)
                 << "=" << c.Mc * 1e-6 << "+" << c.Mm * 1e-6 << "=" << (c.Mc + c.Mm) * 1e-6 << " kN·m" << endl;
            // The verdict names the moment its own ratio divides.
            const bool passed = LEleRatioPasses(c.r);
            *out << tab << "M" << sub(c.s) << (passed ? "≥|M" : "<|M") << sub(c.v == std::string("x") ? "y" : "x")
                 << "|=" << c.M * 1e-6 << (passed ? "，满足要求" : "，不满足要求") << endl;
        }
    }

    AddHeadRow("钢筋群验算");
    // Each ratio is the demand over the capacity: 1.0 is its greatest value.
    const char* const limit = "最大限值1.0";
    AddCheckRow(LROW_RATIO, "X向承载力比值", CString::Formatted("%.2f", std::fabs(rx)), limit, std::fabs(rx), 1.0,
                LEleRatioPasses(rx));
    AddCheckRow(LROW_RATIO, "Y向承载力比值", CString::Formatted("%.2f", std::fabs(ry)), limit, std::fabs(ry), 1.0,
                LEleRatioPasses(ry));
    return CReal(rx) > CReal(ry) ? rx : ry;
}

CReal CBarGroup::CalShear(const CReal&, const CReal&, const CReal&, const CReal&, const CReal&, const CReal&,
                          CSPtr<CLinkSecSFI>)
{
    return 0.0;
}

CReal CBarGroup::AutoDesignM(const CReal& Mx, const CReal& My)
{
    CPtr<CSBCol> s = GetSBCol();
    if (!s)
        return kLEleNoRatio;
    const double dX = DiaX(), dY = DiaY();
    const double d3 = s->GetDiameter3().toD();
    const double Ac = s->GetAc().toD(), A1 = s->GetAx().toD(), A2 = s->GetAy().toD();
    const double fy1 = s->GetFy1().toD(), fy3 = s->GetFy3().toD();
    const double hX = m_Lx.toD() - 2.0 * m_Cx.toD() - dX, hY = m_Ly.toD() - 2.0 * m_Cy.toD() - dY;
    if (!(hX > 0.0) || !(hY > 0.0) || !(A1 > 0.0) || !(A2 > 0.0) || !(fy1 > 0.0))
        return kLEleNoRatio;
    const double minTerm = 0.002 * m_Lx.toD() * m_Ly.toD() - 2.0 * Ac;
    // The middle bar area of one face that M needs beyond the corner bars,
    // at least the minimum ratio.
    auto need = [&](double M, double h) {
        double Am = (std::fabs(M) - 2.0 * fy3 * Ac * h) / fy1 / h;
        if (!(CReal(Am) > 0.0))
            Am = 0.0;
        if (CReal(minTerm) > CReal(Am))
            Am = minTerm;
        return Am;
    };
    constexpr double kMaxBars = kMostBars;
    // Enough middle bars that no pitch exceeds what the check allows.
    const auto spaced = [](double n, double h) {
        const double least = std::ceil(h / kMaxBarPitch - 1e-9) - 1.0;
        return n > least ? n : least;
    };
    const double AmX = need(My.toD(), hX);
    const double nX = spaced(std::trunc(AmX / A1 + 0.99), hY);
    if (!(nX <= kMaxBars))
        return kLEleNoRatio;
    m_nX = static_cast<int32_t>(nX);
    if (CReal((hY - d3) / (m_nX + 1)) < CReal(MinBarPitch(dX)))
        return kLEleNoRatio;
    const double ux = (AmX + 2.0 * Ac) / (m_nX * A1 + 2.0 * Ac) / 2.0;
    const double AmY = need(Mx.toD(), hY);
    const double nY = spaced(std::trunc(AmY / A2 + 0.99), hX);
    if (!(nY <= kMaxBars))
        return kLEleNoRatio;
    m_nY = static_cast<int32_t>(nY);
    if (CReal((hX - d3) / (m_nY + 1)) < CReal(MinBarPitch(dY)))
        return kLEleNoRatio;
    const double uy = (AmY + 2.0 * Ac) / (m_nY * A2 + 2.0 * Ac) / 2.0;
    return ux + uy;
}

bool CBarGroup::AutoDesign(const CReal& /*N*/, const CReal& Mx, const CReal& My)
{
    if (m_bFix)
        return LEleRatioPasses(AutoDesignM(Mx, My).toD());
    CPtr<CSBCols> lib = GetSBCols();
    if (!lib)
        return false;
    std::vector<CPtr<CSBCol>> schemes;
    for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it)
        if (!((*it)->GetDiameter3() < CReal(22.0)))
            schemes.push_back(*it);
    // A group given by its row distances keeps them: each scheme is tried
    // on the cage its own bars make, the one its check reads.
    const bool byRows = m_nInputKind == INPUT_ROW_DISTANCE;
    const double rowX = GetRowDistX(), rowY = GetRowDistY();
    return LEleDesignOverLibrary(
        schemes, lib->GetDefaultSBCol(), true,
        [&](const CPtr<CSBCol>& s) {
            SetSBCol(s);
            if (byRows)
                SetRowDists(rowX, rowY);
        },
        [&](double& score) {
            score = AutoDesignM(Mx, My).toD();
            return LEleRatioPasses(score) && CReal(score) > 0.0;
        });
}

void CBarGroup::CheckConstruct()
{
    ClearResult();
    CPtr<CSBCol> s = GetSBCol();
    if (!s)
        return;
    const double area = (m_Lx * m_Ly).toD();
    const double rhoX = GetAx().toD() / area * 100.0, rhoY = GetAy().toD() / area * 100.0;
    const double dX = DiaX(), dY = DiaY();
    const double sx = (m_Ly.toD() - 2.0 * m_Cy.toD() - dY) / (m_nX + 1);
    const double sy = (m_Lx.toD() - 2.0 * m_Cx.toD() - dX) / (m_nY + 1);
    for (const auto& [item, rho] : {std::pair<const char*, double>{"X向含钢率", rhoX}, {"Y向含钢率", rhoY}}) {
        const CString text = CString::Formatted("%.2f％", rho);
        AddMinRow(item, rho, text, 0.2, "最小限值0.2%");
        AddMaxRow(item, rho, text, 6.0, "最大限值6%");
    }
    for (const auto& [item, pitch, d] :
         {std::tuple<const char*, double, double>{"X向主筋中心距(mm)", sx, dX}, {"Y向主筋中心距(mm)", sy, dY}}) {
        const CString text = CString::Formatted("%.0f", pitch);
        AddMinRow(item, pitch, text, MinBarPitch(d), CString::Formatted("最小限值%.2f", MinBarPitch(d)));
        AddSizeMaxRow(item, pitch, text, kMaxBarPitch, "最大限值200");
    }
    AddMinRow("X向锚固长度", GetFixLenX().toD(), CString::Formatted("%.0f", GetFixLenX().toD()), 35.0 * dX,
              CString::Formatted("最小限值%.2f", 35.0 * dX));
    if (m_nY > 0) {
        const double d2 = s->GetDiameter2().toD();
        AddMinRow("Y向锚固长度", GetFixLenY().toD(), CString::Formatted("%.0f", GetFixLenY().toD()), 35.0 * d2,
                  CString::Formatted("最小限值%.2f", 35.0 * d2));
    }
}

void CBarGroup::OutputBasicInfo(const CString& label, COutput* out) const
{
    if (out)
        *out << tab << label << GetTextDesc() << endl;
}

void CBarGroup::OutputGraphBarGroup(int level, bool turnOut, const CPtr<CGraph>& graph, int /*n*/, int view,
                                    bool /*dashed*/) const
{
    CPtr<CSBCol> s = GetSBCol();
    if (!IsExist() || !graph || !s || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "ReinForce");
    CGMani& m = *graph->GetMani();
    CGEnv::Inst().SetFillMode(1);
    const double d1 = s->GetDiameter1().toD(), d2 = s->GetDiameter2().toD(), d3 = s->GetDiameter3().toD();
    const double r = d3 / 2.0;
    const double hx = m_Lx.toD() / 2.0, hy = m_Ly.toD() / 2.0, cx = m_Cx.toD(), cy = m_Cy.toD();
    // The section lies in the view itself, about the first insertion point.
    const CPt2D centre = GetPt2D(0, view);
    auto at = [&](double u, double v) { return CPt2D(centre.x.toD() + u, centre.y.toD() + v); };
    if (GetProjectType(view) > 0) {
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                m.AddCircle(at(sx * (hx - cx - r), sy * (hy - cy - r)), r);
        const double stepY = (m_Ly.toD() - 2.0 * cy - 2.0 * r) / (m_nX + 1);
        for (int i = 1; i <= m_nX; ++i)
            for (double sx : {-1.0, 1.0})
                m.AddCircle(at(sx * (hx - cx - d1 / 2.0), -(hy - cy - r) + i * stepY), d1 / 2.0);
        const double stepX = (m_Lx.toD() - 2.0 * cx - 2.0 * r) / (m_nY + 1);
        for (int j = 1; j <= m_nY; ++j)
            for (double sy : {-1.0, 1.0})
                m.AddCircle(at(-(hx - cx - r) + j * stepX, sy * (hy - cy - d2 / 2.0)), d2 / 2.0);
    } else {
        // The two outer bars: down from the reference level by the vertical
        // length, then turned by the turn length, outwards or inwards.
        const CPt2D base = GetPt2D(0, view);
        const double top = level, bottom = top - m_VertX.toD();
        const double turn = CReal(m_TurnX) > 0.0 ? m_TurnX.toD() : 0.0;
        for (double side : {-1.0, 1.0}) {
            const double x = base.x.toD() + side * (hx - cx - r);
            const double dir = turnOut ? side : -side;
            const double inner = x - dir * r, outer = x + dir * r;
            CPolyLine bar;
            bar.AddFirstLine(CPt2D(inner, top), CPt2D(inner, bottom + (turn > 0.0 ? d3 : 0.0)));
            if (turn > 0.0) {
                bar.AddNextLine(CPt2D(inner + dir * turn, bottom + d3));
                bar.AddNextLine(CPt2D(inner + dir * turn, bottom));
            }
            bar.AddNextLine(CPt2D(outer, bottom));
            bar.AddNextLine(CPt2D(outer, top));
            bar.AddCloseLine();
            m.Add(bar);
        }
    }
    CGEnv::Inst().SetFillMode(0);
}

template class TLibRef<SBColRefTraits>;
