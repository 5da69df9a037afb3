#pragma once

#include "CutPlacement.h"
#include "CutProblem.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace cut {

// Whether a set of a few boards fits one sheet by some plan of full cuts, and such a plan. A
// set's plans are summed up by the smallest width and height pairs they need, each joined from
// the pairs of the two parts on either side of a first cut, a blade apart. Exact. The sets met
// are remembered, so asking about a sheet's boards and one more does the work only for the
// sets that hold the new board. A question works through the set's parts smallest first, each
// looked up once, its parts then named by the bits of the boards they hold.
class SheetSetFit
{
public:
    // At most this many boards a set: the work grows with three to the power of the boards.
    static constexpr int kMostBoards = 10;
    // Boards are remembered by 16-bit indexes: a problem of more takes no questions.
    static constexpr std::size_t kMostItems = 65535;

    // Boards by their problem indexes, sorted, with the set's hash and area: a search that grows
    // sets board by board keeps them so and asks without sorting or summing again.
    struct Set
    {
        std::array<std::uint16_t, kMostBoards> items{}; // unused places zero
        int count = 0;
        std::uint64_t hash = 0;
        std::int64_t area = 0;
    };

    explicit SheetSetFit(const CutProblem& problem);

    // The set with one more board (a set of fewer than kMostBoards). Inline: the search over
    // sets asks for it at every branch.
    Set with(const Set& set, int item) const
    {
        Set grown = set;
        int at = grown.count++;
        for (; at > 0 && grown.items[at - 1] > item; --at)
            grown.items[at] = grown.items[at - 1];
        grown.items[at] = static_cast<std::uint16_t>(item);
        grown.hash ^= m_keys[item];
        grown.area += m_areas[item];
        return grown;
    }
    // The boards (problem items, any order, each once) on one sheet of the first stock size;
    // counts a step for each pair of plans joined and each set looked up.
    bool fits(const std::vector<int>& boards, std::uint64_t& steps);
    // Inline, as the search over sets asks at every branch and most answers are remembered.
    bool fits(const Set& set, std::uint64_t& steps)
    {
        if (set.count == 0)
            return true;
        if (set.area > m_regionArea || m_problem.items.size() > kMostItems)
            return false;
        forgetIfFull();
        ++steps;
        const std::size_t known = find(set);
        if (known != kNone)
            return m_slots[known].sizesCount > 0;
        return workOut(set, steps).count > 0;
    }
    // The usable area of a sheet of the first stock size, the most a set may hold.
    std::int64_t sheetArea() const { return m_regionArea; }
    // A plan of boards that fit, with the problem's item indexes, inside the sheet's trims.
    void placements(const std::vector<int>& boards, std::vector<CutPlacement>& out, std::uint64_t& steps);

private:
    struct Size
    {
        Length w = 0;
        Length h = 0;
    };
    // Where a set's sizes lie among m_sizes.
    struct Span
    {
        std::uint32_t at = 0;
        std::uint32_t count = 0;
    };
    // One remembered set, in a table addressed by the set's hash (open addressing); its boards
    // beside, in 32 bytes so that a lookup reads one cache line and mostly its neighbour too.
    struct alignas(32) Slot
    {
        std::uint32_t check = 0; // the hash's high half; the low half is where the slot lies
        std::uint32_t sizesAt = 0;
        std::uint16_t sizesCount = 0;
        std::uint8_t count = 0; // 0: free
        std::array<std::uint16_t, kMostBoards> items{};
    };
    static_assert(sizeof(Slot) == 32, "a slot is half a cache line");
    static std::uint32_t checkOf(const Set& set) { return static_cast<std::uint32_t>(set.hash >> 32); }

    static constexpr std::uint32_t kParts = 1u << kMostBoards;
    // The table's slots, 32 bytes each with their boards, four megabytes: a table four times
    // larger forgot less but, looked up all over, was slower to the same sheets.
    static constexpr std::size_t kSlots = std::size_t(1) << 17;
    // Half full at most, so that a lookup stays short; beyond, the memory starts afresh.
    static constexpr std::size_t kMostUsedSlots = kSlots / 2;

    static Span spanOf(const Slot& slot) { return {slot.sizesAt, slot.sizesCount}; }
    Set setOf(const std::vector<int>& boards) const;
    Set partOf(const Set& set, std::uint32_t bits) const;
    // Every part of a set by its bits, each from the part without its highest board.
    void partsOf(const Set& set);
    // Only between questions: while one is worked out, the spans of its parts' sizes are held.
    void forgetIfFull()
    {
        if (m_slots.empty() || m_usedSlots >= kMostUsedSlots)
            forget();
    }
    void forget();
    static constexpr std::size_t kNone = ~std::size_t(0);
    std::size_t find(const Set& set) const
    {
        for (std::size_t index = static_cast<std::size_t>(set.hash) & (kSlots - 1); m_slots[index].count != 0;
             index = (index + 1) & (kSlots - 1)) {
            const Slot& slot = m_slots[index];
            // Unused places are zero in both, so the whole arrays compare.
            if (slot.check == checkOf(set) && std::memcmp(set.items.data(), slot.items.data(), sizeof(set.items)) == 0)
                return index;
        }
        return kNone;
    }
    // The sizes of a set not remembered, from its parts'.
    Span workOut(const Set& set, std::uint64_t& steps);
    Span store(const Set& set, const std::vector<Size>& sizes);
    Span sizesOf(const Set& set, std::uint64_t& steps);
    Span partSizes(const Set& part, std::uint32_t bits, std::uint64_t& steps);
    void boardSizes(int item, std::vector<Size>& out) const;
    void join(Span first, Span second, std::vector<Size>& out, std::uint64_t& steps) const;
    void keep(std::vector<Size>& sizes, Size size) const;
    void place(const Set& set, Size box, Length x, Length y, std::vector<CutPlacement>& out, std::uint64_t& steps);

    const CutProblem& m_problem;
    CutRect m_region;
    std::int64_t m_regionArea = 0;
    Length m_kerf = 0;
    std::vector<Slot> m_slots;
    std::size_t m_usedSlots = 0;
    std::vector<Size> m_sizes;
    // A key a board: a set's hash is its boards' keys together, so a set's follows from a
    // smaller one's by one board.
    std::vector<std::uint64_t> m_keys;
    std::vector<std::int64_t> m_areas;
    // A question's parts' sizes by the bits of their boards.
    std::array<Span, kParts> m_partSpan{};
    std::array<Set, kParts> m_parts{};
    std::vector<Size> m_work; // a part's sizes as they are worked out
};

} // namespace cut
