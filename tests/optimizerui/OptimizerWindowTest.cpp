#include "OptimizerWindowFixture.h"

#include "optimizer/ui/OptimizerDialogForm.h"

#include "CDatabase.h"
#include "IDatabaseLocations.h"
#include "PreparedDatabase.h"
#include "commands/CDeleteObjectCommand.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/materials/MaterialsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Col = OptimizationColumns::Column;

TEST_F(OptimizerWindow, OpensWithTheProjectsGroupsAndAnEmptyLayout)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Optimizer");
    QTreeWidgetItem* birch = listGroup("Birch ply");
    ASSERT_NE(birch, nullptr);
    EXPECT_EQ(birch->childCount(), 3);
    EXPECT_EQ(layout().results.count(), 0);
    EXPECT_TRUE(layout().hasItemsToOptimize());
    EXPECT_FALSE(window->form().controlsContainerWidget->isVisible());
    EXPECT_GE(window->width(), 960);
}

TEST_F(OptimizerWindow, OptimizeCutsInTheBackgroundThenShowsTheFirstSheet)
{
    open();
    startHeldRun();
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_TRUE(layoutForm().cancelButton->isVisible());
    engine->block = false;
    waitForRun();
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
}

TEST_F(OptimizerWindow, NothingToOptimizeSaysSoAndDoesNotRun)
{
    open();
    listGroup("Birch ply")->setCheckState(Col::kOptimize, Qt::Unchecked);
    ASSERT_FALSE(layout().hasItemsToOptimize());
    clickOptimize();
    EXPECT_TRUE(noted("No Objects Selected"));
    EXPECT_FALSE(window->isRunning());
}

struct UnusableStock
{
    const char* name;
    double width;
    double length;
    double thickness;
    const char* reason;
};

class UnusableStockWindow : public OptimizerWindow, public ::testing::WithParamInterface<UnusableStock>
{
};

