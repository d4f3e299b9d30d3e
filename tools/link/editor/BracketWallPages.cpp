// The column bracket's page and the wall joint's basic and anchor pages.
#include "BracketWallPages.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "BracketHandle.h"
#include "ElementFields.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkBan.h"
#include "Link_CC_H_Niutui.h"
#include "Link_WB_H_MJ.h"
#include "MJGroup.h"
#include "SBan.h"
#include "SecBox.h"
#include "SecData.h"
#include "SecI.h"
#include "SecTaper.h"
#include "SectionPick.h"
#include "WndData.h"

namespace {

constexpr double kN = 0.001, kToN = 1000.0;

// The bracket's load V; the force sets show their N.
const CForceTable& BracketForces()
{
    static const CForceTable table({{"加劲肋集中力 V(kN)", 0, kN, kToN}}, {{"N(kN)", 0, kN, kToN}});
    return table;
}

// N and V at the wall.
const CForceTable& WallForces()
{
    static const CForceTable table({{"轴力 N(kN)", 0, kN, kToN}, {"剪力 V(kN)", 1, kN, kToN}},
                                   {{"N(kN)", 0, kN, kToN}, {"V(kN)", 1, kN, kToN}});
    return table;
}

bool IsBox(const CPtr<CSecBase>& section)
{
    return section && section->GetType() == CString("Sec.Base.Box");
}

CString DescOf(const CPtr<CSecBase>& section)
{
    return section ? section->GetDescWithMat() : CString();
}

// The bracket's parameter as the bracket holds it; the defaults without a
// bracket.
BRACKET_PARAM ParamOf(const CBracketHandle* bracket)
{
    BRACKET_PARAM p;
    if (bracket)
        bracket->GetParameter(p);
    return p;
}

// A row over a length of the bracket's parameter: the bracket holds its
// parameter whole, so a value goes back in the parameter as it holds it.
using FParamLength = double (*)(const BRACKET_PARAM&);
using FSetParamLength = void (*)(BRACKET_PARAM&, double);
SField BracketLengthField(std::function<CBracketHandle*()> bracket, FParamLength get, FSetParamLength set,
                          SCtrlDef ctrl)
{
    return StoredLengthField([bracket, get] { return get(ParamOf(bracket())); },
                             [bracket, set](double v) {
                                 if (CBracketHandle* b = bracket()) {
                                     BRACKET_PARAM p = ParamOf(b);
                                     set(p, v);
                                     b->SetParameter(p);
                                 }
                             },
                             ctrl);
}

// A switch of the joint's bracket, on (1) or off (0) as the page shows it.
using FParamFlag = bool (*)(const BRACKET_PARAM&);
using FSetParamFlag = void (*)(BRACKET_PARAM&, bool);
SField BracketFlagField(std::function<CBracketHandle*()> bracket, FParamFlag get, FSetParamFlag set, SCtrlDef ctrl)
{
    return CheckField([bracket, get] { return get(ParamOf(bracket())) ? 1.0 : 0.0; },
                      [bracket, set](double v) {
                          if (CBracketHandle* b = bracket()) {
                              BRACKET_PARAM p = ParamOf(b);
                              set(p, v != 0.0);
                              b->SetParameter(p);
                          }
                      },
                      ctrl);
}

} // namespace

double BracketTaperDepth(double baseDepth, double topDepth, double bracketTop, double columnLength)
{
    if (!(columnLength > 0.0))
        return baseDepth;
    return baseDepth + (topDepth - baseDepth) * bracketTop / columnLength;
}

// ---------------------------------------------------------------------------
// The column bracket's basic page.

namespace {

std::vector<SCtrlDef> BracketTitles()
{
    return {GroupTitle(29001, "柱构件", 0, 0, 4), GroupTitle(0, "牛腿截面参数", 4, 0, 4),
            GroupTitle(29039, "其他参数", 13, 0, 4)};
}

} // namespace

