#include "OptimizationResults.h"

#include "Model/IMaterial.h"
#include "Model/ModelEnvironment.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// A waste piece's identifier is unset; the project's (type 4) has no ids and still counts.
bool isSet(const ItemIdentifier& identifier)
{
    return identifier.type != eInvalidItem && (identifier.type == eProjectItem || !identifier.ids.empty());
}

} // namespace

void OptimizationResults::Clear()
{
    sheetSizes.clear();
    usedArea = 0.0;
    totalArea = 0.0;
    sheetUsedAreas.clear();
    sheetGroups.clear();
    sheetPieces.clear();
}

int OptimizationResults::count() const
{
    return static_cast<int>(sheetGroups.size());
}

int OptimizationResults::boardsNumber() const
{
    return static_cast<int>(placedBoards().size());
}

std::set<ItemIdentifier> OptimizationResults::placedBoards() const
{
    std::set<ItemIdentifier> distinct;
    for (const auto& pieces : sheetPieces) {
        for (const COptimizedPiece& piece : pieces) {
            if (isSet(piece.identifier))
                distinct.insert(piece.identifier);
        }
    }
    return distinct;
}

int OptimizationResults::boardCount(const ItemIdentifier& identifier) const
{
    int found = 0;
    for (const auto& pieces : sheetPieces)
        found += static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&](const COptimizedPiece& piece) {
            return piece.identifier == identifier;
        }));
    return found;
}

bool OptimizationResults::isOffcut(int sheet) const
{
    const OptimizationGroup& group = sheetGroups[sheet];
    // Sheets come back floored to the engine's grid (48 1/32 at 1/10000 is 48.0312).
    const double gridStep = group.engineScale > 0.0 ? 1.0 / group.engineScale : 0.0;
    const double tolerance = std::max(kSheetSizeTolerance, gridStep);
    const auto same = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    const auto& [first, second] = sheetSizes[sheet];
    return std::any_of(group.offcuts.begin(), group.offcuts.end(), [&](const QPair<QSizeF, int>& offcut) {
        const double w = offcut.first.width();
        const double l = offcut.first.height();
        return (same(w, first) && same(l, second)) || (same(w, second) && same(l, first));
    });
}

double OptimizationResults::sheetCost(int sheet) const
{
    return isOffcut(sheet) ? 0.0 : static_cast<double>(sheetGroups[sheet].stockSize.costPerUnit);
}

double OptimizationResults::usedRatio(int sheet) const
{
    const auto& sides = sheetSizes[sheet];
    return sheetUsedAreas[sheet] / (sides.first * sides.second);
}

const IMaterial* OptimizationResults::sheetTexture(int sheet) const
{
    return ModelEnvironment::getTexture(sheetGroups[sheet].stockSize.materialId);
}

void OptimizationResults::addSheetPieces(const std::vector<COptimizedPiece>& pieces)
{
    sheetPieces.push_back(pieces);
}

void OptimizationResults::Filter(OptimizationResults& output, int materialType, int /*materialGroup*/,
                                 QList<int>* indexes) const
{
    copySheets(output, indexes, [&](int sheet) {
        if (materialType == kAllMaterialTypes)
            return true;
        const IMaterial* material = sheetTexture(sheet);
        return material && material->getTextureType() == materialType;
    });
}

void OptimizationResults::filter(OptimizationResults& output, const QList<int>& allowedTypes,
                                 int /*materialGroup*/, QList<int>* indexes) const
{
    copySheets(output, indexes, [&](int sheet) {
        const IMaterial* material = sheetTexture(sheet);
        return material && allowedTypes.contains(material->getTextureType());
    });
}

// Built apart and then handed over, so that a result may filter into itself.
template <class Keep>
void OptimizationResults::copySheets(OptimizationResults& output, QList<int>* indexes, Keep keep) const
{
    OptimizationResults kept;
    QList<int> keptIndexes;
    for (int sheet = 0; sheet < count(); ++sheet) {
        if (!keep(sheet))
            continue;
        kept.appendSheetOf(*this, sheet);
        keptIndexes.append(sheet);
    }
    output = std::move(kept);
    if (indexes)
        *indexes = keptIndexes;
}

void OptimizationResults::appendSheetOf(const OptimizationResults& source, int sheet)
{
    const auto& sides = source.sheetSizes[sheet];
    sheetSizes.push_back(sides);
    sheetUsedAreas.push_back(source.sheetUsedAreas[sheet]);
    sheetGroups.push_back(source.sheetGroups[sheet]);
    sheetPieces.push_back(source.sheetPieces[sheet]);
    usedArea += source.sheetUsedAreas[sheet];
    totalArea += sides.first * sides.second;
}
