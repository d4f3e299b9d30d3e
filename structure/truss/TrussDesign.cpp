// The plane truss base: building nodes and bars, storage, the analysis run,
// the bar and deflection rows, and the drawing.
#include "TrussDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Code.h"
#include "Code50018.h"
#include "Dib.h"
#include "Graph.h"
#include "Illustrator.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "MessageSink.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "Stream.h"
#include "StoredMembers.h"
#include "StreamFlag.h"

namespace {

// The slenderness of a T bar about its axis of symmetry y with the twist it
// couples with (GB 50017-2003 5.1.2-3, Iω = 0): the shear centre lies at
// the flange's mid-plane, e0 from the centroid.
struct STeeTorsion {
    double e0 = 0.0, i02 = 0.0, lambdaZ = 0.0, lambdaYZ = 0.0;
};

STeeTorsion TeeTorsion(const CSecBase& S, double lambdaY)
{
    STeeTorsion t;
    const double H = S.Get(SEC_H).toD(), Tf = S.Get(SEC_TF).toD(), Cy = S.Get(SEC_CY).toD();
    const double A = std::fabs(S.Get(SEC_A).toD()), It = S.Get(SEC_IT).toD();
    const double ix = S.Get(SEC_IXR).toD(), iy = S.Get(SEC_IYR).toD();
    t.e0 = H - Tf / 2.0 - Cy;
    t.i02 = t.e0 * t.e0 + ix * ix + iy * iy;
    t.lambdaZ = std::sqrt(t.i02 * A / (It / 25.7));
    const double y2 = lambdaY * lambdaY, z2 = t.lambdaZ * t.lambdaZ, s = y2 + z2;
    const double root = std::sqrt(s * s - 4.0 * (1.0 - t.e0 * t.e0 / t.i02) * y2 * z2);
    t.lambdaYZ = std::sqrt((s + root) / 2.0);
    return t;
}

// A stored count: refused when negative or larger than the rest of the
// stream could hold at minBytes per element.
// The stored members of every truss in stream order: the record, the
// assignment and the comparison walk this one list. The engineer sets the
// deflection limits: the item and its sheet exchange the design by
// assignment.
const auto VisitTrussBase = [](auto& v) {
    using T = CTrussDesign;
    v.List(&T::m_TopLen, sizeof(CReal));
    v.List(&T::m_BottomLen, sizeof(CReal));
    v.List(&T::m_PanelNum, sizeof(int32_t));
    // A bar holds at least its four coordinates and a type key; a node its
    // two coordinates, three words and seven loads.
    v.Records(&T::m_Lines, 4 * 8 + 5);
    v.Records(&T::m_Points, 2 * 8 + 3 * 4 + 7 * 8);
    v.Real(&T::m_Height);
    v.Real(&T::m_TopBraceLen);
    v.Real(&T::m_BottomBraceLen);
    v.Real(&T::m_Reserved1);
    v.Real(&T::m_Reserved2);
    v.Int(&T::m_VertWebType);
    v.Real(&T::m_DefLimit);
    v.Real(&T::m_LiveDefLimit);
    v.Real(&T::m_ConsDefLimit);
    v.Real(&T::m_WeightFactor);
    v.Flag(&T::m_SelfWeight);
    v.Flag(&T::m_OutPlaneFixed);
};

const char* const kNoSectionSave = "某些构件没有指定截面，无法保存！";

} // namespace

// ---------------------------------------------------------------- nodes

CTrussPoint::CTrussPoint(const CTrussPoint& other)
    : m_Pt(other.m_Pt), m_Support(other.m_Support), m_Select(other.m_Select), m_ID(other.m_ID), m_Dead(other.m_Dead),
      m_Live(other.m_Live), m_Hang(other.m_Hang), m_ConsLive(other.m_ConsLive), m_ConsDead(other.m_ConsDead),
      m_Wind(other.m_Wind), m_Point(other.m_Point)
{
}

CTrussPoint& CTrussPoint::operator=(const CTrussPoint& other)
{
    m_Pt = other.m_Pt;
    m_Support = other.m_Support;
    m_Select = other.m_Select;
    m_ID = other.m_ID;
    m_Dead = other.m_Dead;
    m_Live = other.m_Live;
    m_Hang = other.m_Hang;
    m_ConsLive = other.m_ConsLive;
    m_ConsDead = other.m_ConsDead;
    m_Wind = other.m_Wind;
    m_Point = other.m_Point;
    return *this;
}

bool CTrussPoint::operator==(const CTrussPoint& o) const
{
    return m_Pt == o.m_Pt && m_ID == o.m_ID && m_Support == o.m_Support && m_Select == o.m_Select &&
           m_Dead == o.m_Dead && m_Live == o.m_Live && m_Hang == o.m_Hang && m_ConsLive == o.m_ConsLive &&
           m_ConsDead == o.m_ConsDead && m_Wind == o.m_Wind && m_Point == o.m_Point;
}

