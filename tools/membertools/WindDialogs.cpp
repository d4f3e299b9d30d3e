// The member wind dialogs: the characteristic pressure and the components'
// shape coefficient worked out from what the engineer picks, and the checks
// of their fields.
#include "WindDialogs.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "MessageSink.h"
#include "Real.h"
#include "WindHeight.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_BETAZ = 21042,
    IDC_MUZ = 21057,
    IDC_MUS = 21058,
    IDC_ADJUST = 21045,
    IDC_W0 = 21059,
    IDC_MUZ_BUTTON = 21071,
    IDC_MUS_BUTTON = 21072,
    IDC_REFHEIGHT = 21049,
    IDC_ENDHEIGHT = 21050,
    IDC_ROUGHNESS = 21051,
    IDC_ZONE = 23160,
    IDC_ENCLOSURE = 23162,
    IDC_AREA = 23099,
    IDC_WINDTYPE = 23163,
    IDC_WINDTYPE_LABEL = 23164,
};

SCtrlDef Edit(int32_t id, const char* caption, int32_t row, const char* unit = "")
{
    return SCtrlDef(id, ECtrl::Edit, caption, unit, {}, {}, SPlace(row, 0));
}

std::vector<SCtrlDef> OkCancel(int32_t row)
{
    return {SCtrlDef(IDOK, ECtrl::Button, "确定", "", {}, {}, SPlace(row, 1)),
            SCtrlDef(IDCANCEL, ECtrl::Button, "取消", "", {}, {}, SPlace(row, 2))};
}

// A constant pair of the shape table: closed / partly closed.
float Pick(int32_t enclosure, double closed, double partly)
{
    return static_cast<float>(enclosure == 0 ? closed : partly);
}

} // namespace

float CalcWk(float w0, float adjust, float muS, float muZ, float betaZ)
{
    return w0 * adjust * muS * muZ * betaZ;
}

bool ShapeCoef(int32_t mode, int32_t zone, int32_t enclosure, int32_t wind, float area, float& muS)
{
    const CReal A(area);
    const double lgA = area > 0 ? std::log10(static_cast<double>(area)) : 0.0;
    const double partlyShift = enclosure == 0 ? 0.0 : -0.4;
    switch (mode) {
    case 0:
        if (zone == 0) {
            if (A <= 1.0)
                muS = Pick(enclosure, -1.3, -1.7);
            else if (A < 10.0)
                muS = static_cast<float>(0.15 * lgA - 1.3 + partlyShift);
            else
                muS = Pick(enclosure, -1.15, -1.55);
        } else {
            // The edge strip keeps its small-area value up to 6.3 m², the
            // corner up to 1 m²; both meet the same line up to 10 m².
            if (A <= (zone == 1 ? 6.3 : 1.0))
                muS = zone == 1 ? Pick(enclosure, -1.7, -2.1) : Pick(enclosure, -2.9, -3.3);
            else if (A < 10.0)
                muS = static_cast<float>(1.5 * lgA - 2.9 + partlyShift);
            else
                muS = Pick(enclosure, -1.4, -1.8);
        }
        return true;
    // Walls and the general case: a partly closed building's larger internal
    // pressure acts on a panel of any size, and a smaller panel never takes
    // less than a larger one, so its large-area values hold at every area.
    case 1:
        if (enclosure == 0)
            muS = wind == 0 ? -1.1f : 1.0f;
        else
            muS = wind == 0 ? -1.5f : 1.1f;
        return true;
    case 2:
        if (enclosure != 0)
            muS = wind == 0 ? (zone == 0 ? -1.4f : -1.5f) : 1.1f;
        else if (A < 20.0)
            muS = wind == 0 ? -1.1f : 1.0f;
        else
            muS = wind == 0 ? (zone == 0 ? -1.0f : -1.1f) : 1.0f;
        return true;
    default: return false;
    }
}

CDlgWindHeightCoef::CDlgWindHeightCoef(CWnd* parent)
    : CModalDialog("定义风荷载高度变化系数",
                   CFieldTable({RealField(&m_fRefHeight, Edit(IDC_REFHEIGHT, "参考点高度(m)", 0)),
                                RealField(&m_fEndHeight, Edit(IDC_ENDHEIGHT, "终点高度(m)", 1)),
                                ChoiceField(&m_nRoughness, SCtrlDef(IDC_ROUGHNESS, ECtrl::DropList, "地面粗糙度", "",
                                                                    {}, {}, SPlace(2, 0), " A ; B ; C ; D "))},
                               {}),
                   OkCancel(3), parent)
{
}

bool CDlgWindHeightCoef::OnInitDialog()
{
    if (std::fabs(m_fEndHeight) < 0.001f)
        m_fEndHeight = 10.0f;
    return CModalDialog::OnInitDialog();
}

bool CDlgWindHeightCoef::CheckMore(CString& message, int32_t& id)
{
    if (m_fEndHeight - m_fRefHeight >= 0.0f)
        return true;
    message = "终点高度必须大于参考点高度！";
    id = IDC_ENDHEIGHT;
    return false;
}

