#pragma once

// A controller over a real database file and a project of new rows only, so that it can be
// saved: "Saved" with one assembly "Base". Tests add their items to the assembly, then make
// the project current.

#include "ControllerFixture.h"
#include "ProjectDatabase.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"

class SavedProjectFixture : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        ASSERT_TRUE(database.ready());
        controller->newModel();
        saved = new CProject;
        saved->setName("Saved");
        saved->setProjectDimension({2400, 3000, 2000});
        base = new CAssembly;
        base->setName("Base");
        saved->insertAssembly(base, -1);
    }

    void TearDown() override
    {
        ControllerFixture::TearDown();
        CDatabaseServiceManager::init(nullptr);
    }

    ProjectDatabase database;
    // Owned by the model once made current.
    CProject* saved = nullptr;
    CAssembly* base = nullptr;
};
