// The drawing library's persistent classes reach the factory by one path: the
// library's register function, run when the library loads. Each key makes an
// object of its own key, and the unregistering takes every key away again.
#include <gtest/gtest.h>

#include <memory>

#include "Obj.h"
#include "RegisterGraphicTypes.h"

namespace {

// The keys as stored in drawing files.
const char* const kKeys[] = {
    "GEle.Donut",
    "GEle.GArc",
    "GEle.GBlock",
    "GEle.GCircle",
    "GEle.GEditableBlock",
    "GEle.GEllipse",
    "GEle.GLine",
    "Graph",
    "GEle.GSeqArc",
    "GEle.GSeqCircle",
    "Layer",
    "GEle.PolyLine",
    "GEle.Region",
    "GEle.Vex",
    "GEle.Text",
    "TextStyle",
    "GEle.Dim",
    "DimStyle",
    "GFrame",
    "GEle.ElevationTag",
    "GEle.BreakLine",
    "GEle.ArcBreakLine",
    "GEle.CrossSectionLine",
    "GEle.SymmetryLine",
    "GEle.MapNameLine",
    "GEle.GLLStr",
    "GEle.GLC",
    "GEle.GLLC",
    "GEle.WeldEndTag",
    "GEle.WeldFilletEndTag",
};

void ExpectAllRegistered()
{
    for (const char* key : kKeys) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        ASSERT_TRUE(obj) << key;
        EXPECT_EQ(obj->GetType(), CString(key));
    }
}

} // namespace

TEST(RegisterGraphicTypes, KeysComeWithTheLibraryAndLeaveWithIt)
{
    ExpectAllRegistered();
    UnregisterGraphicTypes();
    for (const char* key : kKeys)
        EXPECT_FALSE(CObjCreator::Inst().Has(key)) << key;
    RegisterGraphicTypes();
    RegisterGraphicTypes(); // again: nothing changes
    ExpectAllRegistered();

    // A key another library registered since is not taken away.
    CObjCreator::CreateFunc other = [] { return CObjCreator::Inst().Create("GEle.GLine"); };
    CObjCreator::Inst().Add("GEle.Vex", other);
    UnregisterGraphicTypes();
    EXPECT_TRUE(CObjCreator::Inst().Remove("GEle.Vex", other));
    RegisterGraphicTypes();
    ExpectAllRegistered();
}
