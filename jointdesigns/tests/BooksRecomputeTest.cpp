// Every joint kind's calculation book, at its defaults and under one load of
// mixed signs, re-computes from its printed operands: each line of the form
// "name=formula=arithmetic=result[unit]" has its arithmetic evaluated here,
// independently of the code that wrote it, and must give the printed result
// within the printed rounding (half a unit of the last printed digit, a
// relative 1e-3 at least, as the operands are printed rounded too). Lines
// whose arithmetic this reader cannot evaluate are counted, not judged.
// No book prints "inf", "nan", a number of more than 10 significant digits,
// a bracket it does not close, an empty formula or operands ("A=="), or
// operand text left over from a computation at the start of a line.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>

#include "LinkColumn.h"
#include "Link_BC_HH_SR_DV.h"
#include "MixedSignSupport.h"
#include "Output.h"

namespace {

struct SStillWrong {
    const char* kind;   // the joint kind's key
    const char* prefix; // the start of the book line (leading tabs dropped, a
                        // line starting "=" joined to the one before)
    const char* reason;
};

// None is left; a line whose operands cannot yet be printed to give its
// result is listed here with why.
const std::vector<SStillWrong> kStillWrong;

bool StartsWith(const std::string& s, size_t at, const char* p)
{
    return s.compare(at, std::char_traits<char>::length(p), p) == 0;
}

// A recursive-descent reader of the books' arithmetic: + − × * · / ÷ ^,
// ( ) [ ] | |, √, sqrt max min abs arctan, numbers with an optional e
// exponent. Spaces are dropped first.
class CArithmetic {
public:
    explicit CArithmetic(const std::string& text)
    {
        for (char c : text)
            if (c != ' ')
                t_ += c;
    }

    // False when the text is not arithmetic this reader knows.
    bool Evaluate(double& v)
    {
        v = Expr();
        return ok_ && i_ == t_.size();
    }

private:
    bool Eat(const char* p)
    {
        if (!StartsWith(t_, i_, p))
            return false;
        i_ += std::char_traits<char>::length(p);
        return true;
    }

    double Expr()
    {
        double v = Term();
        while (ok_) {
            if (Eat("+"))
                v += Term();
            else if (Eat("-"))
                v -= Term();
            else
                break;
        }
        return v;
    }

    double Term()
    {
        double v = Unary();
        while (ok_) {
            if (Eat("×") || Eat("*") || Eat("·"))
                v *= Unary();
            else if (Eat("/") || Eat("÷"))
                v /= Unary();
            else
                break;
        }
        return v;
    }

    double Unary()
    {
        if (Eat("-"))
            return -Unary();
        if (Eat("+"))
            return Unary();
        const double b = Primary();
        return Eat("^") ? std::pow(b, Unary()) : b;
    }

    double Closed(const char* close)
    {
        const double v = Expr();
        ok_ = ok_ && Eat(close);
        return v;
    }

    double Primary()
    {
        if (!ok_)
            return 0.0;
        if (Eat("("))
            return Closed(")");
        if (Eat("["))
            return Closed("]");
        if (Eat("|"))
            return std::fabs(Closed("|"));
        if (Eat("√"))
            return std::sqrt(Primary());
        const char* const fns[] = {"sqrt(", "max(", "min(", "abs(", "arctan("};
        for (const char* fn : fns)
            if (Eat(fn)) {
                std::vector<double> a = {Expr()};
                while (ok_ && Eat(","))
                    a.push_back(Expr());
                ok_ = ok_ && Eat(")");
                const std::string f = fn;
                if (f == "max(" || f == "min(") {
                    double r = a[0];
                    for (double x : a)
                        r = f == "max(" ? std::fmax(r, x) : std::fmin(r, x);
                    return r;
                }
                ok_ = ok_ && a.size() == 1;
                return f == "sqrt(" ? std::sqrt(a[0]) : f == "abs(" ? std::fabs(a[0]) : std::atan(a[0]);
            }
        const size_t start = i_;
        while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.'))
            ++i_;
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            size_t k = i_ + 1;
            if (k < t_.size() && (t_[k] == '+' || t_[k] == '-'))
                ++k;
            if (k < t_.size() && std::isdigit(static_cast<unsigned char>(t_[k]))) {
                i_ = k;
                while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_])))
                    ++i_;
            }
        }
        if (i_ == start) {
            ok_ = false;
            return 0.0;
        }
        const std::string num = t_.substr(start, i_ - start);
        char* end = nullptr;
        const double v = std::strtod(num.c_str(), &end);
        ok_ = ok_ && end && *end == '\0';
        return v;
    }

    std::string t_;
    size_t i_ = 0;
    bool ok_ = true;
};

