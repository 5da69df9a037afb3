/*
 * Checks how dimension lines and drawings store the identifiers of the items they are attached to.
 * A line splits an identifier into an id list, a change source and face or attribute parts, and
 * converting a point builds an identifier from them again. The drawing tests cover cloning, the
 * trimming of the owner's identifier and the search for lines by item. Conversions and clones come
 * back as raw pointers that the caller owns, so the tests put them in a unique_ptr at once.
 */
#include "ModelDump.h"
#include "ProjectFixture.h"
#include "TestPrinters.h"

#include "Model/AttributeIdentifier.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the identifier of an edge, where the last id is the edge and the ones before it are the
// item. For {3, 7, 2} the item count is 2 and the face count is 1, so the list must hold at least
// the edge id.
FaceIdentifier edgeOf(std::vector<int> ids, int itemType)
{
    FaceIdentifier face;
    face.type = itemType;
    // The size has to be read before the list is moved from on the next line.
    face.itemCount = static_cast<int>(ids.size()) - 1;
    face.ids = std::move(ids);
    face.faceType = eEdge;
    face.faceCount = 1;
    return face;
}

} // namespace

TEST(DimensionLine, ChangeSourceSetsTheItemDepth)
{
    // Each pair is a change source number and the count of ids that lead to an item of that kind.
    // Type 17 expects 0, so the depth does not simply grow with the number.
    const std::vector<std::pair<int, int>> cases = {{4, 0},  {5, 1},  {6, 2},  {9, 2},  {10, 3},
                                                    {12, 3}, {14, 3}, {15, 4}, {16, 4}, {17, 0}};
    for (const auto& [type, depth] : cases) {
        CDimensionLine line;
        // Five ids are more than the deepest case needs, so each conversion has to cut the list.
        // Type 9 gives an identifier with two ids, while the stored list keeps all five and can
        // serve a deeper type later.
        line.setStartCommon({3, 1, 4, 2, 7});
        line.setStartChangeSource(type);
        line.setEndChangeSource(type);
        int vertex = 0;
        const std::unique_ptr<ItemIdentifier> start(line.convertStartPoint(vertex));
        EXPECT_EQ(start->itemCount, depth) << type;
        EXPECT_EQ(static_cast<int>(start->ids.size()), depth) << type;
        EXPECT_EQ(line.getStartCommon().size(), 5u) << type;
    }
}

TEST(DimensionLine, PointsComeBackAsTheKindOfIdentifierTheyWereGivenAs)
{
    CDimensionLine line;
    line.setStartPoint(edgeOf({3, 7, 2}, eBoardInAssembly), 4);
    AttributeIdentifier hole;
    hole.type = eBoardInAssembly;
    hole.itemCount = 2;
    hole.faceType = eSurface;
    hole.faceCount = 1;
    hole.attributeType = eHoleInSurface;
    // The counts divide this list: two ids for the item (3, 7), one for the surface (0), and the
    // one left over (5) belongs to the hole. That is why the line reports one attribute number
    // below.
    hole.ids = {3, 7, 0, 5};
    line.setEndPoint(hole, 6);

    int vertex = 0;
    const std::unique_ptr<ItemIdentifier> start(line.convertStartPoint(vertex));
    EXPECT_EQ(vertex, 4);
    // This must be an ASSERT, since the static_cast that follows is undefined if the identifier is
    // of another class.
    ASSERT_EQ(start->getType(), ItemIdentifier::eFaceIdentifier);
    EXPECT_EQ(static_cast<FaceIdentifier&>(*start), edgeOf({3, 7, 2}, eBoardInAssembly));
    EXPECT_EQ(line.getStartFaceType(), eEdge);
    const std::unique_ptr<ItemIdentifier> end(line.convertEndPoint(vertex));
    EXPECT_EQ(vertex, 6);
    ASSERT_EQ(end->getType(), ItemIdentifier::eAttributeIdentifier);
    EXPECT_EQ(static_cast<AttributeIdentifier&>(*end), hole);
    EXPECT_EQ(line.getEndAttributeNumbers(), 1);

    // An item point keeps the face parts it lacks but answers as an item.
    line.setStartPoint(ItemIdentifier(3, 7, eBoardInAssembly), 1);
    EXPECT_EQ(line.getStartFaceType(), eEdge);
    const std::unique_ptr<ItemIdentifier> item(line.convertStartPoint(vertex));
    EXPECT_EQ(item->getType(), ItemIdentifier::eItemIdentifier);
    EXPECT_EQ(QString(*item), "3:7:eBoardInAssembly");
}

