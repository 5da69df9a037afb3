/*
 * Lets the user set a board's thickness direction, grain direction and material, and sends each
 * change to the controller at once as a command. The material table is filled from persistence,
 * narrowed by a type filter and sorted by when the current project last used each material.
 * Showing the form copies the current board into the controls, with m_loading set so that the
 * resulting signals do not edit the board. After that, a material or grain change goes through
 * onBoardUpdated, while a thickness change sends its own orientation command. Reloading the table
 * drops the selection, so callers that need a selected row choose it again afterwards.
 */
#include "ui/materials/BoardDefinitionWidget.h"

#include "ui/materials/IconTableItemDelegate.h"
#include "ui/materials/MaterialsSetupDialog.h"
#include "ui/materials/Private/MaterialTableRow.h"
#include "ui/materials/Private/MaterialTypeRadios.h"
#include "ui/widgets/OrientationSync.h"

#include "commands/ProjectEditModes.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/CController.h"
#include "commands/CUpdateBoardCommand.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int kAllTypes = MaterialTypeRadios::kAllTypes;
// Index of the fourth radio in m_grain, and also the value kept in m_grainDirection when none of
// the directions 0 to 2 is chosen.
constexpr int kAnyGrain = 3;
// A hidden column that serves only as the sort key; it is the last of the seven columns made in
// setupTable.
constexpr int kLastUsedColumn = 6;

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}

// Puts two pictures in one icon, so a checkable button swaps them by itself: "Depth" gives
// SelectOrientationDepthInactive.png while unchecked and SelectOrientationDepthActive.png while
// checked.
QIcon orientationIcon(const QString& name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/PV_V21/Resources/SelectOrientation%1Inactive.png").arg(name), {}, QIcon::Normal,
                 QIcon::Off);
    icon.addFile(QStringLiteral(":/PV_V21/Resources/SelectOrientation%1Active.png").arg(name), {}, QIcon::Normal,
                 QIcon::On);
    return icon;
}
} // namespace

BoardDefinitionWidget::BoardDefinitionWidget(QWidget* parent)
    : CAbstractForm(parent)
{
    // The default checks are made in here, before any signal is connected. Done after the
    // connections, they would run the handlers, which call m_sync->update() while m_sync is still
    // null.
    buildForm();
    connect(m_types, &MaterialTypeRadios::typeChosen, this, &BoardDefinitionWidget::onSwitchTextureType);
    for (QRadioButton* radio : m_grain)
        connect(radio, &QRadioButton::toggled, this, &BoardDefinitionWidget::onGrainDirectionChanged);
    for (QPushButton* button : m_orientation)
        connect(button, &QPushButton::toggled, this, &BoardDefinitionWidget::onThicknessDirChanged);
    connect(m_newMaterial, &QPushButton::clicked, this, &BoardDefinitionWidget::onNewMaterial);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &BoardDefinitionWidget::onTextureSelectionChanged);
    setupTable();
    loadTextures();
    // Created last because it takes the finished buttons and radios; the toggle handlers use it
    // without a null check.
    m_sync = std::make_unique<OrientationSync>(m_orientation[eDepth], m_orientation[eWidth], m_orientation[eHeight],
                                               m_grain[eDepth], m_grain[eWidth], m_grain[eHeight], m_grain[kAnyGrain]);
}

// Defined here, where OrientationSync is a complete type, as destroying m_sync requires.
BoardDefinitionWidget::~BoardDefinitionWidget() = default;

