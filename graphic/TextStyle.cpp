// Text styles and the drawing's list of them: heights on the device, their
// stream records and the links to the texts and dimension styles that use
// them.
#include "TextStyle.h"

#include <algorithm>
#include <cmath>

#include "DimStyle.h"
#include "GEle.h"
#include "GText.h"
#include "Graph.h"
#include "PtrList.h"
#include "RelationRecord.h"
#include "Stream.h"
#include "TextMetrics.h"

QD_IMPLEMENT_OBJ(CTextStyle)

// ---------------------------------------------------------------- CTextStyle

CTextStyle::CTextStyle() : m_FaceName("Arial"), m_TextH(3.5) {}

CTextStyle::CTextStyle(const CTextStyle& other) : CObj(), m_FaceName("Arial"), m_TextH(3.5) {
    *this = other;
}

CTextStyle& CTextStyle::operator=(const CTextStyle& other) {
    if (this == &other) return *this;
    SetID(other.GetID());
    m_Name = other.m_Name;
    m_bItalic = other.m_bItalic;
    m_TextH = other.m_TextH;
    m_FaceName = other.m_FaceName;
    m_DisplayType = other.m_DisplayType;
    return *this;
}

CTextStyle::~CTextStyle() {
    // Nothing may keep pointing at a style that is gone.
    UnBuildRelation();
}

CObj* CTextStyle::Clone() const {
    return new CTextStyle(*this);
}

void CTextStyle::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CTextStyle&>(other);
}

CString CTextStyle::GetType() const {
    return CString("TextStyle");
}

CString CTextStyle::GetDesc() const {
    return CString();
}

bool CTextStyle::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CTextStyle&>(other);
}

bool CTextStyle::operator==(const CTextStyle& o) const {
    return m_Name == o.m_Name && m_bItalic == o.m_bItalic && m_FaceName == o.m_FaceName &&
           m_DisplayType == o.m_DisplayType && m_TextH == o.m_TextH;
}

void CTextStyle::SetDefaultTextStyle() {
    m_Name = "Standard";
}

void CTextStyle::GetLogFont(CLogFont& lf) const {
    lf = CLogFont();
    lf.lfHeight = int32_t(m_TextH.toD() * 100.0);
    lf.lfWeight = 300;
    lf.lfItalic = m_bItalic ? 1 : 0;
    lf.lfPitchAndFamily = 0x20;
    lf.lfFaceName = "Arial";
}

CReal CTextStyle::GetTextB(const CString& text) const {
    CLogFont lf;
    GetLogFont(lf);
    // The logical font height is the cell height in 0.01 mm.
    double cell = lf.lfHeight * 0.01;
    return CReal(CTextMetrics::Inst().GetTextWidth(std::string(text.GetString()), cell, lf.lfItalic != 0));
}

void CTextStyle::SetDeviceH(long pixels) {
    int32_t hm = CTextMetrics::PixelsToHimetric(int32_t(pixels));
    m_TextH = CReal(std::abs(hm) * 0.01);
}

long CTextStyle::GetDeviceH() const {
    return CTextMetrics::HimetricToPixels(int32_t(m_TextH.toD() * 100.0));
}

void CTextStyle::AddText(CText* text) {
    m_Texts.push_back(text);
}

void CTextStyle::RemoveText(CText* text) {
    m_Texts.Erase(text);
}

void CTextStyle::AddDimStyle(CDimStyle* style) {
    m_DimStyles.push_back(style);
}

void CTextStyle::RemoveDimStyle(CDimStyle* style) {
    EraseOnce(m_DimStyles, style);
}

void CTextStyle::UnBuildRelation() {
    // Work on copies: the texts and styles call back into the lists.
    const std::vector<CText*> texts = m_Texts.TakeAll();
    for (CText* t : texts) t->ForgetTextStyle(this);
    std::vector<CDimStyle*> dims;
    dims.swap(m_DimStyles);
    for (CDimStyle* d : dims) d->ForgetTextStyle(this);
    m_Texts.clear();
    m_DimStyles.clear();
}

void CTextStyle::Save(CStream& ar) {
    SaveID(ar);
    ar << m_Name;
    CGEle::SaveFlag(ar, m_bItalic);
    ar << m_TextH;
    ar << m_FaceName;
    ar << m_DisplayType;
}

void CTextStyle::Load(CStream& ar) {
    LoadID(ar);
    ar >> m_Name;
    m_bItalic = CGEle::LoadFlag(ar);
    ar >> m_TextH;
    ar >> m_FaceName;
    ar >> m_DisplayType;
}

void CTextStyle::SaveRelation(CStream& ar) const {
    SaveRelationRecord(ar, m_Texts.Items());
    SaveRelationRecord(ar, m_DimStyles);
}

void CTextStyle::LoadRelation(CStream& ar) {
    // The texts and dimension styles entered themselves when they loaded.
    m_Texts.Rearrange([&ar](std::vector<CText*>& v) { LoadRelationRecord(ar, v); });
    LoadRelationRecord(ar, m_DimStyles);
}

// ---------------------------------------------------------------- CTextStyles

CTextStyles::CTextStyles(const CTextStyles& other) : TStyleList() {
    *this = other;
}

CTextStyles& CTextStyles::operator=(const CTextStyles& other) {
    if (this == &other) return *this;
    m_LastID = other.m_LastID;
    UnBuildRelation();
    DeleteAll();
    for (CTextStyle* s : other.m_Styles) m_Styles.push_back(new CTextStyle(*s));
    return *this;
}

CTextStyle* CTextStyles::AddTextStyle(const CTextStyle& style) {
    CTextStyle* added = Append(std::make_unique<CTextStyle>(style));
    if (added->GetName().GetLength() == 0) {
        CString name;
        name.Format("文字样式%d", int(uint32_t(added->GetID() & 0xFFFFFFFF)));
        added->SetName(name);
    }
    return added;
}

void CTextStyles::GenDefaultTextStyle() {
    m_LastID = 0;
    CTextStyle def;
    def.SetDefaultTextStyle();
    AddTextStyle(def);
}

CReal CTextStyles::GetMinTextHInTextStyle() const {
    CReal minH(9999.0);
    for (CTextStyle* s : m_Styles)
        if (s->GetTextH() < minH) minH = s->GetTextH();
    return minH;
}

void CTextStyles::Clear() {
    UnBuildRelation();
    if (m_Styles.empty()) return;
    CTextStyle keep(*m_Styles.front());
    DeleteAll();
    AddTextStyle(keep);
    // Styles added later must not reuse the kept identifier.
    if (m_LastID < keep.GetID()) m_LastID = keep.GetID();
}

void CTextStyles::SetPreviewGraph() {
    for (int i = 14; i < 30; i += 2) {
        CTextStyle s;
        CString name;
        name.Format("%d", i);
        s.SetName(name);
        s.SetDeviceH(i);
        AddTextStyle(s);
    }
}

void CTextStyles::Save(CStream& ar) const {
    int32_t n = int32_t(m_Styles.size());
    ar << n;
    for (CTextStyle* s : m_Styles) s->SaveContent(ar);
    ar << m_LastID;
}

void CTextStyles::Load(CStream& ar) {
    const int32_t n = ReadCountAndClear(ar);
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<CObj> obj(CObj::LoadContent(ar));
        auto* style = dynamic_cast<CTextStyle*>(obj.get());
        if (!style) throw "文件读取有误，无法完成操作！";
        obj.release();
        m_Styles.push_back(style);
    }
    ar >> m_LastID;
}
