// The bracket's data, record, relations, bill, report and checks.
#include "Bracket.h"

#include <algorithm>
#include <cmath>

#include "LEleTable.h"
#include "LinkSecI.h"
#include "Output.h"
#include "SecBox.h"
#include "SecData.h"
#include "SecI.h"

QD_IMPLEMENT_LELE(CBracket, "LEle.Bracket")
QD_IMPLEMENT_LELE(CBracketI, "LEle.BracketI")
QD_IMPLEMENT_LELE(CBracketX, "LEle.BracketX")

namespace {

// A heading of the bracket's book.
void Heading(COutput& out, const char* text)
{
    out << title(3) << title << text << title(0) << endl;
}

// "value <= limit，满足！" in blue or "value > limit，不满足！" in red.
void WriteAgainst(COutput& out, bool passed, const CReal& limit)
{
    if (passed)
        out << " <= " << limit << fontcolor(kLEleBlue) << "，满足！";
    else
        out << " > " << limit << fontcolor(kLEleRed) << "，不满足！";
    out << fontcolor(0) << endl;
}

// The section at the column face as a stack of three rectangles (lower
// flange, webs, upper flange), measured from its bottom: what the web's
// shear and reduced stress need.
struct SWebSection {
    double H = 0.0, bt = 0.0, tt = 0.0, bb = 0.0, tb = 0.0, tw = 0.0; // tw: all webs together
    double yc = 0.0, I = 0.0;

    double Hw() const { return H - tt - tb; }
    // The first moment about the centroid of the part above level y.
    double SAbove(double y) const
    {
        double s = 0.0;
        const double parts[3][3] = {{0.0, tb, bb}, {tb, H - tt, tw}, {H - tt, H, bt}};
        for (const auto& p : parts) {
            const double lo = std::max(p[0], y), hi = p[1];
            if (hi > lo)
                s += p[2] * (hi - lo) * ((hi + lo) / 2.0 - yc);
        }
        return s;
    }
    double WidthAt(double y) const { return y < tb ? bb : y > H - tt ? bt : tw; }

    // False for a section of another shape or with no web.
    bool Of(const CSecBase& sec)
    {
        const CString type = sec.GetType();
        H = sec.Get(SEC_H).toD();
        tt = sec.Get(SEC_TF1).toD();
        tb = sec.Get(SEC_TF2).toD();
        if (type == CString("Sec.Base.I")) {
            bt = sec.Get(SEC_B1).toD();
            bb = sec.Get(SEC_B2).toD();
            tw = sec.Get(SEC_TW).toD();
        } else if (type == CString("Sec.Base.Box")) {
            bt = bb = sec.Get(SEC_B).toD();
            tw = 2.0 * sec.Get(SEC_TW).toD();
        } else {
            return false;
        }
        if (!(tw > 0.0) || !(Hw() > 0.0))
            return false;
        const double At = bt * tt, Ab = bb * tb, Aw = tw * Hw();
        yc = (Ab * tb / 2.0 + Aw * (tb + Hw() / 2.0) + At * (H - tt / 2.0)) / (At + Ab + Aw);
        const auto own = [this](double b, double h, double mid) {
            return b * h * h * h / 12.0 + b * h * (mid - yc) * (mid - yc);
        };
        I = own(bb, tb, tb / 2.0) + own(tw, Hw(), tb + Hw() / 2.0) + own(bt, tt, H - tt / 2.0);
        return I > 0.0;
    }
};

} // namespace

// ---------------------------------------------------------------- CBracket

// The bracket's weld leg is typed on the weld page. The weld joins the
// column flange (set with the relations) and the bracket's plates, whose
// thinnest, the web, bounds the leg from above (GB 50017-2003 8.2.7).
CBracket::CBracket()
{
    m_Weld.SetRuleForm(CWeldFillet::ERules::Leg);
    m_Weld.SetLinkBan2(&m_Web);
}

CBracket::CBracket(const CBracket& other) : CLEle(other)
{
    m_Weld.SetRuleForm(CWeldFillet::ERules::Leg);
    m_Weld.SetLinkBan2(&m_Web);
    *this = other;
}

CBracket& CBracket::operator=(const CBracket& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_FlangeTop = other.m_FlangeTop;
    m_Web = other.m_Web;
    m_FlangeBottom = other.m_FlangeBottom;
    m_Weld = other.m_Weld;
    m_Param = other.m_Param;
    return *this;
}

CBracket::~CBracket() = default;

void CBracket::Save(CStream& ar)
{
    SaveCommon(ar);
    m_FlangeTop.Save(ar);
    m_Web.Save(ar);
    m_FlangeBottom.Save(ar);
    m_Weld.Save(ar);
    m_Param.Save(ar);
}

