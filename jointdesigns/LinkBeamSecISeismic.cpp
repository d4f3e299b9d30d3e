// The seismic checks of the rigid beam joints: the joint's ultimate flexural
// and shear capacities against the beam's plastic moment and its shear, and
// for the bolted joints the weakening of the beam by the bolt holes.
#include "BoltGroupRect.h"
#include "LinkBan.h"
#include "LinkBeamSecI.h"
#include "Output.h"
#include "SecData.h"
#include "WeldFillet.h"

CReal CLinkBeamSecI::SeismicStart(const CReal& N)
{
    if (m_pOutput) {
        *m_pOutput << endl;
        Heading(2, "节点抗震验算");
        Heading(3, "抗弯最大承载力验算");
        *m_pOutput << tab << "M" << sub("bp") << "=";
    }
    const CReal Mbp = m_Beam.GetM_Plastic(N, 1);
    if (m_pOutput)
        *m_pOutput << "=" << Mbp.toD() / 1e6 << "kN·m" << endl;
    return Mbp;
}

void CLinkBeamSecI::SeismicHeadRow()
{
    CResultInfo r;
    r.m_strItem = "节点抗震承载力验算";
    r.m_nKey1 = m_Beam.GetRowKey();
    r.m_nKey2 = LROW_HEAD;
    AddResult(r);
}

CReal CLinkBeamSecI::SeismicShear(const CReal& Mbp)
{
    if (m_pOutput) {
        Heading(3, "抗剪最大承载力验算");
        *m_pOutput << tab << "V" << sub("bp");
    }
    const CReal Vbp = m_Beam.GetV_Plastic(Mbp, m_Beam.GetLength());
    if (m_pOutput)
        *m_pOutput << "=" << Vbp.toD() / 1000.0 << "kN" << endl;
    return Vbp;
}

void CLinkBeamSecI::CheckSeismicHybrid(const CBoltGroupRect& webBolts, const CLinkBanRect& webPlate)
{
    if (!IsSeismic())
        return;
    const CReal Mbp = SeismicStart(Force(LF_N));
    m_Beam.CheckMu_Composite(webBolts, Mbp);
    SeismicHeadRow();
    TakeRows(m_Beam);
    const CReal Vbp = SeismicShear(Mbp);
    m_Beam.CheckVu_Composite(webPlate, webBolts, Vbp, 0.0);
    TakeRows(m_Beam);
}

void CLinkBeamSecI::CheckSeismicWeld(const CWeldFillet& webWeld)
{
    if (!IsSeismic())
        return;
    const CReal Mbp = SeismicStart(Force(LF_N));
    m_Beam.CheckMu_Weld(webWeld, Mbp, 0.0);
    SeismicHeadRow();
    TakeRows(m_Beam);
    const CReal Vbp = SeismicShear(Mbp);
    m_Beam.CheckVu_Weld(webWeld, Vbp);
    TakeRows(m_Beam);
}

void CLinkBeamSecI::CheckSeismicBolt(const CBoltGroupRect& webBolts, const CBoltGroupRect& flangeBolts,
                                     const CLinkBanRect& plate1, const CLinkBanRect& plate2)
{
    if (!IsSeismic())
        return;
    const CReal Mbp = SeismicStart(Force(LF_N));
    m_Beam.CheckMu_Bolt(flangeBolts, plate1, plate2, Mbp);
    TakeRows(m_Beam);

    // V_bp on one line: the beam writes no derivation here.
    if (m_pOutput) {
        Heading(3, "抗剪最大承载力验算");
        *m_pOutput << tab << "V" << sub("bp");
    }
    m_Beam.SetOutput(nullptr);
    const CReal Vbp = m_Beam.GetV_Plastic(Mbp, m_Beam.GetLength());
    if (m_pOutput) {
        *m_pOutput << "=" << Vbp.toD() / 1000.0 << "kN" << endl;
        m_Beam.SetOutput(m_pOutput);
    }
    m_Beam.CheckVu_Bolt(webBolts, Vbp);
    TakeRows(m_Beam);

    // Two flanges with two holes in each flange bolt row, one hole per web
    // bolt row.
    const CReal A = m_Beam.Get(SEC_A), tf = m_Beam.Get(SEC_TF1), tw = m_Beam.Get(SEC_TW);
    const CReal d0f = flangeBolts.Bolt().Getdo(), d0w = webBolts.Bolt().Getdo();
    const int nf = flangeBolts.GetRowNum(), nw = webBolts.GetRowNum();
    const CReal Ab = CReal(4.0 * nf) * tf * d0f + CReal(nw) * tw * d0w;
    const CReal ratio = A > 0.0 ? Ab / A * 100.0 : CReal(kLEleNoRatio * 100.0);
    const bool passed = !(ratio > 25.0);
    if (COutput* o = m_pOutput) {
        Heading(3, "螺栓孔对梁截面的削弱率验算");
        *o << tab << "梁的毛截面面积：A=" << A.toD() / 100.0 << "cm" << super("^2") << endl;
        *o << tab << "螺栓孔的削弱面积：A" << sub("b") << "=(2×2×" << nf << "×" << tf << "×" << d0f << "+" << nw << "×"
           << tw << "×" << d0w << ")/100=" << Ab.toD() / 100.0 << "cm" << super("^2") << endl;
        *o << tab << "孔洞削弱率为：A" << sub("b") << "/A*100%=" << Ab.toD() / 100.0 << "/" << A.toD() / 100.0
           << "×100%=" << ratio << "%" << endl;
        *o << tab << ratio << "%" << (passed ? " < 25%" : " > 25%");
        Verdict(passed);
        *o << endl;
    }
    CResultInfo r;
    r.m_strItem = "孔洞削弱率(%)";
    r.m_dValue = ratio.toD();
    r.m_strValue = CString::Formatted("%.2f%%", ratio.toD());
    r.m_dLimit = 25.0;
    r.m_strLimit = "最大限值25%";
    r.m_nKey1 = 0;
    r.m_nKey2 = LROW_DETAIL;
    r.m_bPassed = passed;
    r.m_strResult = LEleVerdictText(passed);
    AddResult(r);
}
