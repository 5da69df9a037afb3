/*
 * Checks that model items read and change their hidden and origin state through an installed
 * render side, which finds the render object by the item's identifier. The fake registers itself
 * on construction and keeps the states in a map that the tests inspect. An item has to be passed
 * to show before its state can be changed.
 */
#include "ProjectFixture.h"

#include "Model/EntityGraphOperations.h"
#include "Model/ItemRenderSide.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Render objects registered by identifier text, with their hidden and origin states.
class FakeRenderSide : public IItemRenderSide
{
public:
    struct State
    {
        bool hidden = false;
        bool origin = false;
    };

    FakeRenderSide() { ItemRenderSide::install(this); }
    // Uninstalls whatever is current, so two fakes must not overlap in lifetime.
    ~FakeRenderSide() override { ItemRenderSide::install(nullptr); }

    void show(const IEntity& item)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(item, identifier);
        objects[QString(identifier).toStdString()] = {};
    }

    bool isShown(const ItemIdentifier& item) const override { return objects.count(key(item)) > 0; }
    // at throws for an unknown item, so isShown has to be asked first; the same holds for the
    // three accessors that follow.
    bool isHidden(const ItemIdentifier& item) const override { return objects.at(key(item)).hidden; }
    void setHidden(const ItemIdentifier& item, bool hidden) override { objects.at(key(item)).hidden = hidden; }
    bool isOriginVisible(const ItemIdentifier& item) const override { return objects.at(key(item)).origin; }
    void setOriginVisible(const ItemIdentifier& item, bool visible) override { objects.at(key(item)).origin = visible; }

    std::map<std::string, State> objects;

private:
    static std::string key(const ItemIdentifier& item) { return QString(item).toStdString(); }
};

} // namespace

TEST(ItemRenderState, ReachesTheRenderObjectOfEachKindByItsIdentifier)
{
    ProjectFixture f;
    // Declared after the fixture and therefore destroyed before it, so the render side is gone
    // when the items are released.
    FakeRenderSide views;
    views.show(*f.door);
    views.show(*f.hinge);

    f.door->setHidden(true);
    f.hinge->setShowOrigin(true);
    EXPECT_TRUE(views.objects["0:0:eDoorInAssembly"].hidden);
    EXPECT_TRUE(f.door->isHidden());
    EXPECT_TRUE(f.hinge->isOriginShown());
    EXPECT_FALSE(f.hinge->isHidden());

    // Items without a render object change nothing and answer false.
    f.drawer->setHidden(true);
    f.drawer->setShowOrigin(true);
    EXPECT_FALSE(f.drawer->isHidden());
    EXPECT_FALSE(f.drawer->isOriginShown());
    EXPECT_EQ(views.objects.size(), 2u);
}

TEST(ItemRenderState, AnAssemblyRestoresTheOriginItShowedAfterATemporaryHiding)
{
    ProjectFixture f;
    FakeRenderSide views;
    f.assembly->setShowOrigin(true);
    views.show(*f.assembly);
    // Set while no render object existed: not remembered.
    f.assembly->temporarilyHideOrigin(false);
    EXPECT_FALSE(f.assembly->isOriginShown());

    f.assembly->setShowOrigin(true);
    // Hiding remembers that the origin was visible, and the call with false brings that state
    // back.
    f.assembly->temporarilyHideOrigin(true);
    EXPECT_FALSE(f.assembly->isOriginShown());
    f.assembly->temporarilyHideOrigin(false);
    EXPECT_TRUE(f.assembly->isOriginShown());

    // A copy does not take over what the original remembered.
    CAssembly copy(*f.assembly);
    // The copy reaches the same render object through its identifier. It has remembered nothing,
    // so its restore switches off the origin that was visible a moment ago.
    copy.temporarilyHideOrigin(false);
    EXPECT_FALSE(f.assembly->isOriginShown());
}
