#include "WizardFixture.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/table_print_view.h"
#include "Reporting/ui/ReportHierarchicalViewDialog.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Reporting/ui/report_type.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

namespace preview_test {
namespace {

using reporting::ReportVisualizerDialog;

// Assembly, sub-assembly and part name of six rows: one door in two assemblies, two rows without
// an assembly.
const char* const kRows =
    "SELECT 'Base' AS \"Assembly\", 'Door' AS \"Sub-assembly\", 'Panel' AS \"Part Name\""
    " UNION ALL SELECT 'Wall', 'Door', 'Panel'"
    " UNION ALL SELECT 'Base', 'Door', 'Stile'"
    " UNION ALL SELECT '', 'X', 'Loose one'"
    " UNION ALL SELECT 'Base', 'Drawer', 'Front'"
    " UNION ALL SELECT '', 'Y', 'Loose two'";

const QStringList kLevels = {"Assembly", "Sub-assembly", "Part Name"};

class HierarchicalView : public WizardFixture
{
protected:
    // Answers each hierarchy dialog: the step sees the tree, then the button of that name is
    // clicked ("okButton" accepts; any other name leaves the dialog rejected).
    void onHierarchy(std::function<void(QTreeWidget&)> step, const char* button = "okButton")
    {
        onModal([this, step, button](QDialog& dialog) {
            auto* shown = qobject_cast<ReportHierarchicalViewDialog*>(&dialog);
            if (!shown)
                return int(QDialog::Rejected);
            ++m_hierarchyRuns;
            m_hierarchyTitle = dialog.windowTitle();
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            auto* tree = dialog.findChild<QTreeWidget*>();
            EXPECT_TRUE(tree);
            if (tree)
                step(*tree);
            if (auto* chosen = dialog.findChild<QPushButton*>(QLatin1String(button)))
                click(chosen);
            return dialog.result();
        });
    }

    std::unique_ptr<ReportVisualizerDialog> previewOfRows(bool numbering, const char* rows = kRows)
    {
        m_database->connect();
        QSqlQuery query = m_database->createQuery();
        EXPECT_TRUE(query.exec(QLatin1String(rows)));
        EXPECT_TRUE(query.first());
        auto preview = std::make_unique<ReportVisualizerDialog>(reporting::parts_list_report_type, nullptr, query, nullptr,
                                                        numbering, kLevels);
        query.finish();
        m_database->disconnect();
        return preview;
    }

    static QStringList column(const reporting::reporting_table_widget& table, int at)
    {
        QStringList texts;
        for (int row = 1; row < table.rowCount(); ++row)
            texts << (table.item(row, at) ? table.item(row, at)->text() : QString());
        return texts;
    }

    static QStringList topLevel(const QTreeWidget& tree, int at)
    {
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            texts << tree.topLevelItem(i)->text(at);
        return texts;
    }

