/*
 * Shows optimized sheets page by page, each with its material row, part rows and picture, and
 * prints the same pages to a printer or a PDF. A hidden CuttingLayoutWidget runs the optimization,
 * holds the results and draws the pictures; when it finishes, reloadData rebuilds m_pages for the
 * chosen material type. The screen uses cached, scaled-down pictures, while printing draws them
 * again at full size. Pages count within the filtered results but pictures are requested by
 * unfiltered sheet index, so unfilteredIndex stands between the two. launch queues the groups and
 * starts the run before the dialog opens.
 */
#include "ui/optimized-layouts-report/OptimizedLayoutsReportDialog.h"

#include "Drawings/DrawingPages.h"
#include "Materials/QComboBoxUtility.h"
#include "Reporting/ui/letter_landscape_printer.h"
#include "Utils/ResourceLoader.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "optimizer/OptimizationResults.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/optimized-layouts-report/LayoutPageTexts.h"
#include "ui/optimized-layouts-report/LayoutPicture.h"
#include "ui/optimized-layouts-report/MaterialGroupsStep.h"
#include "ui/optimized-layouts-report/OLRTableWidget.h"
#include "Utils/WriteAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtDebug>

#include <algorithm>

// Kept outside any namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initOptimizedLayoutsReportResources() { Q_INIT_RESOURCE(optimizedlayoutsreport); }

namespace {

// Space in device pixels above the printed picture and between the tables. pictureScale reserves
// two of these gaps and printLayout spends them, so a change in one place has to be matched in the
// other.
constexpr int kGap = 40;
constexpr double kCentre = 0.5;
// The smallest share of the page height the picture may be shrunk to for the sake of keeping the
// tables on the same page.
constexpr double kLeastPictureShare = 0.25;
constexpr int kMinimumHeightExtra = 5;
const char* const kStyleSheet = ":/styles/optimized-layouts-report";
const char* const kPlaceholder = ":/icons/common/image-placeholder-icon.svg";

IUserPrompt& prompt() { return CController::getController()->prompt(); }

// Shows the wait cursor for as long as the object lives, early returns included. It ends by
// setting the arrow rather than the cursor that was there before, and the widget must outlive it.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget& widget) : m_widget(widget) { m_widget.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { m_widget.setCursor(Qt::ArrowCursor); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& m_widget;
};

// Appends one row of centred, enabled-only cells; a row that does not match the columns is
// refused with a warning.
void populateTable(QTableWidget& table, const QStringList& row, bool clearFirst)
{
    // Checked before anything is cleared, so a refused row leaves the table's contents as they
    // were.
    if (row.size() != table.columnCount()) {
        qWarning().noquote() << Q_FUNC_INFO << " :  invalid data size";
        return;
    }
    if (clearFirst) {
        table.clearContents();
        table.setRowCount(0);
    }
    const int at = table.rowCount();
    table.insertRow(at);
    for (int column = 0; column < row.size(); ++column) {
        auto* item = new QTableWidgetItem(row.at(column));
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        table.setItem(at, column, item);
    }
    // The minimum height covers the label row and all rows so far, so it has to be worked out
    // again after each insertion.
    table.setMinimumHeight(table.verticalHeader()->length() + table.horizontalHeader()->height() +
                           kMinimumHeightExtra);
    // previewWidth and printCopy read the column widths this sets, so a table is filled before
    // either of them measures it.
    table.resizeColumnsToContents();
}

// Copies the look, the column count and the labels, but neither rows nor column widths; callers
// restore the header state for the widths. The column count must be in place before populateTable
// runs, which refuses rows of another length.
void cloneTableStructure(const QTableWidget& source, QTableWidget& target)
{
    target.verticalHeader()->hide();
    target.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    target.setFrameShape(QFrame::NoFrame);
    target.setShowGrid(false);
    target.setAlternatingRowColors(true);
    target.setColumnCount(source.columnCount());
    QStringList labels;
    for (int column = 0; column < source.columnCount(); ++column)
        labels << source.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    target.setHorizontalHeaderLabels(labels);
}

