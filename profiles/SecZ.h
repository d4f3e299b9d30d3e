// The Z section: a web with a bottom flange standing out to the left and a
// top flange to the right, each ending in a lip bent back toward the other
// flange (none for a plain Z); one plate thickness throughout. The bends may
// have an inner radius Rw (id 6, absent or 0: sharp bends).
#pragma once

#include "SecBase.h"

class CSecZ : public CSecBase {
    QD_DECLARE_SEC(CSecZ)

public:
    // The default: Z-180*70*3*20(0) of "[冷弯卷边Z形]", record 13, cold-formed.
    CSecZ();
    CSecZ(const CSecZ& other) = default;
    CSecZ& operator=(const CSecZ& other) = default;
    ~CSecZ() override = default;

    CString GetDesc() const override;
    CReal GetMaxT() const override { return m_Data.Value(SEC_T); }
    CRt2D GetRt2D() const override;
    CString GetDefaultDesc() const override { return CString("Z形"); }
    bool IsBasicData() const override;
    bool CheckData(CString& msg) const override;
    void GenGraph(bool withDims, bool preview) const override;

protected:
    void GenAdvanceData() override;
    void GenBasicData() override;
    void SetAdvanceDataFromBasicData(int id) override;
    void OutputBasic(COutput& out) override;
    void OutputAdvance(COutput& out) override;
    CReal GetMechanic(int id) const override;
    void GenMechanic() const override;
};
