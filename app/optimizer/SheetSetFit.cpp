#include "SheetSetFit.h"

#include <algorithm>
#include <limits>

namespace cut {

namespace {

// The table's slots, 16 bytes each and 20 for their boards, some five megabytes: a table four
// times larger forgot less but, looked up all over, was slower to the same sheets.
constexpr std::size_t kSlots = std::size_t(1) << 17;
// Half full at most, so that a lookup stays short; beyond, the memory starts afresh.
constexpr std::size_t kMostUsedSlots = kSlots / 2;

} // namespace

SheetSetFit::SheetSetFit(const CutProblem& problem)
    : m_problem(problem), m_region(problem.stocks.front().usable()), m_kerf(problem.kerf)
{
}

SheetSetFit::Set SheetSetFit::setOf(const std::vector<int>& boards) const
{
    Set set;
    set.count = static_cast<int>(boards.size());
    for (int i = 0; i < set.count; ++i)
        set.items[i] = static_cast<std::uint16_t>(boards[i]);
    std::sort(set.items.begin(), set.items.begin() + set.count);
    return set;
}

std::uint64_t SheetSetFit::hashOf(const Set& set)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < set.count; ++i) {
        hash = (hash ^ set.items[i]) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 29;
    }
    return hash;
}

bool SheetSetFit::fits(const std::vector<int>& boards, std::uint64_t& steps)
{
    if (boards.empty())
        return true;
    if (boards.size() > static_cast<std::size_t>(kMostBoards) || m_problem.items.size() > kMostItems)
        return false;
    std::int64_t area = 0;
    for (int item : boards)
        area += m_problem.items[item].area();
    if (area > m_region.area())
        return false;
    forgetIfFull();
    return sizesOf(setOf(boards), 0, steps).count > 0;
}

std::size_t SheetSetFit::find(const Set& set, std::uint64_t hash) const
{
    for (std::size_t index = static_cast<std::size_t>(hash) & (kSlots - 1); m_slots[index].count != 0;
         index = (index + 1) & (kSlots - 1)) {
        const Slot& slot = m_slots[index];
        if (slot.hash == hash && slot.count == set.count
            && std::equal(set.items.begin(), set.items.begin() + set.count, m_boards[index].begin()))
            return index;
    }
    return kNone;
}

SheetSetFit::Span SheetSetFit::store(const Set& set, std::uint64_t hash, const std::vector<Size>& sizes)
{
    // The parts' lookups may have taken the slot the set's own lookup ended at.
    std::size_t index = static_cast<std::size_t>(hash) & (kSlots - 1);
    while (m_slots[index].count != 0)
        index = (index + 1) & (kSlots - 1);
    ++m_usedSlots;
    Slot& slot = m_slots[index];
    slot.hash = hash;
    slot.count = static_cast<std::uint8_t>(set.count);
    // Sizes beyond a slot's count are dropped: the set is thought to need a little more room
    // than it does, never less.
    const std::size_t kept = std::min<std::size_t>(sizes.size(), std::numeric_limits<std::uint16_t>::max());
    slot.sizesAt = static_cast<std::uint32_t>(m_sizes.size());
    slot.sizesCount = static_cast<std::uint16_t>(kept);
    m_boards[index] = set.items;
    m_sizes.insert(m_sizes.end(), sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(kept));
    return spanOf(slot);
}

void SheetSetFit::placements(const std::vector<int>& boards, std::vector<CutPlacement>& out, std::uint64_t& steps)
{
    out.clear();
    if (boards.empty() || !fits(boards, steps))
        return;
    const Set set = setOf(boards);
    const Span sizes = sizesOf(set, 0, steps);
    place(set, m_sizes[sizes.at], m_region.x, m_region.y, out, steps);
}

void SheetSetFit::forgetIfFull()
{
    // Only between questions: while one is worked out, the spans of its parts' sizes are held.
    if (m_slots.empty()) {
        m_slots.resize(kSlots);
        m_boards.resize(kSlots);
    }
    if (m_usedSlots < kMostUsedSlots)
        return;
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_usedSlots = 0;
    m_sizes.clear();
}

SheetSetFit::Span SheetSetFit::sizesOf(const Set& set, int depth, std::uint64_t& steps)
{
    ++steps;
    const std::uint64_t hash = hashOf(set);
    const std::size_t known = find(set, hash);
    if (known != kNone)
        return spanOf(m_slots[known]);
    std::vector<Size>& sizes = m_work[depth];
    sizes.clear();
    if (set.count == 1) {
        boardSizes(set.items[0], sizes);
    } else {
        std::int64_t area = 0;
        for (int i = 0; i < set.count; ++i)
            area += m_problem.items[set.items[i]].area();
        Set first;
        Set second;
        // The first board lies in the first part, so each split is met once.
        for (std::uint32_t mask = 1; area <= m_region.area() && mask < (1u << (set.count - 1)); ++mask) {
            split(set, mask, first, second);
            const Span firstSizes = sizesOf(first, depth + 1, steps);
            if (firstSizes.count == 0)
                continue;
            const Span secondSizes = sizesOf(second, depth + 1, steps);
            join(firstSizes, secondSizes, sizes, steps);
        }
    }
    return store(set, hash, sizes);
}

void SheetSetFit::boardSizes(int item, std::vector<Size>& out) const
{
    const CutItem& board = m_problem.items[item];
    keep(out, {board.first, board.second});
    if (board.rotatable)
        keep(out, {board.second, board.first});
}

void SheetSetFit::join(Span first, Span second, std::vector<Size>& out, std::uint64_t& steps) const
{
    for (std::uint32_t i = 0; i < first.count; ++i)
        for (std::uint32_t j = 0; j < second.count; ++j) {
            ++steps;
            const Size& a = m_sizes[first.at + i];
            const Size& b = m_sizes[second.at + j];
            keep(out, {a.w + m_kerf + b.w, std::max(a.h, b.h)});
            keep(out, {std::max(a.w, b.w), a.h + m_kerf + b.h});
        }
}

void SheetSetFit::keep(std::vector<Size>& sizes, Size size) const
{
    if (size.w > m_region.w || size.h > m_region.h)
        return;
    for (const Size& s : sizes)
        if (s.w <= size.w && s.h <= size.h)
            return;
    sizes.erase(
        std::remove_if(sizes.begin(), sizes.end(), [&](const Size& s) { return size.w <= s.w && size.h <= s.h; }),
        sizes.end());
    sizes.push_back(size);
}

void SheetSetFit::split(const Set& set, std::uint32_t mask, Set& first, Set& second)
{
    first.count = 0;
    second.count = 0;
    first.items[first.count++] = set.items[0];
    for (int i = 1; i < set.count; ++i) {
        if (mask & (1u << (i - 1)))
            second.items[second.count++] = set.items[i];
        else
            first.items[first.count++] = set.items[i];
    }
}

void SheetSetFit::place(const Set& set, Size box, Length x, Length y, std::vector<CutPlacement>& out,
                        std::uint64_t& steps)
{
    if (set.count == 1) {
        const CutItem& board = m_problem.items[set.items[0]];
        const bool upright = board.first <= box.w && board.second <= box.h;
        CutPlacement piece;
        piece.item = set.items[0];
        piece.rotated = !upright;
        piece.rect = {x, y, upright ? board.first : board.second, upright ? board.second : board.first};
        out.push_back(piece);
        return;
    }
    // The split and the two parts' sizes that make up the box, the first part at its corner.
    Set first;
    Set second;
    for (std::uint32_t mask = 1; mask < (1u << (set.count - 1)); ++mask) {
        split(set, mask, first, second);
        const Span firstSpan = sizesOf(first, 1, steps);
        const Span secondSpan = sizesOf(second, 1, steps);
        for (std::uint32_t i = 0; i < firstSpan.count; ++i)
            for (std::uint32_t j = 0; j < secondSpan.count; ++j) {
                const Size a = m_sizes[firstSpan.at + i];
                const Size b = m_sizes[secondSpan.at + j];
                if (a.w + m_kerf + b.w <= box.w && std::max(a.h, b.h) <= box.h) {
                    place(first, a, x, y, out, steps);
                    place(second, b, x + a.w + m_kerf, y, out, steps);
                    return;
                }
                if (std::max(a.w, b.w) <= box.w && a.h + m_kerf + b.h <= box.h) {
                    place(first, a, x, y, out, steps);
                    place(second, b, x, y + a.h + m_kerf, out, steps);
                    return;
                }
            }
    }
}

} // namespace cut
