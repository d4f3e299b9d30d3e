// The crane beam's data: a new design, its cranes and plates from the
// project's libraries, copy, comparison, the stream form (also as an
// independent reader sees it in a compound file), and the small helpers.
#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "CraneWeldRules.h"
#include "Mats.h"
#include "SecC.h"
#include "SecI.h"
#include "Stream.h"
#include "StructTestUtil.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;

namespace {

CCranes& Cranes()
{
    return *GetLibData<CCranes>(QD_TOOL_CRANES);
}
CSBansLib& PlateLibs()
{
    return *GetLibData<CSBansLib>(QD_TOOL_SBANS);
}

// A design with every kind of stored member away from its default.
void ChangeEverything(CCraneBeamDesign& d)
{
    d.m_Input.m_nCraneMode = 2;
    d.m_Input.SetCrane(Cranes().GetCrane(21), 1);
    d.m_Input.m_Mu[1] = 1.1;
    d.m_Input.m_Beta[1] = 0.12;
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_AddVLoad = 2.5;
    d.m_Input.m_bUserForce = 1;
    d.m_Input.m_UserVp = 12345.0;
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_nEndType = 2;
    d.m_Detail.m_EndH = 550.0;
    d.m_Detail.m_AddHoleD = 22.0;
    d.m_Detail.m_AddHoleE = 60.0;
    d.m_Detail.SetSBans(3);
    // The first design took its plates from the first library: plates of a
    // record name their own library's entries.
    for (CPtr<CSBan>* slot : {&d.m_Detail.m_VRib, &d.m_Detail.m_SRib, &d.m_Detail.m_FRib, &d.m_Detail.m_FSBan,
                              &d.m_Detail.m_PRib, &d.m_Detail.m_VBraceRib})
        *slot = CPtr<CSBan>();
    d.m_Detail.SetHRib(d.m_Detail.GetSBans()->GetSBan(5));
    d.m_Detail.m_HRibA = 1500.0;
    d.m_Detail.m_bVRib = 1;
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 1;
    d.m_Detail.m_EdSec->Set(SEC_H, 250.0);
    d.m_Drawing.m_PlotName = "GDL-Z2";
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_LinkHoleD2 = 130.0;
    d.m_Detail.m_nLinkRows = 4;
    d.m_Detail.m_VBraceD4 = 70.0;
    d.m_Detail.m_nVBracePos = 3;
    d.m_Detail.m_Sec->Set(SEC_H, 900.0);
    d.GuideLoad();
}

} // namespace

TEST_F(CraneBeamTest, NewDesignTakesItsCranesAndDefaults)
{
    CraneProbe d;
    CPtr<CCrane> lib = Cranes().GetDefaultCrane();
    ASSERT_EQ(lib->GetID(), 37);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(d.m_Input.m_Crane[i] == lib) << "crane " << i << " is the library's own default crane";
        EXPECT_DOUBLE_EQ(d.m_Input.m_Mu[i].toD(), 1.05);
        EXPECT_DOUBLE_EQ(d.m_Input.m_Beta[i].toD(), 0.1);
        EXPECT_DOUBLE_EQ(d.m_Input.m_Alpha[i].toD(), 0.0);
    }
    EXPECT_EQ(d.m_Input.m_nCraneMode, 1);
    EXPECT_EQ(d.m_Input.m_Span.toD(), 12000.0);
    EXPECT_EQ(d.m_Input.m_OutLen.toD(), 12000.0);
    EXPECT_EQ(d.m_Input.m_Eta.toD(), 1.05);
    EXPECT_EQ(d.m_Input.m_Gamma.toD(), 1.4);
    EXPECT_EQ(d.m_Input.m_VDefLimit.toD(), 1000.0) << "l/600 replaced by the A4~A5 crane's l/1000";
    EXPECT_EQ(d.m_Input.m_HDefLimit.toD(), 2200.0);
    EXPECT_STREQ(d.m_Input.m_RailName, "43kg/m");
    EXPECT_EQ(d.m_Input.m_nRailID, 7);
    EXPECT_EQ(d.m_GFactor.toD(), 9.8);
    ASSERT_TRUE(d.m_Detail.m_Sec);
    EXPECT_STREQ(d.m_Detail.m_Sec->GetType(), "Sec.Base.I");
    EXPECT_TRUE(d.m_Detail.m_Sec->GetIsDefine());
    EXPECT_EQ(d.m_Detail.m_Sec->GetMachineType(), SEC_MACHINE_WELD);
    ASSERT_TRUE(d.m_Detail.m_EdSec);
    EXPECT_STREQ(d.m_Detail.m_EdSec->GetType(), "Sec.Base.C");
    EXPECT_TRUE(d.m_pCode);
    EXPECT_GT(d.m_Result.m_Mv.toD(), 0.0) << "the load guidance has run";
    EXPECT_LT(d.m_Result.m_Inx.toD(), d.m_Detail.m_Sec->Get(SEC_IX).toD()) << "the rail holes are deducted";
    EXPECT_GT(d.m_Result.m_EndIx.toD(), 0.0);
}

