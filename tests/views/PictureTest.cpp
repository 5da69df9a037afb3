#include "ViewFixture.h"

#include "SelectionManager.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <QDir>
#include <QPixmap>
#include <QSignalSpy>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

using render::OgreView;
using render::View;

bool isRed(const QColor& c)
{
    // Lit from one side and stored in five bits a channel: dark, but plainly red.
    return c.red() > 100 && c.red() - c.green() > 60 && c.red() - c.blue() > 60;
}

bool near(const QColor& c, int r, int g, int b)
{
    return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 && std::abs(c.blue() - b) <= 12;
}

bool anyRed(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (isRed(image.pixelColor(x, y)))
                return true;
    return false;
}

QString fixture(const QString& name)
{
    return QStringLiteral(PV_TEST_DATA_DIR) + "/fixtures/" + name;
}

// The off-screen textures pictures were drawn into that the engine still holds.
int pictureTextures()
{
    int count = 0;
    auto resources = Ogre::TextureManager::getSingleton().getResourceIterator();
    while (resources.hasMoreElements()) {
        if (resources.getNext()->getName().rfind("RttTex", 0) == 0)
            ++count;
    }
    return count;
}

// Throws from inside every render of the scene, with a message of the test's choosing.
class ThrowingListener : public Ogre::SceneManager::Listener
{
public:
    void preFindVisibleObjects(Ogre::SceneManager*, Ogre::SceneManager::IlluminationRenderStage, Ogre::Viewport*) override
    {
        if (armed)
            OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, message, "ThrowingListener");
    }
    bool armed = false;
    std::string message;
};

QStringList criticals;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg)
        criticals << text;
}

class Picture : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 600, 400);
        layout->setViewMode(assembly.get());
        for (int i = 0; i < 4; ++i)
            if (view(i)->viewType() == View::VT_PERSPECTIVE)
                perspective = view(i);
        ASSERT_NE(perspective, nullptr);
    }

    QSize windowSize() const
    {
        return {static_cast<int>(perspective->getRenderWindow()->getWidth()),
                static_cast<int>(perspective->getRenderWindow()->getHeight())};
    }

    OgreView* perspective = nullptr;
};

TEST_F(Picture, SnapshotHasTheWindowSizeAndShowsTheSceneOnThePictureBackground)
{
    QPixmap pixmap;
    perspective->render(pixmap);
    ASSERT_EQ(pixmap.size(), windowSize());
    const QImage image = pixmap.toImage();
    EXPECT_TRUE(near(image.pixelColor(1, 1), 204, 204, 255)) << image.pixelColor(1, 1).name().toStdString();
    EXPECT_TRUE(anyRed(image));
}

TEST_F(Picture, ObjectPreviewFramesTheObjectAndPutsTheSelectionBack)
{
    selection.selected = true;
    QPixmap pixmap;
    perspective->render(pixmap, board.get());
    ASSERT_EQ(pixmap.size(), windowSize());
    const QImage image = pixmap.toImage();
    EXPECT_TRUE(near(image.pixelColor(1, 1), 204, 204, 255));
    EXPECT_TRUE(isRed(image.pixelColor(image.width() / 2, image.height() / 2)));
    EXPECT_TRUE(selection.selected);
    EXPECT_EQ(perspective->sceneManager()->hasCamera("TempView"), false);
}

TEST_F(Picture, ReportPictureHasTheAskedSizeBackgroundAndObject)
{
    perspective->showHints(true);
    selection.selected = true;
    assembly->setOriginPointVisible(true);
    for (const QSize size : {QSize(800, 600), QSize(120, 90)}) {
        QPixmap pixmap;
        perspective->render(pixmap, board.get(), 0.0f, 1.0f, 0.0f, size.width(), size.height(), false, false);
        ASSERT_EQ(pixmap.size(), size);
        const QImage image = pixmap.toImage();
        EXPECT_TRUE(near(image.pixelColor(1, 1), 0, 255, 0)) << image.pixelColor(1, 1).name().toStdString();
        EXPECT_TRUE(anyRed(image));
    }
    EXPECT_FALSE(perspective->hintsShown());
    EXPECT_TRUE(selection.selected);
    EXPECT_TRUE(assembly->originPointVisible());
    EXPECT_FALSE(perspective->wireframe());
    EXPECT_EQ(pictureTextures(), 1);
}

TEST_F(Picture, BothObjectPicturesPutTheEnginesSelectionBackSilently)
{
    render::ViewServicesScope engineSelection(nullptr, nullptr);
    render::SelectionManager* manager = render::SelectionManager::instance();
    ASSERT_NE(manager, nullptr);
    const render::SelectionManager::Selection whole{-1, board.get(), render::SelectionManager::ST_BOARD};
    const render::SelectionManager::Selection edge{2, board.get(), render::SelectionManager::ST_EDGE};
    manager->select(0, whole, true);
    manager->select(2, edge, true);
    QSignalSpy changes(manager, qOverload<>(&render::SelectionManager::selectionChanged));
    QPixmap pixmap;
    perspective->render(pixmap, board.get(), 1.0f, 1.0f, 1.0f, 100, 80, false, false);
    perspective->render(pixmap, board.get());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(manager->getSelections(0), render::SelectionManager::SelectionList{whole});
    EXPECT_TRUE(manager->getSelections(1).empty());
    EXPECT_EQ(manager->getSelections(2), render::SelectionManager::SelectionList{edge});
}

