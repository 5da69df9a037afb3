#include "ProjectFixture.h"

#include "Model/CAssembly.h"
#include "Model/CDoor.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/CWall.h"
#include "Model/RotationUtils.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kQuarterPi = 0.7853982f;

std::vector<float> used(const std::array<float, 3>& values, int count)
{
    return std::vector<float>(values.begin(), values.begin() + count);
}

struct ContouringCase
{
    const char* name;
    eContouringType type;
    std::vector<double> parameters;
    bool flippedX;
    bool flippedY;
    int edgeType;
    std::vector<float> a1, a2, a3;
};

void PrintTo(const ContouringCase& c, std::ostream* os) { *os << c.name; }

class ContouringConversion : public testing::TestWithParam<ContouringCase>
{
};

TEST_P(ContouringConversion, GivesTheRenderProfile)
{
    const ContouringCase& c = GetParam();
    ProfileParams out;
    CModelVerificationRoutines::convertContouringParams(c.type, c.parameters, out, c.flippedX, c.flippedY);
    EXPECT_EQ(out.type, c.edgeType);
    EXPECT_EQ(used(out.a1, out.count1), c.a1);
    EXPECT_EQ(used(out.a2, out.count2), c.a2);
    EXPECT_EQ(used(out.a3, out.count3), c.a3);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ContouringConversion,
    testing::Values(ContouringCase{"none", eContouringNone, {1, 2, 3}, false, false, 0, {}, {}, {}},
                    ContouringCase{"chamfer", eContouringChamfer, {0, 3, 45}, false, false, 3, {}, {3}, {kQuarterPi}},
                    ContouringCase{"round-over flipped Y outweighs X", eContouringRoundOver, {0, 4, 6}, true, true,
                                   13, {6}, {4}, {}},
                    ContouringCase{"cove flipped X", eContouringCove, {0, 4, 6}, true, false, 22, {6}, {4}, {}},
                    ContouringCase{"V-groove", eContouringVGroove, {0, 2, 90, 3}, false, false, 4, {}, {2, 3},
                                   {2 * kQuarterPi}},
                    ContouringCase{"Witt round-over", eContouringRoundOverWitt, {5, 6, 7, 8}, false, false, 6, {6},
                                   {8, 7}, {}},
                    ContouringCase{"roman lower", eContouringRoman, {0, 1, 2, 3, 4, 5}, true, false, 26, {1, 3, 5},
                                   {2, 4}, {}},
                    ContouringCase{"rabbet ignores flipped Y", eContouringRabbetProfile, {9, 1, 2}, false, true, 9,
                                   {9}, {1, 2}, {}},
                    ContouringCase{"rabbet flipped X is a groove", eContouringRabbetProfile, {9, 1, 2}, true, false,
                                   10, {9}, {1, 2}, {}},
                    ContouringCase{"dado", eContouringDadoProfile, {9, 1, 2}, false, true, 10, {9}, {1, 2}, {}},
                    ContouringCase{"band edging", eContouringEdgingProfile, {18, 0, 2}, true, true, 27, {2}, {18},
                                   {}}));

CJoinery* joinery(int type, std::vector<double> dimension, double offset, double length, double vOffset,
                  double height)
{
    auto* j = new CJoinery;
    j->setJoineryType(type);
    j->setDimension(dimension);
    j->setOffset(offset);
    j->setLenght(length);
    j->setVOffset(vOffset);
    j->setHeigth(height);
    return j;
}

TEST(InnerJoineryConversion, MiterBecomesAChamferAndRefusesTooHighAParameter)
{
    std::unique_ptr<CJoinery> miter(joinery(eJoineryMiterFlipped, {10, 45}, 0, 0, 0, 18));
    ProfileParams out;
    bool flipped = false, second = true;
    std::list<std::string> messages;
    EXPECT_TRUE(CModelVerificationRoutines::convertInnerJoineryContouringParams(miter.get(), out, flipped, second, 18,
                                                                                &messages));
    EXPECT_EQ(out.type, 23);
    EXPECT_EQ(used(out.a2, out.count2), std::vector<float>{10});
    EXPECT_EQ(used(out.a3, out.count3), std::vector<float>{kQuarterPi});
    EXPECT_TRUE(flipped);
    EXPECT_FALSE(second);
    EXPECT_TRUE(messages.empty());

    miter->setDimension({18, 0});
    EXPECT_FALSE(CModelVerificationRoutines::convertInnerJoineryContouringParams(miter.get(), out, flipped, second,
                                                                                 18, &messages));
    EXPECT_EQ(messages, (std::list<std::string>{"Vertical v1 parameter is bigger than the height of the edge.",
                                                "Angle A parameter cannot be setup for zero."}));
}

