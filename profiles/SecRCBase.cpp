// The steel-concrete base: the transformed section in concrete units, the
// stiffnesses from the moduli, weight, drawing and stored form.
#include "SecRCBase.h"

#include <algorithm>
#include <cmath>

#include "Dim.h"
#include "GBlock.h"
#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "Output.h"
#include "Stream.h"

CObj* CSecRCBase::CSecRCBaseCreate()
{
    return new CSecRCBase;
}

CSecRCBase::CSecRCBase() = default;

CSecRCBase::CSecRCBase(const CSecRCBase& other) : CSecBase()
{
    *this = other;
}

CSecRCBase& CSecRCBase::operator=(const CSecRCBase& other)
{
    if (this == &other)
        return *this;
    CSecBase::operator=(other);
    ForgetMeasured(); // drawn from the steel section too
    m_pSec = other.m_pSec ? CPtr<CSecBase>(static_cast<CSecBase*>(other.m_pSec->Clone())) : CPtr<CSecBase>();
    return *this;
}

CSecRCBase::~CSecRCBase() = default;

CObj* CSecRCBase::Clone() const
{
    return new CSecRCBase(*this);
}

void CSecRCBase::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSecRCBase&>(other);
}

CString CSecRCBase::GetType() const
{
    return CString("Sec.RC.OtherRC");
}

bool CSecRCBase::operator==(const CSecRCBase& other) const
{
    if (!CSecBase::operator==(other))
        return false;
    if (!m_pSec || !other.m_pSec)
        return !m_pSec && !other.m_pSec;
    return m_pSec->Comp(*other.m_pSec);
}

bool CSecRCBase::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSecRCBase&>(other);
}

void CSecRCBase::ReplaceSec(const CPtr<CSecBase>& sec)
{
    if (m_pSec && sec && m_pSec->GetType() == sec->GetType()) {
        m_pSec->CopyFrom(*sec);
        m_pSec->GenGraph(true, true);
    }
    m_bGraphChg = true;
}

