/*
 * Pins down the identifiers that address an item, one of its faces or an attribute on a face by a
 * path of ids plus a type. The ids of all three levels share one vector, and itemCount and
 * faceCount tell how many leading ids belong to the item and how many follow for the face. Copying
 * and converting between the levels cuts the vector by these counts, so much of the code here
 * checks which ids survive. The rest covers text form, ordering, and the tables that lead from a
 * type to its parent, its level and its container.
 */
#include "Model/AttributeIdentifier.h"
#include "TestPrinters.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Accepts a path of any length. The vector constructor fills ids but leaves itemCount at zero, and
// a copy keeps just the ids that itemCount covers, so without setItemNumbers the copies made by
// the tests would lose their path.
ItemIdentifier item(int type, std::vector<int> ids)
{
    ItemIdentifier identifier(type, ids);
    identifier.setItemNumbers(static_cast<int>(ids.size()), false);
    return identifier;
}

// Appends the edge id to the board's path but leaves itemCount at the board's value. For board 3:7
// and edge 2 the ids are 3, 7, 2 with itemCount 2 and faceCount 1, so later conversions can cut
// the edge off again.
FaceIdentifier edgeOf(const ItemIdentifier& board, int edgeId)
{
    FaceIdentifier face;
    face.ids = board.ids;
    face.ids.push_back(edgeId);
    face.type = board.type;
    face.itemCount = board.itemCount;
    face.faceType = eEdge;
    face.faceCount = 1;
    return face;
}

AttributeIdentifier holeOf(const FaceIdentifier& face, int holeId)
{
    AttributeIdentifier hole(&face);
    // Neither count is raised for the hole: an id beyond itemCount + faceCount is the attribute's
    // own.
    hole.ids.push_back(holeId);
    hole.attributeType = eHoleInEdge;
    return hole;
}

} // namespace

