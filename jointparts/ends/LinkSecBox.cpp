// The box column end: its walls' width-thickness check and its welds across
// the end.
#include "LinkSecBox.h"

#include "Output.h"
#include "SecBox.h"
#include "WeldButt.h"
#include "WeldFillet.h"

CLinkSecBox::CLinkSecBox()
{
    CLinkSecI::SetSec(CPtr<CSecBase>(new CSecBox), nullptr);
    LinkBan2().ResizeInsPt(2);
}

CLinkSecBox::~CLinkSecBox() = default;

void CLinkSecBox::CheckColWTratio()
{
    const bool q235 = GetSteelCode() == 14;
    const double lo = q235 ? 33 : 27, hi = q235 ? 37 : 32;
    const CReal h = Get(SEC_H), b1 = Get(SEC_B1), tw = Get(SEC_TW), tf1 = Get(SEC_TF1);
    const double r1 = ((b1 - 2.0 * tw) / tf1).toD(), r2 = ((h - 2.0 * tf1) / tw).toD();
    ClearResult();
    COutput* out = GetOutput();
    for (int side = 0; side < 2; ++side) {
        const double r = side == 0 ? r1 : r2;
        if (out) {
            *out << tab;
            if (side == 0)
                *out << "柱一边宽厚比为：(" << b1 << "-"
                     << "2×" << tw << ")/" << tf1 << "=" << r;
            else
                *out << "柱另一边宽厚比为：(" << h << "-"
                     << "2×" << tf1 << ")/" << tw << "=" << r;
        }
        // A stockier wall is never worse: only the upper limit fails.
        const bool passed = std::isfinite(r) && !LEleAboveMax(r, hi);
        WriteWTTail(lo, hi, passed);
        CResultInfo& row = AddCheckRow(
            LROW_DETAIL,
            CString::Formatted(side == 0 ? "柱一边宽厚比为%.1f，限值为%.0f~%g" : "柱另一边宽厚比为%.1f，限值为%.0f~%g",
                               r, lo, hi),
            CString(), CString(), 0.0, 0.0, passed);
        row.m_nKey1 = 0;
    }
}

void CLinkSecBox::InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt* w3, CWeldButt* w4)
{
    // The walls across the width run the full width; the side walls between
    // them, at their own mid-thickness.
    const CReal b1 = Get(SEC_B1), tf1 = Get(SEC_TF1), tw = Get(SEC_TW);
    LinkSecButtAcross(w1, w2, w3, w4, CLine(Line1().GetStPt(), Line4().GetStPt()), LinkSecMidLine(Line1(), Line2()),
                      LinkSecMidLine(Line3(), Line4()), b1, tf1, Get(SEC_H) - 2.0 * tf1, tw, (b1 - tw) / 2.0);
    for (CWeldButt* w : {&w1, &w2, w3, w4})
        if (w)
            w->SetExist(1);
}

void CLinkSecBox::InterSecFillet(CWeldFillet& weld, int flag)
{
    if (flag != 0)
        return;
    const CReal hf = weld.GetH(), h = Get(SEC_H) / 2.0, b = Get(SEC_B1) / 2.0;
    weld.ClearLine();
    weld.AddLine(CLine(h + hf, b, h + hf, -b));
    weld.AddLine(CLine(-h, b, -h, -b));
    weld.AddLine(CLine(h, -b - hf, -h, -b - hf));
    weld.AddLine(CLine(h, b, -h, b));
}

QD_IMPLEMENT_LELE(CLinkSecBox, "LEle.LinkSec.Box")
