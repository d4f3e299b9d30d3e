// Dimension styles and the drawing's list of them: their stream records and
// the links both ways between a style, its text style and the dimensions
// that use it.
#include "DimStyle.h"

#include <algorithm>
#include <cmath>

#include "Dim.h"
#include "Graph.h"
#include "PtrList.h"
#include "RelationRecord.h"
#include "Stream.h"
#include "TextStyle.h"

QD_IMPLEMENT_OBJ(CDimStyle)

// ---------------------------------------------------------------- CDimStyle

CDimStyle::CDimStyle()
    : m_BaseLineGap(1.5), m_BaseLineOut(0.0), m_EdgeLineOut(2.0), m_EdgeLineOffset(2.0), m_ObliqueLen(1.5),
      m_PropA(1.0) {}

CDimStyle::CDimStyle(const CDimStyle& other) : CDimStyle() {
    *this = other;
}

CDimStyle& CDimStyle::operator=(const CDimStyle& o) {
    if (this == &o) return *this;
    SetID(o.GetID());
    m_Name = o.m_Name;
    m_pGraph = o.m_pGraph;
    m_BaseLineGap = o.m_BaseLineGap;
    m_BaseLineOut = o.m_BaseLineOut;
    m_EdgeLineOut = o.m_EdgeLineOut;
    m_EdgeLineOffset = o.m_EdgeLineOffset;
    m_ObliqueLen = o.m_ObliqueLen;
    m_Precision = o.m_Precision;
    m_PropA = o.m_PropA;
    return *this;
}

CDimStyle::~CDimStyle() {
    // Nothing may keep pointing at a style that is gone.
    for (CDim* d : m_Dims) d->ForgetDimStyle(this);
    if (m_pTextStyle && m_bTextStyleRegistered) m_pTextStyle->RemoveDimStyle(this);
}

CObj* CDimStyle::Clone() const {
    return new CDimStyle(*this);
}

void CDimStyle::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CDimStyle&>(other);
}

CString CDimStyle::GetType() const {
    return CString("DimStyle");
}

CString CDimStyle::GetDesc() const {
    return CString();
}

bool CDimStyle::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CDimStyle&>(other);
}

bool CDimStyle::operator==(const CDimStyle& o) const {
    return m_Name == o.m_Name && GetTextStyle() == o.GetTextStyle() &&
           std::fabs(m_BaseLineGap.toD() - o.m_BaseLineGap.toD()) < CReal::GetPrecision() &&
           m_BaseLineOut == o.m_BaseLineOut && m_EdgeLineOut == o.m_EdgeLineOut &&
           m_EdgeLineOffset == o.m_EdgeLineOffset && m_ObliqueLen == o.m_ObliqueLen && m_PropA == o.m_PropA &&
           m_Precision == o.m_Precision;
}

void CDimStyle::SetDimChg() {
    for (CDim* d : m_Dims)
        if (d->GetDimStyle() == this) d->SetIsChg();
}

void CDimStyle::SetBaseLineGap(const CReal& v) {
    SetDimChg();
    m_BaseLineGap = v;
}
void CDimStyle::SetBaseLineOut(const CReal& v) {
    SetDimChg();
    m_BaseLineOut = v;
}
void CDimStyle::SetEdgeLineOut(const CReal& v) {
    SetDimChg();
    m_EdgeLineOut = v;
}
void CDimStyle::SetEdgeLineOffset(const CReal& v) {
    SetDimChg();
    m_EdgeLineOffset = v;
}
void CDimStyle::SetObliqueLen(const CReal& v) {
    SetDimChg();
    m_ObliqueLen = v;
}
void CDimStyle::SetPrecision(int v) {
    SetDimChg();
    m_Precision = v;
}
void CDimStyle::SetPropA(const CReal& v) {
    SetDimChg();
    m_PropA = v;
}

CTextStyle* CDimStyle::GetTextStyle() const {
    if (!m_pTextStyle && m_pGraph) {
        // The default is entered in its list like any style set, so that the
        // text style's record lists every dimension style that names it.
        m_pTextStyle = m_pGraph->GetDefaultTextStyle();
        m_bTextStyleRegistered = false;
        if (m_pTextStyle) {
            m_pTextStyle->AddDimStyle(const_cast<CDimStyle*>(this));
            m_bTextStyleRegistered = true;
        }
    }
    return m_pTextStyle;
}

void CDimStyle::SetTextStyle(CTextStyle* style) {
    if (style == m_pTextStyle && (m_bTextStyleRegistered || !style)) return;
    if (m_pTextStyle && m_bTextStyleRegistered) m_pTextStyle->RemoveDimStyle(this);
    SetDimChg();
    m_pTextStyle = style;
    m_bTextStyleRegistered = false;
    if (style) {
        style->AddDimStyle(this);
        m_bTextStyleRegistered = true;
    }
}

