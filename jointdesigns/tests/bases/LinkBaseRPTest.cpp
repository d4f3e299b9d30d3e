// The encased base: its defaults and record, the layout Generate gives, the
// checks with their book lines, the automatic design's steps and failures,
// and the shear of the encasement under tension.
#include <cmath>
#include <memory>

#include "BaseJointTestSupport.h"
#include "BaseRules.h"
#include "LinkBaseRP.h"
#include "Link_Base_H_RP.h"
#include "LinkSecI.h"
#include "SBCol.h"

namespace {

class EncasedBaseTest : public BaseTest {};

// An encased base around an I column, as the H type gives it.
class CTestEncased : public CLinkBaseRP {
public:
    explicit CTestEncased(double H = 300.0, double B = 300.0, double tf = 16.0, double tw = 10.0)
    {
        const CLine axis(0.0, 0.0, 0.0, 6000.0);
        column.SetLine(&axis);
        column.SetSec(ISection(H, B, tf, tf, tw), nullptr);
        Eles().AddEle(&column);
        Eles().Reset();
        SetColumn(&column);
    }
    CLinkSecI column;
};

bool Has(const std::string& text, const char* s)
{
    return text.find(s) != std::string::npos;
}

std::string FailedItems(const CLinkBase& j)
{
    std::string items;
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed)
            items += r.m_strItem.str() + "\n";
    return items;
}

size_t RowsOfKey(const CLinkBase& j, int key)
{
    size_t n = 0;
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == key)
            ++n;
    return n;
}

} // namespace

TEST_F(EncasedBaseTest, RoundingAnchorageAndShearRules)
{
    // Rod 24: 10 × ⌊60.99⌋ = 600, m = 630; bars of 25 need 880: 630 straight,
    // 300 turned; bars of 20 need 700: 240 turned (≥ 70); bars of 16 need
    // 560 and stay straight, turned exactly 0.
    EXPECT_EQ(baserules::EncasedRodLength(24.0), 600.0);
    struct {
        double D, vertical, turned;
    } bars[] = {{25.0, 630.0, 300.0}, {20.0, 630.0, 240.0}, {16.0, 560.0, 0.0}};
    for (const auto& c : bars) {
        double v = -1.0, t = -1.0;
        baserules::BarAnchorage(630.0, c.D, v, t);
        EXPECT_EQ(v, c.vertical) << c.D;
        EXPECT_EQ(t, c.turned) << c.D;
    }
    // Encasement steps always add: 180 → 185, 182 → 190, 185 → 190.
    EXPECT_EQ(baserules::EncasementStep(180.0), 185.0);
    EXPECT_EQ(baserules::EncasementStep(182.0), 190.0);
    EXPECT_EQ(baserules::EncasementStep(185.0), 190.0);
    // 3 × 600 in whole 100 mm; 3 × 510 = 1530 rounds up to 1600.
    EXPECT_EQ(baserules::EncasedDepth(600.0), 1800.0);
    EXPECT_EQ(baserules::EncasedDepth(510.0), 1600.0);

    // Tension raises the demand whatever the sign of V: N = −200 kN with
    // V = ±100 kN gives 180 kN both ways; compression leaves |V|.
    EXPECT_NEAR(CLinkBaseRP::EncasedShear(100e3, -200e3).toD(), 180e3, 1e-6);
    EXPECT_NEAR(CLinkBaseRP::EncasedShear(-100e3, -200e3).toD(), 180e3, 1e-6);
    EXPECT_NEAR(CLinkBaseRP::EncasedShear(-100e3, 200e3).toD(), 100e3, 1e-6);
    EXPECT_NEAR(CLinkBaseRP::EncasedShear(-100e3, 0.0).toD(), 100e3, 1e-6);
}

