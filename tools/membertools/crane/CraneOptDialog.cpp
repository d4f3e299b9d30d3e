// The crane beam's section optimiser dialog: its search parameters and
// limits, the search run, the candidates listed and applied, and the one
// kept.
#include "CraneOptDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include "CraneGrids.h"
#include "CraneText.h"
#include "DlgForTool.h"
#include "Graph.h"
#include "LibData.h"
#include "Mat.h"
#include "Tools.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"
#include "SBan.h"
#include "SecBase.h"
#include "SectionPage.h"
#include "SectionPane.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using G = CDlgCraneBeamDesign;
using D = CCraneBeamDesign;

const char* const kRatioText[SEC_DESIGN::RATIO_COUNT] = {"板件宽厚比/限值",  "上翼缘受压强度比", "下翼缘受拉强度比",
                                                         "腹板顶局压强度比", "腹板顶折算强度比", "整体稳定强度比",
                                                         "腹板抗剪强度比",   "局部稳定强度比",   "竖向挠度限值比"};

const char* const kOptimise = "<<  进行截面优化设计";
const char* const kReset = "重新设置优化参数  >>";

// The optimiser's settings are the design's own members (the table is bound
// to the design the dialog edits).
std::vector<SField> OptFields(D& design)
{
    // The width list starts at the design's third rounding step.
    auto widthStep = [&design] { return design.m_nOptBRound - 2.0; };
    auto setWidthStep = [&design](double v) { design.m_nOptBRound = static_cast<int32_t>(v) + 2; };
    return {
        ChoiceField(ListCtrl(G::IDC_HSTEP, "腹板高度取值为", "100mm的倍数;50mm的倍数;50/20mm的倍数", 0),
                    Member(&D::m_nOptHRound)),
        RealField(EditCtrl(G::IDC_AIM, "腹板高厚比期望值为", 1), Member(&D::m_OptWebRatio)),
        CheckField(CtrlAt(G::IDC_LIMITH, ECtrl::Check, "限制最大高度(mm)", 2, 0), Member(&D::m_bOptHLimit)),
        RealField(SCtrlDef(G::IDC_HMAX, ECtrl::Edit, "", "", {}, {}, SPlace(2, 1)), Member(&D::m_OptHMax)),
        CheckField(CtrlAt(G::IDC_VAREND, ECtrl::Check, "按变腹板高度梁设计(变高度时，限制支座截面最大高度)", 3, 0, 3),
                   Member(&D::m_bOptVarEnd)),
        ChoiceField(widthStep, setWidthStep,
                    ListCtrl(G::IDC_BSTEP, "截面宽度取值为", "50/20mm的倍数;20mm的倍数;10mm的倍数", 4)),
        RealField(EditCtrl(G::IDC_B1MIN, "上翼缘最小宽度(mm)", 5), Member(&D::m_OptB1Min)),
        RealField(EditCtrl(G::IDC_B2MIN, "下翼缘最小宽度(mm)", 6), Member(&D::m_OptB2Min)),
        Ctrl(GroupTitle(G::IDC_GROUP, "尺寸与限值控制(提示：双击可编辑限值)", 7, 0, 3)),
        Ctrl(SCtrlDef(G::IDC_LIMITS, ECtrl::Grid, "", "", {}, {}, SPlace(8, 0, 1, 3))),
        Ctrl(CtrlAt(23127, ECtrl::Label, "优化截面列表", 9, 0, 3)),
        Ctrl(SCtrlDef(G::IDC_CANDIDATES, ECtrl::Grid, "", "", {}, {}, SPlace(10, 0, 1, 3))),
        Ctrl(EditCtrl(G::IDC_LIBRARY, "截面优化板件库", 11)),
        Ctrl(CtrlAt(G::IDC_LIBBUTTON, ECtrl::Button, "选择...", 11, 3)),
        Ctrl(CtrlAt(G::IDC_OPTIMISE, ECtrl::Button, kOptimise, 12, 0)),
        Ctrl(CtrlAt(IDOK, ECtrl::Button, "选定截面", 12, 1)),
        Ctrl(CtrlAt(IDCANCEL, ECtrl::Button, "取消", 12, 2)),
    };
}

} // namespace

