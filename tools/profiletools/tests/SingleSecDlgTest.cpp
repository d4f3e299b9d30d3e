// The single-section dialogs as the engineer uses them: the simple and the
// detailed set of dimensions, what typing into one edit writes into others,
// the flange slope and the lip angle, the material list by mode, the
// buttons by mode and the refusals.
#include "SecToolTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

#include "../../../common/tests/CommaLocale.h"
#include "Mats.h"
#include "ReportView.h"
#include "SecData.h"
#include "ViewPreview.h"

using namespace sectools;

namespace {

constexpr int32_t kSwitch = 14016, kNoSlope = 14042, kHasSlope = 14043, kSlope = 14022;
constexpr int32_t kMaterial = 14008, kReport = 14111, kPreview = 14110;

// A typed-in section of the type, opened in mode 3.
std::unique_ptr<SOpened> OpenTyped(int32_t type, int32_t mode = 3, const std::function<void(CSecBase&)>& set = {})
{
    CPtr<CSecBase> sec = NewSec(type);
    sec->SetDefine();
    if (set)
        set(*sec);
    return Open(type, mode, sec.get());
}

// Opened with its detailed set shown.
std::unique_ptr<SOpened> OpenDetailed(int32_t type)
{
    auto o = OpenTyped(type);
    if (o->Text(kSwitch) == "切换至详细数据>>")
        o->Click(kSwitch);
    return o;
}

CSecData Data(std::initializer_list<std::pair<int32_t, double>> values)
{
    CSecData d;
    for (const auto& [id, v] : values)
        d[id] = v;
    return d;
}

} // namespace

TEST_F(SecToolTest, TheSimpleSetIsReadAndTheDetailedSetShowsWhatTheSectionDerives)
{
    auto o = OpenTyped(0);
    if (o->Text(kSwitch) != "切换至详细数据>>")
        o->Click(kSwitch);
    for (const auto& [edit, text] :
         {std::pair{14003, "400"}, {14004, "200"}, {14035, "12"}, {14039, "8"}, {14018, "13"}})
        o->Type(edit, text);
    CSecBase& sec = *o->Sec();
    EXPECT_TRUE(sec.IsBasicData());
    for (const auto& [id, v] : {std::pair{SEC_H, 400.0}, {SEC_B, 200.0}, {SEC_TF, 12.0}, {SEC_TW, 8.0}, {SEC_RW, 13.0}})
        EXPECT_DOUBLE_EQ(sec.Get(id).toD(), v) << id;

    o->Click(kSwitch);
    EXPECT_EQ(o->Text(kSwitch), "切换至简单数据>>");
    const std::pair<int32_t, const char*> shown[] = {{14038, "200"}, {14032, "200"}, {14037, "12"}, {14026, "12"},
                                                     {14011, "8"},   {14012, "13"},  {14028, "0"},  {14021, "100"},
                                                     {14029, "100"}, {kSlope, "0"}};
    for (const auto& [edit, text] : shown)
        EXPECT_EQ(o->Text(edit), text) << edit;
    EXPECT_TRUE(o->Button(kNoSlope)->isChecked());
    EXPECT_FALSE(o->Ctl(kSlope)->isEnabled());
    EXPECT_FALSE(o->Ctl(14004)->isVisible());
    EXPECT_TRUE(o->Ctl(14038)->isVisible());
}

TEST_F(SecToolTest, SwitchingToTheSimpleSetDerivesTheDetailedSetAnew)
{
    auto o = OpenDetailed(0);
    o->Type(14038, "250");
    o->Type(14032, "300");
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_B2).toD(), 300.0);
    o->Click(kSwitch);
    EXPECT_EQ(o->Text(14004), "250");
    EXPECT_EQ(o->Text(14035), o->Text(14037));
    o->Click(kSwitch);
    EXPECT_EQ(o->Text(14038), "250");
    EXPECT_EQ(o->Text(14032), "250");

    // A section whose flanges differ opens on its detailed set.
    auto uneven = OpenTyped(0, 3, [](CSecBase& s) {
        s.SetAdvanceData(Data({{SEC_H, 400},
                               {SEC_B1, 250},
                               {SEC_B2, 300},
                               {SEC_TF1, 12},
                               {SEC_TF2, 12},
                               {SEC_TW, 8},
                               {SEC_RW, 13},
                               {SEC_RF, 0},
                               {SEC_b1, 125},
                               {SEC_b2, 150},
                               {SEC_S, 0}}));
    });
    EXPECT_EQ(uneven->Text(kSwitch), "切换至简单数据>>");
    EXPECT_TRUE(uneven->Ctl(14032)->isVisible());
    EXPECT_EQ(uneven->Text(14032), "300");
}

