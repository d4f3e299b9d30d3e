// The regular bolt grid: its layout and stored form; the checks and the
// design live in BoltGroupRectCheck.cpp and BoltGroupRectDesign.cpp.
#include "BoltGroupRect.h"

#include <cmath>
#include <vector>

#include "GLine.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBan.h"
#include "Output.h"
#include "SeismicRule.h"

CBoltGroupRect::CBoltGroupRect()
{
    AddRow(1);
    AddRowDist(45.0);
    AddCol(1);
    AddColDist(45.0);
    Set(1, 1, 45.0, 45.0);
}

CBoltGroupRect::CBoltGroupRect(const CBoltGroupRect& other)
    : CBoltGroup(other), m_bFixed(other.m_bFixed), m_RuleForm(other.m_RuleForm)
{
    *this = other;
}

CBoltGroupRect& CBoltGroupRect::operator=(const CBoltGroupRect& other)
{
    if (this == &other)
        return *this;
    CBoltGroup::operator=(other);
    m_nRowNum = other.m_nRowNum;
    m_nColNum = other.m_nColNum;
    m_RowDist1 = other.m_RowDist1;
    m_ColDist1 = other.m_ColDist1;
    Mirror();
    return *this;
}

CBoltGroupRect::~CBoltGroupRect() = default;

CString CBoltGroupRect::GetDesc() const
{
    return CString::Formatted("%dM%d孔Φ%g", m_nRowNum * m_nColNum, m_Bolt.Getd(), m_Bolt.Getdo().toD());
}

void CBoltGroupRect::Save(CStream& ar)
{
    CBoltGroup::Save(ar);
    ar << m_nRowNum << m_nColNum << m_RowDist1 << m_ColDist1;
}

void CBoltGroupRect::Load(CStream& ar)
{
    // The base appends to its lists: start from empty ones so that the
    // stored layout is the whole layout.
    ResetFigure();
    CBoltGroup::Load(ar);
    LoadHeldCount(ar, m_nRowNum, 0, kMostLines);
    LoadHeldCount(ar, m_nColNum, 0, kMostLines);
    ar >> m_RowDist1 >> m_ColDist1;
    Mirror();
}

bool CBoltGroupRect::operator==(const CBoltGroupRect& other) const
{
    return CBoltGroup::operator==(other) && m_nRowNum == other.m_nRowNum && m_nColNum == other.m_nColNum &&
           m_RowDist1 == other.m_RowDist1 && m_ColDist1 == other.m_ColDist1;
}

void CBoltGroupRect::Mirror()
{
    if (m_RowNum.empty())
        m_RowNum.push_back(0);
    if (m_RowDist.empty())
        m_RowDist.push_back(0.0);
    if (m_ColNum.empty())
        m_ColNum.push_back(0);
    if (m_ColDist.empty())
        m_ColDist.push_back(0.0);
    m_RowNum[0] = m_nRowNum;
    m_RowDist[0] = m_RowDist1;
    m_ColNum[0] = m_nColNum;
    m_ColDist[0] = m_ColDist1;
}

void CBoltGroupRect::SetRowNum(int n)
{
    m_nRowNum = n;
    Mirror();
}

void CBoltGroupRect::SetColNum(int n)
{
    m_nColNum = n;
    Mirror();
}

void CBoltGroupRect::SetRowDist(const CReal& d)
{
    m_RowDist1 = d;
    Mirror();
}

void CBoltGroupRect::SetColDist(const CReal& d)
{
    m_ColDist1 = d;
    Mirror();
}

void CBoltGroupRect::Set(int rows, int cols, const CReal& rowDist, const CReal& colDist)
{
    m_nRowNum = rows;
    m_nColNum = cols;
    m_RowDist1 = rowDist;
    m_ColDist1 = colDist;
    Mirror();
}

