#include "SecCom.h"

#include <cmath>
#include <memory>

#include "Dim.h"
#include "DimStyle.h"
#include "GBlock.h"
#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "Stream.h"

namespace {
const char* const kSecLayer = "Sec";
const char* const kDimLayer = "Dim";
// A member count no stored combination comes near; larger counts are
// taken for a damaged record rather than allocated.
const int32_t kMaxMembers = 10000;
} // namespace

CString SecPosName(int code)
{
    static const char* const names[] = {"默认位置",     "X轴对称",      "Y轴对称",       "Y=X对称",
                                        "Y=X和X轴对称", "Y=X和Y轴对称", "Y=X和原点对称", "原点对称"};
    return code >= 0 && code < 8 ? CString(names[code]) : CString();
}

CObj* CSecCom::CSecComCreate()
{
    return new CSecCom;
}

CSecCom::CSecCom() = default;

CSecCom::CSecCom(const CSecCom& other) : CSecBase()
{
    *this = other;
}

CSecCom& CSecCom::operator=(const CSecCom& other)
{
    if (this == &other)
        return *this;
    CSecBase::operator=(other);
    ForgetMeasured(); // drawn from the members and their places too
    m_ComData = other.m_ComData;
    m_SecList.clear();
    for (const CPtr<CSecBase>& sec : other.m_SecList)
        m_SecList.push_back(CPtr<CSecBase>(static_cast<CSecBase*>(sec->Clone())));
    m_PosList = other.m_PosList;
    m_bDrawn = false;
    return *this;
}

CSecCom::~CSecCom() = default;

CObj* CSecCom::Clone() const
{
    return new CSecCom(*this);
}

void CSecCom::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSecCom&>(other);
}

CString CSecCom::GetType() const
{
    return CString("Sec.Com.OtherCom");
}
CString CSecCom::GetDefaultDesc() const
{
    return CString("组合截面");
}

bool CSecCom::operator==(const CSecCom& other) const
{
    if (!CSecBase::operator==(other) || !m_ComData.IsEqual(other.m_ComData))
        return false;
    if (m_SecList.size() != other.m_SecList.size() || m_PosList.size() != other.m_PosList.size())
        return false;
    auto b = other.m_SecList.begin();
    for (auto a = m_SecList.begin(); a != m_SecList.end(); ++a, ++b)
        if (!(*a)->Comp(**b))
            return false;
    for (size_t i = 0; i < m_PosList.size(); ++i) {
        const SEC_POS &p = m_PosList[i], &q = other.m_PosList[i];
        if (p.type != q.type || p.x != q.x || p.y != q.y)
            return false;
    }
    return true;
}

bool CSecCom::CompSameType(const CObj& other) const
{
    const CSecCom* p = dynamic_cast<const CSecCom*>(&other);
    return p && *this == *p;
}

// ---------------------------------------------------------------- members

CSecBase* CSecCom::Member(size_t index) const
{
    if (index >= m_SecList.size())
        return nullptr;
    auto it = m_SecList.begin();
    std::advance(it, index);
    return it->get();
}

CReal CSecCom::M(size_t index, int id) const
{
    const CSecBase* sec = Member(index);
    if (!sec)
        return 0.0;
    // A member's dimension is read without measuring the member: the
    // checks read them, and a check leaves the section as it was.
    return id < 25 ? sec->Dimension(id) : sec->Get(id);
}

void CSecCom::AddSec(const CPtr<CSecBase>& sec, int type, const CReal& x, const CReal& y)
{
    if (!sec)
        return;
    m_SecList.push_back(CPtr<CSecBase>(static_cast<CSecBase*>(sec->Clone())));
    SEC_POS pos;
    pos.type = type;
    pos.x = x;
    pos.y = y;
    m_PosList.push_back(pos);
    m_bGraphChg = true;
}

