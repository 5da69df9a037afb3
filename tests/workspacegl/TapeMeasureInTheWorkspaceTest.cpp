// The tape measure in the workspace's Front view, as Help > Design Tools tells it: the tape
// switched on from its tool bar action, T held, a click on the first point, the pointer moved
// and a click on the second point leave a red line with its length in millimetres, drawn in
// the view's pixels.

#include "EngineWorkspaceFixture.h"
#include "PixelCount.h"
#include "ViewPicture.h"

#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffTapeMeasureCommand.h"
#include "commands/ProjectEditModes.h"

#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/MeasurementHelpers.h"
#include "Views/MeasurementTape.h"
#include "Views/MeasurementTapeOverlay.h"
#include "Views/OgreView.h"
#include "Views/OgreViewHelpers.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace {

const ItemIdentifier kCabinet(0, eAssemblyItem);
// The panel's front face, in millimetres.
constexpr float kWidth = 600;
constexpr float kHeight = 400;

int redPixels(const QImage& image, const QRect& area)
{
    return countPixels(image, area, [](const QColor& pixel) {
        return pixel.red() > 150 && pixel.green() < 70 && pixel.blue() < 70;
    });
}

class TapeMeasureInTheWorkspace : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        // The tools and the tape's overlay, as the program's engine start-up installs them.
        render::ViewServices::install(nullptr, &tools);
        render::MeasurementTape::instance()->setOverlay(&tapeOverlay);
        EngineWorkspaceFixture::SetUp();
        openCabinet();
    }
    void TearDown() override
    {
        EngineWorkspaceFixture::TearDown();
        render::MeasurementTape::instance()->setOverlay(nullptr);
        render::ViewServices::install(nullptr, nullptr);
    }

    // "Shop" with the assembly "Cabinet" holding the panel "Back", facing the front; the
    // cabinet entered, its Front view in the top left.
    void openCabinet()
    {
        auto shop = std::make_unique<CProject>();
        shop->setName("Shop");
        shop->setUnits(eUnits::eMetric);
        shop->setProjectDimension({3000, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({kHeight, kWidth, 300});
        shop->insertAssembly(cabinet, -1);
        auto* back = new CBoard;
        back->setName("Back");
        back->setAABB({0, 0, 0}, {kHeight, kWidth, 18}, eDepth, 0, nullptr, nullptr);
        cabinet->insertBoard(back, -1);
        openStored(*shop);
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kCabinet, false),
                                               nullptr));
        view()->setView(render::View::VT_FRONT, true);
        QCoreApplication::processEvents();
    }

    render::OgreView* view() const { return central->mainViewForm()->layout()->getTopLeftView(); }

    // The widget position of a point of the cabinet (model axes).
    QPoint pixelOf(const Ogre::Vector3& point) const
    {
        view()->getViewCamera()->update();
        const Ogre::Vector2 p = render::OgreViewHelpers::projectToScreen(
            render::toRenderFrame(point), view(), render::OgreViewHelpers::getMVP(view()));
        const double ratio = view()->devicePixelRatioF();
        const int height = view()->getViewport()->getActualHeight();
        return QPoint(static_cast<int>(std::lround(p.x / ratio)), static_cast<int>(std::lround((height - p.y) / ratio)));
    }

    void moveTo(const QPoint& at) const
    {
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }

    // One click on the tool bar's "Show measurement tape", as a user switches the tape on.
    void switchTapeOn()
    {
        QAction* tape = named("kShowMeasurementTape");
        ASSERT_NE(tape, nullptr);
        ASSERT_FALSE(tape->isChecked()) << "an opened project's tape is off, and the action says so";
        tape->trigger();
        ASSERT_TRUE(ProjectEditModes::of(*model()->getCurrentProject()).tapeMeasureMode);
        ASSERT_TRUE(tape->isChecked());
    }

    QImage grab() const { return viewPicture(*view()); }

    // The band along the panel's lower half where the tape is laid, in window pixels.
    QRect bandAcrossThePanel() const
    {
        const double ratio = view()->devicePixelRatioF();
        const QPoint left = pixelOf({kWidth * 0.25f, 0, kHeight / 2}) * ratio;
        const QPoint right = pixelOf({kWidth * 0.75f, 0, kHeight / 2}) * ratio;
        return QRect(QPoint(left.x() + 10, left.y() - 30), QPoint(right.x() - 10, left.y() + 30));
    }

    std::vector<render::OgreDimensionOverlayElement::LineDimension> tapeLines() const
    {
        return render::MeasurementHelpers::measurementOverlay()->dimensionLines();
    }

    render::ViewTools tools;
    render::MeasurementTapeOverlay tapeOverlay;
};

TEST_F(TapeMeasureInTheWorkspace, THeldAndTwoClicksDrawARedLineWithItsLength)
{
    switchTapeOn();
    const QPoint from = pixelOf({kWidth * 0.25f, 0, kHeight / 2});
    const QPoint to = pixelOf({kWidth * 0.75f, 0, kHeight / 2});
    const int before = redPixels(grab(), bandAcrossThePanel());

    moveTo(from);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, from);   // the view takes the keys
    QTest::keyPress(view(), Qt::Key_T);
    moveTo(from);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::keyRelease(view(), Qt::Key_T);
    for (int step = 1; step <= 4; ++step)
        moveTo(from + (to - from) * step / 4);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();

    const QImage drawn = grab();
    const std::vector<render::OgreDimensionOverlayElement::LineDimension> lines = tapeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(QString::fromStdString(lines[0].label.asUTF8()).toDouble(), kWidth / 2, 2.0)
        << lines[0].label.asUTF8() << " mm";
    EXPECT_GT(redPixels(drawn, bandAcrossThePanel()), before + 100) << "the red line across the panel";

    // Switched off elsewhere than by the action (a history step taken back does the same).
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffTapeMeasureCommand::create(false), nullptr));
    EXPECT_FALSE(named("kShowMeasurementTape")->isChecked()) << "the action follows the switch";
}

} // namespace
