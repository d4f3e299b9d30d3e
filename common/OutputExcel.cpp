// The book device that writes an Excel workbook.
#include "OutputExcel.h"

#include "ReplaceFile.h"

#include "ZipPackage.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

const char* const kGeneratorProperty = "QuarvDeskBook";

// A cell text that is a number written in decimals ("215", "-0.9962",
// " 43.66"), read in the "C" locale; decimals is how many it prints after the
// point, so that the sheet shows the figure as the book printed it ("0.000"
// stays "0.000", not 0). Exponent forms, a text whose leading zeros or plus
// sign a number would drop ("007", "+5": a name as typed) and anything else
// stay text.
bool ParseNumber(const std::string& cellText, double& value, int& decimals) {
  const size_t first = cellText.find_first_not_of(' ');
  if (first == std::string::npos)
    return false;
  const std::string text = cellText.substr(first, cellText.find_last_not_of(' ') + 1 - first);
  const size_t lead = text[0] == '-' ? 1 : 0;
  if (text[0] == '+' || (text.size() > lead + 1 && text[lead] == '0' && text[lead + 1] >= '0' &&
                         text[lead + 1] <= '9'))
    return false;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  size_t digits = 0, point = std::string::npos;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      ++digits;
    else if (text[i] == '.' && point == std::string::npos)
      point = i;
    else
      return false;
  }
  if (digits == 0)
    return false;
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char* end = nullptr;
  value = strtod_l(text.c_str(), &end, cLocale);
  decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return end && *end == '\0' && std::isfinite(value);
}

// The most characters a cell holds, counted as the sheet counts them (in
// UTF-16 units, so a character beyond the BMP takes two).
constexpr size_t kCellChars = 32767;

// A well-formed text cut on whole characters into chunks that each fit a cell.
std::vector<std::string> CellChunks(const std::string& text) {
  std::vector<std::string> chunks;
  size_t start = 0, units = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const size_t u = len == 4 ? 2 : 1;
    if (units + u > kCellChars) {
      chunks.push_back(text.substr(start, i - start));
      start = i;
      units = 0;
    }
    units += u;
    i += len;
  }
  chunks.push_back(text.substr(start));
  return chunks;
}

// The most bytes of XML a rich cell may take, counting the font of each run
// generously: the writer refuses a rich string whose XML passes about
// 32 kB, and stalls on a larger one (a whole book between two tables holds
// thousands of runs).
constexpr size_t kRichXmlBytes = 24000;
constexpr size_t kRunXmlBytes = 200;

// Whether a cell is written as rich text: it has a raised or lowered run
// and its XML stays within the writer's limit. Any other cell keeps every
// character as plain text.
bool IsRich(const COutputExcel::Cell& cell) {
  if (cell.runs.size() < 2)
    return false;
  size_t bytes = 0;
  for (const COutputExcel::Run& run : cell.runs)
    bytes += run.text.size() + kRunXmlBytes;
  if (bytes > kRichXmlBytes)
    return false;
  for (const COutputExcel::Run& run : cell.runs)
    if (run.script != COutputExcel::SCRIPT_NORMAL)
      return true;
  return false;
}

// Writes a cell as a rich string, one fragment per run.
lxw_error WriteRich(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const COutputExcel::Cell& cell,
                    lxw_format* const scripts[3], lxw_format* f) {
  std::vector<std::string> texts;
  std::vector<lxw_rich_string_tuple> tuples;
  for (const COutputExcel::Run& run : cell.runs)
    texts.push_back(OutXmlText(run.text));
  for (size_t i = 0; i < texts.size(); ++i)
    if (!texts[i].empty())
      tuples.push_back({scripts[cell.runs[i].script], &texts[i][0]});
  if (tuples.size() < 2)
    return worksheet_write_string(ws, r, c, OutXmlText(cell.text).c_str(), f);
  std::vector<lxw_rich_string_tuple*> list;
  for (lxw_rich_string_tuple& t : tuples)
    list.push_back(&t);
  list.push_back(nullptr);
  if (worksheet_write_rich_string(ws, r, c, list.data(), f) == LXW_NO_ERROR)
    return LXW_NO_ERROR;
  return worksheet_write_string(ws, r, c, OutXmlText(cell.text).c_str(), f);
}

} // namespace

bool COutputExcel::IsOwnWorkbook(const std::string& path) {
  std::string custom;
  return CZipPackage::ReadEntry(path, "docProps/custom.xml", custom) &&
         custom.find(kGeneratorProperty) != std::string::npos;
}

