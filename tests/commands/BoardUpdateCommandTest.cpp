// The board update command: the value exchange, the geometry flag, the outline put back on
// undo, slanted boards and boards that are gone.

#include "CommandPropertyTable.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"

#include "Model/CSlantingData.h"

#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>

namespace {

std::string vec(const geometry::Vec3& v)
{
    std::ostringstream out;
    out << std::setprecision(12) << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}

// What the state dump leaves out of a board, read through a captured command.
std::string values(const CUpdateBoardCommand& c)
{
    // Place, size, colour, texture and grain are missing from this text, so a check of the whole
    // exchange also needs the state dump. fractional and fractionFixed are written without a
    // separator: true and false read as "10".
    std::ostringstream out;
    out << std::setprecision(12) << c.name << " notes " << c.notes << " cost " << c.cost << " display " << c.display
        << " fractional " << c.fractional << c.fractionFixed << " rot " << c.rotAngleX << "," << c.rotAngleY << ","
        << c.rotAngleZ << " dynamic " << c.dynamicTexture << " offset " << c.verticalOffset << " aux";
    for (const auto& entry : c.auxiliaryData)
        out << " " << entry.first.toStdString() << "=" << entry.second.toString().toStdString();
    return out.str();
}

class BoardUpdateTest : public ControllerFixture
{
protected:
    CBoard* bottom() const { return dynamic_cast<CBoard*>(model()->getEntityFromId(kBottom)); }
    std::unique_ptr<CUpdateBoardCommand> capture(CBoard* board) const
    {
        return std::make_unique<CUpdateBoardCommand>(board);
    }

    // A vertical slant on the bottom board, its box as the slant left it.
    CSlantingData* slantBottom()
    {
        // Tests go on using the returned pointer after running commands, which works only as long
        // as the board keeps this same object through Do and Undo.
        auto* slanting = new CSlantingData;
        slanting->setIndexSide(0x100 | 1);
        slanting->setVerticalOffset(5);
        // The box measures 23 in x where the board itself has 18; the 5 between them is the
        // vertical offset set above.
        slanting->setAABB({0, 18, 0}, {23, 564, 560});
        bottom()->setSlantingData(slanting);
        return slanting;
    }
};

struct FlagCase
{
    const char* name;
    std::function<void(CUpdateBoardCommand&)> change;
    bool geometry;
};

// Flags are toggled with ! so that a row is a real change whatever the board holds, while fixed
// values such as texture 77 or eDepth count only if the bottom board has something else. The two
// moves bracket the tolerance: 0.0004 stays below it and 0.002 is above it, so the exact limit is
// not pinned here.
const FlagCase kFlagCases[] = {
        {"nothing", [](CUpdateBoardCommand&) {}, false},
        {"name only", [](CUpdateBoardCommand& c) { c.name = "Floor"; }, false},
        {"notes only", [](CUpdateBoardCommand& c) { c.notes = "Check grain"; }, false},
        {"auxiliary data only", [](CUpdateBoardCommand& c) { c.auxiliaryData[QStringLiteral("tag")] = 3; }, false},
        {"vertical offset of a plain board", [](CUpdateBoardCommand& c) { c.verticalOffset = 4; }, false},
        {"invalid colour", [](CUpdateBoardCommand& c) { c.color = QColor(); }, false},
        {"moved by 0.0004", [](CUpdateBoardCommand& c) { c.coordinates.y += 0.0004; }, false},
        {"moved by 0.002", [](CUpdateBoardCommand& c) { c.coordinates.y += 0.002; }, true},
        {"grown by 0.002", [](CUpdateBoardCommand& c) { c.dimensions.z += 0.002; }, true},
        {"cost flag", [](CUpdateBoardCommand& c) { c.cost = !c.cost; }, true},
        {"texture", [](CUpdateBoardCommand& c) { c.textureId = 77; }, true},
        {"grain", [](CUpdateBoardCommand& c) { c.grainDirection = eDepth; }, true},
        {"thickness axis", [](CUpdateBoardCommand& c) { c.thicknessDirection = eDepth; }, true},
        {"display flag", [](CUpdateBoardCommand& c) { c.display = !c.display; }, true},
        {"fractional display", [](CUpdateBoardCommand& c) { c.fractional = !c.fractional; }, true},
        {"fraction fixed", [](CUpdateBoardCommand& c) { c.fractionFixed = !c.fractionFixed; }, true},
        {"turned about Y", [](CUpdateBoardCommand& c) { c.rotAngleY = 90; }, true},
        {"colour", [](CUpdateBoardCommand& c) { c.color = QColor(200, 10, 10); }, true},
        {"dynamic texture", [](CUpdateBoardCommand& c) { c.dynamicTexture = !c.dynamicTexture; }, true},
};

TEST_F(BoardUpdateTest, GeometryFlagOnlyForRealChanges)
{
    for (const FlagCase& flagCase : kFlagCases) {
        SCOPED_TRACE(flagCase.name);
        // gtest has already run SetUp once and runs TearDown again after the loop, so both have to
        // bear two calls in a row. A new fixture per row keeps one row's values out of the next.
        SetUp();
        project->setUnits(eUnits::eMetric);
        auto command = capture(bottom());
        flagCase.change(*command);
        // After Do the command holds the board's old values, so Undo meets the same difference
        // from the other side and must report the same geometry flag.
        for (bool undo : {false, true}) {
            const std::vector<CActionInfo> records = undo ? command->Undo(model()) : command->Do(model());
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].getChangeSource(), eBoardInAssembly);
            const ActionDetails* details = records[0].getDetails();
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->actionType, ActionDetails::eUpdateAction);
            EXPECT_EQ(details->undo, undo);
            EXPECT_EQ(details->geometryChanged, flagCase.geometry);
            ASSERT_NE(details->getIdentifier(), nullptr);
            EXPECT_EQ(*details->getIdentifier(), kBottom);
        }
        command.reset();
        TearDown();
    }
}

