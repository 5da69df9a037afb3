/*
 * Checks the id-keyed collection that owns the model's entities, from insertion to the bookkeeping
 * a save needs. Deleting an element does not destroy it: it moves to a map of saved or unsaved
 * deletions, depending on whether it has a database id, and its key stays taken. From there it can
 * be extracted, or discarded, which frees the key and notes the database row for deletion. The
 * selectable variant also keeps a current id that follows inserts and removals. Most tests use a
 * bare collection, while those about parents go through a CTestNode that owns one.
 */
#include "TestEntities.h"

#include <gtest/gtest.h>

namespace {

using Collection = SelectableEntityCollection<ITestNode>;

// A database id of 0 marks a node that was never saved. The flag behind destroyed is set when the
// node dies, so it must still exist at that moment.
std::unique_ptr<ITestNode> node(const std::string& name, int databaseId = 0, bool* destroyed = nullptr)
{
    return std::make_unique<CTestNode>(name, databaseId, destroyed);
}

std::vector<int> keys(const Collection::Map& map)
{
    std::vector<int> result;
    for (const auto& entry : map)
        result.push_back(entry.first);
    return result;
}

std::vector<std::string> names(const Collection& collection)
{
    std::vector<std::string> result;
    for (ITestNode* element : collection.toStdVector())
        result.push_back(element->getName());
    return result;
}

} // namespace

TEST(EntityCollection, AutomaticIdsSkipLiveAndDeletedIds)
{
    Collection collection;
    EXPECT_EQ(collection.insert(node("a"), 0), 0);
    EXPECT_EQ(collection.insert(node("b"), 2), 2);
    // The next id is one above the highest used, so the gap at 1 is not filled.
    EXPECT_EQ(collection.nextId(), 3);
    EXPECT_EQ(collection.insert(node("c"), -1), 3);
    collection.deleteElem(3);
    // Id 3 is still held by the deleted node, so the automatic id moves on to 4. Reusing 3 would
    // make an undo of the delete collide with the new node.
    EXPECT_EQ(collection.insert(node("d"), -1), 4);
    EXPECT_EQ(collection.getElemByID(4)->modelId(), 4);

    // Below next id, the first free id is still never a deleted one.
    Collection gaps;
    gaps.insert(node("x"), 5);
    gaps.insert(node("y"), 6);
    gaps.deleteElem(6);
    // Ids 0 to 4 are free here as well, but numbering goes on above the pending 6.
    EXPECT_EQ(gaps.insert(node("z"), -1), 7);
}

TEST(EntityCollection, RefusedInsertsReturnMinusOneAndDestroyTheElement)
{
    Collection collection;
    collection.insert(node("live"), 1);
    collection.insert(node("gone"), 2);
    collection.deleteElem(2);

    // Id 1 is taken by a live node and id 2 by a pending deletion; both refuse the insert.
    for (int id : {1, 2}) {
        bool destroyed = false;
        EXPECT_EQ(collection.insert(node("offered", 0, &destroyed), id), -1) << id;
        // The collection takes ownership even when it refuses, so a caller must not touch the
        // element after a result of -1.
        EXPECT_TRUE(destroyed) << id;
    }
    EXPECT_EQ(collection.insert(nullptr, -1), -1);
    EXPECT_EQ(names(collection), std::vector<std::string>{"live"});
    EXPECT_EQ(collection.getCurrentId(), 1); // a refused insert does not move the selection
}

TEST(EntityCollection, DeleteMovesDetachedElementsToTheMatchingDeletedMap)
{
    // An owner is used here instead of a bare collection so that the nodes have a parent, which
    // the delete must then clear.
    CTestNode owner;
    owner.insertNode(new CTestNode("never saved"), 0);
    owner.insertNode(new CTestNode("saved", 12), 1);
    Collection& collection = owner.collection();

    collection.deleteElem(0);
    collection.deleteElem(1);
    collection.deleteElem(5); // not there: nothing happens

    EXPECT_EQ(collection.size(), 0);
    ASSERT_EQ(keys(collection.unsavedDeletedElements()), std::vector<int>{0});
    ASSERT_EQ(keys(collection.savedDeletedElements()), std::vector<int>{1});
    const ITestNode& saved = *collection.savedDeletedElements().at(1);
    // The node forgets its model id, so the key in the deleted map is the one record of where it
    // was.
    EXPECT_EQ(saved.modelId(), -1);
    EXPECT_EQ(saved.getParent(), nullptr);
    EXPECT_TRUE(collection.containsId(0));
    EXPECT_TRUE(collection.containsId(1));

    // A save walks and then drops the saved ones only; the never-saved one stays.
    std::vector<std::string> seen;
    const auto record = [&](IEntity& entity) {
        // Returning true keeps the walk going.
        seen.push_back(entity.getName());
        return true;
    };
    // std::tie makes a tuple of references, so the walk and the clearing below act on this
    // collection and not on a copy.
    EXPECT_TRUE(model::forEachDeletedCollection(std::tie(collection), record));
    EXPECT_EQ(seen, std::vector<std::string>{"saved"});
    model::clearDeletedCollections(std::tie(collection));
    EXPECT_TRUE(collection.savedDeletedElements().empty());
    EXPECT_EQ(keys(collection.unsavedDeletedElements()), std::vector<int>{0});
}

