// The stock sizes dialog over the configuration's stored sizes, driven by clicks and keys,
// with the configuration file read back through xmllint.

#include "StockFixture.h"

#include "FieldEntries.h"
#include "SpinBoxTyping.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Widgets/CalculatorSpinBox.h"
#include "commands/MessageBoxPrompt.h"
#include "ui/materials/MaterialDialogHosts.h"
#include "ui/materials/StockSetupDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>

namespace
{
using Dialog = StockSetupDialog;

class StockDialog : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        oak = material("Oak", 1);
        ash = material("Ash", 0);
    }

    std::unique_ptr<Dialog> open()
    {
        auto dialog = std::make_unique<Dialog>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    static QTableWidget* table(Dialog& dialog) { return dialog.table(); }
    static int last(Dialog& dialog) { return dialog.table()->rowCount() - 1; }
    static QComboBox* combo(Dialog& dialog, int row, int column)
    {
        return qobject_cast<QComboBox*>(dialog.table()->cellWidget(row, column));
    }
    static CalculatorSpinBox* spin(Dialog& dialog, int row, int column)
    {
        return dynamic_cast<CalculatorSpinBox*>(dialog.table()->cellWidget(row, column));
    }
    static QLineEdit* line(Dialog& dialog, int row, int column)
    {
        return qobject_cast<QLineEdit*>(dialog.table()->cellWidget(row, column));
    }
    static void click(Dialog& dialog, int row, int column)
    {
        auto* button = qobject_cast<QPushButton*>(dialog.table()->cellWidget(row, column));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static int sizeId(Dialog& dialog, int row)
    {
        return dialog.table()->item(row, Dialog::ColSizeId)->data(Qt::UserRole).toInt();
    }

    // The new-size row filled as a user does, then its add button clicked.
    void addThroughNewRow(Dialog& dialog, const QString& name, const QString& width, const QString& length,
                          const QString& thickness, const QString& supplier, const QString& cost)
    {
        const int row = last(dialog);
        if (!name.isEmpty())
            pick(combo(dialog, row, Dialog::ColMaterial), name);
        commit(*spin(dialog, row, Dialog::ColWidth), width);
        commit(*spin(dialog, row, Dialog::ColLength), length);
        commit(*spin(dialog, row, Dialog::ColThickness), thickness);
        type(line(dialog, row, Dialog::ColSupplier), supplier);
        commit(*spin(dialog, row, Dialog::ColCostPerUnit), cost);
        click(dialog, row, Dialog::ColAddDelete);
    }

    QStringList warnings() const
    {
        QStringList texts;
        for (const auto& warning : prompt->warnings)
            texts << warning.text;
        return texts;
    }

    int oak = 0;
    int ash = 0;
};

TEST_F(StockDialog, ANewSizeAddedThroughTheLastRowIsWrittenByOkAndListedAgain)
{
    auto dialog = open();
    ASSERT_EQ(table(*dialog)->rowCount(), 1) << "only the new-size row";
    addThroughNewRow(*dialog, "Oak", "48", "96", "3/4", "Acme", "55.00");
    ASSERT_TRUE(warnings().isEmpty()) << warnings().join(';').toStdString();
    ASSERT_EQ(table(*dialog)->rowCount(), 2);
    EXPECT_EQ(combo(*dialog, 1, Dialog::ColMaterial)->currentIndex(), -1) << "the new-size row is cleared";
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    EXPECT_EQ(xpath("count(//Materials/Material)"), "1");
    EXPECT_EQ(xpath("string(//Material/@MaterialId)"), QString::number(oak));
    EXPECT_EQ(xpath("string(//Material/@Width)"), "48");
    EXPECT_EQ(xpath("string(//Material/@Height)"), "96");
    EXPECT_EQ(xpath("string(//Material/@Thickness)"), "0.75");
    EXPECT_EQ(xpath("string(//Material/@MaterialSupplier)"), "Acme");
    EXPECT_EQ(xpath("string(//Material/@CostPerUnit)"), "55");
    EXPECT_EQ(xpath("string(//Material/@Unit)"), "1") << "no project open: imperial";

    auto reopened = open();
    ASSERT_EQ(table(*reopened)->rowCount(), 2);
    EXPECT_EQ(combo(*reopened, 0, Dialog::ColMaterial)->currentText(), "Oak");
    EXPECT_EQ(line(*reopened, 0, Dialog::ColSupplier)->text(), "Acme");
    EXPECT_FALSE(spin(*reopened, 0, Dialog::ColWidth)->isEnabled()) << "listed sizes keep their dimensions";
    EXPECT_TRUE(spin(*reopened, last(*reopened), Dialog::ColWidth)->isEnabled());
}

TEST_F(StockDialog, EditCloneAndDeleteActOnTheRowsOwnStoredSize)
{
    const int first = storeSize(oak, 48, 96, 0.75, 1, "Acme", 55);
    const int second = storeSize(ash, 24, 96, 1.5, 1, "Bolt", 20);
    auto dialog = open();
    ASSERT_EQ(table(*dialog)->rowCount(), 3);
    ASSERT_EQ(sizeId(*dialog, 1), second);

    type(line(*dialog, 1, Dialog::ColSupplier), "Crown");
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    EXPECT_EQ(xpath(QString("string(//Material[@Id='%1']/@MaterialSupplier)").arg(second)), "Crown");
    EXPECT_EQ(xpath(QString("string(//Material[@Id='%1']/@MaterialSupplier)").arg(first)), "Acme");

    auto again = open();
    click(*again, 0, Dialog::ColClone);
    ASSERT_EQ(table(*again)->rowCount(), 4);
    const int clone = sizeId(*again, 1);
    EXPECT_EQ(clone, second + 1);
    EXPECT_EQ(combo(*again, 1, Dialog::ColMaterial)->currentText(), "Oak");
    EXPECT_EQ(sizeId(*again, 2), second) << "the clone lies directly below its source";
    const HeightWidth& cloned = Config::instance()->m_sizes.at(clone);
    EXPECT_EQ(cloned.width, 48);
    EXPECT_TRUE(cloned.supplier.isEmpty());
    EXPECT_EQ(cloned.costPerUnit, 0.0f);

    click(*again, 0, Dialog::ColAddDelete);
    EXPECT_EQ(Config::instance()->m_sizes.count(first), 0u);
    QTest::mouseClick(again->form().btnOk, Qt::LeftButton);
    EXPECT_EQ(xpath(QString("count(//Material[@Id='%1'])").arg(first)), "0");
    EXPECT_EQ(xpath("count(//Materials/Material)"), "2");
}

struct Refusal
{
    const char* name;
    QString material;
    QString width;
    QString length;
    QString thickness;
    QString supplier;
    QString warning;
};

class StockRefusals : public StockDialog, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(StockRefusals, LeaveTheStoredSizesAndTheFileAlone)
{
    storeSize(oak, 48, 96, 0.75, 1, "Acme", 55);
    auto dialog = open();
    const Refusal& refusal = GetParam();
    addThroughNewRow(*dialog, refusal.material, refusal.width, refusal.length, refusal.thickness, refusal.supplier,
                     "55");
    EXPECT_EQ(warnings(), QStringList{refusal.warning});
    EXPECT_EQ(Config::instance()->m_sizes.size(), 1u);
    EXPECT_EQ(table(*dialog)->rowCount(), 2);
    dialog->reject();
    EXPECT_FALSE(configWritten());
}

INSTANTIATE_TEST_SUITE_P(
    Adds, StockRefusals,
    ::testing::Values(Refusal{"NoMaterial", "", "48", "96", "3/4", "Acme", "Material must be selected!"},
                      Refusal{"Duplicate", "Oak", "48", "96", "3/4", "Acme", "Can not add a duplicate."},
                      Refusal{"ZeroThickness", "Oak", "48", "96", "0", "Acme", "Dimensions can't be equal to zero."},
                      Refusal{"ZeroWidth", "Oak", "0", "96", "3/4", "Other", "Dimensions can't be equal to zero."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockDialog, ADuplicateWithAZeroLengthIsReportedAsADuplicate)
{
    storeSize(oak, 48, 0, 0.75, 1, "Acme", 55);
    auto dialog = open();
    addThroughNewRow(*dialog, "Oak", "48", "0", "3/4", "Acme", "55");
    EXPECT_EQ(warnings(), QStringList{"Can not add a duplicate."});
}

TEST_F(StockDialog, SortingKeepsTheNewRowLastAndRowsReportWhereTheyMoved)
{
    storeSize(oak, 10, 96, 1, 1);
    storeSize(ash, 30, 96, 1, 1);
    storeSize(oak, 20, 96, 1, 1);
    auto dialog = open();
    QHeaderView* header = table(*dialog)->horizontalHeader();
    const QPoint widthHeader(header->sectionViewportPosition(Dialog::ColWidth) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, widthHeader);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, widthHeader);
    QStringList widths;
    for (int row = 0; row < table(*dialog)->rowCount(); ++row)
        widths << spin(*dialog, row, Dialog::ColWidth)->text();
    EXPECT_EQ(widths.back(), "0") << "the new-size row stays last";
    EXPECT_EQ(widths.mid(0, 3), (QStringList{"30", "20", "10"}));

    click(*dialog, 1, Dialog::ColClone);
    ASSERT_EQ(table(*dialog)->rowCount(), 5);
    EXPECT_EQ(spin(*dialog, 2, Dialog::ColWidth)->value(), 20) << "the clicked row was cloned";
    EXPECT_EQ(combo(*dialog, 2, Dialog::ColMaterial)->currentText(), "Oak");
}

TEST_F(StockDialog, RowsComingIntoViewAfterASortShowAndEditTheirOwnSizes)
{
    // Stored in an order unlike the sorted one, more than the table shows at once.
    std::map<QString, int> idOf;
    for (int i = 0; i < 60; ++i) {
        const int n = (i * 37) % 60;
        const QString supplier = QString("S%1").arg(n, 2, 10, QChar('0'));
        idOf[supplier] = storeSize(n % 2 ? oak : ash, 100 + n, 96, 1, 1, supplier, 1);
    }
    auto dialog = open();
    QTableWidget* sizes = table(*dialog);
    ASSERT_EQ(sizes->rowCount(), 61);
    QHeaderView* header = sizes->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(Dialog::ColSupplier) + 5, header->height() / 2));
    QScrollBar* bar = sizes->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();

    const int row = sizes->rowAt(sizes->viewport()->height() / 2);
    ASSERT_GT(row, 30) << "a row below the first screen";
    QLineEdit* supplier = line(*dialog, row, Dialog::ColSupplier);
    ASSERT_TRUE(supplier) << "a row in view has its widgets";
    const QString expected = QString("S%1").arg(row, 2, 10, QChar('0'));
    EXPECT_EQ(supplier->text(), expected);
    EXPECT_EQ(spin(*dialog, row, Dialog::ColWidth)->value(), 100 + row);
    EXPECT_EQ(combo(*dialog, row, Dialog::ColMaterial)->currentText(), row % 2 ? "Oak" : "Ash");
    EXPECT_EQ(sizeId(*dialog, row), idOf[expected]);
    EXPECT_TRUE(spin(*dialog, last(*dialog), Dialog::ColWidth)->isEnabled()) << "the new-size row stays last";

    type(supplier, "Zeta");
    EXPECT_EQ(Config::instance()->m_sizes.at(idOf[expected]).supplier, "Zeta");
    EXPECT_EQ(Config::instance()->m_sizes.at(idOf["S00"]).supplier, "S00");
}