// A print copy is laid out as if shown, without reaching the screen, so that its headers and
// rows measure what they paint.
void layOutOffScreen(OLRTableWidget& table)
{
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setAttribute(Qt::WA_DontShowOnScreen);
    table.show();
    // Measured only after show, when the header has its real height. At the full table size no row
    // or column lies outside the viewport when the widget is painted.
    table.resize(table.findTableSize());
}

} // namespace

// Returns -1 when the group selection is cancelled, which differs from both QDialog results, and
// otherwise what the dialog returns.
int OptimizedLayoutsReportDialog::launch(QWidget* parent)
{
    OptimizedLayoutsReportDialog dialog(parent);
    if (!dialog.checkMaterialGroups())
        return -1;
    return ModalDialogs::exec(dialog);
}

OptimizedLayoutsReportDialog::OptimizedLayoutsReportDialog(QWidget* parent)
    : BaseDialog(QString(), parent)
{
    initOptimizedLayoutsReportResources();
    setupUserInterface();
    // Comes after the form is set up, because the completion signal connected here leads to
    // reloadData, which reads the combo box and fills the tables.
    setupDataProvider();
}

OptimizedLayoutsReportDialog::~OptimizedLayoutsReportDialog() = default;

void OptimizedLayoutsReportDialog::setupUserInterface()
{
    setRichTitle(tr("<b>Report &gt;</b> Optimized Layouts"));
    m_form.setupUi(contentWidget());
    setupContentWidgetStyle(QString::fromLatin1(kStyleSheet));
    utilities::ResourceLoader::loadAndApplyStylesheets(m_form.scrollAreaContentWidget, {QString::fromLatin1(kStyleSheet)});
    setMinimumSize(960, 768);
    QComboBoxUtility::populateMaterialType(m_form.materialTypeComboBox);
    m_form.materialTypeComboBox->addItem(tr("All Material Types"), OptimizationResults::kAllMaterialTypes);
    // The combo box index itself serves as the material type in getOptimizationRezult, so the
    // entry for all types must sit at position kAllMaterialTypes and the other entries must keep
    // the order of their type values.
    m_form.materialTypeComboBox->setCurrentIndex(OptimizationResults::kAllMaterialTypes);
    // Polished now, so that the tables measure their columns as they will be shown.
    contentWidget()->ensurePolished();
    m_form.materialTableWidget->ensurePolished();
    // Connected last: the selection made above would otherwise call reloadData while
    // m_dataProvider is still null.
    connectControls();
}

void OptimizedLayoutsReportDialog::connectControls()
{
    connect(m_form.saveButton, &QPushButton::clicked, this, &OptimizedLayoutsReportDialog::onSave);
    connect(m_form.previewAndPrintButton, &QPushButton::clicked, this, &OptimizedLayoutsReportDialog::onPreviewAndPrint);
    connect(m_form.previousPageButton, &QPushButton::clicked, this, &OptimizedLayoutsReportDialog::onPreviousPage);
    connect(m_form.nextPageButton, &QPushButton::clicked, this, &OptimizedLayoutsReportDialog::onNextPage);
    connect(m_form.materialTypeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OptimizedLayoutsReportDialog::onMaterialTypeChanged);
    connect(m_form.wireframeCheckBox, &QCheckBox::stateChanged, this,
            &OptimizedLayoutsReportDialog::onWireframeStateChanged);
    connect(m_form.showDimesnionsCheckBox, &QCheckBox::stateChanged, this,
            &OptimizedLayoutsReportDialog::onShowDimensionsStateChanged);
}

void OptimizedLayoutsReportDialog::setupDataProvider()
{
    // Has no parent widget, so m_dataProvider alone owns it. It is never shown, only used to
    // optimize, to hold results and to draw.
    m_dataProvider = std::make_unique<CuttingLayoutWidget>();
    m_dataProvider->hide();
    connect(m_dataProvider.get(), &CuttingLayoutWidget::optimizationComplete, this,
            &OptimizedLayoutsReportDialog::reloadData);
}

