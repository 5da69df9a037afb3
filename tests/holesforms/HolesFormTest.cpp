// The holes panel on a surface of a board in the controller's model: its rules, its saves as
// single undo steps and its refusals.

#include "HoleFormsFixture.h"
#include "KeptNote.h"
#include "LengthEntries.h"
#include "SpinBoxTyping.h"
#include "TableBounds.h"

#include "ui/holes/HoleTemplateData.h"
#include "ui/holes/HolesForm.h"
#include "Utils/EditLimits.h"

#include "Widgets/FractionSpinBox.h"
#include "Widgets/HolePreview/HolePreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// ---------------------------------------------------------------- the hole record

struct TemplateRow
{
    // Goes into the test's name through the generator below, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    HoleTemplateData hole;
    QStringList messages;
};

class HoleTemplate : public ::testing::TestWithParam<TemplateRow>
{
};

TEST_P(HoleTemplate, ListsWhatIsWrongInOrder)
{
    const TemplateRow& row = GetParam();
    // The stale entry checks that isValid clears the list before filling it: were it only appended
    // to, even the valid row would come back with one message.
    QStringList messages{QStringLiteral("left from before")};
    EXPECT_EQ(row.hole.isValid(messages), row.messages.isEmpty());
    EXPECT_EQ(messages, row.messages);
    EXPECT_EQ(static_cast<bool>(row.hole), row.messages.isEmpty());
}

// The numbers are three sizes, then the coordinates A and B. The first row fails all four checks
// at once and so fixes their order; the others break one rule or none. A coordinate of 0 is valid
// while -1 or -0.5 is not, and a single zero among the sizes (8, 4, 0) is enough to refuse them.
const TemplateRow kTemplates[] = {
    {"NothingSet",
     HoleTemplateData(eUndefinedHole, 0, 0, 0, -1, 0, QString()),
     {"Invalid hole type", "Invalid hole dimensions", "Invalid hole coordinates", "Invalid hole name"}},
    {"Valid", HoleTemplateData(eRoundHole, 8, 8, 10, 0, 0, QStringLiteral("Hole 1")), {}},
    {"NoDepth", HoleTemplateData(eRectangularHole, 8, 4, 0, 5, 5, QStringLiteral("Slot")), {"Invalid hole dimensions"}},
    {"NegativeB", HoleTemplateData(eOvalHole, 8, 4, 2, 0, -0.5, QStringLiteral("Slot")), {"Invalid hole coordinates"}},
};

