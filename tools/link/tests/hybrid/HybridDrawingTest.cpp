// The drawings of every hybrid joint type, all views, written as DXF and
// read back by ezdxf: no audit error, and the plates, beam ends, texts and
// dimensions on their own layers.
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "DXFOut.h"
#include "Graph.h"
#include "LinkTestSupport.h"
#include "TestFiles.h"

TEST_F(LinkTest, HybridDrawingsOnTheirLayers)
{
    const char* const types[] = {"Link.BC.HH.SR.C",   "Link.BC.HX.R.C",  "Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2",
                                 "Link.BC.HH.WR.C",   "Link.BB.HH.SR.C", "Link.BB.HH.CR.P"};
    const std::string dir = qdtest::MakeTempDir("qd-hybrid-dxf-");
    const std::string path = dir + "/joint.dxf";
    for (const char* key : types) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        {
            CDXFOut out;
            ASSERT_EQ(out.IntialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0) << out.GetLastError().str();
            g->DXFOut(out);
            ASSERT_TRUE(out.EndOutput()) << out.GetLastError().str();
        }
        const std::string read = qdtest::RunTestScript("hybrid/dxf_layers.py", path);
        EXPECT_NE(read.find("ERRORS 0"), std::string::npos) << read;
        for (const char* layer : {"Pannel", "Beam", "Text", "Dim"})
            EXPECT_NE(read.find(std::string("LAYER ") + layer + "\n"), std::string::npos) << layer << "\n" << read;
        std::remove(path.c_str());
    }
    ::rmdir(dir.c_str());
}
