// "桁架次梁上弦截面定义": the floor truss's top chord, a cold-formed profile
// made in four thicknesses, known by its properties only (Sec.General). The
// dialog writes the chosen thickness's properties and steel into the
// section it is given (the caller's copy) and shows its property report.
#pragma once

#include <cstdint>

#include "ModalDialog.h"
#include "Real.h"

class CReportView;
class CSecBase;

// The properties of the profile at one thickness (mm, mm², mm³, mm⁴).
struct SPlankoraRow {
    double t, A, Ix, Wx, Iy, ix, iy;
};
// The four thicknesses 2.3, 3.0, 3.5 and 4.0 in the order of the list.
const SPlankoraRow& PlankoraRow(int32_t index);

class CDlgPlankoraSec : public CModalDialog {
public:
    explicit CDlgPlankoraSec(CWnd* parent = nullptr);

    // The section edited in place (not owned); set before opening.
    CSecBase* m_pSec = nullptr;

    int32_t m_nThick = 0; // the thickness list's entry
    int32_t m_nSteel = 0; // Q235B, Q345B, Q390B, Q420B

protected:
    // Selects the section's thickness and steel and reports it.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The chosen row and steel into the section, then its report.
    void Apply();
    void WriteReport();

    CReportView* m_pReport = nullptr;
};
