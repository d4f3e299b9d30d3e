// The bolt group pages: web bolts with their plate, flange splice bolts and
// the angle cleat's legs.
#include "BoltPages.h"

#include <QLineEdit>
#include <QPushButton>

#include "BoltGroupRect.h"
#include "InfoPages.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkBan.h"
#include "LinkBeamSecIBolt.h"
#include "LinkBeamSecIComposit.h"
#include "LinkBeamSecIL.h"
#include "LinkBeamSecILinkBan.h"
#include "LinkSheet.h"
#include "MessageSink.h"
#include "SBan.h"
#include "TextFit.h"
#include "WndBase.h"
#include "WndData.h"

double BoltPlateLength(int32_t count, double pitch, double edge)
{
    return (count - 1) * pitch + 2.0 * edge;
}

double BoltPlateEdge(double length, int32_t count, double pitch)
{
    return (length - (count - 1) * pitch) * 0.5;
}

namespace {

enum : int32_t { kRows, kRowPitch, kCols, kColPitch, kRowEdge, kColEdge, kTop };

bool HasTop(EBoltBlock kind)
{
    return kind == EBoltBlock::Web || kind == EBoltBlock::LegWithTop;
}

CBoltGroupRect::ERules BoltPageRuleForm(EBoltBlock kind)
{
    switch (kind) {
    case EBoltBlock::Flange: return CBoltGroupRect::ERules::FlangeSplice;
    case EBoltBlock::Web: return CBoltGroupRect::ERules::Plate;
    default: return CBoltGroupRect::ERules::Leg;
    }
}

// The group's rules on the page's controls, then the rule of the top-row
// distance, which the joint holds and whose lower bound follows the row edge
// typed with it.
std::vector<SInputRule> BlockRules(double d0, EBoltBlock kind, double rowEdge)
{
    using R = CPgBoltBase;
    using G = CBoltGroupRect;
    std::vector<SInputRule> r = G::Rules(d0, BoltPageRuleForm(kind))
                                    .ForFields({{G::IN_ROWS, R::IDC_ROWS},
                                                {G::IN_ROW_PITCH, R::IDC_ROW_PITCH},
                                                {G::IN_COLS, R::IDC_COLS},
                                                {G::IN_COL_PITCH, R::IDC_COL_PITCH},
                                                {G::IN_ROW_EDGE, R::IDC_ROW_EDGE},
                                                {G::IN_COL_EDGE, R::IDC_COL_EDGE}});
    if (HasTop(kind)) {
        r.push_back(PageRule(R::IDC_TOP, ERefuse::Below, rowEdge + 10.0, "最上一行螺栓孔中心到梁端上翼缘的距离太小！"));
        r.push_back(PageRule(R::IDC_TOP, ERefuse::Above, 1000.0, "最上一行螺栓孔中心到梁端上翼缘的距离太大！"));
    }
    return r;
}

CString LibraryName(const CLinkBanBase* plate)
{
    CPtr<CSBans> lib = plate ? plate->GetSBans() : CPtr<CSBans>();
    return lib ? lib->GetName() : CString();
}

CString PlateName(const CLinkBanBase* plate)
{
    CPtr<CSBan> p = plate ? plate->GetSBan() : CPtr<CSBan>();
    return p ? p->GetDefaultName() : CString();
}

} // namespace

bool CheckBoltBlock(const SBoltBlock& block, double d0, EBoltBlock kind, CString& message, int32_t& id)
{
    const CInputRules rules(BlockRules(d0, kind, block.rowEdge));
    const SInputRule* broken = rules.FirstBroken([&](int32_t field, double& value) {
        switch (field) {
        case CPgBoltBase::IDC_ROWS: value = block.rows; break;
        case CPgBoltBase::IDC_ROW_PITCH: value = block.rowPitch; break;
        case CPgBoltBase::IDC_COLS: value = block.cols; break;
        case CPgBoltBase::IDC_COL_PITCH: value = block.colPitch; break;
        case CPgBoltBase::IDC_ROW_EDGE: value = block.rowEdge; break;
        case CPgBoltBase::IDC_COL_EDGE: value = block.colEdge; break;
        case CPgBoltBase::IDC_TOP: value = block.top; break;
        default: return false;
        }
        return true;
    });
    if (!broken)
        return true;
    message = broken->message;
    id = broken->FocusId();
    return false;
}

