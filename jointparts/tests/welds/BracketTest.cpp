// The column bracket through its handle: parameters, the kind that follows
// the section, records by key, identifiers, the geometry against the column,
// the weld outline, the checks and the column stiffeners.
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../ends/EndTestSupport.h"
#include "BracketHandle.h"
#include "LEleTable.h"
#include "LinkSecI.h"
#include "ReadBack.h"
#include "StoredReal.h"
#include "WeldFillet.h"

namespace {

// A column through the origin: the member end above points up, the one
// below points down; flanges 20 thick at x = ±250, inner faces ±230.
struct BracketColumn {
    CLinkSecI upper, lower;
    explicit BracketColumn(const CPtr<CSecBase>& sec = ISection(500, 300, 20, 20, 10))
    {
        const CLine up(0, 0, 0, 4500), down(0, 0, 0, -4500);
        upper.SetSec(sec, &up);
        lower.SetSec(sec, &down);
    }
};

// Bracket parameters with an I section of the sizes.
BRACKET_PARAM IParam(double H, double B, double tf, double tw, int dir = 1, double levelUp = 0)
{
    BRACKET_PARAM p;
    p.SetSec(ISection(H, B, tf, tf, tw));
    p.SetDirection(dir);
    p.SetLevelUp(levelUp);
    return p;
}

// A generated bracket on the column (twice, so that a computed rib height
// is final).
void Place(CBracketHandle& h, const BRACKET_PARAM& p, const BracketColumn& c)
{
    h.SetParameter(p);
    h.SetRelation(&c.upper, &c.lower);
    h.Generate();
    h.Generate();
}

} // namespace

using BracketTest = JointTest;

TEST_F(BracketTest, ParameterDefaultsComparisonAndSharedSection)
{
    BRACKET_PARAM p;
    EXPECT_EQ(p.GetDirection(), 1);
    EXPECT_EQ(p.GetLevelUp(), 0.0);
    EXPECT_FALSE(p.GetSec());
    EXPECT_EQ(p.GetN(), 500000.0);
    EXPECT_EQ(p.GetH1(), 250.0);
    EXPECT_EQ(p.GetLUp(), 300.0);
    EXPECT_EQ(p.GetLDnCut(), 50.0);
    EXPECT_EQ(p.GetLN(), 200.0);

    BRACKET_PARAM q(p);
    EXPECT_TRUE(q == p);
    q.SetLDnCut(0);
    EXPECT_FALSE(q == p);
    q.SetDirection(CReal(120.0));
    EXPECT_EQ(q.GetLevelUp(), 120.0);
    EXPECT_EQ(q.GetDirection(), 1);

    BRACKET_PARAM a = IParam(500, 300, 16, 10);
    BRACKET_PARAM b(a);
    a.GetSec()->Set(SEC_H, 600);
    EXPECT_EQ(b.GetH(), 600.0);
    EXPECT_EQ(a.GetWebH(), 600.0 - 32.0);
}

TEST_F(BracketTest, HandleFollowsTheSectionsShapeAndAnswersWithoutABracket)
{
    CBracketHandle h;
    EXPECT_EQ(h.GetType(), "LEle.BracketI");
    BRACKET_PARAM box;
    box.SetSec(BoxSection(500, 300, 12, 16));
    h.SetParameter(box);
    EXPECT_EQ(h.GetType(), "LEle.BracketX");
    EXPECT_EQ(h.GetDesc(), "LEle.BracketX");
    h.SetParameter(IParam(500, 300, 16, 10));
    EXPECT_EQ(h.GetType(), "LEle.BracketI");
    EXPECT_EQ(h.GetBracketType(), -1);

    CBracketHandle plain("LEle.Bracket");
    plain.SetParameter(IParam(500, 300, 16, 10));
    EXPECT_EQ(plain.GetType(), "LEle.Bracket");
    plain.SetParameter(box);
    EXPECT_EQ(plain.GetType(), "LEle.BracketX");

    CBracketHandle none("LEle.NoSuchBracket");
    EXPECT_EQ(none.GetType(), "LEle.BracketHandle");
    EXPECT_EQ(none.GetDirection(), 0);
    EXPECT_TRUE(none.AutoDesign());
    EXPECT_TRUE(none.Check());
    CBracketHandle noneCopy(none);
    EXPECT_TRUE(noneCopy == none);
}

