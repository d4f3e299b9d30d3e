// The one-line text element of a drawing.
#pragma once

#include "GEle.h"
#include "Pt2D.h"
#include "Real.h"
#include "String.h"

class CTextStyle;

class CText : public TGEle<CText> {
public:
    static CObj* CTextCreate();

    CText();
    CText(const CPt2D& pt, const CString& text, const CReal& angle);
    CText(const CText& other);
    CText& operator=(const CText& other);
    ~CText() override;

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CText& other) const;
    bool operator<(const CText& other) const;

    bool IsClosed() const override;
    void Set(const CPt2D& pt, const CString& text, const CReal& angle);
    const CPt2D& GetPt() const { return m_Pt; }
    void SetPt(const CPt2D& pt) { m_Pt = pt; }
    CReal GetAngle() const { return m_Angle; }
    void SetAngle(const CReal& angle);
    int GetTextAlign() const { return m_Align; }
    void SetTextAlign(int align) { m_Align = align; }
    const CString& GetText() const { return m_Text; }
    void SetText(const CString& text) { m_Text = text; }

    // The style; without one the drawing's default style is taken (and kept).
    CTextStyle* GetTextStyle() const;
    void SetTextStyle(CTextStyle* style);
    // Called by a style that is going away: the pointer is cleared when it
    // still refers to that style.
    void ForgetTextStyle(CTextStyle* style);

    // Size factor of texts in the drawing the element belongs to: drawing
    // proportion times text scale factor (1 outside a drawing).
    CReal GetSizeFactor() const;

    // Sign table of the six alignment codes; a code outside the table sets neither.
    static void GetTag(int align, int& h, int& v);
    // Brings an angle into (-pi/2, pi/2] so that the base line runs left to right or up.
    static void NormalizeAngle(CReal& angle);
    // Alignment code and angle from the insertion point and the two marker points.
    static void CalParam(const CPt2D& p, const CPt2D& hor, const CPt2D& ver, int& align, CReal& angle);
    void GetHorVerPt(CPt2D& hor, CPt2D& ver) const;

    QD_DECLARE_GELE_GEOMETRY

    void BuildRelation() override;
    void UnBuildRelation() override;

private:
    // Applies a point operation to the insertion point and both markers and
    // recovers alignment and angle, so a turned or reflected text stays readable.
    template <class Op>
    void Place(Op op);

    CPt2D m_Pt;
    CReal m_Angle;
    int32_t m_Align = 8;
    CString m_Text;
    mutable CTextStyle* m_pStyle = nullptr;
    // Whether this text entered the style's text list (only those leave it
    // again); a text that has a style is always entered, also when it took
    // the default on first use, so that the style's record lists it.
    mutable bool m_bRegistered = false;
};
