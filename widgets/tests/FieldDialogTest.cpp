// The modal field dialog: values shown through their factors, and OK taken
// all or nothing (unreadable text, then the rules, then the dialog's test).
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <functional>
#include <set>

#include "FieldDialog.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

enum : int32_t { DENSITY = 101, NAME = 102, COUNT = 103 };

using wt::WhenShown;

void Type(QWidget* w, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(w, id));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(text));
}

void ClickOk(QWidget* w)
{
    dynamic_cast<QPushButton*>(GetDlgItem(w, IDOK))->click();
}

struct SValues {
    double density = 7.85e-5;
    CString name = "Q235";
    double count = 3;
};

std::vector<SField> FieldsOf(SValues& v)
{
    return {
        RealField([&v] { return v.density; }, [&v](double d) { v.density = d; },
                  SCtrlDef(DENSITY, ECtrl::Edit, "density", "kg/m3", {}, {}, SPlace(0, 0)), 1e8),
        TextField([&v] { return v.name; }, [&v](const CString& s) { v.name = s; },
                  SCtrlDef(NAME, ECtrl::Edit, "name", "", {}, {}, SPlace(1, 0))),
        IntField([&v] { return v.count; }, [&v](double d) { v.count = d; },
                 SCtrlDef(COUNT, ECtrl::Edit, "count", "", {}, {}, SPlace(2, 0))),
    };
}

std::vector<SCtrlDef> Buttons()
{
    return {SCtrlDef(IDOK, ECtrl::Button, "OK", "", {}, {}, SPlace(3, 0)),
            SCtrlDef(IDCANCEL, ECtrl::Button, "Cancel", "", {}, {}, SPlace(3, 1))};
}

} // namespace

TEST(FieldDialog, ShowsThroughTheFactorAndTakesAllOrNothing)
{
    const struct {
        const char* density;
        const char* name;
        const char* count;
        const char* said; // empty: taken
    } cases[] = {
        {"7800", "Q345", "4", ""},
        {"78x0", "Q345", "4", "density：输入数据不合法，请检查数据！"},
        {"7800", "Q345", "4.5", "count：输入数据不合法，请检查数据！"},
        {"7800", "Q345", "0", "at least one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density + std::string(" ") + c.count);
        SValues v;
        CFieldDialog dlg("fields", FieldsOf(v), Buttons(), nullptr);
        dlg.SetRules({{COUNT, ERefuse::AtMost, 0.0, "at least one"}});
        CMessageCollector said;
        WhenShown([&c](QWidget* w) {
            EXPECT_EQ(GetControlText(GetDlgItem(w, DENSITY)), CString("7850"));
            Type(w, DENSITY, c.density);
            Type(w, NAME, c.name);
            Type(w, COUNT, c.count);
            ClickOk(w);
            if (w->isVisible())
                QMetaObject::invokeMethod(w, "reject");
        });
        const int32_t result = dlg.DoModal();
        EXPECT_EQ(said.Joined(), CString(c.said));
        if (*c.said) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_DOUBLE_EQ(v.density, 7.85e-5) << "nothing written";
            EXPECT_EQ(v.name, CString("Q235"));
            EXPECT_EQ(v.count, 3);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_DOUBLE_EQ(v.density, 7.8e-5);
            EXPECT_EQ(v.name, CString("Q345"));
            EXPECT_EQ(v.count, 4);
        }
    }
}

