// The private work folder of a member analysis, made and removed safely, and
// the result store kept in it.
#include "WorkPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "FEData.h"

namespace {

// The folders this process made and has not cleaned yet.
std::set<std::string>& OwnFolders()
{
    static std::set<std::string> folders;
    return folders;
}

std::mutex& OwnMutex()
{
    static std::mutex m;
    return m;
}

std::string TempFolder()
{
    const char* env = std::getenv("TMPDIR");
    std::string dir = (env && env[0] == '/') ? env : "/tmp";
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

// Without the trailing separator.
std::string Trimmed(const CString& path)
{
    std::string p = path.c_str();
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// The user's parent folder: made when missing, refused unless it is a real
// folder of this user that no one else can write (another user could
// otherwise rename or replace the work folders inside it).
bool PrepareRoot(const std::string& root, CString& msg)
{
    if (mkdir(root.c_str(), 0700) != 0 && errno != EEXIST) {
        msg = CString::Formatted("无法创建计算工作目录%s（%s），无法进行计算！", root.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    if (lstat(root.c_str(), &st) != 0 || S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        msg = CString::Formatted("计算工作目录%s不属于当前用户，无法进行计算！", root.c_str());
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        msg = CString::Formatted("计算工作目录%s可被其他用户写入（权限%04o），无法进行计算！", root.c_str(),
                                 static_cast<unsigned>(st.st_mode & 07777));
        return false;
    }
    return true;
}

} // namespace

CString GetWorkRoot()
{
    return CString::Formatted("%s/QUARV-%u", TempFolder().c_str(), static_cast<unsigned>(geteuid()));
}

bool MakeWorkPath(CString& path, CString& msg)
{
    const std::string root = GetWorkRoot().c_str();
    if (!PrepareRoot(root, msg))
        return false;
    // mkdtemp picks an unused name itself; a few more tries only cover names
    // taken between its own tries.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string tmpl = root + "/CalXXXXXX";
        if (mkdtemp(&tmpl[0]) != nullptr) {
            {
                std::lock_guard<std::mutex> lock(OwnMutex());
                OwnFolders().insert(tmpl);
            }
            path = CString(tmpl.c_str()) + "/";
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    msg = CString::Formatted("无法在%s中创建计算工作目录（%s），无法进行计算！", root.c_str(), std::strerror(errno));
    return false;
}

bool AutoSetPath(CFEData& data, CString& msg)
{
    CString path;
    if (!MakeWorkPath(path, msg))
        return false;
    data.SetPath(path);
    return true;
}

bool IsOwnWorkPath(const CString& path)
{
    std::lock_guard<std::mutex> lock(OwnMutex());
    return OwnFolders().count(Trimmed(path)) != 0;
}

bool CleanWorkPath(const CString& path)
{
    const std::string dir = Trimmed(path);
    {
        std::lock_guard<std::mutex> lock(OwnMutex());
        if (OwnFolders().count(dir) == 0)
            return false;
    }
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string file = dir + "/" + e->d_name;
            struct stat st;
            if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                unlink(file.c_str());
        }
        closedir(d);
    }
    const bool removed = rmdir(dir.c_str()) == 0 || errno == ENOENT;
    if (removed) {
        std::lock_guard<std::mutex> lock(OwnMutex());
        OwnFolders().erase(dir);
    }
    return removed;
}

void ClearFEData(CFEData& data)
{
    // A fresh store with the same work folder.
    const CString path = data.GetPath();
    data = CFEData();
    data.SetPath(path);
}
