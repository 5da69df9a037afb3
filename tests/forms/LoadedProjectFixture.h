#pragma once

// The controller on a project read back from a real database file: "Saved" (metric) with the
// assembly "Base" 720 x 600 x 560 at (10, 20, 30) holding the board "Side". The prompt is
// scripted and the controller's verification is the program's own unless a test sets one.

#include "../commands/SavedProjectFixture.h"

#include "Model/CBoard.h"

class LoadedProjectFixture : public SavedProjectFixture
{
protected:
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        saved->setUnits(eUnits::eMetric);
        base->setDimensions({720, 600, 560});
        base->setCoordinates({10, 20, 30});
        auto* side = new CBoard;
        side->setName("Side");
        side->setDimensions({700, 18, 540});
        base->insertBoard(side, -1);
        addItems();
        model()->setCurrentProject(saved);
        ASSERT_TRUE(controller->saveModel());
        controller->loadModel(0, saved->getId());
        // The objects built above belonged to the model that the load replaced.
        saved = nullptr;
        base = nullptr;
        ASSERT_NE(loadedBase(), nullptr);
    }

    // More items for the project before it is saved; saved and base are still the built ones.
    virtual void addItems() {}

    CAssembly* loadedBase() const
    {
        CProject* project = model()->getCurrentProject();
        int id = -1;
        return project ? project->getAssemblyByNumber(0, id) : nullptr;
    }
};
