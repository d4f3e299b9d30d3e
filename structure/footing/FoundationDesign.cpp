// The isolated footing: default dimensions for its shape, its input rules,
// loads, stored members, the design run and the book head; its drawings are
// in FoundationDraw.cpp.
#include "FoundationDesign.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
#include "StoredMembers.h"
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
    int twoColumns; // 0, 1
    int cupKind;    // 0, 1, 2
    int baseType;   // 0 sloped, 1 stepped
    unsigned steps; // mask of the steps index 0, 1, 2
    double bx1, bx2, by1, by2, h1, h2, h3, dx, dy, dt;
    bool gaps; // the cup gaps return to 50, 50, 75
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
    {QD_FOOTING_BASIC, 240, 80, 180, 200, 60, 150},       {QD_FOOTING_STANDARD, 190, 64, 144, 160, 48, 120},
    {QD_FOOTING_STANDARD_EQ, 210, 58, 124, 150, 43, 106}, {QD_FOOTING_QUASI, 150, 51, 114, 130, 38, 96},
    {QD_FOOTING_EXTRA_DEAD, 20, 0, 0, 15, 0, 0},          {QD_FOOTING_EXTRA_LIVE, 15, 0, 0, 13, 0, 0},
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

// Library entries by identifier in the project's libraries; a library the
// project cannot give finds nothing.
template <class T>
struct Tag {
};
CPtr<CSoils> FindInLibrary(Tag<CSoils>, int64_t id)
{
    CSoilsLib* lib = GetLibData<CSoilsLib>(QD_TOOL_SOILS);
    return lib ? lib->GetSoils(id) : CPtr<CSoils>();
}
CPtr<CMatConcrete> FindInLibrary(Tag<CMatConcrete>, int64_t id)
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    return mats ? mats->GetMatConcrete(id) : CPtr<CMatConcrete>();
}
CPtr<CMatSteel> FindInLibrary(Tag<CMatSteel>, int64_t id)
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    return mats ? mats->GetMatSteel(id) : CPtr<CMatSteel>();
}
CPtr<CSBBans> FindInLibrary(Tag<CSBBans>, int64_t id)
{
    CSBLibs* sb = GetLibData<CSBLibs>(QD_TOOL_SBLIBS);
    return sb ? sb->bansLib.GetSBBans(id) : CPtr<CSBBans>();
}
CPtr<CSBHors> FindInLibrary(Tag<CSBHors>, int64_t id)
{
    CSBLibs* sb = GetLibData<CSBLibs>(QD_TOOL_SBLIBS);
    return sb ? sb->horsLib.GetSBHors(id) : CPtr<CSBHors>();
}
CPtr<CSBCols> FindInLibrary(Tag<CSBCols>, int64_t id)
{
    CSBLibs* sb = GetLibData<CSBLibs>(QD_TOOL_SBLIBS);
    return sb ? sb->colsLib.GetSBCols(id) : CPtr<CSBCols>();
}

// A scheme in the scheme library the footing holds.
CPtr<CSBBan> FindInScheme(const CPtr<CSBBans>& lib, int64_t id)
{
    return lib ? lib->GetSBBan(id) : CPtr<CSBBan>();
}
CPtr<CSBHor> FindInScheme(const CPtr<CSBHors>& lib, int64_t id)
{
    return lib ? lib->GetSBHor(id) : CPtr<CSBHor>();
}
CPtr<CSBCol> FindInScheme(const CPtr<CSBCols>& lib, int64_t id)
{
    return lib ? lib->GetSBCol(id) : CPtr<CSBCol>();
}

