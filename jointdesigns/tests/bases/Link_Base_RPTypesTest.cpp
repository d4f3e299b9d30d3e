// The encased bases of H, box and cross-shaped columns: each new joint is
// designed and survives its record, the column always rises from the plate,
// the flange welds in use follow the weld type, the rods are laid out for
// the shape, and book and drawing pass the independent readers.
#include <cmath>
#include <memory>

#include "BaseJointTestSupport.h"
#include "Link_Base_C_RP.h"
#include "Link_Base_H_RP.h"
#include "Link_Base_X_RP.h"

namespace {

class EncasedTypesTest : public BaseTest {};

std::unique_ptr<CLinkBaseRP> NewEncased(const char* key)
{
    return std::unique_ptr<CLinkBaseRP>(static_cast<CLinkBaseRP*>(CObjCreator::Inst().Create(key)));
}

struct TypeCase {
    const char* key;
    int elements;
    bool fourFlanges;
};

const TypeCase kTypes[] = {
    {"Link.Base.H.RP", 10, false},
    {"Link.Base.X.RP", 12, true},
    {"Link.Base.C.RP", 12, true},
};

std::string CheckBook(CLinkBaseRP& j)
{
    return Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
}

} // namespace

TEST_F(EncasedTypesTest, EveryTypeIsDesignedStoredAndDrawn)
{
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBaseRP> j = NewEncased(c.key);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->Eles().GetSize(), c.elements);
        EXPECT_EQ(j->ShearKey().GetRowKey(), 6);
        EXPECT_EQ(j->Studs().GetBoth() != 0, c.fourFlanges);
        EXPECT_EQ(j->GetFlangeWeld3() != nullptr, c.fourFlanges);
        // The encased base's sample forces, in every type.
        EXPECT_EQ(j->Force(LB_N).toD(), 1592320.0);
        EXPECT_EQ(j->Force(LB_VY).toD(), 129409.0);
        EXPECT_EQ(j->Force(LB_MX).toD(), 2.82946e8);
        // Designed: the 20 mm plate, the cage around the encasement.
        EXPECT_EQ(j->BasePlate().GetT().toD(), 20.0);
        EXPECT_GT(j->MainBars().GetLx().toD(), 0.0);
        EXPECT_GT(j->AnchorGroup().GetRowDist().toD(), 0.0);

        ExpectKeyRoundTrip(c.key, *j);
        std::unique_ptr<CLinkBaseRP> back = NewEncased(c.key);
        CStream in = CStream::FromBytes(qdtest::SaveToBytes(*j));
        back->Load(in);
        EXPECT_TRUE(back->Comp(*j));
        back->SetEmbedDepth(back->GetEmbedDepth() + CReal(100.0));
        EXPECT_FALSE(back->Comp(*j));
        std::unique_ptr<CObj> copy(j->Clone());
        EXPECT_TRUE(copy->Comp(*j));

        ExpectBookAndDrawing(*j, {"外部混凝土抗剪验算", "栓钉验算", "钢筋验算"});
    }
}

TEST_F(EncasedTypesTest, ColumnPointingDownIsTurnedUp)
{
    // An end at y = 0.0005 is below the limit of 0.001 in every type.
    auto check = [](CLinkBaseRP& j, CLinkSec& end, const std::vector<CLine*>& parts) {
        end.Line().SetEdPt(CPt2D(0.0, -0.0005));
        for (CLine* l : parts)
            l->SetEdPt(CPt2D(l->GetEdPt().x, -6000.0));
        j.Generate();
        EXPECT_NEAR(end.Line().GetEdPt().y.toD(), 0.0005, 1e-9);
        for (CLine* l : parts)
            EXPECT_EQ(l->GetEdPt().y.toD(), 6000.0);
    };
    CLink_Base_H_RP h;
    CLinkSecI& hi = h.ColumnEnd();
    check(h, hi, {&hi.Line1(), &hi.Line4()});
    CLink_Base_X_RP x;
    CLinkSecBox& xb = x.ColumnEnd();
    check(x, xb, {&xb.Line2(), &xb.Line3()});
    CLink_Base_C_RP c;
    CLinkSecC& cc = c.ColumnEnd();
    check(c, cc, {&cc.Line1(), &cc.Line8()});
}

