// The book view: Common's writer's calls turned into formatted text and
// pictures in a read-only rich edit, and the book saved through Common's
// writers.
#include "ReportView.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include <cstdio>

#include "FileChooser.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "RtfWriter.h"

namespace {

QTextCharFormat ToQtFormat(const CCharFormat& f)
{
    QTextCharFormat q;
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontPointSize(f.height / 20.0);
    q.setFontFamilies({ToQString(f.face)});
    // The writer has already made a raised or lowered text smaller and says
    // by how much it moves: Qt's super- and subscript alignments would shrink
    // it once more (a power of cm⁴ then reads as a speck beside the line).
    if (f.offset != 0 && f.height > 0)
        q.setBaselineOffset(100.0 * f.offset / f.height);
    if (!f.autoColor)
        q.setForeground(ToQColor(f.color));
    return q;
}

// A unit's solidus keeps to the unit it divides by: "N/" at a line's end
// and "mm²" on the next read as two things. Only the shown text is joined;
// the book keeps the writer's text.
QString JoinedUnits(QString text)
{
    static const QChar joiner(0x2060);
    for (qsizetype at = text.indexOf('/'); at >= 0 && at + 1 < text.size(); at = text.indexOf('/', at + 1))
        if (text[at + 1].isLetter())
            text.insert(at + 1, joiner);
    return text;
}

Qt::Alignment ToQtAlignment(int alignment)
{
    return alignment == 1 ? Qt::AlignRight : (alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

bool WriteFile(const CString& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

CReportView::CReportView(QWidget* parent) : CWndBase<QTextEdit>(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
}

CCharFormat CReportView::GetSelectionCharFormat() const
{
    return m_Doc.GetSelectionCharFormat();
}

void CReportView::SetSelectionCharFormat(const CCharFormat& format)
{
    m_Doc.SetSelectionCharFormat(format);
}

int CReportView::GetParagraphAlignment() const
{
    return m_Doc.GetParagraphAlignment();
}

void CReportView::SetParagraphAlignment(int alignment)
{
    m_Doc.SetParagraphAlignment(alignment);
    ApplyAlignment();
}

void CReportView::ApplyAlignment()
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat b = c.blockFormat();
    b.setAlignment(ToQtAlignment(m_Doc.GetParagraphAlignment()));
    c.setBlockFormat(b);
}

void CReportView::ReplaceSelection(const CString& text)
{
    m_Doc.ReplaceSelection(text);
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    const QTextCharFormat format = ToQtFormat(m_Doc.GetSelectionCharFormat());
    const std::string& s = text.str();
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != '\r' && s[i] != '\n')
            continue;
        if (i > start)
            c.insertText(JoinedUnits(QString::fromUtf8(s.data() + start, static_cast<int>(i - start))), format);
        if (i == s.size())
            break;
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            ++i;
        // A new paragraph keeps the alignment of the one it follows.
        c.insertBlock(c.blockFormat());
        start = i + 1;
    }
}

void CReportView::InsertPicture(const CRichPicture& picture)
{
    m_Doc.InsertPicture(picture);
    QImage image;
    if (!image.loadFromData(picture.png.data(), static_cast<int>(picture.png.size()), "PNG"))
        return;
    const QString name = QString("qdpic://%1").arg(++m_nPictures);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertImage(name);
}

void CReportView::BeginWriting()
{
    if (m_nWriting++ == 0) {
        m_Writing = QTextCursor(document());
        m_Writing.beginEditBlock();
    }
}

void CReportView::EndWriting()
{
    if (m_nWriting > 0 && --m_nWriting == 0) {
        m_Writing.endEditBlock();
        m_Writing = QTextCursor();
    }
}

void CReportView::SetText(const CString& text)
{
    Clear();
    ReplaceSelection(text);
}

void CReportView::Clear()
{
    // Cleared while a book is written, the edit block is held anew over the
    // emptied document.
    if (m_nWriting > 0)
        m_Writing.endEditBlock();
    m_Doc.Clear();
    clear();
    m_nPictures = 0;
    if (m_nWriting > 0) {
        m_Writing = QTextCursor(document());
        m_Writing.beginEditBlock();
    }
}

bool CReportView::SaveAs(const CString& path)
{
    const bool rtf = path.GetLength() >= 4 && path.Right(4).CompareNoCase(".rtf") == 0;
    std::string bytes = rtf ? CRtfWriter::ToRtf(m_Doc) : m_Doc.PlainText();
    if (!rtf && !bytes.empty() && bytes.back() != '\n')
        bytes += '\n';
    if (!WriteFile(path, bytes)) {
        QdMessageBox("文件写入有误，无法完成操作！", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void CReportView::OnSave()
{
    const CString path =
        GetFileChooser().GetSaveFileName(this, ".rtf", "rtf Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||");
    if (!path.IsEmpty())
        SaveAs(path);
}
