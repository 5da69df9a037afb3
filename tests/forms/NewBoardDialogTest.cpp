// The new-board dialog: directions deduced from the material and the sizes, the stock fit,
// the name rule, the target list, and boards added through the add-board workflow.

#include "FieldEntries.h"
#include "MaterialFixture.h"
#include "ShownLengths.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Materials/MaterialUtils.h"
#include "PreparedDatabase.h"
#include "ui/widgets/private/RecentMaterialListWidget.h"
#include "ui/widgets/private/RecentMaterialWidget.h"

#include "Model/CDoor.h"
#include "Model/EntityGraphOperations.h"
#include "Model/LengthUnits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/InsertUtilities.h"
#include "ui/new-board-dialog/NewBoardDialog.h"
#include "Widgets/NumberSpinBox.h"

#include <QApplication>
#include <QWheelEvent>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
using Directions = NewBoardDialog::Directions;

// Base of the dialog tests. It holds the dialog under test and finds its widgets by object name,
// so a renamed widget in the dialog breaks these tests at run time, not at compile time. Tests
// that go through InsertUtilities::addBoard leave the dialog member empty and reach the modal
// dialog through QApplication instead.
class NewBoard : public MaterialFixture
{
protected:
    // The dialog goes before the base fixture tears down, so it does not outlive what that fixture
    // set up. The factory is set through a static function and would otherwise stay in place for
    // later tests.
    void TearDown() override
    {
        dialog.reset();
        InsertUtilities::setNewBoardDialogFactory(nullptr);
        MaterialFixture::TearDown();
    }

    // Shows the dialog without a modal loop, so the test goes on at once. On a second call the new
    // dialog is built before the assignment destroys the old one; tests that need the old one gone
    // first call dialog.reset().
    void open()
    {
        dialog = std::make_unique<NewBoardDialog>();
        dialog->show();
    }

