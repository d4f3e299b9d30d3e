// The message sink as message boxes: the buttons, icon and answer each MB_*
// style maps to.
#include "QtMessageSink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

#include "WndBase.h"

QMessageBox::StandardButtons CQtMessageSink::ButtonsFor(uint32_t type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon CQtMessageSink::IconFor(uint32_t type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int CQtMessageSink::AnswerFor(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Retry: return IDRETRY;
    default: return IDCANCEL;
    }
}

std::unique_ptr<QMessageBox> CQtMessageSink::MakeBox(const CString& text, const CString& caption, uint32_t type,
                                                     QWidget* parent)
{
    auto box =
        std::make_unique<QMessageBox>(IconFor(type), ToQString(caption), ToQString(text), ButtonsFor(type), parent);
    // A short message makes a narrow box, and the window manager then cuts
    // the program's name in its title: keep the box as wide as the title
    // with room for the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int width =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box->windowTitle()) +
            kTitleBarRoom;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

int CQtMessageSink::Show(const CString& text, const CString& caption, uint32_t type)
{
    if (QApplication::instance() == nullptr)
        return QdSafeAnswer(type);
    std::unique_ptr<QMessageBox> made = MakeBox(text, caption, type, QApplication::activeWindow());
    QMessageBox& box = *made;
    const int button = box.exec();
    // Closing the box without a button is the safe answer.
    if (box.clickedButton() == nullptr)
        return QdSafeAnswer(type);
    return AnswerFor(button);
}
