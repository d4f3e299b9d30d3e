#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>
#include <stdexcept>

#include "Obj.h"
#include "Ptr.h"

namespace {

int g_nDestroyed = 0;

class CItem : public CObj {
public:
    explicit CItem(int64_t id = 0) { SetID(id); }
    ~CItem() override { ++g_nDestroyed; }
    CObj* Clone() const override { return new CItem(*this); }
    void CopyFrom(const CObj& o) override { SetID(o.GetID()); }
    CString GetType() const override { return "Test.Item"; }
    CString GetDesc() const override { return CString(); }
    void Save(CStream&) override {}
    void Load(CStream&) override {}

protected:
    bool CompSameType(const CObj&) const override { return true; }
};

class CSpecial : public CItem {
public:
    explicit CSpecial(int64_t id = 0) : CItem(id) {}
    int m_nExtra = 7;
};

class CPtrTest : public ::testing::Test {
protected:
    void SetUp() override { g_nDestroyed = 0; }
};

// A random-access range of any length that is never read, for the length
// checks.
struct CountIt {
    typedef std::random_access_iterator_tag iterator_category;
    typedef CItem* value_type;
    typedef std::ptrdiff_t difference_type;
    typedef CItem** pointer;
    typedef CItem*& reference;
    std::ptrdiff_t n;
    CItem* operator*() const { return nullptr; }
    CountIt& operator++()
    {
        ++n;
        return *this;
    }
    std::ptrdiff_t operator-(const CountIt& o) const { return n - o.n; }
    bool operator==(const CountIt& o) const { return n == o.n; }
    bool operator!=(const CountIt& o) const { return n != o.n; }
};

} // namespace

TEST_F(CPtrTest, SharedHoldersDestroyOnce)
{
    CPtr<CItem> a(new CItem(1));
    EXPECT_EQ(a.GetCount(), 1);
    CPtr<CItem> b(a);
    CPtr<CItem> c;
    c = b;
    EXPECT_EQ(a.GetCount(), 3);
    EXPECT_TRUE(a == c);
    ASSERT_NE(a.GetShare(), nullptr);
    EXPECT_EQ(a.GetShare()->Holders(), (std::vector<CPtrBase*>{&a, &b, &c}));
    a.Release();
    b.Release();
    EXPECT_EQ(c.GetCount(), 1);
    EXPECT_EQ(g_nDestroyed, 0);
    EXPECT_EQ(c->GetID(), 1);
    c.Release();
    EXPECT_EQ(g_nDestroyed, 1);
    EXPECT_TRUE(c.IsEmpty());
    c.Release(); // an empty holder: nothing
    EXPECT_EQ(g_nDestroyed, 1);
}

// Holders leave from the front, the back and the middle: the others keep
// the order they joined in, the count follows, and the object goes once,
// with the last holder. A holder's slot must stay right across the record's
// clean-ups, or a later leave would clear another holder.
TEST_F(CPtrTest, HoldersLeaveInAnyOrderAndKeepTheirOrder)
{
    CPtr<CItem> first(new CItem(1));
    std::vector<std::unique_ptr<CPtr<CItem>>> more;
    for (int i = 0; i < 1000; ++i)
        more.push_back(std::make_unique<CPtr<CItem>>(first));
    std::vector<CPtrBase*> expect{&first};
    for (size_t i = 0; i < more.size(); ++i) {
        // Every third from the front, then the last ten, leave.
        if (i % 3 == 0 || i >= more.size() - 10)
            continue;
        expect.push_back(more[i].get());
    }
    for (size_t i = 0; i < more.size(); i += 3)
        more[i]->Release();
    for (size_t i = more.size() - 10; i < more.size(); ++i)
        more[i]->Release();
    EXPECT_EQ(first.GetShare()->Holders(), expect);
    EXPECT_EQ(first.GetCount(), static_cast<int32_t>(expect.size()));

    // A copy made now joins at the end; the oldest leave next.
    CPtr<CItem> late(first);
    expect.push_back(&late);
    first.Release();
    expect.erase(expect.begin());
    EXPECT_EQ(late.GetShare()->Holders(), expect);
    for (size_t i = 0; i < more.size(); ++i)
        more[i]->Release();
    EXPECT_EQ(late.GetShare()->Holders(), (std::vector<CPtrBase*>{&late}));
    EXPECT_EQ(late.GetCount(), 1);
    EXPECT_EQ(g_nDestroyed, 0);
    late.Release();
    EXPECT_EQ(g_nDestroyed, 1);
}

