/*
 * Runs the cutting optimizer over queued groups of boards and shows the sheets it lays out.
 * Callers queue the groups first; prepare then gathers them with the ticked items and the widths
 * into a PreparedRun, the task solves its jobs at once or in the background, and apply turns the
 * solutions into results. The type check boxes filter results into filteredResults, which paging,
 * drawing and totals read, while verification and the result buttons go by the unfiltered results.
 * The parts tree and the drawing follow each other's selection, by part number one way and by
 * identifier the other.
 */
#include "CuttingLayoutWidget.h"

#include "OTVComboBoxDelegate.h"
#include "OTVNodeBuilder.h"
#include "OTVTreeItem.h"
#include "OTVTreeModel.h"

#include "commands/CController.h"
#include "commands/CMarkBoardsCommand.h"
#include "commands/IUserPrompt.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutGraphicsView.h"
#include "optimizer/CuttingRun.h"
#include "optimizer/Zav2UZ.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IMaterial.h"
#include "Model/IModel.h"
#include "Model/LengthUnits.h"
#include "Model/ModelEnvironment.h"
#include "Model/eUnits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/PVDoubleSpinBox.h"

#include "AnchorLine.h"
#include "TetherLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <set>

namespace {

constexpr float kImperialBlades[] = {0.125f, 0.25f, 0.375f, 0.40625f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
// Millimetres, the project's own unit, shown as they are.
constexpr float kMetricBlades[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr double kDefaultBlade = 0.125;
constexpr int kPagerOffset = -15;
constexpr int kMaterialNameOffset = 15;
constexpr int kProgressIntervalMs = 50;
constexpr int kUnplacedNamesShown = 5;
constexpr int kTreeColumnWidth = 80;
constexpr int kSizedRows = 100;

// The material type check boxes' order in the filter.
enum eTextureTypeFilter
{
    eSolidLumberType = 0,
    eSheetGoodsType = 1,
    eOtherType = 2,
    eObjectsType = 3
};

IModel* currentModel()
{
    return GET_CONTROLLER()->accessModel();
}

CProject* currentProject()
{
    IModel* model = currentModel();
    return model ? model->getCurrentProject() : nullptr;
}

// The cutting tolerance, a hundredth of an inch, in the project's own unit.
constexpr double kToleranceInches = 0.01;

QString toleranceNote(bool imperial)
{
    if (imperial)
        return CuttingLayoutWidget::tr("Tolerances in optimizer cutting are +/- .01  inch");
    // A hundredth of an inch comes out as 0.254 mm.
    const double millimetres = LengthUnits::convert(kToleranceInches, eUnits::eImperial, eUnits::eMetric);
    return CuttingLayoutWidget::tr("Tolerances in optimizer cutting are +/- %1 mm").arg(millimetres);
}

// Without this a hidden widget gives up its place in the layout and its neighbours move: the sheet
// number would shift on the first and last sheet, where setSheetNumber hides one of the arrows.
void keepSpaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

CuttingLayoutWidget::CuttingLayoutWidget(QWidget* parent, EngineFactory factory) : QWidget(parent)
{
    m_form.setupUi(this);
    keepSpaceWhenHidden(this);
    keepSpaceWhenHidden(m_form.pagerWidget);
    keepSpaceWhenHidden(m_form.previousButton);
    keepSpaceWhenHidden(m_form.nextButton);

    // m_bladeWidth has to be set before fillBladeWidths runs, since that picks the combo box entry
    // by comparing with it.
    if (CProject* project = currentProject()) {
        m_bladeWidth = project->bladeWidth == 0.0 ? kDefaultBlade : project->bladeWidth;
        m_trimWidth = project->trimWidth;
        fillBladeWidths(*project);
    }
    CProject* shown = currentProject();
    // Without a project the note keeps the form's inches.
    m_form.toleranceLabel->setText(toleranceNote(!shown || shown->getUnits() == eUnits::eImperial));
    m_form.trimWidthSpinBox->setImperial(shown && shown->getUnits() == eUnits::eImperial);
    m_form.trimWidthSpinBox->setValue(m_trimWidth);

    // A caller's factory can supply another engine; without one Zav2UZ does the work. The task is
    // handed the engine itself, so m_engine has to outlive a run.
    m_engine = factory ? factory() : std::make_unique<Zav2UZ>();
    m_task = new CuttingSolveTask(*m_engine, this);
    connect(m_task, &CuttingSolveTask::finished, this, &CuttingLayoutWidget::onBackgroundFinished);
    m_entries = new EntryGuard(this);
    m_entries->watch(m_form.trimWidthSpinBox);
    // Both conditions count: a field whose entry becomes acceptable must not bring the Optimize
    // button back while a run is still going on.
    connect(m_entries, &EntryGuard::changed, this,
            [this](bool taken) { m_form.optimizeButton->setEnabled(taken && !m_task->isRunning()); });
    // Right under the trim width, where the user typed.
    m_form.controlsLayout->addWidget(m_entries->reasonLine(this), 5, 7, 1, 4);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressIntervalMs);
    connect(m_progressTimer, &QTimer::timeout, this, &CuttingLayoutWidget::updateProgress);
    connectControls();

    CProject* project = currentProject();
    m_form.drawingLayoutWidget->imperialUnits = project && project->getUnits() == eUnits::eImperial;
    m_form.materialNameLabel->clear();
    placeOverlays();
    setupTreeView();
    // Nothing is laid out yet; enableResultButtons turns these three on once results holds a
    // sheet.
    m_form.exportToDXFButton->setEnabled(false);
    m_form.purchaseListButton->setEnabled(false);
    m_form.verifyButton->setEnabled(false);
}

CuttingLayoutWidget::~CuttingLayoutWidget()
{
    // The entry guard goes first: a field's last commit on the way out would reach a
    // half-destroyed window.
    delete m_entries;
    // The engine is a member and goes once this body has ended, so a run that still uses it is
    // cancelled here, while the engine exists.
    m_task->cancel();
}

// Fills the blade list in the project's unit and makes the entry equal to m_bladeWidth current.
// Each entry carries its width as a float in the item data, and prepare reads that back, so the
// label text takes no part in the run.
void CuttingLayoutWidget::fillBladeWidths(const CProject& project)
{
    QComboBox* box = m_form.bladeWidthComboBox;
    const bool imperial = project.getUnits() == eUnits::eImperial;
    auto add = [&](float value) {
        const QString label = imperial ? QStringLiteral("%1 %2").arg(FractionSpinBox::s_DecimalToImperialFraction(value), tr("in"))
                                       : tr("%1 mm").arg(static_cast<double>(value));
        box->addItem(label, QVariant(value));
        // An exact comparison works for the listed widths because each one, 13/32 = 0.40625
        // included, is held exactly by a float and keeps its value as a double.
        if (static_cast<double>(value) == m_bladeWidth)
            box->setCurrentIndex(box->count() - 1);
    };
    if (imperial)
        for (float value : kImperialBlades)
            add(value);
    else
        for (float value : kMetricBlades)
            add(value);
}

void CuttingLayoutWidget::connectControls()
{
    connect(m_form.nextButton, &QPushButton::clicked, this, &CuttingLayoutWidget::onNext);
    connect(m_form.previousButton, &QPushButton::clicked, this, &CuttingLayoutWidget::onPrev);
    for (QCheckBox* box : {m_form.sheetGoodsCheckBox, m_form.solidLumberCheckBox, m_form.objectsCheckBox,
                           m_form.otherCheckBox})
        connect(box, &QCheckBox::toggled, this, &CuttingLayoutWidget::applyFilters);
    // These two change how a sheet is drawn, not which sheets pass the filter, so the user stays
    // on the current sheet. The type boxes above go through applyFilters, which starts again at
    // the first sheet because the list itself changes.
    connect(m_form.cutLocationCheckBox, &QCheckBox::toggled, this, &CuttingLayoutWidget::applyFiltersWithNoSheetReset);
    connect(m_form.showHolesCheckBox, &QCheckBox::toggled, this, &CuttingLayoutWidget::applyFiltersWithNoSheetReset);
    connect(m_form.drawingLayoutWidget, &CuttingLayoutDrawingControl::selectedPieceChanged, this,
            &CuttingLayoutWidget::onViewPieceSelected);
    connect(m_form.exportToDXFButton, &QPushButton::clicked, this, &CuttingLayoutWidget::exportToDXF);
    connect(m_form.materialsButton, &QPushButton::clicked, this, &CuttingLayoutWidget::showMaterials);
    connect(m_form.purchaseListButton, &QPushButton::clicked, this, &CuttingLayoutWidget::showPurchaseList);
    connect(m_form.optimizeButton, &QPushButton::clicked, this, &CuttingLayoutWidget::reOptimize);
    connect(m_form.verifyButton, &QPushButton::clicked, this, &CuttingLayoutWidget::verifyOptimizationResults);
    connect(m_form.cancelButton, &QPushButton::clicked, this, &CuttingLayoutWidget::cancelOptimization);
    // A run over a project that is being replaced would apply to boards that are gone.
    connect(GET_CONTROLLER(), &IController::modelLoadStarted, this, &CuttingLayoutWidget::cancelOptimization);
    connect(GET_CONTROLLER(), &IController::modelReset, this, &CuttingLayoutWidget::cancelOptimization);
}

// Lays the pager, the material name and the progress panel over the drawing. An offset of -15 puts
// the pager's centre 15 above the drawing's bottom edge, and +15 puts the name's centre 15 below
// its top edge.
void CuttingLayoutWidget::placeOverlays()
{
    TetherLayout* drawing = TetherLayout::get(m_form.drawingLayoutWidget);
    TetherLayout* pager = TetherLayout::get(m_form.pagerWidget);
    pager->horizontalCenter()->anchorTo(drawing->horizontalCenter());
    pager->verticalCenter()->anchorTo(drawing->bottom());
    pager->verticalCenter()->setOffset(kPagerOffset);
    TetherLayout* name = TetherLayout::get(m_form.materialNameLabel);
    name->horizontalCenter()->anchorTo(drawing->horizontalCenter());
    name->verticalCenter()->anchorTo(drawing->top());
    name->verticalCenter()->setOffset(kMaterialNameOffset);
    TetherLayout::get(m_form.progressWidget)->centerIn(drawing);
}

// Queues boards for the next run. A sizeId of 0 or more joins the group already queued under that
// id, which keeps its own stock size, so the one passed in is not used then. A negative id starts
// a group of its own each time.
void CuttingLayoutWidget::addOptimizationGroup(int sizeId, const std::vector<CBoard*>& boards,
                                               const HeightWidth& stockSize, const QList<QPair<QSizeF, int>>& offcuts)
{
    // Boards of another thickness measured against the same stock (a 45/64 board on 3/4 ply) are
    // cut from the same sheets as the rest: a group of their own would buy a sheet for them.
    const auto same = std::find_if(m_groups.begin(), m_groups.end(), [&](const OptimizationGroup& queued) {
        return sizeId >= 0 && queued.sizeId == sizeId;
    });
    if (same != m_groups.end()) {
        same->boards.insert(same->boards.end(), boards.begin(), boards.end());
        // The same offcut may be typed in both groups; one that the other lists fewer times is added.
        for (const auto& offcut : offcuts)
            if (same->offcuts.count(offcut) < offcuts.count(offcut))
                same->offcuts.append(offcut);
        return;
    }
    OptimizationGroup group;
    group.sizeId = sizeId;
    group.boards = boards;
    group.stockSize = stockSize;
    group.offcuts = offcuts;
    m_groups.push_back(std::move(group));
}

void CuttingLayoutWidget::clearGroups()
{
    m_groups.clear();
}

void CuttingLayoutWidget::clear()
{
    clearGroups();
    results.Clear();
    filteredResults.Clear();
    // Sheet 0 of an emptied list is out of range, so loadView takes its empty branch: the drawing
    // goes, the pager hides and the label says that nothing was found.
    loadView(0, false);
}

bool CuttingLayoutWidget::hasItemsToOptimize() const
{
    if (!m_treeModel)
        return false;
    std::vector<ItemIdentifier> items;
    m_treeModel->findItemsToBeOptimized(items);
    return !items.empty();
}

void CuttingLayoutWidget::checkOptimizedItems()
{
    if (m_treeModel)
        m_treeModel->checkOptimizedItems();
}

void CuttingLayoutWidget::refreshOptimizeTreeView()
{
    setupTreeView();
}

// Rebuilds the parts tree from the project and the materials of the queued groups' boards, so
// groups have to be queued before refreshOptimizeTreeView is called. Model, delegate and header
// are set up on the first call that finds a project; later calls only replace the data. Without a
// project the tree is left as it is.
void CuttingLayoutWidget::setupTreeView()
{
    CProject* project = currentProject();
    if (!project)
        return;
    std::set<int> materials;
    for (const OptimizationGroup& group : m_groups)
        for (const CBoard* board : group.boards)
            materials.insert(board->getTextureId());
    const std::vector<OTVTreeModel::NodeData> nodes = OTVNodeBuilder(materials).build(*project);

    QTreeView* view = m_form.optimizeTreeView;
    if (!m_treeModel) {
        m_treeModel = new OTVTreeModel(this);
        view->setModel(m_treeModel);
        view->setItemDelegateForColumn(OTVTreeModel::kSurfaceColumnIndex, new OTVComboBoxDelegate(view));
        view->header()->setStretchLastSection(false);
        // Sizing to contents measures this many rows, not all of a large job's.
        view->header()->setResizeContentsPrecision(kSizedRows);
        for (int column = 0; column < OTVTreeModel::kSurfaceColumnIndex; ++column)
            view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        view->header()->setSectionResizeMode(OTVTreeModel::kSurfaceColumnIndex, QHeaderView::Stretch);
        view->setEditTriggers(QAbstractItemView::AllEditTriggers);
        // QTreeView forgets which rows were expanded when its model resets.
        connect(m_treeModel, &QAbstractItemModel::modelReset, view, &QTreeView::expandAll);
    } else {
        m_treeModel->clear();
    }
    m_treeModel->setData(nodes, project->getUnits() == eUnits::eImperial);
    view->expandAll();
    view->setColumnWidth(OTVTreeModel::kPartNumberColumnIndex, kTreeColumnWidth);
    view->resizeColumnToContents(OTVTreeModel::kSurfaceColumnIndex);
    m_form.splitter->setStretchFactor(0, 2);
    m_form.splitter->setStretchFactor(1, 3);
    m_form.splitter->setSizes({200, 300});
    // The view gets its model once and keeps the selection model that came with it, so one
    // connection lasts. Connecting again on each refresh would run the slot several times for one
    // selection.
    if (!m_selectionConnected) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CuttingLayoutWidget::onTreeViewSelectionChanged);
        m_selectionConnected = true;
    }
}

