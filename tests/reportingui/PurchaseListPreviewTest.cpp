#include "BirchSheets.h"
#include "LengthEntries.h"
#include "PreviewFixture.h"
#include "ShownLengths.h"

#include "Model/CMaterial.h"
#include "Shell/Config.h"
#include "Model/CModel.h"
#include "Model/ModelEnvironment.h"
#include "Reporting/CReportTableProvider.h"
#include "Reporting/fixed_report_configuration.h"
#include "Reporting/purchase_list_report.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/table_print_view.h"
#include "Reporting/ui/PurchaseReportItemDelegate.h"
#include "Reporting/ui/StockSizeComboHooks.h"
#include "Reporting/ui/report_type.h"
#include "Widgets/FractionSpinBox.h"
#include "optimizer/OptimizationResults.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

namespace preview_test {
namespace {

// Stands in for the materials forms' stock-size combo: its popup lists the sizes of the size
// table equal to a given one in material and dimensions; a click on a row picks that size.
class StandInStockSizeCombo : public QComboBox
{
    Q_OBJECT

public:
    // The picker is a child of the combo's parent, not of the combo, so that parent deletes it.
    explicit StandInStockSizeCombo(QWidget* parent)
        : QComboBox(parent)
        , m_picker(new QTableWidget(0, 1, parent))
    {
        // The popup flag makes the table a window of its own although it has a parent; tests can
        // wait for it to be exposed and click in it.
        m_picker->setWindowFlags(Qt::Popup);
        connect(m_picker, &QTableWidget::cellClicked, this, [this](int row, int) {
            const QTableWidgetItem* cell = m_picker->item(row, 0);
            // The new size is set before the signal goes out, so a slot that asks getCurrentSize()
            // gets the size just picked and not the one before.
            setCurrentSize(cell->text(), cell->data(Qt::UserRole).toInt());
            hidePopup();
            emit matSizeSelected(cell->text(), cell->data(Qt::UserRole).toInt());
        });
    }

    void showPopup() override
    {
        // The picker opens with its top left corner at the combo's bottom left, in screen
        // coordinates since it is a window.
        m_picker->move(mapToGlobal(QPoint(0, height())));
        m_picker->show();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        m_picker->hide();
    }