// Builds both faces of the form, the board controls and the "select a board" text, in one holder;
// showEvent decides which of them is visible.
void BoardDefinitionWidget::buildForm()
{
    setObjectName(QStringLiteral("BoardDefinitionWidgetClass"));
    setWindowTitle(tr("Board Definition"));
    setMinimumWidth(411);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(403, 351);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setMinimumSize(403, 490);
    contents->setMaximumSize(800, 492);
    auto* contentsLayout = new QVBoxLayout(contents);
    auto* holder = new QWidget(contents);
    holder->setObjectName(QStringLiteral("widget"));
    auto* holderLayout = new QVBoxLayout(holder);
    contentsLayout->addWidget(holder);
    scroll->setWidget(contents);
    layout->addWidget(scroll);

    m_content = new QWidget(holder);
    m_content->setObjectName(QStringLiteral("boardDefContent"));
    auto* contentLayout = new QVBoxLayout(m_content);
    auto* orientations = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    // The order of the entries sets the order on screen, while the direction field sets the slot
    // in m_orientation. Handlers identify a button by its slot, so entries can be moved here
    // without changing what a click does.
    const struct
    {
        const char* name;
        const char* picture;
        int direction;
    } buttons[] = {{"pushButtonBF", "Depth", eDepth}, {"pushButtonTB", "Width", eHeight}, {"pushButtonLR", "Height", eWidth}};
    for (const auto& button : buttons) {
        auto* push = new QPushButton(m_content);
        push->setObjectName(QLatin1String(button.name));
        push->setCheckable(true);
        push->setIcon(orientationIcon(QLatin1String(button.picture)));
        push->setIconSize(QSize(70, 50));
        group->addButton(push);
        orientations->addWidget(push);
        m_orientation[button.direction] = push;
    }
    m_orientation[eDepth]->setChecked(true);
    contentLayout->addLayout(orientations);

    auto* grain = new QGroupBox(tr("Grain Direction"), m_content);
    grain->setObjectName(QStringLiteral("grainGroupBox"));
    auto* grainLayout = new QHBoxLayout(grain);
    const struct
    {
        const char* name;
        const char* text;
    } grains[] = {{"grainHeightRadioButton", QT_TR_NOOP("Height")},
                  {"grainWidthRadioButton", QT_TR_NOOP("Width")},
                  {"grainDepthRadioButton", QT_TR_NOOP("Depth")},
                  {"grainAnyRadioButton", QT_TR_NOOP("Any")}};
    // Here the position in the table is itself the direction: onGrainDirectionChanged stores the
    // slot number as the grain direction, so reordering the entries would change the value sent to
    // the board.
    for (int direction = 0; direction < 4; ++direction) {
        m_grain[direction] = new QRadioButton(tr(grains[direction].text), grain);
        m_grain[direction]->setObjectName(QLatin1String(grains[direction].name));
        grainLayout->addWidget(m_grain[direction]);
    }
    m_grain[kAnyGrain]->setChecked(true);
    contentLayout->addWidget(grain);

    auto* materials = new QGroupBox(m_content);
    materials->setObjectName(QStringLiteral("groupBox"));
    auto* materialsLayout = new QVBoxLayout(materials);
    m_types = new MaterialTypeRadios(QStringLiteral("radio"), materials);
    m_types->setObjectName(QStringLiteral("groupBox_1"));
    materialsLayout->addWidget(m_types);
    m_table = new QTableWidget(materials);
    m_table->setObjectName(QStringLiteral("tableTextures"));
    materialsLayout->addWidget(m_table);
    m_newMaterial = new QPushButton(tr("New Material"), materials);
    m_newMaterial->setObjectName(QStringLiteral("newMatPushButton"));
    materialsLayout->addWidget(m_newMaterial);
    contentLayout->addWidget(materials);
    holderLayout->addWidget(m_content);

    m_placeholder = new QWidget(holder);
    m_placeholder->setObjectName(QStringLiteral("placeholderWidget"));
    auto* placeholderLayout = new QVBoxLayout(m_placeholder);
    auto* label = new QLabel(tr("Please select a board first"), m_placeholder);
    label->setObjectName(QStringLiteral("label"));
    placeholderLayout->addWidget(label);
    holderLayout->addWidget(m_placeholder);
}

