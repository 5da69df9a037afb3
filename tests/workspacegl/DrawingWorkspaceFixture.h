/*
 * Sets up the workspace for shop drawings and drives their dialogs as a user would. Each dialog
 * helper installs a handler with ModalDialogs, then triggers the menu action or button; the
 * handler shows the dialog, works in it and returns its result to the waiting command. A test
 * enters an assembly if it needs one, opens a drawing from the list, and only then prints, because
 * the Print button belongs to the tool bar of the view being edited. The helpers with ASSERT
 * checks stop only themselves on failure, so a caller that must stop too wraps them in
 * ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

#include "EngineWorkspaceFixture.h"

#include "Dimensioning/DimensioningWidgets.h"
#include "ui/dialogs/ModalDialogs.h"

#include "MainView/IDimensioningToolbar.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "ui/drawing-reports/shop-drawings/DrawingListDialog.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include "Views/OgreView.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// The workspace with the program's view tools and dimensioning widgets, as the application
// installs them for the shop drawing windows.
class DrawingWorkspaceFixture : public EngineWorkspaceFixture
{
protected:
    // The view tools and dimensioning widgets are put in place before the base builds the
    // workspace, so they are there from its start.
    void SetUp() override
    {
        render::ViewServices::install(nullptr, &tools);
        dimensioning = std::make_unique<DimensioningWidgets>();
        EngineWorkspaceFixture::SetUp();
    }
    // Undoes SetUp in reverse: the workspace goes while the widgets and tools still exist, and the
    // pointer to tools is withdrawn before that member is destroyed.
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
            // Another kind of dialog is rejected without running the steps, so the command is not
            // left waiting.
            if (!list)
                return int(QDialog::Rejected);
            list->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
            return steps(*list);
        });
        // The trigger returns after the handler has run. If the command opens no list, as with no
        // drawings, the steps are not called at all.
        named("kListShopDrawing")->trigger();
    }

    // The project's assembly of that model id made the current level.
    void enterAssembly(int id)
    {
        ASSERT_TRUE(controller->executeCommand(
            CChangeCurrentLevelCommand::create(eAssemblyLevel, ItemIdentifier(id, eAssemblyItem), false), nullptr));
        QCoreApplication::processEvents();
    }

    // The top left main view, where a drawing picked in the list opens for editing.
    render::OgreView* view() const { return central->mainViewForm()->layout()->getTopLeftView(); }

    // Finds the button in the tool bar that belongs to the view's number. The result is null when
    // that view has no tool bar or no button of that name.
    QPushButton* toolbarButton(const char* name) const
    {
        auto* toolbar = central->mainViewForm()->layout()->getDimToolbar(view()->viewNumber());
        return toolbar ? toolbar->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    }

    // Tools > Shop Drawing > List Available, the level's drawing ticked, Edit.
    void openFromTheList()
    {
        // Set only inside the steps, so it stays false when no list opened, and the check after
        // the run then fails.
        bool edited = false;
        withList([&](DrawingListDialog& list) {
            DrawingsTableView& table = *list.tableView();
            // Ticks row 0 whatever else is listed, so the level must have its wanted drawing
            // first.
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                              table.visualRect(table.model()->index(0, 0)).center());
            QTest::mouseClick(list.findChild<QPushButton*>(QStringLiteral("editButton")), Qt::LeftButton);
            edited = true;
            return list.result();
        });
        QCoreApplication::processEvents();
        ASSERT_TRUE(edited);
        ASSERT_TRUE(view()->isDimensioningMode());
        ASSERT_NE(toolbarButton("pushButtonPrint"), nullptr);
    }

    // The tool bar's Print: the drawings ticked in the shop drawings dialog and saved as that PDF.
    void printToPdf(const QString& file)
    {
        ModalDialogs::install([&](QDialog& dialog) {
            auto* shop = qobject_cast<ShopDrawingsDialog*>(&dialog);
            if (!shop)
                return int(QDialog::Rejected);
            shop->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shop));
            DrawingsTableModel* rows =
                shop->findChild<DrawingsTableView*>(QStringLiteral("tableView"))->drawingsModel();
            for (int row = 0; row < rows->rowCount(); ++row)
                rows->setItemChecked(row, true);
            // The file name is queued before the Save click, which asks for it while the click is
            // handled.
            prompt->saveFiles.push_back(file);
            QTest::mouseClick(shop->findChild<QPushButton*>(QStringLiteral("nextButton")), Qt::LeftButton);
            QTest::mouseClick(shop->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
            // The PDF is already written by the Save button at this point, so the dialog can be
            // rejected.
            return int(QDialog::Rejected);
        });
        // Comparing with the count from before the click shows that printing gave exactly one new
        // note, even if earlier steps left some.
        const std::size_t notes = prompt->notes.size();
        QTest::mouseClick(toolbarButton("pushButtonPrint"), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(prompt->notes.size(), notes + 1);
        ASSERT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
    }

    render::ViewTools tools;
    std::unique_ptr<DimensioningWidgets> dimensioning;
};
