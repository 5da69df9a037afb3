/*
 * Runs the table helpers and widgets on real Qt objects and checks the cell order, text and counts
 * they leave behind. The fixture's fill() lays out rows of sortable items, sortBy() sets the
 * header's sort indicator and then calls the sort, and texts() reads the order back from the top
 * row down. SortByColumn takes no order argument, so the indicator has to be set before the call.
 * Cases that compare two items call operator< directly and sort nothing. The two other widgets are
 * built afresh in each of their tests.
 */
#include "Widgets/PVTableWidget.h"
#include "Widgets/QTableWidgetUtility.h"
#include "Widgets/WallTableEditWidget.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QTableWidgetUtility::QTableWidgetSortableItem;

namespace
{
struct Row
{
    // Given to the item apart from its text, so a test can set number and text against each other.
    double key;
    const char* text;
};

// A one-column table of sortable items.
class SortableTable : public ::testing::Test
{
protected:
    void fill(const std::vector<Row>& rows)
    {
        table.setColumnCount(1);
        table.setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < table.rowCount(); ++row) {
            // The table owns the item once setItem has taken it, so nothing here deletes it.
            auto item = new QTableWidgetSortableItem(rows[row].key);
            item->setText(QString::fromUtf8(rows[row].text));
            table.setItem(row, 0, item);
        }
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (int row = 0; row < table.rowCount(); ++row)
            result.push_back(table.item(row, 0) ? table.item(row, 0)->text().toStdString() : "<none>");
        return result;
    }

    void sortBy(Qt::SortOrder order)
    {
        table.horizontalHeader()->setSortIndicator(0, order);
        // The last argument tells whether the bottom row is held in place; here every row takes
        // part.
        QTableWidgetUtility::SortByColumn(&table, 0, false);
    }

    QTableWidget table;
};

using Texts = std::vector<std::string>;

TEST_F(SortableTable, NumericKeysOrderTheRowsWhateverTheirTexts)
{
    // By text the ascending order would be hundred, nine, ten, and by the digits 10 and 100 would
    // come before 9. The expected 9, 10, 100 comes from comparing the keys as numbers.
    fill({{10, "ten"}, {9, "nine"}, {100, "hundred"}});
    sortBy(Qt::AscendingOrder);
    EXPECT_EQ(texts(), (Texts{"nine", "ten", "hundred"}));
    sortBy(Qt::DescendingOrder);
    EXPECT_EQ(texts(), (Texts{"hundred", "ten", "nine"}));
}

TEST_F(SortableTable, EqualKeysSortByUpperCasedTextThenByText)
{
    // With all keys equal the upper-cased texts are B, A and A, which puts "b" last. The tie
    // between "a" and "A" is left to the texts as written, where "A" comes first.
    fill({{1, "b"}, {1, "a"}, {1, "A"}});
    sortBy(Qt::AscendingOrder);
    EXPECT_EQ(texts(), (Texts{"A", "a", "b"}));
}

TEST_F(SortableTable, EmptyCellsSortByTheirWidgets)
{
    // Keys and texts are equal, so the values of the spin boxes, 5 above 3, are all that can tell
    // the items apart.
    fill({{0, ""}, {0, ""}});
    auto five = new QSpinBox;
    five->setValue(5);
    auto three = new QSpinBox;
    three->setValue(3);
    table.setCellWidget(0, 0, five);
    table.setCellWidget(1, 0, three);
    // Both directions are checked, since a comparison that answered true for any pair would pass
    // the first check alone.
    EXPECT_TRUE(*table.item(1, 0) < *table.item(0, 0));
    EXPECT_FALSE(*table.item(0, 0) < *table.item(1, 0));
}

TEST_F(SortableTable, TickedEmptyCellSortsAfterAnUnticked)
{
    fill({{0, ""}, {0, ""}});
    // Keys and texts tie again and there are no cell widgets, which leaves the check state to
    // decide.
    table.item(0, 0)->setCheckState(Qt::Checked);
    table.item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(*table.item(1, 0) < *table.item(0, 0));
    EXPECT_FALSE(*table.item(0, 0) < *table.item(1, 0));
}

