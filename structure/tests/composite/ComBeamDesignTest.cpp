// The composite beam's model and flow: defaults, copying, comparison, the
// stream record byte by byte, the lazily fetched concrete and deck, the
// check run, the stud design and the book's writer.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AppPath.h"
#include "ComBeamTestSupport.h"
#include "ImpossibleInputs.h"
#include "MessageSink.h"
#include "Mat.h"
#include "Mats.h"
#include "SPlate.h"
#include "Stream.h"
#include "Tools.h"

using namespace combeamtest;

namespace {

double RealAt(const std::vector<uint8_t>& bytes, size_t at)
{
    double v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

int32_t IntAt(const std::vector<uint8_t>& bytes, size_t at)
{
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

std::vector<std::string> Items(const CComBeamDesign& d)
{
    std::vector<std::string> items;
    for (const CResultInfo& r : d.Results)
        items.push_back(r.m_strItem.str() + "|" + r.m_strValue.str() + "|" + r.m_strResult.str());
    return items;
}

} // namespace

// A new design holds its defaults, the concrete "C25", a chosen stud and the
// rows of every check in their contract order.
TEST_F(ComBeamTest, NewDesignHoldsAChosenStudAndRowsOfEveryCheck)
{
    Probe d;
    EXPECT_DOUBLE_EQ(d.LiveLoad.toD(), 2.0);
    EXPECT_DOUBLE_EQ(d.ConsDeadLoad.toD(), 5.0);
    EXPECT_EQ(d.UseDefLimit, 400);
    EXPECT_EQ(d.IsMidBeam, 1);
    EXPECT_DOUBLE_EQ(d.NetFactor.toD(), 0.95);
    ASSERT_TRUE(d.Mat);
    EXPECT_EQ(d.Mat->GetDesc().str(), "C25");
    ASSERT_TRUE(d.PinGroup.GetPinNail(0));
    ASSERT_TRUE(d.BottomBar.GetSBBan(0));
    EXPECT_EQ(d.BottomBar.GetSBBan(0)->GetID(), 12);

    const std::vector<std::string> order = {"组合梁使用阶段验算",
                                            "正截面抗弯承载力比值",
                                            "斜截面抗剪承载力比值",
                                            "上翼缘宽厚比",
                                            "腹板高厚比",
                                            "使用阶段变形(mm)",
                                            "总变形(mm)",
                                            "栓钉抗剪承载力比值",
                                            "栓钉包络界面抗剪承载力比值",
                                            "栓钉包络界面横向钢筋配筋量比值",
                                            "翼板纵向界面抗剪承载力比值",
                                            "翼板纵向界面横向钢筋配筋量比值",
                                            "钢梁施工阶段验算",
                                            "上翼缘宽厚比",
                                            "腹板高厚比",
                                            "正截面抗弯承载力比值",
                                            "整体稳定承载力比值",
                                            "斜截面抗剪承载力比值",
                                            "钢梁挠度",
                                            "组合梁构造检查"};
    ASSERT_GE(d.Results.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(d.Results[i].m_strItem.str(), order[i]) << i;
    // Heading rows are kind 2; detailing rows kind 1.
    EXPECT_EQ(d.Results[0].m_nKey2, 2);
    EXPECT_EQ(d.Results.back().m_nKey2, 1);

    // Check twice gives the same rows, not twice as many.
    const auto first = Items(d);
    d.Check();
    d.Check();
    EXPECT_EQ(Items(d), first);

    // ExportResult replaces the caller's rows.
    CResultInfos rows;
    rows.Add(CResultInfo());
    d.ExportResult(rows);
    EXPECT_EQ(rows.size(), d.Results.size());
}

TEST_F(ComBeamTest, CopyAssignmentAndComparison)
{
    CComBeamDesign d;
    d.Check();
    CComBeamDesign copy(d);
    EXPECT_TRUE(copy == d);
    EXPECT_TRUE(copy.Results.empty());
    // The stud capacity is stored: copied and compared.
    EXPECT_GT(d.Nv.toD(), 0.0);
    EXPECT_DOUBLE_EQ(copy.Nv.toD(), d.Nv.toD());
    // Assignment shares the section.
    EXPECT_EQ(copy.Section.get(), d.Section.get());
    copy.Reserved = 3;
    EXPECT_TRUE(copy != d);
    copy.Reserved = 0;
    copy.Nv = 12345.0;
    EXPECT_TRUE(copy != d);
    copy.Nv = d.Nv;
    copy.PinMessage = "x";
    EXPECT_TRUE(copy == d);
    copy.Span = 6000.0 + 0.5 * CReal::GetPrecision();
    EXPECT_TRUE(copy == d);
}

// The record's layout, items 13 to 24 included (LiveFactor before DeadLoad),
// and a round trip that keeps every stored member.
TEST_F(ComBeamTest, RecordLayoutAndRoundTrip)
{
    CComBeamDesign d;
    d.SlabType = 1;
    d.DeckDir = 1;
    d.UseDefLimit = 300;
    d.ConsDefLimit = 200;
    d.TotalDefLimit = 150;
    d.S1 = 2500;
    d.S0 = 2700;
    d.Span = 7200;
    d.SlabThick = 110;
    d.HasHaunch = 1;
    d.HaunchWidth = 330;
    d.HaunchHeight = 55;
    CReal* reals[] = {&d.LiveLoad,     &d.DeadFactor,     &d.DeadQuasiFactor,
                      &d.LiveFactor,   &d.DeadLoad,       &d.LiveQuasiFactor,
                      &d.ConsLiveLoad, &d.ConsLiveFactor, &d.ConsLiveQuasiFactor,
                      &d.ConsDeadLoad, &d.ConsDeadFactor, &d.ConsDeadQuasiFactor};
    for (int i = 0; i < 12; ++i)
        *reals[i] = 101.0 + i;
    d.Reserved = 7;
    d.TempSupport = 1;
    d.UserNv = 1;
    d.Nv = 80000.0;
    d.NetFactor = 0.9;
    d.IsMidBeam = 0;

    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    const std::vector<uint8_t> bytes = ar.GetBytes();
    const int32_t ints[] = {1, 1, 300, 200, 150};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IntAt(bytes, 4 * i), ints[i]);
    EXPECT_DOUBLE_EQ(RealAt(bytes, 20), 2500);
    EXPECT_DOUBLE_EQ(RealAt(bytes, 44), 110);
    EXPECT_EQ(IntAt(bytes, 52), 1);
    EXPECT_DOUBLE_EQ(RealAt(bytes, 56), 330);
    EXPECT_DOUBLE_EQ(RealAt(bytes, 64), 55);
    // Record order: LiveLoad, DeadFactor, DeadQuasiFactor, LiveFactor,
    // DeadLoad, LiveQuasiFactor, then the six construction values.
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(RealAt(bytes, 72 + 8 * i), 101.0 + i) << i;
    EXPECT_EQ(IntAt(bytes, 168), 7);
    EXPECT_EQ(IntAt(bytes, 172), 1);
    EXPECT_EQ(IntAt(bytes, 176), 1);
    EXPECT_DOUBLE_EQ(RealAt(bytes, 180), 0.9);
    EXPECT_EQ(IntAt(bytes, 188), 0);

    CComBeamDesign back;
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
    // The section is a new object, so the two are not equal as they stand.
    EXPECT_TRUE(back != d);
    back.Section = d.Section;
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.Mat.get(), d.Mat.get());
    EXPECT_EQ(back.SPlate.get(), d.SPlate.get());
    // The record ends with the stud capacity.
    EXPECT_DOUBLE_EQ(RealAt(bytes, bytes.size() - 8), 80000.0);
    EXPECT_DOUBLE_EQ(back.Nv.toD(), 80000.0);
    // A short record throws the stream's text.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 100);
    CStream shortIn = CStream::FromBytes(cut);
    CComBeamDesign victim;
    try {
        victim.Load(shortIn);
        ADD_FAILURE() << "no throw";
    } catch (const char* msg) {
        EXPECT_STREQ(msg, "文件读取有误，无法完成操作！");
    }
}

// A concrete that has left the library loads as empty and comes back as
// "C25" on the next use.
TEST_F(ComBeamTest, MissingConcreteFallsBackToC25)
{
    CComBeamDesign d;
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    ASSERT_TRUE(mats);
    CMatConcrete other = *d.GetMat();
    other.SetID(9999);
    d.SetMat(CPtr<CMatConcrete>(new CMatConcrete(other)));
    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    CComBeamDesign back;
    CStream in = CStream::FromBytes(ar.GetBytes());
    back.Load(in);
    EXPECT_FALSE(back.Mat);
    ASSERT_TRUE(back.GetMat());
    EXPECT_EQ(back.GetMat()->GetDesc().str(), "C25");
}

// A user capacity of 0 is refused by the full check as the stud page refuses
// it; the stud rows themselves fail on it, never inf.
TEST_F(ComBeamTest, UserCapacityOfZeroFailsTheStudRows)
{
    Probe d;
    SetExample(d);
    d.UserNv = 1;
    d.Nv = 0.0;
    d.Check();
    ASSERT_EQ(d.Results.size(), 1u);
    EXPECT_FALSE(d.Results[0].m_bPassed);
    EXPECT_EQ(d.Results[0].m_strValue.str(), "用户自定义栓钉抗剪承载力设计值必须大于零！");
    d.Results.clear();
    d.RunChecks();
    for (const CResultInfo& r : d.Results) {
        EXPECT_EQ(r.m_strValue.str().find("inf"), std::string::npos) << r.m_strItem.str();
        EXPECT_EQ(r.m_strValue.str().find("nan"), std::string::npos) << r.m_strItem.str();
    }
    const auto studs = RowsOf(d, "栓钉抗剪承载力比值");
    ASSERT_EQ(studs.size(), 1u);
    EXPECT_FALSE(studs[0].m_bPassed);
    // Without a stiffness the deflections cannot be computed: both fail.
    EXPECT_FALSE(RowsOf(d, "使用阶段变形(mm)")[0].m_bPassed);
    EXPECT_FALSE(RowsOf(d, "总变形(mm)")[0].m_bPassed);
    const std::string book = BookText([&](COutput* out) {
        d.m_pOutput = out;
        d.RunChecks();
        d.m_pOutput = nullptr;
    });
    EXPECT_EQ(book.find("inf"), std::string::npos);
    EXPECT_EQ(book.find("nan"), std::string::npos);
    EXPECT_NE(book.find("不满足"), std::string::npos);
}

// The stud design keeps the most used kind not above 1.0, lays out the rows,
// and writes nothing into a book while it tries the kinds.
TEST_F(ComBeamTest, StudDesignChoosesTheMostUsedKindAndWritesNoTrials)
{
    Probe d;
    SetWeldedI(d, 400, 200, 200, 8, 12, 12);
    ASSERT_TRUE(d.PinDesign(1.0));
    CPtr<CPinNail> chosen = d.PinGroup.GetPinNail(0);
    ASSERT_TRUE(chosen);
    const int cols = d.PinGroup.GetColNum(0);
    const CReal q = d.PinRowDesign(1.0);
    EXPECT_LE(q.toD(), 1.0 + 1e-9);
    // No other acceptable kind is more used.
    CPtr<CPinNails> lib = d.PinGroup.GetPinNails();
    for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it) {
        d.PinGroup.SetPinNail(*it, 0);
        if (!d.CheckPin(false))
            continue;
        const CReal qi = d.PinRowDesign(1.0);
        if (!d.FaceShearCheck())
            continue;
        if (qi <= 1.0) {
            EXPECT_FALSE(qi > q) << (*it)->GetName().str();
        }
    }
    // A smaller coefficient needs no more rows.
    d.PinGroup.SetPinNail(chosen, 0);
    d.PinRowDesign(1.0);
    EXPECT_EQ(d.PinGroup.GetColNum(0), cols);
    Probe half;
    SetWeldedI(half, 400, 200, 200, 8, 12, 12);
    half.PinGroup.SetPinNail(chosen, 0);
    half.PinRowDesign(0.5);
    EXPECT_LE(half.PinGroup.GetColNum(0), cols);

