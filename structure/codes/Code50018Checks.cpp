#include "Code50018.h"

#include <cmath>

#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecCom.h"

namespace {

int CornerShapeOf(const CSecBase* sec)
{
    const CString key = sec->GetType();
    if (key == "Sec.Base.C")
        return CORNER_C;
    if (key == "Sec.Base.Z")
        return CORNER_Z;
    return CORNER_OTHER;
}

// The corner shape of m_pSec and its effective section (A, W1x, W2x, W1y,
// W2y), each output 0 before the call; false when there is none.
bool EffectiveSection(CCode50018& c, const CReal& N, const CReal& Mx, const CReal& My, int& shape, CReal e[5])
{
    if (!c.m_pSec)
        return false;
    shape = CornerShapeOf(c.m_pSec);
    for (int i = 0; i < 5; ++i)
        e[i] = 0.0;
    return c.GetEffSec(N, Mx, My, e[0], e[1], e[2], e[3], e[4]);
}

} // namespace

bool CCode50018::CheckStrength(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q)
{
    int shape = CORNER_OTHER;
    CReal e[5];
    if (!EffectiveSection(*this, N, Mx, My, shape, e))
        return false;
    CReal An = 0.0, Wn1x = 0.0, Wn2x = 0.0, Wn1y = 0.0, Wn2y = 0.0;
    GetNetSec(e[0], e[1], e[2], e[3], e[4], An, Wn1x, Wn2x, Wn1y, Wn2y);
    CStressLoad load;
    load.N = N;
    load.Mx = Mx;
    load.My = My;
    load.A = An;
    if (shape != CORNER_OTHER && m_bConsiderB) {
        // The bimoment's own lines belong to the girt's book, not here.
        COutput* keep = m_pOutput;
        m_pOutput = nullptr;
        load.B = GetB(q);
        m_pOutput = keep;
        load.bimoment = true;
    }
    const std::vector<CStressRow> rows =
        CornerRows(shape, Wn1x, Wn2x, Wn1y, Wn2y, m_pSec->Get(SEC_WW1), m_pSec->Get(SEC_WW2));
    const std::vector<CReal> s = PointStresses(load, rows);
    WriteStressLines(m_pOutput, LINE_CHECK, load, rows, s);
    m_maxStress = GoverningAbs(s);
    return true;
}

bool CCode50018::CheckStability(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q)
{
    int shape = CORNER_OTHER;
    CReal e[5];
    if (!EffectiveSection(*this, N, Mx, My, shape, e))
        return false;
    CStressLoad load;
    load.N = N;
    load.Mx = Mx;
    load.My = My;
    load.A = e[0];
    load.showPhi = true;
    load.phiB = GetPhiB(m_pSec).first;
    if (shape != CORNER_OTHER && m_bConsiderB) {
        load.B = GetB(q);
        load.bimoment = true;
    }
    if (!IsZero(N))
        load.phi = GetPhi(m_pSec, 0);
    const std::vector<CStressRow> rows =
        CornerRows(shape, e[1], e[2], e[3], e[4], m_pSec->Get(SEC_WW1), m_pSec->Get(SEC_WW2));
    const std::vector<CReal> s = PointStresses(load, rows);
    WriteStressLines(m_pOutput, LINE_CHECK, load, rows, s);
    m_maxStress = GoverningAbs(s);
    return true;
}

void CCode50018::CheckLocalStab(CResultInfos& results)
{
    if (!m_pSec)
        return;
    // Limits by wall support: unstiffened, partially stiffened, stiffened.
    // Without a steel the stricter limits of the higher grades hold.
    CPtr<CMatSteel> steel = SectionSteel(m_pSec);
    const bool q235 = steel && steel->GetTypeDetail() == QD_STEEL_Q235;
    const double limUn = q235 ? 45 : 35, limPart = q235 ? 60 : 50, limSt = q235 ? 250 : 200;
    struct Wall {
        const char* label;
        CReal numerator, t;
        double limit;
    };
    std::vector<Wall> walls;
    CSecBase* s = m_pSec;
    const CString key = s->GetType();
    const CReal H = s->Get(SEC_H), tw = s->Get(SEC_TW), B1 = s->Get(SEC_B1), t1 = s->Get(SEC_TF1);
    if (key == "Sec.Base.C" || key == "Sec.Base.Z") {
        walls.push_back({"翼缘宽厚比：", B1, t1, s->Get(SEC_C) > 0.0 ? limPart : limUn});
        walls.push_back({"腹板宽厚比：", H, tw, limSt});
    } else if (key == "Sec.Base.I") {
        walls.push_back({"翼缘宽厚比：", B1 / 2.0, t1, limUn});
        walls.push_back({"腹板宽厚比：", H, tw, limSt});
    } else if (key == "Sec.Base.Box") {
        walls.push_back({"翼缘宽厚比：", B1, t1, limSt});
        walls.push_back({"腹板宽厚比：", H, tw, limSt});
    } else if (key == "Sec.Com.CC") {
        CSecCom* com = dynamic_cast<CSecCom*>(s);
        CSecBase* limb = com ? com->GetSec(CString("Sec.Base.C")).get() : nullptr;
        if (!limb)
            return;
        const CReal g = com->GetCom(3);
        const CReal lb1 = limb->Get(SEC_B1), lt1 = limb->Get(SEC_TF1);
        if (IsZero(g))
            walls.push_back({"翼缘宽厚比：", CReal(2.0) * lb1 + g, lt1, limSt});
        else
            walls.push_back({"翼缘宽厚比：", lb1, lt1, limb->Get(SEC_C) > 0.0 ? limPart : limUn});
        walls.push_back({"腹板宽厚比：", limb->Get(SEC_H), limb->Get(SEC_TW), limSt});
    } else if (key == "Sec.Base.U") {
        walls.push_back({"上翼缘宽厚比：", B1, tw, limUn});
        walls.push_back({"下翼缘宽厚比：", CReal(2.0) * s->Get(SEC_B2), tw, limSt});
        walls.push_back({"腹板宽厚比：", H / std::cos(s->Get(SEC_ALPHA).toD()), tw, limPart});
    }
    CResultInfo row;
    row.m_strItem = "局稳";
    row.m_strLoadCase = "－";
    for (const Wall& w : walls) {
        const CReal ratio = w.numerator / w.t;
        row.m_dValue = ratio.toD();
        row.m_dLimit = w.limit;
        row.m_bPassed = CResultInfo::Holds(row.m_dValue, row.m_dLimit, "≤");
        results.Add(row);
        if (m_pOutput) {
            *m_pOutput << tab << w.label << w.numerator << "/" << w.t << "=" << ratio << endl << tab;
            row.OutputResult(m_pOutput, "≤");
        }
    }
}
