// Binary streams over compound (OLE structured storage) files.
//
// CStream turns values into bytes at their little-endian width with no tags
// or padding; CStorage is one storage of a compound file (the file itself or
// a storage inside it).
//
// A compound file is read whole into memory when it is opened, changed there
// and written whole, through a temporary file beside it that is then renamed
// over it, so a failed save never harms the previous file. The file is
// written by CStorage::Commit, which reports success, and otherwise when the
// last handle on a changed file (storage or stream) is released; a write at
// release tells the engineer through the message sink when it fails, so code
// that needs to know calls Commit first. After a failed Commit the release
// writes nothing more unless the file is changed again. A file is held open
// exclusively by this process while any handle on it lives: opening or
// creating it again fails until then.
//
// Names of streams and storages are UTF-8 text in memory and UTF-16 in the
// file (at most 31 UTF-16 units, as the file format allows); looking a name
// up ignores the case of ASCII letters, as the file format does.
//
// Failures of a fixed-width transfer throw a C string: CStream::ReadErrorText
// or CStream::WriteErrorText.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "String.h"

// A reference-counted byte stream with a position (ours, in place of the
// platform's stream interface). Read and Write move the position; reading at
// the end gives 0 bytes and success.
class IStream {
public:
    enum { SeekSet = 0, SeekCur = 1, SeekEnd = 2 };

    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual bool Read(void* pv, uint32_t cb, uint32_t* pcbRead) = 0;
    virtual bool Write(const void* pv, uint32_t cb, uint32_t* pcbWritten) = 0;
    virtual bool Seek(int64_t offset, int origin, uint64_t* pNewPosition) = 0;
    virtual uint64_t GetSize() const = 0;
    virtual bool SetSize(uint64_t nSize) = 0;

protected:
    virtual ~IStream() = default;
};

// One storage of an open compound file; its layout is private (StreamTree.h).
class IStorage;

class CStorage;

class CStream {
public:
    // What the project file is doing: 0 at start, 2 once a project save has
    // begun, 1 once a project load has opened its basic stream.
    enum OpenFlags : int32_t {};
    static OpenFlags m_OpenFlags;
    static OpenFlags GetOpenFlags() { return m_OpenFlags; }

    static const char* const ReadErrorText;  // "文件读取有误，无法完成操作！"
    static const char* const WriteErrorText; // "文件写入有误，无法完成操作！"
    [[noreturn]] static void ThrowReadError();
    // The read error, with why the record is refused kept to be said once
    // (TakeRefusedReal): a record's reader names what it found out of form.
    [[noreturn]] static void ThrowReadError(const CString& why);
    [[noreturn]] static void ThrowWriteError();

    CStream() : m_pStream(nullptr) {}
    // Takes the stream over without adding a reference (null: no stream).
    explicit CStream(IStream* pStream) : m_pStream(pStream) {}
    // Copies share the stream and each holds its own reference, so every
    // copy may be released.
    CStream(const CStream& other);
    CStream(CStream&& other) noexcept;
    CStream& operator=(const CStream& other);
    CStream& operator=(CStream&& other) noexcept;
    ~CStream();

    // Creates the stream in the storage, replacing an element of that name,
    // and attaches it. False when the storage refuses (no storage, bad name).
    bool Create(const CString& name, const CStorage& storage);
    // Opens an existing stream of the storage for reading and writing.
    bool Open(const CString& name, const CStorage& storage);
    void Release();
    IStream* Get() const { return m_pStream; }
    bool IsAttached() const { return m_pStream != nullptr; }

