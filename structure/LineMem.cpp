// The line member's parameters: stored forms and book text, and the line
// type that picks them.
#include "LineMem.h"

#include <cmath>

#include "MemKind.h"
#include "Output.h"
#include "StreamFlag.h"

namespace {
bool Near(const CReal& a, const CReal& b)
{
    return std::fabs(a.toD() - b.toD()) < CReal::GetPrecision();
}
} // namespace

CStructPara::~CStructPara() = default;

bool CStructPara::operator==(const CStructPara& o) const
{
    return m_bAddSelfWeight == o.m_bAddSelfWeight && m_bAutoSelCode == o.m_bAutoSelCode && m_nCode == o.m_nCode &&
           Near(m_rDeflectLimit2, o.m_rDeflectLimit2) && Near(m_rDeflectLimit3, o.m_rDeflectLimit3) &&
           Near(m_rRigidLimit2, o.m_rRigidLimit2) && Near(m_rRigidLimit3, o.m_rRigidLimit3) && m_nSeqNum == o.m_nSeqNum;
}

void CStructPara::Save(CStream& ar) const
{
    WriteFlag(ar, m_bAddSelfWeight);
    WriteFlag(ar, m_bAutoSelCode);
    ar << m_nCode << m_rDeflectLimit2 << m_rDeflectLimit3 << m_rRigidLimit2 << m_rRigidLimit3 << m_nSeqNum;
}

void CStructPara::Load(CStream& ar)
{
    m_bAddSelfWeight = ReadFlag(ar);
    m_bAutoSelCode = ReadFlag(ar);
    ar >> m_nCode >> m_rDeflectLimit2 >> m_rDeflectLimit3 >> m_rRigidLimit2 >> m_rRigidLimit3 >> m_nSeqNum;
}

void CStructPara::Output(COutput& out) const
{
    out << CString(m_bAddSelfWeight ? "叠加自重；" : "不叠加自重；") << endl;
    if (m_bAutoSelCode)
        out << CString("自动选择验算规范；") << endl;
    else if (m_nCode == 4)
        out << CString("采用《钢结构设计规范 GB50017-2003》进行验算；") << endl;
    else
        out << CString("采用《冷弯薄壁型钢结构技术规范 GB50018-2002》进行验算；") << endl;
    out << CString("2轴的挠度限值为：L/") << m_rDeflectLimit2.toD() << CString("；") << endl;
    out << CString("3轴的挠度限值为：L/") << m_rDeflectLimit3.toD() << CString("；") << endl;
    out << CString("2轴的刚度限值为：") << m_rRigidLimit2.toD() << CString("；") << endl;
    out << CString("3轴的刚度限值为：") << m_rRigidLimit3.toD() << CString("；") << endl;
}

CMemLinePara::~CMemLinePara() = default;

bool CMemLinePara::operator==(const CMemLinePara& o) const
{
    if (!CStructPara::operator==(o))
        return false;
    for (int i = 0; i < 2; ++i)
        if (m_Axis[i].bAuto != o.m_Axis[i].bAuto || m_Axis[i].bWithCoef != o.m_Axis[i].bWithCoef ||
            !Near(m_Axis[i].rCoef, o.m_Axis[i].rCoef) || !Near(m_Axis[i].rLen, o.m_Axis[i].rLen))
            return false;
    return true;
}

void CMemLinePara::Save(CStream& ar) const
{
    CStructPara::Save(ar);
    for (const Axis& a : m_Axis) {
        WriteFlag(ar, a.bAuto);
        WriteFlag(ar, a.bWithCoef);
        ar << a.rCoef << a.rLen;
    }
}

void CMemLinePara::Load(CStream& ar)
{
    CStructPara::Load(ar);
    for (Axis& a : m_Axis) {
        a.bAuto = ReadFlag(ar);
        a.bWithCoef = ReadFlag(ar);
        ar >> a.rCoef >> a.rLen;
    }
}

void CMemLinePara::Output(COutput& out) const
{
    CStructPara::Output(out);
    for (int i = 0; i < 2; ++i) {
        const Axis& a = m_Axis[i];
        const char* axis = i == 0 ? "2" : "3";
        if (a.bAuto)
            out << CString::Formatted("自动计算绕%s轴的计算长度系数；", axis) << endl;
        else if (a.bWithCoef)
            out << CString::Formatted("绕%s轴的计算长度系数为：", axis) << a.rCoef.toD() << CString("；") << endl;
        else
            out << CString::Formatted("绕%s轴的计算长度为：", axis) << a.rLen.toD() << CString("mm；") << endl;
    }
}

CMemLineType::~CMemLineType() = default;

void CMemLineType::SetPara(const CMemLinePara&) {}

CMemLinePara* CMemLineType::GetPara()
{
    if (!m_pDefault)
        m_pDefault.reset(new CMemLinePara);
    return m_pDefault.get();
}

CMemLine::CMemLine()
{
    SetLineType(nullptr);
}

CMemLine::CMemLine(const CMemLine& other) : CMem1D(other)
{
    m_pType.reset(static_cast<CMemLineType*>(other.m_pType->Clone()));
}

CMemLine& CMemLine::operator=(const CMemLine& other)
{
    if (this != &other) {
        CMem1D::operator=(other);
        m_pType.reset(static_cast<CMemLineType*>(other.m_pType->Clone()));
    }
    return *this;
}

CMemLine::~CMemLine() = default;

void CMemLine::SetLineType(CMemLineType* type)
{
    if (!type) {
        CObj* made = CObjCreator::Inst().Create("Mem.1D.Beam");
        type = dynamic_cast<CMemLineType*>(made);
        if (!type) {
            delete made;
            type = new CBeam;
        }
    }
    m_pType.reset(type);
}

CString CMemLine::GetType() const
{
    return m_pType->GetType();
}

bool CMemLine::CompSameType(const CObj& other) const
{
    const CMemLine& o = dynamic_cast<const CMemLine&>(other);
    return CMem1D::operator==(o) && m_pType->Comp(*o.m_pType);
}
