#include "FewerSheetsSearch.h"

#include <algorithm>
#include <numeric>

namespace cut {

namespace {

// At most this many sheets are repacked in one move; more seldom takes in a board left out.
constexpr int kMaxSheetsAMove = 3;
// Orderings and rules tried for every sheet of a move.
constexpr int kOrders = 3;
// What a board's weight, 1 at the start, grows by with every move it stays out: slowly, so that
// a board long out is taken in before many that came out lately.
constexpr double kWeightGrowth = 0.02;
// The share of moves that repack some sheets; the others take a few boards off one sheet and
// fill the waste of all sheets with the boards out.
constexpr double kRepackMoves = 0.5;
// At most this many boards, neighbours on one sheet, are taken off in one move.
constexpr int kMostTakenOff = 3;
// Weights of boards left out compared with this margin, against the error of adding doubles.
constexpr double kWeightTolerance = 1e-9;

constexpr SplitRule kMoveSplits[] = {SplitRule::ShorterLeftover, SplitRule::MaxArea,        SplitRule::Horizontal,
                                     SplitRule::Vertical,        SplitRule::LongerLeftover, SplitRule::ShorterAxis,
                                     SplitRule::MinArea,         SplitRule::LongerAxis};
constexpr FitRule kMoveFits[] = {FitRule::BestArea, FitRule::BestShortSide, FitRule::BestLongSide};

// A board's size for an ordering: its area, its longer side or its perimeter.
double sizeOf(const CutItem& item, int key)
{
    const double a = static_cast<double>(item.first);
    const double b = static_cast<double>(item.second);
    switch (key) {
    case 0: return a * b;
    case 1: return std::max(a, b);
    default: return a + b;
    }
}
constexpr int kSizeKeys = 3;

PackRules anyRules(std::mt19937& random)
{
    std::uniform_int_distribution<int> split(0, static_cast<int>(std::size(kMoveSplits)) - 1);
    std::uniform_int_distribution<int> fit(0, static_cast<int>(std::size(kMoveFits)) - 1);
    return {kMoveSplits[split(random)], kMoveFits[fit(random)], SheetChoice::FirstFit};
}

} // namespace

FewerSheetsSearch::FewerSheetsSearch(const CutProblem& problem)
    : m_problem(problem), m_packer(m_part), m_cutter(problem.kerf)
{
}

bool FewerSheetsSearch::run(const CutSolution& start, std::uint64_t steps, std::mt19937& random,
                            const std::function<bool()>& stop, CutSolution& out)
{
    if (start.sheets.size() < 2)
        return false;
    begin(start);
    const std::uint64_t end = m_steps + steps;
    while (m_steps < end && !stop()) {
        move(random);
        if (m_out.empty()) {
            result(out);
            return true;
        }
        raiseWeights();
    }
    return false;
}

void FewerSheetsSearch::begin(const CutSolution& start)
{
    m_sheets = start.sheets;
    m_neverPlaced = start.unplaced;
    const auto emptied = std::min_element(m_sheets.begin(), m_sheets.end(), [](const CutSheet& l, const CutSheet& r) {
        return l.usedArea < r.usedArea;
    });
    m_out.clear();
    for (const CutPlacement& piece : emptied->pieces)
        m_out.push_back(piece.item);
    m_sheets.erase(emptied);
    m_weights.assign(m_problem.items.size(), 1.0);
}

void FewerSheetsSearch::move(std::mt19937& random)
{
    if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < kRepackMoves)
        repack(random);
    else
        takeOutAndFill(random);
}

