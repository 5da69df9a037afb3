/*
 * Checks how boards, assemblies, doors, hardware and the project verify themselves against their
 * container and their contents. The tests push a part out of bounds, call Verify, and compare the
 * returned flag and the messages. Verify appends to the list it is given, so the list is cleared
 * between steps that expect an exact content. When a vector for the required size is passed, an
 * overrun of the container yields true and the vector receives the size the container would need.
 */
#include "ProjectFixture.h"

#include "Model/CAssembly.h"
#include "Model/CDoor.h"
#include "Model/CHardware.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Messages = std::list<std::string>;

// An assembly 720 high, 600 wide and 560 deep holding one side panel of its full height.
struct AssemblyWithSide
{
    CAssembly assembly;
    // Sizes are given as height, width, depth, so the side is 18 thick along the width. The
    // assembly receives the board through insertBoard, and side stays as a plain pointer for the
    // tests to change it.
    CBoard* side = fixture::board("Side", eWidth, {720, 18, 560});

    AssemblyWithSide()
    {
        assembly.setName("Base");
        assembly.setDimensions({720, 600, 560});
        assembly.insertBoard(side, -1);
    }

    bool verify(Messages& messages, geometry::Vec3* required = nullptr)
    {
        return side->Verify(&assembly, nullptr, eBoardInAssembly, messages, required);
    }
};

const char* const kSideOutside = "Board \"Side\" does not fit into the boundary of the current Assembly.";

TEST(BoardVerify, FitsWithinAThousandthAndAsksForRoomWhenItSticksOut)
{
    AssemblyWithSide a;
    Messages messages;
    a.side->setCoordinates({0.0005, 0, 0});
    EXPECT_TRUE(a.verify(messages));
    EXPECT_TRUE(messages.empty());

    // 5 + 720 = 725 exceeds the height of 720 by far more than the tolerance, unlike the 0.0005
    // above.
    a.side->setCoordinates({5, 0, 0});
    EXPECT_FALSE(a.verify(messages));
    EXPECT_EQ(messages, Messages{kSideOutside});

    messages.clear();
    geometry::Vec3 required{0, 0, 0};
    // The same overrun now returns true, with the message still added. required starts at zero and
    // comes back as a full size: 725 high, with the assembly's own width and depth.
    EXPECT_TRUE(a.verify(messages, &required));
    EXPECT_EQ(messages, Messages{kSideOutside});
    EXPECT_EQ(required, (geometry::Vec3{725, 600, 560}));
}

TEST(BoardVerify, ContainerWordFollowsTheSourceAndAnUnknownSourceIsAProgrammingError)
{
    AssemblyWithSide a;
    a.side->setCoordinates({5, 0, 0});
    Messages messages;
    // The container object is the same assembly in these calls; the source type alone decides
    // between Door and Hardware in the text. A type that does not describe a board throws and is
    // not reported as a message.
    EXPECT_FALSE(a.side->Verify(&a.assembly, nullptr, eBoardInDoor, messages, nullptr));
    EXPECT_FALSE(a.side->Verify(&a.assembly, nullptr, eBoardInHardwareInDrawer, messages, nullptr));
    EXPECT_EQ(messages, (Messages{"Board \"Side\" does not fit into the boundary of the current Door.",
                                  "Board \"Side\" does not fit into the boundary of the current Hardware."}));
    EXPECT_THROW(a.side->Verify(&a.assembly, nullptr, eDoorInAssembly, messages, nullptr), std::logic_error);
}

TEST(BoardVerify, NameOfAtMostOneHundredFiftyBytes)
{
    AssemblyWithSide a;
    Messages messages;
    // Both sides of the limit are tested: 150 single-byte characters pass and 151 do not.
    a.side->setName(std::string(150, 'n'));
    EXPECT_TRUE(a.verify(messages));
    a.side->setName(std::string(151, 'n'));
    EXPECT_FALSE(a.verify(messages));
    EXPECT_EQ(messages, Messages{"Board name is larger that 150 characters."});
}

CContouring* roundOver(double offset, double length)
{
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringRoundOver);
    contouring->setDimension({0, 9, 9});
    contouring->setOffset(offset);
    contouring->setLenght(length);
    return contouring;
}

