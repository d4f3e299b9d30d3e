// The base plate page of the concrete-set bases: the plate, the column
// welds, the rods and their spacings.
#include "PlatePage.h"

#include <QComboBox>

#include "AnchorRodGroup.h"
#include "ElementFields.h"
#include "InputDifference.h"
#include "InputRules.h"
#include "LinkBanSolo.h"
#include "LinkColumn.h"
#include "WeldFillet.h"
#include "WndData.h"

namespace {

constexpr const char* kWeldForms = "翼缘,腹板角焊缝;翼缘对接,腹板角焊缝";
constexpr const char* kBoxWeldForms[] = {"周边角焊缝", "周边对接焊缝"};

using FRods = std::function<CAnchorRodGroup*()>;

// Whether the rods stand in two columns (cols) or rows, over the group's
// count: checked, 2; cleared, 1, which clears the spacing. A count the box
// does not show (none but 1 or 2 is entered here) stays while the box is
// left as shown.
SField TwoLinesField(FRods rods, bool cols, SCtrlDef ctrl)
{
    const auto count = [cols](const CAnchorRodGroup& g) { return cols ? g.GetColNum() : g.GetRowNum(); };
    return CheckField(
        [rods, count] {
            const CAnchorRodGroup* g = rods();
            return g && count(*g) == 2 ? 1.0 : 0.0;
        },
        [rods, cols, count](double v) {
            CAnchorRodGroup* g = rods();
            const bool two = v != 0;
            if (!g || (count(*g) == 2) == two)
                return;
            if (cols)
                g->SetColNum(two ? 2 : 1);
            else
                g->SetRowNum(two ? 2 : 1);
        },
        ctrl);
}

} // namespace

CPgPlate::CPgPlate()
    : CPgElement(
          "底板参数",
          [this] {
              // The order of the fields is the order in which a text that
              // is no number is reported.
              // The plate's size, the weld's leg and the weld form are the
              // joint's own.
              const auto own = [](int32_t id, const char* caption, int32_t row, std::function<double()> get,
                                  std::function<void(double)> set) {
                  return StoredLengthField(std::move(get), std::move(set), PageCell(id, ECtrl::Edit, caption, row, 0));
              };
              return std::vector<SField>{
                  own(
                      IDC_L, "底板长度L(mm)", 3, [this] { return m_pPlate ? m_pPlate->GetLx().toD() : 0.0; },
                      [this](double v) {
                          if (m_pPlate)
                              m_pPlate->SetLx(v);
                      }),
                  own(
                      IDC_B, "底板宽度B(mm)", 4, [this] { return m_pPlate ? m_pPlate->GetLy().toD() : 0.0; },
                      [this](double v) {
                          if (m_pPlate)
                              m_pPlate->SetLy(v);
                      }),
                  own(
                      IDC_WELD_SIZE, "底板角焊缝的焊脚高度(mm)", 7,
                      [this] { return m_pWeld ? m_pWeld->GetH().toD() : 0.0; },
                      [this](double v) {
                          if (m_pWeld)
                              m_pWeld->SetH(v);
                      }),
                  // The rods' spacings and counts are the group's own. The
                  // boxes, switches, are taken before the entries: each
                  // count before its spacing.
                  GridSpacingField([this] { return m_pRods; }, true, PageCell(IDC_DIST_X, ECtrl::Edit, "", 10, 1)),
                  GridSpacingField([this] { return m_pRods; }, false, PageCell(IDC_DIST_Y, ECtrl::Edit, "", 11, 1)),
                  ChoiceField(
                      [this] { return m_WeldLayout.IsSet() ? m_WeldLayout.get() : 0.0; },
                      [this](double v) {
                          if (m_WeldLayout.IsSet())
                              m_WeldLayout.set(v);
                      },
                      PageCell(IDC_WELD_FORM, ECtrl::DropList, "柱与底板间连接的焊缝形式", 6, 0, 1, false, kWeldForms)),
                  TwoLinesField([this] { return m_pRods; }, true,
                                PageCell(IDC_TWO_COLS, ECtrl::Check, "X向2排,间距(mm)", 10, 0)),
                  TwoLinesField([this] { return m_pRods; }, false,
                                PageCell(IDC_TWO_ROWS, ECtrl::Check, "Y向2排,间距(mm)", 11, 0))};
          }(),
          [] {
              std::vector<SCtrlDef> c = {GroupTitle(0, "底板设置", 0, 0, 4)};
              for (const SCtrlDef& d : PlatePickControls("底板库选用", "底板选用", 1))
                  c.push_back(d);
              c.insert(c.end(), {GroupTitle(0, "底板焊缝", 5, 0, 4), GroupTitle(0, "底板锚栓设置", 8, 0, 4),
                                 PageCell(29115, ECtrl::Label, "锚栓选用", 9, 0),
                                 PageCell(IDC_ROD_TEXT, ECtrl::Label, "", 9, 1, 2),
                                 PageCell(IDC_ROD_PICK, ECtrl::Button, "...", 9, 3),
                                 PageCell(29116, ECtrl::Label, "验算结果输出", 12, 0, 3)});
              return c;
          }(),
          true)
{
    SetGridTop(415);
}

