/*
 * Exercises the operations that act on a graph of model entities and the delegates that are handed
 * along such a graph. Small trees of test nodes are built, an operation runs, and the result is
 * read back through names, ids and parent pointers. Two kinds of subject alternate: a plain entity
 * without the optional capabilities, which must yield a neutral result, and a test node or
 * persisting entity that has them and must receive the call.
 */
#include "Model/AppendStandardChildrenDelegate.h"
#include "Model/DeleteWithChildrenDelegate.h"
#include "Model/EntityGraphOperations.h"
#include "Model/LoadChildrenDelegate.h"
#include "Model/SaveWithChildrenDelegate.h"
#include "Model/traverseWithChildrenDelegate.h"
#include "TestEntities.h"
#include "TestPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// root { a { a1, a2 }, b { b1 } }, every node saved, b1 pending deletion under b's sibling c.
struct Tree
{
    // The root lives inside the struct while the other nodes come from new; the constructor gives
    // each of them to a parent and nothing here deletes them. The number after a name is the
    // node's database id, separate from the id it holds within its parent.
    CTestNode root{"root"};
    CTestNode* a = new CTestNode("a", 10);
    CTestNode* a1 = new CTestNode("a1", 11);
    CTestNode* a2 = new CTestNode("a2", 12);
    CTestNode* b = new CTestNode("b", 20);
    CTestNode* b1 = new CTestNode("b1", 21);
    CTestNode* b2 = new CTestNode("b2 (deleted)", 22);

    Tree()
    {
        root.insertNode(a, 0);
        root.insertNode(b, 3);
        a->insertNode(a1, 0);
        a->insertNode(a2, 1);
        b->insertNode(b1, 0);
        b->insertNode(b2, 1);
        // Moves b2, whose id under b is 1, to the deleted elements: walks skip it, yet its id
        // stays taken, which the later insert into b relies on.
        b->collection().deleteElem(1);
    }
};

std::vector<std::string> walk(IEntity& entity)
{
    std::vector<std::string> seen;
    EntityGraphOperations::visitChildren(entity, [&](IEntity& child) {
        seen.push_back(child.getName());
        return false; // never stops the subtree walk
    });
    return seen;
}

} // namespace

