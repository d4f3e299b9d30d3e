// The bracket's data, record, relations, bill, report and checks.
#include "Bracket.h"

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
void Heading(COutput& out, const char* text) { out << title(3) << title << text << title(0) << endl; }

// "value <= limit，满足！" in blue or "value > limit，不满足！" in red.
void WriteAgainst(COutput& out, bool passed, const CReal& limit)
{
    if (passed)
        out << " <= " << limit << fontcolor(kLEleBlue) << "，满足！";
    else
        out << " > " << limit << fontcolor(kLEleRed) << "，不满足！";
    out << fontcolor(0) << endl;
}

} // namespace

// ---------------------------------------------------------------- CBracket

// The bracket's weld leg is typed on the weld page.
CBracket::CBracket() { m_Weld.SetRuleForm(CWeldFillet::ERules::Leg); }

CBracket::CBracket(const CBracket& other) : CLEle(other)
{
    m_Weld.SetRuleForm(CWeldFillet::ERules::Leg);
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

    CheckConstruct();
    for (const CResultInfo& row : GetResults())
        if (!row.m_bPassed)
            return false;
    return true;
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
        CResultInfo& r = AddCheckRow(LROW_RATIO, CString::Formatted(item, w.toD()), CString(), CString(), w.toD(),
                                     b.toD(), passed);
        r.m_nKey1 = plate.GetRowKey();
        if (out) {
            *out << tab << w;
            WriteAgainst(*out, passed, b);
        }
    };
    widthRow(m_FlangeTop, "牛腿上翼缘板宽度为%.2f");
    if (std::fabs((m_FlangeBottom.GetT() - m_FlangeTop.GetT()).toD()) > CReal::GetPrecition())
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
