// The board panel on a project read back from its database: titles, edits as one undo step
// keeping what the panel does not show, the rename question, the actions and add to library.

#include "LoadedProjectFixture.h"
#include "ScriptedLibraryDialog.h"

#include "Forms/AddToLibrarySupport.h"
#include "Forms/BoardForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Widgets/CalculatorSpinBox.h"

#include "commands/ProjectEditModes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class BoardPanel : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        int id = -1;
        board = loadedBase()->getBoardByNumber(0, id);
        ASSERT_NE(board, nullptr);
        board->setRotAngleX(0);
        board->setCost(true);
        board->setDisplay(true);
        board->addAuxiliaryData("maker", 7);
        model()->setCurrentItem(board);
        panel = std::make_unique<BoardForm>(nullptr, eBoardInAssembly);
        panel->show();
    }

    void TearDown() override
    {
        panel.reset();
        AddToLibrarySupport::setDialogFactory(nullptr);
        LoadedProjectFixture::TearDown();
    }

    void click(const char* name) const
    {
        auto* button = panel->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
            spin->selectAll();
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    CalculatorSpinBox* sizeField(const char* name) const
    {
        return panel->getDimLocWidget()->findChild<CalculatorSpinBox*>(name);
    }

    CBoard* currentBoard() const { return dynamic_cast<CBoard*>(model()->getCurrentItem()); }

    CBoard* board = nullptr;
    std::unique_ptr<BoardForm> panel;
};

} // namespace

TEST_F(BoardPanel, TitleFollowsTheBoardType)
{
    const std::pair<eElementChangeSource, const char*> cases[] = {
        {eBoardInAssembly, "Board"},          {eBoardInDoor, "Door Board"},
        {eBoardInDrawer, "Drawer Board"},     {eBoardInHardware, "Hardware Item"},
        {eBoardInHardwareInDoor, "Hardware Item"}, {eBoardInHardwareInDrawer, "Hardware Item"}};
    for (const auto& [type, title] : cases) {
        panel->setBoardType(type);
        EXPECT_EQ(panel->windowTitle().toStdString(), title) << type;
    }
}

TEST_F(BoardPanel, NameOfAnotherBoardAsksToRenameNoAppliesNothingYesAppliesTheUniqueName)
{
    auto* other = new CBoard;
    other->setName("Shelf");
    other->setDimensions({18, 560, 540});
    loadedBase()->insertBoard(other, -1);
    auto* name = panel->findChild<QWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
    ASSERT_NE(name, nullptr);

    // The name applies with every keystroke; only the last one clashes.
    prompt->answers = {0};
    typeInto(name, "Shelf");
    EXPECT_EQ(currentBoard()->getName(), "Shel");
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].buttons, QStringList({"No", "Yes"}));

    prompt->answers = {1};
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "f");
    EXPECT_NE(currentBoard()->getName(), "Shelf");
    EXPECT_NE(currentBoard()->getName(), "Side");
    EXPECT_EQ(name->text().toStdString(), currentBoard()->getName());
}

TEST_F(BoardPanel, CloneAndMirrorAndDeleteAreOneUndoStepEach)
{
    for (const char* action : {"cloneButton", "cloneAndMirrorButton", "deleteButton"}) {
        const std::string before = dump();
        int id = -1;
        model()->setCurrentItem(loadedBase()->getBoardByNumber(0, id));
        panel->Revert();
        click(action);
        EXPECT_NE(dump(), before) << action;
        controller->Undo(false);
        EXPECT_FALSE(controller->isUndoAvailable()) << action;
        int second = -1;
        EXPECT_EQ(loadedBase()->getBoardByNumber(1, second), nullptr) << action;
        EXPECT_NE(loadedBase()->getBoardByNumber(0, id), nullptr) << action;
    }
}

TEST_F(BoardPanel, CloneStaysOnTheBoardAndBecomesCurrent)
{
    click("cloneButton");
    CBoard* copy = currentBoard();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, board);
    EXPECT_EQ(copy->getCoordinates(), board->getCoordinates());
    EXPECT_EQ(copy->getDimensions(), board->getDimensions());
}

TEST_F(BoardPanel, SlantEditModeGreysTheActionsAndDeleteDoesNothing)
{
    ProjectEditModes::of(*model()->getCurrentProject()).slantingEditMode = true;
    panel->Update({CActionInfo(eSlantingEditMode)});
    EXPECT_FALSE(panel->findChild<QPushButton*>("deleteButton")->isEnabled());
    EXPECT_FALSE(panel->findChild<QPushButton*>("cloneButton")->isEnabled());
    const std::string before = dump();
    panel->ItemDeleteAction();
    EXPECT_EQ(dump(), before);
    ProjectEditModes::of(*model()->getCurrentProject()).slantingEditMode = false;
}

TEST_F(BoardPanel, DetailsEntersTheBoardWithItSelectedAsOneCommand)
{
    click("detailsButton");
    EXPECT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
    controller->Undo(false);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_NE(model()->getCurrentLevel(), eBoardInAssemblyLevel);
}

TEST_F(BoardPanel, WithoutABoardThePanelIsDisabled)
{
    model()->setCurrentItem(loadedBase());
    panel->Update({CActionInfo(eAllItems)});
    EXPECT_FALSE(panel->isEnabled());
    click("cloneAndMirrorButton");
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(BoardPanel, StoringInTheLibrary)
{
    std::unique_ptr<IBoard> owned(board->clone(true, false));
    IBoard& copy = *owned;
    EXPECT_FALSE(AddToLibrarySupport::storeBoard(panel.get(), copy));
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes[0].text.contains("not in this version"));

    QString shown;
    int stored = 0;
    connections.push_back(
        QObject::connect(controller, &IController::standartsChangedSignal, [&stored] { ++stored; }));
    AddToLibrarySupport::setDialogFactory(
        [&shown](QWidget*) { return std::make_unique<ScriptedLibraryDialog>(0, shown); });
    EXPECT_FALSE(AddToLibrarySupport::storeBoard(panel.get(), copy));
    EXPECT_EQ(stored, 0) << "a cancelled dialog stored the board";

    AddToLibrarySupport::setDialogFactory(
        [&shown](QWidget*) { return std::make_unique<ScriptedLibraryDialog>(1, shown); });
    prompt->notes.clear();
    EXPECT_TRUE(AddToLibrarySupport::storeBoard(panel.get(), copy));
    EXPECT_EQ(stored, 1);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text,
              QString("This Board is successfully saved to Library and has a name %1").arg(shown + " kept"));
}
