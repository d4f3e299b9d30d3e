// A design run on inputs its rules refuse: the check rows give way to the one
// failing row "输入数据" naming the reason, which the book and the message
// sink say as well.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MemDesign.h"
#include "MessageSink.h"
#include "codes/CodeTestSupport.h"

namespace codetest {

// Runs the design with a text book; expects it refused with message.
inline void ExpectRefused(CMemDesign& d, const char* message)
{
    CMessageCollector said;
    const std::string book = TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
        d.m_pOutput = nullptr;
    });
    EXPECT_EQ(d.InputRefusal(), CString(message));
    ASSERT_EQ(d.m_results.GetSize(), 1) << book;
    const CResultInfo& row = d.m_results.GetAt(0);
    EXPECT_EQ(row.m_strItem, CString("输入数据"));
    EXPECT_EQ(row.m_strValue, CString(message));
    EXPECT_FALSE(row.m_bPassed);
    EXPECT_NE(book.find(message), std::string::npos) << book;
    EXPECT_EQ(said.Joined(), CString(message));
}

// One impossible input: what it is, how it spoils a sound design, and the
// message that must refuse it.
template <class D>
struct SSpoil {
    const char* what;
    std::function<void(D&)> spoil;
    const char* message;
};

// Each case spoils a sound design (a default one, made sound by makeSound
// when given: it must refuse nothing) and expects it refused.
template <class D>
void ExpectEachRefused(const std::vector<SSpoil<D>>& cases, const std::function<void(D&)>& makeSound = {})
{
    for (const SSpoil<D>& c : cases) {
        SCOPED_TRACE(c.what);
        D d;
        if (makeSound)
            makeSound(d);
        EXPECT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
        c.spoil(d);
        ExpectRefused(d, c.message);
    }
}

} // namespace codetest
