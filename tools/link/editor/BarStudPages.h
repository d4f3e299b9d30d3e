// The element pages of the concrete-set column bases and of the exposed
// bases' shear key: the main bars and stirrups ("钢筋参数"), the studs on the
// column's faces ("栓钉群参数", one direction or two) and the base plate with
// the column welds and the shear key under it ("抗剪键参数").
#pragma once

#include <QImage>

#include <functional>

#include "ElementPages.h"

class CBarGroup;
class CHoop;
class CLinkBanSolo;
class CLinkColumn;
class CPinnailGroup;
class CShearResistor;
class CWeldButt;
class CWeldFillet;

// The bars of the embedded (kind 0) and encased (kind 1) bases: on the
// encased ones the second row of fields is the bar cover, on the embedded
// ones the centre distance of the outer bar rows (the cover stays 30).
class CPgSBar : public CPgElement {
public:
    enum : int32_t {
        IDC_XNUM = 11180,
        IDC_YNUM = 11183,
        IDC_XVALUE = 11181,
        IDC_YVALUE = 29035,
        IDC_XVALUE_LABEL = 29091,
        IDC_COLS_LIB = 29075,
        IDC_COL = 29076,
        IDC_HORS_LIB = 29016,
        IDC_HOR = 29040,
        IDC_PICK_COL = 29077,
        IDC_PICK_HOR = 29039,
        IDC_DESIGN_COL = 29024,
    };
    enum : int32_t { KIND_EMBEDDED = 0, KIND_ENCASED = 1 };
    static constexpr const char* kAskSchemeDesign = "按所选定的柱脚配筋方案对节点进行重新设计，您确定吗？";
    static constexpr const char* kCoverLabel = "主筋保护层厚度(mm)：X向";
    static constexpr const char* kDistanceLabel = "主筋排中心间距(mm)：X向";

    CPgSBar();

    // The bars and stirrups of an embedded or encased base; the kind by the
    // joint's class.
    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;
    // The kind chooses the meaning and the rules of the second row.
    void SetBaseKind(int32_t kind);
    int32_t BaseKind() const { return m_nKind; }

protected:
    void Refresh() override;
    void ApplyToEles() override;
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;

private:
    void ShowSchemes();
    void OnPickBars();
    void OnPickHoops();
    // "按选定主筋设计": the design keeps the chosen main-bar scheme.
    void OnDesignWithScheme();

    // The second row of fields, of a direction (0 X, 1 Y): the cover of an
    // encased base; of an embedded one, the outer bar rows' distance, from
    // which the cage's outline is built at the embedded cover.
    double SecondRow(int32_t dir) const;
    void SetSecondRow(int32_t dir, double v);

    int32_t m_nKind = KIND_EMBEDDED;
    CBarGroup* m_pBars = nullptr;
    CHoop* m_pHoops = nullptr;
};

// The studs of the H-column bases: the X direction's column count and
// spacing and its stud.
class CPgPinnail : public CPgElement {
public:
    enum : int32_t { IDC_COLS = 29032, IDC_SPACING = 29033, IDC_LIB = 29015, IDC_STUD = 29038, IDC_PICK = 29067 };
    // A single column's spacing, as typed: a rule's field that no control
    // holds.
    static constexpr int32_t kSingleSpacing = -29033;

    CPgPinnail();

    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;
    CPinnailGroup* Studs() const { return m_pStuds; }

protected:
    // pickId: the "..." beside the X stud's name.
    CPgPinnail(std::vector<SField> fields, std::vector<SCtrlDef> other, int32_t pickId, int32_t gridTop);

    void Refresh() override;
    void ApplyToEles() override;
    bool CheckMore(CString& message, int32_t& id) override;
    void OnCommand(int32_t id) override;
    // The studs' rules of one direction (0 X, 1 Y) over the count and the
    // spacing given; false with the direction's message.
    bool CheckColumns(int32_t dir, int32_t n, double s, int32_t countId, int32_t spacingId, CString& message,
                      int32_t& id) const;
    void ShowStudX();

    // The rows over the group's own X count and spacing, under the caption.
    // (Built before the page is: they name it only when used.)
    static SField ColsField(CPgPinnail* page, const char* caption);
    static SField SpacingField(CPgPinnail* page, const char* caption);
    // What the group holds for X.
    int32_t Cols() const;
    double Spacing() const;

    CPinnailGroup* m_pStuds = nullptr;
    // The direction words of the messages: none on the one-direction page.
    bool m_bDirWords = false;

private:
    // Stud 0 from the stud library tool.
    void OnPickStud();

    int32_t m_nPickId;
};

// The studs of the box and cruciform column bases: X as on CPgPinnail and,
// while "设置Y向栓钉群" is on, a Y group with its own stud of the same
// library. The Y rows are tested and written only while it is on.
class CPgPinnailBoth : public CPgPinnail {
public:
    enum : int32_t { IDC_PICK_X = 29037, IDC_YON = 29096, IDC_YSTUD = 29068, IDC_YCOLS = 29035, IDC_YSPACING = 29036 };

    CPgPinnailBoth();

protected:
    void Refresh() override;
    bool CheckMore(CString& message, int32_t& id) override;
    void OnControlChanged(int32_t id) override;

private:
    // The library's studs in the Y list, stud 1 selected.
    void FillYStuds();
    void EnableY();
    // Whether the group has its Y group: the box is a row over it.
    bool YOn() const;
};

// The exposed bases' base plate, column welds and shear key.
class CPgShearResistor : public CPgElement {
public:
    enum : int32_t {
        IDC_L = 29063,
        IDC_B = 29064,
        IDC_WELD_FORM = 11079,
        IDC_WELD_H = 29065,
        IDC_GRADE12 = 29025,
        IDC_GRADE3 = 29026,
        IDC_EPLATE = 29028,
        IDC_KEY_ON = 11015,
        IDC_KEY_H = 11277,
        IDC_KEY_B = 11263,
        IDC_KEY_T1 = 11264,
        IDC_KEY_T2 = 11265,
        IDC_KEY_HEIGHT = 11266,
        IDC_KEY_WELD = 11267,
        IDC_PLATELIB_TEXT = 29019,
        IDC_PLATE_TEXT = 29017,
        IDC_PICK_PLATE = 29018,
        IDC_KEY_SKETCH = 29098,
    };
    static constexpr const char* kPlateTitle = "柱脚底板所用板件选择";
    // The key's B beyond the plate's width, its height beyond the plate's
    // length and its weld beyond 1.5 T1, as typed: rules' fields that no
    // control holds.
    static constexpr int32_t kKeyBOverPlate = -29263;
    static constexpr int32_t kKeyHeightOverPlate = -29266;
    static constexpr int32_t kKeyWeldOverT1 = -29267;

    CPgShearResistor();

    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;

    // The key's sketch: the cross of the two key plates in plan, with H,
    // B, T1 and T2 marked.
    static QImage KeySketch();

protected:
    void Refresh() override;
    void ApplyToEles() override;
    bool CheckMore(CString& message, int32_t& id) override;
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void OnControlChanged(int32_t id) override;

private:
    void EnableButtWelds(bool on);
    void EnableKey(bool on);
    void ShowPlate();
    void OnPickPlate();

    // The flange welds' setting written into both.
    void SetButtWelds(const std::function<void(CWeldButt&)>& set);

    // The plate's sizes, the column's weld, the weld form, the grade and arc
    // plates (of both flange welds), the key's switch and its sizes and weld
    // are rows over the joint's own members.
    CLinkColumn* m_pJoint = nullptr;
};