    // Remembers the id even when the table has no such size; the picker is then left empty. A
    // known size is listed itself too, as it equals itself.
    void loadSimilarSizes(int sizeId)
    {
        m_sizeId = sizeId;
        m_picker->setRowCount(0);
        // A local copy, so that the iterator found and the end it is compared with belong to one
        // map.
        const std::map<int, HeightWidth> sizes = Config::instance()->SizesTable();
        const auto reference = sizes.find(sizeId);
        if (reference == sizes.end())
            return;
        // The map runs by ascending id, which settles the order of the picker's rows; the tests
        // pick rows by number. The dimensions are compared exactly, without a tolerance, so a size
        // has to carry the very same values to be listed.
        for (const auto& [id, size] : sizes) {
            if (size.materialId != reference->second.materialId || size.width != reference->second.width ||
                size.height != reference->second.height || size.thickness != reference->second.thickness)
                continue;
            auto* cell = new QTableWidgetItem(size.supplier);
            // The id travels with the row, since two sizes may have the same supplier text; the
            // click handler reads it back from here.
            cell->setData(Qt::UserRole, id);
            m_picker->insertRow(m_picker->rowCount());
            m_picker->setItem(m_picker->rowCount() - 1, 0, cell);
        }
    }
    // Leaves the given text as the combo's one item, which makes it the current text. No signal of
    // a picked size is sent from here, only from a click in the picker.
    void setCurrentSize(const QString& text, int sizeId)
    {
        m_sizeId = sizeId;
        clear();
        addItem(text);
    }
    // Fills the size only if the table still has the id; otherwise the caller's size stays as it
    // was, while the id is returned all the same.
    int getCurrentSize(HeightWidth& size) const
    {
        const std::map<int, HeightWidth> sizes = Config::instance()->SizesTable();
        if (sizes.count(m_sizeId))
            size = sizes.at(m_sizeId);
        return m_sizeId;
    }
    QTableWidget* picker() const { return m_picker; }

signals:
    void matSizeSelected(const QString& text, int sizeId);

private:
    QTableWidget* m_picker;
    // No size until loadSimilarSizes() or setCurrentSize() names one.
    int m_sizeId = -1;
};

using reporting::ReportVisualizerDialog;

// Each test starts from three sheets at 40 a piece, already exported to the database, and with the
// combo hooks in place. The hooks are global to the program, so they are taken out again after
// each test.
class PurchaseListPreview : public PreviewFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: the export below needs its database.
        PreviewFixture::SetUp();
        // The later hooks cast without a check, so they rely on being handed combos that the first
        // one made.
        reporting::StockSizeComboHooks::install({
            [](QWidget* parent) -> QComboBox* { return new StandInStockSizeCombo(parent); },
            [](QComboBox* combo, int id) { static_cast<StandInStockSizeCombo*>(combo)->loadSimilarSizes(id); },
            [](QComboBox* combo, const QString& text, int id) {
                static_cast<StandInStockSizeCombo*>(combo)->setCurrentSize(text, id);
            },
            [](const QComboBox* combo, HeightWidth& size) {
                return static_cast<const StandInStockSizeCombo*>(combo)->getCurrentSize(size);
            },
        });
        // The volume cost of 2 differs from the 0 and 1 of the sizes picked later, so a total cost
        // per volume that was not rewritten shows up.
        OptimizationResults results = threeBirchSheets(40.0f);
        for (OptimizationGroup& sheet : results.sheetGroups) {
            sheet.stockSize.costPerVolume = 2.0f;
            sheet.stockSize.currency = "EUR";
        }
        const bool exported = reporting::CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get());
        ASSERT_TRUE(exported);
    }

    void TearDown() override
    {
        reporting::StockSizeComboHooks::install({});
        PreviewFixture::TearDown();
    }

    // The project's first material, looked up anew at each call. The key is an output that the
    // call requires and nobody here reads.
    IMaterial* material() const
    {
        int key = -1;
        return m_controller->accessModel()->getTextures().getElemByNumber(0, key);
    }

    // The texts of the one purchase row by column title, after the step has run in the preview.
    std::map<QString, QString> pickInPreview(const QStringList& columns,
                                            std::function<void(ReportVisualizerDialog&, StandInStockSizeCombo&)> step)
    {
        // A failed ASSERT inside the lambda leaves only the lambda. The map then stays empty, and
        // a caller's row.at() throws, which the test framework reports as a failure of that test.
        std::map<QString, QString> row;
        reporting::purchase_list_report report(m_database.get());
        preview(reporting::purchase_list_report_type, report,
                reporting::fixed_report_configuration("purchase", columns, {"Material name"}),
                [&](ReportVisualizerDialog& dialog) {
                    const reporting::reporting_table_widget& table = *dialog.table();
                    // Row 0 holds the column titles and row 1 the purchase, so two rows mean one
                    // purchase.
                    ASSERT_EQ(table.rowCount(), 2) << "three sheets of one size are one row";
                    const int supplier = columns.indexOf("Supplier");
                    // The cast doubles as a check that the cell's widget came from the hook
                    // installed in SetUp().
                    auto* combo =
                        qobject_cast<StandInStockSizeCombo*>(dialog.view()->indexWidget(table.model()->index(1, supplier)));
                    ASSERT_TRUE(combo) << "the supplier cell has its persistent combo";
                    EXPECT_EQ(combo->currentText(), QStringLiteral("Yard"));
                    step(dialog, *combo);
                    // Read after the step, while the dialog is still there. The key is used rather
                    // than the title, because a title can carry a unit: "Total volume (mm³)" is
                    // found under "Total volume". The hidden last column is read as well, and a
                    // cell without an item counts as empty.
                    for (int column = 0; column < table.columnCount(); ++column)
                        row[reporting::reporting_table_widget::column_key(table.model(), column)] =
                            table.item(1, column) ? table.item(1, column)->text() : "";
                });
        // If the preview did not open, the first message box says why, so its text goes into the
        // failure.
        EXPECT_EQ(m_shown, 1) << (m_prompt->boxes.empty() ? std::string() : m_prompt->boxes.front().text.toStdString());
        return row;
    }

    // Opens the picker and clicks its one row as a user would. The click is aimed at the middle of
    // the item, so the window has to be exposed and laid out first. A failed ASSERT ends only this
    // helper, not the test that called it.
    static void clickFirstSize(StandInStockSizeCombo& combo)
    {
        combo.showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.picker()));
        ASSERT_EQ(combo.picker()->rowCount(), 1) << "one size per material: the row's own";
        QTableWidget* picker = combo.picker();
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(picker->item(0, 0)).center());
    }
};

