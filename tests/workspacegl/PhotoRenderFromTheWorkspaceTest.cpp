// The photo render from the workspace window: Tools > 3D Photo-Render opens the dialog on the
// perspective view of the open project, renders in the background, stops on Abort or a close,
// and saves the picture.

#include "EngineWorkspaceFixture.h"
#include "ShopProject.h"

#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Persistence/EntityTreePersistence.h"
#include "ui/photorender/PhotoRenderDialog.h"
#include "ui/photorender/PhotoRenderProgressPage.h"
#include "ui/photorender/PhotoRenderSettingsPage.h"
#include "ui/photorender/YafarayPhotoRenderer.h"

#include "SettingsManager.h"
#include "Views/OgreView.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QTest::qWait(20);
    return done();
}

class PhotoRenderFromTheWorkspace : public EngineWorkspaceFixture
{
protected:
    void openShop()
    {
        const int customer = application.addCustomer("Smith");
        std::unique_ptr<CProject> shop(shop::build());
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        window->resize(1400, 900);
        showWindow();
        window->loadProjectById(shop->getId(), false);
        QCoreApplication::processEvents();
    }

    OgreViewLayout& views() const { return *central->mainViewForm()->layout(); }

    // Runs steps on the photo render dialog while the command's modal run lasts.
    void withDialog(QAction* command, const std::function<void(PhotoRenderDialog&)>& steps)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PhotoRenderDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                dialog = window->findChild<PhotoRenderDialog*>();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            steps(*dialog);
            if (dialog->isVisible())
                dialog->close();
        });
        command->trigger();
        EXPECT_TRUE(ran) << "the dialog was shown";
    }

    template <class T>
    static T* child(QWidget& parent, const char* name)
    {
        T* found = parent.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static int currentPage(PhotoRenderDialog& dialog)
    {
        return child<QStackedWidget>(dialog, "stackedWidget")->currentIndex();
    }

    static void startRender(PhotoRenderDialog& dialog)
    {
        child<QComboBox>(*dialog.settingsPage(), "sizeComboBox")->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>(*dialog.settingsPage(), "renderButton"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return dialog.renderer()->renderInProcess(); }, 20000));
    }
};

int coloursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace

TEST_F(PhotoRenderFromTheWorkspace, RenderShowsThePictureWithItsTimeAndSaveWritesIt)
{
    openShop();
    ASSERT_NE(views().getLastPerspective(false), nullptr);
    QTemporaryDir folder;
    prompt->saveFiles = {folder.filePath(QStringLiteral("shop"))};
    withDialog(named("kPhotoRenderAction"), [&](PhotoRenderDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Photo Render"));
        QSignalSpy finished(dialog.renderer(), &YafarayPhotoRenderer::renderFinished);
        QSignalSpy progress(dialog.renderer(), &YafarayPhotoRenderer::renderProgressChanged);
        startRender(dialog);
        EXPECT_TRUE(waitFor([&] { return currentPage(dialog) == 1; }, 5000)) << "after the resize";
        ASSERT_TRUE(waitFor([&] { return finished.size() > 0; }, 120000));
        EXPECT_FALSE(progress.isEmpty());
        const QString time = child<QLabel>(*dialog.progressPage(), "renderingTimeLabel")->text();
        EXPECT_TRUE(time.endsWith(QStringLiteral("second")) || time.endsWith(QStringLiteral("seconds"))) << qPrintable(time);
        QTest::mouseClick(child<QPushButton>(*dialog.progressPage(), "saveButton"), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }, 5000)) << "Escape on the result closes";
    });
    const QImage saved(folder.filePath(QStringLiteral("shop.png")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(640, 540));
    EXPECT_GT(coloursOf(saved), 10) << "a picture, not one colour";
    for (const auto& warning : prompt->warnings)
        EXPECT_NE(warning.title, QStringLiteral("Save File")) << qPrintable(warning.text);
}

TEST_F(PhotoRenderFromTheWorkspace, AbortReturnsToTheSettingsAndRenderAgainGivesOnePicture)
{
    openShop();
    withDialog(named("kPhotoRenderAction"), [&](PhotoRenderDialog& dialog) {
        QSignalSpy canceled(dialog.renderer(), &YafarayPhotoRenderer::renderCanceled);
        QSignalSpy finished(dialog.renderer(), &YafarayPhotoRenderer::renderFinished);
        startRender(dialog);
        auto* abort = child<QPushButton>(*dialog.progressPage(), "abortRenderButton");
        QTest::mouseClick(abort, Qt::LeftButton);
        EXPECT_EQ(child<QLabel>(*dialog.progressPage(), "renderingLabel")->text(), QStringLiteral("Rendering stopped."));
        EXPECT_EQ(abort->text(), QStringLiteral("Aborting..."));
        EXPECT_FALSE(abort->isEnabled());
        auto* render = child<QPushButton>(*dialog.settingsPage(), "renderButton");
        ASSERT_TRUE(waitFor([&] { return canceled.size() == 1 && currentPage(dialog) == 0 && render->isEnabled(); }, 120000));
        EXPECT_EQ(finished.size(), 0);

        startRender(dialog);
        ASSERT_TRUE(waitFor([&] { return finished.size() > 0; }, 120000));
        QTest::qWait(100);
        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(canceled.size(), 1);
    });
}

TEST_F(PhotoRenderFromTheWorkspace, AClosingDuringARenderWaitsUntilItHasStopped)
{
    openShop();
    withDialog(named("kPhotoRenderAction"), [&](PhotoRenderDialog& dialog) {
        QSignalSpy canceled(dialog.renderer(), &YafarayPhotoRenderer::renderCanceled);
        startRender(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "the window stays while the render stops";
        EXPECT_EQ(child<QLabel>(*dialog.progressPage(), "renderingLabel")->text(), QStringLiteral("Rendering stopped."));
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }, 120000));
        EXPECT_EQ(canceled.size(), 1);
    });
}
