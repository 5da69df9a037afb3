// Window layouts: the default layout made on the first run, the "Workspaces" menu, creating,
// refusing and deleting layouts, the number of views, and the restore at a project load.

#include "WorkspaceEnvironment.h"
#include "WorkspaceFixture.h"

#include "MainView/IMainViewProject.h"
#include "Workspace/LayoutManager.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace
{
// Stands in for the main view form: it only counts its views.
class CountingViews : public QWidget, public IMainViewProject
{
public:
    using QWidget::QWidget;
    int numberOfViews() const override { return views; }
    void setViewNum(int count) override { views = count; }
    int views = 1;
};

QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("[%1]").arg(action->text()) : action->text());
    return texts;
}

QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text && !action->isSeparator())
            return action;
    return nullptr;
}
}

class Layouts : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        manager = LayoutManager::instance();
        for (const QString& name : manager->getLayouts())
            if (name != LayoutManager::DEFAULT_LAYOUT)
                manager->deleteLayout(name);
        manager->ensureDefaultLayout(true);
        manager->setCurrentLayout(LayoutManager::DEFAULT_LAYOUT);
    }

    QString folder() const { return workspaceDataFolder() + QStringLiteral("/Layouts/"); }

    void openLayoutsMenu()
    {
        emit ui().menuLayouts->aboutToShow();
    }

    // Types the name into the create dialog; OK when it may be accepted, else cancel.
    void createLayout(const QString& name, QString* label = nullptr, bool* okEnabled = nullptr)
    {
        whenModal([name, label, okEnabled] {
            auto* input = QApplication::activeModalWidget()->findChild<QInputDialog*>();
            ASSERT_TRUE(input);
            auto* field = input->findChild<QLineEdit*>();
            QTest::keyClicks(field, name);
            QPushButton* ok = input->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            if (label)
                *label = input->labelText();
            if (okEnabled)
                *okEnabled = ok->isEnabled();
            if (ok->isEnabled())
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                input->reject();
        });
        window->onCreateLayout();
    }

    LayoutManager* manager = nullptr;
};

TEST_F(Layouts, FirstUseMakesTheDefaultLayoutFromTheResource)
{
    QFile made(folder() + QStringLiteral("standards.ini"));
    QFile resource(QStringLiteral(":/PV_V21/Resources/default.ini"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), resource.readAll());
    EXPECT_TRUE(made.permissions() & QFile::WriteOwner);

    openLayoutsMenu();
    EXPECT_EQ(entryTexts(ui().menuLayouts), QStringList({"standards", "[Controls]", "New", "Delete"}));
    EXPECT_TRUE(entry(ui().menuLayouts, "standards")->isChecked());
    EXPECT_FALSE(ui().miDeleteLayout->isEnabled());
}

TEST_F(Layouts, TheDefaultLayoutRestoresOnTheWorkspaceWindow)
{
    EXPECT_TRUE(manager->loadLayout(window.get(), LayoutManager::DEFAULT_LAYOUT, 1));
    EXPECT_FALSE(manager->loadLayout(window.get(), LayoutManager::DEFAULT_LAYOUT, 0)) << "saved with version 1";
}

TEST_F(Layouts, CreatingBenchSavesItMakesItCurrentAndListsIt)
{
    createLayout(QStringLiteral("Bench"));
    ASSERT_TRUE(QFile::exists(folder() + QStringLiteral("Bench.ini")));
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("Bench"));
    EXPECT_EQ(settings->getCurrentWorkspace(), QStringLiteral("Bench"));
    EXPECT_TRUE(manager->loadLayout(window.get(), QStringLiteral("Bench"), 0));

    openLayoutsMenu();
    EXPECT_EQ(entryTexts(ui().menuLayouts),
              QStringList({"standards", "[Custom Workspaces]", "Bench", "[Controls]", "New", "Delete"}));
    EXPECT_TRUE(entry(ui().menuLayouts, "Bench")->isChecked());
    EXPECT_FALSE(entry(ui().menuLayouts, "standards")->isChecked());
    EXPECT_TRUE(ui().miDeleteLayout->isEnabled());

    entry(ui().menuLayouts, "standards")->trigger();
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("standards"));
}

struct BadName
{
    const char* name;
    const char* typed;
    const char* reason;
};

class RefusedLayoutNames : public Layouts, public ::testing::WithParamInterface<BadName>
{
};

