// What a board with a wood-like picture and a board of plain colour look like in the perspective
// view, against pictures of the same scene kept in fixtures/ (made before the engine filtered
// only pictures anisotropically): within a small tolerance, so that cheaper filtering never
// shows. PV_WRITE_LOOK writes the pictures there instead.
#include "ViewFixture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>
#include <string>

namespace {

using render::Material;

// Stripes across, two pixels a step, like grain.
QPixmap grain()
{
    QPixmap picture(64, 64);
    QPainter painter(&picture);
    for (int y = 0; y < 64; y += 2)
        painter.fillRect(0, y, 64, 2, y % 4 == 0 ? QColor(150, 100, 50) : QColor(230, 190, 130));
    return picture;
}

QString fixture(const char* name)
{
    return QStringLiteral(PV_TEST_DATA_DIR) + "/fixtures/" + name;
}

// Pixels whose channels differ by more than the tolerance.
int differing(const QImage& a, const QImage& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance
                || std::abs(p.blue() - q.blue()) > tolerance)
                ++count;
        }
    }
    return count;
}

class BoardLook : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The same light as the kept pictures were made under.
        engine->setMainLightColor(Ogre::ColourValue(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1));
        board->resetTemporaryColorMaterial();
    }

    // The perspective view's picture of the board, compared with the kept one of that name.
    void expectLooksAsKept(const char* name)
    {
        board->update(render::Object::AllPending);
        showLayout(false, 400, 300);
        layout->setViewMode(assembly.get());
        auto* perspective = view(3);
        ASSERT_EQ(perspective->viewType(), render::View::VT_PERSPECTIVE);
        perspective->requestUpdate();
        const QImage shown = grab(perspective).convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIsSet("PV_WRITE_LOOK")) {
            QDir().mkpath(fixture(""));
            ASSERT_TRUE(shown.save(fixture(name)));
            return;
        }
        const QImage kept(fixture(name));
        ASSERT_EQ(kept.size(), shown.size()) << name;
        // Rounding of the filters may move single pixels a few levels, never the picture.
        EXPECT_LE(differing(kept.convertToFormat(QImage::Format_RGB32), shown, 6), shown.width() * shown.height() / 200)
            << name;
    }
};

TEST_F(BoardLook, AWoodPictureLooksAsItDid)
{
    ASSERT_TRUE(engine->createTexture("LookGrain.png", grain()));
    engine->createMaterial("LookGrain", Material::MT_DEFAULT, "LookGrain.png", 0);
    // These tests draw on Mesa's llvmpipe, where anisotropic sampling would triple a frame.
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("LookGrain");
    ASSERT_TRUE(material);
    const Ogre::TextureUnitState* unit = material->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    EXPECT_EQ(unit->getTextureFiltering(Ogre::FT_MIN), Ogre::FO_LINEAR) << "trilinear on software GL";
    EXPECT_EQ(unit->getTextureFiltering(Ogre::FT_MIP), Ogre::FO_LINEAR);
    board->setMaterial("LookGrain", {20, 20}, 0.3f, Ogre::Vector2::ZERO);
    expectLooksAsKept("textured-board.png");
}

TEST_F(BoardLook, APlainColourLooksAsItDid)
{
    engine->createMaterial("LookPlain", Material::MT_DEFAULT, Ogre::ColourValue(0.2f, 0.5f, 0.8f, 1), 0);
    board->setMaterial("LookPlain", {1, 1}, 0, Ogre::Vector2::ZERO);
    expectLooksAsKept("plain-board.png");
}

} // namespace