TEST_F(SecToolTest, TypingIntoOneEditFillsTheEditsThatFollowFromIt)
{
    struct SStep {
        int32_t edit;
        const char* text;
        std::vector<std::pair<int32_t, const char*>> expected;
    };
    struct SCase {
        int32_t type;
        bool detailed;
        std::vector<SStep> steps;
    } cases[] = {
        {0,
         true,
         {{14038, "250", {{14032, "250"}, {14021, "125"}, {14029, "125"}}},
          {14032, "300", {{14029, "150"}, {14021, "125"}}},
          {14038, "", {{14032, ""}, {14021, "0"}, {14029, "0"}}},
          {14037, "14", {{14026, "14"}}}}},
        {2, true, {{14038, "80", {{14032, "80"}}}, {14037, "3", {{14026, "3"}}}}},
        {3, false, {{14004, "200", {{14021, "100"}}}, {14004, "150.4", {{14021, "75"}}}}},
        {1, false, {{14003, "100", {{14004, "100"}}}, {14004, "90", {{14003, "100"}}}, {14011, "8", {{14018, "8"}}}}},
        {6, true, {{14038, "70", {{14032, "70"}}}}},
        {5, true, {{14011, "10", {{14037, "10"}, {14030, "10"}}}, {14021, "20", {{14029, "20"}}}}},
        {5, false, {{14011, "10", {{14018, "10"}}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.type);
        auto o = c.detailed ? OpenDetailed(c.type) : OpenTyped(c.type);
        for (const SStep& s : c.steps) {
            o->Keys(s.edit, s.text);
            for (const auto& [edit, text] : s.expected)
                EXPECT_EQ(o->Text(edit), text) << "after " << s.edit << " = " << s.text << ", edit " << edit;
        }
    }
}

TEST_F(SecToolTest, TheBoxReadsItsWidthOverTheWebsInTheDetailedSet)
{
    auto o = OpenTyped(5);
    EXPECT_EQ(o->Text(14014), "B(mm)");
    o->Click(kSwitch);
    EXPECT_EQ(o->Text(14014), "Bo(mm)");
    o->Type(14004, "180");
    EXPECT_DOUBLE_EQ(o->Sec()->GetData().Value(SEC_B0).toD(), 180.0);
    EXPECT_FALSE(o->Sec()->GetData().Has(SEC_B) && !o->Sec()->GetData().Has(SEC_B0));
}

TEST_F(SecToolTest, TheFlangeSlopeIsShownAsOneInNAndStoredAsItsInverse)
{
    auto o = OpenDetailed(0);
    // Flanges thick enough for a slope of 1:6.
    o->Type(14037, "20");
    o->Click(kHasSlope);
    EXPECT_TRUE(o->Ctl(kSlope)->isEnabled());
    const std::pair<const char*, double> reads[] = {{"6", 1.0 / 6.0}, {"0", 0.0}, {"-6", 0.0}, {"10", 0.1}};
    for (const auto& [text, slope] : reads) {
        o->Type(kSlope, text);
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_S).toD(), slope) << text;
    }
    const std::string report = ReportText(o->Report(kReport));
    o->Type(kSlope, "abc");
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_S).toD(), 0.1);
    EXPECT_EQ(ReportText(o->Report(kReport)), report);
    o->Click(kNoSlope);
    EXPECT_EQ(o->Text(kSlope), "0");
    EXPECT_FALSE(o->Ctl(kSlope)->isEnabled());
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_S).toD(), 0.0);
}

