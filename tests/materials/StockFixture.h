#pragma once

// The stock forms' world: the material database and texture folders, a configuration in a
// temporary folder, a temporary settings store, the real controller with scripted prompts and
// an open project of the given units.

#include "TextureFolders.h"

#include "../commands/ScriptedPrompt.h"
#include "../ui/SettingsSandbox.h"

#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "commands/CController.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

class StockFixture : public TextureFolders
{
protected:
    void SetUp() override
    {
        TextureFolders::SetUp();
        Config* config = Config::instance();
        config->m_sizes.clear();
        config->m_currencies = {"USD", "EUR"};
        config->m_dataFolder = m_configFolder.path();
        config->m_configFilePath = m_configFolder.filePath("PV_V21.config");
        config->m_currenciesFilePath = m_configFolder.filePath("PV_V21_add.config");
        controller = CController::getController();
        prompt = new ScriptedPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
    }

    void TearDown() override
    {
        controller->newModel();
        Config::instance()->m_sizes.clear();
        TextureFolders::TearDown();
    }

    void openProject(int units)
    {
        auto* project = new CProject;
        project->setName("Kitchen");
        project->setUnits(units);
        controller->accessModel()->setCurrentProject(project);
    }

    int material(const char* name, int type = 1)
    {
        CMaterial stored;
        stored.setName(name);
        stored.setTextureType(type);
        EXPECT_TRUE(persistence::insertMaterial(stored));
        return stored.getId();
    }

    int storeSize(int materialId, double width, double length, double thickness, int units = 0,
                  const QString& supplier = QString(), float cost = 0)
    {
        return Config::instance()->AddSize(materialId, width, length, thickness, 2, supplier, units, cost, 0, "USD",
                                           true, "", false);
    }

    QString configFile() const { return m_configFolder.filePath("PV_V21.config"); }
    bool configWritten() const { return QFile::exists(configFile()); }

    // What xmllint finds in the configuration file at the XPath.
    QString xpath(const QString& expression) const
    {
        QProcess lint;
        lint.start("xmllint", {"--xpath", expression, configFile()});
        lint.waitForFinished();
        return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
    }

    // Picks a material as a user does: a click opens the combo box's material picker, a
    // double-click on the material's row there chooses it.
    static void pick(QComboBox* combo, const QString& name)
    {
        ASSERT_TRUE(combo);
        QTest::mouseClick(combo, Qt::LeftButton);
        QWidget* picker = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "MaterialPickerWidgetClass" && widget->isVisible())
                picker = widget;
        }
        ASSERT_TRUE(picker) << "the material picker opens as the drop-down";
        auto* list = picker->findChild<QTableWidget*>("materialTblWgt");
        ASSERT_TRUE(list);
        const QList<QTableWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        const QPoint centre = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_FALSE(picker->isVisible()) << "a pick closes the picker";
    }

    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    SettingsSandbox settings;
    QTemporaryDir m_configFolder;
};
