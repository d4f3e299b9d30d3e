// The engine is loaded for each call and unloaded after it.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "AppPath.h"
#include "CalcLoader.h"
#include "TestFiles.h"

namespace {

TEST(CalcLoaderTest, EngineLoadedPerCallAndResultsNamed)
{
    const CString path = GetExeDir() + "/Solver.so";
    ASSERT_EQ(access(path.c_str(), R_OK), 0) << "the engine is built beside the tests";
    const qdtest::CTempFolder folder("qd-calc-");
    ASSERT_TRUE(folder.Ok());
    const char* dir = folder.Path().c_str();
    // No input file: the engine runs and reports that it read nothing.
    const double result = CallCalc(CString(dir) + "/Common.", 0, 0);
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_FALSE(CalcFailureText(result).IsEmpty());
    EXPECT_TRUE(CalcFailureText(5.0).IsEmpty());
    EXPECT_TRUE(CalcFailureText(5.3).IsEmpty());
    EXPECT_EQ(CalcFailureText(3.0), CString("结构为几何可变体系（机构），无法完成计算！"));
    EXPECT_EQ(CalcFailureText(-1.0), CString("找不到计算模块Solver.so，无法进行计算！"));
    EXPECT_EQ(CalcFailureText(4.0), CString("计算未能完成，无法读取计算结果！"));
}

} // namespace
