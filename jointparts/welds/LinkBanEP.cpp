// The end plate's data, record, report and layout from the member end.
#include "LinkBanEP.h"

#include <cmath>

#include "LinkSecI.h"
#include "Output.h"
#include "Stream.h"

namespace {

// A flag is stored as four bytes, the first holding it.
void SaveFlag(CStream& ar, bool b)
{
    const uint8_t flag[4] = {static_cast<uint8_t>(b ? 1 : 0), 0, 0, 0};
    ar.Write(flag, sizeof flag);
}

void LoadFlag(CStream& ar, bool& b)
{
    uint8_t flag[4] = {0, 0, 0, 0};
    ar.Read(flag, sizeof flag);
    if (ar.IsAttached())
        b = flag[0] != 0;
}

// A stored count of entries of `size` bytes each; one the record cannot
// hold is damage.
size_t LoadCount(CStream& ar, uint64_t size)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0 || (ar.IsAttached() && static_cast<uint64_t>(n) * size > ar.GetRemaining()))
        CStream::ThrowReadError();
    return static_cast<size_t>(n);
}

bool Near(const CReal& a, const CReal& b)
{
    return CReal(a) == CReal(b);
}

} // namespace

QD_IMPLEMENT_LELE(CLinkBanEP, "LEle.LinkBan.EP")

CLinkBanEP::CLinkBanEP() = default;

CLinkBanEP::CLinkBanEP(const CLinkBanEP& other) : CLinkBanRect(other)
{
    *this = other;
}

CLinkBanEP& CLinkBanEP::operator=(const CLinkBanEP& other)
{
    if (this == &other)
        return *this;
    CLinkBanRect::operator=(other);
    m_BoltGroup = other.m_BoltGroup;
    m_Ribs = other.m_Ribs;
    m_Line = other.m_Line;
    m_nSide = other.m_nSide;
    m_bReverseOutput = other.m_bReverseOutput;
    m_L1 = other.m_L1;
    m_L2 = other.m_L2;
    m_ExtraWidth = other.m_ExtraWidth;
    m_SecBan1 = other.m_SecBan1;
    m_SecBan2 = other.m_SecBan2;
    m_SecBan3 = other.m_SecBan3;
    m_Parts = other.m_Parts;
    m_bFix = other.m_bFix;
    m_nCurEle = other.m_nCurEle;
    m_bHasL1Ban = other.m_bHasL1Ban;
    m_bHasL2Ban = other.m_bHasL2Ban;
    m_L1T = other.m_L1T;
    m_L2T = other.m_L2T;
    for (int i = 0; i < 3; ++i)
        m_MemberT[i] = other.m_MemberT[i];
    m_WebSteel = other.m_WebSteel;
    m_MateWidth = other.m_MateWidth;
    m_MateT = other.m_MateT;
    m_StockShort = other.m_StockShort;
    m_bDesigned = other.m_bDesigned;
    m_DesignM = other.m_DesignM;
    m_DesignV = other.m_DesignV;
    m_DesignN = other.m_DesignN;
    return *this;
}

void CLinkBanEP::SetMemberT(const CReal& tf1, const CReal& tw, const CReal& tf3, const CPtr<CMatSteel>& webSteel)
{
    m_MemberT[0] = tf1;
    m_MemberT[1] = tw;
    m_MemberT[2] = tf3;
    m_WebSteel = webSteel;
}

CReal CLinkBanEP::GetFlange1T() const
{
    return m_MemberT[0] > 0.0 ? m_MemberT[0] : m_SecBan1.GetT();
}

CReal CLinkBanEP::GetWebT() const
{
    return m_MemberT[1] > 0.0 ? m_MemberT[1] : m_SecBan2.GetT();
}

CReal CLinkBanEP::GetFlange3T() const
{
    return m_MemberT[2] > 0.0 ? m_MemberT[2] : m_SecBan3.GetT();
}

CReal CLinkBanEP::GetWebF() const
{
    const CPtr<CMatSteel> steel = m_WebSteel ? m_WebSteel : m_SecBan2.GetMat();
    return steel ? steel->GetF(GetWebT(), QD_CODE_GB50017) : CReal(0.0);
}

CLinkBanEP::~CLinkBanEP() = default;

double CLinkBanEP::ShopLength(double mm)
{
    const double half = std::round(2.0 * mm) / 2.0;
    if (std::fabs(mm - half) < 1e-6)
        return half;
    return std::round(mm);
}

