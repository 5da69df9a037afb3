/*
 * Lists the database's materials in a table and turns the buttons, the double-click and the scale
 * cells into material commands. The constructor builds the widgets, connects them, sets up the
 * table and then fills it; later refills go through reload(), which reads the database again.
 * Handlers take their target from the id of the current row, and a negative command result leaves
 * the list as it was. What happened is collected in m_createdMaterialId, m_editedIds,
 * m_materialsChanged and m_chosen, which the opener reads once the dialog has closed.
 */
#include "ui/materials/MaterialsSetupDialog.h"

#include "ui/materials/IconTableItemDelegate.h"
#include "Utils/EditLimits.h"
#include "ui/materials/MaterialCommandRun.h"
#include "ui/materials/MaterialDialogHosts.h"
#include "ui/materials/Private/MaterialTableRow.h"
#include "ui/materials/Private/MaterialTypeRadios.h"
#include "ui/materials/StockSetupDialog.h"

#include "Materials/QComboBoxUtility.h"
#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Widgets/EntryCellDelegate.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/AddNewMaterialCommand.h"
#include "commands/CController.h"
#include "commands/CloneMaterialCommand.h"
#include "commands/DeleteMaterialCommand.h"
#include "commands/UpdateMaterialCommand.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>


namespace
{
constexpr int kAllTypes = MaterialTypeRadios::kAllTypes;
// Six titled columns and a hidden seventh, which gets no header in setupTable().
constexpr int kColumnCount = 7;
// Column indexes; they must match the order of the headers in setupTable(), where Horizontal Scale
// is entry 4 and Vertical Scale entry 5.
constexpr int kHorizontalScale = 4;
constexpr int kVerticalScale = 5;
// Shared by the cell editor and by the text written back into the cells, so both show a scale with
// the same precision.
constexpr int kScaleDecimals = EditLimits::kScaleDecimals;
// The refusal to delete names at most this many projects: seven projects give five lines and a
// closing "...", five give five lines and no "...".
constexpr int kShownProjects = 5;

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QLatin1String(name));
    return pushButton;
}
} // namespace

MaterialsSetupDialog::MaterialsSetupDialog(QWidget* parent, bool selectionMode)
    : QDialog(parent)
    , m_selectionMode(selectionMode)
{
    // Comes first because both branches below already use the button, the edit row and the table.
    buildForm();
    if (selectionMode) {
        setWindowTitle(tr("Select material"));
        m_ok->setText(tr("Select"));
        m_editWidget->hide();
        // Stays in force because setupTable() sets edit triggers only outside selection mode.
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        setWindowTitle(tr("Materials"));
    }
    // The slots are connected before the table is filled; loadTextures() therefore blocks the
    // table's signals while it adds rows.
    connectSignals();
    setupTable();
    loadTextures();
    m_materialsChanged = false;
}

// Creates widgets and layouts only; behaviour comes from connectSignals() and setupTable(). Each
// widget has a Qt parent that deletes it.
void MaterialsSetupDialog::buildForm()
{
    setObjectName(QStringLiteral("MaterialsSetupDialogClass"));
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    auto* outer = new QGroupBox(this);
    outer->setObjectName(QStringLiteral("groupBox_2"));
    auto* outerLayout = new QVBoxLayout(outer);
    m_radios = new MaterialTypeRadios(QStringLiteral("texRadio"), outer);
    m_radios->setObjectName(QStringLiteral("groupBox_3"));
    outerLayout->addWidget(m_radios);
    m_table = new QTableWidget(outer);
    m_table->setObjectName(QStringLiteral("tableTextures"));
    outerLayout->addWidget(m_table);
    m_editWidget = new QWidget(outer);
    m_editWidget->setObjectName(QStringLiteral("editWidget"));
    auto* editLayout = new QHBoxLayout(m_editWidget);
    editLayout->setContentsMargins(0, 0, 0, 0);
    m_new = button(m_editWidget, "btnNewTexture", tr("New"));
    m_duplicate = button(m_editWidget, "btnDuplicateTexture", tr("Duplicate"));
    m_delete = button(m_editWidget, "btnDeleteTexture", tr("Delete"));
    m_hint = new QLabel(tr("After creating a new material you may want to go to Stock tab and enter the available "
                           "sizes for that material."),
                        m_editWidget);
    m_hint->setObjectName(QStringLiteral("labelHint"));
    m_hint->setMinimumWidth(330);
    m_hint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_hint->setWordWrap(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_new, m_duplicate, m_delete})
        editLayout->addWidget(widget);
    editLayout->addStretch();
    editLayout->addWidget(m_hint);
    editLayout->addStretch();
    outerLayout->addWidget(m_editWidget);
    layout->addWidget(outer);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("hboxLayout"));
    m_backups = button(this, "btnBackups", tr("Material Backups..."));
    m_ok = button(this, "btnOk", tr("OK"));
    bottom->addWidget(m_backups);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);
}