namespace {

// The bolt block's fields in the order the page reads them; the flange page
// reads the column edge before the row edge.
std::vector<SField> BlockFields(CPgBoltBase* p, EBoltBlock kind)
{
    using R = CPgBoltBase;
    // The counts and pitches are the group's own.
    auto count = [p](int32_t id, const char* caption, int32_t row, int (CBoltGroupRect::*get)() const,
                     void (CBoltGroupRect::*set)(int)) {
        return IntField([p, get] { return p->Bolts() ? static_cast<double>((p->Bolts()->*get)()) : 0.0; },
                        [p, set](double v) {
                            if (CBoltGroupRect* bolts = p->Bolts())
                                (bolts->*set)(static_cast<int>(v));
                        },
                        CtrlAt(id, ECtrl::Edit, caption, row, 0));
    };
    auto pitch = [p](int32_t id, const char* caption, int32_t row, CReal (CBoltGroupRect::*get)() const,
                     void (CBoltGroupRect::*set)(const CReal&)) {
        return StoredLengthField([p, get] { return p->Bolts() ? (p->Bolts()->*get)().toD() : 0.0; },
                                 [p, set](double v) {
                                     if (CBoltGroupRect* bolts = p->Bolts())
                                         (bolts->*set)(CReal(v));
                                 },
                                 CtrlAt(id, ECtrl::Edit, caption, row, 0));
    };
    auto length = [](int32_t id, const char* caption, int32_t row, int32_t col, std::function<float&()> value) {
        return FloatField(std::move(value), CtrlAt(id, ECtrl::Edit, caption, row, col));
    };
    using G = CBoltGroupRect;
    std::vector<SField> f = {
        count(R::IDC_ROWS, "螺栓群行数", 3, &G::GetRowNum, &G::SetRowNum),
        pitch(R::IDC_ROW_PITCH, "螺栓群行间距(mm)", 4, &G::GetRowDist, &G::SetRowDist),
        count(R::IDC_COLS, "螺栓群列数", 6, &G::GetColNum, &G::SetColNum),
        pitch(R::IDC_COL_PITCH, "螺栓群列间距(mm)", 7, &G::GetColDist, &G::SetColDist),
    };
    SField rowEdge = length(R::IDC_ROW_EDGE, "螺栓群行边距(mm)", 5, 0, [p]() -> float& { return p->m_fRowEdge; });
    SField colEdge = length(R::IDC_COL_EDGE, "螺栓群列边距(mm)", 8, 0, [p]() -> float& { return p->m_fColEdge; });
    if (kind == EBoltBlock::Flange) {
        f.push_back(colEdge);
        f.push_back(rowEdge);
    } else {
        f.push_back(rowEdge);
        f.push_back(colEdge);
    }
    // The leg page builds the top-row distance always; the support-side
    // leg hides it.
    if (kind != EBoltBlock::Flange)
        f.push_back(TargetLengthField([p]() -> const SLinkTarget& { return p->Top(); },
                                      CtrlAt(R::IDC_TOP, ECtrl::Edit, "", 9, 1), nullptr));
    return f;
}

std::vector<SCtrlDef> BlockControls(EBoltBlock kind, std::vector<SCtrlDef> plate)
{
    using R = CPgBoltBase;
    std::vector<SCtrlDef> c = {CtrlAt(R::IDC_BOLT_BOX, ECtrl::Group, "螺栓群", 0, 0, 3),
                               CtrlAt(R::IDC_BOLT_LIB, ECtrl::Edit, "螺栓库选用", 1, 0),
                               CtrlAt(R::IDC_BOLT, ECtrl::Edit, "螺栓选用", 2, 0),
                               CtrlAt(R::IDC_BOLT_PICK, ECtrl::Button, "...", 2, 2)};
    if (kind == EBoltBlock::Web)
        c.push_back(CtrlAt(R::IDC_TOP_LABEL, ECtrl::Label, "顶排螺栓孔中心到梁端上翼缘距离(mm)", 9, 0));
    else if (kind != EBoltBlock::Flange)
        c.push_back(CtrlAt(R::IDC_TOP_LABEL, ECtrl::Label, "螺栓群最上一行螺栓孔的中心到梁端部上翼缘的距离(mm)", 9, 0));
    c.insert(c.end(), plate.begin(), plate.end());
    c.push_back(CtrlAt(0, ECtrl::Label, "螺栓群验算结果输出", 20, 0, 3));
    return c;
}

} // namespace