TEST_F(SecToolTest, ASlopedSectionOpensWithItsSlopeAndKeepsItInEveryFlangedDialog)
{
    // I, channel (whose slope was once dropped when its detailed set was
    // shown) and tee, each with a flange slope of 1:10.
    for (int32_t type : {0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "tool " << type);
        auto o = OpenTyped(type, 3, [type](CSecBase& s) {
            CSecData d;
            if (type == 2) {
                // A hot-rolled channel, without lips.
                d = Data({{SEC_H, 200},
                          {SEC_B1, 73},
                          {SEC_B2, 75},
                          {SEC_TW, 7},
                          {SEC_TF1, 11},
                          {SEC_TF2, 11},
                          {SEC_RW, 11},
                          {SEC_RF, 5.5},
                          {SEC_C, 0},
                          {SEC_ALPHA, 0}});
            } else {
                for (int32_t id = SEC_H; id <= SEC_b2; ++id)
                    if (s.GetData().Has(id))
                        d[id] = s.GetData().Value(id);
                if (type == 0)
                    d[SEC_B2] = d[SEC_B1] + 10.0; // a detailed set of its own
                for (int32_t id : {SEC_TF, SEC_TF1, SEC_TF2})
                    if (d.Has(id))
                        d[id] = 20.0; // thick enough for the slope
            }
            d[SEC_S] = 0.1;
            s.SetAdvanceData(d);
        });
        CString why;
        ASSERT_TRUE(o->Sec()->CheckData(why)) << why.str();
        if (o->Text(kSwitch) == "切换至详细数据>>")
            o->Click(kSwitch);
        EXPECT_EQ(o->Text(kSlope), "10");
        EXPECT_TRUE(o->Button(kHasSlope)->isChecked());
        EXPECT_TRUE(o->Ctl(kSlope)->isEnabled());
        o->Type(14012, "9");
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_RW).toD(), 9.0);
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_S).toD(), 0.1);
        ASSERT_TRUE(o->Ok());
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_S).toD(), 0.1);
    }
}

TEST_F(SecToolTest, TheLipAngleIsShownInDegreesAndStoredInRadians)
{
    const double stored = 45.0 / 180.0 * 3.1415926535897;
    EXPECT_EQ(stored, 0.785398163397425);
    for (int32_t type : {1, 2, 6}) {
        SCOPED_TRACE(testing::Message() << "tool " << type);
        CPtr<CSecBase> kept;
        {
            auto o = OpenDetailed(type);
            o->Type(14050, "45");
            EXPECT_EQ(o->Sec()->Get(SEC_ALPHA).toD(), stored);
            EXPECT_NE(o->Sec()->Get(SEC_ALPHA).toD(), M_PI / 4);
            kept = CPtr<CSecBase>(static_cast<CSecBase*>(o->Sec()->Clone()));
        }
        auto again = Open(type, 3, kept.get());
        if (again->Text(kSwitch) == "切换至详细数据>>")
            again->Click(kSwitch);
        EXPECT_EQ(again->Text(14050), "45");
    }
}

TEST_F(SecToolTest, EntriesThatAreNoNumberLeaveSectionReportAndDrawingAsTheyWere)
{
    auto o = OpenTyped(0);
    const double H = o->Sec()->Get(SEC_H).toD();
    const std::string report = ReportText(o->Report(kReport));
    auto* preview = dynamic_cast<CViewPreview*>(o->Ctl(kPreview));
    const CGraph* drawing = preview->GetGraph().get();
    ASSERT_NE(drawing, nullptr);
    o->Keys(14003, "abc");
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_H).toD(), H);
    EXPECT_EQ(ReportText(o->Report(kReport)), report);
    EXPECT_EQ(preview->GetGraph().get(), drawing);
    EXPECT_FALSE(o->Ok());
    EXPECT_EQ(messages->Joined(), CString("输入数据不合法，请检查数据！"));

    // A polygon of 6.5 sides in its box is refused by OK with the section's
    // check; the report stays on the last valid section, which the tool
    // keeps giving.
    messages->Clear();
    auto poly = OpenTyped(9);
    const std::string polyReport = ReportText(poly->Report(kReport));
    poly->Keys(14046, "6.5");
    const std::string refused = "正多边形的边数必须为整数个";
    EXPECT_EQ(ReportText(poly->Report(kReport)), polyReport);
    EXPECT_DOUBLE_EQ(poly->Sec()->GetData().Value(SEC_N).toD(), 6.0);
    EXPECT_FALSE(poly->Ok());
    EXPECT_EQ(messages->Joined(), CString(refused));
    messages->Clear();
    poly->Keys(14046, "abc");
    EXPECT_EQ(ReportText(poly->Report(kReport)), polyReport);
    EXPECT_FALSE(poly->Ok());
    EXPECT_EQ(messages->Joined(), CString("输入数据不合法，请检查数据！"));
}

