// The stud groups in x and y: layout, stored form, shear and detailing rows,
// the choice of stud and layout, book lines.
#include "PinnailGroup.h"

#include <cmath>

#include "GEnv.h"
#include "Graph.h"
#include "LEleDesign.h"
#include "LEleDraw.h"
#include "Output.h"
#include "PolyLine.h"

namespace {
constexpr double kPi = 3.1415926535897;
constexpr double kHalfPi = 1.57079632679485;
} // namespace

void PINGROUP_PARA::Save(CStream& ar) const
{
    ar << Rows << Cols << ColDist;
}

void PINGROUP_PARA::Load(CStream& ar)
{
    LoadHeldCount(ar, Rows, 0, kMostRows);
    LoadHeldCount(ar, Cols, 0, kMostCols);
    ar >> ColDist;
}

CPinnailGroup::CPinnailGroup()
{
    m_X.Rows = 200;
    m_X.Cols = 2;
    m_X.ColDist = 70.0;
}

CPinnailGroup::CPinnailGroup(const CPinnailGroup& other) : CLEle(other)
{
    *this = other;
}

CPinnailGroup& CPinnailGroup::operator=(const CPinnailGroup& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_nBoth = other.m_nBoth;
    m_X = other.m_X;
    m_Y = other.m_Y;
    m_Ref = other.m_Ref;
    return *this;
}

CPinnailGroup::~CPinnailGroup() = default;

CString CPinnailGroup::GetDesc() const
{
    return "LEle.PinnailGroup";
}

void CPinnailGroup::Save(CStream& ar)
{
    SaveCommon(ar);
    m_Ref.SaveLibID(ar);
    ar << m_nBoth;
    m_X.Save(ar);
    m_Ref.SaveEntryID(ar, 0);
    m_Y.Save(ar);
    m_Ref.SaveEntryID(ar, 1);
}

void CPinnailGroup::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Ref.LoadLibID(ar);
    ar >> m_nBoth;
    m_X.Load(ar);
    m_Ref.LoadEntryID(ar, 0);
    m_Y.Load(ar);
    m_Ref.LoadEntryID(ar, 1);
}

bool CPinnailGroup::operator==(const CPinnailGroup& other) const
{
    return m_X == other.m_X && m_Y == other.m_Y && m_nBoth == other.m_nBoth && m_Ref.SameEntry(other.m_Ref, 0) &&
           m_Ref.SameLib(other.m_Ref) && CLEle::operator==(other) && (m_nBoth == 0 || m_Ref.SameEntry(other.m_Ref, 1));
}

void CPinnailGroup::Set(int rows, int cols, const CReal& dist, int dir)
{
    PINGROUP_PARA& p = Para(dir);
    p.Rows = rows;
    p.Cols = cols;
    p.ColDist = dist;
}

CString CPinnailGroup::GetTextDesc(int dir) const
{
    CPtr<CPinNail> stud = GetPinNail(dir);
    return CString::Formatted("%G×%G", static_cast<double>(Para(dir).Cols), static_cast<double>(Para(dir).Rows)) +
           (stud ? stud->GetName() : CString());
}

void CPinnailGroup::OutputBasicInfo(const CString&, COutput* out) const
{
    if (!out)
        return;
    CPtr<CPinNails> lib = GetPinNails();
    *out << tab << "栓钉生产标准：" << (lib ? lib->GetStrStandard() : CString()) << endl;
    *out << tab << "栓钉抗拉强度设计值：f"
         << "=" << (lib ? lib->GetF() : CReal(0.0)) << " N/mm" << super("^2") << endl;
    *out << tab << "栓钉强屈比：γ"
         << "=" << (lib ? lib->GetGama() : CReal(0.0)) << endl;
    for (int dir = 0; dir <= (m_nBoth ? 1 : 0); ++dir) {
        CPtr<CPinNail> stud = GetPinNail(dir);
        if (!stud)
            continue;
        const PINGROUP_PARA& p = Para(dir);
        *out << tab << DirText(dir) << "栓钉采用：M" << stud->GetD() << "×" << stud->GetH() << endl;
        *out << tab << tab << "列向排列：" << stud->GetS() << "×" << p.Rows << endl;
        *out << tab << tab << "行向排列：" << p.ColDist << "×" << p.Cols << endl;
    }
}

void CPinnailGroup::OutputForCB(COutput& out) const
{
    CPtr<CPinNails> lib = GetPinNails();
    CPtr<CPinNail> stud = GetPinNail(0);
    out << tab << tab << "栓钉生产标准：" << (lib ? lib->GetStrStandard() : CString()) << endl;
    out << tab << tab << "栓钉抗拉强度设计值：f"
        << "=" << (lib ? lib->GetF() : CReal(0.0)) << " N/mm" << super("^2") << endl;
    out << tab << tab << "栓钉强屈比：γ"
        << "=" << (lib ? lib->GetGama() : CReal(0.0)) << endl;
    out << tab << tab << "栓钉采用：M" << (stud ? stud->GetD() : 0) << "×" << (stud ? stud->GetH() : CReal(0.0))
        << endl;
    out << tab << tab << "沿梁轴方向间距：p=" << (stud ? stud->GetS() : CReal(0.0)) << "mm" << endl;
    if (m_X.Cols < 2)
        out << tab << tab << "垂直梁轴方向仅布置一个螺栓" << endl;
    else
        out << tab << tab << "垂直梁轴方向排列：" << m_X.ColDist << "mm×" << m_X.Cols << endl;
}

