#include "FewerSheetsSearch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cut {

namespace {

// How many moves back the late acceptance compares with.
constexpr std::size_t kMovesBack = 100;
// At most this many nodes, boards or strips of boards, come off a sheet in one move.
constexpr int kMostNodesTakenOff = 3;
// A board out costs its area to this power, so one large board costs more than the small
// boards of its area: the search places the large ones first and fills in the small ones.
constexpr double kCostPower = 1.2;
// The chance that a board is passed over in its turn and put back after the others, so that
// repeated moves try other orders.
constexpr double kPassedOver = 0.1;
// Of the moves that neither refill nor repack, the share that makes room for a board out; the
// others take a few nodes off a sheet.
constexpr double kMakeRoomShare = 0.5;
// The share of moves that refill a few sheets space first; 0.1 to 0.3 did alike.
constexpr double kRefillShare = 0.2;
// A refill takes two or three sheets: with one it mostly gives the same sheet back; with four
// it did no better.
constexpr int kFewestRefilled = 2;
constexpr int kMostRefilled = 3;
// Every move a board stays out its cost grows by this share, so that a board long out comes
// to outweigh the boards in its way and a move may trade them for it; small enough that a
// trade waits for some thousand moves of trying to place it as it is.
constexpr double kWeightGrowth = 3e-4;
// The share of moves that repack a few sheets with the boards out: each costs as much as
// tens of other moves, so a few are enough (0.05 of them lowered the sheets on the set and
// on generated instances; 0.1 starves the other moves on small jobs).
constexpr double kSheetRepackShare = 0.05;
// Sheets repacked together, two or three: more cost more steps and gained nothing.
constexpr int kMostSheetsRepacked = 3;
// Costs compared with this margin, against the error of adding doubles.
constexpr double kOutCostTolerance = 1e-9;

} // namespace

FewerSheetsSearch::FewerSheetsSearch(const CutProblem& problem)
    : m_problem(problem), m_filler(problem), m_repacker(problem)
{
    m_cost.reserve(problem.items.size());
    for (const CutItem& item : problem.items)
        m_cost.push_back(std::pow(static_cast<double>(item.area()), kCostPower));
}

