// The wizard's 3D preview in the workspace: the cabinet drawn live in a scene of its own, parts
// hidden and picked from the structure pages and the view, and nothing of it in the workspace.

#include "CabinetPreviewFixture.h"

#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAParametersPage.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"

#include "Assembly.h"
#include "Board.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMatrix3.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <iostream>
#include <map>
#include <string>

using namespace CabinetBuilder;
using namespace cabinetwizardgl_test;

namespace {

// The preview's background. Distances from it add up three channels, so a grey that is 20 darker
// in each channel is 60 away.
const QRgb kWhite = qRgb(255, 255, 255);
// Two pictures of the same thing differ by rounding at most.
constexpr int kSameColour = 12;
// A board's face against the white background.
constexpr int kDrawn = 60;

// Gives each test a carcass model to open. Apart from tinted() and wireframe(), the helpers work
// on the current editor, so a test calls open() before it uses them.
class WizardPreview : public CabinetPreview
{
protected:
    void SetUp() override
    {
        // The base must run first because it removes the add-ons folder the archive is written to.
        CabinetPreview::SetUp();
        writeArchive("carcass.pcab", carcassModel());
    }

    // The carcass's own boards are in the group "Cabinet", the door's in a group named after the
    // door.
    ParamGroup* structureGroup(const QString& name) const { return editor->producer().structure().group(name); }
    CWAParametersPage* structurePage(const QString& name) const { return editor->page(structureGroup(name)); }
    // A part's parameter holds two states: value() tells whether the part is shown, value(1)
    // whether it is selected.
    Param* structureParameter(const QString& group, const QString& name) const
    {
        return structureGroup(group)->findByName(name);
    }

    // Clicks the check box of the part's row on its structure page.
    void clickCheckBox(const QString& group, const QString& name)
    {
        editor->tabsWidget()->expandSection(group);
        QTest::qWait(700);
        QListWidget* list = structurePage(group)->listWidget();
        QListWidgetItem* item = structurePage(group)->listItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The style is asked where it draws the check indicator within the row, because a click
        // elsewhere on the row would not toggle it. The option needs HasCheckIndicator and the
        // row's rectangle for that answer.
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    }

    // Clicks where the centre of the part's box lands on the screen, so the part must not be
    // covered there by another one.
    void clickPart(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        const render::Board* board = part(name);
        ASSERT_NE(board, nullptr) << name.toStdString();
        QTest::mouseClick(&view(), button, {}, centreOf(*board));
        QCoreApplication::processEvents();
    }

    void moveOver(const QString& name, Qt::KeyboardModifiers modifiers)
    {
        // Sent straight to the view because QTest::mouseMove takes no keyboard modifiers. The part
        // must exist, as it is not checked here.
        QMouseEvent move(QEvent::MouseMove, centreOf(*part(name)), Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(&view(), &move);
    }

    static bool wireframe(const render::Board& board)
    {
        // A board without a wireframe entity, or with one that is not visible, counts as drawn
        // solid.
        const Ogre::Entity* lines = board.entity(render::Board::WireframeMesh);
        return lines && lines->getVisible();
    }

    // The colour of a face drawn in the highlight under the same light as the plain face.
    static QRgb tinted(QRgb plain)
    {
        // The plain face's green channel serves as the measure of light. Green 204 means 0.8 of
        // full light, so a tint channel of 0.5 comes out at about 102. This holds for faces whose
        // untinted colour is white.
        const Ogre::ColourValue& tint = CWAPreviewLayoutWidget::kHighlightColour;
        const double light = qGreen(plain) / 255.0;
        return qRgb(int(tint.r * 255 * light), int(tint.g * 255 * light), int(tint.b * 255 * light));
    }

    // The unit vector the camera looks along.
    Ogre::Vector3 lookDirection() const { return view().getCamera()->getDerivedDirection(); }

    struct ShownPart
    {
        Ogre::AxisAlignedBox box;
        bool hidden = false;
    };
    // Holds copies, not pointers to boards, so a snapshot can still be compared after the preview
    // has been cleared or its boards moved.
    struct Shown
    {
        std::map<std::string, ShownPart> parts;
        render::ViewCamera::State camera;
    };

    // Every part of the current result as its render board shows it, and the camera.
    Shown shown() const
    {
        Shown now;
        // Parts that are not in the result are left out, so the map has six entries with the door
        // and five without it. A hidden part is still listed, with its flag set.
        for (const char* name : {"leftSide", "rightSide", "bottom", "top", "shelf", "doorPanel"})
            if (const render::Board* board = part(name))
                now.parts[name] = {board->getWorldBoundingBox(), board->isHidden()};
        now.camera = view().getViewCamera()->state();
        return now;
    }

    // The bounding rectangle of what is drawn on the white background.
    QRect drawnArea() const
    {
        const QImage picture = grab();
        // Starts empty and grows by one pixel at a time; it stays empty when nothing is drawn.
        // Pixels closer to white than kDrawn, such as pale edges, are left out.
        QRect area;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (distance(picture.pixel(x, y), kWhite) > kDrawn)
                    area |= QRect(x, y, 1, 1);
        return area;
    }
};

TEST_F(WizardPreview, OnlyTheGeneratingTextBeforeTheFirstResultThenTheCabinetOnWhite)
{
    ui().actionCabinetWizard->trigger();
    // Reached through the window because the fixture's own wizard and editor pointers are set only
    // by open().
    CWACabinetPreviewWidget* waiting = window->cabinetWizardWindow()->editorScreen()->preview();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->messageLabel()->text(), "Cabinet 3D Preview is generating...");
    EXPECT_FALSE(waiting->messageLabel()->isHidden());
    // indexOf gives -1 for a widget the layout does not hold.
    EXPECT_LT(waiting->layout()->indexOf(waiting->previewLayout()), 0) << "no view before a result";