void CDlgWindHeightCoef::OnOK()
{
    if (!TakeInput())
        return;
    float muZ = 0.0f;
    if (!HeightCoef(m_fRefHeight, m_fEndHeight, m_nRoughness, muZ)) {
        QdMessageBox(kInvalidInputText, MB_OK);
        return;
    }
    m_fNiuZ = muZ;
    EndDialog(IDOK);
}

CDlgPurlineWindCoef::CDlgPurlineWindCoef(CWnd* parent)
    : CModalDialog(
          "风荷载体形系数",
          CFieldTable(
              {ChoiceField(&m_nZone, SCtrlDef(IDC_ZONE, ECtrl::DropList, "所属区域:", "", {}, {}, SPlace(0, 0))),
               ChoiceField(&m_nEnclosure, SCtrlDef(IDC_ENCLOSURE, ECtrl::DropList, "围护类型:", "", {}, {},
                                                   SPlace(1, 0), "封闭式;部分封闭式")),
               RealField(&m_fArea, Edit(IDC_AREA, "有效受风面积(m2):", 2)),
               ChoiceField(&m_nWindType,
                           SCtrlDef(IDC_WINDTYPE, ECtrl::DropList, "", "", {}, {}, SPlace(3, 1), "风吸力;风压力"))},
              {}),
          [] {
              std::vector<SCtrlDef> other{
                  SCtrlDef(IDC_WINDTYPE_LABEL, ECtrl::Label, "风类型:", "", {}, {}, SPlace(3, 0))};
              for (const SCtrlDef& d : OkCancel(4))
                  other.push_back(d);
              return other;
          }(),
          parent)
{
}

bool CDlgPurlineWindCoef::OnInitDialog()
{
    CWndData data(this);
    if (QComboBox* zone = data.GetComboBox(IDC_ZONE)) {
        zone->clear();
        zone->addItem(QString::fromUtf8("中间区"));
        zone->addItem(QString::fromUtf8("边缘带"));
        if (m_nMode == 0)
            zone->addItem(QString::fromUtf8("角部"));
    }
    m_nZone = 0;
    data.SetVisible(IDC_WINDTYPE, m_nMode != 0);
    data.SetVisible(IDC_WINDTYPE_LABEL, m_nMode != 0);
    data.SetEnable(IDC_ZONE, m_nMode != 1);
    return CModalDialog::OnInitDialog();
}

void CDlgPurlineWindCoef::OnOK()
{
    if (!TakeInput())
        return;
    float muS = 0.0f;
    if (ShapeCoef(m_nMode, m_nZone, m_nEnclosure, m_nWindType, m_fArea, muS))
        m_fNiuS = muS;
    EndDialog(IDOK);
}

CDlgCalWind::CDlgCalWind(int32_t /*tag*/, CWnd* parent)
    : CModalDialog(
          "计算风压标准值",
          CFieldTable({RealField(&m_fBetZ, Edit(IDC_BETAZ, "风振系数", 1)),
                       RealField(&m_fNiuZ, Edit(IDC_MUZ, "高度变化系数", 2)),
                       RealField(&m_fNiuS, Edit(IDC_MUS, "风载体型系数", 3)),
                       RealField(&m_fAdjust, Edit(IDC_ADJUST, "风压综合调整系数", 4)),
                       RealField(&m_fW0, Edit(IDC_W0, "基本风压 (kN/m2)", 5))},
                      {}),
          [] {
              std::vector<SCtrlDef> other{GroupTitle(0, "风荷载标准值计算", 0, 0, 4),
                                          SCtrlDef(IDC_MUZ_BUTTON, ECtrl::Button, "...", "", {}, {}, SPlace(2, 3)),
                                          SCtrlDef(IDC_MUS_BUTTON, ECtrl::Button, "...", "", {}, {}, SPlace(3, 3))};
              for (const SCtrlDef& d : OkCancel(6))
                  other.push_back(d);
              return other;
          }(),
          parent)
{
}

float CDlgCalWind::CalcWk() const
{
    return ::CalcWk(m_fW0, m_fAdjust, m_fNiuS, m_fNiuZ, m_fBetZ);
}

void CDlgCalWind::OnOK()
{
    if (!TakeInput())
        return;
    m_fWk = CalcWk();
    EndDialog(IDOK);
}

void CDlgCalWind::OnCommand(int32_t id)
{
    if (id == IDC_MUZ_BUTTON) {
        CDlgWindHeightCoef dlg(this);
        dlg.m_fEndHeight = m_fHeight;
        if (dlg.DoModal() != IDOK)
            return;
        m_fNiuZ = dlg.m_fNiuZ;
        Table().ShowField(this, IDC_MUZ);
        m_fHeight = dlg.m_fEndHeight;
    } else if (id == IDC_MUS_BUTTON) {
        CDlgPurlineWindCoef dlg(this);
        dlg.m_nMode = m_nShapeMode;
        if (dlg.DoModal() != IDOK)
            return;
        m_fNiuS = dlg.m_fNiuS;
        Table().ShowField(this, IDC_MUS);
    }
}
