// The encased base: its inputs, storage, the design of the encasement and
// its bars, the checks of the encased shear and studs, and its book.
#include "LinkBaseRP.h"

#include <cmath>

#include "BaseRules.h"
#include "ConcreteBaseParts.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "PinNail.h"
#include "SBCol.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLinkBaseRP)

const char* const CLinkBaseRP::kShearFailure = "外包混凝土抗剪承载力不足,自动设计失败!";
const char* const CLinkBaseRP::kStudXFailure = "X向栓钉无法满足受力条件,自动设计失败!";
const char* const CLinkBaseRP::kStudYFailure = "Y向栓钉无法满足受力条件,自动设计失败!";
const char* const CLinkBaseRP::kBarFailure = "钢筋无法满足受力条件,自动设计失败!";

namespace {

// The height the studs leave free below the top of the encasement; the
// shear's lever below the top.
constexpr double kStudTopClear = 100.0;
constexpr double kShearLever = 150.0;
// What the encasement covers beyond the bars and the studs.
constexpr double kEncaseClear = 30.0;
// The base plate of an encased base.
constexpr double kPlateT = 20.0;

} // namespace

CLinkBaseRP::CLinkBaseRP() : CLinkConcreteColumn(CBarGroup::INPUT_COVER)
{
    SetDefaultForce();
}

const CRuleTable& CLinkBaseRP::EncasedRules()
{
    static const CRuleTable rules = [] {
        const struct {
            int32_t field;
            const char* below;
            const char* above;
        } widths[] = {{IN_H1, "柱脚外包尺寸h1不得小于或等于零！", "柱脚外包尺寸h1不得大于1000 mm！"},
                      {IN_H2, "柱脚外包尺寸h2不得小于或等于零！", "柱脚外包尺寸h2不得大于1000 mm！"},
                      {IN_B1, "柱脚外包尺寸b1不得小于或者等于零！", "柱脚外包尺寸b1不得大于1000 mm！"},
                      {IN_B2, "柱脚外包尺寸b2不得小于或者等于零！", "柱脚外包尺寸b2不得大于1000 mm！"}};
        // The page compares exactly (tolerance 0).
        std::vector<SInputRule> r;
        for (const auto& w : widths) {
            r.push_back({w.field, ERefuse::Below, 0.01, w.below, 0.0});
            r.push_back({w.field, ERefuse::Above, 1000.0, w.above, 0.0});
        }
        const std::vector<SInputRule> embed = concretebase::EmbedDepthRules(IN_EMBED);
        r.insert(r.end(), embed.begin(), embed.end());
        return CRuleTable(std::move(r));
    }();
    return rules;
}

CRuleTable CLinkBaseRP::InputRules() const
{
    return ConcreteRules(EncasedRules());
}

bool CLinkBaseRP::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_H1: value = m_EncaseX1.toD(); return true;
    case IN_H2: value = m_EncaseX2.toD(); return true;
    case IN_B1: value = m_EncaseY1.toD(); return true;
    case IN_B2: value = m_EncaseY2.toD(); return true;
    case IN_EMBED: value = m_EmbedDepth.toD(); return true;
    default: return CLinkConcreteColumn::InputValue(field, value);
    }
}

CLinkBaseRP& CLinkBaseRP::operator=(const CLinkBaseRP& other)
{
    if (this == &other)
        return *this;
    CopyConcrete(other);
    m_EncaseX1 = other.m_EncaseX1;
    m_EncaseX2 = other.m_EncaseX2;
    m_EncaseY1 = other.m_EncaseY1;
    m_EncaseY2 = other.m_EncaseY2;
    return *this;
}

CLinkBaseRP::~CLinkBaseRP() = default;

bool CLinkBaseRP::operator==(const CLinkBaseRP& other) const
{
    return SameConcrete(other) && m_EncaseX1 == other.m_EncaseX1 && m_EncaseX2 == other.m_EncaseX2 &&
           m_EncaseY1 == other.m_EncaseY1 && m_EncaseY2 == other.m_EncaseY2;
}

void CLinkBaseRP::Save(CStream& ar)
{
    CLinkColumn::Save(ar);
    ar << ConcreteId();
    ar << m_EmbedDepth.toD() << m_EncaseX1.toD() << m_EncaseX2.toD() << m_EncaseY1.toD() << m_EncaseY2.toD();
}

void CLinkBaseRP::Load(CStream& ar)
{
    CLinkColumn::Load(ar);
    int64_t id = 0;
    double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    ar >> id >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
    LoadConcrete(id);
    m_EmbedDepth = v[0];
    m_EncaseX1 = v[1];
    m_EncaseX2 = v[2];
    m_EncaseY1 = v[3];
    m_EncaseY2 = v[4];
}

