// Text typed into a panel or a sheet and not yet taken by Return: every way the project is written
// or left takes it first, as Return would, or stops with the reason when the field refuses it; the
// timed save leaves it alone; and once a field has applied its edit, the window's undo keys act on
// the project. Driven by real keys in the workspace over a real application database, read back
// with the sqlite3 tool.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"
#include "../support/SpinBoxTyping.h"
#include "../ui/UrlCatcher.h"

#include "Forms/AssemblyForm.h"
#include "Model/CAssembly.h"
#include "Widgets/PendingEdits.h"
#include "Widgets/IPendingEdit.h"
#include "Forms/BoardForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "PanelEditors.h"
#include "Forms/ItemFormController.h"
#include "Forms/ProjectForm.h"
#include "Workspace/NavigationWidget.h"
#include "Workspace/NavigationWidgetController.h"
#include "ui/navigation-widget/NavigationModel.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "commands/ActionDetails.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/InsertUtilities.h"
#include "commands/MessageBoxPrompt.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "optimizer/ui/OptimizerDialog.h"
#include "optimizer/ui/OptimizerDialogForm.h"

#include <QDesktopServices>
#include <QMenuBar>
#include <QToolBar>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

// Answers every file dialog with one exchange file.
class ExchangeFilePrompt : public ScriptedPrompt
{
public:
    QString openFileName(const QString&, const QString&, const QString&) override { return file; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return file; }
    QString file;
};

enum class Field { ProjectName, ProjectWidth, AssemblyName, BoardName, BoardNotes, SheetName };
// Each way the project is written or left, by the keys or the mouse the user takes. The side bar's
// button takes the keyboard focus before its menu runs.
enum class Route {
    CtrlS,
    FileMenuSave,
    SaveAs,
    FileMenuExport,
    SideBarSave,
    SideBarSaveAs,
    SideBarExport,
    Close,
    OpenAnother
};

struct Case
{
    Field field;
    Route route;
};

const char* fieldName(Field field)
{
    switch (field) {
    case Field::ProjectName: return "ProjectName";
    case Field::ProjectWidth: return "ProjectWidth";
    case Field::AssemblyName: return "AssemblyName";
    case Field::BoardName: return "BoardName";
    case Field::BoardNotes: return "BoardNotes";
    case Field::SheetName: return "SheetCellName";
    }
    return "";
}

const char* routeName(Route route)
{
    switch (route) {
    case Route::CtrlS: return "CtrlS";
    case Route::FileMenuSave: return "FileMenuSave";
    case Route::SaveAs: return "SaveAs";
    case Route::FileMenuExport: return "FileMenuExport";
    case Route::SideBarSave: return "SideBarSave";
    case Route::SideBarSaveAs: return "SideBarSaveAs";
    case Route::SideBarExport: return "SideBarExport";
    case Route::Close: return "Close";
    case Route::OpenAnother: return "OpenAnother";
    }
    return "";
}

// What is typed into the field, and the count that finds it in the stored project (%1 the
// project's id).
struct Typed
{
    QString text;
    QString countSql;
};

Typed typedFor(Field field)
{
    switch (field) {
    case Field::ProjectName:
        return {"Shop renamed", "SELECT count(*) FROM project WHERE project_id = %1 AND project_project_name LIKE "
                                "'Shop renamed%'"};
    case Field::ProjectWidth:
        return {"2500", "SELECT count(*) FROM project WHERE project_id = %1 AND project_width = 2500"};
    case Field::AssemblyName:
        return {"Base renamed",
                "SELECT count(*) FROM assembly WHERE project_id = %1 AND assembly_assembly_name = 'Base renamed'"};
    case Field::BoardName:
        return {"Side renamed", "SELECT count(*) FROM board JOIN assembly USING (assembly_id) WHERE "
                                "assembly.project_id = %1 AND board_board_name = 'Side renamed'"};
    case Field::BoardNotes:
        return {"Glue the edge", "SELECT count(*) FROM board JOIN assembly USING (assembly_id) WHERE "
                                 "assembly.project_id = %1 AND board_board_notes = 'Glue the edge'"};
    case Field::SheetName:
        return {"Top renamed", "SELECT count(*) FROM board JOIN assembly USING (assembly_id) WHERE "
                               "assembly.project_id = %1 AND board_board_name = 'Top renamed'"};
    }
    return {};
}

class TypedText : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        files = new ExchangeFilePrompt;
        files->file = folder.filePath(QStringLiteral("Shop.db3"));
        controller->setPrompt(std::unique_ptr<IUserPrompt>(files));
        prompt = files;
        std::unique_ptr<CProject> shop(shop::build());
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), application.addCustomer("Smith"),
                                                eCustomerInfoTable);
        application.database().disconnect();
        original = shop->getId();
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(original, false);
    }

    void TearDown() override
    {
        // A route that was refused before its dialog leaves its wait behind.
        for (QTimer* poll : qApp->findChildren<QTimer*>(QStringLiteral("dialogPoll"), Qt::FindDirectChildrenOnly))
            delete poll;
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
    }