void CPgPlate::SetElements(SLinkTarget weldLayout, CWeldFillet* weld, CLinkBanSolo* plate, CAnchorRodGroup* rods)
{
    m_WeldLayout = std::move(weldLayout);
    m_pWeld = weld;
    m_pPlate = plate;
    m_pRods = rods;
}

void CPgPlate::Bind(CLinkBase& joint)
{
    auto* column = dynamic_cast<CLinkColumn*>(&joint);
    if (!column)
        return;
    m_pColumn = column;
    SetElements({[column] { return static_cast<double>(column->GetWeldType()); },
                 [column](double v) { column->SetWeldType(static_cast<int>(v)); }},
                &column->FilletWeld(), &column->BasePlate(), &column->AnchorGroup());
}

void CPgPlate::InitResultKeys()
{
    std::vector<int32_t> keys;
    for (const CLEle* e :
         {static_cast<const CLEle*>(m_pPlate), static_cast<const CLEle*>(m_pWeld), static_cast<const CLEle*>(m_pRods)})
        if (e)
            keys.push_back(e->GetRowKey());
    SetResultKeys(std::move(keys));
}

int32_t CPgPlate::PreviewView(int32_t view) const
{
    return m_pRods ? m_pRods->GetPlane() : view;
}

void CPgPlate::Refresh()
{
    FillResults();
    // The list always holds the two forms, in the box column's words there.
    if (QComboBox* forms = CWndData(this).GetComboBox(IDC_WELD_FORM); forms && m_bBoxColumn) {
        forms->clear();
        for (const char* item : kBoxWeldForms)
            forms->addItem(QString::fromUtf8(item));
    }
    ShowFields();
    ShowTexts();
    EnableSpacings();
}

void CPgPlate::ApplyToEles()
{
    // The rods' counts and spacings are the group's own: their rows write
    // them, each box before its spacing (a box may wait while the page is
    // refused, and a count of 1 clears its spacing).
    for (int32_t id : {IDC_TWO_COLS, IDC_TWO_ROWS}) {
        double two = 0.0;
        if (const SField* f = FieldOf(id); f && ReadFieldIn(this, *f, two))
            f->set(two);
    }
    TakeControls();
}

