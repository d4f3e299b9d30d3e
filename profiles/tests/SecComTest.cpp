/*
 * Checks combined steel sections by recomputing their properties by a second route and comparing
 * the two. A combination holds members as CPtr handles beside a parallel list of placements, each
 * with a code and the position of the member's centroid. For fixed combinations the usual path is
 * to change members or gap data, regenerate the placements, run CheckData, and then read
 * properties, the drawing or the saved bytes. ExpectParallelAxis works from the members alone, so
 * it does not lean on the outline integration it is compared with. Other tests pin limits,
 * layouts, report text and the behaviour for bad indexes and damaged streams.
 */
#include "SecCom.h"

#include "GEnv.h"
#include "Graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "SecComBoxC.h"
#include "SecComCross.h"
#include "SecComAngleC.h"
#include "SecComAngles.h"
#include "SecComDouble.h"
#include "SecComIT.h"
#include "SecComPipes.h"
#include "SecC.h"
#include "SecI.h"
#include "SecL.h"
#include "SecPipe.h"
#include "SecRect.h"
#include "SecT.h"
#include "SecTestSupport.h"
#include "Stream.h"

namespace {

// h is the vertical size and b the horizontal one, so (10, 200) is a flat flange plate and (200,
// 10) an upright web. The returned CPtr takes over the new object, so callers do not delete it.
CPtr<CSecBase> RectSection(double h, double b)
{
    CSecRect* r = new CSecRect;
    CSecData d;
    d[SEC_H] = h;
    d[SEC_B] = b;
    r->SetBasicData(d);
    return CPtr<CSecBase>(r);
}

// Every member becomes user-defined, so its own properties are those of its
// outline, the same outline the combination integrates.
void DefineMembers(CSecCom& c)
{
    // GetSec by index hands out a private copy, so marking the copy alone would not reach the
    // combination; ReplaceSec has to put it back. Code and position go back unchanged, which is
    // why the fixed combinations call GenSecPosList afterwards.
    for (unsigned i = 0; i < c.GetSecNum(); ++i) {
        int type = 0;
        CReal x, y;
        CPtr<CSecBase> m = c.GetSec(static_cast<int>(i), type, x, y);
        m->SetDefine();
        c.ReplaceSec(static_cast<int>(i), m, type, x, y);
    }
}

// The parallel-axis theorem: members computed alone, moved to their
// placements (codes 3 to 6 swap the member's axes), then combined.
void ExpectParallelAxis(CSecCom& c, double relTol = 1e-6)
{
    // Two passes are needed because the transfer terms use the combined centroid, known only after
    // every member has been summed. Sx collects area times y and therefore gives cy, while Sy
    // gives cx. The combination must have a nonzero area, or the divisions below yield NaN.
    double A = 0, Sx = 0, Sy = 0;
    struct Part {
        double a, x, y, ix, iy;
    };
    std::vector<Part> parts;
    for (unsigned i = 0; i < c.GetSecNum(); ++i) {
        int type = 0;
        CReal x, y;
        CPtr<CSecBase> m = c.GetSec(static_cast<int>(i), type, x, y);
        // Only a quarter turn exchanges the two moments. Codes 0, 1, 2 and 7 keep or mirror the
        // axes, and a mirrored shape has the same moments about its own centroid, so the direction
        // of a flip does not matter here.
        const bool swap = type >= 3 && type <= 6;
        const double ix = m->Get(SEC_IX).toD(), iy = m->Get(SEC_IY).toD();
        parts.push_back({m->Get(SEC_A).toD(), x.toD(), y.toD(), swap ? iy : ix, swap ? ix : iy});
        A += parts.back().a;
        Sx += parts.back().a * y.toD();
        Sy += parts.back().a * x.toD();
    }
    const double cx = Sy / A, cy = Sx / A;
    double Ix = 0, Iy = 0;
    for (const Part& p : parts) {
        Ix += p.ix + p.a * (p.y - cy) * (p.y - cy);
        Iy += p.iy + p.a * (p.x - cx) * (p.x - cx);
    }
    // relTol governs the area and the two moments only; the radius of gyration and the centroid
    // below keep their own fixed tolerance of 1e-6.
    EXPECT_LT(sectest::RelErr(c.Get(SEC_A).toD(), A), relTol) << c.GetType();
    EXPECT_LT(sectest::RelErr(c.Get(SEC_IX).toD(), Ix), relTol) << c.GetType();
    EXPECT_LT(sectest::RelErr(c.Get(SEC_IY).toD(), Iy), relTol) << c.GetType();
    EXPECT_NEAR(c.Get(SEC_IXR).toD(), std::sqrt(Ix / A), 1e-6 * std::sqrt(Ix / A));
    // The placement frame puts the lower-left corner of a fixed combination
    // at the origin, so the stored centroid distances are measured in that
    // frame.
    if (c.GetType() != CString("Sec.Com.OtherCom")) {
        // The 1 added to the tolerance keeps it from shrinking to nothing when the centroid lies
        // close to the origin.
        EXPECT_NEAR(c.Get(SEC_CX).toD(), cx, 1e-6 * (1 + cx)) << c.GetType();
        EXPECT_NEAR(c.Get(SEC_CY).toD(), cy, 1e-6 * (1 + cy)) << c.GetType();
    }
}

// The bytes start with the type key, followed by the section's content, so Loaded can create the
// right class from them without being told which one to expect.
std::vector<uint8_t> Saved(CSecCom& c)
{
    CStream out = CStream::CreateMemory();
    c.SaveContent(out);
    return out.GetBytes();
}

// The caller owns the result. A record that the class refuses leaves here as a thrown const char*,
// which the tests catch and compare with CStream::ReadErrorText.
std::unique_ptr<CObj> Loaded(const std::vector<uint8_t>& bytes)
{
    CStream in = CStream::FromBytes(bytes);
    return std::unique_ptr<CObj>(CObj::LoadContent(in));
}

} // namespace

TEST(SecCom, EmptyCombination)
{
    CSecCom c;
    // With no members these reads must give empty text or zero, not divide by the zero area.
    EXPECT_EQ(c.GetDesc(), CString());
    EXPECT_EQ(c.GetMatDesc(), CString());
    EXPECT_DOUBLE_EQ(c.GetLinearWeight().toD(), 0.0);
    EXPECT_DOUBLE_EQ(c.Get(SEC_A).toD(), 0.0);
    EXPECT_TRUE(c.IsGraphChanged());
    EXPECT_EQ(c.GetDefaultDesc(), CString("组合截面"));
    EXPECT_EQ(SecPosName(6), CString("Y=X和原点对称"));
}

