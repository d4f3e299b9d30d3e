// The embedded base: its defaults and record, the anchorage of its rods and
// bars against the worked cases, the foundation-beam check against the
// code's closed forms, with the cases where no ratio can be formed, the
// checks of welds, studs and bars, the depth search with its concrete
// fallback, a design that fails with its message, and the drawing.
#include <cmath>
#include <memory>

#include "BaseJointTestSupport.h"
#include "BaseRules.h"
#include "GArc.h"
#include "GLLStr.h"
#include "GText.h"
#include "LinkBaseRE.h"
#include "LinkSecI.h"
#include "Link_Base_C_RE.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_X_RE.h"

namespace {

class EmbeddedBaseTest : public BaseTest {};

// An embedded base around an I column with a stiffening plate, as the H
// type gives them.
class CTestEmbedded : public CLinkBaseRE {
public:
    CTestEmbedded()
    {
        Eles().AddEle(&column);
        Eles().AddEle(&stiffener);
        Eles().Reset();
        SetColumn(&column);
        SetStiffenerPlate(&stiffener);
    }
    CLinkSecI column;
    CLinkBanRect stiffener;
};

// Column d = 300-deep flanges 300 × 16, web 10, r = 0; stiffener 16.
void MakeBeamOracle(CTestEmbedded& j, double depth, double ds)
{
    j.column.SetSec(ISection(300, 300, 16, 16, 10), nullptr);
    j.stiffener.SetSBan(16.0, SteelOf(14));
    j.SetEmbedDepth(depth);
    j.SetStiffenerDepth(ds);
    j.SetBeamConcrete(Concrete("C30"));
    j.SetShearAreas(600000.0, 600000.0);
    j.Force(LB_VX) = 200e3;
    j.Force(LB_MY) = 300e6;
}

} // namespace

TEST_F(EmbeddedBaseTest, FoundationBeamAgainstTheClosedForms)
{
    CTestEmbedded j;
    MakeBeamOracle(j, 1200.0, 50.0);
    ASSERT_EQ(j.stiffener.GetT().toD(), 16.0);
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        EXPECT_EQ(j.CheckFoundationBeam().toD(), 1.0);
        j.SetOutput(nullptr);
    });
    // b_e,s = 64, b_e,w = 42, d_c = 201.04, V_fb = 486.73 kN against
    // 600 000 × 1.43: 0.567; σ = 3.967 against 14.3: 0.277.
    EXPECT_NE(book.find("=201."), std::string::npos) << book;
    EXPECT_NE(book.find("=486.7"), std::string::npos) << book;
    const CResultInfo* shear = FindBaseRow(j.Results(), "X向抗剪应力比");
    const CResultInfo* bear = FindBaseRow(j.Results(), "X向承压应力比");
    ASSERT_TRUE(shear && bear);
    EXPECT_NEAR(shear->m_dValue, 486.73e3 / (600000.0 * 1.43), 0.0005);
    EXPECT_NEAR(shear->m_dValue, 0.567, 0.0005);
    EXPECT_NEAR(bear->m_dValue, 3.967 / 14.3, 0.0005);
    EXPECT_NEAR(bear->m_dValue, 0.277, 0.0005);

    // d = 1000: σ = 5.415, 0.379 of f_c.
    MakeBeamOracle(j, 1000.0, 50.0);
    j.CheckFoundationBeam();
    // Each run appends its rows: the x bearing row of this run stands
    // before the y rows.
    ASSERT_GE(j.Results().size(), 3u);
    const CResultInfo& again = j.Results()[j.Results().size() - 3];
    ASSERT_EQ(again.m_strItem, CString("X向承压应力比"));
    EXPECT_NEAR(again.m_dValue, 5.415 / 14.3, 0.0005);
}

