// The group-code reader and writer of the DXF library: the template's
// records kept as read, new table records and entities appended with
// handles of their own, the whole written back as text.
#include "DXFDrawing.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Upper(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

std::string HexHandle(uint64_t h)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(h));
    return buf;
}

bool ParseHex(const std::string& s, uint64_t& out)
{
    if (s.empty())
        return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

} // namespace

std::string CDXFDrawing::FormatReal(double v)
{
    if (!std::isfinite(v))
        v = 0.0;
    if (v == 0.0)
        v = 0.0; // no "-0.0"
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

std::string CDXFDrawing::CleanText(const std::string& s)
{
    // A group value is one line of text.
    std::string r = s;
    for (char& c : r)
        if (c == '\r' || c == '\n')
            c = ' ';
    return r;
}

std::string CDXFDrawing::CleanName(const std::string& s)
{
    // Characters that DXF readers refuse in symbol table names.
    std::string r = CleanText(s);
    for (char& c : r)
        if (std::strchr("<>/\\\":;?*|=`", c) != nullptr && c != '\0')
            c = '_';
    return r;
}

bool CDXFDrawing::LoadFromFile(const std::string& path, std::string* err)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (err)
            *err = "cannot open " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (err)
            *err = "cannot read " + path;
        return false;
    }
    return LoadFromText(ss.str(), err);
}

bool CDXFDrawing::LoadFromText(const std::string& text, std::string* err)
{
    auto fail = [&](const char* msg) {
        if (err)
            *err = msg;
        m_bLoaded = false;
        m_pairs.clear();
        m_tables.clear();
        return false;
    };
    m_bLoaded = false;
    m_pairs.clear();
    m_tables.clear();
    m_entities.clear();
    m_entitiesEnd = m_handSeedAt = 0;
    m_modelSpace.clear();

    std::vector<std::string> lines;
    {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t nl = text.find('\n', pos);
            if (nl == std::string::npos)
                nl = text.size();
            std::string line = text.substr(pos, nl - pos);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(std::move(line));
            pos = nl + 1;
        }
    }
    if (lines.size() >= 3 && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0)
        lines[0].erase(0, 3);
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        std::string c = Trim(lines[i]);
        int code = 0;
        auto r = std::from_chars(c.data(), c.data() + c.size(), code);
        if (r.ec != std::errc() || r.ptr != c.data() + c.size())
            return fail("not a DXF file: bad group code");
        std::string v = lines[i + 1];
        if (code != 1 && code != 3)
            v = Trim(v);
        m_pairs.push_back({code, v});
        if (code == 0 && v == "EOF")
            break;
    }

    // Locate sections, tables, the model space record and the handle seed.
    std::string section;
    STable* cur = nullptr;
    bool hasTables = false;
    bool inRecord = false;
    std::string recType, recName, recHandle;
    uint64_t maxHandle = 0, seed = 0;
    auto endRecord = [&]() {
        if (inRecord && section == "TABLES" && recType == "BLOCK_RECORD" && Upper(recName) == "*MODEL_SPACE")
            m_modelSpace = recHandle;
        inRecord = false;
        recType.clear();
        recName.clear();
        recHandle.clear();
    };
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        const SDXFPair& p = m_pairs[i];
        if (p.code == 0) {
            endRecord();
            if (p.value == "SECTION" && i + 1 < m_pairs.size() && m_pairs[i + 1].code == 2) {
                section = m_pairs[i + 1].value;
                if (section == "TABLES")
                    hasTables = true;
                continue;
            }
            if (p.value == "ENDSEC") {
                if (section == "ENTITIES")
                    m_entitiesEnd = i;
                section.clear();
                continue;
            }
            if (section == "TABLES") {
                if (p.value == "TABLE" && i + 1 < m_pairs.size() && m_pairs[i + 1].code == 2) {
                    m_tables.push_back(STable());
                    cur = &m_tables.back();
                    cur->name = Upper(m_pairs[i + 1].value);
                    for (size_t k = i + 2; k < m_pairs.size() && m_pairs[k].code != 0; ++k) {
                        if (m_pairs[k].code == 5 && cur->handle.empty())
                            cur->handle = m_pairs[k].value;
                        if (m_pairs[k].code == 70 && cur->countAt == 0)
                            cur->countAt = k;
                    }
                    continue;
                }
                if (p.value == "ENDTAB") {
                    if (cur)
                        cur->endTab = i;
                    cur = nullptr;
                    continue;
                }
            }
            inRecord = true;
            recType = p.value;
            continue;
        }
        if ((p.code == 5 || p.code == 105) && inRecord && recHandle.empty())
            recHandle = p.value;
        if (p.code == 2 && inRecord && recName.empty())
            recName = p.value;
        if (p.code == 5 || p.code == 105) {
            uint64_t h = 0;
            if (ParseHex(p.value, h) && h > maxHandle)
                maxHandle = h;
        }
        if (p.code == 9 && p.value == "$HANDSEED" && i + 1 < m_pairs.size()) {
            m_handSeedAt = i + 1;
            ParseHex(m_pairs[i + 1].value, seed);
        }
    }
    endRecord();
    if (!hasTables || m_entitiesEnd == 0)
        return fail("DXF template has no TABLES or ENTITIES section");
    if (m_modelSpace.empty())
        return fail("DXF template has no model space block record");
    for (const STable& t : m_tables)
        if (t.endTab == 0)
            return fail("DXF template has an unterminated table");
    m_nextHandle = std::max(maxHandle + 1, seed);
    m_bLoaded = true;
    return true;
}