void CLinkBaseRP::SetDefaultForce()
{
    Force(LB_N) = 1592320.0;
    Force(LB_VX) = -171984.0;
    Force(LB_VY) = 129409.0;
    Force(LB_MX) = 2.82946e8;
    Force(LB_MY) = -4.09178e8;
}

CLinkBaseRP::SSizes CLinkBaseRP::ColumnSizes() const
{
    SSizes s;
    if (CLinkSec* column = GetColumn()) {
        CReal h, b, tf, tw, r, extra;
        column->GetSecParam(0, h, b, tf, tw, r, extra);
        s.hx = h.toD();
        s.bx = b.toD();
        s.tx = tf.toD();
        column->GetSecParam(1, h, b, tf, tw, r, extra);
        s.hy = h.toD();
        s.by = b.toD();
        s.ty = tf.toD();
    }
    return s;
}

bool CLinkBaseRP::EnsureEmbedDepth()
{
    const SSizes s = ColumnSizes();
    const double m = s.hx > s.hy ? s.hx : s.hy;
    if (m_EmbedDepth < CReal(3.0 * m))
        m_EmbedDepth = baserules::EncasedDepth(m);
    return true;
}

CReal CLinkBaseRP::EncasedShear(const CReal& V, const CReal& N)
{
    const double v = std::fabs(V.toD());
    return N < CReal(0.0) ? v + 0.4 * std::fabs(N.toD()) : v;
}

CReal CLinkBaseRP::StudShear(int dir) const
{
    const SSizes s = ColumnSizes();
    const double M = (dir == 0 ? Force(LB_MY) : Force(LB_MX)).toD();
    const double V = (dir == 0 ? Force(LB_VX) : Force(LB_VY)).toD();
    // Which way the shear turns against the moment the engineer's signs do
    // not tell: its moment over the encasement adds to the moment's size.
    const double M0 = std::fabs(M) + std::fabs(V) * (m_EmbedDepth.toD() - kShearLever);
    return dir == 0 ? concretebase::StudShear(M0, s.hx, s.tx) : concretebase::StudShear(M0, s.hy, s.ty);
}

void CLinkBaseRP::UseShape(CBaseColumnShape* shape)
{
    shape->Construct();
    shape->AppendEnd(Eles());
    shape->AppendWelds(Eles());
    Eles().Reset();
    SetShape(shape);
}

void CLinkBaseRP::Generate()
{
    // The plate's top face is the level 0: rods and the cage of main bars
    // stand on it.
    SLevels levels;
    // Any column end that points down, even by a hair, is turned up.
    levels.turnUpLimit = 0.001;
    levels.plateBottom = -BasePlate().GetT().toD();
    levels.studLevel = kStudLevel;
    levels.rodLength = baserules::EncasedRodLength(AnchorGroup().Getd().toD());
    GenerateConcrete(levels);
}

void CLinkBaseRP::OutputBasic()
{
    if (!m_pOutput)
        return;
    OutputConcreteBasic();
    COutput& o = *m_pOutput;
    o << tab << "混凝土外包尺寸信息：" << endl;
    o << tab << tab << "X向：h" << sub("1") << "=" << m_EncaseX1.toD() << " mm" << endl;
    o << tab << tab << "X向：h" << sub("2") << "=" << m_EncaseX2.toD() << " mm" << endl;
    o << tab << tab << "Y向：b" << sub("1") << "=" << m_EncaseY1.toD() << " mm" << endl;
    o << tab << tab << "Y向：b" << sub("2") << "=" << m_EncaseY2.toD() << " mm" << endl;
    m_MainBars.OutputBasicInfo("实配钢筋：", m_pOutput);
    o << tab << "X向钢筋保护层厚度：C" << sub("x") << "=" << m_MainBars.GetCx().toD() << " mm" << endl;
    o << tab << "Y向钢筋保护层厚度：C" << sub("y") << "=" << m_MainBars.GetCy().toD() << " mm" << endl;
    m_Stirrups.OutputBasicInfo("实配箍筋：", m_pOutput);
}

void CLinkBaseRP::WriteStudShear(COutput& o, int dir, const SStudRun& run) const
{
    // The line shows the moment StudShear takes: the column's, less the
    // shear's moment over the embedment above the shear's lever.
    const char* const axis = dir == 0 ? "X" : "Y";
    const char *m = dir == 0 ? "y" : "x", *v = dir == 0 ? "x" : "y";
    const double M = (dir == 0 ? Force(LB_MY) : Force(LB_MX)).toD();
    const double Vf = (dir == 0 ? Force(LB_VX) : Force(LB_VY)).toD();
    o << tab << axis << "向栓钉承受剪力：V=(|M" << sub(m) << "|+|V" << sub(v) << "|×(d-" << kShearLever << "))/(h"
      << sub(v) << "-t" << sub(v) << ")=(" << std::fabs(M) / 1e6 << "+" << std::fabs(Vf) / 1e3 << "×("
      << m_EmbedDepth.toD() / 1000.0 << "-" << kShearLever / 1000.0 << "))×10" << super("^3") << "/(" << run.h << "-"
      << run.t << ")=" << run.V.toD() * 0.001 << "kN" << endl;
}

