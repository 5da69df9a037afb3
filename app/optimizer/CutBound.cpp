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
    // Boards too wide to lie side by side share the height like items of one bin dimension;
    // each counts with the smaller of its heights over the ways it may lie.
    const Length capacity = across ? m_width : m_height;
    std::vector<Length> sizes;
    for (const Board& b : m_boards) {
        if (!wide(b, across))
            continue;
        Length size = capacity;
        for (int i = 0; i < b.ways; ++i)
            size = std::min(size, across ? b.w[i] : b.h[i]);
        sizes.push_back(size);
    }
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
    // No more than m boards over a share of 1 / (m + 1) fit one above the other.
    std::sort(sizes.begin(), sizes.end(), std::greater<Length>());
    for (std::size_t m = 1; m <= kMaxThresholds && m <= sizes.size(); ++m) {
        const auto over = std::partition_point(sizes.begin(), sizes.end(), [&](Length s) {
            return Area(s) * static_cast<Area>(m + 1) > capacity;
        });
        const long count = static_cast<long>(over - sizes.begin());
        best = std::max(best, static_cast<long>((count + static_cast<long>(m) - 1) / static_cast<long>(m)));
    }
    return best;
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
