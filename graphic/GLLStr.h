// Leader lines: a leader with a text on a shelf (CGLLStr), a leader ending in
// a numbered balloon (CGLC), and a leader with a shelf and a balloon (CGLLC).
#pragma once

#include <vector>

#include "GBlock.h"
#include "Pt2D.h"
#include "String.h"

class CGLLStr : public CGEditableBlock {
public:
    static CObj* CGLLStrCreate();

    CGLLStr();
    CGLLStr(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip = false);
    CGLLStr(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip = false);
    CGLLStr(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length,
            const std::vector<CPt2D>& extra, bool flip = false);
    CGLLStr(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const std::vector<CPt2D>& extra,
            bool flip = false);
    CGLLStr(const CGLLStr& other);
    CGLLStr& operator=(const CGLLStr& other);
    ~CGLLStr() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGLLStr& other) const;
    bool operator!=(const CGLLStr& other) const { return !(*this == other); }

    void Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip = false);
    void Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip = false);
    void Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length,
             const std::vector<CPt2D>& extra, bool flip = false);
    void Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const std::vector<CPt2D>& extra,
             bool flip = false);

    const CString& GetText() const { return m_Text; }
    const CPt2D& GetPt() const { return m_Pt; }
    // The knee: the far end of the leader.
    CPt2D GetKnee() const;

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;
    // The shelf side: +1 (right) when the leader runs to the right, else -1; the flip turns it.
    double ShelfSide(const CPt2D& knee, bool flip) const;
    double TextHeight(int textIndex, double k) const;
    static CString Number(int n);

    CPt2D m_Pt;
    CReal m_Length;
    CReal m_Angle;
    CString m_Text;
    bool m_bFlip = false;
    std::vector<CPt2D> m_Extra;
};

class CGLC : public CGLLStr {
public:
    static CObj* CGLCCreate();

    CGLC();
    CGLC(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius);
    CGLC(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius);
    CGLC(const CGLC& other);
    CGLC& operator=(const CGLC& other);
    ~CGLC() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGLC& other) const;
    bool operator!=(const CGLC& other) const { return !(*this == other); }

    void Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius);
    void Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius);

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

    CReal m_Radius;
};

class CGLLC : public CGLC {
public:
    static CObj* CGLLCCreate();

    CGLLC();
    CGLLC(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip,
          const CReal& radius, const CReal& shelfLength);
    CGLLC(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip, const CReal& radius,
          const CReal& shelfLength);
    CGLLC(const CGLLC& other);
    CGLLC& operator=(const CGLLC& other);
    ~CGLLC() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CGLLC& other) const;
    bool operator!=(const CGLLC& other) const { return !(*this == other); }

    void Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip,
             const CReal& radius, const CReal& shelfLength);
    void Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip, const CReal& radius,
             const CReal& shelfLength);

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CReal m_ShelfLength;
    bool m_bShelfFlip = false;
};
