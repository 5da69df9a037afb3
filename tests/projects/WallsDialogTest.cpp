// The walls dialog over a room of 400 wide, 300 deep and 250 high: saved walls in the table and
// on the floor plan, a wall added and typed through the point editor, point cells that do not
// read, deleting selected rows, the plan's corners, the editors' limits and the getters' ends.

#include "KeptNote.h"
#include "Utils/EditLimits.h"
#include "Model/CWall.h"
#include "Onboarding/CInsertWallsDialog.h"
#include "Widgets/WallTableEditWidget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QGraphicsLineItem>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::unique_ptr<CWall> wall(const char* name, double sw, double sd, double ew, double ed, const char* notes)
{
    auto made = std::make_unique<CWall>();
    made->setWallName(name);
    made->setStartPointX(sw);
    made->setStartPointY(sd);
    made->setEndPointX(ew);
    made->setEndPointY(ed);
    made->setWallNotes(notes);
    return made;
}

class WallsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        north = wall("North", 0, 300, 400, 300, "window");
        east = wall("East", 400.9, 0, 400, 300, "");
        dialog.setSavedWalls({north.get(), east.get()});
        dialog.show();
    }

    QTableWidget* table() const { return dialog.findChild<QTableWidget*>("wallsTableWidget"); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(name); }
    QLineF lineOf(int index) const { return dialog.getWalls().at(index)->line->line(); }

    void clickCell(int row, int column) const
    {
        const QRect cell = table()->visualItemRect(table()->item(row, column));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Opens the point editor of the cell and types the two numbers into it.
    WallTableEditWidget* typePoint(int row, int column, const QString& width, const QString& depth) const
    {
        table()->setCurrentCell(row, column);
        table()->editItem(table()->item(row, column));
        auto* editor = table()->findChild<WallTableEditWidget*>();
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        for (auto [name, text] : {std::pair{"widthSpinBox", width}, std::pair{"depthSpinBox", depth}}) {
            auto* spin = editor->findChild<QSpinBox*>(name);
            spin->selectAll();
            QTest::keyClicks(spin, text);
        }
        return editor;
    }

    void typeCellText(int row, int column, const QString& text) const
    {
        table()->item(row, column)->setText(text);
    }

    std::unique_ptr<CWall> north;
    std::unique_ptr<CWall> east;
    CInsertWallsDialog dialog{400, 300, 250};
};
}

TEST_F(WallsDialog, ShowsTheRoomAndTheSavedWallsInTableAndPlan)
{
    EXPECT_EQ(dialog.windowTitle(), "Insert Walls");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("heightLineEdit")->text(), "250");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("widthLineEdit")->text(), "400");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("depthLineEdit")->text(), "300");
    EXPECT_EQ(table()->horizontalHeaderItem(1)->text(), "Start Point (W/D)");
    EXPECT_EQ(table()->columnWidth(0), 90);
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->item(0, 0)->text(), "North");
    EXPECT_EQ(table()->item(0, 1)->text(), "0 / 300");
    EXPECT_EQ(table()->item(1, 1)->text(), "400 / 0");
    EXPECT_EQ(table()->item(0, 3)->text(), "window");
    EXPECT_FALSE(button("deleteWallButton")->isEnabled());

    // (0, 0) is the square's lower-left corner, (W, D) its upper-right one.
    EXPECT_EQ(lineOf(0), QLineF(10, 10, 200, 10));
    EXPECT_EQ(lineOf(1), QLineF(200, 200, 200, 10));
    EXPECT_EQ(dialog.getWalls().at(0)->line->pen().color(), QColor(Qt::red));
}

TEST_F(WallsDialog, AddsAWallTypedThroughThePointEditorAndKeepsItsName)
{
    QTest::mouseClick(button("addWallButton"), Qt::LeftButton);
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(table()->item(2, 1)->text(), "0 / 0");
    EXPECT_EQ(dialog.getWalls().at(2)->line, nullptr);

    table()->setCurrentCell(2, 0);
    table()->editItem(table()->item(2, 0));
    auto* nameEditor = table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(nameEditor, nullptr);
    for (const QChar letter : QString::fromUtf8("Süd 1")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(nameEditor, &key);
    }
    ASSERT_EQ(nameEditor->text(), QString::fromUtf8("Süd 1"));
    QTest::keyClick(nameEditor, Qt::Key_Return);

    WallTableEditWidget* editor = typePoint(2, 1, "30", "40");
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    ASSERT_EQ(dialog.getWallsCount(), 3);
    EXPECT_EQ(dialog.getName(0), "North");
    EXPECT_EQ(dialog.getNotes(0), "window");
    EXPECT_EQ(dialog.getStartWidth(1), 400);
    EXPECT_EQ(dialog.getEndDepth(1), 300);
    EXPECT_EQ(dialog.getName(2), QString::fromUtf8("Süd 1"));
    EXPECT_EQ(dialog.getStartWidth(2), 30);
    EXPECT_EQ(dialog.getStartDepth(2), 40);
    EXPECT_EQ(dialog.getEndWidth(2), 0);
    EXPECT_EQ(lineOf(2).p1(), QPointF(30 * 190.0 / 400 + 10, (300 - 40) * 190.0 / 300 + 10));
}

