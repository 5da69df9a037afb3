#pragma once

#include "EngineWorkspaceFixture.h"

#include "Dimensioning/DimensioningWidgets.h"
#include "ui/dialogs/ModalDialogs.h"

#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <memory>

// The workspace with the program's view tools and dimensioning widgets, as the application
// installs them for the shop drawing windows.
class DrawingWorkspaceFixture : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::ViewServices::install(nullptr, &tools);
        dimensioning = std::make_unique<DimensioningWidgets>();
        EngineWorkspaceFixture::SetUp();
    }
    void TearDown() override
    {
        ModalDialogs::install(nullptr);
        EngineWorkspaceFixture::TearDown();
        dimensioning.reset();
        render::ViewServices::install(nullptr, nullptr);
    }

    render::ViewTools tools;
    std::unique_ptr<DimensioningWidgets> dimensioning;
};
