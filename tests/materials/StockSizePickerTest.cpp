// The stock-size combo box and its picker over the sizes of the current model's materials.

#include "StockFixture.h"

#include "ui/materials/MaterialSizeComboBox.h"
#include "ui/materials/MaterialSizePickerWidget.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTableWidget>

namespace
{
class SizePicker : public StockFixture
{
protected:
    // A material with a stock size and cost; its key in the model's list is the size id. Its
    // database id.
    int stock(const char* name, double cost, int units = 1)
    {
        CMaterial stored;
        stored.setName(name);
        stored.setWidth(48);
        stored.setLength(96);
        stored.setThickness(0.75);
        stored.setUnits(units);
        stored.setCostPerUnit(cost);
        EXPECT_TRUE(persistence::insertMaterial(stored));
        controller->accessModel()->loadTextures();
        return stored.getId();
    }

    static QStringList row(const QTableWidget& table, int row)
    {
        QStringList texts;
        for (int column = 0; column < table.columnCount(); ++column)
            texts << table.item(row, column)->text();
        return texts;
    }
};

TEST_F(SizePicker, ListsTheReferenceWithItsCostsInTwoDecimals)
{
    stock("Oak", 12.5);
    stock("Ash", 0);
    MaterialSizePickerWidget picker;
    picker.loadSimilarSizes(0);
    ASSERT_EQ(picker.table()->rowCount(), 1);
    // The material's own size costs in the default currency.
    EXPECT_EQ(row(*picker.table(), 0), (QStringList{"", "12.50", "0.00", "USD", ""}));
    EXPECT_TRUE(picker.table()->item(0, 0)->isSelected());
    picker.loadSimilarSizes(1);
    EXPECT_EQ(row(*picker.table(), 0), (QStringList{"", "0.00", "0.00", "USD", ""}));
}

// Every size comes in the project's units; converted ones are the same size within 0.001
// (48 in is 1219.1999999999998 mm).
TEST_F(SizePicker, SizesKeptInOtherUnitsAreListedBesideTheSameSize)
{
    openProject(0);
    const int materialId = stock("Oak", 1, 1);
    const int acme = Config::instance()->AddSize(materialId, 48, 96, 0.75, 2, "Acme", 1, 55, 0, "EUR", true, "", false);
    const int yard =
        Config::instance()->AddSize(materialId, 1219.2, 2438.4, 19.05, 2, "Yard", 0, 50, 0, "USD", true, "", false);
    MaterialSizePickerWidget picker;
    picker.loadSimilarSizes(Config::kStoredSizeKeyBase + acme);
    ASSERT_EQ(picker.table()->rowCount(), 3) << "the material's own size, Acme's and Yard's";
    EXPECT_EQ(row(*picker.table(), 1), (QStringList{"Acme", "55.00", "0.00", "EUR", ""}));
    EXPECT_EQ(row(*picker.table(), 2), (QStringList{"Yard", "50.00", "0.00", "USD", ""}));
    EXPECT_TRUE(picker.table()->item(1, 0)->isSelected()) << "the reference's own row";
    EXPECT_EQ(picker.table()->item(2, 0)->data(Qt::UserRole).toInt(), Config::kStoredSizeKeyBase + yard);
}

TEST_F(SizePicker, AnUnknownIdListsNothingAndLeavesTheRecordAlone)
{
    stock("Oak", 12.5);
    MaterialSizeComboBox combo;
    combo.loadSimilarSizes(7);
    EXPECT_EQ(combo.picker()->table()->rowCount(), 0);
    HeightWidth size;
    size.supplier = "kept";
    EXPECT_EQ(combo.getCurrentSize(size), 7);
    EXPECT_EQ(size.supplier, "kept");
    combo.loadSimilarSizes(0);
    EXPECT_EQ(combo.getCurrentSize(size), 0);
    EXPECT_EQ(size.costPerUnit, 12.5f);
}

TEST_F(SizePicker, SetCurrentSizeAnnouncesIndexZeroOnce)
{
    MaterialSizeComboBox combo;
    combo.addItem("old");
    combo.addItem("older");
    QSignalSpy changes(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    combo.setCurrentSize("Acme", 3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 0);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentText(), "Acme");
}

TEST_F(SizePicker, OpeningShowsThePickerBelowAndAClickPicksTheRow)
{
    stock("Oak", 12.5);
    QWidget host;
    auto* combo = new MaterialSizeComboBox(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    combo->loadSimilarSizes(0);
    QSignalSpy picked(combo, &MaterialSizeComboBox::matSizeSelected);
    QTest::mouseClick(combo, Qt::LeftButton);
    MaterialSizePickerWidget* picker = combo->picker();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_FALSE(combo->view()->isVisible()) << "never the standard list";
    EXPECT_EQ(picker->pos(), combo->mapToGlobal(QPoint(0, combo->frameGeometry().height())));
    QTableWidget* table = picker->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 3)).center());
    EXPECT_FALSE(picker->isVisible());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(1).toInt(), 0);
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentText(), "");
}
} // namespace