    // A stream in memory, not part of any file: empty, or holding a copy of
    // the given bytes, positioned at the start.
    static CStream CreateMemory();
    static CStream FromBytes(const void* pData, size_t nSize);
    static CStream FromBytes(const std::vector<uint8_t>& bytes) { return FromBytes(bytes.data(), bytes.size()); }
    // A stream that reads `bytes` in place, positioned at the start; they
    // must outlive it and stay as they are while it is read. Writing throws
    // the write error.
    static CStream OverBytes(const std::vector<uint8_t>& bytes);
    // All bytes of the attached stream, whatever the position.
    std::vector<uint8_t> GetBytes() const;
    // Whether the stream's bytes are `bytes` (a stream in memory compared in
    // place, not copied first).
    bool HoldsBytes(const std::vector<uint8_t>& bytes) const;

    // Position and size (0 without a stream).
    uint64_t GetPosition() const;
    uint64_t GetLength() const;
    uint64_t GetRemaining() const
    {
        uint64_t len = GetLength(), pos = GetPosition();
        return pos < len ? len - pos : 0;
    }
    bool Seek(uint64_t nPosition);
    bool SeekToBegin() { return Seek(0); }

    // Checked raw transfers: nothing without a stream, the error text thrown
    // when fewer bytes move than asked.
    void Write(const void* pData, size_t nSize);
    void Read(void* pData, size_t nSize);
    // Writes every byte of the source (whatever its position, which stays)
    // at this stream's position, as Write does: a record written into a
    // memory stream goes into a file's stream in one piece.
    void WriteBytesOf(const CStream& source);
    // Empties the stream and puts it at its start; a stream in memory keeps
    // the room it took, so one reused for record after record grows once.
    void Clear();

    // Every stored field names its width: the integers are written at the
    // width of their fixed-width type (int32_t 4 bytes, int64_t 8 bytes, ...).
    // A type whose width differs between platforms (long long here, long
    // where int64_t is long long) does not compile; name int32_t or int64_t.
    // Reals must be finite: a NaN or an infinity throws the write error, so
    // no file is written that could not be read again.
    CStream& operator<<(char v);
    CStream& operator<<(int8_t v);
    CStream& operator<<(uint8_t v);
    CStream& operator<<(int16_t v);
    CStream& operator<<(uint16_t v);
    CStream& operator<<(int32_t v);
    CStream& operator<<(uint32_t v);
    CStream& operator<<(int64_t v);
    CStream& operator<<(uint64_t v);
    CStream& operator<<(float v);
    CStream& operator<<(double v);
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    CStream& operator<<(T) = delete;
    // Stored text: int32 byte count n of the GB18030 bytes, the bytes, a zero.
    CStream& operator<<(const CString& s);
    CStream& operator<<(const char* psz) { return *this << CString(psz); }
    // A flag has no stored form of its own: write it as an integer of the
    // width its record uses.
    CStream& operator<<(bool) = delete;

    // A stored real that is not finite throws the read error: no persistent
    // object ever loads a NaN or an infinity.
    CStream& operator>>(char& v);
    CStream& operator>>(int8_t& v);
    CStream& operator>>(uint8_t& v);
    CStream& operator>>(int16_t& v);
    CStream& operator>>(uint16_t& v);
    CStream& operator>>(int32_t& v);
    CStream& operator>>(uint32_t& v);
    CStream& operator>>(int64_t& v);
    CStream& operator>>(uint64_t& v);
    CStream& operator>>(float& v);
    CStream& operator>>(double& v);
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    CStream& operator>>(T&) = delete;
    // A stored length that is negative or longer than the rest of the stream
    // throws the read error; a zero byte inside the text ends the string.
    CStream& operator>>(CString& s);
    CStream& operator>>(bool&) = delete;

private:
    void WriteFixed(const void* p, size_t n);
    void ReadFixed(void* p, size_t n);

    IStream* m_pStream;
};

// One element of a storage as enumerated.
struct CStorageElement {
    CString m_strName;
    bool m_bStorage = false; // a child storage, otherwise a stream
    uint64_t m_nSize = 0;    // bytes of a stream, 0 for a storage
};

