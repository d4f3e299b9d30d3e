// Text that is not well-formed UTF-8 reaches every kind of calculation book as
// U+FFFD, and each book opens in a reader nobody here wrote; a line longer
// than an Excel cell holds goes on in the cells below it.
#include "Output.h"
#include "OutputDevice.h"
#include "TestFiles.h"
#include "WordOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Hex(const std::string& s) {
  static const char* const digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

bool BookHas(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

// U+FFFD as UTF-8.
const std::string kR = "\xEF\xBF\xBD";

} // namespace

TEST(BookText, IllFormedSequencesAreReplacedAsPythonDecodes) {
  const std::vector<std::string> cases = {
      "",
      "plain ASCII",
      "梁 L=6000 mm² 𝜎", // well-formed, up to four bytes
      "a\xFF"
      "b",                // a byte that never starts a sequence
      "\x80\xBF",         // stray continuation bytes
      "\xC0\xAF",         // overlong '/'
      "\xE0\x80\xAF",     // overlong in three bytes
      "\xED\xA0\x80",     // a surrogate
      "\xF4\x90\x80\x80", // past U+10FFFF
      "\xF5\x80",         // a lead byte past the range
      "\xE6\x88",         // a sequence cut short at the end
      "\xE6\x88"
      "x\xF0\x9F\x98",            // cut short before a character, and at the end
      "\xF0\x9F\x98\x80\xF0\x9F", // a whole emoji, then half of one
      "\xC2\xC2\xA9",             // a lead byte followed by a whole sequence
  };
  const qdtest::CTempFolder tmp("qdbook");
  const std::string list = tmp.Path() + "/cases.txt";
  {
    std::ofstream f(list);
    for (const std::string& c : cases)
      f << Hex(c) << "\n";
  }
  std::string expected = qdtest::RunTestScript("utf8_replace.py", list);
  ASSERT_FALSE(expected.empty()) << "python did not run";
  std::string got;
  for (const std::string& c : cases)
    got += Hex(OutValidUtf8(c)) + "\n";
  EXPECT_EQ(got, expected);
  EXPECT_EQ(OutValidUtf8("a\xFF"
                         "b"),
            "a" + kR + "b");
}

// The same ill-formed line in each kind of book: the book is written, its
// reader takes it, and the stray bytes read as U+FFFD.
TEST(BookText, EveryBookKindTakesIllFormedText) {
  struct Kind {
    COutput::DEVICE_TYPE type;
    const char* file;
    const char* reader; // null: the text file itself
  };
  const Kind kinds[] = {
      {COutput::DEVICE_TXT, "book.txt", nullptr},
      {COutput::DEVICE_RTF, "book.rtf", "rtf_text.py"},
      {COutput::DEVICE_WORD, "book.docx", "docx_dump.py"},
      {COutput::DEVICE_EXCEL, "book.xlsx", "xlsx_dump.py"},
  };
  const qdtest::CTempFolder tmp("qdbook");
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.file);
    const std::string path = tmp.Path() + "/" + k.file;
    {
      COutput o;
      ASSERT_TRUE(o.InitDevice(k.type, CString(path.c_str()), 1));
      o << "梁\xFF长\xE6\x88 L=6000";
      EXPECT_TRUE(o.Close()) << o.GetError();
    }
    const std::string read =
        k.reader ? qdtest::RunTestScript(k.reader, path) : qdtest::ReadAll(path);
    EXPECT_TRUE(BookHas(read, "梁" + kR + "长" + kR + " L=6000")) << read;
  }

  // A Word book filled from a template.
  const std::string tpl = tmp.Path() + "/form.docx", out = tmp.Path() + "/filled.docx";
  qdtest::RunTestScript("make_docx_template.py", tpl);
  CWordOutput w;
  ASSERT_EQ(w.Initial(CString(tpl.c_str())), 1) << w.GetError();
  w.Write("梁\xFF长");
  ASSERT_TRUE(w.Save(CString(out.c_str()))) << w.GetError();
  const std::string json = qdtest::RunTestScript("docx_dump.py", out);
  EXPECT_TRUE(BookHas(json, "梁" + kR + "长")) << json;
}

