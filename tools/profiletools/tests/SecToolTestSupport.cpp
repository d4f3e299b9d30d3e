#include "SecToolTestSupport.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <memory>

#include "AppPath.h"
#include "GridCtrl.h"
#include "Mats.h"
#include "MessageSink.h"
#include "ReportView.h"
#include "SecData.h"
#include "Secs.h"
#include "TestFiles.h"
#include "Widgets.h"
#include "WndData.h"

namespace sectools {

namespace {

fs::path g_root;

void CopyInto(const fs::path& from, const fs::path& toDir)
{
    fs::create_directories(toDir);
    fs::copy_file(from, toDir / from.filename(), fs::copy_options::overwrite_existing);
}

// One application and one program folder for the whole run.
class CEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "ProfileToolsTests";
        static char* argv[] = {name, nullptr};
        m_pApp = new QApplication(argc, argv);
        InitWidgets();

        m_pFolder = std::make_unique<qdtest::CTempFolder>("qd-sectools-");
        ASSERT_TRUE(m_pFolder->Ok());
        g_root = m_pFolder->Path();
        const fs::path bin(QD_BIN_DIR);
        CopyInto(bin / "Tool" / "ProfileTools.so", g_root / "Tool");
        CopyInto(bin / "profiletoolstests" / "Tool" / "LibraryTools.so", g_root / "Tool");
        CopyInto(bin / "Tool" / "Sec" / "ProfileTables.so", g_root / "Tool" / "Sec");
        for (const char* db : {"China.db", "Ame.db", "Eng.db", "Jap.db"})
            CopyInto(bin / "Tool" / "Sec" / "DB" / db, g_root / "Tool" / "Sec" / "DB");
        CopyInto(bin / "Template" / "Quarv.dxf", g_root / "Template");
    }

    void TearDown() override
    {
        delete m_pApp;
        m_pApp = nullptr;
        m_pFolder.reset();
    }

private:
    QApplication* m_pApp = nullptr;
    // The program folder, the same for every test of the run: the plug-ins
    // load from it once.
    std::unique_ptr<qdtest::CTempFolder> m_pFolder;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CEnvironment);

} // namespace

const fs::path& ProgramDir()
{
    return g_root;
}

fs::path ToolFile(const char* relative)
{
    return g_root / "Tool" / relative;
}

bool IsModuleLoaded(const fs::path& path)
{
    void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

int OpenDescriptors(const fs::path& path)
{
    std::error_code ec;
    const fs::path target = fs::canonical(path, ec);
    int n = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkEc;
        const fs::path link = fs::read_symlink(entry.path(), linkEc);
        if (!linkEc && link == target)
            ++n;
    }
    return n;
}

intptr_t COwner::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t /*lParam*/)
{
    if (msg != WM_ADDTOLIB)
        return 0;
    added.push_back(reinterpret_cast<CSecBase*>(wParam));
    if (answers.empty())
        return 0;
    const intptr_t a = answers.front();
    answers.erase(answers.begin());
    return a;
}

QWidget* SOpened::Ctl(int32_t id) const
{
    QWidget* w = dlg ? GetDlgItem(dlg.get(), id) : nullptr;
    EXPECT_TRUE(w) << "no control " << id;
    return w;
}

QLineEdit* SOpened::Edit(int32_t id) const
{
    return dynamic_cast<QLineEdit*>(Ctl(id));
}

QComboBox* SOpened::Combo(int32_t id) const
{
    return dynamic_cast<QComboBox*>(Ctl(id));
}

QAbstractButton* SOpened::Button(int32_t id) const
{
    return dynamic_cast<QAbstractButton*>(Ctl(id));
}

CGridCtrl* SOpened::Grid(int32_t id) const
{
    return dynamic_cast<CGridCtrl*>(Ctl(id));
}

CReportView* SOpened::Report(int32_t id) const
{
    return dynamic_cast<CReportView*>(Ctl(id));
}

CSecBase* SOpened::Sec()
{
    return static_cast<CSecBase*>(tool.GetData());
}

std::string SOpened::Text(int32_t id) const
{
    QWidget* w = Ctl(id);
    return w ? GetControlText(w).str() : std::string();
}

void TypeIn(QWidget* window, int32_t id, const char* text)
{
    auto* e = dynamic_cast<QLineEdit*>(GetDlgItem(window, id));
    EXPECT_TRUE(e) << "no edit " << id;
    if (e)
        e->setText(QString::fromUtf8(text));
}

void ChooseIn(QWidget* window, int32_t id, int index)
{
    auto* c = dynamic_cast<QComboBox*>(GetDlgItem(window, id));
    EXPECT_TRUE(c) << "no list " << id;
    if (c) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
}

