#pragma once

#include <QSize>
#include <QTableWidget>

#include <memory>
#include <utility>

class QPainter;

namespace reporting {
class table_print_view;
}

// A table of the optimized layouts report that also prints itself: measured, cut into runs of
// rows that fit a height, and painted with the page header and footer of the report template.
// Lengths are device pixels.
class OLRTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit OLRTableWidget(QWidget* parent = nullptr);
    ~OLRTableWidget() override;

    // The column widths side by side, the rows and the horizontal header stacked.
    QSize findTableSize() const;
    // How many rows from the first row fit the height, and the height they take (the header's
    // included when it counts). A first row past the end gives no rows.
    std::pair<int, int> countRowsForHeight(int availableHeight, int firstRow, bool withHeader) const;
    // Paints the header and footer blocks asked for and the table below the header block, all
    // relative to the painter's origin; a table wider than the page is cut at its width.
    void drawTable(QPainter& painter, const QRectF& page, bool header, bool footer, int pageNumber);
    // Draws the blocks asked for and narrows the rectangle to the room between them.
    void addHeaderAndFooter(QPainter& painter, QRectF& rect, bool header, bool footer, int pageNumber);
    // The block's height; 0 for no texts.
    int printGroup(QPainter& painter, const QRect& area, const QStringList& texts, bool atTop, int pageNumber);
    // Fills in the page markers; a text with "%ASSEMBLY%" or "%VIEWS%" in upper case is dropped.
    static void autoReplace(QString& text, int pageNumber);

    // The last header block drawn, and the last footer block with its gap.
    int getHeaderHeight() const;
    int getFooterHeight() const;

private:
    reporting::table_print_view& furniture() const;

    // The report template's painter; made when a page is first drawn.
    mutable std::unique_ptr<reporting::table_print_view> m_furniture;
    int m_headerHeight = 0;
    int m_footerHeight = 0;
};
