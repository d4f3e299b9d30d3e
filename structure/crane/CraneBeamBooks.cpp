// The crane beam's calculation book (head, design data and section forces),
// its section, end-section and brake-structure blocks, the auxiliary report
// for the supporting structure, the influence-line and panel-load texts of
// the web panels (the checks' own), and the pictures of the books.
#include "CraneBeamDesign.h"

#include <algorithm>
#include <cmath>

#include "Code.h"
#include "CraneWeldRules.h"
#include "Dib.h"
#include "Graph.h"
#include "Illustrator.h"
#include "Mat.h"
#include "Output.h"
#include "QuarvOutput.h"
#include "SecBase.h"
#include "CraneBeamText.h"

namespace {

using cranebook::HeadingBreak;

// A property line of the section blocks: label widened to n characters,
// symbol, subscript, "=", the value and its unit ("" super for none).
void PropertyLine(COutput& o, const char* label, int n, const char* symbol, const char* subscript, const CReal& value,
                  const char* unit, const char* power, bool lineEnd = true)
{
    // The subscripts are handed in already padded with blanks, such as "x   " beside "nx1 ", so
    // that the equals signs of neighbouring rows stand in one column. A new row should pad its
    // subscript to the width of its block.
    o << tab << label << strwidth(n) << symbol << strwidth(1) << sub(subscript) << "=" << value << unit;
    // The power is tested by its first character, so it must point to a text: a row without a
    // power passes "" and never null. With unit " cm" and power "^4" the row ends in cm with a
    // raised 4.
    if (*power)
        o << super(power);
    if (lineEnd)
        o << endl;
}

// A plate's name as the book lists it; blank without a plate.
CString PlateNameOf(const CPtr<CSBan>& p)
{
    // The blank name lets the callers print their label unconditionally: a stiffener that has no
    // plate yet still gets its row, with nothing after the colon.
    return p ? p->GetDefaultName() : CString();
}

} // namespace

// --------------------------------------------------------------- pictures

CDib* CCraneBeamDesign::CreateBitmap(const CString& caption, CAL_TYPE kind, int index, const PanelView* view)
{
    // The graph stays null until one of the three branches fills it. The crane kinds draw from the
    // input, the panel kind takes the stiffener layout, and the other kinds go to GetGraph; index
    // and view have an effect in that last branch alone.
    CPtr<CGraph> graph;
    CRt2D rect = GetBitmapRect(kind);
    if (kind == CAL_PIC_CRANE1 || kind == CAL_PIC_CRANE2) {
        const int i = kind == CAL_PIC_CRANE1 ? 0 : 1;
        graph = m_Input.GetCrane(i)->GetGraph(true, i == 0 ? "P1" : "P2", caption);
        // Crane sketches replace the rectangle that GetBitmapRect gave for the kind by a fixed one
        // of 400 by 200, so changing GetBitmapRect does not change their size.
        rect = CRt2D(0.0, 0.0, 400.0, 200.0);
    } else if (kind == CAL_PIC_PANEL) {
        // The stiffener layout: the elevation with its stiffener chain.
        graph = m_Drawing.OutputGraph(1, 3, true, caption);
    } else {
        graph = m_Drawing.GetGraph(caption, true, kind, index, view);
    }
    // Null is a normal answer here, both without a graph and where the bitmap cannot be made, and
    // callers have to test for it as InsertPicture does.
    if (!graph)
        return nullptr;
    CDib* dib = CIllustrator(graph, rect).GetBitmapHandle();
    // The bitmap is entered in m_TempFiles as well as returned, so the caller gets a plain pointer
    // to use and should not delete it. A failed bitmap is not entered.
    if (dib)
        m_TempFiles.emplace_back(dib);
    return dib;
}

void CCraneBeamDesign::InsertPicture(COutput& out, const CString& caption, CAL_TYPE kind, int index,
                                     const PanelView* view)
{
    // Only a picture made now goes in: an older one of the list must not
    // stand for it.
    if (CDib* dib = CreateBitmap(caption, kind, index, view))
        out.InsertPic(*dib);
}

// ------------------------------------------------------ calculation book

void CCraneBeamDesign::Output(COutput* out)
{
    // The test comes before m_pOutput is touched, so a call without a writer changes nothing in
    // the design.
    if (!out)
        return;
    // OutputHead and OutputLoad dereference m_pOutput without a test, so it has to be set before
    // the first of them is called.
    m_pOutput = out;
    OutputHead();
    Check();
    // The detailing rows are read from m_results, so this step stands after Check. Moved ahead of
    // it, the book would list whatever rows the list held before.
    OutputDetailing(*out);
    out->SetPrecision(3);
    // The writer belongs to the caller. Dropping the pointer keeps later calls on the design from
    // writing into a book that is finished or already gone.
    m_pOutput = nullptr;
}

void CCraneBeamDesign::OutputDetailing(COutput& o) const
{
    // The detailing rows (kind 1 of the stiffener and support group) are
    // held against their limits without a calculation: the book lists them
    // together, as the rows read.
    bool any = false;
    // A row counts when its first key is 3 and its second is 1. The list is walked in its own
    // order, so the book shows the rows in the order in which they were added.
    for (const CResultInfo& r : m_results) {
        if (r.m_nKey1 != 3 || r.m_nKey2 != 1)
            continue;
        // The heading waits for the first matching row, so a design without detailing rows gets no
        // empty heading.
        if (!any)
            cranebook::Heading(o, 2, "加劲肋及支座构造检查:");
        any = true;
        o << tab << r.m_strItem << "：";
        // The kind of limit is recognised by the words at the very start of the limit text: Find
        // must return 0, and a match further in does not count. Rewording these texts where the
        // rows are made would silently turn the comparison into the plain form below.
        const bool isMax = r.m_strLimit.Find("最大限值") == 0, isMin = r.m_strLimit.Find("最小限值") == 0;
        if ((isMax || isMin) && std::isfinite(r.m_dValue)) {
            // The sign follows m_bPassed and does not compare the two numbers again, so sign and
            // verdict cannot contradict each other. A maximum limit of 150 with a value of 120
            // that passed reads 120≤150; a failed minimum limit reads with "<".
            const char* relation = isMax ? (r.m_bPassed ? "≤" : "＞") : (r.m_bPassed ? "≥" : "<");
            o << CReal(r.m_dValue) << relation << CReal(r.m_dLimit);
        } else {
            // Rows with another kind of limit, or with a value that is infinite or not a number,
            // fall back on their own texts, written as the value followed by the limit in
            // brackets.
            o << r.m_strValue << "(" << r.m_strLimit << ")";
        }
        o << (r.m_bPassed ? "，满足" : "，不满足") << endl;
    }
}

// The order of the blocks is the order of the book. OutputSec and OutputHeadSec print fields of
// m_Result before Output reaches Check, so those results have to be in place when the book is
// started.
void CCraneBeamDesign::OutputHead()
{
    COutput& o = *m_pOutput;
    o << endl << title(1) << title << "简支吊车梁验算计算书" << endl << endl << title(0);
    CQuarvOutput::OutputHead(o);
    o << title(2) << title << " 设计资料" << endl << title(0);
    OutputBasicInfo(o);
    OutputCraneInfo(o);
    OutputLoadInfo(o);
    OutputControlInfo(o);

    HeadingBreak(o, 3, "吊车梁截面信息:");
    OutputSec(&o);
    o << endl;
    OutputHeadSec(&o);

    HeadingBreak(o, 3, "吊车梁制动结构信息:");
    OutputCtrl(&o);

    // A rolled section has its web and flanges in one piece, so there are no web-to-flange welds
    // to describe and the whole block is left out.
    if (m_Detail.m_Sec->GetMachineType() != SEC_MACHINE_ROLL)
        OutputWeldInfo(o);
    OutputRibInfo(o);
    OutputSupportInfo(o);
    OutputStrengths(o);
    OutputLoad();
}

