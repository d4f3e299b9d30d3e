// The angle-cleat joints: the base's elements and record, the force
// distribution to both bolt groups by the angle form, the general checks,
// the design of both groups and the leg swap, the geometry of both column
// types and its mirror image, and the drawings read back by ezdxf.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Graph.h"
#include "LinkFamilyTestSupport.h"
#include "PinnedCheckBook.h"
#include "PinnedTestSupport.h"
#include "ReaderEach.h"
#include "TestFiles.h"
#include "Link_BC_HH_SJ_J.h"
#include "SecL.h"

namespace {

// The chapter of the book from the title on, up to the next level-3 title
// the caller names.
std::string Between(const std::string& book, const char* from, const char* to)
{
    const size_t a = book.find(from);
    if (a == std::string::npos)
        return std::string();
    const size_t b = to ? book.find(to, a) : std::string::npos;
    return book.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

} // namespace

TEST_F(LinkTest, AngleJointsListTheirElementsAndDefaults)
{
    CLink_BC_HH_SJ_J h;
    CLink_BC_HX_J_J x;
    for (CLinkAngleOnColumn* j : {static_cast<CLinkAngleOnColumn*>(&h), static_cast<CLinkAngleOnColumn*>(&x)}) {
        SCOPED_TRACE(j->GetType().str());
        ASSERT_EQ(j->Eles().GetSize(), 11);
        EXPECT_EQ(j->Eles()[1], &j->Angle());
        EXPECT_EQ(j->Eles()[2], &j->Angle2());
        EXPECT_EQ(j->Eles()[3], &j->WebCutOutline());
        EXPECT_EQ(j->Eles()[4], &j->WebBolts());
        EXPECT_EQ(j->Eles()[5], &j->WebLegRect());
        EXPECT_EQ(j->Eles()[6], &j->SpareOutline());
        EXPECT_EQ(j->Eles()[7], &j->FlangeBolts());
        EXPECT_EQ(j->Eles()[8], &j->FlangeLegRect());
        EXPECT_EQ(j->Eles()[9], j->GetSecond());
        EXPECT_EQ(j->Eles()[10], j->GetColumn());
        EXPECT_EQ(j->GetAngleForm(), 1);
        EXPECT_EQ(j->GetGap().toD(), 10.0);
        EXPECT_EQ(j->Force(LF_N).toD(), 0.0);
        EXPECT_EQ(j->Force(LF_V).toD(), 140219.0);
        EXPECT_EQ(j->GetColumnName(), CString("柱"));
        // The support bolts repeat the web bolts' layout, once each side of
        // the web.
        const CBoltGroupRect &w = j->WebBolts(), &f = j->FlangeBolts();
        EXPECT_EQ(f.GetRowNum(), w.GetRowNum());
        EXPECT_EQ(f.GetColNum(), w.GetColNum());
        EXPECT_EQ(f.GetRowDist(), w.GetRowDist());
        EXPECT_EQ(f.GetColDist(), w.GetColDist());
        ASSERT_EQ(f.GetInsPtNum(), 2);
        EXPECT_NEAR(f.GetInsPt(1).y.toD(), -f.GetInsPt(0).y.toD(), 1e-9);
        EXPECT_NE(f.GetInsPt(0).y.toD(), 0.0);
        EXPECT_EQ(w.GetInsPt(0).y.toD(), 0.0);
        EXPECT_EQ(j->WebLegRect().IsExist(), 0);
        EXPECT_EQ(j->WebCutOutline().IsExist(), 0);
    }
    EXPECT_EQ(h.GetDesc(), CString("梁H形柱强铰角钢"));
    EXPECT_EQ(x.GetDesc(), CString("梁箱柱角钢铰接"));
    EXPECT_EQ(x.GetColumn(), &x.BoxBelow());
}

TEST_F(LinkTest, AngleJointsRoundTripTheirRecord)
{
    CLink_BC_HH_SJ_J h;
    h.SetAngleForm(0);
    h.SetGap(12.0);
    h.SetBoltTop(95.0);
    h.Force(LF_N) = 20e3;
    ExpectKeyRoundTrip("Link.BC.HH.SJ.J", h);
    CLink_BC_HX_J_J x;
    ExpectKeyRoundTrip("Link.BC.HX.J.J", x);
    std::unique_ptr<CObj> base(CObjCreator::Inst().Create("Link.BeamSecIL"));
    ASSERT_TRUE(base);
    ExpectKeyRoundTrip("Link.BeamSecIL", *base);

    // The base's three fields follow the I-beam record.
    CLinkBeamSecIL b;
    b.SetGap(7.5);
    b.SetAngleForm(0);
    b.SetBoltTop(66.0);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(b);
    const std::vector<uint8_t> tail = CRecordBytes().F64(7.5).I32(0).F64(66.0).Get();
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<long>(tail.size())));
    CLinkBeamSecIL other;
    EXPECT_FALSE(other.Comp(b));
    other.CopyFrom(b);
    EXPECT_TRUE(other.Comp(b));
}

