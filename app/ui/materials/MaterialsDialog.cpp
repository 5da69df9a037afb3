/*
 * Shows the materials as a table fed by a source model through a filtering and sorting proxy. The
 * type buttons and the search box act on the proxy alone, while adding, editing, cloning and
 * deleting end in refreshData, which swaps in a newly built source model. Indexes from the table
 * belong to the proxy and must be mapped before the source model sees them. The current row's id
 * is kept in mSelectedMaterialId and switches Edit and Apply on.
 */
#include "ui/materials/MaterialsDialog.h"

#include "Model/IMaterial.h"
#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/ApplicationSettings.h"
#include "commands/CController.h"
#include "commands/CloneMaterialCommand.h"
#include "commands/DeleteMaterialCommand.h"
#include "commands/IUserPrompt.h"
#include "ui/materials/MaterialDialogSupport.h"
#include "ui/materials/NewMaterialDialog.h"
#include "ui/materials/Private/LibraryObjectsUsingMaterial.h"
#include "ui/materials/Private/MaterialTableModel.h"
#include "ui/materials/Private/MaterialTableTypeProxyFilter.h"
#include "ui/materials/Private/MaterialsStyledDelegate.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "ui/widgets/SearchBox.h"
#include "ui/widgets/StyledTableView.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// Shared by all dialogs of this class. The QPointer turns null when the action is destroyed, which
// onBackup checks.
QPointer<QAction> MaterialsDialog::s_backupAction;

namespace
{
const QString kStyle = QStringLiteral(":/styles/materials-dialog");
constexpr int kRowHeight = 80;
constexpr int kRowSpacing = 18;
constexpr int kListedUsers = 5;
// Index of Yes in the button texts given to the prompt.
constexpr int kYes = 0;

// The object name tells one button from another, while the accessible name is that of its kind:
// the five type filters share categorySelectionButton.
QPushButton* button(const char* name, const QString& text, const char* accessibleName, QWidget* parent)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAccessibleName(QString::fromLatin1(accessibleName));
    return result;
}
}

MaterialsDialog::MaterialsDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("setupboard.html"), parent)
    , m_delegate(std::make_unique<MaterialsStyledDelegate>())
{
    // Creates the widgets that the rest of the constructor uses, the header included.
    setupUi();
    // Its own header shows the title; the window's is for the desktop and the tools that list windows.
    setWindowTitle(tr("Materials"));
    setupContentWidgetStyle(kStyle);
    setMinimumSize(850, 660);
    setCustomDialogTitleBarWidget(m_headerWidget, kStyle);
    m_editMaterialButton->setEnabled(false);
    connect(m_editMaterialButton, &QPushButton::clicked, this, &MaterialsDialog::onEdit);
    connect(m_addNewButton, &QPushButton::clicked, this, &MaterialsDialog::onAddNew);
    connect(m_backupButton, &QPushButton::clicked, this, &MaterialsDialog::onBackup);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &QDialog::accept);
    // Has to run before the filter click further down, because onTypeFilter needs the proxy
    // created here.
    setupTable();
    connect(m_filterGroup, qOverload<int>(&QButtonGroup::buttonClicked), this, &MaterialsDialog::onTypeFilter);
    const ApplicationSettings* settings = ApplicationSettings::instance();
    const int stored = settings ? settings->lastMaterialTypeFilter() : -1;
    // A stored -1 means All, and so does an id that no button has; a stored 3 presses Objects.
    QAbstractButton* filter = m_filterGroup->button(stored == -1 ? kAllTypes : stored);
    if (!filter)
        filter = m_filterGroup->button(kAllTypes);
    // A click, not setChecked, since only a click sends buttonClicked and so reaches the proxy
    // through onTypeFilter. It also writes the type back to the settings.
    filter->click();
    // Comes after the click and keeps Apply off until a row becomes current or browse mode is set.
    m_applyButton->setEnabled(false);
    adjustSize();
}

// Defined here, where MaterialsStyledDelegate is a complete type, which unique_ptr needs to delete
// it.
MaterialsDialog::~MaterialsDialog() = default;

void MaterialsDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("MaterialsDialog"));
    auto* layout = new QVBoxLayout(form);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->setSpacing(kRowSpacing);
    m_filterGroup = new QButtonGroup(form);
    m_filterGroup->setExclusive(true);
    // The array order is the order on screen; the ids are the type numbers that the proxy and the
    // settings receive, so Sheet Goods (1) can stand before Solid Lumber (0).
    const struct
    {
        const char* name;
        const char* text;
        int id;
    } filters[] = {{"sheetGoodsFilterButton", "Sheet Goods", 1},
                   {"solidLumberFilterButton", "Solid Lumber", 0},
                   {"objectsFilterButton", "Objects", 3},
                   {"ootherFilterButton", "Other", 2},
                   {"allFilterButton", "All", kAllTypes}};
    for (const auto& filter : filters) {
        QPushButton* filterButton = button(filter.name, tr(filter.text), "categorySelectionButton", form);
        filterButton->setCheckable(true);
        // The id is given explicitly because the group would otherwise number its buttons itself,
        // with negative values that are no material types.
        m_filterGroup->addButton(filterButton, filter.id);
        top->addWidget(filterButton);
    }
    // Nothing is connected yet, so this only sets the look; the filter is applied by the click in
    // the constructor.
    m_filterGroup->button(kAllTypes)->setChecked(true);
    top->addStretch();
    m_searchBox = new SearchBox(form);
    m_searchBox->setObjectName(QStringLiteral("searchBox"));
    m_searchBox->setMaximumHeight(36);
    top->addWidget(m_searchBox);
    layout->addLayout(top);

    m_materialsTable = new StyledTableView(form);
    m_materialsTable->setObjectName(QStringLiteral("materialsTable"));
    layout->addWidget(m_materialsTable, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottomButtonsLayout"));
    bottom->setSpacing(kRowSpacing);
    m_editMaterialButton = button("editMaterialButton", tr("Edit Selected"), "secondaryButton", form);
    bottom->addWidget(m_editMaterialButton);
    m_backupButton = button("backupButton", tr("Backup"), "linkLikeButton", form);
    bottom->addWidget(m_backupButton);
    bottom->addStretch();
    m_cancelButton = button("cancelButton", tr("Cancel"), "cancelButton", form);
    bottom->addWidget(m_cancelButton);
    m_applyButton = button("applyButton", tr("Apply"), "primaryButton", form);
    bottom->addWidget(m_applyButton);
    layout->addLayout(bottom);

    m_headerWidget = new QWidget(this);
    m_headerWidget->setObjectName(QStringLiteral("MaterialsDialogHeaderWidget"));
    auto* header = new QHBoxLayout(m_headerWidget);
    header->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Materials"), m_headerWidget);
    title->setObjectName(QStringLiteral("baseDialogTitleBarLabel"));
    header->addWidget(title);
    m_addNewButton = button("addNewButton", tr("Add New"), "linkLikeButton", m_headerWidget);
    header->addWidget(m_addNewButton);
    header->addStretch();
}

void MaterialsDialog::setupTable()
{
    StyledTableView* table = m_materialsTable;
    // The view does not take ownership of a delegate; m_delegate keeps it alive for the dialog.
    table->setItemDelegate(m_delegate.get());
    table->setColumnsWidth(-1, {{QHeaderView::Fixed, {}}, {QHeaderView::Stretch, {MaterialsTableColumns::kName}}});
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_sourceModel = new MaterialTableModel(this);
    m_proxy = new MaterialTableTypeProxyFilter(this);
    m_proxy->setSourceModel(m_sourceModel);
    table->setModel(m_proxy);
    // The selection model comes into being with setModel, so this connection has to follow it. It
    // outlasts refreshData, which changes the proxy's source and never the table's model.
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this, &MaterialsDialog::onCurrentChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &MaterialsDialog::onDoubleClicked);
    connect(m_searchBox, &SearchBox::search, m_proxy, &MaterialTableTypeProxyFilter::setNameFilter);
    connect(table, &QAbstractItemView::clicked, this, &MaterialsDialog::onCellClicked);
    table->setSortingEnabled(true);
    // Moves the sorting to the name column and keeps whatever direction the header already shows.
    table->sortByColumn(MaterialsTableColumns::kName, table->horizontalHeader()->sortIndicatorOrder());
}

void MaterialsDialog::setBrowseMode(bool browse)
{
    m_browse = browse;
    m_applyButton->setText(browse ? tr("Ok") : tr("Apply"));
    m_cancelButton->setVisible(!browse);
    // Browsing needs no pick, so Ok is on at once. Otherwise an id from 0 up counts as a pick and
    // a negative one does not.
    m_applyButton->setEnabled(browse || mSelectedMaterialId >= 0);
}

void MaterialsDialog::refreshData()
{
    // Only scheduled: the old model is still the proxy's source at this point and may still be in
    // use by the caller. It goes once control is back in the event loop, so material pointers and
    // source indexes taken from it must not be kept beyond this call.
    m_sourceModel->deleteLater();
    m_sourceModel = new MaterialTableModel(this);
    m_proxy->setSourceModel(m_sourceModel);
}

