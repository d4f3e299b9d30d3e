// Text metrics shared by screen, print and DXF output.
//
// Drawings lay out their texts with measured widths (dimension texts that do
// not fit, shelves under leader texts, drawing titles, fitting onto a sheet).
// Every output must see the same widths, so they come from one service that
// measures with FreeType on fonts found through fontconfig: an Arial-metric
// face (Liberation Sans) for Latin text and a CJK face for Chinese text.
// Measuring works in design units, independent of any screen, so a drawing
// lays out the same on every machine that has the fonts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// What a text measurement needs to know; the GUI may install its own
// implementation, but the default one below is what all outputs share.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // Width in millimetres of a one-line UTF-8 string in a font whose cell
    // height (ascent plus descent, the height of a logical font given as a
    // positive value) is cellHeightMM. Never negative.
    virtual double GetTextWidth(const std::string& utf8, double cellHeightMM, bool italic) = 0;
};

class CTextMetrics : public ITextMetrics {
public:
    // Logical resolution used to turn screen pixels into lengths: 96 pixels
    // per inch, so one pixel is 2540 / 96 hundredths of a millimetre.
    static constexpr int kPixelsPerInch = 96;

    // The service every drawing class measures with: the installed one, or
    // the built-in FreeType measurement.
    static ITextMetrics& Inst();
    // Installs another implementation (not owned; null restores the built-in
    // one). Returns the one installed before, or null for the built-in one.
    static ITextMetrics* Install(ITextMetrics* metrics);
    // The built-in FreeType measurement.
    static CTextMetrics& Builtin();

    // Size conversions between screen pixels and 0.01 mm units at the fixed
    // resolution, rounded to the nearest whole unit as a device context does.
    static int32_t PixelsToHimetric(int32_t pixels);
    static int32_t HimetricToPixels(int32_t himetric);

    double GetTextWidth(const std::string& utf8, double cellHeightMM, bool italic) override;
    // The cell height in ems that widths are measured with: a device that
    // draws a text of a given cell height sizes its font's em by it, so the
    // ink covers the width measured here.
    double CellPerEm();

    // Whether the fonts were found (widths fall back to estimates without them).
    bool HasLatinFont();
    bool HasCjkFont();
    std::string LatinFontFile();
    std::string CjkFontFile();

    CTextMetrics(const CTextMetrics&) = delete;
    CTextMetrics& operator=(const CTextMetrics&) = delete;
    ~CTextMetrics() override;

private:
    CTextMetrics();
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string Utf8ToCodePoints(const std::string& utf8);
