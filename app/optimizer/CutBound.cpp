#include "CutBound.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace cut {

namespace {

// Thresholds tried per direction; the bounds only change at board sides, and a sample of them
// keeps a thousand boards cheap.
constexpr std::size_t kMaxThresholds = 48;
// The rounding functions tried, each counting sides over 1 / (k + 1) of the sheet as 1 / k.
constexpr int kMaxRounding = 8;
// Sums of shares are rounded up only beyond this, against the error of adding doubles.
constexpr double kShareTolerance = 1e-9;
// The narrower boards, tallest first, tried one at a time with the wide boards they overlap.
constexpr std::size_t kMaxNarrowJoining = 8;

long roundUp(Area value, Area unit)
{
    return value <= 0 ? 0 : static_cast<long>((value + unit - 1) / unit);
}

} // namespace

CutBound::CutBound(const CutProblem& problem)
{
    const Length k = problem.kerf;
    for (const CutStock& stock : problem.stocks) {
        if (stock.count <= 0 || stock.usable().isEmpty())
            continue;
        m_width = std::max(m_width, stock.usable().w + k);
        m_height = std::max(m_height, stock.usable().h + k);
    }
    for (const CutItem& item : problem.items) {
        const bool fits = std::any_of(problem.stocks.begin(), problem.stocks.end(),
                                      [&](const CutStock& s) {
                                          return s.count > 0 && problem.fits(item, s);
                                      });
        if (!fits)
            continue;
        Board b;
        const Length a = item.first + k, c = item.second + k;
        b.area = Area(a) * c;
        if (a <= m_width && c <= m_height) {
            b.w[b.ways] = a;
            b.h[b.ways++] = c;
        }
        if (item.rotatable && a != c && c <= m_width && a <= m_height) {
            b.w[b.ways] = c;
            b.h[b.ways++] = a;
        }
        if (b.ways > 0)
            m_boards.push_back(b);
    }
}

long CutBound::sheets() const
{
    return std::max({byArea(), byLargeBoards(), byStacking(), byLargeItems(), byDualFunctions()});
}

long CutBound::byArea() const
{
    Area total = 0;
    for (const Board& b : m_boards)
        total += b.area;
    return roundUp(total, Area(m_width) * m_height);
}

long CutBound::byLargeBoards() const
{
    return static_cast<long>(std::count_if(m_boards.begin(), m_boards.end(), [&](const Board& b) {
        return wide(b, false) && wide(b, true);
    }));
}

long CutBound::byStacking() const
{
    return std::max(stacking(false), stacking(true));
}

long CutBound::byLargeItems() const
{
    long best = 0;
    for (const Length p : thresholds(false))
        for (const Length q : thresholds(true))
            best = std::max(best, largeItems(p, q));
    return best;
}

bool CutBound::wide(const Board& b, bool across) const
{
    for (int i = 0; i < b.ways; ++i)
        if (2 * (across ? b.h[i] : b.w[i]) <= (across ? m_height : m_width))
            return false;
    return true;
}

long CutBound::stacking(bool across) const
{
    long best = 0;
    for (const std::vector<Length>& sizes : stacks(across))
        best = std::max(best, oneDimension(sizes, across ? m_width : m_height));
    return best;
}

std::vector<std::vector<Length>> CutBound::stacks(bool across) const
{
    // Two boards whose spans add up to more than the sheet's overlap in that direction, so they
    // lie one above the other. Boards over half the span do so with each other, and one
    // narrower board joins them with every wide board it cannot stand beside.
    const Length span = across ? m_height : m_width;
    const Length capacity = across ? m_width : m_height;
    struct Stacked
    {
        Length span;
        Length size;
    };
    std::vector<Stacked> wideOnes, narrow;
    for (const Board& b : m_boards) {
        Stacked s{span, capacity};
        for (int i = 0; i < b.ways; ++i) {
            s.span = std::min(s.span, across ? b.h[i] : b.w[i]);
            s.size = std::min(s.size, across ? b.w[i] : b.h[i]);
        }
        (wide(b, across) ? wideOnes : narrow).push_back(s);
    }
    std::vector<std::vector<Length>> out(1);
    for (const Stacked& s : wideOnes)
        out[0].push_back(s.size);
    std::stable_sort(narrow.begin(), narrow.end(),
                     [](const Stacked& l, const Stacked& r) { return l.size > r.size; });
    for (std::size_t j = 0; j < narrow.size() && j < kMaxNarrowJoining; ++j) {
        std::vector<Length> sizes = {narrow[j].size};
        for (const Stacked& s : wideOnes)
            if (s.span + narrow[j].span > span)
                sizes.push_back(s.size);
        if (sizes.size() > 1)
            out.push_back(std::move(sizes));
    }
    return out;
}

