#pragma once

class QWidget;

namespace PurchaseListWizard {

// Shows the purchase list report over parent from the table the optimizer has just written.
void open(QWidget* parent);

} // namespace PurchaseListWizard
