// The calculation-book page of the design sheets, on Widgets' book page:
// shown, it has its sheet write the design's book into the view; the two
// buttons save it as rich text or as plain text written anew. What a page
// writes is its report kind, a row of its kind table.
#pragma once

#include <cstdint>
#include <vector>

#include "BookPage.h"

class COutput;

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

class CPgMemberOutput : public CBookPage {
public:
    // Kinds 1 to 3 (roof purlin, wall girt, wind column) Calculate, 4 the
    // crane beam's book, 5 nothing.
    CPgMemberOutput();

    void SetKind(int32_t kind) { m_nKind = kind; }
    int32_t GetKind() const { return m_nKind; }
    // Writes the sheet's book through the writer by the report kind; any
    // kind outside the table writes nothing.
    void WriteReport(COutput* out);

protected:
    CPgMemberOutput(std::vector<SReportKind> kinds, int32_t buttonWidth, int32_t buttonStep);
    void WriteBook(COutput& out) override { WriteReport(&out); }
    // Nothing is written before the sheet's window exists.
    bool CanWrite() const override;

private:
    std::vector<SReportKind> m_Kinds;
    int32_t m_nKind = 0;
};

// The book page of the bracing and truss sheets: kind 1 (roof bracing) runs
// twice, 2 to 4 once.
class CPgSubOutput : public CPgMemberOutput {
public:
    CPgSubOutput();
};