void MaterialsDialog::filterMaterialsByName(const QString& name)
{
    m_searchBox->setText(name);
    // Sent by hand so that the proxy filters by the name within this call.
    emit m_searchBox->search(name);
}

void MaterialsDialog::hideEdit(bool visible)
{
    // The argument goes to setVisible as it is: true shows the button, false hides it.
    m_editMaterialButton->setVisible(visible);
}

void MaterialsDialog::hideAddNew(bool visible)
{
    // True shows the button here too.
    m_addNewButton->setVisible(visible);
}

void MaterialsDialog::setBackupAction(QAction* action)
{
    s_backupAction = action;
}

void MaterialsDialog::onTypeFilter(int type)
{
    // The proxy is filtered even without settings; with them, the type is remembered for the next
    // dialog's constructor.
    m_proxy->setAllowedTextureType(type);
    if (ApplicationSettings* settings = ApplicationSettings::instance())
        settings->setLastMaterialTypeFilter(type);
}

void MaterialsDialog::onCurrentChanged(const QModelIndex& current)
{
    // Without a current row the last picked id stays in place.
    if (!current.isValid())
        return;
    // The view's row is a row of the proxy. Sorted and filtered, its row 0 may be row 5 of the
    // source model.
    mSelectedMaterialId = m_proxy->mapToSource(current).data(MaterialTableModel::MaterialIdRole).toInt();
    m_editMaterialButton->setEnabled(true);
    m_applyButton->setEnabled(true);
}

void MaterialsDialog::onDoubleClicked()
{
    // In browse mode there is nothing to choose, so a double-click leaves the dialog open.
    if (!m_browse)
        accept();
}

// The clone and delete cells work as buttons of their row. Clicks in other columns do nothing
// here; picking a row is left to onCurrentChanged.
void MaterialsDialog::onCellClicked(const QModelIndex& index)
{
    if (index.column() == MaterialsTableColumns::kClone)
        cloneMaterial(index);
    else if (index.column() == MaterialsTableColumns::kDelete)
        deleteMaterial(index);
}

// The index must come from the proxy's present state, not from before a refresh. The result may be
// null, which the callers check.
IMaterial* MaterialsDialog::materialOf(const QModelIndex& proxyIndex) const
{
    return m_sourceModel->textureByIndex(m_proxy->mapToSource(proxyIndex));
}

void MaterialsDialog::onBackup()
{
    // The signal is sent directly, so unlike trigger() it reaches the connected slots even when
    // the action is disabled. Without an action the button does nothing.
    if (s_backupAction)
        emit s_backupAction->triggered();
}

void MaterialsDialog::cloneMaterial(const QModelIndex& index)
{
    const IMaterial* material = materialOf(index);
    if (!material) {
        qDebug() << "Failed to find material for given index";
        return;
    }
    MaterialDialogSupport::runMaterialCommand(new CloneMaterialCommand(material->getId()));
    refreshData();
}

// Runs from the cheapest refusal to the irreversible step: save the open project, collect the
// users of the material, refuse if there are any, ask, and only then delete. Each early return
// leaves the material in place.
void MaterialsDialog::deleteMaterial(const QModelIndex& index)
{
    const IMaterial* material = materialOf(index);
    if (!material)
        return;
    // Id and name are copied because the messages and the command further down need them after the
    // project has been saved.
    const int id = material->getId();
    const QString name = QString::fromStdString(material->getName());
    IController* controller = GET_CONTROLLER();
    IUserPrompt& prompt = MaterialDialogSupport::prompt();
    // The database must show the open project's boards before it is asked who uses the material.
    if (controller->accessModel()->getCurrentProject() && !controller->saveModel()) {
        prompt.warn(tr("Error removing material"),
                    tr("The open project could not be saved, so the material \"%1\" was not deleted.").arg(name));
        return;
    }
    std::vector<std::string> projects;
    persistence::getProjectsUsingMaterial(id, projects);
    QStringList users;
    for (const std::string& project : projects)
        users << QString::fromStdString(project);
    // Kept apart from the projects, since the refusal text depends on whether library objects are
    // among the users.
    const QStringList libraryObjects = libraryObjectsUsingMaterial(id);
    for (const QString& object : libraryObjects)
        users << tr("%1 (library object)").arg(object);
    if (!users.isEmpty()) {
        refuseDeletion(users, !libraryObjects.isEmpty());
        return;
    }
    const int answer = prompt.ask(
        tr("Are you sure?"),
        tr("Are you sure you want to delete material \"%1\"?\nThe operation is irreversible.").arg(name),
        {tr("Yes"), tr("No")}, kYes, 1);
    // Anything but Yes, a dismissed question included, keeps the material.
    if (answer != kYes)
        return;
    MaterialDialogSupport::runMaterialCommand(new DeleteMaterialCommand(id));
    refreshData();
}

