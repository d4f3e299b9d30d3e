// The bars of an embedded base are given by the distance of their outer
// rows; the cage around them (rows plus two 30 mm covers plus the bars'
// diameter) follows the scheme. Their design tries every scheme on the cage
// that scheme makes, the one its check then reads.
#include <string>

#include <algorithm>

#include "BarGroup.h"
#include "BaseTestSupport.h"
#include "SBCol.h"

using BarCageTest = BaseTest;

TEST_F(BarCageTest, DesignKeepsTheRowDistancesWhateverSchemeItPicks)
{
    const CPtr<CSBCols> lib = GetLibData<CSBLibs>(QD_TOOL_SBLIBS)->colsLib.GetDefaultSBCols();
    ASSERT_TRUE(lib);
    for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it) {
        SCOPED_TRACE((*it)->GetDesc().str());
        CBarGroup g;
        g.SetInputKind(CBarGroup::INPUT_ROW_DISTANCE);
        g.SetSBCols(lib);
        g.SetSBCol(*it);
        g.SetRowDists(600.0, 500.0);
        ASSERT_TRUE(g.AutoDesign(0.0, 150e6, 250e6));
        const CPtr<CSBCol> s = g.GetSBCol();
        ASSERT_TRUE(s);
        const double dx = std::max(s->GetDiameter1().toD(), s->GetDiameter3().toD());
        const double dy = std::max(s->GetDiameter2().toD(), s->GetDiameter3().toD());
        EXPECT_DOUBLE_EQ(g.GetLx().toD(), 600.0 + 60.0 + dx);
        EXPECT_DOUBLE_EQ(g.GetLy().toD(), 500.0 + 60.0 + dy);
        EXPECT_DOUBLE_EQ(g.GetCx().toD(), 30.0);
        // The check on that cage passes what the design chose.
        g.CalM(150e6, 250e6);
        for (const CResultInfo& r : g.GetResults())
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
    }
}

TEST_F(BarCageTest, AGroupGivenByItsCoverKeepsItsCage)
{
    // An encased base's cage is the encasement: the design changes the
    // scheme, never the cage.
    CBarGroup g;
    g.SetSBCols(GetLibData<CSBLibs>(QD_TOOL_SBLIBS)->colsLib.GetDefaultSBCols());
    g.SetLx(700.0);
    g.SetLy(600.0);
    ASSERT_TRUE(g.AutoDesign(0.0, 150e6, 250e6));
    EXPECT_EQ(g.GetLx().toD(), 700.0);
    EXPECT_EQ(g.GetLy().toD(), 600.0);
}
