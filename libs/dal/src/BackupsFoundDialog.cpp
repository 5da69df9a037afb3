#include "BackupsFoundDialog.h"

#include "BackupCheck.h"
#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "IBackupsFoundHost.h"
#include "IDatabaseLocations.h"
#include "IDatabasePrompt.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>
#include <map>

namespace
{
const IDatabaseLocations* installedLocations()
{
    return CDatabase::locations();
}
} // namespace

BackupsFoundDialog::BackupsFoundDialog(CDatabase& database, IBackupsFoundHost& host, IDatabasePrompt& prompt,
                                       QWidget* parent)
    : QDialog(parent)
    , m_databasePath(installedLocations() ? installedLocations()->databasePath() : QString())
    , m_dataDirectory(installedLocations() ? installedLocations()->dataDirectory() : QString())
    , m_database(database)
    , m_host(host)
    , m_prompt(prompt)
{
    buildForm();
    connect(m_backupListView, &QListView::doubleClicked, m_loadButton, &QPushButton::click);
    connect(m_loadButton, &QPushButton::clicked, this, &BackupsFoundDialog::onLoadDBClicked);
    connect(m_overwriteButton, &QPushButton::clicked, this, &BackupsFoundDialog::onOverwriteDBClicked);
    collectOldBackups();
}

QString BackupsFoundDialog::oldBackupFormat()
{
    return QStringLiteral("'backup 'MM.dd.yyyy (hhmmss)'.woodworking.local.db3'");
}

