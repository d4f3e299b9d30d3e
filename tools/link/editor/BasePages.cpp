// The column bases' basic pages: the column, the concrete, the forces and,
// for the pinned base, the column's kind, taper and length.
#include "BasePages.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <functional>

#include "ConcretePick.h"
#include "ElementFields.h"
#include "LibData.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkColumn.h"
#include "Rt2D.h"
#include "SBan.h"
#include "SectionPick.h"
#include "LinkSecI.h"
#include "Link_Base_H_JN.h"
#include "Mats.h"
#include "SecBase.h"
#include "WndData.h"

namespace {

constexpr int32_t kOtherConcrete = -99;

// The page's first group: its title, then the column's text and "...".
std::vector<SCtrlDef> ColumnPickControls(const char* group, const char* caption)
{
    return {GroupTitle(0, group, 0, 0, 4), CtrlAt(29001, ECtrl::Label, caption, 1, 0),
            CtrlAt(CPgInfoBase::IDC_COLUMN_TEXT, ECtrl::Label, "", 1, 1, 2), CtrlAt(29008, ECtrl::Button, "...", 1, 3)};
}

std::vector<SCtrlDef> Joined(std::vector<SCtrlDef> a, const std::vector<SCtrlDef>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The library's default grade for a base without its own.
CPtr<CMatConcrete> OrDefault(CPtr<CMatConcrete> concrete)
{
    if (!concrete)
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
            concrete = mats->GetDefaultConcrete();
    return concrete;
}

// The value as the float an entry holds.
double Single(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

// A row over a length (or an area) the base of class J keeps; nothing
// before the page has its joint.
template <class J>
SField BaseLengthField(CPgInfoBase* page, double (*get)(const J&), void (*set)(J&, double), SCtrlDef ctrl)
{
    return StoredLengthField(
        [page, get] {
            const auto* j = dynamic_cast<const J*>(page->Joint());
            return j ? get(*j) : 0.0;
        },
        [page, set](double v) {
            if (auto* j = dynamic_cast<J*>(page->Joint()))
                set(*j, v);
        },
        ctrl);
}

CLinkSecI* ColumnEnd(CLinkBase& joint)
{
    return dynamic_cast<CLinkSecI*>(static_cast<CLinkColumn&>(joint).GetColumn());
}

} // namespace

CPgBaseInfo::CPgBaseInfo(std::vector<SField> fields, std::vector<SCtrlDef> other, const CForceTable& forces,
                         int32_t gridTop)
    : CPgInfoBase(std::move(fields), std::move(other), forces)
{
    SetGridTop(gridTop);
}

std::vector<SCtrlDef> CPgBaseInfo::ConcreteControl(int32_t row, const char* concreteCaption)
{
    return {CtrlAt(IDC_CONCRETE, ECtrl::DropList, concreteCaption, row, 0, 2)};
}

std::vector<SCtrlDef> CPgBaseInfo::ForceControls(int32_t row)
{
    return {GroupTitle(29039, "其他参数", row, 0, 4),
            CtrlAt(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", row + 1, 0, 2),
            CtrlAt(29128, ECtrl::Label, "采用用户自定义设计内力", row + 1, 0, 2),
            CtrlAt(29024, ECtrl::Label, "柱底内力表(双击可修改数值)", row + 2, 0, 3)};
}

bool CPgBaseInfo::OnInitDialog()
{
    CPgInfoBase::OnInitDialog();
    CWndData(this).SetVisible(IDC_USERFORCE, 0);
    return true;
}

void CPgBaseInfo::FillConcreteCombo(int32_t id)
{
    QComboBox* combo = CWndData(this).GetComboBox(id);
    CPtr<CMatConcrete>* concrete = ConcreteOfCombo(id);
    if (!combo || !concrete)
        return;
    combo->clear();
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it)
            combo->addItem(ToQString((*it)->GetName()), QVariant::fromValue<qlonglong>((*it)->GetID()));
    combo->addItem(QString::fromUtf8("其它..."), QVariant::fromValue<qlonglong>(kOtherConcrete));
    combo->setCurrentIndex(*concrete ? combo->findData(QVariant::fromValue<qlonglong>((*concrete)->GetID())) : -1);
}

void CPgBaseInfo::OnControlChanged(int32_t id)
{
    CPtr<CMatConcrete>* concrete = ConcreteOfCombo(id);
    if (!concrete) {
        CPgInfoBase::OnControlChanged(id);
        return;
    }
    QComboBox* combo = CWndData(this).GetComboBox(id);
    const qlonglong data = combo && combo->currentIndex() >= 0 ? combo->currentData().toLongLong() : 0;
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    // The joint takes the grade at the next writing.
    if (data > 0 && mats) {
        *concrete = mats->GetMatConcrete(data);
        return;
    }
    // "其它..." asks the material table; Cancel (or no table) keeps the
    // grade. The list then shows the held grade again.
    if (data == kOtherConcrete)
        if (const CPtr<CMatConcrete> picked = PickOtherConcrete(ToWnd(this), *concrete))
            *concrete = picked;
    FillConcreteCombo(id);
}

void CPgBaseInfo::ReadFromLink(CLinkBase& joint)
{
    auto& column = static_cast<CLinkColumn&>(joint);
    if (column.GetColumn())
        m_pSec = column.GetColumn()->GetSec();
    m_pConcrete = column.GetConcrete();
    CPgInfoBase::ReadFromLink(joint);
    FillConcreteCombo();
}

void CPgBaseInfo::WriteToLink(CLinkBase& joint)
{
    CPgInfoBase::WriteToLink(joint);
    auto& column = static_cast<CLinkColumn&>(joint);
    if (column.GetColumn() && m_pSec)
        LayMember(*column.GetColumn(), m_pSec, nullptr);
    if (m_pConcrete)
        column.SetConcrete(m_pConcrete);
}

CPg_Base_RN::CPg_Base_RN()
    : CPgBaseInfo({},
                  Joined(Joined(ColumnPickControls("基本参数", "柱子截面选用"), ConcreteControl(2, "底板下混凝土")),
                         ForceControls(3)),
                  CForceTable::Base(), 196)
{
}

CPg_Base_JN::CPg_Base_JN()
    : CPgBaseInfo(
          {SectionKindField([this]() -> const CPtr<CSecBase>& { return m_pSec; },
                            CtrlAt(IDC_COLUMN_KIND, ECtrl::DropList, "柱截面选用", 1, 0, 1)),
           TaperTypeField([this] { return Joint() ? ColumnEnd(*Joint()) : nullptr; },
                          CtrlAt(IDC_TAPER, ECtrl::DropList, "变截面倾斜", 2, 0, 1,
                                 "左侧竖直，右侧倾斜;左侧倾斜，右侧竖直;两侧同等倾斜")),
           // The column stands on the origin.
           StoredLengthField(
               [this] {
                   CLinkSecI* column = Joint() ? ColumnEnd(*Joint()) : nullptr;
                   return column ? column->GetLength().toD() : 0.0;
               },
               [this](double v) {
                   if (CLinkSecI* column = Joint() ? ColumnEnd(*Joint()) : nullptr)
                       LayAxis(*column, CLine(0.0, 0.0, 0.0, v), true);
               },
               SCtrlDef(IDC_COLUMN_LENGTH, ECtrl::Edit, "柱长度(mm)", "", {}, {}, SPlace(3, 0)))},
          [] {
              std::vector<SCtrlDef> c = {GroupTitle(0, "柱构件", 0, 0, 5),
                                         CtrlAt(IDC_COLUMN_TEXT, ECtrl::Label, "", 1, 2, 2),
                                         CtrlAt(29008, ECtrl::Button, "...", 1, 4)};
              return Joined(Joined(c, ConcreteControl(4, "底板混凝土")), ForceControls(5));
          }(),
          CForceTable::BaseShear(), 225)
{
    SetRules(CLink_Base_H_JN::ColumnRules().ForFields({{CLink_Base_H_JN::IN_COLUMN_LENGTH, IDC_COLUMN_LENGTH}}));
}

void CPg_Base_JN::ReadFromLink(CLinkBase& joint)
{
    CPgBaseInfo::ReadFromLink(joint);
    ShowFields();
    CWndData data(this);
    const bool tapered = !IsUniformSection(m_pSec);
    data.SetEnable(IDC_TAPER, tapered);
    data.SetEnable(IDC_COLUMN_LENGTH, tapered);
}

// The "请输入数值！" pre-check runs in the fields' order: Acsx, Acsy, the
// stiffener's depth, the embedment.
CPg_Base_RE::CPg_Base_RE()
    : CPgBaseInfo(
          {BaseLengthField<CLinkBaseRE>(
               this, [](const CLinkBaseRE& j) { return j.GetShearAreaX().toD(); },
               [](CLinkBaseRE& j, double v) { j.SetShearAreas(v, j.GetShearAreaY()); },
               EditCtrl(IDC_SHEAR_X, "抗剪面积Acsx(mm2)", 6)),
           BaseLengthField<CLinkBaseRE>(
               this, [](const CLinkBaseRE& j) { return j.GetShearAreaY().toD(); },
               [](CLinkBaseRE& j, double v) { j.SetShearAreas(j.GetShearAreaX(), v); },
               EditCtrl(IDC_SHEAR_Y, "抗剪面积Acsy(mm2)", 7)),
           BaseLengthField<CLinkBaseRE>(
               this, [](const CLinkBaseRE& j) { return j.GetStiffenerDepth().toD(); },
               [](CLinkBaseRE& j, double v) { j.SetStiffenerDepth(v); },
               EditCtrl(IDC_RIB_DISTANCE, "距离基础梁顶(mm)", 9)),
           BaseLengthField<CLinkBaseRE>(
               this, [](const CLinkBaseRE& j) { return j.GetEmbedDepth().toD(); },
               [](CLinkBaseRE& j, double v) { j.SetEmbedDepth(v); }, EditCtrl(IDC_EMBED, "柱脚的埋深(mm)", 3))},
          // The beam's concrete stands in the foundation beam's group, apart
          // from the concrete under the base plate.
          Joined(Joined(Joined(ColumnPickControls("基本参数", "柱截面选用"), ConcreteControl(2, "底板下混凝土材料")),
                        {GroupTitle(0, "基础梁参数", 4, 0, 4),
                         CtrlAt(IDC_BEAM_CONCRETE, ECtrl::DropList, "混凝土材料", 5, 0, 2),
                         CtrlAt(29040, ECtrl::Label, "加劲肋", 8, 0), CtrlAt(IDC_RIB_TEXT, ECtrl::Label, "", 8, 1, 2),
                         CtrlAt(IDC_RIB_PICK, ECtrl::Button, "...", 8, 3)}),
                 ForceControls(10)),
          CForceTable::Base(), 305)
{
    using J = CLinkBaseRE;
    SetRules(J::EmbeddedRules().ForFields(
        {{J::IN_SHEAR_X, IDC_SHEAR_X}, {J::IN_SHEAR_Y, IDC_SHEAR_Y}, {J::IN_STIFFENER_DEPTH, IDC_RIB_DISTANCE}}));
}

bool CPg_Base_RE::CheckMore(CString& message, int32_t& id)
{
    // After the table's rules: the stiffener within the embedment, then the
    // embedment's own bounds.
    using J = CLinkBaseRE;
    const std::vector<SInputRule> rules = J::EmbeddedRules().ForFields(
        {{J::IN_STIFFENER_OVER_EMBED, kStiffenerOverEmbed, 1.0, IDC_RIB_DISTANCE}, {J::IN_EMBED, IDC_EMBED}});
    // The values taken, in single precision, as the joint tests what it
    // holds.
    const auto* base = dynamic_cast<const CLinkBaseRE*>(Joint());
    const double rib = base ? Single(base->GetStiffenerDepth().toD()) : 0.0;
    const double embed = base ? Single(base->GetEmbedDepth().toD()) : 0.0;
    const double over = rib - embed;
    return PassesRules(
        rules,
        [&](int32_t field, double& v) {
            v = field == kStiffenerOverEmbed ? over : embed;
            return true;
        },
        message, id);
}

void CPg_Base_RE::ReadFromLink(CLinkBase& joint)
{
    CPgBaseInfo::ReadFromLink(joint);
    auto& base = static_cast<CLinkBaseRE&>(joint);
    m_pRibPlate = base.GetStiffenerPlate();
    m_pFoundationConcrete = OrDefault(base.GetBeamConcrete());
    ShowFields();
    FillConcreteCombo(IDC_BEAM_CONCRETE);
    ShowRibPlate();
}

void CPg_Base_RE::WriteToLink(CLinkBase& joint)
{
    CPgBaseInfo::WriteToLink(joint);
    auto& base = static_cast<CLinkBaseRE&>(joint);
    // The shear areas, the stiffener's depth and the embedment are the
    // joint's own: their rows wrote them.
    if (m_pFoundationConcrete)
        base.SetBeamConcrete(m_pFoundationConcrete);
}

void CPg_Base_RE::OnCommand(int32_t id)
{
    if (id == IDC_RIB_PICK) {
        OnPickRibPlate();
        return;
    }
    if (id != 29008 || !m_pSec) {
        CPgBaseInfo::OnCommand(id);
        return;
    }
    if (!PickSection(this, m_pSec))
        return;
    CWndData(this).SetString(IDC_COLUMN_TEXT, m_pSec->GetDescWithMat());
    // The foundation beam's shear areas around the new column: B and H of
    // its bounding rectangle.
    const CRt2D box = m_pSec->GetRt2D();
    const CReal H = box.Height();
    const CReal B = box.Width();
    // Single precision, as an entry holds it.
    if (auto* base = dynamic_cast<CLinkBaseRE*>(Joint()))
        base->SetShearAreas(Single(((B + 360.0) * (250.0 + H / 2.0) - B * H / 2.0).toD()),
                            Single(((H + 360.0) * (250.0 + B / 2.0) - B * H / 2.0).toD()));
    ShowFields();
    ApplyAndRedesign();
}

void CPg_Base_RE::ShowRibPlate()
{
    const CPtr<CSBan> plate = m_pRibPlate ? m_pRibPlate->GetSBan() : CPtr<CSBan>();
    CWndData(this).SetString(IDC_RIB_TEXT, plate ? plate->GetDefaultName() : CString());
}

void CPg_Base_RE::OnPickRibPlate()
{
    if (!m_pRibPlate)
        return;
    // The library's own current choice stands, not the stiffener's plate.
    ChooseElementPlate(this, *m_pRibPlate, "设计板件库选择", 3, EPlatePreset::None, EPlateTakes::Plate);
    // Either answer shows the stiffener's plate and refreshes the joint.
    ShowRibPlate();
    OnEditChange();
}

void CPg_Base_RE::OnControlChanged(int32_t id)
{
    if (id == IDC_SHEAR_X || id == IDC_SHEAR_Y)
        return;
    CPgBaseInfo::OnControlChanged(id);
}

CPg_Base_RP::CPg_Base_RP()
    : CPgBaseInfo(
          {BaseLengthField<CLinkBaseRP>(
               this, [](const CLinkBaseRP& j) { return j.GetEncaseX1().toD(); },
               [](CLinkBaseRP& j, double v) { j.SetEncase(v, j.GetEncaseX2(), j.GetEncaseY1(), j.GetEncaseY2()); },
               EditCtrl(IDC_H1, "h1(mm)", 6)),
           BaseLengthField<CLinkBaseRP>(
               this, [](const CLinkBaseRP& j) { return j.GetEncaseX2().toD(); },
               [](CLinkBaseRP& j, double v) { j.SetEncase(j.GetEncaseX1(), v, j.GetEncaseY1(), j.GetEncaseY2()); },
               EditCtrl(IDC_H2, "h2(mm)", 7)),
           BaseLengthField<CLinkBaseRP>(
               this, [](const CLinkBaseRP& j) { return j.GetEncaseY1().toD(); },
               [](CLinkBaseRP& j, double v) { j.SetEncase(j.GetEncaseX1(), j.GetEncaseX2(), v, j.GetEncaseY2()); },
               EditCtrl(IDC_B1, "b1(mm)", 8)),
           BaseLengthField<CLinkBaseRP>(
               this, [](const CLinkBaseRP& j) { return j.GetEncaseY2().toD(); },
               [](CLinkBaseRP& j, double v) { j.SetEncase(j.GetEncaseX1(), j.GetEncaseX2(), j.GetEncaseY1(), v); },
               EditCtrl(IDC_B2, "b2(mm)", 9)),
           BaseLengthField<CLinkBaseRP>(
               this, [](const CLinkBaseRP& j) { return j.GetEmbedDepth().toD(); },
               [](CLinkBaseRP& j, double v) { j.SetEmbedDepth(v); }, EditCtrl(IDC_EMBED, "柱脚的埋深(mm)", 2))},
          Joined(Joined(Joined(ColumnPickControls("柱构件", "柱截面选用"), ConcreteControl(3, "底板下混凝土材料")),
                        {GroupTitle(0, "外包信息", 4, 0, 4),
                         CtrlAt(IDC_ENCASE_CONCRETE, ECtrl::DropList, "外包混凝土材料", 5, 0, 2),
                         SCtrlDef(IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(6, 2, 4, 2))}),
                 ForceControls(10)),
          CForceTable::Base(), 323)
{
    using J = CLinkBaseRP;
    SetRules(J::EncasedRules().ForFields(
        {{J::IN_H1, IDC_H1}, {J::IN_H2, IDC_H2}, {J::IN_B1, IDC_B1}, {J::IN_B2, IDC_B2}, {J::IN_EMBED, IDC_EMBED}}));
}

void CPg_Base_RP::ReadFromLink(CLinkBase& joint)
{
    CPgBaseInfo::ReadFromLink(joint);
    auto& base = static_cast<CLinkBaseRP&>(joint);
    m_pEncasementConcrete = OrDefault(base.GetBeamConcrete());
    ShowFields();
    FillConcreteCombo(IDC_ENCASE_CONCRETE);
    ShowSketch();
}

void CPg_Base_RP::OnCommand(int32_t id)
{
    CPgBaseInfo::OnCommand(id);
    ShowSketch();
}

int32_t CPg_Base_RP::SketchOf(const CString& sectionType)
{
    if (sectionType == CString("Sec.Base.Box"))
        return IDB_SKETCH_BOX;
    if (sectionType == CString("Sec.Com.TTI"))
        return IDB_SKETCH_CROSS;
    return IDB_SKETCH_H;
}

QImage CPg_Base_RP::Sketch(int32_t sketch)
{
    QImage image(140, 95, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // The encasement, its bars along the faces, the base plate.
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(30, 6, 100, 70);
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    for (int32_t x = 36; x <= 124; x += 22)
        for (int32_t y : {12, 70})
            p.drawEllipse(QPoint(x, y), 2, 2);
    for (int32_t y : {34, 48})
        for (int32_t x : {36, 124})
            p.drawEllipse(QPoint(x, y), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::cyan, 1, Qt::DashLine));
    p.drawRect(58, 24, 44, 34);
    const auto lines = [&p](std::initializer_list<QLine> all) {
        for (const QLine& line : all)
            p.drawLine(line);
    };
    // The column, spanning x 66..94 and y 30..52.
    p.setPen(QPen(Qt::yellow, 2));
    if (sketch == IDB_SKETCH_BOX) {
        p.drawRect(66, 30, 28, 22);
        p.drawRect(70, 34, 20, 14);
    } else if (sketch == IDB_SKETCH_CROSS) {
        lines({{66, 41, 94, 41},
               {80, 30, 80, 52},
               {66, 36, 66, 46},
               {94, 36, 94, 46},
               {75, 30, 85, 30},
               {75, 52, 85, 52}});
    } else {
        lines({{66, 30, 94, 30}, {66, 52, 94, 52}, {80, 30, 80, 52}});
    }
    // The dimension lines from the column's outline to the encasement's
    // face, on their extension lines.
    p.setPen(QPen(Qt::green, 1));
    QFont font = p.font();
    font.setPixelSize(8);
    p.setFont(font);
    lines({{30, 78, 30, 92},
           {66, 54, 66, 92},
           {94, 54, 94, 92},
           {130, 78, 130, 92},
           {14, 6, 28, 6},
           {14, 30, 64, 30},
           {14, 52, 64, 52},
           {14, 76, 28, 76}});
    const struct {
        QLine line;
        QPoint label;
        const char* text;
    } dimensions[] = {{{30, 88, 66, 88}, {43, 86}, "h1"},
                      {{94, 88, 130, 88}, {107, 86}, "h2"},
                      {{18, 52, 18, 76}, {2, 67}, "b1"},
                      {{18, 6, 18, 30}, {2, 21}, "b2"}};
    for (const auto& d : dimensions) {
        p.drawLine(d.line);
        p.drawText(d.label, QString::fromLatin1(d.text));
    }
    return image;
}

void CPg_Base_RP::ShowSketch()
{
    auto* frame = dynamic_cast<QLabel*>(GetDlgItem(IDC_SKETCH));
    if (!frame)
        return;
    const int32_t sketch = SketchOf(m_pSec ? m_pSec->GetType() : CString());
    frame->setPixmap(QPixmap::fromImage(Sketch(sketch)));
}

void CPg_Base_RP::WriteToLink(CLinkBase& joint)
{
    CPgBaseInfo::WriteToLink(joint);
    auto& base = static_cast<CLinkBaseRP&>(joint);
    // The encasement's widths and the embedment are the joint's own: their
    // rows wrote them.
    if (m_pEncasementConcrete)
        base.SetBeamConcrete(m_pEncasementConcrete);
}
