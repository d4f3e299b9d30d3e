// The host's tests: one offscreen application for the run, settings and
// sockets in private folders, a program folder with the task-pane plug-in
// and the test tool plug-ins, a started host with a scripted message sink
// and file chooser, and the scripting of modal dialogs.
#pragma once

#include <QApplication>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "../../common/tests/PluginTree.h"
#include "FileChooser.h"
#include "MessageSink.h"
#include "QuarvDeskApp.h"

class CTaskPane;
class QTreeWidgetItem;

namespace ht {

// The private folders the run's settings (XDG_CONFIG_HOME), sockets and
// temporary files (TMPDIR) and desktop data (XDG_DATA_HOME) live in.
std::string ConfigDir();
std::string TmpDir();
std::string DataDir();

// Answers save and open requests from a queue (empty: cancelled) and keeps
// the names the save dialogs proposed.
class CScriptedChooser : public IFileChooser {
public:
    CScriptedChooser();
    ~CScriptedChooser() override;
    CString GetSaveFileName(QWidget* parent, const CString& ext, const CString& filter) override;
    CString GetSaveFileNameAs(QWidget* parent, const CString& ext, const CString& filter,
                              const CString& proposed) override;
    CString GetOpenFileName(QWidget* parent, const CString& filter) override;

    std::deque<CString> answers;
    std::vector<CString> proposals;
    int asked = 0;

private:
    IFileChooser* m_pPrevious;
};

// Runs `act` on the modal dialog of class D once it is shown (the test
// fails when none comes).
template <class D>
void WhenModal(std::function<void(D&)> act)
{
    auto tries = std::make_shared<int>(0);
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* dlg = dynamic_cast<D*>(QApplication::activeModalWidget());
        if (!dlg && ++*tries < 300)
            return;
        timer->stop();
        timer->deleteLater();
        if (dlg)
            act(*dlg);
        else
            ADD_FAILURE() << "no modal dialog of the expected class came";
    });
    timer->start();
}

// Lets queued work (titles, deferred deletions) run.
void Settle();
// A left click at the point of the widget.
void ClickAt(QWidget* widget, const QPoint& pos);

// A started host over a private program folder holding Task.so and the
// test plug-ins of the section tools (0 to 42), the libraries (43 to 60)
// and the member tools (206 to 240), with the messages recorded.
class HostApp : public PluginTree {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the host (SetUp does it unless `startInSetUp` is cleared).
    void Start();
    // Tool folder contents: false leaves Task.so out.
    bool withTaskPanes = true;
    bool startInSetUp = true;
    // The program's own tool folder (every plug-in as it ships, with its
    // data) in place of the private one.
    bool shipped = false;

    CTaskPane* Pane() const;
    CString FrameTitle() const;
    // A command as the menu or a task link sends it.
    bool Command(uint32_t id) const;
    // Opens a tool as the task panes ask for one.
    void Choose(int32_t type) const;
    // The results tree's texts, indented by depth, one line each.
    std::string ResultsTree() const;
    // The results item with the text; null when none.
    QTreeWidgetItem* ResultItem(const char* text) const;
    void SelectResult(QTreeWidgetItem* item) const;
    // A fresh folder of the test's own.
    fs::path Folder(const char* name);

    std::unique_ptr<CMessageCollector> messages;
    std::unique_ptr<CScriptedChooser> chooser;
    std::unique_ptr<CQuarvDeskApp> app;
};

} // namespace ht
