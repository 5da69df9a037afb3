// The stretches of a shared buffer: taken first-fit, joined again when given back, grown when
// nothing fits, and never overlapping.
#include "Engine/BufferRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using render::BufferRanges;

// Checks how stretches of one buffer are handed out and taken back: take() returns a start and a
// count, give() frees them for later takes, and size() and inUse() show the buffer's extent and
// the part taken. The tests cover reuse of a hole, growth, and a long random run that holds many
// stretches at once. A stretch ends just before start + count, so 0 to 100 and 100 to 300 touch
// but do not overlap.
bool overlap(const BufferRanges::Range& a, const BufferRanges::Range& b)
{
    return a.start < b.start + b.count && b.start < a.start + a.count;
}

TEST(BufferRanges, AGivenBackStretchIsTakenAgainAndJoinsItsNeighbours)
{
    BufferRanges ranges;
    const BufferRanges::Range a = ranges.take(100);
    const BufferRanges::Range b = ranges.take(200);
    const BufferRanges::Range c = ranges.take(300);
    EXPECT_EQ(a.start, 0u);
    EXPECT_EQ(b.start, 100u);
    EXPECT_EQ(c.start, 300u);
    EXPECT_EQ(ranges.inUse(), 600u);
    const std::size_t size = ranges.size();

    ranges.give(b);
    EXPECT_EQ(ranges.take(150).start, 100u) << "first fit, in the hole left";
    // The 150 were not kept as a range, so they go back by their numbers. They join the 50 left in
    // the hole to make 100 to 300, and a then extends that to 0 to 300.
    ranges.give({100, 150});
    ranges.give(a);
    // a and b's stretches are one again: 300 fits where they were.
    EXPECT_EQ(ranges.take(300).start, 0u);
    EXPECT_EQ(ranges.size(), size);
    EXPECT_EQ(ranges.inUse(), 600u);
}

TEST(BufferRanges, WhenNothingFitsTheBufferGrowsAndKeepsWhatIsTaken)
{
    BufferRanges ranges;
    const BufferRanges::Range first = ranges.take(1000);
    const std::size_t size = ranges.size();
    // Three times the whole size cannot fit, so growth is certain.
    const BufferRanges::Range big = ranges.take(size * 3);
    EXPECT_GE(ranges.size(), first.count + big.count);
    EXPECT_FALSE(overlap(first, big));
    // Taking nothing gives an empty stretch and leaves inUse() as it was.
    EXPECT_EQ(ranges.take(0).count, 0u);
    EXPECT_EQ(ranges.inUse(), first.count + big.count);
}

TEST(BufferRanges, ManyTakesAndGivesNeverOverlapAndAllComeBack)
{
    BufferRanges ranges;
    // The fixed seed repeats the same sequence on each run, so a failing step can be reached
    // again.
    std::mt19937 random(7);
    std::vector<BufferRanges::Range> held;
    for (int step = 0; step < 2000; ++step) {
        if (!held.empty() && random() % 3 == 0) {
            const std::size_t at = random() % held.size();
            ranges.give(held[at]);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            const BufferRanges::Range range = ranges.take(1 + random() % 500);
            ASSERT_LE(range.start + range.count, ranges.size());
            for (const BufferRanges::Range& other : held)
                ASSERT_FALSE(overlap(range, other)) << "step " << step;
            held.push_back(range);
        }
    }
    for (const BufferRanges::Range& range : held)
        ranges.give(range);
    EXPECT_EQ(ranges.inUse(), 0u);
    EXPECT_EQ(ranges.take(ranges.size()).start, 0u) << "every stretch joined into one";
}

} // namespace
