// Writing a drawing as a DXF file: the writer opens a template drawing,
// adds its line type, text style and the drawing's layers as table records,
// receives each element's geometry as entities (in drawing millimetres,
// after the caller's transform) and writes the file at the end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "Point.h"
#include "Pt2D.h"
#include "Pt3D.h"
#include "Real.h"
#include "String.h"

class CDXFDrawing;
class CLayer;

class CDXFOut {
public:
    CDXFOut();
    // Writes the file when that was not done yet (see EndOutput).
    ~CDXFOut();
    CDXFOut(const CDXFOut&) = delete;
    CDXFOut& operator=(const CDXFOut&) = delete;

    // The template that exports start from: Template/Quarv.dxf in the
    // program's folder.
    static CString GetTemplatePath();

    // Opens the template and prepares the drawing; 0 on success, 1 when the
    // template cannot be read (GetLastError says why; later calls then do
    // nothing and no file is written).
    int InitialDXFFile(const CString& templatePath, const CString& outputPath, bool unused = false);
    // Writes the output file (once). False when there is no drawing or the
    // file could not be written: the caller reports the failure instead of
    // announcing a finished export.
    bool EndOutput();
    bool IsBound() const { return m_pDrawing != nullptr; }
    const CString& GetLastError() const { return m_LastError; }
    // Entities left out because a coordinate or size was not a finite number
    // (an ellipse of infinite axis, a line to a point of NaN): no reader
    // could take them, so they are never written, only counted.
    int GetLeftOutCount() const { return m_nLeftOut; }
    // The message that ends an export: "输出完毕！", and how many entities
    // were left out when there were any.
    CString GetExportMessage() const;

    void WriteLayer(const CLayer& layer);
    void SetCurrentLayer(const CString& name);
    void SetLineType(int type);
    void SetColor(uint32_t color);
    void SetTextColor(uint32_t color);
    // Text height (its absolute value) and rotation in degrees.
    void SetText(const CReal& height, const CReal& rotation);
    // Text alignment flags: 0 left, 2 right, 6 centre, 8 bottom (added).
    void SetTextAlign(unsigned flags);

    void MoveTo(const CReal& x, const CReal& y);
    void MoveTo(const CPt2D& p) { MoveTo(p.x, p.y); }
    void LineTo(const CReal& x, const CReal& y);
    void LineTo(const CPt2D& p) { LineTo(p.x, p.y); }
    void TextOutA(const CReal& x, const CReal& y, const char* text);
    void Rectangle(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    void Rectangle(const CRect& r);
    // Normalises the caller's rectangle, then writes it as a solid.
    void RectangleSolid(CRect& r);
    // Three or four points as one solid; more as a fan of solids sharing the first.
    void Solid(const CPoint* pts, int count);
    // Angles in radians.
    void Arc(const CReal& cx, const CReal& cy, const CReal& r, const CReal& a1, const CReal& a2);
    // The arc inscribed in a box, from the direction of (x3, y3) to that of (x4, y4).
    void Arc(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2, const CReal& x3, const CReal& y3,
             const CReal& x4, const CReal& y4);
    // The ellipse inscribed in a box (a circle when the box is square).
    void Ellipse(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    void Donut(const CReal& cx, const CReal& cy, const CReal& outerR, const CReal& innerR);
    void Line3D(const CPt3D& p1, const CPt3D& p2);

    // COLORREF to a DXF colour index; colours outside the table keep current.
    static int ColorFromWtoA(uint32_t color, int current);
    // The DXF line type of a drawing line type (0 solid, 1 dotted, 2 dash-dot).
    static const char* LineTypeName(int lineType);
    // Alignment flags to DXF justifications: horizontal 0 left, 1 centre,
    // 2 right; vertical 3 top, 1 bottom.
    static void TextAlignFromWtoA(unsigned flags, int& h, int& v);

    int GetColorIndex() const { return m_ColorIndex; }
    const CString& GetLayerName() const { return m_LayerName; }

private:
    CString m_LayerName = "0";
    int m_ColorIndex = 7;
    int m_TextColorIndex = 7;
    int m_HJust = 0;
    int m_VJust = 1;
    double m_TextHeight = 1.0;
    double m_TextRotation = 0.0;
    double m_CurX = 0.0;
    double m_CurY = 0.0;
    CString m_LineTypeName = "CONTINUOUS";
    std::unique_ptr<CDXFDrawing> m_pDrawing;
    CString m_ContinuousHandle;
    CString m_OutputPath;
    CString m_LastError;
    bool m_bWritten = false;
    int m_nLeftOut = 0;

    // Whether an entity of these coordinates and sizes is written: false
    // without a drawing, and false (the entity counted as left out) when a
    // value is not finite.
    bool Accept(std::initializer_list<double> values);
};