bool COutputExcel::Open() {
  std::string path = OutStd(m_strPath), error;
  if (!CheckWritable(path, error)) {
    SetError(OutCs(error));
    return false;
  }
  struct stat st;
  // A new workbook replaces the file at Close; only our own may be replaced.
  if (::stat(path.c_str(), &st) == 0 && !IsOwnWorkbook(path)) {
    SetError(OutCs("不是本程序生成的Excel工作簿，不能写入：" + path));
    return false;
  }
  m_Cells.clear();
  m_nRow = m_nCol = 1;
  m_bOpen = true;
  return true;
}

void COutputExcel::MoveTo(int row, int col) {
  if (row == m_nRow && col == m_nCol)
    return;
  m_nRow = row;
  m_nCol = col;
  Current().alignment = m_nAlignment;
}

void COutputExcel::Append(const std::string& text, bool super) {
  if (!m_bOpen || text.empty())
    return;
  const uint32_t flag = GetFlag();
  const int script = super || (flag & OUTFLAG_SUPERSCRIPT) ? SCRIPT_SUPER
                     : (flag & OUTFLAG_SUBSCRIPT)          ? SCRIPT_SUB
                                                           : SCRIPT_NORMAL;
  Cell& cell = Current();
  cell.text += text;
  if (!cell.runs.empty() && cell.runs.back().script == script)
    cell.runs.back().text += text;
  else
    cell.runs.push_back(Run{text, script});
}

