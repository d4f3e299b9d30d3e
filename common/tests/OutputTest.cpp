/*
 * Checks the text that COutput and its devices produce, comparing it character by character with
 * expected strings. The number and string formatters of COutputDevice are called directly; the
 * rest is streamed into a COutput opened on a fake window or a text file. A window receives its
 * text at Close, so a test must close the writer before it looks at the result. Manipulators
 * change state that stays on the device, so the order of the streamed items is part of what each
 * test checks.
 */
#include "Output.h"
#include "OutputTXT.h"
#include "Real.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A window that keeps the text the writer hands it.
class FakeWindow : public IOutputWindow {
public:
  void SetText(const CString& text) override {
    text_ = text.str();
    // The count lets a test show that nothing was delivered before Close, which the text alone
    // could not tell from an empty delivery.
    ++calls_;
  }
  IRichEdit* GetRichEdit() override { return nullptr; }
  std::string text_;
  int calls_ = 0;
};

// Runs a book into a window device and returns the collected text.
template <class F> std::string Book(F&& write) {
  // Declared outside the inner block so that the window outlives the COutput holding its pointer.
  FakeWindow wnd;
  {
    COutput out;
    // EXPECT rather than ASSERT, because a failing ASSERT does a bare return, which a function
    // returning a string cannot compile.
    EXPECT_TRUE(out.InitDevice(COutput::DEVICE_WND, &wnd));
    write(out);
    out.Close();
  }
  return wnd.text_;
}

// Reads in binary so that line ends are compared byte for byte. A missing file gives an empty
// string, the same as an empty one.
std::string ReadOutputFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct RealCase {
  double value;
  int precision;
  int width;
  uint32_t flag;
  const char* expected;
};

} // namespace

TEST(OutputFormat, RealNumbers) {
  // Without 0x1000 trailing zeros are dropped (3.0 gives "3") and a small value gets more decimals
  // than the precision asks (0.012345 at 2 gives "0.0123"); with 0x1000 the decimals are exactly
  // the precision ("3.00"). At precision -1 six significant digits remain, hence 1.23457e+06. 0x2
  // moves the padding to the right. 99999.99 at one decimal rounds up to 100000.0 and loses its
  // zero.
  const RealCase cases[] = {
      {12.3456, 2, 0, 0x4, "12.35"},
      {1234.5, 2, 0, 0x4, "1234.5"},
      {3.0, 2, 0, 0x4, "3"},
      {0.012345, 2, 0, 0x4, "0.0123"},
      {-12.3456, 2, 0, 0x4, "-12.35"},
      {12.3456, 2, 0, 0x4 | 0x1000, "12.35"},
      {3.0, 2, 0, 0x1000, "3.00"},
      {12.3456, -1, 0, 0x4, "12.3456"},
      {1234567.0, -1, 0, 0x4, "1.23457e+06"},
      {12.3456, 2, 0, 0x40000, "1.2346e+01"},
      {12.3456, 2, 0, 0x40000 | 0x1000, "1.23e+01"},
      {2.5, 1, 8, 0x4, "     2.5"},
      {2.5, 1, 8, 0x4 | 0x2, "2.5     "},
      {2.5, 1, 0, 0x2, "2.5"},
      {99999.99, 1, 0, 0, "100000"},
      {3000000000.0, 2, 0, 0, "3000000000"},
  };
  for (const RealCase& c : cases) {
    // All rows fail at the same statement, so the trace names the row by its expected text.
    SCOPED_TRACE(c.expected);
    // The width goes before the precision here, the reverse of their order in RealCase.
    EXPECT_EQ(COutputDevice::FormatRealWith(c.value, true, c.width, c.precision, c.flag),
              c.expected);
  }
  // A float takes the "f" conversion under the fixed-point flag.
  EXPECT_EQ(COutputDevice::FormatRealWith(1.5f, false, 0, 3, 0x1000), "1.500");
}