// The printed result of a line's last piece: a number, perhaps "×10^n",
// then an optional unit; false when the piece is not one.
bool ReadResult(const std::string& piece, double& value, double& halfDigit)
{
    size_t i = piece.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    const size_t start = i;
    if (piece[i] == '-' || piece[i] == '+')
        ++i;
    size_t digits = 0, decimals = 0;
    bool dot = false;
    for (; i < piece.size() && (std::isdigit(static_cast<unsigned char>(piece[i])) || piece[i] == '.'); ++i) {
        if (piece[i] == '.') {
            if (dot)
                return false;
            dot = true;
        } else {
            ++digits;
            decimals += dot ? 1 : 0;
        }
    }
    if (digits == 0)
        return false;
    value = std::strtod(piece.substr(start, i - start).c_str(), nullptr);
    halfDigit = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    for (const char* times : {"×10^", "x10^", "*10^"})
        if (StartsWith(piece, i, times)) {
            i += std::char_traits<char>::length(times);
            char* end = nullptr;
            const long e = std::strtol(piece.c_str() + i, &end, 10);
            if (end == piece.c_str() + i)
                return false;
            i = static_cast<size_t>(end - piece.c_str());
            value *= std::pow(10.0, static_cast<double>(e));
            halfDigit *= std::pow(10.0, static_cast<double>(e));
            break;
        }
    while (i < piece.size() && piece[i] == ' ')
        ++i;
    if (i == piece.size())
        return true;
    // A unit starts with neither a figure nor an operator.
    const char c = piece[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || std::string("+-*/^().=").find(c) != std::string::npos)
        return false;
    return !StartsWith(piece, i, "×") && !StartsWith(piece, i, "√");
}

// The line without its full-width remarks
// "（…）", and whatever follows a comparison or a clause's end.
std::string FormulaPart(const std::string& raw)
{
    std::string s = raw;
    for (size_t open; (open = s.find("（")) != std::string::npos;) {
        const size_t close = s.find("）", open);
        if (close == std::string::npos)
            break;
        s.erase(open, close + std::char_traits<char>::length("）") - open);
    }
    size_t cut = s.size();
    for (const char* stop : {"<", ">", "≤", "≥", "＜", "＞", "，", "；", "。"})
        cut = std::min(cut, s.find(stop));
    return s.substr(0, cut);
}

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::istringstream in(s);
    for (std::string p; std::getline(in, p, sep);)
        parts.push_back(p);
    if (!s.empty() && s.back() == sep)
        parts.emplace_back();
    return parts;
}

size_t Count(const std::string& s, const std::string& part)
{
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size()))
        ++n;
    return n;
}

// The significant figures of a printed number ("0.0123" has 3; an
// integer's trailing zeros do not count).
size_t SignificantDigits(const std::string& num)
{
    std::string d;
    for (char c : num)
        if (c != '.')
            d += c;
    d.erase(0, std::min(d.size(), d.find_first_not_of('0')));
    if (num.find('.') == std::string::npos)
        d.erase(d.find_last_not_of('0') + 1);
    return d.size();
}

struct SBookTally {
    int checked = 0;
    int skipped = 0;
};