bool OptimizedLayoutsReportDialog::checkMaterialGroups()
{
    if (!queueChosenMaterialGroups(this, *m_dataProvider))
        return false;
    m_dataProvider->startOptimization(false);
    // A run without sheets completes nothing; the pages still say so.
    if (m_currentPage < 0)
        reloadData();
    return true;
}

// Copies out the results the pages are made from. With all types chosen, indexes stays empty,
// which unfilteredIndex takes to mean that page and sheet numbers are the same; otherwise it holds
// the unfiltered sheet number of each kept sheet.
void OptimizedLayoutsReportDialog::getOptimizationRezult(OptimizationResults& results, std::vector<int>& indexes) const
{
    indexes.clear();
    const int type = m_form.materialTypeComboBox->currentIndex();
    if (type == OptimizationResults::kAllMaterialTypes) {
        results = m_dataProvider->results;
        return;
    }
    QList<int> kept;
    m_dataProvider->results.Filter(results, type, OptimizationResults::kAllMaterialTypes, &kept);
    indexes.assign(kept.begin(), kept.end());
}

// With indexes {1, 4}, page 1 is sheet 4; with no indexes, page 1 is sheet 1. The page must be
// within the filtered results, as the vector is read unchecked.
int OptimizedLayoutsReportDialog::unfilteredIndex(const std::vector<int>& indexes, int page) const
{
    return indexes.empty() ? page : indexes[static_cast<std::size_t>(page)];
}

// Rebuilds the pages from nothing and returns to the first one. It runs when an optimization
// completes and when another material type is chosen.
void OptimizedLayoutsReportDialog::reloadData()
{
    WaitCursor wait(*this);
    // The pictures are drawn by unfiltered index, whatever the hidden widget's own filter.
    if (m_dataProvider->filteredResults.count() != m_dataProvider->results.count())
        m_dataProvider->filteredResults = m_dataProvider->results;
    OptimizationResults results;
    std::vector<int> indexes;
    getOptimizationRezult(results, indexes);
    // Set to 0 even when there are no sheets, which tells checkMaterialGroups that a reload has
    // already happened.
    m_currentPage = 0;
    m_pageCount = results.count();
    m_pages.clear();
    if (m_pageCount == 0) {
        showPage(-1);
        return;
    }
    // The texts are read from the filtered copy by its own sheet number; only the pictures below
    // need the unfiltered one.
    for (int sheet = 0; sheet < results.count(); ++sheet)
        m_pages.push_back(makePage(results, sheet));
    // The pictures are scaled to the material table as it shows the first page.
    populateTable(*m_form.materialTableWidget, m_pages.front().materialRow, true);
    const int width = previewWidth();
    for (int page = 0; page < m_pageCount; ++page)
        renderScaledPreview(m_pages[page], unfilteredIndex(indexes, page), width);
    showPage(0);
}

OptimizedLayoutsReportDialog::PageData OptimizedLayoutsReportDialog::makePage(const OptimizationResults& results,
                                                                            int sheet) const
{
    PageData page;
    page.materialRow = LayoutPageTexts::materialRow(results, sheet, LayoutPageTexts::Cost::DashWhenNone);
    page.partRows = LayoutPageTexts::partRows(results, sheet, true);
    return page;
}

void OptimizedLayoutsReportDialog::loadPreview(int sheet, QPixmap& preview)
{
    preview = renderLayoutPicture(*m_dataProvider, sheet, m_form.wireframeCheckBox->isChecked(),
                                  m_form.showDimesnionsCheckBox->isChecked(), QStringLiteral("background-color: #e8e8e8"));
    // The placeholder stands in on screen and in print alike, so one sheet that cannot be drawn
    // does not stop the rest of the report.
    if (preview.isNull()) {
        qWarning().noquote() << Q_FUNC_INFO << " :  failed to generate a preview";
        preview.load(QString::fromLatin1(kPlaceholder));
    }
}

int OptimizedLayoutsReportDialog::previewWidth() const
{
    const QTableWidget& table = *m_form.materialTableWidget;
    int width = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        width += table.columnWidth(column);
    return width;
}

