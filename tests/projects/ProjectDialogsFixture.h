#pragma once

// The onboarding fixture with no project open, a prompt that also answers file dialogs and the
// backup list, and the database model store, so that projects open in the controller as in the
// workspace.

#include "DialogPrompt.h"
#include "OnboardingFixture.h"

#include "IDatabaseLocations.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "PreparedDatabase.h"
#include "SchemaCheck.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

class ProjectDialogsFixture : public OnboardingFixture
{
protected:
    void SetUp() override
    {
        OnboardingFixture::SetUp();
        // The database's folder is the same for every test; its backups are each test's own.
        QDir(CDatabase::locations()->backupDirectory()).removeRecursively();
        dialogPrompt = new DialogPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(dialogPrompt));
        prompt = dialogPrompt;
        ModelStore::install(&store);
        SchemaCheck::install(&schema);
        controller->newModel();
        smith = application.addCustomer("Smith");
    }

    void TearDown() override
    {
        OnboardingFixture::TearDown();
        SchemaCheck::install(nullptr);
        ModelStore::install(nullptr);
        Config::instance()->m_lastOpenedProjectId = 0;
    }

    // The stored project becomes the one open in the workspace, with its customer.
    void openInController(int projectId)
    {
        controller->loadModel(0, projectId);
        ASSERT_NE(model()->getCurrentProject(), nullptr);
    }

    DialogPrompt* dialogPrompt = nullptr;
    int smith = 0;

private:
    // The check start-up installs for the backups, and the store's.
    SchemaCheck schema{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
    DatabaseModelStore store{schema};
};

inline QStringList columnTexts(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data(Qt::DisplayRole).toString();
    return texts;
}

inline void clickCell(QAbstractItemView& view, int row, int column)
{
    const QRect cell = view.visualRect(view.model()->index(row, column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
}

inline void doubleClickCell(QAbstractItemView& view, int row, int column)
{
    const QRect cell = view.visualRect(view.model()->index(row, column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
}
