// The drawing defaults and one drawing's display settings: their setters and
// stream records.
#include "GEnv.h"

#include <cstdlib>

#include "GEle.h"
#include "Stream.h"
#include "TextMetrics.h"

CGEnv& CGEnv::Inst()
{
    static CGEnv inst;
    return inst;
}

int CGEnv::SetTextAlign(int v)
{
    int old = m_TextAlign;
    m_TextAlign = v;
    return old;
}

int CGEnv::SetDimType(int v)
{
    int old = m_DimType;
    m_DimType = v;
    return old;
}

bool CGEnv::SetIsAutoText(bool v)
{
    bool old = m_bAutoText;
    m_bAutoText = v;
    return old;
}

bool CGEnv::SetIsAutoPosText(bool v)
{
    bool old = m_bAutoPosText;
    m_bAutoPosText = v;
    return old;
}

int CGEnv::SetTextPos(int v)
{
    int old = m_TextPos;
    m_TextPos = v;
    return old;
}

int CGEnv::SetTextAdjustPos(int v)
{
    int old = m_TextAdjustPos;
    m_TextAdjustPos = v;
    return old;
}

void CGEnv::Save(CStream& ar) const
{
    ar << m_TextAlign;
    m_Fill.Save(ar);
    ar << m_BkColor;
    CGEle::SaveFlag(ar, m_bAutoSelFrame);
}

void CGEnv::Load(CStream& ar)
{
    ar >> m_TextAlign;
    m_Fill.Load(ar);
    ar >> m_BkColor;
    m_bAutoSelFrame = CGEle::LoadFlag(ar);
}

CReal CGProp::SetMinTextHwithMM() const
{
    if (m_MinTextUnit == 0)
        return m_MinTextH;
    const int32_t pixels = static_cast<int32_t>(m_MinTextH.toD());
    return CReal(std::abs(CTextMetrics::PixelsToHimetric(pixels)) * 0.01);
}

void CGProp::SetPreviewGraph()
{
    m_bFit = true;
    m_bMinText = true;
    m_MinTextH = 6.0;
    m_MinTextUnit = 1;
}

bool CGProp::operator==(const CGProp& o) const
{
    if (m_bFit != o.m_bFit || m_bMinText != o.m_bMinText)
        return false;
    if (m_bMinText)
        return m_MinTextUnit == o.m_MinTextUnit && m_MinTextH == o.m_MinTextH;
    return true;
}

void CGProp::Save(CStream& ar) const
{
    // First field: IsFit in byte 0 and IsMinText in byte 1.
    unsigned char first[4] = {static_cast<unsigned char>(m_bFit ? 1 : 0),
                              static_cast<unsigned char>(m_bMinText ? 1 : 0), 0, 0};
    for (unsigned char b : first)
        ar << b;
    CGEle::SaveFlag(ar, m_bMinText);
    ar << m_MinTextUnit << m_MinTextProp << m_MinTextH;
}

void CGProp::Load(CStream& ar)
{
    m_bFit = CGEle::LoadFlag(ar);
    m_bMinText = CGEle::LoadFlag(ar);
    ar >> m_MinTextUnit >> m_MinTextProp >> m_MinTextH;
}