void CBracket::Load(CStream& ar)
{
    LoadCommon(ar);
    m_FlangeTop.Load(ar);
    m_Web.Load(ar);
    m_FlangeBottom.Load(ar);
    m_Weld.Load(ar);
    m_Param.Load(ar);
}

bool CBracket::operator==(const CBracket& other) const
{
    return CLEle::operator==(other) && m_FlangeTop == other.m_FlangeTop && m_Web == other.m_Web &&
           m_FlangeBottom == other.m_FlangeBottom && m_Weld == other.m_Weld && m_Param == other.m_Param;
}

void CBracket::SetOutput(COutput* out)
{
    CLEle::SetOutput(out);
    m_FlangeTop.SetOutput(out);
    m_FlangeBottom.SetOutput(out);
    m_Web.SetOutput(out);
    m_Weld.SetOutput(out);
}

void CBracket::SetRelation(const CLinkSec* upper, const CLinkSec* lower)
{
    m_pUpper = upper;
    m_pLower = lower;
    SetBeamId(1);
    for (CLinkBanSec* p : {&m_FlangeTop, &m_FlangeBottom, &m_Web}) {
        p->SetPlane(1);
        p->SetBeamId(1);
    }
    m_Param.GetRib().SetPlane(2);
    m_Param.GetRib().SetBeamId(1);
    m_Weld.SetPlane(2);
    // The weld only reads its plate; the member end keeps owning it.
    if (const CLinkSecI* low = LowerI())
        m_Weld.SetLinkBan1(const_cast<CLinkBanSec*>(&low->LinkBan3()));
    const int64_t id = GetID();
    m_Weld.SetID(id + 1);
    m_FlangeTop.SetID(id + 2);
    m_FlangeBottom.SetID(id + 3);
    m_Web.SetID(id + 4);
}

void CBracket::Generate()
{
    GeneratePlates();
    GenerateRib();
    GenerateWeld();
}

void CBracket::AddBillRow(LMEM_IN_TABLE& table, const CLinkBanBase& plate, int count1, int count2)
{
    LELE_IN_TABLE row;
    row.m_nNum = static_cast<int32_t>(plate.GetID());
    plate.GetSpec(row.m_strSpec, row.m_Length, row.m_Volume);
    row.m_nCount1 = count1;
    row.m_nCount2 = count2;
    table.m_Eles.push_back(row);
}

void CBracket::CreateTableItem(LMEM_IN_TABLE&, int) {}

void CBracketI::CreateTableItem(LMEM_IN_TABLE& table, int)
{
    AddBillRow(table, m_FlangeTop, 1, 0);
    AddBillRow(table, m_FlangeBottom, 1, 0);
    AddBillRow(table, m_Web, 1, 0);
    // A rib on each side of the web.
    if (m_Param.GetRib().IsExist())
        AddBillRow(table, m_Param.GetRib(), 1, 1);
}

void CBracketX::CreateTableItem(LMEM_IN_TABLE& table, int)
{
    AddBillRow(table, m_FlangeTop, 1, 0);
    AddBillRow(table, m_FlangeBottom, 1, 0);
    // The two webs.
    AddBillRow(table, m_Web, 1, 1);
    if (m_Param.GetRib().IsExist())
        AddBillRow(table, m_Param.GetRib(), 1, 0);
}

void CBracket::OutputBasicInfo(const CString& caption, COutput* out) const
{
    if (!out)
        return;
    out->SetPrecision(3);
    *out << tab << caption << endl;
    *out << tab << tab << "柱边截面：" << m_Param.GetSecDesc() << "，材料：" << m_Param.GetMatDesc() << endl;
    const CLinkBanRect& rib = m_Param.GetRib();
    if (rib.IsExist())
        *out << tab << tab << "牛腿加劲肋：个数×长(mm)×宽(mm)×厚(mm)：" << rib.GetInsPtNum() << "×" << rib.GetLy()
             << "×" << rib.GetLx() << "×" << rib.GetT() << endl;
    *out << tab << tab << "集中力至柱边的距离：" << m_Param.GetLN() / 1000.0 << " m" << endl;
}

bool CBracket::AutoDesign()
{
    const CReal F = m_Param.GetN();
    return m_Weld.AutoDesign(0.0, 0.0, F, F * GetLoadArm(), 0.0);
}

