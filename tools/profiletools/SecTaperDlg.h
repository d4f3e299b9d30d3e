// The dialog of the tapered section (tool id 10): the engineer edits the
// start and the end I-section in the I-section tool, may turn the member end
// for end, chooses the steel, and sees both ends drawn and the report.
#pragma once

#include "SecDlg.h"

class CReportView;
class CSecTaper;
class CViewPreview;

enum : int32_t {
    IDC_TAPER_PICTURE = 14062,
    IDC_TAPER_MATERIAL = 14008,
    IDC_TAPER_SWAP = 14073,
    IDC_TAPER_EDIT1 = 14076,
    IDC_TAPER_EDIT2 = 14077,
    IDC_TAPER_REPORT = 14974,
    IDC_TAPER_START = 14975,
    IDC_TAPER_END = 14976,
};

class CSecTaperDlg : public CSecDlg {
public:
    CSecTaperDlg();

protected:
    void OnCreate() override;
    void ShowSection() override;
    void Layout(int W, int H) override;
    void OnControl(int32_t id) override;

private:
    CSecTaper& Taper() const;
    void EditEnd(bool start);
    void ShowEnds();

    CViewPreview* m_pStart = nullptr;
    CViewPreview* m_pEnd = nullptr;
    CReportView* m_pReport = nullptr;
};
