// The one reader of a typed number: a text is a number only when it is one
// whole, finite decimal number in the "C" locale; anything else leaves the
// value as it was, in every locale. The reading of a number that begins a
// longer text (a list's item) stays for the lists that ask for it.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QLineEdit>

#include "../../common/tests/CommaLocale.h"
#include "FieldDialog.h"
#include "GridCtrl.h"
#include "GridData.h"
#include "MessageSink.h"
#include "ResultGrid.h"
#include "ResultInfo.h"
#include "WndData.h"

namespace {

// What an engineer's fingers make of a number: a letter O for a zero, a
// point twice, a unit typed after it, words the C library reads as numbers,
// a number no double holds (too large, or too small to be told from zero
// at a double's precision), nothing at all.
const char* const kNotNumbers[] = {"15O",     "3OO",         "12abc",  "6x",       "7..5",  "1.2.3",  "2,5",
                                   "inf",     "-inf",        "nan",    "infinity", "1e999", "-1e999", "1e-400",
                                   "-1e-400", "0.0001e-320", "1e-310", "0x10",     "",      "   ",    "abc",
                                   "1e",      "--3",         "+",      ".",        "1 2",   "12 kN"};

} // namespace

TEST(TypedNumber, AnythingButOneWholeFiniteNumberIsRefusedAndKeepsTheValue)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        std::unique_ptr<CCommaLocale> locale(comma ? new CCommaLocale : nullptr);
        for (const char* text : kNotNumbers) {
            SCOPED_TRACE(text);
            double value = 42.0;
            EXPECT_FALSE(ScanReal(text, value));
            EXPECT_EQ(value, 42.0);
        }
        const struct {
            const char* text;
            double value;
        } numbers[] = {{"150", 150.0},    {" 7.5 ", 7.5},       {"-0.5", -0.5},
                       {"+3", 3.0},       {".5", 0.5},          {"5.", 5.0},
                       {"1.5e3", 1500.0}, {"2E-3", 0.002},      {"1e308", 1e308},
                       {"0e-400", 0.0},   {"-0.000e-999", 0.0}, {"2.2250738585072014e-308", 2.2250738585072014e-308}};
        for (const auto& n : numbers) {
            SCOPED_TRACE(n.text);
            double value = 42.0;
            EXPECT_TRUE(ScanReal(n.text, value));
            EXPECT_DOUBLE_EQ(value, n.value);
        }
    }
}

// A value kept in a float holds what a float tells from zero and infinity;
// a field of one refuses the rest as no number, as "1e999" is refused.
TEST(TypedNumber, AFloatFieldRefusesWhatAFloatCannotHold)
{
    EXPECT_TRUE(FloatHolds(0.0));
    EXPECT_TRUE(FloatHolds(-300.0));
    EXPECT_TRUE(FloatHolds(1.2e-38));
    EXPECT_FALSE(FloatHolds(1e-39));
    EXPECT_FALSE(FloatHolds(-1e-50));
    EXPECT_FALSE(FloatHolds(1e39));
    QWidget wnd;
    auto* edit = new QLineEdit(&wnd);
    SetDlgCtrlID(edit, 100);
    float kept = 300.0f;
    const SField f = FloatField(&kept, EditCtrl(100, "N(kN)", 0), 0.001);
    for (const char* text : {"1e-50", "1e-400", "1e39"}) {
        SCOPED_TRACE(text);
        edit->setText(text);
        double v = 42.0;
        EXPECT_FALSE(ReadFieldIn(&wnd, f, v));
    }
    edit->setText("0");
    double v = 42.0;
    EXPECT_TRUE(ReadFieldIn(&wnd, f, v));
    EXPECT_EQ(v, 0.0);
}

TEST(TypedNumber, TheLeadingNumberOfAListItemIsReadOnlyWhenAsked)
{
    double value = 0.0;
    EXPECT_TRUE(ScanReal("5@100", value, false));
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_FALSE(ScanReal("5@100", value));
    // Even a leading number is no number when it is not finite.
    value = 1.0;
    EXPECT_FALSE(ScanReal("1e999abc", value, false));
    EXPECT_FALSE(ScanReal("inf", value, false));
    EXPECT_EQ(value, 1.0);
}