TEST_F(BoardUpdateTest, DoUndoDoExchangesEveryValue)
{
    CBoard* board = bottom();
    board->setIsUnchangedClone(true);
    board->addAuxiliaryData(QStringLiteral("edge band"), QStringLiteral("oak"));
    const std::string stateBefore = dump();
    const std::string before = values(*capture(board));
    auto command = capture(board);
    command->name = "Floor";
    command->notes = "Check grain";
    command->cost = !command->cost;
    command->display = !command->display;
    command->fractional = !command->fractional;
    command->fractionFixed = !command->fractionFixed;
    command->rotAngleX = 1;
    command->rotAngleY = 2;
    command->rotAngleZ = 3;
    command->dynamicTexture = !command->dynamicTexture;
    // Replaces the map instead of adding to it: after Do the board must hold label=12 and no
    // longer the edge band entry.
    command->auxiliaryData = {{QStringLiteral("label"), 12}};
    command->textureId = 5;
    command->color = QColor(1, 2, 3);
    command->grainDirection = eHeight;
    command->coordinates = command->coordinates + geometry::Vec3{2, 3, 4};
    command->dimensions = command->dimensions + geometry::Vec3{0, -64, -60};
    const std::string after = values(*command);

    std::string stateAfter;
    // One round would not show whether Undo refilled the command. Do leaves the old values in it
    // and Undo trades them back for the new ones; a value copied instead of swapped would fail in
    // the second round.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(command->Do(model()).size(), 1u);
        EXPECT_EQ(values(*capture(bottom())), after);
        EXPECT_EQ(values(*command), before);
        EXPECT_FALSE(bottom()->isUnchangedClone());
        // In the first round the next check compares two dumps of the same state; it matters in
        // the second, where a repeated Do must arrive at that state again.
        if (run == 0)
            stateAfter = dump();
        EXPECT_TRUE(sameState(dump(), stateAfter));
        EXPECT_EQ(command->Undo(model()).size(), 1u);
        EXPECT_EQ(values(*capture(bottom())), before);
        EXPECT_TRUE(sameState(dump(), stateBefore));
    }
    EXPECT_FALSE(sameState(stateAfter, stateBefore));
}

TEST_F(BoardUpdateTest, EmptyNameAndInvalidColourLeaveTheBoardsOwn)
{
    side->setColor(QColor(10, 20, 30));
    auto command = capture(side);
    command->name.clear();
    command->color = QColor();
    command->notes = "kept apart";
    command->Do(model());
    EXPECT_EQ(side->getName(), "Side");
    EXPECT_EQ(side->getColor(), QColor(10, 20, 30));
    // The two blanks end differently. The empty name is filled with the board's "Side", so Undo
    // writes that same name back; the colour stays invalid, so Undo passes over it just as Do did.
    EXPECT_EQ(command->name, "Side");
    EXPECT_FALSE(command->color.isValid());
    command->Undo(model());
    EXPECT_EQ(side->getName(), "Side");
    EXPECT_EQ(side->getColor(), QColor(10, 20, 30));
}

TEST_F(BoardUpdateTest, UndoPutsAFreeFormOutlineBackExactly)
{
    const std::string before = dump();
    const std::vector<CControlPoint> outline = side->getContourPoints();
    auto command = capture(side);
    command->dimensions = {800, 18, 500};
    command->Do(model());
    const std::vector<CControlPoint> resized = side->getContourPoints();
    ASSERT_NE(resized[2].getLocationX(), outline[2].getLocationX());
    command->Undo(model());
    EXPECT_TRUE(sameState(dump(), before));

    // Saved points that no longer match the board's count are not applied.
    command->Do(model());
    // One point fewer than the board has, and 9999 in the rest, so even a single saved point
    // applied despite the mismatch would show.
    command->savedOutline.pop_back();
    for (CControlPoint& point : command->savedOutline)
        point.setLocationX(9999);
    command->Undo(model());
    for (const CControlPoint& point : side->getContourPoints())
        EXPECT_NE(point.getLocationX(), 9999);
}

