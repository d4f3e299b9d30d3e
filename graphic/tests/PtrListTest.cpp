// Ordered element lists that let an entry leave in constant time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "PtrList.h"

namespace {

struct SItem {
    CListPos pos;
};

CListPos& ItemPos(SItem* i)
{
    return i->pos;
}

using CItems = TPtrList<SItem, &ItemPos>;

} // namespace

// A plain vector is the model: after any mix of entries taken out anywhere,
// appended, reordered and read (reads only now and then, so that gaps pile
// up), the list holds what the vector holds, in its order; a copy of the list
// shares its entries and either can let them go.
TEST(PtrList, KeepsTheOrderOfAVectorThroughRemovalsAnywhere)
{
    std::vector<SItem> pool(64);
    CItems list;
    std::vector<SItem*> model;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 4000; ++step) {
        SItem* p = &pool[next(static_cast<uint32_t>(pool.size()))];
        const bool listed = std::find(model.begin(), model.end(), p) != model.end();
        switch (next(8)) {
        case 0:
        case 1:
        case 2:
            if (!listed) {
                list.push_back(p);
                model.push_back(p);
            }
            break;
        case 3:
        case 4:
        case 5:
            EXPECT_EQ(list.Erase(p), listed) << step;
            if (listed)
                model.erase(std::find(model.begin(), model.end(), p));
            break;
        case 6:
            if (next(4) == 0) {
                list.Rearrange([](std::vector<SItem*>& v) { std::reverse(v.begin(), v.end()); });
                std::reverse(model.begin(), model.end());
            }
            break;
        default: ASSERT_EQ(list.Items(), model) << step;
        }
        ASSERT_EQ(list.size(), model.size()) << step;
        if (!model.empty()) {
            ASSERT_EQ(list.back(), model.back()) << step;
        }
    }
    EXPECT_EQ(list.Items(), model);

    // A copy: each takes out entries the other still holds.
    CItems copy = list;
    ASSERT_EQ(copy.Items(), model);
    std::vector<SItem*> copied = model;
    for (size_t i = 0; i < model.size(); i += 2) {
        SItem* p = model[i];
        EXPECT_TRUE(copy.Erase(p));
        copied.erase(std::find(copied.begin(), copied.end(), p));
    }
    for (size_t i = 0; i < model.size(); i += 3)
        EXPECT_TRUE(list.Erase(model[i]));
    std::vector<SItem*> kept;
    for (size_t i = 0; i < model.size(); ++i)
        if (i % 3 != 0)
            kept.push_back(model[i]);
    EXPECT_EQ(list.Items(), kept);
    EXPECT_EQ(copy.Items(), copied);
    EXPECT_EQ(list.TakeAll(), kept);
    EXPECT_TRUE(list.empty());
}
