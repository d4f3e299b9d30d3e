// A stored member outline is what the member's axis and section lay: a face
// moved off its line carries every row measured from it (a flange face at
// 1e50 passed the butt welds), so the joint's load refuses it naming the
// member, the line and the stored end; a cut only moves a line's end along
// the line and stays sound.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "LinkSecBox.h"
#include "LinkSecI.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"
#include "Stream.h"

namespace {

// The first existing member of the joint of the shape asked: a box, or an I
// that is no box.
CLinkSecI* MemberOfShape(CLinkBase& j, bool box)
{
    for (int i = 0; i < j.Eles().GetSize(); ++i) {
        auto* m = dynamic_cast<CLinkSecI*>(j.Eles()[i]);
        if (m && m->IsExist() && m->GetSec() && (dynamic_cast<CLinkSecBox*>(m) != nullptr) == box)
            return m;
    }
    return nullptr;
}

// The joint's record read into a fresh joint of its kind, and what its
// load's rules say of it.
CString LoadedRefusal(const char* key, CLinkBase& j)
{
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(j);
    std::unique_ptr<CLinkBase> back = NewJointOf(key);
    CStream in = CStream::FromBytes(bytes);
    back->Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    return back->LoadedInputsRefusalText();
}

std::string Coordinates(const CPt2D& p)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g)", p.x.toD(), p.y.toD());
    return text;
}

struct SShape {
    const char* key;
    bool box;
};
const SShape kShapes[] = {{"Link.BC.HH.SR.V", false}, {"Link.BC.HX.R.V", true}};

} // namespace

TEST_F(LinkTest, AMembersOutlineIsHeldToItsAxisAndSectionAtTheLoad)
{
    for (const SShape& s : kShapes) {
        SCOPED_TRACE(s.key);
        std::unique_ptr<CLinkBase> j = NewJointOf(s.key);
        ASSERT_NE(MemberOfShape(*j, s.box), nullptr);
        EXPECT_EQ(LoadedRefusal(s.key, *j), CString());

        // Line 1 is a flange's face; line 2 a web face across the flanges,
        // else the flange's inner face. Each moved 3 mm square to itself.
        for (int k : {0, 1}) {
            SCOPED_TRACE(k + 1);
            std::unique_ptr<CLinkBase> moved = j->UndesignedCopy();
            CLinkSecI* m = MemberOfShape(*moved, s.box);
            ASSERT_NE(m, nullptr);
            CLine& line = k == 0 ? m->Line1() : m->Line2();
            const CPt2D st = line.GetStPt(), ed = line.GetEdPt();
            const double dx = (ed.x - st.x).toD(), dy = (ed.y - st.y).toD(), len = std::hypot(dx, dy);
            ASSERT_GT(len, 0.0);
            line.MoveXY(-3.0 * dy / len, 3.0 * dx / len);
            const std::string why = LoadedRefusal(s.key, *moved).str();
            EXPECT_NE(why.find("构件" + m->GetDesc().str()), std::string::npos) << why;
            EXPECT_NE(why.find("第" + std::to_string(k + 1) + "条轮廓线"), std::string::npos) << why;
            EXPECT_NE(why.find(Coordinates(line.GetStPt())), std::string::npos) << why;
        }

        // A cut anywhere along the member moves the lines' far ends along
        // them.
        for (double share : {0.3, 0.9}) {
            std::unique_ptr<CLinkBase> cut = j->UndesignedCopy();
            CLinkSecI* m = MemberOfShape(*cut, s.box);
            ASSERT_NE(m, nullptr);
            const CPt2D far = m->Line1().GetEdPt();
            m->Cross(m->GetLength() * share);
            EXPECT_NE(Coordinates(m->Line1().GetEdPt()), Coordinates(far)) << share;
            EXPECT_EQ(cut->LaidOutRefusal(), CString()) << share;
            EXPECT_EQ(LoadedRefusal(s.key, *cut), CString()) << share;
        }
    }
}