TEST_F(StockDialog, SizesEqualInSixDigitsAreDuplicatesPaintedRed)
{
    openProject(0);
    storeSize(oak, 1219.2, 2440, 18, 0, "Acme", 10);
    storeSize(oak, 1219.20001, 2440, 18, 0, "Acme", 12);
    storeSize(ash, 600, 2440, 18, 0);
    auto dialog = open();
    EXPECT_FALSE(dialog->form().labelDuplicatesInfo->isHidden());
    EXPECT_EQ(dialog->form().labelDuplicatesInfo->text(), "Stock has duplicates (highlighted in red)");
    EXPECT_EQ(combo(*dialog, 0, Dialog::ColMaterial)->styleSheet(), "background-color: rgb(255, 180, 180);");
    EXPECT_EQ(combo(*dialog, 1, Dialog::ColMaterial)->styleSheet(), "background-color: rgb(255, 180, 180);");
    EXPECT_EQ(combo(*dialog, 2, Dialog::ColMaterial)->styleSheet(), "background-color: white;");
    EXPECT_TRUE(combo(*dialog, 2, Dialog::ColMaterial)->toolTip().isEmpty());
}

struct CostEntry
{
    bool imperial;
    int column;
    FieldEntry entry;
};

std::vector<CostEntry> costEntries()
{
    std::vector<CostEntry> cases;
    for (bool imperial : {false, true})
        for (int column : {Dialog::ColCostPerUnit, Dialog::ColCostPerVolume})
            for (const FieldEntry& entry : fieldEntries(imperial))
                cases.push_back({imperial, column, entry});
    return cases;
}

