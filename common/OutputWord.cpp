// The book device that writes a Word document.
#include "OutputWord.h"

#include "ZipPackage.h"

#include "Dib.h"

#include <regex>
#include <sys/stat.h>

namespace {

const char* const kGenerator = "QuarvDesk";
const char* const kBodyEnd = "<w:sectPr>";
// The text width of an A4 page with the default margins, in twips.
const int kTextWidth = 8306;

std::string Xml(const std::string& text) {
  std::string out;
  for (char c : OutXmlText(text)) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\n':
    case '\r':
      // Line ends made paragraphs already; none stays inside a run.
      break;
    default:
      out += c;
    }
  }
  return out;
}

const char* JcValue(int a) { return a == 1 ? "right" : a == 2 ? "center" : "left"; }

// The width of the text column in EMU (a twip is 635 EMU); a pixel at 96
// per inch is 9525 EMU.
const long long kTextWidthEmu = 8306LL * 635;
const long long kEmuPerPixel = 9525;

// An inline picture, no wider than the text column. The namespaces are
// declared where they are used, so that the document's head stays the one
// every book of ours starts with.
std::string PictureXml(const COutputWord::Picture& pic, int docPrId) {
  long long cx = pic.width * kEmuPerPixel, cy = pic.height * kEmuPerPixel;
  if (cx > kTextWidthEmu) {
    cy = cy * kTextWidthEmu / cx;
    cx = kTextWidthEmu;
  }
  return COutputDevice::FormatC(
      "<w:r><w:drawing><wp:inline "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"%lld\" cy=\"%lld\"/>"
      "<wp:docPr id=\"%d\" name=\"Picture %d\"/>"
      "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
      "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:nvPicPr><pic:cNvPr id=\"%d\" name=\"%s\"/><pic:cNvPicPr/></pic:nvPicPr>"
      "<pic:blipFill><a:blip "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
      "r:embed=\"%s\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
      "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%lld\" cy=\"%lld\"/></a:xfrm>"
      "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
      "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>",
      cx, cy, docPrId, docPrId, docPrId, pic.name.c_str(), pic.relId.c_str(), cx, cy);
}

std::string RunXml(const COutputWord::Run& r, const std::vector<COutputWord::Picture>& pictures) {
  if (r.picture >= 0 && static_cast<size_t>(r.picture) < pictures.size())
    return PictureXml(pictures[static_cast<size_t>(r.picture)], 1000 + r.picture);
  std::string out = "<w:r><w:rPr>";
  if (r.bold)
    out += "<w:b/><w:bCs/>";
  if (r.italic)
    out += "<w:i/><w:iCs/>";
  int hp = static_cast<int>(r.size * 2 + 0.5f);
  out += COutputDevice::FormatC("<w:sz w:val=\"%d\"/><w:szCs w:val=\"%d\"/>", hp, hp);
  if (r.superscript)
    out += "<w:vertAlign w:val=\"superscript\"/>";
  else if (r.subscript)
    out += "<w:vertAlign w:val=\"subscript\"/>";
  out += "</w:rPr>";
  // Tabs are elements of their own in a run.
  size_t start = 0;
  const std::string& t = r.text;
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && t[i] != '\t')
      continue;
    if (i > start)
      out += "<w:t xml:space=\"preserve\">" + Xml(t.substr(start, i - start)) + "</w:t>";
    if (i < t.size())
      out += "<w:tab/>";
    start = i + 1;
  }
  return out + "</w:r>";
}

std::string ParagraphXml(const COutputWord::Paragraph& p,
                         const std::vector<COutputWord::Picture>& pictures = {}) {
  std::string out =
      std::string("<w:p><w:pPr><w:jc w:val=\"") + JcValue(p.alignment) + "\"/></w:pPr>";
  for (const COutputWord::Run& r : p.runs)
    out += RunXml(r, pictures);
  return out + "</w:p>";
}