TEST(SecCom, TwoPlatesByParallelAxis)
{
    CSecCom c;
    c.AddSec(RectSection(10, 200), 0, 0.0, 105.0);
    c.AddSec(RectSection(200, 10), 0, 0.0, 0.0);
    c.AddSec(RectSection(10, 200), 0, 0.0, -105.0);
    // An I of plates: 2 flanges 200 x 10 at ±105 and a web 10 x 200.
    const double A = 2 * 2000 + 2000;
    // Each flange adds 200 x 10^3 / 12 = 16,667 about itself and 2000 x 105^2 = 22,050,000 by
    // transfer, and the web adds 6,666,667, which makes 50,800,000 in all.
    const double Ix = 2 * (200.0 * 1000 / 12 + 2000 * 105.0 * 105) + 10.0 * 8e6 / 12;
    EXPECT_NEAR(c.Get(SEC_A).toD(), A, 1e-6);
    EXPECT_NEAR(c.Get(SEC_IX).toD(), Ix, 1e-3);
    // 110 is the distance to the extreme fibre: the flange centre at 105 plus half of its
    // thickness of 10.
    EXPECT_NEAR(c.Get(SEC_WX).toD(), Ix / 110.0, 1e-3);
    EXPECT_NEAR(c.Get(SEC_CY).toD(), 110.0, 1e-9);
    ExpectParallelAxis(c);
    // The equal flanges are the first and third members, so the description has to count equal
    // members across the list and not just neighbours, while keeping the order of first
    // appearance.
    EXPECT_EQ(c.GetDesc(),
              CString("2*") + RectSection(10, 200)->GetDesc() + CString("+") + RectSection(200, 10)->GetDesc());
}

TEST(SecCom, PlacementCodesMirrorAboutTheMembersCentroid)
{
    // A T of plates, unsymmetric about x: each code maps (u, v) as its table.
    for (int code = 0; code < 8; ++code) {
        CSecCom c;
        CSecT* t = new CSecT;
        // Both the placed T and the one standing alone are made user-defined, so the two sides of
        // the comparison take their properties from the same outline and not from table values.
        t->SetDefine();
        c.AddSec(CPtr<CSecBase>(t), code, 50.0, 70.0);
        CSecT alone;
        alone.SetDefine();
        const bool swap = code >= 3 && code <= 6;
        EXPECT_NEAR(c.Get(SEC_IX).toD(), alone.Get(swap ? SEC_IY : SEC_IX).toD(), 1e-6 * alone.Get(SEC_IX).toD())
            << code;
        EXPECT_NEAR(c.Get(SEC_A).toD(), alone.Get(SEC_A).toD(), 1e-6) << code;
        // The flange lies above the centroid in the member's frame: codes that
        // turn v into -v or u into -v put it below.
        const double up = alone.Get(SEC_CY).toD(), down = alone.GetRt2D().Height().toD() - up;
        const double right = alone.GetRt2D().Width().toD() - alone.Get(SEC_CX).toD();
        // The combined bottom edge is the lowest placed point, so the expected value is the
        // member's extent on whichever side ends up facing down. Codes 0 and 2 leave the vertical
        // direction alone and keep the default.
        double cyExpected = up;
        switch (code) {
        case 1:
        case 7: cyExpected = down; break;
        case 3:
        case 5: cyExpected = alone.Get(SEC_CX).toD(); break;
        case 4:
        case 6: cyExpected = right; break;
        default: break;
        }
        EXPECT_NEAR(c.Get(SEC_CY).toD(), cyExpected, 1e-6) << code;
    }
}

TEST(SecCom, MembersAndIndexesOutsideTheList)
{
    CSecCom c;
    c.AddSec(RectSection(10, 20), 0, 0.0, 0.0);
    c.AddSec(CPtr<CSecBase>(new CSecPipe), 0, 100.0, 0.0);
    c.AddSec(CPtr<CSecBase>(new CSecPipe), 0, 200.0, 0.0);
    EXPECT_FALSE(c.GetSec(CString("Sec.Base.C")));
    // Lookup by key returns the stored member itself, so two lookups give the same pointer. An
    // absent key gives an empty handle.
    EXPECT_EQ(c.GetSec(CString("Sec.Base.Pipe")).get(), c.GetSec(CString("Sec.Base.Pipe")).get());
    // 9 is outside the codes 0 to 7, so finding it intact afterwards proves that a failed GetSec
    // does not write to its output arguments.
    int type = 9;
    CReal x, y;
    EXPECT_FALSE(c.GetSec(3, type, x, y));
    EXPECT_FALSE(c.GetSec(-1, type, x, y));
    EXPECT_EQ(type, 9);
    c.ReplaceSec(5, RectSection(1, 1), 0, 0.0, 0.0);
    c.ReplaceSec(-2, RectSection(1, 1), 0, 0.0, 0.0);
    // GetSecNum() is one past the last valid index, the nearest miss above the range. Indexes
    // outside the list are ignored without an error by both ReplaceSec and DelSec.
    c.DelSec(static_cast<int>(c.GetSecNum()));
    c.DelSec(-1);
    EXPECT_EQ(c.GetSecNum(), 3u);
    EXPECT_EQ(c.GetPosList().size(), 3u);
    // Members and placements are parallel lists, so a deletion must remove the same index from
    // both. The pipe placed at x = 100 moves up to index 0 and keeps its own position.
    c.DelSec(0);
    EXPECT_EQ(c.GetSecNum(), 2u);
    EXPECT_EQ(c.GetPosList().size(), 2u);
    EXPECT_DOUBLE_EQ(c.GetPosList()[0].x.toD(), 100.0);
    // A copy handed out is private; the shared member by key is not.
    CPtr<CSecBase> copy = c.GetSec(0, type, x, y);
    copy->Set(SEC_D, 300.0);
    EXPECT_NE(c.GetSec(CString("Sec.Base.Pipe"))->Get(SEC_D).toD(), 300.0);
}