CDXFDrawing::STable* CDXFDrawing::Table(const std::string& name)
{
    for (STable& t : m_tables)
        if (t.name == Upper(name))
            return &t;
    return nullptr;
}

const CDXFDrawing::STable* CDXFDrawing::Table(const std::string& name) const
{
    for (const STable& t : m_tables)
        if (t.name == Upper(name))
            return &t;
    return nullptr;
}

std::string CDXFDrawing::NewHandle()
{
    return HexHandle(m_nextHandle++);
}

std::string CDXFDrawing::FindTableEntry(const std::string& table, const std::string& name) const
{
    const STable* t = Table(table);
    if (!m_bLoaded || t == nullptr)
        return std::string();
    const std::string want = Upper(CleanName(name));
    auto scan = [&](const std::vector<SDXFPair>& ps, size_t from, size_t to) -> std::string {
        std::string h, n;
        bool in = false;
        for (size_t i = from; i < to; ++i) {
            const SDXFPair& p = ps[i];
            if (p.code == 0) {
                if (in && Upper(n) == want)
                    return h;
                in = Upper(p.value) == t->name;
                h.clear();
                n.clear();
            } else if (in && (p.code == 5 || p.code == 105) && h.empty()) {
                h = p.value;
            } else if (in && p.code == 2 && n.empty()) {
                n = p.value;
            }
        }
        if (in && Upper(n) == want)
            return h;
        return std::string();
    };
    // The table's own records lie between its header and its ENDTAB.
    size_t start = t->endTab;
    while (start > 0 && !(m_pairs[start].code == 0 && m_pairs[start].value == "TABLE"))
        --start;
    std::string h = scan(m_pairs, start + 1, t->endTab);
    if (!h.empty())
        return h;
    for (const auto& rec : t->added) {
        h = scan(rec, 0, rec.size());
        if (!h.empty())
            return h;
    }
    return std::string();
}

std::string CDXFDrawing::AddLineType(const std::string& name, const std::string& description,
                                     const std::vector<double>& pattern)
{
    STable* t = Table("LTYPE");
    if (!m_bLoaded || t == nullptr)
        return std::string();
    std::string h = FindTableEntry("LTYPE", name);
    if (!h.empty())
        return h;
    h = NewHandle();
    std::vector<SDXFPair> r;
    Put(r, 0, std::string("LTYPE"));
    Put(r, 5, h);
    Put(r, 330, t->handle);
    Put(r, 100, std::string("AcDbSymbolTableRecord"));
    Put(r, 100, std::string("AcDbLinetypeTableRecord"));
    Put(r, 2, CleanName(name));
    PutInt(r, 70, 0);
    Put(r, 3, CleanText(description));
    PutInt(r, 72, 65);
    PutInt(r, 73, static_cast<int>(pattern.size()));
    double total = 0.0;
    for (double d : pattern)
        total += std::fabs(d);
    Put(r, 40, total);
    for (double d : pattern) {
        Put(r, 49, d);
        PutInt(r, 74, 0);
    }
    t->added.push_back(std::move(r));
    return h;
}

std::string CDXFDrawing::AddTextStyle(const std::string& name, const std::string& fontFile, double widthFactor,
                                      double lastHeight)
{
    STable* t = Table("STYLE");
    if (!m_bLoaded || t == nullptr)
        return std::string();
    std::string h = FindTableEntry("STYLE", name);
    if (!h.empty())
        return h;
    h = NewHandle();
    std::vector<SDXFPair> r;
    Put(r, 0, std::string("STYLE"));
    Put(r, 5, h);
    Put(r, 330, t->handle);
    Put(r, 100, std::string("AcDbSymbolTableRecord"));
    Put(r, 100, std::string("AcDbTextStyleTableRecord"));
    Put(r, 2, CleanName(name));
    PutInt(r, 70, 0);
    Put(r, 40, 0.0);
    Put(r, 41, widthFactor);
    Put(r, 50, 0.0);
    PutInt(r, 71, 0);
    Put(r, 42, lastHeight);
    Put(r, 3, CleanText(fontFile));
    Put(r, 4, std::string());
    t->added.push_back(std::move(r));
    return h;
}

