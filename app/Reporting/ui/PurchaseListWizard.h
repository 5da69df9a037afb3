#pragma once

class QWidget;

namespace reporting {

// The purchase list wizard over what the purchase list table holds: the optimizer window
// writes its results there first, then opens this. Runs modally.
void openPurchaseListWizard(QWidget* parent);

} // namespace reporting
