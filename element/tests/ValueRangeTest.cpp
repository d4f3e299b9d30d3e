// Element data out of its physical range is refused when a record is
// loaded: the load fails with the stream's read error and the engineer is
// told which element and which value.
#include "Crane.h"
#include "DBolts.h"
#include "ElementTestUtil.h"
#include "Mats.h"
#include "MessageSink.h"
#include "PinNail.h"
#include "SB.h"
#include "SPlate.h"
#include "Soil.h"
#include "ValueRange.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using ValueRangeTest = ElementTest;

// Saves the object with its key and loads it back; the read error or null.
const char* LoadBack(CObj& obj)
{
    CStream s = CStream::CreateMemory();
    obj.SaveContent(s);
    s.SeekToBegin();
    try {
        std::unique_ptr<CObj> back(CObj::LoadContent(s));
    } catch (const char* e) {
        return e;
    }
    return nullptr;
}

struct Spoilt {
    const char* what;
    // A sound element of the kind, spoilt in one value.
    std::function<CObj*()> make;
    // What the message must name: the element and the value.
    const char* element;
    const char* value;
};

// A copy of the sound element with spoil applied.
template <class T, class S>
std::function<CObj*()> Spoil(const T& sound, S spoil)
{
    return [sound, spoil] {
        T* t = new T(sound);
        spoil(*t);
        return t;
    };
}

TEST_F(ValueRangeTest, ValuesOutOfRangeAreRefusedNamingTheElement)
{
    const CMats mats;
    const CMatSteel& q235 = *mats.GetMatSteel(1);
    const CMatConcrete& c30 = *mats.GetMatConcrete(13);
    const CSoilsLib soils;
    const CSoil& soil = *soils.GetDefaultSoils()->GetSoil(1);
    const Spoilt cases[] = {
        {"steel fy -9.8e30", Spoil(q235, [](CMatSteel& m) { m.SetFy(-9.8e30); }), "材料“Q235”", "屈服强度fy为-9.8e+30"},
        {"steel fy 4.7e33", Spoil(q235, [](CMatSteel& m) { m.SetFy(4.7e33); }), "材料“Q235”", "屈服强度fy为4.7e+33"},
        {"steel fy 0", Spoil(q235, [](CMatSteel& m) { m.SetFy(0.0); }), "材料“Q235”", "屈服强度fy为0"},
        {"steel E -5.8e-39", Spoil(q235, [](CMatSteel& m) { m.SetE(-5.8e-39); }), "材料“Q235”", "弹性模量E为-5.8e-39"},
        {"steel density", Spoil(q235, [](CMatSteel& m) { m.SetDensity(-7.85e-5); }), "材料“Q235”", "密度为-7.85e-05"},
        {"steel Poisson -1", Spoil(q235, [](CMatSteel& m) { m.SetPoisson(-1.0); }), "材料“Q235”", "泊松比为-1"},
        {"concrete fc", Spoil(c30, [](CMatConcrete& m) { m.SetFc(-14.3); }), "材料“C30”", "抗压强度设计值fc为-14.3"},
        {"concrete Ecf", Spoil(c30, [](CMatConcrete& m) { m.SetEcf(0.0); }), "材料“C30”", "疲劳变形模量Ecf为0"},
        {"bolt de", Spoil(CDBolt(4), [](CDBolt& b) { b.Setde(-17.6545); }), "M20", "有效直径de为-17.6545"},
        {"bolt pretension", Spoil(CDBolt(4), [](CDBolt& b) { b.SetP(-125000.0); }), "M20", "预拉力P为-125000"},
        {"bolt library friction", Spoil(CDBolts(4), [](CDBolts& l) { l.SetFriction(0.0, 2); }), "螺栓库",
         "抗滑移系数为0"},
        {"stud diameter", Spoil(CPinNail(), [](CPinNail& n) { n.SetD(-19); }), "栓钉", "直径d为-19"},
        {"stud library strength", Spoil(CPinNails(0), [](CPinNails& l) { l.SetF(-215.0); }), "栓钉库“栓钉库1”",
         "材料设计强度f为-215"},
        {"deck plate strength", Spoil(CSPlate(), [](CSPlate& p) { p.SetFy(0.0); }), "压型钢板“YX-75-200-600-0.6”",
         "抗拉强度设计值Fy为0"},
        {"deck plate weight", Spoil(CSPlate(), [](CSPlate& p) { p.SetSquareW(-8.31); }), "压型钢板“YX-75-200-600-0.6”",
         "每平米板重为-8.31"},
        {"soil modulus", Spoil(soil, [](CSoil& l) { l.SetEs(-4.0); }), "土层“", "压缩模量Es为-4"},
        {"soil unit weight", Spoil(soil, [](CSoil& l) { l.SetGravity(-1.8e-5); }), "土层“", "土重度为-1.8e-05"},
        {"crane wheel load", Spoil(CCrane(), [](CCrane& c) { c.SetMaxWheelPress(-6.2); }), "吊车“5t105_轻级软钩吊车”",
         "最大轮压为-6.2"},
        {"rebar diameter", Spoil(CSB(), [](CSB& b) { b.SetDiameter(0.0); }), "钢筋", "直径d为0"},
    };
    for (const Spoilt& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CObj> obj(c.make());
        CMessageCollector messages;
        EXPECT_STREQ(LoadBack(*obj), CStream::ReadErrorText);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(messages.Said(c.element)) << messages.Joined().str();
        EXPECT_TRUE(messages.Said(c.value)) << messages.Joined().str();
    }

    // NaN fails every comparison; it never reaches a file (the stream refuses
    // to write it, and to read one back).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::unique_ptr<CObj> steel(Spoil(q235, [nan](CMatSteel& m) { m.SetFy(nan); })());
    CStream s = CStream::CreateMemory();
    const char* error = nullptr;
    try {
        steel->SaveContent(s);
    } catch (const char* e) {
        error = e;
    }
    EXPECT_STREQ(error, CStream::WriteErrorText);
}

