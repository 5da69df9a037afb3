#pragma once

#include "EngineWorkspaceFixture.h"

#include "Dimensioning/DimensioningWidgets.h"
#include "ui/dialogs/ModalDialogs.h"

#include "ui/drawing-reports/shop-drawings/DrawingListDialog.h"

#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <QTest>

#include <functional>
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

    // Runs steps on Tools > Shop Drawing > List Available while the menu command's modal run
    // lasts; the steps' result is the dialog's.
    void withList(const std::function<int(DrawingListDialog&)>& steps)
    {
        ModalDialogs::install([&](QDialog& dialog) {
            auto* list = qobject_cast<DrawingListDialog*>(&dialog);
            if (!list)
                return int(QDialog::Rejected);
            list->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
            return steps(*list);
        });
        named("kListShopDrawing")->trigger();
    }

    render::ViewTools tools;
    std::unique_ptr<DimensioningWidgets> dimensioning;
};
