/*
 * Holds the fixed table that ties a column id to its display title and its SQL expression, and
 * answers questions about columns from it. A report kind selects a half-open id range in
 * nameRange, and vocabulary walks that range through columnIndex2Name to build the map from title
 * to SQL. The remaining functions work on titles alone and decide how a column's figures are
 * treated. Titles therefore act as keys between these functions, and a changed title has to be
 * changed in each list that names it.
 */
#include "Reporting/CReportTableProvider.h"

#include "Model/eUnits.h"

#include <QSet>

#include <array>

namespace reporting {
namespace {

// One table row: the title shown to the user and the SQL that yields the column, which may be a
// plain field, a CASE or a whole subquery.
struct ColumnText
{
    int id;
    const char* display;
    const char* sql;
};

// Kinds without a report (optimized layouts, material, personnel, machines, customers,
// projects) are not in the vocabulary: nothing builds a request on them.
const std::array<ColumnText, 57> kColumns = {{
    {0, "Part #", "parts_list.board_id"},
    {1, "Assembly", "parts_list.assembly_assembly_name"},
    {2, "Sub-assembly", "parts_list.container1"},
    {3, "Sub-detail", "parts_list.container2"},
    {4, "Part Name", "parts_list.board_board_name"},
    {5, "Hole Name", "parts_list.hole_hole_name"},
    {6, "Bottom", "parts_list.bottom"},
    {7, "Left", "parts_list.left"},
    {8, "Front", "parts_list.front"},
    {9, "Container Width", "parts_list.container_width"},
    {10, "Container Height", "parts_list.container_height"},
    {11, "Container Depth", "parts_list.container_depth"},
    {12, "Part Width", "parts_list.part_width"},
    {13, "Part Thickness", "parts_list.part_thickness"},
    {14, "Part Length", "parts_list.part_length"},
    {15, "Cut Thickness", "parts_list.cut_thickness"},
    {16, "Cut Width", "parts_list.cut_width"},
    {17, "Cut Length", "parts_list.cut_length"},
    {18, "Hole Depth", "parts_list.hole_depth"},
    {19, "Hole Width", "parts_list.hole_width"},
    {20, "Hole Height", "parts_list.hole_height"},
    {21, "Hole Diameter", "parts_list.hole_diameter"},
    {22, "Hole A", "parts_list.hole_A"},
    {23, "Hole B", "parts_list.hole_B"},
    {24, "Grain", "parts_list.board_board_grain_direction"},
    {25, "Orientation", "parts_list.board_board_thickness_direction"},
    {26, "Material Type", "parts_list.material_type"},
    {27, "Material Name", "parts_list.material_name"},
    {28, "Edge 1", "parts_list.edge1"},
    {29, "Edge 2", "parts_list.edge2"},
    {30, "Edge 3", "parts_list.edge3"},
    {31, "Edge 4", "parts_list.edge4"},
    {32, "Surface A", "parts_list.surface_a"},
    {33, "Surface B", "parts_list.surface_b"},
    {34, "Notes", "parts_list.notes"},
    {35, "Part Count", "parts_list.board_count"},
    {109, "Material type",
     "CASE mat.material_type WHEN '0' THEN 'Solid Lumber' WHEN '1' THEN 'Sheet Goods' "
     "WHEN '2' THEN 'Other' WHEN '3' THEN 'Objects' ELSE NULL END"},
    {110, "Material name", "mat.material_name"},
    {111, "Thickness", "pl.sheet_thickness"},
    {112, "Width", "pl.sheet_width"},
    {113, "Length", "pl.sheet_length"},
    {114, "Supplier", "pl.sheet_supplier"},
    {115, "Units", "CASE pl.sheet_material_unit WHEN '0' THEN 'Pieces' WHEN '1' THEN 'Boards' WHEN '2' THEN 'Sheets' END"},
    {116, "Cost per unit", "pl.sheet_cost_per_unit"},
    {117, "Cost per vol", "pl.sheet_cost_per_vol"},
    {118, "Total units", "(SELECT COUNT(*) FROM purchase_list c WHERE c.sheet_id = pl.sheet_id AND "
                         "c.sheet_thickness = pl.sheet_thickness AND c.sheet_width = pl.sheet_width AND "
                         "c.sheet_length = pl.sheet_length)"},
    // The totals multiply one sheet's volume by the count of "Total units".
    {119, "Total volume",
     "(SELECT COUNT(*) * pl.sheet_thickness * pl.sheet_width * pl.sheet_length FROM purchase_list c "
     "WHERE c.sheet_id = pl.sheet_id AND c.sheet_thickness = pl.sheet_thickness AND "
     "c.sheet_width = pl.sheet_width AND c.sheet_length = pl.sheet_length) / volume_multiplier"},
    {120, "Total cost per unit",
     "((SELECT COUNT(*) FROM purchase_list c WHERE c.sheet_id = pl.sheet_id AND "
     "c.sheet_thickness = pl.sheet_thickness AND c.sheet_width = pl.sheet_width AND "
     "c.sheet_length = pl.sheet_length) * pl.sheet_cost_per_unit)"},
    {121, "Total cost per vol",
     "((SELECT COUNT(*) * pl.sheet_thickness * pl.sheet_width * pl.sheet_length FROM purchase_list c "
     "WHERE c.sheet_id = pl.sheet_id AND c.sheet_thickness = pl.sheet_thickness AND "
     "c.sheet_width = pl.sheet_width AND c.sheet_length = pl.sheet_length) * pl.sheet_cost_per_vol) "
     "/ volume_multiplier"},
    {122, "Currency", "pl.sheet_currency"},
    {123, "Hidden Size Id", "pl.sheet_size_id"},
    {125, "Band Height", "band_height"},
    {126, "Material Name", "material_name"},
    {127, "Material Id", "material_id"},
    {128, "Band Length", "band_length"},
    {129, "Band Thickness", "band_thickness"},
    {130, "Board Name", "board_board_name"},
}};

// Scans the table because an id is not an array position: ids 36 to 108 and 124 have no entry, so
// id 109 sits at position 36. The pointer refers to the constant table and stays valid; null means
// the id is unknown.
const ColumnText* find(int id)
{
    for (const ColumnText& column : kColumns)
        if (column.id == id)
            return &column;
    return nullptr;
}

} // namespace

// Gives a null string for an id without an entry, which vocabulary relies on to pass over gaps.
// Reading the texts as Latin-1 is enough as long as the table stays plain ASCII.
QString CReportTableProvider::columnIndex2Name(int id, bool display)
{
    const ColumnText* column = find(id);
    if (!column)
        return QString();
    return QString::fromLatin1(display ? column->display : column->sql);
}

// Matches the exact, case-sensitive title. "Band Height" and "Band Thickness" are not in the set;
// edge_banding_report::value turns those into text itself.
bool CReportTableProvider::isSizeColumn(const QString& displayName)
{
    static const QSet<QString> sizes = {
        "Bottom", "Left", "Front", "Container Width", "Container Height", "Container Depth",
        "Part Width", "Part Thickness", "Part Length", "Cut Thickness", "Cut Width", "Cut Length",
        "Hole Depth", "Hole Width", "Hole Height", "Hole Diameter", "Hole A", "Hole B",
        "Width", "Length", "Thickness", "Height", "Piece length", "Piece width",
        "Nominal width", "Nominal length"};
    return sizes.contains(displayName);
}

// Expects the bare title: "Total volume" gives 2, whereas the form with a unit that volumeTitle
// returns is not a key and gives -1. The -1 marks a column without a fixed number of decimals,
// which 0 could not do since it is a valid count.
int CReportTableProvider::figureDecimals(const QString& displayName)
{
    constexpr int kVolumeDecimals = 2;
    constexpr int kMoneyDecimals = 2;
    constexpr int kShareDecimals = 1;
    static const QHash<QString, int> decimals = {
        {"Total volume", kVolumeDecimals},      {"Total cost per unit", kMoneyDecimals},
        {"Total cost per vol", kMoneyDecimals}, {"Used %", kShareDecimals},
        {"Scrap %", kShareDecimals}};
    return decimals.value(displayName, -1);
}

// The second number is one past the last id, so the purchase list covers 109 to 123. The parts
// list starts at 1, which keeps id 0, "Part #", out of its vocabulary. Other kinds get an empty
// range and so an empty vocabulary. A column added to the table shows up in a report only if its
// id falls inside that report's range.
std::pair<int, int> CReportTableProvider::nameRange(int reportType)
{
    switch (reportType) {
    case ePartsListReport:
        return {1, 36};
    case ePurchaseListReport:
        return {109, 124};
    case eEdgeBandingReport:
        return {125, 131};
    default:
        return {0, 0};
    }
}

// A board foot is 144 cubic inches. Two sheets of 1 x 48 x 96 inches hold 9216 cubic inches, and
// 9216 / 144 gives 64 board feet. Other units divide by 1 and stay in cubic millimetres, the unit
// volumeTitle names for them.
int CReportTableProvider::volumeDivisor(int units)
{
    constexpr int kCubicInchesPerBoardFoot = 144;
    return units == eUnits::eImperial ? kCubicInchesPerBoardFoot : 1;
}

// Adds the unit to "Total volume" and returns other titles unchanged. The choice of unit has to
// agree with volumeDivisor, or the heading would name a different unit than the figures are in.
QString CReportTableProvider::volumeTitle(const QString& displayName, int units)
{
    if (displayName != QLatin1String("Total volume"))
        return displayName;
    return units == eUnits::eImperial ? QStringLiteral("Total volume (board feet)")
                                      : QStringLiteral("Total volume (mm\u00B3)");
}

// The range is what keeps equal titles apart: "Material Name" is id 27 with
// parts_list.material_name and also id 126 with material_name. In one common map the later insert
// would replace the earlier one; within a single range each title occurs once.
QHash<QString, QString> CReportTableProvider::vocabulary(int reportType)
{
    QHash<QString, QString> names;
    const auto range = nameRange(reportType);
    for (int id = range.first; id < range.second; ++id) {
        const QString display = columnIndex2Name(id, true);
        if (!display.isEmpty())
            names.insert(display, columnIndex2Name(id, false));
    }
    return names;
}

} // namespace reporting
