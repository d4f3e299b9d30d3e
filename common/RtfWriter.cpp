// The RTF form of a rich-text document.
#include "RtfWriter.h"

#include "OutputDevice.h"
#include "RichText.h"

#include <algorithm>

namespace {

// Decodes the well-formed UTF-8 sequence at s[i] (OutValidUtf8 made the
// text well-formed); advances i.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < len && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

void AppendUnicode(std::string& out, uint32_t cp) {
  auto one = [&](uint32_t u) {
    out += COutputDevice::FormatC("\\u%d?", static_cast<int>(static_cast<int16_t>(u)));
  };
  if (cp >= 0x10000) {
    cp -= 0x10000;
    one(0xD800 + (cp >> 10));
    one(0xDC00 + (cp & 0x3FF));
  } else {
    one(cp);
  }
}

class Writer {
public:
  explicit Writer(const CRichTextDoc& doc) : doc_(doc) {}

  std::string Run() {
    // Faces and colours used, in order of first use.
    for (const CRichParagraph& p : doc_.Paragraphs())
      for (const CRichRun& r : p.runs) {
        FontIndex(r.format.face.str());
        if (!r.format.autoColor)
          ColorIndex(r.format.color);
      }
    cjk_ = static_cast<int>(fonts_.size());
    std::string body;
    const auto& paras = doc_.Paragraphs();
    for (size_t i = 0; i < paras.size(); ++i) {
      const CRichParagraph& p = paras[i];
      body += "\\pard";
      body += p.alignment == 1 ? "\\qr" : p.alignment == 2 ? "\\qc" : "\\ql";
      body += "\n";
      for (const CRichRun& r : p.runs)
        body += r.picture ? Picture(*r.picture) : Text(r);
      if (i + 1 < paras.size())
        body += "\\par\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n{\\fonttbl";
    for (size_t k = 0; k < fonts_.size(); ++k)
      out += COutputDevice::FormatC("{\\f%d\\fnil\\fcharset0 %s;}", static_cast<int>(k),
                                    fonts_[k].c_str());
    out += COutputDevice::FormatC("{\\f%d\\fnil\\fcharset134 %s;}", cjk_, CRtfWriter::CjkFont());
    out += "}\n{\\colortbl;";
    for (COLORREF c : colors_)
      out += COutputDevice::FormatC("\\red%u\\green%u\\blue%u;", c & 0xFF, (c >> 8) & 0xFF,
                                    (c >> 16) & 0xFF);
    out += "}\n\\viewkind4\n" + body + "}\n";
    return out;
  }

private:
  int FontIndex(const std::string& face) {
    std::string f = face.empty() ? "Times New Roman" : face;
    // Braces, semicolons and backslashes cannot stand in a font name.
    f.erase(std::remove_if(f.begin(), f.end(),
                           [](char ch) {
                             return ch == '{' || ch == '}' || ch == ';' || ch == '\\' ||
                                    static_cast<unsigned char>(ch) >= 0x80;
                           }),
            f.end());
    auto it = std::find(fonts_.begin(), fonts_.end(), f);
    if (it != fonts_.end())
      return static_cast<int>(it - fonts_.begin());
    fonts_.push_back(f);
    return static_cast<int>(fonts_.size()) - 1;
  }

  int ColorIndex(COLORREF c) {
    c &= 0xFFFFFF;
    auto it = std::find(colors_.begin(), colors_.end(), c);
    if (it != colors_.end())
      return static_cast<int>(it - colors_.begin()) + 1;
    colors_.push_back(c);
    return static_cast<int>(colors_.size());
  }

  std::string Format(const CCharFormat& f) {
    std::string s = COutputDevice::FormatC("\\f%d\\fs%d", FontIndex(f.face.str()),
                                           std::max(1, static_cast<int>(f.height / 10)));
    if (f.bold)
      s += "\\b";
    if (f.italic)
      s += "\\i";
    if (f.offset > 0)
      s += COutputDevice::FormatC("\\up%d", static_cast<int>(f.offset / 10));
    else if (f.offset < 0)
      s += COutputDevice::FormatC("\\dn%d", static_cast<int>(-f.offset / 10));
    s += COutputDevice::FormatC("\\cf%d", f.autoColor ? 0 : ColorIndex(f.color));
    return s;
  }

  std::string Text(const CRichRun& r) {
    std::string out = "{" + Format(r.format) + " ";
    const std::string t = OutValidUtf8(r.text);
    bool inCjk = false;
    for (size_t i = 0; i < t.size();) {
      uint32_t cp = NextCodePoint(t, i);
      bool wide = cp >= 0x80;
      if (wide != inCjk) {
        // Text beyond ASCII goes in a font that has the Chinese characters.
        out += wide ? COutputDevice::FormatC("{\\f%d ", cjk_) : "}";
        inCjk = wide;
      }
      if (wide)
        AppendUnicode(out, cp);
      else if (cp == '\\' || cp == '{' || cp == '}')
        out += std::string("\\") + static_cast<char>(cp);
      else if (cp == '\t')
        out += "\\tab ";
      else if (cp >= 0x20 && cp < 0x7F)
        out += static_cast<char>(cp);
    }
    if (inCjk)
      out += "}";
    out += "}";
    return out;
  }

  std::string Picture(const CRichPicture& pic) {
    std::string out =
        COutputDevice::FormatC("{\\pict\\pngblip\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d\n",
                               pic.width, pic.height, pic.width * 15, pic.height * 15);
    static const char* hex = "0123456789abcdef";
    for (size_t k = 0; k < pic.png.size(); ++k) {
      out += hex[pic.png[k] >> 4];
      out += hex[pic.png[k] & 0xF];
      if (k % 64 == 63)
        out += "\n";
    }
    out += "}";
    return out;
  }

  const CRichTextDoc& doc_;
  std::vector<std::string> fonts_;
  std::vector<COLORREF> colors_;
  int cjk_ = 0;
};

} // namespace

std::string CRtfWriter::ToRtf(const CRichTextDoc& doc) { return Writer(doc).Run(); }
