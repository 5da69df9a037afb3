// The hole preview painted offscreen: where the face lands, its fill, mirrored faces, clipped
// holes, the size dimensions shown, and the wheel zoom.

#include "../model/ProjectFixture.h"

#include "Widgets/HolePreview/HolePreview.h"

#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "commands/CController.h"

#include <QCoreApplication>
#include <QImage>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Widgets::HolePreview;

// Pixel tests compare whole QRgb values. qRgb sets alpha to 255 and an RGB32 image reports alpha
// as 255 too, so plain equality is enough.
const QRgb kRed = qRgb(255, 0, 0);

class HolePreviewTest : public ::testing::Test
{
protected:
    // The controller comes from a static getter, so its model outlives a single test. Each test
    // therefore begins with newModel, and the board has to be in an assembly of the current
    // project before the preview is given it.
    void SetUp() override
    {
        controller = CController::getController();
        controller->newModel();
        auto* project = new CProject;
        auto* assembly = new CAssembly;
        assembly->setDimensions({1000, 1000, 1000});
        project->insertAssembly(assembly, -1);
        // Thick along its depth: the face is 400 wide (its width) and 200 high (its height).
        board = fixture::board("Panel", eDepth, {200, 400, 18});
        assembly->insertBoard(board, -1);
        controller->accessModel()->setCurrentProject(project);
        // 460 x 260 leaves 30 pixels around a 400 x 200 face at scale 1. The offsets in at() rest
        // on this size, so a change here must be matched there.
        preview.resize(460, 260);
    }

    void TearDown() override { controller->newModel(); }

