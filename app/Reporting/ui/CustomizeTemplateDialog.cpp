/*
 * Lets the user edit the three header and three footer texts of printed reports while a preview
 * page follows each change. The six combo boxes are loaded from the report settings store, and
 * every edit runs refresh(), which copies all the boxes back into the store and has the preview
 * painted from there. The store in memory is thus the state shared by the boxes, the preview and
 * Apply. Implementation keeps a snapshot of the texts from construction; reject() puts it back,
 * while a successful commit() leads to accept() and leaves the edits in place.
 */
#include "Reporting/ui/CustomizeTemplateDialog.h"

#include "Reporting/table_print_view.h"
#include "Reporting/ui/Ui_CustomizeTemplateWidget.h"
#include "Reporting/ui/letter_landscape_printer.h"
#include "Reporting/xml_configuration.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include <array>
#include <vector>

// Stands outside any namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initCustomizeTemplateResources() { Q_INIT_RESOURCE(reportingui); }

namespace {

constexpr double kZoomStep = 1.1;
constexpr int kTextsPerBand = 3;

// presets() is not a member of the dialog, so the translation context of the dialog is named here.
QString tr(const char* text) { return QCoreApplication::translate("CustomizeTemplateDialog", text); }

// The empty first entry lets a text be cleared from the list. Translations must keep the markers
// between percent signs unchanged, since checkComboBox() searches for them literally.
QStringList presets()
{
    return {QString(), tr("Project: %PROJECT%"), tr("Assembly: %ASSEMBLY%"), tr("Customer: %CUSTOMER%"),
            tr("Company: %COMPANY%"), tr("Name: %NAME%"), tr("Date: %DATE%"), tr("Page: %PAGE%"),
            tr("Views: %VIEWS%")};
}

} // namespace

class CustomizeTemplateDialog::Implementation
{
public:
    // The snapshots are taken before the boxes exist, so no edit of this dialog can be in them.
    Implementation()
        : m_headerSnapshot(store().header_texts)
        , m_footerSnapshot(store().footer_texts)
    {
    }

    static reporting::xml_configuration& store() { return *reporting::xml_configuration::get_instance(); }

    static void setupPrinter(QPrinter& printer) { reporting::setup_letter_landscape_printer(printer); }

    // value(i) gives an empty string past the end of a list, so a store holding one text fills the
    // left box and leaves the other two blank.
    void setupComboBoxes(Ui_CustomizeTemplateWidget& form)
    {
        const QStringList& header = store().header_texts;
        const QStringList& footer = store().footer_texts;
        for (int i = 0; i < kTextsPerBand; ++i) {
            fill(*headerBoxes(form)[i], header.value(i));
            fill(*footerBoxes(form)[i], footer.value(i));
        }
    }

    // The box must be editable, because lineEdit() is null otherwise. An empty tooltip removes the
    // hint once the marker is gone.
    static void checkComboBox(QComboBox& box)
    {
        const QString text = box.currentText();
        const bool imageOnly = text.contains(QLatin1String("%ASSEMBLY%")) || text.contains(QLatin1String("%VIEWS%"));
        box.lineEdit()->setToolTip(imageOnly ? tr("Visible only for image reports.") : QString());
    }

    // Rebuilds both lists from all six boxes, whichever one changed, so each list then holds
    // exactly three texts in the left, center, right order that setupComboBoxes() reads.
    void save(Ui_CustomizeTemplateWidget& form)
    {
        store().header_texts.clear();
        store().footer_texts.clear();
        for (QComboBox* box : headerBoxes(form))
            store().header_texts.append(box->currentText());
        for (QComboBox* box : footerBoxes(form))
            store().footer_texts.append(box->currentText());
        for (QComboBox* box : allBoxes(form))
            checkComboBox(*box);
    }

    // Touches the store in memory only; the settings file is written by commit() alone.
    void restore()
    {
        store().header_texts = m_headerSnapshot;
        store().footer_texts = m_footerSnapshot;
    }

    static bool commit() { return store().store(Config::instance()->m_reportSettingsFilePath); }

    // The array order gives the position in the stored list, so it must stay left, center, right.
    static std::array<QComboBox*, kTextsPerBand> headerBoxes(const Ui_CustomizeTemplateWidget& form)
    {
        return {form.leftHeaderComboBox, form.centerHeaderComboBox, form.rightHeaderComboBox};
    }
    static std::array<QComboBox*, kTextsPerBand> footerBoxes(const Ui_CustomizeTemplateWidget& form)
    {
        return {form.leftFooterComboBox, form.centerFooterComboBox, form.rightFooterComboBox};
    }
    static std::vector<QComboBox*> allBoxes(const Ui_CustomizeTemplateWidget& form)
    {
        const auto header = headerBoxes(form);
        const auto footer = footerBoxes(form);
        std::vector<QComboBox*> boxes(header.begin(), header.end());
        boxes.insert(boxes.end(), footer.begin(), footer.end());
        return boxes;
    }

