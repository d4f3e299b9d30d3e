// Filling a Word document made from a template and saving it.
#include "WordOutput.h"

#include "OutputDevice.h"
#include "ZipPackage.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

bool Is(const xmlNode* n, const char* name) {
  return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
         std::strcmp(reinterpret_cast<const char*>(n->ns->href), kW) == 0 &&
         std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

xmlNode* FirstChild(xmlNode* n, const char* name) {
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (Is(c, name))
      return c;
  return nullptr;
}

xmlNode* LastChild(xmlNode* n, const char* name) {
  xmlNode* found = nullptr;
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (Is(c, name))
      found = c;
  return found;
}

// The next element in document order after n (its children first unless
// skipped).
xmlNode* NextInOrder(xmlNode* n, bool intoChildren) {
  if (intoChildren && n->children)
    return n->children;
  while (n) {
    if (n->next)
      return n->next;
    n = n->parent;
  }
  return nullptr;
}

} // namespace

struct CWordOutput::Impl {
  std::vector<std::pair<std::string, std::string>> entries;
  xmlDocPtr doc = nullptr;
  xmlNsPtr ns = nullptr;
  xmlNode* body = nullptr;
  xmlNode* para = nullptr;   // the paragraph at the selection
  xmlNode* before = nullptr; // insert before this child of para; null = at its end
  xmlNode* cell = nullptr;   // a whole cell selected: typing replaces its text
  std::vector<xmlNode*> clipboard;

  ~Impl() {
    for (xmlNode* n : clipboard)
      xmlFreeNode(n);
    if (doc)
      xmlFreeDoc(doc);
  }

  xmlNode* NewW(const char* name) { return xmlNewDocNode(doc, ns, X(name), nullptr); }

  // The paragraph at the end of the body, made when the body ends in a table.
  void EndKey() {
    cell = nullptr;
    before = nullptr;
    xmlNode* sect = LastChild(body, "sectPr");
    xmlNode* last = sect ? sect->prev : body->last;
    while (last && last->type != XML_ELEMENT_NODE)
      last = last->prev;
    if (Is(last, "p")) {
      para = last;
      return;
    }
    para = NewW("p");
    if (sect)
      xmlAddPrevSibling(sect, para);
    else
      xmlAddChild(body, para);
  }

  // The formatting of the text before the caret, which typed text takes on.
  xmlNode* CaretRunFormat() {
    xmlNode* r = before ? before->prev : para->last;
    for (; r; r = r->prev)
      if (Is(r, "r"))
        return FirstChild(r, "rPr");
    return nullptr;
  }

  void Insert(xmlNode* n) {
    if (before)
      xmlAddPrevSibling(before, n);
    else
      xmlAddChild(para, n);
  }

  void ClearSelectedCell() {
    // The first paragraph keeps its properties; the cell's text goes.
    xmlNode* first = FirstChild(cell, "p");
    for (xmlNode* c = cell->children; c;) {
      xmlNode* next = c->next;
      if (Is(c, "p") && c != first) {
        xmlUnlinkNode(c);
        xmlFreeNode(c);
      }
      c = next;
    }
    if (!first) {
      first = NewW("p");
      xmlAddChild(cell, first);
    }
    for (xmlNode* c = first->children; c;) {
      xmlNode* next = c->next;
      if (!Is(c, "pPr")) {
        xmlUnlinkNode(c);
        xmlFreeNode(c);
      }
      c = next;
    }
    para = first;
    before = nullptr;
    cell = nullptr;
  }

  void TypeRun(const std::string& typed) {
    if (typed.empty())
      return;
    const std::string text = OutXmlText(typed);
    xmlNode* run = NewW("r");
    if (xmlNode* rPr = CaretRunFormat())
      xmlAddChild(run, xmlDocCopyNode(rPr, doc, 1));
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != '\t')
        continue;
      if (i > start) {
        xmlNode* t = NewW("t");
        xmlNodeAddContentLen(t, X(text.c_str() + start), static_cast<int>(i - start));
        xmlSetProp(t, X("xml:space"), X("preserve"));
        xmlAddChild(run, t);
      }
      if (i < text.size())
        xmlAddChild(run, NewW("tab"));
      start = i + 1;
    }
    Insert(run);
  }

  void NewParagraph() {
    xmlNode* p = NewW("p");
    if (xmlNode* pPr = FirstChild(para, "pPr"))
      xmlAddChild(p, xmlDocCopyNode(pPr, doc, 1));
    // What follows the caret moves into the new paragraph.
    while (before) {
      xmlNode* next = before->next;
      xmlUnlinkNode(before);
      xmlAddChild(p, before);
      before = next;
    }
    xmlAddNextSibling(para, p);
    para = p;
    before = nullptr;
  }

  void SelectCell(xmlNode* tc) {
    cell = tc;
    para = FirstChild(tc, "p");
    if (!para) {
      para = NewW("p");
      xmlAddChild(tc, para);
    }
    before = nullptr;
  }

  xmlNode* CurrentCell() {
    for (xmlNode* n = para; n; n = n->parent)
      if (Is(n, "tc"))
        return n;
    return nullptr;
  }

  void NextCell() {
    xmlNode* tc = CurrentCell();
    if (!tc)
      return;
    for (xmlNode* c = tc->next; c; c = c->next)
      if (Is(c, "tc")) {
        SelectCell(c);
        return;
      }
    xmlNode* tr = tc->parent;
    for (xmlNode* r = tr ? tr->next : nullptr; r; r = r->next)
      if (Is(r, "tr")) {
        if (xmlNode* c = FirstChild(r, "tc")) {
          SelectCell(c);
          return;
        }
      }
    // Beyond the last cell: a new row shaped like the last one.
    xmlNode* row = xmlDocCopyNode(tr, doc, 1);
    xmlAddNextSibling(tr, row);
    for (xmlNode* c = row->children; c; c = c->next)
      if (Is(c, "tc")) {
        cell = c;
        ClearSelectedCell();
      }
    if (xmlNode* c = FirstChild(row, "tc"))
      SelectCell(c);
  }
};