TEST_P(UnusableStockWindow, OptimizeNamesTheMaterialAndTheReasonAndDoesNotRun)
{
    const UnusableStock& row = GetParam();
    const int spoiled = material("Spoiled ply", 1, row.width, row.length, row.thickness, 0);
    for (CBoard* board : boards)
        board->setTextureId(spoiled);
    open();
    ASSERT_NE(listGroup("Spoiled ply"), nullptr);
    clickOptimize();
    EXPECT_FALSE(window->isRunning());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Optimize");
    const QString text = prompt->warnings[0].text;
    EXPECT_TRUE(text.startsWith("\"Spoiled ply\" cannot be cut: ")) << text.toStdString();
    EXPECT_TRUE(text.contains(row.reason)) << text.toStdString();
    EXPECT_FALSE(noted("No Objects Selected"));
    EXPECT_EQ(layout().results.count(), 0) << "no layout";
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, UnusableStockWindow,
    ::testing::Values(UnusableStock{"TeraStock", 1e12, 1e12, 18, "no usable stock size"},
                      UnusableStock{"HugeStock", 1e308, 1e308, 18, "no usable stock size"},
                      UnusableStock{"ZeroByZero", 0, 0, 18, "no usable stock size"},
                      UnusableStock{"ZeroBy500", 0, 500, 18, "no usable stock size"},
                      UnusableStock{"Negative", -1, -1, 18, "no usable stock size"},
                      UnusableStock{"TenByTen", 10, 10, 18, "takes none of its boards"},
                      UnusableStock{"Nanometre", 1e-9, 1e-9, 18, "takes none of its boards"},
                      // A thinner stock is offered to no board: the group has no stock size.
                      UnusableStock{"ThicknessZero", 1000, 500, 0, "no usable stock size"},
                      UnusableStock{"ThicknessNegative", 1000, 500, -1, "no usable stock size"},
                      UnusableStock{"ThicknessHuge", 1000, 500, 1e308, "thickness 1e+308 is not usable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptimizerWindow, CancelKeepsTheEarlierLayoutAndAddsNoUndoStep)
{
    open();
    optimize();
    ASSERT_EQ(layout().results.count(), 3);
    const int commands = controller->commandCounter();
    startHeldRun();
    QTest::mouseClick(layoutForm().cancelButton, Qt::LeftButton);
    EXPECT_FALSE(window->isRunning());
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(layoutForm().sheetNumberLabel->text(), "1/3");
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_TRUE(list()->isEnabled());
}

TEST_F(OptimizerWindow, ClosingDuringARunCancelsItAndReleasesTheWindow)
{
    open();
    const int commands = controller->commandCounter();
    startHeldRun();
    window->close();
    QTRY_VERIFY(window.isNull());
    EXPECT_EQ(controller->commandCounter(), commands);
}

// The files the export wrote into the folder, by name.
QStringList dxfFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.dxf"}, QDir::Files, QDir::Name);
}

TEST_F(OptimizerWindow, DxfExportWritesOneFilePerSheetOfTheAllowedTypes)
{
    const int acrylic = material("Acrylic", 2, 1000, 500, 18, 0);
    board("Screen", acrylic, 900, 400, 18);
    board("Guard", acrylic, 900, 400, 18);
    open();
    optimize();
    ASSERT_EQ(layout().results.count(), 5);
    QTemporaryDir folder;
    prompt->saveFiles = {folder.filePath("all.dxf")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_EQ(prompt->fileCaptions.back(), "Export to DXF");
    EXPECT_EQ(prompt->saveFilters.back(), "DXF Files (*.dxf)");
    EXPECT_EQ(dxfFiles(folder.path()),
              (QStringList{"all_sheet1.dxf", "all_sheet2.dxf", "all_sheet3.dxf", "all_sheet4.dxf", "all_sheet5.dxf"}));

    QTest::mouseClick(layoutForm().sheetGoodsCheckBox, Qt::LeftButton);
    ASSERT_FALSE(layoutForm().sheetGoodsCheckBox->isChecked());
    prompt->saveFiles = {folder.filePath("other.dxf")};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(folder.filePath("other_sheet1.dxf")));
    EXPECT_TRUE(QFile::exists(folder.filePath("other_sheet2.dxf")));
    EXPECT_FALSE(QFile::exists(folder.filePath("other_sheet3.dxf")));
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(OptimizerWindow, DxfExportThatFailsShowsTheExportersError)
{
    open();
    optimize();
    prompt->saveFiles = {"/nonexistent-folder/layout.dxf"};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "DXF export error");
    EXPECT_FALSE(prompt->warnings[0].text.isEmpty());
}

TEST_F(OptimizerWindow, DxfExportCancelledWritesNothing)
{
    open();
    optimize();
    prompt->saveFiles = {"   "};
    QTest::mouseClick(layoutForm().exportToDXFButton, Qt::LeftButton);
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(OptimizerWindow, MaterialsOpensTheMaterialsDialog)
{
    open();
    QString opened;
    QTimer::singleShot(0, qApp, [&opened] {
        if (auto* dialog = qobject_cast<MaterialsDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->metaObject()->className();
            dialog->reject();
        }
    });
    QTest::mouseClick(layoutForm().materialsButton, Qt::LeftButton);
    EXPECT_EQ(opened, "MaterialsDialog");
}

TEST_F(OptimizerWindow, TheMaterialListUndocksAndDocks)
{
    open();
    auto* dock = list()->findChild<QPushButton*>("dockButton");
    ASSERT_NE(dock, nullptr);
    QTest::mouseClick(dock, Qt::LeftButton);
    EXPECT_TRUE(list()->isWindow());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(list()->getDocked());
    QTest::mouseClick(dock, Qt::LeftButton);
    EXPECT_FALSE(list()->isWindow());
    EXPECT_EQ(list()->parentWidget(), window->contentWidget());
    EXPECT_EQ(window->form().verticalLayout->indexOf(list()), 0);
    EXPECT_TRUE(list()->getDocked());
}

TEST_F(OptimizerWindow, ClosingWhileTheListFloatsDestroysIt)
{
    open();
    QTest::mouseClick(list()->findChild<QPushButton*>("dockButton"), Qt::LeftButton);
    QPointer<MaterialOptimizationWidget> floating = list();
    ASSERT_TRUE(floating->isWindow());
    window->close();
    EXPECT_TRUE(floating.isNull());
    QTRY_VERIFY(window.isNull());
}

TEST_F(OptimizerWindow, ABoardDeletedInTheModelLeavesTheListAndEmptiesTheLayout)
{
    open();
    optimize();
    ItemIdentifier shelf;
    boards[2]->getIdentifier(&shelf);
    ASSERT_TRUE(controller->executeCommand(new CDeleteObjectCommand(shelf), nullptr));
    ASSERT_NE(window.data(), nullptr);
    EXPECT_EQ(listGroup("Birch ply")->childCount(), 2);
    EXPECT_EQ(layout().results.count(), 0);
    optimize();
    EXPECT_EQ(layout().results.count(), 2);
}

TEST_F(OptimizerWindow, AModelResetClosesTheWindow)
{
    open();
    controller->newModel();
    QTRY_VERIFY(window.isNull());
}

// Purchase list

// The test's database as the program's own for the whole run: the purchase list is written
// into the process-wide database.
class ProgramDatabase : public IDatabaseLocations
{
public:
    static ProgramDatabase& instance()
    {
        static ProgramDatabase database;
        return database;
    }
    QString databasePath() const override { return m_dir.filePath("program.db3"); }
    QString dataDirectory() const override { return m_dir.path(); }
    QString backupDirectory() const override { return m_dir.filePath("DBBackups"); }

    int count(const QString& sql) const { return value(sql).toInt(); }
    QVariant value(const QString& sql) const
    {
        QVariant result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "readback");
            db.setDatabaseName(databasePath());
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    result = query.value(0);
            }
        }
        QSqlDatabase::removeDatabase("readback");
        return result;
    }
    void exec(const QString& sql) const
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "readback");
            db.setDatabaseName(databasePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase("readback");
    }