// The codes the check follows and where the beam stands.
void CCraneBeamDesign::OutputBasicInfo(COutput& o) const
{
    HeadingBreak(o, 3, "基本信息:");
    o << tab << "验算依据：钢结构设计规范(GB 50017-2003)" << endl;
    o << tab << "          建筑结构荷载规范(GB 50009-2001)" << endl;
    o << tab << "吊车梁跨度：l=" << m_Input.m_Span << " mm" << endl;
    o << tab << "吊车梁平面外计算长度：l" << sub("0") << "=" << m_Input.m_OutLen << " mm" << endl;
    o << tab << (m_Detail.m_nColumnRow == 0 ? "吊车梁所在柱列：中列柱" : "吊车梁所在柱列：边列柱") << endl;
    // The last text stands for each value other than 0 and 1, so a new bay type would read as an
    // expansion joint bay until it gets a branch here.
    o << tab
      << (m_Detail.m_nBayType == 0   ? "吊车梁所在位置类型：中间跨"
          : m_Detail.m_nBayType == 1 ? "吊车梁所在位置类型：端跨"
                                     : "吊车梁所在位置类型：伸缩缝跨")
      << endl;
}

// The cranes on the beam with their pictures, a second one only where it
// differs from the first.
void CCraneBeamDesign::OutputCraneInfo(COutput& o)
{
    // Both conditions are needed: mode 2 alone still allows two cranes with equal data. Such a
    // pair falls through to the last text below, reads as two identical cranes, and is printed
    // once with one picture.
    const bool twoDifferent = m_Input.m_nCraneMode == 2 && !IsTwoCraneSame();
    HeadingBreak(o, 3, "吊车信息:");
    o << tab
      << (twoDifferent                ? "吊车梁上有两台不同吊车同时运行"
          : m_Input.m_nCraneMode == 0 ? "吊车梁上仅运行一台吊车"
                                      : "吊车梁上有两台完全相同的吊车同时运行")
      << endl;
    o << tab << "第一台吊车基本信息(参图Ⅰ)" << endl;
    InsertPicture(o, "图Ⅰ——吊车一几何尺寸示意图", CAL_PIC_CRANE1, -1);
    o << endl;
    m_Input.GetCrane(0)->Output(o);
    if (twoDifferent) {
        o << tab << "第二台吊车基本信息(参图Ⅱ)" << endl;
        InsertPicture(o, "图Ⅱ——吊车二几何尺寸示意图", CAL_PIC_CRANE2, -1);
        o << endl;
        m_Input.GetCrane(1)->Output(o);
    }
}

// The load factors; the second crane's only where it differs.
void CCraneBeamDesign::OutputLoadInfo(COutput& o) const
{
    HeadingBreak(o, 3, "荷载信息:");
    o << tab << "吊车竖向荷载增大系数：η" << sub("v") << "=" << m_Input.m_Eta << endl;
    o << tab << "吊车荷载分项系数：γ" << sub("c") << "=" << m_Input.m_Gamma << endl;
    o << tab << "当地重力加速度值：g=" << m_GFactor << endl;
    o << tab << "附加竖向均布活载标准值：" << m_Input.m_AddVLoad << " kN/m" << endl;
    o << tab << "附加水平均布活载标准值：" << m_Input.m_AddHLoad << " kN/m" << endl;
    o << tab << "吊车一动力系数：μ" << sub("1") << "=" << m_Input.m_Mu[0] << endl;
    o << tab << "吊车一横向水平刹车力系数：β" << sub("1") << "=" << m_Input.m_Beta[0] << endl;
    o << tab << "吊车一摆动力系数：α" << sub("1") << "=" << m_Input.m_Alpha[0] << endl;
    if (!IsTwoCraneSame()) {
        o << tab << "吊车二动力系数：μ" << sub("2") << "=" << m_Input.m_Mu[1] << endl;
        o << tab << "吊车二横向水平刹车力系数：β" << sub("2") << "=" << m_Input.m_Beta[1] << endl;
        o << tab << "吊车二摆动力系数：α" << sub("2") << "=" << m_Input.m_Alpha[1] << endl;
    }
}

// The deflection limits, and whether a beam of medium-duty cranes is
// checked for fatigue (the engineer's choice).
void CCraneBeamDesign::OutputControlInfo(COutput& o) const
{
    HeadingBreak(o, 3, "验算控制信息:");
    o << tab << "吊车梁竖向挠度允许值：l/" << m_Input.m_VDefLimit << endl;
    o << tab << "吊车梁水平挠度允许值：l/" << m_Input.m_HDefLimit << endl;
    const bool medium1 = m_Input.GetCrane(0)->GetWorkGrade() == CCrane::GRADE_A4_A5;
    // Below mode 2 the first crane speaks for the beam. In mode 2 one crane of grade A4 to A5 is
    // enough, unless IsHeavyWork holds: a light crane beside a medium one gives the line, a medium
    // one beside a heavy one does not.
    const bool mediumDuty =
        m_Input.m_nCraneMode < 2
            ? medium1
            : !m_Loads.IsHeavyWork() && (medium1 || m_Input.GetCrane(1)->GetWorkGrade() == CCrane::GRADE_A4_A5);
    // For other duties nothing is printed, because the engineer's fatigue switch is a choice for
    // medium duty and the line would suggest a choice that does not exist.
    if (mediumDuty)
        o << tab
          << (m_Input.m_bFatigue ? "对中级工作制吊车梁按《钢规》要求进行疲劳验算"
                                 : "对中级工作制吊车梁按《钢规》要求不进行疲劳验算")
          << endl;
}

// The web-to-flange welds (a welded section's only).
void CCraneBeamDesign::OutputWeldInfo(COutput& o) const
{
    HeadingBreak(o, 3, "吊车梁截面焊缝信息:");
    // Value 0 is the penetration weld, which has no leg size to report. The other case is the
    // fillet weld, and it alone prints the leg height. The lower flange is handled the same way on
    // its own.
    if (m_Detail.m_nUpWeld == 0) {
        o << tab << "吊车梁腹板与上翼缘采用焊透的T形组合焊缝" << endl;
    } else {
        o << tab << "吊车梁腹板与上翼缘采用双面角焊缝" << endl;
        o << tab << "上翼缘焊脚高度：h" << sub("fu") << "=" << m_Detail.m_Hfu << " mm" << endl;
    }
    if (m_Detail.m_nDnWeld == 0) {
        o << tab << "吊车梁腹板与下翼缘采用焊透的T形组合焊缝" << endl;
    } else {
        o << tab << "吊车梁腹板与下翼缘采用双面角焊缝" << endl;
        o << tab << "下翼缘焊脚高度：h" << sub("fd") << "=" << m_Detail.m_Hfd << " mm" << endl;
    }
    // The welding process is named as soon as one of the two flanges has a fillet weld. With
    // penetration welds at both flanges the line is left out.
    if (m_Detail.m_nUpWeld == 1 || m_Detail.m_nDnWeld == 1)
        o << tab
          << (m_Detail.m_nWeldProc == 0 ? "吊车梁腹板与翼缘焊缝采用：手工焊" : "吊车梁腹板与翼缘焊缝采用：自动焊")
          << endl;
}