TEST(SecCom, StreamRoundTripAndDamagedRecords)
{
    CSecCom c;
    // The three placements use different codes and positions, so a field read back in the wrong
    // order or from the wrong record would show up.
    c.AddSec(RectSection(10, 200), 1, 0.0, 105.0);
    c.AddSec(CPtr<CSecBase>(new CSecPipe), 3, 7.0, 8.0);
    c.AddSec(RectSection(10, 200), 0, 0.0, -105.0);
    const std::vector<uint8_t> bytes = Saved(c);
    std::unique_ptr<CObj> back = Loaded(bytes);
    ASSERT_TRUE(back);
    // Comp covers the placements as well as the members; the moved copy below differs by 1 in a
    // single y and must compare unequal.
    EXPECT_TRUE(back->Comp(c));
    CSecCom& b = dynamic_cast<CSecCom&>(*back);
    EXPECT_EQ(b.GetPosList()[1].type, 3);
    EXPECT_DOUBLE_EQ(b.GetPosList()[1].y.toD(), 8.0);

    // Different placements compare unequal.
    CSecCom moved(c);
    moved.ReplaceSec(2, RectSection(10, 200), 0, 0.0, -106.0);
    EXPECT_FALSE(moved.Comp(c));

    // A placement count that differs from the member count is refused with
    // the read error, and the section keeps what it had.
    std::vector<uint8_t> damaged(bytes);
    // The record ends with a 4-byte count and three placements of 4 + 8 + 8 = 20 bytes, so the
    // count starts 64 bytes before the end.
    const size_t countAt = damaged.size() - 3 * (4 + 8 + 8) - 4;
    damaged[countAt] = 2;
    // Dropping one placement keeps the list in step with its new count of 2. The stream therefore
    // does not run short, and only the comparison with the 3 members can reject it.
    damaged.resize(damaged.size() - (4 + 8 + 8));
    CSecCom target;
    target.AddSec(RectSection(5, 5), 0, 0.0, 0.0);
    CStream in = CStream::FromBytes(damaged);
    // Load expects the stream to stand just after the type key, so the key has to be taken off
    // first.
    CString key;
    in >> key;
    EXPECT_EQ(key, CString("Sec.Com.OtherCom"));
    try {
        target.Load(in);
        ADD_FAILURE() << "loaded a record with 3 members and 2 placements";
    } catch (const char* e) {
        EXPECT_STREQ(e, CStream::ReadErrorText);
    }
    // The count is still 1 because a refused Load leaves the target as it was; members read before
    // the error must not replace the old ones halfway.
    EXPECT_EQ(target.GetSecNum(), 1u);
    EXPECT_EQ(target.GetPosList().size(), 1u);
}

TEST(SecCom, FixedCombinationWithWrongOrMissingMembers)
{
    CSecCC cc;
    CString msg;
    EXPECT_TRUE(cc.CheckData(msg));
    // A pipe in place of the second channel: refused by the check, no
    // properties, and a stream of it is refused by the class on load.
    cc.ReplaceSec(1, CPtr<CSecBase>(new CSecPipe), 0, 0.0, 0.0);
    EXPECT_FALSE(cc.CheckData(msg));
    EXPECT_EQ(msg, CString("组合截面单肢截面类型不对"));
    EXPECT_DOUBLE_EQ(cc.Get(SEC_A).toD(), 0.0);
    const std::vector<uint8_t> bytes = Saved(cc);
    try {
        Loaded(bytes);
        ADD_FAILURE() << "loaded a channel box with a pipe";
    } catch (const char* e) {
        EXPECT_STREQ(e, CStream::ReadErrorText);
    }
    // A missing member.
    CSecII ii;
    ii.DelSec(1);
    EXPECT_FALSE(ii.CheckData(msg));
    EXPECT_EQ(msg, CString("组合截面单肢数量不对"));
    EXPECT_DOUBLE_EQ(ii.Get(SEC_IX).toD(), 0.0);
    ii.GenSecPosList();
    EXPECT_EQ(ii.GetPosList().size(), 1u);
    CSecII none;
    none.ClearSec();
    EXPECT_FALSE(none.CheckData(msg));
    none.GenSecPosList();
    // Without members only the default gap of 100 is left of the usual width, 198 + 100 + 198 =
    // 496.
    EXPECT_NEAR(none.GetRt2D().Width().toD(), 100.0, 1e-9);
}

TEST(SecComFixed, ParallelAxisForEveryCombination)
{
    std::vector<std::unique_ptr<CSecCom>> all;
    all.emplace_back(new CSecCC);
    all.emplace_back(new CSecCI);
    all.emplace_back(new CSecPP);
    all.emplace_back(new CSecPPP);
    all.emplace_back(new CSecPPPP);
    all.emplace_back(new CSecTTI);
    all.emplace_back(new CSecIT);
    all.emplace_back(new CSecII);
    all.emplace_back(new CSecJC);
    all.emplace_back(new CSecJLl);
    all.emplace_back(new CSecJLs);
    all.emplace_back(new CSecLL);
    all.emplace_back(new CSecLLLL);
    all.emplace_back(new CSecLLCl);
    all.emplace_back(new CSecLLCs);
    all.emplace_back(new CSecLLIl);
    all.emplace_back(new CSecLLIs);
    for (auto& c : all) {
        // The order matters: SetDefine changes where the centroid distances come from, and the
        // placements are built from those distances. Checking or integrating before GenSecPosList
        // would use positions belonging to the earlier values.
        DefineMembers(*c);
        c->GenSecPosList(); // from the members' own outlines now
        CString msg;
        EXPECT_TRUE(c->CheckData(msg)) << c->GetType() << " " << msg.str();
        ExpectParallelAxis(*c);
        // The placed outlines fill the outer rectangle the class gives.
        const CRt2D drawn = c->GetGraph(true, true)->GetRt2D(CString("Sec"));
        EXPECT_NEAR(drawn.Width().toD(), c->GetRt2D().Width().toD(), 1e-6) << c->GetType();
        EXPECT_NEAR(drawn.Height().toD(), c->GetRt2D().Height().toD(), 1e-6) << c->GetType();
        // Stored with its placements and back.
        const std::vector<uint8_t> bytes = Saved(*c);
        std::unique_ptr<CObj> back = Loaded(bytes);
        // Comparing the type key as well makes sure the stream rebuilt the same fixed class and
        // not merely one with equal contents.
        EXPECT_TRUE(back->Comp(*c)) << c->GetType();
        EXPECT_EQ(back->GetType(), c->GetType());
    }
}

