/*
 * Shows the library objects of the ticked kinds twice, as an icon grid and as a sortable list, and
 * lets the user rename, export, delete or drag the selected one. Each kind has its own provider,
 * and every object gets one cell and one list row whose items point at each other and store the
 * kind and the provider's number. The list's current row is the single source for what is
 * selected; a click in the grid is carried over to it first. Changes of library, units, ticked
 * kinds or column count rebuild both views, and the selection handler is disconnected meanwhile.
 */
#include "ui/library/StandardsWidget.h"

#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"

#include "ui/library/LibraryRename.h"
#include "ui/library/StandardsTableWidget.h"
#include "ui/materials/IconTableItemDelegate.h"

#include "ImportExport/ProjectExportImport.h"
#include "Library/IStandardDataProvider.h"
#include "Library/LibraryChildren.h"
#include "Library/StandardDataProviderFactory.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "commands/ProjectEditModes.h"

#include <QCheckBox>
#include <QEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Ties a check box to the provider type and flag behind it and to the command text its drags
// carry. The row's index is the "kind" used for the providers, the boxes and the item roles.
struct KindRow
{
    int providerType;
    int flag;
    const char* kindText;
    const char* boxName;
    const char* boxText;
};

// Appliances share the assemblies' provider type and command text and differ from them by the flag
// alone, so the kind index, not the text, tells the two apart.
const KindRow kKindRows[StandardsWidget::kKinds] = {
    {StandardDataProviderFactory::kAssemblies, -5, "Assembly", "chkAssembly", "Assemblies"},
    {StandardDataProviderFactory::kDoors, -5, "Door", "chkDoor", "Doors"},
    {StandardDataProviderFactory::kDrawers, -5, "Drawer", "chkDrawer", "Drawers"},
    {StandardDataProviderFactory::kHardware, -5, "Hardware", "chkHardrware", "Hardware"},
    {StandardDataProviderFactory::kBoards, -5, "Board", "chkBoard", "Boards"},
    {StandardDataProviderFactory::kAssemblies, 4, "Assembly", "chkAppliance", "Appliance"}};

struct Column
{
    const char* header;
    int width;
    bool hidden;
};

// The three position columns are filled for each object but hidden. addObject writes by column
// number, so a change of order here has to be made there too.
const Column kColumns[] = {{"Name", 250, false},  {"Bottom", 50, true}, {"Left", 50, true},
                           {"Front", 50, true},   {"Height", 50, false}, {"Width", 50, false},
                           {"Depth", 50, false},  {"Notes", 50, false}};
constexpr int kColumnCount = 8;

// Item roles above Qt::UserRole, which itself holds the entity pointer for drags. They link the
// two views and name the object without relying on row numbers, which sorting changes.
constexpr int kOtherViewRole = 356;
constexpr int kKindRole = 357;
constexpr int kNumberRole = 358;
constexpr int kCellWidth = 150;
constexpr int kCellMargin = 5;
constexpr int kTicked = Qt::Checked;
const QColor kGridColour(204, 204, 255);

QString formText(const char* text)
{
    return QCoreApplication::translate("StandardsWidgetClass", text);
}

// Gives null for a null item and for one without the role, so callers can chain lookups and test
// once at the end. The pointers hold only while both views keep their items, which is why the
// views are emptied together.
QTableWidgetItem* otherViewItem(const QTableWidgetItem* item)
{
    return item ? static_cast<QTableWidgetItem*>(item->data(kOtherViewRole).value<void*>()) : nullptr;
}

// A length as the list shows it, from the value reduced to single precision.
QString lengthText(double value, bool imperial)
{
    // Metric text has at most six significant digits: 1234.5678 is shown as 1234.57. The unrounded
    // length is handed over separately in addObject.
    const float reduced = static_cast<float>(value);
    return imperial ? FractionSpinBox::s_DecimalToImperialFraction(reduced) : QString::number(reduced, 'g', 6);
}

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

} // namespace

