// The base of the joints whose beam is bolted through an end plate: the end
// plate (listed, stored and designed), the mating plate that each type
// rebuilds from it (the column-side plate, or the other beam's plate), the
// basic-data chapter with the end-plate sketch, the beam and column in the
// elevation, and what every end-plate type shares: the thickness loop of the
// automatic design and the outline of a rib on a plate extension.
#pragma once

#include <functional>
#include <initializer_list>

#include "LinkBanEP.h"
#include "LinkBeamSecI.h"

class CLinkBan;

class CLinkBeamSecILinkBanEP : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecILinkBanEP)

public:
    CLinkBeamSecILinkBanEP();
    CLinkBeamSecILinkBanEP(const CLinkBeamSecILinkBanEP& other);
    CLinkBeamSecILinkBanEP& operator=(const CLinkBeamSecILinkBanEP& other);
    ~CLinkBeamSecILinkBanEP() override;
    bool operator==(const CLinkBeamSecILinkBanEP& other) const { return CLinkBeamSecI::operator==(other); }

    // The family's chapter: beam (and column) section, the end-plate sketch,
    // the end plate.
    void OutputBasic() override;
    // The writer to the joint, the beam, the end plate and extra element 1.
    void SetOutput(COutput* out) override;
    // The elevation and the end-plate face.
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    // The beam in the elevation, cut 1.2 column depths beyond the joint.
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    // The further members in the elevation only.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkBanEP& EndPlate() { return m_EndPlate; }
    const CLinkBanEP& EndPlate() const { return m_EndPlate; }
    CLinkBanEP& MatePlate() { return m_MatePlate; }
    const CLinkBanEP& MatePlate() const { return m_MatePlate; }
    CLinkSecI* GetSecondBeam() const { return m_pSecondBeam; }

    // A rib on a plate extension of leg length L, against the flange face c
    // (from the beam's end outwards) and the end line b (from the other
    // flange's corner to this one): the triangle of the corner, the point L
    // beyond it on b and the point L along c, or, when c and b meet at more
    // than a right angle, the parallelogram on those three points.
    static void RibOutline(CLinkBan& rib, const CLine& c, const CLine& b, const CReal& L);

    // Places a plate (its core line already set) at the middle of its
    // whole length, L1 beyond the core's first end and L2 beyond its
    // second: the elevation's (x, y) are the space's (X, Z).
    static void PlacePlate(CLinkBanEP& plate, const CReal& L1, const CReal& L2);

    // How many passes the thickness loop of the automatic design makes at
    // most before it gives up.
    static constexpr int kMaxThicknessPasses = 20;

protected:
    // The end plate's fixed bolt is freed for the first design's retry.
    void ReleaseFixed() override;
    void RestoreFixed() override;

    // The thickness loop of the automatic design: runs the pass (always at
    // least once) and Generate until a pass leaves the thickness of every
    // plate unchanged. A failed pass, or no steady thickness within
    // kMaxThicknessPasses passes, stores the message and gives false.
    bool ThicknessLoop(std::initializer_list<const CLinkBanEP*> plates, const std::function<bool()>& pass,
                       const CString& failure);

    void SetSecondBeam(CLinkSecI* beam) { m_pSecondBeam = beam; }
    void SetExtraEle(CLEle* e) { m_pExtra1 = e; }

private:
    CLinkSecI* m_pSecondBeam = nullptr;
    CLinkBanEP m_EndPlate;
    CLinkBanEP m_MatePlate;
    CLEle* m_pExtra1 = nullptr;
    bool m_bSavedFix = true;
};