TEST(DimensionDrawing, CloneCopiesTheLinesOnlyWhenAskedAndNeverTheOwnersItemCount)
{
    ProjectFixture f;
    auto& drawing = static_cast<CDimensionDrawing&>(*f.project->getDimensionDrawingByID(0));
    // The drawing and its first line get non-zero ids, so that the zeros found in the copy prove
    // the ids were left behind.
    drawing.setId(70);
    drawing.setItemIdentifier(ItemIdentifier(0, 1, eBoardInAssembly));
    drawing.setPrintRect(QRectF(1, 2, 30, 40));
    int id = -1;
    drawing.getDimensionLineByNumber(0, id)->setId(71);

    // The first argument asks for the lines, the second for the ids to be kept.
    const std::unique_ptr<IDimensionDrawing> copy(drawing.clone(true, false));
    auto& c = static_cast<CDimensionDrawing&>(*copy);
    EXPECT_EQ(c.getId(), 0);
    EXPECT_EQ(c.getName(), "Front view");
    EXPECT_EQ(c.getPrintRect(), QRectF(1, 2, 30, 40));
    EXPECT_EQ(c.getCommon(), (std::vector<int>{0, 1}));
    EXPECT_EQ(c.getChangeSource(), eBoardInAssembly);
    // The owner's id list and change source were copied, yet the item count is 0, so the copy's
    // identifier does not match the original's until it is set again.
    EXPECT_EQ(c.itemIdentifier().itemCount, 0);
    EXPECT_EQ(c.getParent(), nullptr);
    ASSERT_EQ(c.dimensionLines().size(), 2);
    for (const auto& entry : c.dimensionLines().liveElements()) {
        EXPECT_EQ(entry.second->getId(), 0);
        // The copied lines must point to the new drawing; a parent left on the original would
        // dangle once that one is destroyed.
        EXPECT_EQ(entry.second->getParent(), &c);
    }
    EXPECT_EQ(ModelDump::of(*c.getDimensionLineByID(1)), ModelDump::of(*drawing.getDimensionLineByID(1)));
    // The temporary unique_ptr lives until the end of the full expression, so the clone still
    // exists while its id is read and is freed afterwards.
    EXPECT_EQ(std::unique_ptr<IDimensionDrawing>(drawing.clone())->getId(), 0);
    EXPECT_EQ(static_cast<CDimensionDrawing&>(*std::unique_ptr<IDimensionDrawing>(drawing.clone(false, true)))
                  .dimensionLines()
                  .size(),
              0);
}

TEST(DimensionDrawing, OwnerIdentifierIsTrimmedToItsItemCount)
{
    CDimensionDrawing drawing;
    // Of {3, 7, 2} the first two ids are kept, because the item count is 2. The edge id 2 is
    // dropped, as a drawing belongs to an item and not to a face.
    drawing.setItemIdentifier(edgeOf({3, 7, 2}, eBoardInAssembly));
    EXPECT_EQ(drawing.getCommon(), (std::vector<int>{3, 7}));
    EXPECT_EQ(drawing.getChangeSource(), eBoardInAssembly);
    EXPECT_EQ(drawing.getTable(), eDimensionDrawingTable);
    EXPECT_EQ(drawing.getType(), eDimensionDrawing);
}

TEST(DimensionDrawing, LinesOnAnItemOrInsideItAreCollected)
{
    CDimensionDrawing drawing;
    // Inserting with -1 takes the next automatic id, so the four lines below get the ids 0 to 3 in
    // the order they are added. The expectations name them by these ids.
    const auto add = [&drawing](const ItemIdentifier& start, const ItemIdentifier& end) {
        drawing.insertDimensionLine(fixture::dimensionLine(start, end, 0), -1);
    };
    add(ItemIdentifier(3, eAssemblyItem), ItemIdentifier(4, eAssemblyItem));
    add(edgeOf({3, 1, 4, 0}, eBoardInDoor), ItemIdentifier(4, eAssemblyItem));
    add(ItemIdentifier(4, eAssemblyItem), ItemIdentifier(3, 1, 4, eBoardInHardware));
    add(ItemIdentifier(4, eAssemblyItem), ItemIdentifier(5, eAssemblyItem));

    const auto collect = [&drawing](const ItemIdentifier& item) {
        std::vector<CDimensionLine*> lines;
        drawing.collectByItemIdentifier(item, lines);
        std::vector<int> ids;
        for (const CDimensionLine* line : lines)
            ids.push_back(line->modelId());
        return ids;
    };
    EXPECT_EQ(collect(ItemIdentifier(3, eAssemblyItem)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(collect(ItemIdentifier(3, 1, eDoorInAssembly)), (std::vector<int>{1}));
    EXPECT_EQ(collect(ItemIdentifier(3, 1, eHardwareInAssembly)), (std::vector<int>{2}));
    EXPECT_EQ(collect(ItemIdentifier(5, eAssemblyItem)), (std::vector<int>{3}));
    EXPECT_EQ(collect(ItemIdentifier(6, eAssemblyItem)), (std::vector<int>{}));
}