TEST(SecComFixed, LayoutsOfNewSections)
{
    CSecCC cc;
    const CSecC channel;
    // 240 is two flanges of 70 and the default gap of 100. The second channel is mirrored by code
    // 2, so its centroid is measured back from the right edge.
    EXPECT_NEAR(cc.GetRt2D().Width().toD(), 240.0, 1e-9);
    EXPECT_NEAR(cc.GetRt2D().Height().toD(), channel.GetData().Value(SEC_H).toD(), 1e-9);
    EXPECT_EQ(cc.GetPosList()[1].type, 2);
    EXPECT_NEAR(cc.GetPosList()[1].x.toD(), 240.0 - channel.Get(SEC_CX).toD(), 1e-9);
    EXPECT_NEAR(cc.Get(SEC_B).toD(), 240.0, 1e-9);
    EXPECT_NEAR(cc.Get(SEC_TF).toD(), channel.Get(SEC_TF1).toD(), 1e-9);
    EXPECT_EQ(cc.GetDesc(), CString("双槽(C)钢箱形") + channel.GetDesc());

    CSecII ii;
    EXPECT_NEAR(ii.GetRt2D().Width().toD(), 496.0, 1e-9);
    EXPECT_NEAR(ii.GetRt2D().Height().toD(), 390.0, 1e-9);
    EXPECT_NEAR(ii.GetPosList()[1].x.toD() - ii.GetPosList()[0].x.toD(), 298.0, 1e-9);

    CSecJC jc;
    EXPECT_NEAR(jc.GetRt2D().Width().toD(), 150.0, 1e-9);
    EXPECT_EQ(jc.GetPosList()[0].type, 2);
    // The channels stand back to back. The first takes up 70 and the gap 10, so the second one's
    // back is at 80 and its centroid lies SEC_CX further on.
    EXPECT_NEAR(jc.GetPosList()[1].x.toD(), 80.0 + channel.Get(SEC_CX).toD(), 1e-9);

    CSecPPP ppp;
    const CSecPipe pipe;
    const double d = pipe.GetData().Value(SEC_D).toD();
    // Pipe centres are half a diameter in from the edges of the outline. The lower pair is 600
    // apart, so the upper pipe sits midway at 300 and 500 higher, each plus d / 2.
    EXPECT_NEAR(ppp.GetPosList()[2].x.toD(), 300.0 + d / 2, 1e-9);
    EXPECT_NEAR(ppp.GetPosList()[2].y.toD(), 500.0 + d / 2, 1e-9);
    EXPECT_NEAR(ppp.GetRt2D().Width().toD(), 600.0 + d, 1e-9);
    EXPECT_EQ(ppp.GetDesc(), CString("三角组合3") + pipe.GetDesc());

    CSecTTI tti;
    EXPECT_NEAR(tti.GetRt2D().Width().toD(), 390.0, 1e-9);
    // Each T is 200 high and starts at the face of the I's web, 3 from its centre line, which
    // gives 203 on either side.
    EXPECT_NEAR(tti.GetRt2D().Height().toD(), 2 * (200.0 + 3.0), 1e-9);
    EXPECT_NEAR(tti.Get(SEC_H).toD(), 406.0, 1e-9);
    EXPECT_NEAR(tti.Get(SEC_B1).toD(), 390.0, 1e-9);
    EXPECT_DOUBLE_EQ(tti.Get(SEC_TW).toD(), 0.0);

    CSecIT it;
    EXPECT_NEAR(it.GetRt2D().Width().toD(), 390.0, 1e-9);
    EXPECT_NEAR(it.GetRt2D().Height().toD(), 198.0, 1e-9);
    const CSecT tee;
    EXPECT_NEAR(it.GetPosList()[1].x.toD(), 157.5 + tee.Get(SEC_CX).toD(), 1e-9);
    EXPECT_NEAR(it.GetPosList()[1].y.toD(), 102.0 + tee.Get(SEC_CY).toD(), 1e-9);
}

TEST(SecComFixed, ClosedAndOpenChannelBox)
{
    CSecCC cc;
    const CSecC channel;
    CSecData d;
    // A gap of zero makes the two channels one closed box: the shear area along x is then 2.4
    // times a single channel's and the torsion constant is that of a box 2 x B1 wide. A gap of 0.5
    // already counts as open, with the plain factor 2.0.
    d[SEC_D] = 0.0;
    cc.SetComData(d);
    EXPECT_NEAR(cc.Get(SEC_AX).toD(), 2.4 * channel.Get(SEC_AX).toD(), 1e-9);
    EXPECT_NEAR(cc.Get(SEC_AY).toD(), 2.0 * channel.Get(SEC_AY).toD(), 1e-9);
    const double H = channel.Get(SEC_H).toD(), B1 = channel.Get(SEC_B1).toD();
    EXPECT_NEAR(cc.Get(SEC_IT).toD(),
                GetBoxIt(H, 2 * B1, channel.Get(SEC_TW), channel.Get(SEC_TF1), channel.Get(SEC_TF2)).toD(), 1e-6);
    d[SEC_D] = 0.5;
    cc.SetComData(d);
    EXPECT_NEAR(cc.Get(SEC_AX).toD(), 2.0 * channel.Get(SEC_AX).toD(), 1e-9);
    const double W = 2 * B1 + 0.5, Tf = channel.Get(SEC_TF1).toD() + channel.Get(SEC_TF2).toD();
    const double Iw = W * W * W * H * H * Tf / 48 + W * W * H * H * H * channel.Get(SEC_TW).toD() / 24;
    EXPECT_NEAR(cc.Get(SEC_IW).toD(), Iw, 1e-6 * Iw);
}

