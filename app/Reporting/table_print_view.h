#pragma once

#include "Repositories/SoftwareUserRow.h"
#include "Reporting/plain_cell_painter.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace reporting {

struct planned_page;

// A report table shown with page-break rulers and printed on pages with the page header and
// footer; its header and footer painter serves every printed page of the program.
class table_print_view : public QTableView
{
    Q_OBJECT

public:
    explicit table_print_view(QWidget* parent = nullptr);

    void set_page_parameters(const QSizeF& size);
    void set_rulers_enabled(bool enabled);

    // Report type 0 parts list, 1 purchase list, 2 edge banding, 3 any other table; -1 plain
    // printing. PDF output of a report type fits multi-line texts into their cells.
    void print(QPrinter* printer, int report_type);

    // Paints the header and footer texts of the store and shrinks the page to the body between.
    void addHeaderAndFooter(QRectF& page, QPainter& painter, bool header, bool footer, int page_number,
                            bool views_allowed);
    int printGroup(const QRect& area, QPainter& painter, const QStringList& texts, bool at_top, int page_number,
                   bool views_allowed);
    void autoReplace(QString& text, int page_number, bool views_allowed);
    // Fits the cell's lines into the option's rectangle in the model; the text as it was.
    QString formatText(const QModelIndex& index, const QStyleOptionViewItem& option, int report_type);

    // The cells and the shown headers, side by side and stacked.
    QSize tableSize() const;
    // How many rows from the first fit the height, under the shown horizontal header.
    int rowsForHeight(int first_row, int available_height) const;
    // Paints the header and footer blocks asked for on the printer's page and the table below
    // the header block, relative to the painter's origin; widen adds 40 pixels to every column
    // while it paints. header_band then holds the header block drawn last.
    void draw_table(QPainter& painter, QPrinter& printer, bool header, bool footer, int page_number, bool widen);
    // The pixels each column needs beyond its width for its texts in the printer's font.
    std::vector<int> printer_widenings(QPrinter& printer) const;
    // The scale at which columns of these widths fill a page this wide: 1 when they fit, or when
    // they would be printed too small, and the table is spread over more pages instead.
    static double page_fit(const std::vector<int>& widths, double page_width);
    class letter_widening;

    QModelIndexList getAllIndices() const;
    void saveColumnsWidth();
    void restoreColumnsWidth();
    void setPersistentEditors();
    QModelIndexList selectedIndexes() const override;

    int header_band() const { return m_header_band; }
    int footer_band() const { return m_footer_band; }

    QList<QModelIndex> markedCells;

public slots:
    void print(QPrinter* printer);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The contents' width plus the inset a cell is painted with, so no value is cut.
    int sizeHintForColumn(int column) const override;

private:
    void begin_print_run(QPrinter& printer);
    void print_page(QPainter& painter, const planned_page& page, const QRectF& body, bool fit_texts,
                    int report_type, const std::vector<int>& heights, const std::vector<int>& widths);
    void print_row(QPainter& painter, const planned_page& page, int row, int top, int height, bool fit_texts,
                   int report_type, const QRectF& body, const std::vector<int>& widths, std::vector<QRect>& frames);
    void draw_printed_cell(QPainter& painter, const QModelIndex& index, const QRect& cell, bool fit_texts,
                           int report_type);
    // The on-screen cells of one rectangle with their grid; marked cells get the marker.
    void paint_table(QPainter& painter, const QRect& rect);
    void draw_cell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void draw_grid(QPainter& painter, const QRect& rect, int first_row, int last_row, int first_column,
                   int last_column);
    void paint_index(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void show_page_rulers2();
    QFont measuring_font(int report_type, const QStyleOptionViewItem& option) const;
    std::vector<dal::SoftwareUserRow> shop_information() const;

    bool m_rulers_enabled = false;
    QSizeF m_page_size;
    int m_header_band = 0;
    int m_footer_band = 0;
    QList<int> m_saved_column_widths;
    // Read once per print run; empty outside it.
    std::optional<std::vector<dal::SoftwareUserRow>> m_print_run_shop_information;
    // The item options of a print run, and its painter of plain text cells when the printer
    // measures fonts as the screen does; empty outside it.
    std::optional<QStyleOptionViewItem> m_print_run_options;
    std::optional<plain_cell_painter> m_plain_cells;
    // The delegate the view was made with: plain text cells of it need none of its layout.
    QPointer<QAbstractItemDelegate> m_plain_delegate;
};

} // namespace reporting
