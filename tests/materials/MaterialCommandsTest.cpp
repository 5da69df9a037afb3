// The material commands through the controller on a real database file and texture folders.

#include "TextureFolders.h"

#include "../commands/ScriptedPrompt.h"
#include "../model/ProjectFixture.h"

#include "commands/AddNewMaterialCommand.h"
#include "commands/CController.h"
#include "commands/ChangeBoardMaterial.h"
#include "commands/CloneMaterialCommand.h"
#include "commands/DeleteMaterialCommand.h"
#include "commands/UpdateMaterialCommand.h"

#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CTextureImage.h"
#include "NullBoardRenderSide.h"

#include <list>
#include <string>

namespace
{
// Records which boards were redrawn; every board counts as shown but the one hidden.
struct RecordingRenderSide : NullBoardRenderSide
{
    // Registering through the static call makes this the render side for every CBoard, so an
    // instance takes effect where it is declared and stops at the end of its scope, also when an
    // ASSERT leaves the test early.
    RecordingRenderSide() { CBoard::setRenderSide(this); }
    ~RecordingRenderSide() override { CBoard::setRenderSide(nullptr); }
    // Boards are compared by address. While notShown is null no board can equal it, so all of them
    // count as shown.
    bool isShown(const CBoard& board) const override { return &board != notShown; }
    void updateViewBoard(const CBoard& board, QStringList&) override { redrawn.push_back(board.getName()); }

    const CBoard* notShown = nullptr;
    std::vector<std::string> redrawn;
};

class MaterialCommands : public TextureFolders
{
protected:
    void SetUp() override
    {
        TextureFolders::SetUp();
        controller = CController::getController();
        // The controller owns the prompt from the next line on. The raw pointer is just a way to
        // reach it and is valid as long as the controller holds this prompt.
        prompt = new ScriptedPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
        // Connected after newModel, so nothing that call may announce is recorded. The lambda
        // assigns rather than appends, so announced holds the latest emission alone. It captures
        // this without a context object, which is why TearDown has to disconnect it by hand.
        connection = QObject::connect(controller, &IController::ModelChanged,
                                      [this](const std::vector<CActionInfo>& records) { announced = records; });
    }

    void TearDown() override
    {
        // Disconnecting first keeps the newModel below from writing into a fixture that is being
        // torn down. The model is replaced before the base class does its own clearing up.
        QObject::disconnect(connection);
        controller->newModel();
        TextureFolders::TearDown();
    }

    IModel* model() const { return controller->accessModel(); }

    bool run(ICommand* command)
    {
        // Messages are emptied for each run but announced is not: after a command that announces
        // nothing it still holds the records of the one before.
        messages.clear();
        return controller->executeCommand(command, &messages);
    }

    // A material of the given name with a picture file, added through the controller.
    int add(const QString& name, QColor colour = Qt::red, double scaleX = 2.0)
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = name;
        command->m_type = 1;
        command->m_opacity = 0.25;
        command->m_scaleX = scaleX;
        command->m_scaleY = 3.0;
        command->m_width = 48;
        command->m_length = 96;
        command->m_thickness = 0.75;
        command->m_units = eUnits::eMetric;
        command->m_costPerUnit = 12.5;
        command->m_grainDirection = 2;
        // "Oak" gives the file oak.png. The image is a local passed by address, so it has to stay
        // in scope until the command has run.
        const CTextureImage image(picture(name.toLower() + ".png", colour));
        command->setTextureImage(&image);
        EXPECT_TRUE(command->m_newTexture);
        EXPECT_TRUE(run(command)) << (messages.empty() ? "" : messages.front());
        // The new id is the first one in the first announced record, or 0 when nothing was ever
        // announced. The checks above are EXPECT because ASSERT needs a function returning void,
        // so this line is reached even after a failed add.
        return announced.empty() ? 0 : announced.front().getDetails()->getIdentifier()->ids.at(0);
    }

    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    std::list<std::string> messages;
    std::vector<CActionInfo> announced;
    QMetaObject::Connection connection;
};

TEST_F(MaterialCommands, AddStoresImageFileAndMaterialAndReloadsTheList)
{
    // The scale in x is given as 0 and expected back as 15, both in the reloaded material and in
    // its row, while the other values checked come back as they were given.
    const int id = add("Oak", Qt::red, 0.0);
    ASSERT_GT(id, 0);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front().getChangeSource(), eMaterials);
    EXPECT_EQ(announced.front().getDetails()->actionType, ActionDetails::eInsertAction);
    EXPECT_EQ(userFiles(), QStringList{"oak.png"});
    const CMaterial* oak = model()->getTexture(id);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->getName(), "Oak");
    EXPECT_EQ(oak->getScaleX(), 15.0);
    EXPECT_DOUBLE_EQ(oak->getOpacity(), 0.25);
    EXPECT_EQ(oak->units(), eUnits::eMetric);
    EXPECT_EQ(oak->costPerUnit(), 12.5);
    ASSERT_NE(oak->textureImage(), nullptr);
    EXPECT_EQ(oak->textureImage()->path(), "oak.png");
    // count returns the number the query yields, so here it reads the stored scale itself and not
    // a number of rows.
    EXPECT_EQ(count("select material_texture_scale_x from material"), 15);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_FALSE(controller->isRedoAvailable());
}

