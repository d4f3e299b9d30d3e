// The force table of the basic pages: with the user's forces, one row per
// force (its text and value, editable); with the joint's force sets, one
// read-only row per set in key order. The joint keeps N and N·mm; the table
// shows kN and kN·m.
#pragma once

#include <cstdint>
#include <vector>

#include "Link.h"
#include "String.h"

class CGridCtrl;

// A force of the joint (0-based index) as the table shows it:
// shown = stored × toPage, stored = typed × toJoint.
struct SForceRow {
    const char* text;
    int32_t index;
    double toPage;
    double toJoint;
    bool otherSide = false; // the second side's force, where the joint keeps one
};

class CForceTable {
public:
    // The user rows, and the value columns of the force-set rows.
    CForceTable(std::vector<SForceRow> rows, std::vector<SForceRow> setColumns)
        : m_Rows(std::move(rows)), m_SetColumns(std::move(setColumns))
    {
    }

    const std::vector<SForceRow>& Rows() const { return m_Rows; }
    const std::vector<SForceRow>& SetColumns() const { return m_SetColumns; }

    // Heads: "内力描述", "内力数值" for the user's forces (editable), or
    // "编号", "描述", "类型" and the set columns (read-only).
    void Init(CGridCtrl& grid, bool user) const;
    // other: the second side's forces, for the rows that show them (null:
    // those rows show and take the joint's own).
    void Fill(CGridCtrl& grid, bool user, const CLinkForces& forces, const CLinkForceSets& sets,
              const CLinkForces* other = nullptr) const;
    // An edit of a value cell: a text that is wholly a number stores it and
    // shows it again ("%g"); any other is refused with a message naming the
    // row (false; the cell keeps its text and the force its value).
    bool Edit(CGridCtrl& grid, int32_t row, int32_t col, const CString& text, CLinkForces& forces,
              CLinkForces* other = nullptr) const;

    // The tables of the beam joints (N, V, M; or N, V without the moment)
    // and of the column bases (N, Vx, Vy, Mx, My).
    static const CForceTable& Beam(bool moment);
    static const CForceTable& Base();
    // The exposed pinned base: N, Vx, Vy only.
    static const CForceTable& BaseShear();
    // Both sides of a two-sided column top: the left (second) side's N, V,
    // M, then the right (own) side's.
    static const CForceTable& TwoSided();

private:
    std::vector<SForceRow> m_Rows;
    std::vector<SForceRow> m_SetColumns;
};
