#include "Output.h"
#include "OutputWnd.h"
#include "QuarvOutput.h"
#include "Real.h"
#include "ResultInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <utility>

namespace {

class TextWindow : public IOutputWindow {
public:
  void SetText(const CString& text) override { text_ = text.str(); }
  IRichEdit* GetRichEdit() override { return nullptr; }
  std::string text_;
};

std::string Line(double value, double limit, const char* rel) {
  TextWindow wnd;
  {
    COutput o;
    EXPECT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
    CResultInfo r;
    r.m_dValue = value;
    r.m_dLimit = limit;
    r.OutputResult(&o, rel);
  }
  return wnd.text_;
}

} // namespace

TEST(ResultInfo, PrintedRelationAgreesWithTheVerdict) {
  struct Case {
    double value, limit;
    const char* rel;
    const char* line;
  };
  const Case cases[] = {
      {150, 200, "≤", "150≤200，合格！\r\n"},
      {210, 200, "≤", "210>200，不合格！\r\n"},
      // Equal to the limit passes a "≤" check and fails a "<" check.
      {200, 200, "≤", "200≤200，合格！\r\n"},
      {200.0005, 200, "≤", "200≤200，合格！\r\n"},
      {200, 200, "<", "200≥200，不合格！\r\n"},
      {199, 200, "<", "199<200，合格！\r\n"},
      {250, 200, "≥", "250≥200，合格！\r\n"},
      {200, 200, "≥", "200≥200，合格！\r\n"},
      {150, 200, "≥", "150<200，不合格！\r\n"},
      {250, 200, ">", "250>200，合格！\r\n"},
      {200, 200, ">", "200≤200，不合格！\r\n"},
      {1.5, 1.5, "=", "1.5=1.5，合格！\r\n"},
      {1.6, 1.5, "=", "1.6≠1.5，不合格！\r\n"},
      {1.6, 1.5, "≠", "1.6≠1.5，合格！\r\n"},
      {1.5, 1.5, "≠", "1.5=1.5，不合格！\r\n"},
      // An unknown relation: below the limit passes, otherwise nothing
      // stands between the numbers.
      {1, 2, "~", "1~2，合格！\r\n"},
      {3, 2, "~", "32，不合格！\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Line(c.value, c.limit, c.rel), c.line) << c.value << c.rel << c.limit;
}

// A value or limit that is no finite number fails the row under every
// relation, and the book says so: a net-section factor of 0 gives a stress of
// -nan, which never prints "-nan≤205，合格！".
TEST(ResultInfo, NonFiniteValuesAndLimitsFailEveryRelation) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  const double bad[] = {nan, -nan, inf, -inf};
  for (const char* rel : {"≤", "<", "≥", ">", "=", "≠", "~"}) {
    for (double b : bad) {
      for (const auto& [value, limit] : {std::pair{b, 205.0}, {150.0, b}, {b, b}}) {
        SCOPED_TRACE(std::to_string(value) + rel + std::to_string(limit));
        EXPECT_FALSE(CResultInfo::Holds(value, limit, rel));
        const std::string line = Line(value, limit, rel);
        EXPECT_NE(line.find("，不合格！"), std::string::npos) << line;
        EXPECT_EQ(line.find("，合格！"), std::string::npos) << line;
      }
    }
  }
}

// A member design's row whose figure is no finite number, or whose texts
// print one, is added failing, with the figure in words; a sound row and a
// word that merely holds the letters keep theirs.
TEST(ResultInfo, ARowWithANonFiniteFigureIsAddedFailingAndSaysItInWords) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double value, limit;
    const char* valueText;
    const char* limitText;
    const char* verdict;
    bool passed;
    const char* valueShown;
    const char* limitShown;
    const char* verdictShown;
  } cases[] = {
      {"infinite stress", inf, 215.0, "", "", "满足", false, "", "", "不满足"},
      {"NaN limit", 0.5, std::nan(""), "", "", "合格", false, "", "", "不合格"},
      {"printed inf", 0.0, 0.0, "inf", "最大限值1.0", "满足", false, "（正无穷大）", "最大限值1.0",
       "不满足"},
      {"printed -nan", 0.0, 0.0, "-nan％", "最小限值-inf", "满足", false, "（非数）％",
       "最小限值（负无穷大）", "不满足"},
      {"sound row", 0.93, 1.0, "0.93", "最大限值1.0", "满足", true, "0.93", "最大限值1.0", "满足"},
      {"a word with the letters", 0.5, 1.0, "Info", "nano", "满足", true, "Info", "nano", "满足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CResultInfo r;
    r.m_dValue = c.value;
    r.m_dLimit = c.limit;
    r.m_strValue = c.valueText;
    r.m_strLimit = c.limitText;
    r.m_strResult = c.verdict;
    r.m_bPassed = true;
    CResultInfos rows;
    rows.Add(r);
    EXPECT_EQ(rows.GetAt(0).m_bPassed, c.passed);
    EXPECT_EQ(rows.GetAt(0).m_strValue, CString(c.valueShown));
    EXPECT_EQ(rows.GetAt(0).m_strLimit, CString(c.limitShown));
    EXPECT_EQ(rows.GetAt(0).m_strResult, CString(c.verdictShown));
  }
  EXPECT_EQ(CResultInfo::FigureText(-inf), CString("（负无穷大）"));
  EXPECT_EQ(CResultInfo::FigureText(std::nan("")), CString("（非数）"));
  EXPECT_EQ(CResultInfo::FigureText(0.125), CString("0.125"));
}

