// The relation record restores the order of a list and never its members:
// a record grown by older saves (each user listed once more per save) or
// naming users that are gone reads as the list the users built themselves.
#include <gtest/gtest.h>

#include <vector>

#include "GText.h"
#include "RelationRecord.h"
#include "Stream.h"

TEST(RelationRecord, OrdersTheListedUsersAndPassesOverTheRest)
{
    CText a, b, c;
    a.SetID(1);
    b.SetID(2);
    c.SetID(3);
    CStream ar = CStream::CreateMemory();
    // 3 and 1, then 3 again as a grown record has it, then 9 that names nobody.
    ar << int32_t(4) << int64_t(3) << int64_t(1) << int64_t(3) << int64_t(9);
    ar.SeekToBegin();
    std::vector<CText*> users{&a, &b, &c};
    LoadRelationRecord(ar, users);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_EQ(users, (std::vector<CText*>{&c, &a, &b}));

    CStream out = CStream::CreateMemory();
    SaveRelationRecord(out, users);
    out.SeekToBegin();
    int32_t n = 0;
    out >> n;
    ASSERT_EQ(n, 3);
    for (int64_t expected : {3, 1, 2}) {
        int64_t id = 0;
        out >> id;
        EXPECT_EQ(id, expected);
    }
}

// Copied elements share an identifier: each mention places the first of them
// not yet placed, and the ones never mentioned keep their order at the end.
TEST(RelationRecord, UsersSharingAnIdentifierTakeTheirPlacesInListOrder)
{
    CText a, b, c, d;
    a.SetID(5);
    b.SetID(7);
    c.SetID(5);
    d.SetID(5);
    CStream ar = CStream::CreateMemory();
    ar << int32_t(3) << int64_t(7) << int64_t(5) << int64_t(5);
    ar.SeekToBegin();
    std::vector<CText*> users{&a, &b, &c, &d};
    LoadRelationRecord(ar, users);
    EXPECT_EQ(users, (std::vector<CText*>{&b, &a, &c, &d}));
}

TEST(RelationRecord, NegativeCountIsADamagedRecord)
{
    CStream ar = CStream::CreateMemory();
    ar << int32_t(-1);
    ar.SeekToBegin();
    std::vector<CText*> users;
    EXPECT_THROW(LoadRelationRecord(ar, users), const char*);
}
