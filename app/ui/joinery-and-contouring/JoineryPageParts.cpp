/*
 * Builds the rows that joinery pages share by filling in widget names and captions and handing
 * them to the row group and grid helpers. The length and thickness groups differ in their
 * captions, row letters and error text, while the group type does the work behind them. The
 * optional prefix goes into the widget names. Each builder appends to the layout it is given, so
 * the order of calls on a page is the order of rows on screen.
 */
#include "JoineryPageParts.h"

#include "AbstractSetupPage.h"
#include "SetupPageWidgets.h"
#include "SetupRowGroup.h"

#include "Widgets/FractionSpinBox.h"

#include <QBoxLayout>
#include <QLineEdit>

using namespace SetupPageWidgets;

namespace JoineryPageParts {

// Handed to the group as its message, which pages read back through message() when the rows do not
// add up.
const char* const kHorizontalValuesErrorMessage =
    "The sum of Value A, Value B, and Value C should be equal to the Total Length.";
const char* const kVerticalValuesErrorMessage =
    "The sum of Value 1, Value 2, and Value 3 should be equal to the Total Thickness.";

SetupRowGroup* addLengthGroup(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix)
{
    SetupRowGroup::Description description;
    description.totalCaptionName = QStringLiteral("totalLengthLabel");
    description.totalCaption = AbstractSetupPage::tr("Edge Length: ");
    description.totalValueName = QStringLiteral("totalLengthValueLabel");
    description.rows = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    description.autoCenterName = QStringLiteral("horizontalAutoCenterCheckBox");
    description.autoCenterText = AbstractSetupPage::tr("Automatically center Value B");
    description.message = QString::fromLatin1(kHorizontalValuesErrorMessage);
    return new SetupRowGroup(page, layout, description, prefix);
}

SetupRowGroup* addThicknessGroup(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix)
{
    SetupRowGroup::Description description;
    description.totalCaptionName = QStringLiteral("totalThicknessLabel");
    description.totalCaption = AbstractSetupPage::tr("Edge Width: ");
    description.totalValueName = QStringLiteral("totalThicknessValueLabel");
    description.rows = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    description.autoCenterName = QStringLiteral("verticalAutoCenterCheckBox");
    description.autoCenterText = AbstractSetupPage::tr("Automatically center Value 2");
    description.message = QString::fromLatin1(kVerticalValuesErrorMessage);
    return new SetupRowGroup(page, layout, description, prefix);
}

QLabel* addDepthSummary(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix)
{
    return addSummaryRow(layout, prefixed(prefix, QStringLiteral("totalDepthLabel")),
                         AbstractSetupPage::tr("Available Depth: "),
                         prefixed(prefix, QStringLiteral("totalDepthValueLabel")), &page);
}

// Uses the same label names as addThicknessGroup, so a page should take one or the other under a
// given prefix. It suits a page that lays out its own thickness boxes, as the rabbet does.
QLabel* addThicknessSummary(AbstractSetupPage& page, QBoxLayout& layout, const QString& prefix)
{
    return addSummaryRow(layout, prefixed(prefix, QStringLiteral("totalThicknessLabel")),
                         AbstractSetupPage::tr("Edge Width: "),
                         prefixed(prefix, QStringLiteral("totalThicknessValueLabel")), &page);
}

// Without the summary, total stays null, so a caller that passes false must not set text through
// it.
DepthRow addDepthRow(AbstractSetupPage& page, QBoxLayout& layout, bool withSummary, const QString& prefix)
{
    DepthRow row;
    if (withSummary)
        row.total = addDepthSummary(page, layout, prefix);
    // One described cell and two placeholders fill the three columns, so the cell wanted is the
    // front one.
    const std::vector<Cell> cells =
        addGrid(layout,
                {{prefixed(prefix, QStringLiteral("recalculateValueZButton")), AbstractSetupPage::tr("Value Z"),
                  prefixed(prefix, QStringLiteral("valueZSpinBox"))}},
                {prefixed(prefix, QStringLiteral("depthSectionPlaceholderWidgetA")),
                 prefixed(prefix, QStringLiteral("depthSectionPlaceholderWidgetB"))},
                &page);
    row.caption = cells.front().caption;
    row.box = cells.front().box;
    // The Value Z box is set up here; a page calls setupSpinBox itself just for the boxes it adds
    // on its own.
    page.setupSpinBox(row.box, row.caption);
    return row;
}

// When called for several boxes in a row, the last one ends up with the focus, so callers order
// their calls by that.
void focusAndSelect(FractionSpinBox* box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

} // namespace JoineryPageParts
