// Each load distribution's split, projection, zero test and stored form, and
// the load list's stored form.
#include "Load.h"

#include <cmath>

#include "BLC.h"
#include "Coord.h"
#include "LoadLink.h"
#include "Output.h"
#include "StoredLists.h"

namespace {

bool Small(const CReal& r)
{
    return std::fabs(r.toD()) < CReal::GetPrecision();
}

// " D1:%gmm" when the length is not zero.
void AppendLength(CString& s, const char* name, const CReal& r)
{
    if (!Small(r))
        s.AppendFormat(" %s:%gmm", name, r.toD());
}

CReal Cos(const CReal& angle)
{
    return CReal(std::cos(angle.toD()));
}

} // namespace

// ---------------------------------------------------------------------------

CLoadType::~CLoadType() = default;
CLoad1DType::~CLoad1DType() = default;
CLoad2DType::~CLoad2DType() = default;

void CLoadType::Split(const CReal&, CPtr<CLoad>&, CPtr<CLoad>&) const {}
void CLoad1DType::Split(const CReal&, CPtr<CLoad>&, CPtr<CLoad>&) const {}

void CLoad0D::Save(CStream& ar)
{
    ar << m_Q1 << m_D.x << m_D.y << m_D.z;
}

void CLoad0D::Load(CStream& ar)
{
    ar >> m_Q1 >> m_D.x >> m_D.y >> m_D.z;
}

CString CLoad0D::GetLoadTypeDesc() const
{
    CString s = CString::Formatted("集中Q1:%gkN", m_Q1.toD() * 0.001);
    AppendLength(s, "D1", m_D.x);
    AppendLength(s, "D2", m_D.y);
    AppendLength(s, "D3", m_D.z);
    return s;
}

void CLoad0D::Project(const CReal& angle, CPtr<CLoad>& target) const
{
    if (target)
        target->Set0D(m_Q1 * Cos(angle), m_D);
}

bool CLoad0D::IsZero() const
{
    return Small(m_Q1);
}

bool CLoad0D::CompSameType(const CObj& other) const
{
    const CLoad0D& o = dynamic_cast<const CLoad0D&>(other);
    return m_Q1 == o.m_Q1 && CPt3D(m_D) == CPt3D(o.m_D);
}

CString CLoad1DUniform::GetLoadTypeDesc() const
{
    return CString::Formatted("均布Q1:%gkN", m_Q1.toD() * 0.001);
}

void CLoad1DUniform::Project(const CReal& angle, CPtr<CLoad>& target) const
{
    if (target)
        target->Set1DUniform(m_Q1 * Cos(angle));
}

bool CLoad1DUniform::IsZero() const
{
    return Small(m_Q1);
}

bool CLoad1DUniform::CompSameType(const CObj& other) const
{
    return m_Q1 == dynamic_cast<const CLoad1DUniform&>(other).m_Q1;
}

CString CLoad1DTri::GetLoadTypeDesc() const
{
    CString s = CString::Formatted("三角Q1:%gkN", m_Q1.toD() * 0.001);
    AppendLength(s, "D", m_D);
    return s;
}

void CLoad1DTri::Project(const CReal& angle, CPtr<CLoad>& target) const
{
    if (target)
        target->Set1DTri(m_D, m_Q1 * Cos(angle));
}

bool CLoad1DTri::IsZero() const
{
    return Small(m_Q1) || Small(m_D);
}

bool CLoad1DTri::CompSameType(const CObj& other) const
{
    const CLoad1DTri& o = dynamic_cast<const CLoad1DTri&>(other);
    return m_D == o.m_D && m_Q1 == o.m_Q1;
}

CString CLoad1DQuad::GetLoadTypeDesc() const
{
    CString s = CString::Formatted("梯形Q1:%gkN", m_Q1.toD() * 0.001);
    AppendLength(s, "D1", m_D1);
    s.AppendFormat(" Q2:%gkN", m_Q2.toD() * 0.001);
    AppendLength(s, "D2", m_D2);
    return s;
}

void CLoad1DQuad::Project(const CReal& angle, CPtr<CLoad>& target) const
{
    if (target) {
        const CReal c = Cos(angle);
        target->Set1DQuad(m_D1, m_D2, m_Q1 * c, m_Q2 * c);
    }
}

