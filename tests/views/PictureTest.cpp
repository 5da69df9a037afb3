#include "KeptPicture.h"
#include "ViewFixture.h"

#include "SelectionManager.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderQueue.h>
#include <OgreTechnique.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <QPixmap>
#include <QSignalSpy>

#include <cstdlib>
#include <functional>
#include <string>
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

// The box around the pixels that are not the background, or an empty one.
QRect drawnBox(const QImage& image, const QColor& background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels of the line from one point to the other, both included, that are not near the
// colour.
int unlike(const QImage& image, QPoint from, const QPoint& to, const QColor& colour)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int count = 0;
    for (;; from += step) {
        count += near(image.pixelColor(from), colour.red(), colour.green(), colour.blue()) ? 0 : 1;
        if (from == to)
            return count;
    }
}

// Sorts the passes of one material before or after all others in the render queue, as the
// engine's own pass hash may happen to, while it lives.
class PassOrder : public Ogre::Pass::HashFunc
{
public:
    PassOrder(Ogre::SceneManager& scene, std::string material, bool first)
        : mScene(scene)
        , mMaterial(std::move(material))
        , mFirst(first)
        , mPrevious(Ogre::Pass::getHashFunction())
    {
        use(this);
    }
    ~PassOrder() override { use(mPrevious); }
    PassOrder(const PassOrder&) = delete;
    PassOrder& operator=(const PassOrder&) = delete;

    Ogre::uint32 operator()(const Ogre::Pass* pass) const override
    {
        // The engine keeps the high bits of the value for the pass's index.
        const bool named = pass->getParent()->getParent()->getName() == mMaterial;
        return named == mFirst ? 0 : 0xFFFFFFF0;
    }

private:
    // The queue may keep no pass sorted by another hash.
    void use(Ogre::Pass::HashFunc* hash) const
    {
        mScene.getRenderQueue()->clear(true);
        Ogre::Pass::setHashFunction(hash);
        auto materials = Ogre::MaterialManager::getSingleton().getResourceIterator();
        while (materials.hasMoreElements()) {
            const auto* material = static_cast<Ogre::Material*>(materials.getNext().get());
            for (Ogre::Technique* technique : material->getTechniques())
                for (Ogre::Pass* pass : technique->getPasses())
                    pass->_recalculateHash();
        }
    }

    Ogre::SceneManager& mScene;
    std::string mMaterial;
    bool mFirst;
    Ogre::Pass::HashFunc* mPrevious;
};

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

// Every kind of picture against the pictures kept from before the read-back was made cheaper.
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
        EXPECT_TRUE(showsTheKeptPicture(pixmap.toImage(), fixture(name))) << name.toStdString();
    }
}

// The room around the board, its walls and floor lit, seen by each view of the layout, against
// the pictures kept from before the room shared the boards' shader program.
TEST_F(Picture, TheRoomInEveryViewShowsThePixelsItShowedBefore)
{
    project->set({400, 300, 250});
    project->showWalls(true);
    project->update(render::Object::AllPending);
    layout->setViewMode(project.get());
    struct Row
    {
        int view;
        Ogre::Vector3 direction; // zero: the view's own
    };
    const Row rows[] = {{0, Ogre::Vector3::ZERO},   {1, Ogre::Vector3::ZERO},       {2, Ogre::Vector3::ZERO},
                        {3, Ogre::Vector3::ZERO},   {3, Ogre::Vector3(1, -1, 1)},   {3, Ogre::Vector3(-1, -2, -1)},
                        {3, Ogre::Vector3(0, -1, -1)}};
    int n = 0;
    for (const Row& row : rows) {
        const QString name = QStringLiteral("room-%1.png").arg(n++);
        OgreView* shown = view(row.view);
        if (row.direction != Ogre::Vector3::ZERO)
            shown->rotateTo(row.direction.normalisedCopy());
        shown->fitToObject();
        QPixmap pixmap;
        shown->render(pixmap);
        EXPECT_TRUE(showsTheKeptPicture(pixmap.toImage(), fixture(name))) << name.toStdString();
    }
}

// A picture with boxes is the same whichever of lines and faces the engine draws first: an
// assembly's box line shows across the face of a board that lies in its plane, and in a side
// picture a board is outlined on every side.
TEST_F(Picture, PicturesShowTheSameLinesWhicheverPassTheEngineDrawsFirst)
{
    struct Row
    {
        const char* name;
        render::Object* target;
        bool boardAtTheBoxCorner;
    };
    const QColor outline(51, 51, 51);
    for (const Row& row : {Row{"board", board.get(), false}, Row{"assembly", assembly.get(), true}}) {
        if (row.boardAtTheBoxCorner) {
            // The board stands out of the box, its faces in the planes of the box's.
            assembly->set({30, 30, 30});
            assembly->update(render::Object::AllPending);
            board->setPosition(0, 0, 0);
            board->update(render::Object::AllPending);
        }
        for (int i = 0; i < 4; ++i) {
            OgreView* shown = view(i);
            SCOPED_TRACE(std::string(row.name) + ", view type " + std::to_string(shown->viewType()));
            std::vector<QImage> pictures;
            for (const bool outlinesFirst : {true, false}) {
                const PassOrder order(*perspective->sceneManager(), "SystemProjectContourMaterial", outlinesFirst);
                QPixmap pixmap;
                shown->render(pixmap, row.target, 1.0f, 1.0f, 1.0f, 120, 90, false, true);
                pictures.push_back(pixmap.toImage());
            }
            EXPECT_TRUE(pictures[0] == pictures[1]);
            // A perspective picture outlines no board: its shading tells the faces apart.
            if (row.boardAtTheBoxCorner || shown->viewType() == View::VT_PERSPECTIVE)
                continue;
            const QImage& image = pictures[0];
            const QRect box = drawnBox(image, Qt::white);
            ASSERT_GE(box.width(), 4);
            ASSERT_GE(box.height(), 4);
            EXPECT_EQ(unlike(image, box.topLeft(), box.topRight(), outline), 0);
            EXPECT_EQ(unlike(image, box.topRight(), box.bottomRight(), outline), 0);
            EXPECT_EQ(unlike(image, box.bottomLeft(), box.bottomRight(), outline), 0);
            EXPECT_EQ(unlike(image, box.topLeft(), box.bottomLeft(), outline), 0);
        }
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