TEST_F(EncasedTypesTest, FlangeWeldsFollowTheWeldType)
{
    CLink_Base_X_RP box;
    box.SetWeldType(0);
    box.Generate();
    EXPECT_TRUE(box.FilletWeld().IsExist());
    EXPECT_FALSE(box.FlangeWeld1().IsExist());
    EXPECT_FALSE(box.ButtWeld3().IsExist());
    box.SetWeldType(1);
    box.Generate();
    EXPECT_FALSE(box.FilletWeld().IsExist());
    EXPECT_TRUE(box.FlangeWeld2().IsExist());
    EXPECT_TRUE(box.ButtWeld4().IsExist());
    // Without a web weld the four flanges take |N| together.
    const std::string boxBook = CheckBook(box);
    EXPECT_NE(boxBook.find("对接焊缝验算"), std::string::npos);
    EXPECT_EQ(boxBook.find("内力分配"), std::string::npos);

    // The cross keeps its fillet weld: the force is shared over four
    // flanges, and the third and fourth flange's areas are reported.
    CLink_Base_C_RP cross;
    cross.SetWeldType(1);
    cross.Generate();
    EXPECT_TRUE(cross.FilletWeld().IsExist());
    EXPECT_TRUE(cross.ButtWeld3().IsExist());
    const std::string crossBook = CheckBook(cross);
    for (const char* s : {"内力分配", "左翼缘对接焊缝面积：A", "右翼缘对接焊缝面积：A", "翼缘对接焊缝验算"})
        EXPECT_NE(crossBook.find(s), std::string::npos) << s << "\n" << crossBook;
    EXPECT_GT(cross.ButtWeld3().GetA().toD(), 0.0);

    CLink_Base_H_RP h;
    h.SetWeldType(1);
    h.Generate();
    const std::string hBook = CheckBook(h);
    EXPECT_NE(hBook.find("上翼缘对接焊缝面积：A"), std::string::npos);
    EXPECT_EQ(hBook.find("左翼缘对接焊缝面积：A"), std::string::npos);
}

TEST_F(EncasedTypesTest, RodLayoutsOfTheShapes)
{
    // H: two rods on one line, Ly − max(10 trunc(0.3 d + 0.99),
    // 10 trunc(0.05 Ly + 0.99)) apart.
    CLink_Base_H_RP h;
    const double d = h.AnchorGroup().Getd().toD(), Ly = h.BasePlate().GetLy().toD();
    const double a = 10.0 * std::trunc(0.3 * d + 0.99), b = 10.0 * std::trunc(0.05 * Ly + 0.99);
    EXPECT_EQ(h.AnchorGroup().GetRowNum(), 2);
    EXPECT_EQ(h.AnchorGroup().GetColNum(), 1);
    EXPECT_EQ(h.AnchorGroup().GetRowDist().toD(), Ly - std::max(a, b));

    // Box: H = 1.5 B1 exactly gives two columns, deeper one.
    CLink_Base_X_RP box;
    box.ColumnEnd().SetSec(BoxSection(450, 300, 14, 14), nullptr);
    box.AutoDesign();
    EXPECT_EQ(box.AnchorGroup().GetColNum(), 2);
    box.ColumnEnd().SetSec(BoxSection(460, 300, 14, 14), nullptr);
    box.AutoDesign();
    EXPECT_EQ(box.AnchorGroup().GetColNum(), 1);
    EXPECT_EQ(box.AnchorGroup().GetRowNum(), 2);

    // Cross: 10 trunc(0.1 B − 0.2 Tf_I − 0.3 d0 − 4.998) between rows.
    CLink_Base_C_RP cross;
    CReal B, bw, tf, tw, r, extra;
    cross.ColumnEnd().GetSecParam(1, B, bw, tf, tw, r, extra);
    const double d0 = cross.AnchorGroup().AnchorRod().Getdo().toD();
    EXPECT_EQ(cross.AnchorGroup().GetColNum(), 2);
    EXPECT_EQ(cross.AnchorGroup().GetRowDist().toD(),
              10.0 * std::trunc(0.1 * B.toD() - 0.2 * tf.toD() - 0.3 * d0 - 4.998));
}

TEST_F(EncasedTypesTest, AFailedPlateLeavesAFailingRowAndTheRetryRuns)
{
    CLink_Base_H_RP j;
    j.Force(LB_N) = 1e9;
    j.FirstDesign();
    // The refusal's words, then the row the design left failing.
    EXPECT_EQ(j.GetMessage().str().rfind(std::string(CLinkColumn::kPlateFailure) + "不满足项：", 0), 0u)
        << j.GetMessage().str();
    const CResultInfo* row = FindBaseRow(j.Results(), "底板设计");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->m_bPassed);
    EXPECT_EQ(row->m_nKey1, j.BasePlate().GetRowKey());
    // The rod is fixed again after the retry with a free rod.
    EXPECT_TRUE(j.AnchorGroup().GetFix());
    EXPECT_FALSE(j.AutoDesignWithBackup());
}

TEST_F(EncasedTypesTest, TheWeldIsSizedOnTheFinalPlate)
{
    // The least and greatest legs depend on the base plate: sized on the
    // plate the design ends with, the new box and cross joints' welds pass
    // their strength and detailing rows.
    for (const char* key : {"Link.Base.X.RP", "Link.Base.C.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBaseRP> j = NewEncased(key);
        // The default forces' studs fail on their own (the shear's moment
        // over the encasement adds to My); the weld is designed.
        EXPECT_NE(j->GetMessage(), CString(CLinkColumn::kWeldFailure));
        j->Check();
        size_t rows = 0;
        for (const CResultInfo& r : j->Results()) {
            if (r.m_nKey1 == j->FilletWeld().GetRowKey()) {
                ++rows;
                EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
            }
        }
        EXPECT_GT(rows, 0u);
    }
}
