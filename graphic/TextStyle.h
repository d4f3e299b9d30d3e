// Text styles of a drawing: height, italic flag, face and display type, and
// the list of styles a drawing owns (the first is the default "Standard").
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Obj.h"
#include "PtrList.h"
#include "Real.h"
#include "String.h"
#include "StyleList.h"

class CStream;
class CText;

CListPos& TextStylePos(CText* t);
class CDimStyle;
class CGraph;

// The font a style asks for, in the fields of a platform logical font; the
// height is in 0.01 mm (positive: cell height) and the escapement in tenths
// of a degree.
struct CLogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    CString lfFaceName;
};

class CTextStyle : public CObj {
public:
    enum DISPLAY_TYPE : int32_t { DT_DRAWING = 0, DT_FIXED = 1 };

    static CObj* CTextStyleCreate();

    CTextStyle();
    CTextStyle(const CTextStyle& other);
    CTextStyle& operator=(const CTextStyle& other);
    ~CTextStyle() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CTextStyle& other) const;
    bool operator!=(const CTextStyle& other) const { return !(*this == other); }

    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    bool GetIsItalic() const { return m_bItalic; }
    void SetIsItalic(bool italic) { m_bItalic = italic; }
    const CString& GetFaceName() const { return m_FaceName; }
    void SetFaceName(const CString& face) { m_FaceName = face; }
    int GetDisplayType() const { return m_DisplayType; }
    void SetDisplayType(int type) { m_DisplayType = type; }
    CReal GetTextH() const { return m_TextH; }
    void SetTextH(const CReal& h) { m_TextH = h; }
    void SetDefaultTextStyle();

    void GetLogFont(CLogFont& lf) const;
    // Width of a one-line string in millimetres at the style's height.
    CReal GetTextB(const CString& text) const;
    // The height from screen pixels, and back, at the fixed logical resolution.
    void SetDeviceH(long pixels);
    long GetDeviceH() const;

    void AddText(CText* text);
    void RemoveText(CText* text);
    void AddDimStyle(CDimStyle* style);
    void RemoveDimStyle(CDimStyle* style);
    const std::vector<CText*>& GetTexts() const { return m_Texts.Items(); }
    const std::vector<CDimStyle*>& GetDimStyles() const { return m_DimStyles; }

    // Every text and dimension style that uses this style forgets it.
    void UnBuildRelation();
    void SaveRelation(CStream& ar) const;
    void LoadRelation(CStream& ar);

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CString m_Name;
    bool m_bItalic = false;
    CString m_FaceName;
    int32_t m_DisplayType = 0;
    CReal m_TextH;
    TPtrList<CText, &TextStylePos> m_Texts;
    std::vector<CDimStyle*> m_DimStyles;
};

// The ordered, owning list of a drawing's text styles.
class CTextStyles : public TStyleList<CTextStyle> {
public:
    CTextStyles() = default;
    CTextStyles(const CTextStyles& other);
    CTextStyles& operator=(const CTextStyles& other);

    CTextStyle* AddTextStyle(const CTextStyle& style);
    void GenDefaultTextStyle();
    CTextStyle* GetDefaultTextStyle() const { return FirstStyle(); }
    CTextStyle* GetTextStyle(int64_t id) const { return FindByID(id); }
    CTextStyle* GetTextStyleByName(const CString& name) const { return FindByName(name); }
    CReal GetMinTextHInTextStyle() const;
    std::unique_ptr<CTextStyle> RemoveTextStyle(int id) { return TakeOut(id); }
    void Clear();
    void SetPreviewGraph();

    void Save(CStream& ar) const;
    void Load(CStream& ar);
};