void CSecCom::DelSec(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_SecList.size())
        return;
    auto it = m_SecList.begin();
    std::advance(it, index);
    m_SecList.erase(it);
    if (static_cast<size_t>(index) < m_PosList.size())
        m_PosList.erase(m_PosList.begin() + index);
    m_bGraphChg = true;
}

void CSecCom::ReplaceSec(int index, const CPtr<CSecBase>& sec, int type, const CReal& x, const CReal& y)
{
    if (!sec || index < 0 || static_cast<size_t>(index) >= m_SecList.size())
        return;
    auto it = m_SecList.begin();
    std::advance(it, index);
    *it = CPtr<CSecBase>(static_cast<CSecBase*>(sec->Clone()));
    if (static_cast<size_t>(index) >= m_PosList.size())
        m_PosList.resize(index + 1);
    SetPos(index, type, x, y);
    m_bGraphChg = true;
}

void CSecCom::ReplaceSec(const CPtr<CSecBase>& sec)
{
    if (!sec)
        return;
    const CString key = sec->GetType();
    for (CPtr<CSecBase>& member : m_SecList) {
        if (member->GetType() != key)
            continue;
        member->CopyFrom(*sec);
        member->GenGraph(true, true);
        member->GenMechanic();
    }
    GenSecPosList();
    m_bGraphChg = true;
}

CPtr<CSecBase> CSecCom::GetSec(int index, int& type, CReal& x, CReal& y) const
{
    const CSecBase* sec = index >= 0 ? Member(static_cast<size_t>(index)) : nullptr;
    if (!sec)
        return CPtr<CSecBase>();
    if (static_cast<size_t>(index) < m_PosList.size()) {
        const SEC_POS& p = m_PosList[index];
        type = p.type;
        x = p.x;
        y = p.y;
    }
    return CPtr<CSecBase>(static_cast<CSecBase*>(sec->Clone()));
}

const CPtr<CSecBase>& CSecCom::GetSec(const CString& key) const
{
    for (const CPtr<CSecBase>& member : m_SecList)
        if (member->GetType() == key)
            return member;
    m_NoSec = CPtr<CSecBase>();
    return m_NoSec;
}

CPtr<CSecBase>& CSecCom::GetSec(const CString& key)
{
    for (CPtr<CSecBase>& member : m_SecList)
        if (member->GetType() == key)
            return member;
    m_NoSec = CPtr<CSecBase>();
    return m_NoSec;
}

void CSecCom::AppendMember(CSecBase* sec)
{
    m_SecList.push_back(CPtr<CSecBase>(sec));
}

void CSecCom::ClearSec()
{
    m_SecList.clear();
    m_PosList.clear();
}

void CSecCom::SetPos(size_t index, int type, const CReal& x, const CReal& y)
{
    if (index >= m_PosList.size())
        return;
    m_PosList[index].type = type;
    m_PosList[index].x = x;
    m_PosList[index].y = y;
}

void CSecCom::SetComData(const CSecData& data)
{
    if (&data != &m_ComData)
        m_ComData = data;
    GenSecPosList();
    m_bGraphChg = true;
}

bool CSecCom::CheckMembers(CString& msg) const
{
    const std::vector<const char*> keys = MemberKeys();
    if (keys.empty())
        return true;
    if (m_SecList.size() != keys.size() || m_PosList.size() != keys.size()) {
        msg = CString("组合截面单肢数量不对");
        return false;
    }
    size_t i = 0;
    for (const CPtr<CSecBase>& member : m_SecList) {
        if (!member || member->GetType() != CString(keys[i++])) {
            msg = CString("组合截面单肢截面类型不对");
            return false;
        }
    }
    return true;
}

bool CSecCom::CheckData(CString& msg) const
{
    return CheckMembers(msg);
}

// ---------------------------------------------------------------- description