void CheckBook(const std::string& key, const char* load, const std::string& book, SBookTally& tally)
{
    std::istringstream in(book);
    for (std::string raw; std::getline(in, raw);) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string where = key + " (" + load + "): " + raw;
        // No operand text of an earlier, silent computation at the start.
        if (!raw.empty() && std::isdigit(static_cast<unsigned char>(raw[0]))) {
            const size_t end = raw.find_first_of(" \t");
            EXPECT_EQ(raw.substr(0, end).find_first_not_of("0123456789."), std::string::npos)
                << "operand text left at the start: " << where;
        }
        // No "inf" or "nan", no number beyond 10 significant figures.
        for (size_t i = 0; i < raw.size();) {
            const unsigned char c = static_cast<unsigned char>(raw[i]);
            size_t j = i;
            if (std::isalpha(c)) {
                while (j < raw.size() && std::isalpha(static_cast<unsigned char>(raw[j])))
                    ++j;
                std::string word = raw.substr(i, j - i);
                for (char& w : word)
                    w = static_cast<char>(std::tolower(static_cast<unsigned char>(w)));
                EXPECT_TRUE(word != "inf" && word != "nan" && word != "infinity") << where;
            } else if (std::isdigit(c)) {
                while (j < raw.size() && (std::isdigit(static_cast<unsigned char>(raw[j])) || raw[j] == '.'))
                    ++j;
                EXPECT_LE(SignificantDigits(raw.substr(i, j - i)), 10u) << where;
            } else {
                j = i + 1;
            }
            i = j;
        }
    }

    // A line that starts with "=", "+" or "-" goes on with the formula of
    // the line before it (a rule of "=" only is no formula).
    std::vector<std::string> logical;
    std::istringstream again(book);
    for (std::string raw; std::getline(again, raw);) {
        std::string line = raw.substr(std::min(raw.size(), raw.find_first_not_of(" \t")));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const bool rule = line.find_first_not_of('=') == std::string::npos;
        if (!logical.empty() && !line.empty() && !rule && std::string("=+-").find(line[0]) != std::string::npos)
            logical.back() += line;
        else
            logical.push_back(line);
    }
    for (const std::string& line : logical) {
        const std::string where = key + " (" + load + "): " + line;
        // No formula or operands printed empty.
        if (line.find_first_not_of('=') != std::string::npos) {
            EXPECT_EQ(line.find("=="), std::string::npos) << "empty piece " << where;
        }
        // No bracket left open.
        for (const auto& pair : {std::make_pair("(", ")"), std::make_pair("[", "]"), std::make_pair("（", "）")})
            EXPECT_EQ(Count(line, pair.first), Count(line, pair.second)) << "brackets " << where;
        const std::vector<std::string> parts = Split(FormulaPart(line), '=');
        double printed = 0.0, half = 0.0;
        if (parts.size() < 3 || !ReadResult(parts.back(), printed, half))
            continue;
        double got = 0.0;
        CArithmetic arithmetic(parts[parts.size() - 2]);
        if (!arithmetic.Evaluate(got)) {
            ++tally.skipped;
            continue;
        }
        ++tally.checked;
        bool listed = false;
        for (const SStillWrong& w : kStillWrong)
            listed = listed || (key == w.kind && line.rfind(w.prefix, 0) == 0);
        if (listed)
            continue;
        const double tol = std::fmax(half, 1e-3 * std::fabs(printed)) * (1.0 + 1e-9) + 1e-12;
        EXPECT_NEAR(got, printed, tol) << where;
    }
}

