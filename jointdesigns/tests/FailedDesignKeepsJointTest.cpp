// A failed automatic design leaves the joint as it was before it: the same
// record, laid out, with the same rows, and a message saying why. A design
// that succeeds is what the design and its check gave before any copy was
// kept.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Bolt.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "ReadBack.h"

namespace {

// The kind at its default forces times scale, under method, laid out and
// checked: what an engineer has on the sheet before asking for a design.
std::unique_ptr<CLinkBase> KeptJointAt(const char* key, double scale, int method)
{
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
    if (!j)
        return j;
    j->SetUserForce(true);
    j->SetDefaultForce();
    for (CReal& f : j->Forces())
        f = f * scale;
    j->SetDesignMethod(method);
    j->Generate();
    j->Check();
    return j;
}

// The record's bytes with the message set to msg (the message is the one
// thing a failed design may change).
std::vector<uint8_t> KeptBytes(CLinkBase& j, const CString& msg)
{
    const CString held = j.GetMessage();
    j.SetMessage(msg);
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(j);
    j.SetMessage(held);
    return bytes;
}

} // namespace

TEST_F(LinkTest, AFailedDesignLeavesTheJointAsItWas)
{
    const struct {
        double scale;
        int method;
    } cases[] = {{1.0, 0}, {1.0, 1}, {1.0, 2}, {1.7, 0}, {20.0, 0}};
    int failed = 0;
    for (const char* key : JointKindKeys())
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(key) + " ×" + std::to_string(c.scale) + " method " + std::to_string(c.method));
            std::unique_ptr<CLinkBase> j = KeptJointAt(key, c.scale, c.method);
            ASSERT_NE(j, nullptr);
            const CString msg = j->GetMessage();
            const std::vector<uint8_t> bytes = KeptBytes(*j, msg);
            const std::string rows = RowsText(j->Results());
            if (j->DesignAndCheck()) {
                // Success as the design and its check alone give it, with
                // the bolt the design chose.
                std::unique_ptr<CLinkBase> k = KeptJointAt(key, c.scale, c.method);
                const std::vector<CBolt*> chosen = j->DesignBolts();
                for (CBolt* b : k->DesignBolts())
                    b->SetDBolt(chosen.front()->GetDBolt());
                k->Generate();
                ASSERT_TRUE(k->AutoDesign()) << k->GetMessage().str();
                k->Generate();
                k->Check();
                k->SetMessage(CString());
                EXPECT_EQ(KeptBytes(*j, CString()), KeptBytes(*k, CString()));
                EXPECT_EQ(RowsText(j->Results()), RowsText(k->Results()));
                continue;
            }
            ++failed;
            EXPECT_NE(j->GetMessage().str(), "");
            EXPECT_TRUE(KeptBytes(*j, msg) == bytes);
            EXPECT_EQ(RowsText(j->Results()), rows);
            EXPECT_EQ(j->InputRefusal().str(), "");
            // Laid out: its own check reads what it read before.
            j->Check();
            EXPECT_EQ(RowsText(j->Results()), rows);
            // The editor's path lays the joint out first and puts back
            // what it laid out.
            std::unique_ptr<CLinkBase> e = KeptJointAt(key, c.scale, c.method);
            std::unique_ptr<CLinkBase> laid = KeptJointAt(key, c.scale, c.method);
            laid->Generate();
            EXPECT_FALSE(e->AutoDesignWithBackup());
            EXPECT_EQ(e->GetMessage().str(), j->GetMessage().str());
            EXPECT_TRUE(KeptBytes(*e, msg) == KeptBytes(*laid, msg));
            EXPECT_EQ(RowsText(e->Results()), rows);
        }
    // The forces raised by 70 % and twentyfold fail many kinds' designs.
    EXPECT_GT(failed, 0);
}
