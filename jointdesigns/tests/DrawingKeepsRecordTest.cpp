// Drawing a joint is looking at it: every joint kind, laid out and then
// drawn (as the drawing page shows it), drawn again, and read back from its
// bytes and drawn, stores the very bytes it stored before each drawing, and
// keeps its own members, plates and sections (the objects the pages edit).
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Graph.h"
#include "LinkSec.h"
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

// The joint's element objects and the members' sections, by address.
std::vector<const void*> ObjectsOf(const CLinkBase& j)
{
    std::vector<const void*> objects;
    for (int i = 0; i < j.Eles().GetSize(); ++i) {
        const CLEle* e = j.Eles()[i];
        objects.push_back(e);
        if (const auto* member = dynamic_cast<const CLinkSec*>(e))
            objects.push_back(member->GetSec().get());
    }
    return objects;
}

} // namespace

TEST_F(LinkTest, DrawingAJointChangesNoStoredByte)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        ASSERT_NE(j, nullptr);
        j->Generate();
        const std::vector<uint8_t> laid = RecordBytesOf(*j);
        const std::vector<const void*> objects = ObjectsOf(*j);
        DrawJointOnce(*j);
        EXPECT_TRUE(ObjectsOf(*j) == objects) << "the joint's own objects replaced";
        EXPECT_EQ(RecordApart(RecordBytesOf(*j), laid), "") << "drawn once";
        DrawJointOnce(*j);
        EXPECT_EQ(RecordApart(RecordBytesOf(*j), laid), "") << "drawn twice";

        std::unique_ptr<CLinkBase> read = NewJointOf(key);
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
