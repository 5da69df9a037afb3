// The stretch check dialog: what it lists, and which button lets the stretch go on.

#include "commands/CheckMaterialStretchDialog.h"

#include "Model/CBoard.h"
#include "Model/CDoor.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

namespace {

// The items are built from bare pointers to the boards and the door, so both have to outlive them.
// Each board sits behind a unique_ptr and keeps its address when the vector grows.
class StretchCheck : public ::testing::Test
{
protected:
    StretchCheck()
    {
        for (const char* name : {"Side", "Shelf", "Top"}) {
            boards.push_back(std::make_unique<CBoard>());
            boards.back()->setName(name);
        }
        door.setName("Front");
        for (auto& board : boards)
            items.emplace_back(board.get(), Ogre::AxisAlignedBox());
        // The door goes in between Side and Shelf, giving Side, Front, Shelf, Top, so that an item
        // that is no board stands in the middle of the list.
        items.emplace(items.begin() + 1, &door, Ogre::AxisAlignedBox());
    }

    static QTableWidget* table(QDialog& dialog) { return dialog.findChild<QTableWidget*>("tbl_boards"); }
    static QPushButton* button(QDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

    std::vector<std::unique_ptr<CBoard>> boards;
    CDoor door;
    CheckMaterialStretchDialog::Items items;
};

} // namespace

TEST_F(StretchCheck, EveryBoardFitsSoNothingIsListed)
{
    // No check is passed in here, so the dialog uses its own; zero, a negative and a very large
    // amount must all leave the list empty.
    for (double amount : {0.0, 50.0, -300.0, 1e6}) {
        CheckMaterialStretchDialog dialog(nullptr, items, eWidth, amount);
        EXPECT_TRUE(dialog.rows().empty()) << amount;
        EXPECT_EQ(table(dialog)->rowCount(), 0);
    }
    std::string exceeded;
    EXPECT_TRUE(CheckMaterialStretchDialog::CheckBoard(boards[0].get(), eDepth, 10, exceeded));
    EXPECT_TRUE(exceeded.empty());
    // A null board is refused although the same axis and amount pass for a real one.
    EXPECT_FALSE(CheckMaterialStretchDialog::CheckBoard(nullptr, eDepth, 10, exceeded));
}

TEST_F(StretchCheck, RejectedBoardsAreListedReadOnlyInOrder)
{
    std::vector<std::string> checked;
    // Text is written for Shelf too, although it passes: the return value decides whether a row is
    // made, not whether exceeded is filled.
    auto rejectAllButShelf = [&](CBoard* board, eDimensionNames axis, double amount, std::string& exceeded) {
        checked.push_back(board->getName());
        EXPECT_EQ(axis, eHeight);
        EXPECT_EQ(amount, 120.0);
        exceeded = board->getName() == "Side" ? "Length 2440" : "Width 1220";
        return board->getName() == "Shelf";
    };
    CheckMaterialStretchDialog dialog(nullptr, items, eHeight, 120.0, rejectAllButShelf);

    // Front is missing from the calls, so only boards reach the check, in the order of the items.
    EXPECT_EQ(checked, (std::vector<std::string>{"Side", "Shelf", "Top"}));
    const CheckMaterialStretchDialog::Rows expected = {{"Side", "Length 2440"}, {"Top", "Width 1220"}};
    EXPECT_EQ(dialog.rows(), expected);
    QTableWidget* listed = table(dialog);
    // Asserted, since the loop below dereferences the cells and would meet a null item in a
    // shorter table.
    ASSERT_EQ(listed->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(listed->item(row, 0)->text().toStdString(), expected[row].first);
        EXPECT_EQ(listed->item(row, 1)->text().toStdString(), expected[row].second);
        for (int column = 0; column < 2; ++column)
            EXPECT_FALSE(listed->item(row, column)->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(listed->horizontalHeaderItem(1)->text(), "Exceeded dimension");
    EXPECT_EQ(listed->currentColumn(), 1);
}

TEST_F(StretchCheck, StretchAcceptsAndCancelRejects)
{
    auto rejectAll = [](CBoard*, eDimensionNames, double, std::string&) { return false; };
    struct Case
    {
        const char* button;
        int result;
    };
    for (const Case& c : {Case{"btn_ok", QDialog::Accepted}, Case{"btn_cancel", QDialog::Rejected}}) {
        CheckMaterialStretchDialog dialog(nullptr, items, eWidth, 5, rejectAll);
        EXPECT_EQ(dialog.windowTitle(), "Stretching");
        // Shown first, because a dialog that was never shown is invisible anyway and the last
        // check of the loop would prove nothing.
        dialog.show();
        button(dialog, c.button)->click();
        EXPECT_EQ(dialog.result(), c.result) << c.button;
        EXPECT_FALSE(dialog.isVisible());
    }
    CheckMaterialStretchDialog dialog(nullptr, items, eWidth, 5, rejectAll);
    EXPECT_EQ(button(dialog, "btn_ok")->text(), "Stretch");
    EXPECT_EQ(button(dialog, "btn_cancel")->text(), "Cancel");
}
