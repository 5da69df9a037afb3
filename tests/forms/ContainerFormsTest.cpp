// The assembly, door, drawer and hardware panels on a project read back from its database,
// one table over the kinds: edits as one undo step keeping what the panel does not show, the
// rename question, actions behind a level change, titles, frames and the enabling rules.

#include "ContainerProjectFixture.h"
#include "FieldEntries.h"
#include "LengthEntries.h"
#include "PanelCaptions.h"
#include "ScriptedLibraryDialog.h"
#include "SpinBoxTyping.h"

#include "Forms/AddToLibrarySupport.h"
#include "Forms/AssemblyForm.h"
#include "Forms/DoorForm.h"
#include "Forms/DrawerForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/HardwareForm.h"
#include "Widgets/CalculatorSpinBox.h"

#include "commands/DimLineActionDetails.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IRotatableEntity.h"
#include "Model/ItemRenderSide.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Render objects for every item, so that hidden and origin states can be set and read.
class RecordingRenderSide : public IItemRenderSide
{
public:
    // The object is the installed render side for exactly its own lifetime: the destructor
    // installs null, so one declared as a local in a test leaves no dangling pointer behind when
    // the test body ends.
    RecordingRenderSide() { ItemRenderSide::install(this); }
    ~RecordingRenderSide() override { ItemRenderSide::install(nullptr); }

    bool isShown(const ItemIdentifier&) const override { return true; }
    bool isHidden(const ItemIdentifier& item) const override { return state(item).first; }
    void setHidden(const ItemIdentifier& item, bool hidden) override { m_states[key(item)].first = hidden; }
    bool isOriginVisible(const ItemIdentifier& item) const override { return state(item).second; }
    void setOriginVisible(const ItemIdentifier& item, bool visible) override { m_states[key(item)].second = visible; }

private:
    // States are kept by the identifier's text form, so two identifiers built separately for the
    // same item reach the same entry.
    static std::string key(const ItemIdentifier& item) { return QString(item).toStdString(); }
    std::pair<bool, bool> state(const ItemIdentifier& item) const
    {
        const auto found = m_states.find(key(item));
        // An item nobody has set reads as neither hidden nor origin visible, since a
        // value-initialised pair is {false, false}. The lookup uses find, so reading adds no
        // entry.
        return found == m_states.end() ? std::pair<bool, bool>() : found->second;
    }
    // In each pair, first is the hidden state and second the origin visibility. The setters go
    // through operator[], so setting one for a new item leaves the other false.
    std::map<std::string, std::pair<bool, bool>> m_states;
};

// One kind of panel and what the tests expect of it. The form comes as a factory and not as an
// object because the table is built during static initialisation, when a widget cannot yet be
// created for lack of an application object.
struct PanelRow
{
    const char* name;
    std::function<std::unique_ptr<ContainerItemForm>()> make;
    // Name of the item in the project that the panel is to show; it is also the text expected in
    // the name field.
    const char* item;
    const char* title;
    // A name another item of the same container already carries.
    const char* clash;
    // Where clone and delete go first, and a level from which they must go there.
    eHierarchyLevelType containerLevel;
    eHierarchyLevelType otherLevel;
    // The message after a store, with %1 for the stored name.
    const char* libraryMessage;
};

// Forms get no parent widget, so the unique_ptr is their only owner and decides when they are
// destroyed.
template <class Form>
std::function<std::unique_ptr<ContainerItemForm>()> maker()
{
    return [] { return std::make_unique<Form>(nullptr); };
}

// One form class serves three rows, told apart by the kind. It is captured by value because the
// returned function outlives this call.
std::function<std::unique_ptr<ContainerItemForm>()> hardwareMaker(eElementChangeSource kind)
{
    return [kind] { return std::make_unique<HardwareForm>(nullptr, kind); };
}

