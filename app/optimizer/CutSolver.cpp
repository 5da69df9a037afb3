#include "CutSolver.h"

#include "CutBound.h"
#include "FewerSheetsSearch.h"
#include "SheetSetSearch.h"
#include "WasteCutter.h"

#include <algorithm>
#include <numeric>

namespace cut {

namespace {

// Once the sheet count is at the lower bound only the waste can still improve, and a short
// look for it is enough; below that the steps decide.
constexpr int kPatienceAtBound = 40;
// At most this many sheets besides the emptiest are repacked with it.
constexpr int kMaxOtherSheets = 4;
// The shares of the improvement moves: repacking some sheets, emptying the weakest sheet into
// the others' waste, and the rest whole orderings. A whole ordering packs every board and
// seldom beats the best layout once the improvement phase is under way, so at the same steps
// the local moves lower the sheets more.
constexpr double kRepackShare = 0.6;
constexpr double kEmptyShare = 0.39;
// How many moves back the walk compares a layout with. Over four search seeds of the bench's
// 1,000 jobs, 200 gave 21 sheets fewer than taking only better layouts; 1 and 500 did worse.
constexpr std::size_t kLateAcceptance = 200;
// A step over plans costs about two fifths of one over sets (4 to 9 ns against 10 to 20 on the
// classic classes), so where the search over sets does not apply, the search over plans takes
// five of its steps for every two of the sets' budget: the same wait for the same work.
constexpr std::uint64_t kPlanSteps = 5;
constexpr std::uint64_t kForSetSteps = 2;

constexpr SplitRule kSplits[] = {SplitRule::ShorterLeftover, SplitRule::MaxArea,
                                 SplitRule::Horizontal,      SplitRule::Vertical,
                                 SplitRule::LongerLeftover,  SplitRule::ShorterAxis,
                                 SplitRule::MinArea,         SplitRule::LongerAxis};
constexpr int kFixedSplits = 6;
constexpr FitRule kFits[] = {FitRule::BestArea, FitRule::BestShortSide, FitRule::BestLongSide};
constexpr SheetChoice kSheetChoices[] = {SheetChoice::FirstFit, SheetChoice::BestFit};

// Sort keys of the base orderings, largest first.
double sortKey(const CutItem& item, int key)
{
    const double a = static_cast<double>(item.first);
    const double b = static_cast<double>(item.second);
    switch (key) {
    case 0: return a * b;
    case 1: return std::max(a, b);
    case 2: return a + b;
    case 3: return a;
    case 4: return b;
    default: return std::min(a, b);
    }
}
constexpr int kKeys = 6;

} // namespace

CutSolver::CutSolver(const CutProblem& problem)
    : m_problem(problem), m_packer(problem), m_partPacker(m_part), m_cutter(problem.kerf),
      m_weights(problem.items.size(), 1.0)
{
    m_orders = baseOrders();
    // With offcuts a layout of more sheets can consume less material, so the count alone
    // cannot end the search.
    if (problem.stocks.size() == 1)
        m_lowerBound = CutBound(problem).sheets();
}

CutSolution CutSolver::solve(const SolveOptions& options)
{
    m_options = options;
    m_random.seed(options.seed);
    m_deadline = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    m_haveBest = false;
    m_walking = false;
    m_passes = 0;
    m_sinceImproved = 0;
    m_stoppedByClock = false;
    m_firstStep = m_packer.steps();
    m_otherSteps = 0;
    std::fill(m_weights.begin(), m_weights.end(), 1.0);

    runFixedPasses();
    runRandomPasses();
    if (!options.earlierSearch)
        seekFewerSheets();
    CutSolution result = std::move(m_best);
    arrange(result);
    return result;
}

std::vector<std::vector<int>> CutSolver::baseOrders() const
{
    std::vector<std::vector<int>> orders;
    std::vector<int> indexes(m_problem.items.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    for (int key = 0; key < kKeys; ++key) {
        std::vector<int> order = indexes;
        std::stable_sort(order.begin(), order.end(), [&](int l, int r) {
            const double kl = sortKey(m_problem.items[l], key);
            const double kr = sortKey(m_problem.items[r], key);
            if (kl != kr)
                return kl > kr;
            return sortKey(m_problem.items[l], 0) > sortKey(m_problem.items[r], 0);
        });
        orders.push_back(std::move(order));
    }
    return orders;
}

void CutSolver::runFixedPasses()
{
    const std::vector<PackRules> bySheetRules = {
        {SplitRule::ShorterLeftover, FitRule::BestArea, SheetChoice::FirstFit},
        {SplitRule::MaxArea, FitRule::BestShortSide, SheetChoice::FirstFit},
        {SplitRule::Horizontal, FitRule::BestShortSide, SheetChoice::FirstFit},
        {SplitRule::Vertical, FitRule::BestShortSide, SheetChoice::FirstFit},
    };
    m_packer.packBySheet(m_orders, bySheetRules, m_trial);
    consider(m_trial);
    for (const SheetChoice sheets : kSheetChoices)
        for (const FitRule fit : kFits)
            for (int s = 0; s < kFixedSplits; ++s)
                for (const std::vector<int>& order : m_orders) {
                    if (shouldStop())
                        return;
                    m_packer.packAll(order, {kSplits[s], fit, sheets}, m_trial);
                    consider(m_trial);
                }
}

void CutSolver::runRandomPasses()
{
    std::uniform_int_distribution<int> anyKey(0, kKeys - 1);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    // The emptiest sheet of the last packed layout is favoured in the next ordering; the first
    // takes the best layout so far.
    boostEmptiestSheet(m_best);
    while (!shouldStop()) {
        if (!m_walking && m_haveBest)
            startWalk();
        const double move = chance(m_random);
        if (m_current.sheets.size() > 1 && move < kRepackShare) {
            repackSomeSheets();
            continue;
        }
        if (m_current.sheets.size() > 1 && move < kRepackShare + kEmptyShare) {
            emptyWeakestSheet();
            continue;
        }
        std::vector<std::vector<int>>& orders = m_randomOrders;
        orders.resize(2);
        weightedOrder(anyKey(m_random), 0.2, orders[0]);
        if (chance(m_random) < 0.25) {
            weightedOrder(anyKey(m_random), 0.3, orders[1]);
            m_packer.packBySheet(orders, {randomRules(), randomRules()}, m_trial);
        } else {
            m_packer.packAll(orders[0], randomRules(), m_trial);
        }
        // Before consider, which may take the layout's buffers.
        boostEmptiestSheet(m_trial);
        consider(m_trial);
    }
}

void CutSolver::repackSomeSheets()
{
    const std::vector<int> chosen = pickSheets();
    std::vector<char> taken(m_current.sheets.size(), 0);
    // The part and its packer keep their buffers from one repacking to the next.
    CutProblem& part = m_part;
    part.kerf = m_problem.kerf;
    part.stocks = m_problem.stocks;
    part.items.clear();
    std::vector<int>& original = m_partItems;
    original.clear();
    for (int s : chosen) {
        taken[s] = 1;
        for (const CutPlacement& piece : m_current.sheets[s].pieces) {
            original.push_back(piece.item);
            part.items.push_back(m_problem.items[piece.item]);
        }
    }
    for (std::size_t s = 0; s < m_current.sheets.size(); ++s)
        if (!taken[s])
            --part.stocks[m_current.sheets[s].stock].count;

    GuillotinePacker& packer = m_partPacker;
    packer.reset();
    const std::uint64_t before = packer.steps();
    std::vector<std::vector<int>>& orders = m_partOrders;
    orders.resize(4);
    std::uniform_int_distribution<int> anyKey(0, kKeys - 1);
    for (std::vector<int>& order : orders) {
        const int key = anyKey(m_random);
        std::vector<double>& keys = m_keys;
        keys.resize(part.items.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = sortKey(part.items[i], key);
        order.resize(part.items.size());
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), m_random);
        std::stable_sort(order.begin(), order.end(), [&](int l, int r) { return keys[l] > keys[r]; });
        // A few neighbouring swaps so that repeated tries differ.
        std::uniform_int_distribution<std::size_t> at(0, order.size() - 1);
        for (std::size_t k = 0; k + 1 < order.size() && k < 3; ++k) {
            const std::size_t j = at(m_random);
            std::swap(order[j], order[std::min(j + 1, order.size() - 1)]);
        }
    }
    CutSolution& repacked = m_repacked;
    packer.packBySheet(orders, {randomRules(), randomRules(), randomRules()}, repacked);
    // Setting up a packer for part of the problem costs about a step a board of the part.
    m_otherSteps += packer.steps() - before + packer.boards();
    if (!repacked.unplaced.empty()) {
        reject();
        return;
    }

    // The sheets copied into the buffers of an earlier candidate.
    CutSolution& candidate = m_trial;
    candidate.sheets.resize(m_current.sheets.size() - chosen.size() + repacked.sheets.size());
    std::size_t at = 0;
    for (std::size_t s = 0; s < m_current.sheets.size(); ++s)
        if (!taken[s])
            candidate.sheets[at++] = m_current.sheets[s];
    for (const CutSheet& sheet : repacked.sheets) {
        CutSheet& copy = candidate.sheets[at++];
        copy = sheet;
        for (CutPlacement& piece : copy.pieces)
            piece.item = original[piece.item];
    }
    candidate.unplaced = m_current.unplaced;
    consider(candidate);
}

void CutSolver::emptyWeakestSheet()
{
    // The boards of the weakest sheet go, as many as fit, into the waste of the others; the
    // sheet is dropped once empty.
    const std::vector<int>& byFill = currentSheetsByFill();
    const int weak = byFill.front();
    const std::vector<int> targets(byFill.begin() + 1, byFill.end());
    if (!anyFitsInWaste(m_current.sheets[weak].pieces, targets)) {
        reject();
        return;
    }
    // The copy reuses the buffers of an earlier candidate.
    CutSolution& candidate = m_trial;
    candidate = m_current;
    std::vector<CutPlacement>& rest = m_rest;
    rest = candidate.sheets[weak].pieces;
    moveIntoWaste(candidate, targets, rest);
    CutSheet& left = candidate.sheets[weak];
    left.pieces = rest;
    left.usedArea = 0;
    for (const CutPlacement& piece : rest)
        left.usedArea += piece.rect.area();
    left.waste.clear();
    left.wasteCut = false;
    if (rest.empty())
        candidate.sheets.erase(candidate.sheets.begin() + weak);
    consider(candidate);
}

bool CutSolver::anyFitsInWaste(const std::vector<CutPlacement>& pieces,
                               const std::vector<int>& targets)
{
    // Until a first board moves, every board is tried against the same waste: when none fits
    // anywhere, nothing would move, and the best layout need not be copied to find out. The
    // steps are those the tries would have taken.
    std::uint64_t tries = 0;
    for (int s : targets)
        for (const CutRect& w : m_current.sheets[s].waste) {
            ++tries;
            for (const CutPlacement& piece : pieces) {
                const CutItem& item = m_problem.items[piece.item];
                if ((item.first <= w.w && item.second <= w.h)
                    || (item.rotatable && item.second <= w.w && item.first <= w.h))
                    return true;
            }
        }
    m_otherSteps += tries * pieces.size();
    return false;
}

void CutSolver::moveIntoWaste(CutSolution& solution, const std::vector<int>& targets,
                              std::vector<CutPlacement>& rest)
{
    std::stable_sort(rest.begin(), rest.end(), [](const CutPlacement& l, const CutPlacement& r) {
        return l.rect.area() > r.rect.area();
    });
    std::vector<CutPlacement> stay;
    for (const CutPlacement& piece : rest) {
        const CutItem& item = m_problem.items[piece.item];
        int bestSheet = -1;
        WasteCutter::Fit best;
        for (int s : targets) {
            const std::vector<CutRect>& waste = solution.sheets[s].waste;
            m_otherSteps += waste.size();
            const WasteCutter::Fit fit = WasteCutter::smallestFit(waste, item);
            if (fit.piece >= 0 && (bestSheet < 0 || fit.area < best.area)) {
                bestSheet = s;
                best = fit;
            }
        }
        if (bestSheet < 0) {
            stay.push_back(piece);
            continue;
        }
        CutSheet& sheet = solution.sheets[bestSheet];
        const Length bw = best.turned ? item.second : item.first;
        const Length bh = best.turned ? item.first : item.second;
        sheet.pieces.push_back({piece.item, WasteCutter::takeCorner(sheet.waste, best.piece, bw, bh, m_problem.kerf),
                                best.turned});
        sheet.usedArea += bw * bh;
        sheet.wasteCut = false;
    }
    rest = std::move(stay);
}

const std::vector<int>& CutSolver::currentSheetsByFill()
{
    // Sorted once for every current layout: most tries start from the same one.
    std::vector<int>& byFill = m_currentByFill;
    if (m_byFillOf == m_currentVersion)
        return byFill;
    m_byFillOf = m_currentVersion;
    const CutSolution& solution = m_current;
    byFill.resize(solution.sheets.size());
    std::iota(byFill.begin(), byFill.end(), 0);
    std::stable_sort(byFill.begin(), byFill.end(), [&](int l, int r) {
        const CutSheet& a = solution.sheets[l];
        const CutSheet& b = solution.sheets[r];
        // Fill ratios compared without division: a.used / a.usable < b.used / b.usable.
        const Area au = m_problem.stocks[a.stock].usable().area();
        const Area bu = m_problem.stocks[b.stock].usable().area();
        return Area(a.usedArea) * bu < Area(b.usedArea) * au;
    });
    return byFill;
}

std::vector<int> CutSolver::pickSheets()
{
    // The emptiest sheet and one to four others, the emptier ones more often: repacking more
    // sheets at once frees boards that a pair of sheets holds in place.
    const int n = static_cast<int>(m_current.sheets.size());
    const std::vector<int>& byFill = currentSheetsByFill();
    std::vector<int> chosen = {byFill[0]};
    const int extra = std::min(n - 1, std::uniform_int_distribution<int>(1, kMaxOtherSheets)(m_random));
    while (static_cast<int>(chosen.size()) < extra + 1) {
        std::uniform_real_distribution<double> u(0.0, 1.0);
        const int pick = 1 + static_cast<int>(u(m_random) * u(m_random) * (n - 1));
        const int sheet = byFill[std::min(pick, n - 1)];
        if (std::find(chosen.begin(), chosen.end(), sheet) == chosen.end())
            chosen.push_back(sheet);
    }
    return chosen;
}

void CutSolver::weightedOrder(int key, double noise, std::vector<int>& order)
{
    std::uniform_real_distribution<double> jitter(1.0 - noise, 1.0 + noise);
    const std::size_t n = m_problem.items.size();
    std::vector<double>& keys = m_keys;
    keys.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = sortKey(m_problem.items[i], key) * m_weights[i] * jitter(m_random);
    order.resize(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int l, int r) { return keys[l] > keys[r]; });
}

