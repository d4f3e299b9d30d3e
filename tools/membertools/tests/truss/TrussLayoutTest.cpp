// The truss tools' window-free rules: panel layouts against the worked
// layouts (their top lengths add up to the span), the panel suggestion, the
// sections by bar kind and the designations.
#include <gtest/gtest.h>

#include "FTrussDesign.h"
#include "PTrussDesign.h"
#include "SecData.h"
#include "SecGeneral.h"
#include "SecL.h"
#include "SecComDouble.h"
#include "TrussLayout.h"

namespace {

struct SGroup {
    double top, bottom;
    int32_t count;
};

void ExpectPanels(const STrussPanels& p, const std::vector<SGroup>& want, double span)
{
    ASSERT_EQ(p.count.size(), want.size());
    ASSERT_EQ(p.top.size(), want.size());
    ASSERT_EQ(p.bottom.size(), want.size());
    double sum = 0.0;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p.top[i].toD(), want[i].top, 0.01);
        EXPECT_NEAR(p.bottom[i].toD(), want[i].bottom, 0.01);
        EXPECT_EQ(p.count[i], want[i].count);
        sum += p.top[i].toD() * p.count[i];
    }
    EXPECT_NEAR(sum, span, 1e-3);
}

} // namespace

TEST(TrussLayout, PurlinTrussPanelSuggestionAndLayout)
{
    EXPECT_EQ(SuggestPanelCount(12000.0, 600.0), 17);
    // Too many for the truss: its check refuses more than 100.
    EXPECT_EQ(SuggestPanelCount(29000.0, 150.0), 167);
    const STrussPanels p = PurlinTrussPanels(12000.0, 17);
    ExpectPanels(p, {{12000.0 / 17, 6000.0 / 17, 1}, {12000.0 / 17, 12000.0 / 17, 16}}, 12000.0);
    EXPECT_NEAR(p.top[0].toD(), 705.882353, 1e-6);
    EXPECT_NEAR(p.bottom[0].toD(), 352.941176, 1e-6);

    // The new design's groups are this layout.
    const CPTrussDesign fresh;
    const STrussPanels own = PanelsOf(fresh);
    EXPECT_EQ(own.count, p.count);
    EXPECT_NEAR(own.bottom[0].toD(), p.bottom[0].toD(), 1e-9);
}

