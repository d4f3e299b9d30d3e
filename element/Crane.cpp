// A crane's factors and loads by its duty, its stored form and book text, and
// the project's crane list read from the default crane file.
#include "Crane.h"

#include "AppPath.h"
#include "DataFile.h"
#include "Output.h"
#include "ValueRange.h"

#include <cmath>

namespace {

const int64_t kDefaultCraneId = 37;

double Tol()
{
    return CReal::GetPrecision();
}

} // namespace

CString GetCraneLibPath()
{
    return GetEleDataDir() + "/CraneLib.dat";
}

// ---------------------------------------------------------------- CCrane

CCrane::CCrane()
    : m_span(10500.0), m_hoistLoad(5.0), m_maxWheelPress(6.2), m_minWheelPress(1.3), m_totalWeight(15.3),
      m_trolleyWeight(1.7), m_c1(3400.0), m_c2(0.0), m_c3(0.0), m_width(4500.0), m_height(500.0), m_wheelCount(2),
      m_craneType(CRANE_SOFT_HOOK), m_workGrade(GRADE_A1_A3)
{
    m_name = GetCraneDesc();
}

CCrane::CCrane(const CCrane& other) : CObj(), m_wheelCount(0), m_craneType(0), m_workGrade(0)
{
    *this = other;
}

CCrane& CCrane::operator=(const CCrane& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_span = other.m_span;
    m_hoistLoad = other.m_hoistLoad;
    m_maxWheelPress = other.m_maxWheelPress;
    m_minWheelPress = other.m_minWheelPress;
    m_totalWeight = other.m_totalWeight;
    m_trolleyWeight = other.m_trolleyWeight;
    m_c1 = other.m_c1;
    m_c2 = other.m_c2;
    m_c3 = other.m_c3;
    m_width = other.m_width;
    m_height = other.m_height;
    m_wheelCount = other.m_wheelCount;
    m_craneType = other.m_craneType;
    m_workGrade = other.m_workGrade;
    m_name = other.m_name;
    return *this;
}

CCrane::~CCrane() = default;

CObj* CCrane::Clone() const
{
    return new CCrane(*this);
}

void CCrane::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CCrane&>(other);
}

CString CCrane::GetType() const
{
    return "Crane";
}

CString CCrane::GetDesc() const
{
    return "Crane";
}

void CCrane::Save(CStream& s)
{
    SaveID(s);
    s << m_span << m_hoistLoad << m_maxWheelPress << m_minWheelPress << m_totalWeight << m_trolleyWeight << m_c1 << m_c2
      << m_c3 << m_width << m_wheelCount << m_craneType << m_workGrade << m_height << m_name;
}

void CCrane::Load(CStream& s)
{
    LoadID(s);
    s >> m_span >> m_hoistLoad >> m_maxWheelPress >> m_minWheelPress >> m_totalWeight >> m_trolleyWeight >> m_c1 >>
        m_c2 >> m_c3 >> m_width >> m_wheelCount >> m_craneType >> m_workGrade >> m_height >> m_name;
    Range().Check();
}

// The runway beam is designed on these loads and weights (t).
CValueRange CCrane::Range() const
{
    CValueRange r("吊车“" + m_name + "”");
    r.AtLeast("起重量", m_hoistLoad, 0.0)
        .Above("最大轮压", m_maxWheelPress, 0.0)
        .AtLeast("最小轮压", m_minWheelPress, 0.0)
        .AtLeast("吊车自重", m_totalWeight, 0.0)
        .AtLeast("小车重量", m_trolleyWeight, 0.0);
    return r;
}

bool CCrane::operator==(const CCrane& other) const
{
    return m_span == other.m_span && m_hoistLoad == other.m_hoistLoad && m_maxWheelPress == other.m_maxWheelPress &&
           m_minWheelPress == other.m_minWheelPress && m_totalWeight == other.m_totalWeight &&
           m_trolleyWeight == other.m_trolleyWeight && m_c1 == other.m_c1 && m_c2 == other.m_c2 && m_c3 == other.m_c3 &&
           m_width == other.m_width && m_height == other.m_height && m_wheelCount == other.m_wheelCount &&
           m_craneType == other.m_craneType && m_workGrade == other.m_workGrade && m_name.Compare(other.m_name) == 0;
}

