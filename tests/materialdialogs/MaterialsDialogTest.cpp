// The materials dialog on a real database with an open project: pick and browse modes, the type
// filter kept across instances, the search, add and edit through the new material dialog,
// clone, and delete with its refusals.

#include "DialogDriving.h"
#include "MaterialDialogsFixture.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Persistence/EntityTreePersistence.h"
#include "Shell/ApplicationSettings.h"
#include "Widgets/CalculatorSpinBox.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/NewMaterialDialog.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "ui/widgets/SearchBox.h"
#include "ui/widgets/StyledTableView.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace
{
// Fixture for tests that drive one dialog as a user does: materials are stored first, the dialog
// is opened on them, and clicks and keys go to its widgets. Results are read from the table's
// model, the database and the recorded prompts. Rows are found by material name, so the helpers
// work in whatever order the table is sorted.
class Materials : public MaterialDialogsFixture
{
protected:
    // The program's settings, where the dialog keeps its type filter.
    ApplicationSettings settings;

    // The dialog goes first, while what it works on still stands. The backup action is set through
    // a static call and so outlasts a dialog; the backup test passes a local action that is gone
    // by now, so the pointer is cleared before the next test.
    void TearDown() override
    {
        dialog.reset();
        MaterialsDialog::setBackupAction(nullptr);
        MaterialDialogsFixture::TearDown();
    }

    // The new dialog is built before the assignment destroys the one held, so on a second call
    // both are alive for a moment. A test that needs the old one gone first resets it itself.
    // show() returns at once, which lets the test go on to click.
    void open()
    {
        dialog = std::make_unique<MaterialsDialog>();
        dialog->show();
    }

    StyledTableView* table() const { return child<StyledTableView>(dialog.get(), "materialsTable"); }

    // Reads the model behind the view, so the names come filtered and in sorted order, and a
    // name's place in the list is its row number.
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            shown << table()->model()->index(row, MaterialsTableColumns::kName).data().toString();
        return shown;
    }

    QModelIndex cell(const QString& name, int column) const
    {
        // A missing name gives row -1: the check records a failure but does not stop the test,
        // since this function returns a value, and the index is then invalid. Of two equal names
        // the first row is taken.
        const int row = names().indexOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        return table()->model()->index(row, column);
    }

    void clickCell(const QString& name, int column, bool twice = false)
    {
        const QModelIndex index = cell(name, column);
        // A row outside the viewport has no spot to click, so it is scrolled into view before its
        // rectangle is asked for.
        table()->scrollTo(index);
        const QPoint centre = table()->visualRect(index).center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centre);
        // The double click goes to the same point, not to the index, and follows a plain click
        // that the cell has already handled.
        if (twice)
            QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, centre);
    }

    QPushButton* apply() const { return child<QPushButton>(dialog.get(), "applyButton"); }

    // Saved projects of one board each, of the material, for their own customer.
    void storeProjectsUsing(int materialId, int count)
    {
        IDatabase& database = CDatabaseServiceManager::context()->database();
        database.connect();
        for (int n = 1; n <= count; ++n) {
            CProject project;
            project.setName("Kitchen " + std::to_string(n));
            auto* assembly = new CAssembly;
            assembly->setName("Base");
            auto* board = new CBoard;
            board->setName("Shelf");
            board->setTextureId(materialId);
            assembly->insertBoard(board, -1);
            project.insertAssembly(assembly, -1);
            EXPECT_TRUE(EntityTreePersistence::saveWithChildren(project, database, 0, eCustomerInfoTable));
        }
        database.disconnect();
    }

    std::unique_ptr<MaterialsDialog> dialog;
};