INSTANTIATE_TEST_SUITE_P(Records, HoleTemplate, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the panel

class HolesPanel : public HoleFormsFixture
{
protected:
    void SetUp() override
    {
        HoleFormsFixture::SetUp();
        preview.resize(400, 300);
        form = std::make_unique<HolesForm>();
        form->show();
    }

    void TearDown() override
    {
        // Destroyed here rather than with the members, which would be after the base has torn down
        // its own state.
        form.reset();
        HoleFormsFixture::TearDown();
    }

    // A setup on surface 0, of a new hole or of the one given.
    void start(const CHole* hole = nullptr)
    {
        // May be called again in the same test: init then begins a new setup on the same form,
        // which the tests use to name a second hole or to open one just saved.
        IHolesSetupForm::Parameters parameters;
        parameters.face = identifierOf<FaceIdentifier>(*surface(0));
        parameters.faceIndex = 0;
        parameters.holePreview = &preview;
        parameters.hole = const_cast<CHole*>(hole);
        if (hole)
            parameters.holeIdentifier = identifierOf<AttributeIdentifier>(*hole);
        form->init(parameters);
    }

    template <class Widget>
    Widget* child(const char* name) const
    {
        // Looks up by both type and object name. A miss is reported with the name sought but does
        // not stop the test, so null can come back to the caller.
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    FractionSpinBox* box(const char* name) const { return child<FractionSpinBox>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    void clickShape(const char* name) { QTest::mouseClick(child<QToolButton>(name), Qt::LeftButton); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void type(const char* name, const QString& value) { commit(*box(name), value); }
    QString name() const { return child<QLineEdit>("holeNameEdit")->text(); }

    // Pasted, since the test keyboard knows no Cyrillic; Return ends the editing.
    void typeName(const QString& text)
    {
        QLineEdit* edit = child<QLineEdit>("holeNameEdit");
        edit->setFocus();
        edit->clear();
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A 40 by 10 rectangle at A 20, B 30, 8 deep.
    void typeRectangle()
    {
        // The shape comes first because it decides which size fields the hole needs: a height and
        // a width here, a diameter for a circle.
        clickShape("rectangleShapeButton");
        type("coordinateASpinBox", "20");
        type("coordinateBSpinBox", "30");
        type("heightSpinBox", "10");
        type("widthSpinBox", "40");
        type("depthSpinBox", "8");
    }

    Widgets::HolePreview preview;
    std::unique_ptr<HolesForm> form;
};

TEST_F(HolesPanel, ACircleNeedsATenthOfADiameterToBeSaved)
{
    start();
    clickShape("circleShapeButton");
    // With the depth already given, the diameter alone decides whether Save is enabled on each
    // side of the limit: 0.09 is too small, 0.1 is just enough.
    type("depthSpinBox", "5");
    type("diameterSpinBox", "0.09");
    EXPECT_FALSE(button("saveButton")->isEnabled());
    type("diameterSpinBox", "0.1");
    EXPECT_TRUE(button("saveButton")->isEnabled());
}

// A new hole opens without a size: Save waits, and the reason line says what it still needs.
TEST_F(HolesPanel, SaveSaysWhatTheHoleStillNeeds)
{
    start();
    clickShape("circleShapeButton");
    auto* line = child<QLabel>("refusalReasonLine");
    ASSERT_NE(line, nullptr);
    // A hidden line counts as no reason, even if it still holds an earlier text. isVisibleTo
    // judges the line within the form, whether or not the form itself is on screen.
    const auto shownReason = [&] { return line->isVisibleTo(form.get()) ? line->text() : QString(); };
    // Right under the field it names, above Save and within the panel, where the user looks.
    const auto expectUnder = [&](const char* fieldName) {
        // A changed reason can move the line, and the new layout is applied only once the pending
        // events have run; positions read earlier could be the old ones.
        QApplication::processEvents();
        const auto* field = child<QWidget>(fieldName);
        // The positions are mapped into the form's coordinates to be comparable, with a pixel of
        // slack at both ends: for a field whose bottom is at 200, the line may start at 199 or
        // lower, but must end no more than one pixel past the top of Save.
        const int top = line->mapTo(form.get(), QPoint()).y();
        EXPECT_GE(top, field->mapTo(form.get(), QPoint(0, field->height())).y() - 1) << fieldName;
        EXPECT_LE(top + line->height(), button("saveButton")->mapTo(form.get(), QPoint()).y() + 1) << fieldName;
        EXPECT_LE(top + line->height(), form->height()) << "in sight as the panel opens";
    };
    EXPECT_FALSE(button("saveButton")->isEnabled());
    // The depth is missing as well, yet the line names one need at a time, the diameter first.
    EXPECT_EQ(shownReason(), "The hole needs a diameter of at least 0.1.");
    expectUnder("diameterSpinBox");
    type("diameterSpinBox", "8");
    EXPECT_FALSE(button("saveButton")->isEnabled());
    EXPECT_EQ(shownReason(), "The hole needs a depth above 0.");
    expectUnder("depthSpinBox");
    type("depthSpinBox", "5");
    EXPECT_TRUE(button("saveButton")->isEnabled());
    EXPECT_EQ(shownReason(), "");
    // The 8 typed as a diameter does not count as a side, so the rectangle lacks both sizes and
    // the reason comes back.
    clickShape("rectangleShapeButton");
    EXPECT_EQ(shownReason(), "The hole needs a height and a width above 0.");
}

TEST_F(HolesPanel, ANewHoleCanBeNeitherClonedNorDeletedNorContoured)
{
    start();
    EXPECT_EQ(form->windowTitle(), "Add Hole");
    clickShape("circleShapeButton");
    type("depthSpinBox", "5");
    type("diameterSpinBox", "8");
    // The hole is complete by now, so the three actions below are disabled because it is new and
    // not because a size is missing.
    ASSERT_TRUE(button("saveButton")->isEnabled());
    for (const char* action : {"cloneActionButton", "deleteActionButton", "addContourActionButton"})
        EXPECT_FALSE(button(action)->isEnabled()) << action;
}

TEST_F(HolesPanel, SquareTakesTheSmallerSide)
{
    start();
    clickShape("rectangleShapeButton");
    type("heightSpinBox", "30");
    type("widthSpinBox", "20");
    clickShape("squareShapeButton");
    EXPECT_EQ(box("heightSpinBox")->value(), 20);
    EXPECT_EQ(box("widthSpinBox")->value(), 20);
    // The link between the sides lasts after the switch: an edit of one goes on to the other.
    type("heightSpinBox", "12");
    EXPECT_EQ(box("widthSpinBox")->value(), 12) << "a square keeps its sides equal";
}

TEST_F(HolesPanel, ANewHoleIsNamedAfterTheBoardsOtherHoles)
{
    addHole(*surface(0), eRoundHole, {50, 50, 0}, {8, 8, 5}, "Hole 1");
    start();
    EXPECT_EQ(name(), "Hole 2");
    // The proposed number moves on from 2 to 3 only if the edge is searched too and the second
    // setup works the name out afresh.
    addHole(*board->getEdgeByIndex(1), eRoundHole, {9, 50, 0}, {4, 4, 5}, "Hole 2");
    start();
    EXPECT_EQ(name(), "Hole 3") << "holes on the edges count too";
    EXPECT_TRUE(prompt->boxes.isEmpty()) << "a new hole is named without a question";
}

TEST_F(HolesPanel, ADuplicateNameAsksAndRetryKeepsTheTypedText)
{
    // The namesake lies on the other surface, so names must be unique over the whole board, not
    // over one face.
    addHole(*surface(1), eRoundHole, {50, 50, 10}, {8, 8, 5}, "Shelf Pin");
    start();
    // An answer of 0 keeps the typed text and 1 takes the proposed name. It is set beforehand
    // because Return in typeName brings up the question.
    prompt->answers = {0};
    // Case and the doubled space are ignored in the comparison, but the message and the proposal
    // quote the text as it was typed.
    typeName("shelf  PIN");
    ASSERT_EQ(prompt->boxes.size(), 1);
    EXPECT_TRUE(prompt->boxes[0].startsWith("Wrong hole name: Hole with the name \"shelf  PIN\" already exists."))
        << prompt->boxes[0].toStdString();
    EXPECT_TRUE(prompt->boxes[0].contains("(Proposed auto-generated name is:\"shelf  PIN 2\")"));
    EXPECT_EQ(name(), "shelf  PIN");

    prompt->answers = {1};
    typeName("Shelf Pin");
    EXPECT_EQ(name(), "Shelf Pin 2");
}

TEST_F(HolesPanel, CyrillicNamesDifferingInCaseAreDuplicates)
{
    // A comparison that folds only ASCII letters would take these for two different names and ask
    // nothing.
    addHole(*surface(0), eRoundHole, {50, 50, 0}, {8, 8, 5}, "Отверстие");
    start();
    prompt->answers = {1};
    typeName("ОТВЕРСТИЕ");
    EXPECT_EQ(name(), "ОТВЕРСТИЕ 2");
}

TEST_F(HolesPanel, SaveInsertsTheHoleInTheHoleFrameAsOneUndoStep)
{
    start();
    QSignalSpy finished(form.get(), &HolesForm::finished);
    typeName("Dowel");
    typeRectangle();
    click("saveButton");
    EXPECT_EQ(finished.count(), 1);
    const std::vector<CHole*> holes = holesOf(*surface(0));
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->getHoleName(), "Dowel");
    EXPECT_EQ(holes[0]->getHoleType(), eRectangularHole);
    EXPECT_EQ(holes[0]->getCoordinates(), (geometry::Vec3{20, 30, 0}));
    // The order is height, width, depth, so the 40 by 10 rectangle is stored as 10, 40, 8.
    EXPECT_EQ(holes[0]->getDimensions(), (geometry::Vec3{10, 40, 8}));
    EXPECT_EQ(holes[0]->getDepthVal(), 8);

    // One undo must both empty the surface and leave nothing further to undo; a save split over
    // two commands would fail one of the checks.
    controller->Undo(false);
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    EXPECT_FALSE(controller->isUndoAvailable());
    controller->Redo();
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getCoordinates(), (geometry::Vec3{20, 30, 0}));
}

TEST_F(HolesPanel, AnEdgeHoleGoesIntoTheEdgeInItsFrame)
{
    // Edge 0 runs along the 300 side; across it A counts from the far face of the 18 thickness.
    CEdge* edge = board->getEdgeByIndex(0);
    // The parameters are filled here because start sets up surface 0; inEdge and the edge's
    // identifier send the hole to edge 0 instead.
    IHolesSetupForm::Parameters parameters;
    parameters.inEdge = true;
    parameters.face = identifierOf<FaceIdentifier>(*edge);
    parameters.faceIndex = 0;
    parameters.holePreview = &preview;
    form->init(parameters);
    clickShape("rectangleShapeButton");
    type("coordinateASpinBox", "5");
    type("coordinateBSpinBox", "50");
    type("heightSpinBox", "6");
    type("widthSpinBox", "10");
    type("depthSpinBox", "25");
    click("saveButton");
    const std::vector<CHole*> holes = holesOf(*edge);
    ASSERT_EQ(holes.size(), 1u) << prompt->boxes.join('\n').toStdString();
    // A is turned round within the 18 thickness and the hole's own height is taken off: 18 - 5 - 6
    // = 7. B runs along the edge and stays 50.
    EXPECT_EQ(holes[0]->getCoordinates(), (geometry::Vec3{7, 50, 0}));
    EXPECT_EQ(holes[0]->getDimensions(), (geometry::Vec3{6, 10, 25})) << "an edge hole keeps its depth";
    EXPECT_EQ(holes[0]->getEdgeId(), edge->modelId());
}

// A surface hole goes at most through the board: a deeper one is refused at the field with
// the thickness as the limit, never made a through hole without a word; the thickness itself
// is taken.
TEST_F(HolesPanel, ASurfaceHoleDeeperThanTheBoardIsRefusedNamingTheThickness)
{
    start();
    typeRectangle();
    type("depthSpinBox", "8");
    const int steps = controller->undoCount();
    FractionSpinBox* depth = box("depthSpinBox");
    commit(*depth, QStringLiteral("99999"));
    // The refused entry leaves the last accepted value in place, so value() alone does not show
    // that something is wrong; the refusal text does.
    EXPECT_DOUBLE_EQ(depth->value(), 8);
    EXPECT_EQ(depth->refusal(), QStringLiteral("The length must be at most 18."));
    EXPECT_EQ(shownReason(*depth), depth->refusal()) << "the reason shows under the fields";
    EXPECT_FALSE(button("saveButton")->isEnabled());
    // Save stays off although the box still holds a valid 8, and a click on it must leave the
    // surface and the undo history alone.
    click("saveButton");
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    EXPECT_EQ(controller->undoCount(), steps);

    type("depthSpinBox", "18");
    EXPECT_TRUE(shownReason(*depth).isEmpty());
    click("saveButton");
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getDepthVal(), kThickness);
    EXPECT_EQ(controller->undoCount(), steps + 1);
}

TEST_F(HolesPanel, AnOverlappingPositionWarnsAndChangesNothing)
{
    addHole(*surface(0), eRoundHole, {40, 50, 0}, {20, 20, 8}, "Hole 1");
    start();
    QSignalSpy finished(form.get(), &HolesForm::finished);
    typeRectangle();
    click("saveButton");
    EXPECT_EQ(prompt->boxes, QStringList{"Warning: Hole intersects another hole."});
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
    // The hole added by the fixture leaves no undo step, so a step found here would come from the
    // refused save.
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_EQ(finished.count(), 0) << "the panel stays for another try";
}

TEST_F(HolesPanel, AnEditedHoleIsUpdatedInPlace)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {20, 30, 0}, {10, 40, 8}, "Slot");
    start(hole);
    EXPECT_EQ(form->windowTitle(), "Edit Hole");
    EXPECT_EQ(name(), "Slot");
    EXPECT_EQ(box("coordinateASpinBox")->value(), 20);
    EXPECT_EQ(box("widthSpinBox")->value(), 40);
    EXPECT_TRUE(button("cloneActionButton")->isEnabled());
    // Only B is changed; A must still be 20 after the save, and the count of one shows that no
    // second hole was added beside the first.
    type("coordinateBSpinBox", "100");
    click("saveButton");
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getCoordinates(), (geometry::Vec3{20, 100, 0}));
    controller->Undo(false);
    EXPECT_EQ(holesOf(*surface(0))[0]->getCoordinates(), (geometry::Vec3{20, 30, 0}));
}

