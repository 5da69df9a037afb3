// Dimension lines made with the mouse in the workspace's views: Tools > Shop Drawing > New
// opens a drawing in the top-left view turned to Front, a Size press on a board's top edge, a
// move and the release store one line that the view draws with its label, and the line comes
// back at the same vertices when the saved project is opened again; lines are moved and
// deleted, Locations join points, a deleted hole takes its line along and its undo brings both
// back, and the project picture shows the lines.

#include "EngineWorkspaceFixture.h"
#include "PixelCount.h"
#include "ViewPicture.h"

#include "../projects/ApplicationDatabase.h"

#include "MainView/DimensionDialogs.h"
#include "MainView/DimensioningToolbarServices.h"
#include "MainView/IDimensionDialogs.h"
#include "MainView/IDimensioningToolbar.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDimensionLine.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Persistence/EntityTreePersistence.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/CNestedCommands.h"
#include "ui/drawing-reports/shop-drawings/DrawingCell.h"

#include "Views/DimensioningCoordinator.h"
#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/OgreView.h"
#include "Views/OgreViewHelpers.h"
#include "Views/OgreViewTitle.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Drives the workspace window with synthesized mouse and key events and checks a dimension line
// where it lives: in the drawing of the model, in the items of the view's tool, and in the pixels
// or overlay lines of a rendered frame. The fixture puts in a tool bar and dialogs that answer at
// once, so nothing waits for a user, then saves a small project and opens it from the database. A
// test calls openCabinet first, then opens a drawing, and only then asks tool() for items. Points
// are given in model axes and become widget pixels in pixelOf at the moment they are needed.
const ItemIdentifier kCabinet(0, eAssemblyItem);
// The panel's front face is 600 wide and 400 high.
constexpr float kWidth = 600;
constexpr float kHeight = 400;
// How far above the top edge the pointer leaves the line, in widget pixels.
constexpr int kLift = 40;

// The tool bar of a cell as the form drives it; its own buttons are tested with it.
class CellToolbar : public IDimensioningToolbar
{
public:
    using IDimensioningToolbar::IDimensioningToolbar;
    // The tool has to be handed over before close() runs, because close() asks it for the number
    // of its view without checking the pointer.
    void setDimCoord(render::IDimensioningCoordinator* coordinator) override { tool = coordinator; }
    void enableShowMode(bool) override {}
    void setWireframeChecked(bool) override {}
    // Answering No keeps a message box from stopping the test; a test that wants the drawing kept
    // calls saveDimension itself.
    int askToSaveDim() override { return QMessageBox::No; }
    void close() override { emit notifyCloseDimMode(tool->getSelfNum()); }
    void dimensionSaved() override {}

    render::IDimensioningCoordinator* tool = nullptr;
};

// The drawing's name as the naming dialog would propose it; no stored drawing to choose.
class NamingDialogs : public IDimensionDialogs
{
public:
    // The name is built on the base name the caller passes in, so a drawing of "Cabinet" becomes
    // "Cabinet_Front_1", which the save test expects.
    std::optional<QString> getDimName(int, const QString& baseName, const QString&, const QString&, QWidget*) override
    {
        return baseName + QStringLiteral("_Front_1");
    }
    int drawingsCount(int) override { return 0; }
    std::optional<int> selectDrawing(int, QWidget*) override { return std::nullopt; }
    void runShopDrawings() override {}
};

// The pixels of the dimension colour.
int dimensionPixels(const QImage& image, const QRect& area)
{
    // Green and blue must be low as well, so a line pixel blended with a light background, such as
    // (220, 110, 110), is not counted while (200, 30, 30) is. The counts are therefore only
    // compared with a count taken before the line was there, with a margin.
    return countPixels(image, area, [](const QColor& pixel) {
        return pixel.red() > 120 && pixel.green() < 60 && pixel.blue() < 60;
    });
}