void CTrussPoint::Save(CStream& ar) const
{
    ar << m_Pt.x << m_Pt.y << m_ID;
    WriteFlag(ar, m_Support);
    WriteFlag(ar, m_Select);
    ar << m_Dead << m_Live << m_ConsLive << m_Wind << m_ConsDead << m_Hang << m_Point;
}

void CTrussPoint::Load(CStream& ar)
{
    ar >> m_Pt.x >> m_Pt.y >> m_ID;
    m_Support = ReadFlag(ar);
    m_Select = ReadFlag(ar);
    ar >> m_Dead >> m_Live >> m_ConsLive >> m_Wind >> m_ConsDead >> m_Hang >> m_Point;
}

// ---------------------------------------------------------------- bars

CTrussLine::CTrussLine(const CTrussLine& other)
{
    *this = other;
}

CTrussLine& CTrussLine::operator=(const CTrussLine& other)
{
    if (this == &other)
        return *this;
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_Type = other.m_Type;
    m_Select = other.m_Select;
    m_StartNode = other.m_StartNode;
    m_EndNode = other.m_EndNode;
    m_Val1 = other.m_Val1;
    m_Val2 = other.m_Val2;
    m_ID = other.m_ID;
    m_QDead = other.m_QDead;
    m_QLive = other.m_QLive;
    m_QHang = other.m_QHang;
    m_QConsLive = other.m_QConsLive;
    m_QConsDead = other.m_QConsDead;
    m_QWind = other.m_QWind;
    SetSec(other.m_pSec.get());
    return *this;
}

CTrussLine::~CTrussLine() = default;

void CTrussLine::SetPt(const CPt2D& start, const CPt2D& end, int type)
{
    m_Start = start;
    m_End = end;
    m_Type = type;
}

void CTrussLine::SetSec(const CSecBase* sec)
{
    m_pSec.reset(sec ? dynamic_cast<CSecBase*>(sec->Clone()) : nullptr);
}

CReal CTrussLine::GetLength() const
{
    return m_Start.GetDist(m_End);
}

bool CTrussLine::operator==(const CTrussLine& o) const
{
    if (!(m_Start == o.m_Start && m_End == o.m_End))
        return false;
    if ((m_pSec == nullptr) != (o.m_pSec == nullptr))
        return false;
    if (m_pSec && !m_pSec->Comp(*o.m_pSec))
        return false;
    return m_Type == o.m_Type && m_Select == o.m_Select && m_StartNode == o.m_StartNode && m_EndNode == o.m_EndNode &&
           m_Val1 == o.m_Val1 && m_QDead == o.m_QDead && m_QLive == o.m_QLive && m_QHang == o.m_QHang &&
           m_QConsLive == o.m_QConsLive && m_QConsDead == o.m_QConsDead && m_QWind == o.m_QWind;
}

void CTrussLine::Save(CStream& ar) const
{
    // The record has no place for a missing section.
    if (!m_pSec)
        throw kNoSectionSave;
    ar << m_Start.x << m_Start.y << m_End.x << m_End.y;
    m_pSec->SaveContent(ar);
    ar << m_Type;
    WriteFlag(ar, m_Select);
    ar << m_StartNode << m_EndNode << m_Val1 << m_Val2 << m_ID;
    ar << m_QDead << m_QLive << m_QHang << m_QConsLive << m_QConsDead << m_QWind;
}

void CTrussLine::Load(CStream& ar)
{
    ar >> m_Start.x >> m_Start.y >> m_End.x >> m_End.y;
    m_pSec.reset();
    std::unique_ptr<CObj> obj(CObj::LoadContent(ar));
    CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
    if (!sec)
        CStream::ThrowReadError();
    obj.release();
    m_pSec.reset(sec);
    ar >> m_Type;
    m_Select = ReadFlag(ar);
    ar >> m_StartNode >> m_EndNode >> m_Val1 >> m_Val2 >> m_ID;
    ar >> m_QDead >> m_QLive >> m_QHang >> m_QConsLive >> m_QConsDead >> m_QWind;
}

// ---------------------------------------------------------------- design

CTrussDesign::CTrussDesign() : m_pCode(new CCode)
{
    m_pCode->SetCodeType(QD_CODE_GB50017);
}

CTrussDesign::CTrussDesign(const CTrussDesign& other) : CTrussDesign()
{
    *this = other;
}

CTrussDesign::~CTrussDesign() = default;

template <class V>
void CTrussDesign::StoredMembers(V& v)
{
    struct Saveable : stored::PartDefaults {
        static void Save(CTrussDesign& d, CStream&) { d.CheckSaveable(); }
    };
    v.Part(Saveable());
    VisitTrussBase(v);
}

template class TStoredDesign<CTrussDesign, CMemDesign>;