// The web stiffeners the design laid out.
void CCraneBeamDesign::OutputRibInfo(COutput& o) const
{
    HeadingBreak(o, 3, "腹板加劲肋信息：");
    o << tab
      << (m_Detail.m_nHRibLayout == 0   ? "横向加劲肋布置方式：单侧布置"
          : m_Detail.m_nHRibLayout == 1 ? "横向加劲肋布置方式：两侧错开布置"
                                        : "横向加劲肋布置方式：两侧成对布置")
      << endl;
    o << tab
      << (m_Detail.m_nHRibEndWeld == 0 ? "横向加劲肋端部焊接方式：连续回焊，不断弧"
                                       : "横向加劲肋端部焊接方式：断续回焊，断弧")
      << endl;
    o << tab << "横向加劲肋选用：" << PlateNameOf(m_Detail.GetHRib()) << endl;
    o << tab << "横向加劲肋间距：a=" << m_Detail.m_HRibA << " mm" << endl;
    o << tab << "横向加劲肋宽度：" << m_Detail.m_HRibB << " mm" << endl;
    o << tab << "横向加劲肋端部到下翼缘距离：" << m_Detail.m_HRibGap << " mm" << endl;
    // Returning here means that short stiffeners are listed only together with a longitudinal one:
    // m_bSRib is not looked at while m_bVRib is off, even if it is still set.
    if (!m_Detail.m_bVRib) {
        o << tab << "吊车梁不配纵向加劲肋和横向短加劲肋" << endl;
        return;
    }
    o << endl << tab << "吊车梁加配纵向加劲肋" << endl;
    o << tab << "纵向加劲肋选用：" << PlateNameOf(m_Detail.GetVRib()) << endl;
    o << tab << "纵向加劲肋到梁上翼缘间距：h" << sub("1") << "=" << m_Detail.m_VRibH1 << " mm" << endl;
    o << tab << "纵向加劲肋宽度：" << m_Detail.m_VRibB << " mm" << endl;
    if (m_Detail.m_bSRib) {
        o << endl << tab << "吊车梁加配横向短加劲肋" << endl;
        o << tab << "横向短加劲肋选用：" << PlateNameOf(m_Detail.GetSRib()) << endl;
        o << tab << "横向短加劲肋间距：a" << sub("1") << "=" << m_Detail.m_SRibA << " mm" << endl;
        o << tab << "横向短加劲肋宽度：" << m_Detail.m_SRibB << " mm" << endl;
    }
}

// The plates and welds of the end supports the beam has.
void CCraneBeamDesign::OutputSupportInfo(COutput& o) const
{
    HeadingBreak(o, 3, "支座信息：");
    o << tab
      << (m_Detail.m_nSupport == 0   ? "吊车梁采用的支座类型：两边平板支座"
          : m_Detail.m_nSupport == 1 ? "吊车梁采用的支座类型：两边突缘支座"
                                     : "吊车梁采用的支座类型：一边突缘支座，一边平板支座")
      << endl;
    // The two tests overlap on purpose for type 2, which has one support of each kind. Type 0
    // prints the flat plate block, type 1 the projecting plate block, and type 2 prints both.
    if (m_Detail.m_nSupport != 1) {
        o << tab << "平板支座加劲肋选用：" << PlateNameOf(m_Detail.GetFRib()) << endl;
        o << tab << "平板支座加劲肋宽度：" << m_Detail.m_FRibB << " mm" << endl;
        o << tab << "加劲肋焊缝抗剪强度：" << m_Detail.m_FRibHf << " mm" << endl;
        o << tab << "平板支座选用：" << PlateNameOf(m_Detail.GetFSBan()) << endl;
        o << tab << "平板支座宽度：" << m_Detail.m_FSBanB << " mm" << endl;
        o << tab << "平板支座长度：" << m_Detail.m_FSBanH << " mm" << endl;
    }
    if (m_Detail.m_nSupport != 0) {
        // The blank line separates the two blocks of type 2. For type 1 the projecting block comes
        // first and needs no separation.
        if (m_Detail.m_nSupport == 2)
            o << endl;
        o << tab << "突缘支座加劲肋选用：" << PlateNameOf(m_Detail.GetPRib()) << endl;
        o << tab << "突缘支座加劲肋宽度：" << m_Detail.m_PRibB << " mm" << endl;
        o << tab << "伸出下翼缘长度：" << m_Detail.m_PRibExt << " mm" << endl;
        o << tab << "与截面腹板焊脚高度：" << m_Detail.m_PRibHfw << " mm" << endl;
        o << tab << "与截面上翼缘焊脚高度：" << m_Detail.m_PRibHfu << " mm" << endl;
        o << tab << "与截面下翼缘焊脚高度：" << m_Detail.m_PRibHfd << " mm" << endl;
    }
}

// The design strengths the checks take, of the section's steel and of its
// fillet welds.
void CCraneBeamDesign::OutputStrengths(COutput& o) const
{
    HeadingBreak(o, 3, "计算参数：");
    // The steel may be null. Each strength below then reads 0, so the block keeps all its rows,
    // and no strength is asked of a missing material.
    CPtr<CMatSteel> steel = SectionSteel(m_Detail.m_Sec.get());
    const CReal fy = steel ? steel->GetFy() : CReal(0.0);
    auto strength = [&](const char* label, const char* index, const CReal& value) {
        o << tab << label << sub(index) << "=" << value << " N/mm" << super("^2") << endl;
    };
    strength("梁截面材料屈服强度：f", "y", fy);
    // The factor is the square root of 235 over the yield strength: 1 for 235 N/mm² and about
    // 0.825 for 345 N/mm². The test for a positive value avoids dividing by zero when there is no
    // steel, and then prints 0.
    o << tab << "梁截面材料转换系数：C" << sub("F") << "=(235/" << fy << ")" << super("^0.5") << "="
      << (fy > 0.0 ? CReal(std::sqrt(235.0 / fy.toD())) : CReal(0.0)) << endl;
    // Design strengths fall with plate thickness, so each part asks with its own: the upper flange
    // with SEC_TF1, the lower with SEC_TF2 and the web with SEC_TW. The two flanges of one beam
    // can therefore show different values.
    strength("上翼缘截面抗拉强度：f", "t", steel ? steel->GetF(m_Detail.m_Sec->Get(SEC_TF1), 4) : CReal(0.0));
    strength("下翼缘截面抗拉强度：f", "b", steel ? steel->GetF(m_Detail.m_Sec->Get(SEC_TF2), 4) : CReal(0.0));
    strength("梁腹板截面抗剪强度：f", "v", steel ? steel->GetFv(m_Detail.m_Sec->Get(SEC_TW), 4) : CReal(0.0));
    strength("梁腹板端面承压强度：f", "ce", steel ? steel->GetFce(4) : CReal(0.0));
    strength("吊车梁焊缝抗剪强度：f", "w", craneweld::GetFilletF(steel ? steel->GetTypeDetail() : 0));
}

