// The plate base and the polygon, rectangular and section-part plates.
#include <cmath>

#include "JointTestSupport.h"
#include "LinkBan.h"
#include "Mats.h"

namespace {

CSBansLib& PlateLibs()
{
    return *GetLibData<CSBansLib>(QD_TOOL_SBANS);
}

} // namespace

using LinkBanTest = JointTest;

TEST_F(LinkBanTest, NewPlateTakesTheDefaultPlateOfTheDefaultLibrary)
{
    CLinkBanRect plate;
    CPtr<CSBans> lib = PlateLibs().GetDefaultSBans();
    CPtr<CSBan> def = lib->GetDefaultSBan();
    ASSERT_TRUE(def);
    EXPECT_EQ(plate.GetT().toD(), def->GetT().toD());
    EXPECT_EQ(plate.GetSBan().get(), def.get());
    EXPECT_EQ(plate.GetSBans().get(), lib.get());
    EXPECT_EQ(plate.GetF().toD(), def->GetF().toD());
}

TEST_F(LinkBanTest, PlatesCompareByTheirSharedLibraryPlateNotByWhereTheyStand)
{
    CLinkBanRect a, b;
    b.GetInsPt(0) = CPt3D(100, 0, 0);
    b.SetExist(0);
    EXPECT_TRUE(a == b);
    CPtr<CSBan> p = PlateOf(10);
    ASSERT_TRUE(p);
    a.SetSBan(p);
    b.SetSBan(CPtr<CSBan>(new CSBan(*p)));
    EXPECT_FALSE(a == b) << "equal values in distinct records are different plates";
    CLinkBanRect c;
    c = a;
    EXPECT_EQ(c.GetSBan().get(), p.get());
    EXPECT_TRUE(c == a);
    c.SetFocus(true);
    EXPECT_FALSE(c == a);
}

TEST_F(LinkBanTest, PlateRecordIsByteExactAndRestoresTheLibraryPlate)
{
    CLinkBanRect r(300, 150);
    r.SetSBan(PlateOf(12));
    r.SetRefPt(CPt3D(1, 2, 3));
    r.SetFocus(true);
    r.SetCorner(CPt2D(-5, 6));
    const int64_t libId = r.GetSBans()->GetID(), plateId = r.GetSBan()->GetID();
    CRecordBytes expected;
    expected.Common(0, {CPt3D()})
        .F64(1)
        .F64(2)
        .F64(3)
        .Raw({1, 0, 0, 0})
        .I64(libId)
        .I64(plateId)
        .F64(300)
        .F64(150)
        .F64(-5)
        .F64(6);
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(r);
    EXPECT_EQ(bytes, expected.Get());

    CLinkBanRect back;
    qdtest::ReadBack(r, back);
    EXPECT_TRUE(back == r);
    EXPECT_EQ(back.GetT().toD(), 12.0);
    EXPECT_EQ(back.GetLx().toD(), 300.0);

    // The three padding bytes of the focus flag are not read.
    const size_t flagAt = 8 + 4 + 24 + 12 + 8 + 24;
    bytes[flagAt + 1] = 0x7F;
    bytes[flagAt + 3] = 0xFF;
    CStream in = CStream::FromBytes(bytes);
    CLinkBanRect padded;
    padded.Load(in);
    EXPECT_TRUE(padded.GetFocus());

    // A library plate the project no longer holds leaves the default.
    CRecordBytes gone;
    gone.Common(0, {CPt3D()})
        .F64(0)
        .F64(0)
        .F64(0)
        .Raw({0, 0, 0, 0})
        .I64(libId)
        .I64(99999)
        .F64(200)
        .F64(200)
        .F64(0)
        .F64(0);
    CStream in2 = CStream::FromBytes(gone.Get());
    CLinkBanRect fallback;
    fallback.Load(in2);
    EXPECT_EQ(fallback.GetSBan().get(), PlateLibs().GetDefaultSBans()->GetDefaultSBan().get());
}

