// Weld symbols of connection drawings: the weld end tag with its detail
// number, and the fillet (or groove) weld tag with its sizes.
#pragma once

#include <vector>

#include "GBlock.h"
#include "Pt2D.h"

class CWeldEndTag : public CGEditableBlock {
public:
    static CObj* CWeldEndTagCreate();

    CWeldEndTag();
    CWeldEndTag(const CPt2D& weld, const CPt2D& knee, int detail);
    CWeldEndTag(const std::vector<CPt2D>& welds, const CPt2D& knee, int detail);
    CWeldEndTag(const CWeldEndTag& other);
    CWeldEndTag& operator=(const CWeldEndTag& other);
    ~CWeldEndTag() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CWeldEndTag& other) const;
    bool operator!=(const CWeldEndTag& other) const { return !(*this == other); }

    // Both forms store the detail as well.
    void Set(const CPt2D& weld, const CPt2D& knee, int detail);
    void Set(const std::vector<CPt2D>& welds, const CPt2D& knee, int detail);
    int GetDetail() const { return m_Detail; }
    const std::vector<CPt2D>& GetWeldPts() const { return m_Welds; }
    const CPt2D& GetKnee() const { return m_Knee; }

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    std::vector<CPt2D> m_Welds;
    CPt2D m_Knee;
    int32_t m_Detail = 0;
};

class CWeldFilletEndTag : public CGEditableBlock {
public:
    static CObj* CWeldFilletEndTagCreate();

    CWeldFilletEndTag();
    CWeldFilletEndTag(const CPt2D& weld, const CPt2D& knee, CReal size, bool site = true, int kind = 0, int around = 0,
                      bool bracket = false, int bracketVariant = 0);
    CWeldFilletEndTag(const std::vector<CPt2D>& welds, const CPt2D& knee, CReal size, bool site = true, int kind = 0,
                      int around = 0, bool bracket = false, int bracketVariant = 0);
    // Groove form: the kind is 3.
    CWeldFilletEndTag(const CPt2D& weld, const CPt2D& knee, const CReal& size, const CReal& angle,
                      const CReal& secondSize, bool site, int around, bool bracket, int bracketVariant);
    CWeldFilletEndTag(const std::vector<CPt2D>& welds, const CPt2D& knee, const CReal& size, const CReal& angle,
                      const CReal& secondSize, bool site, int around, bool bracket, int bracketVariant);
    CWeldFilletEndTag(const CWeldFilletEndTag& other);
    CWeldFilletEndTag& operator=(const CWeldFilletEndTag& other);
    ~CWeldFilletEndTag() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CWeldFilletEndTag& other) const;
    bool operator!=(const CWeldFilletEndTag& other) const { return !(*this == other); }

    // The fillet forms reset angle and second size; the groove forms store
    // them and set the kind 3.
    void Set(const CPt2D& weld, const CPt2D& knee, CReal size, bool site = true, int kind = 0, int around = 0,
             bool bracket = false, int bracketVariant = 0);
    void Set(const std::vector<CPt2D>& welds, const CPt2D& knee, CReal size, bool site = true, int kind = 0,
             int around = 0, bool bracket = false, int bracketVariant = 0);
    void Set(const CPt2D& weld, const CPt2D& knee, const CReal& size, const CReal& angle, const CReal& secondSize,
             bool site, int around, bool bracket, int bracketVariant);
    void Set(const std::vector<CPt2D>& welds, const CPt2D& knee, const CReal& size, const CReal& angle,
             const CReal& secondSize, bool site, int around, bool bracket, int bracketVariant);

    int GetKind() const { return m_Kind; }
    int GetAround() const { return m_Around; }
    bool GetIsSite() const { return m_bSite; }
    CReal GetSize() const { return m_Size; }
    CReal GetAngle() const { return m_Angle; }
    CReal GetSecondSize() const { return m_Size2; }
    void SetAngle(const CReal& angle)
    {
        m_Angle = angle;
        SetIsChg();
    }

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    std::vector<CPt2D> m_Welds;
    CPt2D m_Knee;
    int32_t m_Kind = 0;
    int32_t m_Around = 0;
    bool m_bSite = true;
    CReal m_Size;
    int32_t m_BracketVariant = 0;
    bool m_bBracket = false;
    CReal m_Angle;
    CReal m_Size2;
};