void FewerSheetsSearch::takeOutAndFill(std::mt19937& random)
{
    m_saved.clear();
    m_savedOut = m_out;
    const double before = weightOf(m_out);
    const int ruined = std::uniform_int_distribution<int>(0, static_cast<int>(m_sheets.size()) - 1)(random);
    if (!m_sheets[ruined].pieces.empty()) {
        keep(ruined);
        takeOffNear(m_sheets[ruined], random);
    }
    std::uniform_real_distribution<double> jitter(0.9, 1.1);
    m_keys.resize(m_out.size());
    std::vector<int> byWeight(m_out.size());
    for (std::size_t i = 0; i < m_out.size(); ++i)
        m_keys[i] = m_weights[m_out[i]] * static_cast<double>(m_problem.items[m_out[i]].area()) * jitter(random);
    std::iota(byWeight.begin(), byWeight.end(), 0);
    std::sort(byWeight.begin(), byWeight.end(), [this](int l, int r) { return m_keys[l] > m_keys[r]; });
    std::vector<int> left;
    for (int i : byWeight)
        if (!fillWaste(m_out[i]))
            left.push_back(m_out[i]);
    if (weightOf(left) > before + kWeightTolerance) {
        for (std::pair<int, CutSheet>& saved : m_saved)
            std::swap(m_sheets[saved.first], saved.second);
        m_out.swap(m_savedOut);
        return;
    }
    m_out = std::move(left);
}

void FewerSheetsSearch::keep(int sheet)
{
    // The sheets a move changes are kept as they were, once each, to go back to; a copy costs
    // about a step a board.
    for (const std::pair<int, CutSheet>& saved : m_saved)
        if (saved.first == sheet)
            return;
    m_saved.emplace_back(sheet, m_sheets[sheet]);
    m_steps += m_sheets[sheet].pieces.size() + 1;
}

void FewerSheetsSearch::takeOffNear(CutSheet& sheet, std::mt19937& random)
{
    // A board and its nearest neighbours, so that the room they leave is one piece.
    std::vector<CutPlacement>& pieces = sheet.pieces;
    const CutPlacement seed = pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    const auto distance = [&seed](const CutPlacement& p) {
        const Length dx = (2 * p.rect.x + p.rect.w) - (2 * seed.rect.x + seed.rect.w);
        const Length dy = (2 * p.rect.y + p.rect.h) - (2 * seed.rect.y + seed.rect.h);
        return static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy);
    };
    const int count = std::uniform_int_distribution<int>(1, std::min<int>(kMostTakenOff, static_cast<int>(pieces.size())))(random);
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&](const CutPlacement& l, const CutPlacement& r) { return distance(l) < distance(r); });
    m_steps += pieces.size();
    for (int k = 0; k < count; ++k) {
        m_out.push_back(pieces[k].item);
        sheet.usedArea -= pieces[k].rect.area();
    }
    pieces.erase(pieces.begin(), pieces.begin() + count);
    sheet.wasteCut = false;
}

void FewerSheetsSearch::cutWaste(CutSheet& sheet)
{
    sheet.waste.clear();
    m_boards.clear();
    for (const CutPlacement& piece : sheet.pieces)
        m_boards.push_back(piece.rect);
    m_steps += m_boards.size() + 1;
    m_cutter.cut(m_problem.stocks[sheet.stock].usable(), m_boards, sheet.waste);
    sheet.wasteCut = true;
}

bool FewerSheetsSearch::fillWaste(int index)
{
    const CutItem& item = m_problem.items[index];
    int bestSheet = -1;
    WasteCutter::Fit best;
    for (std::size_t s = 0; s < m_sheets.size(); ++s) {
        CutSheet& sheet = m_sheets[s];
        if (!sheet.wasteCut)
            cutWaste(sheet);
        m_steps += sheet.waste.size();
        const WasteCutter::Fit fit = WasteCutter::smallestFit(sheet.waste, item);
        if (fit.piece >= 0 && (bestSheet < 0 || fit.area < best.area)) {
            bestSheet = static_cast<int>(s);
            best = fit;
        }
    }
    if (bestSheet < 0)
        return false;
    keep(bestSheet);
    CutSheet& sheet = m_sheets[bestSheet];
    const Length bw = best.turned ? item.second : item.first;
    const Length bh = best.turned ? item.first : item.second;
    sheet.pieces.push_back({index, WasteCutter::takeCorner(sheet.waste, best.piece, bw, bh, m_problem.kerf), best.turned});
    sheet.usedArea += bw * bh;
    return true;
}

