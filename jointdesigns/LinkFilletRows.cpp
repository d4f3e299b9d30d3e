// Fillet weld groups between two parts, laid and checked.
#include "LinkFilletRows.h"

#include "LinkBan.h"
#include "WeldFillet.h"

void LinkLayFillet(CWeldFillet& weld, ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N,
                   const CReal& Vx, const CReal& Vy, const CReal& My)
{
    weld.SetLinkBan1(&plate);
    weld.SetLinkBan2(&part);
    weld.SetEffectiveFibre(true);
    for (const CLine& l : lines)
        weld.AddLine(l);
    if (!weld.AutoDesign(N, Vx, Vy, 0.0, My))
        weld.SetH(weld.GetMaxH());
}

bool LinkFilletRows(CWeldFillet& weld, const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& My, COutput* out,
                    CResultInfos& rows)
{
    weld.SetOutput(out);
    const int strength = weld.Cal(N, Vx, Vy, 0.0, My);
    weld.ExportResult(rows);
    weld.CheckConstruct();
    weld.ExportResult(rows);
    bool construct = true;
    for (const CResultInfo& row : weld.GetResults())
        construct = construct && row.m_bPassed;
    weld.SetOutput(nullptr);
    return strength == 1 && construct;
}

bool LinkFilletHolds(ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N, const CReal& Vx,
                     const CReal& Vy, const CReal& My)
{
    CWeldFillet weld;
    LinkLayFillet(weld, plate, part, lines, N, Vx, Vy, My);
    CResultInfos rows;
    return LinkFilletRows(weld, N, Vx, Vy, My, nullptr, rows);
}

std::vector<CLine> LinkBothFaces(const CReal& length)
{
    const CLine l(CPt2D(0.0, 0.0), CPt2D(length, 0.0));
    return {l, l};
}