// Edges 0 and 2 of the side run along its height (720), edges 1 and 3 along its depth (560).
TEST(BoardVerify, EdgeTreatmentsAgainstTheirEdgeGiveEachProblemOnce)
{
    AssemblyWithSide a;
    Messages messages;
    // Edge 1 is 560 long: 10 + 540 = 550 fits, while 10 + 555 = 565 does not. Two edges with the
    // same problem still give one message.
    a.side->getEdgeByIndex(1)->setContouring(roundOver(10, 540));
    EXPECT_TRUE(a.verify(messages));
    a.side->getEdgeByIndex(1)->setContouring(roundOver(10, 555));
    a.side->getEdgeByIndex(3)->setContouring(roundOver(10, 555));
    EXPECT_FALSE(a.verify(messages));
    EXPECT_EQ(messages, Messages{"Horizontal offset or length of contouring (or their sum) are bigger than length "
                                 "of the selected edge."});

    messages.clear();
    // Edge 1 gets a fitting treatment again and edge 3 none, so that the zero-sized one on edge 0
    // is the sole cause of the next message.
    a.side->getEdgeByIndex(1)->setContouring(roundOver(10, 540));
    a.side->getEdgeByIndex(3)->setContouring(nullptr);
    CContouring* flat = roundOver(0, 0);
    flat->setDimension({0, 0, 0});
    a.side->getEdgeByIndex(0)->setContouring(flat);
    EXPECT_FALSE(a.verify(messages));
    EXPECT_EQ(messages, Messages{"Parameter R is incorrectly set-up for zero (depth of Contouring is equal to zero "
                                 "in this case."});
}

CJoinery* joinery(int type, double length)
{
    auto* j = new CJoinery;
    j->setJoineryType(type);
    j->setDimension({6, 10, 0});
    j->setLenght(length);
    j->setHeigth(10);
    return j;
}

TEST(BoardVerify, JoineryLongerThanItsEdgeIsRefusedUnlessItsKindMayOverhang)
{
    AssemblyWithSide a;
    // A height of 800 leaves room for a joint of 730, so the container check stays quiet and the
    // outcome depends on the edge length of 720. The butt joint is refused, the dado of the same
    // length accepted.
    a.assembly.setDimensions({800, 600, 560});
    Messages messages;
    CJoinery* butt = joinery(eJoineryButt, 730);
    butt->setDimension({0});
    a.side->getEdgeByIndex(0)->setJoinery(butt);
    EXPECT_FALSE(a.verify(messages));
    EXPECT_EQ(messages, Messages{"Horizontal offset or length of joinery (or their sum) are bigger than length of "
                                 "the selected edge."});
    messages.clear();
    a.side->getEdgeByIndex(0)->setJoinery(joinery(eJoineryDado, 730));
    EXPECT_TRUE(a.verify(messages));
}

TEST(BoardVerify, JoineryReachingOutOfTheContainerNamesTheLevel)
{
    AssemblyWithSide a;
    Messages messages;
    // The joint's first size, 6, adds to the height of the board: 720 + 6 = 726, which is more
    // than the assembly has and is the height asked for below.
    a.side->getEdgeByIndex(1)->setJoinery(joinery(eJoineryTenon, 560));
    EXPECT_FALSE(a.verify(messages));
    EXPECT_EQ(messages, Messages{"Joinery is outside the assembly. Please provide another coordinate."});
    messages.clear();
    geometry::Vec3 required{0, 0, 0};
    EXPECT_TRUE(a.verify(messages, &required));
    EXPECT_EQ(required.x, 726);
}

// The fixture's boards without their joinery, which reaches out of the assembly.
void withoutJoinery(CAssembly& assembly)
{
    for (const auto& entry : assembly.boards().liveElements()) {
        auto* board = static_cast<CBoard*>(entry.second.get());
        for (int i = 0; i < board->edgeOrderCount(); ++i)
            board->getEdgeByIndex(i)->setJoinery(nullptr);
    }
}

