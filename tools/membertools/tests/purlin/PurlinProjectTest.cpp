// A roof purlin whose stored numbers no float holds and whose digits "%g"
// would cut, opened in its pages and saved with no edit: every number comes
// back with its own bits, across the pages' units (m, degrees, kN, kN/m²,
// mm⁴/m).
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "MemberToolsTestSupport.h"
#include "RPurlineDesign.h"

using namespace mttest;

namespace {

class PurlinProject : public ProjectTest {};

uint64_t PurlinBits(double v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The roof purlin of the project (invalid when none).
CTool FindPurlin(CTools& tools)
{
    for (int i = 0; i < tools.GetToolNum(); ++i)
        if (tools.Get(i).GetType() == 206)
            return tools.Get(i);
    return CTool();
}

} // namespace

TEST_F(PurlinProject, ASaveWithNoEditKeepsEveryStoredNumberBitForBit)
{
    using D = CRPurlineDesign;
    const struct {
        const char* what;
        CReal D::*member;
        double value;
    } values[] = {
        {"spacing (m)", &D::m_Spacing, 1234.5678},
        {"span (m)", &D::m_Span, 6000.123},
        {"slope (degrees)", &D::m_RoofSlope, 0.1},
        {"net factor", &D::m_NetFactor, 0.95},
        {"wind vibration factor", &D::m_BetaZ, 1.05},
        {"height factor", &D::m_MuZ, 1.23456789},
        {"basic wind pressure (kN/m²)", &D::m_W0, 0.000551234},
        {"panel weight (kN/m²)", &D::m_PanelWeight, 0.000212345678},
        {"construction load (kN)", &D::m_ConstructionLoad, 1234.5678},
        {"longitudinal wind (kN)", &D::m_LongWindForce, 523747.0},
        {"sheet inertia (mm⁴/m)", &D::m_SheetIeff, 200.123456789},
    };
    const std::string file = m_Dir + "/purlin.qvt";
    {
        CTool purlin;
        ASSERT_TRUE(purlin.Create(206));
        auto* d = static_cast<D*>(purlin.GetData());
        for (const auto& v : values)
            (d->*v.member) = v.value;
        m_Tools.AddTool(purlin);
        m_Tools.SetFileName(file.c_str());
        ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
        purlin.Release();
        m_Tools.UnInitial();
    }
    // Opened in its pages, each input page brought to the front in turn,
    // and saved with no edit.
    const std::string again = m_Dir + "/again.qvt";
    {
        ASSERT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
        CTool purlin = FindPurlin(m_Tools);
        ASSERT_TRUE(purlin.IsValid());
        CHostView view;
        purlin.SetParam(0, &view, nullptr);
        purlin.ShowTool(&view);
        auto* item = dynamic_cast<CDesignItemBase*>(purlin.GetToolItem());
        ASSERT_NE(item, nullptr);
        for (int32_t tab : {1, 2, 0})
            ASSERT_EQ(ShowTab(item->GetSheet(), tab), tab);
        m_Tools.SetFileName(again.c_str());
        ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
        purlin.Release();
        m_Tools.UnInitial();
    }
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined().str();
    ASSERT_TRUE(m_Tools.Initial(again.c_str())) << m_Tools.GetErrorText();
    CTool purlin = FindPurlin(m_Tools);
    ASSERT_TRUE(purlin.IsValid());
    const auto* d = static_cast<const D*>(purlin.GetData());
    ASSERT_NE(d, nullptr);
    for (const auto& v : values)
        EXPECT_EQ(PurlinBits((d->*v.member).toD()), PurlinBits(v.value)) << v.what << ": " << (d->*v.member).toD();
    purlin.Release();
    m_Tools.UnInitial();
}