// In every row the two levels differ, so a test that starts from otherLevel really needs the level
// change. For the door, for example, clone pressed at project level has to arrive at assembly
// level first.
const PanelRow kRows[] = {
    {"Assembly", maker<AssemblyForm>(), "Base", "Assembly", "Twin", eProjectLevel, eAssemblyLevel,
     "This Assembly is successfully saved to Library and has a name %1"},
    {"Door", maker<DoorForm>(), "Front", "Door", "Side", eAssemblyLevel, eProjectLevel,
     "This Door is successfully saved to Library under name %1"},
    {"Drawer", maker<DrawerForm>(), "Box", "Drawer", "Side", eAssemblyLevel, eProjectLevel,
     "This Drawer is successfully saved to Libraryunder name '%1'"},
    {"HardwareInAssembly", hardwareMaker(eHardwareInAssembly), "Handle", "Hardware", "Side", eAssemblyLevel,
     eProjectLevel, "This Hardware is successfully saved to Library under name '%1'"},
    {"HardwareInDoor", hardwareMaker(eHardwareInDoor), "Hinge", "Door Hardware", "Panel", eDoorLevel,
     eAssemblyLevel, "This Hardware is successfully saved to Library under name '%1'"},
    {"HardwareInDrawer", hardwareMaker(eHardwareInDrawer), "Runner", "Drawer Hardware", "Liner", eDrawerLevel,
     eAssemblyLevel, "This Hardware is successfully saved to Library under name '%1'"},
};

// Every TEST_P below runs once per row of the table, each time with a newly made panel and the
// row's item current.
class Panels : public ContainerProjectFixture, public ::testing::WithParamInterface<PanelRow>
{
protected:
    // The order matters: the base sets up the project, the item is looked up in it, and select
    // makes it current while panel is still null, so that the form is constructed with its item
    // already in place. A fatal failure here makes the test framework skip the test body, though
    // TearDown still runs.
    void SetUp() override
    {
        ContainerProjectFixture::SetUp();
        item = find(GetParam().item);
        ASSERT_NE(item, nullptr);
        select(GetParam().containerLevel);
        panel = GetParam().make();
        panel->resize(320, 900);
        panel->show();
        // Active, so that a field left by the focus hears of it.
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    void TearDown() override
    {
        // The panel goes first, before the base takes down what the panel works on.
        panel.reset();
        // The factory set by the library test captures a local of that test by reference, so it
        // must not survive into the next one.
        AddToLibrarySupport::setDialogFactory(nullptr);
        ContainerProjectFixture::TearDown();
    }

    // The item current, at that level inside the item's container.
    void select(eHierarchyLevelType level)
    {
        // Item, level and container are set together, since the panels depend on all three. During
        // SetUp there is no panel yet; on later calls the Revert at the end makes the existing one
        // read the model again.
        model()->setCurrentItem(item);
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(*item, identifier);
        // Turns the item's own identifier into that of its parent, which is what the model wants
        // as the current container.
        identifier.convert2ParentIdent();
        model()->setCurrentLevel(level);
        model()->setCurrentContainer(identifier);
        if (panel)
            panel->Revert();
    }

    void click(const char* name) const
    {
        // The assertion leaves only this helper, not the calling test, so a missing button is
        // reported by name and the test goes on. The click is a real mouse event, which a disabled
        // button would ignore.
        auto* button = panel->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Searches below the size section only and returns null when no field has that name; the
    // callers use the result unchecked.
    CalculatorSpinBox* sizeField(const char* name) const
    {
        return panel->getDimLocWidget()->findChild<CalculatorSpinBox*>(name);
    }

    // A new height, made to agree by recalculating the top: one verified edit.
    void typeHeight(double height) const
    {
        CalculatorSpinBox* field = sizeField("doubleSpinBoxHeight");
        field->setFocus();
        field->selectAll();
        // QString::number writes six significant digits by default, so the height has to be short:
        // 710.5 is typed exactly, while 1234.5678 would be typed as 1234.57 and no longer equal
        // the value the test expects.
        QTest::keyClicks(field, QString::number(height));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonTop"), Qt::LeftButton);
    }

    IEntity* currentItem() const { return model()->getCurrentItem(); }

    // Borrowed from the model, not owned. After a delete it must not be used; the test that
    // deletes for good looks the item up by identifier instead.
    IEntity* item = nullptr;
    std::unique_ptr<ContainerItemForm> panel;
};

std::string rowName(const ::testing::TestParamInfo<PanelRow>& info)
{
    // This becomes part of the test's name, where the framework accepts only letters, digits and
    // underscores and wants no duplicates; hence the unspaced names in the table.
    return info.param.name;
}

// Selects all of the name, types the text and presses Return, as a user renames.
void retype(QLineEdit* name, const QString& text)
{
    // If the new name raises a question, it comes up before this function returns, so the answer
    // must be queued beforehand.
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, text);
    QTest::keyClick(name, Qt::Key_Return);
}

// Each kind has its own getter for notes, so the casts are tried in turn; an item of another kind
// gives an empty string.
std::string notesOf(const IEntity& item)
{
    if (const auto* assembly = dynamic_cast<const CAssembly*>(&item))
        return assembly->getAssemblyNotes();
    if (const auto* door = dynamic_cast<const CDoor*>(&item))
        return door->getDoorNotes();
    if (const auto* drawer = dynamic_cast<const CDrawer*>(&item))
        return drawer->getDrawerNotes();
    if (const auto* hardware = dynamic_cast<const CHardware*>(&item))
        return hardware->getHardwareNotes();
    return {};
}

IRotatableEntity& rotation(IEntity& item)
{
    // A cast to a reference throws std::bad_cast when the item cannot be rotated, so a wrong item
    // fails the test at once.
    return dynamic_cast<IRotatableEntity&>(item);
}

} // namespace