    // Static and given its parent, so that timer callbacks without a captured fixture can use it
    // on the modal dialog. A missing widget is a nonfatal failure that prints the name, and the
    // null is still returned.
    template <class T>
    static T* child(QWidget* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    template <class T>
    T* child(const char* name) const
    {
        return child<T>(dialog.get(), name);
    }

    void clickAdd() const { QTest::mouseClick(child<QPushButton>("addButton"), Qt::LeftButton); }

    // The texts of the notes the fixture's prompt has gathered so far. They add up over a test, so
    // a test that checks one click clears prompt->notes just before it.
    QStringList notes() const
    {
        QStringList texts;
        for (const auto& note : prompt->notes)
            texts << note.text;
        return texts;
    }

    // The entries in the order the combo box shows them, as std::string so that a failed
    // comparison prints readable names.
    std::vector<std::string> targets() const
    {
        std::vector<std::string> names;
        auto* combo = child<QComboBox>("targetContainerComboBox");
        for (int i = 0; i < combo->count(); ++i)
            names.push_back(combo->itemText(i).toStdString());
        return names;
    }

    // The project takes the assembly over; the returned pointer is for naming it later in the
    // test. The order of the calls matters where names are equal, as the target list test shows.
    CAssembly* addAssembly(const std::string& name)
    {
        auto* assembly = new CAssembly;
        assembly->setName(name);
        assembly->setDimensions({100, 100, 100});
        model()->getCurrentProject()->insertAssembly(assembly, -1);
        return assembly;
    }

    // Targets and selections are held as identifiers, not pointers, so expected values are built
    // the same way as the model's own.
    static ItemIdentifier identifierOf(const IEntity& entity)
    {
        ItemIdentifier identifier;
        EXPECT_TRUE(EntityGraphOperations::buildIdentifier(entity, identifier));
        return identifier;
    }

    // Changes the stored record, then has the model load its textures again so that it does not go
    // on with the old units. A failed ASSERT leaves this helper, not the test that called it.
    void setMaterialUnits(int materialId, eUnits units)
    {
        bool found = false;
        std::unique_ptr<CMaterial> material = persistence::loadMaterialById(materialId, found);
        ASSERT_TRUE(found && material);
        material->setUnits(units);
        ASSERT_TRUE(persistence::updateMaterial(*material));
        model()->loadTextures();
    }

    // Null until open() is called, and again after reset().
    std::unique_ptr<NewBoardDialog> dialog;
};

// Replaces the whole content as a user would: the old text is selected first, since the keys would
// otherwise be added to it, and Return commits the new text. A widget that is neither a spin box
// nor a line edit gets the keys with nothing selected.
void type(QWidget* box, const QString& text)
{
    box->setFocus();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A sheet that exists in memory and not in the database. The grain is 0 for none, 1 along the
// width and 2 along the length, as the cases below use it. Units are not set here.
CMaterial stock(double thickness, double width, double length, int grain)
{
    CMaterial material;
    material.setThickness(thickness);
    material.setWidth(width);
    material.setLength(length);
    material.setGrainDirection(grain);
    return material;
}

// Copies of a material leave its units behind: the test keeps each one where it is made.
std::unique_ptr<CMaterial> inUnits(const CMaterial& sizes, eUnits units)
{
    // The units are set after the copy, because the copy does not carry them. Returning a pointer
    // moves the finished material to the caller without copying it again.
    auto material = std::make_unique<CMaterial>(sizes);
    material->setUnits(units);
    return material;
}
} // namespace

TEST(NewBoardDeduction, ThicknessAlongTheSmallestGrainAlongTheLargestTiesInAxisOrder)
{
    // x is the height, y the width and z the depth. When sizes tie, the thickness takes the first
    // axis and the grain the last: {1, 1, 1} gives height and depth, and {2, 2, 1} gives depth for
    // the thickness and width, not height, for the grain.
    const std::pair<geometry::Vec3, Directions> cases[] = {
        {{2, 2, 1}, {eDepth, eWidth}},  {{1, 2, 2}, {eHeight, eDepth}}, {{1, 1, 1}, {eHeight, eDepth}},
        {{0, 0, 0}, {eHeight, eDepth}}, {{3, 1, 2}, {eWidth, eHeight}}, {{0.75, 48, 96}, {eHeight, eDepth}},
    };
    for (const auto& [sizes, expected] : cases) {
        const Directions got = NewBoardDialog::deduceThicknessAndGrainDirections(sizes);
        EXPECT_EQ(got, expected) << sizes.x << " " << sizes.y << " " << sizes.z;
    }
}

TEST(NewBoardFit, TheBoardMustBeNoThickerAndNoLargerThanTheStock)
{
    // The thickness names the axis compared with the sheet's thickness; the other two sizes form
    // the face that must lie on the sheet.
    struct Case
    {
        const char* what;
        geometry::Vec3 size;
        eDimensionNames thickness;
        eDimensionNames grain;
        CMaterial material;
        bool fits;
    };
    // With both grains given the face cannot be turned: 90 along the grain of a sheet 48 wide
    // fails, though 90 x 40 would lie on 48 x 96 the other way. Without a grain on either side it
    // may turn. A sheet thickness of 0 sets no limit, while a width and length of 0 hold nothing.
    // Equal sizes fit.
    const Case cases[] = {
        {"90 along a width grain of 48", {0.75, 90, 40}, eHeight, eWidth, stock(0.75, 48, 96, 1), false},
        {"no board grain: it may lie the other way",
         {0.75, 90, 40},
         eHeight,
         eNoDimension,
         stock(0.75, 48, 96, 1),
         true},
        {"no material grain", {0.75, 90, 40}, eHeight, eWidth, stock(0.75, 48, 96, 0), true},
        {"along a length grain", {0.75, 40, 90}, eHeight, eDepth, stock(0.75, 48, 96, 2), true},
        {"across a length grain", {0.75, 40, 90}, eHeight, eWidth, stock(0.75, 48, 96, 2), false},
        {"thicker than the material", {1, 10, 10}, eHeight, eWidth, stock(0.75, 48, 96, 0), false},
        {"thickness along the width", {10, 0.75, 90}, eWidth, eHeight, stock(0.75, 48, 96, 2), false},
        {"a material without thickness", {5, 10, 10}, eHeight, eWidth, stock(0, 48, 96, 0), true},
        {"stock without sizes", {0.75, 1, 1}, eHeight, eWidth, stock(0.75, 0, 0, 0), false},
        {"exactly the stock", {0.75, 48, 96}, eHeight, eDepth, stock(0.75, 48, 96, 2), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewBoardDialog::fitsMaterial(c.size, c.thickness, c.grain, c.material, eUnits::eImperial), c.fits)
            << c.what;
}

// Board sizes in one unit system against stock kept in the other: 48 x 96 x 3/4 in is
// 1219.2 x 2438.4 x 19.05 mm. A board that does not fit is told which size is too large, the
// board's and the sheet's, in the board's unit.
TEST(NewBoardFit, StockInTheOtherUnitsIsConvertedBeforeTheComparison)
{
    struct Case
    {
        const char* what;
        geometry::Vec3 size;
        eUnits sizeUnits;
        eDimensionNames thickness;
        eDimensionNames grain;
        // Points at one of the sheets made below, which have to outlive the table.
        const CMaterial* material;
        // The reason expected after the common heading. A row without a reason is one that must
        // fit, so this field also gives the expected result of fitsMaterial.
        const char* misfit;
    };
    const auto inchPly = inUnits(stock(0.75, 48, 96, 0), eUnits::eImperial);
    const auto inchPlyAlongLength = inUnits(stock(0.75, 48, 96, 2), eUnits::eImperial);
    const auto metricBoard = inUnits(stock(18, 1220, 2440, 0), eUnits::eMetric);
    const QString heading = QStringLiteral("Board does not fit into selected material: ");
    // 19 mm passes under 3/4 in, which is 19.05 mm, and 20 mm does not. The other way round, 18 mm
    // is 0.708661 in, so 3/4 in is too thick and 5/8 in, 15.875 mm, fits. The row of exact sizes
    // must not fail through rounding in the conversion. In the row of 2440 mm the side along the
    // grain comes first in both pairs.
    const Case cases[] = {
        {"a 19 mm side of 720 x 560 from inch plywood", {720, 19, 560}, eUnits::eMetric, eWidth, eHeight,
         inchPly.get(), ""},
        {"20 mm is thicker than 3/4 in", {720, 20, 560}, eUnits::eMetric, eWidth, eHeight, inchPly.get(),
         "it is 20 mm thick, the sheet 19.05 mm."},
        {"a 19 mm board on an 18 mm sheet", {19, 600, 400}, eUnits::eMetric, eHeight, eDepth, metricBoard.get(),
         "it is 19 mm thick, the sheet 18 mm."},
        {"exactly the converted stock", {19.05, 1219.2, 2438.4}, eUnits::eMetric, eHeight, eDepth,
         inchPlyAlongLength.get(), ""},
        {"2440 mm is longer than 96 in", {19, 1000, 2440}, eUnits::eMetric, eHeight, eDepth,
         inchPlyAlongLength.get(), "it is 2440 x 1000 mm, the sheet 2438.4 x 1219.2 mm."},
        {"3/4 in is thicker than 18 mm", {0.75, 40, 90}, eUnits::eImperial, eHeight, eDepth, metricBoard.get(),
         "it is 3/4 in thick, the sheet 0.708661 in."},
        {"a 5/8 in shelf from 18 mm board", {0.625, 40, 90}, eUnits::eImperial, eHeight, eDepth, metricBoard.get(),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fits = *c.misfit == '\0';
        // Both functions get the same input, so a board refused by one and explained by the other
        // cannot drift apart.
        EXPECT_EQ(NewBoardDialog::fitsMaterial(c.size, c.thickness, c.grain, *c.material, c.sizeUnits), fits);
        EXPECT_EQ(NewBoardDialog::misfit(c.size, c.thickness, c.grain, *c.material, c.sizeUnits),
                  fits ? QString() : heading + QString::fromUtf8(c.misfit));
    }
}

// Thickness from the material in the project's units; width and depth one inch in an inch
// project, 25 mm in a metric one.
TEST_F(NewBoard, TheRecentMaterialGivesTheDefaultSizeInTheProjectsUnitsAndDirections)
{
    // The expected numbers and the expected texts are kept apart, because the fields show
    // fractions in an inch project: 0.75 is shown as 3/4.
    struct Case
    {
        eUnits project;
        eUnits material;
        double thickness;
        double side;
        const char* thicknessText;
        const char* sideText;
    };
    // The sheet is entered as 0.75 each time and its units decide what that means: 0.75 in is
    // 19.05 in a metric project, while a metric sheet of 0.75 stays 0.75. The sides follow the
    // project alone.
    const Case cases[] = {
        {eUnits::eImperial, eUnits::eImperial, 0.75, 1, "3/4", "1"},
        {eUnits::eMetric, eUnits::eImperial, 19.05, 25, "19.05", "25"},
        {eUnits::eMetric, eUnits::eMetric, 0.75, 25, "0.75", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thicknessText);
        // The project's units, the sheet's units and the recent list are all set before open(),
        // since the size checked below is the one the new dialog starts with.
        model()->getCurrentProject()->setUnits(c.project);
        const int ply = addMaterial("Ply", 0.75, 48, 96);
        setMaterialUnits(ply, c.material);
        storeRecent({ply});
        open();
        EXPECT_EQ(dialog->materialId(), ply);
        EXPECT_DOUBLE_EQ(dialog->boardDim().x, c.thickness);
        EXPECT_DOUBLE_EQ(dialog->boardDim().y, c.side);
        EXPECT_DOUBLE_EQ(dialog->boardDim().z, c.side);
        EXPECT_EQ(child<CalculatorSpinBox>("heightSpinBox")->text(), c.thicknessText);
        EXPECT_EQ(child<CalculatorSpinBox>("widthSpinBox")->text(), c.sideText);
        EXPECT_EQ(child<CalculatorSpinBox>("depthSpinBox")->text(), c.sideText);
        // For {0.75, 1, 1} the height is the smallest size, and the tie of width and depth gives
        // the grain to the depth.
        EXPECT_EQ(dialog->boardThicknessDirection(), eHeight);
        EXPECT_EQ(dialog->boardGrainDirection(), eDepth);
        EXPECT_TRUE(child<QPushButton>("addButton")->isEnabled());
        // isVisible() is true just when the parents are shown as well, so these two checks depend
        // on open() having shown the dialog.
        EXPECT_FALSE(child<QWidget>("grainDirectionWidget")->isVisible());
        EXPECT_TRUE(child<QWidget>("locationFrame")->isVisible());
    }
}

// A sheet kept in the other unit gives the board its thickness converted, shown as the height
// field reads it back: typed back, the board keeps the sheet's thickness.
TEST_F(NewBoard, AConvertedThicknessTypedBackIsTheSameLength)
{
    // One sheet for each direction of the conversion: 18 mm is 0.7086614... in, which no short
    // decimal holds exactly, and 0.7 in is 17.78 mm.
    const struct
    {
        eUnits project;
        eUnits material;
        double thickness;
    } cases[] = {{eUnits::eImperial, eUnits::eMetric, 18}, {eUnits::eMetric, eUnits::eImperial, 0.7}};
    for (const auto& c : cases) {
        const bool imperial = c.project == eUnits::eImperial;
        SCOPED_TRACE(imperial ? "imperial project" : "metric project");
        model()->getCurrentProject()->setUnits(c.project);
        const int ply = addMaterial("Ply", c.thickness, 48, 96);
        setMaterialUnits(ply, c.material);
        storeRecent({ply});
        open();
        // The project's own unit's sheets come first; the other unit's is picked.
        for (auto* row : dialog->findChildren<BoardWidgets::Private::RecentMaterialWidget*>())
            if (row->materialId() == ply)
                QTest::mouseClick(row->selectButton(), Qt::LeftButton);
        // Stops here if no row carried the sheet, since the rest would otherwise measure a
        // different material's thickness.
        ASSERT_EQ(dialog->materialId(), ply);
        auto* height = child<CalculatorSpinBox>("heightSpinBox");
        const double converted = LengthUnits::convert(c.thickness, c.material, c.project);
        const QString shown = height->text();
        expectShownLength(shown, converted, imperial, "height");
        height->setFocus();
        // Enters the very text the field showed, so the check covers the way from number to text
        // and back.
        commit(*height, shown);
        EXPECT_TRUE(height->refusal().isEmpty()) << height->refusal().toStdString();
        // Half a unit of the sixth decimal is allowed for the rounding of the shown text: 0.708661
        // is about 4.2e-7 away from 18 mm in inches.
        EXPECT_NEAR(dialog->boardDim().x, converted, 5e-7);
        EXPECT_TRUE(child<QPushButton>("addButton")->isEnabled());
    }
}

TEST_F(NewBoard, WithoutAMaterialAddBoardWaitsForOne)
{
    // The sheet is stored but not put on the recent list, so the dialog starts without a material.
    const int ply = addMaterial("Ply", 18, 1220, 2440);
    open();
    QStringList messages;
    EXPECT_FALSE(dialog->isBoardInformationValid(messages));
    EXPECT_EQ(messages, QStringList{QStringLiteral("A board should have material defined.")});
    EXPECT_FALSE(child<QPushButton>("addButton")->isEnabled());
    // With the orientation cleared as well, the list ends up with two messages instead of one.
    dialog->resetOrientation();
    EXPECT_FALSE(dialog->isBoardInformationValid(messages));
    EXPECT_EQ(messages.size(), 2);

    // Setting the material must be enough by itself: it enables the button, fills the thickness
    // and brings back the orientation that was reset above.
    dialog->setMaterialId(ply);
    EXPECT_TRUE(child<QPushButton>("addButton")->isEnabled());
    EXPECT_EQ(dialog->boardDim().x, 18);
    EXPECT_EQ(dialog->boardThicknessDirection(), eHeight);
}

TEST_F(NewBoard, TypedSizesDecideTheDirections)
{
    storeRecent({addMaterial("Ply", 2, 48, 96)});
    open();
    // The height is 2 from the sheet, so the two entries lead to {2, 2, 1}: thickness along the
    // depth, and the tie of height and width gives the grain to the width.
    type(child<CalculatorSpinBox>("widthSpinBox"), QStringLiteral("2"));
    type(child<CalculatorSpinBox>("depthSpinBox"), QStringLiteral("1"));
    EXPECT_EQ(dialog->boardThicknessDirection(), eDepth);
    EXPECT_EQ(dialog->boardGrainDirection(), eWidth);
    // Now the sizes end at {1, 2, 2}, which turns both directions round again. The directions
    // follow each new size and do not stay with the first deduction.
    type(child<CalculatorSpinBox>("heightSpinBox"), QStringLiteral("1"));
    type(child<CalculatorSpinBox>("depthSpinBox"), QStringLiteral("2"));
    EXPECT_EQ(dialog->boardThicknessDirection(), eHeight);
    EXPECT_EQ(dialog->boardGrainDirection(), eDepth);
}

TEST_F(NewBoard, ChoosingTheGrainAxisAsThicknessMovesTheGrainToTheLargerOtherSize)
{
    // The grain radio is clicked first and the thickness radio then claims the same axis, so the
    // grain has to move. The starting thickness lies on another axis in each row, which leaves the
    // grain's axis free to be chosen.
    struct Case
    {
        geometry::Vec3 size;
        eDimensionNames thickness;
        const char* grainRadio;
        const char* thicknessRadio;
        eDimensionNames grain;
    };
    // Of the two axes left, the larger size takes the grain: for {5, 1, 3} with the thickness
    // moved to the depth, height 5 beats width 1. Equal sizes go to the later axis, so {1, 1, 1}
    // with the thickness on the height gives the depth.
    const Case cases[] = {
        {{1, 1, 1}, eWidth, "grainHeightRadioButton", "heightRadioButton", eDepth},
        {{1, 1, 1}, eHeight, "grainDepthRadioButton", "depthRadioButton", eWidth},
        {{1, 1, 1}, eHeight, "grainWidthRadioButton", "widthRadioButton", eDepth},
        {{5, 1, 3}, eWidth, "grainHeightRadioButton", "heightRadioButton", eDepth},
        {{5, 1, 3}, eHeight, "grainDepthRadioButton", "depthRadioButton", eHeight},
        {{1, 5, 3}, eHeight, "grainDepthRadioButton", "depthRadioButton", eWidth},
    };
    // A thickness of 0 sets no limit and the sides are far larger than the boards, so no row can
    // fail on the fit however the board is turned.
    storeRecent({addMaterial("Ply", 0, 1000, 1000)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thicknessRadio);
        open();
        dialog->setBoardDim(c.size);
        dialog->setBoardThicknessDirection(c.thickness);
        QTest::mouseClick(child<QRadioButton>(c.grainRadio), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(c.thicknessRadio), Qt::LeftButton);
        EXPECT_EQ(dialog->boardGrainDirection(), c.grain);
        EXPECT_TRUE(child<QPushButton>("addButton")->isEnabled());
    }
}

TEST_F(NewBoard, AddBoardRefusesWhatCannotBeBuiltAndKeepsTheDialogOpen)
{
    const int ply = addMaterial("Ply", 0.75, 48, 96, 1);
    storeRecent({ply});
    open();
    child<QLineEdit>("boardNameLineEdit")->setText(QStringLiteral("Shelf"));

    // The steps run in order on one dialog and build on each other: each puts right what the step
    // before broke and brings in one new problem, so a single note is expected each time.
    struct Step
    {
        std::function<void()> set;
        const char* note;
    };
    const Step steps[] = {
        {[&] {
             // The width is zero while the other two sizes are good, so one bad size is enough.
             dialog->setBoardDim({0.75, 0, 10});
         },
         "All board dimensions should be greater than zero."},
        {[&] {
             // The sheet's grain runs along its width of 48. With the board's grain on its width,
             // 90 has to lie along 48, and the board may not be turned to use the 96.
             dialog->setBoardDim({0.75, 90, 40});
             QTest::mouseClick(child<QRadioButton>("grainWidthRadioButton"), Qt::LeftButton);
         },
         "Board does not fit into selected material: it is 90 x 40 mm, the sheet 48 x 96 mm."},
        {[&] {
             // 40 along the width grain, 90 across it.
             dialog->setBoardDim({0.75, 40, 90});
             child<QLineEdit>("boardNameLineEdit")->setText(QStringLiteral("   "));
         },
         "Name can not be blank or consist only from spaces. Please provide a correct name."},
        {[&] {
             // The name is made good again before the sheet is deleted, or the blank name would
             // still be there to report. The dialog keeps the id of a material that is gone, so
             // this must be noticed when Add Board is clicked.
             child<QLineEdit>("boardNameLineEdit")->setText(QStringLiteral("Shelf"));
             persistence::deleteMaterial(ply);
         },
         "The selected material cannot be found."},
    };
    for (const Step& step : steps) {
        step.set();
        // Cleared after the step is set up, so that the list holds just what the click itself
        // brings.
        prompt->notes.clear();
        clickAdd();
        EXPECT_EQ(notes(), QStringList{QString::fromLatin1(step.note)});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(NewBoard, AFittingNamedBoardIsAccepted)
{
    // The grain runs along the length.
    storeRecent({addMaterial("Ply", 0.75, 48, 96, 2)});
    open();
    // The typed text ends with Return, so the name is read back here before the sizes are set.
    type(child<QLineEdit>("boardNameLineEdit"), QStringLiteral("Shelf"));
    EXPECT_EQ(dialog->name(), "Shelf");
    // 90 lies along the sheet's 96 and 40 across its 48. Were the grain on the width, 90 would
    // have to go across 48 and the board would be refused.
    dialog->setBoardDim({0.75, 40, 90});
    clickAdd();
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(NewBoard, TargetsAreTheProjectsAssembliesByNameWithTheSelectionPreselected)
{
    // Inserted out of name order, with two assemblies of the same name, so the list's order can
    // come neither from the insertion nor from the names alone.
    CAssembly* lowerB = addAssembly("b");
    addAssembly("B");
    CAssembly* a = addAssembly("a");
    CAssembly* secondB = addAssembly("b");
    auto* door = new CDoor;
    // A door is no target. Its name would sort before "B", so it would show up as the first entry
    // if doors were listed.
    door->setName("A door");
    lowerB->insertDoor(door, -1);

    open();
    // Capitals come before small letters, so "B" and "Base" precede "a". "Base" is the assembly
    // the fixture brings.
    EXPECT_EQ(targets(), (std::vector<std::string>{"B", "Base", "a", "b", "b"}));
    auto* combo = child<QComboBox>("targetContainerComboBox");
    // Equal names keep the order in which the project holds them: the assembly inserted first is
    // entry 3, the second is entry 4. The text cannot tell them apart, so the identifier stored
    // with the entry is compared.
    EXPECT_EQ(combo->itemData(3, Qt::UserRole).value<ItemIdentifier>(), identifierOf(*lowerB)) << "visit order";
    EXPECT_EQ(combo->itemData(4, Qt::UserRole).value<ItemIdentifier>(), identifierOf(*secondB));
    EXPECT_EQ(combo->currentIndex(), 0) << "the project is the current container: the first entry";

    ASSERT_TRUE(controller->executeCommand(
        CChangeCurrentLevelCommand::create(eAssemblyLevel, identifierOf(*lowerB), false), nullptr));
    // With nothing selected, the preselection can come just from the level entered by the command
    // above.
    model()->setCurrentSelection({});
    open();
    EXPECT_EQ(dialog->targetContainer(), identifierOf(*lowerB)) << "the current container";

    // The door comes first but has no entry, so it is passed over and "a" is taken. Neither the
    // current container nor the door's own assembly, both lowerB, wins over the selection.
    model()->setCurrentSelection({identifierOf(*door), identifierOf(*a), identifierOf(*secondB)});
    open();
    EXPECT_EQ(dialog->targetContainer(), identifierOf(*a)) << "the first selected item with an entry";
}

TEST_F(NewBoard, AProjectWithoutAssembliesGivesNoTarget)
{
    auto* empty = new CProject;
    empty->setName("Empty");
    // Replaces the fixture's project, which has an assembly of its own and so could not show the
    // empty case.
    model()->setCurrentProject(empty);
    open();
    EXPECT_TRUE(targets().empty());
    EXPECT_EQ(dialog->targetContainer().type, eInvalidItem);
    EXPECT_TRUE(dialog->targetContainer().ids.empty());
}

TEST_F(NewBoard, QuantityStaysWithinOneToTenShownAsAWholeNumber)
{
    open();
    auto* quantity = child<NumberSpinBox>("qtySpinBox");
    EXPECT_EQ(quantity->text(), QStringLiteral("1"));
    // A step down from 1 must stay at 1, and the step up from 10 below must stay at 10. The last
    // step down to 9 shows that the field still moves after being held at its limit.
    QTest::keyClick(quantity, Qt::Key_Down);
    EXPECT_EQ(dialog->boardNumber(), 1);
    type(quantity, QStringLiteral("10"));
    QTest::keyClick(quantity, Qt::Key_Up);
    EXPECT_EQ(dialog->boardNumber(), 10);
    EXPECT_EQ(quantity->text(), QStringLiteral("10"));
    QTest::keyClick(quantity, Qt::Key_Down);
    EXPECT_EQ(quantity->text(), QStringLiteral("9"));
}

TEST_F(NewBoard, AddBoardPutsTheEnteredBoardsIntoTheChosenAssemblyAndSelectsThem)
{
    const int ply = addMaterial("Ply", 0.75, 48, 96);
    storeRecent({ply});
    CAssembly* carcass = addAssembly("Carcass");
    const ItemIdentifier carcassId = identifierOf(*carcass);
    // Gives the workflow the real dialog, built on the parent that the workflow passes in.
    InsertUtilities::setNewBoardDialogFactory([](QWidget* parent) { return std::make_unique<NewBoardDialog>(parent); });
    // addBoard blocks in the dialog's modal loop, so the clicks are queued beforehand and run once
    // that loop handles events. An ASSERT inside returns from this callback and not from the test.
    QTimer::singleShot(0, [] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        type(child<QLineEdit>(shown, "boardNameLineEdit"), QStringLiteral("Shelf"));
        auto* target = child<QComboBox>(shown, "targetContainerComboBox");
        target->setCurrentIndex(target->findText(QStringLiteral("Carcass")));
        // One step up from the initial 1 asks for two boards.
        QTest::keyClick(child<NumberSpinBox>(shown, "qtySpinBox"), Qt::Key_Up);
        // With the sheet's 0.75 as height the sizes become {0.75, 20, 10}: the thickness lies
        // along the height and the grain along the width, the larger of the other two.
        type(child<CalculatorSpinBox>(shown, "widthSpinBox"), QStringLiteral("20"));
        type(child<CalculatorSpinBox>(shown, "depthSpinBox"), QStringLiteral("10"));
        QTest::mouseClick(child<QPushButton>(shown, "addButton"), Qt::LeftButton);
    });
    std::list<std::string> messages;
    InsertUtilities::addBoard(&messages, nullptr);

    EXPECT_TRUE(messages.empty());
    // Looked up again by identifier after the command has run, without relying on the pointer from
    // before it.
    CAssembly* stored = static_cast<CAssembly*>(model()->getEntityFromId(carcassId));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(int(stored->boards().size()), 2);
    std::vector<ItemIdentifier> boards;
    for (int i = 0; i < 2; ++i) {
        int id = -1;
        CBoard* board = stored->getBoardByNumber(i, id);
        EXPECT_EQ(board->getDimensions().x, 0.75);
        EXPECT_EQ(board->getDimensions().y, 20);
        EXPECT_EQ(board->getDimensions().z, 10);
        EXPECT_EQ(board->getTextureId(), ply);
        EXPECT_EQ(board->getBoardThicknessDirection(), eHeight);
        EXPECT_EQ(board->getBoardGrainDirection(), eWidth);
        boards.push_back(identifierOf(*board));
    }
    // Both new boards are selected, in the order in which the assembly numbers them.
    EXPECT_EQ(model()->getCurrentSelection(), boards);
}

TEST_F(NewBoard, CancelAddsNothing)
{
    storeRecent({addMaterial("Ply", 0.75, 48, 96)});
    InsertUtilities::setNewBoardDialogFactory([](QWidget* parent) { return std::make_unique<NewBoardDialog>(parent); });
    // Recording starts before the workflow, so that anything sent while the dialog opens or closes
    // would be caught too.
    recordBroadcasts();
    QTimer::singleShot(0, [] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        QTest::mouseClick(child<QPushButton>(shown, "cancelButton"), Qt::LeftButton);
    });
    InsertUtilities::addBoard(nullptr, nullptr);
    EXPECT_TRUE(broadcasts.empty());
    // The one board is the fixture's own.
    EXPECT_EQ(int(loadedBase()->boards().size()), 1);
}

// The rows of the first dialog after a first start, top to bottom, "*" after the checked one.
std::vector<std::string> shownRows(const NewBoardDialog& dialog)
{
    auto* list = dialog.findChild<BoardWidgets::Private::RecentMaterialListWidget*>();
    std::vector<std::string> rows;
    if (!list)
        return rows;
    // The order is taken from the list's material ids, because findChildren follows the object
    // tree, which need not be the order on screen. Each id is then matched to its row.
    for (int id : list->materialIds())
        for (auto* row : list->findChildren<BoardWidgets::Private::RecentMaterialWidget*>())
            if (row->materialId() == id)
                rows.push_back(row->findChild<QLabel*>(QStringLiteral("titleLabel"))->text().toStdString()
                               + (row->selectButton()->isChecked() ? "*" : ""));
    return rows;
}

// A first start's database and recent list, in place of the fixture's, for the test's scope.
class FirstStart
{
public:
    // The order matters: the database file is installed in an empty temporary folder and opened,
    // and the new context is made current, before the textures and the recent list are loaded, so
    // that both come from the new database. EXPECT is used because a constructor cannot return
    // through ASSERT.
    explicit FirstStart(IModel& model)
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        const QString path = m_folder.filePath(PreparedDatabase::fileName());
        EXPECT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), path,
                                                       PreparedDatabase::stockMaterialsIn(share)));
        m_database.reset(CDatabase::local(path));
        m_context = std::make_unique<DalContext>(*m_database);
        // Read before init() replaces it; afterwards the fixture's context could no longer be
        // found for the destructor.
        m_fixtureContext = CDatabaseServiceManager::context();
        CDatabaseServiceManager::init(m_context.get());
        model.loadTextures();
        materialUtils::initRecentList();
    }
    // Puts the fixture's context back before the members go, so the manager is not left with a
    // context that is about to be destroyed. The database is closed before the folder with its
    // file is removed.
    ~FirstStart()
    {
        CDatabaseServiceManager::init(m_fixtureContext);
        m_database->disconnect();
    }

private:
    // Declared first and so destroyed last: the context goes first, then the database it was built
    // on, then the folder.
    QTemporaryDir m_folder;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    // Borrowed from the manager and not owned here.
    DalContext* m_fixtureContext = nullptr;
};