bool CCrane::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CCrane&>(other);
}

CString CCrane::GetCraneTypeDesc() const
{
    switch (m_craneType) {
    case CRANE_SOFT_HOOK: return "软钩吊车";
    case CRANE_HARD_HOOK: return "硬钩吊车";
    case CRANE_MANUAL: return "手动/悬挂";
    default: return "";
    }
}

CString CCrane::GetWorkGradeDesc() const
{
    switch (m_workGrade) {
    case GRADE_A1_A3: return "A1~A3(轻级)";
    case GRADE_A4_A5: return "A4~A5(中级)";
    case GRADE_A6: return "A6(重级)";
    case GRADE_A7: return "A7(重级)";
    case GRADE_A8: return "A8(超重级)";
    default: return "";
    }
}

CString CCrane::GetWorkGradeSimpleDesc() const
{
    switch (m_workGrade) {
    case GRADE_A1_A3: return "轻级";
    case GRADE_A4_A5: return "中级";
    case GRADE_A6:
    case GRADE_A7: return "重级";
    case GRADE_A8: return "超重级";
    default: return "";
    }
}

CString CCrane::GetCraneDesc() const
{
    CString desc = CString::Formatted("%gt%d_", m_hoistLoad.toD(), static_cast<int>(m_span.toD() * 0.01));
    return desc + GetWorkGradeSimpleDesc() + GetCraneTypeDesc();
}

CReal CCrane::GetDynFactor() const
{
    if (m_craneType == CRANE_MANUAL)
        return 1.0;
    if (m_craneType != CRANE_SOFT_HOOK)
        return 1.1;
    return m_workGrade > GRADE_A4_A5 ? 1.1 : 1.05;
}

CReal CCrane::GetVFactor() const
{
    return 0.1;
}

CReal CCrane::GetSwayFactor() const
{
    if (m_workGrade < GRADE_A6 || m_craneType == CRANE_MANUAL)
        return 0.0;
    return m_craneType == CRANE_SOFT_HOOK ? 0.1 : 0.2;
}

CReal CCrane::GetHFactor() const
{
    if (m_craneType == CRANE_MANUAL)
        return 0.0;
    if (m_craneType != CRANE_SOFT_HOOK)
        return 0.2;
    const CReal& q = m_hoistLoad;
    const double qd = q.toD();
    if (q <= 10.0)
        return 0.12;
    if (q < 16.0)
        return 0.12 + 0.02 * (10.0 - qd) / 6.0;
    if (q <= 50.0)
        return 0.1;
    if (q < 75.0)
        return 0.1 + 0.02 * (50.0 - qd) / 25.0;
    return 0.08;
}

void CCrane::GetLoad(std::vector<CReal>& g) const
{
    const double b = m_width.toD(), c1 = m_c1.toD(), c2 = m_c2.toD(), c3 = m_c3.toD();
    switch (m_wheelCount) {
    case 2: g.insert(g.end(), {0.5 * (b - c1), c1}); break;
    case 4: g.insert(g.end(), {0.5 * (b - 2 * c1 - c2), c1, c2, c1}); break;
    case 6: g.insert(g.end(), {0.5 * (b - 2 * c1 - 2 * c2 - c3), c1, c2, c3, c2, c1}); break;
    default: g.insert(g.end(), {0.5 * (b - 4 * c1 - 2 * c2 - c3), c1, c2, c1, c3, c1, c2, c1}); break;
    }
}

