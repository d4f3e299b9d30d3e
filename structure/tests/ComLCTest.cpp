// Load combinations and combination sets.

#include <gtest/gtest.h>

#include <memory>

#include "BLCs.h"
#include "ComLC.h"
#include "StructTestUtil.h"

namespace {

TEST(ComLC, EmptyCombination)
{
    CComLC c;
    EXPECT_EQ(c.GetDesc(), "");
    EXPECT_TRUE(c.Isvalid());
    CD6 r = c.GetD6(CSh1D6());
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(r[i].toD(), 0);
    EXPECT_EQ(qdtest::SaveToBytes(c).size(), 8u + 4 + 4);
    CStream ar = CStream::CreateMemory();
    c.SaveRelation(ar, CBLCs());
    EXPECT_EQ(ar.GetLength(), 0u);
    EXPECT_EQ(c.GetCustomDesc(), "参数生成");
}

TEST(ComLC, DescriptionAndLookups)
{
    CBLCs list;
    CPtr<CBLC> d = list.AddBLC("LC.BLC.Dead");
    CPtr<CBLC> w1 = list.AddBLC("LC.BLC.Wind");
    CPtr<CBLC> w2 = list.AddBLC("LC.BLC.Wind");
    CComLC c;
    c.Add(-1.4, w1);
    c.Add(0.0, d);
    c.Add(1.2, d);
    c.Add(0.6, w2);
    EXPECT_EQ(c.GetDesc(), "-1.40*W1+1.20*D+0.60*W2");
    EXPECT_EQ(c.GetTermNum(), 4);
    EXPECT_TRUE(c.IsContain("LC.BLC.Dead"));
    EXPECT_FALSE(c.IsContain("LC.BLC.Live"));
    EXPECT_EQ(c.GetFullSymbol("LC.BLC.Wind"), "W1");
    EXPECT_EQ(c.GetFullSymbol("LC.BLC.Live"), "");
    EXPECT_DOUBLE_EQ(c.GetRatio("LC.BLC.Dead").toD(), 0.0); // the first dead term
    EXPECT_DOUBLE_EQ(c.GetRatio("LC.BLC.Live").toD(), 0.0);
    c.SetIsCustom(2);
    EXPECT_EQ(c.GetCustomDesc(), "自定义");

    CSh1D6 results;
    results[d->GetID()] = CD6(10, 0, 0, 0, 0, 100);
    results[w1->GetID()] = CD6(1, 2, 3, 4, 5, 6);
    const CD6 sum = c.GetD6(results);
    EXPECT_DOUBLE_EQ(sum[0].toD(), -1.4 + 12);
    EXPECT_DOUBLE_EQ(sum[1].toD(), -2.8);
    EXPECT_DOUBLE_EQ(sum[5].toD(), -8.4 + 120);
}

TEST(ComLC, CopiesAndAssignment)
{
    CBLCs list;
    CPtr<CBLC> d = list.AddBLC("LC.BLC.Dead");
    CComLC c;
    c.SetID(9);
    c.SetIsCustom(1);
    c.Add(1.2, d);
    std::unique_ptr<CComLC> clone(static_cast<CComLC*>(c.Clone()));
    EXPECT_EQ(clone->GetID(), 9);
    EXPECT_EQ(clone->IsCustom(), 1);
    EXPECT_EQ(clone->GetTerms()[0].m_pBLC.get(), d.get());
    CComLC other;
    other = c;
    EXPECT_EQ(other.GetID(), 9);
    EXPECT_EQ(other.GetTermNum(), 0);
    EXPECT_EQ(other.IsCustom(), 0);
    EXPECT_THROW(other.CopyFrom(CComLCs()), std::bad_cast);
    EXPECT_TRUE(c.Comp(other));
}

TEST(ComLCs, IdentifiersRemovalAndGenerated)
{
    CComLCs set;
    CComLC c;
    EXPECT_EQ(set.AddComLC(c)->GetID(), 1);
    EXPECT_EQ(set.AddComLC(c)->GetID(), 2);
    c.SetID(40);
    c.SetIsCustom(1);
    EXPECT_EQ(set.AddComLC(c)->GetID(), 40);
    CComLC custom2;
    custom2.SetIsCustom(1);
    set.AddComLC(custom2); // 3
    set.RemoveGens();
    ASSERT_EQ(set.GetNum(), 2);
    EXPECT_EQ(set.GetBegin()->get()->GetID(), 40);
    set.RemoveGens();
    EXPECT_EQ(set.GetNum(), 2);

    CPtr<CComLC> held = set.GetComLC(3);
    CPtr<CComLC> removed = set.RemoveComLC(3);
    EXPECT_FALSE(held);
    EXPECT_EQ(removed.GetCount(), 1);
    EXPECT_FALSE(set.RemoveComLC(3));

    CComLCs gens;
    gens.AddComLC(CComLC());
    gens.AddComLC(CComLC());
    gens.RemoveGens();
    EXPECT_EQ(gens.GetNum(), 0);
}

TEST(ComLCs, RecordsRelationsAndReading)
{
    CBLCs list;
    CPtr<CBLC> d = list.AddBLC("LC.BLC.Dead");
    CPtr<CBLC> l = list.AddBLC("LC.BLC.Live");
    CComLCs set;
    set.SetID(4);
    set.SetName("标准组合");
    set.SetLoadComType(1);
    CComLC c;
    c.Add(1.0, d);
    c.Add(-0.7, l);
    set.AddComLC(c);
    set.AddComLC(c);

    qdtest::CTempFolder dir;
    uint64_t unread = 1;
    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(set, &unread, qdtest::ThroughFile(dir.File("set.qvt")));
    EXPECT_EQ(unread, 0u);
    CComLCs* back = dynamic_cast<CComLCs*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetID(), 4);
    EXPECT_EQ(back->GetName(), "标准组合");
    EXPECT_EQ(back->GetLoadComType(), 1);
    ASSERT_EQ(back->GetNum(), 2);
    CPtr<CComLC> first = *back->GetBegin();
    EXPECT_FALSE(first->Isvalid()); // the cases come with the relations
    CStream rel = CStream::CreateMemory();
    set.SaveRelation(rel, list);
    EXPECT_EQ(rel.GetLength(), 2u * 2 * 8);
    rel.SeekToBegin();
    back->LoadRelation(rel, list);
    EXPECT_TRUE(first->Isvalid());
    EXPECT_EQ(first->GetDesc(), "1.00*D-0.70*L");
    EXPECT_EQ(first->GetTerms()[1].m_pBLC.get(), l.get());
    EXPECT_EQ(back->AddComLC(CComLC())->GetID(), 3);

    // A relation naming no case leaves the term empty.
    CStream bad = CStream::CreateMemory();
    bad << int64_t(77) << int64_t(1);
    bad.SeekToBegin();
    first->LoadRelation(bad, list);
    EXPECT_FALSE(first->GetTerms()[0].m_pBLC);
    EXPECT_TRUE(first->GetTerms()[1].m_pBLC);

    // Reading a set into one that holds combinations replaces them; reading
    // a combination into one with terms appends to them.
    CComLCs target;
    CPtr<CComLC> old = target.AddComLC(CComLC());
    CStream ar = CStream::FromBytes(qdtest::SaveToBytes(set));
    target.Load(ar);
    EXPECT_FALSE(old);
    EXPECT_EQ(target.GetNum(), 2);
    CComLC more;
    more.Add(5.0, d);
    CStream cr = CStream::FromBytes(qdtest::SaveToBytes(c));
    more.Load(cr);
    EXPECT_EQ(more.GetTermNum(), 3);
    EXPECT_DOUBLE_EQ(more.GetTerms()[2].m_rFactor.toD(), -0.7);
}

} // namespace