TEST(EntityCollection, UndoOfADeleteRestoresACopyUnderTheSameId)
{
    Collection collection;
    collection.insert(node("board", 12), 3);
    // The copy is taken before the delete, because discarding the pending deletion later destroys
    // the original. It keeps database id 12, which the restored node needs to match its row.
    const std::unique_ptr<ITestNode> copy(collection.getElemByID(3)->clone(true, true));

    collection.deleteElem(3);
    EXPECT_EQ(collection.insert(node("other"), 3), -1);
    // The order matters: the insert above failed because the pending deletion holds id 3, and
    // discarding it frees the id. That also marks row 12 for deletion, until the insert of a node
    // carrying 12 takes the mark away.
    collection.discardPendingDeletion(3);
    EXPECT_EQ(collection.insert(std::unique_ptr<ITestNode>(copy->clone(true, true)), 3), 3);

    EXPECT_EQ(collection.getElemByID(3)->getId(), 12);
    EXPECT_TRUE(collection.savedDeletedElements().empty());
    // The row is live again: the next save must not delete it.
    EXPECT_TRUE(collection.discardedDatabaseIds().empty());
}

TEST(EntityCollection, DiscardedSavedElementsLeaveTheirRowsDueForDeletion)
{
    Collection collection;
    bool destroyed = false;
    collection.insert(node("saved", 12, &destroyed), -1);
    collection.insert(node("saved too", 15), -1);
    collection.insert(node("never saved"), -1);
    for (int id : {0, 1, 2})
        collection.deleteElem(id);

    // Id 0 has row 12, which becomes due for deletion. Id 2 was never saved and leaves nothing
    // behind, and id 1 stays pending, so its row 15 is not listed.
    collection.discardPendingDeletion(0);
    collection.discardPendingDeletion(2);
    collection.discardPendingDeletion(7); // nothing pending under 7

    EXPECT_TRUE(destroyed);
    EXPECT_EQ(collection.discardedDatabaseIds(), std::vector<int>{12});
    EXPECT_FALSE(collection.containsId(0));
    EXPECT_EQ(keys(collection.savedDeletedElements()), std::vector<int>{1});

    collection.clearDiscardedDatabaseIds();
    EXPECT_TRUE(collection.discardedDatabaseIds().empty());
}

TEST(EntityCollection, ExtractPendingDeletionHandsTheElementBack)
{
    Collection collection;
    collection.insert(node("saved", 4), 1);
    collection.insert(node("unsaved"), 2);
    collection.deleteElem(1);
    collection.deleteElem(2);

    std::unique_ptr<ITestNode> saved = collection.extractPendingDeletion(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getName(), "saved");
    EXPECT_EQ(saved->modelId(), -1);
    EXPECT_EQ(collection.extractPendingDeletion(2)->getName(), "unsaved");
    // The first extraction emptied the slot, so asking again gives null.
    EXPECT_EQ(collection.extractPendingDeletion(1), nullptr);
    EXPECT_FALSE(collection.containsId(1));
    // Handed back, not discarded: no row is due for deletion.
    EXPECT_TRUE(collection.discardedDatabaseIds().empty());
}

TEST(SelectableEntityCollection, CurrentIdFollowsInsertsAndRemovals)
{
    Collection collection;
    for (int id : {1, 4, 6})
        collection.insert(node(std::to_string(id)), id);
    EXPECT_EQ(collection.getCurrentId(), 6);

    // The steps run in order on one collection, so each starts from what the last one left: {1, 4,
    // 6}, then {1, 6}, then {6} twice, and finally nothing.
    struct Step
    {
        int setCurrent;
        int remove;
        bool extract;
        int expectedCurrent;
    } steps[] = {
        {4, 4, false, 1},  // not the smallest: the one before
        {1, 1, true, 6},   // the smallest: the one after
        {6, 9, false, 6},  // absent: unchanged
        {6, 6, false, -1}, // the only one
    };
    for (const Step& s : steps) {
        collection.setCurrentId(s.setCurrent);
        if (s.extract)
            EXPECT_TRUE(collection.extract(s.remove));
        else
            collection.deleteElem(s.remove);
        EXPECT_EQ(collection.getCurrentId(), s.expectedCurrent) << s.remove;
    }

    int id = 0;
    // An id without an element is accepted as the current one. The lookup then returns null but
    // still writes 4 to id, so callers have to test the pointer.
    collection.setCurrentId(4);
    EXPECT_EQ(collection.getCurrentElem(id), nullptr);
    EXPECT_EQ(id, 4);
    collection.insert(node("n"), -1);
    EXPECT_EQ(collection.getCurrentElem(id)->getName(), "n");
    collection.clear();
    EXPECT_EQ(collection.getCurrentId(), -1);
    // Clearing restarts the numbering at 0, and ids used before count as free again.
    EXPECT_EQ(collection.nextId(), 0);
    EXPECT_FALSE(collection.containsId(4));
}

