/*
 * Prints a table view's model page by page and also paints the view on the screen. A print run
 * measures rows and columns, lets table_page_planner split them into pages, and draws each cell
 * with the plain cell painter or, where that does not apply, with the cell's delegate. Shop data,
 * view options and the plain painter are kept in members for the length of one run. Headers and
 * footers reduce the page body, and the band heights stored on the way also place the page rulers
 * on the screen. Printing and screen painting meet in paint_index, which draws the marker of
 * marked cells.
 */
#include "Reporting/table_print_view.h"

#include "Reporting/reporting_table_widget.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Reporting/get_column_width.h"
#include "Reporting/render_widget_vectors.h"
#include "Reporting/table_page_planner.h"
#include "Reporting/xml_configuration.h"
#include "commands/IController.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace reporting {
namespace {

// Added to the height of the footer's texts, so the table ends this much further above them.
constexpr int kFooterExtra = 30;
// Pixels that draw_table adds to each column before drawing and takes off again afterwards.
constexpr int kWidening = 40;
// A cell is painted 1 pixel in from its left grid line and 2 from its right one.
constexpr int kCellInsetLeft = 1;
constexpr int kCellInsetRight = 2;
// Stands in for a marker whose value cannot be found.
const QString kNotAvailable = QStringLiteral("N/A");

// Case is ignored, so "%page%" is replaced like "%PAGE%".
void replace_marker(QString& text, const char* marker, const QString& value)
{
    text.replace(QLatin1String(marker), value, Qt::CaseInsensitive);
}

// Missing settings give "N/A", while settings with no view chosen give an empty text. The order of
// the names is fixed by the table below: front and left chosen give "Front, Left".
QString selected_views(const xml_configuration& store)
{
    if (!store.images_settings || !store.images_settings->views)
        return kNotAvailable;
    const views_configuration& views = *store.images_settings->views;
    QStringList names;
    const std::pair<bool, const char*> order[] = {{views.back, "Back"}, {views.front, "Front"}, {views.left, "Left"},
        {views.right, "Right"}, {views.top, "Top"}, {views.bottom, "Bottom"}};
    for (const auto& view : order) {
        if (view.first)
            names.append(QString::fromLatin1(view.second));
    }
    return names.join(QStringLiteral(", "));
}

// Joining first means that one text with a visible character is enough to keep the whole group.
bool all_blank(const QStringList& texts) { return texts.join(QString()).trimmed().isEmpty(); }

// Until the painter is given a pen, Qt's PDF engine outlines every line this wide and fills the
// outline: most of a printed table's page stream.
constexpr qreal kPdfLineWidth = 0.1;

// The frame of every cell printed, as the PDF engine's first pen draws it. Each frame's sides
// filled as four rectangles look the same and take a quarter of the bytes.
void draw_frames(QPainter& painter, const std::vector<QRect>& frames)
{
    // Other paint engines draw the frames as ordinary rectangle outlines.
    if (painter.paintEngine()->type() != QPaintEngine::Pdf) {
        for (const QRect& frame : frames)
            painter.drawRect(frame);
        return;
    }
    painter.save();
    // The pen's color is read before the pen is switched off, because the new pen would no longer
    // carry it.
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    constexpr qreal half = kPdfLineWidth / 2;
    for (const QRect& frame : frames) {
        const QRectF r(frame);
        // The top and bottom sides include the corners; the left and right sides are shortened so
        // that no corner is filled twice. For a frame of 100 by 20 at the origin, the top side
        // runs from -0.05 to 100.05 and the left side from 0.05 to 19.95.
        const QRectF sides[] = {QRectF(r.left() - half, r.top() - half, r.width() + kPdfLineWidth, kPdfLineWidth),
                                QRectF(r.left() - half, r.bottom() - half, r.width() + kPdfLineWidth, kPdfLineWidth),
                                QRectF(r.left() - half, r.top() + half, kPdfLineWidth, r.height() - kPdfLineWidth),
                                QRectF(r.right() - half, r.top() + half, kPdfLineWidth, r.height() - kPdfLineWidth)};
        painter.drawRects(sides, 4);
    }
    painter.restore();
}

} // namespace

// How much wider a text of one font runs on paper than on the screen, summed over its letters:
// each letter's excess counts, none gives any back, so the sum never falls short for want of
// kerning. A letter beyond Latin-1 is measured on its own each time.
class table_print_view::letter_widening
{
public:
    // Both metrics are of the same font; they differ in the device whose resolution they follow.
    letter_widening(const QFont& font, const QWidget& screen, QPrinter& paper)
        : m_screen(font, &screen), m_paper(font, &paper)
    {
        // A negative entry means not measured yet, which cannot be mistaken for a result, as an
        // excess is at least 0.
        m_known.fill(-1.0);
    }

