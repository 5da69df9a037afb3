#pragma once

#include "Drawings/PageFormats.h"

#include <QPrinter>
#include <QRectF>

#include <functional>

class QPainter;
class QPrintPreviewDialog;

namespace reporting {

// The pages of the drawing reports: a grid of cells per page, each page with the report
// header and footer, the cells filled left to right and then top to bottom.
class DrawingPages
{
public:
    struct Cell
    {
        int index;
        int column;
        int row;
        int width;
        int height;
        // The cell area of the page, between header and footer.
        QRectF area;
        double millimetresPerDot;

        QRectF rect() const { return QRectF(area.left() + column * width, area.top() + row * height, width, height); }
    };
    using CellPainter = std::function<void(QPainter&, const Cell&)>;

    // Screen resolution, the orientation and page size, page margins of 20 device pixels.
    static void setupPrinter(QPrinter& printer, QPagedPaintDevice::PageSize size, QPrinter::Orientation orientation);
    // Page margins of 20 device pixels on every side.
    static void setPageMargins(QPrinter& printer);
    // The preview's paper: the format's portrait size at the primary screen's physical resolution.
    static void setPreviewPaper(QPrinter& printer, const utilities::PageFormat& format);
    // Maximized, centred on the primary screen, at zoom 1, with plain white edit fields.
    static void stylePreview(QPrintPreviewDialog& preview);
    // Prints a PDF into a private folder and writes it over the target only when it is whole:
    // setup prepares the printer, which already has the output file and format, and print
    // paints it. False, with the reason, leaving an earlier file as it was, when the printer or
    // the write failed.
    static bool savePdf(const QString& file, const std::function<void(QPrinter&)>& setup,
                        const std::function<void(QPrinter*)>& print, QString& reason);
    // Paints count cells over as many pages as they need; events are processed after each cell.
    static void compose(QPrinter& printer, int count, int columns, int rows, const CellPainter& paintCell);
};

} // namespace reporting
