#include "Dib.h"
#include "Output.h"
#include "OutputWord.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

std::string DumpDocx(const std::string& path) {
  return qdtest::RunTestScript("docx_dump.py", path);
}

using qdtest::ReadAll;

bool Has(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

} // namespace

TEST(WordDevice, RunsAlignmentAndRealTable) {
  const qdtest::CTempFolder scratch("qddocx");
  std::string dir = scratch.Path();
  std::string path = dir + "/book.docx";
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), 1));
    o << title(1) << "计算书" << endl << title(0);
    o << fontbold << "粗" << normalstyle << fontitalic << "斜" << normalstyle << "A" << sub("n")
      << "=" << precision(2) << 3.14159 << "mm" << super("2") << endl;
    o << alignment(1) << "右" << endl << alignment(0);
    o.SetTableType(COutput::TABLE_WORD);
    o.CreateTableHead("项目", 10, 0);
    o.CreateTableHead("值", 10, 0);
    o.SetTableContent(CString("f"));
    o.SetTableContent(215.0);
    o.SetTableContent(CString("fv"));
    o.EndTable();
    o << "后" << endl;
    EXPECT_TRUE(o.Close());
  }
  std::string json = DumpDocx(path);
  ASSERT_FALSE(json.empty());
  EXPECT_TRUE(Has(json,
                  "{\"p\": \"计算书\", \"align\": \"CENTER\", \"runs\": [{\"t\": \"计算书\", "
                  "\"b\": true, \"i\": false, \"sub\": false, \"sup\": false, \"size\": 22.0}]}"))
      << json;
  EXPECT_TRUE(
      Has(json, "{\"t\": \"粗\", \"b\": true, \"i\": false, \"sub\": false, \"sup\": false"))
      << json;
  EXPECT_TRUE(Has(json, "{\"t\": \"斜\", \"b\": false, \"i\": true")) << json;
  EXPECT_TRUE(Has(json, "{\"t\": \"n\", \"b\": false, \"i\": false, \"sub\": true, \"sup\": false"))
      << json;
  EXPECT_TRUE(Has(json, "{\"t\": \"2\", \"b\": false, \"i\": false, \"sub\": false, \"sup\": true"))
      << json;
  EXPECT_TRUE(Has(json, "\"p\": \"粗斜An=3.14mm2\"")) << json;
  EXPECT_TRUE(Has(json, "{\"p\": \"右\", \"align\": \"RIGHT\"")) << json;
  // Heads, a full row, a short last row; the text after the table follows it.
  EXPECT_TRUE(Has(json, "{\"table\": [[\"项目\", \"值\"], [\"f\", \"215\"], [\"fv\", \"\"]]}, "
                        "{\"p\": \"后\""))
      << json;
}

TEST(WordDevice, TextTableAndContinuingOwnDocument) {
  const qdtest::CTempFolder scratch("qddocx");
  std::string dir = scratch.Path();
  std::string path = dir + "/book.docx";
  for (int pass = 0; pass < 2; ++pass) {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), pass == 0 ? 1 : 3));
    o << (pass == 0 ? "第一本" : "第二本") << endl;
    o.CreateTableHead("A", 3, 0);
    o.CreateTableHead("B", 3, 0);
    o.SetTableContent(1L);
    o.SetTableContent(2L);
    EXPECT_TRUE(o.Close());
  }
  std::string json = DumpDocx(path);
  EXPECT_TRUE(Has(json, "\"p\": \"第一本\"")) << json;
  EXPECT_TRUE(Has(json, "\"p\": \"  A  B\"")) << json;
  EXPECT_TRUE(Has(json, "\"p\": \"  1  2\"")) << json;
  EXPECT_TRUE(json.find("第二本") > json.find("第一本")) << json;
  EXPECT_FALSE(Has(json, "table"));
}

TEST(WordDevice, ForeignFileIsNotContinued) {
  const qdtest::CTempFolder scratch("qddocx");
  std::string dir = scratch.Path();
  std::string path = dir + "/other.docx";
  {
    std::ofstream f(path, std::ios::binary);
    f << "not a document of ours";
  }
  COutput o;
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), 3));
  EXPECT_TRUE(Has(o.GetError().str(), "other.docx"));
  EXPECT_EQ(ReadAll(path), "not a document of ours");
  // Mode 1 asks for a new document, which replaces the file.
  ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), 1));
  EXPECT_TRUE(o.Close());
  EXPECT_EQ(ReadAll(path).substr(0, 2), "PK");
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_WORD, CString((dir + "/none/x.docx").c_str()), 1));
}

// "结构简图如下所示：" is followed by its picture: the Word book carries
// every picture that the rich-text book carries. Each picture is in the
// document where it was inserted, read back by python-docx and Pillow, a
// wide one shrunk to the text column (8306 twips = 5274310 EMU); a book
// continued in the same document keeps the first book's picture.
TEST(WordDevice, PicturesGoWhereTheBookInsertsThem) {
  const qdtest::CTempFolder scratch("qddocx");
  std::string dir = scratch.Path();
  std::string path = dir + "/pictures.docx";
  CDib small(2, 3, 24), wide(1000, 1, 24);
  ASSERT_TRUE(small.SetBits(std::vector<uint8_t>(small.GetSizeImage(), 0x80)));
  ASSERT_TRUE(wide.SetBits(std::vector<uint8_t>(wide.GetSizeImage(), 0x40)));
  for (int pass = 0; pass < 2; ++pass) {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), pass == 0 ? 1 : 3));
    o << (pass == 0 ? "结构简图如下所示：" : "第二本：") << endl;
    o.InsertPic(pass == 0 ? small : wide);
    o << endl << "后文" << endl;
    EXPECT_TRUE(o.Close()) << o.GetError().str();
  }
  std::string json = qdtest::RunTestScript("docx_images.py", path);
  EXPECT_EQ(
      json,
      "{\"pictures\": [{\"after\": \"结构简图如下所示：\", \"size\": [2, 3], \"format\": \"PNG\"}, "
      "{\"after\": \"第二本：\", \"size\": [1000, 1], \"format\": \"PNG\"}], "
      "\"widths\": [19050, 5274310]}\n");
  EXPECT_TRUE(Has(DumpDocx(path), "{\"p\": \"后文\"")) << DumpDocx(path);
}