TEST(ResultInfo, NullWriterAndRecordFields) {
  CResultInfo r;
  EXPECT_TRUE(r.m_bPassed);
  EXPECT_EQ(r.m_nKey1, 0);
  EXPECT_EQ(r.m_dLimit, 0.0);
  EXPECT_NO_THROW(r.OutputResult(nullptr, "≤"));
  r.m_strItem = "强轴长细比";
  r.m_strLoadCase = "－";
  r.m_nKey2 = -1;
  r.m_dValue = 3.5;
  CResultInfos list;
  list.Add(r);
  list.Add(CResultInfo());
  EXPECT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list.GetAt(0).m_strItem, CString("强轴长细比"));
  EXPECT_EQ(list.GetAt(0).m_nKey2, -1);
  CResultInfo copy;
  copy = list.GetAt(0);
  EXPECT_EQ(copy.m_strLoadCase, CString("－"));
  EXPECT_EQ(copy.m_dValue, 3.5);
  list.RemoveAll();
  EXPECT_EQ(list.GetSize(), 0);
}

TEST(ResultInfo, OppositeRelations) {
  const char* pairs[][2] = {{"≤", ">"}, {"<", "≥"}, {"≥", "<"}, {">", "≤"},
                            {"=", "≠"}, {"≠", "="}, {"<=", ""}};
  for (auto& p : pairs)
    EXPECT_EQ(CResultInfo::Opposite(p[0]), CString(p[1])) << p[0];
}

TEST(QuarvOutput, HeaderLines) {
  TextWindow wnd;
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
    o << title(2); // the header goes back to body text
    CQuarvOutput::OutputHead(o);
    EXPECT_EQ(o.GetDevice()->GetFlag() & 0x10000, 0u);
  }
  const std::string rule(68, '=');
  std::regex re(rule +
                "\r\n计算软件：\tQUARV钢结构系列设计软件\r\n计算时间：\t"
                "[0-9]{4}年[0-9]{2}月[0-9]{2}日 [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n" +
                rule + "\r\n\r\n\r\n");
  EXPECT_TRUE(std::regex_match(wnd.text_, re)) << wnd.text_;
}

TEST(QuarvOutput, HeaderTimeIsZeroPadded) {
  setenv("TZ", "UTC", 1);
  tzset();
  TextWindow wnd;
  {
    COutput o;
    ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WND, &wnd));
    CQuarvOutput::OutputHead(o, 1136163907); // 2006-01-02 01:05:07 UTC
  }
  EXPECT_NE(wnd.text_.find("计算时间：\t2006年01月02日 01:05:07\r\n"), std::string::npos);
}
