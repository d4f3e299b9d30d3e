#include "Output.h"
#include "OutputExcel.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

std::string DumpXlsx(const std::string& path) {
  return qdtest::RunTestScript("xlsx_dump.py", path);
}

} // namespace

TEST(ExcelDevice, TableCellsAndTextAfterIt) {
  const qdtest::CTempFolder scratch("qdxlsx");
  std::string dir = scratch.Path();
  std::string path = dir + "/book.xlsx";
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 1));
    o.CreateTableHead("项目", 10, 0);
    o.CreateTableHead("值", 10, 0);
    o.CreateTableHead("单位", 10, 0);
    o.SetTableContent(CString("f"));
    o.SetTableContent(215.0);
    o.SetTableContent(CString("N/mm2"));
    o.SetTableContent(CString("fv"));
    o.SetTableContent(125L);
    o.EndTable();
    o << "后"
      << "文" << alignment(2);
    EXPECT_TRUE(o.Close());
  }
  std::string json = DumpXlsx(path);
  EXPECT_NE(json.find("{\"cells\": {\"A1\": \"项目\", \"B1\": \"值\", \"C1\": \"单位\", "
                      "\"A2\": \"f\", \"B2\": 215, \"C2\": \"N/mm2\", \"A3\": \"fv\", "
                      "\"B3\": 125, \"A4\": \"后文\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"A4\": \"center\""), std::string::npos) << json;
}

TEST(ExcelDevice, CellTextRules) {
  const qdtest::CTempFolder scratch("qdxlsx");
  std::string dir = scratch.Path();
  std::string path = dir + "/cells.xlsx";
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 1));
    // Two strings join in one cell, a line end starts the next row; a
    // string that starts with a caret is text like any other.
    o << "ab"
      << "cd" << endl
      << "ef";
    o.CreateTableHead("H", 4, 0); // earlier text keeps its cell
    o.SetTableContent(CString("x"));
    o.EndTable();
    o << "old"
      << "^new" << tab << 1.5;
    EXPECT_TRUE(o.Close());
  }
  std::string json = DumpXlsx(path);
  EXPECT_NE(json.find("\"A1\": \"abcd\", \"A2\": \"ef\", \"A3\": \"H\", \"A4\": \"x\", \"A5\": "
                      "\"old^new\\t1.5\""),
            std::string::npos)
      << json;
  // Mode 3 on a workbook of ours starts a new workbook over it; a foreign
  // file is refused and left as it was.
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 3));
    o << 42;
    EXPECT_TRUE(o.Close());
  }
  EXPECT_NE(DumpXlsx(path).find("{\"cells\": {\"A1\": 42}"), std::string::npos);
  std::string other = dir + "/other.xlsx";
  { std::ofstream(other) << "plain"; }
  COutput o;
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_EXCEL, CString(other.c_str()), 3));
  EXPECT_FALSE(o.GetError().IsEmpty());
  std::ifstream f(other);
  std::string content;
  std::getline(f, content);
  EXPECT_EQ(content, "plain");
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_EXCEL, CString((dir + "/no/dir/x.xlsx").c_str()), 1));
  EXPECT_NE(o.GetError().str().find("x.xlsx"), std::string::npos);
}

// A power written after a text joins the cell: the book line
// "截面面积 A=78.08cm²" and the verdict under it keep every character, the
// power as a superscript run, read back by openpyxl and from the workbook's
// shared strings.
TEST(ExcelDevice, PowerJoinsTheCellAsSuperscript) {
  const qdtest::CTempFolder scratch("qdxlsx");
  std::string dir = scratch.Path();
  std::string path = dir + "/power.xlsx";
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 1));
    o << "截面面积 A=78.08cm" << super("^2") << endl << "验算结论：合格";
    o.CreateTableHead("W", 6, 0);
    o.SetTableContent(CString("cm"));
    o.EndTable();
    o << "σ=10" << super << 3 << normaltext << "，f" << sub("y") << "=235N/mm" << super("^2");
    EXPECT_TRUE(o.Close());
  }
  std::string json = DumpXlsx(path);
  EXPECT_NE(json.find("\"A1\": \"截面面积 A=78.08cm2\", \"A2\": \"验算结论：合格\", \"A3\": \"W\", "
                      "\"A4\": \"cm\", \"A5\": \"σ=103，fy=235N/mm2\""),
            std::string::npos)
      << json;
  std::string runs = qdtest::RunTestScript("xlsx_runs.py", path);
  EXPECT_NE(runs.find("none 截面面积 A=78.08cm\nsuperscript 2\n"), std::string::npos) << runs;
  EXPECT_NE(runs.find("superscript 3\n"), std::string::npos) << runs;
  EXPECT_NE(runs.find("subscript y\n"), std::string::npos) << runs;
}

// A book of two thousand lines goes a line per row, never into one cell past
// the size a rich cell may take: every exponent is kept, counted in the
// shared strings.
// Table figures read as the book printed them: "0.000" keeps its decimals
// and " 43.66" is the number 43.66, shown with two.
TEST(ExcelDevice, LongBookKeepsEveryPowerAndTableFiguresReadAsPrinted) {
  const qdtest::CTempFolder scratch("qdxlsx");
  std::string dir = scratch.Path();
  std::string path = dir + "/long.xlsx";
  const int lines = 2000;
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 1));
    for (int i = 0; i < lines; ++i)
      o << "Wx=" << i << "cm" << super("^3") << endl;
    o.CreateTableHead("杆件", 6, 0);
    o.CreateTableHead("N", 8, 0);
    o.CreateTableHead("σ", 8, 0);
    for (const char* cell : {"1", "0.000", " 43.66", "2", "-12.50", "0.00"})
      o.SetTableContent(CString(cell));
    o.EndTable();
    EXPECT_TRUE(o.Close());
  }
  std::string runs = qdtest::RunTestScript("xlsx_runs.py", path);
  size_t supers = 0;
  for (size_t at = runs.find("superscript 3\n"); at != std::string::npos;
       at = runs.find("superscript 3\n", at + 1))
    ++supers;
  EXPECT_EQ(supers, static_cast<size_t>(lines));
  std::string json = DumpXlsx(path);
  EXPECT_NE(json.find("\"A1\": \"Wx=0cm3\", \"A2\": \"Wx=1cm3\""), std::string::npos);
  EXPECT_NE(
      json.find("\"A2002\": 1, \"B2002\": 0, \"C2002\": 43.66, \"A2003\": 2, \"B2003\": -12.5, "
                "\"C2003\": 0}"),
      std::string::npos)
      << json.substr(json.size() > 600 ? json.size() - 600 : 0);
  EXPECT_NE(json.find("\"fmt\": {\"A2002\": \"0\", \"B2002\": \"0.000\", \"C2002\": \"0.00\", "
                      "\"A2003\": \"0\", \"B2003\": \"0.00\", \"C2003\": \"0.00\"}"),
            std::string::npos)
      << json.substr(json.size() > 600 ? json.size() - 600 : 0);
}
