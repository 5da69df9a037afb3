// The typed-resize popup: the face position and the size follow each other, Apply resizes a
// board by the typed size as one undo step or hands a container's resize back, refusals are
// listed, and any foreign model change closes it.

#include "PopupFixture.h"
#include "SpinBoxTyping.h"

#include "MainView/EditResizeDialog.h"
#include "MainView/EntityTransformer.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dialogs/BaseDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Opens the popup on a real transformer that the tests can inspect, because ending the transform
// correctly is part of what the popup has to do.
class ResizePopup : public PopupFixture
{
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        popup = new EditResizeDialog(&transformer, &host);
    }

    // Sets the handle's direction and the entity before showing the popup. The wait matters
    // because the tests type and move the focus with Tab, which needs an active window.
    void open(IEntity* entity, const Ogre::Vector3& direction)
    {
        popup->setResizeDirection(direction);
        popup->setResizeEntity(entity);
        popup->showAt(QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup->frame()));
    }

    FractionSpinBox& positionBox() const { return *popup->findChild<FractionSpinBox*>("frSpBxResizePos"); }
    FractionSpinBox& sizeBox() const { return *popup->findChild<FractionSpinBox*>("frSpBxResizeDim"); }
    QString positionLabel() const { return popup->findChild<QLabel*>("lblResizePos")->text(); }
    QString sizeLabel() const { return popup->findChild<QLabel*>("lblResizeDim")->text(); }
    QPushButton* applyButton() const { return popup->findChild<QPushButton*>("btnOk"); }

    // Typed and left with Tab, as a user moves on to the other box.
    static void enter(FractionSpinBox& box, double value)
    {
        // Takes the focus first, so that Tab really leaves this box and the typed text is taken
        // over. The value is written with four decimals, enough for the 500.0005 used below.
        box.setFocus();
        typeInto(box, QString::number(value, 'f', 4));
        QTest::keyClick(&box, Qt::Key_Tab);
    }

    void apply() { QTest::mouseClick(applyButton(), Qt::LeftButton); }

    EntityTransformer transformer;
    EditResizeDialog* popup = nullptr;
};

// The expected shift is the size change times the cosine of the turn, with the sign reversed for a
// near face: growing by 10 moves the far face by 10, the near face by -10, and a face turned by 60
// degrees by 10 * 0.5 = 5.
struct FollowRow
{
    const char* name;
    Ogre::Vector3 direction;
    double turnZ;
    double sizeChange;      // typed into the size box
    double positionShift;   // what the position box then shows, from its start
};

// The shelf is 18 high and 500 wide; its far faces lie at 118 (height) and 550 (width).
const FollowRow kFollowRows[] = {
        {"FarFaceMovesWithTheGrowth", Ogre::Vector3::UNIT_X, 0, 10, 10},
        {"NearFaceMovesAgainstIt", Ogre::Vector3::NEGATIVE_UNIT_X, 0, 10, -10},
        {"HeightFarFace", Ogre::Vector3::UNIT_Y, 0, -4, -4},
        {"AxisTurnedBySixtyDegreesMovesByHalf", Ogre::Vector3::UNIT_X, 60, 10, 5},
};

class ResizePopupFollow : public ResizePopup, public ::testing::WithParamInterface<FollowRow>
{
};

TEST_P(ResizePopupFollow, SizeAndPositionSetEachOther)
{
    const FollowRow& row = GetParam();
    // The turn has to be set before opening, so that the popup starts from the turned board.
    shelf->setRotAngleZ(row.turnZ);
    open(shelf, row.direction);
    // The start values are read from the boxes, so the rows need to hold only changes and work for
    // each face.
    const double startSize = sizeBox().value();
    const double startPosition = positionBox().value();

    enter(sizeBox(), startSize + row.sizeChange);
    EXPECT_NEAR(positionBox().value(), startPosition + row.positionShift, 1e-4);

    // And back: the position typed further by the same shift gives the size change again.
    enter(positionBox(), startPosition + 2 * row.positionShift);
    // Both changes count from the start, not from the first step. In the far face row the size
    // goes from 500 to 510 and the position moves by 10; typing a position 20 past the start must
    // then give 520.
    EXPECT_NEAR(sizeBox().value(), startSize + 2 * row.sizeChange, 1e-4);
    // Nothing reached the model.
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 500);
    // The width along X is held in y and the height along Y in x, so both are checked for the rows
    // of either direction.
    EXPECT_DOUBLE_EQ(shelf->getDimensions().x, 18);
}

