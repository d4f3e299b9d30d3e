// The column base shared by every type: the base plate, welds and shear key
// designed and checked, the rod pull-out, the book rows and the drawing.
#include "LinkColumn.h"

#include <algorithm>
#include <cmath>

#include "BaseRules.h"
#include "ConcreteBaseParts.h"
#include "BreakLine.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LibData.h"
#include "LinkSecI.h"
#include "Mats.h"
#include "Output.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLinkColumn)

const char* const CLinkColumn::kNoSection = "截面没有选择,自动设计失败!";
const char* const CLinkColumn::kWeldFailure = "角焊缝无法满足受力条件,自动设计失败!";
const char* const CLinkColumn::kPlateFailure = "底板无法满足受力条件,自动设计失败!";

namespace {

// Row kinds of the joint's result list.
constexpr int kRowDetail = 1;
constexpr int kRowHeading = 2;

// Whether a value in kN (or kN·m) differs from zero beyond the tolerance.
bool NonZero(const CReal& v, double scale)
{
    return CReal(v.toD() * scale) != CReal(0.0);
}

// The column's fillet weld lines laid by the member end on the faces of an
// I column, moved out by half the throat onto the throat's centroid, where
// the weld's section lies. The outline runs anticlockwise or clockwise
// around the section: the weld is on its outer side.
void WeldOnThroat(CWeldFillet& weld)
{
    const int n = weld.GetLineNum();
    double turn = 0.0;
    for (int i = 0; i < n; ++i) {
        const CPt2D p = weld.GetLine(i).GetStPt(), q = weld.GetLine(i).GetEdPt();
        turn += p.x.toD() * q.y.toD() - q.x.toD() * p.y.toD();
    }
    const double side = (turn >= 0.0 ? 1.0 : -1.0) * weld.GetHe().toD() / 2.0;
    for (int i = 0; i < n; ++i) {
        CLine& l = weld.GetLine(i);
        const CPt2D p = l.GetStPt(), q = l.GetEdPt();
        const double dx = (q.x - p.x).toD(), dy = (q.y - p.y).toD(), len = std::hypot(dx, dy);
        if (!(len > 0.0))
            continue;
        // The right-hand normal of the line's direction.
        const double ox = side * dy / len, oy = -side * dx / len;
        l = CLine(p.x.toD() + ox, p.y.toD() + oy, q.x.toD() + ox, q.y.toD() + oy);
    }
}

} // namespace

void CLinkColumn::LayFilletWeld(CLinkSec& column)
{
    column.InterSecFillet(m_FilletWeld, m_nWeldType);
    if (column.GetType() == CString("LEle.LinkSec.I"))
        WeldOnThroat(m_FilletWeld);
    baserules::DropShortFillets(m_FilletWeld);
}

CLinkColumn::CLinkColumn()
{
    m_AnchorGroup.SetType(CAnchorRodGroup::LAY_PERIMETER);
    m_ShearKey.SetExist(0);
    m_ShearKey.SetBasePlate(&m_BasePlate);
    Eles().AddEle(&m_BasePlate);
    Eles().AddEle(&m_FilletWeld);
    Eles().AddEle(&m_FlangeWeld1);
    Eles().AddEle(&m_FlangeWeld2);
    Eles().AddEle(&m_AnchorGroup);
    Eles().AddEle(&m_ShearKey);
    Eles().Reset();
    SetUserForce(true);
    CLinkColumn::SetDefaultForce();
}

CLinkColumn& CLinkColumn::operator=(const CLinkColumn& other)
{
    if (this == &other)
        return *this;
    CLinkBase::operator=(other);
    m_UpliftDead = other.m_UpliftDead;
    m_UpliftWind = other.m_UpliftWind;
    m_UpliftBrace = other.m_UpliftBrace;
    m_bRigid = other.m_bRigid;
    m_bPlateMoments = other.m_bPlateMoments;
    m_strColumnName = other.m_strColumnName;
    m_nWeldType = other.m_nWeldType;
    m_Concrete = other.m_Concrete;
    return *this;
}

CLinkColumn::~CLinkColumn() = default;

bool CLinkColumn::operator==(const CLinkColumn& other) const
{
    if (!(CLinkBase::operator==(other) && m_UpliftDead == other.m_UpliftDead && m_UpliftWind == other.m_UpliftWind &&
          m_UpliftBrace == other.m_UpliftBrace && m_bRigid == other.m_bRigid &&
          m_bPlateMoments == other.m_bPlateMoments && m_strColumnName == other.m_strColumnName &&
          m_nWeldType == other.m_nWeldType))
        return false;
    // An unset concrete stands for the one it will resolve to.
    const CPtr<CMatConcrete> a = GetConcrete(), b = other.GetConcrete();
    if (a.get() == b.get())
        return true;
    return a && b && a->Comp(*b);
}