TEST_P(Panels, AnEditIsOneUndoStepThatShowsTheItemAndKeepsWhatThePanelDoesNotShow)
{
    // Has to exist before the hidden and origin states are set, as it is what stores them.
    RecordingRenderSide views;
    ItemRenderSide::setHidden(*item, true);
    ItemRenderSide::setOriginVisible(*item, true);
    // A full turn leaves the box where it is.
    rotation(*item).setRotAngleY(360.0);
    // Direction, pivot and handle get values that are easy to recognise, so that an apply which
    // rebuilt the drawer from the visible fields alone would be caught losing them.
    if (auto* drawer = dynamic_cast<CDrawer*>(item)) {
        drawer->setDirection(2);
        drawer->setPivotCoordinates({1, 2, 3});
        drawer->setHandleCoordinates({4, 5, 6});
    }
    if (auto* door = dynamic_cast<CDoor*>(item))
        door->setDirection(3);
    // Taken after the direct changes above, so the undo at the end must come back to these values
    // and not to those loaded from the database.
    const std::string before = dump();
    const int steps = controller->commandCounter();
    // The x dimension is the height. Taking off 10 makes sure that the typed value is a change.
    const double height = item->getDimensions().x - 10;

    typeHeight(height);

    EXPECT_EQ(item->getDimensions().x, height);
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    EXPECT_FALSE(ItemRenderSide::isHidden(*item)) << "an apply from the panel shows the item";
    EXPECT_TRUE(ItemRenderSide::isOriginVisible(*item));
    EXPECT_EQ(rotation(*item).getRotAngleY(), 360.0);
    if (auto* drawer = dynamic_cast<CDrawer*>(item)) {
        EXPECT_EQ(drawer->getDirection(), 2);
        EXPECT_EQ(drawer->getPivotCoordinates(), (geometry::Vec3{1, 2, 3}));
        EXPECT_EQ(drawer->getHandleCoordinates(), (geometry::Vec3{4, 5, 6}));
        EXPECT_TRUE(drawer->isFractionConverted());
    }
    if (auto* door = dynamic_cast<CDoor*>(item)) {
        EXPECT_EQ(door->getDirection(), 3);
        EXPECT_TRUE(door->isFractionConverted());
    }
    if (auto* assembly = dynamic_cast<CAssembly*>(item)) {
        EXPECT_TRUE(assembly->isFractionConverted());
    }
    if (auto* hardware = dynamic_cast<CHardware*>(item)) {
        EXPECT_TRUE(hardware->isFractionConverted());
    }

    // A single undo has to restore the whole state, which also shows that the edit was not split
    // over several commands.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_P(Panels, ADeclinedRenameLeavesModelAndUndoListAlone)
{
    auto* name = panel->findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
    ASSERT_NE(name, nullptr);
    const std::string before = dump();
    const int steps = controller->commandCounter();
    // Queued before the typing because the question is asked inside retype. The answer is an index
    // into the buttons checked below, {"No", "Yes"}, so 0 declines.
    prompt->answers = {0};
    retype(name, QString::fromLatin1(GetParam().clash));
    ASSERT_EQ(prompt->questions.size(), 1u) << "the clashing name was not questioned";
    EXPECT_EQ(prompt->questions[0].buttons, QStringList({"No", "Yes"}));
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(controller->commandCounter(), steps);
}

// A name typed and a note written are one undo step each, applied on Return or when the field
// is left, and so stored; the keystrokes before change nothing.
TEST_P(Panels, ATypedNameAndNotesAreOneUndoStepEachAndSoStored)
{
    // The line edit is looked up inside the name section, and the text edit inside the notes
    // section, so that a field of the same name elsewhere in the panel cannot be picked by
    // mistake.
    auto* name = panel->findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
    auto* notes = panel->findChild<QWidget*>("notesWidget")->findChild<QTextEdit*>("textEdit");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(notes, nullptr);
    const std::string old = GetParam().item;
    const int steps = controller->commandCounter();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Shelf two");
    EXPECT_EQ(item->getName(), old) << "a keystroke applied the name";
    EXPECT_EQ(controller->commandCounter(), steps);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(item->getName(), "Shelf two");
    EXPECT_EQ(controller->commandCounter(), steps + 1);

    // Leaving the field after Return, or Return again, applies nothing more.
    notes->setFocus();
    QTest::keyClicks(notes, "Oak");
    // In the notes Return is a line break and not an apply, so the expected text is "Oak\noiled"
    // and the counter still stands at steps + 1.
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "oiled");
    EXPECT_EQ(controller->commandCounter(), steps + 1) << "the notes applied before they were left";
    // Moving the focus away is what applies the notes. The Return that follows meets an unchanged
    // name and must add nothing, so the total is two steps: one for the name, one for the notes.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(controller->commandCounter(), steps + 2);
    EXPECT_EQ(notesOf(*item), "Oak\noiled");

    ASSERT_TRUE(controller->saveModel());
    const QString stored = databaseDump();
    // Searched with its quotes, so that only a complete text value matches and not a longer one
    // containing these words.
    EXPECT_TRUE(stored.contains("'Shelf two'")) << "the name is not in the stored rows";
    EXPECT_TRUE(stored.contains("Oak")) << "the notes are not in the stored rows";
    // The steps come back in reverse order: the first undo takes away the notes, the second the
    // name.
    controller->Undo(false);
    controller->Undo(false);
    EXPECT_EQ(item->getName(), old) << "one undo for the name";
    EXPECT_EQ(name->text().toStdString(), old);
    // Undo changes the model only; a second save is needed before the old name is expected in the
    // rows again.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_FALSE(databaseDump().contains("'Shelf two'"));
}