TEST_F(LinkTest, AngleFormSharesTheSupportForces)
{
    CLink_BC_HH_SJ_J j;
    j.Force(LF_N) = 30e3;
    j.Generate();
    const double lx = j.WebLegRect().GetLx().toD();
    struct Case {
        int form;
        const char* line;
        const char* shear;
        const char* axial;
    } cases[] = {{1, "双角钢连接；", "70.109 kN", "15 kN"}, {0, "单角钢连接；", "140.219 kN", "30 kN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        j.SetAngleForm(c.form);
        j.Generate();
        const std::string book = PinnedCheckBook(j);
        const std::string share = Between(book, "内力分配", "腹板螺栓群验算");
        EXPECT_NE(share.find("腹板螺栓群承受水平剪力：H=30kN"), std::string::npos) << share;
        EXPECT_NE(share.find("柱翼缘螺栓群承受的拉力：N=30kN"), std::string::npos) << share;
        // e = a + Lx/2, M = V·e.
        const double e = 10.0 + lx / 2.0;
        EXPECT_NE(share.find(CString::Formatted("腹板螺栓群偏心：e=10+%g/2=%g", lx, e).str()), std::string::npos)
            << share;
        const std::string support = Between(book, "柱翼缘螺栓群验算", nullptr);
        EXPECT_NE(support.find(c.line), std::string::npos) << support;
        EXPECT_NE(support.find(std::string("V=") + c.shear), std::string::npos) << support;
        EXPECT_NE(support.find(std::string("N=") + c.axial), std::string::npos) << support;
    }
    // Without shear no eccentricity and no vertical lines.
    j.Force(LF_V) = 0.0;
    const std::string book = PinnedCheckBook(j);
    EXPECT_EQ(book.find("腹板螺栓群偏心"), std::string::npos);
    EXPECT_EQ(book.find("竖向剪力"), std::string::npos);
    EXPECT_NE(book.find("腹板螺栓群承受水平剪力"), std::string::npos);
}

TEST_F(LinkTest, AngleGeneralChecks)
{
    CLinkBeamSecIL bare;
    bare.Check();
    EXPECT_NE(RowOf(bare, "角钢长度(mm)"), nullptr);
    EXPECT_EQ(RowOf(bare, "梁翼缘的宽度(mm)"), nullptr);
    EXPECT_EQ(RowOf(bare, "柱翼缘方向角钢宽度(mm)"), nullptr);

    CLink_BC_HH_SJ_J j;
    j.Beam().SetSec(Beam400(), nullptr);
    j.Generate();
    j.AutoDesign();
    j.Generate();
    j.Check();
    const CResultInfo* len = RowOf(j, "角钢长度(mm)");
    ASSERT_NE(len, nullptr);
    EXPECT_EQ(len->m_strValue, CString::Formatted("%.0f", j.Angle().GetLen().toD()));
    EXPECT_EQ(len->m_strLimit, CString("最大限值374"));
    EXPECT_TRUE(len->m_bPassed);
    ASSERT_NE(RowOf(j, "梁翼缘的宽度(mm)"), nullptr);
    const CResultInfo* leg = RowOf(j, "柱翼缘方向角钢宽度(mm)");
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->m_strValue, CString("90"));
    // An angle too long for the web fails its row.
    j.Angle().SetLen(380.0);
    j.Check();
    EXPECT_FALSE(RowOf(j, "角钢长度(mm)")->m_bPassed);
    EXPECT_EQ(RowOf(j, "角钢长度(mm)")->m_strResult, CString("不满足"));
}

