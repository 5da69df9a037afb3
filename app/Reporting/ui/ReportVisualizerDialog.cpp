/*
 * Runs a report query, copies its rows as display text into m_table and shows that table as a
 * paged preview that can be restyled, printed or written to PDF, CSV or a cut-list file. The
 * static visualize_data checks the input and the query, then the constructor fills the table and
 * complete() binds view, title bar and stored options. Row 0 of the table holds the column labels
 * and data starts at row 1. The preview and the exports read the same table, so rows collapsed in
 * the hierarchy dialog are missing from both.
 */
#include "Reporting/ui/ReportVisualizerDialog.h"

#include "Model/CProject.h"
#include "Reporting/CReportTableProvider.h"
#include "Reporting/ReportingTreeWidget.h"
#include "Reporting/preview_options_configuration.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/reports_base.h"
#include "Reporting/table_print_view.h"
#include "Reporting/wizard_reports_configuration.h"
#include "Reporting/xml_configuration.h"
#include "Reporting/ui/PurchaseReportItemDelegate.h"
#include "Reporting/ui/ReportHierarchicalViewDialog.h"
#include "Reporting/ui/Ui_ReportVisualizerDialog.h"
#include "Reporting/ui/Ui_ReportVisualizerTitleWidget.h"
#include "Reporting/ui/page_size.h"
#include "Reporting/ui/report_type.h"
#include "FileReplacement.h"
#include "Utils/WriteAccess.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/misc/Effects.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSqlRecord>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QtDebug>

// Stays outside the namespace, because Q_INIT_RESOURCE declares a function at the scope of its use
// and would not link from inside reporting.
static void initReportingUiResources() { Q_INIT_RESOURCE(reportingui); }