// Saves the library and loads it into a fresh one; the read error or null.
template <class Lib>
const char* ReloadInto(Lib& lib, Lib& back)
{
    CStream s = CStream::CreateMemory();
    lib.Save(s);
    s.SeekToBegin();
    try {
        back.Load(s);
    } catch (const char* e) {
        return e;
    }
    return s.GetRemaining() == 0 ? nullptr : "bytes left";
}

// Inside a library an element out of range is left out with its message and
// the rest loads; a library whose default it was takes its first entry.
TEST_F(ValueRangeTest, AnEntryOutOfRangeIsLeftOutOfItsLibrary)
{
    CMessageCollector messages;
    CMats mats;
    const unsigned steels = mats.GetMatSteelNum();
    CMatSteel bad(*mats.GetDefaultSteel());
    bad.SetE(-5.0); // the default steel itself, under its own identifier
    mats.AddMatSteel(bad);
    CMats matsBack;
    EXPECT_EQ(ReloadInto(mats, matsBack), nullptr);
    EXPECT_EQ(matsBack.GetMatSteelNum(), steels - 1);
    EXPECT_EQ(matsBack.GetDefaultStlId(), (*matsBack.GetBeginMatSteel())->GetID());
    EXPECT_EQ(matsBack.GetMatConcreteNum(), mats.GetMatConcreteNum());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Said("材料“Q235”")) << messages.Joined().str();
    EXPECT_TRUE(messages.Said("该项未载入")) << messages.Joined().str();

    // A library of a set, for its own value, leaves the set; a bolt inside
    // a library leaves only its library.
    messages.Clear();
    CDBoltLibs bolts;
    const unsigned libs = bolts.GetDBoltsNum();
    auto first = *bolts.GetBeginDBolts();
    first->SetFriction(0.0, 2);
    auto last = *--bolts.GetEndDBolts();
    const unsigned lastBolts = last->GetDBoltNum();
    CDBolt spoilt(*last->GetDefaultDBolt());
    spoilt.SetID(0);
    spoilt.Setde(-1.0);
    last->AddDBolt(spoilt);
    CDBoltLibs boltsBack;
    EXPECT_EQ(ReloadInto(bolts, boltsBack), nullptr);
    EXPECT_EQ(boltsBack.GetDBoltsNum(), libs - 1);
    EXPECT_EQ((*--boltsBack.GetEndDBolts())->GetDBoltNum(), lastBolts);
    EXPECT_EQ(messages.Texts().size(), 2u) << messages.Joined().str();
}

