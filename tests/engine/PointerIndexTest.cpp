// The flat index by address: what a map would answer, through growth and through erasures in the
// middle of runs of keys that collide.
#include "Engine/PointerIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

using render::PointerIndex;

TEST(PointerIndex, AnswersAsAMapThroughInsertsReplacementsAndErasures)
{
    // Keys a word apart, as objects of one allocator lie, so that many share a home slot.
    std::vector<long> keys(600);
    std::vector<int> values(600);
    PointerIndex<int> index;
    std::map<const void*, int*> expected;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const std::size_t at = random() % keys.size();
        const void* key = &keys[at];
        if (random() % 3 == 0) {
            index.erase(key);
            expected.erase(key);
        } else {
            int* value = &values[random() % values.size()];
            index.insert(key, value);
            expected[key] = value;
        }
        if (step % 97 == 0) {
            for (const long& each : keys) {
                const auto found = expected.find(&each);
                ASSERT_EQ(index.find(&each), found == expected.end() ? nullptr : found->second) << "step " << step;
            }
            ASSERT_EQ(index.size(), expected.size());
        }
    }
}

TEST(PointerIndex, AnEmptyIndexFindsNothingAndErasesNothing)
{
    PointerIndex<int> index;
    int key = 0;
    EXPECT_EQ(index.find(&key), nullptr);
    index.erase(&key);
    EXPECT_EQ(index.size(), 0u);
}

} // namespace