// A first start ships sheets in both units: each project's first dialog offers its own unit's
// stock first and checks one of them.
TEST_F(NewBoard, TheFirstDialogOffersTheProjectsOwnUnitsStockFirst)
{
    FirstStart first(*model());
    model()->getCurrentProject()->setUnits(eUnits::eImperial);
    open();
    EXPECT_EQ(shownRows(*dialog),
              (std::vector<std::string>{"Birch Plywood 3/4 in*", "Red Oak 4/4", "Hardboard 1/4 in", "MDF 3/4 in"}));
    // Closes the first dialog before the project's units change, so the second list comes from a
    // dialog built for the metric project.
    dialog.reset();

    model()->getCurrentProject()->setUnits(eUnits::eMetric);
    open();
    EXPECT_EQ(shownRows(*dialog), (std::vector<std::string>{"Birch Plywood 18 mm*", "MDF 18 mm",
                                                            "White Melamine Chipboard 18 mm",
                                                            "White Melamine Chipboard 16 mm"}));
    // The rows show names, so the checked sheet is also loaded from the database and its stored
    // units are compared.
    const std::unique_ptr<CMaterial> checked = [this] {
        bool found = false;
        return persistence::loadMaterialById(dialog->materialId(), found);
    }();
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->units(), static_cast<int>(eUnits::eMetric));
    // The dialog has to go while FirstStart is still alive; TearDown would destroy it after the
    // local object had already given the database up.
    dialog.reset();
}

