// The DXF writer: the template of the program's data, the drawing's layers,
// line type and text style as table records, each element's geometry as
// entities, and the closing message, which counts the elements left out
// because a coordinate or size was no finite number.
#include "DXFOut.h"

#include <cmath>
#include <string>
#include <utility>

#include "AppPath.h"
#include "DXFDrawing.h"
#include "Geometry.h"
#include "Layer.h"

namespace {

const char* const kTextStyle = "StyleSong";

} // namespace

CDXFOut::CDXFOut() = default;

CDXFOut::~CDXFOut()
{
    if (m_pDrawing && !m_bWritten)
        EndOutput();
}

CString CDXFOut::GetTemplatePath()
{
    return GetTemplateDir() + "/Quarv.dxf";
}

int CDXFOut::InitialDXFFile(const CString& templatePath, const CString& outputPath, bool)
{
    m_pDrawing.reset();
    m_bWritten = false;
    m_nLeftOut = 0;
    m_LastError.Empty();
    auto drawing = std::make_unique<CDXFDrawing>();
    std::string err;
    if (!drawing->LoadFromFile(templatePath.str(), &err)) {
        m_LastError = err;
        return 1;
    }
    m_OutputPath = outputPath;
    m_ContinuousHandle = drawing->AddLineType("Continuous", "Solid line");
    // The screen's dotted and dash-dot lines, sized for drawings in
    // millimetres of the structure.
    drawing->AddLineType(LineTypeName(1), "Dashed __ __ __", {100.0, -50.0});
    drawing->AddLineType(LineTypeName(2), "Dash dot __ . __ .", {100.0, -25.0, 0.0, -25.0});
    drawing->AddTextStyle(kTextStyle, "宋体", 0.8, 0.3);
    m_pDrawing = std::move(drawing);
    return 0;
}

bool CDXFOut::EndOutput()
{
    if (!m_pDrawing) {
        if (m_LastError.IsEmpty())
            m_LastError = "no DXF drawing was prepared";
        return false;
    }
    if (m_bWritten)
        return m_LastError.IsEmpty();
    m_bWritten = true;
    std::string err;
    if (!m_pDrawing->SaveToFile(m_OutputPath.str(), &err)) {
        m_LastError = err;
        return false;
    }
    return true;
}

CString CDXFOut::GetExportMessage() const
{
    CString message("输出完毕！");
    if (m_nLeftOut > 0)
        message += CString::Formatted("有%d个图元的坐标或尺寸不是有限数值，未写入。", m_nLeftOut);
    return message;
}

bool CDXFOut::Accept(std::initializer_list<double> values)
{
    if (!m_pDrawing)
        return false;
    for (double v : values) {
        if (!std::isfinite(v)) {
            ++m_nLeftOut;
            return false;
        }
    }
    return true;
}

int CDXFOut::ColorFromWtoA(uint32_t color, int current)
{
    switch (color) {
    case 0x000000:
    case 0xFFFFFF: return 7;
    case 0x0000FF: return 1;
    case 0x00FFFF: return 2;
    case 0x00FF00: return 3;
    case 0xFFFF00: return 4;
    case 0xFF0000: return 5;
    case 0xFF00FF: return 6;
    case 0x808080: return 8;
    case 0xC0C0C0: return 9;
    case 0xFFFFFFFF: return 256;
    default: return current;
    }
}

void CDXFOut::TextAlignFromWtoA(unsigned flags, int& h, int& v)
{
    if ((flags & 6) == 6)
        h = 1;
    else if ((flags & 2) != 0)
        h = 2;
    else
        h = 0;
    // A text aligned at its top must hang from its point, not sit on it.
    v = (flags & 8) != 0 ? 1 : 3;
}

void CDXFOut::WriteLayer(const CLayer& layer)
{
    if (!m_pDrawing)
        return;
    // A layer drawn dotted or dash-dot on screen keeps a broken line type, so
    // that the bars an analysis switched off read as they do on screen.
    m_pDrawing->AddLayer(layer.GetName().str(), ColorFromWtoA(layer.GetColor(), 7), LineTypeName(layer.GetLineType()));
}

void CDXFOut::SetCurrentLayer(const CString& name)
{
    m_LayerName = name;
    if (!m_pDrawing)
        return;
    if (!m_pDrawing->FindTableEntry("LAYER", name.str()).empty())
        m_pDrawing->SetLayer(name.str());
}

const char* CDXFOut::LineTypeName(int lineType)
{
    return lineType == 1 ? "DASHED" : lineType == 2 ? "DASHDOT" : "Continuous";
}

void CDXFOut::SetLineType(int lineType)
{
    // Elements follow their layer's line type in the file.
    m_LineTypeName = LineTypeName(lineType);
}

void CDXFOut::SetColor(uint32_t color)
{
    m_ColorIndex = ColorFromWtoA(color, m_ColorIndex);
    if (m_pDrawing)
        m_pDrawing->SetColor(m_ColorIndex);
}

void CDXFOut::SetTextColor(uint32_t color)
{
    m_TextColorIndex = ColorFromWtoA(color, m_TextColorIndex);
}

void CDXFOut::SetText(const CReal& height, const CReal& rotation)
{
    m_TextHeight = std::fabs(height.toD());
    m_TextRotation = rotation.toD();
}