TEST(TrussLayout, FloorTrussArrangements)
{
    struct SCase {
        float span, height;
        int32_t arrangement;
        std::vector<SGroup> groups;
    } cases[] = {
        // No verticals: fixed end panels around the middle ones; the new
        // design's layout.
        {7500.0f,
         450.0f,
         0,
         {{750, 600, 1},
          {750, 750, 1},
          {650, 650, 1},
          {533.33, 416.67, 1},
          {533.33, 533.33, 4},
          {533.33, 416.67, 1},
          {650, 416.67, 1},
          {750, 650, 1},
          {750, 750, 1}}},
        {9000.0f, 500.0f, 1, {{600, 300, 1}, {600, 600, 14}}},
        {9000.0f, 500.0f, 2, {{1000, 500, 1}, {1000, 1000, 8}}},
        {9000.0f, 500.0f, 3, {{600, 300, 1}, {600, 600, 14}}},
        {2600.0f, 640.0f, 2, {{1300, 650, 1}, {1300, 1300, 1}}},
        // Too short for fixed end panels: equal panels between two ends.
        {3000.0f, 200.0f, 0, {{400, 277.78, 1}, {244.44, 244.44, 9}, {400, 244.44, 1}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << "/" << c.height << " arrangement " << c.arrangement);
        STrussPanels p;
        ASSERT_TRUE(FloorTrussPanels(c.span, c.height, c.arrangement, p));
        ExpectPanels(p, c.groups, c.span);
    }
    // Two middle panels leave out the run of equal ones; three make it one.
    STrussPanels two, three;
    ASSERT_TRUE(FloorTrussPanels(4100.0f, 300.0f, 0, two));
    ASSERT_TRUE(FloorTrussPanels(4500.0f, 300.0f, 0, three));
    EXPECT_EQ(two.count.size(), 8u);
    EXPECT_EQ(three.count.size(), 9u);
    EXPECT_EQ(three.count[4], 1);

    const CFTrussDesign fresh;
    EXPECT_EQ(PanelsOf(fresh).count, (std::vector<int32_t>{1, 1, 1, 1, 4, 1, 1, 1, 1}));
}

TEST(TrussLayout, FloorTrussTooShortForItsDepthKeepsThePanels)
{
    STrussPanels p{{1.0}, {2.0}, {3}};
    EXPECT_FALSE(FloorTrussPanels(2550.0f, 640.0f, 2, p));
    EXPECT_FALSE(FloorTrussPanels(1000.0f, 640.0f, 1, p));
    EXPECT_FALSE(FloorTrussPanels(1200.0f, 500.0f, 0, p));
    EXPECT_EQ(p.count, std::vector<int32_t>{3});
    EXPECT_DOUBLE_EQ(p.top[0].toD(), 1.0);
}

TEST(TrussLayout, BarsTakeTheirOwnCopyOfTheirKindsSection)
{
    CPTrussDesign purlin;
    AssignSections(purlin);
    const CSecBase* byKind[] = {purlin.m_pBottomSec.Get(),  purlin.m_pTopSec.Get(),    purlin.m_pVertSec.Get(),
                                purlin.m_pEndDiagSec.Get(), purlin.m_pEndWebSec.Get(), purlin.m_pMidDiagSec.Get()};
    int kinds[6] = {};
    for (const CTrussLine& l : purlin.m_Lines) {
        ASSERT_NE(l.m_pSec, nullptr);
        ASSERT_LT(static_cast<size_t>(l.m_Type), 6u);
        ++kinds[l.m_Type];
        EXPECT_NE(l.m_pSec.get(), byKind[l.m_Type]);
        EXPECT_EQ(l.m_pSec->GetType(), byKind[l.m_Type]->GetType());
        EXPECT_DOUBLE_EQ(l.m_pSec->Get(SEC_D).toD(), byKind[l.m_Type]->Get(SEC_D).toD());
    }
    for (int k : {0, 1, 3, 4, 5})
        EXPECT_GT(kinds[k], 0) << k;

    CFTrussDesign floor;
    AssignSections(floor);
    for (const CTrussLine& l : floor.m_Lines) {
        const CSecBase* want = l.m_Type == TRUSS_BAR_BOTTOM ? floor.m_pBottomSec.Get()
                               : l.m_Type == TRUSS_BAR_TOP  ? floor.m_pTopSec.Get()
                                                            : floor.m_pWebSec.Get();
        ASSERT_NE(l.m_pSec, nullptr);
        EXPECT_EQ(l.m_pSec->GetType(), want->GetType());
    }
}

TEST(TrussLayout, Designations)
{
    CPTrussDesign purlin;
    purlin.m_pTopSec->Set(SEC_TW, 2.5);
    purlin.m_pBottomSec->Set(SEC_TW, 2.5);
    // The middle diagonals have a section object of their own.
    EXPECT_EQ(PurlinTrussDesignation(600.0f, purlin), CString("TEGMORA:600RJ2.5/2.5-Φ26.8*2.0(Φ21.3*2.0)"));
    purlin.m_pMidDiagSec = purlin.m_pEndDiagSec;
    EXPECT_EQ(PurlinTrussDesignation(600.9f, purlin), CString("TEGMORA:600RJ2.5/2.5-Φ26.8*2.0"));
    // An equal but separate object is named apart.
    purlin.m_pMidDiagSec = purlin.m_pEndDiagSec->CloneShared();
    EXPECT_EQ(PurlinTrussDesignation(600.0f, purlin), CString("TEGMORA:600RJ2.5/2.5-Φ26.8*2.0(Φ26.8*2.0)"));

    CFTrussDesign floor;
    floor.m_pTopSec->Set(SEC_TW, 3.0);
    auto* angle = new CSecL;
    angle->Set(SEC_H, 50.0);
    angle->Set(SEC_B, 50.0);
    angle->Set(SEC_TW, 5.0);
    static_cast<CSecCom*>(floor.m_pBottomSec.Get())->ReplaceSec(CPtr<CSecBase>(angle));
    EXPECT_EQ(FloorTrussDesignation(300.9f, floor), CString("PLANKORA:300FJ3.0/50*5"));
    floor.m_pBottomSec = CPtr<CSecBase>(new CSecGeneral);
    EXPECT_EQ(FloorTrussDesignation(300.9f, floor), CString("PLANKORA:300FJ3.0"));
}