TEST(OutputFormat, IntegersAndStrings) {
  EXPECT_EQ(COutputDevice::FormatIntWith(42, false, 8, 0x4), "      42");
  EXPECT_EQ(COutputDevice::FormatIntWith(42, false, 8, 0x4 | 0x2), "42      ");
  EXPECT_EQ(COutputDevice::FormatIntWith(42, false, 0, 0x2), "42");
  EXPECT_EQ(COutputDevice::FormatIntWith(-7, true, 4, 0), "  -7");
  EXPECT_EQ(COutputDevice::FormatStringWith("ab", 6, 0), "    ab");
  EXPECT_EQ(COutputDevice::FormatStringWith("ab", 6, 0x2), "ab    ");
  // The width is a minimum: longer text is written whole, not cut.
  EXPECT_EQ(COutputDevice::FormatStringWith("abcdefgh", 6, 0), "abcdefgh");
  EXPECT_EQ(COutputDevice::FormatStringWith("ab", 0, 0x2), "ab");
  // A Chinese character counts two columns, as in the stored books.
  EXPECT_EQ(COutputDevice::FormatStringWith("长细比", 8, 0), "  长细比");
  // Three characters of two columns make six, so two blanks fill the eight. Counting UTF-8 bytes
  // would give nine and no padding.
  EXPECT_EQ(COutputDevice::FormatStringWith("长细比", 8, 0x2), "长细比  ");
}

TEST(OutputFormat, NumbersUnderAForeignLocaleKeepThePoint) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the query returned.
  std::string saved = old ? old : "C";
  // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no German locale installed";
  std::string text = Book([](COutput& o) { o << precision(2) << 12.3456; });
  // The locale belongs to the whole process; left German, it would reach the tests that run
  // afterwards.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(text, "12.35");
}

TEST(OutputWriter, StreamsThroughTheDevice) {
  std::string text = Book([](COutput& o) {
    o << precision(2) << 12.3456 << " " << CReal(0.012345) << " " << 3.0f << tab << 42 << " " << 7L
      << endl;
    // The number width outlasts endl: the second 42 is still eight columns wide, now padded on the
    // right, while the "|" after it is text and takes no number width.
    o << width(8) << 42 << endl << flagadd(0x2) << 42 << "|" << endl;
    // The tab is padded like any other string: under a string width of 6 it comes out as five
    // blanks and the tab character.
    o << flagsub(0x2) << width(0) << strwidth(6) << "ab" << tab << strwidth(0) << "|" << endl;
  });
  EXPECT_EQ(text, "12.35 0.0123 3\t42 7\r\n"
                  "      42\r\n42      |\r\n"
                  "    ab     \t|\r\n");
}

// A string width left set at a line's end ends with it: the empty title
// number and the empty subscript of the lines after it add no leading
// blanks.
TEST(OutputWriter, StringWidthEndsWithItsLine) {
  std::string text = Book([](COutput& o) {
    o << "A" << strwidth(3) << "x" << endl;
    o << title(1) << title << "标题" << title(0) << endl;
    // The first empty subscript adds nothing because the width of 3 ended two lines above. The
    // last one falls under the width of 2 set on this line and so writes two blanks.
    o << sub("") << "y" << strwidth(2) << "z" << sub("") << endl;
  });
  EXPECT_EQ(text, "A  x\r\n标题\r\ny z  \r\n");
}

// A negative number written after an operator read "0.125×-0.9962": it is
// bracketed so that the product reads as the engineer writes it; after "=",
// "(" or at the start of a line it stays bare, and padded figures keep their
// width.
TEST(OutputWriter, NegativeOperandsAreBracketed) {
  // std::function gives the lambdas, each of its own type, one type to sit in an array. The rows
  // cover double, float, long and int operands, and an operator left at a line's end, which must
  // not bracket the first number of the next line.
  const struct {
    std::function<void(COutput&)> write;
    const char* text;
  } cases[] = {
      {[](COutput& o) { o << "Mw=0.125×" << -0.9962 << "×" << 6 << "=" << -4.48; },
       "Mw=0.125×(-0.9962)×6=-4.48"},
      {[](COutput& o) { o << "1.2×" << -0.03997 << "+1.4×" << -0.08395; },
       "1.2×(-0.03997)+1.4×(-0.08395)"},
      {[](COutput& o) { o << "(" << -1.4 << "×" << -0.6641f << "-" << -2L << "/" << -3 << ")"; },
       "(-1.4×(-0.6641)-(-2)/(-3))"},
      {[](COutput& o) { o << "a-" << endl
                          << -2 << tab << "+" << 1 << "-" << 0.5; },
       "a-\r\n-2\t+1-0.5"},
      {[](COutput& o) { o << "x×" << width(6) << -1.5 << width(0); }, "x×  -1.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Book(c.write), c.text);
  // Cells of a text table keep their padding.
  const std::string table = Book([](COutput& o) {
    // The "-" is the last thing written before the table, so a cell that looked back at it would
    // be bracketed.
    o << "-";
    o.CreateTableHead("N", 6, 0);
    o.SetTableContent(-2.5);
    o.EndTable();
  });
  EXPECT_NE(table.find("  -2.5"), std::string::npos) << table;
  EXPECT_EQ(table.find('('), std::string::npos) << table;
}

// A figure that is no finite number is said in words, never as "inf" or
// "nan", which read as figures.
TEST(OutputWriter, NonFiniteFiguresAreSaidInWords) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Book([&](COutput& o) { o << inf << ">" << 215.0; }), "（正无穷大）>215");
  EXPECT_EQ(Book([&](COutput& o) {
              // The words already carry brackets, so no second pair is added, and the sign of a
              // NaN is not shown.
              o << "N=" << -inf << ";" << std::nan("") << ";" << CReal(-std::nan(""));
            }),
            "N=（负无穷大）;（非数）;（非数）");
  EXPECT_EQ(Book([&](COutput& o) { o << static_cast<float>(inf) << 1.5f; }), "（正无穷大）1.5");
}