std::string TableXml(const COutputWord::Table& t,
                     const std::vector<COutputWord::Picture>& pictures) {
  int colWidth = kTextWidth / (t.columns > 0 ? t.columns : 1);
  std::string out = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>";
  for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
    out +=
        std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
  out += "</w:tblBorders></w:tblPr><w:tblGrid>";
  for (int c = 0; c < t.columns; ++c)
    out += COutputDevice::FormatC("<w:gridCol w:w=\"%d\"/>", colWidth);
  out += "</w:tblGrid>";
  for (const auto& row : t.rows) {
    out += "<w:tr>";
    for (const auto& cell : row) {
      out += COutputDevice::FormatC("<w:tc><w:tcPr><w:tcW w:w=\"%d\" w:type=\"dxa\"/></w:tcPr>",
                                    colWidth);
      for (const COutputWord::Paragraph& p : cell)
        out += ParagraphXml(p, pictures);
      out += "</w:tc>";
    }
    out += "</w:tr>";
  }
  return out + "</w:tbl>";
}

const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/docProps/app.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
    "</Types>";

const char* const kRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "extended-properties\" Target=\"docProps/app.xml\"/>"
    "</Relationships>";

const char* const kImageRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

std::string DocumentRels(const std::vector<COutputWord::Picture>& pictures) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
      "Target=\"styles.xml\"/>";
  for (const COutputWord::Picture& pic : pictures)
    out += "<Relationship Id=\"" + pic.relId + "\" Type=\"" + kImageRelType + "\" Target=\"media/" +
           pic.name + "\"/>";
  return out + "</Relationships>";
}

const char* const kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:eastAsia=\"SimSun\" "
    "w:cs=\"Times New Roman\"/>"
    "<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
    "</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
    "w:val=\"Normal\"/></w:style>"
    "</w:styles>";

std::string AppXml() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<Properties "
             "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
             "<Application>") +
         kGenerator + "</Application></Properties>";
}

const char* const kDocumentHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";

const char* const kDocumentTail =
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1800\" w:header=\"851\" "
    "w:footer=\"992\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";

} // namespace

bool COutputWord::ReadOwnDocument(const std::string& path, std::string& body) {
  std::string app, doc;
  if (!CZipPackage::ReadEntry(path, "docProps/app.xml", app) ||
      app.find(std::string("<Application>") + kGenerator + "</Application>") == std::string::npos ||
      !CZipPackage::ReadEntry(path, "word/document.xml", doc))
    return false;
  size_t start = doc.find(kDocumentHead);
  size_t end = doc.rfind(kBodyEnd);
  if (start != 0 || end == std::string::npos || end < std::string(kDocumentHead).size())
    return false;
  body = doc.substr(std::string(kDocumentHead).size(), end - std::string(kDocumentHead).size());
  return true;
}

bool COutputWord::Open() {
  std::string path = OutStd(m_strPath), error;
  if (!CheckWritable(path, error)) {
    SetError(OutCs(error));
    return false;
  }
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    // Only our own documents are continued; anything else stays untouched.
    if (!ReadOwnDocument(path, m_strPrefix)) {
      SetError(OutCs("不是本程序生成的Word文档，不能在其后续写计算书：" + path));
      return false;
    }
    // The pictures of the document go on with it.
    std::string rels;
    CZipPackage::ReadEntry(path, "word/_rels/document.xml.rels", rels);
    static const std::regex rel(
        "<Relationship Id=\"(rIdPic[0-9]+)\" Type=\"[^\"]*\" Target=\"media/([^\"/]+)\"/>");
    for (std::sregex_iterator it(rels.begin(), rels.end(), rel), end; it != end; ++it) {
      Picture pic;
      pic.relId = (*it)[1];
      pic.name = (*it)[2];
      if (CZipPackage::ReadEntry(path, "word/media/" + pic.name, pic.png))
        m_Pictures.push_back(pic);
    }
    // Writing goes on in the document's last paragraph when it is empty.
    const std::string empty = "<w:p><w:pPr><w:jc w:val=\"";
    size_t last = m_strPrefix.rfind(empty);
    if (last != std::string::npos) {
      std::string tail = m_strPrefix.substr(last + empty.size());
      for (int a = 0; a <= 2; ++a)
        if (tail == std::string(JcValue(a)) + "\"/></w:pPr></w:p>") {
          m_strPrefix.erase(last);
          m_nAlignment = a;
        }
    }
  }
  m_Blocks.assign(1, Block());
  m_Blocks.back().paragraph.alignment = m_nAlignment;
  m_bOpen = true;
  return true;
}

