// The other programs that the start page links to (pre- and
// post-processing, analysis, joints, drawings, foundations) are not part of
// QuarvDesk: they sit in the folder of the desktop's program for ".quarv"
// files; the host finds that program through the desktop's file
// associations and starts the linked program beside it.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include "MessageSink.h"
#include "TaskPane.h"

namespace {

const int kQueryTimeoutMs = 5000;

// The program a desktop entry runs: the first word of its Exec line.
QString ProgramOfEntry(const QString& entryPath)
{
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.startsWith("Exec="))
            return QProcess::splitCommand(line.mid(5)).value(0);
    }
    return QString();
}

// The folder of the desktop's default program for ".quarv"; empty when the
// type has none. The type is looked up by the name alone: no file is made.
QString QuarvProgramFolder()
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile("x.quarv", QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QString();
    QProcess query;
    query.start("xdg-mime", {"query", "default", type.name()});
    if (!query.waitForFinished(kQueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    const QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    // A desktop entry's file name, never a path of someone else's choosing.
    if (entry.isEmpty() || entry.contains('/'))
        return QString();
    const QString entryPath = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QString program = entryPath.isEmpty() ? QString() : ProgramOfEntry(entryPath);
    if (!program.isEmpty() && !program.contains('/'))
        program = QStandardPaths::findExecutable(program);
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace

void CTaskPane::LaunchSibling(const char* program)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString folder = QuarvProgramFolder();
    QString name = QString::fromUtf8(program);
    if (name.endsWith(".exe", Qt::CaseInsensitive))
        name.chop(4);
    const QFileInfo target(folder + '/' + name);
    // Started directly, without arguments and without a shell.
    const bool started = !folder.isEmpty() && target.isFile() && target.isExecutable() &&
                         QProcess::startDetached(target.absoluteFilePath(), {});
    QApplication::restoreOverrideCursor();
    if (!started)
        QdMessageBox("QUARV系列软件没有找到，可能没有安装。");
}
