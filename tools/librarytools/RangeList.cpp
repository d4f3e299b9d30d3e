#include "RangeList.h"

#include <cctype>
#include <cmath>

#include "WndData.h"

namespace {

enum class ERead { None, Finite, NonFinite };

// The leading number of the text: none, a finite value, or a number that is
// no finite value ("inf", "nan", "1e400").
ERead ReadLeading(const std::string& text, double& value)
{
    if (ScanReal(CString(text), value))
        return ERead::Finite;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i >= text.size())
        return ERead::None;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'i' || c == 'n')
        return ERead::NonFinite;
    return ERead::None;
}

// One item's values; false when the item must be left out.
bool ReadItem(const std::string& item, double defaultStep, std::vector<CReal>& out)
{
    const size_t dash = item.find('-');
    double a = 0;
    if (ReadLeading(item.substr(0, dash), a) != ERead::Finite)
        return false;
    if (dash == std::string::npos) {
        out.push_back(a);
        return true;
    }
    double step = defaultStep;
    const size_t at = item.rfind('@');
    if (at != std::string::npos && at > dash) {
        double s = 0;
        const ERead r = ReadLeading(item.substr(at + 1), s);
        if (r == ERead::NonFinite)
            return false;
        if (r == ERead::Finite)
            step = s;
    }
    // A step of 0 or less never reaches the end.
    if (!(step > 0))
        return false;
    double b = a;
    const std::string end = item.substr(item.rfind('-') + 1);
    const ERead r = ReadLeading(end, b);
    if (r == ERead::NonFinite)
        return false;
    if (r == ERead::None)
        b = a;
    for (CReal v = a; b >= v; v += step) {
        out.push_back(v);
        if (out.size() > kMaxRangeValues)
            return true;
    }
    return true;
}

} // namespace

bool ParseRangeList(const CString& text, std::vector<CReal>& values, double defaultStep)
{
    const std::string s = text.str();
    size_t pos = 0;
    std::vector<CReal> all;
    while (true) {
        const size_t comma = s.find(',', pos);
        const std::string item = s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        std::vector<CReal> got;
        if (ReadItem(item, defaultStep, got))
            for (const CReal& v : got)
                if (v.toD() > 0)
                    all.push_back(v);
        if (all.size() > kMaxRangeValues) {
            values.clear();
            return false;
        }
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    values.insert(values.end(), all.begin(), all.end());
    return true;
}
