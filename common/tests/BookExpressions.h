// Re-computes the expressions of a calculation book as a checking engineer
// does: every line "name=expression=…=result unit" of the text book whose
// middle parts are plain arithmetic (numbers, + - × * / ÷, ^ for a power,
// round and square brackets, a sign only at the start of an operand or right
// after an opening bracket) must give the printed result within a relative
// tolerance. The reader is ours alone: it shares nothing with the writer.
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace booktest {

// The value of a plain arithmetic text, NaN when it is not one. A sign
// right after an operator ("3×-2") is refused: a book writes "3×(-2)".
inline double EvalArithmetic(std::string text)
{
    for (const char* times : {"×", "÷"})
        for (size_t at; (at = text.find(times)) != std::string::npos;)
            text.replace(at, std::string(times).size(), std::string(times) == "×" ? "*" : "/");
    for (char& c : text)
        c = c == '[' ? '(' : c == ']' ? ')' : c;
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t')
            t += c;
    size_t i = 0;
    bool bad = false;
    struct Parser {
        std::string& t;
        size_t& i;
        bool& bad;
        char Peek() const { return i < t.size() ? t[i] : '\0'; }
        double Primary()
        {
            if (Peek() == '(') {
                ++i;
                const double v = Sum(true);
                if (Peek() != ')')
                    bad = true;
                ++i;
                return v;
            }
            const char* begin = t.c_str() + i;
            if (!(*begin >= '0' && *begin <= '9') && *begin != '.') {
                bad = true;
                return 0.0;
            }
            char* end = nullptr;
            const double v = std::strtod(begin, &end);
            // Exponent forms are no way of a book's expression.
            if (end == begin ||
                std::string(begin, static_cast<size_t>(end - begin)).find_first_of("eExX") != std::string::npos)
                bad = true;
            i += static_cast<size_t>(end - begin);
            return v;
        }
        double Power()
        {
            const double base = Primary();
            if (Peek() != '^')
                return base;
            ++i;
            double sign = 1.0;
            if (Peek() == '-' || Peek() == '+')
                sign = t[i++] == '-' ? -1.0 : 1.0;
            return std::pow(base, sign * Power());
        }
        double Term(bool signAllowed)
        {
            double sign = 1.0;
            if (Peek() == '-' || Peek() == '+') {
                if (!signAllowed)
                    bad = true;
                sign = t[i++] == '-' ? -1.0 : 1.0;
            }
            double v = sign * Power();
            while (Peek() == '*' || Peek() == '/') {
                const char op = t[i++];
                if (Peek() == '-' || Peek() == '+')
                    bad = true;
                const double r = Power();
                v = op == '*' ? v * r : v / r;
            }
            return v;
        }
        double Sum(bool signAllowed)
        {
            double v = Term(signAllowed);
            while (Peek() == '+' || Peek() == '-') {
                const char op = t[i++];
                const double r = Term(false);
                v = op == '+' ? v + r : v - r;
            }
            return v;
        }
    } p{t, i, bad};
    if (t.empty())
        return std::nan("");
    const double v = p.Sum(true);
    return bad || i != t.size() ? std::nan("") : v;
}

// A line that does not re-compute, with what its expression gives.
struct SBookMiss {
    std::string line;
    std::string expression;
    double computed = 0.0;
    double printed = 0.0;
};

// The lines of a book whose arithmetic parts miss what the line gives them.
// A line "name=expression=…=result unit" is cut where a comparison starts
// ("<=", "≤", ">" …: the verdict's limit is no result) and at each "=";
// every part that is plain arithmetic must give the part after it: its
// value when that is arithmetic too, else the number it starts with (a
// result with its unit: "=70.375kN=70374.94 N" compares 70.375). Allowed:
// rel (relative) and half a unit of the result's last printed digit.
// checked counts the parts re-computed.
inline std::vector<SBookMiss> BookMisses(const std::string& book, double rel, int* checked = nullptr)
{
    std::vector<SBookMiss> misses;
    int count = 0;
    std::istringstream lines(book);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string body = line;
        for (const char* cmp : {"<=", ">=", "≤", "≥", "＜", "＞", "<", ">", "≈"}) {
            const size_t at = body.find(cmp);
            if (at != std::string::npos)
                body.erase(at);
        }
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t at; (at = body.find('=', from)) != std::string::npos; from = at + 1)
            parts.push_back(body.substr(from, at - from));
        parts.push_back(body.substr(from));
        for (size_t k = 1; k + 1 < parts.size(); ++k) {
            const double v = EvalArithmetic(parts[k]);
            if (std::isnan(v))
                continue;
            double given = EvalArithmetic(parts[k + 1]);
            double unit = 0.0;
            if (std::isnan(given)) {
                std::string next = parts[k + 1];
                const size_t lead = next.find_first_not_of(" \t");
                if (lead == std::string::npos)
                    continue;
                next = next.substr(lead);
                if (!(next[0] == '-' || (next[0] >= '0' && next[0] <= '9')))
                    continue;
                char* end = nullptr;
                given = std::strtod(next.c_str(), &end);
                const std::string digits(next.c_str(), static_cast<size_t>(end - next.c_str()));
                if (end == next.c_str() || digits.find_first_of("eExX") != std::string::npos)
                    continue;
                const size_t dot = digits.find('.');
                unit = std::pow(10.0, -(dot == std::string::npos ? 0.0 : double(digits.size() - dot - 1)));
            }
            ++count;
            if (std::fabs(v - given) > 0.5 * unit + rel * std::fabs(given))
                misses.push_back({line, parts[k], v, given});
        }
    }
    if (checked)
        *checked = count;
    return misses;
}

// The misses as text for a test's message.
inline std::string Describe(const std::vector<SBookMiss>& misses)
{
    std::string out;
    for (const SBookMiss& m : misses) {
        std::ostringstream s;
        s << m.expression << " gives " << m.computed << ", printed " << m.printed << "  | " << m.line << "\n";
        out += s.str();
    }
    return out;
}

// Lines where a negative number follows an operator unbracketed ("×-0.99").
inline std::vector<std::string> UnbracketedNegatives(const std::string& book)
{
    std::vector<std::string> found;
    std::istringstream lines(book);
    for (std::string line; std::getline(lines, line);) {
        for (const char* op : {"×-", "*-", "/-", "+-", "÷-"}) {
            const size_t at = line.find(op);
            if (at != std::string::npos) {
                const size_t after = at + std::string(op).size();
                if (after < line.size() && ((line[after] >= '0' && line[after] <= '9') || line[after] == '.')) {
                    found.push_back(line);
                    break;
                }
            }
        }
    }
    return found;
}

// A whole book as a checking engineer re-reads it: at least `atLeast`
// expression lines re-computed, each within 0.5 % of its printed result, and
// no negative operand left unbracketed.
inline ::testing::AssertionResult Recomputes(const std::string& book, int atLeast)
{
    int checked = 0;
    const std::vector<SBookMiss> misses = BookMisses(book, 0.005, &checked);
    if (checked < atLeast)
        return ::testing::AssertionFailure() << checked << " expression lines re-computed\n" << book;
    if (!misses.empty())
        return ::testing::AssertionFailure() << Describe(misses);
    const std::vector<std::string> bare = UnbracketedNegatives(book);
    if (!bare.empty())
        return ::testing::AssertionFailure() << "unbracketed: " << bare.front();
    return ::testing::AssertionSuccess();
}

} // namespace booktest
