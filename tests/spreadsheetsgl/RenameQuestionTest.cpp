// A name typed into a sheet's name cell that the program questions (a sibling's name, a blank
// name), answered in a box that behaves as the program's message boxes do: a modal window that
// takes the focus and runs its own event loop. Both views, each answer.

#include "SheetsFixture.h"

#include "commands/CChangeCurrentLevelCommand.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

using namespace sheets;

namespace {

// The scripted answers, each given from a modal window that has taken the focus from the sheet.
class ModalPrompt : public ScriptedPrompt
{
public:
    explicit ModalPrompt(QWidget* window) : m_window(window) {}

    int ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
            int escapeButton) override
    {
        answerInABox();
        return ScriptedPrompt::ask(title, text, buttons, defaultButton, escapeButton);
    }
    void inform(const QString& title, const QString& text) override
    {
        answerInABox();
        ScriptedPrompt::inform(title, text);
    }
    void warn(const QString& title, const QString& text) override
    {
        answerInABox();
        ScriptedPrompt::warn(title, text);
    }

    int boxesShown = 0;

private:
    // The box closes once it is the active window and what its taking the focus set off has
    // run, as a user's answer would come.
    void answerInABox()
    {
        QDialog box(m_window);
        box.setModal(true);
        box.resize(200, 100);
        QObject::connect(qApp, &QApplication::focusChanged, &box, [&box] {
            if (QApplication::activeWindow() != &box)
                return;
            QTimer::singleShot(0, &box, [&box] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                box.accept();
            });
        });
        ++boxesShown;
        box.exec();
        // What a window manager does when the box goes: the window under it is active again.
        // Asked while the box is still going, the X server may drop the request, so it is asked
        // again until it holds.
        QTest::qWaitFor([this] {
            if (!m_window->isActiveWindow())
                m_window->activateWindow();
            return m_window->isActiveWindow();
        });
    }

    QWidget* m_window;
};

enum class SheetView { GeneralTree, LevelTable };

struct RenameRow
{
    const char* name;
    SheetView view;
    int answer; // 1 Yes, 0 No
};

class ModalSheets : public SheetsFixture
{
protected:
    void SetUp() override
    {
        SheetsFixture::SetUp();
        modal = new ModalPrompt(window.get());
        prompt = modal;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(modal));
        openShop();
    }

    QAbstractItemView* sheet(SheetView view)
    {
        if (view == SheetView::GeneralTree)
            return tree();
        dock->showSpreadsheet(eLevelSpreadsheet, true);
        EXPECT_TRUE(
            controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
        return table();
    }

    // Types the name into the current name cell and commits it with Return.
    void rename(const QString& name)
    {
        type(name);
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the name editor is open";
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    ModalPrompt* modal = nullptr;
};

class RenameQuestion : public ModalSheets, public ::testing::WithParamInterface<RenameRow>
{
};

class BlankName : public ModalSheets, public ::testing::WithParamInterface<SheetView>
{
};

TEST_P(RenameQuestion, ASiblingsNameIsAskedAboutInABoxAndTheAnswerHolds)
{
    const RenameRow& row = GetParam();
    QAbstractItemView* view = sheet(row.view);
    modal->answers = {row.answer};
    click(view, kSide, col::name);
    rename("Top");
    ASSERT_EQ(modal->questions.size(), 1u);
    EXPECT_EQ(modal->boxesShown, 1) << "asked once";
    EXPECT_TRUE(modal->questions[0].text.startsWith("There is already an object with the same name."));
    const std::string stored = boardOf(kSide)->getName();
    if (row.answer == 1) {
        EXPECT_NE(stored, "Top");
        EXPECT_NE(stored, "Side") << "the proposed name is taken";
    } else {
        EXPECT_EQ(stored, "Top") << "No keeps the name as typed";
    }
    EXPECT_EQ(textOf(view, kSide, col::name).toStdString(), stored) << "the row shows the model's name";
    EXPECT_EQ(boardOf(kTop)->getName(), "Top");

    // The sheet goes on working: another edit after the box.
    click(view, kTop, col::name);
    rename("Lid");
    EXPECT_EQ(boardOf(kTop)->getName(), "Lid");
    saveAndReopen();
    EXPECT_EQ(boardOf(kSide)->getName(), stored) << "saved as shown";
}

TEST_P(BlankName, IsRefusedInABoxAndTheOldNameStays)
{
    QAbstractItemView* view = sheet(GetParam());
    click(view, kSide, col::name);
    const int before = steps();
    rename("   ");
    ASSERT_EQ(modal->notes.size(), 1u);
    EXPECT_EQ(modal->notes[0].title, "Name Error");
    EXPECT_EQ(steps(), before) << "nothing applied";
    EXPECT_EQ(boardOf(kSide)->getName(), "Side");
    EXPECT_EQ(textOf(view, kSide, col::name), "Side");
}

INSTANTIATE_TEST_SUITE_P(Sheets, RenameQuestion,
                         ::testing::Values(RenameRow{"GeneralTreeYes", SheetView::GeneralTree, 1},
                                           RenameRow{"GeneralTreeNo", SheetView::GeneralTree, 0},
                                           RenameRow{"LevelTableYes", SheetView::LevelTable, 1},
                                           RenameRow{"LevelTableNo", SheetView::LevelTable, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Sheets, BlankName, ::testing::Values(SheetView::GeneralTree, SheetView::LevelTable),
                         [](const auto& info) {
                             return std::string(info.param == SheetView::GeneralTree ? "GeneralTree" : "LevelTable");
                         });

} // namespace
