#pragma once

class CDatabase;
class QWidget;

namespace reporting {

// The purchase list wizard over what the purchase list table holds: the optimizer window
// writes its results there first, then opens this. Runs modally; a null database is the
// program's own.
void openPurchaseListWizard(QWidget* parent, CDatabase* database = nullptr);

} // namespace reporting