QList<int> CuttingLayoutWidget::getAllowedTextureTypes() const
{
    return m_allowedTextureTypes;
}

CuttingLayoutDrawingControl* CuttingLayoutWidget::getDrawingControl() const
{
    return m_form.drawingLayoutWidget;
}

void CuttingLayoutWidget::setLayoutWireFrameMode(bool on)
{
    m_form.drawingLayoutWidget->setWireFrameMode(on);
}

void CuttingLayoutWidget::setLayoutShowDimension(bool show)
{
    m_form.drawingLayoutWidget->setShowDimLumber(show);
}

void CuttingLayoutWidget::setMaterialName(const QString& name)
{
    m_form.materialNameLabel->setText(name);
    m_form.materialNameLabel->adjustSize();
}

bool CuttingLayoutWidget::isOptimizing() const
{
    return m_task->isRunning();
}

// An index from 0 into filteredResults, not into results: the same sheet can have another index
// when a material type is filtered out.
int CuttingLayoutWidget::getCurrentSheet() const
{
    return m_currentSheet;
}

// The width of the run applied last, or the project's before the first run; a new choice in the
// combo box shows here only after the next run.
double CuttingLayoutWidget::getBladeWidth() const
{
    return m_bladeWidth;
}

double CuttingLayoutWidget::getTrimWidth() const
{
    return m_trimWidth;
}