void CTrussDesign::CheckSaveable() const
{
    if (!CheckSec())
        throw kNoSectionSave;
}

void CTrussDesign::SetSelect(bool select)
{
    for (CTrussLine& l : m_Lines)
        l.m_Select = select;
}

void CTrussDesign::ResetLinesID()
{
    int32_t id = 0;
    for (CTrussLine& l : m_Lines)
        l.m_ID = ++id;
}

bool CTrussDesign::CheckSec() const
{
    return std::all_of(m_Lines.begin(), m_Lines.end(), [](const CTrussLine& l) { return l.m_pSec != nullptr; });
}

float CTrussDesign::GetWeight() const
{
    float sum = 0.0f;
    for (const CTrussLine& l : m_Lines) {
        if (!l.m_pSec)
            continue;
        const float w = static_cast<float>(l.m_pSec->GetLinearWeight().toD());
        sum += static_cast<float>(w * l.GetLength().toD());
    }
    return static_cast<float>(sum * m_WeightFactor.toD());
}

CReal CTrussDesign::GetSpan() const
{
    const size_t n = std::min(m_TopLen.size(), m_PanelNum.size());
    CReal span = 0.0;
    for (size_t j = 0; j < n; ++j)
        span += CReal(m_PanelNum[j]) * m_TopLen[j];
    return span;
}

int CTrussDesign::GetNum() const
{
    int n = 0;
    for (int32_t v : m_PanelNum)
        n += v;
    return n;
}

CRect CTrussDesign::GetBitmapRect() const
{
    return CRect(0, 0, 650, 200);
}

void CTrussDesign::CreateBitmap(int label, int loadCase)
{
    const CRect r = GetBitmapRect();
    const CRt2D rect(static_cast<double>(r.left), static_cast<double>(r.bottom), static_cast<double>(r.right),
                     static_cast<double>(r.top));
    CIllustrator illustrator(GetGraph(true, label, loadCase), rect);
    m_hBitmap.reset(illustrator.GetBitmapHandle());
}

void CTrussDesign::InsertBitmap()
{
    if (m_pOutput && m_hBitmap)
        m_pOutput->InsertPic(*m_hBitmap);
}

// ---------------------------------------------------------------- layout

void CTrussDesign::BuildBars(int midDiag, const CReal& delta, std::initializer_list<int> allVertTypes)
{
    m_Lines.clear();
    const size_t segs = std::min({m_TopLen.size(), m_BottomLen.size(), m_PanelNum.size()});
    if (segs == 0)
        return;
    const int N = GetNum();
    const bool endVerts = m_VertWebType == 1;
    const bool allVerts = std::find(allVertTypes.begin(), allVertTypes.end(), m_VertWebType) != allVertTypes.end();
    auto add = [this](const CPt2D& a, const CPt2D& b, int type) {
        CTrussLine l;
        l.SetPt(a, b, type);
        m_Lines.push_back(std::move(l));
    };
    CPt2D T0(0.0, 0.0), T1 = T0;
    CPt2D B0(m_BottomLen[0], -m_Height), B1 = B0;
    int panel = 0;
    for (size_t j = 0; j < segs; ++j) {
        const int n = m_PanelNum[j];
        const bool firstSeg = j == 0, lastSeg = j + 1 == segs;
        for (int p = 0; p < n; ++p) {
            const bool last = lastSeg && p + 1 == n;
            if (!last) {
                // A one-panel segment steps its bottom node by the next
                // segment's bottom length.
                const size_t from = n == 1 && j + 1 < m_BottomLen.size() ? j + 1 : j;
                B1.x += m_BottomLen[from];
                add(B0, B1, TRUSS_BAR_BOTTOM);
            }
            T1.x += m_TopLen[j];
            ++panel;
            const int dk = panel <= 4 || panel > N - 4 ? TRUSS_BAR_DIAG : midDiag;
            CPt2D V(B0.x, 0.0);
            if (firstSeg)
                V.x += delta;
            else if (last)
                V.x -= delta;
            if (endVerts && (firstSeg || last)) {
                add(T0, V, TRUSS_BAR_TOP);
                add(V, T1, TRUSS_BAR_TOP);
                add(B0, V, TRUSS_BAR_VERT);
                add(B0, T1, lastSeg ? TRUSS_BAR_ENDWEB : dk);
                add(B0, T0, firstSeg ? TRUSS_BAR_ENDWEB : dk);
            } else if (endVerts) {
                add(B0, T0, dk);
                add(B0, T1, dk);
                add(T0, T1, TRUSS_BAR_TOP);
            } else if (allVerts) {
                add(T0, V, TRUSS_BAR_TOP);
                add(V, T1, TRUSS_BAR_TOP);
                add(B0, V, TRUSS_BAR_VERT);
                add(B0, T1, last ? TRUSS_BAR_ENDWEB : dk);
                add(B0, T0, firstSeg ? TRUSS_BAR_ENDWEB : dk);
            } else {
                add(T0, T1, TRUSS_BAR_TOP);
                add(B0, T1, last ? TRUSS_BAR_ENDWEB : dk);
                add(B0, T0, firstSeg ? TRUSS_BAR_ENDWEB : dk);
            }
            T0 = T1;
            B0 = B1;
        }
    }
}

