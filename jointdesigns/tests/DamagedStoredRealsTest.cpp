// Every stored real of every joint kind, damaged one at a time to a size no
// part has (±1e50, 1e-50, DBL_MAX): the damaged joint is either refused at
// its load, naming the rule and the value, or its check turns no failing row
// into a passing one. A joint that loads and then reads a plate 1e50 thick
// as sound would be signed as passing.
#include <cfloat>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "InputRefusal.h"
#include "LinkTestSupport.h"

namespace {

// A stream in memory that notes where each 8-byte value was written: the
// stored reals are among them, each at its own place in the record.
class CNotingStream : public IStream {
public:
    uint32_t AddRef() override { return ++m_nRefs; }
    uint32_t Release() override
    {
        const uint32_t left = --m_nRefs;
        if (left == 0)
            delete this;
        return left;
    }
    bool Read(void*, uint32_t, uint32_t* pcbRead) override
    {
        if (pcbRead)
            *pcbRead = 0;
        return false;
    }
    bool Write(const void* pv, uint32_t cb, uint32_t* pcbWritten) override
    {
        if (cb == 8)
            m_Eights->push_back(m_nAt);
        if (m_Bytes->size() < m_nAt + cb)
            m_Bytes->resize(m_nAt + cb);
        std::memcpy(m_Bytes->data() + m_nAt, pv, cb);
        m_nAt += cb;
        if (pcbWritten)
            *pcbWritten = cb;
        return true;
    }
    bool Seek(int64_t offset, int origin, uint64_t* pNewPosition) override
    {
        const int64_t from = origin == SeekSet   ? 0
                             : origin == SeekCur ? static_cast<int64_t>(m_nAt)
                                                 : static_cast<int64_t>(m_Bytes->size());
        if (from + offset < 0)
            return false;
        m_nAt = static_cast<size_t>(from + offset);
        if (pNewPosition)
            *pNewPosition = m_nAt;
        return true;
    }
    uint64_t GetSize() const override { return m_Bytes->size(); }
    bool SetSize(uint64_t nSize) override
    {
        m_Bytes->resize(nSize);
        return true;
    }

    CNotingStream(std::vector<uint8_t>& bytes, std::vector<size_t>& eights) : m_Bytes(&bytes), m_Eights(&eights) {}

private:
    ~CNotingStream() override = default;
    uint32_t m_nRefs = 1;
    size_t m_nAt = 0;
    std::vector<uint8_t>* m_Bytes;
    std::vector<size_t>* m_Eights;
};

// The places of the record's reals: 8-byte values that read as a finite
// real of a size a part has (a 64-bit count or key reads as a denormal).
std::vector<size_t> StoredRealPlaces(const std::vector<uint8_t>& bytes, const std::vector<size_t>& eights)
{
    std::vector<size_t> places;
    for (size_t at : eights) {
        double v = 0.0;
        std::memcpy(&v, bytes.data() + at, 8);
        if (std::isfinite(v) && (v == 0.0 || std::fabs(v) >= 1e-6))
            places.push_back(at);
    }
    return places;
}

// How the damaged joint fared.
struct SDamaged {
    bool refused = false; // at the load
    bool byRule = false;  // by a rule of its inputs, not by the stream's reader
    CString why;          // the load's refusal as the engineer reads it
    int flips = 0;        // failing rows of the sound joint that pass
    std::string items;    // theirs
};

// Loads the record into a new joint of the kind and answers as the tool's
// load does; the loaded joint is checked when not refused.
SDamaged LoadDamaged(const char* key, const std::vector<uint8_t>& bytes, const CResultInfos& sound)
{
    SDamaged d;
    std::unique_ptr<CLinkBase> j = NewJointOf(key);
    CStream in = CStream::FromBytes(bytes);
    try {
        j->Load(in);
    } catch (const char* failure) {
        d.refused = true;
        d.why = CString(failure);
        return d;
    }
    if (CString why = j->LoadedInputsRefusalText(); !why.IsEmpty()) {
        d.refused = d.byRule = true;
        d.why = why;
        return d;
    }
    j->Check();
    // The sound joint's failing rows matched by item and place among the
    // rows of that item.
    std::map<std::string, std::vector<const CResultInfo*>> byItem;
    for (const CResultInfo& r : j->Results())
        byItem[r.m_strItem.str()].push_back(&r);
    std::map<std::string, size_t> seen;
    bool anyFails = false;
    for (const CResultInfo& r : j->Results())
        anyFails = anyFails || !r.m_bPassed;
    for (const CResultInfo& r : sound) {
        const size_t n = seen[r.m_strItem.str()]++;
        if (r.m_bPassed)
            continue;
        const std::vector<const CResultInfo*>& now = byItem[r.m_strItem.str()];
        if (n < now.size() ? now[n]->m_bPassed : !anyFails) {
            ++d.flips;
            d.items += " " + r.m_strItem.str();
        }
    }
    return d;
}

} // namespace

