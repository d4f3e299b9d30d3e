// The bracing truss: nodes, bars and their groups, the analysis run, the bar
// checks and the drawing both bracing designs share.
#include "BraceDesign.h"

#include <cmath>

#include "BraceCheck.h"
#include "BraceStored.h"
#include "Code.h"
#include "Dim.h"
#include "Dib.h"
#include "GEnv.h"
#include "GText.h"
#include "Graph.h"
#include "Illustrator.h"
#include "Layer.h"
#include "Obj.h"
#include "Output.h"
#include "PolyLine.h"
#include "QuarvOutput.h"
#include "Mat.h"
#include "SecBase.h"
#include "SecData.h"
#include "SecI.h"
#include "SecL.h"
#include "SecPipe.h"
#include "SecRect.h"
#include "Stream.h"

namespace {

bool SameSec(const CSecBase* a, const CSecBase* b)
{
    if (!a || !b)
        return a == b;
    return a->Comp(*b);
}

} // namespace

void SaveBraceFlag(CStream& ar, bool v)
{
    const unsigned char field[4] = {static_cast<unsigned char>(v ? 1 : 0), 0, 0, 0};
    ar.Write(field, sizeof field);
}

bool LoadBraceFlag(CStream& ar)
{
    unsigned char field[4] = {0, 0, 0, 0};
    ar.Read(field, sizeof field);
    return field[0] != 0;
}

// ---------------------------------------------------------------------------
// CBracePoint

bool CBracePoint::operator==(const CBracePoint& o) const
{
    return m_Pt == o.m_Pt && m_bSupport == o.m_bSupport && m_bLoad == o.m_bLoad && m_bMass == o.m_bMass &&
           m_nID == o.m_nID && m_Load == o.m_Load && m_Mass == o.m_Mass;
}

void CBracePoint::Save(CStream& ar) const
{
    ar << m_Pt.x << m_Pt.y;
    SaveBraceFlag(ar, m_bSupport);
    SaveBraceFlag(ar, m_bLoad);
    SaveBraceFlag(ar, m_bMass);
    ar << m_Load << m_Mass << m_nID;
}

void CBracePoint::Load(CStream& ar)
{
    ar >> m_Pt.x >> m_Pt.y;
    m_bSupport = LoadBraceFlag(ar);
    m_bLoad = LoadBraceFlag(ar);
    m_bMass = LoadBraceFlag(ar);
    ar >> m_Load >> m_Mass >> m_nID;
}

// ---------------------------------------------------------------------------
// CBraceLine

CBraceLine::CBraceLine(const CPt2D& start, const CPt2D& end, int type, bool active)
{
    SetPt(start, end, type, active);
}

CBraceLine::CBraceLine(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2, int type, bool active)
{
    SetPt(x1, y1, x2, y2, type, active);
}

CBraceLine::CBraceLine(const CBraceLine& other)
{
    *this = other;
}

CBraceLine& CBraceLine::operator=(const CBraceLine& o)
{
    if (this == &o)
        return *this;
    m_Start = o.m_Start;
    m_End = o.m_End;
    m_pSec.reset(o.m_pSec ? static_cast<CSecBase*>(o.m_pSec->Clone()) : nullptr);
    m_nType = o.m_nType;
    m_nBindType = o.m_nBindType;
    m_bActive = o.m_bActive;
    m_bSelect = o.m_bSelect;
    m_bFlexible = o.m_bFlexible;
    m_nStart = o.m_nStart;
    m_nEnd = o.m_nEnd;
    m_Lambda = o.m_Lambda;
    m_nID = o.m_nID;
    m_Force = o.m_Force;
    m_Stress = o.m_Stress;
    m_SeismForce = o.m_SeismForce;
    m_SeismStress = o.m_SeismStress;
    m_CheckForce = o.m_CheckForce;
    m_SeismCheckForce = o.m_SeismCheckForce;
    m_nCheckCase = o.m_nCheckCase;
    m_nSeismCheckCase = o.m_nSeismCheckCase;
    m_bReverseActive = o.m_bReverseActive;
    m_ReverseForce = o.m_ReverseForce;
    m_SeismReverseForce = o.m_SeismReverseForce;
    return *this;
}