bool CLoad1DQuad::IsZero() const
{
    return Small(m_Q1) && Small(m_Q2);
}

bool CLoad1DQuad::CompSameType(const CObj& other) const
{
    const CLoad1DQuad& o = dynamic_cast<const CLoad1DQuad&>(other);
    return m_D1 == o.m_D1 && m_D2 == o.m_D2 && m_Q1 == o.m_Q1 && m_Q2 == o.m_Q2;
}

CLoad1D::CLoad1D() : m_pShape(new CLoad1DUniform) {}

CLoad1D::CLoad1D(const CLoad1D& other)
    : CLoadType(other), m_X1(other.m_X1), m_X2(other.m_X2), m_pShape(static_cast<CLoad1DType*>(other.m_pShape->Clone()))
{
}

CLoad1D& CLoad1D::operator=(const CLoad1D& other)
{
    if (this != &other) {
        CLoadType::operator=(other);
        m_X1 = other.m_X1;
        m_X2 = other.m_X2;
        m_pShape.reset(static_cast<CLoad1DType*>(other.m_pShape->Clone()));
    }
    return *this;
}

CLoad1D::~CLoad1D() = default;

void CLoad1D::Save(CStream& ar)
{
    ar << m_X1 << m_X2;
    m_pShape->SaveContent(ar);
}

void CLoad1D::Load(CStream& ar)
{
    ar >> m_X1 >> m_X2;
    m_pShape.reset(LoadAs<CLoad1DType>(ar));
}

CString CLoad1D::GetLoadTypeDesc() const
{
    CString s = m_pShape->GetLoadTypeDesc();
    AppendLength(s, "X1", m_X1);
    AppendLength(s, "X2", m_X2);
    return s;
}

bool CLoad1D::CompSameType(const CObj& other) const
{
    const CLoad1D& o = dynamic_cast<const CLoad1D&>(other);
    return m_X1 == o.m_X1 && m_X2 == o.m_X2 && m_pShape->Comp(*o.m_pShape);
}

template <class T>
T& CLoad1D::Shape()
{
    T* t = dynamic_cast<T*>(m_pShape.get());
    if (!t) {
        t = new T;
        m_pShape.reset(t);
    }
    return *t;
}

void CLoad1D::SetUniform(const CReal& q1)
{
    Shape<CLoad1DUniform>().m_Q1 = q1;
}

void CLoad1D::SetTri(const CReal& d, const CReal& q1)
{
    CLoad1DTri& t = Shape<CLoad1DTri>();
    t.m_D = d;
    t.m_Q1 = q1;
}

void CLoad1D::SetQuad(const CReal& d1, const CReal& d2, const CReal& q1, const CReal& q2)
{
    CLoad1DQuad& t = Shape<CLoad1DQuad>();
    t.m_D1 = d1;
    t.m_D2 = d2;
    t.m_Q1 = q1;
    t.m_Q2 = q2;
}

bool CLoad2DUniform::CompSameType(const CObj& other) const
{
    return m_Q1 == dynamic_cast<const CLoad2DUniform&>(other).m_Q1;
}

void CLoad2DArbitrary::Save(CStream& ar)
{
    ar << static_cast<int32_t>(m_Values.size());
    for (const CReal& r : m_Values)
        ar << r;
}

void CLoad2DArbitrary::Load(CStream& ar)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0 || static_cast<uint64_t>(n) * 8 > ar.GetRemaining())
        CStream::ThrowReadError();
    m_Values.assign(static_cast<size_t>(n), CReal());
    for (CReal& r : m_Values)
        ar >> r;
}

bool CLoad2DArbitrary::CompSameType(const CObj& other) const
{
    const CLoad2DArbitrary& o = dynamic_cast<const CLoad2DArbitrary&>(other);
    if (m_Values.size() != o.m_Values.size())
        return false;
    for (size_t i = 0; i < m_Values.size(); ++i)
        if (m_Values[i] != o.m_Values[i])
            return false;
    return true;
}

CLoad2D::CLoad2D() : m_pShape(new CLoad2DUniform) {}

