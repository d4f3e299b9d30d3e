// The book device that writes an RTF file.
#include "OutputRtf.h"

#include "RtfWriter.h"

COutputRtf::COutputRtf() = default;
COutputRtf::~COutputRtf() = default;

bool COutputRtf::Open() {
  std::string error;
  // The file is written at Close; make sure now that it can be, so the
  // caller learns of a bad path before the book is built.
  if (!CheckWritable(OutStd(m_strPath), error)) {
    SetError(OutCs(error));
    return false;
  }
  m_Doc.Clear();
  m_pInner = std::make_unique<COutputRichEdit>(&m_Doc);
  m_pInner->Open();
  m_bOpen = true;
  return true;
}

bool COutputRtf::Close() {
  if (!m_bOpen)
    return m_bWritten;
  FinishTable();
  std::string error;
  m_bWritten = ReplaceFile(OutStd(m_strPath), CRtfWriter::ToRtf(m_Doc), error);
  if (!m_bWritten)
    SetError(OutCs(error));
  m_bOpen = false;
  m_pInner->Close();
  return m_bWritten;
}

COutputDevice& COutputRtf::operator<<(double v) {
  if (m_pInner)
    *m_pInner << v;
  return *this;
}

COutputDevice& COutputRtf::operator<<(float v) {
  if (m_pInner)
    *m_pInner << v;
  return *this;
}

COutputDevice& COutputRtf::operator<<(long v) {
  if (m_pInner)
    *m_pInner << v;
  return *this;
}

COutputDevice& COutputRtf::operator<<(int v) {
  if (m_pInner)
    *m_pInner << v;
  return *this;
}

COutputDevice& COutputRtf::operator<<(const CString& s) {
  if (m_pInner)
    *m_pInner << s;
  return *this;
}

COutputDevice& COutputRtf::Raised(const CString& s) {
  if (m_pInner)
    m_pInner->Raised(s);
  return *this;
}

int COutputRtf::SetWidth(int w) { return m_pInner ? m_pInner->SetWidth(w) : 0; }
int COutputRtf::SetStrWidth(int w) { return m_pInner ? m_pInner->SetStrWidth(w) : 0; }
uint32_t COutputRtf::SetFlag(uint32_t f) { return m_pInner ? m_pInner->SetFlag(f) : 0; }
float COutputRtf::SetFontSize(float s) { return m_pInner ? m_pInner->SetFontSize(s) : 0.0f; }
int COutputRtf::SetAlignment(int a) { return m_pInner ? m_pInner->SetAlignment(a) : 0; }
COLORREF COutputRtf::SetFontColor(const COLORREF& c) {
  return m_pInner ? m_pInner->SetFontColor(c) : 0;
}
void COutputRtf::EndLine() {
  if (m_pInner)
    m_pInner->EndLine();
}
void COutputRtf::InsertPic(const CDib& dib) {
  if (m_pInner)
    m_pInner->InsertPic(dib);
}
int COutputRtf::GetWidth() const { return m_pInner ? m_pInner->GetWidth() : 0; }
int COutputRtf::GetStrWidth() const { return m_pInner ? m_pInner->GetStrWidth() : 0; }
uint32_t COutputRtf::GetFlag() const {
  return m_pInner ? m_pInner->GetFlag() : COutputDevice::GetFlag();
}
int COutputRtf::GetPrecision() const { return m_pInner ? m_pInner->GetPrecision() : -1; }
int COutputRtf::SetPrecision(int p) { return m_pInner ? m_pInner->SetPrecision(p) : -1; }