CWordOutput::CWordOutput() = default;
CWordOutput::~CWordOutput() = default;

int CWordOutput::Initial(const CString& templatePath) {
  m_p.reset();
  auto p = std::make_unique<Impl>();
  std::string path = templatePath.str();
  if (!CZipPackage::ReadAll(path, p->entries)) {
    m_strError = CString("无法读取Word模板：" + path);
    return 0;
  }
  for (const auto& e : p->entries)
    if (e.first == "word/document.xml")
      // No network and no entity expansion: the template is outside input.
      p->doc = xmlReadMemory(e.second.data(), static_cast<int>(e.second.size()), "document.xml",
                             nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlNode* root = p->doc ? xmlDocGetRootElement(p->doc) : nullptr;
  p->body = Is(root, "document") ? FirstChild(root, "body") : nullptr;
  if (!p->body) {
    m_strError = CString("Word模板中没有正文：" + path);
    return 0;
  }
  p->ns = root->ns;
  p->EndKey();
  m_p = std::move(p);
  m_strError = CString();
  return 1;
}

void CWordOutput::Write(const CString& text) {
  if (!m_p)
    return;
  if (m_p->cell)
    m_p->ClearSelectedCell();
  const std::string& s = text.str();
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] != '\n' && s[i] != '\r')
      continue;
    m_p->TypeRun(s.substr(start, i - start));
    if (i < s.size()) {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
        ++i;
      m_p->NewParagraph();
    }
    start = i + 1;
  }
}

void CWordOutput::MoveRight(int count) {
  if (!m_p)
    return;
  for (int i = 0; i < count; ++i)
    m_p->NextCell();
}

void CWordOutput::GotoTable() {
  if (!m_p)
    return;
  // Search from the end of the table the selection is in, if any.
  xmlNode* from = m_p->para;
  for (xmlNode* n = from; n; n = n->parent)
    if (Is(n, "tbl"))
      from = n;
  // From the selection onwards; past the last table the search starts again
  // at the top of the document, so a template's table is found from its end.
  xmlNode* found = nullptr;
  for (xmlNode* n = NextInOrder(from, false); n && !found; n = NextInOrder(n, !Is(n, "tbl")))
    if (Is(n, "tbl"))
      found = n;
  for (xmlNode* n = m_p->body->children; n && !found && n != from;
       n = NextInOrder(n, !Is(n, "tbl")))
    if (Is(n, "tbl"))
      found = n;
  xmlNode* tc = found ? FirstChild(FirstChild(found, "tr"), "tc") : nullptr;
  if (!tc)
    return;
  m_p->SelectCell(tc);
  // The selection is the start of the cell, not its contents.
  m_p->cell = nullptr;
  xmlNode* first = m_p->para->children;
  while (first && Is(first, "pPr"))
    first = first->next;
  m_p->before = first;
}

void CWordOutput::CopyAll() {
  if (!m_p)
    return;
  for (xmlNode* n : m_p->clipboard)
    xmlFreeNode(n);
  m_p->clipboard.clear();
  for (xmlNode* c = m_p->body->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && !Is(c, "sectPr"))
      m_p->clipboard.push_back(xmlDocCopyNode(c, m_p->doc, 1));
  m_p->EndKey();
}

void CWordOutput::Paste() {
  if (!m_p)
    return;
  m_p->EndKey();
  xmlNode* at = m_p->para;
  // Pasted paragraphs go before an empty last paragraph, after a filled one.
  bool empty = true;
  for (xmlNode* c = at->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && !Is(c, "pPr"))
      empty = false;
  for (xmlNode* n : m_p->clipboard) {
    xmlNode* copy = xmlDocCopyNode(n, m_p->doc, 1);
    if (empty)
      xmlAddPrevSibling(at, copy);
    else
      at = xmlAddNextSibling(at, copy);
  }
  m_p->EndKey();
}

bool CWordOutput::Save(const CString& path) {
  if (!m_p) {
    m_strError = CString("没有可保存的Word文档。");
    return false;
  }
  xmlChar* buf = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(m_p->doc, &buf, &size, "UTF-8");
  std::string xml(reinterpret_cast<const char*>(buf), static_cast<size_t>(size));
  xmlFree(buf);
  std::vector<std::pair<std::string, std::string>> entries = m_p->entries;
  for (auto& e : entries) {
    if (e.first == "word/document.xml")
      e.second = xml;
    if (e.first == "[Content_Types].xml") {
      // A document made from a template is a document, not a template.
      const std::string tmpl = "wordprocessingml.template.main+xml";
      size_t pos = e.second.find(tmpl);
      if (pos != std::string::npos)
        e.second.replace(pos, tmpl.size(), "wordprocessingml.document.main+xml");
    }
  }
  std::string error;
  if (!CZipPackage::Write(path.str(), entries, error)) {
    m_strError = CString(error);
    return false;
  }
  return true;
}

void CWordOutput::Close() { m_p.reset(); }
