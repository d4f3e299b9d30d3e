// "计算书输出": the web panel local stability report of a crane beam in a
// read-only view, saved as a rich-text or text file. The dialog works on a
// copy of the design, so nothing it does reaches the design being edited.
#pragma once

#include "CraneBeamDesign.h"
#include "ModalDialog.h"

class COutput;
class CReportView;

class CDlgOutput : public CModalDialog {
public:
    enum : int32_t { IDC_VIEW = 22071, IDC_RTF = 22072, IDC_TXT = 22073, IDC_EXIT = 22075 };

    explicit CDlgOutput(CWnd* parent);

    CCraneBeamDesign m_Design; // the dialog's own copy

    CReportView* GetView() const;
    void SaveRtf();
    void SaveTxt();

private:
    // The report through the writer (the design lets it go afterwards).
    void WriteReport(COutput& out);

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
};