// A library whose default names none of its entries has been damaged (the
// designs would find no default): its load fails, so that its tool falls
// back to the defaults with a message.
TEST_F(ValueRangeTest, ADefaultNamingNoEntryFailsTheLoad)
{
    CMessageCollector messages;
    CMats mats;
    mats.SetDefaultStlId(12884901894);
    CMats matsBack;
    EXPECT_STREQ(ReloadInto(mats, matsBack), CStream::ReadErrorText);
    CCranes cranes;
    cranes.SetDefaultId(-3);
    CCranes cranesBack;
    EXPECT_STREQ(ReloadInto(cranes, cranesBack), CStream::ReadErrorText);
    CDBoltLibs bolts;
    bolts.SetDefaultId(99);
    CDBoltLibs boltsBack;
    EXPECT_STREQ(ReloadInto(bolts, boltsBack), CStream::ReadErrorText);
    EXPECT_TRUE(messages.Texts().empty());
}

// Every default element of the libraries lies within its range, so that no
// project made from them is ever refused.
TEST_F(ValueRangeTest, DefaultElementsLoadWithoutAWord)
{
    CMessageCollector messages;
    auto loadAll = [](auto begin, auto end) {
        for (auto it = begin; it != end; ++it)
            EXPECT_EQ(LoadBack(**it), nullptr) << (*it)->GetType().str();
    };
    CMats mats;
    loadAll(mats.GetBeginMatSteel(), mats.GetEndMatSteel());
    loadAll(mats.GetBeginMatConcrete(), mats.GetEndMatConcrete());
    CDBoltLibs bolts;
    loadAll(bolts.GetBeginDBolts(), bolts.GetEndDBolts());
    CCranes cranes;
    ASSERT_GT(cranes.GetCraneNum(), 80u);
    loadAll(cranes.GetBeginCrane(), cranes.GetEndCrane());
    CSPlates plates;
    ASSERT_GT(plates.GetSPlateNum(), 10u);
    loadAll(plates.GetBeginSPlate(), plates.GetEndSPlate());
    CPinNailLib studs;
    loadAll(studs.GetBeginPinNails(), studs.GetEndPinNails());
    CSoilsLib soils;
    loadAll(soils.GetBeginSoils(), soils.GetEndSoils());
    CCrane crane;
    CSPlate plate;
    CSB bar;
    for (CObj* o : std::initializer_list<CObj*>{&crane, &plate, &bar})
        EXPECT_EQ(LoadBack(*o), nullptr) << o->GetType().str();
    EXPECT_TRUE(messages.Texts().empty()) << messages.Joined().str();
}

TEST_F(ValueRangeTest, BoundsAndMessage)
{
    CValueRange ok("材料“Q235”");
    ok.Strength("f", 1e4).Modulus("E", 1e7).Density("ρ", 0.0).Above("μ", 1.0, 0.0, 1.0).AtLeast("P", 0.0, 0.0);
    EXPECT_TRUE(ok.IsOk());
    EXPECT_TRUE(ok.GetMessage().IsEmpty());
    ok.Check();

    CValueRange bad("材料“Q235”");
    bad.Strength("f", 1.0001e4)
        .Modulus("E", 0.0)
        .Density("ρ", 1.1e-3)
        .AtLeast("P", -1e-12, 0.0)
        .Above("x", std::numeric_limits<double>::infinity(), 0.0);
    EXPECT_EQ(bad.GetMessage(), "材料“Q235”的数据超出合理范围，文件可能已损坏：\n"
                                "f为10001（应大于0且不大于10000）\n"
                                "E为0（应大于0且不大于1e+07）\n"
                                "ρ为0.0011（应不小于0且不大于0.001）\n"
                                "P为-1e-12（应不小于0）\n"
                                "x为inf（应大于0）");
    CMessageCollector messages;
    EXPECT_THROW(bad.Check(), const char*);
    EXPECT_EQ(messages.Joined(), bad.GetMessage());

    // Above 0, but of a magnitude no quantity has: an editor refuses it as a
    // stream refuses to read it.
    CValueRange tiny("材料“Q235”");
    tiny.Strength("f", 1e-300).AtLeast("P", 2.2e-308, 0.0).Modulus("E", 2e5);
    EXPECT_EQ(tiny.GetMessage(), "材料“Q235”的数据超出合理范围，文件可能已损坏：\n"
                                 "f为1e-300（应大于0且不大于10000）\n"
                                 "P为2.2e-308（应不小于0）");
}

} // namespace
