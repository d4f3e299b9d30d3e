// The field table's reals: a value shown and read with no edit goes back
// into the design with its own bits, whatever its digits and unit; a typed
// value is stored as the number its text reads as, times the unit.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstdlib>
#include <cstring>

#include "Dialog.h"
#include "FieldTable.h"
#include "WndData.h"

namespace {

class CFieldTableTestDesign : public CMemDesign {
public:
    void Design() override {}
    void OutputHead() override {}
    CReal m_Value;
    int32_t m_nCount = 3;
};

uint64_t BitsOf(double v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

enum : int32_t { kValueEdit = 101, kCountEdit = 102 };

} // namespace

TEST(FieldTable, RealsGoBackAsStoredOrAsTyped)
{
    const struct {
        const char* what;
        SUnit unit;
        double stored; // in the design's unit
        const char* typed;
    } cases[] = {
        {"no float holds it", unit::Same, 1.05, "1.5"},
        {"more than six digits", unit::Same, 12345.678, "12345.6789"},
        {"m on the page, mm in the design", unit::Metre, 12345.678, "12.3456789"},
        {"kN, N: a moment of nine digits", unit::Force, 123456789.0, "123456.7891"},
        {"kN, N: the factors there and back would change the bits", unit::Force, 523747.0, "31.2"},
        {"degrees, radians", unit::Degree, 0.3, "17.1887338539252"},
        {"the factors there and back would change the bits of a slope", unit::Degree, 0.1, "5.73"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFieldTableTestDesign design;
        design.m_Value = c.stored;
        double page = 0.0;
        const CFieldTable table(
            {RealField(&page, EditCtrl(kValueEdit, "value", 0), Member(&CFieldTableTestDesign::m_Value, c.unit))}, {});
        CDialog wnd(table.Controls({}));
        wnd.Create(nullptr);
        auto* edit = dynamic_cast<QLineEdit*>(wnd.GetDlgItem(kValueEdit));
        ASSERT_NE(edit, nullptr);

        // Shown, read and copied back with no edit: the design's own bits.
        table.CopyFromDesign(design);
        table.ShowValues(&wnd);
        const CString shown = GetControlText(edit);
        EXPECT_EQ(shown, CString::Formatted("%g", page));
        EXPECT_TRUE(table.TakeInput(&wnd, CInputRules::MODE_SILENT, nullptr).empty());
        uint32_t marks = 0;
        table.CopyToDesign(design, {}, marks);
        EXPECT_EQ(BitsOf(design.m_Value.toD()), BitsOf(c.stored)) << design.m_Value.toD();
        EXPECT_EQ(marks, 0u);

        // Typed: stored as the text reads, times the unit; the text stays.
        edit->setText(QString::fromUtf8(c.typed));
        EXPECT_TRUE(table.TakeInput(&wnd, CInputRules::MODE_SILENT, nullptr).empty());
        table.CopyToDesign(design, {}, marks);
        const double typed = std::strtod(c.typed, nullptr);
        EXPECT_EQ(BitsOf(page), BitsOf(typed));
        EXPECT_EQ(BitsOf(design.m_Value.toD()), BitsOf(typed * c.unit.toDesign)) << design.m_Value.toD();
        table.ShowValues(&wnd);
        EXPECT_EQ(GetControlText(edit), CString(c.typed));
    }
}

// What a rule or the reading refuses goes back to the value before, in the
// page and its control; the text of a value that is no number names the
// field by its caption; rules built at the time of the test see the values
// just read.
TEST(FieldTable, RefusedEntriesGoBackAndNameTheirField)
{
    double span = 6000.0;
    double least = 0.0;
    const CFieldTable table({RealField(&span, EditCtrl(kValueEdit, "梁的跨度(mm)", 0))}, {});
    CDialog wnd(table.Controls({}));
    wnd.Create(nullptr);
    table.ShowValues(&wnd);
    auto* edit = dynamic_cast<QLineEdit*>(wnd.GetDlgItem(kValueEdit));
    ASSERT_NE(edit, nullptr);

    CString message, shown;
    CFieldTable::STake how;
    how.mode = CInputRules::MODE_TEXT;
    how.rules = [&] {
        return std::vector<SInputRule>{{kValueEdit, ERefuse::AtMost, least, "梁的跨度必须大于零！"},
                                       {kValueEdit, ERefuse::Above, span > 1.0e6 ? 0.0 : 1.0e5, "太大了！"}};
    };
    how.message = &message;
    how.showText = [&](const CString& m) { shown = m; };
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"720000", "太大了！"},
        {"2e6", "太大了！"}, // the rules see 2e6, not the span before it
        {"-1", "梁的跨度必须大于零！"},
        {"abc", "梁的跨度：输入数据不合法，请检查数据！"},
        {"", "梁的跨度：输入数据不合法，请检查数据！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(table.TakeInput(&wnd, how), std::set<int32_t>{kValueEdit});
        EXPECT_EQ(message, CString(c.said));
        EXPECT_EQ(shown, CString(c.said));
        EXPECT_EQ(span, 6000.0);
        EXPECT_EQ(edit->text(), QString("6000"));
    }
    edit->setText("7500");
    EXPECT_TRUE(table.TakeInput(&wnd, how).empty());
    EXPECT_EQ(span, 7500.0);
}

// A row over the design's member keeps no value of its own: the member is
// shown, an entry taken is in it at once, a refused one gives the member its
// own bits back, and a transfer marks only what was written to another value
// since the last.
TEST(FieldTable, RowsOverADesignMemberEditTheMemberItself)
{
    using T = CFieldTableTestDesign;
    T design;
    design.m_Value = 523747.0; // N: 523.747 kN there and back is not these bits
    const CFieldTable table({RealField(EditCtrl(kValueEdit, "力", 0), Member(&T::m_Value, unit::Force, MARK_CHANGED)),
                             IntField(EditCtrl(kCountEdit, "数目", 1), Member(&T::m_nCount, MARK_REGENERATE))},
                            {{kValueEdit, ERefuse::Above, 1000.0, "太大了！"}});
    EXPECT_EQ(table.Value(kValueEdit), 0.0); // no design yet
    table.BindDesign([&design] { return &design; });
    CDialog wnd(table.Controls({}));
    wnd.Create(nullptr);
    table.ShowValues(&wnd);
    auto* force = dynamic_cast<QLineEdit*>(wnd.GetDlgItem(kValueEdit));
    auto* count = dynamic_cast<QLineEdit*>(wnd.GetDlgItem(kCountEdit));
    ASSERT_TRUE(force && count);
    EXPECT_EQ(force->text(), QString("523.747"));
    EXPECT_EQ(count->text(), QString("3"));
    ASSERT_NE(LinkOf(table.Fields()[0]), nullptr);

    const auto take = [&] { return table.TakeInput(&wnd, CInputRules::MODE_SILENT, nullptr); };
    const auto marks = [&] {
        uint32_t m = 0;
        table.CopyToDesign(design, {}, m);
        return m;
    };
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(BitsOf(design.m_Value.toD()), BitsOf(523747.0));
    EXPECT_EQ(marks(), 0u);

    force->setText("2000");
    EXPECT_EQ(take(), std::set<int32_t>{kValueEdit});
    EXPECT_EQ(BitsOf(design.m_Value.toD()), BitsOf(523747.0)) << design.m_Value.toD();
    EXPECT_EQ(force->text(), QString("523.747"));
    EXPECT_EQ(marks(), 0u);

    force->setText("31.2");
    count->setText("4");
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(BitsOf(design.m_Value.toD()), BitsOf(31.2 * 1000.0));
    EXPECT_EQ(design.m_nCount, 4);
    EXPECT_EQ(marks(), static_cast<uint32_t>(MARK_CHANGED | MARK_REGENERATE));
    EXPECT_EQ(marks(), 0u);

    // Written and written back before a transfer: nothing changed.
    EXPECT_TRUE(table.SetValue(kCountEdit, 7));
    EXPECT_EQ(design.m_nCount, 7);
    EXPECT_TRUE(table.SetValue(kCountEdit, 4));
    EXPECT_EQ(marks(), 0u);
    // A transfer from the design starts what the next one marks.
    EXPECT_TRUE(table.SetValue(kValueEdit, 40.0));
    EXPECT_EQ(design.m_Value.toD(), 40000.0);
    table.CopyFromDesign(design);
    EXPECT_EQ(marks(), 0u);
    EXPECT_EQ(table.Value(kValueEdit), 40.0);

    // Taken whole or not at all: a refusal takes back what the rows wrote
    // since the last transfer; the controls keep what was typed.
    count->setText("9");
    force->setText("2000");
    CFieldTable::STake how;
    how.mode = CInputRules::MODE_SILENT;
    EXPECT_EQ(table.TakeAllOrNone(&wnd, how), std::set<int32_t>{kValueEdit});
    EXPECT_EQ(design.m_nCount, 4);
    EXPECT_EQ(BitsOf(design.m_Value.toD()), BitsOf(40000.0));
    EXPECT_EQ(count->text(), QString("9"));
    EXPECT_EQ(marks(), 0u);
}