namespace reporting {
namespace {

// The order has to match the entries of pageSizeCombo: the combo's index picks from this list, and
// indexOf on this list selects the combo's entry. A stored size that is not listed gives -1, which
// leaves the combo without a selection.
const QList<QPagedPaintDevice::PageSize> kPageSizes = {QPagedPaintDevice::A0, QPagedPaintDevice::A1,
    QPagedPaintDevice::A2, QPagedPaintDevice::A3, QPagedPaintDevice::A4, QPagedPaintDevice::Letter};
const QString kNumberingLabel = QStringLiteral("#");
// dropped_columns recognises the column to leave out of exports by this text in row 0, so the
// label written there has to stay identical.
const QString kHiddenSizeId = QStringLiteral("Hidden Size Id");
constexpr int kPrinterMargin = 20;
constexpr int kShadowRadius = 8;
constexpr int kBoldAbove = 57;

QString tr(const char* text) { return QCoreApplication::translate("ReportVisualizerDialog", text); }

IUserPrompt& prompt() { return CController::getController()->prompt(); }

// Compares the query's raw field names, not the shown titles, which volumeTitle forms from the
// name and the project's units.
bool editable_field(const QString& name)
{
    return name == QLatin1String("Supplier") || name == QLatin1String("Cost per vol") ||
        name == QLatin1String("Cost per unit");
}

// A computed number (sheets times a price) carries the binary noise of doubles
// (164.97000000000003); fifteen significant digits are all that a double holds for sure.
QString value_text(const QVariant& value)
{
    if (value.type() == QVariant::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString error_type_name(QSqlError::ErrorType type)
{
    switch (type) {
    case QSqlError::NoError: return tr("No Error");
    case QSqlError::ConnectionError: return tr("Connection Error");
    case QSqlError::StatementError: return tr("Syntax Error");
    case QSqlError::TransactionError: return tr("Transaction Error");
    default: return tr("Unknown Error");
    }
}

// Every row, UTF-8 without byte-order mark whatever the locale; the file is replaced only when
// complete.
bool write_rows(const reporting_table_widget& table, const QString& path, int dropLast,
                reporting_table_widget::RowFile kind, QString& reason, bool withTotal = false)
{
    return FileReplacement::writeWith(path, [&](QIODevice& file) {
        // Starts at row 0, so the column labels become the file's first line.
        for (int row = 0; row < table.rowCount(); ++row)
            file.write((table.get_row(row, dropLast, kind) + QLatin1Char('\n')).toUtf8());
        // An empty total adds no line, so the file does not end with a blank row.
        const QString total = withTotal ? table.grand_total_row(dropLast) : QString();
        if (!total.isEmpty())
            file.write((total + QLatin1Char('\n')).toUtf8());
        return true;
    }, reason);
}

// Holds the wait cursor for one scope. Callers close that scope before they open a message box, so
// the box appears with the normal cursor. Qt keeps override cursors on a stack, and a copy of this
// object would pop it once too often.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Nests each run of neighbours that share the level's text and their parent under the run's
// first item; blank texts never group. Comparing parents keeps a group inside its outer group.
void group_runs(QTreeWidget& tree, const QList<QTreeWidgetItem*>& flat, int level)
{
    // flat keeps its order while items move about in the tree, so the indexes stay valid through
    // the whole loop and for the next level. Example: three rows alike in levels one and two.
    // Level one puts rows 2 and 3 under row 1; at level two row 1 has a different parent and
    // stands alone, while rows 2 and 3 share one, so row 3 moves under row 2.
    for (int start = 0; start < flat.size();) {
        QTreeWidgetItem* first = flat.at(start);
        int end = start + 1;
        while (end < flat.size() && flat.at(end)->text(level) == first->text(level) &&
               flat.at(end)->parent() == first->parent())
            ++end;
        if (end - start > 1 && !first->text(level).trimmed().isEmpty()) {
            QList<QTreeWidgetItem*> members;
            for (int i = start + 1; i < end; ++i) {
                QTreeWidgetItem* item = flat.at(i);
                QTreeWidgetItem* parent = item->parent();
                // An item has to leave its old place before insertChildren, since a tree item can
                // have only one parent; whether it is a child or a top-level item decides which
                // call detaches it.
                members << (parent ? parent->takeChild(parent->indexOfChild(item))
                                   : tree.takeTopLevelItem(tree.indexOfTopLevelItem(item)));
            }
            first->insertChildren(0, members);
        }
        start = end;
    }
}

// The paper a project's units go with: A4 for millimetres, Letter for inches.
QPagedPaintDevice::PageSize usualPaper()
{
    const CProject* project = CProject::getCurrentProject();
    // Without an open project the paper is Letter.
    return project && project->getUnits() == eUnits::eMetric ? QPagedPaintDevice::A4 : QPagedPaintDevice::Letter;
}

} // namespace

QString ReportVisualizerDialog::emptyResultText(int reportType)
{
    // An empty edge banding report is an ordinary project without edging, not a failed query.
    if (reportType == edge_banding_report_type)
        return tr("No board edge of this project has edge banding, so there is nothing to list.");
    return tr("No results are returned by the last query");
}

void ReportVisualizerDialog::visualize_data(int reportType, reports_base* report, QWidget* parent,
                                            const report_configuration& configuration, bool boardsOnly)
{
    const QStringList selected = configuration.get_selected_items();
    QStringList columns = selected;
    // The "#" entry is a marker and no query field: it must not reach the query, but it stays in
    // the selected items, where it turns row numbering on. For example "#", "Material name"
    // queries only "Material name" and shows two columns.
    columns.removeOne(kNumberingLabel);
    visualize_data(reportType, report, parent, columns, selected, configuration.get_column_orderings(),
                   configuration.get_where_clause_condition(), boardsOnly);
}

void ReportVisualizerDialog::visualize_data(int reportType, reports_base* report, QWidget* parent,
                                            const QStringList& columns, const QStringList& selectedItems,
                                            const std::vector<field_ordering>& orderings, const QString& filter,
                                            bool boardsOnly)
{
    IUserPrompt& box = prompt();
    if (!report || !CProject::getCurrentProject()) {
        box.inform(tr("Report Preview"), tr("There is no open project to report on."));
        return;
    }
    if (columns.isEmpty()) {
        box.inform(tr("Columns must be chosen"), tr("Please choose columns to show in report."));
        return;
    }
    QString error;
    QSqlQuery query = report->execute_query(columns, orderings, filter, &error);
    // A refused filter comes back with a query that never ran, whose own error says nothing.
    if (!error.isEmpty()) {
        box.inform(tr("Unable to generate report"), error);
        return;
    }
    if (query.lastError().isValid()) {
        box.informRichText(tr("Unable to generate report"), formatError(query.lastError()));
        return;
    }
    // Serves as the test for an empty result and leaves the query on its first row.
    // build_from_query calls first() again, so the query must be able to move backwards; a
    // forward-only one would fail there.
    if (!query.first()) {
        box.inform(tr("Empty result"), emptyResultText(reportType));
        return;
    }
    // The hierarchy tree sorts the rows by its own levels and would override an order the user has
    // chosen, so it is offered only when no ordering is given. An empty list switches the feature
    // off: no tree is built and its button stays hidden.
    const QStringList hierarchy =
        reportType == parts_list_report_type && orderings.empty() ? columns : QStringList();
    ReportVisualizerDialog dialog(reportType, report, query, parent, selectedItems.contains(kNumberingLabel),
                                  hierarchy, boardsOnly);
    // The constructor has already run the shrink/expand dialog when there is a hierarchy, so a
    // cancel in it ends the whole preview before it is shown.
    if (!dialog.hierarchicalViewCancelled())
        dialog.exec();
}

ReportVisualizerDialog::ReportVisualizerDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("optimizedlayoutsreport.html"), parent)
    , m_table(std::make_unique<reporting_table_widget>())
    , m_ui(std::make_unique<Ui_ReportVisualizerDialog>())
    , m_title(std::make_unique<Ui_ReportVisualizerTitleWidget>())
{
    initReportingUiResources();
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/report-visualizer-dialog"));
    // Makes the view's paint events pass through eventFilter, which draws the shadow.
    view()->installEventFilter(this);
    showExpandButton(true);
}

ReportVisualizerDialog::ReportVisualizerDialog(int reportType, reports_base* report, QSqlQuery& query,
                                               QWidget* parent, bool numbering, const QStringList& hierarchyColumns,
                                               bool boardsOnly)
    : ReportVisualizerDialog(parent)
{
    m_report = report;
    m_hierarchyColumns = hierarchyColumns;
    m_reportType = reportType;
    m_numbering = numbering;
    // The table has to be filled before complete(), which binds the model, hides the last column
    // of a purchase list and looks through the rows for missing prices.
    build_from_query(query, boardsOnly);
    complete(QStringLiteral("Report Preview"));
    // Comes after complete(), because the hierarchy step reads the view's indexes and saves and
    // restores its column widths, which needs the model in place.
    if (!m_hierarchyColumns.isEmpty())
        on_hierarchical_view();
}

ReportVisualizerDialog::ReportVisualizerDialog(const QTableView* view, QWidget* parent)
    : ReportVisualizerDialog(parent)
{
    // Set before complete(), since apply_preview_options picks the paper by this type. No report
    // or query is involved here and m_report is left alone; the rows come straight from the given
    // view.
    m_reportType = export_preview_report_type;
    m_table->populate(view);
    complete(QStringLiteral("Export Preview"));
}

ReportVisualizerDialog::ReportVisualizerDialog(const QTreeView* view, QWidget* parent)
    : ReportVisualizerDialog(parent)
{
    m_reportType = export_preview_report_type;
    m_table->populate(view);
    complete(QStringLiteral("Export Preview"));
}

ReportVisualizerDialog::~ReportVisualizerDialog()
{
    // The table owns the model; the view lets go of it before the table goes.
    view()->setModel(nullptr);
}

table_print_view* ReportVisualizerDialog::view() const { return m_ui->m_view; }

void ReportVisualizerDialog::build_from_query(QSqlQuery& query, bool boardsOnly)
{
    const CProject* project = CProject::getCurrentProject();
    if (!project)
        return;
    const QSqlRecord record = query.record();
    // The fields that the report always adds sit at the end of the record and are not shown. With
    // six fields, one of them added, shown is 5 and query.value(5) is the hidden one; numbering
    // shifts the shown fields by one, so the table again gets six columns.
    const int shown = record.count() - (m_report ? static_cast<int>(m_report->always_added().size()) : 0);
    const int offset = m_numbering ? 1 : 0;
    m_table->set_columns_count(shown + offset);
    if (m_numbering)
        m_table->set_column_label(0, kNumberingLabel);
    for (int i = 0; i < shown; ++i)
        m_table->set_column_label(i + offset, CReportTableProvider::volumeTitle(record.fieldName(i), project->getUnits()),
                                  record.fieldName(i));
    const bool imperial = project->getUnits() == 1;
    int counter = 1;
    for (bool more = query.first(); more; more = query.next()) {
        // Reads the first hidden field and skips the row if it is null. The test applies only if
        // the report adds a field at all, and a skipped row uses up no number.
        if (boardsOnly && shown < record.count() && query.value(shown).isNull())
            continue;
        struct CellData
        {
            int column;
            QString text;
            bool editable;
        };
        // Cells are collected first and written only once the row is known to hold some text. The
        // number cell does not count as text, so a blank row between two filled ones leaves no
        // gap: they become rows 1 and 2.
        std::vector<CellData> cells;
        bool anyText = false;
        if (m_numbering)
            cells.push_back({0, QString::number(counter), false});
        for (int i = 0; i < shown; ++i) {
            const QString name = record.fieldName(i);
            const QVariant value = m_report ? m_report->value(query, i, name, shown) : query.value(i);
            // A null leaves the table cell unset, which is why code that reads cells back checks
            // the item for null first.
            if (value.isNull())
                continue;
            const int decimals = CReportTableProvider::figureDecimals(name);
            // A report may name a size in its own words (a sheet bought by the millimetre).
            const bool named = CReportTableProvider::isSizeColumn(name) && value.type() == QVariant::String;
            // The first matching case wins: a size given in words stays as it is, an imperial size
            // becomes a fraction, a column with fixed decimals is padded or rounded to them, and
            // the rest goes through value_text. With two decimals 12.5 shows as "12.50"; a
            // negative count means that the column has no fixed format.
            const QString text = named ? value.toString()
                : imperial && CReportTableProvider::isSizeColumn(name)
                ? FractionSpinBox::s_DecimalToImperialFraction(value.toDouble())
                : decimals >= 0 ? QString::number(value.toDouble(), 'f', decimals) : value_text(value);
            anyText = anyText || !text.isEmpty();
            cells.push_back({i + offset, text, editable_field(name)});
        }
        if (!anyText)
            continue;
        // counter serves both as the printed number and as the row index. It starts at 1 because
        // row 0 holds the labels.
        for (const CellData& cell : cells)
            m_table->set_cell_value(counter, cell.column, cell.text, cell.editable);
        ++counter;
    }
}

void ReportVisualizerDialog::add_unpriced_note()
{
    int costColumn = -1;
    int nameColumn = -1;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        // Matches on the column key rather than on the label in row 0, since the label may carry a
        // title formed for the project's units.
        const QString key = reporting_table_widget::column_key(m_table->model(), column);
        if (key == QLatin1String("Cost per unit"))
            costColumn = column;
        else if (key == QLatin1String("Material name"))
            nameColumn = column;
    }
    // Without a cost column there is nothing to check. The name column is optional: without it, or
    // with an empty name, the note says for example "row 3".
    if (costColumn < 0)
        return;
    // A sheet without a price would be bought for nothing, its total 0 among the others.
    QStringList unpriced;
    for (int row = 1; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* cost = m_table->item(row, costColumn);
        if (cost && cost->text().toDouble() != 0.0)
            continue;
        const QTableWidgetItem* name = nameColumn >= 0 ? m_table->item(row, nameColumn) : nullptr;
        const QString named = name && !name->text().isEmpty() ? name->text() : tr("row %1").arg(row);
        // A material that fills several rows is named once.
        if (!unpriced.contains(named))
            unpriced << named;
    }
    if (unpriced.isEmpty())
        return;
    auto* note = new QLabel(tr("No price is set for %1: its sheets count 0 in the totals.")
                                .arg(unpriced.join(QStringLiteral(", "))),
                            contentWidget());
    note->setObjectName(QStringLiteral("unpricedNote"));
    note->setWordWrap(true);
    // The note contains material names; plain text keeps a name with angle brackets from being
    // read as markup.
    note->setTextFormat(Qt::PlainText);
    if (QLayout* layout = contentWidget()->layout())
        layout->addWidget(note);
}

void ReportVisualizerDialog::complete(const QString& title)
{
    // The order matters. The title bar copies windowTitle(), so the title is set before it, and
    // the stored options are applied last because they set the combos and the checkbox that the
    // title bar creates.
    set_up_components();
    setWindowTitle(title);
    set_up_title_bar();
    apply_preview_options();
}

void ReportVisualizerDialog::set_up_components()
{
    table_print_view* shown = view();
    shown->setModel(m_table->model());
    shown->markedCells = m_table->collapsed_row_indexes;
    if (m_reportType == purchase_list_report_type) {
        auto* delegate = new PurchaseReportItemDelegate(shown);
        // A cost cell that refuses its text says why under the table.
        auto* entries = new EntryGuard(delegate);
        // Connected before setPersistentEditors opens the editors, so that the guard also gets to
        // watch those.
        connect(delegate, &EntryCellDelegate::editorOpened, entries, [entries](FractionSpinBox* field) { entries->watch(field); });
        entries->addReasonLine(contentWidget());
        add_unpriced_note();
        shown->setItemDelegate(delegate);
        shown->setPersistentEditors();
        // The last column of a purchase list is kept in the table but not shown. dropped_columns
        // handles the same position for the exports, there only if its label matches.
        shown->setColumnHidden(m_table->columnCount() - 1, true);
    }
    shown->set_rulers_enabled(true);
    const QScreen* screen = this->screen();
    // A first page size that stays in force only if no preview options can be found; otherwise
    // apply_preview_options replaces it. Without a screen 72 dots per inch are assumed, so that
    // one point is one pixel.
    shown->set_page_parameters(utilities::page_size(QPagedPaintDevice::Letter, QPrinter::Landscape,
                                                    screen ? screen->physicalDotsPerInchX() : 72.0,
                                                    screen ? screen->physicalDotsPerInchY() : 72.0));
    shown->resizeRowsToContents();
}

void ReportVisualizerDialog::set_up_title_bar()
{
    auto* bar = new QWidget(this);
    m_title->setupUi(bar);
    setCustomDialogTitleBarWidget(bar, QString());
    m_title->baseDialogTitleBarLabel->setText(windowTitle());
    m_title->showHierarchicalViewButton->setVisible(!m_hierarchyColumns.isEmpty());
    connect_title_bar();
}

void ReportVisualizerDialog::connect_title_bar()
{
    const Ui_ReportVisualizerTitleWidget& bar = *m_title;
    connect(bar.exportPDFButton, &QPushButton::clicked, this, &ReportVisualizerDialog::onExportPDF);
    connect(bar.exportCSVButton, &QPushButton::clicked, this, &ReportVisualizerDialog::onExportCSV);
    connect(bar.setFontButton, &QPushButton::clicked, this, &ReportVisualizerDialog::on_change_font_action);
    connect(bar.setFontColorButton, &QPushButton::clicked, this, &ReportVisualizerDialog::on_change_color_action);
    // activated fires only for the user's own choice. The setCurrentIndex calls in
    // apply_preview_options therefore do not come back here and write the options again.
    connect(bar.pageSizeCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index < 0 || index >= kPageSizes.size())
            return;
        m_pageSize = kPageSizes.at(index);
        change_page_parameters();
    });
    connect(bar.pageAlignmentCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // Entry 0 is landscape and the other entries count as portrait; apply_preview_options uses
        // the same mapping the other way round.
        m_orientation = index == 0 ? QPrinter::Landscape : QPrinter::Portrait;
        change_page_parameters();
    });
    connect(bar.showHierarchicalViewButton, &QPushButton::clicked, this,
            &ReportVisualizerDialog::on_hierarchical_view);
    connect(bar.showPageMarkersCheckbox, &QCheckBox::clicked, this, [this](bool checked) {
        m_pageMarkers = checked;
        change_page_parameters();
    });
    connect(bar.printButton, &QPushButton::clicked, this, &ReportVisualizerDialog::onPrint);
}