TEST(OutputWriter, FlagManipulators) {
  FakeWindow wnd;
  COutput o;
  ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
  COutputDevice* d = o.GetDevice();
  // A new device starts with 0x4 alone; the expectations below build on it.
  EXPECT_EQ(d->GetFlag(), 0x4u);
  o << fontbold << fontitalic;
  EXPECT_EQ(d->GetFlag(), 0x4u | 0x10000 | 0x20000);
  o << normalstyle << super;
  EXPECT_EQ(d->GetFlag(), 0x4u | 0x100000);
  // Subscript replaces superscript; the two bits are not set together.
  o << sub;
  EXPECT_EQ(d->GetFlag(), 0x4u | 0x80000);
  // Given a text, super applies to that text only and leaves both script bits clear, even the
  // subscript bit set just before.
  o << super("2");
  EXPECT_EQ(d->GetFlag(), 0x4u);
  o << super << sub("x");
  EXPECT_EQ(d->GetFlag() & 0x180000, 0u);
  // The setters return the value they replace: adding 0x1000 reports 0x4, removing 0x4 then
  // reports 0x1004, and 0x1000 is left.
  EXPECT_EQ(o.SetFlagAdd(0x1000), 0x4u);
  EXPECT_EQ(o.SetFlagSub(0x4), 0x1004u);
  EXPECT_EQ(d->GetFlag(), 0x1000u);
  o << flag(0x40000);
  EXPECT_EQ(d->GetFlag(), 0x40000u);
  // The returned values also pin the defaults: precision -1, both widths 0 and a tab character as
  // the tab string.
  EXPECT_EQ(o.SetPrecision(3), -1);
  EXPECT_EQ(o.SetWidth(5), 0);
  EXPECT_EQ(o.SetStrWidth(4), 0);
  EXPECT_EQ(o.SetTabString("  "), CString("\t"));
  // Devices without fonts report 0 and change nothing.
  EXPECT_EQ(o.SetFontSize(12.0f), 0.0f);
  EXPECT_EQ(o.SetAlignment(COutput::ALIGN_RIGHT), 0);
  EXPECT_EQ(o.SetFontColor(0xFF), 0u);
}

TEST(OutputWriter, SuperscriptNumbersAreMarkedInPlainText) {
  std::string text = Book([](COutput& o) {
    // The mark comes from the superscript state in front of a number. A "^" already in the text
    // passes unchanged, and a subscript gets no mark.
    o << "mm" << super << 2 << normaltext << " "
      << "^abc"
      << " A" << sub("n") << endl;
  });
  EXPECT_EQ(text, "mm^2 ^abc An\r\n");
}

TEST(OutputTitles, ChineseChapterNumbers) {
  const std::pair<int, const char*> cases[] = {
      {1, "一. "}, {9, "九. "}, {10, "一十. "}, {12, "一十二. "}, {20, "二十. "}, {35, "三十五. "},
  };
  for (const auto& c : cases) {
    std::string text = Book([&](COutput& o) {
      o << title(2);
      // Each TitleNumber call uses up one number, so n-1 calls leave the nth to the title below:
      // for 12, eleven calls and then "一十二. ".
      for (int i = 1; i < c.first; ++i)
        o.GetDevice()->TitleNumber();
      o << title;
    });
    EXPECT_EQ(text, c.second) << c.first;
  }
}