TEST_F(LinkTest, AngleDesignSizesBothGroupsAndSwapsTheLegs)
{
    CLink_BC_HH_SJ_J j;
    j.Beam().SetSec(Beam400(), nullptr);
    CPtr<CSecBase> angle(new CSecL);
    angle->Set(SEC_H, 100.0);
    angle->Set(SEC_B, 80.0);
    angle->Set(SEC_TW, 8.0);
    angle->Set(SEC_TF, 8.0);
    j.Angle().SetSec(angle);
    j.Generate();
    // The 200 mm flange is wider than the 198 the default column leaves
    // it: the design sizes the angles and says so.
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, "", "梁翼缘的宽度(mm)"));
    EXPECT_EQ(j.WebLegRect().GetLx().toD(), 90.0);
    EXPECT_EQ(j.FlangeLegRect().GetLx().toD(), 80.0);
    EXPECT_EQ(j.Angle().GetLen(), j.WebLegRect().GetLy());
    EXPECT_EQ(j.Angle2().GetLen(), j.WebLegRect().GetLy());
    // The rectangles stand for the legs: the legs' thickness.
    EXPECT_EQ(j.WebLegRect().GetT().toD(), 8.0);
    // The first bolt row lies its edge distance below the rectangle's top.
    j.Generate();
    EXPECT_GT(j.GetBoltTop().toD(), 0.0);

    // The pair is two of the same angle.
    EXPECT_EQ(j.Angle2().Get(SEC_H).toD(), 100.0);
    EXPECT_EQ(j.Angle2().LinkBan1().GetT().toD(), 8.0);

    // The general check reads the leg on the column face, as the design
    // lays it: B when the angle is axial, H when it is not.
    struct Case {
        bool axial;
        double web, support;
    } cases[] = {{true, 90.0, 80.0}, {false, 70.0, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axial);
        j.Angle().SetAxial(c.axial);
        j.Generate();
        EXPECT_FALSE(j.AutoDesign());
        EXPECT_TRUE(NamesFailingRow(j, "", "梁翼缘的宽度(mm)"));
        EXPECT_EQ(j.WebLegRect().GetLx().toD(), c.web);
        EXPECT_EQ(j.FlangeLegRect().GetLx().toD(), c.support);
        j.Generate();
        j.Check();
        const CResultInfo* leg = RowOf(j, "柱翼缘方向角钢宽度(mm)");
        ASSERT_NE(leg, nullptr);
        EXPECT_EQ(leg->m_strValue, CString::Formatted("%.0f", c.support));
    }

    // A web group that cannot be laid out still leaves the support group
    // designed, with the message.
    j.Force(LF_V) = 5e6;
    j.FlangeBolts().Set(1, 1, 0.0, 0.0);
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, "螺栓群无法满足受力条件,自动设计失败!"));
}

