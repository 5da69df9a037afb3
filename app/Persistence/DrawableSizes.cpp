#include "Persistence/DrawableSizes.h"

#include "Model/IEntity.h"
#include "Utils/EditLimits.h"

#include <array>

namespace {

const char* tableOf(eTable table)
{
    switch (table) {
    case eAssemblyTable: return "assembly";
    case eDoorTable: return "door";
    case eDrawerTable: return "drawer";
    case eHardwareTable: return "hardware";
    case eBoardTable: return "board";
    default: return nullptr;
    }
}

QString sizeMessage(const char* table, int id, const QString& column, double value, const QString& expected)
{
    return DrawableSizes::tr("table \"%1\", row %2, column \"%3\": %4, not %5")
        .arg(QLatin1String(table))
        .arg(id)
        .arg(column, QString::number(value), expected);
}

// The first of the three values outside the range, named by its column; empty when none is.
QString outside(const char* table, const IEntity& entity, const geometry::Vec3& vector,
                const std::array<const char*, 3>& columns, const EditLimits::Range& range, const QString& expected)
{
    const std::array<double, 3> values{vector.x, vector.y, vector.z};
    for (int i = 0; i < 3; ++i) {
        const double value = values[i];
        // A NaN fails every comparison, so it is outside too.
        if (!range.holds(value))
            return sizeMessage(table, entity.getId(), QLatin1String(table) + '_' + columns[i], value, expected);
    }
    return QString();
}

} // namespace

QString DrawableSizes::problemIn(IEntity& root)
{
    QString problem;
    root.forEachChild([&problem](IEntity& entity) {
        const char* table = tableOf(entity.getTable());
        if (!problem.isEmpty() || !table)
            return true;
        const bool isBoard = entity.getTable() == eBoardTable;
        const EditLimits::Range& sizes = isBoard ? EditLimits::kBoardSize : EditLimits::kLength;
        problem = outside(table, entity, entity.getDimensions(), {"height", "width", "depth"}, sizes,
                          tr("a size the views can draw"));
        if (problem.isEmpty())
            problem = outside(table, entity, entity.getCoordinates(), {"bottom", "left", "back"},
                              EditLimits::kPosition, tr("a place the views can draw"));
        return true;
    });
    return problem;
}
