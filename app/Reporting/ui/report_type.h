#pragma once

namespace reporting {

// The kind of a report dialog.
enum report_type
{
    parts_list_report_type = 0,
    purchase_list_report_type = 1,
    edge_banding_report_type = 2,
    export_preview_report_type = 3
};

} // namespace reporting