bool FewerSheetsSearch::run(const CutSolution& start, std::uint64_t steps, std::mt19937& random,
                            const std::function<bool()>& stop, CutSolution& out)
{
    if (start.sheets.size() < 2)
        return false;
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

bool FewerSheetsSearch::begin(const CutSolution& start)
{
    const CutStock& stock = m_problem.stocks.front();
    m_sheets.clear();
    m_out.clear();
    m_neverPlaced = start.unplaced;
    const auto emptied = start.emptiest();
    for (auto sheet = start.sheets.begin(); sheet != start.sheets.end(); ++sheet) {
        m_steps += sheet->pieces.size() + 1;
        if (sheet == emptied) {
            for (const CutPlacement& piece : sheet->pieces)
                m_out.push_back(piece.item);
            continue;
        }
        m_sheets.emplace_back(stock.usable(), m_problem.kerf);
        if (!m_sheets.back().build(sheet->pieces))
            return false;
    }
    m_weight.assign(m_problem.items.size(), 1.0);
    m_outCost = costOf(m_out);
    m_history.assign(kMovesBack, m_outCost);
    m_moves = 0;
    return true;
}

void FewerSheetsSearch::move(std::mt19937& random)
{
    m_savedSheets.clear();
    m_savedOut = m_out;
    for (int item : m_out)
        m_weight[item] *= 1.0 + kWeightGrowth;
    m_outCost = costOf(m_out);
    const double before = m_outCost;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const double draw = chance(random);
    constexpr double kRefillOrRepack = kRefillShare + kSheetRepackShare;
    if (draw < kRefillShare)
        refill(random);
    else if (draw < kRefillOrRepack)
        repack(random);
    else if (draw < kRefillOrRepack + (1.0 - kRefillOrRepack) * kMakeRoomShare)
        makeRoom(random);
    else
        ruin(random);
    recreate(random);
    const double after = costOf(m_out);
    double& late = m_history[m_moves++ % m_history.size()];
    if (after <= before + kOutCostTolerance || after < late - kOutCostTolerance)
        m_outCost = after;
    else
        undo();
    late = m_outCost;
}

void FewerSheetsSearch::usedSheets(std::vector<int>& out) const
{
    out.clear();
    for (std::size_t s = 0; s < m_sheets.size(); ++s)
        if (!m_sheets[s].empty())
            out.push_back(static_cast<int>(s));
}

void FewerSheetsSearch::ruin(std::mt19937& random)
{
    std::vector<int>& used = m_order;
    usedSheets(used);
    if (used.empty())
        return;
    const int sheet = used[std::uniform_int_distribution<std::size_t>(0, used.size() - 1)(random)];
    keep(sheet);
    GuillotineTree& tree = m_sheets[sheet];
    const int count = std::uniform_int_distribution<int>(1, kMostNodesTakenOff)(random);
    for (int k = 0; k < count && !tree.empty(); ++k) {
        m_steps += tree.size();
        const int node = tree.pickNode(static_cast<std::uint32_t>(random()));
        if (node < 0)
            break;
        tree.takeOff(node, m_out);
    }
}

void FewerSheetsSearch::refill(std::mt19937& random)
{
    // A few sheets' boards come off all together and, with the boards out, fill the sheets
    // again space first, one sheet after the other.
    std::vector<int>& used = m_order;
    usedSheets(used);
    if (used.empty())
        return;
    std::shuffle(used.begin(), used.end(), random);
    const int count = std::min<int>(static_cast<int>(used.size()),
                                    std::uniform_int_distribution<int>(kFewestRefilled, kMostRefilled)(random));
    used.resize(static_cast<std::size_t>(count));
    for (int sheet : used) {
        keep(sheet);
        m_steps += m_sheets[sheet].size();
        m_sheets[sheet].takeOffAll(m_out);
    }
    for (int sheet : used)
        m_filler.fill(m_sheets[sheet], m_out, random, m_steps);
}

void FewerSheetsSearch::makeRoom(std::mt19937& random)
{
    // A board out gets a place on a sheet: a board there and its neighbours come off until
    // their room takes it; they go back with the others.
    std::vector<int>& used = m_order;
    usedSheets(used);
    if (used.empty() || m_out.empty())
        return;
    const std::size_t chosen = std::uniform_int_distribution<std::size_t>(0, m_out.size() - 1)(random);
    const int item = m_out[chosen];
    const CutItem& sizes = m_problem.items[item];
    const int sheet = used[std::uniform_int_distribution<std::size_t>(0, used.size() - 1)(random)];
    keep(sheet);
    GuillotineTree& tree = m_sheets[sheet];
    m_out.erase(m_out.begin() + static_cast<std::ptrdiff_t>(chosen));
    m_steps += tree.size();
    int piece = tree.takeOff(tree.randomBoard(static_cast<std::uint32_t>(random())), m_out);
    while (!tree.fitsIn(piece, sizes)) {
        m_steps += tree.size();
        const int next = tree.neighbourOf(piece, static_cast<std::uint32_t>(random()));
        if (next < 0)
            break;
        piece = tree.takeOff(next, m_out);
    }
    const GuillotineTree::Option option = tree.bestFor(sizes, m_steps);
    if (option.valid())
        tree.insert(item, sizes, option);
    else
        m_out.push_back(item);
}

void FewerSheetsSearch::repack(std::mt19937& random)
{
    // A few sheets' boards and the boards out, packed afresh onto those sheets.
    if (m_sheets.size() < 2)
        return;
    std::vector<int>& chosen = m_order;
    chosen.resize(m_sheets.size());
    std::iota(chosen.begin(), chosen.end(), 0);
    std::shuffle(chosen.begin(), chosen.end(), random);
    const int most = std::min<int>(kMostSheetsRepacked, static_cast<int>(m_sheets.size()));
    chosen.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(2, most)(random)));
    std::vector<int> items = m_out;
    for (int s : chosen) {
        keep(s);
        m_pieces.clear();
        m_sheets[s].placements(m_pieces);
        for (const CutPlacement& piece : m_pieces)
            items.push_back(piece.item);
    }
    m_repacker.pack(items, m_out.size(), static_cast<int>(chosen.size()), m_cost, random, m_repacked, m_out, m_steps);
    const CutStock& stock = m_problem.stocks.front();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        GuillotineTree& tree = m_sheets[chosen[i]];
        tree = GuillotineTree(stock.usable(), m_problem.kerf);
        if (i >= m_repacked.size())
            continue;
        m_steps += m_repacked[i].size() + 1;
        if (tree.build(m_repacked[i]))
            continue;
        // Not expected of the packer's full cuts; the boards go out rather than be lost.
        tree = GuillotineTree(stock.usable(), m_problem.kerf);
        for (const CutPlacement& piece : m_repacked[i])
            m_out.push_back(piece.item);
    }
}