// The items ticked when the run applied last was prepared, not those ticked now; empty if that run
// took all boards. The next apply overwrites the list behind the reference.
const std::vector<ItemIdentifier>& CuttingLayoutWidget::getItemsToOptimize() const
{
    return m_itemsToOptimize;
}

OTVTreeModel* CuttingLayoutWidget::getTreeModel() const
{
    return m_treeModel;
}

const CuttingLayoutWidgetForm& CuttingLayoutWidget::form() const
{
    return m_form;
}

// ---- the run

bool CuttingLayoutWidget::refuseWhileRunning()
{
    if (!m_task->isRunning())
        return false;
    qWarning().noquote() << "Cutting: a run was asked for while one is going on; ignored";
    return true;
}

// Reads the form and the queue in one go, so that apply can later store the widths the run was cut
// with, whatever the fields hold by then. itemsToOptimize stays empty unless only the checked
// items are asked for.
CuttingLayoutWidget::PreparedRun CuttingLayoutWidget::prepare(bool onlyChecked)
{
    PreparedRun run;
    if (onlyChecked && m_treeModel)
        m_treeModel->findItemsToBeOptimized(run.itemsToOptimize);
    run.bladeWidth = static_cast<double>(m_form.bladeWidthComboBox->currentData().toFloat());
    run.trimWidth = m_form.trimWidthSpinBox->value();
    run.jobs = CuttingRun::prepare(m_groups, onlyChecked, run.itemsToOptimize, run.bladeWidth, run.trimWidth);
    return run;
}