TEST_F(NewBoard, TheStockMaterialsOfAFirstStartAreListedAndTakeAMetricSide)
{
    FirstStart first(*model());
    open();
    const std::vector<std::string> rows = shownRows(*dialog);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "Birch Plywood 18 mm*") << "the metric project starts on its own sheet";
    EXPECT_DOUBLE_EQ(dialog->boardDim().x, 18);
    EXPECT_TRUE(child<QPushButton>("addButton")->isEnabled());

    // A cabinet side, 18 mm thick.
    type(child<QLineEdit>("boardNameLineEdit"), QStringLiteral("Side"));
    // The sizes go from {18, 25, 25} through {18, 18, 25} and {720, 18, 25} to {720, 18, 560}. The
    // thickness starts on the height, which also wins the tie, and moves to the width once the
    // height is typed.
    type(child<CalculatorSpinBox>("widthSpinBox"), QStringLiteral("18"));
    type(child<CalculatorSpinBox>("heightSpinBox"), QStringLiteral("720"));
    type(child<CalculatorSpinBox>("depthSpinBox"), QStringLiteral("560"));
    EXPECT_EQ(dialog->boardThicknessDirection(), eWidth);
    clickAdd();
    EXPECT_TRUE(prompt->notes.empty()) << notes().join('\n').toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->boardDim(), (geometry::Vec3{720, 18, 560}));
    dialog.reset();
}