void ReportVisualizerDialog::apply_preview_options()
{
    const preview_options_configuration* options = getPreviewConfig();
    // Without stored options the members keep their initial values and the view keeps the page
    // from set_up_components.
    if (!options)
        return;
    m_pageMarkers = options->page_markers;
    // An export preview takes the paper that goes with the project's units; the other report types
    // take the stored size.
    m_pageSize = m_reportType == export_preview_report_type
        ? usualPaper()
        : static_cast<QPagedPaintDevice::PageSize>(options->page_size);
    m_orientation = static_cast<QPrinter::Orientation>(options->orientation);
    view()->set_rulers_enabled(m_pageMarkers);
    view()->set_page_parameters(screen_page_size());
    m_title->pageSizeCombo->setCurrentIndex(kPageSizes.indexOf(m_pageSize));
    m_title->pageAlignmentCombo->setCurrentIndex(m_orientation == QPrinter::Landscape ? 0 : 1);
    m_title->showPageMarkersCheckbox->setChecked(m_pageMarkers);
    m_table->set_items_style(view()->getAllIndices(), options->font_color);
}

// Returns null when the store or the wizard set is not there, so callers test the result. The
// parts list has its own options; the other types, export previews included, share those of the
// purchase list. The result points into the store, so a change made through it is seen by the next
// preview.
preview_options_configuration* ReportVisualizerDialog::getPreviewConfig() const
{
    static const char* const kWhere =
        "preview_options_configuration *reporting::ReportVisualizerDialog::getPreviewConfig() const";
    xml_configuration* store = xml_configuration::get_instance();
    if (!store) {
        qWarning() << kWhere << "failed to create xml_configuration instance";
        return nullptr;
    }
    const wizard_reports_configuration* set = m_reportType == parts_list_report_type
        ? store->parts_list_reports.get()
        : store->purchase_list_reports.get();
    if (!set) {
        qDebug() << kWhere << "failed to get wizard config";
        return nullptr;
    }
    return set->preview_options.get();
}