void CCraneBeamDesign::OutputLoad()
{
    // The reference and the pointer name the same writer: the headings here use the reference,
    // while the force routines take the pointer and write their own working under each heading.
    COutput& o = *m_pOutput;
    COutput* out = m_pOutput;
    o << endl << title(2) << title << "吊车梁截面内力计算:" << title(0) << endl;

    HeadingBreak(o, 3, "吊车梁支座处最大剪力Vd计算(参图Ⅲ)：");
    InsertPicture(o, "图Ⅲ——吊车梁支座处最大剪力Vd计算简图", CAL_VD, -1);
    m_Forces.GetVd(out, false);
    HeadingBreak(o, 3, "跨中最大竖向弯矩Mvm计算(参图Ⅳ)：");
    InsertPicture(o, "图Ⅳ——跨中最大竖向弯矩Mvm和剪力Vm计算简图", CAL_MV, -1);
    m_Forces.GetMaxMv(out, false);
    HeadingBreak(o, 3, "跨中最大竖向弯矩对应剪力Vm计算(参图Ⅳ)：");
    m_Forces.GetVm(out, false);
    // Figure Ⅳ shows the crane position of the vertical moment. Where the horizontal moment
    // governs at the same position the text refers back to it; otherwise figure Ⅴ is drawn. The
    // figure numerals are fixed text and are not counted, so each branch has to name the right
    // one.
    if (m_Result.m_PosMh == m_Result.m_PosMv) {
        HeadingBreak(o, 3, "吊车梁跨中最大水平弯矩Mhm计算(参图Ⅳ)：");
    } else {
        HeadingBreak(o, 3, "吊车梁跨中最大水平弯矩Mhm计算(参图Ⅴ)：");
        InsertPicture(o, "图Ⅴ——吊车梁跨中最大水平弯矩Mhm计算简图", CAL_MH, -1);
    }
    m_Forces.GetMaxMh(out, false);

    // The Mhk heading leaves its line to the force, which ends it.
    auto mhkHeading = [&](const char* text) { o << endl << title(3) << title << text << title(0); };
    // With a single crane, the characteristic forces refer back to figures Ⅲ and Ⅳ and no further
    // picture is made. The fatigue forces Mvp and Vp follow when FatigueApplies says so.
    if (m_Input.m_nCraneMode == 0) {
        HeadingBreak(o, 3, "跨中最大竖向弯矩标准值Mvk计算(参图Ⅳ)：");
        m_Forces.GetMaxMvk(out, false);
        mhkHeading("跨中最大水平弯矩标准值Mhk计算(参图Ⅳ)：");
        m_Forces.GetMaxMhk(out, false);
        if (m_Loads.FatigueApplies()) {
            HeadingBreak(o, 3, "跨中最大竖向弯矩标准值Mvp计算(参图Ⅳ)：");
            m_Forces.GetMaxMvp(out, false);
            HeadingBreak(o, 3, "支座最大竖向剪力标准值Vp计算(参图Ⅲ)：");
            m_Forces.GetVp(out, false);
        }
    } else {
        // Mhk is the hardest-braking crane alone: where its position is
        // not Mvk's position, it has a picture of its own.
        CRANE_POS mhkPos;
        CAL_TYPE mhkKind = CAL_MHK;
        m_Loads.OneCraneLateralM(false, mhkPos, mhkKind);
        // Only the position matters from the call above. It is compared with the position stored
        // for Mvk, and the outcome decides the caption of figure Ⅵ, the heading of Mhk and whether
        // Mhk gets a picture.
        const bool mhkApart = !(mhkPos == m_Result.m_PosMvk);
        HeadingBreak(o, 3, "跨中最大竖向弯矩标准值Mvk计算(参图Ⅵ)：");
        InsertPicture(o, mhkApart ? "图Ⅵ——跨中最大弯矩标准值Mvk计算简图" : "图Ⅵ——跨中最大弯矩标准值Mvk与Mhk计算简图",
                      CAL_MVK, -1);
        m_Forces.GetMaxMvk(out, false);
        if (mhkApart) {
            // This extra picture has no numeral and is called the figure below, so figures Ⅶ and Ⅷ
            // keep their numbers whether it appears or not.
            HeadingBreak(o, 3, "跨中最大水平弯矩标准值Mhk计算(参下图)：");
            InsertPicture(o, "跨中最大水平弯矩标准值Mhk计算简图", CAL_MHK, -1);
        } else {
            mhkHeading("跨中最大水平弯矩标准值Mhk计算(参图Ⅵ)：");
        }
        m_Forces.GetMaxMhk(out, false);
        // Light-duty cranes have no fatigue forces (no αf).
        if (m_Loads.BeamWorkGrade() >= CCrane::GRADE_A4_A5) {
            // When the fatigue moment shares the position of Mvk, figure Ⅶ is not drawn and the
            // book goes from Ⅵ straight to Ⅷ, because the caption for Vp is fixed.
            if (m_Result.m_PosMvp == m_Result.m_PosMvk) {
                HeadingBreak(o, 3, "跨中最大竖向弯矩标准值Mvp计算(参图Ⅵ)：");
            } else {
                HeadingBreak(o, 3, "跨中最大竖向弯矩标准值Mvp计算(参图Ⅶ)：");
                InsertPicture(o, "图Ⅶ——跨中最大弯矩标准值Mvp计算简图", CAL_MVP, -1);
            }
            m_Forces.GetMaxMvp(out, false);
            HeadingBreak(o, 3, "支座最大竖向剪力标准值Vp计算(参图Ⅷ)：");
            InsertPicture(o, "图Ⅷ——支座最大剪力标准值Vp计算简图", CAL_VP, -1);
            m_Forces.GetVp(out, false);
        }
    }
    if (m_Input.m_bTorque) {
        HeadingBreak(o, 3, "吊车水平荷载和轨道偏心引起的扭矩Tr计算：");
        m_Loads.GetT(out);
    }
}

// ------------------------------------------------------- report blocks

void CCraneBeamDesign::OutputSec(COutput* out) const
{
    // There is no test for a missing writer in this block or in the next two, so callers must pass
    // a valid one.
    COutput& o = *out;
    m_Detail.m_Sec->OutputHead(o);
    o << endl << tab << "截面几何参数如下:" << endl;
    struct Dim {
        const char* label;
        int n;
        const char* symbol;
        const char* subscript;
        int id;
    };
    static const Dim dims[] = {{"截面高度", 7, "H", "  ", SEC_H},     {"上翼缘宽度", 5, "B", "1 ", SEC_B1},
                               {"下翼缘宽度", 5, "B", "2 ", SEC_B2},  {"腹板厚度", 7, "T", "w ", SEC_TW},
                               {"上翼缘厚度", 5, "T", "f1", SEC_TF1}, {"下翼缘厚度", 5, "T", "f2", SEC_TF2}};
    for (const Dim& d : dims)
        PropertyLine(o, d.label, d.n, d.symbol, d.subscript, m_Detail.m_Sec->Get(d.id), " mm", "");
    o << endl << tab << "截面力学参数如下:" << endl;
    // Section values are held in millimetre units and shown in centimetres: 0.0001 for a fourth
    // power, 0.001 for a third and 0.01 for a square. An inertia of 2.5e9 mm^4 is printed as
    // 250000 cm^4. Factor and power must be changed together.
    PropertyLine(o, "x轴毛截面惯性矩", 6, "I", "x   ", m_Detail.m_Sec->Get(SEC_IX) * 0.0001, " cm", "^4");
    PropertyLine(o, "x轴净截面惯性矩", 6, "I", "nx  ", m_Result.m_Inx * 0.0001, " cm", "^4");
    PropertyLine(o, "x轴上翼毛截面抵抗矩", 2, "W", "x   ", m_Section.GetWux() * 0.001, " cm", "^3");
    PropertyLine(o, "x轴上翼净截面抵抗矩", 2, "W", "nx  ", m_Result.m_Wnx * 0.001, " cm", "^3");
    PropertyLine(o, "x轴下翼净截面抵抗矩", 2, "W", "nx1 ", m_Result.m_Wnx1 * 0.001, " cm", "^3");
    PropertyLine(o, "y轴上翼毛截面抵抗矩", 2, "W", "y   ", m_Detail.m_Sec->Get(SEC_WY) * 0.001, " cm", "^3");
    PropertyLine(o, "y轴上翼净截面抵抗矩", 2, "W", "ny  ", m_Section.GetWny() * 0.001, " cm", "^3");
    PropertyLine(o, "上翼缘有效净面积", 5, "A", "ne  ", m_Section.GetAnu() * 0.01, " cm", "^2");
    // The height of the neutral axis is a length and stays in millimetres, so it has neither a
    // factor nor a power.
    PropertyLine(o, "净截面中和轴高度", 5, "C", "ny  ", m_Result.m_Yn, " mm", "");
}

void CCraneBeamDesign::OutputHeadSec(COutput* out) const
{
    COutput& o = *out;
    // m_bVarEnd is tested first, so the end type of a uniform beam is ignored even if it holds a
    // leftover value. The end properties below are printed in both cases.
    const char* head = !m_Detail.m_bVarEnd        ? "吊车梁采用等截面梁:"
                       : m_Detail.m_nEndType == 0 ? "吊车梁截面为梯形渐变式变腹板高度截面:"
                       : m_Detail.m_nEndType == 1 ? "吊车梁截面为阶形直角突变式变腹板高度截面:"
                                                  : "吊车梁截面为阶形圆弧突变式变腹板高度截面:";
    o << tab << head << endl;
    PropertyLine(o, "截面端部高度", 3, "h", "d ", m_Detail.m_EndH, "mm", "");
    PropertyLine(o, "端部x轴毛截面惯性矩", 2, "I", "d   ", m_Result.m_EndIx * 0.0001, " cm", "^4");
    PropertyLine(o, "端部x轴毛截面静矩", 4, "S", "d   ", m_Result.m_EndSx * 0.001, " cm", "^3");
    PropertyLine(o, "端部x轴上翼缘静矩", 4, "S", "du  ", m_Result.m_EndSxu * 0.001, " cm", "^3");
    // The last row is left without a line end. In the calculation book the heading of the brake
    // structure is the next thing written after it.
    PropertyLine(o, "端部x轴下翼缘静矩", 4, "S", "dd  ", m_Result.m_EndSxd * 0.001, " cm", "^3", false);
}

