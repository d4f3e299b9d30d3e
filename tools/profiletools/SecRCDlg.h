// The steel-concrete section dialogs (tool ids 36 to 41): the engineer
// chooses the concrete, types the outline of the concrete (encased sections
// only), edits the steel part in that part's own section tool (steels only),
// and sees the steel part, the whole section and its report.
#pragma once

#include "SecDlg.h"

class CReportView;
class CSecRCBase;
class CViewPreview;
class QLineEdit;

enum : int32_t {
    IDC_RC_CONCRETE = 14009,
    IDC_RC_EDITSTEEL = 14062,
    IDC_RC_H = 14003,
    IDC_RC_B = 14004,
    IDC_RC_DX = 14060,
    IDC_RC_DY = 14061,
    IDC_RC_STEEL = 14115,
    IDC_RC_WHOLE = 14116,
    IDC_RC_REPORT = 14121,
};

class CSecRCDlg : public CSecDlg {
public:
    CSecRCDlg(std::vector<SCtrlDef> controls, int32_t type);

protected:
    void OnCreate() override;
    void ShowSection() override { FillRCData(); }
    void Layout(int W, int H) override;
    void OnControl(int32_t id) override;
    bool ReadForCheck() override { return ReadRCData(); }
    // The steel part must be valid too.
    bool IsValid(CString& msg) const override;

    // Shows the section: concrete, drawings, report (and the encased
    // outline).
    virtual void FillRCData();
    // Takes the typed outline; false when an entry is no number.
    virtual bool ReadRCData() { return true; }

    CSecRCBase& RC() const;
    // A box of the typed outline: taken when its entry is finished.
    void TakeOutlineEntry(QLineEdit* edit);

private:
    void ShowDrawings();
    void EditSteel();

    CViewPreview* m_pSteel = nullptr;
    CViewPreview* m_pWhole = nullptr;
    CReportView* m_pReport = nullptr;
};

// Concrete-filled tubes (36 round, 37 box): no dimensions of their own.
class CSecSHDlg : public CSecRCDlg {
public:
    explicit CSecSHDlg(int32_t type);
};

// Concrete-encased steel (38 to 41): H, B, Dx and Dy of the encasement.
class CSecSFDlg : public CSecRCDlg {
public:
    explicit CSecSFDlg(int32_t type);

protected:
    void OnCreate() override;
    void FillRCData() override;
    bool ReadRCData() override;
};