    double of(const QString& text)
    {
        double more = 0.0;
        for (const QChar letter : text)
            more += of(letter);
        return more;
    }

private:
    double of(QChar letter)
    {
        const ushort code = letter.unicode();
        if (code < m_known.size() && m_known[code] >= 0.0)
            return m_known[code];
        // With "m" 8 wide on the screen and 9.5 on paper, and "i" 4 and 3.5, the text "mi" gives
        // 1.5 and not 1.0: the narrower "i" counts as 0.
        const double more = std::max(0.0, m_paper.horizontalAdvance(letter) - m_screen.horizontalAdvance(letter));
        if (code < m_known.size())
            m_known[code] = more;
        return more;
    }

    QFontMetricsF m_screen;
    QFontMetricsF m_paper;
    std::array<double, 256> m_known;
};

// Both headers are hidden because the titles are the model's row 0. Columns follow their contents
// through sizeHintForColumn.
table_print_view::table_print_view(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setMaximumWidth(100);
    setWordWrap(true);
    // Kept for comparison: draw_printed_cell takes the quick path just for cells that still use
    // this delegate.
    m_plain_delegate = itemDelegate();
}

// The size serves the rulers and is taken in viewport pixels; print reads its page from the
// printer instead.
void table_print_view::set_page_parameters(const QSizeF& size)
{
    m_page_size = size;
    viewport()->update();
}

void table_print_view::set_rulers_enabled(bool enabled)
{
    m_rulers_enabled = enabled;
    viewport()->update();
}

// A type of -1 means no report type: texts are not fitted to their cells and the table is not
// scaled.
void table_print_view::print(QPrinter* printer) { print(printer, -1); }

// Draws the first page's header and footer, plans the pages for the body that remains, then draws
// them in order. The state of the run is set up before the first header is drawn and dropped after
// the last page.
void table_print_view::print(QPrinter* printer, int report_type)
{
    QPainter painter;
    // Nothing of the run has been stored yet, so this early return leaves nothing to reset.
    if (!painter.begin(printer))
        return;
    // Read once here, so that autoReplace does not go to the database for each header and footer
    // text on each page.
    m_print_run_shop_information = shop_information();
    begin_print_run(*printer);
    const QRectF page_rect = printer->pageRect(QPrinter::DevicePixel);
    QRectF body = page_rect;
    // Draws page 1's header and footer and cuts body down to what they leave. The plan below uses
    // this body for all pages.
    addHeaderAndFooter(body, painter, true, true, 1, false);
    // Texts are shortened to fit just when a report type is given and the output goes to a file.
    const bool fit_texts = report_type >= 0 && !printer->outputFileName().isEmpty();
    // Measured once: a column fitted to its contents measures all its rows on every ask.
    std::vector<int> heights;
    std::vector<int> widths;
    if (model()) {
        for (int row = 0; row < model()->rowCount(); ++row)
            heights.push_back(rowHeight(row));
        const std::vector<int> widenings = printer_widenings(*printer);
        for (int column = 0; column < model()->columnCount(); ++column)
            widths.push_back(columnWidth(column) + widenings[static_cast<std::size_t>(column)]);
    }
    // A purchase list a little wider than the page is printed smaller, whole on its pages,
    // rather than with its last columns alone on a page of their own.
    constexpr int kPurchaseListType = 1;
    const double scale = report_type == kPurchaseListType ? page_fit(widths, body.width()) : 1.0;
    // The body in the table's own units: 750 page pixels at a scale of 0.75 hold 1000 table
    // pixels. The height grows likewise, so a scaled page takes more rows.
    const QRectF table_body(0, 0, body.width() / scale, body.height() / scale);
    const std::vector<planned_page> pages =
        table_page_planner::plan(heights, widths, table_body.width(), table_body.height(), true);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The header and footer of page 1 are already drawn. For later pages the reduced rectangle
        // is dropped, since the plan is bound to the first page's body.
        if (i > 0) {
            printer->newPage();
            QRectF page = page_rect;
            addHeaderAndFooter(page, painter, true, true, static_cast<int>(i) + 1, false);
        }
        painter.save();
        // Set before the scale, so the offset stays in page pixels; after it, the offset would be
        // scaled too.
        painter.translate(0, static_cast<int>(body.top()));
        painter.scale(scale, scale);
        print_page(painter, pages[i], table_body, fit_texts, report_type, heights, widths);
        painter.restore();
    }
    painter.end();
    // Outside a run the shop data and view options are read afresh. The plain painter has to go as
    // well: begin_print_run creates one just when its conditions hold, so an old one would
    // otherwise serve a printer it was not checked for.
    m_print_run_shop_information.reset();
    m_plain_cells.reset();
    m_print_run_options.reset();
}

