// The calculation-book writer's stream operators, manipulators and devices.
#include "Output.h"

#include <cmath>
#include <type_traits>

#include "OutputExcel.h"
#include "OutputRichEdit.h"
#include "OutputRtf.h"
#include "OutputTXT.h"
#include "OutputWnd.h"
#include "OutputWord.h"
#include "Real.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

COutput::COutput() = default;

COutput::~COutput() { DropDevice(); }

void COutput::DropDevice() {
  if (m_pDevice) {
    m_pDevice->Close();
    delete m_pDevice;
    m_pDevice = nullptr;
  }
}

bool COutput::OpenDevice(COutputDevice* dev) {
  if (!dev->Open()) {
    m_strError = dev->GetError();
    delete dev;
    return false;
  }
  m_pDevice = dev;
  m_strError = CString();
  return true;
}

namespace {

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

COutputDevice* MakeFileDevice(COutput::DEVICE_TYPE type) {
  switch (type) {
  case COutput::DEVICE_TXT:
    return new COutputTXT;
  case COutput::DEVICE_WORD:
    return new COutputWord;
  case COutput::DEVICE_EXCEL:
    return new COutputExcel;
  case COutput::DEVICE_RTF:
    return new COutputRtf;
  default:
    return nullptr;
  }
}

} // namespace

bool COutput::InitDevice(DEVICE_TYPE type, const CString& path, uint32_t mode) {
  std::string p = OutStd(path);
  if (type == DEVICE_WND || type == DEVICE_RICHEDIT || type < DEVICE_TXT || type > DEVICE_RTF) {
    m_strError = OutCs("计算书输出设备类型不能写入文件。");
    return false;
  }
  if (mode == 0 || p.empty()) {
    m_strError = OutCs("计算书文件路径或打开方式无效。");
    return false;
  }
  bool exists = FileExists(p);
  if ((mode & MODE_OPEN) && !(mode & MODE_CREATE) && !exists) {
    m_strError = OutCs("计算书文件不存在：" + p);
    return false;
  }
  if ((mode & MODE_CREATE) && !(mode & MODE_OPEN) && exists && ::unlink(p.c_str()) != 0) {
    m_strError = OutCs("无法删除原有的计算书文件：" + p + "（" + std::strerror(errno) + "）");
    return false;
  }
  DropDevice();
  COutputDevice* dev = MakeFileDevice(type);
  if (!dev) {
    m_strError = OutCs("此类计算书文件暂不能生成。");
    return false;
  }
  dev->SetPath(path);
  // The tools tell the user the book was written when this succeeds, so a
  // file that cannot be created or opened must fail here.
  return OpenDevice(dev);
}

bool COutput::InitDevice(DEVICE_TYPE type, IOutputWindow* wnd) {
  if (type != DEVICE_WND && type != DEVICE_RICHEDIT) {
    m_strError = OutCs("计算书输出设备类型不能写入窗口。");
    return false;
  }
  if (!wnd || (type == DEVICE_RICHEDIT && !wnd->GetRichEdit())) {
    m_strError = OutCs("没有可写入计算书的窗口。");
    return false;
  }
  DropDevice();
  COutputDevice* dev;
  if (type == DEVICE_WND)
    dev = new COutputWnd;
  else
    dev = new COutputRichEdit;
  dev->SetWindow(wnd);
  return OpenDevice(dev);
}

bool COutput::Close() {
  if (!m_pDevice)
    return true;
  bool ok = m_pDevice->Close();
  m_strError = ok ? CString() : m_pDevice->GetError();
  return ok;
}

CString COutput::GetError() const { return m_strError; }

namespace {

// Whether a text ends with an arithmetic operator, after which a negative
// number must be bracketed to read as one operand.
bool EndsWithOperator(const std::string& text) {
  for (const char* op : {"×", "*", "/", "÷", "+", "-", "−", "·"}) {
    const size_t n = std::strlen(op);
    if (text.size() >= n && text.compare(text.size() - n, n, op) == 0)
      return true;
  }
  return false;
}

} // namespace

template <class T> COutput& COutput::PutNumber(T v) {
  if (!m_pDevice)
    return *this;
  // A figure that is no finite number (a value worked out from damaged
  // data) is said in words: "inf" or "nan" reads as if it were a figure.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(v)) {
      *m_pDevice << CString(std::isnan(v) ? "（非数）" : v > 0 ? "（正无穷大）" : "（负无穷大）");
      m_strLast = "0";
      return *this;
    }
  }
  // Padded figures of tables and columns stay as they are.
  const bool bracket =
      v < 0 && EndsWithOperator(m_strLast) && !m_pDevice->InTable() && m_pDevice->GetWidth() == 0;
  if (bracket)
    *m_pDevice << CString("(");
  *m_pDevice << v;
  if (bracket)
    *m_pDevice << CString(")");
  m_strLast = "0";
  return *this;
}

