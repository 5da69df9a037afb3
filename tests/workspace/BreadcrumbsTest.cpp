// The breadcrumb bar on its own, fed by real selection commands on a loaded project: the path
// it shows, which crumbs go and come as the current item moves, the marked container, and a
// crumb click becoming one level command.

#include "ShopProject.h"

#include "../commands/ProbeCommands.h"
#include "../commands/ScriptedPrompt.h"

#include "Shell/Config.h"
#include "ui/breadcrumbs/Breadcrumb.h"
#include "ui/breadcrumbs/BreadcrumbsController.h"
#include "ui/breadcrumbs/BreadcrumbsWidget.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using namespace shop;

// Joins a breadcrumb bar to the controller and a loaded project. The tests change the selection
// through commands and then read the bar, so what they see has come by way of the controller's
// broadcasts.
class Breadcrumbs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.ready());
        controller = CController::getController();
        controller->setVerifier(nullptr);
        // The scripted prompt is in place before the first command or load runs, so questions go
        // to it.
        controller->setPrompt(std::make_unique<ScriptedPrompt>());
        crumbs = std::make_unique<BreadcrumbsController>();
        bar.reset(crumbs->createBreadcrumbWidget());
        // The bar is shown before the project loads because a hidden bar holds no crumbs.
        bar->show();
        ASSERT_TRUE(saveAndLoad(*controller));
    }

    void TearDown() override
    {
        // The bar goes first, before the controller that made it and before newModel(). Slots tied
        // to the bar are thereby disconnected and cannot run on a test's dead local variables.
        bar.reset();
        crumbs.reset();
        controller->newModel();
    }

    void select(const ItemIdentifier& item)
    {
        // A failed assertion here returns from select() alone; the calling test goes on and fails
        // again at its path check.
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>{item}, false),
                                               nullptr));
    }

    // The crumbs left to right, each with ">" when its separator shows and in brackets when
    // it is the selected one.
    QStringList path() const
    {
        QStringList texts;
        for (Breadcrumb* crumb : bar->shownCrumbs()) {
            QString text = crumb->isSelected() ? QStringLiteral("[%1]").arg(crumb->text()) : crumb->text();
            texts << (crumb->separatorVisible() ? text + QStringLiteral(" >") : text);
        }
        return texts;
    }

    // Gives the first shown crumb from the left with exactly this text, or null. Callers that use
    // the result at once must name a crumb that is on the bar.
    Breadcrumb* crumb(const QString& text) const
    {
        for (Breadcrumb* crumb : bar->shownCrumbs())
            if (crumb->text() == text)
                return crumb;
        return nullptr;
    }

    ProjectDatabase database;
    CController* controller = nullptr;
    std::unique_ptr<BreadcrumbsController> crumbs;
    std::unique_ptr<BreadcrumbsWidget> bar;
};

TEST_F(Breadcrumbs, ShowThePathToTheCurrentItemWithItsContainerMarked)
{
    select(kPanel);
    // The mark is on the container, Front, and not on the selected Panel. The last crumb has no
    // separator.
    EXPECT_EQ(path(), QStringList({"Shop >", "Base >", "[Front] >", "Panel"}));
}

TEST_F(Breadcrumbs, MovingToTheParentTakesOnlyTheDeepestCrumb)
{
    select(kSide);
    ASSERT_EQ(path(), QStringList({"Shop >", "[Base] >", "Side"}));
    Breadcrumb* shop = crumb(QStringLiteral("Shop"));
    select(kBase);
    // With Base itself selected its container is Shop, so the mark moves one crumb to the left.
    EXPECT_EQ(path(), QStringList({"[Shop] >", "Base"}));
    // Compares pointers, so a new crumb with the same text would not pass.
    EXPECT_EQ(crumb(QStringLiteral("Shop")), shop) << "the common crumbs stay";
}

TEST_F(Breadcrumbs, MovingIntoAnotherBranchReplacesTheCrumbsFromWhereThePathsPart)
{
    select(kPanel);
    // The paths to Panel and Shelf share just Shop; Base, Front and Panel all give way to Wall and
    // Shelf.
    select(kShelf);
    EXPECT_EQ(path(), QStringList({"Shop >", "[Wall] >", "Shelf"}));
}

TEST_F(Breadcrumbs, ASelectionOfTheProjectShowsTheProjectAlone)
{
    select(kSide);
    select(kProject);
    // The project has no crumb before it to carry the mark, so it is marked itself.
    EXPECT_EQ(path(), QStringList{"[Shop]"});
}

TEST_F(Breadcrumbs, ClickingACrumbEntersItsLevelThroughOneCommand)
{
    select(kPanel);
    int broadcasts = 0;
    // The bar is the context object, so this connection ends with the bar in TearDown, before
    // newModel() could reach the counter that has gone out of scope by then.
    QObject::connect(controller, &IController::ModelChanged, bar.get(),
                     [&broadcasts](const std::vector<CActionInfo>&) { ++broadcasts; });
    // The click goes to the push button inside the crumb, which is what takes the mouse.
    QTest::mouseClick(crumb(QStringLiteral("Base"))->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(controller->accessModel()->getCurrentContainer(), kBase);
    EXPECT_EQ(controller->accessModel()->getCurrentSelection(), std::vector<ItemIdentifier>{kBase});
    // Entering Base makes it both container and selection, so Base is marked. Merely selecting it
    // would leave the mark on Shop.
    EXPECT_EQ(path(), QStringList({"Shop >", "[Base]"}));

    QTest::mouseClick(crumb(QStringLiteral("Base"))->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(broadcasts, 1) << "the selected crumb does nothing";
}

TEST_F(Breadcrumbs, ARenameShowsTheNewNameInTheCrumbsPlace)
{
    select(kSide);
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kSide, " left"), nullptr));
    EXPECT_EQ(path(), QStringList({"Shop >", "[Base] >", "Side left"}));
    ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(kBase, " cabinet"), nullptr));
    EXPECT_EQ(path(), QStringList({"Shop >", "[Base cabinet] >", "Side left"}));
    // Undo takes the renames back newest first: " cabinet" goes, then " left".
    controller->Undo(false);
    controller->Undo(false);
    EXPECT_EQ(path(), QStringList({"Shop >", "[Base] >", "Side"}));
}

TEST_F(Breadcrumbs, ARecordOfAllItemsShowsTheProjectsPath)
{
    select(kSide);
    // Sent by hand without a command. The bar then shows the project's path with no crumb marked,
    // though Side was selected before.
    controller->emitModelChanged({CActionInfo(eAllItems)});
    EXPECT_EQ(path(), QStringList{"Shop"});
}

TEST_F(Breadcrumbs, HidingDropsTheCrumbsAndShowingBuildsThePathAgain)
{
    select(kPanel);
    bar->hide();
    // Widgets released by deleteLater() live on until their deferred delete events are handled. No
    // event loop runs here, so the events are sent now; otherwise findChildren could still find
    // the old crumbs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar->findChildren<Breadcrumb*>().isEmpty());
    bar->show();
    EXPECT_EQ(path(), QStringList({"Shop >", "Base >", "[Front] >", "Panel"}));
}
