// Helpers of the joint tests: the connection-element fixture (fresh
// libraries under the "C" locale), user-defined sections, books into a text
// window, and the joint types registered as the plug-in registers them.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "JointTestSupport.h"
#include "Link.h"
#include "LinkTypes.h"
#include "ends/EndTestSupport.h"

// The first new joint of each kind a test made (NewJointOf), kept while the
// test runs: the fixture resets the libraries between tests, and a copy
// keeps the materials and library records of its source.
struct SNewJointsKept {
    const ::testing::TestInfo* test = nullptr;
    double precision = 0.0;
    std::map<std::string, std::unique_ptr<CLinkBase>> joints;

    static SNewJointsKept& Inst()
    {
        static SNewJointsKept kept;
        return kept;
    }
};

// The fixture of the joint tests.
class LinkTest : public JointTest {
protected:
    void TearDown() override
    {
        SNewJointsKept::Inst().joints.clear();
        JointTest::TearDown();
    }
};

using sectest::Book;

// Whether the text begins with the head.
inline bool MessageStartsWith(const CString& text, const CString& head)
{
    return text.str().rfind(head.str(), 0) == 0;
}

// The keys of the joint kinds the plug-in serves, in the registry's order.
inline std::vector<const char*> JointKindKeys()
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    std::vector<const char*> keys;
    for (size_t i = 0; i < n; ++i)
        if (rows[i].toolId != 0)
            keys.push_back(rows[i].key);
    return keys;
}

// A new joint of the kind, as CObjCreator makes it, for the tests that make
// each kind many times: a new joint designs itself, the costliest step of a
// sweep over the kinds. The test's first of a kind is made so and a copy of
// it kept; the others are the joint's own copy of that, which takes every
// member the kind lists (NewJointCopiesEqualNewJoints). Null for a key no
// joint kind has.
inline std::unique_ptr<CLinkBase> NewJointOf(const char* key)
{
    SNewJointsKept& kept = SNewJointsKept::Inst();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test || kept.test != test || kept.precision != CReal::GetPrecision()) {
        kept.joints.clear();
        kept.test = test;
        kept.precision = CReal::GetPrecision();
    }
    std::unique_ptr<CLinkBase>& first = kept.joints[key];
    if (first)
        if (std::unique_ptr<CLinkBase> copy = first->UndesignedCopy())
            return copy;
    std::unique_ptr<CLinkBase> made(dynamic_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
    if (made && test)
        first = made->UndesignedCopy();
    return made;
}

// The message a failed design leaves: the words given (leading line breaks
// aside; the common words of a failed check where none are given), then
// kFailingRow and a row that fails in the joint's rows with its figure
// (FailingRowText), of the item where one is given.
inline ::testing::AssertionResult NamesFailingRow(const CLinkBase& j, std::string words = std::string(),
                                                  const char* item = nullptr)
{
    if (words.empty()) {
        words = CLinkBase::kCheckFailure;
        words.erase(words.rfind(CLinkBase::kFailingRow));
    }
    words.erase(0, std::min(words.size(), words.find_first_not_of("\r\n\t ")));
    const std::string msg = j.GetMessage().str(), head = words + CLinkBase::kFailingRow;
    if (msg.rfind(head, 0) != 0)
        return ::testing::AssertionFailure() << "the message does not start with " << head << ": " << msg;
    const std::string named = msg.substr(head.size());
    std::string failing;
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed) {
            if (CLinkBase::FailingRowText(r).str() == named && (!item || r.m_strItem.str() == item))
                return ::testing::AssertionSuccess();
            failing += CLinkBase::FailingRowText(r).str() + "\n";
        }
    return ::testing::AssertionFailure() << "no failing row " << named << (item ? std::string(" of ") + item : "")
                                         << " among:\n"
                                         << failing;
}
