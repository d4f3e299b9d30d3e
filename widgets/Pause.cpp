// The pause request between the button that asks and the computation that
// looks for it.
#include "Pause.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "Wnd.h"
#include "WndBase.h"

namespace {

const char* const kPausedProperty = "qdPauseRequested";

// The posted request: delivered to a mailbox object (the control itself may
// be a plain button that ignores foreign events), it marks the control.
class CPauseEvent : public QEvent {
public:
    explicit CPauseEvent(QWidget* control) : QEvent(Type()), m_pControl(control) {}
    static QEvent::Type Type()
    {
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    QPointer<QWidget> m_pControl;
};

class CPauseMailbox : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != CPauseEvent::Type())
            return QObject::event(e);
        if (QWidget* control = static_cast<CPauseEvent*>(e)->m_pControl)
            control->setProperty(kPausedProperty, true);
        return true;
    }
};

CPauseMailbox& Mailbox()
{
    static CPauseMailbox box;
    return box;
}

} // namespace

void CPause::SetParam(int32_t id, CWnd* parent)
{
    m_nID = id;
    m_pParent = parent;
    if (QWidget* control = GetDlgItem(ToWidget(parent), id))
        control->setProperty(kPausedProperty, false);
}

void CPause::PauseIt()
{
    if (QWidget* control = GetDlgItem(ToWidget(m_pParent), m_nID))
        QCoreApplication::postEvent(&Mailbox(), new CPauseEvent(control));
}

bool CPause::CheckPause()
{
    QWidget* control = GetDlgItem(ToWidget(m_pParent), m_nID);
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (control && control->property(kPausedProperty).toBool())
            return true;
    }
    if (QWidget* parent = ToWidget(m_pParent))
        parent->setCursor(Qt::WaitCursor);
    return false;
}
