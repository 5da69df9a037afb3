// A shrink at a seam between fronts: a front that begins in the band taken out and reaches past it
// meets the plane, one beyond it slides, and one that lies wholly in the band (or would land over
// another front) refuses the shrink with the reason, so that no two fronts ever overlap. Widths
// are the cabinet's width axis, in millimetres.

#include "BoxProject.h"

#include "Model/CDoor.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A front's two edges along the cabinet's width, measured from the cabinet's own edge.
struct FrontSpan
{
    double left, right;
};

// One shrink: the doors before it, the plane, the amount, the mode and the outcome. The amount is
// negative for a shrink, so the band taken out runs from the plane to the plane less the amount:
// 300 and -100 give 300 to 400.
struct FrontSeamRow
{
    const char* name;
    std::vector<FrontSpan> doors;
    double planeAt;
    double amount;
    bool batchMove;
    // Empty when the shrink is made; else what the refusal must name.
    std::vector<std::string> refusalNames;
    // The doors' spans afterwards (the same as before when refused).
    std::vector<FrontSpan> after;
};

std::vector<FrontSeamRow> frontSeamRows()
{
    // In a plain shrink a door from 370 to 599 begins in the band, so it is cut to 300 to 499. A
    // batch move keeps its width of 229 and slides it to 270 to 499, which is over a first door
    // ending at 298 but clear of one ending at 198.
    const std::vector<FrontSpan> three = {{1, 298}, {310, 360}, {370, 599}};
    return {
        {"AFrontWhollyInTheBandRefusesTheShrink", three, 300, -100, false, {"Door 2"}, three},
        {"AFrontReachingPastTheBandMeetsThePlane", {{1, 298}, {370, 599}}, 300, -100, false, {},
         {{1, 298}, {300, 499}}},
        {"AFrontBeyondTheBandSlidesByTheAmount", {{1, 298}, {420, 599}}, 300, -100, false, {},
         {{1, 298}, {320, 499}}},
        {"AFrontEndingAtTheBandsEndIsWhollyInIt", {{1, 298}, {300, 400}, {402, 599}}, 300, -100, false,
         {"Door 2"}, {{1, 298}, {300, 400}, {402, 599}}},
        {"ABatchMoveThatWouldSlideAFrontOverAnotherIsRefused", {{1, 298}, {370, 599}}, 300, -100, true,
         {"Door 1", "Door 2"}, {{1, 298}, {370, 599}}},
        {"ABatchMoveWithRoomBeforeTheFrontsIsMade", {{1, 198}, {370, 599}}, 300, -100, true, {},
         {{1, 198}, {270, 499}}},
    };
}

class ShrinkAtASeam : public BoxProject, public ::testing::WithParamInterface<FrontSeamRow>
{
protected:
    void SetUp() override
    {
        BoxProject::SetUp();
        model()->getCurrentProject()->setProjectDimension({3000, 3000, 3000});
        box->setDimensions({720, 600, 580});
        int number = 1;
        // Doors are numbered from 1 in the order of the row, so the names expected in a refusal
        // point to a span by its place.
        for (const FrontSpan& span : GetParam().doors)
            doors.push_back(addDoor("Door " + std::to_string(number++), span));
        // The shrink call is given no entity, so the cabinet is made the current item once its
        // doors are in.
        model()->setCurrentItem(box);
    }

    CDoor* addDoor(const std::string& name, const FrontSpan& span)
    {
        const double width = span.right - span.left;
        auto* door = new CDoor;
        door->setName(name);
        door->setFractional(false);
        door->setCoordinates({0, span.left, 0});
        door->setDimensions({716, width, 18});
        // The door holds one panel of its own size, which lets the test see that a shrink changes
        // the contents together with the door.
        door->insertBoard(fixture::board(name + " panel", eDepth, {716, width, 18}), -1);
        box->insertDoor(door, -1);
        return door;
    }

    static FrontSpan spanOf(const CDoor& door)
    {
        return {door.getCoordinates().y, door.getCoordinates().y + door.getDimensions().y};
    }

    std::vector<CDoor*> doors;
};

TEST_P(ShrinkAtASeam, LeavesNoTwoFrontsOverEachOther)
{
    const FrontSeamRow& row = GetParam();
    if (row.batchMove)
        manager->toggleShrinkStretchAndBatchMove();
    else
        manager->toggleShrinkStretch(true);
    // The plane is turned to the width axis first, then placed along that axis.
    manager->setPlaneOrientation(eWidth);
    manager->updatePlanePos(eWidth, row.planeAt);
    const int before = controller->commandCounter();

    const bool made = manager->shrinkEntity(true, row.amount, false);

    if (row.refusalNames.empty()) {
        EXPECT_TRUE(made);
        // The streamed text is evaluated only when the expectation fails, so the first note is not
        // read while the list is empty.
        EXPECT_TRUE(prompt->notes.empty()) << prompt->notes.front().text.toStdString();
        EXPECT_EQ(controller->commandCounter(), before + 1) << "one undo step";
    } else {
        EXPECT_FALSE(made);
        ASSERT_EQ(prompt->notes.size(), 1u) << "the refusal is told";
        for (const std::string& name : row.refusalNames)
            EXPECT_TRUE(prompt->notes.front().text.contains(QString::fromStdString("\"" + name + "\"")))
                << prompt->notes.front().text.toStdString() << " names " << name;
        EXPECT_EQ(controller->commandCounter(), before) << "nothing changed";
        EXPECT_DOUBLE_EQ(width(), 600);
    }
    // The loop below indexes both lists with one counter, so unequal lengths must stop the test
    // here.
    ASSERT_EQ(doors.size(), row.after.size());
    for (std::size_t i = 0; i < doors.size(); ++i) {
        const FrontSpan span = spanOf(*doors[i]);
        EXPECT_NEAR(span.left, row.after[i].left, 1e-3) << doors[i]->getName();
        EXPECT_NEAR(span.right, row.after[i].right, 1e-3) << doors[i]->getName();
        int id = -1;
        // The panel is checked against the door's span after the shrink: a door cut to 300 to 499
        // must hold a panel 199 wide.
        EXPECT_NEAR(doors[i]->getBoardByNumber(0, id)->getDimensions().y, span.right - span.left, 1e-3)
            << doors[i]->getName() << " holds its panel, as wide as it";
    }
    for (std::size_t i = 0; i < doors.size(); ++i)
        for (std::size_t j = i + 1; j < doors.size(); ++j) {
            const FrontSpan a = spanOf(*doors[i]);
            const FrontSpan b = spanOf(*doors[j]);
            // The smaller right edge less the larger left edge is the width two doors share. Doors
            // ending at 298 and beginning at 300 give -2, touching doors give 0, and a real
            // overlap is positive. Refused rows are checked too.
            EXPECT_LE(std::min(a.right, b.right) - std::max(a.left, b.left), 1e-3)
                << doors[i]->getName() << " and " << doors[j]->getName() << " overlap";
        }
}

INSTANTIATE_TEST_SUITE_P(Shrink, ShrinkAtASeam, ::testing::ValuesIn(frontSeamRows()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
