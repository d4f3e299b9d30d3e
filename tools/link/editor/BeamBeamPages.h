// The basic pages of the beam-to-beam joints: splices of two beams in line
// (tools 112, 113, 115) and laps of a secondary beam on a main beam (tools
// 116 to 118).
#pragma once

#include "InfoPages.h"

class CPgBBSplice : public CPgBCInfo {
public:
    // gap: the page has the gap between the beams (tool 113).
    explicit CPgBBSplice(bool gap);

    void SetGap(SLinkTarget t) { m_Gap = std::move(t); }
    void ReadFromLink(CLinkBase& joint) override;
    // The left beam's length and the gap are rows over the joint's own.
    void WriteToLink(CLinkBase& joint) override;

private:
    SLinkTarget m_Gap;
};

// The splices under their own names: with the gap (tool 113), without.
class CPg_BB_HH_E : public CPgBBSplice {
public:
    CPg_BB_HH_E() : CPgBBSplice(true) {}
};
class CPg_BB_HH_E_A : public CPgBBSplice {
public:
    CPg_BB_HH_E_A() : CPgBBSplice(false) {}
};

// The lap of a secondary beam on a main beam: rigid (tools 116 to 118)
// with the design method and seismic check; pinned (tools 119 to 121) with
// the gap between the secondary beam's end and the main beam's flange
// instead, and only N and V among the user's forces.
class CPgBBLap : public CPgBCInfo {
public:
    enum : int32_t {
        IDC_MAIN_LENGTH = IDC_LEFT_LENGTH,
        IDC_MAIN_TEXT = 29086,
        IDC_INSET_LEFT = 29108,
        IDC_INSET_RIGHT = 29109
    };

    explicit CPgBBLap(bool pinned = false);

    // The joint's gap (pinned laps), set by the sheet before the window
    // exists.
    void SetGap(SLinkTarget t) { m_Gap = std::move(t); }
    // The joint's stiffener set-backs, left and right.
    void SetInsets(SLinkTarget left, SLinkTarget right)
    {
        m_InsetLeft = std::move(left);
        m_InsetRight = std::move(right);
    }
    // The gap and the set-backs are rows over the joint's own values.
    const SLinkTarget& Gap() const { return m_Gap; }
    const SLinkTarget& InsetLeft() const { return m_InsetLeft; }
    const SLinkTarget& InsetRight() const { return m_InsetRight; }
    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;
    // 0.5 × B1 − 0.5 × Tw − 30 of the main beam's section.
    double InsetLimit() const;
    // The secondary beam lies level, its height set by the two sections.
    CLine BeamAxis(double length, double radians) const override;

    // The beams' lengths are rows over the joint's own.
    CPtr<CSecBase> m_pMainSec;

protected:
    bool CheckMore(CString& message, int32_t& id) override;
    CPtr<CSecBase>* SectionOfButton(int32_t id) override
    {
        return id == 29087 ? &m_pMainSec : CPgBCInfo::SectionOfButton(id);
    }

private:
    bool m_bPinned;
    SLinkTarget m_Gap;
    SLinkTarget m_InsetLeft;
    SLinkTarget m_InsetRight;
};

// The end-plate splice of two free beams (tool 114): each beam's kind,
// length and angle, and the plate library.
class CPg_BB_HH_TTJ : public CPgBCInfo {
public:
    CPg_BB_HH_TTJ();

    // The joint's left beam, set by the sheet before the window exists.
    void SetLeftBeam(CLinkSecI* left) { m_pLeftBeam = left; }
    CLinkSecI* LeftBeam() const override { return m_pLeftBeam; }
    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

protected:
    bool OnInitDialog() override;

private:
    CLinkSecI* m_pLeftBeam = nullptr;
};

class CPg_BB_HH_EE : public CPgBBLap {
public:
    CPg_BB_HH_EE() = default;
};

class CPg_BB_HH_EEJ : public CPgBBLap {
public:
    CPg_BB_HH_EEJ() : CPgBBLap(true) {}
};
