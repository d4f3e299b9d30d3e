// The byte stream: CStream's values at their stored widths, over a stream
// of an open compound file or one of its own in memory (NodeStream), and the
// operations on the in-memory tree's nodes both stand on. The storages
// (Storage.cpp) and reading, mending and writing the file
// (CompoundFileReader.cpp, DirectoryMender.cpp, CompoundFileWriter.cpp) are
// apart: a stream never sees the file.
#include "Stream.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Codec.h"
#include "StoredReal.h"
#include "StreamTree.h"

namespace {

// Why the last read or write of a stream was refused (a real beyond the
// bounds, a record longer than its stream, a text's length beyond it), said
// once (TakeRefusedReal).
thread_local std::string g_refusedReal;

} // namespace

CStream::OpenFlags CStream::m_OpenFlags = CStream::OpenFlags(0);
const char* const CStream::ReadErrorText = "文件读取有误，无法完成操作！";
const char* const CStream::WriteErrorText = "文件写入有误，无法完成操作！";

void CStream::ThrowReadError()
{
    throw ReadErrorText;
}

void CStream::ThrowReadError(const CString& why)
{
    g_refusedReal = why.str();
    throw ReadErrorText;
}

void CStream::ThrowWriteError()
{
    throw WriteErrorText;
}

namespace compound {

size_t StreamSize(const Node& n)
{
    return n.file ? n.size : n.data.size();
}

// Copies len bytes of the stream from position pos (within its size).
void CopyStream(const Node& n, size_t pos, size_t len, uint8_t* to)
{
    if (!n.file) {
        if (len)
            memcpy(to, n.data.data() + pos, len);
        return;
    }
    while (len) {
        const size_t off = pos % n.unit;
        const size_t take = std::min(len, n.unit - off);
        memcpy(to, n.file->data() + n.pieces[pos / n.unit] + off, take);
        to += take;
        pos += take;
        len -= take;
    }
}

// A copy of the stream's bytes, filled as it is copied (not cleared first).
// Pieces that lie one after the other in the file (as a writer lays a
// stream out) are copied as one: a small stream's pieces are 64 bytes.
std::vector<uint8_t> CopiedBytes(const Node& n)
{
    if (!n.file)
        return n.data;
    std::vector<uint8_t> bytes;
    bytes.reserve(n.size);
    for (size_t pos = 0; pos < n.size;) {
        const size_t at = n.pieces[pos / n.unit];
        size_t run = std::min(n.unit, n.size - pos);
        while (pos + run < n.size && n.pieces[(pos + run) / n.unit] == at + run)
            run += std::min(n.unit, n.size - pos - run);
        const uint8_t* from = n.file->data() + at;
        bytes.insert(bytes.end(), from, from + run);
        pos += run;
    }
    return bytes;
}

// The stream's bytes held by the node itself, to be changed.
std::vector<uint8_t>& OwnBytes(Node& n)
{
    if (n.file) {
        n.data = CopiedBytes(n);
        n.file.reset();
        n.pieces = std::vector<size_t>();
        n.unit = n.size = 0;
    }
    return n.data;
}

// Names compare ignoring the case of ASCII letters: one key for all the ways
// of writing a name.
std::string NameKey(const std::string& name)
{
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

size_t Utf16Units(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80)
            n += (c >= 0xF0) ? 2 : 1;
    }
    return n;
}

bool ValidName(const std::string& s)
{
    if (s.empty() || Utf16Units(s) > kMaxNameUnits || !CCodec::IsValidUtf8(s.data(), s.size()))
        return false;
    for (unsigned char c : s)
        if (c == '/' || c == '\\' || c == ':' || c == '!')
            return false;
    return true;
}

std::vector<std::shared_ptr<Node>>::iterator FindChild(Node& parent, const std::string& name)
{
    const auto found = parent.at.find(NameKey(name));
    if (found == parent.at.end())
        return parent.children.end();
    return parent.children.begin() + static_cast<std::ptrdiff_t>(found->second);
}

// Appends a child whose name no other child of the parent has.
void AddChild(Node& parent, std::shared_ptr<Node> node)
{
    parent.at.emplace(NameKey(node->name), parent.children.size());
    parent.children.push_back(std::move(node));
}

