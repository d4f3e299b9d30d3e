// The file chooser seam: the Qt file dialogs by default, a test's scripted
// answers once set, and the folder a dialog starts in.
#include "FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "WndBase.h"

namespace {

class CDialogFileChooser : public IFileChooser {
public:
    CString GetSaveFileName(QWidget* parent, const CString& defaultExt, const CString& filter) override
    {
        return GetSaveFileNameAs(parent, defaultExt, filter, CString());
    }
    CString GetSaveFileNameAs(QWidget* parent, const CString& defaultExt, const CString& filter,
                              const CString& proposedName) override
    {
        QString proposal = ToQString(proposedName);
        if (QFileInfo(proposal).isRelative())
            proposal = QDir(ToQString(FileDialogStartFolder())).filePath(proposal);
        QString path = QFileDialog::getSaveFileName(parent, QString(), proposal, ToQString(ToQtFilter(filter)));
        if (path.isEmpty())
            return CString();
        QString ext = ToQString(defaultExt);
        if (ext.startsWith('.'))
            ext.remove(0, 1);
        if (!ext.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += '.' + ext.toLower();
        return ToCString(path);
    }
    CString GetOpenFileName(QWidget* parent, const CString& filter) override
    {
        return ToCString(QFileDialog::getOpenFileName(parent, QString(), ToQString(FileDialogStartFolder()),
                                                      ToQString(ToQtFilter(filter))));
    }
};

CDialogFileChooser g_dialogChooser;
std::function<CString()> g_folderSource;
IFileChooser* g_chooser = &g_dialogChooser;

} // namespace

IFileChooser* SetFileChooser(IFileChooser* chooser)
{
    IFileChooser* old = g_chooser;
    g_chooser = chooser ? chooser : &g_dialogChooser;
    return old;
}

void SetFileDialogFolderSource(std::function<CString()> source)
{
    g_folderSource = std::move(source);
}

CString FileDialogStartFolder()
{
    if (g_folderSource) {
        const QString folder = ToQString(g_folderSource());
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return ToCString(QFileInfo(folder).absoluteFilePath());
    }
    return ToCString(QDir::homePath());
}

IFileChooser& GetFileChooser()
{
    return *g_chooser;
}

CString ToQtFilter(const CString& filter)
{
    const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList out;
    // Names and patterns alternate; Qt reads the patterns from the name.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString name = parts[i];
        if (!name.contains('(') && i + 1 < parts.size())
            name += " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        out += name;
    }
    return ToCString(out.join(";;"));
}
