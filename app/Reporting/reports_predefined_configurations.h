#pragma once

#include "Reporting/fixed_report_configuration.h"

namespace reporting {

// The ready-made parts list reports of the main window and the edge banding default.
class cutlist_report_configuration : public fixed_report_configuration
{
public:
    cutlist_report_configuration();
};

class location_report_configuration : public fixed_report_configuration
{
public:
    location_report_configuration();
};

class hole_location_report_configuration : public fixed_report_configuration
{
public:
    hole_location_report_configuration();
};

// Its "#" asks the preview for a row-number column.
class joinery_contour_report_configuration : public fixed_report_configuration
{
public:
    joinery_contour_report_configuration();
};

// None of the grouping columns: identical parts become one row with their count.
class duplicates_parts_list_report_configuration : public fixed_report_configuration
{
public:
    duplicates_parts_list_report_configuration();
};

class edge_banding_report_configuration : public fixed_report_configuration
{
public:
    edge_banding_report_configuration();
};

} // namespace reporting
