// The Z section: a web with a bottom flange standing out to the left and a
// top flange to the right, each ending in a lip bent back toward the other
// flange (none for a plain Z); one plate thickness throughout. The bends may
// have an inner radius Rw (id 6, absent or 0: sharp bends).
#pragma once

#include "SecBase.h"

class CSecZ : public CSecBase {
    QD_DECLARE_SEC(CSecZ)
    QD_SEC_OUTLINE

public:
    // The default: Z-180*70*3*20(0) of "[冷弯卷边Z形]", record 13, cold-formed.
    CSecZ();

    CReal GetMaxT() const override { return m_Data.Value(SEC_T); }
    CString GetDefaultDesc() const override { return CString("Z形"); }

protected:
    void GenBasicData() override;
    void SetAdvanceDataFromBasicData(int id) override;
    void GenMechanic() const override;
};