void CCraneBeamDesign::OutputCtrl(COutput* out) const
{
    COutput& o = *out;
    if (!m_Detail.m_bCtrl) {
        o << tab << "吊车梁不采用任何制动结构" << endl;
        return;
    }
    static const char* const kinds[] = {"吊车梁采用制动板结构", "吊车梁采用制动桁架结构",
                                        "吊车梁采用带支撑的制动板结构"};
    // The check keeps the index inside the table. A type outside 0 to 2 loses its description
    // line, and the rest of the block treats it like a plate, since only type 1 takes the truss
    // branch.
    if (m_Detail.m_nCtrlType >= 0 && m_Detail.m_nCtrlType <= 2)
        o << tab << kinds[m_Detail.m_nCtrlType] << endl;
    o << tab << "制动结构宽度：" << m_Detail.m_CtrlB << "mm" << endl;
    // In an edge row the outer member is a section chosen in the design, so m_EdSec must be set
    // there. In other rows it is not dereferenced, and the member appears with its area and
    // inertia alone.
    const bool edgeRow = m_Detail.m_nColumnRow == 1;
    if (m_Detail.m_nCtrlType == 1) {
        // m_CtrlT has two meanings: the node spacing for a truss, and the plate thickness in the
        // branch for plates. Code that reads it must look at m_nCtrlType first.
        o << tab << "制动桁架节点间距：" << m_Detail.m_CtrlT << "mm" << endl;
        if (edgeRow)
            o << tab << "边弦杆截面选用：" << m_Detail.m_EdSec->GetDesc() << endl;
        o << tab << "边弦杆面积：" << m_Section.GetEdArea() * 0.01 << " cm" << super("^2") << endl;
        o << tab << "边弦杆绕y轴惯性矩：" << m_Section.GetEdIy() * 0.0001 << " cm" << super("^4") << endl;
    } else {
        o << tab << "制动板搭在吊车梁上间距：" << m_Detail.m_CtrlLap << "mm" << endl;
        o << tab << "制动板厚度：" << m_Detail.m_CtrlT << "mm" << endl;
        o << tab << "制动板宽度：" << m_Section.GetCtrlBanB() << "mm" << endl;
        if (edgeRow) {
            o << tab << "边梁截面选用：" << m_Detail.m_EdSec->GetDesc() << endl;
            o << tab << "制动板搭在边梁上间距：" << m_Detail.m_CtrlEdLap << "mm" << endl;
        }
        o << tab << "边梁面积：" << m_Section.GetEdArea() * 0.01 << " cm" << super("^2") << endl;
        o << tab << "边梁绕y轴惯性矩：" << m_Section.GetEdIy() * 0.0001 << " cm" << super("^4") << endl;
        // The net inertia and the net modulus at the upper flange are printed for the plate types.
        // The gross inertia after the branches is printed for the truss as well.
        o << tab << "制动结构绕y轴净截面惯性矩：I" << sub("cny") << "=" << m_Section.GetCtrlIny() * 0.0001 << " cm"
          << super("^4") << endl;
        o << tab << "制动结构对梁上翼缘边净抵抗矩：W" << sub("cny1") << "=" << m_Section.GetWny1() * 0.001 << " cm"
          << super("^3") << endl;
    }
    o << tab << "制动结构绕y轴毛截面惯性矩：I" << sub("cy") << "=" << m_Section.GetCtrlIy() * 0.0001 << " cm"
      << super("^4") << endl;
}

// -------------------------------------------------------- auxiliary report

void CCraneBeamDesign::OutputR(COutput* out, bool withHeader)
{
    if (!out)
        return;
    COutput& o = *out;
    // Each picture of this report goes in without a caption, its title being a text line of its
    // own. The outline level is set back to 0 afterwards so that the result line following it is
    // body text, and without the header a line end is added.
    auto picture = [&](CAL_TYPE kind) {
        InsertPicture(o, CString(), kind, -1);
        o.SetTitle(0);
        if (!withHeader)
            o << endl;
    };
    // Reactions are crane masses; g turns them into forces.
    const CReal g = m_GFactor;
    o << endl << title(1) << title << "简支吊车梁辅助信息" << endl << endl << title(0);
    if (withHeader)
        CQuarvOutput::OutputHead(o);
    o << title(2) << title << "吊车梁信息" << endl << title(0);
    // Mass in kilograms becomes tonnes with 0.001, and the painted area in mm² becomes m² with
    // 1e-6.
    o << tab << "包括加劲肋，支座等吊车梁总质量：" << GetBeamWeight() * 0.001 << " t" << endl;
    o << tab << "包括加劲肋，支座等吊车梁总粉刷面积：" << GetSurfaceArea() * 1e-6 << " m" << super("^2") << endl;
    o << endl << title(2) << title << "柱牛腿反力计算" << endl << title(0);
    o << tab << "说明:(结果为考虑动力系数后的标准值)" << endl;
    o << title(3) << title << "最大轮压下反力计算" << endl << title(0);
    o << tab << "最大轮压传至柱牛腿的反力Rmax计算简图" << endl;
    picture(CAL_RMAX);
    // The stored reaction is a mass in kilograms, so a reaction of 30000 kg with g of 9.8 is shown
    // as 30000×0.001×9.8=294 kN. Rmin and Rh below are converted in the same way.
    o << tab << "最大轮压传至柱牛腿的反力:R" << sub("max") << "=" << m_Result.m_Rmax * 0.001 * g << " kN" << endl
      << endl;
    o << title(3) << title << "最小轮压下反力计算" << endl << title(0);
    // A picture is drawn only for a crane position that differs from that of Rmax. Both this
    // reaction and Rh are compared with Rmax, not with each other.
    if (m_Result.m_PosRmin == m_Result.m_PosRmax)
        o << tab << "最小轮压传至柱牛腿的反力Rmin计算简图同Rmax" << endl;
    else
        picture(CAL_RMIN);
    o << tab << "最小轮压传至柱牛腿的反力:R" << sub("min") << "=" << m_Result.m_Rmin * 0.001 * g << " kN" << endl
      << endl;
    o << title(3) << title << "横向荷载下反力计算" << endl << title(0);
    if (m_Result.m_PosRh == m_Result.m_PosRmax)
        o << tab << "横向荷载传到一侧柱上的作用Rh计算简图同Rmax" << endl;
    else
        picture(CAL_RH_SWING);
    o << tab << "横向荷载传到一侧柱上的作用(横向荷载不计动力系数):R" << sub("h ") << "=" << m_Result.m_Rh * 0.001 * g
      << " kN" << endl;
    o << endl << title(2) << title << "跨中水平弯矩标准值M" << sub("hp") << "计算" << endl << title(0);
    o << tab << "说明:(M" << sub("hp") << "用于制动结构及其连接水平方向的疲劳计算" << endl;
    o << tab << "跨中水平弯矩标准值Mhp(疲劳)计算简图" << endl;
    picture(CAL_MHP);
    // The null writer keeps the working of this moment out of the report; just its value is used,
    // turned from N·mm into kN·m.
    o << "跨中水平弯矩标准值：M" << sub("hp") << "=" << m_Forces.GetMaxMhp(nullptr, true) * 1e-6 << " kN*m" << endl;

    // The bolt count applies to the plain brake plate, type 0. Because the method returns here for
    // the other cases, a section meant for every beam has to be placed above this line.
    if (!(m_Detail.m_bCtrl && m_Detail.m_nCtrlType == 0))
        return;
    o << endl << title(2) << title << "制动板与柱的连接计算" << endl << title(0);
    // The factor 1.4 is a fixed number here and is also spelled out in the formula printed below,
    // so the two have to be changed together. Rh already excludes the dynamic factor, as its own
    // line says.
    const CReal V = m_Result.m_Rh * 1.4 * g * 0.001;
    o << tab << "吊车梁支座最大水平剪力：V=1.4*R" << sub("h") << "=" << V << " kN" << endl;
    o << tab << "采用10.9级M20摩擦型高强度螺栓，钢丝刷除锈时" << endl;
    // GB 50017 friction coefficients of wire-brushed surfaces.
    CPtr<CMatSteel> steel = SectionSteel(m_Detail.m_Sec.get());
    // Without a steel the grade falls back on Q235, which gives the lowest coefficient of the
    // three, 0.30, and so the largest number of bolts.
    const int grade = steel ? steel->GetTypeDetail() : QD_STEEL_Q235;
    // The comparisons rely on the order of the steel constants: below Q345 gives 0.30, Q345 up to
    // Q390 gives 0.35 and anything above gives 0.40. A new grade constant must be placed in that
    // order.
    const double mu = grade < QD_STEEL_Q345 ? 0.30 : grade <= QD_STEEL_Q390 ? 0.35 : 0.40;
    o << tab << "螺栓与钢材表面之间的摩擦系数为：μ=" << mu << endl;
    o << tab << "制动板与柱连接的计算螺栓个数为：" << endl;
    // The pretension of an M20 bolt of grade 10.9 is 155 kN; a fraction of
    // 0.01 or more takes one bolt more.
    const int n = static_cast<int>(V.toD() / mu / 155.0 / 0.9 + 0.99);
    // For V=200 kN and μ=0.30 the quotient is 200/0.30/155/0.9=4.78; adding 0.99 and cutting off
    // the fraction gives 5 bolts. A quotient of 4.005 would stay at 4.
    o << tab << "n=V/P/μ/0.9=" << V << "/155/" << mu << "/0.9=" << n << " 个" << endl;
}

