// Calculation book as an Excel workbook (.xlsx through libxlsxwriter): each
// book line is a row (its text in column A), table heads and cells fill
// worksheet rows, and the workbook is written when the book is closed.
#pragma once

#include "OutputDevice.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class COutputExcel : public COutputDevice {
public:
  // Script of a piece of a cell's text.
  enum Script { SCRIPT_NORMAL = 0, SCRIPT_SUPER = 1, SCRIPT_SUB = 2 };
  struct Run {
    std::string text;
    int script = SCRIPT_NORMAL;
  };
  struct Cell {
    std::string text;      // every character the cell holds
    std::vector<Run> runs; // the same text cut where the script changes
    int alignment = -1;    // COutput::ALIGNMENT, -1 when never set
  };

  bool Close() override;
  COutputDevice& operator<<(double v) override;
  COutputDevice& operator<<(float v) override;
  COutputDevice& operator<<(long v) override;
  COutputDevice& operator<<(int v) override;
  COutputDevice& operator<<(const CString& s) override;
  COutputDevice& Raised(const CString& s) override;
  int SetAlignment(int alignment) override;
  void EndLine() override;
  void OutputTableHead() override;
  void NextCell() override;
  void EndTable() override;
  bool Open() override;

  // Cells by (row, column), both counted from 1.
  const std::map<std::pair<int, int>, Cell>& Cells() const { return m_Cells; }
  // Whether a file is a workbook this program wrote.
  static bool IsOwnWorkbook(const std::string& path);

private:
  void MoveTo(int row, int col);
  Cell& Current() { return m_Cells[{m_nRow, m_nCol}]; }
  // Appends to the current cell in the script of the flag word, or in
  // superscript when asked.
  void Append(const std::string& text, bool super = false);

  std::map<std::pair<int, int>, Cell> m_Cells;
  int m_nRow = 1, m_nCol = 1;
  int m_nAlignment = 0;
  bool m_bOpen = false;
  bool m_bWritten = true;
};