long CutBound::oneDimension(std::vector<Length> sizes, Length capacity)
{
    std::sort(sizes.begin(), sizes.end(), std::greater<Length>());
    return std::max({continuous(sizes, capacity), countOverShares(sizes, capacity),
                     reduced(sizes, capacity)});
}

long CutBound::continuous(const std::vector<Length>& sizes, Length capacity)
{
    // Sizes over half the capacity each open a bin; those over capacity - q take no size of at
    // least q beside them, and the sizes of at least q fill the rest of the bins first.
    long best = 0;
    std::vector<Length> qs = {0};
    for (Length s : sizes)
        if (2 * s <= capacity)
            qs.push_back(s);
    std::sort(qs.begin(), qs.end());
    qs.erase(std::unique(qs.begin(), qs.end()), qs.end());
    for (const Length q : qs) {
        long big = 0;
        Area freeInBig = 0, small = 0;
        for (Length s : sizes) {
            if (s > capacity - q) {
                ++big;
            } else if (2 * s > capacity) {
                ++big;
                freeInBig += capacity - s;
            } else if (s >= q) {
                small += s;
            }
        }
        best = std::max(best, big + roundUp(small - freeInBig, capacity));
    }
    return best;
}

long CutBound::countOverShares(const std::vector<Length>& sizes, Length capacity)
{
    // No more than m sizes over a share of 1 / (m + 1) fit one bin; sizes come largest first.
    long best = 0;
    for (std::size_t m = 1; m <= kMaxThresholds && m <= sizes.size(); ++m) {
        const auto over = std::partition_point(sizes.begin(), sizes.end(), [&](Length s) {
            return Area(s) * static_cast<Area>(m + 1) > capacity;
        });
        const long count = static_cast<long>(over - sizes.begin());
        best = std::max(best, static_cast<long>((count + static_cast<long>(m) - 1) / static_cast<long>(m)));
    }
    return best;
}

long CutBound::reduced(const std::vector<Length>& sizes, Length capacity)
{
    // Bins some optimal packing holds are set aside first: a size with the largest one that fits
    // beside it, when no other choice of sizes fills that room more (none fits, only one at a
    // time fits, the pair fills it exactly, or no three fit and no pair beats it). The bound of
    // what is left is added to them. Sizes come largest first.
    const std::size_t n = sizes.size();
    std::vector<char> used(n, 0);
    long fixed = 0;
    std::vector<std::size_t> fits;
    for (std::size_t i = 0; i < n; ++i) {
        if (used[i])
            continue;
        const Length room = capacity - sizes[i];
        if (threeSmallestFit(sizes, used, i, room))
            continue;
        fits.clear();
        const auto first = std::partition_point(sizes.begin(), sizes.end(), [&](Length s) { return s > room; });
        for (std::size_t j = static_cast<std::size_t>(first - sizes.begin()); j < n; ++j)
            if (j != i && !used[j])
                fits.push_back(j); // largest first
        if (!fits.empty() && !onlyLargestFills(sizes, fits, room))
            continue;
        used[i] = 1;
        if (!fits.empty())
            used[fits.front()] = 1;
        ++fixed;
    }
    std::vector<Length> rest;
    for (std::size_t i = 0; i < n; ++i)
        if (!used[i])
            rest.push_back(sizes[i]);
    return fixed + std::max(continuous(rest, capacity), countOverShares(rest, capacity));
}

bool CutBound::threeSmallestFit(const std::vector<Length>& sizes, const std::vector<char>& used,
                                std::size_t besides, Length room)
{
    // The smallest sizes come last; a room that takes three of them has more than one way to be
    // filled, and no bin is set aside for it.
    Length sum = 0;
    int taken = 0;
    for (std::size_t j = sizes.size(); j-- > 0 && taken < 3;) {
        if (j == besides || used[j])
            continue;
        sum += sizes[j];
        ++taken;
    }
    return taken == 3 && sum <= room;
}

