// The optimizer's "Add Material Size" through the program's own material dialogs: the size a
// user enters in the real stock sizes dialog is what the rebuilt material groups offer.

#include "../materialgroups/MaterialGroupsFixture.h"

#include "ShownLengths.h"
#include "SpinBoxTyping.h"

#include "Application/ProgramMaterialDialogs.h"
#include "Widgets/CalculatorSpinBox.h"
#include "ui/materials/StockSetupDialog.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
// Runs the optimizer widget with the program's real dialogs. They keep stock sizes in the one
// Config instance shared by the process, so the sizes found there are set aside before each test
// and put back after it.
class StockSizesForTheOptimizer : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        Config* config = Config::instance();
        m_kept = config->m_sizes;
        // Starting with no stored sizes lets a test expect exactly one entry after adding one.
        config->m_sizes.clear();
        config->m_currencies = {"USD", "EUR"};
        // Both paths point into a temporary folder, so whatever is written there during a test
        // disappears with it and does not reach a real configuration.
        config->m_configFilePath = m_folder.filePath("PV_V21.config");
        config->m_currenciesFilePath = m_folder.filePath("PV_V21_add.config");
        dialogs = std::make_unique<ProgramMaterialDialogs>();
    }

    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the dialogs go first, then the sizes return,
        // then the base cleans up.
        dialogs.reset();
        Config::instance()->m_sizes = m_kept;
        MaterialGroups::TearDown();
    }

    // Tells a misfit by the marker stored in the item's data, so it does not depend on how the row
    // is painted.
    static bool red(const QTreeWidgetItem* board)
    {
        return board->data(Col::kFixSizes, OptimizationColumns::kFixMarkerRole).toInt()
               == OptimizationColumns::kDoesNotFit;
    }

    // The stock dialog, once it runs: the new-size row (preset with the board's material and
    // thickness) filled as a user does, added, and OK.
    void enterSizeWhenTheStockDialogOpens(const QString& width, const QString& length, const QString& supplier,
                                          const QString& cost, const QString& currency)
    {
        // Must be called before the click that opens the dialog. That click does not return while
        // the modal dialog runs, so this work waits for the dialog's own event loop; everything is
        // captured by value because the arguments are gone by then.
        QTimer::singleShot(0, [=] {
            auto* stock = qobject_cast<StockSetupDialog*>(QApplication::activeModalWidget());
            // A failed assertion leaves just this handler, not the test, which is why the tests
            // check stockDialogOpened afterwards.
            ASSERT_NE(stock, nullptr) << "the real stock sizes dialog opens";
            stockDialogOpened = true;
            QTableWidget* table = stock->table();
            // The new-size row is the last one. Its number is taken before the add button is
            // pressed, since adding may change the row count.
            const int row = table->rowCount() - 1;
            const auto cell = [table, row](int column) { return table->cellWidget(row, column); };
            // Read before anything is typed, and kept as text, so that a test can compare what the
            // user would see.
            if (auto* thickness = qobject_cast<QAbstractSpinBox*>(cell(StockSetupDialog::ColThickness)))
                presetThickness = thickness->text();
            commit(*dynamic_cast<CalculatorSpinBox*>(cell(StockSetupDialog::ColWidth)), width);
            commit(*dynamic_cast<CalculatorSpinBox*>(cell(StockSetupDialog::ColLength)), length);
            auto* supplierEdit = qobject_cast<QLineEdit*>(cell(StockSetupDialog::ColSupplier));
            supplierEdit->setFocus();
            QTest::keyClicks(supplierEdit, supplier);
            commit(*dynamic_cast<CalculatorSpinBox*>(cell(StockSetupDialog::ColCostPerUnit)), cost);
            auto* currencies = qobject_cast<QComboBox*>(cell(StockSetupDialog::ColCurrency));
            // Looked up by the code stored with the entry, not by its visible label. A currency
            // that is not in the list gives -1 and would leave nothing selected, so it must be one
            // of those set in SetUp.
            currencies->setCurrentIndex(currencies->findData(currency));
            // Two steps: the row's own button adds the size, then OK closes the dialog and keeps
            // it.
            QTest::mouseClick(qobject_cast<QPushButton*>(cell(StockSetupDialog::ColAddDelete)), Qt::LeftButton);
            QTest::mouseClick(stock->form().btnOk, Qt::LeftButton);
        });
    }

    std::unique_ptr<ProgramMaterialDialogs> dialogs;
    bool stockDialogOpened = false;
    QString presetThickness;

private:
    QTemporaryDir m_folder;
    std::map<int, HeightWidth> m_kept;
};