TEST_F(BracketTest, RecordsByKeyReadBackAsTheKindTheSectionNames)
{
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString("LEle.BracketHandle")));
    CBracketHandle* h = dynamic_cast<CBracketHandle*>(obj.get());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->GetType(), "LEle.BracketI");
    for (const char* key : {"LEle.Bracket", "LEle.BracketI", "LEle.BracketX"}) {
        std::unique_ptr<CObj> b(CObjCreator::Inst().Create(CString(key)));
        ASSERT_TRUE(b) << key;
        EXPECT_EQ(b->GetType(), key);
    }

    BracketColumn c;
    BRACKET_PARAM box;
    box.SetSec(BoxSection(500, 300, 12, 16));
    h->SetID(30);
    h->SetParameter(box);
    h->SetID();
    h->SetRelation(&c.upper, &c.lower);
    h->Generate();
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(*h);

    CBracketHandle back;
    qdtest::ReadBack(*h, back);
    EXPECT_EQ(back.GetType(), "LEle.BracketX");
    BRACKET_PARAM read;
    back.GetParameter(read);
    EXPECT_EQ(read.GetSecType(), "Sec.Base.Box");
    EXPECT_EQ(read.GetB1(), 300.0);
    EXPECT_TRUE(back == *h);
    EXPECT_EQ(qdtest::SaveToBytes(back), bytes);
    EXPECT_EQ(back.GetWeld()->GetID(), 31);

    // The plain bracket's record has no section.
    CBracketHandle plain("LEle.Bracket");
    CBracketHandle plainBack("LEle.Bracket");
    qdtest::ReadBack(plain, plainBack);
    EXPECT_TRUE(plainBack == plain);
    EXPECT_EQ(qdtest::SaveToBytes(plainBack), qdtest::SaveToBytes(plain));

    std::unique_ptr<CObj> copy(h->Clone());
    EXPECT_TRUE(copy->Comp(*h));
}

// The side a bracket projects to picks the corners of its flanges the
// layout reads; a record holding any side but 1 or -1 is refused naming it,
// where it once read past the flanges' corners when the joint was laid out.
TEST_F(BracketTest, RecordWithASideOtherThanLeftOrRightIsRefusedNamingIt)
{
    for (int dir : {1, -1}) {
        const BRACKET_PARAM p = IParam(400, 200, 12, 8, dir);
        BRACKET_PARAM copy = p;
        std::vector<uint8_t> bytes = qdtest::SaveToBytes(copy);
        BRACKET_PARAM back;
        CStream in = CStream::FromBytes(bytes);
        back.Load(in);
        EXPECT_EQ(back.GetDirection(), dir);
    }
    for (int32_t stored : {0, 3, -3, 2147483647}) {
        BRACKET_PARAM p = IParam(400, 200, 12, 8);
        std::vector<uint8_t> bytes = qdtest::SaveToBytes(p);
        std::memcpy(bytes.data(), &stored, 4); // the side leads the record
        TakeRefusedReal();
        BRACKET_PARAM back;
        CStream in = CStream::FromBytes(bytes);
        EXPECT_THROW(back.Load(in), const char*) << stored;
        EXPECT_EQ(TakeRefusedReal().str(),
                  "牛腿方向的存储值为" + std::to_string(stored) + "，只能为1（向右）或-1（向左）");
    }
}

TEST_F(BracketTest, RelationsNumberThePartsAndCopiesComeWithoutThem)
{
    BracketColumn c;
    CBracketHandle h;
    h.SetID(100);
    h.SetID();
    h.SetRelation(&c.upper, &c.lower);
    EXPECT_EQ(h.GetWeld()->GetID(), 101);
    EXPECT_EQ(h.GetFlangeTop()->GetID(), 102);
    EXPECT_EQ(h.GetFlangeBottom()->GetID(), 103);
    EXPECT_EQ(h.GetWeb()->GetID(), 104);
    BRACKET_PARAM p;
    h.GetParameter(p);
    EXPECT_EQ(p.GetRib().GetID(), 0);
    EXPECT_EQ(h.GetWeld()->GetLinkBan1(), &c.lower.LinkBan3());

    EXPECT_EQ(h.GetWeb()->GetPtNum(), 5);
    EXPECT_EQ(h.GetFlangeTop()->GetPtNum(), 4);
    EXPECT_EQ(h.GetWeld()->GetLineNum(), 8);
    CBracketHandle x("LEle.BracketX");
    EXPECT_EQ(x.GetWeb()->GetPtNum(), 4);
    EXPECT_EQ(x.GetWeb()->GetInsPtNum(), 2);
}

