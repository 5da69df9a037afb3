#include "GuillotinePacker.h"

#include <algorithm>
#include <limits>

namespace cut {

namespace {

bool splitsHorizontally(SplitRule rule, const CutRect& f, Length w, Length h, Length rw, Length rh)
{
    switch (rule) {
    case SplitRule::ShorterLeftover: return rw <= rh;
    case SplitRule::LongerLeftover: return rw > rh;
    case SplitRule::MaxArea: return w * rh > rw * h;
    case SplitRule::MinArea: return w * rh <= rw * h;
    case SplitRule::ShorterAxis: return f.w <= f.h;
    case SplitRule::LongerAxis: return f.w > f.h;
    case SplitRule::Horizontal: return true;
    case SplitRule::Vertical: return false;
    }
    return true;
}

} // namespace

inline bool GuillotinePacker::Fit::betterThan(const Fit& other) const
{
    if (!other.valid())
        return valid();
    if (!valid())
        return false;
    if (primary != other.primary)
        return primary < other.primary;
    return secondary < other.secondary;
}

GuillotinePacker::GuillotinePacker(const CutProblem& problem) : m_problem(problem)
{
    reset();
}

void GuillotinePacker::reset()
{
    m_placeable.assign(m_problem.items.size(), 0);
    m_minSide = std::numeric_limits<Length>::max();
    for (std::size_t i = 0; i < m_problem.items.size(); ++i) {
        const CutItem& item = m_problem.items[i];
        for (const CutStock& stock : m_problem.stocks)
            if (stock.count > 0 && m_problem.fits(item, stock))
                m_placeable[i] = 1;
        if (m_placeable[i])
            m_minSide = std::min({m_minSide, item.first, item.second});
    }
}

void GuillotinePacker::packAll(const std::vector<int>& order, const PackRules& rules,
                               CutSolution& out)
{
    m_open = 0;
    m_opened.assign(m_problem.stocks.size(), 0);
    m_unplaced.clear();
    for (int index : order) {
        if (!m_placeable[index]) {
            m_unplaced.push_back(index);
            continue;
        }
        const CutItem& item = m_problem.items[index];
        Fit best;
        std::size_t target = 0;
        for (std::size_t s = 0; s < m_open; ++s) {
            const Fit fit = bestFit(m_sheets[s], item, rules.fit);
            if (fit.betterThan(best)) {
                best = fit;
                target = s;
                if (rules.sheets == SheetChoice::FirstFit)
                    break;
            }
        }
        if (!best.valid()) {
            const int stock = stockFor(index, m_opened);
            if (stock >= 0) {
                ++m_opened[stock];
                target = m_open;
                reopen(nextSheet(), stock);
                best = bestFit(m_sheets[target], item, rules.fit);
            }
        }
        if (best.valid())
            place(m_sheets[target], best, index, rules.split);
        else
            m_unplaced.push_back(index);
    }
    finish(out);
}

void GuillotinePacker::packBySheet(const std::vector<std::vector<int>>& orders,
                                   const std::vector<PackRules>& rules, CutSolution& out)
{
    const std::size_t n = m_problem.items.size();
    m_done.assign(n, 0);
    m_unplaced.clear();
    std::size_t left = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (m_placeable[i])
            ++left;
        else
            m_unplaced.push_back(static_cast<int>(i));
        m_done[i] = !m_placeable[i];
    }
    m_open = 0;
    m_opened.assign(m_problem.stocks.size(), 0);
    // Each ordering's boards not yet on a sheet, in its order: a try runs over these alone.
    m_left.resize(orders.size());
    for (std::size_t o = 0; o < orders.size(); ++o) {
        m_left[o].clear();
        for (int index : orders[o])
            if (!m_done[index])
                m_left[o].push_back(index);
    }
    Sheet& best = m_bestTry;
    Sheet& sheet = m_try;
    while (left > 0) {
        int stock = -1;
        for (std::size_t i = 0; i < n && stock < 0; ++i)
            if (!m_done[i])
                stock = stockFor(static_cast<int>(i), m_opened);
        if (stock < 0)
            break;
        best.pieces.clear();
        best.used = 0;
        for (const std::vector<int>& order : m_left) {
            for (const PackRules& rule : rules) {
                reopen(sheet, stock);
                for (int index : order) {
                    if (sheet.free.empty())
                        break;
                    const Fit fit = bestFit(sheet, m_problem.items[index], rule.fit);
                    if (fit.valid())
                        place(sheet, fit, index, rule.split);
                }
                if (fillsMore(sheet, best))
                    std::swap(best, sheet);
            }
        }
        if (best.pieces.empty())
            break;
        ++m_opened[stock];
        for (const CutPlacement& piece : best.pieces)
            m_done[piece.item] = 1;
        for (std::vector<int>& order : m_left)
            order.erase(std::remove_if(order.begin(), order.end(),
                                       [this](int index) { return m_done[index] != 0; }),
                        order.end());
        left -= best.pieces.size();
        std::swap(nextSheet(), best);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!m_done[i])
            m_unplaced.push_back(static_cast<int>(i));
    finish(out);
}