TEST_F(Materials, PickModeEnablesApplyOnlyOnceARowIsCurrentAndADoubleClickPicks)
{
    storeMaterial("Oak");
    const int maple = storeMaterial("Maple");
    open();
    EXPECT_EQ(apply()->text(), "Apply");
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "cancelButton")->isVisible());
    EXPECT_FALSE(apply()->isEnabled());
    EXPECT_EQ(dialog->mSelectedMaterialId, -1);
    // The type column is clicked because the clone and delete columns act on a single click.
    clickCell("Maple", MaterialsTableColumns::kType, true);
    EXPECT_EQ(dialog->mSelectedMaterialId, maple);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Materials, BrowseModeReadsOkNeedsNoRowAndADoubleClickDoesNothing)
{
    storeMaterial("Oak");
    open();
    dialog->setBrowseMode(true);
    EXPECT_EQ(apply()->text(), "Ok");
    EXPECT_TRUE(apply()->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "cancelButton")->isVisible());
    clickCell("Oak", MaterialsTableColumns::kType, true);
    EXPECT_TRUE(dialog->isVisible());
}

// A sheet stored in inches, seen from the open metric project: its sizes in millimetres, as the
// board panel gives them, the unit named above them.
TEST_F(Materials, SizesAreInTheProjectsUnitNamed)
{
    storeMaterial("Birch Plywood");
    open();
    const auto text = [this](int column) { return cell("Birch Plywood", column).data().toString(); };
    // Inches times 25.4, with two decimals: 48 gives 1219.20, 96 gives 2438.40 and 3/4 gives
    // 19.05.
    EXPECT_EQ(text(MaterialsTableColumns::kWidth), "1219.20");
    EXPECT_EQ(text(MaterialsTableColumns::kLength), "2438.40");
    EXPECT_EQ(text(MaterialsTableColumns::kThickness), "19.05");
    QAbstractItemModel* shown = table()->model();
    EXPECT_EQ(shown->headerData(MaterialsTableColumns::kLength, Qt::Horizontal).toString(), "Length (mm)");
    EXPECT_EQ(shown->headerData(MaterialsTableColumns::kWidth, Qt::Horizontal).toString(), "Width (mm)");
    EXPECT_EQ(shown->headerData(MaterialsTableColumns::kThickness, Qt::Horizontal).toString(), "Thickness (mm)");
    EXPECT_EQ(shown->headerData(MaterialsTableColumns::kCost, Qt::Horizontal).toString(), "Cost");
}

// The shipped MDF in both units: by name, the one kept in the open project's unit comes first,
// either way the name column is sorted.
TEST_F(Materials, TheProjectsUnitComesFirstByName)
{
    struct Row
    {
        eUnits project;
        const char* first;
        const char* second;
    };
    // By plain text "MDF 18 mm" sorts before "MDF 3/4 in", since 1 comes before 3. That alone
    // would satisfy the metric row ascending and the imperial row descending; the other two of the
    // four checks pass only if the unit is compared first.
    const Row rows[] = {{eUnits::eMetric, "MDF 18 mm", "MDF 3/4 in"}, {eUnits::eImperial, "MDF 3/4 in", "MDF 18 mm"}};
    // The materials a new database is given at the first start.
    sqlite({".read " + QCoreApplication::applicationDirPath() + "/../share/plankvane/stock-materials.sql"});
    model()->loadTextures();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first);
        model()->getCurrentProject()->setUnits(row.project);
        open();
        // The first pass checks the order the dialog opens with, the second the order after the
        // header click. The click that ends the second pass is not checked.
        for (int click = 0; click < 2; ++click) {
            const QStringList shown = names();
            // indexOf gives -1 for a missing name, which could pass the less-than check below, so
            // both names must be there first.
            ASSERT_TRUE(shown.contains(row.first) && shown.contains(row.second)) << shown.join(", ").toStdString();
            EXPECT_LT(shown.indexOf(row.first), shown.indexOf(row.second))
                << table()->horizontalHeader()->sortIndicatorOrder() << ": " << shown.join(", ").toStdString();
            // The name column's header turns the order round.
            const QHeaderView* header = table()->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(MaterialsTableColumns::kName) + 5,
                                     header->height() / 2));
        }
        dialog.reset();
    }
}