TEST_F(LinkBanTest, SpecNumberAndBookLineOfAPlate)
{
    struct Case {
        double lx, ly, t;
        const char* spec;
        double length, volume;
    };
    const Case cases[] = {
        {300, 200, 10, "-200X10", 300, 600000},
        {150, 400, 7.5, "-150X7.5", 400, 450000},
        {200, 300, 10.04, "-200X10", 300, 602400},
    };
    for (const Case& c : cases) {
        CLinkBanRect plate(c.lx, c.ly);
        CPtr<CSBan> p(new CSBan(*PlateOf(10)));
        p->SetT(c.t);
        plate.SetSBan(p);
        CString spec;
        CReal length, volume;
        plate.GetSpec(spec, length, volume);
        EXPECT_EQ(spec, c.spec);
        EXPECT_NEAR(length.toD(), c.length, 1e-9);
        EXPECT_NEAR(volume.toD(), c.volume, 1e-6);
    }
    CLinkBanRect plate(300, 200);
    plate.SetSBan(PlateOf(10));
    EXPECT_EQ(plate.GetNo(), "-200X10X300");
    const std::string book = sectest::Book([&](COutput& out) {
        out.SetPrecision(0);
        plate.OutputBasicInfo("连接板：", &out);
    });
    EXPECT_TRUE(sectest::Has(book, "连接板：300 mm×200 mm，厚：10 mm")) << book;
}

TEST_F(LinkBanTest, RectangularPlateGeometry)
{
    CLinkBanRect r;
    EXPECT_EQ(r.GetCenter(), CPt2D(100, 100));
    EXPECT_EQ(r.GetRt2D().Width().toD(), 200.0);
    EXPECT_TRUE(r.IsPtInLinkBan(CPt2D(200, 100)));
    EXPECT_FALSE(r.IsPtInLinkBan(CPt2D(200.5, 100)));
    CReal w, t, l;
    r.Set(300, 120);
    r.GetInfo(w, t, l);
    EXPECT_EQ(w.toD(), 120);
    EXPECT_EQ(l.toD(), 300);
    EXPECT_EQ(t.toD(), r.GetT().toD());
}

TEST_F(LinkBanTest, PolygonPlateGeometry)
{
    CLinkBan p;
    p.SetXY(300, 100);
    ASSERT_EQ(p.GetPtNum(), 4);
    EXPECT_EQ(p.Pt(0), CPt2D(-150, -50));
    EXPECT_EQ(p.Pt(1), CPt2D(150, -50));
    EXPECT_EQ(p.Pt(2), CPt2D(150, 50));
    EXPECT_EQ(p.Pt(3), CPt2D(-150, 50));
    EXPECT_EQ(p.GetCenter(), CPt2D(0, 0));
    EXPECT_TRUE(p.IsPtInLinkBan(CPt2D(100, 0)));
    EXPECT_FALSE(p.IsPtInLinkBan(CPt2D(200, 0)));

    // Turned a quarter: the un-rotated rectangle stands 100 wide, 300 high.
    p.SetAngle(1.57079632679485);
    CRt2D rect;
    CReal dim;
    EXPECT_FALSE(p.GetRt2D(rect, dim));
    EXPECT_NEAR(rect.Width().toD(), 100, 1e-9);
    EXPECT_NEAR(rect.Height().toD(), 300, 1e-9);

    // On one line 300 long: as wide as the plate is thick, dim 0.
    CLinkBan line;
    line.SetSBan(PlateOf(10));
    line.AddPt(CPt2D(0, 0));
    line.AddPt(CPt2D(300, 0));
    EXPECT_TRUE(line.GetRt2D(rect, dim));
    EXPECT_EQ(rect.Width().toD(), 300);
    EXPECT_EQ(rect.Height().toD(), 10);
    EXPECT_EQ(rect.bottom.toD(), -5);
    EXPECT_EQ(dim.toD(), 0);
    CReal w, t, l;
    line.GetInfo(w, t, l);
    EXPECT_EQ(w.toD(), 10);
    EXPECT_EQ(t.toD(), 0);
    EXPECT_EQ(l.toD(), 300);
}

TEST_F(LinkBanTest, PolygonPlateDrawsItsOutlineFaceOnAndBandsEdgeOn)
{
    CLinkBan p;
    p.SetSBan(PlateOf(10));
    p.SetXY(300, 100);
    p.AddInsPt(CPt3D(0, 0, 500));
    CPtr<CGraph> faceOn = JointGraph();
    p.OutputGraph(faceOn, 0, 0, false);
    EXPECT_EQ(CountByLayer(*faceOn), (std::map<std::string, int>{{"GEle.GLine Pannel", 8}}));

    CPtr<CGraph> edgeOn = JointGraph();
    edgeOn->SetCurLayer("Dim");
    p.OutputGraph(edgeOn, 0, 1, true);
    EXPECT_EQ(CountByLayer(*edgeOn), (std::map<std::string, int>{{"GEle.GLine Pannel", 16}}));
    EXPECT_EQ(edgeOn->GetCurLayer()->GetName(), "Dim") << "the layer from before is current again";
    const std::vector<const CGLine*> lines = Lines(*edgeOn);
    // The band of the first edge: the edge shifted by half the thickness.
    EXPECT_EQ(std::fabs(lines[0]->p1.y.toD()), 5.0);
    EXPECT_EQ(lines[0]->GetLineType(), 1);

    CPtr<CGraph> part = JointGraph();
    p.ClearInsPt();
    p.AddInsPt(CPt3D());
    p.OutputGraphPart(part, 0, 0, 3, 5, false);
    const std::vector<const CGLine*> chain = Lines(*part);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->p1, CPt2D(-150, 50));
    EXPECT_EQ(chain[0]->p2, CPt2D(-150, -50));
    EXPECT_EQ(chain[1]->p2, CPt2D(150, -50));
    CPtr<CGraph> none = JointGraph();
    p.SetExist(0);
    p.OutputGraph(none, 0, 0, false);
    EXPECT_TRUE(none->GetChildren().empty());
}

