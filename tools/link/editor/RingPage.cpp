// The stiffening-ring page: the outline type, width, stubs and plate, with
// their pictures and the preview.
#include "RingPage.h"

#include <QAbstractButton>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ElementFields.h"
#include "InputRules.h"
#include "LinkBanRing.h"
#include "LinkBeamSecICompositXuan.h"
#include "WndData.h"

QPixmap RingOutlinePicture(int32_t type, bool selected)
{
    QPixmap picture(130, 80);
    picture.fill(selected ? Qt::white : QColor(212, 208, 200));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o(65.0, 40.0);
    const double pipe = 15.0, ring = 26.0, half = 6.0; // radii and half a stub's width
    const double reachX = 60.0, reachY = 37.0;         // stub ends from the centre
    // The outline runs round the four stubs; between two stubs it is the
    // ring's circle (0), a straight chamfer (1), the ring's circle again
    // beside stubs that widen towards the pipe (2) or a concave arc (3).
    const double rootHalf = type == 2 ? half * 2.2 : half;
    const double along = type == 1   ? ring * 1.25
                         : type == 3 ? ring * 1.4
                                     : std::sqrt(ring * ring - rootHalf * rootHalf);
    const double a = std::asin(rootHalf / ring) * 180.0 / M_PI; // degrees beside a stub on the circle
    QPainterPath outline;
    for (int q = 0; q < 4; ++q) {
        const double angle = q * M_PI / 2.0;
        const double reach = q % 2 == 0 ? reachX : reachY;
        const QPointF dir(std::cos(angle), -std::sin(angle));
        const QPointF side(dir.y(), -dir.x()); // towards the next stub
        const QPointF rootB = o + dir * along - side * rootHalf, rootA = o + dir * along + side * rootHalf;
        if (q == 0)
            outline.moveTo(rootB);
        else
            outline.lineTo(rootB);
        outline.lineTo(o + dir * reach - side * half);
        outline.lineTo(o + dir * reach + side * half);
        outline.lineTo(rootA);
        // To the next stub's root.
        const double next = angle + M_PI / 2.0;
        const QPointF nextDir(std::cos(next), -std::sin(next));
        const QPointF nextSide(nextDir.y(), -nextDir.x());
        const QPointF nextRoot = o + nextDir * along - nextSide * rootHalf;
        if (type == 0 || type == 2)
            outline.arcTo(QRectF(o.x() - ring, o.y() - ring, 2 * ring, 2 * ring), q * 90.0 + a, 90.0 - 2 * a);
        else if (type == 3) // bowing in towards the pipe
            outline.quadTo(o + (dir + nextDir) * (ring * 0.45), nextRoot);
        else
            outline.lineTo(nextRoot);
    }
    outline.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(160, 190, 230));
    p.drawPath(outline);
    p.setBrush(selected ? Qt::white : QColor(212, 208, 200));
    p.drawEllipse(o, pipe, pipe);
    return picture;
}

namespace {

// The plate's group, the outline's (type, L, C, B), the beams' stubs
// above and below.
std::vector<SCtrlDef> RingTitles()
{
    return {GroupTitle(0, "加劲板", 0, 0, 4), GroupTitle(0, "加劲板参数", 2, 0, 4), GroupTitle(0, "其它参数", 6, 0, 4)};
}

} // namespace