std::vector<int> CTrussDesign::DividedProperties(const CTrussLine& l) const
{
    std::vector<int> keys{SEC_A, SEC_IXR, SEC_IYR, SEC_IX};
    if (l.m_pSec && l.m_pSec->GetType() == "Sec.Base.T")
        keys.push_back(SEC_IT);
    return keys;
}

double CTrussDesign::ModelOffset() const
{
    double offset = 0.0;
    for (const CTrussLine& l : m_Lines) {
        const bool named = l.m_StartNode >= 0 && static_cast<size_t>(l.m_StartNode) < m_Points.size() &&
                           l.m_EndNode >= 0 && static_cast<size_t>(l.m_EndNode) < m_Points.size();
        // Beyond any truss: the bar stands on no node at all.
        if (!named)
            return 1e30;
        offset = std::max({offset, l.m_Start.GetDist(m_Points[static_cast<size_t>(l.m_StartNode)].m_Pt).toD(),
                           l.m_End.GetDist(m_Points[static_cast<size_t>(l.m_EndNode)].m_Pt).toD()});
    }
    return offset;
}

void CTrussDesign::BuildNodes(bool keepConsLive)
{
    const std::vector<CTrussPoint> kept = m_Points;
    m_Points.clear();
    auto nodeAt = [this](const CPt2D& pt) {
        int found = -1;
        for (size_t i = 0; i < m_Points.size(); ++i)
            if (m_Points[i].m_Pt == pt)
                found = static_cast<int>(i);
        if (found < 0) {
            CTrussPoint p;
            p.m_Pt = pt;
            p.m_ID = static_cast<int32_t>(m_Points.size());
            m_Points.push_back(p);
            found = p.m_ID;
        }
        return found;
    };
    for (CTrussLine& l : m_Lines) {
        l.m_StartNode = nodeAt(l.m_Start);
        l.m_EndNode = nodeAt(l.m_End);
    }
    // Supports: the leftmost and rightmost nodes of the top chord.
    CReal minX = 1e9, maxX = -1e-9;
    int left = -1, right = -1;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const CTrussPoint& p = m_Points[i];
        if (p.m_Pt.y != 0.0)
            continue;
        if (p.m_Pt.x < minX) {
            minX = p.m_Pt.x;
            left = static_cast<int>(i);
        }
        if (p.m_Pt.x > maxX) {
            maxX = p.m_Pt.x;
            right = static_cast<int>(i);
        }
    }
    for (int i : {left, right})
        if (i >= 0)
            m_Points[static_cast<size_t>(i)].m_Support = true;
    if (kept.size() == m_Points.size()) {
        for (size_t i = 0; i < kept.size(); ++i) {
            m_Points[i].m_Point = kept[i].m_Point;
            if (keepConsLive)
                m_Points[i].m_ConsLive = kept[i].m_ConsLive;
        }
    }
}

void CTrussDesign::ClearLoads(bool consLive)
{
    for (CTrussPoint& p : m_Points) {
        p.m_Dead = p.m_Live = p.m_Hang = p.m_ConsDead = p.m_Wind = 0.0;
        if (consLive)
            p.m_ConsLive = 0.0;
    }
    for (CTrussLine& l : m_Lines)
        l.m_QDead = l.m_QLive = l.m_QHang = l.m_QConsLive = l.m_QConsDead = l.m_QWind = 0.0;
}

void CTrussDesign::SpreadAreaLoads(float w, const CReal& dead, const CReal& live, const CReal& consLive,
                                   const CReal& consDead, const CReal& hang)
{
    ClearLoads(true);
    const double g = w;
    for (CTrussLine& l : m_Lines) {
        const double A = g * static_cast<float>(l.GetLength().toD());
        CTrussPoint* ends[2] = {NodeOf(l.m_StartNode), NodeOf(l.m_EndNode)};
        if (l.m_Type == TRUSS_BAR_TOP) {
            l.m_QDead += g * dead.toD();
            l.m_QLive += g * live.toD();
            l.m_QConsLive += g * consLive.toD();
            l.m_QConsDead += g * consDead.toD();
            for (CTrussPoint* p : ends) {
                if (!p)
                    continue;
                p->m_Dead += A * dead.toD() / 2.0;
                p->m_Live += A * live.toD() / 2.0;
                p->m_ConsLive += A * consLive.toD() / 2.0;
                p->m_ConsDead += A * consDead.toD() / 2.0;
            }
        } else if (l.m_Type == TRUSS_BAR_BOTTOM) {
            l.m_QHang += g * hang.toD();
            for (CTrussPoint* p : ends)
                if (p)
                    p->m_Hang += A * hang.toD() / 2.0;
        }
    }
}

