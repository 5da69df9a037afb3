/*
 * Runs the purchase list report in a modal dialog; the report is declared first so that it
 * outlives the dialog given its address.
 */
#include "Reporting/ui/PurchaseListWizard.h"

#include "Reporting/purchase_list_report.h"
#include "Reporting/ui/ReportDialog.h"
#include "Reporting/ui/report_type.h"
#include "ui/dialogs/ModalDialogs.h"

namespace reporting {

void openPurchaseListWizard(QWidget* parent, CDatabase* database)
{
    purchase_list_report report(database);
    ReportDialog wizard(parent);
    wizard.setReport(&report, purchase_list_report_type);
    ModalDialogs::exec(wizard);
}

} // namespace reporting
