// The factory keys of the texts, dimensions, frames and engineering symbols,
// registered and taken away with the drawing library.
#include "RegisterGraphicTextTypes.h"

#include "BreakLine.h"
#include "CrossSectionLine.h"
#include "Dim.h"
#include "DimStyle.h"
#include "ElevationTag.h"
#include "GFrame.h"
#include "GLLStr.h"
#include "GText.h"
#include "TextStyle.h"
#include "WeldEndTag.h"

namespace {

const CObjRuntime::SKey kTextKeys[] = {
    {"GEle.Text", &CText::CTextCreate},
    {"TextStyle", &CTextStyle::CTextStyleCreate},
    {"GEle.Dim", &CDim::CDimCreate},
    {"DimStyle", &CDimStyle::CDimStyleCreate},
    {"GFrame", &CGFrame::CGFrameCreate},
    {"GEle.ElevationTag", &CElevationTag::CElevationTagCreate},
    {"GEle.BreakLine", &CBreakLine::CBreakLineCreate},
    {"GEle.ArcBreakLine", &CArcBreakLine::CArcBreakLineCreate},
    {"GEle.CrossSectionLine", &CCrossSectionLine::CCrossSectionLineCreate},
    {"GEle.SymmetryLine", &CSymmetryLine::CSymmetryLineCreate},
    {"GEle.MapNameLine", &CMapNameLine::CMapNameLineCreate},
    {"GEle.GLLStr", &CGLLStr::CGLLStrCreate},
    {"GEle.GLC", &CGLC::CGLCCreate},
    {"GEle.GLLC", &CGLLC::CGLLCCreate},
    {"GEle.WeldEndTag", &CWeldEndTag::CWeldEndTagCreate},
    {"GEle.WeldFilletEndTag", &CWeldFilletEndTag::CWeldFilletEndTagCreate},
};

} // namespace

void RegisterGraphicTextTypes()
{
    CObjRuntime::Add(kTextKeys);
}

void UnregisterGraphicTextTypes()
{
    CObjRuntime::Remove(kTextKeys);
}
