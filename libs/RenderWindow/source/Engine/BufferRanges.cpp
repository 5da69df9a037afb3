/*
 * Hands out element ranges of a growing buffer and takes them back, with mFree mapping each free
 * start to its length. take() searches the stretches in order of start and calls grow() when none
 * is long enough; give() and grow() both return space through release(), which keeps neighbours
 * merged.
 */
#include "Engine/BufferRanges.h"

#include <algorithm>
#include <iterator>

namespace render {

BufferRanges::Range BufferRanges::take(std::size_t count)
{
    if (count == 0)
        return {};
    auto fit = std::find_if(mFree.begin(), mFree.end(), [count](const auto& stretch) { return stretch.second >= count; });
    if (fit == mFree.end()) {
        grow(count);
        // Cannot fail now: grow() has made the last free stretch at least count long.
        fit = std::find_if(mFree.begin(), mFree.end(), [count](const auto& stretch) { return stretch.second >= count; });
    }
    // Copied out before erase() ends the life of what fit points to.
    const Range range{fit->first, count};
    const std::size_t left = fit->second - count;
    mFree.erase(fit);
    if (left > 0)
        mFree.emplace(range.start + count, left);
    mInUse += count;
    return range;
}

void BufferRanges::give(const Range& range)
{
    if (range.count == 0)
        return;
    mInUse -= range.count;
    release(range);
}

void BufferRanges::release(const Range& range)
{
    auto next = mFree.emplace(range.start, range.count).first;
    if (next != mFree.begin()) {
        auto before = std::prev(next);
        if (before->first + before->second == next->first) {
            before->second += next->second;
            mFree.erase(next);
            next = before;
        }
    }
    auto after = std::next(next);
    if (after != mFree.end() && next->first + next->second == after->first) {
        next->second += after->second;
        mFree.erase(after);
    }
}

void BufferRanges::grow(std::size_t atLeast)
{
    const std::size_t oldSize = mSize;
    // The free stretch at the end, if any, grows with the buffer.
    std::size_t tail = 0;
    if (!mFree.empty()) {
        const auto last = std::prev(mFree.end());
        if (last->first + last->second == oldSize)
            tail = last->second;
    }
    // The middle value counts the free tail: with size 1024, 24 free at the end and 2000 asked,
    // max(2048, 3000, 1024) gives 3000, and the new 1976 join the 24 to make 2000.
    mSize = std::max({oldSize * 2, oldSize - tail + atLeast, std::size_t{1024}});
    release(Range{oldSize, mSize - oldSize});
}

} // namespace render