// ---------------------------------------------------------------- checks

bool CTrussDesign::StartDesign(std::vector<std::pair<int, const char*>> needed)
{
    auto refuse = [this](const CString& text) {
        if (m_pOutput)
            *m_pOutput << title(0) << text;
        QdMessageBox(text, MB_OK | MB_ICONWARNING);
        return false;
    };
    if (RefuseInput())
        return false;
    if (!CheckSec())
        return refuse("某些构件没有指定截面，无法进行计算。");
    if (m_VertWebType != 0)
        needed.push_back({TRUSS_BAR_VERT, "直腹杆"});
    CString refusal;
    for (const auto& kind : needed) {
        const bool present =
            std::any_of(m_Lines.begin(), m_Lines.end(), [&](const CTrussLine& l) { return l.m_Type == kind.first; });
        if (!present) {
            refusal = CString("桁架中没有") + kind.second + "，无法进行计算。";
            break;
        }
    }
    CString msg;
    if (refusal.IsEmpty() && !PrepareCompute(msg))
        refusal = msg;
    // The engineer may run many trusses at once: the failure says which.
    if (refusal.IsEmpty() && m_NeedCompute && !Compute(msg))
        refusal = "桁架" + (m_modelName.IsEmpty() ? CString() : "“" + m_modelName + "”") + "的内力分析未能完成：" + msg;
    if (refusal.IsEmpty())
        return true;
    // Rows of an earlier run would not belong to this truss.
    m_results.RemoveAll();
    return refuse(refusal);
}

void CTrussDesign::Heading(const char* text)
{
    if (m_pOutput)
        *m_pOutput << endl << title(2) << title << text << endl << title(0) << tab;
}

bool CTrussDesign::Writes(double value) const
{
    return m_pOutput != nullptr && CReal(value) != 0.0;
}

bool CTrussDesign::Passes(double value, double limit, int kind)
{
    if (!std::isfinite(value) || !std::isfinite(limit))
        return false;
    const bool byMagnitude = kind == TRUSS_CHECK_STRESS || kind == TRUSS_CHECK_DEFLECT;
    return !(CReal(byMagnitude ? std::fabs(value) : value) > CReal(limit));
}

void CTrussDesign::WriteVerdict(double value, double limit, int kind, bool buckled)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    const bool byMagnitude = kind == TRUSS_CHECK_STRESS || kind == TRUSS_CHECK_DEFLECT;
    const bool pass = !buckled && Passes(value, limit, kind);
    const char* relation = !pass ? ">" : kind == TRUSS_CHECK_STRESS || kind == TRUSS_CHECK_WELD ? "<=" : "<";
    o << (byMagnitude ? std::fabs(value) : value);
    if (buckled)
        o << "，构件已失稳";
    else
        o << relation << limit;
    if (pass)
        o << fontcolor(0xFF0000) << "，合格！";
    else
        o << fontcolor(0x0000FF) << "，不合格！";
    o << fontcolor(0) << endl << tab;
}

bool CTrussDesign::AddCheck(const char* item, double value, double limit, int kind, bool verdict, bool buckled)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_dValue = value;
    row.m_dLimit = limit;
    row.m_bPassed = !buckled && Passes(value, limit, kind);
    m_results.Add(row);
    if (verdict)
        WriteVerdict(value, limit, kind, buckled);
    return row.m_bPassed;
}

void CTrussDesign::AddDeflectionRows(const std::vector<SDeflectionRow>& rows)
{
    Heading("桁架挠度验算");
    const double span = GetSpan().toD();
    for (const SDeflectionRow& row : rows) {
        CReal value;
        int node = 0, k = 0;
        for (const CTrussPoint& p : m_Points) {
            ++k;
            const double v = std::fabs(row.of(p));
            if (CReal(v) > value) {
                value = v;
                node = k;
            }
        }
        const double limit = row.denominator.toD() > 0.0 ? span / row.denominator.toD() : 0.0;
        const bool writes = Writes(value.toD());
        if (writes)
            *m_pOutput << row.text << value << "mm, "
                       << "对应结点号为" << node << endl
                       << tab;
        AddCheck(row.item, value.toD(), limit, TRUSS_CHECK_DEFLECT, writes);
    }
}

CTrussPoint* CTrussDesign::NodeOf(int index)
{
    return index >= 0 && static_cast<size_t>(index) < m_Points.size() ? &m_Points[static_cast<size_t>(index)] : nullptr;
}

CPtr<CMatConcrete> CTrussDesign::ProjectConcrete(int64_t id)
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    return mats && id != 0 ? mats->GetMatConcrete(id) : CPtr<CMatConcrete>();
}

