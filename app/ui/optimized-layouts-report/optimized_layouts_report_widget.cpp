/*
 * Shows the cut layouts one stock sheet at a time and sends the same page widgets to a printer, a
 * print preview or a PDF file. A hidden cutting layout widget runs the optimization and holds the
 * unfiltered results; the material combo box narrows them each time they are needed. Pages are
 * built on demand and cached by their position in the filtered results, so a change of filter or
 * picture option must drop the cache before loading again. Buttons and check boxes end in
 * load_data, which shows the current page and its number, while the outputs share print, apart
 * from the DXF export, which writes the filtered results directly.
 */
#include "ui/optimized-layouts-report/optimized_layouts_report_widget.h"

#include "Materials/QComboBoxUtility.h"
#include "Reporting/ui/letter_landscape_printer.h"
#include "Drawings/DrawingPages.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "optimizer/ui/DXFExportSummary.h"
#include "optimizer/DXFExporter.h"
#include "Model/CProject.h"
#include "optimizer/OptimizationResults.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/optimized-layouts-report/LayoutPageTexts.h"
#include "ui/optimized-layouts-report/LayoutPicture.h"
#include "ui/optimized-layouts-report/MaterialGroupsStep.h"
#include "ui/optimized-layouts-report/report_page_viewer_widget.h"
#include "Utils/WriteAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace reporting {
namespace {

constexpr int kScrollMinimumHeight = 450;
// The other rows have a stretch of 0, so the scroll area takes the spare height.
constexpr int kScrollStretch = 3;
constexpr int kWindowSide = 640;
// Narrower than the 640 pixel window, which leaves 40 pixels for the margins, the frame and a
// vertical scroll bar.
constexpr int kPageWidth = 600;
const QString kWhite =
    QStringLiteral("background-color:white; border-width: 1px; border-style: solid; border-color: white;");

IUserPrompt& prompt() { return CController::getController()->prompt(); }

// Qt keeps override cursors on a stack, so every set needs exactly one restore. The destructor
// does it on early returns too, and copying is disabled because a copy would restore twice.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Turns a page position into a sheet index of the unfiltered results. With indexes {2, 5}, page 1
// gives 5; with an empty list, as for all material types, page 1 stays 1. The access is unchecked,
// so page must lie below the size of a non-empty list.
int unfilteredIndex(const std::vector<int>& indexes, int page)
{
    return indexes.empty() ? page : indexes[static_cast<std::size_t>(page)];
}

} // namespace

optimized_layouts_report_widget::optimized_layouts_report_widget(QWidget* parent)
    : CHelpDialog(QStringLiteral("optimizedlayoutsreport.html"), parent)
    , m_scrollArea(new QScrollArea(this))
    , m_next(new QPushButton(tr(">>"), this))
    , m_previous(new QPushButton(tr("<<"), this))
    , m_print(new QPushButton(tr("Print"), this))
    , m_export(new QPushButton(tr("Export"), this))
    , m_save(new QPushButton(tr("Save"), this))
    , m_close(new QPushButton(tr("Close"), this))
    , m_preview(new QPushButton(tr("Preview"), this))
    , m_pageLabel(new QLabel(this))
    , m_wireframe(new QCheckBox(tr("Wireframe"), this))
    , m_dimension(new QCheckBox(tr("Show Dimension"), this))
    , m_materialType(new QComboBox(this))
    , m_dataProvider(new CuttingLayoutWidget(this))
{
    // An explicit hide keeps this child from appearing when the dialog itself is shown.
    m_dataProvider->hide();
    QComboBoxUtility::populateMaterialType(m_materialType);
    m_materialType->addItem(tr("All Material Types"), OptimizationResults::kAllMaterialTypes);
    // The constant serves as a combo position here and as a material type in getFilteredResults,
    // so the added entry has to sit at exactly that position. Selecting it before connectControls
    // keeps on_material_changed from running during construction.
    m_materialType->setCurrentIndex(OptimizationResults::kAllMaterialTypes);
    buildLayout();
    connectControls();
}