PackRules CutSolver::randomRules()
{
    std::uniform_int_distribution<int> split(0, static_cast<int>(std::size(kSplits)) - 1);
    std::uniform_int_distribution<int> fit(0, static_cast<int>(std::size(kFits)) - 1);
    std::uniform_int_distribution<int> sheets(0, 1);
    return {kSplits[split(m_random)], kFits[fit(m_random)], kSheetChoices[sheets(m_random)]};
}

void CutSolver::consider(CutSolution& solution)
{
    ++m_passes;
    // Copying and scoring a layout costs about a step a board.
    m_otherSteps += m_problem.items.size();
    std::vector<CutRect>& boards = m_boards;
    for (CutSheet& sheet : solution.sheets) {
        if (sheet.wasteCut)
            continue;
        sheet.waste.clear();
        // A sheet's cuts leave at most about two waste pieces a board.
        sheet.waste.reserve(2 * sheet.pieces.size() + 2);
        boards.clear();
        for (const CutPlacement& piece : sheet.pieces)
            boards.push_back(piece.rect);
        m_otherSteps += boards.size();
        // The packer only makes full cuts; a layout the saw could not cut is never kept.
        if (!m_cutter.cut(m_problem.stocks[sheet.stock].usable(), boards, sheet.waste))
            return;
        sheet.wasteCut = true;
    }
    const CutScore score = CutScore::of(m_problem, solution);
    const bool best = !m_haveBest || score.betterThan(m_bestScore);
    if (best) {
        m_bestScore = score;
        m_haveBest = true;
        m_sinceImproved = 0;
    } else {
        ++m_sinceImproved;
    }
    if (!m_walking) {
        if (best)
            std::swap(m_best, solution);
        return;
    }
    const bool accepted = best || acceptable(score);
    if (best)
        m_best = solution;
    if (accepted) {
        std::swap(m_current, solution);
        m_currentScore = score;
        ++m_currentVersion;
    }
    noteWalk();
}