TEST(InnerJoineryConversion, RabbetAndDadoCheckTheEdgeHeight)
{
    ProfileParams out;
    bool flipped = false, second = false;
    std::list<std::string> messages;
    std::unique_ptr<CJoinery> rabbet(joinery(eJoineryRabbetFlipped, {6, 0}, 0, 0, 0, 0));
    EXPECT_FALSE(CModelVerificationRoutines::convertInnerJoineryContouringParams(rabbet.get(), out, flipped, second,
                                                                                 18, &messages));
    EXPECT_TRUE(flipped);
    EXPECT_EQ(out.type, 10);
    EXPECT_EQ(messages, std::list<std::string>{"Vertical v parameter cannot be setup for zero."});

    messages.clear();
    std::unique_ptr<CJoinery> dado(joinery(eJoineryDado, {6, 10, 8}, 0, 0, 0, 0));
    EXPECT_FALSE(CModelVerificationRoutines::convertInnerJoineryContouringParams(dado.get(), out, flipped, second,
                                                                                 18, &messages));
    EXPECT_EQ(messages,
              std::list<std::string>{"Vertical v parameters (or their sum) are bigger than the height of the edge."});
    EXPECT_TRUE(CModelVerificationRoutines::convertInnerJoineryContouringParams(dado.get(), out, flipped, second, -1,
                                                                                nullptr));
    EXPECT_EQ(out.type, 10);
    EXPECT_FALSE(flipped);
}

TEST(JoineryConversion, RenderTypesAndWhichKindsAreInner)
{
    const struct
    {
        int type;
        int renderType;
        bool used;
        bool inner;
    } cases[] = {{0, 0, false, false}, {1, 1, false, false}, {2, 2, true, false},  {3, 3, true, false},
                 {4, 4, true, false},  {5, 5, false, true},  {6, 5, false, true},  {7, 7, true, true},
                 {8, 8, true, false},  {9, 9, true, false},  {10, 10, true, true}, {11, 6, true, true},
                 {12, 6, true, true},  {13, 10, true, true}};
    for (const auto& c : cases) {
        JoineryParams out;
        EXPECT_EQ(CModelVerificationRoutines::convertJoineryParams(static_cast<eJoineryType>(c.type), {4, 45}, out),
                  c.used)
            << c.type;
        EXPECT_EQ(out.type, c.renderType) << c.type;
        EXPECT_EQ(CModelVerificationRoutines::isInnerJoineryType(static_cast<eJoineryType>(c.type)), c.inner) << c.type;
        EXPECT_EQ(CModelVerificationRoutines::isOuterJoineryType(static_cast<eJoineryType>(c.type)),
                  c.type != 0 && !c.inner)
            << c.type;
    }
    JoineryParams dovetail;
    CModelVerificationRoutines::convertJoineryParams(eJoineryThroughDovetail, {4, 45}, dovetail);
    EXPECT_FLOAT_EQ(dovetail.a, 4);
    EXPECT_FLOAT_EQ(dovetail.c, kQuarterPi);
}

struct WithinCase
{
    const char* name;
    int type;
    std::vector<double> dimension;
    double offset, length, vOffset, height;
    bool valid;
    const char* message;
};

void PrintTo(const WithinCase& c, std::ostream* os) { *os << c.name; }

class JoineryWithinBoard : public testing::TestWithParam<WithinCase>
{
};