// Everything is connected before the first box is ticked at the end, because that tick sends
// stateChanged and so performs the first load.
StandardsWidget::StandardsWidget(QWidget* parent) : CAbstractForm(parent)
{
    setupUi();
    connect(m_icons, &QTableWidget::itemSelectionChanged, this, &StandardsWidget::onSelectionChanged);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &StandardsWidget::onSelectionChanged);
    connect(m_list, &QTableWidget::itemDoubleClicked, this, &StandardsWidget::onRename);
    connect(m_rename, &QPushButton::clicked, this, &StandardsWidget::onRename);
    connect(m_export, &QPushButton::clicked, this, &StandardsWidget::onExport);
    connect(m_delete, &QPushButton::clicked, this, &StandardsWidget::onDelete);
    // The library change signal is followed only when the controller really is a CController;
    // otherwise the cast gives null and no connection is made.
    if (auto* controller = qobject_cast<CController*>(CController::getController()))
        connect(controller, &IController::standartsChangedSignal, this, &StandardsWidget::loadData);
    for (int kind = 0; kind < kKinds; ++kind) {
        // onTypeChanged reads the kind from this property, so it must be set before the box can
        // change.
        kindBox(kind)->setProperty("index", kind);
        connect(kindBox(kind), &QCheckBox::stateChanged, this, &StandardsWidget::onTypeChanged);
    }
    createProviders();
    kindBox(0)->setChecked(true);
}

StandardsWidget::~StandardsWidget() = default;

// Rounds up so that cells come out no wider than about 150 pixels, and never returns less than 3.
// Width 605 gives 600 / 150 = 4 columns; width 606 gives 5. The lower bound also keeps the
// divisions by the column count away from zero before the widget has a size.
int StandardsWidget::optimalColumnCount(int width)
{
    const int count = static_cast<int>(std::ceil((width - kCellMargin) / static_cast<double>(kCellWidth)));
    return count < 4 ? 3 : count;
}

