#include "PreviewPrompt.h"

#include "../spreadsheet/SheetFixture.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/table_print_view.h"
#include "Reporting/ui/ReportVisualizerDialog.h"

#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Reporting/ui/Ui_ReportVisualizerTitleWidget.h"

#include <QComboBox>
#include <QStyle>
#include <QTest>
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

// The cells whose text the print view would draw cut: it paints a cell 1 pixel in from its
// left grid line and 2 from its right one (the painted rectangle ends on its last pixel), and
// the item delegate keeps its text margins inside that.
QStringList cutTexts(const reporting::table_print_view& view)
{
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 4;
    QStringList cut;
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            const QVariant font = index.data(Qt::FontRole);
            // As the item delegate draws it: the cell's font over the view's.
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>().resolve(view.font()) : view.font());
            if (!view.isColumnHidden(column) && metrics.horizontalAdvance(text) + margins > view.columnWidth(column))
                cut << text;
        }
    return cut;
}

TEST_F(ExportPreview, ColumnsAreWideEnoughForTheirValues)
{
    SHItem* carcass = boardRow(0, "Wardrobe side", 1000.0);
    carcass->setValue(SHCell::eHeightCell, 1981.0, false);
    carcass->setValue(SHCell::eDepthCell, 580.0, false);
    boardRow(1, "Back", 19.0, "a note longer than its column would be at first");
    QTableView view;
    view.setModel(sheet.get());
    ReportVisualizerDialog dialog(&view, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QStringList rows = lines(*dialog.table());
    ASSERT_EQ(rows.size(), 3);
    ASSERT_TRUE(rows[1].contains(QStringLiteral(",1000,"))) << rows[1].toStdString();
    ASSERT_TRUE(rows[1].contains(QStringLiteral(",1981,"))) << rows[1].toStdString();
    EXPECT_EQ(cutTexts(*dialog.view()), QStringList()) << "no value shown as \"10\u2026\"";
}

struct PaperRow
{
    const char* name;
    eUnits units;
    const char* paper;
};

class ExportPreviewPaper : public ExportPreview, public ::testing::WithParamInterface<PaperRow>
{
};

TEST_P(ExportPreviewPaper, FollowsTheProjectsUnits)
{
    model()->getCurrentProject()->setUnits(GetParam().units);
    boardRow(0, "Side", 500.0);
    QTableView view;
    view.setModel(sheet.get());
    ReportVisualizerDialog dialog(&view, nullptr);
    const QComboBox* paper = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->currentText(), QString::fromLatin1(GetParam().paper));
}

INSTANTIATE_TEST_SUITE_P(Units, ExportPreviewPaper,
                         ::testing::Values(PaperRow{"Metric", eUnits::eMetric, "A4"},
                                           PaperRow{"Imperial", eUnits::eImperial, "Letter"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