QSizeF ReportVisualizerDialog::screen_page_size() const
{
    const QScreen* screen = this->screen();
    return utilities::page_size(m_pageSize, m_orientation, screen ? screen->physicalDotsPerInchX() : 72.0,
                                screen ? screen->physicalDotsPerInchY() : 72.0);
}

// Applies the current page members to the view and copies them into the shared options, in memory
// only: nothing here writes them to a file.
void ReportVisualizerDialog::change_page_parameters()
{
    view()->set_page_parameters(screen_page_size());
    view()->set_rulers_enabled(m_pageMarkers);
    if (preview_options_configuration* options = getPreviewConfig()) {
        options->page_size = m_pageSize;
        options->orientation = m_orientation;
        options->page_markers = m_pageMarkers;
    }
}

void ReportVisualizerDialog::prepare_printer(QPrinter& printer) const
{
    // The cast relies on Qt giving the listed sizes the same value in both enums.
    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(m_pageSize)));
    printer.setPageOrientation(m_orientation == QPrinter::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The margins are device pixels, which a screen-resolution printer shares with the view.
    const double margin = kPrinterMargin * 72.0 / printer.resolution();
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

void ReportVisualizerDialog::onPrint()
{
    QPrinter printer(QPrinter::ScreenResolution);
    // Done before the print dialog opens, so that the dialog starts with the preview's paper and
    // orientation and the user can still change them.
    prepare_printer(printer);
    QPrintDialog dialog(&printer, this);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    {
        WaitCursor wait;
        print_table(printer);
    }
    if (printer.printerState() == QPrinter::Error)
        prompt().inform(tr("Print failed"), tr("Couldn't print the report\nPlease check if the printer is available."));
}

bool ReportVisualizerDialog::folder_is_writable(const QString& path) const
{
    // The folder the file is written in: a link's own, not the one its name shows.
    const QFileInfo folder(FileReplacement::folderWritten(path));
    // Only an existing folder is examined. For a path that is no folder the problem stays empty
    // and the caller goes on, so it is the write that decides and gives its reason.
    const QString problem = folder.isDir() ? WriteAccess::problemOf(folder.absoluteFilePath()) : QString();
    if (problem.isEmpty())
        return true;
    prompt().inform(tr("Save failed"), tr("Unable to save file in selected directory:\n%1\nCheck directory is writable.")
                                               .arg(folder.absoluteFilePath())
                                           + QLatin1Char('\n') + problem);
    return false;
}

void ReportVisualizerDialog::onExportPDF()
{
    const QString file = prompt().saveFileName(QString(), m_lastPdfFolder, tr("PDF Files (*.pdf)"));
    if (file.trimmed().isEmpty())
        return;
    // Remembered before the folder is checked, so the next export starts there even if this one is
    // refused.
    m_lastPdfFolder = QFileInfo(file).path();
    if (!folder_is_writable(file))
        return;
    bool saved = false;
    QString reason;
    {
        WaitCursor wait;
        // The printer is created inside the callback because it has to write to the path it is
        // handed rather than to the chosen name. It is also destroyed there, so it has let go of
        // the output before writePdf continues.
        saved = FileReplacement::writePdf(file, [this](const QString& printPath) {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printPath);
            prepare_printer(printer);
            print_table(printer);
        }, reason);
    }
    if (saved)
        prompt().inform(tr("Save succeeded"), tr("PDF file successfully saved"));
    else
        prompt().inform(tr("Save failed"),
                        tr("Failed to save the report as PDF.\nPlease make sure that the destination file is closed.")
                            + QLatin1Char('\n') + WriteAccess::failureText(file, reason));
}