TEST_F(BracketTest, PlatesLieOnTheColumnFaceAndFollowTheCut)
{
    BracketColumn c;
    const double face = 250.0;
    CBracketHandle h;
    BRACKET_PARAM p = IParam(500, 300, 20, 10);
    Place(h, p, c);
    // LevelUp 0 is not above the origin: the lower column's face.
    EXPECT_EQ(h.GetFlangeTop()->Pt(3), CPt2D(face, 0));
    EXPECT_EQ(h.GetFlangeTop()->Pt(0), CPt2D(face, -20));
    EXPECT_EQ(h.GetFlangeTop()->Pt(2), CPt2D(face + 300, 0));
    // The lower flange at depth H, 50 short of the tip; the web rises to H1.
    EXPECT_EQ(h.GetFlangeBottom()->Pt(1), CPt2D(face + 250, -500));
    EXPECT_EQ(h.GetFlangeBottom()->Pt(2), CPt2D(face + 250, -480));
    EXPECT_EQ(h.GetFlangeBottom()->Pt(0), CPt2D(face, -500));
    EXPECT_EQ(h.GetWeb()->Pt(2), CPt2D(face + 300, -250));
    EXPECT_EQ(h.GetFlangeTop()->GetT(), 300.0);
    EXPECT_EQ(h.GetWeb()->GetT(), 10.0);
    EXPECT_EQ(h.GetLoadArm(), 200.0);

    // The weld outline of the I section at the face.
    ASSERT_EQ(h.GetWeld()->GetLineNum(), 8);
    EXPECT_EQ(h.GetWeld()->GetLine(0), CLine(150, 250, -150, 250));
    EXPECT_EQ(h.GetWeld()->GetLine(1), CLine(-150, 230, -5, 230));
    EXPECT_EQ(h.GetWeld()->GetLine(3), CLine(-5, 230, -5, -230));
    EXPECT_EQ(h.GetWeld()->GetLine(7), CLine(150, -250, -150, -250));
    EXPECT_EQ(h.GetWeld()->GetInsPt(0), CPt3D(250, 0, 0));

    // The rib between the flanges under the load, its height the clear
    // distance there.
    BRACKET_PARAM q;
    h.GetParameter(q);
    const CLinkBanRect& rib = q.GetRib();
    ASSERT_EQ(rib.GetInsPtNum(), 2);
    EXPECT_EQ(rib.GetLy(), 460.0);
    EXPECT_EQ(rib.GetLx(), 135.0);
    EXPECT_EQ(rib.GetInsPt(0).x, face + 200);

    // Above the origin both column corners lie on the upper column's face.
    p.SetLevelUp(500);
    Place(h, p, c);
    EXPECT_EQ(h.GetFlangeTop()->Pt(3), CPt2D(face, 500));
    EXPECT_EQ(h.GetFlangeTop()->Pt(0), CPt2D(face, 480));

    // No cut: the lower flange slopes to depth H1 at the tip.
    p.SetLevelUp(0);
    p.SetLDnCut(0);
    Place(h, p, c);
    EXPECT_EQ(h.GetFlangeBottom()->Pt(1), CPt2D(face + 300, -250));
    EXPECT_EQ(h.GetFlangeBottom()->Pt(0).y, -500.0);

    // Facing -x.
    p.SetDirection(-1);
    Place(h, p, c);
    EXPECT_EQ(h.GetFlangeTop()->Pt(1), CPt2D(-face, 0));
    EXPECT_EQ(h.GetFlangeTop()->Pt(2), CPt2D(-face - 300, 0));
    EXPECT_EQ(h.GetLoadArm(), -200.0);
}

TEST_F(BracketTest, BoxBracketRunsAtFullDepthWithARectangularWeld)
{
    BracketColumn c;
    CBracketHandle h("LEle.BracketX");
    BRACKET_PARAM p;
    p.SetSec(BoxSection(500, 300, 12, 16));
    p.GetRib().SetLy(400);
    Place(h, p, c);
    EXPECT_EQ(h.GetFlangeBottom()->Pt(1), CPt2D(550, -500));
    EXPECT_EQ(h.GetFlangeBottom()->Pt(2), CPt2D(550, -484));
    ASSERT_EQ(h.GetWeld()->GetLineNum(), 4);
    EXPECT_EQ(h.GetWeld()->GetLine(1), CLine(-150, 250, -150, -250));
    h.GetParameter(p);
    EXPECT_EQ(p.GetRib().GetLx(), 300.0 - 24.0);
    EXPECT_EQ(p.GetRib().GetInsPtNum(), 1);

    LMEM_IN_TABLE bill;
    h.CreateTableItem(bill, 0);
    ASSERT_EQ(bill.m_Eles.size(), 4u);
    EXPECT_EQ(bill.m_Eles[2].m_nCount2, 1);
    EXPECT_EQ(bill.m_Eles[3].m_nCount2, 0);
    p.GetRib().SetExist(0);
    h.SetParameter(p);
    bill.m_Eles.clear();
    h.CreateTableItem(bill, 0);
    EXPECT_EQ(bill.m_Eles.size(), 3u);
}