TEST_F(CraneBeamTest, EmptyCraneSlotTakesTheDefaultWithItsFactors)
{
    CraneProbe d;
    CPtr<CCrane> other = Cranes().GetCrane(21);
    d.m_Input.SetCrane(other, 1);
    d.m_Input.m_Mu[1] = 1.3;
    EXPECT_TRUE(d.m_Input.GetCrane(1) == other);
    EXPECT_EQ(d.m_Input.m_Mu[1].toD(), 1.3) << "SetCrane leaves the factors";

    d.m_Input.m_Crane[1] = CPtr<CCrane>();
    d.m_Input.m_Alpha[1] = 0.5;
    d.m_Input.m_Beta[1] = 0.5;
    EXPECT_TRUE(d.m_Input.GetCrane(1) == Cranes().GetDefaultCrane());
    EXPECT_DOUBLE_EQ(d.m_Input.m_Mu[1].toD(), 1.05);
    EXPECT_DOUBLE_EQ(d.m_Input.m_Alpha[1].toD(), 0.0);
    EXPECT_DOUBLE_EQ(d.m_Input.m_Beta[1].toD(), 0.1);
}

TEST_F(CraneBeamTest, PlatesComeFromTheLibraryOfTheSectionSteel)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    struct Case {
        int64_t steel;
        int64_t library;
    } cases[] = {{1, 2}, {2, 3}};
    for (const Case& c : cases) {
        CraneProbe d;
        d.m_Detail.m_Sec->SetMat(CPtr<CMat>(mats.GetMatSteel(c.steel)));
        d.m_Detail.m_SBans = CPtr<CSBans>();
        ASSERT_TRUE(d.m_Detail.GetSBans());
        EXPECT_EQ(d.m_Detail.GetSBans()->GetID(), c.library) << "steel " << c.steel;
        d.m_Detail.m_HRib = CPtr<CSBan>();
        EXPECT_TRUE(d.m_Detail.GetHRib() == d.m_Detail.GetSBans()->GetDefaultSBan());
    }
    // Q390 has no library of its own: the set's default.
    CraneProbe d;
    d.m_Detail.m_Sec->SetMat(CPtr<CMat>(mats.GetMatSteel(3)));
    d.m_Detail.m_SBans = CPtr<CSBans>();
    EXPECT_EQ(d.m_Detail.GetSBans()->GetID(), PlateLibs().GetDefaultSBans()->GetID());

    CPtr<CSBan> p = d.m_Detail.GetSBans()->GetSBan(7), f = d.m_Detail.GetSBans()->GetSBan(9);
    d.m_Detail.SetPRib(p);
    d.m_Detail.SetFRib(f);
    struct Support {
        int type;
        CPtr<CSBan> left, right;
    } supports[] = {{0, f, f}, {1, p, p}, {2, p, f}};
    for (const Support& s : supports) {
        d.m_Detail.m_nSupport = s.type;
        EXPECT_TRUE(d.m_Detail.GetLeftSRib() == s.left) << s.type;
        EXPECT_TRUE(d.m_Detail.GetRightSRib() == s.right) << s.type;
    }
}

