// The runner of damaged loads: records of every load reach the parent, and a
// child that dies is told with the mutation it died on.

#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "ProjectMutation.h"

namespace {

using OneFigure = projmut::SLoadRecord<1>;

struct SRunOutcome {
    uint32_t done = 0;
    uint64_t sum = 0;
    std::vector<uint32_t> diedOn;
};

SRunOutcome RunTrivialLoads(uint32_t mutations, uint32_t batch, int parallel, uint32_t crashOn)
{
    projmut::SRunLimits limits;
    limits.mutations = mutations;
    limits.batch = batch;
    limits.parallel = parallel;
    limits.perLoadSeconds = 30;
    SRunOutcome out;
    projmut::RunMutations<1>(
        limits,
        [crashOn](uint32_t i, OneFigure& r) {
            if (i == crashOn)
                std::raise(SIGKILL);
            r.figures[0] = i;
            return int(projmut::kChildDone);
        },
        [&out](const OneFigure& r) {
            ++out.done;
            out.sum += r.figures[0];
        },
        [&out](const projmut::SChildDeath& d) {
            out.diedOn.push_back(d.index);
            return true;
        });
    return out;
}

// A batch writes two records a load; many thousands of them fill a pipe
// long before the child ends, and the parent must read them meanwhile.
TEST(MutationRunner, ALongBatchDeliversEveryRecord)
{
    alarm(300); // a child stuck on a full pipe would wait for ever
    const uint32_t n = 6000;
    const SRunOutcome out = RunTrivialLoads(n, n, 1, UINT32_MAX);
    alarm(0);
    EXPECT_EQ(out.done, n);
    EXPECT_EQ(out.sum, uint64_t(n) * (n - 1) / 2);
    EXPECT_TRUE(out.diedOn.empty());
}

// A child killed on one load is reported on that load, and its batch goes on
// in a new child past it.
TEST(MutationRunner, AChildThatDiesIsToldWithItsLoadAndTheBatchGoesOn)
{
    alarm(300);
    const SRunOutcome out = RunTrivialLoads(40, 20, 2, 27);
    alarm(0);
    EXPECT_EQ(out.diedOn, std::vector<uint32_t>{27});
    EXPECT_EQ(out.done, 39u);
    EXPECT_EQ(out.sum, uint64_t(40) * 39 / 2 - 27);
}

} // namespace