class CostEntries : public StockDialog, public ::testing::WithParamInterface<CostEntry>
{
protected:
    float storedCost(int id) const
    {
        const HeightWidth& size = Config::instance()->m_sizes.at(id);
        return GetParam().column == Dialog::ColCostPerUnit ? size.costPerUnit : size.costPerVolume;
    }
};

// A cost is a plain number in either project: taken whole into the stored size, or refused in
// words of numbers with OK disabled, the stored size and the file left as they were.
TEST_P(CostEntries, AreTakenWholeOrRefusedAsNumbersWithOkDisabled)
{
    const CostEntry& param = GetParam();
    const int units = param.imperial ? 1 : 0;
    openProject(units);
    const int id = storeSize(oak, 48, 96, 0.75, units, "Acme", 55);
    auto dialog = open();
    ASSERT_EQ(sizeId(*dialog, 0), id);
    const float before = storedCost(id);
    QPushButton* ok = dialog->form().btnOk;
    ASSERT_TRUE(ok->isEnabled());
    CalculatorSpinBox* cost = spin(*dialog, 0, param.column);
    ASSERT_NE(cost, nullptr);
    if (expectFieldEntry(param.entry, *cost, *ok, before)) {
        EXPECT_FLOAT_EQ(storedCost(id), float(*param.entry.meaning));
        EXPECT_TRUE(ok->isEnabled());
        return;
    }
    EXPECT_FALSE(cost->refusal().contains("length")) << cost->refusal().toStdString();
    EXPECT_EQ(storedCost(id), before);
    dialog->reject();
    EXPECT_FALSE(configWritten());
}