public:
    IModel* model() const { return controller->accessModel(); }

    static QString read(const QString& file, const QString& sql)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, sql});
        EXPECT_TRUE(tool.waitForFinished(30000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    QString stored(const QString& sql, int id) { return read(application.database().path(), sql.arg(id)); }

    // Selects the item and gives its panel.
    template <class Panel>
    Panel* panelOf(const ItemIdentifier* item)
    {
        ICommand* select = CSelectItemsCommand::create(*item, false);
        EXPECT_TRUE(controller->executeCommand(select, nullptr));
        auto* panel = dynamic_cast<Panel*>(window->itemFormController()->currentForm());
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // The shown editor of that name (a panel's sections each hold every editor, most hidden).
    template <class Editor>
    Editor* editorIn(QWidget* panel, const char* name)
    {
        return shownEditorIn<Editor>(panel, name);
    }

    // Puts the cursor into the field and replaces its text by keys, without Return.
    static void typeOver(QWidget* editor, const QString& text)
    {
        ::typeOver(editor, text);
        ASSERT_TRUE(editor->hasFocus());
    }

    // The general sheet's name cell of the board, open for editing through F2.
    QWidget* openSheetNameCell(const char* boardName)
    {
        QWidget* editor = openSheetCell(boardName, 0);
        EXPECT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "the name cell opens a line edit";
        return editor;
    }

    // The general sheet's cell of the board in that column (0 the name, 2 the width), open for
    // editing through F2.
    QWidget* openSheetCell(const char* boardName, int column)
    {
        auto* view = dynamic_cast<QAbstractItemView*>(window->getSHView(eGeneralSpreadsheet));
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                           QString::fromLatin1(boardName), 1,
                                                           Qt::MatchStartsWith | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << boardName;
        if (found.isEmpty())
            return nullptr;
        const QModelIndex cell = found.front().siblingAtColumn(column);
        QApplication::setActiveWindow(window.get());
        view->setFocus();
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key_F2);
        QWidget* editor = view->indexWidget(cell);
        EXPECT_NE(editor, nullptr) << "the cell opens an editor";
        return editor;
    }

    void typeInto(Field field, const QString& text)
    {
        switch (field) {
        case Field::ProjectName:
            typeOver(editorIn<QLineEdit>(panelOf<ProjectForm>(&shop::kProject), "projectNameEdit"), text);
            break;
        case Field::ProjectWidth:
            typeOver(editorIn<CalculatorSpinBox>(panelOf<ProjectForm>(&shop::kProject), "projectWidthSpinBox"), text);
            break;
        case Field::AssemblyName:
            typeOver(editorIn<QLineEdit>(panelOf<AssemblyForm>(&shop::kBase), "nameLineEdit"), text);
            break;
        case Field::BoardName:
            typeOver(editorIn<QLineEdit>(panelOf<BoardForm>(&shop::kSide), "nameLineEdit"), text);
            break;
        case Field::BoardNotes:
            typeOver(editorIn<QTextEdit>(panelOf<BoardForm>(&shop::kSide), "textEdit"), text);
            break;
        case Field::SheetName:
            if (QWidget* cell = openSheetNameCell("Top"))
                typeOver(cell, text);
            break;
        }
    }

    // The id of the project the route leaves in the application database with the typed value.
    int leaveBy(Route route)
    {
        switch (route) {
        case Route::CtrlS:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            return original;
        case Route::FileMenuSave: clickInMenu(ui().miFile, ui().miFileSaveProject); return original;
        case Route::SaveAs:
            whenSaveAsAsks();
            named("kSaveAsProjectAction")->trigger();
            return currentId();
        case Route::FileMenuExport: clickInMenu(ui().miFile, ui().miFileExportProject); return original;
        case Route::SideBarSave: clickInPopup(sideBarSave(), "Save"); return original;
        case Route::SideBarSaveAs:
            whenSaveAsAsks();
            clickInPopup(sideBarSave(), "Save As");
            return currentId();
        case Route::SideBarExport: clickInPopup(sideBarSave(), "Export"); return original;
        case Route::Close:
            prompt->answers = {0};
            ui().actionClose_project->trigger();
            return original;
        case Route::OpenAnother:
            whenDialogRuns([](QWidget* dialog) {
                if (auto* open = qobject_cast<QDialog*>(dialog))
                    open->reject();
            });
            ui().actionOpenProject->trigger();
            return original;
        }
        return 0;
    }

    int currentId() const { return model()->getCurrentProject() ? model()->getCurrentProject()->getId() : 0; }

    QPushButton* sideBarSave() const
    {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("saveToolButton"));
        EXPECT_NE(button, nullptr);
        return button;
    }

    // Accepts the proposed name once the save-as dialog runs, however deep the loop it runs in.
    static void whenSaveAsAsks()
    {
        whenDialogRuns([](QWidget* dialog) {
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOk")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    }

    // Runs the step on the first modal dialog, however deep the loop it runs in; a route refused
    // before its dialog leaves the wait to the tear-down.
    static void whenDialogRuns(std::function<void(QWidget*)> step)
    {
        auto* poll = new QTimer(qApp);
        poll->setObjectName(QStringLiteral("dialogPoll"));
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, qApp, [poll, step] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            step(dialog);
        });
        poll->start();
    }

    QString warningTexts() const
    {
        QStringList texts;
        for (const auto& warning : prompt->warnings)
            texts << warning.text;
        return texts.join(QLatin1Char('|'));
    }

    // Every word that stopped a route: the door's question when a key or a click ran it, the
    // route's own refusal when code triggered it.
    QStringList refusalsSaid() const
    {
        QStringList texts;
        for (const auto& question : prompt->questions)
            texts << question.text;
        for (const auto& warning : prompt->warnings)
            texts << warning.text;
        return texts;
    }

    bool saidARefusal() const
    {
        const QStringList said = refusalsSaid();
        return std::any_of(said.begin(), said.end(), [](const QString& text) { return isRefusal(text); });
    }

    static bool isRefusal(const QString& said)
    {
        return said.startsWith("The field being edited cannot be taken:")
               || said.startsWith("The project was not saved, as the field being edited cannot be taken:");
    }

    bool savedSuccessfully() const
    {
        return std::any_of(prompt->notes.begin(), prompt->notes.end(),
                           [](const auto& note) { return note.text == "Project successfully saved"; });
    }

    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    QTemporaryDir folder;
    ExchangeFilePrompt* files = nullptr;
    int original = 0;
};

class TypedTextIsTaken : public TypedText, public ::testing::WithParamInterface<Case>
{
};

const std::vector<Route>& everyRoute()
{
    static const std::vector<Route> routes = {Route::CtrlS,         Route::FileMenuSave,  Route::SaveAs,
                                              Route::FileMenuExport, Route::SideBarSave,  Route::SideBarSaveAs,
                                              Route::SideBarExport,  Route::Close,         Route::OpenAnother};
    return routes;
}

bool exports(Route route)
{
    return route == Route::FileMenuExport || route == Route::SideBarExport;
}

bool saves(Route route)
{
    return route == Route::CtrlS || route == Route::FileMenuSave || route == Route::SideBarSave;
}

std::vector<Case> everyFieldByEveryRoute()
{
    std::vector<Case> cases;
    for (Field field : {Field::ProjectName, Field::ProjectWidth, Field::AssemblyName, Field::BoardName,
                        Field::BoardNotes, Field::SheetName})
        for (Route route : everyRoute())
            cases.push_back({field, route});
    return cases;
}

} // namespace

TEST_P(TypedTextIsTaken, ByTheWayTheProjectIsWrittenOrLeft)
{
    const Typed typed = typedFor(GetParam().field);
    ASSERT_EQ(stored(typed.countSql, original), "0");
    typeInto(GetParam().field, typed.text);
    const int written = leaveBy(GetParam().route);
    ASSERT_NE(written, 0);
    EXPECT_EQ(stored(typed.countSql, written), "1") << "the stored project holds the typed text";
    if (exports(GetParam().route)) {
        EXPECT_EQ(read(files->file, typed.countSql.arg("(SELECT min(project_id) FROM project)")), "1")
            << "and so does the exchange file";
    }
    if (saves(GetParam().route)) {
        EXPECT_TRUE(savedSuccessfully());
    }
    EXPECT_TRUE(prompt->warnings.empty()) << warningTexts().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fields, TypedTextIsTaken, ::testing::ValuesIn(everyFieldByEveryRoute()),
                         [](const auto& info) {
                             return std::string(fieldName(info.param.field)) + "_" + routeName(info.param.route);
                         });

namespace {

// A text the field refuses, the words that say why, and what the database keeps meanwhile.
struct Refused
{
    const char* name;
    std::function<QWidget*(TypedText&)> field;
    QString keys;
    QString reason;
    QString keptSql;
};

class RefusedText : public TypedText, public ::testing::WithParamInterface<Refused>
{
public:
    static QWidget* projectWidth(TypedText& test)
    {
        return test.editorIn<CalculatorSpinBox>(test.panelOf<ProjectForm>(&shop::kProject), "projectWidthSpinBox");
    }
    static QWidget* assemblyWidth(TypedText& test)
    {
        return test.editorIn<CalculatorSpinBox>(test.panelOf<AssemblyForm>(&shop::kBase), "doubleSpinBoxWidth");
    }
    static QWidget* boardName(TypedText& test)
    {
        return test.editorIn<QLineEdit>(test.panelOf<BoardForm>(&shop::kSide), "nameLineEdit");
    }
    static QWidget* sheetWidth(TypedText& test) { return test.openSheetCell("Top", 2); }
};

} // namespace