TEST_P(Panels, CloneAndDeleteFromAnotherLevelAreOneStepThatGoesToTheContainerLevelFirst)
{
    // Clone is undone before delete runs, so both start from the same project; select is repeated
    // because the action and its undo may have moved the current item.
    for (const char* action : {"cloneButton", "deleteButton"}) {
        select(GetParam().otherLevel);
        const std::string before = dump();
        const int steps = controller->commandCounter();
        click(action);
        // Level change and action together count as one command, so the single undo below must
        // restore both the items and the level.
        EXPECT_EQ(controller->commandCounter(), steps + 1) << action;
        EXPECT_EQ(model()->getCurrentLevel(), GetParam().containerLevel) << action;
        EXPECT_NE(dump(), before) << action;
        controller->Undo(false);
        EXPECT_TRUE(sameState(dump(), before)) << action;
        EXPECT_EQ(model()->getCurrentLevel(), GetParam().otherLevel) << action;
    }
}

TEST_P(Panels, AtTheirOwnLevelCloneAndDeleteRunAlone)
{
    recordBroadcasts();
    click("cloneButton");
    ASSERT_NE(currentItem(), item) << "no copy became current";
    EXPECT_EQ(currentItem()->getCoordinates(), item->getCoordinates()) << "a clone stays on its source";
    // The clone made the copy current, so the source has to be selected again or delete would hit
    // the copy.
    select(GetParam().containerLevel);
    ItemIdentifier identifier;
    // Built while the item still exists; after the delete only this identifier can be used to ask
    // for it.
    EntityGraphOperations::buildIdentifier(*item, identifier);
    click("deleteButton");
    EXPECT_EQ(model()->getEntityFromId(identifier), nullptr);
    // The space put in front lets the search find the code at the start of a text too, while
    // keeping longer numbers out: "1:x" becomes " 1:x" and matches, "11:x" becomes " 11:x" and
    // does not.
    for (const std::string& broadcast : broadcasts)
        EXPECT_EQ((" " + broadcast).find(" 1:"), std::string::npos) << "a level change in " << broadcast;
    EXPECT_EQ(model()->getCurrentLevel(), GetParam().containerLevel);
}

