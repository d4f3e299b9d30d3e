// The bolt group pages: a rectangular bolt group with the plate it frames.
// "螺栓群参数" of the web bolts (with the top-row distance and the
// connecting plate), "翼缘螺栓群参数" of a bolted flange splice (inner cover
// plate and outer connecting plate) and the leg page of an angle cleat (the
// leg's plate sized only across the rows). They share one bolt block: its
// fields, its rules, the bolt pick and the design with the selected bolt
// library.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ElementFields.h"
#include "ElementPages.h"
#include "InfoPages.h"

class CBoltGroupRect;
class CLinkBanBase;
class CLinkBanRect;

// The length of a plate across `count` bolt lines `pitch` apart with `edge`
// beyond the outer lines: (count − 1)·pitch + 2·edge.
double BoltPlateLength(int32_t count, double pitch, double edge);
// Its inverse: the edge distance of `count` lines `pitch` apart in a plate
// of that length.
double BoltPlateEdge(double length, int32_t count, double pitch);

// The values of the bolt block as the engineer typed them.
struct SBoltBlock {
    double rows = 2;
    double rowPitch = 45;
    double cols = 3;
    double colPitch = 45;
    double rowEdge = 45;
    double colEdge = 45;
    double top = 150; // centre of the top bolt row to the beam's top flange
};

// Which bolt block a page shows.
enum class EBoltBlock : int32_t {
    Web,        // with the top-row distance
    Flange,     // no top-row distance; its own row-pitch words
    LegWithTop, // the angle leg with the top-row distance
    Leg,        // the angle leg without it
};

// The bolt block's rules in their order: the bolt group's (CBoltGroupRect::
// Rules of the block's form: counts, pitches and edges against d0, the
// bolt's hole diameter), then the top-row distance from row edge + 10 to
// 1000. The first broken rule gives its message and its control; true when
// all pass.
bool CheckBoltBlock(const SBoltBlock& block, double d0, EBoltBlock kind, CString& message, int32_t& id);

// The frame of the three pages.
class CPgBoltBase : public CPgElement {
public:
    enum : int32_t {
        IDC_ROWS = 29031,
        IDC_COLS = 29032,
        IDC_COL_PITCH = 29033,
        IDC_ROW_PITCH = 29034,
        IDC_ROW_EDGE = 29117,
        IDC_COL_EDGE = 29118,
        IDC_TOP = 29039,
        IDC_TOP_LABEL = 29126,
        IDC_BOLT_LIB = 29015,
        IDC_BOLT = 29038,
        IDC_BOLT_PICK = 29037,
        IDC_LIB_DESIGN = 29024,
        IDC_CENTRE = 29040,
        IDC_BOLT_BOX = 29114,
        IDC_PLATE_BOX = 29115,
        IDC_PLATE_LIB = 29019,
        IDC_PLATE = 29017,
        IDC_PLATE_PICK = 29018,
        IDC_INNER = 29111,
        IDC_INNER_PICK = 29021,
        IDC_OUTER = 29020,
        IDC_OUTER_PICK = 29022,
    };
    static constexpr const char* kAskLibDesign = "按所选定的螺栓库对节点进行重新设计，您确定吗？";

    CBoltGroupRect* Bolts() const { return m_pBolts; }
    CLinkBanRect* FramePlate() const { return m_pPlate; }
    EBoltBlock Block() const { return m_Block; }

    // The joint's top-row distance (unset: the page has none); its row is
    // over the joint's own.
    const SLinkTarget& Top() const { return m_Top; }

    // The counts and pitches are rows over the group's own members. Kept
    // here on purpose: the edges (what the controls show once taken), which
    // the block's rules test with the counts and pitches and which reach the
    // plate only with a page that passes: an edge is no member of the plate
    // but its size less the rows the group's count and pitch span.
    float m_fColEdge = 45.0f;
    float m_fRowEdge = 45.0f;

    void InitResultKeys() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    CPgBoltBase(const char* caption, EBoltBlock block, std::vector<SCtrlDef> plateControls, int32_t gridTop);

    // The group, the plate it frames and the top-row distance (none: the
    // page has none).
    void SetElements(CBoltGroupRect* bolts, CLinkBanRect* plate, SLinkTarget top);
    void SetBlock(EBoltBlock block) { m_Block = block; }

    bool CheckMore(CString& message, int32_t& id) override;
    void Refresh() override;
    void ApplyToEles() override;
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    int32_t PreviewView(int32_t view) const override;

    // The plate block's texts; the page's plate-block commands.
    virtual void ShowPlateTexts() {}
    virtual void OnPlateCommand(int32_t /*id*/) {}
    // The plate values (model → page, page → model) beyond the group's values.
    virtual void ReadPlate();
    virtual void WritePlate();

    void ShowBoltTexts();
    void OnPickBolt();
    void OnDesignWithLibrary();
    // A pick of the plate library tool in the mode under the title, preset
    // from the plate; take runs on OK; the plate texts and the page's
    // change follow either button.
    void PickPlate(int32_t mode, const char* title, const CLinkBanBase& preset, FPlateTake take);

private:
    EBoltBlock m_Block;
    CBoltGroupRect* m_pBolts = nullptr;
    CLinkBanRect* m_pPlate = nullptr;
    SLinkTarget m_Top;
};

// "螺栓群参数": the web bolt group, its connecting plate and the top-row
// distance.
class CPgBolt : public CPgBoltBase {
public:
    CPgBolt();
    void Bind(CLinkBase& joint) override;

protected:
    void ShowPlateTexts() override;
    void OnPlateCommand(int32_t id) override;
};

// "翼缘螺栓群参数": the flange bolt group of a bolted splice with its inner
// cover plate, the plate whose presence says whether the outer connecting
// plate exists, and that outer plate.
class CPgBoltFlg : public CPgBoltBase {
public:
    CPgBoltFlg();
    void Bind(CLinkBase& joint) override;

    // Whether the outer plate exists: the joint's own switch, which no
    // control of the page changes.
    bool OuterExists() const;

protected:
    void ShowPlateTexts() override;
    void OnPlateCommand(int32_t id) override;

private:
    CLinkBanBase* m_pPresence = nullptr;
    CLinkBanBase* m_pOuter = nullptr;
};

// "螺栓群参数" of one angle leg: the leg is sized only across the rows; the
// column edge is shown, not edited. The first leg page of a cleat joint has
// the top-row distance, the second (BindSecondLeg) not.
class CPgBoltL : public CPgBoltBase {
public:
    CPgBoltL();
    void Bind(CLinkBase& joint) override;
    // The support-side leg: its own group and rectangle, no top-row
    // distance.
    void BindSecondLeg(CLinkBase& joint);
    bool HasTopDist() const;

protected:
    bool OnInitDialog() override;
    void WritePlate() override;
};