TEST_P(RefusedText, StopsTheSaveWithItsReason)
{
    const QString kept = stored(GetParam().keptSql, original);
    ASSERT_FALSE(kept.isEmpty());
    QWidget* field = GetParam().field(*this);
    ASSERT_NE(field, nullptr);
    const int commands = controller->commandCounter();
    typeOver(field, GetParam().keys);
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(refusalsSaid().size(), 1) << refusalsSaid().join('|').toStdString();
    const QString said = refusalsSaid().front();
    EXPECT_TRUE(isRefusal(said)) << said.toStdString();
    EXPECT_TRUE(said.contains(GetParam().reason)) << said.toStdString();
    EXPECT_FALSE(savedSuccessfully());
    EXPECT_EQ(stored(GetParam().keptSql, original), kept) << "the database keeps what it had";
    EXPECT_EQ(controller->commandCounter(), commands) << "nothing was applied";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedText,
    ::testing::Values(
        Refused{"ProjectWidthNotALength", &RefusedText::projectWidth, "abc", "abc",
                "SELECT project_width FROM project WHERE project_id = %1"},
        Refused{"ProjectWidthZero", &RefusedText::projectWidth, "0", "Project Width should have a positive value.",
                "SELECT project_width FROM project WHERE project_id = %1"},
        Refused{"AssemblyWidthLeavingItsRowDisagreeing", &RefusedText::assemblyWidth, "1200",
                "\"Right\" is not \"Left\" plus \"Width\". Choose the side that stays",
                "SELECT assembly_width FROM assembly WHERE project_id = %1 AND assembly_assembly_name = 'Base'"},
        Refused{"BoardNameBlank", &RefusedText::boardName, "", "The name cannot be blank.",
                "SELECT group_concat(board_board_name) FROM board JOIN assembly USING (assembly_id) WHERE "
                "assembly.project_id = %1"},
        Refused{"SheetCellWidthNotALength", &RefusedText::sheetWidth, "abc", "abc",
                "SELECT group_concat(board_width) FROM board JOIN assembly USING (assembly_id) WHERE "
                "assembly.project_id = %1"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A length that leaves the axis of its row not adding up: in a panel and in a sheet's cell.
enum class Unfinished { AssemblyDepth, SheetCellHeight };

struct UnfinishedCase
{
    Unfinished field;
    Route route;
};

class RefusedByEveryRoute : public TypedText, public ::testing::WithParamInterface<UnfinishedCase>
{
};

std::vector<UnfinishedCase> everyUnfinishedByEveryRoute()
{
    std::vector<UnfinishedCase> cases;
    for (Unfinished field : {Unfinished::AssemblyDepth, Unfinished::SheetCellHeight})
        for (Route route : everyRoute())
            cases.push_back({field, route});
    return cases;
}

} // namespace

// Typed without Return: every way of saving, exporting or leaving, the side bar's menu too, stops
// with the reason and writes nothing.
TEST_P(RefusedByEveryRoute, TheSaveStopsWithTheReason)
{
    const bool panel = GetParam().field == Unfinished::AssemblyDepth;
    const QString keptSql =
        panel ? "SELECT assembly_depth FROM assembly WHERE project_id = %1 AND assembly_assembly_name = 'Base'"
              : "SELECT group_concat(board_height || '/' || board_width || '/' || board_depth) FROM board JOIN "
                "assembly USING (assembly_id) WHERE assembly.project_id = %1";
    const QString kept = stored(keptSql, original);
    ASSERT_FALSE(kept.isEmpty());
    QWidget* field = panel ? editorIn<CalculatorSpinBox>(panelOf<AssemblyForm>(&shop::kBase), "doubleSpinBoxDepth")
                           : openSheetCell("Top", 5);
    ASSERT_NE(field, nullptr);
    typeOver(field, "777");
    leaveBy(GetParam().route);
    ASSERT_EQ(refusalsSaid().size(), 1) << refusalsSaid().join('|').toStdString();
    const QString said = refusalsSaid().front();
    EXPECT_TRUE(isRefusal(said)) << said.toStdString();
    EXPECT_TRUE(said.contains(panel ? "\"Back\" is not \"Front\" plus \"Depth\"."
                                    : "\"Top\" must be \"Bottom\" plus \"Height\"."))
        << said.toStdString();
    EXPECT_FALSE(savedSuccessfully());
    EXPECT_EQ(stored(keptSql, original), kept) << "the database keeps what it had";
    EXPECT_EQ(currentId(), original) << "the project stays open";
    EXPECT_FALSE(QFile::exists(files->file)) << "no exchange file is written";
    if (panel) {
        EXPECT_EQ(static_cast<CalculatorSpinBox*>(field)->text(), QStringLiteral("777"))
            << "the field keeps what was typed";
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedByEveryRoute, ::testing::ValuesIn(everyUnfinishedByEveryRoute()),
                         [](const auto& info) {
                             return std::string(info.param.field == Unfinished::AssemblyDepth ? "AssemblyDepth"
                                                                                              : "SheetCellHeight")
                                    + "_" + routeName(info.param.route);
                         });

// The panel turns to another item, by a pick in the tree or by an undo of the selection: a name
// typed is applied to the item it was typed for; a length whose row no longer agrees is named in a
// box, never dropped without a word. Going back leaves the panel on the field with its text, the
// pick or the undo not made; dropping the text lets the pick go ahead, and the undo takes back only
// the typing, not the step before.
TEST_F(TypedText, TheTextTypedIsTakenOrNamedWhenThePanelTurnsToAnotherItem)
{
    auto* tree = window->navigator()->view();
    window->navigator()->showNavigator(false);
    const auto pickInTree = [&](const ItemIdentifier& item) {
        const QModelIndex row = window->navigator()->model()->indexForIdentifier(item);
        ASSERT_TRUE(row.isValid());
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
    };
    const auto undoBySideBar = [&] {
        auto* undo = window->findChild<QPushButton*>(QStringLiteral("undoToolButton"));
        ASSERT_NE(undo, nullptr);
        ASSERT_TRUE(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
    };
    enum class Answer { None, GoBack, Drop };
    struct Row
    {
        const char* name;
        const char* editor;
        QString keys;
        std::function<void()> turn;
        // Empty when the text is taken.
        QString reason;
        Answer answer;
        // Where the panel stands afterwards.
        const ItemIdentifier* shown;
    };
    const Row rows[] = {
        {"name, tree pick", "nameLineEdit", "Side renamed", [&] { pickInTree(shop::kTop); }, {}, Answer::None,
         &shop::kTop},
        {"depth, tree pick, back to the field", "doubleSpinBoxDepth", "20", [&] { pickInTree(shop::kTop); },
         "\"Back\" is not \"Front\" plus \"Depth\".", Answer::GoBack, &shop::kSide},
        {"depth, tree pick, text dropped", "doubleSpinBoxDepth", "20", [&] { pickInTree(shop::kTop); },
         "\"Back\" is not \"Front\" plus \"Depth\".", Answer::Drop, &shop::kTop},
        {"depth, undo of the selection, back to the field", "doubleSpinBoxDepth", "20", undoBySideBar,
         "\"Back\" is not \"Front\" plus \"Depth\".", Answer::GoBack, &shop::kSide},
        {"depth, undo of the selection, text dropped", "doubleSpinBoxDepth", "20", undoBySideBar,
         "\"Back\" is not \"Front\" plus \"Depth\".", Answer::Drop, &shop::kSide},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // What the row before went back to is dropped as the panel turns.
        prompt->answers = {1};
        panelOf<BoardForm>(&shop::kTop);
        auto* panel = panelOf<BoardForm>(&shop::kSide);
        prompt->warnings.clear();
        prompt->questions.clear();
        prompt->answers.clear();
        if (row.answer == Answer::Drop)
            prompt->answers = {1};
        QWidget* field = editorIn<QWidget>(panel, row.editor);
        ASSERT_NE(field, nullptr);
        const double depth = model()->getEntityFromId(shop::kSide)->getDimensions().z;
        const int commands = controller->commandCounter();
        typeOver(field, row.keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        row.turn();
        auto* now = dynamic_cast<BoardForm*>(window->itemFormController()->currentForm());
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(model()->getCurrentItem(), model()->getEntityFromId(*row.shown));
        EXPECT_TRUE(prompt->warnings.empty()) << warningTexts().toStdString();
        if (row.reason.isEmpty()) {
            EXPECT_TRUE(prompt->questions.empty());
            EXPECT_EQ(model()->getEntityFromId(shop::kSide)->getName(), row.keys.toStdString());
            continue;
        }
        ASSERT_EQ(prompt->questions.size(), 1u) << "a word, not a silent loss";
        const auto& asked = prompt->questions.front();
        EXPECT_TRUE(asked.text.startsWith("The field being edited cannot be taken:")) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(row.reason)) << asked.text.toStdString();
        EXPECT_EQ(asked.buttons, QStringList({"Return to the Field", "Drop the Text"}));
        EXPECT_DOUBLE_EQ(model()->getEntityFromId(shop::kSide)->getDimensions().z, depth) << "nothing refused applied";
        if (row.answer == Answer::GoBack) {
            EXPECT_EQ(now, panel);
            EXPECT_EQ(controller->commandCounter(), commands) << "neither the pick nor the undo was made";
            EXPECT_TRUE(field->hasFocus()) << "the cursor is back in the field";
            EXPECT_EQ(static_cast<CalculatorSpinBox*>(field)->text(), row.keys) << "with its text";
        } else {
            EXPECT_NE(static_cast<CalculatorSpinBox*>(editorIn<QWidget>(now, row.editor))->text(), row.keys)
                << "the text is let go";
            if (row.shown == &shop::kSide) {
                EXPECT_EQ(controller->commandCounter(), commands) << "the undo took back the typing only";
            }
        }
    }
}

// The timed save writes what the model holds and leaves the field being typed as it is: the
// cursor, the text and the edit still the user's, taken by the Return that follows.
TEST_F(TypedText, TheTimedSaveLeavesTheFieldBeingTypedAlone)
{
    auto* name = editorIn<QLineEdit>(panelOf<ProjectForm>(&shop::kProject), "projectNameEdit");
    typeOver(name, "Shop renamed");
    auto* timer = window->findChild<QTimer*>(QStringLiteral("autoSaveTimer"));
    ASSERT_NE(timer, nullptr);
    // The spy is connected after the save, so it hears the timeout once the save has run.
    QSignalSpy fired(timer, &QTimer::timeout);
    timer->start(1);
    ASSERT_TRUE(fired.wait(5000)) << "the timed save never ran";
    timer->stop();
    EXPECT_EQ(stored("SELECT project_project_name FROM project WHERE project_id = %1", original), "Shop");
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->text(), QStringLiteral("Shop renamed"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(model()->getCurrentProject()->getName(), "Shop renamed");
}

// Return applies the name; the window's undo and redo keys, pressed with the cursor still in the
// field, then act on the project. While a text is being typed the keys are the field's own.
TEST_F(TypedText, TheUndoKeysActOnTheProjectOnceTheFieldHasAppliedItsEdit)
{
    struct Row
    {
        const char* name;
        std::function<QLineEdit*()> field;
        std::function<std::string()> shown;
    };
    const Row rows[] = {
        {"project name",
         [this] { return editorIn<QLineEdit>(panelOf<ProjectForm>(&shop::kProject), "projectNameEdit"); },
         [this] { return model()->getCurrentProject()->getName(); }},
        {"assembly name", [this] { return editorIn<QLineEdit>(panelOf<AssemblyForm>(&shop::kBase), "nameLineEdit"); },
         [this] { return model()->getEntityFromId(shop::kBase)->getName(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit* name = row.field();
        ASSERT_NE(name, nullptr);
        const std::string before = row.shown();
        typeOver(name, "Renamed");
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(row.shown(), before) << "the typing's own undo, not the project's";
        typeOver(name, "Renamed");
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_EQ(row.shown(), "Renamed");
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(row.shown(), before) << "undone by the window's key";
        EXPECT_EQ(name->text().toStdString(), before) << "and the field shows it";
        QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(row.shown(), "Renamed") << "redone by the window's key";
        EXPECT_EQ(name->text(), QStringLiteral("Renamed"));
    }
}

// A save changes neither the undo nor the redo list: Undo, Save, Redo redoes.
TEST_F(TypedText, ASaveKeepsTheRedoList)
{
    auto* name = editorIn<QLineEdit>(panelOf<ProjectForm>(&shop::kProject), "projectNameEdit");
    typeOver(name, "Shop renamed");
    QTest::keyClick(name, Qt::Key_Return);
    named("kUndoAction")->trigger();
    ASSERT_EQ(model()->getCurrentProject()->getName(), "Shop");
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(savedSuccessfully());
    EXPECT_TRUE(named("kRedoAction")->isEnabled());
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(model()->getCurrentProject()->getName(), "Shop renamed");
}

// A reload of the panel, for a change made elsewhere, leaves the name and the length being typed
// as they are; Return then applies them.
TEST_F(TypedText, AReloadLeavesTheTextBeingTyped)
{
    auto* panel = panelOf<AssemblyForm>(&shop::kBase);
    auto* name = editorIn<QLineEdit>(panel, "nameLineEdit");
    auto* height = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxHeight");
    ASSERT_NE(height, nullptr);
    for (QWidget* field : std::initializer_list<QWidget*>{name, height}) {
        const bool isName = field == name;
        SCOPED_TRACE(isName ? "name" : "height");
        typeOver(field, isName ? "Base renamed" : "700");
        // The assembly's notes changed from elsewhere, announced as a change: the panel reloads the
        // assembly. (A command would take the typed text first.)
        auto* assembly = static_cast<CAssembly*>(model()->getEntityFromId(shop::kBase));
        const QString notes = isName ? "first" : "second";
        assembly->setAssemblyNotes(notes.toStdString());
        auto details = std::make_shared<ActionDetails>();
        details->actionType = ActionDetails::eUpdateAction;
        details->setIdentifier(shop::kBase);
        controller->emitModelChanged({CActionInfo(eAssemblyItem, details)});
        EXPECT_EQ(editorIn<QTextEdit>(panel, "textEdit")->toPlainText(), notes) << "the panel reloaded";
        EXPECT_EQ(isName ? name->text() : height->text(), isName ? "Base renamed" : "700");
        EXPECT_TRUE(field->hasFocus());
    }
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_EQ(height->value(), 700);
}

// A depth typed and refused by the save (its row no longer adds up), then the name or the notes of
// the same panel edited and committed: only that field is applied, the save then goes through, and
// the panel shows what the database holds, never a side the model does not hold.
TEST_F(TypedText, ARenameAfterARefusedLengthStoresOnlyTheName)
{
    struct Row
    {
        const char* name;
        const ItemIdentifier* item;
        bool board;
        const char* field; // the name or the notes editor
        QString text;
        QString table;
        QString nameColumn;
        QString textColumn;
    };
    const Row rows[] = {
        {"assembly rename", &shop::kBase, false, "nameLineEdit", "Q", "assembly", "assembly_assembly_name",
         "assembly_assembly_name"},
        {"assembly notes", &shop::kBase, false, "textEdit", "Glue it", "assembly", "assembly_assembly_name",
         "assembly_assembly_notes"},
        {"board rename", &shop::kSide, true, "nameLineEdit", "Q", "board", "board_board_name", "board_board_name"},
        {"board notes", &shop::kSide, true, "textEdit", "Glue it", "board", "board_board_name", "board_board_notes"},
    };
    const auto storedNow = [this](const QString& sql) { return read(application.database().path(), sql); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prompt->warnings.clear();
        prompt->questions.clear();
        prompt->notes.clear();
        const QString name = QString::fromStdString(model()->getEntityFromId(*row.item)->getName());
        const QString where = QStringLiteral(" FROM %1 WHERE %2 = '%3'").arg(row.table, row.nameColumn);
        const QString sizeSql = "SELECT " + row.table + "_depth" + where;
        QWidget* panel = row.board ? static_cast<QWidget*>(panelOf<BoardForm>(row.item))
                                   : static_cast<QWidget*>(panelOf<AssemblyForm>(row.item));
        auto* depth = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth");
        auto* back = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxBack");
        ASSERT_NE(depth, nullptr);
        ASSERT_NE(back, nullptr);
        const QString storedDepth = storedNow(sizeSql.arg(name));
        const double backBefore = back->value();
        typeOver(depth, "777");
        QTest::keyClick(depth, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(refusalsSaid().size(), 1) << "the save is refused with its reason";
        prompt->questions.clear();
        prompt->warnings.clear();
        EXPECT_FALSE(savedSuccessfully());

        QWidget* field = editorIn<QWidget>(panel, row.field);
        ASSERT_NE(field, nullptr);
        typeOver(field, row.text);
        if (qobject_cast<QLineEdit*>(field))
            QTest::keyClick(field, Qt::Key_Return);
        else
            editorIn<QLineEdit>(panel, "nameLineEdit")->setFocus(); // the notes are taken when left
        const QString storedName = row.field == QLatin1String("nameLineEdit") ? row.text : name;
        EXPECT_EQ(model()->getEntityFromId(*row.item)->getDimensions().z, storedDepth.toDouble())
            << "the model holds the depth it had";
        EXPECT_EQ(depth->text(), QStringLiteral("777")) << "the refused depth stays shown, refused";
        EXPECT_EQ(back->value(), backBefore) << "beside the back side the model holds";
        // The save names the depth still refused; the user drops it, and the save goes through.
        prompt->questions.clear();
        prompt->answers = {1};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(prompt->questions.size(), 1u);
        EXPECT_TRUE(prompt->questions.front().text.contains("\"Back\" is not \"Front\" plus \"Depth\""));
        EXPECT_TRUE(savedSuccessfully()) << warningTexts().toStdString();
        EXPECT_EQ(storedNow("SELECT " + row.textColumn + where.arg(storedName)), row.text) << "the field edited";
        EXPECT_EQ(storedNow(sizeSql.arg(storedName)), storedDepth) << "and nothing else";
        EXPECT_EQ(depth->value(), storedDepth.toDouble()) << "the panel shows what is stored";
        EXPECT_EQ(back->value(), backBefore) << "the back side is the model's";
        if (row.field == QLatin1String("nameLineEdit")) {
            // Named back, so that the next row finds the item by its name.
            typeOver(field, name);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        }
    }
}

namespace {

// One way the user runs an action of the workspace: a menu entry, a button of the side bar or a
// tool bar or an entry of a menu such a button opens, an entry of a view's context menu, or a
// shortcut. Made from the live window, so that an action added later has its row without anyone
// listing it.
struct ActionRoute
{
    QString path;
    QAction* action = nullptr; // null for a button without a menu
    QMenu* menu = nullptr;     // the menu the entry is clicked in
    QAbstractButton* button = nullptr;
    bool contextMenu = false;
    QKeySequence key; // pressed in the field typed into, for a shortcut
    QShortcut* shortcut = nullptr;
};

// Every top-level window shown meanwhile, but the menus and tool tips: what an action opens.
class WindowsShown : public QObject
{
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)
            && !widget->inherits("QTipLabel") && widget->windowType() != Qt::ToolTip)
            names << QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        return false;
    }
};

void addMenuEntries(std::vector<ActionRoute>& routes, QMenu* menu, const QString& path, bool contextMenu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString here = path + " > " + action->text().remove('&');
        if (action->menu())
            addMenuEntries(routes, action->menu(), here, contextMenu);
        else
            routes.push_back({here, action, menu, nullptr, contextMenu, {}, nullptr});
    }
}

// Closes every dialog the action opens, however deep, until stopped.
class DialogCloser
{
public:
    DialogCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
};

} // namespace

class TypedTextBeforeEveryAction : public TypedText
{
protected:
    void SetUp() override
    {
        TypedText::SetUp();
        catcher = std::make_unique<UrlCatcher>();
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), catcher.get(), "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        catcher.reset();
        TypedText::TearDown();
    }

    // The menu bar, every button of the side bar and the tool bars, and every shortcut of the window
    // the workspace is shown in.
    std::vector<ActionRoute> windowRoutes() const
    {
        std::vector<ActionRoute> routes;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu())
                addMenuEntries(routes, top->menu(), top->text().remove('&'), false);
        const QList<QToolBar*> bars = window.mainWindow()->findChildren<QToolBar*>();
        EXPECT_NE(window->findChild<QToolBar*>(QStringLiteral("AppToolBar")), nullptr);
        for (QToolBar* bar : bars) {
            const QString side = bar->objectName() == QLatin1String("AppToolBar") ? "Side bar" : "Tool bar";
            for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
                const QString path = side + " > " + (button->text().isEmpty() ? button->objectName() : button->text());
                auto* push = qobject_cast<QPushButton*>(button);
                QMenu* menu = push ? push->menu() : nullptr;
                if (menu)
                    addMenuEntries(routes, menu, path, false);
                else
                    routes.push_back({path, nullptr, nullptr, button, false, {}, nullptr});
            }
        }
        addShortcuts(routes);
        return routes;
    }

    void addShortcuts(std::vector<ActionRoute>& routes) const
    {
        QList<QAction*> seen;
        QList<QWidget*> holders = window.mainWindow()->findChildren<QWidget*>();
        holders << window.mainWindow();
        for (QWidget* holder : holders)
            for (QAction* action : holder->actions()) {
                if (seen.contains(action) || action->menu())
                    continue;
                seen << action;
                for (const QKeySequence& key : action->shortcuts())
                    routes.push_back({"Key " + key.toString() + " (" + action->text().remove('&') + ")", action,
                                      nullptr, nullptr, false, key, nullptr});
            }
        for (QShortcut* shortcut : window.mainWindow()->findChildren<QShortcut*>())
            routes.push_back({"Key " + shortcut->key().toString(), nullptr, nullptr, nullptr, false, shortcut->key(),
                              shortcut});
    }

    // The entries of the context menu a view opens for what is selected now.
    std::vector<ActionRoute> contextMenuRoutes(QMenu& menu)
    {
        menu.clear();
        window->initViewsContextMenu(nullptr, &menu);
        std::vector<ActionRoute> routes;
        addMenuEntries(routes, &menu, QStringLiteral("View context menu"), true);
        return routes;
    }

    // Every route the user can take at the moment: shown and enabled; a key the field typed into
    // takes for itself (Ctrl+A, Backspace) is part of the typing.
    static bool runnable(const ActionRoute& route)
    {
        if (!route.key.isEmpty()) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (route.shortcut && !route.shortcut->isEnabled()))
                return false;
            if (route.action && !(route.action->isVisible() && route.action->isEnabled()))
                return false;
            const int combined = route.key[0];
            QKeyEvent override(QEvent::ShortcutOverride, combined & ~Qt::KeyboardModifierMask,
                               Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
            QApplication::sendEvent(focus, &override);
            return !override.isAccepted();
        }
        if (route.button)
            return route.button->isVisible() && route.button->isEnabled();
        return route.action->isVisible() && route.action->isEnabled();
    }

    // False for a key that reached neither its action nor the door (its action's widget not in
    // the window's focus chain): not a route the user has at the moment.
    bool run(const ActionRoute& route)
    {
        const int asked = prompt->questions.size();
        int fired = 0;
        QMetaObject::Connection heard;
        if (route.action)
            heard = QObject::connect(route.action, &QAction::triggered, [&fired] { ++fired; });
        else if (route.shortcut)
            heard = QObject::connect(route.shortcut, &QShortcut::activated, [&fired] { ++fired; });
        if (!route.key.isEmpty()) {
            QTest::keySequence(QApplication::focusWidget(), route.key);
        } else if (route.button) {
            QTest::mouseClick(route.button, Qt::LeftButton);
        } else {
            route.menu->popup(QPoint(0, 0));
            EXPECT_TRUE(QTest::qWaitForWindowExposed(route.menu)) << route.path.toStdString();
            QTest::mouseClick(route.menu, Qt::LeftButton, {}, route.menu->actionGeometry(route.action).center());
        }
        QCoreApplication::processEvents();
        QObject::disconnect(heard);
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.mainWindow() && top->isVisible() && !qobject_cast<QMenu*>(top))
                top->close();
        return route.key.isEmpty() || fired > 0 || prompt->questions.size() > asked;
    }

    // The questions the door put: the refused text with the way back to the field.
    QStringList doorQuestions() const
    {
        QStringList texts;
        for (const auto& question : prompt->questions)
            if (question.buttons == PendingEdits::dropChoices())
                texts << question.text;
        return texts;
    }

    // What is typed is let go, and the project loaded afresh, so that each row starts alike.
    void startAfresh()
    {
        if (IPendingEdit* pending = PendingEdits::aroundEditor())
            pending->dropPendingEdit();
        PendingEdits::forgetEditor();
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        if (currentId() != original)
            window->loadProjectById(original, false);
        // What an earlier row wrote, so that a row that writes is seen.
        QFile::remove(files->file);
        prompt->warnings.clear();
        prompt->questions.clear();
        prompt->notes.clear();
        prompt->answers.clear();
    }

    bool isUndo(const ActionRoute& route) const
    {
        QAction* undo = named("kUndoAction");
        return route.action == undo || (route.button && route.button->actions().contains(undo));
    }

    // A length the panel takes, then a name, neither ended by Return: the route stores both.
    void expectTaken(const ActionRoute& route, int row)
    {
        SCOPED_TRACE(route.path.toStdString() + " (a length taken, then a name)");
        startAfresh();
        auto* panel = panelOf<ProjectForm>(&shop::kProject);
        typeOver(editorIn<CalculatorSpinBox>(panel, "projectWidthSpinBox"), QString::number(2400 + row));
        const QString name = QStringLiteral("Shop typed %1").arg(row);
        typeOver(editorIn<QLineEdit>(panel, "projectNameEdit"), name);
        if (!runnable(route) || !run(route))
            return;
        EXPECT_FALSE(saidARefusal()) << refusalsSaid().join('|').toStdString();
        if (currentId() == original) {
            // Undo takes back what was typed as its own step; the rest holds the name now.
            const std::string expected = isUndo(route) ? model()->getCurrentProject()->getName() : name.toStdString();
            EXPECT_EQ(model()->getCurrentProject()->getName(), expected) << "taken before the action ran";
            ASSERT_TRUE(controller->saveModel());
        }
        if (!isUndo(route)) {
            EXPECT_EQ(stored("SELECT project_project_name FROM project WHERE project_id = %1", original), name)
                << "and stored";
        }
        EXPECT_EQ(stored("SELECT project_width FROM project WHERE project_id = %1", original).toDouble(), 2400 + row);
    }

    // A length whose row no longer adds up, then a name, neither ended by Return: the route is
    // stopped by a box that names the length, and the model is as it was.
    void expectNamed(const ActionRoute& route)
    {
        SCOPED_TRACE(route.path.toStdString() + " (a length refused, then a name)");
        startAfresh();
        auto* panel = panelOf<AssemblyForm>(&shop::kBase);
        const CAssembly* base = static_cast<CAssembly*>(model()->getEntityFromId(shop::kBase));
        const double depth = base->getDimensions().z;
        const std::string nameBefore = base->getName();
        const QString name = QString::fromStdString(nameBefore) + "+";
        const int commands = controller->commandCounter();
        auto* depthField = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth");
        typeOver(depthField, "777");
        typeOver(editorIn<QLineEdit>(panel, "nameLineEdit"), name);
        if (!runnable(route))
            return;
        WindowsShown shown;
        if (!run(route))
            return;
        // One box, the door's, before anything the action would ask.
        ASSERT_EQ(refusalsSaid().size(), 1) << refusalsSaid().join('|').toStdString();
        ASSERT_EQ(doorQuestions().size(), 1) << "the door's box: " << refusalsSaid().front().toStdString();
        EXPECT_TRUE(doorQuestions().front().contains("\"Back\" is not \"Front\" plus \"Depth\""))
            << doorQuestions().front().toStdString();
        EXPECT_TRUE(shown.names.isEmpty()) << "no window opened: " << shown.names.join(", ").toStdString();
        EXPECT_FALSE(QFile::exists(files->file)) << "no file written";
        // "Return to the Field": the cursor is back in the refused field, with its text.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.mainWindow()->focusWidget(), depthField);
        EXPECT_EQ(depthField->text(), QStringLiteral("777"));
        EXPECT_EQ(currentId(), original) << "the project stays open";
        ASSERT_EQ(model()->getEntityFromId(shop::kBase), base);
        // The name may be taken as the field is left for the menu or the button, by itself; the
        // depth never, nor anything of the action.
        const bool renamed = base->getName() != nameBefore;
        if (renamed) {
            EXPECT_EQ(base->getName(), name.toStdString());
        }
        EXPECT_EQ(controller->commandCounter(), commands + (renamed ? 1 : 0)) << "nothing else was applied";
        EXPECT_EQ(base->getDimensions().z, depth);
    }

    // Nothing typed, the cursor in a field: the route asks nothing of typed text.
    void expectNothingAsked(const ActionRoute& route)
    {
        SCOPED_TRACE(route.path.toStdString() + " (nothing typed)");
        startAfresh();
        auto* name = editorIn<QLineEdit>(panelOf<ProjectForm>(&shop::kProject), "projectNameEdit");
        QApplication::setActiveWindow(window.mainWindow());
        name->setFocus();
        if (!runnable(route) || !run(route))
            return;
        EXPECT_TRUE(doorQuestions().isEmpty()) << doorQuestions().join('|').toStdString();
    }

    // In the assembly's panel: a depth and its back typed so that the row adds up, then a name:
    // the route stores both (an action that deletes the assembly takes them first, and its undo
    // brings them back).
    void expectTakenInAssembly(const ActionRoute& route, int row)
    {
        SCOPED_TRACE(route.path.toStdString() + " (a length taken, then a name)");
        auto* panel = panelOf<AssemblyForm>(&shop::kBase);
        const double front = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxFront")->value();
        const double depth = 600 + row % 100;
        typeOver(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth"), QString::number(depth));
        typeOver(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxBack"), QString::number(front + depth));
        const QString name = QStringLiteral("Base typed %1").arg(row);
        typeOver(editorIn<QLineEdit>(panel, "nameLineEdit"), name);
        if (!runnable(route))
            return;
        const int typed = controller->commandCounter();
        run(route);
        EXPECT_FALSE(saidARefusal()) << refusalsSaid().join('|').toStdString();
        // The name is taken as one step before the action runs; the action's own steps are taken
        // back to see it (a delete, a rotation).
        while (controller->commandCounter() > typed + 1 && controller->isUndoAvailable())
            controller->Undo(false);
        const IEntity* base = model()->getEntityFromId(shop::kBase);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->getName(), name.toStdString()) << "taken before the action ran";
        EXPECT_EQ(base->getDimensions().z, depth);
        ASSERT_TRUE(controller->saveModel());
        EXPECT_EQ(read(application.database().path(),
                       QStringLiteral("SELECT assembly_depth FROM assembly WHERE assembly_assembly_name = '%1'").arg(name))
                      .toDouble(),
                  depth)
            << "and stored";
    }

    std::unique_ptr<UrlCatcher> catcher;
    DialogCloser closer;
};

// Every action of the menus, the side bar and the tool bars, every shortcut, and every entry of a
// view's context menu, in the window as the program makes it, run with a length and then a name
// typed into a panel, neither ended by Return; and with nothing typed.
TEST_F(TypedTextBeforeEveryAction, TakesWhatWasTypedOrNamesIt)
{
    const std::vector<ActionRoute> routes = windowRoutes();
    ASSERT_GT(routes.size(), 40u) << "the menus and the side bar are found";
    ASSERT_TRUE(std::any_of(routes.begin(), routes.end(), [](const ActionRoute& route) { return !route.key.isEmpty(); }))
        << "and the shortcuts";
    int row = 0;
    for (const ActionRoute& route : routes) {
        expectTaken(route, ++row);
        expectNamed(route);
        expectNothingAsked(route);
    }
    // A view's context menu is made when it opens, for the selection of that moment: the assembly.
    QMenu menu;
    for (std::size_t entry = 0;; ++entry) {
        startAfresh();
        panelOf<AssemblyForm>(&shop::kBase);
        const std::vector<ActionRoute> entries = contextMenuRoutes(menu);
        if (entry >= entries.size())
            break;
        expectNamed(entries[entry]);
        startAfresh();
        window->loadProjectById(original, false);
        panelOf<AssemblyForm>(&shop::kBase);
        const std::vector<ActionRoute> again = contextMenuRoutes(menu);
        ASSERT_LT(entry, again.size());
        expectTakenInAssembly(again[entry], ++row);
        window->loadProjectById(original, false);
    }
    EXPECT_GT(row, static_cast<int>(routes.size())) << "the context menu has entries";
}

// A name typed, then a depth whose row no longer adds up: the side bar's Export names the depth
// and writes nothing, rather than exporting over it.
TEST_F(TypedText, ANameThenARefusedDepthStopTheSideBarsExport)
{
    auto* panel = panelOf<AssemblyForm>(&shop::kBase);
    const double depth = model()->getEntityFromId(shop::kBase)->getDimensions().z;
    typeOver(editorIn<QLineEdit>(panel, "nameLineEdit"), "Base named");
    typeOver(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth"), "777");
    clickInPopup(sideBarSave(), "Export");
    ASSERT_EQ(refusalsSaid().size(), 1) << refusalsSaid().join('|').toStdString();
    EXPECT_TRUE(refusalsSaid().front().contains("\"Back\" is not \"Front\" plus \"Depth\""));
    EXPECT_FALSE(QFile::exists(files->file)) << "no exchange file is written";
    EXPECT_TRUE(std::none_of(prompt->notes.begin(), prompt->notes.end(),
                             [](const auto& note) { return note.text.contains("successfully exported"); }));
    EXPECT_EQ(model()->getEntityFromId(shop::kBase)->getDimensions().z, depth);
    EXPECT_EQ(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth")->text(), QStringLiteral("777"));
}

// The door's size made too tall for its assembly, the growth refused in the "Container
// auto-resize" box, the size left refused in the panel: a rename typed then is applied alone.
TEST_F(TypedText, ARenameAfterTheContainerGrowthWasRefusedIsKept)
{
    // The setting off: the growth is asked for.
    const bool grows = Config::instance()->m_containerAutoResize;
    Config::instance()->m_containerAutoResize = false;
    QWidget* panel = nullptr;
    ICommand* select = CSelectItemsCommand::create(shop::kFront, false);
    ASSERT_TRUE(controller->executeCommand(select, nullptr));
    panel = window->itemFormController()->currentForm();
    ASSERT_NE(panel, nullptr);
    const double height = model()->getEntityFromId(shop::kFront)->getDimensions().x;
    typeOver(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxTop"), "1500");
    prompt->answers = {0};
    QTest::mouseClick(editorIn<QPushButton>(panel, "pushButtonHeight"), Qt::LeftButton);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().title, QStringLiteral("Container auto-resize"));
    ASSERT_EQ(model()->getEntityFromId(shop::kFront)->getDimensions().x, height) << "the growth was refused";
    auto* name = editorIn<QLineEdit>(panel, "nameLineEdit");
    typeOver(name, "Front renamed");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(model()->getEntityFromId(shop::kFront)->getName(), "Front renamed");
    EXPECT_EQ(model()->getEntityFromId(shop::kFront)->getDimensions().x, height);
    EXPECT_EQ(prompt->questions.size(), 1u) << "the rename asks nothing of the size";
    Config::instance()->m_containerAutoResize = grows;
}

// A command the program runs without a key or a click for the workspace to see (an insert by the
// code, a drop of a library object) passes the controller's door: the typed text is named, and
// going back leaves the model and the field as they were; dropping it lets the command run.
TEST_F(TypedText, ACommandRunByTheCodeTakesOrNamesTheTypedText)
{
    auto* panel = panelOf<AssemblyForm>(&shop::kBase);
    CProject* project = model()->getCurrentProject();
    const int assemblies = project->assemblies().size();
    auto* depth = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth");
    typeOver(depth, "777");
    EXPECT_FALSE(InsertUtilities::configureInserted(eAssemblyItem, nullptr));
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_TRUE(prompt->questions.front().text.contains("\"Back\" is not \"Front\" plus \"Depth\""));
    EXPECT_EQ(project->assemblies().size(), assemblies) << "nothing was inserted";
    EXPECT_TRUE(depth->hasFocus());
    EXPECT_EQ(depth->text(), QStringLiteral("777"));
    prompt->answers = {1};
    EXPECT_TRUE(InsertUtilities::configureInserted(eAssemblyItem, nullptr));
    EXPECT_EQ(project->assemblies().size(), assemblies + 1) << "dropped, the text lets the insert run";
    EXPECT_NE(depth->text(), QStringLiteral("777"));
}

// The project's width left refused, red, and then its name typed: the side bar's Save names the
// width rather than saving over it.
TEST_F(TypedText, AProjectSizeLeftRefusedStopsTheSaveAfterANameTyped)
{
    auto* panel = panelOf<ProjectForm>(&shop::kProject);
    const QString width = stored("SELECT project_width FROM project WHERE project_id = %1", original);
    typeOver(editorIn<CalculatorSpinBox>(panel, "projectWidthSpinBox"), "abc");
    typeOver(editorIn<QLineEdit>(panel, "projectNameEdit"), "Shop renamed");
    clickInPopup(sideBarSave(), "Save");
    ASSERT_EQ(refusalsSaid().size(), 1) << refusalsSaid().join('|').toStdString();
    EXPECT_TRUE(refusalsSaid().front().contains("abc")) << refusalsSaid().front().toStdString();
    EXPECT_FALSE(savedSuccessfully());
    EXPECT_EQ(stored("SELECT project_width FROM project WHERE project_id = %1", original), width);
    EXPECT_EQ(editorIn<CalculatorSpinBox>(panel, "projectWidthSpinBox")->text(), QStringLiteral("abc"));
}

// The program's own box, clicked as the user clicks it: a depth refused, then a pick in the tree.
// "Return to the Field" leaves the panel on the field with its text; "Drop the Text" lets the
// pick go ahead.
TEST_F(TypedText, TheRealBoxGoesBackToTheFieldOrDropsTheText)
{
    controller->setPrompt(std::make_unique<MessageBoxPrompt>());
    prompt = nullptr;
    auto* tree = window->navigator()->view();
    window->navigator()->showNavigator(false);
    for (const QString answer : {QStringLiteral("Return to the Field"), QStringLiteral("Drop the Text")}) {
        SCOPED_TRACE(answer.toStdString());
        auto* panel = panelOf<BoardForm>(&shop::kSide);
        auto* depth = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth");
        typeOver(depth, "20");
        QTest::keyClick(depth, Qt::Key_Tab);
        QStringList said;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            said << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        poll.start(20);
        const QModelIndex row = window->navigator()->model()->indexForIdentifier(shop::kTop);
        ASSERT_TRUE(row.isValid());
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
        poll.stop();
        QCoreApplication::processEvents();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.front().startsWith("The field being edited cannot be taken:")) << said.front().toStdString();
        if (answer.startsWith("Return")) {
            EXPECT_EQ(model()->getCurrentItem(), model()->getEntityFromId(shop::kSide)) << "the pick was not made";
            // The window's focus, which it gives back when it is active again.
            EXPECT_EQ(window->focusWidget(), depth)
                << (window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "none");
            EXPECT_EQ(depth->text(), QStringLiteral("20"));
            // Let go for the next row.
            panel->dropPendingEdit();
        } else {
            EXPECT_EQ(model()->getCurrentItem(), model()->getEntityFromId(shop::kTop)) << "the pick went ahead";
        }
    }
}

// A field's own menu (Select All, Paste) is part of the typing: it asks nothing, even with a size
// left refused beside it.
TEST_F(TypedText, AFieldsOwnMenuAsksNothing)
{
    auto* panel = panelOf<AssemblyForm>(&shop::kBase);
    typeOver(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth"), "777");
    auto* name = editorIn<QLineEdit>(panel, "nameLineEdit");
    typeOver(name, "Base renamed");
    bool clicked = false;
    whenModal([&clicked] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().remove('&').startsWith(QStringLiteral("Select All"))) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                clicked = true;
                return;
            }
        menu->close();
    });
    QContextMenuEvent open(QContextMenuEvent::Mouse, name->rect().center(), name->mapToGlobal(name->rect().center()));
    QApplication::sendEvent(name, &open);
    // The field's menu opens without a loop of its own.
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(refusalsSaid().isEmpty()) << refusalsSaid().join('|').toStdString();
    EXPECT_EQ(name->selectedText(), QStringLiteral("Base renamed"));
}

