// The rigid lap of a secondary I beam on a main beam by one connecting
// plate ("Link.BB.HH.CR.P"): the secondary flanges butt-welded at the main
// beam's flange tips, stiffeners both sides of the main beam's web in the
// secondary web's plane, one plate bolted to the near stiffener and to the
// secondary web; under a deeper main beam a horizontal plate at the
// secondary bottom flange and lower stiffeners.
#pragma once

#include "LinkBeamSecICompositXuan.h"
#include "LinkSecI.h"

class CLink_BB_HH_CR_P : public CLinkBeamSecICompositXuan {
    QD_DECLARE_LINK(CLink_BB_HH_CR_P)

public:
    // Elements after the base's: weld-end detail, main beam, far and near
    // upper stiffeners, far and near lower stiffeners, horizontal plate.
    CLink_BB_HH_CR_P();
    CLink_BB_HH_CR_P(const CLink_BB_HH_CR_P&) = delete;
    // The base part and both clearances.
    CLink_BB_HH_CR_P& operator=(const CLink_BB_HH_CR_P& other);
    ~CLink_BB_HH_CR_P() override;
    bool operator==(const CLink_BB_HH_CR_P& other) const;

    // The base record, then c1 and c2.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void Generate() override;
    void InitEles() override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The near upper stiffener's width: (B_M − Tw_M)/2 − c2.
    CReal GetPlateOffset() const override;

    CLinkSecI& MainBeam() { return m_MainBeam; }
    CLinkBanRect& FarUpper() { return m_FarUpper; }
    CLinkBanRect& NearUpper() { return m_NearUpper; }
    CLinkBanRect& FarLower() { return m_FarLower; }
    CLinkBanRect& NearLower() { return m_NearLower; }
    CLinkBanRect& Horizontal() { return m_Horizontal; }
    CWeldEnd43& WeldEnd43() { return m_WeldEnd; }
    CReal GetC1() const { return m_C1; }
    CReal GetC2() const { return m_C2; }
    void SetC1(const CReal& c) { m_C1 = c; }
    void SetC2(const CReal& c) { m_C2 = c; }

private:
    CLinkSecI m_MainBeam;
    CLinkBanRect m_FarUpper;
    CLinkBanRect m_NearUpper;
    CLinkBanRect m_FarLower;
    CLinkBanRect m_NearLower;
    CLinkBanRect m_Horizontal;
    CWeldEnd43 m_WeldEnd;
    CReal m_C1 = 10.0;
    CReal m_C2 = 10.0;
};
