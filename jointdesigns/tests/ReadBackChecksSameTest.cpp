// A joint saved and read back into a fresh joint of its kind checks exactly
// as the joint did: the read joint is laid out again from its record before
// its check, so whatever the layout takes must be in the record or follow
// from it.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "SecData.h"
#include "DrawingTexts.h"
#include "Graph.h"
#include "SecL.h"
#include "pinned/Link_BC_HH_SJ_J.h"

namespace {

std::unique_ptr<CLinkBase> ReadBackJointOf(const char* key, CLinkBase& j)
{
    std::unique_ptr<CLinkBase> r = NewJointOf(key);
    qdtest::ReadBack(j, *r);
    return r;
}

// The drawing's texts as ezdxf reads them (blocks and dimensions
// exploded), each with its place to 0.1 mm, one a line.
std::string ReadBackDrawnTexts(const structtest::SDxfTexts& d)
{
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    for (const structtest::SDxfText& t : d.texts)
        o << t.text << " @ " << t.x << "," << t.y << "\n";
    return o.str();
}

} // namespace

// Every kind designed for its default forces raised by 70 %: the rows after
// read-back are the designed joint's rows.
TEST_F(LinkTest, JointReadBackChecksAsDesigned)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        ASSERT_NE(j, nullptr);
        j->SetUserForce(true);
        j->SetDefaultForce();
        for (CReal& f : j->Forces())
            f = f * 1.7;
        // A failed design leaves what the editor restores from its backup:
        // only a design that succeeds is a joint to keep.
        if (!j->AutoDesign())
            continue;
        j->Check();
        const std::string designed = RowsText(j->Results());
        std::unique_ptr<CLinkBase> read = ReadBackJointOf(key, *j);
        read->Check();
        EXPECT_EQ(RowsText(read->Results()), designed);
    }
}

// The angle cleats on a column: an L125 cleat on a 400 beam puts its bolt
// lines off the 40 the default cleat has; read back, the bolts stand where
// the designed joint had them and every row is the same.
TEST_F(LinkTest, AngleCleatReadBackKeepsItsBoltLines)
{
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    for (const char* key : {"Link.BC.HH.SJ.J", "Link.BC.HX.J.J"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> made(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        auto& j = dynamic_cast<CLinkAngleOnColumn&>(*made);
        j.Beam().SetSec(Beam400(), nullptr);
        CPtr<CSecBase> angle(new CSecL);
        for (const auto& [id, v] :
             {std::pair<int, double>{SEC_H, 125.0}, {SEC_B, 125.0}, {SEC_TW, 10.0}, {SEC_TF, 10.0}})
            angle->Set(id, v);
        j.Angle().SetSec(angle);
        j.Generate();
        // The beam's 200 mm flange and the L125 overrun what the default
        // columns leave them (198 on the H column, a 96 leg on the box):
        // the design lays the bolts and says so.
        const bool passed = j.AutoDesign();
        if (!passed) {
            EXPECT_TRUE(NamesFailingRow(j));
        }
        j.Check();
        EXPECT_EQ(passed, j.IsAllPassed()) << FailedRows(j);
        // The designed joint laid out from what it holds (as its drawing is).
        j.Generate();
        const std::string designed = RowsText(j.Results());
        std::unique_ptr<CLinkBase> read = ReadBackJointOf(key, j);
        read->Check();
        auto& r = dynamic_cast<CLinkAngleOnColumn&>(*read);
        EXPECT_EQ(r.GetBeamLegEdge().toD(), j.GetBeamLegEdge().toD());
        EXPECT_EQ(r.GetColumnLegEdge().toD(), j.GetColumnLegEdge().toD());
        EXPECT_EQ(r.WebBolts().GetInsPt(0), j.WebBolts().GetInsPt(0));
        EXPECT_EQ(r.FlangeBolts().GetInsPt(0), j.FlangeBolts().GetInsPt(0));
        EXPECT_EQ(RowsText(r.Results()), designed);
        for (CLinkBase* x : {static_cast<CLinkBase*>(&j), read.get()}) {
            CPtr<CGraph> g(new CGraph);
            CLinkBase::BuildLayerTable(g, 3, false);
            x->GenGraph(g, 3, 3);
            paths.push_back(dir.File(std::string(key) + std::to_string(paths.size()) + ".dxf"));
            ASSERT_EQ(structtest::WriteDxf(g, paths.back()), "");
        }
    }
    // Both drawings alike, the web bolt line's 57.5 from the leg tip drawn
    // to the mm among them (the default cleat's is 40).
    const std::vector<structtest::SDxfTexts> drawn = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < drawn.size(); i += 2) {
        EXPECT_EQ(drawn[i].errors, 0);
        const std::string designed = ReadBackDrawnTexts(drawn[i]);
        EXPECT_NE(designed.find("\n58 @"), std::string::npos) << designed;
        EXPECT_EQ(ReadBackDrawnTexts(drawn[i + 1]), designed);
    }
}