// The program writes a result's text, in the "C" locale: a maximum limit of
// 125.5 is exceeded by 125.7 whatever the engineer's locale writes numbers
// with.
TEST(TypedNumber, ResultRowsReadTheirNumbersInTheCLocale)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        std::unique_ptr<CCommaLocale> locale(comma ? new CCommaLocale : nullptr);
        CResultInfo row;
        row.m_bPassed = true;
        row.m_strLimit = "最大限值125.5";
        row.m_strValue = "125.7";
        EXPECT_TRUE(CheckRowFails(row));
        row.m_strValue = "-125.3";
        EXPECT_FALSE(CheckRowFails(row));
    }
}

// The cells of a grid bound to values (CGridData), of every number kind: a
// typo is refused in a box naming the row, and the cell and its value keep
// what they held. A number beyond a float's range is none for a float.
TEST(TypedNumber, GridDataCellsOfEveryNumberKindSayTheRefusal)
{
    CReal length = 6.0;
    double load = 1.25;
    float factor = 1.4f;
    int32_t count = 3;
    CGridData data;
    CGridCtrl grid;
    data.AddItem("跨度", &length);
    data.AddItem("荷载", &load);
    data.AddItem("系数", &factor);
    data.AddItem("数量", &count);
    data.FillGridColumn(grid);
    data.FillGrid(grid);
    const auto held = [&] { return std::vector<double>{length.toD(), load, factor, double(count)}; };
    const char* const names[] = {"跨度", "荷载", "系数", "数量"};
    CMessageCollector said;
    for (int32_t row = 1; row <= 4; ++row) {
        std::vector<const char*> typos(std::begin(kNotNumbers), std::end(kNotNumbers));
        if (row == 3)
            typos.push_back("1e39");
        if (row == 4)
            typos.push_back("2.5");
        for (const char* text : typos) {
            SCOPED_TRACE(std::string(names[row - 1]) + " <- \"" + text + "\"");
            const CString shown = grid.GetItemText(row, 2);
            const std::vector<double> before = held();
            said.Clear();
            EXPECT_FALSE(grid.CommitEdit(row, 2, text));
            EXPECT_EQ(grid.GetItemText(row, 2), shown);
            EXPECT_EQ(held(), before);
            EXPECT_EQ(said.Joined().str(), std::string(names[row - 1]) + "：输入数据不合法，请检查数据！");
        }
    }
    said.Clear();
    EXPECT_TRUE(grid.CommitEdit(3, 2, "1.2"));
    EXPECT_TRUE(grid.CommitEdit(4, 2, "5"));
    EXPECT_FLOAT_EQ(factor, 1.2f);
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(said.Texts().empty()) << said.Joined();
}

