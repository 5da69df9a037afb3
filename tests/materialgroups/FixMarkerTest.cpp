// A click on a board's fix marker: the question, going to the part, and a copy of the
// material made to the board's thickness, kept only when the materials dialog is accepted.

#include "MaterialGroupsFixture.h"
#include "TreeClicks.h"

#include "Model/CMaterial.h"
#include "Model/ItemIdentifier.h"

#include <QSignalSpy>

using namespace OptimizationColumns;

namespace {

// The values follow the order of the question's buttons, so kGoToPart is 0 and kOk is 2. They are
// queued as the prompt's answers, and reordering them would press a different button.
enum Button { kGoToPart, kCancel, kOk };

class FixSizesMarker : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        // Each board breaks one rule. Long is 100 long on a 96 stock of the right thickness, so it
        // does not fit. Thin fits in length and width, but at 0.75 it is thinner than its 1.0
        // stock.
        ply = material("Ply", 1, 48, 96, 0.75);
        thick = material("Thick", 1, 48, 96, 1.0);
        longBoard = board("Long", ply, 100, 20, 0.75);
        thin = board("Thin", thick, 40, 20, 0.75);
        build();
        // Boards that do not fit bring up the conflicts dialog while the widget is built. It is
        // hidden so that the clicks below concern the tree alone.
        conflictsDialog()->hide();
    }

    void clickMarker(const QString& name, int answer)
    {
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled.
        prompt->answers.push_back(answer);
        QTreeWidgetItem* item = boardItem(name);
        // The category is opened first and then the group, since a row inside a collapsed parent
        // has no place on screen to click.
        item->parent()->parent()->setExpanded(true);
        item->parent()->setExpanded(true);
        clickCell(tree(), item, kFixSizes);
    }

    // Looks the material up in the model by exact name and gives null when there is none, which is
    // how the tests tell whether a copy exists.
    const CMaterial* materialNamed(const std::string& name) const
    {
        for (const auto& [id, material] : model()->getMaterials())
            if (material->getName() == name)
                return material;
        return nullptr;
    }

    // Installed just by the tests that answer Ok. The base TearDown() uninstalls it before this
    // member is destroyed.
    StandInDialogs dialogs;
    int ply = 0, thick = 0;
    CBoard* longBoard = nullptr;
    CBoard* thin = nullptr;
};

} // namespace

TEST_F(FixSizesMarker, AClickOnTheMarkerAsksWithThreeButtons)
{
    clickMarker("Long", kCancel);
    clickMarker("Thin", kCancel);
    ASSERT_EQ(prompt->questions.size(), 2u);
    EXPECT_EQ(prompt->questions[0].title, "Fix material sizes");
    EXPECT_EQ(prompt->questions[0].buttons, (QStringList{"Go to part in design", "Cancel", "Ok"}));
    EXPECT_EQ(prompt->questions[0].text,
              "This material cut sizes will not fit on the material selected.\n"
              "Do you want duplicate this material then change its size to fit cut size?");
    EXPECT_EQ(prompt->questions[1].text,
              "This material cut thickness is less than stock size.\n"
              "Do you want duplicate this material then change its size to equal cut size?");
    // Cancel leaves the board on the material it had.
    EXPECT_EQ(longBoard->getTextureId(), ply);
}

TEST_F(FixSizesMarker, ClicksBesideTheMarkerAskNothing)
{
    prompt->answers.push_back(kCancel);
    QTreeWidgetItem* item = boardItem("Long");
    item->parent()->setExpanded(true);
    clickCell(tree(), item, kSize);
    clickCell(tree(), item->parent(), kFixSizes);
    EXPECT_TRUE(prompt->questions.empty());
}

TEST_F(FixSizesMarker, GoToPartInDesignSelectsTheBoardInItsContainer)
{
    QSignalSpy exit(widget, &MaterialOptimizationWidget::exitRequest);
    clickMarker("Long", kGoToPart);
    ItemIdentifier expected;
    // The board supplies its own identifier, so the expected selection does not depend on how ids
    // are numbered.
    longBoard->getIdentifier(&expected);
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{expected});
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    EXPECT_EQ(exit.count(), 1);
}

TEST_F(FixSizesMarker, OkWithAnAcceptedMaterialsDialogGivesTheBoardACopyAtItsThickness)
{
    OptimizerMaterialDialogs::install(&dialogs);
    const CMaterial* copyWhileOpen = nullptr;
    // Runs inside openMaterials(), so it shows that the copy is already in the model while the
    // dialog is open.
    dialogs.whileOpen = [&] { copyWhileOpen = materialNamed("Thick_1"); };
    clickMarker("Thin", kOk);
    // The dialog is filtered by the name of the source material, which the name of the copy,
    // Thick_1, also begins with.
    ASSERT_EQ(dialogs.materialFilters, std::vector<QString>{"Thick"});
    ASSERT_NE(copyWhileOpen, nullptr);
    const CMaterial* copy = materialNamed("Thick_1");
    ASSERT_NE(copy, nullptr);
    // The thickness comes from the board, 0.75 instead of 1.0, while the type and the grain
    // direction are those of Thick.
    EXPECT_EQ(copy->thickness(), 0.75);
    EXPECT_EQ(copy->getTextureType(), 1);
    EXPECT_EQ(copy->grainDirection(), 2);
    EXPECT_EQ(thin->getTextureId(), copy->getId());
    // The rebuilt tree shows the board in the copy's group, where it now fits.
    ASSERT_NE(group("Thick_1"), nullptr);
    EXPECT_EQ(childNames(group("Thick_1")), QStringList{"Thin"});
    EXPECT_EQ(boardItem("Thin")->data(kFixSizes, kFixMarkerRole).toInt(), kNoFix);

    // One undo step is enough to bring the board back to its first material.
    controller->Undo();
    EXPECT_EQ(thin->getTextureId(), thick);
}

TEST_F(FixSizesMarker, OkWithACancelledMaterialsDialogLeavesNoCopy)
{
    OptimizerMaterialDialogs::install(&dialogs);
    dialogs.acceptMaterials = false;
    // Counted before the click, so the later comparison shows that the cancelled copy left no row
    // behind in the database, besides being gone from the model.
    const int rows = count("select count(*) from material");
    clickMarker("Long", kOk);
    ASSERT_EQ(dialogs.materialFilters.size(), 1u);
    EXPECT_EQ(materialNamed("Ply_1"), nullptr);
    EXPECT_EQ(count("select count(*) from material"), rows);
    EXPECT_EQ(count("select count(*) from material where material_name = 'Ply_1'"), 0);
    EXPECT_EQ(longBoard->getTextureId(), ply);
}