CPgBoltBase::CPgBoltBase(const char* caption, EBoltBlock block, std::vector<SCtrlDef> plateControls, int32_t gridTop)
    : CPgElement(caption, BlockFields(this, block), BlockControls(block, std::move(plateControls)), true),
      m_Block(block)
{
    SetGridTop(gridTop);
}

void CPgBoltBase::SetElements(CBoltGroupRect* bolts, CLinkBanRect* plate, SLinkTarget top)
{
    // The group refuses what this page refuses, in its words.
    if (bolts)
        bolts->SetRuleForm(BoltPageRuleForm(m_Block));
    m_pBolts = bolts;
    m_pPlate = plate;
    m_Top = std::move(top);
}

void CPgBoltBase::InitResultKeys()
{
    std::vector<int32_t> keys;
    if (m_pBolts)
        keys.push_back(m_pBolts->GetRowKey());
    if (m_pPlate)
        keys.push_back(m_pPlate->GetRowKey());
    SetResultKeys(std::move(keys));
}

bool CPgBoltBase::CheckMore(CString& message, int32_t& id)
{
    if (!m_pBolts)
        return true;
    const CBoltGroupRect& g = *m_pBolts;
    SBoltBlock b;
    // The pitches as their rows show them (single precision).
    b.rows = g.GetRowNum();
    b.rowPitch = static_cast<float>(g.GetRowDist().toD());
    b.cols = g.GetColNum();
    b.colPitch = static_cast<float>(g.GetColDist().toD());
    b.rowEdge = m_fRowEdge;
    b.colEdge = m_fColEdge;
    // The top-row distance as its row shows it (single precision).
    b.top = m_Top.IsSet() ? static_cast<float>(m_Top.get()) : 150.0f;
    return CheckBoltBlock(b, g.Bolt().Getdo().toD(), m_Block, message, id);
}

void CPgBoltBase::ReadPlate()
{
    if (!m_pPlate || !m_pBolts)
        return;
    const CBoltGroupRect& g = *m_pBolts;
    m_fColEdge = static_cast<float>(BoltPlateEdge(m_pPlate->GetLx().toD(), g.GetColNum(), g.GetColDist().toD()));
    m_fRowEdge = static_cast<float>(BoltPlateEdge(m_pPlate->GetLy().toD(), g.GetRowNum(), g.GetRowDist().toD()));
}

void CPgBoltBase::WritePlate()
{
    if (!m_pPlate || !m_pBolts)
        return;
    const CBoltGroupRect& g = *m_pBolts;
    const int32_t cols = g.GetColNum(), rows = g.GetRowNum();
    const double colPitch = g.GetColDist().toD(), rowPitch = g.GetRowDist().toD();
    // An edge the page holds as it reads it from the plate leaves the
    // plate's stored size alone (the page's single precision would move it).
    if (static_cast<float>(BoltPlateEdge(m_pPlate->GetLx().toD(), cols, colPitch)) != m_fColEdge)
        m_pPlate->SetLx(BoltPlateLength(cols, colPitch, m_fColEdge));
    if (static_cast<float>(BoltPlateEdge(m_pPlate->GetLy().toD(), rows, rowPitch)) != m_fRowEdge)
        m_pPlate->SetLy(BoltPlateLength(rows, rowPitch, m_fRowEdge));
}

