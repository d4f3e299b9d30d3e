// Writing a file beside its target and renaming it over the target.
#include "ReplaceFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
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

// The start time of the process (field 22 of its stat, in clock ticks since
// boot); empty when the process does not exist.
std::string StartTimeOf(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::string();
    // The command name may hold spaces: the fields follow its last ')'.
    const std::string::size_type close = line.rfind(')');
    if (close == std::string::npos)
        return std::string();
    std::string field;
    std::istringstream rest(line.substr(close + 1));
    for (int k = 3; k <= 22 && (rest >> field); ++k) {
    }
    return field;
}

const char kMark[] = ".qdtmp-";

} // namespace

std::string TempFileMark()
{
    const std::string pid = std::to_string(getpid());
    return "qdtmp-" + pid + "-" + StartTimeOf(pid);
}

void RemoveLeftTempFiles(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string::size_type at = name.find(kMark);
        if (name.empty() || name[0] != '.' || at == std::string::npos)
            continue;
        // ".<name>.qdtmp-<pid>-<start>.<rest>"
        const std::string mark = name.substr(at + sizeof kMark - 1);
        const std::string::size_type dash = mark.find('-');
        const std::string::size_type dot = mark.find('.', dash == std::string::npos ? 0 : dash);
        if (dash == std::string::npos || dot == std::string::npos || dash == 0)
            continue;
        const std::string pid = mark.substr(0, dash);
        const std::string start = mark.substr(dash + 1, dot - dash - 1);
        if (pid.find_first_not_of("0123456789") != std::string::npos || start.empty() ||
            start.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process that still runs (or a new one under the same id that
        // started at that moment) may still be writing it.
        if (StartTimeOf(pid) == start)
            continue;
        struct stat st;
        if (lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(it->path().c_str());
    }
}

std::string SaveTargetOf(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path p(path);
    // A bound on the chain, as the system's own resolution has (ELOOP).
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.string();
}

mode_t ReplacingFileMode(const std::string& target)
{
    struct stat st;
    if (!target.empty() && stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return 0666 & ~CurrentUmask();
}

CReplaceFile::CReplaceFile(const std::string& target, const std::string& modeOf)
    : m_target(SaveTargetOf(target)), m_modeOf(modeOf.empty() ? m_target : modeOf)
{
    IgnoreFileSizeSignal();
    struct stat st;
    if (lstat(m_target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        m_err = ELOOP; // a loop of links: no file to write
        return;
    }
    const std::filesystem::path t(m_target);
    const std::filesystem::path dir = t.has_parent_path() ? t.parent_path() : std::filesystem::path(".");
    RemoveLeftTempFiles(dir.string());
    const std::string tmpl = (dir / ("." + t.filename().string() + "." + TempFileMark() + ".XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        m_err = errno;
        return;
    }
    m_tmp = name.data();
    m_fd = fd;
    // Written through functions of our own: the system's word on the first
    // write that fails is kept here, since what the writer calls after it
    // (and the stream's later flushes) may leave errno saying something else.
    const cookie_io_functions_t io = {nullptr, &CReplaceFile::WriteSome, &CReplaceFile::SeekTo, &CReplaceFile::Close};
    m_file = fopencookie(this, "wb", io);
    if (!m_file) {
        m_err = errno;
        close(fd);
        m_fd = -1;
        unlink(m_tmp.c_str());
    }
}

ssize_t CReplaceFile::WriteSome(void* self, const char* bytes, size_t n)
{
    auto* file = static_cast<CReplaceFile*>(self);
    ssize_t done;
    do
        done = write(file->m_fd, bytes, n);
    while (done < 0 && errno == EINTR);
    if (done <= 0 && n > 0) {
        const int err = done < 0 ? errno : ENOSPC;
        if (!file->m_err)
            file->m_err = err;
        errno = err;
        return -1;
    }
    return done;
}

int CReplaceFile::SeekTo(void* self, off64_t* at, int whence)
{
    const off64_t to = lseek64(static_cast<CReplaceFile*>(self)->m_fd, *at, whence);
    if (to < 0)
        return -1;
    *at = to;
    return 0;
}

int CReplaceFile::Close(void* self)
{
    auto* file = static_cast<CReplaceFile*>(self);
    const int r = close(file->m_fd);
    file->m_fd = -1;
    return r;
}

CReplaceFile::~CReplaceFile()
{
    if (m_file) {
        fclose(m_file);
        unlink(m_tmp.c_str());
    }
}

bool CReplaceFile::Commit()
{
    if (!m_file)
        return false;
    FILE* f = m_file;
    m_file = nullptr;
    // The first failing step decides the error; the file is closed anyway.
    // A write that failed before says why, whatever its stream says now.
    auto failed = [this](int err) { return m_err ? m_err : err ? err : EIO; };
    int err = 0;
    errno = 0;
    if (fflush(f) != 0 || ferror(f) || m_err)
        err = failed(errno);
    else if (fsync(m_fd) != 0)
        err = failed(errno);
    // The mode is taken now, not when the file was made: the file it
    // replaces may have changed its mode meanwhile.
    else if (fchmod(m_fd, ReplacingFileMode(m_modeOf)) != 0)
        err = failed(errno);
    if (fclose(f) != 0 && !err)
        err = failed(errno);
    if (!err && rename(m_tmp.c_str(), m_target.c_str()) != 0)
        err = failed(errno);
    if (err) {
        unlink(m_tmp.c_str());
        m_err = err;
        return false;
    }
    return true;
}