// A picture's texture goes when the picture is read; the view is framed through its own window
// afterwards, never through the texture's viewport.
TEST_F(Picture, TheViewFramesThroughItsWindowAfterEveryKindOfPicture)
{
    const std::vector<std::pair<const char*, std::function<void(QPixmap&)>>> pictures = {
        {"snapshot", [this](QPixmap& p) { perspective->render(p); }},
        {"object preview", [this](QPixmap& p) { perspective->render(p, board.get()); }},
        {"report picture", [this](QPixmap& p) { perspective->render(p, board.get(), 1, 1, 1, 320, 200, false, false); }},
    };
    Ogre::Viewport* window = perspective->getViewport();
    ASSERT_NE(window, nullptr);
    for (const auto& [name, draw] : pictures) {
        SCOPED_TRACE(name);
        QPixmap pixmap;
        draw(pixmap);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(perspective->getCamera()->getViewport(), window);
        perspective->fitToObject();
        perspective->zoomToRect(QRectF(100, 100, 200, 150));
        perspective->fitToObject();
        const QImage framed = grab(perspective);
        EXPECT_TRUE(anyRed(framed));
    }
}

TEST_F(Picture, EngineFailuresAreLoggedOncePerTextAndThePictureStillComes)
{
    ThrowingListener thrower;
    perspective->sceneManager()->addListener(&thrower);
    criticals.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    thrower.armed = true;
    // The view logs a text once for the program's life: texts of this run alone, so that a
    // repeated run sees its own logged.
    static int run = 0;
    const std::string suffix = " of run " + std::to_string(++run);
    for (const std::string& message : {"first failure" + suffix, "first failure" + suffix, "second failure" + suffix}) {
        thrower.message = message;
        QPixmap pixmap;
        perspective->render(pixmap, board.get(), 0.0f, 0.0f, 1.0f, 64, 48, false, false);
        EXPECT_EQ(pixmap.size(), QSize(64, 48));
    }
    thrower.armed = false;
    qInstallMessageHandler(previous);
    perspective->sceneManager()->removeListener(&thrower);
    criticals = criticals.filter("OgreView::render()");
    ASSERT_EQ(criticals.size(), 2) << criticals.join('\n').toStdString();
    EXPECT_TRUE(criticals[0].contains("OgreView::render() dimension preview failed while drawing"));
    EXPECT_TRUE(criticals[0].contains("first failure"));
    EXPECT_TRUE(criticals[1].contains("second failure"));
}

// Every kind of picture, pixel for pixel and with its alpha, against the pictures kept in
// fixtures/ from before the read-back was made cheaper. PV_WRITE_PICTURES writes them instead.
TEST_F(Picture, EveryKindOfPictureShowsThePixelsItShowedBefore)
{
    perspective->showHints(true);
    const std::vector<std::pair<QString, std::function<void(QPixmap&)>>> kinds = {
        {"picture-snapshot.png", [this](QPixmap& p) { perspective->render(p); }},
        {"picture-object-preview.png", [this](QPixmap& p) { perspective->render(p, board.get()); }},
        {"picture-report.png",
         [this](QPixmap& p) { perspective->render(p, board.get(), 0.3f, 0.6f, 0.9f, 320, 200, false, false); }},
        {"picture-report-unit-boxes.png",
         [this](QPixmap& p) { perspective->render(p, board.get(), 1.0f, 1.0f, 1.0f, 120, 90, false, true); }},
        {"picture-report-wireframe.png",
         [this](QPixmap& p) { perspective->render(p, board.get(), 1.0f, 1.0f, 1.0f, 200, 150, true, false); }},
    };
    for (const auto& [name, draw] : kinds) {
        QPixmap pixmap;
        draw(pixmap);
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (qEnvironmentVariableIsSet("PV_WRITE_PICTURES")) {
            QDir().mkpath(fixture(""));
            ASSERT_TRUE(shown.save(fixture(name))) << name.toStdString();
            continue;
        }
        const QImage kept = QImage(fixture(name)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(shown == kept) << name.toStdString();
    }
}

TEST_F(Picture, ReportPictureFromAPreviewLayoutLeavesThePixmapAlone)
{
    layout.reset();
    showLayout(true);
    QPixmap pixmap(5, 5);
    pixmap.fill(Qt::black);
    view(0)->render(pixmap, board.get(), 1.0f, 1.0f, 1.0f, 800, 600, false, false);
    EXPECT_EQ(pixmap.size(), QSize(5, 5));
    EXPECT_EQ(pixmap.toImage().pixelColor(2, 2), QColor(Qt::black));
}

} // namespace
