#pragma once
// Helpers of the tests of the libraries filled from default data files:
// a program folder of the test's own with hand-made data files, the
// calculation-book lines and little-endian bytes. What the libraries report
// is read with a CMessageCollector.

#include "AppPath.h"
#include "DataFile.h"
#include "MessageSink.h"
#include "ElementTestUtil.h"
#include "Output.h"
#include "OutputDevice.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Points the program folder at a private folder whose Tool/ele/Data the
// test fills; the real program folder comes back at the end.
class FakeProgramDir {
public:
    FakeProgramDir()
    {
        std::filesystem::create_directories(DataDir());
        SetExeDir(m_dir.Path().c_str());
    }
    ~FakeProgramDir() { SetExeDir(CString()); }
    std::string DataDir() const { return m_dir.File("Tool/ele/Data"); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(DataDir() + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    qdtest::CTempFolder m_dir;
};

// Little-endian int32 and float32 values, as the default files hold them.
class LeBytes {
public:
    LeBytes& Int(int32_t v)
    {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    LeBytes& Float(float f)
    {
        uint32_t u = 0;
        std::memcpy(&u, &f, 4);
        return Int(static_cast<int32_t>(u));
    }
    std::vector<uint8_t> bytes;
};

class LinesWindow : public IOutputWindow {
public:
    void SetText(const CString& text) override { text_ = text.str(); }
    IRichEdit* GetRichEdit() override { return nullptr; }
    std::string text_;
};

// The plain-text lines a calculation-book writer produces.
template <class F>
std::vector<std::string> OutputLines(F&& write)
{
    LinesWindow wnd;
    {
        COutput out;
        EXPECT_TRUE(out.InitDevice(COutput::DEVICE_WND, &wnd));
        write(out);
        out.Close();
    }
    std::vector<std::string> lines;
    std::istringstream in(wnd.text_);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The data lines of one of the project's data source files (element/data),
// split at commas; comment lines and the header left out.
inline std::vector<std::vector<std::string>> SourceRows(const std::string& name)
{
    std::ifstream in(std::string(QD_TEST_SOURCE_DIR) + "/../data/" + name);
    std::vector<std::vector<std::string>> rows;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, ',');)
            cells.push_back(c);
        rows.push_back(cells);
    }
    return rows;
}
