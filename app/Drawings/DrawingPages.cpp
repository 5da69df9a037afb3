#include "Drawings/DrawingPages.h"

#include "Reporting/table_print_view.h"
#include "FileReplacement.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>

namespace reporting {

namespace {

constexpr qreal kPageMargin = 20;

QRectF fullPage(const QPrinter& printer)
{
    const QRect page = printer.pageRect();
    return QRectF(0, 0, page.right() - page.left() + 1, page.bottom() - page.top() + 1);
}

} // namespace

void DrawingPages::setupPrinter(QPrinter& printer, QPagedPaintDevice::PageSize size, QPrinter::Orientation orientation)
{
    printer.setOrientation(orientation);
    printer.setPageSize(size);
    setPageMargins(printer);
}

void DrawingPages::setPageMargins(QPrinter& printer)
{
    printer.setPageMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin, QPrinter::DevicePixel);
}

void DrawingPages::setPreviewPaper(QPrinter& printer, const utilities::PageFormat& format)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpiX = screen ? screen->physicalDotsPerInchX() : 96;
    const qreal dpiY = screen ? screen->physicalDotsPerInchY() : 96;
    printer.setPaperSize(QSizeF(format.widthInches * dpiX, format.heightInches * dpiY), QPrinter::DevicePixel);
}

void DrawingPages::stylePreview(QPrintPreviewDialog& preview)
{
    QRect geometry = preview.geometry();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        geometry.moveCenter(screen->geometry().center());
    preview.setGeometry(geometry);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
        widget->setZoomFactor(1.0);
    for (QLineEdit* edit : preview.findChildren<QLineEdit*>())
        edit->setStyleSheet(
            QStringLiteral("background-color: white; border-radius: 0px; min-width: 0px; min-height: 0px;"));
    for (QComboBox* box : preview.findChildren<QComboBox*>()) {
        box->setStyleSheet(QStringLiteral("background-color: white; min-width: 0px; min-height: 0px;"));
        if (QLineEdit* edit = box->lineEdit())
            edit->setStyleSheet(
                QStringLiteral("background-color: transparent; border: none; min-width: 0px; min-height: 0px;"));
    }
}

bool DrawingPages::savePdf(const QString& file, const std::function<void(QPrinter&)>& setup,
                           const std::function<void(QPrinter*)>& print, QString& reason)
{
    return FileReplacement::writePdf(file, [&](const QString& printPath) {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFileName(printPath);
        setup(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        print(&printer);
    }, reason);
}

void DrawingPages::compose(QPrinter& printer, int count, int columns, int rows, const CellPainter& paintCell)
{
    QCoreApplication::processEvents();
    const QRect paper = printer.paperRect();
    const double millimetresPerDot = printer.paperSize(QPrinter::Millimeter).width() / (paper.right() - paper.left() + 1);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    table_print_view headerAndFooter;
    QRectF area = fullPage(printer);
    headerAndFooter.addHeaderAndFooter(area, painter, true, true, 1, true);
    const int cellWidth = static_cast<int>(area.width()) / columns;
    const int cellHeight = static_cast<int>(area.height()) / rows;
    int index = 0;
    int nextPage = 2;
    while (index < count) {
        for (int row = 0; row < rows && index < count; ++row)
            for (int column = 0; column < columns && index < count; ++column) {
                paintCell(painter, Cell{index, column, row, cellWidth, cellHeight, area, millimetresPerDot});
                QCoreApplication::processEvents();
                ++index;
            }
        if (index < count) {
            printer.newPage();
            QRectF page = fullPage(printer);
            headerAndFooter.addHeaderAndFooter(page, painter, true, true, nextPage++, true);
        }
    }
    painter.end();
}

} // namespace reporting
