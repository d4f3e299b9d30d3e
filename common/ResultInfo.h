// One check result of a design (item, texts, load case, pass state, keys,
// value and limit) and the list of them that designs hand out.
#pragma once

#include "String.h"

#include <vector>

class COutput;

class CResultInfo {
public:
  // Out of line: the five texts' copies are compiled once, here, rather
  // than in every source that keeps a row.
  CResultInfo();
  CResultInfo(const CResultInfo&);
  CResultInfo& operator=(const CResultInfo&);
  ~CResultInfo();

  // Writes "value relation limit，合格！" in blue or "value opposite limit，
  // 不合格！" in red, then a line end. The verdict is decided by the relation
  // itself (within the CReal precision), so the printed relation always holds
  // for the two printed numbers. A null writer writes nothing.
  void OutputResult(COutput* out, const CString& relation) const;

  // Whether value relation limit holds within the CReal precision: "≤" and
  // "≥" accept equality, "<" and ">" need the precision's margin, "=" and
  // "≠" compare within it. Any other relation: value below the limit by more
  // than the precision.
  static bool Holds(double value, double limit, const CString& relation);
  // A figure as a results list shows it ("%g"); one that is no finite
  // number in the book writer's words.
  static CString FigureText(double value);
  // The relation that holds when the given one fails; empty for an unknown one.
  static CString Opposite(const CString& relation);

  CString m_strItem;     // the quantity under check
  CString m_strResult;   // verdict text such as "满足"
  CString m_strLimit;    // the limit as text
  CString m_strValue;    // the value as text
  CString m_strLoadCase; // the load case or combination
  bool m_bPassed = true;
  int m_nKey1 = 0;
  int m_nKey2 = 0;
  double m_dValue = 0.0;
  double m_dLimit = 0.0;
};

// The ordered list of check results of a design.
class CResultInfos : public std::vector<CResultInfo> {
public:
  // Appends the row. A figure that is no finite number (worked out from
  // damaged data) proves nothing: such a row never passes, and a figure
  // printed into its texts as "inf" or "nan" is said in words.
  void Add(const CResultInfo& r);
  void RemoveAll() { clear(); }
  int GetSize() const { return static_cast<int>(size()); }
  CResultInfo& GetAt(int i) { return at(static_cast<size_t>(i)); }
  const CResultInfo& GetAt(int i) const { return at(static_cast<size_t>(i)); }
};