CRuleTable CBoltGroupRect::Rules(double d0, ERules form)
{
    // A hundredth of a millimetre below the zero bounds is typing, not a
    // layout.
    constexpr double kTyped = 0.01;
    std::vector<SInputRule> r = {
        {IN_ROWS, ERefuse::AtMost, 0.0, "螺栓行数不得小于或者等于零！", 0.0},
        {IN_ROWS, ERefuse::Above, 10.0, "螺栓行数太大了！", 0.0},
        {IN_ROW_PITCH, ERefuse::Below, 0.0, "螺栓行间距不得小于零！", kTyped},
        {IN_ROW_PITCH, ERefuse::Above, 8.0 * d0,
         form == ERules::FlangeSplice ? "螺栓行间距不得大于8倍底螺栓孔径！" : "螺栓行间距不得大于8倍的螺栓孔径！", 0.0},
        {IN_COLS, ERefuse::AtMost, 0.0, "螺栓列数不得小于或者等于零！", 0.0},
        {IN_COLS, ERefuse::Above, 10.0, "螺栓列数太大了！", 0.0},
        {IN_COL_PITCH, ERefuse::Below, 0.0, "螺栓列间距不得小于零！", kTyped},
        {IN_COL_PITCH, ERefuse::Above, 8.0 * d0, "螺栓列间距不得大于8倍的螺栓孔径！", 0.0},
        {IN_ROW_EDGE, ERefuse::AtMost, 0.0, "螺栓群行边距不得小于或者等于零！", kTyped},
        {IN_ROW_EDGE, ERefuse::Above, 4.0 * d0, "螺栓群行边距不得大于4倍的螺栓孔径！", 0.0},
    };
    if (form != ERules::Leg) {
        r.push_back({IN_COL_EDGE, ERefuse::AtMost, 0.0, "螺栓群列边距不得小于或者等于零！", kTyped});
        r.push_back({IN_COL_EDGE, ERefuse::Above, 4.0 * d0, "螺栓群列边距不得大于4倍的螺栓孔径！", 0.0});
    }
    return CRuleTable(std::move(r));
}

bool CBoltGroupRect::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_ROWS: value = m_nRowNum; return true;
    case IN_ROW_PITCH: value = m_RowDist1.toD(); return true;
    case IN_COLS: value = m_nColNum; return true;
    case IN_COL_PITCH: value = m_ColDist1.toD(); return true;
    case IN_ROW_EDGE: value = GetRowEdge().toD(); return FramePlate() != nullptr;
    case IN_COL_EDGE: value = GetColEdge().toD(); return FramePlate() != nullptr;
    default: return false;
    }
}

CPt2D CBoltGroupRect::GetBoltPt(int i, int j) const
{
    return CPt2D(j * m_ColDist1.toD() - (m_nColNum - 1) * m_ColDist1.toD() / 2.0,
                 i * m_RowDist1.toD() - (m_nRowNum - 1) * m_RowDist1.toD() / 2.0);
}

CPt2D CBoltGroupRect::GetLBPt() const
{
    return GetBoltPt(0, 0);
}

CPt2D CBoltGroupRect::GetRBPt() const
{
    return GetBoltPt(0, m_nColNum - 1);
}

CPt2D CBoltGroupRect::GetLTPt() const
{
    return GetBoltPt(m_nRowNum - 1, 0);
}

CPt2D CBoltGroupRect::GetRTPt() const
{
    return GetBoltPt(m_nRowNum - 1, m_nColNum - 1);
}

const CLinkBanRect* CBoltGroupRect::FramePlate() const
{
    return m_LinkBans.empty() ? nullptr : dynamic_cast<const CLinkBanRect*>(m_LinkBans.front());
}

CReal CBoltGroupRect::GetRowEdge() const
{
    const CLinkBanRect* p = FramePlate();
    return p ? (p->GetLy() - (m_nRowNum - 1) * m_RowDist1.toD()) / 2.0 : CReal(0.0);
}

CReal CBoltGroupRect::GetColEdge() const
{
    const CLinkBanRect* p = FramePlate();
    return p ? (p->GetLx() - (m_nColNum - 1) * m_ColDist1.toD()) / 2.0 : CReal(0.0);
}

namespace {
CString LineDesc(const CReal& dist, int n)
{
    return n > 2 ? CString::Formatted("%gX%d", dist.toD(), n) : CString::Formatted("%g", dist.toD());
}
} // namespace

CString CBoltGroupRect::GetRowDesc() const
{
    return LineDesc(m_RowDist1, m_nRowNum);
}

CString CBoltGroupRect::GetColDesc() const
{
    return LineDesc(m_ColDist1, m_nColNum);
}

void CBoltGroupRect::OutputBasicInfo(const CString& prefix, COutput* out) const
{
    if (!out)
        return;
    out->SetPrecision(3);
    CPtr<CDBolt> b = m_Bolt.GetDBolt();
    *out << tab << prefix << (b ? b->GetDefaultDesc(true) : CString()) << endl;
    *out << tab << tab << "排列为：" << m_nRowNum << "行；";
    if (m_nRowNum > 1)
        *out << "行间距" << m_RowDist1 << "mm；";
    *out << m_nColNum << "列；";
    if (m_nColNum > 1)
        *out << "列间距" << m_ColDist1 << "mm；";
    *out << endl;
}

CReal CBoltGroupRect::SumPlateT() const
{
    CReal t;
    for (const ILinkBan* p : m_LinkBans)
        t += p->GetT();
    return t;
}

