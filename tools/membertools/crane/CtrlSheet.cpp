// The brake plate sheet: its load and connection page with the bolt picks,
// its drawing information grid, and its empty book and drawing pages.
#include "CtrlSheet.h"

#include <QLabel>

#include <cmath>

#include "CraneGrids.h"
#include "DBolts.h"
#include "DlgForTool.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "MessageSink.h"
#include "PlatePick.h"
#include "QtColour.h"
#include "ReportView.h"
#include "SBan.h"
#include "SectionPane.h"
#include "Sketch.h"
#include "Tools.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using BanPg = CPgCtrlBan;

std::vector<SField> BanFields(BanPg* p)
{
    return {
        RealField(&p->m_fAddV, EditCtrl(BanPg::IDC_ADDV, "附加竖向活载(kN/m)", 0)),
        RealField(&p->m_fAddH, EditCtrl(BanPg::IDC_ADDH, "附加水平活载(kN/m)", 1)),
        ChoiceField(&p->m_nLink, ListCtrl(BanPg::IDC_LINK, "连接方式", "栓接;焊接", 2)),
        Ctrl(CtrlAt(BanPg::IDC_SPACINGLABEL, ECtrl::Label, "螺栓间距(mm)", 3, 0)),
        RealField(&p->m_fBoltSpacing, SCtrlDef(BanPg::IDC_SPACING, ECtrl::Edit, "", "", {}, {}, SPlace(3, 1))),
        Ctrl(CtrlAt(BanPg::IDC_BOLTLABEL, ECtrl::Label, "连接螺栓", 4, 0)),
        Ctrl(CtrlAt(BanPg::IDC_BOLT, ECtrl::Label, "", 4, 1)),
        Ctrl(CtrlAt(BanPg::IDC_BOLTBUTTON, ECtrl::Button, "...", 4, 2)),
        Ctrl(CtrlAt(BanPg::IDC_WELDLABEL, ECtrl::Label, "焊缝高度(mm)", 5, 0)),
        RealField(&p->m_fWeld, SCtrlDef(BanPg::IDC_WELD, ECtrl::Edit, "", "", {}, {}, SPlace(5, 1))),
        CheckField(&p->m_bGapped, CtrlAt(BanPg::IDC_GAPPED, ECtrl::Check, "采用间断焊", 6, 0)),
        Ctrl(CtrlAt(BanPg::IDC_GAPLABEL, ECtrl::Label, "焊缝长度/净距(mm)", 7, 0)),
        RealField(&p->m_fWeldLen, SCtrlDef(BanPg::IDC_WELDLEN, ECtrl::Edit, "", "", {}, {}, SPlace(7, 1))),
        Ctrl(CtrlAt(BanPg::IDC_SLASH, ECtrl::Label, "/", 7, 2)),
        RealField(&p->m_fWeldGap, SCtrlDef(BanPg::IDC_WELDGAP, ECtrl::Edit, "", "", {}, {}, SPlace(7, 3))),
        IntField(&p->m_nRows, EditCtrl(BanPg::IDC_ROWS, "螺栓群行数(行)", 8)),
        IntField(&p->m_nCols, EditCtrl(BanPg::IDC_COLS, "螺栓群列数(列)", 9)),
        Ctrl(CtrlAt(BanPg::IDC_LIBLABEL, ECtrl::Label, "螺栓库", 10, 0)),
        Ctrl(CtrlAt(BanPg::IDC_LIBRARY, ECtrl::Label, "", 10, 1)),
        Ctrl(CtrlAt(BanPg::IDC_LIBBUTTON, ECtrl::Button, "...", 10, 3)),
        Ctrl(CtrlAt(BanPg::IDC_COLBOLTLABEL, ECtrl::Label, "柱连接螺栓", 11, 0)),
        Ctrl(CtrlAt(BanPg::IDC_COLBOLT, ECtrl::Label, "", 11, 1)),
        Ctrl(CtrlAt(BanPg::IDC_COLBOLTBUTTON, ECtrl::Button, "...", 11, 3)),
    };
}

