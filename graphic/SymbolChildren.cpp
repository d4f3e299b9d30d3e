// The size unit and generated-children set that dimensions and symbols share.
#include "SymbolChildren.h"

#include <cmath>
#include <memory>

#include "GBlock.h"
#include "GText.h"
#include "Graph.h"

namespace SymbolChildren {

CReal Unit(const CGEle& ele, bool propOnlyWhenZero) {
    CGraph* g = ele.GetGraph();
    if (!g) return CReal(1.0);
    double k = g->GetDrawProp().toD() * g->GetMinTextProp().toD();
    if (propOnlyWhenZero && std::fabs(k) < CReal::GetPrecision()) k = g->GetDrawProp().toD();
    return CReal(k);
}

void InitText(CGEditableBlock& block, CText* text, int align) {
    if (CGraph* g = block.GetGraph()) text->SetTextStyle(g->GetCurTextStyle());
    text->SetTextAlign(align);
}

CString Format(const char* format, double value) {
    CString s;
    s.Format(format, value);
    return s;
}

} // namespace SymbolChildren
