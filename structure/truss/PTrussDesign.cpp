// The roof truss purlin: its bars, roof, wind and hanging loads at the
// nodes, its rules and book.
#include "PTrussDesign.h"

#include <algorithm>
#include <cmath>

#include "Graph.h"
#include "Obj.h"
#include "Output.h"
#include "SecData.h"
#include "SecPipe.h"
#include "SecT.h"
#include "SecU.h"
#include "Stream.h"
#include "StoredMembers.h"
#include "Tool.h"

namespace {

using PT = CPTrussDesign;

// The purlin truss's own numbers in stream order: the record, the assignment
// and the comparison walk this one list. The area loads compare in kN/m².
const auto VisitPurlinTrussOwn = [](auto& v) {
    v.AreaLoad(&PT::m_W0);
    v.Real(&PT::m_Mus);
    v.Real(&PT::m_WindAdjust);
    v.Real(&PT::m_BetaZ);
    v.Real(&PT::m_Spacing);
    v.Real(&PT::m_Slope);
    v.AreaLoad(&PT::m_Dead);
    v.AreaLoad(&PT::m_Live);
    v.AreaLoad(&PT::m_Wind);
    v.AreaLoad(&PT::m_Hang);
    v.Real(&PT::m_DiagWeld);
    v.Real(&PT::m_VertWeld);
};

// The kind sections in stream order; the end web, whose type can be chosen,
// follows them with its key.
CPtr<CSecBase> PT::*const kPurlinTrussSections[] = {&PT::m_pTopSec, &PT::m_pBottomSec, &PT::m_pEndDiagSec,
                                                    &PT::m_pMidDiagSec, &PT::m_pVertSec};

} // namespace

CSecBase* NewColdPipe(double D, double t, long record)
{
    CSecPipe* pipe = new CSecPipe;
    CSecData d;
    d[SEC_D] = D;
    d[SEC_T] = t;
    pipe->SetAdvanceData(d);
    // The record's properties follow from its dimensions.
    pipe->SetLibParam(SECLIB_CHINA, CString("[冷弯圆钢管]"), record);
    pipe->SetMachineType(SEC_MACHINE_COLD);
    return pipe;
}

CPTrussDesign::CPTrussDesign()
    : m_pBottomSec(new CSecU), m_pTopSec(new CSecU), m_pMidDiagSec(NewColdPipe(21.3, 2.0, 4)),
      m_pEndDiagSec(NewColdPipe(26.8, 2.0, 10)), m_pEndWebSec(new CSecT), m_pVertSec(NewColdPipe(21.3, 2.0, 4))
{
    // The panel count follows the height: 17 panels of 705.9 mm at 600 mm.
    const int n = static_cast<int>(20784.0 / (2.0 * m_Height.toD()));
    const double panel = 12000.0 / n;
    m_TopLen = {panel, panel};
    m_BottomLen = {6000.0 / n, panel};
    m_PanelNum = {1, n - 1};
    GetWindLoad();
    m_Height = 600.0;
    m_VertWebType = 1;
    m_DefLimit = 250.0;
    m_LiveDefLimit = 300.0;
    m_ConsDefLimit = 250.0;
    // A stored truss reads its bars and nodes over these at once: they
    // would be laid out for nothing at every truss of a project opened.
    if (!CTool::MakingStoredTool())
        Generate();
}

template <class V>
void CPTrussDesign::StoredMembers(V& v)
{
    // Nothing is written of a truss with a bar or a slot without a section.
    struct Saveable : stored::PartDefaults {
        static void Save(CPTrussDesign& d, CStream&)
        {
            d.CheckSaveable();
            for (CPtr<CSecBase> PT::*sec : kPurlinTrussSections)
                if (!(d.*sec))
                    CStream::ThrowWriteError();
            if (!d.m_pEndWebSec)
                CStream::ThrowWriteError();
        }
    };
    // The kind sections, read into the slots' own, then the end web with
    // its key. The sections are shared: an edit replaces a slot's section.
    // A copy takes the stored wind load: the wind dialog's wk holds the
    // height factor μz, which the design's own product cannot know.
    struct Sections : stored::PartDefaults {
        static void Save(CPTrussDesign& d, CStream& ar)
        {
            for (CPtr<CSecBase> PT::*sec : kPurlinTrussSections)
                (d.*sec)->Save(ar);
            ar << d.m_pEndWebSec->GetType();
            d.m_pEndWebSec->Save(ar);
        }
        static void Load(CPTrussDesign& d, CStream& ar)
        {
            for (CPtr<CSecBase> PT::*sec : kPurlinTrussSections) {
                if (!(d.*sec))
                    CStream::ThrowReadError();
                (d.*sec)->Load(ar);
            }
            // The end web's type can be chosen: the stored key makes it again.
            CString key;
            ar >> key;
            std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
            CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
            if (!sec)
                CStream::ThrowReadError();
            sec->Load(ar);
            obj.release();
            d.m_pEndWebSec = CPtr<CSecBase>(sec);
        }
        static void Copy(CPTrussDesign& d, const CPTrussDesign& o)
        {
            for (CPtr<CSecBase> PT::*sec : kPurlinTrussSections)
                d.*sec = o.*sec;
            d.m_pEndWebSec = o.m_pEndWebSec;
        }
        static bool Equal(const CPTrussDesign& d, const CPTrussDesign& o)
        {
            bool same = d.m_pEndWebSec.get() == o.m_pEndWebSec.get();
            for (CPtr<CSecBase> PT::*sec : kPurlinTrussSections)
                same = same && (d.*sec).get() == (o.*sec).get();
            return same;
        }
    };
    v.Part(Saveable());
    VisitPurlinTrussOwn(v);
    v.Part(Sections());
    v.Part(stored::Inherited<CTrussDesign>());
}

