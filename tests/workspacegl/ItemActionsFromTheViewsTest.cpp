// The 3D view's item entries over the workspace's real sheets: rows clicked in the general
// sheet, the main view right-clicked and the entry chosen in its open popup; each action goes
// through the general sheet as one command.

#include "EngineWorkspaceFixture.h"
#include "ShopProject.h"

#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Persistence/EntityTreePersistence.h"
#include "Scene/PreviewLayout.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"

#include "Views/OgreView.h"
#include "Views/ViewLayout.h"

#include <QAbstractItemView>
#include <QMenu>

namespace {

QAction* entryOf(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class ItemActionsFromTheViews : public EngineWorkspaceFixture
{
protected:
    QAbstractItemView* sheet() const
    {
        return dynamic_cast<QAbstractItemView*>(window->getSHView(eGeneralSpreadsheet));
    }

    // The row's name cell clicked, with the modifiers given.
    void clickRow(const ItemIdentifier& identifier, Qt::KeyboardModifiers modifiers = {})
    {
        QAbstractItemView* view = sheet();
        ASSERT_NE(view, nullptr);
        SHItem* row = qobject_cast<SHModel*>(view->model())->getItem(identifier);
        ASSERT_NE(row, nullptr);
        view->scrollTo(row->index());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(row->index()).center());
        QCoreApplication::processEvents();
    }

    // The first shown 3D view of the main views.
    render::OgreView* mainView() const
    {
        for (render::OgreView* view : window->findChildren<render::OgreView*>())
            if (view->isVisible() && view->viewLayout() && !view->viewLayout()->isPreview())
                return view;
        return nullptr;
    }

    // Right-clicks the main view and chooses the path in its popup, submenus opened on the way.
    void chooseInView(const QStringList& path)
    {
        render::OgreView* view = mainView();
        ASSERT_NE(view, nullptr);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            for (const QString& text : path) {
                QAction* entry = entryOf(menu, text);
                if (!entry) {
                    ADD_FAILURE() << "no entry " << text.toStdString();
                    break;
                }
                if (!entry->menu()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                    return;
                }
                menu->setActiveAction(entry);
                QTest::keyClick(menu, Qt::Key_Right);
                menu = entry->menu();
            }
            while (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
        });
        // A corner of the view, away from the boards and the view's title.
        const QPoint at(view->width() - 20, view->height() - 20);
        QTest::mousePress(view, Qt::RightButton, {}, at);
        QTest::mouseRelease(view, Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened) << "no menu opened";
    }

    CBoard* boardOf(const ItemIdentifier& identifier) const
    {
        return dynamic_cast<CBoard*>(model()->getEntityFromId(identifier));
    }
};

TEST_F(ItemActionsFromTheViews, DeleteSelectedDeletesTheSheetsRowInOneCommand)
{
    openShop();
    clickRow(shop::kTop);
    const int before = controller->commandCounter();
    chooseInView({"Delete selected"});
    EXPECT_EQ(controller->commandCounter(), before + 1);
    ASSERT_NE(boardOf(shop::kSide), nullptr);
    EXPECT_EQ(boardOf(shop::kSide)->getName(), "Side");
    EXPECT_EQ(boardOf(shop::kTop), nullptr) << "Top is gone";
    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(boardOf(shop::kTop), nullptr);
    EXPECT_EQ(boardOf(shop::kTop)->getName(), "Top");
}

TEST_F(ItemActionsFromTheViews, RotateSelectedTurnsTheSheetsBoardThroughTheController)
{
    openShop();
    clickRow(shop::kTop);
    const geometry::Vec3 size = boardOf(shop::kTop)->getDimensions();
    const int before = controller->commandCounter();
    // Turned in place at the assembly's origin the board would leave it: the controller asks,
    // and "Ok" leaves everything as it was.
    chooseInView({"Rotate selected", QStringLiteral("Rotate left 90") + QChar(0x00B0)});
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Container auto-resize");
    EXPECT_EQ(prompt->questions[0].buttons, QStringList({"Ok", "Automatic container resize"}))
        << "the board's assembly could grow";
    EXPECT_EQ(controller->commandCounter(), before);
    EXPECT_EQ(boardOf(shop::kTop)->getDimensions(), size);
}

TEST_F(ItemActionsFromTheViews, RedColoursEachSelectedBoardOnceInOneStep)
{
    openShop();
    clickRow(shop::kSide);
    clickRow(shop::kTop, Qt::ControlModifier);
    ASSERT_EQ(window->getSHView(eGeneralSpreadsheet)->selectedBoardsCount(), 2);
    const QColor before = boardOf(shop::kShelf)->getColor();
    const int steps = controller->commandCounter();
    chooseInView({"Board Color", "Red"});
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    EXPECT_EQ(boardOf(shop::kSide)->getColor(), QColor(Qt::red));
    EXPECT_EQ(boardOf(shop::kTop)->getColor(), QColor(Qt::red));
    EXPECT_EQ(boardOf(shop::kShelf)->getColor(), before) << "not selected";
    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(boardOf(shop::kSide)->getColor(), QColor(Qt::red));
    EXPECT_NE(boardOf(shop::kTop)->getColor(), QColor(Qt::red));
}

} // namespace