// The bolt library tool's libraries, or none when the project has no such
// tool item.
CDBoltLibs* BoltLibs(IToolItem*& item)
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_DBOLTS) : CTool();
    item = tool.GetToolItem();
    return item ? static_cast<CDBoltLibs*>(item->GetData()) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- plate page

CPgCtrlBan::CPgCtrlBan(CSH_Ctrl& sheet) : CPgDesign("制动板设计", BanFields(this)), m_Sheet(sheet) {}

bool CPgCtrlBan::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(431);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_PREVIEW);
    m_pChecks = new CGridCtrl;
    m_pChecks->Create(QRect(), this, IDC_CHECKS);
    SetUpCraneGrid(*m_pChecks, false);
    FillGridHead(*m_pChecks, {{"验算内容", 125}, {"数值", 55}, {"限值", 70}, {"结果", 35}}, 5);
    for (int32_t id : {IDC_ADDV, IDC_ADDH, IDC_WELD, IDC_WELDGAP, IDC_ROWS, IDC_COLS})
        OnControl(id, [this] {
            if (ReadControls())
                Refresh();
        });
    OnControl(IDC_LINK, [this] {
        if (ReadControls())
            ShowForLink();
    });
    OnControl(IDC_GAPPED, [this] {
        if (ReadControls())
            ShowForLink();
    });
    // The project's bolt library and its current bolt to start with.
    IToolItem* item = nullptr;
    if (CDBoltLibs* libs = BoltLibs(item)) {
        m_pBolts = libs->GetCurDBolts();
        if (m_pBolts)
            m_pBolt = m_pColBolt = m_pBolts->GetCurDBolt() ? m_pBolts->GetCurDBolt() : m_pBolts->GetDefaultDBolt();
    }
    Refresh();
    return true;
}

void CPgCtrlBan::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pPreview)
        return;
    const int w = width(), h = height();
    m_pPreview->setGeometry(441, 10, std::max(w - 451, 100), std::max(h - 20, 100));
    m_pChecks->setGeometry(10, static_cast<int>(0.5 * h + 40), 420, std::max(static_cast<int>(0.5 * h - 50), 60));
    m_pChecks->ExpandColumnsToFit();
}

void CPgCtrlBan::OnCommand(int32_t id)
{
    if (id == IDC_LIBBUTTON)
        PickLibrary();
    else if (id == IDC_BOLTBUTTON)
        PickBolt(false);
    else if (id == IDC_COLBOLTBUTTON)
        PickBolt(true);
}

bool CPgCtrlBan::OnSetActive()
{
    if (IsCreated())
        Refresh();
    return true;
}

void CPgCtrlBan::Refresh()
{
    CWndData data(this);
    data.SetString(IDC_LIBRARY, m_pBolts ? m_pBolts->GetBoltsName() : CString());
    data.SetString(IDC_BOLT, m_pBolt ? m_pBolt->GetDefaultDesc(true) : CString());
    data.SetString(IDC_COLBOLT, m_pColBolt ? m_pColBolt->GetDefaultDesc(true) : CString());
    if (m_pPreview)
        if (CPtr<CGraph> graph = m_Sheet.GetDesign().m_Drawing.GetCtrlGraph())
            m_pPreview->SetGraph(graph);
    ShowForLink();
}

void CPgCtrlBan::ShowForLink()
{
    CWndData data(this);
    const bool bolted = m_nLink == 0;
    for (int32_t id : {IDC_SPACINGLABEL, IDC_SPACING, IDC_BOLTLABEL, IDC_BOLT, IDC_BOLTBUTTON})
        if (QWidget* w = GetDlgItem(id))
            w->setVisible(bolted);
    for (int32_t id : {IDC_WELDLABEL, IDC_WELD, IDC_GAPPED, IDC_GAPLABEL, IDC_WELDLEN, IDC_SLASH, IDC_WELDGAP})
        if (QWidget* w = GetDlgItem(id))
            w->setVisible(!bolted);
    data.SetEnable(IDC_WELDLEN, m_bGapped ? 1 : 0);
    data.SetEnable(IDC_WELDGAP, m_bGapped ? 1 : 0);
    ShowValues();
}

