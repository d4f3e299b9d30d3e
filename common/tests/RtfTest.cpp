#include "Dib.h"
#include "Output.h"
#include "OutputRtf.h"
#include "RichText.h"
#include "RtfWriter.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <unistd.h>

namespace {

// A report page: a rich edit control in a window.
class RichWindow : public IOutputWindow {
public:
  void SetText(const CString&) override {}
  IRichEdit* GetRichEdit() override { return &doc_; }
  CRichTextDoc doc_;
};

// Collapses runs of spaces and tabs, as readers render tabs differently.
std::string Squeeze(const std::string& s) {
  return std::regex_replace(s, std::regex("[ \t]+"), " ");
}

const CRichRun* FindRun(const CRichTextDoc& doc, const std::string& text) {
  for (const CRichParagraph& p : doc.Paragraphs())
    for (const CRichRun& r : p.runs)
      if (r.text.find(text) != std::string::npos)
        return &r;
  return nullptr;
}

} // namespace

TEST(RichEdit, CharacterFormatsFollowTheFlagWord) {
  RichWindow wnd;
  COutput o;
  ASSERT_TRUE(o.InitDevice(COutput::DEVICE_RICHEDIT, &wnd));
  o << title(0) << "A" << strwidth(4) << "^raw"
    << "pad" << strwidth(0);
  o << fontbold << "B" << sub("y") << "C" << normalstyle;
  o << "D" << super << "E" << fontbold << "F" << normaltext << "G";
  o << fontcolor(0x0000FF) << "H" << normaltext << "I" << endl;
  o << alignment(1) << "J" << endl << "K";
  const CRichTextDoc& doc = wnd.doc_;
  EXPECT_EQ(doc.PlainText(), "A^raw padByCDEFGHI\nJ\nK");
  const CRichRun* a = FindRun(doc, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text, "A^raw pad"); // a leading caret is text like any other
  EXPECT_EQ(a->format.face, CString("Arial"));
  EXPECT_EQ(a->format.height, 210); // 10.5 points of body text
  const CRichRun* y = FindRun(doc, "y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->format.height, 157);
  EXPECT_EQ(y->format.offset, 0);
  EXPECT_TRUE(y->format.bold);
  // After sub("y") the text stays bold, at full height, on the base line.
  const CRichRun* c = FindRun(doc, "C");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->format.bold);
  EXPECT_EQ(c->format.height, 210);
  EXPECT_EQ(c->format.offset, 0);
  // Another flag change while superscript stays on shrinks and raises again
  // from the raised text; normaltext returns to the format saved by that
  // last shrinking step.
  const CRichRun* e = FindRun(doc, "E");
  const CRichRun* f = FindRun(doc, "F");
  const CRichRun* g = FindRun(doc, "G");
  ASSERT_TRUE(e && f && g);
  EXPECT_EQ(e->format.height, 140);
  EXPECT_EQ(e->format.offset, 70);
  EXPECT_FALSE(e->format.bold);
  EXPECT_EQ(f->format.height, 93);
  EXPECT_EQ(f->format.offset, 46);
  EXPECT_TRUE(f->format.bold);
  EXPECT_EQ(g->format.height, 140);
  EXPECT_EQ(g->format.offset, 70);
  // The colour goes back to the saved format's, not to the red.
  const CRichRun* h = FindRun(doc, "H");
  const CRichRun* i = FindRun(doc, "I");
  ASSERT_TRUE(h && i);
  EXPECT_FALSE(h->format.autoColor);
  EXPECT_EQ(h->format.color, 0x0000FFu);
  EXPECT_TRUE(i->format.autoColor);
  ASSERT_EQ(doc.Paragraphs().size(), 3u);
  EXPECT_EQ(doc.Paragraphs()[0].alignment, 0);
  EXPECT_EQ(doc.Paragraphs()[1].alignment, 1);
  EXPECT_EQ(doc.Paragraphs()[2].alignment, 1);
}

TEST(RichEdit, WindowWithoutRichEditIsRefused) {
  struct PlainWindow : IOutputWindow {
    void SetText(const CString&) override {}
    IRichEdit* GetRichEdit() override { return nullptr; }
  } wnd;
  COutput o;
  EXPECT_FALSE(o.InitDevice(COutput::DEVICE_RICHEDIT, &wnd));
  EXPECT_EQ(o.GetDevice(), nullptr);
}

TEST(RtfWriter, EscapesAndUnicode) {
  CRichTextDoc doc;
  doc.ReplaceSelection("a{b}\\c\t长😀");
  std::string rtf = CRtfWriter::ToRtf(doc);
  EXPECT_NE(rtf.find("a\\{b\\}\\\\c\\tab "), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\u-27265?"), std::string::npos);          // 长
  EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos); // surrogate pair
  EXPECT_NE(rtf.find("\\fcharset134 SimSun;"), std::string::npos);
  for (unsigned char ch : rtf)
    EXPECT_LT(ch, 0x80);
}

TEST(RtfDevice, BookReadsBackInAnIndependentReader) {
  const qdtest::CTempFolder scratch("qdrtf");
  std::string dir = scratch.Path();
  std::string path = dir + "/book.rtf";
  CDib dib(2, 2, 24);
  ASSERT_TRUE(dib.SetBits(
      std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0}));
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_RTF, CString(path.c_str()), 1));
    o << title(1) << "钢梁计算书" << endl << title(2) << title << "截面" << title(0) << endl;
    o << "A" << sub("n") << "=" << precision(2) << 1234.5 << "mm" << super("2") << endl;
    o.CreateTableHead("项目", 6, 0);
    o.CreateTableHead("值", 8, 0);
    o.SetTableContent(CString("f"));
    o.SetTableContent(215.0);
    o.EndTable();
    o.InsertPic(dib);
    o << endl << "{end}\\";
    EXPECT_TRUE(o.Close());
  }
  std::string json = qdtest::RunTestScript("rtf_text.py", path);
  ASSERT_FALSE(json.empty()) << "unrtf did not read the file";
  std::string text = Squeeze(json);
  EXPECT_NE(text.find("\"text\": \"钢梁计算书\\n一. 截面\\nAn=1234.5mm2\\n 项目 值\\n f 215\\n"),
            std::string::npos)
      << json;
  EXPECT_NE(text.find("{end}\\\\"), std::string::npos) << json;
  EXPECT_NE(json.find("\"sup\": [\"2\"]"), std::string::npos) << json;
  EXPECT_NE(json.find(".png"), std::string::npos) << json;
}

TEST(RtfDevice, EmptyBookAndUnwritablePath) {
  const qdtest::CTempFolder scratch("qdrtf");
  std::string dir = scratch.Path();
  std::string path = dir + "/empty.rtf";
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_RTF, CString(path.c_str()), 1));
    EXPECT_TRUE(o.Close());
    EXPECT_TRUE(o.Close()); // a second Close finds nothing more to do
  }
  EXPECT_EQ(qdtest::ReadAll(path).rfind("{\\rtf1", 0), 0u);
  COutput bad;
  EXPECT_FALSE(bad.InitDevice(COutput::DEVICE_RTF, CString((dir + "/no/dir/x.rtf").c_str()), 1));
  EXPECT_NE(bad.GetError().str().find("x.rtf"), std::string::npos);
}
