/*
 * Joins the material list, whose checked groups say what to cut, to the cutting layout, which runs
 * the cut and holds its results. addGroups carries the groups from one to the other, and startRun
 * then sets m_running, which holds the commands back until onRunEnded or onRunCancelled clears it.
 * A purchase list asked for after a size change waits for such a run through
 * m_purchaseListAfterRun. Model changes either close the window or cancel the run and rebuild the
 * groups. Closing first cuts the link to the controller, then stops the run, frees a floating list
 * and schedules the window's deletion.
 */
#include "optimizer/ui/OptimizerDialog.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizerUiResources.h"
#include "Reporting/ui/PurchaseListWizard.h"

#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Reporting/CReportTableProvider.h"
#include "Shell/OptimizerSettingsManager.h"
#include "Utils/ResourceLoader.h"
#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "optimizer/CuttingRun.h"
#include "optimizer/ui/DXFExportSummary.h"
#include "optimizer/ui/LayoutsPurchaseList.h"
#include "optimizer/DXFExporter.h"
#include "ui/materials/MaterialsDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Doubles as a row of the selector and as the value onChooseConfiguration compares with, so both
// must use this constant.
const QString kNewConfiguration = QStringLiteral("--new configuration--");

IUserPrompt& prompt() { return CController::getController()->prompt(); }

CProject* currentProject()
{
    IModel* model = CController::getController()->accessModel();
    return model ? model->getCurrentProject() : nullptr;
}

bool closesWindow(const CActionInfo& record)
{
    return record.getChangeSource() == eModelReset || record.getChangeSource() == eModelLoaded;
}

// Boards or containers added or removed, or the materials changed: the material list holds
// boards and materials, so it has to be built again.
bool changesGroups(const CActionInfo& record)
{
    const eElementChangeSource source = record.getChangeSource();
    if (source == eMaterials || source == eAllItems)
        return true;
    // The range test relies on the order of the enumerators: a source placed between these two
    // counts as a board or container. Nested commands count as well, whatever they hold.
    const bool entity = (source >= eAssemblyItem && source <= eBoardInHardwareInDrawer) || source == eNestedCommands;
    if (!entity || !record.getDetails())
        return false;
    // Only insertions and deletions matter here. Any other action on a board yields false and
    // leaves the groups and the layout shown as they are.
    const int action = record.getDetails()->getDoUndoActionType();
    return action == ActionDetails::eInsertAction || action == ActionDetails::eDeleteAction;
}

} // namespace

OptimizerDialog::OptimizerDialog(QWidget* parent, CuttingLayoutWidget::EngineFactory engine)
    : BaseDialog(QStringLiteral("cuttinglayouts.html"), parent),
      m_form(std::make_shared<OptimizerDialogForm>()),
      m_settingsManager(std::make_shared<OptimizerSettingsManager>())
{
    initOptimizerUiResources();
    m_form->setupUi(contentWidget(), std::move(engine));
    setupContentWidgetStyle(QStringLiteral(":/styles/optimizer-dialog"));
    setWindowTitle(tr("Optimizer"));
    showExpandButton(true);
    m_form->materialListWidget->setSettingsManager(m_settingsManager.get());
    setMinimumSize(960, 768);
    connectForm();
    // The connection made in connectForm passes on later validSizes signals only, so the button
    // takes its first state from the list directly.
    m_form->cutButton->setEnabled(m_form->materialListWidget->isOkEnabled());
    setupSettingsList();
    adjustSize();
    // The bar is hidden but its buttons stay in use: showEvent reads whether cutButton is enabled,
    // and setCommandsEnabled keeps their states. The layout's own signals, connected below, reach
    // the same slots as the hidden buttons.
    m_form->controlsContainerWidget->hide();
    CuttingLayoutWidget* layout = m_form->cuttingLayoutWidget;
    connect(layout, &CuttingLayoutWidget::exportToDXF, this, &OptimizerDialog::onExport);
    connect(layout, &CuttingLayoutWidget::showMaterials, this, &OptimizerDialog::openMaterials);
    connect(layout, &CuttingLayoutWidget::showPurchaseList, this, &OptimizerDialog::onPurchaseListReport);
    connect(layout, &CuttingLayoutWidget::reOptimize, this, &OptimizerDialog::onCutBtn);
    setBorderRadius(0);
    connect(m_form->materialListWidget, &MaterialOptimizationWidget::undock, this, &OptimizerDialog::onUndockRequest);
    connect(m_form->materialListWidget, &MaterialOptimizationWidget::dock, this, &OptimizerDialog::onDockRequest);
    connect(this, &QDialog::rejected, this, &OptimizerDialog::onClose);
    connect(this, &QDialog::accepted, this, &OptimizerDialog::onClose);
    if (CProject* project = currentProject())
        m_projectId = project->getId();
    // Comes last, so that a model change finds the form, the settings list and the connections
    // complete.
    followModel();
}

