// The start screen as the program first shows it (the application's fonts and style sheet, the
// window maximised), pixel for pixel against the picture kept in fixtures/ from when the
// workspace was still built before the start screen showed; and the workspace that start-up
// builds once it is painted, complete. PV_WRITE_PICTURES writes the picture instead.

#include "ProjectDialogsFixture.h"

#include "Application/MainWindowController.h"
#include "Model/CProject.h"
#include "Onboarding/onboarding/Onboarding.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/ShellResources.h"
#include "Utils/ResourceLoader.h"
#include "Workspace/PV_V21.h"
#include "Workspace/WorkspaceResources.h"
#include "ui/actions/ActionFactory.h"
#include "ui/misc/MainWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
const char* const kFonts[] = {":/fonts/Roboto-Regular", ":/fonts/Roboto-Medium", ":/fonts/Roboto-Bold",
                              ":/fonts/Roboto-Black", ":/fonts/Roboto-Light"};

class StartScreenPicture : public ProjectDialogsFixture
{
protected:
    void SetUp() override
    {
        ProjectDialogsFixture::SetUp();
        initShellResources();
        initWorkspaceResources();
        for (const char* font : kFonts)
            fonts.push_back(QFontDatabase::addApplicationFont(QString::fromLatin1(font)));
        qApp->setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/common")));
        settings = std::make_unique<ApplicationSettings>();
        windowController = std::make_unique<MainWindowController>(*prompt, actions);
    }

    void TearDown() override
    {
        windowController.reset();
        settings.reset();
        qApp->setStyleSheet(QString());
        for (const int font : fonts)
            QFontDatabase::removeApplicationFont(font);
        ProjectDialogsFixture::TearDown();
    }

    MainWindow& window() const { return *windowController->mainWindow(); }
    QImage picture() const { return window().grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    // The picture kept at the path; with PV_WRITE_PICTURES set the shown one is kept there first.
    static QImage kept(const QString& path, const QImage& shown)
    {
        if (qEnvironmentVariableIsSet("PV_WRITE_PICTURES"))
            shown.save(path);
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }

    static QString keptPicture() { return QStringLiteral(PV_TEST_DATA_DIR "/fixtures/start-screen.png"); }
    static QString keptWorkspacePicture()
    {
        return QStringLiteral(PV_TEST_DATA_DIR "/fixtures/workspace-screen.png");
    }

    std::vector<int> fonts;
    std::unique_ptr<ApplicationSettings> settings;
    ActionFactory actions;
    std::unique_ptr<MainWindowController> windowController;
};

// What the workspace is made of, as a sorted list of its objects' classes and names.
QStringList partsOf(const QWidget& workspace)
{
    QStringList parts;
    for (const QObject* part : workspace.findChildren<QObject*>())
        parts << QString::fromLatin1(part->metaObject()->className()) + QLatin1Char(' ') + part->objectName();
    parts.sort();
    return parts;
}

// The parts of the first list that the second lacks, counted as often as they occur.
QStringList apart(QStringList parts, const QStringList& others)
{
    for (const QString& other : others)
        parts.removeOne(other);
    return parts;
}

TEST_F(StartScreenPicture, ShowsTheStartScreenFirstAndTheSamePictureBeforeAndAfterTheWorkspaceIsBuilt)
{
    windowController->initStartScreen();
    windowController->runApplicationUi();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(windowController->hasWorkspace()) << "shown before the workspace is built";
    EXPECT_EQ(window().currentApplicationScreen(), MainWindowController::StartScreen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QImage first = picture();
    const QImage keptFirst = kept(keptPicture(), first);
    ASSERT_FALSE(keptFirst.isNull()) << keptPicture().toStdString();
    EXPECT_TRUE(first == keptFirst) << "the start screen as it is first shown";

    QTRY_VERIFY_WITH_TIMEOUT(windowController->hasWorkspace(), 10000);
    EXPECT_EQ(window().currentApplicationScreen(), MainWindowController::StartScreen);
}

TEST_F(StartScreenPicture, TheWorkspaceBuiltAfterTheFirstPaintHasEveryPartOfOneBuiltBeforeIt)
{
    windowController->init();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList builtFirst = partsOf(*windowController->workspace());
    const QSize smallestFirst = window().minimumSizeHint();
    windowController.reset();
    windowController = std::make_unique<MainWindowController>(*prompt, actions);

    windowController->initStartScreen();
    windowController->runApplicationUi();
    QTRY_VERIFY_WITH_TIMEOUT(windowController->hasWorkspace(), 10000);
    PV_V21* workspace = windowController->workspace();
    EXPECT_EQ(window().applicationScreenAtIndex(MainWindowController::WorkspaceScreen), workspace);
    EXPECT_EQ(window().applicationScreenAtIndex(MainWindowController::StartScreen),
              window().findChild<Onboarding*>());
    EXPECT_EQ(PV_V21::getSingleton(), workspace);
    const QStringList builtAfter = partsOf(*workspace);
    EXPECT_EQ(apart(builtFirst, builtAfter), QStringList()) << "missing";
    EXPECT_EQ(apart(builtAfter, builtFirst), QStringList()) << "added";
    QTRY_COMPARE_WITH_TIMEOUT(window().minimumSizeHint(), smallestFirst, 5000);
}

// The workspace screen as the deferred build first shows it, against the picture kept for it: a
// workspace styled in another order (built inside the shown window, say) draws its navigator
// and dock buttons apart.
TEST_F(StartScreenPicture, TheWorkspaceBuiltAfterTheFirstPaintShowsItsKeptPicture)
{
    windowController->initStartScreen();
    windowController->runApplicationUi();
    QTRY_VERIFY_WITH_TIMEOUT(windowController->hasWorkspace(), 10000);
    windowController->showScreen(MainWindowController::WorkspaceScreen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QCoreApplication::sendPostedEvents();
    const QImage keptShown = kept(keptWorkspacePicture(), picture());
    ASSERT_FALSE(keptShown.isNull()) << keptWorkspacePicture().toStdString();
    // The screen settles over a few passes of the event loop once shown.
    QTRY_VERIFY2_WITH_TIMEOUT(picture() == keptShown, "the workspace screen as it is first shown", 5000);
}

// A project chosen before the first paint opens in a workspace built on the spot.
TEST_F(StartScreenPicture, AProjectOpenedBeforeTheFirstPaintOpensInTheWorkspace)
{
    const int kitchen = application.addProject("Kitchen", smith);
    windowController->initStartScreen();
    emit window().findChild<Onboarding*>()->openProjectRequest(kitchen, false);
    ASSERT_TRUE(windowController->hasWorkspace());
    EXPECT_EQ(window().currentApplicationScreen(), MainWindowController::WorkspaceScreen);
    ASSERT_NE(model()->getCurrentProject(), nullptr);
    EXPECT_EQ(model()->getCurrentProject()->getId(), kitchen);
}
} // namespace