struct CloneCase
{
    std::vector<QString> existing;
    // An index into existing, not a material id; the test turns it into an id through ids, which
    // is filled in the same order.
    int source;
    const char* expected;
};

class CloneNames : public MaterialCommands, public ::testing::WithParamInterface<CloneCase>
{
};

TEST_P(CloneNames, CopyTakesTheFirstFreeCounter)
{
    std::vector<int> ids;
    // Gives each material a picture of its own colour: red 10 for the first, 20 for the second.
    int n = 0;
    for (const QString& name : GetParam().existing)
        ids.push_back(add(name, QColor(10 * ++n, 0, 0)));
    // Counted after the adds and before the clone, so that the comparison at the end sees rows
    // written by the clone alone.
    const int images = count("select count(*) from images");
    const int source = ids[GetParam().source];
    auto* clone = new CloneMaterialCommand(source);
    ASSERT_TRUE(run(clone));
    const int copyId = announced.front().getDetails()->getIdentifier()->ids.at(0);
    const CMaterial* copy = model()->getTexture(copyId);
    const CMaterial* original = model()->getTexture(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), GetParam().expected);
    EXPECT_EQ(announced.front().getDetails()->actionType, ActionDetails::eCloneAction);
    EXPECT_EQ(copy->imageId(), original->imageId());
    EXPECT_EQ(copy->getTextureType(), original->getTextureType());
    EXPECT_EQ(copy->getScaleY(), original->getScaleY());
    EXPECT_EQ(copy->length(), original->length());
    EXPECT_EQ(copy->grainDirection(), original->grainDirection());
    EXPECT_EQ(copy->units(), original->units());
    EXPECT_EQ(copy->costPerUnit(), original->costPerUnit());
    EXPECT_EQ(count("select count(*) from images"), images) << "the copy shares the image row";
}

// With Oak and Oak_1 taken the next counter is 2. Oak_3 loses its counter before counting starts,
// and since Oak_1 is free the copy gets that, not Oak_4. In My_Oak the part after the underscore
// is no number, so the whole name is kept and becomes My_Oak_1.
INSTANTIATE_TEST_SUITE_P(Names, CloneNames,
                         ::testing::Values(CloneCase{{"Oak", "Oak_1"}, 0, "Oak_2"}, CloneCase{{"Oak_3"}, 0, "Oak_1"},
                                           CloneCase{{"My_Oak"}, 0, "My_Oak_1"}));

