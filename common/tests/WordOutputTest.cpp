#include "WordOutput.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The body as "paragraph|paragraph|[[cell, cell], ...]|..." from python-docx.
std::string Body(const std::string& json) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t p = json.find("{\"p\": \"", pos), t = json.find("{\"table\": ", pos);
    if (p == std::string::npos && t == std::string::npos)
      break;
    if (t < p) {
      size_t end = json.find("]]}", t);
      out += json.substr(t + 10, end + 2 - (t + 10)) + "|";
      pos = end;
    } else {
      size_t end = json.find('"', p + 7);
      out += json.substr(p + 7, end - (p + 7)) + "|";
      pos = end;
    }
  }
  return out;
}

} // namespace

TEST(WordOutput, FillsATemplate) {
  const qdtest::CTempFolder scratch("qdwo");
  std::string dir = scratch.Path();
  std::string tpl = dir + "/form.docx", out = dir + "/filled.docx";
  qdtest::RunTestScript("make_docx_template.py", tpl);
  CWordOutput w;
  ASSERT_EQ(w.Initial(CString(tpl.c_str())), 1) << w.GetError();
  w.Write("后记\n第二段"); // at the end of the document
  w.GotoTable();           // start of the first cell
  w.Write("甲");
  w.MoveRight(1); // the next cell is selected
  w.Write("乙");
  w.MoveRight(3); // past the last cell: a new row
  w.Write("丙");
  w.CopyAll();
  w.Paste();
  ASSERT_TRUE(w.Save(CString(out.c_str()))) << w.GetError();
  std::string json = qdtest::RunTestScript("docx_dump.py", out);
  const std::string once =
      "模板标题|[[\"甲名称\", \"乙\"], [\"\", \"\"], [\"丙\", \"\"]]|结尾后记|第二段|";
  EXPECT_EQ(Body(json), once + once) << json;

  CWordOutput bad;
  EXPECT_EQ(bad.Initial(CString((dir + "/none.docx").c_str())), 0);
  EXPECT_FALSE(bad.GetError().IsEmpty());
  EXPECT_FALSE(bad.Save(CString(out.c_str())));
}