TEST_F(LinkBanTest, RectangularPlateDrawsItselfAndItsFocusFrame)
{
    CLinkBanRect r(300, 100);
    CPtr<CGraph> g = JointGraph();
    r.OutputGraph(g, 0, 0, false);
    EXPECT_TRUE(g->GetChildren().empty());
    r.OutputGraphRect(g, 0, 0, false);
    EXPECT_EQ(CountByLayer(*g), (std::map<std::string, int>{{"GEle.GLine Pannel", 4}}));
    EXPECT_EQ(Lines(*g)[0]->p1, CPt2D(-150, -50));

    CPtr<CGraph> focus = JointGraph();
    r.SetFocus(true);
    r.OutputGraph(focus, 0, 0, false);
    ASSERT_EQ(Lines(*focus).size(), 4u);
    EXPECT_EQ(Lines(*focus)[0]->GetColor(), 65280u);

    CPtr<CGraph> gone = JointGraph();
    r.SetExist(0);
    r.OutputGraphRect(gone, 0, 0, false);
    EXPECT_TRUE(gone->GetChildren().empty());
}

TEST_F(LinkBanTest, SectionPartPlateKeepsItsOwnThicknessAndSteel)
{
    CLinkBanSec s;
    EXPECT_EQ(s.GetT().toD(), 10.0);
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    EXPECT_EQ(s.GetMat().get(), mats.GetDefaultSteel().get());
    CPtr<CMatSteel> q345;
    for (auto it = mats.GetBeginMatSteel(); it != mats.GetEndMatSteel(); ++it)
        if ((*it)->GetTypeDetail() == 15)
            q345 = *it;
    ASSERT_TRUE(q345);
    s.SetSBan(16.0, q345);
    s.SetXY(200, 16);
    EXPECT_EQ(s.GetT().toD(), 16.0);

    CLinkBanSec back;
    qdtest::ReadBack(s, back);
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.GetMat().get(), q345.get());
    EXPECT_EQ(back.GetPtNum(), 4);
    EXPECT_EQ(back.GetT().toD(), 16.0);

    // A library plate gives its thickness and its steel.
    s.SetSBan(PlateOf(20));
    EXPECT_EQ(s.GetT().toD(), 20.0);
    EXPECT_EQ(s.GetMat()->GetTypeDetail(), PlateOf(20)->GetMat()->GetTypeDetail());
}

TEST_F(LinkBanTest, ThicknessBeyondTheStockIsRefused)
{
    // The stock runs to 40 mm; the library's default plate is thinner.
    CLinkBanRect plate;
    plate.SetSBan(20.0, CPtr<CMatSteel>());
    ASSERT_EQ(plate.GetT().toD(), 20.0);
    // Stock thicknesses are taken, the next one up in between.
    for (double t : {40.0, 39.0})
        plate.SetSBan(t, CPtr<CMatSteel>());
    EXPECT_EQ(plate.GetT().toD(), 40.0);
    // 60 mm keeps the plate as it was, never a default plate in its place.
    plate.SetSBan(60.0, CPtr<CMatSteel>());
    EXPECT_EQ(plate.GetT().toD(), 40.0);
    EXPECT_FALSE(plate.PickSBan(41.0, CPtr<CMatSteel>()));
    EXPECT_EQ(plate.GetT().toD(), 40.0);
    EXPECT_TRUE(plate.PickSBan(12.0, CPtr<CMatSteel>()));
    EXPECT_EQ(plate.GetT().toD(), 12.0);
    EXPECT_EQ(StockShortText(60.0), CString("钢板库中没有厚度不小于60mm的钢板，请在钢板库中补充！"));
}
