#pragma once

// The project panel's world: the application database the panel reads its customers from (a
// real file), the customer "Smith" with a stored project "Kitchen", and the current project
// "Hall" of Smith, saved and read back, holding the assembly "Base" 720 x 600 x 560. The prompt
// is scripted and also answers the open-file dialog.

#include "../commands/ControllerFixture.h"
#include "../projects/ApplicationDatabase.h"

#include "Model/CAssembly.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "SchemaCheck.h"

#include <QCoreApplication>

class FilePrompt : public ScriptedPrompt
{
public:
    QString openFileName(const QString& caption, const QString&, const QString& filter) override
    {
        captions << caption + " | " + filter;
        return file;
    }
    QString file;
    QStringList captions;
};

class ProjectPanelFixture : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        ASSERT_TRUE(application.ready());
        filePrompt = new FilePrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(filePrompt));
        prompt = filePrompt;
        ModelStore::install(&store);
        SchemaCheck::install(&schema);
        smith = application.addCustomer("Smith");
        application.addProject("Kitchen", smith);
        openProject(smith);
    }

    void TearDown() override
    {
        ControllerFixture::TearDown();
        SchemaCheck::install(nullptr);
        ModelStore::install(nullptr);
    }

    // "Hall" of that customer (0: none) becomes the current project, read back from the file;
    // without the base it is empty, so that any size fits it.
    void openProject(int customerId, eUnits units = eUnits::eMetric, bool withBase = true)
    {
        controller->newModel();
        auto* hall = new CProject;
        hall->setName("Hall");
        hall->setCustomerInfoId(customerId);
        hall->setUnits(units);
        hall->setProjectDimension({2400, 3000, 2000});
        if (withBase) {
            auto* base = new CAssembly;
            base->setName("Base");
            base->setDimensions({720, 600, 560});
            hall->insertAssembly(base, -1);
        }
        model()->setCurrentProject(hall);
        ASSERT_TRUE(controller->saveModel());
        controller->loadModel(customerId, hall->getId());
        ASSERT_NE(model()->getCurrentProject(), nullptr);
    }

    CProject* current() const { return model()->getCurrentProject(); }

    ApplicationDatabase application;
    FilePrompt* filePrompt = nullptr;
    int smith = 0;

private:
    // The check start-up installs for backups and exchange files, and the store's.
    SchemaCheck schema{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
    DatabaseModelStore store{schema};
};
