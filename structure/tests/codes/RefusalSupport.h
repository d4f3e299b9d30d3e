// A design run on inputs its rules refuse: the check rows give way to the one
// failing row "输入数据" naming the reason, which the book and the message
// sink say as well.
#pragma once

#include <string>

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

} // namespace codetest
