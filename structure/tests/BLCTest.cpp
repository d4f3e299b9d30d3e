// Basic load cases and the case list.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BLCs.h"
#include "ComLC.h"
#include "Load.h"
#include "StructTestUtil.h"

namespace {

std::unique_ptr<CBLC> Make(const char* key)
{
    return std::unique_ptr<CBLC>(dynamic_cast<CBLC*>(CObjCreator::Inst().Create(key)));
}

TEST(BLC, KindsCarryTheirFactorsAndTexts)
{
    struct Row {
        const char* key;
        const char* full;
        const char* simple;
        const char* symbol;
        double entry, com;
        bool seism;
    };
    const Row rows[] = {
        {"LC.BLC.Dead", "恒载", "恒", "D", 1.2, 1.0, false},
        {"LC.BLC.Live", "活载", "活", "L", 1.4, 0.7, false},
        {"LC.BLC.Wind", "风载", "风", "W", 1.4, 0.6, false},
        {"LC.BLC.Crane", "吊车", "吊", "C", 1.4, 0.7, false},
        {"LC.BLC.Temperature", "温度", "温", "T", 1.4, 0.7, false},
        {"LC.BLC.Other", "其他", "其他", "O", 1.0, 1.0, false},
        {"LC.BLC.Gravity", "重力代表值", "重力", "G", 1.2, 1.0, true},
        {"LC.BLC.HSeism", "水平地震", "地震", "E", 1.3, 1.0, true},
        {"LC.BLC.VSeism", "竖向地震", "竖向地震", "VE", 1.3, 0.5, true},
    };
    std::unique_ptr<CBLC> prev;
    for (const Row& r : rows) {
        auto c = Make(r.key);
        ASSERT_TRUE(c) << r.key;
        EXPECT_EQ(c->GetType(), r.key);
        EXPECT_EQ(c->GetFullDesc(), r.full);
        EXPECT_EQ(c->GetSimpleDesc(), r.simple);
        EXPECT_EQ(c->GetSimpleSymbol(), r.symbol);
        EXPECT_EQ(c->GetFullSymbol(), r.symbol);
        EXPECT_EQ(c->GetDesc(), "");
        EXPECT_DOUBLE_EQ(c->GetEntryRatio().toD(), r.entry);
        EXPECT_DOUBLE_EQ(c->GetComRatio().toD(), r.com);
        EXPECT_EQ(c->GetIsSeism(), r.seism);
        EXPECT_EQ(c->GetID(), 0);
        EXPECT_EQ(c->GetIndex(), 0);
        if (prev) {
            EXPECT_TRUE(*prev < *c) << r.key;
            EXPECT_FALSE(*c < *prev) << r.key;
        }
        prev = std::move(c);
    }
    // Keys are case-sensitive.
    EXPECT_EQ(CObjCreator::Inst().Create("lc.blc.wind"), nullptr);
}

TEST(BLC, OrderIgnoresTheIndex)
{
    CBLCDead d1, d2;
    d1.SetIndex(2);
    EXPECT_FALSE(d1 < d2);
    EXPECT_FALSE(d2 < d1);
    CBLCWind w;
    CBLCVSeism v;
    EXPECT_TRUE(w < v);
    d1.SetIndex(3);
    EXPECT_EQ(d1.GetFullSymbol(), "D3");
}

TEST(BLC, EqualityMeansTheSameLoads)
{
    CPtr<CLoad> a(new CLoad), b(new CLoad);
    CBLCLive x, y, z;
    x.AddLoad(a);
    y.AddLoad(a);
    y.SetIndex(4);
    z.AddLoad(b);
    EXPECT_TRUE(x == y);
    EXPECT_TRUE(static_cast<const CBLC&>(x) == static_cast<const CBLC&>(y));
    EXPECT_FALSE(static_cast<const CBLC&>(x) == static_cast<const CBLC&>(z));
    EXPECT_TRUE(x.Comp(z)); // any two cases of one kind
    CBLCDead d;
    EXPECT_FALSE(x.Comp(d));
}

TEST(BLC, AssignmentCopiesIdentifierAndLoadsOnly)
{
    CPtr<CLoad> load(new CLoad);
    CBLCWind src;
    src.SetID(7);
    src.SetDir(30);
    src.SetIndex(2);
    src.SetEntryRatio(1.5);
    src.AddLoad(load);
    CBLCWind dst;
    dst.SetIndex(1);
    dst = src;
    EXPECT_EQ(dst.GetID(), 7);
    EXPECT_DOUBLE_EQ(dst.GetDir().toD(), 0.0);
    EXPECT_EQ(dst.GetIndex(), 1);
    EXPECT_DOUBLE_EQ(dst.GetEntryRatio().toD(), 1.4);
    ASSERT_EQ(dst.GetLoadNum(), 1);
    EXPECT_EQ(dst.GetLoadBegin()->get(), load.get());

    std::unique_ptr<CBLCWind> clone(static_cast<CBLCWind*>(src.Clone()));
    EXPECT_DOUBLE_EQ(clone->GetDir().toD(), 30.0);
    EXPECT_EQ(clone->GetIndex(), 2);
    EXPECT_DOUBLE_EQ(clone->GetEntryRatio().toD(), 1.5);
    EXPECT_EQ(clone->GetLoad(load->GetID()).get(), load.get());
    EXPECT_THROW(dst.CopyFrom(CBLCDead()), std::bad_cast);
}

TEST(BLC, RecordLayout)
{
    CPtr<CLoad> l1(new CLoad), l2(new CLoad);
    l1->SetID(11);
    l2->SetID(0x100000002LL);
    CBLCTemperature t;
    CBLCCrane c;
    for (CBLC* b : {static_cast<CBLC*>(&t), static_cast<CBLC*>(&c)}) {
        b->SetID(3);
        b->AddLoad(l1);
        b->AddLoad(l2);
        b->SetIndex(2);
    }
    t.SetIsSeism(true);
    const std::vector<uint8_t> bt = qdtest::SaveToBytes(t), bc = qdtest::SaveToBytes(c);
    EXPECT_EQ(bc.size(), 8u + 4 + 2 * 8 + 4 + 4 + 8 + 8);
    EXPECT_EQ(bt.size(), bc.size() + 8);
    // The load identifiers in full 64 bits, the flag in its first byte.
    EXPECT_EQ(bc[12 + 8], 0x02);
    EXPECT_EQ(bc[12 + 8 + 4], 0x01);
    EXPECT_EQ(bt[8 + 4 + 16 + 4], 1);
    EXPECT_EQ(bt[8 + 4 + 16 + 5], 0);
}

TEST(BLC, StoredLoadsAbsentFromTheLibraryReadBackEmpty)
{
    CPtr<CLoad> l1(new CLoad), l2(new CLoad);
    l1->SetID(901);
    l2->SetID(902);
    CBLCLive src;
    src.AddLoad(l1);
    src.AddLoad(l2);
    CStream ar = CStream::FromBytes(qdtest::SaveToBytes(src));
    CBLCLive back;
    back.Load(ar);
    ASSERT_EQ(back.GetLoadNum(), 2);
    for (auto it = back.GetLoadBegin(); it != back.GetLoadEnd(); ++it)
        EXPECT_FALSE(*it);
}

TEST(BLC, RecordsRoundTripThroughACompoundFile)
{
    qdtest::CTempFolder dir;
    CBLCHSeism e;
    e.SetID(5);
    e.SetDir(45);
    e.SetIndex(2);
    e.SetComRatio(0.25);
    uint64_t unread = 1;
    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(e, &unread, qdtest::ThroughFile(dir.File("e.qvt")));
    EXPECT_EQ(unread, 0u);
    CBLCHSeism* back = dynamic_cast<CBLCHSeism*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetID(), 5);
    EXPECT_DOUBLE_EQ(back->GetDir().toD(), 45.0);
    EXPECT_EQ(back->GetIndex(), 2);
    EXPECT_TRUE(back->GetIsSeism());
    EXPECT_DOUBLE_EQ(back->GetComRatio().toD(), 0.25);
}