TEST_F(PurchaseListPreview, PickingTheSizeRewritesTheRowFromItsCurrentValues)
{
    const QStringList columns{"Material name", "Supplier", "Cost per unit", "Total units", "Total cost per unit",
                              "Total volume", "Total cost per vol"};
    // Filled inside the step, before the price changes, to compare with the row read afterwards.
    std::map<QString, QString> before;
    const std::map<QString, QString> row =
        pickInPreview(columns, [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo& combo) {
            const reporting::reporting_table_widget& table = *dialog.table();
            // The size id is kept in the last column: there in the table, hidden in the view.
            EXPECT_TRUE(dialog.view()->isColumnHidden(table.columnCount() - 1));
            EXPECT_EQ(table.item(0, table.columnCount() - 1)->text(), QStringLiteral("Hidden Size Id"));
            QStringList labels;
            for (int column = 0; column < table.columnCount(); ++column) {
                labels << table.item(0, column)->text();
                before[reporting::reporting_table_widget::column_key(table.model(), column)] = table.item(1, column)->text();
            }
            EXPECT_TRUE(labels.contains(QString::fromUtf8("Total volume (mm\u00B3)")))
                << "the header names the volume's unit: " << labels.join(", ").toStdString();
            // Changed while the preview is open and still shows 40. The pick has to read the
            // material's cost at that moment: 3 sheets at 12.5 make 37.50, whereas a cost
            // remembered from the opening would give 120.00.
            material()->setCostPerUnit(12.5);
            clickFirstSize(combo);
        });
    EXPECT_EQ(before.at("Total units"), QStringLiteral("3"));
    EXPECT_EQ(row.at("Cost per unit"), QStringLiteral("12.5"));
    EXPECT_EQ(row.at("Total cost per unit"), QStringLiteral("37.50"));
    EXPECT_EQ(row.at("Total cost per vol"), QStringLiteral("0.00")) << "the size's volume cost is 0";
    EXPECT_EQ(row.at("Hidden Size Id"), QString::number(kSizeKey));
    EXPECT_EQ(row.at("Supplier"), QString()) << "the size's own supplier";
    // A pick rewrites costs and supplier; what was bought and how much of it stays.
    for (const char* kept : {"Material name", "Total units", "Total volume"})
        EXPECT_EQ(row.at(kept), before.at(kept)) << kept;
}

// Stored sizes of the sheet's material and dimensions, from two suppliers, are offered beside
// the material's own; picking one rewrites the row from that supplier's costs.
TEST_F(PurchaseListPreview, PickingAnotherSuppliersSizeRewritesTheRowsCosts)
{
    const IMaterial& birch = *material();
    Config* config = Config::instance();
    // The Config instance outlives this test, so its sizes are copied here and put back after the
    // preview.
    const std::map<int, HeightWidth> kept = config->m_sizes;
    // Material, dimensions and units are taken from the birch itself, because the picker lists
    // only exact matches. The two suppliers differ in unit cost, volume cost and currency, so the
    // row shows which one was taken.
    const int acme = config->AddSize(birch.getId(), birch.width(), birch.length(), birch.thickness(), 2, "Acme",
                                     birch.units(), 55, 0, "EUR", true, "", false);
    const int yard = config->AddSize(birch.getId(), birch.width(), birch.length(), birch.thickness(), 2, "Yard",
                                     birch.units(), 50, 1, "USD", true, "", false);
    const std::map<QString, QString> row = pickInPreview(
        {"Supplier", "Cost per unit", "Total units", "Total cost per unit", "Currency", "Total volume",
         "Total cost per vol"},
        [&](ReportVisualizerDialog&, StandInStockSizeCombo& combo) {
            combo.showPopup();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.picker()));
            QTableWidget* picker = combo.picker();
            // The stored sizes have ids counted from kStoredSizeKeyBase and follow the material's
            // own in the map's order: row 0 is the material's size, row 1 Acme's, row 2 Yard's.
            ASSERT_EQ(picker->rowCount(), 3) << "the material's own size, Acme's and Yard's";
            EXPECT_EQ(picker->item(1, 0)->text(), "Acme");
            EXPECT_EQ(picker->item(1, 0)->data(Qt::UserRole).toInt(), Config::kStoredSizeKeyBase + acme);
            ASSERT_EQ(picker->item(2, 0)->text(), "Yard");
            // The last row is picked, not the first, so taking the first match would not pass.
            QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(picker->item(2, 0)).center());
        });
    // Put back before the checks, as a missing column makes at() throw and would skip anything
    // after it.
    config->m_sizes = kept;
    EXPECT_EQ(row.at("Supplier"), "Yard");
    EXPECT_EQ(row.at("Cost per unit"), "50");
    EXPECT_EQ(row.at("Currency"), "USD");
    // Three sheets at Yard's 50.
    EXPECT_EQ(row.at("Total cost per unit"), "150.00");
    // Yard's volume cost is 1, so the total equals the volume itself, written to two decimals.
    EXPECT_EQ(row.at("Total cost per vol"), QString::number(row.at("Total volume").toDouble(), 'f', 2))
        << "recomputed from the volume, its column found by its key";
    EXPECT_EQ(row.at("Hidden Size Id"), QString::number(Config::kStoredSizeKeyBase + yard));
}

