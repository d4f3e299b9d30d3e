// GB 50017-2003 clauses for hot-rolled and welded members: strength on net
// gross sections with the plastic development factors, overall stability in
// compression and bending, the axial stability factor φ (appendix C) and the
// beam stability factor φb (appendix B).
#pragma once

#include "Code.h"
#include "Mat.h"

class CCode50017 : public CCodeType {
public:
    bool CheckStrength(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q) override;
    bool CheckStability(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q) override;
    void CheckLocalStab(CResultInfos& /*results*/) override {}
    bool GetEffSec(const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x, CReal& W1y,
                   CReal& W2y) override;
    // φb of a beam loaded on its top flange: the top fibre in compression.
    std::pair<CReal, bool> GetPhiB(CSecBase* sec) override { return BeamPhiB(sec, true); }
    // φb of appendix B.1 with the top (true) or the bottom flange in
    // compression.
    std::pair<CReal, bool> BeamPhiB(CSecBase* sec, bool topCompressed);
    // φb of uniform bending for the out-of-plane check of a beam-column
    // (5.2.2-3): appendix B.5 for I and T sections within its slenderness
    // range, B.1 with βb = 1.0 beyond it; a channel or Z as BeamPhiB; 1.0
    // for closed and other sections.
    CReal UniformPhiB(CSecBase* sec, bool topCompressed);
    // Gross modulus of the compressed extreme fibre about x.
    static CReal CompressionW(CSecBase* sec, bool topCompressed);

    // Section class 1 a, 2 b, 3 c, 4 d about the strong (true) or weak axis.
    static int GetSecClass(CSecBase* sec, bool strong);
    // Plastic development factors of m_pSec (table 5.2.1): γy, then γx.
    void GetGamma(CReal& gy, CReal& gx);

    // φ of class cls at the normalised slenderness λn (no book).
    static CReal PhiOf(int cls, const CReal& lambdaN);
    int CodeId() const override { return QD_CODE_GB50017; }

protected:
    CReal OwnPhi(CSecBase* sec, int axis) override;

private:
    // Compression with bending; bending alone; axial force alone.
    // topCompressed: the sign of Mx puts the top fibre in compression.
    bool StabilityCompressionBending(const CReal& N, const CReal& Mx, const CReal& My, bool topCompressed);
    bool StabilityBending(const CReal& Mx, const CReal& My, bool topCompressed);
    std::pair<CReal, bool> PhiB(CSecBase* sec, bool topCompressed, bool uniform);
    // φb of a cold-formed channel or of any Z: GB 50018's, with these settings and
    // the lateral supports within l1.
    std::pair<CReal, bool> ColdPhiB(CSecBase* sec, int supports);
    bool StabilityAxial(const CReal& N);
};