class DimensioningInTheWorkspace : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        // The services, the tool bar factory and the dialogs are installed before the base SetUp,
        // so whatever it creates already finds them.
        tools = std::make_unique<render::ViewTools>();
        render::ViewServices::install(nullptr, tools.get());
        toolbars = std::make_unique<DimensioningToolbarScope>(
            [](QWidget* parent) -> IDimensioningToolbar* { return new CellToolbar(parent); });
        DimensionDialogs::install(&dialogs);
        EngineWorkspaceFixture::SetUp();
    }

    void TearDown() override
    {
        // The base fixture goes down first, while the tools and dialogs it may still use are in
        // place. The services are then told to forget the tools before the tools are destroyed, so
        // no installed pointer outlives its object.
        EngineWorkspaceFixture::TearDown();
        DimensionDialogs::install(nullptr);
        toolbars.reset();
        render::ViewServices::install(nullptr, nullptr);
        tools.reset();
    }

    // "Shop" with the assembly "Cabinet" holding the panel "Back", facing the front.
    void openCabinet()
    {
        const int customer = application.addCustomer("Smith");
        auto shop = std::make_unique<CProject>();
        shop->setName("Shop");
        shop->setProjectDimension({3000, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        // The sizes run height, width, depth: the panel below gets {400, 600, 18}, so it covers
        // the cabinet's whole front and is 18 thick. Points passed to pixelOf run in another
        // order, across, depth, up, so the top right corner is {600, 0, 400}.
        cabinet->setDimensions({kHeight, kWidth, 300});
        shop->insertAssembly(cabinet, -1);
        auto* back = new CBoard;
        back->setName("Back");
        back->setAABB({0, 0, 0}, {kHeight, kWidth, 18}, eDepth, 0, nullptr, nullptr);
        cabinet->insertBoard(back, -1);
        // The hole goes into the project before it is saved, so a test must set withHole before it
        // calls openCabinet; setting it later has no effect.
        if (withHole) {
            auto* hole = new CHole;
            hole->setHoleType(eRoundHole);
            hole->setCoordinates(kHoleCentre);
            hole->setDimensions({40, 40, 5});
            hole->setDiameter(40);
            hole->setDepthVal(5);
            int id = -1;
            back->getSurfaceByNumber(0, id)->insertHole(hole, -1);
        }
        // The project built here only feeds the database and is destroyed when this function
        // returns. The window loads its own copy by id, so tests look boards, surfaces and holes
        // up through model() and never keep pointers from here.
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        projectId = shop->getId();
        resizeWindow(1400, 900);
        showWindow();
        openProject();
    }

    void openProject()
    {
        // Used for the first opening and again to read a saved project back. Pending events are
        // run after the load and after the level change, so views have reacted before a test
        // measures anything. Stepping to the assembly level makes the cabinet the thing that a new
        // drawing belongs to.
        window->loadProjectById(projectId, false);
        QCoreApplication::processEvents();
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kCabinet, false),
                                               nullptr));
        QCoreApplication::processEvents();
    }

    void newShopDrawing()
    {
        // The action is found by its object name and triggered as the menu would do it. A failed
        // assertion here leaves only this helper, not the test, which is why several tests check
        // tool() for null right afterwards.
        auto* action = window->findChild<QAction*>(QStringLiteral("miNewShopDrawing"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        QCoreApplication::processEvents();
    }

    OgreViewLayout* layout() const { return central->mainViewForm()->layout(); }
    render::OgreView* view() const { return layout()->getTopLeftView(); }
    render::DimensioningCoordinator* tool() const
    {
        // Gives null both when the view has no coordinator and when it has one of another type. It
        // is looked up anew on each call, so it follows whichever view stands top left.
        return dynamic_cast<render::DimensioningCoordinator*>(view()->dimensioningCoordinator());
    }
    CDimensionDrawing* openDrawing() const
    {
        // A missing collection counts as id -1, so the second line returns null before the
        // collection is used. A negative id likewise means that no drawing is open in this view.
        CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model());
        const int id = drawings ? drawings->openDrawingPerView.at(static_cast<std::size_t>(view()->viewNumber())) : -1;
        return id < 0 ? nullptr : dynamic_cast<CDimensionDrawing*>(drawings->getDimensionDrawingByID(id));
    }

    // The widget position of a point of the cabinet (model axes).
    QPoint pixelOf(const Ogre::Vector3& point) const
    {
        // The camera is updated first so that the projection matches its present position and
        // zoom. The projected point is in device pixels counted from the bottom, while Qt wants
        // widget pixels counted from the top: with a ratio of 2 and a viewport 800 high, (300,
        // 500) becomes (150, (800 - 500) / 2) = (150, 150).
        view()->getViewCamera()->update();
        const Ogre::Vector2 p = render::OgreViewHelpers::projectToScreen(
            render::toRenderFrame(point), view(), render::OgreViewHelpers::getMVP(view()));
        const double ratio = view()->devicePixelRatioF();
        const int height = view()->getViewport()->getActualHeight();
        return QPoint(static_cast<int>(std::lround(p.x / ratio)), static_cast<int>(std::lround((height - p.y) / ratio)));
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        // The pointer travels in four steps, so the tool sees a drag and not a jump: from y 100 to
        // y 60 the moves arrive at 90, 80, 70 and 60. Each move names no button as its cause but
        // reports the left one as held, as Qt does during a drag.
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view(), &move);
        }
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }

    QImage grab() const { return viewPicture(*view()); }

    // The dimension lines the view's overlay drew in a fresh frame.
    std::vector<render::OgreDimensionOverlayElement::LineDimension> drawnLines() const
    {
        // The picture itself is thrown away; taking it makes the view render, which brings the
        // overlay's list up to date. Without it the list could still describe the frame before the
        // last change.
        grab();
        auto* layer = dynamic_cast<render::OgreViewTitle*>(view()->titleOverlay());
        return layer ? layer->dimensionElement()->dimensionLines()
                     : std::vector<render::OgreDimensionOverlayElement::LineDimension>();
    }

    // The band above the panel's top edge where the line and its label stand, in window pixels.
    QRect bandAboveTheTop() const
    {
        // Grabbed pictures are in device pixels, so the widget positions are scaled by the ratio.
        // With a ratio of 1 and a top edge from (100, 300) to (700, 300) the band runs from (120,
        // 230) to (680, 296): 70 above the edge for the line and label, stopping 4 short of the
        // edge itself.
        const double ratio = view()->devicePixelRatioF();
        const QPoint left = pixelOf({0, 0, kHeight}) * ratio;
        const QPoint right = pixelOf({kWidth, 0, kHeight}) * ratio;
        return QRect(QPoint(left.x() + 20, left.y() - static_cast<int>((kLift + 30) * ratio)),
                     QPoint(right.x() - 20, left.y() - 4));
    }

    // A Size line over the panel's top edge, made with the mouse; false when none was stored.
    void measureTopEdge()
    {
        // The press lands 2 pixels inside the panel and the pointer ends 40 pixels higher, so the
        // line stands about 38 pixels above the edge. The assertions leave only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop with it.
        tool()->setDimensioningMode(render::ISM_SIZE);
        const QPoint press = pixelOf({kWidth / 2, 0, kHeight}) + QPoint(0, 2);
        drag(press, press - QPoint(0, kLift));
        ASSERT_EQ(tool()->getItems().size(), 1u);
        ASSERT_GE(tool()->lineIdOf(0), 0);
    }

    // The middle of the first line as last placed, in widget pixels; drawn once so that its
    // label band is known.
    QPoint middleOfTheLine()
    {
        grab();
        const render::DimensionItem& item = tool()->getItems().at(0);
        // The item's points lie on the measured edge and the line is drawn away from them by the
        // offset. For (0, 0, 400) and (600, 0, 400) with an offset of 50 the middle is (300, 0,
        // 450). The offset is added upward, which fits a horizontal line above its edge only.
        const Ogre::Vector3 middle = (item.points[0] + item.points[1]) / 2 + Ogre::Vector3(0, 0, item.offsetDistance);
        return pixelOf(middle);
    }

    int storedLines() const
    {
        int id = -1;
        int count = 0;
        while (openDrawing() && openDrawing()->getDimensionLineByNumber(count, id))
            ++count;
        return count;
    }

    // Two points picked for a Location, the second with Shift held or not.
    void pickLocation(const Ogre::Vector3& first, const QPoint& second, bool shift)
    {
        // The mode is set for each pick, so every Location starts with its first point. The second
        // point comes in widget pixels because tests aim beside a corner on purpose. Shift is sent
        // both as a key press and as the click's modifier, so the tool sees it whichever of the
        // two it reads, and it is released again for later gestures.
        tool()->setDimensioningMode(render::ISM_DISTANCE);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, pixelOf(first));
        if (shift)
            QTest::keyPress(view(), Qt::Key_Shift);
        QTest::mouseClick(view(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, second);
        if (shift)
            QTest::keyRelease(view(), Qt::Key_Shift);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<render::ViewTools> tools;
    std::unique_ptr<DimensioningToolbarScope> toolbars;
    NamingDialogs dialogs;
    // The panel gets a round hole on its first face.
    bool withHole = false;
    // Equal across and up, whichever of the face's axes comes first.
    const geometry::Vec3 kHoleCentre{kHeight / 2, kHeight / 2, 0};
    // Written by openCabinet once the project is saved and read by openProject at each opening.
    int projectId = 0;
};