    open("carcass.pcab");
    EXPECT_TRUE(preview().messageLabel()->isHidden());
    ASSERT_TRUE(layout().isVisible());
    const QImage picture = grab();
    for (const QString name : {"leftSide", "top", "shelf", "doorPanel"})
        EXPECT_GT(distance(picture.pixel(centreOf(*part(name))), kWhite), kDrawn) << name.toStdString();
    // The last pixel of a row or column has the index size - 1.
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_LE(distance(picture.pixel(corner), kWhite), 3) << corner.x() << "," << corner.y();
}

TEST_F(WizardPreview, AWidthTypedMovesTheSideKeepingTheLookAndAnotherModelFacesTheDefaultDirection)
{
    // Both archives are written before the wizard opens, so that their tiles are there to be
    // clicked.
    writeArchive("other.pcab", carcassModel());
    open("carcass.pcab");
    const Ogre::Vector3 firstLook = lookDirection();
    // A direction clearly different from the opening one, so that a look reset by the next run
    // would be noticed.
    view().rotateTo(Ogre::Vector3(-0.3f, 0.4f, 1).normalisedCopy());
    settle();
    const Ogre::Vector3 turnedLook = lookDirection();
    // Copied before the run, because a kept board is updated in place and would then report its
    // new position.
    const Ogre::Vector3 side = part("rightSide")->getWorldBoundingBox().getCenter();

    // The right side starts at the width less 18, so at 582 before and at 732 after.
    typeAndRun("General", "width", "750");
    // Width runs along render X; the right side moves by the 150 added.
    const Ogre::Vector3 moved = part("rightSide")->getWorldBoundingBox().getCenter();
    EXPECT_LT(moved.distance(side + Ogre::Vector3(150, 0, 0)), 0.01f);
    EXPECT_LT(lookDirection().distance(turnedLook), 0.0001f) << "the camera looks as the user turned it";
    EXPECT_GT(distance(grab().pixel(centreOf(*part("rightSide"))), kWhite), kDrawn) << "the side is drawn there";

    open("other.pcab");
    // The user's turn belongs to the model it was made in; opening another one starts from the
    // default look again.
    const Ogre::Vector3 look = lookDirection();
    EXPECT_LT(look.distance(firstLook), 0.001f) << "as when the first model was opened";
    Ogre::Matrix3 rotation;
    // The expected look is produced by the view itself: the angles turn the Z axis to about
    // (-0.295, 0.575, 0.763), rotateTo() faces the camera that way, and the two look directions
    // are compared.
    rotation.FromEulerAnglesXYZ(Ogre::Degree(-37.03f), Ogre::Degree(-17.18f), Ogre::Degree(0));
    view().rotateTo(Ogre::Quaternion(rotation) * Ogre::Vector3::UNIT_Z);
    EXPECT_LT(look.distance(lookDirection()), 0.001f) << "-37.03 degrees about X and -17.18 about Y";
}

// The cabinet from the front, above and to the left, upright, as the preview has always opened.
TEST_F(WizardPreview, ANewPreviewLooksFromTheFrontAboveAndLeft)
{
    open("carcass.pcab");
    // Applied to the Z axis this gives the same direction as the angles in the test above, about
    // (-0.295, 0.575, 0.763). The quaternion also fixes the roll about that direction, which a
    // comparison of look directions cannot see.
    const Ogre::Quaternion opening(0.937163f, -0.296602f, -0.175155f, -0.055435f);
    const Ogre::Quaternion now = view().getCamera()->getRealOrientation();
    EXPECT_TRUE(now.equals(opening, Ogre::Degree(0.1f))) << now;
    // The offset from the target to the camera, so its signs tell on which side of the cabinet the
    // camera stands.
    const Ogre::Vector3 from = view().getCamera()->getRealPosition() - view().getViewCamera()->getTarget();
    EXPECT_LT(from.x, 0.0f) << "left";
    EXPECT_GT(from.y, 0.0f) << "above";
    EXPECT_GT(from.z, 0.0f) << "in front";
    EXPECT_GT(view().getCamera()->getRealUp().y, 0.0f) << "upright";
}

TEST_F(WizardPreview, TheLookStaysWhenAChangeRemovesOrAddsParts)
{
    open("carcass.pcab");
    view().rotateTo(Ogre::Vector3(0.5f, 0.2f, 1).normalisedCopy());
    settle();
    const Ogre::Vector3 before = lookDirection();
    // The stylesheet writes the door only while the parameter is above 0, so the first pass
    // removes it and the second brings it back.
    for (const char* doors : {"0", "1"}) {
        typeAndRun("General", "doors", doors);
        EXPECT_EQ(part("doorPanel") != nullptr, QByteArray(doors) == "1");
        // Only the direction is compared; the distance may change, as the view frames each result
        // anew.
        EXPECT_LT(lookDirection().distance(before), 0.0001f) << doors;
    }
}

// Kept at the first result's distance, a cabinet a thirtieth of the size would span a few pixels.
TEST_F(WizardPreview, AResultOfAnotherSizeIsFramedInsteadOfKeepingTheFirstDistance)
{
    open("carcass.pcab");
    // 3000 is the widest the stylesheet accepts, 100 is a thirtieth of it, and 600 returns to the
    // default, so the size changes both downwards and upwards.
    for (const char* width : {"3000", "100", "600"}) {
        typeAndRun("General", "width", width);
        const QRect drawn = drawnArea();
        const QSize size = grab().size();
        // The larger of the two shares counts, because a wide cabinet is limited by the view's
        // width and a narrow one by its height. An area of 400 by 200 in a view of 800 by 600
        // gives 0.5 and passes.
        EXPECT_GE(std::max(drawn.width() / double(size.width()), drawn.height() / double(size.height())), 0.45)
            << width << ": the cabinet fills the view, " << drawn.width() << " x " << drawn.height();
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(drawn)) << width << ": and lies inside it";
    }
}

