// Helpers of the tests that write files and read them back with a reader of
// their own (a python script beside the tests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <vector>

#include <sys/wait.h>

namespace qdtest {

// A new empty folder in the temporary folder ($TMPDIR, else /tmp), removed
// with all it holds when the object goes; empty Path() when none could be
// made. The test run points $TMPDIR at a folder in memory where the machine
// has one: the tests save thousands of projects, each flushed to the disk.
class CTempFolder {
public:
  explicit CTempFolder(const std::string& prefix = "qdtest") {
    const char* base = getenv("TMPDIR");
    std::string tmpl =
        std::string(base && base[0] == '/' ? base : "/tmp") + "/" + prefix + "XXXXXX";
    if (mkdtemp(&tmpl[0]))
      m_Path = tmpl;
  }
  ~CTempFolder() {
    std::error_code ec;
    if (!m_Path.empty())
      std::filesystem::remove_all(m_Path, ec);
  }
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  const std::string& Path() const { return m_Path; }
  std::string File(const std::string& name) const { return m_Path + "/" + name; }
  bool Ok() const { return !m_Path.empty(); }

private:
  std::string m_Path;
};

// What the shell command prints on its standard output; status, when asked,
// is its exit status (-1 when it did not start or did not end by itself).
inline std::string RunCommand(const std::string& cmd, int* status = nullptr) {
  std::string out;
  int rc = -1;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
      out.append(buf, n);
    rc = pclose(p);
  }
  if (status)
    *status = rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Bytes as lower-case hexadecimal, two digits a byte (as the python
// readers print them).
inline std::string HexOf(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

} // namespace qdtest

// The readers run in the tests' long-lived python (RunTestScript there).
#include "ScriptServer.h"
