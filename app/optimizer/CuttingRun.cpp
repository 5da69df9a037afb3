/*
 * Turns material groups into whole-unit cutting jobs, has the engine solve them and adds the
 * answers to the results in project units. The path for a group is prepareGroup, then solve (feed,
 * start, read), then apply. Only the first and last of these use the model's boards; solve works
 * on the numbers and names copied into the job, so preparation must come before it and applying
 * after it. A job and its solution belong together: placements refer to boards by their index in
 * the job, and the job's scale is what converts engine units back.
 */
#include "CuttingRun.h"

#include "IOptimizer.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/IMaterial.h"
#include "Model/eGrainDirection.h"
#include "Model/eUnits.h"
#include "Utilities/FractionEntry.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The scale tried first, which keeps four decimals of a project unit; scaleFor lowers it for long
// lengths.
constexpr double kFirstScale = 10000.0;
constexpr long kOptimizationLevel = 100;
constexpr double kMaxStockLength = IMaterial::kLargestSheetLength;

// Rejects NaN and infinities as well as zero, negative and oversized lengths, so what passes can
// be scaled and compared without further checks.
bool isUsableLength(double length)
{
    return std::isfinite(length) && length > 0.0 && length <= kMaxStockLength;
}

// Rounds down, so a positive length never grows on its way to the engine: 12.34567 at scale 10000
// becomes 123456. A length below one unit becomes 0, which refusalOf looks for in boards.
long toEngine(double length, double scale)
{
    return static_cast<long>(std::floor(length * scale));
}

// Goes from two corners to a position and a size: x1 = 10000 and x2 = 25000 at scale 10000 give x
// = 1.0 and a width of 1.5. The scale must be the one the job was prepared with.
QRectF fromEngine(const CuttingJobPlacement& placed, double scale)
{
    return QRectF(placed.x1 / scale, placed.y1 / scale, (placed.x2 - placed.x1) / scale,
                  (placed.y2 - placed.y1) / scale);
}

// Free functions have no tr of their own, so the translation context is spelled out; texts are
// looked up under this name.
QString tr(const char* text) { return QCoreApplication::translate("CuttingRun", text); }

// A usable stock length as the panels write it, in the stock's units (the project's).
QString lengthText(double length, const HeightWidth& stock)
{
    return Utilities::FractionEntry::lengthText(length, stock.units == eUnits::eImperial);
}

// Whether a board's first side given to the engine is its face length (else its width).
bool lengthFirst(const HeightWidth& stock)
{
    // Sheets go to the engine as (width, height), so with the grain along the length a board's
    // length has to be its second side. sidesOf swaps by this answer and applySheet records it in
    // each piece; both must use the same stock.
    return stock.grainDirection != eGrainDirection::eLength;
}

// The board's sides in the stock's terms: the first across the sheet's width, the second along.
std::pair<double, double> sidesOf(CBoard& board, const HeightWidth& stock)
{
    geometry::Vec3 origin, size;
    board.getExtBBox(origin, size, false);
    auto sides = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(board.getBoardThicknessDirection(),
                                                                        board.getBoardGrainDirection(), size);
    if (!lengthFirst(stock))
        std::swap(sides.first, sides.second);
    return sides;
}

// Turning is allowed as soon as either side of the match has no grain; only a grained board on
// grained stock keeps its direction.
bool isRotatable(const CBoard& board, const HeightWidth& stock)
{
    return stock.grainDirection == eGrainDirection::eNone || board.getBoardGrainDirection() == eNoDimension;
}

// Compares project units with the full stock size, before any trim is taken off. A board of 900 x
// 400 on stock of 500 x 1000 fits only turned, and so only if isRotatable allows it.
bool fitsStock(CBoard& board, const HeightWidth& stock)
{
    const auto [first, second] = sidesOf(board, stock);
    const bool straight = first <= stock.width && second <= stock.height;
    const bool turned = isRotatable(board, stock) && second <= stock.width && first <= stock.height;
    return straight || turned;
}

// The board of the largest area, named when none fits.
CBoard* largestBoard(const std::vector<CBoard*>& boards, const HeightWidth& stock)
{
    CBoard* largest = nullptr;
    // Starting below zero lets even a board of no area be chosen, so the result is null only for
    // an empty list. Of equal areas the first stays.
    double area = -1.0;
    for (CBoard* board : boards) {
        const auto [first, second] = sidesOf(*board, stock);
        if (first * second > area) {
            area = first * second;
            largest = board;
        }
    }
    return largest;
}

} // namespace