    int m_hierarchyRuns = 0;
    QString m_hierarchyTitle;
};

class HierarchyLevels : public HierarchicalView, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HierarchyLevels, GroupsByAssemblyThenSubAssemblyWithinIt)
{
    const bool numbering = GetParam();
    const int assembly = numbering ? 1 : 0;
    QStringList tops;
    QStringList baseChildren;
    onHierarchy([&](QTreeWidget& tree) {
        tops = topLevel(tree, assembly + 2);
        const QTreeWidgetItem* base = tree.topLevelItem(2);
        for (int i = 0; base && i < base->childCount(); ++i)
            baseChildren << base->child(i)->text(assembly + 2);
    });
    std::unique_ptr<ReportVisualizerDialog> preview = previewOfRows(numbering);
    EXPECT_EQ(m_hierarchyRuns, 1);
    EXPECT_EQ(m_hierarchyTitle, QStringLiteral("Shrink/expand rows before generating a preview"));
    EXPECT_FALSE(preview->hierarchicalViewCancelled());
    // Blank assemblies never group; the door of "Wall" stays out of the door of "Base".
    EXPECT_EQ(tops, (QStringList{"Loose one", "Loose two", "Panel", "Panel"}));
    EXPECT_EQ(baseChildren, (QStringList{"Stile", "Front"}));
    EXPECT_EQ(column(*preview->table(), assembly), (QStringList{"", "", "Base", "Base", "Base", "Wall"}))
        << "everything expanded: every row, in the order of the levels";
    if (numbering) {
        EXPECT_EQ(column(*preview->table(), 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Numbering, HierarchyLevels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithNumbers" : "WithoutNumbers"; });

TEST_F(HierarchicalView, CollapseAllLeavesOneRowPerGroupMarkedAndInThePdf)
{
    onHierarchy([](QTreeWidget& tree) {
        auto* dialog = tree.window();
        click(dialog->findChild<QPushButton*>(QStringLiteral("collapseButton")));
        EXPECT_FALSE(tree.topLevelItem(2)->isExpanded());
    });
    std::unique_ptr<ReportVisualizerDialog> preview = previewOfRows(true);
    const reporting::reporting_table_widget& table = *preview->table();
    EXPECT_EQ(column(table, 3), (QStringList{"Loose one", "Loose two", "Panel", "Panel"}));
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2", "3", "4"}));
    QList<int> marked;
    for (const QModelIndex& cell : preview->view()->markedCells) {
        EXPECT_EQ(cell.column(), 0) << "the # cell is marked";
        marked << cell.row();
    }
    EXPECT_EQ(marked, QList<int>{3}) << "only the collapsed group of Base";

    m_prompt->files = {path("groups.pdf")};
    preview->onExportPDF();
    const QString text = pdfPages(path("groups.pdf")).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains("Panel")) << text.toStdString();
    EXPECT_TRUE(text.contains("Loose two"));
    EXPECT_FALSE(text.contains("Stile"));
    EXPECT_FALSE(text.contains("Front"));
}

TEST_F(HierarchicalView, TheButtonRunsItAgainOnTheTreeAsLeft)
{
    onHierarchy([](QTreeWidget& tree) { tree.topLevelItem(2)->setExpanded(false); });
    std::unique_ptr<ReportVisualizerDialog> preview = previewOfRows(false);
    ASSERT_EQ(preview->table()->rowCount(), 1 + 4) << "the labels and the four top-level rows";

    bool stillCollapsed = false;
    onHierarchy([&](QTreeWidget& tree) {
        stillCollapsed = !tree.topLevelItem(2)->isExpanded();
        click(tree.window()->findChild<QPushButton*>(QStringLiteral("expandButton")));
    });
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    click(preview->findChild<QPushButton*>(QStringLiteral("showHierarchicalViewButton")));
    EXPECT_EQ(m_hierarchyRuns, 2);
    EXPECT_TRUE(stillCollapsed);
    EXPECT_EQ(preview->table()->rowCount(), 7);
}

TEST_F(HierarchicalView, ClosingWithoutOkShowsNoPreview)
{
    onHierarchy([](QTreeWidget&) {}, "none");
    std::unique_ptr<ReportVisualizerDialog> preview = previewOfRows(false);
    EXPECT_TRUE(preview->hierarchicalViewCancelled());
}

TEST_F(HierarchicalView, GenerateWithoutSortFieldsGoesThroughTheHierarchy)
{
    open();
    select({"Assembly", "Part Name"});
    int previews = 0;
    onModal([&](QDialog& dialog) {
        if (qobject_cast<ReportHierarchicalViewDialog*>(&dialog)) {
            ++m_hierarchyRuns;
            m_hierarchyTitle = dialog.windowTitle();
            return int(QDialog::Accepted);
        }
        ++previews;
        return int(QDialog::Rejected);
    });
    click(ui().generateButton);
    EXPECT_EQ(m_hierarchyRuns, 1);
    EXPECT_EQ(m_hierarchyTitle, QStringLiteral("Shrink/expand rows before generating a preview"));
    EXPECT_EQ(previews, 1);

    choose(ui().sortFieldCbox[0], "Part Name");
    click(ui().generateButton);
    EXPECT_EQ(m_hierarchyRuns, 1) << "an ordered report is not regrouped";
    EXPECT_EQ(previews, 2);
}

TEST_F(HierarchicalView, CancellingTheHierarchyOfGenerateShowsNoPreview)
{
    open();
    select({"Assembly", "Part Name"});
    int previews = 0;
    onModal([&](QDialog& dialog) {
        if (qobject_cast<ReportHierarchicalViewDialog*>(&dialog))
            return int(QDialog::Rejected);
        ++previews;
        return int(QDialog::Rejected);
    });
    click(ui().generateButton);
    EXPECT_EQ(previews, 0);
}

// The three level columns of kRows, then as many more as a parts list has.
const char* const kWideRows =
    "SELECT 'Base' AS \"Assembly\", 'Door' AS \"Sub-assembly\", 'Panel' AS \"Part Name\","
    " 'Sheet Goods' AS \"Material Type\", 'Birch ply' AS \"Material Name\", 600 AS \"Length\", 400 AS \"Width\","
    " 18 AS \"Thickness\", 'Oak band' AS \"Edge Banding Top\", '' AS \"Edge Banding Bottom\","
    " '' AS \"Edge Banding Left\", '' AS \"Edge Banding Right\", 'Grain up' AS \"Notes\","
    " 12.5 AS \"Cost per Unit\", 1 AS \"Quantity\""
    " UNION ALL SELECT 'Wall', 'Door', 'Stile', 'Solid Lumber', 'Oak', 700, 50, 20, '', '', '', '', '', 3, 2";

// Every column is at least as wide as its title needs; a few columns still fill the width.
TEST_F(HierarchicalView, ColumnsAreWideEnoughForTheirTitlesAndFewFillTheWidth)
{
    for (const char* rows : {kRows, kWideRows}) {
        SCOPED_TRACE(rows == kRows ? "three columns" : "fifteen columns");
        int columns = 0;
        int spread = 0;
        int viewport = 0;
        QStringList cut;
        onHierarchy([&](QTreeWidget& tree) {
            const QHeaderView& header = *tree.header();
            columns = tree.columnCount();
            viewport = tree.viewport()->width();
            for (int c = 0; c < columns; ++c) {
                spread += header.sectionSize(c);
                const QString title = tree.headerItem()->text(c);
                if (header.sectionSize(c) < header.fontMetrics().horizontalAdvance(title))
                    cut << title;
            }
        });
        std::unique_ptr<ReportVisualizerDialog> preview = previewOfRows(false, rows);
        EXPECT_EQ(m_hierarchyRuns, 1);
        m_hierarchyRuns = 0;
        EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
        if (rows == kRows) {
            EXPECT_EQ(columns, 3);
            EXPECT_EQ(spread, viewport) << "stretched to the width";
        } else {
            EXPECT_EQ(columns, 15);
            EXPECT_GT(spread, viewport) << "scrolls sideways";
        }
    }
}

} // namespace
} // namespace preview_test
