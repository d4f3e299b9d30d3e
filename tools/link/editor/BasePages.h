// The basic pages of the column bases: the column section, the concrete
// under the base plate and the column-bottom forces; the exposed pinned
// base adds the column's kind, taper and length.
#pragma once

#include <QImage>

#include "InfoPages.h"

class CLinkBanBase;
class CLinkColumn;
class CMatConcrete;

class CPgBaseInfo : public CPgInfoBase {
public:
    enum : int32_t { IDC_CONCRETE = 29052 };

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

    CPtr<CMatConcrete> m_pConcrete;

protected:
    CPgBaseInfo(std::vector<SField> fields, std::vector<SCtrlDef> other, const CForceTable& forces, int32_t gridTop);

    // The concrete grades of the material library, "其它..." last; the
    // entry of the combo's concrete selected.
    void FillConcreteCombo(int32_t id = IDC_CONCRETE);
    // The concrete a combo of the page chooses; null for another control.
    virtual CPtr<CMatConcrete>* ConcreteOfCombo(int32_t id) { return id == IDC_CONCRETE ? &m_pConcrete : nullptr; }
    void OnControlChanged(int32_t id) override;
    bool OnInitDialog() override;
    // The concrete under the base plate; the group "其他参数" (the user-force
    // switch, or the text saying that the engineer gives the forces) with the
    // force table's label below it.
    static std::vector<SCtrlDef> ConcreteControl(int32_t row, const char* concreteCaption);
    static std::vector<SCtrlDef> ForceControls(int32_t row);
};

// The exposed rigid base (tool 122).
class CPg_Base_RN : public CPgBaseInfo {
public:
    CPg_Base_RN();
};

// The exposed pinned base (tool 125).
class CPg_Base_JN : public CPgBaseInfo {
public:
    enum : int32_t { IDC_TAPER = 59020, IDC_COLUMN_LENGTH = 29116 };

    CPg_Base_JN();

    // The column's kind is its section's; its taper type and length are
    // rows over the joint's column.
    void ReadFromLink(CLinkBase& joint) override;
};

// The embedded rigid bases (tools 124, 126, 134): the embedment, the
// foundation beam's concrete and shear areas, the stiffener plate and its
// depth below the beam's top.
class CPg_Base_RE : public CPgBaseInfo {
public:
    enum : int32_t {
        IDC_BEAM_CONCRETE = 29027,
        IDC_EMBED = 29051,
        IDC_SHEAR_X = 29071,
        IDC_SHEAR_Y = 29070,
        IDC_RIB_TEXT = 29017,
        IDC_RIB_PICK = 29018,
        IDC_RIB_DISTANCE = 29069,
    };

    // The stiffener's depth beyond the embedment, as typed: a rule's field
    // that no control holds.
    static constexpr int32_t kStiffenerOverEmbed = -29069;

    CPg_Base_RE();

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

    CPtr<CMatConcrete> m_pFoundationConcrete;
    // The shear areas, the stiffener's depth and the embedment are rows
    // over the joint's own members.
    CLinkBanBase* m_pRibPlate = nullptr;

protected:
    CPtr<CMatConcrete>* ConcreteOfCombo(int32_t id) override
    {
        return id == IDC_BEAM_CONCRETE ? &m_pFoundationConcrete : CPgBaseInfo::ConcreteOfCombo(id);
    }
    bool CheckMore(CString& message, int32_t& id) override;
    // The column pick also sets the shear areas from the new section; the
    // stiffener's "..." picks its plate.
    void OnCommand(int32_t id) override;
    // The shear areas are taken at the next writing, not as typed.
    void OnControlChanged(int32_t id) override;

private:
    // The stiffener's "...": a plate of the part plate library, nothing
    // preset; OK or Cancel, the text and the joint are refreshed.
    void OnPickRibPlate();
    void ShowRibPlate();
};

// The encased rigid bases (tools 123, 127, 135): the encasement's concrete,
// its widths beyond the column (h1, h2 along X; b1, b2 along Y) and the
// embedment.
class CPg_Base_RP : public CPgBaseInfo {
public:
    enum : int32_t {
        IDC_ENCASE_CONCRETE = 29027,
        IDC_H1 = 29047,
        IDC_H2 = 29048,
        IDC_B1 = 29049,
        IDC_B2 = 29050,
        IDC_EMBED = 29051,
    };

    // The encasement sketches of frame 29097, one per column shape.
    enum : int32_t { IDC_SKETCH = 29097, IDB_SKETCH_H = 29033, IDB_SKETCH_BOX = 29034, IDB_SKETCH_CROSS = 29035 };

    CPg_Base_RP();

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

    // The sketch for the column section's class key: box, cross, else H.
    static int32_t SketchOf(const CString& sectionType);
    // The sketch itself, 140 × 95: the encasement's plan with its bars, the
    // base plate and the column, h1/h2 along the bottom, b1/b2 on the left.
    static QImage Sketch(int32_t sketch);

    CPtr<CMatConcrete> m_pEncasementConcrete;
    // h1, h2, b1, b2 and the embedment are rows over the joint's own
    // members.

protected:
    CPtr<CMatConcrete>* ConcreteOfCombo(int32_t id) override
    {
        return id == IDC_ENCASE_CONCRETE ? &m_pEncasementConcrete : CPgBaseInfo::ConcreteOfCombo(id);
    }
    // A column pick may change the column's shape: the sketch follows.
    void OnCommand(int32_t id) override;

private:
    void ShowSketch();
};