    // With a writer attached, the trials write no chapter: only the final
    // run does, once.
    const std::string book = BookText([&](COutput* out) {
        d.m_pOutput = out;
        d.PinDesign(1.0);
        d.m_pOutput = nullptr;
    });
    EXPECT_EQ(Count(book, "包络栓钉的纵向界面受剪承载力验算"), 1);
}

// Output leaves the writer detached and the rows of Check.
TEST_F(ComBeamTest, OutputLeavesTheRowsOfCheck)
{
    CComBeamDesign d;
    d.Check();
    const auto rows = Items(d);
    const std::string book = BookText([&](COutput* out) { d.Output(out); });
    EXPECT_EQ(d.m_pOutput, nullptr);
    EXPECT_EQ(Items(d), rows);
    EXPECT_NE(book.find("简支组合梁验算计算书"), std::string::npos);
    // Every book cites the edition the checks follow.
    EXPECT_NE(book.find("钢结构设计规范(GB 50017-2003)"), std::string::npos);
    EXPECT_EQ(book.find("GB 50017-2001"), std::string::npos);
    // Shored: no construction-stage rows or chapter.
    d.TempSupport = 1;
    d.Check();
    EXPECT_TRUE(RowsOf(d, "钢梁施工阶段验算").empty());
    const std::string shored = BookText([&](COutput* out) { d.Output(out); });
    EXPECT_EQ(shored.find("施工阶段验算"), std::string::npos);
}