CLoad2D::CLoad2D(const CLoad2D& other) : CLoadType(other), m_pShape(static_cast<CLoad2DType*>(other.m_pShape->Clone()))
{
}

CLoad2D& CLoad2D::operator=(const CLoad2D& other)
{
    if (this != &other) {
        CLoadType::operator=(other);
        m_pShape.reset(static_cast<CLoad2DType*>(other.m_pShape->Clone()));
    }
    return *this;
}

CLoad2D::~CLoad2D() = default;

void CLoad2D::Save(CStream& ar)
{
    m_pShape->SaveContent(ar);
}

void CLoad2D::Load(CStream& ar)
{
    m_pShape.reset(LoadAs<CLoad2DType>(ar));
}

bool CLoad2D::CompSameType(const CObj& other) const
{
    return m_pShape->Comp(*dynamic_cast<const CLoad2D&>(other).m_pShape);
}

void CLoad2D::SetUniform(const CReal& q1)
{
    CLoad2DUniform* t = dynamic_cast<CLoad2DUniform*>(m_pShape.get());
    if (!t) {
        t = new CLoad2DUniform;
        m_pShape.reset(t);
    }
    t->m_Q1 = q1;
}

void CLoad2D::SetArbitrary(const std::vector<CReal>& values)
{
    CLoad2DArbitrary* t = dynamic_cast<CLoad2DArbitrary*>(m_pShape.get());
    if (!t) {
        t = new CLoad2DArbitrary;
        m_pShape.reset(t);
    }
    t->m_Values = values;
}

// ---------------------------------------------------------------------------

CSBase::~CSBase() = default;

CLoad::CLoad() : m_pType(new CLoad0D) {}

CLoad::CLoad(const CLoad& other) : m_pType(new CLoad0D)
{
    *this = other;
}

CLoad& CLoad::operator=(const CLoad& other)
{
    if (this != &other) {
        CSBase::operator=(other);
        m_nDir = other.m_nDir;
        m_nCoord = other.m_nCoord;
        m_pBLC = other.m_pBLC;
        m_pType.reset(static_cast<CLoadType*>(other.m_pType->Clone()));
    }
    return *this;
}

CLoad::~CLoad()
{
    CLoadLinks::Forget(this);
}

void CLoad::Save(CStream& ar)
{
    SaveID(ar);
    ar << m_nDir << m_nCoord;
    m_pType->SaveContent(ar);
    // A load without a case stores 0, which no case bears.
    ar << static_cast<int64_t>(m_pBLC ? m_pBLC->GetID() : 0);
}

void CLoad::Load(CStream& ar)
{
    CLoadLinks::CScope scope;
    LoadID(ar);
    int32_t dir = m_nDir, coord = m_nCoord;
    ar >> dir >> coord;
    m_nDir = dir;
    m_nCoord = coord;
    if (ar.IsAttached())
        m_pType.reset(LoadAs<CLoadType>(ar));
    int64_t caseID = 0;
    ar >> caseID;
    if (caseID > 0)
        CLoadLinks::LinkLoad(this, caseID);
    scope.Done();
}

bool CLoad::operator==(const CLoad& other) const
{
    if (m_nDir != other.m_nDir || m_nCoord != other.m_nCoord)
        return false;
    if (!m_pType->Comp(*other.m_pType))
        return false;
    if (!m_pBLC || !other.m_pBLC)
        return !m_pBLC && !other.m_pBLC;
    return m_pBLC->Comp(*other.m_pBLC);
}

namespace {
int LoadOrder(const CString& key)
{
    static const char* const keys[] = {"Load.0D",      "Load.1D.Uniform", "Load.1D.Tri",
                                       "Load.1D.Quad", "Load.2D.Uniform", "Load.2D.Arbitrary"};
    int i = 0;
    for (const char* k : keys) {
        if (key == k)
            return i;
        ++i;
    }
    return i;
}
} // namespace

bool CLoad::operator<(const CLoad& other) const
{
    return LoadOrder(GetLoadType()) < LoadOrder(other.GetLoadType());
}

bool CLoad::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CLoad&>(other);
}