// Sets the columns, the selection mode and the initial sort. Single selection of whole rows lets
// the rest of the class treat the current row as the one chosen material.
void BoardDefinitionWidget::setupTable()
{
    m_table->setColumnCount(7);
    QTableWidgetUtility::setHeaderItem(m_table, 0, 120, tr("Material Name"));
    QTableWidgetUtility::setHeaderItem(m_table, 1, 80, tr("Texture"));
    QTableWidgetUtility::setHeaderItem(m_table, 2, 80, tr("Material Type"));
    QTableWidgetUtility::setHeaderItem(m_table, 3, 80, tr("Opacity"));
    for (int column : {4, 5, kLastUsedColumn})
        m_table->setColumnHidden(column, true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicator(kLastUsedColumn, Qt::DescendingOrder);
    auto* delegate = new IconTableItemDelegate(m_table);
    delegate->iconSize = QComboBoxUtility::kIconSide;
    m_table->setItemDelegate(delegate);
}

QRadioButton* BoardDefinitionWidget::typeRadio(int type) const
{
    return m_types->radio(type);
}

// Appends the materials admitted by m_typeFilter without removing rows already there; reload
// empties the table first.
void BoardDefinitionWidget::loadTextures()
{
    // Sorting must be off while rows are filled: with it on, setting a cell could move the new
    // row, and appendRow would then write its last cell into another material's row.
    m_table->setSortingEnabled(false);
    persistence::loadAllMaterials(m_materials);
    for (const IMaterial* material : m_materials.toStdVector()) {
        if (MaterialTypeRadios::admits(m_typeFilter, *material))
            appendRow(*material);
    }
    m_table->setSortingEnabled(true);
    // Most recently used in the project first, never used last.
    m_table->sortItems(kLastUsedColumn, m_table->horizontalHeader()->sortIndicatorOrder());
}

// Adds one row and its sort key. It relies on the new row being the last one, hence rowCount() -
// 1. Without a current project the key cell stays empty.
void BoardDefinitionWidget::appendRow(const IMaterial& material)
{
    MaterialTableRow::append(m_table, material, tr("Error"));
    auto* lastUsed = new QTableWidgetItem;
    if (const CProject* project = model()->getCurrentProject())
        lastUsed->setData(Qt::DisplayRole, project->getLastUsedTime(material.getId()));
    m_table->setItem(m_table->rowCount() - 1, kLastUsedColumn, lastUsed);
}

void BoardDefinitionWidget::reload()
{
    // Emptying the table would otherwise signal a selection change, and onTextureSelectionChanged
    // would send the board an update with texture id 0.
    const QSignalBlocker blocker(m_table);
    m_table->clearContents();
    m_table->setRowCount(0);
    m_materials.clear();
    loadTextures();
}

// Looks the material up by the id stored in column 0, because sorting makes row numbers differ
// from positions in m_materials. Returns null when the list holds no such id.
const IMaterial* BoardDefinitionWidget::materialOfRow(int row) const
{
    const int id = QTableWidgetUtility::getId(m_table, row, 0);
    for (const IMaterial* material : m_materials.toStdVector()) {
        if (material->getId() == id)
            return material;
    }
    return nullptr;
}

// Selects the row of a material, widening the filter to all types if the current one hides it.
// Selecting a row signals onTextureSelectionChanged, so outside loadBoardData this also applies
// the material to the current board.
void BoardDefinitionWidget::selectMaterialById(int materialId)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const IMaterial* material = materialOfRow(row);
        if (material && material->getId() == materialId) {
            m_table->selectRow(row);
            if (m_typeFilter == kAllTypes) {
                // Brings the radio in line with the filter; its signals are blocked so that this
                // does not start another type switch.
                const QSignalBlocker blocker(m_types->radio(kAllTypes));
                m_types->radio(kAllTypes)->setChecked(true);
            }
            return;
        }
    }
    // Ends the search, and also the recursion below: the second pass runs with all types shown, so
    // an id that is still not found leaves the selection as it is.
    if (m_typeFilter == kAllTypes)
        return;
    m_typeFilter = kAllTypes;
    {
        const QSignalBlocker blocker(m_types->radio(kAllTypes));
        m_types->radio(kAllTypes)->setChecked(true);
    }
    reload();
    selectMaterialById(materialId);
}