CBraceLine::~CBraceLine() = default;

bool CBraceLine::operator==(const CBraceLine& o) const
{
    return m_Start == o.m_Start && m_End == o.m_End && SameSec(m_pSec.get(), o.m_pSec.get()) && m_nType == o.m_nType &&
           m_nBindType == o.m_nBindType && m_bActive == o.m_bActive && m_bSelect == o.m_bSelect &&
           m_nStart == o.m_nStart && m_nEnd == o.m_nEnd && m_bFlexible == o.m_bFlexible && m_nID == o.m_nID &&
           m_Force == o.m_Force && m_SeismForce == o.m_SeismForce && m_Lambda == o.m_Lambda && m_Stress == o.m_Stress &&
           m_SeismStress == o.m_SeismStress;
}

void CBraceLine::SetPt(const CPt2D& start, const CPt2D& end, int type, bool active)
{
    m_Start = start;
    m_End = end;
    m_nType = type;
    m_bActive = active;
}

void CBraceLine::SetPt(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2, int type, bool active)
{
    SetPt(CPt2D(x1, y1), CPt2D(x2, y2), type, active);
}

float CBraceLine::GetDist() const
{
    const double dx = (m_End.x - m_Start.x).toD(), dy = (m_End.y - m_Start.y).toD();
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

void CBraceLine::SetSec(CSecBase* sec)
{
    m_pSec.reset(sec);
}

bool CBraceLine::IsHorizontal() const
{
    return m_Start.y == m_End.y;
}

bool CBraceLine::IsVertical() const
{
    return m_Start.x == m_End.x;
}

void CBraceLine::Save(CStream& ar) const
{
    ar << m_Start.x << m_Start.y << m_End.x << m_End.y;
    if (m_pSec)
        m_pSec->SaveContent(ar);
    else
        ar << CString();
    ar << m_nType;
    SaveBraceFlag(ar, m_bActive);
    SaveBraceFlag(ar, m_bSelect);
    ar << m_nStart << m_nEnd;
    ar << m_Force << m_SeismForce << m_Lambda << m_Stress << m_SeismStress;
    ar << m_nID;
    SaveBraceFlag(ar, m_bFlexible != 0);
    ar << m_nBindType;
}

void CBraceLine::Load(CStream& ar)
{
    ar >> m_Start.x >> m_Start.y >> m_End.x >> m_End.y;
    CString key;
    ar >> key;
    m_pSec.reset();
    if (!key.IsEmpty()) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
        if (!sec)
            CStream::ThrowReadError();
        obj.release();
        m_pSec.reset(sec);
        m_pSec->Load(ar);
    }
    ar >> m_nType;
    m_bActive = LoadBraceFlag(ar);
    m_bSelect = LoadBraceFlag(ar);
    ar >> m_nStart >> m_nEnd;
    ar >> m_Force >> m_SeismForce >> m_Lambda >> m_Stress >> m_SeismStress;
    ar >> m_nID;
    m_bFlexible = LoadBraceFlag(ar) ? 1 : 0;
    ar >> m_nBindType;
}

// ---------------------------------------------------------------------------
// CBraceDesign

CBraceDesign::CBraceDesign() : m_pCode(new CCode)
{
    m_pCode->SetCodeType(4);
}

CBraceDesign::CBraceDesign(const CBraceDesign& other) : CBraceDesign()
{
    *this = other;
}