CString CLinkBanEP::GetDesc() const
{
    return "LEle.LinkBan.EP";
}

CRuleTable CLinkBanEP::InputRules() const
{
    std::vector<SInputRule> rules;
    for (int32_t i = 0; i < GetPartNum(); ++i) {
        rules.push_back({2 * i, ERefuse::Below, 0.0, "端板板件序列中的板厚不得小于零！"});
        rules.push_back({2 * i + 1, ERefuse::Below, 0.0, "端板板件序列中的加劲肋高度不得小于零！"});
    }
    return CRuleTable(std::move(rules));
}

bool CLinkBanEP::InputValue(int32_t field, double& value) const
{
    const int32_t i = field / 2;
    if (field < 0 || i >= GetPartNum())
        return false;
    value = (field % 2 ? GetEleH(i) : GetEleT(i)).toD();
    return true;
}

void CLinkBanEP::Save(CStream& ar)
{
    CLinkBanRect::Save(ar);
    m_BoltGroup.Save(ar);
    ar << static_cast<int32_t>(m_Ribs.size());
    for (CLinkBanRib& rib : m_Ribs)
        rib.Save(ar);
    ar << m_Line.GetStPt().x << m_Line.GetStPt().y << m_Line.GetEdPt().x << m_Line.GetEdPt().y;
    ar << m_nSide;
    SaveFlag(ar, m_bReverseOutput);
    ar << m_L1 << m_L2 << m_ExtraWidth;
    m_SecBan1.Save(ar);
    m_SecBan2.Save(ar);
    m_SecBan3.Save(ar);
    const int32_t n = GetPartNum();
    ar << n;
    for (const SPart& p : m_Parts)
        ar << p.kind;
    ar << n;
    for (const SPart& p : m_Parts)
        ar << p.t;
    ar << n;
    for (const SPart& p : m_Parts)
        ar << p.h;
    ar << n;
    for (const SPart& p : m_Parts)
        ar << p.dist;
    SaveFlag(ar, m_bFix);
    ar << m_nCurEle;
    SaveFlag(ar, m_bHasL1Ban);
    SaveFlag(ar, m_bHasL2Ban);
    ar << m_L1T << m_L2T;
}

void CLinkBanEP::Load(CStream& ar)
{
    CLinkBanRect::Load(ar);
    // The bolt group appends what it reads to its layout.
    m_BoltGroup.ResetFigure();
    m_BoltGroup.Load(ar);
    // A rib record is far longer than one byte: the count is only bounded.
    std::vector<CLinkBanRib> ribs(LoadCount(ar, 1));
    for (CLinkBanRib& rib : ribs)
        rib.Load(ar);
    m_Ribs.swap(ribs);
    CReal x1, y1, x2, y2;
    ar >> x1 >> y1 >> x2 >> y2;
    m_Line = CLine(x1, y1, x2, y2);
    ar >> m_nSide;
    LoadFlag(ar, m_bReverseOutput);
    ar >> m_L1 >> m_L2 >> m_ExtraWidth;
    m_SecBan1.Load(ar);
    m_SecBan2.Load(ar);
    m_SecBan3.Load(ar);
    // The four lists describe one sequence: lists of different lengths are
    // a damaged record.
    std::vector<SPart> parts(LoadCount(ar, 4));
    for (SPart& p : parts)
        ar >> p.kind;
    for (CReal SPart::*field : {&SPart::t, &SPart::h, &SPart::dist}) {
        if (LoadCount(ar, 8) != parts.size())
            CStream::ThrowReadError();
        for (SPart& p : parts)
            ar >> p.*field;
    }
    m_Parts.swap(parts);
    LoadFlag(ar, m_bFix);
    ar >> m_nCurEle;
    LoadFlag(ar, m_bHasL1Ban);
    LoadFlag(ar, m_bHasL2Ban);
    ar >> m_L1T >> m_L2T;
    // What the record does not hold comes again from the next Generate.
    SetMemberT(0.0, 0.0, 0.0, CPtr<CMatSteel>());
    SetMateFlange(0.0, 0.0);
}

