// The replace-materials dialog opened from the main window's action over a saved project: Change
// and Change All through the materials dialog, each row one undo step, Cancel & Reset, the
// container scopes, the question before an outside change while replacements are pending, and
// a replacement the controller refuses.

#include "ReplaceMaterialsFixture.h"

#include "Application/MainWindowController.h"
#include "commands/ActionDetails.h"
#include "commands/ChangeBoardMaterial.h"
#include "ui/actions/ActionFactory.h"
#include "ui/materials/ReplaceMaterialDialog.h"
#include "ui/materials/Private/ReplaceMaterialTableModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPointer>

#include <functional>
#include <set>
#include <vector>

namespace
{
using Row = ReplaceMaterialTableModel;
using Names = std::set<std::string>;

// The boards that have Alder at the start, including those inside doors, drawers and hardware. As
// a set it compares without regard to the order in which records arrive.
const Names kAlderBoards{"Hinge plate", "Knob plate", "Panel", "Side", "Tray bottom"};

// Runs the dialog through the main window's real action and keeps a log of what the controller
// broadcasts, so a test can check the boards, the undo count and the order of commands together.
class ReplaceMaterials : public ReplaceMaterialsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: it provides the prompt and the controller that the next lines use.
        ReplaceMaterialsFixture::SetUp();
        windows = std::make_unique<MainWindowController>(*prompt, actions);
        windows->init();
        // Each broadcast adds one entry, even when it names no board. An empty log therefore means
        // that no broadcast came at all, and the number of entries is the number of broadcasts.
        connections.push_back(QObject::connect(controller, &IController::ModelChanged,
                                               [this](const std::vector<CActionInfo>& records) {
                                                   changes.push_back(boardsChangedBy(records));
                                               }));
    }

    void TearDown() override
    {
        // The window controller was given the prompt by reference, so it goes before the base
        // takes its own objects down.
        windows.reset();
        ReplaceMaterialsFixture::TearDown();
    }

    void trigger(const char* name) { actions.get(QString::fromLatin1(name))->trigger(); }

    // The boards that the records of the board material command name.
    Names boardsChangedBy(const std::vector<CActionInfo>& records) const
    {
        Names names;
        for (const CActionInfo& record : records) {
            // Records of other commands are skipped by comparing type names, so the log holds
            // board material changes alone.
            if (record.getTypeName() != typeid(ChangeBoardMaterial).name())
                continue;
            // The record carries an identifier, which is looked up in the present model. A board
            // that no longer exists is logged as "gone" and so shows up in a comparison instead of
            // crashing it.
            const IEntity* entity = model()->getEntityFromId(*record.getDetails()->getIdentifier());
            names.insert(entity ? entity->getName() : "gone");
        }
        return names;
    }

    // Opens the dialog from the menu's action and runs the steps in it; it is closed with OK
    // afterwards unless a step closed it. The dialog is gone when this returns.
    void openAndRun(const std::function<void(ReplaceMaterialDialog&)>& steps)
    {
        // Tells a dialog that never opened from one whose steps passed. Without the check after
        // the trigger, such a test would succeed without running a step.
        bool ran = false;
        auto poll = whenDialogUp<ReplaceMaterialDialog>([&](ReplaceMaterialDialog& dialog) {
            // The steps may close the dialog, which can destroy it. The guarded pointer turns null
            // in that case, so the check below does not touch a deleted object.
            QPointer<ReplaceMaterialDialog> shown(&dialog);
            settle();
            steps(dialog);
            ran = true;
            if (shown && shown->isVisible())
                click(shown, "okButton");
        });
        trigger("kOpenChangeMaterialsDialog");
        EXPECT_TRUE(ran);
    }

    static StyledTableView* table(ReplaceMaterialDialog& dialog) { return child<StyledTableView>(&dialog, "tableView"); }

    // Material ids in the order shown, read through the view's own model, so the result follows
    // the chosen scope.
    static std::vector<int> rows(ReplaceMaterialDialog& dialog)
    {
        std::vector<int> ids;
        QAbstractItemModel* shown = table(dialog)->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            ids.push_back(shown->index(row, 0).data(Row::MaterialIdRole).toInt());
        return ids;
    }

    // The row is searched anew on each call, because a scope change or a replacement can alter the
    // rows. Keep the material id in a test, not an index.
    static QModelIndex cell(ReplaceMaterialDialog& dialog, int materialId, int column)
    {
        const std::vector<int> ids = rows(dialog);
        const auto row = std::find(ids.begin(), ids.end(), materialId);
        EXPECT_NE(row, ids.end()) << materialId;
        return table(dialog)->model()->index(static_cast<int>(row - ids.begin()), column);
    }

    // The id of the replacement shown for the row, or -1 when the row has none. The role is read
    // from the name column.
    static int replacementOf(ReplaceMaterialDialog& dialog, int materialId)
    {
        return cell(dialog, materialId, Row::kNameColumn).data(Row::ReplacementIdRole).toInt();
    }

    static QString newNameOf(ReplaceMaterialDialog& dialog, int materialId)
    {
        return cell(dialog, materialId, Row::kNewNameColumn).data().toString();
    }

    // Clicks the row's Change button and picks the named material.
    static void change(ReplaceMaterialDialog& dialog, int materialId, const QString& pick)
    {
        const QModelIndex buttonCell = cell(dialog, materialId, Row::kButtonColumn);
        // The button must be scrolled into view and the layout settled first, or the click at its
        // centre could miss the visible part of the table.
        table(dialog)->scrollTo(buttonCell);
        settle();
        auto* button = qobject_cast<QPushButton*>(table(dialog)->indexWidget(buttonCell));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Change");
        // Set up before the click, because the click opens the materials dialog in which the name
        // is picked.
        auto picking = pickWhenAsked(pick);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    static void changeAll(ReplaceMaterialDialog& dialog, const QString& pick)
    {
        auto picking = pickWhenAsked(pick);
        click(&dialog, "changeAllButton");
    }

    // Takes a position and not a name, since two containers can share one name, as the two "Front"
    // entries do.
    static void selectContainer(ReplaceMaterialDialog& dialog, int entry)
    {
        auto* list = child<QListWidget>(&dialog, "containersList");
        QListWidgetItem* item = list->item(entry);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    static QStringList containerNames(ReplaceMaterialDialog& dialog)
    {
        QStringList names;
        auto* list = child<QListWidget>(&dialog, "containersList");
        for (int entry = 0; entry < list->count(); ++entry)
            names << list->item(entry)->text();
        return names;
    }

    // Declared before the window controller that refers to it, so it is created earlier and
    // destroyed later.
    ActionFactory actions;
    std::unique_ptr<MainWindowController> windows;
    // Per broadcast, the boards whose material a record names.
    std::vector<Names> changes;
};

TEST_F(ReplaceMaterials, ChangeGivesEveryBoardOfTheRowTheMaterialAsOneUndoStepThatTheTableFollows)
{
    openAndRun([this](ReplaceMaterialDialog& dialog) {
        EXPECT_EQ(rows(dialog), (std::vector<int>{alder, birch, cherry}));
        EXPECT_EQ(dialog.windowTitle(), "Change Materials");
        EXPECT_EQ(replacementOf(dialog, alder), -1);
        // Undo counts are compared with this starting value, so the checks do not depend on steps
        // made before the dialog opened.
        const int steps = controller->undoCount();

        change(dialog, alder, "Birch");
        EXPECT_EQ(boardMaterials(), initialWith("Alder", "Birch"));
        EXPECT_EQ(controller->undoCount(), steps + 1);
        EXPECT_EQ(changes, std::vector<Names>{kAlderBoards}) << "doors, drawers and hardware included";
        EXPECT_EQ(replacementOf(dialog, alder), birch);
        EXPECT_EQ(newNameOf(dialog, alder), "Birch");
        EXPECT_EQ(dialog.windowTitle(), "Replace material");

        // Undo comes from the main window's action while the dialog is open. The table must follow
        // it, and it then shows Alder as the replacement instead of going back to -1.
        trigger("kUndoAction");
        EXPECT_EQ(boardMaterials(), initial);
        EXPECT_EQ(replacementOf(dialog, alder), alder) << "To Material shows the material the boards have again";
        EXPECT_EQ(newNameOf(dialog, alder), "Alder");

        // Two changes in a row: the row is still addressed by Alder although its boards have
        // Douglas by then. Picking Alder again ends the replacement, so the id returns to -1,
        // unlike after the undo above.
        change(dialog, alder, "Douglas");
        change(dialog, alder, "Alder");
        EXPECT_EQ(boardMaterials(), initial) << "the row's own material puts its boards back";
        EXPECT_EQ(replacementOf(dialog, alder), -1);

        change(dialog, alder, "Birch");
        EXPECT_TRUE(prompt->questions.empty()) << "the dialog's own commands pass without a question";
    });
    EXPECT_EQ(boardMaterials(), initialWith("Alder", "Birch")) << "OK keeps the replacement";
    // Saving writes the replacement to the database, where no board row may refer to Alder any
    // more.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(query(QString("SELECT count(*) FROM board WHERE material_id = %1").arg(alder)), "0");
    // The inner query sorts the names before they are joined. Top board is in the list because it
    // had Birch from the start; the other five came from Alder.
    EXPECT_EQ(query(QString("SELECT group_concat(board_board_name, ',') FROM (SELECT board_board_name FROM board "
                            "WHERE material_id = %1 ORDER BY board_board_name)")
                        .arg(birch)),
              "Hinge plate,Knob plate,Panel,Side,Top board,Tray bottom");
}

TEST_F(ReplaceMaterials, ChangeAllIsOneUndoStepPerRowInAscendingMaterialId)
{
    openAndRun([this](ReplaceMaterialDialog& dialog) {
        const int steps = controller->undoCount();
        changeAll(dialog, "Douglas");
        // Three rows give three undo steps, not one for the whole button. The log shows their
        // order: the Alder, Birch and Cherry boards.
        EXPECT_EQ(controller->undoCount(), steps + 3);
        EXPECT_EQ(changes, (std::vector<Names>{kAlderBoards, {"Top board"}, {"Glass", "Shelf"}}));
        for (int material : {alder, birch, cherry})
            EXPECT_EQ(replacementOf(dialog, material), douglas);
    });
    for (const auto& [name, material] : boardMaterials())
        EXPECT_EQ(material, "Douglas") << name;
}

TEST_F(ReplaceMaterials, CancelAndResetRestoresEveryRowOfTheScopeAndCloses)
{
    openAndRun([this](ReplaceMaterialDialog& dialog) {
        change(dialog, alder, "Douglas");
        change(dialog, cherry, "Birch");
        // Drops the two changes just made, so that the log compared below holds the reset's own
        // broadcasts.
        changes.clear();
        const int steps = controller->undoCount();
        click(&dialog, "cancelAndResetButton");
        EXPECT_FALSE(dialog.isVisible());
        // The reset runs new commands and does not undo old ones, so the count grows. Birch was
        // not replaced, yet its row gets a command as well, which makes three.
        EXPECT_EQ(controller->undoCount(), steps + 3) << "one restoring command per row, unchanged rows too";
        EXPECT_EQ(changes, (std::vector<Names>{kAlderBoards, {"Top board"}, {"Glass", "Shelf"}}));
    });
    EXPECT_EQ(boardMaterials(), initial);
}

TEST_F(ReplaceMaterials, CancelAndResetWithoutReplacementsOnlyCloses)
{
    openAndRun([this](ReplaceMaterialDialog& dialog) {
        click(&dialog, "cancelAndResetButton");
        EXPECT_FALSE(dialog.isVisible());
    });
    // No broadcast at all, so with nothing replaced the button runs no restoring command, unlike
    // in the test above.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(boardMaterials(), initial);
}

TEST_F(ReplaceMaterials, EachContainerListsItsOwnBoardsAsTheyWereWhenTheDialogOpened)
{
    openAndRun([this](ReplaceMaterialDialog& dialog) {
        const QStringList containers = containerNames(dialog);
        EXPECT_EQ(containers, (QStringList{"Base", "Front", "Front", "Hinge", "Knob", "Top", "Tray"}))
            << "two containers of one name are two entries";
        // Made in the whole project scope before a container is chosen. The container's rows must
        // not show it, although its boards already have Douglas.
        change(dialog, alder, "Douglas");
        auto* wholeProject = child<QCheckBox>(&dialog, "totalProjectCheckBox");

        // Choosing a container also clears the whole project box, so the two ways of setting the
        // scope exclude each other.
        selectContainer(dialog, containers.indexOf("Base"));
        EXPECT_FALSE(wholeProject->isChecked());
        EXPECT_EQ(rows(dialog), (std::vector<int>{alder, cherry})) << "the assembly's own boards only";
        EXPECT_EQ(newNameOf(dialog, alder), "Alder") << "as they were when the dialog opened";
        EXPECT_EQ(replacementOf(dialog, alder), -1);
        selectContainer(dialog, containers.indexOf("Front"));
        EXPECT_EQ(rows(dialog), std::vector<int>{alder});
        // The second entry of the same name has Cherry where the first has Alder, so the two lists
        // are kept apart by container and not by name.
        selectContainer(dialog, containers.lastIndexOf("Front"));
        EXPECT_EQ(rows(dialog), std::vector<int>{cherry});

        change(dialog, cherry, "Birch");
        // Glass belongs to the second Front and Shelf does not. Both had Cherry, so this shows
        // that the change stays within the chosen container.
        EXPECT_EQ(boardMaterials()["Glass"], "Birch");
        EXPECT_EQ(boardMaterials()["Shelf"], "Cherry") << "only the door's board";

        clickBox(wholeProject);
        // Going back to the whole project rebuilds the rows from the boards as they are now. Alder
        // is gone because its boards have Douglas, and Cherry remains through Shelf.
        EXPECT_EQ(rows(dialog), (std::vector<int>{birch, cherry, douglas})) << "the present materials";
        EXPECT_TRUE(child<QListWidget>(&dialog, "containersList")->selectedItems().isEmpty());
    });
}

// One answer and its outcome. The answer is an index into the buttons Save, Discard, Cancel; the
// next fields give whether the outside edit runs, the material the Alder boards end with, and
// whether the dialog stays open.
struct GuardRow
{
    const char* name;
    int answer;
    bool editRuns;
    const char* alderBoardsAfter;
    bool dialogOpen;
};

class ReplaceMaterialsGuard : public ReplaceMaterials, public ::testing::WithParamInterface<GuardRow>
{
};

TEST_P(ReplaceMaterialsGuard, AnOutsideChangeWhileReplacementsArePendingAsksFirst)
{
    const GuardRow& row = GetParam();
    openAndRun([this, &row](ReplaceMaterialDialog& dialog) {
        change(dialog, alder, "Douglas");
        prompt->answers = {row.answer};
        // Sent straight to the controller and not through the dialog, which makes it an outside
        // change. The result tells whether the command ran, so it is false when the question is
        // cancelled.
        const bool ran = controller->executeCommand(new ChangeBoardMaterial(cherry, board("Top board")), nullptr);
        EXPECT_EQ(ran, row.editRuns);
        // Must be an ASSERT, since the next line takes the first question and the list could be
        // empty.
        ASSERT_EQ(prompt->questions.size(), 1u);
        const ScriptedPrompt::Question& question = prompt->questions.front();
        EXPECT_EQ(question.title, "Plankvane 3D");
        EXPECT_EQ(question.text, "You're making a change to the project.\n\nYou need to close Replace Material to "
                                 "continue.\nWould you like Save your changes, Discard them, or Cancel the last "
                                 "operation?");
        EXPECT_EQ(question.buttons, (QStringList{"Save", "Discard", "Cancel"}));
        EXPECT_EQ(question.defaultButton, 0);
        EXPECT_EQ(question.escapeButton, 2);
        EXPECT_EQ(dialog.isVisible(), row.dialogOpen);
    });
    // The expectation is built from two independent parts: what became of the replacement, and
    // whether Top board got Cherry from the outside edit.
    std::map<std::string, std::string> expected = initialWith("Alder", row.alderBoardsAfter);
    if (row.editRuns)
        expected["Top board"] = "Cherry";
    EXPECT_EQ(boardMaterials(), expected);
}

// Cancel keeps Douglas and drops the edit with the dialog still open. Discard restores Alder,
// closes the dialog and lets the edit run. Save closes it too but keeps Douglas next to the edit.
INSTANTIATE_TEST_SUITE_P(Answers, ReplaceMaterialsGuard,
                         ::testing::Values(GuardRow{"CancelLeavesTheEditOut", 2, false, "Douglas", true},
                                           GuardRow{"DiscardPutsTheBoardsBackAndLetsItRun", 1, true, "Alder", false},
                                           GuardRow{"SaveKeepsBoth", 0, true, "Douglas", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplaceMaterials, AReplacementTheControllerRefusesIsShownAndTakenBack)
{
    // Refuses every command it is asked about and gives one message, which must reach the user as
    // the warning's text.
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages.push_back("Board does not fit");
        return false;
    });
    openAndRun([this](ReplaceMaterialDialog& dialog) {
        change(dialog, alder, "Douglas");
        // The row must not keep a replacement its boards did not get. If it did, Cancel & Reset
        // would find something pending and send restoring commands.
        EXPECT_EQ(replacementOf(dialog, alder), -1);
        EXPECT_EQ(newNameOf(dialog, alder), "Alder");
        click(&dialog, "cancelAndResetButton");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(boardMaterials(), initial);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, "Plankvane 3D");
    EXPECT_EQ(prompt->warnings.front().text, "Board does not fit");
    EXPECT_TRUE(changes.empty()) << "nothing was reset: nothing was pending";
}

TEST_F(ReplaceMaterials, OpeningAgainWhileOneIsShownAsksItToCloseFirst)
{
    bool secondOpened = false;
    openAndRun([&](ReplaceMaterialDialog& first) {
        change(first, alder, "Douglas");
        // Answer 1 is No, so the first dialog's replacement is to be given up before the second
        // dialog opens.
        prompt->answers = {1};
        auto second = whenDialogUp<ReplaceMaterialDialog>([&](ReplaceMaterialDialog& dialog) {
            // Guards against the callback being given the first dialog again, which is of the same
            // type.
            secondOpened = &dialog != &first;
            // Checked inside the second dialog, which proves that the boards were put back before
            // it opened and not when everything closed.
            EXPECT_EQ(boardMaterials(), initial) << "No to the question put the first one's boards back";
            click(&dialog, "okButton");
        });
        trigger("kOpenChangeMaterialsDialog");
    });
    EXPECT_TRUE(secondOpened);
    // One question in all: closing the second dialog, where nothing was replaced, does not ask
    // again.
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().text, "Do you want to save changes in materials?");
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Yes", "No"}));
}
}
