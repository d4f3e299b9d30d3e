// A small rich-text document: paragraphs with an alignment, made of text runs
// with their character format and of inserted pictures. It stands where the
// calculation book needs a rich edit control: the rich edit device writes
// into anything that implements IRichEdit (the report pages on the GUI side,
// or a CRichTextDoc that is then saved as RTF).
#pragma once

#include "String.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#ifndef QD_COLORREF_DEFINED
#define QD_COLORREF_DEFINED
typedef uint32_t COLORREF; // 0x00BBGGRR
#endif

// Character format of a run, in the units of a rich edit control.
struct CCharFormat {
  bool bold = false;
  bool italic = false;
  bool autoColor = true; // the reader's default text colour; color unused
  int32_t height = 200;  // twips
  int32_t offset = 0;    // twips above the base line (negative lowers)
  COLORREF color = 0;
  CString face = "Times New Roman";

  bool operator==(const CCharFormat& o) const {
    return bold == o.bold && italic == o.italic && autoColor == o.autoColor && height == o.height &&
           offset == o.offset && (autoColor || color == o.color) && face == o.face;
  }
  bool operator!=(const CCharFormat& o) const { return !(*this == o); }
};

// A picture as PNG data with its size in pixels (shown at 96 pixels per inch).
struct CRichPicture {
  std::vector<uint8_t> png;
  int width = 0;
  int height = 0;
};

// What the rich edit device needs of a rich edit control. The caret stays at
// the end of the text: the selection format is the format of the next text.
class IRichEdit {
public:
  virtual ~IRichEdit() = default;
  virtual CCharFormat GetSelectionCharFormat() const = 0;
  virtual void SetSelectionCharFormat(const CCharFormat& format) = 0;
  // 0 left, 1 right, 2 centred, for the paragraph at the caret.
  virtual int GetParagraphAlignment() const = 0;
  virtual void SetParagraphAlignment(int alignment) = 0;
  // Inserts text at the caret; "\r\n", "\n" and "\r" end a paragraph.
  virtual void ReplaceSelection(const CString& text) = 0;
  virtual void InsertPicture(const CRichPicture& picture) = 0;
  // A book is written between these two: a control that lays its text out
  // on screen may do it once at the end rather than after every piece.
  virtual void BeginWriting() {}
  virtual void EndWriting() {}
};

struct CRichRun {
  CCharFormat format;
  std::string text;                            // UTF-8; empty for a picture
  std::shared_ptr<const CRichPicture> picture; // set for a picture
};

struct CRichParagraph {
  int alignment = 0;
  std::vector<CRichRun> runs;
};

class CRichTextDoc : public IRichEdit {
public:
  CRichTextDoc();

  CCharFormat GetSelectionCharFormat() const override { return m_Format; }
  void SetSelectionCharFormat(const CCharFormat& format) override { m_Format = format; }
  int GetParagraphAlignment() const override;
  void SetParagraphAlignment(int alignment) override;
  void ReplaceSelection(const CString& text) override;
  void InsertPicture(const CRichPicture& picture) override;

  // Always at least one paragraph; the last is the one at the caret.
  const std::vector<CRichParagraph>& Paragraphs() const { return m_Paras; }
  // The text alone, paragraphs joined by "\n".
  std::string PlainText() const;
  void Clear();

private:
  void AppendText(const std::string& text);

  std::vector<CRichParagraph> m_Paras;
  CCharFormat m_Format;
};
