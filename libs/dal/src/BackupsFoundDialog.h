#pragma once

#include <QDialog>
#include <QDir>
#include <QStringList>
#include <QStringListModel>

class CDatabase;
class IBackupsFoundHost;
class IDatabasePrompt;
class QLabel;
class QListView;
class QPushButton;

// Offers, once at start-up, the backups of the older naming scheme found in the data folder.
class BackupsFoundDialog : public QDialog
{
    Q_OBJECT

public:
    BackupsFoundDialog(CDatabase& database, IBackupsFoundHost& host, IDatabasePrompt& prompt, QWidget* parent = nullptr);

    // Shows the dialog while the user loads backups, keeps the rest in the backup folder and
    // then, when asked to, makes a regular backup of the database in place.
    void showBackups(bool makeRegularBackup);

    const QStringList& offeredBackups() const { return m_backups; }
    QString helpPage() const { return QStringLiteral("materialdb.html"); }
    static QString oldBackupFormat();
    // Where candidates that cannot serve as the database are put aside, in the backup folder.
    static QString invalidBackupsFolderName() { return QStringLiteral("Invalid backups"); }

private slots:
    void onLoadDBClicked();
    void onOverwriteDBClicked();

private:
    void buildForm();
    void collectOldBackups();
    void removeBackupRow(int row);
    QStringList listedTexts(const QStringList& names) const;
    bool putInPlace(const QString& backupPath);
    void showValidityProblem(int code, const QString& fileName);
    void setAsideInvalidBackup(const QString& fileName);
    void keepRemainingBackups();
    QString backupDirectory() const;

    QLabel* m_messageLabel = nullptr;
    QLabel* m_warningLabel = nullptr;
    QListView* m_backupListView = nullptr;
    QPushButton* m_overwriteButton = nullptr;
    QPushButton* m_loadButton = nullptr;
    QStringListModel m_model;
    QStringList m_backups;
    QString m_databasePath;
    QDir m_dataDirectory;
    CDatabase& m_database;
    IBackupsFoundHost& m_host;
    IDatabasePrompt& m_prompt;
};
