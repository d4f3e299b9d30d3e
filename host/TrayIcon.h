// Hooks on a window's events and the tray icon.
//
// CSubclassWnd filters the events of one object; hooks on the same object
// are asked newest first, and one that does not take an event passes it on
// to the next. CTrayIcon shows the program in the desktop's tray while the
// frame is hidden there: its notifications reach the owner window as a
// tray event, which the icon's own hook on the owner answers.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

#include "WndBase.h"

class QMenu;
class QSystemTrayIcon;

class CSubclassWnd : public QObject {
public:
    CSubclassWnd() = default;
    ~CSubclassWnd() override;

    // Hooks the object's events (the newest hook is asked first); null
    // unhooks. Always true.
    bool Attach(QObject* target);
    QObject* GetTarget() const { return m_pTarget; }

protected:
    // True takes the event; false passes it on down the chain.
    virtual bool HandleMessage(QObject* target, QEvent* event);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPointer<QObject> m_pTarget;
};

// A notification of the tray icon to its owner window: the icon's id and
// the mouse message (WM_LBUTTONDBLCLK, WM_RBUTTONUP).
class CTrayEvent : public QEvent {
public:
    static QEvent::Type EventType();
    CTrayEvent(uint32_t iconId, uint32_t mouseMessage)
        : QEvent(EventType()), m_nIconId(iconId), m_nMessage(mouseMessage)
    {
    }
    uint32_t IconId() const { return m_nIconId; }
    uint32_t Message() const { return m_nMessage; }

private:
    uint32_t m_nIconId;
    uint32_t m_nMessage;
};

constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONUP = 0x0205;

class CTrayIcon : public QObject {
public:
    // The icon's id; also the id of its menu.
    explicit CTrayIcon(uint32_t id);
    ~CTrayIcon() override;

    // The owner gets the icon's notifications (and its menu's commands as
    // WM_COMMAND).
    void AttachWindow(QWidget* owner);
    // 128 shows the program's icon with its tip "QUARVDesk"; 0 removes it.
    bool SetIconResource(uint32_t id);
    bool IsShown() const;
    // Answers a notification for this icon: a double click sends the menu's
    // first command ("显示") to the owner. 1 when answered, else 0.
    intptr_t OnIconEvent(uint32_t iconId, uint32_t mouseMessage);
    // The icon's menu: "显示" and "退出".
    QMenu* GetMenu() const { return m_pMenu.get(); }

private:
    class CTrayHook : public CSubclassWnd {
    public:
        explicit CTrayHook(CTrayIcon* icon) : m_pIcon(icon) {}

    protected:
        bool HandleMessage(QObject* target, QEvent* event) override;

    private:
        CTrayIcon* m_pIcon;
    };

    void Command(uint32_t id);

    uint32_t m_nId;
    QPointer<QWidget> m_pOwner;
    std::unique_ptr<QMenu> m_pMenu;
    std::unique_ptr<QSystemTrayIcon> m_pIcon; // made when first shown
    CTrayHook m_Hook;
};
