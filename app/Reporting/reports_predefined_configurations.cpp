/*
 * Defines report configurations purely as data: each constructor hands its base a title, a list of
 * column names and a second list whose names all occur in the first. There is no other logic, so a
 * report is changed by editing these lists. The names have to equal the provider's display names
 * letter for letter, since reports_base::execute_query refuses a request that names an unknown
 * column.
 */
#include "Reporting/reports_predefined_configurations.h"

namespace reporting {

cutlist_report_configuration::cutlist_report_configuration()
    : fixed_report_configuration("Cutlist report configuration",
                                 {"Assembly", "Sub-assembly", "Part Name", "Cut Thickness", "Cut Width", "Cut Length",
                                  "Material Type", "Material Name", "Notes"},
                                 {"Material Type", "Material Name"})
{
}

// The second list has its own order: "Left" precedes "Bottom" there, while the columns show
// "Bottom" first.
location_report_configuration::location_report_configuration()
    : fixed_report_configuration("Location report configuration",
                                 {"Assembly", "Sub-assembly", "Sub-detail", "Part Name", "Bottom", "Left", "Front",
                                  "Part Width", "Part Length", "Part Thickness", "Grain", "Orientation", "Notes"},
                                 {"Assembly", "Left", "Bottom", "Front"})
{
}

hole_location_report_configuration::hole_location_report_configuration()
    : fixed_report_configuration("Hole location report configuration",
                                 {"Assembly", "Sub-assembly", "Sub-detail", "Part Name", "Hole Name", "Hole Depth",
                                  "Hole Height", "Hole Width", "Hole Diameter", "Hole A", "Hole B"},
                                 {"Assembly"})
{
}

joinery_contour_report_configuration::joinery_contour_report_configuration()
    : fixed_report_configuration("Joinery and contour report configuration",
                                 {"Assembly", "Sub-assembly", "Part Name", "Sub-detail", "#", "Edge 1", "Edge 2",
                                  "Edge 3", "Edge 4", "Surface A", "Surface B"},
                                 {"Assembly"})
{
}

// A column that tells single parts apart, such as "Part Name", would split the rows that "Part
// Count" adds up. In the second list the length comes before the width, the reverse of the column
// order.
duplicates_parts_list_report_configuration::duplicates_parts_list_report_configuration()
    : fixed_report_configuration("Duplicates part list report configuration",
                                 {"Material Type", "Material Name", "Cut Thickness", "Cut Width", "Cut Length",
                                  "Part Count"},
                                 {"Material Type", "Cut Thickness", "Cut Length", "Cut Width"})
{
}

// The title names no report kind, unlike the other five.
edge_banding_report_configuration::edge_banding_report_configuration()
    : fixed_report_configuration("Default configuration",
                                 {"Material Name", "Band Thickness", "Band Height", "Band Length"},
                                 {"Material Name", "Band Thickness", "Band Height"})
{
}

} // namespace reporting
