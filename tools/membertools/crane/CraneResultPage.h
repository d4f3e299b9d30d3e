// "验算结果" of the crane beam sheet: shown, it runs the design's full
// check and lists every result row; beside the list, the beam's auxiliary
// information (weight, painting area, corbel reactions), which "文件输出"
// saves as a rich-text, Word or text file.
#pragma once

#include <cstdint>
#include <vector>

#include "PropertySheet.h"
#include "ResultInfo.h"

class CGridCtrl;
class CMenuButton;
class CReportView;

class CPgCraneResult : public CPropertyPage {
public:
    enum : int32_t { IDC_GRID = 24021, IDC_TEXT = 22064, IDC_FILEBUTTON = 24043 };

    CPgCraneResult();

    CGridCtrl* GetGrid() const { return m_pGrid; }
    CReportView* GetView() const { return m_pView; }
    CMenuButton* GetMenuButton() const { return m_pMenu; }
    const std::vector<CResultInfo>& Results() const { return m_Results; }

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowAuxiliary();

    CReportView* m_pView = nullptr; // children of the page
    CGridCtrl* m_pGrid = nullptr;
    CMenuButton* m_pMenu = nullptr;
    std::vector<CResultInfo> m_Results;
};
