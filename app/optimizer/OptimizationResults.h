#pragma once

#include "COptimizedPiece.h"
#include "OptimizationGroup.h"

#include <QList>

#include <set>
#include <utility>
#include <vector>

class IMaterial;

// The sheets of a run, in the engine's used-sheet order: every per-sheet vector holds one
// entry per sheet. Lengths are in the project's unit.
class OptimizationResults
{
public:
    // Material type that lets every sheet through, with or without a material.
    static constexpr int kAllMaterialTypes = 4;

    void Clear();
    int count() const;
    // Distinct set identifiers over all pieces; waste pieces do not count.
    int boardsNumber() const;
    // Those identifiers: one walk over the pieces, for a caller that looks up many boards.
    std::set<ItemIdentifier> placedBoards() const;
    // Pieces over all sheets with that identifier.
    int boardCount(const ItemIdentifier& identifier) const;
    double usedRatio(int sheet) const;
    // The model's material of the sheet's stock size, or null when the model has none.
    const IMaterial* sheetTexture(int sheet) const;
    void addSheetPieces(const std::vector<COptimizedPiece>& pieces);
    // Whether the sheet was cut from one of its group's offcuts, which the user owns: its sides
    // match an offcut's, either way round, within kSheetSizeTolerance or the engine's grid step
    // when that is coarser. Every other sheet is stock to buy.
    bool isOffcut(int sheet) const;
    // The sheet's cost: its stock's cost per unit, nothing for an offcut.
    double sheetCost(int sheet) const;
    static constexpr double kSheetSizeTolerance = 0.001;

    // The sheets whose material has the type (every sheet for kAllMaterialTypes), with their
    // indexes here. The material group does not take part.
    void Filter(OptimizationResults& output, int materialType, int materialGroup,
                QList<int>* indexes = nullptr) const;
    // The sheets whose material's type is one of the allowed types.
    void filter(OptimizationResults& output, const QList<int>& allowedTypes, int materialGroup,
                QList<int>* indexes = nullptr) const;

    // First and second side of each sheet.
    std::vector<std::pair<double, double>> sheetSizes;
    double usedArea = 0.0;
    double totalArea = 0.0;
    std::vector<double> sheetUsedAreas;
    std::vector<OptimizationGroup> sheetGroups;
    // Placed boards in the engine's order, then waste pieces.
    std::vector<std::vector<COptimizedPiece>> sheetPieces;

private:
    template <class Keep>
    void copySheets(OptimizationResults& output, QList<int>* indexes, Keep keep) const;
    void appendSheetOf(const OptimizationResults& source, int sheet);
};