// Returns the reason a group can't be cut, or an empty string when it can. The order of the checks
// matters: the stock size has to be known usable before boards are compared with it and before it
// sets the scale.
QString CuttingRun::refusalOf(const OptimizationGroup& group, double bladeWidth, double trimWidth)
{
    const HeightWidth& stock = group.stockSize;
    if (!isUsableLength(stock.thickness))
        return tr("its thickness %1 is not usable").arg(stock.thickness);
    if (group.sizeId < 0 || !isUsableLength(stock.width) || !isUsableLength(stock.height))
        return tr("it has no usable stock size");
    // Boards that fit nowhere are named after the run; a run that can place none is no run.
    const bool anyFits = std::any_of(group.boards.begin(), group.boards.end(),
                                     [&stock](CBoard* board) { return fitsStock(*board, stock); });
    // A group without boards also has none that fits, but largestBoard then gives null and nothing
    // is refused here; prepare drops such a group later because its job has no boards.
    if (CBoard* largest = anyFits ? nullptr : largestBoard(group.boards, stock))
        return tr("its stock size %1 x %2 takes none of its boards, not even \"%3\"")
            .arg(lengthText(stock.width, stock), lengthText(stock.height, stock),
                 QString::fromStdString(largest->getName()));
    // The engine counts whole units: a side that scales to none would be cut as nothing.
    const double scale = scaleFor(std::max({bladeWidth, trimWidth, stock.width, stock.height}));
    for (CBoard* board : group.boards) {
        const auto [first, second] = sidesOf(*board, stock);
        if (toEngine(first, scale) <= 0 || toEngine(second, scale) <= 0)
            return tr("its board \"%1\" is too small to be cut from a stock size of %2 x %3")
                .arg(QString::fromStdString(board->getName()), lengthText(stock.width, stock),
                     lengthText(stock.height, stock));
    }
    return QString();
}

// Divides by ten until the longest length stays within the engine's limit, giving 10000, 1000, 100
// and so on. Passing the longest length of a group is enough, as shorter ones then fit too; each
// step costs one decimal of precision.
double CuttingRun::scaleFor(double longest)
{
    double scale = kFirstScale;
    while (longest * scale > kMaxEngineLength)
        scale /= 10.0;
    return scale;
}

// Gives the jobs in the order of the groups. A group that was refused, or has no checked board
// when only checked ones are wanted, comes back without boards and is dropped, so the result can
// be shorter than the input.
std::vector<CuttingJobGroup> CuttingRun::prepare(const std::vector<OptimizationGroup>& groups, bool checkedOnly,
                                                 const std::vector<ItemIdentifier>& checked, double bladeWidth,
                                                 double trimWidth)
{
    std::vector<CuttingJobGroup> jobs;
    const std::set<ItemIdentifier> checkedSet(checked.begin(), checked.end());
    for (const OptimizationGroup& group : groups) {
        CuttingJobGroup job = prepareGroup(group, checkedOnly, checkedSet, bladeWidth, trimWidth);
        if (!job.boards.empty())
            jobs.push_back(std::move(job));
    }
    return jobs;
}

// Builds one job; a job with no boards means there is nothing to solve. The checked set is used
// only with checkedOnly.
CuttingJobGroup CuttingRun::prepareGroup(const OptimizationGroup& group, bool checkedOnly,
                                         const std::set<ItemIdentifier>& checked, double bladeWidth,
                                         double trimWidth)
{
    CuttingJobGroup job;
    job.group = group;
    const QString refusal = refusalOf(group, bladeWidth, trimWidth);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "Cutting: a group is left out:" << refusal;
        return job;
    }
    const HeightWidth& stock = group.stockSize;
    job.scale = scaleFor(std::max({bladeWidth, trimWidth, stock.width, stock.height}));
    // Set on the job's own copy of the group, which applySheet stores with each sheet, so the
    // scale travels with the results.
    job.group.engineScale = job.scale;
    const double s = job.scale;
    job.blade = toEngine(bladeWidth, s);
    job.trim = toEngine(trimWidth, s);

    // The smallest first side and the smallest second side, starting from the stock size. They may
    // come from different boards: 300 x 900 and 800 x 200 give 300 x 200, so an offcut of 350 x
    // 250 is kept although it holds neither board. This is a coarse filter, not a test of fit.
    double minA = stock.width;
    double minB = stock.height;
    for (CBoard* board : group.boards) {
        CuttingJobBoard entry;
        board->getIdentifier(&entry.identifier);
        // Skipped before the minima are updated, so a board that is not being cut has no say in
        // which offcuts are kept.
        if (checkedOnly && !checked.count(entry.identifier))
            continue;
        entry.board = board;
        entry.assembly = dynamic_cast<CAssembly*>(board->getParent());
        entry.name = QString::fromStdString(board->getName());
        const auto sides = sidesOf(*board, stock);
        minA = std::min(minA, sides.first);
        minB = std::min(minB, sides.second);
        entry.first = toEngine(sides.first, s);
        entry.second = toEngine(sides.second, s);
        entry.rotatable = isRotatable(*board, stock);
        job.boards.push_back(std::move(entry));
    }
    if (job.boards.empty())
        return job;

    // Sides are compared in order: the engine may not turn an offcut.
    for (const auto& offcut : group.offcuts) {
        const long w = toEngine(offcut.first.width(), s);
        const long h = toEngine(offcut.first.height(), s);
        if (w >= toEngine(minA, s) && h >= toEngine(minB, s))
            job.sheets.emplace_back(w, h);
        else
            qInfo().noquote() << "Skipped scrap piece as it's smaller than the smallest board(Optimizer restriction)";
    }
    const std::size_t offcuts = job.sheets.size();
    // One stock sheet per board covers the worst case, where no two boards share a sheet. They
    // follow the offcuts, and feed numbers the sheets in this order.
    job.sheets.insert(job.sheets.end(), job.boards.size(),
                      std::make_pair(toEngine(stock.width, s), toEngine(stock.height, s)));
    qDebug().noquote() << "Available material sheets: " << job.sheets.size() - offcuts << toEngine(stock.width, s)
                       << toEngine(stock.height, s);
    return job;
}