void RemoveChild(Node& parent, std::vector<std::shared_ptr<Node>>::iterator it)
{
    const size_t gone = static_cast<size_t>(it - parent.children.begin());
    parent.at.erase(NameKey((*it)->name));
    parent.children.erase(it);
    for (auto& [key, pos] : parent.at)
        if (pos > gone)
            --pos;
}

// Renames a child to a name no other child of the parent has.
void RenameChild(Node& parent, std::vector<std::shared_ptr<Node>>::iterator it, const std::string& name)
{
    const size_t pos = static_cast<size_t>(it - parent.children.begin());
    parent.at.erase(NameKey((*it)->name));
    (*it)->name = name;
    parent.at.emplace(NameKey(name), pos);
}

std::shared_ptr<Node> DeepCopy(const Node& n)
{
    auto c = std::make_shared<Node>();
    c->name = n.name;
    c->storage = n.storage;
    c->data = n.data;
    c->file = n.file;
    c->pieces = n.pieces;
    c->unit = n.unit;
    c->size = n.size;
    c->children.reserve(n.children.size());
    for (const auto& ch : n.children)
        c->children.push_back(DeepCopy(*ch));
    c->at = n.at;
    return c;
}

// Puts the node into the parent, replacing an element of the same name in
// its place (so the order of the other elements stays).
void PutChild(Node& parent, const std::shared_ptr<Node>& node)
{
    auto it = FindChild(parent, node->name);
    if (it != parent.children.end()) {
        // The name's key is the same; the spelling is the new name's spelling.
        *it = node;
    } else {
        AddChild(parent, node);
    }
}

} // namespace compound

namespace compound {
namespace {

// The reference count every stream here keeps: it deletes itself when the
// last holder lets go.
class CountedStream : public IStream {
public:
    uint32_t AddRef() override { return ++m_refs; }
    uint32_t Release() override
    {
        uint32_t n = --m_refs;
        if (n == 0)
            delete this;
        return n;
    }

private:
    uint32_t m_refs = 1;
};

// A stream on a node of a file tree, or on a node of its own (in memory).
class NodeStream : public CountedStream {
public:
    NodeStream(std::shared_ptr<Doc> doc, std::shared_ptr<Node> node) : m_doc(std::move(doc)), m_node(std::move(node)) {}

    bool Read(void* pv, uint32_t cb, uint32_t* pcbRead) override
    {
        const size_t size = StreamSize(*m_node);
        uint64_t avail = m_pos < size ? size - m_pos : 0;
        uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(cb, avail));
        if (n)
            CopyStream(*m_node, static_cast<size_t>(m_pos), n, static_cast<uint8_t*>(pv));
        m_pos += n;
        if (pcbRead)
            *pcbRead = n;
        return true;
    }

    bool Write(const void* pv, uint32_t cb, uint32_t* pcbWritten) override
    {
        if (pcbWritten)
            *pcbWritten = 0;
        if (!WriteHere(pv, cb))
            return false;
        if (pcbWritten)
            *pcbWritten = cb;
        return true;
    }

    // Write's work, called by CStream without the call through the
    // interface for each value it writes.
    bool WriteHere(const void* pv, size_t cb)
    {
        if (m_pos + cb > kMaxStreamSize)
            return false;
        std::vector<uint8_t>& d = m_node->file ? OwnBytes(*m_node) : m_node->data;
        const uint8_t* from = static_cast<const uint8_t*>(pv);
        if (m_pos == d.size() && cb <= 8) {
            // A value written at the end (a record as it is saved), byte by
            // byte: a value is a few bytes, and a call to copy them costs
            // more than the copying.
            for (size_t i = 0; i < cb; ++i)
                d.push_back(from[i]);
        } else {
            // Written at the end: appended, not cleared first and then
            // copied over.
            if (m_pos + cb > d.size())
                d.resize(static_cast<size_t>(m_pos + cb));
            if (cb)
                memcpy(d.data() + m_pos, pv, cb);
        }
        m_pos += cb;
        if (m_doc && cb)
            m_doc->Touch();
        return true;
    }