TEST_F(CraneBeamTest, SaveLoadRoundTripComparesEqual)
{
    CraneProbe d;
    ChangeEverything(d);
    d.m_Input.m_RailH = 170.0;
    d.m_GFactor = 9.81;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);

    // The record starts with the crane mode and crane 1's identifier and factors.
    ASSERT_GT(bytes.size(), 44u);
    int32_t mode = 0;
    int64_t id = 0;
    double mu = 0.0;
    std::memcpy(&mode, bytes.data(), 4);
    std::memcpy(&id, bytes.data() + 4, 8);
    std::memcpy(&mu, bytes.data() + 12, 8);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(id, 37);
    EXPECT_EQ(mu, 1.05);

    CStream ar = CStream::FromBytes(bytes);
    CraneProbe back;
    back.Load(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_TRUE(back == d);
    EXPECT_FALSE(back != d);
    EXPECT_TRUE(back.m_Input.GetCrane(1) == Cranes().GetCrane(21));
    EXPECT_EQ(back.m_Detail.GetSBans()->GetID(), 3);
    EXPECT_EQ(back.m_Detail.GetHRib()->GetID(), 5);
    EXPECT_NE(back.m_Detail.m_Sec.get(), d.m_Detail.m_Sec.get()) << "sections are read as new objects";
    EXPECT_EQ(back.m_Detail.m_Sec->Get(SEC_H).toD(), 900.0);
    EXPECT_EQ(back.m_Detail.m_EdSec->Get(SEC_H).toD(), 250.0);
    EXPECT_TRUE(back.m_Result.m_PosMv == d.m_Result.m_PosMv);
    EXPECT_EQ(back.m_Input.m_UserVp.toD(), 12345.0);
    // Unstored members keep their defaults.
    EXPECT_EQ(back.m_Input.m_RailH.toD(), 140.0);
    EXPECT_EQ(back.m_GFactor.toD(), 9.8);
    // The derived properties belong to the loaded section.
    CraneProbe fresh;
    fresh = back;
    EXPECT_EQ(back.m_Result.m_Inx.toD(), fresh.m_Result.m_Inx.toD());
    EXPECT_EQ(back.m_Result.m_EndIx.toD(), fresh.m_Result.m_EndIx.toD());

    // Saved again, the loaded design writes the same bytes.
    EXPECT_EQ(qdtest::SaveToBytes(back), bytes);
}

TEST_F(CraneBeamTest, CompoundFileStreamIsWhatAnIndependentReaderFinds)
{
    CraneProbe d;
    ChangeEverything(d);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("crane.qvt");
    {
        CStorage file;
        ASSERT_TRUE(file.CreateFile(CString(path.c_str())));
        CStream ar;
        ASSERT_TRUE(ar.Create("Obj", file));
        d.Save(ar);
        ar.Release();
        ASSERT_TRUE(file.Commit());
    }
    std::string hex;
    for (uint8_t b : bytes) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    EXPECT_EQ(structtest::OleStreamHex(path), hex);

    CStorage file;
    ASSERT_TRUE(file.OpenFile(CString(path.c_str())));
    CStream ar;
    ASSERT_TRUE(ar.Open("Obj", file));
    CraneProbe back;
    back.Load(ar);
    EXPECT_TRUE(back == d);
}

TEST_F(CraneBeamTest, LoadLeavesUnknownIdentifiersEmptyAndShortRecordsThrow)
{
    CraneProbe d;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    const int64_t unknown = 9999;
    std::memcpy(bytes.data() + 4, &unknown, 8);
    CStream ar = CStream::FromBytes(bytes);
    CraneProbe back;
    back.Load(ar);
    EXPECT_FALSE(back.m_Input.m_Crane[0]);
    EXPECT_TRUE(back.m_Input.GetCrane(0) == Cranes().GetDefaultCrane());

    bytes.resize(bytes.size() - 3);
    CStream cut = CStream::FromBytes(bytes);
    CraneProbe partial;
    try {
        partial.Load(cut);
        ADD_FAILURE() << "a short record must throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, CStream::ReadErrorText);
    }
}

// A save that cannot name the plate library or a plate refuses with its own
// message before the first byte.
TEST_F(CraneBeamTest, SaveRefusesAPlateOrLibraryItCannotName)
{
    struct Case {
        const char* name;
        std::function<void(CraneProbe&)> setUp;
        const char* said;
    };
    const Case cases[] = {
        {"a library without a default plate",
         [](CraneProbe& d) {
             d.m_Detail.SetSBans(CPtr<CSBans>(new CSBans));
             d.m_Detail.SetHRib(CPtr<CSBan>());
         },
         "零件钢板库中没有缺省钢板，吊车梁无法保存！"},
        {"no plate library at all",
         [](CraneProbe& d) {
             d.m_Detail.SetSBans(CPtr<CSBans>());
             CLibDataRegistry::Reset(QD_TOOL_SBANS);
             CLibDataRegistry::Register(QD_TOOL_SBANS, {[]() -> void* { return nullptr; }, [](void*) {}});
         },
         "零件钢板库中没有缺省钢板库，吊车梁无法保存！"},
    };
    for (const Case& c : cases) {
        CraneProbe d;
        c.setUp(d);
        CStream ar = CStream::CreateMemory();
        try {
            d.Save(ar);
            ADD_FAILURE() << c.name << ": the save must be refused";
        } catch (const char* text) {
            EXPECT_STREQ(text, c.said) << c.name;
        }
        EXPECT_EQ(ar.GetLength(), 0u) << c.name << ": nothing is written";
        CLibDataRegistry::Register<CSBansLib>(QD_TOOL_SBANS);
        CLibDataRegistry::Reset(QD_TOOL_SBANS);
    }
}

