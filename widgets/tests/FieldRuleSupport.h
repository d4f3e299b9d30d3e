// The one rule for every kind of window that edits values, as a test sees
// it: what is typed is not taken until its entry is finished (the edit
// left, a tab left, a grid cell's edit ended, a dialog's OK); a finished
// entry is taken; a refused one is said in the engineer's words and the
// window keeps, and shows, the value it took last.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>
#include <string>

#include "MessageSink.h"
#include "WndData.h"

namespace wt {

// One field of a window, and how an entry reaches it.
struct SWindowField {
    const char* kind;
    // Puts the text into the control as typed, unfinished; null where the
    // window takes a whole entry at once (a grid cell).
    std::function<void(const char*)> type;
    // Finishes the entry of the text.
    std::function<void(const char*)> finish;
    std::function<double()> held;       // what the window has taken
    std::function<std::string()> shown; // what its control shows
    const char* refused;
    const char* said;
    const char* accepted; // null: the refusal alone
    double acceptedValue;
};

inline QLineEdit* EditIn(QWidget* w, int32_t id)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(w, id));
    EXPECT_NE(edit, nullptr) << id;
    return edit;
}

// The text typed key by key, each prefix an edit of its own.
inline void TypeInto(QLineEdit* edit, const char* text)
{
    const QString all = QString::fromUtf8(text);
    edit->clear();
    for (int n = 1; n <= all.size(); ++n) {
        edit->setText(all.left(n));
        emit edit->textEdited(edit->text());
    }
}

// The rule over one field: a refused entry first (said, the value and the
// text as they were), then an accepted one (typed: not yet taken; finished:
// taken, nothing said).
inline void ExpectTheRule(const SWindowField& f)
{
    SCOPED_TRACE(f.kind);
    const double before = f.held();
    const std::string shown = f.shown();
    {
        CMessageCollector sink;
        if (f.type)
            f.type(f.refused);
        EXPECT_EQ(sink.Joined(), CString()) << "said while typing";
        EXPECT_EQ(f.held(), before) << "taken while typing";
        f.finish(f.refused);
        EXPECT_EQ(sink.Joined(), CString(f.said));
        EXPECT_EQ(f.held(), before) << "a refused value kept";
        EXPECT_EQ(f.shown(), shown) << "a refused value left in its control";
    }
    if (!f.accepted)
        return;
    CMessageCollector sink;
    if (f.type) {
        f.type(f.accepted);
        EXPECT_EQ(f.held(), before) << "taken before the entry was finished";
    }
    f.finish(f.accepted);
    EXPECT_EQ(sink.Joined(), CString());
    EXPECT_DOUBLE_EQ(f.held(), f.acceptedValue);
}

} // namespace wt