    // The next n bytes where they lie, the position moved past them; null
    // when the stream lies in the file or fewer remain.
    const uint8_t* Take(size_t n)
    {
        if (m_node->file || m_pos > m_node->data.size() || m_node->data.size() - m_pos < n)
            return nullptr;
        const uint8_t* at = m_node->data.data() + m_pos;
        m_pos += n;
        return at;
    }

    bool Seek(int64_t offset, int origin, uint64_t* pNewPosition) override
    {
        int64_t base = origin == SeekSet   ? 0
                       : origin == SeekCur ? static_cast<int64_t>(m_pos)
                       : origin == SeekEnd ? static_cast<int64_t>(StreamSize(*m_node))
                                           : -1;
        if (base < 0)
            return false;
        int64_t pos = base + offset;
        if (pos < 0 || static_cast<uint64_t>(pos) > kMaxStreamSize)
            return false;
        m_pos = static_cast<uint64_t>(pos);
        if (pNewPosition)
            *pNewPosition = m_pos;
        return true;
    }

    uint64_t GetSize() const override { return StreamSize(*m_node); }
    std::vector<uint8_t> Bytes() const { return CopiedBytes(*m_node); }
    // The stream's bytes where they lie in one piece (a stream in memory,
    // or one changed since it was read); null otherwise.
    const std::vector<uint8_t>* HeldBytes() const { return m_node->file ? nullptr : &m_node->data; }

    bool SetSize(uint64_t nSize) override
    {
        if (nSize > kMaxStreamSize)
            return false;
        if (nSize != StreamSize(*m_node)) {
            OwnBytes(*m_node).resize(static_cast<size_t>(nSize));
            if (m_doc)
                m_doc->Touch();
        }
        return true;
    }

    uint64_t Position() const { return m_pos; }

private:
    ~NodeStream() override = default;

    uint64_t m_pos = 0;
    std::shared_ptr<Doc> m_doc;
    std::shared_ptr<Node> m_node;
};

// A stream that reads bytes held elsewhere, never writing them: a record
// read once from bytes its owner keeps needs no copy of its own.
class ViewStream : public CountedStream {
public:
    explicit ViewStream(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    bool Read(void* pv, uint32_t cb, uint32_t* pcbRead) override
    {
        const uint64_t avail = m_pos < m_bytes.size() ? m_bytes.size() - m_pos : 0;
        const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(cb, avail));
        if (n)
            memcpy(pv, m_bytes.data() + m_pos, n);
        m_pos += n;
        if (pcbRead)
            *pcbRead = n;
        return true;
    }

    bool Write(const void*, uint32_t, uint32_t* pcbWritten) override
    {
        if (pcbWritten)
            *pcbWritten = 0;
        return false;
    }

    bool Seek(int64_t offset, int origin, uint64_t* pNewPosition) override
    {
        const int64_t base = origin == SeekSet   ? 0
                             : origin == SeekCur ? static_cast<int64_t>(m_pos)
                             : origin == SeekEnd ? static_cast<int64_t>(m_bytes.size())
                                                 : -1;
        if (base < 0)
            return false;
        const int64_t pos = base + offset;
        if (pos < 0 || static_cast<uint64_t>(pos) > kMaxStreamSize)
            return false;
        m_pos = static_cast<uint64_t>(pos);
        if (pNewPosition)
            *pNewPosition = m_pos;
        return true;
    }

    uint64_t GetSize() const override { return m_bytes.size(); }
    bool SetSize(uint64_t) override { return false; }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

    // The next n bytes where they lie, the position moved past them; null
    // when fewer remain.
    const uint8_t* Take(size_t n)
    {
        if (m_pos > m_bytes.size() || m_bytes.size() - m_pos < n)
            return nullptr;
        const uint8_t* at = m_bytes.data() + m_pos;
        m_pos += n;
        return at;
    }

private:
    ~ViewStream() override = default;

