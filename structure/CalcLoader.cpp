// The engine module opened for one call and closed again, its failures
// turned into a result the caller can report.
#include "CalcLoader.h"

#include <dlfcn.h>

#include <vector>

#include "AppPath.h"
#include "MessageSink.h"

double CallCalc(const CString& prefix, int a, int b)
{
    const CString path = GetExeDir() + "/Solver.so";
    // A module already loaded from that path is shared; the count drops again
    // below.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return -1.0;
    typedef double (*CalcFunc)(const char*, int, int);
    CalcFunc calc = reinterpret_cast<CalcFunc>(dlsym(module, "Calc"));
    const double result = calc ? calc(prefix.c_str(), a, b) : -1.0;
    dlclose(module);
    return result;
}

CString CalcFailureText(double result)
{
    if (result < 0.0)
        return "找不到计算模块Solver.so，无法进行计算！";
    if (result >= kCalcStaticDone - 1e-9)
        return CString();
    if (result > kCalcMechanism - 1e-9 && result < kCalcMechanism + 0.05)
        return "结构为几何可变体系（机构），无法完成计算！";
    if (result < 1.0 - 1e-9)
        return "计算模块无法读取计算数据文件，无法完成计算！";
    return "计算未能完成，无法读取计算结果！";
}

bool RunCalc(const CString& prefix, CString& msg)
{
    double result;
    std::vector<CString> said;
    {
        CMessageCollector engine;
        result = CallCalc(prefix, 0, 0);
        said = engine.Texts();
    }
    const CString failure = CalcFailureText(result);
    if (failure.IsEmpty()) {
        // A completed run may still have words for the engineer (more modes
        // asked than can be computed, ...).
        for (const CString& text : said)
            QdMessageBox(text, MB_OK);
        return true;
    }
    msg = failure;
    for (const CString& text : said)
        msg += "\n" + text;
    return false;
}
