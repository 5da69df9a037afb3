#include "Zav2UZ.h"

#include "CutSolver.h"

#include <QDebug>

#include <algorithm>

namespace {

// Ten times the largest length a caller hands over; anything longer is refused, so that sums
// of a few lengths and the area of a sheet stay exact in 64 bits.
constexpr long kMaxLength = 2147483647L;
constexpr long kMaxReservedBoards = 1L << 16;
// The work of a full search: a base and a share per board, in packing steps.
constexpr double kBaseSteps = 3.0e5;
constexpr double kStepsPerBoard = 1.0e5;
// The searches for fewer sheets may take these many times the work of the full search more,
// when the layout found has more sheets than the bound: the search over plans once, the search
// over which boards share a sheet three times, which keeps the longest of the classic classes'
// jobs near 0.75 s on one core. The plans alone at four times left five sheets more on the
// classic set; the sets' share matters more than the plans'.
constexpr double kFewerSheetsShare = 1.0;
constexpr double kSheetSetShare = 3.0;
// The sets' share where the search over plans takes it, on jobs of more boards than below: as
// many steps as it took before the set fit became quicker, the same wait for the same sheets.
constexpr double kSheetSetShareToPlans = 2.5;
// Its work grows with the boards up to a job of this many: beyond, a sheet fewer is one of many
// and the wait for it would grow with no gain to speak of.
constexpr std::size_t kFewerSheetsBoards = 100;
// A step takes 10 to 60 ns in an optimised build, by job (a wardrobe's are the dearest), and
// up to half a microsecond with sanitizers on a machine whose every core is busy twice over;
// the cap allows 10 microseconds. A user ends a search that runs away with Cancel.
constexpr double kCapBaseSeconds = 1.0;
constexpr double kCapSecondsPerStep = 1.0e-5;
// onProgress at most this often: a pass of a large job takes a few milliseconds.
constexpr qint64 kProgressIntervalMs = 50;
constexpr int kPerMille = 1000;

long clampLength(long value)
{
    return std::clamp(value, 0L, kMaxLength);
}

bool isLength(long value)
{
    return value > 0 && value <= kMaxLength;
}

void put(long* out, long value)
{
    if (out)
        *out = value;
}

} // namespace

Zav2UZ::Zav2UZ(QObject* parent) : IOptimizer(parent) {}

// The level scales the search time; 0 asks for a single constructive pass.
long Zav2UZ::set_OptimizationLevel(long level)
{
    m_level = std::clamp(level, 0L, 100L);
    return 0;
}

long Zav2UZ::setBladeWidth(long width)
{
    m_problem.kerf = clampLength(width);
    return 0;
}

long Zav2UZ::setNumberOfBoardsToCut(long count)
{
    m_problem.items.reserve(static_cast<std::size_t>(std::clamp(count, 0L, kMaxReservedBoards)));
    return 0;
}

long Zav2UZ::setNumberOfAvailableMaterialSheets(long)
{
    // A new problem; sheets are inserted one by one and held per run of equal sheets, so the
    // announced count needs no storage.
    m_problem = cut::CutProblem();
    m_solution = cut::CutSolution();
    m_stop = false;
    return 0;
}

long Zav2UZ::getNumberOfUsedRepositoryItems()
{
    return static_cast<long>(m_solution.sheets.size());
}

long Zav2UZ::StartGuillotine()
{
    cut::CutSolver solver(m_problem);
    cut::SolveOptions options = searchOptions(m_problem.items.size(), m_level);
    options.stop = &m_stop;
    options.onPass = [this, &options](std::uint64_t steps) { onPass(steps, options); };
    m_progress = 0;
    m_lastProgress = 0;
    m_clock.start();
    m_solution = solver.solve(options);
    m_progress = kPerMille;
    report(solver, options);
    emit onFinish();
    return 0;
}

void Zav2UZ::requestStop()
{
    m_stop = true;
}

int Zav2UZ::progress() const
{
    return m_progress;
}

// Progress is the larger of the steps' and the time cap's share, so a search slowed by the
// machine still moves the bar.
void Zav2UZ::onPass(std::uint64_t steps, const cut::SolveOptions& options)
{
    const qint64 elapsed = m_clock.elapsed();
    const std::uint64_t all = options.allSteps();
    const double bySteps = all ? static_cast<double>(steps) / static_cast<double>(all) : 1.0;
    const double byTime = options.seconds > 0 ? elapsed / 1000.0 / options.seconds : 1.0;
    m_progress = static_cast<int>(std::min(1.0, std::max(bySteps, byTime)) * kPerMille);
    if (elapsed - m_lastProgress < kProgressIntervalMs)
        return;
    m_lastProgress = elapsed;
    emit onProgress();
}