// Returns the factor that brings the table onto the page width, or 1.0 if it already fits or would
// become too small. On a page of 800, a table of 999 gives 800 / 1000 = 0.8, while one of 1199
// gives about 0.67 and keeps its size. It never enlarges.
double table_print_view::page_fit(const std::vector<int>& widths, double page_width)
{
    // Smaller than this, a table's texts would be too small to read: it takes more pages.
    constexpr double kSmallestFit = 0.75;
    double table_width = 0.0;
    for (int width : widths)
        table_width += width;
    if (table_width <= page_width || page_width <= 0.0)
        return 1.0;
    // A pixel to spare, so that the scaled page's width does not round below the table's.
    const double fit = page_width / (table_width + 1.0);
    return fit >= kSmallestFit ? fit : 1.0;
}

// Returns, for each column, the pixels to add to its screen width; print adds the entries by
// column index, so there must be one per column.
std::vector<int> table_print_view::printer_widenings(QPrinter& printer) const
{
    // A column fitted on the screen is too narrow on a printer of another resolution, where a
    // font's letters round to other widths: the last letters would be cut off ("Part Nam"). A
    // cell's own font is measured as it is painted (plain_cell_painter::painted_font). Each font
    // is matched once, and a text is measured by its letters, each letter's difference read
    // once: a long report measures no text of its own.
    std::vector<int> widenings(static_cast<std::size_t>(model()->columnCount()), 0);
    // A font's metrics follow the device's resolution alone: at the screen's they are the
    // screen's, and no column needs more.
    if (printer.logicalDpiX() == logicalDpiX() && printer.logicalDpiY() == logicalDpiY())
        return widenings;
    const QFont view_font = font();
    letter_widening plain(view_font, *this, printer);
    QHash<QString, std::shared_ptr<letter_widening>> fonts;
    // Most cells have no font of their own: they skip the look-up by the font's name.
    const auto widening_of = [&](const QVariant& own) -> letter_widening& {
        if (!own.isValid() || own.isNull())
            return plain;
        // Cells whose fonts have the same key share one entry, and with it the letters already
        // measured.
        const QFont cell_font = plain_cell_painter::painted_font(own, view_font);
        std::shared_ptr<letter_widening>& widening = fonts[cell_font.key()];
        if (!widening)
            widening = std::make_shared<letter_widening>(cell_font, *this, printer);
        return *widening;
    };
    for (int column = 0; column < model()->columnCount(); ++column) {
        double widest = 0.0;
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            // A text with line breaks is passed over: the sum runs over all its letters and would
            // count its lines as if they stood end to end.
            if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                continue;
            // The largest excess counts, whichever text it comes from, and is rounded up below:
            // 3.2 becomes 4. A column may thus get more than its widest text needs.
            widest = std::max(widest, widening_of(index.data(Qt::FontRole)).of(text));
        }
        widenings[static_cast<std::size_t>(column)] = static_cast<int>(std::ceil(widest));
    }
    return widenings;
}

// Stores the view options for the run and decides whether cells can skip their delegate. If any
// condition fails, m_plain_cells stays empty and all cells go through the delegate, which is
// slower but needs none of these conditions.
void table_print_view::begin_print_run(QPrinter& printer)
{
    m_print_run_options = viewOptions();
    // The delegate lays text out in the screen's font, the painter in the printer's.
    const QFont& font = m_print_run_options->font;
    // Equal line heights on both devices are taken as the sign that the two fonts match.
    const bool same_fonts = QFontMetricsF(font, &printer).height() == QFontMetricsF(font).height();
    if (same_fonts && m_print_run_options->showDecorationSelected
        && m_print_run_options->direction == Qt::LeftToRight)
        m_plain_cells.emplace(*m_print_run_options, *this);
}