private:
    ProgramDatabase()
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), databasePath());
        CDatabase::setLocations(this);
    }
    QTemporaryDir m_dir;
};

class PurchaseList : public OptimizerWindow
{
protected:
    void SetUp() override
    {
        OptimizerWindow::SetUp();
        database = &ProgramDatabase::instance();
        const QString kind = database->value("SELECT type FROM sqlite_master WHERE name = 'purchase_list'").toString();
        if (!kind.isEmpty())
            database->exec(QString("DROP %1 purchase_list").arg(kind.toUpper()));
        // The report wizard opens modally: its title is noted and it is closed at once.
        ModalDialogs::install([this](QDialog& dialog) {
            openedTitles << dialog.windowTitle();
            return int(QDialog::Rejected);
        });
    }

    void TearDown() override
    {
        ModalDialogs::install({});
        OptimizerWindow::TearDown();
    }

    void clickPurchaseList() { QTest::mouseClick(layoutForm().purchaseListButton, Qt::LeftButton); }
    bool reportNoted() const { return openedTitles.contains("Purchase List Report"); }

    ProgramDatabase* database = nullptr;
    QStringList openedTitles;
};

TEST_F(PurchaseList, WritesOneRowPerUsedStockSheetThenOpensTheReport)
{
    open();
    optimize();
    clickPurchaseList();
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
    EXPECT_EQ(database->value("SELECT sheet_name FROM purchase_list LIMIT 1").toString(), "Birch ply");
    EXPECT_TRUE(reportNoted());
    EXPECT_TRUE(prompt->warnings.empty());
}

// A size chosen again in the material list.
void changeSize(QComboBox* size)
{
    ASSERT_NE(size, nullptr);
    size->setCurrentIndex(-1);
    size->setCurrentIndex(0);
}

TEST_F(PurchaseList, AfterASizeChangeARunComesFirst)
{
    open();
    changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
    engine->block = true;
    // Before any run the layout offers no purchase list; the window's own command does.
    window->onPurchaseListReport();
    ASSERT_TRUE(window->isRunning());
    EXPECT_FALSE(reportNoted());
    engine->block = false;
    waitForRun();
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_TRUE(reportNoted());
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
}

// The cut marks its boards optimized, so the rebuilt parts tree shows them unchecked: the run
// the size change asks for still takes them.
TEST_F(PurchaseList, AfterACutAndASizeChangeTheCutBoardsAreListed)
{
    open();
    optimize();
    changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
    const int solves = engine->solves;
    clickPurchaseList();
    waitForRun();
    EXPECT_GT(engine->solves, solves);
    EXPECT_EQ(layout().results.count(), 3);
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM purchase_list"), 3);
    EXPECT_TRUE(reportNoted());
}

TEST_F(PurchaseList, ACancelledRunWritesNoList)
{
    open();
    changeSize(qobject_cast<QComboBox*>(listTree()->itemWidget(listGroup("Birch ply"), Col::kMaterialSize)));
    engine->block = true;
    window->onPurchaseListReport();
    QTRY_VERIFY_WITH_TIMEOUT(engine->waiting.load(), 20000);
    QTest::mouseClick(layoutForm().cancelButton, Qt::LeftButton);
    EXPECT_FALSE(window->isRunning());
    EXPECT_FALSE(reportNoted());
    EXPECT_EQ(database->count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'purchase_list'"), 0);
}

TEST_F(PurchaseList, WithoutASizeChangeTheResultsThereAreWritten)
{
    open();
    optimize();
    const int solves = engine->solves;
    clickPurchaseList();
    EXPECT_EQ(engine->solves, solves);
    EXPECT_FALSE(window->isRunning());
    EXPECT_TRUE(reportNoted());
}

TEST_F(PurchaseList, AListThatCannotBeWrittenIsWarnedAndNoReportOpens)
{
    // A view of that name cannot be dropped as a table.
    database->exec("CREATE VIEW purchase_list AS SELECT 1");
    open();
    optimize();
    clickPurchaseList();
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Purchase List");
    EXPECT_FALSE(reportNoted());
}

} // namespace
