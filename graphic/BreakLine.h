// Break lines: the straight break line with a zig-zag in its middle, and the
// S-shaped break of a round member.
#pragma once

#include "GBlock.h"
#include "Pt2D.h"

class CBreakLine : public CGEditableBlock {
public:
    static CObj* CBreakLineCreate();

    CBreakLine();
    CBreakLine(const CPt2D& start, const CPt2D& end);
    CBreakLine(const CBreakLine& other);
    CBreakLine& operator=(const CBreakLine& other);
    ~CBreakLine() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CBreakLine& other) const;
    bool operator!=(const CBreakLine& other) const { return !(*this == other); }

    void Set(const CPt2D& start, const CPt2D& end);
    const CPt2D& GetStartPt() const { return m_Start; }
    const CPt2D& GetEndPt() const { return m_End; }

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

    CPt2D m_Start;
    CPt2D m_End;
};

class CArcBreakLine : public CGEditableBlock {
public:
    static CObj* CArcBreakLineCreate();

    CArcBreakLine();
    CArcBreakLine(const CPt2D& start, const CPt2D& end, int kind);
    CArcBreakLine(const CArcBreakLine& other);
    CArcBreakLine& operator=(const CArcBreakLine& other);
    ~CArcBreakLine() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CArcBreakLine& other) const;
    bool operator!=(const CArcBreakLine& other) const { return !(*this == other); }

    void Set(const CPt2D& start, const CPt2D& end, int kind);
    int GetKind() const { return m_Kind; }

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPt2D m_Start;
    CPt2D m_End;
    int32_t m_Kind = 0;
};
