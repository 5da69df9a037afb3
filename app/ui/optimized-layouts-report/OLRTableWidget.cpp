/*
 * Measures a table from its column widths and row heights, works out how many rows fit a height,
 * and paints the live widget onto a printer page. Header and footer drawing is handed to one
 * table_print_view, created on first use and shared by the drawing methods. All sizes come from
 * the widget's current layout, so a table has to be filled and laid out before it is measured or
 * drawn.
 */
#include "ui/optimized-layouts-report/OLRTableWidget.h"

#include "Reporting/render_widget_vectors.h"
#include "Reporting/table_print_view.h"

#include <QHeaderView>
#include <QPainter>

OLRTableWidget::OLRTableWidget(QWidget* parent) : QTableWidget(parent) {}

OLRTableWidget::~OLRTableWidget() = default;

reporting::table_print_view& OLRTableWidget::furniture() const
{
    if (!m_furniture)
        m_furniture = std::make_unique<reporting::table_print_view>();
    return *m_furniture;
}

QSize OLRTableWidget::findTableSize() const
{
    int width = 0;
    for (int column = 0; column < columnCount(); ++column)
        width += columnWidth(column);
    int height = horizontalHeader()->height();
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);
    return QSize(width, height);
}

std::pair<int, int> OLRTableWidget::countRowsForHeight(int availableHeight, int firstRow, bool withHeader) const
{
    int height = withHeader ? horizontalHeader()->height() : 0;
    int rows = 0;
    // With 100 available, a header of 20 and rows of 30, two rows fit: 20 + 30 + 30 = 80, while a
    // third would reach 110.
    for (int row = firstRow; row < rowCount() && height + rowHeight(row) <= availableHeight; ++row) {
        height += rowHeight(row);
        ++rows;
    }
    return {rows, height};
}

void OLRTableWidget::drawTable(QPainter& painter, const QRectF& page, bool header, bool footer, int pageNumber)
{
    QRectF room = page;
    addHeaderAndFooter(painter, room, header, footer, pageNumber);
    // This narrows the widget itself, which keeps the new width after the call.
    if (width() >= room.width())
        setFixedWidth(static_cast<int>(room.width()));
    // Without a header the offset is zero, and the caller's painter translation alone decides
    // where the table lands.
    const QPoint offset(0, header ? static_cast<int>(room.y()) : 0);
    reporting::render_widget_vectors(*this, painter, offset);
}

void OLRTableWidget::addHeaderAndFooter(QPainter& painter, QRectF& rect, bool header, bool footer, int pageNumber)
{
    reporting::table_print_view& blocks = furniture();
    blocks.addHeaderAndFooter(rect, painter, header, footer, pageNumber, false);
    m_headerHeight = blocks.header_band();
    m_footerHeight = blocks.footer_band();
}

int OLRTableWidget::printGroup(QPainter& painter, const QRect& area, const QStringList& texts, bool atTop,
                               int pageNumber)
{
    return furniture().printGroup(area, painter, texts, atTop, pageNumber, false);
}

void OLRTableWidget::autoReplace(QString& text, int pageNumber)
{
    reporting::table_print_view markers;
    markers.autoReplace(text, pageNumber, false);
}

int OLRTableWidget::getHeaderHeight() const { return m_headerHeight; }

int OLRTableWidget::getFooterHeight() const { return m_footerHeight; }