// Defined where MaterialOptimizationWidget is a complete type, which the unique_ptr member needs
// to delete it.
OptimizerDialog::~OptimizerDialog() = default;

void OptimizerDialog::connectForm()
{
    OptimizerDialogForm& form = *m_form;
    connect(form.cutButton, &QPushButton::clicked, this, &OptimizerDialog::onCutBtn);
    connect(form.purchaseListButton, &QPushButton::clicked, this, &OptimizerDialog::onPurchaseListReport);
    connect(form.exportDXFButton, &QPushButton::clicked, this, &OptimizerDialog::onExport);
    connect(form.openMaterialsButton, &QPushButton::clicked, this, &OptimizerDialog::openMaterials);
    connect(form.saveBtn, &QPushButton::clicked, this, &OptimizerDialog::onSaveBtn);
    connect(form.newBtn, &QPushButton::clicked, this, &OptimizerDialog::onNewBtn);
    connect(form.delBtn, &QPushButton::clicked, this, &OptimizerDialog::onDelBtn);
    MaterialOptimizationWidget* list = form.materialListWidget;
    connect(list, &MaterialOptimizationWidget::validSizes, form.cutButton, &QPushButton::setEnabled);
    connect(list, &MaterialOptimizationWidget::validSizes, this, &OptimizerDialog::queueGroupsOnceValid);
    connect(list, &MaterialOptimizationWidget::CutRequest, this, &OptimizerDialog::onCutRequest);
    connect(list, &MaterialOptimizationWidget::materialSetupChanged, this, &OptimizerDialog::onMaterialSetupChanged);
    connect(list, &MaterialOptimizationWidget::sizeChanged, this, &OptimizerDialog::onSizeChanged);
    connect(list, &MaterialOptimizationWidget::exitRequest, this, &QWidget::close);
    CuttingLayoutWidget* layout = form.cuttingLayoutWidget;
    connect(layout, &CuttingLayoutWidget::optimizationComplete, this, &OptimizerDialog::onOptimizationComplete);
    connect(layout, &CuttingLayoutWidget::runEnded, this, &OptimizerDialog::onRunEnded);
    connect(layout, &CuttingLayoutWidget::optimizationCancelled, this, &OptimizerDialog::onRunCancelled);
    // textActivated is sent for a choice by the user, not for setCurrentIndex calls in code, so
    // the slots below can move the selection without loading a configuration.
    connect(form.settingsCmbBx, &QComboBox::textActivated, this,
            &OptimizerDialog::onChooseConfiguration);
    connect(this, &BaseDialog::expanded, layout, &CuttingLayoutWidget::onExpanding);
}

void OptimizerDialog::followModel()
{
    CController* controller = CController::getController();
    connect(controller, &IController::ModelChanged, this, &OptimizerDialog::onModelChanged);
    connect(controller, &IController::modelReset, this, &QWidget::close);
    connect(controller, &IController::modelLoaded, this, &QWidget::close);
}

void OptimizerDialog::onModelChanged(const std::vector<CActionInfo>& records)
{
    // One closing record outweighs all others in the batch: rebuilding groups for a project that
    // is going away would be wasted and could touch its boards.
    if (std::any_of(records.begin(), records.end(), closesWindow)) {
        close();
        return;
    }
    if (!std::any_of(records.begin(), records.end(), changesGroups))
        return;
    // The waiting purchase list is dropped and the run cancelled before anything is rebuilt,
    // because the groups hold plain pointers to boards and the change may have removed some of
    // them.
    m_purchaseListAfterRun = false;
    m_form->cuttingLayoutWidget->cancelOptimization();
    m_form->materialListWidget->onRefresh(false);
    updateMaterialGroups();
}