    QImage paint()
    {
        preview.update();
        return preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A face point (B, A) at scale 1, for the 400 x 200 face centred in 460 x 260.
    static QPoint at(int b, int a) { return QPoint(30 + b, 230 - a); }

    // How many pixels of the rectangle around a face point differ from the face's red.
    static int marksAround(const QImage& image, int b, int a, int halfWidth, int halfHeight)
    {
        // Both loops include their end values: half sizes 3 and 4 examine 7 x 9 = 63 pixels.
        int marks = 0;
        const QPoint centre = at(b, a);
        for (int x = centre.x() - halfWidth; x <= centre.x() + halfWidth; ++x) {
            for (int y = centre.y() - halfHeight; y <= centre.y() + halfHeight; ++y)
                marks += image.pixel(x, y) != kRed ? 1 : 0;
        }
        return marks;
    }

    bool wheel(int delta)
    {
        QWheelEvent event(QPointF(200, 100), preview.mapToGlobal(QPoint(200, 100)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // A new QEvent counts as accepted. Clearing that first makes a true result mean that the
        // wheel was really taken, which the zoom loops use as their stop signal.
        event.ignore();
        QCoreApplication::sendEvent(&preview, &event);
        return event.isAccepted();
    }

    CController* controller = nullptr;
    CBoard* board = nullptr;
    // As a member, the preview is destroyed only after TearDown, so it still has its board set
    // when newModel runs.
    HolePreview preview;
};

TEST_F(HolePreviewTest, AFaceTwiceAsWideAsHighFillsTheWidgetCentredAndRedWithoutMaterial)
{
    preview.setBoard(board);
    const QImage image = paint();
    EXPECT_EQ(image.pixel(at(200, 100)), kRed);
    EXPECT_EQ(image.pixel(at(2, 2)), kRed);
    EXPECT_EQ(image.pixel(at(397, 197)), kRed);
    for (const QPoint& outside : {at(-5, 100), at(405, 100), at(200, -5), at(200, 205)})
        EXPECT_NE(image.pixel(outside), kRed) << outside.x() << "," << outside.y();
}

TEST_F(HolePreviewTest, ABoardThatIsGonePaintsNothing)
{
    // Taken before a board is set, this is the reference for an empty widget of the same size.
    const QImage blank = paint();
    preview.setBoard(board);
    EXPECT_NE(paint(), blank);
    // The project is replaced without telling the preview, which must notice by itself that its
    // board is no longer there.
    controller->accessModel()->setCurrentProject(new CProject);
    EXPECT_EQ(paint(), blank);
}

TEST_F(HolePreviewTest, AWidgetUnderSixtyPixelsPaintsNothing)
{
    preview.setBoard(board);
    preview.resize(59, 200);
    // QImage equality includes the size, so the empty reference needs the same 59 x 200.
    HolePreview empty;
    empty.resize(59, 200);
    EXPECT_EQ(paint(), empty.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(HolePreviewTest, TheSecondSurfaceOfABoardThickAlongItsWidthIsMirrored)
{
    CBoard* side = fixture::board("Side", eWidth, {200, 18, 400});
    // A trapezoid: the far corner moved in, so the face is not symmetric.
    int id = -1;
    side->getControlPointByNumber(2, id)->setLocationX(100);
    static_cast<CAssembly*>(board->getParent())->insertBoard(side, -1);
    preview.setBoard(side);
    preview.setSelectedFaceIndex(0);
    const QImage first = paint();
    preview.setBoard(side);
    preview.setSelectedFaceIndex(1);
    const QImage second = paint();
    int differences = 0;
    // Samples run over b = 10, 30 ... 370 and are compared with 400 - b, so b = 10 on the second
    // face is checked against 390 on the first.
    for (int b = 10; b < 390; b += 20) {
        for (int a = 10; a < 190; a += 20) {
            EXPECT_EQ(second.pixel(at(b, a)), first.pixel(at(400 - b, a))) << b << "," << a;
            differences += first.pixel(at(b, a)) != first.pixel(at(400 - b, a)) ? 1 : 0;
        }
    }
    EXPECT_GT(differences, 0) << "the face itself is not symmetric";
}

TEST_F(HolePreviewTest, HolesAreCutAtTheFace)
{
    preview.setBoard(board);
    // Position arguments go A first, then B, the reverse of at(b, a): 380 lies along the 400 wide
    // side. The samples below sit 10 inside the face's edge and 4 beyond it.
    preview.addFixedHole(eRectangularHole, 80, 380, 40, 20);
    const QImage image = paint();
    const QRgb gray = qRgb(0xa0, 0xa0, 0xa4);
    EXPECT_EQ(image.pixel(at(390, 90)), gray);
    EXPECT_NE(image.pixel(at(404, 90)), gray);
}

TEST_F(HolePreviewTest, SizeDimensionsShowOnlyForSizesAboveZero)
{
    preview.setBoard(board);
    const auto marks = [&](HoleType type, double width, double height, int b, int a) {
        preview.setHoleType(type, false);
        preview.setHolePositionAndDimensions(100, 200, width, height);
        return marksAround(paint(), b, a, 3, 4);
    };
    // "D" stands above a round hole: at A + (D + 20) / 2 + 10.
    EXPECT_GT(marks(eRoundHole, 30, 30, 200, 100 + 25 + 10), 0);
    // With D = 0 the label would stand at 100 + (0 + 20) / 2 + 10 = 120, so that is where nothing
    // may be drawn.
    EXPECT_EQ(marks(eRoundHole, 0, 0, 200, 100 + 10 + 10), 0);
    // "W" below a rectangle, beside the dashed guide at B; "H" left of it.
    const auto besideGuide = [&](double width, double height) {
        preview.setHoleType(eRectangularHole, false);
        preview.setHolePositionAndDimensions(100, 200, width, height);
        const QImage image = paint();
        // The two windows cover b = 193 to 197 and 203 to 207. The gap between them keeps the
        // guide at 200 from being counted as part of the letter.
        return marksAround(image, 200 - 5, 100 - 18, 2, 4) + marksAround(image, 200 + 5, 100 - 18, 2, 4);
    };
    EXPECT_GT(besideGuide(20, 40), 0);
    EXPECT_EQ(besideGuide(0, 40), 0);
    EXPECT_GT(marks(eRectangularHole, 0, 40, 200 - 18, 100 + 20), 0);
    EXPECT_EQ(marks(eRectangularHole, 20, 0, 200 - 18, 100 + 20), 0);
}

TEST_F(HolePreviewTest, WheelZoomStopsAtFiveAndReturnsToTheUnzoomedDrawing)
{
    preview.setBoard(board);
    const QImage unzoomed = paint();
    int steps = 0;
    // The limit of 100 ends the loop even if the widget never refuses a notch; the range check
    // below then fails instead of the test hanging.
    while (wheel(120) && steps < 100)
        ++steps;
    EXPECT_GE(steps, 40);
    EXPECT_LE(steps, 41);
    const QImage atFive = paint();
    EXPECT_NE(atFive, unzoomed);
    EXPECT_FALSE(wheel(120));
    EXPECT_EQ(paint(), atFive);

    steps = 0;
    while (wheel(-120) && steps < 100)
        ++steps;
    EXPECT_GE(steps, 40);
    EXPECT_LE(steps, 41);
    // Equality of the whole image demands that zooming out ends exactly at the starting scale,
    // with no remainder left from the many steps.
    EXPECT_EQ(paint(), unzoomed);
    EXPECT_FALSE(wheel(0)) << "no vertical delta zooms out, and there is nothing left to zoom out";
}

} // namespace