CDlgCraneBeamDesign::CDlgCraneBeamDesign(CCraneBeamDesign& design, CWnd* parent)
    : CModalDialog("吊车梁自动设计", CFieldTable(OptFields(design), {}), {}, parent), m_Design(design)
{
    Table().BindDesign([this]() -> CMemDesign* { return &m_Design; });
    D& d = m_Design;
    m_Snapshot = {CloneSec(d.m_Detail.m_Sec.get()),
                  d.m_bOptHLimit,
                  d.m_bOptVarEnd,
                  d.m_nOptHRound,
                  d.m_nOptBRound,
                  d.m_Detail.m_bVarEnd,
                  d.m_OptHMax,
                  d.m_OptB1Min,
                  d.m_OptB2Min,
                  d.m_OptWebRatio,
                  d.m_SecDesigns,
                  d.m_Detail.m_SBans};
}

CDlgCraneBeamDesign::~CDlgCraneBeamDesign() = default;

bool CDlgCraneBeamDesign::OnInitDialog()
{
    if (!m_pPreview) {
        // Beside the settings: the section drawing above its report.
        m_pPreview = new CViewPreview;
        m_pPreview->Create(QRect(), this, IDC_PREVIEW);
        m_pPreview->setMinimumSize(275, 290);
        m_pReport = CreateReportView(this, IDC_REPORT);
        m_pReport->setMinimumSize(275, 200);
        if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
            grid->addWidget(m_pPreview, 0, 4, 8, 1);
            grid->addWidget(m_pReport, 8, 4, 5, 1);
        }
    }
    CModalDialog::OnInitDialog();
    m_Design.InitSecOpt();
    SetUpCraneGrid(*Limits(), true);
    SetUpCraneGrid(*Candidates(), false);
    Limits()->setMinimumSize(300, 240);
    Candidates()->setMinimumSize(420, 120);
    FillLimitHead();
    FillLimitValues();
    FillGridHead(*Candidates(), {{"项目", 45}, {"截面描述", 70}, {"面积(mm2)", 30}, {"加劲肋设置", 40}});
    FillCandidates();
    Candidates()->SelectRow(1);
    if (QLineEdit* library = CWndData(this).GetEdit(IDC_LIBRARY))
        library->setReadOnly(true);
    ShowLibrary();
    ShowSection();
    QObject::connect(Candidates(), &QTableWidget::itemSelectionChanged, this, [this] {
        if (!IsOptimised() || SelectedCandidate() < 1)
            return;
        FillLimitValues();
        ApplyCandidate();
    });
    return true;
}

void CDlgCraneBeamDesign::FillLimitHead()
{
    std::vector<SGridHead> heads = {{"项目", 80}, {"限值", 30}};
    if (IsOptimised())
        heads.push_back({"结果", 30});
    FillGridHead(*Limits(), heads, SEC_DESIGN::RATIO_COUNT + 1);
    for (int32_t r = 1; r <= SEC_DESIGN::RATIO_COUNT; ++r)
        Limits()->SetItemText(r, 0, kRatioText[r - 1]);
}

void CDlgCraneBeamDesign::FillLimitValues()
{
    CGridCtrl* grid = Limits();
    if (!grid)
        return;
    const int32_t selected = SelectedCandidate();
    const size_t index = selected >= 1 ? static_cast<size_t>(selected - 1) : 0;
    for (int32_t r = 1; r <= SEC_DESIGN::RATIO_COUNT; ++r) {
        grid->SetItemText(r, 1, CString::Formatted("%.3f", m_Design.m_OptLimits[r - 1].toD()));
        SetRowReadOnly(*grid, r, 0, IsOptimised());
        if (IsOptimised() && index < m_Design.m_SecDesigns.size())
            grid->SetItemText(r, 2, CString::Formatted("%.3f", m_Design.m_SecDesigns[index].m_Ratio[r - 1].toD()));
    }
    grid->ExpandColumnsToFit();
}

void CDlgCraneBeamDesign::FillCandidates()
{
    CGridCtrl* grid = Candidates();
    const QSignalBlocker block(grid);
    grid->DeleteNonFixedRows();
    grid->SetRowCount(static_cast<int32_t>(m_Design.m_SecDesigns.size()) + 1);
    int32_t r = 1;
    for (const SEC_DESIGN& c : m_Design.m_SecDesigns) {
        grid->SetItemText(r, 0, c.m_Desc);
        grid->SetItemText(r, 1, c.GetDesc());
        grid->SetItemText(r, 2, CString::Formatted("%.0f", c.m_Area.toD()));
        grid->SetItemText(r, 3, c.m_Note);
        ++r;
    }
    grid->ExpandColumnsToFit();
}