template <class V>
void CBraceDesign::StoredMembers(V& v)
{
    bracestored::VisitBase(v);
    // The seismic parameters follow a concrete design's own members in the
    // record; a read analyses again, a copy takes the analysis state.
    struct Working : stored::PartDefaults {
        static void Load(CBraceDesign& d, CStream&) { d.AfterLoad(); }
        static void Copy(CBraceDesign& d, const CBraceDesign& o)
        {
            stored::Assign(d, o, bracestored::VisitSeism);
            d.AfterCopy(o);
        }
        static bool Equal(const CBraceDesign& d, const CBraceDesign& o)
        {
            return stored::Equal(d, o, bracestored::VisitSeism);
        }
    };
    v.Part(Working());
}

template class TStoredDesign<CBraceDesign, CMemDesign>;

void CBraceDesign::AfterCopy(const CBraceDesign& o)
{
    // The groups index the bars of the source's last run.
    m_Groups.clear();
    // The forces travel with the bars.
    m_bAnalysed = o.m_bAnalysed;
    m_bReversed = o.m_bReversed;
    m_strCalcFailure = o.m_strCalcFailure;
}

CBraceDesign::~CBraceDesign() = default;

void CBraceDesign::AfterLoad()
{
    m_Groups.clear();
    // Stored forces come from an analysis of an earlier session: the next
    // run analyses again.
    m_bAnalysed = false;
    m_bReversed = false;
    for (CBraceLine& l : m_Lines)
        l.m_bReverseActive = false;
}

int CBraceDesign::NodeAt(const CPt2D& pt, bool& added)
{
    int found = -1;
    for (size_t k = 0; k < m_Points.size(); ++k)
        if (m_Points[k].m_Pt == pt)
            found = static_cast<int>(k);
    added = found < 0;
    if (added) {
        found = static_cast<int>(m_Points.size());
        CBracePoint node;
        node.m_Pt = pt;
        node.m_nID = found;
        m_Points.push_back(node);
    }
    return found;
}

void CBraceDesign::SetSelect(bool select)
{
    for (CBraceLine& l : m_Lines)
        l.m_bSelect = select;
}

void CBraceDesign::SetRigid(bool active)
{
    for (CBraceLine& l : m_Lines)
        l.m_bActive = active;
}

void CBraceDesign::ResetLinesID()
{
    for (size_t i = 0; i < m_Lines.size(); ++i)
        m_Lines[i].m_nID = static_cast<int32_t>(i + 1);
}

int CBraceDesign::GetSupportNum() const
{
    int n = 0;
    for (const CBracePoint& p : m_Points)
        if (p.m_bSupport)
            ++n;
    return n;
}

int CBraceDesign::GetDownNodeNum() const
{
    int n = 0;
    for (const CBracePoint& p : m_Points)
        if (std::fabs(p.m_Pt.y.toD()) < CReal::GetPrecision())
            ++n;
    return n;
}

CBracePoint* CBraceDesign::GetDownNode(int n)
{
    int k = 0;
    for (CBracePoint& p : m_Points)
        if (std::fabs(p.m_Pt.y.toD()) < CReal::GetPrecision() && ++k == n)
            return &p;
    return nullptr;
}

void CBraceDesign::SetForce(std::vector<CReal>& loads, std::vector<CReal>& masses)
{
    m_Loads = loads;
    m_Masses = masses;
}

// ---------------------------------------------------------------------------
// Pictures and drawings

void CBraceDesign::CreateBitmap()
{
    const CRect r = GetBitmapRect();
    const CRt2D rect(CPt2D(r.left, r.bottom), CPt2D(r.right, r.top));
    CIllustrator ill(GetGraph(true, 0), rect);
    m_hBitmap.reset(ill.GetBitmapHandle());
}

void CBraceDesign::InsertGraph(const CPtr<CGraph>& graph)
{
    const CRect r = GetBitmapRect();
    const CRt2D rect(CPt2D(r.left, r.bottom), CPt2D(r.right, r.top));
    CIllustrator ill(graph, rect);
    m_hBitmap.reset(ill.GetBitmapHandle());
    if (m_pOutput && m_hBitmap)
        m_pOutput->InsertPic(*m_hBitmap);
}