void CPgCtrlBan::PickLibrary()
{
    IToolItem* item = nullptr;
    CDBoltLibs* libs = BoltLibs(item);
    if (!libs)
        return;
    if (m_pBolts)
        libs->SetCurDBolts(m_pBolts->GetID());
    item->SetParam(4, this, nullptr);
    CDlgForTool dlg(item, 4, "螺栓库选择", this, 0);
    if (dlg.exec() == IDOK && libs->GetCurDBolts())
        m_pBolts = libs->GetCurDBolts();
    CWndData(this).SetString(IDC_LIBRARY, m_pBolts ? m_pBolts->GetBoltsName() : CString());
}

void CPgCtrlBan::PickBolt(bool column)
{
    IToolItem* item = nullptr;
    CDBoltLibs* libs = BoltLibs(item);
    if (!libs)
        return;
    CPtr<CDBolt>& bolt = column ? m_pColBolt : m_pBolt;
    if (m_pBolts)
        libs->SetCurDBolts(m_pBolts->GetID());
    if (CPtr<CDBolts> current = libs->GetCurDBolts(); current && bolt)
        current->SetCurDBolt(bolt->GetID());
    item->SetParam(5, this, nullptr);
    CDlgForTool dlg(item, 5, "螺栓选择", this, 0);
    if (dlg.exec() != IDOK)
        return;
    const CPtr<CDBolts> current = libs->GetCurDBolts();
    if (const CPtr<CDBolt> chosen = current ? current->GetCurDBolt() : CPtr<CDBolt>())
        bolt = chosen;
    CWndData(this).SetString(column ? IDC_COLBOLT : IDC_BOLT, bolt ? bolt->GetDefaultDesc(true) : CString());
}

// ---------------------------------------------------------------- drawing information

struct CPgCtrlBanPlot::SRow {
    enum EKind { Header, Scale, Flag, Plate, Value, Count } kind;
    const char* caption;
    double* value = nullptr;
    int32_t* number = nullptr;
    const char* format = "%g";
    bool dashed = false;
};

CPgCtrlBanPlot::CPgCtrlBanPlot() : CPgDesign("绘图参数", {}) {}