void StandardsWidget::setupUi()
{
    setObjectName(QStringLiteral("StandardsWidgetClass"));
    setWindowTitle(formText("Form"));
    m_icons = new StandardsTableWidget(this);
    m_icons->setObjectName(QStringLiteral("tblIcons"));
    m_icons->setMinimumWidth(418);
    m_icons->setStyleSheet(QStringLiteral("background-color: rgb(204, 204, 255);\n"));
    m_icons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_icons->setDragEnabled(true);
    m_icons->setDragDropMode(QAbstractItemView::DragOnly);
    m_icons->setDropIndicatorShown(false);
    m_icons->setDragDropOverwriteMode(false);
    m_icons->setShowGrid(false);
    m_icons->setWordWrap(false);
    m_icons->setCornerButtonEnabled(false);
    m_icons->horizontalHeader()->hide();
    m_icons->verticalHeader()->hide();
    m_delegate = new IconTableItemDelegate(m_icons);
    m_icons->setItemDelegate(m_delegate);
    // Lets eventFilter see the grid's own resize events, which decide the column count.
    m_icons->installEventFilter(this);

    m_list = new StandardsTableWidget(this);
    m_list->setObjectName(QStringLiteral("tblStandards"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setShowGrid(false);
    m_list->setSortingEnabled(true);
    m_list->setWordWrap(false);
    m_list->setCornerButtonEnabled(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setDragEnabled(true);
    // The columns have to exist before their header items and hidden states are set.
    m_list->setColumnCount(kColumnCount);
    for (int column = 0; column < kColumnCount; ++column) {
        QTableWidgetUtility::setHeaderItem(m_list, column, kColumns[column].width, tr(kColumns[column].header));
        m_list->setColumnHidden(column, kColumns[column].hidden);
    }

    auto* type = new QVBoxLayout;
    type->setContentsMargins(0, 0, 0, 0);
    auto* typeLabel = new QLabel(formText("Choose Type:"), this);
    typeLabel->setObjectName(QStringLiteral("lblType"));
    type->addWidget(typeLabel);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(7);
    boxes->setContentsMargins(0, 0, 0, 0);
    // Built from the table, so box n belongs to kind n.
    for (const KindRow& row : kKindRows) {
        auto* box = new QCheckBox(formText(row.boxText), this);
        box->setObjectName(QString::fromLatin1(row.boxName));
        boxes->addWidget(box);
        m_boxes.push_back(box);
    }
    type->addLayout(boxes);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setText(formText("<p align=\"center\" style=\"font-size:10pt\">Select standard object from list and </p>"
                              "<p align=\"center\" style=\"font-size:10pt\">drag onto design</p>"));
    const auto button = [this](const char* name, const char* text) {
        auto* made = new QPushButton(formText(text), this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    m_rename = button("btnRename", "Rename");
    // Keeps Enter in an enclosing dialog from triggering Rename.
    m_rename->setAutoDefault(false);
    m_export = button("btnExport", "Export");
    m_delete = button("btnDelete", "Delete");
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    bottom->addWidget(m_label);
    bottom->addStretch();
    bottom->addWidget(m_rename);
    bottom->addWidget(m_export);
    bottom->addWidget(m_delete);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icons);
    layout->addLayout(type);
    layout->addWidget(m_list);
    layout->addLayout(bottom);
}

// Replaces every provider, so entity pointers taken from the old ones must not be used afterwards.
// Both tables then get the new list, because they keep plain pointers to the providers they vouch
// through.
void StandardsWidget::createProviders()
{
    m_providers.clear();
    std::vector<const IStandardDataProvider*> vouching;
    for (const KindRow& row : kKindRows) {
        m_providers.emplace_back(StandardDataProviderFactory::createStandardDataProvider(row.providerType));
        // Each provider is loaded with its row's flag, including those whose box is not ticked, so
        // the index of a provider stays equal to its kind.
        m_providers.back()->getByStandardFlag(row.flag, false);
        vouching.push_back(m_providers.back().get());
    }
    m_icons->setProviders(vouching);
    m_list->setProviders(vouching);
}

// A full reload with fresh providers, so that library changes made elsewhere appear.
void StandardsWidget::loadData()
{
    loadDataImpl(false);
}

// Detaches only this widget's handler; blocking the views' signals would silence other listeners
// too. The unique connection keeps a repeated call from making the handler run twice per change.
void StandardsWidget::connectSelection(bool on)
{
    for (StandardsTableWidget* view : {m_icons, m_list}) {
        if (on)
            connect(view, &QTableWidget::itemSelectionChanged, this, &StandardsWidget::onSelectionChanged,
                    Qt::UniqueConnection);
        else
            disconnect(view, &QTableWidget::itemSelectionChanged, this, &StandardsWidget::onSelectionChanged);
    }
}

// Empties and refills both views, which drops the selection. With keepProviders the objects
// already loaded are only laid out again; otherwise they are read anew.
void StandardsWidget::loadDataImpl(bool keepProviders)
{
    // Clearing changes the selection, and the handler would otherwise run while the links between
    // the views are half built.
    connectSelection(false);
    const int columns = optimalColumnCount(m_icons->width());
    // Integer division: a width of 700 gives 5 columns of 140 pixels. The same number serves as
    // icon size and row height, so the cells are square.
    const int cell = m_icons->width() / columns;
    m_delegate->iconSize = cell;
    m_icons->clear();
    m_icons->setRowCount(0);
    m_icons->setColumnCount(columns);
    for (int column = 0; column < columns; ++column)
        m_icons->setColumnWidth(column, cell);
    const CProject* project = CProject::getCurrentProject();
    m_imperial = project && project->getUnits() == eUnits::eImperial;
    // With sorting on, a row could move as soon as its name is set, and the remaining cells would
    // be written into another object's row.
    m_list->setSortingEnabled(false);
    m_list->clearContents();
    m_list->setRowCount(0);
    // Comes after both views are emptied, so no item still holds an entity pointer of a provider
    // that is about to go.
    if (!keepProviders)
        createProviders();
    int shown = 0;
    // The position counts on across kinds while the number restarts for each: after three
    // assemblies the first door has position 3 and number 0.
    for (int kind : m_activeKinds) {
        for (int number = 0; number < m_providers[static_cast<std::size_t>(kind)]->getElemNumber(); ++number)
            addObject(shown++, kind, number);
    }
    updateButtons();
    m_list->setSortingEnabled(true);
    // Restores the column and direction the user last chose. Only the list is sorted; the grid
    // keeps the loading order, so equal positions in the two views need not mean the same object.
    m_list->sortItems(m_list->horizontalHeader()->sortIndicatorSection(),
                      m_list->horizontalHeader()->sortIndicatorOrder());
    connectSelection(true);
}

// Must be called with positions 0, 1, 2 and so on, without gaps and with sorting off, since it
// appends one list row and opens a grid row only at a multiple of the column count.
void StandardsWidget::addObject(int shown, int kind, int number)
{
    const IStandardDataProvider& provider = *m_providers[static_cast<std::size_t>(kind)];
    int modelId = -1;
    // Also fills in the model id, which is then passed on with every item.
    const IEntity* entity = provider.getElemByNumber(number, modelId);
    const geometry::Vec3& at = provider.getCoordinates(entity);
    const geometry::Vec3& size = provider.getDimensions(entity);
    m_list->insertRow(shown);
    QTableWidgetItem* name = QTableWidgetUtility::setTextItemReadonly(m_list, shown, 0, provider.getName(entity), modelId, 0);
    const double lengths[] = {at.x, at.y, at.z, size.x, size.y, size.z};
    for (int n = 0; n < 6; ++n)
        QTableWidgetUtility::setTextItemReadonly(m_list, shown, n + 1, lengthText(lengths[n], m_imperial), modelId,
                                                 lengths[n]);
    // Long notes are shortened for display only.
    QTableWidgetUtility::setTextItemReadonly(
        m_list, shown, 7, TextLimit::shownText(provider.getNotes(entity), EditLimits::kMaxShownNoteLength), modelId, 0);

    const int columns = m_icons->columnCount();
    // With 5 columns, position 5 opens the second row and position 7 lands in row 1, column 2.
    if (shown % columns == 0) {
        m_icons->insertRow(m_icons->rowCount());
        m_icons->setRowHeight(m_icons->rowCount() - 1, m_delegate->iconSize);
    }
    QTableWidgetItem* cell =
        QTableWidgetUtility::setTextItemReadonly(m_icons, shown / columns, shown % columns, QString(), modelId, 0);
    const QPixmap preview = provider.getPreviewImage(entity);
    if (!preview.isNull())
        cell->setIcon(QIcon(preview));
    cell->setBackground(kGridColour);
    // Gives the grid cell the same flags as the list's name item, so both behave alike for
    // selecting and dragging.
    cell->setFlags(name->flags());
    // Written in both directions, so either view can find its counterpart and the object's kind
    // and number.
    for (auto [item, other] : {std::pair{name, cell}, std::pair{cell, name}}) {
        item->setData(kOtherViewRole, QVariant::fromValue(static_cast<void*>(other)));
        item->setData(kKindRole, kind);
        item->setData(kNumberRole, number);
    }
}

// All three actions need a selected object, so they are switched together, judged by the list
// alone.
void StandardsWidget::updateButtons()
{
    const bool enabled = m_list->rowCount() > 0 && !m_list->selectedItems().isEmpty();
    for (QPushButton* each : {m_delete, m_rename, m_export})
        each->setEnabled(enabled);
}

void StandardsWidget::onTypeChanged(int state)
{
    // Without a sender, as in a direct call, the kind becomes -1 and nothing happens.
    const int kind = sender() ? sender()->property("index").toInt() : -1;
    if (kind < 0 || kind >= kKinds)
        return;
    const auto found = std::find(m_activeKinds.begin(), m_activeKinds.end(), kind);
    if (state == kTicked) {
        if (found == m_activeKinds.end())
            m_activeKinds.push_back(kind);
        // Kinds are shown in table order, not in the order of ticking: boards (4) ticked before
        // doors (1) still come after them.
        std::sort(m_activeKinds.begin(), m_activeKinds.end());
    } else if (found != m_activeKinds.end()) {
        m_activeKinds.erase(found);
    } else {
        // Unticking a kind that was not active changes nothing, so the reload is skipped.
        return;
    }
    loadDataImpl(false);
}

// Returns the list's name item for a grid cell. An empty cell behind the last object counts as the
// last one: with 7 objects in 5 columns, row 1, column 4 is position 9 and becomes row 1, column
// 1. The list must not be empty, which the caller checks.
QTableWidgetItem* StandardsWidget::listNameItemOfCell(int row, int column) const
{
    const int columns = m_icons->columnCount();
    const int count = m_list->rowCount();
    if (row * columns + column >= count) {
        row = (count - 1) / columns;
        column = (count - 1) % columns;
    }
    return otherViewItem(m_icons->item(row, column));
}

// Brings both views to the same object, starting from the one that sent the signal, and then
// prepares the object for dragging.
void StandardsWidget::onSelectionChanged()
{
    if (m_list->rowCount() == 0)
        return;
    QTableWidgetItem* name = nullptr;
    if (sender() == m_icons)
        name = listNameItemOfCell(m_icons->currentRow(), m_icons->currentColumn());
    else if (sender() == m_list && m_list->currentRow() >= 0)
        name = m_list->item(m_list->currentRow(), 0);
    QTableWidgetItem* cell = otherViewItem(name);
    if (!name || !cell)
        return;
    // Selecting in code below would call this handler again, so it is detached until both views
    // agree.
    connectSelection(false);
    m_icons->setCurrentItem(cell);
    m_list->setFocus();
    m_list->selectRow(name->row());
    connectSelection(true);
    // Reads the list's current row, so it has to follow selectRow.
    const Selected selected = selectedObject();
    if (selected.entity) {
        // Done at selection time, so the children are loaded before a drag can hand the entity on.
        loadLibraryChildren(*selected.entity);
        const QString kind = QString::fromLatin1(kKindRows[name->data(kKindRole).toInt()].kindText);
        m_icons->setCommandText(kind);
        m_list->setCommandText(kind);
        // The pointer is stored only once an object is selected. Both items get it because a drag
        // can start in either view.
        name->setData(Qt::UserRole, StandardsTableWidget::entityData(selected.entity));
        cell->setData(Qt::UserRole, StandardsTableWidget::entityData(selected.entity));
    }
    updateButtons();
}

// Finds the object through the kind and number stored in the item, as the row number says nothing
// once the list is sorted. The result is empty when there is no current row, the kind is out of
// range or the provider has no such element.
StandardsWidget::Selected StandardsWidget::selectedObject() const
{
    const QTableWidgetItem* name = m_list->currentRow() >= 0 ? m_list->item(m_list->currentRow(), 0) : nullptr;
    if (!name)
        return {};
    const int kind = name->data(kKindRole).toInt();
    if (kind < 0 || kind >= kKinds)
        return {};
    Selected selected;
    selected.provider = m_providers[static_cast<std::size_t>(kind)].get();
    selected.entity = selected.provider->getElemByNumber(name->data(kNumberRole).toInt(), selected.modelId);
    return selected.entity ? selected : Selected{};
}

void StandardsWidget::onRename()
{
    const Selected selected = selectedObject();
    if (!selected.entity)
        return;
    IStandardDataProvider& provider = *selected.provider;
    // Compares exact names, including case, and only within the provider of the object's own kind.
    const auto taken = [&provider](const QString& wanted) {
        for (int n = 0; n < provider.getElemNumber(); ++n) {
            int modelId = -1;
            if (provider.getName(provider.getElemByNumber(n, modelId)) == wanted)
                return true;
        }
        return false;
    };
    const std::optional<QString> name = askLibraryName(prompt(), provider.getName(selected.entity), taken);
    if (!name)
        return;
    // The list shows the new name only after the provider has accepted it. With sorting on, the
    // row may move at this point.
    if (provider.rename(selected.entity, *name))
        m_list->item(m_list->currentRow(), 0)->setText(*name);
    else
        prompt().warn(LibraryTexts::title(), LibraryTexts::renameFailed());
}

void StandardsWidget::onDelete()
{
    const Selected selected = selectedObject();
    if (!selected.entity)
        return;
    const QString question = LibraryTexts::deleteQuestion(selected.provider->getName(selected.entity));
    // Only index 0, "Yes", goes on to delete.
    if (prompt().ask(LibraryTexts::title(), question, {tr("Yes"), tr("Cancel")}, 0, 1) != 0)
        return;
    if (!selected.provider->deleteWithChildren(selected.modelId, selected.entity)) {
        prompt().warn(LibraryTexts::title(), LibraryTexts::deleteFailed());
        return;
    }
    // The stored numbers follow the provider's order, which a deletion can shift, so both views
    // are rebuilt rather than one row removed.
    loadDataImpl(false);
}

void StandardsWidget::onExport()
{
    const Selected selected = selectedObject();
    if (!selected.entity)
        return;
    // Proposes the object's name in the current working directory.
    const QString proposed = QDir::currentPath() + QLatin1Char('/') + selected.provider->getName(selected.entity) +
                             QStringLiteral(".db3");
    QString path = prompt().saveFileName(tr("Export Object"), proposed, tr("DB3 files (*.db3)"));
    if (path.isEmpty())
        return;
    // A name typed without the ending gets it: "corner" becomes "corner.db3".
    if (!path.endsWith(QLatin1String(".db3")))
        path += QStringLiteral(".db3");
    // Only success is reported here; the prompt is passed along so that the export can ask or
    // report for itself.
    if (ProjectExportImport::exportStandard(path, selected.entity, prompt()))
        prompt().inform(tr("Export Object"), tr("Library object successfully exported"));
}

// Lets through the sources RealUpdate depends on: general changes, which may bring other units,
// and the edit modes that disable the widget.
bool StandardsWidget::FilterUpdateSources(eElementChangeSource source) const
{
    return source == eAllItems || source == eSurfaceEditMode || source == eSlantingEditMode ||
           source == eShrinkStretchMode;
}

// Disables the widget while no project is open or one of the special edit modes is active.
void StandardsWidget::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails*)
{
    CProject* project = model ? model->getCurrentProject() : nullptr;
    if (!project) {
        setEnabled(false);
        return;
    }
    const ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
    setEnabled(!modes.surfaceEditMode && !modes.slantingEditMode && !modes.shrinkStretchMode &&
               !modes.shrinkStretchBatchMove);
    // Lengths are stored as finished text, so a change between imperial and metric needs a refill.
    // m_imperial records the units of the last fill, which avoids reloading when they are the
    // same.
    if (source == eAllItems && (project->getUnits() == eUnits::eImperial) != m_imperial)
        loadDataImpl(false);
}

bool StandardsWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only a different column count calls for a new layout: widening from 600 to 605 pixels keeps
    // 4 columns, 606 makes 5. The providers are kept because the objects themselves have not
    // changed.
    if (watched == m_icons && event->type() == QEvent::Resize &&
        optimalColumnCount(m_icons->width()) != m_icons->columnCount())
        loadDataImpl(true);
    // The event is passed on in either case, so the grid still handles its own resize.
    return CAbstractForm::eventFilter(watched, event);
}