TEST_F(BracketTest, CheckOfTheSectionAtTheColumnFace)
{
    // F 500 kN at 200 mm: M 100 kN·m. The I section 500 × 300 × 16 × 10 of
    // Q235 (f 215): W = I/(H/2) with I = (B·H³ − (B − tw)·hw³)/12.
    BracketColumn c;
    CBracketHandle h;
    BRACKET_PARAM p = IParam(500, 300, 16, 10);
    const double W = (300.0 * std::pow(500.0, 3) - 290.0 * std::pow(468.0, 3)) / 12.0 / 250.0;
    Place(h, p, c);
    ASSERT_TRUE(h.AutoDesign());
    bool ok = false;
    const std::string book = sectest::Book([&](COutput& out) {
        h.SetOutput(&out);
        ok = h.Check();
        h.SetOutput(nullptr);
    });
    EXPECT_TRUE(ok);
    const CResultInfo* r = Row(h, "抗拉应力比");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->m_dValue, 1.0e8 / W / 215.0, 1e-9);
    EXPECT_EQ(r->m_strValue, CString::Formatted("%.2f", 1.0e8 / W / 215.0));
    EXPECT_EQ(r->m_nKey1, h.GetFlangeTop()->GetRowKey());
    EXPECT_TRUE(sectest::Has(book, "牛腿所受集中力：F=500")) << book;
    EXPECT_TRUE(sectest::Has(book, "=100 kN·m")) << book;
    EXPECT_TRUE(sectest::Has(book, " <= 215")) << book;
    EXPECT_NE(Row(h, "牛腿翼缘板验算"), nullptr);

    // W 1.0e6 mm³ given as the section's own value: σ 100, ratio 0.47.
    CBracketHandle given;
    BRACKET_PARAM g = IParam(500, 300, 16, 10);
    g.GetSec()->Get(SEC_H);
    g.GetSec()->Set(SEC_WX, 1.0e6);
    Place(given, g, c);
    given.AutoDesign();
    const std::string gbook = sectest::Book([&](COutput& out) {
        given.SetOutput(&out);
        EXPECT_TRUE(given.Check());
        given.SetOutput(nullptr);
    });
    EXPECT_EQ(Row(given, "抗拉应力比")->m_strValue, "0.47");
    EXPECT_TRUE(sectest::Has(gbook, "=100 N/mm")) << gbook;

    // A failing row makes the check fail: a weld never sized, or a section
    // too weak.
    CBracketHandle unsized;
    Place(unsized, p, c);
    EXPECT_FALSE(unsized.Check());
    p.SetN(3.0e6);
    Place(h, p, c);
    h.AutoDesign();
    EXPECT_FALSE(h.Check());
    EXPECT_FALSE(Row(h, "抗拉应力比")->m_bPassed);
}

