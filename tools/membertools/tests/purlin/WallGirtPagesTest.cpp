// The wall girt's pages: their defaults, the sheeting that decides the
// overall-stability check, the sketch of sheeting and opening, the limit
// list and the load checks.
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "MemberToolsTestSupport.h"
#include "PurlinSheets.h"
#include "purlin/PurlinTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t {
    SECTYPE = 21074,
    SAGRODS = 21080,
    SELFWEIGHT = 21039,
    AUTOWEIGHT = 23119,
    WALLWEIGHT = 21076,
    OTHERDEAD = 21040,
    OPENUP = 21021,
    OPENDOWN = 21022,
    BOTHSIDES = 21018,
    ONESIDE = 21019,
    NOSHEETING = 21020,
    SHEETTEXT = 21023,
    SKETCH = 21060,
    MUS = 21044,
    WK = 21048,
    CALC = 21070,
    LIMITKIND = 21014,
    LIMIT = 21016,
};

class WallGirtPages : public SheetTest<CSH_WallPurlin> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(208);
    }
    CWPurlineDesign& Design() { return m_Sheet->GetDesign(); }
    QWidget* Figure() { return &m_Sheet->m_Figure; }
    QWidget* Load() { return &m_Sheet->m_Load; }
};

} // namespace

TEST_F(WallGirtPages, NewToolShowsTheDesignsDefaults)
{
    EXPECT_EQ(Text(Load(), MUS), "-1.1");
    EXPECT_EQ(Text(Load(), WK), "-0.63525");
    EXPECT_EQ(Text(Load(), WALLWEIGHT), "0.1");
    EXPECT_TRUE(Checked(Load(), BOTHSIDES));
    EXPECT_TRUE(Checked(Load(), OPENUP));
    EXPECT_EQ(Text(Load(), SHEETTEXT), "双侧挂压型钢板，且可靠连接，不必验算整体稳定！");
    EXPECT_EQ(Text(&m_Sheet->m_Result, LIMIT), "100");
    // "计算": 0.55 × 1.05 × (−1.1) × 1 × 1.
    Type(Load(), WK, "0");
    Click(Load(), CALC);
    EXPECT_NEAR(Number(Load(), WK), -0.63525, 1e-6);
}

TEST_F(WallGirtPages, SheetingDecidesTheOverallStabilityCheck)
{
    struct SCase {
        int32_t sheeting; // the radio
        const char* sagRods;
        int32_t type; // of the type list: 0 C, 2 H
        bool checked;
        double wallWeight; // N/mm² in the design afterwards
        const char* text;
    } cases[] = {
        {NOSHEETING, "1", 0, true, 0.0, "没有挂压型钢板，按CECS102：2002中6.3.7第2条验算整体稳定！"},
        {BOTHSIDES, "0", 0, false, 0.0001, "双侧挂压型钢板，且可靠连接，不必验算整体稳定！"},
        {ONESIDE, "0", 0, true, 0.0001, "单侧挂压型钢板，按CECS102：2002中6.3.7第3条验算整体稳定！"},
        {ONESIDE, "1", 0, false, 0.0001, "单侧挂压型钢板，按CECS102：2002中6.3.7第3条验算整体稳定！"},
        {ONESIDE, "0", 2, false, 0.0001, "单侧挂压型钢板，按CECS102：2002中6.3.7第3条验算整体稳定！"},
        {NOSHEETING, "0", 2, false, 0.0, "没有挂压型钢板，按CECS102：2002中6.3.7第2条验算整体稳定！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheeting << " " << c.sagRods << " " << c.type);
        Type(Load(), WALLWEIGHT, "0.1");
        Choose(Figure(), SECTYPE, c.type);
        Type(Figure(), SAGRODS, c.sagRods);
        Click(Load(), c.sheeting);
        EXPECT_EQ(Text(Load(), SHEETTEXT), c.text);
        m_Sheet->UpdateDesign();
        EXPECT_EQ(Design().m_bConsiderB, c.checked);
        EXPECT_NEAR(Design().m_WallWeight.toD(), c.wallWeight, 1e-9);
        EXPECT_EQ(Design().m_nCladding, c.sheeting - BOTHSIDES);
    }
}

TEST_F(WallGirtPages, SketchFollowsSheetingAndOpening)
{
    struct SCase {
        int32_t sheeting, opening, sketch;
    } cases[] = {{ONESIDE, OPENUP, 21009},      {ONESIDE, OPENDOWN, 21017},   {BOTHSIDES, OPENUP, 21012},
                 {NOSHEETING, OPENDOWN, 21015}, {BOTHSIDES, OPENDOWN, 21015}, {NOSHEETING, OPENUP, 21012}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.sketch);
        Click(Load(), c.sheeting);
        Click(Load(), c.opening);
        EXPECT_EQ(m_Sheet->m_Load.SketchId(), c.sketch);
        auto* frame = dynamic_cast<QLabel*>(Ctl(Load(), SKETCH));
        ASSERT_NE(frame, nullptr);
        const QPixmap shown = frame->pixmap();
        const QPixmap own(QString(":/membertools/%1.png").arg(c.sketch));
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(shown.size(), QSize(183, 105));
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
                  own.toImage().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(WallGirtPages, MasonryWallLimitRecalculates)
{
    ASSERT_EQ(ShowTab(m_Sheet, 3), 3);
    QWidget* result = &m_Sheet->m_Result;
    EXPECT_DOUBLE_EQ(purlintest::OneRow(Design(), "挠度x", "D+W").m_dLimit, 6000.0 / 100);
    Choose(result, LIMITKIND, 1); // "支承砌体墙"
    EXPECT_EQ(Text(result, LIMIT), "180");
    EXPECT_DOUBLE_EQ(purlintest::OneRow(Design(), "挠度x", "D+W").m_dLimit, 6000.0 / 180);
}

TEST_F(WallGirtPages, NegativeLoadsAreRefused)
{
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    Click(Load(), AUTOWEIGHT);
    // Said as the entry is finished; the page is left with the weight
    // before it.
    Type(Load(), SELFWEIGHT, "-1");
    EXPECT_EQ(m_Said.Joined(), CString("荷载必须不小于0！"));
    EXPECT_EQ(ShowTab(m_Sheet, 2), 2);
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    // Collected for a calculation, the load page tells nothing more, and
    // its refused value stays out of the design.
    m_Said.Clear();
    Type(Load(), OTHERDEAD, "1001");
    EXPECT_EQ(m_Said.Joined(), CString("荷载值太大了！"));
    m_Said.Clear();
    m_Sheet->UpdateDesign();
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
    EXPECT_DOUBLE_EQ(Design().m_OtherDead.toD(), 0.0);
    EXPECT_FALSE(Design().m_bAutoSelfWeight);
}
