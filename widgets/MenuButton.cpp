// The menu button: its menu built from the entry table, run under the button,
// and the choice reported to the parent window.
#include "MenuButton.h"

#include <QMenu>

namespace {

void AddEntries(QMenu* menu, const std::vector<SMenuEntry>& entries)
{
    for (const SMenuEntry& e : entries) {
        const QString text = ToQString(CString(e.text));
        if (!e.sub.empty()) {
            AddEntries(menu->addMenu(text), e.sub);
        } else if (e.command == 0 && text.isEmpty()) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(text);
            action->setData(e.command);
        }
    }
}

} // namespace

CMenuButton::CMenuButton(QWidget* parent) : CWndBase<QToolButton>(parent), m_pMenu(new QMenu(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setArrowType(Qt::NoArrow);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(this, &QToolButton::clicked, this, [this] { RunMenu(); });
}

CMenuButton::~CMenuButton() = default;

bool CMenuButton::Create(const CString& caption, const QRect& rect, CWnd* parent, int32_t id)
{
    setText(ToQString(caption));
    return CreateChildWindow(this, rect, parent, id);
}

void CMenuButton::SetMenu(const std::vector<SMenuEntry>& entries)
{
    m_pMenu->clear();
    AddEntries(m_pMenu, entries);
}

void CMenuButton::RunMenu()
{
    QAction* chosen = m_pMenu->exec(mapToGlobal(rect().bottomLeft()));
    Choose(chosen ? chosen->data().toInt() : 0);
}

void CMenuButton::Choose(int32_t command)
{
    m_nResult = command;
    if (CWnd* parent = ToWnd(parentWidget()))
        parent->SendMessage(WM_COMMAND, static_cast<uintptr_t>(GetDlgCtrlID(this)), 0);
}