TEST_F(BoardUpdateTest, ABoardThatIsGoneChangesNothing)
{
    // The command has to be captured while the board still exists. The dump to compare with is
    // taken after the deletion, so neither run may bring the board back.
    auto command = capture(bottom());
    command->name = "Floor";
    command->coordinates.x += 5;
    std::unique_ptr<ICommand> remove(CDeleteObjectCommand::create(kBottom));
    remove->Do(model());
    const std::string before = dump();
    for (bool undo : {false, true}) {
        const std::vector<CActionInfo> records = undo ? command->Undo(model()) : command->Do(model());
        ASSERT_EQ(records.size(), 1u);
        ASSERT_NE(records[0].getDetails(), nullptr);
        EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eNoAction);
        EXPECT_EQ(records[0].getDetails()->getIdentifier(), nullptr);
        EXPECT_TRUE(sameState(dump(), before));
    }
}

TEST_F(BoardUpdateTest, SlantedValuesAreConvertedOnceThenTheOffsetIsExchanged)
{
    project->setUnits(eUnits::eMetric);
    CSlantingData* slanting = slantBottom();
    auto command = capture(bottom());
    EXPECT_EQ(command->verticalOffset, 5);
    // The panel shows the slanted box: 5 taller than the board, at the slanted box's place.
    command->coordinates = {0, 18, 0};
    command->dimensions = {23, 564, 560};
    // With this set, the first Do takes the values as the shown box and works out the board's own:
    // 23 in x less the offset 5 gives 18. It then clears the flag, since converting 18 again would
    // take the offset off twice.
    command->slanted = true;

    command->Do(model());
    EXPECT_FALSE(command->slanted);
    EXPECT_EQ(bottom()->getDimensions().x, 18);
    EXPECT_EQ(command->verticalOffset, 5);
    // Board and command both hold 5 here, so a swap could not be seen. Writing 7 straight into the
    // slanting data makes the next Undo show it: the board gets 5 and the command 7.
    slanting->setVerticalOffset(7);

    // Later runs exchange plain values and swap the offset.
    command->Undo(model());
    EXPECT_EQ(slanting->getVerticalOffset(), 5);
    EXPECT_EQ(command->verticalOffset, 7);
    command->Do(model());
    EXPECT_EQ(slanting->getVerticalOffset(), 7);
    EXPECT_EQ(bottom()->getDimensions().x, 18);
}

TEST_F(BoardUpdateTest, SlantedConversionMayWriteOverItsInput)
{
    CSlantingData* slanting = slantBottom();
    slanting->setIndexSide(0x100 | 0x400 | 1);
    std::unique_ptr<CBoard> apart(dynamic_cast<CBoard*>(bottom()->clone(true, false)));
    std::unique_ptr<CBoard> inPlace(dynamic_cast<CBoard*>(bottom()->clone(true, false)));
    const geometry::Vec3 shownAt{0, 18, 0};
    const geometry::Vec3 shownSize{20, 600, 560};

    geometry::Vec3 at;
    geometry::Vec3 size;
    apart->getBoardDimentionsFromSlanted(shownAt, shownSize, at, size);
    geometry::Vec3 sameAt = shownAt;
    geometry::Vec3 sameSize = shownSize;
    // The outputs are the inputs themselves. A conversion that stored a result before it had read
    // the shown values it still needs would differ from the run with separate vectors.
    inPlace->getBoardDimentionsFromSlanted(sameAt, sameSize, sameAt, sameSize);

    EXPECT_EQ(vec(sameAt), vec(at));
    EXPECT_EQ(vec(sameSize), vec(size));
    EXPECT_EQ(inPlace->getSlantingData()->getVerticalOffset(), apart->getSlantingData()->getVerticalOffset());
    EXPECT_NE(vec(size), vec(shownSize));
}

TEST(SlantedBoardDimensions, APlainBoardKeepsTheShownValues)
{
    CBoard board;
    geometry::Vec3 at{1, 2, 3};
    geometry::Vec3 size{4, 5, 6};
    board.getBoardDimentionsFromSlanted(at, size, at, size);
    EXPECT_EQ(vec(at), vec({1, 2, 3}));
    EXPECT_EQ(vec(size), vec({4, 5, 6}));
}

// The call runs while the globals are initialised, and the bool only gives it a place to run from.
// The lambda builds a new command on each use; the two strings are the expected summaries of Do
// and Undo, the latter marked with u.
const bool registered = addCommandRows({
        {"board update",
         [](ControllerFixture&, IModel&, CBoard& side) {
             auto* command = new CUpdateBoardCommand(&side);
             command->name = "Left side";
             command->dimensions = {700, 18, 540};
             return command;
         },
         "6:3 ", "6:3u "},
});

} // namespace