TEST_F(WizardPreview, AfterChangesThatResizeHideAndAddPartsThePreviewEqualsAFullRebuild)
{
    open("carcass.pcab");
    view().rotateTo(Ogre::Vector3(0.4f, 0.3f, 1).normalisedCopy());
    settle();
    // Kept as a pointer to compare identity after the next run, not to read the board through it.
    const render::Board* side = part("rightSide");
    typeAndRun("General", "width", "900");
    EXPECT_EQ(part("rightSide"), side) << "a part kept is updated in place, not made anew";
    // Hidden between two runs, so the state has to survive the three that follow.
    clickCheckBox("Cabinet", "shelf");
    // Takes the door out and puts it back, so its panel is a newly made board while the others
    // were kept.
    typeAndRun("General", "doors", "0");
    typeAndRun("General", "doors", "1");
    typeAndRun("General", "width", "450");
    const Shown changed = shown();
    const QImage changedPicture = grab();
    ASSERT_EQ(changed.parts.size(), 6u);
    EXPECT_TRUE(changed.parts.at("shelf").hidden);

    // The same result built from nothing, the camera put back as a rebuild keeps it.
    layout().clearPreview();
    // Called directly so that the preview is rebuilt from the result already there, without
    // another transformation.
    preview().onConfigurationProcessingCompleted(true);
    settle();
    const Shown rebuilt = shown();
    // Equal sizes together with the lookup of each name below prove that both snapshots hold the
    // same parts.
    ASSERT_EQ(rebuilt.parts.size(), changed.parts.size());
    for (const auto& [name, part] : rebuilt.parts) {
        ASSERT_EQ(changed.parts.count(name), 1u) << name;
        const ShownPart& other = changed.parts.at(name);
        EXPECT_EQ(part.hidden, other.hidden) << name;
        EXPECT_LT(part.box.getMinimum().distance(other.box.getMinimum()), 0.01f) << name;
        EXPECT_LT(part.box.getMaximum().distance(other.box.getMaximum()), 0.01f) << name;
    }
    EXPECT_LT(rebuilt.camera.position.distance(changed.camera.position), 0.01f);
    EXPECT_LT(rebuilt.camera.orientation.distance(changed.camera.orientation), 0.0001f);
    EXPECT_NEAR(rebuilt.camera.focalLength, changed.camera.focalLength, 0.01f);
    // The picture covers what the boxes and the camera do not, such as materials and light.
    EXPECT_LE(largestDifference(grab(), changedPicture), kSameColour) << "the same picture";
}