template class TStoredDesign<CPTrussDesign, CTrussDesign>;

CPTrussDesign::~CPTrussDesign() = default;

CReal CPTrussDesign::GetWindLoad()
{
    // Adding 0 turns the -0 of a zero pressure under suction into 0.
    m_Wind = m_Mus.toD() * m_W0.toD() * m_WindAdjust.toD() * m_BetaZ.toD() + 0.0;
    return m_Wind;
}

CReal CPTrussDesign::HeightFactor() const
{
    const double factors = m_Mus.toD() * m_W0.toD() * m_WindAdjust.toD() * m_BetaZ.toD();
    if (std::fabs(factors * 1000.0) < 1e-9)
        return 1.0;
    return m_Wind.toD() / factors;
}

std::vector<int> CPTrussDesign::DividedProperties(const CTrussLine& l) const
{
    std::vector<int> keys = CTrussDesign::DividedProperties(l);
    // The chords' moduli; the welds of a pipe web run round its diameter.
    if (l.m_Type == TRUSS_BAR_TOP || l.m_Type == TRUSS_BAR_BOTTOM)
        keys.insert(keys.end(), {SEC_WX, SEC_WY});
    const bool welded = l.m_Type == TRUSS_BAR_DIAG || l.m_Type == TRUSS_BAR_MIDDIAG || l.m_Type == TRUSS_BAR_VERT;
    if (welded && l.m_pSec && l.m_pSec->GetType() == "Sec.Base.Pipe")
        keys.push_back(SEC_D);
    return keys;
}

void CPTrussDesign::Generate()
{
    BuildBars(TRUSS_BAR_MIDDIAG, 0.0, {2});
    PrePare();
    ResetLinesID();
    GuideForce();
    // "施工荷载:1kN跨中布置": the first top chord node from mid-span on.
    const CReal half = GetSpan().toD() / 2.0;
    for (CTrussPoint& p : m_Points) {
        if (p.m_Pt.x >= half && p.m_Pt.y == 0.0) {
            p.m_ConsLive = 1000.0;
            break;
        }
    }
}

void CPTrussDesign::PrePare()
{
    BuildNodes(true);
}

void CPTrussDesign::GuideForce()
{
    ClearLoads(false);
    const double w = m_Spacing.toD();
    for (CTrussLine& l : m_Lines) {
        const double A = l.GetLength().toD() * w;
        CTrussPoint* ends[2] = {NodeOf(l.m_StartNode), NodeOf(l.m_EndNode)};
        if (l.m_Type == TRUSS_BAR_TOP) {
            l.m_QDead += w * m_Dead.toD();
            l.m_QConsDead += w * m_Dead.toD();
            l.m_QLive += w * m_Live.toD();
            l.m_QWind += w * m_Wind.toD();
            for (CTrussPoint* p : ends) {
                if (!p)
                    continue;
                p->m_Dead += A * m_Dead.toD() / 2.0;
                p->m_ConsDead += A * m_Dead.toD() / 2.0;
                p->m_Live += A * m_Live.toD() / 2.0;
                p->m_Wind += A * m_Wind.toD() / 2.0;
            }
        } else if (l.m_Type == TRUSS_BAR_BOTTOM) {
            l.m_QHang += w * m_Hang.toD();
            for (CTrussPoint* p : ends)
                if (p)
                    p->m_Hang += A * m_Hang.toD() / 2.0;
        }
    }
}

