#pragma once

#include "Repositories/DimensionDrawingRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
// An owner is stored in five number columns. A longer owner chain cannot be stored faithfully,
// so such a drawing is refused rather than saved under a cut-down, possibly foreign, owner.
class DimensionDrawingRepository : public TableRepository<DimensionDrawingRow>
{
public:
    static constexpr std::size_t kMaxOwnerNumbers = 5;

    explicit DimensionDrawingRepository(IDatabase& database);

    bool save(DimensionDrawingRow& row);
    bool save(IDatabase& database, DimensionDrawingRow& row);
    // The drawings stored under exactly this owner: same kind, same numbers, and NULL in every
    // number column past them, so drawings of items nested in the owner are not returned.
    bool getByIdentifier(IDatabase& database, int changeSource, const std::vector<int>& owner,
                         std::vector<DimensionDrawingRow>& rows);
};
} // namespace dal