TEST_F(SortableTable, KeptLastRowStaysLastInBothOrders)
{
    // The key 0 of "new" would bring it to the top in ascending order, so that pass shows the row
    // is held. In descending order it would come last by its key anyway.
    fill({{3, "c"}, {1, "a"}, {2, "b"}, {0, "new"}});
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table.horizontalHeader()->setSortIndicator(0, order);
        QTableWidgetUtility::SortByColumn(&table, 0, true);
        EXPECT_EQ(texts().back(), "new") << order;
        // The sort must leave no true value under this role on the kept row. A role that was never
        // set passes too, as an invalid QVariant converts to false.
        EXPECT_FALSE(table.item(3, 0)->data(Qt::UserRole + 2).toBool());
    }
    // The descending pass ran last, so the keys read 3, 2, 1 above the kept row.
    EXPECT_EQ(texts(), (Texts{"c", "b", "a", "new"}));
}

TEST_F(SortableTable, KeepingALastRowWithoutItemChangesNothing)
{
    fill({{3, "c"}, {1, "a"}});
    // Adds a row but no item in it, so the sort is asked to keep a row that has nothing to mark.
    table.setRowCount(3);
    QTableWidgetUtility::SortByColumn(&table, 0, true);
    EXPECT_EQ(texts(), (Texts{"c", "a", "<none>"}));
}

TEST(PVTableWidget, ModelTextIsDecodedAsUtf8)
{
    PVTableWidget table;
    auto model = qobject_cast<QStandardItemModel*>(table.model());
    // The cells must exist before text is set or an index is asked for, so the size is given to
    // the model first.
    model->setRowCount(2);
    model->setColumnCount(1);
    // In UTF-8 the "ö" is two bytes; read as Latin-1 it would come out as two wrong characters.
    table.setData(0, 0, std::string("Eiche geölt"), Qt::DisplayRole);
    table.setData(1, 0, std::string("橡木"), Qt::DisplayRole);
    EXPECT_EQ(model->index(0, 0).data().toString(), QString::fromUtf8("Eiche geölt"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QString::fromUtf8("橡木"));
}

TEST(PVTableWidget, SortsByTheKeyRoleFromTheHeader)
{
    PVTableWidget table;
    table.setHorizontalHeaderLabels({"Name"});
    // The keys run against the texts: ascending keys 1, 2, 3 give c, b, a, while sorting by text
    // would give a, b, c.
    const std::vector<std::pair<const char*, int>> rows = {{"b", 2}, {"c", 1}, {"a", 3}};
    for (int row = 0; row < 3; ++row) {
        auto item = new QStandardItem(QString::fromLatin1(rows[row].first));
        item->setData(rows[row].second, Qt::UserRole + 1);
        table.setItem(row, 0, item);
    }
    // Sorting starts after the rows are in, so the row numbers used in the loop cannot shift while
    // it fills the table.
    table.setSortingEnabled(true);
    auto column = [&table] {
        QStringList texts;
        for (int row = 0; row < 3; ++row)
            texts << table.model()->index(row, 0).data().toString();
        return texts;
    };
    table.horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_EQ(column(), (QStringList{"c", "b", "a"}));
    table.horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    EXPECT_EQ(column(), (QStringList{"a", "b", "c"}));
}

TEST(PVTableWidget, ClearContentsRemovesRowsAndSignalsSelection)
{
    PVTableWidget table;
    table.setHorizontalHeaderLabels({"Name"});
    table.setItem(0, 0, new QStandardItem("one"));
    table.setItem(1, 0, new QStandardItem("two"));
    int selections = 0;
    QObject::connect(&table, &PVTableWidget::itemSelectionChanged, [&] { ++selections; });
    table.selectRow(1);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(table.selectedItems().size(), 1);
    table.clearContents();
    EXPECT_EQ(table.model()->rowCount(), 0);
    // Clearing takes the rows but leaves the column.
    EXPECT_EQ(table.model()->columnCount(), 1);
    // A second clear finds no rows and must leave the table empty as before.
    table.clearContents();
    EXPECT_EQ(table.model()->rowCount(), 0);
}

TEST(WallTableEditWidget, HoldsWidthAndDepthWithinTheirMaxima)
{
    WallTableEditWidget editor;
    editor.setMaxWidth(5000);
    editor.setMaxDepth(300);
    editor.setWidthValue(2400);
    // 450 is over the maximum of 300 and is held at 300, while the width of 2400 lies under its
    // 5000 and stays as given.
    editor.setDepthValue(450);
    EXPECT_EQ(editor.getWidthValue(), 2400);
    EXPECT_EQ(editor.getDepthValue(), 300);
    EXPECT_EQ(editor.objectName(), "WallTableEditWidgetClass");
}
}