TEST_F(EncasedBaseTest, DefaultsRecordAndComparison)
{
    CLinkBaseRP j;
    EXPECT_EQ(j.GetColumnDrawLength().toD(), 1950.0);
    for (const CReal& e : {j.GetEncaseX1(), j.GetEncaseX2(), j.GetEncaseY1(), j.GetEncaseY2()})
        EXPECT_EQ(e.toD(), 180.0);
    EXPECT_TRUE(j.GetIsRigid());
    EXPECT_TRUE(j.AnchorGroup().AnchorRod().IsConstruct());
    EXPECT_EQ(j.Force(LB_VX).toD(), -171984.0);
    EXPECT_EQ(j.Force(LB_MY).toD(), -4.09178e8);
    // The stored element order: the shared six, then studs, bars, stirrups.
    EXPECT_EQ(j.ShearKey().GetRowKey(), 6);
    EXPECT_EQ(j.Studs().GetRowKey(), 7);
    EXPECT_EQ(j.Stirrups().GetRowKey(), 9);

    // An unset encasement concrete is stored as the library's default.
    ExpectKeyRoundTrip("Link.Base.RP", j);
    CLinkBaseRP back;
    CStream in = CStream::FromBytes(qdtest::SaveToBytes(j));
    back.Load(in);
    EXPECT_EQ(back.GetBeamConcrete().get(), GetLibData<CMats>(QD_TOOL_MATS)->GetDefaultConcrete().get());

    CLinkBaseRP other;
    other.CopyFrom(j);
    EXPECT_TRUE(other.Comp(j));
    other.SetEncase(180.0, 180.0, 180.0, 200.0);
    EXPECT_FALSE(other.Comp(j));
    // Equal values in another object are another concrete.
    other.CopyFrom(j);
    CPtr<CMatConcrete> twin(static_cast<CMatConcrete*>(j.GetBeamConcrete()->Clone()));
    other.SetBeamConcrete(twin);
    EXPECT_FALSE(other.Comp(j));
}

TEST_F(EncasedBaseTest, GenerateLaysOutStudsRodsAndStirrups)
{
    CTestEncased j;
    j.Studs().SetBoth(0);
    j.Studs().ResizeInsPt(4);
    j.InitEles();
    j.Generate();
    EXPECT_EQ(j.Studs().GetInsPtNum(), 2);
    EXPECT_EQ(j.Studs().GetInsPt(0).x.toD(), 150.0);
    EXPECT_EQ(j.Studs().GetInsPt(1).z.toD(), 50.0);
    j.Studs().SetBoth(1);
    j.Generate();
    EXPECT_EQ(j.Studs().GetInsPtNum(), 4);
    EXPECT_EQ(j.Studs().GetInsPt(2).y.toD(), 150.0);
    const double t = j.BasePlate().GetT().toD();
    EXPECT_EQ(j.BasePlate().GetInsPt(0).z.toD(), -t / 2.0);
    EXPECT_EQ(j.AnchorGroup().GetInsPt(0).z.toD(), 0.0);
    const double d = j.AnchorGroup().Getd().toD();
    EXPECT_EQ(j.AnchorGroup().AnchorRod().GetLength(-1).toD(), baserules::EncasedRodLength(d));
    EXPECT_EQ(j.Stirrups().GetInsPt(0).z.toD(), 1400.0);
}