// Called once, since a second call would run each handler twice. The cell slot's name follows Qt's
// on_object_signal pattern and the table is called "tableTextures", so adding connectSlotsByName()
// would also connect it a second time.
void MaterialsSetupDialog::connectSignals()
{
    connect(m_ok, &QPushButton::clicked, this, &MaterialsSetupDialog::onOK);
    connect(m_backups, &QPushButton::clicked, this, &MaterialsSetupDialog::onBackupsClicked);
    connect(m_new, &QPushButton::clicked, this, &MaterialsSetupDialog::onCreateTexture);
    connect(m_duplicate, &QPushButton::clicked, this, &MaterialsSetupDialog::onDuplicateTexture);
    connect(m_delete, &QPushButton::clicked, this, &MaterialsSetupDialog::onDeleteTexture);
    connect(m_radios, &MaterialTypeRadios::typeChosen, this, &MaterialsSetupDialog::onSwitchTextureType);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MaterialsSetupDialog::onTextureSelectionChanged);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &MaterialsSetupDialog::onEditTexture);
    // cellChanged is emitted for cells written by code as well as by the user, so code that writes
    // cells has to block the table's signals.
    connect(m_table, &QTableWidget::cellChanged, this, &MaterialsSetupDialog::on_tableTextures_cellChanged);
}