TEST_F(StockSizesForTheOptimizer, ASizeAddedInTheStockDialogIsOfferedAndProposed)
{
    const int ply = material("Birch ply", 1, 1220, 2440, 18);
    board("Long", ply, 3000, 600, 18);
    build();
    // The board is longer than either side of the sheet, so turning it would not help, and one
    // such board is enough to keep OK disabled.
    ASSERT_TRUE(red(boardItem("Long"))) << "3000 mm is longer than 1220 x 2440";
    EXPECT_FALSE(widget->isOkEnabled());
    ASSERT_NE(conflictsDialog(), nullptr);
    ASSERT_TRUE(conflictsDialog()->isVisible());

    enterSizeWhenTheStockDialogOpens("1220", "3050", "Acme", "55.00", "EUR");
    // Returns once the stock dialog has closed and the groups are rebuilt, so the checks can
    // follow directly.
    QTest::mouseClick(conflictsDialog()->findChild<QPushButton*>("addMatSizeBtn"), Qt::LeftButton);

    EXPECT_TRUE(stockDialogOpened);
    ASSERT_EQ(Config::instance()->m_sizes.size(), 1u) << "the dialog's OK kept the size";
    // Looked up after the click because the rebuild may replace the tree's items and their combo
    // boxes.
    QComboBox* sizes = comboOf(group("Birch ply"));
    ASSERT_NE(sizes, nullptr);
    ASSERT_GE(sizes->currentIndex(), 0);
    const std::map<int, HeightWidth> table = Config::instance()->SizesTable();
    // The combo's data is the size's id, the key in this table. The check above for a current
    // entry matters, since without one there is no id to look up.
    const HeightWidth& proposed = table.at(sizes->currentData().toInt());
    EXPECT_EQ(proposed.width, 1220.0);
    EXPECT_EQ(proposed.height, 3050.0);
    EXPECT_EQ(proposed.supplier, "Acme");
    EXPECT_EQ(proposed.costPerUnit, 55.0f);
    EXPECT_EQ(proposed.currency, "EUR");
    // One entry is the new 1220 x 3050, the other the material's own 1220 x 2440, which is offered
    // without being among the stored sizes.
    EXPECT_EQ(sizes->count(), 2) << "the material's own size is still offered";
    EXPECT_FALSE(red(boardItem("Long")));
    EXPECT_TRUE(widget->isOkEnabled());
}

// An inch project cutting a sheet kept in millimetres: the new stock size's row shows the part's
// converted thickness as its field reads it back, and the size entered there is offered named
// as its fields read it back.
TEST_F(StockSizesForTheOptimizer, AnInchProjectsNewSizeReadsBackAsEntered)
{
    project->setUnits(eUnits::eImperial);
    // The sheet stays in millimetres while the project is in inches: 2440 mm is about 96.06 in, so
    // the 120 in board does not fit. The board's thickness is converted by hand, 18 / 25.4 or
    // about 0.709 in, to match the sheet's 18 mm.
    const int ply = material("Birch ply", 1, 1220, 2440, 18, 2, eUnits::eMetric);
    const double thickness = 18 / 25.4;
    board("Long", ply, 120, 20, thickness);
    build();
    ASSERT_TRUE(red(boardItem("Long"))) << "120 in is longer than 2440 mm";
    ASSERT_NE(conflictsDialog(), nullptr);

    enterSizeWhenTheStockDialogOpens("48 1/32", "120 1/2", "Acme", "55.00", "EUR");
    QTest::mouseClick(conflictsDialog()->findChild<QPushButton*>("addMatSizeBtn"), Qt::LeftButton);

    ASSERT_TRUE(stockDialogOpened);
    // The converted thickness has no exact short form, so the field's text is compared as a shown
    // length and not as an equal number.
    expectShownLength(presetThickness, thickness, true, "the new size's thickness");
    QComboBox* sizes = comboOf(group("Birch ply"));
    ASSERT_NE(sizes, nullptr);
    ASSERT_GE(sizes->currentIndex(), 0);
    const HeightWidth& proposed = Config::instance()->SizesTable().at(sizes->currentData().toInt());
    // Exact comparison works here because 1/32 and 1/2 are powers of two: 48.03125 and 120.5 are
    // stored without rounding.
    EXPECT_EQ(proposed.width, 48 + 1.0 / 32);
    EXPECT_EQ(proposed.height, 120.5);
    // Splits the label at its W, xL and xT marks, so that each part can be compared with the
    // matching value of the proposed size.
    static const QRegularExpression label(QStringLiteral("^W(.+)xL(.+)xT(.+)$"));
    const QRegularExpressionMatch named = label.match(sizes->currentText());
    ASSERT_TRUE(named.hasMatch()) << sizes->currentText().toStdString();
    expectShownLength(named.captured(1), proposed.width, true, "offered width");
    expectShownLength(named.captured(2), proposed.height, true, "offered length");
    expectShownLength(named.captured(3), proposed.thickness, true, "offered thickness");
    EXPECT_FALSE(red(boardItem("Long")));
}

} // namespace