// Pictures are only ever scaled down: at a width of 600, one of 1000 x 500 becomes 600 x 300,
// while one 400 wide stays as it is. The size before scaling is kept so that rescalePreviews can
// tell the two cases apart.
void OptimizedLayoutsReportDialog::renderScaledPreview(PageData& page, int sheet, int width)
{
    QPixmap preview;
    loadPreview(sheet, preview);
    page.previewSize = preview.size();
    page.scaledPreview = preview.width() > width ? preview.scaledToWidth(width, Qt::SmoothTransformation) : preview;
}

// Draws every page's picture again after a change of the wireframe or dimensions box, which
// affects them all. Texts and the current page stay.
void OptimizedLayoutsReportDialog::reloadPreviews()
{
    OptimizationResults results;
    std::vector<int> indexes;
    getOptimizationRezult(results, indexes);
    if (results.count() == 0)
        return;
    const int width = previewWidth();
    for (int page = 0; page < static_cast<int>(m_pages.size()); ++page)
        renderScaledPreview(m_pages[page], unfilteredIndex(indexes, page), width);
    if (m_currentPage >= 0 && m_currentPage < static_cast<int>(m_pages.size()))
        m_form.previewLabel->setPixmap(m_pages[m_currentPage].scaledPreview);
}

void OptimizedLayoutsReportDialog::rescalePreviews()
{
    // Only a page whose picture no longer has the wanted width is drawn again.
    const int width = previewWidth();
    std::vector<int> indexes;
    bool indexesRead = false;
    for (int page = 0; page < static_cast<int>(m_pages.size()); ++page) {
        PageData& data = m_pages[page];
        // The same rule as in renderScaledPreview. At a table width of 600, a picture 400 wide by
        // nature is expected at 400 and is not drawn again on each call.
        const int wanted = std::min(width, data.previewSize.width());
        if (data.scaledPreview.width() == wanted)
            continue;
        // Copying and filtering the results is put off until a page really needs a new picture,
        // and then done once for the whole loop.
        if (!indexesRead) {
            OptimizationResults results;
            getOptimizationRezult(results, indexes);
            indexesRead = true;
        }
        renderScaledPreview(data, unfilteredIndex(indexes, page), width);
    }
}

// The pages are first built before the dialog is visible, and the material table's columns may
// measure differently once it is shown. Pictures of the wrong width are therefore redrawn here,
// and the label is given the current one again.
void OptimizedLayoutsReportDialog::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    rescalePreviews();
    if (m_currentPage >= 0 && m_currentPage < static_cast<int>(m_pages.size()))
        m_form.previewLabel->setPixmap(m_pages[m_currentPage].scaledPreview);
}

// Fills the controls from the cached page. Page -1 stands for an empty report; other numbers out
// of range are ignored. It does not set m_currentPage, which callers update themselves.
void OptimizedLayoutsReportDialog::showPage(int page)
{
    if (page == -1) {
        m_form.materialTableWidget->setRowCount(0);
        m_form.partsTableWidget->setRowCount(0);
        m_form.previewLabel->setPixmap(QPixmap(QString::fromLatin1(kPlaceholder)));
        onPageChanged(-1);
        return;
    }
    if (page < 0 || page >= static_cast<int>(m_pages.size()))
        return;
    const PageData& data = m_pages[page];
    populateTable(*m_form.materialTableWidget, data.materialRow, true);
    // Emptied here because the rows below are appended without clearing; a sheet without parts
    // then shows an empty table rather than the rows of the page before.
    m_form.partsTableWidget->clearContents();
    m_form.partsTableWidget->setRowCount(0);
    for (const QStringList& row : data.partRows)
        populateTable(*m_form.partsTableWidget, row, false);
    m_form.previewLabel->setPixmap(data.scaledPreview);
    onPageChanged(page);
}

