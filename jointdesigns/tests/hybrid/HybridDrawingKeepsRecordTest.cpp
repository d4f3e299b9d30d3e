// The hybrid joints' beam-end detail: its distances from the beam's faces
// to the web plate (E1, E2) follow the plate where the joint lays itself
// out, and showing the drawing changes no byte of what the joint stores,
// even for a joint read from a file whose E1, E2 and drawn length Lw differ
// from the laid-out ones (drawn lengths are the drawing's own).
#include <memory>
#include <vector>

#include "Graph.h"
#include "LinkTestSupport.h"
#include "Stream.h"
#include "hybrid/LinkBeamSecIComposit.h"

namespace {

template <class T>
std::vector<uint8_t> StoredBytesOf(T& j)
{
    CStream st = CStream::CreateMemory();
    j.Save(st);
    return st.GetBytes();
}

} // namespace

TEST_F(LinkTest, HybridDrawingChangesNoStoredByte)
{
    const char* const keys[] = {"Link.BC.HH.SR.C", "Link.BC.HX.R.C",   "Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2",
                                "Link.BC.HH.WR.C", "Link.BB.HH.SR.C",  "Link.BB.HH.CR.P",   "Link.BC.HX.R.XC1",
                                "Link.BC.HP.R.C",  "Link.BC.HX.R.XC2", "Link.BC.HP.R.XC1",  "Link.BC.HP.R.XC2",
                                "Link.BB.HH.CR.R", "Link.BB.HH.CR.W"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> made(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        auto* j = dynamic_cast<CLinkBeamSecIComposit*>(made.get());
        ASSERT_NE(j, nullptr);
        ASSERT_NE(j->WeldEnd(), nullptr);
        j->Generate();
        CWeldEndMem& end = *j->WeldEnd();
        // Laid out: E1 and E2 are the plate's distances from the faces.
        EXPECT_NEAR(end.m_Du.toD(), j->Beam().Getdu(j->WebPlateRect()).toD(), 1e-9);
        EXPECT_NEAR(end.m_Dl.toD(), j->Beam().Getdd(j->WebPlateRect()).toD(), 1e-9);

        // As a file of an older version holds them.
        end.m_Du = end.m_Du + 17.0;
        end.m_Dl = end.m_Dl + 13.0;
        end.m_LB = 999.0;
        const std::vector<uint8_t> before = StoredBytesOf(*j), detail = StoredBytesOf(end);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        EXPECT_TRUE(StoredBytesOf(end) == detail);
        EXPECT_TRUE(StoredBytesOf(*j) == before);
    }
}