    uint64_t m_pos = 0;
    const std::vector<uint8_t>& m_bytes;
};

// The next n bytes of a stream held in memory, where they lie, the position
// moved past them; null for a stream read through its interface, or when
// fewer remain (the read then fails as Read says). A load reads every value
// of thousands of records: one call through the interface and a copy
// through a buffer each cost it more than the reading itself.
const uint8_t* TakeInPlace(IStream* stream, size_t n)
{
    // Exact kinds: neither has a kind derived from it.
    if (typeid(*stream) == typeid(ViewStream))
        return static_cast<ViewStream*>(stream)->Take(n);
    if (typeid(*stream) == typeid(NodeStream))
        return static_cast<NodeStream*>(stream)->Take(n);
    return nullptr;
}

// Each width copied as a whole: a call to copy a few bytes costs more than
// the copying.
inline void CopyValue(void* to, const void* from, size_t n)
{
    switch (n) {
    case 1: memcpy(to, from, 1); break;
    case 2: memcpy(to, from, 2); break;
    case 4: memcpy(to, from, 4); break;
    case 8: memcpy(to, from, 8); break;
    default: memcpy(to, from, n);
    }
}

// One value of n bytes read in place; false when it must be read through
// the stream's interface (which says why a read fails).
inline bool TakeValue(IStream* stream, void* to, size_t n)
{
    const uint8_t* at = TakeInPlace(stream, n);
    if (at)
        CopyValue(to, at, n);
    return at != nullptr;
}

// One value of n bytes written in place to a stream of the tree; false when
// it must be written through the interface (which says why a write fails).
inline bool PutValue(IStream* stream, const void* from, size_t n)
{
    return stream && typeid(*stream) == typeid(NodeStream) && static_cast<NodeStream*>(stream)->WriteHere(from, n);
}

} // namespace
} // namespace compound

// ---------------------------------------------------------------------------
// CStream

CStream::CStream(const CStream& other) : m_pStream(other.m_pStream)
{
    if (m_pStream)
        m_pStream->AddRef();
}

CStream::CStream(CStream&& other) noexcept : m_pStream(other.m_pStream)
{
    other.m_pStream = nullptr;
}

CStream& CStream::operator=(const CStream& other)
{
    if (other.m_pStream)
        other.m_pStream->AddRef();
    Release();
    m_pStream = other.m_pStream;
    return *this;
}

CStream& CStream::operator=(CStream&& other) noexcept
{
    if (this != &other) {
        Release();
        m_pStream = other.m_pStream;
        other.m_pStream = nullptr;
    }
    return *this;
}

CStream::~CStream()
{
    Release();
}

void CStream::Release()
{
    if (m_pStream) {
        IStream* p = m_pStream;
        m_pStream = nullptr;
        p->Release();
    }
}

bool CStream::Create(const CString& name, const CStorage& storage)
{
    IStorage* stg = storage.Get();
    if (!stg || !compound::ValidName(name.str()))
        return false;
    auto node = std::make_shared<compound::Node>();
    node->name = name.str();
    compound::PutChild(*stg->m_node, node);
    stg->Touch();
    Release();
    m_pStream = new compound::NodeStream(stg->m_doc, node);
    return true;
}

bool CStream::Open(const CString& name, const CStorage& storage)
{
    IStorage* stg = storage.Get();
    if (!stg)
        return false;
    auto it = compound::FindChild(*stg->m_node, name.str());
    if (it == stg->m_node->children.end() || (*it)->storage)
        return false;
    Release();
    m_pStream = new compound::NodeStream(stg->m_doc, *it);
    return true;
}

CStream CStream::CreateMemory()
{
    return CStream(new compound::NodeStream(nullptr, std::make_shared<compound::Node>()));
}

CStream CStream::FromBytes(const void* pData, size_t nSize)
{
    auto node = std::make_shared<compound::Node>();
    if (nSize)
        node->data.assign(static_cast<const uint8_t*>(pData), static_cast<const uint8_t*>(pData) + nSize);
    return CStream(new compound::NodeStream(nullptr, node));
}

CStream CStream::OverBytes(const std::vector<uint8_t>& bytes)
{
    return CStream(new compound::ViewStream(bytes));
}

bool CStream::HoldsBytes(const std::vector<uint8_t>& bytes) const
{
    if (GetLength() != bytes.size())
        return false;
    if (const auto* node = dynamic_cast<const compound::NodeStream*>(m_pStream))
        if (const std::vector<uint8_t>* held = node->HeldBytes())
            return *held == bytes;
    return GetBytes() == bytes;
}

