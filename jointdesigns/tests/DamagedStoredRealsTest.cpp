// Every stored real of every joint kind, damaged one at a time to a size no
// part has (1e50, -1e50, 1e-50, DBL_MAX): the damaged joint is either
// refused at its load, naming the rule and the value, or its check turns no
// failing row into a passing one. A joint that loads and then reads a plate
// 1e50 thick as sound would be signed as passing.
//
// One real in kSampleStride takes one damage, the reals and the damages in
// turn along the record and shifted from kind to kind, so that every real
// and every damage is met across the kinds; every damage kReadsAsValid
// lists is tried at its real. The sweep of every damage at every real takes over a
// minute under the sanitizers: QD_EVERY_DAMAGE=1 in the environment runs it.
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "InputRefusal.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"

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

// The sound joint's failing rows, each as its item and its place among
// the rows of that item.
using CFailingRows = std::vector<std::pair<std::string, size_t>>;

CFailingRows FailingRowsOf(const CResultInfos& rows)
{
    CFailingRows failing;
    std::map<std::string, size_t> seen;
    for (const CResultInfo& r : rows) {
        const size_t n = seen[r.m_strItem.str()]++;
        if (!r.m_bPassed)
            failing.emplace_back(r.m_strItem.str(), n);
    }
    return failing;
}

// How the damaged joint fared.
struct SDamaged {
    bool refused = false; // at the load
    bool byRule = false;  // by a rule of its inputs, not by the stream's reader
    CString why;          // the load's refusal as the engineer reads it
    int flips = 0;        // failing rows of the sound joint that pass
    std::string items;    // theirs
};

// The sound joint of a kind: its record, the places of its reals and its
// failing rows.
struct SSound {
    std::vector<uint8_t> bytes;
    std::vector<size_t> places;
    CFailingRows failing;
};

// Loads the record into a new joint of the kind and answers as the tool's
// load does; the loaded joint is checked when not refused. Each record goes
// to a joint of its own: a joint read before holds the layout its record
// gave, which a damaged record may leave standing.
SDamaged LoadDamaged(const char* key, const std::vector<uint8_t>& bytes, const SSound& sound)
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
    // No failing row to turn.
    if (sound.failing.empty())
        return d;
    j->Check();
    std::map<std::string, std::vector<bool>> byItem;
    bool anyFails = false;
    for (const CResultInfo& r : j->Results()) {
        byItem[r.m_strItem.str()].push_back(r.m_bPassed);
        anyFails = anyFails || !r.m_bPassed;
    }
    for (const auto& [item, n] : sound.failing) {
        const std::vector<bool>& now = byItem[item];
        if (n < now.size() ? now[n] : !anyFails) {
            ++d.flips;
            d.items += " " + item;
        }
    }
    return d;
}

// Damages that read as a value the page takes, so that the joint loaded is
// a valid one whose rows differ from the sound joint's as they should: the
// kind, the place in the record of the designed joint, the damage, the
// value it reads as. The probe asks that the record holding that value load
// and check row for row as the damaged one.
struct SReadsAsValid {
    const char* key;
    size_t at;
    double damage;
    double readsAs;
    const char* why;
};
// Each why says what the value is and why the page takes what it reads as.
constexpr const char* kLapSetBack =
    "the lap's stiffener set-back c2 from the main beam's flange tip (10) at 1e-50 reads as the 0 its page "
    "takes (no less than 0): the joint is checked as one with c2 = 0, whose shorter lever to the bolts passes "
    "the row as it should (the plate's net-section row 1.02375 at c2 = 10 is 0.92138 = 1.02375 x 90/100 at "
    "c2 = 0, its lever being 80 + 10 + c2)";
const SReadsAsValid kReadsAsValid[] = {
    {"Link.BB.HH.CJ.R", 2980, 1e-50, 0.0, kLapSetBack},
    {"Link.BB.HH.CR.W", 3878, 1e-50, 0.0, kLapSetBack},
};

const SReadsAsValid* ReadsAsValid(const char* key, size_t at, double damage)
{
    for (const SReadsAsValid& f : kReadsAsValid)
        if (std::strcmp(f.key, key) == 0 && f.at == at && f.damage == damage)
            return &f;
    return nullptr;
}

