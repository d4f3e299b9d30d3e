// Shared helpers of the section tests: books written into a string and
// searched, relative comparisons, data checks, section tables (records are
// saved and read back with ReadBack.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Output.h"
#include "OutputDevice.h"
#include "ReadBack.h"
#include "SecRect.h"

class CObj;
class CSecBase;
class CSecData;

namespace sectest {

// A rectangle h × b set from its basic data.
inline CSecRect RectOf(double h, double b)
{
    CSecRect r;
    CSecData d;
    d[SEC_H] = h;
    d[SEC_B] = b;
    r.SetBasicData(d);
    return r;
}

// A window that keeps the text the writer hands it.
class TextWindow : public IOutputWindow {
public:
    void SetText(const CString& text) override { text_ = text.str(); }
    IRichEdit* GetRichEdit() override { return nullptr; }
    std::string text_;
};

// Runs a book into a window device and returns the text it shows.
inline std::string Book(const std::function<void(COutput&)>& write)
{
    TextWindow wnd;
    {
        COutput out;
        out.InitDevice(COutput::DEVICE_WND, &wnd);
        write(out);
        out.Close();
    }
    return wnd.text_;
}

inline double RelErr(double actual, double expected)
{
    return std::fabs(actual - expected) / std::fabs(expected);
}

// True when part stands anywhere in text.
inline bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The section's data check fails with exactly the expected message, or, with
// none expected (null), passes and leaves the message as it was.
::testing::AssertionResult CheckGives(const CSecBase& sec, const char* expected);

// The rows of a section table of the shared data (path below "sections/"),
// each as its comma-separated cells, without the heading row.
std::vector<std::vector<std::string>> ReadSectionCsv(const std::string& rel);

// The row of a section table whose designation (its second cell) is the
// given one, as its cells by the heading's column names; throws when the
// table or the row is missing.
std::map<std::string, std::string> SectionCsvRow(const std::string& rel, const std::string& designation);

// A table cell as a number.
double Num(const std::string& s);

// An I section's stored dimensions, in the order of its data, and the data
// they make.
struct IDims {
    double H, B1, B2, Tw, Tf1, Tf2, Rw, Rf, S, b1, b2;
};
CSecData IData(const IDims& d);

} // namespace sectest