// ------------------------------------------------------------ web panels

void CCraneBeamChecks::OutputPSAffectLine() const
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    HeadingBreak(o, 3, "吊车梁局稳验算内力影响线输出：");
    // The lines are means over the panel, not values at one section. For L=6000, a panel from 1000
    // to 2000 and the load at 1500, half the panel has shear 0.75 and half has -0.25, and the
    // middle formula gives their mean, 0.25.
    o << tab << "单位力作用于X处时，X" << sub("L") << "到X" << sub("R") << "区间的平均剪力为：" << endl;
    o << tab << "当X<=X" << sub("L") << "时：V" << sub("mean") << "=-X/L" << endl;
    o << tab << "当X" << sub("L") << "<X<X" << sub("R") << "时：V" << sub("mean") << "=((L+X" << sub("L") << "-X"
      << sub("R") << ")*X-L*X" << sub("L") << ")/L/(X" << sub("R") << "-X" << sub("L") << ")" << endl;
    o << tab << "当X>=X" << sub("R") << "时：V" << sub("mean") << "=1-X/L" << endl;
    o << endl << tab << "单位力作用于X处时，X" << sub("L") << "到X" << sub("R") << "区间的平均弯矩为：" << endl;
    o << tab << "当X<=X" << sub("L") << "时：M" << sub("mean") << "=0.5*X*(2*L-X" << sub("L") << "-X" << sub("R")
      << ")/L" << endl;
    // With the same numbers the moment at the load is 1125, falling to 750 and 1000 at the panel's
    // ends, and the formula gives the mean of 1000. The three branches meet at the panel's ends,
    // so it does not matter which one takes a load standing exactly there.
    o << tab << "当X" << sub("L") << "<X<X" << sub("R") << "时：M" << sub("mean") << "=0.5*((L-X)*(X" << super("^2")
      << "-X" << sub("L") << super("^2") << ")+X*(2*L-X-X" << sub("R") << ")*(X" << sub("R") << "-X))/L/(X" << sub("R")
      << "-X" << sub("L") << ")" << endl;
    o << tab << "当X>=X" << sub("R") << "时：M" << sub("mean") << "=0.5*(L-X)*(X" << sub("L") << "+X" << sub("R")
      << ")/L" << endl;
    CReal x0;
    // CalPSLen gives the span L and CalPSEnd the end of the beam on the same axis. The cantilever
    // formulas are added only when the beam reaches beyond L; x0 is filled by the call but not
    // needed here.
    if (m_Detail.CalPSEnd() > m_Detail.CalPSLen(x0)) {
        // The beam runs past its right support: the panels there are a
        // cantilever's panels.
        o << endl << tab << "支座外悬挑段的区格(X" << sub("L") << "≥L)，单位力作用于X处时：" << endl;
        o << tab << "当X<=X" << sub("L") << "时：V" << sub("mean") << "=0，M" << sub("mean") << "=0" << endl;
        // Past the support, a section feels just the loads farther out than itself. A load inside
        // the panel therefore acts on the stretch from XL to X, and both means are that stretch's
        // share of the panel width. The moment is negative because it bends the beam the other
        // way.
        o << tab << "当X" << sub("L") << "<X<X" << sub("R") << "时：V" << sub("mean") << "=(X-X" << sub("L") << ")/(X"
          << sub("R") << "-X" << sub("L") << ")，M" << sub("mean") << "=-0.5*(X-X" << sub("L") << ")" << super("^2")
          << "/(X" << sub("R") << "-X" << sub("L") << ")" << endl;
        o << tab << "当X>=X" << sub("R") << "时：V" << sub("mean") << "=1，M" << sub("mean") << "=-(X-0.5*(X"
          << sub("L") << "+X" << sub("R") << "))" << endl;
    }
}

namespace {

// The book lines of one web panel's loads under a crane position: the
// wheel loads, the largest concentrated force on the panel and the panel's
// mean shear and moment, which GB 50017-2003 4.3.3 takes for the panel's
// σ and τ (through the influence lines of OutputPSAffectLine).
struct PanelLoadBook : CraneBeamKinds {
    // The writer, input, loads, g and panel name are held by reference, so a book object must not
    // outlive the call that builds it. XL and XR are copies.
    COutput& o;
    const CCraneBeamInput& in;
    const CCraneBeamLoads& loads;
    const CReal& g;
    const CString& name;
    const CReal XL, XR;
    std::vector<CraneLoad> wheels;
    // f, e and k are indices into wheels: the first and last wheel on the beam and the governing
    // one. The methods trust f≤k≤e and e inside the list, which OutputRtfPSLoad checks before it
    // calls them.
    int f = 0, e = 0, k = 0;
    // The reduction factor ψ' of each crane's wheel loads on the web panels
    // of a light- or medium-duty beam (GB 50017-2003 4.3.1).
    CReal psi[2];

    static const char* CraneName(int i) { return i == 0 ? "一" : "二"; }
    static const char* CraneSub(int i) { return i == 0 ? "1" : "2"; }

    // The characteristic wheel load of crane i with the dynamic factor μ
    // (GB 50009-2001 5.3.1), and its reduction factor.
    void WheelLoad(int i) const
    {
        const CReal pmax = in.GetCrane(i)->GetMaxWheelPress();
        o << tab << "吊车" << CraneName(i) << "考虑动力系数后最大轮压标准值：" << endl;
        // The factor 10^3 takes the wheel load from tonnes to kilograms: 20 with a dynamic factor
        // of 1.1 is written as 22000 kg.
        o << tab << tab << "P" << sub(CraneSub(i)) << "=" << pmax << "×" << in.m_Mu[i] << "×10" << super("^3") << "="
          << pmax * in.m_Mu[i] * 1000.0 << " kg" << endl;
        // The sentence is left open, and GetDecreaseFactor continues it in the same writer, so
        // nothing may be written between the two.
        o << tab << "吊车" << CraneName(i) << "下为";
        loads.GetDecreaseFactor(i, &o);
    }