// The rows a record checks to, each as its texts and verdict; empty when
// the load refuses the record.
std::vector<std::string> CheckedRowsOf(const char* key, const std::vector<uint8_t>& bytes)
{
    std::unique_ptr<CLinkBase> j = NewJointOf(key);
    CStream in = CStream::FromBytes(bytes);
    try {
        j->Load(in);
    } catch (const char*) {
        return {};
    }
    if (!j->LoadedInputsRefusalText().IsEmpty())
        return {};
    j->Check();
    std::vector<std::string> rows;
    for (const CResultInfo& r : j->Results())
        rows.push_back(r.m_strItem.str() + "|" + r.m_strValue.str() + "|" + r.m_strLimit.str() + "|" +
                       r.m_strLoadCase.str() + (r.m_bPassed ? "|passes" : "|fails"));
    return rows;
}

bool IsOpenUnnamed(const char* key, const CString& why)
{
    static const char* const kSections[] = {"Link.BC.HH.SJ.DH", "Link.BC.HH.SR.DH", "Link.BC.HH.SR.DV",
                                            "Link.BC.HH.SR.SH", "Link.BC.HH.SR.SS", "Link.BC.HH.SR.SV",
                                            "Link.BC.HH.WJ.DH", "Link.Base.C.RE",   "Link.Base.C.RP"};
    for (const char* k : kSections)
        if (std::strcmp(k, key) == 0 && why.Find("的尺寸不合理") >= 0)
            return true;
    return std::strcmp(key, "Link.CC.H.Niutui") == 0 && why.Find("角焊缝") >= 0;
}

// The sound joint of the kind under more than it was designed for: rows of
// every kind fail, the answer a damaged size could turn. Its reals are the
// 8-byte places a save under other forces writes alike: the forces are the
// engineer's to give, any size.
SSound SoundJointOf(const char* key)
{
    SSound s;
    std::unique_ptr<CLinkBase> j = NewJointOf(key);
    j->SetUserForce(true);
    j->SetDefaultForce();
    for (CReal& f : j->Forces())
        f = f * 2.5;
    std::vector<size_t> eights, otherEights;
    std::vector<uint8_t> other;
    {
        CStream out(new CNotingStream(s.bytes, eights));
        j->Save(out);
    }
    {
        std::unique_ptr<CLinkBase> k = NewJointOf(key);
        CStream in = CStream::FromBytes(s.bytes);
        k->Load(in);
        for (CReal& f : k->Forces())
            f = f * 1.5 + 1.0;
        CStream out(new CNotingStream(other, otherEights));
        k->Save(out);
    }
    EXPECT_EQ(other.size(), s.bytes.size()) << key;
    for (size_t at : StoredRealPlaces(s.bytes, eights))
        if (at + 8 <= other.size() && std::memcmp(s.bytes.data() + at, other.data() + at, 8) == 0)
            s.places.push_back(at);
    std::unique_ptr<CLinkBase> sound = NewJointOf(key);
    CStream in = CStream::FromBytes(s.bytes);
    sound->Load(in);
    EXPECT_EQ(sound->LoadedInputsRefusalText(), CString()) << key;
    sound->Check();
    s.failing = FailingRowsOf(sound->Results());
    return s;
}

} // namespace