TEST_F(Materials, TheTypeFilterIsKeptAcrossInstances)
{
    storeMaterial("Oak board", 0);
    storeMaterial("Birch ply", 1);
    open();
    EXPECT_EQ(ApplicationSettings::instance()->lastMaterialTypeFilter(), MaterialsDialog::kAllTypes)
        << "with none stored All is clicked and stored";
    EXPECT_EQ(names().size(), 2);
    click(dialog.get(), "sheetGoodsFilterButton");
    EXPECT_EQ(names(), QStringList{"Birch ply"});
    EXPECT_EQ(ApplicationSettings::instance()->lastMaterialTypeFilter(), 1);
    // The new dialog is built while the old one still exists, so the choice must have been stored
    // at the click and not when the dialog closes.
    open();
    EXPECT_EQ(names(), QStringList{"Birch ply"});
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "sheetGoodsFilterButton")->isChecked());
}

TEST_F(Materials, SearchNarrowsByNameAndEscapeShowsTheTypeAgain)
{
    for (const char* name : {"Oak", "Red OAK", "Smoked oak veneer", "Walnut"})
        storeMaterial(name);
    // Built here and not through open(), because the filter must be set between construction and
    // show().
    dialog = std::make_unique<MaterialsDialog>();
    dialog->filterMaterialsByName("oak");
    // Case does not count and the word may stand anywhere: Oak, Red OAK and Smoked oak veneer
    // match, Walnut does not.
    EXPECT_EQ(names().size(), 3) << "filtered before the dialog is shown";
    dialog->show();
    auto* field = child<QLineEdit>(dialog.get(), "SearchBox::inputField");
    EXPECT_EQ(field->text(), "oak");
    // The text is taken as a pattern: the caret ties it to the start of the name, so of the three
    // matches only Oak is left.
    typeInto(field, "^oak");
    EXPECT_EQ(names(), QStringList{"Oak"});
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(names().size(), 4);
}

TEST_F(Materials, AddNewThroughTheEditorListsTheNewMaterial)
{
    open();
    // The steps are registered before the click that brings the editor up; the check right after
    // that click already reads their result.
    auto step = whenDialogUp<NewMaterialDialog>([this](NewMaterialDialog& editor) {
        typeInto(child<QLineEdit>(&editor, "materialNameLineEdit"), "Cherry Ply");
        typeInto(child<CalculatorSpinBox>(&editor, "widthSpinbox"), "49");
        typeInto(child<CalculatorSpinBox>(&editor, "lengthSpinbox"), "97");
        typeInto(child<CalculatorSpinBox>(&editor, "thicknessSpinbox"), "18");
        prompt->colours = {QColor(Qt::red)};
        click(&editor, "addNewColorButton");
        click(&editor, "okButton");
    });
    click(dialog->findChild<QWidget*>("MaterialsDialogHeaderWidget"), "addNewButton");
    EXPECT_EQ(names(), QStringList{"Cherry Ply"});
    // A colour gets a row in the images table like a picture, marked is_color, with its #rrggbb
    // name as the hash.
    EXPECT_EQ(query("select i.is_color, i.hash from material m join images i on i.id = m.image_id"), "1|#ff0000");
}

// Sorted by unit and name, a new material may land below the rows in view: it is picked and
// scrolled into sight.
TEST_F(Materials, TheMaterialAddedIsPickedAndInSight)
{
    sqlite({".read " + QCoreApplication::applicationDirPath() + "/../share/plankvane/stock-materials.sql"});
    model()->loadTextures();
    model()->getCurrentProject()->setUnits(eUnits::eImperial);
    open();
    // A low window, so that not all the rows fit; otherwise the new row would be in sight without
    // scrolling. The events are then handled so that the table has its new size before the row is
    // added.
    dialog->resize(dialog->width(), 260);
    QCoreApplication::processEvents();
    auto step = whenDialogUp<NewMaterialDialog>([](NewMaterialDialog& editor) {
        typeInto(child<QLineEdit>(&editor, "materialNameLineEdit"), "Aspen ply");
        typeInto(child<CalculatorSpinBox>(&editor, "widthSpinbox"), "48");
        typeInto(child<CalculatorSpinBox>(&editor, "lengthSpinbox"), "96");
        typeInto(child<CalculatorSpinBox>(&editor, "thicknessSpinbox"), "0.5");
        click(&editor, "okButton");
    });
    click(dialog->findChild<QWidget*>("MaterialsDialogHeaderWidget"), "addNewButton");
    QCoreApplication::processEvents();
    const QModelIndex current = table()->currentIndex();
    ASSERT_EQ(current.siblingAtColumn(MaterialsTableColumns::kName).data().toString(), "Aspen ply");
    // A row among the first five could be visible anyway and would prove nothing about scrolling.
    EXPECT_GT(names().indexOf("Aspen ply"), 4) << "below the first rows: " << names().join(", ").toStdString();
    EXPECT_TRUE(table()->viewport()->rect().intersects(table()->visualRect(current)))
        << "row " << current.row() << " of " << names().size();
}

