// The splash screen's size, cells and running-stage text, read back from its pixels.

#include "Application/ApplicationInitializer.h"
#include "Shell/ShellResources.h"
#include "ui/misc/PVSplashScreen.h"

#include <QImage>

#include <gtest/gtest.h>

namespace
{
// Checks the splash screen by drawing it into an image and comparing single pixels with the three
// stage colours. The fixture appends the initializer's stages, and the tests move through them
// with startStage and finishStage. The cells lie in a row below the picture, with the name of the
// running stage under them.
const QColor kPending(255, 255, 255);
const QColor kRunning(175, 175, 175);
const QColor kDone(0, 178, 255);
constexpr int kImageWidth = 600;
constexpr int kImageHeight = 363;
// The step from one cell to the next. The cell itself is taken as 12 pixels wide, which leaves a
// gap of 8.
constexpr int kCellSize = 20;

class Splash : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initShellResources();
        for (const QString& name : ApplicationInitializer::stageNames())
            splash.appendStage(name);
    }

    QImage picture() { return splash.grab().toImage(); }

    // The middle of stage's cell.
    static QPoint cellCentre(int stage) { return QPoint(8 + 6 + stage * kCellSize, 371 + 6); }

    // Whether any pixel of the text strip below the cells is white.
    bool showsText()
    {
        const QImage image = picture();
        // Starts at 391, below the cells, because a pending cell is white as well and would pass
        // for text. The last row and column are left out.
        for (int y = 371 + 12 + 8; y < image.height() - 1; ++y) {
            for (int x = 8; x < image.width() - 1; ++x) {
                if (image.pixelColor(x, y) == Qt::white)
                    return true;
            }
        }
        return false;
    }

    PVSplashScreen splash;
};

TEST(SplashWithoutStages, IsExactlyTheImage)
{
    initShellResources();
    PVSplashScreen splash;
    EXPECT_EQ(splash.size(), QSize(kImageWidth, kImageHeight));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::SplashScreen));
}

TEST_F(Splash, ElevenStagesMakeOneRowWhoseFirstCellStartsAt8And371)
{
    EXPECT_EQ(ApplicationInitializer::stageNames().size(), 11);
    EXPECT_EQ(splash.width(), kImageWidth);
    // Picture, cell step and two margins make 399. The height must exceed that to leave room for
    // the text.
    EXPECT_GT(splash.height(), kImageHeight + kCellSize + 8 + 8);
    const QImage image = picture();
    // Each pair of checks tests a pixel just inside the cell and its neighbour just outside, which
    // fixes the left edge at 8 and the top at 371.
    EXPECT_EQ(image.pixelColor(8, 377), kPending);
    EXPECT_NE(image.pixelColor(7, 377), kPending);
    EXPECT_EQ(image.pixelColor(14, 371), kPending);
    EXPECT_NE(image.pixelColor(14, 370), kPending);
    EXPECT_EQ(image.pixelColor(cellCentre(10)), kPending);
    EXPECT_NE(image.pixelColor(cellCentre(11)), kPending);
    EXPECT_NE(image.pixelColor(14, 371 + kCellSize + 6), kPending) << "a second row";
}

TEST_F(Splash, StartingAStageMarksTheEarlierOnesDoneAndShowsItsName)
{
    EXPECT_FALSE(showsText());
    splash.startStage(0);
    // Stages 1 and 2 were never started or finished, yet starting 3 must mark them done.
    splash.startStage(3);
    const QImage image = picture();
    for (int stage = 0; stage < 3; ++stage)
        EXPECT_EQ(image.pixelColor(cellCentre(stage)), kDone) << stage;
    EXPECT_EQ(image.pixelColor(cellCentre(3)), kRunning);
    for (int stage = 4; stage < 11; ++stage)
        EXPECT_EQ(image.pixelColor(cellCentre(stage)), kPending) << stage;
    EXPECT_TRUE(showsText());
}

TEST_F(Splash, FinishingTheLastStageLeavesNoRunningStageAndNoText)
{
    splash.startStage(10);
    EXPECT_TRUE(showsText());
    splash.finishStage(10);
    const QImage image = picture();
    for (int stage = 0; stage < 11; ++stage)
        EXPECT_EQ(image.pixelColor(cellCentre(stage)), kDone) << stage;
    EXPECT_FALSE(showsText());
}

TEST_F(Splash, IndicesOutOfRangeChangeNothing)
{
    splash.startStage(2);
    const QImage before = picture();
    // The values next to the valid range of 0 to 10 on either side.
    for (int index : {-1, 11}) {
        splash.startStage(index);
        splash.finishStage(index);
    }
    EXPECT_EQ(picture(), before);
}

TEST_F(Splash, ClearGoesBackToTheImageAndTakesNewStages)
{
    splash.clear();
    EXPECT_EQ(splash.size(), QSize(kImageWidth, kImageHeight));
    // Index 0 shows that clear also restarts the numbering.
    EXPECT_EQ(splash.appendStage(QStringLiteral("only")), 0);
    EXPECT_GT(splash.height(), kImageHeight);
}
}
