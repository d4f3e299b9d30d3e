// "保存": the engineer moves the open tools that are to join the project
// from the left list to the right one. The lists show the titles of the
// tools' views.
#pragma once

#include <QDialog>

#include <vector>

#include "Tool.h"

class CGridCtrl;
class QLabel;

class CDlgSave : public QDialog {
public:
    explicit CDlgSave(std::vector<CTool> candidates, QWidget* parent = nullptr);

    // ">": the selected rows of the left list move right, after those there
    // ("请选择要加入的项目！" without a selection).
    void OnAdd();
    // ">>": every candidate, in the candidates' order.
    void OnAddAll();
    // "<": the selected rows of the right list move back ("请选择要移除的
    // 项目！" without a selection).
    void OnRemove();
    // "<<": none chosen.
    void OnRemoveAll();

    const std::vector<CTool>& GetChosen() const { return m_chosen; }
    const std::vector<CTool>& GetLeft() const { return m_left; }
    CGridCtrl* GetLeftGrid() const { return m_pLeftGrid; }
    CGridCtrl* GetRightGrid() const { return m_pRightGrid; }
    CString GetLabel() const;

private:
    // Moves the selected rows of one grid's list to the other list.
    void Move(CGridCtrl* grid, std::vector<CTool>& from, std::vector<CTool>& to, const char* nothingSelected);
    void Fill(CGridCtrl* grid, const std::vector<CTool>& tools);
    void Refill();

    CGridCtrl* m_pLeftGrid;  // 1043
    CGridCtrl* m_pRightGrid; // 1045
    QLabel* m_pLabel;        // 1052
    std::vector<CTool> m_all;
    std::vector<CTool> m_left;
    std::vector<CTool> m_chosen;
};
