#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "Obj.h"
#include "Real.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

const char* const kObjRead = "文件读取有误，无法完成操作！";

template <class F>
const char* ObjThrown(F f)
{
    try {
        f();
    } catch (const char* msg) {
        return msg;
    }
    return nullptr;
}

// A small persistent class as the model libraries write them.
class CTestBeam : public CObj {
    QD_DECLARE_OBJ(CTestBeam)

public:
    CString m_strName;
    CReal m_rLength;
    int32_t m_nBays = 0;
    CVersion m_Version;

    CObj* Clone() const override { return new CTestBeam(*this); }
    void CopyFrom(const CObj& other) override
    {
        const CTestBeam& o = static_cast<const CTestBeam&>(other);
        m_strName = o.m_strName;
        m_rLength = o.m_rLength;
        m_nBays = o.m_nBays;
        m_Version = o.m_Version;
    }
    CString GetType() const override { return "Test.Beam"; }
    CString GetDesc() const override { return "梁"; }
    void Save(CStream& ar) override
    {
        SaveID(ar);
        ar << m_strName << m_rLength << m_nBays << m_Version;
    }
    void Load(CStream& ar) override
    {
        LoadID(ar);
        ar >> m_strName >> m_rLength >> m_nBays >> m_Version;
    }

protected:
    bool CompSameType(const CObj& other) const override
    {
        const CTestBeam& o = static_cast<const CTestBeam&>(other);
        return m_strName == o.m_strName && m_rLength == o.m_rLength && m_nBays == o.m_nBays;
    }
};

QD_IMPLEMENT_OBJ(CTestBeam)

// Same content layout, another key.
class CTestColumn : public CTestBeam {
public:
    CObj* Clone() const override { return new CTestColumn(*this); }
    CString GetType() const override { return "Test.Column"; }
    static CObj* Create() { return new CTestColumn; }
};

// A key that only writes; its Load always fails part-way.
class CTestBroken : public CTestBeam {
public:
    CString GetType() const override { return "Test.Broken"; }
    void Load(CStream&) override { CStream::ThrowReadError(); }
    static CObj* Create() { return new CTestBroken; }
};

class CTestLine : public CTestBeam {
public:
    CString GetType() const override { return "GEle.GLine"; }
    void Save(CStream& ar) override { ar << 7; }
};

CObj* CreateOther()
{
    return new CTestColumn;
}

// This program's table, registered when it loads as a library's is.
const CObjRuntime::SKey kTestKeys[] = {{"Test.Beam", &CTestBeam::CTestBeamCreate}};
void RegisterTestTypes()
{
    CObjRuntime::Add(kTestKeys);
}
void UnregisterTestTypes()
{
    CObjRuntime::Remove(kTestKeys);
}
const CObjRuntime registerAtLoad(&RegisterTestTypes, &UnregisterTestTypes);

// The table of a library that comes and goes.
const CObjRuntime::SKey kPluginKeys[] = {{"Test.Plugin", &CreateOther},
                                         {"Test.Plugin.Beam", &CTestBeam::CTestBeamCreate}};
void RegisterPluginTypes()
{
    CObjRuntime::Add(kPluginKeys);
}
void UnregisterPluginTypes()
{
    CObjRuntime::Remove(kPluginKeys);
}

// An object that holds another of its kind, read through LoadContent as
// tapered and combined sections read their members.
class CTestNest : public CTestBeam {
public:
    std::unique_ptr<CObj> m_child;
    CString GetType() const override { return "Test.Nest"; }
    void Save(CStream& ar) override
    {
        ar << int32_t(m_child ? 1 : 0);
        if (m_child)
            m_child->SaveContent(ar);
    }
    void Load(CStream& ar) override
    {
        int32_t has = 0;
        ar >> has;
        if (has)
            m_child.reset(CObj::LoadContent(ar));
    }
    static CObj* Create() { return new CTestNest; }
};

// The stored form of `depth` objects each inside the one before.
std::vector<uint8_t> NestedRecord(int depth)
{
    CStream level = CStream::CreateMemory();
    level << CString("Test.Nest") << int32_t(1);
    const std::vector<uint8_t> one = level.GetBytes();
    std::vector<uint8_t> all;
    all.reserve(one.size() * static_cast<size_t>(depth));
    for (int i = 0; i < depth; ++i)
        all.insert(all.end(), one.begin(), one.end());
    all[all.size() - 4] = 0; // the innermost holds nothing
    return all;
}

} // namespace

