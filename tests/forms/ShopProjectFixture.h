#pragma once

// The controller on a project read back from a real database file: "Saved" (2400 x 3000 x 2000)
// with the assembly "Base" 720 x 600 x 560 holding the door "Left" 700 x 300 x 20 and the
// drawer "Top" 150 x 560 x 500; a test may add to the project before it is saved and loaded.

#include "../commands/SavedProjectFixture.h"

#include "Model/CDoor.h"
#include "Model/CDrawer.h"

#include <functional>

class ShopProjectFixture : public SavedProjectFixture
{
protected:
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        saved->setUnits(eUnits::eMetric);
        base->setDimensions({720, 600, 560});
        auto* door = new CDoor;
        door->setName("Left");
        door->setDimensions({700, 300, 20});
        base->insertDoor(door, -1);
        auto* drawer = new CDrawer;
        drawer->setName("Top");
        drawer->setDimensions({150, 560, 500});
        base->insertDrawer(drawer, -1);
    }

    // Saves the project built so far and reads it back as the current project.
    void load(const std::function<void(CProject&)>& build = nullptr)
    {
        if (build)
            build(*saved);
        model()->setCurrentProject(saved);
        ASSERT_TRUE(controller->saveModel());
        controller->loadModel(0, saved->getId());
        saved = nullptr;
        base = nullptr;
    }

    CAssembly* assemblyAt(int position) const
    {
        int id = -1;
        return model()->getCurrentProject()->getAssemblyByNumber(position, id);
    }

    static ItemIdentifier identifierOf(const IEntity& entity);
};

inline ItemIdentifier ShopProjectFixture::identifierOf(const IEntity& entity)
{
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(entity, identifier);
    return identifier;
}