// Draws the rows of one planned page downwards from the body's top. The frames are collected on
// the way and drawn last, over the finished cells and in one go.
void table_print_view::print_page(QPainter& painter, const planned_page& page, const QRectF& body, bool fit_texts,
                                  int report_type, const std::vector<int>& heights, const std::vector<int>& widths)
{
    const QFont page_font = painter.font();
    std::vector<QRect> frames;
    int top = static_cast<int>(body.top());
    int rows_height = static_cast<int>(body.height());
    // Takes the titles' height off the body just as the planner did, so the rows planned for the
    // page still fit.
    if (page.titles_repeated) {
        print_row(painter, page, 0, top, heights[0], fit_texts, report_type, body, widths, frames);
        top += heights[0];
        rows_height -= heights[0];
    }
    for (int row = page.first_row; row <= page.last_row; ++row) {
        // A clipped row gets all the height that is left: with a body of 700 and titles of 30, a
        // row of 900 is drawn 670 high.
        const int height = page.row_clipped ? rows_height : heights[row];
        print_row(painter, page, row, top, height, fit_texts, report_type, body, widths, frames);
        top += height;
    }
    draw_frames(painter, frames);
    // Plain cells set the painter's font; the next page's header and footer take the page's.
    painter.setFont(page_font);
}

void table_print_view::print_row(QPainter& painter, const planned_page& page, int row, int top, int height,
                                 bool fit_texts, int report_type, const QRectF& body, const std::vector<int>& widths,
                                 std::vector<QRect>& frames)
{
    int left = 0;
    for (int column = page.first_column; column <= page.last_column; ++column) {
        // The planner puts a column at least as wide as the body in a band of its own, so no cell
        // follows a clipped one and the full width added to left below does no harm.
        const bool clipped = column == page.first_column && page.first_column_clipped;
        const int width = clipped ? static_cast<int>(body.width()) : widths[column];
        const QRect cell(left, top, width, height);
        draw_printed_cell(painter, model()->index(row, column), cell, fit_texts, report_type);
        frames.push_back(cell);
        left += widths[column];
    }
}

// Tries the plain painter first and falls back on the delegate, for marked cells, for cells with
// another delegate, and whenever paint returns false.
void table_print_view::draw_printed_cell(QPainter& painter, const QModelIndex& index, const QRect& cell,
                                         bool fit_texts, int report_type)
{
    const bool plain = m_plain_cells && itemDelegate(index) == m_plain_delegate && !markedCells.contains(index);
    if (plain && m_plain_cells->paint(painter, cell, index))
        return;
    QStyleOptionViewItem option = m_print_run_options ? *m_print_run_options : viewOptions();
    option.rect = cell;
    QString previous;
    // formatText writes the shortened text into the model, where the delegate picks it up, and
    // returns the old text. It has to be put back after painting, or the table would keep the
    // shortened one.
    if (fit_texts)
        previous = formatText(index, option, report_type);
    paint_index(painter, option, index);
    if (fit_texts)
        model()->setData(index, previous, Qt::DisplayRole);
}

// Draws an item through its delegate. For a marked cell the item moves right by the marker's width
// and the marker takes the freed strip.
void table_print_view::paint_index(QPainter& painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!markedCells.contains(index)) {
        itemDelegate(index)->paint(&painter, option, index);
        return;
    }
    const QPixmap marker = QApplication::style()->standardPixmap(QStyle::SP_TitleBarUnshadeButton);
    QStyleOptionViewItem shifted = option;
    // Centers the marker vertically: in a cell with top 100 and height 30, a marker 16 high starts
    // at 100 + 15 - 8 = 107.
    const QPoint corner(option.rect.left(), option.rect.top() + option.rect.height() / 2 - marker.height() / 2);
    shifted.rect.setLeft(option.rect.left() + marker.width());
    itemDelegate(index)->paint(&painter, shifted, index);
    painter.drawPixmap(corner, marker);
}

// Draws the requested groups and shrinks page by their bands. With a page 1000 high from 0, a
// header band of 20 and a footer band of 50, page ends with top 20 and height 930.
void table_print_view::addHeaderAndFooter(QRectF& page, QPainter& painter, bool header, bool footer,
                                          int page_number, bool views_allowed)
{
    // Taken before page shrinks, so the footer is placed against the full page and not against the
    // part below the header.
    const QRect area(QPoint(0, 0),
                     QPoint(static_cast<int>(page.width()) - 1, static_cast<int>(page.height()) - 1));
    const xml_configuration* store = xml_configuration::get_instance();
    if (header && !all_blank(store->header_texts)) {
        m_header_band = printGroup(area, painter, store->header_texts, true, page_number, views_allowed);
        page.setTop(page.top() + m_header_band);
    }
    if (footer && !all_blank(store->footer_texts)) {
        m_footer_band =
            printGroup(area, painter, store->footer_texts, false, page_number, views_allowed) + kFooterExtra;
        page.setHeight(page.height() - m_footer_band);
    }
}