TEST(ObjTest, IdentifierCopyAndEquality)
{
    CTestBeam a;
    EXPECT_EQ(a.GetID(), 0);
    a.SetID(42);
    a.m_strName = "B1";
    CTestBeam b(a);
    EXPECT_EQ(b.GetID(), 42);
    EXPECT_EQ(b.m_strName, "B1"); // the class's own copy copies its fields
    CTestBeam c;
    static_cast<CObj&>(c) = a; // the base copies the identifier only
    EXPECT_EQ(c.GetID(), 42);
    EXPECT_EQ(c.m_strName, "");
    EXPECT_TRUE(a == c);
    c.SetID(43);
    EXPECT_TRUE(a != c);
}

TEST(ObjTest, CompNeedsTheSameKey)
{
    CTestBeam beam;
    CTestColumn column;
    beam.m_strName = column.m_strName = "X";
    beam.m_rLength = column.m_rLength = 6000.0;
    EXPECT_FALSE(beam.Comp(column)); // equal content, different keys
    EXPECT_FALSE(column.Comp(beam));
    CTestBeam other;
    other.m_strName = "X";
    other.m_rLength = 6000.0005; // within the precision
    EXPECT_TRUE(beam.Comp(other));
    other.m_nBays = 2;
    EXPECT_FALSE(beam.Comp(other));
}

TEST(ObjTest, SaveContentBeginsWithTheKey)
{
    CTestLine line;
    CStream s = CStream::CreateMemory();
    line.SaveContent(s);
    std::vector<uint8_t> want{0x0A, 0, 0, 0, 'G', 'E', 'l', 'e', '.', 'G', 'L', 'i', 'n', 'e', 0, 7, 0, 0, 0};
    EXPECT_EQ(s.GetBytes(), want);
}

TEST(ObjTest, FactoryRegistrationAndRemoval)
{
    CObjCreator& f = CObjCreator::Inst();
    EXPECT_EQ(&f, &CObjCreator::Inst());
    // Registered by this program's runtime when it loaded.
    std::unique_ptr<CObj> beam(f.Create("Test.Beam"));
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->GetType(), "Test.Beam");
    EXPECT_EQ(f.Create("test.beam"), nullptr); // keys are case-sensitive
    EXPECT_EQ(f.Create("Test.Nobody"), nullptr);

    // The last registration of a key wins.
    f.Add("Test.Twice", &CTestBeam::CTestBeamCreate);
    f.Add("Test.Twice", &CreateOther);
    std::unique_ptr<CObj> twice(f.Create("Test.Twice"));
    EXPECT_EQ(twice->GetType(), "Test.Column");
    // Removal by a registrant that no longer owns the key does nothing.
    EXPECT_FALSE(f.Remove("Test.Twice", &CTestBeam::CTestBeamCreate));
    EXPECT_TRUE(f.Has("Test.Twice"));
    EXPECT_TRUE(f.Remove("Test.Twice", &CreateOther));
    EXPECT_FALSE(f.Has("Test.Twice"));

    // A library's runtime registers its table when it is made and takes its
    // keys away when it goes, as a plug-in's does when the plug-in unloads.
    {
        CObjRuntime rt(&RegisterPluginTypes, &UnregisterPluginTypes);
        EXPECT_TRUE(f.Has("Test.Plugin"));
        EXPECT_TRUE(f.Has("Test.Plugin.Beam"));
    }
    EXPECT_FALSE(f.Has("Test.Plugin"));
    EXPECT_FALSE(f.Has("Test.Plugin.Beam"));
    // ...except a key another library registered again meanwhile.
    {
        CObjRuntime rt(&RegisterPluginTypes, &UnregisterPluginTypes);
        f.Add("Test.Plugin", &CTestBeam::CTestBeamCreate);
    }
    EXPECT_TRUE(f.Has("Test.Plugin"));
    EXPECT_FALSE(f.Has("Test.Plugin.Beam"));
    EXPECT_TRUE(f.Remove("Test.Plugin"));

    // A saved copy of the map can be put back.
    CObjCreator saved(f);
    f.Add("Test.Temp", &CreateOther);
    f = saved;
    EXPECT_FALSE(f.Has("Test.Temp"));
    EXPECT_TRUE(f.Has("Test.Beam"));
}

