#pragma once
// Helpers of the element library tests: fresh in-process libraries (records
// are saved and read back with ReadBack.h).

#include "Element.h"
#include "LibData.h"
#include "Stream.h"
#include "ReadBack.h"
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