TEST_F(HolesPanel, AddContourAsksTheDockForTheHolesProfile)
{
    CHole* hole = addHole(*surface(0), eRoundHole, {50, 50, 0}, {10, 10, 8}, "Cup");
    start(hole);
    QSignalSpy contouring(form.get(), &HolesForm::setupContouring);
    click("addContourActionButton");
    ASSERT_EQ(contouring.count(), 1);
    EXPECT_TRUE(contouring[0][0].value<AttributeIdentifier>() == identifierOf<AttributeIdentifier>(*hole));
    EXPECT_FALSE(contouring[0][1].toBool());
}

TEST_F(HolesPanel, ARoundHoleMadeSquareIsReplacedInOneUndoStep)
{
    CHole* hole = addHole(*surface(0), eRoundHole, {50, 50, 0}, {10, 10, 8}, "Cup");
    // Taken before the save, because the change of type replaces the hole and the identity has to
    // be compared with both the new hole and the one undo restores.
    const AttributeIdentifier before = identifierOf<AttributeIdentifier>(*hole);
    start(hole);
    clickShape("squareShapeButton");
    type("heightSpinBox", "12");
    click("saveButton");
    const std::vector<CHole*> holes = holesOf(*surface(0));
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->getHoleType(), eRectangularHole);
    EXPECT_FALSE(identifierOf<AttributeIdentifier>(*holes[0]) == before) << "a new hole";

    // A single undo takes the square away and brings the round hole back under its old identifier,
    // with no step left over.
    controller->Undo(false);
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getHoleType(), eRoundHole);
    EXPECT_TRUE(identifierOf<AttributeIdentifier>(*holesOf(*surface(0))[0]) == before);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(HolesPanel, DeleteTakesEffectOnSaveAndCancelKeepsTheHole)
{
    CHole* hole = addHole(*surface(0), eRoundHole, {50, 50, 0}, {10, 10, 8}, "Cup");
    start(hole);
    // Delete only marks the hole: the name field is disabled at once, while the hole stays on the
    // surface until Save.
    click("deleteActionButton");
    EXPECT_FALSE(child<QLineEdit>("holeNameEdit")->isEnabled());
    click("cancelButton");
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);

    start(hole);
    // Made after the cancel, so the count covers only the save.
    QSignalSpy finished(form.get(), &HolesForm::finished);
    click("deleteActionButton");
    click("saveButton");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    controller->Undo(false);
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
}

