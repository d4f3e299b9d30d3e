// The bracket holder: forwarding to the held bracket and swapping its kind
// when the section's shape changes.
#include "BracketHandle.h"

#include "Bracket.h"

CBracket* CBracketHandle::GetBracket()
{
    // The static_cast holds because m_pBracket is filled with brackets only: by the key
    // constructor, which tests with dynamic_cast, by a clone of such a bracket, or by FitKind.
    // Null passes through as null.
    return static_cast<CBracket*>(m_pBracket);
}

const CBracket* CBracketHandle::GetBracket() const
{
    return static_cast<const CBracket*>(m_pBracket);
}

const CLinkBanSec* CBracketHandle::GetFlangeTop() const
{
    // The pointer leads into the held bracket and lasts no longer than it does: assignment to the
    // handle, or a section of the other shape in Load or SetParameter, deletes that bracket.
    return m_pBracket ? &GetBracket()->FlangeTop() : nullptr;
}

const CLinkBanSec* CBracketHandle::GetFlangeBottom() const
{
    return m_pBracket ? &GetBracket()->FlangeBottom() : nullptr;
}

const CLinkBanSec* CBracketHandle::GetWeb() const
{
    return m_pBracket ? &GetBracket()->Web() : nullptr;
}

const CWeldFillet* CBracketHandle::GetWeld() const
{
    return m_pBracket ? &GetBracket()->Weld() : nullptr;
}

CWeldFillet* CBracketHandle::GetWeld()
{
    return m_pBracket ? &GetBracket()->Weld() : nullptr;
}

// The element's own refusal comes first, then the section's, then the weld's; the first text found
// is returned and an empty string means none was given.
CString CBracketHandle::InputRefusal() const
{
    const CString own = CLEle::InputRefusal();
    if (!own.IsEmpty())
        return own;
    // Its section is typed on the section page, as a member's is, and held
    // to what that page takes as a member's is.
    BRACKET_PARAM p;
    // Without a bracket p keeps its default of no section, so the section test is passed over and
    // the null weld below yields an empty string.
    GetParameter(p);
    if (const CPtr<CSecBase> section = p.GetSec())
        if (CString why = section->StoredRefusal(); !why.IsEmpty())
            return why;
    const CWeldFillet* weld = GetWeld();
    return weld ? weld->InputRefusal() : CString();
}

CObj* CBracketHandle::CBracketHandleCreate()
{
    return new CBracketHandle;
}

CBracketHandle::CBracketHandle() : CBracketHandle(CString("LEle.BracketI")) {}

CBracketHandle::CBracketHandle(const CString& key)
{
    CObj* obj = CObjCreator::Inst().Create(key);
    // The cast tells a bracket from another object made under the key. One that is no bracket is
    // deleted below, as nothing else would own it, and the handle stays empty.
    m_pBracket = dynamic_cast<CBracket*>(obj);
    if (!m_pBracket)
        delete obj;
}

CBracketHandle::CBracketHandle(const CBracketHandle& other) : CLEle(other)
{
    // The copy gets a clone of its own, since each handle's destructor deletes what it holds.
    if (other.m_pBracket)
        m_pBracket = static_cast<CLEle*>(other.m_pBracket->Clone());
}

CBracketHandle& CBracketHandle::operator=(const CBracketHandle& other)
{
    // Without this test a self-assignment would delete the bracket and then clone from the deleted
    // object.
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    delete m_pBracket;
    m_pBracket = other.m_pBracket ? static_cast<CLEle*>(other.m_pBracket->Clone()) : nullptr;
    return *this;
}

CBracketHandle::~CBracketHandle()
{
    delete m_pBracket;
}

CObj* CBracketHandle::Clone() const
{
    return new CBracketHandle(*this);
}

void CBracketHandle::CopyFrom(const CObj& other)
{
    if (const CBracketHandle* p = dynamic_cast<const CBracketHandle*>(&other))
        *this = *p;
}

CString CBracketHandle::GetType() const
{
    return m_pBracket ? m_pBracket->GetType() : CString("LEle.BracketHandle");
}

bool CBracketHandle::operator==(const CBracketHandle& other) const
{
    if (!CLEle::operator==(other))
        return false;
    // Two empty handles are equal, an empty and a filled one are not; past this test both brackets
    // exist.
    if (!m_pBracket || !other.m_pBracket)
        return !m_pBracket && !other.m_pBracket;
    return m_pBracket->Comp(*other.GetBracket());
}

bool CBracketHandle::CompSameType(const CObj& other) const
{
    const CBracketHandle* p = dynamic_cast<const CBracketHandle*>(&other);
    return p && *this == *p;
}

void CBracketHandle::Save(CStream& ar)
{
    SaveCommon(ar);
    if (m_pBracket)
        m_pBracket->Save(ar);
}

void CBracketHandle::Load(CStream& ar)
{
    LoadCommon(ar);
    if (!m_pBracket)
        return;
    m_pBracket->Load(ar);
    // The kind is not stored: the section read tells it. A bracket of the
    // other kind takes over everything read, so nothing of the record is
    // lost until the joint generates it again.
    BRACKET_PARAM param;
    GetBracket()->GetParameter(param);
    // The copy must be taken before FitKind, which may delete the bracket just read. If an
    // I-section bracket has read a "Sec.Base.Box" section, FitKind puts a new CBracketX in its
    // place and the copy is then assigned to that.
    const CBracket read(*GetBracket());
    if (FitKind(param))
        *GetBracket() = read;
}