void CDimStyle::ForgetTextStyle(CTextStyle* style) {
    if (m_pTextStyle == style) {
        SetDimChg();
        m_pTextStyle = nullptr;
        m_bTextStyleRegistered = false;
    }
}

void CDimStyle::SetDefaultDimStyle() {
    m_Name = "Default";
    SetTextStyle(m_pGraph ? m_pGraph->GetDefaultTextStyle() : nullptr);
}

void CDimStyle::AddDim(CDim* dim) {
    m_Dims.push_back(dim);
}

void CDimStyle::RemoveDim(CDim* dim) {
    m_Dims.Erase(dim);
}

void CDimStyle::ForgetDim(CDim* dim) {
    RemoveDim(dim);
}

void CDimStyle::UnBuildRelation() {
    const std::vector<CDim*> dims = m_Dims.TakeAll();
    for (CDim* d : dims) d->ForgetDimStyle(this);
    SetDimChg();
    if (m_pTextStyle && m_bTextStyleRegistered) m_pTextStyle->RemoveDimStyle(this);
    m_pTextStyle = nullptr;
    m_bTextStyleRegistered = false;
}

void CDimStyle::Save(CStream& ar) {
    SaveID(ar);
    ar << m_Name;
    CTextStyle* ts = GetTextStyle();
    int64_t id = ts ? ts->GetID() : 0;
    ar << id;
    ar << m_BaseLineGap << m_BaseLineOut << m_EdgeLineOut << m_EdgeLineOffset << m_ObliqueLen;
    ar << m_Precision;
    ar << m_PropA;
}

void CDimStyle::Load(CStream& ar) {
    LoadID(ar);
    ar >> m_Name;
    int64_t id = 0;
    ar >> id;
    ar >> m_BaseLineGap >> m_BaseLineOut >> m_EdgeLineOut >> m_EdgeLineOffset >> m_ObliqueLen;
    ar >> m_Precision;
    ar >> m_PropA;
    SetTextStyle(m_pGraph ? m_pGraph->GetTextStyle(id) : nullptr);
}

void CDimStyle::SaveRelation(CStream& ar) const {
    SaveRelationRecord(ar, m_Dims.Items());
}

void CDimStyle::LoadRelation(CStream& ar) {
    // The dimensions entered themselves when they loaded.
    m_Dims.Rearrange([&ar](std::vector<CDim*>& v) { LoadRelationRecord(ar, v); });
}

// ---------------------------------------------------------------- CDimStyles

CDimStyles& CDimStyles::operator=(const CDimStyles& other) {
    if (this == &other) return *this;
    m_LastID = other.m_LastID;
    UnBuildRelation();
    DeleteAll();
    for (CDimStyle* src : other.m_Styles) {
        auto* s = new CDimStyle(*src);
        s->SetGraph(m_pGraph);
        m_Styles.push_back(s);
        CTextStyle* srcText = src->GetTextStyle();
        if (srcText && m_pGraph) s->SetTextStyle(m_pGraph->GetTextStyleByName(srcText->GetName()));
    }
    return *this;
}

void CDimStyles::GenDefaultDimStyle() {
    CDimStyle def;
    def.SetGraph(m_pGraph);
    def.SetName("Default");
    m_LastID = 0;
    AddDimStyle(def);
}

CDimStyle* CDimStyles::AddDimStyle(const CDimStyle& style) {
    auto copy = std::make_unique<CDimStyle>(style);
    copy->SetGraph(m_pGraph);
    CDimStyle* added = Append(std::move(copy));
    if (added->GetName().IsEmpty()) {
        CString name;
        name.Format("标注样式%lld", static_cast<long long>(added->GetID()));
        added->SetName(name);
    }
    return added;
}

void CDimStyles::Clear() {
    if (m_Styles.empty()) return;
    CDimStyle keep(*m_Styles.front());
    UnBuildRelation();
    DeleteAll();
    AddDimStyle(keep);
    m_LastID = keep.GetID();
}

void CDimStyles::SetPreviewGraph() {
    CDimStyle* first = GetDefaultDimStyle();
    if (!first) return;
    first->SetTextStyle(m_pGraph ? m_pGraph->GetTextStyleByName("14") : nullptr);
    first->SetPrecision(-1);
}

void CDimStyles::Save(CStream& ar) const {
    int32_t n = int32_t(m_Styles.size());
    ar << n;
    for (CDimStyle* s : m_Styles) s->Save(ar);
    ar << m_LastID;
}

void CDimStyles::Load(CStream& ar, CGraph* graph) {
    m_pGraph = graph;
    const int32_t n = ReadCountAndClear(ar);
    for (int32_t i = 0; i < n; ++i) {
        auto* s = new CDimStyle;
        s->SetGraph(graph);
        m_Styles.push_back(s);
        s->Load(ar);
    }
    ar >> m_LastID;
}
