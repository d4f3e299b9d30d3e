// The abstract device of the calculation-book writer: the formatting state
// every device shares (widths, precision, flag word, tab string), the number
// and string formatting rules, the title styles with their numbering and the
// text-table protocol.
#pragma once

#include "String.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#ifndef QD_COLORREF_DEFINED
#define QD_COLORREF_DEFINED
typedef uint32_t COLORREF; // 0x00BBGGRR
#endif

class CDib;
class COutputTitleStyle;
class IRichEdit;

// Conversions between CString and std::string for the writer's own code.
std::string OutStd(const CString& s);
CString OutCs(const std::string& s);
// The text as well-formed UTF-8: each ill-formed sequence (each maximal
// subpart of one, as Unicode recommends) becomes U+FFFD. Every book writer
// passes its text through it where the text leaves for the file, so that no
// reader refuses the book for a stray byte.
std::string OutValidUtf8(const std::string& s);
// The text as the XML of a Word or Excel book can hold it: OutValidUtf8, then
// without the control characters other than tab, line feed and carriage
// return, and without U+FFFE and U+FFFF, which XML 1.0 does not allow.
std::string OutXmlText(const std::string& s);

// Flag word bits of the writer.
enum : uint32_t {
  OUTFLAG_LEFT = 0x2,
  OUTFLAG_DEFAULT = 0x4,
  OUTFLAG_FIXED = 0x1000,
  OUTFLAG_BOLD = 0x10000,
  OUTFLAG_ITALIC = 0x20000,
  OUTFLAG_EXPONENT = 0x40000,
  OUTFLAG_SUBSCRIPT = 0x80000,
  OUTFLAG_SUPERSCRIPT = 0x100000,
};

// What a window that shows a calculation book offers the writer. The report
// pages implement it on the GUI side; a window without a rich edit control
// returns null from GetRichEdit.
class IOutputWindow {
public:
  virtual ~IOutputWindow() = default;
  // Replaces the text the window shows.
  virtual void SetText(const CString& text) = 0;
  // The rich edit control of the window, or null.
  virtual IRichEdit* GetRichEdit() = 0;
};

class COutputDevice {
public:
  struct TableHead {
    CString text;
    int width = 0;
    uint32_t flag = 0; // 0 = keep the current flag word
  };

  COutputDevice();
  virtual ~COutputDevice();
  COutputDevice(const COutputDevice&) = delete;
  COutputDevice& operator=(const COutputDevice&) = delete;

  // Finishes the file or document. False when it could not be written; the
  // reason is in GetError().
  virtual bool Close() = 0;
  virtual COutputDevice& operator<<(double v) = 0;
  virtual COutputDevice& operator<<(float v) = 0;
  virtual COutputDevice& operator<<(long v) = 0;
  virtual COutputDevice& operator<<(int v) = 0;
  virtual COutputDevice& operator<<(const CString& s) = 0;
  // A raised run, as the super() manipulator writes it while the superscript
  // flag is set. Plain text marks it with a caret ("cm^2"); a device with
  // fonts raises the text itself. Any other string goes in as it stands.
  virtual COutputDevice& Raised(const CString& s);
  virtual int SetWidth(int w);
  virtual int SetStrWidth(int w);
  virtual uint32_t SetFlag(uint32_t flag);
  virtual float SetFontSize(float size);
  virtual int SetAlignment(int alignment);
  virtual COLORREF SetFontColor(const COLORREF& color);
  virtual void EndLine() = 0;
  virtual void Tab();
  virtual void SetTableType(int type);
  virtual void OutputTableHead();
  virtual void EndTable();
  virtual void InsertPic(const CDib& dib);
  // Opens the file, document or window. False when it cannot be opened; the
  // reason is in GetError().
  virtual bool Open() = 0;
  virtual void NextCell();

