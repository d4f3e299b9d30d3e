// The member tools' book page: whether its sheet can write its kind of
// book, and the writing into the view.
#include "ReportPages.h"

#include "DesignSheet.h"
#include "Output.h"

CPgMemberOutput::CPgMemberOutput()
    : CPgMemberOutput({{1, EReportRun::Calculate},
                       {2, EReportRun::Calculate},
                       {3, EReportRun::Calculate},
                       {4, EReportRun::SheetBook},
                       {5, EReportRun::Nothing}},
                      110, 120)
{
}

CPgMemberOutput::CPgMemberOutput(std::vector<SReportKind> kinds, int32_t buttonWidth, int32_t buttonStep)
    : CBookPage("计算书", {22071, 22072, 22073, buttonWidth, buttonStep}), m_Kinds(std::move(kinds))
{
}

CPgSubOutput::CPgSubOutput()
    : CPgMemberOutput({{1, EReportRun::CalculateTwice},
                       {2, EReportRun::Calculate},
                       {3, EReportRun::Calculate},
                       {4, EReportRun::Calculate}},
                      90, 100)
{
}

void CPgMemberOutput::WriteReport(COutput* out)
{
    CDesignSheet* sheet = SheetOf(this);
    if (!sheet)
        return;
    EReportRun run = EReportRun::Nothing;
    for (const SReportKind& k : m_Kinds)
        if (k.kind == m_nKind)
            run = k.run;
    switch (run) {
    case EReportRun::CalculateTwice: sheet->Calculate(); [[fallthrough]];
    case EReportRun::Calculate:
        sheet->SetReportWriter(out);
        sheet->Calculate();
        sheet->SetReportWriter(nullptr);
        break;
    case EReportRun::SheetBook:
        if (out)
            sheet->WriteBook(*out);
        break;
    case EReportRun::Nothing: break;
    }
}

bool CPgMemberOutput::CanWrite() const
{
    const CDesignSheet* sheet = SheetOf(this);
    return sheet && sheet->IsWndCreated();
}