COutput& COutput::operator<<(const CString& s) {
  if (m_pDevice)
    *m_pDevice << s;
  if (!s.IsEmpty())
    m_strLast = s.str().size() > 8 ? s.str().substr(s.str().size() - 8) : s.str();
  return *this;
}

COutput& COutput::Raised(const CString& s) {
  if (m_pDevice)
    m_pDevice->Raised(s);
  if (!s.IsEmpty())
    m_strLast = "^" + s.str().substr(s.str().size() > 7 ? s.str().size() - 7 : 0);
  return *this;
}

COutput& COutput::operator<<(const char* s) { return *this << OutCs(s ? s : ""); }

COutput& COutput::operator<<(int v) { return PutNumber(v); }

COutput& COutput::operator<<(long v) { return PutNumber(v); }

COutput& COutput::operator<<(float v) { return PutNumber(v); }

COutput& COutput::operator<<(double v) { return PutNumber(v); }

COutput& COutput::operator<<(const CReal& v) { return *this << v.toD(); }

COutput& COutput::operator<<(const COutputMani_Int& m) { return m.fn(*this, m.value); }
COutput& COutput::operator<<(const COutputMani_Float& m) { return m.fn(*this, m.value); }
COutput& COutput::operator<<(const COutputMani_Dword& m) { return m.fn(*this, m.value); }
COutput& COutput::operator<<(const COutputMani_CString& m) { return m.fn(*this, m.value); }
COutput& COutput::operator<<(const COutputMani_COLORREF& m) { return m.fn(*this, m.value); }

int COutput::SetPrecision(int precision) {
  return m_pDevice ? m_pDevice->SetPrecision(precision) : 0;
}

int COutput::SetWidth(int width) { return m_pDevice ? m_pDevice->SetWidth(width) : 0; }

int COutput::SetStrWidth(int width) { return m_pDevice ? m_pDevice->SetStrWidth(width) : 0; }

uint32_t COutput::SetFlag(uint32_t flag) { return m_pDevice ? m_pDevice->SetFlag(flag) : 0; }

uint32_t COutput::SetFlagAdd(uint32_t bits) {
  if (!m_pDevice)
    return 0;
  uint32_t old = m_pDevice->GetFlag();
  m_pDevice->SetFlag(old | bits);
  return old;
}

uint32_t COutput::SetFlagSub(uint32_t bits) {
  if (!m_pDevice)
    return 0;
  uint32_t old = m_pDevice->GetFlag();
  m_pDevice->SetFlag(old & ~bits);
  return old;
}

float COutput::SetFontSize(float size) { return m_pDevice ? m_pDevice->SetFontSize(size) : 0.0f; }

int COutput::SetAlignment(ALIGNMENT alignment) { return SetAlignment(static_cast<int>(alignment)); }

int COutput::SetAlignment(int alignment) {
  return m_pDevice ? m_pDevice->SetAlignment(alignment) : 0;
}

COLORREF COutput::SetFontColor(const COLORREF& color) {
  return m_pDevice ? m_pDevice->SetFontColor(color) : 0;
}

CString COutput::SetTabString(const CString& tab) {
  return m_pDevice ? m_pDevice->SetTabString(tab) : CString();
}

void COutput::SetTableType(TABLETYPE type) {
  if (m_pDevice)
    m_pDevice->SetTableType(type);
}

int COutput::SetTitle(int index) { return m_pDevice ? m_pDevice->SetTitle(index) : 0; }

void COutput::SetTextStyle(int index, bool bold, bool italic, float size, int alignment,
                           int numbering) {
  if (m_pDevice)
    m_pDevice->SetTextStyle(index, bold, italic, size, alignment, numbering);
}

void COutput::InsertPic(const CDib& dib) {
  if (m_pDevice)
    m_pDevice->InsertPic(dib);
}

void COutput::CreateTableHead(const CString& text, int width, uint32_t flag) {
  if (m_pDevice)
    m_pDevice->CreateTableHead(text, width, flag);
}

void COutput::SetTableContent(const CString& v) {
  if (m_pDevice)
    m_pDevice->SetTableContent(v);
}

void COutput::SetTableContent(long v) {
  if (m_pDevice)
    m_pDevice->SetTableContent(v);
}

void COutput::SetTableContent(double v) {
  if (m_pDevice)
    m_pDevice->SetTableContent(v);
}

void COutput::EndTable() {
  if (m_pDevice)
    m_pDevice->EndTable();
}

