// Every hybrid joint type of the table: the registry agrees with its row, a
// new joint has the row's class, elements, placements and default forces and
// survives a save and load; its drawings, written as DXF, are read back by
// ezdxf without an audit error and with the plates, beam ends, texts and
// dimensions on their own layers; its Word book is read by python-docx.
#include <cstdio>
#include <memory>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "DXFOut.h"
#include "Graph.h"
#include "HybridTypes.h"
#include "HybridTestSupport.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkTestSupport.h"
#include "LinkTypes.h"
#include "Output.h"
#include "ReaderEach.h"
#include "TestFiles.h"

namespace {

std::unique_ptr<CLinkBase> NewHybrid(const char* key)
{
    return std::unique_ptr<CLinkBase>(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
}

} // namespace

TEST_F(LinkTest, HybridTableRowsMakeTheirJoints)
{
    size_t n = 0;
    const SHybridType* rows = HybridTypeTable(n);
    for (size_t i = 0; i < n; ++i) {
        const SHybridType& t = rows[i];
        SCOPED_TRACE(t.key);
        const SLinkType* reg = FindLinkType(t.key);
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(reg->toolId, t.toolId);
        EXPECT_STREQ(reg->desc, t.desc);
        std::unique_ptr<CLinkBase> j = NewHybrid(t.key);
        ASSERT_NE(j, nullptr);
        EXPECT_NE(std::string(typeid(*j).name()).find(t.className), std::string::npos) << typeid(*j).name();
        auto* h = dynamic_cast<CLinkBeamSecIComposit*>(j.get());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Eles().GetSize(), 6 + HybridAppendedCount(t));
        EXPECT_EQ(h->WebBolts().GetInsPtNum(), t.webBoltPlacements);
        EXPECT_EQ(j->Force(LF_N).toD(), t.N);
        EXPECT_EQ(j->Force(LF_V).toD(), t.V);
        EXPECT_EQ(j->Force(LF_M).toD(), t.M);
        // The switches the stub base reads from the row.
        if (auto* x = dynamic_cast<CLinkBeamSecICompositXuan*>(j.get())) {
            bool left = false, front = true, below = false, extra = true;
            x->GetViews(left, front, below, extra);
            if (x->GetColumn()) {
                const bool axial = x->GetColumn()->IsAxial();
                EXPECT_EQ(below,
                          t.below == SHybridType::BELOW_ANY || (t.below == SHybridType::BELOW_NOT_AXIAL && !axial));
            }
            x->Check();
            EXPECT_EQ(FindHybridRow(*x, 0, "加劲板变化斜率") != nullptr, t.slopeRow);
        }
        // Defaults again; some types only while the user gives the forces.
        j->SetUserForce(false);
        j->Force(LF_V) = 1.0;
        j->SetDefaultForce();
        EXPECT_EQ(j->Force(LF_V).toD(), t.userForceOnly ? 1.0 : t.V);
        j->SetUserForce(true);
        j->Force(LF_M) = 0.7 * t.M;
        j->SetDesignMethod(1);
        ExpectKeyRoundTrip(t.key, *j);
    }
}

TEST_F(LinkTest, HybridDrawingsOnTheirLayers)
{
    size_t n = 0;
    const SHybridType* rows = HybridTypeTable(n);
    const qdtest::CTempFolder scratch("qd-hybrid-dxf-");
    const std::string dir = scratch.Path();
    std::vector<std::string> paths;
    for (size_t i = 0; i < n; ++i) {
        const char* key = rows[i].key;
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewHybrid(key);
        ASSERT_NE(j, nullptr);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir + "/" + key + ".dxf");
        CDXFOut out;
        ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), paths.back().c_str()), 0) << out.GetLastError().str();
        g->DXFOut(out);
        ASSERT_TRUE(out.EndOutput()) << out.GetLastError().str();
    }
    // Read in one python run.
    const std::vector<std::string> reads = JointReaderEach("hybrid/dxf_layers.py --each", paths);
    for (size_t i = 0; i < n; ++i) {
        const char* key = rows[i].key;
        SCOPED_TRACE(key);
        const std::string& read = reads[i];
        EXPECT_NE(read.find("ERRORS 0"), std::string::npos) << read;
        for (const char* layer : {"Pannel", "Beam", "Text", "Dim"})
            EXPECT_NE(read.find(std::string("LAYER ") + layer + "\n"), std::string::npos) << layer << "\n" << read;
        // The supporting member draws on "Column"; the splice joins two
        // beams and draws none.
        const bool splice = std::string(key) == "Link.BB.HH.SR.C";
        EXPECT_EQ(read.find("LAYER Column\n") != std::string::npos, !splice) << read;
    }
}

TEST_F(LinkTest, HybridBooksReadByPythonDocx)
{
    size_t n = 0;
    const SHybridType* rows = HybridTypeTable(n);
    const qdtest::CTempFolder scratch("qd-hybrid-book-");
    const std::string dir = scratch.Path();
    std::vector<std::string> paths;
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].key);
        std::unique_ptr<CLinkBase> j = NewHybrid(rows[i].key);
        ASSERT_NE(j, nullptr);
        paths.push_back(dir + "/" + rows[i].key + ".docx");
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(paths.back().c_str()), COutput::MODE_CREATE));
        j->WriteCalcBook(out);
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    // Read in one python run.
    const std::vector<std::string> texts = JointReaderEach("readers.py docxs", paths);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].key);
        const std::string& text = texts[i];
        for (const char* s : {"内力分配", "翼缘对接焊缝验算", "腹板螺栓群验算"})
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    }
}