// Groups and the layout

void OptimizerDialog::addGroups()
{
    MaterialOptimizationWidget* list = m_form->materialListWidget;
    for (int i = 0; i < list->getGroupCount(); ++i) {
        // Declared inside the loop, so that each group starts with empty boards and offcuts and
        // nothing carries over from the group before. A group for which getGroupParams returns
        // false is left out.
        int sizeId = -1;
        std::vector<CBoard*> boards;
        HeightWidth size;
        MaterialOptimizationWidget::Pieces offcuts;
        if (list->getGroupParams(i, sizeId, boards, size, offcuts))
            m_form->cuttingLayoutWidget->addOptimizationGroup(sizeId, boards, size, offcuts);
    }
}

QString OptimizerDialog::refusalOfCheckedGroups() const
{
    MaterialOptimizationWidget* list = m_form->materialListWidget;
    const IModel* model = CController::getController()->accessModel();
    QStringList refusals;
    for (int i = 0; i < list->getGroupCount(); ++i) {
        OptimizationGroup group;
        MaterialOptimizationWidget::Pieces offcuts;
        if (!list->getGroupParams(i, group.sizeId, group.boards, group.stockSize, offcuts))
            continue;
        const QString refusal = CuttingRun::refusalOf(group, 0.0, 0.0);
        // One group that can be cut is enough to let the run go ahead, so the reasons gathered so
        // far are discarded. With groups refused, refused and accepted, the third pass returns an
        // empty string; with only the first two, the result is two lines. No checked groups also
        // gives an empty string, and onCutBtn then asks the layout whether anything is checked.
        if (refusal.isEmpty())
            return QString();
        const CMaterial* material = model ? model->getTexture(group.stockSize.materialId) : nullptr;
        const QString name = material ? QString::fromStdString(material->getName()) : QString();
        refusals << tr("\"%1\" cannot be cut: %2.").arg(name, refusal);
    }
    return refusals.join('\n');
}

void OptimizerDialog::updateMaterialGroups()
{
    // The layout is emptied before the groups go in, and the tree is refreshed last so that it is
    // built from the new groups.
    m_form->cuttingLayoutWidget->clear();
    addGroups();
    m_form->cuttingLayoutWidget->refreshOptimizeTreeView();
}

void OptimizerDialog::replaceGroups()
{
    CuttingLayoutWidget* layout = m_form->cuttingLayoutWidget;
    // Unlike updateMaterialGroups this calls clearGroups and not clear, which keeps the present
    // layout on show while the new run works.
    layout->clearGroups();
    addGroups();
    layout->refreshOptimizeTreeView();
    // The rebuilt tree leaves the boards an earlier cut took unchecked: with nothing checked
    // the run cuts those boards again, not none.
    if (!layout->hasItemsToOptimize())
        layout->checkOptimizedItems();
}

void OptimizerDialog::startRun()
{
    CuttingLayoutWidget* layout = m_form->cuttingLayoutWidget;
    // The run about to start uses the current sizes, so the mark is lifted here. A size change
    // reported later sets it again and makes the next purchase list cut anew.
    m_sizesChanged = false;
    // Set before the layout is started, because onRunEnded and onRunCancelled ignore signals that
    // arrive while it is false.
    m_running = true;
    setCommandsEnabled(false);
    layout->startOptimizationInBackground(true);
    // A run with nothing to cut ends at once.
    if (m_running && !layout->isOptimizing())
        onRunEnded();
}

void OptimizerDialog::onRunEnded()
{
    // startRun may call this directly besides the layout's signal; the test lets only the first
    // call for a run take effect.
    if (!m_running)
        return;
    // Must be cleared before the commands are enabled: onOptimizationComplete, reached from there,
    // keeps export and purchase list off while a run is marked as going.
    m_running = false;
    setCommandsEnabled(true);
    if (m_purchaseListAfterRun) {
        // Cleared before writing, so that one request gives one purchase list even if another run
        // ends while the wizard is open.
        m_purchaseListAfterRun = false;
        writePurchaseList();
    }
}