TEST_F(BracketTest, WebShearAndReducedStressAtTheColumnFace)
{
    // I 400 × 200 × 14 × 14 × 10 of Q235, F at 200 mm from the face. By hand
    // (GB 50017-2003 4.1.2, 4.1.4): I = (200·400³ − 190·372³)/12 = 2.5158e8,
    // S = 200·14·193 + 10·186·93 = 713 380, S1 = 200·14·193 = 540 400.
    // F 600 kN: τmax = 600e3·713380/(2.5158e8·10) = 170.1 > fv 125 (1.361);
    // σ1 = 1.2e8·186/I = 88.72, τ1 = 128.9, √(σ1² + 3τ1²) = 240.1 > 1.1·215.
    // F 300 kN: half of both, every row passes.
    const double I = (200.0 * std::pow(400.0, 3) - 190.0 * std::pow(372.0, 3)) / 12.0;
    const double S = 200.0 * 14.0 * 193.0 + 10.0 * 186.0 * 93.0, S1 = 200.0 * 14.0 * 193.0;
    ASSERT_NEAR(I, 2.5158e8, 1e4);
    ASSERT_DOUBLE_EQ(S, 713380.0);
    BracketColumn c(ISection(400, 300, 16, 16, 10));
    const struct {
        double F, tau, tauRatio, reduced;
        bool passed;
    } cases[] = {{600e3, 170.1, 1.361, 240.1, false}, {300e3, 85.06, 0.680, 120.1, true}};
    for (const auto& k : cases) {
        CBracketHandle h;
        BRACKET_PARAM p = IParam(400, 200, 14, 10);
        p.SetN(k.F);
        Place(h, p, c);
        h.AutoDesign();
        const std::string book = sectest::Book([&](COutput& out) {
            h.SetOutput(&out);
            h.Check();
            h.SetOutput(nullptr);
        });
        const double tau = k.F * S / (I * 10.0);
        const double s1 = k.F * 200.0 * 186.0 / I, t1 = k.F * S1 / (I * 10.0);
        const double reduced = std::sqrt(s1 * s1 + 3.0 * t1 * t1);
        EXPECT_NEAR(tau, k.tau, 0.1);
        EXPECT_NEAR(reduced, k.reduced, 0.2);
        const CResultInfo* shear = Row(h, "抗剪应力比");
        const CResultInfo* red = Row(h, "折算应力比");
        ASSERT_NE(shear, nullptr) << k.F << "\n" << book;
        ASSERT_NE(red, nullptr) << k.F;
        EXPECT_NEAR(shear->m_dValue, tau / 125.0, 1e-6) << k.F;
        EXPECT_NEAR(shear->m_dValue, k.tauRatio, 0.001) << k.F;
        EXPECT_NEAR(red->m_dValue, reduced / 236.5, 1e-6) << k.F;
        EXPECT_EQ(shear->m_bPassed, k.passed) << k.F;
        EXPECT_EQ(red->m_bPassed, k.passed) << k.F;
        EXPECT_EQ(shear->m_nKey1, h.GetWeb()->GetRowKey());
        EXPECT_NE(Row(h, "牛腿腹板验算"), nullptr);
        EXPECT_TRUE(sectest::Has(book, "牛腿腹板承载力验算")) << book;
        EXPECT_TRUE(sectest::Has(book, k.passed ? " <= 236.5" : " > 236.5")) << book;
        EXPECT_EQ(h.Check(), k.passed) << k.F;
    }
}

TEST_F(BracketTest, WeldLegIsBoundByTheBracketWeb)
{
    // The weld joins the 16 mm column flange to the bracket's 14 mm flanges
    // and 10 mm web (GB 50017-2003 8.2.7): hf,max = 1.2·10 = 12, hf,min =
    // 1.5·√16 = 6; a 13 mm leg fails.
    BracketColumn c(ISection(400, 300, 16, 16, 10));
    CBracketHandle h;
    BRACKET_PARAM p = IParam(400, 200, 14, 10);
    p.SetN(300e3);
    Place(h, p, c);
    ASSERT_TRUE(h.AutoDesign());
    CWeldFillet* weld = h.GetWeld();
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(weld->GetMaxH().toD(), 12.0);
    EXPECT_EQ(weld->GetMinH().toD(), 6.0);
    EXPECT_LE(weld->GetH().toD(), 12.0);
    weld->SetH(13.0);
    EXPECT_FALSE(h.Check());
}

TEST_F(BracketTest, PlainBracketChecksItsFlangeWidthAgainstTheColumn)
{
    // The plain bracket lays out nothing: its flanges keep their 10 mm
    // width setting, one row when both are alike.
    BracketColumn c(ISection(500, 250, 20, 20, 10));
    CBracketHandle h("LEle.Bracket");
    h.SetRelation(&c.upper, &c.lower);
    h.CheckConstruct();
    CBracketHandle i;
    i.SetRelation(&c.upper, &c.lower);
    i.CheckConstruct();
    h.Check();
    const CResultInfo* r = Row(h, "牛腿上翼缘板宽度为10.00");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->m_bPassed);
    EXPECT_EQ(r->m_dLimit, 250.0);
    EXPECT_EQ(Row(h, "牛腿下翼缘板宽度为10.00"), nullptr);
    i.Check();
    EXPECT_EQ(Row(i, "牛腿上翼缘板宽度为10.00"), nullptr);
}