TEST_F(CPtrTest, AssignmentAdoptionAndSwap)
{
    CPtr<CItem> a(new CItem(1)), b(new CItem(2));
    a = a; // the same object: nothing happens
    EXPECT_EQ(a.GetCount(), 1);
    a = b; // the first object loses its last holder
    EXPECT_EQ(g_nDestroyed, 1);
    EXPECT_EQ(a->GetID(), 2);
    a = new CItem(3);
    EXPECT_EQ(b.GetCount(), 1);
    EXPECT_EQ(a->GetID(), 3);
    swap(a, b);
    EXPECT_EQ(a->GetID(), 2);
    EXPECT_EQ(b->GetID(), 3);
    CPtr<CItem> empty;
    a = empty;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == empty);
    EXPECT_TRUE(a == nullptr);
    EXPECT_EQ(g_nDestroyed, 2); // a was the last holder of item 2
    CPtr<CItem> n(static_cast<CItem*>(nullptr));
    EXPECT_EQ(n.GetShare(), nullptr);
}

TEST_F(CPtrTest, ConversionsBetweenElementTypes)
{
    CPtr<CSpecial> special(new CSpecial(5));
    CPtr<CItem> base(special); // shares
    EXPECT_EQ(special.GetCount(), 2);
    EXPECT_TRUE(base == special);
    CPtr<CSpecial> back(base); // run-time test: it is a CSpecial
    EXPECT_EQ(back->m_nExtra, 7);
    EXPECT_EQ(special.GetCount(), 3);
    CPtr<CItem> plain(new CItem(6));
    CPtr<CSpecial> none(plain); // not a CSpecial: empty
    EXPECT_TRUE(none.IsEmpty());
    none = plain;
    EXPECT_TRUE(none.IsEmpty());
    base.Release();
    back.Release();
    special.Release();
    EXPECT_EQ(g_nDestroyed, 1);
}

TEST_F(CPtrTest, ResetOthersTakesHoldersOutOfTheirLists)
{
    CPtrlist<CItem> l1, l2;
    CPtr<CItem> keep(new CItem(1));
    CPtr<CItem> other(new CItem(2));
    l1.push_back(other);
    l1.push_back(keep);
    l2.push_back(keep);
    CPtr<CItem> loose(keep);
    EXPECT_EQ(keep.GetCount(), 4);
    // A copy of a list element belongs to no list; the element knows its list.
    EXPECT_EQ(loose.GetOwnerList(), nullptr);
    EXPECT_EQ(l2.front().GetOwnerList(), &l2);

    keep.ResetOthers();
    EXPECT_EQ(keep.GetCount(), 1);
    EXPECT_EQ(keep.GetShare()->Holders(), (std::vector<CPtrBase*>{&keep}));
    EXPECT_EQ(l1.size(), 1u);
    EXPECT_EQ(l1.front()->GetID(), 2);
    EXPECT_TRUE(l2.empty());
    EXPECT_TRUE(loose.IsEmpty());
    EXPECT_EQ(g_nDestroyed, 0);
    keep.Release();
    EXPECT_EQ(g_nDestroyed, 1);
}

TEST_F(CPtrTest, DestroySharedEmptiesEveryHolder)
{
    CPtrlist<CItem> list;
    CPtr<CItem> a(new CItem(1));
    list.push_back(a);
    list.push_back(CPtr<CItem>(new CItem(2)));
    CPtr<CItem> b(a);
    a.DestroyShared();
    EXPECT_EQ(g_nDestroyed, 1);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(b.IsEmpty());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->GetID(), 2);

    // Called on a list element itself: the element leaves its list.
    CPtr<CItem> c(list.front());
    list.front().DestroyShared();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(g_nDestroyed, 2);
}

// Several holders of one object in one list: each leaves, none is touched
// after its list dropped it.
TEST_F(CPtrTest, HoldersSharingOneListLeaveTogether)
{
    CPtrlist<CItem> list;
    CPtr<CItem> keep(new CItem(1));
    for (int i = 0; i < 3; ++i)
        list.push_back(keep);
    list.push_back(CPtr<CItem>(new CItem(2)));
    keep.ResetOthers();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(keep.GetCount(), 1);

    CPtr<CItem> two(list.front());
    list.push_back(two);
    list.push_back(two);
    list.front().DestroyShared(); // the caller sits in the same list
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(two.IsEmpty());
    EXPECT_EQ(g_nDestroyed, 1);
    keep.Release();
    EXPECT_EQ(g_nDestroyed, 2);
}

// An object that holds, in a list of its own, a holder of itself.
TEST_F(CPtrTest, DestroySharedOfAnObjectHoldingItself)
{
    struct CSelf : CItem {
        CPtrlist<CItem> m_Mine;
    };
    CPtr<CItem> p(new CSelf);
    static_cast<CSelf*>(p.get())->m_Mine.push_back(p);
    EXPECT_EQ(p.GetCount(), 2);
    p.DestroyShared();
    EXPECT_EQ(g_nDestroyed, 1);
    EXPECT_TRUE(p.IsEmpty());
}