void OptimizerDialog::onRunCancelled()
{
    if (!m_running)
        return;
    m_running = false;
    // A cancelled run has no layouts for the request that started it, so the waiting purchase list
    // is forgotten and not written from older results.
    m_purchaseListAfterRun = false;
    setCommandsEnabled(true);
    onOptimizationComplete();
}

void OptimizerDialog::setCommandsEnabled(bool enabled)
{
    m_form->materialListWidget->setEnabled(enabled);
    m_form->openMaterialsButton->setEnabled(enabled);
    // The end of a run does not by itself allow another cut; the list must also hold valid sizes.
    m_form->cutButton->setEnabled(enabled && m_form->materialListWidget->isOkEnabled());
    if (!enabled) {
        m_form->exportDXFButton->setEnabled(false);
        m_form->purchaseListButton->setEnabled(false);
    } else {
        // Export and purchase list are switched off without condition but come back only if the
        // layout has sheets to offer.
        onOptimizationComplete();
    }
}

// Commands

void OptimizerDialog::onCutRequest()
{
    // The run cuts the sizes the model holds: what is typed in the workspace goes in first.
    if (m_running || !TypedTextBeforeSwitch::mayGoOn())
        return;
    replaceGroups();
    startRun();
}

void OptimizerDialog::onMaterialSetupChanged()
{
    // Changes during a run are ignored here because updateMaterialGroups would clear the layout
    // the run is to fill.
    if (!m_running)
        updateMaterialGroups();
}

void OptimizerDialog::onSizeChanged() { m_sizesChanged = true; }

void OptimizerDialog::onCutBtn()
{
    // The run cuts the sizes the model holds: what is typed in the workspace goes in first.
    if (m_running || !TypedTextBeforeSwitch::mayGoOn())
        return;
    CuttingLayoutWidget* layout = m_form->cuttingLayoutWidget;
    // Boards that fit no stock cannot be checked in the parts tree: the groups say why first.
    const QString refusal = refusalOfCheckedGroups();
    if (!refusal.isEmpty()) {
        prompt().warn(tr("Optimize"), refusal);
        return;
    }
    if (!layout->hasItemsToOptimize()) {
        prompt().inform(tr("No Objects Selected"), tr("Please select objects to optimize."));
        return;
    }
    // The parts tree is not refreshed here, unlike in replaceGroups, so the Optimize marks the
    // user set in it decide what is cut.
    layout->clearGroups();
    addGroups();
    startRun();
}

void OptimizerDialog::onOptimizationComplete()
{
    const bool any = !m_form->cuttingLayoutWidget->results.sheetPieces.empty();
    m_form->purchaseListButton->setEnabled(any && !m_running);
    m_form->exportDXFButton->setEnabled(any && !m_running);
}

void OptimizerDialog::onPurchaseListReport()
{
    // The run cuts the sizes the model holds: what is typed in the workspace goes in first.
    if (m_running || !TypedTextBeforeSwitch::mayGoOn())
        return;
    if (m_sizesChanged) {
        replaceGroups();
        // Set before startRun, since a run with nothing to cut ends inside that call and
        // onRunEnded reads the flag there.
        m_purchaseListAfterRun = true;
        startRun();
        return;
    }
    writePurchaseList();
}

void OptimizerDialog::writePurchaseList()
{
    // The layouts are written to the database before the wizard opens; if that fails, the wizard
    // stays closed.
    if (!exportOptimizedLayoutsToDB(*m_form->cuttingLayoutWidget)) {
        prompt().warn(tr("Purchase List"), tr("The purchase list could not be written to the database."));
        return;
    }
    reporting::openPurchaseListWizard(this);
}

