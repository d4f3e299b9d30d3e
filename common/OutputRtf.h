// Calculation book as an RTF file: a rich-text document of its own filled
// like the rich edit device and saved as RTF when the book is closed.
#pragma once

#include "OutputRichEdit.h"
#include "RichText.h"

#include <memory>

class COutputRtf : public COutputDevice {
public:
  COutputRtf();
  ~COutputRtf() override;

  bool Close() override;
  COutputDevice& operator<<(double v) override;
  COutputDevice& operator<<(float v) override;
  COutputDevice& operator<<(long v) override;
  COutputDevice& operator<<(int v) override;
  COutputDevice& operator<<(const CString& s) override;
  COutputDevice& Raised(const CString& s) override;
  int SetWidth(int w) override;
  int SetStrWidth(int w) override;
  uint32_t SetFlag(uint32_t flag) override;
  float SetFontSize(float size) override;
  int SetAlignment(int alignment) override;
  COLORREF SetFontColor(const COLORREF& color) override;
  void EndLine() override;
  void InsertPic(const CDib& dib) override;
  bool Open() override;

  int GetWidth() const override;
  int GetStrWidth() const override;
  uint32_t GetFlag() const override;
  int GetPrecision() const override;
  int SetPrecision(int precision) override;

  const CRichTextDoc& Document() const { return m_Doc; }

private:
  CRichTextDoc m_Doc;
  std::unique_ptr<COutputRichEdit> m_pInner;
  bool m_bOpen = false;
  bool m_bWritten = true;
};