void CBoltGroupRect::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Bolt");
    CGMani& mani = *graph->GetMani();
    const CReal mark = LEleTextHeight(*graph);
    const int type = GetProjectType(view);
    const CReal h = SumPlateT() / 2.0 + mark / 2.0;
    const CReal r = m_Bolt.Getdo() / 2.0;
    const bool vertical = type == 1 || (view == 2 && GetPlane() == 0);
    std::vector<CPt2D> drawn;
    for (int k = 0; k < GetInsPtNum(); ++k) {
        for (int i = 0; i < m_nRowNum; ++i) {
            for (int j = 0; j < m_nColNum; ++j) {
                const CPt2D c = GetPt(GetBoltPt(i, j), view, k);
                if (type == 0) {
                    bool seen = false;
                    for (const CPt2D& p : drawn)
                        seen = seen || p == c;
                    if (seen)
                        continue;
                    drawn.push_back(c);
                }
                layer.Switch("Axis");
                if (type != 0) {
                    if (vertical)
                        mani.AddLine(CPt2D(c.x, c.y - h), CPt2D(c.x, c.y + h));
                    else
                        mani.AddLine(CPt2D(c.x - h, c.y), CPt2D(c.x + h, c.y));
                } else {
                    mani.AddLine(CPt2D(c.x - r, c.y), CPt2D(c.x + r, c.y));
                    mani.AddLine(CPt2D(c.x, c.y - r), CPt2D(c.x, c.y + r));
                }
                layer.Switch("Bolt");
            }
        }
    }
}

CReal CBoltGroupRect::Get_SeismNu() const
{
    return m_nRowNum * m_nColNum * m_Bolt.GetAe().toD() * m_Bolt.Get_Seismfu().toD();
}

seismic::SBoltUltimate CBoltGroupRect::SeismBolt(seismic::SBearingPly& ply) const
{
    std::vector<const ILinkBan*> plates;
    for (int i = 0; i < GetLinkBanNum(); ++i)
        plates.push_back(GetLinkBan(i));
    ply = seismic::WeakerPly(seismic::AlternatingPlies(plates));
    return SeismBolt(GetSurfaceNum(), ply);
}

seismic::SBoltUltimate CBoltGroupRect::SeismBolt(int nf, const seismic::SBearingPly& ply) const
{
    seismic::SBoltUltimate b;
    b.nf = nf;
    b.Ae = m_Bolt.GetAe().toD();
    b.fub = m_Bolt.Get_Seismfu().toD();
    b.d = m_Bolt.Getd();
    b.tfu = ply.Tfu();
    return b;
}

CReal CBoltGroupRect::Get_SeismVu() const
{
    seismic::SBearingPly ply;
    const seismic::SBoltUltimate b = SeismBolt(ply);
    if (COutput* out = GetOutput()) {
        *out << m_nColNum << "×" << m_nRowNum << "×";
        seismic::WriteBoltUltimate(*out, b, ply);
        *out << "×10" << super("^-3");
    }
    return m_nColNum * m_nRowNum * b.Value();
}

CReal CBoltGroupRect::Get_SeismMx_Vu() const
{
    seismic::SBearingPly ply;
    const seismic::SBoltUltimate b = SeismBolt(ply);
    COutput* out = GetOutput();
    if (out) {
        seismic::WriteBoltUltimate(*out, b, ply);
        *out << "×" << m_nColNum << "×(";
    }
    double sumY = 0.0;
    bool first = true;
    for (int i = 0; i < m_nRowNum; ++i) {
        const double y = GetBoltPt(i, 0).y.toD();
        if (!(y > 0.0))
            continue;
        sumY += y;
        if (out) {
            if (!first)
                *out << "+";
            *out << y;
        }
        first = false;
    }
    if (out)
        *out << ")";
    return b.Value() * m_nColNum * sumY;
}

CReal CBoltGroupRect::Get_SeismNu_Vu(const CReal& theta, const CReal& e) const
{
    const int n = m_nRowNum * m_nColNum;
    const int nv = GetSurfaceNum();
    if (n < 1)
        return 0.0;
    double Sy = 0.0;
    for (int i = 0; i < m_nRowNum; ++i) {
        const double y = GetBoltPt(i, 0).y.toD();
        Sy += y * y;
    }
    Sy *= m_nColNum;
    const double ymax = (m_nRowNum - 1) * m_RowDist1.toD() / 2.0;
    // A single row (or rows in one line) has no lever arm for the moment.
    const double alpha = 1.0 / n + (Sy > 0.0 ? e.toD() * ymax / Sy : 0.0);
    const double beta = std::tan(theta.toD()) / m_nRowNum / m_nColNum / nv;
    const double AeFu = m_Bolt.GetAe().toD() * m_Bolt.Get_Seismfu().toD();
    return std::sqrt(AeFu * AeFu / (alpha * alpha + 3.0 * beta * beta)) / std::cos(theta.toD());
}

QD_IMPLEMENT_LELE(CBoltGroupRect, "LEle.BoltGroupRect")
