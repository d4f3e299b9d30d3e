// Section marks, symmetry marks and drawing-name lines.
#pragma once

#include "GBlock.h"
#include "Pt2D.h"
#include "String.h"

// The section-cut mark: a cutting stroke, a viewing stroke and the label.
class CCrossSectionLine : public CGEditableBlock {
public:
    static CObj* CCrossSectionLineCreate();

    CCrossSectionLine();
    CCrossSectionLine(const CPt2D& pos, const CReal& angle, int side, const CString& label);
    CCrossSectionLine(const CCrossSectionLine& other);
    CCrossSectionLine& operator=(const CCrossSectionLine& other);
    ~CCrossSectionLine() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CCrossSectionLine& other) const;
    bool operator!=(const CCrossSectionLine& other) const { return !(*this == other); }

    void Set(const CPt2D& pos, const CReal& angle, int side, const CString& label);
    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPt2D m_Pos;
    CReal m_Angle;
    int32_t m_Side = 1;
    CString m_Label;
};

// The symmetry mark: an axis overrunning both ends with two strokes across each end.
class CSymmetryLine : public CGEditableBlock {
public:
    static CObj* CSymmetryLineCreate();

    CSymmetryLine();
    CSymmetryLine(const CPt2D& start, const CPt2D& end);
    CSymmetryLine(const CSymmetryLine& other);
    CSymmetryLine& operator=(const CSymmetryLine& other);
    ~CSymmetryLine() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CSymmetryLine& other) const;
    bool operator!=(const CSymmetryLine& other) const { return !(*this == other); }

    void Set(const CPt2D& start, const CPt2D& end);
    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPt2D m_Start;
    CPt2D m_End;
};

// The title under a drawing: the name on a thick line, a thin line below and the scale 1:N.
class CMapNameLine : public CGEditableBlock {
public:
    static CObj* CMapNameLineCreate();

    CMapNameLine();
    CMapNameLine(const CPt2D& pos, const CString& name, int nameStyle, int scale);
    CMapNameLine(const CMapNameLine& other);
    CMapNameLine& operator=(const CMapNameLine& other);
    ~CMapNameLine() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CMapNameLine& other) const;
    bool operator!=(const CMapNameLine& other) const { return !(*this == other); }

    void Set(const CPt2D& pos, const CString& name, int nameStyle, int scale);
    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPt2D m_Pos;
    CString m_Name;
    int32_t m_Scale = 0;
    int32_t m_NameStyle = 0;
};