int CPTrussDesign::GetCaseSlot(int, int c) const
{
    static const int kSlots[5] = {TRUSS_SLOT_DEAD, TRUSS_SLOT_LIVE, TRUSS_SLOT_CONSDEAD, TRUSS_SLOT_CONSLIVE,
                                  TRUSS_SLOT_WIND};
    return kSlots[c];
}

CReal CPTrussDesign::GetNodeLoad(const CTrussPoint& p, const CReal& self, int, int c) const
{
    switch (c) {
    case 0: return p.m_Dead + p.m_Hang + p.m_Point + self;
    case 1: return p.m_Live;
    case 2: return p.m_ConsDead + self;
    case 3: return p.m_ConsLive;
    default: return p.m_Wind;
    }
}

CPtr<CGraph> CPTrussDesign::GetGraph(bool print, int label, int loadCase)
{
    static const SLoadPick kPicks[6] = {
        kPickDead,
        kPickLive,
        kPickHang,
        {TRUSS_BAR_TOP, false, [](const CTrussLine& l) { return l.m_QWind; }, nullptr},
        {-1, true, nullptr, [](const CTrussPoint& p) { return p.m_ConsLive; }},
        kPickPoint,
    };
    return BuildGraph(print, label, loadCase, SGraphStyle{120.0, 500.0, 120.0, false}, kPicks, true);
}

void CPTrussDesign::OutputHead()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    WriteBookOpening("澄垣屋面桁架檩条计算书", " 设计资料");
    o << "屋面桁架檩条跨度为" << GetSpan() << "mm, "
      << "高度为" << m_Height << "mm, "
      << "分段数为" << GetNum() << endl
      << tab;
    o << "屋面坡度f/L为" << m_Slope << ", "
      << "檩条间距为" << m_Spacing << "mm" << endl
      << tab;
    o << "上弦侧向支撑间距为" << m_TopBraceLen << "mm, "
      << "下弦侧向支撑间距为" << m_BottomBraceLen << "mm" << endl
      << tab;
    WritePicture("结构简图如下所示：", 0, -1, m_modelName + "结构简图", false);
    OutputSec();

    WriteLoadHead("上弦屋面恒载: ", m_Dead, m_Hang, "上弦屋面活载: ", m_Live);
    o << "施工荷载:1kN跨中布置" << endl << tab;
    o << "风载：" << m_Wind * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
    if (IsShownAreaLoad(m_Wind)) {
        o << tab << "基本风压: " << m_W0 * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
        const CReal muZ = HeightFactor();
        o << tab << "体型系数" << m_Mus << "，风压高度变化系数" << muZ << "；" << endl << tab;
        o << tab << "风振系数为" << m_BetaZ << "；风压综合调整系数" << m_WindAdjust << "；" << endl << tab;
        o << tab << "风载标准值：" << m_Mus << "×" << muZ << "×" << m_BetaZ << "×" << m_WindAdjust << "×"
          << m_W0 * CReal(1000.0) << "=" << m_Wind * CReal(1000.0) << "kN/m" << super("^2") << endl
          << tab;
    }

    o << endl << title(2) << title << "设计荷载组合" << endl << title(0) << tab;
    o << "基本组合：" << endl << tab;
    for (const char* text :
         {"基本组合1: 1.2恒载+1.4活载", "基本组合2: 1.35恒载+0.98活载", "基本组合3: 1.2恒载+1.4施工荷载",
          "基本组合4: 1.35恒载+0.98施工荷载", "基本组合5: 1.0恒载+1.4风载"})
        o << tab << text << endl << tab;
    o << endl << tab;
    WritePicture("基本组合拉力包络图如下所示(单位kN)：", 1, -1, "基本组合拉力包络图", true);
    WritePicture("基本组合压力包络图如下所示(单位kN)：", 2, -1, "基本组合压力包络图", true);
    o << "标准组合：" << endl << tab;
    o << tab << "标准组合1: 1.0恒载+1.0活载" << endl << tab;
    o << tab << "标准组合2: 1.0活载" << endl << tab;
    o << tab << "标准组合3: 1.0恒载+1.0施工荷载" << endl << endl << tab;
    o << endl;
}

void CPTrussDesign::OutputSec()
{
    WriteSectionTable({{{TRUSS_BAR_TOP}, "上弦截面:", true},
                       {{TRUSS_BAR_BOTTOM}, "下弦截面:", true},
                       {{TRUSS_BAR_DIAG}, "端部斜腹杆(两侧端部四跨)截面:", true},
                       {{TRUSS_BAR_MIDDIAG}, "中部斜腹杆(非端部腹杆)截面:", true},
                       {{TRUSS_BAR_ENDWEB}, "端腹杆截面:", true},
                       {{TRUSS_BAR_VERT}, "直腹杆截面:", m_VertWebType != 0}});
}