CVec3D CLoad::GetDirVec() const
{
    switch (m_nDir) {
    case 0:
    case 3: return CVec3D(1, 0, 0);
    case 1:
    case 4: return CVec3D(0, 1, 0);
    case 2:
    case 5: return CVec3D(0, 0, 1);
    default: return CVec3D(0, 0, 0);
    }
}

void CLoad::SetBLCPtr(CPtr<CBLC> blc)
{
    m_pBLC = blc;
}

template <class T>
T& CLoad::Make()
{
    T* t = dynamic_cast<T*>(m_pType.get());
    if (!t) {
        t = new T;
        m_pType.reset(t);
    }
    return *t;
}

void CLoad::Set0D(const CReal& q1, const CVec3D& pos)
{
    CLoad0D& t = Make<CLoad0D>();
    t.m_Q1 = q1;
    t.m_D = pos;
}

void CLoad::Set1DDist(const CReal& x1, const CReal& x2)
{
    CLoad1D& t = Make<CLoad1D>();
    t.m_X1 = x1;
    t.m_X2 = x2;
}

void CLoad::Set1DUniform(const CReal& q1)
{
    Make<CLoad1D>().SetUniform(q1);
}

void CLoad::Set1DTri(const CReal& d, const CReal& q1)
{
    Make<CLoad1D>().SetTri(d, q1);
}

void CLoad::Set1DQuad(const CReal& d1, const CReal& d2, const CReal& q1, const CReal& q2)
{
    Make<CLoad1D>().SetQuad(d1, d2, q1, q2);
}

void CLoad::Set2DUniform(const CReal& q1)
{
    Make<CLoad2D>().SetUniform(q1);
}

void CLoad::Set2DArbitrary(const std::vector<CReal>& values)
{
    Make<CLoad2D>().SetArbitrary(values);
}

void CLoad::SetT()
{
    Make<CLoadT>();
}

void CLoad::Get0D(CReal& q1, CVec3D& pos) const
{
    if (const CLoad0D* t = dynamic_cast<const CLoad0D*>(m_pType.get())) {
        q1 = t->m_Q1;
        pos = t->m_D;
    }
}

void CLoad::Get1DDist(CReal& x1, CReal& x2) const
{
    if (const CLoad1D* t = dynamic_cast<const CLoad1D*>(m_pType.get())) {
        x1 = t->m_X1;
        x2 = t->m_X2;
    }
}

void CLoad::Get1DUniform(CReal& q1) const
{
    if (const CLoad1D* t = dynamic_cast<const CLoad1D*>(m_pType.get()))
        if (const CLoad1DUniform* s = dynamic_cast<const CLoad1DUniform*>(&t->GetShape()))
            q1 = s->m_Q1;
}

void CLoad::Get1DTri(CReal& d, CReal& q1) const
{
    if (const CLoad1D* t = dynamic_cast<const CLoad1D*>(m_pType.get()))
        if (const CLoad1DTri* s = dynamic_cast<const CLoad1DTri*>(&t->GetShape())) {
            d = s->m_D;
            q1 = s->m_Q1;
        }
}

void CLoad::Get1DQuad(CReal& d1, CReal& d2, CReal& q1, CReal& q2) const
{
    if (const CLoad1D* t = dynamic_cast<const CLoad1D*>(m_pType.get()))
        if (const CLoad1DQuad* s = dynamic_cast<const CLoad1DQuad*>(&t->GetShape())) {
            d1 = s->m_D1;
            d2 = s->m_D2;
            q1 = s->m_Q1;
            q2 = s->m_Q2;
        }
}

void CLoad::Get2DUniform(CReal& q1) const
{
    if (const CLoad2D* t = dynamic_cast<const CLoad2D*>(m_pType.get()))
        if (const CLoad2DUniform* s = dynamic_cast<const CLoad2DUniform*>(&t->GetShape()))
            q1 = s->m_Q1;
}

void CLoad::Get2DArbitrary(std::vector<CReal>& values) const
{
    if (const CLoad2D* t = dynamic_cast<const CLoad2D*>(m_pType.get()))
        if (const CLoad2DArbitrary* s = dynamic_cast<const CLoad2DArbitrary*>(&t->GetShape()))
            values = s->m_Values;
}