namespace {
// A width typed into the dialog and left by clicking Add Board.
struct TypedWidth
{
    const char* name;
    const char* text;
    // Expected either from the Add Board prompt or as the reason under the fields, depending on
    // whether the field itself refused the text.
    QString note;
    // A refused text leaves the default width in place; a text the field took stays, even though
    // Add Board then refuses the board.
    double widthAfter;
};

class NewBoardTypedWidth : public NewBoard, public ::testing::WithParamInterface<TypedWidth>
{
};

// Asks the field's class for its message, so these tests do not hold a second copy of the wording.
QString notALength(const char* text)
{
    return FractionSpinBox::notALengthMessage(QString::fromUtf8(text));
}

// The side a new board gets in a metric project, which is what the fixture's project is.
const double kDefaultWidth = 25;
} // namespace

// A text the field refuses disables Add Board on the way out of the field, the reason shown under
// the fields; a size the field takes but the material cannot hold is told by Add Board.
TEST_P(NewBoardTypedWidth, SaysWhyAndAddsNothing)
{
    const TypedWidth& typed = GetParam();
    storeRecent({addMaterial("Ply", 18, 1220, 2440)});
    open();
    // Keyboard focus needs an active window. Without it the click on Add Board might not take the
    // focus from the field, and leaving the field is what commits the text here.
    QApplication::setActiveWindow(dialog.get());
    type(child<QLineEdit>("boardNameLineEdit"), QStringLiteral("Shelf"));
    auto* width = child<CalculatorSpinBox>("widthSpinBox");
    // Checked first, because "unchanged" further down means nothing unless the width really
    // started at this value.
    ASSERT_DOUBLE_EQ(dialog->boardDim().y, kDefaultWidth);
    width->setFocus();
    width->selectAll();
    // Clears the field by hand and does not use type(), whose Return would commit the text before
    // the click. It also makes the empty case work, where no keys follow and the field has to be
    // left blank.
    QTest::keyClick(width, Qt::Key_Delete);
    QTest::keyClicks(width, QString::fromUtf8(typed.text));
    prompt->notes.clear();
    clickAdd();
    // The two outcomes exclude each other: a text the field took is explained in one prompt, and a
    // refused one brings no prompt but a reason under the fields and a disabled button.
    if (width->refusal().isEmpty()) {
        EXPECT_EQ(notes(), QStringList{typed.note});
    } else {
        EXPECT_TRUE(notes().isEmpty()) << notes().join('\n').toStdString();
        EXPECT_EQ(shownReason(*width), typed.note);
        EXPECT_FALSE(child<QPushButton>("addButton")->isEnabled());
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog->boardDim().y, typed.widthAfter);
    EXPECT_DOUBLE_EQ(width->value(), typed.widthAfter);
}

