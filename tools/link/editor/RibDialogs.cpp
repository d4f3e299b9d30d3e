// The rib dialogs: the rib's sizes and cut corners, their rules, the sketch
// and the checks on OK.
#include "RibDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <cmath>

#include "ElementFields.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkPages.h"
#include "SBan.h"
#include "WndData.h"

namespace {

int32_t WholeMm(const CReal& v)
{
    return static_cast<int32_t>(std::trunc(v.toD()));
}

// A size of the working rib in whole millimetres (the part after the point
// left off), edited as a whole number.
using FRibGet = CReal (CLinkBanRib1::*)() const;
using FRibSet = void (CLinkBanRib1::*)(const CReal&);
SField RibMm(CLinkBanRib1& rib, FRibGet get, std::vector<FRibSet> sets, SCtrlDef ctrl)
{
    return IntField([&rib, get] { return static_cast<double>(WholeMm((rib.*get)())); },
                    [&rib, sets](double v) {
                        for (FRibSet set : sets)
                            (rib.*set)(v);
                    },
                    ctrl);
}

double ValueOf(const SFieldValues& values, int32_t id)
{
    auto it = values.numbers.find(id);
    return it == values.numbers.end() ? 0.0 : it->second;
}

// The plate name, its "..." and the two buttons, under the given row.
std::vector<SCtrlDef> PlateAndButtons(int32_t row)
{
    return {SCtrlDef(CDlgRibBase::IDC_PLATE, ECtrl::Edit, "加劲板选用", "", {}, {}, SPlace(row, 0, 1, 3)),
            SCtrlDef(CDlgRibBase::IDC_PLATE_PICK, ECtrl::Button, "...", "", {}, {}, SPlace(row, 4)),
            SCtrlDef(IDOK, ECtrl::Button, "确  定", "", {}, {}, SPlace(row + 1, 1)),
            SCtrlDef(IDCANCEL, ECtrl::Button, "取  消", "", {}, {}, SPlace(row + 1, 3))};
}

// A rib plate 150 × 100 in outline, its corners cut where the dialog cuts.
QImage RibImage(bool upperPair)
{
    QImage image(150, 110, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 220, 240));
    const int l = 20, r = 130, t = 10, b = 100;
    QPolygon outline;
    if (upperPair)
        outline << QPoint(l, b) << QPoint(l, t + 25) << QPoint(l + 25, t) << QPoint(r - 25, t) << QPoint(r, t + 25)
                << QPoint(r, b);
    else
        outline << QPoint(l, b - 20) << QPoint(l, t) << QPoint(r - 30, t) << QPoint(r, t + 30) << QPoint(r, b)
                << QPoint(l + 15, b);
    p.drawPolygon(outline);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawLine(l, b + 6, r, b + 6);
    p.drawLine(l - 8, t, l - 8, b);
    return image;
}

} // namespace

void TakeRibShape(CLinkBanRib1& rib, const CLinkBanRib1& edited)
{
    rib.SetData(edited.GetLy(), edited.GetLx(), edited.GetCutY(), edited.GetCutX(), edited.GetCutY1(),
                edited.GetCutX1());
    rib.SetCutType(edited.GetCutType());
    rib.SetSBans(edited.GetSBans());
    rib.SetSBan(edited.GetSBan());
}

CDlgRibBase::CDlgRibBase(std::vector<SField> fields, std::vector<SCtrlDef> other)
    : CFieldDialog("加劲肋定义", std::move(fields), std::move(other), nullptr)
{
}

void CDlgRibBase::Take(const CLinkBanRib1& rib, const CReal& minThickness)
{
    m_Rib = rib;
    const CPtr<CSBan> plate = rib.GetSBan();
    m_strPlate = plate ? plate->GetDefaultName() : CString();
    m_MinT = minThickness;
}

bool CDlgRibBase::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    if (auto* plate = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_PLATE)))
        plate->setReadOnly(true);
    SetText(IDC_PLATE, m_strPlate);
    if (auto* sketch = dynamic_cast<QLabel*>(GetDlgItem(SketchId())))
        sketch->setPixmap(QPixmap::fromImage(Sketch()));
    return true;
}

void CDlgRibBase::OnCommand(int32_t id)
{
    if (id == IDC_PLATE_PICK)
        OnPickPlate();
    else
        CFieldDialog::OnCommand(id);
}

void CDlgRibBase::OnPickPlate()
{
    CSBansLib* libs = GetLibData<CSBansLib>(kToolPlates);
    if (!libs)
        return;
    RunLibPick(this, PlateLibPick(
                         &m_Rib, "设计板件库选择",
                         [this] {
                             const CPtr<CSBan> plate = m_Rib.GetSBan();
                             m_strPlate = plate ? plate->GetDefaultName() : CString();
                             SetText(IDC_PLATE, m_strPlate);
                         },
                         EPlatePreset::None));
}