// Projects first, then library objects, five lines at most.
void MaterialsDialog::refuseDeletion(const QStringList& users, bool withLibraryObjects)
{
    QStringList lines;
    for (int i = 0; i < users.size() && i < kListedUsers; ++i)
        lines << QStringLiteral(" - %1").arg(users[i]);
    // Seven users give five lines and the dots, exactly five give no dots.
    if (users.size() > kListedUsers)
        lines << QStringLiteral("...");
    // The flag is needed because the lines may not show it: with five projects and one library
    // object, the object falls behind the dots but the heading still mentions it.
    const QString text = withLibraryObjects
                             ? tr("Material can not be deleted, because it is used in the next projects and "
                                  "library objects:\n%1")
                             : tr("Material can not be deleted, because it is used in the next projects:\n%1");
    MaterialDialogSupport::prompt().warn(tr("Error removing material"), text.arg(lines.join('\n')));
}

void MaterialsDialog::onEdit()
{
    const QModelIndex current = m_materialsTable->currentIndex();
    const QModelIndex source = m_proxy->mapToSource(current);
    IMaterial* material = m_sourceModel->textureByIndex(source);
    if (material) {
        NewMaterialDialog editor(m_sourceModel, this, material);
        if (editor.exec() == QDialog::Accepted) {
            // Sent before the refresh, while the source index still belongs to the model that
            // sends it.
            emit m_sourceModel->dataChanged(source, source);
            refreshData();
        }
    }
    m_editMaterialButton->setEnabled(true);
    m_applyButton->setEnabled(true);
}

void MaterialsDialog::onAddNew()
{
    // Read from the source model, so materials hidden by the type or name filter count as earlier
    // ones too. It has to be done before the editor opens, as the new material is recognised by
    // its id missing from this set.
    QSet<int> earlierIds;
    for (int row = 0; row < m_sourceModel->rowCount(); ++row)
        earlierIds.insert(m_sourceModel->index(row, 0).data(MaterialTableModel::MaterialIdRole).toInt());
    NewMaterialDialog editor(m_sourceModel, this, nullptr);
    if (editor.exec() != QDialog::Accepted)
        return;
    refreshData();
    showNewestOf(earlierIds);
}

// The material just added is picked and scrolled into sight: sorted by name and unit it may land
// below the rows in view.
void MaterialsDialog::showNewestOf(const QSet<int>& earlierIds)
{
    // Goes through the rows as shown. With earlier ids 3, 5 and 8 and rows now reading 5, 9, 3, 8,
    // the second row is picked. A new material that the filters hide is not found, and no row is
    // picked.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex index = m_proxy->index(row, MaterialsTableColumns::kName);
        if (earlierIds.contains(index.data(MaterialTableModel::MaterialIdRole).toInt()))
            continue;
        // Making the row current also runs onCurrentChanged, which stores the id and enables Edit
        // and Apply.
        m_materialsTable->setCurrentIndex(index);
        m_materialsTable->scrollTo(index);
        return;
    }
}

void MaterialsDialog::showEvent(QShowEvent* event)
{
    const QWidget* owner = parentWidget();
    // The owner's screen is preferred, then the first one; value(0) gives null instead of failing
    // when there are no screens.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::screens().value(0);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The dialog is widened only when columns are cut off and its size has not been changed
    // before, so a width chosen by the user survives the next show.
    if (m_materialsTable->horizontalScrollBar()->isVisible() && !m_resized) {
        int width = 0;
        for (int column = 0; column < m_proxy->columnCount(); ++column) {
            if (!m_materialsTable->isColumnHidden(column))
                width += m_materialsTable->columnWidth(column);
        }
        // Columns of 900 pixels in all ask for 900 + 2 * 18 = 936. A screen with 1280 available
        // allows that, one with 920 limits it to 920.
        width += 2 * kRowSpacing;
        resize(std::min(width, available.width()), height());
    }
    // Read after the widening, so the new width is what gets centred. This happens on every show,
    // even if the dialog was moved earlier.
    QRect placed = geometry();
    placed.moveCenter(available.center());
    move(placed.topLeft());
    BaseDialog::showEvent(event);
}

void MaterialsDialog::resizeEvent(QResizeEvent* event)
{
    // The first sizing has no valid old size and does not count. Any later one sets the flag for
    // good, and showEvent then leaves the width alone.
    if (event->oldSize().isValid())
        m_resized = true;
    BaseDialog::resizeEvent(event);
}