double Zav2UZ::timeCap(std::uint64_t steps)
{
    return kCapBaseSeconds + kCapSecondsPerStep * static_cast<double>(steps);
}

cut::SolveOptions Zav2UZ::searchOptions(std::size_t boards, long level)
{
    cut::SolveOptions options;
    options.steps = stepBudget(boards, level);
    const std::size_t sized = std::min(boards, kFewerSheetsBoards);
    const double fewerSheetsBase = static_cast<double>(stepBudget(sized, level));
    // Beyond a job of that many boards a set's step costs more (longer lists of sizes to keep),
    // so the search over plans takes the sets' share too.
    const bool bySets = boards <= kFewerSheetsBoards;
    const double plansShare = kFewerSheetsShare + (bySets ? 0.0 : kSheetSetShareToPlans);
    options.fewerSheetsSteps = level == 0 ? 0 : static_cast<std::uint64_t>(plansShare * fewerSheetsBase);
    options.sheetSetSteps = level == 0 || !bySets ? 0 : static_cast<std::uint64_t>(kSheetSetShare * fewerSheetsBase);
    options.seconds = timeCap(options.allSteps());
    if (level == 0)
        options.maxPasses = 1;
    return options;
}

std::uint64_t Zav2UZ::stepBudget(std::size_t boards, long level)
{
    const double full = kBaseSteps + kStepsPerBoard * static_cast<double>(boards);
    return static_cast<std::uint64_t>(full * static_cast<double>(level) / 100.0);
}

void Zav2UZ::report(const cut::CutSolver& solver, const cut::SolveOptions& options) const
{
    for (int index : m_solution.unplaced) {
        const cut::CutItem& item = m_problem.items[index];
        qWarning().noquote() << QStringLiteral("Cutting: board %1 of %2 x %3 fits on no sheet and is left out")
                                    .arg(item.id).arg(item.first).arg(item.second);
    }
    if (solver.stoppedByClock())
        qWarning().noquote()
            << QStringLiteral("Cutting: the search for %1 boards reached its time cap of %2 s after %3 of %4 "
                              "steps; the layout may differ from run to run")
                   .arg(m_problem.items.size()).arg(options.seconds).arg(solver.steps()).arg(options.allSteps());
    qDebug().noquote() << QStringLiteral("Cutting: %1 boards on %2 sheets in %3 steps")
                              .arg(m_problem.items.size()).arg(m_solution.sheets.size()).arg(solver.steps());
}

long Zav2UZ::insertBoard(long id, long first, long second, long rotatable, long secondId,
                         long reserved)
{
    cut::CutItem item;
    item.id = id;
    item.secondId = secondId;
    item.reserved = reserved;
    // A side out of range makes a board that fits nowhere, so it is left out of the solution.
    item.first = isLength(first) ? first : 0;
    item.second = isLength(second) ? second : 0;
    item.rotatable = rotatable != 0;
    m_problem.items.push_back(item);
    return static_cast<long>(m_problem.items.size());
}

long Zav2UZ::insertMaterialSheet(long id, long first, long second, long trim1, long trim2,
                                 long trim3, long trim4, long reserved1, long reserved2,
                                 long reserved3)
{
    cut::CutStock stock;
    stock.firstId = id;
    stock.count = 1;
    stock.first = isLength(first) ? first : 0;
    stock.second = isLength(second) ? second : 0;
    const long trims[4] = {trim1, trim2, trim3, trim4};
    for (int i = 0; i < 4; ++i)
        stock.trims[i] = clampLength(trims[i]);
    stock.reserved[0] = reserved1;
    stock.reserved[1] = reserved2;
    stock.reserved[2] = reserved3;

    if (!m_problem.stocks.empty()) {
        cut::CutStock& last = m_problem.stocks.back();
        const bool same = last.first == stock.first && last.second == stock.second
            && std::equal(last.trims, last.trims + 4, stock.trims)
            && std::equal(last.reserved, last.reserved + 3, stock.reserved);
        if (same && id == last.firstId + last.count) {
            ++last.count;
            return 0;
        }
    }
    m_problem.stocks.push_back(stock);
    return 0;
}

