// Drawing one dimension or leader of a section outline on "Dim".
#include "SecDimHelper.h"

#include <cmath>

#include "Dim.h"
#include "GEnv.h"
#include "GLine.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "PolyLine.h"
#include "SecBase.h"
#include "SecHelpers.h"

CSecDimHelper::CSecDimHelper(const CSecBase& sec, const CPt2D& p1, const CPt2D& p2, const CPt2D& pos, int textPos)
    : m_pGraph(sec.m_pGraph.get())
{
    if (!m_pGraph)
        return;
    m_pGraph->SetCurLayer(CString("Dim"));
    m_pDim = m_pGraph->GetMani()->Add(CDim(p1, p2, pos, CString()));
    if (m_pDim)
        m_pDim->SetTextPos(textPos);
}

CSecDimHelper::CSecDimHelper(const CSecBase& sec, const CPt2D& start, const CReal& length, const CReal& angle,
                             const CString& text)
    : m_pGraph(sec.m_pGraph.get())
{
    if (!m_pGraph)
        return;
    CGEnv::Inst().SetFillMode(1);
    m_pGraph->SetCurLayer(CString("Dim"));
    CGMani* mani = m_pGraph->GetMani();
    const double l = length.toD(), a = angle.toD();
    const CPt2D end(start.x.toD() + l * std::cos(a), start.y.toD() + l * std::sin(a));
    mani->AddLine(start, end);

    const double q = l / 4.0, d = kSecPi / 12.0;
    CPolyLine arrow;
    arrow.AddFirstLine(CPt2D(start.x.toD() + q * std::cos(a + d), start.y.toD() + q * std::sin(a + d)), start);
    arrow.AddNextLine(CPt2D(start.x.toD() + q * std::cos(a - d), start.y.toD() + q * std::sin(a - d)));
    arrow.AddCloseLine();
    mani->Add(arrow);

    CText t(end, text, 0.0);
    t.SetTextAlign(LeaderTextAlign(angle));
    mani->Add(t);
    CGEnv::Inst().SetFillMode(0);
}

CSecDimHelper::~CSecDimHelper()
{
    if (m_pGraph)
        m_pGraph->SetCurLayer(CString("Sec"));
}

int CSecDimHelper::LeaderTextAlign(const CReal& angle)
{
    const double s = std::sin(angle.toD()), c = std::cos(angle.toD());
    const double eps = CReal::GetPrecision();
    if (s >= -eps)
        return c >= -eps ? 8 : 10; // TA_LEFT|TA_BOTTOM, TA_RIGHT|TA_BOTTOM
    return c >= -eps ? 0 : 2;      // TA_LEFT|TA_TOP, TA_RIGHT|TA_TOP
}