bool CBracket::Check()
{
    ClearResult();
    COutput* out = GetOutput();
    const CReal F = m_Param.GetN();
    const CReal e = GetLoadArm();
    const CReal M = F * e;
    if (out) {
        Heading(*out, "梁端内力计算：");
        out->SetPrecision(3);
        *out << tab << "牛腿所受集中力：F=" << F * 0.001 << " kN" << endl;
        *out << tab << "集中力对梁端弯矩：M=" << F * 0.001 << "×" << e * 0.001 << "=" << M * 1e-6 << " kN·m" << endl;
        *out << tab << "梁端剪力：V=" << F * 0.001 << " kN" << endl;
        Heading(*out, "角焊缝验算");
    }
    m_Weld.Cal(0.0, 0.0, F, M, 0.0);
    for (const CResultInfo& r : m_Weld.GetResults())
        AddResult(r);
    m_Weld.CheckConstruct();
    for (const CResultInfo& r : m_Weld.GetResults())
        AddResult(r);

    // The section at the column face in bending. A bracket facing -x has a
    // negative arm: the stress is that of the moment's magnitude.
    CPtr<CSecBase> sec = m_Param.GetSec();
    const CReal W = sec ? sec->Get(SEC_WX) : CReal(0.0);
    const CReal f = sec ? sec->GetF() : CReal(0.0);
    const double Mabs = std::fabs(M.toD());
    // No moment stresses nothing; a moment on no modulus cannot be carried.
    const double sigma = Mabs == 0.0 ? 0.0 : W > 0.0 ? Mabs / W.toD() : HUGE_VAL;
    const double ratio = LEleRatio(sigma, f.toD());
    const bool passed = LEleRatioPasses(ratio);
    if (out) {
        Heading(*out, "牛腿翼缘板承载力验算：");
        *out << tab << "牛腿截面所受弯矩：M=" << M * 1e-6 << " kN·m" << endl;
        *out << tab << "抗拉强度设计值：f=" << f << " N/mm" << super("^2") << endl;
        *out << tab << "截面最小抵抗矩：W=" << W * 0.001 << " cm" << super("^3") << endl;
        *out << tab << "最大正应力：σ" << sub("max") << "=M/W=" << Mabs * 1e-6 << "/" << W * 0.001 << " ×10"
             << super("^3") << "=" << CReal(sigma) << " N/mm" << super("^2") << endl;
        *out << tab << "σ" << sub("max") << "=" << CReal(sigma);
        WriteAgainst(*out, passed, f);
    }
    // Both rows carry the upper flange's identifier.
    const int32_t key = m_FlangeTop.GetRowKey();
    AddCheckRow(LROW_HEAD, "牛腿翼缘板验算", CString(), CString(), 0.0, 0.0, true).m_nKey1 = key;
    AddCheckRow(LROW_RATIO, "抗拉应力比", CString::Formatted("%.2f", ratio), CString(), ratio, 1.0, passed).m_nKey1 =
        key;

    CheckWeb(F, M);

    CheckConstruct();
    for (const CResultInfo& row : GetResults())
        if (!row.m_bPassed)
            return false;
    return true;
}

