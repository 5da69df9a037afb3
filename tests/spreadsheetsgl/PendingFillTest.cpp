// A loaded project's rows come after the views' first frame; a click or an edit that reaches
// the sheet before them finds them filled and lands on the row under the pointer.

#include "SheetsFixture.h"

#include <QHeaderView>

using namespace sheets;

namespace {

class PendingFill : public SheetsFixture
{
protected:
    // Opens the shop again and leaves its rows unfilled: the tree is reached as a widget only,
    // never through the page's view(), which fills them.
    SHTreeView* loadUnfilled()
    {
        controller->loadModel(0, projectId);
        auto* shown = page(eGeneralSpreadsheet)->findChild<SHTreeView*>();
        EXPECT_NE(shown, nullptr);
        return shown;
    }

    // The middle of the column's cell in the first row, where the project's row comes.
    static QPoint firstRowCell(SHTreeView* view, int column)
    {
        const QHeaderView* header = view->header();
        return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5};
    }
};

TEST_F(PendingFill, AClickBeforeTheRowsSelectsTheRowThatComesUnderIt)
{
    openShop();
    SHTreeView* shown = loadUnfilled();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->model()->rowCount(), 0) << "the rows wait for the first frame";
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, firstRowCell(shown, col::name));
    QCoreApplication::processEvents();
    ASSERT_EQ(shown->model()->rowCount(), 1);
    EXPECT_EQ(shown->currentIndex().sibling(shown->currentIndex().row(), 0).data(Qt::EditRole).toString(), "Shop");
}

TEST_F(PendingFill, AnEditBeforeTheRowsReachesTheModel)
{
    openShop();
    SHTreeView* shown = loadUnfilled();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->model()->rowCount(), 0);
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, firstRowCell(shown, col::name));
    QCoreApplication::processEvents();
    type("Workshop");
    press(Qt::Key_Return);
    EXPECT_EQ(project()->getName(), "Workshop");
    EXPECT_EQ(textOf(tree(), kProject, col::name), "Workshop");
}

TEST_F(PendingFill, TheRowsComeByThemselvesAfterTheLoad)
{
    openShop();
    SHTreeView* shown = loadUnfilled();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->model()->rowCount() == 1; }));
}

} // namespace
