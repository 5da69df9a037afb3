#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

// Values by the address of what they belong to, in one flat array of slots: a look-up reads one
// place in a small array where a node-based map reads a bucket and its nodes. For look-ups made
// many times a frame; the values live elsewhere.
template <class Value>
class PointerIndex
{
public:
    Value* find(const void* key) const
    {
        if (mSlots.empty())
            return nullptr;
        for (std::size_t at = home(key);; at = next(at)) {
            const Slot& slot = mSlots[at];
            if (slot.key == key)
                return slot.value;
            if (!slot.key)
                return nullptr;
        }
    }

    // Sets or replaces the key's value.
    void insert(const void* key, Value* value)
    {
        if ((mCount + 1) * 2 > mSlots.size())
            grow();
        std::size_t at = home(key);
        while (mSlots[at].key && mSlots[at].key != key)
            at = next(at);
        if (!mSlots[at].key)
            ++mCount;
        mSlots[at] = {key, value};
    }

    void erase(const void* key)
    {
        if (mSlots.empty())
            return;
        std::size_t at = home(key);
        while (mSlots[at].key != key) {
            if (!mSlots[at].key)
                return;
            at = next(at);
        }
        // Later keys of the same run move back into the gap, so that no look-up stops short.
        for (std::size_t from = next(at); mSlots[from].key; from = next(from)) {
            const std::size_t wanted = home(mSlots[from].key);
            const bool between = at <= from ? (at < wanted && wanted <= from) : (at < wanted || wanted <= from);
            if (!between) {
                mSlots[at] = mSlots[from];
                at = from;
            }
        }
        mSlots[at] = {};
        --mCount;
    }

    std::size_t size() const { return mCount; }

private:
    struct Slot
    {
        const void* key = nullptr;
        Value* value = nullptr;
    };

    std::size_t home(const void* key) const
    {
        // Fibonacci hashing: the high bits of the product spread aligned addresses.
        const auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> mShift);
    }

    std::size_t next(std::size_t at) const { return (at + 1) & (mSlots.size() - 1); }

    void grow()
    {
        std::vector<Slot> old;
        old.swap(mSlots);
        const std::size_t size = old.empty() ? 16 : old.size() * 2;
        mSlots.assign(size, Slot{});
        mShift = 64;
        for (std::size_t each = size; each > 1; each >>= 1)
            --mShift;
        mCount = 0;
        for (const Slot& slot : old) {
            if (slot.key)
                insert(slot.key, slot.value);
        }
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
    unsigned mShift = 64;
};

} // namespace render
