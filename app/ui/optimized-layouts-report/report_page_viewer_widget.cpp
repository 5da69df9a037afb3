/*
 * Builds one report page from two label-and-data tables and a picture, and lays it out twice: as
 * stacked child widgets on screen and as scaled drawing on a printer. Both paths share the two
 * table views, whose row heights and column widths, measured when the tables are filled, decide
 * the screen size and the page breaks. On paper the picture comes first, then the top table, then
 * the bottom table cut into runs by split_table. Each run is painted through a temporary table of
 * its own, so the views on screen keep their contents.
 */
#include "ui/optimized-layouts-report/report_page_viewer_widget.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/table_print_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

namespace reporting {
namespace {

const QString kWhite =
    QStringLiteral("background-color:white; border-width: 1px; border-style: solid; border-color: white;");
constexpr int kViewWidth = 590;
constexpr int kViewHeightBase = 70;
constexpr int kPageWidth = 600;
constexpr int kNarrowBelow = 596;
constexpr int kWideExtra = 5;
constexpr int kPageExtra = 40;
constexpr int kGap = 40;
constexpr int kTablesGap = 20;
constexpr double kCentre = 0.5;

// Row 0 holds the labels and is left out of the sum.
int dataRowsHeight(const table_print_view& view)
{
    int height = 0;
    for (int row = 1; row < view.model()->rowCount(); ++row)
        height += view.rowHeight(row);
    return height;
}

void sizeView(table_print_view& view)
{
    // This first size is provisional: tableSize is asked after it, and its answer plus 2 pixels
    // each way is what stays.
    view.setFixedSize(kViewWidth, kViewHeightBase + dataRowsHeight(view));
    const QSize contents = view.tableSize();
    view.setFixedSize(contents.width() + 2, contents.height() + 2);
}

// The first run of the parts table starts at its first data row, under the label row.
int firstRunHeight(const table_print_view& view, const QVector<QStringList>& run)
{
    int height = 0;
    for (int row = 0; row < run.size(); ++row)
        height += view.rowHeight(row);
    return height;
}

} // namespace

// The first row fixes the number of columns: cells beyond it in a longer row are dropped, and a
// shorter row leaves its last cells unset. With no rows the table gets zero columns. Data row n
// goes to model row n, since row 0 is the label row.
void initialize_table(reporting_table_widget& table, table_print_view& view, const QVector<QStringList>& rows)
{
    const int columns = rows.isEmpty() ? 0 : rows.front().size();
    table.set_columns_count(columns);
    if (!rows.isEmpty())
        table.set_column_labels(rows.front());
    for (int row = 1; row < rows.size(); ++row)
        for (int column = 0; column < columns && column < rows[row].size(); ++column)
            table.set_cell_value(row, column, rows[row][column], false);
    // The model is attached before the resize calls below, which measure its texts.
    view.setModel(table.model());
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setStyleSheet(kWhite);
    // Sized once to the texts, then kept, so that printing may widen the columns.
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view.resizeColumnsToContents();
    view.resizeRowsToContents();
}

// Keeps a copy of the bottom rows because split_table later cuts runs from the texts, not from the
// view. The page gets no size of its own here; adjustWidgetSize does that.
report_page_viewer_widget::report_page_viewer_widget(const QVector<QStringList>& top,
                                                     const QVector<QStringList>& bottom, const QPixmap& picture,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_bottomRows(bottom)
    , m_picture(picture)
    , m_topData(std::make_unique<reporting_table_widget>())
    , m_bottomData(std::make_unique<reporting_table_widget>())
    , m_topView(new table_print_view(this))
    , m_bottomView(new table_print_view(this))
    , m_pictureLabel(new QLabel(this))
{
    setStyleSheet(kWhite);
    initialize_table(*m_topData, *m_topView, top);
    initialize_table(*m_bottomData, *m_bottomView, bottom);
    m_pictureLabel->setPixmap(picture);
    m_pictureLabel->setFixedSize(picture.size());
    m_pictureLabel->setStyleSheet(kWhite);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_topView);
    layout->addWidget(m_bottomView);
    layout->addWidget(m_pictureLabel);
}

// The views are child widgets, deleted by the QWidget base only after the member tables are gone,
// so they must let go of the models here.
report_page_viewer_widget::~report_page_viewer_widget()
{
    // The views show the tables' models; they go before the tables do.
    m_topView->setModel(nullptr);
    m_bottomView->setModel(nullptr);
}

// The wider table sets the page width: 580 gives the standard 600, while 700 gives 705. The height
// adds both tables, the picture and 40 for the gaps.
void report_page_viewer_widget::adjustWidgetSize()
{
    sizeView(*m_topView);
    sizeView(*m_bottomView);
    const int wider = std::max(m_topView->width(), m_bottomView->width());
    const int width = wider < kNarrowBelow ? kPageWidth : wider + kWideExtra;
    setFixedSize(width, m_topView->height() + m_bottomView->height() + m_picture.height() + kPageExtra);
}

// Walks the data rows from 1, taking as many as rowsForHeight allows once the label row's height
// is set aside. If it allows 2 rows in the room and 6 on a page, ten data rows give runs of 2, 6
// and 2. A table with labels alone gives no runs.
std::vector<QVector<QStringList>> report_page_viewer_widget::split_table(int room, int pageHeight) const
{
    std::vector<QVector<QStringList>> runs;
    const int labelHeight = m_bottomView->rowHeight(0);
    int available = room;
    bool wholePage = false;
    for (int start = 1; start < m_bottomRows.size();) {
        int rows = m_bottomView->rowsForHeight(start, available - labelHeight);
        // At least one row is taken on a full page, so that start moves on and the loop ends.
        if (rows < 1 && wholePage)
            rows = 1;
        if (rows >= 1) {
            QVector<QStringList> run{m_bottomRows.front()};
            for (int row = start; row < start + rows && row < m_bottomRows.size(); ++row)
                run.append(m_bottomRows[row]);
            runs.push_back(run);
            start += rows;
        }
        // Reached also when no row fitted the room: nothing is stored then, and the same row is
        // tried again with a full page.
        available = pageHeight;
        wholePage = true;
    }
    return runs;
}

void report_page_viewer_widget::drawBottomRun(QPainter& painter, QPrinter& printer, const QVector<QStringList>& rows,
                                              double y, const QRectF& clip) const
{
    reporting_table_widget data;
    table_print_view view;
    initialize_table(data, view, rows);
    // The widths come from the whole table, since a run sized to its own texts would have columns
    // that shift from page to page.
    for (int column = 0; column < view.model()->columnCount(); ++column)
        view.setColumnWidth(column, m_bottomView->columnWidth(column));
    painter.save();
    // The clip is set before the translation because it is given in page coordinates.
    painter.setClipRect(clip);
    painter.translate(0.0, y);
    view.draw_table(painter, printer, false, false, 1, true);
    painter.restore();
    view.setModel(nullptr);
}

void report_page_viewer_widget::draw_widget(QPainter& painter, QPrinter& printer)
{
    const QRectF paper(QPointF(0.0, 0.0), printer.pageRect(QPrinter::DevicePixel).size());
    QRectF body = paper;
    m_topView->addHeaderAndFooter(body, painter, true, true, 1, false);
    const double top = body.top();
    const double pw = m_picture.width();
    const double ph = m_picture.height();
    // The picture fills the width less 40 unless that makes it too tall. For a body of 1000 by 700
    // and a picture of 480 by 400 the scale is first 2, giving a height of 800, so it becomes 660
    // / 400 = 1.65.
    double scale = (body.width() - kGap) / pw;
    if (body.height() < scale * ph)
        scale = (body.height() - kGap) / ph;
    painter.drawPixmap(QRect(static_cast<int>((body.width() - pw * scale) * kCentre), static_cast<int>(top + kGap),
                             static_cast<int>(pw * scale), static_cast<int>(ph * scale)),
                       m_picture);
    const int topHeight = m_topView->tableSize().height();
    double y = top + ph * scale + kGap;
    if (y + topHeight > body.bottom()) {
        printer.newPage();
        // The earlier header and footer call worked on body, so it starts again from the full
        // paper.
        body = paper;
        m_topView->addHeaderAndFooter(body, painter, true, true, 1, false);
        y = top + kGap;
    }
    painter.save();
    painter.translate(0.0, y);
    m_topView->draw_table(painter, printer, false, false, 1, false);
    painter.restore();

    const double bottomTop = y + topHeight + kTablesGap;
    const int room = static_cast<int>(body.bottom() - bottomTop);
    const std::vector<QVector<QStringList>> runs = split_table(room, static_cast<int>(body.height()));
    std::size_t next = 0;
    // A first run higher than the room is one that split_table measured for a full page, so it is
    // left to the loop below.
    if (!runs.empty() && firstRunHeight(*m_bottomView, runs.front()) <= room)
        drawBottomRun(painter, printer, runs[next++], bottomTop, body);
    for (int pageNumber = 2; next < runs.size(); ++next, ++pageNumber) {
        printer.newPage();
        QRectF further = paper;
        m_topView->addHeaderAndFooter(further, painter, true, true, pageNumber, false);
        drawBottomRun(painter, printer, runs[next], further.top(), further);
    }
}

} // namespace reporting
