// The calculation-book page of the footing and composite beam sheets: shown,
// it has its owner write the book into a read-only report view; one button
// saves the shown book as rich text, the other writes the book anew into a
// plain-text file. The two tools differ only in their look (a row of
// kBookLooks) and in what writes the book (the writer given to SetWriter).
#pragma once

#include <cstdint>
#include <functional>

#include "PropertySheet.h"

class COutput;
class CReportView;
class QPushButton;

struct SBookPageLook {
    const char* caption;
    int32_t viewId, rtfId, txtId;
    int32_t rtfWidth, txtWidth;
    int32_t rtfRight, txtRight; // each button's x is the page width less this
};

// The footing sheet's page and the composite beam sheet's.
extern const SBookPageLook kFootingBook;
extern const SBookPageLook kComBeamBook;

class CBookPage : public CPropertyPage {
public:
    using FWrite = std::function<void(COutput* out)>;
    explicit CBookPage(const SBookPageLook& look);

    void SetWriter(FWrite write) { m_Write = std::move(write); }
    CReportView* GetView() const { return m_pView; }

    // Each asks for a file, writes it, then says "计算书输出完毕！", or
    // shows why the file could not be written and its name.
    void SaveRtf();
    void SaveTxt();

    // Writes the book afresh into the view.
    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Failed(const CString& path, const CString& why) const;

    SBookPageLook m_Look;
    FWrite m_Write;
    CReportView* m_pView = nullptr; // children of the page
    QPushButton* m_pRtf = nullptr;
    QPushButton* m_pTxt = nullptr;
};