CPtr<CGraph> CBraceDesign::NewGraph(bool picture)
{
    CGEnv& env = CGEnv::Inst();
    env.SetBkColor(picture ? 0xFFFFFFu : 0u);
    env.SetIsAutoSelFrame(false);
    env.SetFillMode(1);
    CPtr<CGraph> graph(new CGraph);
    graph->SetPreviewGraph();
    graph->SetDrawProp(100.0);
    struct SLayer {
        const char* name;
        uint32_t colour;
        int lineType;
    };
    static const SLayer kLayers[] = {
        {"Brace", 0x00FFFF, 0}, {"BraceSel", 0x0000FF, 0}, {"BraceDot", 0x00FFFF, 1}, {"BraceDotSel", 0x0000FF, 1},
        {"Dim", 0x00FF00, 0},   {"Text", 0x00FF00, 0},     {"Support", 0xFFFFFF, 0},  {"Force", 0xFF00FF, 0},
    };
    for (const SLayer& l : kLayers) {
        CLayer layer;
        layer.SetInfo(l.name, picture ? 0u : l.colour, l.lineType, 0.15);
        graph->AddLayer(layer);
    }
    return graph;
}

SBarLabel AddBarLabel(CGMani& mani, const CPt2D& start, const CPt2D& end, const CString& text, bool& firstVertical)
{
    const double kPi = 3.1415926535897;
    const bool startFirst = start < end;
    const CPt2D P = startFirst ? start : end, Q = startFirst ? end : start;
    const double angle = std::atan2((P.y - Q.y).toD(), (P.x - Q.x).toD()) - kPi;
    const bool vertical = start.x == end.x;
    const bool first = vertical && firstVertical;
    if (vertical)
        firstVertical = false;
    SBarLabel label;
    label.p = P;
    label.q = Q;
    // A bar without a label gets no text: an empty one is an entity a CAD
    // user can neither see nor pick.
    if (text.IsEmpty())
        return label;
    CGEnv::Inst().SetTextAlign(first ? 6 : 14);
    CPt2D at;
    if (vertical || start.y == end.y)
        at = (P + Q) / 2.0;
    else if (P.y < Q.y)
        at = P + (Q - P) * 0.75;
    else
        at = P + (Q - P) * 0.25;
    label.text = mani.Add(CText(at, text, angle));
    return label;
}

std::vector<SBarLabel> CBraceDesign::DrawBars(CGraph& graph, const std::vector<CString>& labels) const
{
    CGMani& mani = *graph.GetMani();
    std::vector<SBarLabel> drawn;
    bool firstVertical = true;
    for (size_t k = 0; k < m_Lines.size(); ++k) {
        const CBraceLine& l = m_Lines[k];
        mani.SetCurLayer(l.m_bActive ? (l.m_bSelect ? "BraceSel" : "Brace")
                                     : (l.m_bSelect ? "BraceDotSel" : "BraceDot"));
        mani.AddLine(l.m_Start, l.m_End);
        mani.SetCurLayer("Text");
        drawn.push_back(
            AddBarLabel(mani, l.m_Start, l.m_End, k < labels.size() ? labels[k] : CString(), firstVertical));
    }
    return drawn;
}

void CBraceDesign::DrawSupport(CGraph& graph, const CPt2D& p)
{
    const double c = 300.0, s = 519.6152422706632;
    CGMani& mani = *graph.GetMani();
    const double x = p.x.toD(), y = p.y.toD();
    mani.AddLine(CPt2D(x, y), CPt2D(x - c, y - s));
    mani.AddLine(CPt2D(x, y), CPt2D(x + c, y - s));
    mani.AddLine(CPt2D(x - 1.25 * c, y - s), CPt2D(x + 1.25 * c, y - s));
}