void SOpened::Type(int32_t id, const char* text)
{
    Keys(id, text);
    Finish(id);
}

void SOpened::Keys(int32_t id, const char* text)
{
    TypeIn(dlg.get(), id, text);
}

void SOpened::Finish(int32_t id)
{
    if (QLineEdit* e = Edit(id))
        Q_EMIT e->editingFinished();
}

void SOpened::Choose(int32_t id, int index)
{
    ChooseIn(dlg.get(), id, index);
}

void SOpened::Click(int32_t id)
{
    if (QAbstractButton* b = Button(id))
        b->click();
}

void SOpened::ClickRow(int32_t id, int row)
{
    if (CGridCtrl* g = Grid(id)) {
        g->SelectRow(row);
        emit g->cellClicked(row, 0);
    }
}

bool SOpened::Ok()
{
    dlg->OnOK();
    return dlg->result() == IDOK && !dlg->isVisible();
}

std::unique_ptr<SOpened> Open(int32_t type, int32_t mode, CSecBase* sec, int32_t size)
{
    auto o = std::make_unique<SOpened>();
    o->tool = CTools::GetTools()->GetTool(type);
    EXPECT_TRUE(o->tool.IsValid()) << "no tool " << type;
    if (!o->tool.IsValid())
        return o;
    o->tool.SetParam(mode, &o->owner, sec);
    o->dlg = std::make_unique<CDlgForTool>(o->tool.GetToolItem(), mode, CString("截面"), &o->owner, size);
    o->dlg->show();
    return o;
}

void OnNextModal(std::function<void(QWidget* modal)> fn)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, before, fn] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before.data()) {
            timer->stop();
            timer->deleteLater();
            fn(modal);
            return;
        }
        if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog was shown";
        }
    });
    timer->start(10);
}

void AcceptModal(QWidget* modal)
{
    if (auto* pick = dynamic_cast<CDlgForTool*>(modal)) {
        pick->OnOK();
    } else if (auto* dialog = dynamic_cast<QDialog*>(modal)) {
        if (auto* ok = dynamic_cast<QAbstractButton*>(GetDlgItem(dialog, IDOK)))
            ok->click();
        else
            dialog->done(IDOK);
    }
}

void RejectModal(QWidget* modal)
{
    if (auto* pick = dynamic_cast<CDlgForTool*>(modal))
        pick->OnCancel();
    else if (auto* dialog = dynamic_cast<QDialog*>(modal))
        dialog->done(IDCANCEL);
}

CMats& Mats()
{
    return *static_cast<CMats*>(CTools::GetTools()->GetTool(QD_TOOL_MATS).GetData());
}

CSecs& Secs()
{
    return *static_cast<CSecs*>(CTools::GetTools()->GetTool(53).GetData());
}

std::string ReportText(CReportView* report)
{
    // As the engineer reads it: the joiners that keep a unit on one line are
    // no characters of the text.
    return report ? report->toPlainText().remove(QChar(0x2060)).toStdString() : std::string();
}

CPtr<CSecBase> NewSec(int32_t type)
{
    return CPtr<CSecBase>(CSecBase::CreateSec(type));
}

::testing::AssertionResult SameSection(CSecBase& a, CSecBase& b)
{
    if (a.GetType() != b.GetType() || a.GetDesc() != b.GetDesc())
        return ::testing::AssertionFailure() << a.GetDesc().str() << " is not " << b.GetDesc().str();
    for (int id : {SEC_A, SEC_IX, SEC_IY})
        if (std::fabs(a.Get(id).toD() - b.Get(id).toD()) > 1e-9 * std::fabs(b.Get(id).toD()))
            return ::testing::AssertionFailure()
                   << "id " << id << ": " << a.Get(id).toD() << " is not " << b.Get(id).toD();
    return ::testing::AssertionSuccess();
}

void SecToolTest::SetUp()
{
    SetExeDir(CString(ProgramDir().string()));
    tools.SetFileName(CString((ProgramDir() / "p.qvt").string()));
    CTools::SetTools(&tools);
    messages = std::make_unique<CMessageCollector>();
}

void SecToolTest::TearDown()
{
    tools.UnInitial();
    CTools::SetTools(nullptr);
    messages.reset();
    // Every plug-in and the section table module went with the last tool.
    EXPECT_FALSE(IsModuleLoaded(ToolFile("ProfileTools.so")));
    EXPECT_FALSE(IsModuleLoaded(ToolFile("LibraryTools.so")));
    EXPECT_FALSE(IsModuleLoaded(ToolFile("Sec/ProfileTables.so")));
    SetExeDir(CString());
    std::error_code ec;
    fs::remove(ProgramDir() / "p.qvt", ec);
}

} // namespace sectools