TEST_F(EncasedBaseTest, ChecksWriteTheirRowsAndBook)
{
    CTestEncased j;
    j.InitEles();
    j.Generate();
    j.AutoDesign();
    // No leg carries this column's forces: the design leaves a leg of 0,
    // which the plate page refuses, and so does the joint; with a leg the
    // page takes, every chapter is written.
    EXPECT_EQ(j.InputRefusal(), CString("角焊缝高度不得小于或等于零！"));
    j.FilletWeld().SetH(8.0);
    j.Generate();
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    for (const char* s : {"基础梁混凝土采用", "基础埋深：", "混凝土外包尺寸信息：", "X向钢筋保护层厚度：C",
                          "实配箍筋：", "角焊缝验算", "底板下混凝土受压验算", "栓钉验算", "X向栓钉验算",
                          "Y向未布置栓钉，满足要求！", "钢筋验算", "外部混凝土抗剪验算"})
        EXPECT_TRUE(Has(book, s)) << s << "\n" << book;
    EXPECT_FALSE(Has(book, "内力分配"));
    const CResultInfos withBook = j.Results();
    // Without a writer the same rows.
    j.Check();
    ASSERT_EQ(j.Results().size(), withBook.size());
    for (size_t i = 0; i < withBook.size(); ++i) {
        EXPECT_EQ(j.Results()[i].m_strItem, withBook[i].m_strItem);
        EXPECT_EQ(j.Results()[i].m_dValue, withBook[i].m_dValue);
    }
    EXPECT_NE(FindBaseRow(j.Results(), "底板下混凝土验算"), nullptr);
    EXPECT_NE(FindBaseRow(j.Results(), "栓钉群验算"), nullptr);
    // Only the x studs are checked: the studs' rows name no y direction.
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey1 == j.Studs().GetRowKey()) {
            EXPECT_EQ(r.m_strItem.Find("Y向"), -1) << r.m_strItem.str();
        }
    }
    EXPECT_EQ(j.Check() != 0, j.IsAllPassed());

    // Butt-welded flanges without a web weld: the whole |N| on the flanges.
    j.SetWeldType(1);
    j.InitEles();
    j.Generate();
    j.FilletWeld().SetExist(0);
    const std::string butt = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    EXPECT_TRUE(Has(butt, "对接焊缝验算"));
    EXPECT_FALSE(Has(butt, "内力分配"));
    EXPECT_GT(RowsOfKey(j, j.FlangeWeld1().GetRowKey()), 0u);
    // With the web weld, the force is shared by areas over two flanges.
    j.FilletWeld().SetExist(1);
    j.Generate();
    const std::string shared = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    for (const char* s : {"内力分配", "上翼缘对接焊缝面积：A", "翼缘对接焊缝验算", "腹板角焊缝验算"})
        EXPECT_TRUE(Has(shared, s)) << s;
    EXPECT_FALSE(Has(shared, "左翼缘对接焊缝面积：A"));
}

TEST_F(EncasedBaseTest, StudShearUsesEachDirectionsLever)
{
    CTestEncased j(400.0, 300.0, 20.0, 10.0);
    j.Force(LB_MY) = 200e6;
    j.Force(LB_VX) = 100e3;
    j.Force(LB_MX) = 90e6;
    j.Force(LB_VY) = 50e3;
    // At 150 mm the shear's moment drops out: M over the lever h − t.
    j.SetEmbedDepth(150.0);
    EXPECT_NEAR(j.StudShear(0).toD(), 200e6 / (400.0 - 20.0), 1e-6);
    EXPECT_NEAR(j.StudShear(1).toD(), 90e6 / (300.0 - 10.0), 1e-6);
    // Above, the shear's moment adds whichever way it turns.
    j.SetEmbedDepth(1150.0);
    EXPECT_NEAR(j.StudShear(0).toD(), (200e6 + 100e3 * 1000.0) / 380.0, 1e-6);
    j.Force(LB_VX) = -100e3;
    EXPECT_NEAR(j.StudShear(0).toD(), (200e6 + 100e3 * 1000.0) / 380.0, 1e-6);
}