CPgRibRing::CPgRibRing()
    : CPgElement(
          "加劲环参数",
          [this] {
              const auto mm = [](int32_t id, const char* caption, int32_t row, int32_t col,
                                 std::function<float&()> value) {
                  return FloatField(std::move(value), PageCell(id, ECtrl::Edit, caption, row, col));
              };
              // The order of the fields is the order in which a text that
              // is no number is reported.
              // The ring's width and outline type are the ring's own.
              std::vector<SField> f = {
                  StoredLengthField([this] { return m_pRing ? static_cast<float>(m_pRing->GetC().toD()) : 0.0; },
                                    [this](double v) {
                                        if (m_pRing)
                                            m_pRing->SetC(v);
                                    },
                                    PageCell(IDC_C, ECtrl::Edit, "环宽C(mm)", 4, 0)),
                  mm(IDC_L, "悬伸长L(mm)", 3, 0, [this]() -> float& { return m_fL; }),
                  mm(IDC_B, "悬伸宽B(mm)", 5, 0, [this]() -> float& { return m_fB; }),
                  mm(IDC_LU, "悬伸长Lu(mm)", 7, 0, [this]() -> float& { return m_fLu; }),
                  mm(IDC_LD, "悬伸长Ld(mm)", 10, 0, [this]() -> float& { return m_fLd; }),
                  mm(IDC_BU, "悬伸宽Bu(mm)", 8, 0, [this]() -> float& { return m_fBu; }),
                  mm(IDC_BD, "悬伸宽Bd(mm)", 11, 0, [this]() -> float& { return m_fBd; })};
              const std::vector<SField> types = RadioFields(
                  {PageCell(IDC_TYPE0, ECtrl::Radio, "", 2, 0), PageCell(IDC_TYPE0 + 1, ECtrl::Radio, "", 2, 1),
                   PageCell(IDC_TYPE0 + 2, ECtrl::Radio, "", 2, 2), PageCell(IDC_TYPE0 + 3, ECtrl::Radio, "", 2, 3)},
                  [this] { return static_cast<double>(RingType()); },
                  [this](double v) {
                      if (m_pRing)
                          m_pRing->SetRingType(static_cast<int>(v));
                  });
              f.insert(f.end(), types.begin(), types.end());
              const auto check = [](int32_t id, const char* caption, int32_t row, int32_t col,
                                    std::function<int32_t&()> value) {
                  return CheckField([value] { return static_cast<double>(value()); },
                                    [value](double v) { value() = v != 0 ? 1 : 0; },
                                    PageCell(id, ECtrl::Check, caption, row, col, 2));
              };
              f.push_back(check(IDC_SAME_WIDTH, "悬伸段与梁等宽", 5, 2, [this]() -> int32_t& { return m_nSameWidth; }));
              f.push_back(check(IDC_UPPER, "上侧有梁", 6, 0, [this]() -> int32_t& { return m_nUpper; }));
              f.push_back(check(IDC_LOWER, "下侧有梁", 9, 0, [this]() -> int32_t& { return m_nLower; }));
              return WithGroupTitles(f, RingTitles());
          }(),
          [] {
              std::vector<SCtrlDef> c = PlatePickControls("加劲板库选用：", "加劲板选用：", 0);
              c.push_back(PageCell(29115, ECtrl::Label, "加劲环验算结果输出", 12, 0, 3));
              return WithGroupTitles(c, RingTitles());
          }(),
          true)
{
    using R = CLinkBanRing;
    SetRules(R::Rules().ForFields({{R::IN_C, IDC_C}, {R::IN_L, IDC_L}, {R::IN_B, IDC_B}}));
    SetGridTop(400);
}

void CPgRibRing::Bind(CLinkBase& joint)
{
    if (auto* beam = dynamic_cast<CLinkBeamSecI*>(&joint))
        SetInputs(RingInputsOf(*beam));
    if (auto* xuan = dynamic_cast<CLinkBeamSecICompositXuan*>(&joint))
        SetRing(xuan->Ring());
}

void CPgRibRing::InitResultKeys()
{
    SetResultKeys(m_pRing ? std::vector<int32_t>{m_pRing->GetRowKey()} : std::vector<int32_t>{});
}

bool CPgRibRing::OnSetActive()
{
    CPgElement::OnSetActive();
    if (IsCreated()) {
        ShowPictures();
        ShowPlateTexts();
    }
    return true;
}

int32_t CPgRibRing::RingType() const
{
    return m_pRing ? m_pRing->GetRingType() : 3;
}

int32_t CPgRibRing::PreviewView(int32_t view) const
{
    return m_pRing ? m_pRing->GetPlane() : view;
}

void CPgRibRing::Refresh()
{
    FillResults();
    if (m_pRing) {
        CLinkBanRing& r = *m_pRing;
        if (r.GetXBanNum() > 0) {
            m_fL = static_cast<float>(r.GetL(0).toD());
            m_fB = static_cast<float>(r.GetB(0).toD());
        }
        const int p = r.GetPerType();
        m_nUpper = p == 1 || p == 2 ? 1 : 0;
        m_nLower = p == -1 || p == 2 ? 1 : 0;
        // A side that is off keeps what its edits held.
        if (m_nUpper && r.GetPerXBanNum() > 0) {
            m_fLu = static_cast<float>(r.GetPerL(0).toD());
            m_fBu = static_cast<float>(r.GetPerB(0).toD());
        }
        const int lower = p == 2 ? 1 : 0;
        if (m_nLower && r.GetPerXBanNum() > lower) {
            m_fLd = static_cast<float>(r.GetPerL(lower).toD());
            m_fBd = static_cast<float>(r.GetPerB(lower).toD());
        }
        m_nSameWidth = CReal(static_cast<double>(m_fB)) == CReal(FlangeWidth()) ? 1 : 0;
    }
    ShowFields();
    EnableEdits();
}

