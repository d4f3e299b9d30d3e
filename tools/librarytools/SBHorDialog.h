// The stirrup scheme dialog (diameters and spacings as batch fields, the
// arrangement and its legs) and the arrangement picker with its six
// pictures, which are drawn here.
#pragma once

#include "LibPictures.h"
#include "SBHor.h"
#include "SBSchemeDialog.h"

class CDlgSBHor : public CSBSchemeDlgOf<CSBHors, CSBHor> {
public:
    enum : int32_t {
        IDC_DESC = 19066,
        IDC_D = 19104,
        IDC_GRADE = 19029,
        IDC_GAP = 19013,
        IDC_SURFACE = 19030,
        IDC_STYLENAME = 19140,
        IDC_STYLE = 19139,
        IDC_XLEGS = 19110,
        IDC_YLEGS = 19074,
        IDC_HELP = 19141,
        IDC_OK = 14054,
        IDC_CANCEL = 14053,
    };
    CDlgSBHor(const CPtr<CSBHors>& lib, bool add, CWnd* parent);

    // Rectangular arrangements (0, 2, 3) count their legs.
    static bool UsesLegs(int style) { return style == 0 || style == 2 || style == 3; }

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void OnTextEdited(int32_t id) override;
    void OnCommand(int32_t id) override;
    void Apply() override;

private:
    void ShowStyle();
    // A leg field that begins with a whole number; false names it.
    bool CheckLegs(int32_t id);
};

// The arrangement picker: six pictures, the chosen one on light green.
CPictureChoiceDlg::SChoices StirrupStyleChoices();