// Cancelling is looked at once, between feeding and starting, and gives an empty solution; a null
// pointer means the run can't be cancelled. The answer is picked up by the onFinish handler while
// StartGuillotine runs, so without that signal the solution stays empty too.
CuttingJobSolution CuttingRun::solve(IOptimizer& engine, const CuttingJobGroup& job, const std::atomic<bool>* cancel)
{
    feed(engine, job);
    if (cancel && *cancel)
        return CuttingJobSolution();
    CuttingJobSolution solution;
    // Direct: a queued call would read the engine after it has moved on to the next group.
    // The guard disconnects also when the engine throws, as the handler refers to this frame.
    struct Disconnect
    {
        QMetaObject::Connection connection;
        ~Disconnect() { QObject::disconnect(connection); }
    } guard{QObject::connect(
        &engine, &IOptimizer::onFinish, &engine, [&] { solution = read(engine); }, Qt::DirectConnection)};
    // The guard was declared after the solution and is therefore destroyed first, so the handler
    // is disconnected while the variable it writes to still exists.
    engine.StartGuillotine();
    return solution;
}

// Loads the engine with numbers only. Sheet ids count up from 0 over offcuts and stock sheets
// alike, and the trim is the same on all four sides.
void CuttingRun::feed(IOptimizer& engine, const CuttingJobGroup& job)
{
    const long n = static_cast<long>(job.boards.size());
    engine.setNumberOfAvailableMaterialSheets(n);
    long id = 0;
    for (const auto& sheet : job.sheets)
        engine.insertMaterialSheet(id++, sheet.first, sheet.second, job.trim, job.trim, job.trim, job.trim, 0, 0, 0);
    engine.setNumberOfBoardsToCut(n);
    for (long j = 0; j < n; ++j) {
        const CuttingJobBoard& board = job.boards[j];
        // The index in job.boards serves as the board's id; read gets it back in the placement,
        // and applySheet uses it to find the board again.
        engine.insertBoard(j, board.first, board.second, board.rotatable ? 1 : 0, j, 0);
        qDebug().noquote() << board.name << board.second << board.first << ", id:" << j;
    }
    engine.setBladeWidth(job.blade);
    engine.set_OptimizationLevel(kOptimizationLevel);
}

// Copies everything out into plain structs, so the solution no longer depends on the engine, which
// may be fed the next job afterwards.
CuttingJobSolution CuttingRun::read(IOptimizer& engine)
{
    CuttingJobSolution solution;
    const long used = engine.getNumberOfUsedRepositoryItems();
    for (long i = 0; i < used; ++i) {
        CuttingJobSheet sheet;
        // The engine's getters fill more outputs than are needed here; the unread slots take the
        // rest.
        long id = 0, stockIndex = 0, unread[7] = {};
        // Two numberings are in play: i counts the used sheets, while the id found here names the
        // inserted sheet. The sheet's size is asked for by id, its boards and waste by i.
        engine.getUsedMaterialSheetId(i, &id, &stockIndex);
        engine.getMaterialSheetInfo(id, &sheet.first, &sheet.second, &unread[0], &unread[1], &unread[2],
                                    &unread[3], &unread[4], &unread[5], &unread[6]);
        long boards = 0, wastes = 0;
        engine.getUsedBoardsInMaterialSheet(i, &boards, &unread[0], &unread[1]);
        engine.getNumberOfWastePiecesInMaterialSheet(i, &wastes, &unread[0], &unread[1]);
        for (long j = 0; j < boards; ++j) {
            CuttingJobPlacement placed;
            long rotated = 0, secondId = 0, reserved = 0, insertIndex = 0;
            engine.getBoardInfoInMaterialSheet(i, j, &placed.x1, &placed.y1, &placed.x2, &placed.y2, &rotated,
                                               &secondId, &placed.id, &reserved, &insertIndex);
            placed.rotated = rotated != 0;
            qDebug().noquote() << "Demands id:" << placed.id << insertIndex;
            sheet.boards.push_back(placed);
        }
        for (long j = 0; j < wastes; ++j) {
            CuttingJobPlacement waste;
            engine.getWastePieceInfoInMaterialSheet(i, j, &waste.x1, &waste.y1, &waste.x2, &waste.y2, &unread[0],
                                                    &unread[1]);
            sheet.waste.push_back(waste);
        }
        solution.sheets.push_back(std::move(sheet));
    }
    return solution;
}

