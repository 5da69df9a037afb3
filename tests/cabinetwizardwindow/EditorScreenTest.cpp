// The wizard's editor over the workspace: its parameter pages, typed values, profiles, and
// Add and Merge as one undo step each.

#include "FieldEntries.h"
#include "WizardWindowFixture.h"

#include "../model/ModelDump.h"

#include "CabinetWizard/CWAProfileModel.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAParametersPage.h"
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"
#include "Model/CAssembly.h"
#include "Persistence/EntityTreePersistence.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "Widgets/FractionSpinBox.h"
#include "Reporting/ui/ReportVisualizerDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QProcess>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

using namespace CabinetBuilder;
using namespace cabinetwizardwindow_test;

namespace {

// Drives the editor the way a user does: a helper double-clicks the model's tile, waits for the
// first run, and the tests then type into cells, press buttons and read the outcome from the
// parameters, the recorded prompts or the project. The SQL helpers see the database and not the
// model in memory, so a test that reads boards or assemblies through them has to trigger the save
// action first. The small archive model serves the tests of the editor itself; the shipped base
// cabinet serves those that check real sizes.
class EditorScreen : public WizardWindowFixture
{
protected:
    // The model of that file name opened in the editor, its first run delivered.
    CWAEditorScreen* open(const QString& fileName, const QString& folder = QString())
    {
        // Kept in the member because tests go back to the wizard after this call. A second call
        // replaces it, so an editor pointer from the first call no longer belongs to the wizard
        // held here.
        wizard = openWizard();
        const QString path = QDir(folder.isEmpty() ? addons() : folder).absoluteFilePath(fileName);
        // The tile is matched by its full path, so a model of the same file name in another folder
        // is not opened by mistake. With no match nothing is clicked, and the check of the page
        // index below reports it.
        for (CWAConfigPreviewWidget* tile : wizard->selectionScreen()->area()->tiles())
            if (tile->configPath() == path)
                QTest::mouseDClick(tile, Qt::LeftButton);
        CWAEditorScreen* editor = wizard->editorScreen();
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a method that
        // returns a pointer cannot do. The test therefore goes on after a failure here.
        EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 1);
        EXPECT_TRUE(waitFor([editor] { return editor->producer().currentModel() != nullptr; }));
        return editor;
    }

    CWAEditorScreen* openSmall()
    {
        // The archive is written before the wizard opens, so that its tile is there when open()
        // looks through the selection screen.
        writeArchive(addons(), "small.pcab", smallModel());
        openProject();
        return open("small.pcab");
    }

    static QStringList sectionTitles(const CWAEditorScreen& editor)
    {
        QStringList titles;
        for (CWASpoilerSectionWidget* section : editor.tabsWidget()->sections())
            titles << section->title();
        return titles;
    }

    static CWAParametersPage* pageOf(CWAEditorScreen& editor, const QString& group)
    {
        // Looks among the model's parameters only. The groups of the structure, such as "Cabinet",
        // live in producer().structure() and their pages have to be fetched from there. An unknown
        // group gives nullptr.
        ParamGroup* found = editor.producer().parameters().group(group);
        return found ? editor.page(found) : nullptr;
    }

    static Param* parameter(CWAEditorScreen& editor, const QString& group, const QString& name)
    {
        // Both an unknown group and an unknown name in a known group come back as nullptr. Most
        // callers dereference the result at once, so a renamed parameter in the model ends such a
        // test in a crash and not in a message.
        ParamGroup* found = editor.producer().parameters().group(group);
        return found ? found->findByName(name) : nullptr;
    }

    // Opens the group's section, clicks the value cell, types the text and presses Return.
    static void typeIntoCell(CWAEditorScreen& editor, const QString& group, const QString& name, const QString& text)
    {
        // The group must have a page, since the pointer is used unchecked. When the text is
        // refused the cell's editor is still open and focused on return, and the tests of refused
        // text pick it up from there.
        CWAParametersPage& page = *pageOf(editor, group);
        editor.window()->show();
        editor.tabsWidget()->expandSection(group);
        // The section needs time to unfold. The cell's rectangle is measured after this wait
        // because the click goes to its coordinates.
        QTest::qWait(700);
        QTableWidget* table = page.tableWidget();
        QTableWidgetItem* item = page.valueItem(name);
        // A failed ASSERT leaves this helper alone; the calling test carries on with nothing
        // typed.
        ASSERT_NE(item, nullptr);
        const QRect cell = table->visualItemRect(item);
        // visualItemRect gives coordinates of the viewport, so the click is sent to the viewport
        // and not to the table around it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        // The keys go where the user's go: to the cell's editor, which commits on Return.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // The old text is still selected from Ctrl+A, so the first key replaces it: 640 typed over
        // 600 gives "640" and not "600640".
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        // The view commits the editor's value once the key has been handled.
        QCoreApplication::processEvents();
    }

    int scalar(const QString& sql)
    {
        application.database().connect();
        // The answer for a statement that fails or finds no row. It differs from a count of 0, so
        // a misspelt table name cannot pass for "none saved".
        int value = -1;
        {
            // The inner block destroys the query before the connection is closed; Qt requires that
            // no query is still using a connection that goes away.
            QSqlQuery query = application.database().createQuery();
            if (query.exec(sql) && query.next())
                value = query.value(0).toInt();
        }
        application.database().disconnect();
        return value;
    }

    double number(const QString& sql)
    {
        application.database().connect();
        // As in scalar(), -1 means no row. This matters where 0 is the expected position: a board
        // that was not saved reads -1 and fails the comparison.
        double value = -1;
        {
            QSqlQuery query = application.database().createQuery();
            if (query.exec(sql) && query.next())
                value = query.value(0).toDouble();
        }
        application.database().disconnect();
        return value;
    }

