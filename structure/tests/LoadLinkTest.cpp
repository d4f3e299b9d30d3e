// Loads and load cases that find each other while the two libraries are
// read, each library being read on demand when the other asks for it.

#include <gtest/gtest.h>

#include <vector>

#include "AppPath.h"
#include "LCLib.h"
#include "LibData.h"
#include "Load.h"
#include "LoadLink.h"
#include "Structure.h"
#include "StructTestUtil.h"
#include "Tools.h"

namespace {

// The stored member-load library and load-case library of a small project:
// two loads on the live case, one on the first wind case.
struct Project {
    std::vector<uint8_t> loads;
    std::vector<uint8_t> lib;
    int64_t liveID = 0, windID = 0;
    int64_t loadIDs[3] = {0, 0, 0};

    Project()
    {
        CLCLib lib;
        CLoads list;
        CPtr<CBLC> live = lib.GetBLCByFullSymbol("L");
        CPtr<CBLC> wind = lib.GetBLCByFullSymbol("W1");
        liveID = live->GetID();
        windID = wind->GetID();
        CLoad l;
        l.Set1DUniform(2000);
        l.SetBLCPtr(live);
        CPtr<CLoad> a = list.AddLoad(l);
        CPtr<CLoad> b = list.AddLoad(l);
        l.SetBLCPtr(wind);
        l.SetDir(0);
        CPtr<CLoad> c = list.AddLoad(l);
        live->AddLoad(a);
        live->AddLoad(b);
        wind->AddLoad(c);
        loadIDs[0] = a->GetID();
        loadIDs[1] = b->GetID();
        loadIDs[2] = c->GetID();
        this->loads = qdtest::SaveToBytes(list);
        this->lib = qdtest::SaveToBytes(lib);
    }
};

// Stands in for the project's tool list: asking for a library reads it from
// its stored record the first time, as a project does on demand.
class OnDemandLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        static Project* project = nullptr;
        project = &m_project;
        m_reads = 0;
        static int* reads = nullptr;
        reads = &m_reads;
        CLibDataRegistry::Reset(QD_TOOL_LOADS);
        CLibDataRegistry::Reset(QD_TOOL_LCLIB);
        CLibDataRegistry::Register(QD_TOOL_LOADS,
                                   CLibDataRegistry::Maker{[] {
                                                               ++*reads;
                                                               CLoads* p = new CLoads;
                                                               CStream ar = CStream::FromBytes(project->loads);
                                                               p->Load(ar);
                                                               return static_cast<void*>(p);
                                                           },
                                                           [](void* p) { delete static_cast<CLoads*>(p); }});
        CLibDataRegistry::Register(QD_TOOL_LCLIB,
                                   CLibDataRegistry::Maker{[] {
                                                               ++*reads;
                                                               CLCLib* p = new CLCLib;
                                                               CStream ar = CStream::FromBytes(project->lib);
                                                               p->Load(ar);
                                                               return static_cast<void*>(p);
                                                           },
                                                           [](void* p) { delete static_cast<CLCLib*>(p); }});
    }

    void TearDown() override
    {
        CLibDataRegistry::Reset(QD_TOOL_LOADS);
        CLibDataRegistry::Reset(QD_TOOL_LCLIB);
        RegisterStructureTypes();
    }

    void ExpectLinked()
    {
        CLoads* loads = GetLibData<CLoads>(QD_TOOL_LOADS);
        CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
        ASSERT_TRUE(loads && lib);
        EXPECT_EQ(m_reads, 2); // each library read once, no re-entrant second read
        EXPECT_FALSE(CLoadLinks::IsReading());
        CPtr<CBLC> live = lib->GetBLC(m_project.liveID);
        CPtr<CBLC> wind = lib->GetBLC(m_project.windID);
        ASSERT_TRUE(live && wind);
        ASSERT_EQ(live->GetLoadNum(), 2);
        ASSERT_EQ(wind->GetLoadNum(), 1);
        EXPECT_EQ(live->GetLoadBegin()->get(), loads->GetLoad(m_project.loadIDs[0]).get());
        EXPECT_EQ(std::next(live->GetLoadBegin())->get(), loads->GetLoad(m_project.loadIDs[1]).get());
        EXPECT_EQ(wind->GetLoadBegin()->get(), loads->GetLoad(m_project.loadIDs[2]).get());
        EXPECT_EQ(loads->GetLoad(m_project.loadIDs[0])->GetBLCPtr().get(), live.get());
        EXPECT_EQ(loads->GetLoad(m_project.loadIDs[2])->GetBLCPtr().get(), wind.get());
        // Removing the case reaches the loads read from the other library.
        lib->RemoveBLC(m_project.windID);
        EXPECT_FALSE(loads->GetLoad(m_project.loadIDs[2])->GetBLCPtr());
    }

    Project m_project;
    int m_reads = 0;
};

