// The embedded bases of H, box and cross-shaped columns: each is designed
// when made, stores and loads unchanged, and its book and drawing pass
// python-docx and ezdxf; their record order, shear areas, stiffeners, weld
// cases, default forces and plate-panel inputs.
#include <memory>

#include "BaseJointTestSupport.h"
#include "Link_Base_C_RE.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_X_RE.h"

namespace {

class EmbeddedTypesTest : public BaseTest {};

std::unique_ptr<CLinkBaseRE> NewEmbedded(const char* key)
{
    return std::unique_ptr<CLinkBaseRE>(static_cast<CLinkBaseRE*>(CObjCreator::Inst().Create(key)));
}

} // namespace

TEST_F(EmbeddedTypesTest, EveryTypeIsDesignedStoredBookedAndDrawn)
{
    struct {
        const char* key;
        int elements, studPoints;
    } types[] = {{"Link.Base.H.RE", 11, 2}, {"Link.Base.X.RE", 13, 4}, {"Link.Base.C.RE", 13, 4}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.key);
        std::unique_ptr<CLinkBaseRE> j = NewEmbedded(t.key);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->Eles().GetSize(), t.elements);
        EXPECT_EQ(j->Studs().GetInsPtNum(), t.studPoints);
        // No trial row of the design is left behind.
        EXPECT_TRUE(j->Results().empty());
        // The row keys the result list names: plate 1, rods 5, key 6.
        EXPECT_EQ(j->BasePlate().GetRowKey(), 1);
        EXPECT_EQ(j->AnchorGroup().GetRowKey(), 5);
        EXPECT_EQ(j->ShearKey().GetRowKey(), 6);
        // The depth the search found lies between 0.03 h rounded up and 5 h.
        const double h = j->GetColumn()->Get(SEC_H).toD();
        EXPECT_GE(j->GetEmbedDepth().toD(), 100.0 * std::trunc(0.03 * h + 0.98));
        EXPECT_LE(j->GetEmbedDepth().toD(), 5.0 * h);
        EXPECT_GT(j->AnchorGroup().GetRowDist().toD(), 0.0);
        // The fillet weld is sized within the plates it joins: its size
        // limits hold (its strength is the load's matter: the H type's
        // default load is more than any leg its web allows carries).
        j->Check();
        CResultInfos weld;
        j->GetResultsByKey(weld, j->FilletWeld().GetRowKey(), -1);
        int legRows = 0;
        for (const CResultInfo& r : weld)
            if (r.m_strItem == CString("焊脚高度(mm)")) {
                ++legRows;
                EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
            }
        EXPECT_EQ(legRows, 2);
        ExpectKeyRoundTrip(t.key, *j);
        std::unique_ptr<CObj> copy(j->Clone());
        EXPECT_TRUE(copy->Comp(*j));
        ExpectBookAndDrawing(*j, {"基础梁混凝土验算", "底板下混凝土受压验算", "栓钉验算", "钢筋验算"});
    }
}

TEST_F(EmbeddedTypesTest, ShearAreasFromTheSectionRectangle)
{
    // The default I column 390 × 198: (198 + 360)(250 + 195) − 198 × 195 =
    // 209 700 and (390 + 360)(250 + 99) − 198 × 195 = 223 140.
    CLink_Base_H_RE h;
    ASSERT_EQ(h.ColumnEnd().Get(SEC_H).toD(), 390.0);
    ASSERT_EQ(h.ColumnEnd().Get(SEC_B1).toD(), 198.0);
    EXPECT_EQ(h.GetShearAreaX().toD(), 209700.0);
    EXPECT_EQ(h.GetShearAreaY().toD(), 223140.0);
    // An edited area survives a copy.
    h.SetShearAreas(1e6, 2e6);
    CLink_Base_H_RE copy;
    copy.CopyFrom(h);
    EXPECT_EQ(copy.GetShearAreaX().toD(), 1e6);
}