// A width refused for what it is (not a length, past the largest length), left by Tab for the next
// field, then another board picked in the tree: the door's box names it; going back leaves the
// cursor in the width with its text; dropping it lets the pick go on, and the other board's panel
// shows only its own values. A pick the door does not see (an edit's own command) shows them too.
TEST_F(TypedText, AWidthRefusedForWhatItIsStaysWithItsBoard)
{
    auto* tree = window->navigator()->view();
    window->navigator()->showNavigator(false);
    const auto pickInTree = [&](const ItemIdentifier& item) {
        const QModelIndex row = window->navigator()->model()->indexForIdentifier(item);
        ASSERT_TRUE(row.isValid());
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
    };
    const auto widthOf = [&](const ItemIdentifier& item) {
        return editorIn<CalculatorSpinBox>(panelOf<BoardForm>(&item), "doubleSpinBoxWidth");
    };
    const QString topWidth = widthOf(shop::kTop)->text();
    enum class Pick { InTheTree, ByAnOwnEdit };
    struct Row
    {
        const char* name;
        QString keys;
        QString reason;
        Pick pick;
    };
    const Row rows[] = {
        {"not a length", "abc", "\"abc\"", Pick::InTheTree},
        {"past the largest length", "5000000000", "at most 999999999.999999", Pick::InTheTree},
        {"not a length, a pick the door does not see", "abc", {}, Pick::ByAnOwnEdit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalculatorSpinBox* width = widthOf(shop::kSide);
        const double stored = model()->getEntityFromId(shop::kSide)->getDimensions().x;
        prompt->questions.clear();
        prompt->answers.clear();
        typeOver(width, row.keys);
        QTest::keyClick(width, Qt::Key_Tab);
        ASSERT_FALSE(width->hasFocus());
        ASSERT_FALSE(width->refusal().isEmpty()) << "refused as it is left";
        if (row.pick == Pick::InTheTree) {
            pickInTree(shop::kTop);
            ASSERT_EQ(prompt->questions.size(), 1u) << "the door's box";
            EXPECT_EQ(prompt->questions.front().buttons, PendingEdits::dropChoices());
            EXPECT_TRUE(prompt->questions.front().text.contains(row.reason)) << prompt->questions.front().text.toStdString();
            QCoreApplication::processEvents();
            EXPECT_EQ(model()->getCurrentItem(), model()->getEntityFromId(shop::kSide)) << "back: no pick";
            EXPECT_EQ(window.mainWindow()->focusWidget(), width) << "the cursor back in the width";
            EXPECT_EQ(width->text(), row.keys);
            prompt->answers = {PendingEdits::DropTheText};
            pickInTree(shop::kTop);
            EXPECT_EQ(prompt->questions.size(), 2u);
        } else {
            PendingEdits::beginOwnEdit();
            ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(shop::kTop, false), nullptr));
            PendingEdits::endOwnEdit();
            EXPECT_EQ(prompt->questions.size(), 0u);
        }
        ASSERT_EQ(model()->getCurrentItem(), model()->getEntityFromId(shop::kTop));
        auto* panel = dynamic_cast<BoardForm*>(window->itemFormController()->currentForm());
        ASSERT_NE(panel, nullptr);
        auto* shown = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxWidth");
        EXPECT_EQ(shown->text(), topWidth) << "the top's own width";
        EXPECT_TRUE(shown->refusalNow().isEmpty()) << shown->refusalNow().toStdString();
        EXPECT_EQ(model()->getEntityFromId(shop::kSide)->getDimensions().x, stored) << "nothing refused applied";
    }
}