INSTANTIATE_TEST_SUITE_P(Popups, ResizePopupFollow, ::testing::ValuesIn(kFollowRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResizePopup, APositionAlongAnAxisTurnedSquareLeavesTheSize)
{
    // At 90 degrees the cosine is practically zero, so turning a position shift of 5 into a size
    // change would divide by almost nothing. The size has to stay as it was, and finite.
    shelf->setRotAngleZ(90);
    open(shelf, Ogre::Vector3::UNIT_X);
    const double startSize = sizeBox().value();
    enter(positionBox(), positionBox().value() + 5);
    EXPECT_DOUBLE_EQ(sizeBox().value(), startSize);
    EXPECT_TRUE(std::isfinite(sizeBox().value()));
}

TEST_F(ResizePopup, LabelsNameTheFaceAndTheSizeOfTheHandle)
{
    const struct
    {
        Ogre::Vector3 direction;
        const char* position;
        const char* size;
    } rows[] = {{Ogre::Vector3::NEGATIVE_UNIT_X, "Left", "Width"},  {Ogre::Vector3::UNIT_X, "Right", "Width"},
                {Ogre::Vector3::NEGATIVE_UNIT_Y, "Bottom", "Height"}, {Ogre::Vector3::UNIT_Y, "Top", "Height"},
                {Ogre::Vector3::NEGATIVE_UNIT_Z, "Front", "Depth"}, {Ogre::Vector3::UNIT_Z, "Back", "Depth"}};
    for (const auto& row : rows) {
        popup->setResizeDirection(row.direction);
        EXPECT_EQ(positionLabel(), row.position) << row.direction;
        EXPECT_EQ(sizeLabel(), row.size) << row.direction;
        // Not one of the six: labels and transformer stay.
        popup->setResizeDirection({0.6f, 0.8f, 0});
        EXPECT_EQ(positionLabel(), row.position) << row.direction;
        EXPECT_EQ(sizeLabel(), row.size) << row.direction;
        // One component of each row's direction is not zero, so the sum gives its sign:
        // NEGATIVE_UNIT_Y adds up to -1 and must read as not positive. Checked after the slanted
        // direction, this shows that the transformer kept the row's own.
        EXPECT_EQ(transformer.isResizeInPositiveDirection(), row.direction.x + row.direction.y + row.direction.z > 0);
    }
}

TEST_F(ResizePopup, ApplyResizesTheBoardByTheTypedSizeAsOneUndoStep)
{
    // Drags step by 10; a typed size is taken as it is.
    transformer.setStep(10);
    open(shelf, Ogre::Vector3::NEGATIVE_UNIT_X);
    const int commands = controller->commandCounter();
    // 503 is not a multiple of the step of 10, so a size rounded to the step could not pass the
    // checks below.
    enter(sizeBox(), 503);
    apply();

    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 503);
    // The near face moves while the far one stays: the board grows by 3, so its origin goes from
    // 50 to 47, and 47 + 503 is still 550.
    EXPECT_DOUBLE_EQ(shelf->getCoordinates().y, 47);
    EXPECT_EQ(controller->commandCounter(), commands + 1);
    EXPECT_FALSE(popup->frame()->isVisible());
    // Applying the typed size must not leave step mode switched off for later drags.
    EXPECT_TRUE(transformer.getIsStepTransform());
    // The popup finished the transform it started.
    EXPECT_EQ(transformer.getEntity(), nullptr);
    EXPECT_TRUE(prompt->warnings.isEmpty());

    // A single undo has to bring back the size and the origin together, since both changed in one
    // command.
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 500);
    EXPECT_DOUBLE_EQ(shelf->getCoordinates().y, 50);
}

TEST_F(ResizePopup, ASizeWithinTheToleranceClosesWithoutACommand)
{
    open(shelf, Ogre::Vector3::UNIT_X);
    const int commands = controller->commandCounter();
    // Differs from the present 500 by only 0.0005, which must count as no change: no command runs,
    // yet the popup closes and its transform ends.
    enter(sizeBox(), 500.0005);
    apply();
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 500);
    EXPECT_FALSE(popup->frame()->isVisible());
    EXPECT_EQ(transformer.getEntity(), nullptr);
}

TEST_F(ResizePopup, ARefusedResizeListsItsReasonsNumberedAndLeavesTheBoard)
{
    // Refuses whatever it is asked and fills messages with two reasons, so that the numbering in
    // the warning can be seen.
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages = {"Too wide", "Too deep"};
        return false;
    });
    open(shelf, Ogre::Vector3::UNIT_X);
    const int commands = controller->commandCounter();
    enter(sizeBox(), 520);
    apply();

    // The reasons are numbered from 1 in the verifier's order, each closed by a line break, and
    // come in one warning. The popup closes even though nothing was resized.
    EXPECT_EQ(prompt->warnings,
              QStringList{"Warning: Unable to perform resize due to following reasons:\n1. Too wide\n2. Too deep\n"});
    EXPECT_DOUBLE_EQ(shelf->getDimensions().y, 500);
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_FALSE(popup->frame()->isVisible());
}