TEST_F(HolesPanel, AHoleGoneSinceTheSetupBeganIsNotSaved)
{
    start();
    typeName("Dowel");
    typeRectangle();
    // The hole is saved through the panel, not added by the fixture, so that Undo has a step with
    // which to take it away.
    click("saveButton");
    CHole* saved = holesOf(*surface(0)).at(0);
    start(saved);
    // Removes the hole while the panel is open on it; the panel has to notice by itself when
    // saving.
    controller->Undo(false);
    QSignalSpy finished(form.get(), &HolesForm::finished);
    type("coordinateBSpinBox", "100");
    click("saveButton");
    EXPECT_EQ(prompt->boxes, QStringList{"Warning: The hole is no longer on the board; nothing was saved."});
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    EXPECT_EQ(finished.count(), 0);
}

class HolesPanelDiameter : public HolesPanel, public ::testing::WithParamInterface<LengthEntry>
{
};

TEST_P(HolesPanelDiameter, IsTakenWholeOrRefusedWithSaveDisabled)
{
    start();
    clickShape("circleShapeButton");
    type("depthSpinBox", "5");
    type("diameterSpinBox", "8");
    ASSERT_TRUE(button("saveButton")->isEnabled());
    const int before = controller->commandCounter();
    expectEntryHandled(GetParam(), *box("diameterSpinBox"), *button("saveButton"), 8);
    // Only a refused entry goes on: the click on Save must then change neither the command counter
    // nor the surface.
    if (!box("diameterSpinBox")->refusal().isEmpty()) {
        click("saveButton");
        EXPECT_EQ(controller->commandCounter(), before);
        EXPECT_TRUE(holesOf(*surface(0)).empty()) << "nothing saved";
    }
}