TEST_F(CPtrTest, ResetOfAListElementRemovesIt)
{
    CPtrlist<CItem> list;
    CPtr<CItem> a(new CItem(1));
    list.push_back(a);
    list.push_back(CPtr<CItem>(new CItem(2)));
    list.front().Reset();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->GetID(), 2);
    EXPECT_EQ(a.GetCount(), 1); // the object lives on in its other holder
    EXPECT_EQ(g_nDestroyed, 0);
    // An assigned element keeps its list.
    *list.begin() = a;
    EXPECT_EQ(list.front().GetOwnerList(), &list);
    EXPECT_EQ(g_nDestroyed, 1); // the second item lost its last holder
    list.clear();
    a.Release();
    EXPECT_EQ(g_nDestroyed, 2);
}

TEST_F(CPtrTest, CountedPointer)
{
    {
        CSPtr<CItem> n(static_cast<CItem*>(nullptr));
        CSPtr<CItem> m(n);
        EXPECT_EQ(n.GetCount(), 0);
        EXPECT_EQ(m.GetCount(), 0);
    }
    EXPECT_EQ(g_nDestroyed, 0);
    CSPtr<CSpecial> s(new CSpecial(3));
    {
        CSPtr<CItem> base(s);
        CSPtr<CItem> other;
        other = base;
        EXPECT_EQ(s.GetCount(), 3);
        other = other;
        EXPECT_EQ(s.GetCount(), 3);
    }
    EXPECT_EQ(s.GetCount(), 1);
    EXPECT_EQ(s->m_nExtra, 7);
    s.Release();
    EXPECT_EQ(g_nDestroyed, 1);
}

TEST_F(CPtrTest, PListLookupByIdentifier)
{
    CItem a(10), b(20), dup(10), c(-5);
    CPList<CItem> l;
    EXPECT_EQ(l.GetByID(10), nullptr);
    l.push_back(&a);
    // The index is built by the lookup, not by the insertion.
    EXPECT_FALSE(l.IsIndexValid());
    EXPECT_EQ(l.GetByID(10), &a);
    EXPECT_TRUE(l.IsIndexValid());
    l.push_back(&b);
    l.push_front(&c);
    l.push_back(&dup);
    EXPECT_FALSE(l.IsIndexValid());
    EXPECT_EQ(l.GetByID(20), &b);
    EXPECT_EQ(l.GetByID(-5), &c);
    EXPECT_EQ(l.GetByID(10), &a); // the earlier of two equal identifiers
    EXPECT_EQ(l.GetByID(99), nullptr);
    l.EnableIndex(false);
    EXPECT_EQ(l.GetByID(10), &a);
    EXPECT_EQ(l.GetByID(99), nullptr);
    l.EnableIndex(true);
    l.erase(std::next(l.begin())); // removes a
    EXPECT_EQ(l.GetByID(10), &dup);

    CPList<CItem> copy(l);
    EXPECT_TRUE(copy == l);
    copy.pop_back();
    EXPECT_TRUE(copy != l);
    l.clear(); // the entries are not deleted
    EXPECT_EQ(g_nDestroyed, 0);

    CPList<CItem> big;
    try {
        big.insert(big.end(), CountIt{0}, CountIt{static_cast<std::ptrdiff_t>(CPList<CItem>::kMaxSize) + 1});
        FAIL() << "no length error";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "CPList<T> too long");
    }
    EXPECT_TRUE(big.empty());
}

TEST_F(CPtrTest, PtrlistLookupCopyAndCompare)
{
    CPtrlist<CItem> l;
    EXPECT_TRUE(l.GetByID(1) == l.end());
    EXPECT_TRUE(l.GetPtrByID(1).IsEmpty());
    l.push_back(CPtr<CItem>(new CItem(1)));
    l.push_back(CPtr<CItem>(new CItem(2)));
    l.push_back(CPtr<CItem>(new CItem(1)));
    EXPECT_FALSE(l.IsIndexValid());
    auto it = l.GetByID(1);
    ASSERT_TRUE(it != l.end());
    EXPECT_TRUE(it == l.begin());
    EXPECT_TRUE(l.IsIndexValid());
    EXPECT_EQ(l.GetPtrByID(2)->GetID(), 2);
    l.EnableIndex(false);
    EXPECT_TRUE(l.GetByID(1) == l.begin());
    EXPECT_TRUE(l.GetByID(3) == l.end());

    // The copy shares the objects and its elements know the new list.
    CPtrlist<CItem> copy(l);
    EXPECT_TRUE(copy == l);
    EXPECT_EQ(l.front().GetCount(), 2);
    EXPECT_EQ(copy.front().GetOwnerList(), &copy);
    copy.pop_front();
    EXPECT_TRUE(copy != l);
    copy = l;
    EXPECT_TRUE(copy == l);
    l.remove(l.front());
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(g_nDestroyed, 0);
    copy.clear();
    EXPECT_EQ(g_nDestroyed, 1); // only its own holder was left
    l.clear();
    EXPECT_EQ(g_nDestroyed, 3);
}