void FewerSheetsSearch::recreate(std::mt19937& random)
{
    // The costliest first, equal ones in a random order; a few passed over to the end.
    std::shuffle(m_out.begin(), m_out.end(), random);
    std::stable_sort(m_out.begin(), m_out.end(), [this](int l, int r) { return m_cost[l] > m_cost[r]; });
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    m_later.clear();
    m_left.clear();
    for (int item : m_out) {
        if (chance(random) < kPassedOver)
            m_later.push_back(item);
        else if (!place(item))
            m_left.push_back(item);
    }
    for (int item : m_later)
        if (!place(item))
            m_left.push_back(item);
    m_steps += m_out.size();
    m_out.swap(m_left);
}

bool FewerSheetsSearch::place(int item)
{
    const CutItem& sizes = m_problem.items[item];
    int bestSheet = -1;
    GuillotineTree::Option best;
    for (std::size_t s = 0; s < m_sheets.size(); ++s) {
        const GuillotineTree::Option option = m_sheets[s].bestFor(sizes, m_steps);
        if (option.valid()
            && (!best.valid() || option.spare < best.spare
                || (option.spare == best.spare && option.largestRest > best.largestRest))) {
            best = option;
            bestSheet = static_cast<int>(s);
        }
    }
    if (bestSheet < 0)
        return false;
    keep(bestSheet);
    m_sheets[bestSheet].insert(item, sizes, best);
    return true;
}

void FewerSheetsSearch::keep(int sheet)
{
    // A sheet a move changes is kept as it was, once, to go back to.
    for (int saved : m_savedSheets)
        if (saved == sheet)
            return;
    const std::size_t at = m_savedSheets.size();
    m_savedSheets.push_back(sheet);
    if (m_savedTrees.size() <= at)
        m_savedTrees.resize(at + 1);
    m_savedTrees[at] = m_sheets[sheet];
    m_steps += m_sheets[sheet].size() + 1;
}

void FewerSheetsSearch::undo()
{
    for (std::size_t i = 0; i < m_savedSheets.size(); ++i)
        std::swap(m_sheets[m_savedSheets[i]], m_savedTrees[i]);
    m_out.swap(m_savedOut);
}

double FewerSheetsSearch::costOf(const std::vector<int>& items) const
{
    double sum = 0.0;
    for (int item : items)
        sum += m_cost[item] * m_weight[item];
    return sum;
}

void FewerSheetsSearch::result(CutSolution& out) const
{
    out.sheets.clear();
    for (const GuillotineTree& tree : m_sheets) {
        if (tree.empty())
            continue;
        CutSheet sheet;
        tree.placements(sheet.pieces);
        sheet.usedArea = tree.usedArea();
        out.sheets.push_back(std::move(sheet));
    }
    out.unplaced = m_neverPlaced;
}

} // namespace cut
