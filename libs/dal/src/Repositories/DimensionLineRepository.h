#pragma once

#include "Repositories/DimensionLineRow.h"
#include "Repositories/TableRepository.h"

#include <vector>

namespace dal
{
// Each end is stored in five number columns; a line whose end has more numbers is refused,
// since a cut-down end would name a different item.
class DimensionLineRepository : public TableRepository<DimensionLineRow>
{
public:
    static constexpr std::size_t kMaxEndNumbers = 5;

    explicit DimensionLineRepository(IDatabase& database);

    bool save(DimensionLineRow& row);
    bool save(IDatabase& database, DimensionLineRow& row);
    bool getByDimensionDrawingId(int drawingId, std::vector<DimensionLineRow>& rows);
    bool getByDimensionDrawingId(IDatabase& database, int drawingId, std::vector<DimensionLineRow>& rows);
};
} // namespace dal