TEST_F(CraneBeamTest, EqualityLeavesOutTheAuxiliaryTrussOnly)
{
    CraneProbe a;
    CraneProbe b(a);
    EXPECT_TRUE(a == b);
    b.m_Detail.m_nTrussFlag2 = 0;
    b.m_Detail.m_TrussS = 1000.0;
    b.m_Detail.m_TrussEdge = 1.0;
    EXPECT_TRUE(a == b);
    b.m_Detail.m_nVBracePos = 4;
    EXPECT_FALSE(a == b);
    CraneProbe c(a);
    c.m_Detail.m_EndRibD = c.m_Detail.m_EndRibD + 0.0005;
    EXPECT_TRUE(a == c) << "reals within the tolerance";
    c.m_Detail.m_EndRibD = c.m_Detail.m_EndRibD + 0.01;
    EXPECT_FALSE(a == c);
    CraneProbe e(a);
    e.m_Input.SetCrane(CPtr<CCrane>(new CCrane(*a.m_Input.GetCrane(0))), 0);
    EXPECT_FALSE(a == e) << "cranes compare by identity";
    CraneProbe s(a);
    s.m_Detail.m_Sec = CPtr<CSecBase>(static_cast<CSecBase*>(a.m_Detail.m_Sec->Clone()));
    EXPECT_TRUE(a == s) << "sections compare by content";
    s.m_Detail.m_Sec->Set(SEC_TW, a.m_Detail.m_Sec->Get(SEC_TW) + 2.0);
    EXPECT_FALSE(a == s);
}

// A copy starts from a new design's unstored values: its forces are its
// source's forces, not those of a design without gravity.
TEST_F(CraneBeamTest, CopyGivesItsSourcesForces)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.m_Input.m_AddVLoad = 1.5;
    d.GuideLoad();
    d.m_Input.m_RailH = 200.0;
    d.m_OptHMax = 1.0;

    const CraneProbe copy(d);
    EXPECT_TRUE(copy == d);
    EXPECT_EQ(copy.m_GFactor.toD(), 9.8);
    EXPECT_EQ(copy.m_Input.m_RailH.toD(), 140.0) << "the rail is not copied";
    EXPECT_EQ(copy.m_OptHMax.toD(), 4000.0);
    EXPECT_EQ(copy.m_OptLimits[8].toD(), 1.0);
    EXPECT_EQ(copy.m_nOptBRound, 2);
    EXPECT_TRUE(copy.m_Detail.m_Sec == d.m_Detail.m_Sec) << "the section is shared";
    using Getter = CReal (CCraneBeamDesign::*)(COutput*, bool) const;
    for (Getter g : {&CCraneBeamDesign::GetMaxMv, &CCraneBeamDesign::GetVm, &CCraneBeamDesign::GetMaxMh,
                     &CCraneBeamDesign::GetMaxMvk, &CCraneBeamDesign::GetMaxMhk, &CCraneBeamDesign::GetMaxMvp,
                     &CCraneBeamDesign::GetMaxMhp, &CCraneBeamDesign::GetVp, &CCraneBeamDesign::GetVd}) {
        EXPECT_GT((d.*g)(nullptr, false).toD(), 0.0);
        EXPECT_EQ((copy.*g)(nullptr, false).toD(), (d.*g)(nullptr, false).toD());
    }
    EXPECT_EQ(copy.m_Result.m_Inx.toD(), d.m_Result.m_Inx.toD());

    CraneProbe assigned;
    assigned.m_GFactor = 9.81;
    assigned = d;
    EXPECT_EQ(assigned.m_GFactor.toD(), 9.81) << "assignment leaves the unstored values";
    assigned = assigned;
    EXPECT_TRUE(assigned == d);
}

