// The dialog of the user-defined combination (tool id 34): any number of
// member sections of any single kind, each with its offsets and placement,
// added, edited and deleted through a menu button, listed in a grid, drawn
// as a whole and reported.
#pragma once

#include "SecDlg.h"

class CGridCtrl;
class CReportView;
class CSecCom;
class CViewPreview;
class QPushButton;

enum : int32_t {
    IDC_DEFCOM_REPORT = 14164,
    IDC_DEFCOM_MENU = 14167,
    IDC_DEFCOM_PREVIEW = 14265,
    IDC_DEFCOM_GRID = 14366,
    // Commands of the member menu.
    ID_DEFCOM_ADD = 14168,
    ID_DEFCOM_EDIT = 14169,
    ID_DEFCOM_DELETE = 14170,
    ID_DEFCOM_NONE = 32774,
};

class CSecDefComDlg : public CSecDlg {
public:
    CSecDefComDlg();

    // A command of the member menu.
    void OnMenuCommand(int32_t command);

protected:
    void OnCreate() override;
    void ShowSection() override;
    void Layout(int W, int H) override;
    // A combination without members is refused too.
    bool IsValid(CString& msg) const override;

private:
    CSecCom& Com() const;
    void FillGrid();
    // The drawing and the report of the whole section.
    void ShowWhole();
    void AddMember();
    void EditMember();
    void DeleteMembers();

    CGridCtrl* m_pGrid = nullptr;
    CViewPreview* m_pPreview = nullptr;
    CReportView* m_pReport = nullptr;
    QPushButton* m_pMenu = nullptr;
};
