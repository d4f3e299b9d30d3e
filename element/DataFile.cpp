// The checked reads of a default data file: each value only from bytes the
// file holds, the first fault kept as its message.
#include "DataFile.h"

#include "Codec.h"
#include "MessageSink.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Values in the files are little-endian whatever the host.
uint32_t LittleEndian32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

CDataFile::CDataFile(const CString& path, const char* kind) : m_path(path), m_kind(kind)
{
    std::ifstream in(path.str(), std::ios::binary);
    if (!in) {
        Fail(CString::Formatted("无法打开%s：%s", m_kind, path.c_str()));
        return;
    }
    m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        Fail(CString::Formatted("%s读取有误：%s", m_kind, path.c_str()));
}

CDataFile::CDataFile(const CString& name, std::vector<uint8_t> bytes, const char* kind)
    : m_path(name), m_kind(kind), m_bytes(std::move(bytes))
{
}

void CDataFile::Fail(const CString& message)
{
    if (IsOk())
        m_error = message.IsEmpty() ? CString("?") : message;
}

void CDataFile::FailShort(const char* what)
{
    Fail(CString::Formatted("%s%s不完整：读到第%zu字节时缺少%s", m_kind, m_path.c_str(), m_pos, what));
}

bool CDataFile::Take(void* out, size_t n, const char* what)
{
    if (!IsOk())
        return false;
    if (m_bytes.size() - m_pos < n) {
        FailShort(what);
        return false;
    }
    if (n)
        std::memcpy(out, m_bytes.data() + m_pos, n);
    m_pos += n;
    return true;
}

bool CDataFile::ReadInt(int32_t& v, const char* what)
{
    uint8_t b[4];
    if (!Take(b, 4, what))
        return false;
    v = static_cast<int32_t>(LittleEndian32(b));
    return true;
}

bool CDataFile::ReadFloat(float& v, const char* what)
{
    uint8_t b[4];
    if (!Take(b, 4, what))
        return false;
    const uint32_t bits = LittleEndian32(b);
    std::memcpy(&v, &bits, 4);
    return true;
}

bool CDataFile::ReadCount(int32_t& n, const char* what)
{
    int32_t count = 0;
    if (!ReadInt(count, what))
        return false;
    if (count < 0) {
        Fail(CString::Formatted("%s%s有误：%s为%d", m_kind, m_path.c_str(), what, static_cast<int>(count)));
        return false;
    }
    n = count;
    return true;
}

bool CDataFile::ReadCount(int32_t& n, int64_t minBytes, const char* what)
{
    const size_t at = m_pos;
    int32_t count = 0;
    if (!ReadInt(count, what))
        return false;
    if (count < 0 || (minBytes > 0 && static_cast<uint64_t>(count) * static_cast<uint64_t>(minBytes) >
                                          static_cast<uint64_t>(GetRemaining()))) {
        Fail(CString::Formatted("%s%s有误：第%zu字节处的%s为%d，与文件长度不符", m_kind, m_path.c_str(), at, what,
                                static_cast<int>(count)));
        return false;
    }
    n = count;
    return true;
}

bool CDataFile::ReadName(CString& name, const char* what)
{
    const size_t at = m_pos;
    int32_t len = 0;
    if (!ReadInt(len, what))
        return false;
    if (len < 0 || len > kMaxNameBytes) {
        Fail(CString::Formatted("%s%s有误：第%zu字节处的%s长度为%d字节（应为0至%d）", m_kind, m_path.c_str(), at, what,
                                static_cast<int>(len), static_cast<int>(kMaxNameBytes)));
        return false;
    }
    char buf[kMaxNameBytes];
    if (!Take(buf, static_cast<size_t>(len), what))
        return false;
    name = CCodec::FromGB18030(buf, static_cast<size_t>(len));
    return true;
}

bool CDataFile::Skip(int64_t bytes, const char* what)
{
    if (!IsOk())
        return false;
    if (bytes < 0 || static_cast<uint64_t>(bytes) > static_cast<uint64_t>(m_bytes.size() - m_pos)) {
        FailShort(what);
        return false;
    }
    m_pos += static_cast<size_t>(bytes);
    return true;
}

void ReportElementProblem(const CString& message)
{
    QdMessageBox(message, MB_OK | MB_ICONWARNING);
}