TEST(SecComFixed, DataChecks)
{
    // Each case builds a fresh section, changes one gap value and runs the check. The limits are
    // inclusive, so 1000 passes where 1000.5 fails, and 0 passes where -0.5 fails.
    struct Case {
        std::function<CSecCom*()> make;
        int id;
        double value;
        const char* message; // null: passes
    } cases[] = {
        {[] { return new CSecCC; }, SEC_D, 1000.0, nullptr},
        {[] { return new CSecCC; }, SEC_D, 1000.5, "两单肢上翼缘水平间距太大了"},
        {[] { return new CSecCC; }, SEC_D, -0.5, "两单肢上翼缘水平间距不能小于零"},
        {[] { return new CSecII; }, SEC_D, 1000.5, "两单肢上翼缘水平间距太大了"},
        {[] { return new CSecJC; }, SEC_D, 1000.5, "两单肢肢背水平间距太大了"},
        {[] { return new CSecJC; }, SEC_D, 0.0, nullptr},
        {[] { return new CSecPP; }, SEC_D, 10000.5, "两圆管截面中心间距太大了"},
        {[] { return new CSecPP; }, SEC_D, 50.0, "两圆管截面中心间距不能小于圆管直径"},
        {[] { return new CSecPPPP; }, SEC_D1, 10000.0, nullptr},
        {[] { return new CSecPPPP; }, SEC_D1, 10000.5, "圆管截面中心的水平间距太大了"},
        {[] { return new CSecPPP; }, SEC_D2, -1.0, "圆管截面中心的竖向间距不能小于零"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSecCom> s(c.make());
        CSecData d = s->GetComData();
        d[c.id] = c.value;
        s->SetComData(d);
        // A passing check must leave the message alone, so the text set here has to survive
        // whenever no message is expected.
        CString msg("untouched");
        EXPECT_EQ(s->CheckData(msg), c.message == nullptr) << s->GetType() << " " << c.value;
        EXPECT_EQ(msg, CString(c.message ? c.message : "untouched")) << s->GetType();
    }
    // The triangle: the upper pipe may not overlap the lower ones.
    CSecPPP ppp;
    CSecPipe pipe;
    CSecData p = pipe.GetData();
    p[SEC_D] = 100.0;
    pipe.SetDefine();
    pipe.SetBasicData(p);
    ppp.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(pipe.Clone())));
    CSecData d;
    // The upper pipe is 60 to the side of each lower one. At a height of 70 the centres are
    // sqrt(60^2 + 70^2) = 92.2 apart, less than the diameter of 100. At 80 they are exactly 100
    // apart, and touching is allowed.
    d[SEC_D1] = 120.0;
    d[SEC_D2] = 70.0;
    ppp.SetComData(d);
    CString msg;
    EXPECT_FALSE(ppp.CheckData(msg));
    EXPECT_EQ(msg, CString("圆管截面中心竖向间距太小"));
    d[SEC_D2] = 80.0;
    ppp.SetComData(d);
    EXPECT_TRUE(ppp.CheckData(msg));
    // A channel box over an I section of another height.
    CSecCI ci;
    EXPECT_TRUE(ci.CheckData(msg));
    CSecI high;
    high.Set(SEC_H, 400.0);
    ci.ReplaceSec(CPtr<CSecBase>(static_cast<CSecBase*>(high.Clone())));
    EXPECT_FALSE(ci.CheckData(msg));
    EXPECT_EQ(msg, CString("两单肢截面高度必须相等"));
}

namespace {
// H is the standing leg and B the lying one, and one thickness serves both. Starting from GetData
// keeps the fields that are not set here at their defaults.
CPtr<CSecBase> Angle(double H, double B, double t)
{
    CSecL* l = new CSecL;
    l->SetDefine();
    CSecData d = l->GetData();
    d[SEC_H] = H;
    d[SEC_B] = B;
    d[SEC_TW] = t;
    d[SEC_TF] = t;
    l->SetAdvanceData(d);
    return CPtr<CSecBase>(l);
}
} // namespace

TEST(SecComAngles, BackToBackAnglesAgainstTheDoubleAngleTable)
{
    // 2L63x4 back to back: iy (cm) at the gaps 6, 8, 10 and 12 mm of the
    // published double-angle tables.
    struct Case {
        double gap, iy;
    } cases[] = {{6, 2.79}, {8, 2.87}, {10, 2.94}, {12, 3.02}};
    for (const Case& c : cases) {
        CSecJLl s;
        CSecData d;
        d[SEC_D] = c.gap;
        s.SetComData(d);
        // The squared radius is the single angle's own squared radius plus (cx + gap / 2)^2, so
        // the gap enters directly. Dividing by 10 turns mm into cm, and the tolerance of 0.011
        // allows for the two decimals of the table.
        EXPECT_NEAR(s.Get(SEC_IYR).toD() / 10.0, c.iy, 0.011) << c.gap;
        EXPECT_NEAR(s.Get(SEC_A).toD(), 2 * CSecL().Get(SEC_A).toD(), 0.02 * CSecL().Get(SEC_A).toD());
    }
}

