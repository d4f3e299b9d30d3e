// An input page that shows a section on its right (CSectionPane) and may
// derive a self weight from it: while its "自动计算" box is set, the weight
// is the section's area times its material's density (kN/m) and its edit
// is read-only.
#pragma once

#include <cstdint>

#include "DesignPage.h"
#include "Ptr.h"
#include "SecBase.h"
#include "SectionPane.h"

class CPgWithSection : public CPgDesign {
public:
    CPgWithSection(const CString& caption, std::vector<SField> fields, std::vector<SInputRule> rules, int32_t previewId,
                   int32_t reportId);

    CSecBase* GetSection() const { return m_pSec.get(); }
    // The page's section becomes the holder's section.
    void SetSection(CPtr<CSecBase> sec) { m_pSec = std::move(sec); }
    // The page's own copy of the section (none for null).
    void TakeSectionClone(const CSecBase* sec);
    // Draws the page's section (its outline regenerated first when asked)
    // and writes its report.
    void ShowSection(bool regenerate = false);

    // The self weight this page derives: its check box and edit (the
    // fields of the switch and of the weight).
    void SetAutoWeight(int32_t checkId, int32_t editId);
    bool HasAutoWeight() const { return m_nAutoCheck != 0; }
    // While the box is set, the weight becomes that of sec (the page's own
    // section when null) and its edit shows it.
    void UpdateSelfWeight(CSecBase* sec = nullptr);

protected:
    bool OnInitDialog() override;
    // The pane beside the fields; the section redrawn (regenerated on the
    // pages that say so).
    void resizeEvent(QResizeEvent* event) override;
    void SetRegenerateOnResize(bool on) { m_bRegenerateOnResize = on; }
    // The weight edit takes input only while the box is clear.
    void EnableWeightEdit();

    CSectionPane m_Pane;
    CPtr<CSecBase> m_pSec;

private:
    int32_t m_nPreviewId;
    int32_t m_nReportId;
    bool m_bRegenerateOnResize = false;
    int32_t m_nAutoCheck = 0;
    int32_t m_nWeightEdit = 0;
};

// The section of the page's holder as a new holder of a clone (empty for none).
CPtr<CSecBase> CloneSec(const CSecBase* sec);