long Zav2UZ::getMaterialSheetInfo(long id, long* first, long* second, long* trim1, long* trim2,
                                  long* trim3, long* trim4, long* reserved1, long* reserved2,
                                  long* reserved3)
{
    const cut::CutStock* stock = stockOf(id);
    const cut::CutStock none;
    const cut::CutStock& s = stock ? *stock : none;
    put(first, s.first);
    put(second, s.second);
    put(trim1, s.trims[0]);
    put(trim2, s.trims[1]);
    put(trim3, s.trims[2]);
    put(trim4, s.trims[3]);
    put(reserved1, s.reserved[0]);
    put(reserved2, s.reserved[1]);
    put(reserved3, s.reserved[2]);
    return stock ? 0 : -1;
}

long Zav2UZ::getUsedBoardsInMaterialSheet(long sheet, long* count, long* usedArea,
                                          long* sheetArea)
{
    const cut::CutSheet* used = usedSheet(sheet);
    put(count, used ? static_cast<long>(used->pieces.size()) : 0);
    put(usedArea, used ? used->usedArea : 0);
    put(sheetArea, used ? m_problem.stocks[used->stock].area() : 0);
    return used ? 0 : -1;
}

long Zav2UZ::getNumberOfWastePiecesInMaterialSheet(long sheet, long* count, long* wasteArea,
                                                   long* largestArea)
{
    const cut::CutSheet* used = usedSheet(sheet);
    long total = 0;
    long largest = 0;
    if (used) {
        for (const cut::CutRect& piece : used->waste) {
            total += piece.area();
            largest = std::max(largest, piece.area());
        }
    }
    put(count, used ? static_cast<long>(used->waste.size()) : 0);
    put(wasteArea, total);
    put(largestArea, largest);
    return used ? 0 : -1;
}

long Zav2UZ::getBoardInfoInMaterialSheet(long sheet, long board, long* x1, long* y1, long* x2,
                                         long* y2, long* rotated, long* secondId, long* id,
                                         long* reserved, long* insertIndex)
{
    const cut::CutSheet* used = usedSheet(sheet);
    const bool valid = used && board >= 0 && board < static_cast<long>(used->pieces.size());
    const cut::CutPlacement piece = valid ? used->pieces[board] : cut::CutPlacement();
    const cut::CutItem item = valid ? m_problem.items[piece.item] : cut::CutItem();
    put(x1, piece.rect.x);
    put(y1, piece.rect.y);
    put(x2, piece.rect.right());
    put(y2, piece.rect.top());
    put(rotated, piece.rotated ? 1 : 0);
    put(secondId, item.secondId);
    put(id, item.id);
    put(reserved, item.reserved);
    put(insertIndex, valid ? piece.item : 0);
    return valid ? 0 : -1;
}

long Zav2UZ::getWastePieceInfoInMaterialSheet(long sheet, long piece, long* x1, long* y1,
                                              long* x2, long* y2, long* unused1, long* unused2)
{
    const cut::CutSheet* used = usedSheet(sheet);
    const bool valid = used && piece >= 0 && piece < static_cast<long>(used->waste.size());
    const cut::CutRect rect = valid ? used->waste[piece] : cut::CutRect();
    put(x1, rect.x);
    put(y1, rect.y);
    put(x2, rect.right());
    put(y2, rect.top());
    put(unused1, 0);
    put(unused2, 0);
    return valid ? 0 : -1;
}

long Zav2UZ::getUsedMaterialSheetId(long sheet, long* id, long* stockIndex)
{
    const cut::CutSheet* used = usedSheet(sheet);
    put(id, used ? used->id : 0);
    put(stockIndex, used ? used->stock : 0);
    return used ? 0 : -1;
}

const cut::CutSheet* Zav2UZ::usedSheet(long sheet) const
{
    if (sheet < 0 || sheet >= static_cast<long>(m_solution.sheets.size()))
        return nullptr;
    return &m_solution.sheets[sheet];
}

const cut::CutStock* Zav2UZ::stockOf(long id) const
{
    for (const cut::CutStock& stock : m_problem.stocks)
        if (id >= stock.firstId && id - stock.firstId < stock.count)
            return &stock;
    return nullptr;
}