const CRuleTable& CPTrussDesign::Rules()
{
    static const CRuleTable table([] {
        constexpr double kMm = 0.001;
        std::vector<SInputRule> r{
            {IN_HEIGHT, ERefuse::AtMost, 100.0, "桁架高度必须大于100mm！", kMm},
            {IN_HEIGHT, ERefuse::AtLeast, 3000.0, "桁架高度必须小于3000mm！", kMm},
            {IN_SLOPE, ERefuse::Below, -0.00001, "屋面坡度必须大于0！", 0.0},
            {IN_SLOPE, ERefuse::Above, 0.1, "屋面坡度必须小于0.1！", kMm},
            {IN_SPAN, ERefuse::AtMost, 2500.0, "桁架跨度必须大于2500mm！", kMm},
            {IN_SPAN, ERefuse::AtLeast, 30000.0, "桁架跨度必须小于30000mm！", kMm},
            {IN_SPAN_OVER_H, ERefuse::AtMost, 0.0, "桁架跨度必须大于高度！", kMm},
            {IN_TOP_OVER_SPAN, ERefuse::Above, 0.0, "上弦平面外计算长度不能大于跨度！", kMm},
            {IN_BOTTOM_OVER_SPAN, ERefuse::Above, 0.0, "下弦平面外计算长度不能大于跨度！", kMm},
            {IN_PANELS, ERefuse::Below, 2.0, "桁架分段数必须大于2！", 0.0},
            {IN_PANELS, ERefuse::Above, 100.0, "桁架分段数必须小于100！", 0.0},
            {IN_SPACING, ERefuse::AtMost, 0.0, "桁架间距必须大于0！", kMm},
            {IN_SPACING, ERefuse::Above, 100000.0, "桁架间距太大了！"},
        };
        AddLoadRules(r, {IN_DEAD, IN_LIVE, IN_HANG});
        r.push_back({IN_WIND, ERefuse::Below, -1000.0, "风荷载太大了！"});
        r.push_back({IN_WIND, ERefuse::Above, 1000.0, "风荷载太大了！"});
        AddSharedRules(r);
        AddModelRules(r);
        r.push_back({IN_NODE_CONSLIVE, ERefuse::Below, -0.00001, "施工荷载不得小于0！", 0.0});
        // The weld's throat area divides the web force.
        r.push_back({IN_DIAGWELD, ERefuse::AtMost, 0.0, "斜腹杆焊脚尺寸必须大于0！", kMm});
        r.push_back({IN_VERTWELD, ERefuse::AtMost, 0.0, "直腹杆焊脚尺寸必须大于0！", kMm});
        r.push_back({IN_W0, ERefuse::Below, 0.0, "基本风压不得小于0！"});
        r.push_back({IN_WINDADJUST, ERefuse::AtMost, 0.0, "风压综合调整系数必须大于0！", 0.0});
        r.push_back({IN_BETAZ, ERefuse::AtMost, 0.0, "风振系数必须大于0！", 0.0});
        return r;
    }());
    return table;
}

CString CPTrussDesign::SectionRefusal() const
{
    return SectionsRefusal({m_pTopSec.get(), m_pBottomSec.get(), m_pEndDiagSec.get(), m_pMidDiagSec.get(),
                            m_pVertSec.get(), m_pEndWebSec.get()});
}

bool CPTrussDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_SLOPE: value = m_Slope.toD(); return true;
    case IN_SPACING: value = m_Spacing.toD(); return true;
    case IN_DEAD: value = m_Dead.toD() * 1000.0; return true;
    case IN_LIVE: value = m_Live.toD() * 1000.0; return true;
    case IN_HANG: value = m_Hang.toD() * 1000.0; return true;
    case IN_WIND: value = m_Wind.toD() * 1000.0; return true;
    case IN_NODE_CONSLIVE: {
        double least = 0.0;
        for (const CTrussPoint& p : m_Points)
            least = std::min(least, p.m_ConsLive.toD() / 1000.0);
        value = least;
        return true;
    }
    case IN_DIAGWELD: value = m_DiagWeld.toD(); return true;
    case IN_VERTWELD: value = m_VertWeld.toD(); return true;
    case IN_W0: value = m_W0.toD() * 1000.0; return true;
    case IN_WINDADJUST: value = m_WindAdjust.toD(); return true;
    case IN_BETAZ: value = m_BetaZ.toD(); return true;
    }
    return CTrussDesign::InputValue(field, value);
}