void CBracket::CheckWeb(const CReal& F, const CReal& M)
{
    // The web carries the load's shear (GB 50017-2003 4.1.2) and, at the
    // edges of its depth, shear with the bending stress (4.1.4, β1 = 1.1
    // with no local compression).
    CPtr<CSecBase> sec = m_Param.GetSec();
    SWebSection w;
    if (!sec || !w.Of(*sec))
        return;
    const double V = std::fabs(F.toD()), Mabs = std::fabs(M.toD());
    const double fv = sec->GetFv().toD(), f = sec->GetF().toD();
    const double S0 = w.SAbove(w.yc);
    const double tau = V * S0 / (w.I * w.WidthAt(w.yc));
    const double tauRatio = LEleRatio(tau, fv);
    const bool tauPassed = LEleRatioPasses(tauRatio);
    // Both edges of the web's depth; the larger reduced stress governs.
    struct Edge {
        double y1, S1, sigma, tau, reduced;
    } edges[2];
    const double levels[2] = {w.H - w.tt, w.tb};
    for (int i = 0; i < 2; ++i) {
        Edge& e = edges[i];
        e.y1 = std::fabs(levels[i] - w.yc);
        e.S1 = std::fabs(w.SAbove(levels[i]));
        e.sigma = Mabs * e.y1 / w.I;
        e.tau = V * e.S1 / (w.I * w.tw);
        e.reduced = std::sqrt(e.sigma * e.sigma + 3.0 * e.tau * e.tau);
    }
    const Edge& e = edges[1].reduced > edges[0].reduced ? edges[1] : edges[0];
    const double limit = 1.1 * f;
    const double redRatio = LEleRatio(e.reduced, limit);
    const bool redPassed = LEleRatioPasses(redRatio);

    if (COutput* out = GetOutput()) {
        Heading(*out, "牛腿腹板承载力验算：");
        *out << tab << "截面惯性矩：I=" << CReal(w.I * 1e-4) << " cm" << super("^4") << endl;
        *out << tab << "中和轴以上截面面积矩：S=" << CReal(S0 * 1e-3) << " cm" << super("^3") << endl;
        *out << tab << "腹板厚度：t" << sub("w") << "=" << CReal(w.tw) << " mm" << endl;
        *out << tab << "抗剪强度设计值：f" << sub("v") << "=" << CReal(fv) << " N/mm" << super("^2") << endl;
        *out << tab << "最大剪应力：τ" << sub("max") << "=V·S/(I·t" << sub("w") << ")=" << CReal(V * 1e-3) << "×10"
             << super("^3") << "×" << CReal(S0 * 1e-3) << "×10" << super("^3") << "/(" << CReal(w.I * 1e-4) << "×10"
             << super("^4") << "×" << CReal(w.WidthAt(w.yc)) << ")=" << CReal(tau) << " N/mm" << super("^2") << endl;
        *out << tab << "τ" << sub("max") << "=" << CReal(tau);
        WriteAgainst(*out, tauPassed, fv);
        *out << tab << "腹板计算高度边缘正应力：σ" << sub("1") << "=M·y" << sub("1") << "/I=" << CReal(Mabs * 1e-6)
             << "×10" << super("^6") << "×" << CReal(e.y1) << "/(" << CReal(w.I * 1e-4) << "×10" << super("^4")
             << ")=" << CReal(e.sigma) << " N/mm" << super("^2") << endl;
        *out << tab << "腹板计算高度边缘剪应力：τ" << sub("1") << "=V·S" << sub("1") << "/(I·t" << sub("w")
             << ")=" << CReal(V * 1e-3) << "×10" << super("^3") << "×" << CReal(e.S1 * 1e-3) << "×10" << super("^3")
             << "/(" << CReal(w.I * 1e-4) << "×10" << super("^4") << "×" << CReal(w.tw) << ")=" << CReal(e.tau)
             << " N/mm" << super("^2") << endl;
        *out << tab << "折算应力：(σ" << sub("1") << super("^2") << "+3τ" << sub("1") << super("^2") << ")"
             << super("^0.5") << "=" << CReal(e.reduced);
        WriteAgainst(*out, redPassed, limit);
    }
    const int32_t key = m_Web.GetRowKey();
    AddCheckRow(LROW_HEAD, "牛腿腹板验算", CString(), CString(), 0.0, 0.0, true).m_nKey1 = key;
    AddCheckRow(LROW_RATIO, "抗剪应力比", CString::Formatted("%.2f", tauRatio), CString(), tauRatio, 1.0, tauPassed)
        .m_nKey1 = key;
    AddCheckRow(LROW_RATIO, "折算应力比", CString::Formatted("%.2f", redRatio), CString(), redRatio, 1.0, redPassed)
        .m_nKey1 = key;
}

void CBracket::CheckConstruct()
{
    const CPtr<CSecBase> column = m_pLower ? m_pLower->GetSec() : CPtr<CSecBase>();
    if (!column)
        return;
    const CReal b = m_pLower->Get(SEC_B1);
    COutput* out = GetOutput();
    const auto widthRow = [&](const CLinkBanSec& plate, const char* item) {
        const CReal w = plate.GetT();
        const bool passed = !(w > b);
        CResultInfo& r =
            AddCheckRow(LROW_RATIO, CString::Formatted(item, w.toD()), CString(), CString(), w.toD(), b.toD(), passed);
        r.m_nKey1 = plate.GetRowKey();
        if (out) {
            *out << tab << w;
            WriteAgainst(*out, passed, b);
        }
    };
    widthRow(m_FlangeTop, "牛腿上翼缘板宽度为%.2f");
    if (std::fabs((m_FlangeBottom.GetT() - m_FlangeTop.GetT()).toD()) > CReal::GetPrecision())
        widthRow(m_FlangeBottom, "牛腿下翼缘板宽度为%.2f");
}

// ---------------------------------------------------------------- kinds

CBracketI::CBracketI()
{
    m_FlangeTop.ResizePt(4);
    m_FlangeBottom.ResizePt(4);
    m_Web.ResizePt(5);
    m_Weld.ResizeLine(8);
    m_Param.SetSec(CPtr<CSecBase>(new CSecI));
}

CBracketI::~CBracketI() = default;

CBracketX::CBracketX()
{
    m_Web.ResizeInsPt(2);
    m_FlangeTop.ResizePt(4);
    m_FlangeBottom.ResizePt(4);
    m_Web.ResizePt(4);
    m_Weld.ResizeLine(8);
    m_Param.SetSec(CPtr<CSecBase>(new CSecBox));
}

CBracketX::~CBracketX() = default;

void CBracket::ListLaid(CLaidValues& out) const
{
    CLEle::ListLaid(out);
    const BRACKET_PARAM& p = m_Param;
    for (const CReal& v : {p.GetLevelUp(), p.GetH1(), p.GetLUp(), p.GetLDnCut(), p.GetLN()})
        out.push_back({"牛腿尺寸", v.toD()});
    p.GetRib().ListLaid(out);
    LEleListSecLaid(p.GetSec(), out);
}
