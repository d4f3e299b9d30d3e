// The tests' python readers run in one python process that lives as long as
// the test program (script_server.py): a test that reads many files starts
// python and imports its reader's modules once, not once a file. A script
// runs there as it would in a start of its own (its own __main__, sys.argv,
// exit status and output).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TestFiles.h"

#ifndef QD_SCRIPT_SERVER
#ifdef QD_TEST_SOURCE_DIR
#define QD_SCRIPT_SERVER QD_TEST_SOURCE_DIR "/../../common/tests/script_server.py"
#else
// A test plug-in that shares the test helpers but runs no script.
#define QD_SCRIPT_SERVER ""
#endif
#endif

namespace qdtest {

// Where a script's error output goes: dropped, into what the call returns
// after its standard output (as "2>&1"), or to the test program's own.
enum class EScriptErrors { Drop, Merge, Pass };

class CScriptServer {
public:
    static CScriptServer& Inst()
    {
        static CScriptServer server;
        return server;
    }
    ~CScriptServer() { Stop(); }

    // What the script (argv[0], then its arguments; "-c" and a program
    // text as python takes them) prints on its standard output, and on its
    // error output too when errors is Merge; status gets its exit status (-1
    // when it could not run).
    std::string Run(const std::vector<std::string>& argv, int* status, EScriptErrors errors)
    {
        // A child forked by a test runs the script in a start of its own: the
        // server answers its parent.
        if (getpid() != m_owner || (m_pid < 0 && !Start()))
            return RunApart(argv, status, errors);
        std::string request = errors == EScriptErrors::Merge ? "both" : errors == EScriptErrors::Pass ? "pass" : "out";
        for (const std::string& a : argv)
            request += '\0' + a;
        request = std::to_string(request.size()) + "\n" + request;
        std::string head, out;
        if (!WriteAll(request) || !ReadLine(head)) {
            Stop();
            return RunApart(argv, status, errors);
        }
        const size_t space = head.find(' ');
        const size_t n = std::stoul(head.substr(space + 1));
        if (!ReadBytes(n, out)) {
            Stop();
            if (status)
                *status = -1;
            return out;
        }
        if (status)
            *status = std::stoi(head.substr(0, space));
        return out;
    }

private:
    CScriptServer() = default;

    bool Start()
    {
        int to[2], from[2];
        if (pipe2(to, O_CLOEXEC) != 0)
            return false;
        if (pipe2(from, O_CLOEXEC) != 0) {
            close(to[0]);
            close(to[1]);
            return false;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(to[0], 0);
            dup2(from[1], 1);
            // The server outlives the test's own files and pipes: holding
            // them open would keep a pipe's reader waiting for its end.
            for (int fd = 3, last = static_cast<int>(sysconf(_SC_OPEN_MAX)); fd < last && fd < 65536; ++fd)
                close(fd);
            execl("/usr/bin/python3", "/usr/bin/python3", QD_SCRIPT_SERVER, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(to[0]);
        close(from[1]);
        if (pid < 0) {
            close(to[1]);
            close(from[0]);
            return false;
        }
        m_pid = pid;
        m_to = to[1];
        m_from = from[0];
        return true;
    }

    void Stop()
    {
        if (m_pid < 0 || getpid() != m_owner)
            return;
        close(m_to);
        close(m_from);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    bool WriteAll(const std::string& s) const
    {
        // A server that ended must not end the test with SIGPIPE.
        struct sigaction ignore {
        }, was{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &was);
        size_t done = 0;
        while (done < s.size()) {
            const ssize_t n = write(m_to, s.data() + done, s.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        sigaction(SIGPIPE, &was, nullptr);
        return done == s.size();
    }

    bool ReadLine(std::string& line) const
    {
        for (char c; read(m_from, &c, 1) == 1;) {
            if (c == '\n')
                return line.find(' ') != std::string::npos;
            line += c;
        }
        return false;
    }

    bool ReadBytes(size_t n, std::string& out) const
    {
        out.resize(n);
        size_t done = 0;
        while (done < n) {
            const ssize_t got = read(m_from, &out[done], n - done);
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        out.resize(done);
        return done == n;
    }

    static std::string RunApart(const std::vector<std::string>& argv, int* status, EScriptErrors errors)
    {
        std::string cmd = "/usr/bin/python3";
        for (const std::string& a : argv) {
            cmd += " '";
            for (char c : a)
                cmd += c == '\'' ? std::string("'\\''") : std::string(1, c);
            cmd += "'";
        }
        return RunCommand(cmd + (errors == EScriptErrors::Merge  ? " 2>&1"
                                 : errors == EScriptErrors::Drop ? " 2>/dev/null"
                                                                 : ""),
                          status);
    }

    const pid_t m_owner = getpid();
    pid_t m_pid = -1;
    int m_to = -1;
    int m_from = -1;
};

// The script of the tests folder (or any path) run by the server.
inline std::string RunScript(const std::vector<std::string>& argv, int* status, EScriptErrors errors)
{
    return CScriptServer::Inst().Run(argv, status, errors);
}

inline std::string RunScript(const std::vector<std::string>& argv, int* status = nullptr, bool withErrors = false)
{
    return RunScript(argv, status, withErrors ? EScriptErrors::Merge : EScriptErrors::Drop);
}

#ifdef QD_TEST_SOURCE_DIR
// What the python script of the tests folder prints for its arguments, given
// as a shell would take them: apart by spaces, a word in single quotes kept
// whole.
inline std::string RunTestScript(const std::string& script, const std::string& args)
{
    std::vector<std::string> argv{QD_TEST_SOURCE_DIR "/" + script};
    bool inWord = false, quoted = false;
    for (char c : args) {
        if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            argv.emplace_back();
            inWord = true;
        }
        if (c == '\'')
            quoted = !quoted;
        else
            argv.back() += c;
    }
    return RunScript(argv, nullptr, EScriptErrors::Pass);
}
#endif

} // namespace qdtest
