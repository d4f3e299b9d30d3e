// Switches LC_NUMERIC to a locale whose decimal separator is a comma, for
// tests that numbers are still formatted and parsed with a point. Uses an
// installed German locale or compiles one into a private folder with
// localedef. The previous locale comes back when the guard goes.
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "TestFiles.h"

class CCommaLocale {
public:
    CCommaLocale() : m_old(setlocale(LC_NUMERIC, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
            if (Try(name))
                return;
        const std::string& dir = Compiled().path;
        if (dir.empty())
            return;
        const char* oldPath = getenv("LOCPATH");
        m_setPath = true;
        m_hadPath = oldPath != nullptr;
        m_oldPath = oldPath ? oldPath : "";
        setenv("LOCPATH", dir.c_str(), 1);
        Try("de_DE.UTF-8");
    }
    ~CCommaLocale()
    {
        setlocale(LC_NUMERIC, m_old.c_str());
        if (m_setPath) {
            if (m_hadPath)
                setenv("LOCPATH", m_oldPath.c_str(), 1);
            else
                unsetenv("LOCPATH");
        }
    }
    CCommaLocale(const CCommaLocale&) = delete;
    CCommaLocale& operator=(const CCommaLocale&) = delete;

    bool Active() const { return m_active; }

private:
    // The locale compiled once per test program (a process-wide folder: the
    // guards of every test set LOCPATH to it), removed when the program ends.
    struct CompiledLocale {
        qdtest::CTempFolder folder{"qdlocale"};
        std::string path;
        CompiledLocale()
        {
            if (!folder.Ok())
                return;
            const std::string cmd = "localedef -i de_DE -f UTF-8 '" + folder.File("de_DE.UTF-8") + "' >/dev/null 2>&1";
            if (system(cmd.c_str()) == 0)
                path = folder.Path();
        }
    };
    static CompiledLocale& Compiled()
    {
        static CompiledLocale loc;
        return loc;
    }

    bool Try(const char* name)
    {
        if (!setlocale(LC_NUMERIC, name))
            return false;
        m_active = strcmp(localeconv()->decimal_point, ",") == 0;
        if (!m_active)
            setlocale(LC_NUMERIC, m_old.c_str());
        return m_active;
    }

    std::string m_old;
    bool m_active = false;
    bool m_setPath = false;
    bool m_hadPath = false;
    std::string m_oldPath;
};