TEST_F(EncasedBaseTest, DesignOfAnHColumnPassesItsOwnCheck)
{
    // H400×300×10×16 on C30, N 1000, Vx 150, Vy 30, Mx 40, My 300 (kN, kN·m).
    CLink_Base_H_RP j;
    j.ColumnEnd().SetSec(ISection(400.0, 300.0, 16.0, 16.0, 10.0), nullptr);
    j.SetConcrete(Concrete("C30"));
    j.SetBeamConcrete(Concrete("C30"));
    j.InitEles();
    j.Generate();
    j.Force(LB_N) = 1000e3;
    j.Force(LB_VX) = 150e3;
    j.Force(LB_VY) = 30e3;
    j.Force(LB_MX) = 40e6;
    j.Force(LB_MY) = 300e6;
    j.SetMessage("");
    const bool designed = j.AutoDesign();
    j.Generate();
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    // What the design offers, its own check accepts; the bars then stand no
    // more than 200 apart.
    EXPECT_EQ(designed, j.IsAllPassed()) << j.GetMessage().str() << "\n" << FailedItems(j);
    EXPECT_TRUE(designed) << j.GetMessage().str() << "\n" << FailedItems(j);
    EXPECT_GT(j.MainBars().GetXNum(), 0);
    EXPECT_GT(j.MainBars().GetYNum(), 0);
    // The column's fillet joins its 16 mm flanges and 10 mm web to the 20 mm
    // plate: hf,max = 1.2 × 10 = 12, hf,min = 1.5 × √20 → 7 (GB 50017-2003
    // 8.2.7).
    EXPECT_EQ(j.FilletWeld().GetMaxH().toD(), 12.0);
    EXPECT_EQ(j.FilletWeld().GetMinH().toD(), 7.0);
    EXPECT_LE(j.FilletWeld().GetH().toD(), 12.0);

    // The studs' line prints the moment it divides: (300 + 150 × (1.5 −
    // 0.15)) × 10³/(400 − 16) = 1 308.594 kN.
    ASSERT_EQ(j.GetEmbedDepth().toD(), 1500.0);
    EXPECT_TRUE(Has(book, "=(300+150×(1.5-0.15))×10")) << book;
    EXPECT_TRUE(Has(book, "/(400-16)=1308.594kN")) << book;

    // Each stirrup row divides its own direction's shear: swapping Vx and Vy
    // scales the x ratio by 30/150.
    const auto stirrupX = [&j]() -> double {
        bool under = false;
        for (const CResultInfo& r : j.Results()) {
            under = under || r.m_strItem == CString("箍筋验算");
            if (under && r.m_strItem == CString("X向抗剪应力比"))
                return r.m_dValue;
        }
        ADD_FAILURE() << "no stirrup row";
        return 0.0;
    };
    const double atVx150 = stirrupX();
    j.Force(LB_VX) = 30e3;
    j.Force(LB_VY) = 150e3;
    j.Check();
    EXPECT_NEAR(stirrupX(), atVx150 * 30.0 / 150.0, 1e-9);
}

TEST_F(EncasedBaseTest, AutoDesignRaisesDepthAndEncasement)
{
    // A 600 deep column: the embedment becomes 1800.
    CTestEncased deep(600.0, 300.0, 16.0, 10.0);
    deep.InitEles();
    deep.Generate();
    // A bare column end has no weld lines to size, so the design's verdict
    // is not what this looks at.
    deep.AutoDesign();
    EXPECT_EQ(deep.GetEmbedDepth().toD(), 1800.0);
    EXPECT_EQ(deep.BasePlate().GetT().toD(), 20.0);
    // The cage's outer sizes follow the encasement.
    EXPECT_EQ(deep.MainBars().GetLx().toD(), (deep.GetEncaseX1() + deep.GetEncaseX2()).toD() + 600.0);

    // A thicker encasement stays; a thinner one becomes the rounded need.
    CTestEncased j;
    j.InitEles();
    j.Generate();
    j.SetEncase(400.0, 10.0, 400.0, 10.0);
    j.AutoDesign();
    EXPECT_EQ(j.GetEncaseX1().toD(), 400.0);
    EXPECT_EQ(j.GetEncaseY1().toD(), 400.0);
    const double cx = j.MainBars().GetCx().toD();
    const double ax =
        std::max((j.BasePlate().GetLx().toD() - 300.0) / 2.0 + cx + 30.0, j.Studs().GetPinNail(0)->GetH().toD() + 30.0);
    EXPECT_EQ(j.GetEncaseX2().toD(), baserules::EncasementStep(ax));
    // No y studs on an H column: y is not raised by the stud height.
    const double ay = (j.BasePlate().GetLy().toD() - 300.0) / 2.0 + j.MainBars().GetCy().toD() + 30.0;
    EXPECT_EQ(j.GetEncaseY2().toD(), baserules::EncasementStep(ay));
}

