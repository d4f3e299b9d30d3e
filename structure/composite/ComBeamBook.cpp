// The composite beam's flow (design, check run, book) and the head of its
// calculation book: basic data, loads and limits, steel, slab, effective
// width and stud parameters; the result rows' helper.
#include <cmath>

#include "ComBeamDesign.h"
#include "ComBeamText.h"
#include "ISectionValues.h"
#include "Mat.h"
#include "MessageSink.h"
#include "PinNail.h"
#include "QuarvOutput.h"
#include "SBBan.h"
#include "SPlate.h"
#include "SecBase.h"

using namespace combook;

void CComBeamDesign::Design()
{
    if (Refuse())
        return;
    PinDesign(1.0);
    Check();
}

bool CComBeamDesign::Refuse(bool say)
{
    const CString why = InputRefusal();
    if (why.IsEmpty())
        return false;
    // The rows of an earlier run would not belong to these inputs; one
    // failing row keeps the beam from reading as checked.
    Results.clear();
    AddRow("输入数据", why, CString(), false, 0, 1);
    if (m_pOutput)
        *m_pOutput << endl << title(0) << why << endl;
    if (say)
        QdMessageBox(why, MB_OK | MB_ICONWARNING);
    return true;
}

void CComBeamDesign::RunChecks()
{
    LimitCheck();
    PinCal();
    FaceShearCheck();
    ConsCheck();
    CheckPin(true);
}

void CComBeamDesign::Check()
{
    Results.clear();
    Results.shrink_to_fit();
    if (Refuse())
        return;
    RunChecks();
}

void CComBeamDesign::Output(COutput* out)
{
    m_pOutput = out;
    OutputHead();
    Check();
    m_pOutput = nullptr;
}

void CComBeamDesign::ExportResult(CResultInfos& rows) const
{
    rows.clear();
    for (const CResultInfo& r : Results)
        rows.push_back(r);
}

bool CComBeamDesign::AddRow(const char* item, const CString& value, const CString& limit, bool passed, int key1,
                            int kind)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_strValue = value;
    row.m_strLimit = limit;
    row.m_strResult = Verdict(passed);
    row.m_bPassed = passed;
    row.m_nKey1 = key1;
    row.m_nKey2 = kind;
    Results.Add(row);
    return Results.back().m_bPassed;
}

void CComBeamDesign::AddHeading(const char* item, int key1)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_nKey1 = key1;
    row.m_nKey2 = 2;
    Results.Add(row);
}

void CComBeamDesign::OutputHead()
{
    OutputMainInfo(true, m_pOutput);
    OutputPin(m_pOutput);
}