std::vector<CPgCtrlBanPlot::SRow> CPgCtrlBanPlot::Rows() const
{
    auto* self = const_cast<CPgCtrlBanPlot*>(this);
    using R = SRow;
    std::vector<SRow> rows{
        {R::Header, "绘图基本信息"},
        {R::Scale, "梁长方向比例1:", nullptr, &self->m_nScaleL, "%d"},
        {R::Scale, "剖面图比例1:", nullptr, &self->m_nScaleS, "%d"},
        {R::Header, "制动板加劲肋的布置信息"},
        {R::Flag, "是否布置加劲肋", nullptr, &self->m_bRibs},
    };
    if (m_bRibs) {
        rows.push_back({R::Plate, "板件信息"});
        rows.push_back({R::Value, "板件高度(mm)", &self->m_fRibH});
        rows.push_back({R::Value, "板件长度(mm)", &self->m_fRibL});
        rows.push_back({R::Value, "板件间距(mm)", &self->m_fRibSpacing});
        rows.push_back({R::Value, "柱轴到相邻第一个板件间距S1(mm)", &self->m_fS1});
        rows.push_back({R::Value, "第一个板件到第二个板件间距S2(mm)", &self->m_fS2});
        rows.push_back({R::Header, "制动板加劲肋焊接信息"});
        rows.push_back({R::Value, "焊脚高度", &self->m_fRibWeld});
        rows.push_back({R::Value, "间断焊缝长度(mm)", &self->m_fRibWeldLen});
        rows.push_back({R::Value, "间断焊缝间距(mm)", &self->m_fRibWeldGap});
    }
    rows.push_back({R::Header, "制动板与边梁的连接信息"});
    rows.push_back({R::Value, "焊脚高度(mm)", &self->m_fEdgeWeld});
    rows.push_back({R::Flag, "是否采用连续焊", nullptr, &self->m_bContinuous});
    rows.push_back({R::Value, "间断焊缝的长度(mm)", &self->m_fEdgeWeldLen, nullptr, "%g", m_bContinuous != 0});
    rows.push_back({R::Value, "间断焊缝的高度(mm)", &self->m_fEdgeWeldH, nullptr, "%g", m_bContinuous != 0});
    if (m_bBolted) {
        rows.push_back({R::Header, "制动板与吊车梁的连接"});
        rows.push_back({R::Value, "连接螺栓间距(mm)", &self->m_fBoltSpacing});
        rows.push_back({R::Value, "连接螺栓边距(mm)", &self->m_fBoltEdge});
    }
    const std::vector<SRow> tail{
        {R::Header, "制动板与柱的连接"},
        {R::Value, "到柱翼缘边距离(mm)", &self->m_fColEdge},
        {R::Value, "行间距(mm)", &self->m_fRowSpacing, nullptr, "%.0f"},
        {R::Value, "行边距(mm)", &self->m_fRowEdge, nullptr, "%.0f"},
        {R::Value, "列间距(mm)", &self->m_fColSpacing, nullptr, "%.0f"},
        {R::Value, "列边距(mm)", &self->m_fColEdge2, nullptr, "%.0f"},
        {R::Value, "焊缝高度(mm)", &self->m_fColWeld},
        {R::Header, "边梁与柱的连接"},
        {R::Value, "角钢离开柱腹板的距离(mm)", &self->m_fAngleDist},
        {R::Value, "螺栓孔径(mm)", &self->m_fHoleD},
        {R::Count, "螺栓个数(mm)", nullptr, &self->m_nBoltCount, "%d"},
        {R::Value, "边梁与柱连接螺栓到柱翼缘内侧的边距(mm)", &self->m_fToFlange},
        {R::Value, "边梁与柱连接螺栓到边梁端部的边距(mm)", &self->m_fToBeamEnd},
        {R::Value, "边梁与柱连接螺栓到角钢端部的边距(mm)", &self->m_fToAngleEnd},
        {R::Value, "连梁与柱连接螺栓间距(mm)", &self->m_fBoltSpacing2},
        {R::Value, "边梁与柱连接围焊焊脚高度(mm)", &self->m_fWeldCol},
        {R::Value, "边梁与角钢连接围焊焊脚高度(mm)", &self->m_fWeldAngle},
    };
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

bool CPgCtrlBanPlot::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), this, IDC_GRID);
    SetUpCraneGrid(*m_pGrid, true);
    m_pGrid->SetListMode(false);
    m_pPicture = CreateSketch(this, IDC_PICTURE, QRect(0, 0, 460, 195));
    m_pHelp = CreateReportView(this, IDC_HELP);
    m_pGrid->SetEditHandler([this](int32_t row, int32_t col, const CString& text, int32_t index) {
        return col == 2 && EndEdit(row, text, index);
    });
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == 2)
            DoubleClick(row);
    });
    // No row carries a sketch of its own: the stiffener sketch stays.
    ShowSketch(m_pPicture, 21025);
    BuildGrid();
    return true;
}

void CPgCtrlBanPlot::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pGrid || !m_pPicture || !m_pHelp)
        return;
    const int w = width(), h = height();
    m_pHelp->setGeometry(w - 470, 215, 460, std::max(h - 225, 50));
    m_pPicture->setGeometry(w - 470, 10, 460, 195);
    m_pGrid->setGeometry(11, 10, std::max(w - 490, 200), std::max(h - 20, 100));
    m_pGrid->ExpandColumnsToFit();
}

bool CPgCtrlBanPlot::OnSetActive()
{
    if (m_pHelp)
        m_pHelp->Clear();
    return true;
}

int32_t CPgCtrlBanPlot::RowOf(const CString& caption) const
{
    const std::vector<SRow> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (caption == rows[i].caption)
            return static_cast<int32_t>(i) + 1;
    return 0;
}