INSTANTIATE_TEST_SUITE_P(Panel, HolesPanelDiameter, ::testing::ValuesIn(metricLengthEntries()), lengthEntryName);

} // namespace

// The panel's fields end where the import's ranges for the same columns do.
TEST_F(HolesPanel, EachFieldTakesTheTablesRange)
{
    start();
    // The depth is in neither list, as its upper limit on a surface is the board's thickness.
    for (const char* size : {"diameterSpinBox", "heightSpinBox", "widthSpinBox"})
        expectTableBounds(*form, size, EditLimits::kHoleSize);
    for (const char* position : {"coordinateASpinBox", "coordinateBSpinBox"})
        expectTableBounds(*form, position, EditLimits::kLength);
}

// A hole note an older version let in: past the shown bound the field shows its start, read-only,
// and a save of another field keeps the note whole; within it the field holds it whole.
TEST_F(HolesPanel, AKeptNoteIsShownWithinBoundsAndSavedWhole)
{
    const struct
    {
        const char* name;
        double a;
        std::string note;
    } holes[] = {{"Within", 20, std::string(40000, 'W')}, {"Past", 200, kept_note::note()}};
    for (const auto& each : holes)
        addHole(*surface(0), eRectangularHole, {each.a, 30, 0}, {10, 40, 8}, each.name)->setNotes(each.note);
    for (const auto& each : holes) {
        SCOPED_TRACE(each.name);
        // The holes are looked up by name in a fresh list each time, so the test relies neither on
        // their order nor on pointers kept across a save.
        const auto named = [&each](const CHole* hole) { return hole->getHoleName() == each.name; };
        std::vector<CHole*> all = holesOf(*surface(0));
        start(*std::find_if(all.begin(), all.end(), named));
        const auto* notes = child<QPlainTextEdit>("notesTextEdit");
        const bool whole = each.note.size() <= std::size_t(EditLimits::kMaxShownNoteLength);
        EXPECT_EQ(notes->isReadOnly(), !whole);
        EXPECT_LT(notes->toPlainText().size(), EditLimits::kMaxShownNoteLength + 200);
        // The kept note begins with a run of N, so a cut one shows as many as the limit and then
        // the ellipsis; the note made of W cannot match.
        EXPECT_EQ(notes->toPlainText().startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"), !whole);
        type("coordinateBSpinBox", "100");
        click("saveButton");
        all = holesOf(*surface(0));
        const CHole* saved = *std::find_if(all.begin(), all.end(), named);
        EXPECT_EQ(saved->getCoordinates().y, 100);
        // EXPECT_TRUE on the comparison keeps a failure from printing both long notes.
        EXPECT_TRUE(saved->getNotes() == each.note) << "the note was changed by the save";
    }
}
