// The composite beam tool: its item, which keeps the engineer's stud
// capacity after the design's record, its sheet and the parameter page,
// whose input checks guard every run of the design.
#pragma once

#include <cstdint>

#include "ComBeamDesign.h"
#include "DesignPage.h"
#include "DesignSheet.h"
#include "DesignToolItem.h"

class CPgComBeamParam : public CPgDesign {
public:
    enum : int32_t {
        IDC_SPAN = 23081, IDC_NETFACTOR = 23082, IDC_HC1 = 23083, IDC_HAUNCHB0 = 23084, IDC_HAUNCHHC2 = 23085,
        IDC_S1 = 23039, IDC_S0 = 23086,
    };
    CPgComBeamParam();

private:
    float m_Span = 0;
    float m_NetFactor = 0;
    float m_Hc1 = 0;
    float m_HaunchB0 = 0;
    float m_HaunchHc2 = 0;
    float m_S1 = 0;
    float m_S0 = 0;
};

class CSH_ComBeam : public CDesignSheetT<CComBeamDesign> {
public:
    CSH_ComBeam(const CString& title, QWidget* parent);

    CPgComBeamParam& Param() { return m_Param; }
    // Every page's checks first: the first refusal is shown and nothing
    // runs, so a refused value never reaches a run.
    bool CheckPages();
    void Calculate() override;

private:
    CPgComBeamParam m_Param;
};

// The item: the design's record, then the stud capacity (N) the design
// does not store itself.
class CComBeamTool : public CDesignToolItem<CComBeamDesign> {
public:
    static constexpr int32_t kType = 257;
    CComBeamTool();

protected:
    void SaveDesign(CStream& stream) override;
    // A record without the capacity takes the computed one, the engineer's
    // flag cleared.
    void LoadDesign(CStream& stream) override;
};

CDesignSheet* CreateComBeamSheet(CWnd* parent, int32_t type);