    Ui_CustomizeTemplateWidget form;
    QPrinter printer;

private:
    // The stored text is set last because adding items to an empty box selects the first one,
    // which would replace the text with the empty preset. The text need not be among the presets.
    static void fill(QComboBox& box, const QString& stored)
    {
        box.addItems(presets());
        box.setEditText(stored);
    }

    const QStringList m_headerSnapshot;
    const QStringList m_footerSnapshot;
};

CustomizeTemplateDialog::CustomizeTemplateDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("customizetemplate.html"), parent)
    , m_impl(std::make_unique<Implementation>())
{
    initCustomizeTemplateResources();
    setupUserInterface();
}

// Defaulted here, where Implementation is a complete type, as the unique_ptr needs that to delete
// it.
CustomizeTemplateDialog::~CustomizeTemplateDialog() = default;

void CustomizeTemplateDialog::setupUserInterface()
{
    // The printer gets its page setup before setupUi() passes it to the form.
    Implementation::setupPrinter(m_impl->printer);
    Ui_CustomizeTemplateWidget& form = m_impl->form;
    form.setupUi(contentWidget(), &m_impl->printer);
    setupContentWidgetStyle(QStringLiteral(":/styles/customize-template-dialog"));
    setWindowTitle(tr("Customize Template"));
    setMinimumSize(1000, 750);
    m_impl->setupComboBoxes(form);
    // The loaded texts have raised no signal yet, so their tooltips are set by hand.
    for (QComboBox* box : Implementation::allBoxes(form))
        Implementation::checkComboBox(*box);
    connect(form.applyButton, &QPushButton::clicked, this, &CustomizeTemplateDialog::onApply);
    connect(form.cancelButton, &QPushButton::clicked, this, &CustomizeTemplateDialog::onCancel);
    connect(form.zoomInButton, &QPushButton::clicked, this, &CustomizeTemplateDialog::onZoomIn);
    connect(form.zoomOutButton, &QPushButton::clicked, this, &CustomizeTemplateDialog::onZoomOut);
    connect(form.printPreviewWidget, &QPrintPreviewWidget::paintRequested, this,
            &CustomizeTemplateDialog::onPaintRequest);
    // Connected only after the boxes are filled: otherwise filling the first box would run
    // refresh() and save the still empty boxes over the stored texts.
    for (QComboBox* box : Implementation::allBoxes(form))
        connect(box, &QComboBox::editTextChanged, this, &CustomizeTemplateDialog::refresh);
}

void CustomizeTemplateDialog::onApply()
{
    if (!Implementation::commit()) {
        // The edits stay in the store and in the dialog, so that the user may try again.
        CController::getController()->prompt().warn(
            tr("Customize Template"),
            tr("The page header and footer could not be written to the report settings file %1.")
                .arg(Config::instance()->m_reportSettingsFilePath));
        return;
    }
    // accept() does not pass through reject(), so the snapshot is not put back.
    accept();
}

void CustomizeTemplateDialog::onCancel() { reject(); }

void CustomizeTemplateDialog::reject()
{
    m_impl->restore();
    BaseDialog::reject();
}

void CustomizeTemplateDialog::onZoomIn() { m_impl->form.printPreviewWidget->zoomIn(kZoomStep); }

void CustomizeTemplateDialog::onZoomOut() { m_impl->form.printPreviewWidget->zoomOut(kZoomStep); }

// Draws the texts of the store, not of the boxes. The temporary view serves only as header and
// footer painter; it is asked for both bands of page 1 with views allowed, and the shrunken page
// rectangle it leaves is not used.
void CustomizeTemplateDialog::onPaintRequest(QPrinter* printer)
{
    Implementation::setupPrinter(*printer);
    QPainter painter;
    if (!painter.begin(printer))
        return;
    reporting::table_print_view furniture;
    QRectF page = printer->pageRect(QPrinter::DevicePixel);
    furniture.addHeaderAndFooter(page, painter, true, true, 1, true);
    painter.end();
}

// The save must come first, because updatePreview() leads to onPaintRequest(), which reads the
// store.
void CustomizeTemplateDialog::refresh()
{
    m_impl->save(m_impl->form);
    m_impl->form.printPreviewWidget->updatePreview();
}

void CustomizeTemplateDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would click the default button on these keys, so the event is accepted here and goes
    // no further. Escape still reaches the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    BaseDialog::keyPressEvent(event);
}