// 99999999 is below the field's limit of 999999999.999999, so the field takes it and the sheet
// refuses it. 1e308 is read as a number and fails on the limit, not as text. The names become part
// of the test names.
INSTANTIATE_TEST_SUITE_P(
    Texts, NewBoardTypedWidth,
    ::testing::Values(TypedWidth{"Exponent", "1e308", QStringLiteral("The length must be at most 999999999.999999."),
                                 kDefaultWidth},
                      TypedWidth{"EightNines", "99999999",
                                 QStringLiteral("Board does not fit into selected material: it is 99999999 x 25 mm, "
                                                "the sheet 2440 x 1220 mm."),
                                 99999999},
                      TypedWidth{"Letters", "abc", notALength("abc"), kDefaultWidth},
                      TypedWidth{"Negative", "-5", FractionSpinBox::negativeMessage(), kDefaultWidth},
                      TypedWidth{"Empty", "", FractionSpinBox::emptyMessage(), kDefaultWidth},
                      TypedWidth{"DivisionByZero", "1/0", FractionSpinBox::divisionByZeroMessage("1/0"),
                                 kDefaultWidth}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewBoard, ARefusedWidthAddsNoBoardThroughTheWorkflow)
{
    storeRecent({addMaterial("Ply", 18, 1220, 2440)});
    InsertUtilities::setNewBoardDialogFactory([](QWidget* parent) { return std::make_unique<NewBoardDialog>(parent); });
    QStringList seen;
    // Capturing seen by reference works because addBoard returns after this callback has run,
    // while the variable is still alive.
    QTimer::singleShot(0, [this, &seen] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        type(child<QLineEdit>(shown, "boardNameLineEdit"), QStringLiteral("Shelf"));
        // type() ends with Return, so the width is refused here already, before the click on Add
        // Board.
        type(child<CalculatorSpinBox>(shown, "widthSpinBox"), QStringLiteral("abc"));
        QTest::mouseClick(child<QPushButton>(shown, "addButton"), Qt::LeftButton);
        // One list for both places: a single entry, the reason under the fields, shows that no
        // prompt came up as well.
        seen = notes() << shownReason(*child<CalculatorSpinBox>(shown, "widthSpinBox"));
        // The refused click leaves the dialog open, so it has to be cancelled; otherwise addBoard
        // would stay in its modal loop and the test would not end.
        QTest::mouseClick(child<QPushButton>(shown, "cancelButton"), Qt::LeftButton);
    });
    InsertUtilities::addBoard(nullptr, nullptr);
    EXPECT_EQ(seen, QStringList{notALength("abc")});
    EXPECT_EQ(int(loadedBase()->boards().size()), 1);
}