TEST_F(SecToolTest, TheMaterialListFollowsTheModeAndOtherOpensTheMaterialLibrary)
{
    const size_t steels = Mats().GetMatSteelNum(), concretes = Mats().GetMatConcreteNum();
    ASSERT_GT(steels, 0u);
    ASSERT_GT(concretes, 0u);
    const std::pair<int32_t, size_t> counts[] = {
        {0, steels + concretes}, {2, steels + concretes}, {3, steels + concretes}, {4, steels}, {5, concretes}};
    for (const auto& [mode, n] : counts) {
        auto o = OpenTyped(8, mode);
        QComboBox* list = o->Combo(kMaterial);
        ASSERT_EQ(static_cast<size_t>(list->count()), n + 1) << mode;
        EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), "其它...");
        EXPECT_EQ(list->itemData(list->count() - 1).toInt(), -99);
    }

    // "其它..." takes the library's current material of the kind the mode
    // allows: a concrete in mode 5 although a steel is current as well.
    const CPtr<CMatSteel> steel = *Mats().GetBeginMatSteel();
    const CPtr<CMatConcrete> concrete = *Mats().GetBeginMatConcrete();
    for (int32_t mode : {4, 5}) {
        auto o = OpenTyped(8, mode);
        QComboBox* list = o->Combo(kMaterial);
        OnNextModal([&](QWidget* modal) {
            Mats().SetCurMatSteel(steel->GetID());
            Mats().SetCurMatConcrete(concrete->GetID());
            AcceptModal(modal);
        });
        o->Choose(kMaterial, list->count() - 1);
        EXPECT_EQ(tools.GetTool(45).GetDesc(), CString::Formatted("mode %d", mode));
        const int64_t expected = mode == 4 ? steel->GetID() : concrete->GetID();
        EXPECT_EQ(o->Sec()->GetMat()->GetID(), expected) << mode;
        EXPECT_EQ(list->currentData().toInt(), static_cast<int32_t>(expected));

        // Cancelled: the section keeps its material, and the list shows it.
        OnNextModal([](QWidget* modal) { RejectModal(modal); });
        o->Choose(kMaterial, list->count() - 1);
        EXPECT_EQ(o->Sec()->GetMat()->GetID(), expected);
        EXPECT_EQ(list->currentData().toInt(), static_cast<int32_t>(expected));
    }
}

TEST_F(SecToolTest, ButtonsAndReportFollowTheMode)
{
    int reportHeight[2] = {0, 0};
    for (int32_t mode : {0, 3}) {
        auto o = OpenTyped(8, mode);
        EXPECT_EQ(o->Ctl(14117)->isVisible(), mode != 0);
        EXPECT_EQ(o->Ctl(14118)->isVisible(), mode != 0);
        reportHeight[mode ? 1 : 0] = o->Ctl(kReport)->height();
        if (mode == 3) {
            EXPECT_EQ(o->Text(14117), "确定");
            EXPECT_EQ(o->Text(14118), "取消");
        }
    }
    EXPECT_EQ(reportHeight[0] - reportHeight[1], 32);

    // Adding to the section library: success, then the library refuses the
    // same section; the dialog stays open.
    auto o = OpenTyped(8, 2);
    EXPECT_EQ(o->Text(14117), "添加");
    EXPECT_EQ(o->Text(14118), "关闭");
    o->owner.answers = {0, -1};
    o->Click(14117);
    o->Click(14117);
    ASSERT_EQ(o->owner.added.size(), 2u);
    EXPECT_EQ(o->owner.added[0]->GetType(), CString("Sec.Base.Rect"));
    ASSERT_EQ(messages->Texts().size(), 2u);
    EXPECT_EQ(messages->Texts()[0], CString("截面") + o->owner.added[0]->GetDescWithMat() + "已成功加入截面库！");
    EXPECT_EQ(messages->Texts()[1], CString("截面库中已经存在一个完全一样的截面，添加失败！"));
    EXPECT_TRUE(o->dlg->isVisible());

    // An invalid section is not offered to the library.
    messages->Clear();
    o->Keys(14003, "0");
    o->Click(14117);
    EXPECT_EQ(o->owner.added.size(), 2u);
    EXPECT_EQ(messages->Texts().size(), 1u);

    // Enter and Escape inside the dialog leave it open; its close button
    // cancels the pick dialog.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(o->Ctl(14004), &press);
        EXPECT_TRUE(o->dlg->isVisible()) << key;
    }
    o->Click(14118);
    EXPECT_FALSE(o->dlg->isVisible());
    EXPECT_EQ(o->dlg->result(), IDCANCEL);
}