bool CPgPlate::CheckMore(CString& message, int32_t& id)
{
    if (!m_pPlate || !m_pRods || !m_pColumn)
        return true;
    using P = CLinkBanSolo;
    using G = CAnchorRodGroup;
    // The joint's rules of what the page shows, in the page's order: the
    // plate's size, the column weld, then each spacing (two rods in a line
    // apart, and within the plate as typed).
    std::vector<SInputRule> rules = m_pPlate->InputRules().ForFields({{P::IN_LX, IDC_L}, {P::IN_LY, IDC_B}});
    const auto add = [&rules](const std::vector<SInputRule>& more) {
        rules.insert(rules.end(), more.begin(), more.end());
    };
    add(m_pColumn->InputRules().ForFields({{CLinkColumn::IN_WELD_H, IDC_WELD_SIZE}}));
    add(m_pRods->InputRules().ForFields({{G::IN_TWO_COL_SPACING, IDC_DIST_X}}));
    add(m_pPlate->InputRules().ForFields({{P::IN_RODS_X_OVER_LX, kDistXOverL, 1.0, IDC_DIST_X}}));
    add(m_pRods->InputRules().ForFields({{G::IN_TWO_ROW_SPACING, IDC_DIST_Y}}));
    add(m_pPlate->InputRules().ForFields({{P::IN_RODS_Y_OVER_LY, kDistYOverB, 1.0, IDC_DIST_Y}}));
    return PassesRules(
        rules,
        [this](int32_t field, double& v) {
            // What the joint holds, in single precision, as an entry reads it.
            const float L = static_cast<float>(m_pPlate->GetLx().toD());
            const float B = static_cast<float>(m_pPlate->GetLy().toD());
            const float distX = Spacing(true), distY = Spacing(false);
            switch (field) {
            case IDC_L: v = L; return true;
            case IDC_B: v = B; return true;
            case IDC_WELD_SIZE: v = m_pWeld ? static_cast<float>(m_pWeld->GetH().toD()) : 0.0f; return true;
            case IDC_DIST_X: v = distX; return m_pRods->GetColNum() == 2;
            case IDC_DIST_Y: v = distY; return m_pRods->GetRowNum() == 2;
            case kDistXOverL: return InputDifference(distX, L, v);
            case kDistYOverB: return InputDifference(distY, B, v);
            default: return false;
            }
        },
        message, id);
}

float CPgPlate::Spacing(bool cols)
{
    const int32_t count = cols ? m_pRods->GetColNum() : m_pRods->GetRowNum();
    double typed = 0.0;
    if (count != 2 && ReadFieldById(this, Fields(), cols ? IDC_DIST_X : IDC_DIST_Y, typed))
        return static_cast<float>(typed);
    return static_cast<float>((cols ? m_pRods->GetColDist() : m_pRods->GetRowDist()).toD());
}

void CPgPlate::ShowTexts()
{
    ShowPlatePickTexts(this, m_pPlate);
    CWndData(this).SetString(IDC_ROD_TEXT, AnchorRodText(m_pRods ? &m_pRods->AnchorRod() : nullptr));
}

void CPgPlate::EnableSpacings()
{
    CWndData data(this);
    data.SetEnable(IDC_DIST_X, data.GetSelected(IDC_TWO_COLS) == 1 ? 1 : 0);
    data.SetEnable(IDC_DIST_Y, data.GetSelected(IDC_TWO_ROWS) == 1 ? 1 : 0);
}

void CPgPlate::OnControlChanged(int32_t id)
{
    // The weld form reaches the joint with the next edit, command or leave.
    if (id == IDC_WELD_FORM)
        return;
    if ((id == IDC_TWO_COLS || id == IDC_TWO_ROWS) && m_pRods) {
        EnableSpacings();
        // A box reaches the group only with a page that passes: refused, the
        // group keeps its counts and spacings, and the box waits till then.
        const int rows = m_pRods->GetRowNum(), cols = m_pRods->GetColNum();
        const CReal rowDist = m_pRods->GetRowDist(), colDist = m_pRods->GetColDist();
        if (!ValidateInput(false)) {
            m_pRods->Set(rows, rowDist, cols, colDist);
            return;
        }
    }
    OnEditChange();
}

void CPgPlate::OnCommand(int32_t id)
{
    const auto after = [this] {
        ShowTexts();
        OnEditChange();
    };
    if (id == IDC_PLATE_PICK)
        RunLibPick(this, PlateLibPick(m_pPlate, kPlatePickTitle, after));
    else if (id == IDC_ROD_PICK && m_pRods)
        RunLibPick(this, AnchorRodLibPick(&m_pRods->AnchorRod(), after));
    else
        CPgElement::OnCommand(id);
}
