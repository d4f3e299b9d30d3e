// Calculation book as a plain text file (UTF-8, lines ending in "\n").
#pragma once

#include "OutputDevice.h"

#include <cstdio>

class COutputTXT : public COutputDevice {
public:
  COutputTXT() = default;
  ~COutputTXT() override;

  bool Close() override;
  COutputDevice& operator<<(double v) override;
  COutputDevice& operator<<(float v) override;
  COutputDevice& operator<<(long v) override;
  COutputDevice& operator<<(int v) override;
  COutputDevice& operator<<(const CString& s) override;
  void EndLine() override;
  bool Open() override;

private:
  void Write(const std::string& text);
  void WriteNumber(const CString& formatted);

  std::FILE* m_pFile = nullptr;
  bool m_bFailed = false;
};