TEST_F(LinkTest, AngleJointOnBeamTowardMinusXIsTheMirrorImage)
{
    CLink_BC_HH_SJ_J plus;
    CLink_BC_HH_SJ_J minus;
    const CLine back(0.0, 0.0, -6000.0, 0.0);
    minus.Beam().SetLine(&back);
    minus.Generate();
    const CPt3D &wp = plus.WebBolts().GetInsPt(0), &wm = minus.WebBolts().GetInsPt(0);
    EXPECT_GT(wp.x.toD(), 0.0);
    EXPECT_NEAR(wm.x.toD(), -wp.x.toD(), 1e-6);
    EXPECT_NEAR(wm.z.toD(), wp.z.toD(), 1e-6);
    EXPECT_NEAR(minus.Beam().Line1().GetStPt().x.toD(), -plus.Beam().Line1().GetStPt().x.toD(), 1e-6);
    EXPECT_NEAR(minus.FlangeBolts().GetInsPt(0).x.toD(), -plus.FlangeBolts().GetInsPt(0).x.toD(), 1e-6);
    EXPECT_NEAR(minus.Angle().Line().GetStPt().x.toD(), -plus.Angle().Line().GetStPt().x.toD(), 1e-6);
    EXPECT_FALSE(minus.Angle().IsLeftA());
    EXPECT_TRUE(minus.Angle2().IsLeftA());
    // The beam end stands the gap clear of the column face.
    const double face = plus.ColumnBelow().Get(SEC_H).toD() / 2.0;
    EXPECT_NEAR(plus.Beam().Line1().GetStPt().x.toD(), face + 10.0, 1e-6);
}

TEST_F(LinkTest, AngleJointDrawingsReadByEzdxf)
{
    const char* const keys[] = {"Link.BC.HH.SJ.J", "Link.BC.HX.J.J"};
    // Both drawings are written first and read in one python run per reader.
    const qdtest::CTempFolder scratch("qd-angle-dxf-");
    std::vector<std::unique_ptr<CLinkBase>> joints;
    std::vector<CPtr<CGraph>> graphs;
    std::vector<const CGraph*> drawn;
    std::vector<std::string> paths, written;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_TRUE(j);
        auto* a = static_cast<CLinkBeamSecIL*>(j.get());
        a->FlangeBolts().Set(3, 1, 80.0, 0.0);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(scratch.File(std::string(key) + ".dxf"));
        written.push_back(WritePinnedDxf(*j, paths.back()));
        drawn.push_back(g.get());
        graphs.push_back(g);
        joints.push_back(std::move(j));
    }
    const std::vector<std::string> audits = AuditDxfOf(drawn);
    const std::vector<std::string> read = JointReaderEach("pinned/dxf_notes.py --each", paths);
    for (size_t k = 0; k < joints.size(); ++k) {
        SCOPED_TRACE(keys[k]);
        auto* a = static_cast<CLinkBeamSecIL*>(joints[k].get());
        const std::string& audit = audits[k];
        EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;
        for (const char* layer : {"Text", "Dim", "Beam", "Column", "Axis"})
            EXPECT_NE(audit.find(std::string(" ") + layer + " "), std::string::npos) << layer << audit;
        // The bolt note and the row chain of three rows at 80.
        const std::string notes = written[k].empty() ? read[k] : written[k];
        EXPECT_NE(notes.find("ERRORS 0"), std::string::npos) << notes;
        EXPECT_NE(notes.find("TEXT Text " + a->WebBolts().GetDesc().str() + "\n"), std::string::npos) << notes;
        EXPECT_NE(notes.find("TEXT Dim 2×80\n"), std::string::npos) << notes;
    }
}

