// What an element lays is held to the reach no joint exceeds: a plate's
// thickness, its size, a place, at the reach or beyond it either way.
#include "JointTestSupport.h"
#include "LEle.h"
#include "LinkBan.h"

namespace {

class LaidReachTest : public JointTest {};

} // namespace

TEST_F(LaidReachTest, AValueBeyondTheReachIsRefusedNamingElementWhatAndValue)
{
    struct SCase {
        const char* what;
        double value;
        const char* named; // empty: within the reach
    };
    const SCase cases[] = {
        {"thickness", 10.0, ""},
        {"thickness", kLEleLaidReach, ""},
        {"thickness", 1.5e6, "板厚值=1.5e+06"},
        {"thickness", -1e50, "板厚值=-1e+50"},
        {"width", 2e6, "板尺寸值=2e+06"},
        {"place", -1e6, ""},
        {"place", -3e6, "插入点坐标值=-3e+06"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value));
        CLinkBanSec plate;
        CLinkBanRect rect;
        CLEle* e = &plate;
        if (std::string(c.what) == "thickness")
            plate.SetSBan(c.value, CPtr<CMatSteel>());
        else if (std::string(c.what) == "width") {
            rect.SetLx(c.value);
            e = &rect;
        } else
            plate.AddInsPt(CPt3D(0.0, c.value, 0.0));
        const CString why = e->LaidOutRefusal();
        if (*c.named == '\0') {
            EXPECT_EQ(why, CString());
            continue;
        }
        EXPECT_GE(why.Find(c.named), 0) << why.str();
        EXPECT_GE(why.Find(e->GetDesc()), 0) << why.str();
    }
}
