// The parts of the calculation books both truss designs share.
#include "TrussDesign.h"

#include <cmath>
#include <ctime>

#include "Mat.h"
#include "Output.h"
#include "SecBase.h"

void CTrussDesign::WriteBookOpening(const char* bookTitle, const char* dataHeading)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    static const char* const kRule = "====================================================================";
    o << title(1) << title << bookTitle << endl << endl << title(0);
    o << title(0) << kRule << endl;
    o << "计算软件："
      << "\t"
      << "QUARV钢结构系列设计软件—Halvorn" << endl;
    const std::time_t now = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&now, &tmv);
    char buf[128];
    const size_t n = std::strftime(buf, sizeof buf, "%Y年%m月%d日 %H:%M:%S", &tmv);
    o << "计算时间："
      << "\t" << CString(buf, static_cast<int>(n)) << endl;
    o << kRule << endl << endl << endl;
    o << title(2) << title << dataHeading << endl << title(0) << tab;
    o << "构件型号：" << m_modelName << endl << tab;
    o << "构件总重：" << static_cast<float>(GetWeight() * 0.1) << "公斤,"
      << "构件每米单重：" << GetWeight() * 1000.0 / GetSpan().toD() / 10.0 << "公斤/米" << endl
      << tab << endl
      << tab;
}

void CTrussDesign::WritePicture(const char* intro, int label, int loadCase, const CString& caption, bool blankAfter)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << intro << endl << tab;
    CreateBitmap(label, loadCase);
    InsertBitmap();
    o << endl << tab << tab << caption << endl << tab;
    if (blankAfter)
        o << endl << tab;
}

void CTrussDesign::WriteSectionTable(const std::vector<SSectionGroup>& groups)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl << title(2) << title << "截面参数" << title(0) << endl << tab;
    std::vector<CSecBase*> secs(groups.size(), nullptr);
    for (const CTrussLine& l : m_Lines)
        for (size_t g = 0; g < groups.size(); ++g)
            for (int kind : groups[g].kinds)
                if (l.m_Type == kind)
                    secs[g] = l.m_pSec.get();
    o << endl;
    for (size_t g = 0; g < groups.size(); ++g) {
        CSecBase* sec = secs[g];
        if (!sec || !groups[g].shown)
            continue;
        CPtr<CMat> mat = sec->GetMat();
        o << tab << groups[g].label << sec->GetDesc() << "截面，材料为" << (mat ? mat->GetDesc() : CString()) << ";"
          << endl
          << tab;
        o << "A(cm" << super("^2") << ")=" << sec->Get(SEC_A) / 100.0 << tab << "I" << sub("x") << "(cm" << super("^4")
          << ")=" << sec->Get(SEC_IX) / 10000.0 << tab << "i" << sub("x") << "(cm)=" << sec->Get(SEC_IXR) / 10.0 << tab
          << "I" << sub("y") << "(cm" << super("^4") << ")=" << sec->Get(SEC_IY) / 10000.0 << tab << "i" << sub("y")
          << "(cm)=" << sec->Get(SEC_IYR) / 10.0 << tab << endl;
    }
}

bool CTrussDesign::HasPointLoad() const
{
    const double tol = CReal::GetPrecision();
    for (const CTrussPoint& p : m_Points)
        if (!(std::fabs(p.m_Point.toD()) < tol))
            return true;
    return false;
}

void CTrussDesign::WriteLoadHead(const char* deadLabel, const CReal& dead, const CReal& hang, const char* liveLabel,
                                 const CReal& live)
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl << title(2) << title << " 荷载标准值" << endl << title(0) << tab;
    const bool points = HasPointLoad();
    o << "恒载：" << deadLabel << dead * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
    if (IsShownAreaLoad(hang))
        o << "      下弦悬挂荷载: " << hang * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
    if (points)
        WritePicture("      集中荷载荷载，布置简图如下所示：", 3, 5, "集中荷载荷载布置简图", true);
    o << "活载：" << liveLabel << live * CReal(1000.0) << "kN/m" << super("^2") << endl << tab;
}