// Needs a bracket, as m_pBracket is used untested; Load and SetParameter return early without one.
// "LEle.Bracket" with "Sec.Base.Box" becomes a CBracketX, and "LEle.BracketX" with "Sec.Base.I" a
// CBracketI. "LEle.Bracket" with "Sec.Base.I" stays as it is, and so does a bracket whose
// parameters have no section.
bool CBracketHandle::FitKind(const BRACKET_PARAM& param)
{
    const CString kind = m_pBracket->GetType();
    const CString sec = param.GetSecType();
    CBracket* replacement = nullptr;
    if (kind != "LEle.BracketX" && sec == "Sec.Base.Box")
        replacement = new CBracketX;
    else if (kind == "LEle.BracketX" && sec == "Sec.Base.I")
        replacement = new CBracketI;
    if (!replacement)
        return false;
    // Nothing is carried over from the old bracket here; the caller fills the new one right after.
    delete m_pBracket;
    m_pBracket = replacement;
    return true;
}

void CBracketHandle::SetID()
{
    // Hands on the identifier the handle has at this moment, so the handle's own has to be set
    // first.
    if (m_pBracket)
        m_pBracket->SetID(GetID());
}

void CBracketHandle::SetParameter(const BRACKET_PARAM& param)
{
    if (!m_pBracket)
        return;
    // The kind is settled first: parameters set before the swap would go into the bracket it
    // deletes.
    FitKind(param);
    GetBracket()->SetParameter(param);
}

void CBracketHandle::GetParameter(BRACKET_PARAM& param) const
{
    if (m_pBracket)
        GetBracket()->GetParameter(param);
}

void CBracketHandle::Generate()
{
    if (m_pBracket)
        GetBracket()->Generate();
}

void CBracketHandle::CheckConstruct()
{
    if (m_pBracket)
        GetBracket()->CheckConstruct();
}

void CBracketHandle::CreateTableItem(LMEM_IN_TABLE& table, int n)
{
    if (m_pBracket)
        GetBracket()->CreateTableItem(table, n);
}

void CBracketHandle::OutputBasicInfo(const CString& caption, COutput* out) const
{
    if (m_pBracket)
        GetBracket()->OutputBasicInfo(caption, out);
}

void CBracketHandle::CopyID(const CBracketHandle&)
{
    // Every bracket kind ignores the other bracket.
}

void CBracketHandle::SetRelation(const CLinkSec* upper, const CLinkSec* lower)
{
    if (m_pBracket)
        GetBracket()->SetRelation(upper, lower);
}

void CBracketHandle::InterSecRibBanInCol(CLinkBanSec& top, CLinkBanSec& bottom)
{
    if (m_pBracket)
        GetBracket()->InterSecRibBanInCol(top, bottom);
}

void CBracketHandle::InterSecRibBanInCol(CLinkBanSec& s1, CLinkBanSec& s2, CLinkBanSec& s3, CLinkBanSec& s4,
                                         CBracketHandle& other)
{
    if (m_pBracket)
        GetBracket()->InterSecRibBanInCol(s1, s2, s3, s4, other.GetBracket());
}

void CBracketHandle::SetLoad(const CReal& n)
{
    if (m_pBracket)
        GetBracket()->SetLoad(n);
}

void CBracketHandle::SetDirection(int d)
{
    if (m_pBracket)
        GetBracket()->SetDirection(d);
}

void CBracketHandle::SetOutput(COutput* out)
{
    CLEle::SetOutput(out);
    if (m_pBracket)
        GetBracket()->SetOutput(out);
}

bool CBracketHandle::AutoDesign()
{
    return m_pBracket ? GetBracket()->AutoDesign() : true;
}

bool CBracketHandle::Check()
{
    // Clearing first keeps a repeated Check from doubling the copied rows, and leaves a handle
    // without a bracket with no old rows.
    ClearResult();
    if (!m_pBracket)
        return true;
    const bool passed = GetBracket()->Check();
    for (const CResultInfo& r : m_pBracket->GetResults())
        AddResult(r);
    return passed;
}

int CBracketHandle::GetDirection() const
{
    return m_pBracket ? GetBracket()->GetDirection() : 0;
}

int CBracketHandle::GetBracketType() const
{
    return m_pBracket ? GetBracket()->GetBracketType() : -1;
}

CReal CBracketHandle::GetLoadArm() const
{
    return m_pBracket ? GetBracket()->GetLoadArm() : CReal(0.0);
}

void CBracketHandle::OutputGraph(const CPtr<CGraph>& graph, int mode, int view, bool dashed) const
{
    if (m_pBracket)
        GetBracket()->OutputGraph(graph, mode, view, dashed);
}

void CBracketHandle::GenDim(const CPtr<CGraph>& graph, int mode, int view) const
{
    if (m_pBracket)
        GetBracket()->GenDim(graph, mode, view);
}

void CBracketHandle::GenText(const CPtr<CGraph>& graph, const CLinkSecI& column, int mode, int view,
                             const CString& ribLabel) const
{
    if (m_pBracket)
        GetBracket()->GenText(graph, column, mode, view, ribLabel);
}

void CBracketHandle::ListLaid(CLaidValues& out) const
{
    CLEle::ListLaid(out);
    if (m_pBracket)
        m_pBracket->ListLaid(out);
}