namespace {

// A project whose concrete, deck, bar and stud libraries come from the
// tests' library plug-in, which reads the default element files.
class ComBeamProject : public ComBeamTest {
protected:
    void SetUp() override
    {
        ComBeamTest::SetUp();
        SetExeDir(QD_BIN_DIR "/combeamtests");
        CTools::SetTools(&m_tools);
    }
    void TearDown() override
    {
        CTools::SetTools(nullptr);
        SetExeDir("");
        ComBeamTest::TearDown();
    }
    template <class T>
    T* Library(int type)
    {
        return static_cast<T*>(m_tools.GetTool(type).GetData());
    }

    CMessageCollector m_said;
    CTools m_tools;
};

} // namespace

// The design takes concrete "C25", deck 49, bar scheme 12 and stud library 1
// from the project's libraries, and a record finds them again there.
TEST_F(ComBeamProject, LibrariesComeFromTheProject)
{
    // A process in which an earlier test left another folder's library
    // plug-in loaded keeps serving that one; the test's own CTest entry runs
    // it in a fresh process.
    const char* own = std::getenv("QD_TEST_OWN_PROCESS");
    if (!(own && std::string(own) == "ComBeamProject") && !m_tools.GetTool(QD_TOOL_SPLATES).IsValid())
        GTEST_SKIP() << "another library plug-in is loaded in this process";
    CMats* mats = Library<CMats>(QD_TOOL_MATS);
    CSPlates* plates = Library<CSPlates>(QD_TOOL_SPLATES);
    CSBLibs* bars = Library<CSBLibs>(QD_TOOL_SBLIBS);
    CPinNailLib* studs = Library<CPinNailLib>(QD_TOOL_PINNAILS);
    ASSERT_TRUE(mats && plates && bars && studs);
    ASSERT_NE(static_cast<void*>(mats), CLibDataRegistry::GetInProcess(QD_TOOL_MATS));

    CComBeamDesign d;
    EXPECT_EQ(d.GetMat().get(), mats->GetMatConcreteByName("C25", -1).get());
    d.SlabType = 1;
    ASSERT_TRUE(plates->GetSPlate(49));
    EXPECT_EQ(d.GetSPlate().get(), plates->GetSPlate(49).get());
    EXPECT_EQ(d.PinGroup.GetPinNails().get(), studs->GetPinNails(1).get());
    ASSERT_TRUE(d.BottomBar.GetSBBan(0));
    EXPECT_EQ(d.BottomBar.GetSBBan(0)->GetID(), 12);
    EXPECT_EQ(d.BottomBar.GetSBBans().get(), bars->bansLib.GetDefaultSBBans().get());
    ASSERT_TRUE(d.PinGroup.GetPinNail(0));
    EXPECT_FALSE(d.Results.empty());

    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    CComBeamDesign back;
    CStream in = CStream::FromBytes(ar.GetBytes());
    back.Load(in);
    back.Section = d.Section;
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.Mat.get(), d.Mat.get());
    EXPECT_EQ(back.SPlate.get(), d.SPlate.get());
    EXPECT_EQ(back.PinGroup.GetPinNail(0).get(), d.PinGroup.GetPinNail(0).get());
    EXPECT_TRUE(m_said.Texts().empty()) << m_said.Joined().str();
}