// Control characters and U+FFFF, which XML 1.0 cannot hold, are left out
// of the Word and Excel books, so that their readers take the file; the tab
// stays.
TEST(BookText, XmlBooksLeaveOutWhatXmlCannotHold) {
  const std::string line = "a\x01"
                           "b\xEF\xBF\xBF"
                           "c\x1F\td";
  const qdtest::CTempFolder tmp("qdbook");
  const std::string word = tmp.Path() + "/book.docx", excel = tmp.Path() + "/book.xlsx";
  for (const auto& [type, path] :
       {std::make_pair(COutput::DEVICE_WORD, word), std::make_pair(COutput::DEVICE_EXCEL, excel)}) {
    COutput o;
    ASSERT_TRUE(o.InitDevice(type, CString(path.c_str()), 1));
    o << line;
    EXPECT_TRUE(o.Close()) << o.GetError();
  }
  const std::string docx = qdtest::RunTestScript("docx_dump.py", word);
  EXPECT_TRUE(BookHas(docx, "\"p\": \"abc\\td\"")) << docx;
  const std::string xlsx = qdtest::RunTestScript("xlsx_dump.py", excel);
  EXPECT_TRUE(BookHas(xlsx, "\"A1\": \"abc\\td\"")) << xlsx;

  const std::string tpl = tmp.Path() + "/form.docx", out = tmp.Path() + "/filled.docx";
  qdtest::RunTestScript("make_docx_template.py", tpl);
  CWordOutput w;
  ASSERT_EQ(w.Initial(CString(tpl.c_str())), 1) << w.GetError();
  w.Write(line.c_str());
  ASSERT_TRUE(w.Save(CString(out.c_str()))) << w.GetError();
  const std::string filled = qdtest::RunTestScript("docx_dump.py", out);
  EXPECT_TRUE(BookHas(filled, "abc\\td")) << filled;
}

// A line of 100,000 characters fills its cell and goes on in the three cells
// below it, cut on whole characters (a character beyond the BMP counts two
// toward a cell's 32,767); what follows moves down past it.
TEST(BookText, ExcelCarriesALongLineIntoTheRowsBelow) {
  const qdtest::CTempFolder tmp("qdbook");
  const std::string path = tmp.Path() + "/long.xlsx";
  std::string line;
  for (int i = 0; i < 20000; ++i)
    line += i % 1000 == 999 ? "梁𝜎ab" : "梁长abc"; // 5 or 4 characters
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 1));
    o << line;
    o.CreateTableHead("项目", 6, 0);
    o.CreateTableHead("值", 6, 0);
    o.SetTableContent(CString("f"));
    o.SetTableContent(215.0);
    o.EndTable();
    EXPECT_TRUE(o.Close()) << o.GetError();
  }
  const std::string script = tmp.Path() + "/cells.py";
  {
    std::ofstream f(script);
    f << "import openpyxl, sys\n"
         "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
         "for row in ws.iter_rows():\n"
         "    for c in row:\n"
         "        if c.value is not None:\n"
         "            v = str(c.value)\n"
         "            print(c.coordinate, len(v.encode('utf-16-le')) // 2, "
         "v.encode('utf-8').hex())\n";
  }
  const std::string listing = qdtest::RunCommand("/usr/bin/python3 " + script + " " + path);
  ASSERT_FALSE(listing.empty()) << "openpyxl did not read the workbook";
  std::istringstream rows(listing);
  std::string cell, hex, joined;
  size_t units = 0;
  std::vector<std::string> cells;
  while (rows >> cell >> units >> hex) {
    cells.push_back(cell);
    if (cell[0] == 'A' && cell.size() == 2 && cell[1] <= '4') {
      EXPECT_LE(units, 32767u) << cell;
      joined += hex;
    }
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "B5", "A6", "B6"}));
  EXPECT_EQ(joined, Hex(line));
}

// A book continued in its file keeps that file's permissions (a private book
// stays private); a new book gets the user's default.
TEST(BookText, ReplacedBooksKeepTheirMode) {
  const qdtest::CTempFolder tmp("qdbook");
  const mode_t mask = ::umask(022);
  const std::pair<COutput::DEVICE_TYPE, const char*> kinds[] = {
      {COutput::DEVICE_TXT, "book.txt"},
      {COutput::DEVICE_RTF, "book.rtf"},
      {COutput::DEVICE_WORD, "book.docx"},
      {COutput::DEVICE_EXCEL, "book.xlsx"}};
  for (const auto& [kind, name] : kinds) {
    SCOPED_TRACE(name);
    const std::string path = tmp.Path() + "/" + name;
    for (int pass = 0; pass < 2; ++pass) {
      COutput o;
      const uint32_t mode =
          pass == 0 ? COutput::MODE_CREATE : COutput::MODE_CREATE | COutput::MODE_OPEN;
      ASSERT_TRUE(o.InitDevice(kind, CString(path.c_str()), mode)) << o.GetError();
      o << "梁长 6000 mm";
      ASSERT_TRUE(o.Close()) << o.GetError();
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, pass == 0 ? 0644u : 0600u);
      ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    }
  }
  ::umask(mask);
}
