#include "SheetSetSearch.h"

#include <algorithm>

namespace cut {

namespace {

// Sheets shared anew in a move: with two a move is cheap enough for thousands of them, which
// did better than three or four within the same steps.
constexpr std::size_t kSheetsShared = 2;
// The steps one move's search may take before it keeps the best sharing it found: hundreds of
// sets checked; more (8,000) found little more and left fewer moves, fewer (2,000) no more.
constexpr std::uint64_t kStepsAMove = 4000;
// A move's draws and copies, besides a step a board it shares: on jobs of many sheets of one or
// two boards each they are most of its work.
constexpr std::uint64_t kStepsOfAMoveSetUp = 16;
// Every move a board stays out its weight grows by this share: without it the search stalls
// at the first sharing no move improves.
constexpr double kWeightGrowth = 2e-3;
// A weight grows to at most this many times the board's area, which outweighs any boards in its
// way and keeps far from the doubles' end on the longest searches.
constexpr double kMostGrowth = 1e12;
// Weights compared with this margin, against the error of adding doubles.
constexpr double kWeightTolerance = 1e-9;

} // namespace

SheetSetSearch::SheetSetSearch(const CutProblem& problem) : m_problem(problem), m_fit(problem) {}

bool SheetSetSearch::run(const CutSolution& start, std::uint64_t steps, std::mt19937& random,
                         const std::function<bool()>& stop, CutSolution& out)
{
    if (!begin(start))
        return false;
    const std::uint64_t end = m_steps + steps;
    while (m_steps < end && !stop()) {
        move(random);
        if (m_out.empty()) {
            result(out);
            return true;
        }
    }
    return false;
}

bool SheetSetSearch::applies(const CutSolution& start)
{
    // The emptiest sheet's boards go out; the others must mostly take questions, as boards move
    // only among those.
    const auto few = [](const CutSheet& sheet) {
        return sheet.pieces.size() <= static_cast<std::size_t>(SheetSetFit::kMostBoards);
    };
    const std::size_t open = static_cast<std::size_t>(std::count_if(start.sheets.begin(), start.sheets.end(), few));
    return open > kSheetsShared && 2 * open >= start.sheets.size();
}

bool SheetSetSearch::begin(const CutSolution& start)
{
    m_sheets.clear();
    m_kept.clear();
    m_out.clear();
    m_neverPlaced = start.unplaced;
    if (start.sheets.size() < 2)
        return false;
    const auto emptied = start.emptiest();
    for (auto sheet = start.sheets.begin(); sheet != start.sheets.end(); ++sheet) {
        m_steps += sheet->pieces.size() + 1;
        if (sheet == emptied) {
            for (const CutPlacement& piece : sheet->pieces)
                m_out.push_back(piece.item);
        } else if (sheet->pieces.size() > static_cast<std::size_t>(SheetSetFit::kMostBoards)) {
            m_kept.push_back(*sheet);
        } else {
            m_sheets.emplace_back();
            for (const CutPlacement& piece : sheet->pieces)
                m_sheets.back().push_back(piece.item);
        }
    }
    m_weight.resize(m_problem.items.size());
    for (std::size_t i = 0; i < m_problem.items.size(); ++i)
        m_weight[i] = static_cast<double>(m_problem.items[i].area());
    return m_sheets.size() >= kSheetsShared;
}

void SheetSetSearch::move(std::mt19937& random)
{
    for (int item : m_out)
        m_weight[item] = std::min(m_weight[item] * (1.0 + kWeightGrowth),
                                  kMostGrowth * static_cast<double>(m_problem.items[item].area()));
    // Two sheets at random: the first, and the second among the others.
    const int first = std::uniform_int_distribution<int>(0, static_cast<int>(m_sheets.size()) - 1)(random);
    int second = std::uniform_int_distribution<int>(0, static_cast<int>(m_sheets.size()) - 2)(random);
    second += second >= first ? 1 : 0;
    m_chosen = {first, second};
    m_steps += kStepsOfAMoveSetUp + m_out.size();
    m_pool = m_out;
    for (int sheet : m_chosen)
        m_pool.insert(m_pool.end(), m_sheets[sheet].begin(), m_sheets[sheet].end());
    // The heaviest first, equal ones in a random order. A pool is a few boards: sorting by
    // insertion, stable as a stable sort and without its buffer.
    std::shuffle(m_pool.begin(), m_pool.end(), random);
    for (std::size_t i = 1; i < m_pool.size(); ++i) {
        const int board = m_pool[i];
        std::size_t at = i;
        for (; at > 0 && m_weight[m_pool[at - 1]] < m_weight[board]; --at)
            m_pool[at] = m_pool[at - 1];
        m_pool[at] = board;
    }
    m_restArea.assign(m_pool.size() + 1, 0);
    for (std::size_t i = m_pool.size(); i-- > 0;)
        m_restArea[i] = m_restArea[i + 1] + m_problem.items[m_pool[i]].area();
    m_trial.assign(kSheetsShared, {});
    m_trialOut.clear();
    m_trialOutWeight = 0.0;
    m_bestOutWeight = weightOf(m_out);
    m_bestGathering = 0.0;
    for (int sheet : m_chosen)
        m_bestGathering += gatheringOf(m_sheets[sheet]);
    m_found = false;
    m_moveEnd = m_steps + kStepsAMove;
    m_steps += m_pool.size();
    share(0);
    if (!m_found)
        return;
    // Each sheet's boards in the order they were shared, the pool's: the next move's draw
    // starts from it.
    for (std::size_t i = 0; i < kSheetsShared; ++i) {
        const SheetSetFit::Set& set = m_bestTrial[i];
        std::vector<int>& boards = m_sheets[m_chosen[i]];
        boards.clear();
        for (int item : m_pool)
            if (std::binary_search(set.items.begin(), set.items.begin() + set.count, item))
                boards.push_back(item);
    }
    m_out = m_bestOut;
}

void SheetSetSearch::share(std::size_t next)
{
    // Every board into each of the sheets it fits or out, while what is out weighs less than
    // the best so far; an empty sheet is tried once, as all empty sheets are alike.
    if (m_steps >= m_moveEnd)
        return;
    if (next == m_pool.size()) {
        // Lighter out, or as heavy with the sheets' boards gathered more on one: the free area
        // comes together where a board out may go.
        double gathering = 0.0;
        for (const SheetSetFit::Set& set : m_trial)
            gathering += static_cast<double>(set.area) * static_cast<double>(set.area);
        const bool lighter = m_trialOutWeight < m_bestOutWeight - kWeightTolerance;
        if (!lighter && gathering <= m_bestGathering)
            return;
        m_found = true;
        m_bestOutWeight = lighter ? m_trialOutWeight : m_bestOutWeight;
        m_bestGathering = gathering;
        m_bestTrial = m_trial;
        m_bestOut = m_trialOut;
        return;
    }
    // What the sheets' free area cannot take goes out, and weighs at least its area.
    std::int64_t room = 0;
    for (const SheetSetFit::Set& set : m_trial)
        room += m_fit.sheetArea() - set.area;
    const std::int64_t excess = m_restArea[next] - room;
    if (excess > 0 && m_trialOutWeight + static_cast<double>(excess) > m_bestOutWeight + kWeightTolerance)
        return;
    // Once the boards out weigh as much as the best sharing's, only one gathering more can win,
    // with every board left placed.
    if (m_trialOutWeight >= m_bestOutWeight - kWeightTolerance && mostGathering(next) <= m_bestGathering)
        return;
    const int item = m_pool[next];
    const std::int64_t area = m_problem.items[item].area();
    bool emptyTried = false;
    for (std::size_t s = 0; s < m_trial.size() && m_steps < m_moveEnd; ++s) {
        const SheetSetFit::Set set = m_trial[s];
        if (set.count == 0) {
            if (emptyTried)
                continue;
            emptyTried = true;
        }
        if (set.area + area > m_fit.sheetArea() || set.count == SheetSetFit::kMostBoards)
            continue;
        const SheetSetFit::Set grown = m_fit.with(set, item);
        if (m_fit.fits(grown, m_steps)) {
            m_trial[s] = grown;
            share(next + 1);
            m_trial[s] = set;
        }
    }
    if (m_trialOutWeight + m_weight[item] <= m_bestOutWeight + kWeightTolerance) {
        m_trialOut.push_back(item);
        m_trialOutWeight += m_weight[item];
        share(next + 1);
        m_trialOutWeight -= m_weight[item];
        m_trialOut.pop_back();
    }
}

double SheetSetSearch::mostGathering(std::size_t next) const
{
    // The pool's boards from next on, placed as unevenly as the two sheets' room allows: on the
    // first as far as it holds, or on the second. The squares' sum grows the more uneven.
    static_assert(kSheetsShared == 2, "the bound shares between two sheets");
    const double room = static_cast<double>(m_fit.sheetArea());
    const double rest = static_cast<double>(m_restArea[next]);
    double most = 0.0;
    for (std::size_t fuller = 0; fuller < 2; ++fuller) {
        const double onFuller = static_cast<double>(m_trial[fuller].area);
        const double onOther = static_cast<double>(m_trial[1 - fuller].area);
        const double added = std::min(room - onFuller, rest);
        if (rest - added <= room - onOther) {
            const double first = onFuller + added;
            const double second = onOther + rest - added;
            most = std::max(most, first * first + second * second);
        }
    }
    return most;
}

double SheetSetSearch::gatheringOf(const std::vector<int>& boards) const
{
    double area = 0.0;
    for (int item : boards)
        area += static_cast<double>(m_problem.items[item].area());
    return area * area;
}

double SheetSetSearch::weightOf(const std::vector<int>& items) const
{
    double sum = 0.0;
    for (int item : items)
        sum += m_weight[item];
    return sum;
}

void SheetSetSearch::result(CutSolution& out)
{
    out.sheets = m_kept;
    for (const std::vector<int>& boards : m_sheets) {
        if (boards.empty())
            continue;
        CutSheet sheet;
        m_fit.placements(boards, sheet.pieces, m_steps);
        for (const CutPlacement& piece : sheet.pieces)
            sheet.usedArea += piece.rect.area();
        out.sheets.push_back(std::move(sheet));
    }
    out.unplaced = m_neverPlaced;
}

} // namespace cut