bool CutBound::onlyLargestFills(const std::vector<Length>& sizes, const std::vector<std::size_t>& fits,
                                Length room)
{
    // fits holds the sizes that fit the room, largest first, no three of which fit it together.
    const std::size_t m = fits.size();
    const Length largest = sizes[fits.front()];
    if (m == 1 || largest == room || sizes[fits[m - 1]] + sizes[fits[m - 2]] > room)
        return true;
    // The largest pair within the room, by two pointers over the sizes largest first.
    Length bestPair = 0;
    std::size_t lo = 0, hi = m - 1;
    while (lo < hi) {
        const Length pair = sizes[fits[lo]] + sizes[fits[hi]];
        if (pair > room) {
            ++lo;
        } else {
            bestPair = std::max(bestPair, pair);
            --hi;
        }
    }
    return bestPair <= largest;
}

long CutBound::largeItems(Length p, Length q) const
{
    // Beside a board over W - p by H - q only strips narrower than p or lower than q are left;
    // boards over half the sheet each need a sheet of their own; boards at least p x q fill
    // what the half-sheet boards leave and then further sheets.
    long own = 0, halves = 0;
    Area halfArea = 0, rest = 0;
    for (const Board& b : m_boards) {
        bool corner = true, half = true, least = true;
        for (int i = 0; i < b.ways; ++i) {
            corner = corner && b.w[i] > m_width - p && b.h[i] > m_height - q;
            half = half && 2 * b.w[i] > m_width && 2 * b.h[i] > m_height;
            least = least && b.w[i] >= p && b.h[i] >= q;
        }
        if (corner) {
            ++own;
        } else if (half) {
            ++halves;
            halfArea += b.area;
        } else if (least) {
            rest += b.area;
        }
    }
    const Area sheet = Area(m_width) * m_height;
    return own + halves + roundUp(rest - (Area(halves) * sheet - halfArea), sheet);
}

long CutBound::byDualFunctions() const
{
    const std::vector<std::vector<double>> fs = dualValues(false);
    const std::vector<std::vector<double>> gs = dualValues(true);
    long best = 0;
    for (const std::vector<double>& f : fs)
        for (const std::vector<double>& g : gs) {
            double total = 0.0;
            for (std::size_t i = 0; i < m_boards.size(); ++i) {
                // A board counts as it lies best for the bound, since any way may be the one used.
                double least = f[2 * i] * g[2 * i];
                if (m_boards[i].ways == 2)
                    least = std::min(least, f[2 * i + 1] * g[2 * i + 1]);
                total += least;
            }
            best = std::max(best, static_cast<long>(std::ceil(total - kShareTolerance)));
        }
    return best;
}

std::vector<std::vector<double>> CutBound::dualValues(bool across) const
{
    // Per function, the value of every board's side in each way it may lie (two a board).
    const Length d = across ? m_height : m_width;
    std::vector<std::vector<double>> out;
    auto side = [&](const Board& b, int way) { return across ? b.h[way] : b.w[way]; };
    auto add = [&](auto value) {
        std::vector<double> values(2 * m_boards.size(), 0.0);
        for (std::size_t i = 0; i < m_boards.size(); ++i)
            for (int way = 0; way < m_boards[i].ways; ++way)
                values[2 * i + way] = value(side(m_boards[i], way));
        out.push_back(std::move(values));
    };
    for (const Length e : thresholds(across))
        add([&](Length s) {
            if (s > d - e)
                return 1.0;
            return s < e ? 0.0 : static_cast<double>(s) / static_cast<double>(d);
        });
    for (int k = 1; k <= kMaxRounding; ++k)
        add([&](Length s) {
            const Area scaled = Area(s) * (k + 1);
            if (scaled % d == 0)
                return static_cast<double>(s) / static_cast<double>(d);
            return static_cast<double>(static_cast<long>(scaled / d)) / k;
        });
    return out;
}

std::vector<Length> CutBound::thresholds(bool across) const
{
    const Length half = (across ? m_height : m_width) / 2;
    std::vector<Length> sides;
    for (const Board& b : m_boards)
        for (int i = 0; i < b.ways; ++i) {
            const Length s = across ? b.h[i] : b.w[i];
            if (s <= half)
                sides.push_back(s);
        }
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    std::vector<Length> out = {0};
    const std::size_t step = std::max<std::size_t>(1, sides.size() / kMaxThresholds);
    for (std::size_t i = 0; i < sides.size(); i += step)
        out.push_back(sides[i]);
    return out;
}

} // namespace cut