TEST_P(Panels, TitleAndContainerSizeFollowTheKind)
{
    EXPECT_EQ(panel->windowTitle().toStdString(), GetParam().title);
    const GeneralDimLocWidget* size = panel->getDimLocWidget();
    const IEntity* parent = item->getParent();
    // A project gives its size through its own getter, and other containers through getDimensions.
    // The assembly row takes the first branch, the rows for items inside an assembly, door or
    // drawer the second.
    const geometry::Vec3 expected = dynamic_cast<const CProject*>(parent)
                                        ? static_cast<const CProject*>(parent)->getProjectDimension()
                                        : parent->getDimensions();
    // The order is height, width, depth, in line with x being the height.
    EXPECT_EQ((geometry::Vec3{size->m_containerHeight, size->m_containerWidth, size->m_containerDepth}), expected);
    EXPECT_EQ(size->m_height, item->getDimensions().x);
    EXPECT_EQ(panel->findChild<QLineEdit*>("nameLineEdit")->text().toStdString(), GetParam().item);
}

TEST_P(Panels, TheNameIsHeadedOnce)
{
    const QStringList captions = visibleCaptions(*panel);
    // Guards the calls to front() below, which are undefined on an empty list.
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_TRUE(captions.front().endsWith(" Name")) << captions.front().toStdString();
    EXPECT_EQ(captions.count(captions.front()), 1) << captions.join(" | ").toStdString();
    EXPECT_EQ(panel->findChild<QLineEdit*>("nameLineEdit")->placeholderText(), captions.front());
}

TEST_P(Panels, DimensionModeEnablesThePanelOnlyWhileTheViewHasNoOpenDrawing)
{
    // Builds the update a panel receives in dimension mode for one view number.
    auto record = [](int view) {
        auto details = std::make_shared<DimLineActionDetails>(0, ActionDetails::eUpdateAction);
        details->viewNumber = view;
        return std::vector<CActionInfo>{CActionInfo(eDimensionMode, details)};
    };
    panel->Update(record(0));
    EXPECT_TRUE(panel->isEnabled());
    panel->Update(record(12));
    EXPECT_FALSE(panel->isEnabled()) << "a view outside the ten counts as open";

    // Open drawings are recorded on the project for the assembly panel and on the current assembly
    // for all other rows, the hardware in doors and drawers included. Both branches are cast to
    // IEntity* because the conditional needs one common type; the dynamic_cast then crosses over
    // to the drawing collection.
    auto* owner = dynamic_cast<CDimensionDrawingMixinCollection*>(
        GetParam().containerLevel == eProjectLevel ? static_cast<IEntity*>(model()->getCurrentProject())
                                                   : static_cast<IEntity*>(model()->getCurrentAssembly()));
    ASSERT_NE(owner, nullptr);
    owner->openDrawingPerView[3] = 1;
    // The update names view 0 while the drawing is open in view 3: one open view is enough to
    // disable the panel.
    panel->Update(record(0));
    EXPECT_FALSE(panel->isEnabled()) << "a drawing is open in view 3";
    // The entry was written straight into the model, so no undo would take it back.
    owner->openDrawingPerView[3] = -1;
}

TEST_P(Panels, AnInvalidUpdateBlinksWithoutMessageLinesAndAppliesNothing)
{
    int lines = 0;
    QObject::connect(panel.get(), &AbstractDockablePanelForm::writeMessageSignal, panel.get(), [&lines] { ++lines; });
    const std::string before = dump();
    // Set on the member directly, past the spin box and its own checks, so that the refusal must
    // come from VerifyAndApply.
    panel->getDimLocWidget()->m_height = 0;
    panel->VerifyAndApply();
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(lines, 0);
    QWidget* size = panel->getDimLocWidget();
    // The red shows for only part of each blink, so the colour is polled for up to 2.5 seconds.
    // The wait also runs the event loop, without which no timer would fire.
    EXPECT_TRUE(QTest::qWaitFor([size] { return size->palette().color(QPalette::WindowText) == Qt::red; }, 2500))
        << "the size section does not blink";
}

