#include "Code50018.h"

#include <cmath>
#include <limits>

#include "CodeStress.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecCom.h"

namespace {

const double kPi = 3.14159265358979323846;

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
    const bool axial = !IsZero(N);
    if (axial && IsZero(Mx)) {
        // Without Mx there is no plane of bending to split the axes by: the
        // axial factor at the greatest slenderness, λω of a singly
        // symmetric open section among them (5.2.2, 5.2.3).
        if (m_pOutput)
            *m_pOutput << tab << "轴心受压稳定：" << endl;
        load.phi = GetPhi(m_pSec, 0);
        if (m_pOutput)
            *m_pOutput << tab;
    } else if (axial) {
        // Out of the plane of Mx (5.5.4) the member buckles about y alone,
        // twisting with it where y is the axis of symmetry (AxisPhi).
        if (m_pOutput)
            *m_pOutput << tab << "弯矩作用平面外稳定：" << endl;
        CReal lambdaY;
        load.phi = AxisPhi(false, lambdaY);
        if (m_pOutput)
            *m_pOutput << tab;
    }
    const std::vector<CStressRow> rows =
        CornerRows(shape, e[1], e[2], e[3], e[4], m_pSec->Get(SEC_WW1), m_pSec->Get(SEC_WW2));
    const std::vector<CReal> s = PointStresses(load, rows);
    WriteStressLines(m_pOutput, LINE_CHECK, load, rows, s);
    m_maxStress = GoverningAbs(s);
    if (axial && N > 0.0 && !IsZero(Mx)) {
        const CReal inPlane = InPlaneStability(load, rows);
        if (!(inPlane < m_maxStress))
            m_maxStress = inPlane;
    }
    return true;
}

CReal CCode50018::InPlaneStability(const CStressLoad& outOfPlane, const std::vector<CStressRow>& rows)
{
    // 5.5.2: N/(φx·Ae) + βm·Mx/((1 − φx·N/N'Ex)·Wex), N'Ex = π²·E·A/(1.165·λx²);
    // βm = 1.0 for a member loaded across its span. The weak-axis term stays
    // as out of the plane. The amplifier takes the place of φb in the rows.
    COutput* o = m_pOutput;
    // The last stress line ended with its tab.
    if (o)
        *o << "弯矩作用平面内稳定：" << endl;
    CStressLoad load = outOfPlane;
    // λx, or λω where buckling in this plane twists the section (a channel
    // bent about its axis of symmetry): N'Ex then takes the slenderness of
    // that mode as well.
    CReal lambdaX;
    load.phi = AxisPhi(true, lambdaX);
    CPtr<CMatSteel> steel = SectionSteel(m_pSec);
    const CReal E = steel ? steel->GetE() : CReal(0.0), A = m_pSec->Get(SEC_A);
    const CReal nEx = CReal(kPi * kPi) * E * A / (CReal(1.165) * lambdaX * lambdaX);
    const CReal amp = CReal(1.0) - load.phi * load.N / nEx;
    if (o) {
        *o << tab << "N'" << sub("Ex") << "=π" << super("^2") << "×" << E << "×" << A / 100.0 << "/(1.165×" << lambdaX
           << super("^2") << ")/10=" << nEx / 1000.0 << "kN" << endl;
        *o << tab << "β" << sub("m") << "=1.0，1-φ" << sub("x") << "N/N'" << sub("Ex") << "=1-" << load.phi << "×"
           << load.N / 1000.0 << "/" << nEx / 1000.0 << "=" << amp << endl;
    }
    if (!(amp > 0.0)) {
        if (o)
            *o << tab << "1-φ" << sub("x") << "N/N'" << sub("Ex") << "≤0，构件已失稳" << endl;
        return CReal(std::numeric_limits<double>::infinity());
    }
    load.phiB = amp;
    if (o)
        *o << tab;
    const std::vector<CReal> s = PointStresses(load, rows);
    WriteStressLines(o, LINE_CHECK, load, rows, s);
    return GoverningAbs(s);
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
