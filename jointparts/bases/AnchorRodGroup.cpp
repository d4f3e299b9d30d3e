// The anchor rod grid: its input rules, layout, rod tensions in uplift and
// tension, detailing rows, book lines and drawing.
#include "AnchorRodGroup.h"

#include <algorithm>

#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBanSolo.h"
#include "Output.h"

QD_IMPLEMENT_LELE(CAnchorRodGroup, "LEle.AnchorRodGroup")

CAnchorRodGroup::CAnchorRodGroup(const CAnchorRodGroup& other) : CLEle(other), CLEleGrid(other)
{
    *this = other;
}

CAnchorRodGroup& CAnchorRodGroup::operator=(const CAnchorRodGroup& other)
{
    if (this != &other) {
        CLEle::operator=(other);
        m_Rod = other.m_Rod;
        CopyGrid(other);
        m_nType = other.m_nType;
        m_bFix = other.m_bFix;
    }
    return *this;
}

CAnchorRodGroup::~CAnchorRodGroup() = default;

CString CAnchorRodGroup::GetDesc() const
{
    return CString("LEle.AnchorRodGroup");
}

void CAnchorRodGroup::Save(CStream& ar)
{
    SaveCommon(ar);
    m_Rod.Save(ar);
    ar << m_nRows << m_nCols << m_RowDist << m_ColDist << m_nType << static_cast<int32_t>(m_bFix ? 1 : 0);
}

void CAnchorRodGroup::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Rod.Load(ar);
    int32_t fix = 0;
    LoadHeldCount(ar, m_nRows, 1, kMostLines);
    LoadHeldCount(ar, m_nCols, 1, kMostLines);
    ar >> m_RowDist >> m_ColDist >> m_nType >> fix;
    m_bFix = (fix & 0xFF) != 0;
}

bool CAnchorRodGroup::operator==(const CAnchorRodGroup& other) const
{
    return CLEle::operator==(other) && m_Rod == other.m_Rod && SameGrid(other) && m_nType == other.m_nType &&
           m_bFix == other.m_bFix;
}

CRuleTable CAnchorRodGroup::InputRules() const
{
    // The pages compare exactly (tolerance 0): a typed 0.01 is below 0.01.
    std::vector<SInputRule> rules = {{IN_ROWS, ERefuse::Below, 1.0, "锚栓行数不得小于1！", 0.0},
                                     {IN_ROWS, ERefuse::Above, kMostLines, "锚栓行数太大了！", 0.0},
                                     {IN_COLS, ERefuse::Below, 1.0, "锚栓列数不得小于1！", 0.0},
                                     {IN_COLS, ERefuse::Above, kMostLines, "锚栓列数太大了！", 0.0},
                                     // A stored layout kind of none places no rod.
                                     {IN_COUNT, ERefuse::Below, 1.0, "锚栓个数不得小于1！", 0.0}};
    std::vector<SInputRule> layout;
    switch (m_nInputLayout) {
    case INPUT_CENTRED:
        // The rod clears the centre line by half its diameter (whole mm).
        layout = {
            {IN_CENTRE_Y, ERefuse::Below, 1e-6, "锚栓离板中心竖向距离必须大于零！", 0.0},
            {IN_CENTRE_Y, ERefuse::Above, 1000.0, "锚栓离板中心竖向距离不能大于1000 mm！", 0.0},
            {IN_CENTRE_X, ERefuse::Below, static_cast<double>(m_Rod.Getd() / 2), "锚栓离板中心横向距离太小了！", 0.0},
            {IN_CENTRE_X, ERefuse::Above, 1000.0, "锚栓离板中心横向距离不能大于1000 mm！", 0.0}};
        break;
    case INPUT_GRID: {
        const double least = 2.0 * m_Rod.Getdo().toD();
        layout = {{IN_COL_SPACING, ERefuse::Below, least, "锚栓X向间距太小！", 0.0},
                  {IN_COL_SPACING, ERefuse::Above, 1000.0, "锚栓X向间距太大了！", 0.0},
                  {IN_ROW_SPACING, ERefuse::Below, least, "锚栓Y向间距太小！", 0.0},
                  {IN_ROW_SPACING, ERefuse::Above, 1000.0, "锚栓Y向间距太大了！", 0.0}};
        break;
    }
    case INPUT_PLATE:
        layout = {{IN_TWO_COL_SPACING, ERefuse::Below, 0.01, "X向布置两排时，其间距必须大于零！", 0.0},
                  {IN_TWO_ROW_SPACING, ERefuse::Below, 0.01, "Y向布置两排时，其间距必须大于零！", 0.0}};
        break;
    default: break;
    }
    rules.insert(rules.end(), layout.begin(), layout.end());
    return CRuleTable(std::move(rules));
}