CPgNiutui::CPgNiutui()
    : CPgInfoBase(
          // The "请输入数值！" pre-check runs in this order; the column
          // length last.
          [this] {
              SField second;
              second.ctrl = CtrlAt(IDC_GIVEN_COLUMN, ECtrl::Radio, "指定柱截面", 0, 1);
              second.kind = EFieldKind::Text; // one group with the first; no value of its own
              const auto bracket = [this] { return JointBracket(); };
              return WithGroupTitles(
                  std::vector<SField>{
                      BracketLengthField(
                          bracket, [](const BRACKET_PARAM& p) { return p.GetLDnCut().toD(); },
                          [](BRACKET_PARAM& p, double v) { p.SetLDnCut(v); }, EditCtrl(IDC_L2, "L2(mm)", 8)),
                      BracketLengthField(
                          bracket, [](const BRACKET_PARAM& p) { return p.GetH1().toD(); },
                          [](BRACKET_PARAM& p, double v) { p.SetH1(v); }, EditCtrl(IDC_H1, "H1(mm)", 9)),
                      BracketLengthField(
                          bracket, [](const BRACKET_PARAM& p) { return p.GetRib().GetLy().toD(); },
                          [](BRACKET_PARAM& p, double v) { p.GetRib().SetLy(v); },
                          EditCtrl(IDC_RIB_HEIGHT, "加劲肋高度(mm)", 12)),
                      BracketLengthField(
                          bracket, [](const BRACKET_PARAM& p) { return p.GetLN().toD(); },
                          [](BRACKET_PARAM& p, double v) { p.SetLN(v); }, EditCtrl(IDC_L, "L(mm)", 7)),
                      BracketLengthField(
                          bracket, [](const BRACKET_PARAM& p) { return p.GetLUp().toD(); },
                          [](BRACKET_PARAM& p, double v) { p.SetLUp(v); }, EditCtrl(IDC_L1, "L1(mm)", 6)),
                      // The lengths of the two column members: a changed one lays both axes anew;
                      // the section below a tapered column's bracket follows once the page is written.
                      AxisField([this] { return ColumnMemberLength(false); },
                                [this](double h) { LayColumns(h, ColumnMemberLength(true)); },
                                EditCtrl(IDC_BRACKET_TOP, "牛腿顶面相对柱底的高度(mm)", 5), nullptr),
                      AxisField([this] { return ColumnMemberLength(true); },
                                [this](double Lc) { LayColumns(ColumnMemberLength(false), Lc); },
                                EditCtrl(IDC_COLUMN_LENGTH, "柱子长度(mm)", 3), nullptr),
                      ChoiceField(&m_nColumnKind,
                                  CtrlAt(IDC_COLUMN_KIND, ECtrl::DropList, "柱构件", 1, 0, 1, "等截面;变截面")),
                      // The slope of the column below the bracket; the column takes it at the write.
                      ChoiceField(
                          [this] {
                              CLink_CC_H_Niutui* j = BracketJoint();
                              return j ? static_cast<double>(j->LowerColumn().GetTaperType()) : 0.0;
                          },
                          [this](double v) {
                              CLink_CC_H_Niutui* j = BracketJoint();
                              if (!j || j->LowerColumn().GetTaperType() == static_cast<int32_t>(v))
                                  return;
                              j->LowerColumn().SetTaperType(static_cast<int32_t>(v));
                              // Its lines follow the slope, a refused joint's too.
                              j->LowerColumn().SetLine(nullptr);
                          },
                          CtrlAt(IDC_SLOPE, ECtrl::DropList, "截面倾斜", 2, 0, 2,
                                 "左侧竖直，右侧倾斜;左侧倾斜，右侧竖直;两侧同等倾斜")),
                      ChoiceField(&m_nBracketKind,
                                  CtrlAt(IDC_BRACKET_KIND, ECtrl::DropList, "牛腿柱边截面", 4, 0, 1, "H形;箱形")),
                      BracketFlagField(
                          bracket, [](const BRACKET_PARAM& p) { return p.GetRib().IsExist() != 0; },
                          [](BRACKET_PARAM& p, bool on) { p.GetRib().SetExist(on ? 1 : 0); },
                          CtrlAt(IDC_RIBS, ECtrl::Check, "牛腿腹板设置加劲肋", 10, 0, 2)),
                      // The bracket keeps whether the rib's height is its own: the box says the opposite.
                      BracketFlagField(
                          bracket, [](const BRACKET_PARAM& p) { return !p.RibHSelfDefine(); },
                          [](BRACKET_PARAM& p, bool asWeb) { p.SetRibHSelfDefine(asWeb ? 0 : 1); },
                          CtrlAt(IDC_RIB_AS_WEB, ECtrl::Check, "加劲肋与牛腿腹板等高", 11, 0, 2)),
                      ChoiceField(
                          [this] {
                              const CLink_CC_H_Niutui* j = BracketJoint();
                              return j ? static_cast<double>(j->GetColumnChoice()) : 0.0;
                          },
                          [this](double v) {
                              if (CLink_CC_H_Niutui* j = BracketJoint())
                                  j->SetColumnChoice(static_cast<int32_t>(v));
                          },
                          CtrlAt(IDC_NO_COLUMN, ECtrl::Radio, "不指定柱截面", 0, 0, 1, "", true)),
                      second},
                  BracketTitles());
          }(),
          WithGroupTitles(
              {CtrlAt(IDC_COLUMN_TEXT, ECtrl::Label, "", 1, 2, 1, "", true), CtrlAt(29008, ECtrl::Button, "...", 1, 3),
               CtrlAt(IDC_BRACKET_TEXT, ECtrl::Label, "", 4, 2, 1),
               CtrlAt(IDC_BRACKET_PICK, ECtrl::Button, "...", 4, 3), CtrlAt(IDC_RIB_TEXT, ECtrl::Label, "", 12, 2, 1),
               CtrlAt(IDC_RIB_PICK, ECtrl::Button, "...", 12, 3),
               SCtrlDef(IDC_PICTURE, ECtrl::Label, "", "", {}, {}, SPlace(5, 2, 7, 2)),
               CtrlAt(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", 13, 1, 3),
               CtrlAt(29024, ECtrl::Label, "柱边内力表", 13, 0, 1)},
              BracketTitles()),
          BracketForces()),
      m_pSpareI(new CSecI), m_pSpareBox(new CSecBox)
{
    SetGridTop(425);
    // The force table holds the one load V.
    SetFieldsScroll(1);
}

bool CPgNiutui::OnInitDialog()
{
    CPgInfoBase::OnInitDialog();
    CWndData(this).SetEnable(IDC_USERFORCE, 0);
    return true;
}

CLink_CC_H_Niutui* CPgNiutui::BracketJoint() const
{
    return dynamic_cast<CLink_CC_H_Niutui*>(Joint());
}

CBracketHandle* CPgNiutui::JointBracket() const
{
    CLink_CC_H_Niutui* j = BracketJoint();
    return j ? &j->Bracket() : nullptr;
}

double CPgNiutui::ColumnMemberLength(bool column) const
{
    CLink_CC_H_Niutui* j = BracketJoint();
    return j ? (column ? j->Column() : j->LowerColumn()).GetLength().toD() : 0.0;
}

void CPgNiutui::LayColumns(double h, double Lc)
{
    CLink_CC_H_Niutui* j = BracketJoint();
    if (!j)
        return;
    LayAxis(j->LowerColumn(), CLine(0.0, 0.0, 0.0, -h));
    LayAxis(j->Column(), CLine(0.0, -h, 0.0, Lc - h));
}

bool CPgNiutui::IsTapered() const
{
    return m_pSec && m_pSec->GetType() == CString("Sec.Base.Taper");
}

void CPgNiutui::ReadFromLink(CLinkBase& joint)
{
    auto& j = static_cast<CLink_CC_H_Niutui&>(joint);
    const CPtr<CSecBase>& lower = j.LowerColumn().GetSec();
    m_nColumnKind = lower && lower->GetType() != CString("Sec.Base.I") ? 1 : 0;
    if (m_nColumnKind == 1) {
        m_pBelow = lower;
        m_pSec = j.Column().GetSec();
    } else {
        m_pSec = lower;
    }
    const BRACKET_PARAM p = ParamOf(&j.Bracket());
    m_pBracketSec = p.GetSec();
    m_nBracketKind = j.Bracket().GetType() == CString("LEle.BracketI") ? 0 : 1;
    CPgInfoBase::ReadFromLink(joint);
    ShowTexts();
    UpdateBracketControls();
    UpdateColumnControls();
}

void CPgNiutui::ShowTexts()
{
    CWndData data(this);
    data.SetString(IDC_BRACKET_TEXT, DescOf(m_pBracketSec));
    data.SetString(IDC_COLUMN_TEXT, DescOf(m_pSec));
    const CPtr<CSBan> plate = ParamOf(JointBracket()).GetRib().GetSBan();
    data.SetString(IDC_RIB_TEXT, plate ? plate->GetDefaultName() : CString());
}

void CPgNiutui::UpdateTaperAtBracket(CLink_CC_H_Niutui& j)
{
    auto* taper = dynamic_cast<CSecTaper*>(m_pSec.get());
    if (!taper || !taper->GetSec1() || !taper->GetSec2())
        return;
    // The page's own section below the bracket, never the column's section.
    if (!m_pBelow || m_pBelow.get() == m_pSec.get() || !dynamic_cast<CSecTaper*>(m_pBelow.get()))
        m_pBelow = CPtr<CSecBase>(new CSecTaper);
    auto& below = static_cast<CSecTaper&>(*m_pBelow);
    const CPtr<CSecBase>& base = taper->GetSec1();
    const double hb = BracketTaperDepth(base->Get(SEC_H).toD(), taper->GetSec2()->Get(SEC_H).toD(),
                                        j.LowerColumn().GetLength().toD(), j.Column().GetLength().toD());
    below.GetSec1() = CPtr<CSecBase>(static_cast<CSecBase*>(base->Clone()));
    below.GetSec1()->Set(SEC_H, hb);
    below.GetSec2() = CPtr<CSecBase>(static_cast<CSecBase*>(base->Clone()));
}

void CPgNiutui::WriteToLink(CLinkBase& joint)
{
    auto& j = static_cast<CLink_CC_H_Niutui&>(joint);
    CPgInfoBase::WriteToLink(joint);
    // The axes and the slope below the bracket are the joint's own: their
    // rows laid them.
    bool columnTaperChanged = false;
    if (IsTapered()) {
        UpdateTaperAtBracket(j);
        // The column keeps the slope items' codes with the first two
        // exchanged.
        const int slope = j.LowerColumn().GetTaperType();
        const int columnTaper = slope == 0 ? 1 : slope == 1 ? 0 : slope;
        columnTaperChanged = j.Column().GetTaperType() != columnTaper;
        j.Column().SetTaperType(columnTaper);
        LayMember(j.LowerColumn(), m_pBelow, nullptr);
    } else {
        LayMember(j.LowerColumn(), m_pSec, nullptr);
    }
    LayMember(j.Column(), m_pSec, nullptr, columnTaperChanged);
    // The lengths along the bracket, the rib's switches, height and plate
    // are the bracket's own: their rows and the pick wrote them.
    BRACKET_PARAM p = ParamOf(&j.Bracket());
    p.SetN(m_forces[0]);
    p.SetSec(m_pBracketSec);
    j.Bracket().SetParameter(p);
}

void CPgNiutui::ApplyToLink()
{
    if (Joint() && ValidateInput(false))
        WriteToLink(*Joint());
}

bool CPgNiutui::CheckMore(CString& message, int32_t& id)
{
    using J = CLink_CC_H_Niutui;
    static const std::vector<SInputRule> rules = J::BracketRules().ForFields({
        {J::IN_TOP_OVER_LENGTH, J::IN_TOP_OVER_LENGTH, 1.0, IDC_BRACKET_TOP},
        {J::IN_COLUMN_LENGTH, J::IN_COLUMN_LENGTH, 1.0, IDC_COLUMN_LENGTH},
        {J::IN_TOP_OVER_DEPTH, J::IN_TOP_OVER_DEPTH, 1.0, IDC_BRACKET_TOP},
        {J::IN_H1_OVER_DEPTH, J::IN_H1_OVER_DEPTH, 1.0, IDC_H1},
        {J::IN_RIB_OVER_WEB, J::IN_RIB_OVER_WEB, 1.0, IDC_RIB_HEIGHT},
        {J::IN_RIB_HEIGHT, J::IN_RIB_HEIGHT, 1.0, IDC_RIB_HEIGHT},
        {J::IN_H1_OVER_FLANGE, J::IN_H1_OVER_FLANGE, 1.0, IDC_H1},
        {J::IN_L1, J::IN_L1, 1.0, IDC_L1},
        {J::IN_L_OVER_L1, J::IN_L_OVER_L1, 1.0, IDC_L1},
        {J::IN_L2_OVER_L, J::IN_L2_OVER_L, 1.0, IDC_L2},
        {J::IN_L, J::IN_L, 1.0, IDC_L},
    });
    // The values taken, with the section the page holds; the lengths in
    // single precision, as the joint tests what it holds.
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    SBracketInputs in;
    if (const CPtr<CSecBase>& s = m_pBracketSec) {
        in.H = s->Get(SEC_H).toD();
        in.tf1 = s->Get(SEC_TF1).toD();
        in.tf2 = s->Get(SEC_TF2).toD();
    }
    const BRACKET_PARAM p = ParamOf(JointBracket());
    in.columnLength = single(ColumnMemberLength(true));
    in.bracketTop = single(ColumnMemberLength(false));
    in.H1 = single(p.GetH1().toD());
    in.L1 = single(p.GetLUp().toD());
    in.L = single(p.GetLN().toD());
    in.L2 = single(p.GetLDnCut().toD());
    in.ribHeight = single(p.GetRib().GetLy().toD());
    in.ribs = p.GetRib().IsExist() != 0;
    in.ribAsWeb = !p.RibHSelfDefine();
    in.I = m_nBracketKind != 1;
    return PassesRules(
        rules, [&in](int32_t field, double& v) { return J::BracketValue(in, field, v); }, message, id);
}

void CPgNiutui::UpdateColumnControls()
{
    CWndData data(this);
    const bool given = data.GetCurSel(IDC_NO_COLUMN) != 0;
    for (int32_t id : {static_cast<int32_t>(IDC_COLUMN_KIND), static_cast<int32_t>(IDC_COLUMN_TEXT), 29008})
        data.SetEnable(id, given);
    data.SetEnable(IDC_SLOPE, given && IsTapered());
    data.SetEnable(IDC_COLUMN_LENGTH, IsTapered());
}

void CPgNiutui::UpdateBracketControls()
{
    CWndData data(this);
    const bool I = m_nBracketKind != 1;
    data.SetEnable(IDC_H1, I);
    data.SetEnable(IDC_L2, I);
    const bool ribs = data.GetSelected(IDC_RIBS) == 1;
    const bool asWeb = data.GetSelected(IDC_RIB_AS_WEB) == 1;
    data.SetEnable(IDC_RIB_AS_WEB, ribs);
    data.SetEnable(IDC_RIB_HEIGHT, ribs && !asWeb);
    data.SetEnable(IDC_RIB_PICK, ribs);
    if (auto* frame = dynamic_cast<QLabel*>(GetDlgItem(IDC_PICTURE)))
        frame->setPixmap(QPixmap::fromImage(Picture(m_nBracketKind)));
}

void CPgNiutui::OnControlChanged(int32_t id)
{
    switch (id) {
    case IDC_NO_COLUMN:
    case IDC_GIVEN_COLUMN:
        UpdateColumnControls();
        OnEditChange();
        break;
    case IDC_RIBS:
    case IDC_RIB_AS_WEB:
        UpdateBracketControls();
        OnEditChange();
        break;
    case IDC_BRACKET_KIND: OnBracketKindChange(); break;
    case IDC_COLUMN_KIND:
        CPgInfoBase::OnControlChanged(id);
        UpdateColumnControls();
        break;
    default:
        // The bracket top and the column length too: the section below the
        // bracket follows them only once the page passes its checks.
        CPgInfoBase::OnControlChanged(id);
        break;
    }
}

void CPgNiutui::OnBracketKindChange()
{
    const int32_t kind = CWndData(this).GetCurSel(IDC_BRACKET_KIND);
    if (kind < 0 || !m_pBracketSec || IsBox(m_pBracketSec) == (kind == 1))
        return;
    // The section waits as the spare of its kind, to come back when the
    // kind is switched back.
    (IsBox(m_pBracketSec) ? m_pSpareBox : m_pSpareI) = m_pBracketSec;
    m_pBracketSec = kind == 1 ? m_pSpareBox : m_pSpareI;
    m_nBracketKind = kind;
    CWndData(this).SetString(IDC_BRACKET_TEXT, DescOf(m_pBracketSec));
    UpdateBracketControls();
    // Tested, written and designed only once the page passes its checks.
    ApplyAndRedesign();
}

void CPgNiutui::OnPickBracket()
{
    if (!PickSection(this, m_pBracketSec))
        return;
    CWndData(this).SetString(IDC_BRACKET_TEXT, DescOf(m_pBracketSec));
    ApplyAndRedesign();
}

void CPgNiutui::OnPickRibPlate()
{
    CBracketHandle* bracket = JointBracket();
    if (!bracket)
        return;
    // The rib is the bracket's own: a plate chosen goes straight to it.
    BRACKET_PARAM p = ParamOf(bracket);
    const CPtr<CSBan> chosen = ChooseElementPlate(this, p.GetRib(), "加劲板所用板件选择", 3, EPlatePreset::Element,
                                                  EPlateTakes::LibraryAndPlate);
    if (!chosen)
        return;
    bracket->SetParameter(p);
    CWndData(this).SetString(IDC_RIB_TEXT, chosen->GetDefaultName());
    OnEditChange();
}

void CPgNiutui::OnCommand(int32_t id)
{
    if (id == IDC_BRACKET_PICK)
        OnPickBracket();
    else if (id == IDC_RIB_PICK)
        OnPickRibPlate();
    else
        CPgInfoBase::OnCommand(id);
}

QImage CPgNiutui::Picture(int32_t kind)
{
    QImage image(176, 102, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    // The column on the left, the bracket projecting to the right.
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(20, 4, 20, 98);
    p.drawLine(34, 4, 34, 98);
    p.setPen(QPen(Qt::yellow, 2));
    const int32_t top = 24, x0 = 34, x1 = 150;
    if (kind == 1) {
        // The box bracket: a constant depth, its two webs dashed.
        p.drawRect(x0, top, x1 - x0, 34);
        p.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
        p.drawLine(x0, top + 6, x1, top + 6);
        p.drawLine(x0, top + 28, x1, top + 28);
    } else {
        // The I bracket: the lower flange rises from the column face to
        // the level part L2 at the free end, where the depth is H1.
        const int32_t bottom = 70, end = 50, level = 120;
        p.drawLine(x0, top, x1, top);
        p.drawLine(x1, top, x1, end);
        p.drawLine(x1, end, level, end);
        p.drawLine(level, end, x0, bottom);
    }
    // The load at the free end, the dimensions.
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(140, 6, 140, top - 2);
    p.drawLine(137, top - 6, 140, top - 2);
    p.drawLine(143, top - 6, 140, top - 2);
    p.setPen(QPen(Qt::green, 1));
    const auto dim = [&p](QLine line, QPoint at, const char* text) {
        p.drawLine(line);
        p.drawText(at, QString::fromLatin1(text));
    };
    dim({x0, 90, x1, 90}, {88, 99}, "L1");
    dim({x0, 80, 140, 80}, {84, 78}, "L");
    if (kind != 1) {
        dim({120, 12, x1, 12}, {128, 10}, "L2");
        dim({160, top, 160, 50}, {162, 40}, "H1");
    }
    return image;
}

// ---------------------------------------------------------------------------
// The wall joint's basic page.

namespace {

// The beam's group, the wall's (its thickness, concrete and the gap to the
// beam), the other parameters'.
std::vector<SCtrlDef> WallTitles()
{
    return {GroupTitle(0, "梁构件", 0, 0, 4), GroupTitle(29003, "墙体信息", 3, 0, 4),
            GroupTitle(29039, "其他参数", 6, 0, 4)};
}

} // namespace

CPgWallBeam::CPgWallBeam()
    : CPgBaseInfo(WithGroupTitles(std::vector<SField>{StoredLengthField(
                                                          [this] {
                                                              const CLink_WB_H_MJ* j = WallJoint();
                                                              return j ? j->LowerWall().Get(SEC_B).toD() : 0.0;
                                                          },
                                                          [this](double v) {
                                                              if (CLink_WB_H_MJ* j = WallJoint())
                                                                  if (const CPtr<CSecBase>& wall =
                                                                          j->LowerWall().GetSec())
                                                                      wall->Set(SEC_B, v);
                                                          },
                                                          EditCtrl(IDC_WALL_THICKNESS, "墙体的厚度(mm)", 3)),
                                                      StoredLengthField(
                                                          [this] {
                                                              const CLink_WB_H_MJ* j = WallJoint();
                                                              return j ? j->GetGap().toD() : 0.0;
                                                          },
                                                          [this](double v) {
                                                              if (CLink_WB_H_MJ* j = WallJoint())
                                                                  j->SetGap(v);
                                                          },
                                                          EditCtrl(IDC_GAP, "梁与墙间距(mm)", 5)),
                                                      // Together they lay the beam's axis once the page is written.
                                                      StoredLengthField(
                                                          [this] {
                                                              const CLink_WB_H_MJ* j = WallJoint();
                                                              return j ? j->GetBeamAngle() : 0.0;
                                                          },
                                                          [this](double v) {
                                                              if (CLink_WB_H_MJ* j = WallJoint())
                                                                  j->SetBeamAngle(v);
                                                          },
                                                          EditCtrl(IDC_ANGLE, "与XOY平面夹角(-60,60)", 2)),
                                                      StoredLengthField(
                                                          [this] {
                                                              const CLink_WB_H_MJ* j = WallJoint();
                                                              return j ? j->GetBeamLength() : 0.0;
                                                          },
                                                          [this](double v) {
                                                              if (CLink_WB_H_MJ* j = WallJoint())
                                                                  j->SetBeamLength(v);
                                                          },
                                                          EditCtrl(IDC_LENGTH, "长度(mm)", 1))},
                                  WallTitles()),
                  WithGroupTitles({CtrlAt(29002, ECtrl::Label, "梁构件", 0, 0),
                                   CtrlAt(IDC_COLUMN_TEXT, ECtrl::Label, "", 0, 1, 2),
                                   CtrlAt(29008, ECtrl::Button, "...", 0, 3),
                                   CtrlAt(IDC_WALL_CONCRETE, ECtrl::DropList, "墙体材料", 4, 0, 2),
                                   CtrlAt(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", 6, 0, 2),
                                   CtrlAt(29024, ECtrl::Label, "墙边内力表", 7, 0, 2)},
                                  WallTitles()),
                  WallForces(), 268)
{
    using J = CLink_WB_H_MJ;
    SetRules(J::WallRules().ForFields({{J::IN_ANGLE, IDC_ANGLE},
                                       {J::IN_LENGTH, IDC_LENGTH},
                                       {J::IN_WALL_THICKNESS, IDC_WALL_THICKNESS},
                                       {J::IN_GAP, IDC_GAP}}));
}

CLink_WB_H_MJ* CPgWallBeam::WallJoint() const
{
    return dynamic_cast<CLink_WB_H_MJ*>(Joint());
}

void CPgWallBeam::ReadFromLink(CLinkBase& joint)
{
    auto& j = static_cast<CLink_WB_H_MJ&>(joint);
    m_pSec = j.Beam().GetSec();
    m_pWallConcrete = j.LowerWall().GetMatCon();
    CPgInfoBase::ReadFromLink(joint);
    FillConcreteCombo(IDC_WALL_CONCRETE);
}

void CPgWallBeam::WriteToLink(CLinkBase& joint)
{
    auto& j = static_cast<CLink_WB_H_MJ&>(joint);
    CPgInfoBase::WriteToLink(joint);
    CLine axis;
    const bool relay = j.BeamAxisToLay(axis);
    LayMember(j.Beam(), m_pSec, relay ? &axis : nullptr);
    // The beam's length and angle, the wall's thickness and the gap are the
    // joint's own: their rows wrote them.
    if (m_pWallConcrete)
        j.LowerWall().SetMatCon(m_pWallConcrete);
}

void CPgWallBeam::OnControlChanged(int32_t id)
{
    if (id == IDC_LENGTH)
        return;
    CPgBaseInfo::OnControlChanged(id);
}

// ---------------------------------------------------------------------------
// The wall joint's anchor page.

namespace {

using FBarGroup = std::function<CMJGroup*()>;

// The count of the bar group's columns (cols) or rows, over its own.
SField BarCountField(FBarGroup group, bool cols, SCtrlDef ctrl)
{
    return IntField(
        [group, cols] {
            const CMJGroup* g = group();
            return g ? static_cast<double>(cols ? g->GetColNum() : g->GetRowNum()) : 0.0;
        },
        [group, cols](double v) {
            CMJGroup* g = group();
            if (g && cols)
                g->SetColNum(static_cast<int32_t>(v));
            else if (g)
                g->SetRowNum(static_cast<int32_t>(v));
        },
        ctrl);
}

} // namespace

CPgAnchorWall::CPgAnchorWall()
    : CPgElement(
          "锚筋参数",
          {StoredLengthField([this] { return m_pGroup ? m_pGroup->GetSBar().GetDiameter().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pGroup)
                                     m_pGroup->GetSBar().SetDiameter(CReal(v));
                             },
                             EditCtrl(IDC_DIAMETER, "锚筋直径(mm)", 1)),
           StoredLengthField([this] { return m_pGroup ? m_pGroup->GetLength().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pGroup)
                                     m_pGroup->SetLength(CReal(v));
                             },
                             EditCtrl(IDC_BAR_LENGTH, "锚筋长度(mm)", 3)),
           StoredLengthField([this] { return m_pPlate ? m_pPlate->GetLx().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pPlate)
                                     m_pPlate->SetLx(CReal(v));
                             },
                             EditCtrl(IDC_PLATE_WIDTH, "锚板宽度(mm)", 11)),
           StoredLengthField([this] { return m_pPlate ? m_pPlate->GetLy().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pPlate)
                                     m_pPlate->SetLy(CReal(v));
                             },
                             EditCtrl(IDC_PLATE_HEIGHT, "锚板高度(mm)", 12)),
           // Each count before its spacing.
           BarCountField([this] { return m_pGroup; }, true, CtrlAt(IDC_COLS, ECtrl::Edit, "锚筋群列数", 8, 0)),
           GridSpacingField([this] { return m_pGroup; }, true, EditCtrl(IDC_COL_DIST, "锚筋群列间距(mm)", 9)),
           BarCountField([this] { return m_pGroup; }, false, CtrlAt(IDC_ROWS, ECtrl::Edit, "锚筋群行数", 6, 0)),
           GridSpacingField([this] { return m_pGroup; }, false, EditCtrl(IDC_ROW_DIST, "锚筋群行间距(mm)", 7)),
           // The bar's grade (1 Q235, 2 Q345) as the list's entry.
           ChoiceField([this] { return m_pGroup ? m_pGroup->GetSBar().GetGrade() - 1.0 : 0.0; },
                       [this](double v) {
                           if (m_pGroup)
                               m_pGroup->GetSBar().SetGrade(static_cast<int>(v) + 1);
                       },
                       CtrlAt(IDC_STEEL, ECtrl::DropList, "锚筋材料", 2, 0, 1, " Q235; Q345")),
           ChoiceField([this] { return m_pGroup ? static_cast<double>(m_pGroup->GetMJType()) : 0.0; },
                       [this](double v) {
                           if (m_pGroup)
                               m_pGroup->SetMJType(static_cast<int>(v));
                       },
                       CtrlAt(IDC_END_FORM, ECtrl::DropList, "端部形式", 4, 0, 1, " 直锚筋; 端部弯钩; 端部焊板"))},
          {GroupTitle(29001, "锚筋设置", 0, 0, 4), GroupTitle(11197, "锚筋排布", 5, 0, 4),
           GroupTitle(29002, "锚板", 10, 0, 4), CtrlAt(IDC_PLATELIB_TEXT, ECtrl::Label, "", 13, 0, 2),
           CtrlAt(IDC_PLATE_TEXT, ECtrl::Label, "", 13, 2), CtrlAt(IDC_PLATE_PICK, ECtrl::Button, "...", 13, 3),
           CtrlAt(29024, ECtrl::Label, "锚筋群验算结果输出", 14, 0, 2)},
          true)
{
    SetGridTop(330);
    using J = CLink_WB_H_MJ;
    SetRules(J::WallRules().ForFields({{J::IN_BAR_DIAMETER, IDC_DIAMETER},
                                       {J::IN_BAR_LENGTH, IDC_BAR_LENGTH},
                                       {J::IN_PLATE_WIDTH, IDC_PLATE_WIDTH},
                                       {J::IN_PLATE_HEIGHT, IDC_PLATE_HEIGHT},
                                       {J::IN_COLS, IDC_COLS}}));
}

