// A hole picked in the hole sheet of a board turns the workspace's perspective view to look at
// the hole's face or edge from outside the board, upright.

#include "BoxBoard.h"
#include "EdgePanelFixture.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ItemFormController.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Widgets/HoleSheet/HSForm.h"
#include "Widgets/HoleSheet/HSModel.h"
#include "Widgets/HoleSheet/HSView.h"
#include "Workspace/PV_V21.h"
#include "ui/spreadsheets/HoleSpreadsheetDialog.h"
#include "ui/spreadsheets/SpreadsheetController.h"

#include "Board.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>

#include <QPushButton>

#include <cmath>
#include <memory>

namespace {

const ItemIdentifier kShelf(0, 0, eBoardInAssembly);

CHole* roundHole(const geometry::Vec3& at, const std::string& name)
{
    auto* hole = new CHole;
    hole->setHoleName(name);
    hole->setHoleType(eRoundHole);
    hole->setCoordinates(at);
    hole->setDimensions({10, 10, 5});
    hole->setDiameter(8);
    hole->setDepthVal(5);
    return hole;
}

class HoleSelectionView : public EdgePanelFixture
{
protected:
    HoleSelectionView() : EdgePanelFixture(kShelf) {}

    void SetUp() override
    {
        EdgePanelFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto project = std::make_unique<CProject>();
        project->setName("Bookcase");
        project->setProjectDimension({3000, 3000, 3000});
        auto* carcass = new CAssembly;
        carcass->setName("Carcass");
        carcass->setDimensions({1000, 1000, 600});
        project->insertAssembly(carcass, -1);
        // A shelf lying flat: its thickness along the height.
        CBoard* shelf = boxBoard("Shelf", {19, 800, 400}, {0, 0, 0}, eHeight);
        carcass->insertBoard(shelf, -1);
        int id = -1;
        for (int n = 0; n < 2; ++n)
            shelf->getSurfaceByNumber(n, id)->insertHole(roundHole({100.0 + 200 * n, 100, 0}, "Face" + std::to_string(n)), -1);
        for (int edge = 0; edge < 4; ++edge)
            shelf->getEdgeByIndex(edge)->insertHole(roundHole({9, 50, 0}, "Edge" + std::to_string(edge)), -1);
        openStored(*project);
    }

    render::OgreView* perspective() const { return central->mainViewForm()->layout()->getLastPerspective(false); }

    // The hole sheet from the board-details panel's button.
    HSForm* openSheet()
    {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("holesSpreadsheetButton"));
        EXPECT_TRUE(button && button->isVisible());
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        HoleSpreadsheetDialog* sheet = window->spreadsheetController()->holeDialog();
        EXPECT_TRUE(sheet && sheet->isVisible());
        return sheet ? sheet->form() : nullptr;
    }

    void clickRow(HSForm& sheet, const QString& name)
    {
        HSModel* rows = sheet.sheetModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString() == name) {
                const QRect cell = sheet.view()->visualRect(rows->index(row, 0));
                QTest::mouseClick(sheet.view()->viewport(), Qt::LeftButton, {}, cell.center());
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
};

// Where the eye of the picture stands: the perspective camera mirrors the scene, so its own
// position is not the one the picture is seen from.
Ogre::Vector3 eyeOf(const Ogre::Camera& camera)
{
    return camera.getViewMatrix(true).inverse() * Ogre::Vector3::ZERO;
}

struct PickedHole
{
    const char* name;
    Ogre::Vector3 outside; // the side of the shelf the hole opens to
};

// The shelf lies in x 0..800, y 0..19, z 0..400: its first face is the bottom, its edges run
// along z = 0, x = 800, z = 400 and x = 0.
TEST_F(HoleSelectionView, APickedHoleIsSeenFromOutsideItsFaceOrEdgeUpright)
{
    pickEdge();
    HSForm* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(perspective(), nullptr);
    const Ogre::AxisAlignedBox shelf = shownSide()->getWorldBoundingBox();
    ASSERT_TRUE(shelf.getMaximum().positionEquals({800, 19, 400}, 0.01f)) << shelf;
    // The first pick turns the view off the front, where it starts; each pick turns it elsewhere.
    const PickedHole picks[] = {{"Edge1", Ogre::Vector3::UNIT_X},  {"Face1", Ogre::Vector3::UNIT_Y},
                                {"Edge0", Ogre::Vector3::NEGATIVE_UNIT_Z}, {"Face0", Ogre::Vector3::NEGATIVE_UNIT_Y},
                                {"Edge2", Ogre::Vector3::UNIT_Z},  {"Edge3", Ogre::Vector3::NEGATIVE_UNIT_X}};
    for (const PickedHole& pick : picks) {
        SCOPED_TRACE(pick.name);
        clickRow(*sheet, pick.name);
        ASSERT_EQ(central->getDisplayMode(), MainViewProject::Views) << "a valid hole is picked, not edited";
        const Ogre::Camera& camera = *perspective()->getCamera();
        const Ogre::Vector3 eye = eyeOf(camera);
        const Ogre::Vector3 centre = shelf.getCenter();
        // Beyond the shelf on the hole's side, looking straight at it.
        const Ogre::Vector3 across(std::abs(pick.outside.x), std::abs(pick.outside.y), std::abs(pick.outside.z));
        const float beyond = (eye - centre).dotProduct(pick.outside) - shelf.getHalfSize().dotProduct(across);
        EXPECT_GT(beyond, 0.0f) << "the eye at " << eye;
        EXPECT_TRUE((eye - centre).normalisedCopy().positionEquals(pick.outside, 1e-3f)) << "the eye at " << eye;
        const Ogre::Vector3 up = camera.getRealUp();
        if (pick.outside.y == 0.0f)
            EXPECT_GT(up.y, 0.99f) << "upright: " << up;
        else
            EXPECT_GT(up.y, -1e-3f) << "not upside down: " << up;
    }
}

// The joinery panel's Save leaves the view as the hole pick turned it.
TEST_F(HoleSelectionView, AViewTurnedByAHolePickStaysTurnedAfterTheJoineryPanelsSave)
{
    pickEdge();
    HSForm* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(perspective(), nullptr);
    clickRow(*sheet, "Edge1");
    clickRow(*sheet, "Face1");
    const Ogre::Camera& camera = *perspective()->getCamera();
    ASSERT_GT(eyeOf(camera).y, shownSide()->getWorldBoundingBox().getMaximum().y) << "seen from above";
    sheet->window()->close();
    pickEdge();
    const Ogre::Quaternion turned = camera.getRealOrientation();
    const Ogre::Vector3 eye = eyeOf(camera);
    ASSERT_GT(eye.y, shownSide()->getWorldBoundingBox().getMaximum().y) << "still, with the edge picked";

    auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
    ASSERT_NE(details, nullptr);
    QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("joineryButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* form = window->itemFormController()->getForm(ItemFormController::eJoineryForm);
    ASSERT_TRUE(form && form->isVisible());
    clickTab(*form, QStringLiteral("Tenon"));
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(form->isVisible());
    ASSERT_TRUE(side()->getEdgeByIndex(kEdge)->hasJoinery());

    EXPECT_TRUE(camera.getRealOrientation().equals(turned, Ogre::Degree(0.5))) << camera.getRealOrientation();
    EXPECT_TRUE(eyeOf(camera).positionEquals(eye, 0.5f)) << eyeOf(camera);
}

} // namespace