// Draws the texts side by side in slots of equal width and returns the height of the tallest one
// plus 4. Of three texts on a width of 600, the second gets the pixels 202 to 397.
int table_print_view::printGroup(const QRect& area, QPainter& painter, const QStringList& texts, bool at_top,
                                 int page_number, bool views_allowed)
{
    if (texts.isEmpty())
        return 0;
    const int slot_width = area.width() / texts.size();
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    int band = 0;
    for (int i = 0; i < texts.size(); ++i) {
        // A blank text draws nothing but still occupies its slot, so the others stay in place.
        if (texts.at(i).trimmed().isEmpty())
            continue;
        QString text = texts.at(i);
        // Markers are replaced before measuring, because a replaced text can be longer and wrap
        // onto more lines.
        autoReplace(text, page_number, views_allowed);
        const int left = i * slot_width + 2;
        const int right = (i + 1) * slot_width - 3;
        const QRect slot(QPoint(left, area.top() + 2), QPoint(right, area.bottom() - 2));
        const int height = painter.boundingRect(slot, flags, text).height();
        band = std::max(band, height + 4);
        // Both rectangles are exactly as high as the text: a header hangs from the top edge, a
        // footer stands on the bottom one and grows upwards.
        const QRect placed = at_top ? QRect(QPoint(left, area.top() + 2), QPoint(right, area.top() + height + 1))
                                    : QRect(QPoint(left, area.bottom() - height - 2), QPoint(right, area.bottom() - 3));
        painter.drawText(placed, flags, text);
    }
    return band;
}

