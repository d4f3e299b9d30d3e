// The weld pages of the joint editor: the flange butt welds with the web
// plate's fillet weld (CPgWeld), the flange butt welds alone (CPgWeldButt)
// and one fillet weld (CPgWeldFillet). The pages only read and write the
// welds the joint owns; a leg size is kept in single precision as typed.
#pragma once

#include <cstdint>
#include <functional>

#include "ElementPages.h"

class CBracketHandle;
class CWeldButt;
class CWeldFillet;

// "对接焊缝参数": run-off plates and grade of the two flange butt welds,
// shown from the first and written to both.
class CPgWeldButt : public CPgElement {
public:
    enum : int32_t { IDC_EPLATE = 29028, IDC_GRADE = 29025, IDC_GRADE3 = 29026 };

    CPgWeldButt();

    void SetButtWelds(CWeldButt* first, CWeldButt* second)
    {
        m_pButt1 = first;
        m_pButt2 = second;
    }
    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;

protected:
    CPgWeldButt(const CString& caption, std::vector<SField> more, std::vector<SCtrlDef> other, int32_t gridTop);
    void Refresh() override;
    void ApplyToEles() override;
    // The grade and the run-off plates reach the welds when the page is
    // left or a command runs, not on the click.
    void OnControlChanged(int32_t /*id*/) override {}

    CWeldButt* m_pButt1 = nullptr; // the joint's, not owned
    CWeldButt* m_pButt2 = nullptr;

private:
    // The setting into both flange welds.
    void ForEachButtWeld(const std::function<void(CWeldButt&)>& set);
};

// "焊缝参数": the butt welds and the leg size of the web plate's fillet weld.
class CPgWeld : public CPgWeldButt {
public:
    enum : int32_t { IDC_LEG = 29030 };

    CPgWeld();

    // The fillet weld takes the page's leg rules.
    void SetWelds(CWeldFillet* fillet, CWeldButt* first, CWeldButt* second);
    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;

protected:
    void OnControlChanged(int32_t id) override;

private:
    CWeldFillet* m_pFillet = nullptr;
};

// "角焊缝参数": the leg size of one fillet weld. In bracket mode the weld is
// looked up through the bracket handle at every use: the handle replaces
// its bracket when the bracket's section changes kind.
class CPgWeldFillet : public CPgElement {
public:
    enum : int32_t { IDC_LEG = 29030 };

    CPgWeldFillet();

    // The weld takes the page's leg rules (a bracket's weld has them).
    void SetWeld(CWeldFillet* weld);
    void SetBracket(CBracketHandle* handle);
    bool IsBracketMode() const { return m_pBracket != nullptr; }
    // The weld edited now; null without one.
    CWeldFillet* Weld() const;

    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;

protected:
    void Refresh() override;
    void ApplyToEles() override;
    void OnControlChanged(int32_t id) override;

private:
    CWeldFillet* m_pWeld = nullptr;
    CBracketHandle* m_pBracket = nullptr;
};