TEST_F(SecToolTest, NumbersAreWrittenAndReadWithAPointWhateverTheLocale)
{
    CCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    auto o = OpenDetailed(0);
    o->Type(14038, "250.5");
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_B1).toD(), 250.5);
    EXPECT_EQ(o->Text(14021), "125.25");
    auto channel = OpenDetailed(2);
    channel->Type(14050, "22.5");
    EXPECT_EQ(channel->Sec()->Get(SEC_ALPHA).toD(), 22.5 / 180.0 * 3.1415926535897);
}

// The dimension labels are readable: the dialog paints its own background
// over the black container it sits in.
TEST_F(SecToolTest, DimensionLabelsStandOnTheDialogsOwnBackground)
{
    auto o = Open(11, 3); // U-section, typed dimensions
    o->dlg->resize(900, 650);
    QApplication::processEvents();
    QWidget* label = o->Ctl(14010);
    ASSERT_TRUE(label->isVisible());
    const QImage shot = o->dlg->grab().toImage();
    const QPoint at = label->mapTo(o->dlg.get(), QPoint(1, 1));
    EXPECT_NE(shot.pixelColor(at), QColor(Qt::black));
}

// A dimension is taken when its entry is finished, in every kind of section
// dialog: keystrokes leave the preview and the report on the section last
// accepted; a refused entry is said and its box goes back.
TEST_F(SecToolTest, ADimensionIsTakenWhenItsEntryIsFinishedAndARefusedOneGoesBack)
{
    struct SCase {
        int32_t type;
        int32_t box, preview, report;
        std::vector<std::vector<const char*>> refused; // keystrokes, then finished
        const char* accepted;
    } cases[] = {
        // Tf 300 over 12 in an I 300 high: the preview showed Tf 30.
        {0, 14035, kPreview, kReport, {{"3", "30", "300"}, {"a", "ab", "abc"}}, "30"},
        // The encased section's height: 1 is refused by its check.
        {40, 14003, 14116, 14121, {{"1"}, {"x"}}, "1234"},
        // A spacing of the combined section.
        {14, 14056, 14120, 14114, {{"x", "xy"}}, "35"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.type);
        auto o = c.type == 0 ? OpenTyped(0) : Open(c.type, 3);
        if (c.type == 0)
            for (const auto& [edit, text] :
                 {std::pair{14003, "300"}, {14004, "200"}, {14039, "8"}, {14035, "12"}, {14018, "0"}})
                o->Type(edit, text);
        auto* preview = dynamic_cast<CViewPreview*>(o->Ctl(c.preview));
        ASSERT_TRUE(preview);
        const auto shown = [&] { return preview->grab().toImage(); };
        const QImage drawn = shown();
        const std::string report = ReportText(o->Report(c.report));
        const std::string before = o->Text(c.box);
        messages->Clear();

        for (const std::vector<const char*>& keys : c.refused) {
            for (const char* k : keys) {
                o->Keys(c.box, k);
                EXPECT_TRUE(shown() == drawn) << k;
                EXPECT_EQ(ReportText(o->Report(c.report)), report) << k;
            }
            o->Finish(c.box);
            EXPECT_EQ(messages->Texts().size(), 1u) << keys.back();
            EXPECT_EQ(o->Text(c.box), before) << keys.back();
            EXPECT_TRUE(shown() == drawn) << keys.back();
            EXPECT_EQ(ReportText(o->Report(c.report)), report) << keys.back();
            messages->Clear();
        }

        // An accepted entry is drawn and reported once it is finished.
        o->Keys(c.box, c.accepted);
        EXPECT_TRUE(shown() == drawn);
        o->Finish(c.box);
        EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().str();
        EXPECT_FALSE(shown() == drawn);
        EXPECT_NE(ReportText(o->Report(c.report)), report);
        EXPECT_TRUE(o->Ok());
    }
}