TEST_F(PurchaseListPreview, ATotalLeftOfItsQuantityIsRecomputedToo)
{
    // The total is column 0 while its two factors are columns 2 and 3. Rewriting the row from left
    // to right, with the total computed when its column is reached, would still use the old cost
    // of 40 and give 120.00 instead of 37.50.
    const std::map<QString, QString> row = pickInPreview(
        {"Total cost per unit", "Supplier", "Total units", "Cost per unit"},
        [this](ReportVisualizerDialog&, StandInStockSizeCombo& combo) {
            material()->setCostPerUnit(12.5);
            clickFirstSize(combo);
        });
    EXPECT_EQ(row.at("Total cost per unit"), QStringLiteral("37.50"));
    EXPECT_EQ(row.at("Cost per unit"), QStringLiteral("12.5"));
}

TEST_F(PurchaseListPreview, ASizeGoneFromTheTableLeavesTheRow)
{
    std::map<QString, QString> before;
    const std::map<QString, QString> row = pickInPreview(
        {"Supplier", "Cost per unit", "Total units", "Total cost per unit"},
        [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo& combo) {
            const reporting::reporting_table_widget& table = *dialog.table();
            // Stored by title here but by column key in the row returned. The two maps can be
            // compared whole because the titles of these columns carry no unit and equal their
            // keys.
            for (int column = 0; column < table.columnCount(); ++column)
                before[table.item(0, column)->text()] = table.item(1, column)->text();
            // The new model drops the material while the preview is open. The picker still has the
            // row loaded earlier, so the click picks an id whose size is gone, and the row has to
            // stay as it was, costs and hidden id included.
            m_controller->newModel();
            clickFirstSize(combo);
        });
    EXPECT_EQ(row, before);
}

TEST_F(PurchaseListPreview, TheCsvLeavesTheHiddenSizeIdOut)
{
    const QString file = path("purchase.csv");
    pickInPreview({"Material name", "Supplier", "Total units"}, [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo&) {
        // The file is set before the click, since the export asks for its name while the click is
        // handled.
        m_prompt->files = {file};
        click(dialog.findChild<QPushButton*>(QStringLiteral("exportCSVButton")));
    });
    const std::vector<QStringList> rows = csvRows(file);
    // The titles and the one purchase; with no cost column among those asked for, no grand total
    // follows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"Material name", "Supplier", "Total units"}));
    EXPECT_EQ(rows[1], (QStringList{"Birch ply", "Yard", "3"}));
}

