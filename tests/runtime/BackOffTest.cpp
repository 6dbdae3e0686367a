#include "runtime/ad/BackOff.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zamtor::Runtime {
namespace {

TEST(BackOffs, DoubleFromTheFirstWaitUpToTheLongest) {
    const struct {
        float first, longest;
        std::vector<float> waits;
    } cases[] = {
        {2, 64, {2, 4, 8, 16, 32, 64, 64, 64}},
        {2, 128, {2, 4, 8, 16, 32, 64, 128, 128}},
        // A longest wait that is no power of the first is reached, not passed.
        {1, 5, {1, 2, 4, 5, 5}},
        {3, 3, {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.longest);
        const BackOff backOff(c.first, c.longest);
        for (size_t failures = 1; failures <= c.waits.size(); ++failures)
            EXPECT_EQ(backOff.Seconds(static_cast<int>(failures)), c.waits[failures - 1]) << failures;
    }
    // Worked out while building: without the stop at the longest wait, the count of steps runs out.
    static_assert(BackOff(2, 64).Seconds(1'000'000'000) == 64);
}

TEST(BackOffs, RefuseAFirstWaitBeyondTheLongest) {
    for (const auto& [first, longest] : {std::pair{4.0f, 2.0f}, {0.0f, 8.0f}, {-1.0f, 8.0f}}) {
        EXPECT_THROW(BackOff(first, longest), std::invalid_argument) << first << " to " << longest;
    }
    // As 2 to the power of the failures so far, for the formats that count them from none.
    EXPECT_EQ(BackOff(2, 64).Seconds(0), 1);
}

}  // namespace
}  // namespace Zamtor::Runtime