CPtr<CMatConcrete> CTrussDesign::DefaultConcrete()
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    if (!mats)
        return CPtr<CMatConcrete>();
    CPtr<CMatConcrete> c30 = mats->GetMatConcreteByName(CString("C30"), 0);
    return c30 ? c30 : mats->GetDefaultConcrete();
}

bool CTrussDesign::IsShownAreaLoad(const CReal& a)
{
    return CReal(a.toD() * 1000.0) != 0.0;
}

std::vector<CTrussDesign::SBarKind> CTrussDesign::GatherKinds() const
{
    std::vector<SBarKind> kinds(TRUSS_BAR_MIDDIAG + 1);
    for (const CTrussLine& l : m_Lines) {
        if (l.m_Type < 0 || l.m_Type > TRUSS_BAR_MIDDIAG)
            continue;
        SBarKind& k = kinds[static_cast<size_t>(l.m_Type)];
        k.S = l.m_pSec.get();
        const CReal len = l.GetLength();
        const bool chord = l.m_Type == TRUSS_BAR_BOTTOM || l.m_Type == TRUSS_BAR_TOP;
        if (chord ? len > k.L : !k.met)
            k.L = len;
        for (const CReal& v : {l.m_NMax, l.m_NMin}) {
            if (CReal(std::fabs(v.toD())) > CReal(std::fabs(k.N.toD())))
                k.N = v;
            if (v > k.Nmax)
                k.Nmax = v;
            if (v < k.Nmin)
                k.Nmin = v;
        }
        if (l.m_NMax < k.smallestNMax)
            k.smallestNMax = l.m_NMax;
        if (l.m_NMin < k.smallestNMin)
            k.smallestNMin = l.m_NMin;
        k.thetaLast =
            std::atan(std::fabs((l.m_Start.y - l.m_End.y).toD()) / std::fabs((l.m_Start.x - l.m_End.x).toD()));
        if (!k.met)
            k.thetaFirst = k.thetaLast;
        k.met = true;
    }
    return kinds;
}

void CTrussDesign::CheckWebRows(const CString& name, CSecBase* S, const CReal& L, const CReal& N, const CReal& Nmin,
                                bool stability, double slenderLimit)
{
    const double f = S->GetF().toD();
    const double A = std::fabs(S->Get(SEC_A).toD()), l = L.toD();

    const double sa = N.toD() / A;
    if (Writes(sa))
        WriteAxialText("验算" + name + "强度:", N, A, sa);
    AddCheck((name + "强度").c_str(), sa, f, TRUSS_CHECK_STRESS, Writes(sa));

    // The governing axis: x unless y is the more slender.
    const double ix = S->Get(SEC_IXR).toD(), iy = S->Get(SEC_IYR).toD();
    const double lx = l / ix, ly = l / iy;
    const bool byX = !(CReal(ly) > CReal(lx));
    const double lambda = byX ? lx : ly, r = byX ? ix : iy;
    if (stability) {
        // A T buckles about its axis of symmetry with twist: λyz for λy.
        const bool tee = S->GetType() == "Sec.Base.T";
        const STeeTorsion t = tee ? TeeTorsion(*S, ly) : STeeTorsion();
        m_pCode->SetSec(S, L, tee ? CReal(t.lambdaYZ * iy) : L);
        const CReal phi = m_pCode->GetPhi(S, 0);
        // σ = Nmin / A / φ: negative in compression, 0 without it.
        const double sb = Nmin.toD() == 0.0 ? 0.0 : Nmin.toD() / A / phi.toD();
        if (Writes(sb) && tee) {
            COutput& o = *m_pOutput;
            const double H = S->Get(SEC_H).toD(), Tf = S->Get(SEC_TF).toD(), Cy = S->Get(SEC_CY).toD();
            const double It = S->Get(SEC_IT).toD(), y2 = ly * ly, z2 = t.lambdaZ * t.lambdaZ;
            const double lmax = CReal(t.lambdaYZ) > CReal(lx) ? t.lambdaYZ : lx;
            o << endl << tab << "验算" << name << "整稳：" << endl << tab;
            o << "λ" << sub("x") << "=" << l << "/" << ix << "=" << lx << endl << tab;
            o << "λ" << sub("y") << "=" << l << "/" << iy << "=" << ly << endl << tab;
            o << "T形截面绕对称轴弯扭屈曲，换算长细比(GB 50017-2003 5.1.2-3)：" << endl << tab;
            o << "e" << sub("0") << "=" << H << "-" << Tf << "/2-" << Cy << "=" << t.e0 << "mm" << endl << tab;
            o << "i" << sub("0") << super("^2") << "=" << t.e0 << super("^2") << "+" << ix << super("^2") << "+" << iy
              << super("^2") << "=" << t.i02 << "mm" << super("^2") << endl
              << tab;
            o << "λ" << sub("z") << "=(" << t.i02 << "×" << A << "/(" << It << "/25.7))" << super("^0.5") << "="
              << t.lambdaZ << endl
              << tab;
            o << "λ" << sub("yz") << "=(((" << y2 << "+" << z2 << ")+((" << y2 << "+" << z2 << ")" << super("^2")
              << "-4×(1-" << t.e0 * t.e0 << "/" << t.i02 << ")×" << y2 << "×" << z2 << ")" << super("^0.5") << ")/2)"
              << super("^0.5") << "=" << t.lambdaYZ << endl
              << tab;
            o << "λ" << sub("max") << "=max(" << lx << "," << t.lambdaYZ << ")=" << lmax << endl << tab;
            o << "φ" << sub("min") << "=" << phi << endl << tab;
            o << "σ"
              << "=" << Nmin / 1000.0 << "/" << A / 100.0 << "/" << phi << "×10=" << sb << "N/mm" << super("^2") << endl
              << tab;
        } else if (Writes(sb)) {
            WriteStabilityText("验算" + name + "整稳：", S, l, r, lambda, phi, Nmin, A, sb);
        }
        AddCheck((name + "整稳").c_str(), sb, f, TRUSS_CHECK_STRESS, Writes(sb));
    }
    if (Writes(lambda))
        WriteSlenderText("验算" + name + "长细比：", l, r, lambda);
    AddCheck((name + "长细比").c_str(), lambda, slenderLimit, TRUSS_CHECK_SLENDER, Writes(lambda));
}