TEST(SecComAngles, Layouts)
{
    const CSecL l;
    const double cx = l.Get(SEC_CX).toD(), cy = l.Get(SEC_CY).toD();
    CSecJLl jl;
    EXPECT_EQ(jl.GetPosList()[0].type, 2);
    EXPECT_NEAR(jl.GetPosList()[0].x.toD(), 63 - cx, 1e-9);
    // The default gap is 20, so the second angle's back stands at 63 + 20 = 83 and the full width
    // is 2 x 63 + 20 = 146.
    EXPECT_NEAR(jl.GetPosList()[1].x.toD(), 83 + cx, 1e-9);
    EXPECT_NEAR(jl.GetRt2D().Width().toD(), 146.0, 1e-9);
    EXPECT_NEAR(jl.GetRt2D().Height().toD(), 63.0, 1e-9);

    // An unequal angle stands on its long leg in JLl and is turned in JLs.
    CSecJLs js;
    CPtr<CSecBase> a = Angle(100, 63, 6);
    js.ReplaceSec(a);
    CSecJLl jll;
    jll.ReplaceSec(a);
    EXPECT_EQ(jll.GetPosList()[0].type, 2);
    EXPECT_NEAR(jll.GetRt2D().Width().toD(), 146.0, 1e-9);
    EXPECT_NEAR(jll.GetRt2D().Height().toD(), 100.0, 1e-9);
    EXPECT_EQ(js.GetPosList()[0].type, 5);
    EXPECT_EQ(js.GetPosList()[1].type, 3);
    // A turned angle exchanges its axes, so its horizontal centroid distance is the member's
    // SEC_CY. The long legs now lie flat, giving a width of 2 x 100 + 20 = 220.
    EXPECT_NEAR(js.GetPosList()[0].x.toD(), 100 - a->Get(SEC_CY).toD(), 1e-9);
    EXPECT_NEAR(js.GetPosList()[1].x.toD(), 120 + a->Get(SEC_CY).toD(), 1e-9);
    EXPECT_NEAR(js.GetRt2D().Width().toD(), 220.0, 1e-9);
    EXPECT_NEAR(js.GetRt2D().Height().toD(), 63.0, 1e-9);
    // Turned angles stand with their feet on the section's bottom: the
    // outline's extent is the rectangle.
    EXPECT_NEAR(js.Get(SEC_CY).toD(), a->Get(SEC_CX).toD(), 1e-6);

    CSecLL ll;
    EXPECT_EQ(ll.GetPosList()[0].type, 7);
    EXPECT_NEAR(ll.GetPosList()[0].x.toD(), 63 - cx, 1e-9);
    // The vertical gap is 8, so the second angle starts at 63 + 8 = 71.
    EXPECT_NEAR(ll.GetPosList()[1].y.toD(), 71 + cy, 1e-9);
    EXPECT_NEAR(ll.GetRt2D().Width().toD(), 134.0, 1e-9);
    CSecLLLL box;
    EXPECT_NEAR(box.GetRt2D().Width().toD(), 156.0, 1e-9);
    EXPECT_EQ(box.GetPosList()[2].type, 7);
    EXPECT_EQ(box.GetDesc(), CString("箱4") + l.GetDesc());
    CSecLL turned;
    // This angle is given with its long leg lying, so the class turns it with code 6. The long
    // legs then stand, and the rectangle is 2 x 63 + 8 wide and 2 x 100 + 8 high.
    turned.ReplaceSec(Angle(63, 100, 6));
    EXPECT_EQ(turned.GetPosList()[0].type, 6);
    EXPECT_NEAR(turned.GetRt2D().Width().toD(), 8 + 126.0, 1e-9);
    EXPECT_NEAR(turned.GetRt2D().Height().toD(), 8 + 200.0, 1e-9);

    CSecLLCl lc;
    const CSecC channel;
    EXPECT_NEAR(lc.GetRt2D().Width().toD(), 233.0, 1e-9);
    EXPECT_NEAR(lc.GetPosList()[1].x.toD(), 233.0 - channel.Get(SEC_CX).toD(), 1e-9);
    EXPECT_EQ(lc.GetPosList()[2].type, 1);
    // The third member is the upper angle, flipped by code 1 so that its corner meets the
    // channel's top edge at 200; its centroid is therefore measured downwards.
    EXPECT_NEAR(lc.GetPosList()[2].y.toD(), 200.0 - cy, 1e-9);
    CSecLLIl li;
    const CSecI i;
    EXPECT_NEAR(li.GetRt2D().Width().toD(), 361.0, 1e-9);
    EXPECT_NEAR(li.GetPosList()[1].x.toD(), 163.0 + i.Get(SEC_CX).toD(), 1e-9);
    EXPECT_EQ(li.GetDesc(), CString("工角长肢共线") + l.GetDesc() + CString("+") + i.GetDesc());
}