bool GuillotinePacker::fillsMore(const Sheet& sheet, const Sheet& than) const
{
    if (m_values.empty())
        return sheet.used > than.used;
    const auto worth = [this](const Sheet& s) {
        double sum = 0.0;
        for (const CutPlacement& piece : s.pieces)
            sum += m_values[piece.item];
        return sum;
    };
    if (than.pieces.empty())
        return !sheet.pieces.empty();
    const double a = worth(sheet), b = worth(than);
    return a > b || (a == b && sheet.used > than.used);
}

GuillotinePacker::Sheet& GuillotinePacker::nextSheet()
{
    if (m_open == m_sheets.size()) {
        // Room for the usual count of free rectangles and boards, so a pass seldom grows them.
        constexpr std::size_t kUsualRoom = 32;
        m_sheets.emplace_back();
        m_sheets.back().free.reserve(kUsualRoom);
        m_sheets.back().pieces.reserve(std::min(kUsualRoom, m_problem.items.size()));
    }
    return m_sheets[m_open++];
}

void GuillotinePacker::reopen(Sheet& sheet, int stock) const
{
    sheet.stock = stock;
    sheet.free.clear();
    sheet.pieces.clear();
    sheet.used = 0;
    const CutRect usable = m_problem.stocks[stock].usable();
    sheet.free.push_back(usable);
    sheet.roomW = usable.w;
    sheet.roomH = usable.h;
    sheet.roomArea = usable.area();
}

inline bool GuillotinePacker::Sheet::mayTake(const CutItem& item) const
{
    if (item.area() > roomArea)
        return false;
    if (item.first <= roomW && item.second <= roomH)
        return true;
    return item.rotatable && item.second <= roomW && item.first <= roomH;
}

int GuillotinePacker::stockFor(int item, const std::vector<long>& opened) const
{
    for (std::size_t s = 0; s < m_problem.stocks.size(); ++s) {
        const CutStock& stock = m_problem.stocks[s];
        if (opened[s] < stock.count && m_problem.fits(m_problem.items[item], stock))
            return static_cast<int>(s);
    }
    return -1;
}

inline GuillotinePacker::Fit GuillotinePacker::bestFit(Sheet& sheet, const CutItem& item,
                                                FitRule rule) const
{
    // A step for every rectangle the scan would try, also when the sheet's room tells at once
    // that none takes the board: the steps end the search and must not depend on such shortcuts.
    m_steps += 1 + sheet.free.size();
    if (!sheet.mayTake(item))
        return Fit();
    switch (rule) {
    case FitRule::BestArea: return bestFitBy<FitRule::BestArea>(sheet, item);
    case FitRule::BestShortSide: return bestFitBy<FitRule::BestShortSide>(sheet, item);
    case FitRule::BestLongSide: return bestFitBy<FitRule::BestLongSide>(sheet, item);
    }
    return Fit();
}