TEST(AssemblyVerify, OutsideTheProjectAcrossAWallAndSmallerThanItsContents)
{
    ProjectFixture f;
    withoutJoinery(*f.assembly);
    Messages messages;
    // gtest evaluates the streamed text only when the check fails, so front is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(f.assembly->Verify(f.project.get(), nullptr, eAssemblyItem, messages, nullptr)) << messages.front();

    f.assembly->setCoordinates({2000, 300, 100});
    geometry::Vec3 required{0, 0, 0};
    EXPECT_TRUE(f.assembly->Verify(f.project.get(), nullptr, eAssemblyItem, messages, &required));
    // The height needed is 2000 + 720 = 2720; the other two sizes need no growth.
    EXPECT_EQ(required, (geometry::Vec3{2720, 3000, 2000}));
    EXPECT_FALSE(f.assembly->Verify(f.project.get(), nullptr, eAssemblyItem, messages, nullptr));
    // The last message is compared and not the whole list, because the previous call shares the
    // list and may have added to it.
    EXPECT_EQ(messages.back(), "Assembly \"Base\" does not fit into the boundary of the current project.");

    messages.clear();
    f.assembly->setCoordinates({0, 300, 100});
    f.assembly->setDimensions({720, 500, 560});
    EXPECT_FALSE(f.assembly->Verify(f.project.get(), nullptr, eAssemblyItem, messages, nullptr));
    EXPECT_EQ(messages, Messages{"Assembly \"Base\" dimensions can't be less than its contents. Resizement "
                                 "calculations are done from the origin point."});

    messages.clear();
    f.assembly->setDimensions({720, 600, 560});
    // The assembly now spans 300 to 900 in its second coordinate and 100 to 660 in its third; the
    // 400 given for the wall lies within both ranges.
    f.addWall("Island", 0, 400, 3000, 400);
    EXPECT_FALSE(f.assembly->Verify(f.project.get(), nullptr, eAssemblyItem, messages, nullptr));
    EXPECT_EQ(messages, Messages{"Assembly \"Base\" intersects walls of the current project."});
}

TEST(ContainerVerify, DoorsAndHardwareSayTheyAreOutsideTheAssembly)
{
    ProjectFixture f;
    // Unchanged dimensions: the door's contents are not tested.
    f.door->setDimensions(f.door->getDimensions());
    Messages messages;
    EXPECT_TRUE(f.door->Verify(f.assembly, nullptr, eDoorInAssembly, messages, nullptr));
    f.door->setCoordinates({10, 10, 542});
    EXPECT_FALSE(f.door->Verify(f.assembly, nullptr, eDoorInAssembly, messages, nullptr));
    EXPECT_EQ(messages, Messages{"Door \"Front\" does not fit into the boundary of the current Assembly."});

    messages.clear();
    // Takes the first live hardware item of the door; the cast relies on that collection holding
    // CHardware objects.
    CHardware* handle = static_cast<CHardware*>(f.door->hardwareItems().liveElements().begin()->second.get());
    handle->setCoordinates({600, 500, 0});
    EXPECT_FALSE(handle->Verify(f.door, nullptr, eHardwareInDoor, messages, nullptr));
    EXPECT_EQ(messages, Messages{"Hardware \"Handle\" does not fit into the boundary of the current Assembly."});
    EXPECT_THROW(handle->Verify(f.door, nullptr, eBoardInDoor, messages, nullptr), std::logic_error);

    messages.clear();
    // The handle is placed inside the door again, so that the remaining problem is its reduced
    // size, which its own contents exceed.
    handle->setCoordinates({600, 218, 0});
    handle->setDimensions({20, 100, 18});
    EXPECT_FALSE(handle->Verify(f.door, nullptr, eHardwareInDoor, messages, nullptr));
    EXPECT_EQ(messages, Messages{"Hardware \"Handle\" dimensions can't be less than its contents."});
}

TEST(ProjectVerify, SmallerThanItsAssemblies)
{
    ProjectFixture f;
    Messages messages;
    // A project has no container, so null is passed in its place.
    EXPECT_TRUE(f.project->Verify(nullptr, nullptr, eProjectItem, messages, nullptr));
    f.project->setProjectDimension({2400, 800, 2000});
    EXPECT_FALSE(f.project->Verify(nullptr, nullptr, eProjectItem, messages, nullptr));
    EXPECT_EQ(messages, Messages{"Project \"Kitchen\" dimensions can't be less than its contents."});
}

} // namespace
