// The force tables of the beam, base and two-sided joints: filling the grid
// and taking an edited force.
#include "ForceTable.h"

#include <cmath>

#include "Dialog.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

constexpr double kN = 0.001, kToN = 1000.0;       // kN, N
constexpr double kNmm = 0.000001, kToNmm = 1.0e6; // kN·m, N·mm

} // namespace

const CForceTable& CForceTable::Beam(bool moment)
{
    static const CForceTable withMoment(
        {{"轴力 N(kN)", LF_N, kN, kToN}, {"剪力 V(kN)", LF_V, kN, kToN}, {"弯矩 M(kN*m)", LF_M, kNmm, kToNmm}},
        {{"N(kN)", LF_N, kN, kToN}, {"V(kN)", LF_V, kN, kToN}, {"M(kN·m)", LF_M, kNmm, kToNmm}});
    static const CForceTable noMoment(
        {{"N(kN)", LF_N, kN, kToN}, {"V(kN)", LF_V, kN, kToN}},
        {{"N(kN)", LF_N, kN, kToN}, {"V(kN)", LF_V, kN, kToN}, {"M(kN·m)", LF_M, kNmm, kToNmm}});
    return moment ? withMoment : noMoment;
}

const CForceTable& CForceTable::Base()
{
    static const CForceTable table({{"轴力 N(kN)", 0, kN, kToN},
                                    {"X向剪力 Vx(kN)", 1, kN, kToN},
                                    {"Y向剪力 Vy(kN)", 2, kN, kToN},
                                    {"X向弯矩 Mx(kN×m)", 4, kNmm, kToNmm},
                                    {"Y向弯矩 My(kN×m)", 5, kNmm, kToNmm}},
                                   {{"N(kN)", 0, kN, kToN}, {"V(kN)", 1, kN, kToN}, {"Vy(kN)", 2, kN, kToN}});
    return table;
}

const CForceTable& CForceTable::BaseShear()
{
    static const CForceTable table({Base().Rows()[0], Base().Rows()[1], Base().Rows()[2]}, Base().SetColumns());
    return table;
}

const CForceTable& CForceTable::TwoSided()
{
    static const CForceTable table({{"左边轴力 Nr(kN)", LF_N, kN, kToN, true},
                                    {"左边剪力 Vr(kN)", LF_V, kN, kToN, true},
                                    {"左边弯矩 Mr(kN*m)", LF_M, kNmm, kToNmm, true},
                                    {"右边轴力 Nl(kN)", LF_N, kN, kToN},
                                    {"右边剪力 Vl(kN)", LF_V, kN, kToN},
                                    {"右边弯矩 Ml(kN*m)", LF_M, kNmm, kToNmm}},
                                   Beam(true).SetColumns());
    return table;
}

void CForceTable::Init(CGridCtrl& grid, bool user) const
{
    grid.DeleteAllItems();
    if (user) {
        grid.SetEditable(true);
        grid.SetRowCol(1, 0, 1, 2);
        grid.SetItemText(0, 0, "内力描述");
        grid.SetItemText(0, 1, "内力数值");
        grid.SetColumnWidth(0, 60);
        grid.SetColumnWidth(1, 90);
        return;
    }
    grid.SetEditable(false);
    grid.SetRowCol(1, 0, 1, 3 + static_cast<int32_t>(m_SetColumns.size()));
    grid.SetItemText(0, 0, "编号");
    grid.SetItemText(0, 1, "描述");
    grid.SetItemText(0, 2, "类型");
    grid.SetColumnWidth(0, 50);
    grid.SetColumnWidth(1, 50);
    grid.SetColumnWidth(2, 80);
    for (size_t c = 0; c < m_SetColumns.size(); ++c) {
        grid.SetItemText(0, static_cast<int32_t>(3 + c), m_SetColumns[c].text);
        grid.SetColumnWidth(static_cast<int32_t>(3 + c), 80);
    }
}

void CForceTable::Fill(CGridCtrl& grid, bool user, const CLinkForces& forces, const CLinkForceSets& sets,
                       const CLinkForces* other) const
{
    grid.DeleteNonFixedRows();
    if (user) {
        grid.SetRowCount(1 + static_cast<int32_t>(m_Rows.size()));
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            const SForceRow& r = m_Rows[i];
            const int32_t row = static_cast<int32_t>(i) + 1;
            grid.SetItemText(row, 0, r.text);
            grid.SetItemState(row, 0, grid.GetItemState(row, 0) | GVIS_READONLY);
            const CLinkForces& side = r.otherSide && other ? *other : forces;
            grid.SetItemText(row, 1, CString::Formatted("%g", side[static_cast<size_t>(r.index)].toD() * r.toPage));
        }
    } else {
        grid.SetRowCount(1 + static_cast<int32_t>(sets.size()));
        int32_t row = 1;
        for (const auto& set : sets) {
            grid.SetItemText(row, 0, CString::Formatted("%d", row));
            grid.SetItemText(row, 1, "自动");
            grid.SetItemText(row, 2, "自动");
            for (size_t c = 0; c < m_SetColumns.size(); ++c) {
                const SForceRow& r = m_SetColumns[c];
                grid.SetItemText(row, static_cast<int32_t>(3 + c),
                                 CString::Formatted("%g", set.second[static_cast<size_t>(r.index)].toD() * r.toPage));
            }
            ++row;
        }
    }
    grid.ExpandColumnsToFit();
}

bool CForceTable::Edit(CGridCtrl& grid, int32_t row, int32_t col, const CString& text, CLinkForces& forces,
                       CLinkForces* other) const
{
    if (col != 1 || row < 1 || row > static_cast<int32_t>(m_Rows.size()))
        return false;
    const SForceRow& r = m_Rows[static_cast<size_t>(row - 1)];
    // Read as a single-precision number, as the value is typed. A text that
    // is not wholly a number ("15O") is refused in words: read as far as it
    // goes it would be a tenth of the force.
    double typed = 0.0;
    if (!ReadCellNumber(text, typed, InvalidInputText(r.text)))
        return false;
    if (!std::isfinite(static_cast<float>(typed))) {
        QdMessageBox(InvalidInputText(r.text), MB_OK);
        return false;
    }
    const float value = static_cast<float>(typed);
    CLinkForces& side = r.otherSide && other ? *other : forces;
    side[static_cast<size_t>(r.index)] = static_cast<double>(value) * r.toJoint;
    grid.SetItemText(row, col, CString::Formatted("%g", static_cast<double>(value)));
    return true;
}
