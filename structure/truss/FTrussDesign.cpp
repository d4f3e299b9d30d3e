// The floor joist truss: its bars, the two stages' node loads, the slab
// strip's share of the top chord, its rules and book.
#include "FTrussDesign.h"

#include <algorithm>

#include "Graph.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "Output.h"
#include "SecComDouble.h"
#include "SecGeneral.h"
#include "SecRect.h"
#include "Stream.h"
#include "StoredMembers.h"
#include "Tool.h"

namespace {

CMats* ProjectMats()
{
    return GetLibData<CMats>(QD_TOOL_MATS);
}

// A new section of the steel of that name in the project's table (the
// section's own material when the name is not there).
CSecBase* WithSteel(CSecBase* sec, const char* steel)
{
    if (CMats* mats = ProjectMats())
        if (CPtr<CMatSteel> s = mats->GetMatSteelByName(CString(steel), 0); s)
            sec->SetMat(CPtr<CMat>(s));
    return sec;
}

using FT = CFTrussDesign;

// The floor truss's own numbers in stream order: the record, the assignment
// and the comparison walk this one list. The area loads compare in kN/m².
const auto VisitFloorTrussOwn = [](auto& v) {
    v.Real(&FT::m_LeftGap);
    v.Real(&FT::m_RightGap);
    v.AreaLoad(&FT::m_Dead);
    v.AreaLoad(&FT::m_Live);
    v.AreaLoad(&FT::m_ConsLive);
    v.AreaLoad(&FT::m_ConsDead);
    v.AreaLoad(&FT::m_Hang);
    v.Real(&FT::m_DiagWeld);
    v.Real(&FT::m_VertWeld);
    v.Real(&FT::m_Delta);
    v.Real(&FT::m_SlabThick);
};

// The chord and web sections in stream order.
CPtr<CSecBase> FT::*const kFloorTrussSections[] = {&FT::m_pTopSec, &FT::m_pBottomSec, &FT::m_pWebSec};

} // namespace

CFTrussDesign::CFTrussDesign()
    : m_pBottomSec(new CSecJLl), m_pTopSec(WithSteel(new CSecGeneral, "Q345")),
      m_pWebSec(WithSteel(new CSecRound, "HPB235"))
{
    m_Height = 450.0;
    m_VertWebType = 0;
    m_TopBraceLen = 500.0;
    m_DefLimit = 360.0;
    m_LiveDefLimit = 400.0;
    m_ConsDefLimit = 250.0;
    // Bottom lengths of 1250/3 mean 1600/3 and 300: the bottom chord nodes
    // lie symmetrically at 600, 1350, 2000, 2416.7, 2950 ... 6900 mm.
    const double a = 1600.0 / 3.0, b = 1250.0 / 3.0;
    m_TopLen = {750.0, 750.0, 650.0, a, a, a, 650.0, 750.0, 750.0};
    m_BottomLen = {600.0, 750.0, 650.0, b, a, b, b, 650.0, 750.0};
    m_PanelNum = {1, 1, 1, 1, 4, 1, 1, 1, 1};
    // A stored truss reads its bars and nodes over these at once: they
    // would be laid out for nothing at every truss of a project opened.
    if (!CTool::MakingStoredTool())
        Generate();
}

