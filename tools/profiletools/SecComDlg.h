// The dialog of the twenty fixed combinations (tool ids 14 to 33): the
// engineer edits the member section of each kind in the member's own
// section tool, types the one or two spacings of the arrangement, and sees
// each member kind, the whole section and its report.
#pragma once

#include "SecDlg.h"

class CSecCom;
class CReportView;
class CViewPreview;

// Ids of the combined-section dialog's controls.
enum : int32_t {
    IDC_COM_EDIT1 = 14053, // "单肢1编辑..." ("编辑..." with one kind)
    IDC_COM_EDIT2 = 14017, // "单肢2编辑..."
    IDC_COM_D1LABEL = 14054,
    IDC_COM_D2LABEL = 14055,
    IDC_COM_D1 = 14056,
    IDC_COM_D2 = 14057,
    IDC_COM_REPORT = 14114,
    IDC_COM_MEMBER1 = 14115,
    IDC_COM_MEMBER2 = 14116,
    IDC_COM_WHOLE = 14120,
};

// What a fixed combination is made of.
struct SComType {
    int32_t type;
    int32_t kind1;    // single-section tool id of the first member kind
    int32_t kind2;    // of the second kind; -1 for none
    int32_t spacings; // 0, 1 (D) or 2 (D1, D2)
    int32_t sketch;
};

// The row of a combined tool id (14 to 33); null for any other.
const SComType* FindComType(int32_t type);

class CSecComDlg : public CSecDlg {
public:
    explicit CSecComDlg(int32_t type);

protected:
    void OnCreate() override;
    void ShowSection() override;
    void Layout(int W, int H) override;
    void OnControl(int32_t id) override;

    bool ReadForCheck() override { return ReadSpacings(); }

private:
    CSecCom& Com() const;
    void ShowSpacings();
    // Takes the spacings typed into the section; false when one is no
    // number (the section keeps them all).
    bool ReadSpacings();
    void EditKind(int32_t kind);
    void RefreshPreviews();

    const SComType* m_pType;
    CViewPreview* m_pMember1 = nullptr;
    CViewPreview* m_pMember2 = nullptr;
    CViewPreview* m_pWhole = nullptr;
    CReportView* m_pReport = nullptr;
};