void OptimizerDialog::onExport()
{
    if (m_running)
        return;
    const QString name = prompt().saveFileName(tr("Export to DXF"), QString(), tr("DXF Files (*.dxf)"));
    if (name.trimmed().isEmpty())
        return;
    CuttingLayoutWidget* layout = m_form->cuttingLayoutWidget;
    // A copy, so the export works on the layouts as they were at this point and filtering leaves
    // the layout's own results alone.
    const OptimizationResults all = layout->results;
    const QList<int> allowed = layout->getAllowedTextureTypes();
    OptimizationResults chosen;
    // When as many types are allowed as exist, everything is exported without filtering. Otherwise
    // only the sheets of the allowed types are passed to the exporter, and the summary counts
    // those.
    if (allowed.size() == OptimizationResults::kAllMaterialTypes)
        chosen = all;
    else
        all.filter(chosen, allowed, OptimizationResults::kAllMaterialTypes);
    DXFExporter exporter;
    if (const CProject* project = CProject::getCurrentProject())
        exporter.setUnits(project->getUnits());
    if (!exporter.process(name, chosen)) {
        prompt().warn(QStringLiteral("DXF export error"), exporter.getLastError());
        return;
    }
    DXFExportSummary(name, static_cast<int>(chosen.sheetPieces.size())).tell(prompt());
}

void OptimizerDialog::openMaterials()
{
    if (m_running)
        return;
    // exec blocks until the dialog is closed. Material changes made in it come back as model
    // records with the source eMaterials, which rebuild the groups.
    MaterialsDialog dialog(this);
    dialog.exec();
}

void OptimizerDialog::onAutoSizePicker() { m_form->materialListWidget->onAutoOptimizeAllGroups(); }

// The floating material list

