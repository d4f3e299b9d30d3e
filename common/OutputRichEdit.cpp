// The book device that writes into a rich edit control.
#include "OutputRichEdit.h"

#include "Dib.h"

namespace {
const char* const kTextFace = "Arial";
}

bool COutputRichEdit::Open() {
  if (!m_pEdit && m_pWnd)
    m_pEdit = m_pWnd->GetRichEdit();
  if (!m_pEdit) {
    SetError(OutCs("没有可写入计算书的文本控件。"));
    return false;
  }
  m_Current = m_pEdit->GetSelectionCharFormat();
  m_Current.face = "Times New Roman";
  m_Saved = m_Current;
  m_pEdit->SetSelectionCharFormat(m_Current);
  m_pEdit->BeginWriting();
  m_bWriting = true;
  return true;
}

void COutputRichEdit::ReadCurrent() {
  m_Current = m_pEdit->GetSelectionCharFormat();
  m_Current.face = kTextFace;
}

void COutputRichEdit::Apply() { m_pEdit->SetSelectionCharFormat(m_Current); }

void COutputRichEdit::WriteText(const std::string& text) {
  if (!m_pEdit)
    return;
  ReadCurrent();
  Apply();
  m_pEdit->ReplaceSelection(OutCs(text));
}

COutputDevice& COutputRichEdit::operator<<(double v) {
  WriteText(OutStd(FormatNumber(v)));
  return *this;
}

COutputDevice& COutputRichEdit::operator<<(float v) {
  WriteText(OutStd(FormatNumber(v)));
  return *this;
}

COutputDevice& COutputRichEdit::operator<<(long v) {
  WriteText(OutStd(FormatNumber(v)));
  return *this;
}

COutputDevice& COutputRichEdit::operator<<(int v) {
  WriteText(OutStd(FormatNumber(v)));
  return *this;
}

COutputDevice& COutputRichEdit::operator<<(const CString& s) {
  const std::string& t = s.str();
  if (t.empty())
    return *this;
  WriteText(OutStd(FormatString(s)));
  return *this;
}

COutputDevice& COutputRichEdit::Raised(const CString& s) {
  WriteText(OutStd(s));
  return *this;
}

void COutputRichEdit::EndLine() { WriteText("\r\n"); }

uint32_t COutputRichEdit::SetFlag(uint32_t w) {
  uint32_t old = COutputDevice::SetFlag(w);
  if (!m_pEdit)
    return old;
  ReadCurrent();
  m_Current.bold = m_Saved.bold = (w & OUTFLAG_BOLD) != 0;
  Apply();
  ReadCurrent();
  m_Current.italic = m_Saved.italic = (w & OUTFLAG_ITALIC) != 0;
  Apply();
  if (w & OUTFLAG_SUBSCRIPT) {
    ReadCurrent();
    m_Saved = m_Current;
    m_Current.offset = 0;
    m_Current.height = m_Current.height * 3 / 4;
    Apply();
  } else if (!(w & OUTFLAG_SUPERSCRIPT)) {
    m_Current = m_Saved;
    Apply();
  }
  if (w & OUTFLAG_SUPERSCRIPT) {
    ReadCurrent();
    m_Saved = m_Current;
    m_Current.offset = m_Current.height / 3;
    m_Current.height = m_Current.height * 2 / 3;
    Apply();
  } else if (!(w & OUTFLAG_SUBSCRIPT)) {
    m_Current = m_Saved;
    Apply();
  }
  return old;
}

float COutputRichEdit::SetFontSize(float size) {
  float old = m_fFontSize;
  m_fFontSize = size;
  if (m_pEdit) {
    ReadCurrent();
    m_Current.height = m_Saved.height = static_cast<int32_t>(size * 20);
    Apply();
  }
  return old;
}

int COutputRichEdit::SetAlignment(int a) {
  int old = m_nAlignment;
  m_nAlignment = a;
  if (m_pEdit && a >= 0 && a <= 2)
    m_pEdit->SetParagraphAlignment(a);
  return old;
}

COLORREF COutputRichEdit::SetFontColor(const COLORREF& c) {
  COLORREF old = m_Color;
  m_Color = c;
  if (m_pEdit) {
    ReadCurrent();
    m_Current.autoColor = false;
    m_Current.color = c;
    Apply();
  }
  return old;
}

void COutputRichEdit::InsertPic(const CDib& dib) {
  if (!m_pEdit)
    return;
  CRichPicture pic;
  std::string error;
  if (!dib.ToPng(pic.png, error)) {
    SetError(OutCs(error));
    return;
  }
  CDib::Size size = dib.GetDimensions();
  pic.width = size.cx;
  pic.height = size.cy < 0 ? -size.cy : size.cy;
  m_pEdit->InsertPicture(pic);
}

bool COutputRichEdit::Close() {
  FinishTable();
  if (m_bWriting) {
    m_bWriting = false;
    m_pEdit->EndWriting();
  }
  return true;
}