// What nothing stores (the net and end section properties, the stiffener
// positions) a copy, an assignment and a read work out from the values they
// took: neither the source's stale ones nor the target's own survive.
TEST_F(CraneBeamTest, CopyAndReadWorkOutWhatIsNotStored)
{
    CraneProbe d;
    const double staleInx = d.m_Result.m_Inx.toD();
    const double staleEndIx = d.m_Result.m_EndIx.toD();
    const size_t stalePanels = d.m_Detail.m_Panels.size();
    ASSERT_GT(stalePanels, 2u);
    // Stored values changed without the design working anything out again.
    d.m_Detail.m_Sec->Set(SEC_H, d.m_Detail.m_Sec->Get(SEC_H) + 300.0);
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_EndH = d.m_Detail.m_Sec->Get(SEC_H) * 0.5;
    d.m_Detail.m_HRibA = d.m_Detail.m_HRibA * 0.5;
    d.m_PlateMissing = "Q345";
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);

    const CraneProbe copy(d);
    CraneProbe assigned;
    assigned.m_Detail.m_HRibA = 100.0;
    assigned.m_Detail.GetRibPos();
    assigned = d;
    CStream ar = CStream::FromBytes(bytes);
    CraneProbe read;
    read.Load(ar);

    d.m_Section.CalNetMechanics();
    d.m_Section.CalHeadMechanics();
    d.m_Detail.GetRibPos();
    ASSERT_NE(d.m_Result.m_Inx.toD(), staleInx);
    ASSERT_NE(d.m_Result.m_EndIx.toD(), staleEndIx);
    ASSERT_NE(d.m_Detail.m_Panels.size(), stalePanels);
    for (const CraneProbe* t :
         {&copy, static_cast<const CraneProbe*>(&assigned), static_cast<const CraneProbe*>(&read)}) {
        EXPECT_TRUE(*t == d);
        EXPECT_EQ(t->m_Result.m_Inx.toD(), d.m_Result.m_Inx.toD());
        EXPECT_EQ(t->m_Result.m_EndIx.toD(), d.m_Result.m_EndIx.toD());
        EXPECT_EQ(t->m_Detail.m_Panels.size(), d.m_Detail.m_Panels.size());
    }
    // The note of a plate the library lacked goes with a copy, never into
    // the record.
    EXPECT_EQ(copy.m_PlateMissing, d.m_PlateMissing);
    EXPECT_EQ(assigned.m_PlateMissing, d.m_PlateMissing);
    EXPECT_TRUE(read.m_PlateMissing.IsEmpty());
}

TEST_F(CraneBeamTest, ExportResultByGroupKey)
{
    CraneProbe d;
    d.m_results.RemoveAll();
    for (int key : {1, 3, 1, 2}) {
        CResultInfo r;
        r.m_nKey1 = key;
        r.m_strItem.Format("row %d", key);
        d.m_results.Add(r);
    }
    CResultInfos rows;
    d.ExportResult(rows, 0);
    EXPECT_EQ(rows.GetSize(), 4);
    d.ExportResult(rows, 1);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(rows.GetAt(1).m_nKey1, 1);
    d.ExportResult(rows, 7);
    EXPECT_EQ(rows.GetSize(), 0) << "the list is emptied first";
}

