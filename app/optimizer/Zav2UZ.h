#pragma once

#include "CutProblem.h"
#include "CutSolution.h"
#include "IOptimizer.h"

#include <QElapsedTimer>

#include <atomic>

namespace cut {
class CutSolver;
struct SolveOptions;
} // namespace cut

// The cutting engine: collects one problem, solves it with guillotine cuts and answers the
// queries about the solution until the next problem is announced.
class Zav2UZ : public IOptimizer
{
    Q_OBJECT
public:
    explicit Zav2UZ(QObject* parent = nullptr);

    long set_OptimizationLevel(long level) override;
    long setBladeWidth(long width) override;
    long setNumberOfBoardsToCut(long count) override;
    long setNumberOfAvailableMaterialSheets(long count) override;
    long getNumberOfUsedRepositoryItems() override;
    long StartGuillotine() override;
    long insertBoard(long id, long first, long second, long rotatable, long secondId,
                     long reserved) override;
    long insertMaterialSheet(long id, long first, long second, long trim1, long trim2, long trim3,
                             long trim4, long reserved1, long reserved2, long reserved3) override;
    long getMaterialSheetInfo(long id, long* first, long* second, long* trim1, long* trim2,
                              long* trim3, long* trim4, long* reserved1, long* reserved2,
                              long* reserved3) override;
    long getUsedBoardsInMaterialSheet(long sheet, long* count, long* usedArea,
                                      long* sheetArea) override;
    long getNumberOfWastePiecesInMaterialSheet(long sheet, long* count, long* wasteArea,
                                               long* largestArea) override;
    long getBoardInfoInMaterialSheet(long sheet, long board, long* x1, long* y1, long* x2,
                                     long* y2, long* rotated, long* secondId, long* id,
                                     long* reserved, long* insertIndex) override;
    long getWastePieceInfoInMaterialSheet(long sheet, long piece, long* x1, long* y1, long* x2,
                                          long* y2, long* unused1, long* unused2) override;
    long getUsedMaterialSheetId(long sheet, long* id, long* stockIndex) override;
    void requestStop() override;
    int progress() const override;

    // The safety cap on the time of a search with this budget of steps: far above what the
    // steps take, so that the budget alone ends a search and a layout never depends on the
    // machine's speed or load.
    static double timeCap(std::uint64_t steps);
    // The budget and cap of a search for n boards at a level, without stop or progress.
    static cut::SolveOptions searchOptions(std::size_t boards, long level);

private:
    // The work of the search for n boards at a level.
    static std::uint64_t stepBudget(std::size_t boards, long level);
    void report(const cut::CutSolver& solver, const cut::SolveOptions& options) const;
    const cut::CutSheet* usedSheet(long sheet) const;
    const cut::CutStock* stockOf(long id) const;
    void onPass(std::uint64_t steps, const cut::SolveOptions& options);

    cut::CutProblem m_problem;
    cut::CutSolution m_solution;
    long m_level = 100;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_progress{0};
    QElapsedTimer m_clock;
    qint64 m_lastProgress = 0;
};