template <class V>
void CFTrussDesign::StoredMembers(V& v)
{
    // Nothing is written of a truss with a bar or a slot without a section.
    struct Saveable : stored::PartDefaults {
        static void Save(CFTrussDesign& d, CStream&)
        {
            d.CheckSaveable();
            for (CPtr<CSecBase> FT::*sec : kFloorTrussSections)
                if (!(d.*sec))
                    CStream::ThrowWriteError();
        }
    };
    // The concrete by its identifier in the project's table (0: none), then
    // the sections, read into the slots' own.
    struct Shared : stored::PartDefaults {
        static void Save(CFTrussDesign& d, CStream& ar)
        {
            ar << static_cast<int64_t>(d.m_pConcrete ? d.m_pConcrete->GetID() : 0);
            for (CPtr<CSecBase> FT::*sec : kFloorTrussSections)
                (d.*sec)->Save(ar);
        }
        static void Load(CFTrussDesign& d, CStream& ar)
        {
            int64_t id = 0;
            ar >> id;
            d.m_pConcrete = ProjectConcrete(id);
            for (CPtr<CSecBase> FT::*sec : kFloorTrussSections) {
                if (!(d.*sec))
                    CStream::ThrowReadError();
                (d.*sec)->Load(ar);
            }
        }
        static void Copy(CFTrussDesign& d, const CFTrussDesign& o)
        {
            d.m_pConcrete = o.m_pConcrete;
            // The sections are shared: an edit replaces a slot's section.
            for (CPtr<CSecBase> FT::*sec : kFloorTrussSections)
                d.*sec = o.*sec;
        }
        static bool Equal(const CFTrussDesign& d, const CFTrussDesign& o)
        {
            bool same = d.m_pConcrete.get() == o.m_pConcrete.get();
            for (CPtr<CSecBase> FT::*sec : kFloorTrussSections)
                same = same && (d.*sec).get() == (o.*sec).get();
            return same;
        }
    };
    v.Part(Saveable());
    VisitFloorTrussOwn(v);
    v.Part(Shared());
    v.Part(stored::Inherited<CTrussDesign>());
}

template class TStoredDesign<CFTrussDesign, CTrussDesign>;

CFTrussDesign::~CFTrussDesign() = default;

CPtr<CMatConcrete>& CFTrussDesign::GetMat()
{
    if (!m_pConcrete)
        m_pConcrete = DefaultConcrete();
    return m_pConcrete;
}

float CFTrussDesign::GetGap() const
{
    return static_cast<float>((m_LeftGap.toD() + m_RightGap.toD()) / 2.0);
}

float CFTrussDesign::GetPlateSpan() const
{
    return static_cast<float>(
        std::min({12.0 * m_SlabThick.toD(), m_LeftGap.toD(), m_RightGap.toD(), GetSpan().toD() / 4.0}));
}

std::vector<int> CFTrussDesign::DividedProperties(const CTrussLine& l) const
{
    std::vector<int> keys = CTrussDesign::DividedProperties(l);
    // The top chord's construction-stage bending.
    if (l.m_Type == TRUSS_BAR_TOP)
        keys.push_back(SEC_WX);
    return keys;
}

void CFTrussDesign::Generate()
{
    BuildBars(TRUSS_BAR_DIAG, m_Delta, {2, 3});
    PrePare();
    ResetLinesID();
    GuideForce();
}

void CFTrussDesign::PrePare()
{
    BuildNodes(false);
}

void CFTrussDesign::GuideForce()
{
    SpreadAreaLoads(GetGap(), m_Dead, m_Live, m_ConsLive, m_ConsDead, m_Hang);
}

int CFTrussDesign::GetCaseSlot(int stage, int c) const
{
    if (stage == 1)
        return c == 0 ? TRUSS_SLOT_DEAD : c == 1 ? TRUSS_SLOT_LIVE : TRUSS_SLOT_CONSDEAD_COMPOSITE;
    return c == 0 ? TRUSS_SLOT_CONSDEAD : TRUSS_SLOT_CONSLIVE;
}

CReal CFTrussDesign::GetNodeLoad(const CTrussPoint& p, const CReal& self, int stage, int c) const
{
    if (stage == 1) {
        if (c == 2) {
            // What the steel truss took while the slab was wet, no more
            // than the floor's dead load.
            const CReal wet = p.m_ConsDead < p.m_Dead ? p.m_ConsDead : p.m_Dead;
            return wet + self;
        }
        return c == 0 ? p.m_Hang + p.m_Point + p.m_Dead + self : p.m_Live;
    }
    return c == 0 ? p.m_ConsDead + self : p.m_ConsLive;
}