TEST_F(CraneBeamTest, RecordsAndSmallHelpers)
{
    const char* numerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ"};
    for (int i = 0; i < 9; ++i)
        EXPECT_STREQ(CCraneBeamDesign::GetLatinNum(i), numerals[i]);
    for (int i : {9, 12, -1})
        EXPECT_STREQ(CCraneBeamDesign::GetLatinNum(i), "Ⅹ");

    struct Size {
        int kind, w, h;
    } sizes[] = {{-3, 400, 200}, {0, 400, 200},  {6, 400, 200},  {7, 340, 140},  {8, 340, 140},  {11, 400, 200},
                 {12, 340, 100}, {15, 340, 100}, {16, 400, 180}, {18, 400, 180}, {19, 560, 180}, {25, 400, 180}};
    for (const Size& s : sizes) {
        const CRt2D r = CCraneBeamDesign::GetBitmapRect(s.kind);
        EXPECT_EQ(r.Width().toD(), s.w) << s.kind;
        EXPECT_EQ(r.Height().toD(), s.h) << s.kind;
    }
    EXPECT_EQ(CCraneBeamDesign::CalArea(1000, 400, 300, 10, 20, 16).toD(), 22440.0);
    // GB 50017-2003 table 3.4.1-3: Q420 welds with E55 electrodes like Q390.
    struct Weld {
        int grade;
        double f;
    } welds[] = {{14, 160}, {15, 200}, {16, 220}, {17, 220}, {18, 0}};
    for (const Weld& w : welds)
        EXPECT_EQ(craneweld::GetFilletF(w.grade).toD(), w.f) << w.grade;

    CraneProbe d;
    d.m_Detail.m_HRibA = 1500.0;
    CReal first;
    d.m_Detail.GetFirstHRibPos(0.0, 12000.0, first);
    EXPECT_EQ(first.toD(), 1500.0);
    d.m_Detail.GetFirstHRibPos(0.0, 12500.0, first);
    EXPECT_EQ(first.toD(), 1000.0);
    d.m_Detail.m_HRibA = 0.0;
    d.m_Detail.GetFirstHRibPos(100.0, 12500.0, first);
    EXPECT_EQ(first.toD(), 12400.0) << "without a spacing the stretch is one panel";

    // Crane positions: tolerant position, stream order m_Pos, key, lead, first, last.
    CRANE_POS p;
    EXPECT_EQ(p.m_nLast, 1);
    EXPECT_EQ(p.m_nLead, 1);
    p.m_Pos = 1312.5;
    p.m_nFirst = 2;
    p.m_nLast = 5;
    p.m_nKey = 3;
    p.m_nLead = 0;
    CRANE_POS q = p;
    q.m_Pos = 1312.5004;
    EXPECT_TRUE(p == q);
    q.m_nKey = 4;
    EXPECT_TRUE(p != q);
    CStream ar = CStream::CreateMemory();
    p.Save(ar);
    const std::vector<uint8_t> bytes = ar.GetBytes();
    ASSERT_EQ(bytes.size(), 24u);
    int32_t ints[4];
    std::memcpy(ints, bytes.data() + 8, 16);
    EXPECT_EQ(ints[0], 3);
    EXPECT_EQ(ints[1], 0);
    EXPECT_EQ(ints[2], 2);
    EXPECT_EQ(ints[3], 5);

    SEC_DESIGN s;
    EXPECT_EQ(s.m_Ratio[4].toD(), 1.0);
    s.m_H = 1000;
    s.m_B1 = 400;
    s.m_B2 = 300;
    s.m_Tw = 10;
    s.m_Tf1 = 20;
    s.m_Tf2 = 16;
    EXPECT_STREQ(s.GetDesc(), "H-1000*400(300)*10*20(16)");
    SEC_DESIGN t = s;
    t.m_B2 = 400;
    t.m_Tf2 = 20;
    EXPECT_STREQ(t.GetDesc(), "H-1000*400*10*20");
    t = s;
    t.m_Desc = "经验截面";
    t.m_Area = 5.0;
    EXPECT_TRUE(t == s) << "texts and area take no part";
    t.m_Ratio[8] = 0.5;
    EXPECT_FALSE(t == s);
    CStream sa = CStream::CreateMemory();
    t.Save(sa);
    EXPECT_EQ(sa.GetLength(), 15u * 8u);
    sa.SeekToBegin();
    SEC_DESIGN u;
    u.Load(sa);
    EXPECT_TRUE(u == t);
}

