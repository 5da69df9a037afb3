// The board panel's "Select material" button: the materials dialog in pick mode, whose choice
// becomes the board's material as one undo step and heads the recent list.

#include "MaterialFixture.h"
#include "../settings/ModalStep.h"

#include "Forms/BoardForm.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "ui/materials/MaterialsDialog.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
class PickMode : public MaterialFixture
{
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        oak = addMaterial("Oak");
        walnut = addMaterial("Walnut");
        int id = -1;
        CBoard* board = loadedBase()->getBoardByNumber(0, id);
        board->setTextureId(oak);
        model()->setCurrentItem(board);
        panel = std::make_unique<BoardForm>(nullptr, eBoardInAssembly);
        panel->show();
    }

    void TearDown() override
    {
        panel.reset();
        MaterialFixture::TearDown();
    }

    CBoard* board() const
    {
        int id = -1;
        return loadedBase()->getBoardByNumber(0, id);
    }

    int oak = 0;
    int walnut = 0;
    std::unique_ptr<BoardForm> panel;
};
} // namespace

TEST_F(PickMode, ADoubleClickPicksTheMaterialForTheBoardAsOneUndoStep)
{
    bool applyEnabledBeforeARow = true;
    auto step = whenDialogUp<MaterialsDialog>([&](MaterialsDialog& dialog) {
        applyEnabledBeforeARow = dialog.findChild<QPushButton*>(QStringLiteral("applyButton"))->isEnabled();
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("materialsTable"));
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex type = table->model()->index(row, 2);
            if (table->model()->index(row, 1).data().toString() == "Walnut") {
                const QPoint centre = table->visualRect(type).center();
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
            }
        }
    });
    auto* button = panel->findChild<QPushButton*>(QStringLiteral("viewAllMaterialsButton"));
    ASSERT_NE(button, nullptr);
    button->click();

    EXPECT_FALSE(applyEnabledBeforeARow);
    EXPECT_EQ(board()->getTextureId(), walnut);
    EXPECT_EQ(storedRecent().front(), walnut);
    ASSERT_TRUE(controller->isUndoAvailable());
    controller->Undo();
    EXPECT_EQ(board()->getTextureId(), oak) << "one undo step gives the old material back";
    EXPECT_FALSE(controller->isUndoAvailable());
}
