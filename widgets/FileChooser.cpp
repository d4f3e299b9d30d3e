#include "FileChooser.h"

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
        QString path = QFileDialog::getSaveFileName(parent, QString(), ToQString(proposedName),
                                                    ToQString(ToQtFilter(filter)));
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
        return ToCString(QFileDialog::getOpenFileName(parent, QString(), QString(), ToQString(ToQtFilter(filter))));
    }
};

CDialogFileChooser g_dialogChooser;
IFileChooser* g_chooser = &g_dialogChooser;

} // namespace

IFileChooser* SetFileChooser(IFileChooser* chooser)
{
    IFileChooser* old = g_chooser;
    g_chooser = chooser ? chooser : &g_dialogChooser;
    return old;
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
