/*
 * Works the cells of the main views layout through their three buttons. A test clicks a button
 * with clickAndHandlePopup(), whose callback reads the open pop-up and makes a choice or closes
 * it; what it learned is carried out in local variables and compared once the pop-up is gone. The
 * effects are then read from the view, the button text and the zoom that the cell remembers.
 * Tables of rows cover the pop-up's placement, the zoom presets and the button colours that follow
 * the scene background.
 */
#include "MainViewsFixture.h"

#include "MainView/RenderViewsDialog.h"
#include "MainView/RenderWindowsDialog.h"
#include "MainView/RenderZoomDialog.h"
#include "Shell/ApplicationSettings.h"

#include <OgreViewport.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QScreen>
#include <QSignalSpy>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {

using render::OgreView;
using render::View;

// Starts with two views framing the assembly. The tests work on cell 1 and on cell 4, which begins
// as the top view.
class ViewCell : public MainViewsTest
{
protected:
    void SetUp() override
    {
        MainViewsTest::SetUp();
        showViews(2);
        main()->setViewMode(assembly.get());
    }

    // Where the pop-up of the button must stand.
    static QPoint expectedPlace(const QWidget& dialog, const QWidget& button)
    {
        const QPoint top = button.mapToGlobal(QPoint(0, 0));
        // The pop-up's lower edge lies the gap above the button, and its top never leaves the
        // screen. With a pop-up 200 high, a button at 850 gives 650 less the gap, while one at 100
        // would give a negative value and so 0.
        return {top.x(), std::max(0, top.y() - dialog.height() - RenderViewWidget::kPopupGap)};
    }
};

// The window's top and height decide how much room there is above the buttons; atScreenTop says
// whether the pop-up is expected to be held at 0.
struct PlacementRow
{
    std::string name;
    int windowTop;
    int windowHeight;
    bool atScreenTop;
};

class PopupPlacement : public ViewCell, public ::testing::WithParamInterface<PlacementRow>
{
};