void CPgRibRing::ApplyToEles()
{
    TakeControls();
    if (!m_pRing)
        return;
    CLinkBanRing& r = *m_pRing;
    // The width and the outline type are the ring's own: their rows wrote
    // them. The side list is made anew by the type; the stubs go in after it.
    const int type = m_nUpper && m_nLower ? 2 : m_nUpper ? 1 : m_nLower ? -1 : 0;
    r.SetPerType(type);
    const auto stub = [&r](int i, float L, float B) {
        if (i < r.GetPerXBanNum()) {
            r.SetPerL(static_cast<double>(L), i);
            r.SetPerB(static_cast<double>(B), i);
        }
    };
    if (m_nUpper)
        stub(0, m_fLu, m_fBu);
    if (m_nLower)
        stub(m_nUpper ? 1 : 0, m_fLd, m_fBd);
    if (r.GetXBanNum() > 0) {
        r.SetL(static_cast<double>(m_fL), 0);
        r.SetB(static_cast<double>(m_fB), 0);
    }
}

bool CPgRibRing::CheckMore(CString& message, int32_t& id)
{
    // The stub widths' upper bound follows the beam's flange width, known
    // to the page only; the other rules are the ring's rules.
    using R = CLinkBanRing;
    const auto rows = [](int32_t field, int32_t control) { return R::Rules().ForFields({{field, control}}); };
    const double c = m_pRing ? static_cast<float>(m_pRing->GetC().toD()) : 0.0;
    const double w = R::StubWidthLimit(c, Diameter(), FlangeWidth());
    std::vector<SPageCheck> checks = {{true, m_fB, PageRule(IDC_B, ERefuse::Above, w, "悬伸宽度太大了！")}};
    AddPageChecks(checks, m_nUpper != 0, m_fLu, rows(R::IN_UPPER_L, IDC_LU));
    AddPageChecks(checks, m_nUpper != 0, m_fBu, rows(R::IN_UPPER_B, IDC_BU));
    checks.push_back({m_nUpper != 0, m_fBu, PageRule(IDC_BU, ERefuse::Above, w, "上侧悬伸宽度太大了！")});
    AddPageChecks(checks, m_nLower != 0, m_fLd, rows(R::IN_LOWER_L, IDC_LD));
    AddPageChecks(checks, m_nLower != 0, m_fBd, rows(R::IN_LOWER_B, IDC_BD));
    checks.push_back({m_nLower != 0, m_fBd, PageRule(IDC_BD, ERefuse::Above, w, "下侧悬伸宽度太大了！")});
    return FirstPageCheck(checks, message, id);
}

void CPgRibRing::EnableEdits()
{
    if (!IsCreated())
        return;
    CWndData data(this);
    data.SetEnable(IDC_LU, m_nUpper);
    data.SetEnable(IDC_BU, m_nUpper);
    data.SetEnable(IDC_LD, m_nLower);
    data.SetEnable(IDC_BD, m_nLower);
    data.SetEnable(IDC_B, m_nSameWidth ? 0 : 1);
}

void CPgRibRing::ShowPictures()
{
    for (int32_t t = 0; t < 4; ++t) {
        auto* button = dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_TYPE0 + t));
        if (!button)
            continue;
        button->setIcon(QIcon(RingOutlinePicture(t, t == RingType())));
        // Shown at half size, so that the four fit one row of the page.
        button->setIconSize(QSize(65, 40));
        button->setMinimumSize(90, 44);
    }
    if (layout())
        layout()->activate();
}

void CPgRibRing::ShowPlateTexts()
{
    ShowPlatePickTexts(this, m_pRing);
}

void CPgRibRing::OnControlChanged(int32_t id)
{
    CWndData data(this);
    // The switches take their state even while another field does not read.
    const auto takeSwitch = [&](int32_t& value) {
        TakeControls();
        value = data.GetSelected(id) == 1 ? 1 : 0;
    };
    if (id >= IDC_TYPE0 && id <= IDC_TYPE0 + 3) {
        // The type's row takes the checked radio into the ring.
        TakeControls();
        ShowPictures();
        OnEditChange();
        ShowFields();
    } else if (id == IDC_UPPER) {
        takeSwitch(m_nUpper);
        EnableEdits();
        OnEditChange();
    } else if (id == IDC_LOWER) {
        takeSwitch(m_nLower);
        EnableEdits();
        OnEditChange();
    } else if (id == IDC_SAME_WIDTH) {
        takeSwitch(m_nSameWidth);
        EnableEdits();
        if (m_nSameWidth)
            m_fB = static_cast<float>(FlangeWidth());
        ShowFields();
        if (!m_nSameWidth)
            CInputRules::FocusControl(this, IDC_B);
        OnEditChange();
    } else {
        OnEditChange();
    }
}

void CPgRibRing::OnCommand(int32_t id)
{
    if (id != IDC_PLATE_PICK) {
        CPgElement::OnCommand(id);
        return;
    }
    RunLibPick(this, PlateLibPick(m_pRing, kPlatePickTitle, [this] {
                   ShowPlateTexts();
                   OnEditChange();
               }));
}