TEST(OutputTitles, ArabicNumbersRestartUnderANewParent) {
  // title(n) selects a level and title writes its next number. Moving on at a level restarts those
  // beneath it: after 1.2.1, level 3 gives 2 and level 4 gives 2.1. Level 3 does not show the
  // number of level 2, but starts again at 1 after it.
  std::string text = Book([](COutput& o) {
    o << title(1) << title << "书名" << endl; // no number
    o << title(2) << title << "荷载" << endl; // 一.
    o << title(3) << title << endl;           // 1
    o << title(4) << title << endl;           // 1.1
    o << title << endl;                       // 1.2
    o << title(5) << title << endl;           // 1.2.1
    o << title(3) << title << endl;           // 2
    o << title(4) << title << endl;           // 2.1
    o << title(2) << title << "验算" << endl; // 二.
    o << title(3) << title << endl;           // 1
    o << title(0) << title << "正文" << endl; // no number
  });
  EXPECT_EQ(text, "书名\r\n一. 荷载\r\n1 \r\n1.1 \r\n1.2 \r\n1.2.1 \r\n2 \r\n2.1 \r\n"
                  "二. 验算\r\n1 \r\n正文\r\n");
}

TEST(OutputTitles, StylesSetFlagsAndRangeIsChecked) {
  FakeWindow wnd;
  COutput o;
  ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
  COutputDevice* d = o.GetDevice();
  o << fontitalic;
  EXPECT_EQ(o.SetTitle(2), 0);
  // Selecting a title style replaces the bold and italic bits, so the italic set by hand is gone.
  EXPECT_EQ(d->GetFlag(), 0x4u | 0x10000);
  EXPECT_EQ(o.SetTitle(0), 2);
  EXPECT_EQ(d->GetFlag(), 0x4u);
  // Six styles exist at first, 0 to 5, so 6 is the first index out of range.
  EXPECT_THROW(o.SetTitle(6), std::invalid_argument);
  EXPECT_THROW(o.SetTitle(-1), std::invalid_argument);
  EXPECT_EQ(o.SetTitle(1), 0); // the failed calls kept the current style
  EXPECT_THROW(o.SetTextStyle(-1, true, true, 9.0f, 0, -1), std::invalid_argument);
  o.SetTextStyle(8, true, true, 9.0f, 0, 1); // beyond the end: nothing
  EXPECT_EQ(d->GetTitleCount(), 6);
  // An index equal to the count appends a style, while a larger one was ignored above.
  o.SetTextStyle(6, false, true, 9.0f, 0, 1); // appended, without parent
  EXPECT_EQ(d->GetTitleCount(), 7);
  o.SetTitle(6);
  EXPECT_EQ(d->GetFlag(), 0x4u | 0x20000);
  EXPECT_EQ(d->TitleNumber(), CString("1 "));
  EXPECT_EQ(d->TitleNumber(), CString("2 "));
  // Replacing a style's values keeps its counter.
  o.SetTextStyle(6, false, false, 9.0f, 0, 0);
  // Two numbers were taken before the change, so the third follows, now in Chinese because the
  // last argument went from 1 to 0.
  EXPECT_EQ(d->TitleNumber(), CString("三. "));
}

TEST(OutputTable, TextTableRowsAndShortLastRow) {
  // Seven cells under three heads make two full rows and a third with a single cell, which ends
  // without padding for the absent ones.
  auto fill = [](COutput& o, bool endTable) {
    o << "表" << endl;
    o.CreateTableHead("项目", 6, 0);
    o.CreateTableHead("值", 8, 0);
    o.CreateTableHead("单位", 6, 0x2);
    o.SetTableContent(CString("a"));
    o.SetTableContent(1.5);
    o.SetTableContent(CString("kN"));
    o.SetTableContent(CString("b"));
    o.SetTableContent(20L);
    o.SetTableContent(CString("m"));
    o.SetTableContent(CString("c"));
    if (endTable)
      o.EndTable();
  };
  const std::string expected = "表\r\n"
                               "  项目      值单位  \r\n"
                               "     a     1.5kN    \r\n"
                               "     b      20m     \r\n"
                               "     c\r\n";
  EXPECT_EQ(Book([&](COutput& o) { fill(o, true); }), expected);
  // Without EndTable, Close has to finish the short row, with the same result.
  EXPECT_EQ(Book([&](COutput& o) { fill(o, false); }), expected);
  // Heads alone are written at Close; a new table takes new heads.
  EXPECT_EQ(Book([](COutput& o) {
              o.CreateTableHead("A", 3, 0);
              o.CreateTableHead("B", 3, 0);
            }),
            "  A  B\r\n");
  // With one head each cell is a row of its own. After EndTable the next head starts a new table
  // instead of adding a second column.
  EXPECT_EQ(Book([](COutput& o) {
              o.CreateTableHead("A", 3, 0);
              o.SetTableContent(1L);
              o.SetTableContent(2L);
              o.EndTable();
              o.CreateTableHead("C", 2, 0);
              o.SetTableContent(3L);
              o.EndTable();
              o << "x";
            }),
            "  A\r\n  1\r\n  2\r\n C\r\n 3\r\nx");
}

