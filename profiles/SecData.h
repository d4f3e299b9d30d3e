// The numbered store of a section's dimensions and properties.
//
// Every section keeps its dimensions (ids 0 to 24) and its computed
// properties (ids 26 to 74) as values under fixed numeric ids; callers read
// them by id (CSecBase::Get). The ids, their report rows and their powers of
// length are fixed here. Values are in mm units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <type_traits>

#include "Real.h"
#include "String.h"

class CStream;
class COutput;

// Ids of the section data.
enum SEC_DATA_ID : int32_t {
    SEC_H = 0,
    SEC_B = 1,
    SEC_TW = 2,
    SEC_D = 3,
    SEC_T = 4,
    SEC_TF = 5,
    SEC_RW = 6,
    SEC_N = 7,
    SEC_B0 = 8,
    SEC_B1 = 9,
    SEC_B2 = 10,
    SEC_TF1 = 11,
    SEC_TF2 = 12,
    SEC_RF = 13,
    SEC_S = 14,
    SEC_C = 15,
    SEC_ALPHA = 16,
    SEC_RWI = 17,
    SEC_RWO = 18,
    SEC_b1 = 19,
    SEC_b2 = 20,
    SEC_D1 = 21,
    SEC_D2 = 22,
    SEC_DXO = 23,
    SEC_DYO = 24,
    SEC_CX = 26,
    SEC_CY = 27,
    SEC_A = 28,
    SEC_AX = 29,
    SEC_AY = 30,
    SEC_IX = 31,
    SEC_IY = 32,
    SEC_IT = 33,
    SEC_IXY = 34,
    SEC_EA = 35,
    SEC_GAX = 36,
    SEC_GAY = 37,
    SEC_EIX = 38,
    SEC_EIY = 39,
    SEC_GIZ = 40,
    SEC_STEELRATIO = 41,
    SEC_WX = 42,
    SEC_WXMAX = 43,
    SEC_WY = 44,
    SEC_WYMAX = 45,
    SEC_IXR = 46,
    SEC_IYR = 47,
    SEC_IU = 48,
    SEC_IV = 49,
    SEC_WU = 50,
    SEC_WUMAX = 51,
    SEC_WU1 = 52,
    SEC_WU2 = 53,
    SEC_WV = 54,
    SEC_WVMAX = 55,
    SEC_WV1 = 56,
    SEC_WV2 = 57,
    SEC_IUR = 58,
    SEC_IVR = 59,
    SEC_IX1 = 60,
    SEC_IY1 = 61,
    SEC_WX1 = 62,
    SEC_WY1 = 63,
    SEC_IX1R = 64,
    SEC_IY1R = 65,
    SEC_SX = 66,
    SEC_SY = 67,
    SEC_SURFACE = 68,
    SEC_TAN = 69,
    SEC_E0 = 70,
    SEC_IW = 71,
    SEC_WW1 = 72,
    SEC_WW2 = 73,
    SEC_K = 74,
};

// Power of length of an id: 1 for lengths, 2 areas, 3 moduli, 4 second
// moments, 6 the warping constant, -1 for k, 0 for plain numbers.
int GetUnitPower(int id);

// The value a report writes: value converted by factor to the power of the
// id's length power (factor 10: mm-based to cm-based), rounded half away
// from zero to digits decimals.
CReal RoundForOutput(int id, const CReal& value, int digits, double factor);

class CSecData {
public:
    // Ids outside the known ones (only a foreign or damaged record holds
    // one), kept so that such a record is written back as it was read.
    typedef std::map<int32_t, CReal> Other;

    // An entry as a walk shows it: its id and its value.
    template <bool Const>
    struct EntryRef {
        int32_t first;
        typename std::conditional<Const, const CReal&, CReal&>::type second;
    };

    // Walks the entries in ascending id order, as they are stored.
    template <bool Const>
    class Iter {
    public:
        using Data = typename std::conditional<Const, const CSecData, CSecData>::type;
        using OtherIt = typename std::conditional<Const, Other::const_iterator, Other::iterator>::type;
        using value_type = EntryRef<Const>;
        using reference = EntryRef<Const>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        struct Arrow {
            EntryRef<Const> ref;
            const EntryRef<Const>* operator->() const { return &ref; }
        };
        using pointer = Arrow;

        Iter() = default;
        Iter(Data* data, int slot, OtherIt other) : m_pData(data), m_nSlot(slot), m_Other(other) {}
        // A mutable walk may be read as a constant one.
        template <bool C = Const, typename = typename std::enable_if<C>::type>
        Iter(const Iter<false>& it) : m_pData(it.m_pData), m_nSlot(it.m_nSlot), m_Other(it.m_Other)
        {
        }