bool CCrane::CheckData(CString& message) const
{
    const double q = m_hoistLoad.toD();
    const char* fault = nullptr;
    if (q <= 0.0 || std::fabs(q) <= Tol())
        fault = "吊车起重量必须大于零";
    else if (q > 10000.0 && m_hoistLoad != 10000.0)
        fault = "吊车起重量太大了";
    else if (m_maxWheelPress <= 0.0)
        fault = "吊车最大轮压必须大于零";
    else if (m_maxWheelPress > 10000.0)
        fault = "吊车最大轮压太大了";
    else if (m_width <= 0.0)
        fault = "吊车宽度必须大于零";
    else if (m_width > 20000.0)
        fault = "吊车宽度太大了";
    else if (m_wheelCount < 0)
        fault = "吊车单侧轮子数量不能小于零";
    else if (m_span <= 0.0 || m_span > 100000.0)
        fault = "吊车梁跨度必须大于零";
    else if (m_trolleyWeight < 0.0)
        fault = "吊车小车重量不能小于零";
    else if (m_trolleyWeight > 10000.0)
        fault = "吊车小车重量太大了";
    else if (m_c1 <= 0.0)
        fault = "吊车轮距参数C1必须大于零";
    else if (m_wheelCount > 2 && m_c2 <= 0.0)
        fault = "吊车轮距参数C2必须大于零";
    else if (m_wheelCount > 4 && m_c3 <= 0.0)
        fault = "吊车轮距参数C3必须大于零";
    else if (m_c1 + m_c2 + m_c3 > m_width)
        fault = "吊车宽度太小或轮距参数太大";
    if (!fault) {
        // With four or more wheels the spacings can fit the width while the
        // wheels still stick out of the crane's ends; the drawing also needs
        // room for a wheel between the end and the first wheel.
        std::vector<CReal> g;
        GetLoad(g);
        if (g.front() <= 20.0)
            fault = "吊车端部到第一个车轮的距离必须大于20mm，请加大吊车宽度或减小轮距参数";
    }
    if (!fault)
        return true;
    message = fault;
    return false;
}

void CCrane::Output(COutput& out)
{
    out.SetTitle(0);
    out << tab << "吊车类型:\t" << GetCraneDesc() << endl;
    out << tab << "吊车跨度:\t" << m_span.toD() << "mm" << endl;
    out << tab << "吊车自重:\t" << m_totalWeight.toD() << "t" << endl;
    out << tab << "吊车起重量:\t" << m_hoistLoad.toD() << "t" << endl;
    out << tab << "工作级别:\t" << GetWorkGradeDesc() << endl;
    out << tab << "吊钩形式:\t" << GetCraneTypeDesc() << endl;
    out << tab << "小车重量:\t" << m_trolleyWeight.toD() << "t" << endl;
    out << tab << "单侧轮子数:\t" << static_cast<int>(m_wheelCount) << "个" << endl;
    out << tab << "最大轮压:\t" << m_maxWheelPress.toD() << "t" << endl;
    out << tab << "最小轮压:\t" << m_minWheelPress.toD() << "t" << endl;
    out << tab << "吊车宽度:\t" << m_width.toD() << "mm" << endl;
    out << tab << "吊车轮距C" << sub("1") << ":\t" << m_c1.toD() << "mm" << endl;
    if (m_c2.toD() > 0.0 && std::fabs(m_c2.toD()) > Tol())
        out << tab << "吊车轮距C" << sub("2") << ":\t" << m_c2.toD() << "mm" << endl;
    if (m_c3.toD() > 0.0 && std::fabs(m_c3.toD()) > Tol())
        out << tab << "吊车轮距C" << sub("3") << ":\t" << m_c3.toD() << "mm" << endl;
}

CObj* CCrane::CCraneCreate()
{
    return new CCrane;
}

// ---------------------------------------------------------------- CCranes

CCranes::CCranes() : m_cranes(QD_TOOL_CRANES)
{
    GenDefaultCranes();
    m_cranes.ClearCur();
    m_cranes.SetCounter(m_cranes.size());
}

CCranes::CCranes(const CCranes& other) : m_cranes(QD_TOOL_CRANES)
{
    *this = other;
}

CCranes& CCranes::operator=(const CCranes& other)
{
    if (this != &other)
        m_cranes = other.m_cranes;
    return *this;
}

CCranes::~CCranes() = default;

CPtr<CCrane> CCranes::GetDefaultCrane() const
{
    CPtr<CCrane> crane = m_cranes.GetDefault();
    if (!crane.get())
        crane = CPtr<CCrane>(new CCrane);
    return crane;
}

CPtr<CCrane> CCranes::GetLibByName(CString name) const
{
    return m_cranes.FindByName(name, true, [](const CCrane& c) { return c.GetCraneName(); });
}