CRuleTable CLinkColumn::InputRules() const
{
    // The pages compare exactly (tolerance 0).
    std::vector<SInputRule> rules = {
        {IN_WELD_H, ERefuse::Below, 0.01, m_bPlatePage ? "角焊缝高度不得小于或等于零！" : "角焊缝高度不得小于等于零！",
         0.0},
        {IN_WELD_H, ERefuse::Above, 1.5 * m_BasePlate.GetT().toD(), "角焊缝高度太大了！", 0.0},
        // The welds are laid from the column's section at each design and
        // stored: one no longer on the plate would be checked as a weld
        // group of any size.
        {IN_WELDS_OFF_PLATE, ERefuse::Above, 0.0, "柱与底板的焊缝必须位于底板之内！", 1.0}};
    const CRuleTable base = CLinkBase::InputRules();
    rules.insert(rules.end(), base.Rules().begin(), base.Rules().end());
    return CRuleTable(std::move(rules));
}

bool CLinkColumn::InputValue(int32_t field, double& value) const
{
    if (field == IN_WELD_H) {
        value = m_FilletWeld.GetH().toD();
        return true;
    }
    if (field == IN_WELDS_OFF_PLATE) {
        // A plate of no size is refused by its own rules, in its words.
        const double lx = m_BasePlate.GetLx().toD(), ly = m_BasePlate.GetLy().toD();
        if (!(std::isfinite(lx) && std::isfinite(ly) && lx > 0.0 && ly > 0.0))
            return false;
        value = WeldsOffPlate({&m_FilletWeld, &m_FlangeWeld1, &m_FlangeWeld2});
        return true;
    }
    return CLinkBase::InputValue(field, value);
}

double CLinkColumn::WeldsOffPlate(std::initializer_list<const CWeld*> welds) const
{
    const double reach = std::max(m_BasePlate.GetLx().toD(), m_BasePlate.GetLy().toD());
    double farthest = 0.0;
    for (const CWeld* w : welds) {
        if (!w || !w->IsExist())
            continue;
        for (int i = 0; i < w->GetLineNum(); ++i)
            for (const CPt2D& p : {w->GetLine(i).GetStPt(), w->GetLine(i).GetEdPt()})
                for (const double c : {std::fabs(p.x.toD()), std::fabs(p.y.toD())}) {
                    // A coordinate that is no number is no place on the plate.
                    if (!std::isfinite(c))
                        return c;
                    farthest = std::max(farthest, c);
                }
    }
    return farthest - reach;
}

CRuleTable CLinkColumn::WithColumnRules(std::vector<SInputRule> own) const
{
    const CRuleTable shared = CLinkColumn::InputRules();
    own.insert(own.end(), shared.Rules().begin(), shared.Rules().end());
    return CRuleTable(std::move(own));
}

void CLinkColumn::EditPlateOnItsOwnPage()
{
    m_bPlatePage = true;
    m_BasePlate.SetInputPage(CLinkBanSolo::INPUT_ON_PLATE_PAGE);
    m_AnchorGroup.SetInputLayout(CAnchorRodGroup::INPUT_PLATE);
}

CPtr<CMatConcrete> CLinkColumn::GetConcrete() const
{
    if (!m_Concrete) {
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS)) {
            m_Concrete = mats->GetMatConcreteByName("C15", 0);
            if (!m_Concrete)
                m_Concrete = mats->GetDefaultConcrete();
        }
    }
    return m_Concrete;
}

void CLinkColumn::SetConcrete(const CPtr<CMatConcrete>& con)
{
    if (con.get() != m_Concrete.get())
        m_Concrete = con;
}

CReal CLinkColumn::GetUplift() const
{
    return baserules::Uplift(m_UpliftDead, m_UpliftWind, m_UpliftBrace);
}

CReal CLinkColumn::GetRodPull() const
{
    const CReal uplift = GetUplift();
    const CReal tension = CReal(0.0) - Force(LB_N);
    return tension > uplift ? tension : uplift;
}

bool CLinkColumn::CheckRodPullOut()
{
    const CReal pull = GetRodPull();
    // A column in tension pulls on the rods as well as the separate uplift.
    if (m_pOutput && pull > GetUplift())
        *m_pOutput << tab << "柱轴向拉力：N=" << Force(LB_N).toD() * 0.001 << "kN，锚栓群承受的总上拔力取柱轴向拉力"
                   << endl;
    const bool ok = m_AnchorGroup.CheckPullOut(pull) != 0;
    TakeRows(m_AnchorGroup);
    return ok;
}

