// The board definition panel on a project loaded from a real database, its choices applied
// through the controller.

#include "LoadedProjectFixture.h"

#include "Model/CMaterial.h"
#include "Persistence/MaterialPersistence.h"
#include "commands/ProjectEditModes.h"
#include "ui/materials/BoardDefinitionWidget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace
{
class BoardDefinition : public LoadedProjectFixture
{
protected:
    void addItems() override
    {
        oak = store("Oak", 1, 0.0, "oak.jpg");
        ash = store("Ash", 0, 0.0, "ash.jpg");
        twin = store("Oak", 0, 0.0, "other.jpg");
        paint = store("Paint", 2, 0.5, "oak.jpg");
        int id = -1;
        base->getBoardByNumber(0, id)->setTextureId(ash);
    }

    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        int id = -1;
        board = loadedBase()->getBoardByNumber(0, id);
        model()->setCurrentItem(board);
        widget = std::make_unique<BoardDefinitionWidget>();
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    }

    void TearDown() override
    {
        widget.reset();
        LoadedProjectFixture::TearDown();
    }

    static int store(const char* name, int type, double opacity, const char* path)
    {
        CMaterial material;
        material.setName(name);
        material.setTextureType(type);
        material.setOpacity(opacity);
        material.setPath(path);
        EXPECT_TRUE(persistence::insertMaterial(material));
        return material.getId();
    }

    int selectedId() const { return widget->getSelectedTextureId(); }

    void clickRowOf(int materialId)
    {
        QTableWidget* table = widget->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->data(Qt::UserRole).toInt() == materialId) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualItemRect(table->item(row, 2)).center());
                return;
            }
        }
        FAIL() << "no row of material " << materialId;
    }

    CBoard* board = nullptr;
    std::unique_ptr<BoardDefinitionWidget> widget;
    int oak = 0;
    int ash = 0;
    int twin = 0;
    int paint = 0;
};

TEST_F(BoardDefinition, LoadingSelectsTheBoardsMaterialAndBuildsNoCommand)
{
    EXPECT_EQ(selectedId(), ash);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_TRUE(model()->getCurrentProject()->getLastUsedTime(ash).isValid()) << "recorded as used now";
    EXPECT_TRUE(widget->boardContent()->isVisible());
    EXPECT_FALSE(widget->placeholder()->isVisible());
}

TEST_F(BoardDefinition, EachChoiceIsOneUndoStepCarryingMaterialThicknessAndGrain)
{
    const eDimensionNames thickness = board->getBoardThicknessDirection();
    QTest::mouseClick(widget->grainRadio(eWidth), Qt::LeftButton);
    EXPECT_EQ(board->getBoardGrainDirection(), eWidth);
    clickRowOf(oak);
    EXPECT_EQ(board->getTextureId(), oak);
    EXPECT_EQ(board->getBoardGrainDirection(), eWidth);
    EXPECT_EQ(board->getBoardThicknessDirection(), thickness);
    controller->Undo();
    EXPECT_EQ(board->getTextureId(), ash);
    EXPECT_EQ(board->getBoardGrainDirection(), eWidth) << "the material was its own step";
    controller->Undo();
    EXPECT_NE(board->getBoardGrainDirection(), eWidth);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(BoardDefinition, ThicknessButtonOfTheStoredDirectionBuildsNoCommand)
{
    QTest::mouseClick(widget->orientationButton(board->getBoardThicknessDirection()), Qt::LeftButton);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(BoardDefinition, ABoardOfAHiddenTypeSwitchesTheFilterToAll)
{
    QTest::mouseClick(widget->typeRadio(1), Qt::LeftButton);
    ASSERT_EQ(widget->table()->rowCount(), 1);
    controller->Undo();
    ASSERT_EQ(board->getTextureId(), ash) << "the sheet good applied by the switch is taken back";
    widget->loadBoardData(board);
    EXPECT_TRUE(widget->typeRadio(4)->isChecked());
    EXPECT_EQ(widget->table()->rowCount(), 4);
    EXPECT_EQ(selectedId(), board->getTextureId());
}

struct Reselection
{
    const char* name;
    int start;      // 0 oak, 1 ash, 2 twin, 3 paint
    int type;       // the filter chosen
    int expected;   // as start
};

class TypeFilterReselects : public BoardDefinition, public ::testing::WithParamInterface<Reselection>
{
protected:
    int material(int which) const { return std::vector<int>{oak, ash, twin, paint}[which]; }
};

TEST_P(TypeFilterReselects, TheSameMaterialElseOneOfItsTextureElseTheFirstRow)
{
    clickRowOf(material(GetParam().start));
    QTest::mouseClick(widget->typeRadio(GetParam().type), Qt::LeftButton);
    EXPECT_EQ(selectedId(), material(GetParam().expected));
    EXPECT_EQ(board->getTextureId(), material(GetParam().expected)) << "the chosen row is applied";
}

INSTANTIATE_TEST_SUITE_P(Rules, TypeFilterReselects,
                         ::testing::Values(Reselection{"StillListed", 0, 1, 0},
                                           Reselection{"SameNameOpacityAndScales", 0, 0, 2},
                                           Reselection{"SameTexturePath", 3, 1, 0},
                                           Reselection{"NothingAlikeTakesTheFirstRow", 1, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EditMode
{
    const char* name;
    bool ProjectEditModes::Flags::*flag;
    eElementChangeSource source;
};

class EditModesDisable : public BoardDefinition, public ::testing::WithParamInterface<EditMode>
{
};

TEST_P(EditModesDisable, ThePanel)
{
    ProjectEditModes::Flags& modes = ProjectEditModes::of(*model()->getCurrentProject());
    modes.*(GetParam().flag) = true;
    controller->emitModelChanged({CActionInfo(GetParam().source)});
    EXPECT_FALSE(widget->isEnabled());
    modes.*(GetParam().flag) = false;
    controller->emitModelChanged({CActionInfo(GetParam().source)});
    EXPECT_TRUE(widget->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EditModesDisable,
    ::testing::Values(EditMode{"SurfaceEditing", &ProjectEditModes::Flags::surfaceEditMode, eSurfaceEditMode},
                      EditMode{"SlantingEditing", &ProjectEditModes::Flags::slantingEditMode, eSlantingEditMode},
                      EditMode{"ShrinkStretch", &ProjectEditModes::Flags::shrinkStretchMode, eShrinkStretchMode},
                      EditMode{"BatchMove", &ProjectEditModes::Flags::shrinkStretchBatchMove, eShrinkStretchMode}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardDefinition, WithoutAProjectThePanelIsDisabled)
{
    controller->newModel();
    controller->emitModelChanged({CActionInfo(eModelReset)});
    EXPECT_FALSE(widget->isEnabled());
}

TEST_F(BoardDefinition, WithoutABoardThePanelAsksForOne)
{
    model()->setCurrentItem(loadedBase());
    widget->hide();
    widget->show();
    EXPECT_FALSE(widget->boardContent()->isVisible());
    EXPECT_TRUE(widget->placeholder()->isVisible());
}
} // namespace