    // The largest concentrated force on the panel, the F of its local
    // compression σc (GB 50017-2003 4.1.3): the governing wheel, and a wheel
    // of the other crane inside the panel, each as a design load
    // (γQ of GB 50009-2001 3.2.5) reduced by its own crane's ψ'.
    void ConcentratedForce(const CRANE_POS& pos, int lead, int other, int nLead) const
    {
        o << tab << "吊车梁区格" << name << "最大集中力设计值计算：" << endl;
        // m_Pos is the coordinate of wheel f, so the distance from f to k is added to reach the
        // governing wheel.
        const CReal xk = pos.m_Pos + loads.GetTotalL(wheels, f, k);
        // The wheels of the leading crane come first in the list. An index below nLead belongs to
        // that crane and a higher one to the other, and this picks the right ψ' and the right
        // subscript.
        const int keyCrane = k < nLead ? lead : other;
        int j = -1;
        if (k < nLead) {
            CReal x = xk;
            for (int i = k + 1; i <= e; ++i) {
                // m_Dist of a wheel is its distance from the wheel before it. Walking right
                // therefore adds the distance of the wheel reached, while the walk to the left
                // below subtracts that of the wheel just left.
                x += wheels[i].m_Dist;
                // The search passes over wheels of the same crane and stops at the first one of
                // the other crane inside the panel. With nLead=2 and k=1, wheel 2 is the first
                // candidate. A wheel exactly on the edge does not count as inside.
                if (i >= nLead && x < XR) {
                    j = i;
                    break;
                }
            }
        } else {
            CReal x = xk;
            for (int i = k - 1; i >= f; --i) {
                x -= wheels[i + 1].m_Dist;
                if (i < nLead && x > XL) {
                    j = i;
                    break;
                }
            }
        }
        // Kilograms times γ, g and ψ' give newtons, and 0.001 makes them kN. With 22000 kg, 1.4,
        // 9.8 and 0.9 the force is about 271.7 kN. The allowance η is not part of this force,
        // unlike in the mean values below.
        const CReal Fk = wheels[k].m_P * in.m_Gamma * g * psi[keyCrane] * 0.001;
        if (j < 0) {
            o << tab << "吊车轮压力仅有P" << sub(CraneSub(keyCrane)) << "作用于" << name << "内" << endl;
            o << tab << tab << "F=" << in.m_Gamma << "×" << g << "×" << wheels[k].m_P << "×" << psi[keyCrane] << "×10"
              << super("^-3") << "=" << Fk << " kN" << endl;
            return;
        }
        // The searches accept only wheels of the crane that does not own the governing wheel, so
        // the partner's number is simply the other of 0 and 1.
        const int jCrane = 1 - keyCrane;
        const CReal Fj = wheels[j].m_P * in.m_Gamma * g * psi[jCrane] * 0.001;
        o << tab << "吊车轮压力P" << sub(CraneSub(keyCrane)) << "和P" << sub(CraneSub(jCrane)) << "均作用于" << name
          << "内" << endl;
        o << tab << tab << "F" << sub(CraneSub(keyCrane)) << "=" << in.m_Gamma << "×" << g << "×" << wheels[k].m_P
          << "×" << psi[keyCrane] << "×10" << super("^-3") << "=" << Fk << " kN" << endl;
        o << tab << tab << "F" << sub(CraneSub(jCrane)) << "=" << in.m_Gamma << "×" << g << "×" << wheels[j].m_P << "×"
          << psi[jCrane] << "×10" << super("^-3") << "=" << Fj << " kN" << endl;
        // The larger force is taken and not the sum, because local compression is checked under
        // one wheel at a time.
        o << tab << tab << "取最大集中力设计值：F=max(F" << sub(CraneSub(keyCrane)) << ", F" << sub(CraneSub(jCrane))
          << ")=" << (Fk > Fj ? Fk : Fj) << " kN" << endl;
    }

    PanelSide SideOf(const CReal& x) const
    {
        // The comparisons are turned round so that a wheel exactly at XL counts as left and one
        // exactly at XR as right. Inside means strictly between the two, which matches the
        // conditions printed by OutputPSAffectLine.
        if (!(x > XL))
            return PANEL_LEFT;
        if (!(x < XR))
            return PANEL_RIGHT;
        return PANEL_INSIDE;
    }
    // The wheels' factors γQ·η·g before the bracketed sum.
    void Factors() const { o << in.m_Gamma << "×" << in.m_Eta << "×" << g << "×("; }
    void Indent() const { o << tab << tab << tab; }

    // The panel's mean shear: each wheel times the mean of the shear
    // influence line over the panel (a cantilever's past the right support,
    // span L). The bracketed sum of the wheels, without factors.
    CReal MeanShear(const CRANE_POS& pos, const CReal& L, bool overhang, const CReal& G, const CReal& Vq,
                    bool uniform) const
    {
        o << tab << "吊车梁区格" << name << "平均剪力设计值计算：" << endl;
        o << tab << tab << "V" << sub("mean") << "=";
        Factors();
        CReal sum = 0.0;
        int counter = 3;
        CReal x = pos.m_Pos;
        // The overhang flag is part of both loop conditions, so exactly one of the two loops does
        // the work. The first wheel stands at m_Pos itself, and distances are added from the
        // second wheel on.
        for (int i = f; i <= e && overhang; ++i) {
            if (i > f)
                x += wheels[i].m_Dist;
            const CReal P = wheels[i].m_P;
            const PanelSide side = SideOf(x);
            o << endl;
            Indent();
            if (side == PANEL_LEFT) {
                o << "+0";
            } else if (side == PANEL_RIGHT) {
                sum += P;
                o << "+" << P;
            } else {
                sum += P * (x - XL) / (XR - XL);
                o << "+(" << P << "×(" << x << "-" << XL << ")/(" << XR << "-" << XL << "))";
            }
        }
        x = pos.m_Pos;
        for (int i = f; i <= e && !overhang; ++i) {
            if (i > f)
                x += wheels[i].m_Dist;
            const CReal P = wheels[i].m_P;
            const PanelSide side = SideOf(x);
            // The sum uses PanelMeanV while the text spells the formula out. If the influence line
            // changes, the printed terms here and the formulas in OutputPSAffectLine must change
            // with it.
            sum += P * CCraneBeamLoads::PanelMeanV(L, XL, XR, x, side);
            if (side == PANEL_INSIDE) {
                // A wheel inside the panel has a long term on a line of its own. Adding ten leaves
                // the last digit of the counter as it was, so the breaks between the short terms
                // are not disturbed.
                counter += 10;
                o << endl
                  << tab << tab << tab << "+(" << P << "×((" << L << "+" << XL << "-" << XR << ")×" << x << "-" << L
                  << "×" << XL << ")/" << L << "/(" << XR << "-" << XL << "))";
                continue;
            }
            // A line breaks where the counter passes a multiple of ten.
            const int next = counter + (side == PANEL_LEFT ? 3 : 4);
            // The counter starts at 3, a wheel on the left adds 3 and one on the right adds 4.
            // Three wheels on the left give 6, 9 and 12, and since 2 is less than 9 the third term
            // starts a new line.
            if (next % 10 < counter % 10)
                o << endl << tab << tab << tab;
            counter = next;
            if (side == PANEL_LEFT)
                o << "+(-" << P << "×" << x << "/" << L << ")";
            else
                o << "+(" << P << "×(" << L << "-" << x << ")/" << L << ")";
        }
        o << ")"
          << "×10" << super("^-3");
        // Vq already carries its factors, so it is added outside the bracket and is not multiplied
        // by G again. The result below always includes it, shown or not.
        if (uniform)
            o << "+" << Vq * 0.001;
        o << endl;
        Indent();
        o << "=" << (G * sum + Vq) * 0.001 << " kN" << endl;
        // The sum goes back without factors so that the caller can apply G and the uniform load
        // once more when it needs the mean shear for the engineer's forces.
        return sum;
    }

