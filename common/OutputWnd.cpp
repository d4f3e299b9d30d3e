// The book device that collects text for a window.
#include "OutputWnd.h"

bool COutputWnd::Open() { return true; }

void COutputWnd::AppendNumber(const CString& formatted) {
  if (GetFlag() & OUTFLAG_SUPERSCRIPT)
    m_strText += "^";
  m_strText += OutStd(formatted);
}

COutputDevice& COutputWnd::operator<<(double v) {
  AppendNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputWnd::operator<<(float v) {
  AppendNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputWnd::operator<<(long v) {
  AppendNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputWnd::operator<<(int v) {
  AppendNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputWnd::operator<<(const CString& s) {
  m_strText += OutStd(FormatString(s));
  return *this;
}

// The window is a text control: it breaks lines at CR LF.
void COutputWnd::EndLine() { m_strText += "\r\n"; }

bool COutputWnd::Close() {
  FinishTable();
  if (m_pWnd)
    m_pWnd->SetText(OutCs(m_strText));
  return true;
}
