// The wind load: wk from its factors, μs of components and cladding (CECS
// 102:2002 table A.0.2), and the three dialogs run as the engineer runs
// them.
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <cmath>
#include <functional>

#include "MemberToolsTestSupport.h"
#include "WidgetsTestSupport.h"
#include "WindDialogs.h"

using namespace mttest;

namespace {

enum : int32_t {
    MUZ = 21057,
    MUS = 21058,
    MUZ_BUTTON = 21071,
    MUS_BUTTON = 21072,
    REFHEIGHT = 21049,
    ENDHEIGHT = 21050,
    ROUGHNESS = 21051,
    ZONE = 23160,
    ENCLOSURE = 23162,
    AREA = 23099,
    WINDTYPE = 23163,
    WINDTYPE_LABEL = 23164,
};

} // namespace

TEST(WindLoad, CharacteristicPressureOfTheFactors)
{
    CDlgCalWind dlg(0, nullptr);
    EXPECT_FLOAT_EQ(dlg.CalcWk(), 0.55f * 1.05f);
    EXPECT_NEAR(CalcWk(0.55f, 1.05f, -1.15f, 1.0f, 1.0f), -0.664125, 1e-6);
}

TEST(WindLoad, ShapeCoefficientOfComponentsAndCladding)
{
    struct SCase {
        int32_t mode, zone, enclosure, wind;
        float area, muS;
    } cases[] = {
        // roof: suction only, whatever the wind asked
        {0, 0, 0, 1, 1, -1.3f},
        {0, 0, 0, 0, 5, static_cast<float>(0.15 * std::log10(5.0) - 1.3)},
        {0, 0, 0, 0, 10, -1.15f},
        {0, 0, 1, 0, 0.5f, -1.7f},
        {0, 0, 0, 0, -2, -1.3f},
        {0, 1, 1, 0, 6.3f, -2.1f},
        {0, 1, 1, 0, 8, static_cast<float>(1.5 * std::log10(8.0) - 3.3)},
        {0, 1, 0, 0, 12, -1.4f},
        {0, 2, 0, 0, 1, -2.9f},
        {0, 2, 1, 0, 10, -1.8f},
        // wall: the middle zone's values, the zone does not enter
        {1, 1, 1, 1, 12, 1.1f},
        {1, 0, 1, 0, 10, -1.5f},
        {1, 0, 0, 0, 20, -1.1f},
        {1, 0, 0, 1, 4, 1.0f},
        // a partly closed wall below 10 m² keeps its large-area values
        {1, 0, 1, 1, 9, 1.1f},
        {1, 0, 1, 0, 2, -1.5f},
        // general
        {2, 0, 0, 0, 20, -1.0f},
        {2, 1, 0, 0, 20, -1.1f},
        {2, 0, 0, 0, 19.9f, -1.1f},
        {2, 0, 1, 1, 25, 1.1f},
        // partly closed below 20 m²: the large-area values, not the closed ones
        {2, 1, 1, 0, 19.9f, -1.5f},
        {2, 0, 1, 0, 5, -1.4f},
        {2, 1, 1, 1, 5, 1.1f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.zone << " " << c.enclosure << " " << c.wind << " "
                                        << c.area);
        float muS = 0;
        ASSERT_TRUE(ShapeCoef(c.mode, c.zone, c.enclosure, c.wind, c.area, muS));
        EXPECT_NEAR(muS, c.muS, 1e-5);
    }
    // The middle-range lines meet the constants at their ends.
    float a = 0, b = 0;
    ShapeCoef(0, 1, 0, 0, 6.3001f, a);
    EXPECT_NEAR(a, -1.7, 0.001);
    ShapeCoef(0, 2, 1, 0, 9.999f, b);
    EXPECT_NEAR(b, -1.8, 0.001);
    float keep = 7;
    EXPECT_FALSE(ShapeCoef(3, 0, 0, 0, 1, keep));
}

// Over every table: a smaller effective area never takes a smaller
// coefficient, and a partly closed building never less than a closed one.
TEST(WindLoad, ShapeCoefficientNeverFallsWithTheAreaNorForAPartlyClosedBuilding)
{
    for (int32_t mode = 0; mode < 3; ++mode)
        for (int32_t zone = 0; zone < (mode == 0 ? 3 : 2); ++zone)
            for (int32_t wind = 0; wind < 2; ++wind) {
                float prevClosed = 0, prevPartly = 0;
                for (double A = 100.0; A >= 0.25; A /= 1.05) {
                    SCOPED_TRACE(testing::Message() << mode << " " << zone << " " << wind << " " << A);
                    float closed = 0, partly = 0;
                    ASSERT_TRUE(ShapeCoef(mode, zone, 0, wind, static_cast<float>(A), closed));
                    ASSERT_TRUE(ShapeCoef(mode, zone, 1, wind, static_cast<float>(A), partly));
                    EXPECT_GE(std::fabs(partly), std::fabs(closed) - 1e-6);
                    if (A < 100.0) {
                        EXPECT_GE(std::fabs(closed), std::fabs(prevClosed) - 1e-6);
                        EXPECT_GE(std::fabs(partly), std::fabs(prevPartly) - 1e-6);
                    }
                    prevClosed = closed;
                    prevPartly = partly;
                }
            }
}