TEST_F(WizardPreview, UncheckedRowsHideTheirPartsAtOnceWithoutARunAndStayHiddenAfterTheNext)
{
    open("carcass.pcab");
    // Place and colour are taken while the shelf is still shown, so the same pixel can be compared
    // after it is hidden.
    const QPoint shelf = centreOf(*part("shelf"));
    const QRgb shelfColour = grab().pixel(shelf);
    // Watches for the start of a run, so even one that has not finished would be counted.
    QSignalSpy runs(&editor->producer(), &CWAProducer::sig_configurationProcessingStarted);

    clickCheckBox("Cabinet", "shelf");
    EXPECT_FALSE(structureParameter("Cabinet", "shelf")->value().toBool());
    EXPECT_TRUE(part("shelf")->isHidden());
    EXPECT_GT(distance(grab().pixel(shelf), shelfColour), kSameColour) << "what lies behind the shelf shows";
    EXPECT_LE(distance(grab().pixel(centreOf(*part("top"))), colourOf("top")), kSameColour);

    // The row named like its group stands for the whole group, and its text tells which state that
    // is in.
    QListWidgetItem* showingAll = structurePage("door")->listItem("door");
    ASSERT_NE(showingAll, nullptr);
    EXPECT_EQ(showingAll->text(), "Showing all");
    const QPoint door = centreOf(*part("doorPanel"));
    clickCheckBox("door", "door");
    EXPECT_EQ(showingAll->text(), "Hiding all");
    EXPECT_FALSE(structureParameter("door", "doorPanel")->value().toBool());
    // The door stands apart from the carcass, so nothing but the background is left behind it.
    EXPECT_LE(distance(grab().pixel(door), kWhite), 3) << "the door's panel is gone";
    // Leaves time for a run started with a delay to show up before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(runs.count(), 0) << "hiding never reruns the transformation";

    typeAndRun("General", "width", "650");
    EXPECT_GE(runs.count(), 1);
    // The run updates the boards from a new result, and the hidden state has to be carried over to
    // them.
    EXPECT_TRUE(part("shelf")->isHidden());
    EXPECT_FALSE(part("shelf")->isVisible());
    EXPECT_TRUE(part("doorPanel")->isHidden());
    EXPECT_FALSE(part("top")->isHidden());
    // The view frames what is shown, so the hidden door's place may lie outside it.
    const QPoint doorNow = centreOf(*part("doorPanel"));
    const QImage picture = grab();
    EXPECT_TRUE(!picture.rect().contains(doorNow) || distance(picture.pixel(doorNow), kWhite) <= 3);
}

