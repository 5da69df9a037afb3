/*
 * Tests the rotation slider, the wheel-proof slider, button numbering, and the pictures and
 * tooltips that stand for a board's orientation. The slider tests turn values into pixel positions
 * and click there. The orientation tests first pin down OrientationSync::getButtonData against the
 * resource files, then use it as the reference for what BoardOrientationToolWidget draws. The
 * tool's tests share the global controller, whose model is renewed before and after each one.
 */
#include "RowName.h"
#include "../model/ProjectFixture.h"
#include "RecordingPrompt.h"

#include "Model/CModel.h"
#include "commands/CController.h"
#include "ui/widgets/BoardOrientationToolWidget.h"
#include "ui/widgets/OrientationSync.h"
#include "ui/widgets/RotationAnglesSlider.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/private/BoardWidgetsUtils.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
// Shows a horizontal slider from 0 to 330 with extra marks, wide enough that one degree is about
// one pixel.
class AnglesSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider.setMinimum(0);
        slider.setMaximum(330);
        // The list holds 45 twice and 400, which lies beyond the maximum, to exercise the clean-up
        // of marks. The range is set before it.
        slider.addValueChoices({30, 45, 90, 180, 270, 315, 400, 45});
        // Adding the handle length leaves 331 pixels of travel, one for each value from 0 to 330.
        slider.resize(331 + length(), slider.sizeHint().height());
        slider.show();
    }

    // Asks the current style for the handle length, so the fixture's width fits whichever style
    // the tests run under.
    int length() const
    {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        return slider.style()->pixelMetric(QStyle::PM_SliderLength, &option, &slider);
    }

    // The x whose picked value is v, over the full width as the pick measures it.
    int xOf(int value) const { return QStyle::sliderPositionFromValue(0, 330, value, slider.width(), false); }

    RotationAnglesSlider slider{Qt::Horizontal};
};

TEST_F(AnglesSlider, KeepsSortedMarksInsideTheRange)
{
    // Of the eight values passed in, the second 45 and the 400 are gone, while both range ends, 0
    // and 330, have been added. That makes eight marks, with indexes 0 to 7.
    EXPECT_EQ(slider.valueChoices(), (std::vector<int>{0, 30, 45, 90, 180, 270, 315, 330}));
}

TEST_F(AnglesSlider, APressAloneNeverChangesTheValue)
{
    slider.setValue(90);
    // Pressing at 180 must leave 90 in place; the release at the same point does the picking.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(xOf(180), 10));
    EXPECT_EQ(slider.value(), 90);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(xOf(180), 10));
    EXPECT_EQ(slider.value(), 180);
}

struct PickRow
{
    const char* name;
    // A value on the slider's scale, not a pixel. The test cuts it to an int before xOf turns it
    // into a position.
    double between;
    int expected;
};

class AnglesSliderPick : public AnglesSlider, public ::testing::WithParamInterface<PickRow>
{
};

TEST_P(AnglesSliderPick, TakesTheNearestMark)
{
    slider.setValue(0);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(xOf(int(GetParam().between)), 10));
    EXPECT_EQ(slider.value(), GetParam().expected);
}

// 135 is 45 away from both 90 and 180, and the tie goes to the lower mark. 38 is 8 from 30 but 7
// from 45, so 45 wins. 1 and 329 snap to the range ends.
INSTANTIATE_TEST_SUITE_P(Clicks, AnglesSliderPick,
                         ::testing::Values(PickRow{"NearNinety", 100, 90}, PickRow{"ExactlyBetweenTakesTheLower", 135, 90},
                                           PickRow{"NearTheEnd", 329, 330}, PickRow{"AtTheStart", 1, 0},
                                           PickRow{"BetweenThirtyAndFortyFive", 38, 45}),
                         rowName);

TEST_F(AnglesSlider, LabelsStayInsideTheWidgetAndAlternateRows)
{
    const int rulerHeight = slider.fontMetrics().boundingRect(QStringLiteral("0123456789")).height();
    for (int i = 0; i < int(slider.valueChoices().size()); ++i) {
        const QRect label = slider.labelRect(i);
        EXPECT_GE(label.left(), 0) << i;
        EXPECT_LE(label.right(), slider.width() - 1) << i;
        // Even indexes sit on the bottom row and odd ones at the top, so neighbouring labels such
        // as 30 and 45 do not share a row.
        EXPECT_EQ(label.top(), i % 2 == 0 ? slider.height() - rulerHeight : 0) << i;
    }
    // Index 7 is the 330 mark, whose label must end on the last pixel. QRect::right() is left +
    // width - 1, hence the - 1 on the slider's width.
    EXPECT_EQ(slider.labelRect(7).right(), slider.width() - 1);
}

TEST_F(AnglesSlider, NeverDrawsTickMarksAndIsFourRulersHigh)
{
    // Asks for ticks on purpose: the request has to be ignored, so the position still reads
    // NoTicks.
    slider.setTickPosition(QSlider::TicksBothSides);
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
    const int rulerHeight = slider.fontMetrics().boundingRect(QStringLiteral("0123456789")).height();
    EXPECT_EQ(slider.sizeHint().height(), 4 * rulerHeight);
    EXPECT_EQ(slider.minimumSizeHint().height(), 4 * rulerHeight);
}