void CDXFOut::SetTextAlign(unsigned flags)
{
    TextAlignFromWtoA(flags, m_HJust, m_VJust);
}

void CDXFOut::MoveTo(const CReal& x, const CReal& y)
{
    m_CurX = x.toD();
    m_CurY = y.toD();
}

void CDXFOut::LineTo(const CReal& x, const CReal& y)
{
    if (Accept({m_CurX, m_CurY, x.toD(), y.toD()}))
        m_pDrawing->AddLine(m_CurX, m_CurY, 0.0, x.toD(), y.toD(), 0.0);
    m_CurX = x.toD();
    m_CurY = y.toD();
}

void CDXFOut::TextOutA(const CReal& x, const CReal& y, const char* text)
{
    // A text that shows nothing (a symbol's unused slot) is no entity.
    if (!text || std::string(text).find_first_not_of(' ') == std::string::npos)
        return;
    if (!Accept({x.toD(), y.toD(), m_TextHeight, m_TextRotation}))
        return;
    m_pDrawing->AddText(x.toD(), y.toD(), m_TextHeight * 0.8, m_TextRotation, 0.8, m_HJust, m_VJust, kTextStyle, text);
}

void CDXFOut::Rectangle(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y1);
    LineTo(x2, y2);
    LineTo(x1, y2);
    LineTo(x1, y1);
}

void CDXFOut::Rectangle(const CRect& r)
{
    Rectangle(double(r.left), double(r.top), double(r.right), double(r.bottom));
}

void CDXFOut::RectangleSolid(CRect& r)
{
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    const CPoint pts[4] = {CPoint(r.left, r.top), CPoint(r.right, r.top), CPoint(r.right, r.bottom),
                           CPoint(r.left, r.bottom)};
    Solid(pts, 4);
}

void CDXFOut::Solid(const CPoint* pts, int count)
{
    if (!m_pDrawing || pts == nullptr || count < 3)
        return;
    // A solid takes its corners as first, second, fourth, third.
    auto solid = [this](const CPoint& a, const CPoint& b, const CPoint& c, const CPoint& d) {
        const double q[4][2] = {{double(a.x), double(a.y)},
                                {double(b.x), double(b.y)},
                                {double(d.x), double(d.y)},
                                {double(c.x), double(c.y)}};
        m_pDrawing->AddSolid(q);
    };
    if (count <= 4) {
        solid(pts[0], pts[1], pts[2], count == 4 ? pts[3] : pts[2]);
        return;
    }
    // A longer polygon becomes a fan of triangles about its first point.
    for (int i = 1; i + 1 < count; ++i)
        solid(pts[0], pts[i], pts[i + 1], pts[i + 1]);
}

void CDXFOut::Arc(const CReal& cx, const CReal& cy, const CReal& r, const CReal& a1, const CReal& a2)
{
    if (Accept({cx.toD(), cy.toD(), r.toD(), a1.toD(), a2.toD()}))
        m_pDrawing->AddArc(cx.toD(), cy.toD(), r.toD(), a1.toD() * DEG_PER_RAD, a2.toD() * DEG_PER_RAD);
}

void CDXFOut::Arc(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2, const CReal& x3, const CReal& y3,
                  const CReal& x4, const CReal& y4)
{
    CReal l = x1, r = x2, b = y1, t = y2;
    if (l > r)
        std::swap(l, r);
    if (b > t)
        std::swap(b, t);
    const CReal cx = (l + r) / 2.0, cy = (b + t) / 2.0;
    const CReal radius = RealFabs(r - l) / 2.0;
    CReal st = RealAtan2(y3 - cy, x3 - cx);
    if (st < 0.0)
        st += PI2;
    CReal ed = RealAtan2(y4 - cy, x4 - cx);
    if (ed < 0.0)
        ed += PI2;
    if (Accept({cx.toD(), cy.toD(), radius.toD(), st.toD(), ed.toD()}))
        m_pDrawing->AddArc(cx.toD(), cy.toD(), radius.toD(), st.toD() * DEG_PER_RAD, ed.toD() * DEG_PER_RAD);
}

void CDXFOut::Ellipse(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
{
    const double cx = (x1.toD() + x2.toD()) / 2.0, cy = (y1.toD() + y2.toD()) / 2.0;
    const double a = std::fabs(x2.toD() - x1.toD()) / 2.0;
    const double b = std::fabs(y2.toD() - y1.toD()) / 2.0;
    if (!Accept({cx, cy, a, b}))
        return;
    if (CReal(a) == CReal(b))
        m_pDrawing->AddCircle(cx, cy, a);
    else
        m_pDrawing->AddEllipse(cx, cy, a, b);
}

void CDXFOut::Donut(const CReal& cx, const CReal& cy, const CReal& outerR, const CReal& innerR)
{
    if (Accept({cx.toD(), cy.toD(), outerR.toD(), innerR.toD()}))
        m_pDrawing->AddDonut(cx.toD(), cy.toD(), outerR.toD(), innerR.toD());
}

void CDXFOut::Line3D(const CPt3D& p1, const CPt3D& p2)
{
    if (Accept({p1.x.toD(), p1.y.toD(), p1.z.toD(), p2.x.toD(), p2.y.toD(), p2.z.toD()}))
        m_pDrawing->AddLine(p1.x.toD(), p1.y.toD(), p1.z.toD(), p2.x.toD(), p2.y.toD(), p2.z.toD());
}