TEST_F(DimensioningInTheWorkspace, NewShopDrawingOpensInTheTopLeftViewTurnedToFront)
{
    openCabinet();
    newShopDrawing();
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(view()->viewType(), render::View::VT_FRONT);
    EXPECT_TRUE(view()->isDimensioningMode());
    EXPECT_TRUE(tool()->isEnabled());
    EXPECT_EQ(tool()->getSelfNum(), view()->viewNumber());
    EXPECT_EQ(tool()->getParentObjectType(), render::OgreEngine::OT_ASSEMBLY);
    EXPECT_TRUE(layout()->getDimToolbar(view()->viewNumber())->isVisible());
    EXPECT_NE(openDrawing(), nullptr);
}

TEST_F(DimensioningInTheWorkspace, ASizeOnTheTopEdgeIsOneStoredLineDrawnWithItsLabelAndKeptWithTheProject)
{
    openCabinet();
    newShopDrawing();
    ASSERT_NE(tool(), nullptr);
    // Taken before the line exists, because the band may already hold some pixels of this colour;
    // the later check asks for more than 50 beyond this number.
    const int before = dimensionPixels(grab(), bandAboveTheTop());
    tool()->setDimensioningMode(render::ISM_SIZE);
    // Read after the mode change, so the difference below counts the drag alone, with all its
    // moves.
    const int steps = controller->undoCount();

    // Pressed just inside the panel below the middle of its top edge, lifted, released.
    const QPoint press = pixelOf({kWidth / 2, 0, kHeight}) + QPoint(0, 2);
    drag(press, press - QPoint(0, kLift));

    EXPECT_EQ(controller->undoCount(), steps + 1) << "one insert of the line";
    CDimensionDrawing* drawing = openDrawing();
    ASSERT_NE(drawing, nullptr);
    int lineId = -1;
    ASSERT_NE(drawing->getDimensionLineByNumber(0, lineId), nullptr);
    ASSERT_EQ(tool()->getItems().size(), 1u);
    // A copy and not a reference: closing the drawing empties the tool's items, and these values
    // are compared with the reopened line further down.
    const render::DimensionItem item = tool()->getItems()[0];
    EXPECT_EQ(tool()->lineIdOf(0), lineId);
    EXPECT_NEAR(item.length, kWidth, 0.01);
    EXPECT_EQ(item.orientation, render::DimensionItem::LO_HORIZONTAL);
    // Model units per widget pixel: the width the camera shows over the viewport's device pixels,
    // times the device pixels in a widget pixel. If 1400 units fill 700 pixels at a ratio of 1, a
    // pixel is 2 units, and the expected offset is 38 * 2 = 76, give or take 6.
    const float unitsPerPixel = view()->getCamera()->getOrthoWindowWidth() /
                                static_cast<float>(view()->getViewport()->getActualWidth()) *
                                static_cast<float>(view()->devicePixelRatioF());
    EXPECT_NEAR(item.offsetDistance, (kLift - 2) * unitsPerPixel, 3 * unitsPerPixel);
    EXPECT_NEAR(drawing->getDimensionLineByID(lineId)->getCarryOver(), item.offsetDistance, 0.01);
    EXPECT_GT(dimensionPixels(grab(), bandAboveTheTop()), before + 50) << "the line and its label are drawn";

    // Saved and opened again, the drawing draws the line at the same vertices.
    const int drawingId = getDrawingCollection(model())->openDrawingPerView.at(static_cast<std::size_t>(view()->viewNumber()));
    // Saved under its name as the tool bar's Save does it, the project saved, the drawing closed.
    tool()->saveDimension();
    EXPECT_EQ(drawing->getName(), "Cabinet_Front_1");
    ASSERT_TRUE(controller->saveModel());
    layout()->getDimToolbar(view()->viewNumber())->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tool()->getItems().empty());
    EXPECT_FALSE(tool()->isEnabled());
    // Loading replaces the model's project, so from here on the drawing is reached by its id and
    // the old drawing pointer is no longer used.
    openProject();
    central->mainViewForm()->onOpenDimMode(view()->viewNumber(), drawingId, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(tool()->getItems().size(), 1u);
    const render::DimensionItem reopened = tool()->getItems()[0];
    for (int end = 0; end < 2; ++end)
        EXPECT_LT(reopened.points[end].distance(item.points[end]), 0.01) << end;
    EXPECT_NEAR(reopened.offsetDistance, item.offsetDistance, 0.01);
    EXPECT_GE(tool()->lineIdOf(0), 0);
}

