// The section dialogs of the truss tools' member grids. Each edits the copy
// of a kind's section the geometry page hands over (the page takes it back
// on OK) and shows the section's property report beside its choices.
//  - "桁架次梁上弦截面定义": the floor truss's top chord, a cold-formed
//    profile known by its properties only (Sec.General), in four
//    thicknesses;
//  - "桁架檩条上下弦截面定义": a purlin truss chord, a channel 57 mm plus its
//    thickness high;
//  - "端弦杆截面选择": the purlin truss's end web member, a rectangle or a T,
//    whose dimensions the section's own tool edits.
#pragma once

#include <cstdint>

#include "ModalDialog.h"
#include "Ptr.h"
#include "Real.h"

class CReportView;
class CSecBase;
class CViewPreview;

// The floor truss top chord's properties at one thickness (mm, mm², mm³,
// mm⁴).
struct SPlankoraRow {
    double t, A, Ix, Wx, Iy, ix, iy;
};
// The four thicknesses 2.3, 3.0, 3.5 and 4.0 in the order of the list.
const SPlankoraRow& PlankoraRow(int32_t index);

// A chord's thickness and steel chosen from two lists; every choice is
// written into the section at once, and OK writes the shown choice once
// more (so a thickness the list does not hold comes back as the entry shown).
class CDlgChordSec : public CModalDialog {
public:
    // The section edited in place (not owned); set before opening.
    CSecBase* m_pSec = nullptr;

    int32_t m_nThick = 0; // the thickness list's entry
    int32_t m_nSteel = 0; // the steel list's entry: library steel m_nSteel + 1

protected:
    CDlgChordSec(const char* caption, int32_t thickId, const char* thicknesses, const char* steels, CWnd* parent);

    bool OnInitDialog() override;
    void OnOK() override;
    // The entries that show the section (only with a section).
    virtual void SelectFromSection() = 0;
    // The chosen entries into the section's dimensions or properties.
    virtual void WriteThickness() = 0;
    // The sketch beside the lists (0: none).
    virtual int32_t Sketch() const { return 0; }

private:
    void Apply();

    int32_t m_nThickId;
    CReportView* m_pReport = nullptr;
};

class CDlgPlankoraSec : public CDlgChordSec {
public:
    explicit CDlgPlankoraSec(CWnd* parent = nullptr);

protected:
    // The thickness equal to the section's (the first otherwise) and the
    // steel of its detailed type (Q235B for any other).
    void SelectFromSection() override;
    // The nine properties of the row.
    void WriteThickness() override;
};

class CDlgTegmoraSec : public CDlgChordSec {
public:
    explicit CDlgTegmoraSec(CWnd* parent = nullptr);

    // The chord's row in the geometry grid: 0 top, 1 bottom.
    int32_t m_nRow = 1;

    // The listed thicknesses (mm); the height is 57 mm more.
    static double Thickness(int32_t entry);

protected:
    // The thickness equal to the section's (2.5 otherwise); Q235B when the
    // section's steel is the library's Q235 itself, Q345B otherwise.
    void SelectFromSection() override;
    // t and H = 57 + t; the channel's other dimensions stay.
    void WriteThickness() override;
    // The top chord's or the bottom chord's.
    int32_t Sketch() const override { return m_nRow == 0 ? 24007 : 24010; }
};

class CDlgEndSecType : public CModalDialog {
public:
    explicit CDlgEndSecType(CWnd* parent = nullptr);

    // The section edited (a copy the caller gave); the caller reads it
    // after OK.
    CPtr<CSecBase> m_pSec;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // "编辑...".
    void OnCommand(int32_t id) override;

private:
    // A rectangle (type 8) or a T (3) as the list says: a default section
    // of the chosen type when it is another.
    void ChangeType();
    // The section in its own tool; its result when the tool says OK.
    void Edit();
    void Show();

    int32_t m_nEntry = 0; // 0 rectangle, 1 T
    int32_t m_nCurType = 8;
    CViewPreview* m_pPreview = nullptr;
    CReportView* m_pReport = nullptr;
};
