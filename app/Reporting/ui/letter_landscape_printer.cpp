#include "Reporting/ui/letter_landscape_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace reporting {

namespace {
constexpr double kMarginPixels = 20.0;
constexpr double kPointsPerInch = 72.0;
} // namespace

void setup_letter_landscape_printer(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    // Margins are asked in points; device pixels depend on the printer's resolution.
    const double margin = kMarginPixels * kPointsPerInch / printer.resolution();
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

} // namespace reporting
