// The embedded and encased bases' drawings as CAD reads them (ezdxf): the
// studs' repeated spacings read spacing × gaps, as their own text, not the
// measured span; bars that are not placed get no anchorage length, placed
// ones theirs.
#include <memory>
#include <string>
#include <vector>

#include "BaseJointTestSupport.h"
#include "DrawingTexts.h"
#include "MarkClearance.h"
#include "SBHor.h"
#include "LinkConcreteColumn.h"
#include "PinNail.h"
#include "SBCol.h"

namespace {

class ConcreteBaseDrawingTextsTest : public BaseTest {};

const char* const kDrawnBases[] = {"Link.Base.H.RE", "Link.Base.X.RE", "Link.Base.C.RE",
                                   "Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"};

std::unique_ptr<CLinkConcreteColumn> NewConcreteBase(const char* key)
{
    return std::unique_ptr<CLinkConcreteColumn>(
        dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
}

// The joints' drawings read in one ezdxf run, dimensions exploded.
std::vector<structtest::SDxfTexts> ReadDrawings(const std::vector<std::unique_ptr<CLinkConcreteColumn>>& joints)
{
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    for (const auto& j : joints) {
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir.File("base" + std::to_string(paths.size()) + ".dxf"));
        EXPECT_EQ(structtest::WriteDxf(g, paths.back()), "");
    }
    return structtest::ReadDxfTextsOf(paths, true);
}

int CountTexts(const structtest::SDxfTexts& read, const std::string& text)
{
    int n = 0;
    for (const structtest::SDxfText& t : read.texts)
        if (t.text == text)
            ++n;
    return n;
}

int CountStartingWith(const structtest::SDxfTexts& read, const std::string& head)
{
    int n = 0;
    for (const structtest::SDxfText& t : read.texts)
        if (t.text.compare(0, head.size(), head) == 0)
            ++n;
    return n;
}

} // namespace

TEST_F(ConcreteBaseDrawingTextsTest, StudSpacingsReadSpacingTimesGaps)
{
    // Three columns 60 apart on every stud face (the narrowest, the cross
    // column's 140, leaves 10 at each edge past the 19 mm studs' 29.5), and
    // the rows as designed: the plan's span reads "60×2", the elevation's
    // rows S × (n − 1) at the studs' own spacing, never the measured 120.
    std::vector<std::unique_ptr<CLinkConcreteColumn>> joints;
    for (const char* key : kDrawnBases) {
        auto j = NewConcreteBase(key);
        ASSERT_TRUE(j) << key;
        for (int dir : {0, 1}) {
            j->Studs().SetColNum(3, dir);
            j->Studs().SetColDist(60.0, dir);
        }
        j->Generate();
        joints.push_back(std::move(j));
    }
    const std::vector<structtest::SDxfTexts> read = ReadDrawings(joints);
    ASSERT_EQ(read.size(), joints.size());
    for (size_t k = 0; k < joints.size(); ++k) {
        SCOPED_TRACE(kDrawnBases[k]);
        const CLinkConcreteColumn& j = *joints[k];
        EXPECT_EQ(read[k].errors, 0);
        const int faces = j.Studs().GetInsPtNum() > 2 ? 2 : 1;
        EXPECT_EQ(CountTexts(read[k], "60×2"), faces);
        EXPECT_EQ(CountTexts(read[k], "120"), 0);
        const CPtr<CPinNail> stud = j.Studs().GetPinNail(0);
        ASSERT_TRUE(stud);
        const int rows = j.Studs().GetRowNum(0);
        ASSERT_GT(rows, 1);
        CString elevation;
        elevation.Format("%.0f×%d", stud->GetS().toD(), rows - 1);
        EXPECT_EQ(CountTexts(read[k], elevation.str()), 1) << elevation.str();
    }
}

TEST_F(ConcreteBaseDrawingTextsTest, BarsNotPlacedHaveNoAnchorageLength)
{
    // Placed bars: one "锚长" with their anchorage, a length of some bar
    // diameters (never 0). Bars of an empty library: none at all.
    std::vector<std::unique_ptr<CLinkConcreteColumn>> joints;
    for (bool placed : {true, false})
        for (const char* key : kDrawnBases) {
            auto j = NewConcreteBase(key);
            ASSERT_TRUE(j) << key;
            if (!placed) {
                j->MainBars().SetSBCols(CPtr<CSBCols>(new CSBCols));
                j->MainBars().SetSBCol(CPtr<CSBCol>());
            }
            j->Generate();
            joints.push_back(std::move(j));
        }
    const std::vector<structtest::SDxfTexts> read = ReadDrawings(joints);
    ASSERT_EQ(read.size(), joints.size());
    for (size_t k = 0; k < joints.size(); ++k) {
        const CLinkConcreteColumn& j = *joints[k];
        SCOPED_TRACE(std::string(j.GetType().str()) + (j.MainBars().GetSBCol() ? " placed" : " not placed"));
        EXPECT_EQ(read[k].errors, 0);
        if (!j.MainBars().GetSBCol()) {
            EXPECT_EQ(CountStartingWith(read[k], "锚长"), 0);
            continue;
        }
        const double fix = j.MainBars().GetFixLenX().toD();
        EXPECT_GE(fix, 10.0 * j.MainBars().GetMaxD().toD());
        CString text;
        text.Format("锚长%.0f", fix);
        EXPECT_EQ(CountTexts(read[k], text.str()), 1) << text.str();
        EXPECT_EQ(CountStartingWith(read[k], "锚长"), 1);
    }
}

// With the project's bar schemes in place the stirrups' note stands in the
// left view ("圆形内设2*2拉筋箍φ10@100" …): no text of the six bases'
// drawings is crossed by a line that is not its own leader or dimension,
// and no two texts overlap.
TEST_F(ConcreteBaseDrawingTextsTest, NoTextIsCrossedByALine)
{
    qdtest::CTempFolder dir;
    std::vector<std::string> paths;
    std::vector<std::string> hoops;
    for (const char* key : kDrawnBases) {
        std::unique_ptr<CLinkConcreteColumn> j = NewConcreteBase(key);
        ASSERT_TRUE(j) << key;
        j->Generate();
        ASSERT_TRUE(j->Stirrups().GetSBHor()) << key;
        hoops.push_back(j->Stirrups().GetSBHor()->GetDesc().str());
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        paths.push_back(dir.File(std::string(key) + ".dxf"));
        ASSERT_EQ(structtest::WriteDxf(g, paths.back()), "");
    }
    const std::vector<structtest::SDxfClearance> read = structtest::ReadDxfClearanceOf(paths);
    ASSERT_EQ(read.size(), paths.size());
    for (size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE(kDrawnBases[k]);
        const structtest::SDxfClearance& r = read[k];
        EXPECT_EQ(r.errors, 0);
        bool noted = false;
        for (const structtest::SDxfText& t : r.texts)
            noted = noted || t.text == hoops[k];
        EXPECT_TRUE(noted) << hoops[k];
        const std::string crossed = structtest::TextsCrossed(
            r, [](const structtest::SDxfText& t) { return t.text.find_first_not_of(' ') != std::string::npos; });
        EXPECT_EQ(crossed, "");
        EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
    }
}
