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
};

uint64_t BitsOf(double v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

enum : int32_t { kValueEdit = 101 };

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
        const CFieldTable table({RealField(&page, EditCtrl(kValueEdit, "value", 0),
                                           Member(&CFieldTableTestDesign::m_Value, c.unit))},
                                {});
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
