// One bolt's capacities in tension, shear and bearing (GB 50017-2003 7.2),
// each writing its formula line while a writer is lent.
#include "Bolt.h"

#include "CodeTables.h"
#include "Output.h"

CString CBolt::GetDesc() const
{
    return "Bolt";
}

void CBolt::SetDBoltByIndex(int i)
{
    CPtr<CDBolts> lib = GetDBolts();
    if (!lib || i < 0)
        return;
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it) {
        if (i-- == 0) {
            SetDBolt((*it)->GetID());
            return;
        }
    }
}

void CBolt::Setd(int d)
{
    // Only a bolt that was chosen: the library's default record is left alone.
    CPtr<CDBolt> b = m_Ref.GetHeldEntry();
    if (b)
        b->Setd(d, 1);
}

int CBolt::Getd() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->Getd() : 0;
}

CReal CBolt::Getde() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->Getde() : CReal(0.0);
}

CReal CBolt::Getdo() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->Getdo() : CReal(0.0);
}

CReal CBolt::GetA() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->GetA() : CReal(0.0);
}

CReal CBolt::GetAe() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->GetAe() : CReal(0.0);
}

CReal CBolt::GetP() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->GetP() : CReal(0.0);
}

int CBolt::GetMatGrade() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->GetMatGrade() : 0;
}

CString CBolt::GetMatStrGrade() const
{
    CPtr<CDBolt> b = GetDBolt();
    return b ? b->GetMatStrGrade(true) : CString();
}

int CBolt::GetBoltType() const
{
    CPtr<CDBolts> lib = GetDBolts();
    return lib ? lib->GetBoltType() : 0;
}

int CBolt::GetSurfaceType() const
{
    CPtr<CDBolts> lib = GetDBolts();
    return lib ? lib->GetSurfaceType() : 0;
}

CReal CBolt::GetFriction(int steelType, int code) const
{
    CPtr<CDBolts> lib = GetDBolts();
    return lib ? lib->GetFriction(steelType, code, lib->GetSurfaceType()) : CReal(0.0);
}

CReal CBolt::GetFt(int code) const
{
    return BoltFt(GetBoltType(), GetMatGrade(), code);
}

CReal CBolt::GetFv(int code) const
{
    return BoltFv(GetBoltType(), GetMatGrade(), code);
}

CReal CBolt::GetFc(int steelType, int code) const
{
    return BoltFc(GetBoltType(), steelType, code);
}

CReal CBolt::GetNt(int code) const
{
    COutput* out = GetOutput();
    if (GetBoltType() == CDBolts::BOLT_FRICTION) {
        const CReal P = GetP();
        const CReal Nt = 0.8 * P.toD();
        if (out)
            *out << "N" << sub("t") << "=0.8P=0.8×" << P * 0.001 << "=" << Nt * 0.001 << "kN" << endl;
        return Nt;
    }
    const CReal Ae = GetAe(), ft = GetFt(code);
    const CReal Nt = Ae * ft;
    if (out)
        *out << "N" << sub("t") << "=A" << sub("e") << "f" << sub("t") << "=" << Ae / 100.0 << "×" << ft << " ×10"
             << super("^-1") << "=" << Nt * 0.001 << "kN" << endl;
    return Nt;
}

CReal CBolt::GetNv(int nv, int steelType, bool threadsInShear, int code) const
{
    COutput* out = GetOutput();
    const int type = GetBoltType();
    if (type == CDBolts::BOLT_FRICTION) {
        const CReal mu = GetFriction(steelType, code), P = GetP();
        const CReal Nv = 0.9 * nv * mu.toD() * P.toD();
        if (out)
            *out << "N" << sub("v") << "=0.9n" << sub("f") << "μP="
                 << "0.9×" << nv << "×" << mu << "×" << P * 0.001 << "=" << Nv * 0.001 << "kN" << endl;
        return Nv;
    }
    const CReal fv = GetFv(code);
    if (type == CDBolts::BOLT_BEARING && threadsInShear) {
        const CReal Ae = GetAe();
        const CReal Nv = nv * Ae.toD() * fv.toD();
        if (out)
            *out << "N" << sub("v") << "=n" << sub("v") << "A" << sub("e") << "f" << sub("v") << "=" << nv << "×" << Ae
                 << "×" << fv << " ×10" << super("^-3") << "=" << Nv * 0.001 << "kN" << endl;
        return Nv;
    }
    const CReal A = GetA();
    const CReal Nv = nv * A.toD() * fv.toD();
    if (out)
        *out << "N" << sub("v") << "=n" << sub("v") << "Af" << sub("v") << "=" << nv << "×" << A << "×" << fv << " ×10"
             << super("^-3") << "=" << Nv * 0.001 << "kN" << endl;
    return Nv;
}

CReal CBolt::GetNc(int steelType, const CReal& sumT, int code) const
{
    const CReal fc = GetFc(steelType, code);
    const int d = Getd();
    const CReal Nc = fc.toD() * sumT.toD() * d;
    if (COutput* out = GetOutput())
        *out << "N" << sub("c") << "=tdf" << sub("c") << "=" << sumT << "×" << d << "×" << fc << " ×10" << super("^-3")
             << "=" << Nc * 0.001 << "kN" << endl;
    return Nc;
}

CReal CBolt::Get_Seismfu() const
{
    return BoltSeismFu(GetMatGrade());
}

QD_IMPLEMENT_LELE(CBolt, "Bolt")

template class TLibRef<DBoltRefTraits>;
template class TLibRefEle<DBoltRefTraits>;
