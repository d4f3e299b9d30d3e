// Messages for the engineer: one sink for the whole process. Model code and
// the engine speak only through QdMessageBox; the program installs a dialog
// sink, tests install a CMessageCollector that records and answers.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "String.h"

// Buttons, icons and answers keep the platform's numbers, so tool code passes
// the style it always did and a GUI sink maps it once.
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
constexpr uint32_t MB_TYPEMASK = 0xF;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr uint32_t MB_ICONMASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDRETRY = 4;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The caption every message of the program carries.
extern const char* const QD_MESSAGE_CAPTION;

class IMessageSink {
public:
    virtual ~IMessageSink();
    // Shows the text with the buttons `type` asks for and returns the answer.
    virtual int Show(const CString& text, const CString& caption, uint32_t type) = 0;
};

// The answer a sink gives when nobody can be asked: the choice that changes
// nothing (Cancel, else No, else OK), so an unattended run never confirms.
int QdSafeAnswer(uint32_t type);

// Installs a sink (nullptr restores the default, which prints to stderr and
// gives the safe answer); returns the one it replaces.
IMessageSink* SetMessageSink(IMessageSink* sink);
IMessageSink* GetMessageSink();

// Shows a message through the installed sink.
int QdMessageBox(const CString& text, uint32_t type = MB_OK, const CString& caption = QD_MESSAGE_CAPTION);

// Installs itself for its lifetime and records every message shown meanwhile;
// answers from a queue of scripted answers, then the safe answer. Restores the
// sink it replaced when it goes. The analysis driver uses one to carry the
// engine's own text to its caller; tests use one to read what was said.
class CMessageCollector : public IMessageSink {
public:
    CMessageCollector();
    explicit CMessageCollector(std::deque<int> answers);
    ~CMessageCollector() override;
    CMessageCollector(const CMessageCollector&) = delete;
    CMessageCollector& operator=(const CMessageCollector&) = delete;

    int Show(const CString& text, const CString& caption, uint32_t type) override;

    const std::vector<CString>& Texts() const { return m_texts; }
    // The texts joined by newlines (empty when nothing was said).
    CString Joined() const;
    // True when some text contains `part`.
    bool Said(const char* part) const;
    void Clear() { m_texts.clear(); }

private:
    std::vector<CString> m_texts;
    std::deque<int> m_answers;
    IMessageSink* m_previous;
};
