// Beam bar schemes and their rows: stored forms, book text and the reading of
// the default file.
#include "SBBeam.h"

#include "Output.h"

// ---------------------------------------------------------------- CSBBeamRow

CSBBeamRow::CSBBeamRow() = default;

CSBBeamRow::~CSBBeamRow() = default;

CObj* CSBBeamRow::Clone() const
{
    return new CSBBeamRow(*this);
}

void CSBBeamRow::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBBeamRow&>(other);
}

CString CSBBeamRow::GetType() const
{
    return "SBBeamRow";
}

CString CSBBeamRow::GetDesc() const
{
    return CString::Formatted("%s+%s", m_cor.GetDesc().c_str(), m_mid.GetDesc().c_str());
}

void CSBBeamRow::Save(CStream& s)
{
    SaveID(s);
    m_mid.Save(s);
    m_cor.Save(s);
    s << m_gap;
}

void CSBBeamRow::Load(CStream& s)
{
    LoadID(s);
    m_mid.Load(s);
    m_cor.Load(s);
    s >> m_gap;
}

bool CSBBeamRow::operator==(const CSBBeamRow& other) const
{
    return m_gap == other.m_gap && m_mid == other.m_mid && m_cor == other.m_cor;
}

bool CSBBeamRow::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBBeamRow&>(other);
}

void CSBBeamRow::Output(COutput& out) const
{
    out << tab << "排中间钢筋信息：" << endl;
    m_mid.Output(out);
    out << endl;
    out << tab << "排端部钢筋信息：" << endl;
    m_cor.Output(out);
}

CObj* CSBBeamRow::CSBBeamRowCreate()
{
    return new CSBBeamRow;
}

// ---------------------------------------------------------------- CSBBeam

CSBBeam::CSBBeam() : m_rows(QD_TOOL_SBLIBS) {}

CSBBeam::~CSBBeam() = default;

CObj* CSBBeam::Clone() const
{
    return new CSBBeam(*this);
}

void CSBBeam::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBBeam&>(other);
}

CString CSBBeam::GetType() const
{
    return "SBBeam";
}

CString CSBBeam::GetDesc() const
{
    if (m_name != "自动")
        return m_name;
    CString desc;
    for (const CPtr<CSBBeamRow>& row : m_rows) {
        if (!desc.IsEmpty())
            desc += "/";
        desc += row->GetDesc();
    }
    return desc;
}

void CSBBeam::Save(CStream& s)
{
    SaveID(s);
    SaveNamedList(s, m_rows, m_name, false);
}

void CSBBeam::Load(CStream& s)
{
    LoadID(s);
    LoadNamedList(s, m_rows, m_name, false, "梁配筋方案");
}

bool CSBBeam::operator==(const CSBBeam& other) const
{
    return SameNamedList(m_rows, m_name, other.m_rows, other.m_name);
}

bool CSBBeam::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBBeam&>(other);
}

CPtr<CSBBeamRow> CSBBeam::GetSBBeamRowByName(const CString& desc) const
{
    return m_rows.FindByName(desc, false, [](const CSBBeamRow& r) { return r.GetDesc(); });
}

void CSBBeam::SetRowGap(const CReal& gap)
{
    for (const CPtr<CSBBeamRow>& row : m_rows)
        row->SetRowGap(gap);
}

void CSBBeam::ClearData()
{
    m_rows.Clear();
    m_rows.SetCounter(0);
}

void CSBBeam::Output(COutput& out) const
{
    out << "配筋方案描述：  " << GetDesc() << endl;
    out << endl;
    out << "该配筋方案有" << static_cast<int>(m_rows.size()) << "排钢筋：" << endl;
    out << endl;
    int i = 1;
    for (const CPtr<CSBBeamRow>& row : m_rows) {
        out << tab << "第" << i++ << "排钢筋信息" << endl;
        row->Output(out);
        out << endl;
    }
}

CObj* CSBBeam::CSBBeamCreate()
{
    return new CSBBeam;
}

// ---------------------------------------------------------------- CSBBeams

CString CSBBeams::GetType() const
{
    return "SBBeams";
}

void CSBBeams::Output(COutput& out) const
{
    OutputLib(out, "钢筋库现没有配筋方案", "该钢筋库现有", "个配筋方案");
}

CObj* CSBBeams::CSBBeamsCreate()
{
    return new CSBBeams;
}

// ---------------------------------------------------------------- CSBBeamsLib

namespace {
const int64_t kBeamRowBytes = 28;
}

bool SBBeamsLibTraits::ReadScheme(CDataFile& file, CSBBeam& scheme)
{
    int32_t rows = 0;
    if (!file.ReadCount(rows, kBeamRowBytes, "梁配筋方案钢筋排数"))
        return false;
    for (int32_t k = 1; k <= rows; ++k) {
        CSB mid, cor;
        float gap = 0.0f;
        if (!ReadSBFromFile(file, mid, "梁配筋方案排中间钢筋") || !ReadSBFromFile(file, cor, "梁配筋方案排端部钢筋") ||
            !file.ReadFloat(gap, "梁配筋方案排距"))
            return false;
        CSBBeamRow row;
        row.SetID(k);
        row.SetDiameter(mid.GetDiameter());
        row.SetGrade(mid.GetGrade());
        row.SetSurface(mid.GetSurface());
        row.SetCorDiameter(cor.GetDiameter());
        row.SetCorGrade(cor.GetGrade());
        row.SetCorSurface(cor.GetSurface());
        row.SetRowGap(static_cast<double>(gap));
        scheme.AddSBBeamRow(row);
    }
    scheme.SetIDGen(rows);
    scheme.SetCurSBBeamRow(1);
    return true;
}

bool SBBeamsLibTraits::SkipScheme(CDataFile& file)
{
    int32_t rows = 0;
    return file.ReadCount(rows, kBeamRowBytes, "梁配筋方案钢筋排数") && file.Skip(rows * kBeamRowBytes, "梁配筋方案");
}

QD_ELEMENT_LIST_TEMPLATES(, CSBBeamRow, EElementCopy::CopyCtor);
QD_SB_TEMPLATES(, CSBBeam, CSBBeams, SBBeamsLibTraits);