// Copies the board's values into the controls; the board must not be null. m_loading keeps
// onBoardUpdated from sending these values back as an edit.
void BoardDefinitionWidget::loadBoardData(CBoard* board)
{
    m_loading = true;
    // Set before the buttons are checked: onThicknessDirChanged does not test m_loading, and sends
    // no command only because the direction it finds already equals this value.
    m_thicknessDirection = board->getBoardThicknessDirection();
    checkOrientation(m_thicknessDirection);
    m_grainDirection = board->getBoardGrainDirection();
    // Values outside 0 to 2 tick the "Any" radio: 1 ticks slot 1, while -1 or 3 ticks slot 3.
    const int grain = m_grainDirection >= 0 && m_grainDirection < 3 ? m_grainDirection : kAnyGrain;
    m_grain[grain]->setChecked(true);
    selectMaterialById(board->getTextureId());
    m_loading = false;
}

// Returns 0 when there is no current row, as after a reload, or when its id is not in m_materials.
int BoardDefinitionWidget::getSelectedTextureId() const
{
    const int row = m_table->currentRow();
    if (row < 0)
        return 0;
    const IMaterial* material = materialOfRow(row);
    return material ? material->getId() : 0;
}

// An exclusive button group refuses to uncheck its checked button, so exclusivity is lifted during
// the loop. With -1, for example, no slot from 0 to 2 matches and all three end up unchecked.
void BoardDefinitionWidget::checkOrientation(int thicknessDirection)
{
    QButtonGroup* group = m_orientation[eDepth]->group();
    // A direction without a button leaves none checked.
    group->setExclusive(false);
    for (int direction = 0; direction < 3; ++direction)
        m_orientation[direction]->setChecked(direction == thicknessDirection);
    group->setExclusive(true);
}

// Null both when nothing is current and when the current item is not a board.
CBoard* BoardDefinitionWidget::currentBoard()
{
    return dynamic_cast<CBoard*>(model()->getCurrentItem());
}

void BoardDefinitionWidget::showEvent(QShowEvent* event)
{
    CAbstractForm::showEvent(event);
    CBoard* board = currentBoard();
    m_content->setVisible(board != nullptr);
    m_placeholder->setVisible(board == nullptr);
    if (board)
        loadBoardData(board);
}

void BoardDefinitionWidget::onTextureSelectionChanged()
{
    CProject* project = model()->getCurrentProject();
    if (!project)
        return;
    // The new time reaches the table only at the next reload, since appendRow is what copies it
    // into the sort column; the rows do not jump while the user is choosing.
    project->setLastUsedTime(getSelectedTextureId(), QDateTime::currentDateTime());
    onBoardUpdated();
}

// Sends thickness, grain and material together, whichever of them changed, so all three must be up
// to date when this runs. Does nothing during loadBoardData or without a current board.
void BoardDefinitionWidget::onBoardUpdated()
{
    CBoard* board = currentBoard();
    if (m_loading || !board)
        return;
    auto* update = new CUpdateBoardCommand(board);
    // -1 means no direction has been taken over yet; the board's own is used, so that the command
    // leaves the thickness direction as it was.
    if (m_thicknessDirection == -1)
        m_thicknessDirection = board->getBoardThicknessDirection();
    update->thicknessDirection = static_cast<eDimensionNames>(m_thicknessDirection);
    update->grainDirection = static_cast<eDimensionNames>(m_grainDirection);
    update->textureId = getSelectedTextureId();
    update->changeSource = board->getType();
    GET_CONTROLLER()->executeCommand(update, nullptr);
}

void BoardDefinitionWidget::onThicknessDirChanged(bool checked)
{
    // One click toggles two buttons, the old one off and the new one on; acting only on the second
    // gives one command per click.
    if (!checked)
        return;
    int direction = m_thicknessDirection;
    for (int candidate = 0; candidate < 3; ++candidate) {
        if (sender() == m_orientation[candidate])
            direction = candidate;
    }
    // An unchanged direction sends no command, which covers the checks made by loadBoardData;
    // m_sync is updated either way.
    if (direction != m_thicknessDirection) {
        m_thicknessDirection = direction;
        if (CBoard* board = currentBoard()) {
            ItemIdentifier identifier;
            board->getIdentifier(&identifier);
            GET_CONTROLLER()->orientationChangeCommand({identifier}, static_cast<eDimensionNames>(direction));
        }
    }
    m_sync->update();
}