void CPgBoltBase::Refresh()
{
    FillResults();
    if (!m_pBolts)
        return;
    ReadPlate();
    ShowFields();
    ShowBoltTexts();
    ShowPlateTexts();
}

void CPgBoltBase::ApplyToEles()
{
    // The page holds only values that passed its checks. The counts,
    // pitches and top-row distance are the joint's own: their rows wrote
    // them; the plate takes its size from them and the edges.
    WritePlate();
}

bool CPgBoltBase::OnInitDialog()
{
    CPgElement::OnInitDialog();
    // The picked names show whole: the fields widen for them.
    for (int32_t id : {IDC_BOLT_LIB, IDC_BOLT, IDC_PLATE_LIB, IDC_PLATE, IDC_INNER, IDC_OUTER})
        KeepTextWhole(dynamic_cast<QLineEdit*>(GetDlgItem(id)));
    if (QWidget* design = GetDlgItem(IDC_DESIGN))
        static_cast<QPushButton*>(design)->setText(QString::fromUtf8("按选定螺栓设计"));
    MakeCommandButton(this, "按选定螺栓库设计", IDC_LIB_DESIGN);
    SetButtonRow({IDC_DESIGN, IDC_LIB_DESIGN, IDC_CHECK});
    return true;
}

int32_t CPgBoltBase::PreviewView(int32_t /*view*/) const
{
    // The group is shown face-on whatever view is asked.
    return m_pBolts ? m_pBolts->GetPlane() : 1;
}

bool CPgBoltBase::OnSetActive()
{
    if (m_pPlate && Sheet() && Sheet()->IsReady())
        m_pPlate->SetFocus(true);
    return CPgElement::OnSetActive();
}

bool CPgBoltBase::OnKillActive()
{
    if (m_pPlate)
        m_pPlate->SetFocus(false);
    return CPgElement::OnKillActive();
}

void CPgBoltBase::OnCommand(int32_t id)
{
    switch (id) {
    case IDC_BOLT_PICK: OnPickBolt(); break;
    case IDC_LIB_DESIGN: OnDesignWithLibrary(); break;
    case IDC_CENTRE:
        ApplyToEles();
        Sheet()->ResetBoltLayout();
        Refresh();
        ShowPreview(1, CString());
        break;
    case IDC_PLATE_PICK:
    case IDC_INNER_PICK:
    case IDC_OUTER_PICK: OnPlateCommand(id); break;
    default: CPgElement::OnCommand(id);
    }
}

void CPgBoltBase::ShowBoltTexts()
{
    if (!m_pBolts || !IsCreated())
        return;
    CWndData data(this);
    const CBolt& bolt = m_pBolts->Bolt();
    CPtr<CDBolts> lib = bolt.GetDBolts();
    CPtr<CDBolt> entry = bolt.GetDBolt();
    data.SetString(IDC_BOLT_LIB, lib ? lib->GetBoltsName() : CString());
    data.SetString(IDC_BOLT, entry ? entry->GetDefaultDesc(true) : CString());
}

void CPgBoltBase::OnPickBolt()
{
    if (!m_pBolts)
        return;
    RunLibPick(this, BoltLibPick(&m_pBolts->Bolt(), "节点螺栓选择", [this] {
                   ShowBoltTexts();
                   OnEditChange();
               }));
}