void CLinkColumn::SetUplift(const CReal& dead, const CReal& wind, const CReal& brace)
{
    m_UpliftDead = dead;
    m_UpliftWind = wind;
    m_UpliftBrace = brace;
}

void CLinkColumn::Save(CStream& ar)
{
    SaveBase(ar);
    const CPtr<CMatConcrete> con = GetConcrete();
    ar << static_cast<int64_t>(con ? con->GetID() : 0);
    ar << m_nWeldType << m_UpliftDead.toD() << m_UpliftWind.toD() << m_UpliftBrace.toD();
    ar << static_cast<int32_t>(m_bRigid ? 1 : 0) << static_cast<int32_t>(m_bPlateMoments ? 1 : 0);
    ar << m_strColumnName;
}

void CLinkColumn::Load(CStream& ar)
{
    LoadBase(ar);
    int64_t id = 0;
    double dead = 0.0, wind = 0.0, brace = 0.0;
    int32_t rigid = 0, moments = 0;
    ar >> id >> m_nWeldType >> dead >> wind >> brace >> rigid >> moments >> m_strColumnName;
    // A missing identifier, or one of another material, keeps the concrete.
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        if (CPtr<CMatConcrete> con = mats->GetMatConcrete(id))
            m_Concrete = con;
    m_UpliftDead = dead;
    m_UpliftWind = wind;
    m_UpliftBrace = brace;
    m_bRigid = rigid != 0;
    m_bPlateMoments = moments != 0;
}

void CLinkColumn::SetDefaultForce()
{
    Force(LB_N) = 1592320.0;
    Force(LB_VX) = 281984.0;
    Force(LB_VY) = -179409.0;
    Force(LB_MX) = m_bRigid ? 1.42946e8 : 0.0;
    Force(LB_MY) = m_bRigid ? -2.69178e8 : 0.0;
}

void CLinkColumn::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_FilletWeld.SetOutput(out);
    m_BasePlate.SetOutput(out);
    m_AnchorGroup.SetOutput(out);
    m_ShearKey.SetOutput(out);
}

void CLinkColumn::AddHeadingRow(const CString& item, int key)
{
    CResultInfo r;
    r.m_strItem = item;
    r.m_nKey1 = key;
    r.m_nKey2 = kRowHeading;
    AddResult(r);
}

void CLinkColumn::TakeBookRows(const CLEle& e)
{
    TakeRows(e);
    if (!m_pOutput)
        return;
    for (const CResultInfo& r : e.GetResults()) {
        if (r.m_nKey2 == LROW_HEAD)
            continue;
        *m_pOutput << tab << r.m_strItem << "：" << r.m_strValue;
        if (!r.m_strLimit.IsEmpty())
            *m_pOutput << "，" << r.m_strLimit;
        Verdict(r.m_bPassed);
        *m_pOutput << endl;
    }
}

void CLinkColumn::AddPlateFailureRow()
{
    CResultInfo r;
    r.m_strItem = "底板设计";
    r.m_strValue = kPlateFailure;
    r.m_strResult = "不满足";
    r.m_bPassed = false;
    r.m_nKey1 = m_BasePlate.GetRowKey();
    r.m_nKey2 = kRowDetail;
    AddResult(r);
}

bool CLinkColumn::SizeElements()
{
    InitEles();
    if (!m_pColumn || !m_pColumn->GetSec()) {
        SetMessage(kNoSection);
        return false;
    }
    const bool plateOk = DesignPlateSize();
    return FinishDesign(plateOk, DesignWeld());
}

bool CLinkColumn::DesignPlateSize()
{
    const CReal N = Force(LB_N), Mx = Force(LB_MX), My = Force(LB_MY);
    return m_bPlateMoments ? m_BasePlate.AutoDesign(N, Mx, My, GetRodPull()) : m_BasePlate.AutoDesign(N);
}

bool CLinkColumn::DesignWeld()
{
    const CReal N = Force(LB_N), Vx = Force(LB_VX), Vy = Force(LB_VY), Mx = Force(LB_MX), My = Force(LB_MY);
    return DesignFilletOnItsLines(
        [&] {
            if (m_pColumn)
                LayFilletWeld(*m_pColumn);
        },
        [&](bool check) {
            CReal n = N, mx = Mx, my = My;
            if (m_nWeldType == 1) {
                CReal n1;
                baserules::ShareByWeldAreas(m_FlangeWeld1.GetA(), m_FlangeWeld2.GetA(), m_FilletWeld.GetA(), N, n1, n);
                mx = my = 0.0;
            }
            return check ? m_FilletWeld.Cal(n, Vx, Vy, mx, my) != 0 : m_FilletWeld.AutoDesign(n, Vx, Vy, mx, my);
        });
}

