// The concrete-filled round tube: the Esc table and its interpolation by
// steel ratio, and the section's stiffnesses.
#include "SecRCPipe.h"

#include <cmath>

#include "Mat.h"
#include "Output.h"
#include "SecHelpers.h"
#include "SecPipe.h"

QD_IMPLEMENT_SECCOM(CSecSHP, CSecRCBase, "Sec.RC.SHRound")

CSecSHP::SEsc CSecSHP::m_Esc[CSecSHP::kEscRecords];

namespace {

// Esc (N/mm²) of filled round tubes by steel grade (Q235, Q345, Q390), steel
// ratio 0.04 to 0.20 (rows) and concrete grade C30, C40, C50, C60 (columns).
// Each column grows with the ratio, by steps that shrink evenly, except
// Q235/C30 at 0.19: 70780 stands where its neighbours 59038 and 62485 and
// the steps of the column point to about 60780. Q390/C40 at 0.08 (42374)
// breaks the even steps the same way but still grows. Both are kept as the
// table has them.
const int kEsc[3][17][4] = {
    {{30896, 38197, 43790, 50248},
     {33139, 40423, 46007, 52458},
     {35346, 42609, 48183, 54626},
     {37517, 44755, 50317, 56750},
     {39653, 46862, 52410, 58832},
     {41753, 48929, 54461, 60871},
     {43816, 50956, 56471, 62866},
     {45845, 52944, 58440, 64819},
     {47837, 54892, 60366, 66728},
     {49793, 56800, 62252, 68595},
     {51714, 58669, 64095, 70418},
     {53599, 60498, 65898, 72199},
     {55448, 62287, 67658, 73936},
     {57261, 64036, 69378, 75631},
     {59038, 65746, 71055, 77282},
     {70780, 67417, 72691, 78891},
     {62485, 69047, 74286, 80456}},
    {{27822, 33426, 37725, 42695},
     {30471, 36046, 40331, 45290},
     {33060, 38600, 42869, 47813},
     {35590, 41088, 45337, 50265},
     {38061, 43510, 47736, 52646},
     {40471, 45867, 50067, 54955},
     {42822, 48157, 52328, 57193},
     {45114, 50381, 54520, 59359},
     {47346, 52540, 56644, 61454},
     {49519, 54633, 58698, 63477},
     {51632, 56659, 60683, 65429},
     {53686, 58620, 62600, 67309},
     {55680, 60515, 64447, 69118},
     {57614, 62344, 66226, 70855},
     {59489, 64106, 67935, 72521},
     {61305, 65803, 69575, 74115},
     {63060, 67435, 71147, 75638}},
    {{27409, 32590, 36568, 41169},
     {30232, 35378, 39340, 43928},
     {32983, 38088, 42031, 46602},
     {35665, 40720, 44639, 49191},
     {38275, 42374, 47166, 51696},
     {40816, 45750, 49611, 54116},
     {43285, 48147, 51974, 56451},
     {45685, 50467, 54256, 58702},
     {48013, 52708, 56455, 60867},
     {50272, 54872, 58573, 62949},
     {52459, 56957, 60610, 64945},
     {54577, 58964, 62565, 66857},
     {56623, 60894, 64438, 68684},
     {58599, 62745, 66229, 70427},
     {60505, 64518, 67938, 72085},
     {62340, 66212, 69566, 73658},
     {64105, 67829, 71112, 75147}},
};

void FillValues(CSecSHP::SEsc* table, int group)
{
    for (int i = 0; i < CSecSHP::kEscRecords; ++i)
        table[i].value = kEsc[group][i / 4][i % 4];
}
} // namespace

CSecSHP::CSecSHP()
{
    m_pSec = CPtr<CSecBase>(new CSecPipe);
}

CString CSecSHP::GetDesc() const
{
    return CString("钢管砼") + m_pSec->GetDesc();
}

bool CSecSHP::IsBasicData() const
{
    return m_pSec->IsBasicData();
}

CRt2D CSecSHP::GetRt2D() const
{
    const double D = m_pSec->Dimension(SEC_D).toD();
    return CRt2D(0.0, 0.0, D, D);
}

CReal CSecSHP::GetLinearWeight()
{
    const double D = m_pSec->Get(SEC_D).toD(), T = m_pSec->Get(SEC_T).toD();
    return SteelDensity() * m_pSec->Get(SEC_A).toD() + ConcreteDensity() * kSecPi * (D - 2 * T) * (D - 2 * T) / 4.0;
}

