// The cell helpers of the item-model table: what each cell shows, carries and sorts by.

#include "Widgets/PVTableWidget.h"
#include "Widgets/PVTableWidgetUtility.h"

#include <QDate>
#include <QPixmap>
#include <QStandardItem>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One helper call and what its cell must hold. Each fill writes to row 0, column 1 with record id
// 42, the place and id the test body reads back.
struct CellRow
{
    const char* name;
    std::function<QStandardItem*(PVTableWidget*)> fill;
    QString display;
    // Compared with the data under Qt::UserRole + 1, which is kept apart from the shown text so
    // that a cell can sort by something other than what it displays.
    QVariant sortKey;
    bool editable;
};

class Cells : public ::testing::TestWithParam<CellRow>
{
};

TEST_P(Cells, ShowCarryAndSortAsTheirKind)
{
    PVTableWidget table;
    QStandardItem* item = GetParam().fill(&table);
    // The data is read through the model, which also proves that the helper put the item in the
    // requested cell; the flags are read from the returned item.
    const QModelIndex cell = table.model()->index(0, 1);
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), GetParam().display);
    EXPECT_EQ(cell.data(Qt::UserRole).toInt(), 42) << "the record id";
    EXPECT_EQ(cell.data(Qt::UserRole + 1), GetParam().sortKey);
    EXPECT_EQ(item->isEditable(), GetParam().editable);
    EXPECT_TRUE(item->isSelectable());
    EXPECT_TRUE(item->isEnabled());
}

// Shown text and sort key differ on purpose in most kinds: "Kitchen" sorts as "kitchen", and
// 1234.5678 is shown with six significant digits as 1234.57 but sorts by its full value.
INSTANTIATE_TEST_SUITE_P(
    Helpers, Cells,
    ::testing::Values(
        CellRow{"Text",
                [](PVTableWidget* t) { return PVTableWidgetUtility::setTextItem(t, 0, 1, "Oak", 42, 7.5); },
                "Oak", 7.5, true},
        CellRow{"ReadonlyTextSortsLowerCased",
                [](PVTableWidget* t) { return PVTableWidgetUtility::setTextItemReadonly(t, 0, 1, QString("Kitchen"), 42); },
                "Kitchen", QString("kitchen"), false},
        CellRow{"ModelTextIsUtf8",
                [](PVTableWidget* t) {
                    // The literal is split because a hex escape takes in as many hex digits as
                    // follow, and the C of "CHE" is one.
                    return PVTableWidgetUtility::setTextItemReadonly(t, 0, 1, std::string("K\xc3\x9c" "CHE"), 42);
                },
                QString::fromUtf8("K\xc3\x9c" "CHE"), QString::fromUtf8("k\xc3\xbc" "che"), false},
        CellRow{"Date",
                [](PVTableWidget* t) { return PVTableWidgetUtility::setDateItem(t, 0, 1, QDate(2021, 3, 4), 42); },
                "03/04/2021", QDate(2021, 3, 4), false},
        CellRow{"NumberWithSixDigits",
                [](PVTableWidget* t) { return PVTableWidgetUtility::setNumberItem(t, 0, 1, 1234.5678, 42); },
                "1234.57", 1234.5678, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty pixmap must leave the decoration unset, yet its cell still carries the record id 43.
TEST(ImageCell, ShowsThePictureAsIconAndHasNoSortKey)
{
    PVTableWidget table;
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    PVTableWidgetUtility::setImageItem(&table, 0, 0, picture, 42);
    PVTableWidgetUtility::setImageItem(&table, 1, 0, QPixmap(), 43);
    EXPECT_FALSE(table.model()->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(table.model()->index(1, 0).data(Qt::DecorationRole).isNull()) << "no icon for an empty picture";
    EXPECT_FALSE(table.model()->index(0, 0).data(Qt::UserRole + 1).isValid());
    EXPECT_EQ(table.model()->index(1, 0).data(Qt::UserRole).toInt(), 43);
}

// As text, "03/04/2021" comes before "12/31/2020"; as dates, the order is reversed. Finding the
// 2020 date in the first row after an ascending sort shows that the date was the key.
TEST(DateCells, SortByTheDateNotTheirText)
{
    PVTableWidget table;
    PVTableWidgetUtility::setDateItem(&table, 0, 0, QDate(2021, 3, 4), 1);
    PVTableWidgetUtility::setDateItem(&table, 1, 0, QDate(2020, 12, 31), 2);
    table.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(table.model()->index(0, 0).data().toString(), "12/31/2020");
}
}