bool CLinkColumn::DesignFilletOnItsLines(const std::function<void()>& lay, const std::function<bool(bool)>& size)
{
    bool weldOk = false;
    // Which pieces of the weld count (and, on an I column, where its lines
    // sit) depends on the leg: the leg is chosen again on the lines of the
    // leg chosen, until it stays.
    for (int pass = 0; pass < 4; ++pass) {
        const CReal leg = m_FilletWeld.GetH();
        lay();
        weldOk = size(false);
        if (!weldOk || m_FilletWeld.GetH() == leg)
            return weldOk;
    }
    // The leg still moving: the lines of the last leg, and its own check,
    // decide.
    lay();
    CWeldQuiet quiet(m_FilletWeld);
    return size(true);
}

CString CLinkColumn::PlateFailureText() const
{
    const CReal t = m_BasePlate.GetRefusedT();
    return t > 0.0 ? CString(kPlateFailure) + StockShortText(t) : CString(kPlateFailure);
}

bool CLinkColumn::FinishDesign(bool plateOk, bool weldOk)
{
    if (!weldOk) {
        SetMessage(kWeldFailure);
        return false;
    }
    // A plate that does not bear the forces is a failed design, not a pass.
    if (!plateOk) {
        SetMessage(PlateFailureText());
        ClearResults();
        AddPlateFailureRow();
        return false;
    }
    return true;
}

bool CLinkColumn::RedesignWeldOnThePlate()
{
    if (DesignWeld())
        return true;
    SetMessage(kWeldFailure);
    return false;
}

bool CLinkColumn::SettleDesign(bool designed)
{
    const CString words = GetMessage();
    // Without a column there is nothing to lay out and check.
    if (!m_pColumn || !m_pColumn->GetSec())
        return designed;
    if (!designed && words.Find(kFailingRow) >= 0)
        return false;
    // The rows stay those the design left.
    const CResultInfos rows = Results();
    bool settled = false;
    if (designed || words.IsEmpty()) {
        settled = DesignPassesCheck(false);
        for (const CResultInfo& r : Results())
            if (!r.m_bPassed) {
                SetMessage(CString(kCheckFailure) + FailingRowText(r));
                break;
            }
    } else if (const SRowOfPart ofPart = RowsOfRefusal(words)) {
        settled = RefuseNamingRowOfPart(words, ofPart);
    } else {
        RefuseNamingRow(words);
        settled = GetMessage() == words;
        if (settled)
            SetMessage(CString());
    }
    ClearResults();
    for (const CResultInfo& r : rows)
        AddResult(r);
    return settled;
}

CLinkColumn::SRowOfPart CLinkColumn::RowsOf(std::vector<int32_t> keys)
{
    return [keys = std::move(keys)](const CResultInfo& r, const CString&) {
        return std::find(keys.begin(), keys.end(), r.m_nKey1) != keys.end();
    };
}

bool CLinkColumn::RefuseNamingRowOfPart(const CString& words, const SRowOfPart& ofPart)
{
    if (DesignPassesCheck(false)) {
        SetMessage(CString());
        return true;
    }
    const CResultInfo* first = nullptr;
    CString head;
    for (const CResultInfo& r : Results()) {
        if (r.m_nKey2 == kRowHeading)
            head = r.m_strItem;
        if (r.m_bPassed)
            continue;
        if (ofPart(r, head)) {
            SetMessage(words + kFailingRow + FailingRowText(r));
            return false;
        }
        if (!first)
            first = &r;
    }
    if (first)
        SetMessage(CString(kCheckFailure) + FailingRowText(*first));
    return false;
}