void CTrussDesign::WriteAxialText(const CString& head, const CReal& N, double A, double sigma)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl << tab << head << endl << tab;
    o << "σ"
      << "=" << N / 1000.0 << "/" << A / 100.0 << "×"
      << "10=" << sigma << "N/mm" << super("^2") << endl
      << tab;
}

void CTrussDesign::WriteSlenderText(const CString& head, double l, double i, double lambda)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl << tab << head << endl << tab;
    o << "λ" << sub("max") << "=" << l << "/" << i << "=" << lambda << endl << tab;
}

void CTrussDesign::WriteStabilityText(const CString& head, CSecBase* sec, double l, double i, double lambda,
                                      const CReal& phi, const CReal& N, double A, double sigma)
{
    if (!m_pOutput)
        return;
    WriteSlenderText(head, l, i, lambda);
    COutput& o = *m_pOutput;
    // A bar that twists as it buckles reads φ at λω: its working.
    if (SymmetricOpenSlenderness(&o, sec, l, l) > 0.0)
        o << tab;
    o << "φ" << sub("min") << "=" << phi << endl << tab;
    o << "σ"
      << "=" << N / 1000.0 << "/" << A / 100.0 << "/" << phi << "×10=" << sigma << "N/mm" << super("^2") << endl
      << tab;
}

void CTrussDesign::AddSharedRules(std::vector<SInputRule>& r)
{
    r.push_back({IN_TOPBRACE, ERefuse::AtMost, 0.0, "上弦平面外支撑长度必须大于0！", 0.001});
    r.push_back({IN_BOTTOMBRACE, ERefuse::AtMost, 0.0, "下弦平面外支撑长度必须大于0！", 0.001});
    for (int32_t field : {IN_DEFLIMIT, IN_LIVEDEFLIMIT, IN_CONSDEFLIMIT})
        r.push_back({field, ERefuse::AtMost, 0.0, "挠度限值不得小于或者等于0！"});
}

void CTrussDesign::AddModelRules(std::vector<SInputRule>& r)
{
    constexpr double kMm = 0.001;
    r.push_back({IN_TOP_PANEL, ERefuse::AtMost, 0.0, "上弦节间长度必须大于0！", kMm});
    r.push_back({IN_BOTTOM_PANEL, ERefuse::AtMost, 0.0, "下弦节间长度必须大于0！", kMm});
    // The checks take a bar's length from its ends, the analysis from its
    // nodes: the two must be one truss.
    r.push_back({IN_MODEL_OFFSET, ERefuse::Above, 0.0, "杆件端点必须位于其结点上！", kMm});
    r.push_back({IN_SECTION, ERefuse::AtMost, 0.0, "杆件截面的面积、回转半径、惯性矩、截面模量和管径必须大于0！", 0.0});
    r.push_back({IN_POINTLOAD, ERefuse::Below, -0.00001, "集中荷载不得小于0！", 0.0});
    r.push_back({IN_WEIGHTFACTOR, ERefuse::AtMost, 0.0, "钢材重量放大系数必须大于0！", 0.0});
    r.push_back({IN_WEIGHTFACTOR, ERefuse::Above, 10.0, "钢材重量放大系数太大了！"});
}