void CPgAnchorWall::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLink_WB_H_MJ*>(&joint)) {
        m_pGroup = &j->AnchorBars();
        m_pPlate = &j->AnchorPlate();
    }
}

void CPgAnchorWall::InitResultKeys()
{
    if (m_pGroup && m_pPlate)
        SetResultKeys({static_cast<int32_t>(m_pGroup->GetID()), static_cast<int32_t>(m_pPlate->GetID())});
}

bool CPgAnchorWall::CheckMore(CString& message, int32_t& id)
{
    if (!m_pGroup)
        return true;
    // The spacing of one row or column is 0, of more a positive distance;
    // the rows are tested after the columns' spacing.
    enum : int32_t { KEY_LONE_COL = -1, KEY_LONE_ROW = -2 };
    using J = CLink_WB_H_MJ;
    static const std::vector<SInputRule> rules =
        J::WallRules().ForFields({{J::IN_COL_DIST, IDC_COL_DIST},
                                  {J::IN_LONE_COL_DIST, KEY_LONE_COL, 1.0, IDC_COL_DIST},
                                  {J::IN_ROWS, IDC_ROWS},
                                  {J::IN_ROW_DIST, IDC_ROW_DIST},
                                  {J::IN_LONE_ROW_DIST, KEY_LONE_ROW, 1.0, IDC_ROW_DIST}});
    // A spacing as shown (single precision). The group keeps none for a
    // lone column or row: there the spacing tested is the one typed.
    const auto spacing = [this](int32_t count, const CReal& kept, int32_t control) {
        double typed = 0.0;
        if (count == 1 && ReadFieldById(this, Fields(), control, typed))
            return typed;
        return static_cast<double>(static_cast<float>(kept.toD()));
    };
    const int32_t cols = m_pGroup->GetColNum(), rows = m_pGroup->GetRowNum();
    const double colDist = spacing(cols, m_pGroup->GetColDist(), IDC_COL_DIST);
    const double rowDist = spacing(rows, m_pGroup->GetRowDist(), IDC_ROW_DIST);
    return PassesRules(
        rules,
        [&](int32_t key, double& v) {
            switch (key) {
            case IDC_COL_DIST: v = colDist; return cols > 1;
            case KEY_LONE_COL: v = std::fabs(colDist); return cols == 1;
            case IDC_ROWS: v = rows; return true;
            case IDC_ROW_DIST: v = rowDist; return rows > 1;
            case KEY_LONE_ROW: v = std::fabs(rowDist); return rows == 1;
            default: return false;
            }
        },
        message, id);
}

