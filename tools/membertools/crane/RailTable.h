// The crane rails: the rail record the load page and its dialog exchange,
// the rail table file (Tool/struct/Orbit.dat) and the dialog "吊车轨道选用"
// that lists it and returns the chosen rail. Row 1 of the table is the
// engineer's own rail: its cells may be edited.
#pragma once

#include <cstdint>
#include <vector>

#include "ModalDialog.h"
#include "Real.h"
#include "String.h"

class CCraneBeamDesign;
class CGridCtrl;

struct CRANE_ORBIT {
    CString m_Name;
    CReal m_H;      // mm
    CReal m_B;      // bottom (foot) width, mm
    CReal m_Weight; // kg/m
    CReal m_Iy;     // mm⁴
    int32_t m_nID = 0;

    // The design's rail, and the rail into the design.
    static CRANE_ORBIT Of(const CCraneBeamDesign& design);
    void To(CCraneBeamDesign& design) const;
};

// <structure data folder>/Orbit.dat.
CString GetRailTablePath();

// The rails of the table file in file order (Iy in mm⁴). Reads what is
// there: a file that ends inside a rail, a negative count or a name over
// 255 bytes ends the list at the last whole rail, with the reason in error
// (empty when the whole file was read).
std::vector<CRANE_ORBIT> ReadRailTable(const CString& path, CString* error = nullptr);

class CDlgOrbit : public CModalDialog {
public:
    explicit CDlgOrbit(CWnd* parent);

    CRANE_ORBIT m_Rail; // set before opening; the chosen rail after OK

    CGridCtrl* GetGrid() const;
    // The table file into the grid (the current rail's row shows the
    // current rail); a row of the table that cannot be read is left out.
    void LoadRailTable();

protected:
    bool OnInitDialog() override;
    // The selected row into the rail, column by column; a refused cell
    // keeps the dialog open with its message.
    void OnOK() override;

private:
    // The rail each data row shows, from row 1.
    std::vector<CRANE_ORBIT> m_Shown;
};
