// The section given by its properties: its making, copying, comparison and
// description.
#include "SecGeneral.h"

CObj* CSecGeneral::CSecGeneralCreate()
{
    return new CSecGeneral;
}

CSecGeneral::CSecGeneral()
{
    m_Data[SEC_A] = 483.9;
    m_Data[SEC_AX] = 483.9;
    m_Data[SEC_AY] = 483.9;
    m_Data[SEC_IX] = 366000.0;
    m_Data[SEC_WX] = 366000.0 / 56.0;
    // The 3.0 mm floor-truss chord keeps the shape, hence the iy, of the
    // 2.3 mm one (Iy 77 800, A 361.3): Iy = A·iy², about 10.42 cm⁴.
    const double iy2 = 77800.0 / 361.3;
    m_Data[SEC_IY] = 483.9 * iy2;
    m_Data[SEC_IT] = 366000.0 + 483.9 * iy2;
    m_Data[SEC_IXR] = 27.5;
    m_Data[SEC_IYR] = 14.7;
    m_Data[SEC_TW] = 3.0;
    SetMachineType(SEC_MACHINE_COLD);
    SetGraphChgFit(); // nothing to draw
}

CObj* CSecGeneral::Clone() const
{
    return new CSecGeneral(*this);
}

void CSecGeneral::CopyFrom(const CObj& other)
{
    if (const CSecGeneral* p = dynamic_cast<const CSecGeneral*>(&other))
        *this = *p;
}

CString CSecGeneral::GetDesc() const
{
    CString s;
    s.Format("PLANKORA %.2f", m_Data.Value(SEC_TW).toD());
    return s;
}

CRt2D CSecGeneral::GetRt2D() const
{
    return CRt2D(CReal(0.0), CReal(0.0), m_Data[SEC_B], m_Data[SEC_H]);
}

bool CSecGeneral::CompSameType(const CObj& other) const
{
    const CSecGeneral* p = dynamic_cast<const CSecGeneral*>(&other);
    return p && CSecBase::operator==(*p) && m_nSecTypeX == p->m_nSecTypeX && m_nSecTypeY == p->m_nSecTypeY;
}