int CLinkColumn::RunCheck()
{
    ClearResults();
    COutput* out = m_pOutput;
    const CReal N = Force(LB_N), Vx = Force(LB_VX), Vy = Force(LB_VY), Mx = Force(LB_MX), My = Force(LB_MY);
    bool weldsOk = true;
    if (m_nWeldType == 1) {
        // One weld of both flanges, taking the first flange weld's rows and
        // strengths.
        CWeldButt both;
        concretebase::CombineFlangeButts(*this, nullptr, nullptr, both);
        CReal n1, n2;
        double a11 = 0.0, a12 = 0.0, a2 = 0.0;
        {
            // The book prints the areas as values.
            CWeldQuiet quiet(m_FilletWeld);
            a11 = m_FlangeWeld1.GetA().toD() / 100.0;
            a12 = m_FlangeWeld2.GetA().toD() / 100.0;
            a2 = m_FilletWeld.GetA().toD() / 100.0;
            baserules::ShareByWeldAreas(m_FlangeWeld1.GetA(), m_FlangeWeld2.GetA(), m_FilletWeld.GetA(), N, n1, n2);
        }
        if (out) {
            Heading(3, "内力分配");
            out->SetPrecision(2);
            *out << tab << "上翼缘对接焊缝面积：A" << sub("11") << "=" << a11 << "cm" << super("^2") << endl;
            *out << tab << "下翼缘对接焊缝面积：A" << sub("12") << "=" << a12 << "cm" << super("^2") << endl;
            *out << tab << "腹板角焊缝有效面积：A" << sub("2") << "=" << a2 << "cm" << super("^2") << endl;
            *out << tab << "翼缘对接焊缝承受轴力：N" << sub("1") << "=(A" << sub("11") << "+A" << sub("12") << ")/(A"
                 << sub("11") << "+A" << sub("12") << "+A" << sub("2") << ")*N=(" << a11 << "+" << a12 << ")/(" << a11
                 << "+" << a12 << "+" << a2 << ")×" << N.toD() * 0.001 << "=" << n1.toD() * 0.001 << "kN" << endl;
            *out << tab << "腹板角焊缝承受轴力：N" << sub("2") << "=A" << sub("2") << "/(A" << sub("11") << "+A"
                 << sub("12") << "+A" << sub("2") << ")*N=" << a2 << "/(" << a11 << "+" << a12 << "+" << a2 << ")×"
                 << N.toD() * 0.001 << "=" << n2.toD() * 0.001 << "kN" << endl;
        }
        Heading(3, "翼缘对接焊缝验算");
        both.SetOutput(out);
        weldsOk = both.Cal(baserules::ButtWeldAxial(n1), 0.0, Vy, Mx, My) != 0;
        both.SetOutput(nullptr);
        TakeRows(both);
        Heading(3, "腹板角焊缝验算");
        weldsOk = (m_FilletWeld.Cal(n2, Vx, 0.0, 0.0, 0.0) != 0) && weldsOk;
    } else {
        Heading(3, "角焊缝验算");
        weldsOk = m_FilletWeld.Cal(N, Vx, Vy, Mx, My) != 0;
    }
    TakeRows(m_FilletWeld);
    m_FilletWeld.CheckConstruct();
    TakeRows(m_FilletWeld);

    Heading(3, "底板验算");
    Heading(4, "底板下混凝土受压验算");
    AddHeadingRow("底板验算", m_BasePlate.GetRowKey());
    bool bearingOk = true;
    if (!m_bPlateMoments && N < 0.0) {
        AddBedUnloadedRow();
    } else {
        bearingOk = (m_bPlateMoments ? m_BasePlate.CheckN(N, Mx, My) : m_BasePlate.CheckN(N)) != 0;
        TakeRows(m_BasePlate);
    }
    CheckBasePlate();
    CheckAnchorBolts();
    return weldsOk && bearingOk ? 1 : 0;
}

void CLinkColumn::AddBedUnloadedRow()
{
    // A column in tension lifts the plate off the grout: the concrete
    // carries nothing and the parts that can pull take the tension.
    if (m_pOutput)
        *m_pOutput << tab << "柱轴向拉力：N=" << Force(LB_N).toD() * 0.001 << "kN，底板下混凝土不受压" << endl;
    CResultInfo r;
    r.m_strItem = "抗压应力比";
    r.m_strValue = "不受压";
    r.m_nKey1 = m_BasePlate.GetRowKey();
    r.m_nKey2 = LROW_RATIO;
    // The ratio σc/fc of the loaded bed at σc = 0, against the same limit:
    // the row meets the loaded one as N passes zero.
    r.m_dValue = 0.0;
    r.m_dLimit = 1.0;
    r.m_bPassed = true;
    r.m_strResult = LEleVerdictText(true);
    AddResult(r);
}

void CLinkColumn::CheckGeneral()
{
    AddHeadingRow("柱脚构造检查", 0);
    auto row = [&](const char* item, double value, double limit) {
        CResultInfo r;
        r.m_strItem = item;
        r.m_strValue.Format("%.0f", value);
        r.m_strLimit.Format("最小限值%.0f", limit);
        r.m_bPassed = CReal(value) >= CReal(limit);
        r.m_strResult = r.m_bPassed ? "满足" : "不满足";
        r.m_dValue = value;
        r.m_dLimit = limit;
        r.m_nKey1 = 0;
        r.m_nKey2 = kRowDetail;
        AddResult(r);
    };
    const CPtr<CSecBase> sec = m_pColumn ? m_pColumn->GetSec() : CPtr<CSecBase>();
    const bool box = sec && sec->GetType() == CString("Sec.Base.Box");
    const double width = m_pColumn ? m_pColumn->Get(box ? SEC_B : SEC_B1).toD() : 0.0;
    const double depth = m_pColumn ? m_pColumn->Get(SEC_H).toD() : 0.0;
    row("底板宽度(mm)", m_BasePlate.GetLy().toD(), width);
    row("底板长度(mm)", m_BasePlate.GetLx().toD(), depth);
}