TEST_F(DimensioningInTheWorkspace, ALineDraggedInSelectIsOneUpdateAndDeleteThenRemovesIt)
{
    openCabinet();
    newShopDrawing();
    ASSERT_NO_FATAL_FAILURE(measureTopEdge());
    const float placed = tool()->getItems()[0].offsetDistance;
    const int lineId = tool()->lineIdOf(0);
    tool()->setDimensioningMode(render::ISM_SELECT);
    const int steps = controller->undoCount();

    // The position is worked out from the line as it now stands, so the press hits the line and
    // not the panel's edge below it.
    const QPoint onTheLine = middleOfTheLine();
    drag(onTheLine, onTheLine - QPoint(0, 20));
    EXPECT_EQ(controller->undoCount(), steps + 1) << "one update of the line";
    EXPECT_GT(tool()->getItems().at(0).offsetDistance, placed);
    EXPECT_NEAR(openDrawing()->getDimensionLineByID(lineId)->getCarryOver(), tool()->getItems()[0].offsetDistance,
                0.01);

    // No new click is made: the key acts on the line that the drag has left selected. The count
    // then stands at two, one update and one delete, and a single Undo takes back only the delete.
    QTest::keyClick(view(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->undoCount(), steps + 2);
    EXPECT_EQ(storedLines(), 0);
    EXPECT_TRUE(tool()->getItems().empty());
    controller->Undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(storedLines(), 1);
    EXPECT_EQ(tool()->getItems().size(), 1u) << "the undone delete brings the line back into the view";
}

TEST_F(DimensioningInTheWorkspace, DeleteModeRemovesTheLineThePressFinds)
{
    openCabinet();
    newShopDrawing();
    ASSERT_NO_FATAL_FAILURE(measureTopEdge());
    tool()->setDimensioningMode(render::ISM_DELETE_LINE);
    const int steps = controller->undoCount();
    const QPoint onTheLine = middleOfTheLine();
    // A click without any move is enough in this mode, and it costs exactly one undo step.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, onTheLine);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->undoCount(), steps + 1);
    EXPECT_EQ(storedLines(), 0);
    EXPECT_TRUE(tool()->getItems().empty());
}

TEST_F(DimensioningInTheWorkspace, ALocationJoinsTwoCornersAndShiftKeepsTheSecondLevel)
{
    openCabinet();
    newShopDrawing();
    // Toward the bottom right corner: without Shift that corner, with Shift the top right one.
    const QPoint nearBottomRight = pixelOf({kWidth, 0, 0}) + QPoint(-3, -3);
    pickLocation({0, 0, kHeight}, nearBottomRight, false);
    ASSERT_EQ(tool()->getItems().size(), 1u);
    // From the top left corner to the bottom right one the line is the panel's diagonal, the root
    // of 600² + 400², about 721.
    EXPECT_NEAR(tool()->getItems()[0].length, std::hypot(kWidth, kHeight), 1.0);
    EXPECT_EQ(storedLines(), 1);

    pickLocation({0, 0, kHeight}, nearBottomRight, true);
    ASSERT_EQ(tool()->getItems().size(), 2u);
    const render::DimensionItem& level = tool()->getItems()[1];
    // The same two clicks with Shift give 600 and not 721, because the second point keeps the
    // height of the first: it lies at height 400 instead of 0.
    EXPECT_NEAR(level.length, kWidth, 1.0);
    EXPECT_NEAR(level.points[1].z, kHeight, 0.01);
}

TEST_F(DimensioningInTheWorkspace, TheProjectPictureShowsTheLinesOfTheViewItCopies)
{
    openCabinet();
    render::OgreView* perspective = layout()->getOgreView(1);
    ASSERT_EQ(perspective->viewType(), render::View::VT_PERSPECTIVE);
    const auto shot = [this] { return ViewUtils::getScreenshot(model()->getCurrentProject(), layout(), QSize(512, 512)); };
    // No drawing is open yet, so this is what the picture holds of the colour without any line.
    const int without = dimensionPixels(shot().toImage(), QRect(0, 0, 512, 512));
    // A stored line between two corners of the panel, opened in the perspective view: there an
    // edge is picked within less than a pixel, too fine for the mouse.
    auto* drawing = new CDimensionDrawing;
    drawing->setName("Round");
    drawing->setViewType(render::View::VT_PERSPECTIVE);
    drawing->setViewNumber(1);
    auto* line = new CDimensionLine;
    line->setStartPoint(ItemIdentifier(0, 0, eBoardInAssembly), 0);
    line->setEndPoint(ItemIdentifier(0, 0, eBoardInAssembly), 1);
    line->setCarryOver(60);
    drawing->insertDimensionLine(line, -1);
    // The line is put into the drawing before the drawing joins the collection, and the id
    // returned here is what opens it in the view.
    const int drawingId = getDrawingCollection(model())->insertDimensionDrawing(drawing, -1);
    central->mainViewForm()->onOpenDimMode(1, drawingId, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(perspective->isDimensioningMode());
    ASSERT_EQ(tool()->getItems().size(), 1u);
    render::OgreView* image = layout()->getView(render::View::VT_IMAGE, false, false);
    ASSERT_NE(image, nullptr);

    const QPixmap picture = shot();
    ASSERT_FALSE(picture.isNull());
    // Read only after the picture was taken, since taking it is what gives the image view its
    // lines. The end points are compared exactly, without a tolerance, because they should be the
    // very same values.
    const std::vector<render::DimensionItem>& copied = image->dimensioningCoordinator()->getItems();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].points[0], tool()->getItems()[0].points[0]);
    EXPECT_EQ(copied[0].points[1], tool()->getItems()[0].points[1]);
    EXPECT_GT(dimensionPixels(picture.toImage(), picture.rect()), without + 10)
        << "the line and its label are in the picture";
}