        reference operator*() const
        {
            if (m_nSlot >= 0 && m_nSlot < kSlots)
                return {m_nSlot, m_pData->m_Slots.values[m_nSlot]};
            return {m_Other->first, m_Other->second};
        }
        Arrow operator->() const { return Arrow{**this}; }
        Iter& operator++()
        {
            if (m_nSlot >= 0 && m_nSlot < kSlots) {
                m_nSlot = m_pData->NextHeld(m_nSlot + 1);
            } else if (++m_Other, m_nSlot < 0 && (m_Other == m_pData->m_Other.end() || m_Other->first >= 0)) {
                m_nSlot = m_pData->NextHeld(0);
            }
            return *this;
        }
        Iter operator++(int)
        {
            Iter was = *this;
            ++*this;
            return was;
        }
        bool operator==(const Iter& o) const { return m_nSlot == o.m_nSlot && m_Other == o.m_Other; }
        bool operator!=(const Iter& o) const { return !(*this == o); }

    private:
        friend class CSecData;
        friend class Iter<true>;
        Data* m_pData = nullptr;
        // -1: an id below 0 at m_Other; 0 to 74: that slot (m_Other at the
        // first id above it); 75: an id above 74 at m_Other, or the end.
        int m_nSlot = kSlots;
        OtherIt m_Other;
    };
    typedef Iter<true> const_iterator;
    typedef Iter<false> iterator;

    CSecData() = default;

    // The value of the id; an absent id is inserted with 0 first. The
    // reference holds while the id does and the store is not moved.
    CReal& operator[](int32_t id);

    bool Has(int32_t id) const { return Find(id) != nullptr; }
    // The value of the id, or 0 when absent (nothing inserted).
    CReal Value(int32_t id) const;
    void Erase(int32_t id);
    void Clear();
    size_t Size() const;
    bool Empty() const { return Size() == 0; }

    const_iterator begin() const { return Begin<true>(this); }
    const_iterator end() const { return const_iterator(this, kSlots, m_Other.end()); }
    iterator begin() { return Begin<false>(this); }
    iterator end() { return iterator(this, kSlots, m_Other.end()); }

    // Same ids, values within the tolerance raised to the id's power.
    bool IsEqual(const CSecData& other) const;

    // Count, then id and value of each entry in ascending id order.
    void Save(CStream& ar) const;
    // Entries read overwrite or join the present ones.
    void Load(CStream& ar);
    // The first stored property no section has, named with its value and
    // unit (mm): an area, a second moment or section modulus about x or y,
    // or a radius of gyration about x or y that is not above 0; empty when
    // there is none. Every check divides by them. The principal-axis values
    // are not among them: a user-defined angle may store them as 0.
    CString ImpossibleProperty() const;
    // The stored property id named with its value ("…ix=-1mm"); empty when
    // it is not stored. NotPositive: that text with why, when the stored
    // value is not above 0; empty otherwise.
    CString PropertyText(int32_t id) const;
    CString NotPositive(int32_t id) const;
    // The stored dimensions (ids below 25) as "H=200mm，B1=60mm…".
    CString DimensionsText() const;

    // The property table of a report, in cm-based units.
    void Output(COutput& out) const;

private:
    // The known ids, 0 to 74, each in its own slot held in place: a section
    // holds most of them and a project thousands of sections, each made
    // and copied several times as it is read, and a block of its own cost
    // an allocation at each of them. A slot's value counts only while its
    // bit is set.
    static constexpr int kSlots = 75;
    static constexpr int kWords = (kSlots + 63) / 64;
    struct SSlots {
        uint64_t held[kWords] = {};
        CReal values[kSlots];
    };

    static bool InSlots(int32_t id) { return id >= 0 && id < kSlots; }
    bool Held(int slot) const { return (m_Slots.held[slot / 64] >> (slot % 64)) & 1u; }
    // The first held slot from `from`, kSlots when none.
    int NextHeld(int from) const;
    const CReal* Find(int32_t id) const;
    template <bool Const, class Data>
    static Iter<Const> Begin(Data* data)
    {
        auto above = data->m_Other.lower_bound(0);
        if (above != data->m_Other.begin())
            return Iter<Const>(data, -1, data->m_Other.begin());
        return Iter<Const>(data, data->NextHeld(0), above);
    }

    SSlots m_Slots;
    Other m_Other;
};