TEST_F(EncasedBaseTest, AutoDesignFailures)
{
    // Stirrups that cannot carry the shear fail at once.
    {
        CTestEncased j;
        j.InitEles();
        j.Generate();
        j.Force(LB_VX) = 5e7;
        EXPECT_FALSE(j.AutoDesign());
        EXPECT_EQ(j.GetMessage().str().rfind(CLinkBaseRP::kShearFailure, 0), 0u) << j.GetMessage().str();
        // Depth and encasement have changed before the stirrups fail: the
        // editor's backup is what restores them.
        CTestEncased k;
        k.InitEles();
        k.Generate();
        k.Force(LB_VX) = 5e7;
        k.SetEncase(100.0, 100.0, 100.0, 100.0);
        k.SetEmbedDepth(300.0);
        EXPECT_FALSE(k.AutoDesign());
        EXPECT_NE(k.GetEmbedDepth().toD(), 300.0);
    }
    // A weld that cannot be designed keeps its message and fails the design
    // even with stirrups and bars designed: its check fails.
    {
        CTestEncased j;
        j.SetConcrete(Concrete("C80"));
        j.InitEles();
        j.Generate();
        j.Force(LB_N) = 9000e3;
        j.Force(LB_MX) = 1e6;
        j.Force(LB_MY) = 1e6;
        EXPECT_FALSE(j.AutoDesign());
        EXPECT_EQ(j.GetMessage().str().rfind(CLinkColumn::kWeldFailure, 0), 0u) << j.GetMessage().str();
    }
    // Studs that cannot take the shear's moment keep their message and fail
    // the design too.
    {
        CTestEncased j;
        j.InitEles();
        j.Generate();
        j.Force(LB_MX) = 1e6;
        j.Force(LB_MY) = 0.0;
        j.Force(LB_VY) = 0.0;
        j.Force(LB_N) = 300e3;
        j.Force(LB_VX) = 1500e3;
        j.SetEncase(900.0, 900.0, 900.0, 900.0);
        j.SetEmbedDepth(3000.0);
        EXPECT_FALSE(j.AutoDesign());
        EXPECT_EQ(j.GetMessage().str().rfind(CLinkBaseRP::kStudXFailure, 0), 0u) << j.GetMessage().str();
    }
    // Without a column nothing is designed.
    {
        CLinkBaseRP bare;
        EXPECT_FALSE(bare.AutoDesign());
        EXPECT_TRUE(NamesFailingRow(bare, CLinkColumn::kNoSection));
    }
    // A plate that does not bear fails the design with a row naming it.
    {
        CTestEncased j;
        j.InitEles();
        j.Generate();
        j.Force(LB_N) = 1e9;
        EXPECT_FALSE(j.AutoDesign());
        EXPECT_EQ(j.GetMessage().str().rfind(CLinkColumn::kPlateFailure, 0), 0u) << j.GetMessage().str();
        const CResultInfo* row = FindBaseRow(j.Results(), "底板设计");
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->m_bPassed);
        EXPECT_EQ(row->m_nKey1, j.BasePlate().GetRowKey());
    }
}

namespace {

bool HasLine(const CGraph& g, double x1, double y1, double x2, double y2)
{
    for (const CGLine* l : Lines(g)) {
        const CLine s = l->toLine();
        if (std::fabs(s.GetStPt().x.toD() - x1) < 1e-6 && std::fabs(s.GetStPt().y.toD() - y1) < 1e-6 &&
            std::fabs(s.GetEdPt().x.toD() - x2) < 1e-6 && std::fabs(s.GetEdPt().y.toD() - y2) < 1e-6)
            return true;
    }
    return false;
}

size_t CountType(const CGraph& g, const char* type)
{
    size_t n = 0;
    for (const CGEle* e : g.GetChildren())
        if (e->GetType() == CString(type))
            ++n;
    return n;
}

} // namespace

