// Aligning the selected items to the first one, through the controller.

#include "CommandFixture.h"

#include "commands/Utility.h"

namespace {

using geometry::Vec3;

const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kHinge(0, 0, eHardwareInAssembly);
const ItemIdentifier kReference(0, 1, eHardwareInAssembly);
const ItemIdentifier kProject(eProjectItem, {});

std::string text(const Vec3& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

class Alignment : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        // A block from 200 to 300 on every axis of the assembly.
        auto* block = new CHardware;
        block->setName("Block");
        block->setDimensions({100, 100, 100});
        block->setCoordinates({200, 200, 200});
        assembly->insertHardware(block, 1);
    }

    CHardware* hinge() const { return assembly->getHardwareByID(0); }

    // A plain board of the assembly, lying flat.
    CBoard* addShelf(const std::string& name, const Vec3& at)
    {
        CBoard* shelf = fixture::board(name, eHeight, {18, 300, 400}, at);
        assembly->insertBoard(shelf, -1);
        return shelf;
    }
};

} // namespace

TEST_F(Alignment, EachRuleMovesOneAxisOfTheItemAgainstTheReference)
{
    // The hinge is 40 high, 40 wide and 20 deep, at (100, 18, 520).
    struct Case
    {
        V4::AlignType type;
        Vec3 expected;
    };
    const std::vector<Case> cases = {
        {V4::eAlignNone, {100, 18, 520}},
        {V4::eAlignCenterX, {100, 230, 520}},
        {V4::eAlignCenterY, {230, 18, 520}},
        {V4::eAlignCenterZ, {100, 18, 240}},
        {V4::eAlignLeftInside, {100, 300, 520}},
        {V4::eAlignTopInside, {160, 18, 520}},
        {V4::eAlignFrontInside, {100, 18, 300}},
        {V4::eAlignLeftOutside, {100, 200, 520}},
        {V4::eAlignTopOutside, {260, 18, 520}},
        {V4::eAlignFrontOutside, {100, 18, 200}},
        {V4::eAlignRightInside, {100, 160, 520}},
        {V4::eAlignBottomInside, {300, 18, 520}},
        {V4::eAlignBackInside, {100, 18, 180}},
        {V4::eAlignRightOutside, {100, 260, 520}},
        {V4::eAlignBottomOutside, {200, 18, 520}},
        {V4::eAlignBackOutside, {100, 18, 280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        model()->setCurrentSelection({kReference, kHinge});
        alignSelectedItems(c.type);
        EXPECT_EQ(text(hinge()->getCoordinates()), text(c.expected));
        EXPECT_EQ(text(hinge()->getDimensions()), text({40, 40, 20}));
        EXPECT_EQ(text(assembly->getHardwareByID(1)->getCoordinates()), text({200, 200, 200}));
        EXPECT_TRUE(prompt->warnings.empty());
        EXPECT_TRUE(prompt->notes.empty());
        TearDown();
    }
}

TEST_F(Alignment, RuleValuesOutsideTheTableChangeNothing)
{
    for (int type : {-1, 16, 99}) {
        Vec3 position{1, 2, 3};
        Vec3 size{10, 10, 10};
        alignItem(position, size, static_cast<V4::AlignType>(type), {0, 0, 0}, {50, 50, 50}, {100, 100, 100});
        EXPECT_EQ(text(position), text({1, 2, 3})) << type;
    }
}

TEST_F(Alignment, CentresAreRoundedToTheProjectsUnitGrid)
{
    struct Case
    {
        const char* name;
        eUnits units;
        double width;
        double expected;
    };
    const std::vector<Case> cases = {
        {"metric", eUnits::eMetric, 17, 91.5},
        {"metric keeps thousandths", eUnits::eMetric, 17.01, 91.495},
        {"imperial to sixty-fourths", eUnits::eImperial, 17.01, 91.5},
    };
    for (const Case& c : cases) {
        project->setUnits(c.units);
        Vec3 position{0, 0, 0};
        Vec3 size{10, c.width, 10};
        alignItem(position, size, V4::eAlignCenterX, {0, 50, 0}, {0, 100, 0}, {0, 150, 0});
        EXPECT_DOUBLE_EQ(position.y, c.expected) << c.name;
    }
}

TEST_F(Alignment, ShelvesAgainstASidePanelAreOneUndoStepAndStaySelected)
{
    struct Case
    {
        V4::AlignType type;
        double width;
    };
    // The side panel spans 0 to 18 across.
    for (const Case& c : {Case{V4::eAlignLeftInside, 18}, Case{V4::eAlignLeftOutside, 0}}) {
        SCOPED_TRACE(c.type);
        SetUp();
        CBoard* upper = addShelf("Upper", {400, 150, 20});
        CBoard* lower = addShelf("Lower", {200, 250, 20});
        const std::vector<ItemIdentifier> selection = {kSide, itemOf(*upper), itemOf(*lower)};
        model()->setCurrentSelection(selection);
        const std::string before = ModelDump::of(*project);

        alignSelectedItems(c.type);
        EXPECT_EQ(text(upper->getCoordinates()), text({400, c.width, 20}));
        EXPECT_EQ(text(lower->getCoordinates()), text({200, c.width, 20}));
        EXPECT_EQ(model()->getCurrentSelection(), selection);

        controller->Undo(false);
        EXPECT_TRUE(sameState(ModelDump::of(*project), before));
        TearDown();
    }
}

TEST_F(Alignment, AShapedBoardIsPlacedByItsOutline)
{
    // The outline starts 20 inside the stored box across.
    CBoard* shaped = addShelf("Shaped", {200, 100, 20});
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        CControlPoint* point = shaped->getControlPointByNumber(i, id);
        point->setLocationX(std::max(point->getLocationX(), 20.0));
    }
    Vec3 outline;
    Vec3 size;
    shaped->getExtBBox(outline, size, true);
    ASSERT_EQ(outline.y, 120);

    model()->setCurrentSelection({kReference, itemOf(*shaped)});
    alignSelectedItems(V4::eAlignLeftOutside);
    EXPECT_EQ(shaped->getCoordinates().y, 180);
    shaped->getExtBBox(outline, size, true);
    EXPECT_EQ(outline.y, 200);
}

TEST_F(Alignment, ItemsOfDifferentContainersAreRefusedWithAMessage)
{
    model()->setCurrentSelection({kReference, kHinge, ItemIdentifier(0, 0, 0, eBoardInDoor)});
    const std::string before = dump();
    alignSelectedItems(V4::eAlignLeftOutside);

    EXPECT_TRUE(sameState(dump(), before));
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text.toStdString(),
              "The following errors occurred:\nUnable to align objects in different containers\u2028");
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(Alignment, EntriesThatAreNotItemsAreSkipped)
{
    model()->setCurrentSelection({kProject, kReference, kHinge});
    alignSelectedItems(V4::eAlignBottomOutside);
    EXPECT_EQ(hinge()->getCoordinates().x, 200);
    EXPECT_EQ(model()->getCurrentSelection(), (std::vector<ItemIdentifier>{kReference, kHinge}));
}

TEST_F(Alignment, WithoutASecondItemNothingMoves)
{
    struct Case
    {
        const char* name;
        std::vector<ItemIdentifier> selection;
        bool undoStep;
    };
    const std::vector<Case> cases = {
        {"one item: only the selection runs", {kHinge}, true},
        {"no item at all", {kProject}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        model()->setCurrentSelection(c.selection);
        const std::string before = ModelDump::of(*project);
        alignSelectedItems(V4::eAlignTopOutside);
        EXPECT_TRUE(sameState(ModelDump::of(*project), before));
        EXPECT_EQ(controller->isUndoAvailable(), c.undoStep);
        EXPECT_TRUE(prompt->warnings.empty());
        EXPECT_TRUE(prompt->notes.empty());
        TearDown();
    }
}

TEST_F(Alignment, AMoveOutOfTheContainerIsRefusedByVerificationAndShown)
{
    model()->setCurrentSelection({kSide, kHinge});
    const std::string before = ModelDump::of(*project);
    alignSelectedItems(V4::eAlignRightInside);

    EXPECT_TRUE(sameState(ModelDump::of(*project), before));
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_NE(prompt->notes[0].text.indexOf("does not fit"), -1);
}