void CCranes::GenDefaultCranes()
{
    CDataFile file(GetCraneLibPath());
    CCrane crane;
    int32_t count = 0;
    if (file.ReadCount(count, "吊车数量")) {
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0, span = 0, load = 0, grade = 0, type = 0, wheels = 0, width = 0, c1 = 0, c2 = 0, c3 = 0;
            float pmax = 0, pmin = 0, trolley = 0, reserved = 0;
            const bool read = file.ReadInt(id, "吊车编号") && file.ReadInt(span, "吊车跨度") &&
                              file.ReadInt(load, "吊车起重量") && file.ReadInt(grade, "工作级别") &&
                              file.ReadInt(type, "吊钩形式") && file.ReadInt(wheels, "单侧轮子数") &&
                              file.ReadFloat(pmax, "最大轮压") && file.ReadFloat(pmin, "最小轮压") &&
                              file.ReadFloat(trolley, "小车重量") && file.ReadFloat(reserved, "保留值") &&
                              file.ReadInt(width, "吊车宽度") && file.ReadInt(c1, "轮距C1") &&
                              file.ReadInt(c2, "轮距C2") && file.ReadInt(c3, "轮距C3");
            if (!read)
                break;
            if (id <= 0 || !std::isfinite(pmax) || !std::isfinite(pmin) || !std::isfinite(trolley)) {
                file.Fail(CString::Formatted("数据文件%s有误：第%d条吊车记录的编号或轮压无效", file.GetPath().c_str(),
                                             static_cast<int>(i + 1)));
                break;
            }
            crane.SetID(id);
            crane.SetSpan(static_cast<double>(span));
            crane.SetHoistLoad(static_cast<double>(load));
            crane.SetWorkGrade(grade);
            crane.SetCraneType(type);
            crane.SetWheelCount(wheels);
            crane.SetMaxWheelPress(static_cast<double>(pmax));
            crane.SetMinWheelPress(static_cast<double>(pmin));
            crane.SetLittleCraneWeight(static_cast<double>(trolley));
            crane.SetCraneWidth(static_cast<double>(width));
            crane.SetCraneTread1(static_cast<double>(c1));
            crane.SetCraneTread2(static_cast<double>(c2));
            crane.SetCraneTread3(static_cast<double>(c3));
            // The file holds no crane weight: what the wheels carry less the
            // hoisted load and the trolley.
            const float wheelSum = pmax + pmin;
            crane.SetTotalWeight(wheels * static_cast<double>(wheelSum) - load - static_cast<double>(trolley));
            crane.SetCraneName(crane.GetCraneDesc());
            m_cranes.Add(crane);
        }
    }
    if (!file.IsOk())
        ReportElementProblem("缺省吊车库未能完整读入。" + file.GetError());
    else if (!m_cranes.Get(kDefaultCraneId).get())
        ReportElementProblem(CString::Formatted("缺省吊车数据文件%s中没有编号为%d的缺省吊车", file.GetPath().c_str(),
                                                static_cast<int>(kDefaultCraneId)));
    m_cranes.SetDefaultId(kDefaultCraneId);
    m_cranes.SetCur(1);
}

void CCranes::Save(CStream& s)
{
    m_cranes.SaveEntries(s, true);
    s << m_cranes.GetCounter() << m_cranes.GetDefaultId();
}

void CCranes::Load(CStream& s)
{
    m_cranes.LoadEntries(s, true);
    int64_t counter = 0, defaultId = 0;
    s >> counter >> defaultId;
    // The standard cranes keep the crane file's numbers, which the count
    // the list was made with need not reach.
    m_cranes.CheckLoadedIds(counter, CCranes().m_cranes.MaxId(), "吊车库的吊车");
    m_cranes.SetCounter(counter);
    m_cranes.SetDefaultId(defaultId);
    m_cranes.ClearCur();
    m_cranes.CheckDefault();
}

CString CCranes::GetDefaultSourceNote()
{
    return "缺省吊车库中的数据是按简化计算模型得出的代表值，并非吊车制造厂的产品资料；"
           "设计时请按实际选用吊车的资料输入或核对。";
}

QD_ELEMENT_LIST_TEMPLATES(, CCrane, EElementCopy::CopyCtor);