void CBraceDesign::DrawArrow(CGraph& graph, const CPt2D& tip, const CPt2D& back, const CPt2D& side)
{
    // 800 long head at 80°: c' = 800 cos 80°, s' = 800 sin 80°.
    const double c = 138.91854213357706, s = 787.8462024097606;
    CGMani& mani = *graph.GetMani();
    const CPt2D neck = tip + back * s;
    mani.AddLine(neck, tip + back * 2000.0);
    CPolyLine head;
    head.AddFirstLine(neck + side * c, tip);
    head.AddNextLine(neck - side * c);
    head.AddCloseLine();
    mani.Add(head);
}

CDim* CBraceDesign::DrawDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& pos)
{
    return graph.GetMani()->Add(CDim(a, b, pos, CString()));
}

CText* CBraceDesign::DrawText(CGraph& graph, const CPt2D& p, const CString& text, int align, double angle)
{
    CGEnv::Inst().SetTextAlign(align);
    return graph.GetMani()->Add(CText(p, text, angle));
}

CString CBraceDesign::StressLabel(const CReal& stress)
{
    return BraceStressFailed(stress) || BraceStressFailed(-stress) ? CString("失稳")
                                                                   : CString::Formatted("%.2f", stress.toD());
}

CSecBase* CBraceDesign::DefaultSection(int kind, bool angle)
{
    switch (kind) {
    case 0:
    case 1: return new CSecI;
    case 2: return new CSecPipe;
    default:
        if (angle)
            return new CSecL;
        CSecRound* round = new CSecRound;
        round->Set(SEC_D, 25.0);
        return round;
    }
}

void CBraceDesign::OutputBookStart(const CString& name)
{
    COutput& o = *m_pOutput;
    o << title(1) << title << name << endl << endl << title(0);
    CQuarvOutput::OutputHead(o);
    o << title(2) << title << " 设计资料" << endl << title(0) << tab;
}

void CBraceDesign::OutputSections()
{
    COutput& o = *m_pOutput;
    o << "截面布置如下：" << endl << tab;
    o << "杆件号" << tab << tab << tab << "截面" << tab << tab << tab << "材料" << endl << tab;
    for (const CBraceLine& l : m_Lines) {
        o << static_cast<int>(l.m_nID) << tab << tab;
        if (CSecBase* sec = l.GetSec()) {
            const CPtr<CMat> mat = sec->GetMat();
            o << sec->GetDesc() << tab << tab << (mat ? mat->GetDesc() : CString());
        }
        o << endl << tab;
    }
}

std::vector<CString> CBraceDesign::BarLabels(bool picture, int kind, bool seismicKinds) const
{
    std::vector<CString> labels(m_Lines.size());
    auto magnitude = [&](const CReal& v) { return seismicKinds ? CReal(std::fabs(v.toD())) : v; };
    for (size_t k = 0; k < m_Lines.size(); ++k) {
        const CBraceLine& l = m_Lines[k];
        const CString number = CString::Formatted("%d", static_cast<int>(k + 1));
        // A bar the analysis switched off carries no force: it keeps the
        // value of an earlier run, which no check uses.
        if (!l.m_bActive && kind >= 2)
            continue;
        switch (seismicKinds || kind <= 3 ? kind : -1) {
        case 0: labels[k] = picture ? number : CString(); break;
        case 1: labels[k] = number; break;
        case 2: labels[k] = CString::Formatted("%.2f", l.m_Force.toD() / 1000.0); break;
        case 3: labels[k] = StressLabel(magnitude(l.m_Stress)); break;
        case 4: labels[k] = CString::Formatted("%.2f", l.m_SeismForce.toD() * 0.001); break;
        case 5: labels[k] = StressLabel(magnitude(l.m_SeismStress)); break;
        case 6: labels[k] = StressLabel(l.m_Stress.toD() > l.m_SeismStress.toD() ? l.m_Stress : l.m_SeismStress); break;
        default: break;
        }
    }
    return labels;
}
