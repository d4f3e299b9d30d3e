// Helpers of the design-code tests: a section whose type key and properties
// are given numbers (so the oracles do not depend on the section model's own
// property computation), steels, and books written through the text device.
#pragma once

#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Mat.h"
#include "Output.h"
#include "Rt2D.h"
#include "SecBase.h"

namespace codetest {

// A section of any type key with its dimensions and properties set by id.
class FakeSec : public CSecBase {
public:
    FakeSec(const char* key, std::initializer_list<std::pair<const int, double>> values, double maxT = 0.0,
            int machine = SEC_MACHINE_WELD)
        : m_key(key), m_maxT(maxT)
    {
        for (const auto& v : values)
            m_Data[v.first] = v.second;
        m_nMachineType = machine;
        m_bGraphChg = false;
    }
    void SetValue(int id, double v) { m_Data[id] = v; }

    CObj* Clone() const override { return new FakeSec(*this); }
    void CopyFrom(const CObj&) override {}
    CString GetType() const override { return m_key; }
    CString GetDesc() const override { return m_key; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    CReal GetMaxT() const override { return m_maxT; }
    CRt2D GetRt2D() const override { return CRt2D(); }
    CString GetDefaultDesc() const override { return m_key; }
    bool IsBasicData() const override { return true; }
    bool CheckData(CString&) const override { return true; }
    void GenGraph(bool, bool) const override {}

protected:
    bool CompSameType(const CObj&) const override { return true; }
    void GenAdvanceData() override {}
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void OutputBasic(COutput&) override {}
    void OutputAdvance(COutput&) override {}
    void GenMechanic() const override {}
    CReal GetMechanic(int) const override { return 0.0; }

private:
    CString m_key;
    double m_maxT;
};

// A steel of the grade (14 Q235, 15 Q345 …) with its yield strength.
inline CPtr<CMat> Steel(int grade = QD_STEEL_Q235, double fy = 235.0, double E = 206000.0)
{
    CMatSteel* s = new CMatSteel;
    s->SetTypeDetail(grade);
    s->SetFy(fy);
    s->SetE(E);
    s->SetPoisson(0.3);
    return CPtr<CMat>(s);
}

// Writes a book through the plain-text device and returns the file's text.
inline std::string TextBook(const std::function<void(COutput&)>& write)
{
    char path[] = "/tmp/qdcodebookXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return std::string();
    close(fd);
    {
        COutput out;
        EXPECT_TRUE(out.InitDevice(COutput::DEVICE_TXT, CString(path), COutput::MODE_CREATE));
        write(out);
        EXPECT_TRUE(out.Close());
    }
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::remove(path);
    return ss.str();
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace codetest
