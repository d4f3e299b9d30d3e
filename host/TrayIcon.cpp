// The event hooks on a window and the tray icon that uses them.
#include "TrayIcon.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "Art.h"
#include "Commands.h"

CSubclassWnd::~CSubclassWnd()
{
    Attach(nullptr);
}

bool CSubclassWnd::Attach(QObject* target)
{
    if (m_pTarget)
        m_pTarget->removeEventFilter(this);
    m_pTarget = target;
    // Qt asks the filter installed last first: the newest hook leads.
    if (target)
        target->installEventFilter(this);
    return true;
}

bool CSubclassWnd::HandleMessage(QObject*, QEvent*)
{
    return false;
}

bool CSubclassWnd::eventFilter(QObject* watched, QEvent* event)
{
    return watched == m_pTarget && HandleMessage(watched, event);
}

QEvent::Type CTrayEvent::EventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

CTrayIcon::CTrayIcon(uint32_t id) : m_nId(id), m_pMenu(new QMenu("Systray")), m_Hook(this)
{
    for (uint32_t command : {cmd::TrayShow, 0u, cmd::AppExit}) {
        if (command == 0) {
            m_pMenu->addSeparator();
            continue;
        }
        const char* text = command == cmd::TrayShow ? "显示" : "退出";
        QAction* action = m_pMenu->addAction(QString::fromUtf8(text));
        QObject::connect(action, &QAction::triggered, this, [this, command] { Command(command); });
    }
    m_pMenu->setDefaultAction(m_pMenu->actions().front());
}

CTrayIcon::~CTrayIcon()
{
    SetIconResource(0);
}

void CTrayIcon::AttachWindow(QWidget* owner)
{
    m_pOwner = owner;
    m_Hook.Attach(owner);
}

bool CTrayIcon::SetIconResource(uint32_t id)
{
    if (id == 0) {
        if (m_pIcon)
            m_pIcon->hide();
        return true;
    }
    if (!m_pIcon) {
        m_pIcon = std::make_unique<QSystemTrayIcon>(art::AppIcon());
        m_pIcon->setToolTip("QUARVDesk");
        // Qt shows this menu on a right click and adds the icon again when
        // the desktop's panel restarts.
        m_pIcon->setContextMenu(m_pMenu.get());
        QObject::connect(m_pIcon.get(), &QSystemTrayIcon::activated, this,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::DoubleClick && m_pOwner) {
                                 CTrayEvent event(m_nId, WM_LBUTTONDBLCLK);
                                 QCoreApplication::sendEvent(m_pOwner, &event);
                             }
                         });
    }
    m_pIcon->show();
    return m_pIcon->isVisible();
}

bool CTrayIcon::IsShown() const
{
    return m_pIcon && m_pIcon->isVisible();
}

intptr_t CTrayIcon::OnIconEvent(uint32_t iconId, uint32_t mouseMessage)
{
    if (iconId != m_nId)
        return 0;
    if (mouseMessage == WM_LBUTTONDBLCLK) {
        Command(cmd::TrayShow);
        return 1;
    }
    if (mouseMessage == WM_RBUTTONUP) {
        m_pMenu->popup(QCursor::pos());
        return 1;
    }
    return 0;
}

void CTrayIcon::Command(uint32_t id)
{
    if (CWnd* owner = ToWnd(m_pOwner))
        owner->SendMessage(WM_COMMAND, id, 0);
}

bool CTrayIcon::CTrayHook::HandleMessage(QObject* target, QEvent* event)
{
    if (event->type() != CTrayEvent::EventType() || target != m_pIcon->m_pOwner)
        return false;
    const auto* tray = static_cast<CTrayEvent*>(event);
    return m_pIcon->OnIconEvent(tray->IconId(), tray->Message()) != 0;
}
