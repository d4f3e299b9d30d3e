#include "PurlinHelpers.h"

#include "Code.h"
#include "Code50017.h"
#include "CodeStress.h"
#include "Output.h"
#include "SecBase.h"

void AddCheckRow(CMemDesign& design, const CString& item, const CString& loadCase, const CReal& value,
                 const CReal& limit, bool write)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_strLoadCase = loadCase;
    row.m_dValue = value.toD();
    row.m_dLimit = limit.toD();
    row.m_bPassed = CResultInfo::Holds(row.m_dValue, row.m_dLimit, "≤");
    design.m_results.Add(row);
    if (write)
        row.OutputResult(design.m_pOutput, "≤");
}

void AddUncheckedRow(CMemDesign& design, CCode& code, CSecBase* sec, const CString& item, const CString& loadCase,
                     const CReal& limit)
{
    const bool notRequired = dynamic_cast<CCode50017*>(code.GetCodeType()) && SectionSteel(sec);
    if (notRequired) {
        AddCheckRow(design, item, loadCase, AbsReal(code.GetMaxStress()), limit, false);
        return;
    }
    AddFailedRow(design, item, loadCase, code.GetMaxStress(), limit);
}

void AddFailedRow(CMemDesign& design, const CString& item, const CString& loadCase, const CReal& value,
                  const CReal& limit)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_strLoadCase = loadCase;
    row.m_dValue = value.toD();
    row.m_dLimit = limit.toD();
    row.m_bPassed = false;
    design.m_results.Add(row);
}

bool ContBeamDeflCoef(int spans, CDeflCoef& coef)
{
    static const CDeflCoef kCoef[5] = {{5.0, 384.0}, {1.0, 185.0}, {1.0, 145.3}, {1.0, 154.8}, {1.0, 152.2}};
    if (spans < 1) {
        coef = CDeflCoef();
        return false;
    }
    coef = kCoef[spans >= 5 ? 4 : spans - 1];
    return true;
}

bool SameAreaLoad(const CReal& a, const CReal& b)
{
    return a * CReal(1000.0) == b * CReal(1000.0);
}

bool SameAngle(const CReal& a, const CReal& b)
{
    const CReal deg(180.0 / 3.1415926535897);
    return a * deg == b * deg;
}

void WriteHeading(COutput& out, int level, const CString& text)
{
    out << title(level) << title << text << title(0);
}

void WriteSection(COutput* out, const CString& text, bool tabAfter)
{
    if (!out)
        return;
    *out << endl;
    WriteHeading(*out, 2, text);
    *out << endl;
    if (tabAfter)
        *out << tab;
}

CSecBase* CloneSection(const CSecBase* sec)
{
    return sec ? static_cast<CSecBase*>(sec->Clone()) : nullptr;
}

CSecBase* LoadSection(CStream& ar)
{
    CObj* obj = CObj::LoadContent(ar);
    CSecBase* sec = dynamic_cast<CSecBase*>(obj);
    if (!sec) {
        delete obj;
        CStream::ThrowReadError();
    }
    return sec;
}

void WriteWindLines(COutput& o, const CReal& w0, const CReal& muS, const CReal& muZ, const CReal& betaZ,
                    const CReal& adjust, const CReal& wk)
{
    if (IsZero(wk * CReal(1000.0)))
        return;
    o << "风载：" << tab << "基本风压: " << w0 * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
    o << tab << tab << "体型系数" << muS << "，风压高度变化系数" << muZ << endl << tab;
    o << tab << tab << "风振系数为" << betaZ << "；风压综合调整系数" << adjust << "；" << endl << tab;
    o << tab << tab << "风载标准值：" << muS << "×" << muZ << "×" << betaZ << "×" << adjust << "×" << w0 * CReal(1000.0)
      << "=" << wk * CReal(1000.0) << "kN/m" << super("^2") << "；" << endl;
}

void WriteStripLoad(COutput& o, const CReal& P, const CReal& O, const CReal& s, const CReal& S, const CReal& q)
{
    const bool p = !IsZero(P), d = !IsZero(O), w = !IsZero(S);
    if (!p && !d && !w)
        return;
    o << "=";
    if (p && d)
        o << "(" << P << "+" << O << ")×" << s;
    else if (p || d)
        o << (p ? P : O) << "×" << s;
    if (w)
        o << ((p || d) ? "+" : "") << S;
    o << "=" << q << "kN/m" << endl << tab;
}