// Adds to the results without clearing them, so the solutions of several jobs can be gathered in
// one object.
void CuttingRun::apply(const CuttingJobGroup& job, const CuttingJobSolution& solution, OptimizationResults& results,
                       const FactsLookup& facts, const PresenceCheck& present)
{
    for (const CuttingJobSheet& sheet : solution.sheets)
        applySheet(job, sheet, results, facts, present);
}

void CuttingRun::applySheet(const CuttingJobGroup& job, const CuttingJobSheet& sheet, OptimizationResults& results,
                            const FactsLookup& facts, const PresenceCheck& present)
{
    const double s = job.scale;
    const double a = sheet.first / s;
    const double b = sheet.second / s;
    // Sizes, groups, used areas and pieces each get one entry per sheet, and entries at the same
    // position describe the same sheet. That holds even when all boards of the sheet are skipped
    // below.
    results.sheetSizes.emplace_back(a, b);
    results.sheetGroups.push_back(job.group);
    results.totalArea += a * b;

    std::vector<COptimizedPiece> pieces;
    double usedArea = 0.0;
    for (std::size_t j = 0; j < sheet.boards.size(); ++j) {
        const CuttingJobPlacement& placed = sheet.boards[j];
        // The id is used as an index on the next step, so one outside the job's boards is passed
        // over.
        if (placed.id < 0 || placed.id >= static_cast<long>(job.boards.size()))
            continue;
        const CuttingJobBoard& board = job.boards[placed.id];
        // Asked before the board's pointer is put into a piece. The warning uses the name copied
        // during preparation and so doesn't touch the board. Without a check, every board counts
        // as present.
        if (present && !present(board)) {
            qWarning().noquote() << "Cutting: board" << board.name << "left the project during the run; left out";
            continue;
        }
        const BoardFacts known = facts ? facts(board.identifier) : BoardFacts();
        COptimizedPiece piece(board.board, board.assembly, placed.rotated);
        piece.lengthAcross = lengthFirst(job.group.stockSize);
        piece.rect = fromEngine(placed, s);
        piece.surfaceIndex = known.surfaceIndex;
        // With no known part number, the place on the sheet is used, counted from 1. It starts
        // again on each sheet, and skipped boards still take up their number: if the second of
        // three is left out, the others are 1 and 3.
        piece.partNumber = known.partNumber ? known.partNumber : static_cast<unsigned>(j + 1);
        piece.updateHoles();
        piece.updateOutline();
        // Counts the boards kept, in project units squared; skipped boards and waste add nothing
        // to the used area.
        usedArea += piece.rect.width() * piece.rect.height();
        pieces.push_back(piece);
    }
    // Waste comes after the boards in the sheet's pieces and is told apart by isBoard.
    for (const CuttingJobPlacement& placed : sheet.waste) {
        COptimizedPiece waste;
        waste.rect = fromEngine(placed, s);
        waste.isBoard = false;
        pieces.push_back(waste);
    }
    results.usedArea += usedArea;
    results.sheetUsedAreas.push_back(usedArea);
    results.addSheetPieces(pieces);
}

// The whole path in one call, for all boards of the groups, solving and applying one job before
// the next is fed to the same engine. No facts are looked up, so part numbers are places on the
// sheet, and boards are not checked for presence, so they must stay alive throughout.
OptimizationResults CuttingRun::run(IOptimizer& engine, const std::vector<OptimizationGroup>& groups,
                                    double bladeWidth, double trimWidth)
{
    OptimizationResults results;
    for (const CuttingJobGroup& job : prepare(groups, false, {}, bladeWidth, trimWidth))
        apply(job, solve(engine, job), results, FactsLookup(), PresenceCheck());
    return results;
}