namespace {

// One stud in profile from its foot: shank d over H - K, head Dk × K,
// pointing along the angle out; the sideways steps go along side.
void AddStud(CGMani& mani, const CPt2D& foot, const CPinNail& stud, double out, double side)
{
    const double r = stud.GetD() / 2.0;
    const double H = stud.GetH().toD(), K = stud.GetK().toD(), Dk = stud.GetDk().toD();
    const double back = out + kPi, across = side + kPi;
    const CPt2D p1 = foot.GetPt(side, r);
    const CPt2D p2 = p1.GetPt(out, H - K);
    const CPt2D p3 = p2.GetPt(side, Dk / 2.0 - r);
    const CPt2D p4 = p3.GetPt(out, K);
    const CPt2D p5 = p4.GetPt(across, Dk);
    const CPt2D p6 = p5.GetPt(back, K);
    const CPt2D p7 = p6.GetPt(side, Dk / 2.0 - r);
    const CPt2D p8 = p7.GetPt(back, H - K);
    CPolyLine outline;
    outline.AddFirstLine(foot, p1);
    for (const CPt2D& p : {p2, p3, p4, p5, p6, p7, p8})
        outline.AddNextLine(p);
    outline.AddCloseLine();
    mani.Add(outline);
}

} // namespace

void CPinnailGroup::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool) const
{
    if (!graph || !IsExist())
        return;
    CLEleLayer layer(*graph, "Pin");
    CGMani& mani = *graph->GetMani();
    CGEnv::Inst().SetFillMode(1);
    if (GetProjectType(view) == 2) {
        // Seen along the rows: the rows of X from the first two points.
        CPtr<CPinNail> stud = GetPinNail(0);
        for (int k = 0; stud && k < 2 && k < GetInsPtNum(); ++k) {
            const CPt2D base = GetPt2D(k, view);
            for (int m = 0; m < m_X.Rows; ++m)
                AddStud(mani, base.GetPt(kHalfPi, m * stud->GetS().toD()), *stud, k * kPi, -kHalfPi);
        }
    } else {
        for (int dir = 0; dir <= (m_nBoth ? 1 : 0); ++dir) {
            CPtr<CPinNail> stud = GetPinNail(dir);
            const PINGROUP_PARA& p = Para(dir);
            for (int k = 0; stud && k < 2; ++k) {
                const int ins = 2 * dir + k;
                if (ins >= GetInsPtNum())
                    break;
                const double out = k * kPi + (dir == 1 ? kHalfPi : 0.0);
                const CPt2D base = GetPt2D(ins, view);
                for (int j = 0; j < p.Cols; ++j)
                    AddStud(mani, base.GetPt(out + kHalfPi, (j - (p.Cols - 1) / 2.0) * p.ColDist.toD()), *stud, out,
                            out - kHalfPi);
            }
        }
    }
    CGEnv::Inst().SetFillMode(0);
}

CReal CPinnailGroup::GetNv(const CReal& ecfc, int dir) const
{
    CPtr<CPinNail> stud = GetPinNail(dir);
    CPtr<CPinNails> lib = GetPinNails();
    if (!stud || !lib)
        return 0.0;
    return StudShearCapacity(GetOutput(), stud->GetD(), stud->GetA(), ecfc, lib->GetF(), lib->GetGama());
}

CReal CPinnailGroup::CalShear(const CReal& ecfc, const CReal& V, int dir)
{
    ClearResult();
    const CString T = DirText(dir);
    COutput* const writer = GetOutput();
    const bool noShear = std::fabs(V.toD()) < CReal::GetPrecision();
    if (noShear && writer) {
        *writer << tab << T << "栓钉承受剪力为零，承载力满足要求" << endl;
        SetOutput(nullptr);
    }
    const CReal Nv = GetNv(ecfc, dir);
    const PINGROUP_PARA& p = Para(dir);
    const double v = std::fabs(V.toD() / p.Rows / p.Cols);
    const double ratio = noShear && std::isfinite(v) ? 0.0 : LEleRatio(v, Nv.toD());
    COutput* out = GetOutput();
    if (out)
        *out << tab << T << "单根栓钉承受剪力：" << endl
             << tab << tab << "V=" << V * 0.001 << "/" << p.Rows << "/" << p.Cols << "=" << v * 0.001 << "kN" << endl;
    const bool passed = AddRatioRow(T + "抗剪应力比", ratio, "%.2f");
    if (out) {
        *out << tab << v * 0.001 << (passed ? " <= " : " > ") << Nv * 0.001;
        WriteVerdict(passed);
        *out << endl;
    }
    SetOutput(writer);
    return LEleGuardRatio(ratio);
}

