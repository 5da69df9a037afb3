/*
 * Lists, creates, deletes and restores material backups in a two-column table. loadData and a
 * successful create both go through addBackupRecord, which stores the backup's folder in the Name
 * cell; delete and restore later read that folder back to address m_backups. A restore asks for
 * confirmation, goes through closing an open project if the user agrees, and only then calls on
 * m_backups. The actions fired for the closing are static and shared by every instance of the
 * dialog.
 */
#include "ui/materials/MaterialBackupDialog.h"

#include "Model/IModel.h"
#include "commands/IController.h"
#include "commands/IUserPrompt.h"
#include "ui/materials/MaterialCatalogueFiles.h"
#include "ui/materials/MaterialDialogSupport.h"
#include "ui/materials/Private/MaterialBackupStyledDelegate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// QPointer turns null when its action is destroyed, so closeProjectFirst skips an action that no
// longer exists.
QPointer<QAction> MaterialBackupDialog::s_closeMaterialsDialog;
QPointer<QAction> MaterialBackupDialog::s_closeProject;

namespace
{
const QString kStyle = QStringLiteral(":/styles/materials-backup-dialog");
const QString kApplicationTitle = QStringLiteral("Plankvane 3D");
constexpr int kRowHeight = 80;
constexpr int kNameColumn = 0;
constexpr int kDeleteColumn = 1;
// kYes and kNo are the buttons' positions in the list that confirmed passes to ask, so the list
// and these two must change together.
constexpr int kYes = 0;
constexpr int kNo = 1;

QString componentTitle()
{
    return QCoreApplication::translate("general", "Materials > Backup");
}

QString translated(const char* text)
{
    return QCoreApplication::translate("general", text);
}

bool confirmed(const QString& title, const QString& text)
{
    return MaterialDialogSupport::prompt().ask(title, text, {translated("Yes"), translated("No")}, kYes, kNo) == kYes;
}
}

MaterialBackupDialog::MaterialBackupDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("setupboard.html"), parent)
    , m_delegate(std::make_unique<MaterialBackupStyledDelegate>())
    , m_backups(dialogBackupFormat(), materialCatalogueFiles())
{
    setupUi();
    setupContentWidgetStyle(kStyle);
    setWindowTitle(componentTitle());
    // setupTable connects the selection model before loadData adds rows, so the first row added
    // makes a cell current and enables Restore. With no backups the button stays disabled.
    setupTable();
    loadData();
    connect(m_restoreButton, &QPushButton::clicked, this, &MaterialBackupDialog::onRestoreBackupClicked);
    connect(m_createButton, &QPushButton::clicked, this, &MaterialBackupDialog::onCreateBackupClicked);
    connect(m_table, &QTableWidget::clicked, this, &MaterialBackupDialog::onCellClicked);
}

// Defined here because the unique_ptr needs the complete MaterialBackupStyledDelegate to delete
// it, and the header only declares that class.
MaterialBackupDialog::~MaterialBackupDialog() = default;

void MaterialBackupDialog::setProjectActions(QAction* closeMaterialsDialog, QAction* closeProject)
{
    s_closeMaterialsDialog = closeMaterialsDialog;
    s_closeProject = closeProject;
}

void MaterialBackupDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("MaterialBackupDialog"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(form);
    m_table->setObjectName(QStringLiteral("materialBackupTableWidget"));
    m_table->setAccessibleName(QStringLiteral("styledTable"));
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    m_restoreButton = new QPushButton(tr("Restore"), form);
    m_restoreButton->setObjectName(QStringLiteral("restoreBackupButton"));
    m_restoreButton->setAccessibleName(QStringLiteral("secondaryButton"));
    m_createButton = new QPushButton(tr("Create Backup"), form);
    m_createButton->setObjectName(QStringLiteral("createBackupButton"));
    m_createButton->setAccessibleName(QStringLiteral("primaryButton"));
    buttons->addWidget(m_restoreButton);
    buttons->addStretch();
    buttons->addWidget(m_createButton);
    layout->addLayout(buttons);
}