TEST(BLCs, AddingSortsByKindAndNumbersEachKind)
{
    CBLCs list;
    for (const char* k : {"LC.BLC.Wind", "LC.BLC.Dead", "LC.BLC.Live", "LC.BLC.Dead"})
        list.AddBLC(k);
    std::vector<int64_t> ids;
    std::vector<std::string> symbols;
    for (auto it = list.GetBegin(); it != list.GetEnd(); ++it) {
        ids.push_back((*it)->GetID());
        symbols.push_back((*it)->GetFullSymbol().str());
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 4, 3, 1}));
    EXPECT_EQ(symbols, (std::vector<std::string>{"D1", "D2", "L", "W"}));

    CPtr<CBLC> removed = list.RemoveBLC(4);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed.GetCount(), 1);
    EXPECT_EQ(list.GetBLC(2)->GetFullSymbol(), "D");
    CPtr<CBLC> d = list.AddBLC("LC.BLC.Dead");
    EXPECT_EQ(d->GetID(), 5);
    EXPECT_EQ(list.GetBegin()->get()->GetID(), 2);
    EXPECT_EQ(list.GetBLC(2)->GetFullSymbol(), "D1");
    EXPECT_EQ(d->GetFullSymbol(), "D2");
    EXPECT_EQ(std::next(list.GetBegin())->get(), d.get());

    EXPECT_FALSE(list.RemoveBLC(77));
    EXPECT_FALSE(list.AddBLC("LC.BLC.Unknown"));
    EXPECT_FALSE(list.AddBLC("Load")); // a registered key of another family
    EXPECT_TRUE(list.IsContain("LC.BLC.Wind"));
    EXPECT_FALSE(list.IsContain("lc.blc.wind"));

    std::vector<int64_t> seq{9};
    list.GetSequence(seq);
    EXPECT_EQ(seq, (std::vector<int64_t>{9, 1, 2, 3, 4}));
    std::map<int64_t, int64_t> map{{100, 100}};
    list.GetIDMap(map);
    EXPECT_EQ(map, (std::map<int64_t, int64_t>{{2, 1}, {5, 2}, {3, 3}, {1, 4}}));
}