class CStorage {
public:
    CStorage() : m_pStorage(nullptr) {}
    explicit CStorage(IStorage* pStorage) : m_pStorage(pStorage) {}
    CStorage(const CStorage& other);
    CStorage(CStorage&& other) noexcept;
    CStorage& operator=(const CStorage& other);
    CStorage& operator=(CStorage&& other) noexcept;
    ~CStorage();

    // A new, empty compound file at the path; an existing file there is
    // replaced when the new one is written and the new file keeps its mode
    // (a file new to the folder gets the user's default). A file written to
    // be renamed over another later names that one as modeOf and takes its
    // mode instead. False when the folder does not exist or the file is held
    // open by this process.
    bool CreateFile(const CString& path, const CString& modeOf = CString());
    // Reads an existing compound file. False when it is missing, is not a
    // readable compound file, or is held open by this process.
    bool OpenFile(const CString& path);
    // A child storage of the parent, replacing an element of that name.
    bool Create(const CString& name, const CStorage& parent);
    // An existing child storage of the parent.
    bool Open(const CString& name, const CStorage& parent);

    // Writes the whole file this storage belongs to (temporary file beside
    // it, then renamed over it). True when written, or when nothing changed
    // since the last write; false when there is no file or the write failed
    // (the previous file is then untouched).
    bool Commit();
    // True when the file this storage belongs to has unwritten changes.
    bool IsDirty() const;
    // Path of the file this storage belongs to (empty when none).
    CString GetFilePath() const;
    // Streams of the file as read that it could not hold: entries of its
    // directory that no link reaches any more and that have no name, or a
    // name another element of their storage has. A file written from this
    // one lacks them.
    size_t LostStreams() const;
    // An element whose name the file's directory lost is read under
    // kUnnamedPrefix and a number.
    static const char* const kUnnamedPrefix;
    // Whether an element can be made under the name: a damaged directory
    // may hold names (a forbidden character, too long) that no file can.
    static bool IsElementName(const CString& name);
    // When the last OpenFile failed because the file is damaged: what is
    // damaged (the header, a sector chain, the directory) and where; when it
    // read the file but lost streams (sector chains that share a sector, a
    // length beyond the file): which streams and why, a line each; empty
    // otherwise.
    static CString ReadDamage();
    // Elements of the file last read that shared one name (or names that
    // differ only in case): none can be told for the name, so each was read
    // under a name of its own (kUnnamedPrefix and a number). A line each:
    // "<path as it was> 读作 <path read>"; empty when there were none.
    static CString ReadUnderOwnNames();
    // Why the path cannot be read as a project file, with the path: it is
    // missing, a folder, a pipe or device, a link to nothing or a loop of
    // links, larger than any project, or not readable; empty when it is a
    // readable regular file. `gone` is set when nothing at all is there.
    static CString FileProblem(const CString& path, bool* gone = nullptr);
    // Why the last CreateFile or Commit failed, as the system said it (the
    // disk full, no permission in the folder …); empty when it did not say
    // or ClearWriteProblem came since. With an errno: what that one says.
    static CString WriteProblem(int err = 0);
    // The errno of that failure (0: none said).
    static int WriteErrno();
    static void ClearWriteProblem();

    void Release();
    IStorage* Get() const { return m_pStorage; }
    bool IsAttached() const { return m_pStorage != nullptr; }

    // Element operations on this storage's children. False when there is no
    // such element (or no storage attached).
    bool DestroyElement(const CString& name);
    // Copies the element (a stream, or a storage with all it holds) into the
    // destination storage, which may belong to another file, under newName
    // (the same name when empty), replacing an element of that name there.
    bool CopyElementTo(const CString& name, const CStorage& dest, const CString& newName = CString()) const;
    bool RenameElement(const CString& oldName, const CString& newName);
    bool HasElement(const CString& name) const;
    bool IsStorage(const CString& name) const;
    bool IsStream(const CString& name) const;
    // The children in the order they were created (or read).
    std::vector<CStorageElement> EnumElements() const;

private:
    IStorage* m_pStorage;
};