// Solves on the calling thread and has applied the outcome when it returns. With eLeaveProject the
// layouts are shown and the widget's own widths change, but the project keeps its widths and no
// board is marked optimized.
void CuttingLayoutWidget::startOptimization(bool onlyChecked)
{
    if (refuseWhileRunning() || !m_entries->allTaken())
        return;
    const PreparedRun run = prepare(onlyChecked);
    apply(run, m_task->solveNow(run.jobs), eLeaveProject);
}

void CuttingLayoutWidget::startOptimizationInBackground(bool onlyChecked)
{
    // A trim width the field refuses is never cut with: the earlier layouts stay.
    if (refuseWhileRunning() || !m_entries->allTaken())
        return;
    // Kept as a member until onBackgroundFinished, because apply needs the jobs beside the
    // solutions that the task hands back.
    m_running = prepare(onlyChecked);
    // With nothing to solve the task is not started, yet apply still runs with an empty outcome:
    // the old layouts go, the widths are stored and runEnded is emitted, but optimizationComplete
    // is not.
    if (m_running.jobs.empty()) {
        apply(m_running, CuttingSolveTask::Outcome(), eChangeProject);
        return;
    }
    setRunning(true);
    if (filteredResults.count() == 0)
        setMaterialName(QString());
    m_task->start(m_running.jobs);
}