// Takes a page counted from 0. On the last of 5 pages, page + 1 is 5 and the next button is
// disabled; for an empty report, page -1 with a count of 0 disables both buttons and reads "0 of
// 0".
void OptimizedLayoutsReportDialog::onPageChanged(int page)
{
    m_form.previousPageButton->setEnabled(page > 0);
    m_form.nextPageButton->setEnabled(m_pageCount != page + 1);
    m_form.pageNumberLabel->setText(tr("%1 of %2").arg(page + 1).arg(m_pageCount));
}

void OptimizedLayoutsReportDialog::onPreviousPage()
{
    if (m_currentPage == 0)
        return;
    showPage(--m_currentPage);
}

void OptimizedLayoutsReportDialog::onNextPage()
{
    // Also holds for an empty report, where the current page is 0 and the count is 0.
    if (m_currentPage + 1 >= m_pageCount)
        return;
    showPage(++m_currentPage);
}

void OptimizedLayoutsReportDialog::onMaterialTypeChanged(int) { reloadData(); }

void OptimizedLayoutsReportDialog::onWireframeStateChanged(int) { reloadPreviews(); }

void OptimizedLayoutsReportDialog::onShowDimensionsStateChanged(int) { reloadPreviews(); }

// ---- printing

void OptimizedLayoutsReportDialog::print(QPrinter& printer)
{
    const int count = static_cast<int>(m_pages.size());
    // Printer pages count from 1, and 0 means no range was set. The numbers stand for layouts, not
    // sheets of paper: with 5 layouts, an unset range prints 1 to 5, and an end beyond 5 falls
    // back to 5.
    const int first = printer.fromPage() >= 2 ? printer.fromPage() : 1;
    const int last = printer.toPage() >= 1 && printer.toPage() <= count ? printer.toPage() : count;
    OptimizationResults results;
    std::vector<int> indexes;
    // Only the indexes are used here, for the pictures; the texts come from m_pages.
    getOptimizationRezult(results, indexes);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    for (int layout = first; layout <= last; ++layout) {
        printLayout(painter, printer, layout - 1, unfilteredIndex(indexes, layout - 1));
        // Called between layouts only, so no blank page follows the last one.
        if (layout != last)
            printer.newPage();
    }
    painter.end();
}

// The page's header and footer; the room left between them.
QRectF OptimizedLayoutsReportDialog::startPage(QPainter& painter, OLRTableWidget& table, const QRectF& page,
                                               int pageNumber)
{
    QRectF body = page;
    table.addHeaderAndFooter(painter, body, true, true, pageNumber);
    return body;
}

// Paints only the table, since startPage has already drawn the header and footer. The clip is set
// before the translation and so stays in page coordinates; save and restore keep both from
// reaching the next drawing.
void OptimizedLayoutsReportDialog::drawAt(QPainter& painter, OLRTableWidget& table, const QRectF& page, double y,
                                          const QRectF& clip)
{
    painter.save();
    painter.setClipRect(clip);
    painter.translate(0.0, y);
    table.drawTable(painter, page, false, false, 1);
    painter.restore();
}

