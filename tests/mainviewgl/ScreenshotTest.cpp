// Pictures of one item off screen through a layout's views, on GL3+ under Xvfb.

#include "../views/ViewFixture.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/ViewUtils.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"

#include <cstdlib>

namespace {

using render::View;

// Uses margins and not an exact colour, as lighting shades the board. (180, 60, 50) passes with
// leads of 120 and 130; (255, 200, 200) fails, as 55 is too little.
bool isRed(const QColor& c)
{
    return c.red() > 100 && c.red() - c.green() > 60 && c.red() - c.blue() > 60;
}

bool isWhite(const QColor& c)
{
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

class Screenshot : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 600, 400);
        layout->setViewMode(assembly.get());
        // The perspective view is found by its type, so the tests do not depend on the order of
        // the views.
        for (View* candidate : layout->views())
            if (candidate->viewType() == View::VT_PERSPECTIVE)
                perspective = static_cast<render::OgreView*>(candidate);
        ASSERT_NE(perspective, nullptr);
    }

    render::OgreView* perspective = nullptr;
};

} // namespace

TEST_F(Screenshot, ShowsTheBoardOverWhiteAtTheAskedSizeAndPutsTheViewBack)
{
    // The grid is on before the picture is taken, so a grid drawn into it could spoil the white
    // corner checked below. Afterwards the grid is off.
    perspective->showGrid(true);
    const QPixmap picture = ViewUtils::getScreenshot(board.get(), layout.get(), QSize(512, 512));
    ASSERT_EQ(picture.size(), QSize(512, 512));
    const QImage image = picture.toImage();
    // A pixel near the corner shows the background, the one at the centre the board.
    EXPECT_TRUE(isWhite(image.pixelColor(2, 2))) << image.pixelColor(2, 2).name().toStdString();
    EXPECT_TRUE(isRed(image.pixelColor(256, 256))) << image.pixelColor(256, 256).name().toStdString();
    EXPECT_EQ(perspective->getViewTarget(), assembly.get());
    EXPECT_EQ(perspective->viewType(), View::VT_PERSPECTIVE);
    EXPECT_FALSE(perspective->gridShown());
    EXPECT_TRUE(perspective->dimLinesShown());
}

TEST_F(Screenshot, ANullObjectOrAnEntityWithoutRenderObjectGivesANullPicture)
{
    EXPECT_TRUE(ViewUtils::getScreenshot(static_cast<render::Object*>(nullptr), layout.get(), QSize(64, 64)).isNull());
    // This board belongs to a model assembly but has no entry in the registry, so there is nothing
    // to draw.
    CAssembly unregistered;
    auto* side = new CBoard;
    unregistered.insertBoard(side, -1);
    EXPECT_TRUE(ViewUtils::getScreenshot(side, layout.get(), QSize(64, 64)).isNull());

    ItemIdentifier identifier;
    ASSERT_TRUE(side->getIdentifier(&identifier));
    // The same board now leads to the fixture's render board, and the picture comes out at the
    // asked size. The entry is removed at the end because the registry is shared and would outlast
    // the test.
    GraphicsHolder::m_instance.insertItem(identifier, board.get());
    EXPECT_EQ(ViewUtils::getScreenshot(side, layout.get(), QSize(64, 48)).size(), QSize(64, 48));
    GraphicsHolder::m_instance.deleteItem(identifier);
}