TEST_F(BracketTest, ColumnStiffenersLevelWithTheFlanges)
{
    BracketColumn c;
    CBracketHandle h;
    Place(h, IParam(500, 300, 20, 10), c);
    CLinkBanSec top, bottom;
    h.InterSecRibBanInCol(top, bottom);
    EXPECT_EQ(top.Pt(0), CPt2D(-230, -20));
    EXPECT_EQ(top.Pt(1), CPt2D(230, -20));
    EXPECT_EQ(top.Pt(2).y, 0.0);
    EXPECT_EQ(std::fabs(top.Pt(2).x.toD()), 230.0);
    EXPECT_EQ(bottom.Pt(0).y, -500.0);
    EXPECT_EQ(bottom.Pt(2).y, -480.0);
    EXPECT_EQ(top.GetT(), 135.0);
    EXPECT_EQ(bottom.GetT(), 135.0);

    // Two brackets facing each other at one level share their stiffeners.
    CBracketHandle left;
    Place(left, IParam(500, 300, 20, 10, -1), c);
    CLinkBanSec s[4];
    h.InterSecRibBanInCol(s[0], s[1], s[2], s[3], left);
    EXPECT_EQ(s[0].IsExist(), 0);
    EXPECT_EQ(s[1].IsExist(), 0);
    EXPECT_EQ(s[2].IsExist(), 1);
    EXPECT_EQ(s[3].IsExist(), 1);

    // 200 apart: every flange keeps its own.
    CBracketHandle high;
    Place(high, IParam(500, 300, 20, 10, -1, 200), c);
    h.InterSecRibBanInCol(s[0], s[1], s[2], s[3], high);
    for (const CLinkBanSec& x : s)
        EXPECT_EQ(x.IsExist(), 1);
}

TEST_F(BracketTest, DrawingOutlinesDimensionsMarksAndWeldTag)
{
    BracketColumn c;
    struct Case {
        const char* key;
        double cut;
        int dims;
    };
    // I with a cut: Tf1, H1 − Tf1, H − H1 − Tf2, Tf2, the overall depth, the
    // lower flange, the cut, the overall length and the rib's two. I
    // sloped: Tf1, H1 − Tf1 − Tf2, Tf2, the rest, the overall depth, the
    // flange and the rib's two. Box: six.
    for (const Case& k : {Case{"LEle.BracketI", 50, 10}, Case{"LEle.BracketI", 0, 8}, Case{"LEle.BracketX", 0, 6}}) {
        CBracketHandle h{CString(k.key)};
        BRACKET_PARAM p;
        if (CString(k.key) == "LEle.BracketX")
            p.SetSec(BoxSection(500, 300, 12, 16));
        else
            p = IParam(500, 300, 20, 10);
        p.SetLDnCut(k.cut);
        p.GetRib().SetLy(400);
        p.GetRib().SetSBan(10, CPtr<CMatSteel>());
        Place(h, p, c);
        h.AutoDesign();

        CPtr<CGraph> g = JointGraph();
        g->SetCurLayer(CString("Axis"));
        h.OutputGraph(g, 3, 0, false);
        h.GenDim(g, 3, 0);
        std::map<std::string, int> n = CountByLayer(*g);
        EXPECT_EQ(n["GEle.Dim Dim"], k.dims) << k.key << " " << k.cut;
        EXPECT_GT(n["GEle.GLine Pannel"], 0);
        for (int mode : {0, 1, 2, 4})
            h.GenText(g, c.upper, mode, 0);
        EXPECT_EQ(CountByLayer(*g), n) << "only the drawing sheet gets the marks";
        h.GenText(g, c.upper, 3, 0);
        EXPECT_EQ(g->GetCurLayer()->GetName(), "Axis");
        n = CountByLayer(*g);
        EXPECT_EQ(n["GEle.GLLStr Text"], 4) << k.key;
        EXPECT_EQ(n["GEle.WeldFilletEndTag Text"], 1) << k.key;

        const std::string audit = AuditDxf(*g);
        EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
        EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << audit;
        std::istringstream in(audit);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("COUNT ", 0) != 0)
                continue;
            EXPECT_TRUE(sectest::Has(line, " Pannel ") || sectest::Has(line, " Dim ") || sectest::Has(line, " Text "))
                << line;
        }
    }

    // A plain bracket dimensions nothing.
    CBracketHandle plain("LEle.Bracket");
    CPtr<CGraph> g = JointGraph();
    plain.GenDim(g, 3, 0);
    EXPECT_TRUE(g->GetChildren().empty());
}