CString CSecCom::GetDesc() const
{
    std::vector<CString> descs;
    std::vector<int> counts;
    std::vector<const CSecBase*> seen;
    for (const CPtr<CSecBase>& member : m_SecList) {
        bool repeated = false;
        for (const CSecBase* earlier : seen)
            if (*earlier == *member) {
                repeated = true;
                break;
            }
        const CString desc = member->GetDesc();
        if (!repeated) {
            descs.push_back(desc);
            counts.push_back(1);
        } else {
            for (size_t k = 0; k < descs.size(); ++k)
                if (descs[k] == desc)
                    ++counts[k];
        }
        seen.push_back(member.get());
    }
    CString result;
    for (size_t k = 0; k < descs.size(); ++k) {
        if (k > 0)
            result += CString("+");
        if (counts[k] > 1) {
            CString n;
            n.Format("%d*", counts[k]);
            result += n;
        }
        result += descs[k];
    }
    return result;
}

bool CSecCom::IsColdFormed() const
{
    if (m_SecList.empty())
        return false;
    for (const auto& member : m_SecList)
        if (!member || !member->IsColdFormed())
            return false;
    return true;
}

CString CSecCom::GetMatDesc() const
{
    return m_SecList.empty() ? CString() : m_SecList.front()->GetMatDesc();
}

CReal CSecCom::GetLinearWeight()
{
    double w = 0.0;
    for (CPtr<CSecBase>& member : m_SecList)
        w += member->GetLinearWeight().toD();
    return w;
}

CRt2D CSecCom::GetRt2D() const
{
    return CRt2D();
}

// ---------------------------------------------------------------- stream

void CSecCom::Save(CStream& ar)
{
    SaveCommon(ar);
    m_ComData.Save(ar);
    ar << static_cast<int32_t>(m_SecList.size());
    for (CPtr<CSecBase>& member : m_SecList)
        member->SaveContent(ar);
    ar << static_cast<int32_t>(m_PosList.size());
    for (const SEC_POS& p : m_PosList)
        ar << p.type << p.x << p.y;
}

void CSecCom::Load(CStream& ar)
{
    LoadCommon(ar);
    m_ComData.Load(ar);
    // Members and placements are read aside and taken only when they agree:
    // a record whose counts differ, or whose members are not those of the
    // combination, would leave members without a place (or the reverse).
    int32_t n = 0;
    ar >> n;
    if (n < 0 || n > kMaxMembers)
        CStream::ThrowReadError();
    CPtrlist<CSecBase> secs;
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<CObj> obj(CObj::LoadContent(ar));
        CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
        if (!sec)
            CStream::ThrowReadError();
        obj.release();
        secs.push_back(CPtr<CSecBase>(sec));
    }
    int32_t m = 0;
    ar >> m;
    if (m != n)
        CStream::ThrowReadError();
    std::vector<SEC_POS> pos(static_cast<size_t>(m));
    for (SEC_POS& p : pos)
        ar >> p.type >> p.x >> p.y;
    const std::vector<const char*> keys = MemberKeys();
    if (!keys.empty()) {
        if (keys.size() != secs.size())
            CStream::ThrowReadError();
        size_t i = 0;
        for (const CPtr<CSecBase>& sec : secs)
            if (sec->GetType() != CString(keys[i++]))
                CStream::ThrowReadError();
    }
    m_SecList.clear();
    for (const CPtr<CSecBase>& sec : secs)
        m_SecList.push_back(sec);
    m_PosList.swap(pos);
}

// ---------------------------------------------------------------- drawing

