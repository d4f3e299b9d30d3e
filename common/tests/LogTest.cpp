#include "Log.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// 9:05:07 local time on a fixed day.
std::time_t NineOhFive() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 4;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

} // namespace

TEST(LogFile, RunsEntriesAndFormat) {
  const qdtest::CTempFolder scratch("qdlog");
  std::string dir = scratch.Path();
  std::string path = dir + "/calc.log";
  {
    std::ofstream f(path);
    f << "********************** 3 **********************\n2024年1月1日\n"
         "********************** 4 **********************\n2024年1月2日\n"
         "*** no number here\n";
  }
  CLogFile log;
  log.SetClock(NineOhFive);
  ASSERT_TRUE(log.Open(dir.c_str(), "calc"));
  EXPECT_EQ(log.GetRun(), 5);
  EXPECT_TRUE(log.Log("设计开始", "檩条"));
  EXPECT_TRUE(log.Log("设计开始", "檩条")); // the same entry is written once
  EXPECT_TRUE(log.Log("a", "b"));
  log.Switch(false);
  EXPECT_FALSE(log.Log("c", "d"));
  log.Switch(true);
  log.Close();
  EXPECT_FALSE(log.Log("e", "f"));
  std::string text = Read(path);
  std::string expected = "********************** 5 **********************\n2024年3月4日\n"
                         "5.1    9:5:7     设计开始      檩条\n"
                         "5.2    9:5:7     a             b\n";
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
  // The next opening starts run 6 with entry 1 again.
  ASSERT_TRUE(log.Open(dir.c_str(), "calc"));
  EXPECT_EQ(log.GetRun(), 6);
  EXPECT_EQ(log.GetEntry(), 1);
  log.Close();
}

TEST(LogFile, NewLogAndFailures) {
  const qdtest::CTempFolder scratch("qdlog");
  std::string dir = scratch.Path();
  CLogFile log;
  ASSERT_TRUE(log.Open(dir.c_str(), "new"));
  EXPECT_EQ(log.GetRun(), 1);
  EXPECT_TRUE(log.Log("x", "y"));
  EXPECT_EQ(log.GetEntry(), 2);
  log.Close();
  std::string text = Read(dir + "/new.log");
  EXPECT_EQ(text.rfind("********************** 1 **********************\n", 0), 0u);

  CLogFile bad;
  EXPECT_FALSE(bad.Open((dir + "/missing/folder").c_str(), "x"));
  EXPECT_FALSE(bad.Open(dir.c_str(), "x")); // disabled until switched on
  bad.Switch(true);
  EXPECT_TRUE(bad.Open(dir.c_str(), "x"));
  bad.Close();
}