TEST(ItemIdentifier, TextFormWritesEveryIdThenTheTypeName)
{
    const ItemIdentifier board(3, 7, eBoardInAssembly);
    const FaceIdentifier edge = edgeOf(board, 2);
    struct Case
    {
        // The identifiers convert to text when the table is built. Constructors taking plain ids
        // expect the type last, so (-1, 99) is id -1 with type 99; the vector form expects the
        // type first. Types without a name print as eInvalidItem, and an edge or hole still prints
        // the type of its board.
        QString text;
        QString expected;
    } cases[] = {
        {ItemIdentifier(3, 7, eBoardInAssembly), "3:7:eBoardInAssembly"},
        {ItemIdentifier(eProjectItem, {}), "eProjectItem"},
        {ItemIdentifier(-1, 99), "-1:eInvalidItem"},
        {ItemIdentifier(1, 3), "1:eInvalidItem"},
        {ItemIdentifier(1, eModelReset), "1:eInvalidItem"},
        {ItemIdentifier(4, 2, 1, eBoardInHardwareInDrawer), "4:2:1:eBoardInHardwareInDrawer"},
        {edge, "3:7:2:eBoardInAssembly"},
        {holeOf(edge, 5), "3:7:2:5:eBoardInAssembly"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(ItemIdentifier, OrdersByIdCountThenIdsThenType)
{
    const ItemIdentifier project(eProjectItem, {});
    const ItemIdentifier assembly(5, eAssemblyItem);
    EXPECT_FALSE(assembly < project);
    EXPECT_TRUE(project < assembly);
    EXPECT_TRUE(assembly > project);

    // Filling the vector copies the identifiers; their paths survive because the constructors
    // taking plain ids set itemCount, and project has no ids to lose.
    std::vector<ItemIdentifier> sorted = {
        ItemIdentifier(1, 9, eBoardInAssembly), ItemIdentifier(2, eAssemblyItem),
        ItemIdentifier(1, 2, eDoorInAssembly),  ItemIdentifier(1, 2, eBoardInAssembly),
        ItemIdentifier(0, 0, 0, eBoardInDoor),  project,
    };
    std::sort(sorted.begin(), sorted.end());
    // The number of ids outranks their values, so 0:0:0 comes last although its ids are the
    // smallest. 1:2 appears twice and is ordered by type.
    const std::vector<QString> expected = {"eProjectItem", "2:eAssemblyItem", "1:2:eBoardInAssembly",
                                           "1:2:eDoorInAssembly", "1:9:eBoardInAssembly",
                                           "0:0:0:eBoardInDoor"};
    ASSERT_EQ(sorted.size(), expected.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(QString(sorted[i]), expected[i]) << i;

    // An identifier must not be less than itself, since std::sort requires a strict ordering.
    const ItemIdentifier same(1, 2, eBoardInAssembly);
    EXPECT_FALSE(same < same);
    EXPECT_FALSE(same > same);
}

TEST(ItemIdentifier, EqualityIgnoresItemCountButCopiesKeepOnlyItemIds)
{
    const ItemIdentifier fromVector(eBoardInAssembly, {3, 7});
    const ItemIdentifier fromIds(3, 7, eBoardInAssembly);
    EXPECT_EQ(fromVector, fromIds);
    EXPECT_NE(fromIds, ItemIdentifier(3, 7, eBoardInDoor));
    EXPECT_NE(fromIds, ItemIdentifier(3, 8, eBoardInAssembly));

    // fromVector equals fromIds although its itemCount is 0 and not 2, but a copy of it keeps zero
    // ids. Identifiers built from a vector need setItemNumbers before they are passed on by value.
    const ItemIdentifier copy(fromVector);
    EXPECT_TRUE(copy.ids.empty());
    EXPECT_EQ(copy.type, eBoardInAssembly);
    EXPECT_NE(copy, fromIds);
}

TEST(ItemIdentifier, CopyingAFaceOrAttributeIntoAnItemYieldsTheItem)
{
    FaceIdentifier face = edgeOf(ItemIdentifier(3, 7, eBoardInAssembly), 2);
    ItemIdentifier assigned;
    // The ids 3, 7, 2 are cut to the first two, as itemCount says, and the result reports itself
    // as a plain item identifier.
    assigned = face;
    EXPECT_EQ(assigned.ids, (std::vector<int>{3, 7}));
    EXPECT_EQ(assigned.type, eBoardInAssembly);
    EXPECT_EQ(assigned.getType(), ItemIdentifier::eItemIdentifier);

    // The hole carries 3, 7, 2, 4; reference and pointer constructors both cut it back to the
    // board's 3, 7.
    const AttributeIdentifier hole = holeOf(face, 4);
    EXPECT_EQ(ItemIdentifier(hole).ids, (std::vector<int>{3, 7}));
    EXPECT_EQ(ItemIdentifier(&hole).ids, (std::vector<int>{3, 7}));
    EXPECT_EQ(face.parentItemIdentifier(), ItemIdentifier(3, 7, eBoardInAssembly));
}

TEST(ItemIdentifier, FaceAndAttributeCopyRules)
{
    const FaceIdentifier face = edgeOf(ItemIdentifier(3, 7, eBoardInAssembly), 2);
    const AttributeIdentifier hole = holeOf(face, 4);
    EXPECT_EQ(hole.getType(), ItemIdentifier::eAttributeIdentifier);
    EXPECT_EQ(hole.ids, (std::vector<int>{3, 7, 2, 4}));
    EXPECT_EQ(hole.faceType, eEdge);

    // From an attribute, a face drops the attribute's id.
    const FaceIdentifier faceOfHole(hole);
    // Three ids remain because itemCount 2 + faceCount 1 = 3; the hole's 4 is cut. The pointer
    // constructor and assignment must follow the same rule.
    EXPECT_EQ(faceOfHole.ids, (std::vector<int>{3, 7, 2}));
    EXPECT_EQ(faceOfHole.getType(), ItemIdentifier::eFaceIdentifier);
    EXPECT_EQ(faceOfHole, face);
    EXPECT_EQ(FaceIdentifier(&hole), face);
    FaceIdentifier assigned;
    assigned = hole;
    EXPECT_EQ(assigned, face);

    // Through an ItemIdentifier reference that getType has told apart, nothing is dropped.
    const ItemIdentifier& asItem = hole;
    // The static type of the argument selects a different constructor here, so the same hole gives
    // four ids where the conversion above gave three.
    const FaceIdentifier unchanged(asItem);
    EXPECT_EQ(unchanged.ids, hole.ids);
    EXPECT_EQ(unchanged.faceCount, 1);

    // The pointer is typed as a plain item, yet attributeType arrives too, so the constructor goes
    // by what the object really is.
    const AttributeIdentifier throughPointer(static_cast<const ItemIdentifier*>(&hole));
    EXPECT_EQ(throughPointer, hole);
    EXPECT_EQ(throughPointer.attributeType, eHoleInEdge);

    const FaceIdentifier asFace = hole.faceIdentifier();
    EXPECT_EQ(asFace.ids, (std::vector<int>{3, 7, 2}));
    // Unlike the converting constructor, faceIdentifier counts the remaining ids 3, 7, 2 all as
    // item ids. The counts are 3 and 0 here, not 2 and 1, so they no longer separate the board
    // from the edge.
    EXPECT_EQ(asFace.itemCount, 3);
    EXPECT_EQ(asFace.faceCount, 0);
    EXPECT_EQ(asFace.faceType, eEdge);
    EXPECT_EQ(asFace.type, eBoardInAssembly);
}

TEST(ItemIdentifier, FaceAndAttributeCompareTheirOwnTypes)
{
    const FaceIdentifier edge = edgeOf(ItemIdentifier(3, 7, eBoardInAssembly), 2);
    // Ids and item type stay equal, which leaves faceType as the sole difference that equality and
    // order can see.
    FaceIdentifier surface = edge;
    surface.faceType = eSurface;
    EXPECT_NE(edge, surface);
    EXPECT_TRUE(edge < surface);
    EXPECT_TRUE(surface > edge);

    const AttributeIdentifier inEdge = holeOf(edge, 1);
    AttributeIdentifier inSurface = inEdge;
    inSurface.attributeType = eHoleInSurface;
    EXPECT_NE(inEdge, inSurface);
    EXPECT_TRUE(inEdge < inSurface);
    EXPECT_FALSE(inSurface < inEdge);
    // With the same attribute type on both sides, the last id decides: 0 comes before 1.
    EXPECT_TRUE(holeOf(edge, 0) < inEdge);
}

TEST(ItemIdentifier, SetItemNumbersTrimsOnlyWhenAsked)
{
    ItemIdentifier identifier(1, 2, 3, eBoardInHardware);
    // Without trimming, itemCount may be smaller than the number of ids; the extra id 3 stays in
    // place until the second call cuts the vector to one.
    identifier.setItemNumbers(2, false);
    EXPECT_EQ(identifier.ids.size(), 3u);
    EXPECT_EQ(identifier.itemCount, 2);
    identifier.setItemNumbers(1, true);
    EXPECT_EQ(identifier.ids, std::vector<int>{1});
}

TEST(ItemIdentifier, ParentFollowsTheParentTable)
{
    // The usual step to a parent drops the last id and maps the type, so a board 3:1:4 in a door
    // leads to door 3:1. A project is its own parent, and an invalid item keeps both its type and
    // its id.
    struct Case
    {
        ItemIdentifier child;
        int parentType;
        std::vector<int> parentIds;
    } cases[] = {
        {item(eProjectItem, {}), eProjectItem, {}},
        {item(eInvalidItem, {5}), eInvalidItem, {5}},
        {item(eAssemblyItem, {3}), eProjectItem, {}},
        {item(eBoardInAssembly, {3, 7}), eAssemblyItem, {3}},
        {item(eHardwareInAssembly, {3, 7}), eAssemblyItem, {3}},
        {item(eDoorInAssembly, {3, 1}), eAssemblyItem, {3}},
        {item(eDrawerInAssembly, {3, 1}), eAssemblyItem, {3}},
        {item(eBoardInDoor, {3, 1, 4}), eDoorInAssembly, {3, 1}},
        {item(eHardwareInDoor, {3, 1, 4}), eDoorInAssembly, {3, 1}},
        {item(eBoardInDrawer, {3, 1, 4}), eDrawerInAssembly, {3, 1}},
        {item(eHardwareInDrawer, {3, 1, 4}), eDrawerInAssembly, {3, 1}},
        {item(eBoardInHardware, {3, 1, 4}), eHardwareInAssembly, {3, 1}},
        {item(eBoardInHardwareInDoor, {3, 1, 4, 2}), eHardwareInDoor, {3, 1, 4}},
        {item(eBoardInHardwareInDrawer, {3, 1, 4, 2}), eHardwareInDrawer, {3, 1, 4}},
        // A type without an entry becomes type 0 with no ids.
        {item(eEdge, {3, 7}), 0, {}},
        {item(eMaterials, {1}), 0, {}},
    };
    for (const Case& c : cases) {
        const ItemIdentifier parent = c.child.parentContainerIdentifier();
        EXPECT_EQ(parent.type, c.parentType) << QString(c.child).toStdString();
        EXPECT_EQ(parent.ids, c.parentIds) << QString(c.child).toStdString();

        ItemIdentifier inPlace = c.child;
        // The converting call changes the identifier itself and must agree with the function that
        // returns a new one.
        inPlace.convert2ParentIdent();
        EXPECT_EQ(inPlace, parent) << QString(c.child).toStdString();
    }
}

TEST(ItemIdentifier, ParentOfAFaceIsTheBoardsContainer)
{
    // The path is 3, 1, 4, 2: both the edge id 2 and the board id 4 go, leaving door 3:1. The
    // direct parent of the face, the board, is skipped.
    const FaceIdentifier edge = edgeOf(ItemIdentifier(3, 1, 4, eBoardInDoor), 2);
    EXPECT_EQ(edge.parentContainerIdentifier(), ItemIdentifier(3, 1, eDoorInAssembly));
}

TEST(ItemIdentifier, LevelTables)
{
    struct Case
    {
        int type;
        // editedAt is the level whose container holds the item, asContainer the level on which the
        // item itself is the container. A door is thus edited at eAssemblyLevel and opens
        // eDoorLevel, while a project has eProjectLevel for both.
        eHierarchyLevelType editedAt;
        eHierarchyLevelType asContainer;
    } cases[] = {
        {eProjectItem, eProjectLevel, eProjectLevel},
        {eAssemblyItem, eProjectLevel, eAssemblyLevel},
        {eBoardInAssembly, eAssemblyLevel, eBoardInAssemblyLevel},
        {eHardwareInAssembly, eAssemblyLevel, eHardwareInAssemblyLevel},
        {eDoorInAssembly, eAssemblyLevel, eDoorLevel},
        {eDrawerInAssembly, eAssemblyLevel, eDrawerLevel},
        {eBoardInDoor, eDoorLevel, eBoardInDoorLevel},
        {eBoardInDrawer, eDrawerLevel, eBoardInDrawerLevel},
        {eHardwareInDoor, eDoorLevel, eHardwareInDoorLevel},
        {eHardwareInDrawer, eDrawerLevel, eHardwareInDrawerLevel},
        {eBoardInHardware, eHardwareInAssemblyLevel, eBoardInHardwareLevel},
        {eBoardInHardwareInDoor, eHardwareInDoorLevel, eBoardInHardwareInDoorLevel},
        {eBoardInHardwareInDrawer, eHardwareInDrawerLevel, eBoardInHardwareInDrawerLevel},
        {eInvalidItem, eInvalidLevel, eInvalidLevel},
        {eEdge, eInvalidLevel, eInvalidLevel},
        {3, eInvalidLevel, eInvalidLevel},
    };
    for (const Case& c : cases) {
        // One id serves for each type, whatever its real depth, because the levels must follow
        // from the type alone.
        const ItemIdentifier identifier(1, c.type);
        EXPECT_EQ(ItemIdentifier::getHierarchLevelFromId(identifier), c.editedAt) << c.type;
        EXPECT_EQ(ItemIdentifier::getHierarchLevelFromContainerId(identifier), c.asContainer) << c.type;
    }
}

TEST(ItemIdentifier, BoardAndContainerTypes)
{
    const std::vector<int> boards = {6, 10, 11, 14, 15, 16};
    const std::vector<int> containers = {5, 7, 8, 9, 12, 13};
    // The range runs past the listed numbers on both sides, so gaps, negative values and larger
    // types must be refused by both checks. No number is in both lists, so a type cannot be a
    // board and a container at once.
    for (int type = -2; type <= 40; ++type) {
        const auto in = [type](const std::vector<int>& set) {
            return std::find(set.begin(), set.end(), type) != set.end();
        };
        EXPECT_EQ(ItemIdentifier::isBoardType(type), in(boards)) << type;
        EXPECT_EQ(ItemIdentifier::isContainerType(type), in(containers)) << type;
    }
}

TEST(ItemIdentifier, ContainerForLevel)
{
    const ItemIdentifier project(eProjectItem, {});
    struct Case
    {
        // Conversion cuts the path back to the container matching the level: at eDoorLevel, board
        // 3:1:4 in a door becomes door 3:1, and a door stays as it is. If the path has no such
        // container, as with a board placed directly in an assembly, the result is the project.
        // eInvalidLevel leaves the identifier alone.
        int level;
        ItemIdentifier before;
        ItemIdentifier after;
    } cases[] = {
        {eProjectLevel, ItemIdentifier(3, 7, eBoardInAssembly), project},
        {eAssemblyLevel, ItemIdentifier(3, 1, 4, eBoardInDoor), ItemIdentifier(3, eAssemblyItem)},
        {eDoorLevel, ItemIdentifier(3, 1, eDoorInAssembly), ItemIdentifier(3, 1, eDoorInAssembly)},
        {eDoorLevel, ItemIdentifier(3, 1, 4, eBoardInDoor), ItemIdentifier(3, 1, eDoorInAssembly)},
        {eDoorLevel, ItemIdentifier(3, 7, eBoardInAssembly), project},
        {eDrawerLevel, ItemIdentifier(3, 1, 4, eBoardInDrawer), ItemIdentifier(3, 1, eDrawerInAssembly)},
        {eDrawerLevel, ItemIdentifier(3, 1, 4, eBoardInDoor), project},
        {eHardwareInAssemblyLevel, ItemIdentifier(3, 1, 4, eBoardInHardware),
         ItemIdentifier(3, 1, eHardwareInAssembly)},
        {eHardwareInDoorLevel, item(eBoardInHardwareInDoor, {3, 1, 4, 2}),
         ItemIdentifier(3, 1, 4, eHardwareInDoor)},
        {eHardwareInDoorLevel, ItemIdentifier(3, 1, 4, eHardwareInDoor),
         ItemIdentifier(3, 1, 4, eHardwareInDoor)},
        {eHardwareInDrawerLevel, item(eBoardInHardwareInDrawer, {3, 1, 4, 2}),
         ItemIdentifier(3, 1, 4, eHardwareInDrawer)},
        {eHardwareInDrawerLevel, ItemIdentifier(3, eAssemblyItem), project},
        {eBoardInAssemblyLevel, ItemIdentifier(3, 7, eBoardInAssembly), ItemIdentifier(3, 7, eBoardInAssembly)},
        {eBoardInHardwareLevel, ItemIdentifier(3, 1, 4, eBoardInHardware),
         ItemIdentifier(3, 1, 4, eBoardInHardware)},
        {eInvalidLevel, ItemIdentifier(3, eAssemblyItem), ItemIdentifier(3, eAssemblyItem)},
    };
    for (const Case& c : cases) {
        ItemIdentifier converted = c.before;
        converted.convertToBeContainerForLevel(c.level);
        EXPECT_EQ(converted, c.after) << c.level << " " << QString(c.before).toStdString();
        // Equality ignores itemCount, so it is checked separately; a stale count would make later
        // copies keep the wrong number of ids.
        EXPECT_EQ(converted.itemCount, static_cast<int>(c.after.ids.size()))
            << c.level << " " << QString(c.before).toStdString();
    }
}

TEST(ItemIdentifier, TravelsInQVariant)
{
    const ItemIdentifier board(3, 7, eBoardInAssembly);
    // QVariant stores a copy, so the round trip succeeds only if copying keeps the whole path; for
    // the hole that includes the edge and attribute ids.
    EXPECT_EQ(QVariant::fromValue(board).value<ItemIdentifier>(), board);

    const AttributeIdentifier hole = holeOf(edgeOf(board, 2), 1);
    EXPECT_EQ(QVariant::fromValue(hole).value<AttributeIdentifier>(), hole);

    const QList<ItemIdentifier> list = {board, ItemIdentifier(3, eAssemblyItem)};
    EXPECT_EQ(QVariant::fromValue(list).value<QList<ItemIdentifier>>(), list);
}