TEST_F(OnDemandLibraries, LoadsReadFirst)
{
    ASSERT_NE(GetLibData<CLoads>(QD_TOOL_LOADS), nullptr);
    ExpectLinked();
}

TEST_F(OnDemandLibraries, CasesReadFirst)
{
    ASSERT_NE(GetLibData<CLCLib>(QD_TOOL_LCLIB), nullptr);
    ExpectLinked();
}

// A project file whose two library tools are read by the tool list, either
// one first: each asks for the other while it is read.
TEST(LoadLinks, ProjectReadsEachLibraryOnceAndLinksThem)
{
    SetExeDir(QD_BIN_DIR "/structuretests");
    qdtest::CTempFolder dir;
    for (int casesFirst = 0; casesFirst < 2; ++casesFirst) {
        SCOPED_TRACE(casesFirst);
        const CString path = dir.File(casesFirst ? "b.qvt" : "a.qvt").c_str();
        int64_t windID = 0, loadID = 0;
        {
            CTools tools;
            CTools::SetTools(&tools);
            CLCLib* lib = nullptr;
            CLoads* loads = nullptr;
            if (casesFirst)
                lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
            loads = GetLibData<CLoads>(QD_TOOL_LOADS);
            lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
            ASSERT_TRUE(lib && loads);
            ASSERT_EQ(static_cast<void*>(lib), tools.GetTool(QD_TOOL_LCLIB).GetData()) << "the plug-in serves it";
            CPtr<CBLC> wind = lib->GetBLCByFullSymbol("W2");
            CLoad l;
            l.Set0D(1000, CVec3D(500, 0, 0));
            l.SetBLCPtr(wind);
            CPtr<CLoad> added = loads->AddLoad(l);
            wind->AddLoad(added);
            windID = wind->GetID();
            loadID = added->GetID();
            tools.SetFileName(path);
            ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
            CTools::SetTools(nullptr);
        }
        CTools tools;
        CTools::SetTools(&tools);
        tools.SetFileName(path);
        ASSERT_TRUE(tools.Load()) << tools.GetErrorText().str();
        auto countOf = [&tools](int type) {
            int n = 0;
            for (int i = 0; i < tools.GetToolNum(); ++i)
                if (tools.Get(i).IsValid() && tools.Get(i).GetType() == type)
                    ++n;
            return n;
        };
        const int records = tools.GetToolNum();
        EXPECT_FALSE(CLoadLinks::IsReading());
        CLCLib* lib = static_cast<CLCLib*>(tools.GetTool(QD_TOOL_LCLIB).GetData());
        CLoads* loads = static_cast<CLoads*>(tools.GetTool(QD_TOOL_LOADS).GetData());
        ASSERT_TRUE(lib && loads);
        // Each library was read once, into the record the project lists.
        EXPECT_EQ(tools.GetToolNum(), records);
        EXPECT_EQ(countOf(QD_TOOL_LOADS), 1);
        EXPECT_EQ(countOf(QD_TOOL_LCLIB), 1);
        CPtr<CBLC> wind = lib->GetBLC(windID);
        CPtr<CLoad> load = loads->GetLoad(loadID);
        ASSERT_TRUE(wind && load);
        EXPECT_EQ(load->GetBLCPtr().get(), wind.get());
        ASSERT_EQ(wind->GetLoadNum(), 1);
        EXPECT_EQ(wind->GetLoadBegin()->get(), load.get());
        CTools::SetTools(nullptr);
    }
    SetExeDir("");
}

TEST(LoadLinks, ReadLeftByAnExceptionDropsItsLinks)
{
    CLoad l;
    l.SetBLCPtr(CPtr<CBLC>(new CBLCDead));
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(l);
    CLoads list;
    list.AddLoad(l);
    std::vector<uint8_t> listBytes = qdtest::SaveToBytes(list);
    listBytes.resize(listBytes.size() - 4); // the generator cut short
    CLoads back;
    CStream ar = CStream::FromBytes(listBytes);
    EXPECT_THROW(back.Load(ar), const char*);
    EXPECT_FALSE(CLoadLinks::IsReading());
    // The next read starts clean and links normally.
    CLoad one;
    CStream br = CStream::FromBytes(bytes);
    one.Load(br);
    EXPECT_FALSE(CLoadLinks::IsReading());
}

TEST(LoadLinks, LoadWithCaseFindsItInTheProjectLibrary)
{
    CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
    ASSERT_NE(lib, nullptr);
    CPtr<CBLC> dead = lib->GetDeadLoad();
    CLoad l;
    l.SetBLCPtr(dead);
    CStream ar = CStream::FromBytes(qdtest::SaveToBytes(l));
    CLoad back;
    back.Load(ar);
    EXPECT_EQ(back.GetBLCPtr().get(), dead.get());

    CLoad none;
    CStream br = CStream::FromBytes(qdtest::SaveToBytes(none));
    CLoad backNone;
    backNone.Load(br);
    EXPECT_FALSE(backNone.GetBLCPtr());
}

} // namespace