bool CFTrussDesign::GetSlabRecord(const CTrussLine& l, int stage, SSectionRecord& r) const
{
    // In the use stage the slab strip is the top chord.
    if (stage != 1 || l.m_Type != TRUSS_BAR_TOP || !m_pConcrete)
        return false;
    const double t = m_SlabThick.toD(), b = GetPlateSpan();
    r.E = m_pConcrete->GetE().toD();
    r.G = m_pConcrete->GetG().toD();
    r.nu = m_pConcrete->GetPoisson().toD();
    r.A = r.Ax = r.Ay = static_cast<float>(b * t);
    r.Ix = b * t * t * t / 12.0;
    r.Iy = t * b * b * b / 12.0;
    r.It = r.Ix + r.Iy;
    return true;
}

bool CFTrussDesign::PrepareCompute(CString& msg)
{
    if (GetMat())
        return true;
    msg = "楼板没有指定混凝土材料，无法进行计算！";
    return false;
}

CPtr<CGraph> CFTrussDesign::GetGraph(bool print, int label, int loadCase)
{
    static const SLoadPick kPicks[6] = {
        kPickDead,
        kPickLive,
        kPickHang,
        {TRUSS_BAR_TOP, false, [](const CTrussLine& l) { return l.m_QConsDead; }, nullptr},
        {TRUSS_BAR_TOP, false, [](const CTrussLine& l) { return l.m_QConsLive; }, nullptr},
        kPickPoint,
    };
    return BuildGraph(print, label, loadCase, SGraphStyle{80.0, 350.0, 80.0, true}, kPicks, false);
}

void CFTrussDesign::OutputHead()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    CSecBase* bottom = nullptr;
    for (const CTrussLine& l : m_Lines)
        if (l.m_Type == TRUSS_BAR_BOTTOM)
            bottom = l.m_pSec.get();
    // The building height reaches the bottom chord's centroid, rounded to
    // a whole millimetre.
    const int cy = bottom ? static_cast<int>(bottom->Get(SEC_CY).toD() + 0.5) : 0;
    WriteBookOpening("澄垣组合桁架式楼层次梁计算书", "设计资料");
    o << "楼面次梁跨度为" << GetSpan() << "mm, "
      << "结构高度为" << m_Height << "mm, "
      << "建筑高度为" << m_Height + CReal(cy) << "mm, "
      << "分段数为" << GetNum() << endl
      << tab;
    o << "楼面次梁左侧间距为" << m_LeftGap << "mm, "
      << "右侧间距为" << m_RightGap << "mm" << endl
      << tab;
    o << "楼面混凝土厚度为" << m_SlabThick << "mm, "
      << "楼板材料为" << (m_pConcrete ? m_pConcrete->GetName() : CString()) << endl
      << tab;
    WritePicture("结构简图如下所示：", 0, -1, m_modelName + "结构简图", false);
    OutputSec();

    WriteLoadHead("上弦楼面恒载: ", m_Dead, m_Hang, "上弦楼面活载: ", m_Live);
    o << "施工恒载："
      << "上弦楼面恒载: " << m_ConsDead * CReal(1000.0) << "kN/m" << super("^2") << endl
      << tab;
    o << "施工活载："
      << "上弦楼面活载: " << m_ConsLive * CReal(1000.0) << "kN/m" << super("^2") << endl
      << tab;
    o << endl;

    o << endl << title(2) << title << "设计荷载组合" << endl << title(0) << tab;
    o << "使用阶段基本组合：" << endl << tab;
    o << tab << "基本组合1: 1.2恒载+1.4活载" << endl << tab;
    o << tab << "基本组合2: 1.35恒载+0.98活载" << endl << tab;
    WritePicture("使用阶段基本组合内力包络图如下所示(单位kN)：", 1, -1, "使用阶段基本组合内力包络图", true);
    o << "施工阶段基本组合：" << endl << tab;
    o << tab << "基本组合1: 1.2施工恒载+1.4施工活荷" << endl << tab;
    o << tab << "基本组合2: 1.35施工恒载+0.98施工活荷" << endl << tab;
    WritePicture("施工阶段基本组合内力包络图如下所示(单位kN)：", 2, -1, "施工阶段基本组合内力包络图", true);
}

void CFTrussDesign::OutputSec()
{
    WriteSectionTable({{{TRUSS_BAR_TOP}, "上弦截面:", true},
                       {{TRUSS_BAR_BOTTOM}, "下弦截面:", true},
                       {{TRUSS_BAR_VERT, TRUSS_BAR_DIAG, TRUSS_BAR_ENDWEB}, "腹杆截面:", true}});
}

const CRuleTable& CFTrussDesign::Rules()
{
    static const CRuleTable table([] {
        constexpr double kMm = 0.001;
        std::vector<SInputRule> r{
            {IN_HEIGHT, ERefuse::AtMost, 100.0, "桁架高度必须大于100mm！", kMm},
            {IN_HEIGHT, ERefuse::AtLeast, 650.0, "桁架高度必须小于650mm！", kMm},
            {IN_SPAN, ERefuse::AtMost, 2500.0, "桁架跨度必须大于2500mm！", kMm},
            {IN_SPAN, ERefuse::AtLeast, 15000.0, "桁架跨度必须小于15000mm！", kMm},
            {IN_SPAN_OVER_H, ERefuse::AtMost, 0.0, "桁架跨度必须大于高度！", kMm},
            {IN_LEFT, ERefuse::AtMost, 100.0, "左侧S1必须大于100mm！", kMm},
            {IN_LEFT, ERefuse::AtLeast, 3000.0, "左侧S1必须小于3000mm！", kMm},
            {IN_RIGHT, ERefuse::AtMost, 100.0, "右侧S2必须大于100mm！", kMm},
            {IN_RIGHT, ERefuse::AtLeast, 3000.0, "右侧S2必须小于3000mm！", kMm},
            {IN_SLAB, ERefuse::AtMost, 65.0, "楼板厚度必须大于65mm！", kMm},
            {IN_SLAB, ERefuse::AtLeast, 110.0, "楼板厚度必须小于110mm！", kMm},
            {IN_HALF_H_OVER_DELTA, ERefuse::AtMost, 0.0, "端直腹杆偏移不能大于桁架高度的一半！", kMm},
        };
        AddLoadRules(r, {IN_DEAD, IN_LIVE, IN_HANG, IN_CONSDEAD, IN_CONSLIVE});
        AddSharedRules(r);
        AddModelRules(r);
        // Each weld is the 50 mm lap less 2·hf at its ends: hf of 25 mm
        // leaves no weld.
        r.push_back({IN_DIAGWELD, ERefuse::AtMost, 0.0, "斜腹杆焊脚尺寸必须大于0！", kMm});
        r.push_back({IN_DIAGWELD, ERefuse::AtLeast, 25.0, "斜腹杆焊脚尺寸必须小于25mm！", kMm});
        r.push_back({IN_VERTWELD, ERefuse::AtMost, 0.0, "直腹杆焊脚尺寸必须大于0！", kMm});
        r.push_back({IN_VERTWELD, ERefuse::AtLeast, 25.0, "直腹杆焊脚尺寸必须小于25mm！", kMm});
        return r;
    }());
    return table;
}

CString CFTrussDesign::SectionRefusal() const
{
    return SectionsRefusal({m_pTopSec.get(), m_pBottomSec.get(), m_pWebSec.get()});
}

bool CFTrussDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_LEFT: value = m_LeftGap.toD(); return true;
    case IN_RIGHT: value = m_RightGap.toD(); return true;
    case IN_SLAB: value = m_SlabThick.toD(); return true;
    case IN_HALF_H_OVER_DELTA: value = m_Height.toD() / 2.0 - m_Delta.toD(); return true;
    case IN_DEAD: value = m_Dead.toD() * 1000.0; return true;
    case IN_LIVE: value = m_Live.toD() * 1000.0; return true;
    case IN_HANG: value = m_Hang.toD() * 1000.0; return true;
    case IN_CONSDEAD: value = m_ConsDead.toD() * 1000.0; return true;
    case IN_CONSLIVE: value = m_ConsLive.toD() * 1000.0; return true;
    case IN_DIAGWELD: value = m_DiagWeld.toD(); return true;
    case IN_VERTWELD: value = m_VertWeld.toD(); return true;
    }
    return CTrussDesign::InputValue(field, value);
}