TEST(ObjTest, LoadContentOfAnUnknownKeyGivesTheReadError)
{
    CTestColumn column; // its key is not registered
    column.m_strName = "C1";
    CStream s = CStream::CreateMemory();
    column.SaveContent(s);
    s.SeekToBegin();
    CObj* obj = nullptr;
    EXPECT_STREQ(ObjThrown([&] { obj = CObj::LoadContent(s); }), kObjRead);
    EXPECT_EQ(obj, nullptr);

    // A Load that fails part-way leaves nothing behind (checked by the
    // leak detector of the test build).
    CObjCreator::Inst().Add("Test.Broken", &CTestBroken::Create);
    CTestBroken broken;
    CStream t = CStream::CreateMemory();
    broken.SaveContent(t);
    t.SeekToBegin();
    EXPECT_STREQ(ObjThrown([&] { obj = CObj::LoadContent(t); }), kObjRead);
    CObjCreator::Inst().Remove("Test.Broken");

    // A key string that is itself damaged.
    CStream u = CStream::FromBytes(std::vector<uint8_t>{0x40, 0, 0, 0, 'T', 0});
    EXPECT_STREQ(ObjThrown([&] { obj = CObj::LoadContent(u); }), kObjRead);
}

TEST(ObjTest, NestingIsBoundedOnLoad)
{
    CObjCreator::Inst().Add("Test.Nest", &CTestNest::Create);
    // As deep as allowed: loads, and the record is all read.
    {
        CStream s = CStream::FromBytes(NestedRecord(CObj::kMaxLoadDepth));
        std::unique_ptr<CObj> obj(CObj::LoadContent(s));
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(s.GetRemaining(), 0u);
        int depth = 1;
        for (CTestNest* n = static_cast<CTestNest*>(obj.get()); n->m_child;
             n = static_cast<CTestNest*>(n->m_child.get()))
            ++depth;
        EXPECT_EQ(depth, CObj::kMaxLoadDepth);
    }
    // One more, or a file made to exhaust the stack: the read error, with
    // nothing left behind (checked by the leak detector).
    for (int depth : {CObj::kMaxLoadDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        CStream s = CStream::FromBytes(NestedRecord(depth));
        EXPECT_STREQ(ObjThrown([&] { delete CObj::LoadContent(s); }), kObjRead);
    }
    // The refused load left the count of open levels as it was.
    CStream s = CStream::FromBytes(NestedRecord(CObj::kMaxLoadDepth));
    EXPECT_EQ(ObjThrown([&] { delete CObj::LoadContent(s); }), nullptr);
    CObjCreator::Inst().Remove("Test.Nest");
}

TEST(ObjTest, IdentifiersOnStreams)
{
    CTestBeam a;
    a.SetID(-2);
    CStream s = CStream::CreateMemory();
    a.SaveID(s);
    a.SetID(0x0102030405060708);
    a.SaveIndex(s);
    EXPECT_EQ(s.GetBytes(),
              (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1}));
    s.SeekToBegin();
    CTestBeam b;
    b.LoadID(s);
    EXPECT_EQ(b.GetID(), -2);
    EXPECT_EQ(CObj::LoadIndex(s), 0x0102030405060708);
    EXPECT_STREQ(ObjThrown([&] { CObj::LoadIndex(s); }), kObjRead);
    b.SetID(5);
    EXPECT_STREQ(ObjThrown([&] { b.LoadID(s); }), kObjRead);
    EXPECT_EQ(b.GetID(), 5);

    CStream none;
    EXPECT_EQ(CObj::LoadIndex(none), 0);
    b.LoadID(none);
    EXPECT_EQ(b.GetID(), 5);
}

TEST(ObjTest, IDGen)
{
    CIDGen g;
    EXPECT_EQ(g.NewID(), 1);
    EXPECT_EQ(g.NewID(), 2);
    EXPECT_EQ(g.GetLast(), 2);
    g.SetLast(0xFFFFFFFFll); // the carry reaches the high half
    EXPECT_EQ(g.NewID(), 0x100000000ll);

    CStream s = CStream::CreateMemory();
    s << g;
    EXPECT_EQ(s.GetBytes(), (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0}));
    s.SeekToBegin();
    CIDGen h;
    s >> h;
    EXPECT_EQ(h.GetLast(), 0x100000000ll);
    EXPECT_STREQ(ObjThrown([&] { s >> h; }), kObjRead);
}