  // State that the writer reads and sets directly. A device that hands its
  // formatting to an inner device overrides these.
  virtual int GetWidth() const { return m_nWidth; }
  virtual int GetStrWidth() const { return m_nStrWidth; }
  virtual uint32_t GetFlag() const { return m_dwFlag; }
  virtual int GetPrecision() const { return m_nPrecision; }
  virtual int SetPrecision(int precision);

  CString SetTabString(const CString& tab);
  const CString& GetTabString() const { return m_strTab; }

  void SetPath(const CString& path) { m_strPath = path; }
  const CString& GetPath() const { return m_strPath; }
  void SetWindow(IOutputWindow* wnd) { m_pWnd = wnd; }
  IOutputWindow* GetWindow() const { return m_pWnd; }

  // Title styles (index 0 body text, 1 document title, 2 chapter, 3 to 5
  // numbered sections).
  int GetTitleCount() const;
  int SetTitle(int index);
  CString TitleNumber();
  void SetTextStyle(int index, bool bold, bool italic, float size, int alignment, int numbering);

  // Table protocol.
  void CreateTableHead(const CString& text, int width, uint32_t flag);
  void SetTableContent(const CString& v);
  void SetTableContent(long v);
  void SetTableContent(double v);
  bool InTable() const { return m_bInTable; }
  bool HeadPending() const { return m_bHeadPending; }

  // The last failure of the device, empty when none.
  const CString& GetError() const { return m_strError; }

  // Formatting rules shared by every device.
  CString FormatString(const CString& s) const;
  CString FormatNumber(int v) const;
  CString FormatNumber(long v) const;
  CString FormatNumber(double v) const;
  CString FormatNumber(float v) const;

  // The pure rules, for callers that hold the state elsewhere.
  static std::string FormatStringWith(const std::string& s, int strWidth, uint32_t flag);
  static std::string FormatIntWith(long v, bool isLong, int width, uint32_t flag);
  static std::string FormatRealWith(double v, bool isDouble, int width, int precision,
                                    uint32_t flag);
  // printf formatting under the "C" locale, whatever the process locale.
  static std::string FormatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
  // Width of a text as the system counts it: its length in GB18030 bytes, so
  // a Chinese character takes two columns as in the stored books.
  static int TextWidth(const std::string& utf8);
  // Pads a text with spaces to a width counted as TextWidth does.
  static std::string Pad(const std::string& utf8, int width, bool left);
  // Writes a whole file through a temporary file beside it, renamed over the
  // target only when everything was written: a failure leaves the old file.
  static bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);
  // Checks, without touching anything, that ReplaceFile can write the path.
  static bool CheckWritable(const std::string& path, std::string& error);

protected:
  void SetError(const CString& message) { m_strError = message; }
  // Writes the head row of a text table and clears the pending mark.
  void TextTableHead();
  void TextTableNextCell();
  void TextTableEnd();
  // Writes the pending head row and ends an open table: the first step of
  // every device's Close.
  void FinishTable();
  int HeadCount() const { return static_cast<int>(m_Heads.size()); }
  const std::vector<TableHead>& Heads() const { return m_Heads; }
  int CellCount() const { return m_nCellCount; }
  void SetCellCount(int n) { m_nCellCount = n; }
  void ClearTable();
  void SetHeadPending(bool b) { m_bHeadPending = b; }

  CString m_strPath;
  IOutputWindow* m_pWnd = nullptr;
  int m_nWidth = 0;
  int m_nStrWidth = 0;
  int m_nPrecision = -1;
  uint32_t m_dwFlag = OUTFLAG_DEFAULT;
  CString m_strTab;

private:
  template <class T> void TableCell(const T& v, bool isString);
  // Writes v with the head's width (the string width for a text) and, when
  // the head has one, its flag word; then puts both back.
  template <class T> void WriteUnderHead(const T& v, const TableHead& h, bool isString);

  std::vector<TableHead> m_Heads;
  int m_nCellCount = 0;
  bool m_bInTable = false;
  bool m_bHeadPending = false;
  std::vector<std::unique_ptr<COutputTitleStyle>> m_TitleStyles;
  int m_nCurTitle = 0;
  CString m_strError;
};
