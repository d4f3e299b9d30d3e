// The flange rib of the exposed rigid base between the two flanges: welded
// to both flanges' tips, it carries the bed's bearing on its own strip of
// the plate and the y ribs standing on it there, as a beam in its own plane
// (GB 50017-2003 4.1.1, 4.1.2).
#include <cmath>

#include "Link_Base_H_RN.h"
#include "LinkPlateSection.h"
#include "Output.h"
#include "SecData.h"

const char* const CLink_Base_H_RN::kFlangeSpanName = "翼缘处加劲肋两翼缘间截面";

namespace {

// The span's model under one load: the bed's bearing p (N/mm) over the
// whole span and the y ribs standing between the flanges, each P, set
// symmetrically about the middle (one at it, or two c from it); the
// largest moment (at the middle) and the shear at the supports.
struct SFlangeSpanLoad {
    double p, P;
    double M, V;
};

struct SFlangeSpanModel {
    double L = 0.0;   // between the flanges' mid-thickness
    double w = 0.0;   // the strip of the plate the bed loads it with
    int ribs = 0;     // y ribs standing between the flanges
    double c = 0.0;   // their distance from the middle
    double wY = 0.0;  // a y rib's strip and length, as its own check takes them
    double LY = 0.0;
    SFlangeSpanLoad Load(double p, double P) const
    {
        const double a = L / 2.0 - c;
        const double M = p * L * L / 8.0 + (ribs == 1 ? P * L / 4.0 : ribs == 2 ? P * a : 0.0);
        return {p, P, M, p * L / 2.0 + ribs * P / 2.0};
    }
};

// The span is simply supported at the flange tips: the outstands beyond
// the flanges cantilever from there and their moments would relieve it,
// which is left out on the safe side. Its strip: half the panel between it
// and the web, and its own thickness; beside it outside, where the y ribs
// standing between the flanges take their strips of that panel to it as
// their reactions, nothing more; without them, half that panel (the y ribs
// at the flanges share the other half, as at the corners); without y ribs
// the whole outstand, a cantilever from it.
bool FlangeSpanModelOf(CLink_Base_H_RN& j, SFlangeSpanModel& m)
{
    CLinkBanRib1& rib = j.FlangeRibs();
    if (j.GetNoFlangeRibs() != 0 || !rib.IsExist())
        return false;
    CLinkSecI& column = j.ColumnEnd();
    const double H = column.Get(SEC_H).toD(), B1 = column.Get(SEC_B1).toD();
    const double Tw = column.Get(SEC_TW).toD(), Tf = column.Get(SEC_TF1).toD();
    const double Wp = j.BasePlate().GetLy().toD(), t0 = rib.GetT().toD();
    const int cols = j.AnchorGroup().GetColNum();
    m.L = H - Tf;
    // Where Generate stands the y ribs between those in line with the
    // flanges.
    m.ribs = cols == 4 ? 1 : cols == 5 ? 2 : 0;
    m.c = cols == 5 ? 5.0 * std::trunc(H / 30.0 - Tf / 15.0) : 0.0;
    if (!(m.c < m.L / 2.0))
        m.ribs = 0;
    const bool y = j.YRib1().IsExist() != 0;
    const double outside = std::fmax(Wp / 2.0 - B1 / 2.0 - t0, 0.0);
    m.w = (B1 - Tw) / 4.0 + t0 + (!y ? outside : m.ribs == 0 ? outside / 2.0 : 0.0);
    if (!y)
        m.ribs = 0;
    for (const CLink_Base_H_RN::SRib& r : j.CantileverRibs())
        if (r.rib == &j.YRib1()) {
            m.wY = r.w;
            m.LY = r.rib->GetLx().toD();
        }
    return m.L > 0.0;
}

} // namespace