CReal CSecSHP::GetMechanic(int id) const
{
    double Es, Gs, Ec, Gc;
    if (!Moduli(Es, Gs, Ec, Gc))
        return 0.0;
    const CSecBase& t = *m_pSec;
    const double D = t.Get(SEC_D).toD(), T = t.Get(SEC_T).toD();
    const double r = D / 2.0 - T, Ac = kSecPi * r * r, r4 = r * r * r * r;
    switch (id) {
    case SEC_CX:
    case SEC_CY: return D / 2.0;
    case SEC_EA: return Ec * (Ac + Es / Ec * t.Get(SEC_A).toD());
    case SEC_GAX:
    case SEC_GAY: return Gc * (0.9 * Ac + Gs / Gc * t.Get(SEC_AX).toD());
    case SEC_EIX:
    case SEC_EIY: return Ec * (kSecPi * r4 / 4.0 + t.Get(SEC_IX).toD() * (Es / Ec));
    case SEC_GIZ: return Gc * (kSecPi * r4 / 2.0 + Gs / Gc * t.Get(SEC_IT).toD());
    case SEC_STEELRATIO: return t.Get(SEC_A).toD() / Ac * 100.0;
    case SEC_WX:
    case SEC_WY: return GetMechanic(SEC_EIX).toD() / (D / 2.0) / Ec;
    case SEC_IXR:
    case SEC_IYR: return std::sqrt(GetMechanic(SEC_EIX).toD() / GetMechanic(SEC_EA).toD());
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecSHP::OutputBasic(COutput& out)
{
    out << CString("截面含钢率:") << CString("α") << sub(CString("c")) << CString("=")
        << RoundForOutput(SEC_STEELRATIO, GetMechanic(SEC_STEELRATIO), 2, 1.0).toD() << CString("%") << endl;
    out << tab << CString("截面每米质量:") << RoundForOutput(SEC_B, GetLinearWeight() * CReal(100.0), 2, 1.0).toD()
        << CString("kg/m") << endl;
}

CReal CSecSHP::GetSteelRatio() const
{
    const double D = m_pSec->Get(SEC_D).toD(), T = m_pSec->Get(SEC_T).toD();
    const double As = m_pSec->Get(SEC_A).toD();
    return As / (As + kSecPi * (D / 2.0 - T) * (D / 2.0 - T));
}

void CSecSHP::InitEscTable1()
{
    FillValues(m_Esc, 0);
}
void CSecSHP::InitEscTable2()
{
    FillValues(m_Esc, 1);
}
void CSecSHP::InitEscTable3()
{
    FillValues(m_Esc, 2);
}

bool CSecSHP::InitEscTable(int steelCode)
{
    switch (steelCode) {
    case 14: InitEscTable1(); break;
    case 15: InitEscTable2(); break;
    case 16: InitEscTable3(); break;
    default: return false;
    }
    for (int k = 0; k < 17; ++k)
        for (int c = 0; c < 4; ++c) {
            m_Esc[4 * k + c].grade = 3 + 2 * c;
            m_Esc[4 * k + c].ratio = k * 0.01 + 0.04;
        }
    return true;
}

CReal CSecSHP::Get_Esc() const
{
    CPtr<CMat> concrete = GetMat();
    CPtr<CMat> steel = m_pSec->GetMat();
    if (!concrete || !steel)
        return 0.0;
    const int a = concrete->GetTypeDetail();
    const double q = GetSteelRatio().toD();
    if (!InitEscTable(steel->GetTypeDetail()))
        return concrete->GetE();
    if (a < 3 || CReal(q) < 0.04)
        return 30896.0;
    if (a > 9 || CReal(q) > 0.2)
        return 75147.0;
    // A ratio at 0.20 within the tolerance falls on the last row: the two
    // rows interpolated are then the last two, never a row past the table.
    int k = static_cast<int>((q - 0.04) * 100.0);
    if (k < 0)
        k = 0;
    if (k > 15)
        k = 15;
    const int c = (a - 3) / 2;
    auto at = [&](int col) {
        const SEsc &p = m_Esc[4 * k + col], &n = m_Esc[4 * (k + 1) + col];
        const double r0 = p.ratio.toD(), r1 = n.ratio.toD();
        return p.value.toD() + (n.value.toD() - p.value.toD()) * (q - r0) / (r1 - r0);
    };
    if (std::fabs((a - 3) * 0.5 - c) < 0.001)
        return at(c);
    return 0.5 * at(c + 1) + 0.5 * at(c);
}