// The concrete takes Mx and Vy of an H column whose studs stand on its
// flanges alone. Across the web (the section turned: h = B 300, b_f = H
// 300, the web 10 as the flange, both flanges 32 as the web): b_e,s =
// 2 × (10 + 16) = 52, b_e,w = 2 × 10 + 32 = 52, d_c = (300 × 52 × 50 +
// 1200² × 52/8 − 52² × 50)/(300 × 52 + 1200 × 52/2 − 52²) = 226.89; V_fb
// = (300 + 0.22689 × 200)/(0.9 − 0.22689) = 513.10 kN against 858 kN:
// 0.598; σ = 700 × (1 + √(1 + (2/7)²))/300/1200 = 3.967: 0.277. Without
// Mx and Vy the y rows read 0.
TEST_F(EmbeddedBaseTest, FoundationBeamTakesBothDirectionsOfAnHColumn)
{
    for (const bool second : {true, false}) {
        SCOPED_TRACE(second);
        CTestEmbedded j;
        MakeBeamOracle(j, 1200.0, 50.0);
        ASSERT_LE(j.Studs().GetInsPtNum(), 2);
        j.Force(LB_MX) = second ? 300e6 : 0.0;
        j.Force(LB_VY) = second ? 200e3 : 0.0;
        j.CheckFoundationBeam();
        const CResultInfo* shear = FindBaseRow(j.Results(), "Y向抗剪应力比");
        const CResultInfo* bear = FindBaseRow(j.Results(), "Y向承压应力比");
        ASSERT_TRUE(shear && bear);
        EXPECT_NEAR(shear->m_dValue, second ? 513.10e3 / 858e3 : 0.0, 0.0005);
        EXPECT_NEAR(bear->m_dValue, second ? 3.967 / 14.3 : 0.0, 0.0005);
        EXPECT_NEAR(FindBaseRow(j.Results(), "X向抗剪应力比")->m_dValue, 0.567, 0.0005);
    }
}

TEST_F(EmbeddedBaseTest, FoundationBeamWithoutACapacityFails)
{
    struct Case {
        const char* what;
        double depth, ds, area;
    } cases[] = {
        // The areas default to nothing: the ratio would divide by zero.
        {"no shear area", 1200.0, 50.0, 0.0},
        // d_c = 230.6 lies below 3d/4 = 225: the shear would come out negative.
        {"resultant below 3d/4", 300.0, 290.0, 600000.0},
    };
    for (const Case& c : cases) {
        CTestEmbedded j;
        MakeBeamOracle(j, c.depth, c.ds);
        j.SetShearAreas(c.area, c.area);
        EXPECT_EQ(j.CheckFoundationBeam().toD(), 0.0) << c.what;
        const CResultInfo* shear = FindBaseRow(j.Results(), "X向抗剪应力比");
        ASSERT_NE(shear, nullptr);
        EXPECT_FALSE(shear->m_bPassed) << c.what;
        EXPECT_TRUE(std::isfinite(shear->m_dValue) && shear->m_dValue > 1.0) << c.what;
    }
}

TEST_F(EmbeddedBaseTest, RodAndBarAnchorage)
{
    // Plate 20, rod 24: rod 670, m = 680; bars of 25 need 880, so 680
    // straight and 300 turned; bars of 20 need 700: 240 turned; bars of 16
    // need 560 and stay straight.
    EXPECT_EQ(baserules::EmbeddedRodLength(20.0, 24.0), 670.0);
    struct {
        double D, vertical, turned;
    } cases[] = {{25.0, 680.0, 300.0}, {20.0, 680.0, 240.0}, {16.0, 560.0, 0.0}};
    for (const auto& c : cases) {
        double v = 0.0, t = 0.0;
        baserules::BarAnchorage(680.0, c.D, v, t);
        EXPECT_EQ(v, c.vertical) << c.D;
        EXPECT_EQ(t, c.turned) << c.D;
    }
}

