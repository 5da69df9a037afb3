// The photo render from the workspace window: Tools > 3D Photo-Render opens the dialog on the
// perspective view of the open project, renders in the background, stops on Abort or a close,
// and saves the picture.

#include "EngineWorkspaceFixture.h"
#include "ShopProject.h"

#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Materials/TextureImagePolicy.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/MaterialPersistence.h"
#include "ui/photorender/PhotoRenderDialog.h"
#include "ui/photorender/PhotoRenderProgressPage.h"
#include "ui/photorender/PhotoRenderSettingsPage.h"
#include "ui/photorender/YafarayPhotoRenderer.h"

#include "SettingsManager.h"
#include "Views/OgreView.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace {

// Drives the photo render dialog from its menu command through rendering, saving, aborting and
// closing, and checks the saved pictures by size and colour. Each test opens a stored project and
// passes its steps to withDialog, which runs them from a timer inside the dialog's modal loop and
// then closes the dialog so that the command can return. Rendering goes on in the background, so
// the steps start it with startRender and then poll with this function, which keeps events
// running, until a signal spy or a widget shows the expected state. Spies are connected before the
// render starts, so that no signal is missed.
bool waitFor(const std::function<bool()>& done, int milliseconds = 60000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the first wait, so one that already holds costs no time.
    // After the time limit it is tested once more for the result.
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
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(shop->getId(), false);
        QCoreApplication::processEvents();
    }

    OgreViewLayout& views() const { return *central->mainViewForm()->layout(); }

    // Runs steps on the photo render dialog while the command's modal run lasts.
    void withDialog(QAction* command, const std::function<void(PhotoRenderDialog&)>& steps)
    {
        bool ran = false;
        // The timer is set before the command is triggered, because trigger returns only after the
        // modal dialog has closed. The zero timeout fires once the dialog's own event loop runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PhotoRenderDialog*>(QApplication::activeModalWidget());
            // If the active modal widget is not the dialog, it is looked up among the children of
            // the window.
            if (!dialog)
                dialog = window->findChild<PhotoRenderDialog*>();
            ASSERT_NE(dialog, nullptr);
            // Set before the steps run, so a step that fails is not also reported as a dialog that
            // was never shown.
            ran = true;
            steps(*dialog);
            // Ends the modal run if the steps have left the dialog open; without it trigger would
            // not return.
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

    // Page 0 holds the settings and page 1 the progress and the result.
    static int currentPage(PhotoRenderDialog& dialog)
    {
        return child<QStackedWidget>(dialog, "stackedWidget")->currentIndex();
    }

    static void startRender(PhotoRenderDialog& dialog)
    {
        // The first size gives the 640 x 540 picture that the tests expect in the saved files.
        child<QComboBox>(*dialog.settingsPage(), "sizeComboBox")->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>(*dialog.settingsPage(), "renderButton"), Qt::LeftButton);
        // Returns once the renderer reports that it is at work, so an abort or a close that
        // follows meets a running render.
        ASSERT_TRUE(waitFor([&] { return dialog.renderer()->renderInProcess(); }, 20000));
    }
};