// Without a concrete, or with one of no strength, the bending row may not
// pass on the bare steel's plastic moment (304 kN·m against 268.6 by
// GB 50017-2003 4.1.1), nor may negative loads from code run. Such a beam is
// refused: one failing row, the book and the message name the cause.
TEST_F(ComBeamTest, BeamWithoutConcreteOrWithNegativeLoadsIsRefused)
{
    struct Case {
        const char* name;
        std::function<void(CComBeamDesign&)> spoil;
        const char* said;
    };
    const Case cases[] = {
        {"fc 0",
         [](CComBeamDesign& d) {
             CMatConcrete weak = *d.GetMat();
             weak.SetFc(0.0);
             d.SetMat(CPtr<CMatConcrete>(new CMatConcrete(weak)));
         },
         "混凝土翼板的混凝土C25的轴心抗压强度设计值fc=0"},
        {"dead", [](CComBeamDesign& d) { d.DeadLoad = -5.0; }, "均布恒载标准值gk=-5"},
        {"live", [](CComBeamDesign& d) { d.LiveLoad = -2.0; }, "均布活载标准值qk=-2"},
        {"construction", [](CComBeamDesign& d) { d.ConsLiveLoad = std::nan(""); }, "均布施工活载标准值qck="},
        {"factor", [](CComBeamDesign& d) { d.DeadFactor = -1.2; }, "恒载分项系数γg=-1.2"},
    };
    for (const Case& c : cases) {
        Probe d;
        SetExample(d);
        c.spoil(d);
        CMessageCollector said;
        d.Design();
        ASSERT_EQ(d.Results.size(), 1u) << c.name;
        EXPECT_FALSE(d.Results[0].m_bPassed) << c.name;
        EXPECT_NE(d.Results[0].m_strValue.str().find(c.said), std::string::npos) << c.name;
        EXPECT_TRUE(said.Said(c.said)) << c.name << ": " << said.Joined().str();
        const std::string book = BookText([&](COutput* out) { d.Output(out); });
        EXPECT_NE(book.find(c.said), std::string::npos) << c.name;
        EXPECT_EQ(book.find("满足"), std::string::npos) << c.name;
    }

    // No concrete library at all: the beam is made, waits silently and is
    // refused when designed.
    CLibDataRegistry::Reset(QD_TOOL_MATS);
    CLibDataRegistry::Register(QD_TOOL_MATS, {[]() -> void* { return nullptr; }, [](void*) {}});
    {
        CMessageCollector said;
        Probe d;
        EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
        ASSERT_EQ(d.Results.size(), 1u);
        EXPECT_FALSE(d.Results[0].m_bPassed);
        d.Design();
        EXPECT_TRUE(said.Said("组合梁没有指定混凝土翼板的混凝土")) << said.Joined().str();
    }
    CLibDataRegistry::Register<CMats>(QD_TOOL_MATS);
    CLibDataRegistry::Reset(QD_TOOL_MATS);
}