TEST_F(EmbeddedBaseTest, DefaultsRecordAndBook)
{
    CLinkBaseRE j;
    EXPECT_EQ(j.GetColumnDrawLength().toD(), 1950.0);
    EXPECT_EQ(j.Studs().GetRowKey(), 7);
    EXPECT_EQ(j.Stirrups().GetRowKey(), 9);
    j.Studs().SetBoth(0);
    j.Studs().ResizeInsPt(4);
    j.Generate();
    EXPECT_EQ(j.Studs().GetInsPtNum(), 2);
    j.Studs().SetBoth(1);
    j.Generate();
    EXPECT_EQ(j.Studs().GetInsPtNum(), 4);

    // An unset beam concrete is stored as the library's default.
    ExpectKeyRoundTrip("Link.Base.RE", j);
    CLinkBaseRE back;
    CStream in = CStream::FromBytes(qdtest::SaveToBytes(j));
    back.Load(in);
    EXPECT_EQ(back.GetBeamConcrete().get(), GetLibData<CMats>(QD_TOOL_MATS)->GetDefaultConcrete().get());
    CLinkBaseRE other;
    other.CopyFrom(j);
    EXPECT_TRUE(other.Comp(j));
    other.SetSpareLength(900.0);
    EXPECT_FALSE(other.Comp(j));

    CTestEmbedded h;
    MakeBeamOracle(h, 1200.0, 50.0);
    h.Generate();
    const std::string book = Book([&](COutput& out) { h.WriteCalcBook(out); });
    for (const char* s : {"基础埋深：1.2m", "基础梁混凝土验算", "抗剪验算", "承压验算"})
        EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;
}

namespace {

// The rows as item, value and verdict, for comparing two runs.
std::vector<std::string> RowTexts(const CResultInfos& rows)
{
    std::vector<std::string> texts;
    for (const CResultInfo& r : rows)
        texts.push_back(r.m_strItem.str() + "|" + r.m_strValue.str() + "|" + (r.m_bPassed ? "1" : "0"));
    return texts;
}

std::string CheckBook(CLinkBaseRE& j)
{
    return Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
}

bool Has(const std::string& text, const char* s)
{
    return text.find(s) != std::string::npos;
}

} // namespace

TEST_F(EmbeddedBaseTest, WeldsByTheColumnsFlanges)
{
    // H: the web's fillet weld and two flange butt welds share |N| by area.
    CLink_Base_H_RE h;
    h.SetWeldType(1);
    h.Generate();
    std::string book = CheckBook(h);
    for (const char* s : {"内力分配", "上翼缘对接焊缝面积：Ab1=", "下翼缘对接焊缝面积：Ab2=",
                          "对接焊缝面积：Ab=Ab1+Ab2=", "翼缘对接焊缝验算", "腹板角焊缝验算"})
        EXPECT_TRUE(Has(book, s)) << s << "\n" << book;
    EXPECT_FALSE(Has(book, "左翼缘对接焊缝面积"));
    // The combined butt weld's rows belong to the first flange weld.
    CResultInfos rows;
    h.GetResultsByKey(rows, h.FlangeWeld1().GetRowKey(), -1);
    EXPECT_FALSE(rows.empty());

    // Cross: four flange butt welds with the web's fillet weld.
    CLink_Base_C_RE c;
    c.SetWeldType(1);
    c.Generate();
    book = CheckBook(c);
    for (const char* s : {"左翼缘对接焊缝面积：Ab3=", "右翼缘对接焊缝面积：Ab4=", "=Ab1+Ab2+Ab3+Ab4="})
        EXPECT_TRUE(Has(book, s)) << s << "\n" << book;

    // Box: butt welds all round and no fillet weld: the butt welds take
    // the forces themselves.
    CLink_Base_X_RE x;
    x.SetWeldType(1);
    x.Generate();
    book = CheckBook(x);
    EXPECT_TRUE(Has(book, "对接焊缝验算")) << book;
    EXPECT_FALSE(Has(book, "内力分配")) << book;
}

