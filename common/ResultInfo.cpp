// Check result rows: their verdict lines, relations and the guard on figures
// that are no finite number.
#include "ResultInfo.h"

#include "Output.h"
#include "Real.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace {

struct Relation {
  const char* rel;
  const char* opposite;
};

const Relation kRelations[] = {
    {"≤", ">"}, {"<", "≥"}, {"≥", "<"}, {">", "≤"}, {"=", "≠"}, {"≠", "="},
};

const COLORREF kBlue = 0x00FF0000;
const COLORREF kRed = 0x000000FF;
const COLORREF kBlack = 0;

// "inf", "-inf", "nan" or "-nan" as printf writes them, standing as a word
// of their own, said as the book writer says them.
bool SayNonFiniteWords(std::string& text) {
  static const struct {
    const char* printed;
    const char* words;
  } kWords[] = {
      {"-inf", "（负无穷大）"}, {"inf", "（正无穷大）"}, {"-nan", "（非数）"}, {"nan", "（非数）"}};
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  bool said = false;
  for (const auto& w : kWords) {
    const size_t n = std::strlen(w.printed);
    for (size_t at = text.find(w.printed); at != std::string::npos; at = text.find(w.printed, at)) {
      if ((at > 0 && letter(text[at - 1])) || (at + n < text.size() && letter(text[at + n]))) {
        at += n;
        continue;
      }
      text.replace(at, n, w.words);
      at += std::strlen(w.words);
      said = true;
    }
  }
  return said;
}

} // namespace

CResultInfo::CResultInfo() = default;
CResultInfo::CResultInfo(const CResultInfo&) = default;
CResultInfo& CResultInfo::operator=(const CResultInfo&) = default;
CResultInfo::~CResultInfo() = default;

void CResultInfos::Add(const CResultInfo& r) {
  CResultInfo row = r;
  std::string value = row.m_strValue.str(), limit = row.m_strLimit.str();
  const bool printed = SayNonFiniteWords(value) | SayNonFiniteWords(limit);
  if (printed) {
    row.m_strValue = CString(value.c_str());
    row.m_strLimit = CString(limit.c_str());
  }
  if (row.m_bPassed && (printed || !std::isfinite(row.m_dValue) || !std::isfinite(row.m_dLimit))) {
    row.m_bPassed = false;
    if (row.m_strResult == "满足")
      row.m_strResult = "不满足";
    else if (row.m_strResult == "合格")
      row.m_strResult = "不合格";
  }
  push_back(row);
}

CString CResultInfo::FigureText(double value) {
  std::string text = CString::Formatted("%g", value).str();
  SayNonFiniteWords(text);
  return CString(text.c_str());
}

CString CResultInfo::Opposite(const CString& relation) {
  for (const Relation& r : kRelations)
    if (relation == r.rel)
      return CString(r.opposite);
  return CString();
}

bool CResultInfo::Holds(double value, double limit, const CString& relation) {
  // A value or limit that is no finite number (a division by zero, an input
  // out of all range) proves nothing: the row fails whatever the relation.
  if (!std::isfinite(value) || !std::isfinite(limit))
    return false;
  CReal v(value), l(limit);
  if (relation == "≤")
    return !(v > l);
  if (relation == "<")
    return v < l;
  if (relation == "≥")
    return !(v < l);
  if (relation == ">")
    return v > l;
  if (relation == "=")
    return v == l;
  if (relation == "≠")
    return v != l;
  return v < l;
}

void CResultInfo::OutputResult(COutput* out, const CString& relation) const {
  if (!out)
    return;
  if (Holds(m_dValue, m_dLimit, relation)) {
    *out << m_dValue << relation << m_dLimit << fontcolor(kBlue) << "，合格！" << fontcolor(kBlack)
         << endl;
  } else {
    *out << m_dValue << Opposite(relation) << m_dLimit << fontcolor(kRed) << "，不合格！"
         << fontcolor(kBlack) << endl;
  }
}
