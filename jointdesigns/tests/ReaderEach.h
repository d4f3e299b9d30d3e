// The joint tests' independent readers (readers.py, hybrid/dxf_layers.py,
// pinned/dxf_notes.py) run once over several files: starting python and
// importing ezdxf or python-docx costs more than reading a file, so a test
// that reads many drawings or books writes them all first and reads them in
// one run.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"

// What the reader script (a path under jointdesigns/tests, with its mode
// word) prints for each of the files, in one python run; called so, the
// script heads each file's lines with "FILE n" (n counted from 0), and a
// file it cannot read gets a line "FAILED" with what it raised.
inline std::vector<std::string> JointReaderEach(const std::string& script, const std::vector<std::string>& paths)
{
    std::vector<std::string> read(paths.size());
    if (paths.empty())
        return read;
    std::string cmd = "/usr/bin/python3 " QD_SOURCE_DIR "/jointdesigns/tests/" + script;
    for (const std::string& path : paths)
        cmd += " '" + path + "'";
    std::istringstream out(qdtest::RunCommand(cmd));
    std::string* file = nullptr;
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("FILE ", 0) == 0 && line.find_first_not_of("0123456789", 5) == std::string::npos) {
            const size_t number = std::stoul(line.substr(5));
            file = number < read.size() ? &read[number] : nullptr;
        } else if (file) {
            *file += line + "\n";
        }
    }
    return read;
}