TEST(ObjTest, Versions)
{
    CVersion def;
    EXPECT_EQ(def, CVersion(1, 0, 0, 0));
    EXPECT_EQ(def.GetVersion(), "1.0.0.0");
    EXPECT_EQ(CVersion(-1, 20, 3, 4000).GetVersion(), "-1.20.3.4000");

    struct Case {
        CVersion a, b;
        bool less;
    } cases[] = {
        {{1, 2, 0, 0}, {1, 10, 0, 0}, true}, // numeric, not textual
        {{1, 10, 0, 0}, {1, 2, 0, 0}, false}, {{1, 0, 0, 1}, {1, 0, 1, 0}, true},
        {{2, 0, 0, 0}, {1, 9, 9, 9}, false},  {{-1, 0, 0, 0}, {0, 0, 0, 0}, true}, // signed parts
        {{1, 2, 3, 4}, {1, 2, 3, 4}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.GetVersion() << " < " << c.b.GetVersion();
        EXPECT_EQ(c.a >= c.b, !c.less);
        EXPECT_EQ(c.b > c.a, c.less);
        EXPECT_EQ(c.b <= c.a, !c.less || c.a == c.b);
    }
    CVersion v;
    v.Set(4, 3, 2, 1);
    EXPECT_EQ(v.GetVersion(), "4.3.2.1");

    CStream s = CStream::CreateMemory();
    s << v;
    EXPECT_EQ(s.GetBytes(), (std::vector<uint8_t>{4, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
    // A cut-short record: the parts read before the failure are kept.
    CStream cut = CStream::FromBytes(std::vector<uint8_t>{9, 0, 0, 0, 8, 0, 0});
    CVersion w;
    EXPECT_STREQ(ObjThrown([&] { cut >> w; }), kObjRead);
    EXPECT_EQ(w, CVersion(9, 0, 0, 0));
}

// Values, strings, versions, identifiers and objects through a real file.
TEST(ObjTest, RoundTripThroughACompoundFile)
{
    const qdtest::CTempFolder folder("qdobj");
    ASSERT_TRUE(folder.Ok());
    const fs::path dir = folder.Path();
    const fs::path file = dir / "model.qd";

    CIDGen gen;
    std::vector<std::unique_ptr<CTestBeam>> beams;
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_unique<CTestBeam>();
        b->SetID(gen.NewID());
        b->m_strName = CString::Formatted("钢梁 GL-%d", i + 1);
        b->m_rLength = 6000.0 + i * 1500.25;
        b->m_nBays = i;
        b->m_Version = CVersion(2, i, 0, 17);
        beams.push_back(std::move(b));
    }
    std::vector<uint8_t> expected;
    {
        CStorage root;
        ASSERT_TRUE(root.CreateFile(file.string()));
        CStorage model;
        ASSERT_TRUE(model.Create("模型", root));
        CStream s;
        ASSERT_TRUE(s.Create("Beams", model));
        s << static_cast<int32_t>(beams.size());
        for (auto& b : beams)
            b->SaveContent(s);
        s << gen << CVersion(3, 1, 4, 1) << CString("结束") << CReal(-0.125);
        expected = s.GetBytes();
        ASSERT_TRUE(root.Commit());
    }
    {
        CStorage root, model;
        ASSERT_TRUE(root.OpenFile(file.string()));
        ASSERT_TRUE(model.Open("模型", root));
        CStream s;
        ASSERT_TRUE(s.Open("Beams", model));
        EXPECT_EQ(s.GetBytes(), expected);
        int32_t n = 0;
        s >> n;
        ASSERT_EQ(n, 3);
        for (int i = 0; i < n; ++i) {
            std::unique_ptr<CObj> obj(CObj::LoadContent(s));
            ASSERT_EQ(obj->GetType(), "Test.Beam");
            const CTestBeam& b = static_cast<const CTestBeam&>(*obj);
            EXPECT_EQ(b.GetID(), beams[i]->GetID());
            EXPECT_EQ(b.m_strName, beams[i]->m_strName);
            EXPECT_EQ(b.m_rLength.toD(), beams[i]->m_rLength.toD());
            EXPECT_EQ(b.m_nBays, beams[i]->m_nBays);
            EXPECT_EQ(b.m_Version, beams[i]->m_Version);
            EXPECT_TRUE(b.Comp(*beams[i]));
        }
        CIDGen g2;
        CVersion v;
        CString end;
        CReal r;
        s >> g2 >> v >> end >> r;
        EXPECT_EQ(g2.GetLast(), 3);
        EXPECT_EQ(v, CVersion(3, 1, 4, 1));
        EXPECT_EQ(end, "结束");
        EXPECT_EQ(r.toD(), -0.125);
        EXPECT_EQ(s.GetRemaining(), 0u);
    }
}