// Prints one layout from top to bottom: picture, material table, parts table. What does not fit
// moves to further pages, each opened with newPage followed by startPage. The page number picks
// the cached texts, the sheet number the picture.
void OptimizedLayoutsReportDialog::printLayout(QPainter& painter, QPrinter& printer, int page, int sheet)
{
    const PageData& data = m_pages[page];
    // The painter's origin is already the corner of the page rectangle, so only its size is taken.
    const QRectF paper(QPointF(0.0, 0.0), printer.pageRect(QPrinter::DevicePixel).size());
    // Both tables are copied because the ones on screen hold whichever page the user is looking
    // at.
    std::unique_ptr<OLRTableWidget> material = printCopy(*m_form.materialTableWidget, {data.materialRow});
    std::unique_ptr<OLRTableWidget> parts = printCopy(*m_form.partsTableWidget, data.partRows);
    QRectF body = startPage(painter, *material, paper, 1);
    const double top = body.top();
    const double width = body.width();
    const double height = body.height();
    const int materialHeight = material->findTableSize().height();
    const int partsHeight = parts->findTableSize().height();

    double pictureHeight = 0.0;
    {
        QPixmap preview;
        // Drawn afresh at full size, because the cached picture has been reduced to the width of
        // the table on screen. The inner block frees this large pixmap before the tables are
        // painted.
        loadPreview(sheet, preview);
        const double pw = preview.width();
        const double ph = preview.height();
        const double scale = pictureScale(preview.size(), body.size(), materialHeight + partsHeight);
        pictureHeight = ph * scale;
        painter.drawPixmap(QRect(static_cast<int>((width - pw * scale) * kCentre), static_cast<int>(top + kGap),
                                 static_cast<int>(pw * scale), static_cast<int>(ph * scale)),
                           preview);
    }
    // The picture starts one gap below the top, so this is its lower edge.
    double y = top + pictureHeight + kGap;
    if (y + materialHeight > top + height) {
        printer.newPage();
        body = startPage(painter, *material, paper, 1);
        y = top + kGap;
    }
    drawAt(painter, *material, paper, y, body);

    const double partsTop = y + materialHeight + kGap;
    // Measured down to the bottom of the body; it can be negative when the material table ends
    // close to it.
    const int room = static_cast<int>(top + height - partsTop);
    if (partsHeight <= room) {
        drawAt(painter, *parts, paper, partsTop, body);
        return;
    }
    // A table that fits a page goes whole onto the next one rather than being cut.
    std::vector<std::unique_ptr<OLRTableWidget>> chunks;
    // From here on the table belongs to chunks and parts is null, so only chunks may be used
    // below.
    if (partsHeight <= height)
        chunks.push_back(std::move(parts));
    else
        chunks = splitRows(*parts, room, static_cast<int>(height));
    std::size_t next = 0;
    // The first run goes under the material table if it fits there. A table kept whole is taller
    // than the room and starts on the next page instead.
    if (!chunks.empty() && chunks.front()->findTableSize().height() <= room)
        drawAt(painter, *chunks[next++], paper, partsTop, body);
    for (int pageNumber = 2; next < chunks.size(); ++next, ++pageNumber) {
        printer.newPage();
        const QRectF further = startPage(painter, *chunks[next], paper, pageNumber);
        drawAt(painter, *chunks[next], paper, further.top(), further);
    }
}

std::unique_ptr<OLRTableWidget> OptimizedLayoutsReportDialog::printCopy(const OLRTableWidget& screen,
                                                                      const QVector<QStringList>& rows) const
{
    auto copy = std::make_unique<OLRTableWidget>();
    cloneTableStructure(screen, *copy);
    bool first = true;
    for (const QStringList& row : rows) {
        populateTable(*copy, row, first);
        first = false;
    }
    // Filling sized the columns to this layout's texts; the screen shows another page, whose
    // columns may be narrower, so each column keeps the wider of the two.
    std::vector<int> fitted;
    for (int column = 0; column < copy->columnCount(); ++column)
        fitted.push_back(copy->columnWidth(column));
    // Takes over the column widths and order of the screen's header, replacing the widths just
    // saved in fitted.
    copy->horizontalHeader()->restoreState(screen.horizontalHeader()->saveState());
    for (int column = 0; column < copy->columnCount(); ++column)
        copy->setColumnWidth(column, std::max(copy->columnWidth(column), fitted[static_cast<std::size_t>(column)]));
    layOutOffScreen(*copy);
    return copy;
}

// The page's width for the picture, or its height for a tall one; smaller when the tables
// under that picture would not fit the page but fit under a picture of at least a quarter of
// it, so that the sheet keeps one page.
double OptimizedLayoutsReportDialog::pictureScale(const QSizeF& picture, const QSizeF& body, int tablesHeight)
{
    // Avoids a division by zero below.
    if (picture.isEmpty())
        return 1.0;
    double scale = (body.width() - kGap) / picture.width();
    if (body.height() < scale * picture.height())
        scale = (body.height() - kGap) / picture.height();
    // On a body of 1000 x 700, a picture of 800 x 600 first gets 960 / 800 = 1.2, then, being 720
    // tall, 660 / 600 = 1.1. With tables of 200, 700 - 80 - 200 = 420 is left, more than a quarter
    // of 700, so the scale becomes 420 / 600 = 0.7.
    const double roomLeft = body.height() - 2 * kGap - tablesHeight;
    if (scale * picture.height() > roomLeft && roomLeft >= body.height() * kLeastPictureShare)
        scale = roomLeft / picture.height();
    return scale;
}

