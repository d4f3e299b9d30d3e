// Dimensions: two extension lines, a dimension line, an oblique tick at each
// end and the measured value, generated from the measured points, a point on
// the dimension line and the dimension style.
#pragma once

#include "GBlock.h"
#include "Pt2D.h"
#include "String.h"

class CDimStyle;

class CDim : public CGEditableBlock {
public:
    static CObj* CDimCreate();

    CDim();
    CDim(const CPt2D& first, const CPt2D& second, const CPt2D& pos, const CString& text);
    CDim(const CDim& other);
    CDim& operator=(const CDim& other);
    ~CDim() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CDim& other) const;
    bool operator!=(const CDim& other) const { return !(*this == other); }

    void Set(const CPt2D& first, const CPt2D& second, const CPt2D& pos, const CString& text);
    int GetDimType() const { return m_DimType; }
    void SetDimType(int type)
    {
        m_DimType = type;
        SetIsChg();
    }
    bool GetIsAutoText() const { return m_bAutoText; }
    void SetIsAutoText(bool autoText)
    {
        m_bAutoText = autoText;
        SetIsChg();
    }
    const CString& GetText() const { return m_Text; }
    // Also turns automatic text off.
    void SetText(const CString& text)
    {
        m_Text = text;
        m_bAutoText = false;
        SetIsChg();
    }
    bool GetIsAutoPosText() const { return m_bAutoPosText; }
    void SetIsAutoPosText(bool autoPos)
    {
        m_bAutoPosText = autoPos;
        SetIsChg();
    }
    int GetTextPos() const { return m_TextPos; }
    void SetTextPos(int pos)
    {
        m_TextPos = pos;
        SetIsChg();
    }
    int GetTextAdjustPos() const { return m_TextAdjustPos; }
    void SetTextAdjustPos(int pos)
    {
        m_TextAdjustPos = pos;
        SetIsChg();
    }
    const CPt2D& GetFirstPt() const { return m_Pt1; }
    const CPt2D& GetSecondPt() const { return m_Pt2; }
    const CPt2D& GetPosPt() const { return m_PtPos; }

    // The style; without one the drawing's default style is taken (and kept).
    CDimStyle* GetDimStyle() const;
    void SetDimStyle(CDimStyle* style);
    // Called by a style that is going away.
    void ForgetDimStyle(CDimStyle* style);

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;
    void BuildRelation() override;
    void UnBuildRelation() override;

private:
    int32_t m_DimType = 0;
    bool m_bAutoText = true;
    CString m_Text;
    CPt2D m_PtPos;
    CPt2D m_Pt1;
    CPt2D m_Pt2;
    bool m_bAutoPosText = true;
    int32_t m_TextPos = 14;
    int32_t m_TextAdjustPos = 10;
    mutable CDimStyle* m_pDimStyle = nullptr;
    // Whether this dimension entered the style's list (only those leave it again).
    mutable bool m_bRegistered = false;
};
