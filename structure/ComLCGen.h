#pragma once
// The generator of the default load combinations of a load-case library
// (GB 50009-2001): partial factors and combination value factors of the
// cases, with the settings that choose the rule for variable loads acting
// together and switch on reversed wind, reversed earthquake and the
// favourable permanent load. Variable loads of different kinds (live, wind,
// crane, temperature) combine in every set of two or more, one case of
// each kind.

#include <cstdint>

#include "Real.h"

class CLCLib;
class CStream;

class CLCGen {
public:
    CLCGen() = default;
    CLCGen(const CLCGen&) = default;
    CLCGen& operator=(const CLCGen&) = default;

    void SetLCLib(CLCLib* pLib) { m_pLib = pLib; }

    // Regenerates the set of the kind (0 basic, 1 standard, 2 floor-beam
    // standard, 3 quasi-permanent); the custom combinations stay in front.
    void GenLCs(int kind);

    int GetComMethod() const { return m_nComMethod; }
    void SetComMethod(int n) { m_nComMethod = n; }
    int GetIsWMinus() const { return m_nWMinus; }
    void SetIsWMinus(int n) { m_nWMinus = n; }
    int GetIsEMinus() const { return m_nEMinus; }
    void SetIsEMinus(int n) { m_nEMinus = n; }
    int GetIsDeadAvail() const { return m_nDeadAvail; }
    void SetIsDeadAvail(int n) { m_nDeadAvail = n; }
    CReal GetDeadAvailRatio() const { return m_rDeadAvailRatio; }
    void SetDeadAvailRatio(const CReal& r) { m_rDeadAvailRatio = r; }

    // The five settings (the library link is not stored).
    void Save(CStream& ar) const;
    void Load(CStream& ar);

    // The set names by kind.
    static const char* GetSetName(int kind);

private:
    // One generation's cases by kind and its steps, each a rule of the
    // codes.
    struct SGenCases;
    void AddBasicSingles(SGenCases& c) const;
    void AddBasicTogether(SGenCases& c) const;
    void AddPermanentLeading(SGenCases& c) const;
    void AddSeismic(SGenCases& c) const;
    static void AddStandard(SGenCases& c);

    CLCLib* m_pLib = nullptr;
    int32_t m_nComMethod = 0;
    int32_t m_nWMinus = 1;
    int32_t m_nEMinus = 1;
    // On by default: GB 50009-2001 3.2.5 takes γG = 1.0 wherever the
    // permanent load relieves (wind suction on a light roof). A stored
    // library keeps the setting it was saved with.
    int32_t m_nDeadAvail = 1;
    CReal m_rDeadAvailRatio = 1.0;
};