bool CutSolver::acceptable(const CutScore& score) const
{
    // The walk may take a layout of the same sheets and boards that is less concentrated than
    // the current one, but not less than the current layout was some moves ago: it leaves a
    // layout no single move improves without drifting far from the best.
    if (score.betterThan(m_currentScore))
        return true;
    if (score.unplaced != m_currentScore.unplaced || score.unplacedArea != m_currentScore.unplacedArea
        || score.consumedArea != m_currentScore.consumedArea)
        return false;
    return score.concentration >= m_history[m_walkStep % m_history.size()];
}

void CutSolver::noteWalk()
{
    m_history[m_walkStep % m_history.size()] = m_currentScore.concentration;
    ++m_walkStep;
}

void CutSolver::startWalk()
{
    m_current = m_best;
    m_currentScore = m_bestScore;
    ++m_currentVersion;
    m_history.assign(kLateAcceptance, m_currentScore.concentration);
    m_walkStep = 0;
    m_walking = true;
}

void CutSolver::reject()
{
    ++m_passes;
    m_otherSteps += m_problem.items.size();
    ++m_sinceImproved;
    if (m_walking)
        noteWalk();
}

void CutSolver::boostEmptiestSheet(const CutSolution& solution)
{
    for (int item : solution.unplaced)
        m_weights[item] *= 1.5;
    if (solution.sheets.empty())
        return;
    const auto emptiest = std::min_element(
        solution.sheets.begin(), solution.sheets.end(), [&](const CutSheet& l, const CutSheet& r) {
            // Fill ratios compared without division: l.used / l.usable < r.used / r.usable.
            const Area lu = m_problem.stocks[l.stock].usable().area();
            const Area ru = m_problem.stocks[r.stock].usable().area();
            return Area(l.usedArea) * ru < Area(r.usedArea) * lu;
        });
    for (const CutPlacement& piece : emptiest->pieces)
        m_weights[piece.item] *= 1.3;
    const double top = *std::max_element(m_weights.begin(), m_weights.end());
    if (top > 1e12)
        for (double& w : m_weights)
            w /= top;
}

