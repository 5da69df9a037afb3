// The workspace window with its 3D views, on a real application database: the project panel's
// Generate and the auto-preview of Save and Save As store a picture of the project, the display switches
// change what the views draw, and a rotation setup holds selection in the views off.

#include "EngineFixtures.h"
#include "ShopProject.h"
#include "EngineWorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "Forms/ItemFormController.h"
#include "Forms/ProjectForm.h"
#include "Forms/ProjectPreviewImageWidget.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "ui/actions/ActionType.h"

#include "SelectionManager.h"
#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>

#include <set>

namespace {

// The number of colours of a picture: a blank one has one or two.
int coloursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

int pixelsDiffering(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

class WindowWithViews : public EngineWorkspaceFixture
{
protected:
    CProject* project() const { return model()->getCurrentProject(); }

    void select(const std::vector<ItemIdentifier>& items)
    {
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(items, false), nullptr));
        QCoreApplication::processEvents();
    }

    // The first shown view's window as drawn now.
    QImage viewPicture() const
    {
        const std::vector<render::OgreView*> views = shownViews();
        if (views.empty())
            return QImage();
        render::OgreView* view = views.front();
        view->update();
        Ogre::RenderWindow* target = view->getRenderWindow();
        QImage image(static_cast<int>(target->getWidth()), static_cast<int>(target->getHeight()),
                     QImage::Format_RGBA8888);
        const Ogre::PixelBox pixels(target->getWidth(), target->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
        target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), pixels,
                                     Ogre::RenderTarget::FB_BACK);
        return image;
    }

    // Clicks the entry of the named action in the tool bar's Measure menu.
    void clickMeasureEntry(const char* name)
    {
        auto* measure = window->findChild<QPushButton*>(QStringLiteral("measureToolButton"));
        ASSERT_NE(measure, nullptr);
        clickInPopup(measure, named(name)->text());
        QCoreApplication::processEvents();
    }

    // Clicks the options button of the project panel's picture and the menu entry.
    void chooseFromPictureOptions(const QString& entry)
    {
        auto* preview = window->findChild<ProjectPreviewImageWidget*>(QStringLiteral("projectPreviewImageWidget"));
        ASSERT_NE(preview, nullptr);
        QPushButton* options = nullptr;
        for (QGraphicsItem* item : preview->scene()->items())
            if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item))
                if (proxy->widget()->objectName() == QLatin1String("optionsButton"))
                    options = qobject_cast<QPushButton*>(proxy->widget());
        ASSERT_NE(options, nullptr);
        clickInPopup(options, entry);
    }

};

TEST_F(WindowWithViews, GenerateShowsAndSaveStoresAPictureOfTheProject)
{
    const int id = openShop();
    select({});
    ASSERT_NE(dynamic_cast<ProjectForm*>(window->itemFormController()->currentForm()), nullptr);

    chooseFromPictureOptions(QStringLiteral("Auto Generate"));

    const QImage shown = project()->getPreviewImage().toImage();
    ASSERT_FALSE(shown.isNull()) << "the panel stored the generated picture";
    EXPECT_LE(std::max(shown.width(), shown.height()), 100);
    EXPECT_GT(coloursOf(shown), 8) << "a picture of the project, not a blank";
    named("kSaveProjectAction")->trigger();
    const QImage stored = application.storedProject(id)->getPreviewImage().toImage();
    ASSERT_FALSE(stored.isNull());
    EXPECT_GT(coloursOf(stored), 8);
}

TEST_F(WindowWithViews, SaveMakesAFreshPreviewWhenTheProjectAsksForIt)
{
    const int id = openShop();
    ASSERT_TRUE(project()->getPreviewImage().isNull());
    named("kSaveProjectAction")->trigger();
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text, "Project successfully saved");
    const QImage stored = application.storedProject(id)->getPreviewImage().toImage();
    ASSERT_FALSE(stored.isNull()) << "a project without preview gets one on save";
    EXPECT_GT(coloursOf(stored), 8);
    EXPECT_FALSE(controller->isUndoAvailable()) << "the preview is no step of the history";
}

TEST_F(WindowWithViews, SaveAsGivesTheCopyAPreviewWhenTheProjectAsksForIt)
{
    const int original = openShop();
    whenModal([] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, QStringLiteral("Shop copy"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    named("kSaveAsProjectAction")->trigger();

    ASSERT_NE(project(), nullptr);
    ASSERT_NE(project()->getId(), original);
    const QImage copy = application.storedProject(project()->getId())->getPreviewImage().toImage();
    ASSERT_FALSE(copy.isNull()) << "the copy is stored with a picture of the project";
    EXPECT_GT(coloursOf(copy), 8);
    EXPECT_TRUE(application.storedProject(original)->getPreviewImage().isNull()) << "the original is left as saved";
}

struct DisplaySwitch
{
    const char* name;
    const char* action;
    bool (render::SelectionManager::*flag)() const;
};

class DisplaySwitches : public WindowWithViews, public ::testing::WithParamInterface<DisplaySwitch>
{
};

TEST_P(DisplaySwitches, ToggleWhatTheViewsDrawOnTheSelectionAndTheirCheckedState)
{
    openShop();
    model()->setCurrentLevel(eAssemblyLevel);
    model()->setCurrentItemIdentifier(shop::kBase);
    select({shop::kSide});
    render::SelectionManager* selection = render::SelectionManager::instance();
    ASSERT_NE(selection, nullptr);
    QAction* action = named(GetParam().action);
    const bool initially = (selection->*GetParam().flag)();
    ASSERT_EQ(action->isChecked(), initially) << "the action starts with the selection's flag";
    const QImage before = viewPicture();
    ASSERT_FALSE(before.isNull());

    clickMeasureEntry(GetParam().action);
    EXPECT_EQ((selection->*GetParam().flag)(), !initially);
    EXPECT_EQ(action->isChecked(), !initially);
    const QImage toggled = viewPicture();
    EXPECT_GT(pixelsDiffering(before, toggled), 20) << "the selected board's drawing changed";

    clickMeasureEntry(GetParam().action);
    EXPECT_EQ((selection->*GetParam().flag)(), initially);
    EXPECT_EQ(action->isChecked(), initially);
    EXPECT_LE(pixelsDiffering(before, viewPicture()), 20) << "and back";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DisplaySwitches,
    ::testing::Values(
        DisplaySwitch{"ResizePoints", ActionType::kShowResizePoints, &render::SelectionManager::getShowResizePoints},
        DisplaySwitch{"CornerPoints", ActionType::kShowCornerPoints, &render::SelectionManager::getShowCornerPoints},
        DisplaySwitch{"PointOfOrigin", ActionType::kShowPointOfOrigin,
                      &render::SelectionManager::getShowCoordinateSystem}),
    [](const ::testing::TestParamInfo<DisplaySwitch>& info) { return std::string(info.param.name); });

TEST_F(WindowWithViews, ARotationSetupHoldsSelectionInTheViewsOffUntilItEnds)
{
    openShop();
    model()->setCurrentLevel(eProjectLevel);
    model()->setCurrentItemIdentifier(shop::kWall);
    emit central->mainViewForm()->rotateAroundCornerRequest(3);
    AbstractDockablePanelForm* panel = window->itemFormController()->getForm(ItemFormController::eRotationForm);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisibleTo(window.get()));
    ASSERT_FALSE(shownViews().empty());
    for (render::OgreView* view : shownViews())
        EXPECT_FALSE(view->selectionEnabled());

    auto* cancel = panel->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisibleTo(window.get()));
    for (render::OgreView* view : shownViews())
        EXPECT_TRUE(view->selectionEnabled());
}

} // namespace