void CLinkColumn::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    COutput& o = *m_pOutput;
    if (m_pColumn)
        m_pColumn->OutputBasicInfo("柱截面：", m_pOutput);
    o << tab
      << (m_nWeldType == 1 ? "柱与底板的连接采用：腹板角焊缝，翼缘完全焊透的对接焊缝；"
                           : "柱与底板的连接采用：周边角焊缝；")
      << endl;
    o << tab << "角焊缝的焊脚高度：" << m_FilletWeld.GetH().toD() << "mm" << endl;
    m_BasePlate.OutputBasicInfo("底板尺寸：", m_pOutput);
    if (m_AnchorGroup.IsExist())
        m_AnchorGroup.OutputBasicInfo("锚栓信息：", m_pOutput);
    const CPtr<CMatConcrete> con = GetConcrete();
    o << tab << "底板下混凝土采用" << (con ? con->GetDesc() : CString()) << endl;
}

void CLinkColumn::OutputForce()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl;
    Heading(2, "节点受力验算");
    if (GetDesignMethod() != 0 && GetDesignMethod() != 1)
        return;
    Heading(3, "柱脚内力");
    o.SetPrecision(3);
    const CReal N = Force(LB_N), Vx = Force(LB_VX), Vy = Force(LB_VY), Mx = Force(LB_MX), My = Force(LB_MY);
    if (NonZero(N, 0.001))
        o << tab << "轴力：N=" << N.toD() / 1000.0 << " kN" << endl;
    if (NonZero(Vx, 0.001))
        o << tab << "X向剪力：V" << sub("x") << "=" << Vx.toD() / 1000.0 << " kN" << endl;
    if (NonZero(Vy, 0.001))
        o << tab << "Y向剪力：V" << sub("y") << "=" << Vy.toD() / 1000.0 << " kN" << endl;
    if (NonZero(Mx, 1e-6))
        o << tab << "绕X向弯矩：M" << sub("x") << "=" << Mx.toD() / 1e6 << " kN·m" << endl;
    if (NonZero(My, 1e-6))
        o << tab << "绕Y向弯矩：M" << sub("y") << "=" << My.toD() / 1e6 << " kN·m" << endl;
}

CReal CLinkColumn::GetColumnDrawLength() const
{
    return m_pColumn ? CReal(1.3) * m_pColumn->Get(SEC_H) : CReal(0.0);
}

void CLinkColumn::GenGraph(const CPtr<CGraph>& graph, int mode, int view)
{
    CGEnvKeep keep;
    CLinkBase::GenGraph(graph, mode, view);
}

void CLinkColumn::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (!m_pColumn)
        return;
    CLEleLayer layer(*graph, "Column");
    const CReal len = GetColumnDrawLength();
    m_pColumn->Cross(len);
    m_pColumn->OutputGraph(graph, mode, view, false);
    // The column's outline and its axis, both on the column layer.
    if (view > 0) {
        const CPt2D base = m_BasePlate.GetInsPtNum() > 0 ? m_BasePlate.GetPt2D(0, view) : CPt2D(0.0, 0.0);
        LEleAddLine(*graph->GetMani(), CPt2D(base.x, 0.0), CPt2D(base.x, len), false);
    }
}

void CLinkColumn::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLEleLayer layer(*graph, "Pannel");
    m_BasePlate.OutputGraph(graph, mode, view, false);
    const CString type = GetType();
    const bool exposed = type == CString("Link.Base.H.RN") || type == CString("Link.Base.H.JN");
    if (exposed) {
        double len = 100.0;
        const double keyDepth = m_ShearKey.GetParam().Height.toD() + 50.0;
        if (m_ShearKey.IsExist() && keyDepth > len)
            len = keyDepth;
        m_AnchorGroup.OutputGraphAnchorRodGroup(graph, m_BasePlate, mode, view, false, len);
        const int cols = m_AnchorGroup.GetColNum();
        if (view > 0 && cols > 1) {
            const double y = -m_BasePlate.GetT().toD() - len;
            const double x0 = -m_BasePlate.GetLx().toD() / 2.0, x1 = -x0;
            CGMani& mani = *graph->GetMani();
            if (cols % 2 == 0) {
                mani.Add(CBreakLine(CPt2D(x0, y), CPt2D(x1, y)));
            } else {
                const double xs = x0 + m_AnchorGroup.GetDistX().toD() / (cols - 1);
                LEleAddLine(mani, CPt2D(x0, y), CPt2D(xs, y), false);
                mani.Add(CBreakLine(CPt2D(xs, y), CPt2D(x1, y)));
            }
        }
    } else {
        m_AnchorGroup.OutputGraphAnchorRodGroup(graph, m_BasePlate, mode, view, false, 10000.0);
    }
    m_ShearKey.OutputGraph(graph, mode, view, false);
}

