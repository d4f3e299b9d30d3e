// The pages of the column bracket (tool 147) and of the beam-to-wall joint
// (tool 152): the bracket's basic page with its column, bracket section,
// lengths and stiffeners; the wall joint's basic page (beam, wall, gap,
// N and V) and its anchor page (anchor bars and anchor plate).
#pragma once

#include <QImage>

#include <cstdint>

#include "BasePages.h"
#include "ElementPages.h"

class CBracketHandle;
class CLink_CC_H_Niutui;
class CLinkBanRect;
class CLink_WB_H_MJ;
class CMJGroup;

// The depth of a tapered column at the bracket's top, by straight
// interpolation from the base (depth baseDepth) to the top (topDepth) of a
// column of the length; the base depth for a length that is not positive.
double BracketTaperDepth(double baseDepth, double topDepth, double bracketTop, double columnLength);

class CPgNiutui : public CPgInfoBase {
public:
    enum : int32_t {
        IDC_NO_COLUMN = 29003,
        IDC_GIVEN_COLUMN = 29005,
        IDC_SLOPE = 59020,
        IDC_COLUMN_LENGTH = 29116,
        IDC_BRACKET_TOP = 29117,
        IDC_BRACKET_KIND = 29020,
        IDC_BRACKET_TEXT = 29007,
        IDC_BRACKET_PICK = 29010,
        IDC_L1 = 11062,
        IDC_L = 11176,
        IDC_L2 = 11268,
        IDC_H1 = 29047,
        IDC_RIBS = 11015,
        IDC_RIB_AS_WEB = 11017,
        IDC_RIB_HEIGHT = 11013,
        IDC_RIB_TEXT = 29042,
        IDC_RIB_PICK = 29074,
        IDC_PICTURE = 11273,
    };

    CPgNiutui();

    void ReadFromLink(CLinkBase& joint) override;
    // Both column members take the page's section on the axes their rows
    // laid (a typed bracket top or column length lays both anew; while
    // neither was changed the stored axes stay as they are), a tapered
    // column its slope and the section below the bracket.
    void WriteToLink(CLinkBase& joint) override;
    // The sheet's save takes the page only when it passes its checks: a
    // column length of 0 or below the bracket top never reaches the joint.
    void ApplyToLink() override;

    // The bracket picture of the kind (0: I bracket with L1, L, L2 and H1;
    // 1: box bracket with L1 and L).
    static QImage Picture(int32_t kind);

    // L1, L, L2, H1, the rib's height and switches, the column choice, the
    // column length, the bracket top and the slope below the bracket are
    // rows over the joint itself. Kept here on purpose: the kinds and the
    // sections, which reach the joint only with a page that passes.
    int32_t m_nColumnKind = 0;
    int32_t m_nBracketKind = 0;
    // The bracket's section (shared with the joint's bracket), the spares
    // of the two kinds, the column's section below the bracket.
    CPtr<CSecBase> m_pBracketSec;
    CPtr<CSecBase> m_pSpareI;
    CPtr<CSecBase> m_pSpareBox;
    CPtr<CSecBase> m_pBelow;

protected:
    bool CheckMore(CString& message, int32_t& id) override;
    void OnControlChanged(int32_t id) override;
    void OnCommand(int32_t id) override;
    bool OnInitDialog() override;

private:
    // The sheet's joint and its bracket; null before there is one.
    CLink_CC_H_Niutui* BracketJoint() const;
    CBracketHandle* JointBracket() const;
    // The length of the column above (column) or of the member below the
    // bracket, whose length is the bracket top.
    double ColumnMemberLength(bool column) const;
    // Both column members' axes from the bracket top h and the column
    // length Lc: below the bracket down from the origin to −h, the column
    // from −h up to Lc − h. Only a changed value lays them: the page cannot
    // show where the stored axes start, and a save must not move them.
    void LayColumns(double h, double Lc);
    bool IsTapered() const;
    // The section below the bracket from the tapered column's base section,
    // its depth at the bracket interpolated from the joint's lengths.
    void UpdateTaperAtBracket(CLink_CC_H_Niutui& j);
    void UpdateColumnControls();
    void UpdateBracketControls();
    void OnBracketKindChange();
    void OnPickBracket();
    void OnPickRibPlate();
    void ShowTexts();
};

class CPgWallBeam : public CPgBaseInfo {
public:
    enum : int32_t {
        IDC_LENGTH = 29020,
        IDC_ANGLE = 29023,
        IDC_WALL_THICKNESS = 29025,
        IDC_GAP = 29027,
        IDC_WALL_CONCRETE = 29098,
    };

    CPgWallBeam();

    void ReadFromLink(CLinkBase& joint) override;
    // The beam's axis is laid anew from the joint's length and angle only
    // when either was changed; otherwise the stored axis stays.
    void WriteToLink(CLinkBase& joint) override;

    // The beam's length and angle, the wall's thickness and the gap are
    // rows over the joint's own members. Kept here on purpose: the wall's
    // concrete, which the list picks.
    CPtr<CMatConcrete> m_pWallConcrete;

protected:
    CPtr<CMatConcrete>* ConcreteOfCombo(int32_t id) override
    {
        return id == IDC_WALL_CONCRETE ? &m_pWallConcrete : nullptr;
    }
    // The length reaches the joint at the next writing.
    void OnControlChanged(int32_t id) override;

private:
    // The sheet's joint; null before there is one.
    CLink_WB_H_MJ* WallJoint() const;
};

class CPgAnchorWall : public CPgElement {
public:
    enum : int32_t {
        IDC_DIAMETER = 29056,
        IDC_STEEL = 29098,
        IDC_BAR_LENGTH = 11207,
        IDC_END_FORM = 29099,
        IDC_ROWS = 11198,
        IDC_ROW_DIST = 11200,
        IDC_COLS = 11199,
        IDC_COL_DIST = 11201,
        IDC_PLATE_WIDTH = 29071,
        IDC_PLATE_HEIGHT = 29070,
        IDC_PLATELIB_TEXT = 29019,
        IDC_PLATE_TEXT = 29017,
        IDC_PLATE_PICK = 29018,
    };

    CPgAnchorWall();

    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;

    // The bar's diameter, length, grade (its list's entry + 1) and end
    // form, the layout's counts and spacings and the plate's sizes are rows
    // over the parts' own members.

protected:
    bool CheckMore(CString& message, int32_t& id) override;
    void Refresh() override;
    void ApplyToEles() override;
    void OnCommand(int32_t id) override;
    // The bar group's plane.
    int32_t PreviewView(int32_t asked) const override;
    // The lists reach the elements at the next writing.
    void OnControlChanged(int32_t id) override;

private:
    void ShowPlateTexts();

    CMJGroup* m_pGroup = nullptr;
    CLinkBanRect* m_pPlate = nullptr;
};
