// Calculation book as a Word document (.docx, WordprocessingML written by us):
// runs with bold, italic, subscript, superscript and size, paragraph
// alignment, and either text tables or real tables (table type 1).
// Continuing an existing document works on documents this program wrote.
#pragma once

#include "OutputDevice.h"

#include <string>
#include <vector>

class COutputWord : public COutputDevice {
public:
  struct Run {
    std::string text;
    bool bold = false, italic = false, subscript = false, superscript = false;
    float size = 10.5f;
    int picture = -1; // index of the picture this run shows, -1 for text
  };
  // A picture of the book, stored in the package as media/<name>.
  struct Picture {
    std::string name;          // file name under word/media
    std::string relId;         // relationship id from the document
    std::string png;           // PNG data
    int width = 0, height = 0; // pixels, shown at 96 per inch
  };
  struct Paragraph {
    int alignment = 0; // 0 left, 1 right, 2 centred
    std::vector<Run> runs;
  };
  struct Table {
    int columns = 0;
    std::vector<std::vector<std::vector<Paragraph>>> rows; // row, cell, paragraphs
  };
  // A block of the body: a paragraph, or a table when table.columns > 0.
  struct Block {
    Paragraph paragraph;
    Table table;
  };

  COutputWord() = default;

  bool Close() override;
  COutputDevice& operator<<(double v) override;
  COutputDevice& operator<<(float v) override;
  COutputDevice& operator<<(long v) override;
  COutputDevice& operator<<(int v) override;
  COutputDevice& operator<<(const CString& s) override;
  COutputDevice& Raised(const CString& s) override;
  uint32_t SetFlag(uint32_t flag) override;
  float SetFontSize(float size) override;
  int SetAlignment(int alignment) override;
  void EndLine() override;
  void SetTableType(int type) override;
  void OutputTableHead() override;
  void NextCell() override;
  void EndTable() override;
  void InsertPic(const CDib& dib) override;
  bool Open() override;

  // The document as WordprocessingML (word/document.xml).
  std::string DocumentXml() const;
  // Whether a file is a Word document this program wrote; its body is
  // returned for continuing it.
  static bool ReadOwnDocument(const std::string& path, std::string& body);

private:
  bool InWordTable() const { return m_nRow >= 0; }
  // The paragraph that typed text goes into.
  Paragraph& Caret();
  void NewParagraph();
  void TypeText(const std::string& text);
  void TypeNumber(const CString& formatted);

  std::string m_strPrefix; // body of the document continued, as written before
  // Pictures of the document continued (kept as they were) and of this book.
  std::vector<Picture> m_Pictures;
  std::vector<Block> m_Blocks;
  int m_nRow = -1, m_nCol = 0; // the cell of the open real table, row -1 outside
  int m_nAlignment = 0;
  float m_fFontSize = 10.5f;
  int m_nTableType = 0;
  bool m_bOpen = false;
  bool m_bWritten = true;
};