TEST(EntityCollection, PositionalAccessCountsLiveElementsInIdOrder)
{
    Collection collection;
    // The nodes go in out of order, and one between them is deleted. Position 1 is therefore the
    // second live id, 5, and not the second insert.
    collection.insert(node("b"), 5);
    collection.insert(node("a"), 2);
    collection.insert(node("gone"), 3);
    collection.deleteElem(3);

    int id = 99;
    EXPECT_EQ(collection.getElemByNumber(1, id)->getName(), "b");
    EXPECT_EQ(id, 5);
    // With two live elements the valid positions are 0 and 1, so these are the nearest ones
    // outside. The id is overwritten with -1 and does not keep the 99.
    for (int n : {-1, 2}) {
        id = 99;
        EXPECT_EQ(collection.getElemByNumber(n, id), nullptr) << n;
        EXPECT_EQ(id, -1) << n;
    }
    EXPECT_EQ(names(collection), (std::vector<std::string>{"a", "b"}));
}

TEST(EntityCollection, ForEachStopsAtTheFirstFalseAndSkipsUnsavedDeletions)
{
    Collection collection;
    collection.insert(node("a"), -1);
    collection.insert(node("b"), -1);
    collection.insert(node("saved", 3), -1);
    collection.insert(node("unsaved"), -1);
    collection.deleteElem(2);
    collection.deleteElem(3);

    std::vector<std::string> seen;
    const auto all = [&](IEntity& entity) {
        seen.push_back(entity.getName());
        return true;
    };
    // With true the walk goes on to saved deletions after the live elements. The deleted node
    // without a database id is left out in both modes.
    EXPECT_TRUE(collection.forEach(all, true));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "saved"}));

    seen.clear();
    EXPECT_TRUE(collection.forEach(all, false));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

    seen.clear();
    // The name is recorded before the visitor returns false, so the element that stops the walk is
    // itself seen.
    const auto stopAtA = [&](IEntity& entity) {
        seen.push_back(entity.getName());
        return entity.getName() != "a";
    };
    EXPECT_FALSE(collection.forEach(stopAtA, true));
    EXPECT_EQ(seen, std::vector<std::string>{"a"});

    // An empty map counts as a completed walk, because the visitor is never called and cannot stop
    // it.
    EXPECT_TRUE(Collection::doForEach(Collection::Map(), stopAtA));
}

TEST(EntityCollection, ForEachCollectionStopsAcrossCollections)
{
    Collection first;
    Collection second;
    first.insert(node("a"), -1);
    second.insert(node("b"), -1);
    second.insert(node("c"), -1);

    std::vector<std::string> seen;
    const auto stopAtB = [&](IEntity& entity) {
        seen.push_back(entity.getName());
        return entity.getName() != "b";
    };
    // The false given at "b" ends the whole walk, so "c" is not reached, and it is passed on as
    // the result.
    EXPECT_FALSE(model::forEachCollection(std::tie(first, second), stopAtB, false));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(EntityCollection, ExtractAllEmptiesInKeyOrderAndResetsNextIdWhenNothingIsPending)
{
    Collection collection;
    collection.insert(node("a"), 1);
    collection.insert(node("b"), 3);
    std::vector<std::unique_ptr<ITestNode>> all = collection.extractAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->getName(), "a");
    // An extracted element keeps its model id, unlike a deleted one, whose id is reset to -1.
    EXPECT_EQ(all[1]->modelId(), 3);
    EXPECT_EQ(collection.getCurrentId(), -1);
    EXPECT_EQ(collection.nextId(), 0);

    collection.insert(node("c"), 4);
    collection.insert(node("d"), 5);
    collection.deleteElem(4);
    collection.extractAll();
    // Node 4 is still pending, so numbering does not restart at 0 but goes on above the highest id
    // used, 5.
    EXPECT_EQ(collection.nextId(), 6);
}

