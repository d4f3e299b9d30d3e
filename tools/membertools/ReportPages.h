// The calculation-book page of the design sheets: shown, it has its sheet
// write the design's book into a read-only view; two buttons save the book as
// rich text (what the view shows) or as plain text (written anew). What a
// page writes is its report kind, a row of its kind table.
#pragma once

#include <cstdint>
#include <vector>

#include "PropertySheet.h"

class COutput;
class CReportView;
class QPushButton;

// How a report kind writes its book.
enum class EReportRun : int32_t {
    Calculate,      // the writer lent to the sheet's design for one Calculate
    CalculateTwice, // one Calculate without the writer (a changed model is analysed), one with it
    SheetBook,      // the sheet writes its design's own book (CDesignSheet::WriteBook)
    Nothing,
};

struct SReportKind {
    int32_t kind;
    EReportRun run;
};

class CPgOutput : public CPropertyPage {
public:
    // Kinds 1 to 3 (roof purlin, wall girt, wind column) Calculate, 4 the
    // crane beam's book, 5 nothing.
    CPgOutput();

    void SetKind(int32_t kind) { m_nKind = kind; }
    int32_t GetKind() const { return m_nKind; }
    // Writes the sheet's book through the writer by the report kind; any
    // kind outside the table writes nothing.
    void WriteReport(COutput* out);
    CReportView* GetView() const { return m_pView; }

    // The two buttons: each asks for a file, writes it, then says
    // "计算书输出完毕！", or why the file could not be written.
    void SaveRtf();
    void SaveTxt();

    // Rebuilds the book in the view.
    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    CPgOutput(std::vector<SReportKind> kinds, int32_t buttonWidth, int32_t buttonStep);
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<SReportKind> m_Kinds;
    int32_t m_nButtonWidth;
    int32_t m_nButtonStep;
    int32_t m_nKind = 0;
    CReportView* m_pView = nullptr; // children of the page
    QPushButton* m_pRtf = nullptr;
    QPushButton* m_pTxt = nullptr;
};

// The book page of the bracing and truss sheets: kind 1 (roof bracing) runs
// twice, 2 to 4 once.
class CPgSubOutput : public CPgOutput {
public:
    CPgSubOutput();
};