void CuttingLayoutWidget::onBackgroundFinished()
{
    // setRunning sets the result buttons by the earlier results, so it comes first; apply then
    // sets them again by the new ones.
    setRunning(false);
    apply(m_running, m_task->takeOutcome(), eChangeProject);
    m_running = PreparedRun();
}

// Does nothing when no run is going on, so the model's signals may call it at any time. This path
// does not go through apply: results, stored widths and marks stay as they were, and
// optimizationCancelled is emitted in place of runEnded.
void CuttingLayoutWidget::cancelOptimization()
{
    if (!m_task->isRunning())
        return;
    m_task->cancel();
    m_running = PreparedRun();
    setRunning(false);
    // An empty drawing says why it is empty; an earlier layout stays shown as it was.
    if (filteredResults.count() == 0)
        setMaterialName(tr("The run was cancelled: nothing was laid out."));
    emit optimizationCancelled();
}

void CuttingLayoutWidget::setRunning(bool running)
{
    // The earlier layouts stay shown and paged, but their pieces take no click: a selection
    // would move the parts tree that the run's result is about to replace.
    for (QWidget* control : std::initializer_list<QWidget*>{m_form.optimizeButton, m_form.materialsButton,
                                                            m_form.bladeWidthComboBox, m_form.trimWidthSpinBox,
                                                            m_form.drawingLayoutWidget->view()})
        control->setEnabled(!running);
    // The loop has switched this button with the others; a trim width that the field refuses must
    // still keep it off after the run.
    m_form.optimizeButton->setEnabled(!running && m_entries->allTaken());
    if (running) {
        m_form.verifyButton->setEnabled(false);
        m_form.exportToDXFButton->setEnabled(false);
        m_form.purchaseListButton->setEnabled(false);
        m_form.progressBar->setValue(0);
        // Laid out before it shows, so that the bar and Cancel each get their whole size.
        m_form.progressWidget->adjustSize();
        m_form.progressWidget->show();
        m_form.progressWidget->raise();
        m_progressTimer->start();
    } else {
        m_progressTimer->stop();
        m_form.progressWidget->hide();
        enableResultButtons();
    }
}

// Polled by m_progressTimer every 50 ms, and only between setRunning(true) and setRunning(false).
void CuttingLayoutWidget::updateProgress()
{
    m_form.progressBar->setValue(m_task->progress());
}

void CuttingLayoutWidget::enableResultButtons()
{
    const bool any = results.count() > 0;
    m_form.exportToDXFButton->setEnabled(any);
    m_form.purchaseListButton->setEnabled(any);
    m_form.verifyButton->setEnabled(any);
}

// Replaces the previous results with a run's outcome, for the blocking and the background path
// alike. The order matters: the sheets have to be in results before boards are marked and the
// warning is written, as both ask it for the placed boards, and the view is up to date before the
// signals go out.
void CuttingLayoutWidget::apply(const PreparedRun& run, const CuttingSolveTask::Outcome& outcome,
                                RunEffect effect)
{
    m_itemsToOptimize = run.itemsToOptimize;
    results.Clear();
    storeWidths(run, effect);
    IModel* model = currentModel();
    const std::map<ItemIdentifier, const OTVTreeItem*> rows =
        m_treeModel ? m_treeModel->itemsByIdentifier() : std::map<ItemIdentifier, const OTVTreeItem*>();
    // Surface and part number come from the tree as it stands now, not from when the run was
    // prepared. A board without a row is logged and gets a default BoardFacts.
    const auto facts = [&rows](const ItemIdentifier& identifier) {
        CuttingRun::BoardFacts known;
        const auto row = rows.find(identifier);
        if (row != rows.end()) {
            known.surfaceIndex = row->second->getSurfaceIndex();
            known.partNumber = row->second->getPartNumber();
        } else {
            qWarning().noquote() << "[Optimizer] Unable to find board with given identifier";
        }
        return known;
    };
    // The project can change during a background run, so a board counts as present only if its
    // identifier still leads to the very same object. An entity that has since taken over the
    // identifier does not pass.
    const auto present = [model](const CuttingJobBoard& board) {
        return model && model->getEntityFromId(board.identifier) == board.board;
    };
    // Solutions pair with jobs by index and can be fewer than the jobs, as when a group failed, so
    // their number bounds the loop.
    for (std::size_t i = 0; i < outcome.solutions.size(); ++i)
        CuttingRun::apply(run.jobs[i], outcome.solutions[i], results, facts, present);
    if (!outcome.solutions.empty() && effect == eChangeProject)
        markOptimizedBoards();
    m_currentSheet = 0;
    applyFiltersWithNoSheetReset();
    enableResultButtons();
    showRunWarning(run, outcome);
    // A run that laid out nothing ends with runEnded alone.
    if (!outcome.solutions.empty())
        emit optimizationComplete();
    emit runEnded();
}

