#pragma once

namespace reporting {

// The kind of a report query; only the parts list, the purchase list and edge banding have reports.
enum eReportType
{
    ePartsListReport = 0,
    ePurchaseListReport = 1,
    eOptimizedLayoutsReport = 2,
    eMaterialReport = 3,
    ePersonnelReport = 4,
    eMachinesReport = 5,
    eCustomerInfoReport = 6,
    eProjectWithCustomerReport = 7,
    eEdgeBandingReport = 8
};

} // namespace reporting
