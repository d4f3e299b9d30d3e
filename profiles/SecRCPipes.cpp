// The filled tube groups: stiffnesses summed over the tubes with their
// parallel-axis terms.
#include "SecRCPipes.h"

#include <cmath>

#include "Mat.h"
#include "SecRCPipe.h"

QD_IMPLEMENT_SECCOM(CSecSHPP, CSecSHGroup, "Sec.RC.SHPP")
QD_IMPLEMENT_SECCOM(CSecSHPPP, CSecSHGroup, "Sec.RC.SHPPP")
QD_IMPLEMENT_SECCOM(CSecSHPPPP, CSecSHGroup, "Sec.RC.SHPPPP")

void CSecSHGroup::GenGraph(bool withDims, bool preview) const
{
    CSecComGroup::GenGraph(withDims, preview);
    GenMechanic();
}

void CSecSHGroup::GenMechanic() const
{
    const CSecBase* m = Member(0);
    if (!m || m->GetType() != CString("Sec.RC.SHRound") || IsDataInvalid())
        return;
    CPtr<CMat> concrete = m->GetMat();
    const double Ec = concrete ? concrete->GetE().toD() : 0.0;
    if (!(Ec > 0.0))
        return;
    const double n = m_nTubes, d = GetTubeD().toD();
    const double D1 = GetDist1().toD(), D2 = GetDist2().toD();
    const double m35 = m->Get(SEC_EA).toD(), m38 = m->Get(SEC_EIX).toD(), m39 = m->Get(SEC_EIY).toD();
    for (int id : {SEC_EA, SEC_GAX, SEC_GAY, SEC_GIZ})
        m_Data[id] = n * m->Get(id).toD();
    double eix, eiy, wx, wy;
    if (m_nTubes == 2) {
        m_Data[SEC_CX] = D1 / 2.0 + d / 2.0;
        m_Data[SEC_CY] = d / 2.0;
        eix = 2.0 * m38;
        eiy = 2.0 * m39 + 0.5 * m35 * D1 * D1;
        // The pair's section modulus in concrete units, from its transformed
        // stiffness like the other groups' (the tube's stored modulus is the
        // steel tube's modulus alone).
        wx = eix / (d / 2.0) / Ec;
        wy = eiy / (D1 + d) * 2.0 / Ec;
    } else if (m_nTubes == 3) {
        m_Data[SEC_CX] = d / 2.0 + D1 / 2.0;
        m_Data[SEC_CY] = d / 2.0 + D2 / 3.0;
        eix = 3.0 * m38 + 2.0 / 3.0 * m35 * D2 * D2;
        eiy = 3.0 * m39 + 0.5 * m35 * D1 * D1;
        wx = eix / (2.0 * D2 / 3.0 + d / 2.0) / Ec;
        wy = eiy / (D1 + d) * 2.0 / Ec;
    } else {
        m_Data[SEC_CX] = D1 / 2.0 + d / 2.0;
        m_Data[SEC_CY] = D2 / 2.0 + d / 2.0;
        eix = 4.0 * m38 + m35 * D2 * D2;
        eiy = 4.0 * m39 + m35 * D1 * D1;
        wx = eix / (D2 + d) * 2.0 / Ec;
        wy = eiy / (D1 + d) * 2.0 / Ec;
    }
    m_Data[SEC_EIX] = eix;
    m_Data[SEC_EIY] = eiy;
    m_Data[SEC_WX] = wx;
    m_Data[SEC_WY] = wy;
    const double ea = m_Data.Value(SEC_EA).toD();
    m_Data[SEC_IXR] = std::sqrt(eix / ea);
    m_Data[SEC_IYR] = std::sqrt(eiy / ea);
}

CSecSHPP::CSecSHPP() : CSecSHGroup(2)
{
    m_ComData[SEC_D] = 600.0;
    for (int i = 0; i < 2; ++i)
        AppendMember(new CSecSHP);
    GenSecPosList();
}

CSecSHPPP::CSecSHPPP() : CSecSHGroup(3)
{
    m_ComData[SEC_D1] = 600.0;
    m_ComData[SEC_D2] = 500.0;
    for (int i = 0; i < 3; ++i)
        AppendMember(new CSecSHP);
    GenSecPosList();
}

CSecSHPPPP::CSecSHPPPP() : CSecSHGroup(4)
{
    m_ComData[SEC_D1] = 600.0;
    m_ComData[SEC_D2] = 600.0;
    for (int i = 0; i < 4; ++i)
        AppendMember(new CSecSHP);
    GenSecPosList();
}