void CSecCom::GenGraph(bool withDims, bool preview) const
{
    m_bDrawn = false;
    m_DimAdjust = 0;
    if (!InitGraph(withDims, preview))
        return;
    CGraph& g = *m_pGraph;
    if (CDimStyle* style = g.GetCurDimStyle())
        style->SetPrecision(0);
    if (m_SecList.empty())
        return;
    m_bGraphChg = false;
    g.SetCurLayer(CString(kSecLayer));

    size_t i = 0;
    for (const CPtr<CSecBase>& member : m_SecList) {
        if (i >= m_PosList.size())
            break;
        const SEC_POS& pos = m_PosList[i++];
        member->GenGraph(false, preview);
        // A member whose data fail its own check keeps no outline of its
        // own (an earlier drawing of other data must not stand in for it).
        if (member->IsGraphChanged())
            continue;
        CPtr<CGraph> mg = member->GetGraph(true, true);
        if (!mg)
            continue;
        CGBlock* block = g.GetMani()->Add(*mg);
        if (!block)
            continue;
        const CReal cx = block->GetCx(), cy = block->GetCy();
        block->MoveXY(-cx, -cy);
        switch (pos.type) {
        case 1: block->Mirror(0.0, 0.0, 100.0, 0.0); break;
        case 2: block->Mirror(0.0, 0.0, 0.0, 100.0); break;
        case 3: block->Mirror(0.0, 0.0, 100.0, 100.0); break;
        case 4:
            block->Mirror(0.0, 0.0, 100.0, 100.0);
            block->Mirror(0.0, 0.0, 100.0, 0.0);
            break;
        case 5:
            block->Mirror(0.0, 0.0, 100.0, 100.0);
            block->Mirror(0.0, 0.0, 0.0, 100.0);
            break;
        case 6:
            block->Mirror(0.0, 0.0, 100.0, 100.0);
            block->Mirror(CReal(0.0), CReal(0.0));
            break;
        case 7: block->Mirror(CReal(0.0), CReal(0.0)); break;
        default: break;
        }
        block->MoveXY(pos.x, pos.y);
    }

    const CString type = GetType();
    if (type != CString("Sec.RC.SHPP") && type != CString("Sec.RC.SHPPP") && type != CString("Sec.RC.SHPPPP"))
        for (int id : {SEC_AX, SEC_AY, SEC_IT})
            m_Data[id] = GetMechanic(id);

    if (type == CString("Sec.Com.OtherCom") && withDims) {
        const CRt2D r = g.GetRt2D(CString(kSecLayer));
        const CReal W = r.right - r.left, H = r.top - r.bottom;
        const double m = (H > W ? H : W).toD();
        g.SetCurLayer(CString(kDimLayer));
        AddDim(r.right.toD(), r.bottom.toD(), r.right.toD(), r.top.toD(), r.right.toD() + 0.15 * m, 0.0);
        AddDim(r.left.toD(), r.bottom.toD(), r.right.toD(), r.bottom.toD(), 0.0, r.bottom.toD() - 0.15 * m);
        g.SetCurLayer(CString(kSecLayer));
    }
    GenMechanic();
    m_bDrawn = true;
}

void CSecCom::BeginDims(bool adjust) const
{
    m_pGraph->SetCurLayer(CString(kDimLayer));
    m_DimAdjust = adjust ? 10 : 0;
}

void CSecCom::AddDim(double x1, double y1, double x2, double y2, double px, double py) const
{
    CDim* d = m_pGraph->GetMani()->Add(CDim(CPt2D(x1, y1), CPt2D(x2, y2), CPt2D(px, py), CString()));
    if (d && m_DimAdjust != 0)
        d->SetTextAdjustPos(m_DimAdjust);
}

// ---------------------------------------------------------------- properties