int coloursOf(const QImage& image)
{
    std::set<QRgb> colours;
    // Every fourth pixel in both directions is enough to tell a picture from a plain area: 160 x
    // 135 = 21600 samples for 640 x 540.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// One board of a plain red colour material, framed by the perspective view's fit.
class PhotoRenderOfARedBoard : public PhotoRenderFromTheWorkspace
{
protected:
    void SetUp() override
    {
        PhotoRenderFromTheWorkspace::SetUp();
        CTextureImage::setPolicy(&policy);
    }

    void TearDown() override
    {
        // The policy is a member of this fixture installed by address, so the pointer is cleared
        // before the member goes, but only after the window is down.
        PhotoRenderFromTheWorkspace::TearDown();
        CTextureImage::setPolicy(nullptr);
    }

    int storeRedMaterial()
    {
        CMaterial material;
        material.setName("Red Lacquer");
        material.setTextureType(1);
        material.setWidth(1220);
        material.setLength(2440);
        material.setThickness(18);
        // Made from a colour and not from a file, so this fixture needs no picture on disk.
        CTextureImage red{QColor(Qt::red)};
        EXPECT_TRUE(persistence::insertTextureImage(red, false));
        material.setTextureImage(&red);
        EXPECT_TRUE(persistence::insertMaterial(material));
        // The rows were inserted past the model, which therefore has to load its materials again.
        model()->loadTextures();
        return material.getId();
    }

    // Sizes run height x width x depth: an upright panel, its thickness along the depth.
    void openRedPanel()
    {
        // The material comes first, as the panel needs its id and the project is stored with that
        // id.
        const int material = storeRedMaterial();
        CProject project;
        project.setName("Red panel");
        project.setProjectDimension({2400, 3000, 2000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({1200, 1600, 18});
        project.insertAssembly(cabinet, -1);
        auto* panel = new CBoard;
        panel->setName("Panel");
        // Through the box, so that the outline takes the size too.
        panel->setAABB({0, 0, 0}, {1200, 1600, 18}, eDepth, 0.0, nullptr, nullptr);
        panel->setTextureId(material);
        cabinet->insertBoard(panel, -1);
        openStored(project);
    }

    TextureImagePolicy policy;
};

struct Share
{
    int red = 0;
    int total = 0;
};

// Pixels where red clearly leads: lighting darkens a face, it does not change its hue.
Share redIn(const QImage& image, const QRect& area)
{
    Share share;
    // The bottom and right of a QRect are its last row and column, hence the <=. An area of 100 x
    // 100 from (270, 220) runs to (369, 319) and gives a total of 10000.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each comparison must hold strictly: (62, 31, 0) is not counted, as 62 is not more
            // than twice 31, while (90, 30, 30) is.
            share.red += pixel.red() > 60 && pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue();
            ++share.total;
        }
    return share;
}

} // namespace

TEST_F(PhotoRenderOfARedBoard, TheSavedPictureShowsTheRedBoardInTheMiddle)
{
    openRedPanel();
    render::OgreView* perspective = views().getLastPerspective(false);
    ASSERT_NE(perspective, nullptr);
    // The checks on the middle and the corners depend on this fit, which places the panel in the
    // centre with background around it.
    perspective->fitToObject();
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    // One answer for each of the three clicks on Save, in this order: a PNG, a JPEG, and a path in
    // a folder that does not exist, to bring up the warning.
    prompt->saveFiles = {folder.filePath(QStringLiteral("red board.png")), folder.filePath(QStringLiteral("red board.jpg")),
                         folder.filePath(QStringLiteral("no such folder/red board.png"))};
    withDialog(named("kPhotoRenderAction"), [&](PhotoRenderDialog& dialog) {
        QSignalSpy finished(dialog.renderer(), &YafarayPhotoRenderer::renderFinished);
        auto* bar = child<QProgressBar>(*dialog.progressPage(), "renderProgressBar");
        auto* pages = child<QStackedWidget>(dialog, "stackedWidget");
        // A progress bar with minimum and maximum both 0 shows Qt's busy state. It is sampled at
        // the very moment the page changes, because the range changes once steps are reported.
        bool busyWhenShown = false;
        QObject::connect(pages, &QStackedWidget::currentChanged, &dialog, [&](int page) {
            if (page == 1)
                busyWhenShown = bar->minimum() == 0 && bar->maximum() == 0;
        });
        int maximumAtTheEnd = 0;
        int valueAtTheEnd = 0;
        // The bar is read while the signal is delivered, so the values are those at the end of the
        // render and not those after the polling below has noticed it.
        QObject::connect(dialog.renderer(), &YafarayPhotoRenderer::renderFinished, &dialog, [&] {
            maximumAtTheEnd = bar->maximum();
            valueAtTheEnd = bar->value();
        });
        startRender(dialog);
        ASSERT_TRUE(waitFor([&] { return finished.size() > 0; }, 120000));
        EXPECT_TRUE(busyWhenShown) << "the busy bar until the ray tracer reports its steps";
        EXPECT_GT(maximumAtTheEnd, 0) << "the steps of the render";
        EXPECT_GT(valueAtTheEnd, 0);
        EXPECT_EQ(currentPage(dialog), 1);
        EXPECT_FALSE(child<QLabel>(*dialog.progressPage(), "renderingTimeLabel")->text().isEmpty());
        auto* save = child<QPushButton>(*dialog.progressPage(), "saveButton");
        // The same finished picture is saved each time, so one render covers both formats and the
        // failing path.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(save, Qt::LeftButton);
    });

    const QImage saved(folder.filePath(QStringLiteral("red board.png")));
    ASSERT_FALSE(saved.isNull());
    ASSERT_EQ(saved.size(), QSize(640, 540));
    EXPECT_GT(coloursOf(saved), 10) << "a picture, not one colour";
    // The middle of 640 x 540 is (320, 270), and this square reaches 50 pixels from it on each
    // side. More than 9000 of its 10000 pixels have to be red.
    const Share centre = redIn(saved, QRect(270, 220, 100, 100));
    EXPECT_GT(centre.red, centre.total * 9 / 10) << "the board fills the middle";
    // The four squares of 50 x 50 touch the corners of the picture: 590 + 50 = 640 and 490 + 50 =
    // 540.
    for (const QPoint corner : {QPoint(0, 0), QPoint(590, 0), QPoint(0, 490), QPoint(590, 490)}) {
        const Share share = redIn(saved, QRect(corner, QSize(50, 50)));
        EXPECT_EQ(share.red, 0) << "background at " << corner.x() << "," << corner.y();
    }
    QFile jpeg(folder.filePath(QStringLiteral("red board.jpg")));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // JPEG data begins with these three bytes, so this checks that the content, and not just the
    // file name, follows the extension.
    EXPECT_TRUE(jpeg.read(3).startsWith("\xFF\xD8\xFF")) << "JPEG data";
    // Three saves and one warning: the two good paths must stay silent. The check is fatal because
    // the next lines read the first entry.
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, QStringLiteral("Save File"));
    EXPECT_TRUE(prompt->warnings[0].text.contains(QStringLiteral("no such folder"))) << qPrintable(prompt->warnings[0].text);
}