// A cost cell is a number field: a text it cannot take stays out of the cell, the reason shown
// under the table and the total as it was; a number it takes becomes the cell's, the row's total
// follows it, and the CSV prints both.
TEST_F(PurchaseListPreview, ACostCellTakesNumbersOnlyAndItsTotalFollows)
{
    const QString file = path("priced.csv");
    const QStringList columns{"Supplier", "Cost per unit", "Total units", "Total cost per unit"};
    const std::map<QString, QString> row =
        pickInPreview(columns, [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo&) {
            // Keyboard focus is given only within the active window; without this setFocus() would
            // not take effect and Tab would not end the edit.
            QApplication::setActiveWindow(&dialog);
            const reporting::reporting_table_widget& table = *dialog.table();
            const QModelIndex cost = table.model()->index(1, columns.indexOf("Cost per unit"));
            auto* field = qobject_cast<FractionSpinBox*>(dialog.view()->indexWidget(cost));
            ASSERT_NE(field, nullptr) << "the cost cell has its persistent number field";
            EXPECT_TRUE(field->isPlainNumber());
            // In turn a word, a fraction, a negative number, a number that fits a double but
            // exceeds a float's range, and an empty text.
            for (const char* refused : {"abc", "23 1/2", "-5", "1e308", ""}) {
                SCOPED_TRACE(refused);
                // Needed in each round, because the Tab of the round before moved the focus away.
                field->setFocus();
                typeInto(*field, QString::fromUtf8(refused));
                QTest::keyClick(field, Qt::Key_Tab);
                EXPECT_FALSE(field->refusal().isEmpty());
                EXPECT_EQ(shownReason(*field), field->refusal()) << "the reason shows under the table";
                // The cell is read through the model, not the field: the refused text may stand in
                // the field, but the cell keeps 40 and the total 3 * 40 = 120.00.
                EXPECT_EQ(cost.data().toString(), QStringLiteral("40"));
                EXPECT_EQ(table.item(1, columns.indexOf("Total cost per unit"))->text(), QStringLiteral("120.00"));
            }
            field->setFocus();
            typeInto(*field, QStringLiteral("45.5"));
            QTest::keyClick(field, Qt::Key_Return);
            // An accepted number also clears the reason left by the last refused text.
            EXPECT_TRUE(shownReason(*field).isEmpty());
            m_prompt->files = {file};
            click(dialog.findChild<QPushButton*>(QStringLiteral("exportCSVButton")));
        });
    EXPECT_EQ(row.at("Cost per unit"), QStringLiteral("45.5"));
    // 3 * 45.5 = 136.50.
    EXPECT_EQ(row.at("Total cost per unit"), QStringLiteral("136.50")) << "three sheets at the typed price";
    const std::vector<QStringList> rows = csvRows(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (QStringList{"Yard", "45.5", "3", "136.50"}));
    EXPECT_EQ(rows[2], (QStringList{"Grand total", "", "", "136.50"})) << "the typed price reaches the total";
}

// A price typed and left without Return, by Tab or by the click on Export as CSV, is the cell's:
// the row's total follows it and the CSV prints both.
class TypedPriceLeft : public PurchaseListPreview, public ::testing::WithParamInterface<bool>
{
};

TEST_P(TypedPriceLeft, IsTakenAndTheCsvTotalUsesIt)
{
    // One test body for both ways; they differ only in the Tab key pressed before the export.
    const bool byTab = GetParam();
    const QString file = path("left.csv");
    const QStringList columns{"Supplier", "Cost per unit", "Total units", "Total cost per unit"};
    const std::map<QString, QString> row =
        pickInPreview(columns, [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo&) {
            QApplication::setActiveWindow(&dialog);
            const QModelIndex cost = dialog.table()->model()->index(1, columns.indexOf("Cost per unit"));
            auto* field = qobject_cast<FractionSpinBox*>(dialog.view()->indexWidget(cost));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            typeInto(*field, QStringLiteral("65.5"));
            // Without the Tab nothing has ended the edit when the button is clicked, so the export
            // itself has to meet a price that is still being typed.
            if (byTab)
                QTest::keyClick(field, Qt::Key_Tab);
            m_prompt->files = {file};
            click(dialog.findChild<QPushButton*>(QStringLiteral("exportCSVButton")));
        });
    EXPECT_EQ(row.at("Cost per unit"), QStringLiteral("65.5"));
    // 3 * 65.5 = 196.50; the old price would leave 120.00 here or in the file.
    EXPECT_EQ(row.at("Total cost per unit"), QStringLiteral("196.50")) << "three sheets at the typed price";
    const std::vector<QStringList> rows = csvRows(file);
    ASSERT_EQ(rows.size(), 3u) << "the labels, the row and the grand total";
    EXPECT_EQ(rows[1], (QStringList{"Yard", "65.5", "3", "196.50"}));
    EXPECT_EQ(rows[2].first(), QStringLiteral("Grand total"));
    EXPECT_EQ(rows[2].last(), QStringLiteral("196.50")) << "the grand total takes the typed price too";
}