optimized_layouts_report_widget::~optimized_layouts_report_widget() = default;

void optimized_layouts_report_widget::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview);
    m_scrollArea->setMinimumHeight(kScrollMinimumHeight);
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_scrollArea, kScrollStretch);
    auto* options = new QHBoxLayout;
    options->addWidget(m_wireframe);
    options->addWidget(m_dimension);
    options->addStretch();
    options->addStretch();
    options->addWidget(m_materialType);
    options->addStretch();
    options->addWidget(m_previous);
    options->addWidget(m_pageLabel);
    options->addWidget(m_next);
    layout->addLayout(options);
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(m_save);
    outputs->addWidget(m_print);
    outputs->addWidget(m_export);
    outputs->addStretch();
    outputs->addWidget(m_close);
    layout->addLayout(outputs);
    setFixedSize(kWindowSide, kWindowSide);
    setWindowTitle(tr("Optimized Layouts Report"));
}

void optimized_layouts_report_widget::connectControls()
{
    connect(m_next, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_next_click);
    connect(m_previous, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_previous_click);
    connect(m_print, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_print_click);
    connect(m_save, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_save_click);
    connect(m_export, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_export_click);
    connect(m_preview, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_preview_click);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_wireframe, &QCheckBox::clicked, this, &optimized_layouts_report_widget::on_wirefame_click);
    connect(m_dimension, &QCheckBox::clicked, this, &optimized_layouts_report_widget::on_dimension_click);
    connect(m_materialType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &optimized_layouts_report_widget::on_material_changed);
}

// Returns false when no groups were queued, before anything is optimized or reloaded. Otherwise
// the results are copied right after startOptimization, so they must be complete when that call
// returns.
bool optimized_layouts_report_widget::checkMaterialGroups()
{
    if (!queueChosenMaterialGroups(this, *m_dataProvider))
        return false;
    m_dataProvider->startOptimization(true);
    // The pictures are drawn by unfiltered index, whatever the hidden widget's own filter.
    m_dataProvider->filteredResults = m_dataProvider->results;
    reload_data();
    return true;
}

// Fills results with the sheets of the chosen type, and indexes with the unfiltered index of each.
// For all types the indexes stay empty, which unfilteredIndex reads as no translation needed.
void optimized_layouts_report_widget::getFilteredResults(OptimizationResults& results, std::vector<int>& indexes) const
{
    indexes.clear();
    // The position, not the item's data, is used as the type, so the order of the combo entries
    // must match the material type values.
    const int type = m_materialType->currentIndex();
    if (type == OptimizationResults::kAllMaterialTypes) {
        results = m_dataProvider->results;
        return;
    }
    QList<int> kept;
    m_dataProvider->results.Filter(results, type, OptimizationResults::kAllMaterialTypes, &kept);
    indexes.assign(kept.begin(), kept.end());
}

// Starts again at the first page with a fresh page count. It leaves the cache alone, so a caller
// that has changed the filter drops the cached pages first.
void optimized_layouts_report_widget::reload_data()
{
    OptimizationResults results;
    std::vector<int> indexes;
    getFilteredResults(results, indexes);
    m_currentPage = 0;
    m_pageCount = results.count();
    m_previous->setEnabled(false);
    m_next->setEnabled(m_pageCount > 1);
    load_data();
}

// The first row holds the headings and the second the sheet's values, so the headings must keep
// the column order of LayoutPageTexts::materialRow.
QVector<QStringList> optimized_layouts_report_widget::create_top_data(const OptimizationResults& results,
                                                                      int sheet) const
{
    return {{tr("Material type"), tr("Material"), tr("Material size"), tr("Supplier"), tr("Manufacturer"),
             tr("Cost per unit"), tr("Used (%)"), tr("Scrap (%)")},
            LayoutPageTexts::materialRow(results, sheet, LayoutPageTexts::Cost::AlwaysNumber)};
}