TEST_F(EncasedBaseTest, DrawingOfBothViews)
{
    CTestEncased j;
    j.InitEles();
    j.Generate();
    j.AutoDesign();
    j.SetEncase(180.0, 180.0, 180.0, 180.0);
    j.SetEmbedDepth(1500.0);
    // A leg the page takes (the design leaves none for this column).
    j.FilletWeld().SetH(8.0);
    j.Generate();
    // Plan: the encasement 180 beyond the 300 × 300 column on every side.
    CPtr<CGraph> plan = JointGraph();
    j.DrawMain(plan, 3, 0);
    j.DrawText(plan, 3, 0);
    // The outline is placed by the section's reference point: its offsets
    // from the outline in x (id 27) and y (id 26).
    const double cx = j.column.Get(SEC_CX).toD(), cy = j.column.Get(SEC_CY).toD();
    const double xL = -180.0 - cy, xR = 180.0 - cy + 300.0, yB = -180.0 - cx, yT = 180.0 + 300.0 - cx;
    EXPECT_TRUE(HasLine(*plan, xL, yT, xL, yB));
    EXPECT_TRUE(HasLine(*plan, xL, yB, xR, yB));
    EXPECT_TRUE(HasLine(*plan, xR, yT, xL, yT));
    EXPECT_EQ(xR - xL, 660.0);
    EXPECT_EQ(yT - yB, 660.0);
    // Left view: 1500 high.
    CPtr<CGraph> left = JointGraph();
    left->AddLayer(CLayer("ReinForce", 0xFFFFFF, 0, 0.25));
    j.DrawMain(left, 3, 1);
    j.DrawText(left, 3, 1);
    EXPECT_TRUE(HasLine(*left, xL, 0.0, xL, 1500.0));
    EXPECT_TRUE(HasLine(*left, xL, 1500.0, xR, 1500.0));
    // Each outer main bar runs whole from 1450 down to the plate at 0, not
    // only over its anchorage length.
    int bars = 0;
    for (const CGEle* e : left->GetChildren()) {
        if (!e->GetLayer() || e->GetLayer()->GetName() != CString("ReinForce"))
            continue;
        ++bars;
        const CRt2D r = e->GetRt2D();
        EXPECT_NEAR(std::min(r.top.toD(), r.bottom.toD()), 0.0, 1e-6);
        EXPECT_NEAR(std::max(r.top.toD(), r.bottom.toD()), 1450.0, 1e-6);
    }
    EXPECT_EQ(bars, 2);
    // A turned length of 0 anchors straight, with no bend.
    j.MainBars().SetTurnLenX(0.0);
    CPtr<CGraph> straight = JointGraph();
    j.DrawText(straight, 3, 1);
    CPtr<CGraph> bent = JointGraph();
    j.MainBars().SetTurnLenX(240.0);
    j.DrawText(bent, 3, 1);
    EXPECT_EQ(CountType(*bent, "GEle.GArc"), CountType(*straight, "GEle.GArc") + 1);
    // Other views get no text.
    CPtr<CGraph> other = JointGraph();
    j.DrawText(other, 3, 2);
    EXPECT_TRUE(other->GetChildren().empty());

    ExpectBookAndDrawing(j, {"外部混凝土抗剪验算", "钢筋验算", "栓钉验算", "底板下混凝土受压验算"});
}

TEST_F(EncasedBaseTest, PlanLabelsAndStudDimensions)
{
    CTestEncased j;
    j.InitEles();
    j.Generate();
    j.AutoDesign();
    j.Generate();
    j.MainBars().SetXNum(2);
    j.MainBars().SetYNum(3);
    auto plan = [&](int d1, int d2, int d3) {
        CPtr<CSBCol> scheme(new CSBCol);
        scheme->SetDiameter1(d1);
        scheme->SetDiameter2(d2);
        scheme->SetDiameter3(d3);
        j.MainBars().SetSBCol(scheme);
        CPtr<CGraph> g = JointGraph();
        j.DrawText(g, 3, 0);
        return CountByLayer(*g);
    };
    // One label of all 2 × (2 + 3) + 4 = 14 bars when the diameters agree;
    // the corner bars' label and one text a face otherwise.
    std::map<std::string, int> same = plan(25, 25, 25);
    EXPECT_EQ(same["GEle.GLLStr Text"], 1);
    EXPECT_EQ(same["GEle.Text Text"], 0);
    std::map<std::string, int> mixed = plan(20, 22, 25);
    EXPECT_EQ(mixed["GEle.GLLStr Text"], 1);
    EXPECT_EQ(mixed["GEle.Text Text"], 2);
    // A face without middle bars is not labelled "0Ф20".
    j.MainBars().SetXNum(0);
    EXPECT_EQ(plan(20, 22, 25)["GEle.Text Text"], 1);
    j.MainBars().SetXNum(2);

    // Studs in y add their dimensions at the top.
    const int withoutY = same["GEle.Dim Dim"];
    j.Studs().SetBoth(1);
    j.Studs().SetColNum(4, 1);
    j.Generate();
    EXPECT_EQ(plan(25, 25, 25)["GEle.Dim Dim"], withoutY + 3);
}