INSTANTIATE_TEST_SUITE_P(Stock, CostEntries, ::testing::ValuesIn(costEntries()), [](const auto& info) {
    return std::string(info.param.imperial ? "Imperial" : "Metric")
           + (info.param.column == Dialog::ColCostPerUnit ? "PerUnit" : "PerVolume") + info.param.entry.name;
});

// A row removed while its cost is refused takes its refusal with it.
TEST_F(StockDialog, DeletingTheRowOfARefusedCostEnablesOkAgain)
{
    storeSize(oak, 48, 96, 0.75, 1, "Acme", 55);
    auto dialog = open();
    QPushButton* ok = dialog->form().btnOk;
    commit(*spin(*dialog, 0, Dialog::ColCostPerUnit), "abc");
    ASSERT_FALSE(ok->isEnabled());
    click(*dialog, 0, Dialog::ColAddDelete);
    ASSERT_EQ(table(*dialog)->rowCount(), 1);
    EXPECT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }));
}

TEST_F(StockDialog, AnImperialProjectListsImperialSizesWithFractionsAndDecimalCosts)
{
    openProject(1);
    storeSize(oak, 48.5, 96, 0.75, 1, "", 12.345f);
    storeSize(oak, 1220, 2440, 18, 0);
    auto dialog = open();
    ASSERT_EQ(table(*dialog)->rowCount(), 2);
    EXPECT_EQ(spin(*dialog, 0, Dialog::ColWidth)->text(), "48 1/2");
    EXPECT_EQ(spin(*dialog, 0, Dialog::ColThickness)->text(), "3/4");
    EXPECT_EQ(spin(*dialog, 0, Dialog::ColCostPerUnit)->text(), "12.35") << "decimal, two places";
    EXPECT_TRUE(dialog->form().labelOtherUnitsInfo->isVisible()) << "the metric size is counted, not listed";
    EXPECT_TRUE(dialog->form().labelOtherUnitsInfo->text().startsWith("1 stock size"))
        << dialog->form().labelOtherUnitsInfo->text().toStdString();
}