void ReportVisualizerDialog::print_table(QPrinter& printer)
{
    // A printed purchase list ends with its grand total, as its CSV does: the row is in the
    // table only while it prints.
    const QStringList total =
        m_reportType == purchase_list_report_type ? m_table->grand_total_cells(dropped_columns()) : QStringList();
    // The row count is also the index just past the last row. With 12 rows the total goes to index
    // 12, and setRowCount(12) cuts it off again after printing, so the preview and later exports
    // do not carry it.
    const int totalRow = m_table->rowCount();
    for (int column = 0; column < total.size(); ++column)
        m_table->set_cell_value(totalRow, column, total.at(column), false);
    view()->print(&printer, m_reportType);
    if (!total.isEmpty())
        m_table->setRowCount(totalRow);
}

// Gives the number of trailing columns to leave out, 1 or 0. Checking the label in row 0 rather
// than the report type means that a table without the hidden column loses none of its own.
int ReportVisualizerDialog::dropped_columns() const
{
    const int last = m_table->columnCount() - 1;
    const QTableWidgetItem* label = last >= 0 ? m_table->item(0, last) : nullptr;
    return label && label->text() == kHiddenSizeId ? 1 : 0;
}

void ReportVisualizerDialog::onExportCSV()
{
    QString file = prompt().saveFileName(QString(), QString(), QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty() || !folder_is_writable(file))
        return;
    if (!file.endsWith(QLatin1String(".csv")))
        file += QLatin1String(".csv");
    bool saved = false;
    QString reason;
    {
        WaitCursor wait;
        // Lets pending repaints run, since the event loop stands still while the file is written.
        QCoreApplication::processEvents();
        saved = write_rows(*m_table, file, dropped_columns(), reporting_table_widget::RowFile::Csv, reason,
                           m_reportType == purchase_list_report_type);
    }
    if (saved)
        prompt().inform(QStringLiteral("Save succeeded"), QStringLiteral("Report exported successfully"));
    else
        prompt().inform(QStringLiteral("Save failed"),
                        QStringLiteral("Failed to open file: ") + file + QLatin1Char('\n')
                            + WriteAccess::failureText(file, reason));
}