int CLinkBaseRP::RunCheck()
{
    ClearResults();
    const CReal N = Force(LB_N), Vx = Force(LB_VX), Vy = Force(LB_VY), Mx = Force(LB_MX), My = Force(LB_MY);
    const SSizes s = ColumnSizes();
    CheckWelds({" cm", true, "外包钢筋混凝土"});

    Heading(3, "底板下混凝土受压验算");
    AddHeadingRow("底板下混凝土验算", 0);
    CheckBed();
    CheckBasePlate();

    const CPtr<CMatConcrete> con = GetBeamConcrete();
    const double fc = con ? con->GetFc().toD() : 0.0, Ec = con ? con->GetE().toD() : 0.0;
    const SStudRun runs[2] = {{s.hx, s.tx, StudShear(0)}, {s.hy, s.ty, StudShear(1)}};
    CheckStuds(runs, Ec * fc, s.bx, s.by,
               [this](COutput& o, int dir, const SStudRun& run) { WriteStudShear(o, dir, run); });

    const CReal mx = std::fabs(Mx.toD()), my = std::fabs(My.toD());
    Heading(3, "钢筋验算");
    if (m_pOutput) {
        *m_pOutput << tab << "X向弯矩：Mx=" << mx.toD() / 1e6 << "kN·m" << endl;
        *m_pOutput << tab << "Y向弯矩：My=" << my.toD() / 1e6 << "kN·m" << endl;
    }
    CheckMainBars(mx, my);

    Heading(3, "外部混凝土抗剪验算");
    const CReal Lx = m_MainBars.GetLx(), Ly = m_MainBars.GetLy();
    CReal by2 = m_EncaseY1 + m_EncaseY2, bx2 = m_EncaseX1 + m_EncaseX2;
    if (!m_Stirrups.GetSBHor()) {
        AddUnplacedRow(m_Stirrups, "箍筋");
    } else {
        m_Stirrups.CalShear(EncasedShear(Vx, N), EncasedShear(Vy, N), fc, Lx - m_MainBars.GetCx(),
                            Ly - m_MainBars.GetCy(), s.hy, s.hx, by2, bx2);
        TakeBookRows(m_Stirrups);
        m_Stirrups.CheckConstruct(m_MainBars.GetMaxD());
        TakeBookRows(m_Stirrups);
    }

    const bool passed = IsAllPassed();
    // A design's failure that the present forces and layout no longer show
    // is not left standing beside rows that all pass.
    if (passed)
        for (const char* stale : {kStudXFailure, kStudYFailure, kShearFailure, kBarFailure, kTensionFailure})
            if (GetMessage().Find(stale) == 0)
                SetMessage(CString());
    return passed ? 1 : 0;
}

void CLinkBaseRP::DesignEncasement(const SSizes& s)
{
    const double cx = m_MainBars.GetCx().toD(), cy = m_MainBars.GetCy().toD();
    double ax = (BasePlate().GetLx().toD() - s.hx) / 2.0 + cx + kEncaseClear;
    double ay = (BasePlate().GetLy().toD() - s.bx) / 2.0 + cy + kEncaseClear;
    if (CPtr<CPinNail> stud = m_Studs.GetPinNail(0))
        if (ax < stud->GetH().toD() + kEncaseClear)
            ax = stud->GetH().toD() + kEncaseClear;
    if (BothStudDirections())
        if (CPtr<CPinNail> stud = m_Studs.GetPinNail(1))
            if (ay < stud->GetH().toD() + kEncaseClear)
                ay = stud->GetH().toD() + kEncaseClear;
    const CReal rx = baserules::EncasementStep(ax), ry = baserules::EncasementStep(ay);
    for (auto [member, need] :
         {std::pair<CReal*, CReal>{&m_EncaseX1, rx}, {&m_EncaseY1, ry}, {&m_EncaseX2, rx}, {&m_EncaseY2, ry}})
        if (*member < need)
            *member = need;
}

