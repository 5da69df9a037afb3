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
#include "ui/holes/HoleSheet/HSForm.h"
#include "ui/holes/HoleSheet/HSModel.h"
#include "ui/holes/HoleSheet/HSView.h"
#include "Workspace/PV_V21.h"
#include "Spreadsheets/spreadsheets/HoleSpreadsheetDialog.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include "Board.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>

#include <QPushButton>

#include <cmath>
#include <memory>

namespace {

const ItemIdentifier kBoard(0, 0, eBoardInAssembly);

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

// The side of the board a hole opens to, as the view must end up from the board's centre.
struct PickedHole
{
    const char* name;
    Ogre::Vector3 outside;
};

// One board of the carcass, its two face holes and four edge holes (edges numbered as the
// board's outline runs).
struct BoardRow
{
    const char* name;
    geometry::Vec3 size; // height, width, depth
    eDimensionNames thickness;
    double turn; // degrees about the height
    Ogre::AxisAlignedBox shown;
    PickedHole picks[6];
};

class HoleSelectionFixture : public EdgePanelFixture
{
protected:
    explicit HoleSelectionFixture(const BoardRow& row) : EdgePanelFixture(kBoard), m_row(row) {}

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
        CBoard* board = boxBoard(m_row.name, m_row.size, {0, 0, 0}, m_row.thickness);
        board->setRotAngleZ(m_row.turn);
        carcass->insertBoard(board, -1);
        int id = -1;
        for (int n = 0; n < 2; ++n)
            board->getSurfaceByNumber(n, id)->insertHole(
                roundHole({100.0 + 200 * n, 100, 0}, "Face" + std::to_string(n)), -1);
        for (int edge = 0; edge < 4; ++edge)
            board->getEdgeByIndex(edge)->insertHole(roundHole({9, 50, 0}, "Edge" + std::to_string(edge)), -1);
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

    const BoardRow& m_row;
};

// Where the eye of the picture stands: the perspective camera mirrors the scene, so its own
// position is not the one the picture is seen from.
Ogre::Vector3 eyeOf(const Ogre::Camera& camera)
{
    return camera.getViewMatrix(true).inverse() * Ogre::Vector3::ZERO;
}

const Ogre::Vector3 kLeft = Ogre::Vector3::NEGATIVE_UNIT_X, kRight = Ogre::Vector3::UNIT_X;
const Ogre::Vector3 kDown = Ogre::Vector3::NEGATIVE_UNIT_Y, kUp = Ogre::Vector3::UNIT_Y;
const Ogre::Vector3 kNear = Ogre::Vector3::NEGATIVE_UNIT_Z, kFar = Ogre::Vector3::UNIT_Z;

// The first pick turns the view off the front, where it starts; each pick turns it elsewhere.
// A board's first face lies on the low side of its thickness.
const BoardRow kBoards[] = {
    // Lying flat, its thickness along the height.
    {"Shelf", {19, 800, 400}, eHeight, 0, {{0, 0, 0}, {800, 19, 400}},
     {{"Edge1", kRight}, {"Face1", kUp}, {"Edge0", kNear}, {"Face0", kDown}, {"Edge2", kFar}, {"Edge3", kLeft}}},
    // Standing, its outline's x up the height.
    {"Side", {500, 19, 400}, eWidth, 0, {{0, 0, 0}, {19, 500, 400}},
     {{"Edge1", kUp}, {"Face1", kRight}, {"Edge0", kNear}, {"Face0", kLeft}, {"Edge2", kFar}, {"Edge3", kDown}}},
    // Standing, its outline's x along the width.
    {"Back", {500, 800, 19}, eDepth, 0, {{0, 0, 0}, {800, 500, 19}},
     {{"Edge1", kRight}, {"Face1", kFar}, {"Edge0", kDown}, {"Face0", kNear}, {"Edge2", kUp}, {"Edge3", kLeft}}},
    // The side turned a quarter about the height: its faces now look along the depth.
    {"TurnedSide", {500, 19, 400}, eWidth, 90, {{-400, 0, 0}, {0, 500, 19}},
     {{"Edge1", kUp}, {"Face1", kFar}, {"Edge0", kRight}, {"Face0", kNear}, {"Edge2", kLeft}, {"Edge3", kDown}}},
};

class HoleSelectionView : public HoleSelectionFixture, public ::testing::WithParamInterface<BoardRow>
{
protected:
    HoleSelectionView() : HoleSelectionFixture(GetParam()) {}
};

TEST_P(HoleSelectionView, APickedHoleIsSeenFromOutsideItsFaceOrEdgeUpright)
{
    pickEdge();
    HSForm* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(perspective(), nullptr);
    const Ogre::AxisAlignedBox board = shownSide()->getWorldBoundingBox();
    ASSERT_TRUE(board.getMinimum().positionEquals(m_row.shown.getMinimum(), 0.01f)) << board;
    ASSERT_TRUE(board.getMaximum().positionEquals(m_row.shown.getMaximum(), 0.01f)) << board;
    for (const PickedHole& pick : m_row.picks) {
        SCOPED_TRACE(pick.name);
        clickRow(*sheet, pick.name);
        ASSERT_EQ(central->getDisplayMode(), MainViewProject::Views) << "a valid hole is picked, not edited";
        const Ogre::Camera& camera = *perspective()->getCamera();
        const Ogre::Vector3 eye = eyeOf(camera);
        const Ogre::Vector3 centre = board.getCenter();
        // Beyond the board on the hole's side, looking straight at it.
        const Ogre::Vector3 across(std::abs(pick.outside.x), std::abs(pick.outside.y), std::abs(pick.outside.z));
        const float beyond = (eye - centre).dotProduct(pick.outside) - board.getHalfSize().dotProduct(across);
        EXPECT_GT(beyond, 0.0f) << "the eye at " << eye;
        EXPECT_TRUE((eye - centre).normalisedCopy().positionEquals(pick.outside, 1e-3f)) << "the eye at " << eye;
        const Ogre::Vector3 up = camera.getRealUp();
        if (pick.outside.y == 0.0f)
            EXPECT_GT(up.y, 0.99f) << "upright: " << up;
        else
            EXPECT_GT(up.y, -1e-3f) << "not upside down: " << up;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, HoleSelectionView, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

class ShelfHoleSelectionView : public HoleSelectionFixture
{
protected:
    ShelfHoleSelectionView() : HoleSelectionFixture(kBoards[0]) {}
};

// The joinery panel's Save leaves the view as the hole pick turned it.
TEST_F(ShelfHoleSelectionView, AViewTurnedByAHolePickStaysTurnedAfterTheJoineryPanelsSave)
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
