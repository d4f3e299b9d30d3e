#pragma once
// The default data files beside the program (Tool/ele/Data): raw
// little-endian int32 and float32 values, and counted GB18030 names, without
// a header. The reader never trusts the file: the whole file is taken into
// memory and every value is read within its bytes, a count or a length the
// rest of the file cannot hold is a fault, and the first fault stops the
// reading and is kept as a message. Records are read one by one, so a file
// cut short keeps the records before the cut.
//
// Faults of default data (a file missing, cut short or damaged, a database
// that cannot be read) are shown to the engineer through the message sink;
// the libraries keep what was read correctly.

#include "String.h"

#include <cstdint>
#include <vector>

class CDataFile {
public:
    // Longest name a default file may hold, in bytes.
    static constexpr int32_t kMaxNameBytes = 259;

    // Reads the whole file; a file that cannot be opened or read leaves the
    // reader failed with its message. kind names the sort of file in the
    // messages ("数据文件", "钢筋库数据文件").
    explicit CDataFile(const CString& path, const char* kind = "数据文件");
    // A reader over bytes in memory (named name in messages).
    CDataFile(const CString& name, std::vector<uint8_t> bytes, const char* kind = "数据文件");

    bool IsOk() const { return m_error.IsEmpty(); }
    const CString& GetError() const { return m_error; }
    const CString& GetPath() const { return m_path; }
    size_t GetRemaining() const { return IsOk() ? m_bytes.size() - m_pos : 0; }

    // Each read gives false (and the value untouched) once the reader has
    // failed or when the file ends before the value; what names the value
    // in the message.
    bool ReadInt(int32_t& v, const char* what);
    bool ReadFloat(float& v, const char* what);
    // A count of records: false when it is negative.
    bool ReadCount(int32_t& n, const char* what);
    // A count of records each at least minBytes long: a negative count, or
    // one the rest of the file cannot hold, is a fault.
    bool ReadCount(int32_t& n, int64_t minBytes, const char* what);
    // A name: int32 byte count (0 to kMaxNameBytes), then the GB18030 bytes.
    bool ReadName(CString& name, const char* what);
    // Steps over bytes, which must be in the file.
    bool Skip(int64_t bytes, const char* what);

    // Marks the reader failed with the message (the first fault is kept; an
    // empty message still fails the reader).
    void Fail(const CString& message);

private:
    bool Take(void* out, size_t n, const char* what);
    // The message of a file that ends before what.
    void FailShort(const char* what);

    CString m_path;
    const char* m_kind;
    std::vector<uint8_t> m_bytes;
    size_t m_pos = 0;
    CString m_error;
};

// Shows the message of a fault in the default data of the element libraries
// through the message sink, as a warning.
void ReportElementProblem(const CString& message);
