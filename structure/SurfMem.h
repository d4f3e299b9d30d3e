#pragma once
// Two-dimensional members (CMem2D) and the wall and wall limb. A surface
// member runs the member analysis with the base steps.

#include "Mem.h"

class CEdge;
class CGrid;

class CMem2D : public CMem {
public:
    CMem2D() = default;
    CMem2D(const CMem2D&) = default;
    // The member part, the value and both lists (the same objects).
    CMem2D& operator=(const CMem2D&) = default;
    ~CMem2D() override;

    // Member parts, values within the real tolerance, the same list entries.
    bool operator==(const CMem2D& other) const;
    bool operator!=(const CMem2D& other) const { return !(*this == other); }

    CReal GetValue() const { return m_rValue; }
    void SetValue(const CReal& v) { m_rValue = v; }
    CPList<CGrid>& GetGrids() { return m_Grids; }
    const CPList<CGrid>& GetGrids() const { return m_Grids; }
    CPList<CEdge>& GetEdges() { return m_Edges; }
    const CPList<CEdge>& GetEdges() const { return m_Edges; }

protected:
    CReal m_rValue;
    CPList<CGrid> m_Grids;
    CPList<CEdge> m_Edges;
};

// A surface member kind that stores nothing of its own.
#define QD_SURFACE_MEMBER(Class, Key)                                                                                  \
    class Class : public CMem2D {                                                                                      \
    public:                                                                                                            \
        Class() = default;                                                                                             \
        Class(const Class&) = default;                                                                                 \
        Class& operator=(const Class&) = default;                                                                      \
        ~Class() override;                                                                                             \
        CObj* Clone() const override { return new Class(*this); }                                                      \
        void CopyFrom(const CObj& other) override { *this = dynamic_cast<const Class&>(other); }                       \
        CString GetType() const override { return Key; }                                                               \
        CString GetDesc() const override { return Key; }                                                               \
        void Save(CStream&) override {}                                                                                \
        void Load(CStream&) override {}                                                                                \
        static CObj* Class##Create() { return new Class; }                                                             \
                                                                                                                       \
    protected:                                                                                                         \
        bool CompSameType(const CObj& other) const override                                                            \
        {                                                                                                              \
            return CMem2D::operator==(dynamic_cast<const Class&>(other));                                              \
        }                                                                                                              \
    };

QD_SURFACE_MEMBER(CWall, "Mem.2D.Wall")
QD_SURFACE_MEMBER(CWallLimb, "Mem.2D.WallLimb")