TEST(SelectableEntityCollection, AdoptFromTakesEverythingAndSelectsTheLast)
{
    Collection source;
    source.insert(node("a"), 2);
    source.insert(node("b"), 7);
    source.insert(node("c"), 4);
    source.insert(node("saved", 9), 8);
    source.deleteElem(8);

    Collection target;
    target.insert(node("old"), 0);
    // The target's own node is dropped and the source's contents move over with their keys. Node 7
    // becomes current as the highest live id, although 4 was inserted after it.
    target.adoptFrom(std::move(source));
    EXPECT_EQ(names(target), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(target.getCurrentId(), 7);
    // The pending deletion under 8 came along, so the next id is 9 and not 8.
    EXPECT_EQ(target.nextId(), 9);
    EXPECT_EQ(keys(target.savedDeletedElements()), std::vector<int>{8});
    EXPECT_EQ(source.size(), 0);
    EXPECT_FALSE(source.containsId(8));

    Collection empty;
    target.adoptFrom(std::move(empty));
    EXPECT_EQ(target.getCurrentId(), -1);
    EXPECT_EQ(target.size(), 0);
}

TEST(EntityCollection, CloneCopiesLiveElementsWithTheirIdsButNoDeletions)
{
    Collection source;
    source.insert(node("a", 11), 0);
    source.insert(node("b", 12), 2);
    source.insert(node("c", 13), 5);
    source.insert(node("unsaved"), 6);
    source.deleteElem(5);
    source.deleteElem(6);

    // The flag decides about database ids alone: with false node 2 gets 0, with true it keeps 12.
    // The model id stays 2 either way.
    for (bool keepIds : {false, true}) {
        Collection copy;
        copy.cloneCollection(source, keepIds);
        EXPECT_EQ(names(copy), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(copy.getElemByID(2)->modelId(), 2);
        EXPECT_EQ(copy.getElemByID(2)->getId(), keepIds ? 12 : 0);
        EXPECT_NE(copy.getElemByID(2), source.getElemByID(2));
        // The copy goes on numbering from 7 like its source, although the deletions under 5 and 6
        // were not copied.
        EXPECT_EQ(copy.nextId(), source.nextId());
        EXPECT_TRUE(copy.savedDeletedElements().empty());
        EXPECT_TRUE(copy.unsavedDeletedElements().empty());
    }

    // Cloning a collection onto itself must change nothing. Had it run, the false flag would have
    // turned database id 11 into 0.
    source.cloneCollection(source, false);
    EXPECT_EQ(source.getElemByID(0)->getId(), 11);
}

TEST(EntityCollection, FailedCloneThrowsAndLeavesTheTargetAlone)
{
    Collection source;
    // A node that can be cloned sits under the smaller id, so the failure comes with part of the
    // work done. The target must still show none of it.
    source.insert(node("fine"), 0);
    auto broken = std::make_unique<CTestNode>("broken");
    broken->failClone = true;
    source.insert(std::move(broken), 1);

    Collection target;
    target.insert(node("kept"), 3);
    try {
        target.cloneCollection(source, true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "EntityCollection clone failed");
    }
    EXPECT_EQ(names(target), std::vector<std::string>{"kept"});
    EXPECT_EQ(target.nextId(), 4);
}

TEST(EntityCollection, DestructionDestroysLiveAndPendingElements)
{
    bool live = false;
    bool saved = false;
    // The flags are declared outside the inner scope because the nodes write to them while the
    // collection is destroyed at its end.
    bool unsaved = false;
    {
        Collection collection;
        collection.insert(node("live", 0, &live), -1);
        collection.insert(node("saved", 5, &saved), -1);
        collection.insert(node("unsaved", 0, &unsaved), -1);
        collection.deleteElem(1);
        collection.deleteElem(2);
    }
    EXPECT_TRUE(live);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(unsaved);
}

TEST(CKindMixinCollection, InsertSetsTheOwnerAsParentAndLookupsReturnTheKind)
{
    CTestNode owner("owner");
    // The raw pointer is kept for comparing addresses; once inserted, the child belongs to the
    // owner and must not be deleted here.
    auto* child = new CTestNode("child");
    EXPECT_EQ(owner.insertNode(child, -1), 0);
    EXPECT_EQ(child->getParent(), &owner);
    EXPECT_EQ(owner.getOwner(), &owner);

    // The odd start value shows that the lookup by number really writes the id.
    int id = -5;
    EXPECT_EQ(owner.getNodeByID(0), child);
    EXPECT_EQ(owner.getNodeByID(1), nullptr);
    EXPECT_EQ(owner.getNodeByNumber(0, id), child);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(owner.getCurrentNode(id), child);

    bool destroyed = false;
    EXPECT_EQ(owner.insertNode(new CTestNode("dup", 0, &destroyed), 0), -1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(owner.insertNode(nullptr, -1), -1);
}