// A group's title on a row of its own frames the fields below it, however
// much spare height the window has: the frame holds the fields and their
// captions, and stops above the dialog's buttons.
TEST(FieldDialog, GroupFrameHoldsItsFields)
{
    SValues v;
    std::vector<SField> fields = FieldsOf(v);
    fields.pop_back();
    fields = WithGroupTitleRows(std::move(fields), {GroupTitle(0, "参数", 0)});
    CFieldDialog dlg("fields", std::move(fields), {Buttons()[0]}, nullptr);
    WhenShown([](QWidget* w) {
        w->resize(w->width(), w->height() + 200);
        QApplication::processEvents();
        auto* box = w->findChild<QGroupBox*>();
        ASSERT_NE(box, nullptr);
        const QRect frame = box->geometry();
        const QRect inside = box->contentsRect().translated(frame.topLeft());
        for (int32_t id : {int32_t(DENSITY), int32_t(NAME)}) {
            QWidget* edit = GetDlgItem(w, id);
            EXPECT_TRUE(inside.contains(edit->geometry())) << id;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy() == edit)
                    EXPECT_TRUE(inside.contains(l->geometry())) << l->text().toStdString();
        }
        EXPECT_FALSE(frame.intersects(GetDlgItem(w, IDOK)->geometry()));
        QMetaObject::invokeMethod(w, "reject");
    });
    dlg.DoModal();
}

// The field reader a page uses on its own controls: single-precision
// values against double bounds, a hidden row out of play, the first
// unreadable field before any rule, and silence unless asked.
TEST(FieldDialog, PageReaderKeepsStoredPrecisionAndSkipsHiddenRows)
{
    float length = 1.0f, other = 2.0f;
    std::vector<SField> fields = {
        FloatField([&]() -> float& { return length; },
                   SCtrlDef(DENSITY, ECtrl::Edit, "length", "", {}, {}, SPlace(0, 0)), 1.0, "length?"),
        FloatField([&]() -> float& { return other; }, SCtrlDef(COUNT, ECtrl::Edit, "other", "", {}, {}, SPlace(1, 0)))};
    SInputRule below;
    below.field = DENSITY;
    below.refuse = ERefuse::Below;
    below.bound = 0.01;
    below.message = "too small";
    below.tolerance = 0.0;
    const CInputRules rules({below});
    std::vector<SCtrlDef> controls;
    for (const SField& f : fields)
        controls.push_back(f.ctrl);
    CDialog page(controls);
    page.Create(nullptr);
    for (const SField& f : fields)
        ShowFieldIn(&page, f);
    EXPECT_EQ(GetControlText(page.GetDlgItem(DENSITY)), CString("1"));

    struct SCase {
        const char* typed;
        const char* other;
        bool hideOther;
        const char* message; // null: read
        bool otherRead;
    } cases[] = {{"0.01", "2", false, "too small", true}, // 0.01f is below 0.01
                 {"0.0100001", "2", false, nullptr, true},
                 {"x", "y", false, "length?", false},                             // the first field's own words
                 {"5", "y", false, "other：输入数据不合法，请检查数据！", false}, // named
                 {"5", "y", true, nullptr, false}};                               // a hidden row is not read
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SetControlText(page.GetDlgItem(DENSITY), c.typed);
        SetControlText(page.GetDlgItem(COUNT), c.other);
        page.GetDlgItem(COUNT)->setVisible(!c.hideOther);
        SFieldValues values;
        CString message;
        int32_t focus = 0;
        CMessageCollector sink;
        const bool read = ReadFieldsIn(&page, fields, rules, CInputRules::MODE_SILENT, values, &message, &focus);
        EXPECT_EQ(read, c.message == nullptr);
        EXPECT_EQ(message, CString(c.message ? c.message : ""));
        EXPECT_EQ(sink.Joined(), CString());
        EXPECT_EQ(values.numbers.count(COUNT), c.otherRead ? 1u : 0u);
    }
    SFieldValues values;
    SetControlText(page.GetDlgItem(DENSITY), "12.5");
    ASSERT_TRUE(ReadFieldsIn(&page, fields, rules, CInputRules::MODE_SILENT, values));
    WriteFields(fields, values);
    EXPECT_FLOAT_EQ(length, 12.5f);
    EXPECT_FLOAT_EQ(other, 2.0f);
}