TEST(SecComAngles, DataChecks)
{
    struct Case {
        std::function<CSecCom*()> make;
        int id;
        double value;
        const char* message;
    } cases[] = {
        {[] { return new CSecJLl; }, SEC_D, 0.0, nullptr},
        {[] { return new CSecJLs; }, SEC_D, 1000.5, "两单肢肢背水平间距太大了"},
        {[] { return new CSecLL; }, SEC_D2, 1001.0, "两单肢截面竖向间距太大了"},
        {[] { return new CSecLLLL; }, SEC_D1, -1.0, "两单肢上翼水平间距不能小于零"},
        {[] { return new CSecLLLL; }, SEC_D2, 1001.0, "两单肢腹翼竖向间距太大了"},
        {[] { return new CSecLLCs; }, SEC_D, -1.0, "两单肢截面水平间距不能小于零"},
        {[] { return new CSecLLIs; }, SEC_D, 1000.5, "两单肢上翼缘水平间距太大了"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSecCom> s(c.make());
        CSecData d = s->GetComData();
        d[c.id] = c.value;
        s->SetComData(d);
        CString msg("untouched");
        EXPECT_EQ(s->CheckData(msg), c.message == nullptr) << s->GetType();
        EXPECT_EQ(msg, CString(c.message ? c.message : "untouched")) << s->GetType();
    }
    // Standing legs that do not fit the channel's height.
    CSecLLCl lc;
    lc.ReplaceSec(Angle(100, 100, 8));
    CString msg;
    EXPECT_TRUE(lc.CheckData(msg)); // 2 x 100 equals the channel's 200
    lc.ReplaceSec(Angle(100.5, 100, 8));
    EXPECT_FALSE(lc.CheckData(msg));
    EXPECT_EQ(msg, CString("槽钢截面高度太小或角钢长肢尺寸太大"));
    CSecLLIs lis;
    lis.ReplaceSec(Angle(300, 200, 10));
    EXPECT_FALSE(lis.CheckData(msg));
    EXPECT_EQ(msg, CString("H钢截面高度太小或角钢短肢尺寸太大"));
}

using sectest::Has;

TEST(SecComReport, EmptyAndRepeatedMembers)
{
    CSecCom empty;
    EXPECT_EQ(sectest::Book([&](COutput& o) { empty.Output(o, false); }), "\t组合截面无任何信息，请添加单肢截面\r\n");

    CSecCom c;
    c.AddSec(RectSection(10, 200), 0, 0.0, 105.0);
    // The plates are added with the equal pair first. Details are printed once per distinct
    // member, so three members give two detail blocks and no third.
    c.AddSec(RectSection(10, 200), 0, 0.0, -105.0);
    c.AddSec(RectSection(200, 10), 0, 0.0, 0.0);
    const std::string text = sectest::Book([&](COutput& o) { c.Output(o, false); });
    EXPECT_TRUE(Has(text, "\t钢材组合截面\r\n"));
    EXPECT_TRUE(Has(text, "截面外包高度")) << text;
    EXPECT_TRUE(Has(text, "=220mm")) << text;
    EXPECT_TRUE(Has(text, "组合截面单肢1具体信息:"));
    EXPECT_TRUE(Has(text, "组合截面单肢2具体信息:"));
    EXPECT_FALSE(Has(text, "组合截面单肢3具体信息:"));
    EXPECT_TRUE(Has(text, "\t截面型号:2*")) << text;

    CSecII ii;
    const std::string box = sectest::Book([&](COutput& o) { ii.Output(o, false); });
    EXPECT_TRUE(Has(box, "\t上翼水平间距")) << box;
    EXPECT_TRUE(Has(box, "=100mm"));
    EXPECT_TRUE(Has(box, "=496mm"));
}

// Every pair side by side opens its report with the gap between the top
// flanges, then the outer height and width, as its outer rectangle gives them.
TEST(SecComReport, PairsSideBySideGapThenOuterSize)
{
    std::vector<std::unique_ptr<CSecCom>> pairs;
    pairs.emplace_back(new CSecCC);
    pairs.emplace_back(new CSecCI);
    pairs.emplace_back(new CSecII);
    pairs.emplace_back(new CSecJC);
    pairs.emplace_back(new CSecLLCl);
    pairs.emplace_back(new CSecLLIs);
    for (auto& c : pairs) {
        const std::string text = sectest::Book([&](COutput& o) { c->Output(o, false); });
        // find returns npos, the largest size_t, for a missing heading. The order checks catch a
        // missing height line, but h < b would also hold with the width missing, hence the
        // separate check of b.
        const size_t gap = text.find("\t上翼水平间距"), h = text.find("\t截面外包高度"),
                     b = text.find("\t截面外包宽度");
        ASSERT_NE(gap, std::string::npos) << c->GetType() << text;
        EXPECT_LT(gap, h) << c->GetType();
        EXPECT_LT(h, b) << c->GetType();
        EXPECT_NE(b, std::string::npos) << c->GetType();
        CString height;
        height.Format("=%gmm", c->GetRt2D().Height().toD());
        // The search is cut down to the height's own line, so an equal number elsewhere in the
        // report cannot satisfy it. %g prints a whole value without trailing zeros.
        const std::string heightLine = text.substr(h, text.find('\n', h) - h);
        EXPECT_NE(heightLine.find(height.str()), std::string::npos) << c->GetType() << heightLine;
    }
}

TEST(SecCom, MemberWhoseDataFailIsLeftOut)
{
    CSecCom c;
    c.AddSec(RectSection(10, 200), 0, 0.0, 0.0);
    c.AddSec(CPtr<CSecBase>(new CSecPipe), 0, 300.0, 0.0);
    // This read also makes the pipe draw itself, which sets up the old outline that the rest of
    // the test depends on.
    const double both = c.Get(SEC_A).toD();
    const double plate = 2000.0;
    EXPECT_GT(both, plate);
    // The shared pipe keeps its drawing from the first read; new data that
    // fail its check must not be measured with that old outline.
    CPtr<CSecBase>& pipe = c.GetSec(CString("Sec.Base.Pipe"));
    // The handle refers to the stored member, so these changes reach the combination without a
    // ReplaceSec.
    pipe->SetDefine();
    CSecData d = pipe->GetData();
    d[SEC_T] = -1.0;
    pipe->SetBasicData(d);
    CString msg;
    ASSERT_FALSE(pipe->CheckData(msg));
    ASSERT_TRUE(pipe->GetGraph(true, true)); // the old drawing is still there
    c.SetComData(c.GetComData());            // the combination redraws
    EXPECT_NEAR(c.Get(SEC_A).toD(), plate, 1e-6);
}

namespace {
// B1 is the upper flange and B2 the lower one, so the two can differ; web and flanges share one
// thickness.
CPtr<CSecBase> Channel(double H, double B1, double B2, double t)
{
    CSecC* c = new CSecC;
    c->SetDefine();
    CSecData d = c->GetData();
    d[SEC_H] = H;
    d[SEC_B1] = B1;
    d[SEC_B2] = B2;
    d[SEC_TW] = t;
    d[SEC_TF1] = t;
    d[SEC_TF2] = t;
    d[SEC_C] = 0.0;
    c->SetAdvanceData(d);
    return CPtr<CSecBase>(c);
}

// The data start out empty, not from GetData, so the dimensions are all written here, zeros
// included. b1 and b2 are passed apart from the widths so that a flange can sit off centre: 99 of
// 198 is centred, 90 of 198 is not.
CPtr<CSecBase> ISec(double H, double B1, double B2, double Tw, double Tf, double b1, double b2, double Rw = 0)
{
    CSecI* i = new CSecI;
    i->SetDefine();
    CSecData d;
    d[SEC_H] = H;
    d[SEC_B1] = B1;
    d[SEC_B2] = B2;
    d[SEC_TW] = Tw;
    d[SEC_TF1] = Tf;
    d[SEC_TF2] = Tf;
    d[SEC_RW] = Rw;
    d[SEC_RF] = 0;
    d[SEC_S] = 0;
    d[SEC_b1] = b1;
    d[SEC_b2] = b2;
    i->SetAdvanceData(d);
    return CPtr<CSecBase>(i);
}

CPtr<CSecBase> Tee(double H, double B, double Tw, double Tf)
{
    CSecT* t = new CSecT;
    t->SetDefine();
    t->Set(SEC_TW, Tw);
    t->Set(SEC_TF, Tf);
    t->Set(SEC_B, B);
    t->Set(SEC_H, H);
    t->Set(SEC_RW, 0.0);
    return CPtr<CSecBase>(t);
}

// Gives one string to compare, either ok or the message of the failed check, so that a failing
// test shows which rule applied.
std::string Check(CSecCom& c)
{
    CString msg;
    return c.CheckData(msg) ? std::string("ok") : msg.str();
}

// Starts from the current data so that the other gap fields keep their values.
void SetGap(CSecCom& c, double D)
{
    CSecData d = c.GetComData();
    d[SEC_D] = D;
    c.SetComData(d);
}
} // namespace

TEST(SecComFixed, MemberDependentChecks)
{
    // Channel box with unequal flanges: the lower flanges may not overlap.
    CSecCC cc;
    cc.ReplaceSec(Channel(200, 60, 80, 6));
    // Each lower flange reaches 80 - 60 = 20 further in than the upper one, so the upper gap must
    // be at least 40. At 40 the lower flanges just touch, which passes.
    SetGap(cc, 30);
    EXPECT_EQ(Check(cc), "两单肢上翼缘水平间距太小");
    SetGap(cc, 40);
    EXPECT_EQ(Check(cc), "ok");

    // The double channel follows the wider flange.
    CSecJC jc;
    jc.ReplaceSec(Channel(200, 75, 80, 6));
    EXPECT_NEAR(jc.GetRt2D().Width().toD(), 10.0 + 160.0, 1e-9);
    EXPECT_NEAR(jc.GetPosList()[1].x.toD(), 90.0 + jc.GetSec(CString("Sec.Base.C"))->Get(SEC_CX).toD(), 1e-9);

    // Double I box: the bottom flanges may not overlap.
    CSecII ii;
    ii.ReplaceSec(ISec(390, 198, 320, 6, 8, 99, 160));
    EXPECT_EQ(Check(ii), "两单肢上翼缘水平间距太小");
    // Each bottom flange reaches 160 - 99 = 61 past the top one, so the gap has to be at least
    // 122; the default of 100 is too small.
    SetGap(ii, 122);
    EXPECT_EQ(Check(ii), "ok");

    // Angles with an I section: its bottom flange reaching past the gap.
    CSecLLIl li;
    li.ReplaceSec(ISec(390, 198, 398, 6, 8, 99, 199));
    EXPECT_EQ(Check(li), "ok"); // b2 = b1 + D
    li.ReplaceSec(ISec(390, 198, 400, 6, 8, 99, 200));
    EXPECT_EQ(Check(li), "两单肢上翼缘水平间距太小");

    // The cross: stem and fillets between the flanges, the T's height,
    // crossing flanges.
    CSecTTI tti;
    EXPECT_EQ(Check(tti), "ok");
    // A height of 30 less two flanges of 8 and two fillets of 5 leaves 4, too little for the T's
    // stem.
    tti.ReplaceSec(ISec(30, 198, 198, 6, 8, 99, 99, 5));
    EXPECT_EQ(Check(tti), "H钢截面高度太小");
    CSecTTI shortTee;
    shortTee.ReplaceSec(Tee(15, 140, 10, 14));
    EXPECT_EQ(Check(shortTee), "T钢截面高度太小");
    CSecTTI crossing;
    crossing.ReplaceSec(Tee(100, 500, 10, 14));
    crossing.ReplaceSec(ISec(390, 198, 198, 6, 8, 99, 99));
    EXPECT_EQ(Check(crossing), "两单肢翼缘交叉");
    crossing.ReplaceSec(Tee(120, 500, 10, 14)); // 99 <= 120 - 14: flanges clear
    EXPECT_EQ(Check(crossing), "ok");

    // The I with a T: the T's web fits exactly between the flanges.
    CSecIT it;
    it.ReplaceSec(ISec(30, 198, 198, 6, 10, 99, 99, 2.5));
    EXPECT_EQ(Check(it), "ok"); // 10 + 10 + 5 + 5 = 30
    // One less in height than the exact fit of 30 is enough to fail, which shows that the
    // comparison allows equality.
    it.ReplaceSec(ISec(29, 198, 198, 6, 10, 99, 99, 2.5));
    EXPECT_EQ(Check(it), "H钢截面高度太小");
    CSecIT lowTee;
    lowTee.ReplaceSec(Tee(12, 75, 5, 10));
    EXPECT_EQ(Check(lowTee), "T钢截面高度太小");
}

TEST(SecComFixed, TurnedAndOffsetMembersFillTheirRectangles)
{
    std::vector<std::unique_ptr<CSecCom>> all;
    // Replaces the member of the matching type and then hands the raw pointer to the list, which
    // owns it from there on.
    auto with = [&all](CSecCom* c, CPtr<CSecBase> member) {
        c->ReplaceSec(member);
        all.emplace_back(c);
    };
    with(new CSecLL, Angle(63, 100, 6));
    with(new CSecLLLL, Angle(63, 100, 6));
    with(new CSecJLl, Angle(63, 100, 6));
    with(new CSecJLs, Angle(100, 63, 6));
    with(new CSecLLCl, Angle(63, 90, 6));
    with(new CSecLLCs, Angle(90, 63, 6));
    with(new CSecLLIl, Angle(63, 90, 6));
    with(new CSecLLIs, Angle(90, 63, 6));
    with(new CSecCI, ISec(390, 198, 240, 6, 8, 90, 130));
    with(new CSecII, ISec(390, 198, 240, 6, 8, 90, 130));
    with(new CSecIT, Tee(120, 500, 10, 14));
    with(new CSecTTI, Tee(120, 500, 10, 14));
    for (auto& c : all) {
        DefineMembers(*c);
        c->GenSecPosList();
        CString msg;
        ASSERT_TRUE(c->CheckData(msg)) << c->GetType() << " " << msg.str();
        ExpectParallelAxis(*c);
        const CRt2D drawn = c->GetGraph(true, true)->GetRt2D(CString("Sec"));
        EXPECT_NEAR(drawn.Width().toD(), c->GetRt2D().Width().toD(), 1e-6) << c->GetType();
        EXPECT_NEAR(drawn.Height().toD(), c->GetRt2D().Height().toD(), 1e-6) << c->GetType();
    }
}

// A new "other" combination or tapered section has no outline yet: its
// moduli are 0 like its area, not 0 / 0 (Wx was -nan).
TEST(SecCom, NewSectionsWithoutAnOutlineHaveFiniteModuli)
{
    for (const char* key : {"Sec.Com.OtherCom", "Sec.Base.Taper"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString(key)));
        const CSecBase* sec = dynamic_cast<const CSecBase*>(obj.get());
        // The cast gives null both for an unknown key and for an object of another kind, so this
        // guards the reads below. sec only borrows the object; obj keeps it alive.
        ASSERT_NE(sec, nullptr);
        // The comparison with 0.0 is exact on purpose: NaN equals nothing, so a 0 / 0 result fails
        // here.
        for (int id : {SEC_A, SEC_IX, SEC_WX, SEC_WY, SEC_WXMAX, SEC_WYMAX, SEC_IXR, SEC_IYR})
            EXPECT_EQ(sec->Get(id).toD(), 0.0) << id;
    }
}

// A section that places its own dimension texts leaves the drawing defaults
// as they were, so the next drawing of any kind lays its texts as before.
TEST(SecComFixed, DrawingLeavesTheDrawingDefaultsAsTheyWere)
{
    std::vector<std::unique_ptr<CSecCom>> all;
    all.emplace_back(new CSecCC);
    all.emplace_back(new CSecII);
    all.emplace_back(new CSecJC);
    all.emplace_back(new CSecLL);
    all.emplace_back(new CSecLLLL);
    all.emplace_back(new CSecLLCl);
    // CGEnv is one shared instance, so a changed setting would carry over to later drawings. The
    // value is read once before the first drawing and compared after each section, so the first
    // failure names the class that changed it.
    const int before = CGEnv::Inst().GetTextAdjustPos();
    for (auto& c : all) {
        DefineMembers(*c);
        c->GenSecPosList();
        ASSERT_TRUE(c->GetGraph(true, true)) << c->GetType();
        EXPECT_EQ(CGEnv::Inst().GetTextAdjustPos(), before) << c->GetType();
    }
}