// An edge 100 long and 18 high.
TEST_P(JoineryWithinBoard, AppliesTheRulesOfItsKind)
{
    const WithinCase& c = GetParam();
    std::unique_ptr<CJoinery> j(joinery(c.type, c.dimension, c.offset, c.length, c.vOffset, c.height));
    QString message;
    EXPECT_EQ(CModelVerificationRoutines::checkJoineryWithinBoard(j.get(), 100, 18, message), c.valid);
    EXPECT_EQ(message.toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JoineryWithinBoard,
    testing::Values(
        WithinCase{"butt that lengthens by nothing", 1, {0, 0, 0}, 10, 50, 0, 10, false,
                   "Joinery must lengthen by at least 0.1."},
        WithinCase{"miter needs no lengthening", 5, {0, 0, 0}, 10, 50, 0, 10, true, ""},
        WithinCase{"no dimension counts as 0.1", 3, {}, 10, 50, 0, 10, true, ""},
        WithinCase{"dado of no height", 7, {5}, 10, 50, 0, 0, true, ""},
        WithinCase{"tenon of no height", 3, {5}, 10, 50, 0, 0, false, "Joinery height cannot be setup to zero."},
        WithinCase{"butt of no length", 1, {5}, 10, 0, 0, 10, false, "Joinery lenght cannot be setup to zero."},
        WithinCase{"tenon at the edge's end", 3, {5}, 100, 0, 0, 10, false,
                   "Horizontal offset of joinery cannot be equal the length of the selected edge."},
        WithinCase{"tongue and groove at the edge's end", 4, {5}, 100, 0, 0, 10, true, ""},
        WithinCase{"tenon level with the top", 3, {5}, 10, 50, 18, 0, false,
                   "Vertical offset of joinery cannot be equal the height of the selected edge."},
        WithinCase{"biscuit past the edge", 2, {5}, 10, 95, 0, 10, false,
                   "Horizontal offset or length of joinery (or their sum) are bigger than length of the selected "
                   "edge."},
        WithinCase{"biscuit within the tolerance", 2, {5}, 10, 90.00005, 0, 10, true, ""},
        WithinCase{"tenon above the edge", 3, {5}, 10, 50, 10, 9, false,
                   "Vertical offset or height of joinery (or their sum) are bigger than height of the selected "
                   "edge."}));

TEST(JoineryWithinBoard, AJoineryAsLongAsTheEdgeRunsItsWholeLength)
{
    std::unique_ptr<CJoinery> j(joinery(eJoineryBiscuit, {5}, 0, 100.00005, 0, 10));
    QString message;
    EXPECT_TRUE(CModelVerificationRoutines::checkJoineryWithinBoard(j.get(), 100, 18, message));
    EXPECT_EQ(j->getLenght(), 0);
    j->setLenght(100);
    j->setIsHCentered(true);
    CModelVerificationRoutines::checkJoineryWithinBoard(j.get(), 100, 18, message);
    EXPECT_EQ(j->getLenght(), 100);
}

TEST(ContouringWithinBoard, LengthWithinTheToleranceRunsTheWholeEdge)
{
    CContouring contouring;
    contouring.setLenght(100.00005);
    QString message;
    EXPECT_TRUE(CModelVerificationRoutines::checkContouringWithinBoard(&contouring, 100, message));
    EXPECT_EQ(contouring.getLenght(), 0);
    EXPECT_TRUE(message.isEmpty());

    contouring.setOffset(10);
    contouring.setLenght(95);
    EXPECT_FALSE(CModelVerificationRoutines::checkContouringWithinBoard(&contouring, 100, message));
    EXPECT_EQ(message, "Horizontal offset or length of contouring (or their sum) are bigger than length of the "
                       "selected edge.");
    contouring.setOffset(100);
    contouring.setLenght(5);
    EXPECT_FALSE(CModelVerificationRoutines::checkContouringWithinBoard(&contouring, 100, message));
    EXPECT_EQ(message, "Horizontal offset of contouring cannot be equal the length of the selected edge.");
}

TEST(HoleContouring, ValidatedAgainstTheHoleDepth)
{
    std::list<std::string> messages;
    EXPECT_TRUE(CModelVerificationRoutines::checkHoleContouring(nullptr, 10, messages));
    CContouring chamfer;
    chamfer.setContouringType(eContouringChamfer);
    chamfer.setDimension({0, 3, 45});
    EXPECT_TRUE(CModelVerificationRoutines::checkHoleContouring(&chamfer, 10, messages));
    EXPECT_TRUE(messages.empty());
    chamfer.setDimension({0, 12, 45});
    EXPECT_FALSE(CModelVerificationRoutines::checkHoleContouring(&chamfer, 10, messages));
    EXPECT_EQ(messages, std::list<std::string>{"Contouring Parameters are incorrectly set-up."});

    CHole hole;
    hole.setDepthVal(10);
    messages.clear();
    EXPECT_TRUE(hole.Verify(nullptr, nullptr, eHoleInSurface, messages, nullptr));
    EXPECT_TRUE(messages.empty());
}

TEST(EdgingContouring, DrawsTheBandAndNothingForNoBand)
{
    std::unique_ptr<CContouring> band(CModelVerificationRoutines::createEdgingContouring(18, 500, 2));
    ASSERT_TRUE(band);
    EXPECT_EQ(band->getContouringType(), eContouringEdgingProfile);
    EXPECT_EQ(band->getDimension(), (std::vector<double>{18, 0, 2}));
    EXPECT_EQ(CModelVerificationRoutines::createEdgingContouring(18, 0, 2), nullptr);
    EXPECT_EQ(CModelVerificationRoutines::createEdgingContouring(18, 500, 0), nullptr);
}

// An assembly 600 wide with one board along its width.
class ContentFit : public testing::TestWithParam<std::pair<double, bool>>
{
};

TEST_P(ContentFit, ToleratesAThousandthBeyondTheFarSide)
{
    CAssembly assembly;
    assembly.setDimensions({720, 600, 560});
    assembly.insertBoard(fixture::board("Shelf", eHeight, {18, GetParam().first, 500}, {100, 0, 0}), -1);
    EXPECT_EQ(CModelVerificationRoutines::verifyAssemblyBoundaries(&assembly), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Widths, ContentFit,
                         testing::Values(std::make_pair(600.0, true), std::make_pair(600.0005, true),
                                         std::make_pair(600.002, false)));

TEST(ContentFit, EmptyAssemblyAndBoardsBeforeTheOriginPass)
{
    CAssembly assembly;
    assembly.setDimensions({720, 600, 560});
    EXPECT_TRUE(CModelVerificationRoutines::verifyAssemblyBoundaries(&assembly));
    assembly.insertBoard(fixture::board("Shelf", eHeight, {18, 300, 500}, {100, -50, 0}), -1);
    EXPECT_TRUE(CModelVerificationRoutines::verifyAssemblyBoundaries(&assembly));
}

TEST(ContentFit, ABoardOfANegativeOrNonFiniteSizeOrPlaceFitsNowhere)
{
    const struct
    {
        const char* what;
        geometry::Vec3 size;
        geometry::Vec3 place;
    } cases[] = {{"negative width", {18, -300, 500}, {0, 0, 0}},
                 {"infinite depth", {18, 300, qInf()}, {0, 0, 0}},
                 {"width not a number", {18, qQNaN(), 500}, {0, 0, 0}},
                 {"place not a number", {18, 300, 500}, {qQNaN(), 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAssembly assembly;
        assembly.setDimensions({720, 600, 560});
        CBoard* board = fixture::board("Shelf", eHeight, {18, 300, 500}, {0, 0, 0});
        assembly.insertBoard(board, -1);
        board->setDimensions(c.size);
        board->setCoordinates(c.place);
        EXPECT_TRUE(RotationUtils::getAxisAlignedBox(board).isNull());
        geometry::Vec3 required{1, 2, 3};
        EXPECT_FALSE(CModelVerificationRoutines::fitsContainer(RotationUtils::getAxisAlignedBox(board),
                                                               assembly.getDimensions(), &required));
        EXPECT_EQ(required.y, 2.0);
        std::list<std::string> messages;
        EXPECT_FALSE(board->Verify(&assembly, nullptr, eBoardInAssembly, messages, nullptr));
        EXPECT_TRUE(CModelVerificationRoutines::rotatedBox(*board).isNull());
    }
}

TEST(ContentFit, DoorContentsAreTestedOnlyAfterItsSizeChanged)
{
    CDoor door;
    door.insertBoard(fixture::board("Panel", eDepth, {700, 600, 18}), -1);
    door.setDimensions({700, 500, 18});
    EXPECT_FALSE(CModelVerificationRoutines::verifyDoorBoundaries(&door));
    door.setDimensions({700, 500, 18});
    EXPECT_TRUE(CModelVerificationRoutines::verifyDoorBoundaries(&door));
    door.setDimensions({700, 550, 18});
    EXPECT_FALSE(CModelVerificationRoutines::verifyDoorBoundaries(&door));
}

TEST(OuterJoinery, ATenonAlongTheContainerWallReachesOutOrAsksForRoom)
{
    CAssembly assembly;
    assembly.setDimensions({720, 600, 560});
    CBoard* side = fixture::board("Side", eWidth, {720, 18, 560});
    assembly.insertBoard(side, -1);
    CEdge* edge = side->getEdgeByIndex(1);
    edge->setJoinery(joinery(eJoineryTenon, {20}, 0, 560, 0, 10));
    EXPECT_FALSE(CModelVerificationRoutines::checkJoineryBoundaries(side, edge, edge->joinery(),
                                                                    &assembly.getDimensions(), nullptr));
    EXPECT_FALSE(CModelVerificationRoutines::verifyAssemblyBoundaries(&assembly));

    geometry::Vec3 required{0, 0, 0};
    EXPECT_TRUE(CModelVerificationRoutines::checkJoineryBoundaries(side, edge, edge->joinery(),
                                                                   &assembly.getDimensions(), &required));
    EXPECT_EQ(required, (geometry::Vec3{740, 600, 560}));

    edge->joinery()->setJoineryType(eJoineryDado);
    EXPECT_TRUE(CModelVerificationRoutines::checkJoineryBoundaries(side, edge, edge->joinery(),
                                                                   &assembly.getDimensions(), nullptr));
}

TEST(DimLoc, GrowsOnlyForwards)
{
    const geometry::Vec3 container{100, 100, 100};
    const geometry::Vec3 size{10, 10, 10};
    geometry::Vec3 at{90, 0, 0};
    EXPECT_TRUE(CModelVerificationRoutines::verifyDimLoc(&at, &size, &container, nullptr));
    at = {95, 0, 0};
    EXPECT_FALSE(CModelVerificationRoutines::verifyDimLoc(&at, &size, &container, nullptr));
    geometry::Vec3 required;
    EXPECT_TRUE(CModelVerificationRoutines::verifyDimLoc(&at, &size, &container, &required));
    EXPECT_EQ(required, (geometry::Vec3{105, 100, 100}));
    at = {-1, 0, 0};
    EXPECT_FALSE(CModelVerificationRoutines::verifyDimLoc(&at, &size, &container, &required));
}

TEST(WallCrossing, AWallThroughTheFloorPrintIsRefusedOneAlongItsSideIsNot)
{
    CAssembly assembly;
    assembly.setCoordinates({0, 100, 100});
    assembly.setDimensions({720, 600, 560});
    CWall across;
    across.setStartPointX(0);
    across.setStartPointY(300);
    across.setEndPointX(1000);
    across.setEndPointY(300);
    CWall behind;
    behind.setStartPointX(0);
    behind.setStartPointY(50);
    behind.setEndPointX(1000);
    behind.setEndPointY(50);
    EXPECT_TRUE(CModelVerificationRoutines::verifyWallAssemblyIntersection(&assembly, {}, 100));
    EXPECT_TRUE(CModelVerificationRoutines::verifyWallAssemblyIntersection(&assembly, {&behind}, 100));
    EXPECT_FALSE(CModelVerificationRoutines::verifyWallAssemblyIntersection(&assembly, {&behind, &across}, 100));
}

} // namespace