TEST_F(LinkTest, ADamagedStoredRealIsRefusedOrTurnsNoFailingRowPassing)
{
    const double damages[] = {1e50, -1e50, 1e-50, DBL_MAX};
    int flips = 0, unnamed = 0;
    std::ostringstream report;
    for (const char* key : JointKindKeys()) {
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        ASSERT_NE(j, nullptr) << key;
        // The designed joint under more than it was designed for: rows of
        // every kind fail, the answer a damaged size could turn.
        j->SetUserForce(true);
        j->SetDefaultForce();
        for (CReal& f : j->Forces())
            f = f * 2.5;
        std::vector<uint8_t> bytes, other;
        std::vector<size_t> eights, otherEights;
        {
            CStream out(new CNotingStream(bytes, eights));
            j->Save(out);
        }
        // The forces are the engineer's to give, any size: the places a
        // save under other forces writes otherwise are theirs.
        {
            std::unique_ptr<CLinkBase> k = NewJointOf(key);
            k->SetUserForce(true);
            k->SetDefaultForce();
            for (CReal& f : k->Forces())
                f = f * 2.5;
            CStream in = CStream::FromBytes(bytes);
            k->Load(in);
            for (CReal& f : k->Forces())
                f = f * 1.5;
            CStream out(new CNotingStream(other, otherEights));
            k->Save(out);
        }
        ASSERT_EQ(other.size(), bytes.size()) << key;
        std::unique_ptr<CLinkBase> sound = NewJointOf(key);
        {
            CStream in = CStream::FromBytes(bytes);
            sound->Load(in);
        }
        ASSERT_EQ(sound->LoadedInputsRefusalText(), CString()) << key;
        sound->Check();
        for (size_t at : StoredRealPlaces(bytes, eights)) {
            if (std::memcmp(bytes.data() + at, other.data() + at, 8) != 0)
                continue;
            for (double damage : damages) {
                std::vector<uint8_t> damaged = bytes;
                std::memcpy(damaged.data() + at, &damage, 8);
                const SDamaged d = LoadDamaged(key, damaged, sound->Results());
                double was = 0.0;
                std::memcpy(&was, bytes.data() + at, 8);
                if (d.flips) {
                    flips += d.flips;
                    report << key << " at " << at << " (" << was << ") <- " << damage << ": " << d.flips
                           << " failing rows pass:" << d.items << "\n";
                }
                // A refusal names the rule's words and the value it tested.
                if (d.byRule && d.why.Find("值") < 0 && d.why.Find("=") < 0 && d.why.Find("坐标") < 0) {
                    ++unnamed;
                    report << key << " at " << at << " (" << was << ") <- " << damage
                           << ": refused without its value: " << d.why.str() << "\n";
                }
            }
        }
    }
    EXPECT_EQ(flips, 0) << report.str();
    EXPECT_EQ(unnamed, 0) << report.str();
}
