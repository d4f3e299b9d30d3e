#include "ResultInfo.h"

#include "Output.h"
#include "Real.h"

#include <cmath>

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

} // namespace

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