void CSecCom::GenMechanic() const
{
    if (!m_pGraph || IsDataInvalid())
        return;
    CGraph& g = *m_pGraph;
    const CString sec(kSecLayer);
    if (std::fabs(g.GetArea(sec).toD()) <= 0.0)
        return;
    g.MoveXY(-g.GetCx(sec), -g.GetCy(sec));
    m_Data[SEC_A] = GetMechanic(SEC_A);
    const CRt2D r = g.GetRt2D(sec);
    m_Data[SEC_CX] = -r.left;
    m_Data[SEC_CY] = -r.bottom;
    for (int id : {SEC_IX, SEC_IY, SEC_IXY})
        m_Data[id] = GetMechanic(id);
    const double ix = m_Data.Value(SEC_IX).toD(), iy = m_Data.Value(SEC_IY).toD();
    const double a = m_Data.Value(SEC_A).toD();
    // An outline with no extent on a side has no modulus there: 0, not 0 / 0.
    const double ymax = g.GetYmax(sec).toD(), xmax = g.GetXmax(sec).toD();
    m_Data[SEC_WX] = ymax > 0.0 ? ix / ymax : 0.0;
    m_Data[SEC_WY] = xmax > 0.0 ? iy / xmax : 0.0;
    m_Data[SEC_IXR] = std::sqrt(ix / a);
    m_Data[SEC_IYR] = std::sqrt(iy / a);
}

CReal CSecCom::GetMechanic(int id) const
{
    if (id == SEC_AX || id == SEC_AY || id == SEC_IT) {
        double sum = 0.0;
        for (const CPtr<CSecBase>& member : m_SecList)
            sum += member->Get(id).toD();
        return sum;
    }
    return CSecBase::GetMechanic(id);
}

// ---------------------------------------------------------------- report

void OutputComLine(COutput& out, const char* label, const char* symbol, const char* subscript, const CReal& value)
{
    OutputSecDimLine(out, label, 3, symbol, subscript, value);
}

void OutputComGapLines(COutput& out, const CReal& D, const CRt2D& outer)
{
    OutputComLine(out, "上翼水平间距", "D", "  ", D);
    OutputComLine(out, "截面外包高度", "H", "  ", outer.Height());
    OutputComLine(out, "截面外包宽度", "B", "  ", outer.Width());
}

void CSecCom::Output(COutput& out, bool /*detailed*/)
{
    if (m_SecList.empty()) {
        out << tab << CString("组合截面无任何信息，请添加单肢截面") << endl;
        return;
    }
    // The extent and the property table come from the drawing: bring it up
    // to date first, as any read of a property would.
    Get(SEC_A);
    out << tab << CString("截面型号:") << GetDesc() << endl;
    out << tab << CString("钢材组合截面") << endl;
    out << tab << CString("截面材料类型:") << GetMatDesc() << endl;
    out << tab << CString("截面每米质量:") << RoundForOutput(SEC_B, GetLinearWeight() * CReal(100.0), 2, 1.0).toD()
        << CString("kg/m") << endl;
    out << endl << tab << CString("截面几何参数如下:") << endl;
    OutputBasic(out);
    out << endl << tab << CString("截面力学参数如下:") << endl;
    m_Data.Output(out);
    OutputOther(out);
}

void CSecCom::OutputBasic(COutput& out)
{
    const CRt2D r = m_pGraph ? m_pGraph->GetRt2D(CString(kSecLayer)) : CRt2D();
    OutputComLine(out, "截面外包高度", "H", "  ", r.top - r.bottom);
    OutputComLine(out, "截面外包宽度", "B", "  ", r.right - r.left);
}

void CSecCom::OutputOther(COutput& out)
{
    out << endl << CString("======================================================");
    out << endl << CString("组合截面单肢1具体信息:") << endl;
    if (m_SecList.empty())
        return;
    std::vector<CSecBase*> written;
    int j = 2;
    for (CPtr<CSecBase>& member : m_SecList) {
        bool repeated = false;
        for (CSecBase* earlier : written)
            if (*earlier == *member)
                repeated = true;
        if (written.empty()) {
            member->Output(out, !member->IsBasicData());
        } else if (!repeated) {
            out << endl << CString("--------------------------------------------------------") << endl;
            out << CString("组合截面单肢") << j++ << CString("具体信息:") << endl;
            member->Output(out, !member->IsBasicData());
        }
        written.push_back(member.get());
    }
}
