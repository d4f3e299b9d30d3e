// Writes the default files of the reinforcement scheme libraries from their
// text sources:
//
//   RebarGen <source folder> <element data folder>
//
//   SBBans.txt      -> SBBans.dat       slab schemes, 36-byte rows
//   SBCols.txt      -> SBCols.dat       column schemes, 36-byte rows
//   SBBeams.txt     -> SBBeams.dat      beam schemes, a row count and 28-byte rows
//   SBHors.txt      -> SBHors.dat       stirrup schemes, 28-byte rows
//   SBRoundCols.txt -> SBRoundCols.dat  round-column schemes, 16-byte rows
//
// A source is plain text of tokens separated by white space: the library
// count; per library its name (one token, at most 255 bytes once stored as
// GB18030), its scheme count and its schemes, each the values of its file
// row in file order (a beam scheme: its row count, then its rows). Integers
// are written as int32, decimals as float32, little-endian, the name as its
// byte count (int32) and its GB18030 bytes.
//
// A malformed source stops the build with its file, line and token; each
// file is written to a temporary name and renamed, so a failed run leaves
// the previous file as it was.

#include "Codec.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The values of one scheme: 'f' a decimal (float32), 'i' an integer
// (int32); a leading '*' means a count of repeated groups of the rest.
struct Family {
    const char* source;
    const char* target;
    const char* layout;
};

const Family kFamilies[] = {
    {"SBBans.txt", "SBBans.dat", "fiififiif"},      {"SBCols.txt", "SBCols.dat", "fiifiifii"},
    {"SBBeams.txt", "SBBeams.dat", "*fiifiif"},     {"SBHors.txt", "SBHors.dat", "fiifiii"},
    {"SBRoundCols.txt", "SBRoundCols.dat", "fiii"},
};

const size_t kMaxNameBytes = 255;

struct Token {
    std::string text;
    int line;
};

class Source {
public:
    explicit Source(const fs::path& path) : m_path(path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot open " + path.string());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int line = 1;
        std::string cur;
        for (char c : text) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                if (!cur.empty())
                    m_tokens.push_back({cur, line});
                cur.clear();
                if (c == '\n')
                    ++line;
            } else {
                cur += c;
            }
        }
        if (!cur.empty())
            m_tokens.push_back({cur, line});
    }

    const Token& Next(const char* what)
    {
        if (m_next >= m_tokens.size())
            Fail(m_tokens.empty() ? 1 : m_tokens.back().line, std::string("missing ") + what);
        return m_tokens[m_next++];
    }
    bool AtEnd() const { return m_next >= m_tokens.size(); }

    int32_t Int(const char* what, int* line = nullptr)
    {
        const Token& t = Next(what);
        if (line)
            *line = t.line;
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(t.text.c_str(), &end, 10);
        if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX)
            Fail(t.line, std::string(what) + " is not an integer: " + t.text);
        return static_cast<int32_t>(v);
    }
    int32_t Count(const char* what)
    {
        int line = 0;
        const int32_t n = Int(what, &line);
        if (n < 0)
            Fail(line, std::string(what) + " is negative");
        return n;
    }
    float Float(const char* what)
    {
        const Token& t = Next(what);
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(t.text.c_str(), &end);
        if (*end != '\0' || errno != 0 || !std::isfinite(v) || std::fabs(v) > FLT_MAX)
            Fail(t.line, std::string(what) + " is not a decimal number: " + t.text);
        return static_cast<float>(v);
    }
    std::string Name()
    {
        const Token& t = Next("library name");
        if (!CCodec::IsValidUtf8(t.text.data(), t.text.size()))
            Fail(t.line, "library name is not UTF-8 text");
        const std::string stored = CCodec::ToGB18030(t.text.data(), t.text.size());
        if (stored.size() > kMaxNameBytes)
            Fail(t.line, "library name longer than 255 bytes: " + t.text);
        return stored;
    }

    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw std::runtime_error(m_path.string() + ":" + std::to_string(line) + ": " + message);
    }

    int LastLine() const { return m_tokens.empty() ? 1 : m_tokens[m_next ? m_next - 1 : 0].line; }

private:
    fs::path m_path;
    std::vector<Token> m_tokens;
    size_t m_next = 0;
};

class Writer {
public:
    void Int(int32_t v)
    {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    }
    void Float(float v)
    {
        uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        Int(static_cast<int32_t>(u));
    }
    void Bytes(const std::string& s) { m_bytes += s; }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

void Values(Source& src, Writer& out, const char* layout)
{
    for (const char* p = layout; *p; ++p) {
        if (*p == 'f')
            out.Float(src.Float("decimal value"));
        else
            out.Int(src.Int("integer value"));
    }
}

std::string Convert(const fs::path& source, const char* layout)
{
    Source src(source);
    Writer out;
    const int32_t libs = src.Count("library count");
    out.Int(libs);
    for (int32_t i = 0; i < libs; ++i) {
        const std::string name = src.Name();
        out.Int(static_cast<int32_t>(name.size()));
        out.Bytes(name);
        const int32_t schemes = src.Count("scheme count");
        out.Int(schemes);
        for (int32_t j = 0; j < schemes; ++j) {
            if (layout[0] == '*') {
                const int32_t rows = src.Count("row count");
                out.Int(rows);
                for (int32_t k = 0; k < rows; ++k)
                    Values(src, out, layout + 1);
            } else {
                Values(src, out, layout);
            }
        }
    }
    if (!src.AtEnd())
        src.Fail(src.LastLine(), "more values than the counts call for");
    return out.Get();
}

void WriteFile(const fs::path& target, const std::string& bytes)
{
    const fs::path tmp = target.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(tmp, ec);
            throw std::runtime_error("cannot write " + tmp.string());
        }
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw std::runtime_error("cannot replace " + target.string());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: RebarGen <source folder> <element data folder>\n");
        return 2;
    }
    try {
        const fs::path sourceDir = argv[1];
        const fs::path dataDir = argv[2];
        fs::create_directories(dataDir);
        // Every source is converted before any file is replaced.
        std::vector<std::string> files;
        for (const Family& f : kFamilies)
            files.push_back(Convert(sourceDir / f.source, f.layout));
        for (size_t i = 0; i < files.size(); ++i)
            WriteFile(dataDir / kFamilies[i].target, files[i]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "RebarGen: %s\n", e.what());
        return 1;
    }
    return 0;
}