void CPgBoltBase::PickPlate(int32_t mode, const char* title, const CLinkBanBase& preset, FPlateTake take)
{
    // A library pick (mode 4) presets the library only.
    RunLibPick(this, PlatePick(mode, title, preset.GetSBans(), mode != 4 ? preset.GetSBan() : CPtr<CSBan>(),
                               std::move(take), [this] {
                                   ShowPlateTexts();
                                   OnEditChange();
                               }));
}

void CPgBoltBase::OnDesignWithLibrary()
{
    if (!m_pBolts || QdMessageBox(kAskLibDesign, MB_YESNO) != IDYES)
        return;
    if (!ValidateInput(true))
        return;
    // The design may choose the bolt among the library's bolts while it runs;
    // the chosen bolt is kept again afterwards, whatever happens.
    CBoltGroupRect* bolts = m_pBolts;
    DesignHoldingFixFlag([bolts](bool fixed) { bolts->SetFix(fixed); }, false, true);
}

// ---------------------------------------------------------------------------

CPgBolt::CPgBolt()
    : CPgBoltBase(
          "螺栓群参数", EBoltBlock::Web,
          {CtrlAt(IDC_CENTRE, ECtrl::Button, "居中布置", 9, 2), CtrlAt(IDC_PLATE_BOX, ECtrl::Group, "连接板", 10, 0, 3),
           CtrlAt(IDC_PLATE_LIB, ECtrl::Edit, "板件库选用", 11, 0), CtrlAt(IDC_PLATE, ECtrl::Edit, "连接板选用", 12, 0),
           CtrlAt(IDC_PLATE_PICK, ECtrl::Button, "...", 12, 2)},
          320)
{
}

void CPgBolt::Bind(CLinkBase& joint)
{
    auto* beam = dynamic_cast<CLinkBeamSecI*>(&joint);
    if (!beam)
        return;
    SLinkTarget top{[beam] { return beam->GetBoltDist().toD(); }, [beam](double v) { beam->SetBoltDist(v); }};
    // The composite families share the web group; the wall anchor joint
    // is a shear-plate joint.
    if (auto* j = dynamic_cast<CLinkBeamSecILinkBan*>(&joint))
        SetElements(&j->WebBolts(), &j->PlateRect(), top);
    else if (auto* j = dynamic_cast<CLinkBeamSecIComposit*>(&joint))
        SetElements(&j->WebBolts(), &j->WebPlateRect(), top);
    else if (auto* j = dynamic_cast<CLinkBeamSecIBolt*>(&joint))
        SetElements(&j->WebBolts(), &j->WebLayout(), top);
}

void CPgBolt::ShowPlateTexts()
{
    if (!IsCreated())
        return;
    CWndData data(this);
    data.SetString(IDC_PLATE_LIB, LibraryName(FramePlate()));
    data.SetString(IDC_PLATE, PlateName(FramePlate()));
}

void CPgBolt::OnPlateCommand(int32_t id)
{
    CLinkBanRect* plate = FramePlate();
    if (id != IDC_PLATE_PICK || !plate)
        return;
    PickPlate(3, "连接板所用板件选择", *plate, [plate](const CPtr<CSBans>& lib, const CPtr<CSBan>& p) {
        if (lib) {
            plate->SetSBans(lib);
            if (p)
                plate->SetSBan(p);
        }
    });
}

// ---------------------------------------------------------------------------

CPgBoltFlg::CPgBoltFlg()
    : CPgBoltBase(
          "翼缘螺栓群参数", EBoltBlock::Flange,
          {CtrlAt(IDC_PLATE_BOX, ECtrl::Group, "连接板", 10, 0, 3),
           CtrlAt(IDC_PLATE_LIB, ECtrl::Edit, "连接板件库选用", 11, 0),
           CtrlAt(IDC_PLATE_PICK, ECtrl::Button, "...", 11, 2), CtrlAt(IDC_INNER, ECtrl::Edit, "内侧大盖板选用", 12, 0),
           CtrlAt(IDC_INNER_PICK, ECtrl::Button, "...", 12, 2), CtrlAt(IDC_OUTER, ECtrl::Edit, "外侧连接板选用", 13, 0),
           CtrlAt(IDC_OUTER_PICK, ECtrl::Button, "...", 13, 2)},
          330)
{
}