// A stiffener plate is never of a lower grade than the beam nor thinner than
// its row asks: from each plate library a new project offers (all grades,
// Q235 only, Q345 only) a Q235, Q345 or Q390 beam takes a plate of its grade
// or higher, or its rows fail naming the grade and thickness not found.
TEST_F(CraneBeamTest, StiffenerPlatesAreNeverOfALowerGradeNorThinner)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    for (int64_t steelId : {1, 2, 3}) {
        const CPtr<CMatSteel> steel = mats.GetMatSteel(steelId);
        ASSERT_TRUE(steel);
        const int grade = steel->GetTypeDetail();
        for (int64_t library : {1, 2, 3}) {
            SCOPED_TRACE(std::string(steel->GetName().str()) + " in library " + std::to_string(library));
            CraneProbe d;
            d.m_Detail.m_Sec->SetMat(CPtr<CMat>(steel));
            d.m_Detail.SetSBans(library);
            for (CPtr<CSBan>* slot : {&d.m_Detail.m_HRib, &d.m_Detail.m_VRib, &d.m_Detail.m_SRib, &d.m_Detail.m_FRib,
                                      &d.m_Detail.m_FSBan, &d.m_Detail.m_PRib})
                *slot = CPtr<CSBan>();
            const bool held =
                library == 1 || (library == 2 && grade == QD_STEEL_Q235) || (library == 3 && grade <= QD_STEEL_Q345);
            d.DesignOther();
            d.m_results.RemoveAll();
            d.m_Checks.CheckRibCons();
            const CResultInfo* missing = nullptr;
            for (const CResultInfo& r : d.m_results)
                if (r.m_strItem == "加劲肋钢板")
                    missing = &r;
            if (!held) {
                ASSERT_TRUE(missing);
                EXPECT_FALSE(missing->m_bPassed);
                const std::string what = missing->m_strLimit.str();
                EXPECT_EQ(what.rfind(steel->GetName().str() + "及以上、厚度不小于", 0), 0u) << what;
                continue;
            }
            EXPECT_FALSE(missing);
            std::vector<CPtr<CSBan>> used = {d.m_Detail.GetHRib(), d.m_Detail.GetFRib(), d.m_Detail.GetPRib()};
            if (d.m_Detail.m_bVRib)
                used.push_back(d.m_Detail.GetVRib());
            for (const CPtr<CSBan>& p : used) {
                ASSERT_TRUE(p && p->GetMat());
                EXPECT_GE(p->GetMat()->GetTypeDetail(), grade) << p->GetMatDesc().str();
            }
            for (const CResultInfo& r : d.m_results) {
                if (r.m_strItem == "横向加劲肋厚度(mm)" || r.m_strItem == "加劲肋钢材") {
                    EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
                }
            }
        }
    }
}

// η1 by span band, and the fillet weld legs between two plates of GB
// 50017-2003 8.2.7 (the least 1.5√t of the thicker plate, raised to the
// whole millimetre, t itself up to 4; the greatest 1.2·t of the thinner,
// along a plate edge t > 6 at most t − 1), worked by hand.
TEST(CraneBeamRules, SpanBandsAndTheWeldLegsOfTwoPlates)
{
    const struct {
        double span, eta;
    } bands[] = {{6000, 1.03},  {7499, 1.03},  {7500, 1.04},  {12000, 1.05}, {13500, 1.07},
                 {20000, 1.09}, {29999, 1.11}, {30000, 1.13}, {36000, 1.15}, {60000, 1.15}};
    for (const auto& b : bands)
        EXPECT_EQ(CCraneBeamDesign::EtaOfSpan(b.span), b.eta) << b.span;
    const struct {
        double t1, t2, edge, least, greatest;
    } legs[] = {
        {10, 8, 0, 5, 9},    // 1.5√10 = 4.74 → 5; 1.2·8 = 9.6 → 9
        {8, 10, 0, 5, 9},    // either order
        {20, 10, 10, 7, 9},  // 1.5√20 = 6.71 → 7; 1.2·10 = 12, along a 10 mm edge 9
        {4, 3, 0, 4, 3},     // t ≤ 4: t itself; 1.2·3 = 3.6 → 3
        {45, 30, 0, 11, 36}, // 1.5√45 = 10.06 → 11; 1.2·30
    };
    for (const auto& l : legs) {
        EXPECT_EQ(craneweld::LeastWeldLeg(l.t1, l.t2).toD(), l.least) << l.t1 << "/" << l.t2;
        EXPECT_EQ(craneweld::GreatestWeldLeg(l.t1, l.t2, l.edge).toD(), l.greatest) << l.t1 << "/" << l.t2;
    }
}

