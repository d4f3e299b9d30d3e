// The two solid shapes: a rectangle (flat bar or plate) and a round bar.
#pragma once

#include "SecBase.h"

class CSecRect : public CSecBase {
    QD_DECLARE_SEC(CSecRect)

public:
    // The default: a user-defined 60 × 6 bar.
    CSecRect();

    CString GetDesc() const override;
    CRt2D GetRt2D() const override;
    CString GetDefaultDesc() const override { return CString("矩形"); }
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
};

class CSecRound : public CSecBase {
    QD_DECLARE_SEC(CSecRound)

public:
    // The default: record 17 of "[热轧圆钢]", ROUND-20, rolled.
    CSecRound();

    CString GetDesc() const override;
    CRt2D GetRt2D() const override;
    CString GetDefaultDesc() const override { return CString("圆形"); }
    // A bar's design strengths go by its diameter (GB 50017 table 3.4.1-1).
    CReal GetMaxT() const override { return m_Data.Value(SEC_D); }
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
    // Adds the first moments of the half discs, which no polyline cut gives.
    void GenMechanic() const override;
};