// The widget's own copies follow each applied run, whatever its effect; the project's widths
// change only with eChangeProject.
void CuttingLayoutWidget::storeWidths(const PreparedRun& run, RunEffect effect)
{
    m_bladeWidth = run.bladeWidth;
    m_trimWidth = run.trimWidth;
    if (effect != eChangeProject)
        return;
    if (CProject* project = currentProject()) {
        project->bladeWidth = run.bladeWidth;
        project->trimWidth = run.trimWidth;
    }
}

void CuttingLayoutWidget::markOptimizedBoards()
{
    IModel* model = currentModel();
    if (!m_treeModel || !model)
        return;
    // Only the boards on a sheet are cut: one left out (ignored, in a group without stock, too
    // large) is not.
    m_treeModel->transitState(results.placedBoards());
    std::vector<ItemIdentifier> marked;
    m_treeModel->findOptimizedItems(marked);
    // Only identifiers that lead to a CBoard go into the command; other optimized items keep their
    // state in the tree alone.
    marked.erase(std::remove_if(marked.begin(), marked.end(),
                                [model](const ItemIdentifier& identifier) {
                                    return !dynamic_cast<CBoard*>(model->getEntityFromId(identifier));
                                }),
                 marked.end());
    // With no board left no command is executed, so the user gets no undo step that changes
    // nothing.
    if (marked.empty())
        return;
    // One undo step that no panel or spreadsheet reloads for: the mark shows only here.
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(new CMarkBoardsCommand(std::move(marked), kOptimizedBoardDataKey, true),
                                          &messages))
        qWarning().noquote() << "Cutting: the boards could not be marked optimized";
}

// Names the boards that found no place and the group that failed, and hides the label when there
// is neither. Only boards of groups with a solution are looked at, so those of a group that was
// never laid out do not count as unplaced. It reads results, which apply must have filled before.
void CuttingLayoutWidget::showRunWarning(const PreparedRun& run, const CuttingSolveTask::Outcome& outcome)
{
    QStringList lines;
    QStringList names;
    int unplaced = 0;
    // Looked up in one set: counting each board's pieces over every sheet grows with the square
    // of the job (about 20 ms on the interface thread at 1,500 boards).
    const std::set<ItemIdentifier> placed = results.placedBoards();
    for (std::size_t i = 0; i < outcome.solutions.size(); ++i)
        for (const CuttingJobBoard& board : run.jobs[i].boards)
            if (placed.count(board.identifier) == 0) {
                ++unplaced;
                // Seven unplaced boards give five names followed by ", ...", while exactly five
                // give the five names without the dots.
                if (names.size() < kUnplacedNamesShown)
                    names << board.name;
            }
    if (unplaced > 0)
        lines << tr("%n board(s) placed on no sheet: %1", nullptr, unplaced)
                     .arg(names.join(QStringLiteral(", ")) + (unplaced > names.size() ? QStringLiteral(", ...") : QString()));
    if (outcome.failedGroup >= 0) {
        // failedGroup is an index into the run's jobs; a negative value means that no group
        // failed.
        const OptimizationGroup& group = run.jobs[outcome.failedGroup].group;
        const IMaterial* material = ModelEnvironment::getTexture(group.stockSize.materialId);
        const QString name = material ? QString::fromStdString(material->getName()) : QString();
        lines << tr("The layout of %1 failed; the groups after it were not laid out.").arg(name);
    }
    m_form.runWarningLabel->setText(lines.join(QLatin1Char('\n')));
    m_form.runWarningLabel->setVisible(!lines.isEmpty());
}

// ---- the view

void CuttingLayoutWidget::applyFilters()
{
    m_currentSheet = 0;
    applyFiltersWithNoSheetReset();
}