bool CAnchorRodGroup::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_ROWS: value = m_nRows; return true;
    case IN_COLS: value = m_nCols; return true;
    case IN_CENTRE_Y: value = m_RowDist.toD() * 0.5; return true;
    case IN_CENTRE_X: value = m_ColDist.toD() * 0.5; return m_nCols == 2;
    case IN_COL_SPACING: value = m_ColDist.toD(); return true;
    case IN_ROW_SPACING: value = m_RowDist.toD(); return true;
    case IN_TWO_COL_SPACING: value = m_ColDist.toD(); return m_nCols == 2;
    case IN_TWO_ROW_SPACING: value = m_RowDist.toD(); return m_nRows == 2;
    case IN_COUNT: value = GetCount(); return true;
    default: return CLEle::InputValue(field, value);
    }
}

int CAnchorRodGroup::GetCount() const
{
    switch (m_nType) {
    case LAY_GRID: return m_nRows * m_nCols;
    case LAY_PERIMETER: return m_nRows * m_nCols - std::max(m_nRows - 2, 0) * std::max(m_nCols - 2, 0);
    default: return 0;
    }
}

bool CAnchorRodGroup::HasAnchor(int i, int j) const
{
    if (m_nType == LAY_GRID)
        return true;
    if (m_nType == LAY_PERIMETER)
        return i == 0 || i == m_nRows - 1 || j == 0 || j == m_nCols - 1;
    return false;
}

CPt2D CAnchorRodGroup::GetAnchorPt(int i, int j, int view) const
{
    const CPt2D p((j - (m_nCols - 1) / 2.0) * m_ColDist.toD(), (i - (m_nRows - 1) / 2.0) * m_RowDist.toD());
    // A group not yet placed stands at the origin of its own plane.
    return GetInsPtNum() > 0 ? GetPt(p, view, 0) : p;
}

int CAnchorRodGroup::GetAnchorNum() const
{
    CPtr<CAnchorRods> lib = m_Rod.GetAnRods();
    return lib ? static_cast<int>(lib->GetDBoltNum()) : 0;
}

void CAnchorRodGroup::OutputBasicInfo(const CString& title, COutput* out) const
{
    if (!out)
        return;
    *out << tab << title << "个数：" << GetCount() << endl;
    *out << tab << tab << "采用锚栓：" << m_Rod.GetName() << endl;
}

void CAnchorRodGroup::OutputArray() const
{
    COutput* out = GetOutput();
    if (!out)
        return;
    *out << tab << tab << "排列为：" << m_nRows << "行；";
    if (m_nRows > 1)
        *out << "行间距" << m_RowDist.toD() << "mm；";
    *out << m_nCols << "列；";
    if (m_nCols > 1)
        *out << "列间距" << m_ColDist.toD() << "mm；";
    *out << endl;
}

void CAnchorRodGroup::OutputGraphAnchorRodGroup(const CPtr<CGraph>& graph, const CLinkBanSolo& plate, int n, int view,
                                                bool dashed, const CReal& depth) const
{
    if (!graph || m_nType != LAY_PERIMETER || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Bolt");
    const CReal centre((m_nCols + 1) / 2 - 1);
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < m_nCols; ++j) {
            if (!HasAnchor(i, j))
                continue;
            int variant = 0;
            if (view == 1) {
                const CReal col(j);
                variant = col < centre ? 1 : (col == centre ? 2 : 3);
            }
            m_Rod.OutputGraphAnchorRod(GetAnchorPt(i, j, view), graph, plate, n, variant, dashed, depth, m_nCols == 1);
        }
}