TEST_P(RefusedLayoutNames, DisableOkWithTheReasonAndWriteNothing)
{
    createLayout(QStringLiteral("Bench"));
    const QStringList before = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    QString label;
    bool ok = true;
    createLayout(QString::fromUtf8(GetParam().typed), &label, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(label.contains(QString::fromUtf8(GetParam().reason))) << label.toStdString();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("Bench"));
}

INSTANTIATE_TEST_SUITE_P(Workspace, RefusedLayoutNames,
                         ::testing::Values(BadName{"Empty", "", "Enter a name!"},
                                           BadName{"UsedInOtherCase", "bench", "Name already used!"},
                                           BadName{"Slash", "a/b", "cannot hold /"},
                                           BadName{"Backslash", "a\\b", "cannot hold /"},
                                           BadName{"LeadingDot", ".hidden", "cannot begin with a dot"},
                                           BadName{"Parent", "up..there", "cannot hold &quot;..&quot;"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layouts, ANameWithADotIsListedWhole)
{
    createLayout(QStringLiteral("Shop.v2"));
    EXPECT_TRUE(manager->getLayouts().contains(QStringLiteral("Shop.v2")));
    manager->deleteLayout(QStringLiteral("Shop.v2"));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("Shop.v2.ini")));
}

TEST_F(Layouts, AFileThatCannotBeWrittenReportsTheFailure)
{
    // A folder in the file's place cannot be written over, whoever runs the test.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Locked.ini")));
    createLayout(QStringLiteral("Locked"));
    QDir(folder()).rmdir(QStringLiteral("Locked.ini"));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, QStringLiteral("Plankvane Workspace"));
    EXPECT_EQ(prompt->warnings[0].text, QStringLiteral("Failed to save workspace!"));
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("standards"));
}

TEST_F(Layouts, DeletingTheCurrentLayoutRestoresStandards)
{
    createLayout(QStringLiteral("Bench"));
    whenModal([] {
        auto* input = QApplication::activeModalWidget()->findChild<QInputDialog*>();
        ASSERT_TRUE(input);
        EXPECT_EQ(input->comboBoxItems(), QStringList{"Bench"});
        EXPECT_EQ(input->textValue(), QStringLiteral("Bench"));
        QTest::mouseClick(input->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    window->onDeleteLayout();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("Bench.ini")));
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("standards"));
    EXPECT_EQ(settings->getCurrentWorkspace(), QStringLiteral("standards"));
}

TEST_F(Layouts, TheNumberOfViewsIsSavedAndRestored)
{
    auto* views = new CountingViews(window->centralWidget());
    views->views = 2;
    ASSERT_TRUE(manager->saveLayout(window.get(), QStringLiteral("Two"), 0));
    views->views = 3;
    ASSERT_TRUE(manager->loadLayout(window.get(), QStringLiteral("Two"), 0));
    EXPECT_EQ(views->views, 2);

    QSettings file(folder() + QStringLiteral("Two.ini"), QSettings::IniFormat);
    file.remove(QStringLiteral("Ogre_Views"));
    file.sync();
    ASSERT_TRUE(manager->loadLayout(window.get(), QStringLiteral("Two"), 0));
    EXPECT_EQ(views->views, 4);
}

TEST_F(Layouts, AFileWithoutTheWindowsGroupRestoresNothing)
{
    auto* views = new CountingViews(window->centralWidget());
    QSettings file(folder() + QStringLiteral("Empty.ini"), QSettings::IniFormat);
    file.setValue(QStringLiteral("Ogre_Views/numOfViews"), 3);
    file.sync();
    EXPECT_FALSE(manager->loadLayout(window.get(), QStringLiteral("Empty"), 0));
    EXPECT_EQ(views->views, 1);
    openLayoutsMenu();
    entry(ui().menuLayouts, "Empty")->trigger();
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("standards"));
}

TEST_F(Layouts, ARemovedDefaultFileComesBackAtTheNextProjectLoad)
{
    createLayout(QStringLiteral("Bench"));
    QFile::remove(folder() + QStringLiteral("Bench.ini"));
    QFile::remove(folder() + QStringLiteral("standards.ini"));
    manager->restoreWorkspace(window.get());
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("standards.ini")));
    EXPECT_EQ(manager->getCurrentLayout(), QStringLiteral("standards"));
    EXPECT_EQ(settings->getCurrentWorkspace(), QStringLiteral("standards"));
}
