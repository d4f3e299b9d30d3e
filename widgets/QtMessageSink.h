// Common's message sink in its dialog form: every message for the engineer
// is a QMessageBox with the buttons and icon its MB_* style asks for.
#pragma once

#include <QMessageBox>

#include <memory>

#include "MessageSink.h"

class CQtMessageSink : public IMessageSink {
public:
    int Show(const CString& text, const CString& caption, uint32_t type) override;

    // The buttons and the icon of a style, and the answer of a button.
    static QMessageBox::StandardButtons ButtonsFor(uint32_t type);
    static QMessageBox::Icon IconFor(uint32_t type);
    static int AnswerFor(int button);
    // The box Show runs: at least as wide as its title needs.
    static std::unique_ptr<QMessageBox> MakeBox(const CString& text, const CString& caption, uint32_t type,
                                                QWidget* parent = nullptr);
    // Room in a title bar beside the title: icon and window buttons.
    static constexpr int kTitleBarRoom = 160;
};