void BackupsFoundDialog::buildForm()
{
    setWindowTitle(tr("Backups found"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* messageRow = new QHBoxLayout;
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName("messageLabel");
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setText(
        tr("Database backups from the uninstalled versions of Plankvane 3D V5 were found(newest backups are on the top "
           "of the list).\nDo you want to load one of them or replace it with a new database?\n\nPress \"Keep old "
           "database\" to load selected database.\nPress \"Overwrite data with blank database\" to use a blank "
           "database."));
    messageRow->addWidget(m_messageLabel);
    layout->addLayout(messageRow);

    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName("warningLabel");
    m_warningLabel->setAccessibleDescription("lineEditTagLabel");
    layout->addWidget(m_warningLabel);

    m_backupListView = new QListView(this);
    m_backupListView->setObjectName("backupListView");
    layout->addWidget(m_backupListView);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_overwriteButton = new QPushButton(tr("Overwrite data with blank database"), this);
    m_overwriteButton->setObjectName("overwriteButton");
    m_overwriteButton->setAccessibleName("secondaryButton");
    m_loadButton = new QPushButton(tr("Keep old database"), this);
    m_loadButton->setObjectName("loadButton");
    m_loadButton->setAccessibleName("primaryButton");
    buttonRow->addWidget(m_overwriteButton);
    buttonRow->addWidget(m_loadButton);
    layout->addLayout(buttonRow);
}

void BackupsFoundDialog::collectOldBackups()
{
    if (m_dataDirectory.path().isEmpty() || !m_dataDirectory.exists())
        return;
    std::map<QDateTime, QString> byDate;
    const QStringList names = m_dataDirectory.entryList(CDatabaseBackuper::backupNameFilters(),
                                                        CDatabaseBackuper::backupFilter(), CDatabaseBackuper::sortFlag());
    for (const QString& name : names) {
        const QDateTime created = QDateTime::fromString(name, oldBackupFormat());
        qDebug() << "Old database backup" << name << "made" << created;
        byDate[created] = name;
    }
    for (auto it = byDate.rbegin(); it != byDate.rend(); ++it)
        m_backups.append(it->second);
    if (m_backups.isEmpty())
        return;
    m_model.setStringList(listedTexts(m_backups));
    m_backupListView->setModel(&m_model);
    m_backupListView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_backupListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_backupListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_backupListView->setCurrentIndex(m_model.index(0));
    if (m_backups.size() > 1) {
        m_warningLabel->setTextFormat(Qt::RichText);
        m_warningLabel->setText(QString("<span style=\"color:red; font-size:8pt;\">%1</span>")
                                    .arg(tr("Please select backup with proper date").toHtmlEscaped()));
    }
}

// A candidate that is no whole database of this program says so in the list, with the reason.
QStringList BackupsFoundDialog::listedTexts(const QStringList& names) const
{
    QStringList paths;
    for (const QString& name : names)
        paths << m_dataDirectory.filePath(name);
    const QStringList problems = BackupCheck::listedProblemsOf(paths);
    QStringList texts;
    for (int index = 0; index < names.size(); ++index) {
        const QString& name = names.at(index);
        const QString& problem = problems.at(index);
        texts << (problem.isEmpty() ? name : name + QStringLiteral(" - ") + tr("damaged, cannot be loaded: %1").arg(problem));
    }
    return texts;
}

QString BackupsFoundDialog::backupDirectory() const
{
    return installedLocations() ? installedLocations()->backupDirectory() : QString();
}

void BackupsFoundDialog::removeBackupRow(int row)
{
    m_model.removeRows(row, 1);
    m_backups.removeAt(row);
}

void BackupsFoundDialog::onLoadDBClicked()
{
    const int row = m_backupListView->currentIndex().row();
    if (row < 0 || row >= m_backups.size())
        return;
    const QString name = m_backups.at(row);
    const QString path = m_dataDirectory.filePath(name);
    // A file that is no whole database of this program never reaches the exchange code's check,
    // which reads only its version.
    const QString problem = BackupCheck::problemOf(path);
    const int code = problem.isEmpty() ? m_host.checkFileValidity(m_database, path) : 0;
    if (!problem.isEmpty()) {
        m_prompt.showMessage(IDatabasePrompt::Icon::Critical, tr("Backups found"),
                             tr("The backup cannot be loaded:\n%1: %2\nThe current database was left as it was.")
                                 .arg(QDir::toNativeSeparators(path), problem));
        setAsideInvalidBackup(name);
    } else if (code == 0) {
        if (!putInPlace(path))
            return;
    } else {
        showValidityProblem(code, name);
        setAsideInvalidBackup(name);
    }
    removeBackupRow(row);
    accept();
}

// The database in place is first kept as a regular backup, then the chosen file is renamed over
// it in one step; when either step fails nothing has changed and the user is told.
bool BackupsFoundDialog::putInPlace(const QString& backupPath)
{
    if (QFileInfo(m_databasePath).isFile() && !CDatabaseBackuper(m_databasePath, backupDirectory()).backup(CDatabaseBackuper::Regular)) {
        m_prompt.showMessage(IDatabasePrompt::Icon::Critical, tr("Backups found"),
                             tr("The current database could not be saved as a backup, so the selected backup was not "
                                "loaded.\nNothing was changed."));
        return false;
    }
    if (std::rename(QFile::encodeName(backupPath).constData(), QFile::encodeName(m_databasePath).constData()) != 0) {
        m_prompt.showMessage(IDatabasePrompt::Icon::Critical, tr("Backups found"),
                             tr("The selected backup could not be put in place of the current database.\nNothing was "
                                "changed."));
        return false;
    }
    return true;
}

void BackupsFoundDialog::showValidityProblem(int code, const QString& fileName)
{
    QString text;
    switch (code) {
    case 1:
        text = tr("File format is not valid. Conversion failed due to the following ")
            + tr("reason:\r\nUnable to generate conversion script.");
        break;
    case 2:
        text = tr("Import failed due to the following reason:\r\nImported projects are empty.");
        break;
    case 3:
        text = tr("File not found:\r\n") + fileName;
        break;
    case 4:
        text = tr("File structure is not valid anymore. Imported project is too old.");
        break;
    case 5:
        return;
    default:
        text = tr("Unknown error occured.");
        break;
    }
    m_prompt.showMessage(IDatabasePrompt::Icon::Information, tr("Import Projects"), text);
}

// A candidate that fails the check may still be the only copy of the user's data: it is moved out
// of the way, so that it is not offered again, and deleted only when the user says so.
void BackupsFoundDialog::setAsideInvalidBackup(const QString& fileName)
{
    const QDir aside(QDir(backupDirectory()).filePath(invalidBackupsFolderName()));
    const bool moved = !backupDirectory().isEmpty() && aside.mkpath(".")
        && QFile::rename(m_dataDirectory.filePath(fileName), aside.filePath(fileName));
    const QDir& folder = moved ? aside : m_dataDirectory;
    const QString where = moved ? tr("It was moved to the folder \"%1\".") : tr("It could not be moved and stays in \"%1\".");
    const QString question = tr("The backup \"%1\" cannot be used as the database.").arg(fileName) + "\n"
        + where.arg(QDir::toNativeSeparators(folder.path())) + "\n" + tr("Do you want to delete it?");
    if (m_prompt.askYesNo(tr("Backups found"), question, false))
        QFile::remove(folder.filePath(fileName));
}

void BackupsFoundDialog::onOverwriteDBClicked()
{
    m_host.clearRecentMaterials();
    reject();
}

// The backups not put in place are moved into the backup folder, never deleted, so that they
// stay restorable; a file that cannot be moved stays where it is and the user is told.
void BackupsFoundDialog::keepRemainingBackups()
{
    if (m_backups.isEmpty())
        return;
    const QDir target(backupDirectory());
    const bool folderReady = !target.path().isEmpty() && target.mkpath(".");
    QStringList left;
    for (const QString& name : m_backups) {
        if (!folderReady || !QFile::rename(m_dataDirectory.filePath(name), target.filePath(name)))
            left.append(name);
    }
    m_backups = left;
    m_model.setStringList(listedTexts(m_backups));
    if (!left.isEmpty())
        m_prompt.showMessage(IDatabasePrompt::Icon::Critical, tr("Backups found"),
                             tr("These backups could not be moved into the backup folder and were left where they "
                                "are:\n%1")
                                 .arg(left.join("\n")));
}

void BackupsFoundDialog::showBackups(bool makeRegularBackup)
{
    while (!m_backups.isEmpty() && exec() == QDialog::Accepted) {
    }
    keepRemainingBackups();
    if (makeRegularBackup)
        CDatabaseBackuper(m_databasePath, backupDirectory()).backup(CDatabaseBackuper::Regular);
}
