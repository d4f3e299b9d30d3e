// What every page that shows a section shares: the section pane on its
// right (a drawing preview above a report of the section's properties) and
// the editing of a section in the section tool of its type.
#pragma once

#include <cstdint>

#include "String.h"

class CReportView;
class CSecBase;
class CViewPreview;
class CWnd;

class CSectionPane {
public:
    // Makes the preview and the report as visible children of the page.
    void Create(CWnd* page, int32_t previewId, int32_t reportId);
    bool IsCreated() const { return m_pPreview && m_pReport; }
    // The page's client size: the preview at (450, 10) sized (cx − 460) ×
    // (cy − 350), the report below it at (450, cy − 330) sized (cx − 460) ×
    // 320.
    void Layout(int cx, int cy, int left = 450);
    // Draws the section (its outline regenerated first when asked) and
    // writes its report; nothing without a section or before Create.
    void Show(CSecBase* sec, bool regenerate = false);

    CViewPreview* Preview() const { return m_pPreview; }
    CReportView* Report() const { return m_pReport; }

private:
    CViewPreview* m_pPreview = nullptr; // children of the page
    CReportView* m_pReport = nullptr;
};

// A read-only view of a book (rich text, face "Arial", vertical scroll bar)
// as a visible child of the page with the control id.
CReportView* CreateReportView(CWnd* page, int32_t id);

// The section's short property report into the view (emptied first), or
// its own message when its data are refused.
void WriteSectionReport(CReportView* view, CSecBase& sec);

// Edits the section in the section tool of its type, taken from the
// project's tool list, in a pick dialog (mode 4) titled "添加" (a new
// section) or "编辑" followed by the section's default description. On OK
// the section takes the tool's result and true comes back. Without the
// tool a new section is told "对应的项目没有安装！"; an existing one is left
// as it is.
bool EditSectionInTool(CWnd* page, CSecBase& sec, bool isNew = false);
