// The plain text log: opening its file, numbering the runs and writing the
// entries.
#include "Log.h"

#include "OutputDevice.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

CLogFile::~CLogFile() { Close(); }

void CLogFile::Close() {
  if (m_pFile) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
}

std::tm CLogFile::Now() const {
  std::time_t t = m_pClock ? m_pClock() : std::time(nullptr);
  std::tm tmv{};
  localtime_r(&t, &tmv);
  return tmv;
}

bool CLogFile::Open(const CString& folder, const CString& name) {
  if (!m_bEnabled)
    return false;
  std::string path = folder.str();
  if (!path.empty() && path.back() != '/')
    path += '/';
  path += name.str() + ".log";
  Close();

  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
      m_bEnabled = false;
      return false;
    }
    m_nRun = 1;
    m_nEntry = 1;
    std::string line;
    int c;
    auto scanLine = [&]() {
      if (!line.empty() && line[0] == '*') {
        char w1[256], w2[256];
        long n = 0;
        // A banner line: stars, the run number, stars. A star line without
        // a number leaves the run as it is.
        if (std::sscanf(line.c_str(), "%255s%ld%255s", w1, &n, w2) >= 2)
          m_nRun = n + 1;
      }
      line.clear();
    };
    while ((c = std::fgetc(in)) != EOF) {
      if (c == '\n')
        scanLine();
      else
        line += static_cast<char>(c);
    }
    scanLine();
    std::fclose(in);
  }
  m_pFile = std::fopen(path.c_str(), "ab");
  if (!m_pFile) {
    m_bEnabled = false;
    return false;
  }
  std::tm now = Now();
  std::string head =
      COutputDevice::FormatC("********************** %ld **********************\n", m_nRun) +
      COutputDevice::FormatC("%d年%d月%d日\n", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
  if (std::fwrite(head.data(), 1, head.size(), m_pFile) != head.size() ||
      std::fflush(m_pFile) != 0) {
    Close();
    return false;
  }
  return true;
}

bool CLogFile::Log(const CString& first, const CString& second) {
  if (!m_pFile || !m_bEnabled)
    return false;
  if (first == m_strLastFirst && second == m_strLastSecond)
    return true;
  std::tm now = Now();
  std::string line =
      COutputDevice::Pad(COutputDevice::FormatC("%ld.%ld", m_nRun, m_nEntry), 7, true) +
      COutputDevice::Pad(COutputDevice::FormatC("%d:%d:%d", now.tm_hour, now.tm_min, now.tm_sec),
                         10, true) +
      COutputDevice::Pad(first.str(), 14, true) + second.str() + "\n";
  if (std::fwrite(line.data(), 1, line.size(), m_pFile) != line.size() || std::fflush(m_pFile) != 0)
    return false;
  ++m_nEntry;
  m_strLastFirst = first;
  m_strLastSecond = second;
  return true;
}
