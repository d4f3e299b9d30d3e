// The formatting every book device shares: numbers, strings, titles and
// text tables.
#include "OutputDevice.h"

#include "ReplaceFile.h"

#include "Codec.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// One title level of a calculation book. The parent is not owned; the styles
// are owned by the device.
class COutputTitleStyle {
public:
  bool m_bBold = false;
  bool m_bItalic = false;
  float m_fSize = 10.5f;
  int m_nAlignment = 0;
  COutputTitleStyle* m_pParent = nullptr;
  std::vector<COutputTitleStyle*> m_Children;
  int m_nNumbering = -1; // -1 none, 0 Chinese numerals, 1 Arabic joined by points
  int m_nCounter = 0;

  void ResetDescendants() {
    for (COutputTitleStyle* c : m_Children) {
      c->m_nCounter = 0;
      c->ResetDescendants();
    }
  }
};

namespace {

const char* const kNumerals[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::string Numeral(int v) {
  if (v <= 0)
    return "";
  if (v >= 10)
    return "十";
  return kNumerals[v];
}

struct StyleRow {
  bool bold;
  float size;
  int alignment;
  int numbering;
  int parent;
};

// The six title levels every device starts with.
const StyleRow kDefaultStyles[6] = {
    {false, 10.5f, 0, -1, -1}, // body text
    {true, 22.0f, 2, -1, -1},  // document title
    {true, 14.0f, 0, 0, 1},    // chapter
    {true, 10.5f, 0, 1, 2},    // section
    {true, 10.5f, 0, 1, 3},    // subsection
    {true, 10.5f, 0, 1, 4},    // third level
};

// Number of decimal digits of a non-negative integral value.
int DecimalDigits(double n) {
  int d = 1;
  while (n >= 10.0) {
    n /= 10.0;
    ++d;
  }
  return d;
}

} // namespace

std::string COutputDevice::FormatC(const char* fmt, ...) {
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  locale_t old = uselocale(cLocale);
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  char buf[256];
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  std::string out;
  if (n >= 0 && n < static_cast<int>(sizeof buf)) {
    out.assign(buf, static_cast<size_t>(n));
  } else if (n >= 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&out[0], out.size(), fmt, ap2);
    out.resize(static_cast<size_t>(n));
  }
  va_end(ap2);
  va_end(ap);
  uselocale(old);
  return out;
}

int COutputDevice::TextWidth(const std::string& utf8) {
  for (unsigned char c : utf8)
    if (c >= 0x80)
      return static_cast<int>(CCodec::ToGB18030(utf8.data(), utf8.size()).size());
  return static_cast<int>(utf8.size());
}

bool COutputDevice::ReplaceFile(const std::string& path, const std::string& bytes,
                                std::string& error) {
  CReplaceFile file(path);
  if (!file.IsOpen()) {
    error = "无法写入计算书文件：" + path + "（" + std::strerror(file.Error()) + "）";
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.File()) == bytes.size();
  int err = written ? 0 : (errno ? errno : EIO);
  if (written && !file.Commit())
    err = file.Error();
  if (err != 0) {
    error = "写入计算书文件失败：" + path + "（" + std::strerror(err) + "）";
    return false;
  }
  return true;
}

bool COutputDevice::CheckWritable(const std::string& path, std::string& error) {
  // The file is written through a temporary file in its folder, so the
  // folder must take new files; an existing file must be a file we may write.
  std::string dir = ".";
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos)
    dir = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
      ::access(dir.c_str(), W_OK | X_OK) != 0) {
    error = "无法创建计算书文件：" + path + "（" + std::strerror(errno ? errno : ENOTDIR) + "）";
    return false;
  }
  if (::stat(path.c_str(), &st) == 0 &&
      (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0)) {
    error = "无法写入计算书文件：" + path + "（" +
            std::strerror(S_ISREG(st.st_mode) ? errno : EISDIR) + "）";
    return false;
  }
  return true;
}

std::string OutStd(const CString& s) { return s.str(); }
CString OutCs(const std::string& s) { return CString(s); }

std::string OutValidUtf8(const std::string& s) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(s.size());
  const size_t n = s.size();
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  size_t i = 0;
  while (i < n) {
    const unsigned char c = at(i);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // Length of the sequence the lead byte starts and the range of its
    // second byte, which rules out overlong forms, surrogates and code
    // points past U+10FFFF.
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0)
        lo = 0xA0;
      else if (c == 0xED)
        hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0)
        lo = 0x90;
      else if (c == 0xF4)
        hi = 0x8F;
    }
    size_t k = 1;
    while (k < len && i + k < n) {
      const unsigned char cc = at(i + k);
      if (k == 1 ? (cc < lo || cc > hi) : (cc < 0x80 || cc > 0xBF))
        break;
      ++k;
    }
    if (len != 0 && k == len)
      out.append(s, i, len);
    else
      out += kReplacement;
    i += k;
  }
  return out;
}