TEST_F(MaterialCommands, UpdateKeepingItsImageWritesNoImageRowAndRedrawsItsBoards)
{
    const int id = add("Oak");
    const int other = add("Ash", Qt::blue);
    ProjectFixture fixture;
    // Three boards for three outcomes: side uses the updated material and is shown, bottom uses it
    // but is hidden below, back uses another material. Only side may be redrawn.
    fixture.side->setTextureId(id);
    fixture.bottom->setTextureId(id);
    fixture.back->setTextureId(other);
    // Created after the materials were assigned, so those assignments cannot add to the redrawn
    // list.
    RecordingRenderSide renderSide;
    renderSide.notShown = fixture.bottom;
    // release hands the project over to the model; the fixture's board pointers are still used
    // afterwards to compare names.
    model()->setCurrentProject(fixture.project.release());

    auto* update = new UpdateMaterialCommand(id);
    update->m_name = "Oiled oak";
    update->m_scaleY = 0.0;
    update->m_thickness = 1.5;
    ASSERT_TRUE(run(update));
    // One row from each of the two adds. A third would mean that the update had stored the
    // unchanged picture again.
    EXPECT_EQ(count("select count(*) from images"), 2);
    const CMaterial* oak = model()->getTexture(id);
    EXPECT_EQ(oak->getName(), "Oiled oak");
    EXPECT_EQ(oak->getScaleY(), 15.0);
    EXPECT_EQ(oak->thickness(), 1.5);
    EXPECT_EQ(oak->textureImage()->path(), "oak.png");
    EXPECT_EQ(renderSide.redrawn, std::vector<std::string>{fixture.side->getName()});
    EXPECT_EQ(announced.front().getDetails()->actionType, ActionDetails::eUpdateAction);
    EXPECT_FALSE(announced.front().getDetails()->undo);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(MaterialCommands, UpdateWithANewPictureStoresItOnce)
{
    const int id = add("Oak");
    auto* update = new UpdateMaterialCommand(id);
    const CTextureImage walnut(picture("walnut.png", Qt::darkRed));
    update->setTextureImage(&walnut);
    ASSERT_TRUE(run(update));
    EXPECT_EQ(count("select count(*) from images"), 2);
    EXPECT_EQ(model()->getTexture(id)->textureImage()->path(), "walnut.png");
    // Follows the link in the database itself: the material's image_id has to point to the walnut
    // row, which the reloaded object alone would not prove.
    EXPECT_EQ(count(QString("select count(*) from material m join images i on i.id = m.image_id "
                            "where i.path = 'walnut.png' and m.material_id = %1")
                        .arg(id)),
              1);
    // The replaced picture's file stays in the folder, just as its row stays in images.
    EXPECT_EQ(userFiles(), (QStringList{"oak.png", "walnut.png"}));
}

TEST_F(MaterialCommands, DeleteDropsStockSizesAndKeepsImageRowAndFile)
{
    const int id = add("Oak");
    const int kept = add("Ash", Qt::blue);
    Config* config = Config::instance();
    // Config is a shared instance, so sizes left by earlier code would spoil the count of one
    // below.
    config->m_sizes.clear();
    // The two sizes differ in nothing but the material id, so the one that survives can be told by
    // that id alone.
    config->AddSize(id, 48, 96, 0.75, 0, "", 1, 1, 1, "", true, "", false);
    config->AddSize(kept, 48, 96, 0.75, 0, "", 1, 1, 1, "", true, "", false);
    ASSERT_TRUE(run(new DeleteMaterialCommand(id)));
    EXPECT_EQ(model()->getTexture(id), nullptr);
    EXPECT_EQ(count("select count(*) from material"), 1);
    EXPECT_EQ(count("select count(*) from images"), 2);
    EXPECT_EQ(userFiles(), (QStringList{"ash.png", "oak.png"}));
    ASSERT_EQ(config->m_sizes.size(), 1u);
    EXPECT_EQ(config->m_sizes.begin()->second.materialId, kept);
    EXPECT_EQ(announced.front().getDetails()->actionType, ActionDetails::eDeleteAction);
}

TEST_F(MaterialCommands, UndoSkipsMaterialCommandsAndTheyDropTheRedoList)
{
    const int id = add("Oak");
    ProjectFixture fixture;
    // A plain board: the fixture's treated ones are not meant to pass verification.
    CBoard* side = fixture::board("Shelf", eHeight, {18, 564, 500}, {300, 18, 0});
    fixture.assembly->insertBoard(side, -1);
    // Starts the board at 0, the value Undo has to bring back.
    side->setTextureId(0);
    model()->setCurrentProject(fixture.project.release());
    ASSERT_TRUE(run(new ChangeBoardMaterial(id, side)));
    // 19 is the length of the class name, the prefix that typeid names carry with GCC and Clang.
    EXPECT_EQ(announced.front().getTypeName(), "19ChangeBoardMaterial");
    EXPECT_EQ(announced.front().getChangeSource(), side->getType());
    EXPECT_EQ(side->getTextureId(), id);
    controller->Undo();
    EXPECT_EQ(side->getTextureId(), 0);
    EXPECT_TRUE(announced.front().getDetails()->undo);
    controller->Redo();
    EXPECT_EQ(side->getTextureId(), id);
    // Undone once more so that the redo list holds an entry. Without it the check after the clone
    // would pass on a list that was empty anyway.
    controller->Undo();
    ASSERT_TRUE(controller->isRedoAvailable());
    ASSERT_TRUE(run(new CloneMaterialCommand(id)));
    EXPECT_FALSE(controller->isRedoAvailable());
    // The board change was undone and the clone is not recorded, so there is nothing left to undo
    // either.
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(MaterialCommands, FailedAddLeavesRowsAndFolderUnchangedAndSaysWhy)
{
    // A material that is stored before the trigger exists gives the baseline of one row in each
    // table and one file.
    add("Ash", Qt::blue);
    // The trigger refuses the material row but not the image row, so the counts below also show
    // that no image row or copied file outlives the failed add.
    exec("create trigger refuse before insert on material begin select raise(abort, 'refused'); end");
    auto* command = new AddNewMaterialCommand;
    command->m_name = "Oak";
    const CTextureImage image(picture("oak.png", Qt::red));
    command->setTextureImage(&image);
    EXPECT_FALSE(run(command));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "The material could not be saved.");
    EXPECT_EQ(count("select count(*) from material"), 1);
    EXPECT_EQ(count("select count(*) from images"), 1);
    EXPECT_EQ(userFiles(), QStringList{"ash.png"});
}

TEST_F(MaterialCommands, FailedUpdateChangesNothing)
{
    const int id = add("Oak");
    // Created after the add, and for updates alone. The new picture could still be stored, so the
    // image count and the folder are checked as well as the name.
    exec("create trigger refuse before update on material begin select raise(abort, 'refused'); end");
    auto* update = new UpdateMaterialCommand(id);
    update->m_name = "Walnut";
    const CTextureImage walnut(picture("walnut.png", Qt::darkRed));
    update->setTextureImage(&walnut);
    EXPECT_FALSE(run(update));
    EXPECT_EQ(messages, std::list<std::string>{"The material could not be saved."});
    EXPECT_EQ(count("select count(*) from images"), 1);
    EXPECT_EQ(userFiles(), QStringList{"oak.png"});
    EXPECT_EQ(model()->getTexture(id)->getName(), "Oak");
}
}