void CAnchorRodGroup::WriteRodLines(int m) const
{
    COutput* out = GetOutput();
    *out << tab << "锚栓个数：m=" << m << "个；" << endl;
    *out << tab << "锚栓采用：" << m_Rod.GetName() << endl;
}

int CAnchorRodGroup::PullOutVerdict(double f)
{
    const double Nt = GetNt().toD();
    const bool passed = LEleRatioPasses(LEleRatio(f, Nt)) || f <= 0.0;
    if (COutput* out = GetOutput()) {
        *out << tab << "锚栓的抗拔力：N" << sub("t") << "=" << Nt * 0.001 << "kN" << endl;
        *out << tab << f * 0.001 << (passed ? " <= " : " > ") << Nt * 0.001;
        WriteVerdict(passed);
        *out << endl;
    }
    AddCheckRow(LROW_DETAIL, "抗拔承载力", CString::Formatted("承受上拔力%.2f", f * 0.001),
                CString::Formatted("%.2f", Nt * 0.001), f, Nt, passed);
    return passed ? 1 : 0;
}

int CAnchorRodGroup::CheckPullOut(const CReal& fd, const CReal& fw, const CReal& fb)
{
    ClearResult();
    const int m = GetCount();
    const double f = (1.4 * (fw.toD() + fb.toD()) - fd.toD()) / m;
    if (COutput* out = GetOutput()) {
        *out << tab << "风载：f" << sub("w") << "=" << fw.toD() * 0.001 << "kN" << endl;
        *out << tab << "恒载：f" << sub("d") << "=" << fd.toD() * 0.001 << "kN" << endl;
        *out << tab << "柱间支撑的最不利分量：f" << sub("b") << "=" << fb.toD() * 0.001 << "kN" << endl;
        WriteRodLines(m);
        *out << tab << "单根锚栓承受的上拔力：f=[1.4*(f" << sub("w") << "+f" << sub("b") << ")-1.0*f" << sub("d")
             << "]/m=[1.4×(" << fw.toD() * 0.001 << "+" << fb.toD() * 0.001 << ")-1.0×" << fd.toD() * 0.001 << "]/" << m
             << "=" << f * 0.001 << "kN" << endl;
    }
    return PullOutVerdict(f);
}

int CAnchorRodGroup::CheckPullOut(const CReal& F)
{
    ClearResult();
    const int m = GetCount();
    const double f = F.toD() / m;
    if (COutput* out = GetOutput()) {
        *out << tab << "锚栓群承受的总上拔力设计值：f" << sub("z") << "=" << F.toD() * 0.001 << "kN" << endl;
        WriteRodLines(m);
        *out << tab << "单根锚栓承受的上拔力：f=f" << sub("z") << "/m=" << F.toD() * 0.001 << "/" << m << "="
             << f * 0.001 << "kN" << endl;
    }
    return PullOutVerdict(f);
}

int CAnchorRodGroup::CheckTa(const CReal& Nta)
{
    ClearResult();
    const double Nt = GetNt().toD();
    const bool passed = LEleRatioPasses(LEleRatio(Nta.toD(), Nt)) || Nta.toD() <= 0.0;
    if (COutput* out = GetOutput()) {
        *out << tab << "锚栓承受的最大拉力为：N" << sub("ta") << "=" << Nta.toD() * 0.001 << "kN" << endl;
        *out << tab << "锚栓的拉力限值为：N" << sub("t") << "=" << Nt * 0.001 << "kN" << endl;
        *out << tab << Nta.toD() * 0.001 << (passed ? " < " : " > ") << Nt * 0.001;
        WriteVerdict(passed);
        *out << endl;
    }
    AddCheckRow(LROW_DETAIL, "受拉承载力(kN)", CString::Formatted("承受拉力%.2f", Nta.toD() * 0.001),
                CString::Formatted("%.2f", Nt * 0.001), Nta.toD(), Nt, passed);
    return passed ? 1 : 0;
}