void COutput::EndLine() {
  if (!m_pDevice)
    return;
  m_pDevice->EndLine();
  m_strLast.clear();
  // A string width serves the line it was set on: left set, it would pad
  // the first pieces of the next line (an empty title number, an empty
  // subscript) with blanks.
  m_pDevice->SetStrWidth(0);
}

void COutput::Tab() {
  if (m_pDevice)
    m_pDevice->Tab();
  m_strLast.clear();
}

void COutput::TitleNumber() {
  if (m_pDevice)
    *m_pDevice << m_pDevice->TitleNumber();
}

// ---- manipulators ----

COutput& endl(COutput& o) {
  o.EndLine();
  return o;
}

COutput& tab(COutput& o) {
  o.Tab();
  return o;
}

COutput& title(COutput& o) {
  o.TitleNumber();
  return o;
}

COutput& sub(COutput& o) {
  o.SetFlagSub(OUTFLAG_SUBSCRIPT | OUTFLAG_SUPERSCRIPT);
  o.SetFlagAdd(OUTFLAG_SUBSCRIPT);
  return o;
}

COutput& super(COutput& o) {
  o.SetFlagSub(OUTFLAG_SUBSCRIPT | OUTFLAG_SUPERSCRIPT);
  o.SetFlagAdd(OUTFLAG_SUPERSCRIPT);
  return o;
}

COutput& normaltext(COutput& o) {
  o.SetFlagSub(OUTFLAG_SUBSCRIPT | OUTFLAG_SUPERSCRIPT);
  return o;
}

COutput& fontbold(COutput& o) {
  o.SetFlagAdd(OUTFLAG_BOLD);
  return o;
}

COutput& fontitalic(COutput& o) {
  o.SetFlagAdd(OUTFLAG_ITALIC);
  return o;
}

COutput& normalstyle(COutput& o) {
  o.SetFlagSub(OUTFLAG_BOLD | OUTFLAG_ITALIC);
  return o;
}

namespace {

COutput& ApplyPrecision(COutput& o, int n) {
  o.SetPrecision(n);
  return o;
}
COutput& ApplyWidth(COutput& o, int n) {
  o.SetWidth(n);
  return o;
}
COutput& ApplyStrWidth(COutput& o, int n) {
  o.SetStrWidth(n);
  return o;
}
COutput& ApplyFontSize(COutput& o, float s) {
  o.SetFontSize(s);
  return o;
}
COutput& ApplyAlignment(COutput& o, int a) {
  o.SetAlignment(a);
  return o;
}
COutput& ApplyFlag(COutput& o, uint32_t w) {
  o.SetFlag(w);
  return o;
}
COutput& ApplyFlagAdd(COutput& o, uint32_t w) {
  o.SetFlagAdd(w);
  return o;
}
COutput& ApplyFlagSub(COutput& o, uint32_t w) {
  o.SetFlagSub(w);
  return o;
}
COutput& ApplyTitle(COutput& o, int i) {
  o.SetTitle(i);
  return o;
}
COutput& ApplySub(COutput& o, const CString& s) { return o << sub << s << normaltext; }
// A power may be written as plain text marks it ("^2"): the manipulator
// raises it, so its caret is dropped here and nowhere else.
COutput& ApplySuper(COutput& o, const CString& s) {
  const std::string& t = s.str();
  o << super;
  o.Raised(!t.empty() && t[0] == '^' ? OutCs(t.substr(1)) : s);
  return o << normaltext;
}
COutput& ApplyFontColor(COutput& o, const COLORREF& c) {
  o.SetFontColor(c);
  return o;
}

} // namespace

COutputMani_Int precision(int n) { return {ApplyPrecision, n}; }
COutputMani_Int width(int n) { return {ApplyWidth, n}; }
COutputMani_Int strwidth(int n) { return {ApplyStrWidth, n}; }
COutputMani_Float fontsize(float size) { return {ApplyFontSize, size}; }
COutputMani_Int alignment(int a) { return {ApplyAlignment, a}; }
COutputMani_Dword flag(uint32_t w) { return {ApplyFlag, w}; }
COutputMani_Dword flagadd(uint32_t bits) { return {ApplyFlagAdd, bits}; }
COutputMani_Dword flagsub(uint32_t bits) { return {ApplyFlagSub, bits}; }
COutputMani_Int title(int index) { return {ApplyTitle, index}; }
COutputMani_CString sub(const CString& text) { return {ApplySub, text}; }
COutputMani_CString super(const CString& text) { return {ApplySuper, text}; }
COutputMani_COLORREF fontcolor(const COLORREF& color) { return {ApplyFontColor, color}; }