// The size calculator over the one table of typed lengths: a text is taken whole, or refused
// at the field, which keeps the item's size, and a recalculation then changes nothing.
TEST_P(Panels, TheSizeCalculatorTakesATypedLengthWholeOrRefusesItAndAppliesNothing)
{
    CalculatorSpinBox* width = sizeField("doubleSpinBoxWidth");
    // The item's width, valid for the whole loop: a refused text leaves the field at it, and an
    // accepted one is taken back by Revert before the next entry.
    const double held = width->value();
    for (const LengthEntry& entry : metricLengthEntries()) {
        SCOPED_TRACE(entry.name);
        const std::string before = dump();
        const int steps = controller->commandCounter();
        width->setFocus();
        typeInto(*width, QString::fromUtf8(entry.typed));
        QTest::keyClick(width, Qt::Key_Return);
        // Acceptance depends on the field as well as on the text: an entry that needs three
        // decimals is expected to be refused by a field showing two, even though it has a value.
        if (entry.taken && width->decimals() >= entry.decimalsNeeded) {
            EXPECT_DOUBLE_EQ(width->value(), *entry.taken) << "taken whole";
            EXPECT_TRUE(width->refusal().isEmpty()) << width->refusal().toStdString();
            panel->Revert();
            continue;
        }
        EXPECT_DOUBLE_EQ(width->value(), held) << "the field keeps the item's size";
        EXPECT_FALSE(width->refusal().isEmpty());
        EXPECT_FALSE(width->findChild<QLineEdit*>()->toolTip().isEmpty()) << "the reason shows at the field";
        // The recalculate buttons are what applies a size, as in typeHeight, so pressing one
        // proves that no part of the refused text was left behind to be applied.
        QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonRight"), Qt::LeftButton);
        EXPECT_EQ(controller->commandCounter(), steps);
        EXPECT_TRUE(sameState(dump(), before)) << "nothing applied";
    }
}

// The size calculator over the table of every numeric field's texts, the database read back
// with sqlite3 after each refusal.
TEST_P(Panels, TheSizeCalculatorTakesAnyTypedNumberWholeOrRefusesItAndAppliesNothing)
{
    CalculatorSpinBox* width = sizeField("doubleSpinBoxWidth");
    const double held = width->value();
    for (const FieldEntry& entry : fieldEntries(false)) {
        SCOPED_TRACE(entry.name);
        const std::string before = dump();
        // Taken anew for each entry, next to the model dump: one shows the state in memory, the
        // other the rows in the database, and a refusal must change neither.
        const QString stored = databaseDump();
        const int steps = controller->commandCounter();
        width->setFocus();
        typeInto(*width, QString::fromUtf8(entry.typed));
        QTest::keyClick(width, Qt::Key_Return);
        // Only an entry the field should take has its meaning dereferenced; the rest fall through
        // to the refusal checks.
        if (fieldTakes(entry, *width)) {
            EXPECT_DOUBLE_EQ(width->value(), *entry.meaning) << "taken whole";
            panel->Revert();
            continue;
        }
        EXPECT_DOUBLE_EQ(width->value(), held) << "the field keeps the item's size";
        EXPECT_FALSE(width->refusal().isEmpty());
        QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>("pushButtonRight"), Qt::LeftButton);
        EXPECT_EQ(controller->commandCounter(), steps);
        EXPECT_TRUE(sameState(dump(), before)) << "nothing applied";
        EXPECT_EQ(databaseDump(), stored);
    }
}

TEST_P(Panels, SwitchUnitsAppliesTheImperialDisplayToTheItem)
{
    const int steps = controller->commandCounter();
    panel->switchUnits();
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    EXPECT_TRUE(panel->getDimLocWidget()->m_imperial);
    // Starts false, so an item that none of the casts below recognises fails the test instead of
    // passing unnoticed.
    bool fractional = false;
    if (auto* placed = dynamic_cast<CPlacedEntity<IAssembly>*>(item))
        fractional = placed->isFractional();
    else if (auto* door = dynamic_cast<CDoor*>(item))
        fractional = door->isFractional();
    else if (auto* drawer = dynamic_cast<CDrawer*>(item))
        fractional = drawer->isFractional();
    else if (auto* hardware = dynamic_cast<CHardware*>(item))
        fractional = hardware->isFractional();
    EXPECT_TRUE(fractional);
}

