// The stock table's column filters: the state over the stored sizes, the popup driven by
// clicks, and the dialog's red headers, in a temporary settings store.

#include "StockFixture.h"

#include "Materials/MaterialSizeVisibilityFilter.h"
#include "ui/materials/MaterialSizeFilterWidget.h"
#include "ui/materials/StockSetupDialog.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace
{
class ColumnFilter : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        openProject(0);
        oak = material("Oak");
        ash = material("Ash");
    }

    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text() + (list.item(row)->checkState() == Qt::Checked ? "+" : "-");
        return texts;
    }

    static void toggle(QListWidget& list, int row)
    {
        QListWidgetItem* item = list.item(row);
        list.setCurrentItem(item);
        const QRect box = list.visualItemRect(item);
        // The check box sits at the left of the entry.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    }

    int oak = 0;
    int ash = 0;
};

TEST_F(ColumnFilter, EqualTextsFormOneEntryWithSixSignificantDigits)
{
    storeSize(oak, 2440, 1220, 18);
    storeSize(ash, 2440, 600, 18);
    storeSize(oak, 1219.20001, 600, 18);
    storeSize(oak, 1234567, 600, 18);
    storeSize(oak, 99, 600, 18, 1);
    MaterialSizeVisibilityFilter filter;
    MaterialSizeFilterWidget popup(&filter, nullptr);
    popup.fillList(eMatColWidth);
    EXPECT_EQ(entries(*popup.list()), (QStringList{"(Select All)+", "1.23457e+06+", "1219.2+", "2440+"}))
        << "the imperial size takes no part";
    popup.fillList(eMatColGrain);
    EXPECT_EQ(entries(*popup.list()), (QStringList{"(Select All)+", "Length+"}));
    popup.fillList(eMatColName);
    EXPECT_EQ(entries(*popup.list()), (QStringList{"(Select All)+", "Ash+", "Oak+"}));
}

TEST_F(ColumnFilter, SelectAllFollowsTheEntriesAndTheEntriesFollowIt)
{
    storeSize(oak, 2440, 1220, 18);
    storeSize(ash, 2440, 600, 18);
    MaterialSizeVisibilityFilter filter;
    MaterialSizeFilterWidget popup(&filter, nullptr);
    popup.show();
    popup.fillList(eMatColName);
    QListWidget& list = *popup.list();
    toggle(list, 1);
    EXPECT_EQ(entries(list), (QStringList{"(Select All)-", "Ash-", "Oak+"}));
    toggle(list, 1);
    EXPECT_EQ(entries(list), (QStringList{"(Select All)+", "Ash+", "Oak+"}));
    toggle(list, 0);
    EXPECT_EQ(entries(list), (QStringList{"(Select All)-", "Ash-", "Oak-"}));
    toggle(list, 0);
    EXPECT_EQ(entries(list), (QStringList{"(Select All)+", "Ash+", "Oak+"}));
}

TEST_F(ColumnFilter, AHiddenSizeStaysHiddenWhateverOtherColumnsSay)
{
    const int wide = storeSize(oak, 2440, 1220, 18);
    const int narrow = storeSize(ash, 600, 1220, 18);
    MaterialSizeVisibilityFilter filter;
    filter.reload(eMatColWidth);
    filter.setMaterialGroupVisible("2440", false);
    filter.reload(eMatColName);
    filter.setMaterialGroupVisible("Oak", true);
    EXPECT_FALSE(filter.isMaterialVisible(wide));
    EXPECT_TRUE(filter.isMaterialVisible(narrow));
    EXPECT_TRUE(filter.isColumnFiltered(eMatColWidth));
    EXPECT_FALSE(filter.isColumnFiltered(eMatColName));
    EXPECT_FALSE(filter.isColumnFiltered(StockSetupDialog::ColNotes));
    filter.reload(eMatColWidth);
    filter.setMaterialGroupVisible("2440", true);
    EXPECT_TRUE(filter.isMaterialVisible(wide));
}

TEST_F(ColumnFilter, ApplyHidesRowsAndReddensTheHeaderUntilTheFiltersAreCleared)
{
    storeSize(oak, 2440, 1220, 18);
    storeSize(ash, 600, 1220, 18);
    {
        StockSetupDialog dialog;
        dialog.show();
        QHeaderView* header = dialog.table()->horizontalHeader();
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(StockSetupDialog::ColNotes) + 5, 5));
        EXPECT_FALSE(dialog.filterWidget()->isVisible()) << "Notes cannot be filtered";
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(StockSetupDialog::ColWidth) + 5, 5));
        MaterialSizeFilterWidget* popup = dialog.filterWidget();
        ASSERT_TRUE(popup->isVisible());
        ASSERT_EQ(entries(*popup->list()), (QStringList{"(Select All)+", "2440+", "600+"}));
        toggle(*popup->list(), 1);
        QTest::mouseClick(popup->applyButton(), Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        ASSERT_EQ(dialog.table()->rowCount(), 2) << "one size and the new-size row";
        EXPECT_EQ(dialog.table()->horizontalHeaderItem(StockSetupDialog::ColWidth)->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(dialog.table()->horizontalHeaderItem(StockSetupDialog::ColMaterial)->foreground().color(),
                  QColor(Qt::darkBlue));
    }
    {
        StockSetupDialog reopened;
        EXPECT_EQ(reopened.table()->rowCount(), 2) << "kept for the next opening";
        EXPECT_EQ(reopened.table()->horizontalHeaderItem(StockSetupDialog::ColWidth)->foreground().color(),
                  QColor(Qt::red));
    }
    MaterialSizeVisibilityFilter::clearSavedValues();
    StockSetupDialog afterLayout;
    EXPECT_EQ(afterLayout.table()->rowCount(), 3);
}

TEST_F(ColumnFilter, CancelChangesNothing)
{
    const int wide = storeSize(oak, 2440, 1220, 18);
    MaterialSizeVisibilityFilter filter;
    MaterialSizeFilterWidget popup(&filter, nullptr);
    popup.show();
    popup.fillList(eMatColWidth);
    toggle(*popup.list(), 1);
    QTest::mouseClick(popup.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(filter.isMaterialVisible(wide));
    popup.fillList(eMatColWidth);
    EXPECT_EQ(entries(*popup.list()), (QStringList{"(Select All)+", "2440+"}));
}
} // namespace