TEST_F(EmbeddedTypesTest, StiffenersAtTheBeamTop)
{
    CLink_Base_H_RE h;
    h.SetEmbedDepth(1500.0);
    h.SetStiffenerDepth(50.0);
    h.Generate();
    // 390 × 198, tf 8, tw 6: 374 long, 198/2 − 3 − 10 = 86 wide, 8 thick,
    // centred 3 + 43 either side of the web at 1450.
    const CLinkBanRect& s = h.Stiffener();
    EXPECT_EQ(s.GetLx().toD(), 374.0);
    EXPECT_EQ(s.GetLy().toD(), 86.0);
    EXPECT_EQ(s.GetT().toD(), 8.0);
    ASSERT_EQ(s.GetInsPtNum(), 2);
    EXPECT_EQ(s.GetInsPt(0).y.toD(), 46.0);
    EXPECT_EQ(s.GetInsPt(1).y.toD(), -46.0);
    EXPECT_EQ(s.GetInsPt(1).z.toD(), 1450.0);
    // The column stands on the plate and its bed.
    EXPECT_EQ(h.ColumnEnd().Line1().GetStPt().y.toD(), h.BasePlate().GetT().toD() + 50.0);

    CLink_Base_X_RE x;
    x.Generate();
    // The default box 400 × 200 × 10 × 10: 380 × 180.
    EXPECT_EQ(x.Stiffener().GetLx().toD(), 380.0);
    EXPECT_EQ(x.Stiffener().GetLy().toD(), 180.0);

    CLink_Base_C_RE c;
    c.Generate();
    // T parts 14 / 10, I part 8 / 6, depth 406, width 390, flanges 140
    // and 198: ribs (406 − 28 − 10)/2 = 184 by (390 − 16 − 6)/2 = 184,
    // the second pair 96 and 65, one in each quadrant.
    const CLinkBanRib& r = c.Stiffener();
    EXPECT_EQ(r.GetLx().toD(), 184.0);
    EXPECT_EQ(r.GetLy().toD(), 184.0);
    EXPECT_EQ(r.GetLx1().toD(), 96.0);
    EXPECT_EQ(r.GetLy1().toD(), 65.0);
    ASSERT_EQ(r.GetInsPtNum(), 4);
    EXPECT_EQ(r.GetInsPt(0).x.toD(), 95.0);
    EXPECT_EQ(r.GetInsPt(0).y.toD(), 97.0);
    EXPECT_EQ(r.GetInsPt(3).x.toD(), -95.0);
    EXPECT_EQ(r.GetInsPt(3).y.toD(), -97.0);
}

TEST_F(EmbeddedTypesTest, WeldsInUseFollowTheWeldType)
{
    CLink_Base_X_RE x;
    CLink_Base_C_RE c;
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        x.SetWeldType(type);
        x.Generate();
        EXPECT_EQ(x.FilletWeld().IsExist(), type == 0 ? 1 : 0);
        EXPECT_EQ(x.ButtWeld3().IsExist(), type);
        EXPECT_EQ(x.FlangeWeld1().IsExist(), type);
        c.SetWeldType(type);
        c.Generate();
        EXPECT_EQ(c.FilletWeld().IsExist(), 1);
        EXPECT_EQ(c.ButtWeld4().IsExist(), type);
    }
    // The record holds the extra welds last, the fourth before the third.
    EXPECT_EQ(x.Eles()[11], static_cast<CLEle*>(&x.ButtWeld4()));
    EXPECT_EQ(x.Eles()[12], static_cast<CLEle*>(&x.ButtWeld3()));
}

TEST_F(EmbeddedTypesTest, CrossDefaults)
{
    CLink_Base_C_RE c;
    EXPECT_EQ(c.Force(LB_VY).toD(), 209409.0);
    EXPECT_EQ(c.Force(LB_MX).toD(), 2.5946e7);
    EXPECT_EQ(c.Force(LB_MY).toD(), -2.89178e8);
    EXPECT_EQ(c.ColumnEnd().LinkBan4().GetT().toD(), 14.0);
    CLink_Base_H_RE h;
    EXPECT_EQ(h.Force(LB_VY).toD(), 189409.0);
    EXPECT_EQ(h.Force(LB_MY).toD(), -1.89178e8);
    CReal a = 7.0, b = 8.0;
    EXPECT_EQ(c.CheckMinPlateThickness(a, b).toD(), 0.0);
    EXPECT_EQ(a.toD(), 7.0);
}

TEST_F(EmbeddedTypesTest, PlatePanelInputs)
{
    CLink_Base_H_RE h;
    h.BasePlate().Set(500.0, 400.0);
    h.Force(LB_N) = 1000e3;
    CReal a, b;
    // 1000 kN on 500 × 400: 5 N/mm², the same under tension.
    EXPECT_DOUBLE_EQ(h.CheckMinPlateThickness(a, b).toD(), 5.0);
    h.Force(LB_N) = -1000e3;
    EXPECT_DOUBLE_EQ(h.CheckMinPlateThickness(a, b).toD(), 5.0);
    // 390 − 16 between the flanges, (198 − 6)/2 beside the web; split by
    // the 8 mm stiffener: (374 − 8)/2.
    EXPECT_EQ(a.toD(), 374.0);
    EXPECT_EQ(b.toD(), 96.0);
    h.SetSplitPanel(1);
    h.CheckMinPlateThickness(a, b);
    EXPECT_EQ(a.toD(), 183.0);

    CLink_Base_X_RE x;
    x.CheckMinPlateThickness(a, b);
    // 200 − 20 across, 400 − 20 along.
    EXPECT_EQ(a.toD(), 180.0);
    EXPECT_EQ(b.toD(), 380.0);
}
