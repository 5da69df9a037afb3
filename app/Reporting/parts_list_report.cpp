/*
 * Runs the parts list queries over one fixed range of column ids and answers cell values. Four
 * size columns are not taken from the query row: value uses the row's key as a board id and looks
 * the size up in a map measured from the current project. That map is filled on the first such
 * lookup and then kept for the life of the report object, so later changes to the model do not
 * show in it.
 */
#include "Reporting/parts_list_report.h"

#include "Reporting/fixed_report_configuration.h"

#include "commands/Rounding.h"
#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"

namespace reporting {
namespace {

constexpr int kFirstId = 1;
constexpr int kEndId = 36;

// The sheet size (length, width) of the board's extended box, rounded to the unit grid.
std::pair<double, double> sheetSize(const CBoard& board, bool outlineOnly)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board.getExtBBox(origin, size, outlineOnly);
    const auto sides = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(
        board.getBoardThicknessDirection(), board.getBoardGrainDirection(), size);
    return {Rounding::UnitRound(sides.first), Rounding::UnitRound(sides.second)};
}

} // namespace

parts_list_report::parts_list_report(CDatabase* database) : reports_base(ePartsListReport, {0}, database) {}

QSqlQuery parts_list_report::execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                                           const QString& filter, QString* error)
{
    return reports_base::execute_query(fields, orderings, filter, kFirstId, kEndId, error);
}

QSqlQuery parts_list_report::execute_information_query(QString*)
{
    return run_columns(id_range(kFirstId, kEndId));
}

report_configuration* parts_list_report::get_default_configuration() const
{
    return new fixed_report_configuration("Default configuration", {"Assembly", "Name", "Width", "Height", "Depth"},
                                          {});
}

QVariant parts_list_report::value(const QSqlQuery& query, int columnIndex, const QString& columnName, int keyIndex)
{
    // The names must equal the column names passed in exactly; any other column falls through to
    // the query's own value.
    static const std::map<QString, ColumnType> modelSizes = {{"Part Width", ColumnType::PartWidth},
                                                             {"Part Length", ColumnType::PartLength},
                                                             {"Cut Width", ColumnType::CutWidth},
                                                             {"Cut Length", ColumnType::CutLength}};
    const auto size = modelSizes.find(columnName);
    if (size == modelSizes.end())
        return query.value(columnIndex);
    const QVariant key = query.value(keyIndex);
    // A row without a board id cannot be matched to the model, so it shows what the query
    // returned.
    if (key.isNull())
        return query.value(columnIndex);
    return board_value(key.toInt(), size->second);
}

double parts_list_report::board_value(int boardId, ColumnType type)
{
    fill_board_values();
    // An id with no board in the map gets a default board_sizes, so all four of its sizes read
    // 0.0.
    const board_sizes sizes = m_boardValues.count(boardId) ? m_boardValues.at(boardId) : board_sizes();
    switch (type) {
    case ColumnType::PartWidth: return sizes.partWidth;
    case ColumnType::PartLength: return sizes.partLength;
    case ColumnType::CutWidth: return sizes.cutWidth;
    case ColumnType::CutLength: return sizes.cutLength;
    }
    return 0.0;
}

void parts_list_report::fill_board_values()
{
    if (m_filled)
        return;
    // Set before the project is looked up, so a call without a current project also counts as the
    // one filling.
    m_filled = true;
    CProject* project = CProject::getCurrentProject();
    if (!project)
        return;
    project->forEachChild([this](IEntity& entity) {
        const auto* board = dynamic_cast<const CBoard*>(&entity);
        if (board) {
            const auto part = sheetSize(*board, true);
            const auto cut = sheetSize(*board, false);
            // The braces follow the declaration order of board_sizes, length before width, as
            // sheetSize returns them: a part of (600, 300) gives partLength 600 and partWidth 300.
            // Reordering those fields would silently swap sizes.
            m_boardValues[board->getId()] = {part.first, part.second, cut.first, cut.second};
        }
        return true;
    });
}

} // namespace reporting