TEST_F(StockDialog, WithEverySizeInTheProjectsUnitsNoNoteIsShown)
{
    openProject(0);
    storeSize(oak, 1220, 2440, 18, 0);
    auto dialog = open();
    EXPECT_FALSE(dialog->form().labelOtherUnitsInfo->isVisible());
}

TEST_F(StockDialog, AnUntouchedOkWritesNothingButATypeSwitchDoes)
{
    {
        auto dialog = open();
        QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
        EXPECT_TRUE(prompt->questions.empty());
        EXPECT_FALSE(configWritten());
    }
    auto dialog = open();
    QTest::mouseClick(dialog->form().matRadioSheet, Qt::LeftButton);
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    EXPECT_TRUE(configWritten());
}

TEST_F(StockDialog, ATypeSwitchListsThatTypeAndKeepsAPartlyFilledNewRow)
{
    storeSize(oak, 48, 96, 0.75, 1);
    storeSize(ash, 24, 96, 0.75, 1);
    auto dialog = open();
    commit(*spin(*dialog, last(*dialog), Dialog::ColWidth), "12");
    QTest::mouseClick(dialog->form().matRadioLumber, Qt::LeftButton);
    ASSERT_EQ(table(*dialog)->rowCount(), 2);
    EXPECT_EQ(combo(*dialog, 0, Dialog::ColMaterial)->currentText(), "Ash");
    EXPECT_EQ(spin(*dialog, 1, Dialog::ColWidth)->value(), 12);
}

TEST_F(StockDialog, AFilledNewRowIsOfferedOnOkAndBeforeTheBackups)
{
    int backups = 0;
    MaterialDialogHosts::setBackupDialog([&](QWidget*) {
        ++backups;
        return false;
    });
    auto dialog = open();
    pick(combo(*dialog, 0, Dialog::ColMaterial), "Oak");
    commit(*spin(*dialog, 0, Dialog::ColWidth), "48");
    prompt->answers = {1};
    QTest::mouseClick(dialog->form().btnBackups, Qt::LeftButton);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Add size");
    EXPECT_EQ(prompt->questions[0].text, "Last material size is modified but not added.\nAdd size?");
    EXPECT_EQ(backups, 1) << "the backups dialog follows the question";

    prompt->answers = {0};
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    EXPECT_EQ(warnings(), QStringList{"Dimensions can't be equal to zero."});
    EXPECT_TRUE(dialog->isVisible()) << "a refused add keeps the dialog open";

    commit(*spin(*dialog, 0, Dialog::ColLength), "96");
    commit(*spin(*dialog, 0, Dialog::ColThickness), "1");
    prompt->answers = {0};
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    MaterialDialogHosts::setBackupDialog(nullptr);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(xpath("count(//Materials/Material)"), "1");
}