// The rule chosen once for the whole scan: the scan is most of the search's time.
template <FitRule Rule>
GuillotinePacker::Fit GuillotinePacker::bestFitBy(Sheet& sheet, const CutItem& item)
{
    const std::vector<CutRect>& free = sheet.free;
    Fit best;
    const bool turnable = item.rotatable && item.first != item.second;
    const auto consider = [&best](const CutRect& f, Length w, Length h, int rect, bool turned) {
        if (w > f.w || h > f.h)
            return;
        const Length dw = f.w - w, dh = f.h - h;
        std::int64_t primary = 0, secondary = 0;
        if constexpr (Rule == FitRule::BestArea) {
            primary = f.area() - w * h;
            secondary = std::min(dw, dh);
        } else if constexpr (Rule == FitRule::BestShortSide) {
            primary = std::min(dw, dh);
            secondary = std::max(dw, dh);
        } else {
            primary = std::max(dw, dh);
            secondary = std::min(dw, dh);
        }
        // The first of equals stays.
        if (best.valid() && (primary > best.primary || (primary == best.primary && secondary >= best.secondary)))
            return;
        best.rect = rect;
        best.rotated = turned;
        best.primary = primary;
        best.secondary = secondary;
    };
    Length roomW = 0, roomH = 0;
    std::int64_t roomArea = 0;
    const int count = static_cast<int>(free.size());
    for (int r = 0; r < count; ++r) {
        const CutRect& f = free[r];
        roomW = std::max(roomW, f.w);
        roomH = std::max(roomH, f.h);
        roomArea = std::max(roomArea, f.area());
        consider(f, item.first, item.second, r, false);
        if (turnable)
            consider(f, item.second, item.first, r, true);
    }
    sheet.roomW = roomW;
    sheet.roomH = roomH;
    sheet.roomArea = roomArea;
    return best;
}

inline void GuillotinePacker::place(Sheet& sheet, const Fit& fit, int item, SplitRule rule) const
{
    const CutItem& board = m_problem.items[item];
    const CutRect f = sheet.free[fit.rect];
    sheet.free[fit.rect] = sheet.free.back();
    sheet.free.pop_back();

    const Length w = fit.rotated ? board.second : board.first;
    const Length h = fit.rotated ? board.first : board.second;
    // Written in place: a placement built aside and copied in is read back before its stores
    // are done, which stalls the pass.
    CutPlacement& piece = sheet.pieces.emplace_back();
    piece.item = item;
    piece.rect.x = f.x;
    piece.rect.y = f.y;
    piece.rect.w = w;
    piece.rect.h = h;
    piece.rotated = fit.rotated;
    sheet.used += w * h;

    const Length k = m_problem.kerf;
    const Length rw = f.w - w - k;
    const Length rh = f.h - h - k;
    if (splitsHorizontally(rule, f, w, h, rw, rh)) {
        keep(sheet.free, f.x, f.y + h + k, f.w, rh);
        keep(sheet.free, f.x + w + k, f.y, rw, h);
    } else {
        keep(sheet.free, f.x + w + k, f.y, rw, f.h);
        keep(sheet.free, f.x, f.y + h + k, w, rh);
    }
}

inline void GuillotinePacker::keep(std::vector<CutRect>& free, Length x, Length y, Length w,
                                   Length h) const
{
    // A rectangle narrower than every board can never take one.
    if (w < m_minSide || h < m_minSide)
        return;
    CutRect& rect = free.emplace_back();
    rect.x = x;
    rect.y = y;
    rect.w = w;
    rect.h = h;
}

void GuillotinePacker::finish(CutSolution& out) const
{
    // The buffers of the solution handed in are used again.
    out.unplaced = m_unplaced;
    out.sheets.resize(m_open);
    for (std::size_t s = 0; s < m_open; ++s) {
        const Sheet& sheet = m_sheets[s];
        CutSheet& to = out.sheets[s];
        to.stock = sheet.stock;
        to.id = 0;
        to.pieces = sheet.pieces;
        to.waste.clear();
        to.usedArea = sheet.used;
        to.wasteCut = false;
    }
}

} // namespace cut