INSTANTIATE_TEST_SUITE_P(Ways, TypedPriceLeft, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTab" : "ByTheClickOnExportAsCsv"; });

// A price kept as a float, and its total over three sheets, show as a user reads them.
TEST_F(PurchaseListPreview, PricesAndTotalsShowWithoutBinaryNoise)
{
    // As a float 40.1 is about 40.0999985, and that shows as soon as it is widened to a double and
    // printed in full; three of them make about 120.2999954.
    const OptimizationResults results = threeBirchSheets(40.1f);
    // A second export after the one in SetUp(). It replaces the first: pickInPreview() still
    // expects a single purchase row.
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    auto row = pickInPreview({"Material name", "Supplier", "Cost per unit", "Total cost per unit", "Total volume"},
                             [](ReportVisualizerDialog&, StandInStockSizeCombo&) {});
    EXPECT_EQ(row["Cost per unit"], QStringLiteral("40.1"));
    EXPECT_EQ(row["Total cost per unit"], QStringLiteral("120.30"));
    // A volume is written to two decimals, not to the last digit of a double.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(row["Total volume"]).hasMatch())
        << row["Total volume"].toStdString();
}

// The CSV a spreadsheet opens: the type without the label's trailing blank, the currency of
// each row and, under the rows, the grand total in that currency.
TEST_F(PurchaseListPreview, TheCsvEndsInAGrandTotalInTheRowsCurrency)
{
    OptimizationResults results = threeBirchSheets(40.0f);
    for (OptimizationGroup& sheet : results.sheetGroups)
        sheet.stockSize.currency = "EUR";
    // Exported anew, again in place of the rows from SetUp().
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    const QString file = path("totals.csv");
    pickInPreview({"Material type", "Supplier", "Total units", "Total cost per unit", "Currency"},
                  [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo&) {
                      m_prompt->files = {file};
                      click(dialog.findChild<QPushButton*>(QStringLiteral("exportCSVButton")));
                  });
    const std::vector<QStringList> rows = csvRows(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"Material type", "Supplier", "Total units", "Total cost per unit", "Currency"}));
    EXPECT_EQ(rows[1], (QStringList{"Sheet Goods", "Yard", "3", "120.00", "EUR"})) << "no trailing blank";
    // The grand total's label takes the first column, and columns that are not summed stay empty.
    // The currency is repeated because all rows share it.
    EXPECT_EQ(rows[2], (QStringList{"Grand total", "", "", "120.00", "EUR"}));
}

// A sheet without a price is named under the list, which would otherwise buy it for nothing;
// priced sheets leave no such line.
class UnpricedSheets : public PurchaseListPreview, public ::testing::WithParamInterface<float>
{
};

TEST_P(UnpricedSheets, AreNamedUnderTheList)
{
    const float price = GetParam();
    // Replaces the sheets at 40 from SetUp() with sheets at the price under test.
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(threeBirchSheets(price), m_database.get()));
    QString note;
    bool shown = false;
    pickInPreview({"Material name", "Supplier", "Cost per unit", "Total cost per unit"},
                  [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo&) {
                      if (const auto* line = dialog.findChild<QLabel*>(QStringLiteral("unpricedNote"))) {
                          // Text and visibility are copied out while the dialog is open; the label
                          // belongs to the dialog, and a child of a closed window does not count
                          // as visible.
                          note = line->text();
                          shown = line->isVisible();
                      }
                  });
    if (price == 0.0f) {
        EXPECT_EQ(note, "No price is set for Birch ply: its sheets count 0 in the totals.");
        EXPECT_TRUE(shown);
    } else {
        // Passes both when there is no such label and when the label is there with no text.
        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, UnpricedSheets, ::testing::Values(0.0f, 40.0f));