// Runs of rows: the first fits the room left under the material table, each further one a
// whole page, every one under the label row. A row taller than a page goes alone onto a
// page of its own, where it is cut; so the split always ends.
std::vector<std::unique_ptr<OLRTableWidget>> OptimizedLayoutsReportDialog::splitRows(const OLRTableWidget& parts,
                                                                                   int room, int pageHeight) const
{
    std::vector<std::unique_ptr<OLRTableWidget>> chunks;
    int available = room;
    bool wholePage = false;
    // With 25 equal rows, space for 3 in the room and for 10 on a page, the runs are 3, 10, 10 and
    // 2. If not even one row fits the room, that pass makes no run and the next one tries a whole
    // page.
    for (int start = 0; start < parts.rowCount();) {
        int rows = parts.countRowsForHeight(available, start, true).first;
        if (rows < 1 && wholePage)
            rows = 1;
        if (rows >= 1) {
            auto chunk = std::make_unique<OLRTableWidget>();
            cloneTableStructure(parts, *chunk);
            const int taken = std::min(parts.rowCount() - start, rows);
            chunk->setRowCount(taken);
            for (int row = 0; row < taken; ++row)
                for (int column = 0; column < parts.columnCount(); ++column)
                    if (const QTableWidgetItem* item = parts.item(start + row, column))
                        chunk->setItem(row, column, item->clone());
            // Gives each run the column widths of the full table, so that columns line up from
            // page to page.
            chunk->horizontalHeader()->restoreState(parts.horizontalHeader()->saveState());
            layOutOffScreen(*chunk);
            chunks.push_back(std::move(chunk));
            start += rows;
        }
        available = pageHeight;
        wholePage = true;
    }
    return chunks;
}

// ---- outputs

void OptimizedLayoutsReportDialog::onSave()
{
    const QString file = prompt().saveFileName(QString(), m_lastSaveFolder, tr("PDF Files (*.pdf)"));
    // An empty name means no file was chosen, and the save ends without a message.
    if (file.trimmed().isEmpty())
        return;
    m_lastSaveFolder = QFileInfo(file).absolutePath();
    bool saved = false;
    QString reason;
    {
        WaitCursor wait(*this);
        saved = reporting::DrawingPages::savePdf(
            file, [](QPrinter& printer) { reporting::setup_letter_landscape_printer(printer); },
            [this](QPrinter* printer) { print(*printer); }, reason);
    }
    if (saved)
        prompt().inform(tr("Save Succeeded"), tr("PDF file successfully saved."));
    else
        prompt().inform(tr("Save Failed"),
                        tr("Failed to save the report as PDF.\nPlease make sure that the destination file is closed.")
                            + QLatin1Char('\n') + WriteAccess::failureText(file, reason));
}

void OptimizedLayoutsReportDialog::onPreviewAndPrint()
{
    // The tables are laid out in widget pixels and painted in device pixels, so the printer works
    // at screen resolution to keep text, tables and gaps in proportion.
    QPrinter printer(QPrinter::ScreenResolution);
    reporting::setup_letter_landscape_printer(printer);
    QPrintPreviewDialog preview(&printer, this);
    reporting::DrawingPages::stylePreview(preview);
    // The preview asks for the pages through this signal, and again when its page settings change,
    // so each request prints the whole report anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &OptimizedLayoutsReportDialog::onPrint);
    ModalDialogs::exec(preview);
}

void OptimizedLayoutsReportDialog::onPrint(QPrinter* printer)
{
    WaitCursor wait(*this);
    print(*printer);
}