    // The notch cut out of the saved board's outline at its origin corner, along its plane's two
    // axes: the outline's one corner that lies inside its box. None for a plain outline.
    std::optional<std::pair<double, double>> storedNotch(const QString& board)
    {
        application.database().connect();
        // Example: a side of 800 by 500 with a notch of 100 by 60 has the corners (100,0),
        // (800,0), (800,500), (0,500), (0,60) and (100,60). The box runs from (0,0) to (800,500),
        // and (100,60) alone lies strictly inside it, so the result is 100 and 60.
        std::vector<std::pair<double, double>> corners;
        {
            QSqlQuery query = application.database().createQuery();
            query.prepare("SELECT c.control_point_location_x, c.control_point_location_y FROM control_point c "
                          "JOIN board b ON b.board_id = c.board_id WHERE b.board_board_name = ?");
            query.addBindValue(board);
            if (query.exec())
                while (query.next())
                    corners.emplace_back(query.value(0).toDouble(), query.value(1).toDouble());
        }
        application.database().disconnect();
        // A board without corners would end in nullopt, the same answer as a plain outline, so it
        // is reported here as a failure of its own.
        EXPECT_FALSE(corners.empty()) << board.toStdString();
        // Starting values beyond the size of any board here, so that the first corner replaces
        // both.
        std::pair<double, double> low{1e9, 1e9};
        std::pair<double, double> high{-1e9, -1e9};
        for (const auto& [x, y] : corners) {
            low = {std::min(low.first, x), std::min(low.second, y)};
            high = {std::max(high.first, x), std::max(high.second, y)};
        }
        // The comparisons are strict on both axes: a corner on an edge of the box, as the four of
        // a rectangle are, does not count. The result is measured from the box's low corner, so it
        // does not depend on where the outline starts.
        for (const auto& [x, y] : corners)
            if (x > low.first && x < high.first && y > low.second && y < high.second)
                return std::make_pair(x - low.first, y - low.second);
        return std::nullopt;
    }

    double boardColumn(const QString& board, const QString& column)
    {
        // A column name cannot be bound as a query value, so it is put into the text. Where
        // several saved boards share the name, the first row is the one read; the callers have a
        // single cabinet in the project.
        return number(QString("SELECT %1 FROM board WHERE board_board_name = '%2'").arg(column, board));
    }

    CWASpoilerSectionWidget* section(const CWAEditorScreen& editor, const QString& title) const
    {
        for (CWASpoilerSectionWidget* found : editor.tabsWidget()->sections())
            if (found->title() == title)
                return found;
        return nullptr;
    }

    QStringList assemblyNames() const
    {
        // The names come in the project's own order, which the tests compare with the order of
        // adding.
        QStringList names;
        int id = 0;
        for (int i = 0; i < project()->getAssembliesCount(); ++i)
            names << QString::fromStdString(project()->getAssemblyByNumber(i, id)->getName());
        return names;
    }

    // Null until open() sets it, or the test that opens the wizard itself.
    CWAFrameWidget* wizard = nullptr;
};

} // namespace

// The groups come in the parameter list's hash order: "All" goes after the sections present
// when it is added, so only General's place is fixed.
TEST_F(EditorScreen, GeneralComesFirstAllAfterGeneralAndStructureHasNoPage)
{
    CWAEditorScreen* editor = openSmall();
    const QStringList titles = sectionTitles(*editor);
    ASSERT_EQ(titles.size(), 4);
    EXPECT_EQ(titles.first(), "Cabinet") << "the structure group of the cabinet goes first";
    EXPECT_EQ(titles.at(1), "General");
    // indexOf gives -1 for a missing title, so this one check proves both that "All" is there and
    // that it comes after General.
    EXPECT_GT(titles.indexOf("All"), 1);
    EXPECT_TRUE(titles.contains("Sizes"));
    EXPECT_FALSE(titles.contains("Structure"));
    QVBoxLayout* list = editor->tabsWidget()->listLayout();
    EXPECT_NE(list->itemAt(list->count() - 1)->spacerItem(), nullptr) << "a stretch after the sections";
}

TEST_F(EditorScreen, ParameterSectionsShowTheirFieldsOnOpening)
{
    CWAEditorScreen* editor = openSmall();
    editor->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    QWidget* view = editor->tabsWidget()->viewport();
    for (const QString& title : {QString("General"), QString("Sizes"), QString("All")}) {
        CWASpoilerSectionWidget* opened = section(*editor, title);
        ASSERT_NE(opened, nullptr) << title.toStdString();
        EXPECT_TRUE(opened->isExpanded()) << title.toStdString();
        EXPECT_TRUE(opened->toggleButton()->isChecked()) << "the open icon, " << title.toStdString();
        QTableWidget* table = pageOf(*editor, title)->tableWidget();
        // Unfolded whole and inside the scroll area's view, without a click.
        EXPECT_TRUE(waitFor([&] {
            const QRect inView(table->mapTo(view, QPoint()), table->size());
            return table->isVisible() && opened->contentArea()->height() >= table->height()
                && view->rect().contains(inView);
        })) << title.toStdString();
    }
    EXPECT_FALSE(section(*editor, "Cabinet")->isExpanded()) << "the list of parts opens when asked";

    QTest::mouseClick(section(*editor, "General")->toggleButton(), Qt::LeftButton);
    // Read straight after the click, without a wait: the state has to change with the click itself
    // and not once the section has finished folding.
    EXPECT_FALSE(section(*editor, "General")->isExpanded()) << "one click closes an opened section";
}

