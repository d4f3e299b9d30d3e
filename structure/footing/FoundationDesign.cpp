#include "FoundationDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Graph.h"
#include "LCLib.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "SBLibs.h"
#include "SecRect.h"
#include "Soil.h"
#include "Stream.h"
#include "Structure.h"

namespace {

// A new user-defined 400 × 400 rectangle.
CPtr<CSecBase> NewColumnSection()
{
    CSecRect* rect = new CSecRect;
    rect->SetDefine();
    rect->Set(SEC_B, 400.0);
    rect->Set(SEC_H, 400.0);
    return CPtr<CSecBase>(rect);
}

// A column's size along one axis: the rectangle's dimension rectId, the
// diameter of a round section, 400 for any other section (or none).
CReal ColumnSize(const CPtr<CSecBase>& sec, int rectId)
{
    if (!sec)
        return 400.0;
    const CString type = sec->GetType();
    if (type == "Sec.Base.Rect")
        return sec->Get(rectId);
    if (type == "Sec.Base.Round")
        return sec->Get(SEC_D);
    return 400.0;
}

// Default dimensions by shape. A row applies to the steps whose bits its
// mask holds; kSame leaves the dimension as it is.
constexpr double kSame = std::numeric_limits<double>::quiet_NaN();
constexpr unsigned N0 = 1u, N1 = 2u, N2 = 4u;

struct SFigureRow {
    int twoColumns;     // 0, 1
    int cupKind;        // 0, 1, 2
    int baseType;       // 0 sloped, 1 stepped
    unsigned steps;     // mask of the steps index 0, 1, 2
    double bx1, bx2, by1, by2, h1, h2, h3, dx, dy, dt;
    bool gaps;          // the cup gaps return to 50, 50, 75
};

// o: the dimension stays as it is.
const double o = kSame;
const SFigureRow kFigureRows[] = {
    {0, 0, 0, N0, 2400, o, 2000, o, 300, 250, o, 50, 50, o, false},
    {0, 0, 0, N1 | N2, 2400, 1600, 2000, 1400, 300, 250, 300, 50, 50, o, false},
    {0, 0, 1, N0, 2400, o, 2000, o, 350, o, o, o, o, o, false},
    {0, 0, 1, N1, 2400, 1400, 2000, 1200, 350, 350, o, o, o, o, false},
    {0, 0, 1, N2, 2200, 1600, 1900, 1400, 350, 350, 350, 250, 50, o, false},
    {0, 1, 0, N0, 2400, o, 2000, o, 350, 450, o, 250, 250, 250, true},
    {0, 1, 0, N1, 2400, 1600, 2000, 1400, 350, 450, o, 250, 250, 250, true},
    {0, 1, 0, N2, 2400, 1600, 2000, 1400, 350, 250, 450, 250, 250, 250, true},
    {0, 1, 1, N0 | N2, 2350, 1750, 2050, 1550, 350, 350, 350, 300, 250, 250, true},
    {0, 1, 1, N1, 2400, 1475, 2000, 1275, 350, 350, o, o, o, 250, true},
    {0, 2, 0, N0, 2400, o, 2000, o, 350, 1050, o, 250, 250, 750, true},
    {0, 2, 0, N1, 2400, 1600, 2000, 1400, 350, 1050, o, 250, 250, 750, true},
    {0, 2, 0, N2, 2400, 1600, 2000, 1400, 350, 250, 1050, 250, 250, 750, true},
    {0, 2, 1, N0 | N2, 2350, 1750, 2050, 1550, 350, 250, 750, 300, 300, 1050, true},
    {0, 2, 1, N1, 2400, 1475, 2000, 1275, 350, 750, o, o, o, 1050, true},
    {1, 0, 0, N0, 3200, o, 3000, o, 350, 250, o, 50, 50, o, false},
    {1, 0, 0, N1 | N2, 3200, 2400, 3000, 2200, 350, 250, 250, 50, 50, o, false},
    {1, 0, 1, N0, 3200, o, 3000, o, 350, o, o, o, o, o, false},
    {1, 0, 1, N1, 3200, 2100, 3000, 2000, 350, 250, o, o, o, o, false},
    {1, 0, 1, N2, 3400, 2600, 3100, 2400, 350, 250, 250, 400, 350, o, false},
    {1, 1, 0, N0, 3200, 2400, 3000, 2200, 350, 250, o, o, o, 250, true},
    {1, 1, 0, N1, 3200, 2400, 3000, 2200, 350, 250, o, 250, 250, 250, true},
    {1, 1, 0, N2, 3200, 2400, 3000, 2200, 350, 250, 250, 250, 250, 250, true},
    {1, 1, 1, N0 | N2, 3550, 2750, 3250, 2750, 350, 250, 250, 400, 350, 250, true},
    {1, 1, 1, N1, 3150, 2150, 2950, 2050, 350, 250, o, o, o, 250, true},
    {1, 2, 0, N0, 3200, 2400, 3000, 2200, 350, 1050, o, o, o, 750, true},
    {1, 2, 0, N1, 3200, 2400, 3000, 2200, 350, 1050, o, 250, 250, 750, true},
    {1, 2, 0, N2, 3200, 2400, 3000, 2200, 350, 250, 1050, 250, 250, 750, true},
    {1, 2, 1, N0 | N2, 3550, 2750, 3250, 2550, 350, 250, 1050, 400, 350, 750, true},
    {1, 2, 1, N1, 3150, 2150, 2950, 2050, 350, 1050, o, o, o, 750, true},
};

// Sets the member unless the row keeps it.
bool Take(CReal& member, double value)
{
    if (std::isnan(value))
        return false;
    member = value;
    return true;
}

// Column forces of a new footing: N, Vx and My in kN and kN·m for the first
// and the right column.
struct SComboForces {
    int key;
    double n, vx, my, rightN, rightVx, rightMy;
};
const SComboForces kComboForces[] = {
    {QD_FOOTING_BASIC, 240, 80, 180, 200, 60, 150},
    {QD_FOOTING_STANDARD, 190, 64, 144, 160, 48, 120},
    {QD_FOOTING_STANDARD_EQ, 210, 58, 124, 150, 43, 106},
    {QD_FOOTING_QUASI, 150, 51, 114, 130, 38, 96},
    {QD_FOOTING_EXTRA_DEAD, 20, 0, 0, 15, 0, 0},
    {QD_FOOTING_EXTRA_LIVE, 15, 0, 0, 13, 0, 0},
};

bool SameForces(const CFoundationDesign::ForceMap& a, const CFoundationDesign::ForceMap& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first)
            return false;
        for (int k = 0; k < 6; ++k)
            if (!(i->second[k] == j->second[k]))
                return false;
    }
    return true;
}

// The record of a stored block.
const int32_t kBlockVersion = 1;

template <class T>
int64_t IdOf(const CPtr<T>& p)
{
    return p ? p->GetID() : 0;
}

// Identifier 0 stored for none empties the member; an identifier that find
// does not know keeps it.
template <class T, class Find>
void Resolve(CPtr<T>& member, int64_t id, Find find)
{
    if (id == 0) {
        member = CPtr<T>();
        return;
    }
    if (CPtr<T> found = find(id))
        member = found;
}

// A section by its key and record; an empty key for none.
void SaveSection(CStream& ar, const CPtr<CSecBase>& sec)
{
    if (sec)
        sec->SaveContent(ar);
    else
        ar << CString();
}

CPtr<CSecBase> LoadSection(CStream& ar)
{
    CObj::CNestedLoad depth;
    CString key;
    ar >> key;
    if (key.IsEmpty())
        return CPtr<CSecBase>();
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
    CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
    if (!sec)
        CStream::ThrowReadError();
    sec->Load(ar);
    obj.release();
    return CPtr<CSecBase>(sec);
}

void SaveForces(CStream& ar, const CFoundationDesign::ForceMap& map)
{
    ar << static_cast<int32_t>(map.size());
    for (const auto& [key, f] : map) {
        ar << key;
        for (int k = 0; k < 6; ++k)
            ar << f[k];
    }
}

void LoadForces(CStream& ar, CFoundationDesign::ForceMap& map)
{
    int32_t n = 0;
    ar >> n;
    // Each entry takes 56 bytes: a count beyond the rest is a damaged record.
    if (n < 0 || static_cast<uint64_t>(n) > ar.GetRemaining() / 56)
        CStream::ThrowReadError();
    map.clear();
    for (int32_t i = 0; i < n; ++i) {
        int64_t key = 0;
        ar >> key;
        CD6& f = map[key];
        for (int k = 0; k < 6; ++k)
            ar >> f[k];
    }
}

// The dimensions by field, from IN_BX1 on, with the words their rows say.
const struct SFootingDimension {
    CReal CFoundationDesign::*member;
    const char* negative;
    const char* large;
} kFootingDimensions[CFoundationDesign::kDimensionFields] = {
    {&CFoundationDesign::m_BX1, "基底长度BX1不能小于0！", "基底长度BX1太大了！"},
    {&CFoundationDesign::m_BX11, "BX11不能小于0！", "BX11太大了！"},
    {&CFoundationDesign::m_BX2, "二阶长度BX2不能小于0！", "二阶长度BX2太大了！"},
    {&CFoundationDesign::m_BX21, "BX21不能小于0！", "BX21太大了！"},
    {&CFoundationDesign::m_BY1, "基底宽度BY1不能小于0！", "基底宽度BY1太大了！"},
    {&CFoundationDesign::m_BY11, "BY11不能小于0！", "BY11太大了！"},
    {&CFoundationDesign::m_BY2, "二阶宽度BY2不能小于0！", "二阶宽度BY2太大了！"},
    {&CFoundationDesign::m_BY21, "BY21不能小于0！", "BY21太大了！"},
    {&CFoundationDesign::m_H1, "一阶高度H1不能小于0！", "一阶高度H1太大了！"},
    {&CFoundationDesign::m_H2, "二阶高度H2不能小于0！", "二阶高度H2太大了！"},
    {&CFoundationDesign::m_H3, "三阶高度H3不能小于0！", "三阶高度H3太大了！"},
    {&CFoundationDesign::m_DX1, "DX1不能小于0！", "DX1太大了！"},
    {&CFoundationDesign::m_DX2, "DX2不能小于0！", "DX2太大了！"},
    {&CFoundationDesign::m_DY1, "DY1不能小于0！", "DY1太大了！"},
    {&CFoundationDesign::m_DY2, "DY2不能小于0！", "DY2太大了！"},
    {&CFoundationDesign::m_DT1, "杯底板厚DT1不能小于0！", "杯底板厚DT1太大了！"},
    {&CFoundationDesign::m_DT2, "右柱杯底板厚DT2不能小于0！", "右柱杯底板厚DT2太大了！"},
};

std::vector<SInputRule> FootingRuleRows()
{
    using FD = CFoundationDesign;
    std::vector<SInputRule> r{
        {FD::IN_GAMMA, ERefuse::AtMost, 0.0, "基础及回填土平均重度必须大于0！"},
        {FD::IN_GAMMA, ERefuse::Above, 100.0, "基础及回填土平均重度太大了！"},
        {FD::IN_DEPTH, ERefuse::AtMost, 0.0, "基础埋深必须大于0！"},
        {FD::IN_DEPTH, ERefuse::Above, 100.0, "基础埋深太大了！"},
        {FD::IN_FORCELEVEL, ERefuse::Below, -1000.0, "作用力标高不合理！"},
        {FD::IN_FORCELEVEL, ERefuse::Above, 1000.0, "作用力标高不合理！"},
        {FD::IN_INDOOR, ERefuse::Below, -1000.0, "室内标高不合理！"},
        {FD::IN_INDOOR, ERefuse::Above, 1000.0, "室内标高不合理！"},
        {FD::IN_OUTDOOR, ERefuse::Below, -1000.0, "室外标高不合理！"},
        {FD::IN_OUTDOOR, ERefuse::Above, 1000.0, "室外标高不合理！"},
        {FD::IN_SPACING, ERefuse::AtMost, 0.0, "柱距必须大于0！"},
        {FD::IN_SPACING, ERefuse::Above, 100000.0, "柱距太大了！"},
        {FD::IN_PEDHEIGHT, ERefuse::Below, 0.0, "短柱高度不能小于0！"},
        {FD::IN_PEDHEIGHT, ERefuse::Above, 100000.0, "短柱高度太大了！"},
    };
    // A dimension cell takes a value from -0.001 up: a value closer to 0
    // than that is 0.
    for (int32_t d = 0; d < FD::kDimensionFields; ++d) {
        r.push_back({FD::IN_BX1 + d, ERefuse::Below, 0.0, kFootingDimensions[d].negative, 0.001});
        r.push_back({FD::IN_BX1 + d, ERefuse::Above, 100000.0, kFootingDimensions[d].large});
    }
    for (int32_t field : {FD::IN_MIDX, FD::IN_MIDY, FD::IN_RMIDX, FD::IN_RMIDY}) {
        r.push_back({field, ERefuse::Below, 0.0, "中部主筋数量不能小于0！"});
        r.push_back({field, ERefuse::Above, 100.0, "中部主筋数量太多了！"});
    }
    r.push_back({FD::IN_FORCES, ERefuse::Above, 1e7, "柱底内力不合理！"});
    return r;
}

// The largest magnitude of the forces (kN) and moments (kN·m) of a map; not
// a number when one of them is not. The fourth component is not used.
double LargestForce(const CFoundationDesign::ForceMap& forces)
{
    double largest = 0.0;
    for (const auto& entry : forces)
        for (int k : {0, 1, 2, 4, 5}) {
            const double v = std::fabs(entry.second[k].toD()) * (k < 3 ? 0.001 : 0.000001);
            if (std::isnan(v))
                return v;
            largest = std::max(largest, v);
        }
    return largest;
}

} // namespace

const CRuleTable& CFoundationDesign::Rules()
{
    static const CRuleTable table(FootingRuleRows());
    return table;
}

bool CFoundationDesign::InputValue(int32_t field, double& value) const
{
    if (field >= IN_BX1 && field < IN_BX1 + kDimensionFields) {
        value = (this->*kFootingDimensions[field - IN_BX1].member).toD();
        return true;
    }
    switch (field) {
    case IN_GAMMA: value = m_Gamma.toD(); return true;
    case IN_DEPTH: value = m_Depth.toD() / 1000.0; return true;
    case IN_INDOOR: value = m_IndoorLevel.toD() / 1000.0; return true;
    case IN_OUTDOOR: value = m_OutdoorLevel.toD() / 1000.0; return true;
    case IN_FORCELEVEL: value = m_ForceLevel.toD() / 1000.0; return true;
    // The spacing and the right column's bars count only with two columns,
    // the pedestal's height only with a pedestal.
    case IN_SPACING: value = m_ColSpacing.toD(); return m_TwoColumns != 0;
    case IN_PEDHEIGHT: value = m_PedestalHeight.toD(); return m_HasPedestal != 0;
    case IN_MIDX: value = m_PedMidBarsX; return true;
    case IN_MIDY: value = m_PedMidBarsY; return true;
    case IN_RMIDX: value = m_RightPedMidBarsX; return m_TwoColumns != 0;
    case IN_RMIDY: value = m_RightPedMidBarsY; return m_TwoColumns != 0;
    case IN_FORCES: {
        const double left = LargestForce(m_ColForces);
        const double right = m_TwoColumns != 0 ? LargestForce(m_RightColForces) : 0.0;
        value = std::isnan(left) || std::isnan(right) ? std::nan("") : std::max(left, right);
        return true;
    }
    }
    return CMemDesign::InputValue(field, value);
}

void CFoundationDesign::Design()
{
    m_results.RemoveAll();
    if (RefuseInput())
        return;
    OutputHead();
}

CFoundationDesign::CFoundationDesign()
{
    m_ColSec = NewColumnSection();
    m_RightColSec = NewColumnSection();
    if (CSoilsLib* soils = GetLibData<CSoilsLib>(QD_TOOL_SOILS))
        m_Soils = soils->GetDefaultSoils();
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS)) {
        m_Concrete = mats->GetDefaultConcrete();
        m_Steel = mats->GetDefaultSteel();
    }
    if (CSBLibs* bars = GetLibData<CSBLibs>(QD_TOOL_SBLIBS)) {
        m_SlabBars = bars->bansLib.GetDefaultSBBans();
        if (m_SlabBars) {
            m_SlabBarX = m_SlabBars->GetDefaultSBBan();
            m_SlabBarY = m_SlabBars->GetDefaultSBBan();
        }
        m_PedStirrups = bars->horsLib.GetDefaultSBHors();
        if (m_PedStirrups)
            m_PedStirrup = m_PedStirrups->GetDefaultSBHor();
        m_PedBars = bars->colsLib.GetDefaultSBCols();
        if (m_PedBars)
            m_PedBar = m_PedBars->GetDefaultSBCol();
    }
    m_RightPedStirrup = m_PedStirrup;
    m_RightPedStirrups = m_PedStirrups;
    m_RightPedBar = m_PedBar;
    m_RightPedBars = m_PedBars;
    InitialLoad();
}

CFoundationDesign::CFoundationDesign(const CFoundationDesign& other) : CMemDesign()
{
    *this = other;
}

CFoundationDesign::~CFoundationDesign() = default;

CFoundationDesign& CFoundationDesign::operator=(const CFoundationDesign& other)
{
    if (this == &other)
        return *this;
    m_TwoColumns = other.m_TwoColumns;
    m_ColSpacing = other.m_ColSpacing;
    m_ColDir = other.m_ColDir;
    m_ColShape = other.m_ColShape;
    m_RightColShape = other.m_RightColShape;
    m_ColSec = other.m_ColSec;
    m_RightColSec = other.m_RightColSec;
    m_Soils = other.m_Soils;
    m_Depth = other.m_Depth;
    m_IndoorLevel = other.m_IndoorLevel;
    m_OutdoorLevel = other.m_OutdoorLevel;
    m_ForceLevel = other.m_ForceLevel;
    m_Gamma = other.m_Gamma;
    m_Reserved1 = other.m_Reserved1;
    m_Reserved2 = other.m_Reserved2;
    m_Reserved3 = other.m_Reserved3;
    m_Reserved4 = other.m_Reserved4;
    m_LoadMode = other.m_LoadMode;
    m_AddForces = other.m_AddForces;
    m_Seismic = other.m_Seismic;
    m_ColForces = other.m_ColForces;
    m_RightColForces = other.m_RightColForces;
    m_BaseType = other.m_BaseType;
    m_HasPedestal = other.m_HasPedestal;
    m_CupJoint = other.m_CupJoint;
    m_PedestalHeight = other.m_PedestalHeight;
    m_CupKind = other.m_CupKind;
    m_Symmetric = other.m_Symmetric;
    m_HasCushion = other.m_HasCushion;
    m_Steps = other.m_Steps;
    m_Concrete = other.m_Concrete;
    m_Steel = other.m_Steel;
    m_BX1 = other.m_BX1;
    m_BX11 = other.m_BX11;
    m_BX2 = other.m_BX2;
    m_BX21 = other.m_BX21;
    m_BY1 = other.m_BY1;
    m_BY11 = other.m_BY11;
    m_BY2 = other.m_BY2;
    m_BY21 = other.m_BY21;
    m_H1 = other.m_H1;
    m_H2 = other.m_H2;
    m_H3 = other.m_H3;
    m_DX1 = other.m_DX1;
    m_DX2 = other.m_DX2;
    m_DY1 = other.m_DY1;
    m_DY2 = other.m_DY2;
    m_DT1 = other.m_DT1;
    m_DT2 = other.m_DT2;
    m_Cover = other.m_Cover;
    m_SlabBarX = other.m_SlabBarX;
    m_SlabBars = other.m_SlabBars;
    m_SlabBarY = other.m_SlabBarY;
    m_PedStirrup = other.m_PedStirrup;
    m_PedStirrups = other.m_PedStirrups;
    m_PedBar = other.m_PedBar;
    m_PedBars = other.m_PedBars;
    m_PedMidBarsX = other.m_PedMidBarsX;
    m_PedMidBarsY = other.m_PedMidBarsY;
    m_RightPedStirrup = other.m_RightPedStirrup;
    m_RightPedStirrups = other.m_RightPedStirrups;
    m_RightPedBar = other.m_RightPedBar;
    m_RightPedBars = other.m_RightPedBars;
    m_RightPedMidBarsX = other.m_RightPedMidBarsX;
    m_RightPedMidBarsY = other.m_RightPedMidBarsY;
    m_CushionThick = other.m_CushionThick;
    m_CushionOut = other.m_CushionOut;
    m_CupGap1 = other.m_CupGap1;
    m_CupGap2 = other.m_CupGap2;
    m_CupGap3 = other.m_CupGap3;
    m_Text = other.m_Text;
    m_Texts = other.m_Texts;
    return *this;
}

bool CFoundationDesign::operator==(const CFoundationDesign& other) const
{
    const CFoundationDesign& b = other;
    return m_Soils == b.m_Soils && m_Gamma == b.m_Gamma && m_Depth == b.m_Depth && m_IndoorLevel == b.m_IndoorLevel
           && m_OutdoorLevel == b.m_OutdoorLevel && m_TwoColumns == b.m_TwoColumns && m_ForceLevel == b.m_ForceLevel
           && m_ColSpacing == b.m_ColSpacing && m_ColDir == b.m_ColDir && m_ColSec == b.m_ColSec
           && m_RightColSec == b.m_RightColSec && m_LoadMode == b.m_LoadMode && m_AddForces == b.m_AddForces
           && m_Seismic == b.m_Seismic && SameForces(m_ColForces, b.m_ColForces)
           && SameForces(m_RightColForces, b.m_RightColForces) && m_Reserved1 == b.m_Reserved1
           && m_Reserved2 == b.m_Reserved2 && m_Reserved3 == b.m_Reserved3 && m_Reserved4 == b.m_Reserved4
           && m_BaseType == b.m_BaseType && m_HasPedestal == b.m_HasPedestal && m_CupJoint == b.m_CupJoint
           && m_PedestalHeight == b.m_PedestalHeight && m_BX1 == b.m_BX1 && m_BX11 == b.m_BX11 && m_BX2 == b.m_BX2
           && m_BX21 == b.m_BX21 && m_BY1 == b.m_BY1 && m_BY11 == b.m_BY11 && m_BY2 == b.m_BY2
           && m_BY21 == b.m_BY21 && m_H1 == b.m_H1 && m_H2 == b.m_H2 && m_H3 == b.m_H3 && m_DX1 == b.m_DX1
           && m_DX2 == b.m_DX2 && m_DY1 == b.m_DY1 && m_DY2 == b.m_DY2 && m_DT1 == b.m_DT1 && m_DT2 == b.m_DT2
           && m_Cover == b.m_Cover
           // What the pages edit beyond those.
           && m_ColShape == b.m_ColShape && m_RightColShape == b.m_RightColShape && m_CupKind == b.m_CupKind
           && m_Symmetric == b.m_Symmetric && m_HasCushion == b.m_HasCushion && m_Steps == b.m_Steps
           && m_Concrete == b.m_Concrete && m_Steel == b.m_Steel && m_SlabBarX == b.m_SlabBarX
           && m_SlabBars == b.m_SlabBars && m_SlabBarY == b.m_SlabBarY && m_PedStirrup == b.m_PedStirrup
           && m_PedStirrups == b.m_PedStirrups && m_PedBar == b.m_PedBar && m_PedBars == b.m_PedBars
           && m_PedMidBarsX == b.m_PedMidBarsX && m_PedMidBarsY == b.m_PedMidBarsY
           && m_RightPedStirrup == b.m_RightPedStirrup && m_RightPedStirrups == b.m_RightPedStirrups
           && m_RightPedBar == b.m_RightPedBar && m_RightPedBars == b.m_RightPedBars
           && m_RightPedMidBarsX == b.m_RightPedMidBarsX && m_RightPedMidBarsY == b.m_RightPedMidBarsY
           && m_CushionThick == b.m_CushionThick && m_CushionOut == b.m_CushionOut && m_CupGap1 == b.m_CupGap1
           && m_CupGap2 == b.m_CupGap2 && m_CupGap3 == b.m_CupGap3 && m_Text == b.m_Text && m_Texts == b.m_Texts;
}

void CFoundationDesign::InitialFigureData()
{
    const int t = m_TwoColumns != 0 ? 1 : 0;
    const int k = m_CupKind == 0 || m_CupKind == 1 ? m_CupKind : 2;
    const int b = m_BaseType != 0 ? 1 : 0;
    const unsigned n = m_Steps == 0 ? N0 : m_Steps == 1 ? N1 : N2;
    for (const SFigureRow& r : kFigureRows) {
        if (r.twoColumns != t || r.cupKind != k || r.baseType != b || !(r.steps & n))
            continue;
        // Two columns always stand along X.
        const CReal spacing = t ? m_ColSpacing : CReal(0.0);
        if (Take(m_BX1, r.bx1))
            m_BX11 = CReal(0.5) * (m_BX1 - spacing);
        if (Take(m_BX2, r.bx2))
            m_BX21 = CReal(0.5) * (m_BX2 - spacing);
        if (Take(m_BY1, r.by1))
            m_BY11 = CReal(0.5) * m_BY1;
        if (Take(m_BY2, r.by2))
            m_BY21 = CReal(0.5) * m_BY2;
        Take(m_H1, r.h1);
        Take(m_H2, r.h2);
        Take(m_H3, r.h3);
        Take(m_DX1, r.dx);
        Take(m_DX2, r.dx);
        Take(m_DY1, r.dy);
        Take(m_DY2, r.dy);
        Take(m_DT1, r.dt);
        if (t)
            Take(m_DT2, r.dt);
        if (r.gaps) {
            m_CupGap1 = 50.0;
            m_CupGap2 = 50.0;
            m_CupGap3 = 75.0;
        }
        return;
    }
}

CReal CFoundationDesign::GetColSecB(const CPtr<CSecBase>& sec)
{
    return ColumnSize(sec, SEC_B);
}

CReal CFoundationDesign::GetColSecH(const CPtr<CSecBase>& sec)
{
    return ColumnSize(sec, SEC_H);
}

void CFoundationDesign::ExportResult(CResultInfos& rows, int key) const
{
    rows.RemoveAll();
    for (const CResultInfo& r : m_Results)
        if (key == 0 || r.m_nKey1 == key)
            rows.Add(r);
}

void CFoundationDesign::InitialLoad()
{
    if (const CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB)) {
        for (auto it = lib->GetBLCBegin(); it != lib->GetBLCEnd(); ++it) {
            const int64_t key = static_cast<int32_t>(static_cast<uint32_t>((*it)->GetID()));
            CD6& f = m_ColForces[key];
            f[0] = f[1] = f[2] = 10000.0;
            f[4] = f[5] = 8000000.0;
            CD6& r = m_RightColForces[key];
            r[0] = r[1] = r[2] = 5000.0;
            r[4] = r[5] = 6000000.0;
        }
    }
    for (const SComboForces& c : kComboForces) {
        CD6& f = m_ColForces[c.key];
        f[0] = c.n * 1000.0;
        f[1] = c.vx * 1000.0;
        f[5] = c.my * 1000000.0;
        CD6& r = m_RightColForces[c.key];
        r[0] = c.rightN * 1000.0;
        r[1] = c.rightVx * 1000.0;
        r[5] = c.rightMy * 1000000.0;
    }
}

CD6 CFoundationDesign::GuideLoad(const CD6& /*force*/) const
{
    return CD6();
}

void CFoundationDesign::OutputHead()
{
    if (!m_pOutput)
        return;
    COutput& out = *m_pOutput;
    out << endl << title(1) << title << "柱下独立基础验算计算书" << endl << endl << title(0);
    out << title(2) << title << " 设计资料" << endl << title(0);
    out << endl << title(3) << title << "基本信息:" << endl << title(0);
    out << tab << "验算依据：建筑地基基础设计规范(GB 50007-2002)" << endl;
    out << tab << "          建筑结构荷载规范(GB 50009-2001)" << endl;
}

void CFoundationDesign::Save(CStream& ar)
{
    ar << kBlockVersion;
    ar << m_TwoColumns << m_ColSpacing << m_ColDir << m_ColShape << m_RightColShape;
    SaveSection(ar, m_ColSec);
    SaveSection(ar, m_RightColSec);
    ar << IdOf(m_Soils) << m_Depth << m_IndoorLevel << m_OutdoorLevel << m_ForceLevel << m_Gamma << m_Reserved1
       << m_Reserved2 << m_Reserved3 << m_Reserved4 << m_LoadMode << m_AddForces << m_Seismic;
    SaveForces(ar, m_ColForces);
    SaveForces(ar, m_RightColForces);
    ar << m_BaseType << m_HasPedestal << m_CupJoint << m_PedestalHeight << m_CupKind << m_Symmetric << m_HasCushion
       << m_Steps << IdOf(m_Concrete) << IdOf(m_Steel) << m_BX1 << m_BX11 << m_BX2 << m_BX21 << m_BY1 << m_BY11
       << m_BY2 << m_BY21 << m_H1 << m_H2 << m_H3 << m_DX1 << m_DX2 << m_DY1 << m_DY2 << m_DT1 << m_DT2 << m_Cover
       << IdOf(m_SlabBarX) << IdOf(m_SlabBars) << IdOf(m_SlabBarY) << IdOf(m_PedStirrup) << IdOf(m_PedStirrups)
       << IdOf(m_PedBar) << IdOf(m_PedBars) << m_PedMidBarsX << m_PedMidBarsY << IdOf(m_RightPedStirrup)
       << IdOf(m_RightPedStirrups) << IdOf(m_RightPedBar) << IdOf(m_RightPedBars) << m_RightPedMidBarsX
       << m_RightPedMidBarsY << m_CushionThick << m_CushionOut << m_CupGap1 << m_CupGap2 << m_CupGap3 << m_Text;
    ar << static_cast<int32_t>(m_Texts.size());
    for (const CString& s : m_Texts)
        ar << s;
}

void CFoundationDesign::Load(CStream& ar)
{
    // A tool record from before the footing kept its data ends here.
    if (ar.GetRemaining() == 0)
        return;
    CFoundationDesign read(*this);
    read.ReadBlock(ar);
    *this = read;
}

void CFoundationDesign::ReadBlock(CStream& ar)
{
    int32_t version = 0;
    ar >> version;
    if (version != kBlockVersion)
        CStream::ThrowReadError();
    ar >> m_TwoColumns >> m_ColSpacing >> m_ColDir >> m_ColShape >> m_RightColShape;
    m_ColSec = LoadSection(ar);
    m_RightColSec = LoadSection(ar);
    int64_t soils = 0;
    ar >> soils >> m_Depth >> m_IndoorLevel >> m_OutdoorLevel >> m_ForceLevel >> m_Gamma >> m_Reserved1
        >> m_Reserved2 >> m_Reserved3 >> m_Reserved4 >> m_LoadMode >> m_AddForces >> m_Seismic;
    LoadForces(ar, m_ColForces);
    LoadForces(ar, m_RightColForces);
    int64_t concrete = 0, steel = 0;
    ar >> m_BaseType >> m_HasPedestal >> m_CupJoint >> m_PedestalHeight >> m_CupKind >> m_Symmetric >> m_HasCushion
        >> m_Steps >> concrete >> steel >> m_BX1 >> m_BX11 >> m_BX2 >> m_BX21 >> m_BY1 >> m_BY11 >> m_BY2 >> m_BY21
        >> m_H1 >> m_H2 >> m_H3 >> m_DX1 >> m_DX2 >> m_DY1 >> m_DY2 >> m_DT1 >> m_DT2 >> m_Cover;
    int64_t slabX = 0, slabs = 0, slabY = 0, stirrup = 0, stirrups = 0, bar = 0, bars = 0;
    int64_t rStirrup = 0, rStirrups = 0, rBar = 0, rBars = 0;
    ar >> slabX >> slabs >> slabY >> stirrup >> stirrups >> bar >> bars >> m_PedMidBarsX >> m_PedMidBarsY >> rStirrup
        >> rStirrups >> rBar >> rBars >> m_RightPedMidBarsX >> m_RightPedMidBarsY >> m_CushionThick >> m_CushionOut
        >> m_CupGap1 >> m_CupGap2 >> m_CupGap3 >> m_Text;
    int32_t texts = 0;
    ar >> texts;
    // Each text takes at least its length and its zero.
    if (texts < 0 || static_cast<uint64_t>(texts) > ar.GetRemaining() / 5)
        CStream::ThrowReadError();
    m_Texts.assign(static_cast<size_t>(texts), CString());
    for (CString& s : m_Texts)
        ar >> s;

    // Library entries by identifier in the project's libraries.
    CSoilsLib* soilLib = GetLibData<CSoilsLib>(QD_TOOL_SOILS);
    Resolve(m_Soils, soils, [soilLib](int64_t id) { return soilLib ? soilLib->GetSoils(id) : CPtr<CSoils>(); });
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    Resolve(m_Concrete, concrete,
            [mats](int64_t id) { return mats ? mats->GetMatConcrete(id) : CPtr<CMatConcrete>(); });
    Resolve(m_Steel, steel, [mats](int64_t id) { return mats ? mats->GetMatSteel(id) : CPtr<CMatSteel>(); });
    // Schemes are looked up in their own libraries, resolved first.
    CSBLibs* sb = GetLibData<CSBLibs>(QD_TOOL_SBLIBS);
    Resolve(m_SlabBars, slabs, [sb](int64_t id) { return sb ? sb->bansLib.GetSBBans(id) : CPtr<CSBBans>(); });
    Resolve(m_PedStirrups, stirrups, [sb](int64_t id) { return sb ? sb->horsLib.GetSBHors(id) : CPtr<CSBHors>(); });
    Resolve(m_PedBars, bars, [sb](int64_t id) { return sb ? sb->colsLib.GetSBCols(id) : CPtr<CSBCols>(); });
    Resolve(m_RightPedStirrups, rStirrups,
            [sb](int64_t id) { return sb ? sb->horsLib.GetSBHors(id) : CPtr<CSBHors>(); });
    Resolve(m_RightPedBars, rBars, [sb](int64_t id) { return sb ? sb->colsLib.GetSBCols(id) : CPtr<CSBCols>(); });
    Resolve(m_SlabBarX, slabX, [this](int64_t id) { return m_SlabBars ? m_SlabBars->GetSBBan(id) : CPtr<CSBBan>(); });
    Resolve(m_SlabBarY, slabY, [this](int64_t id) { return m_SlabBars ? m_SlabBars->GetSBBan(id) : CPtr<CSBBan>(); });
    Resolve(m_PedStirrup, stirrup,
            [this](int64_t id) { return m_PedStirrups ? m_PedStirrups->GetSBHor(id) : CPtr<CSBHor>(); });
    Resolve(m_PedBar, bar, [this](int64_t id) { return m_PedBars ? m_PedBars->GetSBCol(id) : CPtr<CSBCol>(); });
    Resolve(m_RightPedStirrup, rStirrup,
            [this](int64_t id) { return m_RightPedStirrups ? m_RightPedStirrups->GetSBHor(id) : CPtr<CSBHor>(); });
    Resolve(m_RightPedBar, rBar,
            [this](int64_t id) { return m_RightPedBars ? m_RightPedBars->GetSBCol(id) : CPtr<CSBCol>(); });
}