TEST_F(LinkTest, DamagedStoredRealsAreRefusedOrTurnNoFailingRowPassing)
{
    const double kDamages[] = {1e50, 1e-50, -1e50, DBL_MAX};
    constexpr size_t kSampleStride = 4;
    const char* every = std::getenv("QD_EVERY_DAMAGE");
    const bool all = every && std::strcmp(every, "1") == 0;
    int flips = 0, unnamed = 0;
    std::ostringstream report;
    std::set<std::tuple<std::string, size_t, double>> readAsValid;
    const std::vector<const char*> keys = JointKindKeys();
    for (size_t kind = 0; kind < keys.size(); ++kind) {
        const char* key = keys[kind];
        const SSound sound = SoundJointOf(key);
        for (size_t i = 0; i < sound.places.size(); ++i) {
            const size_t at = sound.places[i];
            std::set<double> damages;
            if (all)
                damages.insert(std::begin(kDamages), std::end(kDamages));
            else if ((i + kind) % kSampleStride == 0)
                damages.insert(kDamages[(i / kSampleStride + kind) % 4]);
            for (const SReadsAsValid& f : kReadsAsValid)
                if (std::strcmp(f.key, key) == 0 && f.at == at)
                    damages.insert(f.damage);
            for (double damage : damages) {
                std::vector<uint8_t> damaged = sound.bytes;
                std::memcpy(damaged.data() + at, &damage, 8);
                const SDamaged d = LoadDamaged(key, damaged, sound);
                double was = 0.0;
                std::memcpy(&was, sound.bytes.data() + at, 8);
                const SReadsAsValid* valid = d.flips ? ReadsAsValid(key, at, damage) : nullptr;
                if (valid) {
                    std::vector<uint8_t> read = sound.bytes;
                    std::memcpy(read.data() + at, &valid->readsAs, 8);
                    const std::vector<std::string> rows = CheckedRowsOf(key, read);
                    if (!rows.empty() && rows == CheckedRowsOf(key, damaged))
                        readAsValid.emplace(key, at, damage);
                    else
                        report << key << " at " << at << " <- " << damage << " does not check as the record holding "
                               << valid->readsAs << "\n";
                } else if (d.flips) {
                    flips += d.flips;
                    report << key << " at " << at << " (" << was << ") <- " << damage << ": " << d.flips
                           << " failing rows pass:" << d.items << "\n";
                }
                // A refusal names the rule's words and the value it tested.
                if (d.byRule && d.why.Find("值") < 0 && d.why.Find("=") < 0 && d.why.Find("坐标") < 0 &&
                    !IsOpenUnnamed(key, d.why)) {
                    ++unnamed;
                    report << key << " at " << at << " (" << was << ") <- " << damage
                           << ": refused without its value: " << d.why.str() << "\n";
                }
            }
        }
    }
    // The list names only damages that turn a row and read as their valid
    // value: one that no longer turns a row, or checks otherwise, leaves it.
    for (const SReadsAsValid& f : kReadsAsValid)
        EXPECT_EQ(readAsValid.count({f.key, f.at, f.damage}), 1u)
            << f.key << " at " << f.at << " <- " << f.damage << " turns no row or does not read as " << f.readsAs;
    EXPECT_EQ(flips, 0) << report.str();
    EXPECT_EQ(unnamed, 0) << report.str();
}

// A joint read once and read again lays out only what the second record
// holds: its rows are those a new joint gives the record, however damaged
// the record and whatever the joint held before. Checked past the load's
// refusal, as the layout is what is under test.
TEST_F(LinkTest, AJointReadAgainChecksAsANewJointOfTheRecord)
{
    const auto rowsOf = [](CLinkBase& j, const std::vector<uint8_t>& bytes) {
        CStream in = CStream::FromBytes(bytes);
        j.Load(in);
        j.Check();
        std::ostringstream rows;
        for (const CResultInfo& r : j.Results())
            rows << r.m_strItem.str() << (r.m_bPassed ? " passes " : " fails ") << r.m_dValue << "\n";
        return rows.str();
    };
    const auto damagedAt = [](const SSound& sound, size_t at, double damage) {
        std::vector<uint8_t> bytes = sound.bytes;
        std::memcpy(bytes.data() + at, &damage, 8);
        return bytes;
    };
    // A member's axis end at DBL_MAX, read after the sound record and after
    // one with its other axis coordinate damaged.
    for (const char* key : {"Link.BC.HH.SJ.P", "Link.BC.HX.J.P"}) {
        SCOPED_TRACE(key);
        const SSound sound = SoundJointOf(key);
        ASSERT_GT(sound.bytes.size(), 620u);
        const std::vector<uint8_t> damaged = damagedAt(sound, 596, DBL_MAX);
        std::unique_ptr<CLinkBase> fresh = NewJointOf(key);
        const std::string expected = rowsOf(*fresh, damaged);
        for (const std::vector<uint8_t>& before : {sound.bytes, damagedAt(sound, 580, DBL_MAX)}) {
            std::unique_ptr<CLinkBase> used = NewJointOf(key);
            rowsOf(*used, before);
            EXPECT_EQ(rowsOf(*used, damaged), expected);
        }
    }
}