// One load of mixed signs for the kind: a column base's N, Vx, Vy, Mx, My
// with the plate lifting; the bracket's load upwards; a beam's sagging
// moment with gravity shear and axial tension, the second beam of the
// two-beam kind hogging under compression.
void LoadMixed(const std::string& key, CLinkBase& j)
{
    if (key.rfind("Link.Base.", 0) == 0) {
        j.Force(LB_N) = 300e3;
        j.Force(LB_VX) = -60e3;
        j.Force(LB_VY) = 40e3;
        j.Force(LB_MX) = -60e6;
        j.Force(LB_MY) = 120e6;
    } else if (key == "Link.CC.H.Niutui") {
        j.Force(0) = -100e3;
    } else {
        BeamLoad(-100e6, 140e3, 60e3)(j);
        if (auto* dv = dynamic_cast<CLink_BC_HH_SR_DV*>(&j)) {
            dv->LeftForces()[LF_M] = 100e6;
            dv->LeftForces()[LF_V] = 140e3;
            dv->LeftForces()[LF_N] = -60e3;
        }
    }
}

} // namespace

TEST_F(LinkTest, EveryJointBookRecomputesFromItsPrintedOperands)
{
    SBookTally tally;
    for (const char* key : JointKindKeys()) {
        for (const bool mixed : {false, true}) {
            std::unique_ptr<CLinkBase> j = NewJointOf(key);
            ASSERT_NE(j, nullptr) << key;
            j->Generate();
            if (mixed)
                LoadMixed(key, *j);
            j->Check();
            const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
            CheckBook(key, mixed ? "mixed signs" : "defaults", book, tally);
        }
    }
    std::printf("book lines re-computed: %d, not read: %d\n", tally.checked, tally.skipped);
}

namespace {

void CheckOneLine(const char* line)
{
    SBookTally tally;
    CheckBook("Link.Test", "one line", line, tally);
}

} // namespace

// The reader flags the faults a book can print: a unit factor on the wrong
// side, a sign dropped, operand text left at a line's start, a bracket left
// open, an empty piece, a 17-digit figure; it passes lines printed right.
TEST_F(LinkTest, BookReaderFlagsLinesThatDoNotRecompute)
{
    EXPECT_NONFATAL_FAILURE(CheckOneLine("\tNdt=(0+140.219×40)×80/12800 ×10^3=35.055kN"), "35.055");
    EXPECT_NONFATAL_FAILURE(CheckOneLine("\tVd=-0.09147/2/2=0.02287 kN"), "0.02287");
    EXPECT_NONFATAL_FAILURE(CheckOneLine("198×8×2/100374×6/1008 悬伸段翼缘与柱连接焊缝验算"), "1008");
    EXPECT_NONFATAL_FAILURE(CheckOneLine("\t第5排：加劲板(60(mm)×8(mm)，满足"), "brackets");
    EXPECT_NONFATAL_FAILURE(CheckOneLine("\tAy==0cm^2"), "empty piece");
    EXPECT_NONFATAL_FAILURE(CheckOneLine("\tK4=-K3*(L-d)=-10777021951621.83"), "10777021951621.83");
    EXPECT_NONFATAL_FAILURE(CheckOneLine("\tT=|Mf|/(h-tf)+Nf/2\n\t\t=142.35/(390-8)×1e3+35.122/2\n\t\t=380kN"), "380");
    SBookTally tally;
    CheckBook("Link.Test", "right",
              "\tNdt=(0×10^3+140.219×40)×80/12800=35.055kN\n\tVd=-0.09147/2/2=-0.02287 kN\n"
              "\tN=[(Nmx+Nh)^2+(Nmy+Nv)^2]^0.5=[(75+12.439)^2+(0+70)^2]^0.5=112.007 kN\n"
              "\t\tσ=(1-0.5n1/n)Nl/An=(1-0.5×1/2)×390.205/26.16×10=111.871 N/mm^2 <= 215，满足！\n"
              "\tT=|Mf|/(h-tf)+Nf/2\n\t\t=142.35/(390-8)×1e3+35.122/2\n\t\t=390.205kN\n"
              "\tK4=-K3*(L-d)=-1.0777022×10^13\n\tS=∑x^2+∑y^2=2450 mm^2\n"
              "\tIp=19204.258+7502.731+819.2-4267.613\n\t\t-2358.001-133.619=20766.955cm^4\n",
              tally);
    EXPECT_EQ(tally.checked, 6);
    EXPECT_EQ(tally.skipped, 2);
}
