#include "ReplaceFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process's umask. Read from the kernel's status of the process: setting
// and restoring the umask to learn it would, for that moment, let files that
// other threads create be made without it.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 6, "Umask:") == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    const mode_t mask = umask(0077);
    umask(mask);
    return mask;
}

// A handler the program installed is left alone.
void IgnoreFileSizeSignal()
{
    struct sigaction now;
    if (sigaction(SIGXFSZ, nullptr, &now) == 0 && !(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_DFL)
        signal(SIGXFSZ, SIG_IGN);
}

std::string DirOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

mode_t ReplacingFileMode(const std::string& target)
{
    struct stat st;
    if (!target.empty() && stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return 0666 & ~CurrentUmask();
}

CReplaceFile::CReplaceFile(const std::string& target, const std::string& modeOf)
    : m_target(target), m_modeOf(modeOf.empty() ? target : modeOf)
{
    IgnoreFileSizeSignal();
    std::string tmpl = DirOf(target) + "/." + BaseOf(target) + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        m_err = errno;
        return;
    }
    m_tmp = name.data();
    m_file = fdopen(fd, "wb");
    if (!m_file) {
        m_err = errno;
        close(fd);
        unlink(m_tmp.c_str());
    }
}

CReplaceFile::~CReplaceFile()
{
    Discard();
}

void CReplaceFile::Discard()
{
    if (m_file) {
        fclose(m_file);
        m_file = nullptr;
        unlink(m_tmp.c_str());
    }
}

bool CReplaceFile::Commit()
{
    if (!m_file)
        return false;
    auto failed = [this](int err) {
        if (!m_err)
            m_err = err ? err : EIO;
        Discard();
        return false;
    };
    if (fflush(m_file) != 0 || ferror(m_file))
        return failed(errno);
    const int fd = fileno(m_file);
    if (fsync(fd) != 0)
        return failed(errno);
    // Taken now, not when the file was made: the file it replaces may have
    // changed its mode meanwhile.
    if (fchmod(fd, ReplacingFileMode(m_modeOf)) != 0)
        return failed(errno);
    FILE* f = m_file;
    m_file = nullptr;
    if (fclose(f) != 0) {
        const int err = errno;
        unlink(m_tmp.c_str());
        m_err = err ? err : EIO;
        return false;
    }
    if (rename(m_tmp.c_str(), m_target.c_str()) != 0) {
        m_err = errno;
        unlink(m_tmp.c_str());
        return false;
    }
    return true;
}
