// The numbered store of a section's dimensions and properties.
//
// Every section keeps its dimensions (ids 0 to 24) and its computed
// properties (ids 26 to 74) as values under fixed numeric ids; callers read
// them by id (CSecBase::Get). The ids, their report rows and their powers of
// length are fixed here. Values are in mm units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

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
    typedef std::map<int32_t, CReal> Map;
    typedef Map::const_iterator const_iterator;
    typedef Map::iterator iterator;

    CSecData() = default;
    CSecData(const CSecData&) = default;
    CSecData& operator=(const CSecData&) = default;

    // The value of the id; an absent id is inserted with 0 first.
    CReal& operator[](int32_t id) { return m_Map[id]; }

    bool Has(int32_t id) const { return m_Map.count(id) != 0; }
    // The value of the id, or 0 when absent (nothing inserted).
    CReal Value(int32_t id) const;
    void Erase(int32_t id) { m_Map.erase(id); }
    void Clear() { m_Map.clear(); }
    size_t Size() const { return m_Map.size(); }
    bool Empty() const { return m_Map.empty(); }

    const_iterator begin() const { return m_Map.begin(); }
    const_iterator end() const { return m_Map.end(); }
    iterator begin() { return m_Map.begin(); }
    iterator end() { return m_Map.end(); }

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
    Map m_Map;
};
