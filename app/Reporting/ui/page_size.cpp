/*
 * Turns a paper size in inches into a pixel size for the preview, less a fixed margin, and swaps
 * the sides by orientation.
 */
#include "Reporting/ui/page_size.h"

namespace reporting::utilities {
namespace {

constexpr double kMargins = 40.0;

struct Inches
{
    double longSide;
    double shortSide;
};

// Fills the sides and returns true for the sizes listed; otherwise it leaves them untouched.
bool inches(QPagedPaintDevice::PageSize size, Inches& sides)
{
    switch (size) {
    case QPagedPaintDevice::A4: sides = {11.7, 8.3}; return true;
    case QPagedPaintDevice::Letter: sides = {11.0, 8.5}; return true;
    case QPagedPaintDevice::A0: sides = {46.8, 33.1}; return true;
    case QPagedPaintDevice::A1: sides = {33.1, 23.4}; return true;
    case QPagedPaintDevice::A2: sides = {23.4, 16.5}; return true;
    case QPagedPaintDevice::A3: sides = {16.5, 11.7}; return true;
    default: return false;
    }
}

} // namespace

QSizeF page_size(QPagedPaintDevice::PageSize size, QPrinter::Orientation orientation, double dpiX, double dpiY)
{
    Inches sides{};
    if (!inches(size, sides))
        return QSizeF(-1, -1);
    // For A4 at 100 dpi both ways, a is 1170 - 40 = 1130 and b is 830 - 40 = 790, so landscape
    // gives 1130 by 790 and portrait 790 by 1130.
    const double a = sides.longSide * dpiY - kMargins;
    const double b = sides.shortSide * dpiX - kMargins;
    return orientation == QPrinter::Landscape ? QSizeF(a, b) : QSizeF(b, a);
}

} // namespace reporting::utilities