TEST_F(LinkTest, AngleJointBookReadByPythonDocx)
{
    CLink_BC_HX_J_J j;
    const std::string text = DocxBookText(j);
    ASSERT_FALSE(text.empty());
    for (const char* s : {"内力分配", "腹板螺栓群验算", "腹板连接板验算", "柱翼缘螺栓群验算", "角钢截面：",
                          "角钢连接形式：双角钢连接", "间距为：a=10mm"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST_F(LinkTest, AngleJointDefaultDesignPasses)
{
    CLink_BC_HH_SJ_J j;
    j.Check();
    // Every row, the 90 mm leg within (198 − 6)/2 = 96 beside the web.
    for (const CResultInfo& r : j.Results())
        EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
    EXPECT_EQ(j.Angle().Get(SEC_CY).toD() > 0.0, true);
}

TEST_F(LinkTest, AngleJointSingleAngleAndLegEdges)
{
    CLink_BC_HH_SJ_J j;
    const double edge = j.GetBeamLegEdge().toD();
    EXPECT_GT(edge, 0.0);
    // One angle: the web bolts stand on its leg, the second angle and the
    // second support position stay where they were.
    const CPt3D second = j.FlangeBolts().GetInsPt(1), angle2 = j.Angle2().GetInsPt(0);
    j.SetAngleForm(0);
    j.Generate();
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).y.toD(), -j.WebCutOutline().GetT().toD() / 2.0, 1e-9);
    EXPECT_EQ(j.FlangeBolts().GetInsPt(1), second);
    EXPECT_EQ(j.Angle2().GetInsPt(0), angle2);

    // The leg edge distances are not stored: the layout takes them from the
    // bolt groups, so a copy and a joint read back (laid out at its check)
    // lay the bolts as the design did.
    CLink_BC_HH_SJ_J other;
    other.Beam().SetSec(Beam400(), nullptr);
    CPtr<CSecBase> angle(new CSecL);
    for (const auto& [id, v] : {std::pair<int, double>{SEC_H, 125.0}, {SEC_B, 125.0}, {SEC_TW, 10.0}, {SEC_TF, 10.0}})
        angle->Set(id, v);
    other.Angle().SetSec(angle);
    other.Generate();
    // The 200 mm flange is wider than the 198 the default column leaves
    // it: the design lays its bolts and says so.
    EXPECT_FALSE(other.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(other, "", "梁翼缘的宽度(mm)"));
    ASSERT_NE(other.GetBeamLegEdge().toD(), edge);
    j.CopyFrom(other);
    EXPECT_EQ(j.GetBeamLegEdge().toD(), other.GetBeamLegEdge().toD());
    CLink_BC_HH_SJ_J loaded;
    qdtest::ReadBack(other, loaded);
    loaded.Check();
    EXPECT_EQ(loaded.GetBeamLegEdge().toD(), other.GetBeamLegEdge().toD());
}

TEST_F(LinkTest, AngleJointFrontViewColumnHiddenLines)
{
    // Seen onto the column face: the web faces of an H column dashed at
    // ±Tw/2, the inner walls of a box at ±(B/2 − t).
    CLink_BC_HH_SJ_J h;
    CLink_BC_HX_J_J x;
    struct Case {
        CLinkBeamSecIL* joint;
        double hidden;
    } cases[] = {{&h, h.ColumnBelow().Get(SEC_TW).toD() / 2.0},
                 {&x, x.BoxBelow().Get(SEC_B).toD() / 2.0 - x.BoxBelow().Get(SEC_TW).toD()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint->GetType().str());
        CPtr<CGraph> g = JointGraph();
        g->AddLayer(CLayer("Column", 0xFFFFFF, 0, 0.25));
        c.joint->DrawColumn(g, 3, 2);
        std::vector<double> dashed;
        for (const CGLine* l : Lines(*g))
            if (l->GetOwnLineType() == 1 && l->GetLineTypeMode() == 2)
                dashed.push_back(l->GetStPt().x.toD());
        ASSERT_EQ(dashed.size(), 2u);
        EXPECT_NEAR(dashed[0], -c.hidden, 1e-9);
        EXPECT_NEAR(dashed[1], c.hidden, 1e-9);
    }
}

TEST_F(LinkTest, AngleWebLegsNetShearCountsEveryAngle)
{
    // At V 240 kN each web leg's net section An = (Ly − n·d0)·t; a pair of
    // angles shares V over both legs (the default pair of L90×10 on 4 rows:
    // (300 − 4·22)·10 = 2120 mm² each, 240e3/(2·2120)/125 = 0.45283), a
    // single angle carries it alone.
    struct Case {
        int form;
        const char* line;
        int legs;
    };
    for (const Case& c : {Case{1, "采用一样的两块连接板", 2}, Case{0, "仅采用一块连接板", 1}}) {
        SCOPED_TRACE(c.form);
        CLink_BC_HH_SJ_J j;
        j.SetAngleForm(c.form);
        j.Generate();
        j.Force(LF_V) = 240e3;
        const std::string book = PinnedCheckBook(j);
        EXPECT_NE(book.find(c.line), std::string::npos) << book;
        const CLinkBanRect& leg = j.WebLegRect();
        const double An =
            (leg.GetLy().toD() - j.WebBolts().GetRowNum() * j.WebBolts().Bolt().Getdo().toD()) * leg.GetT().toD();
        const CResultInfo* tau = RowUnder(j, "腹板连接板验算", "净截面剪应力比");
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(tau->m_dValue, 240e3 / (c.legs * An) / leg.GetFv().toD(), 1e-3);
        if (c.form == 1) {
            EXPECT_NEAR(An, 2120.0, 1e-6);
            EXPECT_NEAR(tau->m_dValue, 0.45283, 1e-3);
        }
    }
}

TEST_F(LinkTest, AngleWidthRowsAreUpperLimitsPerLeg)
{
    // Each 100 mm leg stands beside the beam web on its half of the
    // column face: at the default members (200 − 6)/2 = 97 on the box
    // column and (198 − 6)/2 = 96 on the H column, so an L100×10 fails
    // both; the beam flange is at most as wide as the column face. The
    // book gives both rows.
    struct Case {
        const char* key;
        double legLimit;
    };
    for (const Case& c : {Case{"Link.BC.HX.J.J", 97.0}, Case{"Link.BC.HH.SJ.J", 96.0}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        CPtr<CSecBase> angle(new CSecL);
        for (const auto& [id, v] :
             {std::pair<int, double>{SEC_H, 100.0}, {SEC_B, 100.0}, {SEC_TW, 10.0}, {SEC_TF, 10.0}, {SEC_RW, 12.0}})
            angle->Set(id, v);
        static_cast<CLinkBeamSecIL*>(j.get())->Angle().SetSec(angle);
        j->Generate();
        const std::string book = PinnedCheckBook(*j);
        const CResultInfo* leg = RowOf(*j, "柱翼缘方向角钢宽度(mm)");
        ASSERT_NE(leg, nullptr);
        EXPECT_EQ(leg->m_strValue, CString("100"));
        EXPECT_EQ(leg->m_strLimit, CString::Formatted("最大限值%.0f", c.legLimit));
        EXPECT_FALSE(leg->m_bPassed);
        const CResultInfo* flange = RowOf(*j, "梁翼缘的宽度(mm)");
        ASSERT_NE(flange, nullptr);
        EXPECT_EQ(flange->m_strLimit.Find("最大限值"), 0);
        EXPECT_EQ(flange->m_bPassed, flange->m_dValue <= flange->m_dLimit);
        EXPECT_NE(book.find(CString::Formatted("柱翼缘方向角钢宽度(mm)：100 > 最大限值%.0f", c.legLimit).str()),
                  std::string::npos)
            << book;
        EXPECT_NE(book.find("梁翼缘的宽度(mm)："), std::string::npos) << book;

        // N alone keeps every support bolt in tension: each takes its share
        // N/n about the group's centre.
        j->Force(LF_N) = 100e3;
        const std::string tension = PinnedCheckBook(*j);
        EXPECT_NE(tension.find("小偏心受拉，所有螺栓均受拉"), std::string::npos) << tension;
    }
}

TEST_F(LinkTest, AngleBoltsBearOnEveryPlyTheyPass)
{
    // M20 grade 8.8 bearing-type bolts (fv 250, fc 470 on Q235) in both
    // groups at the defaults, V 140.219 kN. A web bolt passes the web leg(s)
    // and the 6 mm beam web: one angle is single shear with Σt =
    // min(t_leg, tw), a pair double shear with min(2·t_leg, tw)
    // (GB 50017-2003 7.2.2: N_c^b = d·Σt·f_c^b). With 10 mm legs both give
    // 20·6·470 = 56.4 kN; the default four rows at 70 on the L90×10 with
    // e = 10 + 80/2 carry V·e = 7.011 kN·m and V: N = √(30.047² + 35.055²)
    // = 46.170 kN, so the single angle reaches 46.170/56.4 = 0.81861 (the
    // legs alone would give 20·10·470 = 94 and 46.170/78.54 = 0.588). A
    // support bolt passes
    // the support leg and the column wall facing the beam: Σt = min(t_leg,
    // t_wall), checked as 1.2·V_d/N_c^b beside V_d/N_v^b (7.2.3).
    CLink_BC_HH_SJ_J h;
    CLink_BC_HX_J_J x;
    for (CLinkAngleOnColumn* j : {static_cast<CLinkAngleOnColumn*>(&h), static_cast<CLinkAngleOnColumn*>(&x)}) {
        for (int form : {0, 1}) {
            SCOPED_TRACE(j->GetType().str() + (form == 0 ? " single" : " pair"));
            j->SetAngleForm(form);
            j->WebBolts().Bolt() = BoltOf(5, 20, 4);
            j->FlangeBolts().Bolt() = BoltOf(5, 20, 4);
            j->Generate();
            j->Check();
            const double V = j->Force(LF_V).toD(), tl = j->WebLegRect().GetT().toD();
            const double tw = j->Beam().Get(SEC_TW).toD(), tc = j->GetColumn()->Get(SEC_TF1).toD();
            const double Nv1 = 3.14159265358979 * 100.0 * 250.0;

            const CBoltGroupRect& w = j->WebBolts();
            ASSERT_EQ(w.GetColNum(), 1);
            const int n = w.GetRowNum();
            const double p = w.GetRowDist().toD(), e = j->GetGap().toD() + j->WebLegRect().GetLx().toD() / 2.0;
            double sy2 = 0.0;
            for (int i = 0; i < n; ++i)
                sy2 += std::pow((i - (n - 1) / 2.0) * p, 2);
            const double N = std::hypot(V * e * (n - 1) * p / 2.0 / sy2, V / n);
            const double webNc = 20.0 * std::min(form == 1 ? 2.0 * tl : tl, tw) * 470.0;
            const double webRatio = N / std::min((form + 1) * Nv1, webNc);
            const CResultInfo* web = RowUnder(*j, "腹板螺栓群验算", "拉剪应力比");
            ASSERT_NE(web, nullptr);
            EXPECT_NEAR(web->m_dValue, webRatio, 1e-3);
            EXPECT_EQ(web->m_bPassed, webRatio <= 1.0);
            if (form == 0) {
                EXPECT_NEAR(webRatio, 0.81861, 1e-3);
            }

            const CBoltGroupRect& f = j->FlangeBolts();
            const double Vd = V * (form == 1 ? 0.5 : 1.0) / (f.GetRowNum() * f.GetColNum());
            const double Nc = 20.0 * std::min(tl, tc) * 470.0;
            const CResultInfo* support = RowUnder(*j, "柱翼缘螺栓群验算", "拉剪应力比");
            ASSERT_NE(support, nullptr);
            EXPECT_NEAR(support->m_dValue, std::max(Vd / Nv1, 1.2 * Vd / Nc), 1e-3) << tc;
        }
    }
}