// Replaces the markers of one header or footer text in place. Values that exist go in first;
// whatever marker is still there afterwards had no value and becomes "N/A".
void table_print_view::autoReplace(QString& text, int page_number, bool views_allowed)
{
    // Where views are not allowed, the whole text is dropped, including the words around the
    // marker.
    if (!views_allowed && (text.contains(QLatin1String("%ASSEMBLY%")) || text.contains(QLatin1String("%VIEWS%")))) {
        text.clear();
        return;
    }
    replace_marker(text, "%PAGE%", QString::number(page_number));
    const IModel* model = GET_CONTROLLER()->accessModel();
    if (const CProject* project = model ? model->getCurrentProject() : nullptr)
        replace_marker(text, "%PROJECT%", QString::fromStdString(project->getName()));
    if (const CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr)
        replace_marker(text, "%ASSEMBLY%", QString::fromStdString(assembly->getName()));
    if (const CCustomerInfo* customer = model ? model->getCurrentCustomerInfo() : nullptr)
        replace_marker(text, "%CUSTOMER%", QString::fromStdString(customer->getName()));
    // A marker that was replaced above is gone from the text, so this pass touches just the ones
    // left over.
    for (const char* marker : {"%PROJECT%", "%ASSEMBLY%", "%CUSTOMER%"})
        replace_marker(text, marker, kNotAvailable);
    // Uses the copy made by print during a run and otherwise reads the database.
    const std::vector<dal::SoftwareUserRow> shop =
        m_print_run_shop_information ? *m_print_run_shop_information : shop_information();
    // An empty company or name leaves its marker standing for the "N/A" pass below.
    if (!shop.empty() && !shop.front().company.empty())
        replace_marker(text, "%COMPANY%", QString::fromStdString(shop.front().company));
    if (!shop.empty() && !shop.front().name.empty())
        replace_marker(text, "%NAME%", QString::fromStdString(shop.front().name));
    for (const char* marker : {"%COMPANY%", "%NAME%"})
        replace_marker(text, marker, kNotAvailable);
    replace_marker(text, "%DATE%", QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
    replace_marker(text, "%VIEWS%", selected_views(*xml_configuration::get_instance()));
}

// Without a database context, or when the read fails, the result is empty, and autoReplace then
// writes "N/A". Clearing drops rows that a failed read may have left.
std::vector<dal::SoftwareUserRow> table_print_view::shop_information() const
{
    std::vector<dal::SoftwareUserRow> rows;
    DalContext* context = CDatabaseServiceManager::context();
    if (context && !context->softwareUsers().getAll(rows))
        rows.clear();
    return rows;
}

// Picks the font from which formatText works out how many lines a cell holds. Type 0 reads the
// parts list settings, any other type the purchase list settings. Without settings it is the
// application's default font, and without preview options the font of the item.
QFont table_print_view::measuring_font(int report_type, const QStyleOptionViewItem& option) const
{
    const xml_configuration* store = xml_configuration::get_instance();
    const wizard_reports_configuration* set =
        report_type == 0 ? store->parts_list_reports.get() : store->purchase_list_reports.get();
    if (!set)
        return QFont();
    if (!set->preview_options)
        return option.font;
    const preview_options_configuration& options = *set->preview_options;
    QFont font(options.font_face);
    font.setWeight(options.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(options.italic);
    font.setUnderline(options.underline);
    font.setPointSize(options.font_point_size);
    return font;
}

// Shortens a text of several lines to its cell and writes it into the model; the return value is
// the unshortened text, which the caller must write back. For the lines A, B, C, D in a cell with
// room for three, the model gets A, B and then "C D" on one line. A text of one line is left as it
// is.
QString table_print_view::formatText(const QModelIndex& index, const QStyleOptionViewItem& option, int report_type)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return text;
    // Whole lines that fit by height: a cell 50 high and a font 16 high give 3. The widths below
    // are measured in the item's own font instead.
    const int fitting = option.rect.height() / QFontMetrics(measuring_font(report_type, option)).height();
    const QFontMetrics metrics = option.fontMetrics;
    const int width = option.rect.width();
    QString kept;
    int taken = 0;
    // All but the last fitting line are filled here; with room for fewer than two, the remainder
    // alone makes up the text.
    if (fitting >= 2) {
        for (; taken < fitting - 1 && taken < lines.size(); ++taken) {
            const QString& line = lines.at(taken);
            const bool too_wide = metrics.horizontalAdvance(line) > width;
            kept += (taken == 0 ? QString() : QStringLiteral("\n"))
                  + (too_wide ? metrics.elidedText(line, Qt::ElideRight, width) : line);
            // A line that is too wide ends the text: it is cut with an ellipsis and the lines
            // after it are left out.
            if (too_wide) {
                model()->setData(index, kept, Qt::DisplayRole);
                return text;
            }
        }
    }
    // The last fitting line joins the next two lines with a space and is cut to the cell's width.
    QString remainder;
    if (taken < lines.size())
        remainder = lines.at(taken) + (taken + 1 < lines.size() ? QStringLiteral(" ") + lines.at(taken + 1) : QString());
    remainder = metrics.elidedText(remainder, Qt::ElideRight, width);
    model()->setData(index, taken == 0 ? remainder : kept + QStringLiteral("\n") + remainder, Qt::DisplayRole);
    return text;
}

// The size of all rows and columns without the widget's frame, which draw_table adds itself.
// Headers count just while they are visible.
QSize table_print_view::tableSize() const
{
    const int rows = model() ? model()->rowCount() : 0;
    const int columns = model() ? model()->columnCount() : 0;
    int width = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    for (int column = 0; column < columns; ++column)
        width += columnWidth(column);
    int height = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    for (int row = 0; row < rows; ++row)
        height += rowHeight(row);
    return QSize(width, height);
}

// Counts the whole rows from first_row on that fit: three rows of 30 in a height of 80 give 2. The
// result is 0 when not even the first one fits, so a caller that steps by it has to handle that
// case.
int table_print_view::rowsForHeight(int first_row, int available_height) const
{
    const int rows = model() ? model()->rowCount() : 0;
    int height = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    int fitting = 0;
    for (int row = first_row; row < rows && height + rowHeight(row) <= available_height; ++row) {
        height += rowHeight(row);
        ++fitting;
    }
    return fitting;
}

// Draws the whole table in one piece, without splitting it into pages. The widget is resized for
// the drawing and gets its old size back afterwards.
void table_print_view::draw_table(QPainter& painter, QPrinter& printer, bool header, bool footer, int page_number,
                                  bool widen)
{
    QRectF page(QPointF(0.0, 0.0), printer.pageRect(QPrinter::DevicePixel).size());
    addHeaderAndFooter(page, painter, header, footer, page_number, false);
    const int columns = model() ? model()->columnCount() : 0;
    // Comes before tableSize, which adds up the column widths.
    if (widen) {
        for (int column = 0; column < columns; ++column)
            setColumnWidth(column, columnWidth(column) + kWidening);
    }
    const QSize size = tableSize();
    const QSize before = this->size();
    // Large enough for the full table plus the frame on both sides, so that no part of it is
    // scrolled out of view.
    resize(size.width() + 2 * frameWidth(), size.height() + 2 * frameWidth());
    // The table starts below the header band; if no header was drawn, page.top() is still 0.
    render_widget_vectors(*this, painter, QPoint(0, header ? static_cast<int>(page.top()) : 0));
    resize(before);
    if (widen) {
        for (int column = 0; column < columns; ++column)
            setColumnWidth(column, columnWidth(column) - kWidening);
    }
}

// Lists the cells row by row, so row 0 comes first; without a model the list is empty.
QModelIndexList table_print_view::getAllIndices() const
{
    QModelIndexList indexes;
    if (!model())
        return indexes;
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int column = 0; column < model()->columnCount(); ++column)
            indexes.append(model()->index(row, column));
    }
    return indexes;
}