COutputWord::Paragraph& COutputWord::Caret() {
  if (InWordTable())
    return m_Blocks.back()
        .table.rows[static_cast<size_t>(m_nRow)][static_cast<size_t>(m_nCol)]
        .back();
  if (m_Blocks.empty() || m_Blocks.back().table.columns > 0) {
    Block b;
    b.paragraph.alignment = m_nAlignment;
    m_Blocks.push_back(b);
  }
  return m_Blocks.back().paragraph;
}

void COutputWord::NewParagraph() {
  Paragraph next;
  next.alignment = m_nAlignment;
  if (InWordTable()) {
    m_Blocks.back().table.rows[static_cast<size_t>(m_nRow)][static_cast<size_t>(m_nCol)].push_back(
        next);
  } else {
    Block b;
    b.paragraph = next;
    m_Blocks.push_back(b);
  }
}

void COutputWord::TypeText(const std::string& text) {
  if (!m_bOpen || text.empty())
    return;
  Run font;
  uint32_t w = GetFlag();
  font.bold = (w & OUTFLAG_BOLD) != 0;
  font.italic = (w & OUTFLAG_ITALIC) != 0;
  // Word turns subscript off when superscript is set.
  font.superscript = (w & OUTFLAG_SUPERSCRIPT) != 0;
  font.subscript = !font.superscript && (w & OUTFLAG_SUBSCRIPT) != 0;
  font.size = m_fFontSize;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r')
      continue;
    if (i > start) {
      Paragraph& p = Caret();
      Run r = font;
      r.text = text.substr(start, i - start);
      if (!p.runs.empty() && p.runs.back().picture < 0 && p.runs.back().bold == r.bold &&
          p.runs.back().italic == r.italic && p.runs.back().subscript == r.subscript &&
          p.runs.back().superscript == r.superscript && p.runs.back().size == r.size)
        p.runs.back().text += r.text;
      else
        p.runs.push_back(r);
    }
    if (i < text.size()) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      Caret();
      NewParagraph();
    }
    start = i + 1;
  }
}

void COutputWord::TypeNumber(const CString& formatted) { TypeText(OutStd(formatted)); }

