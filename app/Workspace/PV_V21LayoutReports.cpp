// The workspace window's optimized layouts report and the page template of printed reports.

#include "Workspace/PV_V21.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "Reporting/ui/CustomizeTemplateDialog.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/optimized-layouts-report/OptimizedLayoutsReportDialog.h"

void PV_V21::onCustomizeReportTrigger()
{
    CustomizeTemplateDialog dialog(this);
    ModalDialogs::exec(dialog);
}

// The report is a window of its own, over no other.
void PV_V21::onOptimizedLayoutsReportTrigger()
{
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    OptimizedLayoutsReportDialog::launch(nullptr);
}
