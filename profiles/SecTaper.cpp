// The tapered section: its two end sections, their ratios, stored form and
// report lines.
#include "SecTaper.h"

#include <cmath>
#include <memory>

#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "Output.h"
#include "SecI.h"
#include "Stream.h"

namespace {
const char* const kReadError = "文件读取有误，无法完成操作！";

// A deep copy of an end section.
CPtr<CSecBase> CloneSec(const CPtr<CSecBase>& sec)
{
    if (!sec)
        return CPtr<CSecBase>();
    return CPtr<CSecBase>(static_cast<CSecBase*>(sec->Clone()));
}

// An end section read from a stream by its type key; an unknown key or an
// object that is not a section fails the load.
CPtr<CSecBase> LoadSec(CStream& ar)
{
    std::unique_ptr<CObj> obj(CObj::LoadContent(ar));
    CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
    if (!sec)
        throw kReadError;
    obj.release();
    return CPtr<CSecBase>(sec);
}
} // namespace

CObj* CSecTaper::CSecTaperCreate()
{
    return new CSecTaper;
}

CSecTaper::CSecTaper() : m_pSec1(new CSecI), m_pSec2(new CSecI)
{
    m_pSec2->Set(SEC_H, 500.0);
}

CSecTaper::CSecTaper(const CSecTaper& other)
    : CSecBase(other), m_pSec1(CloneSec(other.m_pSec1)), m_pSec2(CloneSec(other.m_pSec2))
{
    ForgetMeasured(); // measured from the end sections too
}

CSecTaper& CSecTaper::operator=(const CSecTaper& other)
{
    if (this == &other)
        return *this;
    CSecBase::operator=(other);
    ForgetMeasured();
    // The ends become copies of the other's, of whatever class they are.
    m_pSec1 = CloneSec(other.m_pSec1);
    m_pSec2 = CloneSec(other.m_pSec2);
    return *this;
}

CSecTaper::~CSecTaper()
{
    m_pSec2 = CPtr<CSecBase>();
    m_pSec1 = CPtr<CSecBase>();
}

CObj* CSecTaper::Clone() const
{
    return new CSecTaper(*this);
}

void CSecTaper::CopyFrom(const CObj& other)
{
    if (const CSecTaper* p = dynamic_cast<const CSecTaper*>(&other))
        *this = *p;
}

bool CSecTaper::CompSameType(const CObj& other) const
{
    const CSecTaper* p = dynamic_cast<const CSecTaper*>(&other);
    return p && *this == *p;
}

bool CSecTaper::operator==(const CSecTaper& other) const
{
    return CSecBase::operator==(other) && m_pSec1->Comp(*other.m_pSec1) && m_pSec2->Comp(*other.m_pSec2);
}

CString CSecTaper::GetDesc() const
{
    const double eps = CReal::GetPrecision();
    CString s;
    const int ids[] = {SEC_H, SEC_B, SEC_TF, SEC_TW};
    for (int k = 0; k < 4; ++k) {
        const double h = m_pSec1->Dimension(ids[k]).toD(), t = m_pSec2->Dimension(ids[k]).toD();
        s.AppendFormat(k == 0 ? "H-%g" : "*%g", h);
        if (std::fabs(h - t) >= eps)
            s.AppendFormat("(%g)", t);
    }
    return s;
}

void CSecTaper::Save(CStream& ar)
{
    SaveCommon(ar);
    m_pSec1->SaveContent(ar);
    m_pSec2->SaveContent(ar);
}

void CSecTaper::Load(CStream& ar)
{
    LoadCommon(ar);
    // Both ends are read before either is installed: a failed load never
    // leaves an empty or half-replaced end.
    CPtr<CSecBase> head = LoadSec(ar);
    CPtr<CSecBase> tail = LoadSec(ar);
    m_pSec1 = head;
    m_pSec2 = tail;
}

void CSecTaper::Output(COutput& out, bool /*detailed*/)
{
    out << tab << CString("截面型号:") << GetDesc() << endl;
    out << tab << CString("截面材料类型:") << GetMatDesc() << endl;
    OutputAdvance(out);
}

void CSecTaper::OutputAdvance(COutput& out)
{
    out << endl << CString("===================================================") << endl;
    out << CString("首截面具体信息:") << endl;
    m_pSec1->Output(out, !m_pSec1->IsBasicData());
    out << endl << CString("---------------------------------------------------") << endl;
    out << CString("尾截面具体信息:") << endl;
    m_pSec2->Output(out, !m_pSec2->IsBasicData());
}

bool CSecTaper::IsBasicData() const
{
    return m_pSec1->IsBasicData() && m_pSec2->IsBasicData();
}

bool CSecTaper::CheckData(CString& msg) const
{
    return m_pSec1->CheckData(msg) && m_pSec2->CheckData(msg);
}

CRt2D CSecTaper::GetRt2D() const
{
    const CReal hh = m_pSec1->Get(SEC_H), ht = m_pSec2->Get(SEC_H);
    auto width = [](const CSecBase& s) {
        const CReal b1 = s.Get(SEC_B1), b2 = s.Get(SEC_B2);
        return b1 > b2 ? b1 : b2;
    };
    const CReal wh = width(*m_pSec1), wt = width(*m_pSec2);
    return CRt2D(CReal(0.0), CReal(0.0), wh > wt ? wh : wt, hh > ht ? hh : ht);
}

void CSecTaper::GenGraph(bool withDims, bool preview) const
{
    if (!InitGraph(withDims, preview))
        return;
    m_bGraphChg = false;
    m_pGraph->SetCurLayer(CString("Dim"));
    CText text;
    text.SetText(CString("          变截面图暂不支持！"));
    m_pGraph->GetMani()->Add(text);
}

CReal CSecTaper::GetTaperRatio() const
{
    const CReal hh = m_pSec1->Get(SEC_H), ht = m_pSec2->Get(SEC_H);
    if (hh > ht)
        return (hh - ht) / ht;
    return (ht - hh) / hh;
}

CReal CSecTaper::GetFlgtoWebAreaRatio() const
{
    if (m_pSec1->GetType() != CString("Sec.Base.I") || m_pSec2->GetType() != CString("Sec.Base.I"))
        return 1.0;
    auto mean = [this](int id) { return (m_pSec1->Get(id).toD() + m_pSec2->Get(id).toD()) / 2.0; };
    const double H = mean(SEC_H), B1 = mean(SEC_B1), B2 = mean(SEC_B2);
    const double Tf1 = mean(SEC_TF1), Tf2 = mean(SEC_TF2), Tw = mean(SEC_TW);
    return (H - Tf1 - Tf2) * Tw / (B1 * Tf1 + B2 * Tf2);
}

int CSecTaper::GetDir() const
{
    return m_pSec1->Get(SEC_H) <= m_pSec2->Get(SEC_H) ? 0 : 1;
}
