// Calculation book written into a rich edit control (a report page, or the
// document of the RTF device): character and paragraph formats follow the
// flag word, font size, alignment and colour.
#pragma once

#include "OutputDevice.h"
#include "RichText.h"

class COutputRichEdit : public COutputDevice {
public:
  COutputRichEdit() = default;
  // Writes into the given control instead of the window's.
  explicit COutputRichEdit(IRichEdit* edit) : m_pEdit(edit) {}

  bool Close() override;
  COutputDevice& operator<<(double v) override;
  COutputDevice& operator<<(float v) override;
  COutputDevice& operator<<(long v) override;
  COutputDevice& operator<<(int v) override;
  COutputDevice& operator<<(const CString& s) override;
  COutputDevice& Raised(const CString& s) override;
  uint32_t SetFlag(uint32_t flag) override;
  float SetFontSize(float size) override;
  int SetAlignment(int alignment) override;
  COLORREF SetFontColor(const COLORREF& color) override;
  void EndLine() override;
  void InsertPic(const CDib& dib) override;
  bool Open() override;

private:
  // Reads the selection's format into the current record with the face that
  // every written text takes.
  void ReadCurrent();
  void Apply();
  void WriteText(const std::string& text);

  IRichEdit* m_pEdit = nullptr;
  // Between Open and the first Close (a book may be closed twice).
  bool m_bWriting = false;
  CCharFormat m_Current;
  CCharFormat m_Saved;
  int m_nAlignment = 0;
  float m_fFontSize = 10.5f;
  COLORREF m_Color = 0;
};
