// The single-section dialog: the engineer types the dimensions of a section
// (in its simple or its detailed set) or picks a record of a national
// rolled-section library, chooses machine type and material, and sees the
// section's drawing and report. The dimension controls and sets come from
// the section's row (SingleSecDefs.h); this class runs every row.
#pragma once

#include <map>

#include "SecDlg.h"
#include "SecTableCatalog.h"
#include "SecData.h"
#include "SingleSecDefs.h"

class CGridCtrl;
class CReportView;
class CViewPreview;
class QComboBox;

class CBaseSecDlg : public CSecDlg {
public:
    // The dialog of a single-section tool id (see FindSingleSecDef).
    explicit CBaseSecDlg(const SSingleSecDef& def);

    bool IsDetail() const { return m_bDetail; }

    // The six operations on the two sets of dimensions.
    void ShowBasicData(bool show);
    void SwitchDetail();
    void FillBasicData() { Fill(m_Def.simple, false); }
    void FillAdvanceData() { Fill(m_Def.detailed, true); }
    bool ReadBasicData() { return Read(m_Def.simple, false); }
    bool ReadAdvanceData() { return Read(m_Def.detailed, true); }

protected:
    void OnCreate() override;
    void ShowSection() override;
    void Layout(int W, int H) override;
    void OnControl(int32_t id) override;
    bool ReadForCheck() override { return ReadData(); }

private:
    static std::vector<SCtrlDef> Controls(const SSingleSecDef& def);

    bool IsLibrarySource() const;
    void ShowBySource();
    void ApplyVisibility(bool show);
    void FocusFirstEdit();

    void Fill(const std::vector<SDimRead>& set, bool detailed);
    bool Read(const std::vector<SDimRead>& set, bool detailed);
    void FillSlope();
    bool ReadSlope(CReal& slope);
    void OnSlopeChoice();

    void OnEditChanged(int32_t edit);
    void OnDataChanged();
    bool ReadData();
    void ShowGraph();
    void ShowReport();

    void OnSourceChange();
    void OnLibraryChange();
    void OnTableChange();
    // Lists the libraries of the section type; false when there is none.
    bool FillLibraries();
    void FillTables();
    // Reads the chosen table into the grid; select: makes it the cursor's
    // table first (opening it when needed).
    void LoadTable(bool select);
    void ApplyLibraryRecord();
    void OnDetailSwitch();

    const SSingleSecDef& m_Def;
    bool m_bDetail = false;
    bool m_bFilling = false;
    // The bend radii the cold-formed tables' rule last gave the section,
    // which follow its thickness until the engineer types others.
    CSecData m_TableBends;
    CSecLibCursor m_Cursor;
    // The [ID] of the record each grid row shows (row 0 is the heading).
    std::vector<int32_t> m_RowIds;

    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
    CReportView* m_pReport = nullptr;
};