// Rebuilds filteredResults from the check boxes, then redraws the current sheet and works out the
// overall figures. These cover the filtered sheets only, so unticking a type also takes its sheets
// out of the cost and the usage.
void CuttingLayoutWidget::applyFiltersWithNoSheetReset()
{
    m_allowedTextureTypes.clear();
    if (m_form.solidLumberCheckBox->isChecked())
        m_allowedTextureTypes << eSolidLumberType;
    if (m_form.sheetGoodsCheckBox->isChecked())
        m_allowedTextureTypes << eSheetGoodsType;
    if (m_form.otherCheckBox->isChecked())
        m_allowedTextureTypes << eOtherType;
    if (m_form.objectsCheckBox->isChecked())
        m_allowedTextureTypes << eObjectsType;
    results.filter(filteredResults, m_allowedTextureTypes, OptimizationResults::kAllMaterialTypes);
    loadView(m_currentSheet, false);
    // Without a sheet there is no area to divide by, and both shares show 0, where 1.0 - used
    // would claim that everything is waste. With 8 of 10 area units used they show 0.8 and 0.2.
    const double used = filteredResults.count() > 0 ? filteredResults.usedArea / filteredResults.totalArea : 0.0;
    m_form.utilizedOverallSpinBox->setValue(used);
    m_form.wasteOverallSpinBox->setValue(filteredResults.count() > 0 ? 1.0 - used : 0.0);
    double cost = 0.0;
    for (int sheet = 0; sheet < filteredResults.count(); ++sheet)
        cost += filteredResults.sheetCost(sheet);
    m_form.costOverallSpinBox->setValue(cost);
}

void CuttingLayoutWidget::clearView()
{
    m_form.drawingLayoutWidget->clear();
    m_form.materialNameLabel->clear();
}

// Draws one sheet of filteredResults and fills in its figures. An index outside the list is
// allowed and gives the empty state, which clear and a filter that lets nothing through rely on.
// m_currentSheet is not touched, so callers that change sheet set it themselves.
void CuttingLayoutWidget::loadView(int sheet, bool showDimensions)
{
    clearView();
    CuttingLayoutDrawingControl* drawing = m_form.drawingLayoutWidget;
    if (sheet < 0 || sheet >= filteredResults.count()) {
        m_form.materialNameLabel->clear();
        setSheetNumber(-1);
        m_form.cutLocationCheckBox->setEnabled(false);
        m_form.showHolesCheckBox->setEnabled(false);
        m_form.costPerSheetSpinBox->setValue(0.0);
        drawing->RestoreRect();
        return;
    }
    m_form.cutLocationCheckBox->setEnabled(true);
    m_form.showHolesCheckBox->setEnabled(true);
    // Both settings act only while a sheet is being loaded, so they have to be passed on before
    // loadSheet.
    drawing->setShowDimLumber(showDimensions || m_form.cutLocationCheckBox->isChecked());
    drawing->setShowHoles(m_form.showHolesCheckBox->isChecked());
    const IMaterial* material = filteredResults.sheetTexture(sheet);
    setMaterialName(material ? QString::fromStdString(material->getName()) : QString());
    drawing->loadSheet(filteredResults, sheet);
    setSheetNumber(sheet);
    const double used = filteredResults.usedRatio(sheet);
    m_form.utilizedPerSheetSpinBox->setValue(used);
    m_form.wastePerSheetSpinBox->setValue(1.0 - used);
    m_form.costPerSheetSpinBox->setValue(filteredResults.sheetCost(sheet));
}

// Takes an index from 0, or a negative value for no layout. Of three sheets, index 0 reads "1/3"
// and hides the previous button, index 2 reads "3/3" and hides the next one; a single sheet shows
// no pager.
void CuttingLayoutWidget::setSheetNumber(int sheet)
{
    const int count = filteredResults.count();
    if (sheet < 0) {
        m_form.sheetNumberLabel->setText(tr("No optimization found"));
        m_form.pagerWidget->setVisible(false);
        return;
    }
    m_form.pagerWidget->setVisible(count >= 2);
    m_form.sheetNumberLabel->setText(tr("%1/%2").arg(sheet + 1).arg(count));
    m_form.previousButton->setVisible(sheet != 0);
    m_form.nextButton->setVisible(sheet != count - 1);
    m_form.pagerWidget->adjustSize();
}

// The index is not checked here: setSheetNumber hides the next button on the last sheet, and the
// previous one on the first, so a click stays within the list.
void CuttingLayoutWidget::onNext()
{
    loadView(++m_currentSheet, false);
}

void CuttingLayoutWidget::onPrev()
{
    loadView(--m_currentSheet, false);
}

