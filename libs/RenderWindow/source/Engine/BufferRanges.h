#pragma once

#include <cstddef>
#include <map>

namespace render {

// The free and used stretches of one growing buffer, counted in its elements. A range is
// taken first-fit from the free stretches; a freed one joins its free neighbours; when none
// fits, the buffer's size doubles (or grows to what is asked) and the caller copies its
// content over.
class BufferRanges
{
public:
    struct Range
    {
        std::size_t start = 0;
        std::size_t count = 0;
    };

    // The start of a free stretch of count elements, grown into when needed.
    Range take(std::size_t count);
    void give(const Range& range);

    // The elements the buffer must hold for every range taken so far.
    std::size_t size() const { return mSize; }
    std::size_t inUse() const { return mInUse; }

private:
    void grow(std::size_t atLeast);
    // Into the free stretches, joined with its neighbours.
    void release(const Range& range);

    std::size_t mSize = 0;
    std::size_t mInUse = 0;
    // Free stretches by start, never touching each other.
    std::map<std::size_t, std::size_t> mFree;
};

} // namespace render