void CPgBoltFlg::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLinkBeamSecIBolt*>(&joint)) {
        SetElements(&j->FlangeBolts(), &j->FlangeLayout(), SLinkTarget());
        m_pPresence = &j->LowerPlate();
        m_pOuter = &j->UpperPlate();
    }
}

bool CPgBoltFlg::OuterExists() const
{
    return m_pPresence && m_pPresence->IsExist();
}

void CPgBoltFlg::ShowPlateTexts()
{
    if (!IsCreated())
        return;
    CWndData data(this);
    data.SetString(IDC_PLATE_LIB, LibraryName(FramePlate()));
    data.SetString(IDC_INNER, PlateName(FramePlate()));
    data.SetString(IDC_OUTER, PlateName(m_pOuter));
    data.SetEnable(IDC_OUTER_PICK, OuterExists());
}

void CPgBoltFlg::OnPlateCommand(int32_t id)
{
    CLinkBanRect* inner = FramePlate();
    CLinkBanBase* outer = m_pOuter;
    if (!inner || !outer)
        return;
    const char* const title = "连接板所用板件选择";
    if (id == IDC_PLATE_PICK) {
        // A library for the inner cover plate; the plates stay as they are.
        PickPlate(4, "连接板所用板件库选择", *inner, [inner](const CPtr<CSBans>& lib, const CPtr<CSBan>&) {
            if (lib)
                inner->SetSBans(lib);
        });
    } else if (id == IDC_INNER_PICK) {
        // The inner cover plate gives the outer plate its plate too.
        PickPlate(5, title, *inner, [inner, outer](const CPtr<CSBans>&, const CPtr<CSBan>& p) {
            if (p) {
                inner->SetSBan(p);
                outer->SetSBan(p);
            }
        });
    } else if (id == IDC_OUTER_PICK && OuterExists()) {
        PickPlate(5, title, *outer, [outer](const CPtr<CSBans>&, const CPtr<CSBan>& p) {
            if (p)
                outer->SetSBan(p);
        });
    }
}

// ---------------------------------------------------------------------------

CPgBoltL::CPgBoltL() : CPgBoltBase("螺栓群参数", EBoltBlock::LegWithTop, {}, 231) {}

void CPgBoltL::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLinkBeamSecIL*>(&joint))
        SetElements(&j->WebBolts(), &j->WebLegRect(),
                    {[j] { return j->GetBoltTop().toD(); }, [j](double v) { j->SetBoltTop(v); }});
}

void CPgBoltL::BindSecondLeg(CLinkBase& joint)
{
    auto& j = static_cast<CLinkBeamSecIL&>(joint);
    SetBlock(EBoltBlock::Leg);
    SetElements(&j.FlangeBolts(), &j.FlangeLegRect(), SLinkTarget());
    SetGridTop(205);
}

bool CPgBoltL::HasTopDist() const
{
    return Block() == EBoltBlock::LegWithTop;
}

bool CPgBoltL::OnInitDialog()
{
    CPgBoltBase::OnInitDialog();
    // The column edge follows the leg: shown, not edited.
    CWndData data(this);
    data.SetEnable(IDC_COL_EDGE, 0);
    if (!HasTopDist()) {
        data.SetVisible(IDC_TOP, 0);
        data.SetVisible(IDC_TOP_LABEL, 0);
    }
    return true;
}

void CPgBoltL::WritePlate()
{
    // The angle fixes the leg's width: only the rows size it.
    CLinkBanRect* plate = FramePlate();
    if (plate && Bolts())
        plate->SetLy(BoltPlateLength(Bolts()->GetRowNum(), Bolts()->GetRowDist().toD(), m_fRowEdge));
}
