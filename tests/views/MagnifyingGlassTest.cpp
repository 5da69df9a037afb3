/*
 * Checks the magnifying glass: when its texture is made and dropped, where its framed picture
 * shows and how the M key switches it. The glass is a single shared instance that follows the view
 * last under the pointer, so the tests forget the views where an earlier position would matter. It
 * makes its texture on a pointer move while active, at the size of that view's render window, and
 * drops it when switched off.
 */
#include "ViewFixture.h"

#include "Views/MagnifyingGlass.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace {

using render::MagnifyingGlass;
using render::OgreView;

// The limit of 240 keeps the view's background out: (230, 230, 250) fails on red and green.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

class Magnifier : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 800, 600);
        layout->setViewMode(assembly.get());
        top = view(0);
        front = view(1);
        for (int i = 0; i < 4; ++i)
            view(i)->initializeOverlay();
    }

    void TearDown() override
    {
        // The glass outlives the test, so it is switched off while the views still exist, and the
        // next test starts with it off.
        glass.setActive(false);
        ViewTest::TearDown();
    }

    static Ogre::TexturePtr texture()
    {
        return Ogre::TextureManager::getSingleton().getByName("MagnifyingGlassTexture", Ogre::RGN_DEFAULT);
    }

    MagnifyingGlass& glass = MagnifyingGlass::instance();
    OgreView* top = nullptr;
    OgreView* front = nullptr;
};

TEST_F(Magnifier, TheTextureIsMadeOnTheFirstMoveKeptWithinTheViewAndRemadeOnResize)
{
    // A remembered pointer position would give the glass a view to work for as soon as it is
    // switched on.
    glass.forgetView(top);
    glass.forgetView(front);
    EXPECT_TRUE(glass.setActive(true));
    EXPECT_FALSE(texture()) << "no pointer over a view yet";

    EXPECT_TRUE(glass.mouseMove(top, 50, 40));
    ASSERT_TRUE(texture());
    Ogre::RenderTarget* target = glass.renderTarget();
    EXPECT_EQ(target->getWidth(), top->getRenderWindow()->getWidth());
    EXPECT_EQ(target->getHeight(), top->getRenderWindow()->getHeight());
    glass.mouseMove(top, 60, 45);
    EXPECT_EQ(glass.renderTarget(), target) << "the same view of the same size keeps its texture";

    layout->resize(600, 500);
    // The resize has to reach the views' render windows before the next move compares their size
    // with the texture's.
    QCoreApplication::processEvents();
    glass.mouseMove(top, 60, 45);
    ASSERT_TRUE(glass.renderTarget());
    EXPECT_EQ(glass.renderTarget()->getWidth(), top->getRenderWindow()->getWidth());

    glass.setActive(false);
    EXPECT_FALSE(texture());
    EXPECT_FALSE(glass.mouseMove(top, 60, 45));
    EXPECT_FALSE(texture()) << "moves while off make nothing";
}

TEST_F(Magnifier, TheFramedRectangleShowsAroundThePointerOnlyInItsViewAndNeverInItsOwnPicture)
{
    // The pointer goes to the middle, so that the picture and its frame fit without being pushed
    // inwards at an edge.
    const int x = int(top->getRenderWindow()->getWidth() / 2);
    const int y = int(top->getRenderWindow()->getHeight() / 2);
    glass.setActive(true);
    glass.mouseMove(top, x, y);

    const QImage shown = grab(top);
    // The frame is one pixel outside the 200 x 140 picture centred on the pointer.
    EXPECT_TRUE(isWhite(shown.pixel(x - 101, y))) << "left frame edge";
    // With x = 200 the picture covers columns 100 to 299, so its frame lies on columns 99 and 300.
    EXPECT_TRUE(isWhite(shown.pixel(x + 100, y))) << "right frame edge";

    const QImage other = grab(front);
    EXPECT_FALSE(isWhite(other.pixel(int(other.width() / 2) - 101, int(other.height() / 2))))
            << "another view shows no magnifier";

    // The enlarged picture itself holds the view without the rectangles.
    Ogre::HardwarePixelBufferSharedPtr buffer = texture()->getBuffer();
    // The image and the pixel box share one byte order and four bytes a pixel, so the texture can
    // be copied straight into the image's memory.
    QImage picture(int(buffer->getWidth()), int(buffer->getHeight()), QImage::Format_RGBA8888);
    buffer->blitToMemory(Ogre::PixelBox(buffer->getWidth(), buffer->getHeight(), 1, Ogre::PF_BYTE_RGBA, picture.bits()));
    EXPECT_FALSE(isWhite(picture.pixel(x - 101, y)));
    EXPECT_NEAR(qBlue(picture.pixel(2, 2)), qBlue(shown.pixel(2, 2)), 9) << "the view's background";
    EXPECT_NEAR(qRed(picture.pixel(2, 2)), qRed(shown.pixel(2, 2)), 9);
}

TEST_F(Magnifier, TheMKeySwitchesItAndThePointerOverAViewFeedsIt)
{
    glass.forgetView(top);
    glass.forgetView(front);
    QTest::keyClick(front, Qt::Key_M);
    ASSERT_TRUE(glass.isActive());
    QTest::mouseMove(front->windowHandle(), {60, 50});
    ASSERT_NE(glass.renderTarget(), nullptr) << "the view's pointer move made the texture";
    EXPECT_EQ(glass.renderTarget()->getWidth(), front->getRenderWindow()->getWidth());
    // With Ctrl held the same key must leave the glass as it is.
    QTest::keyClick(front, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(glass.isActive()) << "only M alone switches it";
    QTest::keyClick(front, Qt::Key_M);
    EXPECT_FALSE(glass.isActive());
    EXPECT_EQ(glass.renderTarget(), nullptr);
}

} // namespace
