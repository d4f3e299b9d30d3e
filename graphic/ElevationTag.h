// Elevation tags: the level mark of section and elevation drawings, a small
// triangle on the marked level, a shelf and the level values written on it.
#pragma once

#include <vector>

#include "GBlock.h"
#include "Pt2D.h"
#include "String.h"

class CElevationTag : public CGEditableBlock {
public:
    static CObj* CElevationTagCreate();

    CElevationTag();
    CElevationTag(const CPt2D& pt, CReal rise, const CReal& level, bool right = true, bool up = true);
    CElevationTag(const CPt2D& pt, CReal rise, const CString& text, bool right = true, bool up = true);
    CElevationTag(const CPt2D& pt, CReal rise, const std::vector<CString>& texts, bool right = true, bool up = true);
    CElevationTag(const CPt2D& pt, CReal rise, const std::vector<CReal>& levels, bool right = true, bool up = true);
    CElevationTag(const CElevationTag& other);
    CElevationTag& operator=(const CElevationTag& other);
    ~CElevationTag() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CElevationTag& other) const;
    bool operator!=(const CElevationTag& other) const { return !(*this == other); }

    // Stores the texts as given (no parentheses added).
    void Set(const CPt2D& pt, CReal rise, const std::vector<CString>& texts, bool right, bool up);
    const CPt2D& GetPt() const { return m_Pt; }
    const std::vector<CString>& GetTexts() const { return m_Texts; }
    CReal GetRise() const { return m_Rise; }
    bool GetIsRight() const { return m_bRight; }
    bool GetIsUp() const { return m_bUp; }

    // A level as shown: "%.3f", or "±0.000" for a level within the precision of 0.
    static CString FormatLevel(const CReal& level);

    void GenBlock() override;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPt2D m_Pt;
    std::vector<CString> m_Texts;
    CReal m_Rise;
    bool m_bRight = true;
    bool m_bUp = true;
};