QVector<QStringList> optimized_layouts_report_widget::create_below_data(const OptimizationResults& results,
                                                                        int sheet) const
{
    QVector<QStringList> rows{{tr("Part #"), tr("Part name"), tr("Assembly"), tr("Cut size"), tr("Nominal size")}};
    rows += LayoutPageTexts::partRows(results, sheet, false);
    return rows;
}

// Returns the cached page or builds and caches it; null when the picture can't be rendered, in
// which case nothing is cached and the next request tries again. An entry whose widget is null
// counts as missing.
report_page_viewer_widget* optimized_layouts_report_widget::pageWidget(int page)
{
    const auto cached = m_pages.find(page);
    if (cached != m_pages.end() && cached->second)
        return cached->second;
    OptimizationResults results;
    std::vector<int> indexes;
    getFilteredResults(results, indexes);
    // Two numberings meet here: the picture is drawn by unfiltered index, while the tables below
    // read the filtered results by page position.
    const QPixmap picture = renderLayoutPicture(*m_dataProvider, unfilteredIndex(indexes, page),
                                                m_wireframe->isChecked(), m_dimension->isChecked(), kWhite);
    if (picture.isNull())
        return nullptr;
    auto* made = new report_page_viewer_widget(create_top_data(results, page), create_below_data(results, page),
                                               picture, m_scrollArea);
    made->setFixedWidth(kPageWidth);
    made->adjustWidgetSize();
    m_pages[page] = made;
    return made;
}

void optimized_layouts_report_widget::showWidget(report_page_viewer_widget* page)
{
    // The scroll area would delete the page it shows; the cache keeps its pages.
    if (QWidget* shown = m_scrollArea->takeWidget())
        shown->hide();
    m_scrollArea->setWidget(page);
    // A widget set into an already visible scroll area stays hidden until it is shown explicitly,
    // and a page coming back from the cache was hidden when it was taken out.
    page->show();
}

void optimized_layouts_report_widget::load_data()
{
    if (m_currentPage < m_pageCount) {
        if (report_page_viewer_widget* page = pageWidget(m_currentPage))
            showWidget(page);
    }
    // The stored page counts from 0 and the label from 1: index 2 of 5 pages reads "3 of 5", and
    // an empty result reads "0 of 0".
    m_pageLabel->setText(tr("%1 of %2").arg(m_pageCount > 0 ? m_currentPage + 1 : 0).arg(m_pageCount));
}

void optimized_layouts_report_widget::dropCachedPages()
{
    // Takes the shown page out of the area before the loop deletes it with the other cached pages.
    m_scrollArea->takeWidget();
    for (auto& page : m_pages)
        delete page.second.data();
    m_pages.clear();
}

void optimized_layouts_report_widget::on_next_click()
{
    if (m_pageCount < 2 || m_currentPage + 1 >= m_pageCount)
        return;
    ++m_currentPage;
    // With 3 pages, moving from index 1 to 2 disables the button, since 2 + 1 is no longer below
    // 3.
    m_next->setEnabled(m_currentPage + 1 < m_pageCount);
    m_previous->setEnabled(true);
    load_data();
}

void optimized_layouts_report_widget::on_previous_click()
{
    if (m_pageCount < 2 || m_currentPage == 0)
        return;
    --m_currentPage;
    m_previous->setEnabled(m_currentPage > 0);
    m_next->setEnabled(true);
    load_data();
}

// Cached pages are keyed by filtered position, so under another filter the same key would stand
// for a different sheet. The page count changes too, hence the full reload from page one.
void optimized_layouts_report_widget::on_material_changed()
{
    dropCachedPages();
    reload_data();
}

// The picture option is baked into each page's picture, so all pages are rendered anew. The set of
// sheets is unchanged and the current page is kept.
void optimized_layouts_report_widget::on_wirefame_click()
{
    dropCachedPages();
    load_data();
}