void CLoad::Decompose(const CCoord& coord, CPtr<CLoad>& x, CPtr<CLoad>& y, CPtr<CLoad>& z) const
{
    if (m_nDir < 0 || m_nDir > 5)
        return; // no axis to act along
    CPtr<CLoad>* outs[3] = {&x, &y, &z};
    if (m_nCoord == 1) {
        CPtr<CLoad>& out = *outs[m_nDir % 3];
        out = CPtr<CLoad>(new CLoad(*this));
        out->SetCoordinate(1);
        return;
    }
    const CVec3D dirVec = GetDirVec();
    const CVec3D axes[3] = {coord.GetVecX(), coord.GetVecY(), coord.GetVecZ()};
    const int first = m_nDir < 3 ? 0 : 3;
    for (int k = 0; k < 3; ++k) {
        const CReal angle = dirVec.GetAngle(axes[k]);
        CPtr<CLoad>& out = *outs[k];
        out = CPtr<CLoad>(new CLoad(*this));
        out->Set(first + k, 1);
        m_pType->Project(angle, out);
    }
}

CString CLoad::GetDirName() const
{
    static const char* const global[] = {"X轴", "Y轴", "Z轴", "XX轴", "YY轴", "ZZ轴"};
    static const char* const local[] = {"1轴", "2轴", "3轴", "11轴", "22轴", "33轴"};
    if (m_nDir < 0 || m_nDir > 5)
        return CString();
    return m_nCoord == 0 ? global[m_nDir] : local[m_nDir];
}

void CLoad::Output(COutput& out) const
{
    out << tab;
    if (m_pBLC)
        out << CString::Formatted("工况%s下荷载:", m_pBLC->GetFullSymbol().c_str());
    else
        out << CString("该荷载不属于任何工况");
    out << endl;
    out << tab << CString("荷载坐标系:") << tab << CString(m_nCoord == 0 ? "整体坐标系" : "局部坐标系") << endl;
    out << tab << CString("荷载方向:") << tab << GetDirName() << endl;
    out << tab << CString("荷载描述:") << tab << GetLoadTypeDesc() << endl;
}

// ---------------------------------------------------------------------------

CLoads::CLoads(const CLoads& other) : CObj(other), CStoredList<CLoad>(other), m_Owner(other.m_Owner) {}

CLoads& CLoads::operator=(const CLoads& other)
{
    if (this == &other)
        return *this;
    CObj::operator=(other);
    // Clones first: the other list may share loads with this one.
    std::vector<CLoad*> clones;
    for (const CPtr<CLoad>& p : other.m_List)
        if (p)
            clones.push_back(new CLoad(*p));
    DestroyAll();
    m_Owner.Renew();
    for (CLoad* c : clones)
        m_List.push_back(CPtr<CLoad>(c));
    m_IDGen = other.m_IDGen;
    return *this;
}

CLoads::~CLoads()
{
    CLoadLinks::Forget(this);
    // Loads and cases hold each other: the library that owns the loads
    // takes them out of every holder, so neither side is kept alive by the
    // other once the library is gone.
    LetGoAll(m_Owner.IsSole());
}

void CLoads::Save(CStream& ar)
{
    SaveContents(ar, m_List);
    ar << m_IDGen;
}

void CLoads::Load(CStream& ar)
{
    CLoadLinks::CScope scope;
    CLoadLinks::SetReadingLoads(this);
    DestroyAll();
    m_Owner.Renew();
    LoadContents(ar, m_List);
    ar >> m_IDGen;
    scope.Done();
}

bool CLoads::operator==(const CLoads& other) const
{
    if (m_List.size() != other.m_List.size())
        return false;
    auto b = other.m_List.begin();
    for (auto a = m_List.begin(); a != m_List.end(); ++a, ++b) {
        if (!*a || !*b) {
            if (a->get() != b->get())
                return false;
            continue;
        }
        if (!(*a)->Comp(**b))
            return false;
    }
    return true;
}

bool CLoads::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CLoads&>(other);
}

CPtr<CLoad> CLoads::AddLoad(const CLoad& load)
{
    return Append(new CLoad(load), true);
}

CPtr<CLoad> CLoads::RemoveLoad(int64_t id)
{
    return TakeOut(id);
}