void OptimizerDialog::onUndockRequest()
{
    MaterialOptimizationWidget* list = m_form->materialListWidget;
    m_form->verticalLayout->removeWidget(list);
    // Without a parent the list becomes a window of its own. It no longer inherits the dialog's
    // style sheets, so both are loaded again below, and setParent hides it, hence the show call.
    list->setParent(nullptr);
    list->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    utilities::ResourceLoader::loadAndApplyStylesheets(
        list, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/optimizer-dialog")});
    list->show();
    list->setDocked(false);
    // With its parent gone nobody else deletes the list, so the unique_ptr takes it over. The test
    // guards a repeated request: resetting a unique_ptr to the pointer it already holds would
    // delete the list.
    if (!m_floatingPanel)
        m_floatingPanel.reset(list);
}

void OptimizerDialog::onDockRequest()
{
    MaterialOptimizationWidget* list = m_form->materialListWidget;
    // Puts the list back at the top with the stretch of 3 it had in the form. Inserting it into
    // the layout gives it a parent again.
    m_form->verticalLayout->insertWidget(0, list, 3);
    list->show();
    list->setDocked(true);
    // The parent owns the list from here on, so the pointer is released and not reset, which would
    // delete the docked widget.
    m_floatingPanel.release();
}

void OptimizerDialog::onClose()
{
    // Comes first, so that no model signal can rebuild groups in a window that is closing.
    disconnect(CController::getController(), nullptr, this, nullptr);
    m_purchaseListAfterRun = false;
    // Must precede the deletion of the list: a cancel signal leads through onRunCancelled to
    // setCommandsEnabled, which uses the list.
    m_form->cuttingLayoutWidget->cancelOptimization();
    if (m_floatingPanel) {
        m_floatingPanel.reset();
        // The form's pointer would otherwise dangle; materialList() returns null from now on. A
        // docked list is left to its parent.
        m_form->materialListWidget = nullptr;
    }
    // The window holds boards of the project it was opened on, so it does not outlive a close.
    deleteLater();
}

// A first show with boards that fit no stock queues no groups; once the user has mended or left
// out those boards, the groups are queued as that show would have, so that Optimize cuts them.
void OptimizerDialog::queueGroupsOnceValid(bool valid)
{
    if (!valid || !m_firstShow || !isVisible() || m_running)
        return;
    updateMaterialGroups();
    m_firstShow = false;
}

void OptimizerDialog::showEvent(QShowEvent* event)
{
    if (m_firstShow) {
        m_form->purchaseListButton->setMinimumWidth(120);
        // If the sizes are not valid yet, m_firstShow stays true, so that queueGroupsOnceValid or
        // a later show can still queue the groups.
        if (m_form->cutButton->isEnabled()) {
            updateMaterialGroups();
            m_firstShow = false;
        } else {
            m_form->cuttingLayoutWidget->startOptimization(true);
        }
    }
    BaseDialog::showEvent(event);
}

// The configuration bar

void OptimizerDialog::setupSettingsList()
{
    QComboBox* selector = m_form->settingsCmbBx;
    selector->addItem(kNewConfiguration);
    if (CProject* project = currentProject()) {
        m_projectId = project->getId();
        QStringList names;
        if (m_settingsManager->listSettingsForProject(m_projectId, names))
            selector->addItems(names);
    }
    // Adding the first row to an empty combo box selects it, so the selection is taken back and no
    // configuration appears chosen.
    selector->setCurrentIndex(-1);
    selector->setEditable(false);
    m_form->newBtn->setEnabled(true);
    m_form->saveBtn->setEnabled(false);
    m_form->delBtn->setEnabled(false);
}

void OptimizerDialog::onChooseConfiguration(const QString& text)
{
    QComboBox* selector = m_form->settingsCmbBx;
    if (text == kNewConfiguration) {
        // The selection is cleared before the box becomes editable, so that the text field opens
        // empty and does not offer the placeholder as a name.
        selector->setCurrentIndex(-1);
        m_form->saveBtn->setEnabled(true);
        m_form->newBtn->setEnabled(false);
        selector->setEditable(true);
        m_form->delBtn->setEnabled(false);
        return;
    }
    if (text.isEmpty())
        return;
    m_form->saveBtn->setEnabled(true);
    m_form->newBtn->setEnabled(true);
    m_form->delBtn->setEnabled(true);
    selector->setEditable(false);
    m_form->materialListWidget->loadSettings(text);
    // The layout shown was cut with the settings just replaced, so it is emptied; the groups are
    // not queued here.
    m_form->cuttingLayoutWidget->clear();
}

void OptimizerDialog::onNewBtn()
{
    m_form->settingsCmbBx->setEditText(QString());
    onChooseConfiguration(kNewConfiguration);
}

void OptimizerDialog::onSaveBtn()
{
    QComboBox* selector = m_form->settingsCmbBx;
    const QString name = selector->currentText();
    if (name.isEmpty()) {
        prompt().warn(QStringLiteral("Configuration name is blank"), QStringLiteral("Configuration name can not be blank"));
        return;
    }
    // An editable box means a new name is being typed, and it is added to the list. A fixed box
    // means a stored configuration was chosen, and replacing it needs a confirmation.
    if (selector->isEditable()) {
        selector->addItem(name);
        // Selecting the new row keeps its name on display once the box stops being editable below.
        selector->setCurrentIndex(selector->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        const int answer = prompt().ask(QStringLiteral("Overwrite configuration?"),
                                        QStringLiteral("Do you want to overwrite ") + name + QStringLiteral(" configuration?"),
                                        {tr("Yes"), tr("No")}, 1, 1);
        // The answer is the index in the list of choices: 0 is Yes, and anything else leaves the
        // configuration and the buttons untouched.
        if (answer != 0)
            return;
    }
    m_form->newBtn->setEnabled(true);
    m_form->delBtn->setEnabled(false);
    selector->setEditable(false);
    if (!m_form->materialListWidget->saveSettings(name)) {
        prompt().warn(tr("Configuration not saved"), tr("The configuration could not be written to the settings file."));
        return;
    }
    prompt().inform(QStringLiteral("Configuration saved"),
                    QStringLiteral("Configuration ") + name + QStringLiteral(" successfully saved"));
}

void OptimizerDialog::onDelBtn()
{
    QComboBox* selector = m_form->settingsCmbBx;
    const QString name = selector->currentText();
    if (name.isEmpty())
        return;
    if (!m_settingsManager->deleteSettings(m_projectId, name))
        prompt().warn(tr("Configuration not deleted"), tr("The configuration could not be removed from the settings file."));
    selector->removeItem(selector->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Nothing stays selected after a deletion, so Save and Delete are switched off until a
    // configuration is chosen or a new one begun.
    selector->setCurrentIndex(-1);
    m_form->newBtn->setEnabled(true);
    m_form->saveBtn->setEnabled(false);
    m_form->delBtn->setEnabled(false);
}
