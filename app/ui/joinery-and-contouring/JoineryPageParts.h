#pragma once

#include <QString>

class AbstractSetupPage;
class FractionSpinBox;
class QBoxLayout;
class QLabel;
class QPushButton;
class SetupRowGroup;

// The rows that the joinery pages have in common, built the same way on every page.
namespace JoineryPageParts {

extern const char* const kHorizontalValuesErrorMessage;
extern const char* const kVerticalValuesErrorMessage;

// Value A, B, C along the edge under "Edge Length: ", with "Automatically center Value B".
SetupRowGroup* addLengthGroup(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix = QString());
// Value 1, 2, 3 across the thickness under "Edge Width: ", with "Automatically center Value 2".
SetupRowGroup* addThicknessGroup(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix = QString());

// "Available Depth: " and the Value Z box in the first of three columns.
struct DepthRow
{
    QLabel* total = nullptr;
    QPushButton* caption = nullptr;
    FractionSpinBox* box = nullptr;
};
DepthRow addDepthRow(AbstractSetupPage& page, QBoxLayout& layout, bool withSummary = true,
                     const QString& prefix = QString());
QLabel* addDepthSummary(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix = QString());
QLabel* addThicknessSummary(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix = QString());

// Where a refused record sends the user: the box gets the focus with its text selected.
void focusAndSelect(FractionSpinBox* box);

} // namespace JoineryPageParts
