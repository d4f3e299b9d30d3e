// The tasks pane: its pages, titled groups, task links and embedded windows,
// and the commands a clicked link sends.
#include "TasksPane.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

struct CTasksPane::STask {
    CString text;
    int32_t icon = -1;
    uint32_t command = 0;
    QToolButton* link = nullptr;
};

struct CTasksPane::SGroup {
    int32_t page = -1;
    QLabel* caption = nullptr;
    QWidget* body = nullptr;
    QVBoxLayout* tasks = nullptr;   // the links, below the windows
    QVBoxLayout* windows = nullptr; // embedded windows
    std::vector<STask> links;
};

namespace {

const int kCaptionHeight = 24;

QVBoxLayout* Column(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The column of groups of a page.
QVBoxLayout* PageColumn(QStackedWidget* pages, int32_t page)
{
    auto* area = qobject_cast<QScrollArea*>(pages->widget(page));
    return area ? qobject_cast<QVBoxLayout*>(area->widget()->layout()) : nullptr;
}

} // namespace

CTasksPane::CTasksPane(QWidget* parent) : CWndBase<QWidget>(parent)
{
    QVBoxLayout* layout = Column(this, 2);
    m_pSelector = new QComboBox(this);
    m_pPages = new QStackedWidget(this);
    layout->addWidget(m_pSelector);
    layout->addWidget(m_pPages, 1);
    QObject::connect(m_pSelector, qOverload<int>(&QComboBox::activated), this,
                     [this](int page) { SetActivePage(page); });
}

CTasksPane::~CTasksPane()
{
    for (SGroup* g : m_Groups)
        delete g;
}

void CTasksPane::SetCaption(const CString& caption)
{
    setWindowTitle(ToQString(caption));
}

CString CTasksPane::GetCaption() const
{
    return ToCString(windowTitle());
}

int32_t CTasksPane::AddPage(const CString& caption)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* column = new QWidget;
    QVBoxLayout* layout = Column(column, 8);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addStretch(1);
    area->setWidget(column);
    const int32_t page = m_pPages->addWidget(area);
    m_pSelector->addItem(ToQString(caption));
    if (m_nActive < 0)
        SetActivePage(page);
    return page;
}

int32_t CTasksPane::GetPageCount() const
{
    return m_pPages->count();
}

CString CTasksPane::GetPageCaption(int32_t page) const
{
    return page >= 0 && page < GetPageCount() ? ToCString(m_pSelector->itemText(page)) : CString();
}

void CTasksPane::SetPageCaption(int32_t page, const CString& caption)
{
    if (page >= 0 && page < GetPageCount())
        m_pSelector->setItemText(page, ToQString(caption));
}

void CTasksPane::SetActivePage(int32_t page)
{
    if (page < 0 || page >= GetPageCount())
        return;
    m_pSelector->setCurrentIndex(page);
    m_pPages->setCurrentIndex(page);
    if (page == m_nActive)
        return;
    m_nActive = page;
    OnActivePageChanged(page);
}

int32_t CTasksPane::GetActivePage() const
{
    return m_nActive;
}

int32_t CTasksPane::AddGroup(int32_t page, const CString& caption, bool special)
{
    QVBoxLayout* column = PageColumn(m_pPages, page);
    if (!column)
        return -1;
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    QVBoxLayout* layout = Column(frame, 0);
    auto* g = new SGroup;
    g->page = page;
    g->caption = new QLabel(ToQString(caption));
    g->caption->setFixedHeight(kCaptionHeight);
    g->caption->setContentsMargins(6, 0, 6, 0);
    g->caption->setStyleSheet(special ? "font-weight: bold; color: white; background: #3a6ea5;"
                                      : "font-weight: bold; background: #dfe8f5;");
    g->body = new QWidget;
    QVBoxLayout* body = Column(g->body, 2);
    body->setContentsMargins(4, 4, 4, 4);
    g->windows = Column(nullptr, 2);
    g->tasks = Column(nullptr, 0);
    body->addLayout(g->windows);
    body->addLayout(g->tasks);
    layout->addWidget(g->caption);
    layout->addWidget(g->body);
    // Before the stretch that keeps the groups at the top.
    column->insertWidget(column->count() - 1, frame);
    m_Groups.push_back(g);
    return static_cast<int32_t>(m_Groups.size()) - 1;
}

int32_t CTasksPane::GetGroupCount() const
{
    return static_cast<int32_t>(m_Groups.size());
}

