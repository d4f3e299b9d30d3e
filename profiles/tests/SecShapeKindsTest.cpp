// Every single shape of the second family is created by its key and tool
// id, checks, draws, computes and comes back from a stream as its class.
#include "SecBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "Obj.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

struct ShapeKind {
    int tool;
    const char* key;
    const char* defaultDesc;
    const char* outline; // element type on "Sec"
};

const ShapeKind kShapeKinds[] = {
    {4, "Sec.Base.Pipe", "圆管", "GEle.Donut"},       {5, "Sec.Base.Box", "箱形", "GEle.Region"},
    {2, "Sec.Base.C", "槽形", "GEle.PolyLine"},       {1, "Sec.Base.L", "角钢", "GEle.PolyLine"},
    {6, "Sec.Base.Z", "Z形", "GEle.PolyLine"},        {11, "Sec.Base.U", "U形", "GEle.PolyLine"},
    {9, "Sec.Base.NPoly", "正多边形", "GEle.Region"}, {10, "Sec.Base.Taper", "变截面", "GEle.Text"},
};

} // namespace

TEST(SecShapeKinds, CreateByToolIdDrawCheckAndStore)
{
    for (const ShapeKind& k : kShapeKinds) {
        ASSERT_TRUE(CObjCreator::Inst().Has(CString(k.key))) << k.key;
        std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(k.tool));
        ASSERT_TRUE(sec) << k.tool;
        EXPECT_EQ(sec->GetType(), CString(k.key));
        EXPECT_EQ(sec->GetDefaultDesc(), CString(k.defaultDesc));
        CString msg;
        EXPECT_TRUE(sec->CheckData(msg)) << k.key;
        const bool drawn = CString(k.key) != CString("Sec.Base.Taper"); // a notice on "Dim"
        EXPECT_EQ(sectest::CountOn(*sec, drawn ? "Sec" : "Dim", k.outline, false), 1) << k.key;
        if (drawn) {
            EXPECT_GT(sec->Get(SEC_A).toD(), 0.0) << k.key;
        }

        sec->SetID(11);
        uint64_t unread = 1;
        std::unique_ptr<CObj> back = qdtest::ReadBackByKey(*sec, &unread);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetType(), CString(k.key));
        EXPECT_TRUE(back->Comp(*sec)) << k.key;
        EXPECT_EQ(unread, 0u);

        // A clone is an equal, independent object of the same class.
        std::unique_ptr<CObj> copy(sec->Clone());
        EXPECT_TRUE(copy->Comp(*sec)) << k.key;
        copy->CopyFrom(*back);
        EXPECT_TRUE(copy->Comp(*back)) << k.key;
    }
}