TEST_F(StockDialog, ARestoreFromTheBackupsDialogListsEveryTypeAgain)
{
    storeSize(oak, 48, 96, 0.75, 1);
    storeSize(ash, 24, 96, 0.75, 1);
    int runs = 0;
    MaterialDialogHosts::setBackupDialog([&](QWidget*) { return ++runs == 2; });
    auto dialog = open();
    QTest::mouseClick(dialog->form().matRadioLumber, Qt::LeftButton);
    QTest::mouseClick(dialog->form().btnBackups, Qt::LeftButton);
    EXPECT_EQ(table(*dialog)->rowCount(), 2) << "nothing restored: the list stays";
    QTest::mouseClick(dialog->form().btnBackups, Qt::LeftButton);
    MaterialDialogHosts::setBackupDialog(nullptr);
    EXPECT_EQ(table(*dialog)->rowCount(), 3);
    EXPECT_TRUE(dialog->isModified());
}

TEST_F(StockDialog, APresetNewRowHasItsThicknessAndTheFocusInItsWidth)
{
    auto dialog = open();
    dialog->activateWindow();
    dialog->initNewSize(ash, 0, 18, true);
    EXPECT_EQ(combo(*dialog, 0, Dialog::ColMaterial)->currentText(), "Ash");
    EXPECT_EQ(spin(*dialog, 0, Dialog::ColThickness)->value(), 18);
    EXPECT_TRUE(spin(*dialog, 0, Dialog::ColWidth)->hasFocus());
    prompt->answers = {1};
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    EXPECT_EQ(prompt->questions.size(), 1u) << "a preset row is offered for adding";
}

TEST_F(StockDialog, TheWheelOverACostScrollsTheTableAndKeepsTheValue)
{
    for (int i = 0; i < 40; ++i)
        storeSize(oak, 10 + i, 96, 1, 1, "", 5);
    auto dialog = open();
    CalculatorSpinBox* cost = spin(*dialog, 2, Dialog::ColCostPerUnit);
    QScrollBar* bar = table(*dialog)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int before = bar->value();
    QWheelEvent wheel(QPointF(5, 5), cost->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cost, &wheel);
    EXPECT_GT(bar->value(), before);
    EXPECT_EQ(cost->value(), 5);
}
} // namespace