bool CLinkBanEP::operator==(const CLinkBanEP& other) const
{
    if (!(CLinkBanRect::operator==(other) && m_BoltGroup == other.m_BoltGroup && m_Ribs == other.m_Ribs &&
          m_Line == other.m_Line && m_nSide == other.m_nSide && m_bReverseOutput == other.m_bReverseOutput &&
          m_L1 == other.m_L1 && m_L2 == other.m_L2 && m_ExtraWidth == other.m_ExtraWidth &&
          m_SecBan1 == other.m_SecBan1 && m_SecBan2 == other.m_SecBan2 && m_SecBan3 == other.m_SecBan3 &&
          m_bFix == other.m_bFix && m_nCurEle == other.m_nCurEle && m_bHasL1Ban == other.m_bHasL1Ban &&
          m_bHasL2Ban == other.m_bHasL2Ban && m_L1T == other.m_L1T && m_L2T == other.m_L2T &&
          m_Parts.size() == other.m_Parts.size()))
        return false;
    for (size_t i = 0; i < m_Parts.size(); ++i) {
        const SPart &a = m_Parts[i], &b = other.m_Parts[i];
        if (a.kind != b.kind || a.t != b.t || a.h != b.h || a.dist != b.dist)
            return false;
    }
    return true;
}

void CLinkBanEP::SetLine(const CLine& line)
{
    m_Line = line;
    m_Ly = m_Line.GetLength() + m_L1 + m_L2;
}

void CLinkBanEP::SetL1(const CReal& l1)
{
    m_L1 = l1;
    m_Ly = m_Line.GetLength() + m_L1 + m_L2;
}

void CLinkBanEP::SetL2(const CReal& l2)
{
    m_L2 = l2;
    m_Ly = m_Line.GetLength() + m_L1 + m_L2;
}

void CLinkBanEP::SetExtraWidth(const CReal& w)
{
    m_ExtraWidth = w;
    m_Lx = m_SecBan1.GetLx() + m_ExtraWidth;
}

void CLinkBanEP::AddPart(int kind, const CReal& dist, const CReal& t, const CReal& h)
{
    InsertPart(GetPartNum(), kind, dist, t, h);
}

void CLinkBanEP::InsertPart(int i, int kind, const CReal& dist, const CReal& t, const CReal& h)
{
    SPart p;
    p.kind = kind;
    p.t = t;
    p.h = h;
    p.dist = dist;
    m_Parts.insert(m_Parts.begin() + i, p);
}

void CLinkBanEP::RemovePart(int i)
{
    m_Parts.erase(m_Parts.begin() + i);
}

void CLinkBanEP::ClearParts()
{
    std::vector<SPart>().swap(m_Parts);
}

CReal CLinkBanEP::GetPartPos(int i) const
{
    CReal y;
    for (int j = 0; j <= i; ++j)
        y += Dist(j);
    return y;
}

void CLinkBanEP::SetID(int32_t& next)
{
    CLinkBanRect::SetID(next++);
    for (CLinkBanRib& rib : m_Ribs)
        rib.SetID(static_cast<int64_t>(next++));
}

void CLinkBanEP::OutputBasicInfo(const CString& title, COutput* out) const
{
    if (!out)
        return;
    if (!title.IsEmpty())
        *out << tab << title << endl;
    *out << tab << "板采用：宽(mm)×长(mm)：" << ShopText(m_Lx.toD()) << "×"
         << ShopText((m_Line.GetLength() + m_L1 + m_L2).toD()) << "，厚(mm)：" << GetT() << endl;
    m_BoltGroup.OutputBasicInfo("螺栓采用：", out);
    *out << tab << "端板上从受拉端到受压端的零件排列为：" << endl;
    for (int i = 0; i < GetPartNum(); ++i) {
        const SPart& p = m_Parts[static_cast<size_t>(i)];
        *out << tab << tab << CString::Formatted("第%d排：", i + 1);
        switch (p.kind) {
        case PART_FLANGE: *out << "翼缘"; break;
        case PART_BOLT: *out << "螺栓"; break;
        default: *out << CString::Formatted("加劲板(%.0f(mm)×%.0f(mm))", p.h.toD(), p.t.toD()); break;
        }
        // The distances between the positions the shop sets out.
        const double at = ShopLength(GetPartPos(i).toD()), before = i > 0 ? ShopLength(GetPartPos(i - 1).toD()) : 0.0;
        *out << "，" << (i == 0 ? "距边缘距离为：" : "距前一个零件的距离为：") << ShopText(at - before) << " mm"
             << endl;
    }
}

// ---------------------------------------------------------------- layout

void CLinkBanEP::FlangeIndices(int& i1, int& i2) const
{
    i1 = i2 = -1;
    for (int i = 0; i < GetPartNum(); ++i) {
        if (GetType(i) != PART_FLANGE)
            continue;
        if (i1 < 0)
            i1 = i;
        else if (i2 < 0)
            i2 = i;
    }
}