TEST(WindDialogs, HeightDialogStartsAtTenAndRefusesAnEndBelowTheReference)
{
    CMessageCollector said;
    CDlgWindHeightCoef dlg(nullptr);
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle().toStdString(), "定义风荷载高度变化系数");
        EXPECT_EQ(Text(w, ENDHEIGHT), "10");
        EXPECT_EQ(Chosen(w, ROUGHNESS), 1);
        EXPECT_EQ(Text(w, ROUGHNESS), " B ");
        Type(w, REFHEIGHT, "5");
        Type(w, ENDHEIGHT, "4");
        Click(w, IDOK);
        EXPECT_EQ(said.Joined(), CString("终点高度必须大于参考点高度！"));
        EXPECT_TRUE(w->isVisible());
        Type(w, REFHEIGHT, "0");
        Type(w, ENDHEIGHT, "12.5");
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(dlg.m_fNiuZ, 1.07f, 0.0005);
    EXPECT_FLOAT_EQ(dlg.m_fEndHeight, 12.5f);
}

TEST(WindDialogs, ShapeDialogByMode)
{
    for (int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        CDlgPurlineWindCoef dlg(nullptr);
        dlg.m_nMode = mode;
        dlg.m_nZone = 1;
        WhenShown([&](QWidget* w) {
            auto* zone = dynamic_cast<QComboBox*>(Ctl(w, ZONE));
            ASSERT_NE(zone, nullptr);
            EXPECT_EQ(zone->count(), mode == 0 ? 3 : 2);
            EXPECT_EQ(zone->currentIndex(), 0) << "always the middle zone first";
            EXPECT_EQ(zone->isEnabled(), mode != 1);
            EXPECT_EQ(Ctl(w, WINDTYPE)->isVisibleTo(w), mode != 0);
            EXPECT_EQ(Ctl(w, WINDTYPE_LABEL)->isVisibleTo(w), mode != 0);
            if (mode != 1)
                Choose(w, ZONE, 1);
            Choose(w, ENCLOSURE, 1);
            Type(w, AREA, "5");
            if (mode != 0)
                Choose(w, WINDTYPE, 1);
            Click(w, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // A small panel of a partly closed building: the roof edge strip's
        // small-area value, the wall's and the general case's large-area ones.
        const float expected[] = {-2.1f, 1.1f, 1.1f};
        EXPECT_NEAR(dlg.m_fNiuS, expected[mode], 1e-6);
    }
}

TEST(WindDialogs, CalculationDialogFillsItsFactorsThroughTheOtherTwo)
{
    CDlgCalWind dlg(1, nullptr);
    dlg.m_fHeight = 12.5f;
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle().toStdString(), "计算风压标准值");
        for (int32_t id : {int32_t(MUZ), int32_t(MUS), int32_t(MUZ_BUTTON)})
            EXPECT_EQ(wt::GroupOf(w, id), "风荷载标准值计算") << id;
        // The height dialog starts at the column's height; cancelled first,
        // then taken.
        WhenShown([](QWidget* h) {
            EXPECT_EQ(Text(h, ENDHEIGHT), "12.5");
            Click(h, IDCANCEL);
        });
        Click(w, MUZ_BUTTON);
        EXPECT_EQ(Text(w, MUZ), "1");
        WhenShown([](QWidget* h) {
            Type(h, ENDHEIGHT, "15");
            Click(h, IDOK);
        });
        Click(w, MUZ_BUTTON);
        EXPECT_EQ(Text(w, MUZ), "1.14");
        // The shape dialog in the dialog's mode (2: general).
        WhenShown([](QWidget* s) {
            EXPECT_TRUE(Ctl(s, WINDTYPE)->isVisibleTo(s));
            Type(s, AREA, "25");
            Click(s, IDOK);
        });
        Click(w, MUS_BUTTON);
        EXPECT_EQ(Text(w, MUS), "-1");
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FLOAT_EQ(dlg.m_fHeight, 15.0f);
    EXPECT_NEAR(dlg.m_fWk, 0.55 * 1.05 * -1.0 * 1.14, 1e-5);
    EXPECT_FLOAT_EQ(dlg.m_fWk, dlg.CalcWk());
}