TEST_P(PopupPlacement, EachButtonsDialogOpensAtTheButtonsLeftEdgeAboveIt)
{
    // A window 120 high at the top of the screen leaves too little room above its buttons for a
    // pop-up, while one that starts at 500 leaves enough.
    main()->setGeometry(40, GetParam().windowTop, 900, GetParam().windowHeight);
    QCoreApplication::processEvents();
    RenderViewWidget* first = cell(1);
    for (QPushButton* button : {first->countButton(), first->viewButton(), first->zoomButton()}) {
        QPoint place;
        QPoint expected;
        // Both places are taken while the pop-up is open, because the expected one depends on its
        // height at that time.
        clickAndHandlePopup<RenderPopupDialog>(button, [&](RenderPopupDialog& dialog) {
            place = dialog.pos();
            expected = expectedPlace(dialog, *button);
            dialog.close();
        });
        EXPECT_EQ(place, expected) << button->text().toStdString();
        // Makes sure that the row really reaches its case. Without this, a row meant for the
        // clamped place could pass with an ordinary one.
        if (GetParam().atScreenTop)
            EXPECT_EQ(place.y(), 0) << button->text().toStdString();
        else
            EXPECT_GT(place.y(), 0) << button->text().toStdString();
    }
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Screen, PopupPlacement,
                         ::testing::Values(PlacementRow{"LowOnTheScreen", 500, 400, false},
                                           PlacementRow{"AtTheTopIsClampedToZero", 0, 120, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ViewCell, TheViewsDialogSwitchesTheViewAndRenamesTheButton)
{
    RenderViewWidget* top = cell(4);
    EXPECT_EQ(top->viewButton()->text(), QStringLiteral("Top"));
    bool topChecked = false;
    clickAndHandlePopup<RenderViewsDialog>(top->viewButton(), [&](RenderViewsDialog& dialog) {
        // The ids of the dialog's buttons are the view types, so the checked id can be compared
        // with the type directly.
        topChecked = dialog.checkedId() == View::VT_TOP;
        choose(dialog, "btnFront");
    });
    EXPECT_TRUE(topChecked) << "the current type is checked";
    EXPECT_EQ(top->view()->viewType(), View::VT_FRONT);
    EXPECT_EQ(top->viewButton()->text(), QStringLiteral("Front"));
    // The type changes but the number does not: it belongs to the cell and not to what the cell
    // shows.
    EXPECT_EQ(top->view()->viewNumber(), 4);
}

TEST_F(ViewCell, ClosingTheViewsDialogWithoutAChoiceChangesNothing)
{
    RenderViewWidget* top = cell(4);
    // Escape closes the pop-up without a choice, so both the view and the text on its button must
    // stay.
    clickAndHandlePopup<RenderViewsDialog>(top->viewButton(),
                                           [](RenderViewsDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(top->view()->viewType(), View::VT_TOP);
    EXPECT_EQ(top->viewButton()->text(), QStringLiteral("Top"));
}

TEST_F(ViewCell, AToolbarWithoutTheViewButtonOffersNoPerspective)
{
    // With these flags the count and zoom buttons are disabled in every cell and the view button
    // stays enabled.
    main()->setViewsToolbarEnabled(false, true, false, true);
    for (int number = 1; number <= OgreViewLayout::kCellCount; ++number) {
        EXPECT_FALSE(cell(number)->countButton()->isEnabled()) << "cell " << number;
        EXPECT_TRUE(cell(number)->viewButton()->isEnabled()) << "cell " << number;
        EXPECT_FALSE(cell(number)->zoomButton()->isEnabled()) << "cell " << number;
    }
    // Starts as the opposite of what is expected, so the check cannot pass on a value that the
    // callback never set.
    bool perspectiveEnabled = true;
    clickAndHandlePopup<RenderViewsDialog>(cell(4)->viewButton(), [&](RenderViewsDialog& dialog) {
        perspectiveEnabled = dialog.buttonGroup()->button(View::VT_PERSPECTIVE)->isEnabled();
        dialog.close();
    });
    EXPECT_FALSE(perspectiveEnabled);

    // Just the first flag differs from the call above. It enables the count button, and the dialog
    // then offers the perspective again.
    main()->setViewsToolbarEnabled(true, true, false, true);
    clickAndHandlePopup<RenderViewsDialog>(cell(4)->viewButton(), [&](RenderViewsDialog& dialog) {
        perspectiveEnabled = dialog.buttonGroup()->button(View::VT_PERSPECTIVE)->isEnabled();
        dialog.close();
    });
    EXPECT_TRUE(perspectiveEnabled);
    EXPECT_TRUE(cell(1)->countButton()->isEnabled());
}

TEST_F(ViewCell, TheWindowsDialogOffersUpToTheMaximumWithTheCurrentCountChecked)
{
    main()->setMaxViewsCount(2);
    QSignalSpy chosen(main(), &OgreViewLayout::windowsCountSelected);
    std::vector<bool> offered;
    int checked = 0;
    clickAndHandlePopup<RenderWindowsDialog>(cell(1)->countButton(), [&](RenderWindowsDialog& dialog) {
        // The ids of the buttons are the view counts themselves. Visibility has to be read while
        // the dialog is open, since a child of a hidden window never counts as visible.
        for (int count = 1; count <= 4; ++count)
            offered.push_back(dialog.buttonGroup()->button(count)->isVisible());
        checked = dialog.checkedId();
        choose(dialog, "btn1");
    });
    EXPECT_EQ(offered, (std::vector<bool>{true, true, false, false}));
    // Two views come from SetUp(), so 2 is the checked count.
    EXPECT_EQ(checked, 2);
    // The choice must leave the layout as one signal that carries the new count.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 1);
}

TEST_F(ViewCell, DismissingTheWindowsDialogChoosesNoCount)
{
    QSignalSpy chosen(main(), &OgreViewLayout::windowsCountSelected);
    clickAndHandlePopup<RenderWindowsDialog>(
        cell(1)->countButton(), [](RenderWindowsDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(ViewCell, TheCheckedCountButtonIsPaintedInTheHighlightColours)
{
    QImage checkedPicture;
    QImage otherPicture;
    clickAndHandlePopup<RenderWindowsDialog>(cell(1)->countButton(), [&](RenderWindowsDialog& dialog) {
        // The button for two views is the checked one, as SetUp() shows two; the button for one
        // view serves as the contrast.
        checkedPicture = dialog.buttonGroup()->button(2)->grab().toImage();
        otherPicture = dialog.buttonGroup()->button(1)->grab().toImage();
        dialog.close();
    });
    // Sampled in the middle of the width and 8 pixels down, inside the button and off its border.
    const QPoint inside(checkedPicture.width() / 2, 8);
    EXPECT_EQ(checkedPicture.pixelColor(inside).name(), QStringLiteral("#e1e9f1"));
    EXPECT_NE(otherPicture.pixelColor(inside).name(), QStringLiteral("#e1e9f1"));
}

// One preset: the dialog button to click, the expected focal length as a multiple of the fitted
// one, the text that the zoom button then shows and the id that the cell remembers.
struct ZoomRow
{
    std::string name;
    const char* button;
    // The inverse of the percentage: 75% gives 1 / 0.75, about 1.3333, and 25% gives 4. A longer
    // focal length shows the target smaller.
    float factor;
    const char* text;
    int selected;
};

class ZoomPresets : public ViewCell, public ::testing::WithParamInterface<ZoomRow>
{
};

TEST_P(ZoomPresets, FitTheTargetThenZoomOutByThePresetsFactor)
{
    const ZoomRow& row = GetParam();
    OgreView* view = cell(1)->view();
    view->fitToObject();
    const float fitted = view->getViewCamera()->getFocalLength();
    // Moves the camera far from the fitted state. A preset that scaled the present value without
    // fitting first would end seven times too high.
    view->getViewCamera()->setFocalLength(fitted * 7);
    clickAndHandlePopup<RenderZoomDialog>(cell(1)->zoomButton(),
                                          [&](RenderZoomDialog& dialog) { choose(dialog, row.button); });
    // The tolerance grows with the value. For a fitted length of 60, the 75% preset must give 80
    // to within 0.006.
    EXPECT_NEAR(view->getViewCamera()->getFocalLength(), fitted * row.factor, fitted * 1e-4);
    EXPECT_EQ(cell(1)->zoomButton()->text().toStdString(), row.text);
    EXPECT_EQ(cell(1)->selectedZoom(), row.selected);

    // Opens the dialog a second time to see that the preset is remembered, and closes it without a
    // choice, which must leave the text alone.
    int checkedOnReopen = 0;
    clickAndHandlePopup<RenderZoomDialog>(cell(1)->zoomButton(), [&](RenderZoomDialog& dialog) {
        checkedOnReopen = dialog.getSelectedZoom();
        dialog.close();
    });
    EXPECT_EQ(checkedOnReopen, row.selected) << "the dialog opens on the preset last chosen";
    EXPECT_EQ(cell(1)->zoomButton()->text().toStdString(), row.text) << "closing without a choice keeps the text";
}

// "100%" and "Scale to fit" lead to the same focal length, so they are told apart by their text
// and id.
INSTANTIATE_TEST_SUITE_P(Presets, ZoomPresets,
                         ::testing::Values(ZoomRow{"Hundred", "btn100", 1.0f, "100%", RenderZoomDialog::Zoom100},
                                           ZoomRow{"SeventyFive", "btn75", 1.3333334f, "75%", RenderZoomDialog::Zoom75},
                                           ZoomRow{"Fifty", "btn50", 2.0f, "50%", RenderZoomDialog::Zoom50},
                                           ZoomRow{"TwentyFive", "btn25", 4.0f, "25%", RenderZoomDialog::Zoom25},
                                           ZoomRow{"ScaleToFit", "btnFit", 1.0f, "Scale to fit",
                                                   RenderZoomDialog::ScaleToFit}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ViewCell, FitToAreaTogglesTheViewsModeAndKeepsItsText)
{
    OgreView* view = cell(1)->view();
    ASSERT_FALSE(view->fitToAreaArmed());
    // The same entry is chosen twice: the first choice arms the mode and the second disarms it,
    // while the text stays the same both times.
    for (bool armed : {true, false}) {
        clickAndHandlePopup<RenderZoomDialog>(cell(1)->zoomButton(),
                                              [](RenderZoomDialog& dialog) { choose(dialog, "btnArea"); });
        EXPECT_EQ(view->fitToAreaArmed(), armed);
        EXPECT_EQ(cell(1)->zoomButton()->text(), QStringLiteral("Fit to area"));
    }
}

TEST_F(ViewCell, AWheelZoomTurnsTheZoomButtonIntoCustomScaleAndForgetsThePreset)
{
    // A preset is chosen first, so that there is something for the wheel to make the cell forget.
    clickAndHandlePopup<RenderZoomDialog>(cell(1)->zoomButton(),
                                          [](RenderZoomDialog& dialog) { choose(dialog, "btn50"); });
    ASSERT_EQ(cell(1)->selectedZoom(), RenderZoomDialog::Zoom50);
    OgreView* view = cell(1)->view();
    QTest::qWait(60); // zooms closer together than 50 ms are dropped
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    // An angle of 120 is one notch of an ordinary wheel. The pixel delta is left empty, as a plain
    // mouse reports none.
    QWheelEvent wheel(centre, QPointF(view->mapToGlobal(centre.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
    EXPECT_EQ(cell(1)->zoomButton()->text(), QStringLiteral("Custom scale"));
    // 0 means that no preset is chosen. The variable below starts at -1, so a 0 in it must come
    // from the dialog.
    EXPECT_EQ(cell(1)->selectedZoom(), 0);
    int checkedOnReopen = -1;
    clickAndHandlePopup<RenderZoomDialog>(cell(1)->zoomButton(), [&](RenderZoomDialog& dialog) {
        checkedOnReopen = dialog.getSelectedZoom();
        dialog.close();
    });
    EXPECT_EQ(checkedOnReopen, 0) << "nothing checked";
}

TEST_F(ViewCell, APanKeepsTheChosenZoomText)
{
    clickAndHandlePopup<RenderZoomDialog>(cell(1)->zoomButton(),
                                          [](RenderZoomDialog& dialog) { choose(dialog, "btn75"); });
    render::ViewActionData pan;
    // The signal is sent by hand with a changed focal length, so the kind of the action is all
    // that tells this pan from a zoom.
    pan.kind = render::ViewActionData::Pan;
    pan.after.focalLength = pan.before.focalLength + 5;
    emit cell(1)->view()->viewChanged(pan);
    EXPECT_EQ(cell(1)->zoomButton()->text(), QStringLiteral("75%"));
    EXPECT_EQ(cell(1)->selectedZoom(), RenderZoomDialog::Zoom75);
}

// A scene background and the buttons expected on it: blue when blueButtons is set, white
// otherwise.
struct ColourRow
{
    std::string name;
    QColor background;
    bool blueButtons;
};

class BackgroundColours : public MainViewsTest, public ::testing::WithParamInterface<ColourRow>
{
};

// The darkest and the lightest pixel of a picture.
std::pair<QColor, QColor> extremes(const QImage& image)
{
    // Each search starts at the opposite end, so that any darker or lighter pixel replaces the
    // start value. A picture without pixels would return white as darkest and black as lightest.
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
            if (c.lightness() > lightest.lightness())
                lightest = c;
        }
    }
    return {darkest, lightest};
}

TEST_P(BackgroundColours, TheCellsFollowTheSceneBackground)
{
    const ColourRow& row = GetParam();
    ApplicationSettings settings;
    // The fixture's layout is destroyed before the new one is built, so the two never exist side
    // by side, and the new one is made while the settings object is there.
    layout.reset();
    layout = std::make_unique<OgreViewLayout>(nullptr, true);
    main()->resize(600, 400);
    main()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
    showViews(1);
    // Set after the window is up, so the cells have to follow a change while they are shown and
    // not just read the colour at the start.
    settings.setBackgroundColor(row.background);
    QCoreApplication::processEvents();

    RenderViewWidget* c = cell(1);
    const Ogre::ColourValue viewport = c->view()->getViewport()->getBackgroundColour();
    // The viewport holds its colour as floats. Turning it into a name rounds it to 8 bits a
    // channel, which makes it comparable with the row's colour.
    EXPECT_EQ(QColor::fromRgbF(viewport.r, viewport.g, viewport.b).name(), row.background.name());
    const QImage frame = grab(c->view());
    // Checks the drawn frame as well, since a viewport with the right colour does not prove that
    // the view was painted again.
    EXPECT_EQ(frame.pixelColor(1, 1).name(), row.background.name());

    const QIcon expectedIcon(QString::fromLatin1(row.blueButtons ? RenderViewWidget::kButtonsIconDefault
                                                                 : RenderViewWidget::kButtonsIconInverted));
    // Grabbed through the cell and not from the button, so that whatever the cell paints behind
    // the button is in the picture too.
    const QImage button = c->grab(QRect(c->zoomButton()->mapTo(c, QPoint(0, 0)), c->zoomButton()->size())).toImage();
    const auto [darkest, lightest] = extremes(button);
    for (QPushButton* b : {c->countButton(), c->viewButton(), c->zoomButton()})
        EXPECT_EQ(b->icon().pixmap(9, 9).toImage(), expectedIcon.pixmap(9, 9).toImage()) << b->text().toStdString();
    // The edges of letters are blended with the background, so the text's own colour is found at
    // the extreme: the darkest pixel for blue text on a light ground, the lightest for white text
    // on a dark one.
    if (row.blueButtons) {
        EXPECT_GT(darkest.blue() - darkest.red(), 60) << "blue text: " << darkest.name().toStdString();
    } else {
        EXPECT_GT(lightest.lightness(), 200) << "white text: " << lightest.name().toStdString();
        // Red and blue close together mean a neutral colour, so a light blue would not pass as
        // white.
        EXPECT_LT(std::abs(lightest.red() - lightest.blue()), 40) << lightest.name().toStdString();
    }
}

// Lightness decides between the two button colours. The light row has 240 and the dark row 35. The
// third is a grey exactly as light as the blue #174AAA, about 96 of 255, and fixes the border: a
// background must be lighter than that to get blue buttons.
INSTANTIATE_TEST_SUITE_P(Backgrounds, BackgroundColours,
                         ::testing::Values(ColourRow{"LightGivesBlueButtons", QColor(230, 230, 250), true},
                                           ColourRow{"DarkGivesWhiteButtons", QColor(30, 30, 40), false},
                                           ColourRow{"AsLightAsTheBlueCountsAsDark",
                                                     QColor::fromHsl(0, 0, QColor("#174AAA").lightness()), false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