// Refits the drawing whichever way the panel went, so the argument is not used.
void CuttingLayoutWidget::onExpanding(bool)
{
    m_form.drawingLayoutWidget->fitContentToView();
}

// Checks that each board ticked for the last run lies on the sheets exactly once, and colours its
// tree row by what it finds. The message appears only when everything matches; otherwise the
// coloured rows and their tips are the answer.
void CuttingLayoutWidget::verifyOptimizationResults()
{
    std::vector<ItemIdentifier> toVerify;
    for (const OptimizationGroup& group : m_groups)
        for (CBoard* board : group.boards) {
            ItemIdentifier identifier;
            board->getIdentifier(&identifier);
            const bool checked = std::find(m_itemsToOptimize.begin(), m_itemsToOptimize.end(), identifier)
                                 != m_itemsToOptimize.end();
            // A board may be queued in more than one group, but must count once here, or the
            // comparison of totals below would fail for a correct layout.
            if (checked && std::find(toVerify.begin(), toVerify.end(), identifier) == toVerify.end())
                toVerify.push_back(identifier);
        }
    // The totals also catch a board on the sheets that was not asked for, which the loop over the
    // expected boards cannot see.
    bool mismatch = results.boardsNumber() != static_cast<int>(toVerify.size());
    for (const ItemIdentifier& identifier : toVerify) {
        const QModelIndex row = m_treeModel ? m_treeModel->matchIdentifier(identifier) : QModelIndex();
        if (!row.isValid()) {
            qDebug().noquote() << "Error in cutting layout widget: board not found in tree model";
            continue;
        }
        const int pieces = results.boardCount(identifier);
        // One piece clears the colour an earlier check may have left, none gives grey and
        // "Missing", two or more give red and "Duplicated".
        const QColor colour = pieces == 1 ? QColor(Qt::transparent) : pieces == 0 ? QColor(Qt::lightGray) : QColor(Qt::red);
        const QString tip = pieces == 1 ? QString() : pieces == 0 ? tr("Missing") : tr("Duplicated");
        m_treeModel->setData(row, colour, Qt::BackgroundRole);
        m_treeModel->setData(row, tip, Qt::ToolTipRole);
        mismatch = mismatch || pieces != 1;
    }
    if (!mismatch)
        CController::getController()->prompt().inform(tr("Plankvane3D"),
                                                      tr("No duplicates or missing boards discovered in optimizer results"));
}

// Shows the first filtered sheet that holds a newly selected part and selects its piece there. If
// no sheet in filteredResults has the part, the drawing stays as it is.
void CuttingLayoutWidget::onTreeViewSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    for (const QModelIndex& index : selected.indexes()) {
        const OTVTreeItem* item = m_treeModel ? m_treeModel->itemOf(index) : nullptr;
        const unsigned number = item ? item->getPartNumber() : 0;
        // Rows without a part number give 0, which must not be looked up as if it were a part.
        if (number == 0)
            continue;
        for (int sheet = 0; sheet < filteredResults.count(); ++sheet)
            for (const COptimizedPiece& piece : filteredResults.sheetPieces[sheet])
                if (piece.isBoard && piece.partNumber == number) {
                    // m_currentSheet is set along with the sheet so that paging goes on from here.
                    // The piece is selected after loadView, because loading clears the drawing and
                    // with it any earlier selection.
                    m_currentSheet = sheet;
                    loadView(sheet, false);
                    m_form.drawingLayoutWidget->selectPiece(number);
                    return;
                }
    }
}

// The way back from the drawing: selects and scrolls to the tree row of the clicked piece.
void CuttingLayoutWidget::onViewPieceSelected(const ItemIdentifier& identifier)
{
    if (!m_treeModel)
        return;
    QItemSelectionModel* selection = m_form.optimizeTreeView->selectionModel();
    // Without the blocker the new selection would reach onTreeViewSelectionChanged, which reloads
    // the sheet and so would clear the pieces while the drawing is still reporting the click.
    const QSignalBlocker blocker(selection);
    const QModelIndex row = m_treeModel->matchIdentifier(identifier);
    if (!row.isValid())
        return;
    m_form.optimizeTreeView->expandAll();
    // The range runs to the surface column so that the whole row is highlighted, not just its
    // first cell.
    const QItemSelection whole(row, row.sibling(row.row(), OTVTreeModel::kSurfaceColumnIndex));
    selection->select(whole, QItemSelectionModel::ClearAndSelect);
    m_form.optimizeTreeView->scrollTo(row);
    // The blocked signals do not reach the view either, so it has to be told to repaint the
    // selection.
    m_form.optimizeTreeView->viewport()->update();
}