TEST_F(PhotoRenderFromTheWorkspace, RenderShowsThePictureWithItsTimeAndSaveWritesIt)
{
    openShop();
    ASSERT_NE(views().getLastPerspective(false), nullptr);
    QTemporaryDir folder;
    // The name has no extension; the file is expected as shop.png below.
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
        // Both forms are needed, as a text ending in "seconds" does not end in "second".
        EXPECT_TRUE(time.endsWith(QStringLiteral("second")) || time.endsWith(QStringLiteral("seconds"))) << qPrintable(time);
        QTest::mouseClick(child<QPushButton>(*dialog.progressPage(), "saveButton"), Qt::LeftButton);
        // With the render finished, Escape has nothing to stop and closes the dialog. The close is
        // polled for, as it need not be complete when the key event returns.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }, 5000)) << "Escape on the result closes";
    });
    const QImage saved(folder.filePath(QStringLiteral("shop.png")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(640, 540));
    EXPECT_GT(coloursOf(saved), 10) << "a picture, not one colour";
    // Other warnings are let through; only one about saving fails the test.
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
        // The label and the button are read right after the click with no wait between, so the
        // dialog has to show the abort at once, before the renderer has stopped.
        EXPECT_EQ(child<QLabel>(*dialog.progressPage(), "renderingLabel")->text(), QStringLiteral("Rendering stopped."));
        EXPECT_EQ(abort->text(), QStringLiteral("Aborting..."));
        EXPECT_FALSE(abort->isEnabled());
        auto* render = child<QPushButton>(*dialog.settingsPage(), "renderButton");
        // All three must hold together, since the signal alone does not show that the dialog is
        // back on the settings and ready for another render.
        ASSERT_TRUE(waitFor([&] { return canceled.size() == 1 && currentPage(dialog) == 0 && render->isEnabled(); }, 120000));
        EXPECT_EQ(finished.size(), 0);

        startRender(dialog);
        ASSERT_TRUE(waitFor([&] { return finished.size() > 0; }, 120000));
        // Leaves time for a second finished signal to arrive, which the exact count below would
        // then catch.
        QTest::qWait(100);
        EXPECT_EQ(finished.size(), 1);
        // Still the one from the first run: the second render ended without being canceled.
        EXPECT_EQ(canceled.size(), 1);
    });
}

TEST_F(PhotoRenderFromTheWorkspace, AClosingDuringARenderWaitsUntilItHasStopped)
{
    openShop();
    withDialog(named("kPhotoRenderAction"), [&](PhotoRenderDialog& dialog) {
        QSignalSpy canceled(dialog.renderer(), &YafarayPhotoRenderer::renderCanceled);
        startRender(dialog);
        // Escape during a render asks it to stop and does not close the dialog yet; the window is
        // checked at once and then watched until it goes.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "the window stays while the render stops";
        EXPECT_EQ(child<QLabel>(*dialog.progressPage(), "renderingLabel")->text(), QStringLiteral("Rendering stopped."));
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }, 120000));
        // The dialog has gone by now, and the render must have reported its stop exactly once.
        EXPECT_EQ(canceled.size(), 1);
    });
}
