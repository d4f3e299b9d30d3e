// Records saved and read back, the one way every test program does it: in a
// memory stream, or in a stream of a compound file on disk that is
// committed, closed and opened again between the save and the load.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Obj.h"
#include "Stream.h"
#include "TestFiles.h"

namespace qdtest {

// Where a record is held between its save and its load.
struct SHold {
    bool file = false;          // a compound file on disk; memory when false
    std::string path;           // the file; one of a private folder when empty
    const char* stream = "Obj"; // the file's stream that holds the record
};

// Through the compound file at path (a file of a private folder when none
// is given), in its stream of that name.
inline SHold ThroughFile(std::string path = {}, const char* stream = "Obj")
{
    return SHold{true, std::move(path), stream};
}

// The bytes obj.Save writes.
template <class T>
std::vector<uint8_t> SaveToBytes(T& obj)
{
    CStream s = CStream::CreateMemory();
    obj.Save(s);
    return s.GetBytes();
}

// Puts value in place of the first 8 bytes in a record's bytes that hold
// old; false when none does.
inline bool ReplaceReal(std::vector<uint8_t>& bytes, double old, double value)
{
    uint8_t pattern[8];
    std::memcpy(pattern, &old, 8);
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    if (at == bytes.end())
        return false;
    std::memcpy(&*at, &value, 8);
    return true;
}

// Puts value in place of the first stored property entry of a section
// (its id followed by the 8 bytes of old) in a record's bytes; false when the
// record holds no such entry. A section's own data comes before its library
// record, so the first is the section's own.
inline bool ReplaceSectionEntry(std::vector<uint8_t>& bytes, int32_t id, double old, double value)
{
    uint8_t pattern[12];
    std::memcpy(pattern, &id, 4);
    std::memcpy(pattern + 4, &old, 8);
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    if (at == bytes.end())
        return false;
    std::memcpy(&*(at + 4), &value, 8);
    return true;
}

// Writes with save, then reads what it wrote with load; the bytes load left
// unread. A file that cannot be written or read again fails the test.
template <class Save, class Load>
uint64_t SaveAndLoad(Save&& save, Load&& load, const SHold& hold = {})
{
    if (!hold.file) {
        CStream out = CStream::CreateMemory();
        save(out);
        CStream in = CStream::FromBytes(out.GetBytes());
        load(in);
        return in.GetRemaining();
    }
    std::unique_ptr<CTempFolder> own;
    std::string path = hold.path;
    if (path.empty()) {
        own = std::make_unique<CTempFolder>("qd-record-");
        path = own->File("record.qvt");
    }
    {
        CStorage file;
        CStream out;
        if (!file.CreateFile(CString(path.c_str())) || !out.Create(hold.stream, file)) {
            ADD_FAILURE() << "cannot write " << path;
            return UINT64_MAX;
        }
        save(out);
        out.Release();
        if (!file.Commit()) {
            ADD_FAILURE() << "cannot commit " << path;
            return UINT64_MAX;
        }
    }
    CStorage file;
    CStream in;
    if (!file.OpenFile(CString(path.c_str())) || !in.Open(hold.stream, file)) {
        ADD_FAILURE() << "cannot read " << path;
        return UINT64_MAX;
    }
    load(in);
    return in.GetRemaining();
}

// obj.Save read back by out.Load, to the end of the record.
template <class T, class U>
void ReadBack(T& obj, U& out, const SHold& hold = {})
{
    EXPECT_EQ(SaveAndLoad([&obj](CStream& s) { obj.Save(s); }, [&out](CStream& s) { out.Load(s); }, hold), 0u)
        << "record not read to its end";
}

// obj stored with its key, as a project stores it, and made again by the
// factory from what was stored (null when it cannot); remaining, when given,
// gets the bytes left unread.
inline std::unique_ptr<CObj> ReadBackByKey(CObj& obj, uint64_t* remaining = nullptr, const SHold& hold = {})
{
    std::unique_ptr<CObj> back;
    const uint64_t unread = SaveAndLoad([&obj](CStream& s) { obj.SaveContent(s); },
                                        [&back](CStream& s) { back.reset(CObj::LoadContent(s)); }, hold);
    if (remaining)
        *remaining = unread;
    return back;
}

} // namespace qdtest
