/*
 * Carries the shared part of the paged picture dialogs: it creates the common fields, loads and
 * stores their values, and sends one drawing routine to PDF, printer or preview. Each output
 * button first checks through hasTargets that there is something to draw, then sets up a printer
 * and ends in print. That asks the variant for its targets and the grid, and has the page composer
 * call the variant's render once for a cell. The container box and the two maps keyed by its
 * positions must stay in step, since print finds the render object by the current index.
 */
#include "ui/drawing-reports/images-report/images_report_dialog_base.h"

#include "Reporting/xml_configuration.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/images-report/ReportContainers.h"

#include "View.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "Utils/EditLimits.h"
#include "Utils/WriteAccess.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>


namespace reporting {

namespace {

constexpr int kPreviewSide = 600;
const QString kPortrait = QStringLiteral("Portrait");
const QString kLandscape = QStringLiteral("Landscape");
const QColor kTitleBandColour(240, 240, 240);

IUserPrompt& prompt() { return CController::getController()->prompt(); }

void informSelectItems()
{
    prompt().inform(QStringLiteral("Select items"),
                    QStringLiteral("Please select at least one item before generating the report."));
}

// Turns a stored page size back into a text of the format box. Letter is passed over in the loop
// and shares the final return with sizes that match no format, so an unknown stored value also
// ends as Letter.
QString formatTextOf(int pageSize)
{
    for (const utilities::PageFormat& format : utilities::pageFormats())
        if (format.size == pageSize && format.size != QPagedPaintDevice::Letter)
            return format.text;
    return QStringLiteral("Letter");
}

void selectText(QComboBox& box, const QString& text)
{
    // A text the box does not hold gives -1, and the current choice then stays as it was.
    const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box.setCurrentIndex(index);
}

// Each label left of its field, the first pair over the second.
QGridLayout* twoLabelledRows(QWidget* firstLabel, QWidget* first, QWidget* secondLabel, QWidget* second)
{
    // The layout has no parent yet; the caller has to add it to another layout, which then owns
    // it.
    auto* rows = new QGridLayout;
    rows->addWidget(firstLabel, 0, 0);
    rows->addWidget(first, 0, 1);
    rows->addWidget(secondLabel, 1, 0);
    rows->addWidget(second, 1, 1);
    return rows;
}

} // namespace

QString get_view_text(int viewType)
{
    switch (viewType) {
    case render::View::VT_BACK: return QStringLiteral("back");
    case render::View::VT_FRONT: return QStringLiteral("front");
    case render::View::VT_TOP: return QStringLiteral("top");
    case render::View::VT_BOTTOM: return QStringLiteral("bottom");
    case render::View::VT_LEFT: return QStringLiteral("left");
    case render::View::VT_RIGHT: return QStringLiteral("right");
    default: return QString();
    }
}

// Virtual calls do not reach a derived class while its base is being constructed, so only the base
// steps run here. A variant runs its own create, connect and layout steps in its constructor, and
// fills the container box there too.
images_report_dialog_base::images_report_dialog_base(QWidget* parent) : QDialog(parent)
{
    images_report_dialog_base::create_components();
    images_report_dialog_base::make_connections();
    images_report_dialog_base::initialize_settings();
}

void images_report_dialog_base::create_components()
{
    // Gives each widget the dialog as its parent at once, so it is owned even if a variant never
    // places it in a layout.
    const auto named = [this](auto* widget, const char* name) {
        widget->setParent(this);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    m_page_alignment_label = named(new QLabel(tr("Page alignment: ")), "pageAlignmentLabel");
    m_page_alignment = named(new QComboBox, "pageAlignmentComboBox");
    m_page_alignment->addItems({kPortrait, kLandscape});
    m_page_alignment->setCurrentText(kLandscape);
    m_page_format_label = named(new QLabel(tr("Page format: ")), "pageFormatLabel");
    m_page_format = named(new QComboBox, "pageFormatComboBox");
    m_page_format->addItems(utilities::pageFormatTexts());
    m_page_format->setCurrentText(QStringLiteral("Letter"));
    m_rows_label = named(new QLabel(tr("Number of rows in page: ")), "rowsLabel");
    m_columns_label = named(new QLabel(tr("Number of columns in page: ")), "columnsLabel");
    const EditLimits::Range& perSide = EditLimits::kPicturesPerPageSide;
    // The first argument is the number of decimals: rows and columns are whole numbers.
    m_columns = named(new NumberSpinBox(0, perSide.lowest, perSide.highest), "columnsSpinBox");
    m_rows = named(new NumberSpinBox(0, perSide.lowest, perSide.highest), "rowsSpinBox");
    m_wireframe = named(new QComboBox, "wireframeComboBox");
    m_wireframe->addItems({tr("On"), tr("Off")});
    m_wireframe_label = named(new QLabel(tr("Wireframe:")), "wireframeLabel");
    m_save = named(new QPushButton(tr("Save")), "saveButton");
    m_print = named(new QPushButton(tr("Print")), "printButton");
    m_close = named(new QPushButton(tr("Close")), "closeButton");
    m_preview = named(new QPushButton(tr("Preview")), "previewButton");
    m_entries = new EntryGuard(this);
    m_entries->watch({m_columns, m_rows});
    for (QPushButton* button : {m_save, m_print, m_preview})
        m_entries->guard(button);
    // Placed beside the output buttons.
    m_entries->reasonLine(this);
    m_container_label = named(new QLabel(tr("Container to display: ")), "containerLabel");
    m_objects = named(new QComboBox, "objectsComboBox");
    m_objects->view()->setTextElideMode(Qt::ElideRight);
    m_objects->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QGridLayout* images_report_dialog_base::pageLayout() const
{
    return twoLabelledRows(m_page_alignment_label, m_page_alignment, m_page_format_label, m_page_format);
}

QGridLayout* images_report_dialog_base::gridLayout() const
{
    return twoLabelledRows(m_columns_label, m_columns, m_rows_label, m_rows);
}

QHBoxLayout* images_report_dialog_base::containerLayout() const
{
    auto* container = new QHBoxLayout;
    container->addWidget(m_container_label);
    container->addWidget(m_objects);
    return container;
}

void images_report_dialog_base::addOutputButtons(QHBoxLayout& buttons) const
{
    buttons.addWidget(m_wireframe_label);
    buttons.addWidget(m_wireframe);
    buttons.addWidget(m_preview);
    buttons.addWidget(m_entries->reasonLine(nullptr), 1);
    buttons.addWidget(m_save);
    buttons.addWidget(m_print);
    buttons.addWidget(m_close);
}

std::vector<int> images_report_dialog_base::withGrid(std::vector<int> targets, int* count, int* columns,
                                                     int* rows) const
{
    // Columns and rows are read from the fields at the moment of the call, so a preview that
    // paints again follows the current entries.
    if (count)
        *count = static_cast<int>(targets.size());
    if (columns)
        *columns = m_columns->count();
    if (rows)
        *rows = m_rows->count();
    return targets;
}

void images_report_dialog_base::make_connections()
{
    connect(m_save, &QPushButton::clicked, this, &images_report_dialog_base::on_generate_click);
    connect(m_print, &QPushButton::clicked, this, &images_report_dialog_base::on_print_click);
    connect(m_close, &QPushButton::clicked, this, &images_report_dialog_base::on_cancel);
    connect(m_preview, &QPushButton::clicked, this, &images_report_dialog_base::on_preview_click);
}

void images_report_dialog_base::initialize_settings()
{
    const xml_configuration* store = xml_configuration::get_instance();
    const images_report_configuration defaults;
    // Without a store or saved image settings the defaults are used; a part that is null there
    // leaves its fields as create_components set them.
    const images_report_configuration& settings =
        store && store->images_settings ? *store->images_settings : defaults;
    if (settings.views) {
        m_columns->setValue(settings.views->number_of_columns);
        m_rows->setValue(settings.views->number_of_rows);
    }
    if (settings.preview_options) {
        // Orientation is stored as a number: 1 is Landscape and any other value Portrait.
        // on_cancel writes the same coding.
        selectText(*m_page_alignment, settings.preview_options->orientation == 1 ? kLandscape : kPortrait);
        selectText(*m_page_format, formatTextOf(settings.preview_options->page_size));
    }
}

void images_report_dialog_base::setup_printer(QPrinter& printer) { preparePrinter(printer); }

// Refills the box and both maps together, so position 2 of the box, key 2 of the render objects
// and key 2 of the entities mean the same container. The filter is virtual, so a variant has to
// call this from its own constructor or later for its override to count. The maps hold plain
// pointers and delete nothing.
void images_report_dialog_base::initialize_objects_box()
{
    m_objects->clear();
    m_render_objects.clear();
    m_entities.clear();
    for (const ReportContainers::Entry& entry :
         ReportContainers::list([this](IEntity& entity) { return !isEntityFiltered(&entity); })) {
        const int index = m_objects->count();
        // The first item added to an empty box becomes current and signals that before the maps
        // below have its entry; a listener finds no entity yet and has to be called again after
        // the fill.
        m_objects->addItem(entry.text);
        m_render_objects[index] = entry.object;
        m_entities[index] = entry.entity;
    }
    m_objects->setCurrentIndex(0);
}

int images_report_dialog_base::indexOf(const IEntity* entity) const
{
    // A null entity matches nothing and gives 0, the same answer as an entity at the first
    // position, so the result does not tell whether it was found.
    for (auto it = m_entities.begin(); it != m_entities.end(); ++it)
        if (entity && it.value() == entity)
            return it.key();
    return 0;
}

void images_report_dialog_base::closeEvent(QCloseEvent* event)
{
    on_cancel();
    event->accept();
}

// Closing keeps the settings: grid, page format and orientation go to the settings file before the
// dialog is rejected. Parts missing from the store are created first, because the assignments
// below write through them. The container and the wireframe choice are not written.
void images_report_dialog_base::on_cancel()
{
    xml_configuration* store = xml_configuration::get_instance();
    if (!store->images_settings)
        store->images_settings = std::make_unique<images_report_configuration>();
    images_report_configuration& settings = *store->images_settings;
    if (!settings.views)
        settings.views = std::make_unique<views_configuration>();
    if (!settings.preview_options)
        settings.preview_options = std::make_unique<preview_options_configuration>();
    settings.views->number_of_columns = m_columns->count();
    settings.views->number_of_rows = m_rows->count();
    settings.preview_options->page_size = utilities::determine_page_size(m_page_format->currentText());
    settings.preview_options->orientation = m_page_alignment->currentText() != kPortrait ? 1 : 0;
    store->store(Config::instance()->m_reportSettingsFilePath);
    reject();
}

bool images_report_dialog_base::hasTargets(bool countOnly)
{
    // Nothing is drawn from a refused entry.
    if (!m_entries->allTaken())
        return false;
    int count = 0;
    const std::vector<int> targets = get_target_list(countOnly ? &count : nullptr, nullptr, nullptr);
    // Printing asks for the number of cells, saving and preview for the list itself; the two agree
    // when the variant builds its result with withGrid.
    if (countOnly ? count > 0 : !targets.empty())
        return true;
    informSelectItems();
    return false;
}

void images_report_dialog_base::preparePrinter(QPrinter& printer) const
{
    DrawingPages::setupPrinter(printer, utilities::determine_page_size(m_page_format->currentText()),
                               m_page_alignment->currentText() != kPortrait ? QPrinter::Landscape : QPrinter::Portrait);
}

void images_report_dialog_base::on_generate_click()
{
    if (!hasTargets(false))
        return;
    const QString file = prompt().saveFileName(QString(), QString(), tr("PDF Files (*.pdf)"));
    // A dismissed file prompt and a name of blanks both end here without a message.
    if (file.trimmed().isEmpty())
        return;
    QString reason;
    // The printer is created inside savePdf, so its setup is handed over as a function beside the
    // drawing; reason is used only for the failure text.
    const bool saved = DrawingPages::savePdf(
        file, [this](QPrinter& printer) { preparePrinter(printer); }, [this](QPrinter* printer) { print(printer); },
        reason);
    if (saved)
        prompt().inform(QStringLiteral("Save succeeded"), QStringLiteral("PDF file successfully saved"));
    else
        prompt().inform(QStringLiteral("Save failed"),
                        QStringLiteral("Failed to save the report as PDF\nPlease make sure that the destination "
                                       "file is closed.\n")
                            + WriteAccess::failureText(file, reason));
}

void images_report_dialog_base::on_print_click()
{
    if (!hasTargets(true))
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    // The virtual setup is used for printing alone; PDF and preview call preparePrinter directly,
    // so an override of setup_printer does not change them.
    setup_printer(printer);
    DrawingPages::setPageMargins(printer);
    QPrintDialog dialog(&printer, this);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    print(&printer);
    // The state is read after drawing, when an aborted job or a printer error can show.
    if (printer.printerState() == QPrinter::Aborted || printer.printerState() == QPrinter::Error || !printer.isValid())
        prompt().inform(QStringLiteral("Print failed"),
                        QStringLiteral("Couldn't print the report\nPlease check if the printer is available."));
}

void images_report_dialog_base::on_preview_click()
{
    if (!hasTargets(false))
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer);
    DrawingPages::setPreviewPaper(printer, utilities::pageFormat(m_page_format->currentText()));
    QPrintPreviewDialog preview(&printer, this);
    const QPoint centre = geometry().center();
    // Centres a square of 600 on this dialog: with the centre at (700, 500) it starts at (400,
    // 200). The window opens maximized, so this is the size it goes back to when restored.
    preview.setGeometry(centre.x() - kPreviewSide / 2, centre.y() - kPreviewSide / 2, kPreviewSide, kPreviewSide);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    // The preview dialog offers no accessor for its inner widget, so it is looked up among the
    // children.
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
        widget->setZoomMode(QPrintPreviewWidget::FitInView);
    // Connected before exec because the preview asks for its pages while it is open, and may ask
    // again after a change of page or printer settings.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &images_report_dialog_base::print);
    ModalDialogs::exec(preview);
}

void images_report_dialog_base::print(QPrinter* printer)
{
    setCursor(Qt::WaitCursor);
    int count = 0;
    int columns = 1;
    int rows = 1;
    const std::vector<int> targets = get_target_list(&count, &columns, &rows);
    // An empty box has the current index -1. The map then yields a null object, and the composer
    // is given 0 cells, so render is not called with a null object.
    render::Object* object = m_render_objects[m_objects->currentIndex()];
    DrawingPages::compose(*printer, object ? count : 0, columns, rows,
                          [&](QPainter& painter, const DrawingPages::Cell& cell) {
                              render(painter, object, targets, cell);
                          });
    setCursor(Qt::ArrowCursor);
}

// The order matters: the fill comes first, as it would cover the title and outlines. With the
// cell's left at 100, its width 400 and a title 60 wide and 16 high, the text starts at 100 + 200
// - 30 = 270 with its baseline 16 below the top. The fill is 19 high, leaving room for letters
// that reach below the baseline, while the outline and the returned height are 16.
int images_report_dialog_base::paintTitleBand(QPainter& painter, const QRectF& cell, const QString& title)
{
    const QRectF bounds = painter.boundingRect(cell, Qt::AlignHCenter, title);
    painter.fillRect(QRectF(cell.left(), cell.top(), static_cast<int>(cell.width()), static_cast<int>(bounds.height() + 3)),
                     kTitleBandColour);
    painter.drawText(QPoint(static_cast<int>(cell.left() + cell.width() / 2 - bounds.width() / 2),
                            static_cast<int>(cell.top() + bounds.height())),
                     title);
    painter.drawRect(cell);
    painter.drawRect(QRectF(cell.left(), cell.top(), static_cast<int>(cell.width()), static_cast<int>(bounds.height())));
    return static_cast<int>(bounds.height());
}

} // namespace reporting