double CLink_Base_H_RN::CheckFlangeSpan(const CReal& q, const CReal& Nt, bool rows)
{
    SFlangeSpanModel m;
    if (!FlangeSpanModelOf(*this, m))
        return 0.0;
    CLinkBanRib1& rib = m_FlangeRibs;
    const double h = rib.GetLy().toD(), t = rib.GetT().toD(), f = rib.GetF().toD(), fv = rib.GetFv().toD();
    // The bed's bearing, on its strip and through the y ribs on it; or a
    // rod's pull on each of those y ribs, as their own check takes them.
    const double bed = std::fmax(q.toD(), 0.0), pull = std::fmax(Nt.toD(), 0.0);
    const SFlangeSpanLoad byBed = m.Load(bed * m.w, bed * m.wY * m.LY), byRod = m.Load(0.0, pull);
    const auto worst = [&](const SFlangeSpanLoad& l) { return SPlateStress(h, t, 0.0, 0.0, l.V, f, fv, 0.0, {}, l.M); };
    const bool rodGoverns = m.ribs > 0 && worst(byRod).Worst() > worst(byBed).Worst();
    const SFlangeSpanLoad& load = rodGoverns ? byRod : byBed;
    if (!rows)
        return worst(load).Worst();
    Heading(4, CString(kFlangeSpanName) + "验算");
    if (COutput* o = m_pOutput) {
        const CLinkSecI& column = m_ColumnEnd;
        *o << tab << "翼缘处加劲肋在两柱翼缘之间按简支于翼缘端部的梁计算（不计外伸段悬臂弯矩的卸载作用，偏于安全）："
           << "L=H-t" << sub("f") << "=" << column.Get(SEC_H) << "-" << column.Get(SEC_TF1) << "=" << CReal(m.L)
           << " mm" << endl;
        *o << tab << "承受底板反力的宽度w=" << CReal(m.w) << " mm（柱腹板与本肋之间区格的一半及肋厚";
        if (m.ribs == 0 && YRib1().IsExist())
            *o << "，外侧区格的一半";
        else if (!YRib1().IsExist())
            *o << "，外侧悬臂板";
        *o << "）" << endl;
        if (m.ribs > 0) {
            *o << tab << "立于两翼缘之间的Y向加劲肋" << m.ribs << "块，";
            if (m.ribs == 1)
                *o << "位于跨中";
            else
                *o << "距跨中c=" << CReal(m.c) << " mm";
            *o << "，每块传来：底板反力P=q·w" << sub("Y") << "·L" << sub("Y") << "=" << q << "×" << CReal(m.wY) << "×"
               << CReal(m.LY) << "×10" << super("^-3") << "=" << CReal(byBed.P * 0.001) << " kN；锚栓拉力P=N"
               << sub("t") << "=" << CReal(byRod.P * 0.001) << " kN" << endl;
        }
        // The model's sum, then its operands, for the moment and the shear.
        const char* const pM = m.ribs == 1 ? "P·L/4" : "P·(L/2-c)";
        const char* const pV = m.ribs == 1 ? "P/2" : "P";
        const auto lines = [&](const char* by, const SFlangeSpanLoad& l, bool withBed) {
            const char* const plus = withBed ? "+" : "";
            *o << tab << by << "：M=";
            if (withBed)
                *o << "q·w·L" << super("^2") << "/8";
            if (m.ribs > 0)
                *o << plus << pM;
            *o << "=";
            if (withBed)
                *o << q << "×" << CReal(m.w) << "×" << CReal(m.L) << super("^2") << "/8×10" << super("^-6");
            if (m.ribs == 1)
                *o << plus << CReal(l.P * 0.001) << "×" << CReal(m.L) << "/4×10" << super("^-3");
            else if (m.ribs == 2)
                *o << plus << CReal(l.P * 0.001) << "×(" << CReal(m.L) << "/2-" << CReal(m.c) << ")×10"
                   << super("^-3");
            *o << "=" << CReal(l.M * 1e-6) << " kN·m，支座剪力V=";
            if (withBed)
                *o << "q·w·L/2";
            if (m.ribs > 0)
                *o << plus << pV;
            if (withBed || m.ribs == 1) {
                *o << "=";
                if (withBed)
                    *o << q << "×" << CReal(m.w) << "×" << CReal(m.L) << "/2×10" << super("^-3");
                if (m.ribs > 0)
                    *o << plus << CReal(l.P * 0.001) << (m.ribs == 1 ? "/2" : "");
            }
            *o << "=" << CReal(l.V * 0.001) << " kN" << endl;
        };
        lines("底板反力", byBed, true);
        if (m.ribs > 0) {
            lines("锚栓拉力", byRod, false);
            *o << tab << "取" << (rodGoverns ? "锚栓拉力" : "底板反力") << "：" << endl;
        }
        *o << tab << "跨中弯矩与支座剪力同取于全高截面（两翼缘之间肋无切角）：M" << sub("0") << "=" << CReal(load.M * 1e-6)
           << " kN·m，V=" << CReal(load.V * 0.001) << " kN" << endl;
    }
    const SLinkPlateSection section{CReal(h), CReal(0.0), kFlangeSpanName};
    CheckPlateSection(section, t, f, fv, 0.0, load.V, rib.GetRowKey(), load.M);
    return worst(load).Worst();
}

void CLink_Base_H_RN::DesignFlangeSpan()
{
    // A thicker rib lowers both its stresses nearly in proportion.
    CReal q, Nt;
    BearingAndTension(q, Nt);
    for (int step = 0; step < 20 && !LEleRatioPasses(CheckFlangeSpan(q, Nt, false)); ++step) {
        const CReal t = m_FlangeRibs.GetT();
        m_FlangeRibs.SetSBan(t + 2.0, ColumnSteel());
        // None thicker in the plate library.
        if (!(m_FlangeRibs.GetT() > t))
            break;
    }
}

bool CLink_Base_H_RN::FlangeSpanHolds()
{
    CReal q, Nt;
    BearingAndTension(q, Nt);
    if (LEleRatioPasses(CheckFlangeSpan(q, Nt, false)))
        return true;
    SetMessage(CString(kFlangeSpanName) + kRibWeldFailure);
    return false;
}

CLinkColumn::SRowOfPart CLink_Base_H_RN::FlangeSpanRowsOfRefusal(const CString& words)
{
    if (words != CString(kFlangeSpanName) + kRibWeldFailure)
        return {};
    const CString head = CString(kFlangeSpanName) + "验算";
    return [head](const CResultInfo&, const CString& under) { return under == head; };
}