void CPgCtrlBanPlot::BuildGrid()
{
    if (!m_pGrid)
        return;
    const std::vector<SRow> rows = Rows();
    const QSignalBlocker block(m_pGrid);
    const auto n = static_cast<int32_t>(rows.size());
    FillPlotListHead(*m_pGrid, n);
    const uint32_t grey = RGB(195, 195, 195), basic = RGB(220, 220, 250);
    for (int32_t r = 1; r <= n; ++r) {
        const SRow& row = rows[static_cast<size_t>(r - 1)];
        const bool header = row.kind == SRow::Header;
        m_pGrid->SetItemBkColour(r, 0, grey);
        m_pGrid->SetItemState(r, 0, GVIS_READONLY);
        m_pGrid->SetItemText(r, 1, row.caption);
        m_pGrid->SetItemBkColour(r, 1, header ? grey : basic);
        m_pGrid->SetItemState(r, 1, GVIS_READONLY);
        if (row.kind == SRow::Flag) {
            m_pGrid->SetComboCell(r, 2, {"是", "否"}, *row.number ? 0 : 1, true);
            continue;
        }
        CString text;
        if (row.kind == SRow::Plate)
            text = m_pRib ? m_pRib->GetDefaultName() : CString();
        else if (row.dashed)
            text = "－－";
        else if (row.value)
            text = CString::Formatted(row.format, static_cast<double>(*row.value));
        else if (row.number)
            text = CString::Formatted("%d", *row.number);
        m_pGrid->SetItemText(r, 2, text);
        const bool readOnly = header || row.dashed || row.kind == SRow::Plate;
        m_pGrid->SetItemState(r, 2, readOnly ? static_cast<uint32_t>(GVIS_READONLY) : 0u);
        if (header)
            m_pGrid->SetItemBkColour(r, 2, grey);
    }
    m_pGrid->ExpandColumnsToFit();
}

bool CPgCtrlBanPlot::EndEdit(int32_t r, const CString& text, int32_t index)
{
    const std::vector<SRow> rows = Rows();
    if (r < 1 || r > static_cast<int32_t>(rows.size()))
        return false;
    const SRow& row = rows[static_cast<size_t>(r - 1)];
    if (row.kind == SRow::Flag) {
        *row.number = (index >= 0 ? index == 0 : text == CString("是")) ? 1 : 0;
        BuildGrid();
        return true;
    }
    if (row.kind == SRow::Header || row.kind == SRow::Plate || row.dashed)
        return false;
    // Text that holds no number is no value, and a clearly negative one is
    // refused, both said naming the row.
    double x = 0.0;
    if (!CellEntry(*m_pGrid, r, 2, text, x, 1))
        return false;
    // A scale or count no int holds is refused the same way.
    if (row.number && !(x < 2147483648.0)) {
        QdMessageBox(CellRefusalText(*m_pGrid, r, 2, "输入数据不合法，请检查数据！", 1), MB_OK);
        return false;
    }
    if (row.kind == SRow::Scale) {
        if (x < 0.999) {
            QdMessageBox(row.number == &m_nScaleL ? "梁长方向的画图比例不能小于1，修改无效!"
                                                  : "剖面图的画图比例不能小于1，修改无效!",
                         MB_OK);
            return false;
        }
        *row.number = static_cast<int32_t>(x);
        m_pGrid->SetItemText(r, 2, CString::Formatted("%d", *row.number));
        return false; // the cell shows the whole scale
    }
    if (row.number) {
        *row.number = static_cast<int32_t>(x);
        m_pGrid->SetItemText(r, 2, CString::Formatted("%d", *row.number));
        return false;
    }
    *row.value = x;
    return true;
}

void CPgCtrlBanPlot::DoubleClick(int32_t r)
{
    if (r != RowOf("板件信息"))
        return;
    if (PickPlate(this, CPtr<CSBans>(), m_pRib, "制动板加劲肋板件选择"))
        BuildGrid();
}

// ---------------------------------------------------------------- sheet

CSH_Ctrl::CSH_Ctrl(const CString& title, QWidget* parent) : CDesignSheetT(title, 0, parent), m_Ban(*this)
{
    AddOtherPage(&m_Ban);
    AddOtherPage(&m_Output);
    AddOtherPage(&m_Plot);
    AddOtherPage(&m_Draw);
    // The brake plate has no book of its own.
    m_Output.SetKind(5);
}