std::vector<uint8_t> CStream::GetBytes() const
{
    std::vector<uint8_t> out;
    if (!m_pStream)
        return out;
    if (const auto* node = dynamic_cast<const compound::NodeStream*>(m_pStream))
        return node->Bytes();
    if (const auto* view = dynamic_cast<const compound::ViewStream*>(m_pStream))
        return view->Bytes();
    uint64_t size = m_pStream->GetSize();
    uint64_t pos = 0;
    if (!m_pStream->Seek(0, IStream::SeekCur, &pos))
        return out;
    out.resize(static_cast<size_t>(size));
    uint32_t got = 0;
    m_pStream->Seek(0, IStream::SeekSet, nullptr);
    if (size)
        m_pStream->Read(out.data(), static_cast<uint32_t>(size), &got);
    out.resize(got);
    m_pStream->Seek(static_cast<int64_t>(pos), IStream::SeekSet, nullptr);
    return out;
}

uint64_t CStream::GetPosition() const
{
    uint64_t pos = 0;
    if (m_pStream)
        m_pStream->Seek(0, IStream::SeekCur, &pos);
    return pos;
}

uint64_t CStream::GetLength() const
{
    return m_pStream ? m_pStream->GetSize() : 0;
}

bool CStream::Seek(uint64_t nPosition)
{
    return m_pStream && nPosition <= static_cast<uint64_t>(INT64_MAX) &&
           m_pStream->Seek(static_cast<int64_t>(nPosition), IStream::SeekSet, nullptr);
}

void CStream::Write(const void* pData, size_t nSize)
{
    if (!m_pStream)
        return;
    if (nSize > compound::kMaxStreamSize)
        ThrowWriteError();
    // A stream of the tree written as its Write writes, without the call
    // through the interface: a load writes every record it read once more,
    // value by value.
    if (typeid(*m_pStream) == typeid(compound::NodeStream)) {
        if (!static_cast<compound::NodeStream*>(m_pStream)->WriteHere(pData, nSize))
            ThrowWriteError();
        return;
    }
    uint32_t done = 0;
    if (!m_pStream->Write(pData, static_cast<uint32_t>(nSize), &done) || done != nSize)
        ThrowWriteError();
}

void CStream::WriteBytesOf(const CStream& source)
{
    if (!m_pStream || !source.m_pStream)
        return;
    const auto* from = dynamic_cast<const compound::NodeStream*>(source.m_pStream);
    const auto* to = dynamic_cast<const compound::NodeStream*>(m_pStream);
    const std::vector<uint8_t>* held = from ? from->HeldBytes() : nullptr;
    // Bytes the write itself may move (the source is this stream) are
    // copied first.
    if (held && !(to && to->HeldBytes() == held)) {
        Write(held->data(), held->size());
        return;
    }
    const std::vector<uint8_t> bytes = source.GetBytes();
    Write(bytes.data(), bytes.size());
}

void CStream::Clear()
{
    if (m_pStream && (!m_pStream->SetSize(0) || !m_pStream->Seek(0, IStream::SeekSet, nullptr)))
        ThrowWriteError();
}

void CStream::Read(void* pData, size_t nSize)
{
    if (!m_pStream)
        return;
    if (nSize > compound::kMaxStreamSize)
        ThrowReadError();
    if (const uint8_t* at = compound::TakeInPlace(m_pStream, nSize)) {
        if (nSize)
            memcpy(pData, at, nSize);
        return;
    }
    uint32_t done = 0;
    if (!m_pStream->Read(pData, static_cast<uint32_t>(nSize), &done) || done != nSize) {
        // Where the read began, asked only when it fails (a load reads every
        // value alone): a read moves on by what it gave.
        const uint64_t at = GetPosition() - done;
        if (done < nSize)
            g_refusedReal = CString::Formatted("记录比其数据流长：数据流第%llu字节处还需读%zu字节，数据流只有%llu字节",
                                               static_cast<unsigned long long>(at), nSize,
                                               static_cast<unsigned long long>(GetLength()))
                                .str();
        ThrowReadError();
    }
}

// Values are stored little-endian, which is this platform's own order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stored values are little-endian");