void BoardDefinitionWidget::onGrainDirectionChanged(bool checked)
{
    if (!checked)
        return;
    // Stays at this value when the sender is not one of the first three radios, which is the case
    // for the fourth.
    m_grainDirection = kAnyGrain;
    for (int candidate = 0; candidate < 3; ++candidate) {
        if (sender() == m_grain[candidate])
            m_grainDirection = candidate;
    }
    onBoardUpdated();
    m_sync->update();
}

// Refills the table for the new type and selects the row most like the previous material. That
// selection goes through onTextureSelectionChanged, so switching the type can change the current
// board's material. With no rows left, nothing is selected and no update is sent.
void BoardDefinitionWidget::onSwitchTextureType(int typeFilter)
{
    if (m_loading)
        return;
    m_typeFilter = typeFilter;
    const int row = m_table->currentRow();
    // Taken from the model rather than from m_materials, because reload empties that list before
    // the material is compared.
    const IMaterial* current = row >= 0 ? model()->getTexture(QTableWidgetUtility::getId(m_table, row, 0)) : nullptr;
    reload();
    if (m_table->rowCount() == 0)
        return;
    const int chosen = chooseRowLike(current);
    m_table->selectRow(chosen);
    m_table->scrollToItem(m_table->item(chosen, 0));
}

// Picks a row in two grades. The first row equal in name, opacity and both scales wins at once;
// otherwise the last row with the same path is taken, and failing that row 0. With equal paths in
// rows 1 and 3 and no full match the result is 3; a full match in row 2 would give 2. Empty names
// and paths never count as equal. The table must have at least one row.
int BoardDefinitionWidget::chooseRowLike(const IMaterial* remembered) const
{
    if (!remembered)
        return 0;
    int candidate = -1;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const IMaterial* material = materialOfRow(row);
        if (!material)
            continue;
        if (!material->getName().empty() && material->getName() == remembered->getName()
            && material->getOpacity() == remembered->getOpacity()
            && material->getScaleX() == remembered->getScaleX() && material->getScaleY() == remembered->getScaleY())
            return row;
        if (!material->getPath().empty() && material->getPath() == remembered->getPath())
            candidate = row;
    }
    return candidate >= 0 ? candidate : 0;
}

void BoardDefinitionWidget::onNewMaterial()
{
    MaterialsSetupDialog dialog(this, false);
    dialog.exec();
    // Runs however the dialog was closed, and leaves no row selected unless a material was
    // created; -1 means none was.
    reload();
    if (dialog.createdMaterialId() != -1) {
        selectMaterialById(dialog.createdMaterialId());
        m_table->setFocus();
    }
}

void BoardDefinitionWidget::onMaterialsChanged()
{
    if (CBoard* board = currentBoard())
        loadBoardData(board);
    reload();
}

// There is nothing to apply, as the handlers send their commands immediately.
ICommand* BoardDefinitionWidget::RealApply()
{
    return nullptr;
}

// A model reset refills the table. Every update that gets here also recomputes whether the form is
// enabled: it needs a project with none of the four edit modes on. The board's values are not read
// here but in loadBoardData.
void BoardDefinitionWidget::RealUpdate(IModel* updated, eElementChangeSource source, ActionDetails*)
{
    if (source == eModelReset)
        reload();
    const CProject* project = updated->getCurrentProject();
    bool editing = false;
    if (project) {
        const ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
        editing = modes.surfaceEditMode || modes.slantingEditMode || modes.shrinkStretchMode
                  || modes.shrinkStretchBatchMove;
    }
    setEnabled(project && !editing);
}

bool BoardDefinitionWidget::RealVerify()
{
    return true;
}

// Lets through the sources RealUpdate depends on: the reset for the materials, the mode changes
// for enabling and disabling the form.
bool BoardDefinitionWidget::FilterUpdateSources(eElementChangeSource source) const
{
    return source == eModelReset || source == eSurfaceEditMode || source == eSlantingEditMode
           || source == eShrinkStretchMode;
}