TEST_F(Materials, EditSelectedOpensTheEditorOnTheCurrentRow)
{
    storeMaterial("Oak");
    open();
    clickCell("Oak", MaterialsTableColumns::kLength);
    QString title;
    auto step = whenDialogUp<NewMaterialDialog>([&title](NewMaterialDialog& editor) {
        title = editor.windowTitle();
        typeInto(child<QDoubleSpinBox>(&editor, "costPerUnitSpinbox"), "12.25");
        click(&editor, "okButton");
    });
    click(dialog.get(), "editMaterialButton");
    EXPECT_EQ(title, "Edit Material \"Oak\"");
    EXPECT_EQ(query("select cost_per_unit from material"), "12.25");
    EXPECT_EQ(cell("Oak", MaterialsTableColumns::kCost).data().toString(), "12.25");
}

TEST_F(Materials, CloneGivesTheFirstFreeName)
{
    storeMaterial("Cherry Ply");
    open();
    clickCell("Cherry Ply", MaterialsTableColumns::kClone);
    QStringList listed = names();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"Cherry Ply", "Cherry Ply_1"}));
    EXPECT_EQ(query("select count(*) from material where material_name = 'Cherry Ply_1'"), "1");
}

struct UsedRow
{
    const char* name;
    int projects;
    bool library;
    // The end of the warning, starting with the last words before the list, so that the naming of
    // projects alone or together with library objects is checked as well.
    const char* lines;
};

class UsedMaterial : public Materials, public ::testing::WithParamInterface<UsedRow>
{
};

TEST_P(UsedMaterial, IsNotDeletedAndTheUsersAreListed)
{
    const int oak = storeMaterial("Oak");
    storeProjectsUsing(oak, GetParam().projects);
    if (GetParam().library) {
        CBoard shelf;
        shelf.setName("Library shelf");
        shelf.setTextureId(oak);
        shelf.setStandard(2);
        IDatabase& database = CDatabaseServiceManager::context()->database();
        database.connect();
        EXPECT_TRUE(EntityTreePersistence::saveWithChildren(shelf, database, 0, eNoTable));
        database.disconnect();
    }
    // Taken after the last stored row and before the dialog opens, so any difference at the end
    // comes from the dialog.
    const QString before = materialTables();
    open();
    clickCell("Oak", MaterialsTableColumns::kDelete);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, "Error removing material");
    EXPECT_TRUE(prompt->warnings.front().text.endsWith(QString::fromLatin1(GetParam().lines)))
        << prompt->warnings.front().text.toStdString();
    // The refusal comes instead of the question: nobody is asked to confirm a deletion that will
    // not happen.
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(materialTables(), before);
}