COutputDevice& COutputExcel::operator<<(double v) {
  int old = InTable() ? COutputDevice::SetWidth(0) : GetWidth();
  Append(OutStd(FormatNumber(v)));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputExcel::operator<<(float v) {
  int old = InTable() ? COutputDevice::SetWidth(0) : GetWidth();
  Append(OutStd(FormatNumber(v)));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputExcel::operator<<(long v) {
  int old = InTable() ? COutputDevice::SetWidth(0) : GetWidth();
  Append(OutStd(FormatNumber(v)));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputExcel::operator<<(int v) {
  int old = InTable() ? COutputDevice::SetWidth(0) : GetWidth();
  Append(OutStd(FormatNumber(v)));
  COutputDevice::SetWidth(old);
  return *this;
}

COutputDevice& COutputExcel::operator<<(const CString& s) {
  const std::string& t = s.str();
  if (t.empty() || !m_bOpen)
    return *this;
  int old = InTable() ? COutputDevice::SetStrWidth(0) : GetStrWidth();
  Append(OutStd(FormatString(s)));
  COutputDevice::SetStrWidth(old);
  return *this;
}

// A power is appended unformatted as a superscript: the cell keeps
// everything written before it.
COutputDevice& COutputExcel::Raised(const CString& s) {
  if (m_bOpen)
    Append(OutStd(s), true);
  return *this;
}

int COutputExcel::SetAlignment(int a) {
  int old = m_nAlignment;
  if (a < 0 || a > 2)
    return old;
  m_nAlignment = a;
  if (m_bOpen)
    Current().alignment = a;
  return old;
}

// Each book line has a row of its own, as a printed book reads: no cell comes
// near the size where its raised and lowered runs could not be kept, and the
// sheet prints page by page. Inside a table the line break stays in the cell.
void COutputExcel::EndLine() {
  if (InTable())
    Append("\n");
  else if (m_bOpen)
    MoveTo(m_nRow + 1, 1);
}

void COutputExcel::OutputTableHead() {
  // Text written before the table keeps its cell: the head row starts below.
  auto it = m_Cells.find({m_nRow, m_nCol});
  if (it != m_Cells.end() && !it->second.text.empty())
    MoveTo(m_nRow + 1, 1);
  for (const TableHead& h : Heads()) {
    int oldWidth = COutputDevice::SetStrWidth(h.width);
    uint32_t oldFlag = 0;
    if (h.flag != 0)
      oldFlag = SetFlag(h.flag);
    if (m_bOpen) {
      Current().text.clear();
      Current().runs.clear();
      Append(OutStd(h.text));
    }
    MoveTo(m_nRow, m_nCol + 1);
    COutputDevice::SetStrWidth(oldWidth);
    if (h.flag != 0)
      SetFlag(oldFlag);
  }
  SetCellCount(0);
  MoveTo(m_nRow + 1, 1);
  SetHeadPending(false);
}

void COutputExcel::NextCell() {
  SetCellCount(CellCount() + 1);
  if (HeadCount() == 0 || CellCount() % HeadCount() != 0)
    MoveTo(m_nRow, m_nCol + 1);
  else
    MoveTo(m_nRow + 1, 1);
}

void COutputExcel::EndTable() {
  if (HeadCount() > 0 && CellCount() % HeadCount() != 0)
    MoveTo(m_nRow + 1, 1);
  ClearTable();
}

bool COutputExcel::Close() {
  FinishTable();
  if (!m_bOpen)
    return false;
  std::string path = OutStd(m_strPath);
  // The workbook is written under the private temporary name and only then
  // put in the book's place, keeping the mode of a book it replaces.
  CReplaceFile file(path);
  if (!file.IsOpen()) {
    SetError(OutCs("无法写入计算书文件：" + path + "（" + std::strerror(file.Error()) + "）"));
    return m_bWritten = false;
  }
  const std::string& tmp = file.TempPath();
  lxw_workbook_options options = {};
  lxw_workbook* wb = workbook_new_opt(tmp.c_str(), &options);
  lxw_worksheet* ws = wb ? workbook_add_worksheet(wb, nullptr) : nullptr;
  bool ok = ws != nullptr;
  if (ok) {
    lxw_format* formats[3];
    const uint8_t aligns[3] = {LXW_ALIGN_LEFT, LXW_ALIGN_RIGHT, LXW_ALIGN_CENTER};
    for (int a = 0; a < 3; ++a) {
      formats[a] = workbook_add_format(wb);
      format_set_align(formats[a], aligns[a]);
    }
    // The fonts of superscript and subscript runs (null: the cell's font).
    lxw_format* scripts[3] = {nullptr, workbook_add_format(wb), workbook_add_format(wb)};
    format_set_font_script(scripts[SCRIPT_SUPER], LXW_FONT_SUPERSCRIPT);
    format_set_font_script(scripts[SCRIPT_SUB], LXW_FONT_SUBSCRIPT);
    workbook_set_custom_property_string(wb, kGeneratorProperty, "1");
    // Number formats by alignment (-1 none) and count of decimals.
    std::map<std::pair<int, int>, lxw_format*> numberFormats;
    auto NumberFormat = [&](int alignment, int decimals) {
      lxw_format*& nf = numberFormats[{alignment, decimals}];
      if (!nf) {
        nf = workbook_add_format(wb);
        format_set_num_format(
            nf,
            decimals > 0 ? ("0." + std::string(static_cast<size_t>(decimals), '0')).c_str() : "0");
        if (alignment >= 0)
          format_set_align(nf, aligns[alignment]);
      }
      return nf;
    };
    // A text longer than a cell holds goes on in the cells below it; the
    // rows after it move down by as many rows as its row needed more.
    int shift = 0, row = 0, rowExtra = 0;
    for (const auto& [pos, cell] : m_Cells) {
      if (pos.first != row) {
        shift += rowExtra;
        row = pos.first;
        rowExtra = 0;
      }
      if (cell.text.empty() && cell.alignment < 0)
        continue;
      lxw_row_t r = static_cast<lxw_row_t>(pos.first - 1 + shift);
      lxw_col_t c = static_cast<lxw_col_t>(pos.second - 1);
      lxw_format* f = cell.alignment >= 0 ? formats[cell.alignment] : nullptr;
      double number;
      int decimals = 0;
      lxw_error e = LXW_NO_ERROR;
      if (cell.text.empty()) {
        e = worksheet_write_blank(ws, r, c, f);
      } else if (ParseNumber(cell.text, number, decimals)) {
        e = worksheet_write_number(ws, r, c, number, NumberFormat(cell.alignment, decimals));
      } else if (IsRich(cell)) {
        e = WriteRich(ws, r, c, cell, scripts, f);
      } else {
        const std::vector<std::string> chunks = CellChunks(OutXmlText(cell.text));
        for (size_t k = 0; k < chunks.size() && e == LXW_NO_ERROR; ++k)
          e = worksheet_write_string(ws, static_cast<lxw_row_t>(r + k), c, chunks[k].c_str(), f);
        rowExtra = std::max(rowExtra, static_cast<int>(chunks.size()) - 1);
      }
      if (e != LXW_NO_ERROR)
        ok = false;
    }
  }
  lxw_error closed = wb ? workbook_close(wb) : LXW_ERROR_CREATING_XLSX_FILE;
  ok = ok && closed == LXW_NO_ERROR;
  ok = ok && file.Commit();
  if (!ok)
    SetError(OutCs("写入Excel计算书失败：" + path));
  m_bWritten = ok;
  return ok;
}
