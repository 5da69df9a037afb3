#pragma once

// The workspace over a real application database with a stored project open, the add-ons
// folder emptied for each test, and helpers to write model archives and open the wizard.

#include "WorkspaceFixture.h"
#include "../projects/ApplicationDatabase.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "Persistence/DatabaseModelStore.h"
#include "Model/ModelStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

namespace cabinetwizardwindow_test {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// A model whose parameters feed one board of the given width: "width" (General), "height"
// (Sizes), "finish" (All, a selection), "shelf" (General, a bool), "Structure" (skipped).
Entries smallModel(const QByteArray& meta = QByteArray());
// The application's model folder beside the test program.
QString applicationModels();
// Processes events until the condition holds or two seconds pass.
bool waitFor(const std::function<bool()>& condition);

class WizardWindowFixture : public WorkspaceFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    IModel* model() const { return controller->accessModel(); }
    CProject* project() const { return model()->getCurrentProject(); }
    int openProject();
    // Through Tools > Cabinet Wizard.
    CabinetBuilder::CWAFrameWidget* openWizard();
    QString addons() const { return Config::getAddonsFolderPath(); }
    QString writeArchive(const QString& folder, const QString& name, const Entries& entries) const;
    QString elsewhere(const QString& name) const { return m_elsewhere.filePath(name); }

    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
    int customer = -1;
    QTemporaryDir m_elsewhere;
};

} // namespace cabinetwizardwindow_test