// A number shown and read back with no edit is written back as it was, in
// all its digits and whatever its factor; a float field's text reads back
// as the same float. A typed number is written as it reads, over the factor.
TEST(FieldDialog, NumbersReadWithNoEditAreWrittenBackAsTheyWere)
{
    const struct {
        double stored;
        double scale;
        bool single;
        const char* typed;
    } cases[] = {
        {1.05, 1.0, false, "1.5"},
        {12345.678, 1.0, false, "12345.6789"},
        {123456789.0, 0.001, false, "123456.789"}, // N shown in kN
        {31185.0, 0.001, false, "31.2"},           // the factor there and back would change the bits
        {0.1, 57.29577951308402, false, "5.73"},   // radians shown in degrees
        {12345.678f, 1.0, true, "12345.679"},      // a float of more than six digits
    };
    const CInputRules none(std::vector<SInputRule>{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        double value = c.stored;
        float single = static_cast<float>(c.stored);
        const SCtrlDef ctrl(DENSITY, ECtrl::Edit, "value", "", {}, {}, SPlace(0, 0));
        const std::vector<SField> fields = {
            c.single ? FloatField([&]() -> float& { return single; }, ctrl)
                     : RealField([&] { return value; }, [&](double v) { value = v; }, ctrl, c.scale)};
        CDialog page({ctrl});
        page.Create(nullptr);
        ShowFieldIn(&page, fields[0]);
        SFieldValues values;
        ASSERT_TRUE(ReadFieldsIn(&page, fields, none, CInputRules::MODE_SILENT, values));
        WriteFields(fields, values);
        if (c.single)
            EXPECT_EQ(single, static_cast<float>(c.stored)) << GetControlText(page.GetDlgItem(DENSITY)).str();
        else
            EXPECT_EQ(value, c.stored) << GetControlText(page.GetDlgItem(DENSITY)).str();

        SetControlText(page.GetDlgItem(DENSITY), c.typed);
        ASSERT_TRUE(ReadFieldsIn(&page, fields, none, CInputRules::MODE_SILENT, values));
        WriteFields(fields, values);
        const double typed = std::strtod(c.typed, nullptr);
        if (c.single)
            EXPECT_EQ(single, static_cast<float>(typed));
        else
            EXPECT_EQ(value, typed / c.scale);
    }
}

// A finished entry whose own check fails puts every value back to what it
// held before the entry, even where taking one row changed another: here a
// count of 1 clears its spacing, as a layout of equal parts does.
TEST(FieldDialog, PageReaderPutsBackWhatEachRowHeldBeforeTheEntry)
{
    int32_t count = 3;
    double spacing = 150.3;
    const auto setCount = [&](double v) {
        count = static_cast<int32_t>(v);
        if (count == 1)
            spacing = 0.0;
    };
    const auto setSpacing = [&](double v) { spacing = count >= 2 ? v : 0.0; };
    const std::vector<SField> fields = {IntField([&] { return static_cast<double>(count); }, setCount,
                                                 SCtrlDef(COUNT, ECtrl::Edit, "count", "", {}, {}, SPlace(0, 0))),
                                        RealField([&] { return spacing; }, setSpacing,
                                                  SCtrlDef(DENSITY, ECtrl::Edit, "spacing", "", {}, {}, SPlace(1, 0)))};
    CDialog page({fields[0].ctrl, fields[1].ctrl});
    page.Create(nullptr);
    for (const SField& f : fields)
        ShowFieldIn(&page, f);
    SetControlText(page.GetDlgItem(COUNT), "1");
    SetControlText(page.GetDlgItem(DENSITY), "50");
    SFieldTake how;
    how.mode = CInputRules::MODE_SILENT;
    how.more = [](CString& why, int32_t& at) {
        why = "a lone part has no spacing";
        at = DENSITY;
        return false;
    };
    CMessageCollector sink;
    const std::set<int32_t> refused = TakeFieldsIn(&page, fields, CInputRules(), how);
    EXPECT_EQ(refused, (std::set<int32_t>{COUNT, DENSITY}));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(spacing, 150.3);
    EXPECT_EQ(GetControlText(page.GetDlgItem(DENSITY)), CString("150.3"));
    EXPECT_EQ(sink.Joined(), CString());
}