CPtr<CMatSteel> CLinkColumn::ColumnSteel() const
{
    return m_pColumn && m_pColumn->GetSec() ? CPtr<CMatSteel>(m_pColumn->GetSec()->GetMat()) : CPtr<CMatSteel>();
}

bool CLinkColumn::DesignPlateThickness(int kind, const CReal& q, const CReal& a, const CReal& b, const CReal& Nt)
{
    const CPtr<CMatSteel> steel = ColumnSteel();
    CReal tmin = m_BasePlate.GetTmin(kind, q, a, b, Nt);
    m_BasePlate.SetSBan(tmin, steel);
    // The design strength falls with the thickness: once more for the plate
    // now chosen.
    tmin = m_BasePlate.GetTmin(kind, q, a, b, Nt);
    if (!(tmin < m_BasePlate.GetT()))
        m_BasePlate.SetSBan(tmin, steel);
    return !(m_BasePlate.GetT() < tmin) && std::isfinite(tmin.toD());
}

bool CLinkColumn::DesignShearKey()
{
    CReal Vkey;
    const bool friction = m_BasePlate.CheckV(Force(LB_N), Force(LB_VX), Force(LB_VY), 0.0, 0.0, Vkey) != 0;
    m_BasePlate.ClearResult();
    if (friction) {
        m_ShearKey.SetExist(0);
        return true;
    }
    m_ShearKey.SetExist(1);
    return m_ShearKey.AutoDesign(Vkey) != 0;
}

bool CLinkColumn::CheckShearAndThickness(bool withMoments, int kind, const CReal& q, const CReal& a, const CReal& b,
                                         const CReal& Nt, const std::function<void()>& panelLines)
{
    const CReal N = Force(LB_N), Vx = Force(LB_VX), Vy = Force(LB_VY);
    const CReal Mx = withMoments ? Force(LB_MX) : CReal(0.0), My = withMoments ? Force(LB_MY) : CReal(0.0);
    CReal Vkey = 0.0;
    const bool withKey = m_ShearKey.IsExist() != 0;
    COutput* out = m_BasePlate.GetOutput();
    if (withKey)
        m_BasePlate.SetOutput(nullptr);
    else
        Heading(4, "底板受剪验算");
    const bool frictionOk = m_BasePlate.CheckV(N, Vx, Vy, Mx, My, Vkey) != 0;
    if (withKey)
        m_BasePlate.SetOutput(out);
    else
        TakeRows(m_BasePlate);

    Heading(4, "最小底板厚度验算");
    if (panelLines)
        panelLines();
    const bool thickOk = m_BasePlate.CheckTmin(kind, q, a, b, Nt) != 0;
    TakeRows(m_BasePlate);

    if (withKey) {
        CString item;
        item.Format("抗剪键%d验算", m_ShearKey.GetRowKey());
        AddHeadingRow(item, m_ShearKey.GetRowKey());
        if (m_pOutput) {
            Heading(3, "抗剪键验算");
            Heading(4, "抗剪键承受剪力");
            Vkey = m_BasePlate.GetShearResistorV(N, Vx, Vy, Mx, My);
        }
        m_ShearKey.Check(Vkey);
        TakeRows(m_ShearKey);
    }
    // With a key in use the key carries what friction does not.
    return (withKey || frictionOk) && thickOk;
}

void CLinkColumn::DimChainX(CGMani& mani, const std::vector<double>& xs, double y0, double y)
{
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        CGEnv::Inst().SetTextAdjustPos(i == 0 ? 8 : (i + 2 == xs.size() ? 10 : 14));
        mani.Add(CDim(CPt2D(xs[i], y0), CPt2D(xs[i + 1], y0), CPt2D(xs[i], y), CString()));
    }
    CGEnv::Inst().SetTextAdjustPos(10);
}