TEST(Slider, TheWheelLeavesTheValueAlone)
{
    Slider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.resize(200, 30);
    slider.show();
    // An angle delta of 120 is one notch of an ordinary wheel, enough to move a plain QSlider.
    QWheelEvent wheel(QPointF(100, 15), QPointF(slider.mapToGlobal(QPoint(100, 15))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    EXPECT_EQ(slider.value(), 50);
    // An ignored wheel event can pass on to the parent, so a scroll area around the slider keeps
    // scrolling.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(slider.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 350);
    // StrongFocus takes focus by Tab and click but, unlike WheelFocus, not by the wheel.
    EXPECT_EQ(slider.focusPolicy(), Qt::StrongFocus);
}

TEST(InitButtonGroups, NumbersEachGroupInOrderAndLeavesEmptyOnesAlone)
{
    QButtonGroup orientation;
    QButtonGroup grain;
    QPushButton a, b, c, d;
    orientation.addButton(&a, 7);
    orientation.addButton(&b, 8);
    grain.addButton(&c, 5);
    grain.addButton(&d, 6);
    // Ids follow the order of the list, not the order of adding: b becomes 0 and a becomes 1. The
    // empty list leaves the grain group's ids at 5 and 6.
    BoardWidgets::Private::initButtonGroups({{&orientation, {&b, &a}}, {&grain, {}}});
    EXPECT_EQ(orientation.id(&b), 0);
    EXPECT_EQ(orientation.id(&a), 1);
    EXPECT_EQ(grain.id(&c), 5);
    EXPECT_EQ(grain.id(&d), 6);
}

// Loads a picture in one fixed pixel format, so that images from files and from icons can be
// compared. A path that does not load gives a null image.
QImage picture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

struct ButtonDataRow
{
    const char* name;
    eDimensionNames thickness;
    eDimensionNames grain;
    const char* picture;
    const char* description;
};

class ButtonData : public ::testing::TestWithParam<ButtonDataRow>
{
};

TEST_P(ButtonData, NamesThePicturesGrainFirst)
{
    const OrientationSync::ButtonData data = OrientationSync::getButtonData(GetParam().thickness, GetParam().grain);
    const QString on = QStringLiteral(":/PV_V21/Resources/%1.png").arg(GetParam().picture);
    const QString off = QStringLiteral(":/PV_V21/Resources/%1-disabled.png").arg(GetParam().picture);
    EXPECT_EQ(data.toolTip, QStringLiteral("%1<br><img src='%2'/>").arg(GetParam().description, on));
    // Checked first because a missing resource could leave both sides of the comparisons below
    // null, and two null images are equal.
    ASSERT_FALSE(picture(on).isNull()) << on.toStdString();
    ASSERT_FALSE(picture(off).isNull()) << off.toStdString();
    const QSize size(48, 32);
    EXPECT_EQ(data.icon.pixmap(size, QIcon::Normal, QIcon::On).toImage().convertToFormat(QImage::Format_ARGB32),
              picture(on));
    // Selected must look like Normal, so the icon is not tinted in a selected state.
    EXPECT_EQ(data.icon.pixmap(size, QIcon::Selected, QIcon::On).toImage().convertToFormat(QImage::Format_ARGB32),
              picture(on));
    EXPECT_EQ(data.icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage().convertToFormat(QImage::Format_ARGB32),
              picture(off));
}

// The descriptions depend on the thickness direction alone; rows with different grain share them.
// kSides is also matched against the tool's tooltip further down.
const char* const kShelves = "Board surfaces face up and down. <br>Thickness is Height. Use this for shelves.";
const char* const kSides = "Board surfaces face left and right. <br>Thickness is Width. Use this for sides.";
const char* const kRails = "Board surfaces face front and back. <br>Thickness is Depth. Use this for rails and stiles.";

// Picture names put the grain first, then the plane: horizontal for Height, vertical for Width,
// flat for Depth. No grain, or grain along the thickness, becomes "any": Width with Depth gives
// grain-depth-vertical, but Width with Width gives grain-any-vertical.
INSTANTIATE_TEST_SUITE_P(
        Orientations, ButtonData,
        ::testing::Values(ButtonDataRow{"ShelfWithoutGrain", eHeight, eNoDimension, "grain-any-horizontal", kShelves},
                          ButtonDataRow{"ShelfGrainAlongWidth", eHeight, eWidth, "grain-width-horizontal", kShelves},
                          ButtonDataRow{"ShelfGrainAlongItsThickness", eHeight, eHeight, "grain-any-horizontal",
                                        kShelves},
                          ButtonDataRow{"SideGrainAlongWidthIsAny", eWidth, eWidth, "grain-any-vertical", kSides},
                          ButtonDataRow{"SideGrainAlongDepth", eWidth, eDepth, "grain-depth-vertical", kSides},
                          ButtonDataRow{"SideGrainAlongHeight", eWidth, eHeight, "grain-height-vertical", kSides},
                          ButtonDataRow{"RailGrainAlongDepthIsAny", eDepth, eDepth, "grain-any-flat", kRails},
                          ButtonDataRow{"RailGrainAlongHeight", eDepth, eHeight, "grain-height-flat", kRails}),
        rowName);

TEST(ButtonData, AnUnknownOrientationHasNoDescriptionAndNoPicture)
{
    const OrientationSync::ButtonData data = OrientationSync::getButtonData(eNoDimension, eWidth);
    // Without a thickness direction both the description and the plane part are empty, which
    // leaves the name ending in a dash. The icon then has nothing to draw.
    EXPECT_EQ(data.toolTip, "<br><img src=':/PV_V21/Resources/grain-width-.png'/>");
    EXPECT_TRUE(data.icon.pixmap(48, 32).isNull());
}

// Only a grain equal to the thickness direction clashes; having no grain is compatible.
TEST(OrientationSync, GrainAlongTheThicknessIsIncompatible)
{
    EXPECT_TRUE(OrientationSync::isIncompatible(eDepth, eDepth));
    EXPECT_FALSE(OrientationSync::isIncompatible(eDepth, eWidth));
    EXPECT_FALSE(OrientationSync::isIncompatible(eHeight, eNoDimension));
}

class BoardOrientationTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = CController::getController();
        // Set before newModel(), so that a question raised there would be answered by the recorder
        // instead of a window waiting for input.
        controller->setPrompt(std::make_unique<RecordingPrompt>());
        controller->newModel();
        ProjectFixture fixture;
        // release() lets the project outlive the local fixture, which is destroyed at the end of
        // SetUp.
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(fixture.project.release());
    }
    void TearDown() override { controller->newModel(); }

    // Reads what a label currently displays, in the same format as expected(). The name must
    // belong to an existing label, as the lookup is not checked.
    QImage shown(const BoardOrientationToolWidget& tool, const char* label) const
    {
        return tool.findChild<QLabel*>(QLatin1String(label))->pixmap(Qt::ReturnByValue).toImage().convertToFormat(
                QImage::Format_ARGB32);
    }
    // Builds the reference from getButtonData, so these tests check which picture the tool chooses
    // and not the picture files again.
    QImage expected(eDimensionNames direction, eDimensionNames grain, bool on) const
    {
        return OrientationSync::getButtonData(direction, grain)
                .icon.pixmap(QSize(48, 32), QIcon::Normal, on ? QIcon::On : QIcon::Off)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
    }

    CController* controller = nullptr;
};