// Geometry, limits, studs and loads no page would take, set from code or
// read from a file: the design and the check are refused with the one
// failing row that names the field's rule, said and written in the book.
TEST_F(ComBeamTest, ImpossibleInputsAreRefusedByTheirRule)
{
    using structtest::kInf;
    using structtest::kNaN;
    const std::vector<structtest::SImpossible<CComBeamDesign>> cases = {
        {"span", [](CComBeamDesign& d, double v) { d.Span = v; }, {0.0, -6000.0, kNaN}, "梁的计算跨度必须大于零！"},
        {"span", [](CComBeamDesign& d, double v) { d.Span = v; }, {1e300, kInf}, "梁的计算跨度"},
        {"net factor",
         [](CComBeamDesign& d, double v) { d.NetFactor = v; },
         {0.0, -0.9, 1.5, kNaN},
         "梁截面净截面系数必须介于0~1之间！"},
        {"slab", [](CComBeamDesign& d, double v) { d.SlabThick = v; }, {0.0, 60.0, 1e300, kNaN}, "楼板现浇混凝土厚度"},
        {"right overhang",
         [](CComBeamDesign& d, double v) { d.S0 = v; },
         {0.0, -3000.0, kNaN, 1e300},
         "梁右侧翼板中心距"},
        {"edge overhang",
         [](CComBeamDesign& d, double v) {
             d.IsMidBeam = 0;
             d.S1 = v;
         },
         {0.0, 149.0, kNaN},
         "梁外侧翼板伸出梁中心宽度不能小于150mm！"},
        {"haunch",
         [](CComBeamDesign& d, double v) {
             d.HasHaunch = 1;
             d.HaunchHeight = v;
         },
         {0.0, -60.0, kNaN, 1e300},
         "板托高度"},
        {"use limit",
         [](CComBeamDesign& d, double v) { d.UseDefLimit = static_cast<int32_t>(v); },
         {0.0, -400.0},
         "使用阶段变形限值参数必须大于零！"},
        {"total limit",
         [](CComBeamDesign& d, double v) { d.TotalDefLimit = static_cast<int32_t>(v); },
         {0.0},
         "总变形限值参数必须大于零！"},
        {"stud rows",
         [](CComBeamDesign& d, double v) { d.PinGroup.SetColNum(static_cast<int>(v), 0); },
         {0.0, -2.0, 11.0},
         "垂直梁轴线方向栓钉行数"},
        {"stud spacing",
         [](CComBeamDesign& d, double v) { d.PinGroup.SetColDist(v, 0); },
         {0.0, kNaN, 1e300},
         "垂直梁轴线方向栓钉间距"},
        {"stud capacity",
         [](CComBeamDesign& d, double v) {
             d.UserNv = 1;
             d.Nv = v;
         },
         {0.0, -5e4, kNaN, 1e300},
         "用户自定义栓钉抗剪承载力设计值"},
        {"dead load", [](CComBeamDesign& d, double v) { d.DeadLoad = v; }, {1e300, kInf}, "均布恒载标准值gk="},
        {"quasi-permanent factor",
         [](CComBeamDesign& d, double v) { d.LiveQuasiFactor = v; },
         {-0.5, kNaN},
         "活载准永久系数ψq="},
    };
    structtest::ForEachImpossible<CComBeamDesign>(cases, [](const auto& c, double v) {
        Probe d;
        SetExample(d);
        c.set(d, v);
        CMessageCollector said;
        d.Design();
        EXPECT_TRUE(said.Said(c.said)) << said.Joined().str();
        d.Check();
        ASSERT_EQ(d.Results.size(), 1u);
        EXPECT_FALSE(d.Results[0].m_bPassed);
        EXPECT_NE(d.Results[0].m_strValue.str().find(c.said), std::string::npos) << d.Results[0].m_strValue.str();
        const std::string book = BookText([&](COutput* out) { d.Output(out); });
        EXPECT_NE(book.find(c.said), std::string::npos);
        EXPECT_EQ(book.find("满足"), std::string::npos);
    });
}