std::string CDXFDrawing::AddLayer(const std::string& name, int colorIndex, const std::string& lineType)
{
    STable* t = Table("LAYER");
    if (!m_bLoaded || t == nullptr)
        return std::string();
    std::string h = FindTableEntry("LAYER", name);
    if (!h.empty())
        return h;
    // A layer colour is 1 to 255; "by layer" or "by block" make no sense here.
    if (colorIndex < 1 || colorIndex > 255)
        colorIndex = 7;
    h = NewHandle();
    std::vector<SDXFPair> r;
    Put(r, 0, std::string("LAYER"));
    Put(r, 5, h);
    Put(r, 330, t->handle);
    Put(r, 100, std::string("AcDbSymbolTableRecord"));
    Put(r, 100, std::string("AcDbLayerTableRecord"));
    Put(r, 2, CleanName(name));
    PutInt(r, 70, 0);
    PutInt(r, 62, colorIndex);
    Put(r, 6, CleanName(lineType));
    t->added.push_back(std::move(r));
    return h;
}

void CDXFDrawing::BeginEntity(std::vector<SDXFPair>& e, const char* type, const char* subclass)
{
    Put(e, 0, std::string(type));
    Put(e, 5, NewHandle());
    Put(e, 330, m_modelSpace);
    Put(e, 100, std::string("AcDbEntity"));
    Put(e, 8, CleanName(m_sLayer.empty() ? std::string("0") : m_sLayer));
    int color = (m_nColor < 0 || m_nColor > 256) ? 256 : m_nColor;
    PutInt(e, 62, color);
    Put(e, 100, std::string(subclass));
}

void CDXFDrawing::AddLine(double x1, double y1, double z1, double x2, double y2, double z2)
{
    if (!m_bLoaded)
        return;
    std::vector<SDXFPair> e;
    BeginEntity(e, "LINE", "AcDbLine");
    Put(e, 10, x1);
    Put(e, 20, y1);
    Put(e, 30, z1);
    Put(e, 11, x2);
    Put(e, 21, y2);
    Put(e, 31, z2);
    m_entities.push_back(std::move(e));
}

void CDXFDrawing::AddCircle(double cx, double cy, double r)
{
    if (!m_bLoaded)
        return;
    std::vector<SDXFPair> e;
    BeginEntity(e, "CIRCLE", "AcDbCircle");
    Put(e, 10, cx);
    Put(e, 20, cy);
    Put(e, 30, 0.0);
    Put(e, 40, std::fabs(r));
    m_entities.push_back(std::move(e));
}

void CDXFDrawing::AddArc(double cx, double cy, double r, double startDeg, double endDeg)
{
    if (!m_bLoaded)
        return;
    std::vector<SDXFPair> e;
    BeginEntity(e, "ARC", "AcDbCircle");
    Put(e, 10, cx);
    Put(e, 20, cy);
    Put(e, 30, 0.0);
    Put(e, 40, std::fabs(r));
    Put(e, 100, std::string("AcDbArc"));
    Put(e, 50, startDeg);
    Put(e, 51, endDeg);
    m_entities.push_back(std::move(e));
}

void CDXFDrawing::AddEllipse(double cx, double cy, double a, double b)
{
    if (!m_bLoaded)
        return;
    a = std::fabs(a);
    b = std::fabs(b);
    // The major axis is the longer one; the ratio of minor to major is in (0, 1].
    double mx = a, my = 0.0, ratio = 1.0;
    if (b > a) {
        mx = 0.0;
        my = b;
        ratio = a / b;
    } else if (a > 0.0) {
        ratio = b / a;
    }
    if (ratio <= 0.0)
        ratio = 1e-6;
    std::vector<SDXFPair> e;
    BeginEntity(e, "ELLIPSE", "AcDbEllipse");
    Put(e, 10, cx);
    Put(e, 20, cy);
    Put(e, 30, 0.0);
    Put(e, 11, mx);
    Put(e, 21, my);
    Put(e, 31, 0.0);
    Put(e, 210, 0.0);
    Put(e, 220, 0.0);
    Put(e, 230, 1.0);
    Put(e, 40, ratio);
    Put(e, 41, 0.0);
    Put(e, 42, 6.283185307179586);
    m_entities.push_back(std::move(e));
}

