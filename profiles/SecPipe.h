// The circular hollow section: an outer diameter D and a wall thickness T.
#pragma once

#include "SecBase.h"

class CSecPipe : public CSecBase {
    QD_DECLARE_SEC(CSecPipe)

public:
    // The default: φ102 × 4.5 of "[热轧无缝圆钢管]", record 101, rolled.
    CSecPipe();

    CString GetDesc() const override;
    CReal GetMaxT() const override { return m_Data.Value(SEC_T); }
    CRt2D GetRt2D() const override;
    CString GetDefaultDesc() const override { return CString("圆管"); }
    bool IsBasicData() const override { return true; }
    bool CheckData(CString& msg) const override;
    void GenGraph(bool withDims, bool preview) const override;

protected:
    void GenAdvanceData() override {}
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void OutputBasic(COutput& out) override;
    void OutputAdvance(COutput& out) override { OutputBasic(out); }
    CReal GetMechanic(int id) const override;
    // Adds the first moments of the half annulus, which no outline cut gives.
    void GenMechanic() const override;
};