COutputDevice& COutputWord::operator<<(double v) {
  int old = InWordTable() ? COutputDevice::SetWidth(0) : GetWidth();
  TypeNumber(FormatNumber(v));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputWord::operator<<(float v) {
  int old = InWordTable() ? COutputDevice::SetWidth(0) : GetWidth();
  TypeNumber(FormatNumber(v));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputWord::operator<<(long v) {
  int old = InWordTable() ? COutputDevice::SetWidth(0) : GetWidth();
  TypeNumber(FormatNumber(v));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputWord::operator<<(int v) {
  int old = InWordTable() ? COutputDevice::SetWidth(0) : GetWidth();
  TypeNumber(FormatNumber(v));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputWord::operator<<(const CString& s) {
  const std::string& t = s.str();
  if (t.empty())
    return *this;
  int old = InWordTable() ? COutputDevice::SetStrWidth(0) : GetStrWidth();
  TypeText(OutStd(FormatString(s)));
  COutputDevice::SetStrWidth(old);
  return *this;
}

COutputDevice& COutputWord::Raised(const CString& s) {
  TypeText(OutStd(s));
  return *this;
}

uint32_t COutputWord::SetFlag(uint32_t flag) { return COutputDevice::SetFlag(flag); }

float COutputWord::SetFontSize(float size) {
  float old = m_fFontSize;
  m_fFontSize = size;
  return old;
}

int COutputWord::SetAlignment(int a) {
  int old = m_nAlignment;
  if (a < 0 || a > 2)
    return old;
  m_nAlignment = a;
  if (!m_bOpen)
    return old;
  Caret().alignment = a;
  return old;
}

void COutputWord::EndLine() { TypeText("\n"); }

void COutputWord::SetTableType(int type) { m_nTableType = type; }

void COutputWord::OutputTableHead() {
  if (m_nTableType != 1 || !m_bOpen) {
    TextTableHead();
    return;
  }
  // A real table at the caret: an empty paragraph gives way to it.
  if (!m_Blocks.empty() && m_Blocks.back().table.columns == 0 &&
      m_Blocks.back().paragraph.runs.empty())
    m_Blocks.pop_back();
  Block b;
  b.table.columns = HeadCount();
  std::vector<std::vector<Paragraph>> row(static_cast<size_t>(HeadCount()),
                                          std::vector<Paragraph>(1));
  b.table.rows.push_back(row);
  m_Blocks.push_back(b);
  m_nRow = 0;
  for (int c = 0; c < HeadCount(); ++c) {
    const TableHead& h = Heads()[static_cast<size_t>(c)];
    m_nCol = c;
    int oldWidth = COutputDevice::SetStrWidth(h.width);
    uint32_t oldFlag = 0;
    if (h.flag != 0)
      oldFlag = SetFlag(h.flag);
    *this << h.text;
    COutputDevice::SetStrWidth(oldWidth);
    if (h.flag != 0)
      SetFlag(oldFlag);
  }
  m_Blocks.back().table.rows.push_back(row);
  m_nRow = 1;
  m_nCol = 0;
  SetCellCount(0);
  SetHeadPending(false);
}

void COutputWord::NextCell() {
  if (!InWordTable()) {
    TextTableNextCell();
    return;
  }
  SetCellCount(CellCount() + 1);
  Table& t = m_Blocks.back().table;
  if (CellCount() % HeadCount() == 0) {
    t.rows.push_back(std::vector<std::vector<Paragraph>>(static_cast<size_t>(HeadCount()),
                                                         std::vector<Paragraph>(1)));
    ++m_nRow;
    m_nCol = 0;
  } else {
    ++m_nCol;
  }
}

void COutputWord::EndTable() {
  if (!InWordTable()) {
    TextTableEnd();
    return;
  }
  // The row made for the next cells stays only when cells were written in it.
  if (HeadCount() > 0 && CellCount() % HeadCount() == 0)
    m_Blocks.back().table.rows.pop_back();
  m_nRow = -1;
  m_nCol = 0;
  Block after;
  after.paragraph.alignment = m_nAlignment;
  m_Blocks.push_back(after);
  ClearTable();
}

// A picture goes into the paragraph at the caret, as in the rich-text book.
void COutputWord::InsertPic(const CDib& dib) {
  if (!m_bOpen)
    return;
  std::vector<uint8_t> png;
  std::string error;
  if (!dib.ToPng(png, error)) {
    SetError(OutCs(error));
    return;
  }
  Picture pic;
  // Numbered past the pictures of a continued document.
  int n = static_cast<int>(m_Pictures.size()) + 1;
  for (bool taken = true; taken; ++n) {
    taken = false;
    for (const Picture& p : m_Pictures)
      taken = taken || p.relId == FormatC("rIdPic%d", n) || p.name == FormatC("pic%d.png", n);
    if (!taken) {
      pic.relId = FormatC("rIdPic%d", n);
      pic.name = FormatC("pic%d.png", n);
      break;
    }
  }
  pic.png.assign(png.begin(), png.end());
  CDib::Size size = dib.GetDimensions();
  pic.width = size.cx;
  pic.height = size.cy < 0 ? -size.cy : size.cy;
  m_Pictures.push_back(pic);
  Run r;
  r.picture = static_cast<int>(m_Pictures.size()) - 1;
  Caret().runs.push_back(r);
}

std::string COutputWord::DocumentXml() const {
  std::string out = kDocumentHead + m_strPrefix;
  for (const Block& b : m_Blocks)
    out +=
        b.table.columns > 0 ? TableXml(b.table, m_Pictures) : ParagraphXml(b.paragraph, m_Pictures);
  // A table must be followed by a paragraph.
  if (!m_Blocks.empty() && m_Blocks.back().table.columns > 0)
    out += ParagraphXml(Paragraph());
  return out + kDocumentTail;
}

bool COutputWord::Close() {
  FinishTable();
  if (!m_bOpen)
    return false;
  std::string error;
  std::vector<std::pair<std::string, std::string>> entries = {
      {"[Content_Types].xml", kContentTypes},
      {"_rels/.rels", kRootRels},
      {"word/document.xml", DocumentXml()},
      {"word/_rels/document.xml.rels", DocumentRels(m_Pictures)},
      {"word/styles.xml", kStyles},
      {"docProps/app.xml", AppXml()}};
  for (const Picture& pic : m_Pictures)
    entries.push_back({"word/media/" + pic.name, pic.png});
  m_bWritten = CZipPackage::Write(OutStd(m_strPath), entries, error);
  if (!m_bWritten)
    SetError(OutCs(error));
  return m_bWritten;
}