void CPinnailGroup::CheckConstruct(const CReal& Bx, const CReal& By)
{
    ClearResult();
    for (int dir = 0; dir <= (m_nBoth ? 1 : 0); ++dir) {
        CPtr<CPinNail> stud = GetPinNail(dir);
        const CString T = DirText(dir);
        const PINGROUP_PARA& p = Para(dir);
        const double d = stud ? stud->GetD() : 0.0;
        const double S = stud ? stud->GetS().toD() : 0.0;
        const double dist = p.ColDist.toD();
        const double B = (dir == 1 ? By : Bx).toD();
        const double edge = (B - (p.Cols - 1) * dist) / 2.0;
        auto text = [](const char* fmt, double v) { return CString::Formatted(fmt, v); };
        AddMinRow(T + "栓钉直径(mm)", d, text("%.0f", d), 16.0, text("最小限值%g", 16.0));
        AddMaxRow(T + "列间距(mm)", dist, text("%.0f", dist), 200.0, "最大限值200");
        if (p.Cols > 1)
            AddMinRow(T + "列间距(mm)", dist, text("%.0f", dist), 4.0 * d, text("最小限值%g", 4.0 * d));
        AddMaxRow(T + "行间距(mm)", S, text("%.0f", S), 200.0, "最大限值200");
        AddMinRow(T + "行间距(mm)", S, text("%.0f", S), 6.0 * d, text("最小限值%g", 6.0 * d));
        AddMinRow(T + "边距(mm)", edge, text("%.0f", edge), d / 2.0 + 20.0, text("最小限值为%g", d / 2.0 + 20.0));
    }
}

CReal CPinnailGroup::DetailDesign(const CReal& ecfc, const CReal& L, const CReal& W, const CReal& V, const CReal& F,
                                  int dir)
{
    PINGROUP_PARA& p = Para(dir);
    CPtr<CPinNail> stud = GetPinNail(dir);
    const double S = stud ? stud->GetS().toD() : 0.0;
    const int d = stud ? stud->GetD() : 0;
    // Without a stud, its spacing or its diameter nothing can be laid out.
    if (!(S > 0.0) || d <= 0)
        return kLEleNoRatio;
    const double rows = std::trunc((L.toD() - 100.0) / S + 1.0);
    p.Rows = rows < 0.0 ? 0 : (rows > PINGROUP_PARA::kMostRows ? PINGROUP_PARA::kMostRows : static_cast<int32_t>(rows));
    p.ColDist = 0.0;
    if (p.Rows < 1)
        return kLEleNoRatio;
    const CReal Nv = GetNv(ecfc, dir);
    const double margin = 10.0 * std::trunc(0.1 * d + 4.95);
    const double w = W.toD() - margin;
    // No width left for a single column: the layout does not fit.
    if (CReal(w) < 0.0)
        return kLEleNoRatio;
    double ratio = kLEleNoRatio;
    for (int i = 1; i <= PINGROUP_PARA::kMostCols && !(CReal(w - (i - 1) * 4.0 * d) < 0.0); ++i) {
        ratio = LEleRatio((std::fabs(V.toD()) / i + std::fabs(F.toD()) / w) / p.Rows, Nv.toD());
        if (LEleRatioPasses(ratio)) {
            const double dist = i > 1 ? w / (i - 1) : 0.0;
            p.ColDist = dist > 200.0 ? 200.0 : dist;
            p.Cols = i;
            break;
        }
    }
    return ratio;
}

bool CPinnailGroup::AutoDesign(const CReal& ecfc, const CReal& L, const CReal& W, const CReal& V, const CReal& F,
                               int dir)
{
    CPtr<CPinNails> lib = GetPinNails();
    if (!lib)
        return false;
    // One candidate for each diameter and spacing, the taller stud replacing
    // a shorter one seen before.
    std::vector<CPtr<CPinNail>> candidates;
    for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it) {
        const CPtr<CPinNail>& s = *it;
        if (s->GetD() < 16 || s->GetS() < 6.0 * s->GetD())
            continue;
        bool placed = false;
        for (CPtr<CPinNail>& c : candidates) {
            if (c->GetD() == s->GetD() && c->GetS() == s->GetS() && c->GetH() < s->GetH()) {
                c = s;
                placed = true;
                break;
            }
        }
        if (!placed)
            candidates.push_back(s);
    }
    return LEleDesignOverLibrary(
        candidates, lib->GetDefaultPinNail(), false, [&](const CPtr<CPinNail>& s) { SetPinNail(s, dir); },
        [&](double& area) {
            const double r = DetailDesign(ecfc, L, W, V, F, dir).toD();
            if (!LEleRatioPasses(r))
                return false;
            CPtr<CPinNail> s = GetPinNail(dir);
            area = (s ? s->GetA().toD() : 0.0) * Para(dir).Rows * Para(dir).Cols;
            return true;
        });
}

QD_IMPLEMENT_LELE(CPinnailGroup, "LEle.PinnailGroup")

template class TLibRef<PinnailRefTraits, 2>;