TEST_F(EmbeddedBaseTest, StudsAndBarsUnderTheMoments)
{
    CLink_Base_H_RE j;
    j.Generate();
    std::string book = CheckBook(j);
    // One face pair of studs: My / (h − t) = 189.178 / (390 − 8) = 495.23 kN.
    EXPECT_TRUE(Has(book, "=495.23kN")) << book;
    EXPECT_TRUE(Has(book, "Y向未布置栓钉，满足要求！")) << book;
    // The bars' moments take the shear's moment whichever way it turns:
    // 189.178 + 211.984 × 1.7 = 549.551 and 13.946 + 189.409 × 1.7 =
    // 335.941, each line equal to its figure.
    EXPECT_TRUE(Has(book, "My=|My|+|Vx|×a=189.178+211.984×1700×10^-3=549.551kN·m")) << book;
    EXPECT_TRUE(Has(book, "Mx=|Mx|+|Vy|×a=13.946+189.409×1700×10^-3=335.941kN·m")) << book;
    const std::vector<std::string> withBook = RowTexts(j.Results());
    j.Check();
    EXPECT_EQ(RowTexts(j.Results()), withBook);
    const CResultInfo* stud = FindBaseRow(j.Results(), "X向抗剪应力比");
    ASSERT_NE(stud, nullptr);
    const double ratio = stud->m_dValue;
    // The stud force takes the moment's size, whatever its sign.
    j.Force(LB_MY) = 1.89178e8;
    j.Check();
    EXPECT_DOUBLE_EQ(FindBaseRow(j.Results(), "X向抗剪应力比")->m_dValue, ratio);

    // At an embedment of 100 the bars carry the moments alone.
    j.SetEmbedDepth(100.0);
    book = CheckBook(j);
    EXPECT_TRUE(Has(book, "×0×10^-3=13.946kN·m")) << book;
    EXPECT_TRUE(Has(book, "×0×10^-3=189.178kN·m")) << book;
}

TEST_F(EmbeddedBaseTest, CheckFailsOnAFailingRow)
{
    CLink_Base_H_RE j;
    const int result = j.Check();
    EXPECT_EQ(result, j.IsAllPassed() ? 1 : 0);
    j.Force(LB_MY) = 5e9;
    EXPECT_EQ(j.Check(), 0);
    EXPECT_FALSE(j.IsAllPassed());
}

TEST_F(EmbeddedBaseTest, EmbedmentStartsAtThreeHundredthsOfTheDepth)
{
    // A foundation beam without shear passes at once: the depth is d0.
    struct {
        double h, d0;
    } cases[] = {{400.0, 1200.0}, {450.0, 1400.0}, {500.0, 1500.0}, {410.0, 1300.0}, {300.0, 900.0}};
    for (const auto& c : cases) {
        CLink_Base_H_RE j;
        const CPtr<CMatConcrete> con = j.GetBeamConcrete();
        CPtr<CSecBase> sec = j.ColumnEnd().GetSec();
        sec->SetDefine();
        sec->Set(SEC_H, c.h);
        for (int f : {LB_VX, LB_VY, LB_MX, LB_MY})
            j.Force(f) = 0.0;
        EXPECT_TRUE(j.DesignEmbedDepth()) << c.h;
        EXPECT_EQ(j.GetEmbedDepth().toD(), c.d0) << c.h;
        EXPECT_EQ(j.GetBeamConcrete().get(), con.get()) << c.h;
    }
}

namespace {

// A box base that counts its foundation-beam checks and the depths and
// concretes they ran with.
class CCountingBox : public CLink_Base_X_RE {
public:
    CReal CheckFoundationBeam() override
    {
        ++checks;
        deepest = GetEmbedDepth().toD() > deepest ? GetEmbedDepth().toD() : deepest;
        return CLink_Base_X_RE::CheckFoundationBeam();
    }
    int checks = 0;
    double deepest = 0.0;
};

} // namespace

