/*
 * Leads the user through two pages, one with the scale and one with the page grid, and prints the
 * checked drawings of the chosen container. Choosing a container reloads the table. Saving and
 * previewing hand onPrint to m_printing as the function that paints the pages; onPrint gathers the
 * checked ids, and render turns a cell's index into an id, finds that drawing in the container and
 * paints it. The combo box index also selects from the two lists in m_cache, which must stay
 * parallel to its entries.
 */
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include "Drawings/DrawingScale.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/DALUtils.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/drawing-reports/images-report/ReportContainers.h"
#include "ui/drawing-reports/shop-drawings/DrawingCell.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"

#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

IUserPrompt& prompt() { return CController::getController()->prompt(); }

template <class T>
T at(const std::vector<T>& list, int index)
{
    // This covers index -1, which a combo box reports when it has no current entry. T has to be a
    // pointer type for the nullptr result.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

} // namespace

ShopDrawingsDialog::ShopDrawingsDialog(QWidget* parent) : BaseDialog(QString(), parent)
{
    setupUserInterface();
}

void ShopDrawingsDialog::setupUserInterface()
{
    setRichTitle(tr("<b>Report &gt;</b> Shop Drawings"));
    m_ui.setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/common"));
    setMinimumSize(500, 450);
    // Connected before setupContainers fills the box, so that the first entry loads the table
    // through onContainerChanged.
    connect(m_ui.containerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ShopDrawingsDialog::onContainerChanged);
    connect(m_ui.manualScaleRadioButton, &QRadioButton::toggled, this, &ShopDrawingsDialog::onManualScaleModeToggled);
    connect(m_ui.nextButton, &QPushButton::clicked, this, &ShopDrawingsDialog::onNext);
    connect(m_ui.backButton, &QPushButton::clicked, this, &ShopDrawingsDialog::onBack);
    connect(m_ui.saveButton, &QPushButton::clicked, this, &ShopDrawingsDialog::onSave);
    connect(m_ui.previewAndPrintButton, &QPushButton::clicked, this, &ShopDrawingsDialog::onPreviewAndPrint);
    // The toggled signal comes only with a change, so the starting state is set by hand.
    m_ui.manualScaleSpinBox->setEnabled(m_ui.manualScaleRadioButton->isChecked());
    auto* entries = new EntryGuard(this);
    entries->watch({m_ui.manualScaleSpinBox, m_ui.gridColumnsSpinBox, m_ui.gridRowsSpinBox});
    for (QPushButton* button : {m_ui.nextButton, m_ui.saveButton, m_ui.previewAndPrintButton})
        entries->guard(button);
    // Under both pages: the scale is on the first, the page's columns and rows on the second.
    entries->addReasonLine(contentWidget());
    m_printing.setupPaperFormats();
    setupContainers();
    utilities::ResourceLoader::loadAndApplyStylesheets(
        m_ui.settingsPage, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/shop-drawings")});
}

void ShopDrawingsDialog::setupContainers()
{
    m_ui.containerComboBox->clear();
    m_cache = Cache();
    for (const ReportContainers::Entry& entry : ReportContainers::list(ReportContainers::holdsDrawings)) {
        // Both lists are extended before addItem, because the first entry added to an empty box
        // becomes current at once and onContainerChanged(0) then reads containers[0]. In the other
        // order it would get null and the table would not be reloaded.
        m_cache.objects.push_back(entry.object);
        m_cache.containers.push_back(entry.entity);
        m_ui.containerComboBox->addItem(entry.text);
    }
    // The first addItem has normally made entry 0 current already, and then this sends no second
    // signal.
    if (m_ui.containerComboBox->count() > 0)
        m_ui.containerComboBox->setCurrentIndex(0);
}

void ShopDrawingsDialog::onContainerChanged(int index)
{
    // Index -1, sent when a filled box is cleared, gives null here and leaves the rows as they
    // are.
    if (auto* drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(at(m_cache.containers, index)))
        m_ui.tableView->reload(drawings);
}

void ShopDrawingsDialog::onManualScaleModeToggled(bool on) { m_ui.manualScaleSpinBox->setEnabled(on); }

void ShopDrawingsDialog::onNext() { m_ui.pagesStackedWidget->setCurrentIndex(1); }

void ShopDrawingsDialog::onBack() { m_ui.pagesStackedWidget->setCurrentIndex(0); }

// Also tells the user when nothing is checked, so a caller can simply stop on false without a
// message of its own.
bool ShopDrawingsDialog::hasSelectedItems() const
{
    if (m_ui.tableView->hasSelectedItems())
        return true;
    prompt().inform(QStringLiteral("Select items"),
                    QStringLiteral("Please select at least one item before generating the report."));
    return false;
}

void ShopDrawingsDialog::onSave()
{
    if (hasSelectedItems())
        m_printing.save([this](QPrinter* printer) { onPrint(printer); });
}

void ShopDrawingsDialog::onPreviewAndPrint()
{
    if (hasSelectedItems())
        m_printing.previewAndPrint(this, [this](QPrinter* printer) { onPrint(printer); });
}

IEntity* ShopDrawingsDialog::currentContainer() const
{
    return at(m_cache.containers, m_ui.containerComboBox->currentIndex());
}

render::Object* ShopDrawingsDialog::currentObject() const
{
    return at(m_cache.objects, m_ui.containerComboBox->currentIndex());
}

// A preview can ask for its pages more than once. Each call reads the checked ids again, in row
// order, and a cell's index is a position in that list.
void ShopDrawingsDialog::onPrint(QPrinter* printer)
{
    setCursor(Qt::WaitCursor);
    const std::vector<int> ids = m_ui.tableView->getSelectedDrawingIDs();
    const int count = currentObject() ? static_cast<int>(ids.size()) : 0;
    // The callback refers to the local ids, so it must not be kept after compose returns.
    reporting::DrawingPages::compose(
        *printer, count, m_ui.gridColumnsSpinBox->count(), m_ui.gridRowsSpinBox->count(),
        [&](QPainter& painter, const reporting::DrawingPages::Cell& cell) { render(painter, ids, cell); });
    setCursor(Qt::ArrowCursor);
}

void ShopDrawingsDialog::render(QPainter& painter, const std::vector<int>& ids,
                                const reporting::DrawingPages::Cell& cell) const
{
    // The drawing is looked up in the container by id, not taken from the table's snapshot. Each
    // dynamic_cast passes null through, so a null lookup result or a drawing of another type
    // leaves the cell unpainted.
    auto* drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(currentContainer());
    auto* drawing = drawings ? dynamic_cast<CDimensionDrawing*>(
                                   drawings->getDimensionDrawingByID(ids.at(static_cast<size_t>(cell.index))))
                             : nullptr;
    if (!drawing)
        return;
    IModel* model = CController::getController()->accessModel();
    DrawingCell::Options options;
    options.imperial = model->getCurrentUnits() == eUnits::eImperial;
    // With neither of these two buttons checked, options.mode keeps its default.
    if (m_ui.croppedAreaScaleRadioButton->isChecked())
        options.mode = DrawingScale::Mode::CroppedArea;
    else if (m_ui.manualScaleRadioButton->isChecked())
        options.mode = DrawingScale::Mode::Manual;
    // Filled in for every mode, even while the spin box is disabled.
    options.manualScale = m_ui.manualScaleSpinBox->value();
    options.fontSize = DALUtils::getDimensionFontSize(model->getCurrentProject());
    DrawingCell::paint(painter, cell.rect(), DrawingCell::viewName(drawing->getViewType()), *drawing, currentObject(),
                       options, cell.millimetresPerDot);
}