TEST_F(PurchaseListPreview, TheComboTakesTheCellsLookOnlyWithColourAndFont)
{
    pickInPreview({"Material name", "Supplier", "Total units"}, [](ReportVisualizerDialog& dialog,
                                                                   StandInStockSizeCombo& combo) {
        // Checked before the cell is given a font or a colour, as the state the later style sheet
        // is compared with.
        EXPECT_TRUE(combo.styleSheet().isEmpty()) << "the cell has no font of its own";
        QTableWidgetItem* cell = dialog.table()->item(1, 1);
        QFont font(QStringLiteral("Serif"), 10);
        font.setBold(true);
        cell->setFont(font);
        cell->setForeground(QBrush(QColor(0x12, 0x34, 0x56)));
        // The delegate is called directly, so the combo takes over the new look at once, whether
        // or not the change of the item has reached it by itself.
        dialog.view()->itemDelegate()->setEditorData(&combo, cell->tableWidget()->model()->index(1, 1));
        // The colour is written as two hexadecimal digits a channel: 0x12, 0x34 and 0x56 become
        // #123456. The text is compared blank by blank, so the two blanks after "font:" count.
        EXPECT_EQ(combo.styleSheet(), QStringLiteral("color: #123456; font:  bold 10pt Serif;"));
        EXPECT_EQ(combo.currentText(), QStringLiteral("Yard"));
    });
}

// Needs no preview or database: the function turns a font into text. Between them the two fonts
// cover bold, italic and underline.
TEST(FontStyleSheet, NamesWeightStyleSizeFamilyAndUnderline)
{
    QFont bold(QStringLiteral("Arial"), 12);
    bold.setBold(true);
    EXPECT_EQ(reporting::getFontStyleSheetString(bold), QStringLiteral("font:  bold 12pt Arial;"));
    QFont plain(QStringLiteral("Serif"), 9);
    plain.setItalic(true);
    plain.setUnderline(true);
    EXPECT_EQ(reporting::getFontStyleSheetString(plain),
              QStringLiteral("font:  italic 9pt Serif;; text-decoration: underline;"));
}


// Sheets kept in the other unit than the project's reach the purchase list converted by the
// optimizer; the sizes the preview, its PDF and its CSV show are each the stored size as a
// length field of the project's unit reads it, but for a sheet bought by the millimetre in an
// inch project: that reads in the millimetres it is bought in ("18 mm").
struct SheetSizeRow
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    // 1 for inches, 0 for millimetres; boughtUnits below uses the same numbers.
    int projectUnits;
    // In the project's units, that is, already converted.
    double width, length, thickness;
    // The units the sheet is bought in, when the optimizer converted it.
    int boughtUnits = -1;
};

// Millimetres in an inch.
constexpr double kMm = 25.4;

// A stock length in millimetres with its unit, read back against the stored inches.
void expectMillimetres(const QString& text, double storedInches, const std::string& where)
{
    // Has to hold before the next line, which cuts off the last three characters as the unit.
    ASSERT_TRUE(text.endsWith(QLatin1String(" mm"))) << where << ": " << text.toStdString();
    // The stored inches are turned back: 18 mm are stored as about 0.70866, and times 25.4 that is
    // 18 again. The tolerance takes up the rounding of the two conversions.
    EXPECT_NEAR(text.chopped(3).toDouble(), storedInches * kMm, 1e-6) << where << ": " << text.toStdString();
    EXPECT_FALSE(text.contains('.')) << where << ": a whole number of millimetres, " << text.toStdString();
}

// Runs once for each kind of sheet below, comparing the screen, the PDF and the CSV with the sizes
// in the database.
class PurchaseListSheetSizes : public PurchaseListPreview, public ::testing::WithParamInterface<SheetSizeRow>
{
protected:
    // Width, length and thickness of the first purchase row, in that order, or nothing if the
    // query fails; the caller checks for three values before it uses them.
    std::vector<double> storedSizes()
    {
        std::vector<double> sizes;
        m_database->connect();
        {
            // The block ends the query's life before disconnect(): a query still alive would hold
            // on to the connection being closed.
            QSqlQuery query = m_database->createQuery();
            if (query.exec("SELECT sheet_width, sheet_length, sheet_thickness FROM purchase_list") && query.next())
                sizes = {query.value(0).toDouble(), query.value(1).toDouble(), query.value(2).toDouble()};
        }
        m_database->disconnect();
        return sizes;
    }
};

