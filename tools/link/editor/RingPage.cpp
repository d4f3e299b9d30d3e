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
              // The stubs' sizes are the ring's own.
              const auto mm = [this](int32_t id, const char* caption, int32_t row, int32_t col, EStub stub,
                                     bool length) {
                  return StoredLengthField([this, stub, length] { return StubSize(stub, length); },
                                           [this, stub, length](double v) { SetStubSize(stub, length, v); },
                                           PageCell(id, ECtrl::Edit, caption, row, col));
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
                  mm(IDC_L, "悬伸长L(mm)", 3, 0, EStub::Beam, true),
                  mm(IDC_B, "悬伸宽B(mm)", 5, 0, EStub::Beam, false),
                  mm(IDC_LU, "悬伸长Lu(mm)", 7, 0, EStub::Upper, true),
                  mm(IDC_LD, "悬伸长Ld(mm)", 10, 0, EStub::Lower, true),
                  mm(IDC_BU, "悬伸宽Bu(mm)", 8, 0, EStub::Upper, false),
                  mm(IDC_BD, "悬伸宽Bd(mm)", 11, 0, EStub::Lower, false)};
              const std::vector<SField> types = RadioFields(
                  {PageCell(IDC_TYPE0, ECtrl::Radio, "", 2, 0), PageCell(IDC_TYPE0 + 1, ECtrl::Radio, "", 2, 1),
                   PageCell(IDC_TYPE0 + 2, ECtrl::Radio, "", 2, 2), PageCell(IDC_TYPE0 + 3, ECtrl::Radio, "", 2, 3)},
                  [this] { return static_cast<double>(RingType()); },
                  [this](double v) {
                      if (m_pRing)
                          m_pRing->SetRingType(static_cast<int>(v));
                  });
              f.insert(f.end(), types.begin(), types.end());
              f.push_back(CheckField([this] { return static_cast<double>(m_nSameWidth); },
                                     [this](double v) { m_nSameWidth = v != 0 ? 1 : 0; },
                                     PageCell(IDC_SAME_WIDTH, ECtrl::Check, "悬伸段与梁等宽", 5, 2, 2)));
              // The sides are the ring's own: each box over its side list.
              const auto side = [this](int32_t id, const char* caption, int32_t row, bool upper) {
                  return CheckField([this, upper] { return SideOn(upper) ? 1.0 : 0.0; },
                                    [this, upper](double v) { SetSide(upper, v != 0); },
                                    PageCell(id, ECtrl::Check, caption, row, 0, 2));
              };
              f.push_back(side(IDC_UPPER, "上侧有梁", 6, true));
              f.push_back(side(IDC_LOWER, "下侧有梁", 9, false));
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

int32_t CPgRibRing::StubIndex(EStub stub) const
{
    if (!m_pRing)
        return -1;
    const CLinkBanRing& r = *m_pRing;
    if (stub == EStub::Beam)
        return r.GetXBanNum() > 0 ? 0 : -1;
    if (!SideOn(stub == EStub::Upper))
        return -1;
    // The upper beam's stub comes first in the side list, the lower one
    // after it when both are there.
    const int32_t i = stub == EStub::Lower && r.GetPerType() == 2 ? 1 : 0;
    return i < r.GetPerXBanNum() ? i : -1;
}

double CPgRibRing::StubSize(EStub stub, bool length)
{
    const int32_t i = StubIndex(stub);
    if (i < 0) {
        static constexpr int32_t kEdits[3][2] = {{IDC_B, IDC_L}, {IDC_BU, IDC_LU}, {IDC_BD, IDC_LD}};
        double shown = 0.0;
        return ReadFieldById(this, Fields(), kEdits[static_cast<int>(stub)][length ? 1 : 0], shown) ? shown : 0.0;
    }
    const CLinkBanRing& r = *m_pRing;
    if (stub == EStub::Beam)
        return (length ? r.GetL(i) : r.GetB(i)).toD();
    return (length ? r.GetPerL(i) : r.GetPerB(i)).toD();
}

void CPgRibRing::SetStubSize(EStub stub, bool length, double v)
{
    const int32_t i = StubIndex(stub);
    if (i < 0)
        return;
    CLinkBanRing& r = *m_pRing;
    if (stub == EStub::Beam && length)
        r.SetL(CReal(v), i);
    else if (stub == EStub::Beam)
        r.SetB(CReal(v), i);
    else if (length)
        r.SetPerL(CReal(v), i);
    else
        r.SetPerB(CReal(v), i);
}

bool CPgRibRing::SideOn(bool upper) const
{
    const int p = m_pRing ? m_pRing->GetPerType() : 0;
    return p == 2 || p == (upper ? 1 : -1);
}

