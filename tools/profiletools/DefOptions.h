// The member-edit dialog of the user-defined combination: one member
// section, its horizontal and vertical offset (where its centroid lies in
// the combination's axes) and one of eight placements (mirrorings), drawn
// with the axes and the offsets' dimensions.
//
// Placement codes, shared with the combined section's own drawing: the
// member is moved with its centroid to the origin, then 0 stays, 1 is
// mirrored about the X axis, 2 about the Y axis, 3 about y = x, 4 about
// y = x and then the X axis, 5 about y = x and then the Y axis, 6 about
// y = x and then through the origin, 7 through the origin; then it is moved
// by the offsets.
#pragma once

#include <QDialog>

#include <cstdint>

#include "Ptr.h"
#include "Real.h"
#include "SecBase.h"
#include "WndBase.h"

class CDialog;
class CGraph;
class CGBlock;
class CViewPreview;
class QPushButton;

enum : int32_t {
    IDC_OPT_PLACEMENT = 14066,
    IDC_OPT_X = 14069,
    IDC_OPT_Y = 14070,
    IDC_OPT_PREVIEW = 14072,
    IDC_OPT_MENU = 14073,
    IDC_OPT_MEMBER = 14074,
    IDC_OPT_CENTROID = 14075,
    // Commands of the section-type menu.
    ID_OPT_EDITSEC = 32776,
};

// The placement's transformation of an element about the origin.
void PlaceMember(CGBlock& block, int32_t code);

class CDefOptions : public CWndBase<QDialog> {
public:
    // add: a new member, starting from an angle placed by its centroid;
    // otherwise the caller sets member, placement and offsets first.
    CDefOptions(bool add, QWidget* parent);

    // The section-type menu's command: a new member section of a kind, or
    // the current one edited (ID_OPT_EDITSEC), in its own section tool.
    void OnMenuCommand(int32_t command);

    // Buttons OK (IDOK) and Cancel (IDCANCEL) of the page.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    CPtr<CSecBase> m_pSec;
    int32_t m_nPos = 0;
    CReal m_X;
    CReal m_Y;
    bool m_bFinishing = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void ShowMember();
    void DrawMember();
    void OnOffsetChanged(int32_t id);

    bool m_bAdd;
    bool m_bInitDone = false;
    CDialog* m_pPage = nullptr;
    CViewPreview* m_pPreview = nullptr;
    QPushButton* m_pMenu = nullptr;
    CPtr<CGraph> m_pGraph;
};