// Every check reads the stored load guidance results, yet they are worked
// from the cranes, span and factors. Read as -1e50, the design moment turned
// the failing flange and stability rows into passes and the support shear
// the end web's shear row. A record just read is held to what its loads give
// now, worked aside (the record and its bytes stay): a copy of another sign,
// or beyond ten times either way, is refused naming it and both values; one
// a factor typed since has moved a little is taken.
TEST_F(CraneBeamTest, StoredGuidanceResultsAreHeldToTheirLoadsAtTheLoad)
{
    CCraneBeamDesign d;
    cranetest::DefaultSpan(d);
    cranetest::SetWeldedI(d, 700, 300, 300, 8, 14, 14);
    d.GuideLoad();
    const double mv = d.m_Result.m_Mv.toD(), vd = d.m_Result.m_Vd.toD();
    ASSERT_GT(mv, 0.0);
    ASSERT_GT(vd, 0.0);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    auto loaded = [&](double was, double value) {
        std::vector<uint8_t> damaged = bytes;
        EXPECT_TRUE(qdtest::ReplaceReal(damaged, was, value)) << was;
        CStream in = CStream::FromBytes(damaged);
        auto back = std::make_unique<CCraneBeamDesign>();
        back->Load(in);
        return back;
    };
    struct SCase {
        double was, value;
        const char* says; // "" when taken
    };
    const SCase cases[] = {
        {mv, -1e50, "荷载导算结果设计竖向弯矩Mv的存储值为-1e+50"},
        {mv, 1e-50, "荷载导算结果设计竖向弯矩Mv的存储值为1e-50"},
        {mv, DBL_MAX, "荷载导算结果设计竖向弯矩Mv的存储值为1.79769e+308"},
        {mv, mv * 10.5, "荷载导算结果设计竖向弯矩Mv"},
        {mv, mv * 0.095, "荷载导算结果设计竖向弯矩Mv"},
        {vd, -1e50, "荷载导算结果端部最大剪力Vd的存储值为-1e+50"},
        {vd, 1e50, "荷载导算结果端部最大剪力Vd的存储值为1e+50"},
        {mv, mv * 9.5, ""},
        {vd, vd * 0.105, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        const auto back = loaded(c.was, c.value);
        EXPECT_EQ(back->InputRefusal(), CString());
        const std::string why = back->LoadedRefusal().str();
        if (!*c.says) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind(c.says, 0), 0u) << why;
        const double worked = c.was == mv ? mv : vd;
        EXPECT_NE(why.find(CString::Formatted("与吊车荷载导算所得的%g不符", worked).str()), std::string::npos) << why;
    }
    // The sound record, and one whose dynamic factor was typed anew without
    // the loads guided again, load; the read changes no byte.
    const auto sound = loaded(mv, mv);
    EXPECT_EQ(sound->LoadedRefusal(), CString());
    EXPECT_EQ(qdtest::SaveToBytes(*sound), bytes);
    d.m_Input.m_Mu[0] = d.m_Input.m_Mu[0] * 1.1;
    EXPECT_EQ(d.LoadedRefusal(), CString());
}

// The stiffener layout runs to the far end's offset in a middle bay and to
// half the support plate past the column in an end bay, whatever support
// or bay the page shows them for. Read as ±1e50 they laid out panels up to
// the layout's step cap and a check ran for over a minute; they are held at
// the load to what the page takes, and a run is refused at once.
TEST_F(CraneBeamTest, TheFarEndOffsetAndTheSupportPlateWidthAreHeldInEveryBay)
{
    struct SCase {
        int bay, support;
        CReal CCraneBeamDetailing::*size;
        double value;
        const char* says;
    };
    using Dl = CCraneBeamDetailing;
    const SCase cases[] = {
        {0, 0, &Dl::m_EndOffA, -1e50, "吊车梁柱内移端偏离轴线的距离不能小于零"},
        {0, 0, &Dl::m_EndOffA, 1e50, "吊车梁柱内移端偏离轴线的距离太大了"},
        {1, 1, &Dl::m_FSBanB, 1e50, "平板支座底板宽度太大了"},
        {1, 1, &Dl::m_FSBanB, -1e50, "平板支座底板宽度不能小于零"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.says);
        CCraneBeamDesign d;
        cranetest::DefaultSpan(d);
        d.m_Detail.m_nBayType = c.bay;
        d.m_Detail.m_nSupport = c.support;
        d.GuideLoad();
        ASSERT_EQ(d.InputRefusal(), CString());
        d.m_Detail.*c.size = c.value;
        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
        CStream in = CStream::FromBytes(bytes);
        CCraneBeamDesign back;
        back.Load(in);
        EXPECT_EQ(back.InputRefusal().str(), c.says);
        const auto start = std::chrono::steady_clock::now();
        back.Check();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 1.0);
        ASSERT_EQ(back.m_results.size(), 1u);
        EXPECT_FALSE(back.m_results[0].m_bPassed);
    }
}
