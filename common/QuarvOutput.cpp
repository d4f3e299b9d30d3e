// The header lines at the head of every calculation book.
#include "QuarvOutput.h"

#include "Output.h"

namespace {
const char* const kRule = "====================================================================";
}

void CQuarvOutput::OutputHead(COutput& w) { OutputHead(w, std::time(nullptr)); }

void CQuarvOutput::OutputHead(COutput& w, std::time_t when) {
  std::tm tmv{};
  localtime_r(&when, &tmv);
  char buf[128];
  size_t n = std::strftime(buf, sizeof buf, "%Y年%m月%d日 %H:%M:%S", &tmv);
  w << title(0);
  w << kRule << endl;
  w << "计算软件：\tQUARV钢结构系列设计软件" << endl;
  w << "计算时间：\t" << CString(buf, static_cast<int>(n)) << endl;
  w << kRule << endl << endl << endl;
}