TEST_F(WizardPreview, AClickedPartIsTintedAndItsRowSelectedAndScrolledIntoView)
{
    open("carcass.pcab");
    // The plain colours are read before any click, as the base for the expected tint and for its
    // removal.
    const QRgb left = colourOf("leftSide");
    const QRgb top = colourOf("top");
    ASSERT_FALSE(editor->tabsWidget()->sections().isEmpty());
    // The sections are toggled off first, so a row that is in view afterwards got there through
    // the click on the part.
    for (CWASpoilerSectionWidget* section : editor->tabsWidget()->sections())
        section->toggleSpoiler(false);
    QTest::qWait(700);

    clickPart("leftSide");
    EXPECT_LE(distance(colourOf("leftSide"), tinted(left)), kSameColour) << std::hex << colourOf("leftSide");
    EXPECT_TRUE(structureParameter("Cabinet", "leftSide")->value(1).toBool());
    EXPECT_TRUE(structurePage("Cabinet")->listItem("leftSide")->isSelected());
    // Opening the section and scrolling take time, so the row is measured only after this wait.
    QTest::qWait(700);
    CWAParametersPage* page = structurePage("Cabinet");
    QScrollArea* area = editor->tabsWidget();
    const QRect row = page->listWidget()->visualItemRect(page->listItem("leftSide"));
    // The row's rectangle is in the list's own viewport coordinates and has to be mapped to the
    // scroll area's before it can be compared with what is visible there.
    const QPoint rowInArea = page->listWidget()->viewport()->mapTo(area->viewport(), row.center());
    EXPECT_TRUE(area->viewport()->rect().contains(rowInArea)) << "the row is scrolled into view";

    clickPart("top");
    EXPECT_LE(distance(colourOf("top"), tinted(top)), kSameColour);
    EXPECT_LE(distance(colourOf("leftSide"), left), kSameColour) << "the tint moved";
    // One part is selected at a time: choosing the top also clears the left side's parameter, not
    // just its colour.
    EXPECT_FALSE(structureParameter("Cabinet", "leftSide")->value(1).toBool());

    clickPart("top");
    EXPECT_LE(distance(colourOf("top"), top), kSameColour) << "a second click removes it";
    EXPECT_FALSE(structureParameter("Cabinet", "top")->value(1).toBool());
}

TEST_F(WizardPreview, AHiddenPartIsNeverTinted)
{
    open("carcass.pcab");
    const QRgb shelf = colourOf("shelf");
    clickCheckBox("Cabinet", "shelf");
    ASSERT_TRUE(part("shelf")->isHidden());
    // The row's click also asked for the hidden part's selection.
    EXPECT_TRUE(structureParameter("Cabinet", "shelf")->value(1).toBool());
    // Shown again through its parameter, because another click on the row would ask for the
    // selection once more. The shelf must come back in its plain colour.
    structureParameter("Cabinet", "shelf")->setValue(true);
    ASSERT_FALSE(part("shelf")->isHidden());
    EXPECT_LE(distance(colourOf("shelf"), shelf), kSameColour);
}