TEST_F(WallsDialog, APointCellThatDoesNotReadLeavesThePoint)
{
    typeCellText(0, 1, "30 / 40");
    EXPECT_EQ(dialog.getStartWidth(0), 30);
    const QLineF drawn = lineOf(0);
    for (const char* text : {"30", "a / 40", "30 / 4x", "1 / 2 / 3"}) {
        typeCellText(0, 1, text);
        EXPECT_EQ(dialog.getStartWidth(0), 30) << text;
        EXPECT_EQ(dialog.getStartDepth(0), 40) << text;
        EXPECT_EQ(lineOf(0), drawn) << text;
    }
    typeCellText(0, 2, " 100/ 200 ");
    EXPECT_EQ(dialog.getEndWidth(0), 100);
    EXPECT_EQ(dialog.getEndDepth(0), 200);
}

TEST(WallsDialogRows, DeleteRemovesTheSelectedWallsAndLinesWhateverTheOrderOfSelection)
{
    const auto north = wall("North", 0, 300, 400, 300, "");
    const auto east = wall("East", 400, 0, 400, 300, "");
    const auto third = wall("Third", 0, 0, 400, 0, "");
    for (bool lastFirst : {false, true}) {
        SCOPED_TRACE(lastFirst);
        CInsertWallsDialog room(400, 300, 250);
        room.setSavedWalls({north.get(), east.get(), third.get()});
        room.show();
        auto* rows = room.findChild<QTableWidget*>("wallsTableWidget");
        const int first = lastFirst ? 2 : 0;
        const int second = lastFirst ? 0 : 2;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(first, 0)).center());
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rows->visualItemRect(rows->item(second, 3)).center());
        auto* remove = room.findChild<QPushButton*>("deleteWallButton");
        ASSERT_TRUE(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);

        ASSERT_EQ(room.getWallsCount(), 1);
        EXPECT_EQ(room.getName(0), "East");
        ASSERT_EQ(rows->rowCount(), 1);
        EXPECT_EQ(rows->item(0, 0)->text(), "East");
        int lines = 0;
        for (QGraphicsItem* item : room.findChild<QGraphicsView*>()->scene()->items())
            lines += qgraphicsitem_cast<QGraphicsLineItem*>(item) && item->zValue() == 0 ? 1 : 0;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(rows->item(0, 0)->isSelected());
    }
}

TEST_F(WallsDialog, DeleteSelectsTheNextRowAndEndsWithNoSelection)
{
    clickCell(0, 0);
    QTest::mouseClick(button("deleteWallButton"), Qt::LeftButton);
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_TRUE(table()->item(0, 0)->isSelected());
    QTest::mouseClick(button("deleteWallButton"), Qt::LeftButton);
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_EQ(dialog.getWallsCount(), 0);
    EXPECT_FALSE(button("deleteWallButton")->isEnabled());
}

TEST_F(WallsDialog, PointEditorsStopAtTheRoom)
{
    WallTableEditWidget* editor = typePoint(0, 1, "500", "350");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QSpinBox*>("widthSpinBox")->maximum(), 400);
    EXPECT_EQ(editor->findChild<QSpinBox*>("depthSpinBox")->maximum(), 300);
    EXPECT_EQ(editor->getWidthValue(), 50);
    EXPECT_EQ(editor->getDepthValue(), 35);
    QTest::keyClick(editor->findChild<QSpinBox*>("depthSpinBox"), Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits on a queued call
    EXPECT_EQ(table()->item(0, 1)->text(), "50 / 35");
    EXPECT_EQ(dialog.getStartWidth(0), 50);
}

TEST_F(WallsDialog, GettersAtTheCountGiveMinusOneAndEmptyTexts)
{
    const int count = dialog.getWallsCount();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(dialog.getStartWidth(count), -1);
    EXPECT_EQ(dialog.getStartDepth(count), -1);
    EXPECT_EQ(dialog.getEndWidth(count), -1);
    EXPECT_EQ(dialog.getEndDepth(count), -1);
    EXPECT_TRUE(dialog.getName(count).isEmpty());
    EXPECT_TRUE(dialog.getNotes(count).isEmpty());
}

TEST(WallsDialogRoom, OfZeroWidthOrDepthDrawsAsIfOne)
{
    CInsertWallsDialog dialog(0, 0, 250);
    auto saved = wall("Point", 1, 1, 0, 0, "");
    dialog.setSavedWalls({saved.get()});
    EXPECT_EQ(dialog.getWalls().at(0)->line->line(), QLineF(200, 10, 10, 200));
}

// A wall note an older version let in: its cell shows the start and takes no edit, and an edit
// of the wall's name keeps the note whole.
TEST_F(WallsDialog, AKeptNoteIsShownInPartAndKeptWhole)
{
    const auto kept = wall("South", 0, 0, 400, 0, kept_note::note().c_str());
    dialog.setSavedWalls({kept.get()});
    const int row = table()->rowCount() - 1;
    const QTableWidgetItem* notes = table()->item(row, 3);
    EXPECT_LT(notes->text().size(), EditLimits::kMaxShownNoteLength + 200);
    EXPECT_TRUE(notes->text().startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
    EXPECT_FALSE(notes->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table()->item(0, 3)->flags() & Qt::ItemIsEditable) << "a short note stays editable";
    typeCellText(row, 0, "South wall");
    EXPECT_EQ(dialog.getNotes(row).size(), int(kept_note::note().size()));
    EXPECT_TRUE(dialog.getNotes(row).toStdString() == kept_note::note());
}