void optimized_layouts_report_widget::on_dimension_click()
{
    dropCachedPages();
    load_data();
}

// Exports every sheet under the current filter, not just the page on screen.
void optimized_layouts_report_widget::on_export_click()
{
    const QString name = prompt().saveFileName(tr("Export to DXF"), m_lastSaveFolder, tr("DXF Files (*.dxf)"));
    if (name.trimmed().isEmpty())
        return;
    // The folder is shared with on_save_click and remembered before writing, so it is kept even if
    // the output fails.
    m_lastSaveFolder = QFileInfo(name).absolutePath();
    OptimizationResults results;
    std::vector<int> indexes;
    getFilteredResults(results, indexes);
    DXFExporter exporter;
    // Without a current project the exporter keeps the units it started with.
    if (const CProject* project = CProject::getCurrentProject())
        exporter.setUnits(project->getUnits());
    if (!exporter.process(name, results)) {
        prompt().warn(tr("DXF export error"), exporter.getLastError());
        return;
    }
    DXFExportSummary(name, static_cast<int>(results.sheetPieces.size())).tell(prompt());
}

void optimized_layouts_report_widget::on_save_click()
{
    const QString file = prompt().saveFileName(QString(), m_lastSaveFolder, tr("PDF Files (*.pdf)"));
    if (file.trimmed().isEmpty())
        return;
    m_lastSaveFolder = QFileInfo(file).absolutePath();
    // Filled by savePdf and used only in the failure message.
    QString reason;
    const bool saved = reporting::DrawingPages::savePdf(
        file, [](QPrinter& printer) { setup_letter_landscape_printer(printer); },
        [this](QPrinter* printer) { print(printer); }, reason);
    if (saved)
        prompt().inform(tr("Save succeeded"), tr("PDF file successfully saved"));
    else
        prompt().inform(tr("Save failed"),
                        tr("Failed to save the report as PDF\nPlease make sure that the destination file is closed.")
                            + QLatin1Char('\n') + WriteAccess::failureText(file, reason));
}

void optimized_layouts_report_widget::on_print_click()
{
    QPrinter printer(QPrinter::ScreenResolution);
    setup_letter_landscape_printer(printer);
    QPrintDialog dialog(&printer, this);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    print(&printer);
    // print returns nothing, so a failure is read from the printer's state afterwards.
    if (printer.printerState() == QPrinter::Error)
        prompt().inform(tr("Print failed"), tr("Couldn't print the report"));
}

void optimized_layouts_report_widget::on_preview_click()
{
    QPrinter printer(QPrinter::ScreenResolution);
    setup_letter_landscape_printer(printer);
    QPrintPreviewDialog preview(&printer, this);
    // The preview can ask for painting more than once, for instance after a change of page setup;
    // the cached pages spare it rendering the pictures again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &optimized_layouts_report_widget::print);
    ModalDialogs::exec(preview);
}

// Draws the printer's page range, which counts from 1 and where 0 means not set. With 5 pages, a
// range of 0 to 0 prints 1 to 5, and 2 to 9 prints 2 to 5. With no pages last is 0 and the loop
// doesn't run.
void optimized_layouts_report_widget::print(QPrinter* printer)
{
    WaitCursor wait;
    const int first = printer->fromPage() < 2 ? 1 : printer->fromPage();
    const int last = printer->toPage() < 1 || printer->toPage() > m_pageCount ? m_pageCount : printer->toPage();
    const int shown = m_currentPage;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    for (int page = first; page <= last; ++page) {
        // The painter begins on a fresh page, so a new one is requested only between pages;
        // otherwise the output would open with a blank sheet.
        if (page != first)
            printer->newPage();
        if (report_page_viewer_widget* widget = pageWidget(page - 1))
            widget->draw_widget(painter, *printer);
    }
    painter.end();
    m_currentPage = shown;
    load_data();
}

} // namespace reporting