// A cold-formed section typed by its catalogue dimensions without a bend
// radius takes the bends its table's figures are worked with, shows them
// in its radius edit and answers as its record (figures of the project's
// section tables, GB/T 6728 for the tube) within 1 %; sharp corners gave
// the Z's Wu2 11.7 % above its record. The radius follows the thickness
// until the engineer types another.
TEST_F(SecToolTest, AColdFormedSectionTypedWithoutBendsTakesThoseOfItsTable)
{
    struct Case {
        const char* what;
        int32_t type;
        bool detailed;
        std::vector<std::pair<int32_t, const char*>> typed;
        int32_t radiusEdit;
        const char* radius;
        std::vector<std::pair<int32_t, double>> record; // mm units
    };
    const Case cases[] = {
        {"Z180x70x20x2.5",
         6,
         false,
         {{14003, "180"}, {14004, "70"}, {14051, "2.5"}, {14053, "20"}},
         14018,
         "5",
         {{SEC_A, 848.2},
          {SEC_IV, 473.23e4},
          {SEC_IU, 34.5e4},
          {SEC_WV1, 56.88e3},
          {SEC_WV2, 44.35e3},
          {SEC_WU1, 11.17e3},
          {SEC_WU2, 10.65e3},
          {SEC_IX, 420.05e4},
          {SEC_IY, 87.68e4}}},
        {"C180x70x20x2.5",
         2,
         true,
         {{14003, "180"},
          {14038, "70"},
          {14032, "70"},
          {14037, "2.5"},
          {14026, "2.5"},
          {14011, "2.5"},
          {14012, "0"},
          {14048, "20"}},
         14012,
         "5",
         {{SEC_A, 848.2},
          {SEC_IX, 420.05e4},
          {SEC_WX, 46.67e3},
          {SEC_IY, 54.35e4},
          {SEC_WYMAX, 25.79e3},
          {SEC_WY, 11.11e3}}},
        {"□100x4",
         5,
         false,
         {{14003, "100"}, {14004, "100"}, {14018, "4"}, {14011, "4"}},
         0,
         nullptr,
         {{SEC_A, 1494.8}, {SEC_IX, 226.337e4}, {SEC_WX, 45.267e3}}},
    };
    for (const Case& c : cases) {
        auto o = OpenTyped(c.type);
        if ((o->Text(kSwitch) == "切换至详细数据>>") == c.detailed)
            o->Click(kSwitch);
        o->Choose(14009, SEC_MACHINE_COLD);
        for (const auto& [edit, text] : c.typed)
            o->Type(edit, text);
        CSecBase& sec = *o->Sec();
        if (c.radiusEdit) {
            EXPECT_EQ(o->Text(c.radiusEdit), c.radius) << c.what;
        }
        for (const auto& [id, want] : c.record)
            EXPECT_NEAR(std::fabs(sec.Get(id).toD()), want, 0.01 * want) << c.what << " id " << id;
        EXPECT_NE(ReportText(o->Report(kReport)).find("圆弧半径"), std::string::npos) << c.what;
    }

    // The Z's radius follows its thickness; one typed stays.
    auto z = OpenTyped(6);
    z->Choose(14009, SEC_MACHINE_COLD);
    z->Type(14051, "2.5");
    EXPECT_EQ(z->Text(14018), "5");
    z->Type(14051, "3");
    EXPECT_EQ(z->Text(14018), "6");
    EXPECT_DOUBLE_EQ(z->Sec()->Get(SEC_RW).toD(), 6.0);
    z->Type(14018, "4");
    z->Type(14051, "2.5");
    EXPECT_EQ(z->Text(14018), "4");
    EXPECT_DOUBLE_EQ(z->Sec()->Get(SEC_RW).toD(), 4.0);
    // A rolled or welded section keeps the corners it is given.
    z->Type(14018, "0");
    z->Choose(14009, 1);
    z->Type(14051, "3");
    EXPECT_EQ(z->Text(14018), "0");
}
