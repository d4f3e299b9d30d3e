// The rail table: the file read and its rows, and the rail selection dialog
// with the engineer's own row editable.
#include "RailTable.h"

#include "AppPath.h"
#include "Codec.h"
#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "DataFile.h"
#include "GridCtrl.h"
#include "MessageSink.h"

namespace {

enum : int32_t { IDC_RAILGRID = 19015, IDC_RAILNOTE = 19016 };
constexpr size_t kMaxRailName = 255;

// The value columns: the rail's member, the factor from the cell's unit to
// the rail's unit, and the refusal of a cell not above zero.
struct SRailCol {
    int32_t col;
    CReal CRANE_ORBIT::*value;
    double factor;
    const char* message;
};
const SRailCol kRailCols[] = {
    {2, &CRANE_ORBIT::m_H, 1.0, "所选吊车轨道高度必须大于零，请修改！"},
    {3, &CRANE_ORBIT::m_B, 1.0, "所选吊车轨道下翼宽度必须大于零，请修改！"},
    {4, &CRANE_ORBIT::m_Weight, 1.0, "所选吊车轨道每米质量必须大于零，请修改！"},
    {5, &CRANE_ORBIT::m_Iy, 10000.0, "所选吊车轨道y轴惯性矩必须大于零，请修改！"},
};

CString RailCellText(const CRANE_ORBIT& rail, const SRailCol& c)
{
    return CString::Formatted("%.1f", (rail.*c.value).toD() / c.factor);
}

} // namespace

CRANE_ORBIT CRANE_ORBIT::Of(const CCraneBeamDesign& d)
{
    CRANE_ORBIT r;
    r.m_Name = d.m_Input.m_RailName;
    r.m_H = d.m_Input.m_RailH;
    r.m_B = d.m_Input.m_RailB;
    r.m_Weight = d.m_Input.m_RailWeight;
    r.m_Iy = d.m_Input.m_RailI;
    r.m_nID = d.m_Input.m_nRailID;
    return r;
}

void CRANE_ORBIT::To(CCraneBeamDesign& d) const
{
    d.m_Input.m_RailName = m_Name;
    d.m_Input.m_RailH = m_H;
    d.m_Input.m_RailB = m_B;
    d.m_Input.m_RailWeight = m_Weight;
    d.m_Input.m_RailI = m_Iy;
    d.m_Input.m_nRailID = m_nID;
}

CString GetRailTablePath()
{
    return GetStructDataDir() + "/Orbit.dat";
}

std::vector<CRANE_ORBIT> ReadRailTable(const CString& path, CString* error)
{
    std::vector<CRANE_ORBIT> rails;
    CDataFile file(path);
    int32_t count = 0;
    // The rails before a short end are kept: no look ahead at the count.
    if (file.ReadCount(count, "吊车轨道数量")) {
        for (int32_t i = 0; i < count; ++i) {
            CRANE_ORBIT r;
            float h = 0, b = 0, w = 0, iy = 0;
            if (!file.ReadInt(r.m_nID, "吊车轨道编号") || !file.ReadName(r.m_Name, "吊车轨道名称"))
                break;
            if (CCodec::ToGB18030(r.m_Name).size() > kMaxRailName) {
                file.Fail(CString::Formatted("数据文件%s有误：第%d条吊车轨道的名称超过255字节", path.c_str(),
                                             static_cast<int>(i + 1)));
                break;
            }
            if (!file.ReadFloat(h, "吊车轨道高度") || !file.ReadFloat(b, "吊车轨道下端宽度") ||
                !file.ReadFloat(w, "吊车轨道重量") || !file.ReadFloat(iy, "吊车轨道惯性矩"))
                break;
            r.m_H = h;
            r.m_B = b;
            r.m_Weight = w;
            r.m_Iy = static_cast<double>(iy) * 10000.0;
            rails.push_back(r);
        }
    }
    if (error)
        *error = file.GetError();
    return rails;
}