TEST_P(PurchaseListSheetSizes, AreShownPrintedAndSavedAsTheStoredSizes)
{
    const SheetSizeRow& row = GetParam();
    const bool imperial = row.projectUnits == 1;
    // Sets the project's units before the export, as the preview shows lengths in them.
    buildProject(row.projectUnits);
    OptimizationResults results = threeBirchSheets(40.0f);
    for (OptimizationGroup& sheet : results.sheetGroups) {
        sheet.stockSize.width = row.width;
        sheet.stockSize.height = row.length;
        sheet.stockSize.thickness = row.thickness;
        // The size is given in the project's units, as after a conversion; boughtUnits alone tells
        // what the sheet is bought in.
        sheet.stockSize.units = row.projectUnits;
        sheet.stockSize.boughtUnits = row.boughtUnits;
    }
    // The results hold the sheet's size a second time, and both places have to agree.
    for (auto& size : results.sheetSizes)
        size = {row.width, row.length};
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    // The expected values are what the database holds, not the parameters, so any rounding on the
    // way into it does not count as a difference in what is shown.
    const std::vector<double> stored = storedSizes();
    ASSERT_EQ(stored.size(), 3u);

    const QString pdf = path("purchase.pdf");
    const QString csv = path("purchase.csv");
    const QStringList columns{"Material name", "Supplier", "Width", "Length", "Thickness"};
    std::map<QString, QString> shown = pickInPreview(columns, [&](ReportVisualizerDialog& dialog, StandInStockSizeCombo&) {
        // Both files are exported from the same open preview, the prompt being given the next name
        // before each click.
        m_prompt->files = {pdf};
        click(dialog.findChild<QPushButton*>(QStringLiteral("exportPDFButton")));
        m_prompt->files = {csv};
        click(dialog.findChild<QPushButton*>(QStringLiteral("exportCSVButton")));
    });
    // The printed row holds the row's texts in order, only the gaps between them differ.
    QString printed;
    for (const QString& line : pdfPages(pdf).join('\n').split('\n'))
        if (line.contains("Birch ply"))
            printed = line.simplified();
    QStringList onScreen;
    for (const QString& column : columns)
        onScreen << shown[column];
    EXPECT_EQ(printed, onScreen.join(' '));
    const std::vector<QStringList> saved = csvRows(csv);
    ASSERT_EQ(saved.size(), 2u);
    // True for the first parameter set alone. The second is a millimetre project and the third was
    // not converted, so both are read as lengths of the project's unit.
    const bool inMillimetres = imperial && row.boughtUnits == 0;
    for (int i = 0; i < 3; ++i) {
        // Columns 2, 3 and 4 are width, length and thickness, in the order storedSizes() returns
        // them.
        const QString& column = columns[2 + i];
        if (inMillimetres) {
            expectMillimetres(shown[column], stored[i], "screen " + column.toStdString());
            expectMillimetres(saved[1][2 + i], stored[i], "CSV " + column.toStdString());
            continue;
        }
        // The CSV is checked on its own beside the screen, since it is written by a separate
        // export.
        expectShownLength(shown[column], stored[i], imperial, "screen " + column.toStdString());
        expectShownLength(saved[1][2 + i], stored[i], imperial, "CSV " + column.toStdString());
    }
}

// 1220 mm are about 48.03 inches, so an inch field would not show a round number, while 48 inches
// are 1219.2 mm. The third set leaves boughtUnits at -1: nothing was converted.
INSTANTIATE_TEST_SUITE_P(
    PurchaseListPreview, PurchaseListSheetSizes,
    ::testing::Values(SheetSizeRow{"MillimetreSheetsInAnInchProject", 1, 1220 / kMm, 2440 / kMm, 18 / kMm, 0},
                      SheetSizeRow{"InchSheetsInAMillimetreProject", 0, 48 * kMm, 96 * kMm, 0.75 * kMm, 1},
                      SheetSizeRow{"InchSheetsInAnInchProject", 1, 48.5, 96, 0.75}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace preview_test

#include "PurchaseListPreviewTest.moc"
