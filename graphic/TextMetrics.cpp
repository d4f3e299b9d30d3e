// The one text measurer: fonts found through fontconfig and widths measured
// with FreeType, the built-in measurer serving unless another is installed,
// so that screen, print and DXF lay texts out alike.
#include "TextMetrics.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

namespace {

// Cell height of Arial in ems ((winAscent + winDescent) / unitsPerEm), used
// when no Latin font was found so that estimates stay close to the real font.
constexpr double kArialCellPerEm = (1854.0 + 434.0) / 2048.0;
// Estimated advances in ems when a font is missing.
constexpr double kLatinEstimate = 0.556;
constexpr double kCjkEstimate = 1.0;

ITextMetrics* g_pInstalled = nullptr;

// One opened face with a cache of advances by code point (in ems).
struct Face {
    FT_Face face = nullptr;
    std::string file;
    std::unordered_map<char32_t, double> advances; // negative: glyph missing

    // Advance of a code point in ems, or a negative value when the face has no glyph.
    double Advance(char32_t cp) {
        auto it = advances.find(cp);
        if (it != advances.end()) return it->second;
        double em = -1.0;
        FT_UInt gi = FT_Get_Char_Index(face, cp);
        if (gi != 0) {
            FT_Fixed adv = 0;
            if (FT_Get_Advance(face, gi, FT_LOAD_NO_SCALE, &adv) == 0 && face->units_per_EM > 0)
                em = double(adv) / double(face->units_per_EM);
        }
        advances.emplace(cp, em);
        return em;
    }
};

// Finds the file of a family through fontconfig; accepts the match only when
// it is one of the wanted families (a different look-alike would change
// every width) or, with a probe code point, when the match covers it.
std::string FindFont(FcConfig* cfg, const char* family, bool italic, const char* const* accepted, char32_t probe) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(cfg, pat, &res);
    std::string file;
    if (match) {
        FcChar8* fam = nullptr;
        FcChar8* path = nullptr;
        bool ok = false;
        if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
            for (const char* const* a = accepted; *a; ++a)
                if (std::string(reinterpret_cast<const char*>(fam)) == *a) ok = true;
        }
        if (!ok && probe) {
            FcCharSet* cs = nullptr;
            if (FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && cs && FcCharSetHasChar(cs, probe))
                ok = true;
        }
        if (ok && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

} // namespace

struct CTextMetrics::Impl {
    std::mutex mutex;
    bool loaded = false;
    FT_Library lib = nullptr;
    Face latin, latinItalic, cjk;
    double cellPerEm = kArialCellPerEm;

    void Open(Face& f, const std::string& file) {
        if (file.empty() || !lib) return;
        FT_Face face = nullptr;
        if (FT_New_Face(lib, file.c_str(), 0, &face) == 0) {
            f.face = face;
            f.file = file;
        }
    }

    void Load() {
        if (loaded) return;
        loaded = true;
        if (FT_Init_FreeType(&lib) != 0) {
            lib = nullptr;
            return;
        }
        static const char* const latinNames[] = {"Liberation Sans", "Arial", nullptr};
        static const char* const cjkNames[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC", nullptr};
        // A configuration of our own, released once the files are known, so
        // that the process-wide one of the GUI toolkit is left alone.
        if (FcConfig* cfg = FcInitLoadConfigAndFonts()) {
            Open(latin, FindFont(cfg, "Arial", false, latinNames, 0));
            Open(latinItalic, FindFont(cfg, "Arial", true, latinNames, 0));
            Open(cjk, FindFont(cfg, "WenQuanYi Micro Hei", false, cjkNames, 0x4E2D));
            FcConfigDestroy(cfg);
        }
        if (latin.face && latin.face->units_per_EM > 0) {
            auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(latin.face, FT_SFNT_OS2));
            double cell = os2 ? double(os2->usWinAscent) + double(os2->usWinDescent)
                              : double(latin.face->ascender) - double(latin.face->descender);
            if (cell > 0) cellPerEm = cell / double(latin.face->units_per_EM);
        }
    }

    ~Impl() {
        for (Face* f : {&latin, &latinItalic, &cjk})
            if (f->face) FT_Done_Face(f->face);
        if (lib) FT_Done_FreeType(lib);
    }

    // Advance of one code point in ems of the Latin font.
    double AdvanceEm(char32_t cp, bool italic) {
        if (cp < 0x20 || cp == 0x7F) return 0.0;
        Face& primary = (italic && latinItalic.face) ? latinItalic : latin;
        if (primary.face) {
            double a = primary.Advance(cp);
            if (a >= 0) return a;
        }
        if (cjk.face) {
            double a = cjk.Advance(cp);
            if (a >= 0) return a;
        }
        return IsCjk(cp) ? kCjkEstimate : kLatinEstimate;
    }
};

CTextMetrics::CTextMetrics() : m_pImpl(new Impl) {}
CTextMetrics::~CTextMetrics() = default;

CTextMetrics& CTextMetrics::Builtin() {
    static CTextMetrics inst;
    return inst;
}

ITextMetrics& CTextMetrics::Inst() {
    return g_pInstalled ? *g_pInstalled : static_cast<ITextMetrics&>(Builtin());
}

ITextMetrics* CTextMetrics::Install(ITextMetrics* metrics) {
    ITextMetrics* old = g_pInstalled;
    g_pInstalled = metrics;
    return old;
}

int32_t CTextMetrics::PixelsToHimetric(int32_t pixels) {
    return int32_t(std::lround(double(pixels) * 2540.0 / kPixelsPerInch));
}

int32_t CTextMetrics::HimetricToPixels(int32_t himetric) {
    return int32_t(std::lround(double(himetric) * kPixelsPerInch / 2540.0));
}

double CTextMetrics::GetTextWidth(const std::string& utf8, double cellHeightMM, bool italic) {
    if (!(cellHeightMM > 0) || utf8.empty()) return 0.0;
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    m_pImpl->Load();
    double ems = 0.0;
    for (char32_t cp : Utf8ToCodePoints(utf8)) ems += m_pImpl->AdvanceEm(cp, italic);
    double emMM = cellHeightMM / m_pImpl->cellPerEm;
    // A device reports extents in whole logical units (0.01 mm).
    return std::round(ems * emMM * 100.0) / 100.0;
}

double CTextMetrics::CellPerEm() {
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    m_pImpl->Load();
    return m_pImpl->cellPerEm;
}

bool CTextMetrics::HasLatinFont() {
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    m_pImpl->Load();
    return m_pImpl->latin.face != nullptr;
}

bool CTextMetrics::HasCjkFont() {
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    m_pImpl->Load();
    return m_pImpl->cjk.face != nullptr;
}

std::string CTextMetrics::LatinFontFile() {
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    m_pImpl->Load();
    return m_pImpl->latin.file;
}

std::string CTextMetrics::CjkFontFile() {
    std::lock_guard<std::mutex> lock(m_pImpl->mutex);
    m_pImpl->Load();
    return m_pImpl->cjk.file;
}

std::u32string Utf8ToCodePoints(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}