bool CDlgRibBase::Validate(const SFieldValues& values)
{
    std::vector<SInputRule> rules = SizeRules(values);
    // The plate's thickness against the least the caller allows, compared
    // as CReal.
    m_strThicknessMessage = CString::Formatted("加劲肋厚度必须大于%.1fmm！", m_MinT.toD());
    SInputRule thick = PageRule(IDC_PLATE_PICK, ERefuse::Below, m_MinT.toD(), m_strThicknessMessage.c_str());
    thick.tolerance = SInputRule::kRealTolerance;
    rules.push_back(thick);
    const auto value = [this, &values](int32_t field, double& v) {
        if (field == IDC_PLATE_PICK) {
            v = m_Rib.GetT().toD();
            return true;
        }
        auto it = values.numbers.find(field);
        if (it == values.numbers.end())
            return false;
        v = it->second;
        return true;
    };
    return CInputRules(std::move(rules)).Check(CInputRules::MODE_MESSAGEBOX, value, this);
}

using Rib = CLinkBanRib1;

CDlgRib1::CDlgRib1()
    : CDlgRibBase({RibMm(m_Rib, &Rib::GetLx, {&Rib::SetLx}, EditCtrl(IDC_WIDTH, "整体宽度", 1, 0)),
                   RibMm(m_Rib, &Rib::GetLy, {&Rib::SetLy}, EditCtrl(IDC_HEIGHT, "整体高度", 2, 0)),
                   RibMm(m_Rib, &Rib::GetCutX, {&Rib::SetCutX}, EditCtrl(IDC_CUT_X, "水平切角", 1, 3)),
                   RibMm(m_Rib, &Rib::GetCutY, {&Rib::SetCutY}, EditCtrl(IDC_CUT_Y, "竖向切角", 2, 3)),
                   RibMm(m_Rib, &Rib::GetCutY1, {&Rib::SetCutY1}, EditCtrl(IDC_CUT_Y1, "竖向切角", 3, 0)),
                   RibMm(m_Rib, &Rib::GetCutX1, {&Rib::SetCutX1}, EditCtrl(IDC_CUT_X1, "水平切角", 3, 3))},
                  [] {
                      std::vector<SCtrlDef> c = {
                          GroupTitle(29001, "加劲肋参数(mm)", 0, 0, 5),
                          SCtrlDef(IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(4, 0, 1, 5))};
                      for (const SCtrlDef& d : PlateAndButtons(5))
                          c.push_back(d);
                      return c;
                  }())
{
}

std::vector<SInputRule> CDlgRib1::SizeRules(const SFieldValues& values) const
{
    using R = CLinkBanRib1;
    return R::SizeRules(true, ValueOf(values, IDC_WIDTH), ValueOf(values, IDC_HEIGHT))
        .ForFields({{R::IN_HEIGHT, IDC_HEIGHT},
                    {R::IN_WIDTH, IDC_WIDTH},
                    {R::IN_CUT_X, IDC_CUT_X},
                    {R::IN_CUT_Y, IDC_CUT_Y},
                    {R::IN_CUT_X1, IDC_CUT_X1},
                    {R::IN_CUT_Y1, IDC_CUT_Y1}});
}

QImage CDlgRib1::Sketch() const
{
    return RibImage(false);
}

CDlgRib2::CDlgRib2()
    : CDlgRibBase(
          {RibMm(m_Rib, &Rib::GetLx, {&Rib::SetLx}, EditCtrl(IDC_WIDTH, "整体宽度(mm)", 1, 0)),
           RibMm(m_Rib, &Rib::GetLy, {&Rib::SetLy}, EditCtrl(IDC_HEIGHT, "整体高度(mm)", 2, 0)),
           // Both upper corners alike: the second cut follows the first.
           RibMm(m_Rib, &Rib::GetCutX, {&Rib::SetCutX, &Rib::SetCutX1}, EditCtrl(IDC_CUT_X, "切角水平(mm)", 3, 0)),
           RibMm(m_Rib, &Rib::GetCutY, {&Rib::SetCutY, &Rib::SetCutY1}, EditCtrl(IDC_CUT_Y, "切角竖向(mm)", 4, 0))},
          [] {
              std::vector<SCtrlDef> c = {GroupTitle(29001, "加劲肋参数", 0, 0, 5),
                                         SCtrlDef(IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(1, 3, 4, 2))};
              for (const SCtrlDef& d : PlateAndButtons(5))
                  c.push_back(d);
              return c;
          }())
{
}

std::vector<SInputRule> CDlgRib2::SizeRules(const SFieldValues& values) const
{
    using R = CLinkBanRib1;
    return R::SizeRules(false, ValueOf(values, IDC_WIDTH), ValueOf(values, IDC_HEIGHT))
        .ForFields(
            {{R::IN_HEIGHT, IDC_HEIGHT}, {R::IN_WIDTH, IDC_WIDTH}, {R::IN_CUT_X, IDC_CUT_X}, {R::IN_CUT_Y, IDC_CUT_Y}});
}

QImage CDlgRib2::Sketch() const
{
    return RibImage(true);
}