TEST_F(ResizePopup, AContainerIsHandedBackAsOneResizeRequest)
{
    QSignalSpy requests(popup, &EditResizeDialog::shrinkStretchResizeRequested);
    open(cabinet, Ogre::Vector3::UNIT_X);
    const int commands = controller->commandCounter();
    enter(sizeBox(), 650);
    apply();

    ASSERT_EQ(requests.count(), 1);
    // The signal carries the change and not the new size: 650 typed over a width of 600 gives 50.
    // The cabinet keeps its 600, as the resize is left to whoever receives the signal.
    EXPECT_FLOAT_EQ(requests.front().front().toFloat(), 50);
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_DOUBLE_EQ(cabinet->getDimensions().y, 600);
    EXPECT_FALSE(popup->frame()->isVisible());
    EXPECT_EQ(transformer.getEntity(), nullptr);
}

TEST_F(ResizePopup, ClosingThePopupEndsItsTransform)
{
    open(shelf, Ogre::Vector3::UNIT_X);
    // Opening the popup already starts a transform on the shelf, so closing it unused has to end
    // that transform.
    ASSERT_EQ(transformer.getEntity(), shelf);
    QTest::keyClick(popup->frame(), Qt::Key_Escape);
    EXPECT_FALSE(popup->frame()->isVisible());
    EXPECT_EQ(transformer.getEntity(), nullptr);

    // A transform the views started since is not the popup's to end.
    open(shelf, Ogre::Vector3::UNIT_X);
    // The transformer now holds the cabinet in place of the shelf. On closing, the popup has to
    // notice that the entity is no longer its own and leave it be.
    transformer.startTransform(cabinet);
    QTest::keyClick(popup->frame(), Qt::Key_Escape);
    EXPECT_EQ(transformer.getEntity(), cabinet);
}

TEST_F(ResizePopup, AForeignModelChangeClosesItButAnEmptyGroupDoesNot)
{
    open(shelf, Ogre::Vector3::UNIT_X);
    // A record of nested commands alone must leave the popup open; the eHierarchyLevel record sent
    // next must close it.
    controller->emitModelChanged({CActionInfo(eNestedCommands)});
    EXPECT_TRUE(popup->frame()->isVisible());
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    EXPECT_FALSE(popup->frame()->isVisible());
}

TEST_F(ResizePopup, ImperialProjectsShowFractionsAndStepBySixtyFourths)
{
    project->setUnits(eUnits::eImperial);
    shelf->setDimensions({18, 20.5, 16});
    // The units are changed before this signal and the popup opens after it. The signal tells of
    // the new units, and since it would close an open popup, it has to come first.
    controller->emitModelChanged({CActionInfo(eProjectItem)});
    open(shelf, Ogre::Vector3::UNIT_X);
    // One sixty-fourth is 0.015625, and the width of 20.5 must appear as the fraction 20 1/2.
    EXPECT_DOUBLE_EQ(sizeBox().singleStep(), 0.015625);
    EXPECT_DOUBLE_EQ(positionBox().singleStep(), 0.015625);
    EXPECT_EQ(shownText(sizeBox()), "20 1/2");

    project->setUnits(eUnits::eMetric);
    controller->emitModelChanged({CActionInfo(eProjectItem)});
    // The same signal that switches the boxes back to metric steps also closes the popup, so the
    // steps are read from the closed popup.
    EXPECT_DOUBLE_EQ(sizeBox().singleStep(), 0.001);
    EXPECT_FALSE(popup->frame()->isVisible());
}

// The popup's fields hold what the table of limits holds: the bound is taken, one past it is
// refused at the field with its reason and Apply off, and nothing reaches the model.
struct BoundRow
{
    const char* name;
    bool container; // the cabinet, whose resize is handed back, else the shelf
    const char* field;
    const char* typed;
    bool taken;
};

const BoundRow kBoundRows[] = {
    {"LargestSize", false, "frSpBxResizeDim", "999999999.999999", true},
    {"SizeOnePast", false, "frSpBxResizeDim", "1000000000.999999", false},
    {"ContainerSizeFarPast", true, "frSpBxResizeDim", "1500000000", false},
    {"ContainerSizeOnePast", true, "frSpBxResizeDim", "1000000000.999999", false},
    {"LargestPosition", false, "frSpBxResizePos", "999999999.999999", true},
    {"FarthestPositionBelowTheOrigin", false, "frSpBxResizePos", "-999999999.999999", true},
    {"PositionOnePast", false, "frSpBxResizePos", "1000000000.999999", false},
    {"PositionOnePastBelowTheOrigin", false, "frSpBxResizePos", "-1000000000.999999", false},
};

class ResizePopupBound : public ResizePopup, public ::testing::WithParamInterface<BoundRow>
{
};