bool CSecRCBase::CheckData(CString& msg) const
{
    if (!m_pSec) {
        msg = CString("钢砼截面没有型钢截面");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- materials

CPtr<CMat> CSecRCBase::GetMat() const
{
    if (!m_pMat) {
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
            m_pMat = mats->GetDefaultConcrete();
    }
    return m_pMat;
}

CString CSecRCBase::GetMatDesc() const
{
    CPtr<CMat> mat = GetMat();
    return mat ? mat->GetName() : CString();
}

bool CSecRCBase::Moduli(double& Es, double& Gs, double& Ec, double& Gc) const
{
    CPtr<CMat> steel = m_pSec ? m_pSec->GetMat() : CPtr<CMat>();
    CPtr<CMat> concrete = GetMat();
    if (!steel || !concrete)
        return false;
    Es = steel->GetE().toD();
    Gs = steel->GetG().toD();
    Ec = concrete->GetE().toD();
    Gc = concrete->GetG().toD();
    return Ec > 0.0 && Gc > 0.0;
}

double CSecRCBase::SteelDensity() const
{
    CPtr<CMat> steel = m_pSec ? m_pSec->GetMat() : CPtr<CMat>();
    return steel ? steel->GetDensity().toD() : 0.0;
}

double CSecRCBase::ConcreteDensity() const
{
    CPtr<CMat> concrete = GetMat();
    return concrete ? concrete->GetDensity().toD() : 0.0;
}

CReal CSecRCBase::GetLinearWeight()
{
    if (!m_pSec)
        return 0.0;
    const double H = m_Data.Value(SEC_H).toD(), B = m_Data.Value(SEC_B).toD();
    const double As = m_pSec->Get(SEC_A).toD();
    return ConcreteDensity() * (H * B - As) + SteelDensity() * As;
}

// ---------------------------------------------------------------- stream

void CSecRCBase::Save(CStream& ar)
{
    // The steel's record carries no key: without a steel section there is
    // nothing a load could read back.
    if (!m_pSec)
        CStream::ThrowWriteError();
    SaveCommon(ar);
    m_pSec->Save(ar);
}

void CSecRCBase::Load(CStream& ar)
{
    if (!m_pSec)
        CStream::ThrowReadError();
    LoadCommon(ar);
    m_pSec->Load(ar);
    m_bGraphChg = true;
}

// ---------------------------------------------------------------- drawing

void CSecRCBase::GenGraph(bool withDims, bool preview) const
{
    if (!InitGraph(withDims, preview))
        return;
    m_bGraphChg = false;
    CGraph& g = *m_pGraph;
    g.SetCurLayer(CString("Sec"));
    const double dx = m_Data[SEC_DXO].toD(), dy = m_Data[SEC_DYO].toD();
    double H, B;
    if (m_Data.Has(SEC_H)) {
        H = m_Data.Value(SEC_H).toD();
        B = m_Data.Value(SEC_B).toD();
        g.GetMani()->AddLine(CPt2D(0.0, 0.0), CPt2D(B, 0.0));
        g.GetMani()->AddLine(CPt2D(B, 0.0), CPt2D(B, H));
        g.GetMani()->AddLine(CPt2D(B, H), CPt2D(0.0, H));
        g.GetMani()->AddLine(CPt2D(0.0, H), CPt2D(0.0, 0.0));
    } else {
        const CRt2D r = m_pSec->GetRt2D();
        H = r.Height().toD();
        B = r.Width().toD();
    }
    m_pSec->GenGraph(false, preview);
    // Steel data that fail their own check leave the steel out, rather than
    // an earlier drawing of other data.
    CPtr<CGraph> sg = m_pSec->IsGraphChanged() ? CPtr<CGraph>() : m_pSec->GetGraph(true, true);
    if (sg) {
        if (CGBlock* block = g.GetMani()->Add(*sg)) {
            const CReal cx = block->GetCx(), cy = block->GetCy();
            block->MoveXY(-cx, -cy);
            block->MoveXY(B / 2.0 + dx, H / 2.0 + dy);
        }
    }
    if (withDims) {
        const double m = CReal(H) > B ? H : B;
        g.SetCurLayer(CString("Dim"));
        const CGEnvKeep keep;
        CGEnv::Inst().SetTextAdjustPos(10);
        CGMani& mani = *g.GetMani();
        mani.Add(CDim(CPt2D(B, 0.0), CPt2D(B, H), CPt2D(B + 0.15 * m, H / 2.0), CString()));
        mani.Add(CDim(CPt2D(0.0, 0.0), CPt2D(B, 0.0), CPt2D(B / 2.0, -0.15 * m), CString()));
        if (CReal(dx) != 0.0)
            mani.Add(
                CDim(CPt2D(B / 2.0, H), CPt2D(B / 2.0 + dx, H), CPt2D(B / 2.0 + dx / 2.0, H + 0.1 * m), CString()));
        if (CReal(dy) != 0.0)
            mani.Add(
                CDim(CPt2D(0.0, H / 2.0), CPt2D(0.0, H / 2.0 + dy), CPt2D(-0.1 * m, H / 2.0 + dy / 2.0), CString()));
        g.SetCurLayer(CString("Sec"));
    }
}

// ---------------------------------------------------------------- properties

CReal CSecRCBase::GetMechanic(int id) const
{
    double Es, Gs, Ec, Gc;
    if (!m_pSec || !Moduli(Es, Gs, Ec, Gc))
        return 0.0;
    const double H = m_Data.Value(SEC_H).toD(), B = m_Data.Value(SEC_B).toD();
    const double Dx = m_Data.Value(SEC_DXO).toD(), Dy = m_Data.Value(SEC_DYO).toD();
    const CSecBase& s = *m_pSec;
    const double As = s.Get(SEC_A).toD();
    const double n = Es / Ec - 1.0, gr = Gs / Gc - 1.0;
    const double A = H * B + n * As;
    const double ex = n * As * Dx / A, ey = n * As * Dy / A;
    switch (id) {
    case SEC_CX: return B / 2.0 + ex;
    case SEC_CY: return H / 2.0 + ey;
    case SEC_A: return A;
    case SEC_AX: return 5.0 / 6.0 * H * B + gr * s.Get(SEC_AX).toD();
    case SEC_AY: return 5.0 / 6.0 * H * B + gr * s.Get(SEC_AY).toD();
    case SEC_IX:
        return B * H * H * H / 12.0 + n * s.Get(SEC_IX).toD() + ey * ey * H * B + (ey - Dy) * (ey - Dy) * n * As;
    case SEC_IY:
        return H * B * B * B / 12.0 + n * s.Get(SEC_IY).toD() + ex * ex * H * B + (ex - Dx) * (ex - Dx) * n * As;
    case SEC_IT: return GetRectIt(H, B).toD() + gr * s.Get(SEC_IT).toD();
    case SEC_EA: return Ec * A;
    case SEC_GAX: return Gc * GetMechanic(SEC_AX).toD();
    case SEC_GAY: return Gc * GetMechanic(SEC_AY).toD();
    case SEC_EIX: return Ec * GetMechanic(SEC_IX).toD();
    case SEC_EIY: return Ec * GetMechanic(SEC_IY).toD();
    case SEC_GIZ: return Gc * GetMechanic(SEC_IT).toD();
    case SEC_STEELRATIO: return As / (H * B) * 100.0;
    case SEC_WX: return GetMechanic(SEC_EIX).toD() / (H / 2.0 + std::fabs(ey)) / Ec;
    case SEC_WY: return GetMechanic(SEC_EIY).toD() / (B / 2.0 + std::fabs(ex)) / Ec;
    case SEC_IXR: return std::sqrt(GetMechanic(SEC_EIX).toD() / GetMechanic(SEC_EA).toD());
    case SEC_IYR: return std::sqrt(GetMechanic(SEC_EIY).toD() / GetMechanic(SEC_EA).toD());
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecRCBase::GenMechanic() const
{
    // Area, shear areas, inertias and torsion come through GetMechanic. The
    // drawing cannot give the rest: the concrete of an encased section is
    // four loose lines without area and a filled tube draws its steel alone,
    // so the drawing's centroid and extreme fibres would be those of the
    // steel.
    CSecBase::GenMechanic();
    if (!m_pSec || !m_pGraph || IsDataInvalid())
        return;
    CGraph& g = *m_pGraph;
    const CRt2D r = g.GetRt2D(CString("Sec"));
    const double w = r.Width().toD(), h = r.Height().toD();
    const double cx = GetMechanic(SEC_CX).toD(), cy = GetMechanic(SEC_CY).toD();
    // The drawing keeps its centroid at the origin, as every section's does.
    g.MoveXY(-cx - r.left.toD(), -cy - r.bottom.toD());
    m_Data[SEC_CX] = cx;
    m_Data[SEC_CY] = cy;
    // Wx and Wy are the moduli of the farther fibre; the nearer fibre's
    // follow from the same inertia.
    auto nearer = [](double modulus, double c, double size) {
        const double far = std::max(c, size - c), near = std::min(c, size - c);
        return near > 0.0 ? modulus * far / near : 0.0;
    };
    for (int id : {SEC_WX, SEC_WY, SEC_IXR, SEC_IYR})
        m_Data[id] = GetMechanic(id);
    m_Data[SEC_WXMAX] = nearer(m_Data.Value(SEC_WX).toD(), cy, h);
    m_Data[SEC_WYMAX] = nearer(m_Data.Value(SEC_WY).toD(), cx, w);
}

// ---------------------------------------------------------------- report

void CSecRCBase::Output(COutput& out, bool /*detailed*/)
{
    out << tab << CString("截面型号:") << GetDesc() << endl;
    out << tab << CString("钢管钢骨砼截面") << endl;
    out << tab << CString("截面砼材料类型:") << GetMatDesc() << endl;
    if (!m_pSec) {
        out << tab << CString("钢砼截面没有型钢截面") << endl;
        return;
    }
    OutputBasic(out);
    OutputMechanic(out);
    OutputOther(out);
}

void CSecRCBase::OutputMechanic(COutput& out)
{
    struct Row {
        int id;
        const char* label;
        int width;
        const char* symbol;
        const char* subscript;
        bool rounded;
        const char* unit;
        const char* power;
    };
    static const Row rows[] = {
        {SEC_CX, "形心距截面左边", 7, "C", "x   ", true, "cm", nullptr},
        {SEC_CY, "形心距截面下边", 7, "C", "y   ", true, "cm", nullptr},
        {SEC_EA, "截面抗压刚度", 9, "EA", "    ", false, "N", nullptr},
        {SEC_GAX, "x向剪切刚度", 10, "GA", "x   ", false, "N", nullptr},
        {SEC_GAY, "y向剪切刚度", 10, "GA", "y   ", false, "N", nullptr},
        {SEC_EIX, "x轴抗弯刚度", 10, "EI", "x   ", false, "N*mm", "^2"},
        {SEC_EIY, "y轴抗弯刚度", 10, "EI", "y   ", false, "N*mm", "^2"},
        {SEC_GIZ, "z轴抗扭刚度", 10, "GI", "z   ", false, "N*mm", "^2"},
        {SEC_WX, "x轴截面抵抗矩", 8, "W", "x   ", true, "cm", "^3"},
        {SEC_WY, "y轴截面抵抗矩", 8, "W", "y   ", true, "cm", "^3"},
        {SEC_IXR, "x轴回转半径", 10, "i", "x   ", true, "cm", nullptr},
        {SEC_IYR, "y轴回转半径", 10, "i", "y   ", true, "cm", nullptr},
    };
    out << endl << tab << CString("截面力学参数如下:") << endl;
    for (const Row& r : rows) {
        const CReal v = GetMechanic(r.id);
        out << CString(r.label) << strwidth(r.width) << CString(r.symbol) << strwidth(1) << sub(CString(r.subscript))
            << CString("=") << (r.rounded ? RoundForOutput(r.id, v, 2, 10.0) : v).toD() << CString(r.unit);
        if (r.power)
            out << super(CString(r.power));
        out << endl;
    }
}

void CSecRCBase::OutputOther(COutput& out)
{
    if (!m_pSec)
        return;
    out << endl << CString("======================================================") << endl;
    out << CString(SteelHeading()) << endl;
    m_pSec->Output(out, !m_pSec->IsBasicData());
}