bool CutSolver::shouldStop()
{
    if (m_options.onPass)
        m_options.onPass(steps());
    // A stop asked for before the first layout still lets one pass place the boards.
    if (m_haveBest && m_options.stop && m_options.stop->load(std::memory_order_relaxed))
        return true;
    if (m_passes >= m_options.maxPasses || steps() >= m_options.steps)
        return true;
    if (Clock::now() >= m_deadline) {
        m_stoppedByClock = true;
        return true;
    }
    if (!m_haveBest)
        return false;
    const bool atBound = static_cast<long>(m_best.sheets.size()) <= m_lowerBound;
    return atBound && m_sinceImproved >= kPatienceAtBound;
}

void CutSolver::seekFewerSheets()
{
    // Only the count can still fall: the layout found so far stands unless one of fewer sheets
    // turns up. The search over plans goes first; the search over sets takes up where it stops.
    if (m_lowerBound < 0 || !m_haveBest || m_stoppedByClock)
        return;
    FewerSheetsSearch plans(m_problem);
    SheetSetSearch sets(m_problem);
    const std::uint64_t plansOwn = m_options.fewerSheetsSteps;
    std::uint64_t plansLeft = plansOwn;
    std::uint64_t setsLeft = m_options.sheetSetSteps;
    // Sheets of many boards each: the search over plans takes the other's steps too.
    const bool plansTakeSets = !SheetSetSearch::applies(m_best);
    if (plansTakeSets) {
        plansLeft += setsLeft / kForSetSteps * kPlanSteps;
        setsLeft = 0;
    }
    // Progress counts steps of the budget, the plans' beyond their own at the rate they took.
    const std::uint64_t before = steps();
    const auto budgetDone = [&] {
        const std::uint64_t done = plans.steps();
        const std::uint64_t beyond = done > plansOwn ? done - plansOwn : 0;
        return before + (done - beyond) + (plansTakeSets ? beyond / kPlanSteps * kForSetSteps : beyond) + sets.steps();
    };
    CutSolution found;
    const auto stop = [&] { return stopAsked(budgetDone()); };
    const auto tryOne = [&](auto& search, std::uint64_t& left) {
        if (left == 0)
            return false;
        const std::uint64_t before = search.steps();
        const bool fewer = search.run(m_best, left, m_random, stop, found);
        const std::uint64_t used = search.steps() - before;
        m_otherSteps += used;
        left -= std::min(used, left);
        return fewer;
    };
    while (static_cast<long>(m_best.sheets.size()) > m_lowerBound && !m_stoppedByClock) {
        const std::size_t sheets = m_best.sheets.size();
        if (!tryOne(plans, plansLeft) && !tryOne(sets, setsLeft))
            return;
        consider(found);
        if (m_best.sheets.size() >= sheets)
            return;
    }
}

bool CutSolver::stopAsked(std::uint64_t stepsNow)
{
    if (m_options.onPass)
        m_options.onPass(stepsNow);
    if (m_options.stop && m_options.stop->load(std::memory_order_relaxed))
        return true;
    if (Clock::now() >= m_deadline) {
        m_stoppedByClock = true;
        return true;
    }
    return false;
}

void CutSolver::arrange(CutSolution& solution) const
{
    // Sheets in stock order (offcuts first), the fullest first, so the emptiest comes last.
    std::stable_sort(solution.sheets.begin(), solution.sheets.end(),
                     [](const CutSheet& l, const CutSheet& r) {
                         if (l.stock != r.stock)
                             return l.stock < r.stock;
                         return l.usedArea > r.usedArea;
                     });
    std::vector<long> next(m_problem.stocks.size(), 0);
    for (CutSheet& sheet : solution.sheets)
        sheet.id = m_problem.stocks[sheet.stock].firstId + next[sheet.stock]++;
}

} // namespace cut