// A figure the project's reader would refuse (zero aside, a magnitude
// outside 1e-50 … 1e50; a float's outside 1e-30 … 1e30) is refused where it
// is typed, naming the field, and the field keeps its value: taken, it could
// never be saved. A field's own upper rule still says why first.
TEST(TypedNumber, AFigureNoProjectCanStoreIsRefusedWhereItIsTyped)
{
    QWidget wnd;
    auto* spanEdit = new QLineEdit(&wnd);
    auto* loadEdit = new QLineEdit(&wnd);
    auto* factorEdit = new QLineEdit(&wnd);
    SetDlgCtrlID(spanEdit, 100);
    SetDlgCtrlID(loadEdit, 101);
    SetDlgCtrlID(factorEdit, 102);
    double span = 6000.0, load = 12.5;
    float factor = 1.4f;
    const std::vector<SField> fields = {
        RealField(&span, EditCtrl(100, "跨度(mm)", 0)),
        RealField([&] { return load; }, [&](double v) { load = v; }, EditCtrl(101, "荷载(kN)：", 1), 0.001),
        FloatField(&factor, EditCtrl(102, "系数", 2))};
    // The span has an upper rule; the load and the factor have none.
    const CInputRules rules({{100, ERefuse::Above, 1e6, "跨度太大了！"}});
    SFieldTake how;
    how.mode = CInputRules::MODE_MESSAGEBOX;
    CMessageCollector said;
    const struct {
        QLineEdit* edit;
        const char* text;
        const char* message; // null: taken
    } cases[] = {
        {loadEdit, "1e60",
         "荷载为1e+60，没有哪个量有这样大小的数值，无法存入项目（须为0或绝对值在1e-53至1e+47之间）！"},
        {loadEdit, "-1e-60",
         "荷载为-1e-60，没有哪个量有这样大小的数值，无法存入项目（须为0或绝对值在1e-53至1e+47之间）！"},
        {loadEdit, "1e40", nullptr},
        {spanEdit, "1e300", "跨度太大了！"},
        {spanEdit, "1e-300",
         "跨度为1e-300，没有哪个量有这样大小的数值，无法存入项目（须为0或绝对值在1e-50至1e+50之间）！"},
        {factorEdit, "1e31",
         "系数为1e+31，没有哪个量有这样大小的数值，无法存入项目（须为0或绝对值在1e-30至1e+30之间）！"},
        {factorEdit, "1e29", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        span = 6000.0;
        load = 12.5;
        factor = 1.4f;
        for (const SField& f : fields)
            ShowFieldIn(&wnd, f);
        c.edit->setText(c.text);
        said.Clear();
        const std::set<int32_t> refused = TakeFieldsIn(&wnd, fields, rules, how);
        if (c.message) {
            EXPECT_EQ(refused, std::set<int32_t>{GetDlgCtrlID(c.edit)});
            EXPECT_EQ(said.Joined().str(), c.message);
            EXPECT_EQ(span, 6000.0);
            EXPECT_EQ(load, 12.5);
            EXPECT_EQ(factor, 1.4f);
            // The dialog's OK reads the same way and writes nothing.
            c.edit->setText(c.text);
            SFieldValues values;
            CString message;
            EXPECT_FALSE(ReadFieldsIn(&wnd, fields, rules, CInputRules::MODE_SILENT, values, &message));
            EXPECT_EQ(message.str(), c.message);
        } else {
            EXPECT_TRUE(refused.empty()) << said.Joined();
            double shown = 0.0;
            EXPECT_TRUE(ScanReal(c.text, shown));
            if (c.edit == loadEdit)
                EXPECT_DOUBLE_EQ(load * 0.001, shown);
            else
                EXPECT_FLOAT_EQ(factor, static_cast<float>(shown));
        }
    }

    // A cell of a grid bound to a value, of each real kind.
    CReal length = 6.0;
    double force = 1.25;
    float ratio = 1.4f;
    CGridData data;
    CGridCtrl grid;
    data.AddItem("跨度", &length);
    data.AddItem("荷载", &force);
    data.AddItem("系数", &ratio);
    data.FillGridColumn(grid);
    data.FillGrid(grid);
    const char* const refusedTexts[] = {"1e60", "-1e-51", "1e31"};
    for (int32_t row = 1; row <= 3; ++row) {
        const char* text = refusedTexts[row - 1];
        SCOPED_TRACE(text);
        said.Clear();
        EXPECT_FALSE(grid.CommitEdit(row, 2, text));
        EXPECT_NE(said.Joined().str().find("没有哪个量有这样大小的数值，无法存入项目"), std::string::npos)
            << said.Joined();
    }
    EXPECT_EQ(length.toD(), 6.0);
    EXPECT_EQ(force, 1.25);
    EXPECT_EQ(ratio, 1.4f);
    EXPECT_TRUE(grid.CommitEdit(1, 2, "1e40"));
    EXPECT_TRUE(grid.CommitEdit(2, 2, "1e-40"));
    EXPECT_TRUE(grid.CommitEdit(3, 2, "1e29"));
    EXPECT_EQ(force, 1e-40);
}