int32_t CDlgCraneBeamDesign::SelectedCandidate() const
{
    std::vector<int32_t> rows;
    if (Candidates())
        Candidates()->GetSel(rows);
    return rows.empty() ? 0 : rows.front();
}

void CDlgCraneBeamDesign::CheckParameters()
{
    Table().ReadControls(this);
    const double hMax = Table().Value(IDC_HMAX), b1Min = Table().Value(IDC_B1MIN), b2Min = Table().Value(IDC_B2MIN),
                 aim = Table().Value(IDC_AIM);
    const struct {
        bool fails;
        int32_t id;
        const char* message;
    } checks[] = {
        {hMax < 500, IDC_HMAX, "允许最大截面高度不宜小于500mm，请修改"},
        {hMax > 5000, IDC_HMAX, "允许最大截面高度太大了，请修改"},
        {b1Min < 150, IDC_B1MIN, "上翼缘允许最小宽度不宜小于150mm，请修改"},
        {b1Min > 1000, IDC_B1MIN, "上翼缘允许最小宽度太大了，请修改"},
        {b2Min < 100, IDC_B2MIN, "下翼缘允许最小宽度不宜小于100mm，请修改"},
        {b2Min > 1000, IDC_B2MIN, "下翼缘允许最小宽度太大了，请修改"},
        {aim < 50 || aim > 250, IDC_AIM, "腹板高厚比期望值宜介于50~250，请修改"},
    };
    for (const auto& c : checks) {
        if (!c.fails)
            continue;
        QdMessageBox(c.message, MB_OK);
        CInputRules::FocusControl(this, c.id);
    }
}

void CDlgCraneBeamDesign::EnableParameters(bool enable)
{
    CWndData data(this);
    for (int32_t id :
         {IDC_AIM, IDC_HMAX, IDC_B1MIN, IDC_B2MIN, IDC_LIMITH, IDC_VAREND, IDC_HSTEP, IDC_BSTEP, IDC_LIBBUTTON})
        data.SetEnable(id, enable ? 1 : 0);
}

void CDlgCraneBeamDesign::OnOptimise()
{
    CWndData data(this);
    if (!IsOptimised()) {
        CheckParameters();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The settings read are the design's already.
        D& d = m_Design;
        d.m_Detail.m_bVarEnd = d.m_bOptVarEnd;
        d.OptSection();
        QApplication::restoreOverrideCursor();
        m_bOptimised = 1;
        FillCandidates();
        Candidates()->SelectRow(1);
        FillLimitHead();
        FillLimitValues();
        data.SetString(IDC_OPTIMISE, kReset);
        data.SetString(IDC_GROUP, "优化验算结果显示");
        EnableParameters(false);
    } else {
        if (QdMessageBox("将删除原有优化结果，设置参数重新优化，你确认吗？", MB_YESNO) != IDYES)
            return;
        m_bOptimised = 0;
        EnableParameters(true);
        if (m_Design.m_SecDesigns.size() > 1)
            m_Design.m_SecDesigns.resize(1);
        data.SetString(IDC_OPTIMISE, kOptimise);
        data.SetString(IDC_GROUP, "限值与尺寸控制(提示：双击可编辑限值)");
        FillCandidates();
        FillLimitHead();
        FillLimitValues();
    }
    Table().ShowValues(this);
}

void CDlgCraneBeamDesign::ApplyCandidate()
{
    const int32_t r = SelectedCandidate();
    if (r < 1) {
        QdMessageBox("请选择一个优化截面！", MB_OK);
        return;
    }
    const SEC_DESIGN& c = m_Design.m_SecDesigns.at(static_cast<size_t>(r - 1));
    CSecBase& sec = *m_Design.m_Detail.m_Sec;
    sec.Set(SEC_H, c.m_H);
    m_Design.m_Section.SetB1(c.m_B1);
    m_Design.m_Section.SetB2(c.m_B2);
    sec.Set(SEC_TW, c.m_Tw);
    sec.Set(SEC_TF1, c.m_Tf1);
    sec.Set(SEC_TF2, c.m_Tf2);
    m_Design.m_Section.CalNetMechanics();
    m_Design.m_Section.CalHeadMechanics();
    ShowSection();
}