void CLinkBanEP::Generate(CLinkSecI& end, int side, bool twoPlates)
{
    const CLine cross1(end.Line3().GetStPt(), end.Line4().GetStPt());
    const CLine cross2(end.Line1().GetStPt(), end.Line2().GetStPt());
    const CLine& cT = side == -1 ? cross2 : cross1;
    const CLine& cC = side == -1 ? cross1 : cross2;
    const CReal B1 = end.Get(SEC_B1);
    const CPtr<CMatSteel> own = GetMat();

    const CPtr<CMatSteel> webSteel = end.GetSec() ? CPtr<CMatSteel>(end.GetSec()->GetMat()) : CPtr<CMatSteel>();
    SetMemberT(cT.GetLength(), end.Get(SEC_TW), cC.GetLength(), webSteel);
    // The section plates stand for the member's flanges and web: each takes
    // the member's own thickness, not the length its cut leaves on a sloped
    // plate (the flange's footprint there, which the layout and the checks
    // take through the member thicknesses above). They keep the record's
    // library plates when the member's plate is thicker than any stock
    // plate: nothing is cut from them, and the member's own thicknesses are
    // what the plate works with.
    const CReal tfT = end.Get(side == -1 ? SEC_TF2 : SEC_TF1), tfC = end.Get(side == -1 ? SEC_TF1 : SEC_TF2);
    m_SecBan1.SetLx(B1);
    m_Lx = B1 + m_ExtraWidth;
    m_SecBan1.PickSBan(tfT > 0.0 ? tfT : cT.GetLength(), own);
    m_SecBan2.SetLx(end.Line2().GetStPt().GetDist(end.Line3().GetStPt()));
    m_SecBan2.PickSBan(end.Get(SEC_TW), webSteel);
    m_SecBan3.SetLx(B1);
    m_SecBan3.PickSBan(tfC > 0.0 ? tfC : cC.GetLength(), own);

    int i1 = -1, i2 = -1;
    FlangeIndices(i1, i2);
    // A sequence without its two flanges cannot be fitted to the member: it
    // starts again from the two flanges.
    if (i2 < 0) {
        ClearParts();
        AddPart(PART_FLANGE, m_L1 + GetFlange1T() / 2.0, cT.GetLength());
        AddPart(PART_FLANGE, cT.GetMidPt().GetDist(cC.GetMidPt()), cC.GetLength());
    } else {
        SetEleT(i1, cT.GetLength());
        SetEleT(i2, cC.GetLength());
        CReal S;
        for (int i = i1 + 1; i <= i2; ++i)
            S += Dist(i);
        const CReal X = S + GetFlange1T() / 2.0 + GetFlange3T() / 2.0;
        const CReal D = m_Line.GetLength() - X;
        // The tension half keeps its distances from the tension edge, the
        // compression half moves with the compression flange and a part on
        // the middle stays centred.
        CReal a = -(X / 2.0) - m_L1;
        // A plate already fitted to its member stays as it is: adding what
        // rounding leaves of the last fit would move its parts at every
        // layout.
        for (int i = 0; i < GetPartNum() && !Near(D, 0.0); ++i) {
            a += Dist(i);
            if (a > 0.0) {
                Dist(i) += D;
                break;
            }
            if (Near(a, 0.0) && i + 1 < GetPartNum()) {
                Dist(i) += D / 2.0;
                Dist(i + 1) += D / 2.0;
                break;
            }
        }
    }

    m_BoltGroup.ClearLinkBan();
    m_BoltGroup.AddLinkBan(this);
    if (twoPlates)
        m_BoltGroup.AddLinkBan(this);
    GenerateElements();
}

void CLinkBanEP::GenerateElements()
{
    // Each stiffener is laid again from its part, but a thickness the plate
    // library cannot give leaves it the plate it had (and the refusal said).
    std::vector<CLinkBanRib> previous;
    previous.swap(m_Ribs);
    m_BoltGroup.ResetFigure();
    m_BoltGroup.AddCol(2);
    m_BoltGroup.AddColDist(m_SecBan1.GetLx() / 2.0);
    CReal r;
    bool first = true;
    for (int i = GetPartNum() - 1; i >= 0; --i) {
        if (GetType(i) == PART_BOLT) {
            m_BoltGroup.AddRow(1);
            m_BoltGroup.AddRowDist(first ? CReal(0.0) : r);
            first = false;
            r = 0.0;
        }
        r += Dist(i);
    }
    for (int i = 0; i < GetPartNum(); ++i) {
        if (GetType(i) != PART_RIB)
            continue;
        CLinkBanRib rib;
        rib.ResizeInsPt(2);
        rib.SetLx((m_SecBan1.GetLx() - GetWebT()) / 2.0);
        rib.SetLy(GetEleH(i));
        if (m_Ribs.size() < previous.size()) {
            const CLinkBanRib& was = previous[m_Ribs.size()];
            rib.SetSBans(was.GetSBans());
            rib.SetSBan(was.GetSBan());
        }
        rib.SetSBan(GetEleT(i), GetMat());
        m_Ribs.push_back(rib);
    }
}

