// The process's message sink, the safe answer when none is set, and the
// collector tests install.
#include "MessageSink.h"

#include <cstdio>

const char* const QD_MESSAGE_CAPTION = "QUARV";

IMessageSink::~IMessageSink() = default;

int QdSafeAnswer(uint32_t type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

namespace {

class CStderrSink : public IMessageSink {
public:
    int Show(const CString& text, const CString& caption, uint32_t type) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return QdSafeAnswer(type);
    }
};

CStderrSink g_stderrSink;
IMessageSink* g_sink = &g_stderrSink;

} // namespace

IMessageSink* SetMessageSink(IMessageSink* sink)
{
    IMessageSink* previous = g_sink;
    g_sink = sink ? sink : &g_stderrSink;
    return previous;
}

IMessageSink* GetMessageSink()
{
    return g_sink;
}

int QdMessageBox(const CString& text, uint32_t type, const CString& caption)
{
    return g_sink->Show(text, caption, type);
}

CMessageCollector::CMessageCollector() : CMessageCollector(std::deque<int>()) {}

CMessageCollector::CMessageCollector(std::deque<int> answers)
    : m_answers(std::move(answers)), m_previous(SetMessageSink(this))
{
}

CMessageCollector::~CMessageCollector()
{
    // Only undo our own installation: a later sink that is still installed
    // keeps its place.
    if (g_sink == this)
        SetMessageSink(m_previous);
}

int CMessageCollector::Show(const CString& text, const CString& /*caption*/, uint32_t type)
{
    m_texts.push_back(text);
    if (m_answers.empty())
        return QdSafeAnswer(type);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

CString CMessageCollector::Joined() const
{
    CString all;
    for (size_t i = 0; i < m_texts.size(); ++i) {
        if (i)
            all += "\n";
        all += m_texts[i];
    }
    return all;
}

bool CMessageCollector::Said(const char* part) const
{
    for (const CString& t : m_texts)
        if (t.Find(part) >= 0)
            return true;
    return false;
}
