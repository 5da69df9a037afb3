#include "PreviewPrompt.h"

#include "../spreadsheet/SheetFixture.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/table_print_view.h"
#include "Reporting/ui/ReportVisualizerDialog.h"

#include <QTableView>
#include <QTreeView>

namespace {

using reporting::ReportVisualizerDialog;

const QString kLabels = QStringLiteral("Item Name,Left,Width,Right,Bottom,Height,Top,Front,Depth,Back,Notes");

QStringList lines(const reporting::reporting_table_widget& table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << table.get_row(row, 0);
    return rows;
}

class ExportPreview : public SheetFixture
{
protected:
    // The cabinet with its side, and the door with its panel, nested as the tree form has them.
    void buildTree()
    {
        sheet->setSpreadsheetType(eGeneralSpreadsheet);
        sheet->insertItem(ItemIdentifier(eProjectItem, {}));
        cabinet = sheet->insertItem(ItemIdentifier(0, eAssemblyItem));
        cabinet->setName("Cabinet");
        side = sheet->insertItem(ItemIdentifier(0, 0, eBoardInAssembly));
        side->setName("Side");
        side->setValue(SHCell::eWidthCell, 596.5, false);
        side->notesCell()->setText("left");
    }

    SHItem* cabinet = nullptr;
    SHItem* side = nullptr;
};

TEST_F(ExportPreview, ATableViewGivesOneRowPerTopLevelRow)
{
    boardRow(0, "Side, left", 596.5, "12/31/2020");
    boardRow(1, "Shelf 12\"", 300.0, "");
    QTableView view;
    view.setModel(sheet.get());
    view.hideColumn(2);
    ReportVisualizerDialog dialog(&view, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Preview"));
    const QStringList rows = lines(*dialog.table());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], kLabels) << "the view's hidden column plays no part";
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("\"Side, left\",")));
    EXPECT_TRUE(rows[1].contains(QStringLiteral(",596.5,")));
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral(",12/31/2020")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("\"Shelf 12\"\"\",")));
    EXPECT_TRUE(dialog.view()->markedCells.isEmpty());
}

TEST_F(ExportPreview, ATreeViewFlattensNestedRowsAndMarksClosedOnes)
{
    buildTree();
    QTreeView view;
    view.setModel(sheet.get());
    view.expandAll();
    {
        ReportVisualizerDialog dialog(&view, nullptr);
        const QStringList rows = lines(*dialog.table());
        ASSERT_EQ(rows.size(), 4) << "the labels, the project, the cabinet and its side";
        EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Cabinet,")));
        EXPECT_TRUE(rows[3].startsWith(QStringLiteral("Side,"))) << "no indentation";
        EXPECT_TRUE(rows[3].contains(QStringLiteral(",596.5,")));
        EXPECT_TRUE(rows[3].endsWith(QStringLiteral(",left")));
        EXPECT_TRUE(dialog.view()->markedCells.isEmpty());
    }
    view.collapse(sheet->indexFromItem(cabinet));
    ReportVisualizerDialog dialog(&view, nullptr);
    EXPECT_EQ(lines(*dialog.table()).size(), 3) << "the side is inside the closed cabinet";
    EXPECT_EQ(dialog.view()->markedCells, QList<QModelIndex>{dialog.table()->model()->index(2, 0)});
}

TEST_F(ExportPreview, ATableViewLeavesNestedRowsOut)
{
    buildTree();
    QTableView view;
    view.setModel(sheet.get());
    ReportVisualizerDialog dialog(&view, nullptr);
    const QStringList rows = lines(*dialog.table());
    ASSERT_EQ(rows.size(), 2) << "the labels and the project row";
    EXPECT_FALSE(rows[1].startsWith(QStringLiteral("Cabinet,")));
}

} // namespace