void ReportVisualizerDialog::export_report_file()
{
    QString file = prompt().saveFileName(QString(), QString(), tr("PV3X (*.pv3x)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".pv3x")))
        file += QLatin1String(".pv3x");
    bool saved = false;
    QString reason;
    {
        WaitCursor wait;
        QCoreApplication::processEvents();
        // The old column count is the index of the new column: with 7 columns the copies go to
        // index 7 and the table grows to 8. Row 0 takes the heading and each data row gets the
        // text "1".
        const int copies = m_table->columnCount();
        m_table->set_columns_count(copies + 1);
        m_table->set_cell_value(0, copies, QStringLiteral("Copies Count"), false);
        for (int row = 1; row < m_table->rowCount(); ++row)
            m_table->set_cell_value(row, copies, QStringLiteral("1"), false);
        // Drops no column, because the copies column is now the last one and has to reach the
        // file.
        saved = write_rows(*m_table, file, 0, reporting_table_widget::RowFile::CutList, reason);
    }
    if (saved)
        prompt().inform(tr("Save succeeded"), tr("Report exported successfully"));
    else
        prompt().inform(tr("Save failed"),
                        tr("Failed to open file: %1").arg(file) + QLatin1Char('\n') + WriteAccess::failureText(file, reason));
}

// Starts from the font that most cells use. A cancel leaves both the table and the stored options
// as they were; an accepted font goes to both. The options keep the weight only as a bold flag, so
// finer steps of weight are not stored.
void ReportVisualizerDialog::on_change_font_action()
{
    const QModelIndexList all = view()->getAllIndices();
    QFontDialog dialog(m_table->get_most_used_font(all), nullptr);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    const QFont font = dialog.currentFont();
    if (preview_options_configuration* options = getPreviewConfig()) {
        options->bold = font.weight() > kBoldAbove;
        options->italic = font.style() != QFont::StyleNormal;
        options->underline = font.underline();
        options->font_point_size = font.pointSize();
        options->font_face = font.family();
    }
    m_table->setItemsFont(all, font);
}

void ReportVisualizerDialog::on_change_color_action()
{
    const QModelIndexList all = view()->getAllIndices();
    QColorDialog dialog(m_table->get_most_used_color(all), nullptr);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    const QColor color = dialog.currentColor();
    m_table->set_items_style(all, color);
    if (preview_options_configuration* options = getPreviewConfig())
        options->font_color = color;
}

void ReportVisualizerDialog::on_hierarchical_view()
{
    m_hierarchicalViewCancelled = false;
    if (m_hierarchyColumns.isEmpty())
        return;
    // The tree is built once, while the table still holds every row. After that the table holds
    // only the visible rows, and a tree rebuilt from it would lose the collapsed ones for good. A
    // later opening just brings the tree's font and colour up to date with the table.
    if (!m_hierarchyTree) {
        build_hierarchy_tree();
    } else {
        const QModelIndexList all = view()->getAllIndices();
        m_hierarchyTree->setStyles(m_table->get_most_used_font(all), m_table->get_most_used_color(all), Qt::white);
    }
    {
        // The inner scope destroys the dialog before the tree is read, which hands the tree back
        // to its former parent.
        ReportHierarchicalViewDialog dialog(m_hierarchyTree.get(), this);
        // Only the flag records the cancel. visualize_data looks at it once, after construction;
        // the table below is refilled from the tree's present state either way.
        if (ModalDialogs::exec(dialog) != QDialog::Accepted)
            m_hierarchicalViewCancelled = true;
    }
    QList<QTreeWidgetItem*> visible;
    for (QTreeWidgetItem* item : m_hierarchyTree->getAllItems()) {
        bool shown = true;
        // An item is visible only if all its ancestors are expanded. If A is expanded and its
        // child B is collapsed, A and B are kept and the children of B are left out.
        for (const QTreeWidgetItem* above = item->parent(); above && shown; above = above->parent())
            shown = above->isExpanded();
        if (shown)
            visible << item;
    }
    // Saved and restored around the refill, so that the column widths outlast it.
    view()->saveColumnsWidth();
    m_table->populate(visible, m_hierarchyTree->headerItem(), true);
    m_table->refreshIndexes();
    view()->restoreColumnsWidth();
    // The refill changes which rows stand for a collapsed group, so the view needs the marks
    // again.
    view()->markedCells = m_table->collapsed_row_indexes;
}

// Gives the table columns of the chosen levels, outermost first: the order follows the ids 1 to 4,
// not the order in which the user placed the columns. Levels that were not chosen are left out. A
// level at position 3 becomes column 4 when the numbering column comes before it.
QList<int> ReportVisualizerDialog::hierarchy_level_columns() const
{
    QList<int> columns;
    for (int id = 1; id <= 4; ++id) {
        const int position = m_hierarchyColumns.indexOf(CReportTableProvider::columnIndex2Name(id, true));
        if (position >= 0)
            columns << position + (m_numbering ? 1 : 0);
    }
    return columns;
}

void ReportVisualizerDialog::build_hierarchy_tree()
{
    m_hierarchyTree = std::make_unique<ReportingTreeWidget>();
    m_hierarchyTree->populate(*m_table);
    m_hierarchyTree->setFrameShape(QFrame::NoFrame);
    m_hierarchyTree->setStyleSheet(QStringLiteral("QTreeView { background: transparent; min-height: 50px; margin: %1px; }")
                                       .arg(::utilities::Effects::kBorderWidth));
    const QList<int> levels = hierarchy_level_columns();
    // Sorts by the innermost level first and the outermost last. Qt's item sort is stable, so the
    // earlier sorts survive among equal texts: (B,1), (A,2), (A,1) becomes (B,1), (A,1), (A,2) and
    // then (A,1), (A,2), (B,1). group_runs joins only neighbours and depends on this.
    for (auto level = levels.crbegin(); level != levels.crend(); ++level)
        m_hierarchyTree->sortItems(*level, Qt::AscendingOrder);
    // Taken after sorting and before the first grouping, so that neighbours in the list are
    // neighbours in sort order at each level.
    const QList<QTreeWidgetItem*> flat = m_hierarchyTree->getAllItems();
    // Outer levels go first, because an inner group may only form among rows that already share
    // their parent.
    for (int level : levels)
        group_runs(*m_hierarchyTree, flat, level);
    // Runs after the grouping, when the parents have their children. Fully expanded, the tree
    // leaves no row out until the user collapses something.
    m_hierarchyTree->expandAll();
    m_hierarchyTree->refreshIndexes();
    for (int column = 0; column < m_hierarchyTree->columnCount(); ++column)
        m_hierarchyTree->resizeColumnToContents(column);
}

int ReportVisualizerDialog::exec()
{
    if (const QScreen* screen = this->screen())
        resize(screen->availableGeometry().size());
    return ModalDialogs::exec(*this);
}

// The texts are escaped because the result is shown as rich text, where an angle bracket from a
// failed statement would otherwise be read as a tag.
QString ReportVisualizerDialog::formatError(const QSqlError& error)
{
    // One arg call fills all four places, so a value holding "%2" stays as it is.
    return QStringLiteral("<style>.name { padding-right: 1em; } .value { font-size: large; }</style>"
                          "<b>%1</b><br/><table>"
                          "<tr><td class=\"name\">Driver Error:</td><td class=\"value\">%2</td></tr>"
                          "<tr><td class=\"name\">Database Error:</td><td class=\"value\">%3</td></tr>"
                          "<tr><td class=\"name\">Error Code:</td><td class=\"value\">%4</td></tr></table>")
        .arg(error_type_name(error.type()).toHtmlEscaped(), error.driverText().toHtmlEscaped(),
             error.databaseText().toHtmlEscaped(), error.nativeErrorCode().toHtmlEscaped());
}

// Qt calls the filter before the view handles the event, so the shadow is drawn ahead of the
// view's own painting. The event is then passed on to the base class.
bool ReportVisualizerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::Paint) {
        ::utilities::Effects::dropShadow(view(), ::utilities::Effects::kBorderWidth, ::utilities::Effects::kBorderColor,
                                       ::utilities::Effects::kBackgroundColor, kShadowRadius,
                                       ::utilities::Effects::kBackgroundColor);
    }
    return BaseDialog::eventFilter(watched, event);
}

} // namespace reporting