TEST_F(EmbeddedBaseTest, DepthSearchFallsBackOnAStrongerConcrete)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    int grades = 0;
    for (auto it = mats.GetBeginMatConcrete(); it != mats.GetEndMatConcrete(); ++it)
        if ((*it)->GetTypeDetail() >= 2)
            ++grades;
    ASSERT_GT(grades, 0);

    // The default box 400 deep: C20 fails at every depth up to 2000, C25
    // and up pass at 2000.
    CCountingBox j;
    j.SetBeamConcrete(Concrete("C20"));
    j.checks = 0;
    ASSERT_TRUE(j.DesignEmbedDepth());
    EXPECT_EQ(j.GetBeamConcrete()->GetName(), CString("C25"));
    EXPECT_EQ(j.GetEmbedDepth().toD(), 2000.0);
    // (5h − d0)/100 + 1 checks per search, one per grade from C25, one
    // search more.
    const int perSearch = (2000 - 1200) / 100 + 1;
    EXPECT_EQ(j.checks, perSearch + grades + perSearch);

    // Nothing passes: the design fails, the beam keeps its concrete and
    // the depth stays within 5h.
    j.SetBeamConcrete(Concrete("C20"));
    j.SetShearAreas(1.0, 1.0);
    j.checks = 0;
    j.deepest = 0.0;
    EXPECT_FALSE(j.DesignEmbedDepth());
    EXPECT_EQ(j.GetBeamConcrete()->GetName(), CString("C20"));
    EXPECT_EQ(j.checks, perSearch + grades);
    EXPECT_EQ(j.deepest, 2000.0);
    EXPECT_EQ(j.GetEmbedDepth().toD(), 2000.0);
}

TEST_F(EmbeddedBaseTest, AFailedStepFailsTheDesign)
{
    // No shear area: no depth passes, the later steps do (at 1200 kN the
    // column's weld carries the load).
    CLink_Base_H_RE j;
    j.Force(LB_N) = 1200e3;
    j.SetShearAreas(1.0, 1.0);
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.GetMessage().str().rfind(CLinkBaseRE::kDepthFailure, 0), 0u) << j.GetMessage().str();

    // The editor's design restores the joint and keeps the message.
    CLink_Base_H_RE k;
    k.Force(LB_N) = 1200e3;
    k.SetShearAreas(1.0, 1.0);
    const CReal depth = k.GetEmbedDepth();
    EXPECT_FALSE(k.AutoDesignWithBackup());
    EXPECT_EQ(k.GetEmbedDepth(), depth);
    // The refusal goes on to name the row the design left failing.
    EXPECT_EQ(k.GetMessage().str().rfind(std::string(CLinkBaseRE::kDepthFailure) + "不满足项：", 0), 0u)
        << k.GetMessage().str();
}

namespace {

// An H base that counts the frees of its fixed rod.
class CCountingH : public CLink_Base_H_RE {
public:
    int released = 0;

protected:
    void ReleaseFixed() override
    {
        ++released;
        CLink_Base_H_RE::ReleaseFixed();
    }
};

} // namespace

TEST_F(EmbeddedBaseTest, APlateThatCannotBeDesignedIsNamed)
{
    CCountingH j;
    j.Force(LB_N) = 1e10;
    EXPECT_FALSE(j.AutoDesign());
    const CResultInfo* row = FindBaseRow(j.Results(), "底板设计");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->m_bPassed);
    EXPECT_EQ(row->m_nKey1, j.BasePlate().GetRowKey());
    // The first design tries once more with the rod free, then fixes it.
    j.FirstDesign();
    EXPECT_EQ(j.released, 1);
    EXPECT_TRUE(j.AnchorGroup().GetFix());
}

namespace {

template <class T>
int CountOf(const CGraph& g)
{
    int n = 0;
    for (const CGEle* e : g.GetChildren())
        if (dynamic_cast<const T*>(e))
            ++n;
    return n;
}

} // namespace

