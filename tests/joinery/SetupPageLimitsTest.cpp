// The dock's joinery pages hold every size to the table of limits, as the edge dialogs and the
// import do, and every angle to one turn.

#include "TableBounds.h"

#include "ui/joinery-and-contouring/JoineryDadoSetupPage.h"
#include "ui/joinery-and-contouring/JoineryMiterSetupPage.h"
#include "ui/joinery-and-contouring/JoineryRabbetSetupPage.h"
#include "ui/joinery-and-contouring/JoineryTenonSetupPage.h"
#include "ui/joinery-and-contouring/JoineryTongueSetupPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds the five joinery setup pages one at a time and checks each fraction box found on them
// against the shared table of limits. A box's object name decides which entry of the table it is
// held to, so a new box is covered without being listed here.
TEST(SetupPageLimits, EverySizeAndAngleTakesTheTablesRange)
{
    const std::vector<std::function<QWidget*()>> pages = {
        [] { return new JoineryDadoSetupPage; }, [] { return new JoineryMiterSetupPage; },
        [] { return new JoineryRabbetSetupPage; }, [] { return new JoineryTenonSetupPage; },
        [] { return new JoineryTongueSetupPage; }};
    for (const auto& make : pages) {
        const std::unique_ptr<QWidget> page(make());
        page->show();
        const QList<FractionSpinBox*> boxes = page->findChildren<FractionSpinBox*>();
        // A page on which no box is found would otherwise pass without checking anything.
        ASSERT_FALSE(boxes.isEmpty()) << page->metaObject()->className();
        for (FractionSpinBox* box : boxes) {
            SCOPED_TRACE(page->metaObject()->className());
            // The name alone sorts angles from lengths, in either letter case: a box whose name
            // lacks "angle" is held to the profile size range.
            const bool angle = box->objectName().contains(QStringLiteral("angle"), Qt::CaseInsensitive);
            expectTableBounds(*page, qPrintable(box->objectName()),
                              angle ? EditLimits::kAngle : EditLimits::kProfileSize);
        }
    }
}

} // namespace