bool CLinkBaseRP::SizeElements()
{
    if (m_pShape)
        m_pShape->LayOutRodsBefore(AnchorGroup());
    // A former design's refusal says nothing of this one.
    SetMessage(CString());
    const CString before;
    bool ok = DesignEncased();
    if (m_pShape)
        m_pShape->LayOutRodsAfter(AnchorGroup(), BasePlate());
    // The pull's bars are laid out with their anchorage, which their
    // detailing reads.
    if (ok) {
        Generate();
        ok = DesignBarsForPull(std::fabs(Force(LB_MX).toD()), std::fabs(Force(LB_MY).toD()));
    }
    // A weld or stud the design could not size has said so already.
    return SettleDesign(ok && DesignPassesCheck(GetMessage() == before));
}

CLinkColumn::SRowOfPart CLinkBaseRP::RowsOfRefusal(const CString& words)
{
    const auto says = [&words](const char* w) { return words.Find(w) == 0; };
    if (says(kStudXFailure) || says(kStudYFailure)) {
        const int32_t key = Studs().GetRowKey();
        const CString axis = says(kStudXFailure) ? "X向" : "Y向";
        return [key, axis](const CResultInfo& r, const CString&) {
            return r.m_nKey1 == key && r.m_strItem.Find(axis.str().c_str()) == 0;
        };
    }
    if (says(kShearFailure))
        return RowsOf({Stirrups().GetRowKey()});
    if (says(kBarFailure) || says(kTensionFailure))
        return RowsOf({MainBars().GetRowKey()});
    if (says(kWeldFailure)) {
        return RowsOf({FilletWeld().GetRowKey(), FlangeWeld1().GetRowKey(), FlangeWeld2().GetRowKey()});
    }
    if (says(kPlateFailure))
        return RowsOf({BasePlate().GetRowKey()});
    return {};
}

bool CLinkBaseRP::DesignEncased()
{
    InitEles();
    if (!GetColumn() || !GetColumn()->GetSec()) {
        SetMessage(kNoSection);
        return false;
    }
    EnsureEmbedDepth();
    const SSizes s = ColumnSizes();
    const CReal N = Force(LB_N), Vx = Force(LB_VX), Vy = Force(LB_VY), Mx = Force(LB_MX), My = Force(LB_MY);
    const CReal Nabs = std::fabs(N.toD());

    // The plate an encased base always gets (20 mm of the column's steel)
    // stands before the weld is sized, so that the weld's least leg is
    // that of the plate it will sit on.
    BasePlate().SetSBan(kPlateT, ColumnSteel());
    const bool weldOk = DesignColumnFillet();
    if (!weldOk)
        SetMessage(kWeldFailure);

    // The plate is sized for bearing; one that does not bear fails.
    const bool plateOk = BasePlate().AutoDesign(Nabs);
    if (!plateOk) {
        SetMessage(kPlateFailure);
        ClearResults();
        AddPlateFailureRow();
        return false;
    }

    DesignEncasement(s);
    const CReal h0x = m_EncaseX1 + m_EncaseX2 - m_MainBars.GetCx() + s.hx;
    const CReal h0y = m_EncaseY1 + m_EncaseY2 - m_MainBars.GetCy() + s.hy;
    const CPtr<CMatConcrete> con = GetBeamConcrete();
    const double fc = con ? con->GetFc().toD() : 0.0, Ec = con ? con->GetE().toD() : 0.0;
    CReal by2 = m_EncaseY1 + m_EncaseY2, bx2 = m_EncaseX1 + m_EncaseX2;
    // Stirrups that cannot carry the shear fail the design, but the studs
    // and bars are still sized: what the engineer sees is a layout of this
    // column, not the element's defaults.
    const bool shearOk =
        m_Stirrups.AutoDesignShear(EncasedShear(Vx, N), EncasedShear(Vy, N), fc, h0x, h0y, s.hy, s.hx, by2, bx2);

    const CReal e = m_EmbedDepth - BasePlate().GetT() - kStudTopClear;
    for (int dir : {0, 1})
        if ((dir == 0 || BothStudDirections()) &&
            !m_Studs.AutoDesign(Ec * fc, e, dir == 0 ? s.bx : s.by, StudShear(dir) + StudUplift(), 0.0, dir))
            SetMessage(dir == 0 ? kStudXFailure : kStudYFailure);
    FitStuds(s.bx, s.by);

    m_MainBars.SetLy(m_EncaseY1 + m_EncaseY2 + s.hy);
    m_MainBars.SetLx(m_EncaseX1 + m_EncaseX2 + s.hx);
    const bool barsOk = m_MainBars.AutoDesign(0.0, std::fabs(Mx.toD()), std::fabs(My.toD()));
    if (!barsOk)
        SetMessage(kBarFailure);
    if (!shearOk)
        SetMessage(kShearFailure);
    return shearOk && barsOk;
}
