// The basic pages of the column bases: the column section, the concrete
// under the base plate and the column-bottom forces; the exposed pinned
// base adds the column's kind, taper and length.
#pragma once

#include "InfoPages.h"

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
    // entry of the concrete selected.
    void FillConcreteCombo();
    void OnControlChanged(int32_t id) override;
    bool OnInitDialog() override;
    static std::vector<SCtrlDef> ConcreteAndForceControls(int32_t row, const char* concreteCaption);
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

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

    int32_t m_nColumnKind = 0;
    int32_t m_nTaperType = 0;
    float m_fColumnLength = 0.0f;
};
