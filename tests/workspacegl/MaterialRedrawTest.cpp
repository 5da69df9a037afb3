// A material edited in the new material dialog while a project of its boards is shown: the
// boards keep their material and the views draw its new picture.

#include "EngineFixtures.h"
#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "Materials/TextureImagePolicy.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CTextureImage.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "commands/AddNewMaterialCommand.h"
#include "ui/materials/NewMaterialDialog.h"
#include "ui/materials/Private/MaterialTableModel.h"

#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QDir>
#include <QImage>
#include <QPushButton>

namespace {

// Adds a red material by command, opens a shop whose boards all use it, changes its picture to
// blue in the material editor, and compares the colours read back from the visible 3D view before
// and after. The engine must run before the window is set up, and the store and policy must be
// installed before the material is added. The limits for the second picture are fractions of the
// red count in the first, so the test does not depend on how much of the view the shop fills.
QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

struct Tints
{
    int red = 0;
    int blue = 0;
};

// Pixels where one of red and blue clearly outweighs the other channels.
Tints tintsOf(const QImage& image)
{
    Tints tints;
    // Every second pixel in both directions is looked at, so a count stands for about four times
    // as many pixels of the view.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            // The lead is a fixed 60 steps: (200, 100, 100) counts as red, as 200 is above 160,
            // while a grey of (180, 180, 180) counts as neither colour.
            tints.red += c.red() > c.blue() + 60 && c.red() > c.green() + 60 ? 1 : 0;
            tints.blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 60 ? 1 : 0;
        }
    }
    return tints;
}

class MaterialRedraw : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        ASSERT_TRUE(session.start(engineFolder.path() + "/ogre.log", std::move(setup)));
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        Config::m_Instance->m_userTexturesFolder = folders.filePath("user");
        QDir().mkpath(folders.filePath("user"));
        CTextureImage::setPolicy(&policy);
    }

    void TearDown() override
    {
        // The window is taken down while the store, policy and engine are still there; the engine
        // stops last.
        WorkspaceFixture::TearDown();
        CTextureImage::setPolicy(nullptr);
        ModelStore::install(nullptr);
        session.stop();
    }

    QString picture(const QString& name, QColor colour) const
    {
        const QString path = folders.filePath(name);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    int addCherryPly()
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = "Cherry Ply";
        command->m_type = 1;
        command->m_opacity = 0;
        command->m_scaleX = 1;
        command->m_scaleY = 1;
        command->m_width = 1220;
        command->m_length = 2440;
        command->m_thickness = 18;
        // The picture is a local that the command gets by address, and it stays in scope until the
        // command has run.
        const CTextureImage red(picture("red.png", Qt::red));
        command->setTextureImage(&red);
        EXPECT_TRUE(controller->executeCommand(command, nullptr));
        // The id is taken from the last entry of the model's list, which relies on the new
        // material being appended there.
        return controller->accessModel()->getTextures().toStdVector().back()->getId();
    }

    // The shop with every board of the material, stored and opened in the shown window.
    void openShopOf(int materialId)
    {
        const int customer = application.addCustomer("Smith");
        std::unique_ptr<CProject> shop(shop::build());
        // The callback returns true for boards and other entities alike, so no entity asks for the
        // walk to end.
        shop->forEachChild([materialId](IEntity& entity) {
            if (auto* board = dynamic_cast<CBoard*>(&entity))
                board->setTextureId(materialId);
            return true;
        });
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        window->resize(1400, 900);
        showWindow();
        // The window reads the project back by id, so the materials have to be set on the boards
        // before the save.
        window->loadProjectById(shop->getId(), false);
        QCoreApplication::processEvents();
    }

    QImage viewPicture() const
    {
        auto* central = window->findChild<MainViewProject*>();
        render::OgreView* view = nullptr;
        // Cells are numbered from 1 up to and including kCellCount, and the search stops at the
        // first one with a visible view.
        for (int cell = 1; cell <= OgreViewLayout::kCellCount && !view; ++cell) {
            render::OgreView* candidate = central->mainViewForm()->layout()->getOgreView(cell);
            if (candidate && candidate->isVisible())
                view = candidate;
        }
        // With no visible view the picture is null, its width and height are 0, and tintsOf counts
        // nothing, so the check for red in the first picture fails.
        if (!view)
            return QImage();
        view->update();
        Ogre::RenderWindow* target = view->getRenderWindow();
        // RGBA8888 keeps its bytes in the order red, green, blue, alpha, which is what
        // PF_BYTE_RGBA writes. At four bytes a pixel the rows have no padding, so the pixel box
        // can treat the buffer as one block.
        QImage image(static_cast<int>(target->getWidth()), static_cast<int>(target->getHeight()),
                     QImage::Format_RGBA8888);
        const Ogre::PixelBox pixels(target->getWidth(), target->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
        // The pixels are written straight into the buffer of the image, as the pixel box only
        // points to it.
        target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), pixels,
                                     Ogre::RenderTarget::FB_BACK);
        return image;
    }

    int boardMaterial() const
    {
        int id = -1;
        // One board can stand for the shop, since openShopOf gave every board the same material.
        return controller->accessModel()->getCurrentProject()->getAssemblyByNumber(0, id)->getBoardByNumber(0, id)
            ->getTextureId();
    }

    TemporarySettingsStore engineFolder;
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    QTemporaryDir folders;
    TextureImagePolicy policy;
};

} // namespace

TEST_F(MaterialRedraw, AnEditedPictureTurnsTheBoardsFromRedToBlue)
{
    const int cherry = addCherryPly();
    openShopOf(cherry);
    const Tints before = tintsOf(viewPicture());
    // This one is fatal because the limits at the end are derived from the count; with no red at
    // the start they would say nothing.
    ASSERT_GT(before.red, 200) << "the boards are drawn red";
    EXPECT_EQ(before.blue, 0);

    MaterialTableModel materials;
    NewMaterialDialog editor(&materials, nullptr, materials.textureByIndex(materials.index(0, 0)));
    editor.show();
    // Set before the click, which asks for the file.
    prompt->files = {picture("blue.png", Qt::blue)};
    QTest::mouseClick(editor.findChild<QPushButton*>("addNewTexture"), Qt::LeftButton);
    QPushButton* ok = editor.findChild<QPushButton*>("okButton");
    // A click on a disabled button does nothing, so the state is checked first.
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(boardMaterial(), cherry) << "the boards keep their material";
    const Tints after = tintsOf(viewPicture());
    // With 2000 red samples before, more than 1000 must now be blue and fewer than 100 may still
    // be red.
    EXPECT_GT(after.blue, before.red / 2);
    EXPECT_LT(after.red, before.red / 20);
}