namespace {
// The quantity over the table of every numeric field's texts: a count of 1 to 10 taken whole,
// or refused at the field with Add Board disabled and no row changed.
class NewBoardQuantity : public NewBoard, public ::testing::WithParamInterface<FieldEntry>
{
};
} // namespace

TEST_P(NewBoardQuantity, IsTakenWholeOrRefusedWithAddDisabled)
{
    storeRecent({addMaterial("Ply", 18, 1220, 2440)});
    open();
    QApplication::setActiveWindow(dialog.get());
    type(child<QLineEdit>("boardNameLineEdit"), QStringLiteral("Shelf"));
    auto* add = child<QPushButton>("addButton");
    // The button must start enabled, or finding it disabled after a refused text would prove
    // nothing.
    ASSERT_TRUE(add->isEnabled());
    // Taken before the entry, so the comparison at the end covers the whole database and not just
    // the boards.
    const QString before = databaseDump();
    // Leaves the field with Tab. A true result ends the test here; what follows is for the texts
    // that were refused.
    if (expectFieldEntry(GetParam(), *child<NumberSpinBox>("qtySpinBox"), *add, 1, Qt::Key_Tab))
        return;
    prompt->notes.clear();
    clickAdd();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(Texts, NewBoardQuantity, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);

namespace {

// A material picked after a size was set fills only the sizes the user left: a height typed,
// stepped by the arrow keys or pasted is kept, an untouched one takes the material's thickness.
// The wheel over a length field scrolls what holds it and sets nothing.
TEST_F(NewBoard, AMaterialPickedFillsOnlyTheSizesNotTyped)
{
    // Inches, so that the entries below can be fractions and the sheets' thicknesses read 3/4 and
    // 1/4.
    model()->getCurrentProject()->setUnits(eUnits::eImperial);
    const int ply = addMaterial("Ply", 0.75, 48, 96);
    const int hardboard = addMaterial("Hardboard", 0.25, 48, 96);
    storeRecent({ply, hardboard});
    // Clicks the row's own button as a user would, since setting the id by a call would pass by
    // the list. A failed ASSERT leaves the lambda and the case goes on.
    const auto pick = [this](int materialId) {
        auto* list = dialog->findChild<BoardWidgets::Private::RecentMaterialListWidget*>();
        ASSERT_NE(list, nullptr);
        for (auto* row : list->findChildren<BoardWidgets::Private::RecentMaterialWidget*>())
            if (row->materialId() == materialId)
                QTest::mouseClick(row->selectButton(), Qt::LeftButton);
        ASSERT_EQ(dialog->materialId(), materialId);
    };
    const auto typeKeys = [](CalculatorSpinBox* field, const QString& keys) { type(field, keys); };
    // Three steps of one inch take the height from 3/4 to 3 3/4. The text argument is there so
    // that all the ways of setting a height share one signature.
    const auto stepUp = [](CalculatorSpinBox* field, const QString&) {
        field->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field, Qt::Key_Up);
    };
    // Pastes over the selected text with the keyboard shortcut and commits by leaving the field
    // with Tab, so no character key is pressed in it.
    const auto paste = [](CalculatorSpinBox* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Tab);
    };
    // The field has the focus when the wheel turns one notch, 120, so the event cannot have been
    // ignored merely for want of focus.
    const auto wheel = [](CalculatorSpinBox* field, const QString&) {
        field->setFocus();
        QWheelEvent turn(QPointF(5, 5), QPointF(field->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(field, &turn);
    };
    struct Case
    {
        const char* name;
        // Empty for the case where nobody touches the height; the loop checks this before calling
        // it.
        std::function<void(CalculatorSpinBox*, const QString&)> set;
        const char* height;
        const char* heightAfterPick;
        eDimensionNames thickness;
    };
    // The width is 11 3/4 and the depth stays at 1 in. A height of 70 1/2 or 3 3/4 leaves the
    // depth as the smallest, while 3/4 or 1/4 makes it the height. In the second row the typed 3/4
    // equals the first sheet's thickness and still counts as typed, so the 1/4 in sheet does not
    // replace it.
    const Case cases[] = {
        {"typed height kept", typeKeys, "70 1/2", "70 1/2", eDepth},
        {"typed height the sheet's own kept", typeKeys, "3/4", "3/4", eHeight},
        {"stepped height kept", stepUp, "", "3 3/4", eDepth},
        {"pasted height kept", paste, "70 1/2", "70 1/2", eDepth},
        {"wheel sets nothing", wheel, "", "1/4", eHeight},
        {"nothing typed", nullptr, "", "1/4", eHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        QApplication::setActiveWindow(dialog.get());
        // Puts each case on the same starting sheet before anything is typed, whichever row the
        // dialog checked by itself.
        pick(ply);
        type(child<CalculatorSpinBox>("widthSpinBox"), QStringLiteral("11 3/4"));
        auto* height = child<CalculatorSpinBox>("heightSpinBox");
        if (c.set)
            c.set(height, QString::fromLatin1(c.height));
        pick(hardboard);
        EXPECT_EQ(height->text(), QString::fromLatin1(c.heightAfterPick));
        // The width was typed in each case, so it has to survive the second pick even where the
        // height gives way.
        EXPECT_EQ(child<CalculatorSpinBox>("widthSpinBox")->text(), QStringLiteral("11 3/4"));
        EXPECT_EQ(dialog->boardThicknessDirection(), c.thickness);
        // Each case needs a new dialog, as the old one still knows which sizes were typed.
        dialog.reset();
    }
}

} // namespace