TEST_F(EmbeddedBaseTest, DrawingOfTheAnchorageAndTheBarLabels)
{
    CLink_Base_H_RE j;
    j.Generate();
    // A turned anchorage bends round an arc; a straight one has none.
    j.MainBars().SetVertLenX(680.0);
    j.MainBars().SetTurnLenX(300.0);
    CPtr<CGraph> g = JointGraph();
    j.DrawText(g, 3, 1);
    EXPECT_EQ(CountOf<CGArc>(*g), 1);
    j.MainBars().SetTurnLenX(0.0);
    g = JointGraph();
    j.DrawText(g, 3, 1);
    EXPECT_EQ(CountOf<CGArc>(*g), 0);
    EXPECT_GT(CountOf<CText>(*g), 0);

    // Views other than the plan and the left view carry no text.
    g = JointGraph();
    j.DrawText(g, 3, 2);
    EXPECT_TRUE(g->GetChildren().empty());

    // A scheme of one diameter: one label for every bar; of more
    // diameters: the corner label and one text per side.
    CPtr<CSBCols> lib = j.MainBars().GetSBCols();
    ASSERT_TRUE(lib);
    CPtr<CSBCol> same, mixed;
    for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it) {
        const bool one =
            (*it)->GetDiameter1() == (*it)->GetDiameter3() && (*it)->GetDiameter2() == (*it)->GetDiameter3();
        (one ? same : mixed) = *it;
    }
    ASSERT_TRUE(same && mixed);
    j.MainBars().SetSBCol(same);
    g = JointGraph();
    j.DrawText(g, 3, 0);
    EXPECT_EQ(CountOf<CGLLStr>(*g), 1);
    EXPECT_EQ(CountOf<CText>(*g), 0);
    j.MainBars().SetSBCol(mixed);
    g = JointGraph();
    j.DrawText(g, 3, 0);
    EXPECT_EQ(CountOf<CGLLStr>(*g), 1);
    EXPECT_EQ(CountOf<CText>(*g), 2);
}

TEST_F(EmbeddedBaseTest, BookAndDrawingOfTheEmbeddedBase)
{
    CTestEmbedded h;
    MakeBeamOracle(h, 1200.0, 50.0);
    h.InitEles();
    h.Generate();
    ExpectBookAndDrawing(h, {"基础梁混凝土验算", "栓钉验算", "钢筋验算"});
}

TEST_F(EmbeddedBaseTest, ColumnWeldLegIsBoundByTheThinnerPlate)
{
    // GB 50017-2003 8.2.7: hf,max = 1.2 t of the thinner plate joined. The
    // default H 390 × 198 × 6 × 8 on a 20 plate: hf,max = 1.2 × 6 -> 7 (the
    // flange gave 9), hf,min = 1.5 √20 -> 7. All round at hf 7 the lengths
    // are 2 (198 − 14) + 4 (96 − 14) + 2 (374 − 14) = 1416, he = 4.9, A =
    // 6938.4: σf = 1592320 / 6938.4 / 1.22 = 188.11 > 160 (1.176), so no
    // leg the clause allows carries the default load.
    CLink_Base_H_RE j;
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.GetMessage().str().rfind(CLinkBaseRE::kWeldFailure, 0), 0u) << j.GetMessage().str();
    j.Generate();
    const std::string book = CheckBook(j);
    EXPECT_TRUE(Has(book, "6×1.2=7mm")) << book;
    EXPECT_EQ(j.FilletWeld().GetH().toD(), 7.0);
    const double A = 4.9 * 1416.0;
    const CResultInfo* ratio = FindBaseRow(j.Results(), "应力比");
    ASSERT_NE(ratio, nullptr);
    EXPECT_NEAR(ratio->m_dValue, 1592320.0 / A / 1.22 / 160.0, 1e-3);
    EXPECT_NEAR(ratio->m_dValue, 1.176, 1e-3);
    EXPECT_FALSE(ratio->m_bPassed);

    // 1200 kN: 1200e3 / 6938.4 / 1.22 = 141.76, 0.886 at the same leg.
    j.Force(LB_N) = 1200e3;
    EXPECT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    EXPECT_EQ(j.FilletWeld().GetH().toD(), 7.0);
    j.Generate();
    j.Check();
    EXPECT_NEAR(FindBaseRow(j.Results(), "应力比")->m_dValue, 1200e3 / A / 1.22 / 160.0, 1e-3);

    // A 10 web under 16 flanges: hf,max = 1.2 × 10 = 12 (the flange gave 19).
    j.ColumnEnd().SetSec(ISection(300, 300, 16, 16, 10), nullptr);
    j.InitEles();
    j.Generate();
    EXPECT_EQ(j.FilletWeld().GetMaxH().toD(), 12.0);
}