void CLinkColumn::DimChainY(CGMani& mani, const std::vector<double>& ys, double x0, double x)
{
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        CGEnv::Inst().SetTextAdjustPos(i == 0 ? 8 : (i + 2 == ys.size() ? 10 : 14));
        mani.Add(CDim(CPt2D(x0, ys[i]), CPt2D(x0, ys[i + 1]), CPt2D(x, ys[i]), CString()));
    }
    CGEnv::Inst().SetTextAdjustPos(10);
}

void CLinkColumn::InitCommon(CLinkSecI& column)
{
    m_BasePlate.SetPlane(0);
    m_BasePlate.SetBeamId(1);
    m_BasePlate.SetAnchorRodGroup(&m_AnchorGroup);
    m_BasePlate.SetSec(column.GetFirstSec());
    m_BasePlate.SetMat(GetConcrete());
    m_FilletWeld.SetPlane(0);
    m_FilletWeld.SetBeamId(1);
    m_FilletWeld.SetLinkBan1(&column.LinkBan2());
    m_FilletWeld.SetLinkBan2(&m_BasePlate);
    for (CWeldButt* w : {&m_FlangeWeld1, &m_FlangeWeld2}) {
        w->SetPlane(1);
        w->SetBeamId(1);
    }
    if (m_nWeldType == 1) {
        m_FlangeWeld1.SetLinkBan1(&column.LinkBan1());
        m_FlangeWeld1.SetLinkBan2(&m_BasePlate);
        m_FlangeWeld2.SetLinkBan1(&column.LinkBan3());
        m_FlangeWeld2.SetLinkBan2(&m_BasePlate);
    }
    m_ShearKey.SetPlane(1);
    m_ShearKey.SetBeamId(1);
    m_ShearKey.SetLinkBan(&m_BasePlate);
    column.SetPlane(1);
    column.SetBeamId(1);
}

CReal CLinkColumn::GenerateCommon(CLinkSecI& column)
{
    CLine& axis = column.Line();
    if (axis.GetEdPt().y < 0.001) {
        // The column always rises from the plate.
        axis.SetEdPt(CPt2D(axis.GetEdPt().x, CReal(0.0) - axis.GetEdPt().y));
        for (CLine* l : {&column.Line1(), &column.Line2(), &column.Line3(), &column.Line4()})
            l->SetEdPt(CPt2D(l->GetEdPt().x, CReal(0.0) - l->GetEdPt().y));
    }
    const CReal xc = (column.Line1().GetStPt().x + column.Line4().GetStPt().x) / 2.0;
    LayFilletWeld(column);
    if (m_nWeldType == 1) {
        column.InterSecButt(m_FlangeWeld1, m_FlangeWeld2, nullptr, nullptr);
        const CReal tf = column.Get(SEC_TF1);
        m_FlangeWeld1.SetH(tf);
        m_FlangeWeld2.SetH(tf);
        m_FlangeWeld1.SetExist(1);
        m_FlangeWeld2.SetExist(1);
    } else {
        m_FlangeWeld1.SetExist(0);
        m_FlangeWeld2.SetExist(0);
    }
    const CReal t = m_BasePlate.GetT();
    m_BasePlate.ResizeInsPt(1);
    m_BasePlate.GetInsPt(0) = CPt3D(xc, 0.0, CReal(0.0) - t / 2.0);
    if (m_AnchorGroup.GetInsPtNum() < 1)
        m_AnchorGroup.ResizeInsPt(1);
    m_AnchorGroup.GetInsPt(0).x = m_BasePlate.GetInsPt(0).x;
    m_ShearKey.ResizeInsPt(1);
    m_ShearKey.GetInsPt(0) = m_BasePlate.GetInsPt(0);
    m_ShearKey.GetInsPt(0).z = CReal(0.0) - t;
    m_ShearKey.Generate();
    column.SetDefaultPts();
    return xc;
}

void CLinkColumn::AddDetailCallout(const CPtr<CGraph>& graph, int number, double x, double y, double angle,
                                   double radius, double x0, double x1, double y0, double y1)
{
    const double k = TextUnit(*graph).toD();
    if (!(k > 0.0))
        return;
    const double c = std::cos(angle), s = std::sin(angle), r = radius * k;
    // The shortest leader, in whole text units from 4, whose circle keeps a
    // text unit off the outline.
    double length = 4.0;
    for (; length < 1000.0; length += 1.0) {
        const double cx = x + (length * k + r) * c, cy = y + (length * k + r) * s;
        const double dx = std::max({x0 - cx, 0.0, cx - x1}), dy = std::max({y0 - cy, 0.0, cy - y1});
        if (std::hypot(dx, dy) >= r + k)
            break;
    }
    graph->GetMani()->Add(CGLC(number, CPt2D(x, y), angle, length, radius));
}
