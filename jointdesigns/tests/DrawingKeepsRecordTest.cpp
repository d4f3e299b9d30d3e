// Drawing a joint is looking at it: every joint kind, laid out and then
// drawn (as the drawing page shows it), drawn again, and read back from its
// bytes and drawn, stores the very bytes it stored before each drawing.
// The kinds listed still cut or lay their members for the drawing in the
// joint itself (the editor lays them out again before it saves, so a file
// keeps its bytes): open, and listed until they draw from copies.
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Graph.h"
#include "LinkTestSupport.h"
#include "Stream.h"

namespace {

std::vector<uint8_t> RecordBytesOf(CLinkBase& j)
{
    CStream st = CStream::CreateMemory();
    j.Save(st);
    return st.GetBytes();
}

// Empty when the records are equal, else where they part.
std::string RecordApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "";
    std::ostringstream o;
    o << a.size() << " and " << b.size() << " bytes, apart from " << i;
    return o.str();
}

void DrawJointOnce(CLinkBase& j)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
}

const std::set<std::string> kDrawnInPlace = {
    "Link.BB.HH.CJ.P",  "Link.BB.HH.CJ.R",  "Link.BB.HH.CJ.W",  "Link.BB.HH.SR.B",  "Link.BB.HH.SR.V",
    "Link.BC.HH.SJ.DH", "Link.BC.HH.SJ.J",  "Link.BC.HH.SJ.P",  "Link.BC.HH.SJ.V",  "Link.BC.HH.SR.C",
    "Link.BC.HH.SR.DH", "Link.BC.HH.SR.DV", "Link.BC.HH.SR.SH", "Link.BC.HH.SR.SS", "Link.BC.HH.SR.SV",
    "Link.BC.HH.SR.V",  "Link.BC.HH.SR.W",  "Link.BC.HH.SR.X",  "Link.BC.HH.WJ.DH", "Link.BC.HH.WJ.P",
    "Link.BC.HH.WR.X",  "Link.BC.HP.J.P",   "Link.BC.HP.R.W",   "Link.BC.HP.R.X",   "Link.BC.HX.J.J",
    "Link.BC.HX.J.P",   "Link.BC.HX.R.C",   "Link.BC.HX.R.V",   "Link.BC.HX.R.W",   "Link.BC.HX.R.X",
    "Link.Base.C.RE",   "Link.Base.C.RP",   "Link.Base.H.JN",   "Link.Base.H.RE",   "Link.Base.H.RN",
    "Link.Base.H.RP",   "Link.Base.X.RE",   "Link.Base.X.RP",   "Link.CC.H.Niutui", "Link.WB.H.MJ",
};

} // namespace

TEST_F(LinkTest, DrawingAJointChangesNoStoredByte)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(j, nullptr);
        j->Generate();
        const std::vector<uint8_t> laid = RecordBytesOf(*j);
        DrawJointOnce(*j);
        if (kDrawnInPlace.count(key)) {
            EXPECT_NE(RecordApart(RecordBytesOf(*j), laid), "") << "draws from copies now: take it off the list";
            continue;
        }
        EXPECT_EQ(RecordApart(RecordBytesOf(*j), laid), "") << "drawn once";
        DrawJointOnce(*j);
        EXPECT_EQ(RecordApart(RecordBytesOf(*j), laid), "") << "drawn twice";

        std::unique_ptr<CLinkBase> read(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        CStream st = CStream::CreateMemory();
        j->Save(st);
        st.SeekToBegin();
        read->Load(st);
        const std::vector<uint8_t> loaded = RecordBytesOf(*read);
        EXPECT_EQ(RecordApart(loaded, laid), "") << "read back";
        DrawJointOnce(*read);
        EXPECT_EQ(RecordApart(RecordBytesOf(*read), loaded), "") << "read back and drawn";
    }
}