TEST_F(DimensioningInTheWorkspace, DeletingAMeasuredHoleTakesItsLineOutOfTheViewAndOneUndoBringsBothBack)
{
    withHole = true;
    openCabinet();
    newShopDrawing();
    pickLocation({0, 0, kHeight}, pixelOf({kHeight / 2, 0, kHeight / 2}), false);
    ASSERT_EQ(storedLines(), 1);
    ASSERT_EQ(tool()->getItems().size(), 1u);
    ASSERT_EQ(tool()->getItems()[0].ends[1].kind, render::DimensionItem::EK_ROUND_HOLE) << "measured to the hole";
    // Kept by value, together with the line's id and the overlay's drawn line, because the delete
    // empties the list these would otherwise refer to.
    const render::DimensionItem measured = tool()->getItems()[0];
    const int lineId = tool()->lineIdOf(0);
    const auto drawn = drawnLines();
    ASSERT_EQ(drawn.size(), 1u);
    CDimensionDrawing* drawing = openDrawing();
    ASSERT_NE(drawing, nullptr);

    int id = -1;
    CBoard* back = model()->getCurrentProject()->getAssemblyByNumber(0, id)->getBoardByNumber(0, id);
    CSurface* face = back->getSurfaceByNumber(0, id);
    AttributeIdentifier identifier;
    ASSERT_TRUE(face->getHoleByNumber(0, id)->getIdentifier(&identifier));
    // The length of the history, unlike a count of what can be undone, stays the same when a
    // command is undone. A command started by the undo itself would therefore show up as a change.
    const int steps = controller->historyLength();
    ASSERT_TRUE(CDeleteHoleCommand::createAndExecute(identifier, eBoardInAssembly));
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->historyLength(), steps + 1);
    EXPECT_EQ(face->getHoleByNumber(0, id), nullptr);
    EXPECT_EQ(storedLines(), 0);
    EXPECT_TRUE(tool()->getItems().empty()) << "the line left the view with the hole";
    EXPECT_TRUE(drawnLines().empty());

    // The undone hole is shown again: the same drawing stays open and draws its line.
    controller->Undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->historyLength(), steps + 1) << "the undo runs no command of its own";
    EXPECT_NE(face->getHoleByNumber(0, id), nullptr);
    EXPECT_EQ(openDrawing(), drawing) << "the drawing open in the view is the one the line came back to";
    ASSERT_NE(drawing->getDimensionLineByID(lineId), nullptr);
    ASSERT_EQ(tool()->getItems().size(), 1u) << "the line is back in the view";
    EXPECT_EQ(tool()->lineIdOf(0), lineId);
    const render::DimensionItem& restored = tool()->getItems()[0];
    EXPECT_EQ(restored.ends[1].kind, render::DimensionItem::EK_ROUND_HOLE);
    // The restored end must again refer to a hole, not merely carry the right kind and position.
    EXPECT_NE(restored.ends[1].hole, nullptr);
    for (int end = 0; end < 2; ++end)
        EXPECT_LT(restored.points[end].distance(measured.points[end]), 0.01) << end;
    // The tool's items and the overlay are checked separately, as a line can be back in the list
    // without being drawn.
    const auto redrawn = drawnLines();
    ASSERT_EQ(redrawn.size(), 1u) << "the view draws the line again";
    EXPECT_EQ(redrawn[0].label, drawn[0].label);
    EXPECT_LT(redrawn[0].firstMeasured.distance(drawn[0].firstMeasured), 0.5f);
    EXPECT_LT(redrawn[0].secondMeasured.distance(drawn[0].secondMeasured), 0.5f);

    // The redo must find the line again by itself, although the undo brought it back in between,
    // and must leave the drawing open.
    controller->Redo();
    QCoreApplication::processEvents();
    EXPECT_EQ(face->getHoleByNumber(0, id), nullptr);
    EXPECT_EQ(openDrawing(), drawing);
    EXPECT_EQ(drawing->getDimensionLineByID(lineId), nullptr);
    EXPECT_TRUE(tool()->getItems().empty()) << "the redone delete takes the line out again";
    EXPECT_TRUE(drawnLines().empty());
}

} // namespace