void CLinkBanEP::Mirror()
{
    m_L2 = m_L1;
    const CReal middle = m_L1 + m_Line.GetLength() / 2.0;
    std::vector<SPart> stay;
    CReal tC, y, lastPos;
    for (const SPart& p : m_Parts) {
        y += p.dist;
        if (y > middle) {
            if (p.kind == PART_FLANGE && tC == 0.0)
                tC = p.t;
            continue;
        }
        stay.push_back(p);
        lastPos = y;
    }
    m_Parts = stay;
    if (stay.empty())
        return;
    const CReal shift = (GetFlange3T() - GetFlange1T()) / 2.0;
    const CReal a = lastPos - middle;
    // The image of each staying part, from the last back to the first; the
    // image of a part lies as far beyond the middle as the part before it.
    for (size_t j = stay.size(); j-- > 0;) {
        CReal dist;
        if (j + 1 == stay.size()) {
            if (Near(a, 0.0))
                continue;
            dist = std::fabs(2.0 * a.toD());
        } else {
            dist = stay[j + 1].dist;
        }
        SPart image = stay[j];
        image.dist = dist;
        if (image.kind == PART_FLANGE) {
            image.dist -= shift;
            image.t = tC;
            image.h = 0.0;
        }
        m_Parts.push_back(image);
    }
}

CLinkBanEP CLinkBanEP::Turned() const
{
    CLinkBanEP t(*this);
    const CReal total = m_Line.GetLength() + m_L1 + m_L2;
    t.m_Parts.clear();
    // Part i at p from the tension edge lies at total - p from the other.
    CReal next = total;
    for (int i = GetPartNum() - 1; i >= 0; --i) {
        SPart p = m_Parts[static_cast<size_t>(i)];
        const CReal pos = GetPartPos(i);
        p.dist = next - pos;
        next = pos;
        t.m_Parts.push_back(p);
    }
    t.m_Line = CLine(m_Line.GetEdPt(), m_Line.GetStPt());
    t.SetL1(m_L2);
    t.SetL2(m_L1);
    t.m_SecBan1 = m_SecBan3;
    t.m_SecBan3 = m_SecBan1;
    t.m_MemberT[0] = m_MemberT[2];
    t.m_MemberT[2] = m_MemberT[0];
    t.m_bHasL1Ban = m_bHasL2Ban;
    t.m_bHasL2Ban = m_bHasL1Ban;
    t.m_L1T = m_L2T;
    t.m_L2T = m_L1T;
    t.m_nSide = -m_nSide;
    // The rows and ribs follow the turned sequence; the plates the bolts
    // clamp (a copy does not carry them) stay those of this plate.
    t.GenerateElements();
    t.m_BoltGroup.ClearLinkBan();
    for (int i = 0; i < m_BoltGroup.GetLinkBanNum(); ++i)
        t.m_BoltGroup.AddLinkBan(m_BoltGroup.GetLinkBan(i));
    t.SetOutput(GetOutput());
    return t;
}

void CLinkBanEP::ListLaid(CLaidValues& out) const
{
    CLinkBanRect::ListLaid(out);
    m_BoltGroup.ListLaid(out);
    for (const CLinkBanRib& rib : m_Ribs)
        rib.ListLaid(out);
    LEleListLineLaid("所接构件端线坐标", m_Line, out);
    for (const CReal* v : {&m_L1, &m_L2, &m_ExtraWidth, &m_L1T, &m_L2T})
        out.push_back({"伸出尺寸", v->toD()});
    for (const CLinkBanRect* plate : {&m_SecBan1, &m_SecBan2, &m_SecBan3})
        plate->ListLaid(out);
    for (const SPart& p : m_Parts)
        for (const CReal* v : {&p.t, &p.h, &p.dist})
            out.push_back({"分段尺寸", v->toD()});
}