void CDXFDrawing::AddText(double x, double y, double height, double rotationDeg, double widthFactor, int hJust,
                          int vJust, const std::string& style, const std::string& text)
{
    if (!m_bLoaded)
        return;
    if (hJust < 0 || hJust > 2)
        hJust = 0;
    if (vJust < 0 || vJust > 3)
        vJust = 0;
    std::vector<SDXFPair> e;
    BeginEntity(e, "TEXT", "AcDbText");
    Put(e, 10, x);
    Put(e, 20, y);
    Put(e, 30, 0.0);
    Put(e, 40, std::fabs(height));
    Put(e, 1, CleanText(text));
    Put(e, 50, rotationDeg);
    Put(e, 41, widthFactor);
    if (!style.empty() && !FindTableEntry("STYLE", style).empty())
        Put(e, 7, CleanName(style));
    PutInt(e, 72, hJust);
    Put(e, 11, x);
    Put(e, 21, y);
    Put(e, 31, 0.0);
    Put(e, 100, std::string("AcDbText"));
    PutInt(e, 73, vJust);
    m_entities.push_back(std::move(e));
}

void CDXFDrawing::AddSolid(const double pts[4][2])
{
    if (!m_bLoaded)
        return;
    std::vector<SDXFPair> e;
    BeginEntity(e, "SOLID", "AcDbTrace");
    for (int i = 0; i < 4; ++i) {
        Put(e, 10 + i, pts[i][0]);
        Put(e, 20 + i, pts[i][1]);
        Put(e, 30 + i, 0.0);
    }
    m_entities.push_back(std::move(e));
}

void CDXFDrawing::AddDonut(double cx, double cy, double outerR, double innerR)
{
    if (!m_bLoaded)
        return;
    outerR = std::fabs(outerR);
    innerR = std::fabs(innerR);
    if (innerR > outerR)
        std::swap(innerR, outerR);
    // The polyline runs along the middle of the ring and is as wide as the ring.
    const double mid = (outerR + innerR) / 2.0;
    const double width = outerR - innerR;
    std::vector<SDXFPair> e;
    BeginEntity(e, "LWPOLYLINE", "AcDbPolyline");
    PutInt(e, 90, 2);
    PutInt(e, 70, 1);
    Put(e, 43, width);
    Put(e, 10, cx - mid);
    Put(e, 20, cy);
    Put(e, 42, 1.0);
    Put(e, 10, cx + mid);
    Put(e, 20, cy);
    Put(e, 42, 1.0);
    m_entities.push_back(std::move(e));
}

std::string CDXFDrawing::ToText() const
{
    std::string out;
    out.reserve(m_pairs.size() * 12 + m_entities.size() * 200);
    auto emit = [&out](const SDXFPair& p) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%3d\r\n", p.code);
        out += buf;
        out += p.value;
        out += "\r\n";
    };
    std::map<size_t, const STable*> ends, counts;
    for (const STable& t : m_tables) {
        ends[t.endTab] = &t;
        if (t.countAt != 0)
            counts[t.countAt] = &t;
    }
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        auto e = ends.find(i);
        if (e != ends.end())
            for (const auto& rec : e->second->added)
                for (const SDXFPair& p : rec)
                    emit(p);
        if (i == m_entitiesEnd)
            for (const auto& ent : m_entities)
                for (const SDXFPair& p : ent)
                    emit(p);
        auto c = counts.find(i);
        if (c != counts.end()) {
            long long n = std::strtoll(m_pairs[i].value.c_str(), nullptr, 10);
            emit({70, std::to_string(n + static_cast<long long>(c->second->added.size()))});
            continue;
        }
        if (m_handSeedAt != 0 && i == m_handSeedAt) {
            emit({m_pairs[i].code, HexHandle(m_nextHandle)});
            continue;
        }
        emit(m_pairs[i]);
    }
    if (m_pairs.empty() || m_pairs.back().code != 0 || m_pairs.back().value != "EOF")
        emit({0, "EOF"});
    return out;
}

bool CDXFDrawing::SaveToFile(const std::string& path, std::string* err) const
{
    if (!m_bLoaded) {
        if (err)
            *err = "no drawing to write";
        return false;
    }
    const std::string text = ToText();
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        if (err)
            *err = std::string("cannot create a file beside ") + path + ": " + std::strerror(errno);
        return false;
    }
    // An exported drawing is an ordinary document, readable like any other.
    ::fchmod(fd, 0644);
    size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    int savedErrno = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(name.data(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(name.data());
        if (err)
            *err = std::string("cannot write ") + path + ": " + std::strerror(savedErrno);
        return false;
    }
    return true;
}