// Five users are listed in full; with a sixth, a line of three dots stands in its place. The last
// case puts the library object after the project and marks it as such.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsedMaterial,
    ::testing::Values(
        UsedRow{"FiveProjects", 5, false,
                "projects:\n - Kitchen 1\n - Kitchen 2\n - Kitchen 3\n - Kitchen 4\n - Kitchen 5"},
        UsedRow{"SixProjects", 6, false,
                "projects:\n - Kitchen 1\n - Kitchen 2\n - Kitchen 3\n - Kitchen 4\n - Kitchen 5\n..."},
        UsedRow{"ALibraryObjectAfterTheProjects", 1, true,
                "projects and library objects:\n - Kitchen 1\n - Library shelf (library object)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Materials, DeletingAnUnusedMaterialAsksYesRemovesItsRowAndStockSizesNoKeepsIt)
{
    const int oak = storeMaterial("Oak");
    Config::instance()->AddSize(oak, 48, 96, 0.75, 0, "Acme", 1, 10, 0, "USD", true, "", false);
    open();
    // The answers are button positions: 1 is No, which keeps the material, and 0 further down is
    // Yes.
    prompt->answers = {1};
    clickCell("Oak", MaterialsTableColumns::kDelete);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().title, "Are you sure?");
    EXPECT_EQ(prompt->questions.front().text,
              "Are you sure you want to delete material \"Oak\"?\nThe operation is irreversible.");
    EXPECT_EQ(query("select count(*) from material"), "1");
    prompt->answers = {0};
    clickCell("Oak", MaterialsTableColumns::kDelete);
    EXPECT_EQ(query("select count(*) from material"), "0");
    EXPECT_TRUE(names().isEmpty());
    // The configuration's map in memory is looked through, not the database. Only the sizes of
    // this material are counted, so others in the map do not matter.
    int sizesOfOak = 0;
    for (const auto& size : Config::instance()->m_sizes)
        sizesOfOak += size.second.materialId == oak ? 1 : 0;
    EXPECT_EQ(sizesOfOak, 0);
}

TEST_F(Materials, TheOpenProjectsBoardsCountAsUseBeforeItWasSaved)
{
    const int oak = storeMaterial("Oak");
    int id = -1;
    // The material is set on the board in memory and the test stores nothing, so a search of the
    // stored projects alone would find no user.
    loadedBase()->getBoardByNumber(0, id)->setTextureId(oak);
    open();
    clickCell("Oak", MaterialsTableColumns::kDelete);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings.front().text.endsWith(" - Saved")) << prompt->warnings.front().text.toStdString();
    EXPECT_EQ(query("select count(*) from material"), "1");
}

TEST_F(Materials, AFailedSaveOfTheOpenProjectRefusesTheDeletion)
{
    storeMaterial("Oak");
    // Saving may update the project's row or insert one; a trigger on each makes the save fail
    // either way.
    query("CREATE TRIGGER refuse BEFORE UPDATE ON project BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    query("CREATE TRIGGER refuseNew BEFORE INSERT ON project BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const QString before = materialTables();
    open();
    // Yes is queued although no question is expected: if one were asked, it would be agreed to and
    // the changed tables would show it.
    prompt->answers = {0};
    clickCell("Oak", MaterialsTableColumns::kDelete);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().text,
              "The open project could not be saved, so the material \"Oak\" was not deleted.");
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(materialTables(), before);
}

TEST_F(Materials, BackupTriggersTheInstalledAction)
{
    QAction backups;
    QSignalSpy triggered(&backups, &QAction::triggered);
    MaterialsDialog::setBackupAction(&backups);
    open();
    click(dialog.get(), "backupButton");
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(Materials, HideEditAndHideAddNewShowTheButtonsWithTrue)
{
    open();
    QWidget* header = dialog->findChild<QWidget*>("MaterialsDialogHeaderWidget");
    // Despite the names, true shows the button and false hides it. isVisible() is true only while
    // the dialog around the button is shown, hence the open() first.
    dialog->hideEdit(true);
    dialog->hideAddNew(true);
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "editMaterialButton")->isVisible());
    EXPECT_TRUE(child<QPushButton>(header, "addNewButton")->isVisible());
    dialog->hideEdit(false);
    dialog->hideAddNew(false);
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "editMaterialButton")->isVisible());
    EXPECT_FALSE(child<QPushButton>(header, "addNewButton")->isVisible());
}
}