void CPgAnchorWall::Refresh()
{
    if (m_pGroup && m_pPlate) {
        ShowFields();
        ShowPlateTexts();
    }
    CPgElement::Refresh();
}

void CPgAnchorWall::ShowPlateTexts()
{
    CWndData data(this);
    const CPtr<CSBans> library = m_pPlate ? m_pPlate->GetSBans() : CPtr<CSBans>();
    const CPtr<CSBan> plate = m_pPlate ? m_pPlate->GetSBan() : CPtr<CSBan>();
    data.SetString(IDC_PLATELIB_TEXT, library ? library->GetName() : CString());
    data.SetString(IDC_PLATE_TEXT, plate ? plate->GetDefaultName() : CString());
}

void CPgAnchorWall::ApplyToEles()
{
    // The bar's diameter, length, grade and end form, the layout's counts
    // and spacings and the plate's sizes are the parts' own: their rows
    // wrote them.
}

int32_t CPgAnchorWall::PreviewView(int32_t asked) const
{
    return m_pGroup ? m_pGroup->GetPlane() : asked;
}

void CPgAnchorWall::OnControlChanged(int32_t id)
{
    if (id == IDC_STEEL || id == IDC_END_FORM)
        return;
    CPgElement::OnControlChanged(id);
}

void CPgAnchorWall::OnCommand(int32_t id)
{
    if (id != IDC_PLATE_PICK || !m_pPlate) {
        CPgElement::OnCommand(id);
        return;
    }
    // No preset: the library tool's own current choice stands.
    if (ChooseElementPlate(this, *m_pPlate, "设计板件库选择", 3, EPlatePreset::None, EPlateTakes::LibraryAndPlate))
        ShowPlateTexts();
}