namespace footstored {

using FD = CFoundationDesign;

// The shared visitors with the footing's own kinds of member: column
// sections, library entries (Item), schemes within a scheme library held by
// another member (Entry), force maps and texts. Sections and entries are
// shared by a copy and compared by identity.
struct Writer : stored::Writer<FD> {
    void Section(CPtr<CSecBase> FD::*p) { SaveSection(ar, d.*p); }
    template <class T>
    void Item(CPtr<T> FD::*p)
    {
        ar << IdOf(d.*p);
    }
    template <class T, class L>
    void Entry(CPtr<T> FD::*p, CPtr<L> FD::*)
    {
        ar << IdOf(d.*p);
    }
    void Forces(FD::ForceMap FD::*p) { SaveForces(ar, d.*p); }
    void Text(CString FD::*p) { ar << d.*p; }
};

// A scheme is looked up once its library has been read, which the record
// holds after it.
struct Reader : stored::Reader<FD> {
    std::vector<std::function<void()>> entries{};
    void Section(CPtr<CSecBase> FD::*p) { d.*p = LoadSection(ar); }
    template <class T>
    void Item(CPtr<T> FD::*p)
    {
        int64_t id = 0;
        ar >> id;
        Resolve(d.*p, id, [](int64_t i) { return FindInLibrary(Tag<T>(), i); });
    }
    template <class T, class L>
    void Entry(CPtr<T> FD::*p, CPtr<L> FD::*lib)
    {
        int64_t id = 0;
        ar >> id;
        FD& x = d;
        entries.push_back([&x, p, lib, id] { Resolve(x.*p, id, [&](int64_t i) { return FindInScheme(x.*lib, i); }); });
    }
    void Forces(FD::ForceMap FD::*p) { LoadForces(ar, d.*p); }
    void Text(CString FD::*p) { ar >> d.*p; }
};

struct Copier : stored::Copier<FD> {
    void Section(CPtr<CSecBase> FD::*p) { Copy(p); }
    template <class T>
    void Item(CPtr<T> FD::*p)
    {
        Copy(p);
    }
    template <class T, class L>
    void Entry(CPtr<T> FD::*p, CPtr<L> FD::*)
    {
        Copy(p);
    }
    void Forces(FD::ForceMap FD::*p) { Copy(p); }
    void Text(CString FD::*p) { Copy(p); }
};

struct Comparer : stored::Comparer<FD> {
    void Section(CPtr<CSecBase> FD::*p) { Same(p); }
    template <class T>
    void Item(CPtr<T> FD::*p)
    {
        Same(p);
    }
    template <class T, class L>
    void Entry(CPtr<T> FD::*p, CPtr<L> FD::*)
    {
        Same(p);
    }
    void Forces(FD::ForceMap FD::*p) { equal = equal && SameForces(d.*p, o.*p); }
    void Text(CString FD::*p) { Same(p); }
};

// The stored members in record order, which is their declaration order up
// to m_CupGap3, then the texts.
const auto VisitFooting = [](auto& v) {
    v.Int(&FD::m_TwoColumns);
    v.Real(&FD::m_ColSpacing);
    for (int32_t FD::*i : {&FD::m_ColDir, &FD::m_ColShape, &FD::m_RightColShape})
        v.Int(i);
    v.Section(&FD::m_ColSec);
    v.Section(&FD::m_RightColSec);
    v.Item(&FD::m_Soils);
    for (CReal FD::*r : {&FD::m_Depth, &FD::m_IndoorLevel, &FD::m_OutdoorLevel, &FD::m_ForceLevel, &FD::m_Gamma})
        v.Real(r);
    v.Int(&FD::m_Reserved1);
    v.Int(&FD::m_Reserved2);
    v.Real(&FD::m_Reserved3);
    v.Real(&FD::m_Reserved4);
    for (int32_t FD::*i : {&FD::m_LoadMode, &FD::m_AddForces, &FD::m_Seismic})
        v.Int(i);
    v.Forces(&FD::m_ColForces);
    v.Forces(&FD::m_RightColForces);
    for (int32_t FD::*i : {&FD::m_BaseType, &FD::m_HasPedestal, &FD::m_CupJoint})
        v.Int(i);
    v.Real(&FD::m_PedestalHeight);
    for (int32_t FD::*i : {&FD::m_CupKind, &FD::m_Symmetric, &FD::m_HasCushion, &FD::m_Steps})
        v.Int(i);
    v.Item(&FD::m_Concrete);
    v.Item(&FD::m_Steel);
    for (CReal FD::*r :
         {&FD::m_BX1, &FD::m_BX11, &FD::m_BX2, &FD::m_BX21, &FD::m_BY1, &FD::m_BY11, &FD::m_BY2, &FD::m_BY21, &FD::m_H1,
          &FD::m_H2, &FD::m_H3, &FD::m_DX1, &FD::m_DX2, &FD::m_DY1, &FD::m_DY2, &FD::m_DT1, &FD::m_DT2, &FD::m_Cover})
        v.Real(r);
    v.Entry(&FD::m_SlabBarX, &FD::m_SlabBars);
    v.Item(&FD::m_SlabBars);
    v.Entry(&FD::m_SlabBarY, &FD::m_SlabBars);
    v.Entry(&FD::m_PedStirrup, &FD::m_PedStirrups);
    v.Item(&FD::m_PedStirrups);
    v.Entry(&FD::m_PedBar, &FD::m_PedBars);
    v.Item(&FD::m_PedBars);
    v.Int(&FD::m_PedMidBarsX);
    v.Int(&FD::m_PedMidBarsY);
    v.Entry(&FD::m_RightPedStirrup, &FD::m_RightPedStirrups);
    v.Item(&FD::m_RightPedStirrups);
    v.Entry(&FD::m_RightPedBar, &FD::m_RightPedBars);
    v.Item(&FD::m_RightPedBars);
    v.Int(&FD::m_RightPedMidBarsX);
    v.Int(&FD::m_RightPedMidBarsY);
    for (CReal FD::*r : {&FD::m_CushionThick, &FD::m_CushionOut, &FD::m_CupGap1, &FD::m_CupGap2, &FD::m_CupGap3})
        v.Real(r);
    v.Text(&FD::m_Text);
    // Each text takes at least its length and its zero.
    v.List(&FD::m_Texts, 5);
};

} // namespace footstored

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

CFoundationDesign::CFoundationDesign(const CFoundationDesign& other) : TStoredDesign()
{
    *this = other;
}

CFoundationDesign::~CFoundationDesign() = default;

struct CFoundationDesign::StoredKinds {
    using Writer = footstored::Writer;
    using Reader = footstored::Reader;
    using Copier = footstored::Copier;
    using Comparer = footstored::Comparer;
};

template <class V>
void CFoundationDesign::StoredMembers(V& v)
{
    // The version word; the read takes it before the list (see Load).
    struct Version : stored::PartDefaults {
        static void Save(CFoundationDesign&, CStream& ar) { ar << kBlockVersion; }
    };
    v.Part(Version());
    footstored::VisitFooting(v);
}

template class TStoredDesign<CFoundationDesign, CMemDesign>;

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

void CFoundationDesign::Load(CStream& ar)
{
    // A tool record from before the footing kept its data ends here.
    if (ar.GetRemaining() == 0)
        return;
    CFoundationDesign read(*this);
    int32_t version = 0;
    ar >> version;
    if (version != kBlockVersion)
        CStream::ThrowReadError();
    const footstored::Reader reader = read.LoadRecord(ar);
    for (const std::function<void()>& resolve : reader.entries)
        resolve();
    *this = read;
}
