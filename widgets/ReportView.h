// The calculation-book page: Common's writer fills it as a rich edit control
// (IRichEdit) or as a window's text (IOutputWindow). It keeps the same book
// as Common's rich-text document, so saving goes through Common's writers:
// RTF with \uN escapes, or UTF-8 plain text.
#pragma once

#include <QTextCursor>
#include <QTextEdit>

#include "OutputDevice.h"
#include "RichText.h"
#include "WndBase.h"

class CReportView : public CWndBase<QTextEdit>, public IRichEdit, public IOutputWindow {
public:
    explicit CReportView(QWidget* parent = nullptr);

    // IRichEdit
    CCharFormat GetSelectionCharFormat() const override;
    void SetSelectionCharFormat(const CCharFormat& format) override;
    int GetParagraphAlignment() const override;
    void SetParagraphAlignment(int alignment) override;
    void ReplaceSelection(const CString& text) override;
    void InsertPicture(const CRichPicture& picture) override;
    // The text is laid out once, when the book is written: laid out after
    // every piece, a book of a few hundred lines costs seconds.
    void BeginWriting() override;
    void EndWriting() override;

    // IOutputWindow
    void SetText(const CString& text) override;
    IRichEdit* GetRichEdit() override { return this; }

    void Clear();
    const CRichTextDoc& GetDocument() const { return m_Doc; }
    // Writes the book: RTF for a path ending in ".rtf" (any case), plain
    // text otherwise. False, with the reason shown, when it cannot be
    // written.
    bool SaveAs(const CString& path);
    // Asks for the file through the file chooser, then SaveAs.
    void OnSave();

private:
    void ApplyAlignment();

    CRichTextDoc m_Doc;
    int m_nPictures = 0;
    // Holds the document's edit block while a book is written.
    QTextCursor m_Writing;
    int m_nWriting = 0;
};
