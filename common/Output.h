// The calculation-book writer: designs stream strings, numbers and
// manipulators into a COutput; the device it holds turns them into a text
// file, a window's text, a rich edit control, an RTF file, a Word document or
// an Excel workbook.
#pragma once

#include "OutputDevice.h"

class CReal;
class IRichEdit;

class COutput {
public:
  enum DEVICE_TYPE {
    DEVICE_TXT = 0,
    DEVICE_WORD = 1,
    DEVICE_EXCEL = 2,
    DEVICE_WND = 3,
    DEVICE_RICHEDIT = 4,
    DEVICE_RTF = 5,
  };
  enum ALIGNMENT { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_CENTER = 2 };
  enum TABLETYPE { TABLE_TEXT = 0, TABLE_WORD = 1 };
  // Opening modes of the file devices.
  enum : uint32_t { MODE_CREATE = 1, MODE_OPEN = 2 };

  COutput();
  ~COutput();
  COutput(const COutput&) = delete;
  COutput& operator=(const COutput&) = delete;

  // Makes a file device (text, Word, Excel, RTF). Mode 1 starts a new file
  // (an existing one is deleted first); mode 3 continues an existing one.
  // False when the arguments are refused or the file cannot be created or
  // opened; GetError() then says why.
  bool InitDevice(DEVICE_TYPE type, const CString& path, uint32_t mode);
  // Makes a window device: 3 (the window's text) or 4 (its rich edit control).
  bool InitDevice(DEVICE_TYPE type, IOutputWindow* wnd);
  // Finishes the file or document; false when it could not be written.
  bool Close();
  // Why the last InitDevice or Close failed; empty when it did not.
  CString GetError() const;
  COutputDevice* GetDevice() const { return m_pDevice; }

  COutput& operator<<(const CString& s);
  // A raised run: the super() manipulator's text.
  COutput& Raised(const CString& s);
  COutput& operator<<(const char* s);
  COutput& operator<<(int v);
  COutput& operator<<(long v);
  COutput& operator<<(float v);
  COutput& operator<<(double v);
  COutput& operator<<(const CReal& v);
  COutput& operator<<(COutput& (*fn)(COutput&)) { return fn(*this); }
  COutput& operator<<(const struct COutputMani_Int& m);
  COutput& operator<<(const struct COutputMani_Float& m);
  COutput& operator<<(const struct COutputMani_Dword& m);
  COutput& operator<<(const struct COutputMani_CString& m);
  COutput& operator<<(const struct COutputMani_COLORREF& m);

  int SetPrecision(int precision);
  int SetWidth(int width);
  int SetStrWidth(int width);
  uint32_t SetFlag(uint32_t flag);
  uint32_t SetFlagAdd(uint32_t bits);
  uint32_t SetFlagSub(uint32_t bits);
  float SetFontSize(float size);
  int SetAlignment(ALIGNMENT alignment);
  int SetAlignment(int alignment);
  COLORREF SetFontColor(const COLORREF& color);
  CString SetTabString(const CString& tab);
  void SetTableType(TABLETYPE type);
  int SetTitle(int index);
  void SetTextStyle(int index, bool bold, bool italic, float size, int alignment, int numbering);
  // Inserts a picture on the devices that show pictures; the caller keeps it.
  void InsertPic(const CDib& dib);

  void CreateTableHead(const CString& text, int width, uint32_t flag = 0);
  void SetTableContent(const CString& v);
  void SetTableContent(long v);
  void SetTableContent(double v);
  void EndTable();

  // Used by the manipulators.
  void EndLine();
  void Tab();
  void TitleNumber();

private:
  // Closes and deletes the device held, if any.
  void DropDevice();
  // Opens the new device and holds it; when it cannot be opened, takes its
  // error and deletes it.
  bool OpenDevice(COutputDevice* dev);

  // Writes a number; a negative one that follows an operator of the
  // expression being written is put in brackets ("×(-0.9962)").
  template <class T> COutput& PutNumber(T v);

  COutputDevice* m_pDevice = nullptr;
  CString m_strError;
  // The end of the text last written on this line (a number leaves "0").
  std::string m_strLast;
};

struct COutputMani_Int {
  COutput& (*fn)(COutput&, int);
  int value;
};
struct COutputMani_Float {
  COutput& (*fn)(COutput&, float);
  float value;
};
struct COutputMani_Dword {
  COutput& (*fn)(COutput&, uint32_t);
  uint32_t value;
};
struct COutputMani_CString {
  COutput& (*fn)(COutput&, const CString&);
  CString value;
};
struct COutputMani_COLORREF {
  COutput& (*fn)(COutput&, const COLORREF&);
  COLORREF value;
};

// Manipulators without argument.
COutput& endl(COutput& o);
COutput& tab(COutput& o);
COutput& title(COutput& o);
COutput& sub(COutput& o);
COutput& super(COutput& o);
COutput& normaltext(COutput& o);
COutput& fontbold(COutput& o);
COutput& fontitalic(COutput& o);
COutput& normalstyle(COutput& o);

// Manipulators with argument.
COutputMani_Int precision(int n);
COutputMani_Int width(int n);
COutputMani_Int strwidth(int n);
COutputMani_Float fontsize(float size);
COutputMani_Int alignment(int a);
COutputMani_Dword flag(uint32_t w);
COutputMani_Dword flagadd(uint32_t bits);
COutputMani_Dword flagsub(uint32_t bits);
COutputMani_Int title(int index);
COutputMani_CString sub(const CString& text);
COutputMani_CString super(const CString& text);
COutputMani_COLORREF fontcolor(const COLORREF& color);