    // The panel's mean moment, as the mean shear. The bracketed sum.
    CReal MeanMoment(const CRANE_POS& pos, const CReal& L, bool overhang, const CReal& G, const CReal& Mq,
                     bool uniform) const
    {
        o << tab << "吊车梁区格" << name << "平均弯矩设计值计算：" << endl;
        o << tab << tab << "M" << sub("mean") << "=";
        Factors();
        CReal sum = 0.0;
        CReal x = pos.m_Pos;
        for (int i = f; i <= e; ++i) {
            if (i > f)
                x += wheels[i].m_Dist;
            const CReal P = wheels[i].m_P;
            const PanelSide side = SideOf(x);
            o << endl;
            Indent();
            if (overhang) {
                if (side == PANEL_LEFT) {
                    o << "+0";
                } else if (side == PANEL_RIGHT) {
                    // A wheel beyond the panel has a mean lever arm measured to the middle of the
                    // panel. It is subtracted because the moment of an overhang is negative.
                    sum -= P * (x - (XL + XR) * 0.5);
                    o << "+(-" << P << "×(" << x << "-(" << XL << "+" << XR << ")×0.5))";
                } else {
                    // For a panel from 6000 to 7000 and 10000 kg at 6500, the arm grows from 0 to
                    // 500 over half the panel, so the mean is 10000×500×500×0.5/1000=1250000
                    // kg·mm, taken as negative.
                    sum -= P * (x - XL) * (x - XL) * 0.5 / (XR - XL);
                    o << "+(-" << P << "×(" << x << "-" << XL << ")×(" << x << "-" << XL << ")/(" << XR << "-" << XL
                      << ")×0.5)";
                }
                continue;
            }
            sum += P * CCraneBeamLoads::PanelMeanM(L, XL, XR, x, side);
            if (side == PANEL_LEFT) {
                o << "+(" << P << "×" << x << "×(2×" << L << "-" << XL << "-" << XR << ")/" << L << "×0.5)";
            } else if (side == PANEL_RIGHT) {
                o << "+(" << P << "×(" << L << "-" << x << ")×(" << XL << "+" << XR << ")/" << L << "×0.5)";
            } else {
                o << "+(" << P << "×((" << L << "-" << x << ")×(" << x << "×" << x << "-" << XL << "×" << XL << ")"
                  << endl;
                Indent();
                o << "+" << x << "×(2×" << L << "-" << x << "-" << XR << ")×(" << XR << "-" << x << "))"
                  << "/" << L << "/(" << XR << "-" << XL << ")×0.5)";
            }
        }
        // The loads with g are in newtons and the lengths in millimetres, so the moment needs
        // 10^-6 to become kN·m, where the shear needs 10^-3.
        o << ")"
          << "×10" << super("^-6");
        if (uniform)
            o << "+" << Mq * 1e-6;
        o << endl;
        Indent();
        o << "=" << (G * sum + Mq) * 1e-6 << " kN*m" << endl;
        return sum;
    }
};

} // namespace

void CCraneBeamChecks::OutputRtfPSLoad(const CRANE_POS& pos, const CString& name, const CReal& XL,
                                       const CReal& XR) const
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    // The values are given by position: first the empty base, then the members in the order of
    // their declaration. A member added or moved in PanelLoadBook has to be followed here.
    PanelLoadBook book{{}, o, m_Input, m_Loads, m_GFactor, name, XL, XR, {}, 0, 0, 0, {}};
    int cranes = 1;
    m_Loads.GetCraneLoadByPos(pos, CAL_MV, book.wheels, cranes);
    // The leading crane is reduced to 0 or 1, so that it and its counterpart can index the two
    // cranes and the two reduction factors.
    const int lead = pos.m_nLead == 0 ? 0 : 1, other = 1 - lead;
    const int nLead = m_Input.GetCrane(lead)->GetWheelCount();
    CReal x0;
    const CReal L = m_Detail.CalPSLen(x0);
    // The factors are fetched silently and stored by crane number, not by leading order. Their
    // derivation is printed later by WheelLoad, which calls the same routine with the writer.
    book.psi[0] = m_Loads.GetDecreaseFactor(0, nullptr);
    book.psi[1] = m_Loads.GetDecreaseFactor(1, nullptr);

    o << tab << "区格" << name << "左端坐标：X" << sub("L") << "=" << XL << " mm" << endl;
    o << tab << "区格" << name << "右端坐标：X" << sub("R") << "=" << XR << " mm" << endl;
    book.WheelLoad(lead);
    if (m_Input.m_nCraneMode == 2)
        book.WheelLoad(other);

    const int size = static_cast<int>(book.wheels.size());
    book.f = pos.m_nFirst;
    book.e = pos.m_nLast;
    book.k = pos.m_nKey;
    // A position without a valid range of wheels ends the output here, before any wheel is
    // indexed. The panel's coordinates and the wheel loads have been written by then, but no
    // forces follow.
    if (book.f < 0 || book.f > book.k || book.k > book.e || book.e >= size)
        return;
    book.ConcentratedForce(pos, lead, other, nLead);

    // The design loads' factors: γQ (GB 50009-2001 3.2.5), the self-weight
    // allowance η on the wheel loads, and g.
    const CReal G = m_Input.m_Gamma * m_Input.m_Eta * m_GFactor;
    // A panel past the right support (an end bay's overhang) carries only
    // the wheels beyond each section, as a cantilever; the additional load
    // adds its own mean, over the span and the overhang as the check takes
    // them.
    const double end = m_Detail.CalPSEnd().toD();
    // A panel that starts at the support or beyond it counts as overhang, so one beginning exactly
    // at L already uses the cantilever formulas.
    const bool overhang = !(XL < L);
    const CReal Vq = m_Loads.PanelUniformV(L, XL, XR, end), Mq = m_Loads.PanelUniformM(L, XL, XR, end);
    const bool uniform = std::fabs(m_Input.m_AddVLoad.toD()) > 0.0;
    if (uniform) {
        o << tab << "附加竖向活载产生的区格" << name << "平均剪力设计值：V" << sub("q") << "=" << Vq * 0.001 << " kN"
          << endl;
        o << tab << "附加竖向活载产生的区格" << name << "平均弯矩设计值：M" << sub("q") << "=" << Mq * 1e-6 << " kN*m"
          << endl;
    }
    const CReal vsum = book.MeanShear(pos, L, overhang, G, Vq, uniform);
    const CReal msum = book.MeanMoment(pos, L, overhang, G, Mq, uniform);
    // The same expressions as in the printed results are handed on in kN and kN·m, so the
    // adjustment starts from the very figures the reader has just seen.
    if (m_Input.m_bUserForce)
        UserPanelForceLines((G * vsum + Vq) * 0.001, (G * msum + Mq) * 1e-6);
}

void CCraneBeamChecks::UserPanelForceLines(const CReal& Vmean, const CReal& Mmean) const
{
    // The engineer's forces scale the panel's mean forces by their ratio to
    // the computed ones.
    COutput& o = *m_pOutput;
    // UserPanelScales fills the two ratios and also the computed moment and shear, which are
    // needed here just for the text. The writer is not tested because the caller has already done
    // so.
    CReal kM, kV, Mv, Vd;
    m_Forces.UserPanelScales(kM, kV, &Mv, &Vd);
    const CReal Vc = Vd * 0.001, Mc = Mv * 1e-6;
    o << tab << "用户输入内力，区格平均内力按用户取值与计算值之比调整：" << endl;
    // The text shows the two forces of the ratio, while the result is taken with kV from
    // UserPanelScales. At a ratio of 1.2, for 600 kN entered against 500 kN computed, a mean shear
    // of 100 kN becomes 120 kN.
    o << tab << tab << "V=V" << sub("mean") << "*V" << sub("d,用户") << "/V" << sub("d,计算") << "=" << Vmean << "×"
      << m_Input.m_UserVd * 0.001 << "/" << Vc << "=" << Vmean * kV << " kN" << endl;
    o << tab << tab << "M=M" << sub("mean") << "*M" << sub("v,用户") << "/M" << sub("v,计算") << "=" << Mmean << "×"
      << m_Input.m_UserMv * 1e-6 << "/" << Mc << "=" << Mmean * kM << " kN*m" << endl;
}
