#include "Reporting/ui/PurchaseListWizard.h"

#include "Reporting/purchase_list_report.h"
#include "Reporting/ui/ReportDialog.h"
#include "Reporting/ui/report_type.h"
#include "ui/dialogs/ModalDialogs.h"

namespace reporting {

void openPurchaseListWizard(QWidget* parent)
{
    purchase_list_report report;
    ReportDialog wizard(parent);
    wizard.setReport(&report, purchase_list_report_type);
    ModalDialogs::exec(wizard);
}

} // namespace reporting