void CStream::WriteFixed(const void* p, size_t n)
{
    if (!compound::PutValue(m_pStream, p, n))
        Write(p, n);
}

void CStream::ReadFixed(void* p, size_t n)
{
    if (!m_pStream)
        return;
    if (compound::TakeValue(m_pStream, p, n))
        return;
    // Read into a scratch buffer so a failed read leaves the target as it was.
    uint8_t buf[8];
    Read(buf, n);
    memcpy(p, buf, n);
}

CStream& CStream::operator<<(char v)
{
    WriteFixed(&v, 1);
    return *this;
}
CStream& CStream::operator<<(int8_t v)
{
    WriteFixed(&v, 1);
    return *this;
}
CStream& CStream::operator<<(uint8_t v)
{
    WriteFixed(&v, 1);
    return *this;
}
CStream& CStream::operator<<(int16_t v)
{
    WriteFixed(&v, 2);
    return *this;
}
CStream& CStream::operator<<(uint16_t v)
{
    WriteFixed(&v, 2);
    return *this;
}
CStream& CStream::operator<<(int32_t v)
{
    WriteFixed(&v, 4);
    return *this;
}
CStream& CStream::operator<<(uint32_t v)
{
    WriteFixed(&v, 4);
    return *this;
}
CStream& CStream::operator<<(int64_t v)
{
    WriteFixed(&v, 8);
    return *this;
}
CStream& CStream::operator<<(uint64_t v)
{
    WriteFixed(&v, 8);
    return *this;
}

bool IsStorableReal(double v)
{
    const double a = std::fabs(v);
    return a == 0.0 || (a >= kStoredRealMin && a <= kStoredRealMax) || a == DBL_MAX;
}

bool IsStorableReal(float v)
{
    const float a = std::fabs(v);
    return a == 0.0f || (a >= kStoredFloatMin && a <= kStoredFloatMax) || a == FLT_MAX;
}

namespace {

// A refused real throws the read error as any damaged value does; what it
// was and where is kept for whoever started the load to say. A value that
// is no number at all is named in words: "nan" tells the engineer nothing.
std::string RefusedRealText(const char* what, double v, uint64_t offset, double least, double most)
{
    const std::string value = std::isnan(v)   ? std::string("非数（NaN）")
                              : std::isinf(v) ? std::string(v > 0 ? "正无穷大" : "负无穷大")
                                              : CString::Formatted("%g", v).str();
    return CString::Formatted(
               "%s的数值有误：数据流第%llu字节处为%s，不是任何工程量可有的数值（应为0，或绝对值在%g与%g之间）", what,
               static_cast<unsigned long long>(offset), value.c_str(), least, most)
        .str();
}

[[noreturn]] void ThrowRefusedReal(double v, uint64_t offset, double least, double most)
{
    g_refusedReal = RefusedRealText("读出", v, offset, least, most);
    CStream::ThrowReadError();
}

// A real no read would take again: said as a refused read is, with its
// place in the record written.
[[noreturn]] void ThrowUnwritableReal(double v, uint64_t offset, double least, double most)
{
    g_refusedReal = RefusedRealText("写出", v, offset, least, most);
    CStream::ThrowWriteError();
}

} // namespace

CString TakeRefusedReal()
{
    CString said(g_refusedReal);
    g_refusedReal.clear();
    return said;
}

// A real no read would take again is not written either: one too large is
// refused, one too small to be any quantity (a computation's remainder, a
// subnormal) is 0 to every comparison and is written as 0.
CStream& CStream::operator<<(float v)
{
    if (m_pStream && std::fabs(v) < kStoredFloatMin)
        v = std::copysign(0.0f, v);
    if (m_pStream && (!std::isfinite(v) || !IsStorableReal(v)))
        ThrowUnwritableReal(v, GetPosition(), kStoredFloatMin, kStoredFloatMax);
    WriteFixed(&v, 4);
    return *this;
}

CStream& CStream::operator<<(double v)
{
    if (m_pStream && std::fabs(v) < kStoredRealMin)
        v = std::copysign(0.0, v);
    if (m_pStream && (!std::isfinite(v) || !IsStorableReal(v)))
        ThrowUnwritableReal(v, GetPosition(), kStoredRealMin, kStoredRealMax);
    WriteFixed(&v, 8);
    return *this;
}