namespace {

TEST_F(DimensioningInTheWorkspace, APrintedCellAndTheImagesReportsFrontSideShowTheDrawingsLine)
{
    openCabinet();
    newShopDrawing();
    ASSERT_NE(tool(), nullptr);
    CDimensionDrawing* drawing = openDrawing();
    ASSERT_NE(drawing, nullptr);
    // The object the view shows is what both pictures below are made of, so the test cannot go on
    // without it.
    render::Object* cabinet = view()->getViewTarget();
    ASSERT_NE(cabinet, nullptr);
    // Paints one cell on a fresh white page, so nothing from an earlier call is counted. The
    // drawing is captured by reference, and the second call therefore sees the line added in
    // between. The painter is ended before the pixels are read.
    const auto cellPixels = [&] {
        QImage page(600, 500, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        DrawingCell::paint(painter, QRectF(0, 0, 600, 500), QStringLiteral("Front"), *drawing, cabinet,
                           DrawingCell::Options(), 0.26);
        painter.end();
        return dimensionPixels(page, page.rect());
    };
    const auto sidePixels = [&] {
        const QImage side =
            ViewUtils::getSidePicture(cabinet, *layout(), render::View::VT_FRONT, QSize(500, 400), false).toImage();
        return dimensionPixels(side, side.rect());
    };
    // Both counts are taken while the drawing is still empty, so text, frame and cabinet in the
    // dimension colour cannot pass for the line.
    const int cellBefore = cellPixels();
    const int sideBefore = sidePixels();

    ASSERT_NO_FATAL_FAILURE(measureTopEdge());
    EXPECT_GT(cellPixels(), cellBefore + 20) << "the shop drawing cell draws the drawing's line and label";
    EXPECT_GT(sidePixels(), sideBefore + 20) << "the Front side carries the lines the Front view shows";
}

} // namespace
