/*
 * Fills a CuttingPartListDialog with pieces cut from one shelf and reads its cells back as text,
 * then checks the label and line that an ArrowItem builds. The shelf goes into the assembly of the
 * base fixture, and shelfPiece() wraps it in a piece with a slightly larger rectangle, so that
 * board sizes and cut sizes can be told apart. Selection is driven from both sides, by a mouse
 * click and by onPartSelected.
 */
#include "../commands/ControllerFixture.h"
#include "LayoutFixture.h"

#include "Model/CAssembly.h"
#include "optimizer/ui/CuttingGraphics/ArrowItem.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/CuttingPartListDialog.h"

#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CutPartList : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        shelf = fixture::board("Shelf", eHeight, {18, 500, 400});
        assembly->insertBoard(shelf, -1);
    }

    // The plain shelf 500 x 400 x 18, cut a little larger.
    COptimizedPiece shelfPiece() const
    {
        COptimizedPiece piece(shelf, assembly);
        // The extra 2.5 and 2.25 keep the cut size distinct from the nominal 500 x 400; the offset
        // (10, 20) must appear in no column.
        piece.rect = QRectF(10, 20, 502.5, 402.25);
        return piece;
    }

    // Every cell of the row must have been filled: item() returns null for an unset cell, so a row
    // that addPiece skipped cannot be read.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < dialog.table()->columnCount(); ++c)
            cells << dialog.table()->item(r, c)->text();
        return cells;
    }

    CBoard* shelf = nullptr;
    CuttingPartListDialog dialog;
};

TEST_F(CutPartList, TheTableHasTheSixColumnsAndStaysOnTop)
{
    QStringList headers;
    for (int c = 0; c < dialog.table()->columnCount(); ++c)
        headers << dialog.table()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, QStringList({"#", "Part Name", "Part Size", "Cut Size", "Nominal Size", "Assembly Name"}));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.windowFlags() & Qt::Tool, Qt::Tool);
    EXPECT_TRUE(dialog.table()->horizontalHeader()->stretchLastSection());
}

TEST_F(CutPartList, APieceFillsItsRowFromItsBoardAndItself)
{
    project->setUnits(eUnits::eMetric);
    dialog.addPiece(shelfPiece(), 0);
    // Row 1 is skipped on purpose: the table has to grow to three rows, and the number shown is
    // the row plus one, not a running count.
    dialog.addPiece(shelfPiece(), 2);

    EXPECT_EQ(dialog.table()->rowCount(), 3);
    EXPECT_EQ(row(0), QStringList({"1", "Shelf", "500 x 400 x 18", "502.5 x 402.25", "500 x 400", "Base"}));
    EXPECT_EQ(row(2)[0], "3");
    const QTableWidgetItem* cell = dialog.table()->item(0, 1);
    EXPECT_EQ(cell->textAlignment(), int(Qt::AlignCenter));
    EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable);
}

TEST_F(CutPartList, AnImperialProjectShowsFractions)
{
    project->setUnits(eUnits::eImperial);
    dialog.addPiece(shelfPiece(), 0);
    // Only the notation changes, not the value: 502.5 becomes 502 1/2 without conversion to
    // inches.
    EXPECT_EQ(row(0)[3], "502 1/2 x 402 1/4");
}

TEST_F(CutPartList, APieceOfADeletedBoardKeepsOnlyWhatThePieceHolds)
{
    // Made while the shelf still belongs to the current project, because the constructor is given
    // the live board.
    const COptimizedPiece piece = shelfPiece();
    // A new project: the piece's identifier names nothing and its pointers are stale.
    auto* other = new CProject;
    other->setUnits(eUnits::eMetric);
    model()->setCurrentProject(other);
    dialog.addPiece(piece, 0);
    EXPECT_EQ(row(0), QStringList({"1", "", "", "502.5 x 402.25", "500 x 400", ""}));
}

TEST_F(CutPartList, SelectingARowTellsItAndAPartSelectedFromOutsideFollows)
{
    for (int r = 0; r < 3; ++r)
        dialog.addPiece(shelfPiece(), r);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy selected(&dialog, &CuttingPartListDialog::tableRowSelected);

    QTableWidget* table = dialog.table();
    // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport and
    // not to the table.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 0)).center());
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last()[0].toInt(), 1);

    // A selection from outside is announced by the same signal and replaces the clicked row.
    dialog.onPartSelected(2);
    EXPECT_EQ(selected.last()[0].toInt(), 2);
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table->selectionModel()->selectedRows()[0].row(), 2);

    dialog.onPartSelected(-1);
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());

    // Selects a row first, so that clear() has a selection to drop.
    dialog.onPartSelected(0);
    dialog.clear();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
}

TEST(ArrowItem, TheTextSitsBesideTheStartOverADashedLine)
{
    CuttingLayoutDrawingControl control;
    ArrowItem arrow(&control, QPointF(100, 50), QPointF(300, 50), "600");

    QGraphicsSimpleTextItem* text = nullptr;
    QGraphicsLineItem* line = nullptr;
    for (QGraphicsItem* child : arrow.childItems()) {
        if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(child))
            text = t;
        if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(child))
            line = l;
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text->text(), "600");
    // The start (100, 50) moved by -10 and +10.
    EXPECT_EQ(text->pos(), QPointF(90, 60));
    EXPECT_EQ(text->pen().color(), QColor(128, 0, 128));
    EXPECT_EQ(text->font().pointSize(), 8);
    EXPECT_EQ(text->zValue(), -10);
    EXPECT_EQ(line->line(), QLineF(100, 50, 300, 50));
    EXPECT_EQ(line->pen(), control.pen(CuttingLayoutDrawingControl::eSupportingLinePen));
    EXPECT_EQ(line->pen().style(), Qt::DashLine);
    // Below the text's -10, so the line is drawn beneath it.
    EXPECT_EQ(line->zValue(), -50);
}

} // namespace