void CComBeamDesign::OutputMainInfo(bool full, COutput* out)
{
    const SISectionValues sv = ISectionValues(Section.get());
    CReal H = sv.H, B1 = sv.B1, Tf1 = sv.Tf1, Tw = sv.Tw, B2 = sv.B2, Tf2 = sv.Tf2, Rw = sv.Rw;
    CReal Es = sv.E, fy = sv.fy, fv = sv.fv, f = sv.f, ff = sv.ff;
    CReal Ix = sv.Ix, Wx = sv.Wx, Sx = sv.Sx, A = sv.A, Cy = sv.Cy;
    const CPtr<CMatConcrete>& mat = GetMat();
    if (SlabType != 0)
        GetSPlate();
    const CReal Ec = mat ? mat->GetE() : CReal(0.0);
    const CReal fc = Fc();
    const CReal alphaE = Positive(Ec.toD()) ? Es / Ec : CReal(0.0);
    if (!out)
        return;

    if (full) {
        *out << title(1) << title << "简支组合梁验算计算书" << endl << title(0) << endl;
        CQuarvOutput::OutputHead(*out);
        *out << title(2) << title << "基本资料" << title(0) << endl << endl;
        Line(out, 1, "类型：简支组合梁");
    }
    Line(out, 1, "组合梁跨度：", Span, " mm");
    if (SlabType != 0) {
        Line(out, 1, "楼板类型：压型钢组合楼板");
        Line(out, 1, "压型钢型号：", GetSPlate() ? GetSPlate()->GetSPlateDesc() : CString());
        Line(out, 1, DeckDir ? "压型钢板布置方向：垂直于组合梁" : "压型钢板布置方向：平行于组合梁");
    } else {
        Line(out, 1, "楼板类型：钢筋混凝土现浇楼板");
    }
    Line(out, 1, "钢梁截面：", Section->GetDescWithMat());
    if (full) {
        Line(out, 1, "设计依据：钢结构设计规范(GB 50017-2003)");
        Line(out, 1, "          混凝土结构设计规范(GB 50010-2002)");
        Line(out, 1, "          高层民用建筑钢结构技术规程(JGJ 99-98)");
        *out << endl << title(2) << title << "计算参数" << title(0) << endl;
    }
    OutputLoad(out);
    if (full) {
        const CString stress = " N/mm";
        *out << endl;
        Line(out, 1, "钢梁截面参数：");
        Line(out, 2, "截面高度：H=", H, " mm");
        Line(out, 2, "上翼缘宽度：B", sub("1"), "=", B1, " mm");
        Line(out, 2, "下翼缘宽度：B", sub("2"), "=", B2, " mm");
        Line(out, 2, "腹板厚度：T", sub("w"), "=", Tw, " mm");
        Line(out, 2, "上翼缘厚度：T", sub("f1"), "=", Tf1, " mm");
        Line(out, 2, "下翼缘厚度：T", sub("f2"), "=", Tf2, " mm");
        Line(out, 2, "翼缘与腹板交接圆弧半径：R", sub("w"), "=", Rw, " mm");
        Line(out, 2, "截面形心到上翼缘距离：C", sub("y"), "=", H - Cy, " mm");
        Line(out, 2, "钢梁面积：A=", A * 0.01, " cm", super("^2"));
        Line(out, 2, "截面惯性矩：I=", Ix * 0.0001, " cm", super("^4"));
        Line(out, 2, "截面抵抗矩：W=", Wx * 0.001, " cm", super("^3"));
        Line(out, 2, "半截面面积矩：S=", Sx * 0.001, " cm", super("^3"));
        Line(out, 2, "净截面系数：n", sub("et"), "=", NetFactor);
        *out << endl;
        Line(out, 1, "钢梁材料参数：");
        CPtr<CMat> steel = Section->GetMat();
        Line(out, 2, "材料类型：", steel ? steel->GetDesc() : CString());
        Line(out, 2, "钢材弹性模量：E=", Es, stress, super("^2"));
        Line(out, 2, "钢材屈服强度标准值：", "f", sub("y"), "=", fy, stress, super("^2"));
        Line(out, 2, "强度换算系数：C", sub("F"), "=(", "235/f", sub("y"), ")", super("^0.5"), "=",
             Positive(fy.toD()) ? std::sqrt(235.0 / fy.toD()) : 0.0);
        Line(out, 2, "钢材全截面设计强度：", "f", "=", f, stress, super("^2"));
        Line(out, 2, "截面翼缘钢材设计强度：", "f", sub("f"), "=", ff, stress, super("^2"));
        Line(out, 2, "腹板钢材抗剪设计强度：", "f", sub("v"), "=", fv, stress, super("^2"));
    }
    if (SlabType != 0) {
        const CPtr<CSPlate>& plate = GetSPlate();
        Line(out, 1, "压型钢楼板参数：");
        Line(out, 2, "钢板波槽高度：h", sub("p"), "=", plate ? plate->GetH() : CReal(0.0), " mm");
        Line(out, 2, "钢板波槽宽度：b", sub("p"), "=", plate ? plate->GetB() : CReal(0.0), " mm");
        Line(out, 2, "混凝土翼板厚度：h", sub("c"), "=", SlabThick, " mm");
    } else {
        *out << endl;
        Line(out, 1, "混凝土楼板参数：");
        Line(out, 2, "楼板厚度：h", sub("c1"), "=", SlabThick, " mm");
        Line(out, 2, "混凝土标号：", mat ? mat->GetDesc() : CString());
        if (HasHaunch) {
            Line(out, 2, "梁上设置板托，板托基本尺寸:");
            Line(out, 3, "顶部宽度:B", sub("0"), "=", HaunchWidth, " mm");
            Line(out, 3, "板托高度:h", sub("c2"), "=", HaunchHeight, " mm");
        }
    }
    Line(out, 2, "混凝土弹性模量：E", sub("c"), "=", Ec, " N/mm", super("^2"));
    Line(out, 2, "混凝土轴心抗压强度：", "f", sub("c"), "=", fc, " N/mm", super("^2"));
    Line(out, 2, "截面钢与混凝土弹性模量比值：α", sub("E"), "=", alphaE);
    CPtr<CSBBan> top = TopBar.GetSBBan(0), bottom = BottomBar.GetSBBan(0);
    Line(out, 2, "楼板顶部实配横向钢筋：", top ? top->GetDesc() : CString());
    Line(out, 2, "楼板底部实配横向钢筋：", bottom ? bottom->GetDesc() : CString());
    if (!full)
        return;
    *out << endl;
    Line(out, 1, "梁翼板有效宽度计算：");
    Line(out, 2, "自定义外侧翼板计算宽度：b", sub("1z"), "=", S1, " mm");
    Line(out, 2, "自定义内侧翼板计算宽度：b", sub("2z"), "=", S0, " mm");
    CReal b1, b2;
    GetBe(b1, b2, out, false);
    *out << endl;
}