std::string OutXmlText(const std::string& s) {
  const std::string valid = OutValidUtf8(s);
  std::string out;
  out.reserve(valid.size());
  auto at = [&](size_t k) { return static_cast<unsigned char>(valid[k]); };
  for (size_t i = 0; i < valid.size(); ++i) {
    const unsigned char c = at(i);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
      continue;
    // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
    if (c == 0xEF && i + 2 < valid.size() && at(i + 1) == 0xBF && at(i + 2) >= 0xBE) {
      i += 2;
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

std::string COutputDevice::Pad(const std::string& utf8, int width, bool left) {
  int w = TextWidth(utf8);
  if (w >= width)
    return utf8;
  std::string fill(static_cast<size_t>(width - w), ' ');
  return left ? utf8 + fill : fill + utf8;
}

std::string COutputDevice::FormatStringWith(const std::string& s, int strWidth, uint32_t flag) {
  if (strWidth == 0)
    return s;
  return Pad(s, strWidth, (flag & OUTFLAG_LEFT) != 0);
}

namespace {

// The start of a printf conversion for a number: "%", then the field width
// (left-aligned under OUTFLAG_LEFT) when one is set.
std::string NumberFormatStart(int width, uint32_t flag) {
  std::string fmt = "%";
  if (width != 0) {
    if (flag & OUTFLAG_LEFT)
      fmt += "-";
    fmt += COutputDevice::FormatC("%d", width);
  }
  return fmt;
}

} // namespace

std::string COutputDevice::FormatIntWith(long v, bool isLong, int width, uint32_t flag) {
  std::string fmt = NumberFormatStart(width, flag);
  if (isLong)
    return FormatC((fmt + "ld").c_str(), v);
  return FormatC((fmt + "d").c_str(), static_cast<int>(v));
}

std::string COutputDevice::FormatRealWith(double v, bool isDouble, int width, int precision,
                                          uint32_t flag) {
  std::string fmt = NumberFormatStart(width, flag);
  if (precision >= 0) {
    int digits = precision;
    if (!(flag & OUTFLAG_FIXED)) {
      double a = std::fabs(v);
      double n = std::isfinite(a) ? std::floor(a) : 0.0;
      // Digits of the integer part plus the precision: the precision then
      // counts decimals under the "g" conversion.
      digits = n >= 1.0 ? DecimalDigits(n) + precision : precision + 1;
    }
    fmt += FormatC(".%d", digits);
  }
  if (flag & OUTFLAG_EXPONENT)
    fmt += "e";
  else if (flag & OUTFLAG_FIXED)
    fmt += isDouble ? "lf" : "f";
  else
    fmt += "g";
  return FormatC(fmt.c_str(), v);
}

COutputDevice::COutputDevice() : m_strTab(OutCs("\t")) {
  for (const StyleRow& r : kDefaultStyles) {
    auto st = std::make_unique<COutputTitleStyle>();
    st->m_bBold = r.bold;
    st->m_fSize = r.size;
    st->m_nAlignment = r.alignment;
    st->m_nNumbering = r.numbering;
    if (r.parent >= 0) {
      st->m_pParent = m_TitleStyles[static_cast<size_t>(r.parent)].get();
      st->m_pParent->m_Children.push_back(st.get());
    }
    m_TitleStyles.push_back(std::move(st));
  }
}

COutputDevice::~COutputDevice() = default;

int COutputDevice::SetWidth(int w) { return std::exchange(m_nWidth, w); }

int COutputDevice::SetStrWidth(int w) { return std::exchange(m_nStrWidth, w); }

uint32_t COutputDevice::SetFlag(uint32_t flag) { return std::exchange(m_dwFlag, flag); }

int COutputDevice::SetPrecision(int precision) { return std::exchange(m_nPrecision, precision); }

float COutputDevice::SetFontSize(float) { return 0.0f; }
int COutputDevice::SetAlignment(int) { return 0; }
COLORREF COutputDevice::SetFontColor(const COLORREF&) { return 0; }
void COutputDevice::Tab() { *this << m_strTab; }

COutputDevice& COutputDevice::Raised(const CString& s) { return *this << (CString("^") + s); }
void COutputDevice::SetTableType(int) {}
void COutputDevice::OutputTableHead() { TextTableHead(); }
void COutputDevice::NextCell() { TextTableNextCell(); }
void COutputDevice::EndTable() { TextTableEnd(); }
void COutputDevice::InsertPic(const CDib&) {}

CString COutputDevice::SetTabString(const CString& tab) { return std::exchange(m_strTab, tab); }

CString COutputDevice::FormatString(const CString& s) const {
  if (GetStrWidth() == 0)
    return s;
  return OutCs(FormatStringWith(OutStd(s), GetStrWidth(), GetFlag()));
}

CString COutputDevice::FormatNumber(int v) const {
  return OutCs(FormatIntWith(v, false, GetWidth(), GetFlag()));
}

CString COutputDevice::FormatNumber(long v) const {
  return OutCs(FormatIntWith(v, true, GetWidth(), GetFlag()));
}

CString COutputDevice::FormatNumber(double v) const {
  return OutCs(FormatRealWith(v, true, GetWidth(), GetPrecision(), GetFlag()));
}

CString COutputDevice::FormatNumber(float v) const {
  return OutCs(FormatRealWith(v, false, GetWidth(), GetPrecision(), GetFlag()));
}

// ---- title styles ----

int COutputDevice::GetTitleCount() const { return static_cast<int>(m_TitleStyles.size()); }

int COutputDevice::SetTitle(int index) {
  if (index < 0 || index >= GetTitleCount())
    throw std::invalid_argument("title style index out of range");
  int old = m_nCurTitle;
  m_nCurTitle = index;
  const COutputTitleStyle& st = *m_TitleStyles[static_cast<size_t>(index)];
  uint32_t w = GetFlag();
  w = st.m_bBold ? (w | OUTFLAG_BOLD) : (w & ~uint32_t(OUTFLAG_BOLD));
  SetFlag(w);
  w = GetFlag();
  w = st.m_bItalic ? (w | OUTFLAG_ITALIC) : (w & ~uint32_t(OUTFLAG_ITALIC));
  SetFlag(w);
  SetFontSize(st.m_fSize);
  SetAlignment(st.m_nAlignment);
  return old;
}

CString COutputDevice::TitleNumber() {
  if (m_nCurTitle < 0 || m_nCurTitle >= GetTitleCount())
    return CString();
  COutputTitleStyle& st = *m_TitleStyles[static_cast<size_t>(m_nCurTitle)];
  st.ResetDescendants();
  int n = ++st.m_nCounter;
  std::string text;
  if (st.m_nNumbering == 0) {
    std::string t = Numeral(n / 10);
    text = t + (t.empty() ? "" : "十") + Numeral(n % 10) + ". ";
  } else if (st.m_nNumbering == 1) {
    std::vector<int> counters;
    for (const COutputTitleStyle* p = &st; p && p->m_nNumbering == 1; p = p->m_pParent)
      counters.push_back(p->m_nCounter);
    for (auto it = counters.rbegin(); it != counters.rend(); ++it) {
      if (!text.empty())
        text += ".";
      text += FormatC("%d", *it);
    }
    text += " ";
  }
  return OutCs(text);
}

void COutputDevice::SetTextStyle(int index, bool bold, bool italic, float size, int alignment,
                                 int numbering) {
  if (index < 0)
    throw std::invalid_argument("negative text style index");
  if (index > GetTitleCount())
    return;
  if (index == GetTitleCount())
    m_TitleStyles.push_back(std::make_unique<COutputTitleStyle>());
  COutputTitleStyle& st = *m_TitleStyles[static_cast<size_t>(index)];
  st.m_bBold = bold;
  st.m_bItalic = italic;
  st.m_fSize = size;
  st.m_nAlignment = alignment;
  st.m_nNumbering = numbering;
}

// ---- tables ----

void COutputDevice::CreateTableHead(const CString& text, int width, uint32_t flag) {
  m_Heads.push_back(TableHead{text, width, flag});
  m_bInTable = true;
  m_bHeadPending = true;
}

template <class T>
void COutputDevice::WriteUnderHead(const T& v, const TableHead& h, bool isString) {
  int oldWidth = isString ? SetStrWidth(h.width) : SetWidth(h.width);
  uint32_t oldFlag = 0;
  if (h.flag != 0)
    oldFlag = SetFlag(h.flag);
  *this << v;
  if (isString)
    SetStrWidth(oldWidth);
  else
    SetWidth(oldWidth);
  if (h.flag != 0)
    SetFlag(oldFlag);
}

template <class T> void COutputDevice::TableCell(const T& v, bool isString) {
  if (m_bHeadPending)
    OutputTableHead();
  if (m_Heads.empty()) {
    // A cell without heads: keep the value rather than lose it.
    *this << v;
    return;
  }
  WriteUnderHead(v, m_Heads[static_cast<size_t>(m_nCellCount) % m_Heads.size()], isString);
  NextCell();
}

void COutputDevice::SetTableContent(const CString& v) { TableCell(v, true); }
void COutputDevice::SetTableContent(long v) { TableCell(v, false); }
void COutputDevice::SetTableContent(double v) { TableCell(v, false); }

void COutputDevice::TextTableHead() {
  for (const TableHead& h : m_Heads)
    WriteUnderHead(h.text, h, true);
  EndLine();
  m_nCellCount = 0;
  m_bHeadPending = false;
}

void COutputDevice::TextTableNextCell() {
  ++m_nCellCount;
  if (!m_Heads.empty() && m_nCellCount % HeadCount() == 0)
    EndLine();
}

void COutputDevice::TextTableEnd() {
  if (!m_Heads.empty() && m_nCellCount % HeadCount() != 0)
    EndLine();
  ClearTable();
}

void COutputDevice::ClearTable() {
  m_Heads.clear();
  m_nCellCount = 0;
  m_bInTable = false;
  m_bHeadPending = false;
}

void COutputDevice::FinishTable() {
  if (m_bHeadPending)
    OutputTableHead();
  if (m_bInTable)
    EndTable();
}