CStream& CStream::operator>>(char& v)
{
    ReadFixed(&v, 1);
    return *this;
}
CStream& CStream::operator>>(int8_t& v)
{
    ReadFixed(&v, 1);
    return *this;
}
CStream& CStream::operator>>(uint8_t& v)
{
    ReadFixed(&v, 1);
    return *this;
}
CStream& CStream::operator>>(int16_t& v)
{
    ReadFixed(&v, 2);
    return *this;
}
CStream& CStream::operator>>(uint16_t& v)
{
    ReadFixed(&v, 2);
    return *this;
}
CStream& CStream::operator>>(int32_t& v)
{
    ReadFixed(&v, 4);
    return *this;
}
CStream& CStream::operator>>(uint32_t& v)
{
    ReadFixed(&v, 4);
    return *this;
}
CStream& CStream::operator>>(int64_t& v)
{
    ReadFixed(&v, 8);
    return *this;
}
CStream& CStream::operator>>(uint64_t& v)
{
    ReadFixed(&v, 8);
    return *this;
}

// The target keeps its value when the stored real is refused: one that is
// not finite, or one of a magnitude no engineering quantity has, which is
// named with its place in the stream.
CStream& CStream::operator>>(float& v)
{
    float x = v;
    ReadFixed(&x, 4);
    if (m_pStream && (!std::isfinite(x) || !IsStorableReal(x)))
        ThrowRefusedReal(x, GetPosition() - 4, kStoredFloatMin, kStoredFloatMax);
    v = x;
    return *this;
}

CStream& CStream::operator>>(double& v)
{
    double x = v;
    ReadFixed(&x, 8);
    if (m_pStream && (!std::isfinite(x) || !IsStorableReal(x)))
        ThrowRefusedReal(x, GetPosition() - 8, kStoredRealMin, kStoredRealMax);
    v = x;
    return *this;
}

CStream& CStream::operator<<(const CString& s)
{
    if (!m_pStream)
        return *this;
    std::string bytes = CCodec::ToGB18030(s);
    if (bytes.size() > compound::kMaxStreamSize - 5)
        ThrowWriteError();
    int32_t n = static_cast<int32_t>(bytes.size());
    bytes.push_back('\0');
    WriteFixed(&n, 4);
    Write(bytes.data(), bytes.size());
    return *this;
}

CStream& CStream::operator>>(CString& s)
{
    if (!m_pStream)
        return *this;
    int32_t n = 0;
    ReadFixed(&n, 4);
    // Where the count stands, asked only when the text is refused.
    const auto at = [this] { return static_cast<unsigned long long>(GetPosition() - 4); };
    // The text and its terminating zero where they lie in memory, or read.
    const uint8_t* held = n < 0 ? nullptr : compound::TakeInPlace(m_pStream, static_cast<size_t>(n) + 1);
    std::string bytes;
    if (held) {
        bytes.assign(reinterpret_cast<const char*>(held), static_cast<size_t>(n) + 1);
    } else {
        // The stored count comes from the file: refuse one that the rest of
        // the stream cannot hold (the text and its terminating zero).
        if (n < 0 || static_cast<uint64_t>(n) + 1 > GetRemaining()) {
            g_refusedReal =
                CString::Formatted("文字的长度有误：数据流第%llu字节处记载的长度为%d，超出数据流其余的%llu字节", at(),
                                   n, static_cast<unsigned long long>(GetRemaining()))
                    .str();
            ThrowReadError();
        }
        bytes.assign(static_cast<size_t>(n) + 1, '\0');
        Read(&bytes[0], bytes.size());
    }
    // Every stored text ends with its zero: a damaged count that ends it
    // elsewhere would shift every later field of the stream unnoticed.
    if (bytes.back() != '\0') {
        g_refusedReal = CString::Formatted("文字的长度有误：数据流第%llu字节处记载的长度为%d，文字并不在其后结束",
                                           at() - static_cast<unsigned long long>(n) - 1, n)
                            .str();
        ThrowReadError();
    }
    bytes.resize(strlen(bytes.c_str()));
    s = CCodec::FromGB18030(bytes);
    return *this;
}
