// Writing a file whole beside its target and renaming it over the target, so
// that a failed write never harms the previous file, and the file that
// replaces another keeps the other's mode.
#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

// The permission bits a file written to replace `target` gets: those of the
// file there now (through a symbolic link, those of the file it points at),
// else the user's default for a new file (0666 less the umask).
mode_t ReplacingFileMode(const std::string& target);

// "qdtmp-<pid>-<start time>": the mark of this process in the names of the
// temporary files it makes.
std::string TempFileMark();

// Removes from the folder the temporary files (marked, see TempFileMark) of
// processes that have ended.
void RemoveLeftTempFiles(const std::string& folder);

// The file a save to `path` writes: through symbolic links (a dangling one
// too) the file they point at, so the save replaces that file and the links
// stay; any other path as it is.
std::string SaveTargetOf(const std::string& path);

// A private temporary file ".<name>.<mark>.XXXXXX" in the target's folder
// (through a symbolic link, the folder of the file it points at). Commit
// puts it in the target's place; otherwise it is removed when the object goes.
// A process killed meanwhile leaves it behind: the mark (TempFileMark) names
// the process that made it, and the next CReplaceFile in that folder removes
// the temporary files of processes that have ended, and no other file.
//
// A write past the file size limit (ulimit -f) would end the process with
// SIGXFSZ and leave the temporary file behind; every CReplaceFile has the
// process ignore that signal (unless the program handles it itself), so such a
// write fails with EFBIG and is reported like any other failed write.
class CReplaceFile {
public:
    // modeOf: the file whose mode the result takes; the target when empty.
    explicit CReplaceFile(const std::string& target, const std::string& modeOf = std::string());
    ~CReplaceFile();
    CReplaceFile(const CReplaceFile&) = delete;
    CReplaceFile& operator=(const CReplaceFile&) = delete;

    // False when the temporary file could not be made (see Error).
    bool IsOpen() const { return m_file != nullptr; }
    // The temporary file as a stdio stream, null when it is not open. Write
    // through it (or its descriptor) only; Commit closes it.
    FILE* File() const { return m_file; }
    const std::string& TempPath() const { return m_tmp; }
    // The temporary file's descriptor, for reads and writes in place (a
    // write through it that fails is the caller's to report).
    int Descriptor() const { return m_fd; }

    // Flushes the file to disk, gives it the replacing mode, closes it and
    // renames it over the target. False when any step failed: the temporary
    // file is then gone and the target untouched.
    bool Commit();
    // The errno of the first failure (a write through File() that failed
    // included); 0 when none.
    int Error() const { return m_err; }

private:
    // The stream's own reads and writes of the descriptor (see fopencookie).
    static ssize_t WriteSome(void* self, const char* bytes, size_t n);
    static int SeekTo(void* self, off64_t* at, int whence);
    static int Close(void* self);

    std::string m_target;
    std::string m_modeOf;
    std::string m_tmp;
    FILE* m_file = nullptr;
    int m_fd = -1;
    int m_err = 0;
};
