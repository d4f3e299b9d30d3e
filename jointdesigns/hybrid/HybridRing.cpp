// The stiffening ring's tension from the flange forces, its book rows and
// its design.
#include "HybridRing.h"

#include <cmath>

#include "LinkShared.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"

CReal LinkRingTension(const CLinkSecI& beam, const CReal& Mf, const CReal& Nf, COutput* book)
{
    // The ring at the tension flange takes |Mf|/(h − tf) + Nf/2, the one at
    // the compression flange |Mf|/(h − tf) − Nf/2 in compression: both rings
    // are one plate, checked for the larger, whatever the sign of N.
    const CReal H = beam.Get(SEC_H), tf = beam.Get(SEC_TF1), lever = H - tf;
    const CReal T = (lever > 0.0 ? LinkFabs(Mf) / lever : CReal(0.0)) + LinkFabs(Nf) / 2.0;
    if (book) {
        COutput& o = *book;
        o << tab << "加劲环承受的最大拉力或压力(受拉、受压翼缘处的加劲环取其大者)为：" << endl;
        o << tab << "T=|M" << sub("f") << "|/(h-t" << sub("f") << ")+|N" << sub("f") << "|/2" << endl;
        o << tab << tab << "=" << LinkFabs(Mf).toD() * 1e-6 << "/(" << H.toD() << "-" << tf.toD() << ") ×1000"
          << "+" << LinkFabs(Nf).toD() * 0.001 << "/2" << endl;
        o << tab << tab << "=" << T.toD() * 0.001 << "kN" << endl;
    }
    return T;
}

CReal LinkRingFlangeShare(CLinkSecI& beam, const CReal& N, COutput* book)
{
    // The areas as values: their derivations stay out of this line.
    COutput* const beamOut = beam.GetOutput();
    beam.SetOutput(nullptr);
    const CReal Af = beam.GetA_Flange(), Aw = beam.GetA_Web();
    beam.SetOutput(beamOut);
    if (!(Af + Aw > 0.0))
        return 0.0;
    const CReal Nf = Af / (Af + Aw) * N;
    if (book && N * 0.001 != 0.0)
        *book << tab << "翼缘承受轴力：N" << sub("f") << "=A" << sub("f") << "/(A" << sub("f") << "+A" << sub("w")
              << ")*N=" << Af.toD() / 100.0 << "/(" << Af.toD() / 100.0 << "+" << Aw.toD() / 100.0 << ")×"
              << N.toD() * 0.001 << "=" << Nf.toD() * 0.001 << "kN" << endl;
    return Nf;
}

namespace {

// The heading row "加劲板验算" under the ring's key.
CResultInfos RingHead(const CLinkBanRing& ring)
{
    CResultInfo head;
    head.m_strItem = CString("加劲板验算");
    head.m_nKey1 = static_cast<int>(ring.GetID());
    head.m_nKey2 = 2;
    CResultInfos rows;
    rows.push_back(head);
    return rows;
}

} // namespace

CResultInfos LinkRingRows(CLinkBanRing& ring, const CReal& T)
{
    CResultInfos rows = RingHead(ring);
    ring.CheckB(T, 0);
    ring.ExportResult(rows);
    ring.CheckC();
    ring.ExportResult(rows);
    return rows;
}

CResultInfos LinkRingSideRows(CLinkBanRing& ring, const CReal& T)
{
    CResultInfos rows = RingHead(ring);
    ring.CheckSides(T);
    ring.ExportResult(rows);
    return rows;
}

bool LinkDesignRingSides(CLinkBanRing& ring, const CReal& T)
{
    const CReal limit = ring.GetR1() * 2.0;
    for (CReal C = ring.GetC(); !ring.SidesCarry(T); C += 5.0) {
        if (!std::isfinite(C.toD()) || C + 5.0 > limit)
            return false;
        ring.SetC(C + 5.0);
    }
    return true;
}

bool LinkDesignRing(CLinkBanRing& ring, const CLinkSecI& beam, const CReal& T)
{
    const CReal B1 = beam.Get(SEC_B1);
    const CPtr<CMatSteel> steel = beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>();
    ring.SetSBan(beam.Get(SEC_TF1), steel);
    // The stubs across first: the least ring width, which bounds how far
    // the stub towards the beam may widen, counts them.
    const int type = ring.GetPerType();
    if ((type == 1 || type == 2 || type == -1) && ring.GetPerXBanNum() > 0)
        ring.SetPerB(B1, 0);
    if (type == 2 && ring.GetPerXBanNum() > 1)
        ring.SetPerB(B1, 1);
    const bool result = ring.GetXBanNum() == 0 || ring.AutoDesignB(T, B1, 0);
    ring.SetC(ring.GetCMin());
    return result;
}