// The keypad's Enter is Return: in a field it applies the text; on a menu's entry it runs the
// entry through the same door, which names a refused text once.
TEST_F(TypedText, TheKeypadsEnterIsReturn)
{
    auto* panel = panelOf<AssemblyForm>(&shop::kBase);
    auto* name = editorIn<QLineEdit>(panel, "nameLineEdit");
    typeOver(name, "Base entered");
    QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(model()->getEntityFromId(shop::kBase)->getName(), "Base entered");

    const QString kept = stored("SELECT assembly_depth FROM assembly WHERE project_id = %1", original);
    typeOver(editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth"), "777");
    QMenu* file = ui().miFile;
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    file->setActiveAction(ui().miFileSaveProject);
    QTest::keyClick(file, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().buttons, PendingEdits::dropChoices());
    EXPECT_FALSE(savedSuccessfully());
    EXPECT_EQ(stored("SELECT assembly_depth FROM assembly WHERE project_id = %1", original), kept);
}

// A setup the code starts (the rotation, by its action's trigger, which no key or click of the
// window's brings) turns the panel only once the door is passed: going back leaves the panel
// and its text; dropping the text lets the setup open.
TEST_F(TypedText, ASetupTheCodeStartsAsksTheDoorFirst)
{
    auto* panel = panelOf<AssemblyForm>(&shop::kBase);
    auto* depth = editorIn<CalculatorSpinBox>(panel, "doubleSpinBoxDepth");
    typeOver(depth, "777");
    AbstractDockablePanelForm* rotation = window->itemFormController()->getForm(ItemFormController::eRotationForm);
    ASSERT_NE(rotation, nullptr);
    for (const int answer : {PendingEdits::GoBackToTheField, PendingEdits::DropTheText}) {
        SCOPED_TRACE(answer == PendingEdits::DropTheText ? "dropped" : "back to the field");
        prompt->questions.clear();
        prompt->answers = {answer};
        named("kRotateAction")->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(prompt->questions.size(), 1u);
        EXPECT_EQ(prompt->questions.front().buttons, PendingEdits::dropChoices());
        EXPECT_TRUE(prompt->questions.front().text.contains("\"Back\" is not \"Front\" plus \"Depth\""));
        if (answer == PendingEdits::GoBackToTheField) {
            EXPECT_FALSE(rotation->isVisibleTo(window.get())) << "the panel did not turn";
            EXPECT_EQ(window->itemFormController()->currentForm(), panel);
            EXPECT_EQ(window.mainWindow()->focusWidget(), depth);
            EXPECT_EQ(depth->text(), QStringLiteral("777"));
        } else {
            EXPECT_TRUE(rotation->isVisibleTo(window.get())) << "the rotation panel is on the dock";
            window->itemFormController()->endRotationSetup();
        }
    }
}

// The optimizer's window stays open beside the workspace: a depth refused in the panel after it
// opened, its Optimize asks the door before it cuts, and going back leaves no layout.
TEST_F(TypedText, TheOptimizersRunAsksBeforeItCuts)
{
    ui().actionCutting_layout->trigger();
    OptimizerDialog* optimizer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<OptimizerDialog*>(top); dialog && dialog->isVisible())
            optimizer = dialog;
    ASSERT_NE(optimizer, nullptr);
    EXPECT_TRUE(prompt->questions.empty()) << "nothing typed, nothing asked";
    QPushButton* cut = nullptr;
    for (QPushButton* button : optimizer->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Optimize") && button->isVisible() && button->isEnabled())
            cut = button;
    ASSERT_NE(cut, nullptr) << "the layout's Optimize";
    typeOver(editorIn<CalculatorSpinBox>(panelOf<AssemblyForm>(&shop::kBase), "doubleSpinBoxDepth"), "777");
    QTest::mouseClick(cut, Qt::LeftButton);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().buttons, PendingEdits::dropChoices());
    EXPECT_EQ(optimizer->form().cuttingLayoutWidget->results.count(), 0) << "no layout cut";
    EXPECT_FALSE(optimizer->form().cuttingLayoutWidget->isOptimizing()) << "and none started";
    delete optimizer;
}
