// The book device that writes a plain text file.
#include "OutputTXT.h"

#include <cerrno>
#include <cstring>

COutputTXT::~COutputTXT() {
  if (m_pFile)
    std::fclose(m_pFile);
}

bool COutputTXT::Open() {
  // Appends to an existing file and creates a missing one; the writer has
  // already deleted the file when a new book was asked for.
  m_pFile = std::fopen(OutStd(m_strPath).c_str(), "ab");
  if (!m_pFile) {
    m_bFailed = true;
    SetError(OutCs("无法创建或打开计算书文件：" + OutStd(m_strPath) + "（" + std::strerror(errno) +
                   "）"));
    return false;
  }
  return true;
}

void COutputTXT::Write(const std::string& text) {
  if (!m_pFile || text.empty())
    return;
  const std::string bytes = OutValidUtf8(text);
  if (std::fwrite(bytes.data(), 1, bytes.size(), m_pFile) != bytes.size() ||
      std::fflush(m_pFile) != 0) {
    if (!m_bFailed)
      SetError(
          OutCs("写入计算书文件失败：" + OutStd(m_strPath) + "（" + std::strerror(errno) + "）"));
    m_bFailed = true;
  }
}

void COutputTXT::WriteNumber(const CString& formatted) {
  // A squared unit reads like mm^2 in plain text.
  if (GetFlag() & OUTFLAG_SUPERSCRIPT)
    Write("^");
  Write(OutStd(formatted));
}

COutputDevice& COutputTXT::operator<<(double v) {
  WriteNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputTXT::operator<<(float v) {
  WriteNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputTXT::operator<<(long v) {
  WriteNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputTXT::operator<<(int v) {
  WriteNumber(FormatNumber(v));
  return *this;
}

COutputDevice& COutputTXT::operator<<(const CString& s) {
  Write(OutStd(FormatString(s)));
  return *this;
}

void COutputTXT::EndLine() { Write("\n"); }

bool COutputTXT::Close() {
  FinishTable();
  if (m_pFile) {
    if (std::fclose(m_pFile) != 0 && !m_bFailed) {
      m_bFailed = true;
      SetError(OutCs("写入计算书文件失败：" + OutStd(m_strPath)));
    }
    m_pFile = nullptr;
  }
  return !m_bFailed;
}
