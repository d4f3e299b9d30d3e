// The value-list parsers of the library dialogs: the lenient range list of
// the stud and plate dialogs and the strict batch values of the rebar
// schemes, over one number reader.
#include "RangeList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "WndData.h"

namespace {

enum class ERead { None, Finite, NonFinite };

// The one number reader: the leading number of the text, none, a finite
// value, or a number that is no finite value ("inf", "nan", "1e400"). A
// minus sign is no part of a number here: in both grammars it makes a range.
ERead ReadLeading(const std::string& text, double& value)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    size_t j = i;
    if (j < text.size() && text[j] == '+')
        ++j;
    if (j >= text.size())
        return ERead::None;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '.' && j + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[j + 1])));
    if (digit && ScanLeadingReal(CString(text.substr(i)), value))
        return ERead::Finite;
    if (digit || c == 'i' || c == 'n')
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

namespace {

bool Blank(const std::string& s)
{
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// One batch item's values; false when it is off the grammar.
bool ReadBatchItem(const std::string& item, const CReal& defaultStep, std::vector<CReal>& out)
{
    double lower = 0;
    const size_t dash = item.find('-');
    if (ReadLeading(item.substr(0, dash), lower) != ERead::Finite)
        return false;
    out.push_back(lower);
    if (dash == std::string::npos)
        return true;
    const std::string rest = item.substr(dash + 1);
    const size_t at = rest.find('@');
    const std::string upperText = rest.substr(0, at);
    const std::string stepText = at == std::string::npos ? std::string() : rest.substr(at + 1);
    if (Blank(upperText)) {
        double ignored = 0;
        return stepText.empty() || ReadLeading(stepText, ignored) == ERead::Finite;
    }
    double upper = 0;
    if (ReadLeading(upperText, upper) != ERead::Finite)
        return false;
    out.push_back(upper);
    double step = defaultStep.toD();
    if (!Blank(stepText)) {
        // A negative step is off the grammar: its minus would start a range.
        if (ReadLeading(stepText, step) != ERead::Finite)
            return false;
    }
    if (CReal(step) == 0.0)
        step = defaultStep.toD();
    if (!(CReal(lower) > 0.0 && CReal(upper) > 0.0))
        return true;
    if (!(step > 0))
        return false;
    const double lo = std::min(lower, upper), hi = std::max(lower, upper);
    for (int64_t k = 1; CReal(lo + static_cast<double>(k) * step) < hi; ++k) {
        out.push_back(lo + static_cast<double>(k) * step);
        if (out.size() > kMaxRangeValues)
            return false;
    }
    return true;
}

} // namespace

bool ParseBatchValues(const CString& text, std::vector<CReal>& values, const CReal& defaultStep)
{
    values.clear();
    const std::string s = text.str();
    if (s.empty())
        return true;
    std::vector<std::string> items;
    size_t pos = 0;
    while (true) {
        const size_t comma = s.find(',', pos);
        if (comma == std::string::npos) {
            // The piece after the last comma counts unless it is empty.
            if (pos < s.size() || items.empty())
                items.push_back(s.substr(pos));
            break;
        }
        items.push_back(s.substr(pos, comma - pos));
        pos = comma + 1;
    }
    std::vector<CReal> all;
    for (const std::string& item : items)
        if (!ReadBatchItem(item, defaultStep, all) || all.size() > kMaxRangeValues)
            return false;
    values = std::move(all);
    return true;
}
