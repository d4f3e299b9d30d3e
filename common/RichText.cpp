// The small rich-text document: paragraphs, runs and pictures.
#include "RichText.h"

CRichTextDoc::CRichTextDoc() { Clear(); }

void CRichTextDoc::Clear() {
  m_Paras.assign(1, CRichParagraph());
  m_Format = CCharFormat();
}

int CRichTextDoc::GetParagraphAlignment() const { return m_Paras.back().alignment; }

void CRichTextDoc::SetParagraphAlignment(int alignment) {
  if (alignment >= 0 && alignment <= 2)
    m_Paras.back().alignment = alignment;
}

void CRichTextDoc::AppendText(const std::string& text) {
  if (text.empty())
    return;
  std::vector<CRichRun>& runs = m_Paras.back().runs;
  if (!runs.empty() && !runs.back().picture && runs.back().format == m_Format) {
    runs.back().text += text;
    return;
  }
  CRichRun run;
  run.format = m_Format;
  run.text = text;
  runs.push_back(std::move(run));
}

void CRichTextDoc::ReplaceSelection(const CString& text) {
  const std::string& s = text.str();
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\r' && s[i] != '\n')
      continue;
    AppendText(s.substr(start, i - start));
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
      ++i;
    // A new paragraph keeps the alignment of the one it follows.
    CRichParagraph next;
    next.alignment = m_Paras.back().alignment;
    m_Paras.push_back(std::move(next));
    start = i + 1;
  }
  AppendText(s.substr(start));
}

void CRichTextDoc::InsertPicture(const CRichPicture& picture) {
  CRichRun run;
  run.format = m_Format;
  run.picture = std::make_shared<const CRichPicture>(picture);
  m_Paras.back().runs.push_back(std::move(run));
}

std::string CRichTextDoc::PlainText() const {
  std::string out;
  for (size_t i = 0; i < m_Paras.size(); ++i) {
    if (i)
      out += "\n";
    for (const CRichRun& r : m_Paras[i].runs)
      out += r.text;
  }
  return out;
}
