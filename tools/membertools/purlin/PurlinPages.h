// The input pages of the roof purlin and wall girt sheets: the geometry page
// (section, code, spacing, span, sag rods, net factor; the roof's slope and
// panel restraint), the two load pages and the wind-suction stability page.
#pragma once

#include <cstdint>

#include "SectionPage.h"

// Load eccentricity of a purlin whose bolts sit at half the flange width: a
// C section's shear centre offset plus half its flange, B/2 otherwise (mm).
float PurlinEccentricity(CSecBase& sec);

// The section of the sheet's first page (the page that edits the section);
// null when that page holds none.
CSecBase* SheetSection(const QWidget* page);

// "几何参数": the roof purlin's (roof) or the wall girt's.
class CPgPurlinFigure : public CPgWithSection {
public:
    explicit CPgPurlinFigure(bool roof);

    // The section tool edits the current section; on OK the pages follow.
    void EditSection();

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;

private:
    // The chosen type's prototype becomes the current section.
    void OnTypeChosen();
    void ShowSectionText();
    // The code list serves only H, box and double-channel sections; C and Z
    // sections are always designed to GB 50018.
    void EnableCode(bool selectFirst);
    // The self weight of the load page and the eccentricity of the wind
    // page follow the section.
    void UpdateSiblings();

    bool m_bRoof;
    CPtr<CSecBase> m_Prototypes[5]; // C, Z, I, box, double channel
};

// The load pages of both sheets: their own loads, the self weight derived
// from the section, and the wind block (βz, μz and μs with their dialogs,
// the adjustment, w0, "计算" and wk).
class CPgPurlinLoadBase : public CPgWithSection {
public:
    bool OnSetActive() override;

protected:
    // The page's own fields, then the wind block from row on; the shape
    // dialog opens in shapeMode.
    CPgPurlinLoadBase(std::vector<SField> own, std::vector<SInputRule> rules, int32_t windRow, int32_t calcId,
                      int32_t wkId, const char* muSCaption, int32_t shapeMode);
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;

private:
    static std::vector<SField> WithWind(std::vector<SField> own, int32_t row, int32_t calcId, int32_t wkId,
                                        const char* muSCaption);

    int32_t m_nCalcId;
    int32_t m_nWkId;
    int32_t m_nShapeMode;
};

// "荷载参数" of the roof purlin.
class CPgPurlinLoad : public CPgPurlinLoadBase {
public:
    CPgPurlinLoad();
};

// "荷载参数" of the wall girt.
class CPgWallPurlinLoad : public CPgPurlinLoadBase {
public:
    CPgWallPurlinLoad();
    bool OnSetActive() override;
    // The resource id of the sketch of the present sheeting and opening.
    int32_t SketchId() const;

protected:
    bool OnInitDialog() override;

private:
    // The label of the sheeting choice and the sketch.
    void ShowSheeting();

    double m_fWallWeight = 0.1;
};

// "风吸稳定参数" of both sheets: kind 1 the roof purlin, 2 the wall girt.
class CPgPurlinWind : public CPgWithSection {
public:
    CPgPurlinWind();
    void SetKind(int32_t kind) { m_nKind = kind; }
    // With the bolts at half the flange width, e follows the section.
    void RefreshEccentricity(CSecBase* sec);

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;

private:
    void EnableEcc();

    int32_t m_nKind = 0;
};
