#pragma once
// Helpers of the element library tests: fresh in-process libraries, and
// saving records into a compound file and reading them back.

#include "Element.h"
#include "LibData.h"
#include "Stream.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <unistd.h>

// Every test starts from the default libraries.
class ElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        CLibDataRegistry::Reset();
    }
    void TearDown() override { CLibDataRegistry::Reset(); }
};

// Writes obj.Save into stream "Rec" of a new compound file, then loads that
// stream into out. The file is closed and opened again in between.
template <class T, class U>
void RoundTripFile(T& obj, U& out)
{
    qdtest::CTempFolder dir;
    const CString path = dir.File("rec.qvt").c_str();
    {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(path));
        CStream s;
        ASSERT_TRUE(s.Create("Rec", root));
        obj.Save(s);
        s.Release();
        ASSERT_TRUE(root.Commit());
    }
    CStorage root;
    ASSERT_TRUE(root.OpenFile(path));
    CStream s;
    ASSERT_TRUE(s.Open("Rec", root));
    out.Load(s);
    EXPECT_EQ(s.GetRemaining(), 0u) << "record not read to its end";
}

// The bytes obj.Save writes.
template <class T>
std::vector<uint8_t> SavedBytes(T& obj)
{
    CStream s = CStream::CreateMemory();
    obj.Save(s);
    return s.GetBytes();
}