TEST(OutputTable, CellFlagAndWidthsAreRestored) {
  FakeWindow wnd;
  COutput o;
  ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
  o << width(3) << strwidth(2) << precision(1);
  o.CreateTableHead("H", 5, 0x2 | 0x4);
  // 2.25 is exact in binary, so the tie goes to the even digit and gives 2.2. The cell uses its
  // head's width of 5, not the 3 set before.
  o.SetTableContent(2.25);
  o.EndTable();
  // Right alignment and the widths of 3 and 2 are back in force, giving "  7" and " s".
  o << 7 << "s";
  o.Close();
  EXPECT_EQ(wnd.text_, "H    \r\n2.2  \r\n  7 s");
}

TEST(OutputDevice, InitDeviceRefusals) {
  const qdtest::CTempFolder scratch("qdout");
  std::string dir = scratch.Path();
  FakeWindow wnd;
  COutput o;
  // The refusals in turn: a window given a path, a mode of 0, an empty name, mode 2 on a file that
  // does not exist, a text device given a window, and a null window.
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_WND, CString((dir + "/a.txt").c_str()), 1));
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_TXT, CString((dir + "/a.txt").c_str()), 0));
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_TXT, CString(""), 1));
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_TXT, CString((dir + "/missing.txt").c_str()), 2));
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_TXT, &wnd));
  // The cast selects the overload that takes a window.
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_WND, static_cast<IOutputWindow*>(nullptr)));
  EXPECT_EQ(o.GetDevice(), nullptr);
  struct stat st;
  // The refused calls must not have created the file on the way.
  EXPECT_NE(::stat((dir + "/a.txt").c_str(), &st), 0);
  // A file that cannot be created is reported, not taken for success.
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_TXT, CString((dir + "/no/such/dir/a.txt").c_str()), 1));
  EXPECT_FALSE(o.GetError().IsEmpty());
  EXPECT_EQ(o.GetDevice(), nullptr);
}

TEST(OutputDevice, TextFileModes) {
  const qdtest::CTempFolder scratch("qdout");
  std::string dir = scratch.Path();
  std::string path = dir + "/book.txt";
  // A failing ASSERT leaves only this lambda; the test itself goes on.
  auto write = [&](uint32_t mode, const char* text) {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_TXT, CString(path.c_str()), mode));
    o << text << endl << "mm" << super << 2 << normaltext << endl;
    EXPECT_TRUE(o.Close());
  };
  // Mode 1 starts the file afresh, while 3 and 2 add to its end. Lines end in a bare "\n" here,
  // where a window gets "\r\n".
  write(1, "第一本");
  write(3, "第二本");
  EXPECT_EQ(ReadOutputFile(path), "第一本\nmm^2\n第二本\nmm^2\n");
  write(1, "第三本");
  EXPECT_EQ(ReadOutputFile(path), "第三本\nmm^2\n");
  write(2, "续");
  EXPECT_EQ(ReadOutputFile(path), "第三本\nmm^2\n续\nmm^2\n");
}

TEST(OutputDevice, WindowGetsTextAtClose) {
  FakeWindow wnd;
  COutput o;
  ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
  o << "a" << endl;
  EXPECT_EQ(wnd.calls_, 0);
  o.Close();
  EXPECT_EQ(wnd.text_, "a\r\n");
  // A second Close must not replace the delivered text with an empty one.
  o.Close();
  EXPECT_EQ(wnd.text_, "a\r\n");
}

TEST(OutputDevice, NoDeviceWritesNothing) {
  // With no InitDevice call there is no device, so each operation must do nothing, and Close still
  // reports success.
  COutput o;
  o << "x" << 1 << 2.0 << endl << title << title(2);
  o.CreateTableHead("a", 1, 0);
  o.SetTableContent(1L);
  o.EndTable();
  EXPECT_TRUE(o.Close());
}