TEST_P(Panels, ANarrowDockWrapsTheActionButtons)
{
    // Counts rows as distinct button tops: buttons at 0, 0 and 30 make two rows. Events are
    // processed first so that the layout has settled at the new width.
    auto rows = [this](int width) {
        panel->resize(width, 900);
        QCoreApplication::processEvents();
        std::set<int> tops;
        for (QPushButton* button : panel->findChild<QWidget*>("actionsContentWidget")->findChildren<QPushButton*>())
            tops.insert(button->y());
        return tops.size();
    };
    const std::size_t wide = rows(1400);
    const std::size_t narrow = rows(200);
    EXPECT_EQ(wide, 1u);
    // At 200 wide at least three rows are expected, so a layout that breaks just once does not
    // pass.
    EXPECT_GT(narrow, 2u);
}

TEST_P(Panels, WithABoardCurrentTheItemPanelsAreDisabledAndDoNothing)
{
    // Only the current item changes; level and container stay, so the panel is left facing an item
    // that is not of its kind.
    model()->setCurrentItem(find("Side"));
    panel->Update({CActionInfo(eAllItems)});
    const int steps = controller->commandCounter();
    // The slots are called directly because a disabled panel would swallow a click and hide
    // whether the action itself holds back.
    panel->ItemDeleteAction();
    EXPECT_EQ(controller->commandCounter(), steps) << "deleted what is not the panel's item";
    // The assembly panel still shows the board's assembly.
    if (GetParam().containerLevel == eProjectLevel)
        return;
    EXPECT_FALSE(panel->isEnabled());
    panel->onClone();
    panel->onCloneAndMirror();
    EXPECT_EQ(controller->commandCounter(), steps);
}

TEST_P(Panels, AddToLibraryStoresACopyUnderItsNewNameAndLeavesTheProjectAlone)
{
    QString shown;
    int changes = 0;
    connections.push_back(QObject::connect(controller, &IController::standartsChangedSignal, [&changes] { ++changes; }));
    const std::string before = dump();
    // The first dialog returns 0, a cancel, and the second 1, an accept. Both write the name they
    // were given into shown, from which the expected message is put together.
    AddToLibrarySupport::setDialogFactory(
        [&shown](QWidget*) { return std::make_unique<ScriptedLibraryDialog>(0, shown); });
    click("addToLibraryButton");
    EXPECT_EQ(changes, 0) << "a cancelled dialog stored the item";

    AddToLibrarySupport::setDialogFactory(
        [&shown](QWidget*) { return std::make_unique<ScriptedLibraryDialog>(1, shown); });
    click("addToLibraryButton");
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Plankvane message");
    // The message is compared whole, spaces and quotes included. If the dialog was shown "Front",
    // the door's text ends in "under name Front kept".
    EXPECT_EQ(prompt->notes[0].text, QString(GetParam().libraryMessage).arg(shown + " kept"));
    // Storing must neither rename nor otherwise touch the item in the project: the new name
    // belongs to the library copy alone.
    EXPECT_TRUE(sameState(dump(), before));
}

// Gives each test one run per row, named after it, as in Kinds/Panels.TheNameIsHeadedOnce/Door.
INSTANTIATE_TEST_SUITE_P(Kinds, Panels, ::testing::ValuesIn(kRows), rowName);

TEST(HardwarePanelTitle, FollowsTheKindOfHardware)
{
    // The last case is not one of the three hardware kinds and must fall back to the plain title.
    const std::pair<eElementChangeSource, const char*> cases[] = {{eHardwareInAssembly, "Hardware"},
                                                                  {eHardwareInDoor, "Door Hardware"},
                                                                  {eHardwareInDrawer, "Drawer Hardware"},
                                                                  {eAssemblyItem, "Hardware"}};
    // A single panel goes through all the cases, so the title has to follow each switch and not
    // just the kind given at construction.
    HardwareForm panel(nullptr);
    for (const auto& [kind, title] : cases) {
        panel.setHardwareType(kind);
        EXPECT_EQ(panel.windowTitle().toStdString(), title) << kind;
    }
}