void MaterialsSetupDialog::setupTable()
{
    m_table->setColumnCount(kColumnCount);
    // QT_TR_NOOP only marks the titles for translation; tr() in the loop below looks them up when
    // the headers are made.
    const struct
    {
        const char* title;
        int width;
    } headers[] = {{QT_TR_NOOP("Material Name"), 290}, {QT_TR_NOOP("Texture"), 80},
                   {QT_TR_NOOP("Material Type"), 80},  {QT_TR_NOOP("Opacity"), 80},
                   {QT_TR_NOOP("Horizontal Scale"), 80}, {QT_TR_NOOP("Vertical Scale"), 80}};
    for (int column = 0; column < 6; ++column)
        QTableWidgetUtility::setHeaderItem(m_table, column, headers[column].width, tr(headers[column].title));
    m_table->setColumnHidden(6, true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setMouseTracking(true);
    if (!m_selectionMode)
        m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // From here on a changed cell can move its row, which is why loadTextures() switches sorting
    // off while it fills the table.
    m_table->setSortingEnabled(true);
    auto* delegate = new IconTableItemDelegate(m_table);
    delegate->iconSize = QComboBoxUtility::kIconSide;
    m_table->setItemDelegate(delegate);
    // A scale is typed whole into a number field or refused there, the editor kept open.
    auto* scales = new EntryCellDelegate(
        [](QWidget* parent, const QModelIndex&) -> FractionSpinBox* {
            // These are the limits scaleFrom() checks again when it reads the cell's text.
            return new NumberSpinBox(kScaleDecimals, EditLimits::kScale.lowest, EditLimits::kScale.highest, parent);
        },
        m_table);
    // A column delegate takes precedence over the table's own delegate, so these two columns get
    // the number field and the others keep the icon delegate.
    for (int column : {kHorizontalScale, kVerticalScale})
        m_table->setItemDelegateForColumn(column, scales);
    // An open scale editor that refuses its text says why under the table.
    auto* entries = new EntryGuard(scales);
    // An editor exists only while its cell is being edited, so each one is handed to the guard as
    // it opens.
    connect(scales, &EntryCellDelegate::editorOpened, entries, [entries](FractionSpinBox* editor) { entries->watch(editor); });
    entries->addReasonLine(this);
}

QRadioButton* MaterialsSetupDialog::typeRadio(int type) const
{
    return m_radios->radio(type);
}

// Rows are only appended here, so a refill has to go through reload(), which empties the table
// first.
void MaterialsSetupDialog::loadTextures()
{
    // Without the blocker each scale cell written by appendRow() would reach the cellChanged
    // handler as if the user had typed it.
    const QSignalBlocker blocker(m_table);
    // With sorting on, a row could move as soon as its first cell is set, and the next cells would
    // be written into a different material's row.
    m_table->setSortingEnabled(false);
    persistence::loadAllMaterials(m_materials);
    for (const IMaterial* material : m_materials.toStdVector()) {
        // The filter decides about rows only: m_materials also holds the materials that are not
        // shown, so findMaterial() can return one without a row.
        if (MaterialTypeRadios::admits(m_typeFilter, *material))
            appendRow(*material);
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(0, Qt::AscendingOrder);
    if (m_table->rowCount() > 0)
        m_table->selectRow(0);
    // Called by hand because the blocker, still in force, swallows the signal from selectRow().
    // With an empty table it disables Duplicate and Delete.
    onTextureSelectionChanged();
}

void MaterialsSetupDialog::appendRow(const IMaterial& material)
{
    MaterialTableRow::append(m_table, material, QString());
    // The row just appended is the last one; this holds only while sorting is off.
    const int row = m_table->rowCount() - 1;
    const int id = material.getId();
    QTableWidgetUtility::setTextItem(m_table, row, kHorizontalScale, material.getScaleX(), id, material.getScaleX(), 0);
    QTableWidgetUtility::setTextItem(m_table, row, kVerticalScale, material.getScaleY(), id, material.getScaleY(), 0);
}

// The list is read anew and the first row after sorting becomes current; the earlier selection is
// not restored. Pointers into m_materials must not be used across this call.
void MaterialsSetupDialog::reload()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    m_materials.clear();
    loadTextures();
}

IMaterial* MaterialsSetupDialog::findMaterial(int materialId) const
{
    for (IMaterial* material : m_materials.toStdVector()) {
        if (material->getId() == materialId)
            return material;
    }
    return nullptr;
}

// -1 when no row is current; the handlers treat a negative id as nothing to do. The id is read
// from column 0.
int MaterialsSetupDialog::currentMaterialId() const
{
    const int row = m_table->currentRow();
    return row < 0 ? -1 : QTableWidgetUtility::getId(m_table, row, 0);
}

void MaterialsSetupDialog::onSwitchTextureType(int type)
{
    m_typeFilter = type;
    reload();
}

void MaterialsSetupDialog::onTextureSelectionChanged()
{
    const bool selected = !m_table->selectedItems().isEmpty();
    m_duplicate->setEnabled(selected);
    m_delete->setEnabled(selected);
}

// Common end of creating, duplicating and deleting, called only after the command has succeeded.
void MaterialsSetupDialog::afterCommand()
{
    reload();
    QComboBoxUtility::invalidateTextures();
}

// The editor fills the command and the command then creates the material; cancelling the editor
// destroys it unused. Creation is reported through m_createdMaterialId, which keeps only the
// latest id, and not through m_materialsChanged.
void MaterialsSetupDialog::onCreateTexture()
{
    auto command = std::make_unique<AddNewMaterialCommand>();
    if (!MaterialDialogHosts::runMaterialEditor(this, *command, -1))
        return;
    // release() gives the command away, so it must not be used after this call. The non-negative
    // result is the id of the new material.
    const int id = runMaterialCommand(command.release(), tr("New material"));
    if (id < 0)
        return;
    m_createdMaterialId = id;
    afterCommand();
    // The list is already up to date when the stock window opens for the new material, so leaving
    // that window needs no further reload here.
    StockSetupDialog stock;
    stock.initNewSize(id, kAllTypes, -1, false);
    stock.exec();
}

void MaterialsSetupDialog::onDuplicateTexture()
{
    const int id = currentMaterialId();
    if (id < 0)
        return;
    if (runMaterialCommand(new CloneMaterialCommand(id), tr("Duplicate")) < 0)
        return;
    afterCommand();
    m_materialsChanged = true;
}

// True means the caller may go on: there was nothing to save, no project is open, or the save
// succeeded. Any answer but the first button, or a failed save, gives false and the deletion
// stops.
bool MaterialsSetupDialog::saveProjectFirst()
{
    IController* controller = GET_CONTROLLER();
    if (!controller->isModelChanged() || !controller->accessModel()->getCurrentProject())
        return true;
    const int answer = prompt().ask(QStringLiteral("Plankvane 3D"),
                                    tr("The project has been modified.\n\nSave and continue?"),
                                    {tr("Yes"), tr("No")}, 0, 1);
    return answer == 0 && controller->saveModel();
}

// Passes three gates before the command runs: the open project is saved, the user confirms, and no
// project uses the material. The save comes before the usage query because that query goes to
// persistence and not to the open model.
void MaterialsSetupDialog::onDeleteTexture()
{
    const int id = currentMaterialId();
    if (id < 0 || !saveProjectFirst())
        return;
    if (prompt().ask(tr("Are you sure?"), tr("Are you sure you want to delete this texture?"), {tr("Yes"), tr("No")},
                     0, 1)
        != 0)
        return;
    std::vector<std::string> projects;
    persistence::getProjectsUsingMaterial(id, projects);
    if (!projects.empty()) {
        QStringList lines;
        for (std::size_t i = 0; i < projects.size() && i < std::size_t(kShownProjects); ++i)
            lines << QStringLiteral("- ") + QString::fromStdString(projects[i]);
        if (projects.size() > std::size_t(kShownProjects))
            lines << QStringLiteral("...");
        prompt().warn(tr("Warning"), tr("Material cannot be deleted.\n") + tr("It is used in projects:\n")
                                         + lines.join(QLatin1Char('\n')));
        return;
    }
    if (runMaterialCommand(new DeleteMaterialCommand(id), tr("Delete")) < 0)
        return;
    afterCommand();
    m_materialsChanged = true;
}

// Gives the number in the cell, or the stored scale when the cell is missing, its text is no
// number or the number lies outside the limits. With 15 stored, "abc" gives 15.
double MaterialsSetupDialog::scaleFrom(int row, int column, double stored) const
{
    const QTableWidgetItem* item = m_table->item(row, column);
    bool ok = false;
    const double value = item ? item->text().toDouble(&ok) : 0.0;
    return ok && EditLimits::kScale.holds(value) ? value : stored;
}

// Handles an edit of either scale. Both cells are read because the command carries both values:
// with 15 and 15 stored, typing 20 as the horizontal scale sends 20 and 15. The list is not
// reloaded.
void MaterialsSetupDialog::on_tableTextures_cellChanged(int row, int column)
{
    if (column != kHorizontalScale && column != kVerticalScale)
        return;
    const int id = QTableWidgetUtility::getId(m_table, row, 0);
    IMaterial* material = findMaterial(id);
    if (!material)
        return;
    const double scaleX = scaleFrom(row, kHorizontalScale, material->getScaleX());
    const double scaleY = scaleFrom(row, kVerticalScale, material->getScaleY());
    // A rejected text comes back from scaleFrom() as the stored value, so it compares equal here
    // and no command runs.
    if (scaleX != material->getScaleX() || scaleY != material->getScaleY()) {
        auto* update = new UpdateMaterialCommand(id);
        update->m_scaleX = scaleX;
        update->m_scaleY = scaleY;
        if (runMaterialCommand(update, tr("Materials")) >= 0) {
            // The dialog's copy follows the stored material.
            material->setScaleX(scaleX);
            material->setScaleY(scaleY);
            noteEdited(id);
        }
    }
    // setText() below emits cellChanged, which would enter this handler again.
    const QSignalBlocker blocker(m_table);
    m_table->item(row, kHorizontalScale)->setText(FractionSpinBox::s_textFromDecValue(scaleX, kScaleDecimals));
    m_table->item(row, kVerticalScale)->setText(FractionSpinBox::s_textFromDecValue(scaleY, kScaleDecimals));
}

// The editor gets the id to edit and puts the result into the command. The id is taken before
// reload(), which makes the first row current.
void MaterialsSetupDialog::onEditTexture()
{
    const int id = currentMaterialId();
    if (id < 0)
        return;
    auto command = std::make_unique<UpdateMaterialCommand>(id);
    if (!MaterialDialogHosts::runMaterialEditor(nullptr, *command, id))
        return;
    if (runMaterialCommand(command.release(), tr("Materials")) < 0)
        return;
    reload();
    noteEdited(id);
}

// Keeps each id once, in the order of first edits, however often a material is changed.
void MaterialsSetupDialog::noteEdited(int materialId)
{
    if (!m_editedIds.contains(materialId))
        m_editedIds.append(materialId);
}

// m_chosen points into the dialog's own list, so the opener must read it while the dialog still
// exists. Without a current row it is left as it was, null at first.
void MaterialsSetupDialog::onOK()
{
    if (m_table->currentRow() >= 0)
        m_chosen = findMaterial(currentMaterialId());
    accept();
}

void MaterialsSetupDialog::onBackupsClicked()
{
    // False ends the handler without touching the list, the filter or m_materialsChanged.
    if (!MaterialDialogHosts::runBackupsWindow(nullptr))
        return;
    QComboBoxUtility::invalidateTextures();
    // Set before reload() so that the refilled table lists materials of every type.
    m_typeFilter = kAllTypes;
    reload();
    m_materialsChanged = true;
}