CTasksPane::SGroup* CTasksPane::Group(int32_t group) const
{
    return group >= 0 && group < GetGroupCount() ? m_Groups[static_cast<size_t>(group)] : nullptr;
}

CString CTasksPane::GetGroupCaption(int32_t group) const
{
    const SGroup* g = Group(group);
    return g ? ToCString(g->caption->text()) : CString();
}

int32_t CTasksPane::GetGroupPage(int32_t group) const
{
    const SGroup* g = Group(group);
    return g ? g->page : -1;
}

int32_t CTasksPane::GetGroupCaptionHeight() const
{
    return kCaptionHeight;
}

QIcon CTasksPane::Icon(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Icons.size() ? m_Icons[static_cast<size_t>(index)] : QIcon();
}

int32_t CTasksPane::AddTask(int32_t group, const CString& text, int32_t icon, uint32_t command)
{
    SGroup* g = Group(group);
    if (!g)
        return -1;
    auto* link = new QToolButton(g->body);
    link->setText(ToQString(text));
    link->setIcon(Icon(icon));
    link->setAutoRaise(true);
    link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    link->setStyleSheet("QToolButton { text-align: left; color: #1c4a8c; }");
    link->setCursor(Qt::PointingHandCursor);
    g->tasks->addWidget(link);
    QObject::connect(link, &QToolButton::clicked, this, [this, command] { OnTaskCommand(command); });
    g->links.push_back({text, icon, command, link});
    return static_cast<int32_t>(g->links.size()) - 1;
}

void CTasksPane::RemoveAllTasks(int32_t group)
{
    SGroup* g = Group(group);
    if (!g)
        return;
    for (STask& t : g->links)
        delete t.link;
    g->links.clear();
}

int32_t CTasksPane::GetTaskCount(int32_t group) const
{
    const SGroup* g = Group(group);
    return g ? static_cast<int32_t>(g->links.size()) : 0;
}

const CTasksPane::STask* CTasksPane::Task(int32_t group, int32_t task) const
{
    const SGroup* g = Group(group);
    if (!g || task < 0 || task >= static_cast<int32_t>(g->links.size()))
        return nullptr;
    return &g->links[static_cast<size_t>(task)];
}

CString CTasksPane::GetTaskText(int32_t group, int32_t task) const
{
    const STask* t = Task(group, task);
    return t ? t->text : CString();
}

uint32_t CTasksPane::GetTaskCommand(int32_t group, int32_t task) const
{
    const STask* t = Task(group, task);
    return t ? t->command : 0;
}

int32_t CTasksPane::GetTaskIcon(int32_t group, int32_t task) const
{
    const STask* t = Task(group, task);
    return t ? t->icon : -1;
}

void CTasksPane::ClickTask(int32_t group, int32_t task)
{
    if (const STask* t = Task(group, task))
        t->link->click();
}

bool CTasksPane::AddWindow(int32_t group, QWidget* window, int32_t height)
{
    SGroup* g = Group(group);
    if (!g || !window)
        return false;
    g->windows->addWidget(window);
    SetWindowHeight(window, height);
    window->show();
    if (auto* view = qobject_cast<QAbstractItemView*>(window)) {
        QPointer<QWidget> w(window);
        QObject::connect(view, &QAbstractItemView::doubleClicked, this, [this, w] {
            if (w)
                Notify(GetDlgCtrlID(w), NM_DBLCLK);
        });
    }
    return true;
}

bool CTasksPane::SetWindowHeight(QWidget* window, int32_t height)
{
    if (!window || !isAncestorOf(window))
        return false;
    window->setFixedHeight(std::max(height, window->fontMetrics().height() + 8));
    return true;
}

int32_t CTasksPane::GetWindowHeight(const QWidget* window) const
{
    return window ? window->maximumHeight() : 0;
}

void CTasksPane::SetIcons(const std::vector<QIcon>& icons)
{
    m_Icons = icons;
    for (SGroup* g : m_Groups)
        for (STask& t : g->links)
            t.link->setIcon(Icon(t.icon));
}

void CTasksPane::Notify(int32_t ctrlId, uint32_t code)
{
    SNotify header;
    header.idFrom = ctrlId;
    header.code = code;
    SendMessage(WM_NOTIFY, static_cast<uintptr_t>(ctrlId), reinterpret_cast<intptr_t>(&header));
}

void CTasksPane::OnTaskCommand(uint32_t id)
{
    SendMessage(WM_COMMAND, id, 0);
}