void FewerSheetsSearch::repack(std::mt19937& random)
{
    const std::vector<int> chosen = pickSheets(random);
    m_partItems.clear();
    for (int s : chosen)
        for (const CutPlacement& piece : m_sheets[s].pieces)
            m_partItems.push_back(piece.item);
    m_partItems.insert(m_partItems.end(), m_out.begin(), m_out.end());

    CutProblem& part = m_part;
    part.kerf = m_problem.kerf;
    part.stocks.assign(1, m_problem.stocks[m_sheets[chosen.front()].stock]);
    part.stocks.front().count = static_cast<long>(chosen.size());
    part.items.clear();
    m_values.clear();
    for (int item : m_partItems) {
        part.items.push_back(m_problem.items[item]);
        m_values.push_back(m_weights[item] * static_cast<double>(m_problem.items[item].area()));
    }
    m_packer.reset();
    m_packer.setValues(m_values);
    const std::uint64_t before = m_packer.steps();
    m_orders.resize(kOrders);
    std::vector<PackRules> rules;
    for (std::vector<int>& o : m_orders) {
        order(random, o);
        rules.push_back(anyRules(random));
    }
    m_packer.packBySheet(m_orders, rules, m_repacked);
    // Setting up the part costs about a step a board.
    m_steps += m_packer.steps() - before + m_partItems.size();

    std::vector<int> left;
    for (int index : m_repacked.unplaced)
        left.push_back(m_partItems[index]);
    if (weightOf(left) > weightOf(m_out) + kWeightTolerance)
        return;
    // The chosen sheets give way to the repacked ones, in the same places as far as they go.
    std::vector<int> places = chosen;
    std::sort(places.begin(), places.end());
    std::size_t next = 0;
    for (CutSheet& sheet : m_repacked.sheets) {
        for (CutPlacement& piece : sheet.pieces)
            piece.item = m_partItems[piece.item];
        sheet.stock = m_sheets[places.front()].stock;
        m_sheets[places[next++]] = sheet;
    }
    for (std::size_t i = places.size(); i-- > next;)
        m_sheets.erase(m_sheets.begin() + places[i]);
    m_out = std::move(left);
}

std::vector<int> FewerSheetsSearch::pickSheets(std::mt19937& random) const
{
    const int n = static_cast<int>(m_sheets.size());
    const int count = std::uniform_int_distribution<int>(1, std::min(n, kMaxSheetsAMove))(random);
    std::vector<int> chosen;
    std::uniform_int_distribution<int> any(0, n - 1);
    while (static_cast<int>(chosen.size()) < count) {
        const int s = any(random);
        if (std::find(chosen.begin(), chosen.end(), s) == chosen.end())
            chosen.push_back(s);
    }
    return chosen;
}

void FewerSheetsSearch::order(std::mt19937& random, std::vector<int>& out)
{
    // The heaviest first, by a size chosen at random, a little shaken so tries differ.
    const int key = std::uniform_int_distribution<int>(0, kSizeKeys - 1)(random);
    std::uniform_real_distribution<double> jitter(0.9, 1.1);
    m_keys.resize(m_partItems.size());
    for (std::size_t i = 0; i < m_partItems.size(); ++i)
        m_keys[i] = m_weights[m_partItems[i]] * sizeOf(m_problem.items[m_partItems[i]], key) * jitter(random);
    out.resize(m_partItems.size());
    std::iota(out.begin(), out.end(), 0);
    std::sort(out.begin(), out.end(), [this](int l, int r) { return m_keys[l] > m_keys[r]; });
}

double FewerSheetsSearch::weightOf(const std::vector<int>& items) const
{
    double sum = 0.0;
    for (int item : items)
        sum += m_weights[item] * static_cast<double>(m_problem.items[item].area());
    return sum;
}

void FewerSheetsSearch::raiseWeights()
{
    for (int item : m_out)
        m_weights[item] += kWeightGrowth;
}

void FewerSheetsSearch::result(CutSolution& out) const
{
    out.sheets.clear();
    for (const CutSheet& sheet : m_sheets) {
        if (sheet.pieces.empty())
            continue;
        out.sheets.push_back(sheet);
        out.sheets.back().waste.clear();
        out.sheets.back().wasteCut = false;
    }
    out.unplaced = m_neverPlaced;
}

} // namespace cut