void CComBeamDesign::OutputLoad(COutput* out)
{
    if (!out)
        return;
    *out << endl;
    Line(out, 1, "荷载参数：");
    Line(out, 2, "均布恒载标准值：g", sub("k"), "=", DeadLoad, " kN/m", "=", DeadLoad, " N/mm");
    Line(out, 2, "恒载承载力组合系数：γ", sub("g"), "=", DeadFactor);
    Line(out, 2, "均布活载标准值：q", sub("k"), "=", LiveLoad, " kN/m", "=", LiveLoad, " N/mm");
    Line(out, 2, "活载分项系数：γ", sub("q"), "=", LiveFactor);
    Line(out, 2, "活载准永久系数：γ", sub("dq"), "=", LiveQuasiFactor);
    Line(out, 2, "均布施工恒载标准值：g", sub("ck"), "=", ConsDeadLoad, " kN/m", "=", ConsDeadLoad, " N/mm");
    Line(out, 2, "施工恒载分项系数：γ", sub("cg"), "=", ConsDeadFactor);
    Line(out, 2, "均布施工活载标准值：q", sub("ck"), "=", ConsLiveLoad, " kN/m", "=", ConsLiveLoad, " N/mm");
    Line(out, 2, "施工活载分项系数：γ", sub("cq"), "=", ConsLiveFactor);
    Line(out, 2, "施工活载准永久系数：γ", sub("dcq"), "=", ConsLiveQuasiFactor);
    *out << endl;
    Line(out, 1, "变形限值参数：");
    Line(out, 2, "使用挠度限值：[ω]", sub("s"), "=", kSpanL, "/", static_cast<int>(UseDefLimit));
    Line(out, 2, "施工挠度限值：[ω]", sub("c"), "=", kSpanL, "/", static_cast<int>(ConsDefLimit));
    Line(out, 2, "总挠度限值：[ω]", sub("g"), "=", kSpanL, "/", static_cast<int>(TotalDefLimit));
}

void CComBeamDesign::OutputPin(COutput* out)
{
    if (!out)
        return;
    Line(out, 1, "栓钉参数：");
    if (UserNv)
        Line(out, 2, "栓钉抗剪承载力设计值由用户定义：N", sub("vs"), "=", Nv * 0.001, " kN");
    PinGroup.OutputForCB(*out);
}

void CComBeamDesign::OutputSecond(COutput* out)
{
    OutputPin(out);
}

void CComBeamDesign::OutputFirst(COutput* out)
{
    if (!out)
        return;
    *out << tab << "梁翼板有效宽度计算：" << endl << endl;
    if (IsMidBeam) {
        Line(out, 2, "中级梁左侧与相邻梁中心间距：S", sub("1"), "=", S1, " mm");
        Line(out, 2, "中级梁右侧与相邻梁中心间距：S", sub("0"), "=", S0, " mm");
    } else {
        Line(out, 2, "边梁外侧伸出梁中心实际宽度：S", sub("1"), "=", S1, " mm");
        Line(out, 2, "边梁内侧与相邻梁中心间距：S", sub("0"), "=", S0, " mm");
    }
    CReal b1, b2;
    GetBe(b1, b2, out, true);
}