// A stud design whose final check leaves a row failing that no stud mends
// says which row stops it and reports failure; one that passes every row
// leaves no message.
TEST_F(ComBeamTest, StudDesignNamesTheRowThatStopsIt)
{
    Probe d;
    SetWeldedI(d, 400, 200, 200, 8, 12, 12);
    ASSERT_TRUE(d.PinDesign(1.0));
    EXPECT_TRUE(d.PinMessage.IsEmpty());
    // M = (1.2×5 + 1.4×150)×6²/8 = 972 kN·m against M_u of about 528.
    d.LiveLoad = 150.0;
    EXPECT_FALSE(d.PinDesign(1.0));
    EXPECT_EQ(d.PinMessage.str(), std::string(CComBeamDesign::kStudDesignFailure) + "正截面抗弯承载力比值");
    d.LiveLoad = 2.0;
    EXPECT_TRUE(d.PinDesign(1.0));
    EXPECT_TRUE(d.PinMessage.IsEmpty());
}

// Without transverse bars in the slab their rows fail whatever the studs: no
// kind is dropped for them, and the design names the row that stops it.
// The deck beam (C30, welded I 500×220×8×14, ribs along the beam 75 high,
// 70 wide at the top and 112 at the foot, slab 90, span 9.6 m, gk 9, qk 6)
// with studs d19 h120 at 200 in two rows: GB 50017-2003 11.3.1, N_v =
// 0.7·A_s·γ·f = 0.7 × 283.53 × 1.67 × 215 = 71,262 N (below 0.43·A_s·√(E_c·f_c)
// = 79,853), 11.3.2 for ribs along the beam b_w = 70 < 1.5·h_p: β = 0.6 ×
// 70 × (120 − 75)/75² = 0.336; a shear span holds 2 × (⌊(9600 − 200 − 19)/200⌋
// + 1)/2 = 47 studs and carries V = A·f = 9936 × 215 = 2,136,240 N (below
// b_e·h_c·f_c = 2200 × 90 × 14.3), so ξ = V/(n·β·N_v) = 1.898 ≤ 2.0: the
// studs pass and no library kind does better on the slab plane, so they
// stay. A cast-in-place slab 200 thick over 12 m gets a kind of the library
// that carries full connection.
TEST_F(ComBeamTest, StudDesignKeepsStudsThatPassAndNamesTheBarRow)
{
    CLibDataRegistry::Reset();
    CLibDataRegistry::Register(QD_TOOL_SBLIBS, CLibDataRegistry::Maker{});
    const std::string stop = std::string(CComBeamDesign::kStudDesignFailure) + "栓钉包络界面横向钢筋配筋量比值";
    const char* const studRows[] = {"栓钉抗剪承载力比值", "栓钉包络界面抗剪承载力比值"};
    {
        Probe d;
        SetWeldedI(d, 500, 220, 220, 8, 14, 14);
        CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
        ASSERT_TRUE(mats);
        d.SetMat(mats->GetMatConcreteByName("C30", -1));
        d.SlabType = 1;
        d.DeckDir = 0;
        d.SlabThick = 90;
        d.Span = 9600;
        d.DeadLoad = 9;
        d.LiveLoad = 6;
        ASSERT_TRUE(d.GetSPlate());
        d.GetSPlate()->SetH(75.0);
        d.GetSPlate()->SetS(200.0);
        d.GetSPlate()->Setb1(130.0);
        d.GetSPlate()->Setb2(112.0);
        CPtr<CPinNail> stud = FindStud(d, 19, 120, 200);
        ASSERT_TRUE(stud);
        d.PinGroup.SetPinNail(stud, 0);
        d.PinGroup.SetColNum(2, 0);
        d.PinGroup.SetColDist(150.0, 0);
        EXPECT_FALSE(d.PinDesign(1.0));
        EXPECT_EQ(d.PinMessage.str(), stop);
        EXPECT_EQ(d.PinGroup.GetPinNail(0).get(), stud.get());
        EXPECT_EQ(d.PinGroup.GetColNum(0), 2);
        EXPECT_DOUBLE_EQ(d.PinGroup.GetColDist(0).toD(), 150.0);
        const double As = M_PI * 19.0 * 19.0 / 4.0, beta = 0.6 * 70.0 * 45.0 / (75.0 * 75.0);
        const double xi = 9936.0 * 215.0 / (47.0 * beta * 0.7 * As * 1.67 * 215.0);
        const auto rows = RowsOf(d, studRows[0]);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(std::stod(rows[0].m_strValue.str()), xi, 0.0006);
        EXPECT_TRUE(rows[0].m_bPassed);
    }
    {
        Probe d;
        SetExample(d);
        SetWeldedI(d, 500, 220, 220, 8, 14, 14);
        d.SlabThick = 200;
        d.Span = 12000;
        d.PinDesign(1.0);
        EXPECT_EQ(d.PinMessage.str(), stop);
        for (const char* item : {studRows[0], studRows[1], "翼板纵向界面抗剪承载力比值"}) {
            const auto rows = RowsOf(d, item);
            ASSERT_EQ(rows.size(), 1u) << item;
            EXPECT_TRUE(rows[0].m_bPassed) << item;
        }
        // Designed for full connection: one shear span's studs carry V.
        EXPECT_LE(std::stod(RowsOf(d, studRows[0])[0].m_strValue.str()), 1.0);
    }
}