namespace
{
// The sizes stay in the dialog's memory; the user is told that the file was not written.
TEST_F(StockDialog, AConfigurationFileThatCannotBeWrittenIsToldOnOk)
{
    {
        QFile earlier(configFile());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root/>\n");
    }
    ASSERT_TRUE(QFile::setPermissions(configFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    auto dialog = open();
    addThroughNewRow(*dialog, "Oak", "48", "96", "3/4", "Acme", "55.00");
    ASSERT_TRUE(warnings().isEmpty()) << warnings().join(';').toStdString();
    QTest::mouseClick(dialog->form().btnOk, Qt::LeftButton);
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_EQ(warnings().front(), "The stock sizes could not be saved.\nPV_V21.config: "
                                      + QString::fromLocal8Bit(std::strerror(EACCES))
                                      + "\nThe earlier file was left as it was.");
    EXPECT_EQ(xpath("count(//Materials/Material)"), "0") << "the earlier file is as it was";
}
} // namespace

// A size that cannot hold a board of its material which stands in the project names the boards
// and asks, as the new board dialog refuses such a board: Yes adds it, No leaves it out. A size
// that holds them all asks nothing.
struct UnderBoards
{
    const char* name;
    QString width;
    QString length;
    std::deque<int> answers;
    bool asked;
    bool added;
};

class StockSizeUnderBoards : public StockDialog, public ::testing::WithParamInterface<UnderBoards>
{
protected:
    void SetUp() override
    {
        StockDialog::SetUp();
        openProject(1);
        auto* assembly = new CAssembly;
        assembly->setName("Case");
        assembly->setDimensions({30, 30, 30});
        CProject::getCurrentProject()->insertAssembly(assembly, -1);
        for (const char* name : {"Top", "Bottom"}) {
            auto* board = new CBoard;
            board->setName(name);
            board->setBoardThicknessDirection(eHeight);
            board->setBoardGrainDirection(eWidth);
            board->setDimensions({0.75, 20, 20});
            board->setTextureId(oak);
            assembly->insertBoard(board, -1);
        }
        auto* other = new CBoard;
        other->setName("Ash panel");
        other->setBoardThicknessDirection(eHeight);
        other->setDimensions({0.75, 28, 28});
        other->setTextureId(ash);
        assembly->insertBoard(other, -1);
    }
};

TEST_P(StockSizeUnderBoards, NamesTheBoardsItCannotHoldAndAsks)
{
    const UnderBoards& row = GetParam();
    prompt->answers = row.answers;
    auto dialog = open();
    addThroughNewRow(*dialog, "Oak", row.width, row.length, "3/4", "Acme", "55");
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(';').toStdString();
    ASSERT_EQ(prompt->questions.size(), row.asked ? 1u : 0u);
    if (row.asked) {
        EXPECT_EQ(prompt->questions[0].title, "Stock size");
        EXPECT_EQ(prompt->questions[0].text,
                  "The size " + row.width + " x " + row.length + " x 3/4 of \"Oak\" cannot hold boards that stand on "
                  "it: \"Top\", \"Bottom\".\nUse this size all the same?")
            << "the ash board is on another material";
        EXPECT_EQ(prompt->questions[0].buttons, (QStringList{"Yes", "No"}));
    }
    EXPECT_EQ(Config::instance()->m_sizes.size(), row.added ? 1u : 0u);
    EXPECT_EQ(table(*dialog)->rowCount(), row.added ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Adds, StockSizeUnderBoards,
    ::testing::Values(UnderBoards{"SmallerAndKept", "12", "12", {0}, true, true},
                      UnderBoards{"SmallerAndLeftOut", "12", "12", {1}, true, false},
                      UnderBoards{"NarrowerOnlyAndEscaped", "19 3/4", "48", {}, true, false},
                      UnderBoards{"HoldingThemAll", "20", "20", {}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The same question in the program's own box: its text names the boards, and No there leaves
// the size out.
TEST_F(StockSizeUnderBoards, AsksInTheProgramsMessageBox)
{
    controller->setPrompt(std::make_unique<MessageBoxPrompt>());
    prompt = nullptr;
    auto dialog = open();
    const int row = last(*dialog);
    pick(combo(*dialog, row, Dialog::ColMaterial), "Oak");
    commit(*spin(*dialog, row, Dialog::ColWidth), "12");
    commit(*spin(*dialog, row, Dialog::ColLength), "12");
    commit(*spin(*dialog, row, Dialog::ColThickness), "3/4");
    QString shown;
    QTimer::singleShot(0, qApp, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown = box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == "No")
                        QTest::mouseClick(button, Qt::LeftButton);
            }
    });
    click(*dialog, row, Dialog::ColAddDelete);
    EXPECT_TRUE(shown.contains("cannot hold boards that stand on it: \"Top\", \"Bottom\"")) << shown.toStdString();
    EXPECT_TRUE(Config::instance()->m_sizes.empty());
    EXPECT_EQ(table(*dialog)->rowCount(), 1);
}

// A listed size given another material is asked about the same way; No keeps its material.
TEST_F(StockSizeUnderBoards, AListedSizeGivenAMaterialWhoseBoardsItCannotHoldAsksAndNoKeepsItsOwn)
{
    const int id = storeSize(ash, 12, 12, 0.75, 1, "Acme", 5);
    prompt->answers = {1};
    auto dialog = open();
    ASSERT_EQ(table(*dialog)->rowCount(), 2);
    pick(combo(*dialog, 0, Dialog::ColMaterial), "Oak");
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_TRUE(prompt->questions[0].text.contains("of \"Oak\" cannot hold boards that stand on it: \"Top\", \"Bottom\""))
        << prompt->questions[0].text.toStdString();
    EXPECT_EQ(combo(*dialog, 0, Dialog::ColMaterial)->currentText(), "Ash");
    EXPECT_EQ(Config::instance()->m_sizes.at(id).materialId, ash);
}