TEST_P(ResizePopupBound, TakesTheTablesBoundAndRefusesOnePastWithItsReason)
{
    const BoundRow& row = GetParam();
    QSignalSpy requests(popup, &EditResizeDialog::shrinkStretchResizeRequested);
    // The cabinet and the shelf have different pointer types, so both are cast to give the
    // conditional one common type.
    IEntity* item = row.container ? static_cast<IEntity*>(cabinet) : static_cast<IEntity*>(shelf);
    // Size and place are copied before the popup opens, so the end of the test compares with the
    // untouched model.
    const geometry::Vec3 size = item->getDimensions();
    const geometry::Vec3 place = item->getCoordinates();
    open(item, Ogre::Vector3::UNIT_X);
    const int commands = controller->commandCounter();
    FractionSpinBox& box = *popup->findChild<FractionSpinBox*>(row.field);
    box.setFocus();
    // Types the row's text as it stands instead of calling enter(), which writes four decimals and
    // would turn 999999999.999999 into 1000000000.0000.
    typeInto(box, QString::fromLatin1(row.typed));
    QTest::keyClick(&box, Qt::Key_Tab);

    if (row.taken) {
        EXPECT_TRUE(box.refusalNow().isEmpty()) << box.refusalNow().toStdString();
        EXPECT_DOUBLE_EQ(box.value(), QString::fromLatin1(row.typed).toDouble());
        EXPECT_TRUE(applyButton()->isEnabled());
        // A value that is taken is not applied; these rows only ask whether the field accepts it
        // and Apply stays on.
        return;
    }
    const bool below = row.typed[0] == '-';
    // The lower bound comes from the box itself and the upper one from the table of limits. Both
    // pass through textFromValue(), so the message shows them in the field's own format.
    const QString bound =
        box.textFromValue(below ? box.minimum() : EditLimits::highestShown(EditLimits::kLength, EditLimits::kLengthDecimals));
    EXPECT_EQ(box.refusal(), below ? FractionSpinBox::tr("The length must be at least %1.").arg(bound)
                                   : FractionSpinBox::tr("The length must be at most %1.").arg(bound));
    auto* line = popup->findChild<QLabel*>("refusalReasonLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), box.refusal()) << "said in the popup, not only in a tool tip";
    EXPECT_FALSE(applyButton()->isEnabled()) << "no Apply past the bound";
    EXPECT_EQ(box.text(), QString::fromLatin1(row.typed)) << "the refused text stays in sight";

    // The click lands on the disabled button, so neither a resize request nor a command may
    // follow.
    apply();
    EXPECT_EQ(requests.count(), 0) << "no resize handed back";
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_EQ(item->getDimensions(), size) << "the model is as it was";
    EXPECT_EQ(item->getCoordinates(), place);
}

// Both boxes refused: each says its own reason, every wrapped line of it drawn, and the popup grows
// so that no reason lies under Apply.
TEST_F(ResizePopup, BothRefusedBoxesSayTheirReasonsWholeAboveNothing)
{
    open(shelf, Ogre::Vector3::UNIT_X);
    // Both boxes get a number far past the upper bound, one after the other, so the first refusal
    // must still stand when the second appears.
    for (FractionSpinBox* box : {&positionBox(), &sizeBox()}) {
        box->setFocus();
        typeInto(*box, QStringLiteral("2000000000"));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // Handling one round of events can post new layout events, so several rounds run before any
    // geometry is measured.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();

    // The button and the reason lines may have different parents, so all their rectangles are
    // mapped to the popup's window before they are compared.
    const QRect apply(applyButton()->mapTo(popup->window(), QPoint()), applyButton()->size());
    int shown = 0;
    for (const QLabel* line : popup->findChildren<QLabel*>()) {
        // Goes through all labels and keeps the visible ones whose object name ends in ReasonLine,
        // which finds the line of either box without knowing its full name.
        if (!line->isVisible() || !line->objectName().endsWith(QLatin1String("ReasonLine")))
            continue;
        ++shown;
        // Both boxes were pushed past the same upper bound, so the size box's reason is the
        // expected text for the two lines.
        EXPECT_EQ(line->text(), sizeBox().refusal());
        // A height for the present width above that of one font line means that the text wraps.
        // The next check then needs the label to be at least that tall, or its last line would be
        // cut off.
        EXPECT_GT(line->heightForWidth(line->width()), line->fontMetrics().height()) << "it wraps in the popup";
        EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "every wrapped line drawn";
        const QRect at(line->mapTo(popup->window(), QPoint()), line->size());
        EXPECT_FALSE(at.intersects(apply)) << "no reason under Apply";
        EXPECT_TRUE(popup->window()->rect().contains(at)) << "inside the popup";
    }
    // Without this count the test would pass if no reason line were found, since the checks inside
    // the loop would not run.
    EXPECT_EQ(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ResizePopupBound, ::testing::ValuesIn(kBoundRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
