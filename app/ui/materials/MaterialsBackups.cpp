/*
 * Drives the backup store from a list window. Each list entry carries its backup's time and
 * folder, and restoring and removing work from these, not from the text shown. Creating and
 * removing change the store first and the list after it, then go through updateUI, which picks the
 * top row and sets the buttons. Restoring uses the current entry alone, removing takes the whole
 * selection.
 */
#include "ui/materials/MaterialsBackups.h"

#include "Model/IModel.h"
#include "commands/IController.h"
#include "commands/IUserPrompt.h"
#include "ui/materials/MaterialCatalogueFiles.h"
#include "ui/materials/MaterialDialogSupport.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kYes = 0;
constexpr int kNo = 1;

// A free function has no tr of its own; the class's tr keeps the text in the window's translation
// context.
QString title()
{
    return MaterialsBackups::tr("Backups");
}

// The answer is an index into the button texts, so kYes and kNo must follow their order. Any
// answer other than kYes counts as a refusal.
bool confirmed(const QString& text)
{
    return MaterialDialogSupport::prompt().ask(title(), text, {MaterialsBackups::tr("Yes"), MaterialsBackups::tr("No")},
                                               kYes, kNo) == kYes;
}
}

MaterialsBackups::MaterialsBackups(QWidget* parent)
    : QDialog(parent)
    , m_backups(windowBackupFormat(), materialCatalogueFiles())
{
    // Must come first: the list that addItem fills and the buttons that updateUI switches are
    // created there.
    setupUi();
    for (const MaterialBackupRecord& record : m_backups.list())
        addItem(record);
    m_list->sortItems(Qt::DescendingOrder);
    // Runs before the connections, so setting the row does not call updateUI a second time. For an
    // empty list it switches Restore and Remove off.
    updateUI(true);
    connect(m_backupButton, &QPushButton::clicked, this, &MaterialsBackups::on_btnBackup_clicked);
    connect(m_restoreButton, &QPushButton::clicked, this, &MaterialsBackups::on_btnRestore_clicked);
    connect(m_removeButton, &QPushButton::clicked, this, &MaterialsBackups::on_btnRemove_clicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Passes false, because a reset would throw the user's choice back to the first row.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { updateUI(false); });
}

void MaterialsBackups::setupUi()
{
    setObjectName(QStringLiteral("MaterialsBackups"));
    resize(493, 432);
    setWindowTitle(tr("Materials Backups"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    const auto button = [this](const char* name, const QString& text) {
        auto* result = new QPushButton(text, this);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    m_backupButton = button("btnBackup", tr("Create Backup"));
    m_backupButton->setDefault(true);
    m_restoreButton = button("btnRestore", tr("Restore From Backup"));
    m_removeButton = button("btnRemove", tr("Remove Selected"));
    top->addWidget(m_backupButton);
    top->addWidget(m_restoreButton);
    top->addStretch();
    top->addWidget(m_removeButton);
    layout->addLayout(top);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    // Several entries can be marked for removal at once, while one of them remains the current
    // entry that Restore uses.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addStretch();
    m_closeButton = button("btnClose", tr("Close"));
    bottom->addWidget(m_closeButton);
    layout->addLayout(bottom);
}

void MaterialsBackups::addItem(const MaterialBackupRecord& record)
{
    auto* item = new QListWidgetItem(QStringLiteral("Backup: %1, size: %2")
                                         .arg(record.time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))
                                         .arg(record.size));
    // The time is kept as a value, so the restore question can format it without parsing the
    // entry's text.
    item->setData(kTimeRole, record.time);
    item->setData(kFolderRole, record.folder);
    // The list takes ownership of the item here. At the top, a new backup becomes row 0, the row
    // that updateUI(true) then makes current.
    m_list->insertItem(0, item);
}

void MaterialsBackups::updateUI(bool reset)
{
    if (reset) {
        m_list->clearSelection();
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
    }
    // Read after the reset, which may have moved the current row. It is -1 only when no entry is
    // current, as in an empty list.
    const bool current = m_list->currentRow() >= 0;
    m_restoreButton->setEnabled(current);
    m_removeButton->setEnabled(current);
}

void MaterialsBackups::on_btnBackup_clicked()
{
    IUserPrompt& prompt = MaterialDialogSupport::prompt();
    QString problem;
    const std::optional<MaterialBackupRecord> record = m_backups.create(QDateTime::currentDateTime(), &problem);
    // A failed creation adds no entry, so the list and its current row stay as they were.
    if (!record) {
        prompt.warn(title(), tr("Error during creation of backup") + QLatin1Char('\n') + problem);
        return;
    }
    addItem(*record);
    updateUI(true);
    prompt.inform(title(), tr("Backup was created"));
}

void MaterialsBackups::on_btnRestore_clicked()
{
    IUserPrompt& prompt = MaterialDialogSupport::prompt();
    // Checked before the question is asked, so nobody confirms a restore that would then be
    // refused.
    if (GET_CONTROLLER()->accessModel()->getCurrentProject()) {
        prompt.warn(title(), tr("Please close project before material restoring"));
        return;
    }
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const QDateTime time = item->data(kTimeRole).toDateTime();
    if (!confirmed(tr("Do you really want to restore from backup %1?")
                       .arg(time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))))
        return;
    QString problem;
    if (!m_backups.restore(item->data(kFolderRole).toString(), &problem)) {
        // The reason goes on a line of its own, which is left out when the store gives none. The
        // window stays open for another try.
        prompt.warn(title(), tr("Error during restoring of backup") + (problem.isEmpty() ? QString() : "\n" + problem));
        return;
    }
    prompt.inform(title(), tr("Backup was restored"));
    accept();
}

void MaterialsBackups::on_btnRemove_clicked()
{
    if (!confirmed(tr("Do you really want to delete selected backups?")))
        return;
    // Taken as a list of its own, since each deletion below changes the selection of the widget.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    for (QListWidgetItem* item : selected) {
        m_backups.remove(item->data(kFolderRole).toString());
        // Deleting the item also takes it out of the list widget. The folder has to be read before
        // that.
        delete item;
    }
    updateUI(true);
}