void CTrussDesign::AddLoadRules(std::vector<SInputRule>& r, std::initializer_list<int32_t> loads)
{
    for (int32_t field : loads)
        r.push_back({field, ERefuse::Below, 0.0, "荷载必须不小于0！"});
    for (int32_t field : loads)
        r.push_back({field, ERefuse::Above, 1000.0, "荷载值太大了！"});
}

namespace {

// A section given by its properties alone (the floor truss's cold-formed top
// chord, whose page writes each thickness's row) has no outline to hold its
// shear areas and torsion constant to, which the analysis takes as stored.
// Its page sets both shear areas to the area and the constant to Ix + Iy of
// the 3.0 mm row, which every row stands within the library sections'
// agreement of; one beyond it either way is damage.
CString GeneralSectionDisagreement(const CSecBase& sec)
{
    if (sec.GetType() != CString("Sec.General"))
        return CString();
    const CSecData& data = sec.GetData();
    const double k = CSecBase::kLibraryAgreement;
    const double A = sec.Get(SEC_A).toD(), polar = sec.Get(SEC_IX).toD() + sec.Get(SEC_IY).toD();
    const std::pair<int32_t, double> held[] = {{SEC_AX, A}, {SEC_AY, A}, {SEC_IT, polar}};
    for (const auto& [id, own] : held) {
        if (!data.Has(id))
            continue;
        const double v = data.Value(id).toD();
        if (!(v >= own / k && v <= own * k))
            return "截面" + sec.GetDesc() + "的截面特性不合理：" + data.PropertyText(id) +
                   CString::Formatted("，其面积与惯性矩所得为%g", own) + "！";
    }
    return CString();
}

} // namespace

CString CTrussDesign::SectionsRefusal(std::initializer_list<const CSecBase*> kinds) const
{
    std::vector<const CSecBase*> sections(kinds);
    for (const CTrussLine& l : m_Lines)
        sections.push_back(l.m_pSec.get());
    std::vector<const CSecBase*> asked;
    for (const CSecBase* sec : sections) {
        if (!sec || std::find(asked.begin(), asked.end(), sec) != asked.end())
            continue;
        asked.push_back(sec);
        if (CString why = sec->StoredRefusal(); !why.IsEmpty())
            return why;
        if (CString why = GeneralSectionDisagreement(*sec); !why.IsEmpty())
            return why;
    }
    return CString();
}

bool CTrussDesign::InputValue(int32_t field, double& value) const
{
    const double span = GetSpan().toD();
    switch (field) {
    case IN_HEIGHT: value = m_Height.toD(); return true;
    case IN_SPAN: value = span; return true;
    case IN_SPAN_OVER_H: value = span - m_Height.toD(); return true;
    case IN_TOP_OVER_SPAN: value = m_TopBraceLen.toD() - span; return true;
    case IN_BOTTOM_OVER_SPAN: value = m_BottomBraceLen.toD() - span; return true;
    case IN_PANELS: {
        double n = 0.0;
        for (int32_t c : m_PanelNum)
            n += c;
        value = n;
        return true;
    }
    case IN_TOP_PANEL:
    case IN_BOTTOM_PANEL: {
        const std::vector<CReal>& lengths = field == IN_TOP_PANEL ? m_TopLen : m_BottomLen;
        double least = std::numeric_limits<double>::infinity();
        for (const CReal& l : lengths)
            least = std::min(least, l.toD());
        if (lengths.empty())
            return false;
        value = least;
        return true;
    }
    case IN_MODEL_OFFSET: value = ModelOffset(); return true;
    case IN_SECTION: {
        // The properties as the sections hold them: a rule on a truss just
        // read draws no outline. A property only a measure would give comes
        // from dimensions that pass their check, and so is above 0.
        double least = std::numeric_limits<double>::infinity();
        for (const CTrussLine& l : m_Lines) {
            if (!l.m_pSec)
                continue;
            for (int key : DividedProperties(l))
                if (double held = 0.0; l.m_pSec->HeldProperty(key, held))
                    least = std::min(least, held);
        }
        // Bars without a section are refused by the run itself.
        if (least == std::numeric_limits<double>::infinity())
            return false;
        value = least;
        return true;
    }
    case IN_POINTLOAD: {
        double least = 0.0;
        for (const CTrussPoint& p : m_Points)
            least = std::min(least, p.m_Point.toD() / 1000.0);
        value = least;
        return true;
    }
    case IN_WEIGHTFACTOR: value = m_WeightFactor.toD(); return true;
    case IN_TOPBRACE: value = m_TopBraceLen.toD(); return true;
    case IN_BOTTOMBRACE: value = m_BottomBraceLen.toD(); return true;
    case IN_DEFLIMIT: value = m_DefLimit.toD(); return true;
    case IN_LIVEDEFLIMIT: value = m_LiveDefLimit.toD(); return true;
    case IN_CONSDEFLIMIT: value = m_ConsDefLimit.toD(); return true;
    }
    return false;
}
