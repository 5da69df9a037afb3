#include "RecordingSheetView.h"
#include "SheetFixture.h"

#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHItemUniqueName.h"
#include "commands/CMakeUniqueNameCommand.h"

#include <memory>

namespace {

using helpers::CMakeUniqueNameCommand;

TEST_F(SheetFixture, ARowsRenameCheckUsesTheRowsNameAndItem)
{
    SHItem* row = boardRow(0, "Bottom", 18);
    prompt->answers = {1};
    std::unique_ptr<CMakeUniqueNameCommand> check(helpers::uniqueNameCheckOf(row));
    ASSERT_NE(check, nullptr);
    check->Do(model());
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].text.toStdString(),
              "There is already an object with the same name. Do you want to rename Bottom to Bottom_1?");
    EXPECT_TRUE(check->isAccepted());
    EXPECT_EQ(check->getResultName(), "Bottom_1");

    SHItem* own = boardRow(1, "Bottom", 18);
    std::unique_ptr<CMakeUniqueNameCommand> ownName(helpers::uniqueNameCheckOf(own));
    ASSERT_NE(ownName, nullptr);
    ownName->Do(model());
    EXPECT_TRUE(ownName->isAccepted()) << "the board itself bears the name";
    EXPECT_EQ(prompt->questions.size(), 1u);

    EXPECT_EQ(helpers::uniqueNameCheckOf(nullptr), nullptr);
    EXPECT_EQ(helpers::uniqueNameCheckOf(boardRow(7, "Missing", 18)), nullptr) << "no such board";
}

TEST(SpreadsheetViewInterface, SelectedRowsAreTranslucentGrey)
{
    EXPECT_EQ(RecordingSheetView().selectedRowColor(), QColor(170, 170, 170, 100));
}

} // namespace
