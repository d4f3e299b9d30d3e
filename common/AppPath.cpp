// The program folder found once from the running executable, and the folder
// names built from it; a test's own folder replaces it for the whole process.
#include "AppPath.h"

#include <string>
#include <unistd.h>

namespace {

std::string& ExeDirOverride()
{
    static std::string dir;
    return dir;
}

std::string RunningExeDir()
{
    static const std::string dir = [] {
        std::string path(4096, '\0');
        ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
        if (n <= 0)
            return std::string(".");
        path.resize(static_cast<size_t>(n));
        std::string::size_type slash = path.rfind('/');
        if (slash == std::string::npos)
            return std::string(".");
        return slash == 0 ? std::string("/") : path.substr(0, slash);
    }();
    return dir;
}

std::string ExeDir()
{
    const std::string& over = ExeDirOverride();
    return over.empty() ? RunningExeDir() : over;
}

std::string Join(std::string base, const char* relative)
{
    std::string rel(relative ? relative : "");
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    while (!rel.empty() && rel.front() == '/')
        rel.erase(0, 1);
    if (rel.empty())
        return base;
    if (base.empty() || base.back() != '/')
        base += '/';
    return base + rel;
}

} // namespace

CString GetExeDir()
{
    return CString(ExeDir().c_str());
}

void SetExeDir(const CString& dir)
{
    std::string d(static_cast<const char*>(dir));
    while (d.size() > 1 && d.back() == '/')
        d.pop_back();
    ExeDirOverride() = d;
}

CString GetAppPath(const char* relative)
{
    return CString(Join(ExeDir(), relative).c_str());
}

CString GetToolDir()
{
    return GetAppPath("Tool");
}
CString GetTemplateDir()
{
    return GetAppPath("Template");
}
CString GetEleDataDir()
{
    return GetAppPath("Tool/ele/Data");
}
CString GetSecDir()
{
    return GetAppPath("Tool/Sec");
}
CString GetSecDBDir()
{
    return GetAppPath("Tool/Sec/DB");
}
CString GetStructDataDir()
{
    return GetAppPath("Tool/struct");
}