void table_print_view::saveColumnsWidth()
{
    m_saved_column_widths.clear();
    const int columns = model() ? model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column)
        m_saved_column_widths.append(columnWidth(column));
}

// Widths are matched by position. If the number of columns has changed since saveColumnsWidth,
// just the columns present in both are set.
void table_print_view::restoreColumnsWidth()
{
    const int columns = model() ? model()->columnCount() : 0;
    for (int column = 0; column < std::min(columns, m_saved_column_widths.size()); ++column)
        setColumnWidth(column, m_saved_column_widths.at(column));
}

void table_print_view::setPersistentEditors()
{
    for (const QModelIndex& index : getAllIndices()) {
        // Row 0 has one cell per column, so each width is set once.
        if (index.row() == 0)
            setColumnWidth(index.column(), get_column_width(reporting_table_widget::column_key(model(), index.column())));
        if (index.flags() & Qt::ItemIsEditable)
            openPersistentEditor(index);
    }
}

QModelIndexList table_print_view::selectedIndexes() const { return QTableView::selectedIndexes(); }

// Columns sized to their contents get this width: a base hint of 60 becomes 64, which makes up for
// the insets that paint_table leaves.
int table_print_view::sizeHintForColumn(int column) const
{
    // The painted rectangle's right corner lies on its last pixel, hence one more.
    return QTableView::sizeHintForColumn(column) + kCellInsetLeft + kCellInsetRight + 1;
}

void table_print_view::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before show_page_rulers2 opens its own, as a widget
        // can have one active painter at a time. The rulers come last so that they lie over the
        // cells.
        QPainter painter(viewport());
        for (const QRect& rect : event->region())
            paint_table(painter, rect);
    }
    show_page_rulers2();
}

// Paints the cells that touch rect, then the grid over them. Rows and columns are walked in visual
// order and translated to logical indexes, so moved sections appear where the user put them.
void table_print_view::paint_table(QPainter& painter, const QRect& rect)
{
    if (!model() || model()->rowCount(rootIndex()) == 0 || model()->columnCount(rootIndex()) == 0)
        return;
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    // visualIndexAt gives -1 beyond the last section, so the first index falls back to 0 and the
    // last one to the final section.
    const int first_row = std::max(rows->visualIndexAt(rect.top()), 0);
    const int last_row = rows->visualIndexAt(rect.bottom()) < 0 ? rows->count() - 1 : rows->visualIndexAt(rect.bottom());
    const int first_column = std::max(columns->visualIndexAt(rect.left()), 0);
    const int last_column =
        columns->visualIndexAt(rect.right()) < 0 ? columns->count() - 1 : columns->visualIndexAt(rect.right());
    // Starts from the parity of the first visual row and flips after each row shown. Hidden rows
    // skip the flip, so neighbouring visible rows differ in color.
    bool alternate = (first_row & 1) != 0;
    for (int visual_row = first_row; visual_row <= last_row; ++visual_row) {
        const int row = rows->logicalIndex(visual_row);
        if (isRowHidden(row))
            continue;
        for (int visual_column = first_column; visual_column <= last_column; ++visual_column) {
            const int column = columns->logicalIndex(visual_column);
            const QModelIndex index = model()->index(row, column, rootIndex());
            if (isColumnHidden(column) || !index.isValid())
                continue;
            QStyleOptionViewItem option = viewOptions();
            const int x = columnViewportPosition(column);
            const int y = rowViewportPosition(row);
            // Leaves the grid line free: a column at 0 with width 50 paints the pixels 1 to 48,
            // and draw_grid puts its line at 49.
            option.rect = QRect(QPoint(x + kCellInsetLeft, y + 1),
                                QPoint(x + columnWidth(column) - kCellInsetRight, y + rowHeight(row) - 2));
            if (alternatingRowColors() && alternate)
                option.features |= QStyleOptionViewItem::Alternate;
            draw_cell(painter, option, index);
        }
        alternate = !alternate;
    }
    draw_grid(painter, rect, first_row, last_row, first_column, last_column);
}