void CDlgCraneBeamDesign::ShowSection()
{
    CSecBase* sec = m_Design.m_Detail.m_Sec.get();
    if (!sec)
        return;
    if (m_pPreview) {
        sec->GenGraph(true, true);
        if (CPtr<CGraph> graph = sec->GetGraph(true, true)) {
            graph->SetMinTextH(40.0);
            m_pPreview->SetGraph(graph);
        }
    }
    WriteIntoView(m_pReport, [this](COutput& out) {
        out << "**************截面信息************" << endl;
        m_Design.OutputSec(&out);
    });
}

void CDlgCraneBeamDesign::OnOK()
{
    if (SelectedCandidate() < 1) {
        QdMessageBox("请选择一个优化截面！", MB_OK);
        return;
    }
    D& d = m_Design;
    d.m_Detail.m_bVarEnd = d.m_bOptVarEnd;
    d.DesignBeam();
    d.DesignOther();
    d.CheckBeam();
    d.m_Detail.SetPlotInfo(0);
    EndDialog(IDOK);
}

void CDlgCraneBeamDesign::OnCancel()
{
    D& d = m_Design;
    const SSnapshot& s = m_Snapshot;
    if (s.sec && d.m_Detail.m_Sec)
        d.m_Detail.m_Sec->CopyFrom(*s.sec);
    d.m_bOptHLimit = s.bOptHLimit;
    d.m_bOptVarEnd = s.bOptVarEnd;
    d.m_nOptHRound = s.nOptHRound;
    d.m_nOptBRound = s.nOptBRound;
    d.m_Detail.m_bVarEnd = s.bVarEnd;
    d.m_OptHMax = s.optHMax;
    d.m_OptB1Min = s.optB1Min;
    d.m_OptB2Min = s.optB2Min;
    d.m_OptWebRatio = s.optWebRatio;
    d.m_SecDesigns = s.candidates;
    d.m_Detail.SetSBans(s.plates);
    d.m_Section.CalNetMechanics();
    d.m_Section.CalHeadMechanics();
    CModalDialog::OnCancel();
}

void CDlgCraneBeamDesign::OnCommand(int32_t id)
{
    if (id == IDC_OPTIMISE)
        OnOptimise();
    else if (id == IDC_LIBBUTTON)
        OnPlateLibrary();
    else
        CModalDialog::OnCommand(id);
}

void CDlgCraneBeamDesign::ShowLibrary()
{
    const CPtr<CSBans> lib = m_Design.m_Detail.GetSBans();
    CWndData(this).SetString(IDC_LIBRARY, lib ? lib->GetName() : CString());
}

void CDlgCraneBeamDesign::OnPlateLibrary()
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_SBANS) : CTool();
    IToolItem* item = tool.GetToolItem();
    auto* libs = item ? static_cast<CSBansLib*>(item->GetData()) : nullptr;
    if (!libs)
        return;
    if (const CPtr<CSBans> own = m_Design.m_Detail.GetSBans())
        libs->SetCurSBans(own->GetID());
    item->SetParam(4, this, nullptr);
    CDlgForTool dlg(item, 4, "连接板所用板件选择", this, 0);
    if (dlg.exec() == IDOK) {
        const CPtr<CSBans> chosen = libs->GetCurSBans();
        const CPtr<CMat> steel = m_Design.m_Detail.m_Sec ? m_Design.m_Detail.m_Sec->GetMat() : CPtr<CMat>();
        int32_t same = 0;
        if (chosen)
            for (auto it = chosen->GetBeginSBan(); it != chosen->GetEndSBan(); ++it) {
                const CPtr<CMat> mat = (*it)->GetMat();
                if (mat && steel && mat->GetTypeDetail() == steel->GetTypeDetail())
                    ++same;
            }
        const CString question = CString::Formatted(
            "该板件库仅有%d个与梁材料相同的板件适用于优化设计，可能无法得到好的设计结果，你确认吗？", same);
        if (chosen && QdMessageBox(question, MB_YESNO) == IDYES)
            m_Design.m_Detail.SetSBans(chosen);
    }
    ShowLibrary();
}