TEST_F(EditorScreen, AWidthTypedIntoItsCellReachesTheParameterAndStartsOneRun)
{
    CWAEditorScreen* editor = openSmall();
    CWAParametersPage* page = pageOf(*editor, "General");
    ASSERT_NE(page, nullptr);
    // The spy starts after open() has waited for the first run, so that run is not counted.
    QSignalSpy runs(&editor->producer(), &CWAProducer::sig_configurationProcessingStarted);
    typeIntoCell(*editor, "General", "width", "640");
    EXPECT_EQ(parameter(*editor, "General", "width")->value().toDouble(), 640.0);
    // One run for the three keys of "640": a run started for each key would give three. The short
    // wait that follows lets a late second run show up before the count is checked again.
    EXPECT_TRUE(waitFor([&] { return runs.size() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(runs.size(), 1);
}

TEST_F(EditorScreen, TextThatIsNoNumberIsRefusedInTheOpenEditorAndStartsNoRun)
{
    CWAEditorScreen* editor = openSmall();
    CWAParametersPage* page = pageOf(*editor, "General");
    // One spy covers the whole loop, so the count of 0 holds for all four texts together.
    QSignalSpy runs(&editor->producer(), &CWAProducer::sig_configurationProcessingStarted);
    // The C locale reads "nan" and "inf" as numbers; no cabinet is sized by them.
    for (const QString text : {"abc", "nan", "inf", "-inf"}) {
        typeIntoCell(*editor, "General", "width", text);
        auto* field = qobject_cast<FractionSpinBox*>(QApplication::focusWidget());
        ASSERT_NE(field, nullptr) << "the editor stays open, " << text.toStdString();
        EXPECT_FALSE(field->refusal().isEmpty()) << text.toStdString();
        // Escape drops the refused text and closes the editor, so that the next text is typed into
        // a newly opened cell that shows 600 again.
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::qWait(50);
        EXPECT_EQ(runs.size(), 0) << text.toStdString();
        EXPECT_EQ(parameter(*editor, "General", "width")->value().toString(), "600");
        EXPECT_EQ(page->valueItem("width")->text(), "600");
    }
}

// A size cell over the one table of typed texts: taken whole into the parameter, or refused
// in the cell's editor, which stays open with the reason, the parameter and project untouched.
class EditorCell : public EditorScreen, public ::testing::WithParamInterface<FieldEntry>
{
};

TEST_P(EditorCell, TakesTheTypedValueWholeOrRefusesItInTheOpenEditor)
{
    const FieldEntry& entry = GetParam();
    CWAEditorScreen* editor = openSmall();
    CWAParametersPage* page = pageOf(*editor, "General");
    QSignalSpy runs(&editor->producer(), &CWAProducer::sig_configurationProcessingStarted);
    // Taken before anything is typed, to compare the whole database at the end and not just the
    // width.
    const QString before = databaseDump();
    editor->window()->show();
    editor->tabsWidget()->expandSection("General");
    QTableWidget* table = page->tableWidget();
    ASSERT_TRUE(waitFor([&] { return table->isVisible(); }));
    const QRect cell = table->visualItemRect(page->valueItem("width"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    auto* field = qobject_cast<FractionSpinBox*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr) << "the cell's editor has the keys";
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Deletes the old text outright. Selecting it alone would leave 600 in place for an entry that
    // types no characters.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QString::fromUtf8(entry.typed));
    // Asked while the editor is certain to exist: Return closes it when the value is taken, and
    // from then on the field must not be used.
    const bool takes = fieldTakes(entry, *field);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (takes) {
        // The meaning is read only in this branch, where the entry is known to be a value the
        // field takes.
        EXPECT_DOUBLE_EQ(parameter(*editor, "General", "width")->value().toDouble(), *entry.meaning);
        return;
    }
    // ASSERT because the lines below go on using the field, which is valid only while it is still
    // the open editor.
    ASSERT_EQ(QApplication::focusWidget(), field) << "the editor stays open";
    EXPECT_FALSE(field->refusal().isEmpty()) << "refused with a reason";
    EXPECT_FALSE(field->findChild<QLineEdit*>()->toolTip().isEmpty()) << "the reason shows at the cell";
    EXPECT_EQ(shownReason(*field), field->refusal()) << "and in the screen's reason line";
    EXPECT_EQ(parameter(*editor, "General", "width")->value().toString(), "600");
    QTest::keyClick(field, Qt::Key_Escape);
    auto* line = editor->findChild<QLabel*>(QStringLiteral("refusalReasonLine"));
    ASSERT_NE(line, nullptr);
    // The closed editor is deleted later, and the reason line hears of it after that: qWaitFor
    // delivers the deferred deletion, which processing events alone does not.
    EXPECT_TRUE(QTest::qWaitFor([line] { return line->isHidden(); }, 10000))
        << "the editor gone, its reason goes: " << line->text().toStdString();
    EXPECT_EQ(runs.size(), 0);
    EXPECT_EQ(page->valueItem("width")->text(), "600");
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditorCell, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);

// The quantity over the same table: a count of 1 to 99 taken whole, anything else refused at
// the field with Add and Merge disabled and no cabinet added.
class EditorQuantity : public EditorScreen, public ::testing::WithParamInterface<FieldEntry>
{
};

TEST_P(EditorQuantity, IsTakenWholeOrRefusedWithAddAndMergeDisabled)
{
    CWAEditorScreen* editor = openSmall();
    editor->window()->show();
    QApplication::setActiveWindow(editor->window());
    NumberSpinBox* quantity = editor->quantitySpinBox();
    // The box opens at 1, so a count of 3 tells "kept the last good value" apart from "fell back
    // to the initial one".
    commit(*quantity, QStringLiteral("3"));
    ASSERT_EQ(quantity->count(), 3) << "a count typed is taken whole";
    const QString before = databaseDump();
    const int steps = controller->commandCounter();
    // True means the entry was a valid count and has been checked already; what follows is for
    // refused entries.
    if (expectFieldEntry(GetParam(), *quantity, *editor->addButton(), 3, Qt::Key_Tab))
        return;
    EXPECT_FALSE(editor->mergeButton()->isEnabled());
    // The click is sent although the button should be disabled. The command counter shows that no
    // undo step came of it, and the database dump that nothing was stored.
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    EXPECT_EQ(controller->commandCounter(), steps) << "no cabinet added";
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditorQuantity, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);

TEST_F(EditorScreen, TheQuantityShowsWholeNumbersInABoxWideEnoughForThem)
{
    CWAEditorScreen* editor = openSmall();
    editor->window()->show();
    QApplication::setActiveWindow(editor->window());
    NumberSpinBox* quantity = editor->quantitySpinBox();
    EXPECT_EQ(quantity->text(), QStringLiteral("1"));
    commit(*quantity, QStringLiteral("99"));
    EXPECT_EQ(quantity->text(), QStringLiteral("99"));
    // One step down from 99 has to give "98": the box steps by whole counts and writes no
    // decimals.
    QTest::keyClick(quantity, Qt::Key_Down);
    EXPECT_EQ(quantity->text(), QStringLiteral("98"));
    // Lets the layout settle before the width is measured.
    QCoreApplication::processEvents();
    const QLineEdit* shown = quantity->findChild<QLineEdit*>();
    // Measured for "99", the widest count allowed, though the box now shows 98, and in the font of
    // the inner line edit, which is the part that draws the text.
    EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(QStringLiteral("99")))
        << "the box shows the largest count whole";
}

TEST_F(EditorScreen, ACheckBoxWritesItsBoolAndAProfileLoadMovesAComboBoxWithoutWritingBack)
{
    CWAEditorScreen* editor = openSmall();
    CWAParametersPage* general = pageOf(*editor, "General");
    QListWidgetItem* shelf = general->listItem("shelf");
    ASSERT_NE(shelf, nullptr);
    // Set on the list item and read from the parameter, which checks the way from the page to the
    // model. The combo box below is checked the other way, from the model to the page.
    shelf->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(parameter(*editor, "General", "shelf")->value().toBool());

    QComboBox* finish = pageOf(*editor, "All")->comboBox("finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->currentData().toString(), "oil");
    parameter(*editor, "All", "finish")->setValue(QString("wax"));
    editor->producer().saveConfigurationProfile("Waxed");
    parameter(*editor, "All", "finish")->setValue(QString("oil"));
    // Created after the writes that prepare the profile, so that it counts from the load on. If
    // the combo box wrote its new value back when it moves to "wax", the count would be 2.
    QSignalSpy written(parameter(*editor, "All", "finish"), &Param::sig_parameterUpdated);
    editor->producer().loadConfigurationProfile("Waxed");
    EXPECT_EQ(finish->currentData().toString(), "wax");
    EXPECT_EQ(written.size(), 1) << "only the load itself";
}

TEST_F(EditorScreen, AddWithQuantityThreeIsOneUndoStepAndIsSavedAtTheTypedWidth)
{
    openProject();
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    typeIntoCell(*editor, "General", "width", "640");
    // Add has to build from the run at 640 and not from the one at the opening width, so the typed
    // change must have been worked off first.
    ASSERT_TRUE(waitFor([&] { return editor->producer().pendingChanges() == 0; }));
    QTest::qWait(50);
    // Set straight on the box, since the count is only a means here; typed counts have their own
    // tests.
    editor->quantitySpinBox()->setValue(3);
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u) << prompt->warnings.size();
    EXPECT_EQ(prompt->notes[0].text.toStdString(), "The item was successfully moved.");
    EXPECT_EQ(assemblyNames(), QStringList({"Base cabinet", "Base cabinet_1", "Base cabinet_2"}));

    // A single Undo must take away all three cabinets; with one step per cabinet two would remain.
    controller->Undo();
    EXPECT_TRUE(assemblyNames().isEmpty());
    controller->Redo();
    // Saved after the Redo, so the counts below also show that redoing brings back whole cabinets
    // with their boards.
    named("kSaveProjectAction")->trigger();
    EXPECT_EQ(scalar("SELECT count(*) FROM assembly WHERE assembly_assembly_name LIKE 'Base cabinet%'"), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM board WHERE board_board_name = 'Left side'"), 3);
    // 604 is 640 less two sides of 18. Three boards of that width in each of three cabinets make
    // 9.
    EXPECT_EQ(scalar("SELECT count(*) FROM board WHERE board_width = 604"), 3 * 3) << "bottom, top and back";
    EXPECT_EQ(scalar("SELECT count(*) FROM board WHERE board_board_name = 'Plinth' AND board_width = 640"), 3)
        << "the plinth runs the whole width";
}

// A bookcase 900 wide stands at the left of the room; each Add of 600 wide cabinets stands
// beside the cabinet added before, never over it, as the saved project holds them.
TEST_F(EditorScreen, NewCabinetsStandBesideTheLastOneAdded)
{
    CProject kitchen;
    kitchen.setName("Kitchen");
    kitchen.setCustomerInfoId(customer);
    // The width is the second of the three sizes, here and for the bookcase: a room 3300 wide with
    // 900 of it taken.
    kitchen.setProjectDimension({3000, 3300, 3000});
    auto* bookcase = new CAssembly;
    bookcase->setName("Bookcase");
    bookcase->setDimensions({1800, 900, 300});
    kitchen.insertAssembly(bookcase, -1);
    kitchen.setUnits(eUnits::eMetric);
    application.database().connect();
    // The project is saved and then loaded by its id, so the window works on its own copy and the
    // bookcase reaches the wizard as part of a stored project.
    EntityTreePersistence::saveWithChildren(kitchen, application.database(), customer, eCustomerInfoTable);
    application.database().disconnect();
    window->loadProjectById(kitchen.getId(), false);
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    commit(*editor->quantitySpinBox(), QStringLiteral("2"));
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    commit(*editor->quantitySpinBox(), QStringLiteral("1"));
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    // One note for each Add, not for each cabinet: the first Add brought two.
    ASSERT_EQ(prompt->notes.size(), 2u);
    EXPECT_EQ(prompt->notes[1].text.toStdString(), "The item was successfully moved.");
    named("kSaveProjectAction")->trigger();
    // Reads the saved positions, so the project has to be saved again after each further Add
    // before this is asked.
    const auto left = [this](const char* name) {
        return number(QString("SELECT assembly_left FROM assembly WHERE assembly_assembly_name = '%1'").arg(name));
    };
    EXPECT_DOUBLE_EQ(left("Bookcase"), 0);
    // Each place is the left of the cabinet before plus its width: 0 + 900 = 900, 900 + 600 =
    // 1500, 1500 + 600 = 2100.
    EXPECT_DOUBLE_EQ(left("Base cabinet"), 900) << "beside the bookcase";
    EXPECT_DOUBLE_EQ(left("Base cabinet_1"), 1500) << "beside the first copy of the same Add";
    EXPECT_DOUBLE_EQ(left("Base cabinet_2"), 2100) << "beside the last cabinet of the Add before";
    EXPECT_EQ(scalar("SELECT count(DISTINCT assembly_back) FROM assembly WHERE assembly_assembly_name LIKE 'Base%'"),
              1)
        << "in a row";

    // The room of 3300 holds one more, to its end; the next keeps the model's own place, as the
    // room does not grow for an insert, and the user is told where it went.
    commit(*editor->quantitySpinBox(), QStringLiteral("2"));
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_FALSE(prompt->notes.empty());
    EXPECT_EQ(prompt->notes.back().text.toStdString(),
              "The item was successfully moved.\nThe room has no width left beside the last cabinet: 1 of the 2 "
              "cabinets stand at Left 0 mm, where the model places them.");
    named("kSaveProjectAction")->trigger();
    EXPECT_DOUBLE_EQ(left("Base cabinet_3"), 2700);
    EXPECT_DOUBLE_EQ(left("Base cabinet_4"), 0);
}

TEST_F(EditorScreen, MergeIntoTheOnlyAssemblyAsksNothingAndWithNoneOffersAdd)
{
    CWAEditorScreen* editor = openSmall();
    QTest::mouseClick(editor->mergeButton(), Qt::LeftButton);
    // The project is still empty, so Merge has no target and asks about adding instead.
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_TRUE(prompt->questions[0].text.startsWith("It is not possible to merge a new cabinet"));
    EXPECT_TRUE(assemblyNames().isEmpty()) << "No adds nothing";

    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(assemblyNames().size(), 1);
    // Clears the note left by Add, so that the single note counted below is the one from Merge.
    // The questions are not cleared: their count staying at 1 shows that Merge asked nothing this
    // time.
    prompt->notes.clear();
    QTest::mouseClick(editor->mergeButton(), Qt::LeftButton);
    EXPECT_EQ(prompt->questions.size(), 1u) << "no further question";
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, "The items were successfully merged.");
    EXPECT_EQ(assemblyNames().size(), 1);
}

TEST_F(EditorScreen, MergeWithSeveralAssembliesAsksAndCancelChangesNothing)
{
    CWAEditorScreen* editor = openSmall();
    editor->quantitySpinBox()->setValue(2);
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(assemblyNames().size(), 2);
    // A dump of the whole model, so a cancelled Merge is caught if it changes any part the dump
    // shows and not only the number of assemblies.
    const std::string before = ModelDump::of(*project());
    prompt->notes.clear();
    bool asked = false;
    // Has to be set up before the click: the click does not return until the dialog is closed, and
    // this callback is what closes it. The flag keeps the test from passing when no dialog came up
    // at all.
    whenModal([&asked] {
        QWidget* dialog = QApplication::activeModalWidget();
        asked = dialog != nullptr;
        if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
    });
    QTest::mouseClick(editor->mergeButton(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_EQ(ModelDump::of(*project()), before);
}

TEST_F(EditorScreen, AFailedRunMakesAddRefuseAndChangeNothing)
{
    Entries broken = smallModel();
    // A stylesheet that stops itself: a message with terminate="yes" ends the transformation with
    // an error, so the run fails while the archive can still be listed and opened.
    broken[1].second = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                       "<xsl:template match=\"/\"><xsl:message terminate=\"yes\">no</xsl:message></xsl:template>"
                       "</xsl:stylesheet>";
    writeArchive(addons(), "broken.pcab", broken);
    openProject();
    // open() is not used here because it waits for a finished model. A failed run is recognised by
    // its warning instead.
    wizard = openWizard();
    for (CWAConfigPreviewWidget* tile : wizard->selectionScreen()->area()->tiles())
        if (tile->caption() == "broken")
            QTest::mouseDClick(tile, Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return !prompt->warnings.empty(); })) << "the failed run is reported";
    const std::string before = ModelDump::of(*project());
    QTest::mouseClick(wizard->editorScreen()->addButton(), Qt::LeftButton);
    // The first warning came from the run, the second from Add. The second repeats the text of the
    // first, so the test does not depend on how the XSLT library words its error.
    ASSERT_EQ(prompt->warnings.size(), 2u);
    EXPECT_EQ(prompt->warnings[1].text,
              "Unable to build cabinet assembly: the cabinet model's last run failed: " + prompt->warnings[0].text)
        << "the run's own reason, again where the user looks now";
    EXPECT_EQ(ModelDump::of(*project()), before);
}

TEST_F(EditorScreen, SaveAsRefusesBlankAndDefaultAndAsksBeforeReplacingASavedProfile)
{
    CWAEditorScreen* editor = openSmall();
    QComboBox* selector = editor->profileSelector();
    const int saveAs = selector->findText("Save As...");
    // Two answers for the two calls below, used in order: first the blank name, then the reserved
    // one.
    prompt->texts = {QString("   "), QString("Default")};
    editor->onProfileSelected(saveAs);
    editor->onProfileSelected(saveAs);
    EXPECT_EQ(editor->producer().availableProfiles(), QStringList{"Default"});
    // Two refusals but one warning: one of the two names is turned down without a message. Neither
    // adds an entry, so the index found before is still right for the second call.
    EXPECT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(selector->currentIndex(), 0);

    prompt->texts = {QString("Wide")};
    // The entry is looked up again each time, because a saved profile adds a line to the list and
    // can move the commands after it.
    editor->onProfileSelected(selector->findText("Save As..."));
    EXPECT_EQ(selector->currentText(), "Wide");
    EXPECT_TRUE(editor->deleteProfileButton()->isVisibleTo(editor));
    prompt->texts = {QString("Wide")};
    // The answer queued for the question about replacing "Wide", which exists by now. The first
    // save asked nothing, so the count of questions below is exactly 1.
    prompt->answers = {1};
    editor->onProfileSelected(selector->findText("Save As..."));
    ASSERT_EQ(prompt->questions.size(), 1u);

    // Answer 0 confirms the deletion, as the two checks after the click show: the profile is gone
    // from the producer and from the selector.
    prompt->answers = {0};
    editor->onButtonDeleteProfileClicked();
    EXPECT_EQ(prompt->questions[1].text, "\"Do you want to delete a profile with the name \"Wide\"");
    EXPECT_EQ(editor->producer().availableProfiles(), QStringList{"Default"});
    EXPECT_EQ(selector->findText("Wide"), -1);
}

TEST_F(EditorScreen, AnExportedProfileImportedUnderANewNameIsListedCurrentAndKept)
{
    CWAEditorScreen* editor = openSmall();
    QComboBox* selector = editor->profileSelector();
    // The width differs from the default of 600, so that the profile carries a value of its own
    // that can be recognised after the import.
    parameter(*editor, "General", "width")->setValue(QString("700"));
    prompt->texts = {QString("Wide")};
    editor->onProfileSelected(selector->findText("Save As..."));
    const QString file = elsewhere("wide.cwap");
    prompt->saveFiles = {file};
    editor->onProfileSelected(selector->findText("Export..."));
    ASSERT_TRUE(QFile::exists(file));

    // The same file under another name: the stored name is rewritten.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The quotes are part of the search, so the name is replaced as a whole string and not inside
    // a longer word.
    QByteArray text = in.readAll().replace("\"Wide\"", "\"Narrow\"");
    in.close();
    const QString renamed = elsewhere("narrow.cwap");
    QFile out(renamed);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    // Moves the width away from 700 before the import; the 700 found afterwards can then only have
    // come from the file.
    parameter(*editor, "General", "width")->setValue(QString("500"));
    prompt->files = {renamed};
    editor->onProfileSelected(selector->findText("Import..."));
    EXPECT_EQ(selector->currentText(), "Narrow");
    EXPECT_EQ(parameter(*editor, "General", "width")->value().toString(), "700");

    // Opens the same model in a new wizard, to show that the imported profile outlives the editor
    // it was imported into. From here on the wizard member has to be used, as the next line does,
    // and not the earlier editor pointer.
    open("small.pcab");
    EXPECT_NE(wizard->editorScreen()->profileSelector()->findText("Narrow"), -1);
}

TEST_F(EditorScreen, ACheckBoxThatIsOnShowsEnabledAndOffShowsNothingAfterItsName)
{
    CWAEditorScreen* editor = openSmall();
    editor->window()->show();
    editor->tabsWidget()->expandSection("General");
    QTest::qWait(700);
    QListWidget* list = pageOf(*editor, "General")->listWidget();
    QListWidgetItem* shelf = pageOf(*editor, "General")->listItem("shelf");
    const QRect row = list->visualItemRect(shelf);
    // Right of the check box and the name, where only the suffix is drawn.
    const QRect suffix(row.left() + 70, row.top(), 120, row.height());
    // Both pictures are taken of the same strip, and only the check state changes between them, so
    // a difference comes from the suffix.
    const QImage on = list->viewport()->grab(suffix).toImage();
    shelf->setCheckState(Qt::Unchecked);
    const QImage off = list->viewport()->grab(suffix).toImage();
    EXPECT_NE(on, off);
    // An image of the same size and format filled with the strip's first pixel. Equality means the
    // whole strip has one colour, so nothing at all is drawn there.
    QImage blank(off.size(), off.format());
    blank.fill(off.pixel(0, 0));
    EXPECT_EQ(off, blank) << "nothing after the name of a parameter that is off";
}

TEST_F(EditorScreen, StructureSectionsFollowTheRunAndShowingAllReadsHidingAllWhenOff)
{
    openProject();
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    const QStringList titles = sectionTitles(*editor);
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.first(), "Cabinet");
    EXPECT_EQ(titles.at(1), "General");
    // A structure group comes from the run's result and not from the parameter list, so pageOf()
    // would not find it.
    ParamGroup* cabinet = editor->producer().structure().group("Cabinet");
    ASSERT_NE(cabinet, nullptr);
    CWAParametersPage* page = editor->page(cabinet);
    ASSERT_NE(page, nullptr);
    QListWidgetItem* first = page->listWidget()->item(0);
    // The item shows "Showing all" and not the parameter's name, so the name is taken from the
    // item's own data role.
    const QString name = first->data(CWAParametersPage::NameRole).toString();
    EXPECT_EQ(first->text(), "Showing all");
    // Set on the parameter, not on the item: the page has to follow. The item pointer is used
    // again below, so the row must be updated in place and not built anew.
    cabinet->findByName(name)->setValue(false);
    EXPECT_EQ(first->text(), "Hiding all");
    EXPECT_EQ(first->checkState(), Qt::Unchecked);
}

TEST_F(EditorScreen, ARefusedAddListsEachMessageAndChangesNothing)
{
    writeArchive(addons(), "small.pcab", smallModel());
    // A room of 100 in each direction cannot hold a cabinet 600 wide, so the project's own checks
    // refuse the insert.
    window->loadProjectById(application.addProject("Tiny", customer, {100, 100, 100}), false);
    CWAEditorScreen* editor = open("small.pcab");
    const std::string before = ModelDump::of(*project());
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Failure");
    // Only the heading and the first bullet are compared, so the wording of the checks can change
    // without breaking this test.
    EXPECT_TRUE(prompt->notes[0].text.startsWith("The item was not moved because of error(s):\n  * "))
        << prompt->notes[0].text.toStdString();
    EXPECT_EQ(ModelDump::of(*project()), before);
}

namespace {

// Checks of the project that refuse a cabinet without saying why.
struct WordlessRefusal
{
    const char* name;
    // Installed in the controller for a single click on Add.
    CController::Verifier verifier;
    // What the box says in their place.
    std::string reason;
};

// The two ways a check can end without an explanation: it returns false and leaves the list of
// messages empty, or it throws. The box has to give a reason of its own for either, and the first
// of them names the cabinet.
const WordlessRefusal kWordlessRefusals[] = {
    {"a refusal without a message",
     [](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>&, geometry::Vec3*) { return false; },
     "\"small\" does not pass the checks of its container."},
    {"a failure without words",
     [](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>&, geometry::Vec3*) -> bool {
         throw std::runtime_error("");
     },
     "The change failed inside the program, which gave no reason."},
};

} // namespace

TEST_F(EditorScreen, ARefusedAddNamesItsReasonWhenTheChecksGiveNone)
{
    CWAEditorScreen* editor = openSmall();
    const std::string before = ModelDump::of(*project());
    for (const WordlessRefusal& refusal : kWordlessRefusals) {
        prompt->notes.clear();
        controller->setVerifier(refusal.verifier);
        QTest::mouseClick(editor->addButton(), Qt::LeftButton);
        // Taken out before the first ASSERT, which would otherwise leave the test with the
        // refusing check still installed.
        controller->setVerifier(nullptr);
        ASSERT_EQ(prompt->notes.size(), 1u) << refusal.name;
        EXPECT_EQ(prompt->notes[0].title, "Failure") << refusal.name;
        EXPECT_EQ(prompt->notes[0].text.toStdString(),
                  "The item was not moved because of error(s):\n  * " + refusal.reason)
            << refusal.name;
        EXPECT_EQ(ModelDump::of(*project()), before) << refusal.name;
    }
}

namespace {

struct UnitsRow
{
    const char* name;
    eUnits units;
    geometry::Vec3 room;
    // In the project's own units: 600 mm in the metric row, 24 inches in the imperial one. The
    // expected sizes below are worked out from these without converting.
    double width, height, depth, thickness;
    // The value cells as the table shows them.
    QStringList shown;
    // What the wizard says when the width is set to 0.
    const char* zeroWidth;
    // A thickness off the unit's grid, and what the wizard then says of a width of 0: the
    // length in a text the cells take back.
    const char* offGridThickness;
    // Twice the thickness, negative: 2 x 18.0005 = 36.001 and 2 x 0.708661 = 1.417322. The latter
    // thickness is about 45.35 sixty-fourths of an inch, so no fraction on the grid can write it.
    const char* offGridZeroWidth;
    // The shop's fitting: the shelf's play on each side, the door's reveal overall across and
    // up, and the toe space's height.
    double play, reveal, heightReveal, toeHeight;
    // On legs behind a plinth, else on sides notched for a toe kick.
    bool onLegs;
};

// Each row runs through every test of this suite, once in millimetres and once in inches.
class ShippedBaseCabinet : public EditorScreen, public ::testing::WithParamInterface<UnitsRow>
{
};

} // namespace

// The model's millimetres reach an imperial project as the shop's inches it names beside them.
TEST_P(ShippedBaseCabinet, OpensAtTheProjectsSizesAndIsSavedWithItsBackAtTheRear)
{
    const UnitsRow& row = GetParam();
    // The units belong to the project and are set before the wizard opens, since the model's
    // opening sizes depend on them.
    window->loadProjectById(application.addProject("Den", customer, row.room, row.units), false);
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    EXPECT_DOUBLE_EQ(parameter(*editor, "General", "width")->value().toDouble(), row.width);
    EXPECT_DOUBLE_EQ(parameter(*editor, "General", "height")->value().toDouble(), row.height);
    EXPECT_DOUBLE_EQ(parameter(*editor, "General", "depth")->value().toDouble(), row.depth);
    ASSERT_NE(parameter(*editor, "Details", "thickness"), nullptr) << "the boards' thickness is a detail";
    EXPECT_DOUBLE_EQ(parameter(*editor, "Details", "thickness")->value().toDouble(), row.thickness);
    QStringList shown;
    // The text is taken from the column's delegate and not from the item, whose data is the plain
    // number: the delegate is what turns 34.5 into "34 1/2".
    for (const auto& [group, name] : {std::pair{"General", "width"}, std::pair{"General", "height"},
                                      std::pair{"General", "depth"}, std::pair{"Details", "thickness"}}) {
        CWAParametersPage& page = *pageOf(*editor, group);
        auto* cells = qobject_cast<QStyledItemDelegate*>(page.tableWidget()->itemDelegateForColumn(1));
        ASSERT_NE(cells, nullptr);
        shown << cells->displayText(page.valueItem(name)->data(Qt::DisplayRole), QLocale::c());
    }
    EXPECT_EQ(shown, row.shown);

    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text.toStdString(), "The item was successfully moved.");
    named("kSaveProjectAction")->trigger();

    EXPECT_DOUBLE_EQ(number("SELECT assembly_width FROM assembly WHERE assembly_assembly_name = 'Base cabinet'"),
                     row.width);
    // A side stands upright, so its thickness lies along the cabinet's width; that of the back
    // lies along the depth.
    EXPECT_DOUBLE_EQ(boardColumn("Left side", "board_width"), row.thickness);
    EXPECT_DOUBLE_EQ(boardColumn("Back", "board_depth"), row.thickness);
    // Positions along the depth count from the front: the metric back starts at 578 - 18 = 560,
    // the imperial one at 24 - 0.75 = 23.25, and the door panel at 0.
    EXPECT_DOUBLE_EQ(boardColumn("Back", "board_back"), row.depth - row.thickness) << "against the rear";
    EXPECT_DOUBLE_EQ(boardColumn("Door panel", "board_back"), 0.0) << "the door stays in front";
    EXPECT_DOUBLE_EQ(boardColumn("Shelf", "board_back") + boardColumn("Shelf", "board_depth"),
                     row.depth - row.thickness)
        << "the shelf reaches the back";
}

// A width typed that leaves no room for the boards: the warning names the parameter as typed and
// the board it makes impossible, with that board's size in the project's units; Add adds nothing.
TEST_P(ShippedBaseCabinet, AWidthOfZeroNamesTheBoardItMakesImpossibleInTheProjectsUnits)
{
    const UnitsRow& row = GetParam();
    window->loadProjectById(application.addProject("Den", customer, row.room, row.units), false);
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    // Counted after opening, so that later only a step made by Add could change it.
    const int steps = controller->commandCounter();
    // The cell accepts 0, as it is a number; it is the run that cannot build from it. The bottom
    // lies between the sides, so its width would be 0 - 2 x 18 = -36, or 0 - 2 x 3/4 = -1 1/2
    // inches.
    typeIntoCell(*editor, "General", "width", "0");
    ASSERT_TRUE(waitFor([&] { return !prompt->warnings.empty(); }));
    EXPECT_EQ(prompt->warnings.back().title, "Plankvane Cabinet Wizard");
    // Checked before Add is clicked, while the last warning is still the one from the run.
    EXPECT_EQ(prompt->warnings.back().text.toStdString(), row.zeroWidth);
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    EXPECT_EQ(controller->commandCounter(), steps) << "no cabinet added";
    EXPECT_TRUE(assemblyNames().isEmpty());
}

// A length off the 1/64 grid is written in its decimals, never as a fraction such as 1 53/127
// that no length field takes.
TEST_P(ShippedBaseCabinet, ALengthOffTheGridIsNamedInATextTheCellsTakeBack)
{
    const UnitsRow& row = GetParam();
    window->loadProjectById(application.addProject("Den", customer, row.room, row.units), false);
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    // The thickness goes in first. At the opening width it still leaves room, 600 - 36.001 =
    // 563.999, so the warning waited for below comes from the width of 0.
    typeIntoCell(*editor, "Details", "thickness", row.offGridThickness);
    typeIntoCell(*editor, "General", "width", "0");
    ASSERT_TRUE(waitFor([&] { return !prompt->warnings.empty(); }));
    EXPECT_EQ(prompt->warnings.back().text.toStdString(), row.offGridZeroWidth);
}

// The shipped cabinet as a shop cuts it, read from the cut list's CSV: the shelf narrower than the
// inside by its play and in front of the back, the door smaller than the carcass by its reveals
// and standing on the toe space, the plinth or the toe kick as high as that space; the sizes are
// those of the saved boards, and the Notes of a notched side name its notch as saved.
TEST_P(ShippedBaseCabinet, ItsCutListGivesTheShelfItsPlayTheDoorItsRevealAndTheBaseItsToeSpace)
{
    const UnitsRow& row = GetParam();
    const bool imperial = row.units == eUnits::eImperial;
    window->loadProjectById(application.addProject("Den", customer, row.room, row.units), false);
    CWAEditorScreen* editor = open("Base cabinet.pcab", applicationModels());
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    named("kSaveProjectAction")->trigger();

    QTemporaryDir folder;
    const QString csv = folder.filePath("cut list.csv");
    // Answers the dialogs while the report action is still running: whatever comes before the
    // preview is accepted, and the preview is closed once its export button has been clicked. The
    // file name is queued before that click, because the export asks for it.
    ModalDialogs::install([&](QDialog& dialog) {
        auto* preview = qobject_cast<reporting::ReportVisualizerDialog*>(&dialog);
        if (!preview)
            return int(QDialog::Accepted);
        prompt->saveFiles = {csv};
        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("exportCSVButton")), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    ui().actionCutlistReport->trigger();
    // The handler refers to locals of this test, so it must not stay installed after they are
    // gone.
    ModalDialogs::install(nullptr);

    QProcess python;
    // The file is read by Python's own csv module, so quotes and commas in it, such as the inch
    // mark in a note, are checked against an independent reader. Each row comes back as an object
    // keyed by the column headings.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\nwith open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.DictReader(f))))\n"),
                  csv});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QJsonArray parts = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // A script that fails prints no JSON, which also ends as an empty array; its error output then
    // goes into the message.
    ASSERT_FALSE(parts.isEmpty()) << python.readAllStandardError().toStdString();
    for (const QJsonValue& part : parts)
        EXPECT_FALSE(part["Part Name"].toString().isEmpty()) << "no row of a container heads the list";
    // The two cut sides of a part, smaller first, read back as the cut list's unit writes them.
    const auto cut = [&](const char* name) {
        for (const QJsonValue& part : parts)
            if (part["Part Name"].toString() == QLatin1String(name)) {
                const double a = FractionSpinBox::s_valueFromText(part["Cut Width"].toString(), imperial);
                const double b = FractionSpinBox::s_valueFromText(part["Cut Length"].toString(), imperial);
                return std::make_pair(std::min(a, b), std::max(a, b));
            }
        ADD_FAILURE() << name << " is not in the cut list";
        return std::make_pair(0.0, 0.0);
    };
    const auto sides = [](double a, double b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
    // 600 - 36 = 564 in the metric row, 24 - 1 1/2 = 22 1/2 in the imperial one. The carcass depth
    // is 560 and 23 1/4. The imperial sizes are multiples of 1/16, which a double holds exactly,
    // so the pairs can be compared for equality.
    const double inside = row.width - 2 * row.thickness;
    const double carcassDepth = row.depth - row.thickness;
    // Metric: 564 - 2 = 562 by 560 - 18 = 542. With the shelf's rear edge at 560, it starts 18
    // behind the front.
    EXPECT_EQ(cut("Shelf"), sides(inside - 2 * row.play, carcassDepth - row.thickness)) << "the shelf goes in";
    // Metric: 600 - 3 = 597 by 820 - 100 - 4 = 716. Imperial: 23 7/8 by 34 1/2 - 4 - 1/8 = 30 3/8.
    EXPECT_EQ(cut("Door panel"), sides(row.width - row.reveal, row.height - row.toeHeight - row.heightReveal));
    if (row.onLegs) {
        EXPECT_EQ(cut("Plinth"), sides(row.width, row.toeHeight)) << "the plinth runs the whole width";
        // On legs a side is 820 - 100 = 720 high. A notched side keeps the full height, 34 1/2,
        // and loses only the corner.
        EXPECT_EQ(cut("Left side"), sides(row.height - row.toeHeight, carcassDepth)) << "the sides stand on the legs";
    } else {
        EXPECT_EQ(cut("Toe kick"), sides(inside, row.toeHeight));
        EXPECT_EQ(cut("Left side"), sides(row.height, carcassDepth)) << "the notched sides reach the floor";
    }
    EXPECT_EQ(cut("Bottom"), sides(inside, carcassDepth));

    // A notched side's note names its notch as the saved outline has it cut, on both sides; a
    // plain side has no note.
    for (const char* name : {"Left side", "Right side"}) {
        // A part that is not in the list gives "(no row)" and not an empty text, which would pass
        // for a plain side without a note.
        const QString notes = [&] {
            for (const QJsonValue& part : parts)
                if (part["Part Name"].toString() == QLatin1String(name))
                    return part["Notes"].toString();
            return QString("(no row)");
        }();
        const std::optional<std::pair<double, double>> notch = storedNotch(name);
        EXPECT_EQ(notch.has_value(), !row.onLegs) << name;
        if (!notch) {
            EXPECT_TRUE(notes.isEmpty()) << name << ": " << notes.toStdString();
            continue;
        }
        // The unit stays outside the capture, so that the captured text is the bare length
        // s_valueFromText reads back. Inches may hold a space and a slash, as in 3 1/2.
        const QString length = imperial ? QStringLiteral("([0-9 /]+)\"") : QStringLiteral("([0-9.]+) mm");
        // Both %1 are filled by the one arg() call, giving two groups: the height, then the depth.
        // The saved outline has them in the same order, its first axis running up the side.
        const QRegularExpressionMatch named = QRegularExpression(
            QString("^Notched %1 high x %1 deep at the lower front corner$").arg(length)).match(notes);
        ASSERT_TRUE(named.hasMatch()) << name << ": " << notes.toStdString();
        EXPECT_DOUBLE_EQ(FractionSpinBox::s_valueFromText(named.captured(1), imperial), notch->first) << name;
        EXPECT_DOUBLE_EQ(FractionSpinBox::s_valueFromText(named.captured(2), imperial), notch->second) << name;
    }

    EXPECT_DOUBLE_EQ(boardColumn("Shelf", "board_width"), inside - 2 * row.play);
    // Metric: 18 + 1 = 19. With the width of 562 the shelf ends at 581, which leaves 1 before the
    // other side at 582.
    EXPECT_DOUBLE_EQ(boardColumn("Shelf", "board_left"), row.thickness + row.play) << "its play on both sides";
    EXPECT_DOUBLE_EQ(boardColumn("Bottom", "board_bottom"), row.toeHeight) << "on the toe space";
    // Half of each reveal falls on either side of the door: its bottom is at 100 + 2 = 102 and its
    // left at 1.5, or 4 1/16 and 1/16 in inches. The project holds this one cabinet, so the door
    // needs no name in the query.
    EXPECT_DOUBLE_EQ(number("SELECT door_bottom FROM door"), row.toeHeight + row.heightReveal / 2);
    EXPECT_DOUBLE_EQ(number("SELECT door_left FROM door"), row.reveal / 2);
}

// The row's name becomes the end of the test's name, so it has to consist of letters and digits,
// without spaces.
INSTANTIATE_TEST_SUITE_P(Units, ShippedBaseCabinet,
                         ::testing::Values(UnitsRow{"Metric", eUnits::eMetric, {3000, 3000, 3000}, 600, 820, 578, 18,
                                                    {"600", "820", "578", "18"},
                                                    "The cabinet cannot be built with Width at 0: the board \"Bottom\" "
                                                    "would be -36 mm wide.",
                                                    "18.0005", "The cabinet cannot be built with Width at 0: the board "
                                                    "\"Bottom\" would be -36.001 mm wide.", 1, 3, 4, 100, true},
                                           UnitsRow{"Imperial", eUnits::eImperial, {120, 120, 120}, 24, 34.5,
                                                    24, 0.75, {"24", "34 1/2", "24", "3/4"},
                                                    "The cabinet cannot be built with Width at 0: the board \"Bottom\" "
                                                    "would be -1 1/2\" wide.",
                                                    "0.708661", "The cabinet cannot be built with Width at 0: the board "
                                                    "\"Bottom\" would be -1.417322\" wide.", 1.0 / 16, 1.0 / 8, 1.0 / 8, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });
