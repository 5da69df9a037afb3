#include "SheetSetFit.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace cut {

namespace {

// A board's key, well mixed from its index (the finaliser of splitmix64).
std::uint64_t keyOf(std::uint64_t index)
{
    std::uint64_t z = index + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

SheetSetFit::SheetSetFit(const CutProblem& problem)
    : m_problem(problem), m_region(problem.stocks.front().usable()), m_regionArea(m_region.area()),
      m_kerf(problem.kerf)
{
    m_keys.reserve(problem.items.size());
    m_areas.reserve(problem.items.size());
    for (std::size_t i = 0; i < problem.items.size(); ++i) {
        m_keys.push_back(keyOf(i));
        m_areas.push_back(problem.items[i].area());
    }
}

SheetSetFit::Set SheetSetFit::setOf(const std::vector<int>& boards) const
{
    Set set;
    for (int item : boards)
        set = with(set, item);
    return set;
}

void SheetSetFit::partsOf(const Set& set)
{
    // A part's highest board comes last in the set's order, so appending it keeps the part
    // sorted.
    const std::uint32_t all = (1u << set.count) - 1;
    m_parts[0] = Set();
    for (std::uint32_t bits = 1, high = 0; bits <= all; ++bits) {
        high += (bits >> (high + 1)) != 0 ? 1 : 0;
        Set& part = m_parts[bits];
        part = m_parts[bits ^ (1u << high)];
        const std::uint16_t item = set.items[high];
        part.items[part.count++] = item;
        part.hash ^= m_keys[item];
        part.area += m_areas[item];
    }
}

SheetSetFit::Set SheetSetFit::partOf(const Set& set, std::uint32_t bits) const
{
    // In the set's order, so the part is sorted too.
    Set part;
    for (int i = 0; i < set.count; ++i)
        if (bits & (1u << i)) {
            const std::uint16_t item = set.items[i];
            part.items[part.count++] = item;
            part.hash ^= m_keys[item];
            part.area += m_areas[item];
        }
    return part;
}

bool SheetSetFit::fits(const std::vector<int>& boards, std::uint64_t& steps)
{
    if (boards.size() > static_cast<std::size_t>(kMostBoards) || m_problem.items.size() > kMostItems)
        return false;
    return fits(setOf(boards), steps);
}

SheetSetFit::Span SheetSetFit::store(const Set& set, const std::vector<Size>& sizes)
{
    // The parts' lookups may have taken the slot the set's own lookup ended at.
    std::size_t index = static_cast<std::size_t>(set.hash) & (kSlots - 1);
    while (m_slots[index].count != 0)
        index = (index + 1) & (kSlots - 1);
    ++m_usedSlots;
    Slot& slot = m_slots[index];
    slot.check = checkOf(set);
    slot.count = static_cast<std::uint8_t>(set.count);
    // Sizes beyond a slot's count are dropped: the set is thought to need a little more room
    // than it does, never less.
    const std::size_t kept = std::min<std::size_t>(sizes.size(), std::numeric_limits<std::uint16_t>::max());
    slot.sizesAt = static_cast<std::uint32_t>(m_sizes.size());
    slot.sizesCount = static_cast<std::uint16_t>(kept);
    slot.items = set.items;
    m_sizes.insert(m_sizes.end(), sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(kept));
    return spanOf(slot);
}

void SheetSetFit::placements(const std::vector<int>& boards, std::vector<CutPlacement>& out, std::uint64_t& steps)
{
    out.clear();
    if (boards.empty() || !fits(boards, steps))
        return;
    const Set set = setOf(boards);
    const Span sizes = sizesOf(set, steps);
    place(set, m_sizes[sizes.at], m_region.x, m_region.y, out, steps);
}

void SheetSetFit::forget()
{
    if (m_slots.empty())
        m_slots.resize(kSlots);
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_usedSlots = 0;
    m_sizes.clear();
}

SheetSetFit::Span SheetSetFit::sizesOf(const Set& set, std::uint64_t& steps)
{
    ++steps;
    const std::size_t known = find(set);
    if (known != kNone)
        return spanOf(m_slots[known]);
    return workOut(set, steps);
}

SheetSetFit::Span SheetSetFit::workOut(const Set& set, std::uint64_t& steps)
{
    // Every part of the set, each after its own parts (a part's bits are fewer), so a split
    // finds both sides' sizes at hand.
    const std::uint32_t all = (1u << set.count) - 1;
    partsOf(set);
    for (std::uint32_t bits = 1; bits <= all; ++bits)
        m_partSpan[bits] = partSizes(m_parts[bits], bits, steps);
    return m_partSpan[all];
}

SheetSetFit::Span SheetSetFit::partSizes(const Set& part, std::uint32_t bits, std::uint64_t& steps)
{
    ++steps;
    const std::size_t known = find(part);
    if (known != kNone)
        return spanOf(m_slots[known]);
    m_work.clear();
    if (part.count == 1) {
        boardSizes(part.items[0], m_work);
    } else if (part.area <= m_region.area()) {
        // The lowest board lies in the first side, so each split is met once.
        const std::uint32_t lowest = bits & (~bits + 1);
        const std::uint32_t others = bits ^ lowest;
        for (std::uint32_t inFirst = (others - 1) & others;; inFirst = (inFirst - 1) & others) {
            const Span first = m_partSpan[lowest | inFirst];
            if (first.count != 0)
                join(first, m_partSpan[others ^ inFirst], m_work, steps);
            if (inFirst == 0)
                break;
        }
    }
    std::sort(m_work.begin(), m_work.end(), [](const Size& l, const Size& r) { return l.w < r.w; });
    return store(part, m_work);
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
    // Both lists run by width up, so by height down. Side by side the widths add and the taller
    // part sets the height, which only a narrower-but-lower size of that part brings down; the
    // other pairs are outdone by one on this path. Stacked likewise, from the lowest sizes.
    const Size* a = m_sizes.data() + first.at;
    const Size* b = m_sizes.data() + second.at;
    for (std::uint32_t i = 0, j = 0; i < first.count && j < second.count;) {
        ++steps;
        const Size joined{a[i].w + m_kerf + b[j].w, std::max(a[i].h, b[j].h)};
        if (joined.w > m_region.w)
            break;
        keep(out, joined);
        const bool higher = a[i].h >= b[j].h;
        const bool lower = a[i].h <= b[j].h;
        i += higher ? 1 : 0;
        j += lower ? 1 : 0;
    }
    for (std::uint32_t i = first.count, j = second.count; i > 0 && j > 0;) {
        ++steps;
        const Size joined{std::max(a[i - 1].w, b[j - 1].w), a[i - 1].h + m_kerf + b[j - 1].h};
        if (joined.h > m_region.h)
            break;
        keep(out, joined);
        const bool wider = a[i - 1].w >= b[j - 1].w;
        const bool narrower = a[i - 1].w <= b[j - 1].w;
        i -= wider ? 1 : 0;
        j -= narrower ? 1 : 0;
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
    const std::uint32_t all = (1u << set.count) - 1;
    for (std::uint32_t inSecond = 2; inSecond < all; inSecond += 2) {
        const Set first = partOf(set, all ^ inSecond);
        const Set second = partOf(set, inSecond);
        const Span firstSpan = sizesOf(first, steps);
        const Span secondSpan = sizesOf(second, steps);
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