TEST(BLCs, RemovingACaseEmptiesCombinationTermsAndLoadCases)
{
    CBLCs list;
    CPtr<CBLC> live = list.AddBLC("LC.BLC.Live");
    CComLC c;
    c.Add(1.4, live);
    CLoad load;
    load.SetBLCPtr(live);
    CPtr<CBLC> removed = list.RemoveBLC(live->GetID());
    live = CPtr<CBLC>();
    EXPECT_EQ(removed.GetCount(), 1);
    EXPECT_FALSE(c.GetTerms()[0].m_pBLC);
    EXPECT_FALSE(c.Isvalid());
    EXPECT_FALSE(load.GetBLCPtr());
}

TEST(BLCs, SaveAndLoadKeepOrderIndicesAndGenerator)
{
    CBLCs list;
    for (const char* k : {"LC.BLC.Wind", "LC.BLC.Dead", "LC.BLC.Wind", "LC.BLC.Other"})
        list.AddBLC(k);
    list.SetID(42);
    qdtest::CTempFolder dir;
    uint64_t unread = 1;
    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(list, &unread, qdtest::ThroughFile(dir.File("blcs.qvt")));
    EXPECT_EQ(unread, 0u);
    CBLCs* back = dynamic_cast<CBLCs*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetID(), 42);
    ASSERT_EQ(back->GetNum(), 4);
    for (auto a = list.GetBegin(), b = back->GetBegin(); a != list.GetEnd(); ++a, ++b) {
        EXPECT_EQ((*a)->GetType(), (*b)->GetType());
        EXPECT_EQ((*a)->GetID(), (*b)->GetID());
        EXPECT_EQ((*a)->GetIndex(), (*b)->GetIndex());
    }
    EXPECT_EQ(back->AddBLC("LC.BLC.Live")->GetID(), 5);

    // Reading into a list destroys the cases it held, for every holder.
    CBLCs target;
    CPtr<CBLC> held = target.AddBLC("LC.BLC.Wind");
    CComLC c;
    c.Add(1.0, held);
    CStream ar = CStream::FromBytes(qdtest::SaveToBytes(list));
    target.Load(ar);
    EXPECT_FALSE(held);
    EXPECT_FALSE(c.GetTerms()[0].m_pBLC);
    EXPECT_EQ(target.GetNum(), 4);
}

TEST(BLCs, CopiesShareCasesAssignmentCopiesTheIdentifier)
{
    CBLCs list;
    list.SetID(3);
    list.AddBLC("LC.BLC.Dead");
    CBLCs copy(list);
    EXPECT_EQ(copy.GetBegin()->get(), list.GetBegin()->get());
    EXPECT_EQ(copy.AddBLC("LC.BLC.Live")->GetID(), 2);
    CBLCs other;
    other = list;
    EXPECT_EQ(other.GetID(), 3);
    EXPECT_EQ(other.GetNum(), 0);
    EXPECT_TRUE(other == list);
}

} // namespace