TEST_F(BoardOrientationTool, WithoutABoardShowsEveryPictogramOff)
{
    BoardOrientationToolWidget tool;
    EXPECT_EQ(shown(tool, "TBOrientLbl"), expected(eHeight, eNoDimension, false));
    EXPECT_EQ(shown(tool, "LROrientLbl"), expected(eWidth, eNoDimension, false));
    EXPECT_EQ(shown(tool, "FBOrientLbl"), expected(eDepth, eNoDimension, false));
}

TEST_F(BoardOrientationTool, FollowsTheCurrentBoardOnEveryChange)
{
    BoardOrientationToolWidget tool;
    // The side panel: thickness along Width, grain along Depth.
    static_cast<CModel*>(controller->accessModel())->setCurrentSelection({ItemIdentifier(0, 0, eBoardInAssembly)});
    // The tool was built before the selection, so it has to pick up the board from this
    // notification.
    controller->emitModelChanged({});
    // Only the label of the board's thickness direction is on. The other two are off but still
    // show the board's grain; for the last one grain and thickness coincide, which gives the "any"
    // picture.
    EXPECT_EQ(shown(tool, "LROrientLbl"), expected(eWidth, eDepth, true));
    EXPECT_EQ(shown(tool, "TBOrientLbl"), expected(eHeight, eDepth, false));
    EXPECT_EQ(shown(tool, "FBOrientLbl"), expected(eDepth, eDepth, false));
    EXPECT_TRUE(tool.findChild<QLabel*>(QStringLiteral("LROrientLbl"))->toolTip().startsWith(kSides));
}

TEST_F(BoardOrientationTool, TheSameDirectionsTwiceRedrawNothing)
{
    BoardOrientationToolWidget tool;
    tool.updatePixmaps(eHeight, eWidth);
    // The cache key identifies the pixmap's contents. A redraw would set a new pixmap with another
    // key even if it looked the same, so an equal key proves that nothing was drawn.
    const qint64 drawn = tool.findChild<QLabel*>(QStringLiteral("TBOrientLbl"))->pixmap(Qt::ReturnByValue).cacheKey();
    tool.updatePixmaps(eHeight, eWidth);
    EXPECT_EQ(tool.findChild<QLabel*>(QStringLiteral("TBOrientLbl"))->pixmap(Qt::ReturnByValue).cacheKey(), drawn);
    // Moving the thickness to Depth switches this label from on to off, so here the key has to
    // change.
    tool.updatePixmaps(eDepth, eWidth);
    EXPECT_NE(tool.findChild<QLabel*>(QStringLiteral("TBOrientLbl"))->pixmap(Qt::ReturnByValue).cacheKey(), drawn);
}
}