// Rows stay in the order they are put in: newest first.
void MaterialBackupDialog::setupTable()
{
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({translated("Name"), translated("Delete")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view does not take ownership of a delegate; m_delegate keeps it alive.
    m_table->setItemDelegate(m_delegate.get());
    m_restoreButton->setEnabled(false);
    // Removing the last remaining row makes the current index invalid, which disables Restore
    // again.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { m_restoreButton->setEnabled(current.isValid()); });
}

void MaterialBackupDialog::loadData()
{
    std::vector<MaterialBackupRecord> records = m_backups.list();
    // Sorted oldest first because addBackupRecord inserts at the top: backups of 08:00, 09:00 and
    // 10:00 go in in that order and end as 10:00, 09:00, 08:00, with the newest one current.
    std::sort(records.begin(), records.end(),
              [](const MaterialBackupRecord& a, const MaterialBackupRecord& b) { return a.time < b.time; });
    for (const MaterialBackupRecord& record : records)
        addBackupRecord(record);
}

void MaterialBackupDialog::addBackupRecord(const MaterialBackupRecord& record)
{
    m_table->insertRow(0);
    auto* name = new QTableWidgetItem(
        QStringLiteral("Backup: %1").arg(record.time.toString(QStringLiteral("dd.MM.yyyy \u2013 hh:mm:ss"))));
    name->setTextAlignment(Qt::AlignCenter);
    name->setData(kFolderRole, record.folder);
    // The Delete cell needs an item too: currentItem is null for a cell without one, and Restore
    // would then do nothing after a click there.
    auto* remove = new QTableWidgetItem;
    remove->setTextAlignment(Qt::AlignCenter);
    m_table->setItem(0, kNameColumn, name);
    m_table->setItem(0, kDeleteColumn, remove);
    m_table->setCurrentCell(0, kNameColumn);
}

void MaterialBackupDialog::onCellClicked(const QModelIndex& index)
{
    if (index.column() == kDeleteColumn)
        deleteBackup(index);
}

void MaterialBackupDialog::deleteBackup(const QModelIndex& index)
{
    const QTableWidgetItem* name = m_table->item(index.row(), kNameColumn);
    if (!name || !confirmed(translated("Material Backups"),
                            translated("Do you really want to delete backup \"%1\"?").arg(name->text())))
        return;
    // Copied before removeRow, which destroys the item that name points to.
    const QString folder = name->data(kFolderRole).toString();
    m_table->removeRow(index.row());
    m_backups.remove(folder);
}

void MaterialBackupDialog::onCreateBackupClicked()
{
    IUserPrompt& prompt = MaterialDialogSupport::prompt();
    QString problem;
    const std::optional<MaterialBackupRecord> record = m_backups.create(QDateTime::currentDateTime(), &problem);
    if (!record) {
        prompt.warn(componentTitle(), translated("Error during creation of backup.") + QLatin1Char('\n') + problem);
        return;
    }
    addBackupRecord(*record);
    prompt.inform(componentTitle(), translated("Backup was successfully created!"));
}

void MaterialBackupDialog::onRestoreBackupClicked()
{
    const QTableWidgetItem* current = m_table->currentItem();
    if (!current)
        return;
    // The current cell may be in the Delete column, so the folder is looked up in the row's Name
    // cell.
    const QTableWidgetItem* item = m_table->item(current->row(), kNameColumn);
    // Text and folder are copied because closeProjectFirst can run the event loop, during which
    // the table may change.
    const QString name = item->text();
    const QString folder = item->data(kFolderRole).toString();
    if (!confirmed(kApplicationTitle, translated("Do you really want to restore from backup \"%1\"?").arg(name)))
        return;
    if (!closeProjectFirst())
        return;
    IUserPrompt& prompt = MaterialDialogSupport::prompt();
    QString problem;
    if (!m_backups.restore(folder, &problem)) {
        prompt.warn(kApplicationTitle, translated("Restoring material from backup '%1' has failed").arg(name)
                                           + (problem.isEmpty() ? QString() : "\n" + problem));
        return;
    }
    // Set only after a successful restore and never cleared, so a later failed attempt does not
    // hide an earlier success.
    m_restored = true;
    QCoreApplication::processEvents();
    // The restore may have replaced texture files, so the model's textures are loaded again.
    GET_CONTROLLER()->accessModel()->loadTextures();
    prompt.inform(kApplicationTitle, translated("Backup '%1' was successfully restored").arg(name));
}

// With a project open: one more question, then the materials dialog and the project are closed
// (the project is saved). False when the user answered No.
bool MaterialBackupDialog::closeProjectFirst()
{
    if (!GET_CONTROLLER()->accessModel()->getCurrentProject())
        return true;
    if (!confirmed(kApplicationTitle,
                   translated("The project must be closed before materials can restored from the backup.\nDo you "
                              "want to continue? (your changes will be saved)")))
        return false;
    for (QAction* action : {s_closeMaterialsDialog.data(), s_closeProject.data()}) {
        // Emitting the signal reaches the handlers even when the action is disabled, which
        // trigger() would not do.
        if (action)
            emit action->triggered();
        // Lets work queued by the handler run before the next action fires and before the restore
        // starts.
        QCoreApplication::processEvents();
    }
    return true;
}
