// A material edited in the materials dialog while a project that uses it is open in the workspace
// window with its 3D views: the board keeps its material and its render board is redrawn with
// the new picture, read back as the views draw that board alone over white.

#include "BoxBoard.h"
#include "EngineFixtures.h"
#include "WorkspaceFixture.h"

#include "../materialdialogs/DialogDriving.h"
#include "../settings/ModalStep.h"
#include "../projects/ApplicationDatabase.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Materials/QComboBoxUtility.h"
#include "Materials/TextureImagePolicy.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Model/ModelStore.h"
#include "Model/TextureThumbnailCache.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/MaterialPersistence.h"
#include "SchemaCheck.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/NewMaterialDialog.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "ui/widgets/StyledTableView.h"


#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QTemporaryDir>


namespace
{
// Stores a red material, opens a cabinet whose back uses it, edits the material to a blue picture
// through the dialogs, and counts the red and blue pixels of the back before and after. SetUp
// starts the render engine ahead of the window and installs the model store, picture folder and
// texture policy; TearDown takes the window down first and stops the engine last. The material id
// ties the steps together: the board is built with it and must still carry it after the edit. The
// edit expects a single row in the materials table, so the test stores exactly one material.
QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

struct Tally
{
    int red = 0;
    int blue = 0;
};

// Pixels where one channel clearly leads: lighting darkens a face, it does not change its hue.
Tally tally(const QImage& image)
{
    Tally counted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A shaded red of (100, 20, 20) counts, as 100 is above 60 and above 40. White (255,
            // 255, 255) does not, as 255 is not above 510, so the background adds to neither
            // count.
            if (pixel.red() > 60 && pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue())
                ++counted.red;
            if (pixel.blue() > 60 && pixel.blue() > 2 * pixel.red() && pixel.blue() > 2 * pixel.green())
                ++counted.blue;
        }
    return counted;
}

class MaterialEditRedraw : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, engineFolder.path() + "/ogre.log", std::move(setup), messages);
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        // The folder is a setting of the shared Config instance, so its former value is kept for
        // TearDown to put back; the folder set here is deleted with the temporary directory.
        formerUserTextures = Config::instance()->m_userTexturesFolder;
        Config::instance()->m_userTexturesFolder = textures.filePath("user");
        QDir().mkpath(textures.filePath("user"));
        CTextureImage::setPolicy(&policy);
        // These caches are reached through static calls and do not belong to the fixture, so
        // whatever an earlier test in the same process left in them is dropped here.
        TextureThumbnailCache::clear();
        QComboBoxUtility::invalidateTextures();
        central = window->findChild<MainViewProject*>();
        ASSERT_NE(central, nullptr);
    }

    void TearDown() override
    {
        // The window goes first, while the store, the policy and the engine it was set up with are
        // still in place.
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        Config::instance()->m_userTexturesFolder = formerUserTextures;
        CTextureImage::setPolicy(nullptr);
        QComboBoxUtility::invalidateTextures();
        session.stop();
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    // The picture has one colour throughout, so the way it is scaled or turned on a board cannot
    // change which colour is counted.
    QString picture(const QString& name, QColor colour) const
    {
        const QString path = textures.filePath(name);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    int storeRedMaterial()
    {
        CMaterial material;
        material.setName("Cherry Ply");
        material.setTextureType(1);
        material.setWidth(1220);
        material.setLength(2440);
        material.setThickness(18);
        CTextureImage image(picture("red.png", Qt::red));
        // The picture is stored before the material that refers to it.
        EXPECT_TRUE(persistence::insertTextureImage(image, false));
        material.setTextureImage(&image);
        EXPECT_TRUE(persistence::insertMaterial(material));
        // Both rows were written straight to the database, past the model, so the model has to
        // load its materials again.
        model()->loadTextures();
        return material.getId();
    }

    // A cabinet whose back is one board of the material, stored and opened in the shown window.
    void openCabinetOf(int materialId)
    {
        auto project = std::make_unique<CProject>();
        project->setName("Red back");
        project->setProjectDimension({2400, 3000, 2000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({720, 600, 560});
        project->insertAssembly(cabinet, -1);
        // A back panel: the picture of an upright side alone shows none of its faces.
        CBoard* back = boxBoard("Back", {720, 600, 18}, {0, 0, 0}, eDepth);
        back->setTextureId(materialId);
        cabinet->insertBoard(back, -1);
        const int customer = application.addCustomer("Smith");
        application.database().connect();
        ASSERT_TRUE(EntityTreePersistence::saveWithChildren(*project, application.database(), customer,
                                                            eCustomerInfoTable));
        application.database().disconnect();
        resizeWindow(1400, 900);
        showWindow();
        // The window loads the project from the database by its id, hence the save before it. The
        // object built here is destroyed when the helper returns.
        window->loadProjectById(project->getId(), false);
        QTest::qWait(100);
    }

    // The back as the views draw it, alone, over white.
    Tally drawn() const
    {
        int key = -1;
        CAssembly* cabinet = model()->getCurrentProject()->getAssemblyByNumber(0, key);
        CBoard* back = cabinet->getBoardByNumber(0, key);
        // The picture has a fixed size, whatever the size of the window, so the pixel limits in
        // the test hold.
        const QImage image =
            ViewUtils::getScreenshot(back, central->mainViewForm()->layout(), QSize(256, 256)).toImage();
        return tally(image);
    }

    // Edit Selected on the material's row of the materials dialog: cost 39.99, thickness 0.7
    // and a blue picture.
    void editToBlue()
    {
        MaterialsDialog dialog(window.get());
        dialog.refreshData();
        dialog.setBrowseMode(true);
        dialog.show();
        auto* table = child<StyledTableView>(&dialog, "materialsTable");
        // The click below goes to row 0, which is surely the stored material only while it is the
        // single row.
        ASSERT_EQ(table->model()->rowCount(), 1);
        const QModelIndex row = table->model()->index(0, MaterialsTableColumns::kLength);
        // visualRect gives viewport coordinates, so the click is sent to the viewport and not to
        // the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(row).center());
        const QString blue = picture("blue.png", Qt::blue);
        // The steps are set up before the click on the edit button, because the editor runs
        // modally inside that click.
        auto step = whenDialogUp<NewMaterialDialog>([this, blue](NewMaterialDialog& editor) {
            typeInto(child<QDoubleSpinBox>(&editor, "costPerUnitSpinbox"), "39.99");
            typeInto(child<QWidget>(&editor, "thicknessSpinbox"), "0.7");
            // The answer to the file prompt has to be in place before the button that asks for a
            // picture is clicked.
            prompt->files = {blue};
            click(&editor, "addNewTexture");
            click(&editor, "okButton");
        });
        click(&dialog, "editMaterialButton");
        click(&dialog, "applyButton");
    }

    TemporarySettingsStore engineFolder;
    // Declared before the session, so it is destroyed after it.
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    QTemporaryDir textures;
    // Installed by address in SetUp, so TearDown clears the pointer before this member is
    // destroyed.
    TextureImagePolicy policy;
    QString formerUserTextures;
    MainViewProject* central = nullptr;
};

TEST_F(MaterialEditRedraw, ABoardOfTheEditedMaterialTurnsFromRedToBlueInTheViews)
{
    const int material = storeRedMaterial();
    openCabinetOf(material);
    const Tally before = drawn();
    // The picture has 256 x 256 = 65536 pixels, so the limit asks for about 3 % of them and leaves
    // room for the white margin.
    EXPECT_GT(before.red, 2000) << "the back is drawn with the red picture";
    EXPECT_EQ(before.blue, 0);

    editToBlue();
    QTest::qWait(100);

    // The cabinet and its board are looked up again after the edit, so the check reads what the
    // model holds now.
    int key = -1;
    CAssembly* cabinet = model()->getCurrentProject()->getAssemblyByNumber(0, key);
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->getBoardByNumber(0, key)->getTextureId(), material) << "the board keeps its material";
    EXPECT_TRUE(prompt->warnings.empty());
    const Tally after = drawn();
    EXPECT_EQ(after.red, 0) << "nothing is drawn with the old picture";
    EXPECT_GT(after.blue, 2000) << "the back is drawn with the new one";
}
}
