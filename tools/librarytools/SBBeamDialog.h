// The beam scheme dialog: one to three bar rows, each with end and middle
// diameters (batch fields), one grade and one surface, and from the second
// row on its distance to the row before, which must keep the bars apart.
#pragma once

#include "SBBeam.h"
#include "SBSchemeDialog.h"

class CDlgSBBeam : public CSBSchemeDlgOf<CSBBeams, CSBBeam> {
public:
    enum : int32_t {
        IDC_DESC = 19066,
        IDC_ROWS = 19029,
        IDC_GAP2 = 19107,
        IDC_GAP3 = 19108,
        IDC_HELP = 19141,
        IDC_OK = 14054,
        IDC_CANCEL = 14053,
    };
    // Per row: end diameters, middle diameters, grade, surface.
    static constexpr int32_t kEnd[3] = {19070, 19073, 19076};
    static constexpr int32_t kMid[3] = {19106, 19071, 19074};
    static constexpr int32_t kGrade[3] = {19030, 19032, 19034};
    static constexpr int32_t kSurface[3] = {19031, 19033, 19035};

    CDlgSBBeam(const CPtr<CSBBeams>& lib, bool add, CWnd* parent);

    // The least distance between rows k and k + 1 for their largest
    // diameters: max(d1, d2, 25) + (d1 + d2)/2.
    static double MinRowGap(double d1, double d2);

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void OnTextEdited(int32_t id) override;
    void Apply() override;

private:
    int32_t RowCount() const;
    // Rows 1 to n of 14 mm HRB335 ribbed bars, 40 apart.
    void DefaultRows(int32_t n);
    void ShowRows();
    // The spacing between rows k and k + 1 (k 1 or 2) against the least one.
    bool CheckRowGap(int32_t k);
    double LargestOfRow(int32_t k) const;

    // The loops' current diameters: middle and end of each row.
    CReal m_Mid[3];
    CReal m_End[3];
};