// Completes the item's state from selection, model flags and focus, fills the background, and
// leaves the content to paint_index.
void table_print_view::draw_cell(QPainter& painter, const QStyleOptionViewItem& given, const QModelIndex& index)
{
    QStyleOptionViewItem option = given;
    if (selectionModel() && selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    // A single cell can be disabled by its model flags; if the view itself is disabled, the option
    // stays as given.
    if (option.state & QStyle::State_Enabled) {
        const bool enabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
        if (!enabled)
            option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (index == currentIndex() && currentIndex().isValid() && (hasFocus() || viewport()->hasFocus()))
        option.state |= QStyle::State_HasFocus;
    const bool alternate = (option.features & QStyleOptionViewItem::Alternate) != 0;
    // Selection takes precedence over the alternating color. The full rectangle is filled here, so
    // the strip beside a marker is colored too.
    const QBrush fill = (option.state & QStyle::State_Selected)
        ? option.palette.brush(QPalette::Highlight)
        : option.palette.brush(alternate ? QPalette::AlternateBase : QPalette::Base);
    painter.fillRect(option.rect, fill);
    paint_index(painter, option, index);
}

void table_print_view::draw_grid(QPainter& painter, const QRect& rect, int first_row, int last_row, int first_column,
                                 int last_column)
{
    if (!showGrid())
        return;
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    // Hidden rows at the end are passed over, so that the vertical lines stop at a row that is
    // shown.
    while (last_row >= first_row && isRowHidden(rows->logicalIndex(last_row)))
        --last_row;
    if (last_row < first_row)
        return;
    QStyleOptionViewItem option = viewOptions();
    const QColor color = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    const QPen previous = painter.pen();
    // A pen of width 0 is cosmetic: it draws one pixel wide whatever the painter's scale.
    QPen pen(color, 0, gridStyle());
    painter.setPen(pen);
    const int table_last_column = columns->logicalIndex(columns->count() - 1);
    // Horizontal lines end at the table's right edge even if the painted area reaches further;
    // table_bottom does the same for the vertical ones.
    const int table_right = columnViewportPosition(table_last_column) + columnWidth(table_last_column) - 1;
    const int bottom_row = rows->logicalIndex(last_row);
    const int table_bottom = rowViewportPosition(bottom_row) + rowHeight(bottom_row) - 1;
    for (int visual_row = first_row; visual_row <= last_row; ++visual_row) {
        const int row = rows->logicalIndex(visual_row);
        if (isRowHidden(row))
            continue;
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        painter.drawLine(rect.left(), y, table_right, y);
    }
    for (int visual_column = first_column; visual_column <= last_column; ++visual_column) {
        const int column = columns->logicalIndex(visual_column);
        if (isColumnHidden(column))
            continue;
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        painter.drawLine(x, rect.top(), x, table_bottom);
    }
    // The same painter goes on to the next rectangle of the region, so it gets its pen back.
    painter.setPen(previous);
}

// Draws red lines where pages of the set size would end, counted from the table's corner. They
// mark even steps, whereas print breaks between whole rows and columns.
void table_print_view::show_page_rulers2()
{
    if (!m_rulers_enabled || !model() || model()->rowCount() == 0 || model()->columnCount() == 0)
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::red, 2));
    const QRect first = visualRect(model()->index(0, 0));
    const QRect last = visualRect(model()->index(model()->rowCount() - 1, model()->columnCount() - 1));
    // Negative once the view is scrolled, so the lines move along with the table.
    const int x0 = first.left();
    const int y0 = first.top();
    const int height = viewport()->height();
    const int width = viewport()->width();
    const double page_width = m_page_size.width();
    // Also keeps the loop below finite: with a step under 1, the truncated t could stand still.
    if (page_width >= 1) {
        painter.drawLine(x0 + static_cast<int>(page_width), 0, x0 + static_cast<int>(page_width), height);
        // The first line is drawn above in any case; the further ones stop at the table's end.
        // Adding the scroll offset back gives the table's full extent: scrolled by 300 with the
        // last cell ending at 500, t runs up to 801.
        for (int t = static_cast<int>(2 * page_width); t <= last.right() + std::abs(x0) + 1;
             t = static_cast<int>(t + page_width))
            painter.drawLine(x0 + t, 0, x0 + t, height);
    }
    // The height left for rows, using the bands that addHeaderAndFooter last stored.
    const double body = m_page_size.height() - m_header_band - m_footer_band;
    if (body >= 1) {
        painter.drawLine(0, y0 + static_cast<int>(body), width, y0 + static_cast<int>(body));
        for (int t = static_cast<int>(2 * body); t <= last.bottom() + std::abs(y0) + 1; t = static_cast<int>(t + body))
            painter.drawLine(0, y0 + t, width, y0 + t);
    }
}

} // namespace reporting