TEST(CEntity, FreshEntityIsDetachedWithNeutralDefaults)
{
    CPlainEntity entity;
    EXPECT_EQ(entity.getType(), eInvalidItem);
    EXPECT_EQ(entity.getTable(), eNoTable);
    EXPECT_EQ(entity.modelId(), -1);
    EXPECT_EQ(entity.getId(), 0);
    EXPECT_EQ(entity.getParentId(), 0);
    EXPECT_EQ(entity.getParent(), nullptr);
    EXPECT_EQ(entity.getName(), "");
    EXPECT_FALSE(entity.isUnchangedClone());
    EXPECT_EQ(entity.getStandard(), 0);
    EXPECT_EQ(entity.getCoordinates(), (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(entity.getDimensions(), (geometry::Vec3{0, 0, 0}));
    EXPECT_TRUE(walk(entity).empty());

    entity.setDimensions({1.5, 2.5, 3.5});
    entity.setCoordinates({-1, 0, 4});
    EXPECT_EQ(entity.getDimensions(), (geometry::Vec3{1.5, 2.5, 3.5}));
    EXPECT_EQ(entity.getCoordinates(), (geometry::Vec3{-1, 0, 4}));
}

TEST(EntityGraphOperations, EntitiesWithoutTheCapabilityGetNeutralResults)
{
    CPlainEntity plain;
    plain.setName("plain");

    // Filled with values beforehand, so that a refusal can be seen to leave the caller's
    // identifier as it was.
    ItemIdentifier identifier(3, 7, eBoardInAssembly);
    EXPECT_FALSE(EntityGraphOperations::buildIdentifier(plain, identifier));
    EXPECT_EQ(identifier, ItemIdentifier(3, 7, eBoardInAssembly));

    EXPECT_FALSE(EntityGraphOperations::hasDuplicateChildNames(plain, true));
    EXPECT_EQ(EntityGraphOperations::clone(plain, true, true), nullptr);

    // Both lists run X, Y, Z, so one index pairs a setter with the getter of the same axis.
    const std::vector<std::function<void(IEntity&, double)>> setters = {
        EntityGraphOperations::setRotationAngleX, EntityGraphOperations::setRotationAngleY,
        EntityGraphOperations::setRotationAngleZ};
    const std::vector<std::function<double(const IEntity&)>> getters = {
        EntityGraphOperations::rotationAngleX, EntityGraphOperations::rotationAngleY,
        EntityGraphOperations::rotationAngleZ};
    for (size_t axis = 0; axis < 3; ++axis) {
        setters[axis](plain, 45.0);
        EXPECT_EQ(getters[axis](plain), 0.0) << axis;
    }

    EntityGraphOperations::mirror(plain, eWidth);
    EntityGraphOperations::generateUniqueName(plain, 3);
    EntityGraphOperations::remove(plain, ItemIdentifier(0, eAssemblyItem));
    EntityGraphOperations::removeFromDeleted(plain, ItemIdentifier(0, eAssemblyItem));
    EXPECT_EQ(plain.getName(), "plain");

    // Handed over and refused: destroyed, so the caller never has to guess who owns it.
    bool destroyed = false;
    // The child sets the flag when it is destroyed, so the flag has to be declared first and
    // outlive it. The result -1 means that no id was assigned.
    EXPECT_EQ(EntityGraphOperations::insert(plain, new CTestNode("child", 0, &destroyed), -1), -1);
    EXPECT_TRUE(destroyed);
}

TEST(EntityGraphOperations, ForwardsToTheCapability)
{
    Tree tree;
    const std::vector<std::function<void(IEntity&, double)>> setters = {
        EntityGraphOperations::setRotationAngleX, EntityGraphOperations::setRotationAngleY,
        EntityGraphOperations::setRotationAngleZ};
    const std::vector<std::function<double(const IEntity&)>> getters = {
        EntityGraphOperations::rotationAngleX, EntityGraphOperations::rotationAngleY,
        EntityGraphOperations::rotationAngleZ};
    for (size_t axis = 0; axis < 3; ++axis)
        setters[axis](*tree.a, 10.0 * (axis + 1));
    EXPECT_EQ(tree.a->getRotAngleX(), 10.0);
    EXPECT_EQ(tree.a->getRotAngleY(), 20.0);
    EXPECT_EQ(getters[2](*tree.a), 30.0);

    ItemIdentifier identifier;
    EXPECT_TRUE(EntityGraphOperations::buildIdentifier(*tree.a2, identifier));
    // a has id 0 in root and a2 has id 1 in a, hence 0:1; the root adds no number of its own.
    EXPECT_EQ(QString(identifier), "0:1:eAssemblyItem");

    // The argument -1 lets the collection choose the id. b1 holds 0 and the deleted b2 still holds
    // 1, so the new node gets 2.
    EXPECT_EQ(EntityGraphOperations::insert(*tree.b, new CTestNode("b3"), -1), 2);
    EXPECT_EQ(tree.b->getNodeByID(2)->getParent(), tree.b);

    // Removal has two stages. After remove, b is gone from lookups but kept among the deleted
    // elements under id 3; removeFromDeleted then frees that id and leaves b's database id 20 in
    // the discarded list.
    EntityGraphOperations::remove(tree.root, ItemIdentifier(3, eAssemblyItem));
    EXPECT_EQ(tree.root.getNodeByID(3), nullptr);
    EXPECT_EQ(tree.root.collection().savedDeletedElements().count(3), 1u);
    EntityGraphOperations::removeFromDeleted(tree.root, ItemIdentifier(3, eAssemblyItem));
    EXPECT_FALSE(tree.root.collection().containsId(3));
    EXPECT_EQ(tree.root.collection().discardedDatabaseIds(), std::vector<int>{20});
}

TEST(EntityGraphOperations, ForEachChildWalksEveryLiveDescendantPreOrder)
{
    Tree tree;
    // A parent comes before its children, and b2 is absent because it is pending deletion.
    EXPECT_EQ(walk(tree.root), (std::vector<std::string>{"a", "a1", "a2", "b", "b1"}));
    EXPECT_EQ(walk(*tree.b), std::vector<std::string>{"b1"});
}

TEST(EntityGraphOperations, DeepCloneWithoutIdsCopiesTheLiveTree)
{
    Tree tree;
    // A root id of 1 and a set clone flag on a give the copies something to reset; with default
    // values the later checks for 0 and false would prove nothing.
    tree.root.setId(1);
    tree.a->setIsUnchangedClone(true);
    const std::unique_ptr<IEntity> copy(EntityGraphOperations::clone(tree.root, true, false));
    ASSERT_TRUE(copy);
    auto& root = dynamic_cast<CTestNode&>(*copy);

    EXPECT_EQ(root.getParent(), nullptr);
    EXPECT_EQ(root.modelId(), -1);
    EXPECT_EQ(walk(root), walk(tree.root));

    std::vector<const IEntity*> originals;
    tree.root.forEachChild([&](IEntity& e) {
        originals.push_back(&e);
        return true;
    });
    size_t index = 0;
    root.forEachChild([&](IEntity& e) {
        // Pairs nodes by visiting order, which works because both walks were compared by name
        // above. at throws if the copy has more nodes than the source, and the count after the
        // loop catches fewer.
        const IEntity& original = *originals.at(index++);
        EXPECT_NE(&e, &original);
        EXPECT_EQ(e.getId(), 0) << e.getName();
        EXPECT_EQ(e.modelId(), original.modelId()) << e.getName();
        EXPECT_FALSE(e.isUnchangedClone()) << e.getName();
        // Parents point into the copy: the copy's own root or one of its nodes.
        const IEntity* top = &e;
        while (top->getParent())
            top = top->getParent();
        EXPECT_EQ(top, &root) << e.getName();
        return true;
    });
    EXPECT_EQ(index, originals.size());

    // b keeps its id 3 in the copy, but b2 is carried over neither as a live nor as a deleted
    // element.
    auto* b = root.getNodeByID(3);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->collection().savedDeletedElements().empty());
    EXPECT_FALSE(b->collection().containsId(1));

    // Without arguments the clone has no children and its database id falls back from 1 to 0; with
    // both flags set the children come along and keep their database ids, as b's 20 shows.
    const std::unique_ptr<ITestNode> shallow(tree.root.clone());
    EXPECT_EQ(shallow->getId(), 0);
    EXPECT_TRUE(walk(*shallow).empty());
    const std::unique_ptr<ITestNode> keeping(tree.root.clone(true, true));
    EXPECT_EQ(dynamic_cast<CTestNode&>(*keeping).getNodeByID(3)->getId(), 20);
}

TEST(EntityDelegates, ForwardToPersistenceAndAnswerTrueWithoutIt)
{
    struct Case
    {
        const char* call;
        EntityVisitor visitor;
    };
    const LoadChildrenDelegate load{nullptr, true};
    const SaveWithChildrenDelegate save{nullptr, 42, eDoorTable};
    const DeleteWithChildrenDelegate erase{nullptr};
    const AppendStandardChildrenDelegate append{nullptr, nullptr};
    const Case cases[] = {{"load", load}, {"save", save}, {"delete", erase}, {"append", append}};

    for (const Case& c : cases) {
        CPlainEntity plain;
        EXPECT_TRUE(c.visitor(plain)) << c.call;
        for (bool answer : {true, false}) {
            // A fresh entity for each answer keeps the log to a single call, so a delegate that
            // called twice would fail.
            CPersistingEntity persisting(answer);
            EXPECT_EQ(c.visitor(persisting), answer) << c.call;
            EXPECT_EQ(persisting.calls, std::vector<std::string>{c.call});
        }
    }
    CPersistingEntity saved(true);
    save(saved);
    EXPECT_EQ(saved.savedWith, std::make_pair(42, static_cast<int>(eDoorTable)));

    CPersistingEntity traversed(false);
    CPlainEntity plain;
    const traverseWithChildrenDelegate traverse{nullptr, true};
    // The entity is set to answer false, yet the traverse delegate returns true, so that answer
    // cannot end a walk.
    EXPECT_TRUE(traverse(traversed));
    EXPECT_TRUE(traverse(plain));
    EXPECT_EQ(traversed.calls, std::vector<std::string>{"traverse on"});
}

TEST(EntityDelegates, ASaveWalkStopsAtTheFirstFailure)
{
    EntityCollection<CPersistingEntity> collection;
    // The answers are true, false, true: the walk must reach the second element, report false and
    // leave the third without a call.
    collection.insert(std::make_unique<CPersistingEntity>(true), -1);
    collection.insert(std::make_unique<CPersistingEntity>(false), -1);
    collection.insert(std::make_unique<CPersistingEntity>(true), -1);

    EXPECT_FALSE(model::forEachCollection(std::tie(collection),
                                          SaveWithChildrenDelegate{nullptr, 1, eAssemblyTable}, false));
    const auto elements = collection.toStdVector();
    EXPECT_EQ(elements[1]->calls.size(), 1u);
    EXPECT_TRUE(elements[2]->calls.empty());
}