void CPgRibRing::SetSide(bool upper, bool on)
{
    if (!m_pRing || SideOn(upper) == on)
        return;
    const bool up = upper ? on : SideOn(true), low = upper ? SideOn(false) : on;
    // Each side's sizes before the list is laid anew for the type.
    const EStub sides[] = {EStub::Upper, EStub::Lower};
    double sizes[2][2];
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 2; ++k)
            sizes[s][k] = StubSize(sides[s], k == 0);
    m_pRing->SetPerType(up && low ? 2 : up ? 1 : low ? -1 : 0);
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 2; ++k)
            SetStubSize(sides[s], k == 0, sizes[s][k]);
}

void CPgRibRing::Refresh()
{
    FillResults();
    if (m_pRing) {
        const float B = static_cast<float>(StubSize(EStub::Beam, false));
        m_nSameWidth = CReal(static_cast<double>(B)) == CReal(FlangeWidth()) ? 1 : 0;
    }
    ShowFields();
    EnableEdits();
}

void CPgRibRing::ApplyToEles()
{
    // The width, the outline type, the sides and the stubs are the ring's
    // own: their rows write them.
    TakeControls();
}

bool CPgRibRing::CheckMore(CString& message, int32_t& id)
{
    // The stub widths' upper bound follows the beam's flange width, known
    // to the page only; the other rules are the ring's rules.
    using R = CLinkBanRing;
    const auto rows = [](int32_t field, int32_t control) { return R::Rules().ForFields({{field, control}}); };
    const double c = m_pRing ? static_cast<float>(m_pRing->GetC().toD()) : 0.0;
    const double w = R::StubWidthLimit(c, Diameter(), FlangeWidth());
    // The sizes as their rows show them (single precision).
    const auto shown = [this](EStub stub, bool length) {
        return static_cast<double>(static_cast<float>(StubSize(stub, length)));
    };
    const bool upper = SideOn(true), lower = SideOn(false);
    const double B = shown(EStub::Beam, false), Bu = shown(EStub::Upper, false), Bd = shown(EStub::Lower, false);
    std::vector<SPageCheck> checks = {{true, B, PageRule(IDC_B, ERefuse::Above, w, "悬伸宽度太大了！")}};
    AddPageChecks(checks, upper, shown(EStub::Upper, true), rows(R::IN_UPPER_L, IDC_LU));
    AddPageChecks(checks, upper, Bu, rows(R::IN_UPPER_B, IDC_BU));
    checks.push_back({upper, Bu, PageRule(IDC_BU, ERefuse::Above, w, "上侧悬伸宽度太大了！")});
    AddPageChecks(checks, lower, shown(EStub::Lower, true), rows(R::IN_LOWER_L, IDC_LD));
    AddPageChecks(checks, lower, Bd, rows(R::IN_LOWER_B, IDC_BD));
    checks.push_back({lower, Bd, PageRule(IDC_BD, ERefuse::Above, w, "下侧悬伸宽度太大了！")});
    return FirstPageCheck(checks, message, id);
}

void CPgRibRing::EnableEdits()
{
    if (!IsCreated())
        return;
    // As the boxes show the sides: a side may wait in its box.
    CWndData data(this);
    const bool upper = data.GetSelected(IDC_UPPER) == 1, lower = data.GetSelected(IDC_LOWER) == 1;
    data.SetEnable(IDC_LU, upper);
    data.SetEnable(IDC_BU, upper);
    data.SetEnable(IDC_LD, lower);
    data.SetEnable(IDC_BD, lower);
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
    if (id >= IDC_TYPE0 && id <= IDC_TYPE0 + 3) {
        // The type's row takes the checked radio into the ring, even while
        // another field does not read.
        TakeControls();
        ShowPictures();
        OnEditChange();
        ShowFields();
    } else if (id == IDC_UPPER || id == IDC_LOWER) {
        EnableEdits();
        // A side reaches the ring only with a page that passes: refused, the
        // ring keeps its sides and stubs, and the box waits till then.
        CLinkBanRing* ring = m_pRing;
        const int type = ring ? ring->GetPerType() : 0;
        std::vector<RINGXUANBAN> stubs;
        for (int i = 0; ring && i < ring->GetPerXBanNum(); ++i)
            stubs.push_back(ring->GetPerXBan(i));
        if (!ValidateInput(false)) {
            if (ring) {
                ring->SetPerType(type);
                ring->ClearPerXBan();
                for (const RINGXUANBAN& x : stubs)
                    ring->AddPerXBan(x);
            }
            return;
        }
        OnEditChange();
    } else if (id == IDC_SAME_WIDTH) {
        m_nSameWidth = CWndData(this).GetSelected(IDC_SAME_WIDTH) == 1 ? 1 : 0;
        EnableEdits();
        if (m_nSameWidth) {
            // The beam's flange width as an entry keeps it (single
            // precision); shown too where the ring holds no stub.
            const double width = static_cast<float>(FlangeWidth());
            CWndData(this).SetString(IDC_B, RealText(width));
            SetStubSize(EStub::Beam, false, width);
        }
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