CDlgOrbit::CDlgOrbit(CWnd* parent)
    : CModalDialog("吊车轨道选用", CFieldTable({}, {}),
                   {
                       SCtrlDef(IDC_RAILGRID, ECtrl::Grid, "", "", {}, {}, SPlace(0, 0, 1, 3)),
                       SCtrlDef(IDC_RAILNOTE, ECtrl::Label, "提示：双击第一行各数据可自定义吊车轨道信息", "", {}, {},
                                SPlace(1, 0, 1, 3)),
                       SCtrlDef(IDOK, ECtrl::Button, "选定", "", {}, {}, SPlace(2, 1)),
                       SCtrlDef(IDCANCEL, ECtrl::Button, "取消", "", {}, {}, SPlace(2, 2)),
                   },
                   parent)
{
}

CGridCtrl* CDlgOrbit::GetGrid() const
{
    return GridOf(this, IDC_RAILGRID);
}

bool CDlgOrbit::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    CGridCtrl* grid = GetGrid();
    if (!grid)
        return true;
    grid->setMinimumSize(420, 260);
    SetUpCraneGrid(*grid, true);
    LoadRailTable();
    if (m_Rail.m_nID >= 1 && m_Rail.m_nID < grid->GetRowCount())
        grid->SelectRow(m_Rail.m_nID);
    return true;
}

void CDlgOrbit::LoadRailTable()
{
    CGridCtrl* grid = GetGrid();
    if (!grid)
        return;
    const std::vector<CRANE_ORBIT> rails = ReadRailTable(GetRailTablePath());
    FillGridHead(
        *grid,
        {{"编号", 30}, {"规格", 80}, {"高度(mm)", 50}, {"下端宽度(mm)", 60}, {"重量(kg/m)", 50}, {"Iy(cm4)", 50}},
        static_cast<int32_t>(rails.size()) + 1);
    m_Shown.clear();
    for (size_t i = 0; i < rails.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i) + 1;
        const CRANE_ORBIT& r = rails[i].m_nID == m_Rail.m_nID ? m_Rail : rails[i];
        m_Shown.push_back(r);
        grid->SetItemText(row, 0, CString::Formatted("%d", row));
        grid->SetItemText(row, 1, r.m_Name);
        for (const SRailCol& c : kRailCols)
            grid->SetItemText(row, c.col, RailCellText(r, c));
        SetRowReadOnly(*grid, row, 0, true);
        SetRowReadOnly(*grid, row, 1, row != 1);
    }
    grid->ExpandColumnsToFit();
}

void CDlgOrbit::OnOK()
{
    CGridCtrl* grid = GetGrid();
    std::vector<int32_t> selected;
    if (grid)
        grid->GetSel(selected);
    if (selected.empty() || selected.front() < 1) {
        QdMessageBox("请选择一个吊车轨道！", MB_OK);
        return;
    }
    const int32_t a = selected.front();
    double v = 0;
    const char* const badId = "所选吊车轨道编号错误，请修改！";
    if (!ReadCellNumber(grid->GetItemText(a, 0), v, badId))
        return;
    if (v != std::floor(v) || v <= 0 || v > 1e9) {
        QdMessageBox(badId, MB_OK);
        return;
    }
    m_Rail.m_nID = static_cast<int32_t>(v);
    m_Rail.m_Name = grid->GetItemText(a, 1);
    // A cell still showing its rail's text gives that rail's own value: the
    // one-decimal text is the rounding shown, not a value typed.
    const CRANE_ORBIT* shown = a - 1 < static_cast<int32_t>(m_Shown.size()) ? &m_Shown[a - 1] : nullptr;
    for (const SRailCol& c : kRailCols) {
        const CString text = grid->GetItemText(a, c.col);
        const bool asShown = shown && text == RailCellText(*shown, c);
        v = asShown ? (shown->*c.value).toD() / c.factor : 0.0;
        if (!asShown && !ReadCellNumber(text, v, c.message))
            return;
        if (!(v >= 0.001)) {
            QdMessageBox(c.message, MB_OK);
            return;
        }
        m_Rail.*c.value = asShown ? shown->*c.value : CReal(v * c.factor);
    }
    EndDialog(IDOK);
}