TEST_F(WizardPreview, AltShowsTheCabinetAsWireframeAroundThePartUnderThePointerAndNoMenuOpens)
{
    open("carcass.pcab");
    // The parts other than the one under the pointer; these turn to lines while it stays solid.
    const QStringList others{"leftSide", "rightSide", "bottom", "top", "doorPanel"};
    moveOver("shelf", Qt::AltModifier);
    EXPECT_FALSE(wireframe(*part("shelf")));
    EXPECT_TRUE(part("shelf")->isVisible());
    for (const QString& name : others)
        EXPECT_TRUE(wireframe(*part(name))) << name.toStdString();

    // The same place without the modifier must bring the solid faces back, for the shelf as well
    // as for the others.
    moveOver("shelf", Qt::NoModifier);
    for (const QString& name : others + QStringList{"shelf"})
        EXPECT_FALSE(wireframe(*part(name))) << name.toStdString();

    // Delivered directly to the view; events are then processed so that a menu opened with a delay
    // would be found too.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centreOf(*part("top")));
    QApplication::sendEvent(&view(), &menu);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(WizardPreview, AFailedRunShowsItsTextAndNoViewAndTheNextRunTheCabinet)
{
    open("carcass.pcab");
    // Above the 3000 at which the stylesheet ends the run with a message, so this run fails.
    typeAndRun("General", "width", "4000");
    EXPECT_EQ(preview().messageLabel()->text(), "Could not render cabinet model");
    EXPECT_FALSE(preview().messageLabel()->isHidden());
    EXPECT_FALSE(layout().isVisible());
    // The view is taken out of the layout, as before a first result, and not merely covered by the
    // text.
    EXPECT_LT(preview().layout()->indexOf(&layout()), 0);

    // One failure must not be final: a valid width brings the view back and hides the text.
    typeAndRun("General", "width", "700");
    EXPECT_TRUE(preview().messageLabel()->isHidden());
    ASSERT_TRUE(layout().isVisible());
    EXPECT_GT(distance(colourOf("leftSide"), kWhite), kDrawn);
}

// An inch project's shipped cabinet stands on sides notched for the toe space: with every other
// part hidden and the view turned to look at the left side square on, one lower corner of its
// outline (the front one) is cut out, 4 in of its 34 1/2 high and 3 in of its 23 1/4 deep, and
// the other three corners are whole.
TEST_F(WizardPreview, TheInchCabinetsSidesAreDrawnNotchedForTheToeSpace)
{
    const int customer = application.addCustomer("Jones");
    // Replaces the metric project that SetUp loaded, so the wizard is opened from a project in
    // inches.
    window->loadProjectById(application.addProject("Den", customer, {120, 120, 120}, eUnits::eImperial), false);
    QCoreApplication::processEvents();
    open("Base cabinet.pcab", applicationModels());
    // Hides the other boards of the cabinet; the door's parts follow through the row that stands
    // for its whole group.
    for (const char* other : {"rightSide", "bottom", "top", "back", "shelf", "toeKick"})
        clickCheckBox("Cabinet", other);
    clickCheckBox("door", "door");
    // Width runs along X, so looking along that axis shows the side's depth across and its height
    // upwards.
    view().rotateTo(Ogre::Vector3::UNIT_X);
    settle();
    const QImage picture = grab();
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (distance(picture.pixel(x, y), kWhite) > kDrawn)
                drawn |= QRect(x, y, 1, 1);
    // The points below are fractions of the drawn outline and need enough pixels to mean anything:
    // at a height of 100 the lower one is about 6 pixels above the edge.
    ASSERT_GT(drawn.height(), 100) << "the side is drawn";
    // Takes fractions of the outline, from its left edge and from its bottom. Picture rows count
    // downwards, so the height is subtracted from the bottom row.
    const auto shown = [&](double across, double up) {
        const QPoint at(drawn.left() + int(across * drawn.width()), drawn.bottom() - int(up * drawn.height()));
        return distance(picture.pixel(at), kWhite) > kDrawn;
    };
    // A point inside the notch's share of the outline at each lower corner, and one above it.
    const double inNotch = 0.5 * 4 / 34.5;
    // The notch takes 4 / 34.5 = 0.116 of the height, so the points lie at 0.058, half way up it,
    // and at 0.232, twice as high as it reaches. Across, 3 / 23.25 = 0.129 puts the point at
    // 0.065, in the middle of its depth.
    const double aboveNotch = 2.0 * 4 / 34.5;
    const double intoDepth = 0.5 * 3 / 23.25;
    const bool leftCut = !shown(intoDepth, inNotch);
    const bool rightCut = !shown(1 - intoDepth, inNotch);
    // Either corner may be the cut one, since that depends on the side the view looks from; none
    // or both would be wrong.
    EXPECT_NE(leftCut, rightCut) << "one lower corner is cut out";
    for (double across : {intoDepth, 1 - intoDepth}) {
        EXPECT_TRUE(shown(across, aboveNotch)) << "the side stands above the notch at " << across;
        EXPECT_TRUE(shown(across, 1 - inNotch)) << "its upper corners are whole at " << across;
    }
    // Taken at half the depth and at the notch's own height, so a cut running along the whole
    // lower edge would fail here.
    EXPECT_TRUE(shown(0.5, inNotch)) << "behind the notch it reaches the floor";
}
} // namespace
